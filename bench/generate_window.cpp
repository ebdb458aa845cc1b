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
// The window is not shown; offscreen without a display.
//   bench_generate_window [--runs N] [--toolchain NAME] [--user-code-only MB]
// --toolchain: the project's toolchain as the dialog lists it (the design's own, VN48_IDE, by default;
// "Makefile", "CMake", "MDK_V5"...). --user-code-only MB: that much user code (0: none) and --runs
// regenerations alone after the first generation, for a profile:
//   perf record -g build/bench/bench_generate_window --user-code-only 16 --runs 10

#include "BenchProgram.h"
#include "BenchTable.h"
#include "ProjectTree.h"

#include "app/FormConfiguration.h"
#include "app/ProgramStart.h"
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
    bool Open(const QString &folder, const QString &repo, const QString &toolchain)
    {
        QFile fixture(QStringLiteral(FORGE_SOURCE_DIR "/tests/data/design/big_design.VFBP"));
        if (!QDir().mkpath(folder) || !fixture.open(QIODevice::ReadOnly))
            return false;
        QByteArray text = fixture.readAll();
        text.replace("@DIR@", folder.toUtf8());
        m_folder = folder;
        m_design = folder + QStringLiteral("/big.VFBP");
        QFile design(m_design);
        if (!design.open(QIODevice::WriteOnly) || design.write(text) != text.size())
            return false;
        design.close();
        m_window = std::make_unique<FormConfiguration>();
        if (!m_window->OpenDesign(m_design, false))
            return false;
        m_window->m_projectSetting->updateRepoPath(repo);
        m_toolchain = toolchain;
        return true;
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

    bool SetBaudRate(int rate)
    {
        for (IP_ModeAndConfiguration *page : m_window->m_ipPages)
            if (page->GetInstanceName() == QLatin1String("USART1") && page->ParamPanel()) {
                page->ParamPanel()->ParamModefySlot(QStringLiteral("BaudRate"), QString::number(rate), VALUE_DECIMAL,
                                                    true, false);
                QCoreApplication::processEvents();
                return page->ParamPanel()->GetParamValueByName(QStringLiteral("BaudRate")) == QString::number(rate);
            }
        return false;
    }

    int GeneratorRuns() const { return m_window->m_generationRuns; }
    QString Folder() const { return m_folder; }
    QString MainFile() const { return m_folder + QStringLiteral("/project/src/main.c"); }

private:
    std::unique_ptr<FormConfiguration> m_window;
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

    // A program folder of its own (the code view's folder stays in it) and the test pack in a
    // package folder.
    QTemporaryDir work;
    if (!work.isValid() || !bench::LinkChipDatabase(QStringLiteral(FORGE_BIN_DIR "/VN48DB"), work.path())) {
        std::fprintf(stderr, "cannot set up a program folder\n");
        return 1;
    }
    AppPaths::setProgramDir(work.path());
    const QString repo = work.filePath(QStringLiteral("repo"));
    const QString packs = repo + QStringLiteral("/FB_VN48C536E_539");
    QDir().mkpath(packs);
    if (QProcess::execute(QStringLiteral("python3"),
                          {QStringLiteral(FORGE_SOURCE_DIR "/tools/make_firmware_pack.py"), packs,
                           QStringLiteral("--family"), QStringLiteral("VN48C536E_539"), QStringLiteral("--version"),
                           QStringLiteral("V2.1.0")})
        != 0) {
        std::fprintf(stderr, "no test firmware pack (tools/make_firmware_pack.py)\n");
        return 1;
    }

    AnsweringMessages messages;
    DesignWindow window;
    if (!window.Open(work.filePath(QStringLiteral("big")), repo, toolchain) || !window.Generate(messages)) {
        std::fprintf(stderr, "the big design could not be opened and generated\n");
        return 1;
    }
    if (!only.isEmpty()) {
        bool ok = bench::FillMainLoop(window.MainFile(), only.toInt()) && window.Generate(messages);
        for (int i = 1; i < runs; ++i)
            ok = Touch(window.MainFile()) && window.Generate(messages) && ok;
        return ok ? 0 : 1;
    }
    bool ok = true;
    int n = 0;
    int flips = 0;
    const QString project = window.Folder();
    const bench::Paired changed = bench::PairedRuns(
        runs,
        [&] {
            ok = window.SetBaudRate(flips++ % 2 ? 9600 : 19200) && window.Generate(messages) && ok;
        },
        [&] { ok = bench::CopyTree(project, work.filePath(QStringLiteral("copy%1").arg(n++))) && ok; });
    // Back to the design's own rate, settled, before the stamps are taken.
    ok = window.SetBaudRate(115200) && window.Generate(messages) && window.Generate(messages) && ok;
    const QMap<QString, QString> before = Stamps(project);
    const int generatorRuns = window.GeneratorRuns();
    const bench::Paired same = bench::PairedRuns(
        runs, [&] { ok = window.Generate(messages) && ok; }, [&] { ok = bench::ReadTree(project) && ok; });
    const QStringList touched = Changed(before, Stamps(project));
    if (!ok) {
        std::fprintf(stderr, "a regeneration failed\n");
        return 1;
    }
    std::printf("Generate code in the window, big design (VN48C539VGT7, all pages, FreeRTOS, USB CDC, lwIP), %s "
                "project on the test pack, %d pairs\n",
                qPrintable(toolchain.isEmpty() ? QStringLiteral("the design's own") : toolchain), runs);
    bench::PairedHeader("Regeneration into the existing project", "cp -r of the project");
    bench::PairedRow(QStringLiteral("one setting changed"), changed);
    bench::PairedHeader("Regeneration, nothing changed", "reading the project once");
    bench::PairedRow(QStringLiteral("nothing changed"), same);
    std::printf("%-24s %d files whose size or times changed%s%s\n", "", int(touched.size()),
                touched.isEmpty() ? "" : ": ", qPrintable(touched.mid(0, 8).join(QStringLiteral(", "))));
    std::printf("%-24s %d of %d presses ran the generator\n", "", window.GeneratorRuns() - generatorRuns, runs);

    // User code: a second window on a copy of the design regenerates with none, in turn.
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
    return 0;
}
