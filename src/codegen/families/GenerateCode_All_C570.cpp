// The C570 family: its form, walks, dispatch steps, clock, module and driver rows, in the order a run
// meets them. It takes the remap form's steps (FamilyRows.h) under their names.

#include "GenerateCode_All_C570.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"


using namespace family;

namespace {

// TMR8 counts alone in its overflow handler.
const FamilyForm &FormC570()
{
    static const TimeBaseTables timeBase =
        TimeBase({2, 3, 4, 5}, {1, 8, 9, 10, 11}, {"TMR1_TMR10", "TMR2", "TMR3", "TMR4", "TMR5", "TMR8", "TMR9", "TMR11"});
    static const FamilyForm form = [] {
        FamilyForm f;
        f.folderMessages = false;
        f.pins = F::PinRouting::RemapGroups;
        f.dmaRouting = F::DmaRouting::Flexible;
        f.timeBase = &timeBase;
        f.adc = F::AdcChain::SeveralConverters;
        f.usb = F::UsbLayout::DeviceOnly;
        return f;
    }();
    return form;
}

// The C570 walks: the serial ports and TMR8 that a device may lack are removed after the walk when no
// page of theirs was met.

QList<AbsentRow> C570AbsentRows(const QString &serialStep, const QString &timerStep)
{
    QList<AbsentRow> rows;
    for (const QString &instance : kSerial3To5)
        rows << AbsentRow{instance, serialStep, instance, {}};
    rows << AbsentRow{"TMR8", timerStep, "TMR8", {}};
    return rows;
}

Walk C570Source()
{
    Walk w;
    w.rows = {RecordingAny(ByName(kUsart, "GenerateUsartFunction"), kSerial3To5),
              ByInstance("USBFS", "GenerateUsbfsFunction")};
    w.rows << SourceRows({"ACC"}) << ByInstance("SPIM", "GenerateSpimFunction")
           << SourceRows({"I2C", "CAN", "EXINT"}) << ByName({"ADC1", "ADC2"}, "GenerateAdcFunction")
           << ByName({"TMR1"}, "GenerateTmrFunction") << SourceRows({"TMR2"})
           << ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function") << SourceRows({"TMR5"})
           << Recording(ByName({"TMR8"}, "GenerateTmrFunction"), "TMR8")
           << ByName({"TMR9"}, "GenerateTmr2ChFunction") << ByName({"TMR10_11"}, "GenerateTmr10To14Function")
           << SourceRows({"RTC", "PWC", "SPI", "I2S", "CRC", "WDT", "WWDT", "SDIO", "DEBUG"});
    w.absent = C570AbsentRows("RemoveUsartFunction", "RemoveTmrFunction");
    return w;
}

// The header and main.c rows; they differ in the serial row's step.
QList<WalkRow> C570KeepRows(bool header)
{
    QList<WalkRow> rows{RecordingAny(ByName(kUsart, header ? "KeepIPFunction" : "KeepUsartFunction"), kSerial3To5)};
    rows << KeepRows({"SPI", "I2S", "I2C", "CRC", "WDT", "WWDT", "RTC"}) << ByName({"ADC1", "ADC2"}, "KeepIPFunction")
         << KeepRows({"EXINT", "PWC"}) << ByName({"TMR1", "TMR2", "TMR3", "TMR4", "TMR5"}, "KeepIPFunction")
         << Recording(ByName({"TMR8"}, "KeepIPFunction"), "TMR8") << ByName({"TMR9", "TMR10_11"}, "KeepIPFunction")
         << ByInstance("USBFS", "KeepUsbfsFunction") << KeepRows({"ACC", "CAN"}) << ByName({"SDIO"}, "KeepIPFunction")
         << KeepRows({"DEBUG", "SPIM"});
    return rows;
}

Walk C570Header()
{
    Walk w;
    w.rows = C570KeepRows(true);
    w.absent = C570AbsentRows("RemoveIPFunction", "RemoveIPFunction");
    return w;
}

Walk C570Main()
{
    Walk w;
    w.rows = C570KeepRows(false);
    w.absent = C570AbsentRows("RemoveUsartFunctionBlock", "RemoveIPFunction");
    return w;
}

// The C570 takes the C536E family's emitters under the same names; a timer without page loses its
// section through the timer entry itself.
Steps C570Steps()
{
    Steps s = RemapFormSteps();
    s["RemoveTmrFunction"] = s["GenerateTmrFunction"];
    // The voltage monitor clears its start-up report.
    s["GeneratePwcFunction"] = PwcStep(GenerateCode_PWC::Form::WakeupPin1WithPwr002);
    return s;
}

// The C570 clock table; the IOMUX row is always in use, so the clock function is always written.
QList<PeriphClockRow> C570Clocks()
{
    QList<PeriphClockRow> rows = {Clock("dma1", {{C::Dma, "DMA1"}}), Clock("dma2", {{C::Dma, "DMA2"}}),
                                  Clock("crc", Enabled({"CRC"})), Clock("sdio1", Enabled({"SDIO1"})),
                                  Clock("iomux", Enabled({"IOMUX"}))};
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"})) << TimerClock("TMR1") << SpiClock(1)
         << TimerClock("TMR8") << SerialClock("USART1") << TimerClock("TMR9") << TimerClock("TMR10")
         << TimerClock("TMR11") << Clock("acc", Enabled({"ACC"}));
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2);
    for (const QString u : {"USART2", "USART3", "UART4", "UART5"})
        rows << SerialClock(u);
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("usb", Enabled({"USBFS"}))
         << Clock("can1", Enabled({"CAN1"})) << Clock("bpr", Enabled({"RTC"})) << Clock("pwc", Enabled({"PWC", "RTC"}))
         << Clock("can2", Enabled({"CAN2"}));
    return rows;
}

const QStringList kC570Timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR8", "TMR9", "TMR10", "TMR11"};

// One condition list serves the module defines and the driver modules.
QHash<QString, QList<C>> C570Conditions()
{
    return {{"tmr", EnabledOrEach(C::Timebase, kC570Timers)},
            {"gpio", Ports(kPortsABCDF) + Enabled({"DEBUG"})},
            {"i2c", Enabled({"I2C1", "I2C2"})},
            {"usart", EnabledOrEach(C::Printf, kSerial1To5)},
            {"adc", Enabled({"ADC1", "ADC2"})},
            {"spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"})},
            {"dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}},
            {"exint", Enabled({"EXINT", "RTC", "PWC", "USBFS"})},
            {"usb", Enabled({"USBFS"})},
            {"can", Enabled({"CAN1", "CAN2"})},
            {"sdio", Enabled({"SDIO1"})},
            {"bpr", Enabled({"RTC"})}};
}

QList<ModuleRow> C570Modules()
{
    return ModuleRows("tmr rtc gpio i2c usart adc spi dma crc wwdt wdt exint usb acc can sdio debug bpr", C570Conditions());
}

// The RTC's plain entry names the project's own rtc.c.
QList<DriverModuleRow> C570Drivers()
{
    QList<DriverModuleRow> rows = DriverRows(
        "crm tmr rtc gpio i2c usart pwc adc spi dma flash crc wwdt wdt exint misc usb acc can sdio debug bpr", C570Conditions());
    rows[2].withPlainEntry = true;
    return rows;
}

} // namespace

const FamilyProfile &ProfileC570()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p = Profile({CHIP_C570}, FormC570(), C570Steps(), C570Source(), C570Header(), C570Main());
        p.writers = QList<GeneratorWriter>{GeneratorWriter::Rtc} + kCommonWriters;
        p.periphClocks = C570Clocks();
        p.modules = C570Modules();
        p.driverModules = C570Drivers();
        p.enabledByUse = true;
        p.missingModuleFails = false;
        p.splitsDebugPage = true;
        p.middlewareSteps = {MiddlewareStep::WriteUsbfsAppFiles, MiddlewareStep::GenerateUsbfsDevice,
                             MiddlewareStep::WriteFreeRTOSFiles, MiddlewareStep::RunFreeRtosGenerator};
        return p;
    }();
    return profile;
}

GenerateCode_All_C570::GenerateCode_All_C570(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC570());
}
