// The yardstick of the window scenarios: a bare Qt Widgets program that shows a start window like the
// program's (about 1350 x 600) and, when asked, a second window filling the screen, then quits. With
// --copy FROM TO it also copies a file's bytes, as an open and save of that file would at least.
//   bench_bare [--windows 1|2] [--copy FROM TO]

#include "../ShownWindow.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    int windows = 1;
    QString copyFrom, copyTo;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == "--windows" && i + 1 < arguments.size())
            windows = arguments.at(++i).toInt();
        else if (arguments.at(i) == "--copy" && i + 2 < arguments.size()) {
            copyFrom = arguments.at(++i);
            copyTo = arguments.at(++i);
        }
    }

    QWidget start;
    auto *layout = new QVBoxLayout(&start);
    layout->addWidget(new QLabel(QStringLiteral("Welcome"), &start));
    start.resize(1350, 600);
    if (!bench::ShowUntilPainted(&start))
        return 2;
    if (windows < 2)
        return 0;

    QWidget second;
    auto *secondLayout = new QVBoxLayout(&second);
    secondLayout->addWidget(new QLabel(QStringLiteral("Design"), &second));
    if (!bench::ShowMaximisedUntilPainted(&second))
        return 2;
    start.hide();
    if (!bench::CopyFileBytes(copyFrom, copyTo))
        return 3;
    return 0;
}
