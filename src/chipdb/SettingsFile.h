#pragma once

#include <QCoreApplication>
#include <QString>

// The program's settings in config.xml, wherever AppPaths keeps it, through the settings
// store's operations: the one place that creates the file and tells of a failed write.
class SettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
public:
    // The stored value; false, with `value` untouched, when there is no file, no such key or
    // the file cannot be read.
    static bool Read(const QString &key, QString &value);
    // Stores the value, creating the file when there is none. A failure is told to the user
    // once per settings file: `failureText` (its %1 the file and the reason) or a general text.
    static bool Write(const QString &key, const QString &value, const QString &failureText = QString());
};
