#pragma once

#include <QList>
#include <QString>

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

    // The entries in file order; a missing, unreadable or malformed file gives none.
    static QList<RecentDesign> ReadRecentDesigns(const QString &listFile);
    // Moves the path to the top with the current time, keeping at most five entries.
    // False, with the old file whole, when the list cannot be written.
    static bool UpdateRecentDesigns(const QString &path);
    // Drops the first entry of the path. False, with the old file whole, when it cannot be written.
    static bool RemoveRecentDesign(const QString &path);

    // What a menu entry or link button shows: path + "-----" + time, or the bare path.
    static QString EntryText(const RecentDesign &entry);
    // The path back out of such a text: everything before the first "-----".
    static QString PathFromEntryText(const QString &text);

    static QString ListFile();   // the program folder's resentlyProject.xml
};
