#include "VersionAbout.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

VersionAbout::VersionAbout() : QDialog(nullptr)
{
    setWindowTitle(tr("About"));
    setWindowIcon(QIcon(":/image/VarnexIcon.ico"));
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    resize(220, 160);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    QFont font("Arial", 10);
    font.setWeight(0);

    auto *logo = new QLabel(this);
    logo->setFont(font);
    logo->setPixmap(QPixmap(":/image/Varnex_log.png").scaled(150, 150, Qt::KeepAspectRatio, Qt::FastTransformation));
    layout->addWidget(logo, 0, 0, 4, 1);
    for (int row = 0; row < 4; ++row)
        layout->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Expanding), row, 1);
    auto *name = new QLabel(QStringLiteral("VN48 Forge Board ") + QStringLiteral("V1.2.00"), this);
    name->setFont(font);
    auto *version = new QLabel(QStringLiteral("V1.2.00"), this);
    version->setFont(font);
    layout->addWidget(name, 0, 2);
    layout->addWidget(version, 1, 2);
}
