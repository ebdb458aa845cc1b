#include "TestDoubles.h"
#include "TestHttpsServer.h"
#include "TestRegistry.h"
#include "app/DeviceChooser.h"
#include "app/FormConfiguration.h"
#include "app/MainWindow.h"
#include "app/PeripheralsConfig.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomQTextBrowser.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QTranslator>
#include <QTreeWidget>

namespace {
// Chooses the device on the start page and clicks New.
void ClickNew(MainWindow &window, const QString &device)
{
    DeviceChooser *chooser = window.Chooser();
    chooser->Device_ComboBox->setCurrentIndex(chooser->Device_ComboBox->findText(device));
    window.findChild<QPushButton *>("NewDesign_PushButton")->click();
}

// A program folder with the shipped database, a download server (made to publish a newer version
// by each test), and the messages the checks show.
struct CheckedProgram {
    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    TrustTestCa trust;
    TestHttpsServer server;
    RecordingMessageService messages;
};
} // namespace

// From the start page to the configuration window, on the shipped database.
class TestNewDesign : public QObject
{
    Q_OBJECT
private slots:
    void newOnTheStartPageOpensTheShippedDevice()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&translator);
        MainWindow window;
        window.SetTranslator(&translator);
        window.SetLanguage(0);
        window.show();

        // The start page comes up without the configuration window; New builds it.
        const auto designWindows = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += qobject_cast<FormConfiguration *>(w) != nullptr;
            return n;
        };
        QCOMPARE(designWindows(), 0);
        DeviceChooser *chooser = window.Chooser();
        const int index = chooser->Device_ComboBox->findText("VN48C536EVGT7");
        QVERIFY(index >= 0);
        chooser->Device_ComboBox->setCurrentIndex(index);
        window.findChild<QPushButton *>("NewDesign_PushButton")->click();
        QCOMPARE(designWindows(), 1);

        FormConfiguration *design = window.DesignWindow();
        QVERIFY(design->isVisible());
        QVERIFY(!window.isVisible());
        // The start page's window and pixels are gone; the design window keeps its own.
        QVERIFY(!window.windowHandle());
        QVERIFY(design->windowHandle());
        QCOMPARE(design->windowTitle(), QString("VN48 Forge Board V1.2.00"));
        QCOMPARE(design->m_deviceLabel->text(), QString("  VN48C536EVGT7  "));
        QCOMPARE(design->m_series, QString("VN48C536E"));

        auto *tree = design->findChild<PeripheralsConfig *>();
        QVERIFY(tree);
        auto *treeWidget = tree->findChild<QTreeWidget *>();
        QVERIFY(treeWidget);
        QStringList labels;
        for (QLabel *label : tree->findChildren<QLabel *>())
            labels << label->text();
        QVERIFY2(labels.contains("Module Categories"), qPrintable(labels.join('|')));
        // Every peripheral of the device appears somewhere in the tree.
        QStringList shown;
        for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
            shown << (*it)->text(0);
        const auto peripherals = ChipDatabaseReader::ReadIPList(design->m_deviceFilePath, "PeripheralsList");
        QVERIFY(!peripherals.isEmpty());
        for (const IPListItem &ip : peripherals)
            QVERIFY2(shown.join('|').contains(ip.InstanceName), qPrintable(ip.InstanceName));

        design->hide();
        QCoreApplication::removeTranslator(&translator);
        SetUiLanguageFlag(1);
    }

    // The start-up version check that falls due while New builds the design waits until the
    // window is there: New does not wait on the network.
    void startUpCheckWaitsForNew()
    {
        CheckedProgram program;
        QVERIFY(program.server.ServeNewerVersion());
        RecordingMessageService &messages = program.messages;
        messages.answers << QMessageBox::Cancel;
        MainWindow window;
        window.show();
        auto *check = window.findChild<QTimer *>("VersionCheckTimer");
        QVERIFY(check);
        check->start(0);   // falls due at the first pass of the event loop, inside New
        ClickNew(window, "VN48C536EVGT7");
        QVERIFY(window.DesignWindow()->isVisible());
        QCOMPARE(messages.messages.size(), 0);
        QTRY_COMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().checkBox, QMessageBox::Ignore);
        QVERIFY(!check->isActive());
        window.DesignWindow()->hide();
    }

    // The silent check after New asks the server once the window is up: the window does not wait
    // on the network, and the check still marks the download command.
    void silentCheckRunsOnceTheWindowIsShown()
    {
        CheckedProgram program;
        QVERIFY(program.server.ServeNewerVersion());
        ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "ShowNewVersion", "FALSE");
        const TestHttpsServer &server = program.server;
        MainWindow window;
        window.show();
        ClickNew(window, "VN48C536ECBT7");
        FormConfiguration *design = window.DesignWindow();
        QVERIFY(design->isVisible());
        QVERIFY(server.requests.isEmpty());
        QVERIFY(design->m_downloadAction->icon().isNull());
        QTRY_VERIFY(!design->m_downloadAction->icon().isNull());
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(program.messages.messages.size(), 0);
        design->hide();
    }

    // The silent check waits until the design window shown is on the screen: setting the network
    // up does not hold back its first paint.
    void silentCheckWaitsForTheWindowOnScreen()
    {
        CheckedProgram program;
        QVERIFY(program.server.ServeNewerVersion());
        ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "ShowNewVersion", "FALSE");
        MainWindow window;
        window.show();
        ClickNew(window, "VN48C536ECBT7");
        FormConfiguration *design = window.DesignWindow();
        QVERIFY(design->isVisible());
        QVERIFY(!design->windowHandle()->isExposed());
        design->NewVersionOnlineCheck();
        QVERIFY(program.server.requests.isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(design));
        // As soon as the exposure is handled, not at a timer's next look.
        QCoreApplication::processEvents();
        QVERIFY(!design->m_downloadAction->icon().isNull());
        QCOMPARE(program.server.requests.size(), 1);
        design->hide();
    }

    // The start-up check has just asked the server: the silent check after New asks again (the
    // download command marked by its own answer).
    void silentCheckAfterTheStartUpCheckAsksAgain()
    {
        CheckedProgram program;
        QVERIFY(program.server.ServeNewerVersion());
        program.messages.answers << QMessageBox::Cancel;
        MainWindow window;
        window.show();
        auto *check = window.findChild<QTimer *>("VersionCheckTimer");
        QVERIFY(check);
        check->start(0);
        QTRY_COMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.server.requests.size(), 1);
        ClickNew(window, "VN48C536ECBT7");
        FormConfiguration *design = window.DesignWindow();
        QVERIFY(design->isVisible());
        QTRY_VERIFY(!design->m_downloadAction->icon().isNull());
        QCOMPARE(program.server.requests.size(), 2);
        QCOMPARE(program.messages.messages.size(), 1);
        design->hide();
    }

    // Each shipped series under its product line, with its help page in both languages and
    // its devices to choose.
    void startPageListsEachSeriesUnderItsLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("chineseTitle");
        const struct {
            const char *line, *series, *chinese;
        } rows[] = {
            {"VN48 mainstream Cortex-M4 microcontrollers", "VN48C536E", "VN48C536E 系列"},
            {"VN48 mainstream Cortex-M4 microcontrollers", "VN48C539", "VN48C539 系列"},
            {"VN48 mainstream Cortex-M4 microcontrollers", "VN48C570", "VN48C570 系列"},
            {"VN48 high-performance Cortex-M4 microcontrollers", "VN48C512", "VN48C512 系列"},
            {"VN48 high-performance Cortex-M4 microcontrollers", "VN48C516", "VN48C516 系列"},
            {"VN48 high-performance Cortex-M4 microcontrollers", "VN48C697", "VN48C697 系列"},
            {"VN48 high-performance Cortex-M4 microcontrollers", "VN48C683", "VN48C683 系列"},
            {"VN48 value line Cortex-M4 microcontrollers", "VN48V536E", "VN48V536E 系列"},
        };
        for (const auto &r : rows)
            QTest::newRow(r.series) << r.line << r.series << QString::fromUtf8(r.chinese);
    }
    void startPageListsEachSeriesUnderItsLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, series);
        QFETCH(QString, chineseTitle);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        SetUiLanguageFlag(0);
        MainWindow window;
        DeviceChooser *chooser = window.Chooser();
        const int lineIndex = chooser->ProductLine_ComboBox->findText(line);
        QVERIFY(lineIndex >= 0);
        chooser->ProductLine_ComboBox->setCurrentIndex(lineIndex);
        const int seriesIndex = chooser->MCUSerial_ComboBox->findText(series);
        QVERIFY(seriesIndex >= 0);
        chooser->MCUSerial_ComboBox->setCurrentIndex(seriesIndex);
        QCOMPARE(chooser->SerialName(), series);
        QVERIFY(chooser->Device_ComboBox->count() >= 2);
        QVERIFY(chooser->DeviceName().startsWith(series));
        QVERIFY(!chooser->PackageName().isEmpty());
        QVERIFY(chooser->SerialInfo_TextBrowser->toPlainText().contains(series + " series"));
        QVERIFY(chooser->SerialInfo_TextBrowser->toPlainText().contains(chooser->DeviceName()));

        SetUiLanguageFlag(1);
        chooser->RetranslateUi();
        QVERIFY(chooser->CurrentHelpPage().endsWith(series + "_Info_CH.htm"));
        QVERIFY(chooser->SerialInfo_TextBrowser->toPlainText().contains(chineseTitle));
        QCOMPARE(chooser->SerialName(), series);
        SetUiLanguageFlag(1);
    }
};

FORGE_TEST_CLASS(TestNewDesign)
#include "tst_NewDesign.moc"
