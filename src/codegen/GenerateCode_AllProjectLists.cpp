// The project lists of the generator base in their least form: the driver modules follow the
// profile's module rows (with the modules every program links), the source groups name the SYSTEM
// page's file, the other lists are empty. The
// split-mode work replaces this file with the full lists.
#include "codegen/GenerateCode_All.h"

#include "codegen/GeneratorProfile.h"

namespace {
// "TMR_MODULE_ENABLED" -> "tmr".
QString ModuleOfDefine(const QString &define)
{
    QString module = define;
    module.remove(QStringLiteral("_MODULE_ENABLED"));
    return module.toLower();
}

const QStringList AlwaysLinked = {QStringLiteral("crm"), QStringLiteral("pwc"), QStringLiteral("flash"),
                                  QStringLiteral("misc")};
} // namespace

QStringList GenerateCode_All::GetDriverFileList() const
{
    QStringList modules;
    if (!m_profile)
        return modules;
    const QString prefix = FilePrefix() + QLatin1Char('_');
    for (const QString &module : AlwaysLinked)
        modules << prefix + module;
    for (const ModuleRow &row : m_profile->modules)
        if (row.onlyKinds.isEmpty() || row.onlyKinds.contains(m_chipKind))
            if (!modules.contains(prefix + ModuleOfDefine(row.define)))
                modules << prefix + ModuleOfDefine(row.define);
    return modules;
}

QStringList GenerateCode_All::GetUsedDriverFileList() const
{
    QStringList modules;
    if (!m_profile)
        return modules;
    const QString prefix = FilePrefix() + QLatin1Char('_');
    for (const QString &module : AlwaysLinked)
        modules << prefix + module;
    for (const ModuleRow &row : m_profile->modules) {
        if (!row.onlyKinds.isEmpty() && !row.onlyKinds.contains(m_chipKind))
            continue;
        bool used = false;
        for (const DesignCondition &c : row.when)
            used = used || Holds(c);
        if (used && !modules.contains(prefix + ModuleOfDefine(row.define)))
            modules << prefix + ModuleOfDefine(row.define);
    }
    return modules;
}

QStringList GenerateCode_All::GetRemoveFileList() const
{
    return {};
}

QList<CopyFileRecord> GenerateCode_All::GetCopyFileList() const
{
    return {};
}

QList<ProjectFileGroup> GenerateCode_All::GetProjectGroupList() const
{
    QList<ProjectFileGroup> groups;
    if (m_profile && IsIpEnabled(QStringLiteral("SYSTEM")))
        groups.append({QStringLiteral("user"),
                       {{QStringLiteral("fb_system.c"), QStringLiteral("..\\src\\fb_system.c")}}});
    return groups;
}

QStringList GenerateCode_All::GetRemoveIncludePathList() const
{
    return {};
}

QStringList GenerateCode_All::GetIncludePathList() const
{
    return {};
}
