/*
 * Adds and removes a file's entry and its tab at the same index, with Close as the one place that
 * deletes an editor.
 */
#include "OpenFileList.h"

#include "MyQsciScintilla.h"

#include <Qsci/qscilexer.h>

#include <QFileInfo>
#include <QTabWidget>

int OpenFileList::IndexOfPath(const QString &path) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).path == path)
            return i;
    return -1;
}

MyQsciScintilla *OpenFileList::CurrentEditor() const
{
    const int current = m_tabs->currentIndex();
    // addTab makes a first tab current before Add appends its entry; a call in between would meet
    // index 0 with an empty list.
    return current >= 0 && current < m_entries.size() ? m_entries.at(current).editor : nullptr;
}

void OpenFileList::Add(const QString &path, MyQsciScintilla *editor)
{
    const int tab = m_tabs->addTab(editor, QFileInfo(path).fileName());
    m_tabs->setTabToolTip(tab, path);
    m_entries.append({path, editor});
    m_tabs->setCurrentIndex(tab);
}

void OpenFileList::Close(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    MyQsciScintilla *editor = m_entries.takeAt(index).editor;
    m_tabs->removeTab(index);
    delete editor;   // its lexer belongs to the viewer
}

void OpenFileList::CloseOthers(int keep)
{
    if (keep < 0 || keep >= m_entries.size())
        return;
    while (m_entries.size() > keep + 1)
        Close(m_entries.size() - 1);
    // With 5 tabs and keep 2, tabs 4 and 3 went above; index 0 is now closed twice, leaving the
    // kept one.
    for (; keep > 0; --keep)
        Close(0);
}

void OpenFileList::CloseAll()
{
    while (!m_entries.isEmpty())
        Close(m_entries.size() - 1);
}
