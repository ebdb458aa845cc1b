// The C68x family's own emitters on the shipped VN48C68x sections: the CAN controllers with and
// without the FD data phase, AES with its key array, TRNG and the SDRAM banks of the XMC.

#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"
#include "codegen/GenerateCode_ADC.h"
#include "codegen/GenerateCode_AES.h"
#include "codegen/GenerateCode_CANFD.h"
#include "codegen/GenerateCode_PWC.h"
#include "codegen/GenerateCode_XMC.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

using Values = QMap<QString, QString>;

namespace {

// Every case starts from the C683 configuration source, also when the emitter is built for a C680
// or C681. Differences between chip kinds in the filled text therefore come from the emitter and
// not from the template.
QString SourceSection(const QString &tag)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C683, "_fb_config.c"), tag);
}

// CAN1 in FD mode with the values the cases read; a case adds or changes entries.
QMap<QString, QString> CanValues()
{
    // The map holds the FD entries for every chip kind, so when the C680 output lacks them it is
    // the kind that dropped them and not a missing value. Several expected strings depend on these
    // entries: "Error_warning" of 16 becomes the argument 1, and "Data_Sec_Offset" of 7 becomes
    // fd_ssp_offset. Changing an entry here means changing the checks that read it.
    return {{"Instance", "CAN1"},
            {"ISO_Protocol_mode", "TRUE"},
            {"Retransmission_limit_value", "CAN_RE_TRANS_TIMES_3"},
            {"Re_arbitration_limit_value", "CAN_RE_ARBI_TIMES_3"},
            {"CAN_Mode", "CAN_MODE_COMMUNICATE"},
            {"STB_operation_mode", "CAN_STB_TRANSMIT_BY_PRIORITY"},
            {"RXbuf_warning", "2"},
            {"RXbuf_overflow", "CAN_RXBUF_OVERFLOW_BE_LOSE"},
            {"Error_warning", "16"},
            {"Restricted_operation", "FALSE"},
            {"RXbuf_StoresAllFrames", "FALSE"},
            {"BaudRate_Division", "2"},
            {"Nominal_BTS1", "30"},
            {"Nominal_BTS2", "9"},
            {"Nominal_RSAW", "9"},
            {"Data_BTS1", "6"},
            {"Data_BTS2", "3"},
            {"Data_RSAW", "3"},
            {"Data_Sec_Offset", "7"},
            {"Time_stamping", "FALSE"},
            {"TTCAN_Enable", "FALSE"},
            {"Transceiver_standby_mode", "FALSE"},
            {"Filter_Num", "1"},
            {"Filter_0_Enable", "TRUE"},
            {"Filter_0_Mask_identifier_type", "FALSE"},
            {"Filter_0_Code_identifier_type", "CAN_ID_EXTENDED"},
            {"Filter_0_Mask_identifier", "0x7FF"},
            {"Filter_0_Code_identifier", "0x123"},
            {"Filter_0_Code_format_type", "CAN_FORMAT_FD"}};
}

// The CAN1 function of the configuration source filled for kind with the values.
bool FillCan(int kind, const QMap<QString, QString> &values, QString *text, Design *design = nullptr,
             const ClockView *clock = nullptr)
{
    // The emitter lives only for this call, while design and clock belong to the caller. The
    // instance is fixed to CAN1, so the cases for other controllers build their emitter
    // themselves.
    auto can = MakeEmitter<GenerateCode_CANFD>(kind, "CAN1", values, design);
    can->SetPLLConfig(clock);
    // The text is both input and output. An empty string is loaded with the shipped CAN1 section,
    // but a string with content is filled as it stands. This lets a case pass in an edited
    // section, and it also means that a case filling twice must clear the text in between, or the
    // second run would work on output instead of on the template.
    if (text->isEmpty())
        *text = SourceSection("can1 function");
    return can->EmitCanFunction(*text);
}

} // namespace

// QtTest runs each private slot as a case, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. The cases share no members: each builds its own
// emitter, takes a section of the shipped source, lets the emitter change it in place and checks
// the returned flag together with the text. Since the class carries Q_OBJECT inside a .cpp file,
// the moc output has to be included at the end of the file.
class TestC68xEmitters : public QObject
{
    Q_OBJECT

private slots:
    void canFdPhaseFollowsTheChipKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fd");
        // The kinds are cast to int because the value streamed into a row must have exactly the
        // type its column was declared with, and QFETCH reads it back as int.
        QTest::newRow("C680 nominal only") << int(CHIP_C680) << false;
        QTest::newRow("C681") << int(CHIP_C681) << true;
        QTest::newRow("C683") << int(CHIP_C683) << true;
    }
    void canFdPhaseFollowsTheChipKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, fd);
        QString text;
        QVERIFY(FillCan(kind, CanValues(), &text));
        QVERIFY(!text.contains("[#"));
        // Comparing with fd instead of using QVERIFY checks both directions: the line must be
        // there for the C681 and C683 and must be gone for the C680.
        QCOMPARE(text.contains("can_fd_iso_mode_enable(CAN1, TRUE);"), fd);
        QCOMPARE(text.contains("can_bittime_struct.fd_bts1_size  = 6;"), fd);
        QCOMPARE(text.contains("can_bittime_struct.fd_ssp_offset = 7;"), fd);
        QCOMPARE(text.contains("can_filter_struct.code_para.fd_format = CAN_FORMAT_FD;"), fd);
        // This catches what the single checks above do not name: on the C680 no identifier with
        // "fd_" may be left anywhere in the function, whether a structure field or a call.
        QCOMPARE(text.contains("fd_"), fd);
        // The nominal phase and the settings every controller has.
        QVERIFY(text.contains("can_bittime_struct.bittime_div = 2;"));
        QVERIFY(text.contains("can_bittime_struct.ac_bts1_size = 30;"));
        // The call takes a step and not the count: 16 / 8 - 1 = 1.
        QVERIFY(text.contains("can_error_warning_set(CAN1, 1);"));
        QVERIFY(text.contains("can_stb_transmit_mode_set(CAN1, CAN_STB_TRANSMIT_BY_PRIORITY);"));
        QVERIFY(text.contains("can_filter_struct.code_para.id = 0x123;"));
        QVERIFY(text.contains("can_filter_set(CAN1, CAN_FILTER_NUM_0, &can_filter_struct);"));
        QVERIFY(text.contains("can_filter_enable(CAN1, CAN_FILTER_NUM_0, TRUE);"));
    }

    void aFdChipNeedsTheIsoCall()
    {
        // Without the call an FD controller would run in the default protocol mode: the block stays
        // unfilled. The C680 never looks for it.
        QString text = SourceSection("can1 function");
        // The removed string must match the template to the character, including the two leading
        // blanks and the line end. If the template's line changes, nothing is removed, the C683
        // fill succeeds and the next check fails.
        text.remove("  can_fd_iso_mode_enable(CAN1, TRUE);\n");
        const QString before = text;
        QVERIFY(!FillCan(CHIP_C683, CanValues(), &text));
        // A failed fill must leave the text exactly as it was. The C680 run below depends on this
        // too, because it goes on with the same string.
        QCOMPARE(text, before);
        QVERIFY(FillCan(CHIP_C680, CanValues(), &text));
    }

    void errorWarningLimit_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("argument");
        // The argument is value / 8 - 1 and does not go below 0. So 16 gives 1, 8 gives 0, and 4,
        // where the division gives 0, yields 0 instead of -1. In the hexadecimal row 0x40 is 64,
        // 64 / 8 - 1 = 7, and the result is written in hexadecimal as well, as 0x7.
        QTest::newRow("16") << "16" << 0 << "1";
        QTest::newRow("hexadecimal 0x40") << "0x40" << 2 << "0x7";
        QTest::newRow("8") << "8" << 0 << "0";
        QTest::newRow("below 8 does not wrap") << "4" << 0 << "0";
        QTest::newRow("0") << "0" << 0 << "0";
    }
    void errorWarningLimit()
    {
        QFETCH(QString, value);
        QFETCH(int, format);
        QFETCH(QString, argument);
        QMap<QString, QString> values = CanValues();
        values["Error_warning"] = value;
        auto can = MakeEmitter<GenerateCode_CANFD>(CHIP_C683, "CAN1", values);
        // The values map carries only strings, so the number format is set on the parameter list
        // itself. The loop takes its entries by reference to change the list in place, and the
        // list is handed over before the argument is asked for.
        QList<RefParameter> params = Params(values);
        for (RefParameter &p : params)
            if (p.Name == "Error_warning")
                p.CurrentValueType = format;
        can->SetParamList(params);
        QCOMPARE(can->ErrorWarningArgument(), argument);
    }

    void oneBlockPerEnabledFilter()
    {
        QMap<QString, QString> values = CanValues();
        values["Filter_Num"] = "4";
        // Only the filter with index 2 is on. Filter 0 keeps its full set of values from
        // CanValues, so its absence from the output shows that the enable flag decides and not
        // whether values exist.
        for (int i = 0; i < 4; ++i)
            values[QString("Filter_%1_Enable").arg(i)] = i == 2 ? "TRUE" : "FALSE";
        values["Filter_2_Mask_identifier_type"] = "TRUE";
        values["Filter_2_Code_identifier"] = "0x55";
        values["Filter_2_Code_DataLength"] = "8";
        QString text;
        QVERIFY(FillCan(CHIP_C683, values, &text));
        // One enabled filter out of four gives one block, and the names checked below carry the
        // filter's own index 2, not its position 0 among the enabled ones.
        QCOMPARE(text.count("can_filter_set("), 1);
        QVERIFY(text.contains("/*can_filter_2_config"));
        QVERIFY(text.contains("can_filter_set(CAN1, CAN_FILTER_NUM_2, &can_filter_struct);"));
        QVERIFY(text.contains("can_filter_enable(CAN1, CAN_FILTER_NUM_2, TRUE);"));
        QVERIFY(!text.contains("CAN_FILTER_NUM_0"));
        QVERIFY(text.contains("can_filter_struct.code_para.data_length = 8;"));
        // A mask that ignores the identifier type keeps the template's identifier lines.
        QVERIFY(text.contains("can_filter_struct.mask_para.id_type = TRUE;"));
        // The page asks for 0x55, yet 0x0 is expected: with "Filter_2_Mask_identifier_type" at
        // TRUE the identifier is not written. The data length of 8 is still filled in.
        QVERIFY(text.contains("can_filter_struct.code_para.id = 0x0;"));

        for (int i = 0; i < 4; ++i)
            values[QString("Filter_%1_Enable").arg(i)] = "FALSE";
        // FillCan loads the section only into an empty string, so without this the second run
        // would get the first run's output.
        text.clear();
        // With no filter enabled the fill still succeeds, and even the declaration of the filter
        // structure has to go, not only the calls.
        QVERIFY(FillCan(CHIP_C683, values, &text));
        QVERIFY(!text.contains("can_filter_struct"));
        QVERIFY(!text.contains("can_filter_enable"));
    }

    // The hint follows the entry's interrupt name; a record that names only the vector enables none.
    void interruptBlocksFollowTheShippedNvicNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("irqName");
        QTest::addColumn<bool>("hint");
        QTest::newRow("entry and vector") << "CAN2_ERR_IRQ" << "CAN2_ERR_IRQn" << true;
        QTest::newRow("vector name only") << "" << "CAN2_ERR_IRQn" << false;
    }
    void interruptBlocksFollowTheShippedNvicNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, irqName);
        QFETCH(bool, hint);
        Design d;
        // The receive interrupt is added with false and the error interrupt with true. Both belong
        // to CAN2, so the missing CAN_RIE_INT below shows that being listed for the controller is
        // not enough for a hint.
        d.AddInterrupt("CAN2_RX_IRQn", "CAN2_RX_IRQHandler", false, {"CAN2"});
        NVICInterruptInfo *err = d.AddInterrupt("CAN2_ERR_IRQn", "CAN2_ERR_IRQHandler", true, {"CAN2"});
        // Both names are overwritten before the emitter is built, so that each row decides which
        // of the two the record carries. With an empty name and a filled irqName no hint is
        // expected.
        err->name = name;
        err->irqName = irqName;
        QMap<QString, QString> values = CanValues();
        // CanValues names CAN1, so the value has to follow the emitter's instance here; the hints
        // are taken from this entry.
        values["Instance"] = "CAN2";
        auto can = MakeEmitter<GenerateCode_CANFD>(CHIP_C683, "CAN2", values, &d);
        QString text = SourceSection("can2 function");
        QVERIFY(can->EmitCanFunction(text));
        // The hint's call stays commented out: the user enables the sources.
        QCOMPARE(text.contains("  //can_interrupt_enable(CAN2, CAN_BEIE_INT|CAN_EIE_INT|CAN_EPIE_INT, TRUE);\n"), hint);
        QVERIFY(!text.contains("CAN_RIE_INT"));
        QVERIFY(!text.contains("CAN_TPIE_INT"));
        QVERIFY(!text.contains("CAN_TTIE_INT"));
        // This holds in both rows: the handler's line does not depend on the entry name, unlike
        // the hint.
        QVERIFY(text.contains("--void CAN2_ERR_IRQHandler(void)"));
    }

    // The hints follow the page's "Instance" alone: empty, none stays.
    void interruptHintsNeedTheInstanceValue()
    {
        Design d;
        d.AddInterrupt("CAN2_ERR_IRQn", "CAN2_ERR_IRQHandler", true, {"CAN2"});
        QMap<QString, QString> values = CanValues();
        // The emitter is still named CAN2 and its error interrupt is still added with true, so the
        // empty value is the only reason for the hints to go. The fill itself must succeed all the
        // same.
        values["Instance"] = "";
        QString text = SourceSection("can2 function");
        QVERIFY(MakeEmitter<GenerateCode_CANFD>(CHIP_C683, "CAN2", values, &d)->EmitCanFunction(text));
        QVERIFY(!text.contains("//can_interrupt_enable"));
    }

    void canClockSourceComesFromTheClockTree()
    {
        ClockTreeModel model(CHIP_C683);
        model.can1ClockSelect = 2;
        const ClockView clock(model);
        QString text;
        QVERIFY(FillCan(CHIP_C683, CanValues(), &text, nullptr, &clock));
        // The expected source name is asked from the same ClockView that the emitter gets, so the
        // case checks that the emitter passes on the clock tree's answer without fixing its
        // spelling.
        QVERIFY(text.contains("crm_can_clock_select(CRM_CAN1, " + clock.GetCANClockSource("CAN1") + ");"));
        // An empty name would make the expected call "crm_can_clock_select(CRM_CAN1, );", which an
        // emitter pasting the same empty name would also produce. This check rules out such an
        // empty match.
        QVERIFY(!clock.GetCANClockSource("CAN1").isEmpty());
    }

    void canEntryAndKeeperKnowTheirInstances()
    {
        QString text = SourceSection("can1 function");
        const QString before = text;
        // For an instance the emitter does not handle, both the filling and the keeping entry
        // return false and leave the text alone.
        auto other = MakeEmitter<GenerateCode_CANFD>(CHIP_C683, "CAN4", CanValues());
        QVERIFY(!other->EmitCanFunction(text));
        QVERIFY(!other->KeepCanFunctionSection(text));
        QCOMPARE(text, before);
        // The last argument switches the peripheral off. The result is true with an empty text:
        // the flag tells that the section was dealt with, not that any code remains. The text is
        // still the full section at this point, as the comparison above has just shown.
        auto off = MakeEmitter<GenerateCode_CANFD>(CHIP_C683, "CAN1", CanValues(), nullptr, false);
        QVERIFY(off->EmitCanFunction(text));
        QVERIFY(text.isEmpty());
    }

    // ---- ADC ---------------------------------------------------------------------------------------------

    void adcConvertersAndTheirCommonBlock()
    {
        // The two fail settings are deliberately opposite, abort FALSE and interrupt TRUE, so that
        // the checks below can tell the two calls apart.
        const Values values = {{"EnableOrdinaryConversion", "ENABLE"}, {"NbrOfOrdinarySequence", "1"},
                               {"Channel_OrdinarySequence_1", "ADC_CHANNEL_3"},
                               {"SamplingTime_OrdinarySequence_1", "ADC_SAMPLETIME_6_5"},
                               {"OrdinaryTriggerSource", "ADC_ORDINARY_TRIG_TMR2TRGOUT"},
                               {"OrdinaryExternalTriggerEdge", "ADC_ORDINARY_TRIG_EDGE_RISING"},
                               {"EachOrdinaryOCCEFlag", "TRUE"},
                               {"EnablePreemptedConversion", "ENABLE"}, {"NbrOfPreemptedSequence", "1"},
                               {"PreemptedTriggerSource", "ADC_PREEMPT_TRIG_TMR3CH4"},
                               {"PreemptedExternalTriggerEdge", "ADC_PREEMPT_TRIG_EDGE_FALLING"},
                               {"TriggerConversionFailAbort", "FALSE"}, {"TriggerConversionFailInterrupt", "TRUE"},
                               {"ResolutionSelect", "ADC_RESOLUTION_10B"}};
        auto adc = MakeEmitter<GenerateCode_ADC>(CHIP_C683, "ADC1", values);
        QString text = SourceSection("adc1 function");
        QVERIFY(adc->EmitAdcWithCommonFunction(text));
        QVERIFY(!text.contains("[#"));
        QVERIFY(text.contains("adc_ordinary_conversion_trigger_set(ADC1, ADC_ORDINARY_TRIG_TMR2TRGOUT, ADC_ORDINARY_TRIG_EDGE_RISING);"));
        QVERIFY(text.contains("adc_preempt_conversion_trigger_set(ADC1, ADC_PREEMPT_TRIG_TMR3CH4, ADC_PREEMPT_TRIG_EDGE_FALLING);"));
        QVERIFY(text.contains("adc_occe_each_conversion_enable(ADC1, TRUE);"));
        QVERIFY(text.contains("adc_resolution_set(ADC1, ADC_RESOLUTION_10B);"));
        // Only the interrupt of the trigger that fails to convert stays.
        QVERIFY(!text.contains("adc_convert_fail_auto_abort_enable"));
        QVERIFY(text.contains("adc_interrupt_enable(ADC1, ADC_TCF_INT, TRUE);"));
        // No analog input on a pin: no GPIO structure.
        QVERIFY(!text.contains("gpio_init_struct"));

        // The common block goes through the same entry function as a converter; the instance name
        // "ADC-Common" selects it, and it needs only its own two values.
        auto common = MakeEmitter<GenerateCode_ADC>(CHIP_C683, "ADC-Common", {{"Mode", "ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE"},
                                                                               {"ClockPrescaler", "ADC_HCLK_DIV_6"}});
        text = SourceSection("adc_common function");
        QVERIFY(common->EmitAdcWithCommonFunction(text));
        QVERIFY(text.contains("adc_common_struct.combine_mode = ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE;"));
        QVERIFY(text.contains("adc_common_struct.div = ADC_HCLK_DIV_6;"));

        // Another converter name is none of the family's.
        auto other = MakeEmitter<GenerateCode_ADC>(CHIP_C683, "ADC3", values);
        text = SourceSection("adc1 function");
        const QString before = text;
        QVERIFY(!other->EmitAdcWithCommonFunction(text));
        QCOMPARE(text, before);
    }

    // ---- AES ---------------------------------------------------------------------------------------------

    void aesKeyArrayByKeyLength_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("keyBlock");
        // The array has one 32-bit word for each 32 bits of key: 128 / 32 = 4, 192 / 32 = 6 and
        // 256 / 32 = 8. The words are copied as written, so "0x5" stays hexadecimal and "6" stays
        // decimal.
        QTest::newRow("128") << "AES_KEY_LENGTH_128" << "uint32_t key[4] = {0x1, 0x2, 0x3, 0x4};\n";
        QTest::newRow("192") << "AES_KEY_LENGTH_192" << "uint32_t key[6] = {0x1, 0x2, 0x3, 0x4, 0x5, 6};\n";
        QTest::newRow("256 stands one line apart")
            << "AES_KEY_LENGTH_256" << "uint32_t key[8] = {0x1, 0x2, 0x3, 0x4, 0x5, 6, 7, 8};\n\n";
        // A length that is not one of the three leaves only a line end where the array stood. The
        // fill still succeeds, and the given name is pasted into key_len unchanged.
        QTest::newRow("unknown length") << "AES_KEY_LENGTH_64" << "\n";
        QTest::newRow("missing length") << "" << "\n";
    }
    void aesKeyArrayByKeyLength()
    {
        QFETCH(QString, length);
        QFETCH(QString, keyBlock);
        QMap<QString, QString> values = {{"OperationMode", "AES_OPERATE_MODE_DECRYPT"}, {"Mode", "AES_CHAINING_MODE_CBC"},
                                         {"DataSwapMode", "AES_SWAP_BYTE"}, {"Key0", "0x1"}, {"Key1", "0x2"},
                                         {"Key2", "0x3"}, {"Key3", "0x4"}, {"Key4", "0x5"}, {"Key5", "6"},
                                         {"Key6", "7"}, {"Key7", "8"}};
        // For the empty row the entry is left out altogether, so the case covers a missing
        // parameter. The expected assignment is then "aes_init_struct.key_len = ;".
        if (!length.isEmpty())
            values["KeyLength"] = length;
        auto aes = MakeEmitter<GenerateCode_AES>(CHIP_C683, "AES", values);
        const QString source = ShippedTemplates::Read(CHIP_C683, "_fb_config.c");
        // The emitter handles the key array and the function in one call, so both sections are
        // joined, with the array first.
        QString text = ShippedTemplates::Section(source, "aes_key_buff") + ShippedTemplates::Section(source, "aes function");
        QVERIFY(aes->EmitAesFunction(text));
        // Adding the start of the function's comment block pins down the line ends between the
        // array and the function. With keyBlock alone, an extra blank line after a 128-bit key
        // would go unnoticed.
        QVERIFY(text.startsWith(keyBlock + "/**"));
        QVERIFY(text.contains("aes_init_struct.key_len = " + length + ";"));
        QVERIFY(text.contains("aes_init_struct.operate_mode = AES_OPERATE_MODE_DECRYPT;"));
        QVERIFY(text.contains("aes_init_struct.chaining_mode = AES_CHAINING_MODE_CBC;"));
        QVERIFY(text.contains("aes_init_struct.data_swap_mode = AES_SWAP_BYTE;"));
        QVERIFY(!text.contains("[#"));
    }

    void aesDisabledLeavesNothingAndABadKeyWordIsNamed()
    {
        const QString source = ShippedTemplates::Read(CHIP_C683, "_fb_config.c");
        const QString both = ShippedTemplates::Section(source, "aes_key_buff") + ShippedTemplates::Section(source, "aes function");
        QString text = both;
        auto off = MakeEmitter<GenerateCode_AES>(CHIP_C683, "AES", {}, nullptr, false);
        // Switching AES off has to remove the key array along with the function, as both sections
        // are in the text.
        QVERIFY(off->EmitAesFunction(text));
        QVERIFY(text.isEmpty());

        // The words are pasted into an initialiser: a word that is no number fails before any change.
        text = both;
        // Key2 would close the braces and begin a second declaration if it were pasted. The words
        // before it are valid numbers, so an unchanged text shows that the words are checked
        // before the first one is written.
        auto bad = MakeEmitter<GenerateCode_AES>(CHIP_C683, "AES", {{"KeyLength", "AES_KEY_LENGTH_128"}, {"Key0", "0x1"},
                                                                     {"Key1", "0x2"}, {"Key2", "1}; int x = {2"},
                                                                     {"Key3", "4"}});
        QVERIFY(!bad->EmitAesFunction(text));
        QCOMPARE(text, both);
        // The detail is the parameter's name and not its value, so a message can point to the
        // field on the page.
        QCOMPARE(bad->FailureDetail(), QString("Key2"));
    }

    // ---- PWC -------------------------------------------------------------------------------------------

    void pwcSixWakeupPinsAndTheirEdges()
    {
        const QString section = SourceSection("pwc function");
        // The lambda resets the text to the untouched section on every call, so the second set of
        // values does not work on the emptied result of the first.
        const auto fill = [&](const Values &values, QString *text) {
            auto pwc = MakeEmitter<GenerateCode_PWC>(CHIP_C683, "PWC", values);
            *text = section;
            return pwc->EmitPwcFunction(*text, GenerateCode_PWC::Form::SixWakeupPinsWithPolarity);
        };
        QString text;
        // The monitor off and no wake-up pin: nothing to set up.
        QVERIFY(fill({{"VoltageMonitoring", "FALSE"}, {"Wkup1Polarity", "PWC_FALLING_EDGE_WAKEUP"}}, &text));
        QVERIFY(text.isEmpty());

        // Enabling a pin and choosing its edge are independent. Pin 1 has both; pin 5 is enabled
        // with a blank edge, so it appears in the enable call but gets no polarity call; pin 7 has
        // only an edge, so it gets a polarity call but is not in the enable call.
        QVERIFY(fill({{"Wkup1", "PWC_WAKEUP_PIN_1"}, {"Wkup5", "PWC_WAKEUP_PIN_5"},
                      {"Wkup1Polarity", "PWC_FALLING_EDGE_WAKEUP"}, {"Wkup5Polarity", "  "},
                      {"Wkup7Polarity", "PWC_RISING_EDGE_WAKEUP"}},
                     &text));
        QVERIFY(!text.contains("[#"));
        QVERIFY(text.contains("pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_1, PWC_FALLING_EDGE_WAKEUP);"));
        QVERIFY(text.contains("pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_7, PWC_RISING_EDGE_WAKEUP);"));
        // A blank edge removes that pin's block.
        QVERIFY(!text.contains("polarity_select(PWC_WAKEUP_PIN_5"));
        QVERIFY(!text.contains("PWC_WAKEUP_PIN_2"));
        // The enabled pins are joined into one call with " | ", in pin order. Pin 7 is missing
        // here because no "Wkup7" was given.
        QVERIFY(text.contains("pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1 | PWC_WAKEUP_PIN_5, TRUE);"));
        QVERIFY(!text.contains("pwc_power_voltage_monitor_enable"));
    }

    // ---- TRNG and the SDRAM banks ---------------------------------------------------------------------------

    void trngDivider_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("call");
        QTest::newRow("set") << Values{{"NoiseClockDivider", "TRNG_CLOCK_DIV_4"}}
                             << "trng_clock_divider_set(TRNG_CLOCK_DIV_4);";
        // Without a value the placeholder is filled with nothing and the fill still reports
        // success, which leaves a call without an argument.
        QTest::newRow("absent") << Values{} << "trng_clock_divider_set();";
    }
    void trngDivider()
    {
        // The alias is needed in the macro: the comma in QMap<QString, QString> would otherwise
        // split the type into two macro arguments.
        QFETCH(Values, values);
        QFETCH(QString, call);
        auto trng = MakeEmitter<GenerateCode_TRNG>(CHIP_C683, "TRNG", values);
        QString text = SourceSection("trng function");
        QVERIFY(trng->EmitTrngFunction(text));
        QVERIFY(text.contains(call));
        QVERIFY(!text.contains("[#"));
    }

    void sdramBankFromItsPage()
    {
        // The timing entries are plain cycle counts to which the emitter adds the constant's
        // prefix, so "TRCD" of 4 becomes XMC_DELAY_CYCLE_4. Entries such as "Data_size" already
        // hold the full constant and are copied as they are. The spelling "Internel_Banks" is the
        // key the case relies on and must stay in step with the emitter.
        const QMap<QString, QString> values = {
            {"Internel_Banks", "XMC_INBK_2"},  {"Clock_Division", "XMC_CLKDIV_3"}, {"Write_Protection", "TRUE"},
            {"Burst_Read", "TRUE"},            {"Read_Delay", "XMC_READ_DELAY_2"}, {"Column_Address", "XMC_COLUMN_9"},
            {"Row_Address", "XMC_ROW_13"},     {"CAS_Latency", "XMC_CAS_2"},       {"Data_size", "XMC_MEM_WIDTH_8"},
            {"TMRD", "3"}, {"TXSR", "8"}, {"TRAS", "5"}, {"TRC", "9"}, {"TWR", "3"}, {"TRP", "3"}, {"TRCD", "4"}};
        auto bank = MakeEmitter<GenerateCode_XMC>(CHIP_C683, "XMC_SDRAM_2", values);
        // The section has to fit the emitter's instance: XMC_SDRAM_2 goes with the bank2 function,
        // whose text names XMC_SDRAM_BANK2.
        QString text = SourceSection("xmc_sdram_bank2 function");
        QVERIFY(bank->EmitXmcBankFunction(text));
        QVERIFY(text.contains("sdram_init_struct.internel_banks = XMC_INBK_2;"));
        QVERIFY(text.contains("sdram_init_struct.width = XMC_MEM_WIDTH_8;"));
        QVERIFY(text.contains("sdram_timing_struct.trcd = XMC_DELAY_CYCLE_4;"));
        QVERIFY(text.contains("sdram_init_struct.sdram_bank = XMC_SDRAM_BANK2;"));
        QVERIFY(!text.contains("[#"));
    }
};

FORGE_TEST_CLASS(TestC68xEmitters)

#include "tst_C68xEmitters.moc"
