/*
 * Answers which annotation rule and which bank form apply, from one constant table keyed by chip
 * series. A lookup first finds the row whose series list holds the name, then searches that row's
 * entries by instance or its pin lists by package size. Names are kept as space-separated text and
 * compared as whole words. Separately, a layout helper lets a long label wrap within the width its
 * grid column receives.
 */
#include "ModeAnnotationTable.h"

#include <QGridLayout>
#include <QLabel>

#include <QList>
#include <QStringList>

namespace ModeAnnotationTable {

namespace {

// Compares complete words, so TMR1 does not match a list that holds only TMR12. An empty list, or
// an empty name, matches nothing.
bool Listed(const char *names, const QString &name)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(name);
}

// The first entry of a row that lists the instance decides its rule, so an instance should stand
// in one entry per row.
struct Entry {
    Rule rule;
    const char *instances;
};

// The pin lists default to empty, so a row that leaves them out yields BankForm::None for every
// pin count.
struct Row {
    const char *series;
    QList<Entry> entries;
    const char *formAPins = "";
    const char *formBPins = "";
};

// Kept apart from the rows because series sharing a row can differ here: VN48C615 is listed,
// VN48C611 from the same row is not.
const char *const OnePercentCan = "VN48C615 VN48C681 VN48C683 VN48D244";

const QList<Row> &Rows()
{
    // Static because RowOf hands out pointers into this list, which must outlive the call.
    static const QList<Row> rows = {
        {"VN48C536E VN48C539 VN48V536E",
         {{Rule::SubMode, "TMR1 TMR8 TMR2 TMR3 TMR4 TMR5 TMR9 TMR12"},
          {Rule::BankFirst, "XMC_NORFlash-PSRAM-LCD_1 XMC_NORFlash-PSRAM-LCD_4"},
          {Rule::Nand, "XMC_NANDFlash"}, {Rule::NoParameters, "DEBUG"}}},
        {"VN48C516 VN48C512 VN48C697",
         {{Rule::SubMode, "TMR1 TMR2 TMR3 TMR4 TMR9"}, {Rule::FullDuplex, "I2S2 I2S3"},
          {Rule::NoParameters, "SCFG DEBUG"}}},
        {"VN48C570", {{Rule::SubMode, "TMR1 TMR8 TMR2 TMR3 TMR4 TMR5 TMR9"}, {Rule::NoParameters, "DEBUG"}}},
        {"VN48C574 VN48RX574",
         {{Rule::SubMode, "TMR1 TMR2 TMR3 TMR4 TMR5 TMR9"}, {Rule::Comparator, "CMP1 CMP2"},
          {Rule::NoParameters, "DEBUG"}}},
        {"VN48C610",
         {{Rule::SubMode, "TMR1 TMR3 TMR15"}, {Rule::Comparator, "CMP1"}, {Rule::RemapR1, "SCFG"},
          {Rule::NoParameters, "DEBUG"}}},
        {"VN48C611 VN48C615",
         {{Rule::SubMode, "TMR1 TMR3 TMR4 TMR15"}, {Rule::Comparator, "CMP1"}, {Rule::RemapR2, "SCFG"},
          {Rule::NoParameters, "DEBUG"}}},
        {"VN48C618 VN48V618",
         {{Rule::SubMode, "TMR1 TMR2 TMR3 TMR4 TMR9 TMR12"},
          {Rule::BankFirst, "XMC_NORFlash-PSRAM-LCD_1 XMC_NORFlash-PSRAM-LCD_2 XMC_NORFlash-PSRAM-LCD_4"},
          {Rule::FullDuplex, "I2S2 I2S3"}, {Rule::NoParameters, "SCFG DEBUG"}}},
        {"VN48C620",
         {{Rule::SubMode, "TMR1 TMR2 TMR3 TMR15"}, {Rule::FullDuplex, "I2S2 I2S3"}, {Rule::RemapR3, "SCFG"},
          {Rule::NoParameters, "DEBUG"}}},
        {"VN48C650 VN48C652",
         {{Rule::SubMode, "TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 TMR12 TMR20"},
          {Rule::BankSecond, "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1 XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2 "
                             "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3 XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4"},
          {Rule::Nand, "XMC_NANDFlash_1 XMC_NANDFlash_2"}, {Rule::PcCard, "XMC_PCCard"},
          {Rule::Sdram, "XMC_SDRAM_1 XMC_SDRAM_2"}, {Rule::AdcCommon, "ADC1 ADC2 ADC3"},
          {Rule::NoParameters, "SCFG DEBUG"}},
         "144", "100 64"},
        {"VN48C680 VN48C681 VN48C683",
         {{Rule::SubMode, "TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 TMR12 TMR20"},
          {Rule::BankSecond, "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1 XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2 "
                             "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3 XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4"},
          {Rule::Sdram, "XMC_SDRAM_1 XMC_SDRAM_2"}, {Rule::AdcCommon, "ADC1 ADC2"},
          {Rule::NoParameters, "SCFG DEBUG"}},
         "144 100", "64"},
        {"VN48E033", {{Rule::SubMode, "TMR1 TMR3 TMR15"}, {Rule::RemapR3, "SCFG"}, {Rule::NoParameters, "DEBUG"}}},
        {"VN48D240 VN48D244",
         {{Rule::SubMode, "TMR1 TMR3 TMR4 TMR9"}, {Rule::Amplifier, "OP1 OP2 OP3 OP4"},
          {Rule::AdcCommon, "ADC1 ADC2"}, {Rule::Comparator, "CMP1 CMP2"}, {Rule::RemapR4, "SCFG DEBUG"}}},
    };
    return rows;
}

// Null for a series without a row; both public lookups test for that before reading it.
const Row *RowOf(const QString &series)
{
    for (const Row &row : Rows()) {
        if (Listed(row.series, series))
            return &row;
    }
    return nullptr;
}

} // namespace

Annotation AnnotationOf(const QString &series, const QString &instance)
{
    Annotation annotation;
    const Row *row = RowOf(series);
    if (!row)
        return annotation;
    // Listed instances are settled before the CAN test below. A series without a row has already
    // returned, so even its CAN instances get no note.
    for (const Entry &entry : row->entries) {
        if (Listed(entry.instances, instance)) {
            annotation.rule = entry.rule;
            return annotation;
        }
    }
    if (instance.startsWith(QLatin1String("CAN"))) {
        annotation.rule = Rule::CanNote;
        annotation.canOnePercent = Listed(OnePercentCan, series);
    }
    return annotation;
}

BankForm BankFormOf(const QString &series, int pinCount)
{
    const Row *row = RowOf(series);
    if (!row)
        return BankForm::None;
    // The count becomes text so that it goes through the same word match. With 100 pins VN48C650
    // gives form B and VN48C680 gives form A; form A is tried first.
    const QString pins = QString::number(pinCount);
    if (Listed(row->formAPins, pins))
        return BankForm::A;
    if (Listed(row->formBPins, pins))
        return BankForm::B;
    return BankForm::None;
}

void ApplyWideNote(QLabel *label)
{
    if (!label)
        return;
    label->setWordWrap(true);
    label->setMinimumWidth(0);
    // A new policy forgets the height-for-width a wrapping label needs: without it the row keeps
    // one line's height and the other lines are cut off.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    // Only a parent laid out directly by a grid is handled; with another layout the label keeps
    // its new policy and no column is changed.
    auto *grid = label->parentWidget() ? qobject_cast<QGridLayout *>(label->parentWidget()->layout()) : nullptr;
    if (!grid)
        return;
    int row = 0, column = 0, rows = 0, columns = 0;
    const int index = grid->indexOf(label);
    // The label may share the parent without being an item of this grid, and then it has no column
    // to stretch.
    if (index < 0)
        return;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->setColumnStretch(column, 1);
}

} // namespace ModeAnnotationTable
