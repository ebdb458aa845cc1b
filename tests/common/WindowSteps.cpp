#include "WindowSteps.h"

#include "FileTree.h"
#include "TabOrder.h"

#include "app/FormConfiguration.h"
#include "design/DevicePinInfo.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "widgets/CustomComboBox.h"

#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>

namespace windowsteps {

IP_ModeAndConfiguration *Page(const FormConfiguration &window, const QString &name)
{
    for (IP_ModeAndConfiguration *p : window.m_ipPages)
        if (p->GetInstanceName() == name)
            return p;
    return nullptr;
}

bool ChooseOnPin(FormConfiguration &window, const QString &pin, const QString &function)
{
    for (const MCUPinsBaseInfo &info : window.m_devicePinInfo->pinsList) {
        if (info.PinName != pin)
            continue;
        PinQGraphicsRectItem *item = window.m_chipView->FindPinRectItem(info.PinNum);
        CustomPinAction *action = item ? item->FindAction(pin, function) : nullptr;
        if (!action)
            return false;
        action->trigger();
        return true;
    }
    return false;
}

namespace {

// A value of one of the page's list parameters, chosen in its row's list among the values it offers.
QString ChooseParameterValue(IP_ModeAndConfiguration *page, QRandomGenerator &random)
{
    ParamSettingWidget *panel = page->ParamPanel();
    if (!panel || !panel->HasList() || !panel->isEnabled())
        return QString();
    QList<OneParamWidget *> rows;
    for (OneParamWidget *row : panel->ParamRows())
        if (row->ComboBox() && row->ComboBox()->isEnabled() && row->ComboBox()->count() > 1)
            rows << row;
    if (rows.isEmpty())
        return QString();
    OneParamWidget *row = rows.at(random.bounded(rows.size()));
    const RefParameter param = row->GetRefParameter();
    QVector<int> offered;
    for (int i = 0; i < row->ComboBox()->count(); ++i)
        for (const PossibleValue &v : param.PossibleValues)
            if (v.DisplayComment == row->ComboBox()->itemText(i) && !v.disabled)
                offered << i;
    if (offered.isEmpty())
        return QString();
    const int entry = offered.at(random.bounded(offered.size()));
    row->ComboBox()->setCurrentIndex(entry);
    return page->GetInstanceName() + " " + param.Name + "=" + row->ComboBox()->itemText(entry);
}

// A mode of one of the page's selectors (its empty entry or one it offers), or a switch of it.
template <class Page>
QString ChooseModeOrSwitch(Page *page, const QString &name, QRandomGenerator &random)
{
    const QList<ProComboBox *> combos = page->GetComboBoxList();
    QList<ProCheckBox *> checks;
    for (ProCheckBox *box : page->GetCheckBoxList())
        if (box->isEnabled())
            checks << box;
    if (combos.isEmpty() && checks.isEmpty())
        return QString();
    const int s = random.bounded(combos.size() + checks.size());
    if (s < combos.size()) {
        ProComboBox *box = combos.at(s);
        QVector<int> allowed{0};
        for (int i = 1; i < box->count(); ++i)
            if (box->IsItemAvailable(i))
                allowed << i;
        const int entry = allowed.at(random.bounded(allowed.size()));
        const QString step = name + " " + box->Name + " " + box->GetItemNameByText(box->itemText(entry));
        box->setCurrentIndex(entry);
        return step;
    }
    ProCheckBox *box = checks.at(s - combos.size());
    const QString step = name + " " + box->Name + (box->isChecked() ? " off" : " on");
    box->click();
    return step;
}

} // namespace

QString TakeRandomStep(FormConfiguration &w, QRandomGenerator &random, bool parameters)
{
    const int kind = random.bounded(parameters ? 14 : 10);
    if (kind < 3) {
        QVector<int> pins;
        for (int i = 0; i < w.m_devicePinInfo->pinsList.size(); ++i)
            if (w.m_devicePinInfo->pinsList.at(i).NotRemapped && !w.m_devicePinInfo->pinsList.at(i).FunctionList.isEmpty())
                pins.append(i);
        const MCUPinsBaseInfo pin = w.m_devicePinInfo->pinsList.at(pins.at(random.bounded(pins.size())));
        const QString function = kind == 0 ? QStringLiteral("Reset_State")
                                           : pin.FunctionList.at(random.bounded(pin.FunctionList.size())).Func;
        ChooseOnPin(w, pin.PinName, function);
        return pin.PinName + " " + function;
    }
    if (kind == 13) {
        if (w.m_midPages.isEmpty())
            return QString();
        Mid_ModeAndConfiguration *page = w.m_midPages.at(random.bounded(w.m_midPages.size()));
        w.GetSelectIPName(page->PageName());
        return ChooseModeOrSwitch(page, page->PageName(), random);
    }
    IP_ModeAndConfiguration *page = w.m_ipPages.at(random.bounded(w.m_ipPages.size()));
    w.GetSelectIPName(page->GetInstanceName());
    if (kind >= 10)
        return ChooseParameterValue(page, random);
    return ChooseModeOrSwitch(page, page->GetInstanceName(), random);
}

QStringList FocusOrder(IP_ModeAndConfiguration *page)
{
    QStringList order;
    for (QWidget *w : TabOrder(page->window())) {
        if (!page->isAncestorOf(w))
            continue;
        if (w->parentWidget() == page->ParamPanel())
            order << "parameters";
        else if (auto *button = qobject_cast<QPushButton *>(w))
            order << button->text();
        else if (auto *box = qobject_cast<ProCheckBox *>(w))
            order << box->Name;
        else if (auto *combo = qobject_cast<ProComboBox *>(w))
            order << combo->Name;
        else if (qobject_cast<QScrollArea *>(w))
            order << "scroll";
    }
    return order;
}

bool ChooseMode(const FormConfiguration &window, const QString &page, const QString &selector,
                const QString &mode)
{
    IP_ModeAndConfiguration *p = Page(window, page);
    ProComboBox *box = p ? p->ModeComboBox(selector) : nullptr;
    if (!box)
        return false;
    if (mode.isEmpty()) {
        box->setCurrentIndex(0);
        return true;
    }
    for (int i = 0; i < box->Items().size(); ++i)
        if (box->Items().at(i).Name == mode) {
            box->setCurrentIndex(i + 1);   // the first entry is the empty choice
            return true;
        }
    return false;
}

QByteArray SavedWithoutLocation(FormConfiguration &window, const QString &path)
{
    if (!window.WriteDesignFile(path))
        return QByteArray("<not written>");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<not read>");
    QByteArray kept;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.contains("<ProjectName>") && !line.contains("<ProjectLocation>"))
            kept += line + '\n';
    return kept;
}

void NewDesignWindow::check(const QString &pageName, const QString &box)
{
    QVERIFY2(page(pageName) && page(pageName)->ModeCheckBox(box), qPrintable(pageName + " " + box));
    page(pageName)->ModeCheckBox(box)->setChecked(true);
}

QString NewDesignWindow::savedEdited(const QString &name, const QByteArray &from, const QByteArray &to)
{
    const QString path = dir.file(name);
    if (!w.WriteDesignFile(path))
        return QString();
    QByteArray text = ReadFileBytes(path);
    if (!text.contains(from))
        return QString();
    text.replace(from, to);
    return WriteFileBytes(path, text) ? path : QString();
}

} // namespace windowsteps
