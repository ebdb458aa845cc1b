#include "WindowSteps.h"

#include "FileTree.h"
#include "TabOrder.h"

#include "app/FormConfiguration.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QFile>
#include <QPushButton>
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
