// The C512/C516 family (and the C697 on its templates): its form, walks, dispatch steps, clock, module
// and driver rows, in the order a run meets them.

#include "GenerateCode_All_C512_C516.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_CAN.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_EXINT.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_I2SF.h"
#include "codegen/GenerateCode_IRTMR.h"
#include "codegen/GenerateCode_QSPI.h"
#include "codegen/GenerateCode_SCFG.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_USB_OTG.h"
#include "codegen/GenerateCode_WDT.h"

using namespace family;

namespace {

// Filled once, on the first call, and the same object is returned from then on.
const FamilyForm &FormC512()
{
    // Has to be static, because the form keeps its address. APB1 timers come first, then APB2. The
    // eleven timers give ten handler sections, since TMR1 and TMR10 share one.
    static const TimeBaseTables timeBase =
        TimeBase({2, 3, 4, 6, 7, 13, 14}, {1, 9, 10, 11},
                 {"TMR1_TMR10", "TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR11", "TMR13", "TMR14"});
    static const FamilyForm form = [] {
        FamilyForm f;
        f.crcInitDataFirst = true;
        f.timeBase = &timeBase;
        f.usb = F::UsbLayout::TwoCoresFsHs;
        return f;
    }();
    return form;
}

// Pairs the pages with the steps that fill the configuration source. A Recording row also notes
// that its instance was met, so that the absent rows can deal with a device that lacks it: with no
// UART8 page, RemoveUsartFunction runs for UART8.
Walk C512Source()
{
    Walk w;
    // USART and UART pages share one step and are matched by name; the two USB cores have a step
    // each, so their rows match the instance.
    w.rows = {Recording(ByName(kUsart, "GenerateUsartFunction"), "UART8"),
              ByInstance("USB_OTGFS1", "GenerateUsbOtgFs1Function"),
              Recording(ByInstance("USB_OTGHS1", "GenerateUsbOtgHs1Function"), "USB_OTGHS1"),
              ByName({"ADC"}, "GenerateAdc1Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR9"}, "GenerateTmr9Tmr12Function"),
              ByName({"TMR10_11_13", "TMR14"}, "GenerateTmr10To14Function"),
              ByName({"PWC"}, "GeneratePwcFunctionNoPolarity"),
              Recording(ByName({"SPI"}, "GenerateSpi1To3Function"), "SPI2"),
              Recording(ByName({"I2S"}, "GenerateI2s1To3Function"), "I2S2"),
              ByName({"I2SF"}, "GenerateI2sf5Function"),
              ByName({"WDT"}, "GenerateWdtWindowFunction")};
    // These step names are derived from the kind: I2C gives GenerateI2cFunction, TMR6_7 gives
    // GenerateTmr6Tmr7Function. A kind whose step breaks the pattern needs a row of its own above,
    // as PWC has with GeneratePwcFunctionNoPolarity.
    w.rows << SourceRows({"ACC", "I2C", "CAN", "EXINT", "TMR1", "TMR2", "TMR6_7", "IRTMR", "ERTC", "SCFG", "QSPI",
                          "CRC", "WWDT"});
    // The four instances are the ones recorded in the rows above. Keep both sides in step: an
    // instance recorded without an entry here has no removal when the device lacks it.
    w.absent = {{"UART8", "RemoveUsartFunction", "UART8"},
                {"SPI2", "DropSpiInitBlock", "SPI2"},
                {"I2S2", "RemoveI2sPinsBlock", "I2S2"},
                {"USB_OTGHS1", "RemoveUsbOtgHs1InitBlock", "USB_OTGHS1"}};
    return w;
}

// The keep rows of the header and main.c walks; usartStep is the USART row's step.
QList<WalkRow> C512KeepRows(const QString &usartStep)
{
    // The recorded instances have to match the absent rows of both C512Header and C512Main. WDT
    // and PWC come from KeepRows here, unlike in the source walk, because their keep steps do
    // follow the naming pattern.
    return QList<WalkRow>{Recording(ByName(kUsart, usartStep), "UART8"),
                          Recording(ByName({"SPI"}, "KeepSpiFunction"), "SPI2"),
                          Recording(ByName({"I2S"}, "KeepI2sFunction"), "I2S2"),
                          ByName({"I2SF"}, "KeepI2sf5Function"),
                          ByName({"ADC"}, "KeepAdc1Function"),
                          ByName({"TMR3", "TMR4"}, "KeepTmr3Tmr4Function"),
                          ByName({"TMR9"}, "KeepTmr9Tmr12Function"),
                          ByName({"TMR10_11_13", "TMR14"}, "KeepTmr10To14Function"),
                          ByInstance("USB_OTGFS1", "KeepUsbOtgFs1Function"),
                          Recording(ByInstance("USB_OTGHS1", "KeepUsbOtgHs1Function"), "USB_OTGHS1")} +
           KeepRows({"QSPI", "I2C", "CRC", "WDT", "WWDT", "ERTC", "EXINT", "PWC", "TMR1", "TMR2", "TMR6_7", "IRTMR",
                     "SCFG", "ACC", "CAN"});
}

Walk C512Header()
{
    Walk w;
    // The serial rows of the header use KeepIPFunction and RemoveIPFunction, those of main.c
    // KeepUsartFunction and RemoveUsartFunctionBlock. C512Steps sets none of the four itself, so
    // they have to come from SharedSteps.
    w.rows = C512KeepRows("KeepIPFunction");
    w.absent = {{"UART8", "RemoveIPFunction", "UART8"},
                {"SPI2", "DropSpiFunctionBlock", "SPI2"},
                {"I2S2", "RemoveI2sFunctionBlock", "I2S2"},
                {"USB_OTGHS1", "RemoveUsbOtgHs1FunctionBlock", "USB_OTGHS1"}};
    return w;
}

Walk C512Main()
{
    Walk w;
    w.rows = C512KeepRows("KeepUsartFunction");
    // Apart from the UART8 entry this list equals the one in C512Header, so a change to the SPI2,
    // I2S2 or USB_OTGHS1 removal belongs in both.
    w.absent = {{"UART8", "RemoveUsartFunctionBlock", "UART8"},
                {"SPI2", "DropSpiFunctionBlock", "SPI2"},
                {"I2S2", "RemoveI2sFunctionBlock", "I2S2"},
                {"USB_OTGHS1", "RemoveUsbOtgHs1FunctionBlock", "USB_OTGHS1"}};
    return w;
}

// Binds the step names of the three walks to code. It starts from the shared steps, and an
// assignment here replaces a shared step of the same name. Names are plain strings the compiler
// cannot check, so renaming a key means renaming it in the walk rows too, including the names
// SourceRows and KeepRows build.
Steps C512Steps()
{
    Steps s = SharedSteps();
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3"});
    s["DropSpiFunctionBlock"] = s["KeepSpiFunction"];
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3"});
    s["RemoveI2sFunctionBlock"] = s["KeepI2sFunction"];
    // Unlike the keepers around it, this step calls a method of the emitter. It is handed
    // HandEnabled alone, as keeping a block is a matter of the page being in use, not of pins or
    // parameters.
    s["KeepI2sf5Function"] = Step<GenerateCode_I2SF>(HandEnabled, &GenerateCode_I2SF::EmitI2sf5FunctionBlock);
    s["KeepQspiFunction"] = Step<GenerateCode_QSPI>(HandEnabled, &GenerateCode_QSPI::EmitQspiFunctionBlock);
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["KeepAdc1Function"] = KeepAny("adc1");
    s["KeepTmr1Function"] = KeepInstances({"TMR1"});
    s["KeepTmr2Function"] = KeepInstances({"TMR2"});
    s["KeepTmr3Tmr4Function"] = KeepInstances({"TMR3", "TMR4"});
    s["KeepTmr9Tmr12Function"] = KeepInstances({"TMR9", "TMR12"});
    s["KeepTmr10To14Function"] = KeepInstances({"TMR10", "TMR11", "TMR13", "TMR14"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    s["KeepUsbOtgFs1Function"] = Step<GenerateCode_USB_OTG>(HandEnabled, &GenerateCode_USB_OTG::EmitUsbOtgFs1FunctionBlock);
    s["KeepUsbOtgHs1Function"] = Step<GenerateCode_USB_OTG>(HandEnabled, &GenerateCode_USB_OTG::EmitUsbOtgHs1FunctionBlock);
    s["RemoveUsbOtgHs1FunctionBlock"] = s["KeepUsbOtgHs1Function"];

    // From here on the steps fill the configuration source. The first argument selects the design
    // data the emitter is handed, so an emitter that starts to read more needs the matching flag
    // here; the USB, ADC, ERTC and I2SF5 steps add HandClock.
    s["GenerateUsartFunction"] = Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunction);
    s["RemoveUsartFunction"] = s["GenerateUsartFunction"];
    s["GenerateUsbOtgFs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFs1Function);
    s["GenerateUsbOtgHs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgHs1Function);
    s["RemoveUsbOtgHs1InitBlock"] = s["GenerateUsbOtgHs1Function"];
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllLists, &GenerateCode_I2C::EmitI2c1To3);
    s["GenerateCanFunction"] = Step<GenerateCode_CAN>(kAllLists, &GenerateCode_CAN::EmitCan1Can2);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    s["GenerateAdc1Function"] = Step<GenerateCode_ADC>(kAllLists | HandClock, &GenerateCode_ADC::EmitAdc1Function);
    s["GenerateTmr1Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr1Function);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Function);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    // These flags are kSetUp without HandNvic, so no interrupt settings are asked for.
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcRefinTooFunction);
    // The form argument picks the PWC variant; the key is just the name the PWC row of C512Source
    // looks up.
    s["GeneratePwcFunctionNoPolarity"] = PwcStep(GenerateCode_PWC::Form::FourWakeupPinsWithPvmSpecial);
    s["GenerateSpi1To3Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To3);
    s["DropSpiInitBlock"] = s["GenerateSpi1To3Function"];
    s["GenerateI2s1To3Function"] = Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1To3);
    s["RemoveI2sPinsBlock"] = s["GenerateI2s1To3Function"];
    s["GenerateI2sf5Function"] = Step<GenerateCode_I2SF>(kAllLists | HandClock, &GenerateCode_I2SF::EmitI2sf5Function);
    s["GenerateScfgFunction"] = Step<GenerateCode_SCFG>(HandEnabled | HandParams, &GenerateCode_SCFG::EmitScfgFunction);
    s["GenerateQspiFunction"] = Step<GenerateCode_QSPI>(kAllLists, &GenerateCode_QSPI::EmitQspi1);
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);
    return s;
}

// Each row names a peripheral clock and the conditions that call for it, one of them being enough.
QList<PeriphClockRow> C512Clocks()
{
    QList<PeriphClockRow> rows;
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("crc", Enabled({"CRC"})) << Clock("dma1", {{C::Dma, "DMA1"}}) << Clock("dma2", {{C::Dma, "DMA2"}})
         << Clock("usb_otghs1", Enabled({"USB_OTGHS1"})) << Clock("usb_otgfs1", Enabled({"USB_OTGFS1"}))
         << Clock("qspi1", Enabled({"QSPI1"}));
    // TimerClock also counts the SYSTEM time base: with TMR6 as time base and its page off, the
    // TMR6 clock is still needed.
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR13", "TMR14"})
        rows << TimerClock(t);
    // SpiClock covers the I2S of the same number, so no I2S1 to I2S3 rows appear; I2SF5 has its
    // own clock row near the end.
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3);
    // The fourth and fifth ports are called USART4 and USART5 in this family, so the shared
    // kSerial1To5 with its UART4 and UART5 does not fit.
    for (const QString u : {"USART2", "USART3", "USART4", "USART5"})
        rows << SerialClock(u);
    // An enabled ERTC calls for the pwc clock even while the PWC page is off.
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("i2c3", Enabled({"I2C3"}))
         << Clock("can1", Enabled({"CAN1"})) << Clock("pwc", Enabled({"PWC", "ERTC"})) << SerialClock("UART7")
         << SerialClock("UART8") << TimerClock("TMR1") << SerialClock("USART1") << SerialClock("USART6")
         << Clock("adc1", Enabled({"ADC1"})) << SpiClock(1);
    // Only the SCFG page itself makes the clock function needed.
    rows << PeriphClockRow{"scfg", Enabled({"SCFG", "EXINT", "IRTMR"}), Enabled({"SCFG"})};
    // These three complete the eleven timers, after TMR1 and the seven of the loop; each needs a
    // row because each can be the time base.
    rows << TimerClock("TMR9") << TimerClock("TMR10") << TimerClock("TMR11") << Clock("i2sf5", Enabled({"I2SF5"}))
         << Clock("acc", Enabled({"ACC"}));
    return rows;
}

// One condition list serves the module defines and the driver modules.
QHash<QString, QList<C>> C512Conditions()
{
    // The same eleven timers as in FormC512 and C512Clocks; a timer added to one belongs in the
    // others.
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR10", "TMR11", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "UART7", "UART8"};
    // A module without an entry, such as crc or acc, follows the page of its own name in upper
    // case. An entry is needed where that does not work: can has the page CAN1, and spi also
    // serves I2S, so I2SF5 alone keeps it. The usart module stays for a port used by printf too.
    return {{"tmr", EnabledOrEach(C::Timebase, timers)},
            {"gpio", Ports(kPortsABCDF)},
            {"i2c", Enabled({"I2C1", "I2C2", "I2C3"})},
            {"usart", EnabledOrEach(C::Printf, usarts)},
            {"adc", Enabled({"ADC1"})},
            {"spi", Enabled({"SPI1", "SPI2", "SPI3", "I2S1", "I2S2", "I2S3", "I2SF5"})},
            {"qspi", Enabled({"QSPI1"})},
            {"dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}},
            {"exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "USB_OTGHS1"})},
            {"scfg", Enabled({"SCFG", "IRTMR", "EXINT"})},
            {"usb", Enabled({"USB_OTGFS1", "USB_OTGHS1"})},
            {"can", Enabled({"CAN1"})}};
}

// The QSPI define row serves the C512 and C516 only.
QList<ModuleRow> C512Modules()
{
    // crm, pwc, flash and misc are left out because they have no define to comment out.
    QList<ModuleRow> rows =
        ModuleRows("tmr ertc gpio i2c usart adc spi qspi dma debug crc wwdt wdt exint scfg usb acc can", C512Conditions());
    // Index 7 is qspi, counting from tmr as 0. A module inserted before it in the string above
    // shifts the index, and the restriction would land on another define.
    rows[7].onlyKinds = {CHIP_C516, CHIP_C512};
    return rows;
}

// The C697 always carries its quad SPI flash interface.
QList<DriverModuleRow> C512Drivers()
{
    // C512Conditions builds a new table on every call, so the change below does not reach the
    // module defines.
    QHash<QString, QList<C>> when = C512Conditions();
    // Appended to the QSPI1 condition rather than replacing it: the C697 gets the driver with
    // QSPI1 off, the C512 and C516 only with it on.
    when["qspi"] << C{C::ChipKind, QString::number(CHIP_C697)};
    // The order is not that of C512Modules: four modules are added and qspi moves to the end, so
    // positions in one list do not hold for the other.
    return DriverRows("crm tmr ertc gpio i2c usart pwc adc spi dma debug flash crc wwdt wdt exint misc scfg usb acc can qspi",
                      when);
}

} // namespace

// Builds the profile once, on first use, from the functions above. Profile supplies the common
// writers and passes, and the family's tables are set on top of that.
const FamilyProfile &ProfileC512C516()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p = Profile({CHIP_C516, CHIP_C512, CHIP_C697}, FormC512(),
                                  C512Steps(), C512Source(), C512Header(), C512Main());
        p.periphClocks = C512Clocks();
        p.modules = C512Modules();
        p.driverModules = C512Drivers();
        // USB files come before FreeRTOS, and there is no lwIP step.
        p.middlewareSteps = kOtgMiddleware;
        return p;
    }();
    return profile;
}

GenerateCode_All_C512_C516::GenerateCode_All_C512_C516(int chipKind) : GenerateCode_All(chipKind)
{
    // The profile is a function-local static, so its address stays valid until the program ends
    // and is the same for each generator of the family. What differs between the three chips is
    // decided by kind inside the rows, as with the QSPI define.
    SetProfile(&ProfileC512C516());
}
