#pragma once

#include <QList>
#include <QString>

class MyQsciScintilla;
class QTabWidget;

// The files open in the code view and their tabs, kept in step: entry i always belongs to tab i.
// Closing deletes the editor together with its lexer.
class OpenFileList
{
public:
    struct Entry {
        QString path;   // as it was opened
        MyQsciScintilla *editor;
    };

    explicit OpenFileList(QTabWidget *tabs) : m_tabs(tabs) {}

    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const Entry &at(int index) const { return m_entries.at(index); }
    const QList<Entry> &entries() const { return m_entries; }
    // -1 when no entry has exactly this path.
    int IndexOfPath(const QString &path) const;
    // The editor of the current tab; null when nothing is open.
    MyQsciScintilla *CurrentEditor() const;

    // Appends a tab captioned with the file name, the full path as its tooltip, and makes it current.
    void Add(const QString &path, MyQsciScintilla *editor);
    void Close(int index);
    void CloseOthers(int keep);
    void CloseAll();

private:
    QTabWidget *m_tabs;
    QList<Entry> m_entries;
};
