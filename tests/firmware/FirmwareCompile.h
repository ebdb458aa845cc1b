#pragma once

// Compiles a generated C text against the test firmware headers with the host compiler, syntax
// only. Header-only so every test area can include it.

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace FirmwareCompile {

struct Result {
    bool ok = false;
    QString output;     // compiler messages
};

// extraFiles: file name -> text, written beside the source (generated headers).
inline Result CompileC(const QString &source, const QList<QPair<QString, QString>> &extraFiles = {},
                       const QStringList &includeDirs = {})
{
    Result result;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        result.output = QStringLiteral("no temporary folder");
        return result;
    }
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
    QStringList args = {QStringLiteral("-std=gnu17"), QStringLiteral("-fsyntax-only"),
                        QStringLiteral("-Werror=implicit-function-declaration"),
                        QStringLiteral("-I") + dir.path(),
                        QStringLiteral("-I") + QStringLiteral(FORGE_TEST_FIRMWARE_DIR),
                        QStringLiteral("-I") + QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/freertos")};
    for (const QString &inc : includeDirs)
        args << QStringLiteral("-I") + inc;
    args << dir.filePath(QStringLiteral("generated.c"));
    QProcess gcc;
    gcc.setProcessChannelMode(QProcess::MergedChannels);
    gcc.start(QStringLiteral("gcc"), args);
    if (!gcc.waitForFinished(60000)) {
        result.output = QStringLiteral("gcc did not run: ") + gcc.errorString();
        return result;
    }
    result.output = QString::fromLocal8Bit(gcc.readAll());
    result.ok = gcc.exitStatus() == QProcess::NormalExit && gcc.exitCode() == 0;
    return result;
}

} // namespace FirmwareCompile
