/*
 * Answers HTTPS requests on the loopback address with canned responses, using two certificate
 * chains that the openssl command makes on first use. TestCertificates::instance() builds and
 * keeps the chains, and TrustTestCa hands the test CA to NetworkFetch while it lives. start() must
 * succeed before url() is used, since the port is known only then. A connection collects its
 * request up to the blank line; answer() then records the path and looks it up in `responses`.
 */
#include "TestHttpsServer.h"

#include "chipdb/ChipDatabaseReader.h"
#include "services/AppPaths.h"
#include "services/NetworkFetch.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>

#include <memory>

namespace {
bool Openssl(const QStringList &args, const QString &folder, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Merged, so that readAll() below also returns what openssl writes to its error output;
    // errorString() adds the reason when the program could not be started.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), args);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    *error = "openssl " + args.join(' ') + "\n" + QString::fromLocal8Bit(process.readAll()) + process.errorString();
    return false;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A CA and a server certificate for 127.0.0.1 signed by it, below `folder` with the prefix.
bool MakeChain(const QString &folder, const QString &prefix, QString *error)
{
    const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    QFile ext(folder + "/" + prefix + "server.ext");
    if (!ext.open(QIODevice::WriteOnly)
        || ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                     "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n") < 0)
        return false;
    ext.close();
    // The order matters: the third command signs the request of the second with the CA files of
    // the first. The && stops at the first failure, whose output stays in `error`.
    return Openssl(QStringList{"req", "-x509"} + ec
                       + QStringList{"-keyout", prefix + "ca.key", "-out", prefix + "ca.crt", "-days", "2", "-subj",
                                     "/CN=Forge Test CA " + prefix, "-addext", "basicConstraints=critical,CA:TRUE",
                                     "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                   folder, error)
           && Openssl(QStringList{"req"} + ec
                          + QStringList{"-keyout", prefix + "server.key", "-out", prefix + "server.csr", "-subj",
                                        "/CN=127.0.0.1"},
                      folder, error)
           && Openssl({"x509", "-req", "-in", prefix + "server.csr", "-CA", prefix + "ca.crt", "-CAkey", prefix + "ca.key",
                       "-CAcreateserial", "-out", prefix + "server.crt", "-days", "2", "-extfile", prefix + "server.ext"},
                      folder, error);
}

TestCertificates Make()
{
    TestCertificates made;
    QTemporaryDir dir;
    // The prefixes keep the two chains' files apart in one folder. The folder goes when `dir`
    // does, so the files are read into memory before the return.
    if (!MakeChain(dir.path(), "test-", &made.error) || !MakeChain(dir.path(), "stranger-", &made.error))
        return made;
    made.ca = QSslCertificate(ReadAll(dir.filePath("test-ca.crt")), QSsl::Pem);
    made.server = QSslCertificate(ReadAll(dir.filePath("test-server.crt")), QSsl::Pem);
    made.serverKey = QSslKey(ReadAll(dir.filePath("test-server.key")), QSsl::Ec, QSsl::Pem);
    made.stranger = QSslCertificate(ReadAll(dir.filePath("stranger-server.crt")), QSsl::Pem);
    made.strangerKey = QSslKey(ReadAll(dir.filePath("stranger-server.key")), QSsl::Ec, QSsl::Pem);
    // ReadAll() gives an empty array for a file it cannot open, and a certificate or key made from
    // that is null, so missing and malformed files both end here.
    made.ok = !made.ca.isNull() && !made.server.isNull() && !made.serverKey.isNull() && !made.stranger.isNull()
              && !made.strangerKey.isNull();
    if (!made.ok)
        made.error = QStringLiteral("the certificates openssl made could not be read");
    return made;
}
} // namespace

const TestCertificates &TestCertificates::instance()
{
    // Made on the first call and kept for the process, a failure included: later calls do not run
    // openssl again.
    static const TestCertificates certificates = Make();
    return certificates;
}

TrustTestCa::TrustTestCa()
{
    NetworkFetch::setExtraCaCertificates(TestCertificates::instance().ca.toPem());
}

TrustTestCa::~TrustTestCa()
{
    // Sets an empty value rather than the one that was there before, so two of these must not
    // overlap.
    NetworkFetch::setExtraCaCertificates({});
}

TestHttpsServer::TestHttpsServer(bool trusted) : m_trusted(trusted) {}

bool TestHttpsServer::start()
{
    return TestCertificates::instance().ok && listen(QHostAddress::LocalHost, 0);
}

QString TestHttpsServer::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void TestHttpsServer::serveFile(const QString &path, const QString &file)
{
    serve(path, ReadAll(file));
}

void TestHttpsServer::incomingConnection(qintptr socketDescriptor)
{
    const TestCertificates &certificates = TestCertificates::instance();
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_trusted ? certificates.server : certificates.stranger);
    socket->setPrivateKey(m_trusted ? certificates.serverKey : certificates.strangerKey);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
            [socket](const QList<QSslError> &) { socket->ignoreSslErrors(); });
    // A request may arrive in pieces; the handler holds this buffer, which keeps them together for
    // as long as the connection lives.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QIODevice::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        if (!buffer->contains("\r\n\r\n"))
            return;
        // "GET /a HTTP/1.1" splits into three parts and gives "/a", with its query if it has one;
        // a line without a blank gives an empty path.
        const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
        buffer->clear();
        answer(socket, line.size() > 1 ? QString::fromUtf8(line.at(1)) : QString());
    });
    // Comes last, because the certificate, the key and the handlers must be in place before the
    // handshake starts.
    socket->startServerEncryption();
}

void TestHttpsServer::answer(QSslSocket *socket, const QString &path)
{
    requests << path;
    const Response response = responses.value(path, Response{404, "not here", {}, false});
    static const QHash<int, QByteArray> reasons{{200, "OK"}, {301, "Moved Permanently"}, {302, "Found"},
                                                 {307, "Temporary Redirect"}, {404, "Not Found"}};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " "
                      + reasons.value(response.status, "Status") + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    // A stalled body of 100 bytes is announced as 400, so the client goes on waiting for 300 that
    // do not come. An empty body would announce 0 and leave nothing to wait for.
    const qint64 length = response.stall ? response.body.size() * 4 : response.body.size();
    head += "Content-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(length)
            + "\r\nConnection: close\r\n\r\n";
    socket->write(head + response.body);
    if (response.stall) {
        socket->flush();
        emit stalled();
        return;
    }
    socket->disconnectFromHost();
}

bool TestHttpsServer::ServeNewerVersion()
{
    if (!isListening() && !start())
        return false;
    // This key is the folder written to the settings below plus the list's file name. The server
    // listens by now, so url() has its port.
    serve("/cn/download/VarnexDownloadResource.xml",
          "<Root><VarnexTool><Entry><Name>VN48 Forge Board</Name><Version>1.3.0</Version>"
          "</Entry></VarnexTool></Root>");
    ChipDatabaseReader::CreateConfigFile(AppPaths::configFile());
    ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "DownloadServerCN", url("/cn/download/"));
    return true;
}
