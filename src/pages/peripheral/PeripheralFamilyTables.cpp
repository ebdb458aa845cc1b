/*
 * Answers, for a chip series and a page, signal or package, how the peripheral pages behave:
 * default modes, tabs, diagrams, clock outputs, semaphores, virtual signals, configured state and
 * interrupt rows. The knowledge sits in constant tables and word lists, where series that behave
 * alike share one space-separated text. A typical query takes the first row whose text names the
 * series, then looks for the instance or IP name inside that row alone. The tables are built on
 * first use and never change, so the functions can be called in any order. The series are grouped
 * differently from table to table, so a new series has to be entered in each table and list that
 * concerns it.
 */
#include "PeripheralFamilyTables.h"

namespace PeripheralFamilyTables {

namespace {

// Empty parts are dropped, so doubled spaces do no harm and an empty text gives an empty list.
QStringList Words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Word by word in place: the pin rules ask this for every signal of every page on each change.
bool Listed(const char *names, const QString &name)
{
    // The view wraps the literal without copying it, and mid() gives another view, so a lookup
    // allocates nothing.
    const QLatin1String all(names);
    for (int from = 0; from < all.size();) {
        int end = from;
        while (end < all.size() && all.at(end) != QLatin1Char(' '))
            ++end;
        // Whole words are compared, with case, so "TMR1" does not match inside "TMR10". The length
        // test keeps an empty name from matching between two spaces.
        if (end > from && name == all.mid(from, end - from))
            return true;
        // This steps over the space. After the last word it lands one past the size, which is why
        // the loop tests with < and not with !=. In "PA8 PE4" the words start at 0 and 4, and the
        // next start, 8, ends the loop.
        from = end + 1;
    }
    return false;
}

// ---- default modes ----------------------------------------------------------------------

struct DefaultRow {
    // Compared whole with the instance name; this is no word list, unlike the series beside it.
    const char *instance;
    const char *series;      // empty: every series
    QList<DefaultMode> modes;
};

const QList<DefaultRow> &DefaultRows()
{
    // A local static is built at the first call, so no other static object's start-up order
    // matters, and the returned reference stays valid for the rest of the program. The DEBUG rows
    // share no series, so their order has no effect.
    static const QList<DefaultRow> rows = {
        {"SYSTEM", "", {{false, "Time_Base", 1}}},
        {"DEBUG", "VN48C536E VN48C539 VN48V536E VN48C570 VN48C618 VN48V618 VN48C574 VN48C650 VN48C652",
         {{false, "Debug interface", 3}}},
        {"DEBUG", "VN48RX574", {{false, "Debug interface", 1}}},
        {"DEBUG", "VN48C610 VN48C620 VN48E033 VN48C611 VN48C615", {{true, "SWD", 0}}},
        {"DEBUG", "VN48C516 VN48C512 VN48C697 VN48D240 VN48D244 VN48C680 VN48C681 VN48C683",
         {{true, "SWD", 0}, {true, "SWO", 0}}},
    };
    return rows;
}

// ---- tabs ---------------------------------------------------------------------------------

struct TabFamily {
    // Space-separated; a series belongs in one family only, because TabSetOf stops at the first
    // family that names it.
    const char *series;
    // A set may come twice in one family, as PG does where the shared bank names are added as a
    // list of their own. An instance named under two sets would get the first.
    QList<QPair<TabSet, const char *>> sets;   // instance names of each set
};

// The two literals join into one text, so the space that ends the first is needed; without it the
// names of banks 2 and 3 would fuse into one word that matches nothing.
const char *const NorBanks4 = "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1 XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2 "
                              "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3 XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4";

const QList<TabFamily> &TabFamilies()
{
    // Instances that take the common set are left out on purpose of the lookup: TabSetOf gives
    // PGN_D to whatever a family does not name. Only departures from it need an entry.
    static const QList<TabFamily> families = {
        {"VN48C536E VN48C539 VN48V536E",
         {{TabSet::GN, "CRM USBFS"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT ACC"},
          {TabSet::PG, "XMC_NORFlash-PSRAM-LCD_1 XMC_NORFlash-PSRAM-LCD_4 SPIM"},
          {TabSet::PGN, "RTC PWC EXINT CAN1 CAN2 TMR9 TMR10 TMR11 TMR12 TMR13 TMR14 ADC2 EMAC XMC_NANDFlash"},
          {TabSet::PN_D, "TMR6 TMR7"}, {TabSet::PG_D, "DAC"}, {TabSet::Note, "DEBUG"}}},
        {"VN48C516 VN48C512 VN48C697",
         {{TabSet::GN, "CRM USB_OTGFS1 USB_OTGHS1"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT ACC"},
          {TabSet::PG, "IRTMR"}, {TabSet::PGN, "ERTC PWC EXINT CAN1 CAN2"}, {TabSet::PN_D, "TMR6 TMR7"},
          {TabSet::Note, "SCFG DEBUG"}}},
        {"VN48C570",
         {{TabSet::GN, "CRM USBFS"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT ACC"}, {TabSet::PG, "SPIM"},
          {TabSet::PGN, "RTC PWC EXINT CAN1 CAN2 TMR9 TMR10 TMR11 ADC2"}, {TabSet::Note, "DEBUG"}}},
        {"VN48C574 VN48RX574",
         {{TabSet::GN, "CRM USB_OTGFS1"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT"},
          {TabSet::PGN, "ERTC PWC EXINT CAN1 CAN2 TMR9 TMR10 TMR11 CMP1 CMP2"}, {TabSet::Note, "DEBUG"}}},
        {"VN48C610",
         {{TabSet::GN, "CRM"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT"}, {TabSet::PG, "IRTMR"},
          {TabSet::PGN, "ERTC PWC TMR14 CMP1 EXINT"}, {TabSet::PN_D, "TMR6"}, {TabSet::Note, "SCFG DEBUG"}}},
        {"VN48C611 VN48C615",
         {{TabSet::GN, "CRM"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT"}, {TabSet::PG, "IRTMR"},
          {TabSet::PGN, "ERTC PWC CMP1 CAN1 EXINT"}, {TabSet::PN_D, "TMR6"}, {TabSet::Note, "SCFG DEBUG"}}},
        {"VN48C618 VN48V618",
         {{TabSet::GN, "CRM USB_OTGFS1"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT ACC"},
          {TabSet::PG, "IRTMR XMC_NORFlash-PSRAM-LCD_1 XMC_NORFlash-PSRAM-LCD_2 XMC_NORFlash-PSRAM-LCD_4"},
          {TabSet::PGN, "ERTC PWC EXINT CAN1 CAN2"}, {TabSet::PN_D, "TMR6 TMR7"}, {TabSet::Note, "SCFG DEBUG"}}},
        {"VN48C620",
         {{TabSet::GN, "CRM USB_OTGFS1"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT ACC"},
          {TabSet::PG, "IRTMR"}, {TabSet::PGN, "ERTC PWC EXINT TMR13 TMR14 CAN1"}, {TabSet::PN_D, "TMR6 TMR7"},
          {TabSet::Note, "SCFG DEBUG"}}},
        {"VN48C650 VN48C652",
         {{TabSet::GN, "CRM USB_OTGFS1 USB_OTGFS2"}, {TabSet::P, "CRC WDT ADC-Common SYSTEM"},
          {TabSet::PN, "WWDT ACC"}, {TabSet::PG, "IRTMR"}, {TabSet::PG, NorBanks4},
          {TabSet::PGN, "XMC_NANDFlash_1 XMC_NANDFlash_2 XMC_PCCard XMC_SDRAM_1 XMC_SDRAM_2 ERTC PWC EXINT CAN1 "
                        "CAN2 TMR9 TMR10 TMR11 TMR12 TMR13 TMR14 EMAC"},
          {TabSet::PN_D, "TMR6 TMR7"}, {TabSet::Note, "SCFG DEBUG"}}},
        {"VN48C680 VN48C681 VN48C683",
         {{TabSet::GN, "CRM USB_OTGFS1"}, {TabSet::P, "CRC WDT ADC-Common SYSTEM"}, {TabSet::PN, "WWDT ACC TRNG"},
          {TabSet::PG, "IRTMR"}, {TabSet::PG, NorBanks4},
          {TabSet::PGN, "XMC_SDRAM_1 XMC_SDRAM_2 ERTC PWC EXINT CAN1 CAN2 CAN3 EMAC"},
          {TabSet::PN_D, "TMR6 TMR7 AES"}, {TabSet::Note, "SCFG DEBUG"}}},
        {"VN48E033",
         {{TabSet::GN, "CRM"}, {TabSet::P, "CRC WDT SYSTEM"}, {TabSet::PN, "WWDT HWDIV"}, {TabSet::PG, "IRTMR"},
          {TabSet::PGN, "ERTC PWC EXINT TMR13 TMR14 CAN1"}, {TabSet::PN_D, "TMR6"}, {TabSet::Note, "SCFG DEBUG"}}},
        {"VN48D240 VN48D244",
         {{TabSet::GN, "CRM"}, {TabSet::P, "CRC WDT ADC-Common SYSTEM"}, {TabSet::PN, "WWDT"},
          {TabSet::PG, "IRTMR OP1 OP2 OP3 OP4"}, {TabSet::PGN, "ERTC PWC EXINT CAN1 CMP1 CMP2"},
          {TabSet::PN_D, "TMR6 TMR7"}, {TabSet::Note, "SCFG DEBUG"}}},
    };
    return families;
}

// ---- virtual signals ------------------------------------------------------------------------

struct VirtualRow {
    // The grouping is not that of the tab families: VN48C570 and VN48C574 share a row with
    // VN48C536E here and have families of their own there.
    const char *series;
    // Signal name first, then the name of the pin it stands for. The same signal may be mapped in
    // one row and absent in another: SCFG_VS_PB8Ultra gives PB8 for VN48E033 but is not listed for
    // VN48C516.
    QList<QPair<const char *, const char *>> mapped;
    // Signals that are valid for the series but lead to no pin name.
    const char *kept;
};

const QList<VirtualRow> &VirtualRows()
{
    static const QList<VirtualRow> rows = {
        {"VN48C610 VN48C611 VN48C615", {}, "EXINT11 EXINT15 SCFG_VS_PA11PA12_REMAP"},
        {"VN48E033", {{"SCFG_VS_PB8Ultra", "PB8"}, {"SCFG_VS_PB9Ultra", "PB9"}},
         "EXINT11 EXINT15 SCFG_VS_PA11PA12_REMAP"},
        {"VN48C618 VN48V618",
         {{"SCFG_VS_PD13Ultra", "PD13"}, {"SCFG_VS_PD12Ultra", "PD12"}, {"SCFG_VS_PB8Ultra", "PB8"},
          {"SCFG_VS_PB9Ultra", "PB9"}},
         "EXINT11 EXINT15"},
        {"VN48C620",
         {{"SCFG_VS_PB13Ultra", "PB13"}, {"SCFG_VS_PB14Ultra", "PB14"}, {"SCFG_VS_PB8Ultra", "PB8"},
          {"SCFG_VS_PB9Ultra", "PB9"}},
         "EXINT11 EXINT15 SCFG_VS_PA11PA12_REMAP SCFG_VS_I2S23 SCFG_VS_I2S12 SCFG_VS_I2S13"},
        {"VN48C536E VN48C539 VN48V536E VN48C570 VN48C574 VN48RX574", {}, "EXINT11 EXINT15"},
        {"VN48C516 VN48C512 VN48C697",
         {{"SCFG_VS_PB3Ultra", "PB3"}, {"SCFG_VS_PB10Ultra", "PB10"}, {"SCFG_VS_PB9Ultra", "PB9"}},
         "EXINT11 EXINT15 SCFG_VS_I2S23 SCFG_VS_I2S12 SCFG_VS_I2S13"},
        {"VN48C650 VN48C652",
         {{"SCFG_VS_PF15Ultra", "PF15"}, {"SCFG_VS_PF14Ultra", "PF14"}, {"SCFG_VS_PD15Ultra", "PD15"},
          {"SCFG_VS_PD14Ultra", "PD14"}, {"SCFG_VS_PD13Ultra", "PD13"}, {"SCFG_VS_PD12Ultra", "PD12"},
          {"SCFG_VS_PB10Ultra", "PB10"}, {"SCFG_VS_PB9Ultra", "PB9"}, {"SCFG_VS_PB3Ultra", "PB3"}},
         "EXINT11 EXINT15"},
        {"VN48D240 VN48D244",
         {{"SCFG_VS_PB8Ultra", "PB8"}, {"SCFG_VS_PB9Ultra", "PB9"}, {"SCFG_VS_PA11Ultra", "PA11"},
          {"SCFG_VS_PA12Ultra", "PA12"}},
         "EXINT11 EXINT15 SCFG_VS_PA11PA12_REMAP SCFG_VS_NRSTPF2_REMAP"},
        {"VN48C680 VN48C681 VN48C683",
         {{"SCFG_VS_PD15Ultra", "PD15"}, {"SCFG_VS_PD14Ultra", "PD14"}, {"SCFG_VS_PD13Ultra", "PD13"},
          {"SCFG_VS_PD12Ultra", "PD12"}, {"SCFG_VS_PB9Ultra", "PB9"}, {"SCFG_VS_PB8Ultra", "PB8"}},
         "EXINT11 EXINT15"},
    };
    return rows;
}

// ---- configured state -----------------------------------------------------------------------

struct ModeSetEntry {
    // What the caller receives for a page that this entry names.
    ModeSetRule rule;
    char by;                 // 'I' instance name, 'P' IP name
    // Read as instance or IP names according to the letter before it. An IP name covers its
    // instances at once, while instance names let single ones be told apart.
    const char *names;
};

struct ModeSetTable {
    const char *series;
    // Given for the series as a whole, whatever the page; ModeSetFamilyOf returns it without
    // looking at the entries.
    ModeSetFamily family;
    // Tried from top to bottom until one fits. A page could fit an instance entry and an IP entry
    // alike, so a new entry must not be hidden by an earlier one.
    QList<ModeSetEntry> entries;
};

using R = ModeSetRule;

// The same text as the tab table uses, so a change to the bank names reaches the tabs and the
// configured state together.
const char *const XmcNorSram = NorBanks4;

const QList<ModeSetTable> &ModeSetTables()
{
    // The flags after the series fill ModeSetFamily by position, so reordering that struct's
    // fields would shift their meaning here without a compile error. One rule may need two entries
    // in a family, one by IP name and one by instance.
    static const QList<ModeSetTable> tables = {
        // USBFS: its mode is a choice (Device) and its SOF output a box; either puts it in use.
        {"VN48C536E VN48C539 VN48V536E", {true, false, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C EMAC SDIO"},
          {R::AnyChoice, 'P', "CRM USBFS"}, {R::AnyChoice, 'I', "DEBUG SYSTEM"},
          {R::Timer, 'I', "TMR1 TMR8 TMR2 TMR3 TMR4 TMR5 TMR9 TMR12"},
          {R::NorBank, 'I', "XMC_NORFlash-PSRAM-LCD_1 XMC_NORFlash-PSRAM-LCD_4"},
          {R::NandBank, 'I', "XMC_NANDFlash"},
          {R::FirstBox, 'P', "CRC WDT WWDT"}, {R::FirstBox, 'I', "TMR6 TMR7 TMR10 TMR11 TMR13 TMR14"},
          {R::FirstBox, 'P', "RTC ACC CAN SPIM"},
          {R::AnyBox, 'I', "ADC1 ADC2 ADC3"}, {R::AnyBox, 'P', "PWC EXINT DAC"}}},
        {"VN48C512 VN48C516 VN48C697", {true, true, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2SF I2C USB_OTGFS USB_OTGHS"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "SCFG DEBUG SYSTEM"},
          {R::Timer, 'I', "TMR1 TMR2 TMR3 TMR4 TMR9"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR7 TMR10 TMR11 TMR13 TMR14"},
          {R::FirstBox, 'P', "ERTC ACC CAN QSPI"},
          {R::AnyBox, 'P', "ADC PWC EXINT"}}},
        {"VN48C570", {true, false, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C SDIO"},
          {R::AnyChoice, 'P', "CRM USBFS"}, {R::AnyChoice, 'I', "DEBUG SYSTEM"},
          {R::Timer, 'I', "TMR1 TMR8 TMR2 TMR3 TMR4 TMR5 TMR9"},
          {R::FirstBox, 'P', "CRC WDT WWDT"}, {R::FirstBox, 'I', "TMR10 TMR11"},
          {R::FirstBox, 'P', "RTC ACC CAN SPIM"},
          {R::AnyBox, 'I', "ADC1 ADC2"}, {R::AnyBox, 'P', "PWC EXINT"}}},
        {"VN48C574 VN48RX574", {true, false, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C SDIO USB_OTGFS"},
          {R::Comparator, 'I', "CMP1 CMP2"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "DEBUG SYSTEM"},
          {R::Timer, 'I', "TMR1 TMR2 TMR3 TMR4 TMR5 TMR9"},
          {R::FirstBox, 'P', "CRC WDT WWDT"}, {R::FirstBox, 'I', "TMR10 TMR11"},
          {R::FirstBox, 'P', "ERTC CAN SPIM"},
          {R::AnyBox, 'I', "ADC1"}, {R::AnyBox, 'P', "PWC EXINT"}}},
        {"VN48C610", {true, false, false, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "DEBUG SYSTEM"},
          {R::Comparator, 'P', "CMP"},
          {R::Timer, 'P', "TMR1 TMR3 TMR15"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR14 TMR16 TMR17 SCFG"},
          {R::FirstBox, 'P', "ERTC"},
          {R::AnyBox, 'P', "ADC PWC EXINT"}}},
        {"VN48C611 VN48C615", {true, false, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "SYSTEM"},
          {R::Comparator, 'P', "CMP"},
          {R::Timer, 'P', "TMR1 TMR3 TMR4 TMR15"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR16 TMR17"},
          {R::FirstBox, 'P', "CAN ERTC"}, {R::FirstBox, 'I', "DEBUG"},
          {R::AnyBox, 'P', "ADC PWC"}, {R::AnyBox, 'I', "SCFG"}, {R::AnyBox, 'P', "EXINT"}}},
        {"VN48C618 VN48V618", {true, true, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C USB_OTGFS"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "SCFG DEBUG SYSTEM"},
          {R::Timer, 'I', "TMR1 TMR2 TMR3 TMR4 TMR9 TMR12"},
          {R::NorBank, 'I', "XMC_NORFlash-PSRAM-LCD_1 XMC_NORFlash-PSRAM-LCD_2 XMC_NORFlash-PSRAM-LCD_4"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR7 TMR10 TMR11 TMR13 TMR14"},
          {R::FirstBox, 'P', "ERTC ACC CAN"},
          {R::AnyBox, 'P', "ADC PWC EXINT DAC"}}},
        {"VN48C620", {true, true, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C USB_OTGFS"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "DEBUG SCFG SYSTEM"},
          {R::Timer, 'I', "TMR1"}, {R::Timer, 'P', "TMR2 TMR3 TMR15"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR7 TMR13 TMR14 TMR16 TMR17"},
          {R::FirstBox, 'P', "ACC ERTC CAN"},
          {R::AnyBox, 'P', "ADC PWC EXINT"}}},
        {"VN48C650 VN48C652", {true, true, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2SF I2C USB_OTGFS EMAC SDIO DVP"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "SCFG DEBUG SYSTEM"},
          {R::Timer, 'I', "TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 TMR12 TMR20"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR7 TMR10 TMR11 TMR13 TMR14"},
          {R::FirstBox, 'P', "ERTC ACC CAN QSPI"}, {R::FirstBox, 'I', "ADC-Common"},
          {R::AnyBox, 'I', "ADC1 ADC2 ADC3"}, {R::AnyBox, 'P', "PWC EXINT DAC"},
          {R::NorSramBank, 'I', XmcNorSram},
          {R::NandBank, 'I', "XMC_NANDFlash_1 XMC_NANDFlash_2"},
          {R::PcCardBank, 'I', "XMC_PCCard"},
          {R::SdramBank, 'I', "XMC_SDRAM_1 XMC_SDRAM_2"}}},
        {"VN48C680 VN48C681 VN48C683", {true, true, true, false, true},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2SF I2C USB_OTGFS EMAC SDIO"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "SCFG DEBUG SYSTEM"},
          {R::Timer, 'I', "TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 TMR12 TMR20"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR7 TMR10 TMR11 TMR13 TMR14"},
          {R::FirstBox, 'P', "ERTC ACC CAN QSPI"}, {R::FirstBox, 'I', "ADC-Common TRNG AES"},
          {R::AnyBox, 'I', "ADC1 ADC2"}, {R::AnyBox, 'P', "PWC EXINT DAC"},
          {R::NorSramBank, 'I', XmcNorSram},
          {R::SdramBank, 'I', "XMC_SDRAM_1 XMC_SDRAM_2"}}},
        {"VN48E033", {true, true, true, false, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "DEBUG SCFG SYSTEM"},
          {R::Timer, 'I', "TMR1"}, {R::Timer, 'P', "TMR3 TMR15"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR14 TMR16 TMR17"},
          {R::FirstBox, 'P', "ERTC CAN HWDIV"},
          {R::AnyBox, 'P', "ADC PWC EXINT"}}},
        {"VN48D240 VN48D244", {true, true, true, true, false},
         {{R::FirstChoice, 'P', "USART UART SPI I2S I2C"},
          {R::Comparator, 'I', "CMP1 CMP2"},
          {R::AnyChoice, 'P', "CRM"}, {R::AnyChoice, 'I', "SCFG DEBUG SYSTEM"}, {R::AnyChoice, 'P', "DAC"},
          {R::Timer, 'I', "TMR1 TMR3 TMR4 TMR9"},
          {R::FirstBox, 'P', "CRC WDT WWDT IRTMR"}, {R::FirstBox, 'I', "TMR6 TMR7 TMR10 TMR11"},
          {R::FirstBox, 'P', "ERTC ACC CAN QSPI"}, {R::FirstBox, 'I', "ADC-Common"},
          {R::AnyBox, 'P', "ADC1 ADC2 PWC EXINT"},
          {R::Amplifier, 'I', "OP1 OP2 OP3 OP4"}}},
    };
    return tables;
}

} // namespace

// The first row that fits both instance and series gives its modes in table order; an empty list
// means that the page starts with nothing chosen.
QList<DefaultMode> DefaultModes(const QString &series, const QString &instance)
{
    for (const DefaultRow &row : DefaultRows()) {
        // The first character of an empty series text is its terminating zero, so the row fits
        // without a lookup. SYSTEM therefore gets its mode even for a series that no table knows.
        if (instance == QLatin1String(row.instance) && (!*row.series || Listed(row.series, series)))
            return row.modes;
    }
    return {};
}

// The three lists share no series, so the order of the tests is free. Together they hold the same
// series as the DEBUG rows of the default modes, and a series added to one belongs in the other as
// well.
DebugGroup DebugGroupOf(const QString &series)
{
    if (Listed("VN48C536E VN48C539 VN48V536E VN48C570 VN48C618 VN48V618 VN48C574 VN48RX574 VN48C650 VN48C652",
               series))
        return DebugGroup::A;
    if (Listed("VN48C516 VN48C512 VN48C697 VN48D240 VN48D244 VN48C680 VN48C681 VN48C683 VN48C611 VN48C615",
               series))
        return DebugGroup::B;
    if (Listed("VN48C610 VN48C620 VN48E033", series))
        return DebugGroup::C;
    return DebugGroup::None;
}

// Goes by instance and not by IP name, so TMR6 and TMR9 can differ within one family. For
// VN48C610, TMR14 gives PGN, TMR6 gives PN_D, and USART1, which is not named, gives PGN_D.
TabSet TabSetOf(const QString &series, const QString &instance)
{
    for (const TabFamily &family : TabFamilies()) {
        if (!Listed(family.series, series))
            continue;
        for (const auto &set : family.sets) {
            if (Listed(set.second, instance))
                return set.first;
        }
        // The family is known and does not name the instance: the common set applies, and later
        // families are not asked.
        return TabSet::PGN_D;
    }
    // Reached only by a series that is in no family, so None tells an unknown series and not an
    // unlisted page.
    return TabSet::None;
}

bool NamesEveryDMATab(const QString &series)
{
    return Listed("VN48C650 VN48C652 VN48C680 VN48C681 VN48C683", series);
}

// Tests the IP name and, for some diagrams, the series too. The CAN kind is written only together
// with a CAN result; in other cases the caller's variable keeps what it held.
Diagram DiagramOf(const QString &series, const QString &ipName, int *canType)
{
    // An I2C page of a series outside this list, such as VN48C570, fits none of the later tests
    // and ends at None.
    if (ipName == QLatin1String("I2C")
        && Listed("VN48C618 VN48V618 VN48C620 VN48E033 VN48C512 VN48C516 VN48C697 VN48C650 VN48C652 VN48D240 "
                  "VN48D244 VN48C680 VN48C681 VN48C683",
                  series))
        return Diagram::I2C;
    if (ipName == QLatin1String("CAN")) {
        // The number is the kind handed back through canType. VN48C611 gives 1 and VN48C615 gives
        // 2, although the two share a row in the other tables. VN48C610 is in no list, so a CAN
        // page there would have no diagram.
        static const QList<QPair<int, const char *>> kinds = {
            {0, "VN48C618 VN48V618 VN48C620 VN48E033 VN48C536E VN48C539 VN48V536E VN48C570 VN48C574 VN48RX574 "
                "VN48C512 VN48C516 VN48C697 VN48C650 VN48C652"},
            {1, "VN48C611 VN48D240 VN48C680"},
            {2, "VN48C615 VN48D244 VN48C681 VN48C683"}};
        for (const auto &kind : kinds) {
            if (Listed(kind.second, series)) {
                // A caller that wants only the diagram may pass null.
                if (canType)
                    *canType = kind.first;
                return Diagram::CAN;
            }
        }
    }
    if (ipName.startsWith(QLatin1String("OP")) && Listed("VN48D240 VN48D244", series))
        return Diagram::OP;
    // From here on the series no longer counts, and the prefix takes numbered names such as TMR20
    // as well.
    if (ipName.startsWith(QLatin1String("TMR")))
        return Diagram::TMR;
    if (ipName.startsWith(QLatin1String("SPI")))
        return Diagram::SPI;
    // "WWDT" does not begin with "WDT", so this test and the next cannot take each other's pages,
    // whichever comes first.
    if (ipName.startsWith(QLatin1String("WWDT")))
        return Diagram::WWDT;
    if (ipName.startsWith(QLatin1String("WDT")))
        return Diagram::WDT;
    return Diagram::None;
}

// The series listed are the same ones whose tab table names an ACC page, so the two are to be kept
// in step.
bool FollowsUSBClockSource(const QString &series, const QString &ipName)
{
    return ipName == QLatin1String("ACC")
           && Listed("VN48C618 VN48V618 VN48C620 VN48C536E VN48C539 VN48V536E VN48C570 VN48C516 VN48C512 VN48C697 "
                     "VN48C650 VN48C652 VN48C680 VN48C681 VN48C683",
                     series);
}

bool HasI2SF5Clock(const QString &series)
{
    return Listed("VN48C516 VN48C512 VN48C697 VN48C680 VN48C681 VN48C683", series);
}

// Takes the instance name, as other I2SF instances do not follow this source. VN48C650 has I2SF
// pages too but is not in the series list, so the answer there is false.
bool FollowsI2SF5ClockSource(const QString &series, const QString &instance)
{
    return instance == QLatin1String("I2SF5") && HasI2SF5Clock(series);
}

// ---- clock outputs of the CRM page ----

QList<ClockOutput> ClockOutputsOf(const QString &series)
{
    // These series have two outputs with pins of their own: PA8 or PE4 for the first and PC9 for
    // the second.
    if (Listed("VN48C650 VN48C652", series))
        return {{QStringLiteral("CRM_CLKOUT1"), Words("PA8 PE4"), 1, true},
                {QStringLiteral("CRM_CLKOUT2"), Words("PC9"), 2, true}};
    // Any other series, even one that no table knows, gets this single output, so the list is
    // never empty. The last field is not given and keeps its default.
    return {{QStringLiteral("CRM_CLKOUT"), Words("PA8 PA9 PB13 PC9 PF2 PE4"), 0}};
}

// ---- DMA semaphores that ADC modes and DMA requests grant ----

bool AdcModeGrantsDMA(const QString &series)
{
    // For ADC pages this list, the one in AdcCommonDMASemaphore and the ADC1 row of
    // DMARequestSemaphoreOf share no series, so a series gets its ADC semaphore in one of the
    // three ways at most. VN48C574 and VN48C610, for instance, are in none.
    return Listed("VN48C536E VN48C539 VN48V536E VN48C570", series);
}

// An empty result means that no such semaphore exists, which is also the answer for ADC1 in the
// listed series.
QString AdcCommonDMASemaphore(const QString &series, const QString &instance)
{
    if (!Listed("VN48C650 VN48C652 VN48D240 VN48D244 VN48C680 VN48C681 VN48C683", series))
        return QString();
    if (instance == QLatin1String("ADC2"))
        return QStringLiteral("ADC2_DMA_ENABLE");
    if (instance == QLatin1String("ADC3"))
        return QStringLiteral("ADC3_DMA_ENABLE");
    return QString();
}

DMARequestSemaphore DMARequestSemaphoreOf(const QString &series, const QString &instance)
{
    // Plain pointers to literals, turned into strings only for the row that fits.
    static const struct {
        const char *series;
        const char *instance;
        const char *request;
        const char *controller;
        const char *semaphore;
    } rows[] = {
        {"VN48C618 VN48V618 VN48C516 VN48C512 VN48C697", "ADC1", "ADC1", "", "DMARequest_ADC1"},
        {"VN48C650 VN48C652", "DVP", "DVP", "EDMA", "EDMARequest_DVP"},
    };
    // Both the instance and the series must fit; the cheap comparison of the instance comes first
    // and spares most word searches.
    for (const auto &row : rows) {
        if (instance == QLatin1String(row.instance) && Listed(row.series, series))
            return {QString::fromLatin1(row.request), QString::fromLatin1(row.controller),
                    QString::fromLatin1(row.semaphore)};
    }
    // A record made with its defaults stands for "no semaphore".
    return {};
}

// Sorts a signal by the one row of its series. For VN48E033, SCFG_VS_PB9Ultra is Mapped and sets
// the pin to PB9, EXINT11 is Kept, and SCFG_VS_PB3Ultra is NotListed. The pin name is written only
// for Mapped and may be null.
VirtualSignal VirtualSignalOf(const QString &series, const QString &name, QString *pinName)
{
    for (const VirtualRow &row : VirtualRows()) {
        if (!Listed(row.series, series))
            continue;
        for (const auto &mapped : row.mapped) {
            if (name == QLatin1String(mapped.first)) {
                if (pinName)
                    *pinName = QString::fromLatin1(mapped.second);
                return VirtualSignal::Mapped;
            }
        }
        // The row of the series decides alone: a name that only another row holds is NotListed
        // here.
        return Listed(row.kept, name) ? VirtualSignal::Kept : VirtualSignal::NotListed;
    }
    return VirtualSignal::NotListed;
}

// Two answers come back: whether a rule exists for this signal, in ruled, and whether the package
// has the signal, as the result. The result says something only when ruled is true. Unlike the
// optional pointers elsewhere here, ruled is written without a test and must not be null.
bool PackageSignalAvailable(const QString &series, const QString &package, int pinCount, const QString &name,
                            bool *ruled)
{
    *ruled = true;
    // The package names are compared exactly, so they must come in capitals and without a pin
    // count, which is a parameter of its own.
    const bool tssop = package == QLatin1String("TSSOP");
    const bool qfn = package == QLatin1String("QFN");
    if (name == QLatin1String("SCFG_VS_PA11PA12_REMAP")) {
        if (Listed("VN48C610 VN48C620", series))
            return tssop && pinCount == 20;
        // Here the pin count alone decides, whatever the package type; the neighbouring series
        // need both to fit.
        if (series == QLatin1String("VN48E033"))
            return pinCount == 20 || pinCount == 28;
        if (Listed("VN48D240 VN48D244", series))
            return tssop && pinCount == 24;
        if (Listed("VN48C611 VN48C615", series))
            return (tssop && pinCount == 20) || (qfn && pinCount == 28);
        // A series without this remap still counts as ruled: the signal is known and is not
        // available.
        return false;
    }
    if (name == QLatin1String("SCFG_VS_NRSTPF2_REMAP"))
        return Listed("VN48D240 VN48D244", series);
    if (Listed("SCFG_VS_I2S23 SCFG_VS_I2S12 SCFG_VS_I2S13", name)) {
        // I2S13 is there in every package of these series; the other two are missing on QFN and on
        // any package with 32 pins. A QFN with 48 pins therefore has only I2S13, and an LQFP with
        // 48 has all three.
        if (Listed("VN48C516 VN48C512 VN48C697", series))
            return name == QLatin1String("SCFG_VS_I2S13") || !(qfn || pinCount == 32);
        // The exception is I2S12 here, and the other two are missing on TSSOP and on any package
        // with 20 pins.
        if (series == QLatin1String("VN48C620"))
            return name == QLatin1String("SCFG_VS_I2S12") || !(tssop || pinCount == 20);
        return false;
    }
    *ruled = false;
    // No rule covers this name, so the false says nothing about the signal.
    return false;
}

bool CouplesComparatorOutputs(const QString &series)
{
    return Listed("VN48C574 VN48RX574", series);
}

// A series without a table gets a ModeSetFamily made with its defaults, which the caller cannot
// tell from a table with the same flags.
ModeSetFamily ModeSetFamilyOf(const QString &series)
{
    for (const ModeSetTable &table : ModeSetTables()) {
        if (Listed(table.series, series))
            return table.family;
    }
    return {};
}

// Returns false and leaves rule as it was when the series has no table or its table does not name
// the page, so the caller must test the result before reading the rule.
bool ModeSetRuleOf(const QString &series, const QString &instance, const QString &ipName, ModeSetRule *rule)
{
    for (const ModeSetTable &table : ModeSetTables()) {
        if (!Listed(table.series, series))
            continue;
        for (const ModeSetEntry &entry : table.entries) {
            // Any letter but 'I' is taken as the IP name. USART2 of IP USART fits the 'P' entry
            // "USART", while CMP1 of VN48C574 is found by an 'I' entry.
            if (Listed(entry.names, entry.by == 'I' ? instance : ipName)) {
                *rule = entry.rule;
                return true;
            }
        }
        // The table of the series has been read to its end; other tables may name the page, but
        // their rules are for other series.
        return false;
    }
    return false;
}

// ---- NVIC tab kinds ------------------------------------------------------------------------

namespace {

// Names tested in order; "P:" tests the IP name, "I:" the instance name.
struct NvicFamily {
    // Plain words without a prefix, unlike the two lists below.
    const char *series;
    // Asked before anything else, so a page that stands here keeps this kind even if it were in
    // ownRows too.
    const char *dmaLinked;
    // Asked only after the DMA list and the EXINT and CRM pages. The same page can move between
    // the lists: CAN stands here for VN48C611 and in the DMA list for VN48C536E.
    const char *ownRows;
};

const QList<NvicFamily> &NvicFamilies()
{
    static const QList<NvicFamily> families = {
        {"VN48C536E VN48C539 VN48V536E",
         "P:USART P:UART P:SPI P:I2S P:I2C I:TMR1 I:TMR2 I:TMR3 I:TMR4 I:TMR5 I:TMR6 I:TMR7 I:TMR8 I:TMR9 "
         "I:TMR10 I:TMR11 I:TMR12 I:TMR13 I:TMR14 I:ADC1 I:ADC2 I:ADC3 P:CAN P:SDIO",
         "P:WWDT P:RTC P:USBFS P:ACC I:XMC_NANDFlash P:EMAC"},
        {"VN48C512 VN48C516 VN48C697",
         "P:USART P:UART P:SPI P:I2S P:I2SF P:I2C I:TMR1 I:TMR2 I:TMR3 I:TMR4 I:TMR6 I:TMR7 I:TMR9 I:TMR10 "
         "I:TMR11 I:TMR13 I:TMR14 P:ADC P:CAN P:QSPI",
         "P:WWDT P:ERTC P:IRTMR P:USB_OTGFS P:USB_OTGHS P:ACC"},
        {"VN48C570",
         "P:USART P:UART P:SPI P:I2S P:I2C I:TMR1 I:TMR2 I:TMR3 I:TMR4 I:TMR5 I:TMR8 I:TMR9 I:TMR10 I:TMR11 "
         "I:ADC1 I:ADC2 P:CAN P:SDIO",
         "P:WWDT P:RTC P:USBFS P:ACC"},
        {"VN48C574 VN48RX574",
         "P:USART P:UART P:SPI P:I2S P:I2C I:TMR1 I:TMR2 I:TMR3 I:TMR4 I:TMR5 I:TMR9 I:TMR10 I:TMR11 I:ADC1 "
         "P:CAN P:SDIO",
         "P:WWDT P:ERTC P:USB_OTGFS I:CMP1 I:CMP2"},
        {"VN48C610",
         "P:USART P:UART P:SPI P:I2S P:I2C P:TMR1 P:TMR3 P:TMR6 P:TMR14 P:TMR15 I:TMR16 I:TMR17 P:ADC",
         "P:WWDT P:ERTC P:IRTMR P:CMP"},
        {"VN48C611 VN48C615",
         "P:USART P:UART P:SPI P:I2S P:I2C P:TMR1 P:TMR3 P:TMR6 P:TMR4 P:TMR15 I:TMR16 I:TMR17 P:ADC",
         "P:WWDT P:ERTC P:CAN P:IRTMR P:CMP"},
        {"VN48C618 VN48V618",
         "P:USART P:UART P:SPI P:I2S P:I2C I:TMR1 I:TMR2 I:TMR3 I:TMR4 I:TMR6 I:TMR7 I:TMR9 I:TMR10 I:TMR11 "
         "I:TMR12 I:TMR13 I:TMR14 P:ADC P:CAN P:DAC",
         "P:WWDT P:ERTC P:IRTMR P:USB_OTGFS P:ACC"},
        {"VN48C620",
         "P:USART P:UART P:SPI P:I2S P:I2C I:TMR1 I:TMR2 I:TMR3 I:TMR6 I:TMR7 I:TMR13 I:TMR14 I:TMR15 I:TMR16 "
         "I:TMR17 P:ADC P:CAN P:DAC",
         "P:WWDT P:ERTC P:IRTMR P:USB_OTGFS P:ACC"},
        {"VN48C650 VN48C652",
         "P:USART P:UART P:SPI P:I2S P:I2C I:TMR1 I:TMR2 I:TMR3 I:TMR4 I:TMR5 I:TMR6 I:TMR7 I:TMR8 I:TMR20 "
         "I:ADC1 I:ADC2 I:ADC3 P:DAC P:DVP P:QSPI P:SDIO",
         "P:WWDT P:ERTC P:IRTMR P:USB_OTGFS P:ACC I:TMR9 I:TMR10 I:TMR11 I:TMR12 I:TMR13 I:TMR14 P:CAN P:EMAC "
         "I:XMC_NANDFlash_1 I:XMC_NANDFlash_2 I:XMC_PCCard I:XMC_SDRAM_1 I:XMC_SDRAM_2"},
        {"VN48C680 VN48C681 VN48C683",
         "P:USART P:UART P:SPI P:I2S P:I2SF P:I2C I:TMR1 I:TMR2 I:TMR3 I:TMR4 I:TMR5 I:TMR6 I:TMR7 I:TMR8 "
         "I:TMR9 I:TMR10 I:TMR11 I:TMR12 I:TMR13 I:TMR14 I:ADC1 I:ADC2 P:DAC P:QSPI P:SDIO P:AES",
         "P:WWDT P:ERTC P:IRTMR P:USB_OTGFS P:ACC P:CAN P:EMAC I:XMC_SDRAM_1 I:XMC_SDRAM_2 P:TRNG"},
        {"VN48E033",
         "P:USART P:UART P:SPI P:I2S P:I2C I:TMR1 I:TMR3 I:TMR6 I:TMR14 I:TMR15 I:TMR16 I:TMR17 P:ADC P:CAN",
         "P:WWDT P:ERTC P:IRTMR P:HWDIV"},
        {"VN48D240 VN48D244",
         "P:USART P:UART P:SPI P:I2S P:I2C I:TMR1 I:TMR3 I:TMR4 I:TMR6 I:TMR7 I:TMR9 I:TMR10 I:TMR11 I:ADC1 "
         "I:ADC2 P:CAN P:DAC",
         "P:WWDT P:ERTC P:IRTMR I:CMP1 I:CMP2"},
    };
    return families;
}

// Listed cannot serve here, because each word carries a prefix that picks the name to compare it
// with.
bool NamesPage(const char *names, const QString &instance, const QString &ipName)
{
    for (const QString &word : Words(names)) {
        // The prefix is two characters long, so "P:SPI" leaves "SPI", which fits SPI2 through its
        // IP name, and "I:TMR1" leaves "TMR1", which does not fit TMR10.
        const QString name = word.mid(2);
        // A word that does not begin with "I:" is compared with the IP name, so a forgotten prefix
        // would lose the first two letters of the name and match nothing useful.
        if (word.startsWith(QLatin1String("I:")) ? name == instance : name == ipName)
            return true;
    }
    return false;
}

} // namespace

// The order of the tests is the order of precedence. EXINT, CRM and PWC have kinds of their own
// and stand in no list, so they are named in the code and not in the table.
NvicKind NvicKindOf(const QString &series, const QString &instance, const QString &ipName)
{
    for (const NvicFamily &family : NvicFamilies()) {
        if (!Listed(family.series, series))
            continue;
        if (NamesPage(family.dmaLinked, instance, ipName))
            return NvicKind::DmaLinked;
        if (ipName == QLatin1String("EXINT"))
            return NvicKind::Exint;
        if (ipName == QLatin1String("CRM"))
            return NvicKind::Crm;
        if (NamesPage(family.ownRows, instance, ipName))
            return NvicKind::OwnRows;
        if (ipName == QLatin1String("PWC"))
            return NvicKind::Pwc;
        // A known series gives None for a page without a kind, such as CRC, and an unknown series
        // gives the same answer below.
        return NvicKind::None;
    }
    return NvicKind::None;
}

} // namespace PeripheralFamilyTables
