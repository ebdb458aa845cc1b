/*
 * Lays out the project tree beside the editor tabs and connects both with the find dialog and the
 * text encoding. ShowProject gives the tree a new file model and drops tabs whose file is gone. A
 * double click in the tree is mapped through the filter to OpenFile, which takes an editor, has
 * ReloadFile fill it and adds it to m_openFiles. Slots that open or close files then hand the
 * current editor to the find dialog, which exists from the first ShowFindDialog until the page
 * closes. ReloadFile decodes with m_encoding, so that is set before a file is read.
 */
#include "FormCodeView.h"

#include "CodeFileFilter.h"
#include "CustomFileSystemModel.h"
#include "FindDialog.h"
#include "MyQsciScintilla.h"
#include "chipdb/SettingsFile.h"
#include "services/AppPaths.h"
#include "widgets/WidgetStyles.h"

#include <Qsci/qscilexercpp.h>

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCodec>
#include <QTreeView>

namespace {
const char *const kDefaultEncoding = "UTF-8";
const char *const kEncodingKey = "Encoding";

// Null when Qt has no codec of that name; StoredEncoding and ReloadFile both test for it.
QTextCodec *CodecNamed(const QString &name)
{
    return QTextCodec::codecForName(name.toLatin1());
}

QFont Consolas(int points, int weight)
{
    QFont font(QStringLiteral("Consolas"), points);
    font.setWeight(weight);
    return font;
}
} // namespace

// m_tabs must stay declared ahead of m_openFiles, since members are initialised in declaration
// order and the list takes the tab widget's pointer. The menu actions are made without text, so
// RetranslateUi comes last, when they all exist.
FormCodeView::FormCodeView(QWidget *parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_openFiles(m_tabs)
{
    // A QWidget subclass paints the background of its style sheet only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background-color:rgb(238,245,247);");
    m_encoding = StoredEncoding();

    m_model = NewModel();
    m_filter = new CodeFileFilter({"*.cpp", "*.h", "*.c", "inc", "src"}, this);
    m_filter->setSourceModel(m_model);
    m_tree = new QTreeView(this);
    m_tree->setModel(m_filter);
    for (int column = 1; column <= 3; ++column)
        m_tree->hideColumn(column);
    m_tree->expandAll();
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeView::doubleClicked, this, &FormCodeView::slot_FileListItemDoubleClicked);
    connect(m_tree, &QTreeView::customContextMenuRequested, this, &FormCodeView::slot_TreeViewMenu);

    m_tabs->setFont(Consolas(10, 0));
    m_tabs->setTabsClosable(true);
    m_tabs->setStyleSheet("QTabBar::tab {background: rgb(85, 126, 191); color:white; width:200px; height: 27px; "
                          "border-top-left-radius:3px; border-top-right-radius:3px; margin-left: 1px}"
                          "QTabBar::tab:selected {background:rgb(35, 184, 198); }QTabWidget::pane {border:0; }"
                          "QTabWidget {border: none; }");
    m_tabs->tabBar()->setExpanding(true);
    m_tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, &FormCodeView::slot_tabClose);
    connect(m_tabs, &QTabWidget::currentChanged, this, &FormCodeView::slot_tabCurrentChanged);
    connect(m_tabs, &QTabWidget::tabBarClicked, this, &FormCodeView::TabWidgetTabBarClicked);
    connect(m_tabs, &QTabWidget::customContextMenuRequested, this, &FormCodeView::slot_TabWidgetMenu);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_tabs);
    // Only the ratio counts, as the splitter scales the sizes to its width: at 1000 pixels the
    // tree gets about 150 and the tabs about 850.
    splitter->setSizes({15000, 85000});
    splitter->setHandleWidth(3);
    splitter->setFrameShape(QFrame::NoFrame);
    splitter->setWindowFlags(splitter->windowFlags() | Qt::FramelessWindowHint);
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->setStyleSheet("QSplitter::handle {background-color: gray}QSplitter {background-color: white}");

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 0);
    grid->addWidget(splitter, 1, 0);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), 2, 0);

    m_findNextShortcut = new QShortcut(QKeySequence("F3"), this);
    connect(m_findNextShortcut, &QShortcut::activated, this, &FormCodeView::slot_findNext);
    m_findPrevShortcut = new QShortcut(QKeySequence("F4"), this);
    connect(m_findPrevShortcut, &QShortcut::activated, this, &FormCodeView::slot_findPrev);
    m_findCountShortcut = new QShortcut(QKeySequence("Alt+C"), this);
    connect(m_findCountShortcut, &QShortcut::activated, this, &FormCodeView::slot_findCount);

    m_treeMenu = new QMenu(this);
    m_treeMenu->setStyleSheet(WidgetStyles::ItemMenu());
    m_expandAllAction = m_treeMenu->addAction(QString(), this, &FormCodeView::ExpandAllTreeItem);
    m_foldAllAction = m_treeMenu->addAction(QString(), this, &FormCodeView::FoldAllTreeItem);
    m_tabMenu = new QMenu(this);
    m_tabMenu->setStyleSheet(WidgetStyles::ItemMenu());
    m_closeAction = m_tabMenu->addAction(QString(), this, &FormCodeView::CloseSelfTabAction);
    m_closeOthersAction = m_tabMenu->addAction(QString(), this, &FormCodeView::CloseOtherTabAction);
    m_closeAllAction = m_tabMenu->addAction(QString(), this, &FormCodeView::CloseAllTabAction);
    RetranslateUi();
}

FormCodeView::~FormCodeView() = default;

// The stored encoding when a codec stands behind it; a hand-edited name without one would
// decode nothing, so UTF-8 is used (and checked in the editors' menus) instead.
QString FormCodeView::StoredEncoding()
{
    QString stored;
    if (SettingsFile::Read(kEncodingKey, stored) && CodecNamed(stored))
        return stored;
    return kDefaultEncoding;
}

CustomFileSystemModel *FormCodeView::NewModel()
{
    auto *model = new CustomFileSystemModel(this);
    // The tree shows one run, and each run has a model of its own: a model watching the folders
    // it listed would follow the next run's removals and writes, and deleting it would wait for
    // the kernel to let go of its watches (10-20 ms of the press that shows the next run).
    model->setOption(QFileSystemModel::DontWatchForChanges);
    model->setRootPath(QDir::rootPath());
    model->setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    // The names are filtered by the tree's CodeFileFilter.
    connect(model, &QFileSystemModel::directoryLoaded, this, [this] {
        // Should a listing drop the project's folder (gone when it was read), the tree would fall
        // back to the file system until it is rooted again.
        if (!m_rootPath.isEmpty() && m_model->filePath(m_filter->mapToSource(m_tree->rootIndex())) != m_rootPath)
            m_tree->setRootIndex(m_filter->mapFromSource(m_model->index(m_rootPath)));
        // Folders are listed in the background, so a single expandAll would reach only those
        // already known. Each listing that arrives opens the folders it brought, which makes the
        // view ask for their contents in turn.
        m_tree->expandAll();
    });
    return model;
}

QSize FormCodeView::sizeHint() const
{
    // An invalid size means no preference, where the base class would answer with the grid's size.
    return QSize();
}

void FormCodeView::closeEvent(QCloseEvent *event)
{
    // Null stands for "no dialog" throughout this class, so the pointer is cleared with the
    // delete; ShowFindDialog then makes a new one if it is asked to.
    delete m_findDialog;
    m_findDialog = nullptr;
    QWidget::closeEvent(event);
}

void FormCodeView::RetranslateUi()
{
    if (m_findDialog)
        m_findDialog->RetranslateUi();
    for (const OpenFileList::Entry &entry : m_openFiles.entries())
        entry.editor->RetranslateUi();
    // The waiting editor has no tab yet, so the loop above does not reach it.
    if (m_preparedEditor)
        m_preparedEditor->RetranslateUi();
    m_expandAllAction->setText(tr("Expand All"));
    m_foldAllAction->setText(tr("Fold All"));
    m_closeAction->setText(tr("Close"));
    m_closeOthersAction->setText(tr("Close All But This"));
    m_closeAllAction->setText(tr("Close All"));
}

void FormCodeView::ShowProject(QString folder)
{
    // The tree follows the folder handed over, which need not sit beside the program.
    CustomFileSystemModel *old = m_model;
    m_model = NewModel();
    m_rootPath = QDir::cleanPath(folder + "/project");
    m_filter->SetRootPath(m_rootPath);
    m_filter->setSourceModel(m_model);
    // The filter reads from the new model by now, so nothing in the tree still refers to the old
    // one.
    delete old;
    // mapFromSource takes indexes of the filter's present source model, so the root can only be
    // set after the swap.
    m_tree->setRootIndex(m_filter->mapFromSource(m_model->index(m_rootPath)));
    for (int column = 1; column <= 3; ++column)
        m_tree->hideColumn(column);
    m_tree->expandAll();

    // The index moves on only when a tab stays, because closing shifts the later ones down. With
    // tabs 0, 1 and 2 and the file of tab 1 gone, i stays 1 and meets the former tab 2 next.
    for (int i = 0; i < m_openFiles.size();) {
        const QFileInfo file(m_openFiles.at(i).path);
        QString found;
        if (!file.isDir() && !FindFileInFolder(folder, file.fileName(), found))
            m_openFiles.Close(i);
        else
            ++i;
    }
    if (m_openFiles.isEmpty()) {
        QString mainFile;
        if (FindFileInFolder(folder, "main.c", mainFile))
            OpenFile(mainFile);
    }
    // OpenFile hands over its editor itself, but the loop may have closed tabs without a file
    // being opened after it.
    HandCurrentEditorToFindDialog();
}

// Searches depth first and stops at the first entry with exactly this name; path is written only
// on success. The listing is unsorted, so of two files with the same name in different folders
// either may be the one found. A missing folder lists nothing and gives false.
bool FormCodeView::FindFileInFolder(QString folder, QString fileName, QString &path)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == fileName) {
            path = entry.filePath();
            return true;
        }
        // A linked folder could lead back up the tree and never end.
        if (entry.isDir() && !entry.isSymLink() && FindFileInFolder(entry.filePath(), fileName, path))
            return true;
    }
    return false;
}

// A folder is ignored, so a double click on one in the tree only folds or unfolds it. A path that
// is already open gets its tab brought to the front and is not read again.
void FormCodeView::OpenFile(QString path)
{
    if (QFileInfo(path).isDir())
        return;
    const int open = m_openFiles.IndexOfPath(path);
    if (open >= 0) {
        m_tabs->setCurrentIndex(open);
        HandCurrentEditorToFindDialog();
        return;
    }
    MyQsciScintilla *editor = TakeEditor();
    // Filled before it gets its tab, so the tab never shows the editor ahead of its text.
    ReloadFile(editor, path);
    m_openFiles.Add(path, editor);
    HandCurrentEditorToFindDialog();
}

void FormCodeView::PrepareEditor()
{
    if (!m_preparedEditor)
        m_preparedEditor = NewEditor();
}

// Clearing m_preparedEditor passes the editor on for good; otherwise the next file would get the
// same one. The encoding is set here and not in NewEditor because ChangeEncoding marks only
// editors in tabs, so one prepared earlier would miss a change. The menu can check only names from
// EncodingList, hence the default for others.
MyQsciScintilla *FormCodeView::TakeEditor()
{
    MyQsciScintilla *editor = m_preparedEditor ? m_preparedEditor : NewEditor();
    m_preparedEditor = nullptr;
    editor->SetEncoding(MyQsciScintilla::EncodingList().contains(m_encoding) ? m_encoding
                                                                             : QString(kDefaultEncoding));
    return editor;
}

MyQsciScintilla *FormCodeView::NewEditor()
{
    auto *editor = new MyQsciScintilla(this);
    // Out of sight until a tab takes it.
    editor->hide();
    editor->horizontalScrollBar()->setStyleSheet(WidgetStyles::HorizontalScrollBar());
    editor->verticalScrollBar()->setStyleSheet(WidgetStyles::VerticalScrollBar());
    SetupEditor(editor);
    return editor;
}

void FormCodeView::ReloadFile(MyQsciScintilla *editor, QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // The menu's names are not checked against the codecs Qt has, so the lookup can fail even
    // after StoredEncoding's test; UTF-8 then stands in.
    QTextCodec *codec = CodecNamed(m_encoding);
    if (!codec)
        codec = CodecNamed(kDefaultEncoding);
    const QString text = codec->toUnicode(file.readAll());
    // New text puts the view back at the top, so the position is kept and restored. The scroll bar
    // limits the value to its range: a text that became shorter ends up at its end.
    const int scroll = editor->verticalScrollBar()->value();
    editor->setText(text);
    editor->MarkUnfolded();
    editor->verticalScrollBar()->setValue(scroll);
}

void FormCodeView::ReloadAllFiles()
{
    for (const OpenFileList::Entry &entry : m_openFiles.entries())
        ReloadFile(entry.editor, entry.path);
}

void FormCodeView::ChangeEncoding(const QString &encoding)
{
    // Set before the reload below, since ReloadFile decodes with m_encoding and not with an
    // argument.
    m_encoding = encoding;
    // Every tab is read with it now, so every tab's menu marks it: a stale mark elsewhere would
    // also swallow the choice of the encoding it shows.
    for (const OpenFileList::Entry &entry : m_openFiles.entries())
        entry.editor->SetEncoding(encoding);
    ReloadAllFiles();
    SettingsFile::Write(kEncodingKey, encoding);
}

void FormCodeView::SetupEditor(MyQsciScintilla *editor)
{
    // One lexer per editor; false keeps its keywords case-sensitive, as C and C++ need.
    ApplyEditorSettings(editor, new QsciLexerCPP(this, false));
}

void FormCodeView::ApplyEditorSettings(MyQsciScintilla *editor, QsciLexerCPP *lexer)
{
    const QFont font = Consolas(11, QFont::Normal);
    lexer->setFont(font);
    lexer->setColor(Qt::blue, QsciLexerCPP::Keyword);
    editor->setFont(font);
    editor->setMarginType(0, QsciScintilla::NumberMargin);
    // The margin becomes as wide as this text, so line numbers up to 999999 fit.
    editor->setMarginWidth(0, QStringLiteral("000000"));
    editor->setTabWidth(4);
    editor->setAutoIndent(true);
    editor->setCaretLineVisible(true);
    editor->setCaretLineBackgroundColor(QColor("#E8E8FF"));
    editor->setReadOnly(true);
    editor->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
    // Two different colours would give the fold margin a pattern; the same one twice makes it
    // plain.
    editor->setFoldMarginColors(Qt::lightGray, Qt::lightGray);
    // Attached last, when its font and keyword colour are already set.
    editor->setLexer(lexer);
}

// Does nothing before the first ShowFindDialog; it never creates the dialog.
void FormCodeView::SetFindDialogHidden(bool hidden)
{
    if (m_findDialog)
        m_findDialog->setHidden(hidden);
}

// The dialog is made on first use and afterwards only hidden and shown, so it is the same object
// each time. The editor is set here just once; later changes reach it through
// HandCurrentEditorToFindDialog and TabWidgetTabBarClicked.
void FormCodeView::ShowFindDialog()
{
    if (!m_findDialog) {
        m_findDialog = new FindDialog(this);
        m_findDialog->SetEditor(m_openFiles.CurrentEditor());
        connect(m_findDialog, &FindDialog::emitClose, this, &FormCodeView::closeFindDialog);
    }
    // showNormal also brings back a minimised dialog, and the focus can only go to a window that
    // is shown.
    m_findDialog->showNormal();
    m_findDialog->FocusFindText();
}

void FormCodeView::HandCurrentEditorToFindDialog()
{
    // With no tab left CurrentEditor is null, which tells the dialog that there is nothing to
    // search.
    if (m_findDialog)
        m_findDialog->SetEditor(m_openFiles.CurrentEditor());
}

// Uses the clicked tab k and not the current one, as the click can be reported before the tabs
// switch. A click beside the tabs gives -1, which the range test stops.
void FormCodeView::TabWidgetTabBarClicked(int k)
{
    if (m_findDialog && k >= 0 && k < m_openFiles.size())
        m_findDialog->SetEditor(m_openFiles.at(k).editor);
}

void FormCodeView::closeFindDialog()
{
    if (m_findDialog)
        m_findDialog->hide();
}

// F3 has no effect until the dialog has been made, but works on while it is merely hidden.
void FormCodeView::slot_findNext()
{
    if (m_findDialog)
        m_findDialog->slot_findNext();
}

void FormCodeView::slot_findPrev()
{
    if (m_findDialog)
        m_findDialog->slot_findPrev();
}

void FormCodeView::slot_findCount()
{
    if (m_findDialog)
        m_findDialog->slot_findCount();
}

void FormCodeView::slot_FileListItemDoubleClicked(QModelIndex index)
{
    // The view's index belongs to the filter, while filePath understands only the model's own
    // indexes.
    const QModelIndex file = m_filter->mapToSource(index);
    if (file.isValid())
        OpenFile(m_model->filePath(file));
}

void FormCodeView::slot_TreeViewMenu(QPoint pos)
{
    // pos is relative to the tree, whereas popup wants screen coordinates. The entries act on the
    // whole tree, so the item under the mouse does not matter.
    m_treeMenu->popup(QCursor::pos());
}

void FormCodeView::ExpandAllTreeItem()
{
    m_tree->expandAll();
}

void FormCodeView::FoldAllTreeItem()
{
    m_tree->collapseAll();
}

void FormCodeView::slot_tabClose(int index)
{
    // CloseSelfTabAction passes the current index, which is -1 when no tab is open.
    if (index < 0 || index >= m_openFiles.size())
        return;
    m_openFiles.Close(index);
    HandCurrentEditorToFindDialog();
}

void FormCodeView::slot_tabCurrentChanged(int index)
{
}

void FormCodeView::slot_TabWidgetMenu(QPoint pos)
{
    QTabBar *bar = m_tabs->tabBar();
    // pos is relative to the tab widget and tabAt expects the bar's coordinates. Outside the tabs
    // it gives -1, and no menu appears.
    const int tab = bar->tabAt(bar->mapFrom(m_tabs, pos));
    if (tab < 0)
        return;
    // The menu's close actions work on the current tab, so the tab under the mouse has to become
    // that first.
    m_tabs->setCurrentIndex(tab);
    m_tabMenu->popup(QCursor::pos());
}

void FormCodeView::CloseSelfTabAction()
{
    slot_tabClose(m_tabs->currentIndex());
}

void FormCodeView::CloseOtherTabAction()
{
    // The kept tab's index may change here, so the dialog gets its editor from the list
    // afterwards.
    m_openFiles.CloseOthers(m_tabs->currentIndex());
    HandCurrentEditorToFindDialog();
}

void FormCodeView::CloseAllTabAction()
{
    m_openFiles.CloseAll();
    HandCurrentEditorToFindDialog();
}
