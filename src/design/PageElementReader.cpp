#include "PageElementReader.h"

#include "chipdb/XmlDocumentFile.h"

bool PageElementReader::Read(const QString &designFile, const QString &elementName, Entries *modeEntries,
                             Entries *parameterEntries)
{
    QDomDocument doc;
    if (!LoadXmlDocument(designFile, &doc))
        return false;
    const QDomElement page = FirstChildElementNamed(doc.documentElement(), elementName);
    if (page.isNull())
        return true;
    for (QDomElement part = page.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
        Entries *entries = part.tagName() == QLatin1String("Mode")         ? modeEntries
                           : part.tagName() == QLatin1String("Parameters") ? parameterEntries
                                                                            : nullptr;
        if (!entries)
            continue;
        for (QDomElement entry = part.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
            entries->append({entry.attribute(QStringLiteral("name")), entry.attribute(QStringLiteral("value"))});
    }
    return true;
}
