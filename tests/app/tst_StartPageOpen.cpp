/*
 * Drives the real main window through its start page and checks three things after each way of
 * opening a design: which window is visible, what the user was told, and what the recent designs
 * file now holds. Each test first builds a temporary program folder, then a message service that
 * records dialogs and messages, then the window, because the window reads its database, settings
 * and recent list as it starts. The message service answers from queues (paths for file dialogs,
 * answers for questions), so a reply must be enqueued before the click that needs it. The recent
 * list on disk is the state that links one window to the next, and a second MainWindow in a test
 * plays a restart.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "app/MainWindow.h"
#include "chipdb/ChipDatabaseReader.h"
#include "output/project/ProjectSetting.h"
#include "design/RecentDesigns.h"
#include "widgets/CustomCommandLinkButton.h"
#include "chipdb/UiLanguage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Opening designs from the start page: the open group, the recent designs list and the
// command line, on the shipped chip database.
class TestStartPageOpen : public QObject
{
    Q_OBJECT

    // A design file of the shipped 48-pin device with nothing configured.
    static QString DesignFile(const TempProgramDir &dir, const QString &name)
    {
        // The folder part of the name must exist already, because opening the file for writing
        // creates no folders; tests that use a subfolder call mkpath first. The file has no
        // project name, so the window has to find one itself when it opens the design.
        const QString path = dir.file(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <MCUInfo>\n"
                   "        <MCUSerials>VN48C536E</MCUSerials>\n        <MCUName>VN48C536ECBT7</MCUName>\n"
                   "        <MCUPackage>LQFP48</MCUPackage>\n    </MCUInfo>\n</Root>\n");
        return path;
    }

    // The children are searched anew at every call, so the result shows the buttons as they are
    // now. A list kept from an earlier call does not follow along: after an entry is deleted, its
    // pointer in the old list must not be used again.
    static QList<CustomCommandLinkButton *> RecentButtons(const MainWindow &w)
    {
        return w.findChild<QWidget *>("RecentDesigns_GroupBox")->findChildren<CustomCommandLinkButton *>();
    }

    static QString ReadAll(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    static void WriteRecentList(const QStringList &entries)
    {
        // Replaces the whole list. An entry is a path alone or a path, a semicolon and a time,
        // such as "x.VFBP;2024-05-06 14:05:00". Entries go into the XML unescaped, so they must
        // not hold characters such as & or <; tests with such names go through UpdateRecentDesigns
        // instead.
        QFile file(RecentDesigns::ListFile());
        file.open(QIODevice::WriteOnly);
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <ResentlyProject>\n");
        for (const QString &entry : entries)
            file.write("        <FilePath>" + entry.toUtf8() + "</FilePath>\n");
        file.write("    </ResentlyProject>\n</Root>\n");
    }

private slots:
    // Qt Test runs this pair around every test function and every data row, also when a check
    // fails. The English captions and messages compared below are the ones shown with flag 0;
    // cleanup sets 1 again so that the flag does not leak into other test classes.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void openGroupOpensTheChosenFile()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        const QString file = DesignFile(dir, "chosen.VFBP");
        MainWindow w;
        w.show();
        auto *open = w.findChild<QPushButton *>("OpenDesign_PushButton");

        // No path is enqueued yet, so the dialog returns none and the page has to stay as it was.
        // The dialog is still recorded, which lets its caption and filter be checked.
        open->click();   // cancelled
        QVERIFY(w.isVisible());
        QCOMPARE(messages.dialogs.last().caption, QString("Open"));
        QCOMPARE(messages.dialogs.last().filter, QString("Design file (*.VFBP)"));

        messages.paths.enqueue(file);
        open->click();
        QVERIFY(messages.messages.isEmpty());   // no confirmation
        QVERIFY(!w.isVisible());
        QVERIFY(w.DesignWindow()->isVisible());
        QCOMPARE(w.DesignWindow()->m_designFilePath, file);
        QCOMPARE(w.DesignWindow()->m_mcuName, QString("VN48C536ECBT7"));
        // An opened file is not a new design, which is what tells this path apart from creating
        // one for the same device.
        QVERIFY(!w.DesignWindow()->m_newDesign);
        // The newest design stands first. value(0) yields an empty entry when the list is empty,
        // so a missing entry shows up as a failed comparison and not as an access past the end.
        QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).value(0).path, file);
        w.DesignWindow()->hide();
    }

    void recentDesignsList()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        const QString file = DesignFile(dir, "recent.VFBP");
        const QString gone = dir.file("gone.VFBP");
        // Three kinds of entry in a fixed order: a missing file without a time, an existing file
        // with one, and a missing file with one. The button indexes 0, 1 and 2 below rely on this
        // order.
        WriteRecentList({gone, file + ";2024-05-06 14:05:00", dir.file("other.VFBP") + ";2024-05-01 09:00:00"});
        MainWindow w;
        w.show();
        QList<CustomCommandLinkButton *> buttons = RecentButtons(w);
        QCOMPARE(buttons.size(), 3);
        // Without a time the button shows the bare path; with one, path and time are joined by
        // five dashes.
        QCOMPARE(buttons.at(0)->text(), gone);
        QCOMPARE(buttons.at(1)->text(), file + "-----2024-05-06 14:05:00");
        QCOMPARE(buttons.at(1)->objectName(), buttons.at(1)->text());

        // A press without a release is enough, because these buttons act on the press. For a
        // missing file the error comes at once, with no question before it, and the entry stays in
        // the list.
        QTest::mousePress(buttons.at(0), Qt::LeftButton);
        QCOMPARE(messages.texts(),
                 QStringList{"File is not exists!\n" + QDir::toNativeSeparators(gone) + ": the file does not exist"});
        QCOMPARE(RecentButtons(w).size(), 3);

        // A right press offers "Delete" and opens nothing.
        QTimer::singleShot(0, [] {
            // The timer is set before the press because the press does not return while the menu
            // is open; this code runs inside the menu's own event loop. The cast gives null when
            // no menu is open, and the check then leaves only the lambda, not the test function.
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().first()->text(), QString("Delete"));
            menu->actions().first()->trigger();
            // Triggering an action from code leaves the menu open, so it has to be closed for the
            // press to return.
            menu->close();
        });
        QTest::mousePress(buttons.at(2), Qt::RightButton);
        // A button released with deleteLater would still be found as a child, since no event loop
        // runs here. Delivering the pending deletions makes the count below exact. From here on
        // buttons.at(2) no longer points to a live button.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(RecentButtons(w).size(), 2);
        // The entry has left the file as well as the page: 3 - 1 = 2. The message count is still
        // the 1 from the missing file, so deleting asks and reports nothing.
        QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).size(), 2);
        QCOMPARE(messages.messages.size(), 1);

        // Cancel at the question has to leave the start page open; the same button is then pressed
        // again with Yes.
        messages.answers.enqueue(QMessageBox::Cancel);
        QTest::mousePress(buttons.at(1), Qt::LeftButton);
        QCOMPARE(messages.texts().last(), QString("Are you sure to open this design file?"));
        QVERIFY(w.isVisible());

        messages.answers.enqueue(QMessageBox::Yes);
        QTest::mousePress(buttons.at(1), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.DesignWindow()->m_designFilePath, file);
        // Opening moves the design from second place, behind the missing file, to first and gives
        // it a new time in place of the one written above.
        const QList<RecentDesign> recent = RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile());
        QCOMPARE(recent.value(0).path, file);
        QVERIFY(recent.value(0).time != "2024-05-06 14:05:00");
        // The start page's buttons stay as they were read.
        QCOMPARE(RecentButtons(w).size(), 2);
        w.DesignWindow()->hide();
    }

    void commandLineOpen()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        const QString file = DesignFile(dir, "cli.VFBP");
        MainWindow w;
        w.show();

        // The argument list starts with the program's own name, so the design is the second
        // element. A file that does not exist gives one message and leaves the start page showing
        // and the design window hidden.
        w.OpenDesignFromCommandLine(MainWindow::DesignPathFromArguments({"prog", dir.file("none.VFBP")}));
        QCOMPARE(messages.texts(), QStringList{"Open file error, can not get MCU information!\n"
                                               + QDir::toNativeSeparators(dir.file("none.VFBP"))
                                               + ": the file does not exist"});
        QVERIFY(w.isVisible());
        QVERIFY(!w.DesignWindow()->isVisible());

        // The same file named with backslashes has to open, and both the window and the recent
        // list must hold it with forward slashes. Otherwise one design could stand in the list
        // under two spellings.
        QString backslashed = file;
        backslashed.replace('/', '\\');
        w.OpenDesignFromCommandLine(MainWindow::DesignPathFromArguments({"prog", backslashed}));
        QVERIFY(!w.isVisible());
        QVERIFY(w.DesignWindow()->isVisible());
        QCOMPARE(w.DesignWindow()->m_designFilePath, file);
        QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).value(0).path, file);
        w.DesignWindow()->hide();
    }

    // The next start shows the start page at the size it was closed or left for a design at; a
    // setting that is not a geometry leaves the first start's size.
    void theNextStartHasTheSizeThePageWasLeftAt_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("closed") << "close";
        QTest::newRow("left for an opened design") << "open";
        QTest::newRow("a damaged setting") << "damaged";
    }
    void theNextStartHasTheSizeThePageWasLeftAt()
    {
        QFETCH(QString, leaving);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        const QString file = DesignFile(dir, "sized.VFBP");
        // The size of a start with no stored geometry. The damaged row expects to get this size
        // again.
        QSize first;
        const QSize left(640, 430);
        {
            // The inner scope destroys the first window before the setting is read, so that the
            // second window is a start of its own.
            MainWindow w;
            first = w.size();
            // If the default size equalled 640 x 430, a restored size could not be told from an
            // ignored one, and the rows would prove nothing.
            QVERIFY(first != left);
            w.show();
            // Resizing waits until the window is on screen, so that showing it cannot change the
            // new size afterwards.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.resize(left);
            // Both "close" and "damaged" take the other branch; the damaged row differs only in
            // what happens to the stored text later.
            if (leaving == "open") {
                w.OpenDesignFromCommandLine(file);
                QVERIFY(w.DesignWindow()->isVisible());
                w.DesignWindow()->hide();
            } else {
                w.close();
            }
            QCOMPARE(w.size(), left);
            w.FinishWork();
        }
        QString stored;
        QVERIFY(ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), "StartPageGeometry", stored));
        // The stored text is lengthened at the front and not removed, so the next start finds a
        // value that it cannot restore. That is a different case from finding none.
        if (leaving == "damaged")
            QVERIFY(ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), "StartPageGeometry", "AAAA" + stored));
        MainWindow again;
        const QSize expected = leaving == "damaged" ? first : left;
        // Checked before and again after showing, because showing a window can still change its
        // size.
        QCOMPARE(again.size(), expected);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.size(), expected);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    // Save As to a new folder under a name without extension; the program started later in
    // another folder, with the design named relative to the first one, then once more from a
    // third: the recent entry opens the file, whose project is the new one.
    void saveAsThenReopenFromAnotherFolder()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        // The current folder belongs to the whole process, so it is remembered here and put back
        // once the last window has opened its design.
        const QString start = QDir::currentPath();
        QVERIFY(QDir(dir.path()).mkpath("old") && QDir(dir.path()).mkpath("new/place") && QDir(dir.path()).mkpath("elsewhere"));
        const QString old = DesignFile(dir, "old/first.VFBP");
        const QString saved = dir.file("new/place/board.VFBP");
        {
            MainWindow w;
            w.show();
            w.OpenDesignFromCommandLine(old);
            FormConfiguration *design = w.DesignWindow();
            // The design file names no project, so the name comes from the file: "first.VFBP"
            // gives "first".
            QCOMPARE(design->m_projectSetting->GetProjectName(), QString("first"));
            // Save As takes its path from the same queue as Open. The path ends in "board", yet
            // the file must appear as "board.VFBP", and the window must go on with that full name.
            messages.paths.enqueue(dir.file("new/place/board"));
            design->SaveAsProject_Action_Triggered();
            QCOMPARE(messages.texts(), QStringList{"Save file finished!"});
            QCOMPARE(messages.dialogs.last().defaultSuffix, QString("VFBP"));
            QVERIFY(QFile::exists(saved));
            QCOMPARE(design->m_designFilePath, saved);
            // The written file must carry the new name and folder, not those of old/first.VFBP;
            // the location is the folder alone, without the file name.
            const QString text = ReadAll(saved);
            QVERIFY2(text.contains("<ProjectName>board</ProjectName>"), qPrintable(text));
            QVERIFY(text.contains("<ProjectLocation>" + dir.file("new/place") + "</ProjectLocation>"));
            design->hide();
        }

        // Named relative to the folder the program starts in.
        QVERIFY(QDir::setCurrent(dir.file("new")));
        {
            MainWindow w;
            w.show();
            // From the folder "new" this resolves to new/place/board.VFBP. The window and the
            // recent list must keep the absolute path, since a relative one would lose its meaning
            // in the next folder.
            w.OpenDesignFromCommandLine("place/board.VFBP");
            QCOMPARE(w.DesignWindow()->m_designFilePath, saved);
            QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).value(0).path, saved);
            w.DesignWindow()->hide();
        }

        // "place/board.VFBP" does not exist below this folder, so a relative entry in the recent
        // list could not be opened from here.
        QVERIFY(QDir::setCurrent(dir.file("elsewhere")));
        MainWindow w;
        w.show();
        const QList<CustomCommandLinkButton *> buttons = RecentButtons(w);
        // first() must not be called on an empty list, so this check has to come before the press.
        QVERIFY(!buttons.isEmpty());
        // The message service is shared by all three windows and still holds "Save file
        // finished!". Clearing it lets the question be compared as the only message.
        messages.messages.clear();
        messages.answers.enqueue(QMessageBox::Yes);
        QTest::mousePress(buttons.first(), Qt::LeftButton);
        // Put back before the checks, so that a failing one does not leave the process in the
        // temporary folder.
        QDir::setCurrent(start);
        QCOMPARE(messages.texts(), QStringList{"Are you sure to open this design file?"});
        QCOMPARE(w.DesignWindow()->m_designFilePath, saved);
        // Name and location come from the saved design: "board" in new/place, although the program
        // was started in a third folder.
        QCOMPARE(w.DesignWindow()->m_projectSetting->GetProjectName(), QString("board"));
        QCOMPARE(w.DesignWindow()->m_projectSetting->GetProjectLocation(), dir.file("new/place"));
        w.DesignWindow()->hide();
    }

    // Saved or opened in a folder with an awkward name, a design reopens from both recent
    // lists after a restart.
    void recentDesignInAnAwkwardFolder_data()
    {
        QTest::addColumn<QString>("folder");
        // Each name strains a different step: the semicolon also separates path and time in an
        // entry, the dashes also join them on a button, the ampersand is special in XML and in
        // button texts, and a blank at the end is lost if the path is trimmed.
        QTest::newRow("semicolon and dashes") << "a;b -----c";
        QTest::newRow("Chinese") << QString::fromUtf8("设计 文件夹");
        QTest::newRow("ampersand and brackets") << "R&D [1] (2)";
        QTest::newRow("blank at the end") << "trailing ";
    }
    void recentDesignInAnAwkwardFolder()
    {
        QFETCH(QString, folder);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QVERIFY(QDir(dir.path()).mkpath(folder));
        const QString file = DesignFile(dir, folder + "/board.VFBP");
        // The later update goes on top, so this design ends up second, which is why button 1 is
        // pressed below. The other path is accepted although no such file was created.
        QVERIFY(RecentDesigns::UpdateRecentDesigns(file));
        QVERIFY(RecentDesigns::UpdateRecentDesigns(dir.file("other.VFBP")));

        MainWindow w;   // a fresh start reads the list
        w.show();
        const QList<CustomCommandLinkButton *> buttons = RecentButtons(w);
        QCOMPARE(buttons.size(), 2);
        messages.answers.enqueue(QMessageBox::Yes);
        QTest::mousePress(buttons.at(1), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{"Are you sure to open this design file?"});
        QVERIFY(!w.isVisible());
        QCOMPARE(w.DesignWindow()->m_designFilePath, file);
        // Opening has moved the design to first place, so the first entry of the submenu is now
        // this file too.
        QCOMPARE(RecentDesigns::ReadRecentDesigns(RecentDesigns::ListFile()).value(0).path, file);

        // The window's submenu entry opens the same file.
        QAction *entry = w.DesignWindow()->m_recentActions.value(0);
        // value(0) gives null when the submenu has no entries, so this check has to precede the
        // trigger.
        QVERIFY(entry);
        // The question comes again although this very design is already open, so a second answer
        // is needed.
        messages.answers.enqueue(QMessageBox::Yes);
        entry->trigger();
        QCOMPARE(messages.texts().last(), QString("Are you sure to open this design file?"));
        QCOMPARE(w.DesignWindow()->m_designFilePath, file);
        w.DesignWindow()->hide();
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included in
// the same file; without it the class would not link.
FORGE_TEST_CLASS(TestStartPageOpen)
#include "tst_StartPageOpen.moc"
