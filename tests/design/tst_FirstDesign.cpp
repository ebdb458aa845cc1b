/*
 * Plays a first session and a second one through two MainWindow objects over one temporary program
 * folder. The first window makes a design, saves it through the file dialog and closes it with a
 * Yes; leaving the block destroys that window, which stands for the program's end. The second
 * window finds the design through the recent list on disk and opens it. The message double and the
 * translator outlive both windows, so counts of dialogs run on across the restart. The saved text,
 * read again after the close, is what the last save is compared with.
 */
#include "DesignFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/DeviceChooser.h"
#include "app/FormConfiguration.h"
#include "app/MainWindow.h"
#include "design/RecentDesigns.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomCommandLinkButton.h"
#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

// What a new user does on the first day: a design of a device with nothing assigned, saved,
// the program closed and started again, the design opened from the start page's recent list.
class TestFirstDesign : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after each test function, also when it fails, so
    // the flag is back at 1 whatever happens in between.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void saveQuitStartAgainAndOpenFromTheRecentList()
    {
        // Declared first and so destroyed last: the windows are gone before the folder object is.
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        QVERIFY(QDir().mkpath(dir.file("designs")));
        const QString file = dir.file("designs/first.VFBP");
        QString saved;

        {
            MainWindow start;
            start.SetTranslator(&translator);
            start.show();
            CustomComboBox1 *devices = start.Chooser()->Device_ComboBox;
            // findText() gives -1 for a name the box lacks, which leaves nothing chosen; the
            // device name checked in the file dialog below would then be wrong.
            devices->setCurrentIndex(devices->findText("VN48C536ECBT7"));
            start.findChild<QPushButton *>("NewDesign_PushButton")->click();
            FormConfiguration *design = start.DesignWindow();
            QVERIFY(design->isVisible());
            QCOMPARE(AssignedSignals(design->m_devicePinInfo->pinsList), NewDesignSignals());

            // Queued before the trigger, because trigger() returns only after the directly
            // connected slots have run, and the dialog count is checked at once.
            messages.paths.enqueue(file);
            design->m_saveAction->trigger();
            QCOMPARE(messages.dialogs.size(), 1);
            // The dialog is offered a name built from the device, here VN48C536ECBT7 and
            // "_ForgeBoard.VFBP", while the queued answer is first.VFBP; the file must follow the
            // answer.
            QCOMPARE(messages.dialogs.at(0).directory, QString("VN48C536ECBT7_ForgeBoard.VFBP"));
            saved = ReadText(file);
            QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <ForgeBoardVersion>\n"
                                     "        <Version>V1.2.00</Version>\n    </ForgeBoardVersion>\n"
                                     "    <MCUInfo>\n        <MCUSerials>VN48C536E</MCUSerials>\n"
                                     "        <MCUName>VN48C536ECBT7</MCUName>\n"
                                     "        <MCUPackage>LQFP48</MCUPackage>\n    </MCUInfo>\n"));
            // The match begins at the opening PINInfo tag, so PA13 must also be the first pin
            // written.
            QVERIFY(saved.contains("    <PINInfo>\n        <PinSub pinname=\"PA13\" signalname=\"DEBUG_JTMS_SWDIO\""));
            QVERIFY(saved.endsWith("    </ProjectInfomation>\n</Root>\n"));

            // Quit: Yes saves to the design's file without asking for one; the project now
            // bears the file's name.
            messages.answers.enqueue(QMessageBox::Yes);
            // close() returns false when the window refuses its close event, so this also checks
            // that Yes lets the design go.
            QVERIFY(design->close());
            QCOMPARE(messages.dialogs.size(), 1);
            // Read again since closing wrote the file anew with the project's name and folder; the
            // earlier text would not match the save at the end.
            saved = ReadText(file);
            QVERIFY(saved.contains("<ProjectName>first</ProjectName>"));
            QVERIFY(saved.contains("<ProjectLocation>" + dir.file("designs") + "</ProjectLocation>"));
        }

        const QList<RecentDesign> recent = RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile());
        // The file was written twice, by the save and by the close, yet it is listed once.
        QCOMPARE(recent.size(), 1);
        QCOMPARE(recent.at(0).path, file);
        // The time depends on the clock, so its form is checked here and the value read is reused
        // for the button's text below.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(recent.at(0).time).hasMatch());

        MainWindow start;
        start.SetTranslator(&translator);
        start.show();
        const QList<CustomCommandLinkButton *> buttons =
            start.findChild<QWidget *>("RecentDesigns_GroupBox")->findChildren<CustomCommandLinkButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.at(0)->text(), file + "-----" + recent.at(0).time);

        messages.messages.clear();
        messages.answers.enqueue(QMessageBox::Yes);
        // A press without a release is enough to open the design; processEvents() then lets posted
        // work run before the windows are looked at.
        QTest::mousePress(buttons.at(0), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts(), QStringList{"Are you sure to open this design file?"});
        FormConfiguration *design = start.DesignWindow();
        QVERIFY(design->isVisible());
        QVERIFY(!start.isVisible());
        QCOMPARE(design->m_designFilePath, file);
        QCOMPARE(design->m_mcuName, QString("VN48C536ECBT7"));
        QCOMPARE(design->m_mcuPackage, QString("LQFP48"));
        QVERIFY(!design->m_newDesign);
        // The same signals as right after New, this time restored from the file.
        QCOMPARE(AssignedSignals(design->m_devicePinInfo->pinsList), NewDesignSignals());
        QCOMPARE(design->m_recentActions.size(), 1);

        // The same design: saving it again writes the same file.
        design->m_saveAction->trigger();
        QCOMPARE(ReadText(file), saved);
        QCOMPARE(messages.texts(), QStringList{"Are you sure to open this design file?"});
        QVERIFY(messages.dialogs.size() == 1);
        // hide() sends no close event, so the question asked on quitting does not come up again.
        design->hide();
    }
};

FORGE_TEST_CLASS(TestFirstDesign)
#include "tst_FirstDesign.moc"
