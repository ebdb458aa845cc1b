/*
 * Runs one download in a helper process and turns what the helper writes into signals. start()
 * builds the command line and launches the helper; its standard output is passed on as body bytes,
 * while its standard error is cut into lines that report progress, TLS problems and the outcome.
 * Exited drains both streams, checks the reported outcome against the exit status and hands the
 * result to Conclude. The settings are shared by the whole process and read at each start.
 */
#include "NetworkFetch.h"

#include "FetchProtocol.h"
#include "SpawnedProcess.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

namespace {
struct Settings {
    bool loopbackOnly = false;
    QString helper;
    // Kept here because QTemporaryFile removes its file when destroyed, while the helper is given
    // only the path.
    std::unique_ptr<QTemporaryFile> authorities;
};

Settings &settings()
{
    static Settings held;
    return held;
}

// Cancelled and HelperFailed have no word here: this side decides them, so a helper cannot report
// them.
const struct {
    const char *name;
    NetworkFetch::End end;
} EndKinds[] = {
    {FetchProtocol::Done, NetworkFetch::End::Done},
    {FetchProtocol::Refused, NetworkFetch::End::Refused},
    {FetchProtocol::Overdue, NetworkFetch::End::Overdue},
    {FetchProtocol::Unreachable, NetworkFetch::End::Unreachable},
    {FetchProtocol::Failed, NetworkFetch::End::Failed},
    {FetchProtocol::Redirects, NetworkFetch::End::Redirects},
    {FetchProtocol::Insecure, NetworkFetch::End::Insecure},
    {FetchProtocol::TooLarge, NetworkFetch::End::TooLarge},
    {FetchProtocol::SslFailed, NetworkFetch::End::SslFailed},
};
} // namespace

NetworkFetch::NetworkFetch(QObject *parent) : QObject(parent) {}

NetworkFetch::~NetworkFetch()
{
    if (isRunning()) {
        // Disconnected first, so that the wait cannot deliver signals to an object being
        // destroyed.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

bool NetworkFetch::isSecureAddress(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void NetworkFetch::setExtraCaCertificates(const QByteArray &pem)
{
    settings().authorities.reset();
    if (pem.isEmpty())
        return;
    auto file = std::make_unique<QTemporaryFile>();
    // Flushed because another process reads the file by its path; if a step fails, no added
    // authorities are set.
    if (file->open() && file->write(pem) == pem.size() && file->flush())
        settings().authorities = std::move(file);
}

void NetworkFetch::setLoopbackOnly(bool on)
{
    settings().loopbackOnly = on;
}

void NetworkFetch::setHelperProgram(const QString &path)
{
    settings().helper = path;
}

QString NetworkFetch::helperProgram()
{
    if (!settings().helper.isEmpty())
        return settings().helper;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FetchProtocol::Program);
}

bool NetworkFetch::isRunning() const
{
    return m_process && m_process->isRunning();
}

void NetworkFetch::start(const QUrl &url, qint64 limit)
{
    if (m_process) {
        // The earlier run is cut off before the kill, so its output and exit cannot mix with the
        // state reset below.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
        m_process->deleteLater();
    }
    m_errorText.clear();
    m_ssl.clear();
    m_hasEnd = false;
    m_end = End::HelperFailed;
    m_endText.clear();
    m_cancelled = false;
    m_concluded = false;

    QStringList args{QStringLiteral("--limit"), QString::number(limit)};
    if (settings().authorities)
        args << QStringLiteral("--ca-file") << settings().authorities->fileName();
    if (settings().loopbackOnly)
        args << QStringLiteral("--loopback-only");
    // The "--" keeps the address from being taken for an option.
    args << QStringLiteral("--") << url.toString(QUrl::FullyEncoded);

    ++m_run;
    m_process = new SpawnedProcess(this);
    connect(m_process, &SpawnedProcess::readyReadStandardOutput, this,
            [this] {
                // Read even after a cancel, but then dropped.
                const QByteArray data = m_process->readAllStandardOutput();
                if (!m_cancelled)
                    emit dataArrived(data);
            });
    connect(m_process, &SpawnedProcess::readyReadStandardError, this, [this] { ReadErrorLines(false); });
    connect(m_process, &SpawnedProcess::finished, this, &NetworkFetch::Exited);
    // Its input stays open while it runs: the helper ends when it closes.
    if (!m_process->start(helperProgram(), args)) {
        // Told from the event loop, as every other end is: the caller waits for it there.
        QTimer::singleShot(0, this, [this, run = m_run] {
            // A start() made before this timer fires raises m_run, say from 4 to 5, and the call
            // holding 4 does nothing.
            if (run == m_run)
                Conclude(m_cancelled ? End::Cancelled : End::HelperFailed,
                         tr("the download helper could not be started"));
        });
    }
}

void NetworkFetch::cancel()
{
    // Set before the kill, so that Exited reports Cancelled whatever outcome was read.
    m_cancelled = true;
    if (isRunning())
        m_process->kill();
}

void NetworkFetch::ReadErrorLines(bool all)
{
    m_errorText += m_process->readAllStandardError();
    int from = 0;
    for (int end; (end = m_errorText.indexOf('\n', from)) >= 0; from = end + 1)
        Line(m_errorText.mid(from, end - from));
    // An unfinished line waits for its rest: "ab\ncd" passes on "ab" and keeps "cd".
    m_errorText.remove(0, from);
    if (all && !m_errorText.isEmpty()) {
        Line(m_errorText);
        m_errorText.clear();
    }
}

void NetworkFetch::Line(const QByteArray &line)
{
    if (!line.startsWith(FetchProtocol::Prefix))
        return;
    const QByteArray rest = line.mid(int(qstrlen(FetchProtocol::Prefix)));
    const int blank = rest.indexOf(' ');
    const QByteArray what = blank < 0 ? rest : rest.left(blank);
    const QString text = blank < 0 ? QString() : QString::fromUtf8(rest.mid(blank + 1));
    if (what == FetchProtocol::Address) {
        // Strict parsing yields an invalid QUrl for a malformed address instead of a corrected
        // one.
        emit addressStarted(QUrl(text, QUrl::StrictMode));
    } else if (what == FetchProtocol::Total) {
        bool ok = false;
        const qint64 total = text.toLongLong(&ok);
        if (ok)
            emit totalAnnounced(total);
    } else if (what == FetchProtocol::Ssl) {
        m_ssl << text;
    } else if (what == FetchProtocol::End && !m_hasEnd) {
        const int space = text.indexOf(QLatin1Char(' '));
        const QString kind = space < 0 ? text : text.left(space);
        for (const auto &known : EndKinds)
            if (kind == QLatin1String(known.name)) {
                // The first known outcome stands; an unknown word leaves m_hasEnd false.
                m_hasEnd = true;
                m_end = known.end;
                m_endText = space < 0 ? QString() : text.mid(space + 1);
            }
    }
}

void NetworkFetch::Exited()
{
    // All of the body and every line first.
    const QByteArray rest = m_process->readAllStandardOutput();
    if (!rest.isEmpty() && !m_cancelled)
        emit dataArrived(rest);
    ReadErrorLines(true);
    if (m_cancelled)
        return Conclude(End::Cancelled, QString());
    const bool clean = !m_process->crashed();
    // Done must come with exit code 0 and the other outcomes with a nonzero one: Done with code 3
    // becomes HelperFailed.
    if (!m_hasEnd || !clean || (m_end == End::Done) != (m_process->exitCode() == 0))
        return Conclude(End::HelperFailed, tr("the download helper ended without a result"));
    Conclude(m_end, m_endText);
}

void NetworkFetch::Conclude(End end, const QString &text)
{
    if (m_concluded)
        return;
    // Set before the signals, so that a slot of ended that calls start() keeps the value reset
    // there.
    m_concluded = true;
    if (end == End::SslFailed)
        emit sslErrors(m_ssl);
    emit ended(end, text);
}
