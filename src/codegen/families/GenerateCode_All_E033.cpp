// The E033 family (Cortex-M0+ series E033): its form, passes, walks, dispatch steps, clock, module
// and driver rows, in the order a run meets them.

#include "GenerateCode_All_E033.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_CAN.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_EXINT.h"
#include "codegen/GenerateCode_HWDIV.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_IRTMR.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_WDT.h"

using namespace family;

namespace {

// The tmr row of E033ModuleDrivers reads this list, testing each timer both as an enabled page and
// as the time base.
const QStringList kE033Timers = {"TMR1", "TMR3", "TMR6", "TMR14", "TMR15", "TMR16", "TMR17"};
const QStringList kE033Usarts = {"USART1", "USART2", "USART3", "USART4"};

// Built once, on the first call, and returned by reference afterwards. ProfileE033 passes it on,
// so a change here reaches every generator of the family.
const FamilyForm &FormE033()
{
    static const FamilyForm form = [] {
        FamilyForm f;
        f.pwcSixWakeupPins = true;
        f.rtosPort = QStringLiteral("ARM_CM0");
        f.folderMessages = false;
        // The form keeps only an address, so the tables must outlive it. The function has to go on
        // returning a reference to lasting tables, not to a local.
        f.timeBase = &TimeBaseTmr1To17Global();
        f.dmaRouting = F::DmaRouting::Flexible;
        f.dmaNaming = F::DmaPeripheralNaming::I2sExtAware;
        f.dma1Channels = 5;
        // Zero agrees with the clock table and the dma module row, which both test DMA1 alone.
        f.dma2Channels = 0;
        f.adc = F::AdcChain::Precharge;
        f.moduleDefineFill = QLatin1Char(' ');
        return f;
    }();
    return form;
}

// The common passes with the NVIC section's priority form: no group line, each exception and
// interrupt line rewritten or dropped.
WriterPasses E033Passes()
{
    // The common rows must be in place first, because each swap finds its row by name. The source
    // list holds the Replace variant of the NVIC pass, while the header and main.c lists hold the
    // Keep variant, hence the different names below.
    WriterPasses w = CommonPasses(false);
    ReplacePass(w.source, "ReplaceConfigNvicSection", "ReplaceConfigNvicPriorities");
    ReplacePass(w.header, "KeepConfigNvicSection", "KeepConfigNvicPriorities");
    ReplacePass(w.main, "KeepConfigNvicSection", "KeepConfigNvicPriorities");
    return w;
}

// One kind table serves the three walks; a step name per column (source, header, main.c). SCFG, I2S2
// and SPI2 are removed after the walk when no page of theirs was met.
const QList<KindRow> &E033KindTable()
{
    // Each row gives the page names, a flag, the three step names and the instance to record for
    // the closing steps. The SPI row, for example, yields GenerateSpi1To3Function for the source,
    // KeepSpiFunction for both other walks, and records SPI2. Among the rows written out here,
    // only the USART one uses different steps for the header and main.c. Every step name must have
    // an entry in the table from E033Steps.
    static const QList<KindRow> rows = QList<KindRow>{
        {kUsart, false, "GenerateUsartFunction", "KeepIPFunction", "KeepUsartFunction", ""},
        {{"SPI"}, false, "GenerateSpi1To3Function", "KeepSpiFunction", "KeepSpiFunction", "SPI2"},
        {{"I2S"}, false, "GenerateI2s1To3Function", "KeepI2sFunction", "KeepI2sFunction", "I2S2"},
        {{"I2C"}, false, "GenerateI2cFunctionWithClock", "KeepI2c1To3Function", "KeepI2c1To3Function", ""},
        {{"WDT"}, false, "GenerateWdtWindowFunction", "KeepWdtFunction", "KeepWdtFunction", ""},
        {{"ADC"}, false, "GenerateAdcFunction", "KeepAdc1Function", "KeepAdc1Function", ""},
        {{"TMR6"}, true, "GenerateTmr6Function", "KeepTmr6Tmr7Function", "KeepTmr6Tmr7Function", ""},
        {{"TMR14"}, true, "GenerateTmr14Function", "KeepTmr13Tmr14Function", "KeepTmr13Tmr14Function", ""},
    } + Tmr16Tmr17ScfgKindRows() +
        NamedKindRows({"CRC", "WWDT", "ERTC", "EXINT", "PWC", "TMR1", "TMR3", "TMR15", "IRTMR", "CAN", "HWDIV"});
    return rows;
}

// Column 0 is the source walk, 1 the header and 2 main.c; ProfileE033 calls it once for each.
Walk E033Walk(int column)
{
    // The first list holds closing steps of the source walk, the second those of the header and
    // main.c. With an I2S1 page but no I2S2 page, the source walk ends with RemoveI2sPinsBlock for
    // "I2S2" and the other two with RemoveI2sFunctionBlock.
    return TableWalk(E033KindTable(), column,
                     {{"SCFG", "RemoveScfgFunction", "SCFG", {}},
                      {"I2S2", "RemoveI2sPinsBlock", "I2S2", {}},
                      {"SPI2", "DropSpiInitBlock", "SPI2", {}}},
                     {{"SCFG", "KeepScfgFunctionSection", "SCFG", {}},
                      {"I2S2", "RemoveI2sFunctionBlock", "I2S2", {}},
                      {"SPI2", "DropSpiFunctionBlock", "SPI2", {}}});
}

// Maps the step names used by the walks to callables. It starts from the shared steps, and each
// assignment adds an entry or replaces the shared one of that name. A walk name not set here, such
// as KeepWdtFunction, has to come from SharedSteps.
Steps E033Steps()
{
    Steps s = SharedSteps();
    // The USART, I2C and ADC fill steps take this mask; the SPI, I2S and timer steps get the same
    // lists without the clock.
    const unsigned withClock = kAllLists | HandClock;
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2"});
    // The closing step shares the keeper of the walk and differs only in the instance it is asked
    // for. The copy takes the entry as it stands, so the keeper must be assigned first; the same
    // holds for the other aliases below.
    s["DropSpiFunctionBlock"] = s["KeepSpiFunction"];
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2"});
    s["RemoveI2sFunctionBlock"] = s["KeepI2sFunction"];
    s["KeepI2c1To3Function"] = KeepInstances({"I2C1", "I2C2"});
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["KeepAdc1Function"] = KeepAny("adc1");
    s["KeepTmr1Function"] = KeepInstances({"TMR1"});
    s["KeepTmr3Function"] = KeepInstances({"TMR3"});
    // The TMR14 row dispatches here. TMR13 is covered by the keeper although kE033Timers does not
    // list it.
    s["KeepTmr13Tmr14Function"] = KeepInstances({"TMR13", "TMR14"});
    s["KeepTmr15Function"] = KeepInstances({"TMR15"});
    s["KeepTmr16Tmr17Function"] = KeepInstances({"TMR16", "TMR17"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    s["KeepScfgFunctionSection"] = s["KeepScfgFunction"];
    s["KeepCanFunction"] = KeepInstances({"CAN1"});
    s["KeepHwdivFunction"] = Step<GenerateCode_HWDIV>(HandEnabled, &GenerateCode_HWDIV::KeepHwdivFunctionSection);

    s["GenerateUsartFunction"] = UsartStep(withClock, GenerateCode_USART::Chain::FullWithClockSelect);
    s["GenerateSpi1To3Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To3);
    // Asked for SPI2 when no page of it was met, the ordinary fill step also does the removal, so
    // a change to that step affects both uses.
    s["DropSpiInitBlock"] = s["GenerateSpi1To3Function"];
    s["GenerateI2s1To3Function"] = Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1To3);
    s["RemoveI2sPinsBlock"] = s["GenerateI2s1To3Function"];
    s["GenerateI2cFunctionWithClock"] = Step<GenerateCode_I2C>(withClock, &GenerateCode_I2C::EmitI2c1To3WithClock);
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);
    // The chip data's pins: the reference input is ERTC_REFIN, and the output and the two tamper
    // inputs the page offers are set up too.
    s["GenerateErtcFunction"] = ErtcPinsStep(kOutTampRefinErtcPins);
    s["GenerateAdcFunction"] = Step<GenerateCode_ADC>(withClock, &GenerateCode_ADC::EmitAdc1Function);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    // EmitPwcFunction takes a form as well as the text, so a lambda binds it instead of a plain
    // member pointer. The form must agree with pwcSixWakeupPins in FormE033.
    s["GeneratePwcFunction"] = Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, GenerateCode_PWC::Form::SixWakeupPins); }));
    s["GenerateTmr1Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr1Function);
    // The emitter is the one shared by TMR3 and TMR4; here only TMR3 pages reach it.
    s["GenerateTmr3Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr6Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr6);
    s["GenerateTmr14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr14Function);
    s["GenerateTmr15Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr15Function);
    s["GenerateTmr16Tmr17Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr16Tmr17Function);
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    s["GenerateScfgFunction"] = Step<GenerateCode_SCFG>(HandEnabled | HandParams, &GenerateCode_SCFG::EmitScfgWithRemapFunction);
    s["RemoveScfgFunction"] = s["GenerateScfgFunction"];
    s["GenerateCanFunction"] = Step<GenerateCode_CAN>(kAllLists, &GenerateCode_CAN::EmitCan1Can2);
    s["GenerateHwdivFunction"] = Step<GenerateCode_HWDIV>(kSetUp, &GenerateCode_HWDIV::EmitHwdivFunction);
    return s;
}

// Pairs each peripheral clock with the conditions that call for it; one condition that holds is
// enough.
QList<PeriphClockRow> E033Clocks()
{
    QList<PeriphClockRow> rows;
    rows << Clock("dma1", {{C::Dma, "DMA1"}}) << Clock("crc", Enabled({"CRC"}));
    // The port name serves twice: "GPIOA" becomes the clock name "gpioa" and stays in upper case
    // in the port condition.
    for (const QString &port : QStringList{"GPIOA", "GPIOB", "GPIOC", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    // EXINT and IRTMR pages need the scfg clock even without an SCFG page. The scfg row of
    // E033ModuleDrivers tests the same three names, so keep both lists in step.
    rows << Clock("hwdiv", Enabled({"HWDIV"})) << Clock("scfg", Enabled({"SCFG", "EXINT", "IRTMR"}))
         << Clock("adc1", Enabled({"ADC1"})) << TimerClock("TMR1") << SpiClock(1) << SerialClock("USART1")
         << TimerClock("TMR15") << TimerClock("TMR16") << TimerClock("TMR17") << Clock("debug", kAlways)
         << TimerClock("TMR3") << TimerClock("TMR6") << TimerClock("TMR14") << Clock("wwdt", Enabled({"WWDT"}))
         << SpiClock(2);
    // USART1 already has its row further up, beside SPI1; looping over kE033Usarts instead would
    // list it twice.
    for (const QString &usart : QStringList{"USART2", "USART3", "USART4"})
        rows << SerialClock(usart);
    // The pwc clock is also requested by an ERTC page, so a project with ERTC alone gets it.
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("can1", Enabled({"CAN1"}))
         << Clock("pwc", Enabled({"PWC", "ERTC"}));
    return rows;
}

// One table serves the module defines and the driver modules, in the driver list's order; CRM, PWC,
// FLASH and MISC are always in the project and their defines always stay.
QList<ModuleDriverRow> E033ModuleDrivers()
{
    // The string fixes the modules and their order; the rows add conditions for some of them.
    // Several drivers serve more than their own page: I2S1 alone keeps spi, and ERTC alone keeps
    // exint but not scfg. A module without a row, such as hwdiv, takes its condition from
    // ModuleDriverTable.
    return ModuleDriverTable("crm tmr ertc gpio i2c usart pwc adc spi dma debug flash crc wwdt wdt exint misc scfg can hwdiv",
                             {{"tmr", EnabledOrEach(C::Timebase, kE033Timers)},
                              {"gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOF"})},
                              {"i2c", Enabled({"I2C1", "I2C2"})},
                              {"usart", EnabledOrEach(C::Printf, kE033Usarts)},
                              {"adc", Enabled({"ADC1"})},
                              {"spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"})},
                              {"dma", {{C::Dma, "DMA1"}}},
                              {"exint", Enabled({"EXINT", "ERTC", "PWC"})},
                              {"scfg", Enabled({"SCFG", "IRTMR", "EXINT"})},
                              {"can", Enabled({"CAN1"})}});
}

} // namespace

// Assembles the tables above into one constant profile on the first call; later calls return the
// same object.
const FamilyProfile &ProfileE033()
{
    static const FamilyProfile profile = [] {
        // The walks go in as source, header, main.c. Profile creates the whole object, so the
        // family's own fields have to be assigned after it.
        FamilyProfile p = Profile({CHIP_E033}, FormE033(), E033Steps(), E033Walk(0), E033Walk(1), E033Walk(2));
        p.passes = E033Passes();
        p.periphClocks = E033Clocks();
        p.moduleDrivers = E033ModuleDrivers();
        p.middlewareSteps = {MiddlewareStep::WriteFreeRtosMiddleware};
        return p;
    }();
    return profile;
}

GenerateCode_All_E033::GenerateCode_All_E033(int chipKind) : GenerateCode_All(chipKind)
{
    // The profile is a function-local static, so the pointer stays valid for the generator's
    // lifetime and all instances share the same tables.
    SetProfile(&ProfileE033());
}
