#pragma once
// Reads back what a test needs of a workbook the pin list wrote: cell texts and fills, row
// heights, column widths and merged ranges of its first sheet.

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

struct WorkbookCell {
    QString text;       // shared string or number as written
    bool number = false;
    QColor fill;        // invalid without a pattern fill
    bool bold = false;
    double fontSize = 0;
    QString horizontal; // "center", "left", ...
    bool wrap = false;
    bool border = false;
};

struct WorkbookSheet {
    bool read = false;
    QMap<QString, WorkbookCell> cells;   // by reference, "A1"
    QMap<int, double> rowHeights;        // 1-based rows with a height of their own
    QMap<int, double> columnWidths;      // 1-based columns
    QStringList merged;                  // "A1:F1"
    int lastRow = 0;

    static WorkbookSheet Read(const QString &xlsxPath);
};
