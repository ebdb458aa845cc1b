#pragma once

#include <QString>

// Where the program keeps its files. The chip database and the shipped files live beside the
// executable; the settings, the recent designs list and the code preview folder too, unless
// the user cannot write that folder (a system-wide installation): then they live in the user's
// own folders, and settings found beside the program are copied there once. Tests point the
// folders at temporary directories; nothing else builds these paths by hand.
class AppPaths
{
public:
    static QString programDir();
    // An empty folder restores the executable's folder.
    static void setProgramDir(const QString &dir);
    // Whether the user can write the program folder (tests may say no, as root writes anyway).
    static bool programDirWritable();
    static void setProgramDirReadOnly(bool readOnly);
    // The user's configuration folder (QStandardPaths::AppConfigLocation); an empty folder
    // restores it. The code preview goes below it, in "cache", when set by a test.
    static QString userConfigDir();
    static void setUserConfigDir(const QString &dir);

    static QString configFile();          // config.xml
    static QString recentDesignsFile();   // resentlyProject.xml
    static QString chipDbDir();           // VN48DB
    static QString catalogueFile();       // VN48DB/MCUList.xml
    static QString deviceDir();           // VN48DB/device
    // A series or device name from the catalogue or a design file names a folder or file here
    // only when it is a plain file name ([A-Za-z0-9_.-], no ".."): for any other name these are
    // empty, so that no path leads out of the database.
    static QString seriesDir(const QString &series);            // VN48DB/device/<series>
    static QString peripheralsDir(const QString &series);       // VN48DB/device/<series>/Peripherals
    static QString deviceFile(const QString &series, const QString &device);   // <series>/<device>.xml
    static QString seriesFile(const QString &series, const QString &fileName); // <series>/<fileName>
    static QString codeViewDir();         // VN48DB/CodeView
    static QString projectTemplateDir();  // VN48DB/projectTemplate
    static QString projectTemplateFolder(const QString &series); // VN48DB/projectTemplate/<SERIES>
};
