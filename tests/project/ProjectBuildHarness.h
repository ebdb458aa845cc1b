#pragma once
// A project laid out by the project writer from the test pack and the shipped templates, with
// hand-written sources where code generation puts its own (project/src, project/inc): what the
// writers make must build or, for the IDEs that cannot run here, hold together.

#include "ProjectFixtures.h"
#include "output/project/GenerateProjectThread.h"
#include "output/project/ProjectModel.h"
#include "output/project/ProjectTables.h"

#include <QDirIterator>
#include <QMap>

#include <sys/stat.h>

namespace ProjectBuildHarness {

// The shipped templates of a series.
inline QString ShippedTemplates(const QString &series = QStringLiteral("VN48C536E"))
{
    return QStringLiteral(FORGE_SOURCE_DIR) + "/resources/VN48DB/projectTemplate/" + series;
}

// The driver modules of the test pack's VN48C536E_539 family, as its driver headers name them.
inline QStringList PackModules()
{
    return {"acc", "adc", "bpr", "can", "crc", "crm", "dac", "debug", "dma", "emac", "ertc", "exint", "flash", "gpio",
            "i2c", "misc", "pwc", "rtc", "scfg", "sdio", "spi", "tmr", "usart", "usb", "wdt", "wwdt", "xmc"};
}

// The same as the generators name them.
inline QStringList FamilyDrivers(const QString &code = QStringLiteral("vn48c536e_539"))
{
    QStringList modules;
    for (const QString &m : PackModules())
        modules << code + "_" + m;
    return modules;
}

// The model of the IDE writers' tests: VN48C536ERGT7 (a dashed series, 1024 KB, letter G,
// 96 KB RAM), project Demo, the test pack's drivers, gpio and crm needed.
inline ProjectModel ChipModel(const QString &toolchainDir = QString())
{
    ProjectModel m;
    m.toolchainDir = toolchainDir;
    m.projectName = "Demo";
    m.seriesName = "VN48C536E";
    m.device = "VN48C536ERGT7";
    m.deviceSymbol = "VN48C536ERGT7";
    m.flashLetter = 'G';
    m.linkerName = "VN48C536ExG_FLASH.ld";
    m.icfName = "VN48C536ExG.icf";
    m.pidFlashKb = 1024;
    m.flashSize = 1024 * 1024;
    m.sramSize = 96 * 1024;
    m.driverModuleNames = PackModules();
    m.allDriverModules = FamilyDrivers();
    m.usedDriverModules = QStringList{"vn48c536e_539_crm", "vn48c536e_539_gpio"};
    return m;
}

// The shipped templates of a toolchain copied into dir/project/<toolchain>; that folder.
inline QString PlaceTemplates(const QString &dir, const QString &toolchain)
{
    const QString folder = dir + "/project/" + toolchain;
    const QString from = ShippedTemplates() + "/" + toolchain;
    for (const QString &name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        ProjectFixtures::WriteText(folder + "/" + name, ProjectFixtures::ReadText(from + "/" + name));
    return folder;
}

// The writer for a VN48C536ECBT7 project "Blinky" (128 KB flash, 32 KB RAM).
inline std::unique_ptr<GenerateProjectThread> Writer(int toolchain, const QString &project, const QString &pack,
                                                     int heap = 0x200, int stack = 0x400)
{
    std::unique_ptr<GenerateProjectThread> t(
        new GenerateProjectThread("VN48C536E", "VN48C536ECBT7", ProjectFixtures::PidWithFlash(7)));
    t->SetProjectParameters(toolchain, "Blinky", project, ShippedTemplates(), pack, heap, stack, true, false);
    t->FlashSize = 128 * 1024;
    t->SramSize = 32 * 1024;
    t->SetAllDriverModules(FamilyDrivers());
    t->SetUsedDriverModules({"vn48c536e_539_crm", "vn48c536e_539_gpio", "vn48c536e_539_misc"});
    return t;
}

// Runs the writer to its end; its result, with the failure text in *failure.
inline int Run(GenerateProjectThread &writer, QString *failure = nullptr)
{
    writer.start();
    writer.wait();
    if (failure)
        *failure = writer.FailureText() + "\n" + writer.Diagnostics().join("\n");
    return writer.Result();
}

// The sources code generation would write: the test's stand-ins and the shipped system calls.
inline bool PlaceSources(const QString &project)
{
    const QString app = QStringLiteral(FORGE_TEST_DATA_DIR) + "/project/app/";
    bool ok = true;
    for (const QString &name : QDir(app).entryList(QDir::Files)) {
        const QString folder = name.endsWith(".h") ? "/project/inc/" : "/project/src/";
        ok = ProjectFixtures::WriteText(project + folder + name, ProjectFixtures::ReadText(app + name)) && ok;
    }
    for (const char *name : {"syscalls.c", "sysmem.c"}) {
        QFile file(QStringLiteral(":/srcode/VN48C536E_539/") + name);
        ok = file.open(QIODevice::ReadOnly)
             && ProjectFixtures::WriteText(project + "/project/src/" + name, QString::fromLatin1(file.readAll())) && ok;
    }
    return ok;
}

// Every file below the folder but the build output, by relative path.
inline QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(folder).relativeFilePath(path);
        if (rel.startsWith("build/"))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(rel, file.readAll());
    }
    return files;
}

// Each file's modification time (nanoseconds) and inode below the folder, as Snapshot lists them:
// a file written again, even with the same bytes, shows in them.
inline QMap<QString, QString> Stamps(const QString &folder)
{
    QMap<QString, QString> stamps;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(folder).relativeFilePath(path);
        struct stat st {};
        if (rel.startsWith("build/") || ::stat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        stamps.insert(rel, QStringLiteral("%1.%2 inode %3")
                               .arg(qint64(st.st_mtim.tv_sec))
                               .arg(qint64(st.st_mtim.tv_nsec))
                               .arg(quint64(st.st_ino)));
    }
    return stamps;
}

// Empty when the two contents are equal; otherwise the name and the first line that differs in
// each, so a failure says what changed.
inline QString Changed(const QString &name, const QByteArray &before, const QByteArray &after)
{
    if (before == after)
        return QString();
    const QList<QByteArray> a = before.split('\n');
    const QList<QByteArray> b = after.split('\n');
    int line = 0;
    while (line < a.size() && line < b.size() && a.at(line) == b.at(line))
        ++line;
    return QStringLiteral("%1 changed at line %2:\n- %3\n+ %4")
        .arg(name)
        .arg(line + 1)
        .arg(QString::fromUtf8(a.value(line)), QString::fromUtf8(b.value(line)));
}

} // namespace ProjectBuildHarness
