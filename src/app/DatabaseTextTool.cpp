#include "DatabaseTextTool.h"

#include "services/SaveFileWhole.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace DatabaseTextTool {
namespace {

// One attribute pair kind: the English attribute, the replacement one and the Chinese one.
struct PairKind {
    QString english;     // "Comment"
    QString chinese;     // "CommentCH"
    QString newEnglish;  // "CommentNew"
    bool skipsRefMode;   // RefMode lines do not count for this kind on export
};

const QList<PairKind> &kinds()
{
    static const QList<PairKind> list = {
        {"Comment", "CommentCH", "CommentNew", true},
        {"Group", "GroupCH", "GroupNew", false},
        {"UserName", "UserNameCH", "UserNameNew", true},
    };
    return list;
}

QString attr(const QString &name, bool emptyAllowed)
{
    return name + (emptyAllowed ? R"re( *= *"([^"]*)"{1})re" : R"re( *= *"([^"]+)"{1})re");
}

// "(E *= *"..."{1}) *(ECH *= *"..."{1})": English followed directly by Chinese.
QRegularExpression pairPattern(const PairKind &k)
{
    return QRegularExpression("(" + attr(k.english, false) + ") *(" + attr(k.chinese, true) + ")");
}

QRegularExpression englishPattern(const PairKind &k)
{
    return QRegularExpression(attr(k.english, false));
}

// English, replacement and Chinese attribute in a row.
QRegularExpression newPairPattern(const PairKind &k)
{
    return QRegularExpression("(" + attr(k.english, false) + ") *(" + attr(k.newEnglish, false) + ") *(" +
                              attr(k.chinese, true) + ")");
}

QStringList readLines(const QString &path, bool *ok)
{
    QStringList lines;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*ok)
        return lines;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

struct Rule {
    const PairKind *kind;
    QString key;
    QString replacement;
};

// Replaces every match of the pattern by the text, taken literally.
QString replaceLiterally(const QString &line, const QRegularExpression &pattern, const QString &text)
{
    QString out;
    int from = 0;
    auto it = pattern.globalMatch(line);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0)
            continue;
        out += line.mid(from, m.capturedStart() - from) + text;
        from = m.capturedEnd();
    }
    return out + line.mid(from);
}

QString applyRule(const QString &line, const Rule &rule)
{
    // The key is text from the file: it is matched as it stands, never as a pattern.
    const QString key = QRegularExpression::escape(rule.key);
    const QRegularExpression withChinese(key + " *(" + attr(rule.kind->chinese, true) + ")");
    if (withChinese.match(line).hasMatch())
        return replaceLiterally(line, withChinese, rule.replacement);
    const QRegularExpression alone(key);
    if (alone.match(line).hasMatch())
        return replaceLiterally(line, alone, rule.replacement);
    return line;
}

} // namespace

void ExportFile(const QString &xmlPath, const QString &txtPath)
{
    bool ok = false;
    const QStringList lines = readLines(xmlPath, &ok);
    if (!ok)
        return;
    QString text;
    QStringList written;
    for (int k = 0; k < kinds().size(); ++k) {
        const PairKind &kind = kinds().at(k);
        if (k > 0)
            text += "\n";
        const QRegularExpression pair = pairPattern(kind);
        const QRegularExpression english = englishPattern(kind);
        for (const QString &line : lines) {
            if (kind.skipsRefMode && line.contains(QLatin1String("RefMode")))
                continue;
            QString entry;
            const QRegularExpressionMatch pm = pair.match(line);
            if (pm.hasMatch()) {
                entry = pm.captured(1) + "        " + pm.captured(3);
            } else {
                const QRegularExpressionMatch em = english.match(line);
                if (!em.hasMatch())
                    continue;
                entry = em.captured(0) + "        " + kind.chinese + "=\"\"";
            }
            if (written.contains(entry))
                continue;
            written << entry;
            text += entry + "\n";
        }
    }
    SaveFileWhole(txtPath, text.toUtf8());
}

bool ImportFile(const QString &txtPath, const QString &xmlPath)
{
    bool ok = false;
    const QStringList ruleLines = readLines(txtPath, &ok);
    if (!ok)
        return false;
    QList<Rule> rules;
    for (const QString &line : ruleLines) {
        if (line.trimmed().isEmpty())
            continue;
        for (const PairKind &kind : kinds()) {
            const QRegularExpressionMatch nm = newPairPattern(kind).match(line);
            if (nm.hasMatch()) {
                rules.append({&kind, nm.captured(1), kind.english + "=\"" + nm.captured(4) + "\" " + nm.captured(5)});
                break;
            }
            const QRegularExpressionMatch pm = pairPattern(kind).match(line);
            if (pm.hasMatch()) {
                rules.append({&kind, pm.captured(1), pm.captured(1) + " " + pm.captured(3)});
                break;
            }
        }
    }

    // Opened for reading and writing, a missing XML file is made, empty.
    if (!QFileInfo::exists(xmlPath))
        return SaveFileWhole(xmlPath, QByteArray());
    if (!QFileInfo(xmlPath).isFile())
        return false;
    const QStringList xmlLines = readLines(xmlPath, &ok);
    if (!ok)
        return false;
    QString content;
    for (QString line : xmlLines) {
        const bool carriesText = line.contains(QLatin1String("Comment")) || line.contains(QLatin1String("Group")) ||
                                 line.contains(QLatin1String("UserName"));
        if (!line.trimmed().isEmpty() && carriesText) {
            for (const Rule &rule : qAsConst(rules))
                line = applyRule(line, rule);
        }
        content += line + "\n";
    }
    // Written whole or not at all: a failed write keeps the old file.
    return SaveFileWhole(xmlPath, content.toUtf8());
}

namespace {
// Every file of the folder (no subfolders) matching the filter, in name order, with its
// partner of the same base name and the other extension.
template <typename Handle>
void forEachFile(const QString &folder, const QString &extension, const QString &partnerExtension, Handle handle)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({"*." + extension}, QDir::Files, QDir::Name)) {
        const QString file = dir.filePath(name);
        const QString partner = dir.filePath(QFileInfo(name).completeBaseName() + "." + partnerExtension);
        qDebug() << file << partner;
        handle(file, partner);
    }
}
} // namespace

void ExportFolder(const QString &folder)
{
    forEachFile(folder, "xml", "txt", ExportFile);
}

void ImportFolder(const QString &folder)
{
    forEachFile(folder, "txt", "xml", ImportFile);
}

} // namespace DatabaseTextTool
