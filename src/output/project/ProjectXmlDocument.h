#pragma once

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A toolchain project file in XML (.cproject, .ewp, .uvprojx, ...): read with the text that is
// only white space dropped, written back whole as UTF-8 with an indent of 4 behind a fresh
// declaration of its own. The attributes keep the order the file gave them (the DOM's own
// writer puts them in hash order, which differs from one run of the program to the next).
class ProjectXmlDocument
{
public:
    // False for a missing, unreadable or malformed file.
    bool Load(const QString &path);
    // False, with the old file whole, when it cannot be written; a file holding the bytes already
    // is left alone.
    bool Save(const QString &path) const;
    // The bytes Save writes.
    QByteArray Bytes() const;

    QDomDocument &Document() { return m_document; }
    const QDomDocument &Document() const { return m_document; }
    QDomElement Root() const { return m_document.documentElement(); }

private:
    QStringList AttributeOrder(const QDomElement &element) const;

    QDomDocument m_document;
    // The attribute names of each element read, in file order, by the line and column the
    // document records for it.
    QHash<QPair<int, int>, QStringList> m_readOrder;
    // Per element name, its attribute names as first met in the file: the order of an element
    // added later.
    QHash<QString, QStringList> m_nameOrder;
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
