#pragma once

#include "design/DesignElementKeeper.h"
#include "pages/DesignPage.h"

#include <QString>
#include <QWidget>

class ClockTreeModel;
class StandInPage;
class QXmlStreamWriter;

// The clock facade: holds the clock page of the open design's series and answers the rest of
// the program on its behalf.
class VN48PLLConfig : public QWidget, public DesignPage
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
    // The series whose design file settings the page restores.
    void SetSeries(QString series) { m_series = series; }
    // The clock settings of the page; none while the page is a stand-in.
    const ClockTreeModel *ClockModel() const { return nullptr; }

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

    // --- DesignPage ---
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Clock; }
    QString PageName() const override { return QStringLiteral("ClockConfiguration"); }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override { ResetConfig(); }
    bool SavePage(QXmlStreamWriter *writer) override { return SaveClockConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadClockConfig(designFilePath, m_series); }
    IPSTATUS PageStatus() const override { return m_page ? IP_CONFIGURED : IP_NOT_CONFIGURED; }
    DesignPageRecord PlainRecord() const override;
    void ShowPage() override { show(); }
    void HidePage() override { hide(); }

signals:
    void SendClockHaveErrorSignal(bool flag);
    void SendClockChangedSignal();
    void SendUSBClockSourceChangeSignal();
    void SendI2SF5ClockSourceChangeSignal();

private:
    int m_chipKind = 0;
    QString m_series;
    StandInPage *m_page = nullptr;
    DesignElementKeeper m_kept;   // ClockConfiguration of an opened design, written back as read
};
