#include "RecentDesigns.h"

#include "services/SaveFileWhole.h"
#include "services/AppPaths.h"
#include "chipdb/XmlDocumentFile.h"

#include <QDateTime>
#include <QDomDocument>
#include <QXmlStreamWriter>

namespace {

const QLatin1String EntrySeparator("-----");

int IndexOfPath(const QList<RecentDesign> &list, const QString &path)
{
    const QString wanted = path.trimmed();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).path.trimmed() == wanted)
            return i;
    }
    return -1;
}

bool WriteList(const QList<RecentDesign> &list)
{
    return SaveXmlFileWhole(RecentDesigns::ListFile(), [&list](QXmlStreamWriter *xml) {
        xml->writeStartElement(QStringLiteral("Root"));
        xml->writeStartElement(QStringLiteral("ResentlyProject"));
        for (const RecentDesign &entry : list)
            xml->writeTextElement(QStringLiteral("FilePath"), entry.path + QLatin1Char(';') + entry.time);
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
    QDomDocument doc;
    if (!LoadXmlDocument(listFile, &doc))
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

bool RecentDesigns::UpdateRecentDesigns(const QString &path)
{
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
