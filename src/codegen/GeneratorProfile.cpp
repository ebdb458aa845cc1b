/*
 * Checks the names a family profile uses against its own step table and the writer-pass registry,
 * and splits its shared define-and-driver table into two separate lists. The checks append to one
 * problem list and carry on after a miss, so a single call reports every mismatch they find. The
 * profile is only read; the row functions return extended copies.
 */
#include "codegen/GeneratorProfile.h"

#include "codegen/GenerateCode_All.h"

namespace {

void CheckWalk(const FamilyProfile &profile, const Walk &walk, const QString &name, QStringList *problems)
{
    for (const WalkRow &row : walk.rows)
        if (!profile.steps.contains(row.step))
            *problems << name + QStringLiteral(" walk: no step \"") + row.step + QLatin1Char('"');
    // AbsentRow::step is empty by default, so a row that leaves it out is reported here unless the
    // profile has a step under the empty name.
    for (const AbsentRow &row : walk.absent)
        if (!profile.steps.contains(row.step))
            *problems << name + QStringLiteral(" absent row: no step \"") + row.step + QLatin1Char('"');
}

void CheckPasses(const FamilyProfile &profile, const QList<WriterPassRow> &rows, const QString &name,
                 QStringList *problems)
{
    const QStringList known = GenerateCode_All::WriterPassNames();
    const QStringList stepPasses = GenerateCode_All::DesignStepPassNames();
    for (const WriterPassRow &row : rows) {
        // An unknown pass gets this message alone; the step check is for registered passes. The
        // row's mode is not consulted, so a Split-only pass needs its step too.
        if (!known.contains(row.pass))
            *problems << name + QStringLiteral(" writer: no pass \"") + row.pass + QLatin1Char('"');
        else if (stepPasses.contains(row.pass) && !profile.steps.contains(row.pass))
            *problems << name + QStringLiteral(" writer: pass \"") + row.pass + QStringLiteral("\" without its step");
    }
}

} // namespace

QStringList ProfileProblems(const FamilyProfile &profile)
{
    QStringList problems;
    CheckPasses(profile, profile.passes.source, QStringLiteral("source"), &problems);
    CheckPasses(profile, profile.passes.header, QStringLiteral("header"), &problems);
    CheckPasses(profile, profile.passes.main, QStringLiteral("main.c"), &problems);
    CheckPasses(profile, profile.passes.conf, QStringLiteral("conf"), &problems);
    CheckWalk(profile, profile.source, QStringLiteral("source"), &problems);
    CheckWalk(profile, profile.header, QStringLiteral("header"), &problems);
    CheckWalk(profile, profile.main, QStringLiteral("main.c"), &problems);
    // Calling an empty std::function throws, hence both are tested here. QHash has no fixed
    // iteration order, so the order of these messages may vary.
    for (auto it = profile.steps.constBegin(); it != profile.steps.constEnd(); ++it)
        if (!it.value().create || !it.value().entry)
            problems << QStringLiteral("step \"") + it.key() + QStringLiteral("\" without emitter or entry");
    if (!HasUsbListFlavour(profile.form.usb))
        problems << QStringLiteral("USB layout without project-list flavour");
    if (profile.writers.contains(GeneratorWriter::System) && !profile.form.timeBase)
        problems << QStringLiteral("SYSTEM writer without time-base tables");
    return problems;
}

QList<ModuleRow> ModuleRowsOf(const FamilyProfile &profile)
{
    QList<ModuleRow> rows = profile.modules;
    for (const ModuleDriverRow &row : profile.moduleDrivers)
        if (!row.define.isEmpty())
            rows.append({row.define, row.when, row.onlyKinds});
    return rows;
}

QList<DriverModuleRow> DriverRowsOf(const FamilyProfile &profile)
{
    QList<DriverModuleRow> rows = profile.driverModules;
    // onlyKinds is not carried over: it limits the define alone, so the driver module applies to
    // every chip kind.
    for (const ModuleDriverRow &row : profile.moduleDrivers)
        if (!row.module.isEmpty())
            rows.append({row.module, row.when, row.withPlainEntry});
    return rows;
}
