#pragma once
// The layer table of the architecture as data, and a check of every #include of a source tree
// against it: a file may include its own layer and what its layer may use (and, in turn, what
// those may use); anything else runs up the table.

#include <QList>
#include <QString>
#include <QStringList>

struct IncludeLayer {
    QString key;
    QString name;          // as the table names the layer
    QStringList places;    // below src/: folders ending in "/" or single files; the longest match wins
    QStringList uses;      // keys of the layers it may use directly
};

// The table of ARCHITECTURE.md, bottom to top.
QList<IncludeLayer> ForgeLayerTable();

// One message per include of a file below `srcDir` that its layer may not use, and per source
// file that no layer of the table holds. Each names the file, the line, the include and the
// rule it breaks. Includes that name no file of the tree (Qt, the system) are not looked at.
QStringList CheckIncludeLayers(const QString &srcDir, const QList<IncludeLayer> &table);
