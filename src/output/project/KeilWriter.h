#pragma once

#include "ToolchainWriter.h"

#include <QDomDocument>
#include <QString>

// The Keil MDK project (MDK_V4 .uvproj/.uvopt, MDK_V5 .uvprojx/.uvoptx) in the toolchain folder:
// the templates take the project's name, then the chip's device, memory, flash download
// arguments and symbol, the design's source groups and include path, and (MDK_V5) the compiler
// choice are written into them. The two versions differ by a row of data.
class KeilWriter : public ToolchainWriter
{
public:
    enum Variant { Mdk4, Mdk5 };
    explicit KeilWriter(Variant variant) : m_variant(variant) {}

    // The rewrites of option values; true when the text was rewritten.
    static bool PatchFlashAlgorithmName(QString &text, const ProjectModel &model);
    static bool PatchFlashLimitArgument(QString &text, const ProjectModel &model);
    static bool PatchPackDeviceReference(QString &text, const ProjectModel &model);
    static bool PatchRegisterFilePath(QString &text, const ProjectModel &model);
    static bool PatchKeilCpuRangesV4(QString &text, const ProjectModel &model);
    static bool PatchKeilCpuRangesV5(QString &text, const ProjectModel &model);
    static bool PatchKeilDefineV4(QString &text, const ProjectModel &model);
    // Also true, text unchanged, for a series outside the catalogue.
    static bool PatchKeilDefineV5(QString &text, const ProjectModel &model);

    // The element texts of the project file (first target unless said otherwise).
    static QString GetKeilCommonOption(const QDomDocument &document, const QString &name);
    static bool SetKeilCommonOption(const QDomDocument &document, const QString &name, const QString &value);
    static QString GetKeilDefine(const QDomDocument &document);
    static bool SetKeilDefine(const QDomDocument &document, const QString &value);
    static bool SetKeilMemorySize(const QDomDocument &document, const QString &value, const QString &memory);
    // Every target.
    static void SetKeilCadsValue(const QDomDocument &document, const QString &name, const QString &value);
    static void SetKeilTargetValue(const QDomDocument &document, const QString &name, const QString &value);
    // The option file's debugger registry.
    static QString GetKeilRegEntryName(const QDomDocument &document, const QString &key);
    static bool SetKeilRegEntryName(const QDomDocument &document, const QString &key, const QString &value);

    // The source groups and the include path.
    static void RemoveUnneededDriverFiles(QDomDocument &document, const ProjectModel &model);
    static void RebuildKeilDriverGroups(QDomDocument &document, const ProjectModel &model);
    static void RemoveGeneratedFileEntries(QDomDocument &document, const ProjectModel &model);
    static void AddKeilProjectGroups(QDomDocument &document, const ProjectModel &model);
    static void UpdateKeilIncludePath(QDomDocument &document, const ProjectModel &model);

protected:
    bool WriteFiles(const ProjectModel &model) override;

private:
    Variant m_variant;
};
