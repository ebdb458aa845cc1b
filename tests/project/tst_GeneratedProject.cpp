#include "FixtureDesign.h"
#include "ProjectBuildHarness.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "output/project/ProjectSetting.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTranslator>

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

// Presses "Generate code" and answers its project settings dialog: the toolchain, the project
// "Blinky" at the location, the heap and stack; the rest as the dialog offers it (one source and
// header per peripheral group). Cancels instead with an empty location. The timers end with the
// call, so none of them reaches a later dialog.
void GenerateWithAnswers(FormConfiguration &w, const QString &toolchain, const QString &location,
                         const QString &heap = "0x200", const QString &stack = "0x400")
{
    QTimer answer, guard;
    answer.setSingleShot(true);
    guard.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [=] {
        auto *dialog = qobject_cast<ProjectSetting *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (location.isEmpty()) {
            dialog->CancelButton->click();
            return;
        }
        dialog->ToolchainChoice->setCurrentText(toolchain);
        dialog->NameEdit->setText("Blinky");
        dialog->LocationEdit->setText(location);
        dialog->HeapEdit->setText(heap);
        dialog->StackEdit->setText(stack);
        dialog->OkButton->click();
    });
    // Whatever goes wrong above, the dialog does not stay open.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    answer.start(0);
    guard.start(60000);
    w.m_generateAction->trigger();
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

} // namespace

// A design made in the configuration window is generated through "Generate code" for the
// Makefile and CMake toolchains, on the test firmware pack, and built by the cross compiler.
class TestGeneratedProject : public QObject
{
    Q_OBJECT
    TempProgramDir *m_dir = nullptr;
    QString m_repo;

    void addBuildRows()
    {
        QTest::addColumn<int>("toolchain");
        for (const GccBuild &b : Builds())
            QTest::newRow(qPrintable(b.name)) << b.toolchain;
    }

    // A window with the fixture design whose project settings find the test pack.
    std::unique_ptr<FormConfiguration> Window(QTranslator *translator)
    {
        std::unique_ptr<FormConfiguration> w(new FormConfiguration);
        w->StartNewDesign(translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        const QString fault = FixtureDesign::Make(*w);
        if (!fault.isEmpty())
            qWarning().noquote() << "fixture design:" << fault;
        w->m_projectSetting->updateRepoPath(m_repo);
        return fault.isEmpty() ? std::move(w) : nullptr;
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
        QVERIFY(QDir().mkpath(m_repo + "/FB_VN48C536E_539"));
        QString log;
        QVERIFY2(!MakePack(m_repo + "/FB_VN48C536E_539", "VN48C536E_539", "V2.1.0", &log).isEmpty(), qPrintable(log));
    }
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void generatedProjectBuildsAndKeepsUserCode_data() { addBuildRows(); }
    void generatedProjectBuildsAndKeepsUserCode()
    {
        QFETCH(int, toolchain);
        const GccBuild &b = BuildOf(toolchain);
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = Window(&translator);
        QVERIFY(w);
        const QString project = m_dir->file("work/Blinky");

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
        for (const char *file : {"project/src/main.c", "project/src/syscalls.c", "project/src/sysmem.c",
                                 "project/src/vn48c536e_539_fb_config.c", "project/inc/vn48c536e_539_fb_config.h"})
            QVERIFY2(QFileInfo::exists(project + "/" + file), file);

        // Code in user regions of main.c and of the configuration source.
        const QString main = project + "/project/src/main.c";
        const QString config = project + "/project/src/vn48c536e_539_fb_config.c";
        QVERIFY(InsertIntoRegion(main, "private includes",
                                 "int user_counter;\nvoid board_led_on(void);\nvoid user_tick(void)\n{\n"
                                 "  user_counter++;\n}\n"));
        QVERIFY(InsertIntoRegion(main, "2", "  board_led_on();\n"));
        QVERIFY(InsertIntoRegion(main, "3", "    user_tick();\n"));
        QVERIFY(InsertIntoRegion(config, "private includes",
                                 "void board_led_on(void)\n{\n  gpio_bits_set(GPIOC, GPIO_PINS_13);\n}\n"));
        const QMap<QString, QByteArray> edited = ProjectBuildHarness::Snapshot(project);

        // Pressed again: every file as it was, the user's code included.
        messages.messages.clear();
        messages.answers.enqueue(QMessageBox::Ok);
        GenerateWithAnswers(*w, b.name, m_dir->file("work"));
        QCOMPARE(messages.texts(), QStringList("Generate code finished!"));
        const QMap<QString, QByteArray> again = ProjectBuildHarness::Snapshot(project);
        QCOMPARE(again.keys(), edited.keys());
        for (auto it = edited.constBegin(); it != edited.constEnd(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(), qPrintable(it.key() + " changed"));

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
        for (const char *function : {"main", "user_tick", "board_led_on", "usart_init", "tmr_base_init", "adc_base_config"})
            QVERIFY2(functions.contains(function), qPrintable(QString(function) + " not in the program; "
                                                              + functions.filter(QRegularExpression("^fb_")).join(' ')));
        QVERIFY(ProjectFixtures::Run("arm-none-eabi-size", {elf}, project, &log));
        qInfo().noquote() << log;
    }

    void aHeapTheRamCannotHoldFailsTheLinkNamingTheRam_data() { addBuildRows(); }
    void aHeapTheRamCannotHoldFailsTheLinkNamingTheRam()
    {
        QFETCH(int, toolchain);
        const GccBuild &b = BuildOf(toolchain);
        RecordingMessageService messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = Window(&translator);
        QVERIFY(w);
        // 28 KB of heap and 4 KB of stack beside the program's data: more than the 32 KB of RAM,
        // though each size alone passes the dialog.
        messages.answers.enqueue(QMessageBox::Ok);
        GenerateWithAnswers(*w, b.name, m_dir->file("work"), "0x7000", "0x1000");
        QCOMPARE(messages.texts(), QStringList("Generate code finished!"));
        QString log;
        QVERIFY(!BuildProject(b, m_dir->file("work/Blinky"), &log));
        QVERIFY2(log.contains("region `RAM' overflowed"), qPrintable(log));
    }
};

FORGE_TEST_CLASS(TestGeneratedProject)
#include "tst_GeneratedProject.moc"
