/*
 * Fills the CAN part of a configuration source template by rewriting the text in place with values
 * read through GetParamValue. EmitCan1Can2 and EmitCanFunction store the IP pins first, then reach
 * EmitCanPins, which works on the body of the function section: filter declaration, pins, settings
 * chain. Steps are joined with &&, so the first one that gives false ends the run and the failure
 * goes up to the entry. Filters nest as block copy, frame section, identifier section and mode
 * section, each chosen by a parameter of that filter. The CAN FD blocks at the end stand outside
 * the classic chain but use the same filter queries.
 */
#include "codegen/GenerateCode_CAN.h"

#include "chipdb/ValueHelpers.h"
#include "text/TemplateText.h"

#include <QRegularExpression>

namespace {

// Structure names as the template's C code spells them; the field rewrites search for these, so
// they have to match the template text.
const QString kBase = QStringLiteral("can_base_struct");
const QString kBaudrate = QStringLiteral("can_baudrate_struct");
const QString kFilter = QStringLiteral("can_filter_init_struct");
// The slot number stands between these two, as in Filter_3_Enable. CanFilterSlotCount cuts both
// off to get the 3 back, so they have to agree with what filterParam builds.
const QString kFilterEnablePrefix = QStringLiteral("Filter_");
const QString kFilterEnableSuffix = QStringLiteral("_Enable");

// The comparison is exact and case-sensitive: "true", "1" and an empty value all count as off.
bool isTrue(const QString &value)
{
    return value == QLatin1String("TRUE");
}

// The second argument comes without a leading underscore: filter 2 with "FIFO_select" gives
// Filter_2_FIFO_select.
QString filterParam(int filter, const char *what)
{
    return kFilterEnablePrefix + QString::number(filter) + QLatin1Char('_') + QLatin1String(what);
}

} // namespace

// ---- entries --------------------------------------------------------------------------------------------

bool GenerateCode_CAN::EmitCan1Can2(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    // Every name but CAN1 goes to EmitCan2Pins, which checks for CAN2 itself, so CAN3 gives false
    // with the text untouched.
    return m_instanceName == QLatin1String("CAN1") ? EmitCan1Pins(text) : EmitCan2Pins(text);
}

bool GenerateCode_CAN::EmitCanFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    // The name test stands first, so another instance leaves the text as it was.
    return (m_instanceName == QLatin1String("CAN1") || m_instanceName == QLatin1String("CAN2")) && EmitCanPins(text, true);
}

// withGmux has two effects: it goes to the pin sections, and it becomes sharedUsbLines in the
// settings chain, where it changes which interrupts CAN1 looks up.
bool GenerateCode_CAN::EmitCanPins(QString &text, bool withGmux)
{
    return FillFunctionSection(text, [&](QString &body) {
        return EmitCanHaveFilter(body) && ReplaceInstancePinSections(body, {QStringLiteral("TX"), QStringLiteral("RX")}, withGmux)
               && EmitCanConfigWith(body, withGmux);
    });
}

// ---- classic chain --------------------------------------------------------------------------------------

bool GenerateCode_CAN::EmitCanConfigWith(QString &text, bool sharedUsbLines)
{
    // The base and bit-timing steps give true in every case; only the filter, interrupt and remark
    // steps can end this chain early.
    return EmitCanBaseStruct(text) && EmitCanBaudrate(text) && EmitCanFilters(text)
           && EmitCanInterrupts(text, sharedUsbLines) && ReplaceInterruptRemarksSection(text, m_instanceName);
}

bool GenerateCode_CAN::EmitCanBaseStruct(QString &text)
{
    // Each field only when the template has it and the page sets it.
    static const char *const fields[][2] = {{"ttc_enable", "TTC_mode"},
                                            {"aebo_enable", "Auto_Exit_Bus-off"},
                                            {"aed_enable", "Auto_Exit_Doze"},
                                            {"prsf_enable", "Prohibit_Retrans"},
                                            {"mdrsel_selection", "Message_Discarding_Rule"},
                                            {"mmssr_selection", "Transmit_Sequence_Rule"}};
    // Kept out of the table because it is written with FieldSpaced, while the table's fields use
    // the default form.
    RewriteFieldIfSet(text, kBase, QStringLiteral("mode_selection"), GetParamValue(QStringLiteral("CAN_Mode")),
                      FieldSpaced);
    // Each row holds the template field first and the page parameter second: ttc_enable receives
    // the value of TTC_mode.
    for (const auto &f : fields)
        RewriteFieldIfSet(text, kBase, QLatin1String(f[0]), GetParamValue(QLatin1String(f[1])));
    return true;
}

bool GenerateCode_CAN::EmitCanBaudrate(QString &text)
{
    // The trailing comments of the template lines stay; no bit timing is computed here.
    RewriteFieldIfSet(text, kBaudrate, QStringLiteral("baudrate_div"), GetParamValue(QStringLiteral("BaudRate_Division")),
                      FieldSpaced | FieldSemicolonRequired);
    static const char *const fields[][2] = {{"rsaw_size", "RSAW"}, {"bts1_size", "BTS1"}, {"bts2_size", "BTS2"}};
    // These rows take only the semicolon flag; the divider above also needs FieldSpaced, so it
    // cannot join the table.
    for (const auto &f : fields)
        RewriteFieldIfSet(text, kBaudrate, QLatin1String(f[0]), GetParamValue(QLatin1String(f[1])),
                          FieldSemicolonRequired);
    return true;
}

bool GenerateCode_CAN::EmitCanFilters(QString &text)
{
    // A filter block that lacks a part would keep sample values: fail instead.
    return EmitCanFilterBlocks(text, [this](int filter, QString &block) { return EmitCanFilter(filter, block); });
}

// The section body serves as a sample that is copied once per enabled filter, in ascending slot
// order. With slots 0 and 2 on and slot 1 off, the result is the copy for 0 followed directly by
// the copy for 2.
bool GenerateCode_CAN::EmitCanFilterBlocks(QString &text, const std::function<bool(int, QString &)> &fill)
{
    const QString tag = QStringLiteral("Enable_Filter");
    // Leaves before the sample is touched; otherwise the loop would put an empty body into a
    // section that stays.
    if (!IsAnyCanFilterEnabled())
        return ReplaceSection(text, tag, false);
    return FillSection(text, tag, [&](QString &sample) {
        QString blocks;
        const int slotCount = CanFilterSlotCount();
        for (int i = 0; i < slotCount; ++i) {
            if (!IsCanFilterEnabled(i))
                continue;
            // Each filter starts from a fresh copy. The filler overwrites the sample's markers,
            // such as can_filter_0_config, so a block used twice would have nothing left to
            // replace for the next filter.
            QString block = sample;
            if (!fill(i, block))
                return false;
            blocks += block;
        }
        // Assigned only after the loop, since each round still copies from sample; it refers to
        // the section body, so this line is what delivers the blocks.
        sample = blocks;
        return true;
    });
}

bool GenerateCode_CAN::EmitCanInterrupts(QString &text, bool sharedUsbLines)
{
    // Interrupt names start with the Instance parameter, while the CAN1 test uses m_instanceName.
    // With Instance set to CAN2, the transmit line is looked up as CAN2_TX_IRQ.
    const QString prefix = GetParamValue(QStringLiteral("Instance"));
    const bool shared = sharedUsbLines && m_instanceName == QLatin1String("CAN1");
    static const char *const lines[] = {"RX0", "RX1", "SE", "TX"};
    for (const char *line : lines) {
        const QString name = prefix + QLatin1Char('_') + QLatin1String(line) + QStringLiteral("_IRQ");
        // CAN1 of the remap families reports on the lines it shares with the USB device core, or, in
        // a form that says so, also on its own lines.
        QString sharedName;
        if (shared && qstrcmp(line, "RX0") == 0)
            sharedName = QStringLiteral("USBFS_L_CAN1_RX0_IRQ");
        else if (shared && qstrcmp(line, "TX") == 0)
            sharedName = QStringLiteral("USBFS_H_CAN1_TX_IRQ");
        // The fixed CAN1 prefix is enough because this name is read only when sharedName is set,
        // and that happens only for CAN1.
        const QString ownName = QStringLiteral("CAN1_") + QLatin1String(line) + QStringLiteral("_IRQ");
        // RX1 and SE have no shared name and go by their own line. For a shared RX0,
        // USBFS_L_CAN1_RX0_IRQ keeps the hint; CAN1_RX0_IRQ keeps it too only when the form sets
        // can1OwnLines.
        const bool enabled = sharedName.isEmpty()
                                 ? IsInterruptEnabled(name)
                                 : IsInterruptEnabled(sharedName) || (Form().can1OwnLines && IsInterruptEnabled(ownName));
        // The tag carries no controller number: CAN1 and CAN2 both look for "interrupt
        // CAN_RX0_IRQ".
        if (!ReplaceSection(text, QStringLiteral("interrupt CAN_%1_IRQ").arg(QLatin1String(line)), enabled))
            return false;
    }
    return true;
}

// Uses the same test as EmitCanFilterBlocks, so the filter declaration and the filter blocks stay
// or go together.
bool GenerateCode_CAN::EmitCanHaveFilter(QString &text)
{
    return ReplaceSection(text, QStringLiteral("have_filter"), IsAnyCanFilterEnabled());
}

// ---- one filter ----------------------------------------------------------------------------------------

bool GenerateCode_CAN::EmitCanFilter(int filter, QString &text)
{
    const QString n = QString::number(filter);
    // The sample is written for filter 0; for filter 3 the label becomes can_filter_3_config.
    text.replace(QStringLiteral("can_filter_0_config"), QStringLiteral("can_filter_") + n + QStringLiteral("_config"));
    // The number is written without condition, since each copy needs its own; the FIFO line keeps
    // the template's value when the page sets none.
    RewriteField(text, kFilter, QStringLiteral("filter_number"), n);
    RewriteFieldIfSet(text, kFilter, QStringLiteral("filter_fifo"), GetParamValue(filterParam(filter, "FIFO_select")));
    // All three steps have to run: each removes its own section when the frame type is another
    // one. At most one section stays, and a type that matches none of them removes all three.
    return EmitCanDataRemoteFrame(filter, text) && EmitCanDataFrame(filter, text) && EmitCanRemoteFrame(filter, text);
}

bool GenerateCode_CAN::EmitCanFrame(int filter, QString &text, const QString &tag, const QString &frameType)
{
    const bool wanted = GetParamValue(filterParam(filter, "Frame_Type")) == frameType;
    return FillOrRemoveSection(text, tag, wanted, [&](QString &body) {
        // Both identifier kinds are tried on the kept body, so that the one not chosen is taken
        // out.
        return EmitCanStandardIdentifier(filter, body) && EmitCanExtendedIdentifier(filter, body);
    });
}

bool GenerateCode_CAN::EmitCanDataRemoteFrame(int n, QString &t)
{
    return EmitCanFrame(n, t, QStringLiteral("Data_Remote_frame"), QStringLiteral("DATA_REMOTE_FRAME"));
}

bool GenerateCode_CAN::EmitCanDataFrame(int n, QString &t)
{
    return EmitCanFrame(n, t, QStringLiteral("Data_frame"), QStringLiteral("DATA_FRAME"));
}

bool GenerateCode_CAN::EmitCanRemoteFrame(int n, QString &t)
{
    return EmitCanFrame(n, t, QStringLiteral("Remote_frame"), QStringLiteral("REMOTE_FRAME"));
}

bool GenerateCode_CAN::EmitCanIdentifier(int filter, QString &text, bool extended)
{
    const QString wantedType = extended ? QStringLiteral("CAN_ID_EXTENDED") : QStringLiteral("CAN_ID_STANDARD");
    const bool wanted = GetParamValue(filterParam(filter, "Identifier_Type")) == wantedType;
    const QString tag = extended ? QStringLiteral("Extended_Identifier") : QStringLiteral("Standard_Identifier");
    return FillOrRemoveSection(text, tag, wanted, [&](QString &body) {
        // The mask call and the list call follow the same pattern: one fills its section, the
        // other removes its own.
        return EmitCanMode(filter, body, extended, false) && EmitCanMode(filter, body, extended, true);
    });
}

// Replaces the placeholders of one mode section with the filter's numbers. Standard identifiers
// take four values and extended ones two, which is why each combination has its own table.
bool GenerateCode_CAN::EmitCanMode(int filter, QString &text, bool extended, bool list)
{
    // Placeholders of each identifier kind and mode, in the order they are replaced.
    static const char *const standardMask[][2] = {{"ID2_VALUE", "ID2"}, {"ID1_VALUE", "ID1"},
                                                  {"MASK2_VALUE", "Mask2"}, {"MASK1_VALUE", "Mask1"}};
    static const char *const standardList[][2] = {{"ID2_VALUE", "ID2"}, {"ID1_VALUE", "ID1"},
                                                  {"ID4_VALUE", "ID4"}, {"ID3_VALUE", "ID3"}};
    static const char *const extendedMask[][2] = {{"ID1_VALUE", "ID1"}, {"MASK1_VALUE", "Mask1"}};
    static const char *const extendedList[][2] = {{"ID1_VALUE", "ID1"}, {"ID2_VALUE", "ID2"}};
    const QString mode = list ? QStringLiteral("CAN_FILTER_MODE_ID_LIST") : QStringLiteral("CAN_FILTER_MODE_ID_MASK");
    const bool wanted = GetParamValue(filterParam(filter, "Mode")) == mode;
    const QString tag = list ? QStringLiteral("Filter_Mode_List") : QStringLiteral("Filter_Mode_Mask");
    return FillOrRemoveSection(text, tag, wanted, [&](QString &body) {
        // The values go into C expressions: only a decimal or "0x" number is taken.
        static const QRegularExpression number(QStringLiteral("^(0[xX][0-9A-Fa-f]+|[0-9]+)$"));
        auto replaceAll = [&](const char *const (*rows)[2], int count) {
            for (int i = 0; i < count; ++i) {
                const QString param = filterParam(filter, rows[i][1]);
                // Blanks around the value are dropped before the test, so " 0x7FF " is written as
                // 0x7FF.
                const QString value = GetParamValue(param).trimmed();
                // "2047" and "0x7FF" pass. "7FF" is refused for want of the prefix, and an empty
                // value because at least one digit is needed.
                if (!number.match(value).hasMatch()) {
                    // The last two values go in through a single arg call, which fills both places
                    // in one pass, so a percent sign in the refused value is not taken for another
                    // placeholder.
                    SetFailureDetail(QStringLiteral("filter %1: %2 \"%3\" is not a number").arg(filter).arg(param, value));
                    // This false passes up through the mode, identifier, frame and filter steps to
                    // the block loop, which then drops the blocks gathered so far.
                    return false;
                }
                body.replace(QLatin1String(rows[i][0]), value);
            }
            return true;
        };
        // The counts are the row counts of the tables. replaceAll gets a bare pointer and cannot
        // check them, so a table that gains or loses a row needs its count changed here.
        if (extended)
            return list ? replaceAll(extendedList, 2) : replaceAll(extendedMask, 2);
        return list ? replaceAll(standardList, 4) : replaceAll(standardMask, 4);
    });
}

// ---- queries --------------------------------------------------------------------------------------------

int GenerateCode_CAN::CanFilterSlotCount() const
{
    // Holds the highest valid slot plus one, not the number of parameters found: Filter_0_Enable
    // and Filter_5_Enable alone give 6.
    int slotCount = 0;
    for (const RefParameter &p : m_paramList) {
        if (!p.Name.startsWith(kFilterEnablePrefix) || !p.Name.endsWith(kFilterEnableSuffix))
            continue;
        bool ok = false;
        // Filter_12_Enable has 16 characters, less 7 and 7 leaves the two of "12". Filter_Enable
        // passes the test above with one shared underscore; the length is then -1, mid returns
        // "Enable", and toInt refuses it.
        const int index = p.Name.mid(kFilterEnablePrefix.size(),
                                     p.Name.size() - kFilterEnablePrefix.size() - kFilterEnableSuffix.size())
                              .toInt(&ok);
        // Building the name again drops spellings such as Filter_01_Enable: toInt reads 1, but the
        // queries would look up Filter_1_Enable.
        if (ok && index >= 0 && filterParam(index, "Enable") == p.Name)
            slotCount = qMax(slotCount, index + 1);
    }
    bool ok = false;
    const quint32 wanted = TextToUInt(&ok, GetParamValue(QStringLiteral("Filter_Num")));
    // With six slots, a Filter_Num of 14 gives 6 and one of 2 gives 2. Taking the minimum before
    // the cast keeps a huge unsigned number from turning into a negative int.
    return int(qMin<quint32>(wanted, quint32(slotCount)));
}

bool GenerateCode_CAN::IsCanFilterEnabled(int filter) const
{
    return isTrue(GetParamValue(filterParam(filter, "Enable")));
}

bool GenerateCode_CAN::IsAnyCanFilterEnabled() const
{
    // Covers the same range as the emitting loops, so a filter beyond Filter_Num does not count:
    // with Filter_Num 1, an enabled filter 3 still gives false.
    const int slotCount = CanFilterSlotCount();
    for (int i = 0; i < slotCount; ++i) {
        if (IsCanFilterEnabled(i))
            return true;
    }
    return false;
}

// ---- CAN FD blocks --------------------------------------------------------------------------------------

bool GenerateCode_CAN::EmitCanFilterSet(QString &text)
{
    const QString tag = QStringLiteral("Enable_Filter_Set");
    if (!IsAnyCanFilterEnabled())
        return ReplaceSection(text, tag, false);
    QString line;
    if (!SectionBody(text, tag, &line))
        return false;
    QString lines;
    const int slotCount = CanFilterSlotCount();
    for (int i = 0; i < slotCount; ++i) {
        // replace changes the string it is called on, so it works on a copy; line has to keep
        // CAN_FILTER_NUM_0 for the next filter. Filters 0 and 2 give one line for CAN_FILTER_NUM_0
        // and one for CAN_FILTER_NUM_2.
        if (IsCanFilterEnabled(i))
            lines += QString(line).replace(QStringLiteral("CAN_FILTER_NUM_0"), QStringLiteral("CAN_FILTER_NUM_%1").arg(i));
    }
    return ReplaceSectionWith(text, tag, lines + QLatin1Char('\n'));
}

bool GenerateCode_CAN::EmitCanTimestamp(QString &text)
{
    const bool wanted = isTrue(GetParamValue(QStringLiteral("Time_stamping")));
    return FillOrRemoveSection(text, QStringLiteral("Timestamp"), wanted, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("can_timestamp_position_set"), QStringLiteral("<a>, X"),
                           {GetParamValue(QStringLiteral("Time_stamping_position"))})
               && RewriteCall(body, QStringLiteral("scfg_can_timestamp_source_set"), QStringLiteral("<a>, X"),
                              {GetParamValue(QStringLiteral("Time_stamping_counter_source"))});
    });
}

bool GenerateCode_CAN::EmitCanTtcan(QString &text)
{
    const bool wanted = isTrue(GetParamValue(QStringLiteral("TTCAN_Enable")));
    return FillOrRemoveSection(text, QStringLiteral("Enable_TTCAN"), wanted, [this](QString &body) {
        // The list holds one value for each X of the pattern, in the same order: here the
        // identifier type, then the identifier.
        return RewriteCall(body, QStringLiteral("can_ttcan_ref_message_set"), QStringLiteral("<a>, X, X"),
                           {GetParamValue(QStringLiteral("Reference_message_identifier_type")),
                            GetParamValue(QStringLiteral("Reference_message_identifier"))})
               && RewriteCall(body, QStringLiteral("can_ttcan_txbuf_enable"), QStringLiteral("<a>, X"),
                              {GetParamValue(QStringLiteral("TTCAN_Transmit_Buffer_mode"))})
               && RewriteCall(body, QStringLiteral("can_ttcan_timer_div_set"), QStringLiteral("<a>, X"),
                              {GetParamValue(QStringLiteral("Timer_division"))});
    });
}

bool GenerateCode_CAN::EmitCanTransceiverStandbyMode(QString &text)
{
    return ReplaceSection(text, QStringLiteral("Transceiver_standby_mode"),
                          isTrue(GetParamValue(QStringLiteral("Transceiver_standby_mode"))));
}
