// The C611/C615 family: its form, walks, dispatch steps, clock, module and driver rows, in the order a
// run meets them. It takes the one-converter multiplexer rows (FamilyRows.h) with TMR15 to TMR17.

#include "GenerateCode_All_C611_C615.h"

#include "FamilyRows.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_CANFD.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_WDT.h"
#include "text/TemplateText.h"

using namespace family;

namespace {

const QStringList kC611Timers = {"TMR1", "TMR3", "TMR6", "TMR4", "TMR15", "TMR16", "TMR17"};

const FamilyForm &FormC611()
{
    static const TimeBaseTables timeBase =
        TimeBase({3, 6, 4}, {1, 15, 16, 17}, {"TMR1", "TMR3", "TMR4", "TMR6", "TMR15", "TMR16", "TMR17"});
    static const FamilyForm form = [] {
        FamilyForm f;
        f.crcInitDataFirst = true;
        f.folderMessages = false;
        f.timeBase = &timeBase;
        f.dmaRouting = F::DmaRouting::PlainWithRemap;
        f.dma2Channels = 0;
        f.dmaRemapBlocks = Dma1RemapBlocks(7);
        f.adc = F::AdcChain::ConvertFailBlocks;
        f.timers = F::TimerForm::Ch4cOwnSteps;
        f.cmp = F::CmpForm::BlankingFilter;
        f.canFdKinds = {CHIP_C615};
        f.canFdBlockTag = QStringLiteral("c615_param");
        f.canIrqBlocksNamed = true;
        return f;
    }();
    return form;
}

// The chip data names the TMR6 page's kind "TMR6_7"; the TMR6 rows take that name too.
Walk C611Source()
{
    Walk w;
    w.rows = {ByName(kUsart, "GenerateUsartFunction"),
              ByName({"SPI"}, "GenerateSpi1Spi2Function"),
              ByName({"I2S"}, "GenerateI2s1I2s2Function"),
              ByName({"I2C"}, "GenerateI2c1I2c2Function"),
              ByName({"CMP"}, "GenerateCmp1Function"),
              ByName({"TMR3"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR6", "TMR6_7"}, "GenerateTmr6Function"),
              ByName({"TMR4"}, "GenerateTmr3Tmr4Function"),
              ByInstance("TMR16", "GenerateTmr16Tmr17Function"),
              ByInstance("TMR17", "GenerateTmr16Tmr17Function")};
    w.rows << SourceRows({"CRC", "WDT", "WWDT", "ERTC", "ADC", "EXINT", "PWC", "TMR1", "TMR15", "IRTMR", "SCFG",
                          "CAN", "DEBUG"});
    return w;
}

// The header and main.c walks differ in the USART row only.
Walk C611Keep(const QString &usartStep)
{
    Walk w;
    w.rows = {ByName(kUsart, usartStep),
              ByName({"SPI"}, "KeepSpi1Spi2Function"),
              ByName({"I2S"}, "KeepI2s1I2s2Function"),
              ByName({"I2C"}, "KeepI2c1I2c2Function"),
              ByName({"CMP"}, "KeepCmp1Function"),
              ByName({"ADC"}, "KeepAdc1Function"),
              ByName({"TMR3"}, "KeepTmr3Tmr4Function"),
              ByName({"TMR6", "TMR6_7"}, "KeepTmr6Function"),
              ByName({"TMR4"}, "KeepTmr3Tmr4Function"),
              ByInstance("TMR16", "KeepTmr16Tmr17Function"),
              ByInstance("TMR17", "KeepTmr16Tmr17Function"),
              ByName({"CAN"}, "KeepCan1Function")};
    w.rows << KeepRows({"CRC", "WDT", "WWDT", "ERTC", "EXINT", "PWC", "TMR1", "TMR15", "IRTMR", "SCFG", "DEBUG"});
    return w;
}

// "[#debug function]" stands complete in the templates: it stays while the page is on and its SWO
// output is enabled.
DispatchStep SwoDebugBlock()
{
    return Step<GenerateCode_IP>(HandEnabled | HandParams, std::function<bool(GenerateCode_IP &, QString &)>(
        [](GenerateCode_IP &e, QString &t) {
            return ReplaceSection(t, QStringLiteral("debug function"),
                                  e.IsEnabled() && e.GetParamValue(QStringLiteral("SWO")) == QLatin1String("ENABLE"));
        }));
}

Steps C611Steps()
{
    Steps s = OneAdcSteps();
    AddTmr15To17Steps(s);
    s["KeepSpi1Spi2Function"] = KeepInstances({"SPI1", "SPI2"});
    s["KeepI2s1I2s2Function"] = KeepInstances({"I2S1", "I2S2"});
    s["KeepTmr3Tmr4Function"] = KeepInstances({"TMR3", "TMR4"});
    s["KeepTmr6Function"] = KeepInstances({"TMR6"});
    s["KeepCan1Function"] = KeepInstances({"CAN1"});
    s["KeepDebugFunction"] = SwoDebugBlock();
    s["GenerateDebugFunction"] = SwoDebugBlock();
    s["GenerateWdtFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtFunction);
    s["GenerateTmr6Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr6);
    s["GenerateUsartFunction"] = UsartStep(kAllLists, GenerateCode_USART::Chain::NoIdBitsNoMsbFirst);
    // SPI1/SPI2 and I2S1/I2S2 on the multiplexer form's emitters; another instance fails.
    s["GenerateSpi1Spi2Function"] = Step<GenerateCode_SPI>(kAllLists, std::function<bool(GenerateCode_SPI &, QString &)>(
        [](GenerateCode_SPI &e, QString &t) { return IsOneOf(e, {"SPI1", "SPI2"}) && e.EmitSpi1To3(t); }));
    s["GenerateI2s1I2s2Function"] = Step<GenerateCode_I2S>(kAllLists, std::function<bool(GenerateCode_I2S &, QString &)>(
        [](GenerateCode_I2S &e, QString &t) { return IsOneOf(e, {"I2S1", "I2S2"}) && e.EmitI2s1To3(t); }));
    s["GenerateI2c1I2c2Function"] = Step<GenerateCode_I2C>(kAllLists, &GenerateCode_I2C::EmitI2c1I2c2DigitalFilter);
    s["GeneratePwcFunction"] = PwcStep(GenerateCode_PWC::Form::FourWakeupPinsWithPolarity);
    s["GenerateErtcFunction"] = ErtcPinsStep(kOutTampRefinErtcPins);
    // The remap blocks as the template writes them: this filler leaves its blank lines.
    s["GenerateScfgFunction"] = ScfgOptionsStep(GenerateCode_SCFG::I2sFullDuplex::None,
                                                {{"pa11_pa12_remap", "PA11 PA12 remap"},
                                                 {"tmr1_dma_remap", "TMR1_DMA_RMP"},
                                                 {"i2c1_dma_remap", "I2C1_DMA_RMP"},
                                                 {"usart2_dma_remap", "USART2_DMA_RMP"},
                                                 {"spi2_i2s2_dma_remap", "SPI2_DMA_RMP"}},
                                                false);
    s["RemoveScfgFunction"] = s["GenerateScfgFunction"];
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    // One CAN emitter for both: the data phase by the chip kind (the form's FD kinds). The C615
    // blocks are settled in the whole text, also with the page off; the chips have CAN1 alone.
    s["GenerateCanFunction"] = Step<GenerateCode_CANFD>(kAllLists | HandClock, std::function<bool(GenerateCode_CANFD &, QString &)>(
        [](GenerateCode_CANFD &e, QString &t) {
            e.EmitCanFdParamSections(t);
            return e.InstanceName() == QLatin1String("CAN1") && e.EmitCanFunction(t);
        }));
    return s;
}

const QList<C> kC611ScfgUsers = {{C::Enabled, "SCFG"}, {C::Enabled, "EXINT"}, {C::Enabled, "IRTMR"},
                                 {C::Dma, "DMA1"},     {C::Enabled, "CAN1"}};

QList<PeriphClockRow> C611Clocks()
{
    QStringList timers = kC611Timers;
    timers.move(timers.indexOf("TMR4"), timers.indexOf("TMR6"));   // the column's order: tmr3, tmr4, tmr6
    return OneAdcClocks({"GPIOA", "GPIOB", "GPIOC", "GPIOF"}, timers, {"USART1", "USART2"}, {"cmp"}, kC611ScfgUsers);
}

// One table serves a family's module defines and driver modules (ModuleAndDriver, DriverOnly): the
// conditions are the same and the defines are tested in the driver list's order.
QList<ModuleDriverRow> C611ModuleDrivers()
{
    return ModuleDriverTable("crm cmp tmr ertc gpio i2c usart pwc adc can spi dma debug flash crc wwdt wdt exint misc scfg",
                             {{"cmp", Enabled({"CMP1"})},
                              {"tmr", EnabledOrEach(C::Timebase, kC611Timers)},
                              {"gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOF"})},
                              {"i2c", Enabled({"I2C1", "I2C2"})},
                              {"usart", EnabledOrEach(C::Printf, {"USART1", "USART2"})},
                              {"adc", Enabled({"ADC1"})},
                              {"can", Enabled({"CAN1"})},
                              {"spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"})},
                              {"dma", {{C::Dma, "DMA1"}}},
                              {"exint", Enabled({"EXINT", "CMP1", "ERTC", "PWC"})},
                              {"scfg", {{C::Enabled, "SCFG"}, {C::Enabled, "IRTMR"}, {C::Dma, "DMA1"}, {C::Enabled, "EXINT"},
                                        {C::Enabled, "CAN1"}}}});
}

} // namespace

const FamilyProfile &ProfileC611C615()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p = Profile({CHIP_C611, CHIP_C615}, FormC611(),
                                  C611Steps(), C611Source(), C611Keep("KeepIPFunction"), C611Keep("KeepUsartFunction"));
        p.passes = OneAdcPasses(false, true);
        p.periphClocks = C611Clocks();
        p.moduleDrivers = C611ModuleDrivers();
        p.allDriverOrder = QStringList{"adc",  "can", "cmp",  "crc", "crm",  "debug", "dma",   "ertc", "exint", "flash",
                                       "gpio", "i2c", "misc", "pwc", "scfg", "spi",   "tmr",   "usart", "wdt",  "wwdt"};
        // The DEBUG page has its group file; it is in use while its SWO output is on.
        p.splitsDebugPage = true;
        p.debugInUseWhen = {{C::ParamEquals, "DEBUG", "SWO", "ENABLE"}};
        p.middlewareSteps = {MiddlewareStep::WriteFreeRtosMiddleware};
        return p;
    }();
    return profile;
}

GenerateCode_All_C611_C615::GenerateCode_All_C611_C615(int chipKind) : GenerateCode_All(chipKind)
{
    SetProfile(&ProfileC611C615());
}
