/*
 * Builds HTTPS GET requests and returns a null reply for an address that is not https or a host
 * the loopback switch excludes. The extra authorities and the switch are shared by the whole
 * process and read anew by each get(), so they must be set before the requests they should affect.
 */
#include "Network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>

namespace {
QList<QSslCertificate> &extraAuthorities()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

bool &loopbackOnly()
{
    static bool on = false;
    return on;
}

// A server that stops sending for this long ends the transfer with an error.
constexpr int TransferTimeoutMs = 30000;
} // namespace

Network::Network(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)) {}

Network::~Network() = default;

bool Network::isSecureAddress(const QUrl &url)
{
    // QUrl lowercases the scheme, so HTTPS in capitals passes too.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QSslConfiguration Network::tlsConfiguration()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::SecureProtocols);
    if (!extraAuthorities().isEmpty())
        tls.setCaCertificates(tls.caCertificates() + extraAuthorities());
    return tls;
}

void Network::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    extraAuthorities() = certificates;
}

void Network::setLoopbackOnly(bool on)
{
    loopbackOnly() = on;
}

bool Network::isAllowedHost(const QUrl &url)
{
    // Compares the host's text without a lookup, so ::1 is refused while the switch is on.
    return !loopbackOnly() || url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost");
}

QNetworkReply *Network::get(const QUrl &url)
{
    if (!isSecureAddress(url))
        return nullptr;
    if (!isAllowedHost(url))
        return nullptr;
    QNetworkRequest request(url);
    request.setSslConfiguration(tlsConfiguration());
    // The reply finishes with the redirecting answer itself, so a further hop needs its own get()
    // and passes its checks.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    return m_manager->get(request);
}
