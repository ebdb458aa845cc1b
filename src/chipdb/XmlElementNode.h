#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

struct XmlAttribute {
    QString name;
    QString value;
};

// A description file held in memory. A node made from anything but an element is empty;
// so is the whole tree when the file could not be read.
struct XmlElementNode {
    QString tagName;
    QString text;               // only for a leaf element without attributes
    QList<XmlAttribute> attributes;
    QList<XmlElementNode> children;

    bool isEmpty() const
    {
        return tagName.isEmpty() && text.isEmpty() && attributes.isEmpty() && children.isEmpty();
    }
    // Value of the attribute `name`; empty when the element has none.
    QString attribute(const QString &name) const;
    bool hasAttribute(const QString &name) const;
};

Q_DECLARE_METATYPE(XmlAttribute)
Q_DECLARE_METATYPE(XmlElementNode)
