#pragma once

#include <QString>

class QLabel;

// Which annotation rule a peripheral page follows, by chip series and instance name.
namespace ModeAnnotationTable {

enum class Rule {
    None, SubMode, BankFirst, BankSecond, Nand, PcCard, Sdram, Comparator, Amplifier, FullDuplex,
    AdcCommon, NoParameters, CanNote, RemapR1, RemapR2, RemapR3, RemapR4
};

// Second-form banks: which pin counts take form A, which form B; any other count neither.
enum class BankForm { None, A, B };

struct Annotation {
    Rule rule = Rule::None;
    bool canOnePercent = false;   // the series' CAN note names a 1% tolerance
};

// A series without a row, or an instance its row does not list (and that is no CAN), gets None.
Annotation AnnotationOf(const QString &series, const QString &instance);
BankForm BankFormOf(const QString &series, int pinCount);

// A long note (CAN's tolerance) beside the Reset Configuration button: it takes the width its row
// of the page's grid leaves and wraps in it, rather than a width of its own that would run it
// under the button on a narrow page.
void ApplyWideNote(QLabel *label);

} // namespace ModeAnnotationTable
