#pragma once

// What the family files compose their profiles from: the row builders (steps, walk rows, clock,
// module and driver rows) and the row sets several families share under one name. A family file
// names a set and extends it with its own rows; a row two families write alike belongs here.

#include "codegen/GeneratorProfile.h"

#include "codegen/GenerateCode_DMA.h"
#include "codegen/GenerateCode_PWC.h"
#include "codegen/GenerateCode_SCFG.h"
#include "codegen/GenerateCode_USART.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace family {

using Steps = QHash<QString, DispatchStep>;
using C = DesignCondition;
using F = FamilyForm;

// ---- dispatch steps -----------------------------------------------------------------------------------

template <class E>
DispatchStep Step(unsigned lists, std::function<bool(E &, QString &)> entry)
{
    DispatchStep step;
    step.create = [](int kind, const QString &instance) { return std::unique_ptr<GenerateCode_IP>(new E(kind, instance)); };
    step.entry = [entry](GenerateCode_IP &emitter, QString &text) { return entry(static_cast<E &>(emitter), text); };
    step.lists = lists;
    return step;
}

template <class E>
DispatchStep Step(unsigned lists, bool (E::*entry)(QString &))
{
    return Step<E>(lists, std::function<bool(E &, QString &)>([entry](E &e, QString &t) { return (e.*entry)(t); }));
}

constexpr unsigned kAllWithRemaps = kAllLists | HandRemaps;
constexpr unsigned kSetUp = HandEnabled | HandParams | HandPins | HandTable | HandNvic;

// "[#<instance in lower case> function]" of any instance.
DispatchStep FunctionBlock(unsigned lists = HandEnabled);
DispatchStep Keeper(const BlockKeeper &keeper);
DispatchStep KeepAny(const QString &tag);
DispatchStep KeepInstances(const QStringList &instances);
// A keeper of the instances' "[#<instance> function]" blocks; another instance gives othersPass.
BlockKeeper Instances(const QStringList &instances, bool othersPass = false);
// Keeps or removes the function block of each instance by its section name (names: the family's
// instances whose tag is not their name in lower case).
DispatchStep KeepSections(const QStringList &instances, const QHash<QString, QString> &names);
// A page the family's templates hold no block for: in use, the run stops naming it rather than
// writing a project without its code; left off, there is nothing to write.
DispatchStep Unsupported();
// A PWC fill step of the multiplexer form's emitter in one of its forms.
DispatchStep PwcStep(GenerateCode_PWC::Form form);
// The SCFG fill step of a family's own option blocks.
DispatchStep ScfgOptionsStep(GenerateCode_SCFG::I2sFullDuplex i2s, const GenerateCode_SCFG::Options &options,
                             bool removeBlankLines = true);
// The ERTC fill step of a family whose template holds its own pin blocks.
DispatchStep ErtcPinsStep(const QStringList &pinSignals);
// The ERTC pins the C574/RX574, C611/C615, C68x and E033 chip data name: one output, two tamper
// inputs and the reference input.
inline const QStringList kOutTampRefinErtcPins = {"ERTC_OUT", "ERTC_TAMP1", "ERTC_TAMP2", "ERTC_REFIN"};
// A USART fill step on one of the settings chains of the USART emitter.
DispatchStep UsartStep(unsigned lists, GenerateCode_USART::Chain chain);
// A family's DMA step: the shared DMA emitter over the requests in use; a failure names the channel.
// The source step also gets the channel interrupts; the main.c calls write no file and get neither
// the split flags nor a folder.
enum class DmaStepKind { Source, Header, MainCalls };
DispatchStep DmaStep(bool (GenerateCode_DMA::*entry)(QString &), DmaStepKind kind);
// Whether the emitter's instance is one of the names.
bool IsOneOf(const GenerateCode_IP &e, const QStringList &instances);

// Steps every family has under one name and one meaning.
Steps SharedSteps();
// The remap-group form's steps (C536E/C539/V536E, and under the same names the C570 and C574/RX574).
Steps RemapFormSteps();
// Keepers and fills of the one-converter multiplexer families (C610, C611/C615, C618/V618, C620).
Steps OneAdcSteps();
// The steps of the families with TMR15 to TMR17 (C610, C611/C615, C620).
void AddTmr15To17Steps(Steps &s);
// The SPI, I2S, TMR2, OTG core and CAN steps of the C618/V618 and C620.
void AddSpi1To3OtgSteps(Steps &s);

// ---- walks ----------------------------------------------------------------------------------------------

WalkRow ByName(const QStringList &names, const QString &step);
WalkRow ByInstance(const QString &instance, const QString &step);
// The row records presence of `instance` when a page of that InstanceName meets it.
WalkRow Recording(WalkRow row, const QString &instance);
WalkRow RecordingName(WalkRow row);
WalkRow RecordingAny(WalkRow row, const QStringList &instances);
// The absent rows of the families whose eighth serial port, XMC banks and EMAC a device may lack
// (C650/C652, C68x): each bank kind by its bank's section name, then the MAC.
QList<AbsentRow> SerialXmcEmacAbsent(const QString &serial, const QStringList &xmcKinds, const QStringList &xmcBanks,
                                     const QString &serialStep, const QString &xmcStep, const QString &emacStep);

// The serial pages' names.
inline const QStringList kUsart = {"USART", "UART"};
// Instance lists several families name alike.
inline const QStringList kPortsABCDF = {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"};
inline const QStringList kSerial1To5 = {"USART1", "USART2", "USART3", "UART4", "UART5"};
// The serial ports a C570 or C574 device may lack.
inline const QStringList kSerial3To5 = {"USART3", "UART4", "UART5"};

// Rows of the page kinds whose steps are named after them, "Generate<Kind>Function" in the source
// walk and "Keep<Kind>Function" in the header and main.c walks (CRC: GenerateCrcFunction and
// KeepCrcFunction, TMR6_7: GenerateTmr6Tmr7Function ...); ACC, IRTMR and SCFG pages are matched by
// their instance. A walk finds a page's row by its name, so these rows may follow a family's own.
QList<WalkRow> SourceRows(const QStringList &kinds);
QList<WalkRow> KeepRows(const QStringList &kinds);

// One row of a kind table that gives the three walks: a step name per column (source, header,
// main.c), and the instance the row records (none: empty).
struct KindRow {
    QStringList names;
    bool byInstance;
    QString source;
    QString header;
    QString main;
    QString records;
};

// The kind-table rows of SourceRows and KeepRows.
QList<KindRow> NamedKindRows(const QStringList &kinds);
// The kind-table rows the one-converter families with TMR15 to TMR17 write alike (E033, C610, C620):
// TMR16 and TMR17 by their instances on the TMR16/TMR17 steps, and SCFG recording its page, which a
// device may lack.
QList<KindRow> Tmr16Tmr17ScfgKindRows();

// One walk of a kind table; column: 0 source, 1 header, 2 main.c. absent: the source's removals,
// then those of the header and main.c.
Walk TableWalk(const QList<KindRow> &table, int column, const QList<AbsentRow> &sourceAbsent,
               const QList<AbsentRow> &otherAbsent);

// ---- peripheral clocks, module defines and driver modules -------------------------------------------

inline const QList<C> kAlways = {{C::Always, QString()}};

QList<C> Enabled(const QStringList &instances);
QList<C> EnabledOr(C::Kind other, const QString &instance);
QList<C> EnabledOrEach(C::Kind other, const QStringList &instances);
QList<C> Ports(const QStringList &ports);
PeriphClockRow Clock(const QString &name, const QList<C> &when);
// A timer's clock: enabled, or the SYSTEM time base.
PeriphClockRow TimerClock(const QString &timer);
PeriphClockRow SerialClock(const QString &usart);
// SPI<n> serves I2S<n> too.
PeriphClockRow SpiClock(int n);
DriverModuleRow Driver(const QString &module, const QList<C> &when);
// A module with its define, kept while a condition holds; a module always in the project, without one.
ModuleDriverRow ModuleRowWhen(const QString &module, const QList<C> &when);
ModuleDriverRow ModuleAlways(const QString &module);

// A module table in the driver list's order (the modules' names, separated by spaces): crm, pwc, flash
// and misc are always in the project and have no define to comment out; every other module's define
// stays and its driver is in the project while a condition of `when` holds, by default while its page
// (the module's name in upper case) is enabled.
QList<ModuleDriverRow> ModuleDriverTable(const QString &order, const QHash<QString, QList<C>> &when);
// The same rules for a family whose module defines and driver modules are two lists: the defines
// ("<MODULE>_MODULE_ENABLED") of the modules in order, and the drivers in theirs.
QList<ModuleRow> ModuleRows(const QString &order, const QHash<QString, QList<C>> &when);
QList<DriverModuleRow> DriverRows(const QString &order, const QHash<QString, QList<C>> &when);

// The clock rows of the one-converter multiplexer families in the column's order; "ports", "timers",
// "usarts" and the optional lines are the family's, "xmcBanks" the banks of its optional "xmc" line.
QList<PeriphClockRow> OneAdcClocks(const QStringList &ports, const QStringList &timers, const QStringList &usarts,
                                   const QStringList &optional, const QList<C> &scfgUsers,
                                   const QStringList &xmcBanks = {});

// ---- writers and their passes ---------------------------------------------------------------------------

inline const QList<GeneratorWriter> kCommonWriters = {GeneratorWriter::FbConfigC, GeneratorWriter::FbConfigH,
                                                      GeneratorWriter::MainC,     GeneratorWriter::IntH,
                                                      GeneratorWriter::IntC,      GeneratorWriter::ConfH,
                                                      GeneratorWriter::System,    GeneratorWriter::Middleware};

// The middleware before the SYSTEM files.
inline const QList<GeneratorWriter> kMiddlewareFirstWriters = {
    GeneratorWriter::FbConfigC, GeneratorWriter::FbConfigH, GeneratorWriter::MainC,      GeneratorWriter::IntH,
    GeneratorWriter::IntC,      GeneratorWriter::ConfH,     GeneratorWriter::Middleware, GeneratorWriter::System};

// The passes of the configuration source, header, main.c and <prefix>_conf.h; with the XMC pin
// function where the family's XMC pins have a function of their own.
WriterPasses CommonPasses(bool xmcPinFunction);
// Every pass row named `from` runs `to` instead.
void ReplacePass(QList<WriterPassRow> &rows, const QString &from, const QString &to);
// The DMA passes of the one-converter multiplexer families: the family's own DMA files (source and
// header) where ownDmaFiles, main.c's DMA calls always.
WriterPasses OneAdcPasses(bool xmcPinFunction, bool ownDmaFiles);

// ---- the profile ----------------------------------------------------------------------------------------

// A profile with what most families take (the common writers and passes, a module define the template
// lacks failing the run) and the family's kinds, form, steps and three walks; the family sets the rest.
FamilyProfile Profile(const QList<int> &kinds, const FamilyForm &form, const Steps &steps, const Walk &source,
                      const Walk &header, const Walk &main);

// ---- middleware -----------------------------------------------------------------------------------------

// The USB application on the OTG cores, then FreeRTOS.
inline const QList<MiddlewareStep> kOtgMiddleware = {MiddlewareStep::WriteUsbAppFiles, MiddlewareStep::RunUsbGenerator,
                                                     MiddlewareStep::CopyFreeRtosTemplates,
                                                     MiddlewareStep::RunFreeRtosGenerator};
// kOtgMiddleware, then lwIP.
inline const QList<MiddlewareStep> kOtgLwipMiddleware = {
    MiddlewareStep::WriteUsbAppFiles,      MiddlewareStep::RunUsbGenerator,
    MiddlewareStep::CopyFreeRtosTemplates, MiddlewareStep::RunFreeRtosGenerator,
    MiddlewareStep::CopyLwipTemplates,     MiddlewareStep::RunLwipGenerator};

// ---- time-base tables -----------------------------------------------------------------------------------

// The time-base tables of APB1 and APB2 timers (numbers) and the handler sections (templates' order)
// of the SysTick and the named timer handlers ("TMR1_TMR10", "TMR3", ...).
TimeBaseTables TimeBase(std::initializer_list<int> apb1, std::initializer_list<int> apb2, const QStringList &handlers);
// The buses and handler sections of the C536E/C539/V536E, which the C68x shares.
const TimeBaseTables &TimeBaseTmr1To14();
// TMR15 to TMR17 on APB2, each counting in its own global handler (the E033, and the C610 that
// names its handlers alike).
const TimeBaseTables &TimeBaseTmr1To17Global();

// The requests that reach a second DMA1 channel of the one-converter multiplexer families through
// their remap, by channel, on channels 1 to lastChannel.
QList<FamilyForm::DmaRemapBlock> Dma1RemapBlocks(int lastChannel);

} // namespace family
