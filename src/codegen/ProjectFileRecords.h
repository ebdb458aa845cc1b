#pragma once

#include <QList>
#include <QString>

// What a family generator hands the project writer besides the driver module names: the pack
// files a design's middlewares need and the source groups of the toolchain project.

// One firmware-pack file to copy into the project.
struct CopyFileRecord {
    QString sourceFolder;  // relative to the pack root, ending with "/"
    QString fileName;      // a "_2" before the extension marks a variant the pack may lack
    QString targetFolder;  // below the project's "project" folder: "inc/" or "src/"
};

// One source file of a toolchain project group.
struct ProjectFile {
    QString fileName;      // "freertos_app.c"
    QString relativePath;  // from the toolchain folder: "../src/freertos_app.c"
};

// A source group of the toolchain project ("user", "middlewares/freertos", ...).
struct ProjectFileGroup {
    QString name;
    QList<ProjectFile> files;
};
