#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QsciScintilla;

// The code view's modeless find window: searches the editor it is given forwards or backwards,
// counts a text, and reports in its status bar.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FindDialog(QWidget *parent = nullptr);

    // The editor to search (none while no file is open); the next find starts a new search.
    void SetEditor(QsciScintilla *editor);
    QsciScintilla *Editor() const;
    void FocusFindText();
    void RetranslateUi();

    QComboBox *FindTextBox() const { return m_findText; }
    QCheckBox *BackwardBox() const { return m_backward; }
    QCheckBox *WholeWordBox() const { return m_wholeWord; }
    QCheckBox *MatchCaseBox() const { return m_matchCase; }
    QCheckBox *WrapAroundBox() const { return m_wrapAround; }
    QString StatusText() const;

signals:
    void emitClose();

public slots:
    void slot_findNext();
    void slot_findPrev();
    void slot_findCount();
    void slot_close();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Options {
        bool backward = false;
        bool wholeWord = false;
        bool matchCase = false;
        bool wrap = true;
        bool operator!=(const Options &o) const
        {
            return backward != o.backward || wholeWord != o.wholeWord || matchCase != o.matchCase || wrap != o.wrap;
        }
    };

    void SetupUi();
    void CreateConnections();
    void ReadOptions();
    void DoFind();
    void AddToHistory(const QString &text);
    void Report(const QString &message, bool beep);

    // Deleted with its tab; the pointer then reads null.
    QPointer<QsciScintilla> m_editor;
    bool m_newSearch = true;
    QString m_searchText;
    Options m_remembered;
    bool m_findPrevious = false;
    // Flags of the editor's first search; regular expressions are never used.
    bool m_caseSensitive = false;
    bool m_wholeWordOnly = false;
    bool m_wrap = true;
    bool m_forward = true;

    QTabWidget *m_tabs = nullptr;
    QLabel *m_findLabel = nullptr;
    QComboBox *m_findText = nullptr;
    QCheckBox *m_backward = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wrapAround = nullptr;
    QPushButton *m_findNextButton = nullptr;
    QPushButton *m_findPrevButton = nullptr;
    QPushButton *m_countButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QStatusBar *m_statusBar = nullptr;
};
