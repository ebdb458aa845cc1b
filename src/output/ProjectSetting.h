#pragma once

#include <QDialog>
#include <QString>

class QXmlStreamWriter;

// The project settings dialog of an open design.
class ProjectSetting : public QDialog
{
    Q_OBJECT
public:
    ProjectSetting(QString series, QString deviceName, unsigned int pid);

    void RetranslateUi();
    // Stores the path; when the file exists, the project takes its base name and folder (the
    // folder above when the file's folder bears the project name).
    void SetDesignFilePath(QString path);
    QString GetDesignFilePath() const { return m_designFilePath; }
    QString GetProjectName() const { return projectName; }
    QString GetProjectLocation() const { return projectLocation; }
    QString RepoPath() const { return m_repoPath; }

    // The element "ProjectInfomation" of the design file.
    bool SaveProjectConfig(QXmlStreamWriter *writer);
    void LoadProjectConfig(QString designFilePath);

    // Toolchain name of an index as the design file stores it, and back (0 for an unknown name).
    static QString ToolchainName(int index);
    static int ToolchainIndexFromName(QString name);

    QString projectName;
    QString projectLocation;
    int toolchainIndex = 0;
    bool keepUserCode = true;
    bool notUsedPinAnalog = false;
    bool addNecessaryFileFlag = true;
    bool codeSplitIP = false;
    int armCompilerIndex = 0;
    QString minHeapSize = QStringLiteral("0x200");
    QString minStackSize = QStringLiteral("0x400");
    bool useFirmware = true;
    QString packageVersion;
    bool projectWritten = false;
    bool newDesign = true;
    bool freeRTOSEnabled = false;

signals:
    void SendGenerateSplitIPSiganl();
    void SendIDEorAC56ChangedSiganl();

public slots:
    void updateRepoPath(QString path) { m_repoPath = path; }

private:
    QString m_series;
    QString m_deviceName;
    unsigned int m_pid;
    QString m_designFilePath;
    QString m_repoPath;
};
