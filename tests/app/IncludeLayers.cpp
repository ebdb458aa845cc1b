/*
 * Checks a source tree's includes against a table of layers. ForgeLayerTable supplies the table as
 * data; CheckIncludeLayers walks the .h and .cpp files, uses LayerOf to place both the including
 * file and the file it includes, and asks Reach which layers the first may use. IndexOfKey ties
 * the keys in a layer's uses to table rows, and Rule words the broken rule for the message.
 * Nothing is kept between calls apart from one compiled pattern, so a different table can be
 * passed in.
 */
#include "IncludeLayers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

// Leaving a key out of uses forbids a layer only when none of the listed layers leads to it:
// design does not list text, yet may include it because clock uses text. Places may overlap, as
// clock/ and clock/pages/ do, since LayerOf settles them by length and not by row order.
QList<IncludeLayer> ForgeLayerTable()
{
    // The widget kit's delegates edit chip-database records (parameters, pins, DMA requests), so
    // the kit may use the chip database's record headers as well as the seams.
    return {
        {"seams", "platform seams", {"services/"}, {}},
        {"text", "text operations", {"text/", "codegen/text/"}, {}},
        {"chipdb", "chip database", {"chipdb/"}, {"seams"}},
        {"widgets", "widget kit", {"widgets/"}, {"seams", "chipdb"}},
        {"clock", "clock model", {"clock/"}, {"chipdb", "text"}},
        {"snapshot", "design snapshot", {"design/DesignSnapshot.h", "design/DesignPageRecord.h"},
         {"chipdb", "clock", "seams"}},
        {"design", "design model", {"design/"}, {"snapshot", "chipdb", "clock", "seams"}},
        {"codegen", "generators", {"codegen/"}, {"snapshot", "chipdb", "clock", "text"}},
        {"pages", "pages", {"pinview/", "pages/", "diagrams/", "clock/pages/"},
         {"seams", "text", "chipdb", "widgets", "clock", "design", "snapshot", "codegen"}},
        {"output", "project output", {"output/"}, {"codegen", "design", "chipdb", "seams", "widgets"}},
        {"app", "application window", {"app/", "main.cpp"},
         {"seams", "text", "chipdb", "widgets", "clock", "design", "snapshot", "codegen", "pages", "output"}},
    };
}

namespace {
// The layer holding a path below src/; -1 when none does.
int LayerOf(const QString &relative, const QList<IncludeLayer> &table)
{
    // Starting at -1 lets any match win the first comparison and doubles as the answer when
    // nothing matches.
    int best = -1;
    int bestLength = -1;
    for (int i = 0; i < table.size(); ++i)
        for (const QString &place : table.at(i).places) {
            // A folder matches everything below it, while a single file such as main.cpp has to
            // match exactly, so app/main.cpp would not count as main.cpp.
            const bool match = place.endsWith('/') ? relative.startsWith(place) : relative == place;
            // For clock/pages/Tree.cpp both clock/ (6 characters) and clock/pages/ (12) match, and
            // the longer one puts the file in pages. On equal length the earlier row stays.
            if (match && place.size() > bestLength) {
                best = i;
                bestLength = place.size();
            }
        }
    return best;
}

int IndexOfKey(const QList<IncludeLayer> &table, const QString &key)
{
    for (int i = 0; i < table.size(); ++i)
        if (table.at(i).key == key)
            return i;
    return -1;
}

// The layer itself and everything it may use, directly or through the layers it uses.
QSet<int> Reach(int layer, const QList<IncludeLayer> &table)
{
    // A layer starts in its own set, which is what permits includes within a layer.
    QSet<int> reached{layer};
    QList<int> open{layer};
    while (!open.isEmpty()) {
        const int current = open.takeLast();
        for (const QString &key : table.at(current).uses) {
            const int next = IndexOfKey(table, key);
            // Marking a layer as reached before it is opened makes the walk end even if two layers
            // use each other. A key that no row has grants nothing.
            if (next >= 0 && !reached.contains(next)) {
                reached.insert(next);
                open.append(next);
            }
        }
    }
    return reached;
}

QString Places(const IncludeLayer &layer)
{
    QStringList places;
    for (const QString &place : layer.places)
        places << "src/" + place;
    return places.join(", ");
}

QString Rule(const IncludeLayer &layer, const QList<IncludeLayer> &table)
{
    QStringList names;
    for (const QString &key : layer.uses) {
        const int index = IndexOfKey(table, key);
        // A key without a row is shown as written, so a misspelt one can be seen in the message.
        names << (index >= 0 ? table.at(index).name : key);
    }
    const QString uses = names.isEmpty() ? QStringLiteral("Qt only") : names.join(", ");
    return QString("the %1 (%2) may use %3").arg(layer.name, Places(layer), uses);
}
} // namespace

QStringList CheckIncludeLayers(const QString &srcDir, const QList<IncludeLayer> &table)
{
    // Takes the quoted form only; includes in angle brackets and lines that begin with a comment
    // sign do not match.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    // The canonical root has to go with the canonical target path further down: with a symbolic
    // link in only one of them, the relative path would leave the tree and match no layer.
    const QDir root(QFileInfo(srcDir).canonicalFilePath());
    QStringList problems;
    QDirIterator it(root.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // The iterator promises no order; sorting keeps the messages in the same order on every run.
    files.sort();
    for (const QString &path : qAsConst(files)) {
        const QString relative = root.relativeFilePath(path);
        const int layer = LayerOf(relative, table);
        if (layer < 0) {
            problems << QString("src/%1: no layer of the table holds this file").arg(relative);
            continue;
        }
        const QSet<int> allowed = Reach(layer, table);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            problems << QString("src/%1: cannot be read").arg(relative);
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        for (int n = 0; n < lines.size(); ++n) {
            const QRegularExpressionMatch match = include.match(lines.at(n));
            if (!match.hasMatch())
                continue;
            const QString name = match.captured(1);
            // Beside the including file first, then from src/, as the build looks them up.
            QString target = QFileInfo(QFileInfo(path).dir(), name).filePath();
            if (!QFileInfo::exists(target))
                target = root.filePath(name);
            if (!QFileInfo::exists(target))
                continue;
            // Resolving the path first turns a name such as ../clock/X.h into clock/X.h, which the
            // prefix test in LayerOf needs.
            const int targetLayer = LayerOf(root.relativeFilePath(QFileInfo(target).canonicalFilePath()), table);
            if (targetLayer < 0 || allowed.contains(targetLayer))
                continue;
            // The last three values go in with one call, so a percent sign in an include name is
            // not taken for a placeholder. Line numbers count from 1, hence n + 1.
            problems << QString("src/%1:%2 includes \"%3\", which is %4: %5")
                            .arg(relative)
                            .arg(n + 1)
                            .arg(name, "of the " + table.at(targetLayer).name, Rule(table.at(layer), table));
        }
    }
    return problems;
}
