#pragma once

#include <QDomDocument>
#include <QString>

// A toolchain project file in XML (.cproject, .ewp, .uvprojx, ...): read with the text that is
// only white space dropped, written back whole as UTF-8 with an indent of 4.
class ProjectXmlDocument
{
public:
    // False for a missing, unreadable or malformed file.
    bool Load(const QString &path);
    // False, with the old file whole, when it cannot be written.
    bool Save(const QString &path) const;

    QDomDocument &Document() { return m_document; }
    const QDomDocument &Document() const { return m_document; }

private:
    QDomDocument m_document;
};
