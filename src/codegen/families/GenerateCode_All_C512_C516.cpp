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

const FamilyForm &FormC512()
{
    static const TimeBaseTables timeBase =
        TimeBase({2, 3, 4, 6, 7, 13, 14}, {1, 9, 10, 11},
                 {"TMR1_TMR10", "TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR11", "TMR13", "TMR14"});
    static const FamilyForm form = [] {
        FamilyForm f;
        f.timeBase = &timeBase;
        f.usb = F::UsbLayout::TwoCoresFsHs;
        return f;
    }();
    return form;
}

Walk C512Source()
{
    Walk w;
    w.rows = {Recording(ByName(kUsart, "GenerateUsartFunction"), "UART8"),
              ByInstance("USB_OTGFS1", "GenerateUsbOtgFs1Function"),
              Recording(ByInstance("USB_OTGHS1", "GenerateUsbOtgHs1Function"), "USB_OTGHS1"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByName({"I2C"}, "GenerateI2cFunction"),
              ByName({"CAN"}, "GenerateCanFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              ByName({"ADC"}, "GenerateAdc1Function"),
              ByName({"TMR1"}, "GenerateTmr1Function"),
              ByName({"TMR2"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR6_7"}, "GenerateTmr6Tmr7Function"),
              ByName({"TMR9"}, "GenerateTmr9Tmr12Function"),
              ByName({"TMR10_11_13", "TMR14"}, "GenerateTmr10To14Function"),
              ByInstance("IRTMR", "GenerateIrtmrFunction"),
              ByName({"ERTC"}, "GenerateErtcFunction"),
              ByName({"PWC"}, "GeneratePwcFunctionNoPolarity"),
              Recording(ByName({"SPI"}, "GenerateSpi1To3Function"), "SPI2"),
              Recording(ByName({"I2S"}, "GenerateI2s1To3Function"), "I2S2"),
              ByName({"I2SF"}, "GenerateI2sf5Function"),
              ByInstance("SCFG", "GenerateScfgFunction"),
              ByName({"QSPI"}, "GenerateQspiFunction"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction")};
    w.absent = {{"UART8", "RemoveUsartFunction", "UART8"},
                {"SPI2", "DropSpiInitBlock", "SPI2"},
                {"I2S2", "RemoveI2sPinsBlock", "I2S2"},
                {"USB_OTGHS1", "RemoveUsbOtgHs1InitBlock", "USB_OTGHS1"}};
    return w;
}

// The keep rows of the header and main.c walks; usartStep is the USART row's step.
QList<WalkRow> C512KeepRows(const QString &usartStep)
{
    return {Recording(ByName(kUsart, usartStep), "UART8"),
            Recording(ByName({"SPI"}, "KeepSpiFunction"), "SPI2"),
            Recording(ByName({"I2S"}, "KeepI2sFunction"), "I2S2"),
            ByName({"I2SF"}, "KeepI2sf5Function"),
            ByName({"QSPI"}, "KeepQspiFunction"),
            ByName({"I2C"}, "KeepI2cFunction"),
            ByName({"CRC"}, "KeepCrcFunction"),
            ByName({"WDT"}, "KeepWdtFunction"),
            ByName({"WWDT"}, "KeepWwdtFunction"),
            ByName({"ERTC"}, "KeepErtcFunction"),
            ByName({"ADC"}, "KeepAdc1Function"),
            ByName({"EXINT"}, "KeepExintFunction"),
            ByName({"PWC"}, "KeepPwcFunction"),
            ByName({"TMR1"}, "KeepTmr1Function"),
            ByName({"TMR2"}, "KeepTmr2Function"),
            ByName({"TMR3", "TMR4"}, "KeepTmr3Tmr4Function"),
            ByName({"TMR6_7"}, "KeepTmr6Tmr7Function"),
            ByName({"TMR9"}, "KeepTmr9Tmr12Function"),
            ByName({"TMR10_11_13", "TMR14"}, "KeepTmr10To14Function"),
            ByInstance("IRTMR", "KeepIrtmrFunction"),
            ByInstance("SCFG", "KeepScfgFunction"),
            ByInstance("USB_OTGFS1", "KeepUsbOtgFs1Function"),
            Recording(ByInstance("USB_OTGHS1", "KeepUsbOtgHs1Function"), "USB_OTGHS1"),
            ByInstance("ACC", "KeepAccFunction"),
            ByName({"CAN"}, "KeepCanFunction")};
}

Walk C512Header()
{
    Walk w;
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
    w.absent = {{"UART8", "RemoveUsartFunctionBlock", "UART8"},
                {"SPI2", "DropSpiFunctionBlock", "SPI2"},
                {"I2S2", "RemoveI2sFunctionBlock", "I2S2"},
                {"USB_OTGHS1", "RemoveUsbOtgHs1FunctionBlock", "USB_OTGHS1"}};
    return w;
}

Steps C512Steps()
{
    Steps s = SharedSteps();
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3"});
    s["DropSpiFunctionBlock"] = s["KeepSpiFunction"];
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3"});
    s["RemoveI2sFunctionBlock"] = s["KeepI2sFunction"];
    s["KeepI2sf5Function"] = KeepAny("i2sf5");
    s["KeepQspiFunction"] = KeepAny("qspi1");
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["KeepAdc1Function"] = KeepAny("adc1");
    s["KeepTmr1Function"] = KeepInstances({"TMR1"});
    s["KeepTmr2Function"] = KeepInstances({"TMR2"});
    s["KeepTmr3Tmr4Function"] = KeepInstances({"TMR3", "TMR4"});
    s["KeepTmr9Tmr12Function"] = KeepInstances({"TMR9", "TMR12"});
    s["KeepTmr10To14Function"] = KeepInstances({"TMR10", "TMR11", "TMR13", "TMR14"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    s["KeepUsbOtgFs1Function"] = KeepAny("usb_otgfs1");
    s["KeepUsbOtgHs1Function"] = KeepAny("usb_otghs1");
    s["RemoveUsbOtgHs1FunctionBlock"] = s["KeepUsbOtgHs1Function"];

    s["GenerateUsartFunction"] = Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunction);
    s["RemoveUsartFunction"] = s["GenerateUsartFunction"];
    s["GenerateUsbOtgFs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFs1Function);
    s["GenerateUsbOtgHs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgHs1Function);
    s["RemoveUsbOtgHs1InitBlock"] = s["GenerateUsbOtgHs1Function"];
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllLists | HandClock, &GenerateCode_I2C::EmitI2c1To3);
    s["GenerateCanFunction"] = Step<GenerateCode_CAN>(kAllLists, &GenerateCode_CAN::EmitCan1Can2);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    s["GenerateAdc1Function"] = Step<GenerateCode_ADC>(kAllLists | HandClock, &GenerateCode_ADC::EmitAdc1Function);
    s["GenerateTmr1Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr1Function);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Function);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcFunction);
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

QList<PeriphClockRow> C512Clocks()
{
    QList<PeriphClockRow> rows;
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("crc", Enabled({"CRC"})) << Clock("dma1", {{C::Dma, "DMA1"}}) << Clock("dma2", {{C::Dma, "DMA2"}})
         << Clock("usb_otghs1", Enabled({"USB_OTGHS1"})) << Clock("usb_otgfs1", Enabled({"USB_OTGFS1"}))
         << Clock("qspi1", Enabled({"QSPI1"}));
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR13", "TMR14"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3);
    for (const QString u : {"USART2", "USART3", "USART4", "USART5"})
        rows << SerialClock(u);
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("i2c3", Enabled({"I2C3"}))
         << Clock("can1", Enabled({"CAN1"})) << Clock("pwc", Enabled({"PWC", "ERTC"})) << SerialClock("UART7")
         << SerialClock("UART8") << TimerClock("TMR1") << SerialClock("USART1") << SerialClock("USART6")
         << Clock("adc1", Enabled({"ADC1"})) << SpiClock(1);
    // Only the SCFG page itself makes the clock function needed.
    rows << PeriphClockRow{"scfg", Enabled({"SCFG", "EXINT", "IRTMR"}), Enabled({"SCFG"})};
    rows << TimerClock("TMR9") << TimerClock("TMR10") << TimerClock("TMR11") << Clock("i2sf5", Enabled({"I2SF5"}))
         << Clock("acc", Enabled({"ACC"}));
    return rows;
}

QList<ModuleRow> C512Modules()
{
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR10", "TMR11", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "UART7", "UART8"};
    return {{"TMR_MODULE_ENABLED", EnabledOrEach(C::Timebase, timers), {}},
            {"ERTC_MODULE_ENABLED", Enabled({"ERTC"}), {}},
            {"GPIO_MODULE_ENABLED", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"}), {}},
            {"I2C_MODULE_ENABLED", Enabled({"I2C1", "I2C2", "I2C3"}), {}},
            {"USART_MODULE_ENABLED", EnabledOrEach(C::Printf, usarts), {}},
            {"ADC_MODULE_ENABLED", Enabled({"ADC1"}), {}},
            {"SPI_MODULE_ENABLED", Enabled({"SPI1", "SPI2", "SPI3", "I2S1", "I2S2", "I2S3", "I2SF5"}), {}},
            {"QSPI_MODULE_ENABLED", Enabled({"QSPI1"}), {CHIP_C516, CHIP_C512}},
            {"DMA_MODULE_ENABLED", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}, {}},
            {"DEBUG_MODULE_ENABLED", Enabled({"DEBUG"}), {}},
            {"CRC_MODULE_ENABLED", Enabled({"CRC"}), {}},
            {"WWDT_MODULE_ENABLED", Enabled({"WWDT"}), {}},
            {"WDT_MODULE_ENABLED", Enabled({"WDT"}), {}},
            {"EXINT_MODULE_ENABLED", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "USB_OTGHS1"}), {}},
            {"SCFG_MODULE_ENABLED", Enabled({"SCFG", "IRTMR", "EXINT"}), {}},
            {"USB_MODULE_ENABLED", Enabled({"USB_OTGFS1", "USB_OTGHS1"}), {}},
            {"ACC_MODULE_ENABLED", Enabled({"ACC"}), {}},
            {"CAN_MODULE_ENABLED", Enabled({"CAN1"}), {}}};
}

QList<DriverModuleRow> C512Drivers()
{
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR10", "TMR11", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "UART7", "UART8"};
    return {Driver("crm", kAlways),
            Driver("tmr", EnabledOrEach(C::Timebase, timers)),
            Driver("ertc", Enabled({"ERTC"})),
            Driver("gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})),
            Driver("i2c", Enabled({"I2C1", "I2C2", "I2C3"})),
            Driver("usart", EnabledOrEach(C::Printf, usarts)),
            Driver("pwc", kAlways),
            Driver("adc", Enabled({"ADC1"})),
            Driver("spi", Enabled({"SPI1", "SPI2", "SPI3", "I2S1", "I2S2", "I2S3", "I2SF5"})),
            Driver("dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}),
            Driver("debug", Enabled({"DEBUG"})),
            Driver("flash", kAlways),
            Driver("crc", Enabled({"CRC"})),
            Driver("wwdt", Enabled({"WWDT"})),
            Driver("wdt", Enabled({"WDT"})),
            Driver("exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "USB_OTGHS1"})),
            Driver("misc", kAlways),
            Driver("scfg", Enabled({"SCFG", "IRTMR", "EXINT"})),
            Driver("usb", Enabled({"USB_OTGFS1", "USB_OTGHS1"})),
            Driver("acc", Enabled({"ACC"})),
            Driver("can", Enabled({"CAN1"})),
            // The C697 always carries its quad SPI flash interface.
            Driver("qspi", Enabled({"QSPI1"}) + QList<C>{{C::ChipKind, QString::number(CHIP_C697)}})};
}

} // namespace

const FamilyProfile &ProfileC512C516()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C516, CHIP_C512, CHIP_C697};
        p.writers = kCommonWriters;
        p.passes = CommonPasses(false);
        p.steps = C512Steps();
        p.source = C512Source();
        p.header = C512Header();
        p.main = C512Main();
        p.periphClocks = C512Clocks();
        p.modules = C512Modules();
        p.driverModules = C512Drivers();
        p.enabledByUse = false;
        p.missingModuleFails = true;
        p.form = FormC512();
        p.splitsDebugPage = false;
        p.middlewareSteps = kOtgMiddleware;
        return p;
    }();
    return profile;
}

GenerateCode_All_C512_C516::GenerateCode_All_C512_C516(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC512C516());
}
