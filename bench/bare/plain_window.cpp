// The second yardstick of the window scenarios: a plain Qt Widgets program as one would write it,
// one maximised main window with a menu bar, a tool bar, a tree, a table and a few fields, shown
// and painted once, then it quits. With --copy FROM TO it also copies a file's bytes, as an open
// and save of that file would at least.
//   bench_plain [--copy FROM TO]

#include "../ShownWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QString copyFrom, copyTo;
    for (int i = 1; i < arguments.size(); ++i)
        if (arguments.at(i) == "--copy" && i + 2 < arguments.size()) {
            copyFrom = arguments.at(++i);
            copyTo = arguments.at(++i);
        }

    QMainWindow window;
    for (const char *title : {"&File", "&Edit", "&View", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Open..."));
        menu->addAction(QStringLiteral("Save"));
    }
    QToolBar *tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("New"));
    tools->addAction(QStringLiteral("Open"));
    tools->addAction(QStringLiteral("Generate"));

    auto *central = new QWidget(&window);
    auto *row = new QHBoxLayout(central);
    auto *tree = new QTreeWidget(central);
    tree->setHeaderLabel(QStringLiteral("Categories"));
    for (int i = 0; i < 8; ++i) {
        auto *item = new QTreeWidgetItem(tree, {QStringLiteral("Group %1").arg(i)});
        for (int j = 0; j < 4; ++j)
            new QTreeWidgetItem(item, {QStringLiteral("Item %1.%2").arg(i).arg(j)});
    }
    tree->expandAll();
    row->addWidget(tree, 1);
    auto *table = new QTableWidget(20, 4, central);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 4; ++c)
            table->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1,%2").arg(r).arg(c)));
    row->addWidget(table, 3);
    auto *fields = new QWidget(central);
    auto *form = new QFormLayout(fields);
    form->addRow(QStringLiteral("Name"), new QLineEdit(QStringLiteral("design"), fields));
    auto *mode = new QComboBox(fields);
    mode->addItems({QStringLiteral("Disable"), QStringLiteral("Asynchronous"), QStringLiteral("Synchronous")});
    form->addRow(QStringLiteral("Mode"), mode);
    form->addRow(QStringLiteral("Baud rate"), new QSpinBox(fields));
    form->addRow(new QPushButton(QStringLiteral("Apply"), fields));
    row->addWidget(fields, 1);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    if (!bench::ShowMaximisedUntilPainted(&window))
        return 2;
    if (!bench::CopyFileBytes(copyFrom, copyTo))
        return 3;
    return 0;
}
