#include "CustomFileSystemModel.h"

QVariant CustomFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return tr("Project");
    return QFileSystemModel::headerData(section, orientation, role);
}
