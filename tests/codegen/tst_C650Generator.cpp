// The C650/C652 generator as its profile makes it: the DMA and EDMA requests kept apart, the walks
// and their removals, the peripheral clocks, module defines and driver modules, the USB lists of the
// two full-speed ports and the project lists; then whole runs on the program's templates. The
// series' device database comes later, so the pages, pins and requests are the few each case needs.

#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/middleware/GenerateCode_USB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Fixtures;

namespace {

// These three lists run in parallel: the same index gives a bank's kind, its instance name and its
// template section. Index 6, for example, is XMC_PCCard, XMC_PCCard and xmc_bank4_pccard. An entry
// added to one has to be added at the same place in the others.
const QStringList kXmcKinds = {"XMC1", "XMC2", "XMC3", "XMC4", "XMC_NANDFlash1", "XMC_NANDFlash2", "XMC_PCCard",
                               "XMC_SDRAM1", "XMC_SDRAM2"};
const QStringList kXmcBanks = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                               "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                               "XMC_NANDFlash_1", "XMC_NANDFlash_2", "XMC_PCCard", "XMC_SDRAM_1", "XMC_SDRAM_2"};
const QStringList kBankSections = {"xmc_bank1_nor_sram1", "xmc_bank1_nor_sram2", "xmc_bank1_nor_sram3",
                                   "xmc_bank1_nor_sram4", "xmc_bank2_nand",      "xmc_bank3_nand",
                                   "xmc_bank4_pccard",    "xmc_sdram_bank1",     "xmc_sdram_bank2"};

// "[#<tag>]" ... "[/#<tag>]" around one line naming the tag, for each tag.
QString Sections(const QStringList &tags)
{
    // The comment line inside each section serves as its marker. KeptOf looks for the marker and
    // not for the tags, so it finds a section whose content stayed after its tag lines were taken
    // out.
    QString text;
    for (const QString &tag : tags)
        text += QString("[#%1]\n  /* %1 */\n[/#%1]\n").arg(tag);
    return text;
}

QStringList Functions(const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << n + " function";
    return out;
}

QStringList KeptOf(const QString &text, const QStringList &tags)
{
    // The result follows the order of tags and not the order in the text. Expected lists are
    // compared entry by entry, so they have to be written in the order of the tags as well.
    QStringList out;
    for (const QString &t : tags)
        if (text.contains("/* " + t + " */"))
            out << t;
    return out;
}

// The bank argument is a zero-based index into the lists above: Xmc(5, false) is the second NAND
// bank switched off. The group name is set to "XMC" because the nine kinds share one group and, in
// split mode, one file pair.
IpPageRecord Xmc(int bank, bool enabled)
{
    IpPageRecord page = Page(kXmcBanks[bank], kXmcKinds[bank], enabled);
    page.GroupName = "XMC";
    return page;
}

// A middleware page has the same string as instance and kind and belongs to the group
// "Middlewares". The tests pass such pages through SetMidList, apart from the peripheral pages.
IpPageRecord Mid(const QString &name, bool used, const QMap<QString, QString> &values = {})
{
    IpPageRecord page = Page(name, name, used, Params(values));
    page.GroupName = "Middlewares";
    return page;
}

// The FREERTOS page in use with the shipped description's settings.
IpPageRecord ShippedRtos()
{
    // Reads the parameters from the description in the source tree, so this test depends on
    // FORGE_SOURCE_DIR pointing at a checkout that has the file. A change to the shipped defaults
    // reaches the FreeRTOS cases through it.
    IpPageRecord page = Mid("FREERTOS", true);
    page.Parameters = ChipDatabaseReader::ParseModeRefParameters(
        "FREERTOS", ChipDatabaseReader::LoadIPFile(FORGE_SOURCE_DIR "/resources/VN48DB/device/VN48C650/Peripherals/FREERTOS-V1.xml"));
    // A parameter without a current value takes its default. Values that are already set stay as
    // they are.
    for (RefParameter &p : page.Parameters)
        if (p.CurrentValue.isEmpty())
            p.CurrentValue = p.DefaultValue;
    return page;
}

// The smallest set of SYSTEM values the tests need: the time base is chosen per case, the delay
// mode is "Interrupt" and no printf port is set unless the case passes others.
QMap<QString, QString> SystemValues(const QString &timeBase, const QString &mode = "Interrupt",
                                    const QString &printf = "NONE")
{
    return {{"Time_Base", timeBase}, {"Delay_Mode", mode}, {"UART_Printf", printf}, {"SysTick_Interrupt", "FALSE"},
            {"SysTick_Interrupt_Sequence", "1000"}};
}

IpPageRecord System(const QMap<QString, QString> &values, bool enabled = true)
{
    return Page("SYSTEM", "SYSTEM", enabled, Params(values));
}

// Only the controller, the state and the kind matter to the cases; the name is derived from the
// controller, so "DMA1" becomes "DMA1_request". Requests for one controller therefore share a
// name.
DMARequest Request(const QString &controller, int state, int kind = DMARequest::Peripheral)
{
    DMARequest r;
    r.Name = controller + "_request";
    r.controller = controller;
    r.state = state;
    r.kind = kind;
    return r;
}

} // namespace

// The rows build this struct with braces, which fill the members in the order of declaration.
// C650Setup{{page}} sets pages and leaves the rest at its defaults, so a new member belongs at the
// end, or the rows change their meaning.
struct C650Setup {
    QList<IpPageRecord> pages;
    QList<IpPageRecord> mid;
    bool split = false;
    bool analog = false;
    std::function<void(Design &)> design;
    // Requests by controller description ("DMA", "EDMA").
    QList<QPair<QString, QList<DMARequest>>> controllers;
};
// Declares the type to Qt's meta-type system, so that it can travel through addColumn and QFETCH.
// The macro has to stand outside any namespace, which is why the unnamed one is closed before it
// and opened again below.
Q_DECLARE_METATYPE(C650Setup)
using Values = QMap<QString, QString>;
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(QList<IpPageRecord>)

namespace {

// A generator of the family with the setup's lists; the request records live in `store`.
std::unique_ptr<GenerateCode_All> Generator(const C650Setup &s, Design &d, std::deque<DMARequest> &store,
                                            int kind = CHIP_C650)
{
    // Hands over the lists in the form the application would set them. The design callback runs
    // before SetPinList and SetPinInfoList, so pins it adds to d are part of what the generator
    // gets.
    std::unique_ptr<GenerateCode_All> gen(CreateFamilyGenerator(kind));
    if (s.design)
        s.design(d);
    gen->SetIpList(s.pages);
    gen->SetMidList(s.mid);
    gen->SetPinList(d.pins);
    gen->SetPinInfoList(d.table);
    QList<QPair<QString, QList<DMARequest *>>> controllers;
    // The generator takes pointers to requests, while the setup holds values. Each request is
    // copied into store, and the pointer to that copy is passed on. A deque keeps its elements in
    // place on push_back, which a vector would not. The caller has to keep store alive for as long
    // as it uses the generator.
    for (const auto &c : s.controllers) {
        QList<DMARequest *> requests;
        for (const DMARequest &r : c.second) {
            store.push_back(r);
            requests << &store.back();
        }
        controllers.append({c.first, requests});
    }
    gen->SetDMAControllerList(controllers);
    gen->SetCodeSplitIP(s.split);
    gen->SetNotUsedPinAnalog(s.analog);
    return gen;
}

// Turns short module names into driver file names, "crm" into "vn48c650_652_crm", so the expected
// lists stay readable.
QStringList Prefixed(const QStringList &modules)
{
    QStringList out;
    for (const QString &m : modules)
        out << "vn48c650_652_" + m;
    return out;
}

// The tags of the clock lines in the fixture; periphClocks checks that there are 64. The expected
// lists of its rows name their clocks in this order, for example emac, emactx, emacrx, emacptp and
// then scfg.
const QStringList kClockTags = {
    "gpioa", "gpiob",  "gpioc",  "gpiod",  "gpioe",      "gpiof", "gpiog",      "gpioh", "crc",   "edma",  "dma1",
    "dma2",  "emac",   "emactx", "emacrx", "emacptp",    "usb_otgfs2", "dvp",   "usb_otgfs1", "sdio1", "xmc", "qspi1",
    "qspi2", "sdio2",  "tmr2",   "tmr3",   "tmr4",       "tmr5",  "tmr6",       "tmr7",  "tmr12", "tmr13", "tmr14",
    "wwdt",  "spi2",   "spi3",   "usart2", "usart3",     "uart4", "uart5",      "i2c1",  "i2c2",  "i2c3",  "can1",
    "can2",  "pwc",    "dac",    "uart7",  "uart8",      "tmr1",  "tmr8",       "usart1", "usart6", "adc1", "adc2",
    "adc3",  "spi1",   "spi4",   "scfg",   "tmr9",       "tmr10", "tmr11",      "tmr20", "acc"};

QString ClockFixture()
{
    return PeriphClockFixture(kClockTags);
}

QStringList KeptClocks(const QString &text)
{
    return KeptPeriphClocks(text, kClockTags);
}

// The 28 modules of the module header, the same number profileAndKinds expects in the driver list.
// EnabledModules reports only names from here, so a module that is not listed would go unnoticed.
const QStringList kModules = {"CRM", "TMR",  "ERTC", "GPIO",  "I2C", "USART", "PWC", "CAN", "ADC",  "DAC",
                              "SPI", "EDMA", "DMA",  "DEBUG", "FLASH", "CRC", "WWDT", "WDT", "EXINT", "SDIO",
                              "XMC", "USB",  "ACC",  "MISC",  "QSPI", "DVP",  "SCFG", "EMAC"};

QString ModuleFixture()
{
    return ModuleDefineFixture(kModules);
}

QStringList EnabledModules(const QString &text)
{
    return EnabledModuleDefines(text, kModules);
}

// The modules that stay enabled for any design: the "nothing" row of driverModules expects these
// four with an empty setup. The same four appear in lower case in the expected driver file lists.
const QStringList kAlwaysModules = {"CRM", "PWC", "FLASH", "MISC"};

} // namespace

class TestC650Generator : public QObject
{
    Q_OBJECT

private slots:
    void profileAndKinds()
    {
        // The profile's own consistency check must report nothing. The rest shows that the two
        // chip kinds share one driver list of 28 entries, with crm first and emac last.
        QVERIFY(ProfileProblems(ProfileC650C652()).isEmpty());
        Design d;
        std::deque<DMARequest> store;
        const auto c650 = Generator({}, d, store, CHIP_C650);
        const auto c652 = Generator({}, d, store, CHIP_C652);
        QVERIFY(c650->IsAvailable());
        QCOMPARE(c650->GetDriverModuleList().size(), 28);
        QCOMPARE(c650->GetDriverModuleList(), c652->GetDriverModuleList());
        QCOMPARE(c650->GetDriverModuleList().first(), QString("vn48c650_652_crm"));
        QCOMPARE(c650->GetDriverModuleList().last(), QString("vn48c650_652_emac"));
        QVERIFY(c650->TakesDMAControllerList());
    }

    // Requests in use of "DMA" and "EDMA" are kept apart; a request only available enters no list;
    // the controller's name compares in upper case.
    void dmaAndEdmaRequests_data()
    {
        QTest::addColumn<C650Setup>("setup");
        QTest::addColumn<QStringList>("used");   // of DMA1, DMA2, EDMA
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("drivers");

        QTest::newRow("no descriptions") << C650Setup{} << QStringList() << QStringList() << QStringList();
        C650Setup available;
        // Both controllers have a request, but it is only on offer. The controllers must not count
        // as used, and neither a group nor a driver may follow from them.
        available.controllers = {{"DMA", {Request("DMA1", DMARequest::Available)}},
                                 {"EDMA", {Request("EDMA", DMARequest::Available)}}};
        QTest::newRow("available only") << available << QStringList() << QStringList() << QStringList();
        C650Setup m2m;
        // A memory-to-memory transfer belongs to no peripheral, but it still occupies its
        // controller. DMA2 has to be reported as used and the dma driver has to come with it.
        m2m.controllers = {{"DMA", {Request("DMA2", DMARequest::InUse, DMARequest::MemToMem)}}};
        QTest::newRow("memory-to-memory on DMA2") << m2m << QStringList{"DMA2"} << QStringList{"DMA"}
                                                  << QStringList{"dma"};
        C650Setup edma;
        // The "DMA" description is there with an empty list. Only EDMA may be reported, which
        // shows that a description without requests does not mark its controllers as used.
        edma.controllers = {{"DMA", {}}, {"EDMA", {Request("EDMA", DMARequest::InUse)}}};
        QTest::newRow("EDMA") << edma << QStringList{"EDMA"} << QStringList{"EDMA"} << QStringList{"edma"};
        C650Setup other;
        // The request names DMA1 and is in use, but it stands under the description "XDMA". It is
        // expected to be ignored, so it is the description that decides whether a list is read at
        // all.
        other.controllers = {{"XDMA", {Request("DMA1", DMARequest::InUse)}}};
        QTest::newRow("another description") << other << QStringList() << QStringList() << QStringList();
    }

    void dmaAndEdmaRequests()
    {
        QFETCH(C650Setup, setup);
        QFETCH(QStringList, used);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, drivers);
        Design d;
        std::deque<DMARequest> store;
        const auto gen = Generator(setup, d, store);
        QStringList found;
        for (const QString c : {"DMA1", "DMA2", "EDMA"}) {
            // Asks twice, in lower case and as written, and wants the same answer. This holds for
            // unused controllers too, since the comparison is made before the use is looked at.
            QCOMPARE(gen->IsDmaControllerUsed(c.toLower()), gen->IsDmaControllerUsed(c));
            if (gen->IsDmaControllerUsed(c))
                found << c;
        }
        QCOMPARE(found, used);
        QCOMPARE(gen->GetUsedIpGroupNames(), groups);
        // The full group list has DMA, EDMA and GPIO in each row, with or without requests, while
        // the used groups above vary with the row. The two queries must not be mixed up.
        QCOMPARE(gen->GetIpGroupNames(), (QStringList{"DMA", "EDMA", "GPIO"}));
        // The expected drivers keep the order of the generator's own list, in which the DMA
        // drivers come between pwc and flash. A row adds at most one of them, so their order among
        // each other does not matter here.
        QCOMPARE(gen->GetUsedDriverFileList(), Prefixed(QStringList{"crm", "pwc"} + drivers + QStringList{"flash", "misc"}));
    }

    // The driver names and the split groups are two lists under two names: a design whose groups
    // and drivers differ gives each query its own.
    void driverAndGroupQueriesKeepTheirMeaning()
    {
        C650Setup s;
        // The page's kind is "UART" while its group is "USART", so a query that went by the kind
        // would give the wrong name. The CRC page is off: it belongs in the list of all groups but
        // not in the list of used ones.
        IpPageRecord usart = Page("UART7", "UART", true);
        usart.GroupName = "USART";
        s.pages = {usart, Page("CRC", "CRC", false)};
        Design d;
        std::deque<DMARequest> store;
        const auto gen = Generator(s, d, store);
        QCOMPARE(gen->GetUsedIpGroupNames(), QStringList{"USART"});
        QCOMPARE(gen->GetUsedDriverModuleList(), QStringList{"USART"});
        QCOMPARE(gen->GetUsedDriverFileList(), Prefixed(QStringList{"crm", "usart", "pwc", "flash", "misc"}));
        QCOMPARE(gen->GetIpGroupNames(), (QStringList{"USART", "CRC", "DMA", "EDMA", "GPIO"}));
        QCOMPARE(gen->GetDriverModuleList(), gen->GetDriverFileList());
    }

    void driverModules_data()
    {
        QTest::addColumn<C650Setup>("setup");
        QTest::addColumn<QStringList>("added");

        QTest::newRow("nothing") << C650Setup{} << QStringList();
        // The TMR6 page itself is off. The timer is needed only because SYSTEM takes it as time
        // base, and that alone has to bring in the tmr driver. The next row does the same with the
        // usart driver for a UART that serves printf.
        QTest::newRow("TMR6 only the time base")
            << C650Setup{{Page("TMR6", "TMR6_7", false), System(SystemValues("TMR6"))}} << QStringList{"tmr"};
        QTest::newRow("UART7 only the printf port")
            << C650Setup{{Page("UART7", "UART", false), System(SystemValues("SysTick", "Interrupt", "UART7"))}}
            << QStringList{"usart"};
        QTest::newRow("ADC-Common") << C650Setup{{Page("ADC-Common", "ADC-Common", true)}} << QStringList{"adc"};
        // Some pages need more than the driver of their own name: ERTC and the second OTG port
        // bring in exint, EMAC brings in exint and scfg.
        QTest::newRow("ERTC") << C650Setup{{Page("ERTC", "ERTC", true)}} << QStringList{"ertc", "exint"};
        QTest::newRow("EMAC") << C650Setup{{Page("EMAC", "EMAC", true)}} << QStringList{"exint", "scfg", "emac"};
        QTest::newRow("second OTG port") << C650Setup{{Page("USB_OTGFS2", "USB_OTGFS", true)}}
                                         << QStringList{"exint", "usb"};
        QTest::newRow("PC card bank") << C650Setup{{Xmc(6, true)}} << QStringList{"xmc"};
    }

    void driverModules()
    {
        QFETCH(C650Setup, setup);
        QFETCH(QStringList, added);
        Design d;
        std::deque<DMARequest> store;
        const auto gen = Generator(setup, d, store);
        QStringList expected;
        // Builds the expectation by walking the generator's full list, so the order is the
        // generator's own and a row only has to name the modules it adds. Cutting off the prefix
        // turns "vn48c650_652_usart" into "usart".
        for (const QString &m : gen->GetDriverModuleList()) {
            const QString module = m.mid(QString("vn48c650_652_").size());
            if (QStringList{"crm", "pwc", "flash", "misc"}.contains(module) || added.contains(module))
                expected << m;
        }
        QCOMPARE(gen->GetUsedDriverFileList(), expected);
        // The module defines follow the same rows.
        QString text = ModuleFixture();
        // Starts from a header text with the modules of kModules and lets the generator switch off
        // the unused ones. The names are put in upper case to match the defines, and both lists
        // are sorted because they are built in different orders.
        QVERIFY(gen->DisableUnusedModuleDefines(text));
        QStringList modules = kAlwaysModules;
        for (const QString &a : added)
            modules << a.toUpper();
        QStringList kept = EnabledModules(text);
        kept.sort();
        modules.sort();
        QCOMPARE(kept, modules);
    }

    void periphClocks_data()
    {
        QTest::addColumn<C650Setup>("setup");
        QTest::addColumn<QStringList>("clocks");

        // A page may need the clock of another block: ERTC needs pwc and EXINT needs scfg. These
        // rows hold exactly the clocks named, so a superfluous clock fails them just as an absent
        // one does.
        QTest::newRow("ERTC") << C650Setup{{Page("ERTC", "ERTC", true)}} << QStringList{"pwc"};
        QTest::newRow("EXINT") << C650Setup{{Page("EXINT", "EXINT", true)}} << QStringList{"scfg"};
        QTest::newRow("EMAC") << C650Setup{{Page("EMAC", "EMAC", true)}}
                              << QStringList{"emac", "emactx", "emacrx", "emacptp", "scfg"};
        // I2S2 runs on the clock of SPI2. The SPI2 page is off in this row, and that must not take
        // away the clock the I2S2 page needs.
        QTest::newRow("I2S2 without SPI2") << C650Setup{{Page("I2S2", "I2S", true), Page("SPI2", "SPI", false)}}
                                           << QStringList{"spi2"};
        // There is no TMR20 page in the list at all; the clock follows from the time base chosen
        // on the SYSTEM page.
        QTest::newRow("TMR20 time base") << C650Setup{{System(SystemValues("TMR20"))}} << QStringList{"tmr20"};
        C650Setup edma;
        edma.controllers = {{"EDMA", {Request("EDMA", DMARequest::InUse)}}};
        QTest::newRow("EDMA request") << edma << QStringList{"edma"};
    }

    void periphClocks()
    {
        QFETCH(C650Setup, setup);
        QFETCH(QStringList, clocks);
        Design d;
        std::deque<DMARequest> store;
        const auto gen = Generator(setup, d, store);
        QString text = ClockFixture();
        QVERIFY(gen->ReplaceConfigPeriphClockSection(text));
        QCOMPARE(KeptClocks(text), clocks);
        // Guards the fixture itself. If a tag were dropped from kClockTags by accident, its clock
        // could be wrong without a row noticing.
        QCOMPARE(kClockTags.size(), 64);
    }

    // Nothing in use and free pins left alone: no clock function at all; the header drops its
    // prototype.
    void noClockFunctionWithoutUse()
    {
        Design d;
        std::deque<DMARequest> store;
        const auto gen = Generator(C650Setup{{Page("CRC", "CRC", false)}}, d, store);
        // The line behind the section shows where the removal ends: exactly the clock section goes
        // and "rest" stays. The header call below is expected to return true although nothing is
        // left, so removing everything counts as success.
        QString text = ClockFixture() + "rest\n";
        QVERIFY(gen->ReplaceConfigPeriphClockSection(text));
        QCOMPARE(text, QString("rest\n"));
        QString header = ClockFixture();
        QVERIFY(gen->KeepConfigPeriphClockSection(header));
        QVERIFY(header.isEmpty());
    }

    // The source walk: what no page stands for goes after the pages; pages of their own keep it for
    // their stubs; CRM, DEBUG and SYSTEM match no rule.
    void sourceWalk_data()
    {
        QTest::addColumn<QList<IpPageRecord>>("pages");
        QTest::addColumn<QStringList>("kept");

        // With no page at all, the sections of uart8, the nine banks and the EMAC go, while the
        // one of usart1 stays. The walk therefore removes only what its rows for absent
        // peripherals name and leaves other sections as they are.
        QTest::newRow("empty list") << QList<IpPageRecord>() << QStringList{"usart1 function"};
        QTest::newRow("CRM, DEBUG and SYSTEM")
            << QList<IpPageRecord>{Page("CRM", "CRM", true), Page("DEBUG", "DEBUG", true),
                                   System(SystemValues("SysTick"))}
            << QStringList{"usart1 function"};
        // The disabled UART8 page removes its own section: the page's stub, not the absent row.
        QTest::newRow("UART8 page off") << QList<IpPageRecord>{Page("UART8", "UART", false)}
                                        << QStringList{"usart1 function"};
        QTest::newRow("a bank page off") << QList<IpPageRecord>{Xmc(5, false)} << QStringList{"usart1 function"};
    }

    void sourceWalk()
    {
        QFETCH(QList<IpPageRecord>, pages);
        QFETCH(QStringList, kept);
        // The order of tags sets the order of the result. The "emac define" section is put into
        // the text but not into tags, so what becomes of it is not part of the comparison.
        const QStringList tags = Functions(QStringList{"usart1", "uart8"} + kBankSections) + QStringList{"emac function"};
        QString text = Sections(tags) + Sections({"emac define"});
        Design d;
        std::deque<DMARequest> store;
        C650Setup s;
        s.pages = pages;
        const auto gen = Generator(s, d, store);
        QVERIFY2(gen->GenerateFbConfigCIPs(text), qPrintable(gen->Failure().step));
        QCOMPARE(KeptOf(text, tags), kept);
    }

    // An enabled UART8 page fills its own section; the absent rows leave it.
    void uart8PageKeepsItsSection()
    {
        Design d;
        std::deque<DMARequest> store;
        C650Setup s;
        s.pages = {Page("UART8", "UART", true)};
        const auto gen = Generator(s, d, store);
        // The printf section is nested inside the function's section. The page sets no printf
        // parameter, so the remark has to go while the call stays. The sections of the EMAC and
        // the banks have no page and have to disappear as well, which leaves a single line.
        QString main = "[#uart8 function]\n  fb_uart8_init();\n[#uart_printf]\n  /* printf */\n[/#uart_printf]\n"
                       "[/#uart8 function]\n"
                       + Sections(Functions(QStringList{"emac"} + kBankSections));
        QVERIFY2(gen->GenerateMainCIPs(main), qPrintable(gen->Failure().step));
        QCOMPARE(main.trimmed(), QString("fb_uart8_init();"));
    }

    // The Remove and Keep stubs answer false where their section or instance is not theirs; a fill
    // step whose section lacks what it fills stops the run naming step and instance.
    void dispatch()
    {
        Design d;
        std::deque<DMARequest> store;
        const auto gen = Generator({}, d, store);
        QString text = Sections(Functions({"adc1"}));
        // The text has no bank section, so the remove step has nothing to find and must say so.
        // ADC4 has the right kind but no section here and is refused as well, while ADC1 loses its
        // tag lines and keeps the content.
        QVERIFY(!gen->RunRemoveStep("RemoveXmcBankFunction", text, kXmcBanks[0]));
        QVERIFY(!gen->RunDispatchStep("KeepAdcFunction", text, Page("ADC4", "ADC1", true)));
        QVERIFY(gen->RunDispatchStep("KeepAdcFunction", text, Page("ADC1", "ADC1", true)));
        QCOMPARE(text.trimmed(), QString("/* adc1 function */"));
        QString xmc = Sections({"xmc_gpio function"});
        // There is no XMC page in this design. Keeping the pin function then means taking it out,
        // and the step still reports success.
        QVERIFY(gen->KeepXmcGpioFunction(xmc));
        QVERIFY(xmc.isEmpty());

        C650Setup s;
        // The section contains only its marker line and none of the places the USB step fills. The
        // run has to stop there and name the step with the instance in parentheses, the form the
        // user gets to see.
        s.pages = {Page("USB_OTGFS2", "USB_OTGFS", true)};
        const auto bare = Generator(s, d, store);
        QString source = Sections(Functions({"usb_otgfs1", "usb_otgfs2"}));
        QVERIFY(!bare->GenerateFbConfigCIPs(source));
        QCOMPARE(bare->Failure().step, QString("GenerateUsbOtgFsFunction (USB_OTGFS2)"));
    }

    // main.c: a USART block keeps its printf remark only for a printf port; an EMAC running lwIP under
    // FreeRTOS loses its call block.
    void mainBlocks()
    {
        const QString usart = "[#usart1 function]\n  fb_usart1_init();\n[#uart_printf]\n  /* printf */\n[/#uart_printf]\n"
                              "[/#usart1 function]\n";
        // The two rounds differ only in the printf parameter. The call itself has to survive in
        // both, so the remark is settled separately from the block around it.
        for (const QString printf : {"TRUE", "FALSE"}) {
            Design d;
            std::deque<DMARequest> store;
            C650Setup s;
            s.pages = {Page("USART1", "USART", true, Params({{"UART_Printf", printf}}))};
            QString text = usart + Sections(Functions(QStringList{"uart8", "emac"} + kBankSections));
            QVERIFY(Generator(s, d, store)->GenerateMainCIPs(text));
            QCOMPARE(text.contains("/* printf */"), printf == "TRUE");
            QVERIFY(text.contains("fb_usart1_init();"));
        }
        for (const QString lwip : {"TRUE", "FALSE"}) {
            Design d;
            std::deque<DMARequest> store;
            C650Setup s;
            // FREERTOS_MID_ENABLE is "TRUE" in both rounds, so the outcome hangs on the lwIP
            // parameter alone. With "FALSE" the call block stays, which shows that FreeRTOS by
            // itself does not remove it.
            s.pages = {Page("EMAC", "EMAC", true, Params({{"LWIP_Enable", lwip}, {"FREERTOS_MID_ENABLE", "TRUE"}}))};
            QString text = Sections(Functions(QStringList{"uart8", "emac"} + kBankSections));
            QVERIFY(Generator(s, d, store)->GenerateMainCIPs(text));
            QCOMPARE(text.trimmed(), lwip == "TRUE" ? QString() : QString("/* emac function */"));
        }
    }

    // The USB lists of the two full-speed ports.
    void usbLists()
    {
        // With neither device nor host in use, everything that belongs to USB is up for removal
        // and nothing is copied or listed in the project. Only the first seven names are pinned,
        // so the rest of the list may change without touching this check.
        GenerateCode_USB off(CHIP_C650, "USB");
        off.SetDeviceUsed(false);
        off.SetHostUsed(false);
        QCOMPARE(off.GetUsbFs1Fs2RemoveFileList().mid(0, 7),
                 (QStringList{"usb_app.c", "usb_app.h", "usb_conf.h", "usbh_user.c", "usbh_user.h", "usb_core.c",
                              "usb_core.h"}));
        QVERIFY(off.GetUsbFs1Fs2CopyList().isEmpty());
        QVERIFY(off.GetUsbFs1Fs2ProjectGroupList().isEmpty());

        GenerateCode_USB mixed(CHIP_C650, "USB");
        mixed.SetDeviceUsed(true);
        // The two ports run different classes. The copy list has the files of port 1 first and
        // those of port 2 after them, with the source before the header in each pair.
        mixed.SetDeviceParamList(Params({{"USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_CDC"},
                                         {"USB_DEVICE_FS2_Mode", "VM_USB_DEVICE_FS2_MSC"}}));
        QStringList copied;
        for (const CopyFileRecord &r : mixed.GetUsbFs1Fs2CopyList())
            copied << r.fileName;
        QCOMPARE(copied, (QStringList{"cdc_class.c", "cdc_class.h", "cdc_desc.c", "cdc_desc.h", "msc_class.c",
                                      "msc_class.h", "msc_desc.c", "msc_desc.h", "msc_bot_scsi.c", "msc_bot_scsi.h"}));
        const ProjectFileGroup classes = mixed.GetUsbFs1Fs2ProjectGroupList().first();
        QCOMPARE(classes.name, QString("usbd_class"));
        QStringList names;
        for (const ProjectFile &f : classes.files)
            names << f.fileName;
        // The file msc_diskio.c is listed in the project but is not among the copied files above.
        // It must therefore stay out of the removal list too, or the project would name a file
        // that is not there.
        QVERIFY(names.contains("msc_diskio.c"));
        QVERIFY(!mixed.GetUsbFs1Fs2RemoveFileList().contains("msc_diskio.c"));

        GenerateCode_USB keyboard(CHIP_C650, "USB");
        keyboard.SetDeviceUsed(true);
        keyboard.SetDeviceParamList(Params({{"USB_DEVICE_FS2_Mode", "VM_USB_DEVICE_FS2_KEYBOARD"}}));
        copied.clear();
        for (const CopyFileRecord &r : keyboard.GetUsbFs1Fs2CopyList())
            copied << r.fileName;
        QCOMPARE(copied, (QStringList{"keyboard_class.c", "keyboard_class.h", "keyboard_desc.c", "keyboard_desc.h"}));

        GenerateCode_USB hid(CHIP_C650, "USB");
        // Both host ports run the same class here. The counts fix the size of the copy list, of
        // the class group and of the "user" group, which comes last.
        hid.SetHostUsed(true);
        hid.SetHostParamList(Params({{"USB_HOST_FS1_Mode", "VM_USB_HOST_FS1_HID"},
                                     {"USB_HOST_FS2_Mode", "VM_USB_HOST_FS2_HID"}}));
        QCOMPARE(hid.GetUsbFs1Fs2CopyList().size(), 9);
        const QList<ProjectFileGroup> groups = hid.GetUsbFs1Fs2ProjectGroupList();
        QCOMPARE(groups.first().files.size(), 6);
        QCOMPARE(groups.last().name, QString("user"));
        QCOMPARE(groups.last().files.size(), 2);

        // A host running mass storage alone writes no user hooks, and the project does not name
        // them (a Makefile that did had no rule to make them); beside a CDC host it does.
        GenerateCode_USB msc(CHIP_C650, "USB");
        msc.SetHostUsed(true);
        msc.SetHostParamList(Params({{"USB_HOST_FS2_Mode", "VM_USB_HOST_FS2_MSC"}}));
        QCOMPARE(msc.GetUsbFs1Fs2ProjectGroupList().last().files.size(), 1);
        // The same object gets a second parameter list. The "user" group has to grow from one file
        // to two, so the groups are worked out from the parameters set at the time of the call.
        msc.SetHostParamList(Params({{"USB_HOST_FS1_Mode", "VM_USB_HOST_FS1_MSC"}, {"USB_HOST_FS2_Mode", "VM_USB_HOST_FS2_CDC"}}));
        QCOMPARE(msc.GetUsbFs1Fs2ProjectGroupList().last().files.size(), 2);
    }

    void projectLists()
    {
        Design d;
        std::deque<DMARequest> store;
        C650Setup s;
        s.pages = {System(SystemValues("SysTick")), Page("USART1", "USART", true)};
        const auto gen = Generator(s, d, store);
        GenerateCode_USB off(CHIP_C650, "USB");
        const QStringList usb = off.GetUsbFs1Fs2RemoveFileList();
        // The list starts with the USB files, the same as for a USB generator with everything off.
        // The fb_usart pair is removed although USART1 is in use: without split mode its code goes
        // into the common configuration file. The DMA, EDMA and GPIO pairs follow the kinds of the
        // pages.
        QCOMPARE(gen->GetRemoveFileList(),
                 (usb + QStringList{"fb_usart.c", "fb_usart.h", "fb_dma.c", "fb_dma.h", "fb_edma.c", "fb_edma.h",
                                    "fb_gpio.c", "fb_gpio.h"}));
        QVERIFY(gen->GetCopyFileList().isEmpty());
        const QList<ProjectFileGroup> groups = gen->GetProjectGroupList();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().name, QString("user"));
        QVERIFY(gen->GetIncludePathList().isEmpty());
        QCOMPARE(gen->GetRemoveIncludePathList(), QStringList{"../../middlewares/usb_drivers/inc"});

        C650Setup off2;
        // The SYSTEM page is there but off. Its own two files join the removal list, and they come
        // before the USB files.
        off2.pages = {System(SystemValues("SysTick"), false)};
        const auto noSystem = Generator(off2, d, store);
        QCOMPARE(noSystem->GetRemoveFileList().mid(0, 2), (QStringList{"fb_system.c", "fb_system.h"}));

        // The toolchain changes only the FreeRTOS groups and include paths.
        C650Setup rtos;
        rtos.mid = {Mid("FREERTOS", true)};
        const auto iar = Generator(rtos, d, store);
        // The two generators get the same setup and differ only in the IDE type, so a difference
        // in a list can come from nothing else. What has to be removed or copied must not depend
        // on the toolchain.
        iar->SetIDEType(4);
        const auto mdk = Generator(rtos, d, store);
        mdk->SetIDEType(7);
        QCOMPARE(iar->GetRemoveFileList(), mdk->GetRemoveFileList());
        QCOMPARE(iar->GetRemoveIncludePathList(), mdk->GetRemoveIncludePathList());
        QVERIFY(iar->GetCopyFileList().isEmpty() && mdk->GetCopyFileList().isEmpty());
        QVERIFY(iar->GetIncludePathList() != mdk->GetIncludePathList());
        QStringList iarGroups, mdkGroups;
        // Flattens the groups into "group:file" strings, because the records are easier to compare
        // that way. A file that moved to another group would then count as a difference as well.
        for (const ProjectFileGroup &g : iar->GetProjectGroupList())
            for (const ProjectFile &f : g.files)
                iarGroups << g.name + ":" + f.fileName;
        for (const ProjectFileGroup &g : mdk->GetProjectGroupList())
            for (const ProjectFile &f : g.files)
                mdkGroups << g.name + ":" + f.fileName;
        QVERIFY(iarGroups != mdkGroups);

        // Split mode: the files of a kind present but not in use go, those of a kind in use stay
        // and close the groups; with no kind in use every pair goes and no split group comes.
        C650Setup split;
        split.split = true;
        // One kind is in use and one is present but off, which is the pair that tells the two
        // rules apart: fb_usart stays and closes the project groups, fb_spi goes.
        split.pages = {System(SystemValues("SysTick")), Page("USART1", "USART", true), Page("SPI1", "SPI", false)};
        const auto usartOnly = Generator(split, d, store);
        const QStringList removed = usartOnly->GetRemoveFileList();
        QVERIFY(removed.contains("fb_spi.c") && removed.contains("fb_spi.h"));
        QVERIFY(!removed.contains("fb_usart.c") && !removed.contains("fb_usart.h"));
        const QList<ProjectFileGroup> splitGroups = usartOnly->GetProjectGroupList();
        QCOMPARE(splitGroups.last().name, QString("user"));
        QCOMPARE(splitGroups.last().files.size(), 1);
        // The path in the project is relative and written with backslashes. In the C++ string each
        // one is doubled, so the text compared is ..\src\fb_usart.c.
        QCOMPARE(splitGroups.last().files.first().relativePath, QString("..\\src\\fb_usart.c"));
        split.pages = {System(SystemValues("SysTick")), Page("USART1", "USART", false), Page("SPI1", "SPI", false)};
        const auto noneUsed = Generator(split, d, store);
        // Skips the USB files at the front and compares the rest exactly. The kinds follow in page
        // order, USART before SPI, and the DMA, EDMA and GPIO pairs come last.
        QCOMPARE(noneUsed->GetRemoveFileList().mid(usb.size()),
                 (QStringList{"fb_usart.c", "fb_usart.h", "fb_spi.c", "fb_spi.h", "fb_dma.c", "fb_dma.h", "fb_edma.c",
                              "fb_edma.h", "fb_gpio.c", "fb_gpio.h"}));
        QCOMPARE(noneUsed->GetProjectGroupList().size(), 1);

        // A kernel page not in use still names its files and include paths to remove, and adds
        // no group and no include path.
        C650Setup idle;
        idle.mid = {Mid("FREERTOS", false)};
        const auto idleRtos = Generator(idle, d, store);
        // The six are the fb_dma, fb_edma and fb_gpio pairs that stand behind the USB files in the
        // lists above. Anything beyond that number has to come from the kernel page. In the same
        // way, the one include path to be expected is that of the USB drivers.
        QVERIFY(idleRtos->GetRemoveFileList().size() > usb.size() + 6);
        QVERIFY(idleRtos->GetRemoveIncludePathList().size() > 1);
        QVERIFY(idleRtos->GetProjectGroupList().isEmpty());
        QVERIFY(idleRtos->GetIncludePathList().isEmpty());
    }
};

FORGE_TEST_CLASS(TestC650Generator)

namespace {

// One generation run of a C650/C652 design into a folder of its own, from the program's templates
// or from a copy the case edits.
struct Run {
    // The output folder belongs to the struct and is deleted with it, so each Run starts empty and
    // leaves nothing behind. Calling Generate twice on one Run is how the tests run the generator
    // over its own output.
    QTemporaryDir dir;
    Design d;
    QList<IpPageRecord> pages;
    QList<IpPageRecord> mid;
    int kind = CHIP_C650;
    bool split = false;
    bool addNecessary = true;
    int systickDiv = 8;
    int apb1Div = 1;
    int apb2Div = 1;
    int ide = 8;
    // The template header has 8000000 as its crystal value. A default of 12 MHz makes the
    // replacement visible; with 8.0 a header that was not touched would look the same.
    double hextMHz = 12.0;
    QString templateRoot = ":/srcode";
    GenerationFailure failure;
    // Holds pointers to records made by d.AddRequest. They are kept apart from d.dma because
    // Generate hands the two lists over under different descriptions.
    QList<DMARequest *> edma;

    void GpioAndSystem(const QMap<QString, QString> &system = SystemValues("SysTick"))
    {
        // The port and the pin number are read from the pad's name: "PA5" gives GPIOA and 5,
        // "PC13" gives GPIOC and 13. The SYSTEM page is added after the loop; disabledSystemPage
        // relies on it being the last page.
        for (const QString pad : {"PA5", "PC13"}) {
            d.AddTablePin(pad, "GPIO" + pad.mid(1, 1), pad.mid(2).toInt());
            d.AddPin(pad, "GPIO_Output", "GPIO_Output", GpioParams("GPIO_MODE_OUTPUT"));
        }
        pages << System(system);
    }

    // Creates a new generator on each call and sets its lists from the members, so a second call
    // carries over nothing but the files in the folder. The clock view is passed by address, so it
    // is a local that lives until Generate has returned.
    bool Generate()
    {
        std::unique_ptr<GenerateCode_All> gen(CreateFamilyGenerator(kind));
        const ClockView clock = ClockWith(kind, systickDiv, apb1Div, apb2Div, hextMHz);
        gen->SetTemplateRoot(templateRoot);
        gen->SetIpList(pages);
        gen->SetMidList(mid);
        gen->SetPinList(d.pins);
        gen->SetPinInfoList(d.table);
        gen->SetNVICList(d.nvic);
        gen->SetDMAControllerList({{"DMA", d.dma}, {"EDMA", edma}});
        gen->SetCodeSplitIP(split);
        gen->SetIDEType(ide);
        gen->SetAddNecessaryFileFlag(addNecessary);
        gen->SetPLLConfig(&clock);
        RefParameter group;
        group.Name = "PriorityGroup";
        group.CurrentValue = "NVIC_PRIORITY_GROUP_4";
        gen->SetNVICPriorityGroup(group);
        const bool ok = gen->Generate(dir.path());
        // The failure is copied out because the generator is destroyed at the end of this
        // function, while the tests read the file and the step afterwards.
        failure = gen->Failure();
        return ok;
    }

    QString Read(const QString &rel) const
    {
        // A file that cannot be opened gives an empty string. A test that only looks for the
        // absence of some text should therefore also make sure that the file exists.
        QFile f(dir.filePath(rel));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QMap<QString, QByteArray> Files() const { return FilesBelow(dir.path()); }

    // A peripheral design: USART1, TMR3 PWM on channel 1, TMR2 triggered through IS1, the common ADC
    // block and ADC1 on a DMA1 channel, the USART1 transmitter on EDMA stream 1, I2C1, SPI4 and QSPI2.
    void PeripheralDesign()
    {
        GpioAndSystem();
        // The signal pins from PB0 on, clear of the GPIO outputs.
        d.nextPad = 16;
        for (const QString signal : {"USART1_TX", "USART1_RX", "TMR3_CH1", "I2C1_SCL", "I2C1_SDA", "SPI4_SCK",
                                     "SPI4_MOSI", "QSPI2_SCK", "QSPI2_CS", "QSPI2_IO0", "QSPI2_IO1"})
            d.AddSignalPin(signal);
        // The analog input is added by hand, since it has an analog mode instead of a mux setting.
        // PA1 carries ADC1_IN1, the channel the ADC1 page puts first in its ordinary sequence.
        d.AddTablePin("PA1", "GPIOA", 1);
        d.AddPin("PA1", "ADC1_IN1", "Analog", GpioParams("GPIO_MODE_ANALOG"));
        // The settings TMR2 and TMR3 have in common. Each timer then adds its own: TMR3 a compare
        // value of 500 against a period of 999, about half the period, and TMR2 its input
        // selection.
        const Values timer = {{"Period", "999"}, {"DividerValue", "71"}, {"CounterDirection", "TMR_COUNT_UP"},
                              {"ClockDivision", "TMR_CLOCK_DIV1"}, {"PeriodBufferEnable", "FALSE"},
                              {"Synchronize_With_Subtimer", "FALSE"}, {"Primary_TMR_output", "TMR_PRIMARY_SEL_RESET"}};
        Values tmr3 = timer;
        tmr3.insert("Channel1Mode", "OUTPUT");
        tmr3.insert("OCMode_1", "TMR_OUTPUT_CONTROL_PWM_MODE_A");
        tmr3.insert("OCState_1", "TRUE");
        tmr3.insert("OCPolarity_1", "TMR_OUTPUT_ACTIVE_HIGH");
        tmr3.insert("ChannelData_1", "500");
        tmr3.insert("OC1Buffer", "FALSE");
        // TMR2 is driven through IS1, and the extra selection value has to come out as the
        // tmr_iremap_config call that peripheralDesignCompiles looks for.
        Values tmr2 = timer;
        tmr2.insert("TMR_SubMode_Control", "TMR_SUB_RESET_MODE");
        tmr2.insert("SubModeInput_Selection", "TMR_SUB_INPUT_SEL_IS1");
        tmr2.insert("SubModeInput_IS1_Selection", "TMR2_TMR8TRGOUT_TMR5_GPIO");
        // ADC1 asks for its own DMA transfers, while the ADC-Common page added below has the
        // common DMA mode disabled. The data then moves over the ADC1 request on DMA1 channel 1.
        Values adc1 = {{"SequenceMode", "FALSE"}, {"RepeatMode", "TRUE"}, {"DataAlign", "ADC_RIGHT_ALIGNMENT"},
                       {"NbrOfOrdinarySequence", "1"}, {"EnableOrdinaryConversion", "ENABLE"},
                       {"Channel_OrdinarySequence_1", "ADC_CHANNEL_1"}, {"SamplingTime_OrdinarySequence_1", "ADC_SAMPLETIME_2_5"},
                       {"OrdinaryTriggerSource", "ADC_ORDINARY_TRIG_TMR1CH1"},
                       {"OrdinaryExternalTriggerEdge", "ADC_ORDINARY_TRIG_EDGE_NONE"},
                       {"DMATransferNonCombinedMode", "TRUE"}, {"DMARequestContinuationNonCombinedMode", "TRUE"},
                       {"ResolutionSelect", "ADC_RESOLUTION_12B"}};
        pages << Page("USART1", "USART", true,
                      Params({{"BaudRate", "115200"}, {"Databitnum", "USART_DATA_8BITS"},
                              {"STOPbitnum", "USART_STOP_1_BIT"}, {"Mode", "MODE_TX_RX"},
                              {"Parityselection", "USART_PARITY_NONE"}, {"VirtualMode", "VM_ASYNC"}}))
              << Page("TMR3", "TMR3", true, Params(tmr3)) << Page("TMR2", "TMR2", true, Params(tmr2))
              << Page("ADC-Common", "ADC-Common", true,
                      Params({{"Mode", "ADC_INDEPENDENT_MODE"}, {"ClockPrescaler", "ADC_HCLK_DIV_4"},
                              {"DMATransferMode", "ADC_COMMON_DMAMODE_DISABLE"}, {"DMARequestContinuation", "FALSE"},
                              {"SamplingIntervalOordinaryShift", "ADC_SAMPLING_INTERVAL_5CYCLES"},
                              {"TemperatureVINTRV", "FALSE"}, {"VBAT", "FALSE"}}))
              << Page("ADC1", "ADC1", true, Params(adc1))
              << Page("I2C1", "I2C", true,
                      Params({{"AddressingMode", "I2C_ADDRESS_MODE_7BIT"}, {"OwnAddress", "0x20"}, {"StretchMode", "TRUE"},
                              {"GeneralCallMode", "FALSE"}, {"Digital_Filter", "0"},
                              {"Timing_Configuration_Value", "0x30607EE2"}}))
              << Page("SPI4", "SPI", true,
                      Params({{"TransmissionMode", "SPI_TRANSMIT_FULL_DUPLEX"}, {"Mode", "SPI_MODE_MASTER"},
                              {"DataSize", "SPI_FRAME_8BIT"}, {"FirstBit", "SPI_FIRST_BIT_MSB"},
                              {"ClkDivision", "SPI_MCLK_DIV_8"}, {"CLKPolarity", "SPI_CLOCK_POLARITY_LOW"},
                              {"CLKPhase", "SPI_CLOCK_PHASE_1EDGE"}, {"CS", "CSSOFT"}, {"CRCCalculation", "SPI_CRC_DISABLE"}}))
              << Page("QSPI2", "QSPI", true,
                      Params({{"ClkDivision", "QSPI_CLK_DIV_4"}, {"SckMode", "QSPI_SCK_MODE_3"},
                              {"BusyOffsetConfig", "QSPI_BUSY_OFFSET_1"}, {"DMARxThreshold", "QSPI_DMA_FIFO_THOD_WORD16"},
                              {"DMATxThreshold", "QSPI_DMA_FIFO_THOD_WORD32"}, {"XipCacheEnable", "TRUE"},
                              {"EncryptionEnable", "FALSE"}, {"PortSwitch", "QSPI_PORT_COMMAND"}}));
        // The handle names the register of the peripheral that the transfer uses: "odt" with the
        // instance ADC1 ends up as &ADC1->odt in the generated call. For the transmitter below,
        // "dt" and USART1 give &USART1->dt.
        DMARequest *adc = d.AddRequest("ADC1", "DMA1_Channel1", "DMA1",
                                       Params({{"DMA_Handle", "odt"}, {"Direction", "DMA_DIR_PERIPHERAL_TO_MEMORY"},
                                               {"PeriphDataAlignment", "DMA_PERIPHERAL_DATA_WIDTH_HALFWORD"},
                                               {"PeriphInc", "FALSE"}, {"MemDataAlignment", "DMA_MEMORY_DATA_WIDTH_HALFWORD"},
                                               {"MemInc", "TRUE"}, {"Priority", "DMA_PRIORITY_HIGH"}, {"Mode", "TRUE"},
                                               {"RequestSelect", "DMAMUX_DMAREQ_ID_ADC1"}, {"SyncEnable", "DISABLE"}}));
        adc->instance = "ADC1";
        DMARequest *tx = d.AddRequest("USART1_TX", "EDMA_Stream1", "EDMA",
                                      Params({{"DMA_Handle", "dt"}, {"Direction", "EDMA_DIR_MEMORY_TO_PERIPHERAL"},
                                              {"PeriphDataAlignment", "EDMA_PERIPHERAL_DATA_WIDTH_BYTE"},
                                              {"PeriphInc", "FALSE"}, {"MemDataAlignment", "EDMA_MEMORY_DATA_WIDTH_BYTE"},
                                              {"MemInc", "TRUE"}, {"FIFOMode", "FALSE"},
                                              {"FIFOThreshold", "EDMA_FIFO_THRESHOLD_1QUARTER"},
                                              {"PeriphBurst", "EDMA_PERIPHERAL_SINGLE"}, {"MemBurst", "EDMA_MEMORY_SINGLE"},
                                              {"Priority", "EDMA_PRIORITY_LOW"}, {"Mode", "FALSE"},
                                              {"RequestSelect", "EDMAMUX_DMAREQ_ID_USART1_TX"}, {"SyncEnable", "DISABLE"}}));
        // The request is called USART1_TX, but the register belongs to USART1, so the instance has
        // to be set separately from the name.
        tx->instance = "USART1";
        // The EDMA request is the other controller's: out of the DMA list.
        d.dma.removeOne(tx);
        edma << tx;
    }
};

// A copy of the family's template folder below root, edited by the case.
bool CopyTemplates(const QString &root, const std::function<void(QMap<QString, QString> &)> &edit)
{
    // Reads the embedded templates into a map by file name, lets the case edit the texts and
    // writes the result to disk. Embedded resources are read-only, so a case that needs a damaged
    // template has to work on a copy. Subfolders are not taken along.
    QMap<QString, QString> files;
    const QString from = ":/srcode/VN48C650_652";
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        QFile f(from + "/" + name);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        // Latin-1 maps each byte to one character and back, so files the case does not edit are
        // written out byte for byte as they were.
        files[name] = QString::fromLatin1(f.readAll());
    }
    edit(files);
    // The family's folder name has to be kept below root, because templateRoot names the folder
    // above it, as ":/srcode" does for the embedded templates.
    QDir().mkpath(root + "/VN48C650_652");
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(root + "/VN48C650_652/" + it.key());
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(it.value().toLatin1());
    }
    return true;
}

} // namespace

// Whole runs of the C650/C652 generator on the program's templates.
class TestC650Run : public QObject
{
    Q_OBJECT

private slots:
    // GPIO outputs and SYSTEM on SysTick: the family's files, no tag left, both kinds alike, and a
    // second run changes nothing.
    void gpioAndSystemOnBothKinds()
    {
        // Keeps the files of the first kind. The second round compares its own with them, names
        // and contents alike, so any text that differed between C650 and C652 would fail here.
        QMap<QString, QByteArray> first;
        for (int kind : {CHIP_C650, CHIP_C652}) {
            Run run;
            run.kind = kind;
            run.GpioAndSystem();
            QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
            const QMap<QString, QByteArray> files = run.Files();
            for (const QString f : {"src/vn48c650_652_fb_config.c", "inc/vn48c650_652_fb_config.h", "src/main.c",
                                    "src/vn48c650_652_int.c", "inc/vn48c650_652_int.h", "inc/vn48c650_652_conf.h",
                                    "src/fb_system.c", "inc/fb_system.h"})
                QVERIFY2(files.contains(f), qPrintable(f));
            for (auto it = files.begin(); it != files.end(); ++it)
                QVERIFY2(!it.value().contains("[#") && !it.value().contains("[/#"), qPrintable(it.key()));
            QVERIFY(run.Read("src/main.c").contains("fb_gpio_config();"));
            QVERIFY(run.Read("src/main.c").contains("fb_timebase_init();"));
            QVERIFY(run.Read("src/vn48c650_652_fb_config.c").contains("nvic_priority_group_config(NVIC_PRIORITY_GROUP_4);"));
            // No EDMA request is in use, so the word must not appear anywhere in the source, be it
            // in a function, a call or a remark.
            QVERIFY(!run.Read("src/vn48c650_652_fb_config.c").contains("edma"));
            if (first.isEmpty())
                first = files;
            else
                QCOMPARE(files, first);
            // Over its own output: every module define comes from the template again, none is
            // commented out twice.
            QVERIFY(run.Generate());
            // The folder now holds the output of a second run that found the first one's files in
            // place. The comparison is with the copy taken before that run, so a pass that added
            // its text a second time would show up.
            QCOMPARE(run.Files(), files);
            QVERIFY(!run.Read("inc/vn48c650_652_conf.h").contains("/*/*"));
        }
    }

    void systemTimeBase_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<int>("apb1Div");
        QTest::addColumn<int>("systickDiv");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("handler");

        // The expected line depends on the bus of the timer. TMR8 and TMR20 use the APB2
        // frequency; TMR3 sits on APB1, and since that bus is divided by 2 its timer clock is
        // twice the bus frequency. SysTick with a divider of 1 runs at the AHB frequency.
        QTest::newRow("TMR8") << SystemValues("TMR8") << 1 << 8 << "crm_clocks.apb2_freq;"
                              << "TMR8_OVF_TMR13_IRQHandler";
        QTest::newRow("TMR3 on APB1 / 2") << SystemValues("TMR3") << 2 << 8 << "crm_clocks.apb1_freq * 2;"
                                          << "TMR3_GLOBAL_IRQHandler";
        QTest::newRow("SysTick undivided") << SystemValues("SysTick") << 1 << 1 << "crm_clocks.ahb_freq;"
                                           << "SysTick_Handler";
        QTest::newRow("TMR20") << SystemValues("TMR20") << 1 << 8 << "crm_clocks.apb2_freq;" << "TMR20_OVF_IRQHandler";
    }

    void systemTimeBase()
    {
        QFETCH(Values, values);
        QFETCH(int, apb1Div);
        QFETCH(int, systickDiv);
        QFETCH(QString, line);
        QFETCH(QString, handler);
        Run run;
        run.GpioAndSystem(values);
        run.apb1Div = apb1Div;
        run.systickDiv = systickDiv;
        // The time-base timer's interrupt as the NVIC page enables it.
        if (handler.endsWith("_IRQHandler"))
            run.d.AddInterrupt(handler.left(handler.indexOf("_IRQHandler")) + "_IRQn", handler, true);
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        QVERIFY2(run.Read("src/fb_system.c").contains("frequency = " + line), qPrintable(run.Read("src/fb_system.c")));
        const QString intc = run.Read("src/vn48c650_652_int.c");
        const int at = intc.indexOf("void " + handler + "(void)");
        QVERIFY(at >= 0);
        // Looks for the call inside the body of the expected handler only. A handler for another
        // vector that got the call by mistake would not satisfy this.
        QVERIFY(intc.mid(at, intc.indexOf("\n}\n", at) - at).contains("fb_timebase_handler();"));
    }

    // ERTC on its REFIN pin, PWC with both wake-up pins and SCFG with two ultra-strength pins reach
    // the project, combined or split: their functions are written and called, and a PWC page with
    // nothing set writes none.
    void ertcPwcAndScfgPages_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("pwcUsed");
        QTest::newRow("combined") << false << true;
        QTest::newRow("split") << true << true;
        QTest::newRow("PWC with nothing set") << false << false;
    }
    void ertcPwcAndScfgPages()
    {
        QFETCH(bool, split);
        QFETCH(bool, pwcUsed);
        Run run;
        run.split = split;
        run.GpioAndSystem();
        // A page with voltage monitoring off and no wake-up pin counts as having nothing set. The
        // two wake-up values are added only for the rows that expect a PWC function.
        Values pwc = {{"VoltageMonitoring", "FALSE"}};
        if (pwcUsed) {
            pwc.insert("Wkup1", "PWC_WAKEUP_PIN_1");
            pwc.insert("Wkup2", "PWC_WAKEUP_PIN_2");
        }
        // Puts the reference clock input on PB15 and gives it a mux entry in the pin table. The
        // expected GPIO lines further down use the port and number from here: GPIOB, GPIO_PINS_15
        // and GPIO_PINS_SOURCE15.
        run.d.AddTablePin("PB15", "GPIOB", 15, {{"ERTC_REFIN", "GPIO_MUX_0"}});
        run.d.AddPin("PB15", "ERTC_REFIN", "MuxOutputPushPull", GpioParams("GPIO_MODE_MUX"));
        run.pages << Page("ERTC", "ERTC", true,
                          Params({{"HourFormat", "ERTC_HOUR_MODE_24"}, {"AsynchPrediv", "127"},
                                  {"SynchPrediv", "255"}, {"RefClockDetection", "ENABLE"}}))
                  << Page("PWC", "PWC", true, Params(pwc))
                  << Page("SCFG", "SCFG", true,
                          Params({{"PB9 Ultra Strength", "TRUE"}, {"PF14 Ultra Strength", "TRUE"}}));
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        // Joins the C files except main.c. In split mode the functions are spread over several
        // files, and searching the joined text lets the same checks serve both layouts.
        QString sources;
        const QMap<QString, QByteArray> files = run.Files();
        for (auto it = files.begin(); it != files.end(); ++it) {
            QVERIFY2(!it.value().contains("[#") && !it.value().contains("[/#"), qPrintable(it.key()));
            if (it.key().endsWith(".c") && it.key() != "src/main.c")
                sources += QString::fromLatin1(it.value());
        }
        const QString main = run.Read("src/main.c");
        // The two wake-up pins have to be combined into one call. Comparing with pwcUsed also
        // requires that the call is absent when nothing is set, and the next line asks the same of
        // main.c.
        QCOMPARE(sources.contains("  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1 | PWC_WAKEUP_PIN_2, TRUE);\n"), pwcUsed);
        QCOMPARE(main.contains("fb_pwc_init();"), pwcUsed);
        // PF14 has to come before PB9, although the map on the page sorts PB9 first. The order of
        // the calls is therefore not taken from the order of the parameters.
        const int pf14 = sources.indexOf("scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PF14, TRUE);");
        const int pb9 = sources.indexOf("scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB9, TRUE);");
        QVERIFY(pf14 > 0 && pb9 > pf14);
        QCOMPARE(sources.count("scfg_pins_ultra_driven_enable("), 2);
        QVERIFY(main.contains("fb_scfg_init();") && main.contains("fb_ertc_init();"));
        QVERIFY(sources.contains("  /* configure the ERTC_REFIN pin */\n"));
        // The expected text stops at the comma after the pin source, so the mux value itself is
        // left open here. The lines before it are fixed in their order: pin, pull, init, then mux.
        QVERIFY(sources.contains("  gpio_init_struct.gpio_pins = GPIO_PINS_15;\n  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;\n"
                                 "  gpio_init(GPIOB, &gpio_init_struct);\n  gpio_pin_mux_config(GPIOB, GPIO_PINS_SOURCE15,"));
        QVERIFY(sources.contains("  ertc_refer_clock_detect_enable(TRUE);\n") && !sources.contains("ERTC_AF1"));
        QVERIFY(run.Generate());
        QCOMPARE(run.Files(), files);
    }

    // A peripheral design, combined or split: every C file compiles against the test firmware,
    // the EDMA stream reaches its own file in split mode, and a second run changes no byte.
    void peripheralDesignCompiles_data()
    {
        QTest::addColumn<bool>("split");
        QTest::newRow("combined") << false;
        QTest::newRow("split") << true;
    }
    void peripheralDesignCompiles()
    {
        QFETCH(bool, split);
        Run run;
        run.split = split;
        run.PeripheralDesign();
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        const QMap<QString, QByteArray> files = run.Files();
        // The EDMA and USART files must exist in split mode and must not exist in combined mode,
        // where the same code is found in the configuration source. The joined text below hides
        // this difference from the later checks.
        QCOMPARE(files.contains("src/fb_edma.c"), split);
        QCOMPARE(files.contains("src/fb_usart.c"), split);
        QString sources;
        for (auto it = files.begin(); it != files.end(); ++it) {
            QVERIFY2(!it.value().contains("[#") && !it.value().contains("[/#"), qPrintable(it.key()));
            if (!it.key().endsWith(".c"))
                continue;
            sources += QString::fromLatin1(it.value());
            // Each C file is compiled by itself, with the headers of this very run on the include
            // path. The define is put in front as an additional line, so line numbers in the
            // compiler's messages are shifted against the file on disk.
            const FirmwareCompile::Result result = FirmwareCompile::CompileC(
                "#define VN48_CRM_PLL_MN_DUAL\n" + QString::fromLatin1(it.value()), {}, {run.dir.filePath("inc")});
            QVERIFY2(result.ok, qPrintable(it.key() + "\n" + result.output));
        }
        // These lines tie the output to PeripheralDesign: stream 1 and channel 1 come from the
        // requests, the register from handle and instance. The text ends after the address, so the
        // buffer arguments stay open.
        QVERIFY(sources.contains("  fb_edma_stream_config(EDMA_STREAM1, (uint32_t)&USART1->dt, "));
        QVERIFY(sources.contains("  fb_dma_channel_config(DMA1_CHANNEL1, (uint32_t)&ADC1->odt, "));
        QVERIFY(sources.contains("  tmr_iremap_config(TMR2, TMR2_TMR8TRGOUT_TMR5_GPIO);\n"));
        QVERIFY(sources.contains("  /* configure the CH1 pin */\n"));
        // No Modbus blocks, and the pin swap only where the page asks for it.
        QVERIFY(!sources.contains("usart_transmit_receive_pin_swap") && !sources.contains("usart_receiver_timeout"));
        QVERIFY(run.Generate());
        QCOMPARE(run.Files(), files);
    }

    // A disabled SYSTEM page writes no fb_system file and drops the include; its handler sections
    // are settled too: without fb_system.c a handler calling the tick counter would not link.
    void disabledSystemPage()
    {
        Run run;
        run.GpioAndSystem();
        // GpioAndSystem adds the SYSTEM page as the last and, in this design, only page, so last()
        // is that page.
        run.pages.last().Enabled = false;
        QVERIFY(run.Generate());
        QVERIFY(!run.Files().contains("src/fb_system.c"));
        QVERIFY(!run.Files().contains("inc/fb_system.h"));
        const QString intc = run.Read("src/vn48c650_652_int.c");
        QVERIFY(!intc.contains("fb_system.h"));
        QVERIFY(!intc.contains("fb_timebase_handler();"));
        QVERIFY(!intc.contains("[#"));
    }

    // The module header: without the flag only HEXT_VALUE changes.
    void moduleHeaderWithoutTheFlag()
    {
        Run run;
        run.GpioAndSystem();
        run.addNecessary = false;
        QVERIFY(run.Generate());
        // The expectation is the template itself with one number exchanged, compared as a whole.
        // Unused modules therefore have to stay enabled when the flag is off; 12000000 is the 12.0
        // MHz default of Run in hertz.
        QString expected;
        QVERIFY(ReadTemplateText(":/srcode", CHIP_C650, "vn48c650_652_conf.h", &expected));
        expected.replace("((uint32_t)8000000)", "((uint32_t)12000000)");
        QCOMPARE(run.Read("inc/vn48c650_652_conf.h"), expected);
    }

    // The crystal line of the module header on both kinds, its comment kept, a fraction of a hertz
    // rounded; the header compiles.
    void moduleHeaderHextLine_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("value");
        // The cast to int gives the value the type of its column, which Qt Test checks. In the
        // last row 4.0000037 MHz is 4000003.7 Hz and must give 4000004; cutting the fraction off
        // would give 4000003.
        QTest::newRow("C650, 8 MHz") << int(CHIP_C650) << 8.0 << "8000000";
        QTest::newRow("C652, 8 MHz") << int(CHIP_C652) << 8.0 << "8000000";
        QTest::newRow("C650, 12.288 MHz") << int(CHIP_C650) << 12.288 << "12288000";
        QTest::newRow("C652, rounded up") << int(CHIP_C652) << 4.0000037 << "4000004";
    }
    void moduleHeaderHextLine()
    {
        QFETCH(int, kind);
        QFETCH(double, mhz);
        QFETCH(QString, value);
        Run run;
        run.kind = kind;
        run.hextMHz = mhz;
        run.GpioAndSystem();
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        const QString conf = run.Read("inc/vn48c650_652_conf.h");
        // The line is compared with its line breaks, its column of spaces and its comment, so only
        // the number may change. A changed alignment in the template has to be followed here.
        const QString line = "\n#define HEXT_VALUE                       ((uint32_t)" + value
                             + ") /*!< value of the high speed external crystal in hz */\n";
        QVERIFY2(conf.contains(line), qPrintable(conf));
        // The header is compiled on its own against the firmware's headers. With a number written
        // in a wrong form the text search might still be met, but the file would not compile.
        const FirmwareCompile::Result result =
            FirmwareCompile::CompileFiles({}, {run.dir.filePath("inc/vn48c650_652_conf.h")}, {"VN48_CRM_PLL_MN_DUAL"});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    // A failing module header leaves the configuration files, main.c and both interrupt files
    // written and no SYSTEM file.
    void aFailingModuleHeaderStopsBeforeSystem()
    {
        QTemporaryDir root;
        // The design does not use the DVP module, so the pass that comments out unused defines
        // looks for this line. With the line gone the pass fails, and only the module header is
        // affected.
        QVERIFY(CopyTemplates(root.path(), [](QMap<QString, QString> &files) {
            files["vn48c650_652_conf.h"].replace("#define DVP_MODULE_ENABLED\n", "");
        }));
        Run run;
        run.GpioAndSystem();
        run.templateRoot = root.path();
        QVERIFY(!run.Generate());
        QCOMPARE(run.failure.file, QString("vn48c650_652_conf.h"));
        const QMap<QString, QByteArray> files = run.Files();
        for (const QString f : {"src/vn48c650_652_fb_config.c", "inc/vn48c650_652_fb_config.h", "src/main.c",
                                "src/vn48c650_652_int.c", "inc/vn48c650_652_int.h"})
            QVERIFY2(files.contains(f), qPrintable(f));
        QVERIFY(!files.contains("inc/vn48c650_652_conf.h"));
        QVERIFY(!files.contains("src/fb_system.c"));
    }

    // A template without a section a pass needs fails the run naming file and pass.
    void missingSectionNamesFileAndStep_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("split");

        // Each row cuts one opening tag. The step is either the name of the pass that needed the
        // section or, in split mode, the tag itself; a section that belongs to a page is followed
        // by the page's name in parentheses.
        QTest::newRow("main.c split includes") << "main.c" << "[#split_ip_include]" << "ReplaceSplitIncludeSection" << false;
        QTest::newRow("EDMA stream of the source") << "vn48c650_652_fb_config.c" << "[#edma_stream3_init]"
                                                   << "GenerateEdmaStreamInit" << false;
        QTest::newRow("split XMC without its pin function") << "vn48c650_652_fb_config.c" << "[#xmc_gpio function]"
                                                            << "[#xmc_gpio function]" << true;
        // A page's own section is required in split mode, also for a page that is off.
        QTest::newRow("split bank page off without its section")
            << "vn48c650_652_fb_config.c" << "[#xmc_bank1_nor_sram1 function]"
            << "[#xmc_bank1_nor_sram1 function] (XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1)" << true;
    }

    void missingSectionNamesFileAndStep()
    {
        QFETCH(QString, file);
        QFETCH(QString, cut);
        QFETCH(QString, step);
        QFETCH(bool, split);
        QTemporaryDir root;
        // Only the opening tag is taken out. The content and the closing tag stay in the file, but
        // the section can no longer be found by its name.
        QVERIFY(CopyTemplates(root.path(), [&](QMap<QString, QString> &files) { files[file].remove(cut); }));
        Run run;
        run.GpioAndSystem();
        // A bank page that is off is added in each row. It puts the XMC group into the design
        // without using it, which is what the two split rows need: the sections are asked for
        // although no bank is enabled.
        run.pages << Xmc(0, false);
        run.split = split;
        run.templateRoot = root.path();
        QVERIFY(!run.Generate());
        QCOMPARE(run.failure.file, file);
        QCOMPARE(run.failure.step, step);
    }

    // Split mode: a group name of the database that cannot name a file stops the run before any
    // file is written; disabled pages of a group (EMAC with its define block) write no group file.
    void splitGroups()
    {
        // The group name becomes part of a file name, and "../CRC" would lead out of the output
        // folder. The run has to fail before it writes anything, so the folder is expected to be
        // empty and not half filled.
        Run bad;
        bad.GpioAndSystem();
        IpPageRecord crc = Page("CRC", "CRC", true);
        crc.GroupName = "../CRC";
        bad.pages << crc;
        bad.split = true;
        QVERIFY(!bad.Generate());
        QVERIFY(bad.Files().isEmpty());

        Run run;
        run.GpioAndSystem();
        // EMAC is present but off and must give no file of its own. CRC is in use and gives
        // fb_crc.c; fb_gpio.c follows from the pins of the design and not from a page.
        run.pages << Page("EMAC", "EMAC", false) << Page("CRC", "CRC", true);
        run.split = true;
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        const QMap<QString, QByteArray> files = run.Files();
        QVERIFY(!files.contains("src/fb_emac.c"));
        QVERIFY(files.contains("src/fb_crc.c"));
        QVERIFY(files.contains("src/fb_gpio.c"));
        for (auto it = files.begin(); it != files.end(); ++it)
            QVERIFY2(!it.value().contains("[#") && !it.value().contains("[/#"), qPrintable(it.key()));
        const QString main = run.Read("src/main.c");
        // The includes of the split headers keep the order of the groups, with the page's group
        // before GPIO. EDMA has no request in use, so its header is not included.
        QVERIFY(main.indexOf("#include \"fb_crc.h\"") < main.indexOf("#include \"fb_gpio.h\""));
        QVERIFY(!main.contains("fb_edma.h"));
    }

    // A SYSTEM step failing half-way writes none of its files.
    void aFailingSystemStepWritesNoSystemFile()
    {
        QTemporaryDir root;
        QVERIFY(CopyTemplates(root.path(), [](QMap<QString, QString> &files) {
            // The time base of this design is SysTick, so the section for APB2 timers would not be
            // kept anyway. The step still has to find it in order to remove it, and fails without
            // it.
            files["fb_system.c"].remove("[#apb2tmr_timebase_clock]");
        }));
        Run run;
        run.GpioAndSystem();
        run.templateRoot = root.path();
        QVERIFY(!run.Generate());
        QVERIFY(!run.Files().contains("src/fb_system.c"));
        QVERIFY(!run.Files().contains("inc/fb_system.h"));
        // The module header is written before the SYSTEM step, so it is there although the run
        // failed. Files of earlier steps are not taken back.
        QVERIFY(run.Files().contains("inc/vn48c650_652_conf.h"));
    }

    // Without a SYSTEM page the step is skipped with success; the header takes the user's DMA
    // defines before its passes, so a free channel's edited define is commented out, not lost.
    void noSystemPageAndEditedDmaDefines()
    {
        Run run;
        run.GpioAndSystem();
        // Drops the SYSTEM page that GpioAndSystem has just added and keeps the two output pins,
        // so the run still has something to generate.
        run.pages.clear();
        QVERIFY(run.Generate());
        QVERIFY(!run.Files().contains("src/fb_system.c"));
        QString header = run.Read("inc/vn48c650_652_fb_config.h");
        QVERIFY(header.contains("DMA1_CHANNEL1_BUFFER_SIZE 0"));
        // Plays the part of a user who changes the buffer size in the generated header. The number
        // 64 is one the template does not have here, so finding it after the next run shows that
        // the edit was carried over.
        header.replace("DMA1_CHANNEL1_BUFFER_SIZE 0", "DMA1_CHANNEL1_BUFFER_SIZE 64");
        QFile f(run.dir.filePath("inc/vn48c650_652_fb_config.h"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(header.toLatin1());
        // The file has to be closed before the second run. The object is still in scope, and bytes
        // that remained in its buffer would not be on disk when the generator reads the header.
        f.close();
        QVERIFY(run.Generate());
        QVERIFY(run.Read("inc/vn48c650_652_fb_config.h").contains("DMA1_CHANNEL1_BUFFER_SIZE 64"));
    }

    // The middleware step: without pages no USB or FreeRTOS file and the lwIP blocks settled; USB
    // pages without a mode copy no USB template; FreeRTOS writes the MDK 5 port file for that
    // toolchain only; a USB page in use fills the two ports' application.
    void middlewarePages_data()
    {
        QTest::addColumn<QList<IpPageRecord>>("mid");
        QTest::addColumn<int>("ide");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("notWritten");
        // The lists are put together from these names, so a row says for each group of files
        // whether it must appear or must stay away. A row that writes one middleware thereby also
        // checks that the other writes nothing.
        const QStringList usbFiles{"src/usb_app.c", "inc/usb_app.h", "inc/usb_conf.h"};
        const QStringList rtosFiles{"inc/FreeRTOSConfig.h", "inc/freertos_app.h", "src/freertos_app.c"};
        QTest::newRow("no middleware page") << QList<IpPageRecord>() << 8 << QStringList()
                                            << usbFiles + rtosFiles + QStringList{"src/include_port.c", "src/fb_lwip.c"};
        QTest::newRow("USB pages without a mode")
            << QList<IpPageRecord>{Mid("USB_DEVICE", false), Mid("USB_HOST", false), Mid("FREERTOS", false)} << 8
            << QStringList() << usbFiles + rtosFiles;
        // This row and the next use the same page and differ only in the IDE type, so
        // include_port.c can only depend on that. The page has the shipped settings, because a
        // page in use is filled in from its parameters.
        QTest::newRow("FreeRTOS with MDK 5") << QList<IpPageRecord>{ShippedRtos()} << 7
                                             << rtosFiles + QStringList{"src/include_port.c"} << usbFiles;
        QTest::newRow("FreeRTOS with CMake") << QList<IpPageRecord>{ShippedRtos()} << 9 << rtosFiles
                                             << usbFiles + QStringList{"src/include_port.c"};
        // Port 1 is set to no mode and only port 2 has FIFO sizes. The checks at the end look for
        // the values and the handler of port 2, the one that is running.
        QTest::newRow("host MSC on FS2")
            << QList<IpPageRecord>{Mid("USB_HOST", true, {{"USB_HOST_FS1_Mode", "VM_USB_HOST_FS1_NONE"},
                                                          {"USB_HOST_FS2_Mode", "VM_USB_HOST_FS2_MSC"},
                                                          {"HOST_FS2_Receive_FIFO_Size", "64"},
                                                          {"HOST_FS2_Transmit_FIFO_Size_NP", "64"},
                                                          {"HOST_FS2_Transmit_FIFO_Size_P", "64"}})}
            << 8 << usbFiles << rtosFiles;
    }
    void middlewarePages()
    {
        QFETCH(QList<IpPageRecord>, mid);
        QFETCH(int, ide);
        QFETCH(QStringList, written);
        QFETCH(QStringList, notWritten);
        Run run;
        run.GpioAndSystem();
        run.mid = mid;
        run.ide = ide;
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + ": " + run.failure.step));
        for (const QString &file : written)
            QVERIFY2(QFileInfo::exists(run.dir.filePath(file)), qPrintable(file));
        for (const QString &file : notWritten)
            QVERIFY2(!QFileInfo::exists(run.dir.filePath(file)), qPrintable(file));
        const QString main = run.Read("src/main.c");
        // No row has an lwIP page, so main.c must be free of it in each case, including those
        // where another middleware is in use.
        QVERIFY(!main.contains("lwip") && !main.contains("[#"));
        // The call in main.c and the file that defines it have to go together: the call is
        // expected exactly in the rows that list usb_app.c as written.
        QCOMPARE(main.contains("fb_usb_app_init();"), written.contains("src/usb_app.c"));
        if (written.contains("src/usb_app.c")) {
            // The pattern allows any number of spaces before the value, so the alignment in the
            // template may change. The line break behind it makes sure that the value is 64 and
            // not a longer number that starts with it.
            QVERIFY(run.Read("inc/usb_conf.h").contains(QRegularExpression("#define USBH2_RX_FIFO_SIZE +64\n")));
            QVERIFY(run.Read("src/usb_app.c").contains("usbh_irq_handler(&otg_core_struct_fs2);"));
        }
    }
};

FORGE_TEST_CLASS(TestC650Run)

#include "tst_C650Generator.moc"
