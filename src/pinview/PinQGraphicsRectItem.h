#pragma once

#include "chipdb/DeviceRecords.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QObject>

#include <functional>

class ChipView;
class CustomPinAction;
class Enter_UserLabel_Dialog;
class QAction;
class QMenu;
class QTimer;

// One package pin: its fill shows the pin state, its hover text the pin and its signals; a
// left click opens the signal menu, a right click on a pin in use the label menu. It never
// writes the pin model: changed records go to its package view.
// The menu entries and their ticks are plain records; the menus themselves are built from them
// when first opened or asked for (a hundred pins' menus nobody opens add up).
class PinQGraphicsRectItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    PinQGraphicsRectItem(int pinItemParam, const QList<MCUPinsBaseInfo> &records, ChipView *view);
    ~PinQGraphicsRectItem() override;

    // Brings check marks, icons, colour and hover text in line with new copies of the records.
    void UpdatePinItem(const QList<MCUPinsBaseInfo> &records);
    // Builds the menus again for records that a remap exchanged.
    void RebuildMenus(const QList<MCUPinsBaseInfo> &records);
    void RetranslatePinItem();

    void SetPinState(int state);
    void StopBlink();
    void CloseLabelDialog();
    void UpdateToolTip();

    // Search: each starts the blink on a hit.
    bool QueryExact(const QString &text);
    bool QueryContains(const QString &text);
    void HighlightPinSignal(const QString &pinName, const QString &signal);
    // Ticks and applies the entry of that signal on that pin, as a choice in the menu would.
    bool SelectSignalOnPin(const QString &pinName, const QString &signal);

    // Read by the view and by tests.
    int PinNum() const { return m_pinNum; }
    // The package slot's number, for a pin drawn while none of its records is active.
    void SetPinNum(int pinNum) { m_pinNum = pinNum; }
    int PinState() const { return m_pinState; }
    bool IsBlinking() const { return m_blinking; }
    QList<MCUPinsBaseInfo> Records() const { return m_pinInfoList; }
    // Each builds the menus first when they are not built yet.
    QMenu *SignalMenu() const;
    QList<QMenu *> PinMenus() const;
    QMenu *LabelMenu() const;
    QAction *EnterLabelMenuAction() const;
    bool MenusBuilt() const { return m_menusBuilt; }
    bool LabelMenuBuilt() const { return m_labelMenu != nullptr; }
    // The ticked signals of each submenu, from the records (built menus or not).
    QList<QStringList> CheckedSignals() const;
    // The label dialog; none until "Enter Label" first opens it.
    Enter_UserLabel_Dialog *LabelDialog() const { return m_labelDialog; }
    // The entry of a signal in the submenu of a pin name, or null.
    CustomPinAction *FindAction(const QString &pinName, const QString &signal) const;

    static QColor StateColor(int state, bool singleFixedRecord);

public slots:
    void checkedLibAction(QAction *tmp1Action);
    void EnterLabelAction(QAction *tmpAction);
    void HandleTimeout();
    void UserLabelEditFinished_Slot(QString userLabel);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // One entry of a submenu: [0] is "Reset_State", then one per function.
    struct MenuEntry {
        QString signalName;
        QString pinName;
        bool checked = false;
        bool addIcon = false;
    };

    void TakeRecords(const QList<MCUPinsBaseInfo> &records);
    void BuildEntries();
    void EnsureMenus() const;
    void BuildMenus();
    void EnsureLabelMenu() const;
    // Ticks an entry, and its action when built.
    void SetEntryChecked(int menu, int entry, bool checked);
    void ShowEntry(int menu, int entry);
    // The choice of an entry whose tick the user (or a caller) has just set.
    void ApplyChoice(int menu, int entry);
    void ClearMenus(bool deferDeletion);
    void StartBlink();
    // Blinks when the pin name, a function or a label in use is a hit (texts under 2 never are).
    bool Query(const QString &text, const std::function<bool(const QString &)> &hits);
    // The submenu of a record; records without functions have none (-1).
    int MenuIndexOfRecord(int recordIndex) const;
    static int MatchingFunction(const MCUPinsBaseInfo &record, const MenuEntry &entry);

    QList<MCUPinsBaseInfo> m_pinInfoList;
    int m_pinItemParam;
    int m_pinNum = -1;
    QList<QList<PinFunctionInfo>> m_funcLists;
    QList<QList<MenuEntry>> m_entries;
    QList<QList<CustomPinAction *>> m_actionLists; // mirrors m_entries once the menus are built
    bool m_menusBuilt = false;
    ChipView *m_chipView;
    QMenu *m_signalMenu = nullptr;
    QList<QMenu *> m_pinMenus;
    QMenu *m_labelMenu = nullptr;
    QAction *m_enterLabelAction = nullptr;
    QTimer *m_blinkTimer = nullptr;
    bool m_blinking = false;
    int m_pinState = 0;
    bool m_blinkOn = false;
    Enter_UserLabel_Dialog *m_labelDialog = nullptr;   // built when first opened: one per pin adds up
    Enter_UserLabel_Dialog *OpenedLabelDialog();
};
