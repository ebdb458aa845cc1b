#include "DesignFixtures.h"
#include "FailingSaveSteps.h"
#include "FileTree.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/DeviceChooser.h"
#include "app/FormConfiguration.h"
#include "app/New_Design_Select.h"
#include "design/RecentDesigns.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"
#include "clock/pages/VN48PLLConfig.h"
#include "output/project/ProjectSetting.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "design/DevicePinInfo.h"
#include "pinview/PinGraphicsView.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "chipdb/SettingsFile.h"
#include "chipdb/UiLanguage.h"
#include "services/AppPaths.h"
#include "services/SaveFileWhole.h"

#include <QAction>
#include <QComboBox>
#include <QRegularExpression>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cerrno>

namespace {
// A window on the shipped database, with the message seam recorded; optionally a new design of
// the shipped 48-pin device open in it.
// The clock's interrupt is available from the start (its page is always in use), so a new
// design lists it.
const QString NewDesignNvicElement = QStringLiteral("    <NVIC>\n        <CRM_IRQHandler>0;0;0;0;0</CRM_IRQHandler>\n"
                                                    "    </NVIC>\n");

// The range of every progress window shown, and the value it had when it went.
struct ProgressWatch : QObject {
    ProgressWatch() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (auto *dialog = qobject_cast<QProgressDialog *>(object)) {
            if (event->type() == QEvent::Show) {
                shown << dialog->maximum();
                titles << dialog->windowTitle();
            }
            else if (event->type() == QEvent::Hide)
                ended << dialog->value();
        }
        return false;
    }
    QList<int> shown;
    QList<int> ended;
    QStringList titles;
};

struct Session {
    explicit Session(bool newDesign = true)
    {
        if (newDesign)
            w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
    }
    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    QTranslator translator;
    FormConfiguration w;
};
} // namespace

// The design lifecycle through the configuration window, on the chip database that ships with
// the program: save, open, the recent designs, reset, and the messages between the pages.
class TestDesignLifecycle : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per function")

    static const int Pa9 = 30;   // PA9 of the 48-pin package

    static void AssignUsart1TxByHand(FormConfiguration *w)
    {
        w->m_chipView->FindPinRectItem(Pa9)->FindAction("PA9", "USART1_TX")->trigger();
    }

    static const PinFunctionInfo *Function(const FormConfiguration &w, const QString &pin, const QString &func)
    {
        for (const MCUPinsBaseInfo &p : w.m_devicePinInfo->pinsList)
            if (p.PinName == pin && p.NotRemapped)
                for (const PinFunctionInfo &f : p.FunctionList)
                    if (f.Func == func)
                        return &f;
        return nullptr;
    }


    static IP_ModeAndConfiguration *Page(const FormConfiguration &w, const QString &name)
    {
        for (IP_ModeAndConfiguration *page : w.m_ipPages)
            if (page->GetInstanceName() == name)
                return page;
        return nullptr;
    }

    // A design file of the given chip (nothing else in it).
    static QString ChipFile(const TempProgramDir &dir, const QString &name, const QString &mcuInfo)
    {
        const QString path = dir.file(name);
        WriteText(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <MCUInfo>\n" + mcuInfo.toUtf8()
                            + "    </MCUInfo>\n</Root>\n");
        return path;
    }

    // The kept-elements fixture, its location made the temporary folder's.
    // The clock element of a new C536E design: the page's defaults, APB1 and APB2 halved at 240 MHz.
    static QString DefaultClockElement()
    {
        return QStringLiteral(
        "    <ClockConfiguration>\n"
        "        <rtcsel>0</rtcsel>\n"
        "        <hext>8.000000</hext>\n"
        "        <hextdiv>2</hextdiv>\n"
        "        <pllhextdiv>0</pllhextdiv>\n"
        "        <pllrcs>1</pllrcs>\n"
        "        <pllmult>60</pllmult>\n"
        "        <sclkselect>1</sclkselect>\n"
        "        <ahbdiv>1</ahbdiv>\n"
        "        <apb1div>2</apb1div>\n"
        "        <apb2div>2</apb2div>\n"
        "        <usbdiv>4.0</usbdiv>\n"
        "        <hicktousb>1</hicktousb>\n"
        "        <hicktosclk>0</hicktosclk>\n"
        "        <clkout>0</clkout>\n"
        "        <clkoutdiv>1</clkoutdiv>\n"
        "        <adcdiv>6</adcdiv>\n"
        "        <systicsel>8</systicsel>\n"
        "    </ClockConfiguration>\n");
    }

    // Each interrupt's priorities and the ranges they may take.
    static QStringList InterruptNumbers(const FormConfiguration &w)
    {
        QStringList numbers;
        for (const NvicInterruptInfo *r : w.m_nvicInterrupts)
            numbers << QString("%1 %2 %3 [%4..%5] [%6..%7]")
                           .arg(r->name)
                           .arg(r->preemptionPriority)
                           .arg(r->subPriority)
                           .arg(r->preemptionMinimum)
                           .arg(r->preemptionMaximum)
                           .arg(r->subMinimum)
                           .arg(r->subMaximum);
        return numbers;
    }
    static QStringList NewDesignInterruptNumbers()
    {
        QTranslator translator;
        FormConfiguration fresh;
        fresh.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        return InterruptNumbers(fresh);
    }

    static QString KeptElementsCopy(const TempProgramDir &dir)
    {
        const QString path = dir.file("kept_elements.VFBP");
        WriteText(path, ReadText(DesignFixture("kept_elements.VFBP")).replace("@DIR@", dir.path()).toUtf8());
        return path;
    }

    // Answers the new design dialog once New runs it: chooses `device` ("" for no device) and
    // presses New, or presses Cancel. `parent` receives the dialog's parent.
    static void AnswerNewDesignDialog(const QString &device, bool accept, QWidget **parent)
    {
        QTimer::singleShot(0, [device, accept, parent] {
            auto *dialog = qobject_cast<New_Design_Select *>(QApplication::activeModalWidget());
            if (!dialog)
                return;   // the guard below ends the dialog; the test then fails on its checks
            *parent = dialog->parentWidget();
            CustomComboBox1 *devices = dialog->Chooser()->Device_ComboBox;
            devices->setCurrentIndex(device.isEmpty() ? -1 : devices->findText(device));
            dialog->findChild<QPushButton *>(accept ? "NewDesign_PushButton" : "Cancel_PushButton")->click();
        });
        // Never leave a test waiting in a dialog that nobody answers.
        QTimer::singleShot(5000, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }

private slots:
    void newUserSavesAndReopensTheDesign()
    {
        Session s;
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        AssignUsart1TxByHand(&w);
        w.m_chipView->ReceiveGPIOSignalsUserLabelChange("PA9", "USART1_TX", "DBG_TX");
        // New leaves the project settings dialog unbuilt until it is first needed.
        QVERIFY(!w.m_projectSetting->WidgetsBuilt());
        w.m_projectSetting->ToolchainChoice()->setCurrentText("MDK_V5");
        w.m_projectSetting->KeepCodeBox()->setChecked(false);

        QVERIFY(QDir().mkpath(dir.file("work")));
        const QString file = dir.file("work/blinky.VFBP");
        messages.paths.enqueue(file);
        w.SaveProject_Action_Triggered();
        QCOMPARE(messages.dialogs.size(), 1);
        QCOMPARE(messages.dialogs.at(0).mode, MessageService::FileDialog::SaveFile);
        QCOMPARE(messages.dialogs.at(0).caption, QString("Save"));
        QCOMPARE(messages.dialogs.at(0).directory, QString("VN48C536ECBT7_ForgeBoard.VFBP"));
        QCOMPARE(messages.dialogs.at(0).filter, QString("VN48 Forge Board Design File (*.VFBP)"));
        QCOMPARE(w.m_designFilePath, file);
        QCOMPARE(w.m_projectSetting->GetProjectName(), QString("blinky"));
        QCOMPARE(w.m_projectSetting->GetProjectLocation(), dir.file("work"));
        QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).value(0).path, file);
        QCOMPARE(w.m_recentActions.size(), 1);
        QVERIFY(w.m_recentActions.at(0)->text().startsWith(file + "-----"));

        const QString first = ReadText(file);
        QVERIFY(first.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <ForgeBoardVersion>\n"
                                 "        <Version>V1.2.00</Version>\n    </ForgeBoardVersion>\n    <MCUInfo>\n"
                                 "        <MCUSerials>VN48C536E</MCUSerials>\n"
                                 "        <MCUName>VN48C536ECBT7</MCUName>\n"
                                 "        <MCUPackage>LQFP48</MCUPackage>\n    </MCUInfo>\n"
                                 // The default modes of a new design: the time base and the debug port.
                                 "    <SYSTEM>\n        <Mode>\n"
                                 "            <ModeSub name=\"Time_Base\" value=\"SysTick\"/>\n"
                                 "        </Mode>\n    </SYSTEM>\n"
                                 "    <DEBUG>\n        <Mode>\n"
                                 "            <ModeSub name=\"Debug interface\" value=\"SWD\"/>\n"
                                 "        </Mode>\n        <Parameters>\n"
                                 "            <ParametersSub name=\"DEBUG\" value=\"SWD\"/>\n"
                                 "        </Parameters>\n    </DEBUG>\n"
                                 + NewDesignNvicElement +
                                 "    <GPIO>\n        <Signal SignalName=\"USART1_TX\" PinName=\"PA9\">\n"
                                 "            <Parameters name=\"Label\" value=\"DBG_TX\"/>\n"
                                 "        </Signal>\n    </GPIO>\n" + DefaultClockElement() + "    <PINInfo>\n"
                                 "        <PinSub pinname=\"PA9\" signalname=\"USART1_TX\" signaltype=\""));
        QVERIFY(first.contains("    </PINInfo>\n    <ProjectInfomation>\n"));
        QVERIFY(first.contains("<ToolchainIDE>MDK_V5</ToolchainIDE>"));

        // The second save goes to the file without asking; it now names the project after it.
        w.SaveProject_Action_Triggered();
        QCOMPARE(messages.dialogs.size(), 1);
        const QString saved = ReadText(file);
        QVERIFY(saved.contains("<ProjectName>blinky</ProjectName>"));

        // Changes after the save are gone once the file is opened again.
        w.m_chipView->ReceiveGPIOSignalsUserLabelChange("PA9", "USART1_TX", "CHANGED");
        w.m_projectSetting->ToolchainChoice()->setCurrentIndex(0);
        QPointer<ChipView> oldView = w.m_chipView;
        messages.answers.enqueue(QMessageBox::No);   // the close question
        messages.paths.enqueue(file);
        w.OpenProject_Action_Triggered();
        QVERIFY(!oldView);
        QCOMPARE(messages.dialogs.last().caption, QString("Open"));
        QCOMPARE(messages.dialogs.last().filter, QString("Design file (*.VFBP)"));
        QVERIFY(Function(w, "PA9", "USART1_TX")->State > 0);
        QCOMPARE(Function(w, "PA9", "USART1_TX")->UserLabel, QString("DBG_TX"));
        QCOMPARE(w.m_projectSetting->ToolchainIndex, 7);
        QVERIFY(!w.m_projectSetting->KeepUserCode);
        QVERIFY(!w.m_newDesign);
        // Opened, the settings wait unbuilt; built, the dialog shows what the file holds.
        QVERIFY(!w.m_projectSetting->WidgetsBuilt());
        QCOMPARE(w.m_projectSetting->ToolchainChoice()->currentText(), QString("MDK_V5"));
        QVERIFY(!w.m_projectSetting->KeepCodeBox()->isChecked());
        QCOMPARE(w.m_projectSetting->NameEdit()->text(), QString("blinky"));
        QCOMPARE(w.m_projectSetting->LocationEdit()->text(), dir.file("work"));
        QCOMPARE(w.m_designFilePath, file);
        QCOMPARE(w.m_mcuPackage, QString("LQFP48"));

        w.SaveProject_Action_Triggered();
        QCOMPARE(ReadText(file), saved);
        for (const auto &message : messages.messages)
            QVERIFY2(message.kind == MessageService::Kind::Question, qPrintable(message.text));
    }

    void newDesignCommand()
    {
        Session s(false);
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        const QString file = KeptElementsCopy(s.dir);
        QVERIFY(w.OpenDesign(file, false));
        w.ClockConfig_PushButton_Clicked();
        QPointer<ChipView> openView = w.m_chipView;

        // Cancel at the question: no dialog at all.
        messages.answers.enqueue(QMessageBox::Cancel);
        QWidget *parent = nullptr;
        w.NewProject_Action_Triggered();
        QCOMPARE(messages.texts(), QStringList{"The current design will be closed before creating a new design. "
                                               "Would you like to save the design?"});
        const MessageService::Message question = messages.messages.first();
        QCOMPARE(question.kind, MessageService::Kind::Question);
        QCOMPARE(question.title, QString("Question"));
        QCOMPARE(question.buttonTexts.value(QMessageBox::Yes), QString("Yes1"));
        QCOMPARE(question.buttonTexts.value(QMessageBox::No), QString("No"));
        QCOMPARE(question.buttonTexts.value(QMessageBox::Cancel), QString("Cancel"));

        // Cancel in the dialog, or New without a device, after the question was answered:
        // the open design stays.
        for (const QString &device : {QString("VN48C536EVGT7"), QString()}) {
            messages.answers.enqueue(QMessageBox::No);
            AnswerNewDesignDialog(device, device.isEmpty(), &parent);
            w.NewProject_Action_Triggered();
            QCOMPARE(parent, &w);
            QVERIFY(openView);
            QCOMPARE(w.m_chipView, openView.data());
            QCOMPARE(w.m_mcuName, QString("VN48C536ECBT7"));
            QCOMPARE(w.m_designFilePath, file);
            QVERIFY(!w.m_newDesign);
        }

        // New with a device: the open design goes, the new one has no file and shows its pins.
        messages.answers.enqueue(QMessageBox::No);
        AnswerNewDesignDialog("VN48C536EVGT7", true, &parent);
        w.NewProject_Action_Triggered();
        QVERIFY(!openView);
        QCOMPARE(w.m_series, QString("VN48C536E"));
        QCOMPARE(w.m_mcuName, QString("VN48C536EVGT7"));
        QCOMPARE(w.m_mcuPackage, QString("LQFP100"));
        QVERIFY(w.m_designFilePath.isEmpty());
        QVERIFY(w.m_newDesign);
        QVERIFY(!w.m_pageSplitter->isHidden());
        QVERIFY(w.m_clockConfig->isHidden());
        QCOMPARE(AssignedSignals(w.m_devicePinInfo->pinsList), NewDesignSignals());
        QCOMPARE(messages.messages.size(), 4);   // the four questions, nothing else

        // Its first save asks for a file named after the new device.
        w.SaveProject_Action_Triggered();
        QCOMPARE(messages.dialogs.last().directory, QString("VN48C536EVGT7_ForgeBoard.VFBP"));
    }

    // Yes at the question saves first; a new design never saved asks for its file.
    void newDesignCommandSavesFirst()
    {
        Session s;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        AssignUsart1TxByHand(&w);
        const QString file = s.dir.file("first.VFBP");
        QWidget *parent = nullptr;

        // The save dialog cancelled: the command stops before its dialog.
        messages.answers.enqueue(QMessageBox::Yes);
        w.NewProject_Action_Triggered();
        QCOMPARE(messages.dialogs.size(), 1);
        QVERIFY(Function(w, "PA9", "USART1_TX")->State > 0);

        messages.answers.enqueue(QMessageBox::Yes);
        messages.paths.enqueue(file);
        AnswerNewDesignDialog("VN48C536ECBT7", true, &parent);
        w.NewProject_Action_Triggered();
        QVERIFY(ReadText(file).contains("<PinSub pinname=\"PA9\" signalname=\"USART1_TX\""));
        QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).value(0).path, file);
        QCOMPARE(AssignedSignals(w.m_devicePinInfo->pinsList), NewDesignSignals());
        QVERIFY(w.m_designFilePath.isEmpty());
    }

    // An entry whose file holds a chip the catalogue lacks asks both questions before the check
    // reports it; the open design stays.
    void recentEntryOfAnUnsupportedChip()
    {
        Session s;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        const QString bad = ChipFile(s.dir, "other.VFBP",
                                     "        <MCUSerials>VN48C536E</MCUSerials>\n"
                                     "        <MCUName>VN48C536EXXX</MCUName>\n"
                                     "        <MCUPackage>LQFP48</MCUPackage>\n");
        QVERIFY(w.UpdateRecentDesigns(bad));
        QPointer<ChipView> view = w.m_chipView;
        messages.answers << QMessageBox::No << QMessageBox::Yes;
        w.m_recentMenu->actions().at(0)->trigger();
        QCOMPARE(messages.texts(), (QStringList{"The current design will be closed. Would you like to save the design?",
                                                "Are you sure to open this design file?",
                                                "Open file error, MCU in file not supported."}));
        QVERIFY(view);
        QVERIFY(w.m_designFilePath.isEmpty());
        QCOMPARE(w.m_mcuName, QString("VN48C536ECBT7"));
    }

    void designWithoutPinsHasNoPinInfo()
    {
        Session s;
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        // The debug port of the new design gives its pins back.
        Page(w, "DEBUG")->ModeComboBox("Debug interface")->setCurrentIndex(0);
        QVERIFY(!AnyPinAssigned(w.m_devicePinInfo->pinsList));
        QVERIFY(w.WriteDesignFile(dir.file("empty.VFBP")));
        const QString text = ReadText(dir.file("empty.VFBP"));
        QVERIFY(!text.contains("PINInfo"));
        QVERIFY(!text.contains("<GPIO"));
        QVERIFY(text.contains(DefaultClockElement() + "    <ProjectInfomation>\n"));
    }

    // The element of `tag` in a design file's text, as written; empty when there is none.
    static QString Element(const QString &text, const QString &tag)
    {
        const int start = text.indexOf("    <" + tag + ">");
        const QString end = "    </" + tag + ">\n";
        const int stop = text.indexOf(end, start);
        return start < 0 || stop < 0 ? QString() : text.mid(start, stop + end.size() - start);
    }

    // A peripheral's modes and parameters come back from the file and are written as read; the
    // settings of pages this version cannot edit pass through open and save unchanged.
    void keptElementsSurviveOpenAndSave()
    {
        Session s(false);
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        const QString file = KeptElementsCopy(dir);
        const QString original = ReadText(file);
        QVERIFY(w.OpenDesign(file, false));
        QCOMPARE(Page(w, "USART1")->SelectedModes(), (QList<ModeSelection>{{"Mode", "Asynchronous"}}));
        QCOMPARE(Page(w, "USART1")->GetParamList().value(0).CurrentValue, QString("9600"));
        const auto *ahb = w.m_clockConfig->Page()->W<QComboBox>("ahbdiv_ComboBox");
        QCOMPARE(ahb->currentText(), QString("  /2"));
        QCOMPARE(Function(w, "PA9", "USART1_TX")->UserLabel, QString("DBG_TX"));
        QVERIFY(Function(w, "PA10", "USART1_RX")->State > 0);   // the mode takes its pins
        QCOMPARE(w.m_projectSetting->ToolchainIndex, 7);
        QCOMPARE(w.m_projectSetting->PackageVersion, QString("V2.0.1"));
        w.SaveProject_Action_Triggered();
        const QString saved = ReadText(file);
        for (const char *tag : {"USART1", "DMA", "NVIC", "ClockConfiguration", "ProjectInfomation"}) {
            QVERIFY2(!Element(original, tag).isEmpty(), tag);
            QVERIFY2(saved.contains(Element(original, tag)), tag);
        }
        QVERIFY(messages.messages.isEmpty());
    }

    void openChecksTheChipBeforeTouchingTheDesign_data()
    {
        QTest::addColumn<QString>("mcuInfo");
        QTest::addColumn<QString>("message");
        const QString series = "        <MCUSerials>VN48C536E</MCUSerials>\n";
        const QString device = "        <MCUName>VN48C536ECBT7</MCUName>\n";
        const QString package = "        <MCUPackage>LQFP48</MCUPackage>\n";
        // Followed by the file and the reason: "@FILE@" stands for the file.
        QTest::newRow("no package") << series + device
                                    << "Open file error, can not get MCU information!\n@FILE@: the design does not "
                                       "name its chip completely";
        QTest::newRow("unknown device") << series + "        <MCUName>VN48C536EXXX</MCUName>\n" + package
                                        << "Open file error, MCU in file not supported.";
        QTest::newRow("device as a path") << series + "        <MCUName>../VN48C536E/VN48C536ECBT7</MCUName>\n"
                                                 + package
                                          << "Open file error, MCU in file not supported.";
        QTest::newRow("unknown package") << series + device + "        <MCUPackage>QFN32</MCUPackage>\n"
                                         << "Open file error, MCU package in file not supported.";
    }

    void openChecksTheChipBeforeTouchingTheDesign()
    {
        QFETCH(QString, mcuInfo);
        QFETCH(QString, message);
        Session s;
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        AssignUsart1TxByHand(&w);
        QVERIFY(w.WriteDesignFile(dir.file("good.VFBP")));
        QPointer<ChipView> view = w.m_chipView;

        messages.answers.enqueue(QMessageBox::No);
        messages.paths.enqueue(ChipFile(dir, "bad.VFBP", mcuInfo));
        w.OpenProject_Action_Triggered();
        QCOMPARE(messages.texts().last(), QString(message).replace("@FILE@", QDir::toNativeSeparators(dir.file("bad.VFBP"))));
        QCOMPARE(messages.messages.last().kind, MessageService::Kind::Error);
        QVERIFY(view);
        QCOMPARE(w.m_chipView, view.data());
        QCOMPARE(w.m_designFilePath, dir.file("good.VFBP"));
        QVERIFY(Function(w, "PA9", "USART1_TX")->State > 0);
        // The next save still names the chip of the open design.
        w.SaveProject_Action_Triggered();
        QVERIFY(ReadText(dir.file("good.VFBP")).contains("<MCUPackage>LQFP48</MCUPackage>"));
        QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).size(), 1);
    }

#ifdef Q_OS_UNIX
    void failedSaveLeavesTheOldFileWhole()
    {
        Session s;
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        const QString file = dir.file("design.VFBP");
        QVERIFY(w.WriteDesignFile(file));
        const QString before = ReadText(file);
        const QList<RecentDesign> recent = RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile());

        AssignUsart1TxByHand(&w);
        WithFileSizeLimit(before.size() / 2, [&w]() { w.SaveProject_Action_Triggered(); });
        QCOMPARE(messages.texts(), QStringList{"Save file error!\n" + QDir::toNativeSeparators(file)
                                               + ": writing it failed (File too large); the old file is kept"});
        QCOMPARE(ReadText(file), before);
        QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).value(0).time, recent.value(0).time);

        // Closing with Yes and a failed save keeps the window and the design.
        w.show();
        messages.answers.enqueue(QMessageBox::Yes);
        WithFileSizeLimit(before.size() / 2, [&w]() { QVERIFY(!w.close()); });
        QVERIFY(w.isVisible());
        QCOMPARE(ReadText(file), before);

        // Save As into a folder that does not exist: the design keeps its file.
        messages.paths.enqueue(dir.file("missing/other.VFBP"));
        w.SaveAsProject_Action_Triggered();
        QCOMPARE(messages.texts().last(), "Save file error!\n" + QDir::toNativeSeparators(dir.file("missing/other.VFBP"))
                                              + ": the folder does not exist");
        QCOMPARE(w.m_designFilePath, file);
        messages.answers.enqueue(QMessageBox::No);
        QVERIFY(w.close());
    }
#endif

    // A save whose flush to the disk or close fails (injected, as a full disk fails them): each
    // file of the user's work says so, the program's own message first and the file and its reason
    // on the line below, and keeps its old bytes, with nothing left beside it; with the disk well
    // again the same action saves.
    void aFailingDiskIsToldAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        const QStringList actions = {"Save", "Save As", "settings", "recent list", "report", "pin list"};
        const QStringList messages = {
            "Save file error!", "Save file error!",
            "The interface language could not be saved in ", "The list of recent designs could not be saved in ",
            "Failed to open the file. It may be in use or the path is wrong.",
            "Failed to open the file. It may be in use or the path is wrong."};
        for (int a = 0; a < actions.size(); ++a)
            for (const FailingSaveStep &s : FailingSaveSteps({SaveFailure::Flush, SaveFailure::Close}))
                QTest::addRow("%s, %s fails", qPrintable(actions.at(a)), s.name)
                    << actions.at(a) << int(s.step) << messages.at(a);
    }
    void aFailingDiskIsToldAndKeepsTheOldFile()
    {
        QFETCH(QString, action);
        QFETCH(int, step);
        QFETCH(QString, message);
        Session s;
        FormConfiguration &w = s.w;
        RecordingMessageService &messages = s.messages;
        const QString design = s.dir.file("design.VFBP");
        QVERIFY(w.WriteDesignFile(design));
        QVERIFY(SettingsFile::Write("ProjectLocation", s.dir.file("work")));
        const QMap<QString, QString> targets = {{"Save", design},
                                                {"Save As", s.dir.file("other.VFBP")},
                                                {"settings", AppPaths::configFile()},
                                                {"recent list", RecentDesigns::ListFile()},
                                                {"report", s.dir.file("report.pdf")},
                                                {"pin list", s.dir.file("pins.xlsx")}};
        const QString target = targets.value(action);
        if (!QFileInfo::exists(target))
            QVERIFY(WriteText(target, "the user's old file\n"));
        const QByteArray before = ReadFileBytes(target);
        const QStringList beside = QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden);
        // Something new to save; a new name for the recent list to take.
        AssignUsart1TxByHand(&w);
        const auto run = [&] {
            if (action == "Save") {
                w.SaveProject_Action_Triggered();
            } else if (action == "Save As" || action == "recent list") {
                messages.paths.enqueue(action == "Save As" ? target : s.dir.file("renamed.VFBP"));
                w.SaveAsProject_Action_Triggered();
            } else if (action == "settings") {
                // The language switch stores the choice; the translator is the one it reloads.
                QCoreApplication::installTranslator(&s.translator);
                SetUiLanguageFlag(1);
                messages.answers.enqueue(QMessageBox::Yes);
                w.English_Action_Triggered();
                QCOMPARE(UiLanguageFlag, 0);
                QCoreApplication::removeTranslator(&s.translator);
            } else {
                messages.paths.enqueue(target);
                if (action == "report")
                    w.GenerateReport_Action_Triggered();
                else
                    w.ExportExcel_Action_Triggered();
            }
        };
        InjectSaveFault([&](SaveFailure::Step at, const QString &path) {
            return at == step && QFileInfo(path).absoluteFilePath() == QFileInfo(target).absoluteFilePath() ? ENOSPC
                                                                                                              : 0;
        });
        run();
        InjectSaveFault({});
        const QString reason = FailingSaveStepOf(SaveFailure::Step(step)).reason;
        const QString told = messages.texts().join("\n---\n");
        QVERIFY2(told.contains(message), qPrintable(told));
        QVERIFY2(told.contains(QDir::toNativeSeparators(target) + ": " + reason), qPrintable(told));
        QVERIFY2(!told.contains("Save file finished!") || action == "recent list", qPrintable(told));
        QCOMPARE(ReadFileBytes(target), before);
        QStringList now = QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden);
        now.removeAll("renamed.VFBP");   // the design saved under its new name, for the recent list
        QCOMPARE(now, beside);

        messages.messages.clear();
        run();
        QVERIFY(ReadFileBytes(target) != before);
        QVERIFY2(!messages.texts().join("\n").contains(reason), qPrintable(messages.texts().join("\n")));
    }

    void saveAsProposesTheDesignsName()
    {
        Session s;
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        w.SaveAsProject_Action_Triggered();   // cancelled
        QCOMPARE(messages.dialogs.last().directory, QString("VN48C536ECBT7_ForgeBoard.VFBP"));
        QVERIFY(w.m_designFilePath.isEmpty());
        QVERIFY(messages.messages.isEmpty());

        messages.paths.enqueue(dir.file("a.VFBP"));
        w.SaveAsProject_Action_Triggered();
        QCOMPARE(messages.texts(), QStringList{"Save file finished!"});
        w.SaveAsProject_Action_Triggered();
        QCOMPARE(messages.dialogs.last().directory, dir.file("a.VFBP"));

        // A design whose file was deleted asks for a new one instead of recreating it.
        QFile::remove(dir.file("a.VFBP"));
        w.SaveProject_Action_Triggered();
        QCOMPARE(messages.dialogs.size(), 4);
        QCOMPARE(messages.dialogs.last().directory, QString("VN48C536ECBT7_ForgeBoard.VFBP"));
        QVERIFY(!QFile::exists(dir.file("a.VFBP")));
    }

    void recentMenuEntries()
    {
        Session s;
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        const QString kept = KeptElementsCopy(dir);
        QVERIFY(w.WriteDesignFile(dir.file("gone.VFBP")));
        QVERIFY(w.WriteDesignFile(dir.file("new.VFBP")));
        QVERIFY(w.UpdateRecentDesigns(kept));
        QFile::remove(dir.file("gone.VFBP"));
        QCOMPARE(w.m_recentMenu->actions().size(), 3);

        // A missing file is reported before any question; the entry stays.
        w.m_recentMenu->actions().at(2)->trigger();
        QCOMPARE(messages.texts(), QStringList{"File is not exists!\n" + QDir::toNativeSeparators(dir.file("gone.VFBP"))
                                               + ": the file does not exist"});
        QCOMPARE(w.m_recentMenu->actions().size(), 3);

        // Cancel at the confirmation leaves the design open.
        messages.messages.clear();
        messages.answers << QMessageBox::No << QMessageBox::Cancel;
        w.m_recentMenu->actions().at(0)->trigger();
        QCOMPARE(messages.texts(), (QStringList{"The current design will be closed. Would you like to save the design?",
                                                "Are you sure to open this design file?"}));
        QCOMPARE(w.m_designFilePath, dir.file("new.VFBP"));

        messages.answers << QMessageBox::No << QMessageBox::Yes;
        w.m_recentMenu->actions().at(0)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w.m_designFilePath, kept);
        QVERIFY(!w.m_newDesign);
        QCOMPARE(w.m_recentMenu->actions().size(), 3);
        QVERIFY(w.m_recentMenu->actions().at(0)->text().startsWith(kept + "-----"));
    }

    // A new design's ADC pages already hold what handing the ADC-Common settings over gives them
    // (a pin-out press does it on these series): a New needs no such hand-over.
    void newDesignsAdcPagesNeedNoCommonHandOver_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::newRow("C650") << "VN48C650" << "VN48C650RCT7" << "LQFP64";
        QTest::newRow("C652") << "VN48C652" << "VN48C652RET7" << "LQFP64";
        QTest::newRow("D240") << "VN48D240" << "VN48D240CBT7" << "LQFP48";
        QTest::newRow("D244") << "VN48D244" << "VN48D244CCT7" << "LQFP48";
        QTest::newRow("C680") << "VN48C680" << "VN48C680RET7" << "LQFP64";
        QTest::newRow("C681") << "VN48C681" << "VN48C681RET7" << "LQFP64";
        QTest::newRow("C683") << "VN48C683" << "VN48C683RET7" << "LQFP64";
    }
    void newDesignsAdcPagesNeedNoCommonHandOver()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        auto adcPages = [&w, &dir] {
            QStringList out;
            for (IP_ModeAndConfiguration *page : qAsConst(w.m_ipPages)) {
                const QString name = page->GetInstanceName();
                if (!name.startsWith("ADC"))
                    continue;
                out << name + " granted " + page->GrantedSemaphores().join(',');
                for (const RefParameter &p : page->GetParamList())
                    out << name + " " + p.Name + "=" + p.CurrentValue;
            }
            w.WriteDesignFile(dir.file("design.VFBP"));
            return out << ReadText(dir.file("design.VFBP"));
        };
        w.StartNewDesign(&translator, series, device, package);
        QVERIFY(!w.m_pageSplitter->isHidden());   // the pin-out view
        QVERIFY(w.m_designFilePath.isEmpty());
        const QStringList fresh = adcPages();
        QVERIFY(fresh.filter(QRegularExpression("^ADC(1|-Common) granted")).size() == 2);
        w.PINConfig_PushButton_Clicked();
        QCOMPARE(adcPages(), fresh);
        w.hide();
    }

    void resetPutsEveryPageBack()
    {
        Session s(false);
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        const QString file = KeptElementsCopy(dir);
        QVERIFY(w.OpenDesign(file, false));
        w.m_nvicInterrupts.first()->preemptionPriority = 9;
        // Another grouping: other priority ranges until the reset.
        CustomComboBox1 *group = w.m_nvicPage->PriorityGroupComboBox();
        QVERIFY(group && group->count() > 1);
        group->setCurrentIndex(group->currentIndex() == 0 ? 1 : 0);
        QVERIFY(InterruptNumbers(w) != NewDesignInterruptNumbers());

        messages.answers.enqueue(QMessageBox::Cancel);
        w.AllConfigReset();
        QVERIFY(AnyPinAssigned(w.m_devicePinInfo->pinsList));

        ProgressWatch progress;
        w.AllConfigReset();
        QCOMPARE(messages.texts().last(), QString("Reset succeed!"));
        // One step for each peripheral and middleware page.
        const int steps = w.m_ipPages.size() + w.m_midPages.size();
        QVERIFY(!w.m_midPages.isEmpty());
        QCOMPARE(progress.shown, QList<int>{steps});
        QCOMPARE(progress.ended, QList<int>{steps});
        // The reset's progress window has no title of its own.
        QCOMPARE(progress.titles, QStringList{QString()});
        // Back to a new design's pins: USART1's are free, the default debug port has its own.
        QCOMPARE(AssignedSignals(w.m_devicePinInfo->pinsList), NewDesignSignals());
        QCOMPARE(Page(w, "USART1")->GetIPStatus(), IP_NOT_CONFIGURED);
        QVERIFY(Page(w, "DEBUG")->SelectedModes().contains({"Debug interface", "SWD"}));
        QCOMPARE(w.m_nvicInterrupts.first()->preemptionPriority, w.m_nvicInterrupts.first()->preemptionDefault);
        // Every interrupt's priorities and their ranges as in a new design.
        QCOMPARE(InterruptNumbers(w), NewDesignInterruptNumbers());
        QCOMPARE(w.m_designFilePath, file);
        QVERIFY(w.WriteDesignFile(dir.file("reset.VFBP")));
        const QString text = ReadText(dir.file("reset.VFBP"));
        for (const char *gone : {"<USART1>", "<DMA>", "<GPIO>", "USART1_TX", "<ahbdiv>2</ahbdiv>"})
            QVERIFY2(!text.contains(gone), gone);
        QVERIFY2(text.contains(NewDesignNvicElement), qPrintable(text.mid(text.indexOf("<NVIC>"), 400)));
        QVERIFY(text.contains("<ToolchainIDE>MDK_V5</ToolchainIDE>"));   // project settings stay
    }

    void pagesTalkThroughTheWindow()
    {
        Session s;
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        NVIC_Settings *nvic = w.m_nvicPage->GetNVICSettings();

        // Semaphores of SYSTEM reach the timers, the NVIC table and the DMA page, nobody else; the
        // new design's time base has granted its own already.
        const QStringList timeBase{"SYSTEM_TIMEBASE_SysTick"};
        QCOMPARE(Page(w, "TMR1")->GrantedSemaphores(), timeBase);
        emit Page(w, "SYSTEM")->EnableSemaphore_To_OtherIP("SYSTEM", {"SYS_TICK"}, true);
        QCOMPARE(Page(w, "TMR1")->GrantedSemaphores(), timeBase + QStringList{"SYS_TICK"});
        QCOMPARE(Page(w, "TMR3")->GrantedSemaphores(), timeBase + QStringList{"SYS_TICK"});
        QVERIFY(Page(w, "USART1")->GrantedSemaphores().isEmpty());
        QVERIFY(Page(w, "SYSTEM")->GrantedSemaphores().isEmpty());
        QCOMPARE(w.m_dmaPages.first()->GrantedSemaphores(), timeBase + QStringList{"SYS_TICK"});
        emit Page(w, "SYSTEM")->EnableSemaphore_To_OtherIP("SYSTEM", {"SYS_TICK"}, false);
        QCOMPARE(Page(w, "TMR1")->GrantedSemaphores(), timeBase);
        QCOMPARE(w.m_dmaPages.first()->GrantedSemaphores(), timeBase);

        // Status flags: the NVIC table's configured list and the error icon; DMA names are ignored.
        emit Page(w, "USART1")->SendIPStatusFlag("USART1", IPSTATUS(IP_CONFIGURED | IP_ERROR), true);
        QVERIFY(nvic->ConfiguredIPs().contains("USART1"));
        QVERIFY(!w.m_pinConfigButton->icon().isNull());
        emit Page(w, "USART1")->SendIPStatusFlag("USART1", IP_NOT_CONFIGURED, true);
        QVERIFY(!nvic->ConfiguredIPs().contains("USART1"));
        QVERIFY(w.m_pinConfigButton->icon().isNull());
        emit Page(w, "USART1")->SendIPStatusFlag("DMA1_Channel1", IP_CONFIGURED, true);
        QVERIFY(!nvic->ConfiguredIPs().contains("DMA1_Channel1"));

        // A DMA request change hands the channels in use to the NVIC table.
        DMARequest *request = w.m_dmaControllers.first()->requests.first();
        request->state = DMARequest::InUse;
        request->channelValue = "DMA1_Channel1";
        emit w.m_dmaPages.first()->SendDMARequestChangeSignals();
        for (const NvicInterruptInfo *info : nvic->InterruptList()) {
            if (info->handlerName.contains("DMA"))
                QCOMPARE(info->available, info->owners.contains("DMA1_Channel1"));
        }

        emit w.m_clockConfig->SendClockHaveErrorSignal(true);
        QVERIFY(!w.m_clockConfigButton->icon().isNull());
        emit w.m_clockConfig->SendClockHaveErrorSignal(false);
        QVERIFY(w.m_clockConfigButton->icon().isNull());
    }

    // Before any design is built there is no pin view; both commands still ask for their file.
    void reportCommandsWithoutAPinView()
    {
        Session s(false);
        QVERIFY(!s.w.m_chipView);
        s.w.GenerateReport_Action_Triggered();
        s.w.ExportExcel_Action_Triggered();
        QCOMPARE(s.messages.dialogs.size(), 2);
        QCOMPARE(s.messages.dialogs.at(0).caption, QString("Save PDF file"));
        QCOMPARE(s.messages.dialogs.at(1).caption, QString("Save Pins Configuration Excel"));
        QVERIFY(s.messages.messages.isEmpty());
    }

    void reportAndPinListAreWrittenWhole()
    {
        RecordingDesktopServices desktop;
        Session s;
        TempProgramDir &dir = s.dir;
        RecordingMessageService &messages = s.messages;
        FormConfiguration &w = s.w;
        AssignUsart1TxByHand(&w);
        // The zoom the view takes once the window is laid out: it fits the package to its view.
        QCoreApplication::processEvents();
        const QTransform plain = w.m_chipView->GraphicsView()->transform();
        w.m_chipView->ZoomIn();
        QVERIFY(w.m_chipView->GraphicsView()->transform() != plain);

        messages.paths.enqueue(dir.file("report.pdf"));
        w.GenerateReport_Action_Triggered();
        // Zoom Reset first: scale 1, whatever fit the view had.
        QCOMPARE(w.m_chipView->GraphicsView()->transform(), QTransform());
        QCOMPARE(messages.dialogs.last().directory, QString("VN48C536ECBT7_ForgeBoard.pdf"));
        QCOMPARE(messages.texts(), QStringList{"Generate report finished!"});
        QFile pdf(dir.file("report.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        w.m_chipView->ZoomIn();
        messages.paths.enqueue(dir.file("pins.xlsx"));
        w.ExportExcel_Action_Triggered();
        QCOMPARE(w.m_chipView->GraphicsView()->transform(), QTransform());
        QCOMPARE(messages.dialogs.last().directory, QString("VN48C536ECBT7_PinConfiguration.xlsx"));
        QCOMPARE(messages.texts().last(), QString("Generate the excel finished!"));
        QFile xlsx(dir.file("pins.xlsx"));
        QVERIFY(xlsx.open(QIODevice::ReadOnly));
        QVERIFY(xlsx.read(2) == "PK");

        // A folder that cannot take the file: the error names it, nothing else is written.
        messages.paths.enqueue(dir.file("missing/report.pdf"));
        w.GenerateReport_Action_Triggered();
        QCOMPARE(messages.texts().last(), "Failed to open the file. It may be in use or the path is wrong.("
                                              + dir.file("missing/report.pdf") + ")\n"
                                              + QDir::toNativeSeparators(dir.file("missing/report.pdf"))
                                              + ": the folder does not exist");
        QVERIFY(desktop.opened.isEmpty());
    }
};

FORGE_TEST_CLASS(TestDesignLifecycle)
#include "tst_DesignLifecycle.moc"
