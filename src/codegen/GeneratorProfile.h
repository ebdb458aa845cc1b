#pragma once

// What sets one family generator apart from another, as data: its writers in their order, the
// dispatch steps its walks call, the walks of the configuration source, the configuration header and
// main.c with their absent-instance rows, the peripheral-clock and driver-module rows and a few
// variants of shared passes. The generator base runs them; a family only picks its profile.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class GenerateCode_IP;

// The lists a dispatch step hands its emitter, always in this order (enabled flag, parameters, pin
// list, GPIO pin table, NVIC list, configured DMA requests, clock view, remap groups).
enum HandOver : unsigned {
    HandEnabled = 1u << 0,
    HandParams = 1u << 1,
    HandPins = 1u << 2,
    HandTable = 1u << 3,
    HandNvic = 1u << 4,
    HandDma = 1u << 5,
    HandClock = 1u << 6,
    HandRemaps = 1u << 7,
};
constexpr unsigned kAllLists = HandEnabled | HandParams | HandPins | HandTable | HandNvic | HandDma;

// One dispatch step: create the emitter of one class for an instance, hand it the lists, run one
// entry on the text, delete the emitter. Keep, Generate and Remove forms differ only in the lists
// handed over and in where the enabled flag comes from (a Remove form always sets it false).
struct DispatchStep {
    std::function<std::unique_ptr<GenerateCode_IP>(int chipKind, const QString &instance)> create;
    std::function<bool(GenerateCode_IP &, QString &)> entry;
    unsigned lists = HandEnabled;
};

// A block keeper: keeps or removes one instance's "[#<tag>]" section by the enabled flag. The first
// instance of the table equal to the emitter's (exact) gives the tag; anyTag serves every instance
// when set. An instance of none of the names gives false and leaves the text alone.
struct BlockKeeper {
    QList<QPair<QString, QString>> tags;
    QString anyTag;
};

// One row of a walk: a page whose Name (or InstanceName) is one of the names goes to the step. Where
// the row records presence, it marks the instance of presenceKey (Instance: when the page's
// InstanceName equals it) or the page's Name (ByName).
struct WalkRow {
    QStringList names;
    bool byInstance = false;
    QString step;
    enum Presence { None, Instance, ByName } presence = None;
    QString presenceKey;
};

// After the pages: the removal of an instance no page of the design was met for.
struct AbsentRow {
    QString presence;
    QString step;
    QString name;
};

struct Walk {
    QList<WalkRow> rows;
    QList<AbsentRow> absent;
};

// A condition over the design of a peripheral-clock or driver-module row.
struct DesignCondition {
    // Always holds whatever the design; ChipKind holds for the chip kind of the number in arg.
    enum Kind { Enabled, Port, Dma, Timebase, Printf, Always, ChipKind } kind;
    QString arg;
};

struct PeriphClockRow {
    QString name;                     // "[#<name> periph clock]"
    QList<DesignCondition> when;      // kept when any holds
    QList<DesignCondition> anyWhen;   // what counts for IsAnyPeriphClockUsed; empty: the same
};

struct ModuleRow {
    QString define;                   // "TMR_MODULE_ENABLED"
    QList<DesignCondition> when;      // kept when any holds
    QList<int> onlyKinds;             // the row applies to these chip kinds only; empty: to every kind
};

// One firmware-library driver of the family: "<prefix><module>" in the project when any condition
// holds. withPlainEntry: the entry is followed by the bare module name (a file the project takes
// from its own sources).
struct DriverModuleRow {
    QString module;
    QList<DesignCondition> when;
    bool withPlainEntry = false;
};

enum class GeneratorWriter { Rtc, FbConfigC, FbConfigH, MainC, IntH, IntC, ConfH, System, Middleware };

enum class MiddlewareForm {
    OtgDeviceAndHost,     // USB device or host on the OTG cores, FreeRTOS
    DeviceOnlyWithLwip,   // USB device on the USBFS core, FreeRTOS, lwIP
};

struct FamilyProfile {
    // The chip kinds the family serves; the project lists of any other kind are empty.
    QList<int> kinds;
    QList<GeneratorWriter> writers;
    QHash<QString, DispatchStep> steps;
    Walk source;
    Walk header;
    Walk main;
    QList<PeriphClockRow> periphClocks;
    QList<ModuleRow> modules;
    QList<DriverModuleRow> driverModules;
    // enabled(X) of the clock and module rows: the page is in use the way IsPeripheralUsed says
    // (IOMUX always, DEBUG by its port) instead of its enabled flag.
    bool enabledByUse = false;
    // A module define the template lacks fails the module pass instead of being skipped.
    bool missingModuleFails = false;
    // Pins routed by remap groups: the GPIO function pass with "[#gpio gmux]", the XMC pin function,
    // the remap list handed to the steps that take it.
    bool remapForm = false;
    // Split mode gives the DEBUG page its group file: the group lists keep its group
    // (GetSplitIpNamesWithDebug) and count it in use by its port (GetUsedDriverModuleList).
    bool splitsDebugPage = false;
    // Split mode: the section name of a page whose InstanceName is a key (other pages: the
    // InstanceName in lower case), and the section cut before a page's own, keyed by the section
    // name in upper case ("EMAC": "emac define"). The remap form's XMC pin function goes to the
    // group "XMC" ahead of the bank pages.
    QHash<QString, QString> splitSectionNames;
    QHash<QString, QString> splitPageLeadSections;
    MiddlewareForm middleware = MiddlewareForm::OtgDeviceAndHost;
};

// The profiles of the families built on the generator base.
const FamilyProfile &ProfileC512C516();
const FamilyProfile &ProfileC536EC539V536E();

// Keeps or removes the keeper's section of the instance; false (text unchanged) for an instance the
// keeper has no tag for or a section the text lacks.
bool KeepBlock(const BlockKeeper &keeper, QString &text, const QString &instance, bool enabled);
