#include "CrossBuildFamilies.h"
#include "FailingSaveSteps.h"
#include "GenerateInWindow.h"
#include "IdeProjectCheck.h"
#include "ProjectBuildHarness.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "../codegen/RandomDesign.h"
#include "app/FormConfiguration.h"
#include "output/project/FolderState.h"
#include "output/project/ProjectSetting.h"
#include "services/SaveFileWhole.h"
#include "widgets/CustomComboBox1.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "widgets/CustomLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QRadioButton>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <functional>

#include <sys/inotify.h>
#include <unistd.h>

using namespace GenerateInWindow;
using namespace ProjectFixtures;

namespace {

// How a generated project of a toolchain is built here.
struct GccBuild {
    int toolchain;
    QString name;   // as the project settings list it
    QList<QStringList> commands;
    QString elf;    // relative to the project folder
};

const QList<GccBuild> &Builds()
{
    static const QList<GccBuild> builds = {
        {8, "Makefile", {{"make", "-j2"}}, "build/Blinky.elf"},
        {9, "CMake", {{"cmake", "--preset", "Debug"}, {"cmake", "--build", "--preset", "Debug"}},
         "build/Debug/Blinky.elf"},
    };
    return builds;
}

const GccBuild &BuildOf(int toolchain)
{
    for (const GccBuild &b : Builds())
        if (b.toolchain == toolchain)
            return b;
    return Builds().first();
}

// The toolchain the roads of random choices take: Makefile, or the one FORGE_RANDOM_BUILD_TOOLCHAIN
// names (a local sweep): CMake, or an IDE by its folder name ("MDK_V5"), whose project is checked
// as the IDE would read it, not built.
int RoadToolchain()
{
    const QString name = qEnvironmentVariable("FORGE_RANDOM_BUILD_TOOLCHAIN");
    for (int t = 0; t < ToolchainCount; ++t)
        if (!name.isEmpty() && ToolchainFolderName(t) == name)
            return t;
    return name == QLatin1String("CMake") ? ToolchainCMake : ToolchainMakefile;
}
bool RoadBuilds()
{
    return RoadToolchain() >= ToolchainMakefile;
}
const GccBuild &RoadBuild()
{
    return BuildOf(RoadBuilds() ? RoadToolchain() : ToolchainMakefile);
}
// The name the project settings give the road's toolchain.
QString RoadToolchainName()
{
    return RoadBuilds() ? RoadBuild().name : ToolchainFolderName(RoadToolchain());
}

// Left in a project by a regeneration: a file it took away keeps its regions beside it (its
// banner's too), the host storage class's files stay (the remove lists never name them; the
// project no longer builds them), and so do the host's user hooks while a host class runs (the
// storage class writes none).
bool LeftBehind(const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    return file.endsWith(".usercode") || name.startsWith("usbh_msc_") || name.startsWith("usbh_user.");
}

// The opens of each file below a folder from the counter's making on (each folder of it watched:
// a folder's watch sees its files opened). Opens() is empty and valid() false when an event was lost.
class OpenCounter
{
public:
    explicit OpenCounter(const QString &root) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        Watch(root);
        QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            Watch(it.next());
    }
    ~OpenCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool valid() const { return m_fd >= 0 && m_valid; }
    QMap<QString, int> Opens()
    {
        alignas(inotify_event) char events[16384];
        for (ssize_t got; m_fd >= 0 && (got = read(m_fd, events, sizeof events)) > 0;)
            for (char *at = events; at < events + got; at += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(at)->len) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->mask & IN_Q_OVERFLOW)
                    m_valid = false;
                else if ((event->mask & IN_OPEN) && !(event->mask & IN_ISDIR) && event->len > 0)
                    ++m_opens[m_folders.value(event->wd) + '/' + QFile::decodeName(event->name)];
            }
        return m_opens;
    }

private:
    void Watch(const QString &folder)
    {
        const int wd = m_fd < 0 ? -1 : inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
        if (wd < 0)
            m_valid = false;
        else
            m_folders.insert(wd, folder);
    }

    int m_fd;
    bool m_valid = true;
    QHash<int, QString> m_folders;
    QMap<QString, int> m_opens;
};

// What the roads reach on the pages: every kind of step; FORGE_ROAD_REACH=parameters leaves out
// typed values and the other pages' edits (a local sweep).
windowsteps::Reach RoadReach()
{
    return qEnvironmentVariable("FORGE_ROAD_REACH") == QLatin1String("parameters") ? windowsteps::Reach::Parameters
                                                                                     : windowsteps::Reach::Edits;
}

bool BuildProject(const GccBuild &b, const QString &project, QString *log)
{
    QString all;
    for (const QStringList &command : b.commands) {
        QString out;
        const bool ok = ProjectFixtures::Run(command.first(), command.mid(1), project, &out);
        all += out;
        if (!ok) {
            // The whole log: a test message shows only its start.
            qInfo().noquote() << all;
            *log = all;
            return false;
        }
    }
    *log = all;
    return true;
}

// Presses "Generate code" as GenerateWithAnswers does, answering Yes to the clock questions a run
// already confirmed (`confirmed` of them) and OK to its outcome; what the run said after those.
QString PressConfirming(FormConfiguration &w, RecordingMessageService &messages, int confirmed,
                        const QString &toolchain, const QString &location, const DialogChoices &choices = {})
{
    messages.messages.clear();
    for (int i = 0; i < confirmed; ++i)
        messages.answers.enqueue(QMessageBox::Yes);
    messages.answers.enqueue(QMessageBox::Ok);
    GenerateWithAnswers(w, toolchain, location, "0x200", "0x400", choices);
    messages.answers.clear();
    return messages.texts().value(confirmed);
}

// A clock the page questions before a run ("... please confirm whether to continue?"), or a PLL
// factor it offers to correct ("pll_ns input error, is it adjusted automatically?"): answered Yes.
bool IsClockQuestion(const QString &said)
{
    return said.endsWith("whether to continue?") || said.section('\n', 0, 0).endsWith("is it adjusted automatically?");
}

bool InsertIntoRegion(const QString &path, const QString &region, const QString &code)
{
    const QString begin = "/* add user code begin " + region + " */\n";
    QString text = ReadText(path);
    const int at = text.indexOf(begin);
    if (at < 0)
        return false;
    text.insert(at + begin.size(), code);
    return WriteText(path, text);
}

// A line "/* road user code N */" written at the start of every user code region of the .c and .h
// files below folder (its inc and src), as a user writes code between two runs; the lines written.
QStringList WriteIntoEveryRegion(const QString &folder)
{
    QStringList written;
    static const QRegularExpression begin(QStringLiteral("/\\* add user code begin [\\w ]+ \\*/\n"));
    for (const char *sub : {"/inc", "/src"}) {
        QDirIterator it(folder + sub, {"*.c", "*.h"}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QString text = ReadText(path);
            QString out;
            int from = 0;
            for (QRegularExpressionMatchIterator m = begin.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch match = m.next();
                const QString line = QStringLiteral("/* road user code %1 */").arg(written.size());
                out += text.mid(from, match.capturedEnd() - from) + line + QLatin1Char('\n');
                from = match.capturedEnd();
                written << line;
            }
            if (from > 0 && !WriteText(path, out + text.mid(from)))
                return {};
        }
    }
    return written;
}

// A design setting that changes generated files: USART1's baud rate. The panel that took it.
ParamSettingWidget *SetUsart1BaudRate(FormConfiguration &w, const QString &rate)
{
    ParamSettingWidget *usart = FixtureDesign::Page(w, "USART1")->ParamPanel();
    usart->ParamModefySlot("BaudRate", rate, VALUE_DECIMAL, true, false);
    return usart;
}

bool AnyHolds(const QList<QByteArray> &files, const QByteArray &text)
{
    return std::any_of(files.cbegin(), files.cend(), [&](const QByteArray &file) { return file.contains(text); });
}

} // namespace

// A design made in the configuration window for each family of the cross-build table is generated
// through "Generate code" on the family's test firmware pack: the Makefile and CMake projects are
// built by the cross compiler, the IDE projects checked for what an IDE would read.
class TestGeneratedProject : public QObject
{
    Q_OBJECT
    // Each data row is slow on its own: CTest runs them side by side.
    Q_CLASSINFO("CTest", "per row")
    TempProgramDir *m_dir = nullptr;
    QString m_repo;

    // One row per family of the table and toolchain; the variants of a device only where asked.
    void addFamilyRows(const QList<int> &toolchains, bool variants = false)
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("toolchain");
        for (int f = 0; f < CrossBuild::Families().size(); ++f) {
            if (!variants && !CrossBuild::Families().at(f).variant.isEmpty())
                continue;
            for (int t : toolchains)
                QTest::newRow(qPrintable(CrossBuild::Families().at(f).RowName() + " " + ToolchainName(t))) << f << t;
        }
    }
    void addBuildRows(bool variants = false)
    {
        QList<int> toolchains;
        for (const GccBuild &b : Builds())
            toolchains << b.toolchain;
        addFamilyRows(toolchains, variants);
    }
    static QString ToolchainName(int toolchain)
    {
        for (const GccBuild &b : Builds())
            if (b.toolchain == toolchain)
                return b.name;
        return ToolchainFolderName(toolchain);
    }

    // A new design's window of a family row, with what it tells and opens recorded.
    struct RowWindow {
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        std::unique_ptr<FormConfiguration> w;
    };
    // The current row's family, its new design's window opened in row (null there without a pack).
    const CrossBuild::Family &OpenRowDesign(RowWindow &row)
    {
        QFETCH(int, family);
        row.w = Window(CrossBuild::Families().at(family), &row.translator, false);
        return CrossBuild::Families().at(family);
    }

    // A window with the family's fixture design (or a new design as it opens) whose project settings
    // find the family's test pack (made here).
    std::unique_ptr<FormConfiguration> Window(const CrossBuild::Family &family, QTranslator *translator,
                                              bool fixtureDesign = true)
    {
        return FamilyWindow(family, m_repo, translator, fixtureDesign);
    }

    // "Generate code" as a Makefile project (CMake: RoadBuild) into work, then its build: the run
    // finishes, and the project builds without a warning at its own level and links. The run
    // refuses a signal set by hand that does not take effect, and a page whose modes are not
    // complete (a subordinate mode without its trigger, a comparator without an input): the user
    // frees such pins and turns such pages off (which may leave a signal set by hand), confirms a
    // clock the page questions, gives a time base to what waits with it and turns off the network
    // stack of a design without MAC, until it runs; what the user did goes on the steps, named()
    // tells the design.
    // Every page in error turned off as a user gives up on it: its switches off, its selectors empty.
    template <class Page>
    static void TurnOffInError(const QList<Page *> &pages, QStringList &steps)
    {
        for (Page *page : pages)
            if (page->GetIPStatus() & IP_ERROR) {
                steps << page->PageName() + " off";
                for (ProCheckBox *box : page->GetCheckBoxList())
                    if (box->isChecked())
                        box->click();
                for (ProComboBox *box : page->GetComboBoxList())
                    box->setCurrentIndex(0);
            }
    }

    void generateAndBuild(FormConfiguration &w, RecordingMessageService &messages, const QString &work,
                          QStringList &steps, const std::function<QString()> &named,
                          const DialogChoices &choices = {})
    {
        const GccBuild &b = RoadBuild();
        int confirmed = 0;
        for (int round = 0; round < 6; ++round) {
            QStringList handSet;
            for (const MCUPinsBaseInfo &pin : w.m_devicePinInfo->pinsList)
                for (const PinFunctionInfo &function : pin.FunctionList)
                    if (function.State == 1 && !handSet.contains(pin.PinName))
                        handSet << pin.PinName;
            for (const QString &pin : handSet)
                if (windowsteps::ChooseOnPin(w, pin, "Reset_State"))
                    steps << pin + " Reset_State";
            TurnOffInError(w.m_ipPages, steps);
            TurnOffInError(w.m_midPages, steps);
            QCoreApplication::processEvents();
            const QString said = PressConfirming(w, messages, confirmed, RoadToolchainName(), work, choices);
            if (IsClockQuestion(said)) {
                ++confirmed;
            } else if (said.startsWith("Clock configuration: a clock is beyond its limit")
                       || said.startsWith("Can not support pll clock greater than")) {
                // The clock page back to its defaults, as a user gives up on the tree.
                w.m_clockConfig->ResetPage();
                steps << "clock reset";
            } else if (said.startsWith("These values cannot go into the generated code")
                       && (said.contains("fb_delay_ms") || said.contains("LWIP: it runs on the Ethernet MAC"))) {
                // What waits with the time base gets one; the stack without its MAC goes.
                if (said.contains("fb_delay_ms") && windowsteps::ChooseMode(w, "SYSTEM", "Time_Base", "SysTick"))
                    steps << "SYSTEM Time_Base SysTick";
                for (Mid_ModeAndConfiguration *page : w.m_midPages)
                    if (said.contains("LWIP: ") && page->PageName() == "LWIP")
                        for (ProCheckBox *box : page->GetCheckBoxList())
                            if (box->isChecked()) {
                                box->click();
                                steps << "LWIP " + box->Name + " off";
                            }
            } else if (!said.startsWith("The manually configured pin signal does not take effect.")
                       && !said.startsWith("These peripherals still have some not configured")) {
                break;
            }
        }
        // User code whose region a run no longer writes (a page turned off, split files on or off)
        // is kept beside its file, and the run says so.
        QStringList said = messages.texts().mid(confirmed);
        said.erase(std::remove_if(said.begin(), said.end(),
                                  [](const QString &text) {
                                      return text.startsWith("User code not carried into the new files, kept "
                                                             "beside them in \".usercode\" files:");
                                  }),
                   said.end());
        QVERIFY2(said == QStringList("Generate code finished!"), qPrintable(messages.texts().join('\n') + "\n" + named()));
        if (!RoadBuilds()) {
            // An IDE's project: every path it names is there, it lists each source of the project
            // once (but those a run leaves behind), and Eclipse's sources compile.
            const int t = RoadToolchain();
            const QString tc = IdeProjectCheck::ToolchainDir(work + "/Blinky", t);
            const IdeProjectCheck::Referenced referenced = IdeProjectCheck::ReferencedPaths(t, tc, "Blinky");
            const QStringList missing = IdeProjectCheck::Missing(referenced);
            QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.join('\n') + "\n" + named()));
            // Once in each target the project has, as main.c is (a file a run may leave behind:
            // so while in use, else not at all; a new folder's project tells which, below).
            const auto listed = [&](const QString &source) {
                return referenced.files.count(work + "/Blinky/project/src/" + source);
            };
            for (const QString &source : QDir(work + "/Blinky/project/src").entryList({"*.c"}, QDir::Files))
                QVERIFY2(listed(source) == listed("main.c") || (LeftBehind(source) && listed(source) == 0),
                         qPrintable(QStringLiteral("%1 listed %2 times, main.c %3\n").arg(source).arg(listed(source)).arg(listed("main.c"))
                                    + named()));
            QString log;
            if (IdeProjectCheck::KindOf(t) == IdeProjectCheck::Kind::Eclipse)
                QVERIFY2(IdeProjectCheck::CompileEclipseSources(tc, &log), qPrintable(named() + "\n" + log.right(3000)));
            return;
        }
        QString log;
        QVERIFY2(BuildProject(b, work + "/Blinky", &log), qPrintable(named() + "\n" + log.right(3000)));
        const QStringList warnings = log.split('\n').filter(QRegularExpression("warning:|error:"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n') + "\n" + named()));
        QVERIFY2(QFileInfo::exists(work + "/Blinky/" + b.elf), qPrintable(named()));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            QSKIP("arm-none-eabi-gcc is not installed (scripts/setup.sh installs it)");
    }

    void init()
    {
        m_dir = new TempProgramDir(TempProgramDir::WithShippedDatabase);
        m_repo = m_dir->file("repo");
    }
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void generatedProjectBuildsAndKeepsUserCode_data() { addBuildRows(true); }
    void generatedProjectBuildsAndKeepsUserCode()
    {
        QFETCH(int, family);
        QFETCH(int, toolchain);
        const CrossBuild::Family &f = CrossBuild::Families().at(family);
        const GccBuild &b = BuildOf(toolchain);
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = Window(f, &translator);
        QVERIFY(w);
        const QString project = m_dir->file("work/Blinky");
        // Setting the design may only inform (an interrupt priority raised under the kernel).
        for (const MessageService::Message &m : messages.messages)
            QVERIFY2(m.kind == MessageService::Kind::Information, qPrintable(m.text));
        messages.messages.clear();

        // Cancelled: no message, nothing written.
        GenerateWithAnswers(*w, b.name, QString());
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
        QVERIFY(!QFileInfo::exists(project));

        messages.answers.enqueue(QMessageBox::Open);
        GenerateWithAnswers(*w, b.name, m_dir->file("work"));
        QCOMPARE(messages.texts(), QStringList("Generate code finished!"));
        // A Makefile or CMake project offers its folder, not an IDE project.
        QCOMPARE(messages.messages.first().actionOrder,
                 (QList<QMessageBox::StandardButton>{QMessageBox::Open, QMessageBox::Ok}));
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(project).canonicalFilePath())});
        QCOMPARE(w->GetDesignFilePath(), project + "/Blinky.VFBP");
        QVERIFY(QFileInfo::exists(project + "/Blinky.VFBP"));
        for (const QString &file : {QString("project/src/main.c"), QString("project/src/syscalls.c"),
                                    QString("project/src/sysmem.c"), "project/src/" + f.Prefix() + "fb_config.c",
                                    "project/inc/" + f.Prefix() + "fb_config.h"})
            QVERIFY2(QFileInfo::exists(project + "/" + file), qPrintable(file));

        // Code in user regions of main.c and of the configuration source.
        const QString main = project + "/project/src/main.c";
        const QString config = project + "/project/src/" + f.Prefix() + "fb_config.c";
        QVERIFY(InsertIntoRegion(main, "private includes",
                                 "int user_counter;\nvoid board_led_on(void);\nvoid user_tick(void)\n{\n"
                                 "  user_counter++;\n}\n"));
        QVERIFY(InsertIntoRegion(main, "2", "  board_led_on();\n"));
        QVERIFY(InsertIntoRegion(main, "3", "    user_tick();\n"));
        QVERIFY(InsertIntoRegion(config, "private includes",
                                 "void board_led_on(void)\n{\n  gpio_bits_set(GPIOC, GPIO_PINS_13);\n}\n"));
        const QMap<QString, QByteArray> edited = ProjectBuildHarness::Snapshot(project);
        const QMap<QString, QString> stamps = ProjectBuildHarness::Stamps(project);

        // Pressed again: every file as it was, the user's code included, and none written again
        // (its time and inode kept: the pack's files, the design, the support files).
        messages.messages.clear();
        messages.answers.enqueue(QMessageBox::Ok);
        GenerateWithAnswers(*w, b.name, m_dir->file("work"));
        QCOMPARE(messages.texts(), QStringList("Generate code finished!"));
        const QMap<QString, QByteArray> again = ProjectBuildHarness::Snapshot(project);
        QCOMPARE(again.keys(), edited.keys());
        for (auto it = edited.constBegin(); it != edited.constEnd(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(),
                     qPrintable(ProjectBuildHarness::Changed(it.key(), it.value(), again.value(it.key()))));
        const QMap<QString, QString> stampsAgain = ProjectBuildHarness::Stamps(project);
        for (auto it = stamps.constBegin(); it != stamps.constEnd(); ++it)
            QVERIFY2(stampsAgain.value(it.key()) == it.value(), qPrintable(it.key() + " written again"));

        QString log;
        QVERIFY2(BuildProject(b, project, &log), qPrintable(log));
        // The generated sources compile without a warning against the pack's headers.
        const QStringList warnings = log.split('\n').filter("warning:");
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        const QString elf = project + "/" + b.elf;
        QVERIFY2(QFileInfo::exists(elf), qPrintable(log));
        QVERIFY(ProjectFixtures::Run("arm-none-eabi-nm", {elf}, project, &log));
        QVERIFY2(log.contains(QRegularExpression("\\n08000000 [TtRrDd] g_pfnVectors\\n")), qPrintable(log));
        QStringList functions;
        for (const QString &line : log.split('\n'))
            if (line.contains(" T "))
                functions << line.section(' ', 2);
        for (const QString &function : QStringList{"user_tick", "board_led_on"} + f.functions)
            QVERIFY2(functions.contains(function), qPrintable(function + " not in the program; "
                                                              + functions.filter(QRegularExpression("^fb_")).join(' ')));
        QVERIFY(ProjectFixtures::Run("arm-none-eabi-size", {elf}, project, &log));
        qInfo().noquote() << log;
    }

    void ideProjectsListTheDesignAndKeepTheUsersEntries_data()
    {
        addFamilyRows({ToolchainVn48Ide, ToolchainEclipseGcc, ToolchainIar74, ToolchainIar82, ToolchainIar93,
                       ToolchainMdk4, ToolchainMdk5});
    }
    void ideProjectsListTheDesignAndKeepTheUsersEntries()
    {
        QFETCH(int, family);
        QFETCH(int, toolchain);
        const CrossBuild::Family &f = CrossBuild::Families().at(family);
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = Window(f, &translator);
        QVERIFY(w);
        const QString project = m_dir->file("work/Blinky");
        const QString tc = IdeProjectCheck::ToolchainDir(project, toolchain);

        messages.answers.enqueue(QMessageBox::Ok);
        GenerateWithAnswers(*w, ToolchainFolderName(toolchain), m_dir->file("work"));
        QCOMPARE(messages.texts(), QStringList("Generate code finished!"));
        QCOMPARE(messages.messages.first().actionOrder,
                 (QList<QMessageBox::StandardButton>{QMessageBox::Open, QMessageBox::Apply, QMessageBox::Ok}));

        // Every generated source is in the project, beside the drivers the design uses.
        IdeProjectCheck::Referenced referenced = IdeProjectCheck::ReferencedPaths(toolchain, tc, "Blinky");
        QStringList missing = IdeProjectCheck::Missing(referenced);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
        const QStringList sources = QDir(project + "/project/src").entryList({"*.c"}, QDir::Files);
        QVERIFY(sources.contains("main.c") && sources.contains(f.Prefix() + "fb_config.c"));
        const QString files = referenced.files.join('\n');
        for (const QString &source : sources)
            QVERIFY2(referenced.files.contains(project + "/project/src/" + source), qPrintable(source + " not listed\n" + files));
        for (const QString &driver : f.drivers)
            QVERIFY2(files.contains("libraries/drivers/src/" + f.Prefix() + driver + ".c"), qPrintable(driver));
        QVERIFY(!files.contains(f.Prefix() + f.unusedDriver + ".c"));
        QVERIFY2(referenced.folders.contains(project + "/project/inc"), qPrintable(referenced.folders.join('\n')));
        QVERIFY2(referenced.defines.contains(f.device), qPrintable(referenced.defines.join(',')));
        // The chip's memory: its linker file, or for Keil its flash and RAM ranges.
        if (IdeProjectCheck::KindOf(toolchain) == IdeProjectCheck::Kind::Keil) {
            const QString cpu = ReadText(QDir(tc).entryInfoList({"Blinky.uvproj*"}).value(0).filePath());
            QVERIFY2(cpu.contains(toolchain == ToolchainMdk5 ? f.keilMemoryMdk5 : f.keilMemoryMdk4),
                     qPrintable(cpu.section("<Cpu>", 1, 1).section("</Cpu>", 0, 0)));
        } else {
            QVERIFY2(files.contains(QRegularExpression(f.linkerFilePattern)), qPrintable(files));
        }

        // The user adds a source to the project and code to main.c; two more runs: the first keeps
        // both, the second changes no byte.
        QVERIFY(WriteText(project + "/project/src/leds.c", "void board_leds(void);\nvoid board_leds(void)\n{\n}\n"));
        QVERIFY(IdeProjectCheck::AddUserSource(tc, toolchain));
        QVERIFY(InsertIntoRegion(project + "/project/src/main.c", "private includes", "int user_counter;\n"));
        messages.answers.enqueue(QMessageBox::Ok);
        GenerateWithAnswers(*w, ToolchainFolderName(toolchain), m_dir->file("work"));
        const QMap<QString, QByteArray> regenerated = ProjectBuildHarness::Snapshot(project);
        messages.answers.enqueue(QMessageBox::Ok);
        GenerateWithAnswers(*w, ToolchainFolderName(toolchain), m_dir->file("work"));
        QCOMPARE(messages.texts(), QStringList({"Generate code finished!", "Generate code finished!", "Generate code finished!"}));
        const QMap<QString, QByteArray> again = ProjectBuildHarness::Snapshot(project);
        QCOMPARE(again.keys(), regenerated.keys());
        for (auto it = regenerated.constBegin(); it != regenerated.constEnd(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(),
                     qPrintable(ProjectBuildHarness::Changed(it.key(), it.value(), again.value(it.key()))));
        QVERIFY(ReadText(project + "/project/src/main.c").contains("int user_counter;\n"));
        referenced = IdeProjectCheck::ReferencedPaths(toolchain, tc, "Blinky");
        missing = IdeProjectCheck::Missing(referenced);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
        QVERIFY(referenced.files.contains(project + "/project/src/leds.c"));
        for (const QString &source : sources)
            QVERIFY2(referenced.files.count(project + "/project/src/" + source)
                         == referenced.files.count(project + "/project/src/main.c"),
                     qPrintable(source + " listed again or lost"));

        if (IdeProjectCheck::KindOf(toolchain) == IdeProjectCheck::Kind::Eclipse) {
            QString log;
            QVERIFY2(IdeProjectCheck::CompileEclipseSources(tc, &log), qPrintable(log));
        }
    }

    // "Generate code" pressed again over the project the last run left: with nothing changed it
    // runs nothing (no file's time or inode changes) and ends as a run does; after each kind of
    // change it runs and writes what changed; and then, with nothing changed, runs nothing again.
    void aPressWithNothingChangedRunsNothing_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"nothing", "a design setting", "user code in main.c", "a project file deleted",
                                   "the toolchain"})
            QTest::newRow(change) << QString(change);
    }
    void aPressWithNothingChangedRunsNothing()
    {
        QFETCH(QString, change);
        const CrossBuild::Family &f = CrossBuild::Families().first();
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = Window(f, &translator);
        QVERIFY(w);
        const QString project = m_dir->file("work/Blinky");
        const auto press = [&](const QString &toolchain) {
            messages.messages.clear();
            messages.answers.enqueue(QMessageBox::Ok);
            GenerateWithAnswers(*w, toolchain, m_dir->file("work"));
            return messages.texts() == QStringList("Generate code finished!");
        };
        // Until what a run wrote is older than the file system's clock can tell apart from an edit,
        // a press runs again.
        const auto settled = [&] {
            return QTest::qWaitFor([&] { return FolderState::Of({project}).CanVouch(); }, 5000);
        };
        QVERIFY(press("Makefile") && settled() && press("Makefile"));
        const QMap<QString, QByteArray> before = ProjectBuildHarness::Snapshot(project);
        const QMap<QString, QString> stamps = ProjectBuildHarness::Stamps(project);
        const int runs = w->m_generationRuns;

        const QString main = project + "/project/src/main.c";
        const QString driver = project + "/libraries/drivers/src/" + f.Prefix() + "gpio.c";
        QString toolchain = "Makefile";
        if (change == "a design setting") {
            QCOMPARE(SetUsart1BaudRate(*w, "9600")->GetParamValueByName("BaudRate"), QString("9600"));
        } else if (change == "user code in main.c") {
            QVERIFY(InsertIntoRegion(main, "private includes", "int user_counter;\n"));
        } else if (change == "a project file deleted") {
            QVERIFY(QFile::remove(driver));
        } else if (change == "the toolchain") {
            toolchain = "CMake";
        }
        QVERIFY(press(toolchain));
        const QMap<QString, QByteArray> after = ProjectBuildHarness::Snapshot(project);
        if (change == "nothing") {
            QCOMPARE(w->m_generationRuns, runs);
            QCOMPARE(ProjectBuildHarness::Stamps(project), stamps);
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(w->m_generationRuns, runs + 1);
        QStringList changed;
        for (auto it = after.constBegin(); it != after.constEnd(); ++it)
            if (before.value(it.key()) != it.value())
                changed << it.key();
        if (change == "a design setting") {
            QVERIFY2(std::any_of(changed.cbegin(), changed.cend(),
                                 [&](const QString &file) { return after.value(file).contains("9600"); }),
                     qPrintable(changed.join(' ')));
        } else if (change == "user code in main.c") {
            QVERIFY(ReadText(main).contains("int user_counter;\n"));
        } else if (change == "a project file deleted") {
            QCOMPARE(after.value(QDir(project).relativeFilePath(driver)), before.value(QDir(project).relativeFilePath(driver)));
        } else {
            QVERIFY2(changed.contains("CMakeLists.txt"), qPrintable(changed.join(' ')));
        }
        // Then the presses run nothing again (after one more run at most, when that run had just
        // written what it left).
        QVERIFY(settled() && press(toolchain));
        const int again = w->m_generationRuns;
        QVERIFY(again <= runs + 2);
        const QMap<QString, QString> ran = ProjectBuildHarness::Stamps(project);
        QVERIFY(press(toolchain));
        QCOMPARE(w->m_generationRuns, again);
        QCOMPARE(ProjectBuildHarness::Stamps(project), ran);
    }

    // "Generate code" over a disk that fails one step of writing (injected, as a full disk fails
    // it) for a pack of another version, a setting that changes files and a new project: the run
    // names the file and the system's reason, every file the project held keeps its bytes, and no
    // staging folder or temporary file is left. With the disk well again the same press writes
    // what it was to write.
    void aRunThatCannotReachTheDiskLeavesTheProject_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("where");   // below the project: the one path the step fails for; any when empty
        QTest::addColumn<QString>("reason");
        using S = SaveFailure;
        // A new pack's copies are new files (no flush of their own), put in place by renames: the
        // middlewares' fails after the libraries' went in. A changed file has no new file to flush.
        const QList<QPair<QString, QList<S::Step>>> cases = {
            {"a pack version change", {S::Write, S::Close, S::Rename, S::FlushFileSystem}},
            {"a changed file", {S::Write, S::Flush, S::Close, S::Rename}},
            {"a new project", {S::Write, S::Flush, S::Close, S::Rename, S::FlushFileSystem}},
        };
        for (const auto &c : cases)
            for (const FailingSaveStep &s : FailingSaveSteps(c.second))
                QTest::addRow("%s, %s fails", qPrintable(c.first), s.name)
                    << c.first << int(s.step)
                    << QString(c.first == "a pack version change" && s.step == S::Rename ? "middlewares" : "")
                    << QString(s.reason);
    }
    void aRunThatCannotReachTheDiskLeavesTheProject()
    {
        QFETCH(QString, change);
        QFETCH(int, step);
        QFETCH(QString, where);
        QFETCH(QString, reason);
        const CrossBuild::Family &f = CrossBuild::Families().first();
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = Window(f, &translator);
        QVERIFY(w);
        const QString work = m_dir->file("work");
        const QString project = work + "/Blinky";
        // Every question (go on after a failed project step?) is answered Yes.
        const auto press = [&] {
            messages.messages.clear();
            GenerateWithAnswers(*w, "Makefile", work);
            return messages.texts();
        };
        const QString driver = "libraries/drivers/src/" + f.Prefix() + "gpio.c";
        if (change != "a new project")
            QCOMPARE(press(), QStringList("Generate code finished!"));
        if (change == "a pack version change") {
            // Once in place, the new pack's files replace the old folders but for the user's
            // "project" folder.
            w->m_projectSetting->PackageVersion = "V2.0.0";
            QVERIFY(AppendText(w->m_projectSetting->FirmwarePath + "/" + driver, "/* the new pack's line */\n"));
            QVERIFY(WriteText(project + "/libraries/user.c", "int user;\n"));
            QVERIFY(WriteText(project + "/libraries/project/keep.c", "int kept;\n"));
        } else if (change == "a changed file") {
            SetUsart1BaudRate(*w, "9600");
        }
        const QMap<QString, QByteArray> before = ProjectBuildHarness::Snapshot(project);
        const QString failing = where.isEmpty() ? QString() : QFileInfo(project + "/" + where).absoluteFilePath();
        InjectSaveFault([&](SaveFailure::Step at, const QString &path) {
            return at == step && (failing.isEmpty() || QFileInfo(path).absoluteFilePath() == failing) ? ENOSPC : 0;
        });
        const QStringList told = press();
        InjectSaveFault({});

        const QString all = told.join("\n---\n");
        const QStringList lines = all.split('\n');
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString &line) {
                                 return line.startsWith(QDir::toNativeSeparators(project)) && line.endsWith(": " + reason);
                             }),
                 qPrintable(all));
        const QMap<QString, QByteArray> after = ProjectBuildHarness::Snapshot(project);
        QStringList lost;
        // The design is saved by a press whose generation ran, with the pack version the project
        // holds.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it.key() != "Blinky.VFBP" && (!after.contains(it.key()) || after.value(it.key()) != it.value()))
                lost << it.key();
        QVERIFY2(lost.isEmpty(), qPrintable("not as before: " + lost.join(' ') + "\n" + all));
        QStringList left;
        for (const QString &file : after.keys())
            if (file.startsWith(".pack-staging/") || file.endsWith(".save"))
                left << file;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        QVERIFY(!QFileInfo::exists(project + "/.pack-staging"));

        const QStringList again = press();
        QVERIFY2(again.value(again.size() - 1) == "Generate code finished!" && !again.join('\n').contains("No space"),
                 qPrintable(again.join("\n---\n")));
        QVERIFY(QFileInfo::exists(project + "/project/src/main.c"));
        QVERIFY(QFileInfo::exists(project + "/Makefile"));
        if (change == "a pack version change") {
            QVERIFY(ReadText(project + "/" + driver).endsWith("/* the new pack's line */\n"));
            QVERIFY(!QFileInfo::exists(project + "/libraries/user.c"));
            QCOMPARE(ReadText(project + "/libraries/project/keep.c"), QString("int kept;\n"));
        } else if (change == "a changed file") {
            QVERIFY(AnyHolds(ProjectBuildHarness::Snapshot(project).values(), "9600"));
        } else {
            QVERIFY(QFileInfo::exists(project + "/" + driver));
        }
        QVERIFY(!QFileInfo::exists(project + "/.pack-staging"));
    }

    // A design opened again generates at its first press, once: the presses after it, with nothing
    // changed, run nothing and each reads each of the project's files at most once (only what that
    // run had just written, too recent to be told by its times alone, until a reading comes after
    // the clock can tell); then a press reads none. A design saved without a pack version records
    // it at that first run (and so copies the pack anew).
    void aDesignOpenedGeneratesOnceAtItsFirstPress_data()
    {
        QTest::addColumn<bool>("packVersionSaved");
        QTest::newRow("the pack version saved") << true;
        QTest::newRow("saved without a pack version") << false;
    }
    void aDesignOpenedGeneratesOnceAtItsFirstPress()
    {
        QFETCH(bool, packVersionSaved);
        const CrossBuild::Family &f = CrossBuild::Families().first();
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        const QString work = m_dir->file("work");
        const QString project = work + "/Blinky";
        const QString design = project + "/Blinky.VFBP";
        const auto press = [&](FormConfiguration &w) {
            messages.messages.clear();
            messages.answers.enqueue(QMessageBox::Ok);
            GenerateWithAnswers(w, "Makefile", work);
            return messages.texts() == QStringList("Generate code finished!");
        };
        {
            auto w = Window(f, &translator);
            QVERIFY(w && press(*w));
        }
        if (!packVersionSaved) {
            QString text = ReadText(design);
            const QRegularExpression version("<PackageVersion>[^<]+</PackageVersion>");
            QVERIFY(text.contains(version));
            QVERIFY(WriteText(design, text.replace(version, "<PackageVersion></PackageVersion>")));
        }
        FormConfiguration opened;
        opened.SetTranslator(&translator);
        QVERIFY(opened.OpenDesign(design, false));
        opened.m_projectSetting->updateRepoPath(m_repo);
        QVERIFY(press(opened));
        QCOMPARE(opened.m_generationRuns, 1);
        for (const char *when : {"straight after", "settled", "again"}) {
            if (QByteArray(when) == "settled")
                QVERIFY(QTest::qWaitFor([&] { return FolderState::Of({project}).CanVouch(); }, 5000));
            OpenCounter counter(project);
            QVERIFY(counter.valid());
            QVERIFY(press(opened));
            QVERIFY2(opened.m_generationRuns == 1, when);
            const QMap<QString, int> opens = counter.Opens();
            QVERIFY(counter.valid());
            QStringList again;
            for (auto it = opens.constBegin(); it != opens.constEnd(); ++it)
                if (it.value() > 1 || QByteArray(when) == "again")
                    again << QStringLiteral("%1 x%2").arg(QDir(project).relativeFilePath(it.key())).arg(it.value());
            QVERIFY2(again.isEmpty(), qPrintable(QString(when) + ": " + again.join(", ")));
        }
    }

    // A press with one setting changed over the project the press before it left, from the same
    // file lists and settings: the toolchain project's own files are neither read nor written (no
    // open, no time changed), while the generation runs. A user's edit of the main project file, or
    // a changed file list, has the writer read and write them again, and the project holds what
    // each asks for. (The first press places the templates; the writer is passed over only after a
    // run that found the files as it writes them.)
    void aSettingChangedLeavesTheToolchainProjectUnread_data()
    {
        QTest::addColumn<int>("toolchain");
        QTest::addColumn<QString>("change");
        for (int toolchain : {ToolchainVn48Ide, ToolchainIar93, ToolchainMdk5, ToolchainMakefile})
            for (const char *change : {"a setting", "the project file edited", "a file list"})
                QTest::newRow(qPrintable(ToolchainFolderName(toolchain) + " " + change)) << toolchain << QString(change);
    }
    void aSettingChangedLeavesTheToolchainProjectUnread()
    {
        QFETCH(int, toolchain);
        QFETCH(QString, change);
        const CrossBuild::Family &f = CrossBuild::Families().first();
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = Window(f, &translator);
        QVERIFY(w);
        const QString name = ToolchainFolderName(toolchain);
        const QString project = m_dir->file("work/Blinky");
        const bool makefile = toolchain == ToolchainMakefile;
        const QString tc = makefile ? project : IdeProjectCheck::ToolchainDir(project, toolchain);
        ParamSettingWidget *usart = FixtureDesign::Page(*w, "USART1")->ParamPanel();
        const auto press = [&](const QString &rate, const DialogChoices &choices = {}) {
            usart->ParamModefySlot("BaudRate", rate, VALUE_DECIMAL, true, false);
            messages.messages.clear();
            messages.answers.enqueue(QMessageBox::Ok);
            GenerateWithAnswers(*w, name, m_dir->file("work"), "0x200", "0x400", choices);
            return messages.texts() == QStringList("Generate code finished!");
        };
        // The writer's files: the toolchain folder's own, not the pack's startup file and linker
        // script placed and sized before it.
        const auto writerFiles = [&] {
            if (makefile)
                return QStringList{project + "/Makefile"};
            QStringList files;
            for (const QFileInfo &info : QDir(tc).entryInfoList(QDir::Files | QDir::Hidden))
                if (!QStringList{"s", "ld", "icf"}.contains(info.suffix()))
                    files << info.filePath();
            return files;
        };
        const auto stamps = [&] {
            QMap<QString, QString> all = ProjectBuildHarness::Stamps(tc), own;
            for (const QString &file : writerFiles())
                own.insert(file, all.value(QDir(tc).relativeFilePath(file)));
            return own;
        };
        QVERIFY(press("19200"));
        // Written too recently to be told by their times alone, the files would be read once for
        // their bytes.
        QVERIFY(QTest::qWaitFor([&] { return FolderState::Of({}, writerFiles()).CanVouch(); }, 5000));
        QVERIFY(press("9600") && press("19200"));
        QVERIFY(w->m_projectSetting->LastRunPassedOverToolchainProject);
        const QStringList files = writerFiles();
        QVERIFY2(files.size() >= (makefile ? 1 : 2), qPrintable(files.join(' ')));
        const QMap<QString, QString> before = stamps();
        const int runs = w->m_generationRuns;

        DialogChoices choices;
        if (change == "the project file edited") {
            if (makefile) {
                const QString text = ReadText(project + "/Makefile");
                QVERIFY(text.contains("TARGET = Blinky\n"));
                QVERIFY(WriteText(project + "/Makefile", QString(text).replace("TARGET = Blinky\n", "TARGET = Other\n")));
            } else {
                QVERIFY(WriteText(project + "/project/src/leds.c", "void board_leds(void);\nvoid board_leds(void)\n{\n}\n"));
                QVERIFY(IdeProjectCheck::AddUserSource(tc, toolchain));
            }
        } else if (change == "a file list") {
            choices = [](ProjectSetting *dialog) { dialog->AllFilesOption()->click(); };
        }
        OpenCounter counter(tc);
        QVERIFY(counter.valid());
        QVERIFY(press("9600", choices));
        const QMap<QString, int> opens = counter.Opens();
        QVERIFY(counter.valid());
        QCOMPARE(w->m_generationRuns, runs + 1);
        QVERIFY(AnyHolds(ProjectBuildHarness::Snapshot(project + "/project/src").values(), "9600"));
        QStringList opened;
        for (const QString &file : files)
            if (opens.value(file) > 0)
                opened << QDir(tc).relativeFilePath(file);
        if (change == "a setting") {
            QVERIFY(w->m_projectSetting->LastRunPassedOverToolchainProject);
            QVERIFY2(opened.isEmpty(), qPrintable(opened.join(' ')));
            QCOMPARE(stamps(), before);
            return;
        }
        QVERIFY(!w->m_projectSetting->LastRunPassedOverToolchainProject);
        QVERIFY2(!opened.isEmpty(), qPrintable(files.join(' ')));
        if (makefile) {
            const QString text = ReadText(project + "/Makefile");
            QVERIFY(text.contains("TARGET = Blinky\n"));
            QCOMPARE(text.contains(f.Prefix() + f.unusedDriver + ".c"), change == "a file list");
            return;
        }
        const IdeProjectCheck::Referenced referenced = IdeProjectCheck::ReferencedPaths(toolchain, tc, "Blinky");
        const QStringList missing = IdeProjectCheck::Missing(referenced);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
        QCOMPARE(referenced.files.contains(project + "/project/src/leds.c"), change == "the project file edited");
        QCOMPARE(referenced.files.join('\n').contains(f.Prefix() + f.unusedDriver + ".c"), change == "a file list");
    }

    // A road of random choices a hand makes in a new design's window (functions on pins, modes,
    // switches, parameters at values the pages offer or typed, the clock page, the GPIO tables,
    // interrupts, DMA requests, the project dialog's options), then "Generate code" as a Makefile
    // project on the family's test pack, which builds (generateAndBuild) and is what the saved
    // design generates when opened again; then user code in every region, half as many steps
    // more, a second run into the same project with the same checks and the user's code found
    // again, and two presses with nothing changed. FORGE_DESIGN_SPACE_SEEDS and
    // FORGE_DESIGN_SPACE_FIRST sweep it (a failure names its seed; FORGE_DESIGN_SPACE_KEEP keeps its
    // project), LOOKING_ROAD_STEPS sets the road's length (40), FORGE_RANDOM_BUILD_TOOLCHAIN another
    // toolchain (see RoadToolchain).
    void aRoadOfChoicesBuildsWithoutAWarning_data() { addFamilyRows({ToolchainMakefile}); }
    void aRoadOfChoicesBuildsWithoutAWarning()
    {
        QFETCH(int, family);
        CrossBuild::Family f = CrossBuild::Families().at(family);
        // LOOKING_ROAD_DEVICE="SERIES,DEVICE,PACKAGE" takes the roads to another device.
        const QStringList chip = qEnvironmentVariable("LOOKING_ROAD_DEVICE").split(',');
        if (chip.size() == 3) {
            f.series = chip.at(0);
            f.device = chip.at(1);
            f.package = chip.at(2);
            // A family without a row of its own builds on its test pack.
            const LintFamilies::Family *lint = LintFamilies::OfSeries(f.series);
            if (lint && lint->packFamily != f.packFamily) {
                f.packFamily = lint->packFamily;
                f.packVersion = "V2.1.0";
            }
        }
        const int first = int(qHash(f.device) % 100000u);
        const int steps = qEnvironmentVariableIntValue("LOOKING_ROAD_STEPS");
        for (const int seed : RandomDesigns::SweepSeeds({first}, first)) {
            RecordingMessageService messages;
            RecordingDesktopServices desktop;
            QTranslator translator;
            auto w = Window(f, &translator, false);
            QVERIFY(w);
            QRandomGenerator random{quint32(seed)};
            QStringList road;
            const int length = steps > 0 ? steps : 40;
            const auto walk = [&](int count) {
                for (int step = 0; step < count; ++step) {
                    const QString taken = windowsteps::TakeRandomStep(*w, random, RoadReach());
                    if (!taken.isEmpty())
                        road << taken;
                    windowsteps::LetThePagesSettle(*w);
                }
            };
            walk(length);
            const auto named = [&] {
                return QStringLiteral("%1 seed %2 (FORGE_DESIGN_SPACE_FIRST=%2 FORGE_DESIGN_SPACE_SEEDS=1), after %3")
                    .arg(f.device)
                    .arg(seed)
                    .arg(road.join(", "));
            };
            const QString work = m_dir->file(QStringLiteral("road%1").arg(seed));
            // With the typed values also the dialog's choices, which the design file keeps for
            // the run after the opening.
            const auto randomChoices = [&] {
                DialogChoices choices;
                if (RoadReach() != windowsteps::Reach::Edits)
                    return choices;
                const bool split = random.bounded(2), analog = random.bounded(2), all = random.bounded(2);
                road << QStringLiteral("dialog: split %1, unused pins analog %2, %3 files")
                            .arg(split ? "on" : "off", analog ? "on" : "off", all ? "all" : "necessary");
                choices = [=](ProjectSetting *dialog) {
                    dialog->SplitBox()->setChecked(split);
                    dialog->FreePinsBox()->setChecked(analog);
                    (all ? dialog->AllFilesOption() : dialog->NecessaryFilesOption())->setChecked(true);
                };
                return choices;
            };
            const DialogChoices choices = randomChoices();
            // Opened again, the saved design generates into a new folder the code the window left
            // in the project (a lambda: a failed check returns from it, and the project can still
            // be kept below).
            const auto reopenedGivesTheSame = [&](const QString &again) {
                FormConfiguration opened;
                opened.SetTranslator(&translator);
                QVERIFY2(opened.OpenDesign(work + "/Blinky/Blinky.VFBP", false), qPrintable(named()));
                opened.m_projectSetting->updateRepoPath(m_repo);
                // The clock questions the first run confirmed are confirmed again.
                int confirmed = 0;
                while (confirmed < 3
                       && IsClockQuestion(PressConfirming(opened, messages, confirmed, RoadToolchainName(), again)))
                    ++confirmed;
                // The one clock setting a family's design file does not keep (the typed external
                // I2SF5 clock of the C512 and C68x pages) is named when the design opens; the code
                // differs for it only in the external clock's value, which starts again at 8 MHz.
                QStringList said = messages.texts().mid(confirmed);
                const int before = said.size();
                said.erase(std::remove_if(said.begin(), said.end(), [](const QString &text) {
                               const QStringList lines = text.split('\n');
                               return lines.first() == "The clock configuration of the design file holds settings "
                                                       "that cannot be used:"
                                      && lines.mid(1).filter("the design file does not keep").size() == lines.size() - 1;
                           }),
                           said.end());
                const bool externalClockNotKept = said.size() != before;
                QVERIFY2(said == QStringList("Generate code finished!"),
                         qPrintable(messages.texts().join('\n') + "\n" + named()));
                QMap<QString, QByteArray> first = ProjectBuildHarness::Snapshot(work + "/Blinky/project");
                // The user's lines the road wrote into the project stand apart from the code.
                for (QByteArray &bytes : first)
                    bytes = QString::fromLatin1(bytes)
                                .remove(QRegularExpression(QStringLiteral("/\\* road user code \\d+ \\*/\n")))
                                .toLatin1();
                QMap<QString, QByteArray> second = ProjectBuildHarness::Snapshot(again + "/Blinky/project");
                if (externalClockNotKept) {
                    const QRegularExpression ckin(QStringLiteral("(i2s_ckin_value = \\(uint32_t\\))\\d+;"));
                    for (QMap<QString, QByteArray> *snapshot : {&first, &second})
                        for (QByteArray &bytes : *snapshot)
                            bytes = QString::fromLatin1(bytes).replace(ckin, QStringLiteral("\\1N;")).toLatin1();
                }
                QStringList differ;
                // An IDE's project files keep an earlier run's entries where they stood (new ones
                // come at the end of their group): they name the same paths as a new folder's.
                if (!RoadBuilds()) {
                    const int t = RoadToolchain();
                    const auto named = [&](const QString &project) {
                        IdeProjectCheck::Referenced r = IdeProjectCheck::ReferencedPaths(
                            t, IdeProjectCheck::ToolchainDir(project, t), "Blinky");
                        QStringList all = r.files + r.folders + r.defines;
                        all.replaceInStrings(project, "");
                        all.sort();
                        return all;
                    };
                    QStringList regenerated = named(work + "/Blinky"), fresh = named(again + "/Blinky");
                    // A file left behind keeps an entry of an earlier run where no list names it
                    // (the host's user hooks under the storage class).
                    for (int i = regenerated.size() - 1; i >= 0; --i)
                        if (LeftBehind(regenerated.at(i)) && !fresh.contains(regenerated.at(i)))
                            regenerated.removeAt(i);
                    for (int i = regenerated.size() - 1; i >= 0; --i)
                        if (fresh.removeOne(regenerated.at(i)))
                            regenerated.removeAt(i);
                    if (!regenerated.isEmpty() || !fresh.isEmpty())
                        differ << "the " + ToolchainFolderName(t) + " project names " + regenerated.join(' ')
                                      + "\nwhere a new one names " + fresh.join(' ');
                    for (const QString &file : first.keys() + second.keys())
                        if (file.startsWith(ToolchainFolderName(t) + "/")) {
                            first.remove(file);
                            second.remove(file);
                        }
                }
                for (auto it = first.cbegin(); it != first.cend(); ++it)
                    if (second.value(it.key()) != it.value() && !(!second.contains(it.key()) && LeftBehind(it.key())))
                        differ << ProjectBuildHarness::Changed(it.key(), it.value(), second.value(it.key()));
                for (auto it = second.cbegin(); it != second.cend(); ++it)
                    if (!first.contains(it.key()))
                        differ << it.key() + " (only after the opening)";
                QVERIFY2(differ.isEmpty(), qPrintable("reopened, the code differs: " + differ.join('\n') + "\n" + named()));
            };
            generateAndBuild(*w, messages, work, road, named, choices);
            if (!QTest::currentTestFailed())
                reopenedGivesTheSame(work + "/again");
            // A line of the user's in every region of the project's sources, more steps, then
            // Generate code into the same project: what the run leaves there (files written, left
            // alone or removed) builds, keeps every line of the user's in its file or beside it, and
            // but for those lines is what a new folder gets.
            if (!QTest::currentTestFailed() && RoadReach() == windowsteps::Reach::Edits) {
                const QStringList written = WriteIntoEveryRegion(work + "/Blinky/project");
                road << QStringLiteral("-- generated, %1 lines of user code written --").arg(written.size());
                walk(length / 2);
                const DialogChoices nextChoices = randomChoices();
                generateAndBuild(*w, messages, work, road, named, nextChoices);
                if (!QTest::currentTestFailed()) {
                    QByteArray all;
                    for (const QByteArray &bytes : ProjectBuildHarness::Snapshot(work + "/Blinky/project"))
                        all += bytes;
                    QStringList lost;
                    for (const QString &line : written)
                        if (!all.contains(line.toLatin1()))
                            lost << line;
                    QVERIFY2(lost.isEmpty(), qPrintable("user code lost: " + lost.join(", ") + "\n" + named()));
                }
                if (!QTest::currentTestFailed())
                    reopenedGivesTheSame(work + "/again2");
                // Pressed again with nothing changed: no file of the project is touched, and once
                // what the last run wrote is older than the file system's clock tells apart from an
                // edit, nothing runs at all; each run ends as one does (the clock questions asked
                // again).
                if (!QTest::currentTestFailed()) {
                    const QString project = work + "/Blinky";
                    QVERIFY(QTest::qWaitFor([&] { return FolderState::Of({project}).CanVouch(); }, 5000));
                    const QMap<QString, QString> stamps = ProjectBuildHarness::Stamps(project);
                    const auto pressUnchanged = [&] {
                        messages.messages.clear();
                        for (int i = 0; i < 3; ++i)
                            messages.answers.enqueue(QMessageBox::Yes);
                        messages.answers.enqueue(QMessageBox::Ok);
                        GenerateWithAnswers(*w, RoadToolchainName(), work, "0x200", "0x400", nextChoices);
                        messages.answers.clear();
                        QStringList said = messages.texts();
                        while (!said.isEmpty() && IsClockQuestion(said.first()))
                            said.removeFirst();
                        const QMap<QString, QString> after = ProjectBuildHarness::Stamps(project);
                        QStringList touched;
                        for (const QString &file : stamps.keys() + after.keys())
                            if (stamps.value(file) != after.value(file) && !touched.contains(file))
                                touched << file;
                        return said == QStringList("Generate code finished!") && touched.isEmpty()
                                   ? QString()
                                   : messages.texts().join('\n') + "\ntouched: " + touched.join(", ");
                    };
                    QString fault = pressUnchanged();
                    QVERIFY2(fault.isEmpty(), qPrintable("with nothing changed: " + fault + "\n" + named()));
                    const int runs = w->m_generationRuns;
                    fault = pressUnchanged();
                    QVERIFY2(fault.isEmpty(), qPrintable("with nothing changed: " + fault + "\n" + named()));
                    QVERIFY2(w->m_generationRuns == runs, qPrintable("ran again with nothing changed\n" + named()));
                }
            }
            if (QTest::currentTestFailed()) {
                // Whole: a failure's message is cut short.
                qWarning().noquote() << named();
                // FORGE_DESIGN_SPACE_KEEP=1 keeps the failed project.
                const QString kept = QDir::temp().filePath(QStringLiteral("forge-road-%1-%2").arg(f.device).arg(seed));
                if (qEnvironmentVariableIsSet("FORGE_DESIGN_SPACE_KEEP") && QDir().rename(work, kept))
                    qWarning().noquote() << "project kept in" << kept;
                return;
            }
            QDir(work).removeRecursively();
        }
    }

    // A host storage class turned off: its files stay in the project's folders (the user may have
    // edited them), but the project no longer builds them, whose host stack has gone with it.
    void aHostStorageClassTurnedOffLeavesTheBuild_data() { addFamilyRows({ToolchainMakefile}); }
    void aHostStorageClassTurnedOffLeavesTheBuild()
    {
        RowWindow row;
        const CrossBuild::Family &f = OpenRowDesign(row);
        auto &w = row.w;
        QVERIFY(w);
        QString core;
        for (const char *name : {"USB_HOST_FS1", "USB_HOST_FS", "USB_HOST_HS"})
            if (core.isEmpty() && windowsteps::ChooseMode(*w, "USB_HOST", name, QString(name) + "_MSC"))
                core = name;
        if (core.isEmpty())
            QSKIP("no USB host storage class on this family");
        QStringList steps{"USB_HOST " + core + " MSC"};
        const auto named = [&] { return f.device + ": " + steps.join(", "); };
        const QString work = m_dir->file("work");
        generateAndBuild(*w, row.messages, work, steps, named);
        QVERIFY(QFileInfo::exists(work + "/Blinky/project/src/usbh_msc_class.c"));
        QVERIFY(windowsteps::ChooseMode(*w, "USB_HOST", core, QString()));
        steps << "USB_HOST " + core + " off";
        generateAndBuild(*w, row.messages, work, steps, named);
        QVERIFY(QFileInfo::exists(work + "/Blinky/project/src/usbh_msc_class.c"));
        QVERIFY(!ReadText(work + "/Blinky/Makefile").contains("usbh_msc"));
    }

    // Every clock output of the chip on its pin (the clock-output calls the family's configuration
    // source then makes), and the project builds.
    void theClockOutputsBuild_data() { addFamilyRows({ToolchainMakefile}); }
    void theClockOutputsBuild()
    {
        RowWindow row;
        const CrossBuild::Family &f = OpenRowDesign(row);
        auto &w = row.w;
        QVERIFY(w);
        QStringList steps;
        const QList<MCUPinsBaseInfo> pins = w->m_devicePinInfo->pinsList;
        for (const MCUPinsBaseInfo &pin : pins)
            for (const PinFunctionInfo &function : pin.FunctionList)
                if (function.Func.startsWith("CRM_CLKOUT")
                    && !std::any_of(steps.cbegin(), steps.cend(),
                                    [&](const QString &step) { return step.endsWith(" " + function.Func); })
                    && windowsteps::ChooseOnPin(*w, pin.PinName, function.Func))
                    steps << pin.PinName + " " + function.Func;
        QVERIFY(!steps.isEmpty());
        generateAndBuild(*w, row.messages, m_dir->file("work"), steps, [&] { return f.device + ": " + steps.join(", "); });
    }

    void aHeapTheRamCannotHoldFailsTheLinkNamingTheRam_data() { addBuildRows(); }
    void aHeapTheRamCannotHoldFailsTheLinkNamingTheRam()
    {
        QFETCH(int, family);
        QFETCH(int, toolchain);
        const CrossBuild::Family &f = CrossBuild::Families().at(family);
        const GccBuild &b = BuildOf(toolchain);
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = Window(f, &translator);
        QVERIFY(w);
        // Heap and 4 KB of stack filling the RAM beside the program's data: more than the RAM holds,
        // though each size alone passes the dialog.
        const QString heap = "0x" + QString::number((f.ramKB - 4) * 1024, 16).toUpper();
        messages.answers.enqueue(QMessageBox::Ok);
        GenerateWithAnswers(*w, b.name, m_dir->file("work"), heap, "0x1000");
        QCOMPARE(messages.texts(), QStringList("Generate code finished!"));
        QString log;
        QVERIFY(!BuildProject(b, m_dir->file("work/Blinky"), &log));
        QVERIFY2(log.contains("region `RAM' overflowed"), qPrintable(log));
    }

    // The pages hear of clock changes at the clock page's next tick; a design saved before it
    // holds what they work out from the clock tree as it is (here, with the table's first family, the
    // ADC's sampling rate from the 144 MHz system clock the fixture just set), the same as one saved
    // after the tick.
    void savedRightAfterAClockChange()
    {
        RecordingMessageService messages;
        QTranslator translator;
        auto w = Window(CrossBuild::Families().first(), &translator);
        QVERIFY(w);
        QVERIFY(w->m_clockConfig->Page()->IsClockChangedPending());
        const QString path = m_dir->file("saved.VFBP");
        const auto saved = [&] {
            QFile file(path);
            return w->WriteDesignFile(path) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray atOnce = saved();
        QVERIFY(!atOnce.isEmpty());
        QVERIFY(!w->m_clockConfig->Page()->IsClockChangedPending());
        QTest::qWait(700);
        QCOMPARE(QString::fromUtf8(saved()), QString::fromUtf8(atOnce));
    }
};

FORGE_TEST_CLASS(TestGeneratedProject)
#include "tst_GeneratedProject.moc"
