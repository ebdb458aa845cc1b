/*
 * Drives the project settings dialog through OK_btnSlot() with message box answers queued
 * beforehand, then compares the recorded questions, the dialog's result and the files below
 * work/Blinky. init() builds a fresh program folder for each test, holding the chip catalogue, a
 * firmware pack and the templates, and Dialog() opens a filled-in dialog on it. A test spoils one
 * input (a template, the pack's linker script, the heap size or the time limit) before it calls
 * the slot. Answers have to be queued before the slot runs, because the questions come up inside
 * that call.
 */
#include "ProjectFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "output/project/ProjectSetting.h"
#include "services/AppPaths.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomLineEdit.h"

#include <QTest>

using namespace ProjectFixtures;

// Confirming the project settings runs the project writer on the test pack and asks after a
// run that did not write everything.
class TestProjectRun : public QObject
{
    Q_OBJECT
    TempProgramDir *m_dir = nullptr;
    // Full path of the pack inside the repo folder. The first test expects the dialog to find this
    // same folder by itself from the repo path.
    QString m_pack;

    // A dialog for VN48C536ECBT7 (32 KB RAM) on the test pack, Makefile, project "Blinky".
    std::unique_ptr<ProjectSetting> Dialog()
    {
        // Flash code 7 in the PID stands for 128 KB, whose letter is B; this is why the tests look
        // for VN48C536ExB_FLASH.ld.
        std::unique_ptr<ProjectSetting> s(new ProjectSetting("VN48C536E", "VN48C536ECBT7", PidWithFlash(7)));
        s->updateRepoPath(m_dir->file("repo"));
        s->ToolchainChoice()->setCurrentText("Makefile");
        s->NameEdit()->setText("Blinky");
        s->LocationEdit()->setText(m_dir->file("work"));
        return s;
    }
    QString Project(const QString &relative = QString()) const
    {
        // Without an argument this is the project folder itself, with "Makefile" it is
        // work/Blinky/Makefile; the expected question texts are built from it too.
        return m_dir->file("work/Blinky") + (relative.isEmpty() ? QString() : "/" + relative);
    }

private slots:
    void init()
    {
        m_dir = new TempProgramDir;
        QVERIFY(m_dir->addFixture("output/MCUList.xml", "VN48DB/MCUList.xml"));
        QString log;
        QVERIFY(QDir().mkpath(m_dir->file("repo/FB_VN48C536E_539")));
        m_pack = MakePack(m_dir->file("repo/FB_VN48C536E_539"), "VN48C536E_539", "V2.1.0", &log);
        QVERIFY2(!m_pack.isEmpty(), qPrintable(log));
        Templates(m_dir->file("VN48DB"));
        // Proves that the templates landed where AppPaths looks for them, so that a misplaced
        // fixture is not mistaken for a failing writer.
        QVERIFY(QFileInfo(AppPaths::projectTemplateDir() + "/VN48C536E/Makefile/Makefile").isFile());
    }
    void cleanup()
    {
        // The limit is static and outlives the dialog: the 0 set by the test of the slow run would
        // otherwise stop the runs of the tests after it. cleanup() also runs after a failed check.
        ProjectSetting::SetRunWaitLimit(6000);
        delete m_dir;
        m_dir = nullptr;
    }

    void aFailedWriterAsksAndCancelKeepsTheDialogOpen()
    {
        const QString makefile = AppPaths::projectTemplateDir() + "/VN48C536E/Makefile/Makefile";
        // C_INCLUDES becomes INCLUDES in the template, so the Makefile is copied as usual and the
        // run fails only when the writer looks for the list to fill.
        QVERIFY(WriteText(makefile, ReadText(makefile).replace("C_INCLUDES", "INCLUDES")));
        RecordingMessageService messages;
        auto s = Dialog();
        QCOMPARE(s->PathEdit()->text(), m_pack);
        messages.answers.enqueue(QMessageBox::Cancel);
        s->OK_btnSlot();
        QCOMPARE(messages.messages.size(), 1);
        const QString question = messages.texts().first();
        QVERIFY2(question.startsWith("Failure to Config Project file! Please confirm whether to continue?\n\n"
                                     "The Makefile project files could not be written: "
                                     + Project("Makefile") + " holds no C_INCLUDES list in the expected form"),
                 qPrintable(question));
        QCOMPARE(messages.messages.first().title, QString("Warning"));
        // 0 means the dialog was not accepted. The linker script already holds the sizes all the
        // same: they are written before the toolchain's files, and Cancel does not take them back.
        QCOMPARE(s->result(), 0);
        QCOMPARE(s->PackageVersion, QString("V2.1.0"));
        QVERIFY(ReadText(Project("VN48C536ExB_FLASH.ld")).contains("_Min_Heap_Size = 0x200;"));

        // Again, going on: the folder of the new design is asked for first.
        messages.answers.enqueue(QMessageBox::Yes);
        // Two answers for two questions, in this order: overwriting the existing folder, then
        // going on after the writer fails again on the same template.
        messages.answers.enqueue(QMessageBox::Yes);
        s->HeapEdit()->setText("0x1000");
        s->OK_btnSlot();
        // Index 0 is still the question of the first round, so the overwrite question is at 1.
        QCOMPARE(messages.texts().at(1), Project() + " already exists, do you want to overwrite it?");
        QCOMPARE(s->result(), 1);
        // Going on accepts the dialog but does not count as success: ProjectWritten stays false
        // although the result is 1.
        QVERIFY(!s->ProjectWritten);
        QCOMPARE(s->DesignFilePath, Project("Blinky.VFBP"));
        QVERIFY(ReadText(Project("VN48C536ExB_FLASH.ld")).contains("_Min_Heap_Size = 0x1000;"));
        for (const char *file : {"libraries/drivers/src/vn48c536e_539_gpio.c", "middlewares/freertos/source/tasks.c",
                                 "startup_vn48c536e_539.s", "Makefile"})
            QVERIFY2(QFileInfo::exists(Project(file)), file);
    }

    void aHeapTheRamCannotHoldStopsBeforeAnythingIsWritten()
    {
        RecordingMessageService messages;
        auto s = Dialog();
        // 0x100000 is 1048576 bytes against the 0x8000 (32768) of the chip. No answer is queued,
        // and the missing project folder shows that the check comes before the writer.
        s->HeapEdit()->setText("0x100000");
        s->OK_btnSlot();
        QCOMPARE(messages.texts(), QStringList{"\"Minimum Heap Size\" input error, cannot be greater than SRAM "
                                               "size(0x8000)"});
        QVERIFY(!QFileInfo::exists(Project()));
        QCOMPARE(s->result(), 0);
    }

    void sizesThatCannotBeWrittenAreAskedAbout()
    {
        const QString ld = m_pack + "/libraries/cmsis/cm4/device_support/startup/gcc/linker/VN48C536ExB_FLASH.ld";
        // Spoils the pack's script, not the project's, so the copy succeeds and the step that
        // writes the sizes is the one that fails.
        QVERIFY(WriteText(ld, ReadText(ld).replace("_Min_Stack_Size", "_Stack")));
        RecordingMessageService messages;
        auto s = Dialog();
        messages.answers.enqueue(QMessageBox::Yes);
        s->OK_btnSlot();
        QCOMPARE(messages.texts(), QStringList{"Failed to write the stack and heap sizes, Please confirm whether to "
                                               "continue?\n\n" + Project("VN48C536ExB_FLASH.ld")
                                               + " holds no _Min_Stack_Size line in the expected form."});
        QCOMPARE(s->result(), 1);
        QVERIFY(!s->ProjectWritten);
    }

    void aRunThatTakesTooLongIsStoppedAndAskedAbout()
    {
        // With a limit of 0 the wait is over at once, while the writer still has its work before
        // it.
        ProjectSetting::SetRunWaitLimit(0);
        RecordingMessageService messages;
        auto s = Dialog();
        messages.answers.enqueue(QMessageBox::Cancel);
        s->OK_btnSlot();
        QCOMPARE(messages.messages.size(), 1);
        // Only the start of the text is compared, which leaves open the step named after "Stopped
        // while".
        QVERIFY2(messages.texts().first().startsWith("The project could not be written in time and was stopped, "
                                                     "Please confirm whether to continue?\n\nStopped while "),
                 qPrintable(messages.texts().first()));
        QCOMPARE(s->result(), 0);
        QVERIFY(s->LastRunStopped);
        // The writer stopped while copying the pack: the linker script never arrived.
        QVERIFY(!QFileInfo::exists(Project("VN48C536ExB_FLASH.ld")));
    }
};

FORGE_TEST_CLASS(TestProjectRun)
#include "tst_ProjectRun.moc"
