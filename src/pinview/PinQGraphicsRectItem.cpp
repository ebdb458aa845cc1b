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

// The remark in the interface language; Chinese falls back to English as the reader does.
// A record made without the two language texts keeps the remark it has.
QString DisplayRemark(const MCUPinsBaseInfo &record)
{
    if (record.Remarks_EN.isEmpty() && record.Remarks_CH.isEmpty())
        return record.Remarks;
    if (UiLanguageFlag == 1 && !record.Remarks_CH.isEmpty())
        return record.Remarks_CH;
    return record.Remarks_EN;
}

} // namespace

PinQGraphicsRectItem::PinQGraphicsRectItem(int pinItemParam, const QList<MCUPinsBaseInfo> &records,
                                           ChipView *view)
    : m_pinItemParam(pinItemParam), m_chipView(view)
{
    TakeRecords(records);

    m_blinkTimer = new QTimer(this);
    connect(m_blinkTimer, &QTimer::timeout, this, &PinQGraphicsRectItem::HandleTimeout);

    m_signalMenu = new QMenu;
    BuildMenus();

    m_labelMenu = new QMenu;
    m_enterLabelAction = new QAction(this);
    m_enterLabelAction->setFont(ItemFont());
    m_labelMenu->addAction(m_enterLabelAction);
    connect(m_labelMenu, &QMenu::triggered, this, &PinQGraphicsRectItem::EnterLabelAction);
    m_enterLabelAction->setText(tr("Enter Label"));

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

void PinQGraphicsRectItem::BuildMenus()
{
    for (const QList<PinFunctionInfo> &functions : qAsConst(m_funcLists)) {
        const QString name = functions.first().InPin;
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
        for (const PinFunctionInfo &function : functions) {
            auto *action = new CustomPinAction(function.Func, function.InPin, menu);
            action->setCheckable(true);
            action->setFont(ItemFont());
            menu->addAction(action);
            actions.append(action);
        }
        m_signalMenu->addMenu(menu);
        m_pinMenus.append(menu);
        m_actionLists.append(actions);
        setPen(QPen(Qt::black, 1));
    }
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
}

void PinQGraphicsRectItem::RebuildMenus(const QList<MCUPinsBaseInfo> &records)
{
    ClearMenus(true);
    TakeRecords(records);
    BuildMenus();
    UpdatePinItem(records);
}

void PinQGraphicsRectItem::UpdatePinItem(const QList<MCUPinsBaseInfo> &records)
{
    TakeRecords(records);
    int colour = 0;
    const int menus = qMin(m_funcLists.size(), m_actionLists.size());
    for (int i = 0; i < menus; ++i) {
        const QList<PinFunctionInfo> &functions = m_funcLists.at(i);
        const QList<CustomPinAction *> &actions = m_actionLists.at(i);
        bool multiActive = false;
        for (const PinFunctionInfo &function : functions)
            multiActive = multiActive || (function.Multi && function.State > 0);
        for (const PinFunctionInfo &function : functions) {
            CustomPinAction *action = nullptr;
            for (int k = 1; k < actions.size() && !action; ++k) {
                if (actions.at(k)->m_signalName == function.Func && actions.at(k)->m_pinName == function.InPin)
                    action = actions.at(k);
            }
            if (!action)
                continue;
            const bool addable = function.Multi && multiActive;
            if (function.State <= 0) {
                action->setChecked(false);
                action->setIcon(addable ? QIcon(QStringLiteral(":/image/add_P.png")) : QIcon());
            } else {
                action->setChecked(true);
                if (colour != 1)
                    colour = function.State;
                if (addable)
                    action->setIcon(QIcon());
            }
        }
    }
    UpdateToolTip();
    SetPinState(colour);
}

void PinQGraphicsRectItem::UpdateToolTip()
{
    QString signalLines;
    for (const QList<CustomPinAction *> &actions : qAsConst(m_actionLists)) {
        for (int k = 1; k < actions.size(); ++k) {
            const CustomPinAction *action = actions.at(k);
            if (!action->isChecked())
                continue;
            signalLines += QStringLiteral("+ ") + action->text();
            if (m_actionLists.size() > 1)
                signalLines += QStringLiteral("    ") + action->m_pinName;
            signalLines += QLatin1Char('\n');
        }
        if (!signalLines.isEmpty())
            break;
    }
    QStringList names;
    QString remarkLines;
    for (const MCUPinsBaseInfo &record : qAsConst(m_pinInfoList)) {
        names.append(record.PinName);
        if (!record.Remarks.trimmed().isEmpty())
            remarkLines += record.Remarks + QLatin1Char('\n');
    }
    setToolTip(QStringLiteral("Pin ") + QString::number(m_pinNum) + QStringLiteral("-----") +
               names.join(QStringLiteral("__")) + QLatin1Char('\n') + remarkLines + QLatin1Char('\n') +
               signalLines);
}

void PinQGraphicsRectItem::RetranslatePinItem()
{
    m_enterLabelAction->setText(tr("Enter Label"));
    if (m_labelDialog)
        m_labelDialog->Retranslate();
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
    for (int i = 0; i < m_actionLists.size(); ++i) {
        const QList<CustomPinAction *> actions = m_actionLists.at(i);
        bool selected = false;
        for (CustomPinAction *action : actions) {
            if (action->m_signalName != signal || !IsSameSignal(action->m_pinName, pinName))
                continue;
            action->setChecked(true);
            checkedLibAction(action);
            selected = true;
        }
        if (selected)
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
    return menu < m_actionLists.size() ? menu : -1;
}

int PinQGraphicsRectItem::MatchingFunction(const MCUPinsBaseInfo &record, const CustomPinAction *action)
{
    for (int f = 0; f < record.FunctionList.size(); ++f) {
        const PinFunctionInfo &function = record.FunctionList.at(f);
        if (function.Func == action->m_signalName && IsSameSignal(function.InPin, action->m_pinName))
            return f;
    }
    return -1;
}

void PinQGraphicsRectItem::FreeFunction(PinFunctionInfo &function)
{
    function.State = 0;
    if (!PinAssignmentEngine::IsGPIOFunction(function.Func))
        function.IOMode.clear();
}

void PinQGraphicsRectItem::checkedLibAction(QAction *tmp1Action)
{
    auto *chosen = qobject_cast<CustomPinAction *>(tmp1Action);
    if (!chosen || !m_chipView)
        return;
    int recordIndex = -1;
    for (int r = 0; r < m_pinInfoList.size() && recordIndex < 0; ++r) {
        if (IsSameSignal(m_pinInfoList.at(r).PinName, chosen->m_pinName))
            recordIndex = r;
    }
    const int menuIndex = MenuIndexOfRecord(recordIndex);
    if (menuIndex < 0)
        return;
    MCUPinsBaseInfo working = m_pinInfoList.at(recordIndex);
    const QList<CustomPinAction *> actions = m_actionLists.at(menuIndex);
    QList<MCUPinsBaseInfo> handOver;

    if (chosen->text() == ResetStateText) {
        bool changed = false;
        for (int k = 1; k < actions.size(); ++k) {
            if (!actions.at(k)->isChecked())
                continue;
            actions.at(k)->setChecked(false);
            const int f = MatchingFunction(working, actions.at(k));
            if (f >= 0)
                FreeFunction(working.FunctionList[f]);
            changed = true;
        }
        if (!changed)
            return;
        // Shown before the hand-over so that the redraw from the model has the last word.
        UpdateToolTip();
        SetPinState(0);
        m_chipView->UpdatePinConfigInfoSlot({working});
        return;
    }

    const int chosenFunction = MatchingFunction(working, chosen);
    if (!chosen->isChecked()) {
        if (chosenFunction >= 0)
            FreeFunction(working.FunctionList[chosenFunction]);
    } else {
        if (!m_chipView->CheckSignalGroupSwitch(chosen->m_signalName, working.PinName)) {
            MessageService::instance().error(nullptr, tr("Unable to find signal group, switching failed!"));
            chosen->setChecked(false);
            return;
        }
        bool chosenMulti = false;
        if (chosenFunction >= 0) {
            PinFunctionInfo &function = working.FunctionList[chosenFunction];
            function.State |= PinAssignmentEngine::IsGPIOFunction(function.Func) ? 3 : 1;
            chosenMulti = function.Multi;
        }
        for (int k = 1; k < actions.size(); ++k) {
            CustomPinAction *other = actions.at(k);
            if (other->text() == chosen->text())
                continue;
            const int f = MatchingFunction(working, other);
            if (f < 0)
                continue;
            if (chosenMulti && working.FunctionList.at(f).Multi)
                continue;
            FreeFunction(working.FunctionList[f]);
            other->setChecked(false);
        }
        for (int r = 0; r < m_pinInfoList.size(); ++r) {
            if (IsSameSignal(m_pinInfoList.at(r).PinName, working.PinName))
                continue;
            MCUPinsBaseInfo other = m_pinInfoList.at(r);
            for (PinFunctionInfo &function : other.FunctionList)
                FreeFunction(function);
            const int otherMenu = MenuIndexOfRecord(r);
            if (otherMenu >= 0) {
                const QList<CustomPinAction *> otherActions = m_actionLists.at(otherMenu);
                for (int k = 1; k < otherActions.size(); ++k)
                    otherActions.at(k)->setChecked(false);
            }
            handOver.append(other);
        }
    }

    handOver.append(working);
    // Nothing changes when the user would rather keep what other pins carry.
    if (chosen->isChecked() && !m_chipView->ConfirmPinChanges(handOver))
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
    OpenedLabelDialog()->Open(caption, label, m_labelMenu->pos() + QPoint(-100, 15));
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
        if (!inside || m_pinMenus.isEmpty())
            return;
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
                    m_labelMenu->popup(event->screenPos());
                    return;
                }
            }
        }
        return;
    }
    event->ignore();
}
