#pragma once

#include <QDialog>

class DeviceChooser;
class QPushButton;

// Modal chooser of the device for a new design while a design is open; the caller reads the
// three results after exec() returned Accepted.
class New_Design_Select : public QDialog
{
    Q_OBJECT
public:
    explicit New_Design_Select(QWidget *parent = nullptr);

    QString GetSerialName() const { return m_serialName; }
    QString GetDeviceName() const { return m_deviceName; }
    QString GetPackageName() const { return m_packageName; }

    DeviceChooser *Chooser() const { return m_chooser; }

public slots:
    void NewDesign_PushButton_Clicked();
    void Cancel_PushButton_Clicked();

private:
    DeviceChooser *m_chooser;
    QPushButton *m_newButton;
    QPushButton *m_cancelButton;
    QString m_serialName;
    QString m_deviceName;
    QString m_packageName;
};
