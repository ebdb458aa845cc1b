/*
 * Builds a white page of title bar, description, note and an optional table, whose parts callers
 * can refill at any time. The constructor makes the fixed parts, while the table comes into being
 * the first time Table() runs, called from outside or by SetTable or SetEditableCells.
 * ShowKeptSettings turns its pairs into rows and hands them to SetTable. SetTable makes new
 * read-only items for its rows, so SetEditableCells has to be called after it.
 */
#include "StandInPage.h"

#include "widgets/FocusChain.h"
#include "widgets/PanelTitleBar.h"
#include "widgets/WidgetStyles.h"
#include "chipdb/UiLanguage.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QFont BodyFont()
{
    return QFont("Arial", 10);
}
} // namespace

StandInPage::StandInPage(QWidget *parent) : QWidget(parent)
{
    // A QWidget subclass paints the background of its style sheet only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet("StandInPage{background-color: rgb(255, 255, 255);}");

    m_title = NewPanelTitleBar(this);

    const QFont bodyFont = BodyFont();
    m_description = new QLabel(this);
    m_description->setFont(bodyFont);
    m_description->setWordWrap(true);
    m_description->setStyleSheet("background-color: transparent; color: rgb(40, 40, 40);");
    m_note = new QLabel(this);
    m_note->setFont(bodyFont);
    m_note->setWordWrap(true);
    m_note->setStyleSheet("background-color: transparent; color: rgb(110, 110, 110);");

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(10, 8, 10, 10);
    m_body->setSpacing(8);
    m_body->addWidget(m_description);
    m_body->addWidget(m_note);
    // The table goes here, between the note and the stretch, when one is first needed.
    m_body->addStretch(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addLayout(m_body, 1);
}

QTableWidget *StandInPage::Table()
{
    if (m_table)
        return m_table;
    m_table = new QTableWidget(this);
    m_table->setFont(BodyFont());
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setStyleSheet("QTableWidget{background-color: white; border: 1px solid rgb(217, 233, 246); gridline-color: rgb(217, 233, 246);"
                           "alternate-background-color: rgb(238, 245, 247);}"
                           "QHeaderView::section{background-color: rgb(85, 126, 191); color: white; border: none;"
                           "padding: 3px;}");
    // Hidden until SetTable gets headers, so a bare Table() call shows no empty grid.
    m_table->hide();
    // Index 2 comes after the description (0) and the note (1); the stretch moves to 3. Factor 1
    // against the stretch's 0 gives the table the free height.
    m_body->insertWidget(2, m_table, 1);
    WidgetStyles::NoticeStyleSheets(m_table);
    FocusChain::PlaceWith(m_table, this);
    return m_table;
}

void StandInPage::SetTitle(const QString &title)
{
    m_title->setText(title);
}

void StandInPage::SetDescription(const QString &description)
{
    m_description->setText(description);
    m_description->setVisible(!description.isEmpty());
}

void StandInPage::SetNote(const QString &note)
{
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}

void StandInPage::SetTable(const QStringList &headers, const QList<QStringList> &rows)
{
    if (headers.isEmpty() && !m_table)
        return;   // hidden, and nothing to clear
    Table();
    // clear() drops the items and headers but keeps the row and column counts, so both are set
    // again below.
    m_table->clear();
    m_table->setColumnCount(headers.size());
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setRowCount(rows.size());
    // Takes back the edit triggers a SetEditableCells call set for the former rows.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Texts beyond the headers are dropped: with two headers, a row of three texts fills columns 0
    // and 1. A short row leaves its last cells without an item.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size() && c < headers.size(); ++c) {
            auto *item = new QTableWidgetItem(rows.at(r).at(c));
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_table->setItem(r, c, item);
        }
    m_table->resizeColumnsToContents();
    // Sizing to the contents undoes the stretch of the last column until it is asked again.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setVisible(!headers.isEmpty());
}

void StandInPage::SetEditableCells(int column, const QList<int> &rows)
{
    Table();
    for (int row : rows) {
        // A cell without an item, or a row or column outside the table, gives null and is skipped.
        if (QTableWidgetItem *item = m_table->item(row, column))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // The triggers count for the whole table; the item flags decide which cells open an editor.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::SelectedClicked);
}

void StandInPage::ShowKeptSettings(const QList<QPair<QString, QString>> &settings)
{
    QList<QStringList> rows;
    for (const auto &setting : settings)
        rows.append({setting.first, setting.second});
    if (rows.isEmpty())
        SetTable({}, {});
    else
        SetTable({tr("Setting kept from the design file"), tr("Value")}, rows);
}

QString StandInPage::Title() const
{
    return m_title->text();
}

QString StandInPage::Description() const
{
    return m_description->text();
}

QString StandInPage::Note() const
{
    return m_note->text();
}

QString StandInPage::AboutOf(const IPListItem &item)
{
    // 0 picks About, any other value AboutCH.
    return UiLanguageFlag == 0 ? item.About : item.AboutCH;
}
