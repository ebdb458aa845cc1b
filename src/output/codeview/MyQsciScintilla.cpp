/*
 * Gives one tab's editor its context menu, its window-wide keys and a fold state of its own.
 * PrepareContextMenu fills the menu afresh for each showing, so its check mark follows m_encoding.
 * A pick in the encoding menu lands in EncodeChange_Triggered, which hands the new name to the
 * viewer; the viewer marks it in its open editors and reads their files again.
 */
#include "MyQsciScintilla.h"

#include "FormCodeView.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

// The viewer is kept in m_viewer because the tab widget reparents the editor it takes, after which
// parent() no longer gives the viewer.
MyQsciScintilla::MyQsciScintilla(FormCodeView *viewer)
    : QsciScintilla(viewer), m_viewer(viewer), m_contextMenu(new QMenu), m_encodingMenu(new QMenu)
{
    m_copyAction = new QAction(this);
    m_copyAction->setShortcut(QKeySequence("Ctrl+C"));
    connect(m_copyAction, &QAction::triggered, this, &QsciScintilla::copy);
    m_selectAllAction = new QAction(this);
    m_selectAllAction->setShortcut(QKeySequence("Ctrl+A"));
    // triggered carries a bool that is false here; connected directly it would become selectAll's
    // argument and clear the selection, hence the lambda.
    connect(m_selectAllAction, &QAction::triggered, this, [this] { selectAll(); });
    m_findAction = new QAction(this);
    m_findAction->setShortcut(QKeySequence("Ctrl+F"));
    m_findAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_findAction, &QAction::triggered, this, &MyQsciScintilla::FindText);

    // Window-wide, so that the keys work wherever the focus is in the window; only the editor
    // of the shown tab is visible, so its shortcuts are the ones that answer.
    m_copyShortcut = new QShortcut(QKeySequence("Ctrl+C"), this);
    connect(m_copyShortcut, &QShortcut::activated, this, &QsciScintilla::copy);
    m_selectAllShortcut = new QShortcut(QKeySequence("Ctrl+A"), this);
    connect(m_selectAllShortcut, &QShortcut::activated, this, [this] { selectAll(); });
    m_findShortcut = new QShortcut(QKeySequence("Ctrl+F"), this);
    connect(m_findShortcut, &QShortcut::activated, this, &MyQsciScintilla::FindText);

    m_foldAllAction = new QAction(this);
    connect(m_foldAllAction, &QAction::triggered, this, &MyQsciScintilla::FoldAll);
    m_expandAllAction = new QAction(this);
    connect(m_expandAllAction, &QAction::triggered, this, &MyQsciScintilla::ExpandAll);

    m_encodingGroup = new QActionGroup(this);
    // Exclusive, so that EncodeChange_Triggered finds a single checked action.
    m_encodingGroup->setExclusive(true);
    RetranslateUi();
}

MyQsciScintilla::~MyQsciScintilla() = default;

// A name here is menu text, codec name and stored setting in one, so it is never translated.
const QStringList &MyQsciScintilla::EncodingList()
{
    static const QStringList names = {
        "Big5",      "Big5-HKSCS",  "CP949",       "EUC-JP",  "EUC-KR",    "GB18030",  "HP-ROMAN8",
        "IBM 850",   "IBM 866",     "IBM 874",     "ISO 2022-JP", "ISO 8859-1", "ISO 8859-13", "KOI8-R",
        "KOI8-U",    "Macintosh",   "Shift-JIS",   "TIS-620", "TSCII",     "UTF-8",    "UTF-16",
        "UTF-16BE",  "UTF-16LE",    "UTF-32",      "UTF-32BE", "UTF-32LE", "Windows-1250"};
    return names;
}

void MyQsciScintilla::RetranslateUi()
{
    m_copyAction->setText(tr("Copy"));
    m_selectAllAction->setText(tr("Select All"));
    m_foldAllAction->setText(tr("Fold All"));
    m_expandAllAction->setText(tr("Expand All"));
    m_findAction->setText(tr("Find"));
    m_encodingMenu->setTitle(tr("EnCoding"));
}

void MyQsciScintilla::ExpandAll()
{
    clearFolds();
    m_folded = false;
}

void MyQsciScintilla::FoldAll()
{
    // The editor's fold-all toggles; a second press must not unfold again.
    if (m_folded)
        return;
    // With false only the outermost fold points are closed.
    foldAll(false);
    m_folded = true;
}

void MyQsciScintilla::FindText()
{
    m_viewer->ShowFindDialog();
}

void MyQsciScintilla::EncodeChange_Triggered()
{
    QAction *checked = nullptr;
    for (QAction *action : qAsConst(m_encodingActions))
        if (action->isChecked()) {
            checked = action;
            break;
        }
    // Picking the encoding already in use ends here, without reading the files again.
    if (!checked || checked->text() == m_encoding)
        return;
    m_encoding = checked->text();
    m_viewer->ChangeEncoding(m_encoding);
}

QMenu *MyQsciScintilla::PrepareContextMenu()
{
    m_contextMenu->clear();
    m_contextMenu->addAction(m_foldAllAction);
    m_contextMenu->addAction(m_expandAllAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_copyAction);
    m_contextMenu->addAction(m_selectAllAction);
    m_selectAllAction->setEnabled(length() > 0);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_findAction);
    m_contextMenu->addSeparator();
    m_contextMenu->addMenu(m_encodingMenu.get());

    m_encodingMenu->clear();
    // The menu has let go of the old actions by now; deleting them also takes them out of the
    // group.
    qDeleteAll(m_encodingActions);
    m_encodingActions.clear();
    for (const QString &name : EncodingList()) {
        auto *action = new QAction(name, m_encodingGroup);
        action->setCheckable(true);
        // setChecked does not emit triggered, so marking the current encoding starts no reload.
        action->setChecked(name == m_encoding);
        connect(action, &QAction::triggered, this, &MyQsciScintilla::EncodeChange_Triggered);
        m_encodingMenu->addAction(action);
        m_encodingActions.append(action);
    }
    return m_contextMenu.get();
}

void MyQsciScintilla::contextMenuEvent(QContextMenuEvent *event)
{
    // popup returns at once, so the menu must outlive this call; the editor owns it.
    PrepareContextMenu()->popup(event->globalPos());
}
