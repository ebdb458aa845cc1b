#pragma once

#include "DeviceRecords.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The description file of a peripheral or middleware,
// VN48DB/device/<series>/Peripherals/<Name>-<Version>.xml. Name and Version come from the
// device file, so each must be a plain file name before it becomes part of the path.
class DescriptionFile
{
    Q_DECLARE_TR_FUNCTIONS(DescriptionFile)
public:
    // The path, or empty when the series, the name or the version is not a plain file name
    // ([A-Za-z0-9_.-], no "..").
    static QString Path(const QString &series, const QString &name, const QString &version);
    // The values of a device file entry that cannot be part of a description file name: a
    // non-empty Name or Version that is not a plain file name. An empty Version is allowed (the
    // entry has no description).
    static QStringList RefusedNames(const QString &name, const QString &version);
    // One warning naming the device file and every refused value of the entries; nothing when
    // none was refused.
    static void ReportRefused(const QString &devicePath, const QList<IPListItem> &entries,
                              QWidget *parent = nullptr);
};
