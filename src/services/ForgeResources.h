#pragma once

#include <QIcon>

// The images, fonts, translations and code templates are compiled into a static library;
// the program and the tests call init() once so that the linker keeps them.
namespace ForgeResources {
void init();
// The program's window icon, named with its suffix: a bare name has its type looked up in the
// MIME database first.
constexpr const char *AppIconPath = ":/image/VarnexIcon.ico";
// That icon, read from its file once for the whole run (every window of the program shows it;
// each reading decodes all the sizes the file holds). For the GUI thread.
QIcon AppIcon();
// An icon of the program's pictures, read from its file once for the whole run. For the GUI thread.
QIcon Icon(const QString &path);
// Decodes the pictures the design window's tool bars show first, for Icon to take: called on a
// helper thread while the start page is shown, so that New decodes none of them.
void ReadIconsAhead();
// QFontDatabase::addApplicationFont for a font of the program's files: one stored as it is, not
// compressed, is registered from its bytes where they lie (Qt would copy the whole file first).
int AddFont(const QString &path);
}
