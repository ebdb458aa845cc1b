#include "XmlDocumentFile.h"

#include <QFile>

bool LoadXmlDocument(const QString &path, QDomDocument *doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument parsed;
    if (!parsed.setContent(&file, false))
        return false;
    *doc = parsed;
    return true;
}

QDomElement FirstChildElementNamed(const QDomNode &parent, const QString &tagName)
{
    // Walk the nodes ourselves: the tag test must be exact whatever the node's prefix.
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.toElement().tagName() == tagName)
            return n.toElement();
    }
    return QDomElement();
}

QDomElement FindTermGroup(const QDomDocument &doc, const QString &term)
{
    const QString termAttribute = QStringLiteral("term");
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.hasAttribute(termAttribute) && e.attribute(termAttribute) == term)
            return e;
    }
    return QDomElement();
}

QDomElement FindTermGroup(const QString &path, const QString &term)
{
    QDomDocument doc;
    if (!LoadXmlDocument(path, &doc))
        return QDomElement();
    // The element keeps its document alive.
    return FindTermGroup(doc, term);
}
