#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

// A toolchain project file in XML (.cproject, .ewp, .uvprojx, ...): read with the text that is
// only white space dropped, written back whole as UTF-8 with an indent of 4 behind a fresh
// declaration of its own.
class ProjectXmlDocument
{
public:
    // False for a missing, unreadable or malformed file.
    bool Load(const QString &path);
    // False, with the old file whole, when it cannot be written.
    bool Save(const QString &path) const;

    QDomDocument &Document() { return m_document; }
    const QDomDocument &Document() const { return m_document; }
    QDomElement Root() const { return m_document.documentElement(); }

private:
    QDomDocument m_document;
};

// The tree rules of the project files: names compared exactly, searches in document order, and
// the text of an element is the value of its first child node.
namespace ProjectXml {

// Empty for an element without a child node.
QString Text(const QDomElement &element);
// Writes the value of the first child node; an element without one stays empty (false).
bool SetText(const QDomElement &element, const QString &value);
// Element children of that name, in document order.
QList<QDomElement> Children(const QDomNode &parent, const QString &name);
QDomElement FirstChild(const QDomNode &parent, const QString &name);
// Every element at the end of the path below parent, following all children of each name.
QList<QDomElement> AtPath(const QDomNode &parent, const QStringList &path);
QDomElement FirstAtPath(const QDomNode &parent, const QStringList &path);
// Appends <name>text</name> to parent and returns it.
QDomElement AppendText(QDomElement parent, const QString &name, const QString &text);

} // namespace ProjectXml
