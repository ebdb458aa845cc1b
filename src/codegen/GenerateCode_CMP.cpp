#include "codegen/GenerateCode_CMP.h"

#include "text/TemplateText.h"

bool GenerateCode_CMP::EmitCmpExintInitStruct(QString &text, const QString &switchName)
{
    const QString tag = QStringLiteral("exint_init_struct");
    if (!SectionBody(text, tag, nullptr))
        return false;
    if (GetParamValue(switchName) == QLatin1String("ENABLE"))
        return ReplaceSection(text, tag, true);
    return ReplaceSectionWith(text, tag, QStringLiteral("\n"));
}

bool GenerateCode_CMP::EmitCmpInterrupt(QString &text, const QString &switchName)
{
    const QString tag = QStringLiteral("interrupt");
    if (!SectionBody(text, tag, nullptr))
        return false;
    return FillOrRemoveSection(text, tag, GetParamValue(switchName) == QLatin1String("ENABLE"), [this](QString &body) {
        return RewriteField(body, QStringLiteral("exint_init_struct"), QStringLiteral("line_polarity"),
                            GetParamValue(QStringLiteral("TriggerPolarity")), FieldSpaced);
    });
}

bool GenerateCode_CMP::EmitCmpWriteProtect(QString &text)
{
    return ReplaceSection(text, QStringLiteral("write protect"),
                          GetParamValue(QStringLiteral("WriteProtect")) == QLatin1String("ENABLE"));
}
