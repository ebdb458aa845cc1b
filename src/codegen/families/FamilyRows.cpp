// The row builders and the row sets several families share (FamilyRows.h).

#include "FamilyRows.h"

#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_CAN.h"
#include "codegen/GenerateCode_CMP.h"
#include "codegen/GenerateCode_CRC.h"
#include "codegen/GenerateCode_ACC.h"
#include "codegen/GenerateCode_DAC.h"
#include "codegen/GenerateCode_DEBUG.h"
#include "codegen/GenerateCode_EMAC.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_EXINT.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_IRTMR.h"
#include "codegen/GenerateCode_RTC.h"
#include "codegen/GenerateCode_SDIO.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_SPIM.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_USB_OTG.h"
#include "codegen/GenerateCode_WDT.h"
#include "codegen/GenerateCode_WWDT.h"
#include "codegen/GenerateCode_XMC.h"
#include "text/TemplateText.h"

namespace family {

// ---- dispatch steps -----------------------------------------------------------------------------------

DispatchStep FunctionBlock(unsigned lists)
{
    // The host is the plain GenerateCode_IP, so this step serves any kind that needs no emitter of
    // its own. The mask in lists is passed on as given, and the bool of EmitFunctionBlock becomes
    // the step's result unchanged.
    return Step<GenerateCode_IP>(lists, std::function<bool(GenerateCode_IP &, QString &)>(
                                            [](GenerateCode_IP &e, QString &t) { return e.EmitFunctionBlock(t); }));
}

// Fills the step by hand instead of through Step<>, because its entry reads only the instance name
// and the enabled flag. The step's list mask is not set here.
DispatchStep Keeper(const BlockKeeper &keeper)
{
    DispatchStep step;
    step.create = [](int kind, const QString &instance) { return std::make_unique<GenerateCode_IP>(kind, instance); };
    // The keeper is captured by value: callers such as KeepInstances build theirs as a local,
    // which is gone by the time the step runs.
    step.entry = [keeper](GenerateCode_IP &e, QString &t) { return KeepBlock(keeper, t, e.InstanceName(), e.IsEnabled()); };
    return step;
}

// Fills only the fallback tag and leaves the per-instance table empty, so KeepBlock resolves
// whatever instance it is given to the same section. KeepAny("crc") works on the section "crc
// function".
DispatchStep KeepAny(const QString &tag)
{
    return Keeper(BlockKeeper{{}, tag + QStringLiteral(" function")});
}

// Gives each instance a section of its own, named by its lower-case form: {"TMR6", "TMR7"} yields
// "tmr6 function" and "tmr7 function". No fallback tag is set, so an instance outside the list
// matches no section.
DispatchStep KeepInstances(const QStringList &instances)
{
    BlockKeeper keeper;
    for (const QString &instance : instances)
        keeper.tags.append({instance, instance.toLower() + QStringLiteral(" function")});
    return Keeper(keeper);
}

// Builds the same table as KeepInstances but returns the keeper itself, so that the caller can say
// what an unlisted instance yields. With othersPass true, KeepBlock reports success for it and
// leaves the text as it was; with false it reports failure.
BlockKeeper Instances(const QStringList &instances, bool othersPass)
{
    BlockKeeper keeper;
    for (const QString &instance : instances)
        keeper.tags.append({instance, instance.toLower() + QStringLiteral(" function")});
    keeper.othersPass = othersPass;
    return keeper;
}

// For templates whose section names do not all follow the lower-case rule. An instance found in
// names takes the section name given there, any other falls back to its lower-case form, and both
// get the " function" ending.
DispatchStep KeepSections(const QStringList &instances, const QHash<QString, QString> &names)
{
    BlockKeeper keeper;
    for (const QString &instance : instances)
        keeper.tags.append({instance, names.value(instance, instance.toLower()) + QStringLiteral(" function")});
    return Keeper(keeper);
}

// Stands in for an instance that has no generator: the step succeeds while the instance is
// disabled and fails once it is enabled. The text is never touched.
DispatchStep Unsupported()
{
    DispatchStep step;
    step.create = [](int kind, const QString &instance) { return std::make_unique<GenerateCode_IP>(kind, instance); };
    step.entry = [](GenerateCode_IP &e, QString &) { return !e.IsEnabled(); };
    return step;
}

// EmitPwcFunction takes a form besides the text, so the form is bound here by value and the step
// keeps the usual one-argument entry.
DispatchStep PwcStep(GenerateCode_PWC::Form form)
{
    return Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [form](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, form); }));
}

DispatchStep ScfgOptionsStep(GenerateCode_SCFG::I2sFullDuplex i2s, const GenerateCode_SCFG::Options &options,
                             bool removeBlankLines)
{
    // Only the enabled flags and the parameters are asked for. The lambda holds its own copy of
    // options, since the caller's reference need not last until the step runs.
    return Step<GenerateCode_SCFG>(HandEnabled | HandParams, std::function<bool(GenerateCode_SCFG &, QString &)>(
        [i2s, options, removeBlankLines](GenerateCode_SCFG &e, QString &t) {
            return e.EmitScfgOptionsFunction(t, i2s, options, removeBlankLines);
        }));
}

DispatchStep ErtcPinsStep(const QStringList &pinSignals)
{
    // The clock list is requested on top of the usual set-up lists, and the signal names travel
    // inside the step as a copy.
    return Step<GenerateCode_ERTC>(kSetUp | HandClock, std::function<bool(GenerateCode_ERTC &, QString &)>(
        [pinSignals](GenerateCode_ERTC &e, QString &t) { return e.EmitErtcPinsFunction(t, pinSignals); }));
}

// The caller picks both the lists and the chain. The lists must cover what the chosen chain reads,
// as nothing here adds to them.
DispatchStep UsartStep(unsigned lists, GenerateCode_USART::Chain chain)
{
    return Step<GenerateCode_USART>(lists, std::function<bool(GenerateCode_USART &, QString &)>(
        [chain](GenerateCode_USART &e, QString &t) { return e.EmitUsartFunctionWith(t, chain); }));
}

// The host of a family's DMA step: it hands the shared DMA emitter the requests in use and, as its
// entry needs them, the channel interrupts, and the split flags, folder and template root of the
// fb_dma files; it names the channel a failure stopped at.
class DmaStepHost : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;
    // Runs one entry of the shared DMA emitter on a fresh local object. The input is copied from
    // this host's members, and the dropped user code and the failure detail are copied back before
    // the object goes out of scope, so nothing else carries over between runs.
    bool Run(bool (GenerateCode_DMA::*entry)(QString &), bool writesFiles, QString &text)
    {
        GenerateCode_DMA dma(m_chipKind);
        dma.SetFamilyForm(Form());
        dma.SetDMAList(m_dmaList);
        dma.SetNVICList(m_nvicList);
        // Split flags, template root and output folder are handed over just for the entries that
        // write files; for the main calls the emitter keeps its own initial values.
        if (writesFiles) {
            dma.SetCodeSplitIP(m_codeSplitIP);
            dma.SetKeepUserCodeFlag(m_keepUserCode);
            dma.SetTemplateRoot(StepTemplateRoot());
            dma.SetDmaOutputDirectory(StepOutputDirectory());
        }
        const bool ok = (dma.*entry)(text);
        // Collected before the result is looked at, so that dropped user code is reported for a
        // failed run too. It is added to what the host already holds.
        m_stepDropped += dma.DroppedUserCodeTexts();
        // Copied only on failure, so a successful run leaves the host's detail as it was.
        if (!ok)
            SetFailureDetail(dma.FailureDetail());
        return ok;
    }
};

// The kind decides what the entry gets. Source receives the file settings and the channel
// interrupts, Header the file settings without the interrupts, and MainCalls neither.
DispatchStep DmaStep(bool (GenerateCode_DMA::*entry)(QString &), DmaStepKind kind)
{
    const bool writesFiles = kind != DmaStepKind::MainCalls;
    DispatchStep step;
    step.create = [](int kind, const QString &instance) { return std::make_unique<DmaStepHost>(kind, instance); };
    step.entry = [entry, writesFiles](GenerateCode_IP &e, QString &t) {
        // The cast holds only because create above makes a DmaStepHost. Change the two together.
        return static_cast<DmaStepHost &>(e).Run(entry, writesFiles, t);
    };
    // Only the source entry reads the channel interrupts (its remarks).
    step.lists = HandEnabled | HandDma | (kind == DmaStepKind::Source ? HandNvic : 0u);
    return step;
}

// The comparison is case sensitive, so the list must spell the names just as InstanceName returns
// them.
bool IsOneOf(const GenerateCode_IP &e, const QStringList &instances)
{
    return instances.contains(e.InstanceName());
}

// The base set that RemapFormSteps and OneAdcSteps copy and extend. Entries are assigned by key,
// so a later assignment under the same name replaces the one made here.
Steps SharedSteps()
{
    Steps s;
    s["KeepIPFunction"] = FunctionBlock();
    s["RemoveIPFunction"] = FunctionBlock();
    s["KeepCrcFunction"] = KeepAny("crc");
    s["KeepWdtFunction"] = KeepAny("wdt");
    s["KeepWwdtFunction"] = KeepAny("wwdt");
    s["KeepExintFunction"] = KeepAny("exint");
    // PWC has a block function of its own that also reads the parameters, which is why it does not
    // go through KeepAny like its neighbours.
    s["KeepPwcFunction"] = Step<GenerateCode_PWC>(HandEnabled | HandParams, &GenerateCode_PWC::KeepPwcFunctionBlock);
    s["KeepAccFunction"] = KeepAny("acc");
    s["KeepCanFunction"] = KeepInstances({"CAN1", "CAN2"});
    s["KeepI2cFunction"] = KeepInstances({"I2C1", "I2C2", "I2C3"});
    s["KeepTmr6Tmr7Function"] = KeepInstances({"TMR6", "TMR7"});
    s["KeepUsartFunction"] = Step<GenerateCode_USART>(HandEnabled | HandParams, &GenerateCode_USART::EmitUsartFunctionBlock);
    // A second name for the same step. The entry on the right must be filled first: operator[] on
    // a missing key would insert an empty step and copy that without complaint.
    s["RemoveUsartFunctionBlock"] = s["KeepUsartFunction"];
    s["GenerateAccFunction"] = Step<GenerateCode_ACC>(HandEnabled | HandParams | HandNvic, &GenerateCode_ACC::EmitAccFunction);
    s["GenerateCrcFunction"] = Step<GenerateCode_CRC>(kAllLists, &GenerateCode_CRC::EmitCrcFunction);
    s["GenerateWwdtFunction"] = Step<GenerateCode_WWDT>(kAllLists, &GenerateCode_WWDT::EmitWwdt);
    s["GenerateTmr6Tmr7Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr6Tmr7);
    return s;
}

// Starts from the shared set and requests the remap list for most peripherals through
// kAllWithRemaps. An emitter that reads remaps needs that flag in its mask, so keep it when
// changing a line here.
Steps RemapFormSteps()
{
    Steps s = SharedSteps();
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3", "SPI4"});
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3", "I2S4"});
    // The RTC section is kept by its own emitter, which is handed the enabled flags alone.
    s["KeepRtcFunction"] = Step<GenerateCode_RTC>(HandEnabled, &GenerateCode_RTC::KeepRtcFunctionSection);
    s["KeepUsbfsFunction"] = KeepAny("usbfs");
    s["KeepDacFunction"] = KeepAny("dac");
    s["KeepSpimFunction"] = KeepAny("spim");
    s["KeepXmcBankFunction"] = Step<GenerateCode_XMC>(HandEnabled, &GenerateCode_XMC::EmitXmcBankFunctionBlock);
    s["RemoveXmcBankFunctionBlock"] = s["KeepXmcBankFunction"];
    s["KeepEmacDefine"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacHeader);
    s["GenerateEmacHeaderFunction"] = s["KeepEmacDefine"];
    s["KeepEmacFunction"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacFunctionBlock);
    s["RemoveEmacFunction"] = s["KeepEmacFunction"];
    s["KeepDebugFunction"] = Step<GenerateCode_DEBUG>(HandEnabled | HandParams, &GenerateCode_DEBUG::EmitDebugFunctionBlock);

    s["GenerateUsartFunction"] = Step<GenerateCode_USART>(kAllWithRemaps, &GenerateCode_USART::EmitUsartFunction);
    // The Remove name leads to the generating step itself, so both names run the same emitter with
    // the same lists.
    s["RemoveUsartFunction"] = s["GenerateUsartFunction"];
    s["GenerateUsbfsFunction"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock | HandRemaps, &GenerateCode_USB_OTG::EmitUsbfsFunction);
    s["GenerateSpimFunction"] = Step<GenerateCode_SPIM>(kAllWithRemaps, &GenerateCode_SPIM::EmitSpimFunction);
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllWithRemaps, &GenerateCode_I2C::EmitI2cFunction);
    s["GenerateCanFunction"] = Step<GenerateCode_CAN>(kAllWithRemaps, &GenerateCode_CAN::EmitCanFunction);
    s["GenerateDacFunction"] = Step<GenerateCode_DAC>(kAllWithRemaps, &GenerateCode_DAC::EmitDacFunction);
    // The GPIO form of the external interrupt function; OneAdcSteps registers the SCFG form under
    // the same key. The mask is kAllLists, without the remaps.
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionGpio);
    s["GenerateXmcBankFunction"] = Step<GenerateCode_XMC>(kAllLists, &GenerateCode_XMC::EmitXmcBankFunction);
    s["RemoveXmcBankInitBlock"] = s["GenerateXmcBankFunction"];
    // The ADC step needs the clock list besides all lists and the remaps, as it does in
    // OneAdcSteps.
    s["GenerateAdcFunction"] = Step<GenerateCode_ADC>(kAllWithRemaps | HandClock, &GenerateCode_ADC::EmitAdcFunction);
    s["GenerateTmrFunction"] = Step<GenerateCode_TMR>(kAllWithRemaps, &GenerateCode_TMR::EmitTmrFunction);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllWithRemaps, &GenerateCode_TMR::EmitTmrGeneralPlusFunction);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllWithRemaps, &GenerateCode_TMR::EmitTmrGeneralFunction);
    s["GenerateTmr5Function"] = Step<GenerateCode_TMR>(kAllWithRemaps, &GenerateCode_TMR::EmitTmr5Function);
    // Replaces the shared entry of this name: the emitter is the same, but here it is handed the
    // remap list as well.
    s["GenerateTmr6Tmr7Function"] = Step<GenerateCode_TMR>(kAllWithRemaps, &GenerateCode_TMR::EmitTmr6Tmr7);
    s["GenerateTmr2ChFunction"] = Step<GenerateCode_TMR>(kAllWithRemaps, &GenerateCode_TMR::EmitTmr2Ch);
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllWithRemaps, &GenerateCode_TMR::EmitTmrSingleChannelFunction);
    s["GenerateRtcFunction"] = Step<GenerateCode_RTC>(kSetUp | HandClock | HandRemaps, &GenerateCode_RTC::EmitRtcFunction);
    // Does what PwcStep does, with the form fixed to WakeupPin1. A family that needs another form
    // has to assign this key again with PwcStep.
    s["GeneratePwcFunction"] = Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, GenerateCode_PWC::Form::WakeupPin1); }));
    s["GenerateSpiFunction"] = Step<GenerateCode_SPI>(kAllWithRemaps, &GenerateCode_SPI::EmitSpi1To4);
    s["GenerateI2sFunction"] = Step<GenerateCode_I2S>(kAllWithRemaps, &GenerateCode_I2S::EmitI2s1To4);
    s["GenerateWdtFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtFunction);
    s["GenerateEmacFunction"] = Step<GenerateCode_EMAC>(kSetUp | HandRemaps, &GenerateCode_EMAC::EmitEmacFunction);
    s["RemoveEmacInitBlock"] = s["GenerateEmacFunction"];
    s["GenerateSdioFunction"] = Step<GenerateCode_SDIO>(kAllWithRemaps, &GenerateCode_SDIO::EmitSdioFunction);
    s["RemoveSdioInitBlock"] = s["GenerateSdioFunction"];
    s["GenerateDebugFunction"] = Step<GenerateCode_DEBUG>(HandEnabled | HandParams, &GenerateCode_DEBUG::EmitDebugFunction);
    return s;
}

// Only adds to the shared set; none of its keys replaces a shared one. The peripherals here use
// kAllLists or narrower masks plus the clock where needed, and no remaps are requested.
Steps OneAdcSteps()
{
    Steps s = SharedSteps();
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["KeepAdc1Function"] = KeepAny("adc1");
    s["KeepTmr1Function"] = KeepInstances({"TMR1"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    // Two names for one step, so templates or walks may use either.
    s["KeepScfgFunctionSection"] = s["KeepScfgFunction"];
    // Keeps I2C1 and I2C2 and fails for any other instance.
    s["KeepI2c1I2c2Function"] = Keeper(Instances({"I2C1", "I2C2"}));
    // The C610 and C611/C615 comparator (CMP1) on the emitter's one-comparator form.
    s["KeepCmp1Function"] = KeepAny("cmp1");
    s["GenerateCmp1Function"] = Step<GenerateCode_CMP>(kSetUp | HandClock, &GenerateCode_CMP::EmitCmpFunction);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    // Takes the pins and the table directly instead of the whole of kAllLists.
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    const unsigned withClock = kAllLists | HandClock;
    s["GenerateAdcFunction"] = Step<GenerateCode_ADC>(withClock, &GenerateCode_ADC::EmitAdc1Function);
    // TMR1 takes the family's timer form.
    s["GenerateTmr1Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr1Function);
    // These three keys must match the pass names that OneAdcPasses puts in place of the common DMA
    // passes. Rename them in both places or the pass finds no step.
    s["GenerateDmaFunction"] = DmaStep(&GenerateCode_DMA::EmitDmaChannelInit, DmaStepKind::Source);
    s["GenerateDmaHeaderFunction"] = DmaStep(&GenerateCode_DMA::EmitDmaChannelDefines, DmaStepKind::Header);
    s["GenerateDmaMainCalls"] = DmaStep(&GenerateCode_DMA::EmitDmaMainChannels, DmaStepKind::MainCalls);
    return s;
}

// Changes the caller's set in place. The TMR16 and TMR17 names are the ones Tmr16Tmr17ScfgKindRows
// refers to, so the two must stay in agreement.
void AddTmr15To17Steps(Steps &s)
{
    s["KeepTmr15Function"] = KeepInstances({"TMR15"});
    // One step covers both timers; the instance at hand selects "tmr16 function" or "tmr17
    // function" when the step runs.
    s["KeepTmr16Tmr17Function"] = KeepInstances({"TMR16", "TMR17"});
    s["GenerateTmr15Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr15Function);
    s["GenerateTmr16Tmr17Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr16Tmr17Function);
}

// Assigns by key, so an entry already in the set under one of these names, such as
// GenerateCanFunction, is replaced. Call it after the base set is built and before any
// family-specific change to the same keys.
void AddSpi1To3OtgSteps(Steps &s)
{
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3"});
    s["DropSpiFunctionBlock"] = s["KeepSpiFunction"];
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3"});
    s["RemoveI2sFunctionBlock"] = s["KeepI2sFunction"];
    s["KeepTmr2Function"] = KeepInstances({"TMR2"});
    s["KeepUsbOtgFs1Function"] = KeepAny("usb_otgfs1");
    s["GenerateCanFunction"] = Step<GenerateCode_CAN>(kAllLists, &GenerateCode_CAN::EmitCan1Can2);
    s["GenerateSpi1To3Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To3);
    s["DropSpiInitBlock"] = s["GenerateSpi1To3Function"];
    s["GenerateI2s1To3Function"] = Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1To3);
    s["RemoveI2sPinsBlock"] = s["GenerateI2s1To3Function"];
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2PlusFunction);
    // The clock list is requested besides the set-up lists, for the form of the emitter that works
    // with a divider.
    s["GenerateUsbOtgFs1Function"] =
        Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFs1FunctionWithDivider);
}

// ---- walks --------------------------------------------------------------------------------------------

WalkRow ByName(const QStringList &names, const QString &step)
{
    // The false flag makes the row match on names, of which it may hold several. No presence is
    // recorded until the row is passed through one of the Recording functions.
    return WalkRow{names, false, step, WalkRow::None, QString()};
}

// The true flag makes the row match on the instance, so it carries a single key where ByName takes
// a list.
WalkRow ByInstance(const QString &instance, const QString &step)
{
    return WalkRow{{instance}, true, step, WalkRow::None, QString()};
}

// Takes the row by value and returns the changed copy, so it can be wrapped round ByName or
// ByInstance inside a table. The row then records presence under the given instance, which need
// not be one of its own names.
WalkRow Recording(WalkRow row, const QString &instance)
{
    row.presence = WalkRow::Instance;
    row.presenceKey = instance;
    return row;
}

// Here the key is not fixed in the row, so presenceKey stays empty.
WalkRow RecordingName(WalkRow row)
{
    row.presence = WalkRow::ByName;
    return row;
}

// Sets the list of keys rather than the single one; the three Recording functions each overwrite
// the presence mode, so the outermost call decides.
WalkRow RecordingAny(WalkRow row, const QStringList &instances)
{
    row.presence = WalkRow::InstanceOf;
    row.presenceKeys = instances;
    return row;
}

// Rows for peripherals found absent: the serial one first, then the XMC banks, then EMAC. xmcKinds
// and xmcBanks are parallel lists, so xmcBanks must hold at least as many entries as xmcKinds.
QList<AbsentRow> SerialXmcEmacAbsent(const QString &serial, const QStringList &xmcKinds, const QStringList &xmcBanks,
                                     const QString &serialStep, const QString &xmcStep, const QString &emacStep)
{
    QList<AbsentRow> rows = {{serial, serialStep, serial, {}}};
    for (int i = 0; i < xmcKinds.size(); ++i)
        rows.append({xmcKinds[i], xmcStep, xmcBanks[i], {}});
    rows.append({"EMAC", emacStep, "EMAC", {}});
    return rows;
}

namespace {

// Turns a kind into the middle part of a step name: the first letter stays and the rest goes to
// lower case, so "USART" gives "Usart" and "I2C" gives "I2c". TMR6_7 is a special case because the
// rule would give "Tmr6_7", while the steps are registered as "Tmr6Tmr7".
QString StepName(const QString &kind)
{
    return kind == QLatin1String("TMR6_7") ? QStringLiteral("Tmr6Tmr7") : kind.left(1) + kind.mid(1).toLower();
}

// These three kinds are matched by instance and the others by name. NamedRows and NamedKindRows
// both ask here, so the two kinds of table agree.
bool ByItsInstance(const QString &kind)
{
    return kind == QLatin1String("ACC") || kind == QLatin1String("IRTMR") || kind == QLatin1String("SCFG");
}

// Derives each row from the kind alone. With the verb "Generate", "CRC" becomes a by-name row for
// GenerateCrcFunction and "ACC" a by-instance row for GenerateAccFunction. The step must exist
// under exactly that name in the family's set.
QList<WalkRow> NamedRows(const QStringList &kinds, const QString &verb)
{
    QList<WalkRow> rows;
    for (const QString &kind : kinds) {
        const QString step = verb + StepName(kind) + QStringLiteral("Function");
        rows << (ByItsInstance(kind) ? ByInstance(kind, step) : ByName({kind}, step));
    }
    return rows;
}

} // namespace

QList<WalkRow> SourceRows(const QStringList &kinds)
{
    return NamedRows(kinds, QStringLiteral("Generate"));
}

QList<WalkRow> KeepRows(const QStringList &kinds)
{
    return NamedRows(kinds, QStringLiteral("Keep"));
}

// The source column generates, while header and main both keep. The last field is left empty, so
// TableWalk makes rows that record no presence.
QList<KindRow> NamedKindRows(const QStringList &kinds)
{
    QList<KindRow> rows;
    for (const QString &kind : kinds) {
        const QString name = StepName(kind) + QStringLiteral("Function");
        rows << KindRow{{kind}, ByItsInstance(kind), QStringLiteral("Generate") + name, QStringLiteral("Keep") + name,
                        QStringLiteral("Keep") + name, QString()};
    }
    return rows;
}

// Both timers share one set of steps but need separate rows, as a by-instance row uses a single
// name. Only SCFG records its presence.
QList<KindRow> Tmr16Tmr17ScfgKindRows()
{
    return {{{"TMR16"}, true, "GenerateTmr16Tmr17Function", "KeepTmr16Tmr17Function", "KeepTmr16Tmr17Function", ""},
            {{"TMR17"}, true, "GenerateTmr16Tmr17Function", "KeepTmr16Tmr17Function", "KeepTmr16Tmr17Function", ""},
            {{"SCFG"}, true, "GenerateScfgFunction", "KeepScfgFunction", "KeepScfgFunction", "SCFG"}};
}

// Turns one column of the table into a walk, so that source, header and main are described once
// and keep the same row order. Column 0 is the source, 1 the header, and any other value the main
// file.
Walk TableWalk(const QList<KindRow> &table, int column, const QList<AbsentRow> &sourceAbsent,
               const QList<AbsentRow> &otherAbsent)
{
    Walk w;
    for (const KindRow &r : table) {
        const QString &step = column == 0 ? r.source : column == 1 ? r.header : r.main;
        // A by-instance row uses just the first of its names, so names must not be empty there and
        // further entries would be ignored.
        WalkRow row = r.byInstance ? ByInstance(r.names.first(), step) : ByName(r.names, step);
        w.rows << (r.records.isEmpty() ? row : Recording(row, r.records));
    }
    // Header and main share one list of absent rows; only the source has its own.
    w.absent = column == 0 ? sourceAbsent : otherAbsent;
    return w;
}

// ---- peripheral clocks, module defines and driver modules -------------------------------------------

QList<C> Enabled(const QStringList &instances)
{
    QList<C> out;
    for (const QString &i : instances)
        out.append({C::Enabled, i});
    return out;
}

// Two conditions on the same instance: that it is enabled, and the other kind, such as Timebase or
// Printf.
QList<C> EnabledOr(C::Kind other, const QString &instance)
{
    return {{C::Enabled, instance}, {other, instance}};
}

// Flattens the pairs into one list, so two instances give four conditions, each instance's pair
// side by side.
QList<C> EnabledOrEach(C::Kind other, const QStringList &instances)
{
    QList<C> out;
    for (const QString &i : instances)
        out += EnabledOr(other, i);
    return out;
}

QList<C> Ports(const QStringList &ports)
{
    QList<C> out;
    for (const QString &p : ports)
        out.append({C::Port, p});
    return out;
}

PeriphClockRow Clock(const QString &name, const QList<C> &when)
{
    return PeriphClockRow{name, when, {}};
}

// The second condition covers a timer that serves as the time base. "TMR3" gives the line "tmr3"
// with Enabled and Timebase, both on TMR3.
PeriphClockRow TimerClock(const QString &timer)
{
    return Clock(timer.toLower(), EnabledOr(C::Timebase, timer));
}

// As for the timers, with the printf port as the second condition.
PeriphClockRow SerialClock(const QString &usart)
{
    return Clock(usart.toLower(), EnabledOr(C::Printf, usart));
}

// SPI and I2S of one number share a clock line: n = 1 gives "spi1" with conditions on SPI1 and
// I2S1.
PeriphClockRow SpiClock(int n)
{
    return Clock(QStringLiteral("spi%1").arg(n), Enabled({QStringLiteral("SPI%1").arg(n), QStringLiteral("I2S%1").arg(n)}));
}

DriverModuleRow Driver(const QString &module, const QList<C> &when)
{
    return DriverModuleRow{module, when, false};
}

// The define is derived from the module name, so "adc" gives ADC_MODULE_ENABLED.
ModuleDriverRow ModuleRowWhen(const QString &module, const QList<C> &when)
{
    return ModuleDriverRow{module.toUpper() + QStringLiteral("_MODULE_ENABLED"), module, when, false, {}};
}

// The empty define name marks a driver that hangs on no module define; its condition is kAlways.
ModuleDriverRow ModuleAlways(const QString &module)
{
    return ModuleDriverRow{QString(), module, kAlways, false, {}};
}

namespace {

// These modules bypass the condition tables in the three table builders below.
bool AlwaysInProject(const QString &module)
{
    return module == QLatin1String("crm") || module == QLatin1String("pwc") || module == QLatin1String("flash") ||
           module == QLatin1String("misc");
}

// Looks in three places in turn: the fixed modules, then the caller's table, then the default that
// the instance of the same name is enabled. "wdt" without an entry gives Enabled on WDT, and an
// entry for "crm" has no effect, because the fixed modules are tested first.
QList<C> ConditionOf(const QString &module, const QHash<QString, QList<C>> &when)
{
    return AlwaysInProject(module) ? kAlways : when.value(module, Enabled({module.toUpper()}));
}

// The order is a list of names separated by spaces. Repeated spaces are skipped, and an empty
// string gives no rows.
QStringList Modules(const QString &order)
{
    return order.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// The rows come out in the order of the names given. The fixed modules get a row without a define
// here, unlike in ModuleRows.
QList<ModuleDriverRow> ModuleDriverTable(const QString &order, const QHash<QString, QList<C>> &when)
{
    QList<ModuleDriverRow> rows;
    for (const QString &module : Modules(order))
        rows << (AlwaysInProject(module) ? ModuleAlways(module) : ModuleRowWhen(module, ConditionOf(module, when)));
    return rows;
}

// Every module gets a define name here, the fixed ones included: "crm" becomes CRM_MODULE_ENABLED
// with kAlways.
QList<ModuleRow> ModuleRows(const QString &order, const QHash<QString, QList<C>> &when)
{
    QList<ModuleRow> rows;
    for (const QString &module : Modules(order))
        rows << ModuleRow{module.toUpper() + QStringLiteral("_MODULE_ENABLED"), ConditionOf(module, when), {}};
    return rows;
}

QList<DriverModuleRow> DriverRows(const QString &order, const QHash<QString, QList<C>> &when)
{
    QList<DriverModuleRow> rows;
    for (const QString &module : Modules(order))
        rows << Driver(module, ConditionOf(module, when));
    return rows;
}

// The order of the appends is the order of the clock rows, so a new line belongs at its place in
// the sequence and not at the end. Names in optional switch single lines on; a name that no test
// here asks for is ignored.
QList<PeriphClockRow> OneAdcClocks(const QStringList &ports, const QStringList &timers, const QStringList &usarts,
                                   const QStringList &optional, const QList<C> &scfgUsers, const QStringList &xmcBanks)
{
    QList<PeriphClockRow> rows;
    // DMA lines depend on a Dma condition for the controller rather than on an enabled instance.
    rows << Clock("dma1", {{C::Dma, "DMA1"}});
    if (optional.contains("dma2"))
        rows << Clock("dma2", {{C::Dma, "DMA2"}});
    rows << Clock("crc", Enabled({"CRC"}));
    for (const QString &port : ports)
        rows << Clock(port.toLower(), {{C::Port, port}});
    // The caller supplies these conditions, because which peripherals need SCFG differs between
    // families.
    rows << Clock("scfg", scfgUsers);
    if (optional.contains("cmp"))
        rows << Clock("cmp", Enabled({"CMP1"}));
    rows << Clock("adc1", Enabled({"ADC1"}));
    // The instance is the upper-case form of the line, so "usb_otgfs1" asks for USB_OTGFS1. The
    // order in this list holds whatever the order in optional.
    for (const QString line : {"acc", "dac", "usb_otgfs1"})
        if (optional.contains(line))
            rows << Clock(line, Enabled({QString(line).toUpper()}));
    // One line for all banks, with a condition for each bank the caller names.
    if (optional.contains("xmc"))
        rows << Clock("xmc", Enabled(xmcBanks));
    for (const QString &timer : timers)
        rows << TimerClock(timer);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(1) << SpiClock(2);
    if (optional.contains("spi3"))
        rows << SpiClock(3);
    for (const QString &usart : usarts)
        rows << SerialClock(usart);
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"}));
    if (optional.contains("i2c3"))
        rows << Clock("i2c3", Enabled({"I2C3"}));
    rows << Clock("can1", Enabled({"CAN1"}));
    if (optional.contains("can2"))
        rows << Clock("can2", Enabled({"CAN2"}));
    // ERTC is listed beside PWC, so the real-time clock has a part in this line even without PWC
    // itself.
    rows << Clock("pwc", Enabled({"PWC", "ERTC"}));
    return rows;
}

// ---- writers and their passes ---------------------------------------------------------------------------

WriterPasses CommonPasses(bool xmcPinFunction)
{
    using P = WriterPassRow;
    // Rows flagged Unsplit or Split name the pass for one of the two code layouts; rows without a
    // flag keep the default of WriterPassRow.
    WriterPasses w;
    w.source = {{"GenerateFbConfigCIPs", P::Unsplit}, {"WriteFbInstanceC", P::Split}};
    w.header = {{"GenerateFbConfigHIPs", P::Unsplit}, {"WriteFbInstanceH", P::Split}};
    w.main = {{"ReplaceSplitIncludeSection"}, {"GenerateMainCIPs"}};
    // Added at this point so that the XMC passes stand after the instance passes and before the
    // common ones. Appending them to the finished lists would change that order.
    if (xmcPinFunction) {
        w.source << P{"GenerateXmcFunction", P::Unsplit};
        w.header << P{"KeepXmcGpioFunction", P::Unsplit};
        w.main << P{"KeepXmcGpioFunction"};
    }
    // The source generates the clock and interrupt sections where header and main run the Keep
    // passes on them, so the three lists must change together.
    w.source << P{"ReplaceConfigPeriphClockSection"} << P{"ReplaceConfigNvicSection"} << P{"GenerateDmaChannelInit"}
             << P{"GenerateClockConfig"} << P{"GenerateGpioFunction"};
    w.header << P{"KeepConfigPeriphClockSection"} << P{"KeepConfigNvicSection"} << P{"GenerateDmaChannelDefines"}
             << P{"GenerateClkoutFunction"} << P{"GenerateGpioHeaderFunction"} << P{"ReplaceUserLabelSection"};
    w.main << P{"KeepConfigPeriphClockSection"} << P{"KeepConfigNvicSection"} << P{"GenerateDmaMainChannels"}
           << P{"GenerateClkoutFunction"} << P{"KeepGpioFunction"};
    w.conf = {{"ReplaceHextValue"}, {"DisableUnusedModuleDefines"}};
    return w;
}

// Renames in place, so a pass keeps its position and its split flag. Each row with the old name is
// changed; if there is none, the list stays as it is and no error is raised.
void ReplacePass(QList<WriterPassRow> &rows, const QString &from, const QString &to)
{
    for (WriterPassRow &row : rows)
        if (row.pass == from)
            row.pass = to;
}

// The main pass is renamed in either case, while the source and header passes change only when the
// family has DMA files of its own. The new names are keys that OneAdcSteps registers.
WriterPasses OneAdcPasses(bool xmcPinFunction, bool ownDmaFiles)
{
    WriterPasses w = CommonPasses(xmcPinFunction);
    if (ownDmaFiles) {
        ReplacePass(w.source, "GenerateDmaChannelInit", "GenerateDmaFunction");
        ReplacePass(w.header, "GenerateDmaChannelDefines", "GenerateDmaHeaderFunction");
    }
    ReplacePass(w.main, "GenerateDmaMainChannels", "GenerateDmaMainCalls");
    return w;
}

// Fills the parts families have in common and returns by value, so a family can still adjust the
// result.
FamilyProfile Profile(const QList<int> &kinds, const FamilyForm &form, const Steps &steps, const Walk &source,
                      const Walk &header, const Walk &main)
{
    FamilyProfile p;
    p.kinds = kinds;
    p.form = form;
    p.writers = kCommonWriters;
    // The plain passes without the XMC pin function. A family that needs that function or the
    // OneAdcPasses form has to set this field anew.
    p.passes = CommonPasses(false);
    p.missingModuleFails = true;
    p.steps = steps;
    p.source = source;
    p.header = header;
    p.main = main;
    return p;
}

// ---- time-base tables -----------------------------------------------------------------------------------

TimeBaseTables TimeBase(std::initializer_list<int> apb1, std::initializer_list<int> apb2, const QStringList &handlers)
{
    // Time-base sources and the interrupt-source section that calls the tick counter for each, in the
    // templates' order.
    static const QList<QPair<QString, QStringList>> all = {
        {QStringLiteral("SysTick"), {QStringLiteral("SysTick")}},
        {QStringLiteral("TMR1_TMR10"), {QStringLiteral("TMR1"), QStringLiteral("TMR10")}},
        {QStringLiteral("TMR1"), {QStringLiteral("TMR1")}},
        {QStringLiteral("TMR2"), {QStringLiteral("TMR2")}},
        {QStringLiteral("TMR3"), {QStringLiteral("TMR3")}},
        {QStringLiteral("TMR4"), {QStringLiteral("TMR4")}},
        {QStringLiteral("TMR5"), {QStringLiteral("TMR5")}},
        {QStringLiteral("TMR6"), {QStringLiteral("TMR6")}},
        {QStringLiteral("TMR7"), {QStringLiteral("TMR7")}},
        {QStringLiteral("TMR8_TMR13"), {QStringLiteral("TMR8"), QStringLiteral("TMR13")}},
        {QStringLiteral("TMR8"), {QStringLiteral("TMR8")}},
        {QStringLiteral("TMR9"), {QStringLiteral("TMR9")}},
        {QStringLiteral("TMR11"), {QStringLiteral("TMR11")}},
        {QStringLiteral("TMR12"), {QStringLiteral("TMR12")}},
        {QStringLiteral("TMR13"), {QStringLiteral("TMR13")}},
        {QStringLiteral("TMR14"), {QStringLiteral("TMR14")}},
        {QStringLiteral("TMR15"), {QStringLiteral("TMR15")}},
        {QStringLiteral("TMR16"), {QStringLiteral("TMR16")}},
        {QStringLiteral("TMR17"), {QStringLiteral("TMR17")}},
        {QStringLiteral("TMR20"), {QStringLiteral("TMR20")}},
    };
    // Turns numbers into names, so 3 becomes "TMR3".
    const auto timers = [](std::initializer_list<int> numbers) {
        QStringList names;
        for (int n : numbers)
            names << QStringLiteral("TMR") + QString::number(n);
        return names;
    };
    // The two timer lists keep the caller's order; the handler sections start empty and are filled
    // by the loop below.
    TimeBaseTables tables{timers(apb1), timers(apb2), {}};
    // Walks the full table rather than handlers, so the result follows the table's order whatever
    // order the caller used. SysTick is taken even if not asked for, and a handler name missing
    // from the table is dropped silently. "TMR1_TMR10" gives the section
    // "TimeBase_TMR1_TMR10_Handler" with the sources TMR1 and TMR10.
    for (const auto &row : all)
        if (row.first == QLatin1String("SysTick") || handlers.contains(row.first))
            tables.handlerSections << qMakePair(QStringLiteral("TimeBase_") + row.first + QStringLiteral("_Handler"),
                                                row.second);
    return tables;
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
// TMR1, TMR8, TMR10 and TMR13 appear in the timer lists but have no handler name of their own:
// they are covered by the combined TMR1_TMR10 and TMR8_TMR13 entries.
const TimeBaseTables &TimeBaseTmr1To14()
{
    static const TimeBaseTables tables =
        TimeBase({2, 3, 4, 5, 6, 7, 12, 13, 14}, {1, 8, 9, 10, 11},
                 {"TMR1_TMR10", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR8_TMR13", "TMR9", "TMR11", "TMR12", "TMR14"});
    return tables;
}

// Here each timer in the lists has its own handler entry, with no combined names. The table is
// built once, as in TimeBaseTmr1To14.
const TimeBaseTables &TimeBaseTmr1To17Global()
{
    static const TimeBaseTables tables =
        TimeBase({3, 6, 14}, {1, 15, 16, 17}, {"TMR1", "TMR3", "TMR6", "TMR14", "TMR15", "TMR16", "TMR17"});
    return tables;
}

// Selects the remap blocks up to the family's last DMA channel, in table order. A lastChannel of 5
// gives the first seven of the thirteen blocks, 7 gives them all, and anything below 2 gives an
// empty list.
QList<FamilyForm::DmaRemapBlock> Dma1RemapBlocks(int lastChannel)
{
    // A request may appear at two channels with different block names: TMR16_CH1 has one block at
    // channel 4 and another, ending in "remap2", at channel 6. Both must be listed, as the filter
    // looks only at the channel.
    const QList<FamilyForm::DmaRemapBlock> all = {
        {2, "ADC1", "adc_dma_remap"},
        {2, "TMR17_CH1", "tmr17_ch1_dma_remap"},
        {2, "TMR17_OVERFLOW", "tmr17_overflow_dma_remap"},
        {4, "USART1_TX", "usart1_tx_dma_remap"},
        {4, "TMR16_CH1", "tmr16_ch1_dma_remap"},
        {4, "TMR16_OVERFLOW", "tmr16_overflow_dma_remap"},
        {5, "USART1_RX", "usart1_rx_dma_remap"},
        {6, "TMR3_CH1", "tmr3_ch1_dma_remap"},
        {6, "TMR3_TRIG", "tmr3_trig_dma_remap"},
        {6, "TMR16_CH1", "tmr16_ch1_dma_remap2"},
        {6, "TMR16_OVERFLOW", "tmr16_overflow_dma_remap2"},
        {7, "TMR17_CH1", "tmr17_ch1_dma_remap2"},
        {7, "TMR17_OVERFLOW", "tmr17_overflow_dma_remap2"}
    };
    QList<FamilyForm::DmaRemapBlock> blocks;
    for (const FamilyForm::DmaRemapBlock &block : all)
        if (block.channel <= lastChannel)
            blocks.append(block);
    return blocks;
}

} // namespace family

// Finds the section for the instance and leaves the rest to ReplaceSection. With the keeper for
// TMR6 and TMR7, "TMR7" leads to "tmr7 function", while "TMR1" finds no tag and returns
// othersPass.
bool KeepBlock(const BlockKeeper &keeper, QString &text, const QString &instance, bool enabled)
{
    // The fallback tag is set first and a matching table entry overrides it, so a keeper may hold
    // both. The first match wins if an instance is listed twice.
    QString tag = keeper.anyTag;
    for (const auto &entry : keeper.tags) {
        if (entry.first == instance) {
            tag = entry.second;
            break;
        }
    }
    // Without a tag there is no section to work on, so the text stays untouched and the keeper
    // decides whether that counts as success. This is reached even when the instance is enabled.
    if (tag.isEmpty())
        return keeper.othersPass;
    // The enabled flag goes along with the tag, so one step serves both enabled and disabled
    // instances, and the result of ReplaceSection is the result of the step.
    return ReplaceSection(text, tag, enabled);
}
