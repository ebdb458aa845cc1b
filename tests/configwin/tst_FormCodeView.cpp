/*
 * Writes a small project into a temporary folder, points FormCodeView at it with ShowProjectTree
 * and checks the tree, the shown file and its text. The same view is then pointed at a changed or
 * missing folder, to check that nothing stale remains.
 */
#include "TestRegistry.h"
#include "output/FormCodeView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The code preview: the files of the preview folder and the text of the one shown.
class TestFormCodeView : public QObject
{
    Q_OBJECT

    static bool Write(const QString &path, const QByteArray &text)
    {
        // QFile does not create missing folders, so the parent is made first. An existing file is
        // replaced, and a failed open or a short write gives false.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

private slots:
    void listsSourcesAndShowsMain()
    {
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath("src/main.c"), "int main(void) { return 0; }\n"));
        // The byte b5 on its own is not valid UTF-8, so this text survives only if read as
        // Latin-1.
        QVERIFY(Write(dir.filePath("src/vn48_int.c"), "/* \xb5s */\n"));   // Latin-1 text
        QVERIFY(Write(dir.filePath("src/notes.txt"), "not a source\n"));
        QVERIFY(Write(dir.filePath("inc/main.h"), "#pragma once\n"));

        FormCodeView view;
        view.ShowProjectTree(dir.path());
        QTreeWidget *tree = view.FileTree();
        QCOMPARE(tree->topLevelItemCount(), 2);
        // The src folder comes before inc, so the order is not alphabetical.
        QCOMPARE(tree->topLevelItem(0)->text(0), QString("src"));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 2);   // the .txt file is not listed
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QString("main.h"));
        QVERIFY(view.ShownFile().endsWith("src/main.c"));
        QCOMPARE(view.ShownText(), QString("int main(void) { return 0; }\n"));

        QTreeWidgetItem *interrupts = tree->topLevelItem(0)->child(1);
        // Emitting the signal stands in for a mouse click, so the view need not be on screen.
        emit tree->itemClicked(interrupts, 0);
        QVERIFY(view.ShownFile().endsWith("src/vn48_int.c"));
        QCOMPARE(view.ShownText(), QString::fromLatin1("/* \xb5s */\n"));

        // A new run that no longer writes the shown file drops it and falls back to main.c.
        QVERIFY(QFile::remove(dir.filePath("src/vn48_int.c")));
        QVERIFY(Write(dir.filePath("src/main.c"), "int main(void) { for (;;) {} }\n"));
        view.ShowProjectTree(dir.path());
        QVERIFY(view.ShownFile().endsWith("src/main.c"));
        view.ReloadOpenFiles();
        QCOMPARE(view.ShownText(), QString("int main(void) { for (;;) {} }\n"));
    }

    void emptyFolderShowsNothing()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("src"));
        FormCodeView view;
        view.ShowProjectTree(dir.path());
        // An empty folder is still listed, whereas a missing path clears the tree left by the
        // previous call.
        QCOMPARE(view.FileTree()->topLevelItemCount(), 1);
        QVERIFY(view.ShownFile().isEmpty());
        QVERIFY(view.ShownText().isEmpty());
        view.ShowProjectTree(dir.filePath("missing"));
        QCOMPARE(view.FileTree()->topLevelItemCount(), 0);
    }
};

FORGE_TEST_CLASS(TestFormCodeView)
#include "tst_FormCodeView.moc"
