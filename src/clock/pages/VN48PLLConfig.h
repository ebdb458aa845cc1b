#pragma once

#include "VN48MCUPLL.h"
#include "pages/DesignPage.h"

#include <QString>
#include <QWidget>

#include <functional>

class ClockTreeModel;
class QAction;
class QGroupBox;
class QToolBar;
class QVBoxLayout;
class QXmlStreamWriter;

// The clock facade: the one object through which the rest of the program reaches the clock
// page of the open design. It holds at most one page, of the current chip kind, above a tool
// bar, and passes queries, pin and peripheral states and the design-file element on to it.
// An operation that the current kind lacks, or that finds no page, does nothing and answers
// false, 0, 0.0, an empty string or null.
class VN48PLLConfig : public QWidget, public DesignPage
{
    Q_OBJECT
public:
    explicit VN48PLLConfig(QWidget *parent = nullptr);
    ~VN48PLLConfig() override;

    // Shows the tool bar and sets the kind whose page (none for a kind without one) holds the
    // series defaults at zoom 1. The page is made when first needed: a query, a save, its showing,
    // or the tick at which it tells the pages its defaults; a new design is shown first. Relays
    // from the pins and peripherals wait for it meanwhile.
    void SetMCU(int chipKind);
    // A step of the page's making, for idle time: its widgets built for up to the budget (a row
    // at least), then the page made as a query makes it. True while there is more; nothing once
    // made or shown.
    bool MakePageInSlice(qint64 budgetNs = VN48MCUPLL::IdleSliceNs);
    // A step of the page's preparation for its first showing, for idle time: the page made (as
    // above), then its drawing's widgets placed a slice at a time. True while there is more;
    // nothing once the page is shown.
    bool PrepareInSlices();
    void CreatePage(int chipKind);
    void DeletePage();
    void ResetConfig();
    bool CheckClockConfig();
    // Restores the element of an opened design into the page of the series; a series without
    // a page is refused with a message and changes nothing. Settings that cannot be used are
    // named in one message once the design is open.
    void LoadClockConfig(QString designFilePath, QString seriesName);
    // While held, what the loads replaced waits; released, it is told in one message.
    void HoldLoadNotes(bool hold);
    bool SaveClockConfig(QXmlStreamWriter *writer);
    void RetranslateUi();

    // The current page: the page of the current kind, null when it has none.
    QWidget *GetCurrentPage() const { return CurrentPage(); }
    VN48MCUPLL *Page() const { return CurrentPage(); }
    bool HasPage() const { return pagePending || CurrentPage() != nullptr; }
    // The clock changes that wait for the page's next tick, told to the pages now: what is saved
    // or generated then holds values worked out from the clock tree as it is.
    void PublishPendingChanges()
    {
        if (VN48MCUPLL *page = CurrentPage())
            page->FlushPendingSignals();
    }
    int ChipKind() const { return chipKind; }
    QString SeriesName() const { return seriesName; }
    // The series whose design file settings the page restores.
    void SetSeries(QString series) { seriesName = series; }
    // The current page's clock model, null without a page. A generation run copies it, so
    // that the worker thread never reads the page.
    const ClockTreeModel *GetClockModel() const;
    const ClockTreeModel *ClockModel() const { return GetClockModel(); }

    // ---- queries ----
    bool GenerateClockConfig(QString &code) const;
    bool GenerateClkoutFunction(QString &code) const;
    int GetAPB1Div() const;
    int GetAPB2Div() const;
    int GetSystickDiv() const;
    double GetHextClock() const;
    double GetSclk() const;
    double GetAPB2Clock() const;
    double GetIPClock(QString ipName) const;
    QString GetERTCClockSource() const;
    QString GetERTCHextDiv() const;
    QString GetADCDiv() const;
    QString GetADCClockSource() const;
    QString GetCAN1ClockSource() const;
    QString GetCAN2ClockSource() const;
    QString GetCAN3ClockSource() const;
    QString GetI2C1ClockSource() const;
    QString GetUSART1ClockSource() const;
    QString GetUSART2ClockSource() const;
    QString GetUSART3ClockSource() const;
    QString GetI2SF5ClockSource() const;
    QString GetUSBClockSource() const;
    QString GetUSBDiv() const;

    // ---- state relays ----
    void SetHextState(bool enabled, bool bypass);
    void SetLextState(bool enabled, bool bypass);
    void SetClockOutPin(int pin);
    void SetClockOut1Pin(int pin);
    void SetClockOut2Pin(int pin);
    void SetFreeRTOSEnable(bool enable);
    void SetADC1Enable(bool enable);
    void SetADC2Enable(bool enable);
    void SetADC3Enable(bool enable);
    void SetCAN1Enable(bool enable);
    void SetCAN2Enable(bool enable);
    void SetCAN3Enable(bool enable);
    void SetI2C1Enable(bool enable);
    void SetI2SF5Enable(bool enable);
    void SetUSART1Enable(bool enable);
    void SetUSART2Enable(bool enable);
    void SetUSART3Enable(bool enable);
    void SetUSBEnable(bool enable);
    void SetUSBOTGFS1Enable(bool enable);
    void SetUSBOTGFS2Enable(bool enable);
    void SetUSBOTGFS1EnableWithHS(bool enable);
    void SetUSBOTGHS1Enable(bool enable);

    // --- DesignPage ---
    void setVisible(bool visible) override;
    QWidget *PageWidget() override { return this; }
    DesignPageKind PageKind() const override { return DesignPageKind::Clock; }
    QString PageName() const override { return QStringLiteral("ClockConfiguration"); }
    void RetranslatePage() override { RetranslateUi(); }
    void ResetPage() override { ResetConfig(); }
    bool SavePage(QXmlStreamWriter *writer) override { return SaveClockConfig(writer); }
    void LoadPage(const QString &designFilePath) override { LoadClockConfig(designFilePath, seriesName); }
    IPSTATUS PageStatus() const override { return HasPage() ? IP_CONFIGURED : IP_NOT_CONFIGURED; }
    DesignPageRecord PlainRecord() const override;
    void ShowPage() override { show(); }
    void HidePage() override { hide(); }

    QAction *ConfigResetAction() const { return configResetAction; }
    QGroupBox *ToolBarBox() const { return toolBarBox; }

signals:
    void SendClockChangedSignal();
    void SendClockHaveErrorSignal(bool flag);
    void SendUSBClockSourceChangeSignal();
    void SendI2SF5ClockSourceChangeSignal();

public slots:
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    void ConfigReset();
    void ReciveClockChangedSignal();
    void ReciveClockHaveErrorSignal(bool flag);
    void ReciveUSBClockSourceChangeSignal();
    void ReciveI2SF5ClockSourceChangeSignal();

private slots:
    void ShowLoadNotes();

private:
    enum class Op;
    // The page of the current kind, made now if it waits to be.
    VN48MCUPLL *CurrentPage() const;
    void MakePendingPage();
    // The current page when its kind offers the operation.
    VN48MCUPLL *PageFor(Op op) const;
    // Applies a state relay to the page when its kind offers the operation; a page still to be
    // made hears it, in turn with the others, when it is made.
    void Relay(Op op, std::function<void(VN48MCUPLL *)> apply);
    // Keeps the page's new load notes for the one message after opening.
    void TakeLoadNotes(VN48MCUPLL *current);
    void ScheduleLoadNotes();
    struct HeldRelay {
        Op op;
        std::function<void(VN48MCUPLL *)> apply;
    };
    void CreateToolBar();
    void PutToolBarLast();
    // The page of the kind added above the tool bar, the held relays and notes kept.
    void AddPage(int kind);
    // A slice of a page made under a BuildLater (all of it when negative); true once built.
    bool BuildBegunPage(qint64 budgetNs);

    QVBoxLayout *mainLayout = nullptr;
    QGroupBox *toolBarBox = nullptr;
    int chipKind = 0;
    QString seriesName;
    QToolBar *toolBar = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *zoomResetAction = nullptr;
    QAction *configResetAction = nullptr;
    VN48MCUPLL *page = nullptr;
    // The page is still to be made; when page is set meanwhile, it is being built in slices.
    bool pagePending = false;
    QList<HeldRelay> heldRelays; // for the page still to be made
    QList<VN48MCUPLL::LoadNote> loadNotes;  // waiting for the message
    QList<VN48MCUPLL::LoadNote> shownNotes; // named already for the current page
    bool loadNotesShowing = false;
    bool loadNotesHeld = false; // while the window opens a design
};
