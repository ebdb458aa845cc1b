#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>

struct XmlAttribute {
    QString name;
    QString value;
};
Q_DECLARE_TYPEINFO(XmlAttribute, Q_MOVABLE_TYPE);

// A description file held in memory. A node made from anything but an element is empty;
// so is the whole tree when the file could not be read. Copies share their lists until one is
// changed; the lists hold their items in place (a file has tens of thousands of them).
struct XmlElementNode {
    QString tagName;
    QString text;               // only for a leaf element without attributes
    QVector<XmlAttribute> attributes;
    QVector<XmlElementNode> children;

    bool isEmpty() const
    {
        return tagName.isEmpty() && text.isEmpty() && attributes.isEmpty() && children.isEmpty();
    }
    // Value of the attribute `name`; empty when the element has none.
    QString attribute(const QString &name) const;
    bool hasAttribute(const QString &name) const;
};
// Its members may be moved in memory as they are: the lists grow without a copy of each node.
Q_DECLARE_TYPEINFO(XmlElementNode, Q_MOVABLE_TYPE);

Q_DECLARE_METATYPE(XmlAttribute)
Q_DECLARE_METATYPE(XmlElementNode)
