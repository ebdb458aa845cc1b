/*
 * Checks the recent list as a file and as entries shown to the user. Lists are made by
 * UpdateRecentDesigns, from a fixture or from raw text, then read back and compared by path and
 * order. ListFile() points into the temporary program folder, so a TempProgramDir comes first in
 * every test that writes the list. The random test keeps its own model of the list and compares it
 * after each step; paths are also sent through a QAction, the way a menu entry carries them.
 */
#include "DesignFixtures.h"
#include "PropertyRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "design/RecentDesigns.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>


namespace {

// Leaves the times out, since they depend on the clock, but keeps order, duplicates and empty
// paths, so one comparison covers both sequence and length.
QStringList Paths(const QList<RecentDesign> &list)
{
    QStringList paths;
    for (const RecentDesign &entry : list)
        paths << entry.path;
    return paths;
}

QList<RecentDesign> ReadList()
{
    return RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile());
}

// An absolute path of one to four folders and a file name, each of them any text the platform
// takes, with the troublesome pieces mixed in: ";", "-----", brackets, blanks at either end,
// "&", long names.
QString RandomDesignPath(PropertyRun &run, unsigned pools)
{
    const QStringList pieces{";", "-----", "[1]", "(copy)", "{x}", "&", " ", ".", "..", "2024-05-06 14:05:00"};
    QString path;
    const int depth = 1 + run.below(4);
    // Runs depth + 1 times: a depth of 2 gives "/a/b/c", two folders and the file name.
    for (int level = 0; level <= depth; ++level) {
        QString name = run.chance(5) ? run.text(pools, 100, 250) : run.text(pools, 1, 12);
        for (int n = run.below(3); n > 0; --n)
            name.insert(run.placeIn(name), run.pick(pieces));
        // Done after the pieces are in, so that one name stays one level. It can empty a name made
        // of slashes alone, hence the "x" that follows.
        name.remove(QLatin1Char('/'));
        if (name.isEmpty())
            name = QStringLiteral("x");
        path += QLatin1Char('/') + name;
    }
    return run.chance(50) ? path + QStringLiteral(".VFBP") : path;
}

// What a start page button or a menu entry does with an entry: shows it, then opens the path
// it carries.
QString OpenedPath(const RecentDesign &entry)
{
    QAction view;
    // Must come before PathOf, which falls back on the visible text of an action that was not
    // filled here.
    RecentDesigns::ShowEntry(&view, entry);
    return RecentDesigns::PathOf(&view);
}

} // namespace

class TestRecentDesigns : public QObject
{
    Q_OBJECT
private slots:
    void readsTheFirstListInFileOrder()
    {
        const QList<RecentDesign> list = RecentDesigns::ReadRecentDesigns(DesignFixture("recent_eight.xml"));
        // Eight entries come back, so reading does not cut the list to the five an update keeps,
        // and the entry with an empty path holds its place.
        QCOMPARE(Paths(list), QStringList({"/d/1.VFBP", "/d/2.VFBP", "/d/3.VFBP", "/d/4.VFBP", "/d/5.VFBP",
                                           "/d/6.VFBP", "", "/d/8.VFBP"}));
        QCOMPARE(list.first().time, QString("2024-05-08 10:00:00"));
        QCOMPARE(list.at(3).time, QString());
    }

    // A missing file and a malformed one look the same to the caller: an empty list.
    void unreadableListIsEmpty()
    {
        QVERIFY(RecentDesigns::ReadRecentDesigns(DesignFixture("no_such_list.xml")).isEmpty());
        QVERIFY(RecentDesigns::ReadRecentDesigns(DesignFixture("malformed.VFBP")).isEmpty());
    }

    // A list far bigger than any list of a few paths is not read; a path longer than any is not
    // recorded.
    void listsAndPathsOverTheLimitsAreRefused()
    {
        TempProgramDir dir;
        QByteArray big = "<Root><ResentlyProject><FilePath>/d/1.VFBP</FilePath>";
        const QByteArray entry = "<FilePath>/d/" + QByteArray(200, 'x') + ".VFBP;2024-05-08 10:00:00</FilePath>";
        while (big.size() < 10 * 1024 * 1024)
            big += entry;
        // The closing tags keep the text well-formed, so its size is what gets it refused.
        big += "</ResentlyProject></Root>";
        QVERIFY(WriteText(RecentDesigns::ListFile(), big));
        QVERIFY(ReadList().isEmpty());
        // An update starts from an empty list when the old one was refused, and replaces the file,
        // leaving the new path alone in it.
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/new.VFBP"));
        QCOMPARE(Paths(ReadList()), QStringList{"/d/new.VFBP"});
        // A refused path returns false and leaves the list as it was.
        QVERIFY(!RecentDesigns::UpdateRecentDesigns("/d/" + QString(10 * 1024 * 1024, 'p')));
        QCOMPARE(Paths(ReadList()), QStringList{"/d/new.VFBP"});
    }

    void updateWritesTheFileFormat()
    {
        TempProgramDir dir;
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/work/a.VFBP"));
        const QString text = ReadText(RecentDesigns::ListFile());
        // Path and time share one element, joined by a semicolon, and each level is indented by
        // four blanks. The time is matched by its form.
        const QRegularExpression expected(
            "^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\n<Root>\n    <ResentlyProject>\n"
            "        <FilePath>/work/a.VFBP;\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d</FilePath>\n"
            "    </ResentlyProject>\n</Root>\n$");
        QVERIFY2(expected.match(text).hasMatch(), qPrintable(text));
    }

    void updateMovesToTheTopAndKeepsFive()
    {
        TempProgramDir dir;
        for (const char *path : {"/d/1", "/d/2", "/d/3", "/d/4", "/d/5"})
            QVERIFY(RecentDesigns::UpdateRecentDesigns(path));
        QCOMPARE(Paths(ReadList()), QStringList({"/d/5", "/d/4", "/d/3", "/d/2", "/d/1"}));

        // Reopening moves the entry, the list does not grow.
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/3"));
        QCOMPARE(Paths(ReadList()), QStringList({"/d/3", "/d/5", "/d/4", "/d/2", "/d/1"}));

        // A sixth design drops the oldest.
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/6"));
        QCOMPARE(Paths(ReadList()), QStringList({"/d/6", "/d/3", "/d/5", "/d/4", "/d/2"}));
    }

    void handWrittenLongListIsCutOnUpdateOnly()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("design/recent_eight.xml", "resentlyProject.xml"));
        // Eight less one is seven: removing writes back all the remaining entries, even above the
        // limit.
        QVERIFY(RecentDesigns::RemoveRecentDesign("/d/2.VFBP"));
        QCOMPARE(ReadList().size(), 7);
        // The new path goes in front and four of the seven stay, so /d/6, the empty path and /d/8
        // drop out.
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/new.VFBP"));
        QCOMPARE(Paths(ReadList()), QStringList({"/d/new.VFBP", "/d/1.VFBP", "/d/3.VFBP", "/d/4.VFBP", "/d/5.VFBP"}));
        // The entry without a time keeps none.
        QCOMPARE(ReadList().at(3).time, QString());
    }

    void pathComparison_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("entries");
        QTest::newRow("blanks ignored") << " /d/a.VFBP" << "/d/a.VFBP  " << 1;
        QTest::newRow("letter case counts") << "/d/A.VFBP" << "/d/a.VFBP" << 2;
    }
    void pathComparison()
    {
        QFETCH(QString, stored);
        QFETCH(QString, given);
        QFETCH(int, entries);
        TempProgramDir dir;
        QVERIFY(RecentDesigns::UpdateRecentDesigns(stored));
        QVERIFY(RecentDesigns::UpdateRecentDesigns(given));
        QCOMPARE(ReadList().size(), entries);
        // When two spellings count as one path, the entry takes the latest: the blanks after
        // "/d/a.VFBP" are kept although the comparison ignored them.
        QCOMPARE(ReadList().first().path, given);
    }

    void removeDropsOnlyTheFirstEntryOfThePath()
    {
        TempProgramDir dir;
        // Written as raw text because an update moves a known path instead of adding it twice.
        QVERIFY(WriteText(RecentDesigns::ListFile(),
                          "<Root><ResentlyProject><FilePath>/d/a;t1</FilePath><FilePath>/d/b;t2</FilePath>"
                          "<FilePath>/d/a;t3</FilePath></ResentlyProject></Root>"));
        QVERIFY(RecentDesigns::RemoveRecentDesign("/d/a"));
        const QList<RecentDesign> list = ReadList();
        QCOMPARE(Paths(list), QStringList({"/d/b", "/d/a"}));
        // The times tell the two equal paths apart: t3 left means that the entry with t1 went.
        QCOMPARE(list.last().time, QString("t3"));
        // Removing a path that is not listed succeeds and changes nothing.
        QVERIFY(RecentDesigns::RemoveRecentDesign("/d/unknown"));
        QCOMPARE(ReadList().size(), 2);
    }

    void pathWithSemicolonSurvives()
    {
        TempProgramDir dir;
        // Stored as "/d/one;two.VFBP;" and the time, so the last semicolon has to be the
        // separator; cutting at the first would give "/d/one".
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/one;two.VFBP"));
        const RecentDesign entry = ReadList().first();
        QCOMPARE(entry.path, QString("/d/one;two.VFBP"));
        QVERIFY(!entry.time.isEmpty());
    }

    void malformedListIsReplaced()
    {
        TempProgramDir dir;
        QVERIFY(dir.addFixture("design/malformed.VFBP", "resentlyProject.xml"));
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/a"));
        QCOMPARE(Paths(ReadList()), QStringList{"/d/a"});
    }

    void unwritableListReportsFalse()
    {
        TempProgramDir dir;
        // A folder where the list should be cannot be replaced.
        QVERIFY(QDir(dir.path()).mkdir("resentlyProject.xml"));
        QVERIFY(!RecentDesigns::UpdateRecentDesigns("/d/a"));
        QVERIFY(!RecentDesigns::RemoveRecentDesign("/d/a"));
        // Neither call may clear the folder away to make room for the list.
        QVERIFY(QFileInfo(RecentDesigns::ListFile()).isDir());
    }

#ifdef Q_OS_UNIX
    void failedWriteLeavesTheOldListWhole()
    {
        TempProgramDir dir;
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/a"));
        const QString old = ReadText(RecentDesigns::ListFile());

        // Starts as true so that the check below also fails if the call never ran.
        bool updated = true;
        // The path alone has 203 characters, so the new list cannot fit in 64 bytes and the write
        // must break off.
        WithFileSizeLimit(64, [&] { updated = RecentDesigns::UpdateRecentDesigns("/d/" + QString(200, QChar('b'))); });

        QVERIFY(!updated);
        // The whole text is compared, as a half-written file or a lost entry would both show here.
        QCOMPARE(ReadText(RecentDesigns::ListFile()), old);
    }
#endif

    // Paths the random run below found wrong; kept so they never come back.
    void pathComesBackAsRecorded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("semicolon and dashes") << "/home/u/a;b -----c/board.VFBP";
        QTest::newRow("dashes") << "/d/x-----y.VFBP";
        // The shown text then has ten dashes in a row, from which the path could not be cut out
        // again.
        QTest::newRow("ends in dashes") << "/d/x.VFBP-----";
        QTest::newRow("ends in a semicolon") << "/d/x;";
        // The recorded time is added behind this one, so just the last part may be taken as the
        // time.
        QTest::newRow("looks like it has a time") << "/d/x;2024-05-06 14:05:00";
        QTest::newRow("Chinese") << QString::fromUtf8("/d/中文 设计/板.VFBP");
        // QAction reads a single "&" as a shortcut mark, so the shown text has to double it while
        // the path must not change.
        QTest::newRow("ampersand") << "/d/R&D/x.VFBP";
        QTest::newRow("brackets") << "/d/[1] (2) {3} <4>/x.VFBP";
        QTest::newRow("blanks at the ends") << "/d/ lead/trail /x.VFBP ";
        // An XML reader turns a bare carriage return into a line feed; it survives only when
        // written as a character reference.
        QTest::newRow("carriage return") << "/d/line\rreturn.VFBP";
        QTest::newRow("line feed and tab") << "/d/a\nb\tc.VFBP";
        QTest::newRow("long name") << "/d/" + QString(250, QChar(0x6587)) + ".VFBP";
        // One character that takes two QChars, a surrogate pair, which must not be refused like
        // the lone surrogate further down.
        QTest::newRow("beyond 16 bits") << QString::fromUtf8("/d/\xF0\x9F\x98\x80.VFBP");
    }
    void pathComesBackAsRecorded()
    {
        QFETCH(QString, path);
        TempProgramDir dir;
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/other.VFBP"));
        QVERIFY(RecentDesigns::UpdateRecentDesigns(path));
        const QList<RecentDesign> list = ReadList();
        // Checks the stored path first, then its way through an action, then that removing finds
        // it again under the same text.
        QCOMPARE(Paths(list), QStringList({path, "/d/other.VFBP"}));
        QCOMPARE(OpenedPath(list.first()), path);
        QVERIFY(RecentDesigns::RemoveRecentDesign(path));
        QCOMPARE(Paths(ReadList()), QStringList{"/d/other.VFBP"});
    }

    void pathXmlCannotCarryIsNotRecorded_data()
    {
        QTest::addColumn<QString>("path");
        // XML 1.0 has no place for control characters other than tab, line feed and carriage
        // return, not even as character references.
        QTest::newRow("escape character") << "/d/\x1b[0m.VFBP";
        // The literal is split because "b" is a hex digit and would otherwise become part of the
        // escape.
        QTest::newRow("bell") << "/d/a\x07" "b.VFBP";
        QTest::newRow("U+FFFF") << QString("/d/") + QChar(0xffff);
        QTest::newRow("lone surrogate starting a relative path") << QString(QChar(0xdf41)) + "/a.VFBP";
    }
    void pathXmlCannotCarryIsNotRecorded()
    {
        QFETCH(QString, path);
        TempProgramDir dir;
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/other.VFBP"));
        const QString before = ReadText(RecentDesigns::ListFile());
        QVERIFY(!RecentDesigns::UpdateRecentDesigns(path));
        // A refusal must leave the file as it was, not rewrite it without the path.
        QCOMPARE(ReadText(RecentDesigns::ListFile()), before);
    }

    void shownTextIsNotThePath()
    {
        QAction view;
        RecentDesigns::ShowEntry(&view, {"/d/R&D-----x.VFBP", "2024-05-06 14:05:00"});
        QCOMPARE(view.text(), QString("/d/R&&D-----x.VFBP-----2024-05-06 14:05:00"));
        // The path holds five dashes itself, so PathOf cannot have cut it from the text: ShowEntry
        // stores it with the action.
        QCOMPARE(RecentDesigns::PathOf(&view), QString("/d/R&D-----x.VFBP"));
        // A view the list did not fill gives the path of its text.
        QAction other("/d/a.VFBP-----t");
        QCOMPARE(RecentDesigns::PathOf(&other), QString("/d/a.VFBP"));
    }

    void randomPathsComeBackAsRecorded()
    {
        PropertyRun run(4602);
        TempProgramDir dir;
        // Model of the list, changed by accepted paths alone and compared with the file after
        // accepted and refused ones alike.
        QStringList expected;   // the list as it should be, newest first
        QStringList earlier;
        for (int i = 0; i < run.cases(); ++i) {
            const bool refuse = run.chance(5);
            QString path;
            if (!earlier.isEmpty() && run.chance(15))
                path = run.pick(earlier);   // opened again
            else
                path = RandomDesignPath(run, PropertyRun::Printable | (run.chance(10) ? PropertyRun::CarriageReturn : 0u));
            // A refused path is not added to the earlier ones, so reopening picks from accepted
            // paths.
            if (refuse)
                path = run.withOne(path, PropertyRun::Forbidden);
            else
                earlier.append(path);

            // The update has to succeed exactly when no forbidden character was put in.
            QVERIFY2(RecentDesigns::UpdateRecentDesigns(path) != refuse, qPrintable(run.where(i, path)));
            if (!refuse) {
                // Looks for the same text first, then for one equal apart from blanks at the ends,
                // as the list itself compares. The loop ends once old is set.
                int old = expected.indexOf(path);
                for (int j = 0; old < 0 && j < expected.size(); ++j)
                    if (expected.at(j).trimmed() == path.trimmed())
                        old = j;
                if (old >= 0)
                    expected.removeAt(old);
                // The old place is removed before this, so a reopened path moves and does not push
                // another one out. One new entry and MaxEntries - 1 old ones make a full list.
                expected = QStringList{path} + expected.mid(0, RecentDesigns::MaxEntries - 1);
            }
            const QList<RecentDesign> list = ReadList();
            QVERIFY2(Paths(list) == expected, qPrintable(run.where(i, path)));
            // Nothing recorded yet: the first paths were all refused.
            if (list.isEmpty())
                continue;
            const QString opened = OpenedPath(list.first());
            QVERIFY2(opened == list.first().path, qPrintable(run.where(i, path)));
            QVERIFY2(QFileInfo(opened).absoluteFilePath() == QFileInfo(expected.first()).absoluteFilePath(),
                     qPrintable(run.where(i, path)));
        }
    }

    void entryTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pathBack");
        QTest::newRow("with time") << "/d/a.VFBP" << "2024-05-06 14:05:00" << "/d/a.VFBP-----2024-05-06 14:05:00"
                                   << "/d/a.VFBP";
        QTest::newRow("without time") << "/d/a.VFBP" << "" << "/d/a.VFBP" << "/d/a.VFBP";
        // A time of blanks counts as none, so no dashes are added.
        QTest::newRow("blank time") << "/d/a.VFBP" << "  " << "/d/a.VFBP" << "/d/a.VFBP";
        // The text alone cannot tell dashes in the path from the separator and is cut at the first
        // five: "/d/x-----y.VFBP-----t" gives "/d/x". Filled actions therefore carry the path
        // apart from their text.
        QTest::newRow("dashes in the path are cut")
            << "/d/x-----y.VFBP" << "t" << "/d/x-----y.VFBP-----t" << "/d/x";
    }
    void entryTexts()
    {
        QFETCH(QString, path);
        QFETCH(QString, time);
        QFETCH(QString, text);
        QFETCH(QString, pathBack);
        QCOMPARE(RecentDesigns::EntryText({path, time}), text);
        // Fed with the expected text, not with the result of EntryText, so each direction is
        // checked on its own.
        QCOMPARE(RecentDesigns::PathFromEntryText(text), pathBack);
    }
};

FORGE_TEST_CLASS(TestRecentDesigns)
#include "tst_RecentDesigns.moc"
