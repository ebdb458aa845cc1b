#pragma once
// The family lint's families: one row per template folder, the shipped device its designs are
// made for, the firmware the generated files compile against and what the all-on recipe adds
// beside every page. A family that lands adds its row.

#include <QList>
#include <QString>
#include <QStringList>

namespace LintFamilies {

struct Family {
    QString series;
    QString device;
    // The clock code group of the test firmware's PLL declarations the templates are written for
    // (the pack family's "crm_group" in tools/make_firmware_pack.py).
    QString clockGroup;
    // All on: the USB_HOST page's settings, one class per OTG core of the series (the host stack's
    // mass storage, which needs no class files); empty for a family without OTG cores.
    QStringList hostSettings;
    // All on with the MAC: the LWIP page as the page's model settles it.
    bool lwip = false;
    // The test pack of its projects, as tools/make_firmware_pack.py names the family.
    QString packFamily;
    // A family of the second table: the pages its design turns on beside GPIO and SYSTEM (a family
    // of the first table with such a list runs that design too).
    QStringList landedPages;
    // Settings of those pages ("<instance>.<parameter>=<value>") beside their defaults.
    QStringList landedSettings;
};

// The C611/C615, C618/V618 and C620 families' landed pages, on with GPIO and SYSTEM.
inline const QStringList &C611LandedPages()
{
    static const QStringList pages = {"ADC1", "USART1", "USART2", "TMR1", "TMR3", "TMR4", "TMR6", "CAN1", "SPI1", "I2S2",
                                      "I2C1", "I2C2", "CMP1", "ERTC", "PWC",  "SCFG", "CRC",  "EXINT", "DEBUG", "IRTMR"};
    return pages;
}
inline const QStringList &C620LandedPages()
{
    static const QStringList pages = {"ADC1", "USART1", "USART2", "USART3", "USART4", "TMR1", "TMR2", "TMR3", "TMR6",
                                      "I2C1", "TMR7", "ERTC", "PWC",    "SCFG",   "CRC",    "EXINT",  "IRTMR",  "ACC"};
    return pages;
}
inline const QStringList &C618LandedPages()
{
    static const QStringList pages = {"ADC1", "USART1", "USART2", "USART3", "USART4", "USART8", "TMR1", "TMR2", "TMR3",
                                      "TMR4", "TMR5", "I2C1", "I2C3", "ERTC", "PWC",  "SCFG",   "CRC",   "EXINT",
                                      "IRTMR", "DAC", "ACC"};
    return pages;
}

// Every C610 page with GPIO and SYSTEM.
inline const QStringList &C610Pages()
{
    static const QStringList pages = {"ADC1", "USART1", "USART2", "TMR1", "TMR3",  "TMR6", "TMR14", "TMR15",
                                      "TMR16", "TMR17", "SPI1", "SPI2", "I2S1", "I2S2", "I2C1", "I2C2",
                                      "WDT",  "WWDT",  "ERTC", "SCFG", "CMP1", "DEBUG", "PWC", "CRC", "EXINT", "IRTMR"};
    return pages;
}

inline const QList<Family> &Families()
{
    static const QList<Family> families = {
        {"VN48C536E", "VN48C536EVGT7", "VN48_CRM_PLL_MULT", {}, true, "VN48C536E_539"},
        {"VN48C539", "VN48C539VGT7", "VN48_CRM_PLL_MULT", {}, true, "VN48C536E_539"},
        {"VN48V536E", "VN48V536EVET7", "VN48_CRM_PLL_MULT", {}, true, "VN48V536E"},
        {"VN48C512", "VN48C512VET7", "VN48_CRM_PLL_MN", {"USB_HOST_FS_Mode=VM_USB_HOST_FS_MSC"}, false, "VN48C512_516"},
        {"VN48C516", "VN48C516VGT7", "VN48_CRM_PLL_MN", {"USB_HOST_FS_Mode=VM_USB_HOST_FS_MSC"}, false, "VN48C512_516"},
        {"VN48C697", "VN48C697VGT7", "VN48_CRM_PLL_MN",
         {"USB_HOST_FS_Mode=VM_USB_HOST_FS_MSC", "USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC"}, false, "VN48C697"},
        {"VN48C570", "VN48C570VET7", "VN48_CRM_PLL_MULT", {}, false, "VN48C570"},
        // The smaller package lacks UART4, UART5 and TMR8: their sections go by the absent rows.
        {"VN48C570", "VN48C570RCT7", "VN48_CRM_PLL_MULT", {}, false, "VN48C570"},
        // The smaller C574 package, which has no SDIO.
        {"VN48C574", "VN48C574RCT7", "VN48_CRM_PLL_MODE", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, false, "VN48C574"},
        {"VN48RX574", "VN48RX574VET7", "VN48_CRM_PLL_MODE", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, false,
         "VN48RX574"},
        // The Cortex-M0+ series, with its hardware divider.
        {"VN48E033", "VN48E033RBT7", "VN48_CRM_PLL_MODE", {}, false, "VN48E033"},
        // One OTG core; the C683 has the MAC, the C681 and C683 CAN FD.
        {"VN48C680", "VN48C680VGT7", "VN48_CRM_PLL_MN", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, false, "VN48C68x"},
        {"VN48C681", "VN48C681VGT7", "VN48_CRM_PLL_MN", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, false, "VN48C68x"},
        {"VN48C683", "VN48C683VGT7", "VN48_CRM_PLL_MN", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, true, "VN48C68x"},
        // All on; the 100-pin C618 with its memory banks, the 64-pin V618 without. One OTG core on
        // the C618/V618 and C620, in the host role.
        {"VN48C610", "VN48C610VCT7", "VN48_CRM_PLL_MODE", {}, false, "VN48C610", C610Pages()},
        {"VN48C611", "VN48C611VCT7", "VN48_CRM_PLL_MODE", {}, false, "VN48C611_615", C611LandedPages()},
        {"VN48C615", "VN48C615VET7", "VN48_CRM_PLL_MODE", {}, false, "VN48C611_615", C611LandedPages()},
        {"VN48C620", "VN48C620VCT7", "VN48_CRM_PLL_MODE", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, false, "VN48C620",
         C620LandedPages()},
        {"VN48C620", "VN48C620RCT7", "VN48_CRM_PLL_MODE", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, false, "VN48C620",
         C620LandedPages()},
        {"VN48C618", "VN48C618VGT7", "VN48_CRM_PLL_MN", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, false, "VN48C618",
         C618LandedPages()},
        {"VN48V618", "VN48V618RCT7", "VN48_CRM_PLL_MN", {"USB_HOST_FS1_Mode=VM_USB_HOST_FS1_MSC"}, false, "VN48V618",
         C618LandedPages()},
    };
    return families;
}

// Families whose lint designs have every page off, or GPIO outputs, the SYSTEM time base and the
// pages listed on (with the settings the generic all-on recipe cannot give them, such as the
// amplifiers' trimming and the CAN filters).
inline const QList<Family> &GpioAndSystemFamilies()
{
    static const QStringList d240 = {"ADC1", "ADC2",  "ADC-Common", "USART1", "USART2", "TMR1", "TMR3",  "TMR4",
                                     "TMR6", "TMR7",  "TMR9",       "TMR10",  "TMR11",  "I2C1", "I2C2",  "SPI1",
                                     "SPI2", "IRTMR", "EXINT",      "PWC",    "CRC",    "WDT",  "WWDT", "DEBUG",
                                     "CMP1", "CMP2",  "OP1",        "OP2",    "OP3",    "OP4",  "DAC",  "CAN1",
                                     "ERTC", "SCFG",  "I2S1",       "I2S2"};
    // OP1 calibrates itself, OP2 takes fixed trimming values; CAN1 with two filters and DAC OUT1.
    static const QStringList d240Settings = {"OP1.User_trimming=TRUE",  "OP1.Self_Calibration=TRUE",
                                             "OP2.User_trimming=TRUE",  "OP2.Self_Calibration=FALSE",
                                             "OP2.PMOS_offset_trimming_value=5", "CAN1.Filter_Num=2",
                                             "CAN1.Filter_0_Enable=TRUE", "CAN1.Filter_1_Enable=TRUE",
                                             "DAC.Enable_OUT1=TRUE"};
    // Every page; the larger packages add the memory banks, the C652 its MAC.
    static const QStringList c650 = {
        "ADC1",   "ADC2",   "ADC3",   "ADC-Common", "DAC",   "TMR1",  "TMR2",  "TMR3",  "TMR4",   "TMR5",  "TMR6",
        "TMR7",   "TMR8",   "TMR9",   "TMR10",      "TMR11", "TMR12", "TMR13", "TMR14", "TMR20",  "IRTMR", "USART1",
        "USART2", "USART3", "UART4",  "UART5",      "USART6", "UART7", "UART8", "SPI1",  "SPI2",   "SPI3",  "SPI4",
        "I2C1",   "I2C2",   "I2C3",   "CAN1",       "CAN2",  "QSPI1", "QSPI2", "DVP",   "ACC",    "CRC",   "WDT",
        "WWDT",   "ERTC",   "PWC",    "EXINT",      "SCFG",  "I2S1",  "I2S2",  "I2S3",  "I2S4",   "SDIO1", "SDIO2",
        "USB_OTGFS1", "USB_OTGFS2"};
    static const QStringList xmc = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                                    "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                                    "XMC_NANDFlash_1",                   "XMC_NANDFlash_2",
                                    "XMC_PCCard",                        "XMC_SDRAM_1",
                                    "XMC_SDRAM_2"};
    static const QList<Family> families = {
        // The op-amp pair on both packages: the 48-pin one has no port C beyond PC13 to PC15.
        {"VN48D240", "VN48D240RCT7", "VN48_CRM_PLL_MN", {}, false, "VN48D240_244", d240, d240Settings},
        {"VN48D244", "VN48D244CCT7", "VN48_CRM_PLL_MN", {}, false, "VN48D240_244", d240, d240Settings},
        {"VN48C650", "VN48C650RCT7", "VN48_CRM_PLL_MN_DUAL", {}, false, "VN48C650_652", c650},
        {"VN48C650", "VN48C650VGT7", "VN48_CRM_PLL_MN_DUAL", {}, false, "VN48C650_652", c650 + xmc},
        {"VN48C652", "VN48C652VGT7", "VN48_CRM_PLL_MN_DUAL", {}, false, "VN48C650_652", c650 + xmc + QStringList{"EMAC"}},
    };
    return families;
}

// The row of a series in either table; null when both lack it.
inline const Family *OfSeries(const QString &series)
{
    for (const QList<Family> *table : {&Families(), &GpioAndSystemFamilies()})
        for (const Family &f : *table)
            if (f.series == series)
                return &f;
    return nullptr;
}

// The row of a device in either table, else the row of its series.
inline const Family *OfDevice(const QString &series, const QString &device)
{
    for (const QList<Family> *table : {&Families(), &GpioAndSystemFamilies()})
        for (const Family &f : *table)
            if (f.device == device)
                return &f;
    return OfSeries(series);
}

} // namespace LintFamilies
