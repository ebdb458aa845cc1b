/*
 * Builds the path of a description file from values in the device file, and reports the values
 * that cannot go into one. Path returns nothing until all three parts pass IsSafeFileName, and
 * RefusedNames applies the same test to non-empty values. ReportRefused checks nothing itself: it
 * lists the RefusedNames already stored in the entries.
 */
#include "DescriptionFile.h"

#include "services/AppPaths.h"
#include "services/MessageService.h"
#include "services/SafeFileName.h"

#include <QDir>

QString DescriptionFile::Path(const QString &series, const QString &name, const QString &version)
{
    if (!IsSafeFileName(series) || !IsSafeFileName(name) || !IsSafeFileName(version))
        return QString();
    return AppPaths::peripheralsDir(series) + QLatin1Char('/') + name + QLatin1Char('-') + version
           + QStringLiteral(".xml");
}

QStringList DescriptionFile::RefusedNames(const QString &name, const QString &version)
{
    QStringList refused;
    for (const QString &value : {name, version})
        if (!value.isEmpty() && !IsSafeFileName(value))
            refused.append(value);
    return refused;
}

void DescriptionFile::ReportRefused(const QString &devicePath, const QList<IPListItem> &entries, QWidget *parent)
{
    QStringList lines;
    // The two-argument arg() fills both places in one pass, so a refused value that itself
    // contains "%2" is shown as written.
    for (const IPListItem &entry : entries)
        for (const QString &value : entry.RefusedNames)
            lines.append(QStringLiteral("%1: \"%2\"").arg(entry.InstanceName, value));
    if (lines.isEmpty())
        return;
    MessageService::instance().warning(
        parent, tr("The device file %1 names descriptions outside the chip database. These modules are "
                   "unavailable:\n%2")
                    .arg(QDir::toNativeSeparators(devicePath), lines.join(QLatin1Char('\n'))));
}
