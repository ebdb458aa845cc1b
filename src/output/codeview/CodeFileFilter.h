#pragma once

#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QVector>

// What the code view's tree shows of its file model: the entries whose names match one of the name
// filters (wildcards, case-insensitive) and the folders down to the project, as the file model's own
// name filters would hide the rest. The model's filters compile every pattern again for each entry
// they look at, each time it is looked at: a tenth of a code view press after a pin change.
class CodeFileFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    CodeFileFilter(const QStringList &nameFilters, QObject *parent = nullptr);

    // The folder shown as the tree's root: it and the folders above it pass, whatever their names.
    void SetRootPath(const QString &path);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QVector<QRegularExpression> m_patterns;
    QString m_rootPath;
};
