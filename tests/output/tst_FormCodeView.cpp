#include "CodeViewFixture.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "output/codeview/CodeFileFilter.h"
#include "output/codeview/CustomFileSystemModel.h"
#include "output/codeview/FindDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

// The code view page: the project tree, the tabs and their entries, and what reaches the find dialog.
class TestFormCodeView : public QObject
{
    Q_OBJECT

    // What the tree shows below the entry of the path, or below its root.
    static QStringList Shown(const FormCodeView &view, const QString &path = QString())
    {
        const QAbstractItemModel *shown = view.Tree()->model();
        const QModelIndex parent = path.isEmpty() ? view.Tree()->rootIndex() : TreeIndex(view, path);
        QStringList out;
        for (int row = 0; row < shown->rowCount(parent); ++row)
            out << shown->index(row, 0, parent).data().toString();
        out.sort();
        return out;
    }
    static QModelIndex TreeIndex(const FormCodeView &view, const QString &path)
    {
        return view.TreeFilter()->mapFromSource(view.Model()->index(path));
    }
    static QString TreeRootPath(const FormCodeView &view)
    {
        return view.Model()->filePath(view.TreeFilter()->mapToSource(view.Tree()->rootIndex()));
    }

    static bool ShowActive(QWidget &widget)
    {
        widget.resize(900, 600);
        widget.show();
        QApplication::setActiveWindow(&widget);
        return QTest::qWaitForWindowActive(&widget);
    }

private slots:
    void treeShowsTheHandedFolder()
    {
        TempProgramDir program;   // the folder handed over lies elsewhere
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "int main(void) { return 0; }\n"));
        QVERIFY(folder.write("src/vn48_it.c", "void SysTick_Handler(void) {}\n"));
        QVERIFY(folder.write("src/notes.txt", "not a source\n"));
        QVERIFY(folder.write("src/app.cpp", "\n"));
        QVERIFY(folder.write("src/Board.C", "\n"));   // the filters ignore case
        QVERIFY(folder.write("inc/main.h", "#pragma once\n"));
        QVERIFY(folder.write("inc/main.hpp", "\n"));
        QVERIFY(folder.write("doc/readme.c", "\n"));
        QVERIFY(folder.write("Makefile", "all:\n"));

        FormCodeView view;
        view.ShowProject(folder.path());
        QCOMPARE(view.Tree()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Project"));
        QCOMPARE(view.RootPath(), folder.path() + "/project");
        QCOMPARE(TreeRootPath(view), folder.path() + "/project");
        QTRY_COMPARE(Shown(view), QStringList({"inc", "src"}));
        // Indexes go stale while the model sorts: look them up each time.
        const QString src = folder.file("src");
        QTRY_COMPARE(Shown(view, src), QStringList({"Board.C", "app.cpp", "main.c", "vn48_it.c"}));
        QTRY_COMPARE(Shown(view, folder.file("inc")), QStringList({"main.h"}));
        QTRY_VERIFY(view.Tree()->isExpanded(TreeIndex(view, src)));
        // A name the narrow tree cuts is whole in its tool tip.
        QCOMPARE(TreeIndex(view, folder.file("src/vn48_it.c")).data(Qt::ToolTipRole).toString(), QString("vn48_it.c"));
        for (int column = 1; column <= 3; ++column)
            QVERIFY(view.Tree()->isColumnHidden(column));

        // Nothing was open, so main.c is.
        QCOMPARE(TabCaptions(view), QStringList({"main.c"}));
        QCOMPARE(view.Tabs()->tabToolTip(0), folder.file("src/main.c"));
        QCOMPARE(EditorOf(view, "main.c")->text(), QString("int main(void) { return 0; }\n"));
    }

    // The models of the runs share one icon provider: a folder and a file still show the
    // style's own icons, run after run.
    void treeShowsTheStylesIconsRunAfterRun()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "int main(void);\n"));
        const QFileIconProvider own;
        const auto image = [](const QVariant &icon) { return icon.value<QIcon>().pixmap(16, 16).toImage(); };
        FormCodeView view;
        for (int run = 0; run < 2; ++run) {
            view.ShowProject(folder.path());
            QTRY_VERIFY(view.Tree()->isExpanded(TreeIndex(view, folder.file("src"))));
            const QString src = folder.file("src"), main = folder.file("src/main.c");
            QTRY_COMPARE(image(TreeIndex(view, src).data(Qt::DecorationRole)), image(own.icon(QFileInfo(src))));
            QTRY_COMPARE(image(TreeIndex(view, main).data(Qt::DecorationRole)), image(own.icon(QFileInfo(main))));
            QVERIFY(!image(own.icon(QFileInfo(main))).isNull());
        }
    }

    // The tree is the run it was shown for, until the next showing: what another window of the
    // program writes into the shared folder meanwhile, or its removal of the folder as it closes
    // (after which a tree that followed the folder fell back to the whole file system), leaves it
    // as it was; the next showing lists the folder as it is then.
    void treeStaysTheRunItWasShownFor()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "int main(void);\n"));
        FormCodeView view;
        view.ShowProject(folder.path());
        QTRY_VERIFY(view.Tree()->isExpanded(TreeIndex(view, folder.file("src"))));
        // The folders down to the project pass whatever their names: the way back to it.
        QVERIFY(TreeIndex(view, folder.path()).isValid());
        // The folder's listing ends on the model's own thread, after the expansion: it is over
        // before the next write, or it would list that too.
        QTRY_COMPARE(Shown(view, folder.file("src")), QStringList({"main.c"}));

        QVERIFY(folder.write("src/gpio.c", "\n"));
        QTest::qWait(300);
        QCOMPARE(Shown(view, folder.file("src")), QStringList({"main.c"}));
        QVERIFY(QDir(folder.file(QString())).removeRecursively());
        QTest::qWait(300);
        QCOMPARE(TreeRootPath(view), folder.path() + "/project");
        QCOMPARE(Shown(view, folder.file("src")), QStringList({"main.c"}));

        QVERIFY(folder.write("src/gpio.c", "\n"));
        QVERIFY(folder.write("inc/gpio.h", "\n"));
        view.ShowProject(folder.path());
        QTRY_COMPARE(Shown(view, folder.file("src")), QStringList({"gpio.c"}));
        QTRY_COMPARE(Shown(view, folder.file("inc")), QStringList({"gpio.h"}));
        QCOMPARE(TreeRootPath(view), folder.path() + "/project");
    }

    void openingTwiceSwitchesToTheTab()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "int main(void);\n"));
        QVERIFY(folder.write("src/gpio.c", "void gpio_init(void);\n"));
        FormCodeView view;
        view.ShowProject(folder.path());
        const QModelIndex gpio = TreeIndex(view, folder.file("src/gpio.c"));
        QVERIFY(gpio.isValid());
        view.slot_FileListItemDoubleClicked(gpio);
        QCOMPARE(TabCaptions(view), QStringList({"main.c", "gpio.c"}));
        QCOMPARE(view.Tabs()->currentIndex(), 1);

        view.OpenFile(folder.file("src/main.c"));
        view.slot_FileListItemDoubleClicked(TreeIndex(view, folder.file("src")));   // a folder opens nothing
        QCOMPARE(TabCaptions(view), QStringList({"main.c", "gpio.c"}));
        QCOMPARE(view.Tabs()->currentIndex(), 0);
        view.slot_FileListItemDoubleClicked(gpio);
        QCOMPARE(view.Tabs()->count(), 2);
        QCOMPARE(view.Tabs()->currentIndex(), 1);
    }

    void regenerationClosesGoneFilesAndReloadsTheRest()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "int main(void);\n"));
        QVERIFY(folder.write("src/tmr.c", "void tmr_init(void);\n"));
        QVERIFY(folder.write("inc/tmr.h", "#define TMR 1\n"));
        FormCodeView view;
        view.ShowProject(folder.path());
        view.OpenFile(folder.file("inc/tmr.h"));
        view.OpenFile(folder.file("src/tmr.c"));
        view.ShowFindDialog();
        QCOMPARE(view.GetFindDialog()->Editor(), EditorOf(view, "tmr.c"));

        // The next run no longer writes tmr.c, moves tmr.h and changes main.c.
        QVERIFY(folder.remove("src/tmr.c"));
        QVERIFY(folder.remove("inc/tmr.h"));
        QVERIFY(folder.write("inc/periph/tmr.h", "#define TMR 2\n"));
        QVERIFY(folder.write("src/main.c", "int main(void) { for (;;) {} }\n"));
        view.ShowProject(folder.path());
        view.ReloadAllFiles();
        QCOMPARE(TabCaptions(view), QStringList({"main.c", "tmr.h"}));
        QCOMPARE(EntryNames(view), TabCaptions(view));
        QCOMPARE(EditorOf(view, "main.c")->text(), QString("int main(void) { for (;;) {} }\n"));
        // Still found by name, but its own path is gone: the old text stays.
        QCOMPARE(EditorOf(view, "tmr.h")->text(), QString("#define TMR 1\n"));
        // The dialog searches a tab that still exists.
        QCOMPARE(view.GetFindDialog()->Editor(), view.OpenFiles().CurrentEditor());
        QVERIFY(view.GetFindDialog()->Editor());
    }

    void withNoTabShowingTheProjectOpensMain_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened");
        QTest::newRow("in src") << QStringList({"inc/main.h", "src/main.c"}) << "src/main.c";
        QTest::newRow("deeper") << QStringList({"inc/a.h", "src/app/core/main.c"}) << "src/app/core/main.c";
        QTest::newRow("none") << QStringList({"inc/a.h", "src/a.c"}) << QString();
    }
    void withNoTabShowingTheProjectOpensMain()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        TempProgramDir program;
        CodeViewFolder folder;
        for (const QString &file : files)
            QVERIFY(folder.write(file, "/* " + file.toLatin1() + " */\n"));
        FormCodeView view;
        view.ShowProject(folder.path());
        if (opened.isEmpty()) {
            QCOMPARE(view.Tabs()->count(), 0);
        } else {
            QCOMPARE(view.OpenFiles().size(), 1);
            QCOMPARE(view.OpenFiles().at(0).path, folder.file(opened));
        }
    }

    void closingTabsKeepsEntriesInStep_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("close all but the middle") << "others" << 1 << QStringList({"b.c"});
        QTest::newRow("close all but the last") << "others" << 2 << QStringList({"c.c"});
        QTest::newRow("close all but the first") << "others" << 0 << QStringList({"a.c"});
        QTest::newRow("close the current") << "self" << 1 << QStringList({"a.c", "c.c"});
        QTest::newRow("close button of the first") << "button0" << 2 << QStringList({"b.c", "c.c"});
        QTest::newRow("close all") << "all" << 1 << QStringList();
    }
    void closingTabsKeepsEntriesInStep()
    {
        QFETCH(QString, command);
        QFETCH(int, current);
        QFETCH(QStringList, left);
        TempProgramDir program;
        CodeViewFolder folder;
        for (const char *name : {"a.c", "b.c", "c.c"})
            QVERIFY(folder.write(QString("src/") + name, QByteArray("/* ") + name + " */\n"));
        FormCodeView view;
        for (const char *name : {"a.c", "b.c", "c.c"})
            view.OpenFile(folder.file(QString("src/") + name));
        view.ShowFindDialog();
        view.Tabs()->setCurrentIndex(current);
        if (command == "others")
            view.CloseOtherTabAction();
        else if (command == "self")
            view.CloseSelfTabAction();
        else if (command == "all")
            view.CloseAllTabAction();
        else
            emit view.Tabs()->tabCloseRequested(0);
        QCOMPARE(TabCaptions(view), left);
        QCOMPARE(EntryNames(view), left);
        for (int i = 0; i < view.OpenFiles().size(); ++i)
            QCOMPARE(view.Tabs()->widget(i), static_cast<QWidget *>(view.OpenFiles().at(i).editor));
        QCOMPARE(view.GetFindDialog()->Editor(), view.OpenFiles().CurrentEditor());
    }

    void tabMenuOpensOnlyOverATab()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/a.c", "\n"));
        QVERIFY(folder.write("src/b.c", "\n"));
        FormCodeView view;
        view.OpenFile(folder.file("src/a.c"));
        view.OpenFile(folder.file("src/b.c"));
        QVERIFY(ShowActive(view));
        QTabBar *bar = view.Tabs()->tabBar();
        // Below the tabs, over the editor's pane: no tab there.
        view.slot_TabWidgetMenu(QPoint(10, bar->height() + 40));
        QVERIFY(!view.TabMenu()->isVisible());
        QCOMPARE(view.Tabs()->currentIndex(), 1);

        view.slot_TabWidgetMenu(bar->mapTo(view.Tabs(), bar->tabRect(0).center()));
        QVERIFY(view.TabMenu()->isVisible());
        QCOMPARE(view.Tabs()->currentIndex(), 0);
        view.TabMenu()->hide();
        // The tab and tree menus have light items, blue-grey under the mouse; the editor's own
        // menus keep the style's look.
        const QString itemMenu = "QMenu::item{background-color: rgb(238, 245, 247); color: black}"
                                 "QMenu::item:selected{background-color: rgb(150, 210, 225); color: black}";
        QCOMPARE(view.TabMenu()->styleSheet(), itemMenu);
        QCOMPARE(view.TreeMenu()->styleSheet(), itemMenu);
        MyQsciScintilla *editor = view.OpenFiles().CurrentEditor();
        QCOMPARE(editor->PrepareContextMenu()->styleSheet(), QString());
        QCOMPARE(editor->EncodingMenu()->styleSheet(), QString());
    }

    void findKeysWaitForTheDialog()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "void gpio_init(void);\nvoid gpio_init2(void);\n"));
        FormCodeView view;
        view.ShowProject(folder.path());
        QVERIFY(ShowActive(view));
        for (int key : {int(Qt::Key_F3), int(Qt::Key_F4), int(Qt::ALT + Qt::Key_C)})
            QTest::keyClick(&view, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        QVERIFY(!view.GetFindDialog());

        // Ctrl+F in the editor opens the dialog; the page's keys then reach it.
        MyQsciScintilla *editor = EditorOf(view, "main.c");
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
        FindDialog *dialog = view.GetFindDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->Editor(), static_cast<QsciScintilla *>(editor));
        dialog->FindTextBox()->setEditText("gpio_init");
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(&view, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(dialog->StatusText(), QString("count 2 times with 'gpio_init'"));

        view.SetFindDialogHidden(true);
        QVERIFY(dialog->isHidden());
        view.ShowFindDialog();
        QVERIFY(dialog->isVisible());
        dialog->slot_close();
        QVERIFY(dialog->isHidden());
        QCOMPARE(view.GetFindDialog(), dialog);
    }

    void lastTabClosedLeavesNothingToSearch()
    {
        TempProgramDir program;
        CodeViewFolder folder;
        QVERIFY(folder.write("src/main.c", "gpio\n"));
        FormCodeView view;
        view.ShowProject(folder.path());
        view.ShowFindDialog();
        FindDialog *dialog = view.GetFindDialog();
        dialog->FindTextBox()->setEditText("gpio");
        dialog->slot_findNext();
        QCOMPARE(dialog->StatusText(), QString());
        emit view.Tabs()->tabCloseRequested(0);
        dialog->slot_findNext();
        QCOMPARE(dialog->StatusText(), QString("Document not open!"));
    }
};

FORGE_TEST_CLASS(TestFormCodeView)
#include "tst_FormCodeView.moc"
