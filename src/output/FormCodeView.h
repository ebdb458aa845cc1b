#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The generated-code viewer: the files of the code preview folder and the text of the chosen one.
class FormCodeView : public QWidget
{
    Q_OBJECT
public:
    explicit FormCodeView(QWidget *parent = nullptr);

    void RetranslateUi();
    void SetFindDialogHidden(bool hidden) { m_findDialogHidden = hidden; }
    bool FindDialogHidden() const { return m_findDialogHidden; }
    // Lists "src" and "inc" below the folder with their *.c, *.h and *.cpp files; shows main.c
    // when no file is shown yet, and drops a shown file that is gone.
    void ShowProjectTree(QString outputPath);
    QString ProjectTreeRoot() const { return m_outputPath; }
    void ReloadOpenFiles();

    QTreeWidget *FileTree() const { return m_tree; }
    QString ShownFile() const { return m_shownFile; }
    QString ShownText() const;

private slots:
    void FileItem_Clicked(QTreeWidgetItem *item, int column);

private:
    void ShowFile(const QString &path);

    QLabel *m_title;
    QTreeWidget *m_tree;
    QPlainTextEdit *m_editor;
    QString m_outputPath;
    QString m_shownFile;
    bool m_findDialogHidden = true;
};
