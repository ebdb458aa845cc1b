#pragma once

#include <QString>
#include <QUrl>

// Opens web addresses, folders and files with the desktop's applications.
class DesktopServices
{
public:
    virtual ~DesktopServices() = default;
    // False when no application took the address.
    virtual bool openUrl(const QUrl &url) = 0;

    bool openFolder(const QString &path) { return openUrl(QUrl::fromLocalFile(path)); }
    bool openFile(const QString &path) { return openUrl(QUrl::fromLocalFile(path)); }

    static DesktopServices &instance();
    // Installs a replacement (tests); nullptr restores the real one. Ownership stays with the caller.
    static void setInstance(DesktopServices *services);
};

class QtDesktopServices : public DesktopServices
{
public:
    bool openUrl(const QUrl &url) override;
};
