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
    return SaveBinaryFileWhole(path, m_document.toByteArray(4));
}
