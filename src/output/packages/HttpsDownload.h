#pragma once

#include <QList>
#include <QDialog>
#include <QPointer>
#include <QUrl>

#include "services/FetchProtocol.h"
#include "services/NetworkFetch.h"

class ProgressDialog;
class QEventLoop;
class StreamedSave;
class QWidget;

// Fetches one file over verified HTTPS (through the fetch helper) into a local file and returns when the transfer has
// ended (a nested event loop runs meanwhile). The file is written under a temporary name and
// takes the target's name only once it is complete and on the disk, so a failed or cancelled
// transfer, or a disk that cannot hold it, leaves whatever was there before. With showMessages on,
// a progress dialog accompanies the transfer and failures are shown; off, they are only returned.
// A dialog that is never shown itself: the owner of the progress dialog and of the boxes.
class HttpsDownload : public QDialog
{
    Q_OBJECT
public:
    explicit HttpsDownload(QWidget *progressParent = nullptr);
    ~HttpsDownload() override;

    // Saves the file named by the address into `folder` (with "_V<version>" before its suffix
    // when a version is given); `folder` then holds the file's path, the transfer's answer says
    // whether the file is there.
    bool StartDownload(QString url, QString &folder, QString version, qint64 expectedSize);
    // Saves the file under `filePath` as given.
    bool DownloadToFile(QString url, QString filePath, qint64 expectedSize);

    bool showMessages = false;
    // Redirections followed in one transfer, each to an https address.
    static constexpr int MaxRedirects = FetchProtocol::MaxRedirects;
    // A server that has not finished its secure handshake by then counts as unreachable.
    static constexpr int AnswerDeadlineMs = FetchProtocol::AnswerDeadlineMs;
    // What one transfer may bring: an index or a description (no size declared) never more than
    // the ceiling, a declared file never more than its size and the margin.
    static constexpr qint64 UndeclaredSizeCeiling = 4 * 1024 * 1024;
    static constexpr qint64 DeclaredSizeMargin = 64 * 1024;
    static qint64 SizeLimit(qint64 expectedSize);

public slots:
    void cancelDownload();

private slots:
    void Ended(NetworkFetch::End end, const QString &text);
    void DataArrived(const QByteArray &data);
    void ProgressDlgHide();
    void sslErrors(const QStringList &texts);

private:
    // The address of `url` (blanks around it dropped); invalid (with the message shown) when it
    // is empty, malformed or not https.
    QUrl CheckedAddress(const QString &url);
    void InvalidAddress(const QString &url);
    bool MayReplace(const QString &path);
    bool Transfer(const QUrl &address, const QString &path, qint64 expectedSize);
    void ShowProgress();
    StreamedSave *OpenFileForWrite(const QString &fileName);
    // "Unable to save the file <path>", and the file and why on the line below.
    void CannotSave(const QString &path);
    void Fail(const QString &reason);
    // The transfer ends with the message that the server cannot be reached.
    void Finish(bool result);
    void ShowError(const QString &text);

    QWidget *m_progressParent;
    NetworkFetch *m_fetch;
    QEventLoop *m_loop;
    QPointer<ProgressDialog> m_progress;
    QUrl m_address;
    StreamedSave *m_file = nullptr;
    QString m_path;
    qint64 m_expectedSize = 0;
    qint64 m_received = 0;
    qint64 m_total = -1;
    bool m_tooLarge = false;
    bool m_aborted = false;
    bool m_writeFailed = false;
    bool m_result = false;
};
