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
    QMenu *SignalMenu() const { return m_signalMenu; }
    QList<QMenu *> PinMenus() const { return m_pinMenus; }
    QMenu *LabelMenu() const { return m_labelMenu; }
    QAction *EnterLabelMenuAction() const { return m_enterLabelAction; }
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
    void TakeRecords(const QList<MCUPinsBaseInfo> &records);
    void BuildMenus();
    void ClearMenus(bool deferDeletion);
    void StartBlink();
    // Blinks when the pin name, a function or a label in use is a hit (texts under 2 never are).
    bool Query(const QString &text, const std::function<bool(const QString &)> &hits);
    // The submenu of a record; records without functions have none (-1).
    int MenuIndexOfRecord(int recordIndex) const;
    static int MatchingFunction(const MCUPinsBaseInfo &record, const CustomPinAction *action);
    static void FreeFunction(PinFunctionInfo &function);

    QList<MCUPinsBaseInfo> m_pinInfoList;
    int m_pinItemParam;
    int m_pinNum = -1;
    QList<QList<PinFunctionInfo>> m_funcLists;
    QList<QList<CustomPinAction *>> m_actionLists;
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
