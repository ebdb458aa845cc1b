#include "PackageManager.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Firmware packages cannot be installed or removed yet: the dialog says so, so that the menu
// entry does not open an empty window.
PackageManager::PackageManager(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Package Manager"));
    setWindowIcon(QIcon(":/image/VarnexIcon.ico"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    auto *note = new QLabel(tr("Firmware packages cannot be installed or removed in this version."), this);
    note->setObjectName("PackageManagerNote");
    note->setFont(QFont("Arial", 10, 0));
    note->setWordWrap(true);

    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName("PackageManagerClose");
    close->setFont(QFont("Arial", 11));
    close->setFixedSize(100, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(15);
    layout->addWidget(note);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(420, 130);
}
