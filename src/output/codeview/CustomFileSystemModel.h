#pragma once

#include <QFileSystemModel>

// The code view's file model: the name column's header reads "Project"; a name cut by the
// narrow tree shows whole in its tool tip.
class CustomFileSystemModel : public QFileSystemModel
{
    Q_OBJECT
public:
    explicit CustomFileSystemModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
