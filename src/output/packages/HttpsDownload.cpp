#include "HttpsDownload.h"

#include "ProgressDialog.h"
#include "services/MessageService.h"
#include "services/Network.h"
#include "services/SafeFileName.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

HttpsDownload::HttpsDownload(QWidget *progressParent)
    : m_progressParent(progressParent), m_network(new Network(this)), m_loop(new QEventLoop(this)),
      m_answerDeadline(new QTimer(this))
{
    m_answerDeadline->setSingleShot(true);
    m_answerDeadline->setInterval(AnswerDeadlineMs);
    connect(m_answerDeadline, &QTimer::timeout, this, &HttpsDownload::AnswerOverdue);
    connect(m_network->manager(), &QNetworkAccessManager::authenticationRequired, this,
            &HttpsDownload::slotAuthenticationRequired);
    connect(m_network->manager(), &QNetworkAccessManager::sslErrors, this, &HttpsDownload::sslErrors);
}

HttpsDownload::~HttpsDownload()
{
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

QUrl HttpsDownload::CheckedAddress(const QString &url)
{
    const QString trimmed = url.trimmed();
    const QUrl address = trimmed.isEmpty() ? QUrl() : QUrl::fromUserInput(trimmed);
    if (!Network::isSecureAddress(address)) {
        InvalidAddress(url);
        return QUrl();
    }
    return address;
}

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
    if (!IsSafeFileName(fileName) || (!version.isEmpty() && !IsSafeFileName(version))) {
        InvalidAddress(url);
        return false;
    }
    if (!version.isEmpty()) {
        const QFileInfo name(fileName);
        fileName = name.completeBaseName() + QStringLiteral("_V") + version
                   + (name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix());
    }
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!MayReplace(path) || !Transfer(address, path, expectedSize))
        return false;
    folder = path;
    return true;
}

bool HttpsDownload::DownloadToFile(QString url, QString filePath, qint64 expectedSize)
{
    const QUrl address = CheckedAddress(url);
    return address.isValid() && MayReplace(filePath) && Transfer(address, filePath, expectedSize);
}

QSaveFile *HttpsDownload::OpenFileForWrite(const QString &fileName)
{
    auto *file = new QSaveFile(fileName);
    if (file->open(QIODevice::WriteOnly))
        return file;
    ShowError(tr("Unable to save the file ") + fileName);
    delete file;
    return nullptr;
}

bool HttpsDownload::Transfer(const QUrl &address, const QString &path, qint64 expectedSize)
{
    m_file = OpenFileForWrite(path);
    if (!m_file)
        return false;
    m_path = path;
    m_expectedSize = expectedSize;
    m_received = 0;
    m_tooLarge = false;
    m_redirects = 0;
    m_sslFailed = false;
    m_writeFailed = false;
    m_result = false;
    if (showMessages) {
        m_progress = new ProgressDialog(address, m_progressParent);
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setAttribute(Qt::WA_DeleteOnClose);
        m_progress->SetExpectedSize(expectedSize);
        connect(m_progress, &QProgressDialog::canceled, this, &HttpsDownload::cancelDownload);
        m_progress->show();
    }
    StartRequest(address);
    if (m_reply)
        m_loop->exec();
    ProgressDlgHide();
    return m_result;
}

void HttpsDownload::StartRequest(const QUrl &address)
{
    m_address = address;
    m_aborted = false;
    m_overdue = false;
    m_reply = m_network->get(address);
    if (!m_reply) {
        Unreachable(tr("no connection is allowed to it"));
        return;
    }
    // Offline, a name lookup or a connection may hang for long: the server must answer in time.
    m_answerDeadline->start();
    connect(m_reply, &QNetworkReply::encrypted, m_answerDeadline, &QTimer::stop);
    connect(m_reply, &QNetworkReply::metaDataChanged, m_answerDeadline, &QTimer::stop);
    connect(m_reply, &QNetworkReply::finished, this, &HttpsDownload::httpFinished);
    connect(m_reply, &QIODevice::readyRead, this, &HttpsDownload::httpReadyRead);
    if (m_progress) {
        m_progress->ShowAddress(address);
        connect(m_reply, &QNetworkReply::downloadProgress, m_progress.data(), &ProgressDialog::networkReplyProgress);
    }
}

qint64 HttpsDownload::SizeLimit(qint64 expectedSize)
{
    return expectedSize > 0 ? expectedSize + expectedSize / 100 + DeclaredSizeMargin : UndeclaredSizeCeiling;
}

void HttpsDownload::httpReadyRead()
{
    if (!m_file || !m_reply)
        return;
    const QByteArray data = m_reply->readAll();
    m_received += data.size();
    if (m_received > SizeLimit(m_expectedSize)) {
        m_tooLarge = true;
        cancelDownload();
        return;
    }
    if (m_file->write(data) < 0) {
        m_writeFailed = true;
        cancelDownload();
    }
}

void HttpsDownload::Finish(bool result)
{
    if (m_file) {
        // Committed only after a complete transfer; otherwise the partial data goes away.
        if (result && !m_file->commit()) {
            result = false;
            ProgressDlgHide();
            ShowError(tr("Unable to save the file ") + m_path);
        }
        delete m_file;
        m_file = nullptr;
    }
    if (m_reply) {
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    m_result = result;
    m_loop->quit();
}

void HttpsDownload::Fail(const QString &reason)
{
    // The box stands alone, not over a progress bar that no longer moves.
    ProgressDlgHide();
    ShowError(tr("Download failed: ") + reason);
    Finish(false);
}

void HttpsDownload::Unreachable(const QString &reason)
{
    ProgressDlgHide();
    ShowError(tr("The server %1 cannot be reached (%2). Check the network connection and try again.")
                  .arg(m_address.host(), reason));
    Finish(false);
}

void HttpsDownload::AnswerOverdue()
{
    if (!m_reply)
        return;
    m_overdue = true;
    m_reply->abort();
}

namespace {
// Errors that say the server was never reached.
bool NotReached(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}
} // namespace

void HttpsDownload::httpFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_answerDeadline->stop();
    if (m_overdue) {
        Unreachable(tr("no answer within %1 seconds").arg(AnswerDeadlineMs / 1000));
        return;
    }
    if (m_aborted) {
        ProgressDlgHide();
        if (m_tooLarge)
            ShowError(tr("Download failed: ") + tr("the server sent more than %1 bytes").arg(SizeLimit(m_expectedSize)));
        else if (m_writeFailed)
            ShowError(tr("Unable to save the file ") + m_path);
        Finish(false);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // The SSL error box has said why already.
        if (m_sslFailed)
            Finish(false);
        else if (NotReached(reply->error()))
            Unreachable(reply->errorString());
        else
            Fail(reply->errorString());
        return;
    }
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isValid()) {
        httpReadyRead();
        Finish(true);
        return;
    }
    const QUrl next = m_address.resolved(target);
    if (++m_redirects > MaxRedirects) {
        Fail(tr("too many redirections"));
        return;
    }
    if (!Network::isSecureAddress(next)) {
        Fail(tr("the address is not https: %1").arg(next.toDisplayString()));
        return;
    }
    reply->deleteLater();
    m_reply = nullptr;
    // The redirection's own body is not the file.
    m_received = 0;
    delete m_file;
    m_file = OpenFileForWrite(m_path);
    if (!m_file) {
        Finish(false);
        return;
    }
    StartRequest(next);
}

void HttpsDownload::cancelDownload()
{
    m_aborted = true;
    if (m_reply)
        m_reply->abort();
}

void HttpsDownload::ProgressDlgHide()
{
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
}

void HttpsDownload::slotAuthenticationRequired(QNetworkReply *, QAuthenticator *)
{
    // No credentials are supplied: a server that asks for them fails the transfer.
}

void HttpsDownload::sslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    // The errors are never ignored: the transfer ends with them.
    m_sslFailed = true;
    QStringList texts;
    for (const QSslError &error : errors)
        texts << error.errorString();
    if (!showMessages)
        return;
    ProgressDlgHide();
    MessageService::instance().ask(nullptr, MessageService::Kind::Warning, tr("SSL Errors"),
                                   tr("One or more SSL errors has occurred: \n%1").arg(texts.join(QLatin1Char('\n'))),
                                   {{QMessageBox::Ok, tr("Ok")}});
}
