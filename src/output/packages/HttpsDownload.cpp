/*
 * Turns the signals of a NetworkFetch into one blocking call that saves a file. StartDownload and
 * DownloadToFile check the address and the target, then both go through Transfer, which opens the
 * output, resets the state of the transfer and waits in m_loop. Meanwhile DataArrived counts and
 * writes the blocks, and Ended picks the message for the outcome. Success and failure meet in
 * Finish, which commits or drops the file, stores m_result and quits the loop. One object can run
 * transfers one after another but not two at once, since the file, the counters and the loop are
 * shared.
 */
#include "HttpsDownload.h"

#include "ProgressDialog.h"
#include "services/FileProblem.h"
#include "services/MessageService.h"
#include "services/SafeFileName.h"
#include "services/SaveFileWhole.h"

#include <QEventLoop>
#include <QFileInfo>

HttpsDownload::HttpsDownload(QWidget *progressParent)
    : m_progressParent(progressParent), m_fetch(new NetworkFetch(this)), m_loop(new QEventLoop(this))
{
    connect(m_fetch, &NetworkFetch::addressStarted, this, [this](const QUrl &address) {
        m_address = address;
        if (m_progress)
            m_progress->ShowAddress(address);
    });
    connect(m_fetch, &NetworkFetch::totalAnnounced, this, [this](qint64 total) {
        m_total = total;
        ShowProgress();
    });
    connect(m_fetch, &NetworkFetch::dataArrived, this, &HttpsDownload::DataArrived);
    connect(m_fetch, &NetworkFetch::sslErrors, this, &HttpsDownload::sslErrors);
    connect(m_fetch, &NetworkFetch::ended, this, &HttpsDownload::Ended);
}

HttpsDownload::~HttpsDownload()
{
    // Still set only when Finish has not run; deleted without Commit, the partial data is dropped
    // as it is there.
    delete m_file;
    ProgressDlgHide();
}

void HttpsDownload::ShowError(const QString &text)
{
    if (showMessages)
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), text,
                                       {{QMessageBox::Ok, tr("Ok")}});
}

void HttpsDownload::InvalidAddress(const QString &url)
{
    ShowError(tr("Invalid URL : ") + url);
}

// Each refusal comes back as an empty QUrl, so callers need to test only isValid().
QUrl HttpsDownload::CheckedAddress(const QString &url)
{
    const QString trimmed = url.trimmed();
    const QUrl address = trimmed.isEmpty() ? QUrl() : QUrl::fromUserInput(trimmed);
    if (!NetworkFetch::isSecureAddress(address)) {
        InvalidAddress(url);
        return QUrl();
    }
    return address;
}

// With messages off nobody is asked, and an existing file is replaced.
bool HttpsDownload::MayReplace(const QString &path)
{
    if (!showMessages || !QFileInfo::exists(path))
        return true;
    const auto answer = MessageService::instance().ask(
        nullptr, MessageService::Kind::Question, tr("Overwrite Existing File"),
        path + tr(" already exists in the current directory. Overwrite?"),
        {{QMessageBox::Ok, tr("Ok")}, {QMessageBox::Cancel, tr("Cancel")}});
    return answer != QMessageBox::Cancel;
}

bool HttpsDownload::StartDownload(QString url, QString &folder, QString version, qint64 expectedSize)
{
    const QUrl address = CheckedAddress(url);
    if (!address.isValid())
        return false;
    // The name comes from the server's side: it must stay a plain name inside the folder.
    QString fileName = address.fileName(QUrl::FullyDecoded);
    if (!IsPlainPathPart(fileName) || (!version.isEmpty() && !IsPlainPathPart(version))) {
        InvalidAddress(url);
        return false;
    }
    // "pack.zip" with version "1.2.3" becomes "pack_V1.2.3.zip". Name and version were each
    // checked above, so the joined name brings in no path separator.
    if (!version.isEmpty()) {
        const QFileInfo name(fileName);
        fileName = name.completeBaseName() + QStringLiteral("_V") + version + QLatin1Char('.') + name.suffix();
    }
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!MayReplace(path))
        return false;
    // Changed before the transfer starts, so the caller finds the file path here even when
    // Transfer fails; the refusals above leave `folder` as it was.
    folder = path;
    return Transfer(address, path, expectedSize);
}

bool HttpsDownload::DownloadToFile(QString url, QString filePath, qint64 expectedSize)
{
    const QUrl address = CheckedAddress(url);
    return address.isValid() && MayReplace(filePath) && Transfer(address, filePath, expectedSize);
}

void HttpsDownload::CannotSave(const QString &path)
{
    ShowError(FileProblem::OfWriting(path).AfterMessage(tr("Unable to save the file ") + path, path));
}

StreamedSave *HttpsDownload::OpenFileForWrite(const QString &fileName)
{
    // The transfer streams into a file beside the target, through the same steps as every save.
    auto *file = new StreamedSave(fileName);
    if (file->Open())
        return file;
    CannotSave(fileName);
    delete file;
    return nullptr;
}

bool HttpsDownload::Transfer(const QUrl &address, const QString &path, qint64 expectedSize)
{
    // Opened before anything is fetched: a target that cannot be written ends the call here, with
    // its message already shown and m_file null.
    m_file = OpenFileForWrite(path);
    if (!m_file)
        return false;
    m_path = path;
    m_address = address;
    m_expectedSize = expectedSize;
    m_received = 0;
    m_total = -1;
    m_tooLarge = false;
    m_aborted = false;
    m_writeFailed = false;
    m_result = false;
    if (showMessages) {
        // The dialog deletes itself when closed. m_progress is a QPointer and turns null then,
        // which is why its users test it first.
        m_progress = new ProgressDialog(address, m_progressParent);
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setAttribute(Qt::WA_DeleteOnClose);
        m_progress->SetExpectedSize(expectedSize);
        connect(m_progress, &QProgressDialog::canceled, this, &HttpsDownload::cancelDownload);
        m_progress->show();
    }
    m_fetch->start(address, SizeLimit(expectedSize));
    // Blocks until Finish calls quit(); m_result has been set by then.
    m_loop->exec();
    ProgressDlgHide();
    return m_result;
}

void HttpsDownload::ShowProgress()
{
    if (m_progress)
        m_progress->networkReplyProgress(m_received, m_total);
}

qint64 HttpsDownload::SizeLimit(qint64 expectedSize)
{
    // The index gives sizes in megabytes, rounded: a pack may be up to a megabyte more than said.
    constexpr qint64 megabyte = 1024 * 1024;
    if (expectedSize <= 0)
        return UndeclaredSizeCeiling;
    // The size is rounded up to the next whole megabyte, then half of that and the margin are
    // added. 10,000,000 bytes round to 10,485,760 and give a limit of 15,794,176. Declared sizes
    // below 2 MB stay under the ceiling and get the ceiling's 4 MB instead.
    const qint64 roundedUp = (expectedSize / megabyte + 1) * megabyte;
    return qMax(UndeclaredSizeCeiling, roundedUp + roundedUp / 2 + DeclaredSizeMargin);
}

void HttpsDownload::DataArrived(const QByteArray &data)
{
    // Blocks that still arrive after a cancellation are dropped, so neither the count nor the file
    // changes any more.
    if (!m_file || m_aborted)
        return;
    // Counted before it is written, so the block that crosses the limit never reaches the file.
    m_received += data.size();
    // The helper keeps to the limit too; this side does not rely on it.
    if (m_received > SizeLimit(m_expectedSize)) {
        m_tooLarge = true;
        cancelDownload();
        return;
    }
    if (!m_file->Write(data.constData(), data.size())) {
        m_writeFailed = true;
        cancelDownload();
        return;
    }
    ShowProgress();
}

// A Commit that fails turns a complete transfer into a failed one and shows why. The file object
// is gone before the loop quits, which leaves the next Transfer free to open its own.
void HttpsDownload::Finish(bool result)
{
    if (m_file) {
        // Committed only after a complete transfer; otherwise the partial data goes away.
        if (result && !m_file->Commit()) {
            result = false;
            CannotSave(m_path);
        }
        delete m_file;
        m_file = nullptr;
    }
    m_result = result;
    m_loop->quit();
}

void HttpsDownload::Fail(const QString &reason)
{
    ShowError(tr("Download failed: ") + reason);
    Finish(false);
}

void HttpsDownload::Ended(NetworkFetch::End end, const QString &text)
{
    using End = NetworkFetch::End;
    // This flag and m_writeFailed are looked at before the end code: DataArrived stops such
    // transfers through cancelDownload, and a plain Cancelled would end them without a message.
    if (m_tooLarge || end == End::TooLarge) {
        ShowError(tr("Download failed: ") + tr("the server sent more than %1 bytes").arg(SizeLimit(m_expectedSize)));
        Finish(false);
        return;
    }
    if (m_writeFailed) {
        CannotSave(m_path);
        Finish(false);
        return;
    }
    switch (end) {
    case End::Done:
        Finish(true);
        return;
    case End::Cancelled:
    case End::SslFailed: // the SSL error box has said why already
        Finish(false);
        return;
    case End::Refused:
        Fail(tr("no connection is allowed to it"));
        return;
    case End::Overdue:
        Fail(tr("no answer within %1 seconds").arg(AnswerDeadlineMs / 1000));
        return;
    case End::Unreachable:
    case End::HelperFailed:
        Fail(text);
        return;
    case End::Redirects:
        Fail(tr("too many redirections"));
        return;
    case End::Insecure:
        Fail(tr("the address is not https: %1").arg(text));
        return;
    case End::Failed:
    case End::TooLarge:
        Fail(text);
        return;
    }
}

// Only asks the fetch to stop. Transfer returns later, when the ended signal has gone through
// Ended to Finish.
void HttpsDownload::cancelDownload()
{
    m_aborted = true;
    m_fetch->cancel();
}

void HttpsDownload::ProgressDlgHide()
{
    if (m_progress) {
        m_progress->hide();
        // The dialog lives on until an event loop deletes it, while the pointer is cleared at
        // once, so a second call, such as the destructor's, finds nothing to do.
        m_progress->deleteLater();
        m_progress = nullptr;
    }
}

void HttpsDownload::sslErrors(const QStringList &texts)
{
    // Shown whatever the message flag says. The errors are never ignored: the transfer ends
    // with them, so the box offers nothing but Abort.
    MessageService::instance().ask(nullptr, MessageService::Kind::Warning, tr("SSL Errors"),
                                   tr("One or more SSL errors has occurred: \n%1").arg(texts.join(QLatin1Char('\n'))),
                                   {{QMessageBox::Abort, tr("Abort")}});
}
