#include "ProjectXmlDocument.h"

#include "services/SaveFileWhole.h"

#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

namespace {

const int Indent = 4;

// The element after this one in document order: its first child, else the next sibling of it
// or of the nearest parent that has one.
QDomElement NextInDocumentOrder(const QDomElement &element)
{
    const QDomElement child = element.firstChildElement();
    if (!child.isNull())
        return child;
    for (QDomNode node = element; !node.isNull() && !node.isDocument(); node = node.parentNode()) {
        const QDomElement sibling = node.nextSiblingElement();
        if (!sibling.isNull())
            return sibling;
    }
    return QDomElement();
}

QString Indentation(int depth)
{
    return QString(depth * Indent, QLatin1Char(' '));
}

// The text as the DOM escapes it for a UTF-8 stream: attribute values (quotes and tabs and line
// ends as references) or element text (a carriage return as a reference). The DOM's own escaping
// asks the stream's codec about every character, a third of a toolchain project's writing. False
// for a text with a surrogate, which the DOM writes its own way.
bool AppendEscaped(QString &out, const QString &text, bool attribute)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"':
            if (attribute)
                out += QLatin1String("&quot;");
            else
                out += c;
            break;
        case '>':
            if (i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']'))
                out += QLatin1String("&gt;");
            else
                out += c;
            break;
        case 0x9:
        case 0xA:
            if (attribute)
                out += c.unicode() == 0x9 ? QLatin1String("&#x9;") : QLatin1String("&#xa;");
            else
                out += c;
            break;
        case 0xD: out += QLatin1String("&#xd;"); break;
        default:
            if (c.isSurrogate())
                return false;
            out += c;
        }
    }
    return true;
}

} // namespace

bool ProjectXmlDocument::Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QDomDocument document;
    if (!document.setContent(bytes))
        return false;
    m_document = document;
    m_readOrder.clear();
    m_nameOrder.clear();
    // The DOM keeps no attribute order: a second reading gives it, its start tags met in the
    // order of the DOM's elements. Should the two ever disagree, the rest goes by name order.
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    QDomElement element = m_document.documentElement();
    while (!element.isNull() && !reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.qualifiedName() != element.tagName())
            break;
        QStringList names;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes)
            names << attribute.qualifiedName().toString();
        m_readOrder.insert({element.lineNumber(), element.columnNumber()}, names);
        QStringList &byName = m_nameOrder[element.tagName()];
        for (const QString &name : qAsConst(names))
            if (!byName.contains(name))
                byName << name;
        element = NextInDocumentOrder(element);
    }
    return true;
}

QStringList ProjectXmlDocument::AttributeOrder(const QDomElement &element) const
{
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList present;
    for (int i = 0; i < attributes.count(); ++i)
        present << attributes.item(i).nodeName();
    if (present.size() < 2)
        return present;
    std::sort(present.begin(), present.end());
    // A read element in the file's order; an added one as the first read element of its name,
    // then by name.
    QStringList order;
    const auto read = m_readOrder.constFind({element.lineNumber(), element.columnNumber()});
    const QStringList known = element.lineNumber() > 0 && read != m_readOrder.constEnd()
                                  ? *read
                                  : m_nameOrder.value(element.tagName());
    for (const QString &name : known)
        if (present.contains(name) && !order.contains(name))
            order << name;
    for (const QString &name : qAsConst(present))
        if (!order.contains(name))
            order << name;
    return order;
}

QByteArray ProjectXmlDocument::Bytes() const
{
    QString text;
    QTextStream s(&text, QIODevice::WriteOnly);
    s.setCodec("UTF-8");
    // The template's own declaration (encoding, standalone) gives way to ours, as the text is UTF-8.
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QDomDocumentType type = m_document.doctype();
    if (!type.name().isEmpty())
        type.save(s, Indent);
    // Written as the DOM writes them, but for the order of the attributes; the nodes that have
    // none and no depth of their own (text, declarations) by the DOM itself.
    std::function<void(const QDomNode &, int)> write = [&](const QDomNode &node, int depth) {
        const bool afterText = node.previousSibling().isText();
        const bool beforeText = node.nextSibling().isText();
        if (node.isElement()) {
            QDomElement element = node.toElement();
            if (!afterText)
                s << Indentation(depth);
            s << '<' << element.tagName();
            for (const QString &name : AttributeOrder(element)) {
                s << ' ';
                const QDomAttr attribute = element.attributeNode(name);
                QString value;
                if (!attribute.namespaceURI().isNull() || !AppendEscaped(value, attribute.value(), true))
                    attribute.save(s, 0);
                else
                    s << attribute.name() << "=\"" << value << '"';
            }
            if (element.hasChildNodes()) {
                s << '>';
                if (!element.firstChild().isText())
                    s << '\n';
                for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
                    write(child, depth + 1);
                if (!element.lastChild().isText())
                    s << Indentation(depth);
                s << "</" << element.tagName() << '>';
            } else {
                s << "/>";
            }
            if (!beforeText)
                s << '\n';
        } else if (node.isComment()) {
            const QString value = node.nodeValue();
            if (!afterText)
                s << Indentation(depth);
            // A comment may not end in "--->".
            s << "<!--" << value << (value.endsWith(QLatin1Char('-')) ? " -->" : "-->");
            if (!beforeText)
                s << '\n';
        } else {
            QString text;
            if (node.isText() && !node.isCDATASection() && node.parentNode().isElement()
                && AppendEscaped(text, node.nodeValue(), false))
                s << text;
            else
                node.save(s, Indent);
        }
    };
    for (QDomNode node = m_document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isDocumentType()
            || (node == m_document.firstChild() && node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml")))
            continue;
        write(node, 0);
    }
    s.flush();
    return text.toUtf8();
}

bool ProjectXmlDocument::Save(const QString &path) const
{
    return SaveGeneratedFileWhole(path, Bytes());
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
