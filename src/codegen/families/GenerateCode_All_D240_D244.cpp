// The D240/D244 family (the op-amp series): its form, passes, walks, dispatch steps, clock, module
// and driver rows, in the order a run meets them.

#include "GenerateCode_All_D240_D244.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_CANFD.h"
#include "codegen/GenerateCode_CMP.h"
#include "codegen/GenerateCode_DAC.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_EXINT.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_IRTMR.h"
#include "codegen/GenerateCode_OP.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_WDT.h"

using namespace family;

namespace {

const QStringList kOps = {"OP1", "OP2", "OP3", "OP4"};
const QStringList kD240Timers = {"TMR1", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR10", "TMR11"};

const FamilyForm &FormD240()
{
    static const TimeBaseTables timeBase =
        TimeBase({3, 4, 6, 7}, {1, 9, 10, 11}, {"TMR1_TMR10", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR11"});
    static const FamilyForm form = [] {
        FamilyForm f;
        f.timeBase = &timeBase;
        f.timers = F::TimerForm::BreakSources;
        f.dma2Channels = 0;
        f.dmaNaming = F::DmaPeripheralNaming::ExtByRequestName;
        f.adcDmaByCommonMode = true;
        f.adc = F::AdcChain::EdgeTriggers;
        // ADC1 reaches twelve inputs, three of them above 15; ADC2 has no IN13 or IN15.
        f.adcInputs = {{1, {0, 2, 4, 6, 9, 11, 12, 14, 15, 23, 24, 26}},
                       {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}}};
        f.dac = F::DacForm::ReferenceAndRoute;
        f.cmp = F::CmpForm::BlankingAndFilter;
        // CAN1 of the D244 has the data phase; the D240's is the same controller without it.
        f.canFdKinds = {CHIP_D244};
        f.canFdBlockTag = QStringLiteral("d244_param");
        f.canIrqBlocksNamed = true;
        f.canFdBts1TwoBlanks = false;
        return f;
    }();
    return form;
}

// The configuration source includes the system header while an amplifier runs its self-calibration,
// which calls the system delay routine.
QList<C> D240SystemInclude()
{
    QList<C> when;
    for (const QString &op : kOps)
        when.append({C::EnabledWithParams, op, "User_trimming,Self_Calibration", "TRUE"});
    return when;
}

WriterPasses D240Passes()
{
    using P = WriterPassRow;
    WriterPasses w = CommonPasses(false);
    w.source.prepend(P{"ReplaceFbSystemIncludeSection"});
    return w;
}

// The OP row records "OP4"; without such a page the closing step removes "[#op4 function]".
WalkRow D240OpRow(const QString &step)
{
    WalkRow row = Recording(ByInstance("OP1", step), "OP4");
    row.names = kOps;
    return row;
}

Walk D240Source()
{
    Walk w;
    w.rows = {ByName(kUsart, "GenerateUsartFunction"),
              ByName({"CAN"}, "GenerateCan1Function"),
              ByName({"ADC1", "ADC2", "ADC-Common"}, "GenerateAdcFunction"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR10_11"}, "GenerateTmr10Tmr11Function"),
              ByName({"SPI"}, "GenerateSpi1Spi2Function"),
              ByName({"I2S"}, "GenerateI2s1I2s2Function"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              ByName({"CMP1", "CMP2"}, "GenerateCmpFunction"),
              D240OpRow("GenerateOpFunction")};
    w.rows << SourceRows({"I2C", "EXINT", "TMR1", "TMR6_7", "TMR9", "IRTMR", "ERTC", "PWC", "SCFG", "CRC", "WWDT",
                          "DAC"});
    w.absent = {{"OP4", "RemoveOpFunction", "OP4", {}}};
    return w;
}

// The header and main.c walks: they differ in the USART row.
Walk D240Keep(const QString &usartStep)
{
    Walk w;
    w.rows = {ByName(kUsart, usartStep),
              ByName({"SPI"}, "KeepSpi1Spi2Function"),
              ByName({"I2S"}, "KeepI2s1I2s2Function"),
              ByName({"ADC1", "ADC2", "ADC-Common"}, "KeepAdcFunction"),
              ByName({"TMR3", "TMR4"}, "KeepTmr3Tmr4Function"),
              ByName({"TMR10_11"}, "KeepTmr10Tmr11Function"),
              ByName({"CAN"}, "KeepCan1Function"),
              ByName({"CMP1", "CMP2"}, "KeepCmpFunction"),
              D240OpRow("KeepOpFunction")};
    w.rows << KeepRows({"I2C", "CRC", "WDT", "WWDT", "ERTC", "EXINT", "PWC", "TMR1", "TMR6_7", "TMR9", "IRTMR",
                        "SCFG", "DAC"});
    w.absent = {{"OP4", "RemoveOpFunctionBlock", "OP4", {}}};
    return w;
}

// The analog blocks of the family: "ADC-Common" is "[#adc_common function]".
const BlockKeeper &D240AdcKeeper()
{
    static const BlockKeeper keeper{{{"ADC1", "adc1 function"}, {"ADC2", "adc2 function"},
                                     {"ADC-Common", "adc_common function"}}, QString()};
    return keeper;
}

Steps D240Steps()
{
    Steps s = SharedSteps();
    // Block keepers of the header, the split header and main.c.
    s["KeepSpi1Spi2Function"] = Step<GenerateCode_SPI>(HandEnabled, &GenerateCode_SPI::EmitSpi1Spi2FunctionBlock);
    s["KeepI2s1I2s2Function"] = KeepInstances({"I2S1", "I2S2"});
    s["KeepI2cFunction"] = KeepInstances({"I2C1", "I2C2"});
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["KeepAdcFunction"] = Keeper(D240AdcKeeper());
    s["KeepTmr1Function"] = KeepInstances({"TMR1"});
    s["KeepTmr3Tmr4Function"] = KeepInstances({"TMR3", "TMR4"});
    s["KeepTmr9Function"] = KeepInstances({"TMR9"});
    s["KeepTmr10Tmr11Function"] = KeepInstances({"TMR10", "TMR11"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    s["KeepCan1Function"] = KeepInstances({"CAN1"});
    s["KeepDacFunction"] = KeepAny("dac");
    // A comparator or amplifier keeper asked for another instance leaves the text and succeeds.
    s["KeepCmpFunction"] = Step<GenerateCode_CMP>(HandEnabled, &GenerateCode_CMP::EmitCmpFunctionBlock);
    s["KeepOpFunction"] = Step<GenerateCode_OP>(HandEnabled, &GenerateCode_OP::EmitOpFunctionBlock);
    s["RemoveOpFunctionBlock"] = Keeper(Instances({"OP1", "OP2", "OP3", "OP4"}, true));

    // Fill steps on the landed emitters.
    s["GenerateUsartFunction"] = Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunction);
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllLists, &GenerateCode_I2C::EmitI2c1To3);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    s["GeneratePwcFunction"] = Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, GenerateCode_PWC::Form::FourWakeupPinsWithPvmSpecial); }));
    s["GenerateSpi1Spi2Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To3);
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);
    // The converters and their common block, the timers in the family's break-source form.
    s["GenerateAdcFunction"] = Step<GenerateCode_ADC>(kAllLists | HandClock, &GenerateCode_ADC::EmitAdcWithCommonFunction);
    s["GenerateTmr1Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr1Function);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr9Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Function);
    s["GenerateTmr10Tmr11Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10Tmr11Function);
    // The analog front end and CAN1, with the data phase on the D244 (the family form's FD kinds).
    s["GenerateCan1Function"] = Step<GenerateCode_CANFD>(kAllLists | HandClock, &GenerateCode_CANFD::EmitCanFunction);
    s["GenerateCmpFunction"] = Step<GenerateCode_CMP>(kAllLists, &GenerateCode_CMP::EmitCmpFunction);
    s["GenerateDacFunction"] = Step<GenerateCode_DAC>(kAllLists, &GenerateCode_DAC::EmitDacFunction);
    s["GenerateOpFunction"] = Step<GenerateCode_OP>(HandEnabled | HandParams | HandPins | HandTable,
                                                    &GenerateCode_OP::EmitOpFunction);
    s["RemoveOpFunction"] = s["GenerateOpFunction"];
    // The real-time clock (OUT1, TAMP1, TAMP2, REFIN), the system configuration's remaps, locks and
    // ultra-strength pins, I2S1/I2S2.
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcOut1Function);
    s["GenerateScfgFunction"] = Step<GenerateCode_SCFG>(HandEnabled | HandParams, &GenerateCode_SCFG::EmitScfgRemapsFunction);
    s["GenerateI2s1I2s2Function"] = Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1I2s2Function);
    return s;
}

QList<PeriphClockRow> D240Clocks()
{
    QList<PeriphClockRow> rows;
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("crc", Enabled({"CRC"})) << Clock("dma1", {{C::Dma, "DMA1"}});
    for (const QString t : {"TMR3", "TMR4", "TMR6", "TMR7"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SerialClock("USART2") << Clock("i2c1", Enabled({"I2C1"}))
         << Clock("i2c2", Enabled({"I2C2"})) << Clock("can1", Enabled({"CAN1"})) << Clock("pwc", Enabled({"PWC", "ERTC"}))
         << Clock("dac", Enabled({"DAC"})) << TimerClock("TMR1") << SerialClock("USART1")
         << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"})) << SpiClock(1)
         << Clock("scfg", Enabled({"SCFG", "EXINT", "IRTMR", "CAN1", "CMP1", "CMP2", "OP1", "OP2", "OP3", "OP4"}))
         << TimerClock("TMR9") << TimerClock("TMR10") << TimerClock("TMR11");
    return rows;
}

// One condition list serves the define and the driver of a module; crm, pwc, flash and misc are always
// in the project and have no define to comment out.
QList<ModuleDriverRow> D240ModuleDrivers()
{
    return ModuleDriverTable("crm tmr ertc gpio i2c usart pwc adc spi dma debug flash crc wwdt wdt exint misc scfg can dac "
                             "cmp op",
                             {{"tmr", EnabledOrEach(C::Timebase, kD240Timers)},
                              {"gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOF"})},
                              {"i2c", Enabled({"I2C1", "I2C2"})},
                              {"usart", EnabledOrEach(C::Printf, {"USART1", "USART2"})},
                              {"adc", Enabled({"ADC1", "ADC2", "ADC-Common"})},
                              {"spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"})},
                              {"dma", {{C::Dma, "DMA1"}}},
                              {"exint", Enabled({"EXINT", "ERTC", "PWC", "CMP1", "CMP2"})},
                              {"scfg", Enabled({"SCFG", "IRTMR", "EXINT", "CMP1", "CMP2", "OP1", "OP2", "OP3", "OP4", "CAN1"})},
                              {"can", Enabled({"CAN1"})},
                              {"cmp", Enabled({"CMP1", "CMP2"})},
                              {"op", Enabled(kOps)}});
}

} // namespace

const FamilyProfile &ProfileD240D244()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p = Profile({CHIP_D240, CHIP_D244}, FormD240(),
                                  D240Steps(), D240Source(), D240Keep("KeepIPFunction"), D240Keep("KeepUsartFunction"));
        p.passes = D240Passes();
        p.periphClocks = D240Clocks();
        p.moduleDrivers = D240ModuleDrivers();
        p.systemIncludeWhen = D240SystemInclude();
        // Split mode: the amplifiers' group file includes the system header under the same rule, and
        // the common block's section is "[#adc_common function]".
        p.splitIncludes = {{"fb_system_include", ".c", "OP", D240SystemInclude()}};
        p.splitSectionNames = {{"ADC-Common", "adc_common"}};
        p.middlewareSteps = {MiddlewareStep::WriteFreeRtosMiddleware};
        return p;
    }();
    return profile;
}

GenerateCode_All_D240_D244::GenerateCode_All_D240_D244(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileD240D244());
}
