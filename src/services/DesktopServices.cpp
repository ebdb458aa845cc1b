#include "DesktopServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace {
DesktopServices *&current()
{
    static DesktopServices *services = nullptr;
    return services;
}
} // namespace

DesktopServices &DesktopServices::instance()
{
    static QtDesktopServices real;
    return current() ? *current() : real;
}

void DesktopServices::setInstance(DesktopServices *services)
{
    current() = services;
}

bool QtDesktopServices::openUrl(const QUrl &url, std::function<void()> failedLater)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Handed to xdg-open, an address counts as opened once the script starts, even when no
    // application takes it: run the opener and hear its exit status, however long it takes (a
    // browser run in the foreground answers only when it ends), without waiting for it here.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                         [process, failedLater](int code, QProcess::ExitStatus status) {
                             process->deleteLater();
                             if ((status != QProcess::NormalExit || code != 0) && failedLater)
                                 failedLater();
                         });
        process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
        if (!process->waitForStarted()) {
            delete process;
            return false;
        }
        return true;
    }
#endif
    return QDesktopServices::openUrl(url);
}
