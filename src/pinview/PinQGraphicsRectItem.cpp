#include "PinQGraphicsRectItem.h"

#include "services/MessageService.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/Enter_UserLabel_Dialog.h"
#include "widgets/WidgetStyles.h"
#include "design/DevicePinInfo.h"
#include "design/PinAssignmentEngine.h"

#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QPen>
#include <QTimer>
#include <QWidgetAction>

namespace {

const QString ResetStateText = QStringLiteral("Reset_State");
const int BlinkIntervalMs = 400;

QFont TitleFont()
{
    QFont font(QStringLiteral("Arial"), 10, 70, false);
    return font;
}

QFont ItemFont()
{
    return QFont(QStringLiteral("Arial"), 10);
}

// The remark in the interface language, as the reader picks it: a pin without a Chinese remark
// shows none in Chinese. A record made without the two language texts keeps the remark it has.
QString DisplayRemark(const MCUPinsBaseInfo &record)
{
    if (record.Remarks_EN.isEmpty() && record.Remarks_CH.isEmpty())
        return record.Remarks;
    return UiLanguageFlag == 1 ? record.Remarks_CH : record.Remarks_EN;
}

} // namespace

PinQGraphicsRectItem::PinQGraphicsRectItem(int pinItemParam, const QList<MCUPinsBaseInfo> &records,
                                           ChipView *view)
    : m_pinItemParam(pinItemParam), m_chipView(view)
{
    TakeRecords(records);

    m_blinkTimer = new QTimer(this);
    connect(m_blinkTimer, &QTimer::timeout, this, &PinQGraphicsRectItem::HandleTimeout);

    BuildEntries();
    UpdatePinItem(m_pinInfoList);
}

PinQGraphicsRectItem::~PinQGraphicsRectItem()
{
    delete m_labelDialog;
    ClearMenus(false);
    delete m_signalMenu;
    delete m_labelMenu;
}

void PinQGraphicsRectItem::TakeRecords(const QList<MCUPinsBaseInfo> &records)
{
    m_pinInfoList = records;
    for (MCUPinsBaseInfo &record : m_pinInfoList)
        record.Remarks = DisplayRemark(record);
    // A pin number without active records keeps its number, so a remap can give it records.
    if (!records.isEmpty())
        m_pinNum = records.first().PinNum;
    m_funcLists.clear();
    for (const MCUPinsBaseInfo &record : records) {
        if (!record.FunctionList.isEmpty())
            m_funcLists.append(record.FunctionList);
    }
}

void PinQGraphicsRectItem::BuildEntries()
{
    m_entries.clear();
    for (const QList<PinFunctionInfo> &functions : qAsConst(m_funcLists)) {
        const QString name = functions.first().InPin;
        QList<MenuEntry> entries;
        entries.append({ResetStateText, name});
        for (const PinFunctionInfo &function : functions)
            entries.append({function.Func, function.InPin});
        m_entries.append(entries);
        setPen(QPen(Qt::black, 1));
    }
}

void PinQGraphicsRectItem::EnsureMenus() const
{
    if (!m_menusBuilt)
        const_cast<PinQGraphicsRectItem *>(this)->BuildMenus();
}

void PinQGraphicsRectItem::BuildMenus()
{
    m_menusBuilt = true;
    if (!m_signalMenu)
        m_signalMenu = new QMenu;
    for (int i = 0; i < m_entries.size(); ++i) {
        const QList<MenuEntry> &entries = m_entries.at(i);
        const QString name = entries.first().pinName;
        auto *menu = new QMenu(name);
        connect(menu, &QMenu::triggered, this, &PinQGraphicsRectItem::checkedLibAction);

        auto *title = new QWidgetAction(menu);
        auto *titleLabel = new QLabel(name);
        titleLabel->setFont(TitleFont());
        titleLabel->setAlignment(Qt::AlignCenter);
        title->setDefaultWidget(titleLabel);
        title->blockSignals(true); // the title row never triggers
        menu->addAction(title);
        menu->addSeparator();

        QList<CustomPinAction *> actions;
        auto *reset = new CustomPinAction(ResetStateText, name, menu);
        reset->setFont(TitleFont());
        menu->addAction(reset);
        actions.append(reset);
        for (int k = 1; k < entries.size(); ++k) {
            auto *action = new CustomPinAction(entries.at(k).signalName, entries.at(k).pinName, menu);
            action->setCheckable(true);
            action->setFont(ItemFont());
            menu->addAction(action);
            actions.append(action);
        }
        m_signalMenu->addMenu(menu);
        m_pinMenus.append(menu);
        m_actionLists.append(actions);
        for (int k = 1; k < entries.size(); ++k)
            ShowEntry(i, k);
    }
}

void PinQGraphicsRectItem::EnsureLabelMenu() const
{
    if (m_labelMenu)
        return;
    auto *self = const_cast<PinQGraphicsRectItem *>(this);
    self->m_labelMenu = new QMenu;
    self->m_enterLabelAction = new QAction(self);
    m_enterLabelAction->setFont(ItemFont());
    m_labelMenu->addAction(m_enterLabelAction);
    connect(m_labelMenu, &QMenu::triggered, self, &PinQGraphicsRectItem::EnterLabelAction);
    m_enterLabelAction->setText(tr("Enter Label"));
}

QMenu *PinQGraphicsRectItem::SignalMenu() const
{
    EnsureMenus();
    return m_signalMenu;
}

QList<QMenu *> PinQGraphicsRectItem::PinMenus() const
{
    EnsureMenus();
    return m_pinMenus;
}

QMenu *PinQGraphicsRectItem::LabelMenu() const
{
    EnsureLabelMenu();
    return m_labelMenu;
}

QAction *PinQGraphicsRectItem::EnterLabelMenuAction() const
{
    EnsureLabelMenu();
    return m_enterLabelAction;
}

QList<QStringList> PinQGraphicsRectItem::CheckedSignals() const
{
    QList<QStringList> lists;
    for (const QList<MenuEntry> &entries : m_entries) {
        QStringList checked;
        for (int k = 1; k < entries.size(); ++k) {
            if (entries.at(k).checked)
                checked.append(entries.at(k).signalName);
        }
        lists.append(checked);
    }
    return lists;
}

void PinQGraphicsRectItem::SetEntryChecked(int menu, int entry, bool checked)
{
    m_entries[menu][entry].checked = checked;
    ShowEntry(menu, entry);
}

void PinQGraphicsRectItem::ShowEntry(int menu, int entry)
{
    if (menu >= m_actionLists.size() || entry >= m_actionLists.at(menu).size())
        return;
    const MenuEntry &state = m_entries.at(menu).at(entry);
    CustomPinAction *action = m_actionLists.at(menu).at(entry);
    if (entry == 0)
        return; // the reset entry has no tick
    action->setChecked(state.checked);
    if (action->icon().isNull() == state.addIcon)
        action->setIcon(state.addIcon ? QIcon(QStringLiteral(":/image/add_P.png")) : QIcon());
}

void PinQGraphicsRectItem::ClearMenus(bool deferDeletion)
{
    if (m_signalMenu)
        m_signalMenu->clear();
    for (QMenu *menu : qAsConst(m_pinMenus)) {
        // A remap can arrive while one of these menus is still delivering the choice that
        // caused it: such a menu must outlive its own signal. Its actions are its children.
        if (deferDeletion) {
            menu->disconnect(this);
            menu->deleteLater();
        } else {
            delete menu;
        }
    }
    m_pinMenus.clear();
    m_actionLists.clear();
    m_menusBuilt = false;
}

void PinQGraphicsRectItem::RebuildMenus(const QList<MCUPinsBaseInfo> &records)
{
    ClearMenus(true);
    TakeRecords(records);
    BuildEntries();
    UpdatePinItem(records);
}

void PinQGraphicsRectItem::UpdatePinItem(const QList<MCUPinsBaseInfo> &records)
{
    TakeRecords(records);
    int colour = 0;
    const int menus = qMin(m_funcLists.size(), m_entries.size());
    for (int i = 0; i < menus; ++i) {
        const QList<PinFunctionInfo> &functions = m_funcLists.at(i);
        QList<MenuEntry> &entries = m_entries[i];
        bool multiActive = false;
        for (const PinFunctionInfo &function : functions)
            multiActive = multiActive || (function.Multi && function.State > 0);
        for (const PinFunctionInfo &function : functions) {
            int found = -1;
            for (int k = 1; k < entries.size() && found < 0; ++k) {
                if (entries.at(k).signalName == function.Func && entries.at(k).pinName == function.InPin)
                    found = k;
            }
            if (found < 0)
                continue;
            MenuEntry &entry = entries[found];
            const bool addable = function.Multi && multiActive;
            if (function.State <= 0) {
                entry.checked = false;
                entry.addIcon = addable;
            } else {
                entry.checked = true;
                if (colour != 1)
                    colour = function.State;
                if (addable)
                    entry.addIcon = false;
            }
            ShowEntry(i, found);
        }
    }
    UpdateToolTip();
    SetPinState(colour);
}

void PinQGraphicsRectItem::UpdateToolTip()
{
    // One text, written in place: every pin item writes its tip on each refresh of the view.
    QString tip;
    tip.reserve(128);
    tip += QLatin1String("Pin ");
    tip += QString::number(m_pinNum);
    tip += QLatin1String("-----");
    for (int i = 0; i < m_pinInfoList.size(); ++i) {
        if (i > 0)
            tip += QLatin1String("__");
        tip += m_pinInfoList.at(i).PinName;
    }
    tip += QLatin1Char('\n');
    for (const MCUPinsBaseInfo &record : qAsConst(m_pinInfoList)) {
        if (!QStringRef(&record.Remarks).trimmed().isEmpty()) {
            tip += record.Remarks;
            tip += QLatin1Char('\n');
        }
    }
    tip += QLatin1Char('\n');
    // The signals in use of the first record that has any.
    const bool withPins = m_entries.size() > 1;
    for (const QList<MenuEntry> &entries : qAsConst(m_entries)) {
        bool any = false;
        for (int k = 1; k < entries.size(); ++k) {
            const MenuEntry &entry = entries.at(k);
            if (!entry.checked)
                continue;
            tip += QLatin1String("+ ");
            tip += entry.signalName;
            if (withPins) {
                tip += QLatin1String("    ");
                tip += entry.pinName;
            }
            tip += QLatin1Char('\n');
            any = true;
        }
        if (any)
            break;
    }
    setToolTip(tip);
}

void PinQGraphicsRectItem::RetranslatePinItem()
{
    if (m_enterLabelAction)
        m_enterLabelAction->setText(tr("Enter Label"));
    for (MCUPinsBaseInfo &record : m_pinInfoList)
        record.Remarks = DisplayRemark(record);
    UpdateToolTip();
}

QColor PinQGraphicsRectItem::StateColor(int state, bool singleFixedRecord)
{
    if (state <= 0)
        return singleFixedRecord ? QColor(220, 230, 241) : QColor(190, 190, 190);
    if (state == 1)
        return QColor(243, 233, 110);
    return QColor(0, 200, 0);
}

void PinQGraphicsRectItem::SetPinState(int state)
{
    m_pinState = state;
    const bool singleFixed = m_pinInfoList.size() == 1 && m_pinInfoList.first().PinFixed;
    setBrush(QBrush(StateColor(state, singleFixed)));
}

void PinQGraphicsRectItem::StartBlink()
{
    m_blinking = true;
    m_blinkOn = false;
    m_blinkTimer->start(BlinkIntervalMs);
}

void PinQGraphicsRectItem::StopBlink()
{
    m_blinking = false;
    m_blinkTimer->stop();
    SetPinState(m_pinState);
}

void PinQGraphicsRectItem::HandleTimeout()
{
    if (!m_blinking)
        return;
    if (m_blinkOn) {
        SetPinState(m_pinState);
        m_blinkOn = false;
    } else {
        setBrush(QBrush(QColor(57, 169, 220)));
        m_blinkOn = true;
    }
}

void PinQGraphicsRectItem::CloseLabelDialog()
{
    if (m_labelDialog && m_labelDialog->IsShown())
        m_labelDialog->Value_LineEdit_editingFinished();
}

bool PinQGraphicsRectItem::QueryExact(const QString &text)
{
    return Query(text, [&text](const QString &word) { return word.toUpper() == text; });
}

bool PinQGraphicsRectItem::QueryContains(const QString &text)
{
    return Query(text, [&text](const QString &word) { return word.toUpper().contains(text); });
}

bool PinQGraphicsRectItem::Query(const QString &text, const std::function<bool(const QString &)> &hits)
{
    StopBlink();
    CloseLabelDialog();
    if (text.size() < 2)
        return false;
    for (const MCUPinsBaseInfo &record : qAsConst(m_pinInfoList)) {
        bool hit = hits(record.PinName);
        for (const PinFunctionInfo &function : record.FunctionList)
            hit = hit || hits(function.Func);
        // A label counts only while its function is in use.
        for (const PinFunctionInfo &function : record.FunctionList)
            hit = hit || (function.State > 0 && !function.UserLabel.isEmpty() && hits(function.UserLabel));
        if (hit) {
            StartBlink();
            return true;
        }
    }
    return false;
}

void PinQGraphicsRectItem::HighlightPinSignal(const QString &pinName, const QString &signal)
{
    StopBlink();
    CloseLabelDialog();
    for (const MCUPinsBaseInfo &record : qAsConst(m_pinInfoList)) {
        if (record.PinName != pinName)
            continue;
        for (const PinFunctionInfo &function : record.FunctionList) {
            if (function.Func == signal) {
                StartBlink();
                return;
            }
        }
    }
}

CustomPinAction *PinQGraphicsRectItem::FindAction(const QString &pinName, const QString &signal) const
{
    EnsureMenus();
    for (const QList<CustomPinAction *> &actions : m_actionLists) {
        for (CustomPinAction *action : actions) {
            if (action->m_signalName == signal && IsSameSignal(action->m_pinName, pinName))
                return action;
        }
    }
    return nullptr;
}

bool PinQGraphicsRectItem::SelectSignalOnPin(const QString &pinName, const QString &signal)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        QList<int> matching;
        for (int k = 0; k < m_entries.at(i).size(); ++k) {
            const MenuEntry &entry = m_entries.at(i).at(k);
            if (entry.signalName == signal && IsSameSignal(entry.pinName, pinName))
                matching.append(k);
        }
        for (int k : qAsConst(matching)) {
            // A choice can bring new records, and with them new entries.
            if (i >= m_entries.size() || k >= m_entries.at(i).size())
                break;
            if (k > 0)
                SetEntryChecked(i, k, true);
            ApplyChoice(i, k);
        }
        if (!matching.isEmpty())
            return true;
    }
    return false;
}

int PinQGraphicsRectItem::MenuIndexOfRecord(int recordIndex) const
{
    if (recordIndex < 0 || recordIndex >= m_pinInfoList.size() || m_pinInfoList.at(recordIndex).FunctionList.isEmpty())
        return -1;
    int menu = 0;
    for (int r = 0; r < recordIndex; ++r) {
        if (!m_pinInfoList.at(r).FunctionList.isEmpty())
            ++menu;
    }
    return menu < m_entries.size() ? menu : -1;
}

int PinQGraphicsRectItem::MatchingFunction(const MCUPinsBaseInfo &record, const MenuEntry &entry)
{
    for (int f = 0; f < record.FunctionList.size(); ++f) {
        const PinFunctionInfo &function = record.FunctionList.at(f);
        if (function.Func == entry.signalName && IsSameSignal(function.InPin, entry.pinName))
            return f;
    }
    return -1;
}

void PinQGraphicsRectItem::checkedLibAction(QAction *tmp1Action)
{
    auto *chosen = qobject_cast<CustomPinAction *>(tmp1Action);
    if (!chosen)
        return;
    for (int i = 0; i < m_actionLists.size(); ++i) {
        const int k = m_actionLists.at(i).indexOf(chosen);
        if (k < 0)
            continue;
        // The menu has ticked or unticked the action: the entry takes its tick.
        if (k > 0)
            m_entries[i][k].checked = chosen->isChecked();
        ApplyChoice(i, k);
        return;
    }
}

void PinQGraphicsRectItem::ApplyChoice(int chosenMenu, int chosenEntry)
{
    if (!m_chipView)
        return;
    const MenuEntry chosen = m_entries.at(chosenMenu).at(chosenEntry);
    int recordIndex = -1;
    for (int r = 0; r < m_pinInfoList.size() && recordIndex < 0; ++r) {
        if (IsSameSignal(m_pinInfoList.at(r).PinName, chosen.pinName))
            recordIndex = r;
    }
    const int menuIndex = MenuIndexOfRecord(recordIndex);
    if (menuIndex < 0)
        return;
    MCUPinsBaseInfo working = m_pinInfoList.at(recordIndex);
    const QList<MenuEntry> entries = m_entries.at(menuIndex);
    QList<MCUPinsBaseInfo> handOver;

    if (chosen.signalName == ResetStateText) {
        bool changed = false;
        for (int k = 1; k < entries.size(); ++k) {
            if (!entries.at(k).checked)
                continue;
            SetEntryChecked(menuIndex, k, false);
            const int f = MatchingFunction(working, entries.at(k));
            if (f >= 0)
                PinAssignmentEngine::FreeFunction(working.FunctionList[f]);
            changed = true;
        }
        if (!changed)
            return;
        m_chipView->UpdatePinConfigInfoSlot({working});
        // The redraw took the colour from the model: another record of the pin may still be in use.
        UpdateToolTip();
        return;
    }

    const int chosenFunction = MatchingFunction(working, chosen);
    if (!chosen.checked) {
        if (chosenFunction >= 0)
            PinAssignmentEngine::FreeFunction(working.FunctionList[chosenFunction]);
    } else {
        if (!m_chipView->CheckSignalGroupSwitch(chosen.signalName, working.PinName)) {
            MessageService::instance().error(nullptr, tr("Unable to find signal group, switching failed!"));
            SetEntryChecked(chosenMenu, chosenEntry, false);
            return;
        }
        bool chosenMulti = false;
        if (chosenFunction >= 0) {
            PinFunctionInfo &function = working.FunctionList[chosenFunction];
            function.State |= PinAssignmentEngine::IsGPIOFunction(function.Func) ? 3 : 1;
            chosenMulti = function.Multi;
        }
        for (int k = 1; k < entries.size(); ++k) {
            const MenuEntry &other = entries.at(k);
            if (other.signalName == chosen.signalName)
                continue;
            const int f = MatchingFunction(working, other);
            if (f < 0)
                continue;
            if (chosenMulti && working.FunctionList.at(f).Multi)
                continue;
            PinAssignmentEngine::FreeFunction(working.FunctionList[f]);
            SetEntryChecked(menuIndex, k, false);
        }
        for (int r = 0; r < m_pinInfoList.size(); ++r) {
            if (IsSameSignal(m_pinInfoList.at(r).PinName, working.PinName))
                continue;
            MCUPinsBaseInfo other = m_pinInfoList.at(r);
            for (PinFunctionInfo &function : other.FunctionList)
                PinAssignmentEngine::FreeFunction(function);
            const int otherMenu = MenuIndexOfRecord(r);
            if (otherMenu >= 0) {
                for (int k = 1; k < m_entries.at(otherMenu).size(); ++k)
                    SetEntryChecked(otherMenu, k, false);
            }
            handOver.append(other);
        }
    }

    handOver.append(working);
    // Nothing changes when the user would rather keep what other pins carry.
    if (chosen.checked && !m_chipView->ConfirmPinChanges(handOver))
        return;
    UpdateToolTip();
    int colour = 0;
    for (const PinFunctionInfo &function : working.FunctionList) {
        if (function.State > 0 && colour != 1)
            colour = function.State;
    }
    SetPinState(colour);
    m_chipView->UpdatePinConfigInfoSlot(handOver);
}

void PinQGraphicsRectItem::EnterLabelAction(QAction *)
{
    QString caption;
    QString label;
    bool found = false;
    for (const MCUPinsBaseInfo &record : qAsConst(m_pinInfoList)) {
        for (const PinFunctionInfo &function : record.FunctionList) {
            if (function.State > 0) {
                caption = function.Func + QStringLiteral("  (") + function.InPin + QLatin1Char(')');
                label = function.UserLabel;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    // A menu never shown stands at the origin, as one not built.
    const QPoint menuPos = m_labelMenu ? m_labelMenu->pos() : QPoint();
    OpenedLabelDialog()->Open(caption, label, menuPos + QPoint(-100, 15));
}

Enter_UserLabel_Dialog *PinQGraphicsRectItem::OpenedLabelDialog()
{
    if (!m_labelDialog) {
        m_labelDialog = new Enter_UserLabel_Dialog(m_chipView);
        WidgetStyles::NoticeStyleSheets(m_labelDialog);
        connect(m_labelDialog, &Enter_UserLabel_Dialog::UserLabelEditFinished, this,
                &PinQGraphicsRectItem::UserLabelEditFinished_Slot);
        m_labelDialog->SetLabelCheck([this](const QString &label) {
            // The label goes to the first record with a function in use.
            QString pinName = m_pinInfoList.isEmpty() ? QString() : m_pinInfoList.last().PinName;
            for (const MCUPinsBaseInfo &record : qAsConst(m_pinInfoList)) {
                if (!DevicePinInfo::AssignmentOf(record).signalNames.isEmpty()) {
                    pinName = record.PinName;
                    break;
                }
            }
            return Enter_UserLabel_Dialog::LabelRefusal(m_chipView ? m_chipView->PinModel() : nullptr, pinName,
                                                        label);
        });
    }
    return m_labelDialog;
}

void PinQGraphicsRectItem::UserLabelEditFinished_Slot(QString userLabel)
{
    if (m_pinInfoList.isEmpty() || !m_chipView)
        return;
    for (const MCUPinsBaseInfo &record : qAsConst(m_pinInfoList)) {
        MCUPinsBaseInfo copy = record;
        if (DevicePinInfo::LabelFunctionsInUse(copy, userLabel)) {
            m_chipView->UpdatePinConfigInfoUserLabel(copy);
            return;
        }
    }
    m_chipView->UpdatePinConfigInfoUserLabel(m_pinInfoList.last());
}

void PinQGraphicsRectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    StopBlink();
    CloseLabelDialog();
    if (m_chipView)
        m_chipView->ClearPinHighlights();
    const bool inside = rect().contains(event->pos());
    if (event->button() == Qt::LeftButton) {
        event->accept();
        if (!inside || m_entries.isEmpty())
            return;
        EnsureMenus();
        if (m_pinMenus.size() == 1)
            m_pinMenus.first()->popup(event->screenPos());
        else
            m_signalMenu->popup(event->screenPos());
        return;
    }
    if (event->button() == Qt::RightButton) {
        event->accept();
        if (!inside)
            return;
        if (m_pinInfoList.size() == 1 && m_pinInfoList.first().PinFixed)
            return;
        for (const QList<PinFunctionInfo> &functions : qAsConst(m_funcLists)) {
            for (const PinFunctionInfo &function : functions) {
                if (function.State > 0) {
                    EnsureLabelMenu();
                    m_labelMenu->popup(event->screenPos());
                    return;
                }
            }
        }
        return;
    }
    event->ignore();
}
