// Section 7: the GPIO settings of the configured pins, the DMA and EDMA requests in use and the
// interrupt table.

#include "GenerateReport.h"

#include "ValueFormat.h"
#include "chipdb/ValueHelpers.h"

#include <QPainter>

#include <functional>

namespace {
// Columns of the GPIO tables: the merged instance cell first, the label column takes the rest.
const int GpioNameWidth = 270;
// These seven add up to 1630, and to 1900 with the instance cell. The label column is computed
// from a literal 1920 in DrawGPIOConfiguration, so a changed width here needs that literal
// adjusted too.
const QList<int> GpioFixedWidths = {200, 240, 240, 240, 200, 250, 260};
// One entry per column from the pin name to the fifth setting, in the order of the widths above;
// the entry for the label is added when the table is built. Index 1 is the signal column, which
// DrawGPIOConfiguration resets for the GPIO group.
const QList<int> GpioLongAbove = {0, 280, 240, 240, 200, 250, 300};

// The flag tells a parameter that is missing from one whose value is empty, since both return an
// empty string.
QString ValueOf(const DMARequest &request, const QString &name, bool *found)
{
    const RefParameter *param = GenerateReport::FindRequestParam(&request, name);
    *found = param != nullptr;
    return param ? param->CurrentValue : QString();
}

// A condition on a parameter the request lacks is never met.
std::function<bool(const DMARequest &)> ValueIs(const QString &name, const QString &value, bool equal = true)
{
    // Name and value are captured by copy because the condition is stored in a line and called
    // long after the arguments are gone. With equal set to false, a request that has the parameter
    // with another value passes, but one without the parameter still fails.
    return [name, value, equal](const DMARequest &request) {
        bool found = false;
        const QString current = ValueOf(request, name, &found);
        return found && (current == value) == equal;
    };
}

std::function<bool(const DMARequest &)> KindIs(int kind, bool equal = true)
{
    return [kind, equal](const DMARequest &request) { return (request.kind == kind) == equal; };
}

std::function<bool(const DMARequest &)> Both(std::function<bool(const DMARequest &)> a,
                                             std::function<bool(const DMARequest &)> b)
{
    // The second condition is asked only if the first holds. Both are captured by copy, so the
    // result does not depend on the lifetime of the arguments.
    return [a, b](const DMARequest &request) { return a(request) && b(request); };
}
} // namespace

// What tells the DMA and EDMA sub-sections apart: the page, the captions and the settings lines,
// each line a parameter name with the condition under which it is shown.
struct GenerateReport::DmaKind {
    // Lines are written as Line{name, condition}, which leaves both flags false, so new members
    // belong at the end. The condition is called without a check, and calling an empty
    // std::function throws; a line without a condition of its own therefore takes Always.
    struct Line {
        QString name;
        std::function<bool(const DMARequest &)> when;
        bool valueByComment = false;   // the value's comment whatever the parameter's type
        bool required = false;         // without it the block ends after its title
    };
    // The DMA and EDMA methods fill these four strings by position, so their order here must match
    // the initializers there.
    QString heading, requestCaption, emptyText, settingsTitle;
    // The settings are printed in the order of this list.
    QList<Line> lines;
};

void GenerateReport::DrawSystemConfiguration(QPainter *painter)
{
    StartNewPage(painter);
    DrawSectionHeading(painter, QStringLiteral("7 ") + tr("System Configuration"), false);
    DrawGPIOConfiguration(painter, 1);
    DrawDMAConfiguration(painter, 2);
    int number = 3;
    DrawEDMAConfiguration(painter, &number);
    DrawNVICConfiguration(painter, number);
}

// Tells whether none of the signals already drawn matches the pin's signal name, which is passed
// to MatchNameList as the first argument. An empty list gives true. The record must not be null.
bool GenerateReport::IsSignalNotListed(const PinConfigRecord *record, const QStringList &listed)
{
    for (const QString &signal : listed)
        if (MatchNameList(record->signalName, signal))
            return false;
    return true;
}

// Looks the parameter up by its displayed comment and not by its name, so the captions must be in
// the same language as the parameters. The flag is set on a hit but not cleared on a miss, so the
// caller has to start it with false.
QString GenerateReport::GetGpioParamText(const QList<RefParameter> &params, const QString &caption, bool *found)
{
    for (const RefParameter &param : params) {
        if (ReportComment(param) == caption) {
            *found = true;
            return ReportComment(FindCurrentPossibleValue(param));
        }
    }
    return QString();
}

// Puts a blank after every 12 characters so that a long name can wrap in the narrow instance cell.
// A name of 14 characters becomes a piece of 12, a blank and a piece of 2; one of exactly 12 stays
// as it is.
QString GenerateReport::SplitLongName(const QString &text)
{
    if (text.size() <= 12)
        return text;
    QStringList pieces;
    for (int i = 0; i < text.size(); i += 12)
        pieces.append(text.mid(i, 12));
    return pieces.join(QLatin1Char(' '));
}

void GenerateReport::DrawGPIOConfiguration(QPainter *painter, int number)
{
    posY += 100;
    DrawSectionHeading(painter, QStringLiteral("7.") + QString::number(number) + tr(" GPIO Configuration"), true);
    posY += 100;
    QList<int> widths = {GpioNameWidth};
    widths += GpioFixedWidths;
    widths.append(pageWidth - 1920);
    DrawHeaderRow(painter, 0, widths, 160,
                  {tr("IP"), tr("Pin Name"), tr("Signal"), gpioCaptions[0], gpioCaptions[1], gpioCaptions[2],
                   gpioCaptions[3], gpioCaptions[4], tr("Label")},
                  fontSmallBold, true);

    // The table starts right of the instance column and leaves out its width. That column is
    // painted by mergedCell, as one cell spans all rows of a group.
    ReportTable table;
    table.left = GpioNameWidth;
    table.widths = widths.mid(1);
    table.longAbove = GpioLongAbove;
    table.longAbove.append(pageWidth - 1920);
    table.font = fontSmall;
    table.blank = ReportTable::Blank::WhenLong;
    // The merged first cell of a table's part on one page.
    auto mergedCell = [&](TablePart part, const QColor &fill, const QString &text, bool wrap) {
        // A part without height has no rows beside it, so no cell is drawn.
        if (part.height <= 0)
            return;
        painter->setFont(fontSmall);
        SetTablePen(painter);
        painter->setBrush(QBrush(fill, Qt::SolidPattern));
        const QRect cell(0, part.top, GpioNameWidth, part.height);
        painter->drawRect(cell);
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        painter->drawText(cell, text, option);
    };
    auto settingCells = [&](const PinConfigRecord &pin) {
        QStringList cells;
        // The captions are walked in the order in which the header row shows them, and a missing
        // parameter yields n/a, so the five settings stay under their headers.
        for (const QString &caption : gpioCaptions) {
            bool found = false;
            const QString text = GetGpioParamText(pin.gpioParameters, caption, &found);
            cells.append(found ? text : QStringLiteral("n/a"));
        }
        return cells;
    };

    // Counts just the tables that are drawn, so the fills alternate without a gap and the GPIO
    // group at the end takes the next one.
    int tables = 0;
    QStringList listed;
    for (const ReportGpioTable &gpio : m_design.gpioTables) {
        if (gpio.pins.isEmpty())
            continue;
        const QColor fill = AlternateFill(tables++);
        const bool adc = gpio.groupName.contains(QLatin1String("ADC"));
        QList<ReportTableRow> rows;
        for (const PinConfigRecord &pin : gpio.pins) {
            QString signal = pin.signalName;
            // A pin shared by several converters shows the channel of this one.
            if (adc) {
                // For the group ADC2, the signal "ADC1_IN0;ADC2_IN0" is shown as ADC2_IN0. If no
                // part names the group, the cell stays empty.
                signal.clear();
                for (const QString &part : pin.signalName.split(QLatin1Char(';')))
                    if (part.contains(gpio.groupName)) {
                        signal = part;
                        break;
                    }
            }
            // The full signal name is remembered, not the shortened one of a converter, because
            // the GPIO group below compares whole signal names against this list.
            listed.append(pin.signalName);
            QStringList cells = QStringList{pin.pinName, signal} + settingCells(pin) + QStringList{pin.userLabel};
            // Blanks in place of semicolons give the cells points at which to wrap.
            cells.replaceInStrings(QStringLiteral(";"), QStringLiteral(" "));
            rows.append({cells, fill});
        }
        // The height of the merged cell is known only once its rows are placed. Parts reported
        // during drawing get their cell in the callback, and the last part is returned and gets
        // its cell afterwards, so dropping either call would leave a group without its name.
        const TablePart last = DrawTableRows(painter, table, rows, [&](TablePart part) {
            mergedCell(part, fill, gpio.groupName, true);
        });
        mergedCell(last, fill, SplitLongName(gpio.groupName), true);
    }

    // The shown pins that no peripheral table listed, in the GPIO group.
    const QColor fill = AlternateFill(tables);
    QList<ReportTableRow> rows;
    for (const PinConfigRecord &pin : m_design.gpioPins) {
        if (!pin.listed || !IsSignalNotListed(&pin, listed))
            continue;
        rows.append({QStringList{pin.pinName, pin.signalName} + settingCells(pin) + QStringList{pin.userLabel}, fill});
    }
    // Changes the table shared with the loop above, so it has to come after the peripheral tables,
    // which need the 280 for their signals.
    table.longAbove[1] = 0;
    const QString group = QStringLiteral("GPIO");
    const TablePart last = DrawTableRows(painter, table, rows, [&](TablePart part) {
        mergedCell(part, fill, group, false);
    });
    mergedCell(last, fill, group, false);
}

// The last entry with the value wins, as the loop does not stop at a match. Without a match the
// comment is empty.
QString GenerateReport::GetPossibleValueComment(const QList<PossibleValue> &values, const QString &value)
{
    QString comment;
    for (const PossibleValue &possible : values)
        if (possible.Value == value)
            comment = ReportComment(possible);
    return comment;
}

// The result points into the request's own parameter list, so it is usable only while the request
// lives and that list is unchanged. A null request and an unknown name both give null.
const RefParameter *GenerateReport::FindRequestParam(const DMARequest *request, const QString &name)
{
    if (!request)
        return nullptr;
    for (const RefParameter &param : request->parameters)
        if (param.Name == name)
            return &param;
    return nullptr;
}

// Caption and value stand side by side, the value 600 to the right. For the type "list" the
// comment of the chosen value is shown, otherwise the raw value. A null parameter draws nothing
// and leaves posY alone, so no gap appears.
void GenerateReport::DrawRequestParamLine(QPainter *painter, const RefParameter *param, int x, int lineStep)
{
    if (!param)
        return;
    DrawWrappedText(painter, x, 600, 50, fontTableCell, ReportComment(*param) + QLatin1Char(':'), 100, 110, 50);
    const QString value = param->Type == QLatin1String("list")
                              ? GetPossibleValueComment(param->PossibleValues, param->CurrentValue)
                              : param->CurrentValue;
    DrawWrappedText(painter, x + 600, 600, 50, fontTableCell, value, 100, 110, 50);
    posY += lineStep;
}

namespace {
// The lines of a peripheral or generator request on either controller: synchronisation, then
// the generator's own.
void AddSyncLines(QList<GenerateReport::DmaKind::Line> *lines)
{
    using Line = GenerateReport::DmaKind::Line;
    const auto peripheralKind = KindIs(DMARequest::MemToMem, false);
    lines->append(Line{QStringLiteral("SyncEnable"), peripheralKind});
    // These details appear only while SyncEnable is present and set to ENABLE.
    for (const char *name : {"SyncSignalID", "SyncPolarity", "EventEnable", "SyncRequestCount"})
        lines->append(Line{QLatin1String(name),
                           Both(peripheralKind, ValueIs(QStringLiteral("SyncEnable"), QStringLiteral("ENABLE")))});
    // A generator request passes the not-MemToMem condition as well, so it shows the
    // synchronisation lines first and then these.
    for (const char *name : {"RequestSignalID", "GeneratorPolarity", "RequestCount"})
        lines->append(Line{QLatin1String(name), KindIs(DMARequest::Generator)});
}

bool Always(const DMARequest &)
{
    return true;
}

// The last page of that name; null when there is none.
const ReportDmaPage *DmaPageNamed(const QList<ReportDmaPage> &pages, const QString &name)
{
    // There is no break on a match, so a later page of the same name replaces an earlier one. The
    // pointer refers into the list passed in.
    const ReportDmaPage *found = nullptr;
    for (const ReportDmaPage &page : pages)
        if (page.name == name)
            found = &page;
    return found;
}
} // namespace

void GenerateReport::DrawDMAConfiguration(QPainter *painter, int number)
{
    using Line = DmaKind::Line;
    // The lines start empty and are added in printing order: the common settings first, then the
    // synchronisation lines.
    DmaKind kind{tr(" DMA Configuration"), tr("DMA Request"), tr("Nothing configuration in DMA Service."),
                 tr("DMA request Settings:"), {}};
    for (const char *name : {"Mode", "PeriphInc", "MemInc", "PeriphDataAlignment", "MemDataAlignment"})
        kind.lines.append(Line{QLatin1String(name), Always});
    AddSyncLines(&kind.lines);
    // Without a "DMA" page the heading stands alone.
    DrawDmaSubsection(painter, number, DmaPageNamed(m_design.dmaPages, QStringLiteral("DMA")), kind);
}

// Without an EDMA page nothing is drawn and the number stays, so the caller can use it for the
// next sub-section. The DMA sub-section differs in that it keeps its heading without a page.
void GenerateReport::DrawEDMAConfiguration(QPainter *painter, int *number)
{
    const ReportDmaPage *page = DmaPageNamed(m_design.dmaPages, QStringLiteral("EDMA"));
    if (!page)
        return;
    using Line = DmaKind::Line;
    const auto memToMem = KindIs(DMARequest::MemToMem);
    // The false asks for inequality. A request that has no FIFOMode at all still fails the
    // condition, so the lines that depend on it are hidden.
    const auto fifoIsNot = [](const char *value) {
        return ValueIs(QStringLiteral("FIFOMode"), QLatin1String(value), false);
    };
    DmaKind kind{tr(" EDMA Configuration"), tr("EDMA Request"), tr("Nothing configuration in EDMA Service."),
                 tr("EDMA request Settings:"), {}};
    // The two flags make the mode show its comment whatever its type, and end the block after the
    // title when the request has no Mode.
    kind.lines.append(Line{QStringLiteral("Mode"), Always, true, true});
    kind.lines.append(Line{QStringLiteral("FIFOMode"), Always});
    kind.lines.append(Line{QStringLiteral("FIFOThreshold"), fifoIsNot("EDMA_FIFOMODE_DISABLE")});
    for (const char *name : {"PeriphInc", "MemInc", "PeriphDataAlignment", "MemDataAlignment"})
        kind.lines.append(Line{QLatin1String(name), Always});
    for (const char *name : {"PeriphBurst", "MemBurst"})
        kind.lines.append(Line{QLatin1String(name), fifoIsNot("TRUE")});
    // The 2D mode is shown for memory-to-memory requests; strides and axis counts additionally
    // need its value to be TRUE.
    kind.lines.append(Line{QStringLiteral("2DMode"), memToMem});
    for (const char *name : {"SourceStride", "DestinationStride", "XAxisCount", "YAxisCount"})
        kind.lines.append(
            Line{QLatin1String(name), Both(memToMem, ValueIs(QStringLiteral("2DMode"), QStringLiteral("TRUE")))});
    AddSyncLines(&kind.lines);
    const auto peripheralKind = KindIs(DMARequest::MemToMem, false);
    kind.lines.append(Line{QStringLiteral("DoubleMemoryMode"), peripheralKind});
    kind.lines.append(Line{QStringLiteral("CurrentMemory"),
                           Both(peripheralKind, ValueIs(QStringLiteral("DoubleMemoryMode"), QStringLiteral("TRUE")))});
    kind.lines.append(Line{QStringLiteral("LinkedTableTransferMode"), Always});
    DrawDmaSubsection(painter, *number, page, kind);
    ++*number;
}

// Draws a table of the requests in use and then a settings block for each of them. With a page but
// no request in use, the empty text replaces the table and no block follows.
void GenerateReport::DrawDmaSubsection(QPainter *painter, int number, const ReportDmaPage *page, const DmaKind &kind)
{
    StartNewPage(painter);
    posY = 250;
    DrawSectionHeading(painter, QStringLiteral("7.") + QString::number(number) + kind.heading, true);
    posY += 100;
    if (!page)
        return;

    const int w = (pageWidth - 100) / 4;
    // Holds pointers into the page's request list, which must therefore stay unchanged until both
    // loops are done.
    QList<const DMARequest *> inUse;
    for (const DMARequest &request : page->requests)
        if (request.state == DMARequest::InUse)
            inUse.append(&request);
    if (inUse.isEmpty()) {
        DrawWrappedText(painter, 50, pageWidth - 2 * margin, 100, fontTableHeader, kind.emptyText, 100, 110, 50);
    } else {
        DrawHeaderRow(painter, 50, {w, w, w, w}, 80, {kind.requestCaption, tr("Channel"), tr("Direction"), tr("Priority")},
                      fontTableHeader, false);
        ReportTable table;
        table.left = 50;
        table.widths = {w, w, w, w};
        table.font = fontTableCell;
        table.wrap = QTextOption::WordWrap;
        QList<ReportTableRow> rows;
        for (const DMARequest *request : qAsConst(inUse)) {
            QStringList cells{request->Name, request->channelName};
            // Direction and priority in the order the request lists them.
            for (const RefParameter &param : request->parameters)
                if (param.Name == QLatin1String("Direction") || param.Name == QLatin1String("Priority"))
                    cells.append(GetPossibleValueComment(param.PossibleValues, param.CurrentValue));
            // The size before appending is the index of the new row, so the fills alternate from 0
            // on.
            rows.append({cells, AlternateFill(rows.size())});
        }
        DrawTableRows(painter, table, rows);
    }
    posY += 50;

    for (const DMARequest *request : qAsConst(inUse)) {
        SetTablePen(painter);
        DrawWrappedText(painter, 50, pageWidth - 100, 80, fontBold,
                        request->Name + QLatin1String(": ") + request->channelName + QLatin1Char(' ') + kind.settingsTitle,
                        100, 110, 50);
        posY += 80;
        DrawRequestSettings(painter, *request, kind);
    }
}

// Whether the parameter exists is checked before its condition. A missing required one ends the
// block and other missing ones are skipped, while a line whose condition fails is just left out,
// required or not.
void GenerateReport::DrawRequestSettings(QPainter *painter, const DMARequest &request, const DmaKind &kind)
{
    for (const DmaKind::Line &line : kind.lines) {
        const RefParameter *param = FindRequestParam(&request, line.name);
        if (!param) {
            if (line.required)
                return;
            continue;
        }
        if (!line.when(request))
            continue;
        if (line.valueByComment) {
            // The type is changed on a copy, because the request is const. With "list" set,
            // DrawRequestParamLine looks up the comment of the value instead of printing it raw.
            RefParameter listed = *param;
            listed.Type = QStringLiteral("list");
            DrawRequestParamLine(painter, &listed, 50, 80);
        } else {
            DrawRequestParamLine(painter, param, 50, 80);
        }
    }
}

void GenerateReport::DrawNVICConfiguration(QPainter *painter, int number)
{
    StartNewPage(painter);
    posY = 250;
    DrawSectionHeading(painter, QStringLiteral("7.") + QString::number(number) + tr(" NVIC Configuration"), true);
    posY += 100;
    QStringList headers = {tr("NVIC Interrupt Table"), tr("Enabled"), tr("Preemption Priority"), tr("Sub Priority")};
    ReportTable table;
    table.left = 50;
    // usesFreeRtos is set while section 6 is drawn. The extra header, the five widths and the
    // extra cell further down all hang on it and have to change together.
    if (usesFreeRtos) {
        headers.append(tr("Uses FREERTOS Function"));
        // The fixed widths add up to 1560 here and to 1600 in the other case. Either way the table
        // is pageWidth - 100 wide, which leaves 50 on both sides.
        table.widths = {600, 280, 400, 280, pageWidth - 1660};
    } else {
        table.widths = {800, 400, 400, pageWidth - 1700};
    }
    table.font = fontTableCell;
    table.wrap = QTextOption::WordWrap;
    DrawHeaderRow(painter, 50, table.widths, 80, headers, fontTableHeader, false);

    QList<ReportTableRow> rows;
    for (const NvicInterruptInfo &info : m_design.interrupts) {
        if (!info.enabled)
            continue;
        QStringList cells = {info.displayName, QStringLiteral("true"), QString::number(info.preemptionPriority),
                             QString::number(info.subPriority)};
        if (usesFreeRtos)
            cells.append(info.usesFreeRTOS ? QStringLiteral("true") : QStringLiteral("false"));
        rows.append({cells, AlternateFill(rows.size())});
    }
    // The others follow all enabled ones, the fills going on alternating.
    for (const NvicInterruptInfo &info : m_design.interrupts)
        if (!info.enabled)
            rows.append({{info.displayName, tr("Unused")}, AlternateFill(rows.size()), true});
    DrawTableRows(painter, table, rows);
}
