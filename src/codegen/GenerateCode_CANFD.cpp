/*
 * Fills the function section of a CAN FD controller, for CAN1 to CAN3, in the same template text
 * as the classic emitter. EmitCanFunction stores the pins, checks the name and passes its digit to
 * EmitCanFdFunction, which settles the chip-dependent sections and the pins and then runs
 * EmitCanFdConfig. That chain mixes steps written here with the classic emitter's filter loop,
 * filter enables, time stamp, time-triggered and standby steps, and stops at the first false.
 * IsCanFdChip is asked again in several steps, so a chip outside the form's list takes the same
 * path with the FD-only edits left out.
 */
#include "codegen/GenerateCode_CANFD.h"

#include "chipdb/ValueHelpers.h"
#include "text/TemplateText.h"

namespace {

const QString kBitTime = QStringLiteral("can_bittime_struct");
// The classic emitter has a constant of the same name for a different structure; the unnamed
// namespaces keep the two apart.
const QString kFilter = QStringLiteral("can_filter_struct");

// The suffix brings its own underscore, unlike in the classic helper: filter 2 with
// "_Mask_identifier" gives Filter_2_Mask_identifier.
QString FilterParam(int filter, const QString &suffix)
{
    return QStringLiteral("Filter_") + QString::number(filter) + suffix;
}

// Each accepted name ends in a single digit, which EmitCanFunction relies on when it reads the
// controller number.
bool IsCanName(const QString &instance)
{
    return instance == QLatin1String("CAN1") || instance == QLatin1String("CAN2") || instance == QLatin1String("CAN3");
}

} // namespace

bool GenerateCode_CANFD::IsCanFdChip() const
{
    // The form's list decides, so the FD-only calls and fields in this emitter follow that list
    // and not a chip name written here.
    return Form().canFdKinds.contains(m_chipKind);
}

bool GenerateCode_CANFD::EmitCanFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    if (!IsCanName(m_instanceName))
        return false;
    // Takes the last character, so CAN3 gives 3; this holds only because the name has passed
    // IsCanName.
    return EmitCanFdFunction(text, m_instanceName.rightRef(1).toInt());
}

// Keeps or removes the section by m_enabled without filling its body; CAN2 looks for "can2
// function".
bool GenerateCode_CANFD::KeepCanFunctionSection(QString &text)
{
    return IsCanName(m_instanceName) && ReplaceSection(text, m_instanceName.toLower() + QStringLiteral(" function"), m_enabled);
}

bool GenerateCode_CANFD::EmitCanFdFunction(QString &text, int controller)
{
    // The number chooses the pins and the section tag, while the settings chain goes by
    // m_instanceName. A caller has to pass the number that belongs to the current instance.
    const QString can = QStringLiteral("CAN") + QString::number(controller);
    return FillFunctionSection(text, [this, can](QString &body) {
        EmitCanFdParamSections(body);   // a template without them still gets its function
        return EmitCanHaveFilter(body) && ReplacePinSection(can + QStringLiteral("_TX"), QStringLiteral("tx"), body)
               && ReplacePinSection(can + QStringLiteral("_RX"), QStringLiteral("rx"), body)
               && ReplacePinSection(can + QStringLiteral("_STB"), QStringLiteral("stb"), body) && EmitCanFdConfig(body);
    }, can.toLower() + QStringLiteral(" function"));
}

bool GenerateCode_CANFD::EmitCanFdParamSections(QString &text)
{
    const bool fd = IsCanFdChip();
    const QString stem = Form().canFdBlockTag;
    // All three sections depend on the same chip test, but the first and third go through the
    // bare-body helper and only the second through ReplaceSection.
    return KeepSectionBareBody(text, stem + QStringLiteral("_1"), fd) && ReplaceSection(text, stem + QStringLiteral("_2"), fd)
           && KeepSectionBareBody(text, stem + QStringLiteral("_3"), fd);
}

bool GenerateCode_CANFD::EmitCanFdConfig(QString &text)
{
    // The filter blocks and the filter enables are separate sections of the template, and both use
    // the same slot queries, so they cover the same filters.
    return EmitCanClockSelect(text) && EmitCanFdSettings(text) && EmitCanFdBitTime(text) && EmitCanTimestamp(text)
           && EmitCanFdFilters(text) && EmitCanFilterSet(text) && EmitCanTtcan(text)
           && EmitCanTransceiverStandbyMode(text) && EmitCanFdInterrupts(text)
           && ReplaceInterruptRemarksSection(text, m_instanceName);
}

bool GenerateCode_CANFD::EmitCanClockSelect(QString &text)
{
    return RewriteCall(text, QStringLiteral("crm_can_clock_select"), QStringLiteral("<a>, X"),
                       {CanClockSource(m_instanceName)});
}

QString GenerateCode_CANFD::ErrorWarningArgument() const
{
    const QString name = QStringLiteral("Error_warning");
    bool ok = false;
    const quint32 limit = TextToUInt(&ok, GetParamValue(name));
    // Turns the limit into steps of 8 counted from zero: 96 gives 96 / 8 - 1 = 11, and 100 also
    // gives 11 because the division rounds down. Below 8 the quotient is 0, and subtracting 1 from
    // an unsigned 0 would wrap to a huge number, so 0 is used instead. The result keeps the number
    // format of the parameter.
    return FormatValueByType(limit >= 8 ? limit / 8 - 1 : 0, GetParamNumberFormat(name));
}

bool GenerateCode_CANFD::EmitCanFdSettings(QString &text)
{
    // Template call first, page parameter second. The null entry marks the one call whose argument
    // is computed and not copied.
    static const char *const calls[][2] = {{"can_retransmission_limit_set", "Retransmission_limit_value"},
                                           {"can_rearbitration_limit_set", "Re_arbitration_limit_value"},
                                           {"can_mode_set", "CAN_Mode"},
                                           {"can_stb_transmit_mode_set", "STB_operation_mode"},
                                           {"can_rxbuf_warning_set", "RXbuf_warning"},
                                           {"can_rxbuf_overflow_mode_set", "RXbuf_overflow"},
                                           {"can_error_warning_set", nullptr},
                                           {"can_restricted_operation_enable", "Restricted_operation"},
                                           {"can_receive_all_enable", "RXbuf_StoresAllFrames"}};
    const QString shape = QStringLiteral("<a>, X");
    // The chip test stands first, so on other chips the ISO mode call is not even looked for and
    // cannot fail the chain.
    if (IsCanFdChip()
        && !RewriteCall(text, QStringLiteral("can_fd_iso_mode_enable"), shape, {GetParamValue(QStringLiteral("ISO_Protocol_mode"))}))
        return false;
    for (const auto &call : calls) {
        const QString value = call[1] ? GetParamValue(QLatin1String(call[1])) : ErrorWarningArgument();
        // A call that cannot be rewritten fails the whole function here, unlike the bit-time
        // fields, whose step gives true in every case.
        if (!RewriteCall(text, QLatin1String(call[0]), shape, {value}))
            return false;
    }
    return true;
}

bool GenerateCode_CANFD::EmitCanFdBitTime(QString &text)
{
    RewriteFieldIfSet(text, kBitTime, QStringLiteral("bittime_div"), GetParamValue(QStringLiteral("BaudRate_Division")),
                      FieldSpaced | FieldSemicolonRequired);
    static const char *const nominal[][2] = {
        {"ac_bts1_size", "Nominal_BTS1"}, {"ac_bts2_size", "Nominal_BTS2"}, {"ac_rsaw_size", "Nominal_RSAW"}};
    for (const auto &row : nominal)
        RewriteFieldIfSet(text, kBitTime, QLatin1String(row[0]), GetParamValue(QLatin1String(row[1])), FieldSemicolonRequired);
    // The fields below belong to the FD data phase; other chips are done after the nominal timing.
    if (!IsCanFdChip())
        return true;
    const QString bts1 = GetParamValue(QStringLiteral("Data_BTS1"));
    // Written with its own pattern because the form chooses one or two blanks before the equals
    // sign. The match ends at the semicolon, so a comment after it stays. With Data_BTS1 at 5 and
    // two blanks the line reads "can_bittime_struct.fd_bts1_size  = 5;". An empty value leaves the
    // line alone.
    if (!bts1.isEmpty())
        ReplaceAllMatches(text, QStringLiteral("can_bittime_struct\\.fd_bts1_size \\s*=\\s*\\w+;"),
                          QStringLiteral("can_bittime_struct.fd_bts1_size") + QLatin1String(Form().canFdBts1TwoBlanks ? "  = " : " = ")
                              + bts1 + QLatin1Char(';'));
    static const char *const data[][2] = {
        {"fd_bts2_size", "Data_BTS2"}, {"fd_rsaw_size", "Data_RSAW"}, {"fd_ssp_offset", "Data_Sec_Offset"}};
    for (const auto &row : data)
        RewriteFieldIfSet(text, kBitTime, QLatin1String(row[0]), GetParamValue(QLatin1String(row[1])), FieldSemicolonRequired);
    return true;
}

bool GenerateCode_CANFD::EmitCanFdFilters(QString &text)
{
    // Shares the loop over enabled filters with the classic emitter and changes only the filler,
    // so slot limits and block order are the same.
    return EmitCanFilterBlocks(text, [this](int filter, QString &block) { return EmitCanFdFilterStruct(filter, block); });
}

bool GenerateCode_CANFD::EmitCanFdFilterStruct(int filter, QString &text)
{
    text.replace(QStringLiteral("can_filter_0_config"), QStringLiteral("can_filter_%1_config").arg(filter));
    const auto value = [this, filter](const char *suffix) { return GetParamValue(FilterParam(filter, QLatin1String(suffix))); };
    // Read once for two uses: it is written to its own field and then decides whether the
    // identifier rows are taken.
    const QString maskIdType = value("_Mask_identifier_type");
    RewriteFieldIfSet(text, kFilter, QStringLiteral("mask_para.id_type"), maskIdType, FieldSpaced | FieldLeadingBlank);
    // A mask that ignores the identifier type leaves the identifier lines as the template has them.
    struct Row {
        // Carries the leading underscore that FilterParam expects.
        const char *suffix;
        const char *field;
        // Such a row is taken only when the mask's identifier type is exactly FALSE; any other
        // text, an empty one included, skips it.
        bool onlyWithIdentifier;
        // Such a row is taken only on chips that IsCanFdChip accepts.
        bool fdOnly;
    };
    static const Row rows[] = {{"_Code_identifier_type", "code_para.id_type", true, false},
                               {"_Mask_identifier", "mask_para.id", true, false},
                               {"_Code_identifier", "code_para.id", true, false},
                               {"_Mask_DataLength", "mask_para.data_length", false, false},
                               {"_Code_DataLength", "code_para.data_length", false, false},
                               {"_Mask_frame_type", "mask_para.frame_type", false, false},
                               {"_Code_frame_type", "code_para.frame_type", false, false},
                               {"_Mask_receive_frame", "mask_para.recv_frame", false, false},
                               {"_Code_receive_frame", "code_para.recv_frame", false, false},
                               {"_Mask_format_type", "mask_para.fd_format", false, true},
                               {"_Code_format_type", "code_para.fd_format", false, true},
                               {"_Mask_bit_rate_switch", "mask_para.fd_rate_switch", false, true},
                               {"_Code_bit_rate_switch", "code_para.fd_rate_switch", false, true},
                               {"_Mask_error_state_indicator", "mask_para.fd_error_state", false, true},
                               {"_Code_error_state_indicator", "code_para.fd_error_state", false, true}};
    const bool fd = IsCanFdChip();
    for (const Row &row : rows) {
        // Of the 15 rows, 3 depend on the identifier type and 6 on the chip. An FD chip with FALSE
        // tries all 15, one with TRUE tries 12, and a chip without FD and with TRUE tries 6.
        if ((row.onlyWithIdentifier && maskIdType != QLatin1String("FALSE")) || (row.fdOnly && !fd))
            continue;
        RewriteFieldIfSet(text, kFilter, QLatin1String(row.field), value(row.suffix), FieldSpaced);
    }
    // The sample names filter 0 here as well; in the block of filter 2 this becomes
    // CAN_FILTER_NUM_2.
    text.replace(QStringLiteral("CAN_FILTER_NUM_0"), QStringLiteral("CAN_FILTER_NUM_%1").arg(filter));
    return true;
}

bool GenerateCode_CANFD::EmitCanFdInterrupts(QString &text)
{
    // Each hint stays while the NVIC list enables the controller's line of that name.
    const QString instance = GetParamValue(QStringLiteral("Instance"));
    // Only the tag depends on the form: for CAN2 it is "interrupt CAN2_RX_IRQ" or "interrupt
    // CANn_RX_IRQ". The lookup in the loop uses the Instance parameter either way.
    const QString blockName = Form().canIrqBlocksNamed ? m_instanceName : QStringLiteral("CANn");
    for (const QString &line : {QStringLiteral("RX"), QStringLiteral("TX"), QStringLiteral("ERR"), QStringLiteral("STAT")}) {
        const bool enabled = IsInterruptEnabled(instance + QLatin1Char('_') + line + QStringLiteral("_IRQ"));
        if (!ReplaceSection(text, QStringLiteral("interrupt %1_%2_IRQ").arg(blockName, line), enabled))
            return false;
    }
    return true;
}
