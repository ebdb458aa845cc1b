// The C536E/C539/V536E family, the first on remap groups: its form, walks, clock, module and driver
// rows, in the order a run meets them. Its steps are the remap form's (FamilyRows.h), which the C570
// and C574/RX574 take under the same names.

#include "GenerateCode_All_C536E_C539_V536E.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"


using namespace family;

namespace {

const FamilyForm &FormC536E()
{
    static const FamilyForm form = [] {
        FamilyForm f;
        f.pins = F::PinRouting::RemapGroups;
        f.dmaRouting = F::DmaRouting::Flexible;
        f.dmaNaming = F::DmaPeripheralNaming::I2sExtAware;
        f.timeBase = &TimeBaseTmr1To14();
        f.adc = F::AdcChain::SeveralConverters;
        f.dacInterruptBlock = false;
        f.usb = F::UsbLayout::DeviceOnly;
        return f;
    }();
    return form;
}

const QStringList kXmcBanks = {"XMC1", "XMC_NANDFlash", "XMC4"};

Walk C536ESource()
{
    Walk w;
    w.rows = {Recording(ByName(kUsart, "GenerateUsartFunction"), "UART8"),
              ByInstance("USBFS", "GenerateUsbfsFunction"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByInstance("SPIM", "GenerateSpimFunction"),
              ByName({"I2C"}, "GenerateI2cFunction"),
              ByName({"CAN"}, "GenerateCanFunction"),
              ByName({"DAC"}, "GenerateDacFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              RecordingName(ByName(kXmcBanks, "GenerateXmcBankFunction")),
              ByName({"ADC1", "ADC2", "ADC3"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmrFunction"),
              ByName({"TMR2"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR5"}, "GenerateTmr5Function"),
              ByName({"TMR6_7"}, "GenerateTmr6Tmr7Function"),
              ByName({"TMR8"}, "GenerateTmrFunction"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr2ChFunction"),
              ByName({"TMR10_11_13_14"}, "GenerateTmr10To14Function"),
              ByName({"RTC"}, "GenerateRtcFunction"),
              ByName({"PWC"}, "GeneratePwcFunction"),
              ByName({"SPI"}, "GenerateSpiFunction"),
              ByName({"I2S"}, "GenerateI2sFunction"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction"),
              RecordingName(ByName({"EMAC"}, "GenerateEmacFunction")),
              Recording(ByName({"SDIO"}, "GenerateSdioFunction"), "SDIO1"),
              ByName({"DEBUG"}, "GenerateDebugFunction")};
    w.absent = {{"XMC1", "RemoveXmcBankInitBlock", "XMC_NORFlash-PSRAM-LCD_1"},
                {"XMC_NANDFlash", "RemoveXmcBankInitBlock", "XMC_NANDFlash"},
                {"XMC4", "RemoveXmcBankInitBlock", "XMC_NORFlash-PSRAM-LCD_4"},
                {"UART8", "RemoveUsartFunction", "UART8"},
                {"SDIO1", "RemoveSdioInitBlock", "SDIO1"},
                {"EMAC", "RemoveEmacInitBlock", "EMAC"}};
    return w;
}

// The header and main.c rows; they differ in the USART, EMAC and SPIM rows.
QList<WalkRow> C536EKeepRows(bool header)
{
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR8", "TMR9", "TMR12", "TMR10_11_13_14"};
    QList<WalkRow> rows = {Recording(ByName(kUsart, header ? "KeepIPFunction" : "KeepUsartFunction"), "UART8"),
                           ByName({"SPI"}, "KeepSpiFunction"),
                           ByName({"I2S"}, "KeepI2sFunction"),
                           ByName({"I2C"}, "KeepI2cFunction"),
                           ByName({"CRC"}, "KeepCrcFunction"),
                           ByName({"WDT"}, "KeepWdtFunction"),
                           ByName({"WWDT"}, "KeepWwdtFunction"),
                           ByName({"RTC"}, "KeepRtcFunction"),
                           ByName({"ADC1", "ADC2", "ADC3"}, "KeepIPFunction"),
                           ByName({"EXINT"}, "KeepExintFunction"),
                           ByName({"PWC"}, "KeepPwcFunction"),
                           ByName(timers, "KeepIPFunction"),
                           ByName({"TMR6_7"}, "KeepTmr6Tmr7Function"),
                           ByInstance("USBFS", "KeepUsbfsFunction"),
                           ByInstance("ACC", "KeepAccFunction"),
                           ByName({"CAN"}, "KeepCanFunction"),
                           ByName({"DAC"}, "KeepDacFunction"),
                           RecordingName(ByName(kXmcBanks, "KeepXmcBankFunction")),
                           RecordingName(ByName({"EMAC"}, header ? "KeepEmacDefine" : "KeepEmacFunction")),
                           Recording(ByName({"SDIO"}, "KeepIPFunction"), "SDIO1"),
                           ByName({"DEBUG"}, "KeepDebugFunction"),
                           ByName({"SPIM"}, "KeepSpimFunction")};
    return rows;
}

Walk C536EHeader()
{
    Walk w;
    w.rows = C536EKeepRows(true);
    w.absent = {{"XMC1", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_1"},
                {"XMC_NANDFlash", "RemoveXmcBankFunctionBlock", "XMC_NANDFlash"},
                {"XMC4", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_4"},
                {"UART8", "RemoveIPFunction", "UART8"},
                {"SDIO1", "RemoveIPFunction", "SDIO1"},
                {"EMAC", "GenerateEmacHeaderFunction", "EMAC"}};
    return w;
}

Walk C536EMain()
{
    Walk w;
    w.rows = C536EKeepRows(false);
    w.absent = {{"XMC1", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_1"},
                {"XMC_NANDFlash", "RemoveXmcBankFunctionBlock", "XMC_NANDFlash"},
                {"XMC4", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_4"},
                {"UART8", "RemoveUsartFunctionBlock", "UART8"},
                {"SDIO1", "RemoveIPFunction", "SDIO1"},
                {"EMAC", "RemoveEmacFunction", "EMAC"}};
    return w;
}

QList<PeriphClockRow> C536EClocks()
{
    const QList<C> xmc = Enabled({"XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"});
    QList<PeriphClockRow> rows = {Clock("dma1", {{C::Dma, "DMA1"}}), Clock("dma2", {{C::Dma, "DMA2"}}),
                                  Clock("crc", Enabled({"CRC"})), Clock("xmc", xmc),
                                  Clock("sdio1", Enabled({"SDIO1"})), Clock("sdio2", Enabled({"SDIO2"}))};
    for (const QString emac : {"emac", "emactx", "emacrx", "emacptp"})
        rows << Clock(emac, Enabled({"EMAC"}));
    rows << Clock("iomux", Enabled({"IOMUX"}));
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"})) << TimerClock("TMR1") << SpiClock(1)
         << TimerClock("TMR8") << SerialClock("USART1") << Clock("adc3", Enabled({"ADC3"})) << TimerClock("TMR9")
         << TimerClock("TMR10") << TimerClock("TMR11") << Clock("acc", Enabled({"ACC"}))
         << Clock("i2c3", Enabled({"I2C3"})) << SerialClock("USART6") << SerialClock("UART7") << SerialClock("UART8");
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3) << SpiClock(4);
    for (const QString u : {"USART2", "USART3", "UART4", "UART5"})
        rows << SerialClock(u);
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("usb", Enabled({"USBFS"}))
         << Clock("can1", Enabled({"CAN1"})) << Clock("can2", Enabled({"CAN2"})) << Clock("bpr", Enabled({"RTC"}))
         << Clock("pwc", Enabled({"PWC", "RTC"})) << Clock("dac", Enabled({"DAC"}));
    return rows;
}

QList<ModuleRow> C536EModules()
{
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7",
                                "TMR8", "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"};
    return {{"TMR_MODULE_ENABLED", EnabledOrEach(C::Timebase, timers), {}},
            {"RTC_MODULE_ENABLED", Enabled({"RTC"}), {}},
            {"GPIO_MODULE_ENABLED", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE"}) + Enabled({"DEBUG"}), {}},
            {"I2C_MODULE_ENABLED", Enabled({"I2C1", "I2C2", "I2C3"}), {}},
            {"USART_MODULE_ENABLED", EnabledOrEach(C::Printf, usarts), {}},
            {"ADC_MODULE_ENABLED", Enabled({"ADC1", "ADC2", "ADC3"}), {}},
            {"SPI_MODULE_ENABLED", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4"}), {}},
            {"DMA_MODULE_ENABLED", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}, {}},
            {"CRC_MODULE_ENABLED", Enabled({"CRC"}), {}},
            {"WWDT_MODULE_ENABLED", Enabled({"WWDT"}), {}},
            {"WDT_MODULE_ENABLED", Enabled({"WDT"}), {}},
            {"EXINT_MODULE_ENABLED", Enabled({"EXINT", "RTC", "PWC", "USBFS"}), {}},
            {"USB_MODULE_ENABLED", Enabled({"USBFS"}), {}},
            {"ACC_MODULE_ENABLED", Enabled({"ACC"}), {}},
            {"CAN_MODULE_ENABLED", Enabled({"CAN1", "CAN2"}), {}},
            {"DAC_MODULE_ENABLED", Enabled({"DAC"}), {}},
            {"XMC_MODULE_ENABLED", Enabled({"XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"}), {}},
            {"EMAC_MODULE_ENABLED", Enabled({"EMAC"}), {}},
            {"SDIO_MODULE_ENABLED", Enabled({"SDIO1", "SDIO2"}), {}},
            {"DEBUG_MODULE_ENABLED", Enabled({"DEBUG"}), {}},
            {"BPR_MODULE_ENABLED", Enabled({"RTC"}), {}}};
}

QList<DriverModuleRow> C536EDrivers()
{
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7",
                                "TMR8", "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"};
    // The RTC's plain entry names the project's own rtc.c.
    return {Driver("crm", kAlways),
            Driver("tmr", EnabledOrEach(C::Timebase, timers)),
            DriverModuleRow{"rtc", Enabled({"RTC"}), true},
            Driver("gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE"}) + Enabled({"DEBUG"})),
            Driver("i2c", Enabled({"I2C1", "I2C2", "I2C3"})),
            Driver("usart", EnabledOrEach(C::Printf, usarts)),
            Driver("pwc", kAlways),
            Driver("adc", Enabled({"ADC1", "ADC2", "ADC3"})),
            Driver("spi", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4"})),
            Driver("dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}),
            Driver("flash", kAlways),
            Driver("crc", Enabled({"CRC"})),
            Driver("wwdt", Enabled({"WWDT"})),
            Driver("wdt", Enabled({"WDT"})),
            Driver("exint", Enabled({"EXINT", "RTC", "PWC", "USBFS"})),
            Driver("misc", kAlways),
            Driver("usb", Enabled({"USBFS"})),
            Driver("acc", Enabled({"ACC"})),
            Driver("can", Enabled({"CAN1", "CAN2"})),
            Driver("dac", Enabled({"DAC"})),
            Driver("xmc", Enabled({"XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"})),
            Driver("emac", Enabled({"EMAC"})),
            Driver("sdio", Enabled({"SDIO1", "SDIO2"})),
            Driver("debug", Enabled({"DEBUG"})),
            Driver("bpr", Enabled({"RTC"}))};
}

} // namespace

const FamilyProfile &ProfileC536EC539V536E()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C536E, CHIP_C539, CHIP_V536E};
        p.writers = QList<GeneratorWriter>{GeneratorWriter::Rtc} + kCommonWriters;
        p.passes = CommonPasses(true);
        p.steps = RemapFormSteps();
        p.source = C536ESource();
        p.header = C536EHeader();
        p.main = C536EMain();
        p.periphClocks = C536EClocks();
        p.modules = C536EModules();
        p.driverModules = C536EDrivers();
        p.enabledByUse = true;
        p.missingModuleFails = false;
        p.form = FormC536E();
        p.splitsDebugPage = true;
        p.splitSectionNames = {{"XMC_NORFlash-PSRAM-LCD_1", "xmc_bank1_nor_sram1"},
                               {"XMC_NORFlash-PSRAM-LCD_4", "xmc_bank1_nor_sram4"},
                               {"XMC_NANDFlash", "xmc_bank2_nand"}};
        p.splitPageLeadSections = {{"EMAC", {"emac define"}}};
        p.xmcPinsLeadSplitGroup = true;
        p.middlewareSteps = {MiddlewareStep::WriteUsbfsAppFiles,    MiddlewareStep::GenerateUsbfsDevice,
                             MiddlewareStep::WriteFreeRTOSFiles,    MiddlewareStep::RunFreeRtosGenerator,
                             MiddlewareStep::CopyLwipTemplates,     MiddlewareStep::RunLwipGenerator};
        return p;
    }();
    return profile;
}

GenerateCode_All_C536E_C539_V536E::GenerateCode_All_C536E_C539_V536E(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC536EC539V536E());
}
