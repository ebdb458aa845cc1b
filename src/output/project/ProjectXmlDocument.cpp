#include "ProjectXmlDocument.h"

#include "services/SaveFileWhole.h"

#include <QFile>

bool ProjectXmlDocument::Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    m_document = document;
    return true;
}

bool ProjectXmlDocument::Save(const QString &path) const
{
    // The template's own declaration (encoding, standalone) gives way to ours, as the text is UTF-8.
    QDomDocument copy = m_document.cloneNode(true).toDocument();
    QDomNode first = copy.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml"))
        copy.removeChild(first);
    copy.insertBefore(copy.createProcessingInstruction(QStringLiteral("xml"),
                                                       QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")),
                      copy.firstChild());
    return SaveFileWhole(path, copy.toByteArray(4));
}

namespace ProjectXml {

QString Text(const QDomElement &element)
{
    const QDomNode first = element.firstChild();
    return first.isNull() ? QString() : first.nodeValue();
}

bool SetText(const QDomElement &element, const QString &value)
{
    QDomNode first = element.firstChild();
    if (first.isNull())
        return false;
    first.setNodeValue(value);
    return true;
}

QList<QDomElement> Children(const QDomNode &parent, const QString &name)
{
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        found << e;
    return found;
}

QDomElement FirstChild(const QDomNode &parent, const QString &name)
{
    return parent.firstChildElement(name);
}

QList<QDomElement> AtPath(const QDomNode &parent, const QStringList &path)
{
    QList<QDomNode> level{parent};
    for (const QString &name : path) {
        QList<QDomNode> next;
        for (const QDomNode &node : level)
            for (const QDomElement &child : Children(node, name))
                next << child;
        level = next;
    }
    QList<QDomElement> found;
    for (const QDomNode &node : level)
        found << node.toElement();
    return found;
}

QDomElement FirstAtPath(const QDomNode &parent, const QStringList &path)
{
    const QList<QDomElement> all = AtPath(parent, path);
    return all.isEmpty() ? QDomElement() : all.first();
}

QDomElement AppendText(QDomElement parent, const QString &name, const QString &text)
{
    QDomDocument document = parent.ownerDocument();
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
    return element;
}

} // namespace ProjectXml
