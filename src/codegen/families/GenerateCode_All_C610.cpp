// The C610 family: its form, walks, dispatch steps, clock, module and driver rows, in the order a
// run meets them. It takes the one-converter multiplexer rows (FamilyRows.h) with TMR15 to TMR17.

#include "GenerateCode_All_C610.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_WDT.h"

using namespace family;

namespace {

const QStringList kC610Timers = {"TMR1", "TMR3", "TMR6", "TMR14", "TMR15", "TMR16", "TMR17"};
const QStringList kC610Usarts = {"USART1", "USART2"};

const FamilyForm &FormC610()
{
    static const FamilyForm form = [] {
        FamilyForm f;
        f.rtosPort = QStringLiteral("ARM_CM3");
        // The series names its time-base handlers as the E033 does.
        f.timeBase = &TimeBaseTmr1To17Global();
        f.dmaRouting = F::DmaRouting::PlainWithRemap;
        f.dma1Channels = 5;
        f.dma2Channels = 0;
        f.dmaRemapBlocks = Dma1RemapBlocks(5);
        f.adc = F::AdcChain::PartitionLine;
        f.timers = F::TimerForm::SwitchSelect;
        f.cmp = F::CmpForm::BlankingFilter;
        f.usartDePin = false;   // its ports have no DE pin
        return f;
    }();
    return form;
}

// One kind table serves the three walks, a step per column (source, header, main.c); SCFG, I2S2 and
// SPI2 are removed after the walk when no page of theirs was met. The chip data names the TMR6 page
// "TMR6_7": under "TMR6" alone an enabled TMR6 would get no code and its block's tags would stay.
const QList<KindRow> &C610KindTable()
{
    static const QList<KindRow> rows = QList<KindRow>{
        {kUsart, false, "GenerateUsart1Usart2Function", "KeepUsart1Usart2Function", "KeepUsartFunction", ""},
        {{"SPI"}, false, "GenerateSpi1Spi2Function", "KeepSpi1Spi2Function", "KeepSpi1Spi2Function", "SPI2"},
        {{"I2S"}, false, "GenerateI2s1I2s2Function", "KeepI2s1I2s2Function", "KeepI2s1I2s2Function", "I2S2"},
        {{"I2C"}, false, "GenerateI2c1I2c2Function", "KeepI2c1I2c2Function", "KeepI2c1I2c2Function", ""},
        {{"CMP"}, false, "GenerateCmp1Function", "KeepCmp1Function", "KeepCmp1Function", ""},
        {{"ADC"}, false, "GenerateAdc1Function", "KeepAdc1Function", "KeepAdc1Function", ""},
        {{"PWC"}, false, "GeneratePwcFunctionNoPolarity", "KeepPwcFunction", "KeepPwcFunction", ""},
        {{"TMR6", "TMR6_7"}, false, "GenerateTmr6Function", "KeepTmr6Function", "KeepTmr6Function", ""},
    } + Tmr16Tmr17ScfgKindRows() +
        NamedKindRows({"CRC", "WDT", "WWDT", "ERTC", "EXINT", "TMR1", "TMR3", "TMR14", "TMR15", "IRTMR"});
    return rows;
}

// column: 0 source, 1 header, 2 main.c. The source removes SCFG, I2S2, SPI2 in this order, the
// header and main.c SCFG, SPI2, I2S2.
Walk C610Walk(int column)
{
    return TableWalk(C610KindTable(), column,
                     {{"SCFG", "RemoveScfgFunction", "SCFG", {}},
                      {"I2S2", "RemoveI2s1I2s2Function", "I2S2", {}},
                      {"SPI2", "RemoveSpi1Spi2Function", "SPI2", {}}},
                     {{"SCFG", "KeepScfgFunctionSection", "SCFG", {}},
                      {"SPI2", "RemoveSpi1Spi2FunctionBlock", "SPI2", {}},
                      {"I2S2", "RemoveI2s1I2s2FunctionBlock", "I2S2", {}}});
}

Steps C610Steps()
{
    Steps s = OneAdcSteps();
    AddTmr15To17Steps(s);
    // Block keepers of the header, the split header and main.c.
    s["KeepUsart1Usart2Function"] = Keeper(Instances(kC610Usarts));
    s["KeepSpi1Spi2Function"] = Keeper(Instances({"SPI1", "SPI2"}));
    s["RemoveSpi1Spi2FunctionBlock"] = s["KeepSpi1Spi2Function"];
    s["KeepI2s1I2s2Function"] = Keeper(Instances({"I2S1", "I2S2"}));
    s["RemoveI2s1I2s2FunctionBlock"] = s["KeepI2s1I2s2Function"];
    s["KeepTmr3Function"] = Keeper(Instances({"TMR3"}));
    s["KeepTmr6Function"] = Keeper(Instances({"TMR6"}));
    s["KeepTmr14Function"] = Step<GenerateCode_TMR>(HandEnabled, &GenerateCode_TMR::EmitTmr14FunctionBlock);

    // Fill steps on the landed emitters, in the family's forms.
    s["GenerateUsart1Usart2Function"] = Step<GenerateCode_USART>(kAllLists, std::function<bool(GenerateCode_USART &, QString &)>(
        [](GenerateCode_USART &e, QString &t) {
            return IsOneOf(e, {"USART1", "USART2"}) && e.EmitUsartFunctionWith(t, GenerateCode_USART::Chain::NoRs485);
        }));
    s["GenerateAdc1Function"] = s["GenerateAdcFunction"];
    // The page offers the window; the plain form would drop a window set on it.
    s["GenerateWdtFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);
    s["GeneratePwcFunctionNoPolarity"] = Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, GenerateCode_PWC::Form::FourWakeupPinsWithPvmSpecial); }));
    s["GenerateTmr3Function"] = Step<GenerateCode_TMR>(kAllLists, std::function<bool(GenerateCode_TMR &, QString &)>(
        [](GenerateCode_TMR &e, QString &t) { return IsOneOf(e, {"TMR3"}) && e.EmitTmr3Tmr4Function(t); }));
    s["GenerateTmr6Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr6);
    s["GenerateTmr14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr14Function);

    // The serial buses, the one-alarm calendar and the system configuration as the template writes it.
    s["GenerateSpi1Spi2Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1Spi2Function);
    s["RemoveSpi1Spi2Function"] = s["GenerateSpi1Spi2Function"];
    s["GenerateI2s1I2s2Function"] = Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1I2s2Function);
    s["RemoveI2s1I2s2Function"] = s["GenerateI2s1I2s2Function"];
    s["GenerateI2c1I2c2Function"] = Step<GenerateCode_I2C>(kAllLists, &GenerateCode_I2C::EmitI2c1I2c2Function);
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcOneAlarmFunction);
    // The section is kept as written: the emitter needs no parameter.
    s["GenerateScfgFunction"] = Step<GenerateCode_SCFG>(HandEnabled, &GenerateCode_SCFG::EmitScfgAsWrittenFunction);
    s["RemoveScfgFunction"] = s["GenerateScfgFunction"];
    return s;
}

// In the order of the template's peripheral clock function; the SCFG clock also serves the DMA
// channel remaps.
QList<PeriphClockRow> C610Clocks()
{
    QList<PeriphClockRow> rows;
    rows << Clock("dma1", {{C::Dma, "DMA1"}}) << Clock("crc", Enabled({"CRC"}));
    for (const QString &port : QStringList{"GPIOA", "GPIOB", "GPIOC", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("scfg", Enabled({"SCFG", "EXINT", "IRTMR"}) + QList<C>{{C::Dma, "DMA1"}})
         << Clock("cmp", Enabled({"CMP1"})) << Clock("adc1", Enabled({"ADC1"})) << TimerClock("TMR1") << SpiClock(1)
         << SerialClock("USART1") << TimerClock("TMR15") << TimerClock("TMR16") << TimerClock("TMR17")
         << TimerClock("TMR3") << TimerClock("TMR6") << TimerClock("TMR14") << Clock("wwdt", Enabled({"WWDT"}))
         << SpiClock(2) << SerialClock("USART2") << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"}))
         << Clock("pwc", Enabled({"PWC", "ERTC"}));
    return rows;
}

// One table serves the module defines and the driver modules, in the driver list's order; CRM, PWC,
// FLASH and MISC are always in the project and their defines always stay.
QList<ModuleDriverRow> C610ModuleDrivers()
{
    return ModuleDriverTable("crm cmp tmr ertc gpio i2c usart pwc adc spi dma debug flash crc wwdt wdt exint misc scfg",
                             {{"cmp", Enabled({"CMP1"})},
                              {"tmr", EnabledOrEach(C::Timebase, kC610Timers)},
                              {"gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOF"})},
                              {"i2c", Enabled({"I2C1", "I2C2"})},
                              {"usart", EnabledOrEach(C::Printf, kC610Usarts)},
                              {"adc", Enabled({"ADC1"})},
                              {"spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"})},
                              {"dma", {{C::Dma, "DMA1"}}},
                              {"exint", Enabled({"EXINT", "CMP1", "ERTC", "PWC"})},
                              {"scfg", Enabled({"SCFG", "IRTMR"}) + QList<C>{{C::Dma, "DMA1"}} + Enabled({"EXINT"})}});
}

} // namespace

const FamilyProfile &ProfileC610()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p = Profile({CHIP_C610}, FormC610(), C610Steps(), C610Walk(0), C610Walk(1), C610Walk(2));
        p.passes = OneAdcPasses(false, true);
        p.periphClocks = C610Clocks();
        p.moduleDrivers = C610ModuleDrivers();
        p.middlewareSteps = {MiddlewareStep::WriteFreeRtosMiddleware};
        return p;
    }();
    return profile;
}

GenerateCode_All_C610::GenerateCode_All_C610(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC610());
}
