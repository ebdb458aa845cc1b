#pragma once

#include <Qsci/qsciscintilla.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class FormCodeView;
class QAction;
class QActionGroup;
class QMenu;
class QShortcut;

// The read-only editor of one code view tab. Its menu folds and expands, copies, finds, and picks
// the text encoding every open file of the viewer is read with.
class MyQsciScintilla : public QsciScintilla
{
    Q_OBJECT
public:
    explicit MyQsciScintilla(FormCodeView *viewer);
    ~MyQsciScintilla() override;

    // The encodings the menu offers, in menu order.
    static const QStringList &EncodingList();

    QString Encoding() const { return m_encoding; }
    void SetEncoding(const QString &encoding) { m_encoding = encoding; }
    bool IsFolded() const { return m_folded; }
    // New text comes in unfolded.
    void MarkUnfolded() { m_folded = false; }
    void RetranslateUi();

    // Fills the context menu as it is about to show; the menu stays the editor's.
    QMenu *PrepareContextMenu();
    QMenu *EncodingMenu() const { return m_encodingMenu.get(); }
    QList<QAction *> EncodingActions() const { return m_encodingActions; }

public slots:
    void ExpandAll();
    void FoldAll();
    void FindText();
    void EncodeChange_Triggered();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    FormCodeView *m_viewer;
    QString m_encoding;
    std::unique_ptr<QMenu> m_contextMenu;
    std::unique_ptr<QMenu> m_encodingMenu;
    QAction *m_copyAction;
    QAction *m_selectAllAction;
    QAction *m_findAction;
    QAction *m_foldAllAction;
    QAction *m_expandAllAction;
    QList<QAction *> m_encodingActions;
    QActionGroup *m_encodingGroup;
    QShortcut *m_copyShortcut;
    QShortcut *m_selectAllShortcut;
    QShortcut *m_findShortcut;
    bool m_folded = false;
};
