#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens web addresses, folders and files with the desktop's applications.
class DesktopServices
{
public:
    virtual ~DesktopServices() = default;
    // Hands the address to the desktop's opener without waiting for it. False when it cannot be
    // handed over at all; when the opener takes it but later ends without an application for it,
    // however long that takes, failedLater runs then (on this thread).
    virtual bool openUrl(const QUrl &url, std::function<void()> failedLater = {}) = 0;

    // The same with one answer for both: failed runs at once or when the opener gives up.
    bool openUrlOr(const QUrl &url, const std::function<void()> &failed)
    {
        if (openUrl(url, failed))
            return true;
        if (failed)
            failed();
        return false;
    }
    bool openFolder(const QString &path, const std::function<void()> &failed = {})
    {
        return openUrlOr(QUrl::fromLocalFile(path), failed);
    }
    bool openFile(const QString &path, const std::function<void()> &failed = {})
    {
        return openUrlOr(QUrl::fromLocalFile(path), failed);
    }

    static DesktopServices &instance();
    // Installs a replacement (tests); nullptr restores the real one. Ownership stays with the caller.
    static void setInstance(DesktopServices *services);
};

class QtDesktopServices : public DesktopServices
{
public:
    bool openUrl(const QUrl &url, std::function<void()> failedLater = {}) override;
};
