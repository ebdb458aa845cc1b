#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/families/GenerateCode_All_C512_C516.h"
#include "codegen/middleware/GenerateCode_USB.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace Fixtures;

namespace {

IpPageRecord Mid(const QString &name, bool used, const QMap<QString, QString> &values = {})
{
    IpPageRecord page = Page(name, name, used, Params(values));
    page.GroupName = "Middlewares";
    return page;
}

struct Setup {
    int kind = CHIP_C536E;
    QList<IpPageRecord> pages;
    QList<IpPageRecord> mid;
    bool split = false;
    int ide = 0;
    int compiler = 0;
    std::function<void(Design &)> design;
};

// A generator of the kind's family with the setup's pages and options; the design outlives it.
std::unique_ptr<GenerateCode_All> generatorFor(const Setup &s, Design &d)
{
    std::unique_ptr<GenerateCode_All> gen(CreateFamilyGenerator(s.kind));
    if (s.design)
        s.design(d);
    gen->SetIpList(s.pages);
    gen->SetMidList(s.mid);
    gen->SetPinList(d.pins);
    gen->SetDMARequestList(d.dma);
    gen->SetCodeSplitIP(s.split);
    gen->SetIDEType(s.ide);
    gen->SetARMCompilerType(s.compiler);
    return gen;
}

QStringList fileNames(const ProjectFileGroup &group)
{
    QStringList out;
    for (const ProjectFile &f : group.files)
        out << f.fileName;
    return out;
}

QStringList groupNames(const QList<ProjectFileGroup> &groups)
{
    QStringList out;
    for (const ProjectFileGroup &g : groups)
        out << g.name;
    return out;
}

QStringList records(const QList<CopyFileRecord> &list)
{
    QStringList out;
    for (const CopyFileRecord &r : list)
        out << r.sourceFolder + r.fileName + " -> " + r.targetFolder;
    return out;
}

QStringList prefixed(const QString &prefix, const QStringList &modules)
{
    QStringList out;
    for (const QString &m : modules)
        out << (m == "=rtc" ? QString("rtc") : prefix + m);
    return out;
}

const QString kFreeRtos = "../../middlewares/freertos/source/";
const QString kLwip = "../../middlewares/3rd_party/lwip/";

} // namespace

Q_DECLARE_METATYPE(Setup)

// What the two family generators hand the project writer, asked of designs made of page records.
class TestProjectLists : public QObject
{
    Q_OBJECT
private slots:
    void usedDriverModules_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("used");
        const QString c536e = "vn48c536e_539_";
        Setup rtc;
        rtc.pages = {Page("RTC", "RTC", true)};
        QTest::newRow("C536E RTC") << rtc << prefixed(c536e, {"crm", "rtc", "=rtc", "pwc", "flash", "exint", "misc", "bpr"});
        Setup swd;
        swd.pages = {Page("DEBUG", "DEBUG", false, {Param("DEBUG", "SWD")})};
        QTest::newRow("C536E DEBUG SWD, page off") << swd << prefixed(c536e, {"crm", "gpio", "pwc", "flash", "misc", "debug"});
        Setup jtag = swd;
        jtag.pages = {Page("DEBUG", "DEBUG", true, {Param("DEBUG", "JTAG_5PIN")})};
        QTest::newRow("C536E DEBUG JTAG_5PIN") << jtag << prefixed(c536e, {"crm", "pwc", "flash", "misc"});
        Setup printf;
        printf.kind = CHIP_C512;
        printf.pages = {Page("SYSTEM", "SYSTEM", true, {Param("UART_Printf", "USART2")}), Page("USART2", "USART", false)};
        QTest::newRow("C512 printf port") << printf << prefixed("vn48c512_516_", {"crm", "usart", "pwc", "flash", "misc"});
        Setup v536e;
        v536e.kind = CHIP_V536E;
        v536e.design = [](Design &d) { d.AddPin("PE2", "GPIO_Output"); };
        QTest::newRow("V536E port E") << v536e << prefixed("vn48v536e_", {"crm", "gpio", "pwc", "flash", "misc"});
        Setup c697;
        c697.kind = CHIP_C697;
        QTest::newRow("C697 empty design") << c697 << prefixed("vn48c697_", {"crm", "pwc", "flash", "misc", "qspi"});
        Setup dma;
        dma.kind = CHIP_C516;
        dma.design = [](Design &d) { d.AddRequest("SPI1_RX", "DMA2_Channel1", "dma2"); };
        QTest::newRow("C516 DMA2 request") << dma << prefixed("vn48c512_516_", {"crm", "pwc", "dma", "flash", "misc"});
    }
    void usedDriverModules()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, used);
        Design d;
        const auto gen = generatorFor(setup, d);
        QCOMPARE(gen->GetUsedDriverFileList(), used);
        // Every used entry is one of the complete list, in the same order.
        const QStringList all = gen->GetDriverFileList();
        int at = -1;
        for (const QString &entry : used) {
            const int found = all.indexOf(entry, at + 1);
            QVERIFY2(found > at, qPrintable(entry));
            at = found;
        }
    }

    void completeDriverModules()
    {
        Design d;
        Setup c536e;
        const QStringList all = generatorFor(c536e, d)->GetDriverFileList();
        QCOMPARE(all.size(), 26);
        QCOMPARE(all.mid(2, 2), QStringList({"vn48c536e_539_rtc", "rtc"}));
        QCOMPARE(all.last(), QString("vn48c536e_539_bpr"));
        Setup c512;
        c512.kind = CHIP_C512;
        const QStringList c512All = generatorFor(c512, d)->GetDriverFileList();
        QCOMPARE(c512All.size(), 22);
        QCOMPARE(c512All.last(), QString("vn48c512_516_qspi"));
        // A generator of another family's kind answers nothing.
        GenerateCode_All_C512_C516 foreign(CHIP_C536E);
        foreign.SetIpList({Page("RTC", "RTC", true)});
        QVERIFY(foreign.GetDriverFileList().isEmpty());
        QVERIFY(foreign.GetUsedDriverFileList().isEmpty());
    }

    void removeFiles()
    {
        Design d;
        // Split off: every group's pair goes, in page order, then DMA's and GPIO's.
        Setup off;
        off.kind = CHIP_C512;
        off.pages = {Page("SPI1", "G1", true), Page("DEBUG", "DEBUG", true), Page("TMR1", "G2", false)};
        const QStringList offList = generatorFor(off, d)->GetRemoveFileList();
        QCOMPARE(offList.mid(offList.size() - 8), QStringList({"fb_g1.c", "fb_g1.h", "fb_g2.c", "fb_g2.h", "fb_dma.c",
                                                               "fb_dma.h", "fb_gpio.c", "fb_gpio.h"}));
        // Split on: the groups in use keep their files.
        Setup on;
        on.pages = {Page("USART1", "USART", true), Page("CAN1", "CAN", false)};
        on.split = true;
        on.design = [](Design &design) { design.AddPin("PA3", "GPIO_Output"); };
        Design withPin;
        const QStringList onList = generatorFor(on, withPin)->GetRemoveFileList();
        for (const QString name : {"fb_dma.c", "fb_dma.h", "fb_can.c", "fb_can.h"})
            QVERIFY2(onList.contains(name), qPrintable(name));
        for (const QString name : {"fb_gpio.c", "fb_gpio.h", "fb_usart.c", "fb_usart.h"})
            QVERIFY2(!onList.contains(name), qPrintable(name));
        // Split on: the C536E family's DEBUG page set to the five-pin JTAG is no group in use; the
        // C512 family never names a DEBUG pair.
        Setup jtag;
        jtag.split = true;
        jtag.pages = {Page("DEBUG", "DEBUG", true, {Param("DEBUG", "JTAG_5PIN")})};
        QVERIFY(generatorFor(jtag, d)->GetRemoveFileList().contains("fb_debug.c"));
        jtag.kind = CHIP_C512;
        QVERIFY(!generatorFor(jtag, d)->GetRemoveFileList().contains("fb_debug.c"));
        // No USB_DEVICE page: the device is unused, its application and stack go; the same with the
        // page in use keeps them. A disabled SYSTEM page names its files first.
        Setup noUsb;
        noUsb.pages = {Page("SYSTEM", "SYSTEM", false)};
        const QStringList noUsbList = generatorFor(noUsb, d)->GetRemoveFileList();
        QCOMPARE(noUsbList.mid(0, 5), QStringList({"fb_system.c", "fb_system.h", "usb_app.c", "usb_app.h", "usb_conf.h"}));
        QVERIFY(noUsbList.contains("usbd_core.c") && noUsbList.contains("usbd_sdr.h"));
        Setup usb;
        usb.mid = {Mid("USB_DEVICE", true, {{"USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_MSC"}})};
        const QStringList usbList = generatorFor(usb, d)->GetRemoveFileList();
        QVERIFY(!usbList.contains("usb_app.c") && !usbList.contains("usbd_core.c") && !usbList.contains("msc_diskio.c"));
        QVERIFY(usbList.contains("msc_class.c"));
        // FreeRTOS: nothing without its page, every kernel file with it.
        QVERIFY(!noUsbList.contains("tasks.c"));
        Setup rtos;
        rtos.mid = {Mid("FREERTOS", false)};
        const QStringList rtosList = generatorFor(rtos, d)->GetRemoveFileList();
        QVERIFY(rtosList.contains("freertos_app.c") && rtosList.contains("tasks.c") && rtosList.contains("heap_5.c"));
    }

    void copyFiles()
    {
        Design d;
        Setup lwipOff;
        lwipOff.mid = {Mid("LWIP", false)};
        QVERIFY(generatorFor(lwipOff, d)->GetCopyFileList().isEmpty());

        Setup both;
        both.mid = {Mid("LWIP", true), Mid("USB_DEVICE", true, {{"USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_MSC"}})};
        const QString msc = "middlewares/usbd_class/msc/";
        const QString lwip = "middlewares/3rd_party/lwip/src/include/";
        QCOMPARE(records(generatorFor(both, d)->GetCopyFileList()),
                 QStringList({msc + "msc_class.c -> src/", msc + "msc_class.h -> inc/", msc + "msc_desc.c -> src/",
                              msc + "msc_desc.h -> inc/", msc + "msc_bot_scsi.c -> src/", msc + "msc_bot_scsi.h -> inc/",
                              lwip + "lwip/opt.h -> inc/", lwip + "netif/ppp/ppp_opts.h -> inc/",
                              lwip + "lwip/apps/httpd_opts.h -> inc/", lwip + "lwip/apps/snmp_opts.h -> inc/",
                              lwip + "lwip/apps/sntp_opts.h -> inc/", lwip + "lwip/apps/smtp_opts.h -> inc/",
                              lwip + "lwip/apps/mdns_opts.h -> inc/", lwip + "lwip/apps/tftp_opts.h -> inc/"}));

        // Two OTG cores on one class bring the second core's sources; the C512 family has no lwIP.
        Setup otg;
        otg.kind = CHIP_C512;
        otg.mid = {Mid("LWIP", true), Mid("USB_DEVICE", true, {{"USB_DEVICE_FS_Mode", "VM_USB_DEVICE_FS_CDC"},
                                                               {"USB_DEVICE_HS_Mode", "VM_USB_DEVICE_HS_CDC"}})};
        const QString cdc = "middlewares/usbd_class/cdc/";
        QCOMPARE(records(generatorFor(otg, d)->GetCopyFileList()),
                 QStringList({cdc + "cdc_class.c -> src/", cdc + "cdc_class.h -> inc/", cdc + "cdc_desc.c -> src/",
                              cdc + "cdc_desc.h -> inc/", cdc + "cdc_class_2.c -> src/", cdc + "cdc_desc_2.c -> src/"}));
    }

    void projectGroups()
    {
        Setup s;
        s.pages = {Page("SYSTEM", "SYSTEM", true), Page("TMR1", "TMR", true), Page("USART1", "USART", false)};
        s.mid = {Mid("USB_DEVICE", false),
                 Mid("USB_DEVICE", true, {{"USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_CDC"}}),
                 Mid("FREERTOS", true, {{"Memory_allocation", "0"}, {"Memory_management_method", "4"}}),
                 Mid("FREERTOS", false), Mid("LWIP", false)};
        s.split = true;
        Design d;
        const QList<ProjectFileGroup> groups = generatorFor(s, d)->GetProjectGroupList();
        QCOMPARE(groupNames(groups), QStringList({"user", "usbd_class", "middlewares/usbd_driver", "user", "user",
                                                  "middlewares/freertos", "user"}));
        QCOMPARE(groups.at(0).files.size(), 1);
        QCOMPARE(groups.at(0).files.first().relativePath, QString("..\\src\\fb_system.c"));
        QCOMPARE(fileNames(groups.at(1)), QStringList({"cdc_class.c", "cdc_desc.c"}));
        QCOMPARE(groups.at(2).files.first().relativePath, QString("../../middlewares/usbd_drivers/src/usbd_core.c"));
        QCOMPARE(fileNames(groups.at(3)), QStringList({"usb_app.c"}));
        QCOMPARE(fileNames(groups.at(4)), QStringList({"freertos_app.c"}));
        QCOMPARE(fileNames(groups.at(5)), QStringList({"croutine.c", "event_groups.c", "list.c", "queue.c", "tasks.c",
                                                       "timers.c", "port.c", "heap_4.c"}));
        QCOMPARE(groups.at(5).files.at(6).relativePath, kFreeRtos + "portable/GCC/ARM_CM4F/port.c");
        QCOMPARE(groups.at(6).files.size(), 1);
        QCOMPARE(groups.at(6).files.first().fileName, QString("fb_tmr.c"));
        QCOMPARE(groups.at(6).files.first().relativePath, QString("..\\src\\fb_tmr.c"));

        // Split off, nothing in use: no group at all.
        Setup none;
        none.pages = {Page("SYSTEM", "SYSTEM", false), Page("TMR1", "TMR", true)};
        QVERIFY(generatorFor(none, d)->GetProjectGroupList().isEmpty());
    }

    // MDK 5 compiles the port through include_port.c; its include path follows the ARM compiler.
    void freeRtosToolchains_data()
    {
        QTest::addColumn<int>("ide");
        QTest::addColumn<int>("compiler");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QStringList>("portFiles");
        QTest::newRow("MDK 5, AC6") << 7 << 1 << "GCC" << QStringList();
        QTest::newRow("MDK 5, AC5") << 7 << 0 << "rvds" << QStringList();
        QTest::newRow("IAR 8.2") << 4 << 0 << "IAR" << QStringList({"port.c", "portasm.s"});
        QTest::newRow("MDK 4") << 6 << 0 << "rvds" << QStringList({"port.c"});
    }
    void freeRtosToolchains()
    {
        QFETCH(int, ide);
        QFETCH(int, compiler);
        QFETCH(QString, port);
        QFETCH(QStringList, portFiles);
        Setup s;
        s.kind = CHIP_C512;
        s.ide = ide;
        s.compiler = compiler;
        s.mid = {Mid("FREERTOS", true, {{"Memory_allocation", "1"}, {"Memory_management_method", "4"}})};
        Design d;
        const auto gen = generatorFor(s, d);
        QCOMPARE(gen->GetIncludePathList(), QStringList({kFreeRtos + "include", kFreeRtos + "portable/memmang",
                                                         kFreeRtos + "portable/" + port + "/ARM_CM4F"}));
        const QList<ProjectFileGroup> groups = gen->GetProjectGroupList();
        QCOMPARE(groupNames(groups), QStringList({"user", "middlewares/freertos"}));
        QCOMPARE(fileNames(groups.at(0)).contains("include_port.c"), ide == 7);
        // Static allocation only: no heap file.
        QCOMPARE(fileNames(groups.at(1)).mid(6), portFiles);
    }

    void includePaths()
    {
        Design d;
        Setup unused;
        unused.kind = CHIP_C512;
        unused.mid = {Mid("USB_DEVICE", false), Mid("USB_HOST", false), Mid("FREERTOS", false)};
        const auto gen = generatorFor(unused, d);
        QCOMPARE(gen->GetRemoveIncludePathList(),
                 QStringList({"../../middlewares/usb_drivers/inc", kFreeRtos + "include", kFreeRtos + "portable/memmang",
                              kFreeRtos + "portable/GCC/ARM_CM4F", kFreeRtos + "portable/IAR/ARM_CM4F",
                              kFreeRtos + "portable/rvds/ARM_CM4F"}));
        QVERIFY(gen->GetIncludePathList().isEmpty());

        Setup host;
        host.kind = CHIP_C512;
        host.mid = {Mid("USB_HOST", true)};
        QCOMPARE(generatorFor(host, d)->GetIncludePathList(), QStringList({"../../middlewares/usb_drivers/inc"}));
        QVERIFY(generatorFor(host, d)->GetRemoveIncludePathList().isEmpty());

        Setup lwip;
        lwip.mid = {Mid("LWIP", true)};
        const QStringList added = generatorFor(lwip, d)->GetIncludePathList();
        QCOMPARE(added, QStringList({kLwip + "port", kLwip + "src/apps/ping", kLwip + "port/arch", kLwip + "src/include",
                                     kLwip + "src/apps/ping", kLwip + "src/include/lwip"}));
        // The device-only core's folder goes while its device is unused.
        QCOMPARE(generatorFor(lwip, d)->GetRemoveIncludePathList().first(), QString("../../middlewares/usbd_drivers/inc"));
    }

    void lwipApplications()
    {
        Setup s;
        s.mid = {Mid("LWIP", true, {{"LWIP_SNTP", "1"}, {"LWIP_SNMP", "0"}})};
        Design d;
        const auto gen = generatorFor(s, d);
        const QList<ProjectFileGroup> groups = gen->GetProjectGroupList();
        QCOMPARE(groupNames(groups), QStringList({"user", "middlewares/lwip"}));
        QCOMPARE(fileNames(groups.at(0)), QStringList({"fb_lwip.c", "ethernetif.c", "sys_arch.c"}));
        QCOMPARE(groups.at(1).files.size(), 81);
        QCOMPARE(groups.at(1).files.last().relativePath, kLwip + "src/apps/sntp/sntp.c");
        const QStringList removed = gen->GetRemoveFileList();
        QVERIFY(removed.contains("snmp_core.c") && removed.contains("tftp_server.c") && !removed.contains("sntp.c"));
        QVERIFY(removed.contains("tcp.c") && !removed.contains("fb_lwip.c"));
    }

    // The USB lists of the two cores that the project writer hands on.
    void usbLists()
    {
        GenerateCode_USB unused(CHIP_C536E, "USB");
        unused.SetDeviceParamList(Params({{"USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_MSC"}}));
        const QStringList removed = unused.GetUsbfsRemoveFileList();
        QCOMPARE(removed.mid(0, 9), QStringList({"usb_app.c", "usb_app.h", "usb_conf.h", "usbd_core.c", "usbd_core.h",
                                                  "usbd_int.c", "usbd_int.h", "usbd_sdr.c", "usbd_sdr.h"}));
        // The storage mode still chosen keeps the user's disk files.
        QVERIFY(!removed.contains("msc_diskio.c"));
        QCOMPARE(removed.size(), 9 + 4 * 7 + 2);
        QVERIFY(unused.GetUsbfsCopyList().isEmpty() && unused.GetUsbfsProjectGroupList().isEmpty());

        GenerateCode_USB none(CHIP_C536E, "USB");
        none.SetDeviceUsed(true);
        none.SetDeviceParamList(Params({{"USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_NONE"}}));
        QVERIFY(none.GetUsbfsCopyList().isEmpty());
        const QList<ProjectFileGroup> groups = none.GetUsbfsProjectGroupList();
        QCOMPARE(groupNames(groups), QStringList({"usbd_class", "middlewares/usbd_driver", "user"}));
        QVERIFY(groups.first().files.isEmpty());
        QVERIFY(none.GetUsbfsRemoveFileList().contains("msc_diskio.h"));

        GenerateCode_USB otg(CHIP_C512, "USB");
        otg.SetDeviceUsed(true);
        otg.SetHostUsed(true);
        otg.SetDeviceParamList(Params({{"USB_DEVICE_FS_Mode", "VM_USB_DEVICE_FS_MSC"}, {"USB_DEVICE_HS_Mode", "VM_USB_DEVICE_HS_MSC"}}));
        otg.SetHostParamList(Params({{"USB_HOST_FS_Mode", "VM_USB_HOST_FS_HID"}}));
        QStringList copied;
        for (const CopyFileRecord &r : otg.GetOtgFsHsCopyList())
            copied << r.fileName;
        QCOMPARE(copied, QStringList({"msc_class.c", "msc_class.h", "msc_desc.c", "msc_desc.h", "msc_class_2.c",
                                      "msc_desc_2.c", "msc_bot_scsi.c", "msc_bot_scsi.h", "usbh_hid_class.c",
                                      "usbh_hid_class.h", "usbh_hid_keyboard.c", "usbh_hid_keyboard.h",
                                      "usbh_hid_mouse.c", "usbh_hid_mouse.h"}));
        const QList<ProjectFileGroup> otgGroups = otg.GetOtgFsHsProjectGroupList();
        QCOMPARE(groupNames(otgGroups), QStringList({"usbd_class", "usbh_class", "middlewares/usb_driver", "user"}));
        QCOMPARE(fileNames(otgGroups.at(0)), QStringList({"msc_class.c", "msc_desc.c", "msc_class_2.c", "msc_desc_2.c",
                                                          "msc_bot_scsi.c", "msc_diskio.c"}));
        QCOMPARE(fileNames(otgGroups.at(3)), QStringList({"usb_app.c", "usbh_user.c"}));
        const QStringList otgRemoved = otg.GetOtgFsHsRemoveFileList();
        QVERIFY(!otgRemoved.contains("usb_core.c") && !otgRemoved.contains("msc_diskio.c"));
        QVERIFY(otgRemoved.contains("usbh_hid_mouse_2.c") && !otgRemoved.contains("usbh_msc_class.c"));
        // A host running mass storage only writes no user hooks: the project does not list them.
        otg.SetHostParamList(Params({{"USB_HOST_FS_Mode", "VM_USB_HOST_FS_MSC"}}));
        QCOMPARE(fileNames(otg.GetOtgFsHsProjectGroupList().at(3)), QStringList({"usb_app.c"}));
    }
};

FORGE_TEST_CLASS(TestProjectLists)
#include "tst_ProjectLists.moc"
