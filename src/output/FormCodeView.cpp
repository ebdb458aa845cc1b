/*
 * Lists generated sources in a tree and shows one of them read-only. ShowProjectTree rebuilds the
 * tree from disk; clicks, reloads and the first display of main.c all go through ShowFile, the one
 * place that changes m_shownFile. An empty m_shownFile means that no file is shown.
 */
#include "FormCodeView.h"

#include "widgets/PanelTitleBar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Holds a file's absolute path; folder items leave it unset, which is how a click tells them
// apart.
const int kPathRole = Qt::UserRole + 1;
}

FormCodeView::FormCodeView(QWidget *parent) : QWidget(parent)
{
    m_title = NewPanelTitleBar(this);

    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(12);
    m_tree->setStyleSheet("QTreeWidget{border: none;}QTreeView::Item:selected{background-color: rgb(35, 184, 198);"
                          "color: white}");
    m_editor = new QPlainTextEdit(this);
    m_editor->setReadOnly(true);
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setStyleSheet("QPlainTextEdit{border: none; background-color: white;}");

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setStyleSheet("background-color: rgb(238, 245, 247);");
    splitter->setHandleWidth(7);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_editor);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 4);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(splitter, 1);

    connect(m_tree, &QTreeWidget::itemClicked, this, &FormCodeView::FileItem_Clicked);
    RetranslateUi();
}

void FormCodeView::RetranslateUi()
{
    m_title->setText(tr("Code View"));
    // Skipped while a file is shown; ShowFile calls this method again after clearing, so the
    // placeholder is then set in the current language.
    if (m_shownFile.isEmpty())
        m_editor->setPlaceholderText(tr("No generated file to show."));
}

void FormCodeView::ShowProjectTree(QString outputPath)
{
    m_outputPath = outputPath;
    m_tree->clear();
    QString mainFile;
    for (const QString &folder : {QStringLiteral("src"), QStringLiteral("inc")}) {
        const QDir dir(outputPath + "/" + folder);
        if (!dir.exists())
            continue;
        auto *folderItem = new QTreeWidgetItem(m_tree, {folder});
        const QFileInfoList files =
            dir.entryInfoList({"*.c", "*.h", "*.cpp"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            auto *item = new QTreeWidgetItem(folderItem, {file.fileName()});
            item->setData(0, kPathRole, file.absoluteFilePath());
            // The last match wins: a main.c in "inc" would replace one found in "src".
            if (file.fileName() == "main.c")
                mainFile = file.absoluteFilePath();
        }
        folderItem->setExpanded(true);
    }
    // Dropping a vanished file comes first, so that main.c can take its place in the next step.
    if (!m_shownFile.isEmpty() && !QFileInfo::exists(m_shownFile))
        ShowFile(QString());
    if (m_shownFile.isEmpty() && !mainFile.isEmpty())
        ShowFile(mainFile);
}

void FormCodeView::ReloadOpenFiles()
{
    // Reads the file again from disk; if it can no longer be opened, the view is emptied.
    if (!m_shownFile.isEmpty())
        ShowFile(m_shownFile);
}

void FormCodeView::FileItem_Clicked(QTreeWidgetItem *item, int)
{
    // A folder item yields an empty path, so clicking it leaves the shown text alone.
    const QString path = item ? item->data(0, kPathRole).toString() : QString();
    if (!path.isEmpty())
        ShowFile(path);
}

void FormCodeView::ShowFile(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // When called from ReloadOpenFiles, path refers to m_shownFile itself and becomes empty
        // here, so it must not be used below. RetranslateUi has to follow the clearing, since it
        // sets the placeholder only when no file is shown.
        m_shownFile.clear();
        m_editor->clear();
        RetranslateUi();
        return;
    }
    // Templates and generated sources are Latin-1 text.
    m_editor->setPlainText(QString::fromLatin1(file.readAll()));
    m_shownFile = path;
}

QString FormCodeView::ShownText() const
{
    return m_editor->toPlainText();
}
