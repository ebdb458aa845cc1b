// The C620 family: its form, walks, dispatch steps, clock, module and driver rows, in the order a run
// meets them. It takes the one-converter multiplexer rows (FamilyRows.h) with TMR15 to TMR17 and the
// SPI1 to SPI3 and OTG core steps it shares with the C618/V618.

#include "GenerateCode_All_C620.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_USB_OTG.h"

using namespace family;

namespace {

// These ten timers are also the ten of the TimeBase call in FormC620, six in its first list and
// four in its second. The clock rows and the tmr driver row read this list, so a timer added in
// one place belongs in the other too.
const QStringList kC620Timers = {"TMR1", "TMR2", "TMR3", "TMR6", "TMR7", "TMR13", "TMR14", "TMR15", "TMR16", "TMR17"};
const QStringList kC620Usarts = {"USART1", "USART2", "USART3", "USART4"};

const FamilyForm &FormC620()
{
    // The first list holds the timers of one bus by number, the second those of APB2, and the
    // third names the handler sections. This has to be a static: the form keeps only its address
    // in f.timeBase, and the form itself lives until the program ends.
    static const TimeBaseTables timeBase =
        TimeBase({2, 3, 6, 7, 13, 14}, {1, 15, 16, 17},
                 {"TMR1", "TMR2", "TMR3", "TMR6", "TMR7", "TMR13", "TMR14", "TMR15", "TMR16", "TMR17"});
    static const FamilyForm form = [] {
        FamilyForm f;
        f.pwcSixWakeupPins = true;
        f.crcInitDataFirst = true;
        f.folderMessages = false;
        f.rtosPort = QStringLiteral("ARM_CM3");
        f.dmaRouting = F::DmaRouting::PlainWithRemap;
        // Agrees with the dma driver row of C620ModuleDrivers, which depends on DMA1 alone.
        f.dma2Channels = 0;
        f.adc = F::AdcChain::ClockUnitDivider;
        f.timeBase = &timeBase;
        f.usb = F::UsbLayout::OneOtg;
        f.hostCdcWeak = F::WeakMarker::ToLower;
        return f;
    }();
    return form;
}

// One kind table serves the three walks, a step per column (source, header, main.c). The C620
// instances a device may lack, SCFG, SPI3 and I2S3, are removed after the walk when no page of theirs
// was met.
const QList<KindRow> &C620KindTable()
{
    // A row holds the names to match, a flag, one step name per column and the instance whose
    // presence it records. The flag is true on the rows written out here for a single instance
    // (TMR13, TMR14, USB_OTGFS1) and false on those for a kind. An SPI1 page, for example, takes
    // the SPI row: GenerateSpi1To3Function in column 0, KeepSpiFunction in columns 1 and 2.
    static const QList<KindRow> rows = QList<KindRow>{
        {kUsart, false, "GenerateUsartFunctionNoModbus", "KeepUsart1To4Function", "KeepUsartFunction", ""},
        {{"SPI"}, false, "GenerateSpi1To3Function", "KeepSpiFunction", "KeepSpiFunction", "SPI3"},
        {{"I2S"}, false, "GenerateI2s1To3Function", "KeepI2sFunction", "KeepI2sFunction", "I2S3"},
        {{"I2C"}, false, "GenerateI2c1I2c2Function", "KeepI2c1I2c2Function", "KeepI2c1I2c2Function", ""},
        {{"WDT"}, false, "GenerateWdtWindowFunction", "KeepWdtFunction", "KeepWdtFunction", ""},
        {{"ADC"}, false, "GenerateAdcFunction", "KeepAdc1Function", "KeepAdc1Function", ""},
        {{"TMR13"}, true, "GenerateTmr13Tmr14Function", "KeepTmr13Tmr14Function", "KeepTmr13Tmr14Function", ""},
        {{"TMR14"}, true, "GenerateTmr13Tmr14Function", "KeepTmr13Tmr14Function", "KeepTmr13Tmr14Function", ""},
        {{"USB_OTGFS1"}, true, "GenerateUsbOtgFs1Function", "KeepUsbOtgFs1Function", "KeepUsbOtgFs1Function", ""},
    } + Tmr16Tmr17ScfgKindRows() +
        NamedKindRows({"CRC", "WWDT", "ERTC", "EXINT", "PWC", "TMR1", "TMR2", "TMR3", "TMR6_7", "TMR15", "IRTMR",
                       "ACC", "CAN"});
    return rows;
}

// column: 0 source, 1 header, 2 main.c.
Walk C620Walk(int column)
{
    // The first list of absent rows goes with the source, the second with the header and main.c.
    // Without an SPI3 page the source runs DropSpiInitBlock and the other two run
    // DropSpiFunctionBlock, each for SPI3.
    return TableWalk(C620KindTable(), column,
                     {{"SCFG", "RemoveScfgFunction", "SCFG", {}},
                      {"I2S3", "RemoveI2sPinsBlock", "I2S3", {}},
                      {"SPI3", "DropSpiInitBlock", "SPI3", {}}},
                     {{"SCFG", "KeepScfgFunctionSection", "SCFG", {}},
                      {"SPI3", "DropSpiFunctionBlock", "SPI3", {}},
                      {"I2S3", "RemoveI2sFunctionBlock", "I2S3", {}}});
}

// The walks find a step by its name, so a key here and the name in the kind table must be spelled
// alike. The shared sets go in first because an assignment replaces an entry of the same name;
// added last, they could undo the family's own steps. The I2C step tests the instance before it
// calls the emitter, so an I2C3 page returns false without EmitI2c1To3 having run.
Steps C620Steps()
{
    Steps s = OneAdcSteps();
    AddTmr15To17Steps(s);
    AddSpi1To3OtgSteps(s);
    // The family has no TMR4, so this keeper names TMR3 alone although its fill step is the one
    // for TMR3 and TMR4.
    s["KeepTmr3Function"] = KeepInstances({"TMR3"});
    s["GeneratePwcFunction"] = PwcStep(GenerateCode_PWC::Form::SixWakeupPinsWithPvmSpecial);
    s["GenerateScfgFunction"] = ScfgOptionsStep(GenerateCode_SCFG::I2sFullDuplex::AfterFirstOption,
                                                {{"pa11pa12_remap", "PA11 PA12 remap"},
                                                 {"pvm_lock", "PVM lock enable"},
                                                 {"pb13_ultra", "PB13 Ultra Strength"},
                                                 {"pb14_ultra", "PB14 Ultra Strength"},
                                                 {"pb8_ultra", "PB8 Ultra Strength"},
                                                 {"pb9_ultra", "PB9 Ultra Strength"}});
    // An absent SCFG runs the same step that fills a present one. The entry is copied as it stands
    // at this point, so this line has to follow the assignment above.
    s["RemoveScfgFunction"] = s["GenerateScfgFunction"];
    s["GenerateErtcFunction"] = ErtcPinsStep({"ERTC_TAMP1", "ERTC_REFIN", "ERTC_OUT"});
    s["KeepTmr13Tmr14Function"] = KeepInstances({"TMR13", "TMR14"});
    // The wake-up line follows the page's own switch on this family.
    s["GenerateUsbOtgFs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock,
                                                                &GenerateCode_USB_OTG::EmitUsbOtgFs1FunctionWakeupByParam);
    s["KeepUsart1To4Function"] = Step<GenerateCode_USART>(HandEnabled, &GenerateCode_USART::EmitUsart1To4FunctionBlock);
    s["GenerateUsartFunctionNoModbus"] =
        Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunctionNoModbus);
    // TMR3 is the general timer of the multiplexer form, which the TMR3/TMR4 entry serves.
    s["GenerateTmr3Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr13Tmr14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr13Tmr14Function);
    // I2C1 and I2C2 on the multiplexer form's timing chain; another instance fails.
    s["GenerateI2c1I2c2Function"] = Step<GenerateCode_I2C>(kAllLists, std::function<bool(GenerateCode_I2C &, QString &)>(
        [](GenerateCode_I2C &e, QString &t) { return IsOneOf(e, {"I2C1", "I2C2"}) && e.EmitI2c1To3(t); }));
    return s;
}

QList<PeriphClockRow> C620Clocks()
{
    // The ports skip GPIOE, and the gpio driver row below repeats the same five. The last argument
    // names the same three pages as the scfg driver row, so the clock and the driver come in
    // together.
    return OneAdcClocks({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"}, kC620Timers, kC620Usarts,
                        {"acc", "usb_otgfs1", "spi3"}, Enabled({"SCFG", "EXINT", "IRTMR"}));
}

QList<ModuleDriverRow> C620ModuleDrivers()
{
    // The string sets the modules and their order; the list gives conditions by module name.
    // EnabledOrEach also counts a timer that serves only as the time base, and a USART that serves
    // only printf, so their drivers come in without an enabled page. The I2S instances count for
    // spi because I2S is a mode of the SPI peripheral.
    return ModuleDriverTable("crm tmr ertc gpio i2c usart pwc adc spi dma debug flash crc wwdt wdt exint misc scfg usb acc can",
                             {{"tmr", EnabledOrEach(C::Timebase, kC620Timers)},
                              {"gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})},
                              {"i2c", Enabled({"I2C1", "I2C2"})},
                              {"usart", EnabledOrEach(C::Printf, kC620Usarts)},
                              {"adc", Enabled({"ADC1"})},
                              {"spi", Enabled({"SPI1", "SPI2", "SPI3", "I2S1", "I2S2", "I2S3"})},
                              {"dma", {{C::Dma, "DMA1"}}},
                              {"exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1"})},
                              {"scfg", Enabled({"SCFG", "IRTMR", "EXINT"})},
                              {"usb", Enabled({"USB_OTGFS1"})},
                              {"can", Enabled({"CAN1"})}});
}

} // namespace

// Built on the first call and kept until the program ends, which the constructor below relies on
// when it passes the address to SetProfile.
const FamilyProfile &ProfileC620()
{
    static const FamilyProfile profile = [] {
        // The three walks have the same type, so a swap would still compile. Their order is
        // source, header, main.c, the same as columns 0, 1 and 2.
        FamilyProfile p = Profile({CHIP_C620}, FormC620(), C620Steps(), C620Walk(0), C620Walk(1), C620Walk(2));
        p.writers = kMiddlewareFirstWriters;
        p.passes = OneAdcPasses(false, true);
        p.periphClocks = C620Clocks();
        p.moduleDrivers = C620ModuleDrivers();
        p.middlewareSteps = kOtgMiddleware;
        return p;
    }();
    return profile;
}

GenerateCode_All_C620::GenerateCode_All_C620(int chipKind) : GenerateCode_All(chipKind)
{
    // The base constructor has finished by now, so nothing in it can depend on the profile.
    SetProfile(&ProfileC620());
}
