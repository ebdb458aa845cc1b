/*
 * Finds attributes by a linear, case-sensitive scan of the node's list.
 */
#include "XmlElementNode.h"

QString XmlElementNode::attribute(const QString &name) const
{
    for (const XmlAttribute &a : attributes) {
        if (a.name == name)
            return a.value;
    }
    // An attribute present with an empty value compares equal to this; hasAttribute tells them
    // apart.
    return QString();
}

bool XmlElementNode::hasAttribute(const QString &name) const
{
    for (const XmlAttribute &a : attributes) {
        if (a.name == name)
            return true;
    }
    return false;
}
