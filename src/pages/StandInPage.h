#pragma once

#include "chipdb/DeviceRecords.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;
class QVBoxLayout;

// What a page shows while its full editor is not part of the program: a title bar, what the
// module is, a short note and, where the page holds design data, that data as a read-only table.
class StandInPage : public QWidget
{
    Q_OBJECT
public:
    explicit StandInPage(QWidget *parent = nullptr);

    void SetTitle(const QString &title);
    void SetDescription(const QString &description);
    void SetNote(const QString &note);
    // Replaces the table; no headers hides it. Its cells are read-only.
    void SetTable(const QStringList &headers, const QList<QStringList> &rows);
    // Lets the user edit the cells of these rows in the column, until the next SetTable.
    void SetEditableCells(int column, const QList<int> &rows);
    // The settings a page keeps from an opened design file as a two-column table; none hides it.
    void ShowKeptSettings(const QList<QPair<QString, QString>> &settings);

    QString Title() const;
    QString Description() const;
    QString Note() const;
    // Built on first use: most pages never show one, and a table costs more to build than the rest.
    QTableWidget *Table();

    // The About text of a module in the interface language.
    static QString AboutOf(const IPListItem &item);

private:
    QLabel *m_title;
    QLabel *m_description;
    QLabel *m_note;
    QVBoxLayout *m_body;
    QTableWidget *m_table = nullptr;
};
