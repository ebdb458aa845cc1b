// Code generation of a big design, headless, as the generator runs it: VN48C539VGT7 with every
// peripheral page on, FreeRTOS, the USB device CDC class and lwIP under the kernel, each run into a
// new folder; beside it `cp -r` of the same output. Then the same device with nothing enabled, the big
// design generated as a press of "Code view" generates it (a scratch folder written in place), and the
// big design regenerated in place with 1, 2 and 4 MB of user code in main.c beside a copy of that
// main.c (a copy runs at the speed of the disk cache whatever the compiler made of this program).
// Each case runs its program and its baseline in turn; the figure is the median of the pair ratios
// with their spread.
// Usage: bench_generate_big [--runs N] [--user-code-only MB]

#include "BenchProgram.h"
#include "../tests/codegen/ShippedDesign.h"
#include "BenchTable.h"
#include "ProjectTree.h"
#include "app/ProgramStart.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"
#include "chipdb/ChipDatabaseReader.h"
#include "output/project/GenerateProjectThread.h"
#include "output/project/ProjectFileOps.h"
#include "output/project/ProjectTables.h"
#include "services/AppPaths.h"
#include "services/ForgeResources.h"
#include "services/SaveFileWhole.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// The option headers the project writer copies from the pack before a run with lwIP.
bool CopyLwipHeaders(const QString &incDir)
{
    QDir().mkpath(incDir);
    for (const QString &name : GenerateCode_LWIP::OptionHeaderNames()) {
        QString from = QStringLiteral(FORGE_LWIP_INCLUDE_DIR "/lwip/apps/") + name;
        if (name == QLatin1String("opt.h"))
            from = QStringLiteral(FORGE_LWIP_INCLUDE_DIR "/lwip/opt.h");
        else if (name == QLatin1String("ppp_opts.h"))
            from = QStringLiteral(FORGE_LWIP_INCLUDE_DIR "/netif/ppp/ppp_opts.h");
        QFile::remove(incDir + QLatin1Char('/') + name);
        if (!QFile::copy(from, incDir + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// The CDC class headers the project writer copies from the firmware pack before a run.
bool CopyCdcHeaders(const QString &incDir)
{
    const QString usbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");
    for (const QString &header : QDir(usbd).entryList({QStringLiteral("cdc_*.h")})) {
        QFile::remove(incDir + QLatin1Char('/') + header);
        if (!QFile::copy(usbd + QLatin1Char('/') + header, incDir + QLatin1Char('/') + header))
            return false;
    }
    return true;
}

bool Generate(const ShippedDesigns::Design &design, const QString &out, bool middlewares)
{
    if (middlewares && (!CopyLwipHeaders(out + QStringLiteral("/inc")) || !CopyCdcHeaders(out + QStringLiteral("/inc"))))
        return false;
    const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
    design.Fill(*generator);
    if (!generator->Generate(out)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(generator->Failure().file), qPrintable(generator->Failure().step));
        return false;
    }
    return true;
}

// "Generate code" on a firmware pack as the window runs it, without its dialogs: the project
// writer (Makefile) on the pack, the support files the user may edit written once, then the code
// generation, which takes the pack's listed files over.
class ProjectRun
{
public:
    bool Prepare(const QString &workFolder)
    {
        const QString script = QStringLiteral(FORGE_SOURCE_DIR "/tools/make_firmware_pack.py");
        const QString packs = workFolder + QStringLiteral("/packs");
        QDir().mkpath(packs);
        if (QProcess::execute(QStringLiteral("python3"), {script, packs, QStringLiteral("--family"),
                                                          QStringLiteral("VN48C536E_539"), QStringLiteral("--version"),
                                                          QStringLiteral("V2.1.0")})
            != 0)
            return false;
        m_pack = packs + QStringLiteral("/VN48C536E_539_Firmware_Library_V2.1.0");
        for (const McuInfo &mcu : ChipDatabaseReader::ReadMcuList(QStringLiteral("VN48C539")))
            if (mcu.Name == QLatin1String("VN48C539VGT7")) {
                m_flashKb = mcu.Flash.section(QLatin1Char(' '), 0, 0).toInt();
                m_ramKb = mcu.SRAM.section(QLatin1Char(' '), 0, 0).toInt();
            }
        for (int code = 0; code < 23 && m_pid < 0; ++code)
            if (FlashSizeFromPid((code << 6) | (5 << 16)) == m_flashKb)
                m_pid = (code << 6) | (5 << 16);
        return QFileInfo(m_pack).isDir() && m_pid >= 0;
    }

    bool Run(const ShippedDesigns::Design &design, const QString &project) const
    {
        const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        design.Fill(*generator);
        generator->SetIDEType(ToolchainMakefile);
        generator->SetAddNecessaryFileFlag(true);
        GenerateProjectThread writer(QStringLiteral("VN48C539"), QStringLiteral("VN48C539VGT7"), m_pid);
        writer.SetProjectParameters(ToolchainMakefile, QFileInfo(project).fileName(), project,
                                    QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/projectTemplate/VN48C539"),
                                    m_pack, 0x2000, 0x1000, true, false);
        writer.FlashSize = m_flashKb * 1024;
        writer.SramSize = m_ramKb * 1024;
        writer.SetUsedDriverModules(generator->GetUsedDriverFileList());
        writer.SetAllDriverModules(generator->GetDriverFileList());
        const QList<CopyFileRecord> copies = generator->GetCopyFileList();
        writer.SetCopyFileRecords(copies);
        writer.SetListedFilesByGeneration(true);
        writer.SetProjectFileGroups(generator->GetProjectGroupList());
        writer.SetIncludePathsToAdd(generator->GetIncludePathList());
        writer.SetIncludePathsToRemove(generator->GetRemoveIncludePathList());
        writer.SetGeneratedFileNames(generator->GetRemoveFileList());
        writer.start();
        writer.wait();
        if (writer.Result() != 0) {
            std::fprintf(stderr, "project writer: %s\n", qPrintable(writer.FailureText()));
            return false;
        }
        if (!QDir().mkpath(project + QStringLiteral("/project/src")))
            return false;
        for (const char *name : {"syscalls.c", "sysmem.c"}) {
            const QString target = project + QStringLiteral("/project/src/") + QLatin1String(name);
            QFile source(QStringLiteral(":/srcode/") + GetFamilyName(design.kind) + QLatin1Char('/') + QLatin1String(name));
            if (!QFileInfo::exists(target)
                && (!source.open(QIODevice::ReadOnly) || !SaveFileWhole(target, source.readAll())))
                return false;
        }
        generator->SetPackFiles(ProjectFileOps::ListedPackFiles(m_pack, copies));
        if (!generator->Generate(project + QStringLiteral("/project"))) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(generator->Failure().file), qPrintable(generator->Failure().step));
            return false;
        }
        return true;
    }

private:
    QString m_pack;
    int m_flashKb = 0;
    int m_ramKb = 0;
    int m_pid = -1;
};

} // namespace

int main(int argc, char **argv)
{
    bench::BeforeApplication(bench::Platform::Offscreen);
    QApplication app(argc, argv);
    ForgeResources::init();
    QStringList arguments = app.arguments();
    const int runs = bench::TakeRuns(arguments, 5);
    AppPaths::setProgramDir(QStringLiteral(FORGE_BIN_DIR));
    QTemporaryDir work;

    ShippedDesigns::Design big;
    if (!big.Load(QStringLiteral("VN48C539"), QStringLiteral("VN48C539VGT7"))) {
        std::fprintf(stderr, "no VN48C539VGT7 in %s\n", FORGE_BIN_DIR);
        return 1;
    }
    big.EnsureRtosPage();
    big.AllOn();
    big.UseUsbDevice(QStringLiteral("VN48C539"), QStringLiteral("CDC"));
    big.AddLwipPage(true, true);
    ShippedDesigns::Design bare;
    bare.Load(QStringLiteral("VN48C539"), QStringLiteral("VN48C539VGT7"));

    int n = 0;
    bool ok = true;
    const QString first = work.filePath(QStringLiteral("first"));
    ok = Generate(big, first, true);
    // One regeneration with that many MB of user code and nothing else, for an instruction count:
    //   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='GenerateCode_All::Generate*'
    //       build/bench/bench_generate_big --user-code-only 4
    const int only = arguments.indexOf(QStringLiteral("--user-code-only"));
    if (only >= 0) {
        const QString folder = work.filePath(QStringLiteral("only"));
        ok = ok && bench::CopyTree(first, folder)
             && bench::FillMainLoop(folder + QStringLiteral("/src/main.c"), arguments.value(only + 1).toInt());
        ok = ok && Generate(big, folder, true);
        return ok ? 0 : 1;
    }
    const bench::Paired whole = bench::PairedRuns(
        runs, [&] { ok = Generate(big, work.filePath(QStringLiteral("big%1").arg(n++)), true) && ok; },
        [&] { ok = bench::CopyTree(first, work.filePath(QStringLiteral("copy%1").arg(n++))) && ok; });
    const bench::Paired nothing = bench::PairedRuns(
        runs, [&] { ok = Generate(bare, work.filePath(QStringLiteral("bare%1").arg(n++)), false) && ok; },
        [&] { ok = bench::CopyTree(first, work.filePath(QStringLiteral("copy%1").arg(n++))) && ok; });
    if (!ok) {
        std::fprintf(stderr, "the design could not be generated\n");
        return 1;
    }
    // What a press of "Code view" generates: the same run into a scratch folder, each file written in
    // place instead of through a save file.
    const bench::Paired scratch = bench::PairedRuns(
        runs,
        [&] {
            const ScratchWrites writes(true);
            ok = Generate(big, work.filePath(QStringLiteral("view%1").arg(n++)), true) && ok;
        },
        [&] { ok = bench::CopyTree(first, work.filePath(QStringLiteral("copy%1").arg(n++))) && ok; });
    if (!ok) {
        std::fprintf(stderr, "the design could not be generated\n");
        return 1;
    }
    // Regenerations into the first output, as the window's Generate runs them on a project it wrote
    // before: the same design (nothing to write), and with one setting changed each time.
    const bench::Paired same = bench::PairedRuns(
        runs, [&] { ok = Generate(big, first, true) && ok; }, [&] { ok = bench::ReadTree(first) && ok; });
    ShippedDesigns::Design changed;
    changed.Load(QStringLiteral("VN48C539"), QStringLiteral("VN48C539VGT7"));
    changed.EnsureRtosPage();
    changed.AllOn();
    changed.UseUsbDevice(QStringLiteral("VN48C539"), QStringLiteral("CDC"));
    changed.AddLwipPage(true, true);
    int flips = 0;
    const bench::Paired oneSetting = bench::PairedRuns(
        runs,
        [&] {
            changed.SetParam(QStringLiteral("USART1"), QStringLiteral("BaudRate"),
                             QString::number(flips++ % 2 ? 9600 : 19200));
            ok = Generate(changed, first, true) && ok;
        },
        [&] { ok = bench::CopyTree(first, work.filePath(QStringLiteral("copy%1").arg(n++))) && ok; });
    if (!ok) {
        std::fprintf(stderr, "the design could not be generated\n");
        return 1;
    }
    // The same design as "Generate code" writes it on a firmware pack into a Makefile project:
    // first into a new folder, then again into that project (nothing changed, and one setting
    // changed), beside cp -r of the project and beside reading it once.
    ProjectRun projectRun;
    if (!projectRun.Prepare(work.filePath(QStringLiteral("pack")))) {
        std::fprintf(stderr, "no test firmware pack (tools/make_firmware_pack.py)\n");
        return 1;
    }
    const QString project = work.filePath(QStringLiteral("project"));
    ok = projectRun.Run(big, project);
    const bench::Paired projectNew = bench::PairedRuns(
        runs, [&] { ok = projectRun.Run(big, work.filePath(QStringLiteral("project%1").arg(n++))) && ok; },
        [&] { ok = bench::CopyTree(project, work.filePath(QStringLiteral("copy%1").arg(n++))) && ok; });
    const bench::Paired projectSame = bench::PairedRuns(
        runs, [&] { ok = projectRun.Run(big, project) && ok; }, [&] { ok = bench::ReadTree(project) && ok; });
    const bench::Paired projectSameCopy = bench::PairedRuns(
        runs, [&] { ok = projectRun.Run(big, project) && ok; },
        [&] { ok = bench::CopyTree(project, work.filePath(QStringLiteral("copy%1").arg(n++))) && ok; });
    int projectFlips = 0;
    const bench::Paired projectChanged = bench::PairedRuns(
        runs,
        [&] {
            changed.SetParam(QStringLiteral("USART1"), QStringLiteral("BaudRate"),
                             QString::number(projectFlips++ % 2 ? 9600 : 19200));
            ok = projectRun.Run(changed, project) && ok;
        },
        [&] { ok = bench::CopyTree(project, work.filePath(QStringLiteral("copy%1").arg(n++))) && ok; });
    if (!ok) {
        std::fprintf(stderr, "the project could not be written\n");
        return 1;
    }

    bench::PairedHeader("Big design (VN48C539VGT7, all pages, FreeRTOS, USB CDC, lwIP)", "cp -r of its output");
    bench::PairedRow(QStringLiteral("all on, middlewares"), whole);
    bench::PairedRow(QStringLiteral("nothing enabled"), nothing);
    bench::PairedRow(QStringLiteral("code view's generation"), scratch);
    bench::PairedRow(QStringLiteral("again, one setting changed"), oneSetting);
    bench::PairedHeader("Regeneration of the same design into its output", "reading the output once");
    bench::PairedRow(QStringLiteral("nothing changed"), same);

    bench::PairedHeader("Generate code on the pack: project writer and generation (Makefile project)",
                        "cp -r of the project");
    bench::PairedRow(QStringLiteral("into a new folder"), projectNew);
    bench::PairedRow(QStringLiteral("again, nothing changed"), projectSameCopy);
    bench::PairedRow(QStringLiteral("again, one setting"), projectChanged);
    bench::PairedHeader("Generate code on the pack again, nothing changed", "reading the project once");
    bench::PairedRow(QStringLiteral("nothing changed"), projectSame);

    bench::PairedHeader("Regeneration in place with user code in main.c", "copy of that main.c");
    // Beside the wall time, the processor time of the generation (this thread): under load the wall
    // time waits for the disk and the scheduler, the processor time only for the work.
    const auto threadCpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    double zeroMs = 0;
    double zeroCpuMs = 0;
    for (const int megabytes : {0, 1, 2, 4}) {
        const QString folder = work.filePath(QStringLiteral("user%1").arg(megabytes));
        if (!bench::CopyTree(first, folder) || !bench::FillMainLoop(folder + QStringLiteral("/src/main.c"), megabytes)) {
            std::fprintf(stderr, "main.c could not take the user code\n");
            return 1;
        }
        const QString main = folder + QStringLiteral("/src/main.c");
        QVector<double> cpu;
        const bench::Paired regenerate = bench::PairedRuns(
            runs,
            [&] {
                const double before = threadCpuMs();
                ok = Generate(big, folder, true) && ok;
                cpu << threadCpuMs() - before;
            },
            [&] {
                const QString copy = work.filePath(QStringLiteral("main%1.c").arg(n++));
                ok = QFile::copy(main, copy) && ok;
            });
        const double cpuMs = bench::Median(cpu);
        if (megabytes == 0) {
            zeroMs = regenerate.programMs;
            zeroCpuMs = cpuMs;
        }
        bench::PairedRow(QStringLiteral("%1 MB").arg(megabytes), regenerate);
        std::printf("%-24s %11.3f ms processor time\n", "", cpuMs);
        if (megabytes > 0)
            std::printf("%-24s %11.3f ms per MB, %.3f ms of processor time\n", "  added",
                        (regenerate.programMs - zeroMs) / megabytes, (cpuMs - zeroCpuMs) / megabytes);
    }
    return ok ? 0 : 1;
}
