/*
 * Sets attributes before QApplication exists, runs the event loop, then finishes while app is
 * still alive.
 */
#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ProgramStart::SetApplicationAttributes();
    ProgramStart::LoadFontsAhead();
    QApplication app(argc, argv);
    ProgramStart start;
    start.Show(app.arguments());
    const int code = app.exec();
    start.Finish();
    return code;
}
