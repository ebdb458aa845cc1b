#pragma once

#include <QList>
#include <QString>

class QObject;

// One design in the recent designs list.
struct RecentDesign {
    QString path;   // as it was given
    QString time;   // "yyyy-MM-dd hh:mm:ss", local time; may be empty
};

// The recent designs list, resentlyProject.xml in the program folder: newest first, each
// entry "path;time". Read by the start page and the window's submenu, updated by every save
// and open.
class RecentDesigns
{
public:
    static const int MaxEntries = 5;

    // The entries in file order; a missing, unreadable or malformed file, or one over
    // MaxSettingsFileBytes, gives none.
    static QList<RecentDesign> ReadRecentDesigns(const QString &listFile);
    // Moves the path to the top with the current time, keeping at most five entries; a
    // relative path is stored as the absolute path it names now.
    // False, with the old file whole, when the list cannot be written or the path holds a
    // character the list's XML cannot carry (a control character).
    static bool UpdateRecentDesigns(const QString &path);
    // Drops the entry of the path (the one spelled exactly so, else the first that matches
    // without surrounding blanks). False, with the old file whole, when it cannot be written.
    static bool RemoveRecentDesign(const QString &path);

    // What a menu entry or link button shows: path + "-----" + time, or the bare path.
    static QString EntryText(const RecentDesign &entry);
    // The path back out of such a text: everything before the first "-----".
    static QString PathFromEntryText(const QString &text);

    // Gives a menu action or link button the entry: its "text" property shows it (an "&" shown
    // as itself, not as a shortcut mark) and the path rides beside it, so opening or deleting
    // the entry never reads the path back out of the shown text.
    static void ShowEntry(QObject *view, const RecentDesign &entry);
    // The path a view was given by ShowEntry; for any other view, the path of its text.
    static QString PathOf(const QObject *view);

    static QString ListFile();   // the program folder's resentlyProject.xml
};
