/*
 * Runs the host's gcc over C code and reports whether it was accepted, together with the messages.
 * CompileC takes the text itself and writes it with its headers into a temporary folder;
 * CompileFiles takes paths and creates only small wrapper sources for headers. Both need gcc on
 * the search path and FORGE_TEST_FIRMWARE_DIR defined as a string literal by the build, and both
 * block until the compiler ends.
 */
#pragma once

// Compiles a generated C text against the test firmware headers with the host compiler, syntax
// only. Header-only so every test area can include it.

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace FirmwareCompile {

// ok stays false until gcc has exited with 0, so each early return reports failure with its reason
// in output. Warnings alone leave ok true with output filled.
struct Result {
    bool ok = false;
    QString output;     // compiler messages
};

// extraFiles: file name -> text, written beside the source (generated headers).
inline Result CompileC(const QString &source, const QList<QPair<QString, QString>> &extraFiles = {},
                       const QStringList &includeDirs = {})
{
    Result result;
    // Deletes the folder on every return path. The process below is declared later and so
    // destroyed first, which keeps the files in place while gcc may still read them.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        result.output = QStringLiteral("no temporary folder");
        return result;
    }
    // The QFile closes when the lambda returns, so the text is on disk before gcc starts. A
    // repeated name overwrites the earlier file.
    auto write = [&](const QString &name, const QString &text) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(text.toLatin1());
        return true;
    };
    for (const auto &file : extraFiles) {
        if (!write(file.first, file.second)) {
            result.output = QStringLiteral("cannot write ") + file.first;
            return result;
        }
    }
    if (!write(QStringLiteral("generated.c"), source)) {
        result.output = QStringLiteral("cannot write the source");
        return result;
    }
    // gcc searches these folders in order: generated headers win over test firmware headers of the
    // same name, and includeDirs come last.
    QStringList args = {QStringLiteral("-std=gnu17"), QStringLiteral("-fsyntax-only"),
                        QStringLiteral("-Werror=implicit-function-declaration"),
                        QStringLiteral("-I") + dir.path(),
                        QStringLiteral("-I") + QStringLiteral(FORGE_TEST_FIRMWARE_DIR),
                        QStringLiteral("-I") + QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/freertos")};
    for (const QString &inc : includeDirs)
        args << QStringLiteral("-I") + inc;
    args << dir.filePath(QStringLiteral("generated.c"));
    QProcess gcc;
    // gcc writes its messages to standard error; without merging, readAll would return standard
    // output only.
    gcc.setProcessChannelMode(QProcess::MergedChannels);
    gcc.start(QStringLiteral("gcc"), args);
    // False both when gcc cannot be started and when it runs longer than 60 seconds.
    if (!gcc.waitForFinished(60000)) {
        result.output = QStringLiteral("gcc did not run: ") + gcc.errorString();
        return result;
    }
    result.output = QString::fromLocal8Bit(gcc.readAll());
    // The exit code means something only after a normal exit, so a crashed compiler is ruled out
    // first.
    result.ok = gcc.exitStatus() == QProcess::NormalExit && gcc.exitCode() == 0;
    return result;
}

// Compiles C files in one compiler run, syntax only, with each "NAME" or "NAME=VALUE" of defines;
// each header is compiled on its own through a source that includes it alone.
inline Result CompileFiles(const QStringList &sources, const QStringList &headers, const QStringList &defines,
                           const QStringList &includeDirs = {})
{
    Result result;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        result.output = QStringLiteral("no temporary folder");
        return result;
    }
    QStringList inputs = sources;
    for (int i = 0; i < headers.size(); ++i) {
        // Numbered by position, so headers with equal file names in different folders get separate
        // wrappers.
        const QString path = dir.filePath(QStringLiteral("header%1.c").arg(i));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            result.output = QStringLiteral("cannot write ") + path;
            return result;
        }
        f.write("#include \"" + headers.at(i).toLocal8Bit() + "\"\n");
        inputs << path;
    }
    // gcc fails when given no input, whereas having nothing to check counts as success.
    if (inputs.isEmpty()) {
        result.ok = true;
        return result;
    }
    QStringList args = {QStringLiteral("-std=gnu17"), QStringLiteral("-fsyntax-only"),
                        QStringLiteral("-Werror=implicit-function-declaration"),
                        QStringLiteral("-I") + QStringLiteral(FORGE_TEST_FIRMWARE_DIR),
                        QStringLiteral("-I") + QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/freertos")};
    for (const QString &define : defines)
        args << QStringLiteral("-D") + define;
    for (const QString &inc : includeDirs)
        args << QStringLiteral("-I") + inc;
    args << inputs;
    QProcess gcc;
    gcc.setProcessChannelMode(QProcess::MergedChannels);
    gcc.start(QStringLiteral("gcc"), args);
    if (!gcc.waitForFinished(120000)) {
        result.output = QStringLiteral("gcc did not run: ") + gcc.errorString();
        return result;
    }
    result.output = QString::fromLocal8Bit(gcc.readAll());
    result.ok = gcc.exitStatus() == QProcess::NormalExit && gcc.exitCode() == 0;
    return result;
}

} // namespace FirmwareCompile
