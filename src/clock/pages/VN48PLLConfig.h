#pragma once

#include "design/DesignElementKeeper.h"

#include <QString>
#include <QWidget>

class StandInPage;
class QXmlStreamWriter;

// The clock facade: holds the clock page of the open design's series and answers the rest of
// the program on its behalf.
class VN48PLLConfig : public QWidget
{
    Q_OBJECT
public:
    explicit VN48PLLConfig(QWidget *parent = nullptr);

    // Creates the clock page of the chip kind; kinds without a page leave none.
    void SetMCU(int chipKind);
    void DeletePage();
    bool HasPage() const { return m_page != nullptr; }
    StandInPage *Page() const { return m_page; }
    int ChipKind() const { return m_chipKind; }

    void RetranslateUi();
    bool SaveClockConfig(QXmlStreamWriter *writer);
    void LoadClockConfig(QString designFilePath, QString series);
    void ResetConfig();
    bool CheckClockConfig();

    void SetADC1Enable(bool) {}
    void SetADC2Enable(bool) {}
    void SetADC3Enable(bool) {}
    void SetCAN1Enable(bool) {}
    void SetCAN2Enable(bool) {}
    void SetCAN3Enable(bool) {}
    void SetI2C1Enable(bool) {}
    void SetI2SF5Enable(bool) {}
    void SetUSART1Enable(bool) {}
    void SetUSART2Enable(bool) {}
    void SetUSART3Enable(bool) {}
    void SetUSBEnable(bool) {}
    void SetUSBOTGFS1Enable(bool) {}
    void SetUSBOTGFS2Enable(bool) {}
    void SetUSBOTGFS1EnableWithHS(bool) {}
    void SetUSBOTGHS1Enable(bool) {}
    void SetFreeRTOSEnable(bool) {}
    void SetClockOutPin(int) {}
    void SetClockOut1Pin(int) {}
    void SetClockOut2Pin(int) {}
    void SetHextState(bool, bool) {}
    void SetLextState(bool, bool) {}

signals:
    void SendClockHaveErrorSignal(bool flag);
    void SendClockChangedSignal();
    void SendUSBClockSourceChangeSignal();
    void SendI2SF5ClockSourceChangeSignal();

private:
    int m_chipKind = 0;
    StandInPage *m_page = nullptr;
    DesignElementKeeper m_kept;   // ClockConfiguration of an opened design, written back as read
};
