#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The per-series rules of the peripheral pages, as tables. Each table has one reader here;
// the page asks, it does not compare series names itself. Series are full names ("VN48C536E").
namespace PeripheralFamilyTables {

// ---- default modes of a new design ----
struct DefaultMode {
    bool checkBox = false;   // check every mode check box of the name, else set every combo box of it
    QString selector;
    int index = 0;           // combo boxes only
};
QList<DefaultMode> DefaultModes(const QString &series, const QString &instance);

// ---- DEBUG selectors that always go into the design file ----
enum class DebugGroup { None, A, B, C };
DebugGroup DebugGroupOf(const QString &series);

// ---- configuration tabs ----
enum class TabSet { None, GN, P, PN, PG, PGN, PN_D, PG_D, PGN_D, Note };
// None: the series has no tab builder, the page shows no tabs at all.
TabSet TabSetOf(const QString &series, const QString &instance);
// Whether every DMA tab gets its entry's name again on a language change (else only the first
// one, as "DMA Settings").
bool NamesEveryDMATab(const QString &series);

// ---- diagrams of the configuration area ----
enum class Diagram { None, I2C, CAN, OP, TMR, SPI, WWDT, WDT };
// The diagram a page builds; `canType` receives the CAN controller kind of a CAN diagram.
Diagram DiagramOf(const QString &series, const QString &ipName, int *canType = nullptr);

// ---- clock facade connections ----
bool FollowsUSBClockSource(const QString &series, const QString &ipName);
bool FollowsI2SF5ClockSource(const QString &series, const QString &instance);
// The series whose clock page chooses an I2SF5 clock source.
bool HasI2SF5Clock(const QString &series);

// ---- clock outputs of the CRM page ----
struct ClockOutput {
    QString signal;       // "CRM_CLKOUT"
    QStringList pins;     // the pin reported as n is pins[n - 1]
    int output = 0;       // 0: the single output, 1 and 2: the first and second of two
    bool lastRow = false; // the pin of the last row carrying the signal, not of the first
};
QList<ClockOutput> ClockOutputsOf(const QString &series);

// ---- DMA semaphores that ADC modes and DMA requests grant ----
// Whether an ADC page's own "Mode" parameter decides between ADC1's and the combined DMA.
bool AdcModeGrantsDMA(const QString &series);
// The DMA semaphore that the common ADC settings decide on this page; empty where none.
QString AdcCommonDMASemaphore(const QString &series, const QString &instance);
// A semaphore that the page's parameters get while one of its DMA requests is in use.
struct DMARequestSemaphore {
    QString request;      // the request's Name; empty: the page has no such rule
    QString controller;   // only requests of this controller count; empty: any
    QString semaphore;
};
DMARequestSemaphore DMARequestSemaphoreOf(const QString &series, const QString &instance);

// ---- virtual signals and pin-package rules ----
enum class VirtualSignal { NotListed, Kept, Mapped };
// How a virtual mode signal is checked on the series; `pinName` receives the pin of a mapped one.
VirtualSignal VirtualSignalOf(const QString &series, const QString &name, QString *pinName = nullptr);
// The verdict on the remap signals whose availability depends on the package; false for a
// name the table does not rule on (`*ruled` tells which).
bool PackageSignalAvailable(const QString &series, const QString &package, int pinCount,
                            const QString &name, bool *ruled);

// Whether testing one comparator output counts the other one, when in use, as the page's own.
bool CouplesComparatorOutputs(const QString &series);

// ---- configured state of a page (one rule table per chip family) ----
enum class ModeSetRule {
    FirstChoice, AnyChoice, FirstBox, AnyBox, Timer, Comparator, Amplifier, NandBank, PcCardBank,
    SdramBank, NorBank, NorSramBank
};
struct ModeSetFamily {
    bool known = false;          // a series without a family keeps the page's flag
    bool i2cDiagram = false;     // the family shows the I2C, CAN and OP diagrams by the flag
    bool canDiagram = false;
    bool opDiagram = false;
    bool norSramLargeAt100 = false;   // the NOR/SRAM rule takes 100-pin packages like 144-pin ones
};
ModeSetFamily ModeSetFamilyOf(const QString &series);
// The first rule of the family table naming the page (by instance or by IP name); false when
// none does.
bool ModeSetRuleOf(const QString &series, const QString &instance, const QString &ipName, ModeSetRule *rule);

// ---- interrupt rows of the page's NVIC tab (one rule table per chip family) ----
// DmaLinked: own name and the DMA channels of the page's requests; Exint: the lines in interrupt
// mode; Crm: always shown; OwnRows: own name only; Pwc: own rows while the first mode box is set.
enum class NvicKind { None, DmaLinked, Exint, Crm, OwnRows, Pwc };
// The first test that holds, in the order DMA-linked names, "EXINT", "CRM", own-rows names,
// "PWC"; None for a page no test names or a series without a family.
NvicKind NvicKindOf(const QString &series, const QString &instance, const QString &ipName);

} // namespace PeripheralFamilyTables
