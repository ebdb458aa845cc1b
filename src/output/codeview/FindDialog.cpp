/*
 * Runs text searches in a QScintilla editor from a dialog with a history box, option checks and a
 * status bar. The find slots set the wanted direction and go through DoFind, which reads the
 * options and then either starts a search with findFirst or continues it with findNext. The editor
 * itself remembers the running search, so m_newSearch marks when that memory no longer fits: after
 * a change of editor, text, option or direction, after a count, or after a failed search. Counting
 * uses a search of its own and shares only the option reading.
 */
#include "FindDialog.h"

#include "widgets/CustomLineEdit1.h"
#include "widgets/WidgetStyles.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// How long a message stays in the status bar, in milliseconds.
const int kMessageMs = 8000;
// Texts this long are searched but kept out of the history.
const int kLongestRecorded = 63;
// The history keeps fewer than this many texts.
const int kHistoryLimit = 15;
} // namespace

FindDialog::FindDialog(QWidget *parent) : QDialog(parent)
{
    SetupUi();
    CreateConnections();
}

void FindDialog::SetupUi()
{
    const QFont font = WidgetStyles::KitFont();
    setFont(font);
    resize(550, 270);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setMinimumSize(300, 32);
    auto *page = new QWidget;
    m_tabs->addTab(page, tr("Find"));
    outer->addWidget(m_tabs);
    m_statusBar = new QStatusBar(this);
    outer->addWidget(m_statusBar);

    auto *columns = new QHBoxLayout(page);
    columns->setContentsMargins(3, 3, 2, 2);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 1);

    auto *row = new QHBoxLayout;
    m_findLabel = new QLabel(page);
    m_findLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_findLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    row->addWidget(m_findLabel, 1);
    m_findText = new QComboBox(page);
    m_findText->setEditable(true);
    m_findText->setMaxCount(512);
    // The history is kept by the searches alone; Enter must not add to it.
    m_findText->setInsertPolicy(QComboBox::NoInsert);
    // The completer below is installed on the box's line edit, so the replacement edit has to be
    // in place first.
    m_findText->setLineEdit(new CustomLineEdit1(m_findText));
    // Works on the box's own model, so texts added to the history are offered without further
    // updating. A typed part matches anywhere in an entry, but only in the same case.
    auto *completer = new QCompleter(m_findText->model(), m_findText);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    m_findText->setCompleter(completer);
    m_findText->setStyleSheet(WidgetStyles::SearchCombo());
    row->addWidget(m_findText, 4);
    left->addLayout(row);
    left->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *checks = new QVBoxLayout;
    checks->setContentsMargins(9, 0, 0, 0);
    m_backward = new QCheckBox(page);
    m_wholeWord = new QCheckBox(page);
    m_matchCase = new QCheckBox(page);
    m_wrapAround = new QCheckBox(page);
    m_wrapAround->setChecked(true);
    for (QCheckBox *box : {m_backward, m_wholeWord, m_matchCase, m_wrapAround})
        checks->addWidget(box);
    left->addLayout(checks);

    m_findNextButton = new QPushButton(page);
    m_findPrevButton = new QPushButton(page);
    m_countButton = new QPushButton(page);
    m_closeButton = new QPushButton(page);
    for (QPushButton *button : {m_findNextButton, m_findPrevButton, m_countButton})
        button->setFixedSize(150, 20);
    m_closeButton->setFixedSize(150, 22);
    for (QPushButton *button : {m_findNextButton, m_findPrevButton, m_countButton, m_closeButton}) {
        button->setStyleSheet(WidgetStyles::BlueButton());
        right->addWidget(button);
    }
    right->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Runs after the widgets are created, as findChildren sees only those that already exist; it
    // reaches nested ones too.
    for (QWidget *widget : findChildren<QWidget *>())
        widget->setFont(font);
    RetranslateUi();
    FocusFindText();
}

void FindDialog::CreateConnections()
{
    connect(m_findNextButton, &QPushButton::clicked, this, &FindDialog::slot_findNext);
    connect(m_findPrevButton, &QPushButton::clicked, this, &FindDialog::slot_findPrev);
    connect(m_countButton, &QPushButton::clicked, this, &FindDialog::slot_findCount);
    connect(m_closeButton, &QPushButton::clicked, this, &FindDialog::slot_close);
    // The dialog owns the shortcuts, and they work while its window is active.
    connect(new QShortcut(QKeySequence("F3"), this), &QShortcut::activated, this, &FindDialog::slot_findNext);
    connect(new QShortcut(QKeySequence("F4"), this), &QShortcut::activated, this, &FindDialog::slot_findPrev);
    connect(new QShortcut(QKeySequence("Alt+C"), this), &QShortcut::activated, this, &FindDialog::slot_findCount);
}

void FindDialog::RetranslateUi()
{
    setWindowTitle(tr("Find"));
    m_findLabel->setText(tr("Find what"));
    m_backward->setText(tr("Backward direction"));
    m_wholeWord->setText(tr("Match whole word only"));
    m_matchCase->setText(tr("Match case"));
    m_wrapAround->setText(tr("Wrap around"));
    m_findNextButton->setText(tr("Find Next(F3)"));
    m_findPrevButton->setText(tr("Find Prev(F4)"));
    m_countButton->setText(tr("Counter(ALT+C)"));
    m_closeButton->setText(tr("Close"));
}

// The new editor knows nothing of the search run in the previous one, so the next find must start
// with findFirst. With a null editor, searches only report a message.
void FindDialog::SetEditor(QsciScintilla *editor)
{
    m_editor = editor;
    m_newSearch = true;
}

QsciScintilla *FindDialog::Editor() const
{
    return m_editor;
}

void FindDialog::FocusFindText()
{
    m_findText->setFocus();
    m_findText->lineEdit()->selectAll();
}

QString FindDialog::StatusText() const
{
    return m_statusBar->currentMessage();
}

void FindDialog::slot_findNext()
{
    // findNext in the editor keeps the direction given to findFirst, so turning round needs a new
    // search.
    if (m_findPrevious) {
        m_findPrevious = false;
        m_newSearch = true;
    }
    DoFind();
}

void FindDialog::slot_findPrev()
{
    if (!m_findPrevious) {
        m_findPrevious = true;
        m_newSearch = true;
    }
    DoFind();
}

void FindDialog::slot_findCount()
{
    if (m_findText->currentText().isEmpty()) {
        Report(tr("what find is null !"), true);
        return;
    }
    if (!m_editor) {
        Report(tr("The mode of the current document does not allow this operation."), true);
        return;
    }
    // Takes text, case and whole word from the dialog; the direction and wrap checks have no
    // effect on a count.
    ReadOptions();
    int count = 0;
    // From the top, forwards and never wrapping, so every match is counted once.
    if (m_editor->findFirst(m_searchText, false, m_caseSensitive, m_wholeWordOnly, false, true, 0, 0, false)) {
        count = 1;
        // Ends because the search does not wrap: with three matches, findFirst makes 1, two
        // findNext calls make 3 and the next returns false. With wrapping it would find the first
        // match again and loop forever.
        while (m_editor->findNext())
            ++count;
    }
    // The count has overwritten the search the editor remembers, so continuing with findNext would
    // use the count's settings.
    m_newSearch = true;
    Report(tr("count %1 times with '%2'").arg(QString::number(count), m_searchText), count == 0);
}

// Emits the signal without hiding the dialog; closing the window emits it as well and then lets
// the close go ahead.
void FindDialog::slot_close()
{
    emit emitClose();
}

void FindDialog::closeEvent(QCloseEvent *event)
{
    emit emitClose();
    event->accept();
}

// Copies the dialog's choices into the search fields and asks for a new search when the text or a
// check differs from last time. It must run before m_newSearch is tested, or a changed option
// would be ignored while an old search continues.
void FindDialog::ReadOptions()
{
    const QString text = m_findText->currentText();
    if (text != m_searchText) {
        m_searchText = text;
        m_newSearch = true;
    }
    Options now;
    now.backward = m_backward->isChecked();
    now.wholeWord = m_wholeWord->isChecked();
    now.matchCase = m_matchCase->isChecked();
    now.wrap = m_wrapAround->isChecked();
    if (now != m_remembered) {
        m_remembered = now;
        m_newSearch = true;
    }
    m_caseSensitive = now.matchCase;
    m_wholeWordOnly = now.wholeWord;
    m_wrap = now.wrap;
    // The backward check reverses both buttons. Unchecked, Find Next compares false with false and
    // goes forwards, and Find Prev goes backwards; checked, Find Prev compares true with true and
    // goes forwards.
    m_forward = now.backward == m_findPrevious;
}

void FindDialog::DoFind()
{
    if (m_findText->currentText().isEmpty()) {
        Report(tr("What find is null !"), true);
        return;
    }
    if (!m_editor) {
        Report(tr("Document not open!"), true);
        return;
    }
    ReadOptions();
    if (m_newSearch) {
        AddToHistory(m_findText->currentText());
        // Line and index -1 start the search at the cursor rather than at the top. m_newSearch is
        // cleared only on success, so after a miss the next press calls findFirst again.
        if (m_editor->findFirst(m_searchText, false, m_caseSensitive, m_wholeWordOnly, m_wrap, m_forward, -1, -1,
                                true, false, false))
            m_newSearch = false;
        else
            Report(tr("cant't find text '%1'").arg(m_searchText), true);
    } else if (!m_editor->findNext()) {
        // The editor has no running search left to continue, so the next press starts another from
        // the cursor.
        m_newSearch = true;
        Report(tr("no more find text '%1'").arg(m_searchText), true);
    }
}

// Puts the text at the top of the list, most recent first. A text already there is moved instead
// of doubled; entries differing only in case count as different.
void FindDialog::AddToHistory(const QString &text)
{
    if (text.isEmpty() || text.size() > kLongestRecorded)
        return;
    const int at = m_findText->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at == 0)
        return;
    // Removing an entry can change the text in the box; the caller passes a copy, so the text
    // inserted next is unaffected.
    if (at > 0)
        m_findText->removeItem(at);
    m_findText->insertItem(0, text);
    // Item 0 current keeps the typed text in the box when the oldest item goes below.
    m_findText->setCurrentIndex(0);
    // With 14 entries held, a new one makes 15 and the last is dropped, leaving 14.
    if (m_findText->count() >= kHistoryLimit)
        m_findText->removeItem(m_findText->count() - 1);
}

void FindDialog::Report(const QString &message, bool beep)
{
    m_statusBar->showMessage(message, kMessageMs);
    if (beep)
        QApplication::beep();
}
