#include "WindowSteps.h"
#include "DesignFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "services/AppPaths.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <QTranslator>

namespace {

using windowsteps::Page;

QString Sorted(QStringList names)
{
    names.sort();
    return names.join(QLatin1Char(','));
}

// Everything a user can see or the generator reads of the peripheral pages and the pins: the
// selectors with their options' marks and tooltips, the semaphores held, parameters, status.
QStringList DesignState(const FormConfiguration &w)
{
    // A page catches up with pin changes made on other pages when it is shown: every page is
    // looked at, as a user going through them would.
    for (IP_ModeAndConfiguration *page : w.m_ipPages)
        page->UpdateOnPageSelected();
    QStringList state;
    for (IP_ModeAndConfiguration *page : w.m_ipPages) {
        const QString name = page->GetInstanceName();
        state << name + " status=" + QString::number(int(page->GetIPStatus()))
                     + " granted=" + Sorted(page->GrantedSemaphores());
        for (ProComboBox *box : page->GetComboBoxList()) {
            state << QString("%1.%2=%3 enabled=%4 stored=%5 received=%6")
                         .arg(name, box->Name, box->currentText())
                         .arg(box->isEnabled())
                         .arg(box->StoredText, Sorted(box->ReceivedSemaphores));
            for (int i = 0; i < box->count(); ++i)
                state << QString("%1.%2[%3] available=%4 tip=%5")
                             .arg(name, box->Name, box->itemText(i))
                             .arg(box->IsItemAvailable(i))
                             .arg(box->itemData(i, Qt::ToolTipRole).toString());
        }
        for (ProCheckBox *box : page->GetCheckBoxList())
            state << QString("%1.%2 checked=%3 enabled=%4 received=%5 tip=%6")
                         .arg(name, box->Name)
                         .arg(box->isChecked())
                         .arg(box->isEnabled())
                         .arg(Sorted(box->ReceivedSemaphores), box->toolTip());
        for (const RefParameter &parameter : page->GetParamList())
            state << name + "." + parameter.Name + "=" + parameter.CurrentValue;
    }
    for (const MCUPinsBaseInfo &pin : w.m_devicePinInfo->pinsList)
        for (const PinFunctionInfo &function : pin.FunctionList)
            if (function.State > 0 || !function.UserLabel.isEmpty())
                state << QString("%1.%2=%3 label=%4 io=%5")
                             .arg(pin.PinName, function.Func)
                             .arg(function.State)
                             .arg(function.UserLabel, function.IOMode);
    return state;
}

// The files of the code preview, by name.
QMap<QString, QByteArray> GeneratedCode(FormConfiguration &w, RecordingMessageService &messages)
{
    QMap<QString, QByteArray> files;
    QString output;
    const int refused = w.GenerateCodeView(output);
    if (refused != 0) {
        // A design the generator turns down is turned down the same way, with the same reasons.
        files.insert("refused", QByteArray::number(refused) + ' ' + messages.texts().join('\n').toUtf8());
        messages.messages.clear();
        return files;
    }
    const QString root = AppPaths::codeViewDir() + "/project";
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Chooses the option `which` ("first" or "last" usable one, "none" for the empty entry) of the
// page's first selector, as a click would.
bool Choose(FormConfiguration &w, const QString &instance, const QString &which)
{
    IP_ModeAndConfiguration *page = Page(w, instance);
    if (!page || page->GetComboBoxList().isEmpty())
        return false;
    ProComboBox *box = page->GetComboBoxList().first();
    if (which == "none") {
        box->setCurrentIndex(0);
        return true;
    }
    QList<int> usable;
    for (int i = 1; i < box->count(); ++i)
        if (box->IsItemAvailable(i) && i != box->currentIndex())
            usable << i;
    if (usable.isEmpty())
        return false;
    box->setCurrentIndex(which == "first" ? usable.first() : usable.last());
    return true;
}

// Every other pin that can be a GPIO output becomes one, chosen on the pins as a user would:
// most options of the other pages then conflict with a pin in use.
bool SetGPIOOutputs(FormConfiguration &w)
{
    QList<MCUPinsBaseInfo> chosen;
    int n = 0;
    for (MCUPinsBaseInfo pin : w.m_devicePinInfo->pinsList) {
        bool inUse = false;
        for (const PinFunctionInfo &function : pin.FunctionList)
            inUse = inUse || function.State > 0;
        if (!pin.NotRemapped || inUse)
            continue;
        for (PinFunctionInfo &function : pin.FunctionList) {
            if (function.Func == "GPIO_Output" && n++ % 2 == 0) {
                function.State = 3;   // a GPIO function chosen on its pin is in effect at once
                chosen.append(pin);
                break;
            }
        }
    }
    if (chosen.isEmpty())
        return false;
    w.m_chipView->UpdatePinConfigInfoSlot(chosen);
    return true;
}

// "PIN=SIGNAL": the signal chosen on the pin by hand, no mode chosen for it.
bool PlaceByHand(FormConfiguration &w, const QString &choice)
{
    const QString pinName = choice.section('=', 0, 0);
    const QString signal = choice.section('=', 1);
    for (MCUPinsBaseInfo pin : w.m_devicePinInfo->pinsList) {
        if (!pin.NotRemapped || pin.PinName != pinName)
            continue;
        bool offered = false;
        for (PinFunctionInfo &function : pin.FunctionList) {
            offered = offered || function.Func == signal;
            function.State = function.Func == signal ? 1 : 0;
        }
        if (offered)
            w.m_chipView->UpdatePinConfigInfoSlot({pin});
        return offered;
    }
    return false;
}

} // namespace

// A saved design opened again is the same design: same page states, same file when saved, same
// generated code; and opening it does not refresh every page once per restored page.
class TestReopenIdentity : public QObject
{
    Q_OBJECT
private slots:
    void reopenedDesignIsTheSame_data()
    {
        QTest::addColumn<QStringList>("choices");   // "INSTANCE:first|last|none", "label" for pin labels
        QTest::newRow("new design's defaults") << QStringList{};
        QTest::newRow("time base and debug port changed") << QStringList{"SYSTEM:last", "DEBUG:none"};
        QTest::newRow("peripherals with modes and labels")
            << QStringList{"USART1:first", "SPI1:first", "I2C1:first", "label"};
        QTest::newRow("timers with a changed time base")
            << QStringList{"SYSTEM:last", "TMR1:first", "TMR3:last", "USART2:first"};
        // Pages with nothing chosen leave the looks the restored pins give them to their showing.
        QTest::newRow("GPIO outputs on every other pin") << QStringList{"gpio"};
        QTest::newRow("GPIO outputs beside peripherals and a timer time base")
            << QStringList{"gpio", "USART1:first", "SYSTEM:last", "TMR3:first", "label"};
        QTest::newRow("signals chosen on pins by hand") << QStringList{"gpio", "pin:PA9=USART1_TX", "pin:PB6=I2C1_SCL"};
        QTest::newRow("both signals of a mode chosen by hand")
            << QStringList{"pin:PA9=USART1_TX", "pin:PA10=USART1_RX"};
    }
    void reopenedDesignIsTheSame()
    {
        QFETCH(QStringList, choices);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        const QString file = dir.file("design.VFBP");
        QStringList before;
        QMap<QString, QByteArray> codeBefore;
        {
            FormConfiguration w;
            w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
            int labels = 0;
            for (const QString &choice : choices) {
                if (choice == "label") {
                    // Gathered first: a label rewrites the pin records.
                    QList<QPair<QString, QString>> placed;
                    for (const MCUPinsBaseInfo &pin : w.m_devicePinInfo->pinsList)
                        for (const PinFunctionInfo &function : pin.FunctionList)
                            if (pin.NotRemapped && function.State >= 2)
                                placed.append({pin.PinName, function.Func});
                    for (const auto &signal : placed)
                        w.m_chipView->ReceiveGPIOSignalsUserLabelChange(signal.first, signal.second,
                                                                        QString("LABEL_%1").arg(++labels));
                    continue;
                }
                if (choice == "gpio") {
                    QVERIFY(SetGPIOOutputs(w));
                    continue;
                }
                if (choice.startsWith("pin:")) {
                    QVERIFY2(PlaceByHand(w, choice.mid(4)), qPrintable(choice));
                    continue;
                }
                QVERIFY2(Choose(w, choice.section(':', 0, 0), choice.section(':', 1)), qPrintable(choice));
            }
            if (choices.contains("label"))
                QVERIFY(labels > 0);
            QVERIFY(w.WriteDesignFile(file));
            before = DesignState(w);
            codeBefore = GeneratedCode(w, messages);
            QVERIFY(!codeBefore.isEmpty());
            // Only signals left on pins by hand without their mode keep the generator back.
            if (choices.filter("pin:").isEmpty())
                QVERIFY2(!codeBefore.contains("refused"), codeBefore.value("refused").constData());
        }

        FormConfiguration w;
        QVERIFY(w.OpenDesign(file, false));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
        // Code and file first, before any page is shown: pages that catch up with the pins
        // when shown hold everything these read already.
        QCOMPARE(GeneratedCode(w, messages), codeBefore);
        // Saved over itself (the project is named after the file), it writes the same bytes.
        const QString saved = ReadText(file);
        QVERIFY(w.WriteDesignFile(file));
        QCOMPARE(ReadText(file), saved);
        QCOMPARE(DesignState(w), before);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    // The design with every kind of element (modes, GPIO labels, NVIC, DMA, middleware) of the
    // small test database: opened, saved and opened again, it stays the same.
    void everyElementSurvivesTwoReopens()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        QVERIFY(dir.addFixture("design/dev1/MCUList.xml", "VN48DB/MCUList.xml"));
        RecordingMessageService messages;
        const QString file = dir.file("every_element.VFBP");
        const QString original = ReadText(DesignFixture("dev1/every_element.VFBP")).replace("@DIR@", dir.path());
        QVERIFY(WriteText(file, original.toUtf8()));

        QStringList first;
        QString saved;
        {
            FormConfiguration w;
            QVERIFY(w.OpenDesign(file, false));
            first = DesignState(w);
            QVERIFY(w.WriteDesignFile(file));
            saved = ReadText(file);
        }
        FormConfiguration w;
        QVERIFY(w.OpenDesign(file, false));
        QCOMPARE(DesignState(w), first);
        QVERIFY(w.WriteDesignFile(file));
        QCOMPARE(ReadText(file), saved);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    // The big design of the generation figures as the window saved it (VN48C539VGT7 with every
    // peripheral page's modes on, FreeRTOS, the USB device CDC class and lwIP; made with
    // `bench_windows --child makebig FOLDER FILE`): opened, it is taken without a word, and saved
    // again it writes the same bytes.
    void theBigDesignOpensAsSaved()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        const QString file = dir.file("big.VFBP");
        const QString original = ReadText(DesignFixture("big_design.VFBP")).replace("@DIR@", dir.path());
        QVERIFY(WriteText(file, original.toUtf8()));

        FormConfiguration w;
        QVERIFY(w.OpenDesign(file, false));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
        QVERIFY(w.WriteDesignFile(file));
        QCOMPARE(ReadText(file), original);
    }

    // Beyond what New costs, a page is refreshed by the one broadcast after the pins are restored,
    // once by its own restored modes, once more when the opening settles a page holding a choice
    // that still owes a refresh, for the timers by the time base the SYSTEM page publishes once,
    // and on the pages whose defaults the file names by taking them back and choosing them again.
    // A page with nothing chosen and none of its signals on a pin is not refreshed at all until
    // it is shown.
    void openingDoesNotRefreshEveryPagePerRestoredPage()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        const QString file = dir.file("design.VFBP");
        QHash<QString, int> atNew;
        {
            FormConfiguration w;
            w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
            for (IP_ModeAndConfiguration *page : w.m_ipPages)
                atNew.insert(page->GetInstanceName(), page->AvailabilityRefreshes());
            QVERIFY(Choose(w, "USART1", "first"));
            QVERIFY(SetGPIOOutputs(w));
            QVERIFY(w.WriteDesignFile(file));
        }
        FormConfiguration w;
        QVERIFY(w.OpenDesign(file, false));
        QCOMPARE(w.m_ipPages.size(), atNew.size());
        int quiet = 0;
        for (IP_ModeAndConfiguration *page : w.m_ipPages) {
            const QString name = page->GetInstanceName();
            // A page with nothing chosen and none of its signals on a pin is not refreshed at
            // all: it catches up when shown.
            if (page->PinsChangeOnlyLooks(w.m_devicePinInfo)) {
                ++quiet;
                QVERIFY2(page->AvailabilityRefreshes() == atNew.value(name),
                         qPrintable(QString("%1: %2 refreshes, New made %3").arg(name)
                                        .arg(page->AvailabilityRefreshes()).arg(atNew.value(name))));
                continue;
            }
            const bool namedDefaults = name == "SYSTEM" || name == "DEBUG";
            const int allowed =
                atNew.value(name) + 3 + (name.startsWith("TMR") ? 2 : 0) + (namedDefaults ? 2 : 0);
            QVERIFY2(page->AvailabilityRefreshes() <= allowed,
                     qPrintable(QString("%1: %2 refreshes, New made %3").arg(name).arg(page->AvailabilityRefreshes())
                                    .arg(atNew.value(name))));
        }
        QVERIFY2(quiet > w.m_ipPages.size() / 2, qPrintable(QString::number(quiet)));

        // Shown, a page that waited marks the options the GPIO outputs took from it.
        IP_ModeAndConfiguration *spi = Page(w, "SPI1");
        QVERIFY(spi && spi->PinsChangeOnlyLooks(w.m_devicePinInfo));
        const int before = spi->AvailabilityRefreshes();
        spi->UpdateOnPageSelected();
        QCOMPARE(spi->AvailabilityRefreshes(), before + 1);
        bool conflict = false;
        for (ProComboBox *box : spi->GetComboBoxList())
            for (int i = 1; i < box->count(); ++i)
                conflict = conflict || box->itemData(i, Qt::ToolTipRole).toString().contains("Conflict with:");
        QVERIFY(conflict);
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestReopenIdentity)
#include "tst_ReopenIdentity.moc"
