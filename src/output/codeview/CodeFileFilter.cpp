/*
 * Passes rows of a file system model whose names match a wildcard pattern, plus the root folder
 * and its ancestors, without which the tree could not reach the root.
 */
#include "CodeFileFilter.h"

#include <QFileSystemModel>

CodeFileFilter::CodeFileFilter(const QStringList &nameFilters, QObject *parent) : QSortFilterProxyModel(parent)
{
    for (const QString &filter : nameFilters)
        m_patterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                                             QRegularExpression::CaseInsensitiveOption));
}

void CodeFileFilter::SetRootPath(const QString &path)
{
    m_rootPath = path;
    invalidateFilter();
}

bool CodeFileFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files)
        return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    const QString name = files->fileName(index);
    for (const QRegularExpression &pattern : m_patterns)
        if (pattern.match(name).hasMatch())
            return true;
    if (m_rootPath.isEmpty())
        return false;
    QString path = files->filePath(index);
    if (path == m_rootPath)
        return true;
    // The closing slash makes the prefix test compare whole folder names: for root /work/app2,
    // folder /work/app becomes /work/app/ and is rejected, while /work/ passes.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return m_rootPath.startsWith(path);
}
