#pragma once

#include "ToolchainWriter.h"

#include <QDomDocument>
#include <QString>

// The IAR EWARM project: for 7.4 to 9.3 the templates (.ewd, .ewp, .ewt, .eww) take the project's
// name, the debugger settings the chip's device description and flash loader, the project the
// chip, its symbol and linker configuration, the design's source groups and include folders.
// IAR 6.10, a row of its own, edits the chip, symbol and linker configuration of the .ewp only.
class IarWriter : public ToolchainWriter
{
public:
    enum Variant { Iar610, Iar74To93 };
    explicit IarWriter(Variant variant) : m_variant(variant) {}

    // The rewrites of option values; true when the pattern matched.
    static bool PatchIarDeviceDescriptionPath(QString &text, const ProjectModel &model);
    static bool PatchIarFlashLoaderPath(QString &text, const ProjectModel &model);
    static bool PatchIarChipSelection(QString &text, const ProjectModel &model);

    // The first option of that name (first configuration); empty or false when there is none.
    static QString GetIarOptionState(const QDomDocument &document, const QString &name);
    static bool SetIarOptionState(const QDomDocument &document, const QString &name, const QString &value);
    static void SetIarConfigurationName(const QDomDocument &document, const QString &name);

    static void PruneIarDriverFiles(QDomDocument &document, const ProjectModel &model);
    static void RebuildIarDriverGroups(QDomDocument &document, const ProjectModel &model);
    static void RemoveIarGeneratedFiles(QDomDocument &document, const ProjectModel &model);
    static void AddIarFileGroups(QDomDocument &document, const ProjectModel &model);
    // The C compiler's include folders, in every configuration.
    static void UpdateIarIncludePaths(QDomDocument &document, const ProjectModel &model);

protected:
    bool WriteFiles(const ProjectModel &model) override;

private:
    Variant m_variant;
};
