#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The helper's one way onto the network: HTTPS GET requests whose server certificate is
// verified against the system's authorities (and, in tests, the ones added here), over the
// secure protocol versions only. Redirections are not followed here; the caller decides.
class Network : public QObject
{
    Q_OBJECT
public:
    explicit Network(QObject *parent = nullptr);
    ~Network() override;

    // A GET of an https address; nullptr for any other scheme, and for other hosts than this
    // machine while loopback-only is on.
    QNetworkReply *get(const QUrl &url);
    QNetworkAccessManager *manager() const { return m_manager; }

    static bool isSecureAddress(const QUrl &url);
    // The TLS settings every request carries.
    static QSslConfiguration tlsConfiguration();
    // Authorities trusted beside the system's (tests serve files with a CA of their own);
    // an empty list restores the system's alone.
    static void setExtraCaCertificates(const QList<QSslCertificate> &certificates);
    // Tests turn this on so that nothing they run reaches beyond this machine.
    static void setLoopbackOnly(bool on);
    static bool isAllowedHost(const QUrl &url);

private:
    QNetworkAccessManager *m_manager;
};
