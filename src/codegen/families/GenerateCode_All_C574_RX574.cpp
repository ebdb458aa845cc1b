// The C574/RX574 family: its form, walks, dispatch steps, clock, module and driver rows, in the order a
// run meets them. It takes the remap form's steps (FamilyRows.h) under their names, with the
// comparators, the calendar ERTC and the one OTG core.

#include "GenerateCode_All_C574_RX574.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_CMP.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_USB_OTG.h"

using namespace family;

namespace {

// The C570's buses and handler sections without TMR8.
const FamilyForm &FormC574()
{
    static const TimeBaseTables timeBase =
        TimeBase({2, 3, 4, 5}, {1, 9, 10, 11}, {"TMR1_TMR10", "TMR2", "TMR3", "TMR4", "TMR5", "TMR9", "TMR11"});
    static const FamilyForm form = [] {
        FamilyForm f;
        f.folderMessages = false;
        f.pins = F::PinRouting::RemapGroups;
        f.timerSwitchSelect = true;
        f.ertcHextDividerChosen = false;
        f.dmaRouting = F::DmaRouting::Flexible;
        f.timeBase = &timeBase;
        f.adc = F::AdcChain::SeveralConverters;
        f.usb = F::UsbLayout::OneOtg;
        f.hostCdcWeak = F::WeakMarker::ToLower;
        f.can1OwnLines = true;
        f.adcRemapTimer = QStringLiteral("TMR1");
        f.adcCombineMode = false;
        f.rtosPort = QStringLiteral("ARM_CM3");
        return f;
    }();
    return form;
}

// The C574/RX574 walks: the serial ports a C574 device may lack are removed after the walk when no
// page of theirs was met (the RX574 templates have none of USART3 and UART4). The chip database
// names the converter "ADC1" and the comparators "CMP".
const QStringList kC574Cmp = {"CMP1", "CMP2", "CMP"};
const QStringList kC574Adc = {"ADC", "ADC1"};

QList<AbsentRow> C574AbsentRows(const QString &serialStep)
{
    QList<AbsentRow> rows;
    for (const QString &instance : kSerial3To5)
        rows << AbsentRow{instance, serialStep, instance, {CHIP_C574}};
    return rows;
}

Walk C574Source()
{
    Walk w;
    w.rows = {RecordingAny(ByName(kUsart, "GenerateUsartFunction"), kSerial3To5),
              ByInstance("USB_OTGFS1", "GenerateUsbOtgFs1Function"),
              ByName(kC574Adc, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmrFunction"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR9"}, "GenerateTmr2ChFunction"),
              ByName({"TMR10_11"}, "GenerateTmr10To14Function"),
              ByName(kC574Cmp, "GenerateCmpFunction")};
    w.rows << SourceRows({"I2C", "CAN", "EXINT", "TMR2", "TMR5", "ERTC", "PWC", "SPI", "I2S", "CRC", "WDT", "WWDT",
                          "SDIO", "DEBUG"});
    w.absent = C574AbsentRows("RemoveUsartFunction");
    return w;
}

// The header and main.c rows; they differ in the serial row's step.
QList<WalkRow> C574KeepRows(bool header)
{
    return QList<WalkRow>{RecordingAny(ByName(kUsart, header ? "KeepIPFunction" : "KeepUsartFunction"), kSerial3To5),
                          ByName(kC574Adc, "KeepIPFunction"),
                          ByName({"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR9", "TMR10_11"}, "KeepIPFunction"),
                          ByInstance("USB_OTGFS1", "KeepUsbOtgFs1Function"),
                          ByName({"SDIO"}, "KeepIPFunction"),
                          ByName(kC574Cmp, "KeepCmpFunction")} +
           KeepRows({"SPI", "I2S", "I2C", "CRC", "WDT", "WWDT", "ERTC", "EXINT", "PWC", "CAN", "DEBUG"});
}

Walk C574Header()
{
    Walk w;
    w.rows = C574KeepRows(true);
    w.absent = C574AbsentRows("RemoveIPFunction");
    return w;
}

Walk C574Main()
{
    Walk w;
    w.rows = C574KeepRows(false);
    w.absent = C574AbsentRows("RemoveUsartFunctionBlock");
    return w;
}

Steps C574Steps()
{
    Steps s = RemapFormSteps();
    s["GeneratePwcFunction"] = PwcStep(GenerateCode_PWC::Form::WakeupPin1WithPwr002);
    // The OTG core's clock from the PLL passes the page's USB divider.
    s["GenerateUsbOtgFs1Function"] =
        Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFs1FunctionWithDivider);
    s["KeepUsbOtgFs1Function"] = KeepAny("usb_otgfs1");
    // The calendar ERTC on the pins the chip data names: the output, both tamper inputs (the page
    // offers two) and one reference input, ERTC_REFIN.
    s["GenerateErtcFunction"] = ErtcPinsStep(kOutTampRefinErtcPins);
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["GenerateCmpFunction"] = Step<GenerateCode_CMP>(kAllWithRemaps, &GenerateCode_CMP::EmitCmpFunction);
    s["KeepCmpFunction"] = Step<GenerateCode_CMP>(HandEnabled, &GenerateCode_CMP::EmitCmpFunctionBlock);
    return s;
}

// The C574/RX574 clock table; both templates have every row's section.
QList<PeriphClockRow> C574Clocks()
{
    QList<PeriphClockRow> rows = {Clock("dma1", {{C::Dma, "DMA1"}}), Clock("dma2", {{C::Dma, "DMA2"}}),
                                  Clock("crc", Enabled({"CRC"})), Clock("sdio1", Enabled({"SDIO1"})),
                                  Clock("usb_otgfs1", Enabled({"USB_OTGFS1"})), Clock("iomux", Enabled({"IOMUX"}))};
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("adc1", Enabled({"ADC1"})) << TimerClock("TMR1") << SpiClock(1) << SerialClock("USART1")
         << TimerClock("TMR9") << TimerClock("TMR10") << TimerClock("TMR11");
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5"})
        rows << TimerClock(t);
    rows << Clock("cmp", Enabled({"CMP1", "CMP2"})) << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2);
    for (const QString u : {"USART2", "USART3", "UART4", "UART5"})
        rows << SerialClock(u);
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("can1", Enabled({"CAN1"}))
         << Clock("pwc", Enabled({"PWC", "ERTC"}));
    return rows;
}

// The C574/RX574 module defines and driver modules share their conditions; the driver list takes
// the crm, pwc, flash and misc modules always.
const QStringList kC574Timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR9", "TMR10", "TMR11"};

QList<ModuleDriverRow> C574ModuleDrivers()
{
    QList<ModuleDriverRow> rows = ModuleDriverTable("crm cmp tmr ertc gpio i2c usart pwc adc spi dma flash crc wwdt wdt exint misc usb can sdio debug",
                             {{"cmp", Enabled({"CMP1", "CMP2"})},
                              {"tmr", EnabledOrEach(C::Timebase, kC574Timers)},
                              {"gpio", Ports(kPortsABCDF) + Enabled({"DEBUG"})},
                              {"i2c", Enabled({"I2C1", "I2C2"})},
                              {"usart", EnabledOrEach(C::Printf, kSerial1To5)},
                              {"adc", Enabled({"ADC1"})},
                              {"spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"})},
                              {"dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}},
                              {"exint", Enabled({"EXINT", "ERTC", "PWC", "CMP1", "CMP2", "USB_OTGFS1"})},
                              {"usb", Enabled({"USB_OTGFS1"})},
                              {"can", Enabled({"CAN1", "CAN2"})},
                              {"sdio", Enabled({"SDIO1"})}});
    // The chips have one CAN controller: its define follows CAN1 alone, while the driver row keeps
    // the shared CAN1-or-CAN2 test of the project lists.
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).module == QLatin1String("can")) {
            rows[i].define.clear();
            rows.insert(i, ModuleDriverRow{QStringLiteral("CAN_MODULE_ENABLED"), QString(), Enabled({"CAN1"}), false, {}});
            break;
        }
    return rows;
}

} // namespace

const FamilyProfile &ProfileC574RX574()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p = Profile({CHIP_C574, CHIP_RX574}, FormC574(),
                                  C574Steps(), C574Source(), C574Header(), C574Main());
        // The middleware runs before the SYSTEM step; the family writes no RTC files.
        p.writers = kMiddlewareFirstWriters;
        p.periphClocks = C574Clocks();
        p.moduleDrivers = C574ModuleDrivers();
        p.driverPrefixes = {{CHIP_C574, QStringLiteral("vn48C574")}, {CHIP_RX574, QStringLiteral("vn48RX574")}};
        p.enabledByUse = true;
        p.missingModuleFails = false;
        p.splitsDebugPage = true;
        p.middlewareSteps = {MiddlewareStep::WriteUsbAppFiles, MiddlewareStep::RunUsbGenerator,
                             MiddlewareStep::WriteFreeRTOSFiles, MiddlewareStep::RunFreeRtosGenerator};
        return p;
    }();
    return profile;
}

GenerateCode_All_C574_RX574::GenerateCode_All_C574_RX574(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC574RX574());
}
