#pragma once

#include "ReportDesign.h"

#include <QColor>
#include <QFont>
#include <QLoggingCategory>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextOption>
#include <QWidget>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcReport)

class FormConfiguration;
class QGraphicsScene;
class QPagedPaintDevice;
class QPainter;

// One row of the pin table and the pin list: a fixed pin, or a pin carrying an assigned signal.
struct ReportPinRow {
    int pinNumber = 0;
    QStringList cells;   // number, name, type, GPIO structure, signals, label
    int state = 0;       // 0 for a fixed pin, else the highest state of its assigned signals
};

// A table of the report: columns from `left`, a row height that doubles for a tall row.
struct ReportTable {
    // How a long last cell is opened for wrapping: a blank put in its middle.
    enum class Blank { Never, WhenTall, WhenLong };
    int left = 0;
    QList<int> widths;
    QList<int> longAbove;   // per column: a cell wider than this makes its row tall; 0 is never measured
    int rowHeight = 80;
    QFont font;
    QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    Blank blank = Blank::Never;
};

// One row: its cells (cells past the columns are not drawn; a short row leaves the rest empty
// unless its last cell spans them) and its fill.
struct ReportTableRow {
    QStringList cells;
    QColor fill;
    bool spanLast = false;
};

// The PDF configuration report and the Excel pin list of the open design. The exporter reads a
// plain copy of the design (SetDesign; the window fills it with SetConfigWindow); the PDF is
// drawn in memory and both files are written whole or not at all.
class GenerateReport : public QWidget
{
    Q_OBJECT
public:
    GenerateReport(QString seriesName, QString deviceName, QWidget *parent = nullptr);
    ~GenerateReport() override;

    void SetDesign(const ReportDesign &design) { m_design = design; }
    const ReportDesign &Design() const { return m_design; }
    // The window-side step: copies what the sections read from the window, pictures included.
    // Defined with the window (app/FormConfiguration_Report.cpp), so this layer never reads it.
    void SetConfigWindow(FormConfiguration *window);

    // Ask for a file and write it; false when nothing was written.
    bool GeneratePdfReport();
    bool ExportPinExcel();

    // The report drawn into the device (an A4 page at 300 dpi for the PDF), page 1 first.
    void DrawReport(QPainter *painter, QPagedPaintDevice *device);
    // Page state for drawing sections into the device: page 1, the painter's viewport size.
    void BeginReport(QPainter *painter, QPagedPaintDevice *device);

    static QList<ReportPinRow> PinRows(const QList<MCUPinsBaseInfo> &pins);
    // The fill of a pin row in both files: 0 a fixed pin; 1, 2 and 3 the pin view's colours.
    static QColor PinStateColor(int state);
    // The proposed file: beside the design file and named after it, else device + fallback.
    QString ProposedFile(const QString &suffix, const QString &fallback) const;
    // The translated pin notes of the series; none for a series without notes.
    QStringList GetSeriesPinNotes() const;
    // The catalogue record of a device.
    static ReportCatalogueRecord ReadCatalogueRecord(const QString &seriesName, const QString &deviceName);
    // The whole scene painted into an image of its size; null for an empty scene.
    static QImage ScenePicture(QGraphicsScene *scene, bool antialiased);

    // --- page frame ---
    void DrawPageHeader(QPainter *painter);
    void DrawPageFooter(QPainter *painter);
    void StartNewPage(QPainter *painter);
    // Starts a new page when a box of that height at posY would reach the bottom reserve.
    bool BreakPageFor(QPainter *painter, int height);
    void DrawSectionHeading(QPainter *painter, const QString &text, bool subsection);
    // Draws the text line by line, lines cut by character counts (English at a blank).
    void DrawWrappedText(QPainter *painter, int x, int width, int height, const QFont &font, const QString &text,
                         int lineStep, int maxCharsEn, int maxCharsCh);
    // Draws the text line by line, lines cut by what fits the width.
    void DrawFittedText(QPainter *painter, int x, int width, int height, const QFont &font, const QString &text,
                        int lineStep, int minCharsEn, int startCharsCh);
    static int FitWordsToWidth(QPainter *painter, const QString &text, int maxWidth, int minChars);
    static int FitCharsToWidth(QPainter *painter, const QString &text, int maxWidth, int startChars);
    static int CountNarrowChars(const QString &text);
    static bool IsWiderThan(QPainter *painter, const QString &text, int maxWidth);

    // --- sections ---
    void DrawOverview(QPainter *painter);
    void DrawPinout(QPainter *painter);
    void DrawPinsConfiguration(QPainter *painter);
    void DrawClockTree(QPainter *painter);
    void DrawSoftwareProject(QPainter *painter);
    void DrawImportantNotice(QPainter *painter);
    void DrawGridTable(QPainter *painter, int top, int left, int rows, int columns, int rowHeight, const QFont &font,
                       const QStringList &cells);
    void DrawPinTable(QPainter *painter, int left, int rows, int columns, int rowHeight, const QStringList &headers,
                      const QStringList &cells, const QList<int> &states);
    void DrawNameValueTable(QPainter *painter, int left, int rows, int columns, int rowHeight,
                            const QStringList &headers, const QStringList &cells);
    bool FindMcuSram(QString *sram, QString *maxSram) const;

    // The part of a table on one page: its top and the height drawn there.
    struct TablePart {
        int top;
        int height;
    };
    // Draws the rows from posY; a row that would cross the bottom starts a new page, without a
    // header. `beforeBreak` gets the part on the page being left. Returns the last part.
    TablePart DrawTableRows(QPainter *painter, const ReportTable &table, const QList<ReportTableRow> &rows,
                            const std::function<void(TablePart)> &beforeBreak = nullptr);
    // The header row at posY, which it advances: captions set smaller to fit, or wrapped.
    void DrawHeaderRow(QPainter *painter, int left, const QList<int> &widths, int rowHeight,
                       const QStringList &headers, const QFont &font, bool wrap);
    // White for even rows, grey for odd ones.
    static QColor AlternateFill(int index);

    // --- section 6: peripherals and middlewares ---
    void DrawPeripheralsAndMiddlewares(QPainter *painter);
    bool DrawParamTable(QPainter *painter, const QString &caption, const QList<RefParameter> &params,
                        const QString &heading, int index);
    bool DrawFreeRTOSTable(QPainter *painter, const QString &caption, const QList<QList<RefParameter>> &rows,
                           int kind, const QString &heading, int index);
    void DrawConfigurationDiagram(QPainter *painter, const ReportPeripheralPage &page, const QString &instanceName,
                                  const QString &heading);
    // The mode lines of a page: "group: mode" for every chosen mode.
    QStringList ModeLines(const ReportModes &modes) const;
    // The diagram an instance gets by its name; false for none.
    static bool DiagramKindFor(const QString &instanceName, ReportDiagramKind *kind);

    // --- section 7: system configuration ---
    void DrawSystemConfiguration(QPainter *painter);
    void DrawGPIOConfiguration(QPainter *painter, int number);
    static bool IsSignalNotListed(const PinConfigRecord *record, const QStringList &listed);
    static QString GetGpioParamText(const QList<RefParameter> &params, const QString &caption, bool *found);
    static QString SplitLongName(const QString &text);
    void DrawDMAConfiguration(QPainter *painter, int number);
    void DrawEDMAConfiguration(QPainter *painter, int *number);
    void DrawRequestParamLine(QPainter *painter, const RefParameter *param, int x, int lineStep);
    static QString GetPossibleValueComment(const QList<PossibleValue> &values, const QString &value);
    static const RefParameter *FindRequestParam(const DMARequest *request, const QString &name);
    void DrawNVICConfiguration(QPainter *painter, int number);
    // What tells the DMA and EDMA sub-sections apart.
    struct DmaKind;

    int PageNumber() const { return pageNumber; }
    int PosY() const { return posY; }
    void SetPosY(int y) { posY = y; }
    int PageWidth() const { return pageWidth; }
    int PageHeight() const { return pageHeight; }

    static const int margin = 30;
    static const int pageTop = 150;        // posY on every page below the header
    static const int bottomReserve = 50;

private:
    // One export: the file dialog, the bytes written whole, the finish box.
    struct Output {
        QString caption, proposed, filter;
        QString suffix;   // added to a name typed without an extension
        std::function<QByteArray()> bytes;
        QString finished, preview;
        QString failureNote;  // for the debug output when the file was not written
    };
    bool Export(const Output &output);
    QByteArray PdfBytes();
    // Empty when the workbook could not be made.
    QByteArray WorkbookBytes() const;
    bool SaveOrReport(const QString &path, const QByteArray &bytes);
    void ShowFinished(const QString &text, const QString &previewText, const QString &path);
    // The pen of every table and text: black, width 2.
    static void SetTablePen(QPainter *painter);
    // The header row of the pin and settings tables.
    void DrawHeaderRow(QPainter *painter, int left, const QList<int> &widths, int rowHeight,
                       const QStringList &headers);
    // The visible parameters under their title (drawn before the first) and group captions.
    void DrawParameterRows(QPainter *painter, const QString &title, const QList<RefParameter> &params,
                           bool peripheral);
    // One DMA or EDMA sub-section, the controller told by its row of captions and settings.
    void DrawDmaSubsection(QPainter *painter, int number, const ReportDmaPage *page, const DmaKind &kind);
    void DrawRequestSettings(QPainter *painter, const DMARequest &request, const DmaKind &kind);
    // Draws the text in lines of `cut(rest)` characters.
    void DrawLines(QPainter *painter, int x, int width, int height, const QFont &font, const QString &text,
                   int lineStep, const std::function<int(const QString &)> &cut);

public:
    QString seriesName;
    QString deviceName;
    QFont fontSection, fontSubsection, fontItem, fontGrid, fontNote, fontBold, fontTableHeader, fontSmallBold,
        fontTableCell, fontSmall;
    QString gpioCaptions[5];
    bool usesFreeRtos = false;

private:
    ReportDesign m_design;
    // The window the file choice opens over; not owned. The boxes stand on their own.
    QWidget *dialogParent = nullptr;
    QPagedPaintDevice *pageDevice = nullptr;   // the device of the report being drawn; not owned
    int pageNumber = 1;
    int posY = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};
