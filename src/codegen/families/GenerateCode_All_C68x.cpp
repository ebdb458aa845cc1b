// The C680/C681/C683 family: its form, walks, dispatch steps, clock, module and driver rows, in the
// order a run meets them.

#include "GenerateCode_All_C68x.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_AES.h"
#include "codegen/GenerateCode_CANFD.h"
#include "codegen/GenerateCode_DAC.h"
#include "codegen/GenerateCode_EMAC.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_EXINT.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_I2SF.h"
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

const FamilyForm &FormC68x()
{
    static const FamilyForm form = [] {
        FamilyForm f;
        f.pwcSixWakeupPins = true;
        f.dmaNaming = F::DmaPeripheralNaming::ExtByRequestName;
        // Only the address is stored, so the function has to return a reference to an object that
        // outlives the form. A local copy of the tables here would leave the pointer dangling.
        f.timeBase = &TimeBaseTmr1To14();   // the same buses and handler sections
        f.usb = F::UsbLayout::OneOtg;
        f.folderMessages = false;
        f.hostCdcWeak = F::WeakMarker::ToLower;
        // The C680 shares this form and profile but is not in the list. The chip kind therefore
        // still matters at run time, although all three chips use the same steps.
        f.canFdKinds = {CHIP_C681, CHIP_C683};
        f.adc = F::AdcChain::EdgeTriggers;
        f.adcPinsInInputOrder = true;
        f.adcDmaByCommonMode = true;
        return f;
    }();
    return form;
}

// Six banks: four for NOR/SRAM and two for SDRAM, without the NAND and PC card banks of the C650.
// They pair by position with the kinds below, so the fifth, XMC_SDRAM_1, goes with the kind
// XMC_SDRAM1.
const QStringList kC68xXmcBanks = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                                   "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                                   "XMC_SDRAM_1",                       "XMC_SDRAM_2"};
const QStringList kC68xXmcKinds = {"XMC1", "XMC2", "XMC3", "XMC4", "XMC_SDRAM1", "XMC_SDRAM2"};
// TMR1 to TMR14 without a gap. Each also has a TimerClock row in C68xClocks, so the two have to be
// changed together.
const QStringList kC68xTimers = {"TMR1", "TMR2", "TMR3",  "TMR4",  "TMR5",  "TMR6",  "TMR7",
                                 "TMR8", "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
// All eight are named USART here, including 4, 5, 7 and 8, which the C650 calls UART. Rows copied
// between the two families need their serial names changed, or they match nothing.
const QStringList kC68xUsarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "USART7", "USART8"};

// The rows the three walks share: what records presence of USART8, the XMC banks and EMAC.
WalkRow C68xUsart(const QString &step)
{
    // Matches every serial page but records USART8 alone, the instance whose absence is checked
    // once the walk is over.
    return Recording(ByName(kUsart, step), "USART8");
}

QList<AbsentRow> C68xAbsent(const QString &usartStep, const QString &xmcStep, const QString &emacStep)
{
    // Keeps the instance, kinds and banks the same for the three walks, so that each checks for
    // the same absent pages. Only the removal steps are chosen by the caller.
    return SerialXmcEmacAbsent("USART8", kC68xXmcKinds, kC68xXmcBanks, usartStep, xmcStep, emacStep);
}

// The row for USB_OTGFS2 goes in at index 1, right after the USART row, and moves the USB_OTGFS
// row to index 2. The order matters: the row for the one instance has to stand ahead of the
// general one, or a second core would be taken for a supported page. An insertion at the front of
// the list would need this index adjusted.
Walk C68xSource()
{
    Walk w;
    // TMR1 and TMR8 are two rows with one step, and TMR10_11_13 and TMR14 are two page kinds on
    // one step. On the C650 those four timers are a single kind, TMR10_11_13_14.
    w.rows = {C68xUsart("GenerateUsartFunction"),
              ByName({"USB_OTGFS"}, "GenerateUsbOtgFsFunction"),
              ByName({"CAN"}, "GenerateCan1To3Function"),
              RecordingName(ByName(kC68xXmcKinds, "GenerateXmcFunction")),
              ByName({"ADC1", "ADC2", "ADC-Common"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmr1Tmr8Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR8"}, "GenerateTmr1Tmr8Function"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr9Tmr12Function"),
              ByName({"TMR10_11_13", "TMR14"}, "GenerateTmr10To14Function"),
              ByName({"SPI"}, "GenerateSpi1To4Function"),
              ByName({"I2S"}, "GenerateI2s1To4Function"),
              ByName({"I2SF"}, "GenerateI2sf5Function"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              RecordingName(ByName({"EMAC"}, "GenerateEmacFunction"))};
    // The step name comes from the kind, such as GenerateTrngFunction for TRNG, so a kind added
    // here needs an entry of that name in C68xSteps. CAN is not in this list because its step,
    // GenerateCan1To3Function, does not follow the pattern.
    w.rows << SourceRows({"ACC", "I2C", "DAC", "EXINT", "TMR2", "TMR5", "TMR6_7", "IRTMR", "ERTC", "PWC", "SCFG",
                          "CRC", "WWDT", "QSPI", "SDIO", "TRNG", "AES"});
    // The database may list a second OTG core the templates have no block for.
    w.rows.insert(1, ByInstance("USB_OTGFS2", "RefuseUsbOtgFs2"));
    // All three names are copies of the fill steps, made in C68xSteps. The emitter is thus called
    // for an absent USART8, XMC bank or EMAC too, and has to cope with an instance that is not
    // enabled.
    w.absent = C68xAbsent("RemoveUsartFunction", "RemoveXmcFunction", "RemoveEmacInitBlock");
    return w;
}

// The keep rows of the header and main.c walks; they differ in the USART and EMAC steps.
QList<WalkRow> C68xKeepRows(const QString &usartStep, const QString &emacStep)
{
    // As in the source walk, the refusal of USB_OTGFS2 stands before the USB_OTGFS row and has to
    // stay there. The USART, XMC and EMAC rows record presence for the absent rows that the
    // callers add.
    return QList<WalkRow>{C68xUsart(usartStep),
                          ByName({"I2SF"}, "KeepI2sf5Function"),
                          ByName({"ADC1", "ADC2", "ADC-Common"}, "KeepAdcFunction"),
                          ByName({"TMR1", "TMR2", "TMR3", "TMR4", "TMR5"}, "KeepIPFunction"),
                          ByName({"TMR8"}, "KeepIPFunction"),
                          ByName({"TMR9", "TMR12"}, "KeepTmr9Tmr12Function"),
                          ByName({"TMR10_11_13", "TMR14"}, "KeepTmr10To14Function"),
                          ByInstance("USB_OTGFS2", "RefuseUsbOtgFs2"),
                          ByName({"USB_OTGFS"}, "KeepUsbOtgFsFunction"),
                          ByName({"CAN"}, "KeepCan1To3Function"),
                          RecordingName(ByName(kC68xXmcKinds, "KeepXmcFunction")),
                          RecordingName(ByName({"EMAC"}, emacStep)),
                          ByName({"SDIO"}, "KeepIPFunction")} +
           KeepRows({"SPI", "I2S", "I2C", "CRC", "WDT", "WWDT", "ERTC", "EXINT", "PWC", "TMR6_7", "IRTMR", "SCFG",
                     "ACC", "DAC", "QSPI", "TRNG", "AES"});
}

Walk C68xHeader()
{
    Walk w;
    w.rows = C68xKeepRows("KeepIPFunction", "KeepEmacDefine");
    // GenerateEmacHeaderFunction is the same step as KeepEmacDefine, so the header runs one
    // emitter whether or not there is an EMAC page. RemoveXmcFunctionBlock is likewise the XMC
    // keeper under a second name.
    w.absent = C68xAbsent("RemoveIPFunction", "RemoveXmcFunctionBlock", "GenerateEmacHeaderFunction");
    return w;
}

Walk C68xMain()
{
    Walk w;
    // The rows have to be in place before the loop below, which edits them through a reference; a
    // copy would lose the change. A row is changed only if it is matched by instance and its first
    // name is ACC, IRTMR or SCFG, so CRC, for example, stays as it is. For a row without names,
    // value(0) gives an empty string, which equals none of the three.
    w.rows = C68xKeepRows("KeepUsartFunction", "KeepEmacFunction");
    // main.c takes these three by their kind, as its other rows; the header keeps them by instance.
    for (WalkRow &row : w.rows)
        if (row.byInstance && QStringList{"ACC", "IRTMR", "SCFG"}.contains(row.names.value(0)))
            row.byInstance = false;
    // The serial step differs from the source's: RemoveUsartFunctionBlock works on the block in
    // main.c, while RemoveUsartFunction is the source's fill step under another name.
    w.absent = C68xAbsent("RemoveUsartFunctionBlock", "RemoveXmcFunctionBlock", "RemoveEmacFunction");
    return w;
}

// The section names of the instances whose tags do not follow their name in lower case.
QHash<QString, QString> C68xSectionNames()
{
    // Read by the ADC and XMC keepers and by split mode through the profile. Each pair is written
    // out, so unlike the C650 map it does not depend on the order of the bank list, but a new bank
    // still needs its own line here.
    return {{"ADC-Common", "adc_common"},
            {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "xmc_bank1_nor_sram1"},
            {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2", "xmc_bank1_nor_sram2"},
            {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "xmc_bank1_nor_sram3"},
            {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4", "xmc_bank1_nor_sram4"},
            {"XMC_SDRAM_1", "xmc_sdram_bank1"},
            {"XMC_SDRAM_2", "xmc_sdram_bank2"}};
}

Steps C68xSteps()
{
    // Taken first, so that the assignments below replace shared entries of the same name and not
    // the other way round.
    Steps s = SharedSteps();
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3", "SPI4"});
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3", "I2S4"});
    // KeepAny is given the section name in lower case and suits a page with a single block. QSPI
    // uses it too, as there is only QSPI1 here, while the C650 lists QSPI1 and QSPI2 as instances.
    s["KeepI2sf5Function"] = KeepAny("i2sf5");
    s["KeepQspiFunction"] = KeepAny("qspi1");
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["KeepAdcFunction"] = KeepSections({"ADC1", "ADC2", "ADC-Common"}, C68xSectionNames());
    s["KeepTmr9Tmr12Function"] = KeepInstances({"TMR9", "TMR12"});
    // TMR12 is left out on purpose of the name: it is kept with TMR9 by the step above, in line
    // with the source walk.
    s["KeepTmr10To14Function"] = KeepInstances({"TMR10", "TMR11", "TMR13", "TMR14"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    // USB_OTGFS1 is the only instance kept, since USB_OTGFS2 pages go to the refusing step.
    s["KeepUsbOtgFsFunction"] = KeepInstances({"USB_OTGFS1"});
    s["KeepCan1To3Function"] = KeepInstances({"CAN1", "CAN2", "CAN3"});
    s["KeepDacFunction"] = KeepAny("dac");
    s["KeepXmcFunction"] = KeepSections(kC68xXmcBanks, C68xSectionNames());
    // The absent rows of the header and main.c use this name. The copy is taken now, so the keeper
    // must already be assigned.
    s["RemoveXmcFunctionBlock"] = s["KeepXmcFunction"];
    s["KeepEmacDefine"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacHeader);
    s["GenerateEmacHeaderFunction"] = s["KeepEmacDefine"];
    // The main.c form of the EMAC step. It gets the enabled instances and the parameters but no
    // pins, unlike the header's neighbour in the source, which is handed the larger kSetUp set.
    s["KeepEmacFunction"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacFunctionBlock);
    s["RemoveEmacFunction"] = s["KeepEmacFunction"];
    s["KeepTrngFunction"] = KeepAny("trng");
    s["KeepAesFunction"] = KeepAny("aes");
    // The source, header and main.c walks all send a USB_OTGFS2 page here, so the page is rejected
    // whichever of them meets it first.
    s["RefuseUsbOtgFs2"] = Unsupported();

    // Emitters the family shares with the C512 form.
    s["GenerateUsartFunction"] = Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunction);
    // An absent USART8 is removed by the emitter that fills the present ones, so a change to
    // EmitUsartFunction affects both cases.
    s["RemoveUsartFunction"] = s["GenerateUsartFunction"];
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllLists, &GenerateCode_I2C::EmitI2c1To3AnalogFilterNoClock);
    s["GenerateDacFunction"] = Step<GenerateCode_DAC>(kAllLists, &GenerateCode_DAC::EmitDacFunction);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Function);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr5Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr5Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    // Serves TMR10, TMR11, TMR13 and TMR14, the same four as the keeper; TMR12 belongs to the step
    // above.
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    s["GenerateSpi1To4Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To4);
    // The clock is passed in addition to the usual lists. The same combination is named all
    // further down, where the CAN and ADC steps use it.
    s["GenerateI2sf5Function"] = Step<GenerateCode_I2SF>(kAllLists | HandClock, &GenerateCode_I2SF::EmitI2sf5Function);
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);
    // The single-instance emitter is enough because the family has QSPI1 only; the C650 takes
    // EmitQspiFunction for its two.
    s["GenerateQspiFunction"] = Step<GenerateCode_QSPI>(kAllLists, &GenerateCode_QSPI::EmitQspi1);

    // The family's own emitters and the shared ones its templates take.
    const unsigned all = kAllLists | HandClock;
    s["GenerateUsbOtgFsFunction"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFs1Function);
    // One emitter serves CAN1 to CAN3 on all three chips. Which chips have CAN FD is set by
    // canFdKinds in the form, not by a different step.
    s["GenerateCan1To3Function"] = Step<GenerateCode_CANFD>(all, &GenerateCode_CANFD::EmitCanFunction);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    s["GenerateXmcFunction"] = Step<GenerateCode_XMC>(kAllLists, &GenerateCode_XMC::EmitXmcBankFunction);
    // The source's name for removing an absent bank. The header and main.c use
    // RemoveXmcFunctionBlock, which is the keeper, so the two similar names lead to different
    // code.
    s["RemoveXmcFunction"] = s["GenerateXmcFunction"];
    s["GenerateAdcFunction"] = Step<GenerateCode_ADC>(all, &GenerateCode_ADC::EmitAdcWithCommonFunction);
    s["GenerateTmr1Tmr8Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr1Tmr8Function);
    // The chip data's pins: the reference input is ERTC_REFIN, and the output and the two tamper
    // inputs the page offers are set up too.
    s["GenerateErtcFunction"] = ErtcPinsStep(kOutTampRefinErtcPins);
    // The lambda supplies the form, which a member pointer could not carry, and hands back the
    // emitter's result. This family needs the variant with six wake-up pins and their polarity.
    s["GeneratePwcFunction"] = Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, GenerateCode_PWC::Form::SixWakeupPinsWithPolarity); }));
    s["GenerateI2s1To4Function"] = Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1To4);
    // The locks, then the strongly driven pins; PB3 and PB10, which the page also offers, beside PB9.
    s["GenerateScfgFunction"] = ScfgOptionsStep(GenerateCode_SCFG::I2sFullDuplex::First,
                                                {{"pvm_lock", "PVM lock enable"},
                                                 {"cpu_lock", "CPU lock enable"},
                                                 {"sram_lock", "SRAM lock enable"},
                                                 {"pd15_ultra", "PD15 Ultra Strength"},
                                                 {"pd14_ultra", "PD14 Ultra Strength"},
                                                 {"pd13_ultra", "PD13 Ultra Strength"},
                                                 {"pd12_ultra", "PD12 Ultra Strength"},
                                                 {"pb3_ultra", "PB3 Ultra Strength"},
                                                 {"pb9_ultra", "PB9 Ultra Strength"},
                                                 {"pb10_ultra", "PB10 Ultra Strength"},
                                                 {"pb8_ultra", "PB8 Ultra Strength"}});
    s["GenerateEmacFunction"] = Step<GenerateCode_EMAC>(kSetUp, &GenerateCode_EMAC::EmitEmacFunction);
    // The source's removal of an absent EMAC; main.c's "RemoveEmacFunction" keeps its block form.
    s["RemoveEmacInitBlock"] = s["GenerateEmacFunction"];
    s["GenerateSdioFunction"] = Step<GenerateCode_SDIO>(kAllLists, &GenerateCode_SDIO::EmitSdioFunction);
    s["GenerateTrngFunction"] = Step<GenerateCode_TRNG>(HandEnabled | HandParams | HandNvic, &GenerateCode_TRNG::EmitTrngFunction);
    // AES is also handed the DMA list, which the TRNG step above does without.
    s["GenerateAesFunction"] = Step<GenerateCode_AES>(HandEnabled | HandParams | HandNvic | HandDma, &GenerateCode_AES::EmitAesFunction);
    return s;
}

// Shared by the xmc clock row and the xmc driver row, so one enabled bank is enough for both.
const QList<C> kC68xXmc = Enabled(kC68xXmcBanks);
// Read by both the scfg clock row and the scfg driver row, which therefore cannot drift apart.
// CAN1 to CAN3 count here as well, so a design with only CAN1 enabled still gets the SCFG clock
// and driver.
const QList<C> kC68xScfgUsers = Enabled({"SCFG", "IRTMR", "EXINT", "EMAC", "CAN1", "CAN2", "CAN3"});
const QStringList kC68xPorts = {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "GPIOH"};

// The clock sections in template order. The I2S extensions run in the second mode of their I2S page
// and do not by themselves make the clock function needed.
QList<PeriphClockRow> C68xClocks()
{
    QList<PeriphClockRow> rows;
    // GPIOB, for example, becomes section gpiob with a C::Port condition, since a port has no page
    // to enable.
    for (const QString &port : kC68xPorts)
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("crc", Enabled({"CRC"})) << Clock("dma1", {{C::Dma, "DMA1"}}) << Clock("dma2", {{C::Dma, "DMA2"}});
    // The single EMAC page keeps or drops these four sections as a group.
    for (const QString emac : {"emac", "emactx", "emacrx", "emacptp"})
        rows << Clock(emac, Enabled({"EMAC"}));
    rows << Clock("aes", Enabled({"AES"})) << Clock("trng", Enabled({"TRNG"}))
         << Clock("usb_otgfs1", Enabled({"USB_OTGFS1"})) << Clock("sdio1", Enabled({"SDIO1"}))
         << Clock("xmc", kC68xXmc) << Clock("qspi1", Enabled({"QSPI1"}));
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3);
    for (const QString u : {"USART2", "USART3", "USART4", "USART5"})
        rows << SerialClock(u);
    // The section name is the instance name in lower case: CAN3 gives can3. An instance whose
    // section is named otherwise cannot be added to this loop and needs a Clock row of its own.
    for (const QString i : {"I2C1", "I2C2", "I2C3", "CAN1", "CAN2", "CAN3"})
        rows << Clock(QString(i).toLower(), Enabled({i}));
    // The sequence is the template's, which is why TMR1 and TMR8 stand between serial ports and
    // USART1 follows USART8. The pwc clock comes in for an enabled ERTC as well as for PWC.
    rows << Clock("pwc", Enabled({"PWC", "ERTC"})) << Clock("dac", Enabled({"DAC"})) << SerialClock("USART7")
         << SerialClock("USART8") << TimerClock("TMR1") << TimerClock("TMR8") << SerialClock("USART1")
         << SerialClock("USART6") << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"}))
         << SpiClock(1) << SpiClock(4) << Clock("scfg", kC68xScfgUsers) << TimerClock("TMR9") << TimerClock("TMR10")
         << TimerClock("TMR11") << Clock("i2sf5", Enabled({"I2SF5"})) << Clock("acc", Enabled({"ACC"}));
    // Written as whole rows because their two condition lists differ, which Clock() has no
    // argument for. The section depends on the second mode of the I2S page, while the last list
    // names the plain enabled page. With I2S2 enabled but its second mode off, i2s2ext goes and
    // the clock from SpiClock(2) stays.
    rows << PeriphClockRow{"i2s2ext", {{C::SecondMode, "I2S2"}}, Enabled({"I2S2"})}
         << PeriphClockRow{"i2s3ext", {{C::SecondMode, "I2S3"}}, Enabled({"I2S3"})};
    return rows;
}

// The module defines and driver modules share their conditions: one table in the driver list's
// order; CRM, PWC, FLASH and MISC are always in the project and their defines always stay.
QList<ModuleDriverRow> C68xModuleDrivers()
{
    // Names in the list must also occur in the string, which alone sets the order. The tmr and
    // usart rows also count a timer used only as the time base and a USART used only for printf.
    // I2SF5 comes under spi with the other I2S instances. The usb row names USB_OTGFS1 alone, in
    // line with the refusal of the second core.
    return ModuleDriverTable("crm tmr ertc gpio i2c usart pwc adc spi dma debug flash crc wwdt wdt exint misc scfg usb acc "
                             "can dac xmc qspi sdio emac aes trng",
                             {{"tmr", EnabledOrEach(C::Timebase, kC68xTimers)},
                              {"gpio", Ports(kC68xPorts)},
                              {"i2c", Enabled({"I2C1", "I2C2", "I2C3"})},
                              {"usart", EnabledOrEach(C::Printf, kC68xUsarts)},
                              {"adc", Enabled({"ADC1", "ADC2", "ADC-Common"})},
                              {"spi", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4", "I2SF5"})},
                              {"dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}},
                              {"exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "EMAC"})},
                              {"scfg", kC68xScfgUsers},
                              {"usb", Enabled({"USB_OTGFS1"})},
                              {"can", Enabled({"CAN1", "CAN2", "CAN3"})},
                              {"xmc", kC68xXmc},
                              {"qspi", Enabled({"QSPI1"})},
                              {"sdio", Enabled({"SDIO1"})}});
}

} // namespace

// Built once, on the first call, from the constant lists above, which have to be initialized by
// then. Callers share the one object and get it as const, so nothing chip-specific can be stored
// in it.
const FamilyProfile &ProfileC68x()
{
    static const FamilyProfile profile = [] {
        // The source, header and main.c walks are passed in that order. They have one type, so the
        // compiler would not notice a swap.
        FamilyProfile p = Profile({CHIP_C680, CHIP_C681, CHIP_C683}, FormC68x(),
                                  C68xSteps(), C68xSource(), C68xHeader(), C68xMain());
        // The common passes are enough as they are, since the family has no EDMA to add passes
        // for.
        p.passes = CommonPasses(true);
        p.periphClocks = C68xClocks();
        p.moduleDrivers = C68xModuleDrivers();
        // Gives split mode the same section names that the ADC and XMC keepers use.
        p.splitSectionNames = C68xSectionNames();
        // Split mode: the PHY defines go with the MAC's function (source and header), the key array
        // with the AES function (source).
        p.splitPageLeadSections = {{"EMAC", {"emac define"}}};
        // Kept apart from the field above because this one applies to the source alone: the key
        // array is a definition, and repeating it in the header would define it in each file that
        // includes it.
        p.splitPageSourceLeadSections = {{"AES", {"aes_key_buff"}}};
        p.xmcPinsLeadSplitGroup = true;
        // lwIP goes with the family's EMAC; the C620, which has none, takes the OTG steps alone.
        p.middlewareSteps = kOtgLwipMiddleware;
        return p;
    }();
    return profile;
}

GenerateCode_All_C68x::GenerateCode_All_C68x(int chipKind) : GenerateCode_All(chipKind)
{
    // Runs after the base constructor, which has received chipKind. All three chips get the same
    // profile, so what differs between them has to be decided from the kind, as with canFdKinds.
    SetProfile(&ProfileC68x());
}
