// The fixture design's whole Makefile project generated headless, as "Generate code" makes it (the
// project lists, the project writer on the firmware pack, the support files and the family generator),
// each time into a new folder. Baseline: copying the same files, the same bytes, into a new folder.
// Usage: bench_generate_project PACK_REPOSITORY [--runs N]

#include "BenchProgram.h"
#include "../tests/project/FixtureDesign.h"
#include "BenchTable.h"
#include "app/ProgramStart.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/families/FamilyGenerators.h"
#include "design/DesignSnapshot.h"
#include "output/project/GenerateProjectThread.h"
#include "output/project/ProjectSetting.h"
#include "output/project/ProjectTables.h"
#include "services/AppPaths.h"
#include "services/ForgeResources.h"
#include "services/NetworkFetch.h"
#include "widgets/CustomLineEdit.h"

#include <QApplication>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

int sink = 0;

// Fills the window's project settings directly, then works in three steps: the project writer, the
// two support files, the family generator. The first step that fails ends the run with false,
// leaving what was already written in the folder.
bool GenerateProject(FormConfiguration &w, const QString &folder)
{
    ProjectSetting *s = w.m_projectSetting;
    const ProjectFileLists lists = w.CollectProjectLists();
    s->SetUsedDriverModules(lists.usedDrivers);
    s->SetAllDriverModules(lists.allDrivers);
    s->SetCopyFileRecords(lists.copyRecords);
    s->SetSourceFileRecords(lists.sourceGroups);
    s->SetIncludePathsToAdd(lists.includePaths);
    s->SetGeneratedFileList(lists.generatedFiles);
    s->SetRemoveIncludePaths(lists.removeIncludePaths);
    s->ToolchainIndex = ToolchainMakefile;
    s->ProjectName = QStringLiteral("Blinky");
    s->ProjectFolder = folder;
    // Asked from the same settings object that main gave the repository path, so updateRepoPath
    // has to come before the first run.
    s->FirmwarePath = s->GetFirmwarePath();
    s->TemplateFolder = AppPaths::projectTemplateDir() + QStringLiteral("/VN48C536E");
    const std::unique_ptr<GenerateProjectThread> writer = s->CreateProjectWriter(false);
    writer->start();
    // The writer runs in a thread of its own. Waiting here means its result is read only after it
    // ends, and the steps below never write beside it.
    writer->wait();
    if (writer->Result() != 0)
        return false;
    const QString src = folder + QStringLiteral("/project/src");
    QDir().mkpath(src);
    if (!w.CopySrcodeFile(w.GetSeriesName(), src, QStringLiteral("syscalls.c"))
        || !w.CopySrcodeFile(w.GetSeriesName(), src, QStringLiteral("sysmem.c")))
        return false;
    const int kind = ChipKindFromSeries(w.GetSeriesName());
    // The generator gets its input from this snapshot of the design, pages, clock model and
    // options, so FillGenerator has to come before Generate.
    const DesignSnapshot snapshot(w.Design(), w.PageRecords(), w.m_clockConfig->ClockModel(), w.ProjectOptions());
    const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(kind));
    snapshot.FillGenerator(generator.get());
    return generator->Generate(folder + QStringLiteral("/project"));
}

bool CopyFiles(const QString &from, const QString &to)
{
    // Hidden files are listed too; without them the baseline would copy fewer files than the
    // generation wrote.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        // The copy stands before `&& ok` so that one failure doesn't skip the files after it.
        // QFile::copy doesn't overwrite, so an existing target counts as a failure.
        ok = QFile::copy(path, target) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication is constructed, because Qt picks its platform plugin there.
    bench::BeforeApplication(bench::Platform::Offscreen);
    QApplication app(argc, argv);
    ForgeResources::init();
    NetworkFetch::setLoopbackOnly(true);
    NetworkFetch::setHelperProgram(QStringLiteral(FORGE_BIN_DIR "/VN48ForgeFetch"));
    QStringList arguments = app.arguments().mid(1);
    const int runs = bench::TakeRuns(arguments, 5);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: bench_generate_project PACK_REPOSITORY [--runs N]\n");
        return 2;
    }
    // Both folders are deleted when main returns. Declared before the window, they outlive it.
    QTemporaryDir work, config;
    AppPaths::setProgramDir(QStringLiteral(FORGE_BIN_DIR));
    AppPaths::setUserConfigDir(config.path());

    FormConfiguration w;
    QTranslator translator;
    w.StartNewDesign(&translator, QStringLiteral("VN48C536E"), QStringLiteral("VN48C536ECBT7"), QStringLiteral("LQFP48"));
    const QString fault = FixtureDesign::Make(w);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "fixture design: %s\n", qPrintable(fault));
        return 1;
    }
    w.m_projectSetting->updateRepoPath(arguments.first());

    int made = 0;
    bool ok = true;
    const double generateMs = bench::BestMs(runs, [&] {
        // The counter names a new folder for each call (generated0, generated1 and so on), so no
        // run finds files of an earlier one. A failure stays in `ok` while later runs still go
        // ahead.
        ok = GenerateProject(w, work.filePath(QStringLiteral("generated%1").arg(made++))) && ok;
    });
    // Checked before the baseline, which reads generated0.
    if (!ok) {
        std::fprintf(stderr, "the project could not be generated\n");
        return 1;
    }
    int copied = 0;
    const double copyMs = bench::BestMs(runs, [&] {
        ok = CopyFiles(work.filePath(QStringLiteral("generated0")), work.filePath(QStringLiteral("copy%1").arg(copied++)))
             && ok;
    });
    sink += made + copied;
    bench::Header("Fixture project (VN48C536ECBT7, Makefile)", "case", "copying the bytes");
    bench::Row(QStringLiteral("whole project"), generateMs, copyMs);
    // A failed copy still prints the table but ends with 1; a missing repository argument has
    // already ended with 2.
    return ok ? 0 : 1;
}
