// "Generate code" as the configuration window runs it, on the big design of the generation figures
// (tests/data/design/big_design.VFBP: VN48C539VGT7, every peripheral page, FreeRTOS, USB CDC, lwIP)
// opened in a window and regenerated into its existing project on the test firmware pack: the
// press of the action, the project settings dialog answered with OK, the project writer, the
// generation thread, the design saved and the outcome told. Each case runs in pairs with its
// yardstick and prints the median of the pair ratios with their spread:
//   one setting changed (USART1's baud rate, flipped each run)  beside `cp -r` of the project folder;
//   nothing changed                                              beside reading the project once,
//                                                                the files whose bytes or times changed
//                                                                and the presses that ran the generator;
//   user code in main.c (1/4/16 MB)                              each N MB run beside a run without user
//                                                                code in a second window: milliseconds
//                                                                per MB, in wall time and processor time
//                                                                (both main.c touched first, so both
//                                                                generate).
// Then the same two presses on the big design of VN48C652VGT7 and of one device of each other family
// whose clock page works its tree out again in the check before a generation (made as
// `bench_windows --child makebig` makes them, each on its family's test pack).
// The window is not shown; offscreen without a display.
//   bench_generate_window [--runs N] [--toolchain NAME] [--device NAME] [--user-code-only MB]
//                         [--presses-only changed|same]
// --toolchain: the project's toolchain as the dialog lists it (the design's own, VN48_IDE, by default;
// "Makefile", "CMake", "MDK_V5"...). --device: the two presses on that device's big design alone
// (VN48C539VGT7: the fixture). --user-code-only MB: that much user code (0: none) and --runs
// regenerations alone after the first generation, for a profile:
//   perf record -g build/bench/bench_generate_window --user-code-only 16 --runs 10
// --presses-only: --runs presses of that kind alone (with --device, on its design) after the first
// generation, for an instruction count of the presses alone:
//   valgrind --tool=callgrind --toggle-collect='*RepeatPresses*' build/bench/bench_generate_window \
//       --device VN48C652VGT7 --presses-only same --runs 3

#include "BenchProgram.h"
#include "BenchTable.h"
#include "ChildProcess.h"
#include "ProjectTree.h"

#include "app/FormConfiguration.h"
#include "app/ProgramStart.h"
#include "output/packages/PackageRepository.h"
#include "output/project/ProjectSetting.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "services/AppPaths.h"
#include "services/ForgeResources.h"
#include "services/MessageService.h"
#include "widgets/CustomComboBox1.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Answers every box as its OK (the outcome's "OK" opens nothing) and keeps the texts.
class AnsweringMessages : public MessageService
{
public:
    AnsweringMessages() { MessageService::setInstance(this); }
    ~AnsweringMessages() override { MessageService::setInstance(nullptr); }
    QMessageBox::StandardButton show(QWidget *, const Message &message) override
    {
        texts << message.text;
        return QMessageBox::Ok;
    }
    QString choosePath(QWidget *, const FileDialog &) override { return QString(); }
    QStringList texts;
};

// An edit of the file that leaves its bytes: a press after it runs the generation again instead of
// finding the project as the last run left it.
bool Touch(const QString &path)
{
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0;
}

// Each file's size and modification time (nanoseconds where the file system keeps them).
QMap<QString, QString> Stamps(const QString &folder)
{
    QMap<QString, QString> stamps;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        stamps.insert(QDir(folder).relativeFilePath(it.filePath()),
                      QString::number(info.size()) + QLatin1Char(' ')
                          + QString::number(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch())
                          + QLatin1Char(' ') + QString::number(info.metadataChangeTime().toMSecsSinceEpoch()));
    }
    return stamps;
}

QStringList Changed(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList changed;
    for (auto it = after.constBegin(); it != after.constEnd(); ++it)
        if (before.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (!after.contains(it.key()))
            changed << it.key() + QStringLiteral(" (gone)");
    return changed;
}

// One configuration window with the big design opened from its own folder, its project settings
// finding the test pack.
class DesignWindow
{
public:
    // The fixture's design, or with a device that device's big design made in a program of its own
    // (`programFolder` holding the chip database).
    bool Open(const QString &folder, const QString &repo, const QString &toolchain, const QString &device = QString(),
              const QString &programFolder = QString())
    {
        if (!QDir().mkpath(folder))
            return false;
        m_folder = folder;
        m_design = folder + QStringLiteral("/big.VFBP");
        if (device.isEmpty()) {
            QFile fixture(QStringLiteral(FORGE_SOURCE_DIR "/tests/data/design/big_design.VFBP"));
            if (!fixture.open(QIODevice::ReadOnly))
                return false;
            QByteArray text = fixture.readAll();
            text.replace("@DIR@", folder.toUtf8());
            QFile design(m_design);
            if (!design.open(QIODevice::WriteOnly) || design.write(text) != text.size())
                return false;
            design.close();
        } else if (bench::RunProcess({QCoreApplication::applicationDirPath() + QStringLiteral("/bench_windows"),
                                      QStringLiteral("--child"), QStringLiteral("makebig"), programFolder, m_design,
                                      device})
                       .exitCode
                   != 0) {
            return false;
        }
        m_window = std::make_unique<FormConfiguration>();
        if (!m_window->OpenDesign(m_design, false))
            return false;
        m_window->m_projectSetting->updateRepoPath(repo);
        m_toolchain = toolchain;
        m_baudRate = BaudRate();
        return !m_baudRate.isEmpty();
    }

    // The press of "Generate code", the settings dialog answered with OK; true when the run said it
    // finished.
    bool Generate(AnsweringMessages &messages)
    {
        messages.texts.clear();
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<ProjectSetting *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!m_toolchain.isEmpty())
                dialog->ToolchainChoice()->setCurrentText(m_toolchain);
            dialog->OkButton()->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        answer.start(0);
        m_window->m_generateAction->trigger();
        const bool ok = messages.texts.value(0) == QLatin1String("Generate code finished!");
        if (!ok)
            std::fprintf(stderr, "generate: %s\n", qPrintable(messages.texts.join(QStringLiteral(" | "))));
        return ok;
    }

    bool SetBaudRate(const QString &rate)
    {
        if (ParamSettingWidget *panel = Usart1Panel()) {
            panel->ParamModefySlot(QStringLiteral("BaudRate"), rate, VALUE_DECIMAL, true, false);
            QCoreApplication::processEvents();
            return panel->GetParamValueByName(QStringLiteral("BaudRate")) == rate;
        }
        return false;
    }
    bool SetBaudRate(int rate) { return SetBaudRate(QString::number(rate)); }
    // USART1's baud rate back to the design's own.
    bool RestoreBaudRate() { return SetBaudRate(m_baudRate); }
    QString BaudRate() const
    {
        ParamSettingWidget *panel = Usart1Panel();
        return panel ? panel->GetParamValueByName(QStringLiteral("BaudRate")) : QString();
    }

    // The window closed, as a user closes it before opening another design.
    void Close() { m_window.reset(); }
    int GeneratorRuns() const { return m_window->m_generationRuns; }
    QString Folder() const { return m_folder; }
    QString MainFile() const { return m_folder + QStringLiteral("/project/src/main.c"); }

private:
    ParamSettingWidget *Usart1Panel() const
    {
        for (IP_ModeAndConfiguration *page : m_window->m_ipPages)
            if (page->GetInstanceName() == QLatin1String("USART1") && page->ParamPanel())
                return page->ParamPanel();
        return nullptr;
    }

    std::unique_ptr<FormConfiguration> m_window;
    QString m_baudRate;
    QString m_folder;
    QString m_design;
    QString m_toolchain;
};

// The processor time of the whole process (the window's thread, the project writer, the
// generation): under load the wall time also waits for the disk and the scheduler.
double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

QString TakeOption(QStringList &arguments, const QString &name)
{
    const int at = arguments.indexOf(name);
    if (at < 0)
        return QString();
    const QString value = arguments.value(at + 1);
    arguments.erase(arguments.begin() + at, arguments.begin() + qMin(at + 2, arguments.size()));
    return value;
}

const char *const FixtureDevice = "VN48C539VGT7";

// The big design of VN48C652VGT7 and of one device of each other family whose clock page works its
// tree out again in the check before a generation (and so tells the pages of it).
const char *const PublishingDevices[] = {"VN48C652VGT7", "VN48C516VGT7", "VN48C610VCT7",
                                         "VN48C611VCT7", "VN48C618VGT7", "VN48C620VCT7",
                                         "VN48C680VGT7", "VN48D240RCT7", "VN48E033VCT7"};

// The test pack of the device's family in the package folder, made once.
bool MakePack(const QString &repo, const QString &device)
{
    // The series is the name without its package, pins and flash letters (four).
    const QString series = device.left(device.size() - 4);
    const QString family = PackageRepository::Families({series}).value(0);
    const QString folder = PackageRepository::FamilyFolder(repo, family);
    if (family.isEmpty())
        return false;
    if (QFileInfo(folder).isDir())
        return true;
    QDir().mkpath(folder);
    return QProcess::execute(QStringLiteral("python3"),
                             {QStringLiteral(FORGE_SOURCE_DIR "/tools/make_firmware_pack.py"), folder,
                              QStringLiteral("--family"), family, QStringLiteral("--version"),
                              QStringLiteral("V2.1.0")})
           == 0;
}

// The press with one setting changed beside `cp -r` of the project, then with nothing changed
// beside reading it once, in pairs.
struct Presses {
    bench::Paired changed;
    bench::Paired same;
    QStringList touched;   // the files a nothing-changed press changed
    int generatorRuns = 0; // of the nothing-changed presses
};

bool RunPresses(DesignWindow &window, AnsweringMessages &messages, int runs, const QString &copies, Presses &out)
{
    bool ok = true;
    int n = 0;
    int flips = 0;
    const QString project = window.Folder();
    out.changed = bench::PairedRuns(
        runs,
        [&] {
            ok = window.SetBaudRate(flips++ % 2 ? 9600 : 19200) && window.Generate(messages) && ok;
        },
        [&] { ok = bench::CopyTree(project, copies + QString::number(n++)) && ok; });
    // Back to the design's own rate, settled, before the stamps are taken.
    ok = window.RestoreBaudRate() && window.Generate(messages) && window.Generate(messages) && ok;
    const QMap<QString, QString> before = Stamps(project);
    const int generatorRuns = window.GeneratorRuns();
    out.same = bench::PairedRuns(
        runs, [&] { ok = window.Generate(messages) && ok; }, [&] { ok = bench::ReadTree(project) && ok; });
    out.touched = Changed(before, Stamps(project));
    out.generatorRuns = window.GeneratorRuns() - generatorRuns;
    return ok;
}

// The presses of --presses-only, in a function of their own so that callgrind counts them alone:
//   valgrind --tool=callgrind --toggle-collect='*RepeatPresses*' build/bench/bench_generate_window ...
__attribute__((noinline)) bool RepeatPresses(DesignWindow &window, AnsweringMessages &messages, int runs,
                                             bool changed)
{
    bool ok = true;
    for (int i = 0; i < runs; ++i)
        ok = (!changed || window.SetBaudRate(i % 2 ? 9600 : 19200)) && window.Generate(messages) && ok;
    return ok;
}

void PrintTouched(const Presses &presses, int runs)
{
    std::printf("%-24s %d files whose size or times changed%s%s\n", "", int(presses.touched.size()),
                presses.touched.isEmpty() ? "" : ": ", qPrintable(presses.touched.mid(0, 8).join(QStringLiteral(", "))));
    std::printf("%-24s %d of %d presses ran the generator\n", "", presses.generatorRuns, runs);
}

} // namespace

int main(int argc, char **argv)
{
    bench::BeforeApplication(bench::Platform::DisplayWhereAny);
    QApplication app(argc, argv);
    ForgeResources::init();
    QStringList arguments = app.arguments();
    const int runs = bench::TakeRuns(arguments, 5);
    const QString toolchain = TakeOption(arguments, QStringLiteral("--toolchain"));
    const QString only = TakeOption(arguments, QStringLiteral("--user-code-only"));
    const QString device = TakeOption(arguments, QStringLiteral("--device"));
    const QString pressesOnly = TakeOption(arguments, QStringLiteral("--presses-only"));
    if (!pressesOnly.isEmpty() && pressesOnly != QLatin1String("changed") && pressesOnly != QLatin1String("same")) {
        std::fprintf(stderr, "--presses-only takes changed or same\n");
        return 1;
    }
    // The fixture's device is its design file.
    const QString made = device == QLatin1String(FixtureDevice) ? QString() : device;

    // A program folder of its own (the code view's folder stays in it) and the test packs in a
    // package folder.
    QTemporaryDir work;
    if (!work.isValid() || !bench::LinkChipDatabase(QStringLiteral(FORGE_BIN_DIR "/VN48DB"), work.path())) {
        std::fprintf(stderr, "cannot set up a program folder\n");
        return 1;
    }
    AppPaths::setProgramDir(work.path());
    const QString repo = work.filePath(QStringLiteral("repo"));
    if (!MakePack(repo, made.isEmpty() ? QString::fromLatin1(FixtureDevice) : made)) {
        std::fprintf(stderr, "no test firmware pack (tools/make_firmware_pack.py)\n");
        return 1;
    }

    AnsweringMessages messages;
    DesignWindow window;
    if (!window.Open(work.filePath(QStringLiteral("big")), repo, toolchain, made, work.path())
        || !window.Generate(messages)) {
        std::fprintf(stderr, "the big design could not be opened and generated\n");
        return 1;
    }
    if (!only.isEmpty()) {
        bool ok = bench::FillMainLoop(window.MainFile(), only.toInt()) && window.Generate(messages);
        for (int i = 1; i < runs; ++i)
            ok = Touch(window.MainFile()) && window.Generate(messages) && ok;
        return ok ? 0 : 1;
    }
    if (!pressesOnly.isEmpty()) {
        const bool changed = pressesOnly == QLatin1String("changed");
        // Nothing changed: after two presses, as below, the first runs being the design's first.
        const bool settled = changed || (window.Generate(messages) && window.Generate(messages));
        return settled && RepeatPresses(window, messages, runs, changed) ? 0 : 1;
    }
    const QString toolchainText = toolchain.isEmpty() ? QStringLiteral("the design's own") : toolchain;
    if (!device.isEmpty()) {
        Presses presses;
        if (!RunPresses(window, messages, runs, work.filePath(QStringLiteral("copy")), presses)) {
            std::fprintf(stderr, "a regeneration failed\n");
            return 1;
        }
        std::printf("Generate code in the window, big design of %s, %s project on its family's test pack, %d pairs\n",
                    qPrintable(device), qPrintable(toolchainText), runs);
        bench::PairedHeader("Regeneration into the existing project", "cp -r of the project");
        bench::PairedRow(QStringLiteral("one setting changed"), presses.changed);
        bench::PairedHeader("Regeneration, nothing changed", "reading the project once");
        bench::PairedRow(QStringLiteral("nothing changed"), presses.same);
        PrintTouched(presses, runs);
        return 0;
    }

    Presses presses;
    bool ok = RunPresses(window, messages, runs, work.filePath(QStringLiteral("copy")), presses);
    if (!ok) {
        std::fprintf(stderr, "a regeneration failed\n");
        return 1;
    }
    std::printf("Generate code in the window, big design (VN48C539VGT7, all pages, FreeRTOS, USB CDC, lwIP), %s "
                "project on the test pack, %d pairs\n",
                qPrintable(toolchainText), runs);
    bench::PairedHeader("Regeneration into the existing project", "cp -r of the project");
    bench::PairedRow(QStringLiteral("one setting changed"), presses.changed);
    bench::PairedHeader("Regeneration, nothing changed", "reading the project once");
    bench::PairedRow(QStringLiteral("nothing changed"), presses.same);
    PrintTouched(presses, runs);

    // User code: a second window on a copy of the design regenerates with none, in turn.
    {
        DesignWindow empty;
        if (!empty.Open(work.filePath(QStringLiteral("empty")), repo, toolchain) || !empty.Generate(messages)) {
            std::fprintf(stderr, "the second window could not generate\n");
            return 1;
        }
        bench::PairedHeader("User code in main.c: regeneration beside one without", "without user code");
        int filled = 0;
        for (const int megabytes : {1, 4, 16}) {
            ok = bench::FillMainLoop(window.MainFile(), megabytes - filled) && ok;
            filled = megabytes;
            QVector<double> with, without, perMb, cpuPerMb;
            for (int i = 0; i < runs; ++i) {
                // Each main.c touched, as by the user's editor: both runs generate.
                ok = Touch(window.MainFile()) && Touch(empty.MainFile()) && ok;
                QElapsedTimer timer;
                timer.start();
                double cpu = ProcessCpuMs();
                ok = window.Generate(messages) && ok;
                with << timer.nsecsElapsed() / 1e6;
                const double withCpu = ProcessCpuMs() - cpu;
                timer.restart();
                cpu = ProcessCpuMs();
                ok = empty.Generate(messages) && ok;
                without << timer.nsecsElapsed() / 1e6;
                perMb << (with.last() - without.last()) / megabytes;
                cpuPerMb << (withCpu - (ProcessCpuMs() - cpu)) / megabytes;
            }
            bench::PairedRow(QStringLiteral("%1 MB").arg(megabytes), bench::PairedOf(with, without));
            std::printf("%-24s %11.3f ms per MB (%.1f to %.1f); processor time %.1f ms per MB (%.1f to %.1f)\n", "",
                        bench::Median(perMb), *std::min_element(perMb.begin(), perMb.end()),
                        *std::max_element(perMb.begin(), perMb.end()), bench::Median(cpuPerMb),
                        *std::min_element(cpuPerMb.begin(), cpuPerMb.end()),
                        *std::max_element(cpuPerMb.begin(), cpuPerMb.end()));
        }
        if (!ok) {
            std::fprintf(stderr, "a regeneration failed\n");
            return 1;
        }
    }

    // The big design of each family whose clock page works its tree out in the check, each in a
    // window of its own, alone.
    window.Close();
    std::printf("\nGenerate code in the window, big design of each family whose clock page works its tree out in "
                "the check, %s project on the family's test pack, %d pairs\n",
                qPrintable(toolchainText), runs);
    bench::PairedHeader("Regeneration: one setting changed / nothing changed",
                        "cp -r / reading once");
    for (const char *name : PublishingDevices) {
        const QString other = QString::fromLatin1(name);
        DesignWindow big;
        if (!MakePack(repo, other)
            || !big.Open(work.filePath(other), repo, toolchain, other, work.path()) || !big.Generate(messages)) {
            std::fprintf(stderr, "the big design of %s could not be opened and generated\n", name);
            return 1;
        }
        Presses devicePresses;
        if (!RunPresses(big, messages, runs, work.filePath(other + QStringLiteral("-copy")), devicePresses)) {
            std::fprintf(stderr, "a regeneration of %s failed\n", name);
            return 1;
        }
        bench::PairedRow(other + QStringLiteral(" changed"), devicePresses.changed);
        bench::PairedRow(other + QStringLiteral(" same"), devicePresses.same);
        PrintTouched(devicePresses, runs);
    }
    return 0;
}
