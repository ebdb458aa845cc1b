// The C536E/C539/V536E family, the first on remap groups: its form, walks, clock, module and driver
// rows, in the order a run meets them. Its steps are the remap form's (FamilyRows.h), which the C570
// and C574/RX574 take under the same names.

#include "GenerateCode_All_C536E_C539_V536E.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"


using namespace family;

namespace {

// The static is built on the first call and shared by reference afterwards. Fields the lambda
// doesn't set keep FamilyForm's defaults.
const FamilyForm &FormC536E()
{
    static const FamilyForm form = [] {
        FamilyForm f;
        f.crcInitDataFirst = true;
        f.pins = F::PinRouting::RemapGroups;
        f.dmaRouting = F::DmaRouting::Flexible;
        f.dmaNaming = F::DmaPeripheralNaming::I2sExtAware;
        // Only the address is stored, so the table must live as long as this static form.
        f.timeBase = &TimeBaseTmr1To14();
        f.adc = F::AdcChain::SeveralConverters;
        f.dacInterruptBlock = false;
        f.usb = F::UsbLayout::DeviceOnly;
        return f;
    }();
    return form;
}

// Page names as the walks match them. XMC1 and XMC4 stand for the sections
// XMC_NORFlash-PSRAM-LCD_1 and _4; the absent rows below make that translation, while clocks and
// conditions use the long names directly.
const QStringList kXmcBanks = {"XMC1", "XMC_NANDFlash", "XMC4"};

// A recording row notes that its page was met, and w.absent lists what to run for names never
// noted. The recorded name must equal the absent row's first string: an SDIO page is noted as
// SDIO1, which keeps RemoveSdioInitBlock from running.
Walk C536ESource()
{
    Walk w;
    w.rows = {Recording(ByName(kUsart, "GenerateUsartFunction"), "UART8"),
              ByInstance("USBFS", "GenerateUsbfsFunction"),
              ByInstance("SPIM", "GenerateSpimFunction"),
              RecordingName(ByName(kXmcBanks, "GenerateXmcBankFunction")),
              ByName({"ADC1", "ADC2", "ADC3"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmrFunction"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR8"}, "GenerateTmrFunction"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr2ChFunction"),
              ByName({"TMR10_11_13_14"}, "GenerateTmr10To14Function"),
              RecordingName(ByName({"EMAC"}, "GenerateEmacFunction")),
              Recording(ByName({"SDIO"}, "GenerateSdioFunction"), "SDIO1")};
    // Here the step follows from the page name, as PWC leads to GeneratePwcFunction. Pages that
    // share a step, such as TMR3 and TMR4, therefore need the explicit rows above.
    w.rows << SourceRows({"ACC", "I2C", "CAN", "DAC", "EXINT", "TMR2", "TMR5", "TMR6_7", "RTC", "PWC", "SPI", "I2S",
                          "CRC", "WDT", "WWDT", "DEBUG"});
    // Each row holds the recorded name, the step to run and the section handed to it. The chip
    // list that the C574 rows add as a fourth field stays empty here, so the rows apply to the
    // whole family.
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
    // TMR6_7 is left out because it goes through KeepRows below; listing it here too would give it
    // two rows.
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR8", "TMR9", "TMR12", "TMR10_11_13_14"};
    QList<WalkRow> rows = {Recording(ByName(kUsart, header ? "KeepIPFunction" : "KeepUsartFunction"), "UART8"),
                           ByName({"ADC1", "ADC2", "ADC3"}, "KeepIPFunction"),
                           ByName(timers, "KeepIPFunction"),
                           ByInstance("USBFS", "KeepUsbfsFunction"),
                           RecordingName(ByName(kXmcBanks, "KeepXmcBankFunction")),
                           RecordingName(ByName({"EMAC"}, header ? "KeepEmacDefine" : "KeepEmacFunction")),
                           Recording(ByName({"SDIO"}, "KeepIPFunction"), "SDIO1")};
    rows << KeepRows({"SPI", "I2S", "I2C", "CRC", "WDT", "WWDT", "RTC", "EXINT", "PWC", "TMR6_7", "ACC", "CAN", "DAC",
                      "DEBUG", "SPIM"});
    return rows;
}

Walk C536EHeader()
{
    Walk w;
    w.rows = C536EKeepRows(true);
    // The first strings must match what C536EKeepRows records. EMAC differs from its neighbours:
    // with no EMAC page the header runs a generating step, not a removing one.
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
    // Absent steps pair with the keep steps: UART8 is kept by KeepUsartFunction in main.c, so it
    // goes through RemoveUsartFunctionBlock, while SDIO1 uses the KeepIPFunction and
    // RemoveIPFunction pair in both files.
    w.absent = {{"XMC1", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_1"},
                {"XMC_NANDFlash", "RemoveXmcBankFunctionBlock", "XMC_NANDFlash"},
                {"XMC4", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_4"},
                {"UART8", "RemoveUsartFunctionBlock", "UART8"},
                {"SDIO1", "RemoveIPFunction", "SDIO1"},
                {"EMAC", "RemoveEmacFunction", "EMAC"}};
    return w;
}

// Each row ties a clock section to a list of conditions, any one of which is enough to keep the
// clock. Rows go by single instance, not by page, so the page TMR10_11_13_14 is spread over four
// timer rows.
QList<PeriphClockRow> C536EClocks()
{
    // The three banks share one xmc clock, so a project with only the NAND bank still gets it.
    const QList<C> xmc = Enabled({"XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"});
    QList<PeriphClockRow> rows = {Clock("dma1", {{C::Dma, "DMA1"}}), Clock("dma2", {{C::Dma, "DMA2"}}),
                                  Clock("crc", Enabled({"CRC"})), Clock("xmc", xmc),
                                  Clock("sdio1", Enabled({"SDIO1"})), Clock("sdio2", Enabled({"SDIO2"}))};
    // All four sections depend on the one EMAC instance, so they appear or vanish together.
    for (const QString emac : {"emac", "emactx", "emacrx", "emacptp"})
        rows << Clock(emac, Enabled({"EMAC"}));
    rows << Clock("iomux", Enabled({"IOMUX"}));
    // The section name is lower case but the condition keeps the port's own spelling: GPIOA gives
    // section gpioa, tested against GPIOA.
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
    // RTC appears in two rows: enabling it alone brings in both the bpr and the pwc clock.
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("usb", Enabled({"USBFS"}))
         << Clock("can1", Enabled({"CAN1"})) << Clock("can2", Enabled({"CAN2"})) << Clock("bpr", Enabled({"RTC"}))
         << Clock("pwc", Enabled({"PWC", "RTC"})) << Clock("dac", Enabled({"DAC"}));
    return rows;
}

// One condition list serves the module defines and the driver modules.
QHash<QString, QList<C>> C536EConditions()
{
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7",
                                "TMR8", "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"};
    // Keys must match the words in the module strings below, which also set the row order, since a
    // QHash has none. The tmr and usart entries also count a timer used as time base and a port
    // used for printf. An enabled RTC pulls in exint and bpr as well.
    return {{"tmr", EnabledOrEach(C::Timebase, timers)},
            {"gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE"}) + Enabled({"DEBUG"})},
            {"i2c", Enabled({"I2C1", "I2C2", "I2C3"})},
            {"usart", EnabledOrEach(C::Printf, usarts)},
            {"adc", Enabled({"ADC1", "ADC2", "ADC3"})},
            {"spi", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4"})},
            {"dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}},
            {"exint", Enabled({"EXINT", "RTC", "PWC", "USBFS"})},
            {"usb", Enabled({"USBFS"})},
            {"can", Enabled({"CAN1", "CAN2"})},
            {"xmc", Enabled({"XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"})},
            {"sdio", Enabled({"SDIO1", "SDIO2"})},
            {"bpr", Enabled({"RTC"})}};
}

// The crm, pwc, flash and misc words appear only in the driver list, so these four get no define
// row here.
QList<ModuleRow> C536EModules()
{
    return ModuleRows("tmr rtc gpio i2c usart adc spi dma crc wwdt wdt exint usb acc can dac xmc emac sdio debug bpr",
                      C536EConditions());
}

// The RTC's plain entry names the project's own rtc.c.
QList<DriverModuleRow> C536EDrivers()
{
    QList<DriverModuleRow> rows = DriverRows(
        "crm tmr rtc gpio i2c usart pwc adc spi dma flash crc wwdt wdt exint misc usb acc can dac xmc emac sdio debug bpr",
        C536EConditions());
    // The index counts words in the string above: crm is 0, tmr 1, rtc 2. Adding or moving a word
    // ahead of rtc means changing it.
    rows[2].withPlainEntry = true;
    return rows;
}

} // namespace

// Built once, on first use, and shared by each generator of the family. The build reads
// namespace-scope lists such as kXmcBanks, so the first call must come after they are initialised.
const FamilyProfile &ProfileC536EC539V536E()
{
    static const FamilyProfile profile = [] {
        // The last three arguments are all walks, in the order source, header, main.c; the
        // compiler would not notice a swap.
        FamilyProfile p = Profile({CHIP_C536E, CHIP_C539, CHIP_V536E}, FormC536E(),
                                  RemapFormSteps(), C536ESource(), C536EHeader(), C536EMain());
        // The Rtc writer goes ahead of the common ones and belongs with the rtc.c entry set in
        // C536EDrivers.
        p.writers = QList<GeneratorWriter>{GeneratorWriter::Rtc} + kCommonWriters;
        p.passes = CommonPasses(true);
        p.periphClocks = C536EClocks();
        p.modules = C536EModules();
        p.driverModules = C536EDrivers();
        p.enabledByUse = true;
        p.missingModuleFails = false;
        p.splitsDebugPage = true;
        // Keys are the long section names, not the page names XMC1 and XMC4. Both NOR entries map
        // to bank1 and the NAND entry to bank2.
        p.splitSectionNames = {{"XMC_NORFlash-PSRAM-LCD_1", "xmc_bank1_nor_sram1"},
                               {"XMC_NORFlash-PSRAM-LCD_4", "xmc_bank1_nor_sram4"},
                               {"XMC_NANDFlash", "xmc_bank2_nand"}};
        p.splitPageLeadSections = {{"EMAC", {"emac define"}}};
        p.xmcPinsLeadSplitGroup = true;
        // Three pairs, for USB, FreeRTOS and lwIP; in each, the files or templates come before the
        // generator.
        p.middlewareSteps = {MiddlewareStep::WriteUsbfsAppFiles,    MiddlewareStep::GenerateUsbfsDevice,
                             MiddlewareStep::WriteFreeRTOSFiles,    MiddlewareStep::RunFreeRtosGenerator,
                             MiddlewareStep::CopyLwipTemplates,     MiddlewareStep::RunLwipGenerator};
        return p;
    }();
    return profile;
}

GenerateCode_All_C536E_C539_V536E::GenerateCode_All_C536E_C539_V536E(int chipKind) : GenerateCode_All(chipKind)
{
    // The base constructor has already finished here, so it cannot depend on the profile. The
    // pointer stays valid because the profile is a function-local static.
    SetProfile(&ProfileC536EC539V536E());
}
