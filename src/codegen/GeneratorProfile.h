#pragma once

// What sets one family generator apart from another, as data: its writers in their order, the
// dispatch steps its walks call, the walks of the configuration source, the configuration header and
// main.c with their absent-instance rows, the peripheral-clock and driver-module rows and a few
// variants of shared passes. The generator base runs them; a family only picks its profile.

#include "codegen/FamilyForm.h"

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
    // The requests in use of the controller "EDMA" in place of the DMA list (the EDMA passes).
    HandEdma = 1u << 8,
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
// when set. An instance of none of the names leaves the text alone and gives othersPass.
struct BlockKeeper {
    QList<QPair<QString, QString>> tags;
    QString anyTag;
    bool othersPass = false;
};

// One row of a walk: a page whose Name (or InstanceName) is one of the names goes to the step. Where
// the row records presence, it marks the instance of presenceKey (Instance: when the page's
// InstanceName equals it) or the page's Name (ByName).
struct WalkRow {
    QStringList names;
    bool byInstance = false;
    QString step;
    // InstanceOf: marks the page's InstanceName when it is one of presenceKeys.
    enum Presence { None, Instance, ByName, InstanceOf } presence = None;
    QString presenceKey = {};
    QStringList presenceKeys = {};
};

// After the pages: the removal of an instance no page of the design was met for.
struct AbsentRow {
    QString presence;
    QString step = {};
    QString name = {};
    QList<int> onlyKinds = {};        // the row applies to these chip kinds only; empty: to every kind
};

struct Walk {
    QList<WalkRow> rows;
    QList<AbsentRow> absent;
};

// A condition over the design of a peripheral-clock or driver-module row.
struct DesignCondition {
    // Always holds whatever the design; ChipKind holds for the chip kind of the number in arg.
    // ParamEquals: the page of instance arg has the parameter param at value. SecondMode: the first
    // page of instance arg has its second mode selected. Controller: the DMA controller named arg
    // ("DMA" or "EDMA") has a request in use. EnabledWithParams: the page of instance arg is enabled
    // and each parameter of the comma-separated names in param is at value.
    enum Kind { Enabled, Port, Dma, Timebase, Printf, Always, ChipKind, ParamEquals, SecondMode, Controller,
                EnabledWithParams } kind;
    // Defaults spelled out: most rows give only the kind and the instance.
    QString arg = {};
    QString param = {};
    QString value = {};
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

// A row of the table that serves module defines and driver modules at once, for families whose two
// lists share their conditions: the define (none when empty) is commented out and the driver module
// (none when empty) left out of the project unless a condition holds. The table's rows follow the
// family's own module and driver rows.
struct ModuleDriverRow {
    QString define;
    QString module;
    QList<DesignCondition> when;
    bool withPlainEntry = false;
    QList<int> onlyKinds;             // the define applies to these chip kinds only; empty: to every kind
};

// Split mode: a section of the group file's template (".c" or ".h") that the files of one group keep
// (its body) while a condition holds; every other group file, and that group's while none holds, has
// one empty line in its place.
struct SplitIncludeRow {
    QString section;                  // "fb_system_include"
    QString extension;                // ".c"
    QString group;                    // "OP"
    QList<DesignCondition> when;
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

// One pass of a file writer: a name of the writer-pass registry (GenerateCode_All::WriterPassNames)
// and the split modes it runs in. A failed pass names the file and the pass. The EDMA passes
// (GenerateCode_All::DesignStepPassNames) run the profile's step of their own name over the design.
struct WriterPassRow {
    QString pass;
    enum Mode { Always, Unsplit, Split } mode = Always;
};

// The passes of the four writers that edit a template, in order. The configuration header merges the
// old file's user code before its first pass.
struct WriterPasses {
    QList<WriterPassRow> source;   // <prefix>_fb_config.c
    QList<WriterPassRow> header;   // <prefix>_fb_config.h
    QList<WriterPassRow> main;     // main.c
    QList<WriterPassRow> conf;     // <prefix>_conf.h
};

// The middleware stage of a family: its steps in order; the first that fails ends the run.
enum class MiddlewareStep {
    WriteUsbAppFiles,        // copy the USB application files (either USB page used)
    RunUsbGenerator,         // USB run on the OTG cores (a USB_DEVICE or USB_HOST page)
    WriteUsbfsAppFiles,      // copy the USB application files (USB_DEVICE used)
    GenerateUsbfsDevice,     // USB run on the device-only core (a USB_DEVICE page)
    CopyFreeRtosTemplates,   // copy FreeRTOSConfig.h, freertos_app.h (and include_port.c for MDK 5)
    WriteFreeRTOSFiles,      // the same copy under its other name
    RunFreeRtosGenerator,    // FreeRTOS run (a FREERTOS page)
    CopyLwipTemplates,       // copy the lwIP application files (LWIP used)
    RunLwipGenerator,        // lwIP run, with or without a page
    WriteFreeRtosMiddleware, // CopyFreeRtosTemplates, then RunFreeRtosGenerator
    RefusePagesInUse,        // a middleware page in use stops the run, named (steps not landed yet)
};

struct FamilyProfile {
    // The chip kinds the family serves; the project lists of any other kind are empty.
    QList<int> kinds;
    QList<GeneratorWriter> writers;
    WriterPasses passes;
    QHash<QString, DispatchStep> steps;
    Walk source;
    Walk header;
    Walk main;
    QList<PeriphClockRow> periphClocks;
    QList<ModuleRow> modules;
    QList<DriverModuleRow> driverModules;
    QList<ModuleDriverRow> moduleDrivers;
    // The prefix of the driver modules by chip kind, where it is not the file prefix ("vn48C574"
    // beside the files' "vn48c574").
    QHash<int, QString> driverPrefixes;
    // enabled(X) of the clock and module rows: the page is in use the way IsPeripheralUsed says
    // (IOMUX always, DEBUG by its port) instead of its enabled flag.
    bool enabledByUse = false;
    // A module define the template lacks fails the module pass instead of being skipped.
    bool missingModuleFails = false;
    // What the family's output takes of the shared emitters' variants; every emitter the generator
    // creates reads it. Pins routed by remap groups also give the GPIO function pass with
    // "[#gpio gmux]", the XMC pin function and the remap list handed to the steps that take it.
    FamilyForm form;
    // Split mode gives the DEBUG page its group file: the group lists keep its group
    // (GetSplitIpNamesWithDebug) and count it in use by its port (GetUsedDriverModuleList).
    bool splitsDebugPage = false;
    // The DEBUG page counts in use for the used kinds and split groups when any condition holds,
    // whatever its enabled flag; empty: by its port choice, and only where the query counts it.
    QList<DesignCondition> debugInUseWhen;
    // The full driver list in its own order (the rows' module names) where it differs from the
    // order of the rows, which the list of needed drivers keeps; empty: the rows' order.
    QStringList allDriverOrder;
    // Split mode: the section name of a page whose InstanceName is a key (other pages: the
    // InstanceName in lower case), and the sections cut before a page's own, in order, keyed by the
    // section name in upper case ("EMAC": "emac define").
    QHash<QString, QString> splitSectionNames;
    QHash<QString, QStringList> splitPageLeadSections;
    // The same for the configuration source alone (its header holds no such section).
    QHash<QString, QStringList> splitPageSourceLeadSections;
    // Split mode: the XMC pin function ("[#xmc_gpio function]") leads the group "XMC", ahead of the
    // bank pages; without XMC pages it goes with the absent instances.
    bool xmcPinsLeadSplitGroup = false;
    // Split mode: the sections of the group files' templates kept for one group only.
    QList<SplitIncludeRow> splitIncludes;
    // The configuration source keeps its "[#fb_system_include]" section (the include of fb_system.h)
    // while any condition holds and split mode is off (ReplaceFbSystemIncludeSection).
    QList<DesignCondition> systemIncludeWhen;
    // The middleware stage; the form's USB layout decides which project-list flavour the USB
    // queries answer, and lwIP is in the lists of a stage that runs it.
    QList<MiddlewareStep> middlewareSteps;
};

// The module-define rows of a profile: its own, then those of its shared table that name a define;
// the driver rows likewise.
QList<ModuleRow> ModuleRowsOf(const FamilyProfile &profile);
QList<DriverModuleRow> DriverRowsOf(const FamilyProfile &profile);

// The profiles of the families built on the generator base.
const FamilyProfile &ProfileC512C516();
const FamilyProfile &ProfileC536EC539V536E();
const FamilyProfile &ProfileC68x();
const FamilyProfile &ProfileC570();
const FamilyProfile &ProfileC574RX574();
const FamilyProfile &ProfileD240D244();
const FamilyProfile &ProfileC650C652();
const FamilyProfile &ProfileC611C615();
const FamilyProfile &ProfileC618V618();
const FamilyProfile &ProfileC620();
const FamilyProfile &ProfileE033();
const FamilyProfile &ProfileC610();
// Every profile of the family table, in its order.
QList<const FamilyProfile *> FamilyProfiles();

// What a profile names that the registries lack: a writer pass, a dispatch step of a walk or an
// absent-instance row, a pass that runs a step of the profile without that step, a step without
// emitter or entry, a USB layout without project-list flavour,
// a SYSTEM writer without time-base tables. Empty for a sound profile; the tests check every
// profile, so a user's run never meets one of these.
QStringList ProfileProblems(const FamilyProfile &profile);

// Keeps or removes the keeper's section of the instance; false (text unchanged) for an instance the
// keeper has no tag for or a section the text lacks.
bool KeepBlock(const BlockKeeper &keeper, QString &text, const QString &instance, bool enabled);
