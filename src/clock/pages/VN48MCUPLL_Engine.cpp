// The interpreter of a clock page's tables: widgets, connections, tool tips, display rows,
// checks, peripheral clocks, the design-file element, defaults and the bus popups.
#include "VN48MCUPLL.h"

#include "ClockPageStyles.h"
#include "chipdb/ValueHelpers.h"
#include "chipdb/XmlDocumentFile.h"
#include "clock/ClockKindProfile.h"
#include "services/MessageService.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/WidgetStyles.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QGraphicsProxyWidget>
#include <QRegExpValidator>
#include <QTimer>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace clockspec;

namespace {
// A list button shows the right arrow while its popup is closed and the down arrow while it is
// open. Code that changes a popup's visibility must set the icon along with it.
const char *const RightIcon = ":/image/btn_right_slider_hover.png";
const char *const DownIcon = ":/image/btn_down_slider_hover.png";
// SaveSettings writes this element and ReadClockElement looks for it under the document's root.
// Changing the name would leave designs saved before the change without readable clock settings.
const char *const ElementName = "ClockConfiguration";

// Derives the caption's object name from its box's: "usb_LineEdit" gives "usb_Caption". A name
// without "_LineEdit" comes back unchanged, and caption and box would then share one key in the
// widget table.
QString CaptionName(const char *boxName)
{
    QString name = QLatin1String(boxName);
    name.replace(QLatin1String("_LineEdit"), QLatin1String("_Caption"));
    return name;
}

// Splits a blank-separated list from the tables. Runs of blanks give no empty entries, so "A  B"
// yields two words.
QStringList Words(const char *names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

// ---- widgets -----------------------------------------------------------------------------------

QWidget *VN48MCUPLL::BuildRow(const WidgetRow &row, int x, int y)
{
    const QString text = QString::fromLatin1(row.text ? row.text : "");
    // Makes the widget a row describes and returns it unnamed: BuildInSlice sets the object name
    // and registers it afterwards. The x and y come from PlaceOf and can differ from the row's own
    // place.
    switch (row.kind) {
    case WidgetKind::Label: {
        // A stacking value of 0 or more is passed on; a negative one means that the row asks for
        // none.
        QLabel *label = row.z >= 0 ? CreateLabelAt(text, x, y, row.z, row.pointSize, row.weight)
                                   : CreateLabel(text, x, y, row.pointSize, row.weight);
        if (row.flags & DarkGreenText)
            SetLabelTextColor(label, Qt::darkGreen);
        if (row.style)
            label->setStyleSheet(QLatin1String(row.style));
        return label;
    }
    case WidgetKind::LineEdit: {
        QLineEdit *edit = CreateLineEdit(text, x, y, row.width);
        QFont font = edit->font();
        font.setPointSize(row.pointSize);
        font.setWeight(row.weight);
        edit->setFont(font);
        edit->setReadOnly(row.flags & ReadOnly);
        if (row.flags & FixedWidth)
            edit->setFixedWidth(row.width);
        if (row.height > 0)
            edit->setFixedHeight(row.height);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        // The pattern limits the characters, not the value, so ranges are judged where the text is
        // read. Texts set by code do not pass through a validator at all.
        if (row.flags & NumberInput)
            edit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9\\.]+$")), edit));
        // Set after the number pattern because a line edit holds one validator: for a factor's box
        // the factor's own pattern replaces the general one.
        if (const FactorInput *factor = FactorOf(row.name))
            edit->setValidator(new QRegExpValidator(QRegExp(QLatin1String(factor->pattern)), edit));
        if (row.style)
            edit->setStyleSheet(QLatin1String(row.style));
        return edit;
    }
    case WidgetKind::FrequencyBox: {
        QLineEdit *box = CreateFrequencyBox(x, y);
        box->setText(text);
        if (row.flags & NumberInput)
            box->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9\\.]+$")), box));
        if (row.flags & DarkGreenText)
            SetLineEditTextColor(box, Qt::darkGreen);
        return box;
    }
    case WidgetKind::LabeledBox: {
        // In this kind of row the text belongs to the caption, 85 to the right of the box and 3
        // below its top; the box itself starts without a text.
        QLabel *caption = CreateLabel(text, x + 85, y + 3, row.pointSize, 0);
        caption->setObjectName(CaptionName(row.name));
        // The caption is registered here because the caller registers just the widget that is
        // returned, which is the box.
        widgets.insert(caption->objectName(), caption);
        return CreateFrequencyBox(x, y);
    }
    case WidgetKind::ComboBox: {
        CustomComboBox1 *combo = CreateComboBox(x, y, row.width, row.z);
        if (row.height > 0)
            combo->setFixedHeight(row.height);
        if (row.items) {
            // The items keep the table's order, since ApplySetting selects an item by its index.
            QStringList items;
            for (const Choice &choice : row.items->choices)
                items << QString::fromLatin1(choice.text);
            combo->insertItems(0, items);
        }
        if (row.maxVisibleItems > 0)
            combo->setMaxVisibleItems(row.maxVisibleItems);
        return combo;
    }
    case WidgetKind::RadioButton:
        return CreateRadioButton(x, y);
    case WidgetKind::ListButton:
        return CreateListButton(x, y);
    }
    // Reached only by a kind without a case above. BuildInSlice uses the result without a null
    // test, so a new widget kind needs its own case here.
    return nullptr;
}

QPoint VN48MCUPLL::PlaceOf(const char *name, int x, int y) const
{
    // Starts from the row's own place and lets the page's moves replace it. When several moves
    // name the same widget, the last one counts.
    QPoint at(x, y);
    for (const Move &move : spec->moves)
        if (qstrcmp(move.name, name) == 0)
            at = QPoint(move.x, move.y);
    return at;
}

// While this is not 0, BuildWidgets just marks the page as pending and the widgets are made by
// later BuildInSlice calls. At 0 the page is built at once.
int VN48MCUPLL::buildLater = 0;

void VN48MCUPLL::BuildWidgets(const ClockPageSpec &pageSpec)
{
    // The page keeps a pointer to the tables, not a copy, so the spec has to outlive the page.
    spec = &pageSpec;
    nextRow = 0;
    // Before the widgets: set afterwards, the sheet would polish every one of them again.
    setStyleSheet(QLatin1String(clockstyle::ToolTip));
    buildPending = true;
    if (buildLater == 0)
        BuildInSlice(-1);
}

// Makes the page in steps that can be resumed: nextRow remembers the next row, false asks for
// another call and true says that the page stands. A negative budget sets no time limit. The radio
// groups and FinishConstruct follow the last row, because both need the widgets in place.
bool VN48MCUPLL::BuildInSlice(qint64 budgetNs)
{
    if (!buildPending)
        return true;
    QElapsedTimer clock;
    clock.start();
    // The widgets wait off the page until it is first shown (PlaceWidgets).
    building = true;
    const Span<WidgetRow> &rows = spec->widgets;
    // The budget is tested between rows, so a slow row can overrun it.
    const auto spent = [&clock, budgetNs] { return budgetNs >= 0 && clock.nsecsElapsed() > budgetNs; };
    // A row at least in every slice.
    bool began = false;
    // With three rows that each overrun the budget, the first three calls make one row each and
    // return false, the third because its time is spent. The fourth makes no row, so began stays
    // false and it goes on to the groups.
    while (nextRow < rows.count) {
        if (began && spent())
            break;
        began = true;
        const WidgetRow &row = rows.data[nextRow++];
        // nextRow has already moved on, so a row for a widget the page lacks is passed over for
        // good and not tried again in the next slice.
        if (spec->Lacks(row.name))
            continue;
        const QPoint at = PlaceOf(row.name, row.x, row.y);
        // The table is constant, so a changed stacking value goes into a copy. A move with a
        // negative z changes the place alone and leaves the row's stacking as it was.
        WidgetRow placed = row;
        for (const Move &move : spec->moves)
            if (move.z >= 0 && qstrcmp(move.name, row.name) == 0)
                placed.z = move.z;
        // Set just for the duration of BuildRow, and true when the row brings a style sheet of its
        // own.
        nextStyled = row.style != nullptr;
        QWidget *widget = BuildRow(placed, at.x(), at.y());
        nextStyled = false;
        // The object name doubles as the key in the widget table. A second row of the same name
        // would take the first one's place there.
        widget->setObjectName(QLatin1String(row.name));
        widgets.insert(widget->objectName(), widget);
    }
    // Cleared at the end of every slice, because UserChangeOnPage takes no signal for the user's
    // while it is set, and the caller has control again between slices.
    building = false;
    // The rest of the making is a slice of its own when this one is spent.
    if (nextRow < rows.count || (began && spent()))
        return false;
    // The bus lists hold no state but whether they are open: they are made with the drawing.
    popupsWaiting = spec->popups.count > 0;
    for (const RadioGroup &group : spec->radioGroups) {
        auto *buttons = new QButtonGroup(this);
        buttons->setExclusive(true);
        // Buttons the page lacks are left out of the group. An index therefore refers to the
        // table's button list, as in CheckedIndex, and not to the position in the QButtonGroup.
        for (const char *name : group.buttons)
            if (auto *radio = PartAs<QRadioButton>(name))
                buttons->addButton(radio);
        groups.insert(QLatin1String(group.name), buttons);
    }
    // Cleared before FinishConstruct, so that a BuildInSlice call made from within it returns at
    // once instead of making the groups a second time.
    buildPending = false;
    FinishConstruct();
    return true;
}

// Makes the bus lists, all hidden, so the first toggle of each one shows it. The flag is cleared
// first, which keeps TogglePopup from making them again.
void VN48MCUPLL::BuildPopups()
{
    popupsWaiting = false;
    for (const Popup &popup : spec->popups) {
        const QPoint at = PlaceOf(popup.name, popup.x, popup.y);
        QDialog *list = CreateBusPeripheralList(Words(popup.names), at.x(), at.y(), popup.spacing, popup.z);
        list->setVisible(false);
        list->setObjectName(QLatin1String(popup.name));
        widgets.insert(list->objectName(), list);
    }
    FitSceneRect();
}

// A row's name can stand for a radio group, which is connected button by button, or for a single
// widget. The group is looked up first. A name that is neither leaves the sender list empty and
// makes no connection, so a table may name widgets this page lacks.
void VN48MCUPLL::ConnectWidgets()
{
    for (const Connection &c : spec->connections) {
        QList<QWidget *> senders;
        if (QButtonGroup *group = groups.value(QLatin1String(c.widget))) {
            for (QAbstractButton *button : group->buttons())
                senders << button;
        } else if (QWidget *widget = Part(c.widget)) {
            senders << widget;
        }
        // Qt's SIGNAL and SLOT macros mark signatures with a leading 2 and 1; the same marks are
        // put on here because the names come from a table. "toggled(bool)" becomes
        // "2toggled(bool)". Qt matches them at run time, so a misspelt name compiles and merely
        // gives a warning.
        const QByteArray signal = QByteArray("2") + c.signal;
        const QByteArray slot = QByteArray("1") + c.slot;
        for (QWidget *sender : qAsConst(senders))
            connect(sender, signal.constData(), this, slot.constData());
    }
}

// Sets translated tool tips and threshold texts outright, so running it again replaces the earlier
// ones. Widgets the page lacks are skipped, and each tip gets a line end after its text.
void VN48MCUPLL::ApplyToolTips()
{
    for (const ToolTip &tip : spec->toolTips)
        if (QWidget *widget = Part(tip.widget))
            widget->setToolTip(PageText(tip.text) + QLatin1Char('\n'));
    const auto nameTips = [this](const Span<ClockOutOption> &options) {
        for (const ClockOutOption &option : options)
            if (option.toolTip)
                if (QWidget *label = Part(option.nameLabel))
                    label->setToolTip(PageText(option.toolTip) + QLatin1Char('\n'));
    };
    nameTips(spec->clockOut);
    for (const ClockOutGroup &group : spec->clockOutGroups)
        nameTips(group.options);
    for (const ThresholdLabel &row : spec->thresholdLabels)
        if (auto *label = PartAs<QLabel>(row.label))
            label->setText(PageText(row.text));
}

QString VN48MCUPLL::PageText(const char *text) const
{
    // The translation context is the class name of the actual object, so a derived page with its
    // own meta-object looks its table texts up under its own name. The tr calls here use the base
    // class instead. Without a translation the source text comes back.
    return QCoreApplication::translate(metaObject()->className(), text);
}

// The unit just selects the wording: null or empty gives the line without MHz, as the factor check
// needs, and any other text gives the one with MHz. Its own content is not shown.
QString VN48MCUPLL::RangeErrorText(const char *message, double low, double high, const QString &typed,
                                   const char *unit) const
{
    const QString range = unit && *unit ? tr("Allowed: %1 MHz to %2 MHz; typed: \"%3\".")
                                        : tr("Allowed: %1 to %2; typed: \"%3\".");
    // The typed text is filled in last, so a percent marker the user typed cannot be taken for a
    // place that a later value should fill.
    return PageText(message) + QLatin1Char('\n') + range.arg(low).arg(high).arg(typed);
}

namespace {
// These names also identify a clock: LimitBreaks keeps one break per name. The four PLL values
// share a name and so give one line at most.
QString ClockNameOf(ClockValue value)
{
    switch (value) {
    case ClockValue::Sclk: return VN48MCUPLL::tr("The system clock");
    case ClockValue::Ahb: return VN48MCUPLL::tr("The AHB clock");
    case ClockValue::Systick: return VN48MCUPLL::tr("The SysTick clock");
    case ClockValue::Apb1: return VN48MCUPLL::tr("The APB1 clock");
    case ClockValue::Apb1Tmr: return VN48MCUPLL::tr("The APB1 timer clock");
    case ClockValue::Apb2: return VN48MCUPLL::tr("The APB2 clock");
    case ClockValue::Apb2Tmr: return VN48MCUPLL::tr("The APB2 timer clock");
    case ClockValue::Apb3: return VN48MCUPLL::tr("The APB3 clock");
    case ClockValue::Adc: return VN48MCUPLL::tr("The ADC clock");
    case ClockValue::Usb: return VN48MCUPLL::tr("The USB clock");
    case ClockValue::Pll:
    case ClockValue::PllHalf:
    case ClockValue::PllQuarter:
    case ClockValue::PllU: return VN48MCUPLL::tr("The PLL output");
    // Values without a name of their own share this one, so LimitBreaks would list just the first
    // of them. A clock that is to be reported separately needs its own case.
    default: return VN48MCUPLL::tr("A clock");
    }
}

// Three decimals as the boxes show them, without trailing zeros.
QString LimitNumber(double value)
{
    // "96.000" becomes "96" and "12.500" becomes "12.5". The loop ends as soon as the point is
    // gone, which keeps the zeros of a whole number: "100.000" gives "100", not "1".
    QString text = QString::number(value, 'f', 3);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}
} // namespace

// Takes the limit of the first display row that shows this clock, counts as an error and has its
// box on the page. Infinity stands for no limit, so a caller can compare without a special case.
double VN48MCUPLL::LimitOfClock(ClockValue value) const
{
    if (spec)
        for (const DisplayRow &row : spec->display)
            if (row.value == value && row.error && Part(row.box))
                return LimitOf(row.limit, row.fixedLimit);
    return std::numeric_limits<double>::infinity();
}

// Works out afresh which clocks are beyond their limits, from the model and the checked buttons:
// first the display rows, then the sources of the enabled peripherals. It changes nothing, and
// gives an empty list before the page has a spec.
QList<VN48MCUPLL::LimitBreak> VN48MCUPLL::LimitBreaks() const
{
    QList<LimitBreak> breaks;
    if (!spec)
        return breaks;
    // The first break found for a clock name stands and later ones are dropped, so display rows
    // take precedence over peripheral sources.
    const auto add = [&breaks](const QString &clock, double value, double limit, bool below, bool askOnly = false) {
        for (const LimitBreak &b : qAsConst(breaks))
            if (b.clock == clock)
                return;
        breaks.append({clock, value, limit, below, askOnly});
    };
    for (const DisplayRow &row : spec->display) {
        const QWidget *box = Part(row.box);
        // Skips rows that are not on the page, do not count as errors, are disabled, or are greyed
        // because their condition does not hold.
        if (!box || !row.error || (row.whileEnabled && !box->isEnabled()) || !PageFlagOf(row.greyUnless))
            continue;
        const double value = ClockValueOf(row.value);
        const double limit = LimitOf(row.limit, row.fixedLimit);
        // The ADC clock is marked as one to ask about: RunChecks takes it out of the refusals and
        // leaves it to the warning steps. The lower bound is tested just when the upper one holds,
        // and just in the PLL mode the row names; a negative lowMode means that there is none.
        if (value > limit)
            add(ClockNameOf(row.value), value, limit, false, row.value == ClockValue::Adc);
        else if (row.lowMode >= 0 && model.pllMode == row.lowMode && value < row.low)
            add(ClockNameOf(row.value), value, row.low, true);
    }
    for (const PeripheralClock &selector : spec->peripheralClocks) {
        const int index = CheckedIndex(selector.group);
        // The peripheral has to be on, and the checked button needs an entry in the sources. An
        // index of -1 means that no button of the group is checked.
        if (!(model.*selector.enabled) || index < 0 || index >= selector.sources.count)
            continue;
        if (selector.typed && index == selector.typed->index)
            continue; // a typed clock is judged where it is typed
        const SelectorSource &source = selector.sources.data[index];
        if (!source.error)
            continue;
        // Zero in limitOn means that the source is judged by its own clock. Otherwise the named
        // clock is compared and reported: with SclkHalf as source, Sclk as limitOn and a system
        // clock of 240 MHz, 240 is judged and not 120.
        const double judged = source.limitOn == ClockValue::Zero ? ClockValueOf(source.value) : ClockValueOf(source.limitOn);
        const double limit = LimitOf(source.limit, source.fixedLimit);
        if (judged > limit)
            add(tr("The %1 clock").arg(QLatin1String(selector.peripheral)), judged, limit, false);
    }
    return breaks;
}

// Gives one line per break, in the order of the list, and an empty text for an empty list. The
// values are rounded to three decimals for showing; the judging was done on the full ones.
QString VN48MCUPLL::LimitBreakText(const QList<LimitBreak> &breaks) const
{
    QStringList lines;
    for (const LimitBreak &b : breaks)
        lines << (b.below ? tr("%1 is %2 MHz, below its limit of %3 MHz.") : tr("%1 is %2 MHz, above its limit of %3 MHz."))
                     .arg(b.clock, LimitNumber(b.value), LimitNumber(b.limit));
    return lines.join(QLatin1Char('\n'));
}

// Tells whether the running slot was set off by a widget or radio group of this page. It relies on
// sender(), which is null outside a slot called by a signal, so it has to be asked during that
// call and not from a deferred one.
bool VN48MCUPLL::UserChangeOnPage() const
{
    // settingQuietly is a count: the page is quiet as long as it is above 0. Signals from widgets
    // still being made are not the user's either.
    if (settingQuietly > 0 || building)
        return false;
    QObject *from = sender();
    if (!from)
        return false;
    for (QWidget *widget : widgets)
        if (widget == from)
            return true;
    for (QButtonGroup *group : groups)
        if (group == from || group->buttons().contains(qobject_cast<QAbstractButton *>(from)))
            return true;
    return false;
}

// Tells the user just of clocks that were within their limits at the last call. A clock that stays
// beyond is not repeated; one that recovers and breaks again is told again.
void VN48MCUPLL::TellNewLimitBreaks()
{
    const QList<LimitBreak> breaks = LimitBreaks();
    QList<LimitBreak> fresh;
    QStringList names;
    for (const LimitBreak &b : breaks) {
        names << b.clock;
        if (!brokenLimits.contains(b.clock))
            fresh << b;
    }
    // Remembered even when nothing is told, so a break that came with a loaded design is not
    // blamed on the user's next, unrelated change. It is stored before the message, so a call made
    // while that is open finds these clocks known.
    brokenLimits = names;
    if (!fresh.isEmpty() && UserChangeOnPage())
        ShowError(LimitBreakText(fresh));
}

// Gathers the source texts of the tables, each once and without nulls, in their untranslated form.
// A new table field that is shown through PageText has to be added here to be listed.
QStringList VN48MCUPLL::TranslatableTexts() const
{
    QStringList texts;
    if (!spec)
        return texts;
    const auto add = [&texts](const char *text) {
        if (text && !texts.contains(QLatin1String(text)))
            texts << QString::fromLatin1(text);
    };
    for (const ToolTip &tip : spec->toolTips)
        add(tip.text);
    for (const ToolTip &tip : spec->retranslatedToolTips)
        add(tip.text);
    for (const ClockOutOption &option : spec->clockOut)
        add(option.toolTip);
    for (const ClockOutGroup &group : spec->clockOutGroups) {
        for (const ClockOutOption &option : group.options)
            add(option.toolTip);
        add(group.offTip);
    }
    for (const ThresholdLabel &row : spec->thresholdLabels)
        add(row.text);
    for (const CheckRow &check : spec->checks)
        add(spec->MessageOf(check));
    for (const FactorInput &factor : spec->factors) {
        add(factor.rangeMessage);
        add(factor.question);
    }
    for (const char *text : spec->texts)
        add(text);
    for (const PeripheralClock &selector : spec->peripheralClocks) {
        add(selector.offTip);
        add(selector.limitMessage);
        // The typed source's first value and unit read alike in every language.
        if (selector.typed) {
            add(selector.typed->message);
            add(selector.typed->notKeptNote);
        }
    }
    for (const FixedClockBox &fixed : spec->fixedClockBoxes) {
        for (const char *tip : fixed.tips)
            add(tip);
        add(fixed.question);
    }
    return texts;
}

// Finds a button by its position in the group's table. Null covers three cases: an unknown group,
// an index out of range, and a button the page does not have.
QRadioButton *VN48MCUPLL::GroupButton(const char *group, int index) const
{
    for (const RadioGroup &g : spec->radioGroups)
        if (qstrcmp(g.name, group) == 0)
            return index >= 0 && index < g.buttons.count ? PartAs<QRadioButton>(g.buttons.data[index]) : nullptr;
    return nullptr;
}

// Unlike GroupButton, this gives the table's name even when the button is not on the page.
// ApplySetting uses it with index 0 to tell whether a control is a radio group at all.
const char *VN48MCUPLL::GroupName(const char *group, int index) const
{
    for (const RadioGroup &g : spec->radioGroups)
        if (qstrcmp(g.name, group) == 0)
            return index >= 0 && index < g.buttons.count ? g.buttons.data[index] : nullptr;
    return nullptr;
}

// Returns the position in the table, or -1 for an unknown group or one with nothing checked.
// Missing buttons still count: with buttons 0 and 2 on the page and the last one checked, the
// result is 2.
int VN48MCUPLL::CheckedIndex(const char *group) const
{
    for (const RadioGroup &g : spec->radioGroups)
        if (qstrcmp(g.name, group) == 0)
            for (int i = 0; i < g.buttons.count; ++i)
                if (auto *radio = PartAs<QRadioButton>(g.buttons.data[i]))
                    if (radio->isChecked())
                        return i;
    return -1;
}

// ---- display ----------------------------------------------------------------------------------------

double VN48MCUPLL::ClockValueOf(ClockValue value) const
{
    // Reads the value from the model as it stands and works out just the simple derivatives, so
    // the tree has to be computed first. Values are in MHz, apart from the two whose names end in
    // KHz.
    const ClockTreeModel &m = model;
    switch (value) {
    case ClockValue::Zero: return 0.0;
    case ClockValue::Sclk: return m.sclk;
    case ClockValue::SclkHalf: return m.sclk * 0.5;
    case ClockValue::Ahb: return m.ahbClock;
    // A divider of 0 gives a clock of 0 instead of a division by zero; PllU below does the same.
    case ClockValue::Systick: return m.systickDiv != 0 ? m.ahbClock / m.systickDiv : 0.0;
    case ClockValue::Apb1: return m.apb1Clock;
    case ClockValue::Apb1Tmr: return m.apb1TmrClock;
    case ClockValue::Apb2: return m.apb2Clock;
    case ClockValue::Apb2Tmr: return m.apb2TmrClock;
    case ClockValue::Apb3: return m.apb3Clock;
    case ClockValue::Adc: return m.adcClock;
    case ClockValue::Usb: return m.usbClock;
    case ClockValue::Pll: return m.pllClock;
    case ClockValue::PllHalf: return m.pllClock * 0.5;
    case ClockValue::PllQuarter: return m.pllClock * 0.25;
    case ClockValue::Hext: return m.hext;
    case ClockValue::HickOut: return HickOutClock();
    case ClockValue::LickKHz: return m.lick;
    case ClockValue::LextKHz: return m.lext;
    case ClockValue::LickMHz: return m.lick / 1000;
    case ClockValue::Hick48: return 48.0;
    case ClockValue::HickRouted: {
        // The second button of a group counts only while its path is in use: the one into the
        // system clock, or the one into the PLL that feeds it. Otherwise the value is 8.
        const bool direct = SclkFromHick() && Checked(GroupName("hicktosclk", 1));
        const bool intoPll = SclkFromPll() && Checked(GroupName("pllrcs", 1));
        return direct || intoPll ? 48.0 : 8.0;
    }
    // A PLL output of 240 MHz with pllFp 2 and pllFu 10 gives 240 * 2 / 10 = 48.
    case ClockValue::PllU: return m.pllFu != 0 ? m.pllClock * m.pllFp / m.pllFu : 0.0;
    }
    return 0.0;
}

bool VN48MCUPLL::PageFlagOf(PageFlag flag) const
{
    // None is true, so a row without a condition counts as active and is judged.
    switch (flag) {
    case PageFlag::None: return true;
    case PageFlag::UsbEnabled: return usbEnabled;
    case PageFlag::HextEnabled: return hextEnabled;
    case PageFlag::LextEnabled: return lextEnabled;
    case PageFlag::AdcEnabled: return adcEnabled;
    case PageFlag::Can1Enabled: return model.can1Enabled;
    case PageFlag::Can2Enabled: return model.can2Enabled;
    case PageFlag::Can3Enabled: return model.can3Enabled;
    case PageFlag::SclkFromPll: return SclkFromPll();
    case PageFlag::I2sf5Enabled: return model.i2sf5Enabled;
    case PageFlag::UsbFs1Enabled: return usbOtgFs1Enabled;
    case PageFlag::UsbHs1Enabled: return usbOtgHs1Enabled;
    }
    return false;
}

double VN48MCUPLL::LimitOf(Limit limit, double fixed) const
{
    // The fixed value matters just for the two Fixed kinds. Infinity for None means that no clock
    // is above it, so callers need no test of their own.
    switch (limit) {
    case Limit::None: return std::numeric_limits<double>::infinity();
    case Limit::MaxSclk: return model.GetMaxSclk();
    case Limit::HalfMaxSclk: return model.GetMaxSclk() / 2;
    // The chip kind decides whether the APB buses may run at the full system maximum or at half of
    // it: a maximum of 240 gives 120 where apbHalfLimit is set.
    case Limit::MaxApb:
        return ClockProfileOf(chipKind).apbHalfLimit ? model.GetMaxSclk() / 2.0 : double(model.GetMaxSclk());
    case Limit::Fixed: return fixed;
    // The smaller of the two counts: a fixed limit of 80 with APB2 at 60 gives 60, and the limit
    // moves with APB2.
    case Limit::FixedAndApb2: return qMin(fixed, model.apb2Clock);
    }
    return fixed;
}

// Writes values and colours into the boxes and returns whether a row that counts as an error is
// broken. Each call handles just the rows of one pass, before or after PllFu, so the full state
// needs the results of both.
bool VN48MCUPLL::ShowDisplayRows(bool afterPllFu)
{
    bool error = false;
    for (const DisplayRow &row : spec->display) {
        QWidget *box = row.afterPllFu == afterPllFu ? Part(row.box) : nullptr;
        if (!box)
            continue;
        auto *label = qobject_cast<QLabel *>(box);
        // A disabled label is emptied, while a disabled line edit keeps its last text. Neither is
        // judged.
        if (row.whileEnabled && !box->isEnabled()) {
            if (label)
                label->setText(QString());
            continue;
        }
        const double value = ClockValueOf(row.value);
        const auto colour = [box, label](const QColor &c) {
            if (label)
                SetLabelTextColor(box, c);
            else
                SetLineEditTextColor(box, c);
        };
        // The lower bound applies in one PLL mode, and a negative lowMode switches it off.
        const bool belowLow = row.lowMode >= 0 && model.pllMode == row.lowMode && value < row.low;
        // A row can show one clock and be coloured by another; Zero in judgedBy means that it is
        // judged by the one it shows.
        const double judged = row.judgedBy == ClockValue::Zero ? value : ClockValueOf(row.judgedBy);
        const bool broken = judged > LimitOf(row.limit, row.fixedLimit) || belowLow;
        if (row.plain) {
            // Shown, never judged: its text keeps the label's colour.
        } else if (!PageFlagOf(row.greyUnless)) {
            colour(Qt::gray);
        } else {
            colour(WidgetStyles::InputColour(broken, Qt::darkGreen));
            // A broken row takes the error colour in any case, but it adds to the returned state
            // just when the table marks it as an error.
            error = error || (broken && row.error);
        }
        // RunChecks compares the system clock's box with the model's value in this same
        // three-decimal format, so the two formats have to stay alike.
        const QString text = QString::number(value, 'f', 3) + QLatin1String(row.unit ? row.unit : "");
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->setText(text);
        else if (label)
            label->setText(text);
    }
    return error;
}

// ---- check and peripheral clocks ------------------------------------------------------------------

bool VN48MCUPLL::RunChecks()
{
    // Runs the page's check steps in table order and stops at the first that fails; true lets the
    // generation go on. The order matters, since steps after Recompute see the newly computed
    // tree. These two limits are taken once, before any step.
    const double maxSclk = LimitOf(Limit::MaxSclk, 0);
    const double apbLimit = LimitOf(Limit::MaxApb, 0);
    // A box the page lacks reads as an empty text, which turns into 0 when taken as a number.
    const auto typedText = [this](const char *name) {
        const QLineEdit *edit = PartAs<QLineEdit>(name);
        return edit ? edit->text() : QString();
    };
    const auto limitMessage = [this](const char *text, double limit) {
        return PageText(text) + QLatin1Char(' ') + QString::number(limit) + QStringLiteral("MHz");
    };
    const QString refusal = tr("Clock configuration: a clock is beyond its limit, nothing is generated.");
    // A clock the page shows beyond its limit is named with the limit and the page: before any typed
    // text is judged (the box of a clock a list choice took there holds no text the user typed), or,
    // on a page whose check seeks the typed system clock again, once it has.
    const auto refuseBreaks = [this, &refusal] {
        // Breaks marked as ask-only, the ADC clock's, are removed first: the warning steps let the
        // user accept them, while anything left here refuses the generation.
        QList<LimitBreak> breaks = LimitBreaks();
        breaks.erase(std::remove_if(breaks.begin(), breaks.end(), [](const LimitBreak &b) { return b.askOnly; }),
                     breaks.end());
        if (breaks.isEmpty())
            return false;
        // One line per clock beneath: the first line counts them.
        const QString lead = breaks.size() == 1
                                 ? refusal
                                 : tr("Clock configuration: %1 clocks are beyond their limits, nothing is generated.")
                                       .arg(breaks.size());
        ShowError(lead + QLatin1Char('\n') + LimitBreakText(breaks));
        return true;
    };
    // A table with a Recompute step puts this refusal off until that step, because the new tree
    // may bring the clocks back within their limits.
    const bool recomputes = std::any_of(spec->checks.begin(), spec->checks.end(),
                                        [](const CheckRow &row) { return row.step == CheckStep::Recompute; });
    if (!recomputes && refuseBreaks())
        return false;
    for (const CheckRow &check : spec->checks) {
        const char *message = spec->MessageOf(check);
        switch (check.step) {
        case CheckStep::HextText: {
            const QString typed = typedText("hext_LineEdit");
            const double hext = typed.toDouble();
            // Written as "not within" so that a text read as NaN is refused as well, as each
            // comparison with NaN is false. An empty box reads as 0 and is refused too. With the
            // crystal off the text does not matter.
            if (hextEnabled && !(hext >= 4.0 && hext <= 25.0)) {
                ShowError(RangeErrorText(message, 4.0, 25.0, typed));
                RestoreTypedBox("hext_LineEdit");
                return false;
            }
            break;
        }
        case CheckStep::SclkText: {
            const QString typed = typedText("sclk_LineEdit");
            const double sclk = typed.toDouble();
            // A positive bound in the row replaces the chip's maximum.
            const double limit = check.bound > 0 ? check.bound : maxSclk;
            // The box shows the clock a list choice made: the floor is that of a typed target,
            // and a clock the dividers make below it is the user's choice.
            const bool chosen = typed == QString::number(model.sclk, 'f', 3);
            // With a floor of 16 and a model clock of 8, the box text "8.000" equals the formatted
            // clock, counts as chosen and passes. A typed "8" differs from that text and is
            // refused. A chosen clock still has to be above 0 and within the limit.
            const double low = spec->sclkTypedLow;
            if (!(sclk >= low && sclk <= limit) && !(chosen && sclk > 0 && sclk < low)) {
                // Named as that clock, not as a typed text, with every other clock it takes beyond.
                if (chosen && sclk > limit) {
                    // refuseBreaks tells of the breaks the page shows, if there are any. The text
                    // made here serves when it finds none, as can happen when the row's own bound
                    // is the stricter one.
                    if (!refuseBreaks())
                        ShowError(refusal + QLatin1Char('\n')
                                  + LimitBreakText({{tr("The system clock"), sclk, limit, false, false}}));
                } else {
                    ShowError(RangeErrorText(message, low, limit, typed));
                }
                RestoreTypedBox("sclk_LineEdit");
                return false;
            }
            break;
        }
        case CheckStep::SclkLimit:
            if (model.sclk > maxSclk) {
                ShowError(limitMessage(message, maxSclk));
                return false;
            }
            break;
        case CheckStep::Apb1Limit:
        case CheckStep::Apb2Limit: {
            const double limit = check.bound > 0 ? check.bound : apbLimit;
            const double apb = check.step == CheckStep::Apb1Limit ? model.apb1Clock : model.apb2Clock;
            if (apb > limit) {
                ShowError(limitMessage(message, limit));
                return false;
            }
            break;
        }
        case CheckStep::Apb3Limit:
            // This step has no chip-wide limit to fall back on: the row has to give the bound, as
            // one of 0 would refuse every running APB3 clock.
            if (model.apb3Clock > check.bound) {
                ShowError(limitMessage(message, check.bound));
                return false;
            }
            break;
        // The two steps differ in when the factors matter: FactorTextsInUse whenever the PLL is in
        // use, FactorTexts just when the system clock comes from the PLL in mode 1.
        case CheckStep::FactorTexts:
        case CheckStep::FactorTextsInUse:
            // Only the ranges: the PLL's input and VCO limits were offered their correction while editing.
            if (check.step == CheckStep::FactorTextsInUse ? PllInUse() : SclkFromPll() && model.pllMode == 1) {
                for (const FactorInput &factor : spec->factors) {
                    // Judges what the box shows and not the model's field, because the model can
                    // hold another number than the text. A text that is no number reads as 0.
                    const int value = FactorTextValue(factor);
                    if (value < factor.low || value > factor.high) {
                        const QLineEdit *edit = PartAs<QLineEdit>(factor.edit);
                        ShowError(RangeErrorText(factor.rangeMessage, factor.low, factor.high,
                                                 edit ? edit->text() : QString(), nullptr));
                        return false;
                    }
                }
            }
            // A PLL only a peripheral takes (CAN, USB) keeps the factors it had when its mode or
            // source changed under it: they are judged, and a correction offered, as an edit and
            // the opening of the design do. From a typed system clock they are sought anew below.
            // A typed factor the model did not take is judged again whatever the system clock's
            // source: the tree the check would seek does not run on what the boxes show.
            if ((!SclkFromPll() || TypedFactorRefused()) && !ValidateInputsToGenerate())
                return false;
            break;
        // The order counts: the tree is worked out first, then the displays are brought up to it,
        // and the limits are judged on the result.
        case CheckStep::Recompute:
            RecomputeForSclkSource();
            UpdateRtcDisplay();
            // Shown again with the ERTC box that stands: the error state told last is the check's.
            UpdateClockDisplay();
            if (refuseBreaks())
                return false;
            break;
        // The label serves as the switch: without it, or while it is disabled, the PLL output is
        // not judged.
        case CheckStep::PllLimit: {
            const QWidget *pllText = Part("pllclk_Label");
            if (pllText && pllText->isEnabled() && model.pllClock > maxSclk) {
                ShowError(limitMessage(message, maxSclk));
                return false;
            }
            break;
        }
        // A negative mode in the row makes the lower bound apply in any PLL mode, otherwise just
        // in the one given.
        case CheckStep::PllLowLimit: {
            const QWidget *pllText = Part("pllclk_Label");
            if (pllText && pllText->isEnabled() && (check.mode < 0 || model.pllMode == check.mode)
                && model.pllClock < check.bound) {
                ShowError(limitMessage(message, check.bound));
                return false;
            }
            break;
        }
        // QuestionRaised holds the conditions of these three steps. Without a question the check
        // goes on, and each one raised is asked separately.
        case CheckStep::UsbWarning:
        case CheckStep::AdcWarning:
        case CheckStep::AdcAboveApb2Warning:
            // A wrong clock goes on only when the user says so.
            if (QuestionRaised(check) && !AskToContinue(PageText(message)))
                return false;
            break;
        case CheckStep::SelectorClocks:
            for (const PeripheralClock &selector : spec->peripheralClocks) {
                const int index = CheckedIndex(selector.group);
                if (!(model.*selector.enabled) || index < 0 || index >= selector.sources.count)
                    continue;
                // The typed source is judged by its own range, on the text in its box, and is done
                // with that; the other sources go by the clock in the model.
                if (selector.typed && index == selector.typed->index) {
                    const double typed = typedText(selector.box).toDouble();
                    if (!(typed >= selector.typed->low && typed <= selector.typed->high)) {
                        ShowError(RangeErrorText(selector.typed->message, selector.typed->low, selector.typed->high,
                                                 typedText(selector.box)));
                        return false;
                    }
                    continue;
                }
                // Each source on its own clock: the system clock is judged as the system clock.
                const SelectorSource &source = selector.sources.data[index];
                const double limit = LimitOf(source.limit, source.fixedLimit);
                // Without a limitMessage the peripheral's source is not judged in this step.
                if (selector.limitMessage && ClockValueOf(source.value) > limit) {
                    ShowError(limitMessage(selector.limitMessage, limit));
                    return false;
                }
            }
            break;
        case CheckStep::FixedClockBoxes:
            // Asks once for each box of an active peripheral that differs from its fixed clock,
            // and the first Cancel ends the check. The exact comparison suits whole clocks:
            // "48.000" reads as exactly 48.
            for (const FixedClockBox &fixed : spec->fixedClockBoxes)
                if (PageFlagOf(fixed.peripheral) && typedText(fixed.box).toDouble() != fixed.clock
                    && !AskToContinue(PageText(fixed.question)))
                    return false;
            break;
        }
    }
    return true;
}

// On a page with hick48 clauses one that holds is enough for 48, and none gives 8. A page without
// clauses uses the model's own value.
double VN48MCUPLL::HickOutClock() const
{
    if (spec && !spec->hick48.isEmpty()) {
        for (const Clause &clause : spec->hick48)
            if (Holds(clause))
                return 48.0;
        return 8.0;
    }
    return model.hick;
}

// Strips the factor's prefix if it is there and reads the rest: with the prefix "*", both "* 12"
// and "12" give 12, as blanks before the number are ignored. Anything unreadable gives 0.
int VN48MCUPLL::FactorTextValue(const FactorInput &factor) const
{
    const auto *edit = PartAs<QLineEdit>(factor.edit);
    QString text = edit ? edit->text() : QString();
    if (text.startsWith(QLatin1Char(factor.prefix)))
        text = text.mid(1);
    return text.toInt();
}

// Looks for a selectable peripheral clock first and then in the fixed assignments. An unknown
// name, or a page without a spec, gives 0.
double VN48MCUPLL::GetIPClock(QString ipName) const
{
    if (!spec)
        return 0.0;
    if (const PeripheralClock *selector = PeripheralClockOf(ipName)) {
        if (!selector->ReadsBox())
            return SelectedClock(*selector);
        const QLineEdit *box = PartAs<QLineEdit>(selector->box);
        return box ? box->text().toDouble() : 0.0;
    }
    // Whole words are compared, so a lookup of "TMR1" does not hit a row that lists "TMR10".
    for (const IpClockRow &row : spec->ipClocks)
        if (Words(row.names).contains(ipName))
            return ClockValueOf(row.value);
    return 0.0;
}

// ---- design file ------------------------------------------------------------------------------------

unsigned VN48MCUPLL::RowFlags(const char *widget) const
{
    // Gives 0, thus no flags, for a widget without a row.
    for (const WidgetRow &row : spec->widgets)
        if (qstrcmp(row.name, widget) == 0)
            return row.flags;
    return 0;
}

const Setting *VN48MCUPLL::SettingOf(const char *key) const
{
    for (const Setting &setting : spec->settings)
        if (qstrcmp(setting.key, key) == 0)
            return &setting;
    return nullptr;
}

// The page's own defaults override the one that comes with the setting.
double VN48MCUPLL::DefaultOf(const Setting &setting) const
{
    for (const KeyValue &value : spec->defaults)
        if (qstrcmp(value.key, setting.key) == 0)
            return value.value;
    return setting.defaultValue;
}

QString VN48MCUPLL::SavedText(const Setting &setting) const
{
    // The first field pointer that is set supplies the value; a flag is saved as 1 or 0, and a
    // setting without a field as 0.
    const double value = setting.intField      ? model.*setting.intField
                         : setting.doubleField ? model.*setting.doubleField
                         : setting.flagField   ? (model.*setting.flagField ? 1 : 0)
                                               : 0;
    switch (setting.format) {
    // Cuts the decimals off instead of rounding, so 7.9 is written as 7.
    case Format::Int: return QString::number(int(value));
    case Format::Fixed1: return QString::number(value, 'f', 1);
    case Format::Fixed6: return QString::number(value, 'f', 6);
    case Format::BoxText:
        if (const auto *box = PartAs<QLineEdit>(setting.control))
            return box->text();
        break;
    }
    return QString();
}

// Writes the settings in table order, with the texts SavedText makes from the current state. False
// means that there was no writer or no spec and that nothing was written.
bool VN48MCUPLL::SaveSettings(QXmlStreamWriter *writer) const
{
    if (!writer || !spec)
        return false;
    writer->writeStartElement(QLatin1String(ElementName));
    for (const Setting &setting : spec->settings) {
        // Settings of widgets the page lacks stay out of the file; LoadSettings ignores their keys
        // in the same way.
        if (spec->Lacks(setting.control))
            continue;
        writer->writeTextElement(QLatin1String(setting.key), SavedText(setting));
    }
    writer->writeEndElement();
    return true;
}

void VN48MCUPLL::AfterSettingApplied(const Setting &setting, bool)
{
    // Defaults and reset set a few things beside the settings themselves.
    const QLatin1String key(setting.key);
    // ApplyDefaults calls this after each setting, when the model already holds the new value;
    // loading a design does not. The system clock's box can be edited just while sclkSelect is 1.
    if (key == QLatin1String("sclkselect")) {
        if (QWidget *sclk = Part("sclk_LineEdit"))
            sclk->setEnabled(model.sclkSelect == 1);
    } else if (key == QLatin1String("apb1div")) {
        // The key apb1div resets the timer multipliers of both buses, in the boxes as well as in
        // the model, so that the two agree.
        for (const char *box : {"apb1tmrmult_LineEdit", "apb2tmrmult_LineEdit"})
            if (auto *edit = PartAs<QLineEdit>(box))
                edit->setText(QStringLiteral("* 1"));
        model.apb1TmrMult = model.apb2TmrMult = 1;
    } else if (key == QLatin1String("hicktousb")) {
        model.usbClock = 48.0;
    }
}

// The error state goes out at once, while the clock change is just noted and leaves with the next
// FlushPendingSignals.
void VN48MCUPLL::AnnounceShownDefaults()
{
    EmitClockHaveError(errorShown);
    clockChangedPending = true;
}

// Turns a value into an item index, sets the control and then writes the model. Setting a control
// can run slots that change the tree, so the model's field is written last and has the final word.
void VN48MCUPLL::ApplySetting(const Setting &setting, double value, const QString *text)
{
    if (setting.flags & FactorText) {
        ApplyFactorSetting(setting, value, text);
        return;
    }
    const ValueMap *map = setting.map;
    // Without a map the index stays -1 and the value itself is stored.
    int index = map ? map->IndexOf(value) : -1;
    // A radio group without the button a value names (an option the chip lacks) falls back too.
    if (map && GroupName(setting.control, 0) && !GroupButton(setting.control, index))
        index = map->valueFallback;
    // A value the map does not know and may not replace leaves the setting as it stands.
    if (map && index < 0)
        return;
    if (setting.flags & TextInput) {
        if (auto *edit = PartAs<QLineEdit>(setting.control)) {
            // A design's text is shown as written; a default, which has no text, is formatted from
            // its number.
            const QString shown = text ? *text : QString::number(value);
            // A design's text stands whole ("12.000000") where the row says so, also when a typed
            // one is kept shorter.
            if ((RowFlags(setting.control) & WholeLoadedText) && edit->maxLength() < shown.size())
                edit->setMaxLength(shown.size());
            // setText cuts at the maximum length, so the length has to be widened first: with a
            // maximum of 6, "12.000000" would end up as "12.000".
            edit->setText(shown);
        }
    } else if (auto *combo = PartAs<CustomComboBox1>(setting.control)) {
        combo->setCurrentIndex(index);
    } else if (QRadioButton *radio = GroupButton(setting.control, index)) {
        radio->setChecked(true);
        // The slots it ran may have moved the group on (a source whose crystal is off): the model
        // holds what the group shows.
        const int shown = CheckedIndex(setting.control);
        if (shown >= 0 && GroupButton(setting.control, shown) != radio)
            index = shown;
    }
    // The model holds what the chosen item stands for: a value no item offers falls back.
    const double stored = map ? map->ValueAt(index) : value;
    // A setting with neither field changes just its control. An int field drops the decimals.
    if (setting.intField)
        model.*setting.intField = int(stored);
    else if (setting.doubleField)
        model.*setting.doubleField = stored;
    // A selector of layouts shows its item's arrangement also when no slot runs for it.
    ApplyLayout(setting.control, index);
}

// Handles factor boxes, whose text has a prefix. Box and model change together, and nothing
// happens when the factor is unknown or its box is not on the page.
void VN48MCUPLL::ApplyFactorSetting(const Setting &setting, double value, const QString *text)
{
    const FactorInput *factor = FactorOf(setting.control);
    auto *edit = PartAs<QLineEdit>(setting.control);
    if (!factor || !edit)
        return;
    const int number = int(value);
    // The first comparison rejects fractions. With a range of 2 to 16 and a fallback of 4, the
    // value 8 is kept, while 20 and 3.5 both become 4.
    const bool inRange = value == number && number >= factor->low && number <= factor->high;
    const int stored = inRange ? number : factor->fallback;
    model.*factor->field = stored;
    const QString shown = inRange && text ? *text : QString::number(stored);
    edit->setText(QLatin1Char(factor->prefix) + shown);
}

// Collects the clock element's children by tag name. An empty result means that the file could not
// be read or has no such element; an element without children still gives the ElementPresentKey
// entry, so the two cases can be told apart.
QHash<QString, QString> VN48MCUPLL::ReadClockElement(const QString &designFilePath)
{
    QHash<QString, QString> values;
    QDomDocument doc;
    if (!LoadXmlDocument(designFilePath, &doc))
        return values;
    const QDomElement element = FirstChildElementNamed(doc.documentElement(), QLatin1String(ElementName));
    if (element.isNull())
        return values;
    values.insert(ElementPresentKey(), QString());
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The first text of a key is the one that loads. A later one that differs beyond blanks is
        // kept under DuplicateKey for the load notes, and further ones after that are dropped.
        if (!values.contains(e.tagName()))
            values.insert(e.tagName(), e.text());
        else if (e.text().trimmed() != values.value(e.tagName()).trimmed()
                 && !values.contains(DuplicateKey(e.tagName())))
            values.insert(DuplicateKey(e.tagName()), e.text());
    }
    return values;
}

QString VN48MCUPLL::DuplicateKey(const QString &key)
{
    // No element name holds a line end: the key of a setting's second, differing text.
    return QLatin1Char('\n') + key;
}

// Cannot clash with a duplicate's key, which has a tag name after the line end.
QString VN48MCUPLL::ElementPresentKey()
{
    return QStringLiteral("\n");
}

namespace {

// The file's text and the one a save writes mean the same value ("8" and "8.000000").
bool SameSettingText(const QString &file, const QString &saved)
{
    // Equal texts match even when they are no numbers. Otherwise both have to be numbers, so an
    // empty text does not equal "0".
    if (file == saved)
        return true;
    bool fileNumber = false;
    bool savedNumber = false;
    const double a = file.toDouble(&fileNumber);
    const double b = saved.toDouble(&savedNumber);
    return fileNumber && savedNumber && a == b;
}

} // namespace

// Compares the file's values with what SavedText would write now, so it has to run after the
// settings are loaded. The first loop covers the settings with a widget, the second those without
// one. Notes already present are not added again.
void VN48MCUPLL::NoteChangedSettings(const QHash<QString, QString> &values)
{
    // Whatever the page holds now is what a save writes: a setting whose value differs from the
    // file's, or that the file holds twice over, is named with the value that stands.
    for (const char *key : spec->loadOrder) {
        const Setting *setting = SettingOf(key);
        if (!setting || !setting->control || spec->Lacks(setting->control))
            continue;
        // While the typed source is not chosen, the box does not hold a value the file was to set,
        // so a difference there says nothing.
        if (setting->format == Format::BoxText && !TypedSourceChosen(setting->control))
            continue;
        const QString name = QLatin1String(key);
        const QString text = values.value(name).trimmed();
        const QString saved = SavedText(*setting);
        const QString twice = values.value(DuplicateKey(name)).trimmed();
        // A typed value stands in its box as the file holds it (as far as the box holds): nothing
        // was put in its place, whatever clock the tree makes of it.
        const auto *typed = (setting->flags & TextInput) ? PartAs<QLineEdit>(setting->control) : nullptr;
        // Compares just as much as the box can hold: with a maximum of 6, a box showing "12.000"
        // matches the file's "12.000000".
        if (typed && !values.contains(DuplicateKey(name))
            && typed->text() == values.value(name).left(typed->maxLength()))
            continue;
        if (values.contains(DuplicateKey(name))) {
            bool known = false;
            for (const LoadNote &note : qAsConst(loadNotes))
                known = known || (note.key == name && note.text == text && note.twice && note.also == twice);
            if (!known)
                loadNotes.append({name, text, saved, QString(), true, twice});
        } else if (!SameSettingText(text, saved)) {
            AddLoadNote(name, text, saved);
        }
    }
    // A state the file records but the pins and peripherals give (no widget, not read back):
    // another value in the file, or none (an empty element, or none at all), is named with the one
    // the pins give.
    for (const Setting &setting : spec->settings) {
        if (setting.control
            || std::any_of(spec->loadOrder.begin(), spec->loadOrder.end(),
                           [&setting](const char *key) { return qstrcmp(key, setting.key) == 0; }))
            continue;
        const QString name = QLatin1String(setting.key);
        const QString text = values.value(name).trimmed();
        const QString given = SavedText(setting);
        if (!text.isEmpty() && SameSettingText(text, given))
            continue;
        bool known = false;
        for (const LoadNote &note : qAsConst(loadNotes))
            known = known || (note.key == name && note.text == text);
        if (!known) {
            LoadNote note{name, text, given, QString(), false, QString()};
            // Marks the note as one about a value the pins decide, which sets it apart from a
            // replaced setting.
            note.fromPins = true;
            loadNotes.append(note);
        }
    }
}

// Applies the settings in loadOrder and not in the file's order. Applying one runs the slots of
// its control, and later steps read what earlier ones set: a selector's group has to come before
// its typed box, since TypedSourceChosen looks at the checked button.
void VN48MCUPLL::LoadSettings(const QHash<QString, QString> &values)
{
    // A key the element lacks (in an empty element, all of them) reads as an empty text: each
    // setting takes its fall-back, and the opening names them.
    for (const char *key : spec->loadOrder) {
        const Setting *setting = SettingOf(key);
        // A key of a widget the page lacks is not the page's: a file that holds it loads as if it did not.
        if (!setting || spec->Lacks(setting->control))
            continue;
        // As read: a box shows the design's text, blanks and all; the numbers ignore them.
        const QString text = values.value(QLatin1String(key));
        if (setting->format == Format::BoxText && !TypedSourceChosen(setting->control)) {
            // Another source's clock is worked out, not read; the box of a peripheral that is
            // off keeps its last value, as it stood when saved.
            KeepLastBoxValue(setting->control, text);
            continue;
        }
        if (setting->flags & TextInput) {
            // The text goes into the box as it stands in the file and the tree takes its value: a
            // HEXT the page cannot run on is refused where it is read and by the check before
            // generation, not replaced. A text that is no finite number gives the tree no value:
            // it runs on the page's own, which a save writes and the opening names.
            bool number = false;
            // Text such as "12abc" is no number, and "inf" is one but not finite: both put the
            // default into the model, while the box goes on showing the file's text.
            double value = text.toDouble(&number);
            const bool unusable = setting->doubleField && !text.isEmpty() && !(number && std::isfinite(value));
            if (unusable)
                value = DefaultOf(*setting);
            ApplySetting(*setting, value, &text);
            // Keeps the text as the box shows it, which can be shorter than the file's. A usable
            // value clears what an earlier load left here.
            if (qstrcmp(setting->control, "hext_LineEdit") == 0) {
                const auto *edit = PartAs<QLineEdit>(setting->control);
                unusableLoadedHext = unusable && edit ? edit->text() : QString();
            }
            if (unusable)
                AddLoadNote(QLatin1String(key), text, SavedText(*setting));
        } else if (setting->flags & FactorText) {
            // A number out of the factor's range, or no number, loads as the factor's fallback.
            bool ok = false;
            const int number = text.toInt(&ok);
            const FactorInput *factor = FactorOf(setting->control);
            if (factor && !text.isEmpty() && !(ok && number >= factor->low && number <= factor->high))
                AddLoadNote(QLatin1String(key), text, QString::number(factor->fallback));
            ApplySetting(*setting, ok ? number : 0, &text);
        } else {
            // A text that is no number reads as 0; the setting's map then settles which item that
            // stands for or falls back to.
            ApplySetting(*setting, setting->format == Format::Int ? text.toInt() : text.toDouble());
        }
    }
    // A typed clock the element has no key for starts again from its first value: the opening says so.
    for (const PeripheralClock &selector : spec->peripheralClocks) {
        if (!selector.typed || !selector.typed->notKeptNote || !TypedSourceChosen(selector.box))
            continue;
        // Runs after the loop, when the selector groups are set, and replaces whatever the typed
        // box held with its first value.
        if (auto *box = PartAs<QLineEdit>(selector.box))
            box->setText(PageText(selector.typed->initialText));
        AddLoadNote(QLatin1String(selector.peripheral), QString(), PageText(selector.typed->initialText),
                    PageText(selector.typed->notKeptNote));
    }
}

// Restores the box of a switched-off peripheral, so that its last value is there when it is
// switched on again. Texts that are no numbers are ignored, and so are boxes the table marks with
// boxIsClock.
void VN48MCUPLL::KeepLastBoxValue(const char *box, const QString &text)
{
    bool number = false;
    text.toDouble(&number);
    if (!number)
        return;
    for (const PeripheralClock &selector : spec->peripheralClocks)
        if (qstrcmp(selector.box, box) == 0 && !(model.*selector.enabled) && !selector.boxIsClock)
            if (auto *edit = PartAs<QLineEdit>(box))
                edit->setText(text);
}

// True when the checked button of the box's selector is the one that takes a typed clock. A box
// that belongs to no such selector gives false.
bool VN48MCUPLL::TypedSourceChosen(const char *box) const
{
    for (const PeripheralClock &selector : spec->peripheralClocks)
        if (selector.typed && qstrcmp(selector.box, box) == 0)
            return CheckedIndex(selector.group) == selector.typed->index;
    return false;
}

// Applies the keys in the order given, which matters because each one can run slots. Keys without
// a setting are skipped.
void VN48MCUPLL::ApplyDefaults(const Span<const char *> &order, bool reset)
{
    for (const char *key : order) {
        const Setting *setting = SettingOf(key);
        if (!setting)
            continue;
        // On a reset, settings with this flag keep their present value while FreeRTOS is enabled;
        // outside a reset they take their default regardless.
        if (reset && (setting->flags & KeptWithFreeRtos) && freeRtosEnabled)
            continue;
        ApplySetting(*setting, DefaultOf(*setting));
        AfterSettingApplied(*setting, reset);
    }
}

// One note per key and text: the first one stands with its replacement value and message. A note
// from LoadSettings is thus not overwritten when NoteChangedSettings finds the same text.
void VN48MCUPLL::AddLoadNote(const QString &key, const QString &text, const QString &used, const QString &message)
{
    for (const LoadNote &note : qAsConst(loadNotes))
        if (note.key == key && note.text == text)
            return;
    loadNotes.append({key, text, used, message, false, QString()});
}

// Hands the notes over and empties the list, so a second call without a load in between returns
// nothing.
QList<VN48MCUPLL::LoadNote> VN48MCUPLL::TakeLoadNotes()
{
    const QList<LoadNote> notes = loadNotes;
    loadNotes.clear();
    return notes;
}

// ---- boxes, signals, popups ------------------------------------------------------------------------

void VN48MCUPLL::ShowError(const QString &text)
{
    MessageService::instance().ask(nullptr, MessageService::Kind::Error, PageText("Error"), text,
                                   {{QMessageBox::Ok, PageText("Ok")}});
}

// The USB clock has to be exactly 48, so 48.001 raises the question. The ADC clock may equal its
// bound or the APB2 clock and is questioned just above it. Any other step raises none.
bool VN48MCUPLL::QuestionRaised(const CheckRow &check) const
{
    switch (check.step) {
    case CheckStep::UsbWarning:
        return model.usbEnabled && model.usbClock != 48.0;
    case CheckStep::AdcWarning:
        return model.adcEnabled && model.adcClock > check.bound;
    case CheckStep::AdcAboveApb2Warning:
        return model.adcEnabled && model.adcClock > model.apb2Clock;
    default:
        return false;
    }
}

// Only Yes lets the caller go on; any other answer counts as a refusal.
bool VN48MCUPLL::AskToContinue(const QString &text)
{
    return MessageService::instance().ask(nullptr, MessageService::Kind::Warning, PageText("Warning"), text,
                                          {{QMessageBox::Yes, PageText("Yes")},
                                           {QMessageBox::Cancel, PageText("Cancel")}})
           == QMessageBox::Yes;
}

// Offers the same two answers as AskToContinue, but as a question and not as a warning.
bool VN48MCUPLL::AskToAdjust(const QString &text)
{
    return MessageService::instance().ask(nullptr, MessageService::Kind::Question, PageText("Warning"), text,
                                          {{QMessageBox::Yes, PageText("Yes")},
                                           {QMessageBox::Cancel, PageText("Cancel")}})
           == QMessageBox::Yes;
}

// The state is stored before the signal, so a receiver that reads errorShown sees the new one. The
// signal is found by name at run time, hence renaming it means changing this text as well.
void VN48MCUPLL::EmitClockHaveError(bool flag)
{
    errorShown = flag;
    QMetaObject::invokeMethod(this, "SendClockHaveErrorSignal", Qt::DirectConnection, Q_ARG(bool, flag));
}

void VN48MCUPLL::StartDebounceTimer()
{
    // The timer repeats and belongs to the page. Call this once: a second call would replace the
    // pointer while the first timer kept ticking.
    debounceTimer = new QTimer(this);
    connect(debounceTimer, SIGNAL(timeout()), this, SLOT(HandleTimeout()));
    debounceTimer->start(TickMs);
}

// Puts the sending off until control returns to the event loop, so several changes in a row share
// one flush. The mark is cleared after the flush: a call made by a receiver queues nothing, and
// its change waits for a later flush.
void VN48MCUPLL::PublishSoon()
{
    if (publishQueued)
        return;
    publishQueued = true;
    // With the page as context the call is dropped if the page is destroyed before the timer
    // fires.
    QTimer::singleShot(0, this, [this] {
        FlushPendingSignals();
        publishQueued = false;
    });
}

// A snapshot of the tree's clocks followed by the peripherals' clocks. The order is fixed, so two
// snapshots can be compared place by place.
QVector<double> VN48MCUPLL::ToldClocks() const
{
    QVector<double> clocks;
    clocks.reserve(int(ClockValue::PllU) + 1 + int(spec->peripheralClocks.count));
    // Counts on the enumeration running without gaps and ending with PllU; a value added after it
    // would be missing here, and a change in it would go untold.
    for (int value = 0; value <= int(ClockValue::PllU); ++value)
        clocks << ClockValueOf(ClockValue(value));
    for (const PeripheralClock &selector : spec->peripheralClocks)
        clocks << GetIPClock(QLatin1String(selector.peripheral));
    return clocks;
}

void VN48MCUPLL::FlushPendingSignals()
{
    // Cleared before emitting: a receiver that changes the tree again is seen at the next tick.
    if (clockChangedPending) {
        clockChangedPending = false;
        // A display that left every clock as the pages last heard of it (the check before a
        // generation works the tree out again) tells them nothing: each would check its
        // parameters against the same clocks.
        QVector<double> clocks = spec ? ToldClocks() : QVector<double>();
        // The comparison is exact, so even the smallest difference is told. Without a spec there
        // is nothing to compare and the signal goes out.
        if (!spec || clocks != toldClocks) {
            // Stored before the signal, so that a flush set off by a receiver compares against the
            // clocks being told now.
            toldClocks = std::move(clocks);
            QMetaObject::invokeMethod(this, "SendClockChangedSignal", Qt::DirectConnection);
        }
    }
    // The two source signals go out even when no clock changed: switching to another source at the
    // same frequency still matters to their receivers.
    if (usbSourceChangedPending) {
        usbSourceChangedPending = false;
        QMetaObject::invokeMethod(this, "SendUSBClockSourceChangeSignal", Qt::DirectConnection);
    }
    if (i2sf5SourceChangedPending) {
        i2sf5SourceChangedPending = false;
        QMetaObject::invokeMethod(this, "SendI2SF5ClockSourceChangeSignal", Qt::DirectConnection);
    }
}

// Opens or closes the list that belongs to a button and closes the others, so at most one stays
// open. The lists are made here if that has not happened yet.
void VN48MCUPLL::TogglePopup(const char *button)
{
    if (popupsWaiting)
        BuildPopups();
    QWidget *shown = nullptr;
    for (const Popup &popup : spec->popups) {
        if (qstrcmp(popup.button, button) != 0)
            continue;
        QWidget *list = Part(popup.name);
        auto *listButton = PartAs<QPushButton>(popup.button);
        if (!list || !listButton)
            return;
        const bool show = !list->isVisible();
        list->setVisible(show);
        listButton->setIcon(QIcon(QLatin1String(show ? DownIcon : RightIcon)));
        shown = list;
    }
    // An unknown button leaves this null, and then every open list is closed.
    HideOtherPopups(shown);
}

// Closes the open lists except the one to keep; null keeps none. The icons go back to the right
// arrow along with them.
void VN48MCUPLL::HideOtherPopups(QWidget *keep)
{
    for (const Popup &popup : spec->popups) {
        QWidget *list = Part(popup.name);
        if (!list || list == keep || !list->isVisible())
            continue;
        list->setVisible(false);
        if (auto *listButton = PartAs<QPushButton>(popup.button))
            listButton->setIcon(QIcon(QLatin1String(RightIcon)));
    }
}

// Can be called before the page has a spec. Unlike HideOtherPopups it moves the focus to the
// button of each list it closes, so with several open the last one in the table ends up with it.
void VN48MCUPLL::HideAllPopups()
{
    if (!spec)
        return;
    for (const Popup &popup : spec->popups) {
        QWidget *list = Part(popup.name);
        if (!list || !list->isVisible())
            continue;
        list->setVisible(false);
        if (auto *listButton = PartAs<QPushButton>(popup.button)) {
            listButton->setIcon(QIcon(QLatin1String(RightIcon)));
            listButton->setFocus(Qt::MouseFocusReason);
        }
    }
}
