/*
 * Unpacks a workbook into a temporary folder and turns its XML parts into one plain sheet
 * structure. Shared strings and styles are read before the sheet, because cells refer to both by
 * index. Lookups outside a list fall back to default values, so an absent part shows up as empty
 * or unstyled cells in the caller's comparisons.
 */
#include "WorkbookReader.h"

#include "output/packages/PackArchive.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A part that cannot be opened gives a null document. Its document element is null too, and
// Children finds nothing in it, so the reader goes on without checks.
QDomDocument Part(const QString &folder, const QString &name)
{
    QDomDocument doc;
    QFile file(folder + "/" + name);
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

// Takes direct children in document order. The order matters: fills, fonts, borders and styles are
// later addressed by their position in these lists.
QList<QDomElement> Children(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        out.append(e);
    return out;
}

// One cell format with its fill, font and border indexes already resolved, so a cell needs a
// single lookup.
struct Style {
    QColor fill;
    bool bold = false;
    double size = 0;
    QString horizontal;
    bool wrap = false;
    bool border = false;
};
} // namespace

WorkbookSheet WorkbookSheet::Read(const QString &xlsxPath)
{
    WorkbookSheet sheet;
    QTemporaryDir dir;
    PackArchive archive(xlsxPath);
    if (!archive.open() || !archive.extractTo(dir.filePath("book")))
        return sheet;
    const QString xl = dir.filePath("book/xl");

    QStringList strings;
    // An item without a direct text child still adds an empty string; skipping it would shift the
    // index of all later strings.
    const QDomElement sst = Part(xl, "sharedStrings.xml").documentElement();
    for (const QDomElement &si : Children(sst, "si"))
        strings.append(si.firstChildElement("t").text());

    const QDomElement styles = Part(xl, "styles.xml").documentElement();
    QList<QColor> fills;
    for (const QDomElement &fill : Children(styles.firstChildElement("fills"), "fill")) {
        const QDomElement pattern = fill.firstChildElement("patternFill");
        const QString rgb = pattern.firstChildElement("fgColor").attribute("rgb");
        // The last six digits drop a leading alpha: FF8497B0 becomes #8497B0, which is 132, 151,
        // 176. Other patterns add an invalid colour to keep the positions right.
        fills.append(pattern.attribute("patternType") == "solid" && !rgb.isEmpty() ? QColor("#" + rgb.right(6))
                                                                                   : QColor());
    }
    QList<QPair<bool, double>> fonts;
    for (const QDomElement &font : Children(styles.firstChildElement("fonts"), "font"))
        fonts.append({!font.firstChildElement("b").isNull(), font.firstChildElement("sz").attribute("val").toDouble()});
    QList<bool> borders;
    // The left edge stands for the whole border.
    for (const QDomElement &border : Children(styles.firstChildElement("borders"), "border"))
        borders.append(border.firstChildElement("left").attribute("style") == "thin");
    QList<Style> xfs;
    for (const QDomElement &xf : Children(styles.firstChildElement("cellXfs"), "xf")) {
        Style style;
        style.fill = fills.value(xf.attribute("fillId").toInt());
        style.bold = fonts.value(xf.attribute("fontId").toInt()).first;
        style.size = fonts.value(xf.attribute("fontId").toInt()).second;
        style.border = borders.value(xf.attribute("borderId").toInt());
        const QDomElement alignment = xf.firstChildElement("alignment");
        style.horizontal = alignment.attribute("horizontal");
        style.wrap = alignment.attribute("wrapText") == "1";
        xfs.append(style);
    }

    const QDomElement root = Part(xl, "worksheets/sheet1.xml").documentElement();
    for (const QDomElement &col : Children(root.firstChildElement("cols"), "col"))
        for (int c = col.attribute("min").toInt(); c <= col.attribute("max").toInt(); ++c)
            sheet.columnWidths[c] = col.attribute("width").toDouble();
    for (const QDomElement &row : Children(root.firstChildElement("sheetData"), "row")) {
        const int r = row.attribute("r").toInt();
        sheet.lastRow = qMax(sheet.lastRow, r);
        if (row.hasAttribute("ht"))
            sheet.rowHeights[r] = row.attribute("ht").toDouble();
        for (const QDomElement &c : Children(row, "c")) {
            WorkbookCell cell;
            const QString value = c.firstChildElement("v").text();
            // A missing type attribute means a number in this format, but a styled cell without a
            // value is not counted as one.
            cell.number = c.attribute("t").isEmpty() && !value.isEmpty();
            cell.text = c.attribute("t") == "s" ? strings.value(value.toInt()) : value;
            const Style style = xfs.value(c.attribute("s").toInt());
            cell.fill = style.fill;
            cell.bold = style.bold;
            cell.fontSize = style.size;
            cell.horizontal = style.horizontal;
            cell.wrap = style.wrap;
            cell.border = style.border;
            sheet.cells[c.attribute("r")] = cell;
        }
    }
    for (const QDomElement &m : Children(root.firstChildElement("mergeCells"), "mergeCell"))
        sheet.merged.append(m.attribute("ref"));
    // Tells that the archive was opened and unpacked, not that the parts inside were found.
    sheet.read = true;
    return sheet;
}
