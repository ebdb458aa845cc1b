#pragma once

#include <QDialog>
#include <QString>

// The project settings dialog of an open design.
class ProjectSetting : public QDialog
{
    Q_OBJECT
public:
    ProjectSetting(QString series, QString deviceName, unsigned int pid);

    void RetranslateUi();
    void SetDesignFilePath(QString path) { m_designFilePath = path; }
    QString GetDesignFilePath() const { return m_designFilePath; }
    QString RepoPath() const { return m_repoPath; }

    int toolchainIndex = 0;
    bool keepUserCode = true;
    bool notUsedPinAnalog = false;
    bool addNecessaryFileFlag = true;
    bool codeSplitIP = false;
    int armCompilerIndex = 0;
    bool useFirmware = false;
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
