#include "CrossBuildFamilies.h"
#include "FailingSaveSteps.h"
#include "FixtureDesign.h"
#include "GenerateInWindow.h"
#include "ProjectBuildHarness.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "output/project/ProjectSetting.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace GenerateInWindow;
using namespace ProjectFixtures;

namespace {

// Answers the question after a failed project step ("... confirm whether to continue?") as told;
// a user who does not go on closes the project dialog.
class AnsweringMessages : public RecordingMessageService
{
public:
    QMessageBox::StandardButton toQuestion = QMessageBox::Yes;
    QMessageBox::StandardButton show(QWidget *parent, const Message &message) override
    {
        const QMessageBox::StandardButton answer = RecordingMessageService::show(parent, message);
        if (message.kind != Kind::Question)
            return answer;
        if (toQuestion != QMessageBox::Yes)
            QTimer::singleShot(0, [] {
                if (auto *dialog = qobject_cast<ProjectSetting *>(QApplication::activeModalWidget()))
                    dialog->CancelButton()->click();
            });
        return toQuestion;
    }
};

} // namespace

// "Generate code" into a project on a small file system that is really full (a tmpfs, where the
// machine lets the test mount one): the run names the file and the system's reason, every file
// the project held keeps its bytes, a file the run left is whole, and no staging folder or
// temporary file stays. With the space back the same press writes what it was to write, and the
// project builds.
class TestFullDisk : public QObject
{
    Q_OBJECT
    QTemporaryDir *m_mountPoint = nullptr;
    bool m_mounted = false;
    TempProgramDir *m_dir = nullptr;
    QString m_repo;

    QString Filler() const { return m_mountPoint->filePath("filler"); }

    // One file takes all the space but `left` bytes.
    bool Fill(qint64 left) const
    {
        struct statvfs fs {};
        if (statvfs(QFile::encodeName(m_mountPoint->path()).constData(), &fs) != 0)
            return false;
        const qint64 size = qint64(fs.f_bavail) * qint64(fs.f_frsize) - left;
        const int fd = open(QFile::encodeName(Filler()).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(1 << 20, '\0');
        qint64 done = 0;
        while (done < size) {
            const ssize_t wrote = write(fd, block.constData(), size_t(std::min<qint64>(block.size(), size - done)));
            if (wrote <= 0)
                break;
            done += wrote;
        }
        return close(fd) == 0 && done == size;
    }

private slots:
    void initTestCase()
    {
        m_mountPoint = new QTemporaryDir;
        QVERIFY(m_mountPoint->isValid());
        if (mount("tmpfs", QFile::encodeName(m_mountPoint->path()).constData(), "tmpfs", 0, "size=16m") != 0)
            QSKIP(qPrintable(QStringLiteral("no small tmpfs can be mounted here (%1): it takes root where the "
                                            "sandbox allows mount(2)")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        m_mounted = true;
    }
    // QTest runs it after a failed test too.
    void cleanupTestCase()
    {
        if (m_mounted && umount2(QFile::encodeName(m_mountPoint->path()).constData(), MNT_DETACH) != 0)
            qWarning() << "unmounting" << m_mountPoint->path() << "failed:" << std::strerror(errno);
        m_mounted = false;
        delete m_mountPoint;
        m_mountPoint = nullptr;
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
        // The next row starts on an empty file system, the filler gone too.
        for (const QFileInfo &entry :
             QDir(m_mountPoint->path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.isDir())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    }

    void aFullDiskLeavesTheProject_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");      // to the question after a failed project step
        QTest::addColumn<int>("left");        // bytes free at the press
        QTest::addColumn<QString>("failing"); // below the project: the file (or folder) the message names
        // Room for the design a press that goes on saves, not for a pack copy (megabytes); the
        // changed source fits in one page, so none is left for it.
        QTest::newRow("a pack version change") << "a pack version change" << int(QMessageBox::Yes) << 128 * 1024
                                               << ".pack-staging/";
        QTest::newRow("a pack version change, cancelled at the question")
            << "a pack version change" << int(QMessageBox::Cancel) << 128 * 1024 << ".pack-staging/";
        QTest::newRow("a changed file") << "a changed file" << int(QMessageBox::Yes) << 0 << "project/src/fb_usart.c";
        QTest::newRow("a new project") << "a new project" << int(QMessageBox::Yes) << 128 * 1024 << "libraries/";
    }
    void aFullDiskLeavesTheProject()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(int, left);
        QFETCH(QString, failing);
        const CrossBuild::Family &f = CrossBuild::Families().first();
        AnsweringMessages messages;
        RecordingDesktopServices desktop;
        QTranslator translator;
        auto w = FamilyWindow(f, m_repo, &translator);
        QVERIFY(w);
        const QString work = m_mountPoint->filePath("work");
        const QString project = work + "/Blinky";
        const auto press = [&] {
            messages.messages.clear();
            GenerateWithAnswers(*w, "Makefile", work);
            return messages.texts();
        };
        const QString driver = "libraries/drivers/src/" + f.Prefix() + "gpio.c";
        const QString pack = m_repo + "/" + f.PackFolder() + "/" + f.packFamily + "_Firmware_Library_" + f.packVersion;
        QVERIFY(QFileInfo(pack + "/" + driver).isFile());
        if (change != "a new project")
            QCOMPARE(press(), QStringList("Generate code finished!"));
        if (change == "a pack version change") {
            w->m_projectSetting->PackageVersion = "V2.0.0";
            QVERIFY(AppendText(pack + "/" + driver, "/* the new pack's line */\n"));
        } else if (change == "a changed file") {
            ParamSettingWidget *usart = FixtureDesign::Page(*w, "USART1")->ParamPanel();
            usart->ParamModefySlot("BaudRate", "9600", VALUE_DECIMAL, true, false);
        }
        const QMap<QString, QByteArray> before = ProjectBuildHarness::Snapshot(project);

        QVERIFY(Fill(left));
        messages.toQuestion = QMessageBox::StandardButton(answer);
        const QStringList told = press();
        messages.toQuestion = QMessageBox::Yes;
        const QString all = told.join("\n---\n");
        const QStringList lines = all.split('\n');
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString &line) {
                                 return line.startsWith(QDir::toNativeSeparators(project + "/" + failing))
                                        && line.endsWith(QLatin1String(": ")
                                                         + FailingSaveStepOf(SaveFailure::Write).reason);
                             }),
                 qPrintable(all));
        const QMap<QString, QByteArray> after = ProjectBuildHarness::Snapshot(project);
        QStringList lost, partial;
        // A run that went on saves the design.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (after.value(it.key()) != it.value() && !(it.key() == "Blinky.VFBP" && answer == QMessageBox::Yes))
                lost << it.key();
        // Anything else the run left (a temporary file, a staging folder, what a new project got
        // before the disk was full) is a whole file of the pack.
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QString copied = pack + "/" + it.key();
            if (!before.contains(it.key()) && (!QFileInfo::exists(copied) || ReadText(copied).toLatin1() != it.value()))
                partial << it.key();
        }
        QVERIFY2(lost.isEmpty(), qPrintable("not as before: " + lost.join(' ') + "\n" + all));
        QVERIFY2(partial.isEmpty(), qPrintable("left, not a whole pack file: " + partial.join(' ') + "\n" + all));
        QVERIFY(!QFileInfo::exists(project + "/.pack-staging"));

        QVERIFY(QFile::remove(Filler()));
        const QStringList again = press();
        QVERIFY2(again == QStringList("Generate code finished!"), qPrintable(again.join("\n---\n")));
        QVERIFY(ReadText(project + "/project/src/fb_usart.c").contains(change == "a changed file" ? "9600" : "115200"));
        QCOMPARE(ReadText(project + "/" + driver).endsWith("/* the new pack's line */\n"),
                 change == "a pack version change");
        QVERIFY(QFileInfo::exists(project + "/Makefile"));
        QVERIFY(!QFileInfo::exists(project + "/.pack-staging"));
        // Under a second with the cross compiler (scripts/setup.sh installs it).
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty())
            return;
        QString log;
        QVERIFY2(Run("make", {"-j2"}, project, &log), qPrintable(log.right(3000)));
        QVERIFY(QFileInfo::exists(project + "/build/Blinky.elf"));
    }
};

FORGE_TEST_CLASS(TestFullDisk)
#include "tst_FullDisk.moc"
