#include "RecentDesigns.h"

#include "services/SaveFileWhole.h"
#include "services/AppPaths.h"
#include "chipdb/XmlDocumentFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDomDocument>
#include <QObject>
#include <QVariant>
#include <QXmlStreamWriter>

namespace {

const QLatin1String EntrySeparator("-----");
const char *const PathProperty = "recentDesignPath";

// The entry spelled exactly as given; failing that, the first one equal without surrounding
// blanks, so that of "/d/a" and "/d/a " each removes its own.
int IndexOfPath(const QList<RecentDesign> &list, const QString &path)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).path == path)
            return i;
    }
    const QString wanted = path.trimmed();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).path.trimmed() == wanted)
            return i;
    }
    return -1;
}

// The stream writer puts a carriage return into text as it is, and a reader turns it into a
// line feed; as a character reference it comes back.
void WriteExactText(QXmlStreamWriter *xml, const QString &text)
{
    const QStringList pieces = text.split(QLatin1Char('\r'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            xml->writeEntityReference(QStringLiteral("#13"));
        if (!pieces.at(i).isEmpty())
            xml->writeCharacters(pieces.at(i));
    }
}

bool WriteList(const QList<RecentDesign> &list)
{
    return SaveXmlFileWhole(RecentDesigns::ListFile(), [&list](QXmlStreamWriter *xml) {
        xml->writeStartElement(QStringLiteral("Root"));
        xml->writeStartElement(QStringLiteral("ResentlyProject"));
        for (const RecentDesign &entry : list) {
            xml->writeStartElement(QStringLiteral("FilePath"));
            WriteExactText(xml, entry.path + QLatin1Char(';') + entry.time);
            xml->writeEndElement();
        }
        xml->writeEndElement();
        xml->writeEndElement();
    });
}

} // namespace

QString RecentDesigns::ListFile()
{
    return AppPaths::recentDesignsFile();
}

QList<RecentDesign> RecentDesigns::ReadRecentDesigns(const QString &listFile)
{
    QList<RecentDesign> list;
    // A list of a few paths: a bigger file is no list of ours, and is not parsed at every start.
    QDomDocument doc;
    if (QFileInfo(listFile).size() > MaxSettingsFileBytes || !LoadXmlDocument(listFile, &doc))
        return list;
    const QDomElement group = FirstChildElementNamed(doc.documentElement(), QStringLiteral("ResentlyProject"));
    for (QDomElement e = group.firstChildElement(QStringLiteral("FilePath")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("FilePath"))) {
        const QString text = e.text();
        // The time never holds a ";", so a path that does keeps all of it.
        const int cut = text.lastIndexOf(QLatin1Char(';'));
        RecentDesign entry;
        entry.path = cut < 0 ? text : text.left(cut);
        entry.time = cut < 0 ? QString() : text.mid(cut + 1);
        list.append(entry);
    }
    return list;
}

bool RecentDesigns::UpdateRecentDesigns(const QString &given)
{
    // The writer would drop such a character and the entry would name another file (checked on
    // the given path too: making a relative one absolute replaces a lone surrogate); no path is
    // longer than a setting.
    if (!CanXmlCarry(given))
        return false;
    // A relative path would name another file once the program runs from another folder.
    const QString path =
        given.isEmpty() || !QDir::isRelativePath(given.trimmed()) ? given : QFileInfo(given).absoluteFilePath();
    if (!CanXmlCarry(path) || path.size() > MaxSettingValueChars)
        return false;
    QList<RecentDesign> list = ReadRecentDesigns(ListFile());
    const int old = IndexOfPath(list, path);
    if (old >= 0)
        list.removeAt(old);
    while (list.size() > MaxEntries - 1)
        list.removeLast();
    list.prepend({path, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))});
    return WriteList(list);
}

bool RecentDesigns::RemoveRecentDesign(const QString &path)
{
    QList<RecentDesign> list = ReadRecentDesigns(ListFile());
    const int old = IndexOfPath(list, path);
    if (old >= 0)
        list.removeAt(old);
    return WriteList(list);
}

QString RecentDesigns::EntryText(const RecentDesign &entry)
{
    if (entry.time.trimmed().isEmpty())
        return entry.path;
    return entry.path + EntrySeparator + entry.time;
}

QString RecentDesigns::PathFromEntryText(const QString &text)
{
    const int cut = text.indexOf(EntrySeparator);
    return cut < 0 ? text : text.left(cut);
}

void RecentDesigns::ShowEntry(QObject *view, const RecentDesign &entry)
{
    QString shown = EntryText(entry);
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    view->setProperty("text", shown);
    view->setProperty(PathProperty, entry.path);
}

QString RecentDesigns::PathOf(const QObject *view)
{
    const QVariant path = view->property(PathProperty);
    if (path.isValid())
        return path.toString();
    return PathFromEntryText(view->property("text").toString());
}
