// The fetch helper: one verified HTTPS transfer, run by the design program in a process of its
// own, so that the TLS library, the certificate store and the network stack are loaded here
// for the few seconds of a transfer and never in the program's own process.
#include "Network.h"
#include "services/FetchProtocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {
// Carries one download through its redirections: the body goes to stdout, the protocol lines to
// stderr. Start() runs once per hop, ReadBody() passes on what arrives, and Finished() either
// starts the next hop or calls End(). Once m_ended is set, later signals change nothing.
class Transfer
{
public:
    Transfer(qint64 limit) : m_limit(limit)
    {
        m_out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
        m_deadline.setSingleShot(true);
        m_deadline.setInterval(FetchProtocol::AnswerDeadlineMs);
        QObject::connect(&m_deadline, &QTimer::timeout, [this] {
            if (m_reply) {
                // Set before abort(), which emits finished() at once: Finished() must already see
                // the reason.
                m_overdue = true;
                m_reply->abort();
            }
        });
        // No credentials are supplied: a server that asks for them fails the transfer.
        QObject::connect(m_network.manager(), &QNetworkAccessManager::sslErrors,
                         [this](QNetworkReply *, const QList<QSslError> &errors) {
                             // Never ignored: the transfer ends with them.
                             m_sslFailed = true;
                             for (const QSslError &error : errors)
                                 Say(FetchProtocol::Ssl, error.errorString());
                         });
    }

    // Called again for each redirection, so every hop announces its address and gets a fresh
    // deadline.
    void Start(const QUrl &address)
    {
        m_address = address;
        Say(FetchProtocol::Address, address.toString(QUrl::FullyEncoded));
        m_reply = m_network.get(address);
        if (!m_reply) {
            // Both callers have checked for https already, so a null reply here means a host that
            // loopback-only excludes.
            End(FetchProtocol::Refused);
            return;
        }
        // Offline, a name lookup or a connection may hang for long: the server must answer in time.
        m_deadline.start();
        QObject::connect(m_reply, &QNetworkReply::encrypted, &m_deadline, &QTimer::stop);
        // A reused connection has no new handshake and no encrypted signal; its headers stop the
        // deadline instead. From then on the request's own transfer timeout guards against a
        // stall.
        QObject::connect(m_reply, &QNetworkReply::metaDataChanged, &m_deadline, &QTimer::stop);
        QObject::connect(m_reply, &QIODevice::readyRead, [this] { ReadBody(); });
        QObject::connect(m_reply, &QNetworkReply::downloadProgress, [this](qint64, qint64 total) {
            // The signal repeats and gives -1 for an unknown size; a total is reported once, when
            // first known or changed.
            if (total > 0 && total != m_total && !IsRedirection()) {
                m_total = total;
                Say(FetchProtocol::Total, QString::number(total));
            }
        });
        QObject::connect(m_reply, &QNetworkReply::finished, [this] { Finished(); });
    }

private:
    bool IsRedirection() const
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()
               || (status >= 300 && status < 400 && m_reply->hasRawHeader("Location"));
    }

    void ReadBody()
    {
        if (!m_reply || m_ended)
            return;
        const QByteArray data = m_reply->readAll();
        // A redirection's own body is not the file.
        if (IsRedirection() || m_reply->error() != QNetworkReply::NoError)
            return;
        m_received += data.size();
        // Checked before writing, so stdout never gets more than the limit: with a limit of 10 and
        // two blocks of 6 bytes, the first is written, the second makes 12 and is dropped whole.
        if (m_received > m_limit) {
            m_tooLarge = true;
            m_reply->abort();
            return;
        }
        if (m_out.write(data) != data.size()) {
            // The program is gone or stopped reading.
            QCoreApplication::exit(2);
            // Set before abort() so that Finished() returns early: no closing line is sent and
            // exit code 2 stands.
            m_ended = true;
            m_reply->abort();
        }
    }

    void Finished()
    {
        QNetworkReply *reply = m_reply;
        if (!reply || m_ended)
            return;
        m_deadline.stop();
        // The helper's own reasons come before the reply's error, since abort() leaves a
        // cancellation error that would otherwise be reported as a plain failure.
        if (m_overdue)
            return End(FetchProtocol::Overdue);
        if (m_tooLarge)
            return End(FetchProtocol::TooLarge);
        if (reply->error() != QNetworkReply::NoError) {
            if (m_sslFailed)
                return End(FetchProtocol::SslFailed, reply->errorString());
            return End(NotReached(reply->error()) ? FetchProtocol::Unreachable : FetchProtocol::Failed,
                       reply->errorString());
        }
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (!target.isValid()) {
            // Takes bytes still waiting in the reply. The reply has already finished, so abort()
            // in there brings no second finished(), and the size flag must be tested again here.
            ReadBody();
            if (m_tooLarge)
                return End(FetchProtocol::TooLarge);
            return End(FetchProtocol::Done);
        }
        // A target may be relative: from /a/b, the target c leads to /a/c.
        const QUrl next = m_address.resolved(target);
        // Counted before the test: exactly MaxRedirects hops are followed, and the next one ends
        // the transfer.
        if (++m_redirects > FetchProtocol::MaxRedirects)
            return End(FetchProtocol::Redirects);
        if (!Network::isSecureAddress(next))
            return End(FetchProtocol::Insecure, next.toDisplayString());
        // Not deleted directly, because this runs inside the reply's own finished signal.
        reply->deleteLater();
        m_reply = nullptr;
        // Forgotten so that the next hop's size is announced even if it equals this one.
        m_total = -1;
        Start(next);
    }

    // Errors that say the server was never reached.
    static bool NotReached(QNetworkReply::NetworkError error)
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

    void Say(const char *what, const QString &text)
    {
        // One line each: a text never carries a line break into the protocol.
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        std::fprintf(stderr, "%s%s %s\n", FetchProtocol::Prefix, what, line.toUtf8().constData());
        std::fflush(stderr);
    }

    void End(const char *kind, const QString &text = QString())
    {
        if (m_ended)
            return;
        m_ended = true;
        // Closing flushes the body, so it is written out before the closing line announces the
        // result.
        m_out.close();
        Say(FetchProtocol::End, QLatin1String(kind) + (text.isEmpty() ? QString() : QLatin1Char(' ') + text));
        // 0 means done and 1 a reported failure; 2 (stdout failed) and 3 (input closed) are set
        // elsewhere, without a closing line.
        QCoreApplication::exit(qstrcmp(kind, FetchProtocol::Done) == 0 ? 0 : 1);
    }

    Network m_network;
    QFile m_out;
    QTimer m_deadline;
    QUrl m_address;
    // Null before the first hop and while one hop gives way to the next.
    QNetworkReply *m_reply = nullptr;
    qint64 m_limit;
    qint64 m_received = 0;
    qint64 m_total = -1;
    int m_redirects = 0;
    bool m_overdue = false;
    bool m_tooLarge = false;
    bool m_sslFailed = false;
    bool m_ended = false;
};

// Runs before any Transfer exists, so the caller gets this text and no protocol line.
int Usage()
{
    std::fprintf(stderr, "usage: %s [--limit BYTES] [--ca-file PEM] [--loopback-only] -- URL\n", FetchProtocol::Program);
    return 64;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    qint64 limit = 4 * 1024 * 1024;
    QUrl address;
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // An option that lacks its value matches no branch and ends in the usage text.
        if (arg == QLatin1String("--limit") && i + 1 < args.size()) {
            bool ok = false;
            limit = args.at(++i).toLongLong(&ok);
            if (!ok || limit <= 0)
                return Usage();
        } else if (arg == QLatin1String("--ca-file") && i + 1 < args.size()) {
            const QList<QSslCertificate> authorities = QSslCertificate::fromPath(args.at(++i), QSsl::Pem);
            if (authorities.isEmpty())
                return Usage();
            // Replaces the list, so of several --ca-file options the last one counts.
            Network::setExtraCaCertificates(authorities);
        } else if (arg == QLatin1String("--loopback-only")) {
            Network::setLoopbackOnly(true);
        } else if (arg == QLatin1String("--") && i + 2 == args.size()) {
            // Strict parsing leaves a malformed address invalid instead of repairing it, and the
            // check after the loop rejects it. That check also catches a missing address, which is
            // still empty there.
            address = QUrl(args.at(i + 1), QUrl::StrictMode);
            break;
        } else {
            return Usage();
        }
    }
    if (!Network::isSecureAddress(address))
        return Usage();

    // The program closes the helper's input when it cancels or ends.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            // At end of input the descriptor stays readable, so the notifier would keep firing
            // until the loop ends. Bytes that do arrive are read and dropped.
            input.setEnabled(false);
            QCoreApplication::exit(3);
        }
    });
    Transfer transfer(limit);
    // Started from inside the event loop: a refused address calls exit() at once, which has no
    // effect before exec() runs.
    QTimer::singleShot(0, [&] { transfer.Start(address); });
    return app.exec();
}
