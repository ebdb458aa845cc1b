#pragma once
// The test firmware pack, toolchain templates and a few file helpers for the project writer tests.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

namespace ProjectFixtures {

// Runs a program to its end; false when it did not start, crashed or failed. The output goes to *log.
// The environment of a tool run in folder: the cross compiler goes through the compiler cache
// where one is installed (the pack's drivers are the same in every project a test builds; paths
// below the folder count relative, so the projects of different temporary folders share entries),
// and a build tool without its own job count runs in parallel.
inline QProcessEnvironment BuildEnvironment(const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString masquerade = QStringLiteral("/usr/lib/ccache");
    if (QFileInfo::exists(masquerade + "/arm-none-eabi-gcc")) {
        env.insert("PATH", masquerade + ":" + env.value("PATH"));
        env.insert("CCACHE_BASEDIR", QFileInfo(folder).absoluteFilePath());
        env.insert("CCACHE_NOHASHDIR", "1");
    }
    if (!env.contains("CMAKE_BUILD_PARALLEL_LEVEL"))
        env.insert("CMAKE_BUILD_PARALLEL_LEVEL", QString::number(qMax(2, QThread::idealThreadCount())));
    return env;
}

inline bool Run(const QString &program, const QStringList &args, const QString &folder, QString *log = nullptr,
                int timeoutMs = 300000)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(BuildEnvironment(folder));
    process.start(program, args);
    const bool finished = process.waitForFinished(timeoutMs);
    const QString output = QString::fromLocal8Bit(process.readAll());
    const bool ran = finished && process.exitStatus() == QProcess::NormalExit;
    if (log)
        *log = program + " " + args.join(' ') + "\n" + output + (ran ? QString() : process.errorString());
    return ran && process.exitCode() == 0;
}

// Writes <family>_Firmware_Library_<version>/ below outDir with tools/make_firmware_pack.py and
// returns its path; empty on failure (the script's output in *log).
inline QString MakePack(const QString &outDir, const QString &family = QStringLiteral("VN48C536E_539"),
                        const QString &version = QStringLiteral("V2.1.0"), QString *log = nullptr)
{
    const QString script = QStringLiteral(FORGE_SOURCE_DIR) + "/tools/make_firmware_pack.py";
    if (!Run(QStringLiteral("python3"), {script, outDir, "--family", family, "--version", version}, outDir, log))
        return QString();
    const QString pack = outDir + "/" + family + "_Firmware_Library_" + version;
    return QFileInfo(pack).isDir() ? pack : QString();
}

inline QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

inline bool WriteText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toLatin1()) == text.size();
}

inline bool AppendText(const QString &path, const QString &text)
{
    return WriteText(path, ReadText(path) + text);
}

// A copy of the shipped templates of the series.
inline QString Templates(const QString &dir)
{
    const QString templates = dir + "/projectTemplate/VN48C536E";
    const QString shipped = QStringLiteral(FORGE_SOURCE_DIR) + "/resources/VN48DB/projectTemplate/VN48C536E";
    QDirIterator it(shipped, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        WriteText(templates + "/" + QDir(shipped).relativeFilePath(file), ReadText(file));
    }
    return templates;
}

// PID whose flash code gives the size (KB) of the table; RAM code 5 (96 KB).
inline int PidWithFlash(int flashCode)
{
    return (flashCode << 6) | (5 << 16);
}

} // namespace ProjectFixtures
