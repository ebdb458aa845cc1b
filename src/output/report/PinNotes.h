#pragma once

#include <QString>
#include <QStringList>

// The footnotes of a series' data-sheet pin table: the translation keys "<prefix>_Info_<n>"
// (context "GenerateReport"), n from 1 to the series' count. Series that share a pin table share
// a prefix. The texts live in the translation files.
struct PinNoteSeries {
    QStringList series;
    QString prefix;
    int count = 0;
};

// The key table, one row per note prefix.
const QList<PinNoteSeries> &PinNoteTable();
// The keys of the series in order; none for a series outside the table.
QStringList PinNoteKeys(const QString &seriesName);
