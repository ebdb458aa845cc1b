// Section 6: every configured peripheral and middleware with its modes, parameters, diagram
// and, for FreeRTOS, its heap usage and object tables.

#include "GenerateReport.h"

#include "ValueFormat.h"

#include <QPainter>

namespace {
// Fixed column widths of the RTOS object tables by kind (1 tasks ... 8 counting semaphores);
// the last column takes the rest of the page.
QList<int> ObjectTableWidths(int kind)
{
    // Without the last column the widths add up to 1920 for kind 1, 1710 for kinds 2 and 3, 1800
    // for kind 8 and 1300 for the others. DrawFreeRTOSTable gives the last column pageWidth minus
    // that sum, so a wider or an added column must still leave room for it.
    switch (kind) {
    case 1: return {270, 160, 210, 260, 240, 240, 240, 300};
    case 2: return {320, 240, 240, 240, 400, 270};
    case 3: return {320, 340, 240, 240, 300, 270};
    case 8: return {700, 350, 350, 400};
    default: return {700, 600};
    }
}
} // namespace

// Gives at most two lines per mode group: one from the first combo box that carries the group's
// name and one from the first check box that does. Later controls of the group are ignored,
// because both loops break on the first match whether or not it added a line. The caller takes an
// empty result to mean that no mode is chosen and leaves the page out.
QStringList GenerateReport::ModeLines(const ReportModes &modes) const
{
    QStringList lines;
    for (const ReportModeGroup &group : modes.groups) {
        for (const ReportModeControl &box : modes.comboBoxes) {
            if (box.groupName != group.name)
                continue;
            // The comparison is with the translated word, so the combo box texts have to be in the
            // language the report is drawn in.
            if (box.text != tr("Disable"))
                lines.append(group.userName + QLatin1String(": ") + box.text);
            break;
        }
        for (const ReportModeControl &box : modes.checkBoxes) {
            if (box.groupName != group.name)
                continue;
            if (box.checked)
                lines.append(group.userName + QLatin1String(": ") + tr("Enable"));
            break;
        }
    }
    return lines;
}

// Sets usesFreeRtos when it meets a FREERTOS page with a chosen mode. DrawNVICConfiguration picks
// its columns by that flag, so this section has to be drawn before the interrupt table.
void GenerateReport::DrawPeripheralsAndMiddlewares(QPainter *painter)
{
    StartNewPage(painter);
    DrawSectionHeading(painter, QStringLiteral("6 ") + tr("Peripherals and Middlewares Configuration"), false);
    // One counter serves both loops, so the middleware numbers follow on from the peripherals:
    // after three peripherals with a mode, the first such middleware is 6.4.
    int number = 0;
    // Heading and mode lines of a page; false (no number taken) when it has no mode chosen.
    auto pageHeading = [&](const QString &name, const ReportModes &modes, QString *heading) {
        const QStringList lines = ModeLines(modes);
        if (lines.isEmpty())
            return false;
        *heading = QStringLiteral("6.") + QString::number(++number);
        posY += 100;
        DrawSectionHeading(painter, *heading + QLatin1Char(' ') + name, true);
        posY += 50;
        for (const QString &line : lines) {
            posY += 60;
            DrawWrappedText(painter, margin, pageWidth, 50, fontBold, line, 100, 110, 50);
        }
        return true;
    };

    for (const ReportPeripheralPage &page : m_design.peripheralPages) {
        QString heading;
        // pageHeading has to stand first in this condition, since it draws the heading and fills
        // the string. A page with a mode but no parameters keeps its heading and number and gets
        // neither rows nor diagram.
        if (!pageHeading(page.instanceName, page.modes, &heading) || page.parameters.isEmpty())
            continue;
        posY += 100;
        DrawParameterRows(painter, heading + QLatin1String(".1 ") + tr("Parameter Setting"), page.parameters, true);
        DrawConfigurationDiagram(painter, page, page.instanceName, heading);
    }
    posY += 180;

    for (const ReportMiddlewarePage &page : m_design.middlewarePages) {
        QString heading;
        if (!pageHeading(page.name, page.modes, &heading))
            continue;
        // Tabs, heap usage and object tables share this index. It moves on even when a table draws
        // nothing, so with two tabs and no heap usage kind 3 is numbered .5 whether or not kinds 1
        // and 2 have rows.
        int index = 1;
        for (const ReportParamTab &tab : page.paramTabs)
            DrawParamTable(painter, tab.name, tab.parameters, heading, index++);
        if (page.name != QLatin1String("FREERTOS"))
            continue;
        usesFreeRtos = true;
        if (page.hasHeapUsage && !page.heapUsage.parameters.isEmpty()) {
            DrawParamTable(painter, page.heapUsage.name, page.heapUsage.parameters, heading, index++);
            posY += 100;
        }
        for (int kind = 1; kind <= 8; ++kind) {
            // value() yields an empty table for a kind without an entry, and DrawFreeRTOSTable
            // then draws nothing.
            const ReportObjectTable objects = page.objectTables.value(kind - 1);
            DrawFreeRTOSTable(painter, objects.name, objects.rows, kind, heading, index++);
            posY += 100;
        }
    }
}

bool GenerateReport::DrawParamTable(QPainter *painter, const QString &caption, const QList<RefParameter> &params,
                                    const QString &heading, int index)
{
    posY += 100;
    DrawParameterRows(painter, heading + QLatin1Char('.') + QString::number(index) + QLatin1Char(' ') + caption, params,
                      false);
    return true;
}

// Draws the title together with the first visible parameter, so a list whose parameters are all
// hidden leaves no stray title behind. Hidden parameters are skipped before the group is looked
// at, so they cause no group heading either.
void GenerateReport::DrawParameterRows(QPainter *painter, const QString &title, const QList<RefParameter> &params,
                                       bool peripheral)
{
    bool titled = false;
    QString group;
    for (const RefParameter &param : params) {
        if (!param.Visible)
            continue;
        if (!titled) {
            DrawWrappedText(painter, margin, pageWidth, 70, fontItem, title, 100, 110, 50);
            titled = true;
        }
        const QString paramGroup = ReportGroup(param);
        // A heading appears when the group differs from that of the visible parameter before, so
        // the parameters of one group have to be adjacent. Groups A, A, B, A give three headings.
        if (paramGroup != group && !(paramGroup.isEmpty() && group.isEmpty())) {
            group = paramGroup;
            posY += 100;
            DrawWrappedText(painter, margin, pageWidth, 70, fontBold, group + QLatin1Char(':'), 100, 110, 50);
        }
        posY += 70;
        // A peripheral's caption wraps early and its value stands beside the caption's last line;
        // a middleware's value moves right of a wide caption.
        const QString caption = FormatParamCaption(param);
        DrawWrappedText(painter, margin, pageWidth, 60, fontNote, caption, peripheral ? 50 : 100, peripheral ? 48 : 110,
                        50);
        // IsWiderThan is handed the painter but no font, so the caption's font is set before
        // measuring. A middleware caption wider than 1000 moves its value from margin + 1000 to
        // margin + 1250.
        painter->setFont(fontNote);
        const int x = margin + (!peripheral && IsWiderThan(painter, caption, 1000) ? 1250 : 1000);
        DrawWrappedText(painter, x, pageWidth - x, 60, fontNote, FormatParamValue(param), 100, 110, 50);
    }
}

bool GenerateReport::DrawFreeRTOSTable(QPainter *painter, const QString &caption,
                                       const QList<QList<RefParameter>> &rows, int kind, const QString &heading,
                                       int index)
{
    // A kind without objects counts as success. The check also protects rows.first() below, which
    // must not be called on an empty list.
    if (caption.isEmpty() || rows.isEmpty())
        return true;
    ReportTable table;
    table.widths = ObjectTableWidths(kind);
    int fixed = 0;
    for (int width : qAsConst(table.widths))
        fixed += width;
    table.widths.append(pageWidth - fixed);
    table.longAbove = table.widths;
    table.font = fontSmall;
    table.blank = ReportTable::Blank::WhenLong;

    // The header texts are the comments of the first row's parameters, so the other rows have to
    // hold their parameters in the same order.
    QStringList headers;
    for (const RefParameter &cell : rows.first())
        headers.append(ReportComment(cell).trimmed());
    painter->setFont(fontSmallBold);
    bool tallHeader = false;
    // One header wider than its column raises the whole row from 80 to 160. The texts are measured
    // in the bold font in which the row is drawn.
    for (int c = 0; c < table.widths.size(); ++c)
        tallHeader = tallHeader || IsWiderThan(painter, headers.value(c), table.widths.at(c));
    const int headerHeight = tallHeader ? 160 : 80;
    // Title and header row end above the footer band.
    if (posY + 100 + headerHeight >= pageHeight - bottomReserve)
        StartNewPage(painter);
    DrawWrappedText(painter, margin, pageWidth, 70, fontItem,
                    heading + QLatin1Char('.') + QString::number(index) + QLatin1Char(' ') + caption, 100, 110, 50);
    posY += 100;
    DrawHeaderRow(painter, 0, table.widths, headerHeight, headers, fontSmallBold, true);

    QList<ReportTableRow> tableRows;
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (const RefParameter &cell : rows.at(r))
            cells.append(cell.CurrentValue);
        tableRows.append({cells, AlternateFill(r)});
    }
    DrawTableRows(painter, table, tableRows);
    return true;
}

// The rules are tried from top to bottom and the first match wins, so their order matters for a
// name that fits several. Most look for a part of the name, so TMR3 gives Tmr, while WWDT and WDT
// must match whole. Without a match the output stays unset, and the caller may not read it.
bool GenerateReport::DiagramKindFor(const QString &name, ReportDiagramKind *kind)
{
    const struct {
        bool matches;
        ReportDiagramKind kind;
    } rules[] = {
        {name.contains(QLatin1String("CAN")), ReportDiagramKind::Can},
        {name.contains(QLatin1String("I2C")), ReportDiagramKind::I2c},
        {name.contains(QLatin1String("TMR")), ReportDiagramKind::Tmr},
        {name == QLatin1String("WWDT"), ReportDiagramKind::Wwdt},
        {name == QLatin1String("WDT"), ReportDiagramKind::Wdt},
        {name.contains(QLatin1String("OP")), ReportDiagramKind::Op},
        {name.contains(QLatin1String("SPI")), ReportDiagramKind::Spi},
    };
    for (const auto &rule : rules) {
        if (rule.matches) {
            *kind = rule.kind;
            return true;
        }
    }
    return false;
}

void GenerateReport::DrawConfigurationDiagram(QPainter *painter, const ReportPeripheralPage &page,
                                              const QString &instanceName, const QString &heading)
{
    ReportDiagramKind kind;
    if (!DiagramKindFor(instanceName, &kind))
        return;
    QImage picture;
    for (const auto &diagram : page.diagrams)
        if (diagram.first == kind) {
            picture = diagram.second;
            break;
        }
    // A diagram with nothing drawn has no size to scale by.
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    qCDebug(lcReport) << "scaled before:" << picture.width() << picture.height();
    // The picture is fitted to 80 percent of the page width less 100. With a pageWidth of 2100, a
    // picture of 800 by 300 gets the scale 2 and is drawn 1600 by 600.
    const double scale = ((pageWidth - 100) * 0.8) / picture.width();
    const double scaledHeight = picture.height() * scale;
    // Heading and picture end above the footer band.
    if (posY + 200 + scaledHeight >= pageHeight - bottomReserve)
        StartNewPage(painter);
    posY += 100;
    DrawWrappedText(painter, margin, pageWidth, 70, fontItem,
                    heading + QLatin1String(".2 ") + tr("Sequence Diagram"), 100, 110, 50);
    posY += 100;
    const QImage scaled = picture.scaled(int(picture.width() * scale), int(scaledHeight), Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
    painter->drawImage(QPointF(50.0, posY), scaled);
    posY += int(scaledHeight);
}
