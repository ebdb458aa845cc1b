#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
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

// What the download server last said in this run. A silent or start-up check shortly after
// another takes that answer instead of asking again (a server that did not answer a moment ago
// is not asked again at once either); while one check waits on the server, the others wait for it.
class VersionAnswer : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 DefaultFreshForMs = 10 * 60 * 1000;
    explicit VersionAnswer(qint64 freshForMs = DefaultFreshForMs, QObject *parent = nullptr)
        : QObject(parent), m_freshForMs(freshForMs)
    {
    }

    bool IsPending() const { return m_pending; }
    // An answer kept for 0 ms is never fresh.
    bool IsFresh() const
    {
        return !m_pending && m_freshForMs > 0 && m_age.isValid() && !m_age.hasExpired(m_freshForMs);
    }
    bool Newer() const { return m_newer; }

    void Begin() { m_pending = true; }
    void Record(bool newer)
    {
        m_pending = false;
        m_newer = newer;
        m_age.start();
        emit Recorded();
    }

signals:
    // The server's answer (or its silence) is in: checks that waited for it go on.
    void Recorded();

private:
    qint64 m_freshForMs;
    QElapsedTimer m_age;
    bool m_pending = false;
    bool m_newer = false;
};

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

    // Silent: true when a newer version is published; nothing is shown. A fresh answer in
    // `recent` stands for the server's; a fetched one is recorded there.
    bool OnlineCheck(VersionAnswer *recent = nullptr);
    // At start-up: silent unless a newer version is published, then the prompt with "Don't show
    // this dialog box again" (which turns the start-up check off in config.xml). Asks nothing
    // when `recent` holds a fresh answer without a newer version.
    void StartCheck(VersionAnswer *recent = nullptr);
    // On request: every failure is shown, and that the program is up to date. Always asks.
    void ManualCheck(VersionAnswer *recent = nullptr);

    // Where the last check saved the resource description (deleted by the time it returns).
    QString ResourceFile() const { return m_resourceFile; }

private:
    // Fetches the description; true with m_version and m_newer set, and m_unreadable saying why
    // when the description gives no version number.
    bool Fetch(HttpsDownload &download, VersionAnswer *recent = nullptr);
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
