#include "CustomFileSystemModel.h"

#include <QFileIconProvider>

namespace {
// One provider for every model, kept to the program's end: each run shown gets a model of its own,
// and the provider of each new model read the style's file and folder icons from their images
// again. The provider makes each icon when first asked, as Qt's own does.
QFileIconProvider *SharedIconProvider()
{
    static QFileIconProvider *const provider = new QFileIconProvider;
    return provider;
}
} // namespace

CustomFileSystemModel::CustomFileSystemModel(QObject *parent) : QFileSystemModel(parent)
{
    setIconProvider(SharedIconProvider());
}

QVariant CustomFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Project");
    return QFileSystemModel::headerData(section, orientation, role);
}

QVariant CustomFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ToolTipRole && index.column() == 0)
        return fileName(index);
    return QFileSystemModel::data(index, role);
}
