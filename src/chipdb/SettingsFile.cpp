/*
 * Reads and writes single settings in the configuration file, whose path is asked for on each
 * call. Write creates the file if needed, and after a failure works out the reason to show.
 */
#include "SettingsFile.h"

#include "ChipDatabaseReader.h"
#include "XmlDocumentFile.h"
#include "services/AppPaths.h"
#include "services/MessageService.h"

#include <QFileInfo>

bool SettingsFile::Read(const QString &key, QString &value)
{
    const QString path = AppPaths::configFile();
    return QFileInfo::exists(path) && ChipDatabaseReader::ReadConfigValue(path, key, value);
}

bool SettingsFile::Write(const QString &key, const QString &value, const QString &failureText)
{
    const QString path = AppPaths::configFile();
    // Taken before the file may be created, since the failure branch below needs to know whether
    // there was one to load.
    const bool existed = QFileInfo::exists(path);
    if ((existed || ChipDatabaseReader::CreateConfigFile(path)) && ChipDatabaseReader::WriteConfigValue(path, key, value))
        return true;
    // A value the file cannot carry is refused without touching it; nothing is wrong with the file.
    if (!CanXmlCarry(value))
        return false;
    // Loading the file again finds the cause: if it loads, or did not exist before, the writing
    // failed; otherwise the load's own problem is reported.
    QDomDocument doc;
    FileProblem problem;
    if (!existed || LoadXmlDocumentKeepingLeafText(path, &doc, &problem, MaxSettingsFileBytes))
        problem = FileProblem::OfWriting(path);
    const QString text = failureText.isEmpty()
                             ? tr("A setting could not be saved in %1. It applies until the program closes.")
                             : failureText;
    MessageService::instance().warningOnce(nullptr, path, text.arg(problem.Describe(path)));
    return false;
}
