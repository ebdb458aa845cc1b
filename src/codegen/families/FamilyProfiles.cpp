// The profiles of the families not yet in their own files: dispatch steps, walks, peripheral clocks
// and driver modules as rows. The generator base runs them (GenerateCode_All).

#include "FamilyRows.h"

#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_ACC.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_AES.h"
#include "codegen/GenerateCode_CAN.h"
#include "codegen/GenerateCode_CANFD.h"
#include "codegen/GenerateCode_CMP.h"
#include "codegen/GenerateCode_CRC.h"
#include "codegen/GenerateCode_DAC.h"
#include "codegen/GenerateCode_DMA.h"
#include "codegen/GenerateCode_DVP.h"
#include "codegen/GenerateCode_DEBUG.h"
#include "codegen/GenerateCode_EDMA.h"
#include "codegen/GenerateCode_EMAC.h"
#include "codegen/GenerateCode_ERTC.h"
#include "codegen/GenerateCode_HWDIV.h"
#include "codegen/GenerateCode_EXINT.h"
#include "codegen/GenerateCode_I2C.h"
#include "codegen/GenerateCode_I2S.h"
#include "codegen/GenerateCode_I2SF.h"
#include "codegen/GenerateCode_IRTMR.h"
#include "codegen/GenerateCode_OP.h"
#include "codegen/GenerateCode_PWC.h"
#include "codegen/GenerateCode_QSPI.h"
#include "codegen/GenerateCode_RTC.h"
#include "codegen/GenerateCode_SCFG.h"
#include "codegen/GenerateCode_SDIO.h"
#include "codegen/GenerateCode_SPI.h"
#include "codegen/GenerateCode_SPIM.h"
#include "codegen/GenerateCode_TMR.h"
#include "codegen/GenerateCode_USART.h"
#include "codegen/GenerateCode_USB_OTG.h"
#include "codegen/GenerateCode_WDT.h"
#include "codegen/GenerateCode_WWDT.h"
#include "codegen/GenerateCode_XMC.h"
#include "text/TemplateText.h"

using namespace family;

namespace {

// The walks of this family refer to their steps by these strings, so a name has to be spelled the
// same here and in C512Source, C512Header and C512Main. A name the walks use without an assignment
// here, such as "KeepCrcFunction" or "GenerateAccFunction", has to come from the shared table.
Steps C512Steps()
{
    // The shared table has to be the starting point: an assignment through [] replaces the entry
    // of that name, so whatever the family sets further down wins over the shared step. Taking the
    // shared table later would throw the family's entries away.
    Steps s = SharedSteps();
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3"});
    // A second name for the same step, used by the absent rows of the header and main.c walks. It
    // is a copy of the entry as it stands here, so "KeepSpiFunction" must be set first, and a
    // later change of one name does not reach the other.
    s["DropSpiFunctionBlock"] = s["KeepSpiFunction"];
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3"});
    s["RemoveI2sFunctionBlock"] = s["KeepI2sFunction"];
    // KeepAny is given the section tag in lower case, while KeepInstances above is given instance
    // names in upper case. The two spellings are not interchangeable.
    s["KeepI2sf5Function"] = KeepAny("i2sf5");
    s["KeepQspiFunction"] = KeepAny("qspi1");
    s["KeepErtcFunction"] = KeepAny("ertc");
    s["KeepAdc1Function"] = KeepAny("adc1");
    s["KeepTmr1Function"] = KeepInstances({"TMR1"});
    s["KeepTmr2Function"] = KeepInstances({"TMR2"});
    s["KeepTmr3Tmr4Function"] = KeepInstances({"TMR3", "TMR4"});
    s["KeepTmr9Tmr12Function"] = KeepInstances({"TMR9", "TMR12"});
    s["KeepTmr10To14Function"] = KeepInstances({"TMR10", "TMR11", "TMR13", "TMR14"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    s["KeepUsbOtgFs1Function"] = KeepAny("usb_otgfs1");
    s["KeepUsbOtgHs1Function"] = KeepAny("usb_otghs1");
    s["RemoveUsbOtgHs1FunctionBlock"] = s["KeepUsbOtgHs1Function"];

    // The first argument is the set of inputs handed to the emitter, the second the emitter's
    // entry point. Whoever swaps the entry point has to check that the flags still cover what the
    // new one reads.
    s["GenerateUsartFunction"] = Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunction);
    // The absent row for UART8 runs the fill emitter under this name, so one routine both writes
    // the block of a configured port and takes out the block of a port without a page.
    s["RemoveUsartFunction"] = s["GenerateUsartFunction"];
    // The USB emitters get the set-up inputs and the clock instead of the full lists. The same
    // pair of flags serves the FS and the HS core, and the calendar below.
    s["GenerateUsbOtgFs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFs1Function);
    s["GenerateUsbOtgHs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgHs1Function);
    // Used after the walk when no page of the HS core was met. The FS core has no such name,
    // because its row in C512Source does not record its presence.
    s["RemoveUsbOtgHs1InitBlock"] = s["GenerateUsbOtgHs1Function"];
    // HandClock is added because this entry point is the one that works with the clock; C68xSteps
    // runs an I2C entry without clock and leaves the flag out.
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllLists | HandClock, &GenerateCode_I2C::EmitI2c1To3);
    s["GenerateCanFunction"] = Step<GenerateCode_CAN>(kAllLists, &GenerateCode_CAN::EmitCan1Can2);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    s["GenerateAdc1Function"] = Step<GenerateCode_ADC>(kAllLists | HandClock, &GenerateCode_ADC::EmitAdc1Function);
    // Timers are grouped by the shape of their code: TMR1, TMR2, TMR3 with TMR4, TMR9 with TMR12,
    // and the one-channel group TMR10 to TMR14. The keep steps above follow the same grouping, so
    // moving a timer to another group means changing both.
    s["GenerateTmr1Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr1Function);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Function);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    // The infrared timer takes its inputs flag by flag: enabled state, parameters, pins and table.
    // Neither the clock nor the interrupt flag is among them.
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcFunction);
    // The PWC emitter has several forms, and the family picks one by enumerator. The step keeps a
    // longer name than in the other families' tables, and C512Source asks for exactly this one.
    s["GeneratePwcFunctionNoPolarity"] = PwcStep(GenerateCode_PWC::Form::FourWakeupPinsWithPvmSpecial);
    s["GenerateSpi1To3Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To3);
    // The source walk drops the block of a missing SPI2 with the emitter that fills it. The
    // similar "DropSpiFunctionBlock" above is the keeper for the header and main.c, so the two
    // names must not be exchanged in the walks.
    s["DropSpiInitBlock"] = s["GenerateSpi1To3Function"];
    s["GenerateI2s1To3Function"] = Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1To3);
    s["RemoveI2sPinsBlock"] = s["GenerateI2s1To3Function"];
    s["GenerateI2sf5Function"] = Step<GenerateCode_I2SF>(kAllLists | HandClock, &GenerateCode_I2SF::EmitI2sf5Function);
    // The SCFG emitter is handed the enabled state and the parameters, nothing else; a pin or
    // interrupt it came to need would call for a further flag here.
    s["GenerateScfgFunction"] = Step<GenerateCode_SCFG>(HandEnabled | HandParams, &GenerateCode_SCFG::EmitScfgFunction);
    s["GenerateQspiFunction"] = Step<GenerateCode_QSPI>(kAllLists, &GenerateCode_QSPI::EmitQspi1);
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);
    return s;
}

// The C570 takes the C536E family's emitters under the same names; a timer without page loses its
// section through the timer entry itself.
Steps C570Steps()
{
    // The remap form's table is the base, which is what lets this family get by with two entries
    // of its own. A change to RemapFormSteps reaches the C536E, C570 and C574 families together.
    Steps s = RemapFormSteps();
    // Needed by the absent row for TMR8 in C570Source: a device without that timer gets the
    // section handled by the same emitter that fills it. The entry must already be in the base
    // table when it is copied.
    s["RemoveTmrFunction"] = s["GenerateTmrFunction"];
    // The voltage monitor clears its start-up report.
    s["GeneratePwcFunction"] = PwcStep(GenerateCode_PWC::Form::WakeupPin1WithPwr002);
    return s;
}

// The C574/RX574 take the C536E family's emitters under their names, with the comparators, the
// calendar ERTC and the one OTG core.
Steps C574Steps()
{
    // Compared with the C570, this family adds the entries for the OTG core, the ERTC and the
    // comparators; the walks C574Source and C574KeepRows are the users of these names.
    Steps s = RemapFormSteps();
    // Replaces the base table's PWC step by the form the C570 uses as well, so the two families
    // have to be looked at together when that form changes.
    s["GeneratePwcFunction"] = PwcStep(GenerateCode_PWC::Form::WakeupPin1WithPwr002);
    s["GenerateUsbOtgFs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFs1Function);
    s["KeepUsbOtgFs1Function"] = KeepAny("usb_otgfs1");
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcFunction);
    s["KeepErtcFunction"] = KeepAny("ertc");
    // The comparator is handed the wider kAllWithRemaps set, unlike the other steps set in this
    // function. The keep step below needs no more than the enabled state, since it just decides
    // whether a block stays.
    s["GenerateCmpFunction"] = Step<GenerateCode_CMP>(kAllWithRemaps, &GenerateCode_CMP::EmitCmpFunction);
    s["KeepCmpFunction"] = Step<GenerateCode_CMP>(HandEnabled, &GenerateCode_CMP::EmitCmpFunctionBlock);
    return s;
}

// ---- walks --------------------------------------------------------------------------------------------

const QStringList kXmcBanks = {"XMC1", "XMC_NANDFlash", "XMC4"};

// Rows map a page of the design to the step that fills its block in the source template; the
// absent rows then deal with blocks whose page was not met. ByName matches the page name and so
// can cover several instances, ByInstance picks out one instance.
Walk C512Source()
{
    Walk w;
    // The USART row serves the serial pages together but records UART8 alone. With pages for
    // USART1 and USART2 the row runs for both, UART8 stays unrecorded, and its absent row takes
    // the block out afterwards.
    w.rows = {Recording(ByName(kUsart, "GenerateUsartFunction"), "UART8"),
              ByInstance("USB_OTGFS1", "GenerateUsbOtgFs1Function"),
              Recording(ByInstance("USB_OTGHS1", "GenerateUsbOtgHs1Function"), "USB_OTGHS1"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByName({"I2C"}, "GenerateI2cFunction"),
              ByName({"CAN"}, "GenerateCanFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              ByName({"ADC"}, "GenerateAdc1Function"),
              ByName({"TMR1"}, "GenerateTmr1Function"),
              ByName({"TMR2"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR6_7"}, "GenerateTmr6Tmr7Function"),
              ByName({"TMR9"}, "GenerateTmr9Tmr12Function"),
              ByName({"TMR10_11_13", "TMR14"}, "GenerateTmr10To14Function"),
              ByInstance("IRTMR", "GenerateIrtmrFunction"),
              ByName({"ERTC"}, "GenerateErtcFunction"),
              ByName({"PWC"}, "GeneratePwcFunctionNoPolarity"),
              Recording(ByName({"SPI"}, "GenerateSpi1To3Function"), "SPI2"),
              Recording(ByName({"I2S"}, "GenerateI2s1To3Function"), "I2S2"),
              ByName({"I2SF"}, "GenerateI2sf5Function"),
              ByInstance("SCFG", "GenerateScfgFunction"),
              ByName({"QSPI"}, "GenerateQspiFunction"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction")};
    // An absent row reads: the recorded key to look for, the step to run when it is missing, and
    // the instance the step is run for. Key and instance are equal here, but in the walks with XMC
    // banks they differ. A row without a matching Recording above would have no key to be tested
    // against.
    w.absent = {{"UART8", "RemoveUsartFunction", "UART8"},
                {"SPI2", "DropSpiInitBlock", "SPI2"},
                {"I2S2", "RemoveI2sPinsBlock", "I2S2"},
                {"USB_OTGHS1", "RemoveUsbOtgHs1InitBlock", "USB_OTGHS1"}};
    return w;
}

// The keep rows of the header and main.c walks; usartStep is the USART row's step.
QList<WalkRow> C512KeepRows(const QString &usartStep)
{
    // Shared by two walks so that the header and main.c keep the same set of blocks. The four
    // recorded instances, UART8, SPI2, I2S2 and USB_OTGHS1, are the ones the callers list in their
    // absent rows; adding one here calls for a row in both callers.
    return {Recording(ByName(kUsart, usartStep), "UART8"),
            Recording(ByName({"SPI"}, "KeepSpiFunction"), "SPI2"),
            Recording(ByName({"I2S"}, "KeepI2sFunction"), "I2S2"),
            ByName({"I2SF"}, "KeepI2sf5Function"),
            ByName({"QSPI"}, "KeepQspiFunction"),
            ByName({"I2C"}, "KeepI2cFunction"),
            ByName({"CRC"}, "KeepCrcFunction"),
            ByName({"WDT"}, "KeepWdtFunction"),
            ByName({"WWDT"}, "KeepWwdtFunction"),
            ByName({"ERTC"}, "KeepErtcFunction"),
            ByName({"ADC"}, "KeepAdc1Function"),
            ByName({"EXINT"}, "KeepExintFunction"),
            ByName({"PWC"}, "KeepPwcFunction"),
            ByName({"TMR1"}, "KeepTmr1Function"),
            ByName({"TMR2"}, "KeepTmr2Function"),
            ByName({"TMR3", "TMR4"}, "KeepTmr3Tmr4Function"),
            ByName({"TMR6_7"}, "KeepTmr6Tmr7Function"),
            ByName({"TMR9"}, "KeepTmr9Tmr12Function"),
            ByName({"TMR10_11_13", "TMR14"}, "KeepTmr10To14Function"),
            ByInstance("IRTMR", "KeepIrtmrFunction"),
            ByInstance("SCFG", "KeepScfgFunction"),
            ByInstance("USB_OTGFS1", "KeepUsbOtgFs1Function"),
            Recording(ByInstance("USB_OTGHS1", "KeepUsbOtgHs1Function"), "USB_OTGHS1"),
            ByInstance("ACC", "KeepAccFunction"),
            ByName({"CAN"}, "KeepCanFunction")};
}

// Runs the keep rows and then removes the blocks of recorded instances that were not met. It
// differs from C512Main in the serial port's steps and in nothing else.
Walk C512Header()
{
    Walk w;
    w.rows = C512KeepRows("KeepIPFunction");
    // The serial step has to match the keep step passed above: "KeepIPFunction" goes with
    // "RemoveIPFunction" in the header, while main.c pairs "KeepUsartFunction" with
    // "RemoveUsartFunctionBlock".
    w.absent = {{"UART8", "RemoveIPFunction", "UART8"},
                {"SPI2", "DropSpiFunctionBlock", "SPI2"},
                {"I2S2", "RemoveI2sFunctionBlock", "I2S2"},
                {"USB_OTGHS1", "RemoveUsbOtgHs1FunctionBlock", "USB_OTGHS1"}};
    return w;
}

// The main.c counterpart of C512Header, with the steps that know the form serial ports have in
// main.c. The SPI, I2S and HS core removals are the same as in the header.
Walk C512Main()
{
    Walk w;
    w.rows = C512KeepRows("KeepUsartFunction");
    // The removal names with "FunctionBlock" belong to the keepers. The source walk uses
    // "DropSpiInitBlock" and "RemoveI2sPinsBlock" for the same instances, because there the fill
    // emitters do the removal.
    w.absent = {{"UART8", "RemoveUsartFunctionBlock", "UART8"},
                {"SPI2", "DropSpiFunctionBlock", "SPI2"},
                {"I2S2", "RemoveI2sFunctionBlock", "I2S2"},
                {"USB_OTGHS1", "RemoveUsbOtgHs1FunctionBlock", "USB_OTGHS1"}};
    return w;
}

// The widest walk of the remap form, with DAC, XMC, EMAC, SDIO and the debug page. TMR1 and TMR8
// go through the same step, and TMR9 shares one with TMR12, so a fix in such a step touches both
// timers.
Walk C536ESource()
{
    Walk w;
    // Two kinds of recording are used. Recording stores a fixed instance, UART8 or SDIO1;
    // RecordingName stores the name of the page that matched, which suits a row that covers three
    // XMC banks at once.
    w.rows = {Recording(ByName(kUsart, "GenerateUsartFunction"), "UART8"),
              ByInstance("USBFS", "GenerateUsbfsFunction"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByInstance("SPIM", "GenerateSpimFunction"),
              ByName({"I2C"}, "GenerateI2cFunction"),
              ByName({"CAN"}, "GenerateCanFunction"),
              ByName({"DAC"}, "GenerateDacFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              RecordingName(ByName(kXmcBanks, "GenerateXmcBankFunction")),
              ByName({"ADC1", "ADC2", "ADC3"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmrFunction"),
              ByName({"TMR2"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR5"}, "GenerateTmr5Function"),
              ByName({"TMR6_7"}, "GenerateTmr6Tmr7Function"),
              ByName({"TMR8"}, "GenerateTmrFunction"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr2ChFunction"),
              ByName({"TMR10_11_13_14"}, "GenerateTmr10To14Function"),
              ByName({"RTC"}, "GenerateRtcFunction"),
              ByName({"PWC"}, "GeneratePwcFunction"),
              ByName({"SPI"}, "GenerateSpiFunction"),
              ByName({"I2S"}, "GenerateI2sFunction"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction"),
              RecordingName(ByName({"EMAC"}, "GenerateEmacFunction")),
              Recording(ByName({"SDIO"}, "GenerateSdioFunction"), "SDIO1"),
              ByName({"DEBUG"}, "GenerateDebugFunction")};
    // Here the key and the instance differ. A page of the first bank is recorded under its name
    // "XMC1", but the step has to be run for the instance "XMC_NORFlash-PSRAM-LCD_1". With a page
    // for the NAND bank alone, the rows for "XMC1" and "XMC4" run and the NAND row does not.
    w.absent = {{"XMC1", "RemoveXmcBankInitBlock", "XMC_NORFlash-PSRAM-LCD_1"},
                {"XMC_NANDFlash", "RemoveXmcBankInitBlock", "XMC_NANDFlash"},
                {"XMC4", "RemoveXmcBankInitBlock", "XMC_NORFlash-PSRAM-LCD_4"},
                {"UART8", "RemoveUsartFunction", "UART8"},
                {"SDIO1", "RemoveSdioInitBlock", "SDIO1"},
                {"EMAC", "RemoveEmacInitBlock", "EMAC"}};
    return w;
}

// The header and main.c rows; they differ in the USART, EMAC and SPIM rows.
QList<WalkRow> C536EKeepRows(bool header)
{
    // These timers need no step of their own in the header and main.c. TMR6_7 is left out because
    // its page stands for two timers and has a separate keep step.
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR8", "TMR9", "TMR12", "TMR10_11_13_14"};
    // The flag changes the step in the USART row and in the EMAC row; the other rows are the same
    // for both templates. EMAC needs the split because the header holds its defines and main.c its
    // function.
    QList<WalkRow> rows = {Recording(ByName(kUsart, header ? "KeepIPFunction" : "KeepUsartFunction"), "UART8"),
                           ByName({"SPI"}, "KeepSpiFunction"),
                           ByName({"I2S"}, "KeepI2sFunction"),
                           ByName({"I2C"}, "KeepI2cFunction"),
                           ByName({"CRC"}, "KeepCrcFunction"),
                           ByName({"WDT"}, "KeepWdtFunction"),
                           ByName({"WWDT"}, "KeepWwdtFunction"),
                           ByName({"RTC"}, "KeepRtcFunction"),
                           ByName({"ADC1", "ADC2", "ADC3"}, "KeepIPFunction"),
                           ByName({"EXINT"}, "KeepExintFunction"),
                           ByName({"PWC"}, "KeepPwcFunction"),
                           ByName(timers, "KeepIPFunction"),
                           ByName({"TMR6_7"}, "KeepTmr6Tmr7Function"),
                           ByInstance("USBFS", "KeepUsbfsFunction"),
                           ByInstance("ACC", "KeepAccFunction"),
                           ByName({"CAN"}, "KeepCanFunction"),
                           ByName({"DAC"}, "KeepDacFunction"),
                           RecordingName(ByName(kXmcBanks, "KeepXmcBankFunction")),
                           RecordingName(ByName({"EMAC"}, header ? "KeepEmacDefine" : "KeepEmacFunction")),
                           Recording(ByName({"SDIO"}, "KeepIPFunction"), "SDIO1"),
                           ByName({"DEBUG"}, "KeepDebugFunction"),
                           ByName({"SPIM"}, "KeepSpimFunction")};
    return rows;
}

// The header walk. An absent EMAC is passed to the step that also writes the EMAC defines, so that
// step has to cope with a design that has no EMAC page.
Walk C536EHeader()
{
    Walk w;
    w.rows = C536EKeepRows(true);
    // The bank removals use the keeper's name, not "RemoveXmcBankInitBlock" of the source walk.
    // SDIO1 goes through the general removal because its keep row uses the general keep step.
    w.absent = {{"XMC1", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_1"},
                {"XMC_NANDFlash", "RemoveXmcBankFunctionBlock", "XMC_NANDFlash"},
                {"XMC4", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_4"},
                {"UART8", "RemoveIPFunction", "UART8"},
                {"SDIO1", "RemoveIPFunction", "SDIO1"},
                {"EMAC", "GenerateEmacHeaderFunction", "EMAC"}};
    return w;
}

// The main.c walk. It has the same six absent keys as the header walk, with other steps for UART8
// and EMAC.
Walk C536EMain()
{
    Walk w;
    w.rows = C536EKeepRows(false);
    // Each key listed here is recorded by a row of C536EKeepRows: the three bank names and "EMAC"
    // by page name, UART8 and SDIO1 as fixed instances. A key nobody records would count as
    // missing in each run.
    w.absent = {{"XMC1", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_1"},
                {"XMC_NANDFlash", "RemoveXmcBankFunctionBlock", "XMC_NANDFlash"},
                {"XMC4", "RemoveXmcBankFunctionBlock", "XMC_NORFlash-PSRAM-LCD_4"},
                {"UART8", "RemoveUsartFunctionBlock", "UART8"},
                {"SDIO1", "RemoveIPFunction", "SDIO1"},
                {"EMAC", "RemoveEmacFunction", "EMAC"}};
    return w;
}

// The C570 walks: the serial ports and TMR8 that a device may lack are removed after the walk when no
// page of theirs was met.
const QStringList kC570Absent = {"USART3", "UART4", "UART5"};

// Builds four rows: USART3, UART4 and UART5 with the serial step, TMR8 with the timer step. The
// steps are parameters because the source, the header and main.c remove blocks in different ways.
QList<AbsentRow> C570AbsentRows(const QString &serialStep, const QString &timerStep)
{
    QList<AbsentRow> rows;
    // For a serial port the recorded key and the instance are the same string, so one name fills
    // both fields. The empty last field leaves the row without a limit to certain chip kinds.
    for (const QString &instance : kC570Absent)
        rows << AbsentRow{instance, serialStep, instance, {}};
    rows << AbsentRow{"TMR8", timerStep, "TMR8", {}};
    return rows;
}

// The C536E walk cut down to this chip: two converters, no TMR12 to TMR14, no DAC, XMC or EMAC.
// The steps keep the C536E names, so TMR10_11 is filled by the step called
// "GenerateTmr10To14Function".
Walk C570Source()
{
    Walk w;
    // RecordingAny is given the list of ports to watch instead of one. The same list builds the
    // absent rows, which keeps the recorded and the tested names in step: a port added to
    // kC570Absent is covered on both sides.
    w.rows = {RecordingAny(ByName(kUsart, "GenerateUsartFunction"), kC570Absent),
              ByInstance("USBFS", "GenerateUsbfsFunction"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByInstance("SPIM", "GenerateSpimFunction"),
              ByName({"I2C"}, "GenerateI2cFunction"),
              ByName({"CAN"}, "GenerateCanFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              ByName({"ADC1", "ADC2"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmrFunction"),
              ByName({"TMR2"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR5"}, "GenerateTmr5Function"),
              Recording(ByName({"TMR8"}, "GenerateTmrFunction"), "TMR8"),
              ByName({"TMR9"}, "GenerateTmr2ChFunction"),
              ByName({"TMR10_11"}, "GenerateTmr10To14Function"),
              ByName({"RTC"}, "GenerateRtcFunction"),
              ByName({"PWC"}, "GeneratePwcFunction"),
              ByName({"SPI"}, "GenerateSpiFunction"),
              ByName({"I2S"}, "GenerateI2sFunction"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction"),
              ByName({"SDIO"}, "GenerateSdioFunction"),
              ByName({"DEBUG"}, "GenerateDebugFunction")};
    // In the source both removals are done by the fill emitters under their removal names;
    // "RemoveTmrFunction" is set in C570Steps for this row.
    w.absent = C570AbsentRows("RemoveUsartFunction", "RemoveTmrFunction");
    return w;
}

// The header and main.c rows; they differ in the serial row's step.
QList<WalkRow> C570KeepRows(bool header)
{
    // TMR8 sits in a row of its own, between the other timers, although its step is the same. It
    // must be recorded separately, since it is the one timer a device may lack.
    return {RecordingAny(ByName(kUsart, header ? "KeepIPFunction" : "KeepUsartFunction"), kC570Absent),
            ByName({"SPI"}, "KeepSpiFunction"),
            ByName({"I2S"}, "KeepI2sFunction"),
            ByName({"I2C"}, "KeepI2cFunction"),
            ByName({"CRC"}, "KeepCrcFunction"),
            ByName({"WDT"}, "KeepWdtFunction"),
            ByName({"WWDT"}, "KeepWwdtFunction"),
            ByName({"RTC"}, "KeepRtcFunction"),
            ByName({"ADC1", "ADC2"}, "KeepIPFunction"),
            ByName({"EXINT"}, "KeepExintFunction"),
            ByName({"PWC"}, "KeepPwcFunction"),
            ByName({"TMR1", "TMR2", "TMR3", "TMR4", "TMR5"}, "KeepIPFunction"),
            Recording(ByName({"TMR8"}, "KeepIPFunction"), "TMR8"),
            ByName({"TMR9", "TMR10_11"}, "KeepIPFunction"),
            ByInstance("USBFS", "KeepUsbfsFunction"),
            ByInstance("ACC", "KeepAccFunction"),
            ByName({"CAN"}, "KeepCanFunction"),
            ByName({"SDIO"}, "KeepIPFunction"),
            ByName({"DEBUG"}, "KeepDebugFunction"),
            ByName({"SPIM"}, "KeepSpimFunction")};
}

// Both parts of the absent list use the general removal here, which matches the general keep step
// of the serial row and of the TMR8 row.
Walk C570Header()
{
    Walk w;
    w.rows = C570KeepRows(true);
    w.absent = C570AbsentRows("RemoveIPFunction", "RemoveIPFunction");
    return w;
}

// The serial ports need the removal that knows main.c's blocks, while TMR8 stays with the general
// one, because its keep step is general in both templates.
Walk C570Main()
{
    Walk w;
    w.rows = C570KeepRows(false);
    w.absent = C570AbsentRows("RemoveUsartFunctionBlock", "RemoveIPFunction");
    return w;
}

// The C574/RX574 walks: the serial ports a C574 device may lack are removed after the walk when no
// page of theirs was met (the RX574 templates have none of USART3 and UART4). The chip database
// names the converter "ADC1" and the comparators "CMP".
const QStringList kC574Cmp = {"CMP1", "CMP2", "CMP"};
// Both spellings lead to the same step, so a page called "ADC" is handled like one called "ADC1".
const QStringList kC574Adc = {"ADC", "ADC1"};

// Takes no timer step, unlike C570AbsentRows, since this family has no TMR8 row. The three port
// names are borrowed from the C570 list.
QList<AbsentRow> C574AbsentRows(const QString &serialStep)
{
    QList<AbsentRow> rows;
    // The last field limits the row to the C574. On an RX574 a design without USART3 therefore
    // does not ask for a block that its template does not contain.
    for (const QString &instance : kC570Absent)
        rows << AbsentRow{instance, serialStep, instance, {CHIP_C574}};
    return rows;
}

// Follows the C570 walk with the ERTC in place of the RTC, the OTG core in place of USBFS, one
// converter, and the comparators at the end.
Walk C574Source()
{
    Walk w;
    // The ports are recorded for both chip kinds; the restriction to the C574 is made in the
    // absent rows, not here.
    w.rows << RecordingAny(ByName(kUsart, "GenerateUsartFunction"), kC570Absent)
           << ByInstance("USB_OTGFS1", "GenerateUsbOtgFs1Function") << ByName({"I2C"}, "GenerateI2cFunction")
           << ByName({"CAN"}, "GenerateCanFunction") << ByName({"EXINT"}, "GenerateExintFunction")
           << ByName(kC574Adc, "GenerateAdcFunction") << ByName({"TMR1"}, "GenerateTmrFunction")
           << ByName({"TMR2"}, "GenerateTmr2Function") << ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function")
           << ByName({"TMR5"}, "GenerateTmr5Function") << ByName({"TMR9"}, "GenerateTmr2ChFunction")
           << ByName({"TMR10_11"}, "GenerateTmr10To14Function") << ByName({"ERTC"}, "GenerateErtcFunction")
           << ByName({"PWC"}, "GeneratePwcFunction") << ByName({"SPI"}, "GenerateSpiFunction")
           << ByName({"I2S"}, "GenerateI2sFunction") << ByName({"CRC"}, "GenerateCrcFunction")
           << ByName({"WDT"}, "GenerateWdtFunction") << ByName({"WWDT"}, "GenerateWwdtFunction")
           << ByName({"SDIO"}, "GenerateSdioFunction") << ByName({"DEBUG"}, "GenerateDebugFunction")
           << ByName(kC574Cmp, "GenerateCmpFunction");
    // The source removal is the USART emitter under its second name, taken from the remap form's
    // table.
    w.absent = C574AbsentRows("RemoveUsartFunction");
    return w;
}

// The header and main.c rows; they differ in the serial row's step.
QList<WalkRow> C574KeepRows(bool header)
{
    QList<WalkRow> rows;
    // The converter and the timers, TMR9 and TMR10_11 included, use the general keep step. TMR6_7
    // and TMR8 do not occur in this family, so there is no row for them.
    rows << RecordingAny(ByName(kUsart, header ? "KeepIPFunction" : "KeepUsartFunction"), kC570Absent)
         << ByName({"SPI"}, "KeepSpiFunction") << ByName({"I2S"}, "KeepI2sFunction")
         << ByName({"I2C"}, "KeepI2cFunction") << ByName({"CRC"}, "KeepCrcFunction")
         << ByName({"WDT"}, "KeepWdtFunction") << ByName({"WWDT"}, "KeepWwdtFunction")
         << ByName({"ERTC"}, "KeepErtcFunction") << ByName(kC574Adc, "KeepIPFunction")
         << ByName({"EXINT"}, "KeepExintFunction") << ByName({"PWC"}, "KeepPwcFunction")
         << ByName({"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR9", "TMR10_11"}, "KeepIPFunction")
         << ByInstance("USB_OTGFS1", "KeepUsbOtgFs1Function") << ByName({"CAN"}, "KeepCanFunction")
         << ByName({"SDIO"}, "KeepIPFunction") << ByName({"DEBUG"}, "KeepDebugFunction")
         << ByName(kC574Cmp, "KeepCmpFunction");
    return rows;
}

// The flag passed to the keep rows and the removal step have to agree: the header's general keep
// step goes with the general removal.
Walk C574Header()
{
    Walk w;
    w.rows = C574KeepRows(true);
    w.absent = C574AbsentRows("RemoveIPFunction");
    return w;
}

// As for the other families, main.c has its own pair of serial steps. There is no further absent
// instance, so the serial step is the one argument that differs from the header.
Walk C574Main()
{
    Walk w;
    w.rows = C574KeepRows(false);
    w.absent = C574AbsentRows("RemoveUsartFunctionBlock");
    return w;
}

// ---- peripheral clocks and driver modules ---------------------------------------------------------------

QList<PeriphClockRow> C512Clocks()
{
    // A row names a clock section and the conditions under which it is used; one condition that
    // holds is enough. Most rows use Clock with one list. The SCFG row is written out because its
    // two lists differ: with EXINT on and SCFG off the section is used, but the clock function
    // does not become needed through it.
    QList<PeriphClockRow> rows;
    // The braces hold C strings, so the loop variable is a QString by value: the conversion makes
    // it, and toLower() then gives the section name. "GPIOA" yields the section "gpioa", used when
    // port GPIOA is.
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("crc", Enabled({"CRC"})) << Clock("dma1", {{C::Dma, "DMA1"}}) << Clock("dma2", {{C::Dma, "DMA2"}})
         << Clock("usb_otghs1", Enabled({"USB_OTGHS1"})) << Clock("usb_otgfs1", Enabled({"USB_OTGFS1"}))
         << Clock("qspi1", Enabled({"QSPI1"}));
    // TMR1 and TMR9 to TMR11 are added further down, not here, so that the rows stay in the order
    // of the table and not in numerical order.
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR13", "TMR14"})
        rows << TimerClock(t);
    // SpiClock takes the number, not the name. There are no rows for I2S1 to I2S3 here; I2SF5
    // alone has one of its own.
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3);
    // This series calls its fourth and fifth port USART4 and USART5 but its seventh and eighth
    // UART7 and UART8. The names have to be the ones of the instances, so do not even them out.
    for (const QString u : {"USART2", "USART3", "USART4", "USART5"})
        rows << SerialClock(u);
    // The PWC clock is also used when the ERTC page is on and the PWC page is off, hence the two
    // names in one condition list.
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("i2c3", Enabled({"I2C3"}))
         << Clock("can1", Enabled({"CAN1"})) << Clock("pwc", Enabled({"PWC", "ERTC"})) << SerialClock("UART7")
         << SerialClock("UART8") << TimerClock("TMR1") << SerialClock("USART1") << SerialClock("USART6")
         << Clock("adc1", Enabled({"ADC1"})) << SpiClock(1);
    // Only the SCFG page itself makes the clock function needed.
    rows << PeriphClockRow{"scfg", Enabled({"SCFG", "EXINT", "IRTMR"}), Enabled({"SCFG"})};
    rows << TimerClock("TMR9") << TimerClock("TMR10") << TimerClock("TMR11") << Clock("i2sf5", Enabled({"I2SF5"}))
         << Clock("acc", Enabled({"ACC"}));
    return rows;
}

// The clock rows of the remap form's largest family. The same instance names come back in
// C536EModules and C536EDrivers, so a peripheral added here usually needs a row in each of them.
QList<PeriphClockRow> C536EClocks()
{
    // One XMC clock serves three banks, so a single bank in use is enough. The names are the
    // instances, not the page names "XMC1" or "XMC4" that the walks match.
    const QList<C> xmc = Enabled({"XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"});
    QList<PeriphClockRow> rows = {Clock("dma1", {{C::Dma, "DMA1"}}), Clock("dma2", {{C::Dma, "DMA2"}}),
                                  Clock("crc", Enabled({"CRC"})), Clock("xmc", xmc),
                                  Clock("sdio1", Enabled({"SDIO1"})), Clock("sdio2", Enabled({"SDIO2"}))};
    // One EMAC page switches four clock sections, for the MAC, its transmit and receive sides and
    // the PTP part. The rows share one condition so that they come and go together.
    for (const QString emac : {"emac", "emactx", "emacrx", "emacptp"})
        rows << Clock(emac, Enabled({"EMAC"}));
    rows << Clock("iomux", Enabled({"IOMUX"}));
    // The ports are A to E in this family, where the C512 and C570 tables have A to D and F. The
    // port lists in the module and driver tables must name the same ones.
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"})) << TimerClock("TMR1") << SpiClock(1)
         << TimerClock("TMR8") << SerialClock("USART1") << Clock("adc3", Enabled({"ADC3"})) << TimerClock("TMR9")
         << TimerClock("TMR10") << TimerClock("TMR11") << Clock("acc", Enabled({"ACC"}))
         << Clock("i2c3", Enabled({"I2C3"})) << SerialClock("USART6") << SerialClock("UART7") << SerialClock("UART8");
    // Nine timers follow in one run; TMR1 and TMR8 to TMR11 were placed with the converters above,
    // which keeps the order of the clock table.
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3) << SpiClock(4);
    for (const QString u : {"USART2", "USART3", "UART4", "UART5"})
        rows << SerialClock(u);
    // The RTC page switches two clocks, "bpr" and "pwc". A design with the RTC on and the PWC page
    // off still gets the PWC clock, without which the battery powered domain could not be set up.
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("usb", Enabled({"USBFS"}))
         << Clock("can1", Enabled({"CAN1"})) << Clock("can2", Enabled({"CAN2"})) << Clock("bpr", Enabled({"RTC"}))
         << Clock("pwc", Enabled({"PWC", "RTC"})) << Clock("dac", Enabled({"DAC"}));
    return rows;
}

// The C570 clock table; the IOMUX row is always in use, so the clock function is always written.
QList<PeriphClockRow> C570Clocks()
{
    // Shorter than the C536E list: one SDIO, no XMC and no EMAC.
    QList<PeriphClockRow> rows = {Clock("dma1", {{C::Dma, "DMA1"}}), Clock("dma2", {{C::Dma, "DMA2"}}),
                                  Clock("crc", Enabled({"CRC"})), Clock("sdio1", Enabled({"SDIO1"})),
                                  Clock("iomux", Enabled({"IOMUX"}))};
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    // TMR8 keeps its row although a device may lack it; on such a device no TMR8 page turns the
    // condition on.
    rows << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"})) << TimerClock("TMR1") << SpiClock(1)
         << TimerClock("TMR8") << SerialClock("USART1") << TimerClock("TMR9") << TimerClock("TMR10")
         << TimerClock("TMR11") << Clock("acc", Enabled({"ACC"}));
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2);
    // UART4 and UART5 are spelled without the S in this family, the same as in kC570Serial and
    // kC570Absent.
    for (const QString u : {"USART2", "USART3", "UART4", "UART5"})
        rows << SerialClock(u);
    // "can2" stands at the end, apart from "can1". The order of the rows is the order of the
    // table, not a grouping by peripheral.
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("usb", Enabled({"USBFS"}))
         << Clock("can1", Enabled({"CAN1"})) << Clock("bpr", Enabled({"RTC"})) << Clock("pwc", Enabled({"PWC", "RTC"}))
         << Clock("can2", Enabled({"CAN2"}));
    return rows;
}

// The C574/RX574 clock table (the RX574 template lacks some of its sections; a row without its
// section is passed by).
QList<PeriphClockRow> C574Clocks()
{
    // Unlike the C570 table this one has "sdio2" and "usb_otgfs1". There is no "bpr" row, since
    // the family has the ERTC in place of the RTC.
    QList<PeriphClockRow> rows = {Clock("dma1", {{C::Dma, "DMA1"}}), Clock("dma2", {{C::Dma, "DMA2"}}),
                                  Clock("crc", Enabled({"CRC"})), Clock("sdio1", Enabled({"SDIO1"})),
                                  Clock("sdio2", Enabled({"SDIO2"})), Clock("usb_otgfs1", Enabled({"USB_OTGFS1"})),
                                  Clock("iomux", Enabled({"IOMUX"}))};
    for (const QString port : {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("adc1", Enabled({"ADC1"})) << TimerClock("TMR1") << SpiClock(1) << SerialClock("USART1")
         << TimerClock("TMR9") << TimerClock("TMR10") << TimerClock("TMR11");
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5"})
        rows << TimerClock(t);
    // One comparator clock serves both instances, so either of CMP1 and CMP2 turns it on.
    rows << Clock("cmp", Enabled({"CMP1", "CMP2"})) << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2);
    for (const QString u : {"USART2", "USART3", "UART4", "UART5"})
        rows << SerialClock(u);
    // The PWC clock follows the ERTC page as well as its own, the same rule as in the C512 table.
    rows << Clock("i2c1", Enabled({"I2C1"})) << Clock("i2c2", Enabled({"I2C2"})) << Clock("can1", Enabled({"CAN1"}))
         << Clock("can2", Enabled({"CAN2"})) << Clock("pwc", Enabled({"PWC", "ERTC"}));
    return rows;
}

// Rows that decide which module defines stay in the configuration header. The conditions are
// repeated in C512Drivers, so a change made here without the other would leave a define without
// its driver, or a driver without its define.
QList<ModuleRow> C512Modules()
{
    // Eleven timers: TMR5, TMR8 and TMR12 are missing because this family has no clock rows for
    // them either.
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR10", "TMR11", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "UART7", "UART8"};
    // A timer counts as used when its page is on or when it is the timebase, and a serial port
    // also when it is the printf port. Without the second condition, a design that uses a port
    // just for printf would lose the USART module. The I2S instances count towards SPI, and the
    // last field can limit a row to chip kinds, as the QSPI row does.
    return {{"TMR_MODULE_ENABLED", EnabledOrEach(C::Timebase, timers), {}},
            {"ERTC_MODULE_ENABLED", Enabled({"ERTC"}), {}},
            {"GPIO_MODULE_ENABLED", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"}), {}},
            {"I2C_MODULE_ENABLED", Enabled({"I2C1", "I2C2", "I2C3"}), {}},
            {"USART_MODULE_ENABLED", EnabledOrEach(C::Printf, usarts), {}},
            {"ADC_MODULE_ENABLED", Enabled({"ADC1"}), {}},
            {"SPI_MODULE_ENABLED", Enabled({"SPI1", "SPI2", "SPI3", "I2S1", "I2S2", "I2S3", "I2SF5"}), {}},
            {"QSPI_MODULE_ENABLED", Enabled({"QSPI1"}), {CHIP_C516, CHIP_C512}},
            {"DMA_MODULE_ENABLED", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}, {}},
            {"DEBUG_MODULE_ENABLED", Enabled({"DEBUG"}), {}},
            {"CRC_MODULE_ENABLED", Enabled({"CRC"}), {}},
            {"WWDT_MODULE_ENABLED", Enabled({"WWDT"}), {}},
            {"WDT_MODULE_ENABLED", Enabled({"WDT"}), {}},
            {"EXINT_MODULE_ENABLED", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "USB_OTGHS1"}), {}},
            {"SCFG_MODULE_ENABLED", Enabled({"SCFG", "IRTMR", "EXINT"}), {}},
            {"USB_MODULE_ENABLED", Enabled({"USB_OTGFS1", "USB_OTGHS1"}), {}},
            {"ACC_MODULE_ENABLED", Enabled({"ACC"}), {}},
            {"CAN_MODULE_ENABLED", Enabled({"CAN1"}), {}}};
}

// The define rows of the remap form. The RTC page keeps two modules, RTC and BPR, which matches
// its two clocks in C536EClocks.
QList<ModuleRow> C536EModules()
{
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7",
                                "TMR8", "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"};
    // GPIO stays also for a DEBUG page with no port in use. EXINT stays for the RTC, PWC and USBFS
    // pages as well, so these can be on while the EXINT page is off.
    return {{"TMR_MODULE_ENABLED", EnabledOrEach(C::Timebase, timers), {}},
            {"RTC_MODULE_ENABLED", Enabled({"RTC"}), {}},
            {"GPIO_MODULE_ENABLED", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE"}) + Enabled({"DEBUG"}), {}},
            {"I2C_MODULE_ENABLED", Enabled({"I2C1", "I2C2", "I2C3"}), {}},
            {"USART_MODULE_ENABLED", EnabledOrEach(C::Printf, usarts), {}},
            {"ADC_MODULE_ENABLED", Enabled({"ADC1", "ADC2", "ADC3"}), {}},
            {"SPI_MODULE_ENABLED", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4"}), {}},
            {"DMA_MODULE_ENABLED", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}, {}},
            {"CRC_MODULE_ENABLED", Enabled({"CRC"}), {}},
            {"WWDT_MODULE_ENABLED", Enabled({"WWDT"}), {}},
            {"WDT_MODULE_ENABLED", Enabled({"WDT"}), {}},
            {"EXINT_MODULE_ENABLED", Enabled({"EXINT", "RTC", "PWC", "USBFS"}), {}},
            {"USB_MODULE_ENABLED", Enabled({"USBFS"}), {}},
            {"ACC_MODULE_ENABLED", Enabled({"ACC"}), {}},
            {"CAN_MODULE_ENABLED", Enabled({"CAN1", "CAN2"}), {}},
            {"DAC_MODULE_ENABLED", Enabled({"DAC"}), {}},
            {"XMC_MODULE_ENABLED", Enabled({"XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"}), {}},
            {"EMAC_MODULE_ENABLED", Enabled({"EMAC"}), {}},
            {"SDIO_MODULE_ENABLED", Enabled({"SDIO1", "SDIO2"}), {}},
            {"DEBUG_MODULE_ENABLED", Enabled({"DEBUG"}), {}},
            {"BPR_MODULE_ENABLED", Enabled({"RTC"}), {}}};
}

// Shared by the define table and the driver table, so the two cannot drift apart. TMR6 and TMR7
// are not part of this family.
const QStringList kC570Timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR8", "TMR9", "TMR10", "TMR11"};
// Also used by the C574 table, so a port added for the C570 would show up there too.
const QStringList kC570Serial = {"USART1", "USART2", "USART3", "UART4", "UART5"};
// GPIOE is missing on purpose of the table: the clock rows of the C570 and C574 skip it as well.
// The C574 rows use this list too.
const QStringList kC570Ports = {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"};

// The conditions repeat those of C570Drivers row by row; edit the two together. The modules that
// are in the project in any case, CRM, PWC, FLASH and MISC, have no define row here.
QList<ModuleRow> C570Modules()
{
    return {{"TMR_MODULE_ENABLED", EnabledOrEach(C::Timebase, kC570Timers), {}},
            {"RTC_MODULE_ENABLED", Enabled({"RTC"}), {}},
            {"GPIO_MODULE_ENABLED", Ports(kC570Ports) + Enabled({"DEBUG"}), {}},
            {"I2C_MODULE_ENABLED", Enabled({"I2C1", "I2C2"}), {}},
            {"USART_MODULE_ENABLED", EnabledOrEach(C::Printf, kC570Serial), {}},
            {"ADC_MODULE_ENABLED", Enabled({"ADC1", "ADC2"}), {}},
            {"SPI_MODULE_ENABLED", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"}), {}},
            {"DMA_MODULE_ENABLED", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}, {}},
            {"CRC_MODULE_ENABLED", Enabled({"CRC"}), {}},
            {"WWDT_MODULE_ENABLED", Enabled({"WWDT"}), {}},
            {"WDT_MODULE_ENABLED", Enabled({"WDT"}), {}},
            {"EXINT_MODULE_ENABLED", Enabled({"EXINT", "RTC", "PWC", "USBFS"}), {}},
            {"USB_MODULE_ENABLED", Enabled({"USBFS"}), {}},
            {"ACC_MODULE_ENABLED", Enabled({"ACC"}), {}},
            {"CAN_MODULE_ENABLED", Enabled({"CAN1", "CAN2"}), {}},
            {"SDIO_MODULE_ENABLED", Enabled({"SDIO1"}), {}},
            {"DEBUG_MODULE_ENABLED", Enabled({"DEBUG"}), {}},
            {"BPR_MODULE_ENABLED", Enabled({"RTC"}), {}}};
}

// The driver sources to take into the project. The order is that of the list and differs from
// C512Modules in places; what has to agree between the two is the condition of a module, not its
// position.
QList<DriverModuleRow> C512Drivers()
{
    // The same eleven timers as in C512Modules, written out a second time. A timer has to be added
    // in both lists.
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR9", "TMR10", "TMR11", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "UART7", "UART8"};
    // Rows with kAlways have no counterpart among the defines. The QSPI row joins two conditions:
    // an enabled QSPI1 page, or the chip kind itself, which is given as decimal text because a
    // condition carries its value as a string.
    return {Driver("crm", kAlways),
            Driver("tmr", EnabledOrEach(C::Timebase, timers)),
            Driver("ertc", Enabled({"ERTC"})),
            Driver("gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})),
            Driver("i2c", Enabled({"I2C1", "I2C2", "I2C3"})),
            Driver("usart", EnabledOrEach(C::Printf, usarts)),
            Driver("pwc", kAlways),
            Driver("adc", Enabled({"ADC1"})),
            Driver("spi", Enabled({"SPI1", "SPI2", "SPI3", "I2S1", "I2S2", "I2S3", "I2SF5"})),
            Driver("dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}),
            Driver("debug", Enabled({"DEBUG"})),
            Driver("flash", kAlways),
            Driver("crc", Enabled({"CRC"})),
            Driver("wwdt", Enabled({"WWDT"})),
            Driver("wdt", Enabled({"WDT"})),
            Driver("exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "USB_OTGHS1"})),
            Driver("misc", kAlways),
            Driver("scfg", Enabled({"SCFG", "IRTMR", "EXINT"})),
            Driver("usb", Enabled({"USB_OTGFS1", "USB_OTGHS1"})),
            Driver("acc", Enabled({"ACC"})),
            Driver("can", Enabled({"CAN1"})),
            // The C697 always carries its quad SPI flash interface.
            Driver("qspi", Enabled({"QSPI1"}) + QList<C>{{C::ChipKind, QString::number(CHIP_C697)}})};
}

// The driver list that goes with C536EModules. Its conditions are the same, with the four
// unconditional modules CRM, PWC, FLASH and MISC added.
QList<DriverModuleRow> C536EDrivers()
{
    // Both lists repeat the ones in C536EModules and have to stay equal to them.
    const QStringList timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7",
                                "TMR8", "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
    const QStringList usarts = {"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"};
    // The RTC's plain entry names the project's own rtc.c.
    return {Driver("crm", kAlways),
            Driver("tmr", EnabledOrEach(C::Timebase, timers)),
            DriverModuleRow{"rtc", Enabled({"RTC"}), true},
            Driver("gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE"}) + Enabled({"DEBUG"})),
            Driver("i2c", Enabled({"I2C1", "I2C2", "I2C3"})),
            Driver("usart", EnabledOrEach(C::Printf, usarts)),
            Driver("pwc", kAlways),
            Driver("adc", Enabled({"ADC1", "ADC2", "ADC3"})),
            Driver("spi", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4"})),
            Driver("dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}),
            Driver("flash", kAlways),
            Driver("crc", Enabled({"CRC"})),
            Driver("wwdt", Enabled({"WWDT"})),
            Driver("wdt", Enabled({"WDT"})),
            Driver("exint", Enabled({"EXINT", "RTC", "PWC", "USBFS"})),
            Driver("misc", kAlways),
            Driver("usb", Enabled({"USBFS"})),
            Driver("acc", Enabled({"ACC"})),
            Driver("can", Enabled({"CAN1", "CAN2"})),
            Driver("dac", Enabled({"DAC"})),
            Driver("xmc", Enabled({"XMC_NORFlash-PSRAM-LCD_1", "XMC_NANDFlash", "XMC_NORFlash-PSRAM-LCD_4"})),
            Driver("emac", Enabled({"EMAC"})),
            Driver("sdio", Enabled({"SDIO1", "SDIO2"})),
            Driver("debug", Enabled({"DEBUG"})),
            Driver("bpr", Enabled({"RTC"}))};
}

// The RTC's plain entry names the project's own rtc.c.
QList<DriverModuleRow> C570Drivers()
{
    // The third field of the RTC row marks the case where a plain file name would clash with the
    // project's own file, so the row is written out in place of a Driver call. The timers, ports
    // and serial ports come from the lists shared with the define table.
    return {Driver("crm", kAlways),
            Driver("tmr", EnabledOrEach(C::Timebase, kC570Timers)),
            DriverModuleRow{"rtc", Enabled({"RTC"}), true},
            Driver("gpio", Ports(kC570Ports) + Enabled({"DEBUG"})),
            Driver("i2c", Enabled({"I2C1", "I2C2"})),
            Driver("usart", EnabledOrEach(C::Printf, kC570Serial)),
            Driver("pwc", kAlways),
            Driver("adc", Enabled({"ADC1", "ADC2"})),
            Driver("spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"})),
            Driver("dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}),
            Driver("flash", kAlways),
            Driver("crc", Enabled({"CRC"})),
            Driver("wwdt", Enabled({"WWDT"})),
            Driver("wdt", Enabled({"WDT"})),
            Driver("exint", Enabled({"EXINT", "RTC", "PWC", "USBFS"})),
            Driver("misc", kAlways),
            Driver("usb", Enabled({"USBFS"})),
            Driver("acc", Enabled({"ACC"})),
            Driver("can", Enabled({"CAN1", "CAN2"})),
            Driver("sdio", Enabled({"SDIO1"})),
            Driver("debug", Enabled({"DEBUG"})),
            Driver("bpr", Enabled({"RTC"}))};
}

// The C574/RX574 module defines and driver modules share their conditions; the driver list takes
// the crm, pwc, flash and misc modules always.
const QStringList kC574Timers = {"TMR1", "TMR2", "TMR3", "TMR4", "TMR5", "TMR9", "TMR10", "TMR11"};

// One table replaces the pair of define and driver lists that the C570 has. A condition is
// therefore written once and cannot differ between the two uses.
QList<ModuleDriverRow> C574ModuleDrivers()
{
    using R = ModuleDriverRow;
    // An empty define name marks a module that has a driver but no define to test: CRM, PWC, FLASH
    // and MISC. The comparators count towards EXINT as well as towards their own module, so a
    // design with CMP1 alone takes both drivers.
    return {R{QString(), "crm", kAlways, false, {}},
            R{"CMP_MODULE_ENABLED", "cmp", Enabled({"CMP1", "CMP2"}), false, {}},
            R{"TMR_MODULE_ENABLED", "tmr", EnabledOrEach(C::Timebase, kC574Timers), false, {}},
            R{"ERTC_MODULE_ENABLED", "ertc", Enabled({"ERTC"}), false, {}},
            R{"GPIO_MODULE_ENABLED", "gpio", Ports(kC570Ports) + Enabled({"DEBUG"}), false, {}},
            R{"I2C_MODULE_ENABLED", "i2c", Enabled({"I2C1", "I2C2"}), false, {}},
            R{"USART_MODULE_ENABLED", "usart", EnabledOrEach(C::Printf, kC570Serial), false, {}},
            R{QString(), "pwc", kAlways, false, {}},
            R{"ADC_MODULE_ENABLED", "adc", Enabled({"ADC1"}), false, {}},
            R{"SPI_MODULE_ENABLED", "spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"}), false, {}},
            R{"DMA_MODULE_ENABLED", "dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}, false, {}},
            R{QString(), "flash", kAlways, false, {}},
            R{"CRC_MODULE_ENABLED", "crc", Enabled({"CRC"}), false, {}},
            R{"WWDT_MODULE_ENABLED", "wwdt", Enabled({"WWDT"}), false, {}},
            R{"WDT_MODULE_ENABLED", "wdt", Enabled({"WDT"}), false, {}},
            R{"EXINT_MODULE_ENABLED", "exint", Enabled({"EXINT", "ERTC", "PWC", "CMP1", "CMP2", "USB_OTGFS1"}), false, {}},
            R{QString(), "misc", kAlways, false, {}},
            R{"USB_MODULE_ENABLED", "usb", Enabled({"USB_OTGFS1"}), false, {}},
            R{"CAN_MODULE_ENABLED", "can", Enabled({"CAN1", "CAN2"}), false, {}},
            R{"SDIO_MODULE_ENABLED", "sdio", Enabled({"SDIO1", "SDIO2"}), false, {}},
            R{"DEBUG_MODULE_ENABLED", "debug", Enabled({"DEBUG"}), false, {}}};
}

// ---- C680/C681/C683 ----------------------------------------------------------------------------------

const QStringList kC68xXmcBanks = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                                   "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                                   "XMC_SDRAM_1",                       "XMC_SDRAM_2"};
// Runs parallel to kC68xXmcBanks: entry i here is the page kind of instance i there. The absent
// rows pair them by index, so both lists need the same length and the same order.
const QStringList kC68xXmcKinds = {"XMC1", "XMC2", "XMC3", "XMC4", "XMC_SDRAM1", "XMC_SDRAM2"};
const QStringList kC68xTimers = {"TMR1", "TMR2", "TMR3",  "TMR4",  "TMR5",  "TMR6",  "TMR7",
                                 "TMR8", "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
// The eight ports are all called USART in this series, so the recorded port is "USART8" and not
// "UART8" as in the C512 or C650 walks.
const QStringList kC68xUsarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "USART7", "USART8"};

// The section names of the instances whose tags do not follow their name in lower case.
QHash<QString, QString> C68xSectionNames()
{
    // Keys are instance names, values are section tags. An instance that is not listed, such as
    // ADC1, uses its own name in lower case. The XMC keys must be spelled as in kC68xXmcBanks.
    return {{"ADC-Common", "adc_common"},
            {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "xmc_bank1_nor_sram1"},
            {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2", "xmc_bank1_nor_sram2"},
            {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "xmc_bank1_nor_sram3"},
            {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4", "xmc_bank1_nor_sram4"},
            {"XMC_SDRAM_1", "xmc_sdram_bank1"},
            {"XMC_SDRAM_2", "xmc_sdram_bank2"}};
}

// The step table of this series. It starts from the shared steps, borrows emitters of the C512
// form and adds the peripherals that form lacks: XMC, EMAC, SDIO, DAC, TRNG and AES.
Steps C68xSteps()
{
    Steps s = SharedSteps();
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3", "SPI4"});
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3", "I2S4"});
    s["KeepI2sf5Function"] = KeepAny("i2sf5");
    s["KeepQspiFunction"] = KeepAny("qspi1");
    s["KeepErtcFunction"] = KeepAny("ertc");
    // ADC1 and ADC2 resolve to "adc1" and "adc2"; for "ADC-Common" the lower case name would be
    // "adc-common", which is not the tag, so the section map is needed.
    s["KeepAdcFunction"] = KeepSections({"ADC1", "ADC2", "ADC-Common"}, C68xSectionNames());
    s["KeepTmr9Tmr12Function"] = KeepInstances({"TMR9", "TMR12"});
    s["KeepTmr10To14Function"] = KeepInstances({"TMR10", "TMR11", "TMR13", "TMR14"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    s["KeepUsbOtgFsFunction"] = KeepInstances({"USB_OTGFS1"});
    s["KeepCan1To3Function"] = KeepInstances({"CAN1", "CAN2", "CAN3"});
    s["KeepDacFunction"] = KeepAny("dac");
    // Without the map the keeper would look for the bank's long instance name in lower case, where
    // the template has, for example, "xmc_sdram_bank1".
    s["KeepXmcFunction"] = KeepSections(kC68xXmcBanks, C68xSectionNames());
    s["RemoveXmcFunctionBlock"] = s["KeepXmcFunction"];
    // The header gets the EMAC defines from this step, which therefore needs the parameters
    // besides the enabled state. The next name runs the same step for a design without EMAC.
    s["KeepEmacDefine"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacHeader);
    s["GenerateEmacHeaderFunction"] = s["KeepEmacDefine"];
    // The main.c form of the EMAC. It has a separate removal name from the header's, because the
    // two templates are handled by different emitter entries.
    s["KeepEmacFunction"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacFunctionBlock);
    s["RemoveEmacFunction"] = s["KeepEmacFunction"];
    s["KeepTrngFunction"] = KeepAny("trng");
    s["KeepAesFunction"] = KeepAny("aes");
    // A step for an instance the family cannot generate. Its rows in the walks make such a design
    // stop at this instance and not run into the step of the first OTG core.
    s["RefuseUsbOtgFs2"] = Unsupported();

    // Emitters the family shares with the C512 form.
    s["GenerateUsartFunction"] = Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunction);
    s["RemoveUsartFunction"] = s["GenerateUsartFunction"];
    // The I2C entry without clock input, which is why HandClock is left out here while the C512
    // and C650 tables have it.
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllLists, &GenerateCode_I2C::EmitI2c1To3AnalogFilterNoClock);
    s["GenerateDacFunction"] = Step<GenerateCode_DAC>(kAllLists, &GenerateCode_DAC::EmitDacFunction);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Function);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr5Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr5Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    // Four SPI instances instead of the three of the C512 form; the step name carries the range,
    // and the keep step above lists the same four.
    s["GenerateSpi1To4Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To4);
    s["GenerateI2sf5Function"] = Step<GenerateCode_I2SF>(kAllLists | HandClock, &GenerateCode_I2SF::EmitI2sf5Function);
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);
    s["GenerateQspiFunction"] = Step<GenerateCode_QSPI>(kAllLists, &GenerateCode_QSPI::EmitQspi1);

    // The family's own emitters and the shared ones its templates take.
    const unsigned all = kAllLists | HandClock;
    s["GenerateUsbOtgFsFunction"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFs1Function);
    // The CAN pages go to the CAN FD emitter, not to GenerateCode_CAN as in the C512 and C650
    // tables. It is handed the clock in addition to the full lists.
    s["GenerateCan1To3Function"] = Step<GenerateCode_CANFD>(all, &GenerateCode_CANFD::EmitCanFunction);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    s["GenerateXmcFunction"] = Step<GenerateCode_XMC>(kAllLists, &GenerateCode_XMC::EmitXmcBankFunction);
    // The source walk's removal for a bank without a page. "RemoveXmcFunctionBlock" above is the
    // one for the header and main.c.
    s["RemoveXmcFunction"] = s["GenerateXmcFunction"];
    s["GenerateAdcFunction"] = Step<GenerateCode_ADC>(all, &GenerateCode_ADC::EmitAdcWithCommonFunction);
    // TMR1 and TMR8 share this entry, and C68xSource has a row for each of them that leads here.
    s["GenerateTmr1Tmr8Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr1Tmr8Function);
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcFunction);
    // EmitPwcFunction takes the form as a second argument, so a bare member pointer would not fit
    // the step's signature; the lambda supplies the form and passes the emitter's result on.
    s["GeneratePwcFunction"] = Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, GenerateCode_PWC::Form::SixWakeupPinsWithPolarity); }));
    s["GenerateI2s1To4Function"] = Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1To4);
    // The common options, then the family's own strongly driven pins.
    s["GenerateScfgFunction"] = ScfgOptionsStep(true, {{"pvm_lock", "PVM lock enable"},
                                                       {"sram_lock", "SRAM lock enable"},
                                                       {"cpu_lock", "CPU lock enable"},
                                                       {"pb3_ultra", "PB3 Ultra Strength"},
                                                       {"pb9_ultra", "PB9 Ultra Strength"},
                                                       {"pb10_ultra", "PB10 Ultra Strength"},
                                                       {"pd15_ultra", "PD15 Ultra Strength"},
                                                       {"pd14_ultra", "PD14 Ultra Strength"},
                                                       {"pd13_ultra", "PD13 Ultra Strength"},
                                                       {"pd12_ultra", "PD12 Ultra Strength"},
                                                       {"pb8_ultra", "PB8 Ultra Strength"}});
    s["GenerateEmacFunction"] = Step<GenerateCode_EMAC>(kSetUp, &GenerateCode_EMAC::EmitEmacFunction);
    // The source's removal of an absent EMAC; main.c's "RemoveEmacFunction" keeps its block form.
    s["RemoveEmacInitBlock"] = s["GenerateEmacFunction"];
    // One entry serves the SDIO pages. Presence is not recorded for SDIO in this family, so there
    // is no removal name to go with it.
    s["GenerateSdioFunction"] = Step<GenerateCode_SDIO>(kAllLists, &GenerateCode_SDIO::EmitSdioFunction);
    s["GenerateTrngFunction"] = Step<GenerateCode_TRNG>(HandEnabled | HandParams | HandNvic, &GenerateCode_TRNG::EmitTrngFunction);
    s["GenerateAesFunction"] = Step<GenerateCode_AES>(HandEnabled | HandParams | HandNvic, &GenerateCode_AES::EmitAesFunction);
    return s;
}

// The rows the three walks share: what records presence of USART8, the XMC banks and EMAC.
WalkRow C68xUsart(const QString &step)
{
    // The recorded name has to equal the key of the first row in C68xAbsent. Having the row in one
    // place keeps the source, header and main.c walks from recording different ports.
    return Recording(ByName(kUsart, step), "USART8");
}

// The three steps are parameters because the same eight instances, USART8, six XMC banks and EMAC,
// are removed in three templates with different steps.
QList<AbsentRow> C68xAbsent(const QString &usartStep, const QString &xmcStep, const QString &emacStep)
{
    QList<AbsentRow> rows = {{"USART8", usartStep, "USART8", {}}};
    // Pairs the lists by index. For i = 4 the row is keyed "XMC_SDRAM1", the page name that
    // RecordingName stores, and runs the step for the instance "XMC_SDRAM_1".
    for (int i = 0; i < kC68xXmcKinds.size(); ++i)
        rows.append({kC68xXmcKinds[i], xmcStep, kC68xXmcBanks[i], {}});
    rows.append({"EMAC", emacStep, "EMAC", {}});
    return rows;
}

// Besides the rows common to the multiplexer form, this walk covers a common converter page, TRNG
// and AES. The XMC and EMAC rows record the page name, which is what C68xAbsent tests.
Walk C68xSource()
{
    Walk w;
    // Index 1 of this list, the USB_OTGFS name row, matters to the insert below: it puts the
    // refusing row for the second core ahead of it. A row added before the USB row would call for
    // another index.
    w.rows = {C68xUsart("GenerateUsartFunction"),
              ByName({"USB_OTGFS"}, "GenerateUsbOtgFsFunction"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByName({"I2C"}, "GenerateI2cFunction"),
              ByName({"CAN"}, "GenerateCan1To3Function"),
              ByName({"DAC"}, "GenerateDacFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              RecordingName(ByName(kC68xXmcKinds, "GenerateXmcFunction")),
              ByName({"ADC1", "ADC2", "ADC-Common"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmr1Tmr8Function"),
              ByName({"TMR2"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR5"}, "GenerateTmr5Function"),
              ByName({"TMR6_7"}, "GenerateTmr6Tmr7Function"),
              ByName({"TMR8"}, "GenerateTmr1Tmr8Function"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr9Tmr12Function"),
              ByName({"TMR10_11_13", "TMR14"}, "GenerateTmr10To14Function"),
              ByInstance("IRTMR", "GenerateIrtmrFunction"),
              ByName({"ERTC"}, "GenerateErtcFunction"),
              ByName({"PWC"}, "GeneratePwcFunction"),
              ByName({"SPI"}, "GenerateSpi1To4Function"),
              ByName({"I2S"}, "GenerateI2s1To4Function"),
              ByName({"I2SF"}, "GenerateI2sf5Function"),
              ByInstance("SCFG", "GenerateScfgFunction"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction"),
              RecordingName(ByName({"EMAC"}, "GenerateEmacFunction")),
              ByName({"QSPI"}, "GenerateQspiFunction"),
              ByName({"SDIO"}, "GenerateSdioFunction"),
              ByName({"TRNG"}, "GenerateTrngFunction"),
              ByName({"AES"}, "GenerateAesFunction")};
    // The database may list a second OTG core the templates have no block for.
    w.rows.insert(1, ByInstance("USB_OTGFS2", "RefuseUsbOtgFs2"));
    // In the source the fill emitters do the removals. The EMAC name differs from main.c's
    // "RemoveEmacFunction", since that one belongs to the block keeper and would leave the
    // source's block unhandled.
    w.absent = C68xAbsent("RemoveUsartFunction", "RemoveXmcFunction", "RemoveEmacInitBlock");
    return w;
}

// The keep rows of the header and main.c walks; they differ in the USART and EMAC steps.
QList<WalkRow> C68xKeepRows(const QString &usartStep, const QString &emacStep)
{
    // The row that refuses USB_OTGFS2 stands before the general USB_OTGFS row, the same order that
    // C68xSource gets through its insert. Keep the specific row ahead of the general one.
    return {C68xUsart(usartStep),
            ByName({"SPI"}, "KeepSpiFunction"),
            ByName({"I2S"}, "KeepI2sFunction"),
            ByName({"I2SF"}, "KeepI2sf5Function"),
            ByName({"I2C"}, "KeepI2cFunction"),
            ByName({"CRC"}, "KeepCrcFunction"),
            ByName({"WDT"}, "KeepWdtFunction"),
            ByName({"WWDT"}, "KeepWwdtFunction"),
            ByName({"ERTC"}, "KeepErtcFunction"),
            ByName({"ADC1", "ADC2", "ADC-Common"}, "KeepAdcFunction"),
            ByName({"EXINT"}, "KeepExintFunction"),
            ByName({"PWC"}, "KeepPwcFunction"),
            ByName({"TMR1", "TMR2", "TMR3", "TMR4", "TMR5"}, "KeepIPFunction"),
            ByName({"TMR6_7"}, "KeepTmr6Tmr7Function"),
            ByName({"TMR8"}, "KeepIPFunction"),
            ByName({"TMR9", "TMR12"}, "KeepTmr9Tmr12Function"),
            ByName({"TMR10_11_13", "TMR14"}, "KeepTmr10To14Function"),
            ByInstance("IRTMR", "KeepIrtmrFunction"),
            ByInstance("SCFG", "KeepScfgFunction"),
            ByInstance("USB_OTGFS2", "RefuseUsbOtgFs2"),
            ByName({"USB_OTGFS"}, "KeepUsbOtgFsFunction"),
            ByInstance("ACC", "KeepAccFunction"),
            ByName({"CAN"}, "KeepCan1To3Function"),
            ByName({"DAC"}, "KeepDacFunction"),
            RecordingName(ByName(kC68xXmcKinds, "KeepXmcFunction")),
            RecordingName(ByName({"EMAC"}, emacStep)),
            ByName({"QSPI"}, "KeepQspiFunction"),
            ByName({"SDIO"}, "KeepIPFunction"),
            ByName({"TRNG"}, "KeepTrngFunction"),
            ByName({"AES"}, "KeepAesFunction")};
}

// The arguments of the two calls belong together: the general keep step with the general removal,
// and the EMAC define step with its second name.
Walk C68xHeader()
{
    Walk w;
    w.rows = C68xKeepRows("KeepIPFunction", "KeepEmacDefine");
    w.absent = C68xAbsent("RemoveIPFunction", "RemoveXmcFunctionBlock", "GenerateEmacHeaderFunction");
    return w;
}

// Uses the block forms for USART and EMAC in both calls. The XMC removal is the same as in the
// header, because one keeper serves both templates.
Walk C68xMain()
{
    Walk w;
    w.rows = C68xKeepRows("KeepUsartFunction", "KeepEmacFunction");
    w.absent = C68xAbsent("RemoveUsartFunctionBlock", "RemoveXmcFunctionBlock", "RemoveEmacFunction");
    return w;
}

// Built from kC68xXmcBanks when this file's constants are initialised, so it has to stay below
// that list: constants of one file are initialised in the order in which they are defined.
const QList<C> kC68xXmc = Enabled(kC68xXmcBanks);
// EMAC and the three CAN instances need SCFG besides its own page, IRTMR and EXINT. The clock row
// and the module row share this list, so a new user is added once.
const QList<C> kC68xScfgUsers = Enabled({"SCFG", "IRTMR", "EXINT", "EMAC", "CAN1", "CAN2", "CAN3"});
// Eight ports, A to H, used for the clock rows and for the GPIO module row.
const QStringList kC68xPorts = {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "GPIOH"};

// The clock sections in template order. The I2S extensions run in the second mode of their I2S page
// and do not by themselves make the clock function needed.
QList<PeriphClockRow> C68xClocks()
{
    // The order of the rows follows the template, so a new clock goes where its section stands and
    // not at the end.
    QList<PeriphClockRow> rows;
    for (const QString &port : kC68xPorts)
        rows << Clock(port.toLower(), {{C::Port, port}});
    rows << Clock("crc", Enabled({"CRC"})) << Clock("dma1", {{C::Dma, "DMA1"}}) << Clock("dma2", {{C::Dma, "DMA2"}});
    // The EMAC needs four clocks at once, so its page produces four rows with one and the same
    // condition.
    for (const QString emac : {"emac", "emactx", "emacrx", "emacptp"})
        rows << Clock(emac, Enabled({"EMAC"}));
    rows << Clock("aes", Enabled({"AES"})) << Clock("trng", Enabled({"TRNG"}))
         << Clock("usb_otgfs1", Enabled({"USB_OTGFS1"})) << Clock("sdio1", Enabled({"SDIO1"}))
         << Clock("xmc", kC68xXmc) << Clock("qspi1", Enabled({"QSPI1"}));
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3);
    for (const QString u : {"USART2", "USART3", "USART4", "USART5"})
        rows << SerialClock(u);
    // For these peripherals the section name is the instance name in lower case: "CAN3" gives the
    // section "can3" and the condition that CAN3 is enabled. The loop value is const, so a copy is
    // made to lower it.
    for (const QString i : {"I2C1", "I2C2", "I2C3", "CAN1", "CAN2", "CAN3"})
        rows << Clock(QString(i).toLower(), Enabled({i}));
    // The SCFG row uses the full list of users for both purposes, unlike the C512 row, where SCFG
    // alone makes the clock function needed.
    rows << Clock("pwc", Enabled({"PWC", "ERTC"})) << Clock("dac", Enabled({"DAC"})) << SerialClock("USART7")
         << SerialClock("USART8") << TimerClock("TMR1") << TimerClock("TMR8") << SerialClock("USART1")
         << SerialClock("USART6") << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"}))
         << SpiClock(1) << SpiClock(4) << Clock("scfg", kC68xScfgUsers) << TimerClock("TMR9") << TimerClock("TMR10")
         << TimerClock("TMR11") << Clock("i2sf5", Enabled({"I2SF5"})) << Clock("acc", Enabled({"ACC"}));
    // The second field says when the section is used, the third what makes the clock function
    // needed. With I2S2 on but not in its second mode, the "i2s2ext" section is not used, while
    // the page itself still counts as a reason for the function.
    rows << PeriphClockRow{"i2s2ext", {{C::SecondMode, "I2S2"}}, Enabled({"I2S2"})}
         << PeriphClockRow{"i2s3ext", {{C::SecondMode, "I2S3"}}, Enabled({"I2S3"})};
    return rows;
}

// Defines and drivers of this series in one table. A row gives the module's short name once, and
// the conditions apply to both uses.
QList<ModuleDriverRow> C68xModuleDrivers()
{
    // Short local names for the two row builders: one for modules with conditions, one for modules
    // that are in the project whatever the design holds.
    const auto row = ModuleRowWhen;
    const auto always = ModuleAlways;
    // EXINT is taken for the EMAC page too, and SPI for the four I2S instances and I2SF5. Dropping
    // such a foreign name would leave that peripheral's code without a driver it calls.
    return {always("crm"),
            row("tmr", EnabledOrEach(C::Timebase, kC68xTimers)),
            row("ertc", Enabled({"ERTC"})),
            row("gpio", Ports(kC68xPorts)),
            row("i2c", Enabled({"I2C1", "I2C2", "I2C3"})),
            row("usart", EnabledOrEach(C::Printf, kC68xUsarts)),
            always("pwc"),
            row("adc", Enabled({"ADC1", "ADC2", "ADC-Common"})),
            row("spi", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4", "I2SF5"})),
            row("dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}),
            row("debug", Enabled({"DEBUG"})),
            always("flash"),
            row("crc", Enabled({"CRC"})),
            row("wwdt", Enabled({"WWDT"})),
            row("wdt", Enabled({"WDT"})),
            row("exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "EMAC"})),
            always("misc"),
            row("scfg", kC68xScfgUsers),
            row("usb", Enabled({"USB_OTGFS1"})),
            row("acc", Enabled({"ACC"})),
            row("can", Enabled({"CAN1", "CAN2", "CAN3"})),
            row("dac", Enabled({"DAC"})),
            row("xmc", kC68xXmc),
            row("qspi", Enabled({"QSPI1"})),
            row("sdio", Enabled({"SDIO1"})),
            row("emac", Enabled({"EMAC"})),
            row("aes", Enabled({"AES"})),
            row("trng", Enabled({"TRNG"}))};
}


// ---- C650/C652 ---------------------------------------------------------------------------------------------

// The nine XMC banks: the page kinds the walks match, the instances the absent rows remove, in order.
const QStringList kC650XmcKinds = {"XMC1", "XMC2", "XMC3", "XMC4", "XMC_NANDFlash1", "XMC_NANDFlash2", "XMC_PCCard",
                                   "XMC_SDRAM1", "XMC_SDRAM2"};
// Must keep the order and length of kC650XmcKinds: the absent rows and the section names are both
// paired with this list by index. Inserting a bank in one list alone would shift the pairs after
// it.
const QStringList kC650XmcBanks = {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2",
                                   "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4",
                                   "XMC_NANDFlash_1",                   "XMC_NANDFlash_2",
                                   "XMC_PCCard",                        "XMC_SDRAM_1",
                                   "XMC_SDRAM_2"};
// TMR20 is the addition over the C68x timers; it goes through the same advanced timer step as TMR1
// and TMR8.
const QStringList kC650Timers = {"TMR1", "TMR2",  "TMR3",  "TMR4",  "TMR5",  "TMR6",  "TMR7", "TMR8",
                                 "TMR9", "TMR10", "TMR11", "TMR12", "TMR13", "TMR14", "TMR20"};
// This series mixes USART and UART names: ports 4, 5, 7 and 8 are UARTs. The recorded port in the
// walks is therefore "UART8".
const QStringList kC650Usarts = {"USART1", "USART2", "USART3", "UART4", "UART5", "USART6", "UART7", "UART8"};
const QStringList kC650Ports = {"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "GPIOH"};

// The section names of the instances whose tags do not follow their name in lower case.
QHash<QString, QString> C650SectionNames()
{
    // One tag for each of the nine banks, in the order of kC650XmcBanks. The NAND banks are bank2
    // and bank3 and the card is bank4, so the tags cannot be derived from the instance names.
    const QStringList sections = {"xmc_bank1_nor_sram1", "xmc_bank1_nor_sram2", "xmc_bank1_nor_sram3",
                                  "xmc_bank1_nor_sram4", "xmc_bank2_nand",      "xmc_bank3_nand",
                                  "xmc_bank4_pccard",    "xmc_sdram_bank1",     "xmc_sdram_bank2"};
    QHash<QString, QString> names = {{"ADC-Common", "adc_common"}};
    // The index runs over the banks, so the list of tags must have at least as many entries. For i
    // = 4 it maps "XMC_NANDFlash_1" to "xmc_bank2_nand".
    for (int i = 0; i < kC650XmcBanks.size(); ++i)
        names.insert(kC650XmcBanks[i], sections[i]);
    return names;
}

// Wraps KeepSections with this family's names, so that the converter and XMC keepers cannot be
// given different maps.
DispatchStep C650KeepSections(const QStringList &instances)
{
    return KeepSections(instances, C650SectionNames());
}

// The step table of this series: keepers first, then emitters shared with other families, then the
// forms that are its own. Later assignments to a name replace earlier ones, so the family's ACC
// step takes effect over one from the shared table.
Steps C650Steps()
{
    Steps s = SharedSteps();
    // Keepers of the header, the split header and main.c.
    s["KeepSpiFunction"] = KeepInstances({"SPI1", "SPI2", "SPI3", "SPI4"});
    s["KeepI2sFunction"] = KeepInstances({"I2S1", "I2S2", "I2S3", "I2S4"});
    s["KeepErtcFunction"] = KeepAny("ertc");
    // The common converter page is kept as a section of its own beside the three converters, so it
    // can stay or go independently of them.
    s["KeepAdcFunction"] = C650KeepSections({"ADC1", "ADC2", "ADC3", "ADC-Common"});
    s["KeepQspiFunction"] = KeepInstances({"QSPI1", "QSPI2"});
    s["KeepIrtmrFunction"] = KeepAny("irtmr");
    s["KeepScfgFunction"] = KeepAny("scfg");
    // Two OTG cores here, where the C68x keeper has one. The walks need no refusing row, since
    // both cores have blocks.
    s["KeepUsbOtgFsFunction"] = KeepInstances({"USB_OTGFS1", "USB_OTGFS2"});
    s["KeepDacFunction"] = KeepAny("dac");
    s["KeepXmcBankFunction"] = C650KeepSections(kC650XmcBanks);
    // Used in the absent rows of the header and main.c. The source has
    // "RemoveXmcBankConfigFunction" for the same banks, which runs the fill emitter.
    s["RemoveXmcBankFunction"] = s["KeepXmcBankFunction"];
    // The same four EMAC names as in the C68x table. The define step serves the header, present or
    // absent; the block step serves main.c, present or absent.
    s["KeepEmacDefine"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacHeader);
    s["GenerateEmacHeaderFunction"] = s["KeepEmacDefine"];
    s["KeepEmacFunction"] = Step<GenerateCode_EMAC>(HandEnabled | HandParams, &GenerateCode_EMAC::EmitEmacFunctionBlock);
    s["RemoveEmacFunction"] = s["KeepEmacFunction"];

    // Fill steps on the landed emitters of the multiplexer form.
    s["GenerateUsartFunctionNoModbus"] =
        Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunctionNoModbus);
    // This entry works with the clock, so the flag is needed on top of the full lists.
    s["GenerateI2cFunction"] = Step<GenerateCode_I2C>(kAllLists | HandClock, &GenerateCode_I2C::EmitI2c1To3);
    s["GenerateCanFunction"] = Step<GenerateCode_CAN>(kAllLists, &GenerateCode_CAN::EmitCan1Can2);
    s["GenerateDacFunction"] = Step<GenerateCode_DAC>(kAllLists, &GenerateCode_DAC::EmitDacFunction);
    s["GenerateExintFunction"] = Step<GenerateCode_EXINT>(kAllLists, &GenerateCode_EXINT::EmitExintFunctionScfg);
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Function);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr5Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr5Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    s["GenerateIrtmrFunction"] = Step<GenerateCode_IRTMR>(HandEnabled | HandParams | HandPins | HandTable,
                                                          &GenerateCode_IRTMR::EmitIrtmrFunction);
    s["GenerateSpi1To4Function"] = Step<GenerateCode_SPI>(kAllLists, &GenerateCode_SPI::EmitSpi1To4);
    s["GenerateWdtWindowFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtWindowFunction);

    // The family's own forms of the landed emitters.
    s["GenerateAccFunction"] =
        Step<GenerateCode_ACC>(HandEnabled | HandParams | HandNvic, &GenerateCode_ACC::EmitAccFunctionWithSof);
    // A different ERTC entry from the C512 and C68x one, with the same inputs.
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcAfPinsFunction);
    s["GeneratePwcFunction"] = Step<GenerateCode_PWC>(kSetUp, std::function<bool(GenerateCode_PWC &, QString &)>(
        [](GenerateCode_PWC &e, QString &t) { return e.EmitPwcFunction(t, GenerateCode_PWC::Form::TwoWakeupPins); }));
    s["GenerateScfgFunction"] =
        Step<GenerateCode_SCFG>(HandEnabled | HandParams, &GenerateCode_SCFG::EmitScfgUltraPinsFunction);
    s["GenerateAdcFunction"] =
        Step<GenerateCode_ADC>(kAllLists | HandClock, &GenerateCode_ADC::EmitAdcWithCommonFunction);
    // One step for TMR1, TMR8 and TMR20; C650Source has a row for each.
    s["GenerateTmrAdvancedFunction"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmrAdvancedFunction);
    s["GenerateEmacFunction"] = Step<GenerateCode_EMAC>(kAllLists, &GenerateCode_EMAC::EmitEmacFunction);
    // The source's removal name for the EMAC. It has to differ from "RemoveEmacFunction" above,
    // which keeps or drops main.c's block and would otherwise be overwritten by this assignment.
    s["RemoveEmacConfigFunction"] = s["GenerateEmacFunction"];
    s["GenerateQspiFunction"] = Step<GenerateCode_QSPI>(kAllLists, &GenerateCode_QSPI::EmitQspiFunction);
    s["GenerateXmcBankFunction"] = Step<GenerateCode_XMC>(kAllLists, &GenerateCode_XMC::EmitXmcBankFunction);
    s["RemoveXmcBankConfigFunction"] = s["GenerateXmcBankFunction"];
    s["GenerateDvpFunction"] = Step<GenerateCode_DVP>(kAllLists, &GenerateCode_DVP::EmitDvpFunction);
    // The EDMA passes over the design; main.c reads the converters' common page for their requests.
    s["GenerateEdmaStreamInit"] = Step<GenerateCode_EDMA>(HandEdma | HandNvic, &GenerateCode_EDMA::EmitEdmaStreamInit);
    // The defines depend on the EDMA data alone. The source step above is handed the interrupt
    // settings as well, and the main.c step below the parameters. C650Passes is what calls these
    // three names.
    s["GenerateEdmaStreamDefines"] = Step<GenerateCode_EDMA>(HandEdma, &GenerateCode_EDMA::EmitEdmaStreamDefines);
    s["GenerateEdmaMainStreamInit"] =
        Step<GenerateCode_EDMA>(HandEdma | HandParams, &GenerateCode_EDMA::EmitEdmaMainStreamInit);

    // The I2S entry differs from the C68x one in how it treats the extension; the rows and the
    // keep step for the four instances are the same.
    s["GenerateI2s1To4Function"] =
        Step<GenerateCode_I2S>(kAllLists, &GenerateCode_I2S::EmitI2s1To4PinsOnlyExtension);
    s["GenerateSdioFunction"] = Step<GenerateCode_SDIO>(kAllLists, &GenerateCode_SDIO::EmitSdioFunction);
    // A general entry for both OTG cores, where the other tables name an entry for FS1.
    s["GenerateUsbOtgFsFunction"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock, &GenerateCode_USB_OTG::EmitUsbOtgFunction);
    return s;
}

// The rows the three walks share: what records presence of UART8, the XMC banks and EMAC.
WalkRow C650Usart(const QString &step)
{
    // The single place where the recorded port is named. It has to match the first key in
    // C650Absent.
    return Recording(ByName(kUsart, step), "UART8");
}

// Eleven rows: UART8, nine XMC banks and EMAC. The callers choose the steps for the template they
// walk.
QList<AbsentRow> C650Absent(const QString &usartStep, const QString &xmcStep, const QString &emacStep)
{
    QList<AbsentRow> rows = {{"UART8", usartStep, "UART8", {}}};
    // The key comes from the page kinds, the instance from the banks. For i = 6 both are
    // "XMC_PCCard"; for i = 7 the key is "XMC_SDRAM1" and the instance "XMC_SDRAM_1".
    for (int i = 0; i < kC650XmcKinds.size(); ++i)
        rows.append({kC650XmcKinds[i], xmcStep, kC650XmcBanks[i], {}});
    rows.append({"EMAC", emacStep, "EMAC", {}});
    return rows;
}

// The widest of the source walks here, with DVP, TMR20 and nine XMC banks. EDMA has no row, since
// its streams are written by passes of their own and not page by page.
Walk C650Source()
{
    Walk w;
    // The TMR10, TMR11, TMR13 and TMR14 timers come as one page name in this family, where the
    // C512 and C68x walks match "TMR10_11_13" and "TMR14".
    w.rows = {C650Usart("GenerateUsartFunctionNoModbus"),
              ByName({"USB_OTGFS"}, "GenerateUsbOtgFsFunction"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByName({"I2C"}, "GenerateI2cFunction"),
              ByName({"CAN"}, "GenerateCanFunction"),
              ByName({"DAC"}, "GenerateDacFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              RecordingName(ByName(kC650XmcKinds, "GenerateXmcBankFunction")),
              ByName({"ADC1", "ADC2", "ADC3", "ADC-Common"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmrAdvancedFunction"),
              ByName({"TMR2"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR5"}, "GenerateTmr5Function"),
              ByName({"TMR6_7"}, "GenerateTmr6Tmr7Function"),
              ByName({"TMR8"}, "GenerateTmrAdvancedFunction"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr9Tmr12Function"),
              ByName({"TMR10_11_13_14"}, "GenerateTmr10To14Function"),
              ByName({"TMR20"}, "GenerateTmrAdvancedFunction"),
              ByInstance("IRTMR", "GenerateIrtmrFunction"),
              ByName({"ERTC"}, "GenerateErtcFunction"),
              ByName({"PWC"}, "GeneratePwcFunction"),
              ByName({"SPI"}, "GenerateSpi1To4Function"),
              ByName({"I2S"}, "GenerateI2s1To4Function"),
              ByInstance("SCFG", "GenerateScfgFunction"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction"),
              RecordingName(ByName({"EMAC"}, "GenerateEmacFunction")),
              ByName({"DVP"}, "GenerateDvpFunction"),
              ByName({"QSPI"}, "GenerateQspiFunction"),
              ByName({"SDIO"}, "GenerateSdioFunction")};
    // The fill step is named directly as the serial removal; there is no second name for it in
    // C650Steps.
    w.absent = C650Absent("GenerateUsartFunctionNoModbus", "RemoveXmcBankConfigFunction", "RemoveEmacConfigFunction");
    return w;
}

// The keep rows of the header and main.c walks; they differ in the USART and EMAC steps.
QList<WalkRow> C650KeepRows(const QString &usartStep, const QString &emacStep)
{
    // The timers from TMR8 on use the general keep step, although C68xKeepRows has grouped steps
    // for TMR9 to TMR14. The page name "TMR10_11_13_14" is passed to the general step here.
    return {C650Usart(usartStep),
            ByName({"SPI"}, "KeepSpiFunction"),
            ByName({"I2S"}, "KeepI2sFunction"),
            ByName({"I2C"}, "KeepI2cFunction"),
            ByName({"CRC"}, "KeepCrcFunction"),
            ByName({"WDT"}, "KeepWdtFunction"),
            ByName({"WWDT"}, "KeepWwdtFunction"),
            ByName({"ERTC"}, "KeepErtcFunction"),
            ByName({"ADC1", "ADC2", "ADC3", "ADC-Common"}, "KeepAdcFunction"),
            ByName({"EXINT"}, "KeepExintFunction"),
            ByName({"PWC"}, "KeepPwcFunction"),
            ByName({"TMR1", "TMR2", "TMR3", "TMR4", "TMR5"}, "KeepIPFunction"),
            ByName({"TMR6_7"}, "KeepTmr6Tmr7Function"),
            ByName({"TMR8", "TMR9", "TMR12", "TMR10_11_13_14", "TMR20"}, "KeepIPFunction"),
            ByInstance("IRTMR", "KeepIrtmrFunction"),
            ByInstance("SCFG", "KeepScfgFunction"),
            ByName({"USB_OTGFS"}, "KeepUsbOtgFsFunction"),
            ByInstance("ACC", "KeepAccFunction"),
            ByName({"CAN"}, "KeepCanFunction"),
            ByName({"DAC"}, "KeepDacFunction"),
            RecordingName(ByName(kC650XmcKinds, "KeepXmcBankFunction")),
            RecordingName(ByName({"EMAC"}, emacStep)),
            ByName({"DVP"}, "KeepIPFunction"),
            ByName({"QSPI"}, "KeepQspiFunction"),
            ByName({"SDIO"}, "KeepIPFunction")};
}

// The header writes the EMAC defines and uses the general steps for the serial ports. The same XMC
// removal serves main.c.
Walk C650Header()
{
    Walk w;
    w.rows = C650KeepRows("KeepIPFunction", "KeepEmacDefine");
    w.absent = C650Absent("RemoveIPFunction", "RemoveXmcBankFunction", "GenerateEmacHeaderFunction");
    return w;
}

// Differs from the header walk in four names: the keep and the removal step for the serial ports
// and for the EMAC.
Walk C650Main()
{
    Walk w;
    w.rows = C650KeepRows("KeepUsartFunction", "KeepEmacFunction");
    w.absent = C650Absent("RemoveUsartFunctionBlock", "RemoveXmcBankFunction", "RemoveEmacFunction");
    return w;
}

// Relies on kC650XmcBanks being defined further up, because file constants are initialised from
// top to bottom. Used by the clock row and the module row of the XMC.
const QList<C> kC650Xmc = Enabled(kC650XmcBanks);
// The clock row uses this list, while the module row for SCFG writes the same four names out. A
// new SCFG user has to be added in both places.
const QList<C> kC650ScfgUsers = Enabled({"SCFG", "EXINT", "IRTMR", "EMAC"});

// The 64 clock sections in template order.
QList<PeriphClockRow> C650Clocks()
{
    // Ports first, then the controllers, then the timers and the smaller peripherals. The order of
    // the appends is the order of the rows.
    QList<PeriphClockRow> rows;
    for (const QString &port : kC650Ports)
        rows << Clock(port.toLower(), {{C::Port, port}});
    // EDMA is a controller of its own beside DMA1 and DMA2 and is tested with the same kind of
    // condition, by use and not by an enabled page.
    rows << Clock("crc", Enabled({"CRC"})) << Clock("edma", {{C::Dma, "EDMA"}}) << Clock("dma1", {{C::Dma, "DMA1"}})
         << Clock("dma2", {{C::Dma, "DMA2"}});
    for (const QString emac : {"emac", "emactx", "emacrx", "emacptp"})
        rows << Clock(emac, Enabled({"EMAC"}));
    // The order in the braces is the template's, which puts the second OTG core before the first.
    for (const QString i : {"USB_OTGFS2", "DVP", "USB_OTGFS1", "SDIO1"})
        rows << Clock(QString(i).toLower(), Enabled({i}));
    rows << Clock("xmc", kC650Xmc);
    for (const QString i : {"QSPI1", "QSPI2", "SDIO2"})
        rows << Clock(QString(i).toLower(), Enabled({i}));
    for (const QString t : {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"})
        rows << TimerClock(t);
    rows << Clock("wwdt", Enabled({"WWDT"})) << SpiClock(2) << SpiClock(3);
    for (const QString u : {"USART2", "USART3", "UART4", "UART5"})
        rows << SerialClock(u);
    for (const QString i : {"I2C1", "I2C2", "I2C3", "CAN1", "CAN2"})
        rows << Clock(QString(i).toLower(), Enabled({i}));
    rows << Clock("pwc", Enabled({"PWC", "ERTC"})) << Clock("dac", Enabled({"DAC"})) << SerialClock("UART7")
         << SerialClock("UART8") << TimerClock("TMR1") << TimerClock("TMR8") << SerialClock("USART1")
         << SerialClock("USART6") << Clock("adc1", Enabled({"ADC1"})) << Clock("adc2", Enabled({"ADC2"}))
         << Clock("adc3", Enabled({"ADC3"})) << SpiClock(1) << SpiClock(4) << Clock("scfg", kC650ScfgUsers);
    // TMR20 closes the timer rows. It must also be in kC650Timers, or the timer driver would not
    // be taken for a design that uses nothing but TMR20.
    for (const QString t : {"TMR9", "TMR10", "TMR11", "TMR20"})
        rows << TimerClock(t);
    rows << Clock("acc", Enabled({"ACC"}));
    return rows;
}

// The module defines and driver modules share their conditions: one table in the driver list's
// order; CRM, PWC, FLASH and MISC are always in the project and their defines always stay.
QList<ModuleDriverRow> C650ModuleDrivers()
{
    const auto row = ModuleRowWhen;
    const auto always = ModuleAlways;
    // EDMA has its own module next to DMA, so a design that uses EDMA streams alone takes that
    // driver and not the DMA one.
    return {always("crm"),
            row("tmr", EnabledOrEach(C::Timebase, kC650Timers)),
            row("ertc", Enabled({"ERTC"})),
            row("gpio", Ports(kC650Ports)),
            row("i2c", Enabled({"I2C1", "I2C2", "I2C3"})),
            row("usart", EnabledOrEach(C::Printf, kC650Usarts)),
            always("pwc"),
            row("adc", Enabled({"ADC1", "ADC2", "ADC3", "ADC-Common"})),
            row("spi", Enabled({"SPI1", "SPI2", "SPI3", "SPI4", "I2S1", "I2S2", "I2S3", "I2S4"})),
            row("dma", {{C::Dma, "DMA1"}, {C::Dma, "DMA2"}}),
            row("edma", {{C::Dma, "EDMA"}}),
            row("debug", Enabled({"DEBUG"})),
            always("flash"),
            row("crc", Enabled({"CRC"})),
            row("wwdt", Enabled({"WWDT"})),
            row("wdt", Enabled({"WDT"})),
            row("exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1", "USB_OTGFS2", "EMAC"})),
            always("misc"),
            row("scfg", Enabled({"SCFG", "IRTMR", "EXINT", "EMAC"})),
            row("usb", Enabled({"USB_OTGFS1", "USB_OTGFS2"})),
            row("acc", Enabled({"ACC"})),
            row("can", Enabled({"CAN1", "CAN2"})),
            row("dac", Enabled({"DAC"})),
            row("xmc", kC650Xmc),
            row("qspi", Enabled({"QSPI1", "QSPI2"})),
            row("sdio", Enabled({"SDIO1", "SDIO2"})),
            row("dvp", Enabled({"DVP"})),
            row("emac", Enabled({"EMAC"}))};
}

// The common passes with the EDMA passes beside the DMA ones.
WriterPasses C650Passes()
{
    using P = WriterPassRow;
    // Works on a copy of the common passes, so the insertions stay with this family.
    WriterPasses w = CommonPasses(true);
    const auto after = [](QList<P> &rows, const QString &pass, const QString &added) {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].pass == pass) {
                // The new pass goes directly behind the one named. The function returns at once,
                // so the first match alone is extended and the grown list is not searched further.
                // If no pass has the name, the list stays as it is and the EDMA pass is not run.
                rows.insert(i + 1, P{added});
                return;
            }
    };
    // The source, header and main.c lists have different DMA passes, and each gets the EDMA pass
    // that belongs beside it. The added names must be keys of C650Steps.
    after(w.source, "GenerateDmaChannelInit", "GenerateEdmaStreamInit");
    after(w.header, "GenerateDmaChannelDefines", "GenerateEdmaStreamDefines");
    after(w.main, "GenerateDmaMainChannels", "GenerateEdmaMainStreamInit");
    return w;
}


// ---- C611/C615, C618/V618, C620 ----------------------------------------------------------------------------

const QStringList kC611Timers = {"TMR1", "TMR3", "TMR6", "TMR4", "TMR15", "TMR16", "TMR17"};
// Thirteen timers; TMR8 is not among them.
const QStringList kC618Timers = {"TMR1",  "TMR2",  "TMR3",  "TMR4",  "TMR5",  "TMR6",  "TMR7",
                                 "TMR9",  "TMR10", "TMR11", "TMR12", "TMR13", "TMR14"};
// This chip has TMR15 to TMR17, which the C618 lacks, and has neither TMR4 nor TMR5.
const QStringList kC620Timers = {"TMR1", "TMR2", "TMR3", "TMR6", "TMR7", "TMR13", "TMR14", "TMR15", "TMR16", "TMR17"};
// The one-channel timers of the C618/V618 pages: TMR10, TMR11 and TMR13 share a page kind, TMR14
// has its own.
const QStringList kC618OneChannelTimers = {"TMR10_11_13_14", "TMR10_11_13", "TMR14"};
const QStringList kC618Usarts = {"USART1", "USART2", "USART3", "USART4", "USART5", "USART6", "USART7", "USART8"};
const QStringList kC620Usarts = {"USART1", "USART2", "USART3", "USART4"};
// The NOR/PSRAM sub-banks of the C618/V618, by their pages' names and instances.
const QStringList kC618XmcKinds = {"XMC1", "XMC2", "XMC4"};
// The banks are 1, 2 and 4. The last character of a name is used to form the section tag, so it
// has to remain the bank number.
const QStringList kC618XmcBanks = {"XMC_NORFlash-PSRAM-LCD_1", "XMC_NORFlash-PSRAM-LCD_2", "XMC_NORFlash-PSRAM-LCD_4"};

// Gives the section tag for each bank; C618XmcKeeper and the profile's split mode both take the
// names from here.
QHash<QString, QString> C618SectionNames()
{
    QHash<QString, QString> names;
    // The tag ends in the last character of the instance name: "XMC_NORFlash-PSRAM-LCD_4" gives
    // "xmc_bank1_nor_sram4".
    for (const QString &bank : kC618XmcBanks)
        names.insert(bank, QStringLiteral("xmc_bank1_nor_sram") + bank.right(1));
    return names;
}

// Builds the keep step for the banks. The tags in these templates carry the word "function", so
// the plain section names are not enough.
DispatchStep C618XmcKeeper()
{
    BlockKeeper keeper;
    const QHash<QString, QString> names = C618SectionNames();
    // For the first bank the pair is the instance "XMC_NORFlash-PSRAM-LCD_1" and the tag
    // "xmc_bank1_nor_sram1 function". The map is filled from the same bank list, so the lookup
    // finds a name for each bank.
    for (const QString &bank : kC618XmcBanks)
        keeper.tags.append({bank, names.value(bank) + QStringLiteral(" function")});
    return Keeper(keeper);
}

// "[#debug function]" stands complete in the templates: it stays while the page is on and its SWO
// output is enabled.
DispatchStep SwoDebugBlock()
{
    // A step on the general emitter class: nothing has to be filled in, so the enabled state and
    // the parameters are enough to decide about the block.
    return Step<GenerateCode_IP>(HandEnabled | HandParams, std::function<bool(GenerateCode_IP &, QString &)>(
        [](GenerateCode_IP &e, QString &t) {
            // Both parts must hold. A page that is on with SWO set to anything other than
            // "ENABLE", or with no value for it, loses the section just like a page that is off.
            // The result of the replacement becomes the result of the step.
            return ReplaceSection(t, QStringLiteral("debug function"),
                                  e.IsEnabled() && e.GetParamValue(QStringLiteral("SWO")) == QLatin1String("ENABLE"));
        }));
}

// The step table of the C611 and C615: the base for chips with one converter, the TMR15 to TMR17
// steps, and then the family's own entries.
Steps C611Steps()
{
    // The base and the helper have to run before the assignments below, so that the family's steps
    // replace theirs where the names coincide.
    Steps s = OneAdcSteps();
    AddTmr15To17Steps(s);
    s["KeepSpi1Spi2Function"] = KeepInstances({"SPI1", "SPI2"});
    s["KeepI2s1I2s2Function"] = KeepInstances({"I2S1", "I2S2"});
    // TMR3 and TMR4 share a step, but their pages have separate rows in the walks, because TMR6
    // comes between them there.
    s["KeepTmr3Tmr4Function"] = KeepInstances({"TMR3", "TMR4"});
    s["KeepTmr6Function"] = KeepInstances({"TMR6"});
    s["KeepCan1Function"] = KeepInstances({"CAN1"});
    // The debug block is treated alike in the source and in the header and main.c, so both names
    // get the same step.
    s["KeepDebugFunction"] = SwoDebugBlock();
    s["GenerateDebugFunction"] = SwoDebugBlock();
    s["GenerateWdtFunction"] = Step<GenerateCode_WDT>(kAllLists, &GenerateCode_WDT::EmitWdtFunction);
    s["GenerateTmr6Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr6);
    // The chain chosen here leaves out the identifier bits and the most-significant-bit-first
    // setting, going by the form's name; the C618 uses the full chain with the clock source.
    s["GenerateUsartFunction"] = UsartStep(kAllLists, GenerateCode_USART::Chain::NoIdBitsNoMsbFirst);
    // SPI1/SPI2 and I2S1/I2S2 on the multiplexer form's emitters; another instance fails.
    s["GenerateSpi1Spi2Function"] = Step<GenerateCode_SPI>(kAllLists, std::function<bool(GenerateCode_SPI &, QString &)>(
        [](GenerateCode_SPI &e, QString &t) { return IsOneOf(e, {"SPI1", "SPI2"}) && e.EmitSpi1To3(t); }));
    s["GenerateI2s1I2s2Function"] = Step<GenerateCode_I2S>(kAllLists, std::function<bool(GenerateCode_I2S &, QString &)>(
        [](GenerateCode_I2S &e, QString &t) { return IsOneOf(e, {"I2S1", "I2S2"}) && e.EmitI2s1To3(t); }));
    // I2C has its own entry with the digital filter here, while the C620 runs its two instances
    // through the multiplexer form's chain.
    s["GenerateI2c1I2c2Function"] = Step<GenerateCode_I2C>(kAllLists, &GenerateCode_I2C::EmitI2c1I2c2DigitalFilter);
    s["GeneratePwcFunction"] = PwcStep(GenerateCode_PWC::Form::FourWakeupPinsWithPolarity);
    // The listed pins are the family's own; the C620 passes a different set to the same helper.
    s["GenerateErtcFunction"] = ErtcPinsStep({"ERTC_MUX1", "ERTC_REFIN"});
    // Pairs of a tag and the parameter it stands for. Four of them are DMA request remaps, which
    // is why a used DMA1 counts as an SCFG user in this family's clock and module tables.
    s["GenerateScfgFunction"] = ScfgOptionsStep(false, {{"pa11_pa12_remap", "PA11 PA12 remap"},
                                                        {"tmr1_dma_remap", "TMR1_DMA_RMP"},
                                                        {"i2c1_dma_remap", "I2C1_DMA_RMP"},
                                                        {"usart2_dma_remap", "USART2_DMA_RMP"},
                                                        {"spi2_i2s2_dma_remap", "SPI2_DMA_RMP"}});
    s["RemoveScfgFunction"] = s["GenerateScfgFunction"];
    // Serves the TMR3 row and the TMR4 row of C611Source.
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    // One CAN emitter for both: the data phase by the chip kind (the form's FD kinds).
    s["GenerateCanFunction"] = Step<GenerateCode_CANFD>(kAllLists | HandClock, &GenerateCode_CANFD::EmitCanFunction);
    return s;
}

// The step table of the C618 and V618. Step names that differ from the other families', such as
// "GenerateUsartFunctionWithClock", are the ones C618Source asks for.
Steps C618Steps()
{
    // The two calls lay the base; the assignments that follow have the last word for any name they
    // share with it.
    Steps s = OneAdcSteps();
    AddSpi1To3OtgSteps(s);
    s["KeepI2c1To3Function"] = KeepInstances({"I2C1", "I2C2", "I2C3"});
    // TMR5 has TMR2's form and runs its steps.
    s["KeepTmr2Function"] = KeepInstances({"TMR2", "TMR5"});
    s["GenerateTmr2Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr2Tmr5Function);
    s["KeepTmr3Tmr4Function"] = KeepInstances({"TMR3", "TMR4"});
    s["KeepTmr9Tmr12Function"] = KeepInstances({"TMR9", "TMR12"});
    s["KeepTmr10To14Function"] = KeepInstances({"TMR10", "TMR11", "TMR13", "TMR14"});
    s["KeepDacFunction"] = KeepAny("dac");
    // The keeper is built from the bank list, and the next name reuses it for banks without a page
    // in the header and main.c.
    s["KeepXmcBankFunction"] = C618XmcKeeper();
    s["RemoveXmcBankFunctionBlock"] = s["KeepXmcBankFunction"];
    s["GenerateDacFunction"] = Step<GenerateCode_DAC>(kAllLists, &GenerateCode_DAC::EmitDacFunction);
    s["GenerateTmr3Tmr4Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    s["GenerateTmr9Tmr12Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr9Tmr12);
    s["GenerateErtcFunction"] = Step<GenerateCode_ERTC>(kSetUp | HandClock, &GenerateCode_ERTC::EmitErtcFunction);
    s["GeneratePwcFunctionNoPolarity"] = PwcStep(GenerateCode_PWC::Form::FourWakeupPinsWithPvmSpecial);
    // Two lock options and four strongly driven pins. The C620 passes its own list, so an option
    // added here does not appear there.
    s["GenerateScfgFunction"] = ScfgOptionsStep(true, {{"pvm_lock", "PVM lock enable"},
                                                       {"cpu_lock", "CPU lock enable"},
                                                       {"pd13_ultra", "PD13 Ultra Strength"},
                                                       {"pd12_ultra", "PD12 Ultra Strength"},
                                                       {"pb8_ultra", "PB8 Ultra Strength"},
                                                       {"pb9_ultra", "PB9 Ultra Strength"}});
    s["RemoveScfgFunction"] = s["GenerateScfgFunction"];
    // The chain with the clock source needs the clock handed in. The removal name for an absent
    // USART8 on the next line copies this step, so it has to come after it.
    s["GenerateUsartFunctionWithClock"] = UsartStep(kAllLists | HandClock, GenerateCode_USART::Chain::FullWithClockSource);
    s["RemoveUsartFunction"] = s["GenerateUsartFunctionWithClock"];
    s["GenerateI2cFunctionWithClock"] = Step<GenerateCode_I2C>(kAllLists | HandClock, &GenerateCode_I2C::EmitI2c1To3AnalogFilter);
    // Covers TMR10, TMR11, TMR13 and TMR14, whichever of the page names in kC618OneChannelTimers
    // the design uses.
    s["GenerateTmr10To14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    s["GenerateXmcBankFunction"] = Step<GenerateCode_XMC>(kAllLists, &GenerateCode_XMC::EmitXmcBankFunction);
    // The source's removal name. "RemoveXmcBankFunctionBlock" above is for the header and main.c,
    // and C618Absent gets one or the other from its caller.
    s["RemoveXmcBankFunction"] = s["GenerateXmcBankFunction"];
    return s;
}

// The step table of the C620. It takes both helper sets, the one the C611 uses for TMR15 to TMR17
// and the one the C618 uses for SPI and the OTG core.
Steps C620Steps()
{
    // The helpers come before the family's entries. This matters for "GenerateUsbOtgFs1Function",
    // which is set further down in a form of this family's own and has to be the one left in the
    // table.
    Steps s = OneAdcSteps();
    AddTmr15To17Steps(s);
    AddSpi1To3OtgSteps(s);
    s["KeepTmr3Function"] = KeepInstances({"TMR3"});
    s["GeneratePwcFunction"] = PwcStep(GenerateCode_PWC::Form::SixWakeupPinsWithPvmSpecial);
    // The remap tag here is "pa11pa12_remap", where the C611 has "pa11_pa12_remap". They belong to
    // different templates, so do not align them.
    s["GenerateScfgFunction"] = ScfgOptionsStep(true, {{"pa11pa12_remap", "PA11 PA12 remap"},
                                                       {"pvm_lock", "PVM lock enable"},
                                                       {"pb13_ultra", "PB13 Ultra Strength"},
                                                       {"pb14_ultra", "PB14 Ultra Strength"},
                                                       {"pb8_ultra", "PB8 Ultra Strength"},
                                                       {"pb9_ultra", "PB9 Ultra Strength"}});
    // Run by the absent row of C620Source for a device without SCFG.
    s["RemoveScfgFunction"] = s["GenerateScfgFunction"];
    s["GenerateErtcFunction"] = ErtcPinsStep({"ERTC_TAMP1", "ERTC_REFIN", "ERTC_OUT"});
    s["KeepTmr13Tmr14Function"] = KeepInstances({"TMR13", "TMR14"});
    // The wake-up line follows the page's own switch on this family.
    s["GenerateUsbOtgFs1Function"] = Step<GenerateCode_USB_OTG>(kSetUp | HandClock,
                                                                &GenerateCode_USB_OTG::EmitUsbOtgFs1FunctionWakeupByParam);
    // The header keeps its four serial blocks with a step of their own; C620Keep receives this
    // name for the header and "KeepUsartFunction" for main.c.
    s["KeepUsart1To4Function"] = Step<GenerateCode_USART>(HandEnabled, &GenerateCode_USART::EmitUsart1To4FunctionBlock);
    s["GenerateUsartFunctionNoModbus"] =
        Step<GenerateCode_USART>(kAllLists, &GenerateCode_USART::EmitUsartFunctionNoModbus);
    // TMR3 is the general timer of the multiplexer form, which the TMR3/TMR4 entry serves.
    s["GenerateTmr3Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr3Tmr4Function);
    // TMR13 and TMR14 are one-channel timers and use the entry made for the TMR10 to TMR14 group.
    s["GenerateTmr13Tmr14Function"] = Step<GenerateCode_TMR>(kAllLists, &GenerateCode_TMR::EmitTmr10To14);
    // I2C1 and I2C2 on the multiplexer form's timing chain; another instance fails.
    s["GenerateI2c1I2c2Function"] = Step<GenerateCode_I2C>(kAllLists | HandClock, std::function<bool(GenerateCode_I2C &, QString &)>(
        [](GenerateCode_I2C &e, QString &t) { return IsOneOf(e, {"I2C1", "I2C2"}) && e.EmitI2c1To3(t); }));
    return s;
}

// This walk has no absent rows and so records nothing: its blocks are settled by the rows
// themselves.
Walk C611Source()
{
    Walk w;
    // TMR6 is matched under two page names, "TMR6" and "TMR6_7", and runs the same step for both.
    // TMR16 and TMR17 are picked by instance and share one step.
    w.rows = {ByName(kUsart, "GenerateUsartFunction"),
              ByName({"SPI"}, "GenerateSpi1Spi2Function"),
              ByName({"I2S"}, "GenerateI2s1I2s2Function"),
              ByName({"I2C"}, "GenerateI2c1I2c2Function"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction"),
              ByName({"ERTC"}, "GenerateErtcFunction"),
              ByName({"CMP"}, "GenerateCmp1Function"),
              ByName({"ADC"}, "GenerateAdcFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              ByName({"PWC"}, "GeneratePwcFunction"),
              ByName({"TMR1"}, "GenerateTmr1Function"),
              ByName({"TMR3"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR6", "TMR6_7"}, "GenerateTmr6Function"),
              ByName({"TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR15"}, "GenerateTmr15Function"),
              ByInstance("TMR16", "GenerateTmr16Tmr17Function"),
              ByInstance("TMR17", "GenerateTmr16Tmr17Function"),
              ByInstance("IRTMR", "GenerateIrtmrFunction"),
              ByInstance("SCFG", "GenerateScfgFunction"),
              ByName({"CAN"}, "GenerateCanFunction"),
              ByName({"DEBUG"}, "GenerateDebugFunction")};
    return w;
}

// The header and main.c walks differ in the USART row only.
Walk C611Keep(const QString &usartStep)
{
    Walk w;
    // The rows follow the order of the source walk and need the same two names for the TMR6 page.
    // A peripheral added to C611Source needs its keep row here.
    w.rows = {ByName(kUsart, usartStep),
              ByName({"SPI"}, "KeepSpi1Spi2Function"),
              ByName({"I2S"}, "KeepI2s1I2s2Function"),
              ByName({"I2C"}, "KeepI2c1I2c2Function"),
              ByName({"CRC"}, "KeepCrcFunction"),
              ByName({"WDT"}, "KeepWdtFunction"),
              ByName({"WWDT"}, "KeepWwdtFunction"),
              ByName({"ERTC"}, "KeepErtcFunction"),
              ByName({"CMP"}, "KeepCmp1Function"),
              ByName({"ADC"}, "KeepAdc1Function"),
              ByName({"EXINT"}, "KeepExintFunction"),
              ByName({"PWC"}, "KeepPwcFunction"),
              ByName({"TMR1"}, "KeepTmr1Function"),
              ByName({"TMR3"}, "KeepTmr3Tmr4Function"),
              ByName({"TMR6", "TMR6_7"}, "KeepTmr6Function"),
              ByName({"TMR4"}, "KeepTmr3Tmr4Function"),
              ByName({"TMR15"}, "KeepTmr15Function"),
              ByInstance("TMR16", "KeepTmr16Tmr17Function"),
              ByInstance("TMR17", "KeepTmr16Tmr17Function"),
              ByInstance("IRTMR", "KeepIrtmrFunction"),
              ByInstance("SCFG", "KeepScfgFunction"),
              ByName({"CAN"}, "KeepCan1Function"),
              ByName({"DEBUG"}, "KeepDebugFunction")};
    return w;
}

// The serial row for three walks, with USART8 as the recorded port. The key in C618Absent must be
// the same.
WalkRow C618Usart(const QString &step)
{
    return Recording(ByName(kUsart, step), "USART8");
}

// Four rows: USART8 and the three banks. EMAC is not part of this family, so there are two steps
// to pass and not three.
QList<AbsentRow> C618Absent(const QString &usartStep, const QString &xmcStep)
{
    QList<AbsentRow> rows = {{"USART8", usartStep, "USART8", {}}};
    // For i = 2 the key is the page name "XMC4" and the instance "XMC_NORFlash-PSRAM-LCD_4". The
    // two lists must have the same order.
    for (int i = 0; i < kC618XmcKinds.size(); ++i)
        rows.append({kC618XmcKinds[i], xmcStep, kC618XmcBanks[i], {}});
    return rows;
}

// Fills the source template for both chip kinds. TMR5 goes with TMR2 and has no row of its own,
// which matches the combined entry set in C618Steps.
Walk C618Source()
{
    Walk w;
    w.rows = {C618Usart("GenerateUsartFunctionWithClock"),
              ByInstance("USB_OTGFS1", "GenerateUsbOtgFs1Function"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByName({"I2C"}, "GenerateI2cFunctionWithClock"),
              ByName({"CAN"}, "GenerateCanFunction"),
              ByName({"DAC"}, "GenerateDacFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              RecordingName(ByName(kC618XmcKinds, "GenerateXmcBankFunction")),
              ByName({"ADC"}, "GenerateAdcFunction"),
              ByName({"TMR1"}, "GenerateTmr1Function"),
              ByName({"TMR2", "TMR5"}, "GenerateTmr2Function"),
              ByName({"TMR3", "TMR4"}, "GenerateTmr3Tmr4Function"),
              ByName({"TMR6_7"}, "GenerateTmr6Tmr7Function"),
              ByName({"TMR9", "TMR12"}, "GenerateTmr9Tmr12Function"),
              ByName(kC618OneChannelTimers, "GenerateTmr10To14Function"),
              ByInstance("IRTMR", "GenerateIrtmrFunction"),
              ByName({"ERTC"}, "GenerateErtcFunction"),
              ByName({"PWC"}, "GeneratePwcFunctionNoPolarity"),
              ByName({"SPI"}, "GenerateSpi1To3Function"),
              ByName({"I2S"}, "GenerateI2s1To3Function"),
              ByInstance("SCFG", "GenerateScfgFunction"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction")};
    // The removals here are the fill emitters under their second names, in contrast to the keepers
    // used in C618Keep.
    w.absent = C618Absent("RemoveUsartFunction", "RemoveXmcBankFunction");
    return w;
}

// One function for the header and main.c. The serial step tells them apart, so no separate flag is
// passed.
Walk C618Keep(const QString &usartStep)
{
    Walk w;
    w.rows = {C618Usart(usartStep),
              ByName({"SPI"}, "KeepSpiFunction"),
              ByName({"I2S"}, "KeepI2sFunction"),
              ByName({"I2C"}, "KeepI2c1To3Function"),
              ByName({"CRC"}, "KeepCrcFunction"),
              ByName({"WDT"}, "KeepWdtFunction"),
              ByName({"WWDT"}, "KeepWwdtFunction"),
              ByName({"ERTC"}, "KeepErtcFunction"),
              ByName({"ADC"}, "KeepAdc1Function"),
              ByName({"EXINT"}, "KeepExintFunction"),
              ByName({"PWC"}, "KeepPwcFunction"),
              ByName({"TMR1"}, "KeepTmr1Function"),
              ByName({"TMR2", "TMR5"}, "KeepTmr2Function"),
              ByName({"TMR3", "TMR4"}, "KeepTmr3Tmr4Function"),
              ByName({"TMR6_7"}, "KeepTmr6Tmr7Function"),
              ByName({"TMR9", "TMR12"}, "KeepTmr9Tmr12Function"),
              ByName(kC618OneChannelTimers, "KeepTmr10To14Function"),
              ByInstance("IRTMR", "KeepIrtmrFunction"),
              ByInstance("SCFG", "KeepScfgFunction"),
              ByInstance("USB_OTGFS1", "KeepUsbOtgFs1Function"),
              ByInstance("ACC", "KeepAccFunction"),
              ByName({"CAN"}, "KeepCanFunction"),
              ByName({"DAC"}, "KeepDacFunction"),
              RecordingName(ByName(kC618XmcKinds, "KeepXmcBankFunction"))};
    // The removal is derived from the keep step: "KeepIPFunction" means the header and gives
    // "RemoveIPFunction"; any other step is taken as main.c's. A new header step with another name
    // would fall into the main.c branch.
    w.absent = C618Absent(usartStep == "KeepIPFunction" ? "RemoveIPFunction" : "RemoveUsartFunctionBlock",
                          "RemoveXmcBankFunctionBlock");
    return w;
}

// The C620 instances a device may lack: SCFG, SPI3 and I2S3.
Walk C620Source()
{
    // Three instances are recorded and tested afterwards: SPI3, I2S3 and SCFG. The serial ports
    // are not among them, as no absent row looks for one.
    Walk w;
    // The SPI and I2S rows run for each instance of their page name but record the third instance
    // alone. A device with SPI1 and SPI2 therefore still gets the SPI3 block removed.
    w.rows = {ByName(kUsart, "GenerateUsartFunctionNoModbus"),
              Recording(ByName({"SPI"}, "GenerateSpi1To3Function"), "SPI3"),
              Recording(ByName({"I2S"}, "GenerateI2s1To3Function"), "I2S3"),
              ByName({"I2C"}, "GenerateI2c1I2c2Function"),
              ByName({"CRC"}, "GenerateCrcFunction"),
              ByName({"WDT"}, "GenerateWdtWindowFunction"),
              ByName({"WWDT"}, "GenerateWwdtFunction"),
              ByName({"ERTC"}, "GenerateErtcFunction"),
              ByName({"ADC"}, "GenerateAdcFunction"),
              ByName({"EXINT"}, "GenerateExintFunction"),
              ByName({"PWC"}, "GeneratePwcFunction"),
              ByName({"TMR1"}, "GenerateTmr1Function"),
              ByName({"TMR2"}, "GenerateTmr2Function"),
              ByName({"TMR3"}, "GenerateTmr3Function"),
              ByName({"TMR6_7"}, "GenerateTmr6Tmr7Function"),
              ByInstance("TMR13", "GenerateTmr13Tmr14Function"),
              ByInstance("TMR14", "GenerateTmr13Tmr14Function"),
              ByName({"TMR15"}, "GenerateTmr15Function"),
              ByInstance("TMR16", "GenerateTmr16Tmr17Function"),
              ByInstance("TMR17", "GenerateTmr16Tmr17Function"),
              ByInstance("IRTMR", "GenerateIrtmrFunction"),
              Recording(ByInstance("SCFG", "GenerateScfgFunction"), "SCFG"),
              ByInstance("USB_OTGFS1", "GenerateUsbOtgFs1Function"),
              ByInstance("ACC", "GenerateAccFunction"),
              ByName({"CAN"}, "GenerateCanFunction")};
    // The names of the SPI and I2S steps are the ones that work on the source. The empty last
    // field applies the rows to the family without a limit by chip kind.
    w.absent = {{"SCFG", "RemoveScfgFunction", "SCFG", {}},
                {"I2S3", "RemoveI2sPinsBlock", "I2S3", {}},
                {"SPI3", "DropSpiInitBlock", "SPI3", {}}};
    return w;
}

// Serves the header and main.c with the serial step as the one difference; the absent rows are the
// same for both.
Walk C620Keep(const QString &usartStep)
{
    Walk w;
    // Records the same three instances as the source walk, so a block missing from one template is
    // missing from the others too.
    w.rows = {ByName(kUsart, usartStep),
              Recording(ByName({"SPI"}, "KeepSpiFunction"), "SPI3"),
              Recording(ByName({"I2S"}, "KeepI2sFunction"), "I2S3"),
              ByName({"I2C"}, "KeepI2c1I2c2Function"),
              ByName({"CRC"}, "KeepCrcFunction"),
              ByName({"WDT"}, "KeepWdtFunction"),
              ByName({"WWDT"}, "KeepWwdtFunction"),
              ByName({"ERTC"}, "KeepErtcFunction"),
              ByName({"ADC"}, "KeepAdc1Function"),
              ByName({"EXINT"}, "KeepExintFunction"),
              ByName({"PWC"}, "KeepPwcFunction"),
              ByName({"TMR1"}, "KeepTmr1Function"),
              ByName({"TMR2"}, "KeepTmr2Function"),
              ByName({"TMR3"}, "KeepTmr3Function"),
              ByName({"TMR6_7"}, "KeepTmr6Tmr7Function"),
              ByInstance("TMR13", "KeepTmr13Tmr14Function"),
              ByInstance("TMR14", "KeepTmr13Tmr14Function"),
              ByName({"TMR15"}, "KeepTmr15Function"),
              ByInstance("TMR16", "KeepTmr16Tmr17Function"),
              ByInstance("TMR17", "KeepTmr16Tmr17Function"),
              ByInstance("IRTMR", "KeepIrtmrFunction"),
              Recording(ByInstance("SCFG", "KeepScfgFunction"), "SCFG"),
              ByInstance("USB_OTGFS1", "KeepUsbOtgFs1Function"),
              ByInstance("ACC", "KeepAccFunction"),
              ByName({"CAN"}, "KeepCanFunction")};
    // SCFG has a separate step for the absent case instead of a second name for its keep step.
    // SPI3 and I2S3 use the "FunctionBlock" names, which belong to the header and main.c.
    w.absent = {{"SCFG", "KeepScfgFunctionSection", "SCFG", {}},
                {"SPI3", "DropSpiFunctionBlock", "SPI3", {}},
                {"I2S3", "RemoveI2sFunctionBlock", "I2S3", {}}};
    return w;
}

// DMA1 and CAN1 count as SCFG users here, unlike in the C618 and C620. The SCFG module row in
// C611ModuleDrivers lists the same five conditions and has to follow a change.
const QList<C> kC611ScfgUsers = {{C::Enabled, "SCFG"}, {C::Enabled, "EXINT"}, {C::Enabled, "IRTMR"},
                                 {C::Dma, "DMA1"},     {C::Enabled, "CAN1"}};

// The clock rows come from the builder for chips with one converter; the family contributes its
// ports, timers, serial ports, extra sections and SCFG users.
QList<PeriphClockRow> C611Clocks()
{
    // A copy, because the order is changed on the next line and kC611Timers is also used for the
    // timer module's condition.
    QStringList timers = kC611Timers;
    // In the list TMR6 is at index 2 and TMR4 at index 3. Moving index 3 to index 2 gives TMR1,
    // TMR3, TMR4, TMR6, TMR15 and so on. Both names must be in the list, since indexOf returns -1
    // for a name it does not find.
    timers.move(timers.indexOf("TMR4"), timers.indexOf("TMR6"));   // the column's order: tmr3, tmr4, tmr6
    return OneAdcClocks({"GPIOA", "GPIOB", "GPIOC", "GPIOF"}, timers, {"USART1", "USART2"}, {"cmp"}, kC611ScfgUsers);
}

QList<PeriphClockRow> C618Clocks()
{
    // The list of lower case names holds the sections that not all chips of this builder have. The
    // banks are passed last; the other two families leave that argument out, as they have no XMC.
    return OneAdcClocks({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF"}, kC618Timers, kC618Usarts,
                      {"dma2", "acc", "dac", "usb_otgfs1", "xmc", "spi3", "i2c3", "can2"},
                      Enabled({"SCFG", "EXINT", "IRTMR"}), kC618XmcBanks);
}

QList<PeriphClockRow> C620Clocks()
{
    // GPIOE is not in the port list. The list must agree with the GPIO row of
    // C618C620ModuleDrivers, where the C620 branch skips it too.
    return OneAdcClocks({"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"}, kC620Timers, kC620Usarts,
                      {"acc", "usb_otgfs1", "spi3"}, Enabled({"SCFG", "EXINT", "IRTMR"}));
}

// One table serves a family's module defines and driver modules (ModuleAndDriver, DriverOnly): the
// conditions are the same and the defines are tested in the driver list's order.
QList<ModuleDriverRow> C611ModuleDrivers()
{
    // Twenty modules. The profile names the same twenty again in allDriverOrder, so a module added
    // here belongs there as well. The comparator counts towards EXINT besides its own module.
    return {ModuleAlways("crm"),
            ModuleRowWhen("cmp", Enabled({"CMP1"})),
            ModuleRowWhen("tmr", EnabledOrEach(C::Timebase, kC611Timers)),
            ModuleRowWhen("ertc", Enabled({"ERTC"})),
            ModuleRowWhen("gpio", Ports({"GPIOA", "GPIOB", "GPIOC", "GPIOF"})),
            ModuleRowWhen("i2c", Enabled({"I2C1", "I2C2"})),
            ModuleRowWhen("usart", EnabledOrEach(C::Printf, {"USART1", "USART2"})),
            ModuleAlways("pwc"),
            ModuleRowWhen("adc", Enabled({"ADC1"})),
            ModuleRowWhen("can", Enabled({"CAN1"})),
            ModuleRowWhen("spi", Enabled({"SPI1", "SPI2", "I2S1", "I2S2"})),
            ModuleRowWhen("dma", {{C::Dma, "DMA1"}}),
            ModuleRowWhen("debug", Enabled({"DEBUG"})),
            ModuleAlways("flash"),
            ModuleRowWhen("crc", Enabled({"CRC"})),
            ModuleRowWhen("wwdt", Enabled({"WWDT"})),
            ModuleRowWhen("wdt", Enabled({"WDT"})),
            ModuleRowWhen("exint", Enabled({"EXINT", "CMP1", "ERTC", "PWC"})),
            ModuleAlways("misc"),
            ModuleRowWhen("scfg", {{C::Enabled, "SCFG"}, {C::Enabled, "IRTMR"}, {C::Dma, "DMA1"},
                                     {C::Enabled, "EXINT"}, {C::Enabled, "CAN1"}})};
}

// The C618/V618 table; the C620 has the rows up to CAN with its own instances.
QList<ModuleDriverRow> C618C620ModuleDrivers(bool c618)
{
    // The flag picks the instances where the two tables differ: three I2C instances against two,
    // and below two DMA controllers against one, and two CAN instances against one.
    const QStringList i2cs = c618 ? QStringList{"I2C1", "I2C2", "I2C3"} : QStringList{"I2C1", "I2C2"};
    const QList<C> dma = c618 ? QList<C>{{C::Dma, "DMA1"}, {C::Dma, "DMA2"}} : QList<C>{{C::Dma, "DMA1"}};
    // A row edited here changes both families unless it is chosen by the flag. The SPI row lists
    // SPI3 and I2S3 for both, although a C620 device may lack them; such a device simply has no
    // page that makes the condition true.
    QList<ModuleDriverRow> rows = {
        ModuleAlways("crm"),
        ModuleRowWhen("tmr", EnabledOrEach(C::Timebase, c618 ? kC618Timers : kC620Timers)),
        ModuleRowWhen("ertc", Enabled({"ERTC"})),
        ModuleRowWhen("gpio", Ports(c618 ? QStringList{"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF"}
                                             : QStringList{"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOF"})),
        ModuleRowWhen("i2c", Enabled(i2cs)),
        ModuleRowWhen("usart", EnabledOrEach(C::Printf, c618 ? kC618Usarts : kC620Usarts)),
        ModuleAlways("pwc"),
        ModuleRowWhen("adc", Enabled({"ADC1"})),
        ModuleRowWhen("spi", Enabled({"SPI1", "SPI2", "SPI3", "I2S1", "I2S2", "I2S3"})),
        ModuleRowWhen("dma", dma),
        ModuleRowWhen("debug", Enabled({"DEBUG"})),
        ModuleAlways("flash"),
        ModuleRowWhen("crc", Enabled({"CRC"})),
        ModuleRowWhen("wwdt", Enabled({"WWDT"})),
        ModuleRowWhen("wdt", Enabled({"WDT"})),
        ModuleRowWhen("exint", Enabled({"EXINT", "ERTC", "PWC", "USB_OTGFS1"})),
        ModuleAlways("misc"),
        ModuleRowWhen("scfg", Enabled({"SCFG", "IRTMR", "EXINT"})),
        ModuleRowWhen("usb", Enabled({"USB_OTGFS1"})),
        ModuleRowWhen("acc", Enabled({"ACC"})),
        ModuleRowWhen("can", Enabled(c618 ? QStringList{"CAN1", "CAN2"} : QStringList{"CAN1"}))};
    // The DAC and the XMC exist in the C618 and V618 walks but not in the C620's, so their rows
    // are added at the end for the first two alone.
    if (c618)
        rows << ModuleRowWhen("dac", Enabled({"DAC"})) << ModuleRowWhen("xmc", Enabled(kC618XmcBanks));
    return rows;
}




} // namespace

QList<const FamilyProfile *> FamilyProfiles()
{
    return {&ProfileC512C516(), &ProfileC536EC539V536E(), &ProfileC68x(), &ProfileC570(), &ProfileC574RX574(),
            &ProfileD240D244(), &ProfileC650C652(), &ProfileC611C615(), &ProfileC618V618(), &ProfileC620(),
            &ProfileE033(), &ProfileC610()};
}

// Builds the profile on the first call and returns the same object from then on, so callers may
// keep its address, as the list of profiles does. The builder reads constants defined in this
// file, so it must not be called before they are initialised.
const FamilyProfile &ProfileC512C516()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        // A chip kind belongs in the set of one profile. The family lookup goes through its table
        // in order and takes the first profile that contains the kind, so a second mention would
        // have no effect.
        p.kinds = {CHIP_C516, CHIP_C512, CHIP_C697};
        p.writers = kCommonWriters;
        p.passes = CommonPasses(false);
        // The table and the three walks depend on each other: a step name used in a walk has to be
        // a key of this table. They are separate functions, so the compiler does not notice a name
        // that is misspelled.
        p.steps = C512Steps();
        p.source = C512Source();
        p.header = C512Header();
        p.main = C512Main();
        p.periphClocks = C512Clocks();
        // Defines and drivers are two lists in this profile. The profiles that set moduleDrivers
        // have one table for both instead.
        p.modules = C512Modules();
        p.driverModules = C512Drivers();
        p.enabledByUse = false;
        p.missingModuleFails = true;
        p.form = FamilyFormOf(CHIP_C512);
        p.splitsDebugPage = false;
        // The order counts: files are put in place before the generator that works on them is run.
        // There is no lwIP step, since the family has no EMAC.
        p.middlewareSteps = {MiddlewareStep::WriteUsbAppFiles, MiddlewareStep::RunUsbGenerator,
                             MiddlewareStep::CopyFreeRtosTemplates, MiddlewareStep::RunFreeRtosGenerator};
        return p;
    }();
    return profile;
}

// The C536E, C539 and V536E share this profile. Its steps come unchanged from RemapFormSteps, the
// table that the C570 and C574 start from.
const FamilyProfile &ProfileC536EC539V536E()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C536E, CHIP_C539, CHIP_V536E};
        // Puts the RTC writer in front of the common ones. The family has the RTC with its own
        // project file, where the families with an ERTC do not need this writer.
        p.writers = QList<GeneratorWriter>{GeneratorWriter::Rtc} + kCommonWriters;
        p.passes = CommonPasses(true);
        p.steps = RemapFormSteps();
        p.source = C536ESource();
        p.header = C536EHeader();
        p.main = C536EMain();
        p.periphClocks = C536EClocks();
        p.modules = C536EModules();
        p.driverModules = C536EDrivers();
        p.enabledByUse = true;
        p.missingModuleFails = false;
        p.form = FamilyFormOf(CHIP_C536E);
        p.splitsDebugPage = true;
        // Gives split mode the tags of the banks, whose instance names do not turn into a tag by
        // lower case. Banks 1 and 4 and the NAND bank are the ones the walks know.
        p.splitSectionNames = {{"XMC_NORFlash-PSRAM-LCD_1", "xmc_bank1_nor_sram1"},
                               {"XMC_NORFlash-PSRAM-LCD_4", "xmc_bank1_nor_sram4"},
                               {"XMC_NANDFlash", "xmc_bank2_nand"}};
        // The "emac define" section is put before the EMAC's function when the output is split, so
        // the defines stand ahead of the code that uses them.
        p.splitPageLeadSections = {{"EMAC", {"emac define"}}};
        // Set in the four profiles of this file whose walks contain XMC banks and in no other.
        p.xmcPinsLeadSplitGroup = true;
        // Six steps in three pairs, USB, FreeRTOS and lwIP, with the files before the run in each
        // pair. The USB pair is the one for the USBFS device core, not the OTG one.
        p.middlewareSteps = {MiddlewareStep::WriteUsbfsAppFiles,    MiddlewareStep::GenerateUsbfsDevice,
                             MiddlewareStep::WriteFreeRTOSFiles,    MiddlewareStep::RunFreeRtosGenerator,
                             MiddlewareStep::CopyLwipTemplates,     MiddlewareStep::RunLwipGenerator};
        return p;
    }();
    return profile;
}

// The profile of the C680, C681 and C683. It has the full set of split settings, because XMC, EMAC
// and AES each have sections that do not follow from their names.
const FamilyProfile &ProfileC68x()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C680, CHIP_C681, CHIP_C683};
        p.writers = kCommonWriters;
        p.passes = CommonPasses(true);
        p.steps = C68xSteps();
        p.source = C68xSource();
        p.header = C68xHeader();
        p.main = C68xMain();
        p.periphClocks = C68xClocks();
        // One table instead of the two lists of the C512 profile, which has the same writers.
        p.moduleDrivers = C68xModuleDrivers();
        p.enabledByUse = false;
        p.missingModuleFails = true;
        p.form = FamilyFormOf(CHIP_C683);
        p.splitsDebugPage = false;
        // The same map that the keepers in C68xSteps use, so split and unsplit output look for the
        // same tags.
        p.splitSectionNames = C68xSectionNames();
        // Split mode: the PHY defines go with the MAC's function (source and header), the key array
        // with the AES function (source).
        p.splitPageLeadSections = {{"EMAC", {"emac define"}}};
        p.splitPageSourceLeadSections = {{"AES", {"aes_key_buff"}}};
        p.xmcPinsLeadSplitGroup = true;
        // lwIP is included because the family has the EMAC. The FreeRTOS templates are copied
        // before its generator runs.
        p.middlewareSteps = {MiddlewareStep::WriteUsbAppFiles,      MiddlewareStep::RunUsbGenerator,
                             MiddlewareStep::CopyFreeRtosTemplates, MiddlewareStep::RunFreeRtosGenerator,
                             MiddlewareStep::CopyLwipTemplates,     MiddlewareStep::RunLwipGenerator};
        return p;
    }();
    return profile;
}

// The profile of a single chip. It resembles the C536E one without the XMC and EMAC settings.
const FamilyProfile &ProfileC570()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C570};
        // The RTC writer runs first, as for the C536E; the driver list marks the matching "rtc"
        // row because of the same project file.
        p.writers = QList<GeneratorWriter>{GeneratorWriter::Rtc} + kCommonWriters;
        p.passes = CommonPasses(false);
        p.steps = C570Steps();
        p.source = C570Source();
        p.header = C570Header();
        p.main = C570Main();
        p.periphClocks = C570Clocks();
        p.modules = C570Modules();
        p.driverModules = C570Drivers();
        p.enabledByUse = true;
        p.missingModuleFails = false;
        p.form = FamilyFormOf(CHIP_C570);
        p.splitsDebugPage = true;
        // The USBFS steps and FreeRTOS. lwIP is left out, as there is no EMAC row in the walks.
        p.middlewareSteps = {MiddlewareStep::WriteUsbfsAppFiles, MiddlewareStep::GenerateUsbfsDevice,
                             MiddlewareStep::WriteFreeRTOSFiles, MiddlewareStep::RunFreeRtosGenerator};
        return p;
    }();
    return profile;
}

// The profile of the C574 and RX574. It spells out its own list of writers, since both the order
// and the set differ from the common one.
const FamilyProfile &ProfileC574RX574()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C574, CHIP_RX574};
        // The middleware runs before the SYSTEM step; the family writes no RTC files.
        p.writers = {GeneratorWriter::FbConfigC, GeneratorWriter::FbConfigH, GeneratorWriter::MainC,
                     GeneratorWriter::IntH,      GeneratorWriter::IntC,      GeneratorWriter::ConfH,
                     GeneratorWriter::Middleware, GeneratorWriter::System};
        p.passes = CommonPasses(false);
        p.steps = C574Steps();
        p.source = C574Source();
        p.header = C574Header();
        p.main = C574Main();
        p.periphClocks = C574Clocks();
        // The combined table; modules and driverModules are not set in this profile.
        p.moduleDrivers = C574ModuleDrivers();
        // The two chip kinds have driver files with different prefixes, so a row of the module
        // table gives a different file name on each. A kind added to this profile needs its prefix
        // here.
        p.driverPrefixes = {{CHIP_C574, QStringLiteral("vn48C574")}, {CHIP_RX574, QStringLiteral("vn48RX574")}};
        p.enabledByUse = true;
        p.missingModuleFails = false;
        p.form = FamilyFormOf(CHIP_C574);
        p.splitsDebugPage = true;
        // A mix of the other profiles: the OTG steps for USB, but the FreeRTOS steps that the
        // C536E and C570 use.
        p.middlewareSteps = {MiddlewareStep::WriteUsbAppFiles, MiddlewareStep::RunUsbGenerator,
                             MiddlewareStep::WriteFreeRTOSFiles, MiddlewareStep::RunFreeRtosGenerator};
        return p;
    }();
    return profile;
}

// The profile of the C650 and C652, close to the C68x one. What sets it apart are the EDMA passes,
// the nine XMC banks and the second OTG core.
const FamilyProfile &ProfileC650C652()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C650, CHIP_C652};
        p.writers = kCommonWriters;
        // Not the common passes directly: the EDMA passes have to be inserted, and their step
        // names exist in C650Steps alone.
        p.passes = C650Passes();
        p.steps = C650Steps();
        p.source = C650Source();
        p.header = C650Header();
        p.main = C650Main();
        p.periphClocks = C650Clocks();
        p.moduleDrivers = C650ModuleDrivers();
        p.enabledByUse = false;
        p.missingModuleFails = true;
        p.form = FamilyFormOf(CHIP_C650);
        p.splitsDebugPage = false;
        // The names cover the nine banks and the common converter page, the same map that
        // C650KeepSections applies.
        p.splitSectionNames = C650SectionNames();
        p.splitPageLeadSections = {{"EMAC", {"emac define"}}};
        p.xmcPinsLeadSplitGroup = true;
        p.middlewareSteps = {MiddlewareStep::WriteUsbAppFiles,      MiddlewareStep::RunUsbGenerator,
                             MiddlewareStep::CopyFreeRtosTemplates, MiddlewareStep::RunFreeRtosGenerator,
                             MiddlewareStep::CopyLwipTemplates,     MiddlewareStep::RunLwipGenerator};
        return p;
    }();
    return profile;
}

// The profile of the C611 and C615. Its header and main.c walks come from one function, its debug
// page depends on a parameter, and its middleware is a single FreeRTOS step.
const FamilyProfile &ProfileC611C615()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C611, CHIP_C615};
        p.writers = kCommonWriters;
        p.passes = OneAdcPasses(false, true);
        p.steps = C611Steps();
        p.source = C611Source();
        // The string passed is the serial keep step, and it is also what makes this the header
        // walk; the next line passes main.c's.
        p.header = C611Keep("KeepIPFunction");
        p.main = C611Keep("KeepUsartFunction");
        p.periphClocks = C611Clocks();
        p.moduleDrivers = C611ModuleDrivers();
        // The modules of C611ModuleDrivers in alphabetical order. The names must be spelled as
        // they are there.
        p.allDriverOrder = QStringList{"adc",  "can", "cmp",  "crc", "crm",  "debug", "dma",   "ertc", "exint", "flash",
                                       "gpio", "i2c", "misc", "pwc", "scfg", "spi",   "tmr",   "usart", "wdt",  "wwdt"};
        p.enabledByUse = false;
        p.missingModuleFails = true;
        p.form = FamilyFormOf(CHIP_C611);
        // The DEBUG page has its group file; it is in use while its SWO output is on.
        p.splitsDebugPage = true;
        // Matches the condition in SwoDebugBlock: the page counts as in use when its SWO parameter
        // equals "ENABLE". If one of them changes, the group file and the block in the templates
        // would no longer agree.
        p.debugInUseWhen = {{C::ParamEquals, "DEBUG", "SWO", "ENABLE"}};
        p.middlewareSteps = {MiddlewareStep::WriteFreeRtosMiddleware};
        return p;
    }();
    return profile;
}

// The profile of the C618 and V618. It shares the writers, the middleware and the module table
// function with the C620 and adds the XMC settings.
const FamilyProfile &ProfileC618V618()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C618, CHIP_V618};
        p.writers = kMiddlewareFirstWriters;
        p.passes = OneAdcPasses(true, false);
        p.steps = C618Steps();
        p.source = C618Source();
        p.header = C618Keep("KeepIPFunction");
        p.main = C618Keep("KeepUsartFunction");
        p.periphClocks = C618Clocks();
        // The argument selects the C618 half of the shared table; the C620 profile passes false.
        // Mixing them up would still compile and would use the other family's timers, ports and
        // serial ports.
        p.moduleDrivers = C618C620ModuleDrivers(true);
        p.enabledByUse = false;
        p.missingModuleFails = true;
        p.form = FamilyFormOf(CHIP_C618);
        // The tags for split mode, from the same function that the XMC keeper uses.
        p.splitSectionNames = C618SectionNames();
        p.xmcPinsLeadSplitGroup = true;
        p.middlewareSteps = kOtgMiddleware;
        return p;
    }();
    return profile;
}

// The profile of the C620. It needs no section names for split mode, since its walks have no XMC
// banks.
const FamilyProfile &ProfileC620()
{
    static const FamilyProfile profile = [] {
        FamilyProfile p;
        p.kinds = {CHIP_C620};
        p.writers = kMiddlewareFirstWriters;
        p.passes = OneAdcPasses(false, true);
        p.steps = C620Steps();
        p.source = C620Source();
        // Unlike the other families, the header walk uses a serial step made for this chip's four
        // ports. C620Keep has no removal for a serial port, so no matching second step is needed.
        p.header = C620Keep("KeepUsart1To4Function");
        p.main = C620Keep("KeepUsartFunction");
        p.periphClocks = C620Clocks();
        p.moduleDrivers = C618C620ModuleDrivers(false);
        p.enabledByUse = false;
        p.missingModuleFails = true;
        p.form = FamilyFormOf(CHIP_C620);
        p.middlewareSteps = kOtgMiddleware;
        return p;
    }();
    return profile;
}

