#include "TestDoubles.h"
#include "TestRegistry.h"
#include "MidPages.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "app/PeripheralsConfig.h"
#include "chipdb/UiLanguage.h"
#include "design/DesignPageRecord.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/middleware/Mid_ParamSettingWidget.h"
#include "pages/peripheral/OneParamWidget.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomLineEdit.h"
#include "pages/middleware/freertos/FreeRTOSTablePage.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"

#include "widgets/CustomTabWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <algorithm>

// The middleware pages of a shipped device as a new user meets them in the window: the lamps, the
// semaphores the window routes between them, the language switch, save and reopen, the reset.
class TestMiddlewareWalk : public QObject
{
    Q_OBJECT

    static Mid_ModeAndConfiguration *Mid(const FormConfiguration &w, const QString &name) { return MidPageNamed(w, name); }

    // The row of that parameter in the rows given.
    static OneParamWidget *Row(const QList<OneParamWidget *> &rows, const QString &name)
    {
        for (OneParamWidget *row : rows)
            if (row->GetRefParameter().Name == name)
                return row;
        return nullptr;
    }
    static QList<OneParamWidget *> Rows(Mid_ModeAndConfiguration *page) { return windowsteps::ParameterRows(page); }

    static QString Lamp(const FormConfiguration &w, const QString &name)
    {
        QTreeWidgetItem *root = w.m_peripheralsConfig->MiddlewaresRoot();
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0).trimmed() == name)
                return PeripheralsConfig::ItemLamp(root->child(i));
        return QString();
    }

private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    void newUserWalk()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&translator);
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        FormConfiguration w;
        w.RetranslateUi();
        // A series with an Ethernet MAC, so with the lwIP page.
        w.StartNewDesign(&translator, "VN48C539", "VN48C539VGT7", "LQFP100");
        QVERIFY(messages.messages.isEmpty());
        Mid_ModeAndConfiguration *freertos = Mid(w, "FREERTOS");
        Mid_ModeAndConfiguration *usb = Mid(w, "USB_DEVICE");
        Mid_ModeAndConfiguration *lwip = Mid(w, "LWIP");
        QVERIFY(freertos && usb && lwip);
        const QString off = Lamp(w, "FREERTOS");
        // What the SYSTEM page's time base grants them from the start.
        const QStringList usbBase = usb->GetSemaphoreList();
        const QStringList freertosBase = freertos->GetSemaphoreList();
        QVERIFY(lwip->GetSemaphoreList().isEmpty());

        // FREERTOS on: its lamp lights and the USB and lwIP pages receive its semaphore.
        freertos->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(Lamp(w, "FREERTOS"), QString(":/image/greenStone.png"));
        QCOMPARE(usb->GetSemaphoreList(), usbBase + QStringList{"FREERTOS_MID_USED"});
        QCOMPARE(lwip->GetSemaphoreList(), QStringList{"FREERTOS_MID_USED"});

        // USB device class, then "Disable": FREERTOS receives the class and loses it again.
        ProComboBox *usbClass = usb->GetComboBoxList().first();
        usbClass->setCurrentIndex(usbClass->findText("Communication Device Class"));
        QCOMPARE(Lamp(w, "USB_DEVICE"), QString(":/image/greenStone.png"));
        QCOMPARE(freertos->GetSemaphoreList(),
                 freertosBase + QStringList({"FREERTOS_MID_USED", "USB_DEVICE_USED", "USB_DEVICE_FS1_CDC"}));
        usbClass->setCurrentIndex(0);
        QCOMPARE(Lamp(w, "USB_DEVICE"), off);
        QCOMPARE(freertos->GetSemaphoreList(), freertosBase + QStringList{"FREERTOS_MID_USED"});

        lwip->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(Lamp(w, "LWIP"), QString(":/image/greenStone.png"));

        // Chinese and back.
        messages.answers.enqueue(QMessageBox::Yes);
        w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 1);
        QCOMPARE(usbClass->itemText(1), QString::fromUtf8("通信设备类"));
        QCOMPARE(freertos->GetCheckBoxList().first()->text(), QString::fromUtf8("使能"));
        messages.answers.enqueue(QMessageBox::Yes);
        w.m_englishAction->trigger();
        QCOMPARE(usbClass->itemText(1), QString("Communication Device Class"));
        QCOMPARE(usbClass->itemText(0), QString("Disable"));
        QVERIFY(freertos->GetCheckBoxList().first()->isChecked());

        // Saved and opened again: all back.
        const QString path = dir.file("walk.VFBP");
        QVERIFY(w.WriteDesignFile(path));
        QVERIFY(w.OpenDesign(path, true));
        freertos = Mid(w, "FREERTOS");
        usb = Mid(w, "USB_DEVICE");
        lwip = Mid(w, "LWIP");
        QVERIFY(freertos->GetCheckBoxList().first()->isChecked());
        QVERIFY(lwip->GetCheckBoxList().first()->isChecked());
        QCOMPARE(usb->GetComboBoxList().first()->currentIndex(), 0);
        QCOMPARE(Lamp(w, "FREERTOS"), QString(":/image/greenStone.png"));
        QCOMPARE(Lamp(w, "LWIP"), QString(":/image/greenStone.png"));
        QCOMPARE(Lamp(w, "USB_DEVICE"), off);
        QVERIFY(usb->GetSemaphoreList().contains("FREERTOS_MID_USED"));

        // The design reset: every middleware page as just built.
        messages.answers.enqueue(QMessageBox::Yes);
        w.AllConfigReset();
        for (Mid_ModeAndConfiguration *page : w.m_midPages) {
            QVERIFY(!page->HasModeSelected());
            QCOMPARE(page->GetIPStatus(), IP_NOT_CONFIGURED);
            QVERIFY(!page->GetSemaphoreList().contains("FREERTOS_MID_USED"));
            QVERIFY(!page->GetSemaphoreList().contains("LWIP_USED"));
            QCOMPARE(Lamp(w, page->GetName()), off);
        }
    }

    // What the FREERTOS page hands on through the window: its interrupt priority ceiling to the
    // NVIC page, its parameters to the lwIP page; and the longest task name back to its model.
    void freeRtosRelays()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.StartNewDesign(nullptr, "VN48C539", "VN48C539VGT7", "LQFP100");
        Mid_ModeAndConfiguration *freertos = Mid(w, "FREERTOS");
        Mid_ModeAndConfiguration *lwip = Mid(w, "LWIP");
        QVERIFY(freertos && lwip && w.m_nvicPage);
        freertos->GetCheckBoxList().first()->setChecked(true);
        Mid_ParamSettingConfiguration *model = freertos->ParamConfig();
        model->ParamModefySlot("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", "3", VALUE_DECIMAL, true, true);
        model->HandleTimeout();
        QCOMPARE(w.m_nvicPage->GetNVICSettings()->FreeRTOSInterruptPriorityLimit(), 3);

        model->ParamModefySlot("configUSE_TIMERS", "0", VALUE_NOT_INTEGER, true, true);
        model->HandleTimeout();
        bool timersOff = false;
        for (const RefParameter &parameter : lwip->ParamConfig()->GetOtherMidParamList())
            timersOff = timersOff || (parameter.Name == "configUSE_TIMERS" && parameter.CurrentValue == "0");
        QVERIFY(timersOff);

        FreeRTOSTablePage *tasks = freertos->FreeRTOSTablePages().first();
        QCOMPARE(tasks->GetParameterTabName().TabKey, QString("Tasks"));
        tasks->GetTableWidget()->item(0, 0)->setText("twelve_chars");
        QCOMPARE(model->GetParamByName("configMAX_TASK_NAME_LEN").Min, QString("12"));
        // A limit below the longest name is raised to it by the model's check.
        model->ParamModefySlot("configMAX_TASK_NAME_LEN", "5", VALUE_DECIMAL, true, true);
        model->HandleTimeout();
        QVERIFY(model->GetParamByName("configMAX_TASK_NAME_LEN").CurrentValue.toInt() >= 12);
    }

    // FreeRTOS turned on and off again beside lwIP: the stack's options the design holds are those
    // it has when opened again (the thread bounds that follow the kernel's settings were kept
    // without the kernel, and the file left out the values they raised: the code differed); and so
    // they stay when the stack is then set to run threads, the kernel still off (the first window
    // bounded them by the kernel's settings it kept, the opened one by none).
    void lwipOptionsAfterTheKernelComesAndGoes()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        const auto options = [](Mid_ModeAndConfiguration *lwip) {
            lwip->ParamConfig()->HandleTimeout();
            QStringList held;
            for (const RefParameter &parameter : lwip->GetParamList())
                held << parameter.Name + "=" + parameter.CurrentValue + " min " + parameter.Min;
            return held;
        };
        FormConfiguration w;
        w.StartNewDesign(nullptr, "VN48C539", "VN48C539VGT7", "LQFP100");
        Mid(w, "LWIP")->GetCheckBoxList().first()->setChecked(true);
        Mid(w, "FREERTOS")->GetCheckBoxList().first()->setChecked(true);
        QCoreApplication::processEvents();
        Mid(w, "FREERTOS")->GetCheckBoxList().first()->setChecked(false);
        QCoreApplication::processEvents();
        const QStringList live = options(Mid(w, "LWIP"));
        QVERIFY(live.contains("NO_SYS=1 min "));
        const QString path = dir.file("kernel.VFBP");
        QVERIFY(w.WriteDesignFile(path));
        FormConfiguration again;
        QVERIFY(again.OpenDesign(path, false));
        QCOMPARE(options(Mid(again, "LWIP")), live);
        // The stack then set to run threads, the kernel still off, in both windows.
        for (FormConfiguration *window : {&w, &again}) {
            Mid(*window, "LWIP")->ParamConfig()->ParamModefySlot("NO_SYS", "0", VALUE_DECIMAL, true, true);
            QCoreApplication::processEvents();
        }
        QCOMPARE(options(Mid(again, "LWIP")), options(Mid(w, "LWIP")));
    }

    // The kernel's stack raised, lwIP on beside it, then both off and the design saved and opened:
    // lwIP and the kernel turned on again in both windows bound lwIP's threads alike (the first
    // window kept the kernel's old list and raised the threads' stacks to its minimum before the
    // kernel, back at its defaults, sent its own).
    void lwipThreadsFollowTheKernelTurnedOnAgain()
    {
        windowsteps::NewDesignWindow d("VN48C539", "VN48C539VGT7", "LQFP100");
        const auto on = [](FormConfiguration &w, const char *page, bool checked) {
            Mid(w, page)->GetCheckBoxList().first()->setChecked(checked);
            QCoreApplication::processEvents();
        };
        const auto stacks = [](FormConfiguration &w) {
            Mid_ModeAndConfiguration *lwip = Mid(w, "LWIP");
            lwip->ParamConfig()->HandleTimeout();
            QStringList held;
            for (const RefParameter &parameter : lwip->GetParamList())
                if (parameter.Name.contains("STACK"))
                    held << parameter.Name + "=" + parameter.CurrentValue + " min " + parameter.Min;
            return held;
        };
        on(d.w, "FREERTOS", true);
        Mid(d.w, "FREERTOS")->ParamConfig()->ParamModefySlot("configMINIMAL_STACK_SIZE", "764", VALUE_DECIMAL, true,
                                                             true);
        Mid(d.w, "FREERTOS")->ParamConfig()->HandleTimeout();
        on(d.w, "LWIP", true);
        QVERIFY2(stacks(d.w).contains("TCPIP_THREAD_STACKSIZE=764 min 764"), qPrintable(stacks(d.w).join(", ")));
        on(d.w, "FREERTOS", false);
        on(d.w, "LWIP", false);
        const QString path = d.dir.file("kernel.VFBP");
        QVERIFY(d.w.WriteDesignFile(path));
        FormConfiguration again;
        QVERIFY(again.OpenDesign(path, false));
        for (FormConfiguration *w : {&d.w, &again}) {
            on(*w, "LWIP", true);
            on(*w, "FREERTOS", true);
        }
        QCOMPARE(stacks(again), stacks(d.w));
    }

    // An option whose default follows another (TCP's out-of-sequence queue follows TCP), saved
    // while it followed, goes on following in the design opened again (the opening took the saved
    // value for one chosen by hand, and it stood when TCP came back on).
    void anOptionThatFollowsAnotherFollowsItAfterTheOpening()
    {
        windowsteps::NewDesignWindow d("VN48C539", "VN48C539VGT7", "LQFP100");
        Mid(d.w, "LWIP")->GetCheckBoxList().first()->setChecked(true);
        const auto set = [](Mid_ModeAndConfiguration *lwip, const QString &name, const QString &value) {
            lwip->ParamConfig()->ParamModefySlot(name, value, VALUE_DECIMAL, true, true);
            lwip->ParamConfig()->HandleTimeout();
        };
        const auto held = [](Mid_ModeAndConfiguration *lwip) {
            lwip->ParamConfig()->HandleTimeout();
            return lwip->ParamConfig()->GetParamByName("TCP_QUEUE_OOSEQ").CurrentValue;
        };
        set(Mid(d.w, "LWIP"), "LWIP_TCP", "0");
        QCOMPARE(held(Mid(d.w, "LWIP")), QString("0"));
        const QString path = d.dir.file("tcp.VFBP");
        QVERIFY(d.w.WriteDesignFile(path));
        FormConfiguration again;
        QVERIFY(again.OpenDesign(path, false));
        QCOMPARE(held(Mid(again, "LWIP")), QString("0"));
        for (FormConfiguration *w : {&d.w, &again})
            set(Mid(*w, "LWIP"), "LWIP_TCP", "1");
        QCOMPARE(held(Mid(d.w, "LWIP")), QString("1"));
        QCOMPARE(held(Mid(again, "LWIP")), QString("1"));
    }

    // The lwIP page's hardware checksum follows the MAC's checksum offload whichever page spoke
    // last: the converter's parameter list, relayed too, took the MAC's place, a value chosen then
    // stood against the MAC's, and the design opened again had the MAC's.
    void theChecksumFollowsTheMacWhateverPageSpokeLast()
    {
        const auto choose = [](OneParamWidget *r, const QString &value) {
            for (int i = 0; i < r->ComboBox()->count(); ++i)
                if (r->ValueOfComment(r->ComboBox()->itemText(i)) == value)
                    r->ComboBox()->setCurrentIndex(i);
        };
        const auto checksum = [](Mid_ModeAndConfiguration *lwip) {
            lwip->ParamConfig()->HandleTimeout();
            for (const RefParameter &parameter : lwip->GetParamList())
                if (parameter.Name == "CHECKSUM_BY_HARDWARE")
                    return parameter.CurrentValue;
            return QString();
        };
        windowsteps::NewDesignWindow d("VN48C539", "VN48C539VGT7", "LQFP100");
        FormConfiguration &w = d.w;
        w.GetSelectIPName("EMAC");
        QVERIFY(windowsteps::ChooseMode(w, "EMAC", "Mode", "RMII"));
        QCoreApplication::processEvents();
        Mid_ModeAndConfiguration *lwip = Mid(w, "LWIP");
        lwip->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(checksum(lwip), QString("0"));
        // The converter's panel relays its list.
        w.GetSelectIPName("ADC1");
        IP_ModeAndConfiguration *adc = windowsteps::Page(w, "ADC1");
        QVERIFY(adc->ModeCheckBox("IN1"));
        adc->ModeCheckBox("IN1")->click();
        QCoreApplication::processEvents();
        QVERIFY(adc->ParamPanel());
        w.GetSelectIPName("LWIP");
        OneParamWidget *lwipChecksum = Row(Rows(lwip), "CHECKSUM_BY_HARDWARE");
        QVERIFY(lwipChecksum && lwipChecksum->ComboBox());
        choose(lwipChecksum, "1");
        QCOMPARE(checksum(lwip), QString("0"));

        // The MAC's offload on: the stack's checksum follows, and the design keeps it.
        w.GetSelectIPName("EMAC");
        OneParamWidget *offload = Row(windowsteps::Page(w, "EMAC")->ParamPanel()->ParamRows(), "Hardware_Checksum");
        QVERIFY(offload && offload->ComboBox());
        choose(offload, "TRUE");
        QCoreApplication::processEvents();
        QCOMPARE(checksum(lwip), QString("1"));
        const QString path = d.dir.file("checksum.VFBP");
        QVERIFY(w.WriteDesignFile(path));
        FormConfiguration again;
        QVERIFY(again.OpenDesign(path, false));
        QCOMPARE(checksum(Mid(again, "LWIP")), QString("1"));
    }

    // A buffer size typed beyond what the USB buffer holds and the design saved at once, before the
    // page's rules had their tick: the file holds what the rules leave (the typed size, which the
    // rules bring within the buffer a moment later, went into the file and the code).
    void aSaveRightAfterAnEditHoldsWhatTheRulesLeave()
    {
        windowsteps::NewDesignWindow d("VN48C539", "VN48C539VGT7", "LQFP100");
        Mid_ModeAndConfiguration *usb = Mid(d.w, "USB_DEVICE");
        d.w.GetSelectIPName("USB_DEVICE");
        usb->GetComboBoxList().first()->setCurrentIndex(1);
        usb->RunPendingChecks();
        OneParamWidget *size = Row(Rows(usb), "DEVICE_FS1_Transmit_FIFO_Size_IN1");
        QVERIFY(size && size->LineEdit());
        size->LineEdit()->setText("768");
        size->Value_LineEdit_editingFinished();
        const QString path = d.dir.file("usb.VFBP");
        QVERIFY(d.w.WriteDesignFile(path));
        QCOMPARE(d.messages.texts(),
                 QStringList("The sum of endpoint transmit and receive FIFO sizes must be less than or equal to 768"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY2(!saved.contains("name=\"DEVICE_FS1_Transmit_FIFO_Size_IN1\" value=\"768\""), saved.constData());
        QVERIFY(saved.contains("name=\"DEVICE_FS1_Transmit_FIFO_Size_IN1\""));
    }

    // The kernel's heap typed larger, then a stack size only that heap allows: the design opened
    // again holds both, and says nothing (the stack came before the heap in the file, met the
    // default heap's bound, and was named as not fitting though the next pass took it).
    void aStackBoundByTheTypedHeapStaysThroughReopen()
    {
        windowsteps::NewDesignWindow d("VN48C512", "VN48C512VET7", "LQFP100");
        Mid_ModeAndConfiguration *freertos = Mid(d.w, "FREERTOS");
        d.w.GetSelectIPName("FREERTOS");
        freertos->GetCheckBoxList().first()->setChecked(true);
        freertos->RunPendingChecks();
        const auto type = [&](const QString &name, const QString &text) {
            OneParamWidget *row = Row(Rows(freertos), name);
            QVERIFY2(row && row->LineEdit(), qPrintable(name));
            row->LineEdit()->setText(text);
            row->Value_LineEdit_editingFinished();
            freertos->RunPendingChecks();
        };
        type("TOTAL_HEAP_SIZE", "28034");
        type("configMINIMAL_STACK_SIZE", "4427");
        const auto held = [](Mid_ModeAndConfiguration *page) {
            return page->ParamConfig()->GetParamByName("configMINIMAL_STACK_SIZE").CurrentValue + " "
                   + page->ParamConfig()->GetParamByName("TOTAL_HEAP_SIZE").CurrentValue;
        };
        QCOMPARE(held(freertos), QString("4427 28034"));
        const QString path = d.dir.file("stack.VFBP");
        QVERIFY(d.w.WriteDesignFile(path));
        QVERIFY(d.w.OpenDesign(path, true));
        QCOMPARE(held(Mid(d.w, "FREERTOS")), QString("4427 28034"));
        QVERIFY2(d.messages.texts().isEmpty(), qPrintable(d.messages.texts().join('\n')));
    }

    // Two USB cores' classes chosen in one order and one of them again: the values are saved in the
    // page's order, which the choices set; reopening keeps every value and kind, saves the same
    // lines, and from then on the same bytes.
    void theSavedValuesDoNotFollowTheOrderOfChoices()
    {
        windowsteps::NewDesignWindow d("VN48C512", "VN48C512VET7", "LQFP100");
        Mid_ModeAndConfiguration *usb = Mid(d.w, "USB_DEVICE");
        d.w.GetSelectIPName("USB_DEVICE");
        const QList<ProComboBox *> cores = usb->GetComboBoxList();
        QCOMPARE(cores.size(), 2);
        cores.at(0)->setCurrentIndex(1);
        cores.at(1)->setCurrentIndex(2);
        cores.at(0)->setCurrentIndex(0);
        cores.at(0)->setCurrentIndex(1);
        usb->RunPendingChecks();
        for (OneParamWidget *row : Rows(usb))
            if (row->LineEdit() && row->LineEdit()->isEnabled() && row->GetRefParameter().Type.toLower() == "string edit") {
                row->LineEdit()->setText("Board");
                row->Value_LineEdit_editingFinished();
            }
        usb->RunPendingChecks();
        const QByteArray saved = d.saved("usb.VFBP");
        QVERIFY(saved.count("value=\"Board\"") >= 2);
        FormConfiguration again;
        QVERIFY(again.OpenDesign(d.dir.file("usb.VFBP"), false));
        const auto held = [](Mid_ModeAndConfiguration *page) {
            QStringList entries;
            for (const RefParameter &p : page->ParamConfig()->GetParamList())
                entries << QString("%1=%2 (%3)").arg(p.Name, p.CurrentValue).arg(p.CurrentValueType);
            entries.sort();
            return entries;
        };
        QCOMPARE(held(Mid(again, "USB_DEVICE")), held(usb));
        const auto lines = [](const QByteArray &file) {
            QList<QByteArray> sorted = file.split('\n');
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        };
        const QByteArray reopened = windowsteps::SavedWithoutLocation(again, d.dir.file("again.VFBP"));
        QCOMPARE(lines(reopened), lines(saved));
        FormConfiguration third;
        QVERIFY(third.OpenDesign(d.dir.file("again.VFBP"), false));
        QCOMPARE(windowsteps::SavedWithoutLocation(third, d.dir.file("third.VFBP")), reopened);
    }

    // An address part typed beyond 255 on the lwIP page: the box shows the limit and says so once,
    // and the design holds what the box shows through save and reopen (the generator never meets
    // the part typed; a file holding one is named when it opens).
    void lwipAddressPartBeyondItsLimit()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.StartNewDesign(nullptr, "VN48C539", "VN48C539VGT7", "LQFP100");
        Mid_ModeAndConfiguration *lwip = Mid(w, "LWIP");
        QVERIFY(lwip);
        lwip->GetCheckBoxList().first()->setChecked(true);
        w.GetSelectIPName("LWIP");
        OneParamWidget *address = Row(Rows(lwip), "IP_ADDRESS");
        QVERIFY(address && address->LineEdit());
        address->LineEdit()->setText("192.168.1.300");
        address->Value_LineEdit_editingFinished();
        address->Value_LineEdit_editingFinished();   // the box losing its focus
        QCoreApplication::processEvents();           // told once the edit is over
        QCOMPARE(messages.texts(),
                 QStringList{"Each part of \"IP Address\" takes values from 0 to 255: 192.168.1.300 was set to "
                             "192.168.1.255."});
        QCOMPARE(address->LineEdit()->text(), QString("192.168.1.255"));
        lwip->ParamConfig()->HandleTimeout();
        const auto heldAddress = [](Mid_ModeAndConfiguration *page) {
            QString held;
            for (const RefParameter &parameter : page->GetParamList())
                if (parameter.Name == "IP_ADDRESS")
                    held = parameter.CurrentValue;
            return held;
        };
        QCOMPARE(heldAddress(lwip), QString("192.168.1.255"));

        const QString path = dir.file("lwip.VFBP");
        QVERIFY(w.WriteDesignFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.contains("192.168.1.255"));
        QVERIFY(!saved.contains("300"));
        messages.messages.clear();
        FormConfiguration reopened;
        QVERIFY(reopened.OpenDesign(path, false));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
        QCOMPARE(heldAddress(Mid(reopened, "LWIP")), QString("192.168.1.255"));
    }

    // The USB device page with a class: its settings on their two tabs; a descriptor text no C
    // string can hold and an id that is no hexadecimal number take their defaults again; an
    // endpoint FIFO past the buffer brings the box and shrinks to what is left.
    void usbDevicePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("boxes");
        QTest::newRow("product string") << "DEVICE_FS1_Product_CDC" << "Bench Port" << "Bench Port" << 0;
        QTest::newRow("product string with a quote") << "DEVICE_FS1_Product_CDC" << "My \"Port" << "default" << 0;
        QTest::newRow("manufacturer with a backslash") << "DEVICE_FS1_Manufacturer" << "A\\B" << "default" << 0;
        QTest::newRow("interface with a line break") << "DEVICE_FS1_Interface_CDC" << "a\nb" << "default" << 0;
        QTest::newRow("vendor id not hexadecimal") << "DEVICE_FS1_VID" << "12G4" << "default" << 0;
        QTest::newRow("endpoint FIFO past the buffer") << "DEVICE_FS1_Transmit_FIFO_Size_IN2" << "700" << "336" << 1;
    }
    void usbDevicePage()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, boxes);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.StartNewDesign(nullptr, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        Mid_ModeAndConfiguration *usb = Mid(w, "USB_DEVICE");
        QVERIFY(usb);
        ProComboBox *usbClass = usb->GetComboBoxList().first();
        usbClass->setCurrentIndex(usbClass->findText("Communication Device Class"));
        QStringList tabs;
        for (int i = 0; i < usb->ParamTabWidget()->count(); ++i)
            tabs << usb->ParamTabWidget()->tabText(i);
        QCOMPARE(tabs, QStringList({"Buffer Settings", "Device Descriptor"}));
        Mid_ParamSettingConfiguration *model = usb->ParamConfig();
        // The class reaches the generator with the page's settings.
        QCOMPARE(model->GetParamByName("USB_DEVICE_FS1_Mode").CurrentValue, QString("VM_USB_DEVICE_FS1_CDC"));
        const RefParameter before = model->GetParamByName(name);
        QVERIFY(!before.Name.isEmpty());
        model->ParamModefySlot(name, typed, VALUE_DECIMAL, true, true);
        model->HandleTimeout();
        QCOMPARE(model->GetParamByName(name).CurrentValue, kept == "default" ? before.DefaultValue : kept);
        QCOMPARE(messages.messages.size(), boxes);
    }

    // The USB page knows whether the kernel runs: the first task, not main.c, then starts the USB
    // application.
    void usbPageFollowsTheKernel()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.StartNewDesign(nullptr, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        Mid_ModeAndConfiguration *usb = Mid(w, "USB_DEVICE");
        Mid_ModeAndConfiguration *freertos = Mid(w, "FREERTOS");
        QVERIFY(usb && freertos);
        ProComboBox *usbClass = usb->GetComboBoxList().first();
        usbClass->setCurrentIndex(usbClass->findText("Communication Device Class"));
        auto underKernel = [usb] {
            usb->ParamConfig()->UpdateModeChange();
            return usb->ParamConfig()->GetParamByName("FREERTOS_MID_ENABLE").CurrentValue;
        };
        QCOMPARE(underKernel(), QString("FALSE"));
        freertos->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(underKernel(), QString("TRUE"));
        freertos->GetCheckBoxList().first()->setChecked(false);
        QCOMPARE(underKernel(), QString("FALSE"));
    }

    // The kernel page's hidden USB status, as the generator's record of the page holds it, follows
    // the USB pages whichever page was set first, and comes back so from the saved design: the
    // first task starts the USB application that main.c leaves to it.
    void kernelRecordFollowsTheUsbPages_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("usbPage");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("kernelFirst");
        QTest::newRow("C536E device, kernel first") << "VN48C536E,VN48C536EVGT7,LQFP100" << "USB_DEVICE"
                                                    << "USB_DEVICE_FS1" << "USB_DEVICE_FS1_CDC" << true;
        QTest::newRow("C536E device, USB first") << "VN48C536E,VN48C536EVGT7,LQFP100" << "USB_DEVICE"
                                                 << "USB_DEVICE_FS1" << "USB_DEVICE_FS1_CDC" << false;
        QTest::newRow("C652 host on FS2, USB first") << "VN48C652,VN48C652RET7,LQFP64" << "USB_HOST"
                                                     << "USB_HOST_FS2" << "USB_HOST_FS2_MSC" << false;
        QTest::newRow("C652 device on FS1, kernel first") << "VN48C652,VN48C652RET7,LQFP64" << "USB_DEVICE"
                                                          << "USB_DEVICE_FS1" << "USB_DEVICE_FS1_CDC" << true;
    }
    void kernelRecordFollowsTheUsbPages()
    {
        QFETCH(QString, chip);
        QFETCH(QString, usbPage);
        QFETCH(QString, selector);
        QFETCH(QString, mode);
        QFETCH(bool, kernelFirst);
        windowsteps::NewDesignWindow d(chip);
        auto status = [](const FormConfiguration &w) {
            for (const DesignPageRecord &r : w.PageRecords()) {
                if (r.page.InstanceName != "FREERTOS")
                    continue;
                for (const RefParameter &p : r.page.Parameters)
                    if (p.Name == "USB_MID_STATUS")
                        return p.CurrentValue;
            }
            return QString("absent");
        };
        Mid_ModeAndConfiguration *freertos = Mid(d.w, "FREERTOS");
        QVERIFY(freertos);
        if (kernelFirst)
            freertos->GetCheckBoxList().first()->setChecked(true);
        d.choose(usbPage, selector, mode);
        if (!kernelFirst)
            freertos->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(status(d.w), QString("1"));
        const QString path = d.dir.file("kernel.VFBP");
        QVERIFY(d.w.WriteDesignFile(path));
        windowsteps::OpeningWindow opened;
        QVERIFY(opened.w.OpenDesign(path, true));
        QCOMPARE(status(opened.w), QString("1"));
        d.choose(usbPage, selector, "");
        QCOMPARE(status(d.w), QString("0"));
    }
};

FORGE_TEST_CLASS(TestMiddlewareWalk)
#include "tst_MiddlewareWalk.moc"
