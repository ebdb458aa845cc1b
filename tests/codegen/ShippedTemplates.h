#pragma once

// The shipped code templates (embedded under ":/srcode") as the emitter tests use them.

#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QString>

namespace ShippedTemplates {

// <prefix><suffix> of the family of chipKind ("_fb_config.c"), or a file of the folder ("main.c").
inline QString Read(int chipKind, const QString &file)
{
    QString text;
    const QString name = file.startsWith(QLatin1Char('_')) ? GetFamilyName(chipKind).toLower() + file : file;
    ReadTemplateText(QStringLiteral(":/srcode"), chipKind, name, &text);
    return text;
}

// The section as the template holds it, tag lines and the newlines after it included.
inline QString Section(const QString &text, const QString &tag)
{
    QStringList caps;
    FirstMatch(text, SectionPattern(tag), &caps);
    return caps.value(0);
}

// Removes every section no pass of the test settled, as a generation without those pages would.
inline void DropUnsettledSections(QString &text)
{
    SettleLeftoverSections(text, [](const QString &) { return LeftoverChoice(); });
}

// The kernel's two headers beside a file that includes freertos_app.h: the configuration with every
// block kept, the application header without its sample objects.
inline QList<QPair<QString, QString>> FreeRtosHeaders(int chipKind)
{
    QString config = Read(chipKind, "FreeRTOSConfig.h");
    SettleLeftoverSections(config, [](const QString &) {
        LeftoverChoice keep;
        keep.keep = true;
        return keep;
    });
    QString app = Read(chipKind, "freertos_app.h");
    DropUnsettledSections(app);
    return {{"FreeRTOSConfig.h", config}, {"freertos_app.h", app}};
}

} // namespace ShippedTemplates
