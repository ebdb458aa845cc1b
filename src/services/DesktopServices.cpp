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

// How long a local file's opener may take to say that nothing takes the file.
const int OpenerAnswerMs = 2000;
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

bool QtDesktopServices::openUrl(const QUrl &url)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Handed to xdg-open, a local file counts as opened once the script starts, even when no
    // application takes it: run the opener and read its answer. One still running after the
    // wait has handed the file to an application.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (url.isLocalFile() && !opener.isEmpty()) {
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                         &QObject::deleteLater);
        process->start(opener, {url.toLocalFile()});
        if (!process->waitForStarted()) {
            process->deleteLater();
            return false;
        }
        if (!process->waitForFinished(OpenerAnswerMs))
            return true;
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    }
#endif
    return QDesktopServices::openUrl(url);
}
