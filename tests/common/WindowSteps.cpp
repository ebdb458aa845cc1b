/*
 * Works an open design window through its own widgets and slots, one step at a time, and compares
 * what comes out. A step is either drawn at random or written out by the test; TakeRandomStep()
 * chooses the kind and hands over to a helper, which selects the page, makes the change and
 * returns a text naming it, or an empty one when there was nothing to do. LetThePagesSettle() then
 * lets the pages react, and FinishRoad() collects the saved design, the messages and the generated
 * code. The draws come from the caller's generator, so adding, dropping or reordering one changes
 * what a given seed does from there on.
 */
#include "WindowSteps.h"

#include "FileTree.h"
#include "TabOrder.h"

#include "app/FormConfiguration.h"
#include "services/AppPaths.h"
#include "design/DevicePinInfo.h"
#include "chipdb/ValueHelpers.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingWidget.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/system/DMASettingWidget.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/GPIO_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomComboBox2.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/GPIOControlDelegate.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>

namespace windowsteps {

// Looks among the peripheral pages only and gives null for an unknown name. Middleware pages stand
// in a list of their own, which ChooseMode() searches itself.
IP_ModeAndConfiguration *Page(const FormConfiguration &window, const QString &name)
{
    for (IP_ModeAndConfiguration *p : window.m_ipPages)
        if (p->GetInstanceName() == name)
            return p;
    return nullptr;
}

// Goes from the pin's name to its number, from there to the drawn pin, and triggers the function's
// action on it. The first pin of that name decides: when it is not drawn or does not offer the
// function, the result is false.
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

QList<OneParamWidget *> ParameterRows(Mid_ModeAndConfiguration *page)
{
    // Tabs that are disabled add no rows. The sort is stable, so rows of the same name keep the
    // order of their tabs.
    QList<OneParamWidget *> rows;
    for (Mid_ParamSettingWidget *tab : page->GetParamWidgetList())
        if (tab->isEnabled())
            rows << tab->Rows();
    // By name: the tabs of two modes (USB's FS and HS) stand in the order they were chosen in,
    // which a design opened again does not keep.
    std::stable_sort(rows.begin(), rows.end(), [](OneParamWidget *a, OneParamWidget *b) {
        return a->GetRefParameter().Name < b->GetRefParameter().Name;
    });
    return rows;
}

namespace {

// The rows of a peripheral page's parameter list, where the page shows it (a page no longer
// configured hides the list it had).
QList<OneParamWidget *> ParameterRows(IP_ModeAndConfiguration *page)
{
    ParamSettingWidget *panel = page->ParamPanel();
    // isVisibleTo() asks whether the panel would show if the window did, so this also works in a
    // window that is not on screen. A panel hidden by something between it and the window gives no
    // rows.
    if (!panel || !panel->HasList() || !panel->isEnabled() || !panel->isVisibleTo(page->window()))
        return {};
    return panel->ParamRows();
}

// A value of one of the rows' list parameters, chosen in its row's list among the values it offers.
QString ChooseParameterValue(const QList<OneParamWidget *> &all, const QString &name, QRandomGenerator &random)
{
    // A list with a single entry leaves nothing to choose, so its row is not a candidate.
    QList<OneParamWidget *> rows;
    for (OneParamWidget *row : all)
        if (row->ComboBox() && row->ComboBox()->isEnabled() && row->ComboBox()->count() > 1)
            rows << row;
    if (rows.isEmpty())
        return QString();
    OneParamWidget *row = rows.at(random.bounded(rows.size()));
    const RefParameter param = row->GetRefParameter();
    // An entry counts as offered when its text is the DisplayComment of a value that is not
    // disabled. The entry already chosen may be drawn too; the step is then named although nothing
    // changes.
    QVector<int> offered;
    for (int i = 0; i < row->ComboBox()->count(); ++i)
        for (const PossibleValue &v : param.PossibleValues)
            if (v.DisplayComment == row->ComboBox()->itemText(i) && !v.disabled)
                offered << i;
    if (offered.isEmpty())
        return QString();
    const int entry = offered.at(random.bounded(offered.size()));
    row->ComboBox()->setCurrentIndex(entry);
    return name + " " + param.Name + "=" + row->ComboBox()->itemText(entry);
}

// Compares with lower-case names, so the caller lowers the parameter's type first.
bool IsInteger(const QString &type)
{
    return type == QLatin1String("integer") || type == QLatin1String("hexadecimal")
           || type == QLatin1String("signedinteger");
}

// A number row's limits; false where one is not a plain number (a formula the page works out).
bool IntegerLimits(const RefParameter &param, qint64 *min, qint64 *max)
{
    // The sign decides which conversion reads the limits. Both are widened to 64 bits, so that
    // TypedText() can go one beyond the highest 32-bit limit without wrapping.
    const bool isSigned = param.Type.toLower() == QLatin1String("signedinteger");
    bool minOk = false, maxOk = false;
    *min = isSigned ? qint64(TextToInt(&minOk, param.Min)) : qint64(TextToUInt(&minOk, param.Min));
    *max = isSigned ? qint64(TextToInt(&maxOk, param.Max)) : qint64(TextToUInt(&maxOk, param.Max));
    // Limits that stand the wrong way round count as unusable too, because the random range drawn
    // from them would be negative.
    return minOk && maxOk && *min <= *max;
}

bool DoubleLimits(const RefParameter &param, double *min, double *max)
{
    bool minOk = false, maxOk = false;
    *min = param.Min.toDouble(&minOk);
    *max = param.Max.toDouble(&maxOk);
    return minOk && maxOk && *min <= *max;
}

bool IsTypeable(const RefParameter &param)
{
    const QString type = param.Type.toLower();
    qint64 imin = 0, imax = 0;
    double dmin = 0, dmax = 0;
    // TypedText() does not look at the result of the limit functions again, so a row must pass
    // this test before a text is made for it.
    return (IsInteger(type) && IntegerLimits(param, &imin, &imax))
           || (type == QLatin1String("double") && DoubleLimits(param, &dmin, &dmax))
           || type == QLatin1String("ip address") || type == QLatin1String("mac address")
           || type == QLatin1String("string edit");
}

// What a hand types into a row's box: a number within the row's limits (often one of them, now
// and then one beyond, which the row brings back), an address, a short word for free text.
QString TypedText(const RefParameter &param, QRandomGenerator &random)
{
    const QString type = param.Type.toLower();
    // For an integer, 0 types the lower limit, 1 the upper one, 2 one more than the upper, and 3
    // to 7 a number in between. A double treats 2 like the numbers in between.
    const int pick = random.bounded(8);
    if (IsInteger(type)) {
        const bool isSigned = type == QLatin1String("signedinteger");
        qint64 min = 0, max = 0;
        IntegerLimits(param, &min, &max);
        // The + 1 makes the upper limit reachable, since bounded() leaves out its own bound: for
        // limits 0 and 10 it draws from 0 up to but not including 11, and the cast cuts that down
        // to a whole number from 0 to 10.
        qint64 v = pick == 0 ? min : pick == 1 ? max : pick == 2 ? max + 1 : min + qint64(random.bounded(double(max - min) + 1));
        // Keeps an unsigned number within 32 bits: with an upper limit of 4294967295, one beyond
        // would be 4294967296 and is typed as 4294967295 instead. A signed number is not held
        // back.
        if (!isSigned)
            v = qBound<qint64>(0, v, 0xFFFFFFFFll);
        // A hexadecimal row is typed in hex, an unsigned integer one time in four, a signed one in
        // decimal. 255 becomes "0xFF" or "255".
        const bool hex = type == QLatin1String("hexadecimal") || (!isSigned && random.bounded(4) == 0);
        return hex ? QStringLiteral("0x") + QString::number(v, 16).toUpper() : QString::number(v);
    }
    if (type == QLatin1String("double")) {
        double min = 0, max = 0;
        DoubleLimits(param, &min, &max);
        const double v = pick == 0 ? min : pick == 1 ? max : min + random.generateDouble() * (max - min);
        // Typed with none to three decimals. Rounding can step over a limit: an upper limit of 2.7
        // without decimals is typed as "3".
        return QString::number(v, 'f', random.bounded(4));
    }
    // bounded(1, 255) leaves out its upper end, so the first and last parts run from 1 to 254; the
    // two in the middle run from 0 to 255.
    if (type == QLatin1String("ip address"))
        return QStringLiteral("%1.%2.%3.%4")
            .arg(random.bounded(1, 255))
            .arg(random.bounded(256))
            .arg(random.bounded(256))
            .arg(random.bounded(1, 255));
    if (type == QLatin1String("mac address")) {
        QStringList bytes;
        // Two digits each, filled up with a zero: 10 becomes "0A".
        for (int i = 0; i < 6; ++i)
            bytes << QStringLiteral("%1").arg(random.bounded(256), 2, 16, QLatin1Char('0')).toUpper();
        return bytes.join(QLatin1Char(':'));
    }
    if (type == QLatin1String("string edit")) {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QString word;
        // One to eleven letters, as the upper bound is left out. The - 1 below keeps the array's
        // closing zero byte out of the draw.
        for (int i = 0, n = random.bounded(1, 12); i < n; ++i)
            word += QLatin1Char(letters[random.bounded(int(sizeof letters) - 1)]);
        return word;
    }
    return QString();
}

// A value typed into one of the rows' boxes and the box left, or the Dec/Hex choice of a number
// turned; empty when no row takes typing.
QString TypeParameterValue(const QList<OneParamWidget *> &all, const QString &name, QRandomGenerator &random)
{
    QList<OneParamWidget *> rows;
    // A row whose limits are not plain numbers is left out here, since no number within them could
    // be worked out.
    for (OneParamWidget *row : all)
        if (row->LineEdit() && row->LineEdit()->isEnabled() && IsTypeable(row->GetRefParameter()))
            rows << row;
    if (rows.isEmpty())
        return QString();
    OneParamWidget *row = rows.at(random.bounded(rows.size()));
    // A copy, so the step can still be named from it after the page has reacted to the change.
    const RefParameter param = row->GetRefParameter();
    // Where the row has the choice, one draw in five turns the number's base instead of typing.
    // Index 0 is Dec and 1 is Hex, so 1 minus the index is the other one.
    if (row->TypeChoice() && row->TypeChoice()->isEnabled() && random.bounded(5) == 0) {
        const int choice = 1 - row->TypeChoice()->currentIndex();
        row->TypeChoice()->setCurrentIndex(choice);
        return name + " " + param.Name + (choice == 1 ? " in Hex" : " in Dec");
    }
    const QString text = TypedText(param, random);
    row->LineEdit()->setText(text);
    // setText() does not emit editingFinished(), which a box emits when a user leaves it, so the
    // row's slot is called directly.
    row->Value_LineEdit_editingFinished();
    return name + " " + param.Name + " typed " + text;
}

// A mode of one of the page's selectors (its empty entry or one it offers), or a switch of it.
template <class Page>
QString ChooseModeOrSwitch(Page *page, const QString &name, QRandomGenerator &random)
{
    // Works for peripheral and middleware pages alike, as both give these two lists. Switches that
    // are disabled are left out; a selector stays in, since its empty entry can be chosen in any
    // case.
    const QList<ProComboBox *> combos = page->GetComboBoxList();
    QList<ProCheckBox *> checks;
    for (ProCheckBox *box : page->GetCheckBoxList())
        if (box->isEnabled())
            checks << box;
    if (combos.isEmpty() && checks.isEmpty())
        return QString();
    // One draw over both lists, selectors first. With 3 selectors and 2 switches, 0 to 2 pick a
    // selector, and 3 and 4 become switches 0 and 1.
    const int s = random.bounded(combos.size() + checks.size());
    if (s < combos.size()) {
        ProComboBox *box = combos.at(s);
        // Entry 0, the empty one, is put in without a test, so `allowed` has something to draw
        // from even when the selector offers no mode.
        QVector<int> allowed{0};
        for (int i = 1; i < box->count(); ++i)
            if (box->IsItemAvailable(i))
                allowed << i;
        const int entry = allowed.at(random.bounded(allowed.size()));
        // The text is made before the change, because the page's reaction may alter the box.
        const QString step = name + " " + box->Name + " " + box->GetItemNameByText(box->itemText(entry));
        box->setCurrentIndex(entry);
        return step;
    }
    ProCheckBox *box = checks.at(s - combos.size());
    // Read before the click: a box that is checked now is being turned off.
    const QString step = name + " " + box->Name + (box->isChecked() ? " off" : " on");
    box->click();
    return step;
}

// A choice on the clock page as a hand makes it there: a divider or multiplier of its lists, a
// source among its radio buttons, a number typed into one of its boxes and Enter pressed.
QString ClockStep(FormConfiguration &w, QRandomGenerator &random)
{
    VN48MCUPLL *page = w.m_clockConfig ? w.m_clockConfig->Page() : nullptr;
    if (!page)
        return QString();
    // The clock page is opened before its widgets are looked at. From here on the function runs to
    // its end, which goes back to the pin page even when no widget was usable.
    w.ClockConfig_PushButton_Clicked();
    // Sorted: the page keeps them in a hash, whose order changes from run to run.
    QStringList all = page->WidgetNames();
    all.sort();
    QStringList names;
    for (const QString &name : qAsConst(all)) {
        QWidget *widget = page->Widget(qPrintable(name));
        // What the page shows: a mode's layout hides the other mode's boxes.
        if (!widget || !widget->isEnabled() || !widget->isVisibleTo(page))
            continue;
        auto *combo = qobject_cast<QComboBox *>(widget);
        auto *radio = qobject_cast<QRadioButton *>(widget);
        auto *edit = qobject_cast<QLineEdit *>(widget);
        // Only widgets on which a hand could change something: a list with at least two entries, a
        // radio button that is not on yet, a box that takes typing. A widget of another kind fails
        // the three casts and drops out.
        if ((combo && combo->count() > 1) || (radio && !radio->isChecked()) || (edit && !edit->isReadOnly()))
            names << name;
    }
    QString step;
    if (!names.isEmpty()) {
        const QString name = names.at(random.bounded(names.size()));
        QWidget *widget = page->Widget(qPrintable(name));
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // The entries the list lets a hand pick: one the page greys (the SysTick divider's
            // /8 while FreeRTOS runs) is not.
            QVector<int> offered;
            // Only a QStandardItemModel is asked for disabled entries; with another model each
            // entry counts as offered.
            auto *items = qobject_cast<QStandardItemModel *>(combo->model());
            for (int i = 0; i < combo->count(); ++i)
                if (!items || !items->item(i) || items->item(i)->isEnabled())
                    offered << i;
            // When no entry is enabled the current one is chosen again, so the step changes
            // nothing but still has a name.
            const int entry = offered.isEmpty() ? combo->currentIndex() : offered.at(random.bounded(offered.size()));
            combo->setCurrentIndex(entry);
            // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so
            // it is sent by hand for slots that listen to it.
            emit combo->activated(entry);
            step = "clock " + name + " " + combo->itemText(entry);
        } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            radio->click();
            step = "clock " + name + " on";
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // About the number shown: half, the same, twice, or a small whole number.
            const double shown = edit->text().section(QLatin1Char(' '), 0, 0).remove(QRegularExpression("[^0-9.]")).toDouble();
            const int pick = random.bounded(4);
            // With "8 MHz" shown the number read is 8, and the picks type 4, 8, 16 or a whole
            // number from 1 to 63. A box that shows no positive number gets the whole number,
            // since scaling zero would give zero again.
            const double typed = pick == 3 || shown <= 0 ? double(random.bounded(1, 64))
                                                         : shown * (pick == 0 ? 0.5 : pick == 1 ? 1.0 : 2.0);
            const QString text = QString::number(typed, 'g', 6);
            edit->setText(text);
            // setText() emits neither signal. The two follow in the order in which a line edit
            // sends them when Enter is pressed.
            emit edit->returnPressed();
            emit edit->editingFinished();
            step = "clock " + name + " typed " + text;
        }
    }
    // The clock page's changes are published before the window goes back to the pin page.
    w.m_clockConfig->PublishPendingChanges();
    w.PINConfig_PushButton_Clicked();
    return step;
}

// A change in one of the GPIO tables (the GPIO page's, a peripheral page's tab) as a hand makes it:
// a line's pin moved, one of its settings chosen, its label typed.
QString GpioTableStep(FormConfiguration &w, QRandomGenerator &random)
{
    QList<GPIOSettingWidget *> tables;
    if (w.m_gpioPage && w.m_gpioPage->GpioTable()->HasRows())
        tables << w.m_gpioPage->GpioTable();
    for (GPIOSettingWidget *table : w.m_ipGpioSettings)
        if (table && table->HasRows())
            tables << table;
    if (tables.isEmpty())
        return QString();
    GPIOSettingWidget *table = tables.at(random.bounded(tables.size()));
    w.GetSelectIPName(table == w.m_gpioPage->GpioTable() ? QStringLiteral("GPIO") : table->OwnerInstanceName());
    QTableWidget *cells = table->Table();
    if (cells->rowCount() == 0)
        return QString();
    const int line = random.bounded(cells->rowCount());
    // The columns a hand can change. The table is addressed by these constants, so its other
    // columns are never drawn.
    static const int columns[] = {GPIOSettingWidget::PinNameColumn,  GPIOSettingWidget::OutputLevelColumn,
                                  GPIOSettingWidget::TypeColumn,     GPIOSettingWidget::PullColumn,
                                  GPIOSettingWidget::ModeColumn,     GPIOSettingWidget::DriveColumn,
                                  GPIOSettingWidget::LabelColumn};
    const int column = columns[random.bounded(int(sizeof columns / sizeof *columns))];
    QTableWidgetItem *item = cells->item(line, column);
    QTableWidgetItem *pinItem = cells->item(line, GPIOSettingWidget::PinNameColumn);
    if (!item || !pinItem)
        return QString();
    // Put together before the change, so that a moved signal is named by the pin it left.
    const QString where = table->OwnerInstanceName() + " GPIO " + pinItem->text();
    table->TableLineClickedSlot(line, column);
    if (column == GPIOSettingWidget::LabelColumn) {
        // The empty entry takes a label away again.
        static const char *const labels[] = {"LED", "KEY", "Led_2", "SENSOR", "x1", ""};
        const QString label = QLatin1String(labels[random.bounded(int(sizeof labels / sizeof *labels))]);
        item->setText(label);
        return where + " label " + label;
    }
    // The editor is declared after its parent and so destroyed before it; the other way round both
    // the parent and the pointer would delete it.
    QWidget parent;
    std::unique_ptr<QWidget> editor(
        table->Delegate()->createEditor(&parent, QStyleOptionViewItem(), cells->model()->index(line, column)));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    if (!combo || combo->count() < 2)
        return QString();
    const int entry = random.bounded(combo->count());
    const QString text = combo->itemText(entry);
    if (column == GPIOSettingWidget::PinNameColumn) {
        combo->setCurrentIndex(entry);   // the editor moves the signal
        return where + " moved to " + text;
    }
    // For these columns the editor only tells which entries the cell offers. The chosen text goes
    // straight into the table's item, and the editor is dropped.
    item->setText(text);
    return where + " " + cells->horizontalHeaderItem(column)->text() + " " + text;
}

// An interrupt switched on or off, or a priority chosen, on the NVIC page or in a peripheral
// page's NVIC tab; now and then the priority grouping.
QString NvicStep(FormConfiguration &w, QRandomGenerator &random)
{
    if (!w.m_nvicPage)
        return QString();
    NVIC_Settings *table = nullptr;
    QString where;
    // One half of the draws goes to a peripheral page's tab, the other to the NVIC page, where one
    // in eight changes the grouping, so one draw in sixteen overall. The window must have at least
    // one peripheral page.
    if (random.bounded(2) == 0) {
        IP_ModeAndConfiguration *page = w.m_ipPages.at(random.bounded(w.m_ipPages.size()));
        if (!page->NVICPanel() || page->NVICPanel()->TabRecords().isEmpty())
            return QString();
        w.GetSelectIPName(page->GetInstanceName());
        table = page->NVICPanel();
        where = page->GetInstanceName() + " NVIC";
    } else {
        w.GetSelectIPName(QStringLiteral("NVIC"));
        if (random.bounded(8) == 0) {
            CustomComboBox1 *group = w.m_nvicPage->PriorityGroupComboBox();
            if (!group || !group->isEnabled() || group->count() < 2)
                return QString();
            const int entry = random.bounded(group->count());
            group->setCurrentIndex(entry);
            return "NVIC grouping " + group->itemText(entry);
        }
        table = w.m_nvicPage->GetNVICSettings();
        where = QStringLiteral("NVIC");
    }
    const int rows = table->Table()->rowCount();
    if (rows == 0)
        return QString();
    const int row = random.bounded(rows);
    const QString name = table->Table()->item(row, 0) ? table->Table()->item(row, 0)->text() : QString::number(row);
    // 0 clicks the enable box, 1 chooses the preemption priority, 2 the sub priority. Where the
    // row lacks that widget, or it is disabled, no step is taken and no other is tried.
    const int what = random.bounded(3);
    if (what == 0) {
        QCheckBox *box = table->EnableCheckBox(row);
        if (!box || !box->isEnabled())
            return QString();
        box->click();
        return where + " " + name + (box->isChecked() ? " on" : " off");
    }
    // The casts give both sides of the choice one common type, since the two functions may return
    // different classes.
    QComboBox *priority = what == 1 ? static_cast<QComboBox *>(table->PreemptionComboBox(row))
                                    : static_cast<QComboBox *>(table->SubComboBox(row));
    if (!priority || !priority->isEnabled() || priority->count() < 2)
        return QString();
    const int entry = random.bounded(priority->count());
    priority->setCurrentIndex(entry);
    emit priority->activated(entry);
    return where + " " + name + (what == 1 ? " preemption " : " sub ") + priority->itemText(entry);
}

// A DMA request added (a name of the list the new row offers), deleted, or one of its settings
// chosen, in a peripheral page's DMA tab or on a DMA page (its controller's tab or MemToMem).
QString DmaStep(FormConfiguration &w, QRandomGenerator &random)
{
    // A panel is kept with the name of the page it stands on, because that page has to be selected
    // before the panel is used.
    QList<QPair<QString, DMASettingWidget *>> panels;
    for (IP_ModeAndConfiguration *page : w.m_ipPages)
        for (DMASettingWidget *panel : page->DMAPanels())
            panels.append({page->GetInstanceName(), panel});
    for (DMA_Configuration *page : w.m_dmaPages)
        for (DMASettingWidget *panel : {page->RequestTable(), page->MemToMemTable()})
            if (panel)
                panels.append({page->PageName(), panel});
    if (panels.isEmpty())
        return QString();
    const auto chosen = panels.at(random.bounded(panels.size()));
    DMASettingWidget *panel = chosen.second;
    w.GetSelectIPName(chosen.first);
    QTableWidget *table = panel->RequestTable();
    const QString where = chosen.first + " DMA";
    // 0 adds a request, 1 deletes one, 2 and 3 choose a setting. An empty table adds one whatever
    // is drawn, as there is nothing yet to delete or set.
    const int what = random.bounded(4);
    if (what == 0 || table->rowCount() == 0) {
        panel->AddButtonClickedSlot();
        const int row = table->rowCount() - 1;
        // A new row has the list of request names in its first cell. Without such a list in the
        // last row, or with nothing in it, the step is reported as refused; that text is not
        // empty, so the step still counts as taken.
        auto *names = row >= 0 ? qobject_cast<QComboBox *>(table->cellWidget(row, 0)) : nullptr;
        if (!names || names->count() == 0)
            return where + " add refused";
        const QString name = names->itemText(random.bounded(names->count()));
        panel->TableRequestNameComboBoxChanged(name);
        return where + " add " + name;
    }
    const int row = random.bounded(table->rowCount());
    const QString name = table->item(row, 0) ? table->item(row, 0)->text() : QString::number(row);
    // Both the current cell and the clicked slot are set, as a real click would do, so that a
    // delete or a setting applies to the request named here.
    table->setCurrentCell(row, 0);
    panel->TableLineClickedSlot(row, 0);
    // The clicked request's settings come at the panel's next tick, as on the screen: before it the
    // rows are the last request's shown, or none in a window opened since.
    panel->HandleTimeout();
    if (what == 1) {
        panel->DelButtonClickedSlot();
        return where + " delete " + name;
    }
    const QString choice = ChooseParameterValue(panel->ParamRows(), where + " " + name, random);
    return choice;
}

// A page's "Reset Configuration" pressed and its question answered Yes: its settings back to the
// description's, its modes kept.
QString ResetStep(FormConfiguration &w, QRandomGenerator &random)
{
    const int count = w.m_ipPages.size() + w.m_midPages.size();
    if (count == 0)
        return QString();
    // One number over both lists, peripheral pages first: with 5 peripheral and 2 middleware
    // pages, 6 is the middleware page at index 1. The name and the button below must split it in
    // the same way.
    const int at = random.bounded(count);
    const QString name = at < w.m_ipPages.size() ? w.m_ipPages.at(at)->GetInstanceName()
                                                 : w.m_midPages.at(at - w.m_ipPages.size())->PageName();
    w.GetSelectIPName(name);
    // The page's own button: its text is the interface language's.
    QPushButton *button = at < w.m_ipPages.size() ? w.m_ipPages.at(at)->ResetButton()
                                                  : w.m_midPages.at(at - w.m_ipPages.size())->ResetButton();
    // isVisible() holds only when the window itself is shown, unlike isVisibleTo() used for the
    // parameter rows, so in a window that is not on screen no reset is made.
    if (button && button->isVisible() && button->isEnabled()) {
        // Null when another message service is in place; the button is then clicked without an
        // answer prepared.
        auto *messages = dynamic_cast<RecordingMessageService *>(&MessageService::instance());
        // The answer has to be queued before the click, since the question comes up while the
        // click is handled. The length taken here tells afterwards whether it was used: if the
        // queue is still longer than this, the Yes is at its end and is taken back.
        const int queued = messages ? messages->answers.size() : 0;
        if (messages)
            messages->answers.enqueue(QMessageBox::Yes);
        button->click();
        // An answer the page did not ask for answers nothing later.
        while (messages && messages->answers.size() > queued)
            messages->answers.removeLast();
        return name + " configuration reset";
    }
    return QString();
}

} // namespace

QString TakeRandomStep(FormConfiguration &w, QRandomGenerator &random, Reach reach)
{
    // The reach sets how many kinds can be drawn. 0 to 2 are pins, 3 to 9 a peripheral's mode or
    // switch, 10 to 12 its parameter lists, 13 a middleware mode or switch. Edits adds 14 and 15
    // for typing on a peripheral page, 16 for middleware lists, 17 and 21 for middleware typing,
    // 18 clock, 19 GPIO, 20 NVIC, 22 DMA and 23 reset. Kinds added at the end leave the smaller
    // reaches as they are.
    const int kind = random.bounded(reach == Reach::Edits ? 24 : reach == Reach::Parameters ? 14 : 10);
    if (kind == 23)
        return ResetStep(w, random);
    if (kind == 22)
        return DmaStep(w, random);
    if (kind == 18)
        return ClockStep(w, random);
    if (kind == 19 || kind == 20)
        return kind == 19 ? GpioTableStep(w, random) : NvicStep(w, random);
    if (kind < 3) {
        QVector<int> pins;
        // Only pins that are not remapped and have functions are drawn from; the device must have
        // at least one of them.
        for (int i = 0; i < w.m_devicePinInfo->pinsList.size(); ++i)
            if (w.m_devicePinInfo->pinsList.at(i).NotRemapped && !w.m_devicePinInfo->pinsList.at(i).FunctionList.isEmpty())
                pins.append(i);
        // A copy, so the pin's name and functions stay as they were drawn while the window changes
        // its own list.
        const MCUPinsBaseInfo pin = w.m_devicePinInfo->pinsList.at(pins.at(random.bounded(pins.size())));
        const QString function = kind == 0 ? QStringLiteral("Reset_State")
                                           : pin.FunctionList.at(random.bounded(pin.FunctionList.size())).Func;
        // The result is not looked at: the step is named whether or not the drawn pin offered the
        // function.
        ChooseOnPin(w, pin.PinName, function);
        return pin.PinName + " " + function;
    }
    if (kind == 13 || kind == 16 || kind == 17 || kind == 21) {
        if (w.m_midPages.isEmpty())
            return QString();
        Mid_ModeAndConfiguration *page = w.m_midPages.at(random.bounded(w.m_midPages.size()));
        w.GetSelectIPName(page->PageName());
        if (kind == 16)
            return ChooseParameterValue(ParameterRows(page), page->PageName(), random);
        if (kind == 17 || kind == 21)
            return TypeParameterValue(ParameterRows(page), page->PageName(), random);
        return ChooseModeOrSwitch(page, page->PageName(), random);
    }
    IP_ModeAndConfiguration *page = w.m_ipPages.at(random.bounded(w.m_ipPages.size()));
    w.GetSelectIPName(page->GetInstanceName());
    // The branches above have returned for 16 and beyond, so only 14 and 15 arrive here, and only
    // 10 to 12 at the next test. Moving either test up would take kinds away from the others.
    if (kind >= 14)
        return TypeParameterValue(ParameterRows(page), page->GetInstanceName(), random);
    if (kind >= 10)
        return ChooseParameterValue(ParameterRows(page), page->GetInstanceName(), random);
    return ChooseModeOrSwitch(page, page->GetInstanceName(), random);
}

// Each round publishes what is waiting and then runs the event loop, so that a request made during
// one round is served in the next. The number of rounds is fixed; the function does not check that
// the pages have come to rest.
void LetThePagesSettle(FormConfiguration &w)
{
    // A page's reaction may ask another page for a pass in turn.
    for (int round = 0; round < 3; ++round) {
        w.PublishPendingChanges();
        QCoreApplication::processEvents();
    }
}

QString TakeRoadStep(FormConfiguration &w, QRandomGenerator &random)
{
    const QString taken = TakeRandomStep(w, random, Reach::Edits);
    LetThePagesSettle(w);
    // A draw that found nothing to do is given as "-", so a list of steps keeps one entry for each
    // draw.
    return taken.isEmpty() ? QStringLiteral("-") : taken;
}

void FinishRoad(FormConfiguration &w, RecordingMessageService &messages, const QString &path, RoadOutcome *outcome)
{
    QCoreApplication::processEvents();
    // The design is saved before the code view is opened, so the saved text shows the state that
    // the steps left.
    outcome->saved = SavedWithoutLocation(w, path);
    // Messages so far are counted first; mid() then keeps only those that opening the code view
    // brought up.
    const int said = messages.messages.size();
    w.CodeView_PushButton_Clicked();
    outcome->asked = messages.texts().mid(said);
    outcome->code = FileTree(AppPaths::codeViewDir() + "/project");
}

QString CodeThatDiffers(const QMap<QString, QByteArray> &first, const QMap<QString, QByteArray> &second,
                        const QString &a, const QString &b)
{
    // Gives an empty text when both trees have the same files with the same bytes. For a file that
    // differs only the first differing line is shown.
    QStringList lines;
    for (auto it = first.constBegin(); it != first.constEnd(); ++it) {
        if (!second.contains(it.key())) {
            lines << "only " + a + ": " + it.key();
            continue;
        }
        if (second.value(it.key()) == it.value())
            continue;
        const QList<QByteArray> x = it.value().split('\n'), y = second.value(it.key()).split('\n');
        int i = 0;
        while (i < x.size() && i < y.size() && x.at(i) == y.at(i))
            ++i;
        // The last arg() puts in its four texts in one pass, so a "%1" inside a line of code is
        // not taken for a place to fill.
        lines << it.key() + QStringLiteral(" line %1:\n  %2: %3\n  %4: %5")
                                 .arg(i + 1)
                                 .arg(a, QString::fromUtf8(x.value(i)), b, QString::fromUtf8(y.value(i)));
    }
    // The loop above walks the files of the first tree only, so those that just the second one has
    // are found here.
    for (auto it = second.constBegin(); it != second.constEnd(); ++it)
        if (!first.contains(it.key()))
            lines << "only " + b + ": " + it.key();
    return lines.join('\n');
}

void AddRoadChipRows()
{
    QTest::addColumn<QString>("chip");
    QTest::addColumn<int>("seed");
    // Three fields split by commas, the second of which names the row: the first entry gives
    // "VN48C539VGT7 seed 1" and "VN48C539VGT7 seed 2". Four chips with two seeds make eight rows.
    const char *const chips[] = {"VN48C539,VN48C539VGT7,LQFP100", "VN48C512,VN48C512CCT7,LQFP48",
                                 "VN48D240,VN48D240RCT7,LQFP64", "VN48C652,VN48C652VGT7,LQFP100"};
    for (const char *chip : chips)
        for (int seed = 1; seed <= 2; ++seed)
            QTest::newRow(qPrintable(QString("%1 seed %2").arg(QString(chip).section(',', 1, 1)).arg(seed)))
                << QString(chip) << seed;
}

// Counted, not looked up: a line that also stands in another element (two timers' same mode)
// still shows when one of them loses it.
QString LinesThatDiffer(const QByteArray &a, const QByteArray &b)
{
    QStringList left = QString::fromUtf8(a).split('\n');
    QStringList right = QString::fromUtf8(b).split('\n');
    // Runs backwards, so that removing a line does not shift those still to be looked at. A line
    // found on the right is used up there: x, y, x against x, y leaves one "- x". A line that only
    // changed its place is not reported.
    for (int i = left.size() - 1; i >= 0; --i) {
        const int at = right.indexOf(left.at(i));
        if (at >= 0) {
            right.removeAt(at);
            left.removeAt(i);
        }
    }
    QStringList lines;
    for (const QString &line : qAsConst(left))
        lines << "- " + line.trimmed();
    for (const QString &line : qAsConst(right))
        lines << "+ " + line.trimmed();
    return lines.join('\n');
}

QStringList FocusOrder(IP_ModeAndConfiguration *page)
{
    QStringList order;
    // Walks the whole window's order and keeps the widgets inside this page, in the order the Tab
    // key reaches them.
    for (QWidget *w : TabOrder(page->window())) {
        if (!page->isAncestorOf(w))
            continue;
        // Tested first, so a direct child of the parameter panel counts as "parameters" whatever
        // kind of widget it is, once for each such child. Widgets of a kind not listed below leave
        // no entry.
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

bool TakeClockStep(FormConfiguration &window, const char *widget, const QString &entry)
{
    // Unlike ClockStep(), which draws its widget, this takes a named one and reports false when
    // the page, the widget or the list entry does not exist. `entry` is the text of a list's entry
    // or what is typed into a box; a radio button ignores it.
    VN48MCUPLL *page = window.m_clockConfig ? window.m_clockConfig->Page() : nullptr;
    QWidget *part = page ? page->Widget(widget) : nullptr;
    if (!part)
        return false;
    window.ClockConfig_PushButton_Clicked();
    if (auto *combo = qobject_cast<QComboBox *>(part)) {
        int index = -1;
        // Stops at the first entry that matches once the blanks around its text are taken off; the
        // case of the letters has to match.
        for (int i = 0; i < combo->count() && index < 0; ++i)
            index = combo->itemText(i).trimmed() == entry ? i : -1;
        if (index < 0)
            return false;
        combo->setCurrentIndex(index);
        // Sent by hand as in ClockStep(), because setting the index or the text from code does not
        // emit the signals of a user's action.
        emit combo->activated(index);
    } else if (auto *radio = qobject_cast<QRadioButton *>(part)) {
        radio->click();
    } else if (auto *edit = qobject_cast<QLineEdit *>(part)) {
        edit->setText(entry);
        emit edit->returnPressed();
        emit edit->editingFinished();
    } else {
        return false;
    }
    window.m_clockConfig->PublishPendingChanges();
    window.PINConfig_PushButton_Clicked();
    LetThePagesSettle(window);
    return true;
}

QString TakeRandomClockStep(FormConfiguration &window, QRandomGenerator &random)
{
    const QString step = ClockStep(window, random);
    LetThePagesSettle(window);
    return step;
}

bool TakeWrittenStep(FormConfiguration &window, const QString &step)
{
    bool done = false;
    // A step has one of three forms: "pin=function", "page:selector=mode", or "page:switch" with "
    // off" after it to turn the switch off. The colon is looked for first, so a pin's function
    // must not contain one.
    if (!step.contains(':')) {
        done = ChooseOnPin(window, step.section('=', 0, 0), step.section('=', 1));
    } else if (step.contains('=')) {
        done = ChooseMode(window, step.section(':', 0, 0), step.section(':', 1).section('=', 0, 0),
                          step.section('=', 1));
    } else if (IP_ModeAndConfiguration *page = Page(window, step.section(':', 0, 0))) {
        // The ending " off" is four characters long and is cut from the switch's name: "X:Y off"
        // looks for the switch "Y" on page "X". The page is looked up with Page(), so this form
        // reaches peripheral pages only.
        const bool off = step.endsWith(QLatin1String(" off"));
        const QString name = step.section(':', 1).chopped(off ? 4 : 0);
        if (ProCheckBox *box = page->ModeCheckBox(name)) {
            // setChecked() rather than click(): a switch already in the wanted state stays there,
            // and the step still counts as done.
            box->setChecked(!off);
            done = true;
        }
    }
    LetThePagesSettle(window);
    return done;
}

bool ChooseMode(const FormConfiguration &window, const QString &page, const QString &selector,
                const QString &mode)
{
    // A peripheral page's selector goes first; the middleware pages are searched only while none
    // has been found. The pages are not given time to react here, which is left to the caller.
    IP_ModeAndConfiguration *p = Page(window, page);
    ProComboBox *box = p ? p->ModeComboBox(selector) : nullptr;
    // A middleware page's selector, by its name.
    for (Mid_ModeAndConfiguration *m : window.m_midPages)
        if (!box && m->PageName() == page)
            for (ProComboBox *c : m->GetComboBoxList())
                if (c->Name == selector)
                    box = c;
    if (!box)
        return false;
    // An empty mode means the selector's empty choice, which is no item of Items() and so is not
    // found by the search below.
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
    // The failures return texts that no saved design would equal, so a comparison with a written
    // one shows them.
    if (!window.WriteDesignFile(path))
        return QByteArray("<not written>");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<not read>");
    QByteArray kept;
    // The project's name and location depend on where the file is saved, so without their lines
    // the same design saved under two paths compares equal. This relies on each of the two
    // elements having a line to itself.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.contains("<ProjectName>") && !line.contains("<ProjectLocation>"))
            kept += line + '\n';
    return kept;
}

void NewDesignWindow::check(const QString &pageName, const QString &box)
{
    // Checked before the next line follows both pointers. On a failure QVERIFY2 returns from this
    // function only, so the calling test goes on unless it looks for the failure itself.
    QVERIFY2(page(pageName) && page(pageName)->ModeCheckBox(box), qPrintable(pageName + " " + box));
    page(pageName)->ModeCheckBox(box)->setChecked(true);
}

QString NewDesignWindow::savedEdited(const QString &name, const QByteArray &from, const QByteArray &to)
{
    const QString path = dir.file(name);
    if (!w.WriteDesignFile(path))
        return QString();
    QByteArray text = ReadFileBytes(path);
    // A text that does not occur gives an empty path, so a test cannot go on with a design that
    // was never edited. Where it does occur, each occurrence is replaced, and the result
    // overwrites the file just saved.
    if (!text.contains(from))
        return QString();
    text.replace(from, to);
    return WriteFileBytes(path, text) ? path : QString();
}

} // namespace windowsteps
