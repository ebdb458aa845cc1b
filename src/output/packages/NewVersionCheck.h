#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class HttpsDownload;
class QTemporaryDir;
class QWidget;

// The text of `key` in the entry of `productName` inside the first `groupTag` element of the
// server's resource description: only keys after the entry's product marker count. Empty when
// the file cannot be read, or nothing matches.
QString ReadDownloadResourceValue(QString filePath, QString groupTag, QString productName, QString key);
// "a.b.c" with hexadecimal fields as (a * 256 + b) * 256 + c; 0 when a field does not parse.
int VersionTextToNumber(QString text);

// Asks the download server whether a newer version of the program is published, and fetches
// it on request. The resource description is saved in a private temporary folder and gone when
// a check ends.
class NewVersionCheck
{
    Q_DECLARE_TR_FUNCTIONS(NewVersionCheck)
public:
    static const char *const ResourceFileName;

    // A published version counts as newer when its number exceeds `ownVersion`; `parent`
    // parents the folder dialog of the download.
    explicit NewVersionCheck(int ownVersion, QWidget *parent = nullptr);
    ~NewVersionCheck();

    // Silent: true when a newer version is published; nothing is shown.
    bool OnlineCheck();
    // At start-up: silent unless a newer version is published, then the prompt with "Don't show
    // this dialog box again" (which turns the start-up check off in config.xml).
    void StartCheck();
    // On request: every failure is shown, and that the program is up to date.
    void ManualCheck();

    // Where the last check saved the resource description (deleted by the time it returns).
    QString ResourceFile() const { return m_resourceFile; }

private:
    // Fetches the description; true with m_version and m_newer set, and m_unreadable saying why
    // when the description gives no version number.
    bool Fetch(HttpsDownload &download);
    void DownloadNewVersion(HttpsDownload &download);
    void Discard();

    int m_ownVersion;
    QWidget *m_parent;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_resourceFile;
    QString m_version;
    QString m_unreadable;
    bool m_newer = false;
};
