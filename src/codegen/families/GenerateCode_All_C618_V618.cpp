// The C618/V618 family: its form, walks, dispatch steps, clock, module and driver rows, in the order a
// run meets them. It takes the one-converter multiplexer rows (FamilyRows.h) with the SPI1 to SPI3 and
// OTG core steps it shares with the C620.

#include "GenerateCode_All_C618_V618.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_DAC.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_XMC.h"

using namespace family;

namespace {

// Feeds both the clock rows and the tmr driver's condition, so the two cannot name different
// timers.
const QStringList kC618Timers = {"TMR1",  "TMR2",  "TMR3",  "TMR4",  "TMR5",  "TMR6",  "TMR7",
                                 "TMR9",  "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
// The one-channel timers of the C618/V618 pages: TMR10, TMR11 and TMR13 share a page kind, TMR14
// has its own.
const QStringList kC618OneChannelTimers = {"TMR10_11_13_14", "TMR10_11_13", "TMR14"};
// Shared by the clock rows and the usart driver's condition, like the timer list above.
const QStringList kC618Usarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "USART7", "USART8"};
// The NOR/PSRAM sub-banks of the C618/V618, by their pages' names and instances.
const QStringList kC618XmcKinds = {"XMC1", "XMC2", "XMC4"};
// Runs parallel to kC618XmcKinds: C618Absent pairs the two by index, so an entry added to one
// needs its partner at the same place in the other. The last character must stay the bank's digit,
// because C618SectionNames builds the section name from it.
const QStringList kC618XmcBanks = {"XMC_NORFlash-PSRAM-LCD_1", "XMC_NORFlash-PSRAM-LCD_2", "XMC_NORFlash-PSRAM-LCD_4"};

// TMR5 runs on APB1 but no interrupt handler of the family counts its ticks.
const FamilyForm &FormC618()
{
    // Static because the form below keeps its address; a local table would leave that pointer
    // dangling after the first call.
    static const TimeBaseTables timeBase =
        TimeBase({2, 3, 4, 5, 6, 7, 12, 13, 14}, {1, 9, 10, 11},
                 {"TMR1_TMR10", "TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR11", "TMR12", "TMR13", "TMR14"});
    // Built on the first call and shared from then on. Fields not set here keep FamilyForm's
    // defaults.
    static const FamilyForm form = [] {
        FamilyForm f;
        f.crcInitDataFirst = true;
        f.folderMessages = false;
        f.timeBase = &timeBase;
        f.usb = F::UsbLayout::OneOtg;
        f.adc = F::AdcChain::CommonBlockWideSequence;
        f.timers = F::TimerForm::BreakFilter;
        f.hostCdcWeak = F::WeakMarker::ToLower;
        return f;
    }();
    return form;
}

// Makes the walk record USART8 when it meets that page. The key must equal the first field of the
// USART8 row in C618Absent, which is how the removal step knows whether the page was there.
WalkRow C618Usart(const QString &step)
{
    return Recording(ByName(kUsart, step), "USART8");
}

// Rows for what is to be removed when the walk met no such page: USART8 first, then the XMC banks.
// The step names are parameters because the source and the other two columns remove with different
// steps.
QList<AbsentRow> C618Absent(const QString &usartStep, const QString &xmcStep)
{
    QList<AbsentRow> rows = {{"USART8", usartStep, "USART8", {}}};
    // The index ties page name to instance, not the digit: i = 2 gives XMC4 with
    // XMC_NORFlash-PSRAM-LCD_4.
    for (int i = 0; i < kC618XmcKinds.size(); ++i)
        rows.append({kC618XmcKinds[i], xmcStep, kC618XmcBanks[i], {}});
    return rows;
}

// The walk over the source column. Each step name written here has to be a key of the map
// C618Steps returns, so renaming a step means changing both places.
Walk C618Source()
{
    Walk w;
    w.rows = {C618Usart("GenerateUsartFunctionWithClock"),
              ByInstance("USB_OTGFS1", "GenerateUsbOtgFs1Function"),
              ByName({"I2C"}, "GenerateI2cFunctionWithClock"),
              RecordingName(ByName(kC618XmcKinds, "GenerateXmcBankFunction")),
              ByName({"TMR2", "TMR5"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr9Tmr12Function"),
              ByName(kC618OneChannelTimers, "GenerateTmr10To14Function"),
              ByName({"PWC"}, "GeneratePwcFunctionNoPolarity"),
              ByName({"SPI"}, "GenerateSpi1To3Function"),
              ByName({"I2S"}, "GenerateI2s1To3Function"),
              ByName({"WDT"}, "GenerateWdtWindowFunction")};
    w.rows << SourceRows({"ACC", "CAN", "DAC", "EXINT", "ADC", "TMR1", "TMR6_7", "IRTMR", "ERTC", "SCFG", "CRC",
                          "WWDT"});
    // Both removal names are aliases of the fill steps in C618Steps, so an absent page runs the
    // same emitter as a present one.
    w.absent = C618Absent("RemoveUsartFunction", "RemoveXmcBankFunction");
    return w;
}

// Serves the header and main.c, which differ in the USART step and in the step that removes an
// absent USART8.
Walk C618Keep(const QString &usartStep)
{
    Walk w;
    w.rows = {C618Usart(usartStep),
              ByName({"I2C"}, "KeepI2c1To3Function"),
              ByName({"ADC"}, "KeepAdc1Function"),
              ByName({"TMR2", "TMR5"}, "KeepTmr2Function"),
              ByName({"TMR3", "TMR4"}, "KeepTmr3Tmr4Function"),
              ByName({"TMR9", "TMR12"}, "KeepTmr9Tmr12Function"),
              ByName(kC618OneChannelTimers, "KeepTmr10To14Function"),
              ByInstance("USB_OTGFS1", "KeepUsbOtgFs1Function"),
              RecordingName(ByName(kC618XmcKinds, "KeepXmcBankFunction"))};
    w.rows << KeepRows({"SPI", "I2S", "CRC", "WDT", "WWDT", "ERTC", "EXINT", "PWC", "TMR1", "TMR6_7", "IRTMR", "SCFG",
                        "ACC", "CAN", "DAC"});
    // The step name doubles as the column switch: "KeepIPFunction" selects RemoveIPFunction, and a
    // different name falls through to RemoveUsartFunctionBlock without complaint.
    w.absent = C618Absent(usartStep == "KeepIPFunction" ? "RemoveIPFunction" : "RemoveUsartFunctionBlock",
                          "RemoveXmcBankFunctionBlock");
    return w;
}

// Maps a bank's instance name to its section name, for example XMC_NORFlash-PSRAM-LCD_4 to
// xmc_bank1_nor_sram4. The block keeper and the profile's split names both take it from here, so
// they agree.
QHash<QString, QString> C618SectionNames()
{
    QHash<QString, QString> names;
    for (const QString &bank : kC618XmcBanks)
        names.insert(bank, QStringLiteral("xmc_bank1_nor_sram") + bank.right(1));
    return names;
}

DispatchStep C618XmcKeeper()
{
    BlockKeeper keeper;
    const QHash<QString, QString> names = C618SectionNames();
    // Goes through the list, not the hash, because QHash has no defined order and the tags should
    // come out the same on each run.
    for (const QString &bank : kC618XmcBanks)
        keeper.tags.append({bank, names.value(bank) + QStringLiteral(" function")});
    return Keeper(keeper);
}

// Starts from the shared steps and then assigns the family's own, so an assignment below replaces
// a shared step of the same name. An alias copies the entry as it stands at that moment, so its
// source has to be assigned first.
Steps C618Steps()
{
    Steps s = OneAdcSteps();
    AddSpi1To3OtgSteps(s);
    s["KeepI2c1To3Function"] = KeepInstances({"I2C1", "I2C2", "I2C3"});
    // TMR5 has TMR2's form and runs its steps.
    s["KeepTmr2Function"] = KeepInstances({"TMR2", "TMR5"});
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Tmr5Function);
    s["KeepTmr3Tmr4Function"] = KeepInstances({"TMR3", "TMR4"});
    s["KeepTmr9Tmr12Function"] = KeepInstances({"TMR9", "TMR12"});
    // TMR12 is left out despite the range in the name; it goes with TMR9 in the step above.
    s["KeepTmr10To14Function"] = KeepInstances({"TMR10", "TMR11", "TMR13", "TMR14"});
    s["KeepDacFunction"] = KeepAny("dac");
    s["KeepXmcBankFunction"] = C618XmcKeeper();
    s["RemoveXmcBankFunctionBlock"] = s["KeepXmcBankFunction"];
    s["GenerateDacFunction"] = Step<GenerateCode_DAC>(kAllLists, &GenerateCode_DAC::EmitDacFunction);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcRefinTooFunction);
    s["GeneratePwcFunctionNoPolarity"] = PwcStep(GenerateCode_PWC::Form::FourWakeupPinsWithPvmSpecial);
    s["GenerateScfgFunction"] = ScfgOptionsStep(GenerateCode_SCFG::I2sFullDuplex::First,
                                                {{"pvm_lock", "PVM lock enable"},
                                                 {"cpu_lock", "CPU lock enable"},
                                                 {"pd13_ultra", "PD13 Ultra Strength"},
                                                 {"pd12_ultra", "PD12 Ultra Strength"},
                                                 {"pb8_ultra", "PB8 Ultra Strength"},
                                                 {"pb9_ultra", "PB9 Ultra Strength"}});
    s["RemoveScfgFunction"] = s["GenerateScfgFunction"];
    s["GenerateUsartFunctionWithClock"] = UsartStep(kAllLists | HandClock, GenerateCode_USART::Chain::FullWithClockSource);
    s["RemoveUsartFunction"] = s["GenerateUsartFunctionWithClock"];
    s["GenerateI2cFunctionWithClock"] = Step<GenerateCode_I2C>(kAllLists | HandClock, &GenerateCode_I2C::EmitI2c1To3AnalogFilter);
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    s["GenerateXmcBankFunction"] = Step<GenerateCode_XMC>(kAllLists, &GenerateCode_XMC::EmitXmcBankFunction);
    s["RemoveXmcBankFunction"] = s["GenerateXmcBankFunction"];
    return s;
}

QList<PeriphClockRow> C618Clocks()
{
    return OneAdcClocks({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF"}, kC618Timers, kC618Usarts,
                        {"dma2", "acc", "dac", "usb_otgfs1", "xmc", "spi3", "i2c3", "can2"},
                        Enabled({"SCFG", "EXINT", "IRTMR"}), kC618XmcBanks);
}

QList<ModuleDriverRow> C618ModuleDrivers()
{
    // The space before the closing quote matters: adjacent literals are joined, and without it
    // "acc" and "can" would become the single word "acccan".
    return ModuleDriverTable("crm tmr ertc gpio i2c usart pwc adc spi dma debug flash crc wwdt wdt exint misc scfg usb acc "
                             "can dac xmc",
                             {{"tmr", EnabledOrEach(C::Timebase, kC618Timers)},
                              {"gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF"})},
                              {"i2c", Enabled({"I2C1", "I2C2", "I2C3"})},
                              {"usart", EnabledOrEach(C::Printf, kC618Usarts)},
                              {"adc", Enabled({"ADC1"})},
                              {"spi", Enabled({"SPI1", "SPI2", "SPI3", "I2S1", "I2S2", "I2S3"})},
                              {"dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}},
                              {"exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1"})},
                              {"scfg", Enabled({"SCFG", "IRTMR", "EXINT"})},
                              {"usb", Enabled({"USB_OTGFS1"})},
                              {"can", Enabled({"CAN1", "CAN2"})},
                              {"xmc", Enabled(kC618XmcBanks)}});
}

} // namespace

// Built once on first use and kept for the whole run, since SetProfile receives its address.
// C618Keep is called twice, first for the header and then for main.c.
const FamilyProfile &ProfileC618V618()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p = Profile({CHIP_C618, CHIP_V618}, FormC618(),
                                  C618Steps(), C618Source(), C618Keep("KeepIPFunction"), C618Keep("KeepUsartFunction"));
        p.writers = kMiddlewareFirstWriters;
        p.passes = OneAdcPasses(true, false);
        p.periphClocks = C618Clocks();
        p.moduleDrivers = C618ModuleDrivers();
        p.splitSectionNames = C618SectionNames();
        p.xmcPinsLeadSplitGroup = true;
        p.middlewareSteps = kOtgMiddleware;
        return p;
    }();
    return profile;
}

// Both chip kinds get the same profile; chipKind goes to the base class and does not select
// anything here.
GenerateCode_All_C618_V618::GenerateCode_All_C618_V618(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC618V618());
}
