#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "app/PeripheralsConfig.h"
#include "pages/system/DMASettingWidget.h"
#include "services/AppPaths.h"
#include "widgets/QWidgetE.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48PLLConfig.h"
#include "output/codeview/FindDialog.h"
#include "output/codeview/FormCodeView.h"
#include "output/project/ProjectSetting.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/peripheral/ProLabel.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/GPIO_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/CustomComboBox1.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "design/DevicePinInfo.h"
#include "pinview/Enter_UserLabel_Dialog.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QTableWidget>
#include <QAction>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

namespace {
QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// New designs on the chip database that ships with the program, one device after the other in
// the same window, as a user would make them.
class TestShippedDesign : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per row")

    // Names of the pages of the container that are visible.
    static QStringList VisiblePages(const FormConfiguration &w)
    {
        QStringList names;
        for (auto *page : w.m_ipPages)
            if (page->isVisible())
                names << page->GetInstanceName();
        if (w.m_gpioPage && w.m_gpioPage->isVisible())
            names << "GPIO";
        if (w.m_nvicPage && w.m_nvicPage->isVisible())
            names << "NVIC";
        for (auto *page : w.m_dmaPages)
            if (page->isVisible())
                names << page->GetName();
        for (auto *page : w.m_midPages)
            if (page->isVisible())
                names << page->GetName();
        return names;
    }

    static QStringList Texts(const QTreeWidgetItem *parent)
    {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts << parent->child(i)->text(0);
        return texts;
    }

    // A new design for the device in the window, checked as a user would meet it.
    struct Expected {
        QString device;
        QStringList top;      // top-level rows of the tree
        QStringList timers;   // the timer group's leaves
        int usartCount;
        int pinCount;
        int interrupts;       // interrupt records of the NVIC description
    };

    static void CheckNewDesign(FormConfiguration *w, QTranslator *translator, const Expected &e)
    {
        const QString &device = e.device;
        const int pinCount = e.pinCount;
        w->StartNewDesign(translator, "VN48C536E", device, "LQFP");
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("VN48 Forge Board V1.2.00"));
        QCOMPARE(w->m_deviceLabel->text(), "  " + device + "  ");
        QCOMPARE(w->m_devicePinInfo->pinsList.size(), pinCount);
        QVERIFY(w->m_pageSplitter->isVisible());
        QVERIFY(w->m_clockConfig->HasPage());

        // The tree: the groups under "Peripherals", the middlewares under "Middlewares";
        // one-member groups are leaves.
        PeripheralsConfig *tree = w->m_peripheralsConfig;
        QCOMPARE(tree->TitleLabel()->text(), QString("Module Categories"));
        QTreeWidgetItem *groups = tree->PeripheralsRoot();
        QVERIFY(groups && tree->MiddlewaresRoot());
        // The series has no Ethernet MAC, so no lwIP page.
        QCOMPARE(Texts(tree->MiddlewaresRoot()), (QStringList{"    FREERTOS", "    USB_DEVICE"}));
        const QStringList top = Texts(groups);
        QStringList expectedTop;
        for (const QString &name : e.top)
            expectedTop << "   " + name;
        QCOMPARE(top, expectedTop);
        QStringList timerLeaves;
        for (const QString &name : e.timers)
            timerLeaves << "    " + name;
        QTreeWidgetItem *timers = groups->child(top.indexOf("   TMR"));
        QCOMPARE(Texts(timers), timerLeaves);
        QCOMPARE(groups->child(top.indexOf("   USART"))->childCount(), e.usartCount);
        QCOMPARE(PeripheralsConfig::ItemLamp(groups->child(4)), QString(":/image/greenStone.png"));
        QCOMPARE(PeripheralsConfig::ItemLamp(timers), QString(":/image/background-light.png"));

        // One page per entry; every leaf shows its own page and no other.
        QCOMPARE(w->m_ipPages.size() + 3, w->m_peripheralList.size());
        QVERIFY(w->m_gpioPage && w->m_nvicPage);
        QCOMPARE(w->m_dmaPages.size(), 1);
        QCOMPARE(w->m_midPages.size(), 2);
        QCOMPARE(w->findChildren<IP_ModeAndConfiguration *>().size(), w->m_ipPages.size());
        QCOMPARE(w->findChildren<PeripheralsConfig *>().size(), 1);
        QCOMPARE(w->findChildren<ChipView *>().size(), 1);
        QCOMPARE(w->m_pageSplitter->count(), 3);
        // One clock page, made when first needed.
        QVERIFY(w->m_clockConfig->Page());
        QCOMPARE(w->m_clockConfig->findChildren<VN48MCUPLL *>().size(), 1);
        const QList<QTreeWidgetItem *> leaves = tree->Leaves();
        QCOMPARE(leaves.size(), w->m_peripheralList.size() + w->m_middlewareList.size());
        for (QTreeWidgetItem *leaf : leaves) {
            const QString name = leaf->text(0).trimmed();
            tree->ListItem_Clicked(leaf, 0);
            QCOMPARE(VisiblePages(*w), QStringList({name}));
            QVERIFY(w->m_pageContainer->isVisible());
        }

        // The system pages show the design's data.
        // The GPIO page lists the pins a new design already uses, and says whether there are any.
        int configured = 0;
        for (const MCUPinsBaseInfo &pin : w->m_devicePinInfo->pinsList)
            configured += pin.NotRemapped && !DevicePinInfo::AssignmentOf(pin).signalNames.isEmpty();
        QCOMPARE(w->m_gpioPage->GpioTable()->Table()->rowCount(), configured);
        QCOMPARE(w->m_gpioPage->PageStatus(), configured ? IP_CONFIGURED : IP_NOT_CONFIGURED);
        QVERIFY(!w->m_pinList.isEmpty() && w->m_pinList.size() < pinCount);
        int available = 0;
        for (const NvicInterruptInfo *info : qAsConst(w->m_nvicInterrupts))
            available += info->available;
        // The ten system exceptions and the clock's interrupt, whose page is always in use.
        QCOMPARE(available, 11);
        // Every interrupt has its row; only the available ones can be switched.
        const NVIC_Settings *nvicTable = w->m_nvicPage->GetNVICSettings();
        QCOMPARE(nvicTable->Table()->rowCount(), w->m_nvicInterrupts.size());
        int switchable = 0;
        for (int row = 0; row < nvicTable->Table()->rowCount(); ++row)
            switchable += nvicTable->Table()->cellWidget(row, 0)->isEnabled();
        QCOMPARE(switchable, available);
        // A new design uses no request: both tables of the DMA page are empty.
        QCOMPARE(w->m_dmaPages.first()->Tabs()->count(), 2);
        QCOMPARE(w->m_dmaPages.first()->RequestTable()->RequestTable()->rowCount(), 0);
        QCOMPARE(w->m_dmaPages.first()->MemToMemTable()->RequestTable()->rowCount(), 0);

        // DMA: one controller description with 7 + 5 channels gives 12 memory-to-memory requests,
        // the 11 copies in front.
        QCOMPARE(w->m_dmaControllers.size(), 1);
        const DMAControllerInfo *dma = w->m_dmaControllers.first();
        QCOMPARE(dma->name, QString("DMA"));
        QCOMPARE(dma->firstChannelCount, 7);
        QCOMPARE(dma->secondChannelCount, 5);
        QCOMPARE(dma->channelOptions.size(), 12);
        int memToMem = 0;
        for (const DMARequest *request : dma->requests)
            memToMem += request->Name == "MEMTOMEM";
        QCOMPARE(memToMem, 12);
        for (int i = 0; i < 11; ++i)
            QVERIFY(dma->requests.at(i)->Name == "MEMTOMEM" && dma->requests.at(i)->placements.isEmpty());
        const DMARequest *described = nullptr;   // the one read from the description comes last
        for (const DMARequest *request : dma->requests)
            if (request->Name == "MEMTOMEM")
                described = request;
        QCOMPARE(described->placements.size(), 12);   // every channel serves it

        // Interrupts of the shipped NVIC description: every "IRQn" value parses.
        QCOMPARE(w->m_nvicInterrupts.size(), e.interrupts);
        const NvicInterruptInfo *first = w->m_nvicInterrupts.first();
        QCOMPARE(first->irqName, QString("Reset_IRQn"));
        QVERIFY(first->available && !first->enableEditable && first->enabled && !first->preemptionEditable);
        const NvicInterruptInfo *pendSv = nullptr;
        const NvicInterruptInfo *overflow = nullptr;
        for (const NvicInterruptInfo *info : qAsConst(w->m_nvicInterrupts)) {
            if (info->irqName == "PendSV_IRQn")
                pendSv = info;
            if (info->irqName == "TMR1_OVF_TMR10_IRQn")
                overflow = info;
        }
        QVERIFY(pendSv && overflow);
        QCOMPARE(pendSv->preemptionDefault, 15);
        QCOMPARE(pendSv->preemptionPriority, 15);
        QCOMPARE(overflow->handlerName, QString("TMR1_OVF_TMR10_IRQHandler"));
        QVERIFY(!overflow->available && overflow->enableEditable && !overflow->enabled && !overflow->keepHandler);
        // The overflow interrupt is shared with TMR10, and serves the time base of either timer.
        QCOMPARE(overflow->owners, QStringList({"TMR1", "TMR10", "TimeBase_TMR1_SYSTEM_FORNVIC",
                                                "TimeBase_TMR10_SYSTEM_FORNVIC"}));
        QCOMPARE(overflow->displayDescription, QString("TMR1 overflow interrupt"));

        // Clock and code views, then back.
        w->m_clockConfigButton->click();
        QVERIFY(w->m_clockConfig->isVisible() && !w->m_pageSplitter->isVisible());
        w->m_codeViewButton->click();
        QVERIFY(w->m_codeView->isVisible() && !w->m_clockConfig->isVisible());
        QCOMPARE(w->m_codeView->RootPath(), AppPaths::codeViewDir() + "/project");
        // Today's run writes no sources yet: a file placed by hand stands in for them.
        const QString mainFile = AppPaths::codeViewDir() + "/project/src/main.c";
        QFile written(mainFile);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write("int main(void);\n") > 0);
        written.close();
        w->m_codeView->OpenFile(mainFile);
        w->m_codeView->ShowFindDialog();
        QVERIFY(w->m_codeView->GetFindDialog()->isVisible());
        w->m_pinConfigButton->click();
        QVERIFY(w->m_pageSplitter->isVisible() && !w->m_codeView->isVisible());
        QVERIFY(w->m_codeView->GetFindDialog()->isHidden());
        // Back to the code: a new run, and the open tab stays.
        w->m_codeViewButton->click();
        QCOMPARE(w->m_codeView->OpenFiles().size(), 1);
        QVERIFY(w->m_codeView->GetFindDialog()->isHidden());
        w->m_pinConfigButton->click();

    }

    // Collects the objects of the open design, to check that ClearDesign deletes them.
    static QList<QPointer<QObject>> DesignObjects(const FormConfiguration &w)
    {
        const QList<QObject *> design = {w.m_peripheralsConfig, w.m_chipView, w.m_pageContainer, w.m_gpioPage,
                                         w.m_nvicPage, w.m_projectSetting, w.m_clockConfig->Page()};
        QList<QPointer<QObject>> objects;
        for (QObject *object : design)
            objects << object;
        for (auto *page : w.m_ipPages)
            objects << page;
        for (auto *page : w.m_dmaPages)
            objects << page;
        return objects;
    }

private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    // Two devices one after the other in one window: the second design replaces the first
    // without leaving any of it behind.
    void twoDevicesOneAfterTheOther()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&translator);
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        FormConfiguration w;
        w.RetranslateUi();

        const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR8", "TMR9",
                                    "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
        const QStringList head = {"CRM", "SYSTEM", "DEBUG", "GPIO", "NVIC", "DMA", "ADC", "DAC", "TMR", "USART",
                                  "SPI", "I2S", "I2C", "CAN"};
        const QStringList tail = {"USBFS", "ACC", "SPIM", "CRC", "WDT", "WWDT", "RTC", "PWC", "EXINT"};
        CheckNewDesign(&w, &translator, {"VN48C536EVGT7", head + QStringList{"SDIO", "XMC"} + tail, timers, 8, 100, 83});
        if (QTest::currentTestFailed())
            return;
        const QList<QPointer<QObject>> first = DesignObjects(w);
        const int firstConnections = w.Connections().size();

        w.ClearDesign();
        for (const QPointer<QObject> &object : first)
            QVERIFY2(!object, "an object of the previous design survived ClearDesign");
        QVERIFY(w.m_ipPages.isEmpty() && !w.m_peripheralsConfig && !w.m_chipView && !w.m_pageContainer);
        QCOMPARE(w.m_pageSplitter->count(), 0);
        QVERIFY(w.Connections().isEmpty());

        // The small package has no external memory bus, no UART8 and only the second SDIO.
        CheckNewDesign(&w, &translator, {"VN48C536ECBT7", head + QStringList{"SDIO2"} + tail, timers, 7, 48, 83});
        if (QTest::currentTestFailed())
            return;
        // Fewer peripherals, so fewer connections: none of the first design's are left.
        QVERIFY(w.Connections().size() < firstConnections);
        for (const auto &connection : w.Connections())
            QVERIFY(connection.sender && connection.receiver);

        // Without ClearDesign first, the start page's New still replaces the open design.
        const QList<QPointer<QObject>> second = DesignObjects(w);
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        for (const QPointer<QObject> &object : second)
            QVERIFY(!object);
        QCOMPARE(w.m_pageSplitter->count(), 3);
        QCOMPARE(w.Connections().size(), firstConnections);
    }

    // Every shipped device, as a new user meets it: a new design opens the configuration window
    // with the package drawn and every instance in the tree; a few signals given on the package
    // survive saving and opening again, and the reopened design saves to the same file.
    void everyShippedDeviceMakesADesign_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<int>("pins");
        const struct {
            const char *series, *device, *package;
            int pins;
        } rows[] = {
            {"VN48C536E", "VN48C536ECBT7", "LQFP48", 48},   {"VN48C536E", "VN48C536EVGT7", "LQFP100", 100},
            {"VN48C539", "VN48C539RCT7", "LQFP64", 64},     {"VN48C539", "VN48C539VGT7", "LQFP100", 100},
            {"VN48V536E", "VN48V536ERCT7", "LQFP64", 64},   {"VN48V536E", "VN48V536EVET7", "LQFP100", 100},
            {"VN48C570", "VN48C570RCT7", "LQFP64", 64},     {"VN48C570", "VN48C570VET7", "LQFP100", 100},
            {"VN48C512", "VN48C512CCT7", "LQFP48", 48},     {"VN48C512", "VN48C512VET7", "LQFP100", 100},
            {"VN48C516", "VN48C516RCT7", "LQFP64", 64},     {"VN48C516", "VN48C516VGT7", "LQFP100", 100},
            {"VN48C697", "VN48C697RGT7", "LQFP64", 64},     {"VN48C697", "VN48C697VGT7", "LQFP100", 100},
            {"VN48C680", "VN48C680RET7", "LQFP64", 64},     {"VN48C681", "VN48C681VGT7", "LQFP100", 100},
            {"VN48C683", "VN48C683RET7", "LQFP64", 64},     {"VN48C683", "VN48C683VGT7", "LQFP100", 100},
        };
        for (const auto &r : rows)
            QTest::newRow(r.device) << r.series << r.device << r.package << r.pins;
    }
    void everyShippedDeviceMakesADesign()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(int, pins);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, series, device, package);
        QVERIFY(w.isVisible() && w.m_pageSplitter->isVisible());
        QCOMPARE(w.m_deviceLabel->text(), "  " + device + "  ");
        QVERIFY(w.m_clockConfig->HasPage());

        // The package: every pin drawn on a body of its size.
        QCOMPARE(w.m_devicePinInfo->pinsList.size(), pins);
        QCOMPARE(w.m_chipView->PinRectItems().size(), pins);
        QVERIFY(w.m_chipView->BodySize().width() > pins * 4);

        // The tree: one leaf per instance of the device, each opening its own page.
        QStringList listed, leaves;
        for (const char *list : {"PeripheralsList", "MiddlewaresList"})
            for (const IPListItem &ip : ChipDatabaseReader::ReadIPList(w.m_deviceFilePath, list))
                listed << ip.InstanceName;
        for (QTreeWidgetItem *leaf : w.m_peripheralsConfig->Leaves())
            leaves << leaf->text(0).trimmed();
        listed.sort();
        leaves.sort();
        QCOMPARE(leaves, listed);
        QVERIFY(listed.size() > 30);

        auto inUse = [&w]() {
            QStringList out;
            for (const MCUPinsBaseInfo &pin : w.m_devicePinInfo->pinsList)
                for (const PinFunctionInfo &f : pin.FunctionList)
                    if (f.State > 0)
                        out << pin.PinName + ":" + f.Func;
            return out;
        };
        // The new design's default modes hold pins of their own: the debug port, whose serial wire
        // is reserved on every series, whatever form its DEBUG page gives the choice.
        const QStringList defaults = inUse();
        QVERIFY(!defaults.isEmpty());
        QVERIFY(defaults.first().contains("DEBUG_"));
        QVERIFY2(defaults.contains("PA13:DEBUG_JTMS_SWDIO") && defaults.contains("PA14:DEBUG_JTCK_SWCLK"),
                 qPrintable(defaults.join(' ')));

        // Three signals given by hand, on the first free pins that offer a peripheral function.
        QStringList assigned;
        const QList<MCUPinsBaseInfo> pinList = w.m_devicePinInfo->pinsList; // the model changes on each choice
        for (const MCUPinsBaseInfo &pin : pinList) {
            if (assigned.size() == 3)
                break;
            if (!DevicePinInfo::AssignmentOf(pin).signalNames.isEmpty())
                continue;
            for (const PinFunctionInfo &f : pin.FunctionList) {
                if (f.Func.startsWith("GPIO_") || f.Func.startsWith("EXINT"))
                    continue;
                PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pin.PinNum);
                QVERIFY(item);
                CustomPinAction *action = item->FindAction(pin.PinName, f.Func);
                QVERIFY2(action, qPrintable(pin.PinName + " " + f.Func));
                action->trigger();
                assigned << pin.PinName + ":" + f.Func;
                break;
            }
        }
        QCOMPARE(assigned.size(), 3);
        QStringList expected = defaults + assigned;
        std::sort(expected.begin(), expected.end());
        const auto sortedInUse = [&inUse]() {
            QStringList out = inUse();
            std::sort(out.begin(), out.end());
            return out;
        };
        QCOMPARE(sortedInUse(), expected);

        const QString file = dir.file(device + ".VFBP");
        messages.paths.enqueue(file);
        w.SaveProject_Action_Triggered();
        QCOMPARE(w.m_designFilePath, file);
        QVERIFY(messages.texts().isEmpty());
        w.SaveProject_Action_Triggered(); // the project is named after the file from now on
        QCOMPARE(messages.dialogs.size(), 1);
        const QString saved = ReadText(file);
        QVERIFY(saved.contains("<MCUName>" + device + "</MCUName>"));
        QVERIFY(saved.contains("<MCUPackage>" + package + "</MCUPackage>"));

        QVERIFY(w.OpenDesign(file, false));
        QCOMPARE(w.m_mcuName, device);
        QCOMPARE(w.m_chipView->PinRectItems().size(), pins);
        QCOMPARE(sortedInUse(), expected);
        w.SaveProject_Action_Triggered();
        QCOMPARE(ReadText(file), saved);
    }

    // The debug port switched off on its page and its pins then chosen on the package: the page
    // takes its mode from the pins, and the first save already writes what that mode implies, so
    // opening and saving again gives the same file, on every series.
    void debugPortChosenOnItsPinsSavesAsReopened_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("pins");   // "PIN:SIGNAL" chosen from the pin menus, in order
        const struct {
            const char *series, *device, *package;
        } devices[] = {
            {"VN48C536E", "VN48C536EVGT7", "LQFP100"}, {"VN48C539", "VN48C539VGT7", "LQFP100"},
            {"VN48V536E", "VN48V536EVET7", "LQFP100"}, {"VN48C570", "VN48C570VET7", "LQFP100"},
            {"VN48C574", "VN48C574VET7", "LQFP100"},   {"VN48C512", "VN48C512VET7", "LQFP100"},
            {"VN48C516", "VN48C516VGT7", "LQFP100"},   {"VN48C697", "VN48C697VGT7", "LQFP100"},
            {"VN48C680", "VN48C680VGT7", "LQFP100"},   {"VN48C683", "VN48C683VGT7", "LQFP100"},
        };
        const QStringList serialWire{"PA13:DEBUG_JTMS_SWDIO", "PA14:DEBUG_JTCK_SWCLK"};
        for (const auto &d : devices)
            QTest::addRow("%s serial wire and trace", d.device)
                << d.series << d.device << d.package << serialWire + QStringList{"PB3:DEBUG_JTDO_SWO"};
        QTest::newRow("VN48C512VET7 trace alone")
            << "VN48C512" << "VN48C512VET7" << "LQFP100" << QStringList{"PB3:DEBUG_JTDO_SWO"};
        QTest::newRow("VN48C536EVGT7 serial wire alone")
            << "VN48C536E" << "VN48C536EVGT7" << "LQFP100" << serialWire;
    }
    void debugPortChosenOnItsPinsSavesAsReopened()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(QStringList, pins);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, series, device, package);
        IP_ModeAndConfiguration *debug = nullptr;
        for (IP_ModeAndConfiguration *page : w.m_ipPages)
            if (page->GetInstanceName() == "DEBUG")
                debug = page;
        QVERIFY(debug);
        for (ProComboBox *box : debug->GetComboBoxList())
            box->setCurrentIndex(0);
        for (ProCheckBox *box : debug->GetCheckBoxList())
            if (box->isChecked())
                box->click();
        for (const QString &choice : pins) {
            const QString pinName = choice.section(':', 0, 0);
            const QString signal = choice.section(':', 1);
            int pinNum = -1;
            for (const MCUPinsBaseInfo &pin : w.m_devicePinInfo->pinsList)
                if (pin.PinName == pinName)
                    pinNum = pin.PinNum;
            PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pinNum);
            QVERIFY2(item, qPrintable(choice));
            CustomPinAction *action = item->FindAction(pinName, signal);
            QVERIFY2(action, qPrintable(choice));
            action->trigger();
        }

        const QString file = dir.file("debug.VFBP");
        messages.paths.enqueue(file);
        w.SaveProject_Action_Triggered();
        QCOMPARE(w.m_designFilePath, file);
        w.SaveProject_Action_Triggered();   // the project is named after the file from now on
        const QString saved = ReadText(file);
        QVERIFY(saved.contains("DEBUG"));

        FormConfiguration reopened;
        QVERIFY(reopened.OpenDesign(file, false));
        reopened.SaveProject_Action_Triggered();
        QCOMPARE(ReadText(file), saved);
        // Looked at, the page has nothing to add either.
        reopened.GetSelectIPName("DEBUG");
        reopened.SaveProject_Action_Triggered();
        QCOMPARE(ReadText(file), saved);
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    // A signal and a label given on the package appear in the GPIO page's row of that pin.
    void gpioPageFollowsThePackageView()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        PinQGraphicsRectItem *pb6 = w.m_chipView->FindPinRectItem(92);
        QVERIFY(pb6);
        CustomPinAction *tx = pb6->FindAction("PB6", "USART1_TX");
        QVERIFY(tx);
        tx->trigger();
        pb6 = w.m_chipView->FindPinRectItem(92); // the scene is redrawn
        pb6->EnterLabelAction(nullptr);
        QTest::keyClicks(pb6->LabelDialog()->LabelEdit(), "TX_LINE");
        QTest::keyClick(pb6->LabelDialog()->LabelEdit(), Qt::Key_Return);

        const QTableWidget *table = w.m_gpioPage->GpioTable()->Table();
        int row = -1;
        for (int i = 0; i < table->rowCount(); ++i)
            if (table->item(i, GPIOSettingWidget::PinNameColumn)->text() == "PB6")
                row = i;
        QVERIFY(row >= 0);
        QCOMPARE(table->item(row, GPIOSettingWidget::SignalColumn)->text(), QString("USART1_TX"));
        QCOMPARE(table->item(row, GPIOSettingWidget::LabelColumn)->text(), QString("TX_LINE"));
        QCOMPARE(w.m_gpioPage->PageStatus(), IP_CONFIGURED);
    }

    // The switch with the real translation files: the window, the tree, the pages and the
    // chip-database texts follow; Cancel leaves everything.
    void languageSwitchWithTheShippedTranslations()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&translator);
        FormConfiguration w;
        w.RetranslateUi();
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        IP_ModeAndConfiguration *crm = w.m_ipPages.first();
        QTreeWidgetItem *adc = w.m_peripheralsConfig->PeripheralsRoot()->child(6)->child(0);
        const NvicInterruptInfo *reset = w.m_nvicInterrupts.first();
        const QString englishTitle = crm->HeaderLabel()->text();
        QCOMPARE(englishTitle, QString("CRM Mode and Configuration"));

        messages.answers.enqueue(QMessageBox::Cancel);
        w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 0);
        QVERIFY(w.m_englishAction->isChecked() && !w.m_chineseAction->isChecked());
        QCOMPARE(w.m_pinConfigButton->text(), QString("Pin out && Configuration"));
        QCOMPARE(crm->HeaderLabel()->text(), englishTitle);
        QVERIFY(!QFile::exists(AppPaths::configFile()));

        messages.answers.enqueue(QMessageBox::Yes);
        w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 1);
        QVERIFY(w.m_chineseAction->isChecked() && !w.m_englishAction->isChecked());
        QCOMPARE(w.m_pinConfigButton->text(), QString::fromUtf8("引脚与配置"));
        QCOMPARE(w.m_clockConfigButton->text(), QString::fromUtf8("时钟配置"));
        QCOMPARE(w.m_helpMenu->title(), QString::fromUtf8("帮助"));
        QCOMPARE(w.m_peripheralsConfig->TitleLabel()->text(), QString::fromUtf8("模块分类"));
        QCOMPARE(adc->toolTip(0), QString::fromUtf8("ADC1:\n12位模数转换器\n"));
        QCOMPARE(crm->HeaderLabel()->text(), QString::fromUtf8("CRM 模式与配置"));
        QCOMPARE(crm->ModeLabels().first()->text(), QString::fromUtf8("高速外部时钟（HEXT）"));
        QCOMPARE(crm->GetComboBoxList().first()->itemText(0), QString::fromUtf8("禁用"));
        QCOMPARE(reset->displayDescription, QString::fromUtf8("复位"));
        QCOMPARE(w.m_nvicPage->GetNVICSettings()->Table()->cellWidget(0, 0)->toolTip(), QString::fromUtf8("复位\n"));
        QCOMPARE(w.m_nvicPage->GetNVICSettings()->Table()->horizontalHeaderItem(0)->text(),
                 QString::fromUtf8("NVIC中断表"));
        QCOMPARE(w.m_nvicPage->PriorityGroupComboBox()->currentText(), QString::fromUtf8("4位抢占优先级 0位子优先级"));
        QCOMPARE(w.m_nvicPage->ShowComboBox()->currentText(), QString::fromUtf8("全部中断"));
        QString stored;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "Language", stored));
        QCOMPARE(stored, QString("UI_CH"));

        messages.answers.enqueue(QMessageBox::Yes);
        w.m_englishAction->trigger();
        QCOMPARE(UiLanguageFlag, 0);
        QCOMPARE(w.m_pinConfigButton->text(), QString("Pin out && Configuration"));
        QCOMPARE(crm->HeaderLabel()->text(), englishTitle);
        QCOMPARE(adc->toolTip(0), QString("ADC1:\n12-bit analog-to-digital converter\n"));
        QCOMPARE(reset->displayDescription, QString("Reset"));
        QVERIFY(ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "Language", stored));
        QCOMPARE(stored, QString("UI_EN"));
        QCoreApplication::removeTranslator(&translator);
    }
};

FORGE_TEST_CLASS(TestShippedDesign)
#include "tst_ShippedDesign.moc"
