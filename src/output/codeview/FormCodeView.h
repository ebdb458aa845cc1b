#pragma once

#include "OpenFileList.h"

#include <QModelIndex>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class CodeFileFilter;
class CustomFileSystemModel;
class FindDialog;
class MyQsciScintilla;
class QAction;
class QMenu;
class QShortcut;
class QTabWidget;
class QTreeView;
class QsciLexerCPP;

// The code view page: the generated project's "inc" and "src" folders as a tree, and the files
// opened from it in read-only editor tabs, all read with one text encoding kept in config.xml.
class FormCodeView : public QWidget
{
    Q_OBJECT
public:
    explicit FormCodeView(QWidget *parent = nullptr);
    ~FormCodeView() override;

    // Shows the project below folder + "/project"; closes tabs whose file name is gone from the
    // folder and opens main.c when nothing is open.
    void ShowProject(QString folder);
    void ReloadAllFiles();
    void SetFindDialogHidden(bool hidden);
    void RetranslateUi();

    void OpenFile(QString path);
    // Makes the editor the next opened file takes (with its lexer and settings), ahead: a new
    // window does it in idle time, as the making of the first editor is a third of the code
    // view's first showing. Nothing when one waits already.
    void PrepareEditor();
    bool HasPreparedEditor() const { return m_preparedEditor != nullptr; }
    // Reads the file into the editor with the viewer's encoding; an unreadable file changes nothing.
    void ReloadFile(MyQsciScintilla *editor, QString path);
    void ShowFindDialog();
    QString Encoding() const { return m_encoding; }
    // Reads every open file again with the encoding, marks it in every tab's menu and keeps it
    // in config.xml.
    void ChangeEncoding(const QString &encoding);

    QSize sizeHint() const override;

    const OpenFileList &OpenFiles() const { return m_openFiles; }
    QTreeView *Tree() const { return m_tree; }
    CustomFileSystemModel *Model() const { return m_model; }
    // What the tree shows of the model.
    CodeFileFilter *TreeFilter() const { return m_filter; }
    QTabWidget *Tabs() const { return m_tabs; }
    QMenu *TreeMenu() const { return m_treeMenu; }
    QMenu *TabMenu() const { return m_tabMenu; }
    FindDialog *GetFindDialog() const { return m_findDialog; }
    QString RootPath() const { return m_rootPath; }

public slots:
    void TabWidgetTabBarClicked(int k);
    void closeFindDialog();
    void slot_findNext();
    void slot_findPrev();
    void slot_findCount();
    void slot_FileListItemDoubleClicked(QModelIndex index);
    void slot_TreeViewMenu(QPoint pos);
    void ExpandAllTreeItem();
    void FoldAllTreeItem();
    void slot_tabClose(int index);
    void slot_tabCurrentChanged(int index);
    void slot_TabWidgetMenu(QPoint pos);
    void CloseSelfTabAction();
    void CloseOtherTabAction();
    void CloseAllTabAction();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static QString StoredEncoding();
    static bool FindFileInFolder(QString folder, QString fileName, QString &path);
    CustomFileSystemModel *NewModel();
    // The prepared editor, or a new one, set up, with the viewer's encoding.
    MyQsciScintilla *TakeEditor();
    MyQsciScintilla *NewEditor();
    void SetupEditor(MyQsciScintilla *editor);
    void ApplyEditorSettings(MyQsciScintilla *editor, QsciLexerCPP *lexer);
    // After every change of the open files the find dialog searches the current tab's editor.
    void HandCurrentEditorToFindDialog();

    QString m_encoding;
    QString m_rootPath;
    CustomFileSystemModel *m_model = nullptr;
    CodeFileFilter *m_filter = nullptr;
    QTreeView *m_tree = nullptr;
    QTabWidget *m_tabs = nullptr;
    OpenFileList m_openFiles;
    FindDialog *m_findDialog = nullptr;
    MyQsciScintilla *m_preparedEditor = nullptr;
    QShortcut *m_findNextShortcut = nullptr;
    QShortcut *m_findPrevShortcut = nullptr;
    QShortcut *m_findCountShortcut = nullptr;
    QMenu *m_treeMenu = nullptr;
    QAction *m_expandAllAction = nullptr;
    QAction *m_foldAllAction = nullptr;
    QMenu *m_tabMenu = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_closeOthersAction = nullptr;
    QAction *m_closeAllAction = nullptr;
};
