#include "PackageManager.h"

PackageManager::PackageManager(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Package Manager"));
}
