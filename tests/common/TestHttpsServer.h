#pragma once
// An HTTPS server inside the test process and the certificates it needs, made by openssl at
// test time: a test CA that the program trusts through the Network seam, a server certificate
// it signed for 127.0.0.1, and one signed by a CA nobody trusts.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

struct TestCertificates {
    // Made once per process; `error` says why when `ok` is false.
    static const TestCertificates &instance();

    bool ok = false;
    QString error;
    QSslCertificate ca;
    QSslCertificate server;      // signed by `ca`
    QSslKey serverKey;
    QSslCertificate stranger;    // signed by a CA nobody trusts
    QSslKey strangerKey;
};

// Trusts the test CA for as long as it lives.
struct TrustTestCa {
    TrustTestCa();
    ~TrustTestCa();
};

class TestHttpsServer : public QTcpServer
{
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location;   // sent as Location
        // Sends the headers and the first part of the body, then waits for ever.
        bool stall = false;
    };

    // `trusted`: the certificate signed by the test CA, else the stranger's.
    explicit TestHttpsServer(bool trusted = true);
    // Listens on 127.0.0.1 at a free port.
    bool start();
    QString url(const QString &path) const;

    void serve(const QString &path, const QByteArray &body) { responses[path] = {200, body, {}, false}; }
    // The program's download server (for Chinese users, in the settings file) becomes this one,
    // and its resource list names a newer version of the program. Listens first if it does not
    // yet; false when it cannot.
    bool ServeNewerVersion();
    void serveFile(const QString &path, const QString &file);
    void redirect(const QString &path, const QString &location, int status = 302)
    {
        responses[path] = {status, {}, location.toUtf8(), false};
    }

    QHash<QString, Response> responses;
    QStringList requests;   // paths, in order

signals:
    // A stalled response has sent its first part.
    void stalled();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void answer(class QSslSocket *socket, const QString &path);
    bool m_trusted;
};
