#pragma once

#include "ModeOptionParts.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ModeRecords.h"

#include "widgets/StyledComboBox.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DevicePinInfo;
class ProLabel;

// One mode entry of a mode combo box.
struct ModeOptionItem {
    QString Name;
    QString text;               // shown in the box: the display user name, else the Name
    QString UserName;
    QString UserNameCH;
    QString DisplayDiagnostic;
    QString Diagnostic;
    QString DiagnosticCH;
    QStringList Semaphores;     // granted while the mode is chosen
    ModeCondition Condition;
    QList<ModeSignal> Signals;
    bool SignalsShared = false; // another option of the page needs the same signals
    bool Available = true;      // cleared while the mode cannot be chosen
};

// The combo box of one mode group on a peripheral page. Entry 0 is the empty choice
// ("Disable"), added as a text entry; entry n (n >= 1) shows mode item n - 1.
class ProComboBox : public StyledComboBox
{
    Q_OBJECT
public:
    explicit ProComboBox(QWidget *parent = nullptr);
    ProComboBox(ProLabel *label, QString name, QString text, ModeCondition condition, ModeNote note,
                QStringList semaphores, QWidget *parent = nullptr);

    // An entry with that text and no mode item (the empty choice).
    void AddTextItem(const QString &text);
    // A mode item and its entry, showing the mode's user name, or its Name when that is empty.
    void AddModeItem(const SubModeInfo &mode);
    // AddTextItem(emptyText), then AddModeItem for each mode, with the entries added in one go.
    void AddEntries(const QString &emptyText, const QList<SubModeInfo> &modes);

    const QList<ModeOptionItem> &Items() const { return m_items; }
    QList<ModeOptionItem> &Items() { return m_items; }
    ProLabel *Label() const { return m_label; }
    // The caption's enabled state and tooltip live here, so that the page can make the caption
    // when its mode area is first shown; a label set now takes them.
    void SetLabel(ProLabel *label);
    void SetLabelState(bool enabled, const QString &toolTip);
    bool LabelEnabled() const { return m_labelEnabled; }
    QString LabelToolTip() const { return m_labelToolTip; }

    // Lookups by the English or Chinese user name of an item (not by its Name).
    QString GetItemNameByText(const QString &text) const;
    QString GetItemDiagnosticByText(const QString &text) const;
    QList<ModeSignal> GetItemSignalsByText(const QString &text) const;
    // The entry of the first item of that Name; an empty name the empty choice; an unknown
    // name changes nothing.
    void SelectItemByName(const QString &name);
    // The I/O mode the current item gives the signal; empty when it does not name it.
    QString SignalIOMode(const QString &signalName) const;

    // Sets the availability of every mode item shown with this text.
    void SetItemAvailable(const QString &itemText, bool available);
    // Whether the entry may be chosen: the availability of its mode item; entries without
    // one (the empty choice, indexes past the items) always may.
    bool IsItemAvailable(int comboIndex) const;

    // --- looks ---
    void SetEnableState(bool enable);
    void MarkItemNormal(const QString &itemText);
    void MarkItemConditionFalse(const QString &itemText);
    void MarkItemSignalsNotFound(const QString &itemText, DevicePinInfo *device);
    // Conflict texts already worked out, by signal list: in one pass over a page's options the
    // pins stay as they are unless a mark moves a selector, so options naming the same signals
    // share one text.
    using ConflictTexts = QHash<QString, QString>;
    void MarkItemConflict(const QString &itemText, DevicePinInfo *device, ConflictTexts *known = nullptr);
    QString SignalsNotFoundText(const QString &itemText, DevicePinInfo *device) const;
    QString ConflictText(const QString &itemText, DevicePinInfo *device) const;
    bool AllItemSignalsFound(const QString &userName, DevicePinInfo *device) const;
    void ShowItemAvailable(const QString &itemText);
    void ShowItemUnavailable(const QString &itemText, DevicePinInfo *device, ConflictTexts *known = nullptr);

    // --- following the signals placed on pins ---
    // The choice made goes when its signals are not all placed; with none made, the signals the
    // user placed by hand choose one (those a mode of this or another page placed do not).
    void FollowPlacedSignals(const QList<GroupSignal> &configuredSignals, const QList<GroupSignal> &placedByHand,
                             DevicePinInfo *device);
    void CheckSelectedItem(const ModeOptionItem &item, const QList<GroupSignal> &configuredSignals,
                           DevicePinInfo *device);
    void SelectItemForSignals(const QList<GroupSignal> &configuredSignals);
    // The one option those signals choose (none is covered by a wider one that they also place),
    // or null; onlyAvailable: null too when the option's mark says the pins do not allow it.
    const ModeOptionItem *ItemForSignals(const QList<GroupSignal> &configuredSignals,
                                         bool onlyAvailable = true) const;
    // The configured signals with the comparator outputs in use elsewhere, which count as
    // configured with a comparator's inputs.
    static QList<GroupSignal> WithComparatorOutputs(QList<GroupSignal> configuredSignals, DevicePinInfo *device);

    // --- semaphores granted by other options and pages, one entry per grant ---
    void EnableSemaphore(const QStringList &names);
    void CancelSemaphore(const QStringList &names);
    void ClearReceivedSemaphores();
    void UpdateEnableState();
    // The selector's own condition; false when it disabled the box.
    bool UpdateOwnEnableState();
    bool EvaluateCondition(const QString &expression, bool andFlag) const;

    ModeCondition Condition;
    QString Name;
    QString Text;
    QString StoredText;         // the text of the item the box last accepted
    QList<ModeSignal> ValidSignals;
    QString DisplayDiagnostic;
    QString DisplayNote;
    QString Expression;
    QStringList Semaphores;     // of the mode group itself
    QStringList ReceivedSemaphores;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct ItemMark;
    void MarkItem(const QString &itemText, const ItemMark &mark, const QString &toolTip);
    const ModeOptionItem *ItemByUserName(const QString &text) const;
    static ModeOptionItem ItemOf(const SubModeInfo &mode);
    // Semaphores the box grants itself: its group's and every item's.
    bool IsOwnSemaphore(const QString &name) const;

    void SetLabelEnabled(bool enabled);

    ProLabel *m_label = nullptr;
    bool m_labelEnabled = true;
    QString m_labelToolTip;
    QList<ModeOptionItem> m_items;
};
