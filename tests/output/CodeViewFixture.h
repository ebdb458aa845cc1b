#pragma once
// A small generated project for the code view tests, in a folder of its own (not beside the program).

#include "output/codeview/FormCodeView.h"
#include "output/codeview/MyQsciScintilla.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

class CodeViewFolder
{
public:
    // Writes the file below the project folder ("src/main.c" and the like).
    bool write(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = file(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }
    bool remove(const QString &relative) const { return QFile::remove(file(relative)); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath("project/" + relative); }

private:
    QTemporaryDir m_dir;
};

inline QStringList TabCaptions(const FormCodeView &view)
{
    QStringList out;
    for (int i = 0; i < view.Tabs()->count(); ++i)
        out << view.Tabs()->tabText(i);
    return out;
}

inline QStringList EntryNames(const FormCodeView &view)
{
    QStringList out;
    for (const OpenFileList::Entry &entry : view.OpenFiles().entries())
        out << QFileInfo(entry.path).fileName();
    return out;
}

inline MyQsciScintilla *EditorOf(const FormCodeView &view, const QString &name)
{
    for (const OpenFileList::Entry &entry : view.OpenFiles().entries())
        if (QFileInfo(entry.path).fileName() == name)
            return entry.editor;
    return nullptr;
}
