#include "DesignFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "design/RecentDesigns.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>


namespace {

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

} // namespace

class TestRecentDesigns : public QObject
{
    Q_OBJECT
private slots:
    void readsTheFirstListInFileOrder()
    {
        const QList<RecentDesign> list = RecentDesigns::ReadRecentDesigns(DesignFixture("recent_eight.xml"));
        QCOMPARE(Paths(list), QStringList({"/d/1.VFBP", "/d/2.VFBP", "/d/3.VFBP", "/d/4.VFBP", "/d/5.VFBP",
                                           "/d/6.VFBP", "", "/d/8.VFBP"}));
        QCOMPARE(list.first().time, QString("2024-05-08 10:00:00"));
        QCOMPARE(list.at(3).time, QString());
    }

    void unreadableListIsEmpty()
    {
        QVERIFY(RecentDesigns::ReadRecentDesigns(DesignFixture("no_such_list.xml")).isEmpty());
        QVERIFY(RecentDesigns::ReadRecentDesigns(DesignFixture("malformed.VFBP")).isEmpty());
    }

    void updateWritesTheFileFormat()
    {
        TempProgramDir dir;
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/work/a.VFBP"));
        const QString text = ReadText(RecentDesigns::ListFile());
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
        QVERIFY(RecentDesigns::RemoveRecentDesign("/d/2.VFBP"));
        QCOMPARE(ReadList().size(), 7);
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
        QCOMPARE(ReadList().first().path, given);
    }

    void removeDropsOnlyTheFirstEntryOfThePath()
    {
        TempProgramDir dir;
        QVERIFY(WriteText(RecentDesigns::ListFile(),
                          "<Root><ResentlyProject><FilePath>/d/a;t1</FilePath><FilePath>/d/b;t2</FilePath>"
                          "<FilePath>/d/a;t3</FilePath></ResentlyProject></Root>"));
        QVERIFY(RecentDesigns::RemoveRecentDesign("/d/a"));
        const QList<RecentDesign> list = ReadList();
        QCOMPARE(Paths(list), QStringList({"/d/b", "/d/a"}));
        QCOMPARE(list.last().time, QString("t3"));
        QVERIFY(RecentDesigns::RemoveRecentDesign("/d/unknown"));
        QCOMPARE(ReadList().size(), 2);
    }

    void pathWithSemicolonSurvives()
    {
        TempProgramDir dir;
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
        QVERIFY(QFileInfo(RecentDesigns::ListFile()).isDir());
    }

#ifdef Q_OS_UNIX
    void failedWriteLeavesTheOldListWhole()
    {
        TempProgramDir dir;
        QVERIFY(RecentDesigns::UpdateRecentDesigns("/d/a"));
        const QString old = ReadText(RecentDesigns::ListFile());

        bool updated = true;
        WithFileSizeLimit(64, [&] { updated = RecentDesigns::UpdateRecentDesigns("/d/" + QString(200, QChar('b'))); });

        QVERIFY(!updated);
        QCOMPARE(ReadText(RecentDesigns::ListFile()), old);
    }
#endif

    void entryTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pathBack");
        QTest::newRow("with time") << "/d/a.VFBP" << "2024-05-06 14:05:00" << "/d/a.VFBP-----2024-05-06 14:05:00"
                                   << "/d/a.VFBP";
        QTest::newRow("without time") << "/d/a.VFBP" << "" << "/d/a.VFBP" << "/d/a.VFBP";
        QTest::newRow("blank time") << "/d/a.VFBP" << "  " << "/d/a.VFBP" << "/d/a.VFBP";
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
        QCOMPARE(RecentDesigns::PathFromEntryText(text), pathBack);
    }
};

FORGE_TEST_CLASS(TestRecentDesigns)
#include "tst_RecentDesigns.moc"
