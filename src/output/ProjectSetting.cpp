#include "ProjectSetting.h"

ProjectSetting::ProjectSetting(QString series, QString deviceName, unsigned int pid)
    : m_series(series), m_deviceName(deviceName), m_pid(pid)
{
    RetranslateUi();
}

void ProjectSetting::RetranslateUi()
{
    setWindowTitle(tr("Project Settings"));
}
