// The C680/C681/C683 generator as its profile makes it: the walks and their removals, the peripheral
// clocks, module defines and driver modules, and the project lists. The texts here are small fixtures
// holding only the sections a case looks at.

#include "CodegenFixtures.h"
#include "../firmware/FirmwareCompile.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/families/FamilyGenerators.h"

#include "clock/ClockView.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Fixtures;

namespace {

// The six banks stand in one fixed order that kBankSections and the kinds inside Xmc() repeat, so
// an index means the same bank in all three. Index 1 is the page
// XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2, the kind XMC2 and the section xmc_bank1_nor_sram2. A bank
// inserted in one list has to go into the others at the same place.
const QStringList kXmcBanks = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                               "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                               "XMC_SDRAM_1", "XMC_SDRAM_2"};
// Section names as the templates spell them, without the word "function" that Functions() appends.
// The tests also read the blocks back in this order, so an expected list built from it compares
// equal without sorting.
const QStringList kBankSections = {"xmc_bank1_nor_sram1", "xmc_bank1_nor_sram2", "xmc_bank1_nor_sram3",
                                   "xmc_bank1_nor_sram4", "xmc_sdram_bank1",     "xmc_sdram_bank2"};

// "[#<tag>]" ... "[/#<tag>]" around one line naming the tag, for each tag.
QString Sections(const QStringList &tags)
{
    // Each tag gives three lines, and the middle one repeats the tag as a C comment. A case can
    // therefore tell a removed block (the name is gone) from a settled one (the brackets are gone,
    // the comment is left).
    QString text;
    for (const QString &tag : tags)
        text += QString("[#%1]\n  /* %1 */\n[/#%1]\n").arg(tag);
    return text;
}

// Turns section names into function tags: "usart8" becomes "usart8 function", which Sections()
// then wraps as "[#usart8 function]".
QStringList Functions(const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << n + " function";
    return out;
}

// The blocks the source walk removes when no page stands for them, and a USART1 block.
QString SourceFixture()
{
    // usart1 is the control: no case expects its block to go, so its survival shows that a walk
    // removes chosen blocks and not whatever it finds. emac has two blocks, a define and a
    // function, which have to go together.
    return Sections(Functions(QStringList{"usart1", "usart8"} + kBankSections) + QStringList{"emac define", "emac function"});
}

// bank counts from zero and is used as an index without a check, so it must lie in 0 to 5. Xmc(5,
// true) is the page XMC_SDRAM_2 of kind XMC_SDRAM2, enabled.
IpPageRecord Xmc(int bank, bool enabled)
{
    const QStringList kinds = {"XMC1", "XMC2", "XMC3", "XMC4", "XMC_SDRAM1", "XMC_SDRAM2"};
    return Page(kXmcBanks[bank], kinds[bank], enabled);
}

// The one name serves as both instance and kind. GroupName is set after Page() has built the
// record, marking it as a middleware page. These records belong in the mid list of a setup or run,
// not among the peripheral pages.
IpPageRecord Mid(const QString &name, bool used, const QMap<QString, QString> &values = {})
{
    IpPageRecord page = Page(name, name, used, Params(values));
    page.GroupName = "Middlewares";
    return page;
}

// The page is disabled unless a case asks otherwise. The clock and module cases rely on this: a
// Time_Base or UART_Printf value on a disabled SYSTEM page still has to bring in its timer or
// USART.
IpPageRecord System(const QMap<QString, QString> &values, bool enabled = false)
{
    return Page("SYSTEM", "SYSTEM", enabled, Params(values));
}

} // namespace

// What a data row says about a design. The rows fill it by position, as in {pages, mid, split,
// analog, design}, so a field added or moved in the middle changes the meaning of the existing
// rows. A default constructed setup is the empty design.
struct C68xSetup {
    QList<IpPageRecord> pages;
    QList<IpPageRecord> mid;
    bool split = false;
    // Handed to SetNotUsedPinAnalog. With it on, a listed pin that has no signal is enough to need
    // the GPIO module; with it off, the same pin needs nothing.
    bool analog = false;
    // Adds pins or DMA requests to the Design of the test. It is a callback because a data row is
    // built before the Design that the test function owns exists. It may stay empty.
    std::function<void(Design &)> design;
};
// Qt Test stores column values in QVariant, so a type used with addColumn and QFETCH has to be
// declared as a metatype. The macro specialises a Qt template and must stand at global scope,
// which is why the unnamed namespace closes before it and opens again below.
Q_DECLARE_METATYPE(C68xSetup)
Q_DECLARE_METATYPE(QList<IpPageRecord>)
Q_DECLARE_METATYPE(IpPageRecord)

namespace {

// Builds a generator for one case and hands it the page lists, pins, requests and the two mode
// flags. It sets no clock, template root, NVIC list or pin table, so it suits calls to single
// passes; whole generations go through Run.
std::unique_ptr<GenerateCode_All> Generator(const C68xSetup &s, Design &d, int kind = CHIP_C683)
{
    std::unique_ptr<GenerateCode_All> gen(CreateFamilyGenerator(kind));
    // The callback has to run before the setters below, because they read d.pins and d.dma, which
    // it fills. The test for an empty callback is needed too: calling an empty std::function
    // throws.
    if (s.design)
        s.design(d);
    gen->SetIpList(s.pages);
    gen->SetMidList(s.mid);
    gen->SetPinList(d.pins);
    gen->SetDMARequestList(d.dma);
    gen->SetCodeSplitIP(s.split);
    gen->SetNotUsedPinAnalog(s.analog);
    return gen;
}

// Driver modules are listed under their file prefix: "crm" becomes "vn48c68x_crm". The rows can so
// stay with the short names.
QStringList Prefixed(const QStringList &modules)
{
    QStringList out;
    for (const QString &m : modules)
        out << "vn48c68x_" + m;
    return out;
}

// The 63 clock sections of the configuration source's clock function, in template order.
const QStringList kClockTags = {
    "gpioa", "gpiob", "gpioc", "gpiod", "gpioe", "gpiof", "gpiog", "gpioh", "crc", "dma1", "dma2", "emac", "emactx",
    "emacrx", "emacptp", "aes", "trng", "usb_otgfs1", "sdio1", "xmc", "qspi1", "tmr2", "tmr3", "tmr4", "tmr5", "tmr6",
    "tmr7", "tmr12", "tmr13", "tmr14", "wwdt", "spi2", "spi3", "usart2", "usart3", "usart4", "usart5", "i2c1", "i2c2",
    "i2c3", "can1", "can2", "can3", "pwc", "dac", "usart7", "usart8", "tmr1", "tmr8", "usart1", "usart6", "adc1",
    "adc2", "spi1", "spi4", "scfg", "tmr9", "tmr10", "tmr11", "i2sf5", "acc", "i2s2ext", "i2s3ext"};

QString ClockFixture()
{
    return PeriphClockFixture(kClockTags);
}

// Returns the tags of kClockTags whose clock sections are still in the text. The result is
// compared as a list, so the rows write their clocks in the order of kClockTags, such as spi2
// before i2s2ext.
QStringList KeptClocks(const QString &text)
{
    return KeptPeriphClocks(text, kClockTags);
}

// These 28 names are as many as the driver modules the generator lists. The size is also the count
// expected from a module header whose defines are all left on.
const QStringList kModules = {"ACC",  "ADC",  "AES",  "CAN",  "CRC", "CRM", "DAC",  "DEBUG", "DMA",  "EMAC",
                              "ERTC", "EXINT", "FLASH", "GPIO", "I2C", "MISC", "PWC", "QSPI", "SCFG", "SDIO",
                              "SPI",  "TMR",  "TRNG", "USART", "USB", "WWDT", "WDT", "XMC"};

QString ModuleFixture()
{
    return ModuleDefineFixture(kModules);
}

QStringList EnabledModules(const QString &text)
{
    return EnabledModuleDefines(text, kModules);
}

// Expected for every design, even an empty one, so the rows of moduleDefines leave them out and
// the test adds them. A run with unused modules disabled and no pages ends with exactly these
// four.
const QStringList kAlwaysModules = {"CRM", "FLASH", "MISC", "PWC"};

} // namespace

// Calls single passes of the generator on small texts, so a failing case points at one pass. Qt
// Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, whose rows it receives through QFETCH. Generators are built inside the cases, so no state
// passes from one to the next.
class TestC68xGenerator : public QObject
{
    Q_OBJECT

private slots:
    void profileHoldsWhatTheRegistriesHold()
    {
        // ProfileProblems returns one text for each fault in the profile. The joined texts are the
        // failure message, so a broken entry can be read from the test log.
        QVERIFY2(ProfileProblems(ProfileC68x()).isEmpty(), qPrintable(ProfileProblems(ProfileC68x()).join("\n")));
        // One generator for the three series, one prefix.
        for (int kind : {CHIP_C680, CHIP_C681, CHIP_C683}) {
            std::unique_ptr<GenerateCode_All> gen(CreateFamilyGenerator(kind));
            QVERIFY(gen->IsAvailable());
            QCOMPARE(gen->FamilyName(), QString("VN48C68x"));
            QCOMPARE(gen->GetAllDriverModules().size(), 28);
        }
    }

    // A row gives the pages, whether the walk succeeds, the blocks then left and the name of the
    // step that failed. The kept names follow the order in which the test looks for them: usart1,
    // usart8, the six banks, emac.
    void sourceWalkRemovesWhatNoPageStandsFor_data()
    {
        QTest::addColumn<QList<IpPageRecord>>("pages");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("kept");      // function blocks left in the text
        QTest::addColumn<QString>("failedStep");

        // With no pages at all, the blocks of USART8, the six banks and EMAC go. The USART1 block
        // stays although it has no page either, since this walk does not count it among the blocks
        // to remove.
        QTest::newRow("empty list") << QList<IpPageRecord>{} << true << QStringList{"usart1"} << QString();
        // The disabled page already takes its block out. The removal for absent pages must then
        // leave USART8 alone, because a removal that finds no block counts as a failure.
        QTest::newRow("disabled USART8 removed by its own step")
            << QList<IpPageRecord>{Page("USART8", "USART", false)} << true << QStringList{"usart1"} << QString();
        // The same rule for a bank: RemoveXmcFunctionBlock returns false for a block that is
        // already gone, as instanceSectionNamesAndXmcRemoval shows, so a second attempt would turn
        // ok to false.
        QTest::newRow("disabled XMC2 removed once") << QList<IpPageRecord>{Xmc(1, false)} << true << QStringList{"usart1"}
                                                    << QString();
        // Kinds are compared with their case. An enabled page of kind "usart" runs no step and
        // raises no error, and the usart1 block stays in the text with its tags.
        QTest::newRow("lower-case kind matches nothing")
            << QList<IpPageRecord>{Page("USART1", "usart", true)} << true << QStringList{"usart1"} << QString();
        // A step that fails names itself; the text keeps the blocks.
        QTest::newRow("enabled SDRAM bank without its structures")
            << QList<IpPageRecord>{Xmc(5, true)} << false << (QStringList{"usart1", "usart8"} + kBankSections + QStringList{"emac"})
            << QString("GenerateXmcFunction (XMC_SDRAM_2)");
        // An enabled USB_OTGFS2 stops the walk with a named step. The expected list holds every
        // block of the fixture, so none of the removals for absent pages may show in the text
        // after a failure.
        QTest::newRow("enabled second OTG core is refused")
            << QList<IpPageRecord>{Page("USB_OTGFS2", "USB_OTGFS", true)} << false
            << (QStringList{"usart1", "usart8"} + kBankSections + QStringList{"emac"}) << QString("RefuseUsbOtgFs2 (USB_OTGFS2)");
        // The refusal hangs on the enabled flag and not on the page being listed. Disabled, the
        // page lets the walk go on to its usual removals.
        QTest::newRow("disabled second OTG core writes nothing")
            << QList<IpPageRecord>{Page("USB_OTGFS2", "USB_OTGFS", false)} << true << QStringList{"usart1"} << QString();
    }

    void sourceWalkRemovesWhatNoPageStandsFor()
    {
        QFETCH(QList<IpPageRecord>, pages);
        QFETCH(bool, ok);
        QFETCH(QStringList, kept);
        QFETCH(QString, failedStep);
        Design d;
        // split and analog are off and no middleware page is given, so the outcome depends on the
        // peripheral pages alone.
        std::unique_ptr<GenerateCode_All> gen = Generator(C68xSetup{pages, {}, false, false, {}}, d);
        QString text = SourceFixture();
        QCOMPARE(gen->GenerateFbConfigCIPs(text), ok);
        // The step name is compared on success too, where it has to be empty. A walk that returned
        // true but left a failure behind would be caught here.
        QCOMPARE(gen->Failure().step, failedStep);
        QStringList left;
        for (const QString &name : QStringList{"usart1", "usart8"} + kBankSections + QStringList{"emac"})
            if (text.contains("[#" + name + " function]"))
                left << name;
        QCOMPARE(left, kept);
        // The define block of EMAC shares the fate of its function block: gone after a successful
        // walk, still there after a failed one.
        QCOMPARE(text.contains("[#emac define]"), !ok);
    }

    void headerWalkRemovesTheSameBlocks()
    {
        Design d;
        std::unique_ptr<GenerateCode_All> gen = Generator(C68xSetup{{Page("USART2", "USART", true)}, {}, false, false, {}}, d);
        // Besides USART2 the text holds the blocks the walk takes out when their pages are absent.
        // They have to be present, since a removal that does not find its block fails the walk.
        QString text = Sections(Functions(QStringList{"usart2", "usart8", "emac"} + kBankSections)) + Sections({"emac define"});
        QVERIFY2(gen->GenerateFbConfigHIPs(text), qPrintable(gen->Failure().step));
        // Comparing the whole text proves two things at once: the tags around the enabled USART2
        // block are gone, and nothing else is left. trimmed() drops the indent and the line end
        // that Sections() puts around the comment line.
        QCOMPARE(text.trimmed(), QString("/* usart2 function */"));
    }

    // main.c finds these pages by their kind; the header by their instance.
    void mainWalkTakesAccIrtmrScfgByKind_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"ACC", "IRTMR", "SCFG"})
            QTest::newRow(kind) << QString(kind);
    }
    void mainWalkTakesAccIrtmrScfgByKind()
    {
        // The page is named kind + "_X", for example ACC_X with kind ACC. Instance and kind
        // differ, so a match can come from one of them alone and the two walks can be told apart.
        QFETCH(QString, kind);
        Design d;
        std::unique_ptr<GenerateCode_All> gen = Generator(C68xSetup{{Page(kind + "_X", kind, false)}, {}, false, false, {}}, d);
        const QString fixture = Sections(Functions(QStringList{"usart8", "emac", kind.toLower()} + kBankSections))
                                + Sections({"emac define"});
        // Each walk edits its text in place, so main and header start from separate copies of the
        // fixture.
        QString main = fixture;
        QVERIFY2(gen->GenerateMainCIPs(main), qPrintable(gen->Failure().step));
        // In main.c the disabled page is found by its kind and its block is removed whole.
        QVERIFY(!main.contains(kind.toLower() + " function"));
        QString header = fixture;
        QVERIFY2(gen->GenerateFbConfigHIPs(header), qPrintable(gen->Failure().step));
        // The header walk looks for the instance ACC, finds only ACC_X and so leaves the block
        // with its opening tag. The walk still succeeds.
        QVERIFY(header.contains("[#" + kind.toLower() + " function]"));
    }

    // The converters' common page is found by its kind for the DMA addresses of main.c.
    void dmaMainFindsTheCommonPageByKind()
    {
        Design d;
        // The request starts without an owner. Instance and kind are set through the returned
        // pointer, and this has to happen before Generator() takes over d.dma.
        DMARequest *r = d.AddRequest("ADC1", "DMA1_Channel1", "DMA1", {Param("DMA_Handle", "odt")});
        r->instance = "ADC1";
        r->kind = DMARequest::Peripheral;
        // The instance name is deliberately not "ADC-Common", so the lookup can succeed by kind
        // alone. The independent mode is what leads to the ADC's own data register, ADC1->odt, as
        // the address expected below.
        const IpPageRecord common = Page("ADC_COMMON_X", "ADC-Common", false, Params({{"Mode", "ADC_INDEPENDENT_MODE"}}));
        std::unique_ptr<GenerateCode_All> gen = Generator(C68xSetup{{common}, {}, false, false, {}}, d);
        // The real main.c template is read from the program's resources, because the pass needs
        // the DMA sections as the template spells them.
        QFile file(":/srcode/VN48C68x/main.c");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromLatin1(file.readAll());
        QVERIFY(gen->GenerateDmaMainChannels(text));
        QVERIFY(text.contains("(uint32_t)&ADC1->odt"));
    }

    void instanceSectionNamesAndXmcRemoval()
    {
        std::unique_ptr<GenerateCode_All> gen(CreateFamilyGenerator(CHIP_C681));
        // SDRAM banks and I2SF5 show the two sorts of name: a bank needs a translation to its
        // section, while I2SF5 is just put in lower case.
        QCOMPARE(gen->GetInstanceSectionName("XMC_SDRAM_2"), QString("xmc_sdram_bank2"));
        QCOMPARE(gen->GetInstanceSectionName("I2SF5"), QString("i2sf5"));
        // The exact spelling "ADC-Common" gives a section name with an underscore. The spelling in
        // lower case is not recognised and keeps its dash, so callers have to pass the name as the
        // page holds it.
        QCOMPARE(gen->GetInstanceSectionName("ADC-Common"), QString("adc_common"));
        QCOMPARE(gen->GetInstanceSectionName("adc-common"), QString("adc-common"));

        QString text = Sections(Functions(kBankSections));
        // The step takes the instance name of the page and works out the section from it, here
        // xmc_bank1_nor_sram3. The neighbouring bank has to survive, which shows that the names
        // are matched in full.
        QVERIFY(gen->RunRemoveStep("RemoveXmcFunctionBlock", text, "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3"));
        QVERIFY(!text.contains("xmc_bank1_nor_sram3"));
        QVERIFY(text.contains("[#xmc_bank1_nor_sram2 function]"));
        // The block went with the first call, so the second finds nothing and reports failure. The
        // walks depend on this answer and therefore must not remove a bank twice.
        QVERIFY(!gen->RunRemoveStep("RemoveXmcFunctionBlock", text, "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3"));

        // The XMC pins follow any of the six bank kinds.
        Design d;
        // A bank page that is listed but disabled does not count. In the next line one enabled
        // bank is enough, even an SDRAM bank behind a disabled NOR/SRAM one.
        QVERIFY(!Generator(C68xSetup{{Xmc(2, false)}, {}, false, false, {}}, d)->IsXmcEnabled());
        QVERIFY(Generator(C68xSetup{{Xmc(0, false), Xmc(4, true)}, {}, false, false, {}}, d)->IsXmcEnabled());
    }

    void stepsHandTheirEmittersWhatTheyNeed_data()
    {
        // Each row pairs a step with the set of lists its emitter receives, a bit mask of Hand
        // flags. The whole mask is compared, so a list handed over needlessly fails a row just as
        // a lacking one does.
        QTest::addColumn<QString>("step");
        QTest::addColumn<unsigned>("lists");
        QTest::newRow("SCFG: the parameters only") << "GenerateScfgFunction" << unsigned(HandEnabled | HandParams);
        QTest::newRow("TRNG") << "GenerateTrngFunction" << unsigned(HandEnabled | HandParams | HandNvic);
        QTest::newRow("AES") << "GenerateAesFunction" << unsigned(HandEnabled | HandParams | HandNvic | HandDma);
        QTest::newRow("CAN with the clock") << "GenerateCan1To3Function" << unsigned(kAllLists | HandClock);
        QTest::newRow("EMAC without DMA")
            << "GenerateEmacFunction" << unsigned(HandEnabled | HandParams | HandPins | HandTable | HandNvic);
    }

    void stepsHandTheirEmittersWhatTheyNeed()
    {
        QFETCH(QString, step);
        QFETCH(unsigned, lists);
        // The name is checked first, so that a step renamed in the profile fails as an unknown
        // step and not as a puzzling difference between two masks.
        QVERIFY(ProfileC68x().steps.contains(step));
        QCOMPARE(ProfileC68x().steps[step].lists, lists);
    }

    void periphClocks_data()
    {
        QTest::addColumn<C68xSetup>("setup");
        QTest::addColumn<QStringList>("clocks");   // empty: the function goes from all three files

        QTest::newRow("nothing") << C68xSetup{} << QStringList{};
        // The time base alone keeps the clock of TMR7: there is no TMR7 page, and the SYSTEM page
        // itself is disabled.
        QTest::newRow("timer only as time base")
            << C68xSetup{{System({{"Time_Base", "TMR7"}})}, {}, false, false, {}} << QStringList{"tmr7"};
        // The printf port wins over the page. USART3 is listed as disabled, yet its clock stays
        // because UART_Printf names it.
        QTest::newRow("USART3 only as printf port")
            << C68xSetup{{System({{"UART_Printf", "USART3"}}), Page("USART3", "USART", false)}, {}, false, false, {}}
            << QStringList{"usart3"};
        // I2S2 runs on the clock of SPI2. Its second mode needs the extension block as well, so
        // this row expects spi2 and i2s2ext where the next one expects spi2 alone.
        IpPageRecord i2s2 = Page("I2S2", "I2S", true);
        i2s2.SecondModeSelected = true;
        QTest::newRow("I2S2 in its second mode") << C68xSetup{{i2s2}, {}, false, false, {}} << QStringList{"spi2", "i2s2ext"};
        QTest::newRow("I2S2 in its first mode") << C68xSetup{{Page("I2S2", "I2S", true)}, {}, false, false, {}}
                                                << QStringList{"spi2"};
        // One page switches on five clocks: the MAC, its transmit, receive and PTP clocks, and
        // SCFG.
        QTest::newRow("EMAC") << C68xSetup{{Page("EMAC", "EMAC", true)}, {}, false, false, {}}
                              << QStringList{"emac", "emactx", "emacrx", "emacptp", "scfg"};
        // The two records differ in their enabled flag. The first, disabled one decides, so the
        // CRC clock goes although an enabled page of that name follows.
        QTest::newRow("only the first page of a name counts")
            << C68xSetup{{Page("CRC", "CRC", false), Page("CRC", "CRC", true)}, {}, false, false, {}} << QStringList{};
        // The six banks share a single clock section named xmc; there is none for a single bank.
        QTest::newRow("an SDRAM bank") << C68xSetup{{Xmc(5, true)}, {}, false, false, {}} << QStringList{"xmc"};
    }

    void periphClocks()
    {
        QFETCH(C68xSetup, setup);
        QFETCH(QStringList, clocks);
        Design d;
        std::unique_ptr<GenerateCode_All> gen = Generator(setup, d);
        QString source = ClockFixture();
        QVERIFY(gen->ReplaceConfigPeriphClockSection(source));
        QCOMPARE(KeptClocks(source), clocks);
        // With no clock left the function disappears whole, not just its body. Definition and
        // prototype have to go together, which is why the header is put through the matching pass
        // below with the same expectation.
        QCOMPARE(source.contains("fb_periph_clock_config"), !clocks.isEmpty());
        QString header = "[#config periph clock]\nvoid fb_periph_clock_config(void);\n[/#config periph clock]\n";
        QVERIFY(gen->KeepConfigPeriphClockSection(header));
        QCOMPARE(header.contains("fb_periph_clock_config"), !clocks.isEmpty());

        // The function is here, but the section tags are not. Both passes look for the tags and
        // have to return false, so a template without them cannot pass unnoticed.
        QString without = "void fb_periph_clock_config(void)\n{\n}\n";
        QVERIFY(!gen->ReplaceConfigPeriphClockSection(without));
        QVERIFY(!gen->KeepConfigPeriphClockSection(without));
    }

    void moduleDefines_data()
    {
        QTest::addColumn<C68xSetup>("setup");
        QTest::addColumn<QStringList>("enabled");   // besides CRM, FLASH, MISC and PWC

        QTest::newRow("empty design") << C68xSetup{} << QStringList{};
        // EMAC pulls in EXINT and SCFG besides its own module. It brings no DMA define, since that
        // follows other parts of the design.
        QTest::newRow("EMAC") << C68xSetup{{Page("EMAC", "EMAC", true)}, {}, false, false, {}}
                              << QStringList{"EMAC", "EXINT", "SCFG"};
        QTest::newRow("time base and printf port")
            << C68xSetup{{System({{"Time_Base", "TMR12"}, {"UART_Printf", "USART7"}})}, {}, false, false, {}}
            << QStringList{"TMR", "USART"};
        // The pin has a package name but no signal. It needs GPIO just because free pins are to be
        // set analog; the next row holds the same pin with the flag off and expects no module.
        QTest::newRow("listed pin without signal, free pins analog")
            << C68xSetup{{}, {}, false, true, [](Design &d) { d.AddPin("PC3", QString(), "Reset_State")->packagePinName = "PC3"; }}
            << QStringList{"GPIO"};
        QTest::newRow("listed pin without signal") << C68xSetup{{}, {}, false, false, [](Design &d) {
            d.AddPin("PC3", QString(), "Reset_State")->packagePinName = "PC3";
        }} << QStringList{};
        // Neither page has a define under its own name: I2SF5 is served by the SPI driver and
        // ADC-Common by the ADC driver.
        QTest::newRow("I2SF5 and ADC-Common")
            << C68xSetup{{Page("I2SF5", "I2SF", true), Page("ADC-Common", "ADC-Common", true)}, {}, false, false, {}}
            << QStringList{"ADC", "SPI"};
    }

    void moduleDefines()
    {
        QFETCH(C68xSetup, setup);
        QFETCH(QStringList, enabled);
        Design d;
        std::unique_ptr<GenerateCode_All> gen = Generator(setup, d);
        QString text = ModuleFixture();
        QVERIFY(gen->DisableUnusedModuleDefines(text));
        // Both lists are sorted before they are compared, so the rows need not follow the order of
        // the defines in the fixture.
        QStringList expected = enabled + kAlwaysModules;
        std::sort(expected.begin(), expected.end());
        QStringList got = EnabledModules(text);
        std::sort(got.begin(), got.end());
        QCOMPARE(got, expected);
        // A disabled define is kept as a comment, padded with dashes, and not deleted. The exact
        // line is checked for TMR, except in rows that expect TMR to be enabled.
        QVERIFY(text.contains("/*#define TMR_MODULE_ENABLED----------------------*/") || enabled.contains("TMR"));

        // A define the template lacks fails the pass.
        QString lacking = ModuleFixture().remove("#define TRNG_MODULE_ENABLED\n");
        // The fixture loses the TRNG define, and no row expects TRNG among its modules. The pass
        // then has a define to disable that it cannot find, and has to return false.
        QVERIFY(!gen->DisableUnusedModuleDefines(lacking));
    }

    void driverModules_data()
    {
        QTest::addColumn<C68xSetup>("setup");
        QTest::addColumn<QStringList>("added");   // besides crm, pwc, flash and misc, in list order

        QTest::newRow("empty design") << C68xSetup{} << QStringList{};
        // A CAN page needs scfg as well as its own driver. The next row repeats this with three
        // CAN pages and expects the same two entries, each once.
        QTest::newRow("only CAN2") << C68xSetup{{Page("CAN2", "CAN", true)}, {}, false, false, {}}
                                   << QStringList{"scfg", "can"};
        QTest::newRow("three CANs add each module once")
            << C68xSetup{{Page("CAN1", "CAN", true), Page("CAN2", "CAN", true), Page("CAN3", "CAN", true)}, {}, false, false, {}}
            << QStringList{"scfg", "can"};
        // pwc is in every list already, so the enabled PWC page shows up through exint alone.
        QTest::newRow("only PWC") << C68xSetup{{Page("PWC", "PWC", true)}, {}, false, false, {}} << QStringList{"exint"};
        QTest::newRow("only ERTC") << C68xSetup{{Page("ERTC", "ERTC", true)}, {}, false, false, {}}
                                   << QStringList{"ertc", "exint"};
        QTest::newRow("only EMAC") << C68xSetup{{Page("EMAC", "EMAC", true)}, {}, false, false, {}}
                                   << QStringList{"exint", "scfg", "emac"};
        QTest::newRow("only I2S3") << C68xSetup{{Page("I2S3", "I2S", true)}, {}, false, false, {}} << QStringList{"spi"};
        QTest::newRow("only I2SF5") << C68xSetup{{Page("I2SF5", "I2SF", true)}, {}, false, false, {}} << QStringList{"spi"};
        // The dma driver follows the configured requests and not the page: an enabled DMA page
        // without a request adds nothing, while the next row gets the driver from one request and
        // no page.
        QTest::newRow("DMA page without a configured request")
            << C68xSetup{{Page("DMA", "DMA", true)}, {}, false, false, {}} << QStringList{};
        // The controller name is given as "dma2". Unlike the page kinds of the source walk, it is
        // matched without regard to case.
        QTest::newRow("request on dma2 in lower case")
            << C68xSetup{{}, {}, false, false, [](Design &d) { d.AddRequest("USART1_TX", "DMA2_Channel1", "dma2"); }}
            << QStringList{"dma"};
        // Both SYSTEM and the TMR8 page are disabled, and USART6 has no page. The two drivers are
        // still needed, because the time base and the printf port name those instances.
        QTest::newRow("disabled time base and printf port")
            << C68xSetup{{System({{"Time_Base", "TMR8"}, {"UART_Printf", "USART6"}}), Page("TMR8", "TMR8", false)},
                     {}, false, false, {}}
            << QStringList{"tmr", "usart"};
        QTest::newRow("an instance the device lacks") << C68xSetup{{Page("SPI3", "SPI", false)}, {}, false, false, {}}
                                                      << QStringList{};
        // The second core is enabled here and still brings in no usb driver, in line with the
        // source walk, which refuses that page.
        QTest::newRow("second OTG core alone") << C68xSetup{{Page("USB_OTGFS2", "USB_OTGFS", true)}, {}, false, false, {}}
                                               << QStringList{};
        QTest::newRow("pin of port C, free pins analog")
            << C68xSetup{{}, {}, false, true, [](Design &d) { d.AddPin("PC3", QString(), "Reset_State")->packagePinName = "PC3"; }}
            << QStringList{"gpio"};
    }

    void driverModules()
    {
        QFETCH(C68xSetup, setup);
        QFETCH(QStringList, added);
        Design d;
        std::unique_ptr<GenerateCode_All> gen = Generator(setup, d);
        const QStringList all = gen->GetAllDriverModules();
        const QStringList used = gen->GetUsedDriverModules();
        // The expected list is filtered out of the full one, so it takes over the order of that
        // list. The comparison below so checks the order of the used modules as well as the
        // choice.
        QStringList expected;
        for (const QString &entry : all)
            if (QStringList{"vn48c68x_crm", "vn48c68x_pwc", "vn48c68x_flash", "vn48c68x_misc"}.contains(entry)
                || Prefixed(added).contains(entry))
                expected << entry;
        QCOMPARE(used, expected);
        QCOMPARE(all.first(), QString("vn48c68x_crm"));
        QCOMPARE(all.last(), QString("vn48c68x_trng"));
        // A set drops duplicates, so a size of 28 means that each module is listed once.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 28);
    }

    void projectLists()
    {
        Design d;
        // No USB, FreeRTOS or lwIP page: the USB files and include folder go, nothing of the others.
        std::unique_ptr<GenerateCode_All> bare = Generator(C68xSetup{}, d);
        const QStringList removed = bare->GetRemoveFileList();
        QVERIFY(removed.contains("usb_app.c"));
        QVERIFY(bare->GetRemoveIncludePathList().contains("../../middlewares/usb_drivers/inc"));
        // The removal lists are not alike: without a USB page its files are named for removal, but
        // FreeRTOS and lwIP files are not, even though their pages are absent too.
        QVERIFY(!removed.contains("tasks.c"));
        QVERIFY(!removed.contains("ethernetif.c"));
        QVERIFY(bare->GetCopyFileList().isEmpty());
        QVERIFY(bare->GetIncludePathList().isEmpty());

        // SYSTEM on: its group leads; split off with a USART and then a TMR page: the pairs end the list.
        std::unique_ptr<GenerateCode_All> gen = Generator(
            C68xSetup{{System({}, true), Page("USART1", "USART", true), Page("TMR2", "TMR2", false)}, {}, false, false, {}}, d);
        const QList<ProjectFileGroup> groups = gen->GetProjectGroupList();
        QVERIFY(!groups.isEmpty());
        QCOMPARE(groups.first().name, QString("user"));
        // The group's first file is the system source. Its path uses backslashes, as the project
        // files expect, unlike the include paths checked above, which use forward slashes.
        QCOMPARE(groups.first().files.first().fileName, QString("fb_system.c"));
        QCOMPARE(groups.first().files.first().relativePath, QString("..\\src\\fb_system.c"));
        const QStringList list = gen->GetRemoveFileList();
        QVERIFY(!list.contains("fb_system.c"));
        // With split mode off there are no separate files for each peripheral. The pairs follow
        // the order of the pages, first usart, then tmr2, and end with dma and gpio. The TMR2 page
        // is disabled and is listed all the same, while fb_system.c stays off the list because
        // SYSTEM is in use.
        QCOMPARE(list.mid(list.size() - 8), (QStringList{"fb_usart.c", "fb_usart.h", "fb_tmr2.c", "fb_tmr2.h",
                                                         "fb_dma.c", "fb_dma.h", "fb_gpio.c", "fb_gpio.h"}));

        // Of two device pages the later counts: here the used one, so its stack stays listed.
        std::unique_ptr<GenerateCode_All> usb = Generator(
            C68xSetup{{}, {Mid("USB_DEVICE", false), Mid("USB_DEVICE", true, {{"USB_DEVICE_FS1_Mode", "CDC"}})}, false, false, {}},
            d);
        QVERIFY(usb->GetIncludePathList().contains("../../middlewares/usb_drivers/inc"));
        QVERIFY(!usb->GetRemoveFileList().contains("usb_app.c"));
    }

    void lwipIncludeFoldersAreEachFamilysOwn()
    {
        // Every lwIP family's projects name the ping folder twice, the C650/C652 ones too.
        const QStringList c68x = FamilyFormOf(CHIP_C683).lwipIncludePaths;
        // The total and the count of the ping folder are both checked, so the repeated entry
        // cannot be dropped without notice. The generator hands out six paths further down, which
        // shows that it does not fold the repeat either.
        QCOMPARE(c68x.size(), 6);
        QCOMPARE(c68x.count("src/apps/ping"), 2);
        QCOMPARE(FamilyFormOf(CHIP_C650).lwipIncludePaths, c68x);
        Design d;
        std::unique_ptr<GenerateCode_All> gen = Generator(C68xSetup{{}, {Mid("LWIP", true)}, false, false, {}}, d);
        QCOMPARE(gen->GetIncludePathList().size(), 6);
        QCOMPARE(gen->GetIncludePathList().first(), QString("../../middlewares/3rd_party/lwip/port"));
    }
};

namespace {

// The parameters of a plain push-pull output without pull resistor. Both pins of GpioAndSystem()
// use the same set.
QList<RefParameter> OutputPin()
{
    return {Param("GPIO_Outputlevel", "GPIO_OUTPUTLEVEL_HIGH", "Output level"),
            Param("GPIO_Type", "GPIO_OUTPUT_PUSH_PULL", "GPIO type"),
            Param("GPIO_PullType_Set", "GPIO_PULL_NONE", "Pull type"),
            Param("GPIO_DriverCapability", "GPIO_DRIVE_STRENGTH_STRONGER", "Driver capability")};
}

// SYSTEM values for a design that keeps time with SysTick and has no printf port. Sharing them
// keeps the runs alike, so differences between runs come from what the case adds.
QMap<QString, QString> SysTick()
{
    return {{"Time_Base", "SysTick"}, {"Delay_Mode", "Interrupt"}, {"UART_Printf", "NONE"},
            {"SysTick_Interrupt", "FALSE"}, {"SysTick_Interrupt_Sequence", "1000"}};
}

// One generation run of a C68x design into a folder of its own, from the program's templates or
// from a copy the case edits.
struct Run {
    // Each Run has its own folder, which is deleted with it. Calling Generate() twice on one Run
    // writes over the first result, and that is how the cases test a second run.
    QTemporaryDir dir;
    Design d;
    QList<IpPageRecord> pages;
    QList<IpPageRecord> mid;
    int kind = CHIP_C683;
    bool split = false;
    bool keepUserCode = true;
    bool addNecessary = true;
    // When false, the generator gets a null clock pointer and the step that writes the clock code
    // has to fail.
    bool withClock = true;
    // The program's resources by default. A case that needs a damaged template points this at a
    // folder filled by CopyTemplates().
    QString templateRoot = ":/srcode";
    // Copied out of the generator, which is destroyed when Generate() returns, so that a case can
    // still ask for the file and step afterwards.
    GenerationFailure failure;
    QStringList diagnostics;

    // Two output pins and the SYSTEM page on SysTick.
    void GpioAndSystem()
    {
        // The pad name is taken apart by position: "PC13" gives the port "GPIOC" from its second
        // character and the pin number 13 from the rest. The pad goes into the pin table as well
        // as the pin list, since a run hands over both.
        for (const QString pad : {"PA5", "PC13"}) {
            d.AddTablePin(pad, "GPIO" + pad.mid(1, 1), pad.mid(2).toInt());
            d.AddPin(pad, "GPIO_Output", "GPIO_Output", OutputPin());
        }
        pages << Page("SYSTEM", "SYSTEM", true, Params(SysTick()));
    }

    // Builds a new generator on each call, so two runs of one Run share nothing but the files on
    // disk. Pages, pins and flags have to be set before the call, as they are read here.
    bool Generate()
    {
        std::unique_ptr<GenerateCode_All> gen(CreateFamilyGenerator(kind));
        // The generator receives a pointer to this local, so it has to live until Generate() below
        // has finished.
        const ClockView clock = ClockView::DefaultOf(kind);
        gen->SetTemplateRoot(templateRoot);
        gen->SetIpList(pages);
        gen->SetMidList(mid);
        gen->SetPinList(d.pins);
        gen->SetPinInfoList(d.table);
        gen->SetNVICList(d.nvic);
        gen->SetDMARequestList(d.dma);
        gen->SetCodeSplitIP(split);
        gen->SetKeepUserCode(keepUserCode);
        gen->SetAddNecessaryFileFlag(addNecessary);
        gen->SetPLLConfig(withClock ? &clock : nullptr);
        gen->SetNVICPriorityGroup(Param("PriorityGroup", "NVIC_PRIORITY_GROUP_4"));
        const bool ok = gen->Generate(dir.path());
        // Read on both outcomes. A case that expects success prints the failure in its message,
        // and one that expects failure compares it.
        failure = gen->Failure();
        diagnostics = gen->Diagnostics();
        return ok;
    }

    QString Path(const QString &rel) const { return dir.filePath(rel); }
    // A file that cannot be opened reads as an empty string. A check that some text is absent
    // therefore passes for an absent file too, so cases that care about the file itself use
    // QFile::exists() or Files().
    QString Read(const QString &rel) const
    {
        QFile f(Path(rel));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // Creates the folders on the way, so a case can place an old file before the first run.
    // QVERIFY leaves only this helper when it fails: the test is marked as failed but its function
    // goes on.
    void Write(const QString &rel, const QString &text) const
    {
        QDir().mkpath(QFileInfo(Path(rel)).path());
        QFile f(Path(rel));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toLatin1());
    }
    QMap<QString, QByteArray> Files() const { return FilesBelow(dir.path()); }
};

// A copy of the family's template folder below a folder of the case, edited by the case.
bool CopyTemplates(const QString &root, const std::function<void(QMap<QString, QString> &)> &edit)
{
    // The files are all read into memory, edited as one map and then written, so the edit can
    // reach any of them by name. The result is false as soon as one file cannot be opened.
    QMap<QString, QString> files;
    const QString from = ":/srcode/VN48C68x";
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        QFile f(from + "/" + name);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        files[name] = QString::fromLatin1(f.readAll());
    }
    edit(files);
    // The family folder is created below root because the generator is given the root alone, just
    // as ":/srcode" stands above VN48C68x in the resources.
    QDir().mkpath(root + "/VN48C68x");
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(root + "/VN48C68x/" + it.key());
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(it.value().toLatin1());
    }
    return true;
}

} // namespace

// Whole runs of the C68x generator on the program's templates.
class TestC68xRun : public QObject
{
    Q_OBJECT

private slots:
    void threeSeriesWriteTheSameFilesWithoutTags()
    {
        // Holds the files of the first series. The later ones are compared with it as whole maps,
        // so an extra file, an absent file or a single different byte fails the case.
        QMap<QString, QByteArray> first;
        for (int kind : {CHIP_C680, CHIP_C681, CHIP_C683}) {
            Run run;
            run.kind = kind;
            run.GpioAndSystem();
            QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
            const QMap<QString, QByteArray> files = run.Files();
            QVERIFY(files.contains("inc/vn48c68x_fb_config.h"));
            QVERIFY(files.contains("src/vn48c68x_fb_config.c"));
            QVERIFY(files.contains("src/vn48c68x_int.c"));
            QVERIFY(files.contains("inc/vn48c68x_conf.h"));
            QVERIFY(files.contains("src/fb_system.c"));
            // Both opening and closing tags are looked for in every written file. A tag left
            // behind means that a section was neither filled nor removed.
            for (auto it = files.begin(); it != files.end(); ++it)
                QVERIFY2(!it.value().contains("[#") && !it.value().contains("[/#"), qPrintable(it.key()));
            if (first.isEmpty())
                first = files;
            else
                QCOMPARE(files, first);
        }
    }

    // Split mode: the PHY defines go with the MAC's page (source and header), the key array with the
    // AES page (source only), the XMC pin function leads its group; pages left off write no file, and
    // no block of theirs stays in the configuration files.
    void splitModeMovesTheLeadSectionsWithTheirPage()
    {
        Run run;
        run.split = true;
        IpPageRecord usart = Page("USART1", "USART", true, Params({{"Mode", "Asynchronous"}}));
        // The bank is disabled but has a group, so split mode has a page that could lead to
        // fb_xmc.c and fb_xmc.h. The checks below expect neither file.
        IpPageRecord bank = Xmc(0, false);
        bank.GroupName = "XMC";
        run.pages = {Page("EMAC", "EMAC", false), Page("AES", "AES", false), bank, usart};
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        const QMap<QString, QByteArray> files = run.Files();
        for (auto it = files.begin(); it != files.end(); ++it)
            QVERIFY2(!it.value().contains("[#") && !it.value().contains("[/#"), qPrintable(it.key()));
        QVERIFY(files.contains("src/fb_usart.c") && files.contains("inc/fb_usart.h"));
        for (const QString group : {"emac", "aes", "xmc"})
            QVERIFY2(!files.contains("src/fb_" + group + ".c") && !files.contains("inc/fb_" + group + ".h"),
                     qPrintable(group));
        const QString source = run.Read("src/vn48c68x_fb_config.c");
        const QString header = run.Read("inc/vn48c68x_fb_config.h");
        // The key array and the PHY defines must not fall back into the common files when the
        // pages they belong to are disabled.
        QVERIFY(!source.contains("uint32_t key[") && !header.contains("PHY_CONTROL_REG"));
        // USART1 is enabled, so its function must exist, but in one place: it is absent from the
        // configuration source here and present in fb_usart.c in the next check.
        QVERIFY(!source.contains("fb_xmc_gpio_init") && !source.contains("fb_usart1_init"));
        QVERIFY(run.Read("src/fb_usart.c").contains("void fb_usart1_init(void)"));
        QVERIFY(run.Read("src/main.c").contains("#include \"fb_usart.h\""));
    }

    void aSecondRunChangesNothing()
    {
        Run run;
        run.GpioAndSystem();
        QVERIFY(run.Generate());
        const QMap<QString, QByteArray> once = run.Files();
        // Makes sure that the first run wrote real code. Without this, two runs that wrote nothing
        // useful would also compare equal.
        QVERIFY(run.Read("src/main.c").contains("fb_gpio_config();"));
        QVERIFY(run.Read("src/fb_system.c").contains("fb_timebase_init"));
        QVERIFY(run.Generate());
        QCOMPARE(run.Files(), once);
    }

    void absentPagesLeaveNoTag()
    {
        // No SYSTEM, USB or FreeRTOS page: the last passes settle their blocks of main.c and the
        // interrupt source.
        Run run;
        QVERIFY(run.Generate());
        for (const QString file : {"src/main.c", "src/vn48c68x_int.c", "inc/vn48c68x_int.h"})
            QVERIFY2(!run.Read(file).contains("[#"), qPrintable(file));
        QVERIFY(!QFile::exists(run.Path("src/fb_system.c")));
        QVERIFY(!run.Read("src/main.c").contains("fb_usb_app_init"));
    }

    void aFailingHeaderLeavesTheNewSourceAndTheOldMain()
    {
        QTemporaryDir templates;
        // Only the opening tag changes, since the closing one has a slash before the hash sign.
        // The header pass then cannot find its section, while the source template is untouched and
        // works as usual.
        QVERIFY(CopyTemplates(templates.path(), [](QMap<QString, QString> &files) {
            files["vn48c68x_fb_config.h"].replace("[#config periph clock]", "[#config periph clocks]");
        }));
        Run run;
        run.templateRoot = templates.path();
        run.Write("src/main.c", "old main\n");
        QVERIFY(!run.Generate());
        QCOMPARE(run.failure.file, QString("vn48c68x_fb_config.h"));
        QCOMPARE(run.failure.step, QString("KeepConfigPeriphClockSection"));
        // The files are written one after another: source, header, main.c. A failure in the header
        // so leaves the source of this run in place, writes no header and does not reach the old
        // main.c.
        QVERIFY(QFile::exists(run.Path("src/vn48c68x_fb_config.c")));
        QVERIFY(!QFile::exists(run.Path("inc/vn48c68x_fb_config.h")));
        QCOMPARE(run.Read("src/main.c"), QString("old main\n"));
    }

    void noClockCodeWritesNoSource()
    {
        Run run;
        run.withClock = false;
        QVERIFY(!run.Generate());
        QCOMPARE(run.failure.file, QString("vn48c68x_fb_config.c"));
        QCOMPARE(run.failure.step, QString("GenerateClockConfig"));
        // The step fails while the text is still being put together, so no half-finished source
        // reaches the folder.
        QVERIFY(!QFile::exists(run.Path("src/vn48c68x_fb_config.c")));
    }

    void editedDmaDefinesStayAndTheModuleHeaderIsReplacedWhole()
    {
        Run run;
        QVERIFY(run.Generate());
        QString header = run.Read("inc/vn48c68x_fb_config.h");
        // Checked before the edit because QString::replace() does nothing when the text is not
        // found, and the case would then test an unedited header.
        QVERIFY(header.contains("#define DMA1_CHANNEL3_BUFFER_SIZE 0\n"));
        header.replace("#define DMA1_CHANNEL3_BUFFER_SIZE 0\n", "#define DMA1_CHANNEL3_BUFFER_SIZE 64\n");
        run.Write("inc/vn48c68x_fb_config.h", header);
        QString conf = run.Read("inc/vn48c68x_conf.h");
        run.Write("inc/vn48c68x_conf.h", conf + "/* edited */\n");
        QVERIFY(run.Generate());
        // The two headers are treated differently: the value 64 typed into the DMA define survives
        // the run, while the line added to the module header is lost.
        QVERIFY(run.Read("inc/vn48c68x_fb_config.h").contains("#define DMA1_CHANNEL3_BUFFER_SIZE 64\n"));
        QCOMPARE(run.Read("inc/vn48c68x_conf.h"), conf);
    }

    void moduleHeaderFollowsTheNecessaryFilesFlag()
    {
        for (bool necessary : {true, false}) {
            Run run;
            run.addNecessary = necessary;
            QVERIFY(run.Generate());
            const QString conf = run.Read("inc/vn48c68x_conf.h");
            // With the flag on, an empty design keeps the four modules that are always needed.
            // With it off, the header keeps all 28 defines enabled. The HEXT_VALUE define has to
            // be filled in either way.
            QCOMPARE(EnabledModules(conf).size(), necessary ? 4 : 28);
            QVERIFY(conf.contains(QRegularExpression("#define\\s*HEXT_VALUE\\s*\\(\\(uint32_t\\)8000000\\)")));
        }
    }

    void mainFollowsTheUsart8PageAndTheSplitIncludes()
    {
        Run without;
        QVERIFY(without.Generate());
        QVERIFY(!without.Read("src/main.c").contains("usart8"));

        // With a page, its enabled flag decides.
        for (bool enabled : {true, false}) {
            Design d;
            // The pass is called directly on the template here, so the result shows the work of
            // the walk itself, before the later passes of a whole run.
            std::unique_ptr<GenerateCode_All> gen = Generator(C68xSetup{{Page("USART8", "USART", enabled)}, {}, false, false, {}}, d);
            QFile main(":/srcode/VN48C68x/main.c");
            QVERIFY(main.open(QIODevice::ReadOnly));
            QString text = QString::fromLatin1(main.readAll());
            QVERIFY(gen->GenerateMainCIPs(text));
            QCOMPARE(text.contains("fb_usart8_init();"), enabled);
        }
        Run off;
        off.pages << Page("USART8", "USART", false);
        QVERIFY(off.Generate());
        QVERIFY(!off.Read("src/main.c").contains("usart8"));

        // Split mode with nothing in use: no include line.
        Run split;
        split.split = true;
        QVERIFY(split.Generate());
        QVERIFY(!split.Read("src/main.c").contains("#include \"fb_"));

        // A kind the walk does not know leaves its block to the last pass, which names it.
        Run unknown;
        unknown.pages << Page("TMR6", "TMR6", true);
        QVERIFY(unknown.Generate());
        // The enabled TMR6 page gets no call in main.c, but the run still succeeds. The block is
        // reported through the diagnostics and not as a failure.
        QVERIFY(!unknown.Read("src/main.c").contains("fb_tmr6_init"));
        QVERIFY2(unknown.diagnostics.join("\n").contains("main.c: [#tmr6 function]"),
                 qPrintable(unknown.diagnostics.join("\n")));
    }

    void lwipFilesFollowTheirPage()
    {
        // A disabled page: nothing copied, and main.c loses the lwIP blocks.
        Run off;
        off.mid << Mid("LWIP", false);
        QVERIFY(off.Generate());
        QVERIFY(!QFile::exists(off.Path("src/ethernetif.c")));
        QVERIFY(!off.Read("src/main.c").contains("lwip"));

        // A used page: user code of ethernetif.c comes back, the port files are replaced whole.
        Run on;
        // WriteLwipFiles() is called directly, so this generator needs just the LWIP page. The Run
        // lends its folder and its file helpers, and inc and src have to be created by hand
        // because no generation has done it.
        std::unique_ptr<GenerateCode_All> gen(CreateFamilyGenerator(CHIP_C683));
        gen->SetMidList({Mid("LWIP", true)});
        const QString inc = on.Path("inc"), src = on.Path("src");
        QVERIFY(QDir().mkpath(inc) && QDir().mkpath(src));
        QVERIFY(gen->WriteLwipFiles(inc, src));
        const QString port = on.Read("src/sys_arch.c");
        QVERIFY(!port.contains("add user code"));
        QString eth = on.Read("src/ethernetif.c");
        const QString begin = "/* add user code begin low_level_init */\n";
        QVERIFY(eth.contains(begin));
        // The edit is made on a copy, as replace() changes the string it is called on. The line
        // goes right behind the begin marker, inside the part that a second write has to carry
        // over.
        on.Write("src/ethernetif.c", QString(eth).replace(begin, begin + "  phy_reset();\n"));
        on.Write("src/sys_arch.c", port + "/* edited */\n");
        QVERIFY(gen->WriteLwipFiles(inc, src));
        QVERIFY(on.Read("src/ethernetif.c").contains(begin + "  phy_reset();\n"));
        QCOMPARE(on.Read("src/sys_arch.c"), port);
    }

    void usbRunsOnTheOneCoreFromTheLastDevicePage()
    {
        Run run;
        // The USB application waits with the time base's delay.
        run.GpioAndSystem();
        // The disabled page comes first and the used one last, so a rule that took the first page
        // would leave out the USB code. The second run below turns the order round and expects no
        // USB call.
        run.mid << Mid("USB_DEVICE", false) << Mid("USB_DEVICE", true, {{"USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_NONE"}});
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        QVERIFY(run.Read("src/main.c").contains("  fb_usb_app_init();\n"));
        QVERIFY(run.Read("inc/usb_conf.h").contains("\n#define USE_OTG_DEVICE_MODE\n"));
        for (const QString file : {"src/main.c", "src/usb_app.c", "inc/usb_app.h", "src/vn48c68x_int.c"})
            QVERIFY2(!run.Read(file).contains("[#"), qPrintable(file));

        Run last;
        last.mid << Mid("USB_DEVICE", true, {{"USB_DEVICE_FS1_Mode", "VM_USB_DEVICE_FS1_NONE"}}) << Mid("USB_DEVICE", false);
        QVERIFY(last.Generate());
        QVERIFY(!last.Read("src/main.c").contains("fb_usb_app_init"));
        const QMap<QString, QByteArray> files = last.Files();
        for (auto it = files.begin(); it != files.end(); ++it)
            QVERIFY2(!it.value().contains("[#"), qPrintable(it.key()));
    }

    // Each enabled page of the family's own emitters fills its function: no tag stays, main.c calls it.
    void everyPageReachesItsCode_data()
    {
        QTest::addColumn<IpPageRecord>("page");
        QTest::addColumn<QString>("call");
        // Makes the page enabled in every row, so a row gives just the instance, the kind and the
        // values its emitter cannot do without.
        const auto page = [](const QString &instance, const QString &name, const QMap<QString, QString> &values = {}) {
            return Page(instance, name, true, Params(values));
        };
        QTest::newRow("CAN1") << page("CAN1", "CAN", {{"Instance", "CAN1"}, {"Filter_Num", "1"}, {"Filter_0_Enable", "TRUE"}})
                              << "fb_can1_init();";
        QTest::newRow("CAN3") << page("CAN3", "CAN", {{"Instance", "CAN3"}}) << "fb_can3_init();";
        // A key of 128 bits is four words of 32 bits, so the row gives Key0 to Key3.
        QTest::newRow("AES") << page("AES", "AES", {{"KeyLength", "AES_KEY_LENGTH_128"}, {"Key0", "1"}, {"Key1", "2"},
                                                    {"Key2", "3"}, {"Key3", "4"}})
                             << "fb_aes_init();";
        QTest::newRow("TRNG") << page("TRNG", "TRNG") << "fb_trng_init();";
        QTest::newRow("ADC1") << page("ADC1", "ADC1", {{"EnableOrdinaryConversion", "ENABLE"}}) << "fb_adc1_init();";
        QTest::newRow("ADC-Common") << page("ADC-Common", "ADC-Common") << "fb_adc_common_init();";
        QTest::newRow("USB OTG FS") << page("USB_OTGFS1", "USB_OTGFS") << "fb_usb_otgfs1_init();";
        QTest::newRow("EXINT") << page("EXINT", "EXINT") << "fb_exint_config();";
        QTest::newRow("TMR1") << page("TMR1", "TMR1") << "fb_tmr1_init();";
        QTest::newRow("TMR8") << page("TMR8", "TMR8") << "fb_tmr8_init();";
        // The page always holds its hour mode; an empty one is refused, named.
        QTest::newRow("ERTC") << page("ERTC", "ERTC", {{"HourFormat", "ERTC_HOUR_MODE_24"}}) << "fb_ertc_init();";
        QTest::newRow("PWC") << page("PWC", "PWC", {{"VoltageMonitoring", "TRUE"}}) << "fb_pwc_init();";
        QTest::newRow("I2S2") << page("I2S2", "I2S") << "fb_i2s2_init();";
        QTest::newRow("SCFG") << page("SCFG", "SCFG") << "fb_scfg_init();";
        QTest::newRow("EMAC") << page("EMAC", "EMAC", {{"MAC_address", "00:11:22:33:44:55"}}) << "fb_emac_init();";
        QTest::newRow("SDIO1") << page("SDIO1", "SDIO") << "fb_sdio1_init();";
        // The call is named after the section and not after the page: the instance ending in LCD_2
        // leads to fb_xmc_bank1_nor_sram2_init().
        QTest::newRow("XMC sub-bank 2") << page(kXmcBanks[1], "XMC2") << "fb_xmc_bank1_nor_sram2_init();";
        QTest::newRow("XMC SDRAM bank 1") << page(kXmcBanks[4], "XMC_SDRAM1") << "fb_xmc_sdram_bank1_init();";
    }
    void everyPageReachesItsCode()
    {
        QFETCH(IpPageRecord, page);
        QFETCH(QString, call);
        Run run;
        // The SYSTEM page and two pins come along in every row, so the tested page is generated
        // within a working design and not alone.
        run.GpioAndSystem();
        run.pages << page;
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        // The call in main.c shows that the page was recognised. The tag check below then covers
        // the other files, where its function and prototype belong.
        QVERIFY(run.Read("src/main.c").contains(call));
        const QMap<QString, QByteArray> files = run.Files();
        for (auto it = files.begin(); it != files.end(); ++it)
            QVERIFY2(!it.value().contains("[#"), qPrintable(it.key()));
    }

    // The design of the cross build on record pages: GPIO outputs, the SysTick time base, CAN1 with
    // one filter (the FD data phase on C683, none on C680), AES and TRNG; every written C file compiles against the
    // test firmware, and a second run changes no byte.
    void aCanDesignCompilesAgainstTheFirmware_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fd");
        // The column is declared as int, and Qt Test checks the type of each value put into a row,
        // so the constant is converted explicitly.
        QTest::newRow("C683 with the FD phase") << int(CHIP_C683) << true;
        QTest::newRow("C680 nominal only") << int(CHIP_C680) << false;
    }
    void aCanDesignCompilesAgainstTheFirmware()
    {
        QFETCH(int, kind);
        QFETCH(bool, fd);
        Run run;
        run.kind = kind;
        run.GpioAndSystem();
        // Both series get the same values, including the data phase and an FD filter. What C680
        // leaves out is therefore the generator's choice and not a matter of lacking input.
        const QMap<QString, QString> can = {
            {"Instance", "CAN1"}, {"ISO_Protocol_mode", "TRUE"}, {"Retransmission_limit_value", "CAN_RE_TRANS_TIMES_3"},
            {"Re_arbitration_limit_value", "CAN_RE_ARBI_TIMES_3"}, {"CAN_Mode", "CAN_MODE_COMMUNICATE"},
            {"STB_operation_mode", "CAN_STB_TRANSMIT_BY_FIFO"}, {"RXbuf_warning", "3"},
            {"RXbuf_overflow", "CAN_RXBUF_OVERFLOW_BE_LOSE"}, {"Error_warning", "64"}, {"Restricted_operation", "FALSE"},
            {"RXbuf_StoresAllFrames", "FALSE"}, {"BaudRate_Division", "1"}, {"Nominal_BTS1", "31"},
            {"Nominal_BTS2", "8"}, {"Nominal_RSAW", "8"}, {"Data_BTS1", "7"}, {"Data_BTS2", "2"},
            {"Data_RSAW", "2"}, {"Data_Sec_Offset", "8"}, {"Filter_Num", "1"}, {"Filter_0_Enable", "TRUE"},
            {"Filter_0_Mask_identifier_type", "FALSE"}, {"Filter_0_Code_identifier_type", "CAN_ID_STANDARD"},
            {"Filter_0_Code_identifier", "0x321"}, {"Filter_0_Mask_identifier", "0x7FF"},
            {"Filter_0_Code_format_type", "CAN_FORMAT_FD"}, {"Filter_0_Code_bit_rate_switch", "CAN_BRS_ON"}};
        // A 256-bit key takes eight words. They mix hexadecimal and decimal spellings and end with
        // the largest 32-bit value, so the key array can be checked for taking each word as
        // written.
        run.pages << Page("CAN1", "CAN", true, Params(can))
                  << Page("AES", "AES", true, Params({{"OperationMode", "AES_OPERATE_MODE_ENCRYPT"},
                                                      {"Mode", "AES_CHAINING_MODE_CBC"}, {"KeyLength", "AES_KEY_LENGTH_256"},
                                                      {"DataSwapMode", "AES_SWAP_NONE"}, {"Key0", "0x1"}, {"Key1", "0x2"},
                                                      {"Key2", "0x3"}, {"Key3", "0x4"}, {"Key4", "5"}, {"Key5", "6"},
                                                      {"Key6", "7"}, {"Key7", "0xFFFFFFFF"}}))
                  << Page("TRNG", "TRNG", true, Params({{"NoiseClockDivider", "TRNG_CLOCK_DIV_2"}}));
        QVERIFY2(run.Generate(), qPrintable(run.failure.file + " " + run.failure.step));
        const QString source = run.Read("src/vn48c68x_fb_config.c");
        // contains() is compared with fd, so one line covers both rows: the timing from Data_BTS1
        // = 7 must be there on C683 and must be absent on C680.
        QCOMPARE(source.contains("can_bittime_struct.fd_bts1_size  = 7;"), fd);
        QCOMPARE(source.contains("can_fd_iso_mode_enable"), fd);
        // The page holds 64 but the call takes 7, so the value is converted on the way and not
        // pasted.
        QVERIFY(source.contains("can_error_warning_set(CAN1, 7);"));
        QVERIFY(source.contains("uint32_t key[8] = {0x1, 0x2, 0x3, 0x4, 5, 6, 7, 0xFFFFFFFF};"));
        for (const QString file : {"main.c", "vn48c68x_fb_config.c", "vn48c68x_int.c", "fb_system.c"}) {
            // The generated inc folder is passed as an include path, so each source is compiled
            // against the headers of the same run.
            const FirmwareCompile::Result result = FirmwareCompile::CompileC(run.Read("src/" + file), {}, {run.Path("inc")});
            QVERIFY2(result.ok, qPrintable(file + "\n" + result.output));
        }
        const QMap<QString, QByteArray> once = run.Files();
        QVERIFY(run.Generate());
        QCOMPARE(run.Files(), once);
    }

    // A key word pasted into the key array as it stands must be a number: the step fails naming it.
    void aBadAesKeyWordIsNamed()
    {
        Run run;
        // Key3 is the last of the four words a 128-bit key uses, so the check has to reach the end
        // of the key. The failure names the step, the page and the field.
        run.pages << Page("AES", "AES", true, Params({{"KeyLength", "AES_KEY_LENGTH_128"}, {"Key0", "0x1"}, {"Key1", "2"},
                                                      {"Key2", "0x3"}, {"Key3", "x"}}));
        QVERIFY(!run.Generate());
        QCOMPARE(run.failure.file, QString("vn48c68x_fb_config.c"));
        QCOMPARE(run.failure.step, QString("GenerateAesFunction (AES): Key3"));
        QVERIFY(!QFile::exists(run.Path("src/vn48c68x_fb_config.c")));
    }

    void missingSectionNamesFileAndStep()
    {
        QTemporaryDir templates;
        QVERIFY(CopyTemplates(templates.path(), [](QMap<QString, QString> &files) {
            QString &main = files["main.c"];
            // The block spans several lines, so the dot has to match line ends too. The design has
            // no USART8 page, so the walk wants to remove this very block, does not find it and
            // fails with that step.
            main.remove(QRegularExpression("\\[#usart8 function\\].*\\[/#usart8 function\\]\n",
                                           QRegularExpression::DotMatchesEverythingOption));
        }));
        Run run;
        run.templateRoot = templates.path();
        QVERIFY(!run.Generate());
        QCOMPARE(run.failure.file, QString("main.c"));
        QCOMPARE(run.failure.step, QString("RemoveUsartFunctionBlock (USART8)"));
    }
};

// Registers the class with the test program. Both classes are declared with Q_OBJECT in a source
// file, so the moc output has to be included here, after their definitions.
FORGE_TEST_CLASS(TestC68xGenerator)
FORGE_TEST_CLASS(TestC68xRun)
#include "tst_C68xGenerator.moc"
