#pragma once

#include "chipdb/DeviceRecords.h"

#include <QFontMetrics>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// What the report and the pin list are made from: a copy of the open design's data.
struct ReportDesign {
    QString designFilePath;   // empty for a design never saved
    QString package;
    QList<MCUPinsBaseInfo> pins;
};

// The PDF configuration report and the Excel pin list of the open design. This version writes
// the overview and the pin table; both files are written whole or not at all.
class GenerateReport : public QWidget
{
    Q_OBJECT
public:
    GenerateReport(QString seriesName, QString deviceName, QWidget *parent = nullptr);

    void SetDesign(const ReportDesign &design) { m_design = design; }

    // Ask for a file and write it; false when nothing was written.
    bool GeneratePdfReport();
    bool ExportPinExcel();

    // One row per fixed pin and per pin carrying an assigned signal, in pin order: number, name,
    // type, GPIO structure, signals, label.
    static QList<QStringList> PinRows(const QList<MCUPinsBaseInfo> &pins);
    // The proposed file: beside the design file and named after it, else device + fallback.
    QString ProposedFile(const QString &suffix, const QString &fallback) const;

    // The report's title, in the document's properties (as it stands) and on its first page.
    static const char *const ReportTitle;
    // The overview lines of the report: caption and value.
    QList<QPair<QString, QString>> OverviewRows() const;
    static QStringList PinTableHeaders();
    // The cells of a pin table row across the width, wrapping their texts (as drawn with
    // TableTextFlags inside CellPadding) so that none is cut; all as high as the tallest.
    static QList<QRect> LayoutTableRow(const QFontMetrics &metrics, const QStringList &cells, int tableWidth,
                                       int minHeight);
    static const int CellPadding = 10;
    static const int TableTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

private:
    // One export: the file dialog, the bytes written whole, the finish box.
    struct Output {
        QString caption, proposed, filter;
        std::function<QByteArray()> bytes;
        QString finished, preview;
    };
    bool Export(const Output &output);
    QByteArray PdfBytes() const;
    // Empty when the workbook could not be made.
    QByteArray WorkbookBytes() const;
    bool SaveOrReport(const QString &path, const QByteArray &bytes);
    void ShowFinished(const QString &text, const QString &previewText, const QString &path);

    QString seriesName;
    QString deviceName;
    ReportDesign m_design;
};
