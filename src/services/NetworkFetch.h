#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QUrl>

class SpawnedProcess;

// The program's one way onto the network: one verified HTTPS GET, run by the fetch helper in a
// process of its own (see FetchProtocol.h), so that the TLS library and the network stack are
// never loaded into this one. The helper verifies the server's certificate against the system's
// authorities (and, in tests, the ones added here), over the secure protocol versions only, and
// follows up to a few redirections, each to an https address.
class NetworkFetch : public QObject
{
    Q_OBJECT
public:
    enum class End {
        Done,
        Refused,
        Overdue,
        Unreachable,
        Failed,
        Redirects,
        Insecure,
        TooLarge,
        SslFailed,
        Cancelled,
        HelperFailed, // the helper did not start, or ended without saying how
    };

    explicit NetworkFetch(QObject *parent = nullptr);
    ~NetworkFetch() override;

    // Starts the transfer; at most `limit` bytes of body are accepted. Always ends with `ended`.
    void start(const QUrl &url, qint64 limit);
    // Ends the transfer at once (`ended` with Cancelled follows).
    void cancel();
    bool isRunning() const;

    static bool isSecureAddress(const QUrl &url);
    // PEM authorities trusted beside the system's (tests serve files with a CA of their own);
    // empty restores the system's alone.
    static void setExtraCaCertificates(const QByteArray &pem);
    // Tests turn this on so that nothing they run reaches beyond this machine.
    static void setLoopbackOnly(bool on);
    // The helper beside the program unless set (tests and benchmarks live elsewhere).
    static void setHelperProgram(const QString &path);
    static QString helperProgram();

signals:
    void addressStarted(const QUrl &url);
    void totalAnnounced(qint64 bytes);
    void dataArrived(const QByteArray &data);
    // The certificate or TLS problems; the transfer ends with SslFailed.
    void sslErrors(const QStringList &texts);
    void ended(NetworkFetch::End end, const QString &text);

private:
    void ReadErrorLines(bool all);
    void Line(const QByteArray &line);
    void Exited();
    void Conclude(End end, const QString &text);

    SpawnedProcess *m_process = nullptr;
    int m_run = 0; // counts the starts: a late word of an earlier one is not this one's
    QByteArray m_errorText;
    QStringList m_ssl;
    bool m_hasEnd = false;
    End m_end = End::HelperFailed;
    QString m_endText;
    bool m_cancelled = false;
    bool m_concluded = true;
};
