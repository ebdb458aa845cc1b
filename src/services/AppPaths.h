#pragma once

#include <QString>

// Where the program keeps its files: settings, the recent designs list, the chip database
// and the code preview folder all live beside the executable. Tests point the program
// folder at a temporary directory; nothing else builds these paths by hand.
class AppPaths
{
public:
    static QString programDir();
    // An empty folder restores the executable's folder.
    static void setProgramDir(const QString &dir);

    static QString configFile();          // config.xml
    static QString recentDesignsFile();   // resentlyProject.xml
    static QString chipDbDir();           // VN48DB
    static QString catalogueFile();       // VN48DB/MCUList.xml
    static QString deviceDir();           // VN48DB/device
    static QString seriesDir(const QString &series);            // VN48DB/device/<series>
    static QString peripheralsDir(const QString &series);       // VN48DB/device/<series>/Peripherals
    static QString codeViewDir();         // VN48DB/CodeView
    static QString projectTemplateDir();  // VN48DB/projectTemplate
};
