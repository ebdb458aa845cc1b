#pragma once
// The cross build's families: one row per generator family, the device a design is made for, the
// test pack its project builds against, the recipe that sets the design in a new window and what
// the built program and the IDE projects must then show. A family that lands adds its row.

#include "FixtureDesign.h"
#include "app/FormConfiguration.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace CrossBuild {

struct Family {
    QString series;
    QString device;
    QString package;
    // The test pack: its family as tools/make_firmware_pack.py names it, and its version. The pack
    // lies in the repository folder "FB_<packFamily>".
    QString packFamily;
    QString packVersion;
    // Sets the design in the window's new design as a user sets it; empty, or what could not be set.
    QString (*design)(FormConfiguration &);
    // Functions the linked program holds, and drivers the projects list ("<prefix><module>.c")
    // beside one they must not list.
    QStringList functions;
    QStringList drivers;
    QString unusedDriver;
    // The chip's memory as Keil lists it (MDK 5, MDK 4) and the linker file the other projects name.
    int ramKB;
    QString keilMemoryMdk5;
    QString keilMemoryMdk4;
    QString linkerFilePattern;

    // A second design of a device the table already has: what sets it apart, in its row names. Only
    // its Makefile and CMake builds run.
    QString variant;

    QString PackFolder() const { return "FB_" + packFamily; }
    // The rows' name before the toolchain: the device and the variant.
    QString RowName() const { return variant.isEmpty() ? device : device + " " + variant; }
    // The prefix of the family's generated sources and drivers ("vn48c536e_539_").
    QString Prefix() const { return packFamily.toLower() + "_"; }
};

inline const QList<Family> &Families()
{
    static const QList<Family> families = {
        {"VN48C536E", "VN48C536ECBT7", "LQFP48", "VN48C536E_539", "V2.1.0", &FixtureDesign::Make,
         {"main", "usart_init", "tmr_base_init", "adc_base_config"},
         {"gpio", "usart", "tmr", "adc"},
         "can",
         32,
         "IRAM(0x20000000,0x8000) IROM(0x08000000,0x20000)",
         "IRAM(0x20000000-0x20007FFF) IROM(0x08000000-0x801FFFF)",
         "/VN48C536ExB(_FLASH\\.ld|\\.icf)(\\n|$)"},
        // The same recipe: its pins, pages and clocks have the same names on the C570.
        {"VN48C570", "VN48C570VET7", "LQFP100", "VN48C570", "V2.0.1", &FixtureDesign::Make,
         {"main", "usart_init", "tmr_base_init", "adc_base_config"},
         {"gpio", "usart", "tmr", "adc"},
         "can",
         96,
         "IRAM(0x20000000,0x18000) IROM(0x08000000,0x80000)",
         "IRAM(0x20000000-0x20017FFF) IROM(0x08000000-0x807FFFF)",
         "/VN48C570xE(_FLASH\\.ld|\\.icf)(\\n|$)"},
        // The C570 again with CAN1, a USB device class and the kernel: the first task starts the USB
        // application.
        {"VN48C570", "VN48C570VET7", "LQFP100", "VN48C570", "V2.0.1", &FixtureDesign::MakeWithCanUsbRtos,
         {"main", "usart_init", "can_base_init", "fb_usb_app_init", "xTaskCreate"},
         {"gpio", "usart", "can", "usb"},
         "sdio",
         96,
         "IRAM(0x20000000,0x18000) IROM(0x08000000,0x80000)",
         "IRAM(0x20000000-0x20017FFF) IROM(0x08000000-0x807FFFF)",
         "/VN48C570xE(_FLASH\\.ld|\\.icf)(\\n|$)",
         "CAN1 USB CDC FreeRTOS"},
        // With comparator 1; the driver list names the family's drivers with upper-case series
        // letters, the projects list the pack's lower-case files.
        {"VN48C574", "VN48C574VET7", "LQFP100", "VN48C574", "V2.0.1", &FixtureDesign::MakeWithComparator,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "cmp_init"},
         {"gpio", "usart", "tmr", "adc", "cmp"},
         "can",
         96,
         "IRAM(0x20000000,0x18000) IROM(0x08000000,0x80000)",
         "IRAM(0x20000000-0x20017FFF) IROM(0x08000000-0x807FFFF)",
         "/VN48C574xE(_FLASH\\.ld|\\.icf)(\\n|$)"},
        // The one-converter families on their clock pages' start values, the converter read by DMA.
        {"VN48C611", "VN48C611VCT7", "LQFP100", "VN48C611_615", "V2.0.1", &FixtureDesign::MakeOnStartClocks,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "fb_dma1_channel1_init"},
         {"gpio", "usart", "tmr", "adc", "dma"},
         "can",
         48,
         "IRAM(0x20000000,0xC000) IROM(0x08000000,0x40000)",
         "IRAM(0x20000000-0x2000BFFF) IROM(0x08000000-0x803FFFF)",
         "/VN48C611xC(_FLASH\\.ld|\\.icf)(\\n|$)"},
        {"VN48C618", "VN48C618VGT7", "LQFP100", "VN48C618", "V2.0.1", &FixtureDesign::MakeOnStartClocks,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "fb_dma1_channel1_init"},
         {"gpio", "usart", "tmr", "adc", "dma"},
         "can",
         96,
         "IRAM(0x20000000,0x18000) IROM(0x08000000,0x100000)",
         "IRAM(0x20000000-0x20017FFF) IROM(0x08000000-0x80FFFFF)",
         "/VN48C618xG(_FLASH\\.ld|\\.icf)(\\n|$)"},
        {"VN48C620", "VN48C620VCT7", "LQFP100", "VN48C620", "V2.0.1", &FixtureDesign::MakeOnStartClocks,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "fb_dma1_channel1_init"},
         {"gpio", "usart", "tmr", "adc", "dma"},
         "can",
         48,
         "IRAM(0x20000000,0xC000) IROM(0x08000000,0x40000)",
         "IRAM(0x20000000-0x2000BFFF) IROM(0x08000000-0x803FFFF)",
         "/VN48C620xC_48K(_FLASH\\.ld|\\.icf)(\\n|$)"},
        // The Cortex-M0+ series: its projects build for that core, the NVIC set-up holds priority
        // lines, and the converter reads through DMA.
        {"VN48E033", "VN48E033RBT7", "LQFP64", "VN48E033", "V2.0.1", &FixtureDesign::MakeE033,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "fb_nvic_config", "fb_dma1_channel1_init"},
         {"gpio", "usart", "tmr", "adc", "dma"},
         "can",
         16,
         "IRAM(0x20000000,0x4000) IROM(0x08000000,0x20000)",
         "IRAM(0x20000000-0x20003FFF) IROM(0x08000000-0x801FFFF)",
         "/VN48E033xB(_FLASH\\.ld|\\.icf)(\\n|$)"},
        // The C610: printf on USART1, TMR1 counting the time base by its interrupt, the converter on
        // DMA channel 1 through the channel's remap-free path, the comparator blanked and filtered,
        // split into group files.
        {"VN48C610", "VN48C610VCT7", "LQFP100", "VN48C610", "V2.0.1", &FixtureDesign::MakeC610,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "fb_dma1_channel1_init", "fb_system_clock_config",
          "fb_cmp_init", "cmp_init"},
         {"gpio", "usart", "tmr", "adc", "dma", "cmp"},
         "i2c",
         48,
         "IRAM(0x20000000,0xC000) IROM(0x08000000,0x40000)",
         "IRAM(0x20000000-0x2000BFFF) IROM(0x08000000-0x803FFFF)",
         "/VN48C610xC(_FLASH\\.ld|\\.icf)(\\n|$)"},
        // The op-amp pair: TMR1 with its complement and break, TMR3 capturing, ADC1 by DMA (its
        // request through the multiplexer) beside the converters' common block; CAN1 with two filters,
        // OP1 calibrating itself, CMP1 and DAC OUT1, and the D244's CAN1 with its data phase.
        {"VN48D240", "VN48D240RCT7", "LQFP64", "VN48D240_244", "V2.0.1", &FixtureDesign::MakeOpAmpAnalog,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "adc_common_config", "dma_init", "dmamux_init",
          "can_bittime_set", "can_filter_set", "op_calout_status_get", "cmp_init", "dac_output_enable"},
         {"gpio", "usart", "tmr", "adc", "dma", "can", "op", "cmp", "dac"},
         "wwdt",
         48,
         "IRAM(0x20000000,0xC000) IROM(0x08000000,0x40000)",
         "IRAM(0x20000000-0x2000BFFF) IROM(0x08000000-0x803FFFF)",
         "/VN48D240xC(_FLASH\\.ld|\\.icf)(\\n|$)"},
        {"VN48D244", "VN48D244RCT7", "LQFP64", "VN48D240_244", "V2.0.1", &FixtureDesign::MakeOpAmpAnalog,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "adc_common_config", "dma_init", "dmamux_init",
          "can_bittime_set", "can_fd_iso_mode_enable", "can_filter_set", "op_calout_status_get", "cmp_init",
          "dac_output_enable"},
         {"gpio", "usart", "tmr", "adc", "dma", "can", "op", "cmp", "dac"},
         "wwdt",
         48,
         "IRAM(0x20000000,0xC000) IROM(0x08000000,0x40000)",
         "IRAM(0x20000000-0x2000BFFF) IROM(0x08000000-0x803FFFF)",
         "/VN48D244xC(_FLASH\\.ld|\\.icf)(\\n|$)"},
        // ADC1 on DMA and USART1's transmit request on an EDMA stream; the C652 has the same pins and pages.
        {"VN48C650", "VN48C650VGT7", "LQFP100", "VN48C650_652", "V2.0.0", &FixtureDesign::MakeC650,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "edma_init", "dma_init"},
         {"gpio", "usart", "tmr", "adc", "dma", "edma"},
         "can",
         96,
         "IRAM(0x20000000,0x18000) IROM(0x08000000,0x100000)",
         "IRAM(0x20000000-0x20017FFF) IROM(0x08000000-0x80FFFFF)",
         "/VN48C650xG(_FLASH\\.ld|\\.icf)(\\n|$)"},
        // The C650 again with the two full-speed ports (device CDC on FS1, mass storage on FS2) under
        // the kernel: the USB application, the class files and msc_diskio compile and link.
        {"VN48C650", "VN48C650VGT7", "LQFP100", "VN48C650_652", "V2.0.0", &FixtureDesign::MakeC650Usb,
         {"main", "usart_init", "fb_usb_app_init", "xTaskCreate", "fb_otgfs1_irq_handler", "fb_otgfs2_irq_handler"},
         {"gpio", "usart", "usb"},
         "can",
         96,
         "IRAM(0x20000000,0x18000) IROM(0x08000000,0x100000)",
         "IRAM(0x20000000-0x20017FFF) IROM(0x08000000-0x80FFFFF)",
         "/VN48C650xG(_FLASH\\.ld|\\.icf)(\\n|$)",
         "USB CDC and MSC, FreeRTOS"},
        {"VN48C652", "VN48C652VGT7", "LQFP100", "VN48C650_652", "V2.0.0", &FixtureDesign::MakeC650,
         {"main", "usart_init", "tmr_base_init", "adc_base_config", "edma_init", "dma_init"},
         {"gpio", "usart", "tmr", "adc", "dma", "edma"},
         "can",
         128,
         "IRAM(0x20000000,0x20000) IROM(0x08000000,0x100000)",
         "IRAM(0x20000000-0x2001FFFF) IROM(0x08000000-0x80FFFFF)",
         "/VN48C652xG(_FLASH\\.ld|\\.icf)(\\n|$)"},
    };
    return families;
}

} // namespace CrossBuild
