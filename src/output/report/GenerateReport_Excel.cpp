/*
 * Builds the pin list workbook and passes its bytes to Export, which saves them and reports.
 * ExportPinExcel wraps the work in a busy dialog that KeepAlive lets repaint between rows.
 * WorkbookBytes has the library write into a temporary directory, closes the workbook and reads
 * the file back; an empty result means that a step failed. The sheet holds a title, a header, the
 * rows of PinRows and, after a gap, the notes of the series.
 */
#include "GenerateReport.h"

#include "XlsxLibrary.h"
#include "chipdb/UiLanguage.h"
#include "widgets/BusyDialog.h"
#include "services/ForgeResources.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QProgressDialog>
#include <QTemporaryDir>


namespace {
uint32_t Rgb(const QColor &color)
{
    // Drops the alpha byte: QColor(132, 151, 176) gives 0x8497B0.
    return uint32_t(color.rgb() & 0xFFFFFF);
}

void KeepAlive()
{
    // User input is held back, so a click cannot start another export while the workbook is half
    // built; paint events still run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Height of a note row: room for the note's lines at the characters a line takes in the language.
double NoteRowHeight(const QString &note)
{
    // The division is in whole numbers: 170 characters give 170 / 85 + 2 = 4 lines or 57 points
    // here, and 170 / 150 + 2 = 3 lines or 42.75 points under flag 0. The added 2 covers a partly
    // filled last line and leaves one spare.
    if (UiLanguageFlag == 1)
        return (note.size() / 85 + 2) * 14.25;
    if (UiLanguageFlag == 0)
        return (note.size() / 150 + 2) * 14.25;
    return 28.5;
}
} // namespace

bool GenerateReport::ExportPinExcel()
{
    return Export({tr("Save Pins Configuration Excel"),
                   ProposedFile(QStringLiteral(".xlsx"), QStringLiteral("_PinConfiguration.xlsx")),
                   tr("Excel(*.xlsx)"), QStringLiteral("xlsx"),
                   [this]() {
                       QProgressDialog busy;
                       PrepareBusyDialog(&busy, tr("Exporting the pins configuration to excel, Please Waiting..."));
                       busy.setWindowTitle(QStringLiteral("VN48 Forge Board"));
                       busy.setWindowIcon(ForgeResources::AppIcon());
                       busy.show();
                       KeepAlive();
                       // The bytes are made while busy still stands; it is destroyed on return,
                       // before Export shows a box.
                       return WorkbookBytes();
                   },
                   tr("Generate the excel finished!"), tr(" Preview File  "),
                   QStringLiteral("[WriteExcel1] failed to save excel file")});
}

QByteArray GenerateReport::WorkbookBytes() const
{
    // The library writes to a file of its own; the user's file is replaced only by a whole one.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return QByteArray();
    QString missing;
    const XlsxLibrary *xlsx = XlsxLibrary::Get(&missing);
    if (!xlsx) {
        qWarning("The Excel pin list cannot be written: %s", qPrintable(missing));
        return QByteArray();
    }
    const QByteArray file = QFile::encodeName(scratch.filePath(QStringLiteral("pins.xlsx")));
    lxw_workbook *workbook = xlsx->workbook_new(file.constData());
    if (!workbook)
        return QByteArray();
    lxw_worksheet *sheet = xlsx->workbook_add_worksheet(workbook, nullptr);

    // Centred, thin borders and a solid fill; header and title bold and on one line.
    auto cellFormat = [workbook, xlsx](const QColor &fill, bool bold, double size, bool wrap) {
        lxw_format *f = xlsx->workbook_add_format(workbook);
        xlsx->format_set_align(f, LXW_ALIGN_CENTER);
        xlsx->format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        xlsx->format_set_border(f, LXW_BORDER_THIN);
        xlsx->format_set_bg_color(f, Rgb(fill));
        if (wrap)
            xlsx->format_set_text_wrap(f);
        if (bold)
            xlsx->format_set_bold(f);
        // Size 0 keeps the library's default size. The workbook owns its formats and frees them
        // when it is closed.
        if (size > 0)
            xlsx->format_set_font_size(f, size);
        return f;
    };
    const QColor titleFill(132, 151, 176);
    lxw_format *title = cellFormat(titleFill, true, 20, false);
    lxw_format *header = cellFormat(titleFill, true, 0, false);
    QMap<int, lxw_format *> rowFormats;   // by the fill of the row's state
    auto rowFormat = [&](int state) {
        const QColor fill = PinStateColor(state);
        // A new fill gets a null entry, and the reference stores the format made below straight
        // into the map, so rows of equal fill share one format.
        lxw_format *&f = rowFormats[int(Rgb(fill))];
        if (!f)
            f = cellFormat(fill, false, 0, true);
        return f;
    };
    lxw_format *noteFormat = xlsx->workbook_add_format(workbook);
    xlsx->format_set_align(noteFormat, LXW_ALIGN_LEFT);
    xlsx->format_set_align(noteFormat, LXW_ALIGN_VERTICAL_CENTER);
    xlsx->format_set_text_wrap(noteFormat);

    const double widths[] = {15, 20, 20, 20, 25, 40};
    for (int c = 0; c < 6; ++c)
        xlsx->worksheet_set_column(sheet, c, c, widths[c], nullptr);
    xlsx->worksheet_merge_range(sheet, 0, 0, 0, 5, tr("Pins Configuration").toUtf8().constData(), title);
    xlsx->worksheet_set_row(sheet, 0, 35, nullptr);
    const QStringList headers = {tr("Pin Number"), tr("Pin Name"), tr("Pin Type"), tr("GPIO Structure"),
                                 tr("Signal Name"), tr("Label")};
    for (int c = 0; c < headers.size(); ++c)
        xlsx->worksheet_write_string(sheet, 1, c, headers.at(c).toUtf8().constData(), header);
    xlsx->worksheet_set_row(sheet, 1, 20, nullptr);

    lxw_row_t row = 2;
    for (const ReportPinRow &pin : PinRows(m_design.pins)) {
        lxw_format *f = rowFormat(pin.state);
        // The pin number as a number, so that the column sorts and sums as numbers do.
        xlsx->worksheet_write_number(sheet, row, 0, pin.pinNumber, f);
        // Starts at 1 because cell 0 is the pin number as text, written above as a number.
        for (int c = 1; c < pin.cells.size(); ++c)
            xlsx->worksheet_write_string(sheet, row, c, pin.cells.at(c).toUtf8().constData(), f);
        ++row;
        KeepAlive();
    }
    const QStringList notes = GetSeriesPinNotes();
    for (int i = 0; i < notes.size(); ++i) {
        // After 10 pins row is 12, so the notes start at 14 and rows 12 and 13 stay blank.
        const lxw_row_t noteRow = row + 2 + i;
        xlsx->worksheet_merge_range(sheet, noteRow, 0, noteRow, 5, notes.at(i).toUtf8().constData(), noteFormat);
        // Excel does not fit a row's height to wrapped text in merged cells, so it is set here.
        xlsx->worksheet_set_row(sheet, noteRow, NoteRowHeight(notes.at(i)), nullptr);
        KeepAlive();
    }
    // The library writes the file only on closing, so it cannot be read back sooner. Closing also
    // frees the workbook.
    if (xlsx->workbook_close(workbook) != LXW_NO_ERROR)
        return QByteArray();
    QFile written(QFile::decodeName(file));
    if (!written.open(QIODevice::ReadOnly))
        return QByteArray();
    // Locals are destroyed in reverse order, so the file is closed before scratch removes its
    // directory.
    return written.readAll();
}
