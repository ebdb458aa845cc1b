/*
 * Loads a design file as XML on each call and picks name and value attributes out of one page's
 * element. Both readers walk the document element's children to the first tag equal to the page's
 * name, then go down from there: through parts to entries, or through tables and groups to cells.
 * The readers hold no state between calls. Only Read tells a failed load from an absent page;
 * ReadTableRows gives an empty list for both.
 */
#include "PageElementReader.h"

#include "chipdb/XmlDocumentFile.h"

#include <QDebug>
#include <QLoggingCategory>

// The elements passed on the way to a page's own, for a developer
// (QT_LOGGING_RULES="forge.design.elements.debug=true").
Q_LOGGING_CATEGORY(lcDesignElements, "forge.design.elements")

bool PageElementReader::Read(const QString &designFile, const QString &elementName, Entries *modeEntries,
                             Entries *parameterEntries)
{
    QDomDocument doc;
    if (!LoadXmlDocument(designFile, &doc))
        return false;
    QDomElement page;
    // The tag test is exact whatever the node's prefix.
    for (QDomNode node = doc.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        qCDebug(lcDesignElements).noquote() << node.toElement().tagName();
        if (node.toElement().tagName() == elementName) {
            page = node.toElement();
            break;
        }
    }
    if (page.isNull())
        return true;
    for (QDomElement part = page.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
        // A null list pointer is skipped below just like an unknown tag, so a caller may ask for
        // one kind of entry only.
        Entries *entries = part.tagName() == QLatin1String("Mode")         ? modeEntries
                           : part.tagName() == QLatin1String("Parameters") ? parameterEntries
                                                                            : nullptr;
        if (!entries)
            continue;
        // The entry's tag is not looked at, and a missing attribute gives an empty string, so the
        // entry is still appended.
        for (QDomElement entry = part.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
            entries->append({entry.attribute(QStringLiteral("name")), entry.attribute(QStringLiteral("value"))});
    }
    return true;
}

QList<PageElementReader::Entries> PageElementReader::ReadTableRows(const QString &designFile,
                                                                   const QString &elementName,
                                                                   const QString &tableKey)
{
    QList<Entries> rows;
    QDomDocument doc;
    if (!LoadXmlDocument(designFile, &doc))
        return rows;
    QDomElement page;
    for (QDomElement child = doc.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qDebug().noquote() << child.tagName();
        if (child.tagName() == elementName) {
            page = child;
            break;
        }
    }
    // With no matching page the element is null and so is its first child: the loop never runs.
    for (QDomElement table = page.firstChildElement(tableKey); !table.isNull();
         table = table.nextSiblingElement(tableKey)) {
        for (QDomElement group = table.firstChildElement(QStringLiteral("ParametersGroup")); !group.isNull();
             group = group.nextSiblingElement(QStringLiteral("ParametersGroup"))) {
            // A group without cells still adds an empty row, keeping row positions in step with
            // the groups.
            Entries row;
            for (QDomElement cell = group.firstChildElement(); !cell.isNull(); cell = cell.nextSiblingElement())
                row.append({cell.attribute(QStringLiteral("name")), cell.attribute(QStringLiteral("value"))});
            rows.append(row);
        }
    }
    return rows;
}
