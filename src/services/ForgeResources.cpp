#include "ForgeResources.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QResource>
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

namespace {
// The tool bar pictures the design window shows first.
const char *const IconsAhead[] = {
    ":/image/icon_EN01.png",    ":/image/icon_EN02.png",      ":/image/icon_ZH01.png",   ":/image/icon_ZH02.png",
    ":/image/generate_code.png", ":/image/icon_home.png",     ":/image/icon_return.png", ":/image/icon_zoomin.png",
    ":/image/icon_zoomreset.png", ":/image/icon_zoomout.png", ":/image/icon-search.png", ":/image/rotate1.png",
    ":/image/rotate2.png",
};

QMutex imagesAheadMutex;
QHash<QString, QImage> &ImagesAhead()
{
    static QHash<QString, QImage> images;
    return images;
}
} // namespace

void ForgeResources::ReadIconsAhead()
{
    for (const char *path : IconsAhead) {
        const QImage image(QString::fromLatin1(path));
        if (image.isNull())
            continue;
        const QMutexLocker lock(&imagesAheadMutex);
        ImagesAhead().insert(QString::fromLatin1(path), image);
    }
}

QIcon ForgeResources::Icon(const QString &path)
{
    static QHash<QString, QIcon> *icons = nullptr;
    if (!icons) {
        icons = new QHash<QString, QIcon>;
        // Gone with the application object, as the window icon.
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
    }
    const auto found = icons->constFind(path);
    if (found != icons->constEnd())
        return found.value();
    QImage ahead;
    {
        const QMutexLocker lock(&imagesAheadMutex);
        ahead = ImagesAhead().take(path);
    }
    QIcon icon;
    if (ahead.isNull())
        icon = QIcon(path);
    else
        icon.addPixmap(QPixmap::fromImage(ahead));
    icons->insert(path, icon);
    return icon;
}

int ForgeResources::AddFont(const QString &path)
{
    // The bytes of an uncompressed resource stay where the program is mapped for the whole run:
    // the font database may keep them without a copy, and reads only the pages of the file it
    // needs instead of all of them (760 KB for the pin marks' font).
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data()) {
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}
