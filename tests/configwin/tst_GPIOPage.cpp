#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "../codegen/ShippedTemplates.h"
#include "app/FormConfiguration.h"
#include "chipdb/ChipKind.h"
#include "chipdb/UiLanguage.h"
#include "codegen/GenerateCode_GPIO.h"
#include "design/DesignSnapshot.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/GPIO_Configuration.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomTabWidget.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamWriter>

namespace {

using Col = GPIOSettingWidget::Column;

struct Session {
    Session() { w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48"); }
    IP_ModeAndConfiguration *page(const QString &name) const { return windowsteps::Page(w, name); }
    void choose(const QString &pageName, const QString &selector, const QString &modeName)
    {
        ProComboBox *box = page(pageName)->ModeComboBox(selector);
        if (modeName.isEmpty())
            box->setCurrentIndex(0);
        for (int i = 0; i < box->Items().size(); ++i)
            if (box->Items().at(i).Name == modeName)
                box->setCurrentIndex(i + 1);
    }
    bool assign(int pinNumber, const QString &pin, const QString &signal)
    {
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pinNumber);
        CustomPinAction *action = item ? item->FindAction(pin, signal) : nullptr;
        if (!action)
            return false;
        action->trigger();
        return true;
    }
    GPIOSettingWidget *table() const { return w.m_gpioPage->GpioTable(); }
    const PinConfigRecord *record(const QString &pin) const
    {
        for (const PinConfigRecord *r : w.m_pinList)
            if (r->packagePinName == pin)
                return r;
        return nullptr;
    }

    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    QTranslator translator;
    FormConfiguration w;
};

int Line(const GPIOSettingWidget *table, const QString &pin)
{
    for (int i = 0; i < table->Table()->rowCount(); ++i)
        if (table->Table()->item(i, Col::PinNameColumn)->text() == pin)
            return i;
    return -1;
}

QString Cell(const GPIOSettingWidget *table, const QString &pin, int column)
{
    const int line = Line(table, pin);
    return line < 0 ? QStringLiteral("<no line>") : table->Table()->item(line, column)->text();
}

// What the user does in a cell: click its line, then commit a text in the cell.
void Edit(GPIOSettingWidget *table, const QString &pin, int column, const QString &text)
{
    const int line = Line(table, pin);
    QVERIFY(line >= 0);
    table->TableLineClickedSlot(line, column);
    table->Table()->item(line, column)->setText(text);
}

QString CurrentValue(const PinConfigRecord *record, const QString &name)
{
    for (const RefParameter &p : record->gpioParameters)
        if (p.Name == name)
            return p.CurrentValue;
    return QString();
}

QStringList TabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

QString ReadText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

void WriteText(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

const PinConfigRecord *SnapshotPin(const DesignSnapshot &snapshot, const QString &pin)
{
    for (const PinConfigRecord *r : snapshot.Pins())
        if (r->packagePinName == pin)
            return r;
    return nullptr;
}

} // namespace

// The GPIO page of a new design on the shipped VN48C536E devices, driven as the user drives it.
class TestGPIOPage : public QObject
{
    Q_OBJECT
private slots:
    // English for every case; the flag of the program is left as it was found.
    void init() { m_english.Begin(); }
    void cleanup() { m_english.End(); }

    // A USART pin placed by its mode: its line, a setting changed in place, the record, the
    // peripheral's own GPIO tab and the search menu of the Signal on Pin column.
    void peripheralPinSettingReachesRecordAndPeripheralTab()
    {
        Session s;
        s.choose("USART1", "Mode", "Asynchronous");
        s.w.GetSelectIPName("GPIO");
        GPIOSettingWidget *table = s.table();
        QCOMPARE(Cell(table, "PA9", Col::SignalColumn), QString("USART1_TX"));
        QCOMPARE(Cell(table, "PA9", Col::OutputLevelColumn), QString("n/a"));
        QCOMPARE(Cell(table, "PA9", Col::TypeColumn), QString("Push Pull"));
        QCOMPARE(Cell(table, "PA9", Col::ModeColumn), QString("Multiplexed"));
        QCOMPARE(Cell(table, "PA9", Col::ModifiedColumn), QString("N"));

        QSignalSpy changes(table, &GPIOSettingWidget::SendGPIOSettingChangeSignals);
        Edit(table, "PA9", Col::PullColumn, "Pull-up");
        QCOMPARE(Cell(table, "PA9", Col::PullColumn), QString("Pull-up"));
        QCOMPARE(Cell(table, "PA9", Col::ModifiedColumn), QString("Y"));
        QVERIFY(changes.contains({QString("GPIO"), QString("USART1_TX")}));
        QCOMPARE(CurrentValue(s.record("PA9"), "GPIO_PullType_Set"), QString("GPIO_PULL_UP"));

        // The USART page's own table lists the pin with the new setting.
        GPIOSettingWidget *usartTable = s.page("USART1")->GetGPIOSettingWidget();
        QCOMPARE(Cell(usartTable, "PA9", Col::PullColumn), QString("Pull-up"));
        QVERIFY(usartTable->HasSignal("USART1_TX"));

        // Right-click on the signal offers the search; other columns open no menu.
        QTableWidget *t = table->Table();
        t->resize(1200, 600);
        QString offered;
        QTimer::singleShot(50, [&]() {
            if (QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                offered = menu->actions().first()->text();
                menu->close();
            }
        });
        const int line = Line(table, "PA9");
        table->tableContexMenuRequestSlot(t->visualItemRect(t->item(line, Col::SignalColumn)).center());
        QCOMPARE(offered, QString("Search: USART1_TX"));
        QSignalSpy queries(table, &GPIOSettingWidget::SendGPIOQuerySignals);
        table->MenuClickedSlot(table->findChild<QMenu *>()->actions().first());
        QCOMPARE(queries.size(), 1);
        QCOMPARE(queries.first(), (QList<QVariant>{QString(), QString("USART1_TX")}));

        offered.clear();
        QTimer::singleShot(50, [&]() {
            if (QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                offered = menu->actions().first()->text();
                menu->close();
            }
        });
        table->tableContexMenuRequestSlot(t->visualItemRect(t->item(line, Col::PullColumn)).center());
        QTest::qWait(80);
        QVERIFY(offered.isEmpty());
    }

    // What the page sets reaches the snapshot and the generated GPIO code, and the design file
    // holds it in the GPIO element and brings it back.
    void settingsAndLabelReachCodeFileAndReopening()
    {
        Session s;
        s.choose("USART1", "Mode", "Asynchronous");
        QVERIFY(s.assign(26, "PB13", "GPIO_Output"));
        GPIOSettingWidget *table = s.table();
        QCOMPARE(TabTexts(s.w.m_gpioPage->TabWidget()), QStringList{"GPIO"});
        QCOMPARE(s.w.m_gpioPage->PageStatus(), IP_CONFIGURED);
        QCOMPARE(Cell(table, "PB13", Col::OutputLevelColumn), QString("Low"));

        // A label alone: saved as the only Parameters of its Signal; PA9 at its defaults is not saved.
        Edit(table, "PB13", Col::LabelColumn, "LED");
        const QString first = s.dir.file("first.VFBP");
        QVERIFY(s.w.WriteDesignFile(first));
        QString text = ReadText(first);
        QVERIFY2(text.contains("    <GPIO>\n"
                               "        <Signal SignalName=\"GPIO_Output\" PinName=\"PB13\">\n"
                               "            <Parameters name=\"Label\" value=\"LED\"/>\n"
                               "        </Signal>\n"
                               "    </GPIO>\n"),
                 qPrintable(text));
        QVERIFY(!text.contains("PinName=\"PA9\""));

        Edit(table, "PB13", Col::OutputLevelColumn, "High");
        Edit(table, "PB13", Col::PullColumn, "Pull-down");
        Edit(table, "PB13", Col::DriveColumn, "Moderate");
        Edit(table, "PA9", Col::PullColumn, "Pull-up");
        QCOMPARE(Cell(table, "PB13", Col::LabelColumn), QString("LED"));

        // The generator's input and the generated GPIO function.
        GenerateCode_GPIO gpio(CHIP_C536E, "GPIO");
        {
            const DesignSnapshot snapshot(s.w.Design(), s.w.PageRecords());
            const PinConfigRecord *led = SnapshotPin(snapshot, "PB13");
            QVERIFY(led);
            QCOMPARE(led->userLabel, QString("LED"));
            QCOMPARE(led->gpioModeName, QString("GPIO_Output"));
            QCOMPARE(CurrentValue(led, "GPIO_Outputlevel"), QString("GPIO_OUTPUTLEVEL_HIGH"));
            QCOMPARE(CurrentValue(SnapshotPin(snapshot, "PA9"), "GPIO_PullType_Set"), QString("GPIO_PULL_UP"));
            gpio.SetPinList(snapshot.Pins());
            gpio.SetPinInfoList(snapshot.PinTable());
            QString code = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C536E, "_fb_config.c"),
                                                     "gpio function");
            QVERIFY(gpio.EmitGpioConfigGmux(code));
            QVERIFY2(code.contains("GPIO_PULL_DOWN"), qPrintable(code));
            QVERIFY2(code.contains("GPIO_DRIVE_STRENGTH_MODERATE"), qPrintable(code));
            QVERIFY2(!code.contains("gpio_bits_reset(GPIOB, GPIO_PINS_13)"), qPrintable(code));
        }

        // Save, reopen: every setting and the label are back.
        const QString second = s.dir.file("second.VFBP");
        s.w.m_gpioPage->ShowTypeBox()->setCurrentIndex(1);
        QVERIFY(s.w.WriteDesignFile(second));
        text = ReadText(second);
        QVERIFY2(text.contains("<ShowType>1</ShowType>"), qPrintable(text));
        QVERIFY(s.w.OpenDesign(second, true));
        QVERIFY2(s.messages.messages.isEmpty(), qPrintable(s.messages.texts().join('\n')));
        QCOMPARE(s.w.m_gpioPage->ShowTypeBox()->currentIndex(), 1);
        QCOMPARE(CurrentValue(s.record("PB13"), "GPIO_Outputlevel"), QString("GPIO_OUTPUTLEVEL_HIGH"));
        QCOMPARE(CurrentValue(s.record("PB13"), "GPIO_PullType_Set"), QString("GPIO_PULL_DOWN"));
        QCOMPARE(CurrentValue(s.record("PB13"), "GPIO_DriverCapability"), QString("GPIO_DRIVE_STRENGTH_MODERATE"));
        QCOMPARE(CurrentValue(s.record("PA9"), "GPIO_PullType_Set"), QString("GPIO_PULL_UP"));
        QCOMPARE(s.w.m_devicePinInfo->AssignmentOfPin("PB13").userLabel, QString("LED"));
        QCOMPARE(Cell(s.table(), "PB13", Col::LabelColumn), QString("LED"));
        QCOMPARE(Cell(s.page("USART1")->GetGPIOSettingWidget(), "PA9", Col::PullColumn), QString("Pull-up"));
    }

    // Grouped by peripheral: the page's own tab keeps the GPIO pins, the USART's table is borrowed.
    void groupsByPeripherals()
    {
        Session s;
        s.choose("DEBUG", "Debug interface", QString());
        s.choose("USART1", "Mode", "Asynchronous");
        QVERIFY(s.assign(26, "PB13", "GPIO_Output"));
        s.w.GetSelectIPName("GPIO");
        GPIO_Configuration *page = s.w.m_gpioPage;
        QCOMPARE(TabTexts(page->TabWidget()), QStringList{"GPIO"});
        page->ShowTypeBox()->setCurrentIndex(1);
        QCOMPARE(TabTexts(page->TabWidget()), (QStringList{"GPIO", "USART1"}));
        QCOMPARE(s.table()->GetListedSignals(), QStringList{"GPIO_Output"});
        GPIOSettingWidget *usart = s.page("USART1")->GetGPIOSettingWidget();
        QCOMPARE(page->TabWidget()->widget(1), usart);
        QCOMPARE(Line(usart, "PA9") >= 0 && Line(usart, "PA10") >= 0, true);

        // Only peripheral pins: no "GPIO" tab.
        QVERIFY(s.assign(26, "PB13", "GPIO_Output"));   // chosen again: taken off
        QCOMPARE(TabTexts(page->TabWidget()), QStringList{"USART1"});

        // The USART page takes its table back when it is shown.
        s.w.GetSelectIPName("USART1");
        bool back = false;
        for (int i = 0; i < s.page("USART1")->TabWidget()->count(); ++i)
            back = back || s.page("USART1")->TabWidget()->widget(i) == usart;
        QVERIFY(back);
    }

    // Reset asks first; Yes puts every line back to its defaults and clears the labels.
    void resetAsksThenResetsEveryLine()
    {
        Session s;
        s.choose("DEBUG", "Debug interface", QString());
        s.choose("USART1", "Mode", "Asynchronous");
        QVERIFY(s.assign(26, "PB13", "GPIO_Output"));
        GPIOSettingWidget *table = s.table();
        Edit(table, "PB13", Col::LabelColumn, "LED");
        Edit(table, "PA9", Col::PullColumn, "Pull-up");

        s.messages.answers.enqueue(QMessageBox::Cancel);
        s.w.m_gpioPage->ResetConfigurationClickedSlot();
        QCOMPARE(s.messages.messages.last().text,
                 QString("The current configuration will be reset. Please confirm whether to continue?"));
        QCOMPARE(Cell(table, "PA9", Col::PullColumn), QString("Pull-up"));

        QSignalSpy settings(table, &GPIOSettingWidget::SendGPIOSettingChangeSignals);
        QSignalSpy labels(table, &GPIOSettingWidget::SendGPIOSignalsUserLabelChange);
        s.messages.answers.enqueue(QMessageBox::Yes);
        s.w.m_gpioPage->ResetConfigurationClickedSlot();
        QCOMPARE(settings.size(), 3);
        QCOMPARE(labels.size(), 3);
        for (const QList<QVariant> &label : labels)
            QVERIFY(label.at(2).toString().isEmpty());
        for (int i = 0; i < table->Table()->rowCount(); ++i)
            QCOMPARE(table->Table()->item(i, Col::ModifiedColumn)->text(), QString("N"));
        QCOMPARE(CurrentValue(s.record("PA9"), "GPIO_PullType_Set"), QString("GPIO_PULL_NONE"));
        QVERIFY(s.w.m_devicePinInfo->AssignmentOfPin("PB13").userLabel.isEmpty());

        // With "Show All" only the own table is reset: the USART page's table keeps its rows as set.
        Edit(table, "PA9", Col::PullColumn, "Pull-up");
        GPIOSettingWidget *usart = s.page("USART1")->GetGPIOSettingWidget();
        QSignalSpy usartSettings(usart, &GPIOSettingWidget::SendGPIOSettingChangeSignals);
        s.messages.answers.enqueue(QMessageBox::Yes);
        s.w.m_gpioPage->ResetConfigurationClickedSlot();
        QVERIFY(usartSettings.isEmpty());
    }

    // The whole design reset: the pins are freed and the GPIO page starts again from "Show All".
    void wholeDesignReset()
    {
        Session s;
        QVERIFY(s.assign(26, "PB13", "GPIO_Output"));
        Edit(s.table(), "PB13", Col::OutputLevelColumn, "High");
        s.w.m_gpioPage->ShowTypeBox()->setCurrentIndex(1);
        s.messages.answers.enqueue(QMessageBox::Yes);
        s.w.AllConfigReset();
        QCOMPARE(s.w.m_gpioPage->ShowTypeBox()->currentIndex(), 0);
        QVERIFY(!s.record("PB13")->listed);
        QVERIFY(s.record("PB13")->gpioParameters.isEmpty());
        QCOMPARE(Line(s.table(), "PB13"), -1);
    }

    // What a design file may hold that does not fit: a label that breaks the rule is dropped and
    // named once (a keyword is kept), a value no longer offered keeps the default, unknown names are ignored, and a
    // file without a readable GPIO element opens with "Show All".
    void badInputInTheDesignFile()
    {
        Session s;
        QVERIFY(s.assign(26, "PB13", "GPIO_Output"));
        Edit(s.table(), "PB13", Col::LabelColumn, "LED");
        Edit(s.table(), "PB13", Col::OutputLevelColumn, "High");
        const QString path = s.dir.file("bad.VFBP");
        QVERIFY(s.w.WriteDesignFile(path));
        QString text = ReadText(path);
        text.replace("value=\"LED\"", "value=\"2led\"");
        text.replace("GPIO_OUTPUTLEVEL_HIGH", "GPIO_OUTPUTLEVEL_MIDDLE");
        text.replace("<Parameters name=\"Label\"", "<Parameters name=\"No_Such\" value=\"x\"/><Parameters name=\"Label\"");
        WriteText(path, text);

        s.messages.messages.clear();
        QVERIFY(s.w.OpenDesign(path, true));
        QCOMPARE(s.messages.messages.size(), 1);
        QVERIFY2(s.messages.messages.first().text.contains("2led"), qPrintable(s.messages.messages.first().text));
        QVERIFY(s.w.m_devicePinInfo->AssignmentOfPin("PB13").userLabel.isEmpty());
        QCOMPARE(CurrentValue(s.record("PB13"), "GPIO_Outputlevel"), QString("GPIO_OUTPUTLEVEL_LOW"));
        QCOMPARE(Cell(s.table(), "PB13", Col::ModifiedColumn), QString("N"));

        // A keyword is a label like any other: it opens in silence and stays.
        text.replace("value=\"2led\"", "value=\"int\"");
        WriteText(path, text);
        s.messages.messages.clear();
        QVERIFY(s.w.OpenDesign(path, true));
        QCOMPARE(s.messages.messages.size(), 0);
        QCOMPARE(s.w.m_devicePinInfo->AssignmentOfPin("PB13").userLabel, QString("int"));

        // A page that cannot read its element opens with "Show All".
        s.w.m_gpioPage->ShowTypeBox()->setCurrentIndex(1);
        WriteText(s.dir.file("broken.VFBP"), "<Root><GPIO><ShowType>1</Show");
        QVERIFY(s.w.m_gpioPage->LoadDesign(s.dir.file("broken.VFBP")));
        QCOMPARE(s.w.m_gpioPage->ShowTypeBox()->currentIndex(), 0);
    }

    // Nothing configured: no tab, status 1, nothing written.
    void nothingConfigured()
    {
        Session s;
        // A new design may already use its debug pins: they are taken off first.
        s.choose("DEBUG", "Debug interface", QString());
        for (const MCUPinsBaseInfo &pin : s.w.m_devicePinInfo->pinsList)
            if (!DevicePinInfo::AssignmentOf(pin).signalNames.isEmpty())
                QSKIP("the new design keeps pins in use");
        QCOMPARE(s.w.m_gpioPage->TabWidget()->count(), 0);
        QCOMPARE(s.w.m_gpioPage->PageStatus(), IP_NOT_CONFIGURED);
        QString xml;
        QXmlStreamWriter writer(&xml);
        QVERIFY(s.w.m_gpioPage->SaveDesign(&writer));
        QVERIFY(xml.isEmpty());
    }

    // In Chinese the captions and the cells are the Chinese texts of the chip database.
    void chineseCaptionsAndCells()
    {
        Session s;
        s.choose("USART1", "Mode", "Asynchronous");
        QTranslator zh;
        QVERIFY(zh.load(":/image/tr_zh.qm"));
        QCoreApplication::installTranslator(&zh);
        SetUiLanguageFlag(1);
        s.w.Design().RetranslatePinParameters();
        s.w.m_gpioPage->RetranslateUi();
        GPIOSettingWidget *table = s.table();
        QCOMPARE(table->Table()->horizontalHeaderItem(Col::PullColumn)->text().trimmed(), QString::fromUtf8("上下拉"));
        QCOMPARE(Cell(table, "PA9", Col::TypeColumn), QString::fromUtf8("推挽"));
        QCOMPARE(Cell(table, "PA9", Col::ModeColumn), QString::fromUtf8("复用"));
        QCOMPARE(s.w.m_gpioPage->ShowTypeBox()->itemText(1), QString::fromUtf8("按外设分组"));
        QCoreApplication::removeTranslator(&zh);
    }

    // A GPIO function chosen on a pin that a peripheral's moved signal group had taken gets its own
    // mode and settings, as on a free pin (the move had wiped the pin's GPIO functions' mode, so the
    // pin went without settings and the code took other ones than the design opened again).
    void aGpioFunctionWhereAMovedGroupWasHasItsSettings()
    {
        const auto pinState = [](const FormConfiguration &w, const QString &pin) {
            for (const PinConfigRecord *r : w.m_pinList)
                if (r->packagePinName == pin) {
                    QStringList settings{r->signalName, r->gpioModeName};
                    for (const RefParameter &p : r->gpioParameters)
                        settings << p.Name + "=" + p.CurrentValue;
                    return settings;
                }
            return QStringList();
        };
        windowsteps::NewDesignWindow fresh("VN48C574", "VN48C574RCT7", "LQFP64");
        QVERIFY(windowsteps::ChooseOnPin(fresh.w, "PB4", "GPIO_Output"));
        windowsteps::NewDesignWindow d("VN48C574", "VN48C574RCT7", "LQFP64");
        d.choose("SPI1", "Mode", "Full-Duplex Slave");
        QVERIFY(windowsteps::ChooseOnPin(d.w, "PB3", "SPI1_SCK"));
        QCOMPARE(pinState(d.w, "PB4").value(0), QString("SPI1_MISO"));
        QVERIFY(windowsteps::ChooseOnPin(d.w, "PB4", "GPIO_Output"));
        QCOMPARE(pinState(d.w, "PB4"), pinState(fresh.w, "PB4"));
    }

private:
    EnglishForEachCase m_english;

};

FORGE_TEST_CLASS(TestGPIOPage)
#include "tst_GPIOPage.moc"
