#include "ForgeResources.h"

#include <QCoreApplication>
#include <QtGlobal>

static void initForgeResourceFiles()
{
    Q_INIT_RESOURCE(forge);
    Q_INIT_RESOURCE(translations);
}

void ForgeResources::init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initForgeResourceFiles();
    }
}

QIcon ForgeResources::AppIcon()
{
    static QIcon *icon = nullptr;
    if (!icon) {
        icon = new QIcon(QString::fromLatin1(AppIconPath));
        // Gone with the application object: its pixmaps must not outlive the GUI.
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}
