/*
 * Runs a real FormConfiguration window under Qt Test and reads its members directly to see what
 * each step has built, shown or removed. Most tests first set up a temporary program folder with a
 * small chip database, then make the window, then build a design: StartNewDesign also shows the
 * window, while InitDesign makes just the pages and their connections. Message boxes and file
 * dialogs go to a recorder, so an answer has to be queued before the action that asks for it. The
 * interface language is global to the process and is set back before each test.
 */
#include "ParentChanges.h"
#include "TabOrder.h"
#include "TestDoubles.h"
#include "TestHttpsServer.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "design/DesignRecordsAhead.h"
#include "app/PeripheralsConfig.h"
#include "widgets/QWidgetE.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48PLLConfig.h"
#include "output/codeview/FormCodeView.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "pinview/ChipView.h"

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QToolBar>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QImage>
#include <QProgressBar>
#include <QProgressDialog>
#include <functional>
#include <QSignalSpy>
#include "services/AppPaths.h"
#include "chipdb/ChipDatabaseReader.h"
#include "output/project/ProjectSetting.h"
#include "widgets/CustomLineEdit.h"
#include "pages/system/GPIO_Configuration.h"
#include <QPushButton>
#include <QSplitter>
#include <QCheckBox>
#include <QTimer>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <QTranslator>
#include <QTreeWidget>

// The window on a small chip database: one device with CRM, GPIO, NVIC, DMA, two USARTs, an
// ADC and FreeRTOS, and a second device with a single timer.
class TestFormConfiguration : public QObject
{
    Q_OBJECT

    static bool HasConnection(const FormConfiguration &w, QObject *sender, const char *signal,
                              QObject *receiver, const char *slot)
    {
        // SIGNAL and SLOT put a one-digit code in front of the signature, so the text is read from
        // its second character: "2SendClockOutPin(int)" becomes "SendClockOutPin(int)".
        // Normalizing then drops spaces that carry no meaning, so "(QString, int)" and
        // "(QString,int)" compare equal.
        const QByteArray s = QMetaObject::normalizedSignature(signal + 1);
        const QByteArray r = QMetaObject::normalizedSignature(slot + 1);
        // The search goes through the window's own record of connections, since Qt has no public
        // call that lists the links between two objects. All four parts must match, and a
        // connection made without being entered in that record counts as absent. The search stops
        // at the first match, so it cannot tell one connection from two equal ones.
        for (const auto &c : w.Connections())
            if (c.sender == sender && c.receiver == receiver
                && QMetaObject::normalizedSignature(c.signal.constData() + 1) == s
                && QMetaObject::normalizedSignature(c.slot.constData() + 1) == r)
                return true;
        return false;
    }

    // Finds a peripheral page by its instance name and gives null when the current design has
    // none. The callers use the result directly, so they may ask just for instances the loaded
    // device really has, such as USART1 and USART2 of DEV1.
    IP_ModeAndConfiguration *Page(FormConfiguration &w, const QString &name)
    {
        for (auto *page : w.m_ipPages)
            if (page->GetInstanceName() == name)
                return page;
        return nullptr;
    }

private slots:
    // Qt Test calls this before every test function. It matters after a failed languageSwitch: a
    // failing QCOMPARE returns from the test at once, so the reset at that test's end would not
    // run and the next test would start in Chinese.
    void init() { SetUiLanguageFlag(0); }

    void constructionWithoutDesign()
    {
        // No design is started here, so everything checked up to show() is the work of the
        // constructor and of RetranslateUi alone.
        FormConfiguration w;
        QVERIFY(w.isHidden());
        QCOMPARE(w.windowTitle(), QString("VN48 Forge Board V1.2.00"));
        // No native window until it is first shown, and then a maximised one.
        QVERIFY(!w.testAttribute(Qt::WA_WState_Created));
        QVERIFY(w.m_ipPages.isEmpty());
        // The project settings belong to a design and not to the window: they are absent here, and
        // ClearDesign deletes them again.
        QVERIFY(!w.m_projectSetting);
        QVERIFY(w.m_newDesign);
        QVERIFY(w.m_englishAction->isChecked());
        QVERIFY(!w.m_chineseAction->isChecked());
        // The actions carry their texts from the start; only the Help menu waits for RetranslateUi.
        const QList<QPair<QAction *, QString>> texts = {
            {w.m_newAction, "New Design"},           {w.m_saveAsAction, "Design Save As"},
            {w.m_excelAction, "Generate Pin Configuration Excel"}, {w.m_chineseAction, "Chinese"},
            {w.m_generateToolAction, "Generate code"}, {w.m_downloadAction, "New version download"},
            {w.m_homePageToolAction, "Go to Varnex home page"}, {w.m_resetAction, "Reset All Configurations"},
        };
        for (const auto &text : texts)
            QCOMPARE(text.first->text(), text.second);
        // The selected page button is teal and the other two are blue. The sheets are compared as
        // exact text, blanks included: here one blank follows "white;", while the sheets set by a
        // page switch have two, as navigationShowsOnePage expects.
        QCOMPARE(w.m_pinConfigButton->styleSheet(), QString("background-color: rgb(35, 184, 198); color: white; "
                                                            "border-top-left-radius:5px; border-top-right-radius:5px;"));
        for (QPushButton *button : {w.m_clockConfigButton, w.m_codeViewButton})
            QCOMPARE(button->styleSheet(), QString("background-color: rgb(85, 126, 191); color: white; "
                                                   "border-top-left-radius:5px; border-top-right-radius:5px;"));
        QVERIFY(w.m_helpMenu->title().isEmpty());
        w.RetranslateUi();
        QCOMPARE(w.m_helpMenu->title(), QString("Help"));
        w.show();
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        // The state is checked on the native window as well as on the widget. windowHandle() gives
        // null until the native window exists, so this line depends on the show() above.
        QVERIFY(w.windowHandle()->windowStates() & Qt::WindowMaximized);
    }

    // The window's header, menu bar, tool bar, page buttons, splitter and clock page are made
    // where they stay: given another parent below the window's sheet, those with sheets of their
    // own were styled again with everything in them.
    void headerAndPagesAreBuiltWhereTheyStay()
    {
        // Has to exist before the window, because the changes of parent it counts happen inside
        // the window's constructor.
        ParentChanges changes;
        FormConfiguration w;
        // The splitter's parent serves as the reference: the clock page and the page buttons must
        // be direct children of that same widget, while the menu bar sits one level deeper in its
        // own box.
        QWidget *content = w.m_pageSplitter->parentWidget();
        QCOMPARE(w.m_clockConfig->parentWidget(), content);
        QCOMPARE(w.m_pinConfigButton->parentWidget(), content);
        QCOMPARE(w.m_menuBar->parentWidget(), w.m_menuBox);
        // findChildren searches the whole tree below the content widget but leaves out the widget
        // itself, so that one is put in by hand.
        QList<QWidget *> made{content};
        made << content->findChildren<QWidget *>();
        // Without this floor the loop below would also pass on an almost empty list. In the loop,
        // a count of 2 means that a widget got another parent after the one it was made with.
        QVERIFY(made.size() > 20);
        // A widget made with its parent is told once, when it is made.
        for (QWidget *widget : qAsConst(made))
            QVERIFY2(changes.moved.count(widget) <= 1,
                     qPrintable(widget->objectName() + " " + widget->metaObject()->className()));
        // Makes sure that the parts this test is about were among the widgets counted above, and
        // did not pass just by hanging somewhere else in the window.
        const QList<QWidget *> named{w.m_menuBar, w.m_menuBox, w.m_toolBar, w.m_deviceLabel, w.m_logoLabel,
                                     w.m_codeViewButton, w.m_pageSplitter, w.m_clockConfig};
        for (QWidget *widget : named)
            QVERIFY(made.contains(widget));
    }

    // The menus sit below a frame whose sheet is transparent; a pop-up without a background of
    // its own is drawn black on a desktop without compositing.
    void menusHaveAnOpaqueBackground()
    {
        FormConfiguration w;
        for (QMenu *menu : {w.m_fileMenu, w.m_packageMenu, w.m_generateMenu, w.m_helpMenu, w.m_recentMenu}) {
            // Qt applies style sheets when a widget is polished, which normally waits for its
            // first show. These menus are never opened, so without this call the palette would not
            // yet hold the colours from the sheets.
            menu->ensurePolished();
            // The role is asked from the menu itself, as it decides which palette colour fills the
            // background. An alpha of 255 is fully opaque.
            QCOMPARE(menu->palette().color(menu->backgroundRole()).alpha(), 255);
        }
    }

    // Without a design "Generate code" does nothing (the window is only shown with one).
    void generateCodeWithoutADesignDoesNothing()
    {
        RecordingMessageService messages;
        FormConfiguration w;
        // The menu and the tool bar have an action each for this command, so both are triggered.
        w.m_generateAction->trigger();
        w.m_generateToolAction->trigger();
        QVERIFY(messages.texts().isEmpty());
    }

    // The silent check after a new design marks "New version download" when the server publishes
    // a newer version; the command itself asks the server and offers the download.
    void versionChecksAskTheDownloadServer()
    {
        TrustTestCa trust;
        TestHttpsServer server;
        QVERIFY(server.start());
        // The version served, 1.2.01, is above the 1.2.00 that the window shows in its title, so
        // the check has something newer to report.
        server.serve("/download/VarnexDownloadResource.xml",
                     "<Root><VarnexTool><Entry><Name>VN48 Forge Board</Name><Version>1.2.01</Version>"
                     "</Entry></VarnexTool></Root>");
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        // The server's address is read from the configuration file, so the file and its entry must
        // be in place before the design starts the check. The entry ends in "/download/", the
        // folder of the file served above.
        ChipDatabaseReader::CreateConfigFile(AppPaths::configFile());
        ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "DownloadServer", server.url("/download/"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        // The icon is the mark. It must be missing at first, or the wait below would succeed
        // without any check having run.
        QVERIFY(w.m_downloadAction->icon().isNull());
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // The check runs once the window is up.
        QVERIFY(server.requests.isEmpty());
        // QTRY_VERIFY keeps the event loop running until the icon appears or its time is up; a
        // plain QVERIFY would look before the answer from the server could arrive.
        QTRY_VERIFY(!w.m_downloadAction->icon().isNull());
        QVERIFY(messages.messages.isEmpty());
        // Queued before the trigger, since the question is asked and answered while the trigger
        // call is still running.
        messages.answers << QMessageBox::Cancel;
        w.m_downloadAction->trigger();
        QCOMPARE(messages.texts(),
                 QStringList{"A new version of \"VN48 Forge Board\" has been detected, do you want to download it?"});
        // One request came from the silent check and one from the command. A third would mean that
        // Cancel had started the download all the same.
        QCOMPARE(server.requests.size(), 2);

        // Without a server the command says why and nothing else happens.
        server.close();
        // Cleared so that the count below covers the second attempt alone.
        messages.messages.clear();
        w.m_downloadAction->trigger();
        QCOMPARE(messages.messages.size(), 1);
        // Only the beginning is compared, because the reason that follows comes from the failed
        // network request. The full text is printed if the check fails.
        QVERIFY2(messages.texts().first().startsWith("Download failed: "), qPrintable(messages.texts().first()));
        QVERIFY(messages.dialogs.isEmpty());
    }

    // "Generate code" lets the user confirm the project settings first; cancelled, nothing more
    // happens.
    void generateCodeShowsTheProjectSettingsFirst()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // Whatever happens in an answer, the dialog does not stay open; the guard ends with the test,
        // so it never closes a dialog of a later one.
        QTimer guard;
        // One timer serves both answers: each call of the lambda below starts it again for another
        // 5 seconds, which ends the earlier wait.
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        // Must be called before the action is triggered. The trigger does not return while the
        // modal dialog is open, so the zero timer set here fires inside the dialog's own event
        // loop, when the dialog is the active modal widget. The values are captured by copy
        // because this lambda has returned by then.
        auto answer = [&guard](bool confirm, const QString &location) {
            QTimer::singleShot(0, [confirm, location] {
                auto *dialog = qobject_cast<ProjectSetting *>(QApplication::activeModalWidget());
                // If some other modal window is on top, nothing is pressed, and the guard rejects
                // that window after its 5 seconds instead of leaving the test blocked.
                if (!dialog)
                    return;
                // A failing QVERIFY returns from this inner lambda only and leaves the dialog open
                // with no button pressed. The guard then closes it so that the test can go on and
                // report.
                QVERIFY(dialog->NewDesign);
                if (!confirm) {
                    dialog->CancelButton()->click();
                    return;
                }
                dialog->CopyBox()->setChecked(false);
                dialog->LocationEdit()->setText(location);
                dialog->OkButton()->click();
            });
            guard.start(5000);
        };
        // First pass: the dialog is cancelled. Neither a message nor the work folder may result,
        // which shows that nothing is generated before the settings are confirmed.
        answer(false, QString());
        w.m_generateAction->trigger();
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.file("work")));

        // The fixture's chip database lacks what the interrupt header needs: the run stops there, says
        // where and what it had written, and the design is not saved.
        answer(true, dir.file("work"));
        w.m_generateAction->trigger();
        QCOMPARE(messages.texts(), QStringList{"Generate code failed!\nGenerating the code stopped at vn48c536e_539_int.h (step WriteIntH).\n\n"
                                               "Written before it stopped:\ninc/vn48c536e_539_fb_config.h\nsrc/main.c\n"
                                               "src/vn48c536e_539_fb_config.c"});
        QCOMPARE(messages.messages.first().title, QString("Error"));
        QCOMPARE(messages.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(messages.messages.first().buttonTexts.value(QMessageBox::Ok), QString("OK"));
        // The dialog makes a folder named after the device below the chosen location: "work" with
        // DEV1 gives "work/DEV1_ForgeBoard". The generated files go into its "project" folder, so
        // "src/main.c" in the message is "work/DEV1_ForgeBoard/project/src/main.c" on disk.
        const QString project = dir.file("work/DEV1_ForgeBoard");
        QCOMPARE(w.m_projectSetting->GetProjectLocation(), project);
        // The design already has its file path although the file was not written: confirming the
        // dialog sets the path, and the failed run comes before the saving.
        QCOMPARE(w.GetDesignFilePath(), project + "/DEV1_ForgeBoard.VFBP");
        QVERIFY(!QFileInfo::exists(w.GetDesignFilePath()));
        // What the run wrote before it stopped stays, in the folder the dialog made.
        QVERIFY(QFileInfo::exists(project + "/project/src/main.c"));
        // A failed run must not open anything on the desktop for the user.
        QVERIFY(desktop.opened.isEmpty());
    }

    void newDesignBuildsTreePagesAndClock()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        QVERIFY(w.isVisible());
        QCOMPARE(w.m_deviceLabel->text(), QString("  DEV1  "));
        // QCOMPARE takes two values of the same type, hence the unsigned suffix. The number is the
        // one that belongs to this device in the fixture.
        QCOMPARE(w.m_mcuPid, 0x1234u);
        QVERIFY(w.m_clockConfig->HasPage());
        // The clock view is not shown yet: its widgets wait off its drawing.
        QVERIFY(!w.m_clockConfig->Page()->WidgetsPlaced());

        // CRM, USART1, USART2 and ADC1 get peripheral pages; GPIO, NVIC and DMA their own.
        QStringList names;
        // The names are gathered in list order, so the check below covers the order of the pages
        // as well as which ones exist.
        for (auto *page : w.m_ipPages)
            names << page->GetInstanceName();
        QCOMPARE(names, QStringList({"CRM", "USART1", "USART2", "ADC1"}));
        QVERIFY(w.m_gpioPage);
        QVERIFY(w.m_nvicPage);
        QCOMPARE(w.m_dmaPages.size(), 1);
        QCOMPARE(w.m_midPages.size(), 1);
        // Each peripheral page has one entry of GPIO settings, so both lists hold 4 here.
        QCOMPARE(w.m_ipGpioSettings.size(), w.m_ipPages.size());
        QCOMPARE(w.m_pinList.size(), 2);    // the power pin has no functions

        QTreeWidget *tree = w.m_peripheralsConfig->Tree();
        QCOMPARE(w.m_peripheralsConfig->TitleLabel()->text(), QString("Module Categories"));
        // The two roots are Peripherals and the middleware. A device without middleware has no
        // such roots, as clearDesignThenAnotherDevice shows with DEV2.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem *peripherals = w.m_peripheralsConfig->PeripheralsRoot();
        QCOMPARE(peripherals->text(0), QString("Peripherals"));
        QCOMPARE(peripherals->childCount(), 3);   // System Core, Connectivity, Analog
        // The leading blanks are part of the item's text, three for an entry right below the root
        // and four for a member of a group. Searches by text have to allow for them.
        QCOMPARE(peripherals->child(2)->text(0), QString("   ADC1"));   // one member: a leaf
        QCOMPARE(peripherals->child(1)->text(0), QString("   Connectivity"));
        QCOMPARE(peripherals->child(1)->child(0)->text(0), QString("    USART1"));
        // The NVIC shows as configured from the start.
        QTreeWidgetItem *nvic = peripherals->child(0)->child(2);
        QCOMPARE(nvic->text(0).trimmed(), QString("NVIC"));
        QCOMPARE(PeripheralsConfig::ItemLamp(nvic), QString(":/image/greenStone.png"));
        // The group shows the green lamp too, so the state of a member reaches the entry above it.
        QCOMPARE(PeripheralsConfig::ItemLamp(peripherals->child(0)), QString(":/image/greenStone.png"));
        QVERIFY(w.m_pageSplitter->isVisible());
    }

    void everyConnectionOfTheMessageMapExists()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        // Builds the design without a loading dialog and without showing the window. That is
        // enough here, because all the connections are made in this call.
        w.InitDesign("VN48C536E", "DEV1", "LQFP", nullptr, 0);
        QObject *tree = w.m_peripheralsConfig;
        QObject *pin = w.m_chipView;
        QVERIFY(HasConnection(w, tree, SIGNAL(SendIPName(QString)), &w, SLOT(GetSelectIPName(QString))));
        QVERIFY(HasConnection(w, &w, SIGNAL(QueryIPSignal_ToChipView(QString)), pin, SLOT(ReceiveQueryIPSignal(QString))));
        // Each peripheral page must have the 15 connections checked in this part of the loop,
        // whatever the peripheral. Most run from the page to the window or to the chip view;
        // SendPinCurrentSignal alone runs from the chip view back to the page.
        for (auto *page : w.m_ipPages) {
            QVERIFY(HasConnection(w, page, SIGNAL(SendIPPinSignals(QList<ModeSignal>, QList<ModeSignal>, bool, QString)),
                                  &w, SLOT(ReciveIPPinSignals_FormIP(QList<ModeSignal>, QList<ModeSignal>, bool, QString))));
            QVERIFY(HasConnection(w, page, SIGNAL(ClearIPPinSignals(QList<ModeSignal>, bool, QString)), &w,
                                  SLOT(ReciveClearIPPinSignals_FormIP(QList<ModeSignal>, bool, QString))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendPinRemapFlag(bool)), pin, SLOT(ReceivePinRemapFlag(bool))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendPinRemapFlag1(bool)), pin, SLOT(ReceivePinRemapFlag1(bool))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendGPIOQuerySignals(QString, QString)), pin,
                                  SLOT(ReceiveGPIOQuerySignals(QString, QString))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendGPIOSignalsUserLabelChange(QString, QString, QString)), pin,
                                  SLOT(ReceiveGPIOSignalsUserLabelChange(QString, QString, QString))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendSignalPinNameChange(QString, QString)), pin,
                                  SLOT(ReceiveSignalPinNameChange(QString, QString))));
            QVERIFY(HasConnection(w, pin, SIGNAL(SendPinCurrentSignal(QString, int)), page,
                                  SLOT(ReceivePinCurrentSignal(QString, int))));
            // The same signal has two receivers: the tree and, in the next check, the window. Both
            // count in the total at the end.
            QVERIFY(HasConnection(w, page, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), tree,
                                  SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), &w,
                                  SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendGPIOSettingChangeSignals1(QString, QString)), &w,
                                  SLOT(ReceivePerpheralsGPIOSettingChangeSignals(QString, QString))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendDMARequestChangeSignals()), &w,
                                  SLOT(ReceivePerpheralsDMARequestChangeSignals())));
            QVERIFY(HasConnection(w, page, SIGNAL(EnableSemaphore_To_OtherIP(QString, QStringList, bool)), &w,
                                  SLOT(ReceiveSemaphore_From_OtherIP(QString, QStringList, bool))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendParamList_To_OtherIP(QList<RefParameter>, QString)), &w,
                                  SLOT(ReceiveParamList_From_OtherIP(QList<RefParameter>, QString))));
            QVERIFY(HasConnection(w, page, SIGNAL(SendRefreshNVIC(QString)), &w, SLOT(ReceiveRefreshNVIC(QString))));
            // The five clock signals are compared with this flag instead of being merely required,
            // so the test fails both when CRM lacks one of them and when another page, such as
            // USART1, has one.
            const bool crm = page->GetInstanceName() == "CRM";
            QCOMPARE(HasConnection(w, page, SIGNAL(SendLextFlag(bool, bool)), &w, SLOT(ReceiveLextFlag(bool, bool))), crm);
            QCOMPARE(HasConnection(w, page, SIGNAL(SendHextFlag(bool, bool)), &w, SLOT(ReceiveHextFlag(bool, bool))), crm);
            QCOMPARE(HasConnection(w, page, SIGNAL(SendClockOutPin(int)), &w, SLOT(ReceiveClockOutPin(int))), crm);
            QCOMPARE(HasConnection(w, page, SIGNAL(SendClockOut1Pin(int)), &w, SLOT(ReceiveClockOut1Pin(int))), crm);
            QCOMPARE(HasConnection(w, page, SIGNAL(SendClockOut2Pin(int)), &w, SLOT(ReceiveClockOut2Pin(int))), crm);
        }
        // The GPIO page shares the pin signals of the peripheral pages, but its status goes to the
        // tree alone, and its setting changes go to a slot of their own that takes one name
        // instead of two.
        QObject *gpio = w.m_gpioPage;
        QVERIFY(HasConnection(w, gpio, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), tree,
                              SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool))));
        QVERIFY(HasConnection(w, gpio, SIGNAL(SendGPIOQuerySignals(QString, QString)), pin,
                              SLOT(ReceiveGPIOQuerySignals(QString, QString))));
        QVERIFY(HasConnection(w, gpio, SIGNAL(SendGPIOSignalsUserLabelChange(QString, QString, QString)), pin,
                              SLOT(ReceiveGPIOSignalsUserLabelChange(QString, QString, QString))));
        QVERIFY(HasConnection(w, gpio, SIGNAL(SendSignalPinNameChange(QString, QString)), pin,
                              SLOT(ReceiveSignalPinNameChange(QString, QString))));
        QVERIFY(HasConnection(w, pin, SIGNAL(SendPinCurrentSignal(QString, int)), gpio,
                              SLOT(ReceivePinCurrentSignal(QString, int))));
        QVERIFY(HasConnection(w, gpio, SIGNAL(SendGPIOSettingChangeSignals1(QString)), &w,
                              SLOT(ReceiveSingleGPIOSettingChangeSignals(QString))));
        QObject *dma = w.m_dmaPages.first();
        QVERIFY(HasConnection(w, dma, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), tree,
                              SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool))));
        QVERIFY(HasConnection(w, dma, SIGNAL(SendDMARequestChangeSignals()), &w,
                              SLOT(ReceiveSingleDMARequestInfoChangeSignals())));
        // Middleware pages talk to the window and the tree and have no connection to the chip
        // view. Like the peripheral pages, they report their status to both.
        QObject *mid = w.m_midPages.first();
        QVERIFY(HasConnection(w, mid, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), tree,
                              SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool))));
        QVERIFY(HasConnection(w, mid, SIGNAL(SendIPStatusFlag(QString, IPSTATUS, bool)), &w,
                              SLOT(ReceiveIPStatusFlag(QString, IPSTATUS, bool))));
        QVERIFY(HasConnection(w, mid, SIGNAL(EnableSemaphore_To_OtherIP(QString, QStringList, bool)), &w,
                              SLOT(ReceiveSemaphore_From_OtherIP(QString, QStringList, bool))));
        QVERIFY(HasConnection(w, mid, SIGNAL(Send_FREERTOS_INTERRUPT_PRIORITY(QString)), &w,
                              SLOT(Receive_FREERTOS_INTERRUPT_PRIORITY(QString))));
        QVERIFY(HasConnection(w, mid, SIGNAL(SendParamList_To_OtherMid(QList<RefParameter>, QString)), &w,
                              SLOT(ReceiveParamList_From_OtherMid(QList<RefParameter>, QString))));
        QVERIFY(HasConnection(w, pin, SIGNAL(SendAllConfigedSignals(DevicePinInfo *, bool, QString)), &w,
                              SLOT(ReciveAllConfigedSignals(DevicePinInfo *, bool, QString))));
        QVERIFY(HasConnection(w, w.m_resetAction, SIGNAL(triggered()), &w, SLOT(AllConfigReset())));
        // 2 + 15 per page + 5 for CRM + 6 GPIO + 2 DMA + 5 FreeRTOS + 2
        QCOMPARE(w.Connections().size(), 2 + 15 * 4 + 5 + 6 + 2 + 5 + 2);
    }

    void clearDesignThenAnotherDevice()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        w.InitDesign("VN48C536E", "DEV1", "LQFP", nullptr, 0);
        // A QPointer turns null when its object is deleted. Watching the objects this way shows
        // that ClearDesign really destroys them and does not just reset the window's members.
        QPointer<QObject> oldPage = w.m_ipPages.first();
        QPointer<QObject> oldTree = w.m_peripheralsConfig;
        QPointer<QObject> oldPin = w.m_chipView;
        QPointer<QObject> oldSettings = w.m_projectSetting;
        w.ClearDesign();
        // No event loop has run since ClearDesign, so the objects must have been deleted within
        // the call; a deletion left for later would still show them here.
        QVERIFY(!oldPage && !oldTree && !oldPin && !oldSettings);
        QVERIFY(w.m_ipPages.isEmpty() && w.m_midPages.isEmpty() && w.m_dmaPages.isEmpty());
        QVERIFY(!w.m_gpioPage && !w.m_nvicPage && !w.m_pageContainer);
        QVERIFY(w.Connections().isEmpty());
        QVERIFY(!w.m_clockConfig->HasPage());
        // The reset action outlives the design, so its connection has to be cut explicitly.
        // disconnect() returns false when there was nothing to cut, which is the result wanted
        // here.
        QVERIFY(!QObject::disconnect(w.m_resetAction, SIGNAL(triggered()), &w, SLOT(AllConfigReset())));

        // The same window is used again, so anything left over from DEV1 would show in the counts
        // below: DEV1 had four peripheral pages and two pins, DEV2 has one of each.
        w.InitDesign("VN48C536E", "DEV2", "LQFP", nullptr, 0);
        QCOMPARE(w.m_ipPages.size(), 1);
        QCOMPARE(w.m_ipPages.first()->GetInstanceName(), QString("TMR1"));
        QVERIFY(!w.m_gpioPage && !w.m_nvicPage);
        QVERIFY(w.m_dmaControllers.isEmpty());
        QVERIFY(w.m_nvicInterrupts.isEmpty());
        QCOMPARE(w.m_pinList.size(), 1);
        // No middleware: the group is a top-level leaf without a "Peripherals" root.
        QVERIFY(!w.m_peripheralsConfig->PeripheralsRoot());
        QCOMPARE(w.m_peripheralsConfig->Tree()->topLevelItem(0)->text(0), QString("   TMR1"));
        // Now disconnect() must return true, which proves that the second design connected the
        // reset action again. The check also removes that connection, so it comes last.
        QVERIFY(QObject::disconnect(w.m_resetAction, SIGNAL(triggered()), &w, SLOT(AllConfigReset())));
    }

    // The start page reads the chosen device's records while the design window is made; a
    // reading of another device than the one the design is built for is not taken.
    void recordsReadAheadServeTheirDeviceOnly_data()
    {
        // Qt Test runs the function of the same name once for each row below. The value is the
        // device whose records are read ahead; the design itself is built for DEV2 both times.
        QTest::addColumn<QString>("readAhead");
        QTest::newRow("that device") << "DEV2";
        QTest::newRow("another device") << "DEV1";
    }
    void recordsReadAheadServeTheirDeviceOnly()
    {
        QFETCH(QString, readAhead);
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        // Passed to InitDesign by pointer, so it is made first and lives until the end of the
        // test.
        DesignRecordsAhead records("VN48C536E", readAhead, "LQFP");
        w.InitDesign("VN48C536E", "DEV2", "LQFP", nullptr, 0, &records);
        QCOMPARE(w.GetDeviceName(), QString("DEV2"));
        // This count tells the two devices apart. Had the records of DEV1 been taken in the second
        // row, there would be four pages instead of the single TMR1.
        QCOMPARE(w.m_ipPages.size(), 1);
        QCOMPARE(w.m_ipPages.first()->GetInstanceName(), QString("TMR1"));
        QCOMPARE(w.m_pinList.size(), 1);
    }

    // Most sessions never open the code view: it is built when first shown and takes the place in
    // the Tab order it had when built with the window (right after the page buttons, before the
    // pages).
    void codeViewIsBuiltWhenFirstShown()
    {
        // A device whose code generates: a failed run shows the pin-out view, not the code view.
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        w.show();
        // Looks for a code view among the window's children too, so one that was built early
        // without being stored in the member would also be found.
        QVERIFY(!w.m_codeView && !w.findChild<FormCodeView *>());
        // Moving between the other two views must not build the code view as a side effect.
        w.m_clockConfigButton->click();
        w.m_pinConfigButton->click();
        QVERIFY(!w.m_codeView);

        w.m_codeViewButton->click();
        // Checked before the view itself, so that a failed code generation is reported with its
        // own message and not just as a missing view.
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
        QVERIFY(w.m_codeView && w.m_codeView->isVisible());
        QVERIFY(!w.m_pageSplitter->isVisible() && !w.m_clockConfig->isVisible());
        const QList<QWidget *> order = TabOrder(&w);
        const int button = order.indexOf(w.m_codeViewButton);
        // Exactly one widget lies between the pin button and the code view button in the Tab
        // order.
        QCOMPARE(order.indexOf(w.m_pinConfigButton), button - 2);
        QStringList viewPart;
        // Collects the unbroken run of widgets that follow the button and belong to the code view.
        // The loop ends at the first widget outside the view, so a part that landed elsewhere in
        // the order would be missing from the list below.
        for (int i = button + 1; i < order.size() && w.m_codeView->isAncestorOf(order.at(i)); ++i)
            viewPart << order.at(i)->metaObject()->className();
        QCOMPARE(viewPart, (QStringList{"QTabWidget", "QTabBar", "QToolButton", "QToolButton", "QTreeView"}));
        // With the five parts found above, this is the sixth widget after the button. It must
        // exist and lie outside the view, so the view stands before other widgets and not at the
        // end of the order.
        QVERIFY(!w.m_codeView->isAncestorOf(order.at(button + 1 + viewPart.size())));

        w.m_pinConfigButton->click();
        QVERIFY(w.m_pageSplitter->isVisible() && !w.m_codeView->isVisible());
    }

    void navigationShowsOnePage()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // Set up before the first selection, because a spy records only what is emitted after it
        // was made.
        QSignalSpy query(&w, SIGNAL(QueryIPSignal_ToChipView(QString)));

        // Emitting the tree's signal by hand stands for a click on the entry. It runs through the
        // recorded connection to GetSelectIPName, which shows the page and passes the name on to
        // the chip view.
        emit w.m_peripheralsConfig->SendIPName("USART2");
        QVERIFY(Page(w, "USART2")->isVisible());
        // The page keeps its own idea of being shown beside the widget's visibility; both have to
        // change together, for the page that comes and for the one that goes.
        QVERIFY(Page(w, "USART2")->IsPageShown());
        QVERIFY(!Page(w, "USART1")->isVisible());
        QVERIFY(!Page(w, "USART1")->IsPageShown());
        QCOMPARE(query.takeFirst().at(0).toString(), QString("USART2"));

        // Puts one DMA request to use on DMA1_Channel1. Together with the interrupt record
        // prepared below, which names that channel as its owner, this makes the interrupt one that
        // the NVIC page should offer.
        w.m_dmaControllers.first()->requests.at(11)->state = DMARequest::InUse;
        w.m_dmaControllers.first()->requests.at(11)->channelValue = "DMA1_Channel1";
        // The first record stands for the channel's interrupt.
        NvicInterruptInfo *channelIrq = w.m_nvicInterrupts.first();
        channelIrq->handlerName = "DMA1_Channel1_IRQHandler";
        channelIrq->owners = QStringList{"DMA1_Channel1"};
        // Starts as false, so that the true expected below can come only from selecting the NVIC.
        channelIrq->available = false;
        w.GetSelectIPName("NVIC");
        QVERIFY(w.m_nvicPage->isVisible());
        QVERIFY(!Page(w, "USART2")->isVisible());
        QVERIFY(channelIrq->available);

        // Each selection from here on must also hide the page selected before it, whichever list
        // that page is held in.
        w.GetSelectIPName("DMA");
        QVERIFY(w.m_dmaPages.first()->isVisible());
        QVERIFY(!w.m_nvicPage->isVisible());
        w.GetSelectIPName("FREERTOS");
        QVERIFY(w.m_midPages.first()->isVisible());
        QVERIFY(!w.m_dmaPages.first()->isVisible());

        w.m_clockConfigButton->click();
        QVERIFY(w.m_clockConfig->isVisible());
        // The closed bus lists are built right after the page's first paint.
        QTRY_VERIFY(w.m_clockConfig->Page()->WidgetsPlaced());
        QVERIFY(!w.m_pageSplitter->isVisible());
        w.m_codeViewButton->click();
        // The fixture's DMA request names no register: the run stops there and says so, and the
        // pin-out view comes back in place of a half-written preview.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().first().startsWith("Generate code failed!\nGenerating the code stopped at main.c (step "
                                                     "GenerateDmaMainChannels).\n\nWritten before it stopped:\n"),
                 qPrintable(messages.texts().first()));
        QVERIFY(w.m_pageSplitter->isVisible());
        QVERIFY(!w.m_clockConfig->isVisible());
        // Either state is accepted: the view may never have been built, or it exists and stays
        // hidden.
        QVERIFY(!w.m_codeView || !w.m_codeView->isVisible());
        QCOMPARE(w.m_pinConfigButton->styleSheet(), QString("background-color: rgb(35, 184, 198); color: white;  "
                                                            "border-top-left-radius:5px; border-top-right-radius:5px;"));
        QCOMPARE(w.m_codeViewButton->styleSheet(), QString("background-color: rgb(85, 126, 191); color: white;  "
                                                           "border-top-left-radius:5px; border-top-right-radius:5px;"));
        QVERIFY(w.m_midPages.first()->isVisible());   // the selection survives the view switch
        // Pressed again, the run is made again (a failed one is never shown as the last run).
        w.m_codeViewButton->click();
        QCOMPARE(messages.texts().size(), 2);
        QVERIFY(w.m_pageSplitter->isVisible());
    }

    void languageSwitch()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        // The translator must be loaded and installed before the switch:
        // switchWithoutInstalledTranslatorKeepsTheFlag shows that without an installed one the
        // language stays as it was.
        QVERIFY(translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&translator);
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");

        // Cancel changes nothing.
        messages.answers.enqueue(QMessageBox::Cancel);
        w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 0);
        // Triggering a checkable action moves its check mark by itself, before anyone is asked.
        // After Cancel the mark therefore has to be put back on English.
        QVERIFY(w.m_englishAction->isChecked());
        QVERIFY(!w.m_chineseAction->isChecked());
        QCOMPARE(messages.texts(), QStringList({"Are you sure to switch language?"}));

        // The current language asks nothing.
        w.m_englishAction->trigger();
        // Still the one question from before: choosing the language already in use must not add
        // another.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(w.m_englishAction->isChecked());

        messages.answers.enqueue(QMessageBox::Yes);
        // The request stores the channel by its value, which does not depend on the language. The
        // switch then has to look up the name to show: "DMA1_Channel2" gives "DMA1-CH2" below.
        w.m_dmaControllers.first()->requests.at(11)->channelValue = "DMA1_Channel2";
        w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 1);
        QVERIFY(w.m_chineseAction->isChecked());
        // These records were read when the design was built in English. The switch must update
        // them in place, without the design being built again.
        QCOMPARE(w.m_nvicInterrupts.first()->displayName, QString("TMR1-CH"));
        QCOMPARE(w.m_dmaControllers.first()->channelOptions.first()->displayName, QString("DMA1-CH1"));
        QCOMPARE(w.m_dmaControllers.first()->requests.at(11)->channelName, QString("DMA1-CH2"));
        QString stored;
        // The choice is also written to the configuration file, so it is kept beyond this window.
        QVERIFY(ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "Language", stored));
        QCOMPARE(stored, QString("UI_CH"));
        const QTreeWidgetItem *adc = w.m_peripheralsConfig->PeripheralsRoot()->child(2);
        QCOMPARE(adc->toolTip(0), QString("ADC1:\nADC1-CH\n"));
        // The installed translator and the language flag belong to the whole application, so both
        // are put back for the tests that follow.
        QCoreApplication::removeTranslator(&translator);
        SetUiLanguageFlag(0);
    }

    void switchWithoutInstalledTranslatorKeepsTheFlag()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;   // never installed
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // The user agrees to the switch, so the unchanged flag below comes from the missing
        // translator and not from a refusal.
        messages.answers.enqueue(QMessageBox::Yes);
        w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 0);
        QVERIFY(w.m_englishAction->isChecked());
        // The temporary folder starts without a configuration file. Its absence here shows that a
        // switch that did not happen is not stored either.
        QVERIFY(!QFile::exists(AppPaths::configFile()));
    }

    void closingAsksAndRemovesThePreview()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        RecordingMessageService messages;
        FormConfiguration w;
        QTranslator translator;
        w.StartNewDesign(&translator, "VN48C536E", "DEV1", "LQFP");
        // Makes a preview folder by hand, so that closing has something to remove without a code
        // generation being run first.
        QDir().mkpath(AppPaths::codeViewDir() + "/project");
        messages.answers.enqueue(QMessageBox::Cancel);
        // close() returns false when the window refuses the close event, and the window then stays
        // open.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // Closing the question box counts as Cancel.
        messages.answers.enqueue(QMessageBox::NoButton);
        QVERIFY(!w.close());
        // Yes on a design never saved asks for the file; cancelling that keeps the window open.
        messages.messages.clear();
        messages.answers.enqueue(QMessageBox::Yes);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        // Saying Yes leads to one question and then to one file dialog. No file is queued for that
        // dialog, so it counts as cancelled.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.at(0).buttonTexts.value(QMessageBox::Yes), QString("Yes1"));
        QCOMPARE(messages.dialogs.size(), 1);
        QCOMPARE(messages.dialogs.at(0).caption, QString("Save"));
        // The suggested file name is built from the device name: DEV1 gives
        // "DEV1_ForgeBoard.VFBP".
        QCOMPARE(messages.dialogs.at(0).directory, QString("DEV1_ForgeBoard.VFBP"));
        // Three refused attempts have passed by now, and the preview must survive all of them; it
        // is removed only when the window really closes.
        QVERIFY(QDir(AppPaths::codeViewDir()).exists());
        messages.answers.enqueue(QMessageBox::No);
        QVERIFY(w.close());
        QVERIFY(!QDir(AppPaths::codeViewDir()).exists());
    }

    void loadingDialogIsNotResetBeforeTheEnd()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        QProgressDialog dialog;
        // A small base makes the page steps reach the maximum early.
        w.InitDesign("VN48C536E", "DEV1", "LQFP", &dialog, -10);
        // By default a QProgressDialog resets and hides itself when its value reaches the maximum,
        // and its value then no longer equals the maximum. Both checks would fail if that happened
        // during or after the building.
        QCOMPARE(dialog.value(), dialog.maximum());
        QVERIFY(dialog.isVisible());
    }

    // The loading dialog is on the screen after the tree and the package view are made and before
    // any page, its bar at none done and its steps already counted.
    void loadingDialogShowsBeforeThePagesAreMade()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        QProgressDialog dialog;
        // At the bar's first paint.
        struct FirstPaint : QObject {
            std::function<void()> seen;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && seen) {
                    seen();
                    seen = nullptr;
                }
                return false;
            }
        } firstPaint;
        // The starting values are the opposite of what is expected, so the test fails if the bar
        // is never painted and the function below never runs.
        bool treeAndPackageMade = false;
        bool pagesMade = true;
        int maximum = -1;
        QString bar;
        QProgressBar *progress = dialog.findChild<QProgressBar *>();
        // Runs inside InitDesign, in the middle of the building, and therefore only copies the
        // state out. The checks follow once the call has returned.
        firstPaint.seen = [&] {
            treeAndPackageMade = w.m_chipView && w.m_peripheralsConfig;
            pagesMade = !w.m_ipPages.isEmpty() || !w.m_midPages.isEmpty() || w.m_gpioPage || w.m_nvicPage;
            maximum = dialog.maximum();
            bar = progress->text();
        };
        // The filter must be in place before InitDesign, because the first paint happens during
        // that call.
        progress->installEventFilter(&firstPaint);
        w.InitDesign("VN48C536E", "DEV1", "LQFP", &dialog, 7);
        QVERIFY(treeAndPackageMade);
        QVERIFY(!pagesMade);
        QCOMPARE(bar, QString("0%"));
        const int entries = w.m_peripheralList.size() + w.m_middlewareList.size();
        QVERIFY(entries > 0);
        // The maximum is the base passed in plus two steps for each peripheral and middleware
        // entry: 8 entries, for instance, would give 7 + 16 = 23. It has to be the same at the
        // first paint and at the end, or the bar would jump while loading.
        QCOMPARE(maximum, 7 + 2 * entries);
        QCOMPARE(dialog.maximum(), 7 + 2 * entries);
        QVERIFY(!w.m_ipPages.isEmpty());
    }

    // Building a design shows no window but the loading dialog (a part made outside its layout
    // would show as a window of its own).
    void buildingADesignShowsOnlyTheLoadingDialog()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        // Collects each widget that is shown as a window of its own. The type is tested before the
        // cast because an application filter also sees events of objects that are not widgets,
        // such as native windows. The pointers turn null if a window is deleted in the meantime.
        struct ShownWindows : QObject {
            QList<QPointer<QWidget>> shown;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Show && watched->isWidgetType()
                    && static_cast<QWidget *>(watched)->isWindow())
                    shown << static_cast<QWidget *>(watched);
                return false;
            }
        } windows;
        // Installed on the application, the filter sees the events of every object in it. It goes
        // in before the window is made, so that the constructor is covered too.
        qApp->installEventFilter(&windows);
        FormConfiguration w;
        QProgressDialog dialog;
        w.InitDesign("VN48C536E", "DEV1", "LQFP", &dialog, 0);
        // Lets pending events run for a moment, so that a window shown only through a delayed
        // event is still counted.
        QTest::qWait(50);
        qApp->removeEventFilter(&windows);
        QCOMPARE(windows.shown.size(), 1);
        QCOMPARE(windows.shown.first().data(), &dialog);
    }

    // The loading dialog shows its cover image behind the text (the image's name has a blank).
    void loadingDialogShowsItsImage()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("configwin/VN48DB", "VN48DB"));
        FormConfiguration w;
        QProgressDialog dialog;
        w.InitDesign("VN48C536E", "DEV1", "LQFP", &dialog, 0);
        const QImage cover(":/image/PPT cover.png");
        // A name that is not found in the resources gives a null image without any error, and the
        // pixel comparison below would then mean nothing.
        QVERIFY(!cover.isNull());
        const QImage shown = dialog.grab().toImage();
        // A point close to the corner is compared, away from the text and the bar.
        QCOMPARE(QColor(shown.pixel(3, 3)), QColor(cover.pixel(3, 3)));
        // The cover's colour must differ from the plain window background, or the match above
        // would also hold for a dialog that shows no image.
        QVERIFY(QColor(shown.pixel(3, 3)) != dialog.palette().color(QPalette::Window));
    }
};

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file and not in a header.
FORGE_TEST_CLASS(TestFormConfiguration)
#include "tst_FormConfiguration.moc"
