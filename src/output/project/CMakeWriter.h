#pragma once

#include "ToolchainWriter.h"

#include <QString>
#include <QStringList>

// The CMake project in the project folder: the project name of CMakeLists.txt, the linker
// script of the toolchain file and the lists and library targets of the design's library file
// are edited in place; CMakePresets.json is left alone. Each file is written only when all its
// edits succeeded; a failure names the files written before it.
class CMakeWriter : public ToolchainWriter
{
public:
    // The middleware libraries, in the order their lists and targets appear.
    static const QStringList CMakeLibraryNames;
    // "    ${CMAKE_SOURCE_DIR}/": every entry the writer adds starts so.
    static const QString EntryPrefix;

    bool UpdateCMakeProjectName(const ProjectModel &model);
    bool UpdateCMakeToolchainFile(const ProjectModel &model);
    bool UpdateCMakeLibraryFile(const ProjectModel &model);

    // The edits of the library file's text; false when the element is missing.
    static bool UpdateCMakeDefines(QString &text, const ProjectModel &model);
    static bool UpdateCMakeIncludeDirs(QString &text, const ProjectModel &model);
    static bool UpdateCMakeApplicationSources(QString &text, const ProjectModel &model);
    static bool UpdateCMakeDriverSources(QString &text, const ProjectModel &model);
    static bool UpdateCMakeMiddlewareSources(QString &text, const ProjectModel &model);
    static bool UpdateCMakeLinkLibs(QString &text, const ProjectModel &model);
    static bool UpdateCMakeLibraryTargets(QString &text, const ProjectModel &model);
    static bool UpdateCMakeMiddlewareList(QString &section, const QString &library, const ProjectModel &model);
    static void AppendCMakeLibraryTarget(QString &block, const QString &library, const ProjectModel &model);

protected:
    bool WriteFiles(const ProjectModel &model) override;
};
