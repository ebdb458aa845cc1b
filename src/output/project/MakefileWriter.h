#pragma once

#include "ToolchainWriter.h"

#include <QString>

// The GNU make project in the project folder: the Makefile that the pack copy placed there is
// edited in place (version stamp, target, linker script, device define, source and include
// lists). Lines outside these assignments stay as the user left them.
class MakefileWriter : public ToolchainWriter
{
public:
    // The edits, in the writer's order; false when the element is missing.
    static bool UpdateVersionStamp(QString &text);
    static bool UpdateMakefileTarget(QString &text, const ProjectModel &model);
    static bool UpdateMakefileLdScript(QString &text, const ProjectModel &model);
    static bool UpdateMakefileDefines(QString &text, const ProjectModel &model);
    static bool UpdateMakefileSources(QString &text, const ProjectModel &model);
    static bool UpdateMakefileIncludes(QString &text, const ProjectModel &model);

protected:
    bool WriteFiles(const ProjectModel &model) override;
};
