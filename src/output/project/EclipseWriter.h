#pragma once

#include "ToolchainWriter.h"

#include <QDomDocument>
#include <QList>
#include <QString>

// The Eclipse CDT project of the maker's IDE (VN48_IDE) and of Eclipse with GCC (Eclipse_gcc):
// .cproject gets the chip's symbol, the linker script and the include folders of every build
// configuration, .project the design's linked sources, and the IDE's preferences.ini the chip.
// The two differ by a row: where the linker script lies and whether preferences.ini is edited.
class EclipseWriter : public ToolchainWriter
{
public:
    enum Variant { Vn48Ide, EclipseGcc };
    explicit EclipseWriter(Variant variant) : m_variant(variant) {}

    // Every option element below a storage module whose id holds the identifier gets the value
    // in its list values that hold the series.
    static void SetEclipseOptionValue(QDomDocument &document, const QString &identifier, const QString &value,
                                      const QString &series);
    // The element named element at or below node whose attribute holds part; the search does
    // not go below a found element.
    static QList<QDomElement> FindElementsWithAttribute(const QDomNode &node, const QString &element,
                                                        const QString &attribute, const QString &part);
    static QDomAttr FindAttributeContaining(const QDomNode &node, const QString &attribute, const QString &part);
    static void UpdateEclipseIncludePaths(QDomDocument &document, const ProjectModel &model);
    // False, file untouched, when it is missing or holds no chipSeries ... chipSizeType block.
    static bool UpdatePreferencesIni(const QString &path, const ProjectModel &model);

    // The linked resources of .project.
    static void PruneEclipseDriverLinks(QDomDocument &document, const ProjectModel &model);
    static void RelinkEclipseDriverFiles(QDomDocument &document, const ProjectModel &model);
    static void RemoveGeneratedFileLinks(QDomDocument &document, const ProjectModel &model);
    static void AddEclipseFileGroupLinks(QDomDocument &document, const ProjectModel &model);
    // Where a file given relative to the toolchain folder lies, for a link ("PARENT-1-PROJECT_LOC/src/a.c").
    static QString LinkLocation(const QString &relativePath);

protected:
    bool WriteFiles(const ProjectModel &model) override;

private:
    Variant m_variant;
};
