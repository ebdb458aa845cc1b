// The C650/C652 family: its form, passes, walks, dispatch steps, clock, module and driver rows, in the
// order a run meets them.

#include "GenerateCode_All_C650_C652.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_ACC.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_CAN.h"
#include "codegen/GenerateCode_DAC.h"
#include "codegen/GenerateCode_DVP.h"
#include "codegen/GenerateCode_EDMA.h"
#include "codegen/GenerateCode_EMAC.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_EXINT.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_IRTMR.h"
#include "codegen/GenerateCode_QSPI.h"
#include "codegen/GenerateCode_SDIO.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_USB_OTG.h"
#include "codegen/GenerateCode_WDT.h"
#include "codegen/GenerateCode_XMC.h"

using namespace family;

namespace {

// The nine XMC banks: the page kinds the walks match, the instances the absent rows remove, in order.
const QStringList kC650XmcKinds = {"XMC1", "XMC2", "XMC3", "XMC4", "XMC_NANDFlash1", "XMC_NANDFlash2", "XMC_PCCard",
                                   "XMC_SDRAM1", "XMC_SDRAM2"};
// Paired by position with the kinds above: the fifth kind, XMC_NANDFlash1, goes with
// XMC_NANDFlash_1 here, which has one more underscore. The sections in C650SectionNames follow the
// same order, so a bank that is added, dropped or moved has to change in all three lists.
const QStringList kC650XmcBanks = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                                   "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                                   "XMC_NANDFlash_1",                   "XMC_NANDFlash_2",
                                   "XMC_PCCard",                        "XMC_SDRAM_1",
                                   "XMC_SDRAM_2"};
// The same fifteen timers are split by bus in FormC650 and have one clock row apiece in
// C650Clocks. A new timer has to be entered in all of these places.
const QStringList kC650Timers = {"TMR1", "TMR2",  "TMR3",  "TMR4",  "TMR5",  "TMR6",  "TMR7", "TMR8",
                                 "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14", "TMR20"};
// Instances 4, 5, 7 and 8 are named UART, the others USART. The names are matched as text, which
// is why the walks record UART8 and not USART8.
const QStringList kC650Usarts = {"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"};
const QStringList kC650Ports = {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "GPIOH"};

// The C536E buses and handler sections with TMR20 on APB2, counting in its own overflow handler.
const FamilyForm &FormC650()
{
    // Numbers are grouped by bus, sections by interrupt handler, so fifteen timers give thirteen
    // sections. TMR10 shares a section with TMR1, and TMR13, from the first bus list, shares one
    // with TMR8 from the second. The table is a static because the form stores its address.
    static const TimeBaseTables timeBase =
        TimeBase({2, 3, 4, 5, 6, 7, 12, 13, 14}, {1, 8, 9, 10, 11, 20},
                 {"TMR1_TMR10", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR8_TMR13", "TMR9", "TMR11", "TMR12",
                  "TMR14", "TMR20"});
    static const FamilyForm form = [] {
        FamilyForm f;
        // EDMA counts as a controller of its own beside DMA. The added passes in C650Passes and
        // the C::Dma conditions on EDMA in the clock and driver rows belong to the same choice.
        f.dmaControllers = QStringList{QStringLiteral("DMA"), QStringLiteral("EDMA")};
        f.timeBase = &timeBase;
        f.timers = F::TimerForm::InputRemaps;
        f.adc = F::AdcChain::CommonBlock;
        f.dmaNaming = F::DmaPeripheralNaming::ExtByRequestName;
        f.adcDmaByCommonMode = true;
        // Agrees with the nine entries of kC650XmcBanks.
        f.xmcNineBanks = true;
        f.usb = F::UsbLayout::TwoFullSpeedPorts;
        return f;
    }();
    return form;
}

// The common passes with the EDMA passes beside the DMA ones.
WriterPasses C650Passes()
{
    using P = WriterPassRow;
    // Starts from a copy of the common passes, so the insertions below change this family's lists
    // and leave the other families alone.
    WriterPasses w = CommonPasses(true);
    // Puts a pass directly after the first row that holds the named one and then returns, since
    // the insertion shifts the rows behind it. If the named pass is at index 3, the added one
    // lands at index 4. When the name is not found the list stays as it was, without a message, so
    // the strings passed below must match the common pass names exactly.
    const auto after = [](QList<P> &rows, const QString &pass, const QString &added) {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].pass == pass) {
                rows.insert(i + 1, P{added});
                return;
            }
    };
    // The source, the header and main.c get one EDMA pass each. The added names are looked up in
    // C650Steps, where all three have an entry.
    after(w.source, "GenerateDmaChannelInit", "GenerateEdmaStreamInit");
    after(w.header, "GenerateDmaChannelDefines", "GenerateEdmaStreamDefines");
    after(w.main, "GenerateDmaMainChannels", "GenerateEdmaMainStreamInit");
    return w;
}

// The rows the three walks share: what records presence of UART8, the XMC banks and EMAC.
WalkRow C650Usart(const QString &step)
{
    // The row matches every serial page but records one fixed instance, UART8. That record is what
    // the absent row for UART8 checks after the walk.
    return Recording(ByName(kUsart, step), "UART8");
}

QList<AbsentRow> C650Absent(const QString &usartStep, const QString &xmcStep, const QString &emacStep)
{
    // The checks are the same for the three walks, and only the step names differ. The kinds are
    // what the XMC rows match and record, while the banks are the instances a removal step
    // receives, so both lists are needed here.
    return SerialXmcEmacAbsent("UART8", kC650XmcKinds, kC650XmcBanks, usartStep, xmcStep, emacStep);
}

// The rows written out send several page names to one step, as with TMR1, TMR8 and TMR20 on
// GenerateTmrAdvancedFunction, use a step not named after the page, or record that the page was
// met. The remaining kinds go through SourceRows, which names the step after the kind, such as
// GenerateAccFunction for ACC. A kind added there needs an entry of that name in C650Steps.
Walk C650Source()
{
    Walk w;
    w.rows = {C650Usart("GenerateUsartFunctionNoModbus"),
              ByName({"USB_OTGFS"}, "GenerateUsbOtgFsFunction"),
              RecordingName(ByName(kC650XmcKinds, "GenerateXmcBankFunction")),
              ByName({"ADC1", "ADC2", "ADC3", "ADC-Common"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmrAdvancedFunction"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR8"}, "GenerateTmrAdvancedFunction"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr9Tmr12Function"),
              ByName({"TMR10_11_13_14"}, "GenerateTmr10To14Function"),
              ByName({"TMR20"}, "GenerateTmrAdvancedFunction"),
              ByName({"SPI"}, "GenerateSpi1To4Function"),
              ByName({"I2S"}, "GenerateI2s1To4Function"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              RecordingName(ByName({"EMAC"}, "GenerateEmacFunction"))};
    w.rows << SourceRows({"ACC", "I2C", "CAN", "DAC", "EXINT", "TMR2", "TMR5", "TMR6_7", "IRTMR", "ERTC", "PWC",
                          "SCFG", "CRC", "WWDT", "DVP", "QSPI", "SDIO"});
    // In the source, the steps that fill a block also remove it. The USART step is named directly,
    // while the XMC and EMAC names are copies of the fill steps made in C650Steps.
    w.absent = C650Absent("GenerateUsartFunctionNoModbus", "RemoveXmcBankConfigFunction", "RemoveEmacConfigFunction");
    return w;
}

// The keep rows of the header and main.c walks; they differ in the USART and EMAC steps.
QList<WalkRow> C650KeepRows(const QString &usartStep, const QString &emacStep)
{
    // The USART, XMC and EMAC rows record what they meet, as in the source walk, because the
    // header and main.c have absent rows for the same three. TMR10_11_13_14 is a single page kind
    // that covers four timers.
    return QList<WalkRow>{C650Usart(usartStep),
                          ByName({"ADC1", "ADC2", "ADC3", "ADC-Common"}, "KeepAdcFunction"),
                          ByName({"TMR1", "TMR2", "TMR3", "TMR4", "TMR5"}, "KeepIPFunction"),
                          ByName({"TMR8", "TMR9", "TMR12", "TMR10_11_13_14", "TMR20"}, "KeepIPFunction"),
                          ByName({"USB_OTGFS"}, "KeepUsbOtgFsFunction"),
                          RecordingName(ByName(kC650XmcKinds, "KeepXmcBankFunction")),
                          RecordingName(ByName({"EMAC"}, emacStep)),
                          ByName({"DVP"}, "KeepIPFunction"),
                          ByName({"SDIO"}, "KeepIPFunction")} +
           KeepRows({"SPI", "I2S", "I2C", "CRC", "WDT", "WWDT", "ERTC", "EXINT", "PWC", "TMR6_7", "IRTMR", "SCFG",
                     "ACC", "CAN", "DAC", "QSPI"});
}

Walk C650Header()
{
    Walk w;
    // Serial pages take the general keeper in the header, while main.c has a keeper of its own for
    // them.
    w.rows = C650KeepRows("KeepIPFunction", "KeepEmacDefine");
    // With no EMAC page the header still runs an emitter: GenerateEmacHeaderFunction is the same
    // step as KeepEmacDefine, so one piece of code handles both the present and the absent case.
    w.absent = C650Absent("RemoveIPFunction", "RemoveXmcBankFunction", "GenerateEmacHeaderFunction");
    return w;
}

Walk C650Main()
{
    Walk w;
    w.rows = C650KeepRows("KeepUsartFunction", "KeepEmacFunction");
    // RemoveXmcBankFunction and RemoveEmacFunction are the keepers under a second name, so a
    // change to a keeper in C650Steps also changes what happens to an absent page here.
    w.absent = C650Absent("RemoveUsartFunctionBlock", "RemoveXmcBankFunction", "RemoveEmacFunction");
    return w;
}

// The section names of the instances whose tags do not follow their name in lower case.
QHash<QString, QString> C650SectionNames()
{
    // Entry i is the section of kC650XmcBanks[i]: at index 4, XMC_NANDFlash_1 gets xmc_bank2_nand,
    // and at index 7, XMC_SDRAM_1 gets xmc_sdram_bank1. The loop below runs to the length of the
    // bank list, so this list must not be shorter.
    const QStringList sections = {"xmc_bank1_nor_sram1", "xmc_bank1_nor_sram2", "xmc_bank1_nor_sram3",
                                  "xmc_bank1_nor_sram4", "xmc_bank2_nand",      "xmc_bank3_nand",
                                  "xmc_bank4_pccard",    "xmc_sdram_bank1",     "xmc_sdram_bank2"};
    QHash<QString, QString> names = {{"ADC-Common", "adc_common"}};
    for (int i = 0; i < kC650XmcBanks.size(); ++i)
        names.insert(kC650XmcBanks[i], sections[i]);
    return names;
}

DispatchStep C650KeepSections(const QStringList &instances)
{
    // ADC1 has no entry in the map and keeps its lower-case name, adc1. ADC-Common needs its
    // entry, because lower case alone would give adc-common where the tag is adc_common.
    return KeepSections(instances, C650SectionNames());
}

Steps C650Steps()
{
    // The shared steps have to come first: each assignment below adds a name or replaces the
    // shared entry that has it.
    Steps s = SharedSteps();
    // Keepers of the header, the split header and main.c.
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3", "SPI4"});
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3", "I2S4"});
    // KeepAny takes the section name as the template spells it, in lower case; KeepInstances takes
    // the instance names in upper case. Mixing up the two forms would leave the section unmatched.
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["KeepAdcFunction"] = C650KeepSections({"ADC1", "ADC2", "ADC3", "ADC-Common"});
    s["KeepQspiFunction"] = KeepInstances({"QSPI1", "QSPI2"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    s["KeepUsbOtgFsFunction"] = KeepInstances({"USB_OTGFS1", "USB_OTGFS2"});
    s["KeepDacFunction"] = KeepAny("dac");
    s["KeepXmcBankFunction"] = C650KeepSections(kC650XmcBanks);
    // The keeper decides for present and absent banks alike, so the absent rows get it under the
    // name they use. It copies the entry, so it has to stand after the keeper is assigned.
    s["RemoveXmcBankFunction"] = s["KeepXmcBankFunction"];
    // The flags choose what the step passes to the emitter before calling it, here the enabled
    // instances and the page parameters. An emitter that starts to read pins, interrupts or the
    // clock needs the matching flag added to its step.
    s["KeepEmacDefine"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacHeader);
    s["GenerateEmacHeaderFunction"] = s["KeepEmacDefine"];
    s["KeepEmacFunction"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacFunctionBlock);
    s["RemoveEmacFunction"] = s["KeepEmacFunction"];

    // Fill steps on the landed emitters of the multiplexer form.
    s["GenerateUsartFunctionNoModbus"] =
        Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunctionNoModbus);
    // I2C1 to I2C3 all exist in this family, so the emitter is used directly, without the instance
    // test that the C620 step puts in front of it.
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllLists, &GenerateCode_I2C::EmitI2c1To3);
    s["GenerateCanFunction"] = Step<GenerateCode_CAN>(kAllLists, &GenerateCode_CAN::EmitCan1Can2);
    s["GenerateDacFunction"] = Step<GenerateCode_DAC>(kAllLists, &GenerateCode_DAC::EmitDacFunction);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Function);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr5Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr5Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    // Serves TMR10, TMR11, TMR13 and TMR14. Despite the range in the name, TMR12 is not among
    // them: the source walk sends it to the step above, together with TMR9.
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    s["GenerateSpi1To4Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To4);
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);

    // The family's own forms of the landed emitters.
    s["GenerateAccFunction"] =
        Step<GenerateCode_ACC>(HandEnabled | HandParams | HandNvic, &GenerateCode_ACC::EmitAccFunctionWithSof);
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcAfPinsFunction);
    // EmitPwcFunction takes the form as a second argument, which a plain member pointer could not
    // supply. The lambda fixes it to the two-pin form and returns the emitter's result unchanged,
    // so a failure still reaches the caller.
    s["GeneratePwcFunction"] = Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, GenerateCode_PWC::Form::TwoWakeupPins); }));
    s["GenerateScfgFunction"] =
        Step<GenerateCode_SCFG>(HandEnabled | HandParams, &GenerateCode_SCFG::EmitScfgUltraPinsFunction);
    s["GenerateAdcFunction"] =
        Step<GenerateCode_ADC>(kAllLists | HandClock, &GenerateCode_ADC::EmitAdcWithCommonFunction);
    // One emitter for TMR1, TMR8 and TMR20, the three names the source walk sends to this step.
    s["GenerateTmrAdvancedFunction"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmrAdvancedFunction);
    s["GenerateEmacFunction"] = Step<GenerateCode_EMAC>(kSetUp, &GenerateCode_EMAC::EmitEmacFunction);
    // Gives the source's absent row the fill step under its own name. RemoveEmacFunction, set
    // further up, is the block form for main.c, so the two names must not be merged.
    s["RemoveEmacConfigFunction"] = s["GenerateEmacFunction"];
    s["GenerateQspiFunction"] = Step<GenerateCode_QSPI>(kAllLists, &GenerateCode_QSPI::EmitQspiFunction);
    s["GenerateXmcBankFunction"] = Step<GenerateCode_XMC>(kAllLists, &GenerateCode_XMC::EmitXmcBankFunction);
    // As with EMAC, the fill step doubles as the removal of an absent bank and has to be assigned
    // before it is copied.
    s["RemoveXmcBankConfigFunction"] = s["GenerateXmcBankFunction"];
    s["GenerateDvpFunction"] = Step<GenerateCode_DVP>(kAllLists, &GenerateCode_DVP::EmitDvpFunction);
    // The EDMA passes over the design; main.c reads the converters' common page for their requests.
    s["GenerateEdmaStreamInit"] = Step<GenerateCode_EDMA>(HandEdma | HandNvic, &GenerateCode_EDMA::EmitEdmaStreamInit);
    s["GenerateEdmaStreamDefines"] = Step<GenerateCode_EDMA>(HandEdma, &GenerateCode_EDMA::EmitEdmaStreamDefines);
    s["GenerateEdmaMainStreamInit"] =
        Step<GenerateCode_EDMA>(HandEdma | HandParams, &GenerateCode_EDMA::EmitEdmaMainStreamInit);

    // This family has its own variant of the I2S emitter; the C680/C681/C683 steps use EmitI2s1To4
    // under the same step name.
    s["GenerateI2s1To4Function"] =
        Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1To4PinsOnlyExtension);
    s["GenerateSdioFunction"] = Step<GenerateCode_SDIO>(kAllLists, &GenerateCode_SDIO::EmitSdioFunction);
    s["GenerateUsbOtgFsFunction"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFunction);
    return s;
}

// One condition per bank. The xmc clock row and the xmc driver row both read this list, so a
// single enabled bank brings in the clock and the driver together.
const QList<C> kC650Xmc = Enabled(kC650XmcBanks);
// Used for the scfg clock. The scfg driver row in C650ModuleDrivers spells out the same four pages
// in another order, so a page added here has to be added there too.
const QList<C> kC650ScfgUsers = Enabled({"SCFG", "EXINT", "IRTMR", "EMAC"});

// The 64 clock sections in template order.
QList<PeriphClockRow> C650Clocks()
{
    QList<PeriphClockRow> rows;
    // GPIOA becomes section gpioa with a C::Port condition on GPIOA: a port clock depends on the
    // port, not on an enabled page as most other rows do.
    for (const QString &port : kC650Ports)
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("crc", Enabled({"CRC"})) << Clock("edma", {{C::Dma, "EDMA"}}) << Clock("dma1", {{C::Dma, "DMA1"}})
         << Clock("dma2", {{C::Dma, "DMA2"}});
    // One EMAC page controls four clock sections, which stay or go together.
    for (const QString emac : {"emac", "emactx", "emacrx", "emacptp"})
        rows << Clock(emac, Enabled({"EMAC"}));
    // The sequence follows the template, not the names: USB_OTGFS2 and DVP stand before
    // USB_OTGFS1, and SDIO1 is apart from SDIO2. Sorting these lists would break the match with
    // the template order.
    for (const QString i : {"USB_OTGFS2", "DVP", "USB_OTGFS1", "SDIO1"})
        rows << Clock(QString(i).toLower(), Enabled({i}));
    rows << Clock("xmc", kC650Xmc);
    for (const QString i : {"QSPI1", "QSPI2", "SDIO2"})
        rows << Clock(QString(i).toLower(), Enabled({i}));
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"})
        rows << TimerClock(t);
    // SpiClock takes a number because SPI2 and I2S2 are the same peripheral on one clock. That is
    // why no row here names an I2S instance.
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3);
    for (const QString u : {"USART2", "USART3", "UART4", "UART5"})
        rows << SerialClock(u);
    for (const QString i : {"I2C1", "I2C2", "I2C3", "CAN1", "CAN2"})
        rows << Clock(QString(i).toLower(), Enabled({i}));
    // An enabled ERTC brings in the pwc clock even when the PWC page itself is off. The timers and
    // serial ports that follow are single rows because the template mixes them with other
    // sections.
    rows << Clock("pwc", Enabled({"PWC", "ERTC"})) << Clock("dac", Enabled({"DAC"})) << SerialClock("UART7")
         << SerialClock("UART8") << TimerClock("TMR1") << TimerClock("TMR8") << SerialClock("USART1")
         << SerialClock("USART6") << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"}))
         << Clock("adc3", Enabled({"ADC3"})) << SpiClock(1) << SpiClock(4) << Clock("scfg", kC650ScfgUsers);
    for (const QString t : {"TMR9", "TMR10", "TMR11", "TMR20"})
        rows << TimerClock(t);
    rows << Clock("acc", Enabled({"ACC"}));
    return rows;
}

// The module defines and driver modules share their conditions: one table in the driver list's
// order; CRM, PWC, FLASH and MISC are always in the project and their defines always stay.
QList<ModuleDriverRow> C650ModuleDrivers()
{
    // The string sets the order, and the list gives conditions by module name, so a name in the
    // list has to appear in the string as well. Modules such as crc, dac and dvp have no entry and
    // take what ModuleDriverTable gives them. The exint row also counts ERTC, PWC, both OTG ports
    // and EMAC, so a design with ERTC but no EXINT page still gets that driver.
    return ModuleDriverTable("crm tmr ertc gpio i2c usart pwc adc spi dma edma debug flash crc wwdt wdt exint misc scfg usb "
                             "acc can dac xmc qspi sdio dvp emac",
                             {{"tmr", EnabledOrEach(C::Timebase, kC650Timers)},
                              {"gpio", Ports(kC650Ports)},
                              {"i2c", Enabled({"I2C1", "I2C2", "I2C3"})},
                              {"usart", EnabledOrEach(C::Printf, kC650Usarts)},
                              {"adc", Enabled({"ADC1", "ADC2", "ADC3", "ADC-Common"})},
                              {"spi", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4"})},
                              {"dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}},
                              {"edma", {{C::Dma, "EDMA"}}},
                              {"exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "USB_OTGFS2", "EMAC"})},
                              {"scfg", Enabled({"SCFG", "IRTMR", "EXINT", "EMAC"})},
                              {"usb", Enabled({"USB_OTGFS1", "USB_OTGFS2"})},
                              {"can", Enabled({"CAN1", "CAN2"})},
                              {"xmc", kC650Xmc},
                              {"qspi", Enabled({"QSPI1", "QSPI2"})},
                              {"sdio", Enabled({"SDIO1", "SDIO2"})}});
}

} // namespace

// The first call builds the profile and later calls return the same object. Building it reads the
// constant lists at the top of the file, so the first call has to come after those are
// initialized.
const FamilyProfile &ProfileC650C652()
{
    static const FamilyProfile profile = [] {
        // Profile() takes the kinds, the form, the steps and then the walks as source, header,
        // main.c. The fields set below are those in which the family differs from what Profile()
        // fills in.
        FamilyProfile p = Profile({CHIP_C650, CHIP_C652}, FormC650(),
                                  C650Steps(), C650Source(), C650Header(), C650Main());
        p.passes = C650Passes();
        p.periphClocks = C650Clocks();
        p.moduleDrivers = C650ModuleDrivers();
        // The keep steps use this same map, so split files and the unsplit main.c look for the
        // same section names.
        p.splitSectionNames = C650SectionNames();
        // In split mode the define section of EMAC has to travel with the EMAC function, because
        // it is a section of its own and would not follow the page by name.
        p.splitPageLeadSections = {{"EMAC", {"emac define"}}};
        p.xmcPinsLeadSplitGroup = true;
        // The family has an EMAC, so its middleware steps cover lwIP besides the OTG ones that the
        // C620 takes.
        p.middlewareSteps = kOtgLwipMiddleware;
        return p;
    }();
    return profile;
}

GenerateCode_All_C650_C652::GenerateCode_All_C650_C652(int chipKind) : GenerateCode_All(chipKind)
{
    // Both chip kinds get this one profile; chipKind goes to the base class and is not looked at
    // here.
    SetProfile(&ProfileC650C652());
}
