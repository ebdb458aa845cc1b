#include "TestRegistry.h"
#include "output/project/FolderState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

using Change = std::function<bool(const QString &root, const QString &outside)>;

} // namespace

Q_DECLARE_METATYPE(Change)

// What a run left in a project folder, looked at again by the next press without reading a file:
// every change a user, an editor or a tool can make shows; a probe folder made and removed at the
// top, as the writability check does, does not.
class TestFolderState : public QObject
{
    Q_OBJECT

    // A small project below root and a design file outside it, settled (older than the file
    // system's clock can confuse).
    static FolderState Project(const QString &root, const QString &outside)
    {
        if (!Write(root + "/project/src/main.c", "int main(void)\n{\n}\n") || !Write(root + "/project/inc/main.h", "x\n")
            || !Write(root + "/Makefile", "all:\n") || !QDir().mkpath(root + "/project/empty")
            || !Write(outside, "<Root/>\n"))
            return FolderState();
        FolderState state;
        return QTest::qWaitFor([&] { return (state = FolderState::Of({root}, {outside})).CanVouch(); }, 5000)
                   ? state : FolderState();
    }

private slots:
    void everyChangeShows_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("holds");
        QTest::newRow("nothing") << Change([](const QString &, const QString &) { return true; }) << true;
        QTest::newRow("a probe folder made and removed at the top")
            << Change([](const QString &root, const QString &) { return QDir(root).mkdir("probe") && QDir(root).rmdir("probe"); })
            << true;
        QTest::newRow("the same bytes written again")
            << Change([](const QString &root, const QString &) { return Write(root + "/project/src/main.c", "int main(void)\n{\n}\n"); })
            << false;
        QTest::newRow("bytes of the same size, the time set back")
            << Change([](const QString &root, const QString &) {
                   const QByteArray path = QFile::encodeName(root + "/project/inc/main.h");
                   struct stat before {};
                   if (::stat(path.constData(), &before) != 0 || !Write(root + "/project/inc/main.h", "y\n"))
                       return false;
                   const timespec times[2] = {before.st_atim, before.st_mtim};
                   return ::utimensat(AT_FDCWD, path.constData(), times, 0) == 0;
               })
            << false;
        QTest::newRow("replaced through a save file")
            << Change([](const QString &root, const QString &) {
                   return Write(root + "/Makefile.new", "all:\n") && ::rename(QFile::encodeName(root + "/Makefile.new"),
                                                                               QFile::encodeName(root + "/Makefile")) == 0;
               })
            << false;
        QTest::newRow("a file removed")
            << Change([](const QString &root, const QString &) { return QFile::remove(root + "/project/inc/main.h"); })
            << false;
        QTest::newRow("a file added below")
            << Change([](const QString &root, const QString &) { return Write(root + "/project/src/leds.c", ""); }) << false;
        QTest::newRow("a folder added")
            << Change([](const QString &root, const QString &) { return QDir(root).mkdir("build"); }) << false;
        QTest::newRow("a folder removed")
            << Change([](const QString &root, const QString &) { return QDir(root).rmdir("project/empty"); }) << false;
        QTest::newRow("made read-only")
            << Change([](const QString &root, const QString &) {
                   return QFile::setPermissions(root + "/project/src/main.c", QFileDevice::ReadOwner);
               })
            << false;
        QTest::newRow("the listed file outside edited")
            << Change([](const QString &, const QString &outside) { return Write(outside, "<Root>x</Root>\n"); }) << false;
        QTest::newRow("the listed file outside removed")
            << Change([](const QString &, const QString &outside) { return QFile::remove(outside); }) << false;
    }
    void everyChangeShows()
    {
        QFETCH(Change, change);
        QFETCH(bool, holds);
        QTemporaryDir dir;
        const QString root = dir.filePath("Blinky");
        const QString outside = dir.filePath("Blinky.VFBP");
        const FolderState state = Project(root, outside);
        QVERIFY(state.CanVouch());
        QVERIFY(state.StillHolds());
        QVERIFY(change(root, outside));
        QCOMPARE(state.StillHolds(), holds);
        // Taken again, the state tells the same.
        QCOMPARE(FolderState::Of({root}, {outside}) == state, holds);
    }

    // A file changed just before the state was taken could change again unseen: the state does not
    // vouch for the folder until such a change is older than the file system's clock can confuse.
    void aFreshChangeIsNotVouchedFor()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("Blinky");
        QVERIFY(Project(root, dir.filePath("Blinky.VFBP")).CanVouch());
        QVERIFY(Write(root + "/project/src/main.c", "int main(void)\n{\n  return 0;\n}\n"));
        const FolderState fresh = FolderState::Of({root});
        QVERIFY(!fresh.CanVouch());
        QVERIFY(!fresh.StillHolds());
        QTRY_VERIFY_WITH_TIMEOUT(FolderState::Of({root}).CanVouch(), 5000);
        QVERIFY(!FolderState().StillHolds());
    }

    // Files a run has just written are known by their bytes instead: the state vouches for them at
    // once, sees their bytes changed with the same size and times, and reads them again only until
    // a reading comes when they are older than the clock can confuse.
    void aFreshFileReadIsKnownByItsBytes_data()
    {
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("unchanged") << false;
        QTest::newRow("rewritten, the same size and times") << true;
    }
    void aFreshFileReadIsKnownByItsBytes()
    {
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString root = dir.filePath("Blinky");
        QVERIFY(Project(root, dir.filePath("Blinky.VFBP")).CanVouch());
        const QString main = root + "/project/src/main.c";
        QVERIFY(Write(main, "int main(void)\n{\n  return 0;\n}\n"));
        const FolderState fresh = FolderState::Of({root}, {main}, FolderState::Recent::Read);
        QVERIFY(fresh.CanVouch());
        if (rewritten) {
            const QByteArray path = QFile::encodeName(main);
            struct stat before {};
            QVERIFY(::stat(path.constData(), &before) == 0);
            QVERIFY(Write(main, "int main(void)\n{\n  return 1;\n}\n"));
            const timespec times[2] = {before.st_atim, before.st_mtim};
            QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, 0) == 0);
        }
        QCOMPARE(fresh.StillHolds(), !rewritten);
        if (rewritten)
            return;
        // Once old enough it is known by its times again, and an edit still shows.
        QTRY_VERIFY_WITH_TIMEOUT(FolderState::Of({root}).CanVouch(), 5000);
        QVERIFY(fresh.StillHolds());
        QVERIFY(fresh.StillHolds());
        QVERIFY(Write(main, "int main(void)\n{\n  return 2;\n}\n"));
        QVERIFY(!fresh.StillHolds());
    }
};

FORGE_TEST_CLASS(TestFolderState)
#include "tst_FolderState.moc"
