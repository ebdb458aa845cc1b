/*
 * Builds a fixed set of labels in a three-column grid: logo, gap, texts. The dialog has no parent,
 * so whoever creates it must also destroy it.
 */
#include "VersionAbout.h"

#include "AppVersion.h"
#include "widgets/WidgetStyles.h"
#include "services/ForgeResources.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

VersionAbout::VersionAbout()
    : QDialog(nullptr)
{
    setWindowTitle(tr("About"));
    setWindowIcon(ForgeResources::AppIcon());
    // This replaces the whole set of flags: with CustomizeWindowHint the default title bar buttons
    // are dropped and only the close button is asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    resize(220, 160);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    const QFont font = WidgetStyles::Arial(10, 0);

    auto *logo = new QLabel(this);
    logo->setObjectName("Logo");
    logo->setFont(font);
    // Fits the image into 150 by 150 without distortion: one of 300 by 200 would become 150 by
    // 100.
    logo->setPixmap(QPixmap(":/image/Varnex_log.png").scaled(150, 150, Qt::KeepAspectRatio, Qt::FastTransformation));
    grid->addWidget(logo, 0, 0, 4, 1);
    // The spacers stretch vertically, so the four rows the logo spans share its height.
    for (int row = 0; row < 4; ++row)
        grid->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Expanding), row, 1);

    auto *title = new QLabel(AppVersion::Title(), this);
    title->setObjectName("ProgramTitle");
    auto *version = new QLabel(AppVersion::Version, this);
    version->setObjectName("ProgramVersion");
    auto *copyright = new QLabel(tr("Configuration and code generation for VN48 microcontrollers"), this);
    copyright->setObjectName("ProgramPurpose");
    for (QLabel *label : {title, version, copyright})
        label->setFont(font);
    grid->addWidget(title, 0, 2);
    grid->addWidget(version, 1, 2);
    grid->addWidget(copyright, 2, 2);
}
