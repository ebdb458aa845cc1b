#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "codegen/families/GenerateCode_All_C536E_C539_V536E.h"
#include "design/DesignSnapshot.h"
#include "design/DevicePinInfo.h"
#include "output/report/GenerateReport.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/GPIO_Configuration.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/Enter_UserLabel_Dialog.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "pinview/PinQGraphicsTextItemConfigedInfo.h"
#include "widgets/GPIOControlDelegate.h"

#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

namespace {
// Shows what a generator was handed.
class ProbeGenerator : public GenerateCode_All_C536E_C539_V536E
{
public:
    ProbeGenerator() : GenerateCode_All_C536E_C539_V536E(7) {}
    QList<PinConfigRecord *> pins() const { return m_pinList; }
};

const PinConfigRecord *PinNamed(const QList<PinConfigRecord *> &pins, const QString &name)
{
    for (const PinConfigRecord *pin : pins)
        if (pin->packagePinName == name)
            return pin;
    return nullptr;
}

int TableRow(const QTableWidget *table, const QString &pinName)
{
    for (int i = 0; i < table->rowCount(); ++i)
        if (table->item(i, GPIOSettingWidget::PinNameColumn)->text() == pinName)
            return i;
    return -1;
}

// Whether the table's delegate gives the cell an editor once its line was clicked.
bool HasEditor(GPIOSettingWidget *gpio, int row, int column)
{
    gpio->TableLineClickedSlot(row, column);
    QWidget parent;
    const QModelIndex index = gpio->Table()->model()->index(row, column);
    QWidget *editor = gpio->Delegate()->createEditor(&parent, QStyleOptionViewItem(), index);
    delete editor;
    return editor != nullptr;
}

const int LabelColumn = GPIOSettingWidget::LabelColumn;

QStringList ReportRow(const FormConfiguration &w, const QString &pinName)
{
    for (const ReportPinRow &row : GenerateReport::PinRows(w.CurrentReportDesign().pins))
        if (row.cells.value(1) == pinName)
            return row.cells;
    return {};
}
} // namespace

// A pin's user label has one home, the pin model: typed on the package or in the GPIO table, it
// reaches the generator's pin records through the snapshot, the report and the Excel pin list.
class TestPinLabelRoad : public QObject
{
    Q_OBJECT

    // A new design of a device of the shipped chip database.
    struct Session {
        Session() { w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100"); }
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
    };

    // The pin's signal chosen on the package view.
    static PinQGraphicsRectItem *Assign(FormConfiguration &w, int pinNumber, const QString &pin, const QString &signal)
    {
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pinNumber);
        if (!item)
            return nullptr;
        CustomPinAction *action = item->FindAction(pin, signal);
        if (!action)
            return nullptr;
        action->trigger();
        return w.m_chipView->FindPinRectItem(pinNumber); // the scene is redrawn
    }

private slots:
    void labelsFromThePinViewAndTheGpioTableReachEveryReader()
    {
        Session s;
        FormConfiguration &w = s.w;
        RecordingMessageService &messages = s.messages;

        // On the package: USART1_TX on PB6, labelled in the pin's own box.
        PinQGraphicsRectItem *pb6 = Assign(w, 92, "PB6", "USART1_TX");
        QVERIFY(pb6);
        pb6->EnterLabelAction(nullptr);
        QTest::keyClicks(pb6->LabelDialog()->LabelEdit(), "TX_LINE");
        QTest::keyClick(pb6->LabelDialog()->LabelEdit(), Qt::Key_Return);

        // In the GPIO table: an output on PA5, labelled in its row.
        QVERIFY(Assign(w, 30, "PA5", "GPIO_Output"));
        w.GetSelectIPName("GPIO");
        GPIOSettingWidget *gpio = w.m_gpioPage->GpioTable();
        QTableWidget *table = gpio->Table();
        const int pa5 = TableRow(table, "PA5");
        QVERIFY(pa5 >= 0);
        QCOMPARE(table->item(pa5, GPIOSettingWidget::SignalColumn)->text(), QString("GPIO_Output"));
        QVERIFY(HasEditor(gpio, pa5, LabelColumn));
        QVERIFY(!HasEditor(gpio, pa5, GPIOSettingWidget::SignalColumn));
        table->item(pa5, LabelColumn)->setText("LED_1");
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(table->item(TableRow(table, "PB6"), LabelColumn)->text(), QString("TX_LINE"));

        // The generator's pin records, through the snapshot.
        ProbeGenerator generator;
        const DesignSnapshot snapshot(w.Design(), w.PageRecords());
        snapshot.FillGenerator(&generator);
        const PinConfigRecord *tx = PinNamed(generator.pins(), "PB6");
        QVERIFY(tx);
        QCOMPARE(tx->signalName, QString("USART1_TX"));
        QCOMPARE(tx->pinName, QString("PB6"));
        QCOMPARE(tx->userLabel, QString("TX_LINE"));
        QCOMPARE(tx->codeLabel, QString("TX_LINE"));
        const PinConfigRecord *led = PinNamed(generator.pins(), "PA5");
        QVERIFY(led);
        QCOMPARE(led->signalName, QString("GPIO_Output"));
        QCOMPARE(led->userLabel, QString("LED_1"));
        QCOMPARE(led->codeLabel, QString("LED_1"));

        // The report and the Excel pin list are drawn from these rows.
        QCOMPARE(ReportRow(w, "PB6").value(4), QString("USART1_TX"));
        QCOMPARE(ReportRow(w, "PB6").value(5), QString("TX_LINE"));
        QCOMPARE(ReportRow(w, "PA5").value(5), QString("LED_1"));

        // The package shows the table's label in place of the signal.
        QCOMPARE(Fn(w, "PA5", "GPIO_Output").UserLabel, QString("LED_1"));
    }

    // The table keeps the valid beginning of a label, with the pin view's one message.
    void gpioTableKeepsTheLabelRule()
    {
        Session s;
        FormConfiguration &w = s.w;
        RecordingMessageService &messages = s.messages;
        QVERIFY(Assign(w, 30, "PA5", "GPIO_Output"));
        GPIOSettingWidget *gpio = w.m_gpioPage->GpioTable();
        QTableWidget *table = gpio->Table();
        int pa5 = TableRow(table, "PA5");
        QVERIFY(pa5 >= 0);

        // What the label editor sends while the user types, then the text it commits.
        auto type = [&](const QString &text) {
            gpio->TableLineClickedSlot(TableRow(table, "PA5"), LabelColumn);
            emit gpio->Delegate()->UserLabelChangedSignals(text);
            table->item(TableRow(table, "PA5"), LabelColumn)->setText(text);
            gpio->HandleTimeout();   // the table's next timer tick
        };
        // A character a label cannot hold ends the label there.
        type("led-red");
        QCOMPARE(messages.texts(), QStringList{Enter_UserLabel_Dialog::LabelRuleText()});
        pa5 = TableRow(table, "PA5");
        QCOMPARE(table->item(pa5, LabelColumn)->text(), QString("led"));
        QCOMPARE(Fn(w, "PA5", "GPIO_Output").UserLabel, QString("led"));

        // A name reserved to the compiler is refused by that reason; the pin keeps its label.
        type("_Led");
        QCOMPARE(messages.texts().last(), Enter_UserLabel_Dialog::ReservedLabelText("_Led", "_Led"));
        QCOMPARE(Fn(w, "PA5", "GPIO_Output").UserLabel, QString("led"));
        // A keyword is a label like any other: the code only ever names it with a suffix.
        type("int");
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(Fn(w, "PA5", "GPIO_Output").UserLabel, QString("int"));

        type("9");
        QCOMPARE(messages.messages.size(), 3);
        QVERIFY(Fn(w, "PA5", "GPIO_Output").UserLabel.isEmpty());

        // A pin without a signal has no line, so no label to give.
        QCOMPARE(TableRow(table, "PA6"), -1);
    }

    // A label typed on PA9 for USART1_TX stays on USART1_TX when its group moves to PB6/PB7: in
    // the pin view, the GPIO table, the design file and the generator's input.
    void labelAndSettingsFollowAGroupMove()
    {
        Session s;
        FormConfiguration &w = s.w;
        QVERIFY(Assign(w, 70, "PA9", "USART1_TX"));
        QVERIFY(Assign(w, 71, "PA10", "USART1_RX"));
        PinQGraphicsRectItem *pa9 = w.m_chipView->FindPinRectItem(70);
        pa9->EnterLabelAction(nullptr);
        QTest::keyClicks(pa9->LabelDialog()->LabelEdit(), "DBG_TX");
        QTest::keyClick(pa9->LabelDialog()->LabelEdit(), Qt::Key_Return);

        // A design file that holds a setting name of PA9 that the GPIO description does not know.
        const QString first = s.dir.file("first.VFBP");
        QVERIFY(w.WriteDesignFile(first));
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        const QString labelLine = "<Parameters name=\"Label\" value=\"DBG_TX\"/>";
        QVERIFY2(text.contains(labelLine), qPrintable(text));
        text.replace(labelLine, "<Parameters name=\"GPIO_Speed\" value=\"High\"/>" + labelLine);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        QVERIFY(w.OpenDesign(first, true));
        QCOMPARE(Fn(w, "PA9", "USART1_TX").UserLabel, QString("DBG_TX"));

        QVERIFY(Assign(w, 92, "PB6", "USART1_TX"));
        QVERIFY(s.messages.messages.isEmpty());
        QCOMPARE(Fn(w, "PB6", "USART1_TX").UserLabel, QString("DBG_TX"));
        QVERIFY(w.m_devicePinInfo->AssignmentOfPin("PA9").signalNames.isEmpty());
        QCOMPARE(w.m_chipView->FindPinConfigedInfoItem(92)->toPlainText(), QString("DBG_TX"));
        QTableWidget *table = w.m_gpioPage->GpioTable()->Table();
        QCOMPARE(table->item(TableRow(table, "PB6"), LabelColumn)->text(), QString("DBG_TX"));
        QCOMPARE(TableRow(table, "PA9"), -1);

        ProbeGenerator generator;
        const DesignSnapshot snapshot(w.Design(), w.PageRecords());   // the generator reads its records
        snapshot.FillGenerator(&generator);
        QCOMPARE(PinNamed(generator.pins(), "PB6")->userLabel, QString("DBG_TX"));
        QCOMPARE(PinNamed(generator.pins(), "PB6")->signalName, QString("USART1_TX"));
        QVERIFY(!PinNamed(generator.pins(), "PA9") || PinNamed(generator.pins(), "PA9")->signalName.isEmpty());

        const QString second = s.dir.file("second.VFBP");
        QVERIFY(w.WriteDesignFile(second));
        QFile saved(second);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(saved.readAll());
        // The unknown name was ignored when the file was read.
        QVERIFY2(written.contains("<Signal SignalName=\"USART1_TX\" PinName=\"PB6\">\n"
                                  "            <Parameters name=\"Label\" value=\"DBG_TX\"/>\n"
                                  "        </Signal>"),
                 qPrintable(written));
        QVERIFY(!written.contains("GPIO_Speed"));
        QVERIFY(!written.contains("PinName=\"PA9\""));
        QVERIFY(written.contains("<PinSub pinname=\"PB6\" signalname=\"USART1_TX\""));
    }

    // USART1 in its mode on PA9/PA10, its transmit line labelled, and two labelled outputs, one
    // on PB7 of USART1's other group: USART1_TX chosen on PB6 asks before it clears the output on
    // PB7 and names nothing else; then the group moves with its mode and label, the other output
    // stays as it was, and the design saved, closed and opened again is the same design.
    void aGroupMovedOverALabelledOutputAsksAndOpensAgainAsItWas()
    {
        windowsteps::NewDesignWindow d;
        FormConfiguration &w = d.w;
        d.choose("USART1", "Mode", "Asynchronous");
        windowsteps::LetThePagesSettle(w);
        QCOMPARE(Fn(w, "PA9", "USART1_TX").State, 2);
        auto label = [&w](int pinNumber, const QString &text) {
            PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pinNumber);
            item->EnterLabelAction(nullptr);
            QTest::keyClicks(item->LabelDialog()->LabelEdit(), text);
            QTest::keyClick(item->LabelDialog()->LabelEdit(), Qt::Key_Return);
        };
        label(70, "DBG_TX");
        QVERIFY(Assign(w, 93, "PB7", "GPIO_Output"));
        label(93, "LED");
        QVERIFY(Assign(w, 7, "PC13", "GPIO_Output"));
        label(7, "KEY");
        QVERIFY(d.messages.messages.isEmpty());

        d.messages.answers.enqueue(QMessageBox::Yes);
        QVERIFY(Assign(w, 92, "PB6", "USART1_TX"));
        windowsteps::LetThePagesSettle(w);
        QCOMPARE(d.messages.messages.size(), 1);
        QCOMPARE(d.messages.messages.first().kind, MessageService::Kind::Question);
        QVERIFY2(d.messages.messages.first().text.contains("GPIO_Output on PB7"),
                 qPrintable(d.messages.messages.first().text));
        QVERIFY(!d.messages.messages.first().text.contains("PC13"));

        auto expectMovedDesign = [](const FormConfiguration &window) {
            QCOMPARE(Fn(window, "PB6", "USART1_TX").State, 2);
            QCOMPARE(Fn(window, "PB6", "USART1_TX").UserLabel, QString("DBG_TX"));
            QCOMPARE(Fn(window, "PB7", "USART1_RX").State, 2);
            QCOMPARE(Fn(window, "PB7", "GPIO_Output").State, 0);
            QVERIFY(window.m_devicePinInfo->AssignmentOfPin("PA9").signalNames.isEmpty());
            QVERIFY(window.m_devicePinInfo->AssignmentOfPin("PA10").signalNames.isEmpty());
            QCOMPARE(Fn(window, "PC13", "GPIO_Output").State, 3);
            QCOMPARE(Fn(window, "PC13", "GPIO_Output").UserLabel, QString("KEY"));
            ProComboBox *mode = windowsteps::Page(window, "USART1")->ModeComboBox("Mode");
            QCOMPARE(mode->GetItemNameByText(mode->currentText()), QString("Asynchronous"));
        };
        expectMovedDesign(w);
        if (QTest::currentTestFailed())
            return;

        const QByteArray saved = d.saved("moved.VFBP");
        windowsteps::OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(d.dir.file("moved.VFBP"), false));
        QVERIFY2(opening.messages.messages.isEmpty(), qPrintable(opening.messages.texts().join('\n')));
        expectMovedDesign(opening.w);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(windowsteps::SavedWithoutLocation(opening.w, d.dir.file("again.VFBP")), saved);
    }

private:
    static PinFunctionInfo Fn(const FormConfiguration &w, const QString &pin, const QString &func)
    {
        for (const MCUPinsBaseInfo &record : w.m_devicePinInfo->pinsList)
            if (record.PinName == pin && record.NotRemapped)
                for (const PinFunctionInfo &function : record.FunctionList)
                    if (function.Func == func)
                        return function;
        return {};
    }
};

FORGE_TEST_CLASS(TestPinLabelRoad)
#include "tst_PinLabelRoad.moc"
