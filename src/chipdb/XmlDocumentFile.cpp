#include "XmlDocumentFile.h"

#include <QFile>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

namespace {

// An element that holds elements, comments or processing instructions is written with
// indentation around them.
bool HasMarkupChild(const QDomNode &node)
{
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() || n.isComment() || n.isProcessingInstruction())
            return true;
    return false;
}

// Blanks-only text that breaks a line beside such children is that indentation; leaf text
// is the data.
void DropIndentation(QDomNode node)
{
    const bool indented = HasMarkupChild(node);
    QDomNode child = node.firstChild();
    while (!child.isNull()) {
        const QDomNode next = child.nextSibling();
        if (child.isElement())
            DropIndentation(child);
        else if (indented && child.isText() && !child.isCDATASection() && child.nodeValue().contains(QLatin1Char('\n'))
                 && child.nodeValue().trimmed().isEmpty())
            node.removeChild(child);
        child = next;
    }
}

} // namespace

bool LoadXmlDocument(const QString &path, QDomDocument *doc)
{
    if (path.isEmpty())   // no file, e.g. a description whose name was refused
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument parsed;
    if (!parsed.setContent(&file, false))
        return false;
    *doc = parsed;
    return true;
}

bool LoadXmlDocumentKeepingLeafText(const QString &path, QDomDocument *doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument parsed;
    // The plain setContent drops every blanks-only text; only the reader it is built on can
    // be told to keep them. The same reader and features otherwise, no namespace processing.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlInputSource source(&file);
    QXmlSimpleReader reader;
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
    reader.setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), true);
    const bool ok = parsed.setContent(&source, &reader);
    QT_WARNING_POP
    if (!ok)
        return false;
    DropIndentation(parsed);
    *doc = parsed;
    return true;
}

bool CanXmlCarry(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool allowed = u == 0x9 || u == 0xa || u == 0xd || (u >= 0x20 && u <= 0xd7ff)
                             || (u >= 0xe000 && u <= 0xfffd);
        if (!allowed)
            return false;
    }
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
