#pragma once
// The test firmware pack, toolchain templates and a few file helpers for the project writer tests.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace ProjectFixtures {

// The folder of the cross builds' compiler cache, kept in the build folder beside the test
// executables: a clean clone starts it empty and the run fills it.
inline QString CompilerCacheFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/arm-ccache");
}

// The folder of the compiler the project builds find first on the path, empty without ccache or
// the cross compiler. It holds arm-none-eabi-gcc, a script that runs the real compiler through
// ccache on the cache above: the pack's drivers, kernel, USB and lwIP sources are the same in every
// project of a family, so a run compiles them once. ccache refuses the Makefile's assembler
// listing (-Wa,-a...), which would keep every Makefile build out of the cache; the script leaves
// it out (no test reads the listing, and the object and the compiler's messages are the same).
inline QString CachedCompilerFolder()
{
    static const QString folder = [] {
        const QString ccache = QStandardPaths::findExecutable(QStringLiteral("ccache"));
        // The real compiler, not a link to ccache in a folder of such links.
        QString gcc;
        for (const QString &dir : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QFileInfo candidate(dir + QStringLiteral("/arm-none-eabi-gcc"));
            if (candidate.isExecutable() && QFileInfo(candidate.canonicalFilePath()).fileName() != QLatin1String("ccache")) {
                gcc = candidate.absoluteFilePath();
                break;
            }
        }
        if (ccache.isEmpty() || gcc.isEmpty())
            return QString();
        const QString bin = CompilerCacheFolder() + QStringLiteral("/bin");
        const QString path = bin + QStringLiteral("/arm-none-eabi-gcc");
        const QByteArray script = "#!/bin/sh\n"
                                  "# The cross compiler of the project tests, through their compiler cache.\n"
                                  "for a do\n"
                                  "  shift\n"
                                  "  case $a in\n"
                                  "    -Wa,-a*) ;;\n"
                                  "    *) set -- \"$@\" \"$a\" ;;\n"
                                  "  esac\n"
                                  "done\n"
                                  "exec '" + ccache.toLocal8Bit() + "' '" + gcc.toLocal8Bit() + "' \"$@\"\n";
        QFile current(path);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == script && QFileInfo(path).isExecutable())
            return bin;
        current.close();
        // Test processes run side by side: each writes its own copy and moves it into place.
        QDir().mkpath(bin);
        const QString own = path + QStringLiteral(".") + QString::number(QCoreApplication::applicationPid());
        QFile file(own);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
            return QString();
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                            | QFileDevice::ExeOther);
        if (std::rename(QFile::encodeName(own).constData(), QFile::encodeName(path).constData()) != 0) {
            QFile::remove(own);
            return QString();
        }
        return bin;
    }();
    return folder;
}

// The environment of a tool run in folder: the cross compiler through the cache above (paths below
// the folder count relative, so the projects of different temporary folders share entries), and a
// build tool without its own job count runs in parallel.
inline QProcessEnvironment BuildEnvironment(const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString cached = CachedCompilerFolder();
    if (!cached.isEmpty()) {
        env.insert("PATH", cached + ":" + env.value("PATH"));
        env.insert("CCACHE_DIR", CompilerCacheFolder() + QStringLiteral("/cache"));
        env.insert("CCACHE_BASEDIR", QFileInfo(folder).absoluteFilePath());
        env.insert("CCACHE_NOHASHDIR", "1");
    }
    if (!env.contains("CMAKE_BUILD_PARALLEL_LEVEL"))
        env.insert("CMAKE_BUILD_PARALLEL_LEVEL", QString::number(qMax(2, QThread::idealThreadCount())));
    return env;
}

// Runs a program to its end; false when it did not start, crashed or failed. The output goes to *log.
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
