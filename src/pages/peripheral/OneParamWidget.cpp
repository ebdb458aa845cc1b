/*
 * Builds and runs the row of one parameter: a caption with its limits, an editor picked by the
 * parameter's type, and for some whole numbers a Dec/Hex box. BuildEditor creates the widgets and
 * reports whether the shown value is acceptable. After that an edit is stripped of its unit, held
 * to the limits, stored in Param and announced through EmitChange; a refused edit puts the stored
 * value back and announces nothing. List choices are worked out by ChooseListItem without any
 * widget, so OutcomeOf can give the result of a row that is not built.
 */
#include "OneParamWidget.h"

#include "ConditionExpression.h"
#include "ParamValueChecks.h"

#include "chipdb/TextRules.h"
#include "chipdb/ValueHelpers.h"
#include "services/MessageService.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/StyledComboBox.h"
#include "widgets/WidgetStyles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QStandardItemModel>

namespace {

// The caller decides the form, so that two numbers can share it: 72000000 by 1000000 as whole
// gives "72", and 32768 by 1000 as not whole gives "32.768". The whole form is an integer division
// and drops any remainder.
QString ScaledText(quint32 value, quint32 scale, bool whole)
{
    if (whole)
        return QString::number(value / scale);
    return QString::number(double(value) / double(scale), 'f', 3);
}

const char *const TypeChoiceSheet =
    "QComboBox{border:none;background:transparent;}"
    "QComboBox QAbstractItemView{border:none;selection-background-color:lightgray;padding-top:4px;"
    "padding-bottom:4px;}"
    "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:20px;"
    "border-top-right-radius:3px;border-bottom-right-radius:3px;}"
    "QScrollBar{background:rgb(217, 233, 246);width:12px;}"
    "QScrollBar::handle{background:rgb(139, 207, 215);border:2px solid transparent;border-radius:5px;}"
    "QScrollBar::handle:hover{background:rgb(139, 207, 215);}"
    "QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:transparent;}";

const char *const ToolTipSheet = "QToolTip{background-color: rgba(153, 217, 234, 255); color:rgb(60, 60, 60); "
                                 "font-size:12px; border: none; border-radius:10px; }";

} // namespace

// Makes the caption and tooltip but no editor: Value_LineEdit, Param_ComboBox and
// ParamType_ComboBox come from BuildEditor.
OneParamWidget::OneParamWidget(RefParameter param, QListWidgetItem *item, QStringList paramValueList,
                               QStringList semaphoreList, QWidget *parent)
    : QWidget(parent), ListItem(item), ParamValueList(paramValueList), SemaphoreList(semaphoreList), Param(param)
{
    setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Param_Label = new QLabel(Param.DisplayComment, this);
    Param_Label->setFont(WidgetStyles::Arial(10, 0));
    Param_Label->setStyleSheet(QStringLiteral("background:transparent;"));
    Param_Label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(DescriptionText(Param));
    setStyleSheet(QLatin1String(ToolTipSheet));
    UpdateRangeLabel();
}

OneParamWidget::~OneParamWidget() = default;

// The text is HTML for a tooltip. A blank note or diagnostic leaves its section out, and with both
// blank the result is empty, which Qt shows as no tooltip.
QString OneParamWidget::DescriptionText(const RefParameter &param)
{
    QString text;
    if (!param.DisplayNote.trimmed().isEmpty())
        text = QLatin1String("<b>") + param.DisplayComment + QLatin1String(": </b><br><br><b>")
               + tr("Parameter Description") + QLatin1String(": </b><br>") + param.DisplayNote.trimmed();
    if (!param.DisplayDiagnostic.trimmed().isEmpty())
        text += QLatin1String("<br><b>") + tr("Dependency") + QLatin1String(": </b><br>")
                + param.DisplayDiagnostic.trimmed();
    return text;
}

QString OneParamWidget::CaptionText() const
{
    return Param_Label->text();
}

// Whole-number captions are left to UpdateRangeLabel, because their limits are rewritten when the
// number base changes. The limits of a "double" are shown as stored, and as one number when both
// are the same text.
void OneParamWidget::SetCaption()
{
    const QString type = TypeName();
    if (type == QLatin1String("integer") || type == QLatin1String("signedinteger")
        || type == QLatin1String("hexadecimal")) {
        UpdateRangeLabel();
        return;
    }
    QString caption = Param.DisplayComment;
    if (type == QLatin1String("double") && !Param.Min.trimmed().isEmpty() && !Param.Max.trimmed().isEmpty())
        caption += Param.Min == Param.Max ? QLatin1String(" (") + Param.Min + QLatin1Char(')')
                                          : QLatin1String(" (") + Param.Min + QLatin1Char('-') + Param.Max
                                                + QLatin1Char(')');
    // This type shows a read-only value, so its label is greyed as well when there is a range to
    // show.
    if (type == QLatin1String("string") && Param.Min != Param.Max) {
        caption += QLatin1String(" (") + FormatStringRange() + QLatin1Char(')');
        Param_Label->setEnabled(false);
    }
    Param_Label->setText(caption);
}

// Call it once per row, since a widget takes a single layout. Connect to the row's signals
// beforehand: a list may replace the stored value while it is built and announces that at once.
// The result is false when the shown value is out of range or is a disabled list entry.
bool OneParamWidget::BuildEditor()
{
    SetCaption();
    const QString type = TypeName();
    bool ok = true;
    QWidget *editor = nullptr;
    if (type == QLatin1String("list")) {
        ok = BuildListEditor();
        editor = Param_ComboBox;
    } else {
        Value_LineEdit = new CustomLineEdit(this);
        editor = Value_LineEdit;
        // check asks for the range test that colours the box and decides the result; connectEdit
        // asks for the handler that stores what the user types. The branches below switch off what
        // does not apply to their type.
        bool check = true, connectEdit = true;
        if (type == QLatin1String("string")) {
            // The box shows a scaled form, such as "72 MHz" for 72000000. It must not be read
            // back, as stripping the unit would not restore the stored number, so the box is
            // disabled and its edits are not connected.
            Value_LineEdit->setText(FormatFrequencyText(Param.CurrentValue));
            Value_LineEdit->setEnabled(false);
            connectEdit = false;
        } else if (type == QLatin1String("string edit")) {
            Value_LineEdit->setText(Param.CurrentValue);
            Value_LineEdit->setEnabled(true);
            check = false;
        } else if (type == QLatin1String("string text")) {
            Value_LineEdit->setText(Param.CurrentValue + QLatin1Char(' ') + Param.Unit);
            Value_LineEdit->setEnabled(false);
            check = false;
            connectEdit = false;
        } else if (type == QLatin1String("integer text")) {
            Value_LineEdit->setText(AppendUnit(Param.CurrentValue));
            Value_LineEdit->setEnabled(false);
            connectEdit = false;
        } else if (type == QLatin1String("mac address")) {
            Value_LineEdit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("([A-Fa-f0-9]{2}:){5}[A-Fa-f0-9]{2}")), Value_LineEdit));
            // The mask fixes the colons and takes hex digits between them. The edit handler does
            // not test this type itself, so the mask and the validator are what keep its form.
            Value_LineEdit->setInputMask(QStringLiteral("HH:HH:HH:HH:HH:HH; "));
            Value_LineEdit->setText(Param.CurrentValue);
            check = false;
        } else if (type == QLatin1String("ip address")) {
            Value_LineEdit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("([0-9]{1,3}.){3}[0-9]{1,3}")), Value_LineEdit));
            Value_LineEdit->setText(Param.CurrentValue);
            check = false;
        } else {
            Value_LineEdit->setText(AppendUnit(Param.CurrentValue));
        }
        if (check) {
            const bool valid = IsCurrentValueValid();
            Value_LineEdit->SetValidState(valid);
            ok = valid;
        }
        if (connectEdit)
            connect(Value_LineEdit, &QLineEdit::editingFinished, this, &OneParamWidget::Value_LineEdit_editingFinished);
        // The other whole numbers get a base box just when the row is enabled, while "hexadecimal"
        // has one even when disabled. Code that uses ParamType_ComboBox must therefore test it for
        // null.
        if (type == QLatin1String("hexadecimal")
            || ((type == QLatin1String("integer") || type == QLatin1String("signedinteger")) && Param.Enable))
            BuildTypeChoice();
    }
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    layout->addWidget(Param_Label);
    layout->addWidget(editor);
    if (ParamType_ComboBox) {
        layout->addWidget(ParamType_ComboBox);
    } else {
        // Fills the fourth column with the same width as the Dec/Hex box, so that editors line up
        // from row to row and the stretch set for index 3 has an item to act on.
        auto *blank = new QLabel(QStringLiteral("    "), this);
        blank->setStyleSheet(QStringLiteral("background:transparent"));
        blank->setFixedWidth(50);
        layout->addWidget(blank);
    }
    layout->setStretch(0, 2);
    layout->setStretch(1, 6);
    layout->setStretch(2, 8);
    layout->setStretch(3, 2);

    // Comes after the branches above because it overrides the enabled state they gave the editor.
    // An enabled row is greyed too when its list ended up without entries.
    if (!Param.Enable) {
        Param_Label->setEnabled(false);
        if (Value_LineEdit)
            Value_LineEdit->setEnabled(false);
        if (Param_ComboBox)
            Param_ComboBox->setEnabled(false);
        if (ParamType_ComboBox)
            ParamType_ComboBox->setEnabled(false);
    } else if (Param_ComboBox && Param_ComboBox->count() == 0) {
        Param_Label->setEnabled(false);
        Param_ComboBox->setEnabled(false);
    }
    return ok;
}

// Decides what a list row offers and selects, without touching a widget. entries, holds and texts
// run in parallel, one position per offered row, with entries pointing back into PossibleValues.
// unavailable and disabled hold texts, so entries that share a text also share that state.
OneParamWidget::ListChoice OneParamWidget::ChooseListItem(const RefParameter &param, const QStringList &values,
                                                           const QStringList &semaphores)
{
    ListChoice choice;
    for (int e = 0; e < param.PossibleValues.size(); ++e) {
        const PossibleValue &entry = param.PossibleValues.at(e);
        // An empty condition holds. When a condition fails, the action "Remove" drops the entry
        // from the list, while any other action keeps it visible but not selectable.
        const bool holds = entry.Condition.isEmpty() || EvaluateCondition(entry.Condition, values, semaphores);
        if (!holds && entry.Action == QLatin1String("Remove"))
            continue;
        choice.entries.append(e);
        choice.holds.append(holds);
        choice.texts.append(entry.DisplayComment);
        // The two lists differ in effect: an unavailable entry cannot be chosen, whereas a
        // disabled one can be, and then makes the row invalid.
        if (!holds)
            choice.unavailable.append(entry.DisplayComment);
        else if (entry.disabled)
            choice.disabled.append(entry.DisplayComment);
    }
    // With no entry left, the remaining fields keep their initial settings and there is no chosen
    // row to look up.
    if (choice.texts.isEmpty())
        return choice;
    // The first available entry is the fallback; the loop below overrides it when the stored value
    // is still on offer. With entries A=0, B=1 and C=2, a stored "1" and a failed condition on B,
    // A stays chosen, value becomes "0" and replaces is true.
    for (int i = 0; i < choice.texts.size(); ++i) {
        if (!choice.unavailable.contains(choice.texts.at(i))) {
            choice.chosen = i;
            break;
        }
    }
    if (!param.CurrentValue.isEmpty()) {
        for (int i = 0; i < choice.texts.size(); ++i) {
            const QString &text = choice.texts.at(i);
            if (!choice.unavailable.contains(text) && ValueOfComment(param, text) == param.CurrentValue) {
                choice.chosen = i;
                break;
            }
        }
    }
    // chosen is below 0 when no entry is available. The text is then empty instead of being read
    // from a position that does not exist.
    const QString chosenText = choice.chosen < 0 ? QString() : choice.texts.at(choice.chosen);
    choice.value = ValueOfComment(param, chosenText);
    choice.replaces = choice.value != param.CurrentValue;
    choice.valid = !choice.disabled.contains(chosenText);
    return choice;
}

// Gives the verdict BuildEditor would reach, for a parameter that has no row on screen. Lists go
// through the same ChooseListItem as the widget, so a change to the choice rules reaches both. The
// semaphores and values matter for lists alone.
OneParamWidget::RowOutcome OneParamWidget::OutcomeOf(const RefParameter &param, const QStringList &values,
                                                     const QStringList &semaphores)
{
    RowOutcome outcome;
    if (param.Type.toLower() != QLatin1String("list")) {
        outcome.valid = IsShownValueValid(param);
        return outcome;
    }
    const ListChoice choice = ChooseListItem(param, values, semaphores);
    outcome.valid = choice.valid;
    outcome.replaces = choice.replaces;
    outcome.value = choice.value;
    return outcome;
}

// Fills the combo box from ChooseListItem and takes over the value it settled on. The change
// handler is connected last, so filling the box and setting its index send no semaphore signals.
bool OneParamWidget::BuildListEditor()
{
    Param_ComboBox = new CustomComboBox(this);
    const ListChoice choice = ChooseListItem(Param, ParamValueList, SemaphoreList);
    DisabledValueTexts = choice.disabled;
    for (int i = 0; i < choice.entries.size(); ++i) {
        const PossibleValue &entry = Param.PossibleValues.at(choice.entries.at(i));
        Param_ComboBox->addItem(entry.DisplayComment);
        if (choice.holds.at(i))
            continue;
        // A combo box's default model is a QStandardItemModel, and the row just added is its last
        // one. Disabling the item keeps it visible but not selectable, and its tooltip gives the
        // reason.
        if (auto *items = qobject_cast<QStandardItemModel *>(Param_ComboBox->model())) {
            QStandardItem *item = items->item(Param_ComboBox->count() - 1);
            item->setEnabled(false);
            item->setToolTip(entry.DisplayDiagnostic);
        }
    }
    bool ok = true;
    if (Param_ComboBox->count() > 0) {
        Param_ComboBox->setCurrentIndex(choice.chosen);
        // The change handler needs the text that was left behind, which the combo box no longer
        // knows by then, so it is remembered from the start.
        m_comboText = Param_ComboBox->currentText();
        // The stored value is no longer on offer, so the replacement is stored and announced with
        // both flags false, unlike a user's pick, which sends both as true.
        if (choice.replaces) {
            Param.CurrentValue = choice.value;
            EmitChange(false, false);
        }
        if (!choice.valid) {
            Param_ComboBox->SetErrorState(true);
            ok = false;
        }
    }
    connect(Param_ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OneParamWidget::Param_ComboBox_IndexChanged);
    return ok;
}

void OneParamWidget::BuildTypeChoice()
{
    ParamType_ComboBox = new StyledComboBox(this);
    ParamType_ComboBox->addItems({QStringLiteral("Dec"), QStringLiteral("Hex")});
    // Set before the connection below, so that showing the current base does not convert the value
    // or announce a change. "0x1F" starts on Hex and "31" on Dec.
    ParamType_ComboBox->setCurrentIndex(Param.CurrentValue.trimmed().startsWith(QLatin1String("0x")) ? 1 : 0);
    ParamType_ComboBox->setFont(WidgetStyles::Arial(9, 0));
    ParamType_ComboBox->setFixedWidth(50);
    ParamType_ComboBox->setStyleSheet(QLatin1String(TypeChoiceSheet));
    connect(ParamType_ComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OneParamWidget::ParamType_ComboBox_IndexChanged);
}

// Sends what Param holds now, so CurrentValue and CurrentValueType must be stored before the call.
void OneParamWidget::EmitChange(bool updateFlag, bool manualModifyFlag)
{
    emit SendParamModefySignal(Param.Name, Param.CurrentValue, CURRENTVALUETYPE(Param.CurrentValueType), updateFlag,
                               manualModifyFlag);
}

// Moves the row from its old entry to the new one, both found by their text. The old semaphore is
// withdrawn first, so one that both entries name ends with the enable signal. The value change
// follows both, when the semaphore signals for the new choice are already out.
void OneParamWidget::Param_ComboBox_IndexChanged(int)
{
    const QString previous = m_comboText;
    const QString now = Param_ComboBox->currentText();
    m_comboText = now;
    for (const PossibleValue &entry : qAsConst(Param.PossibleValues)) {
        if (entry.DisplayComment == previous) {
            if (!entry.Semaphore.isEmpty())
                emit SendCancelSemaphoreSignal(entry.Semaphore);
            break;
        }
    }
    for (const PossibleValue &entry : qAsConst(Param.PossibleValues)) {
        if (entry.DisplayComment == now) {
            if (!entry.Semaphore.isEmpty())
                emit SendEnableSemaphoreSignal(entry.Semaphore);
            Param.CurrentValue = entry.Value;
            EmitChange(true, true);
            break;
        }
    }
    if (DisabledValueTexts.contains(now))
        Param_ComboBox->SetErrorState(true);
}

// Rejects an edit by showing the stored value again; Param stays as it is.
void OneParamWidget::RestoreText()
{
    Value_LineEdit->setText(AppendUnit(Param.CurrentValue));
}

// Checks and limits a typed whole number but leaves the result in the edit box: the caller stores
// it on true. False means there is nothing to store or announce, because the text was no number,
// out of reach or unchanged.
bool OneParamWidget::StoreIntegerEdit(const QString &entered, bool isSigned)
{
    qint64 v = 0, min = 0, max = 0;
    const NumberReach reach = ReachOfWholeNumber(entered, isSigned, &v);
    if (reach == NumberReach::Above || reach == NumberReach::Below) {
        // Past the 32-bit read it is no number the row can hold: the stored value stays, and the
        // user is told why the typed one went.
        RestoreText();
        MessageService::tellLater(MessageService::Kind::Information,
                                  tr("%1 is past the numbers \"%2\" can hold: the value stays %3.")
                                      .arg(entered, Param.DisplayComment, AppendUnit(Param.CurrentValue)));
        return false;
    }
    // A limit that is blank or unreadable fails this read and is then not enforced.
    const auto read = [isSigned](const QString &text, qint64 *value) {
        return ReachOfWholeNumber(text, isSigned, value) == NumberReach::Within;
    };
    // The comparison is by text, so typing "0x10" over a stored "16" counts as a change and keeps
    // the new base.
    if (reach == NumberReach::NoNumber || entered == Param.CurrentValue) {
        RestoreText();
        return false;
    }
    // With limits 0 and 15, a typed 20 passes this test and is caught by the next one, which puts
    // "15" in the box.
    if (read(Param.Min, &min) && min > v)
        ClampToLimit(entered, Param.Min);
    if (read(Param.Max, &max) && v > max)
        ClampToLimit(entered, Param.Max);
    if (ParamType_ComboBox) {
        // The box is read again rather than entered, because a limit may have replaced the typed
        // text and may be written in the other base. A typed 20 limited to "0xF" turns the base
        // box to Hex.
        const bool hex = NormalizeValueText(Value_LineEdit->text()).trimmed().startsWith(QLatin1String("0x"));
        // Without the block, the base box would run its own handler, which converts the value and
        // announces a change before the caller has stored this one.
        const bool blocked = ParamType_ComboBox->blockSignals(true);
        ParamType_ComboBox->setCurrentIndex(hex ? 1 : 0);
        ParamType_ComboBox->blockSignals(blocked);
        Param.CurrentValueType = hex ? VALUE_HEXADECIMAL : VALUE_DECIMAL;
    }
    if (!isSigned || ParamType_ComboBox)
        UpdateRangeLabel();
    return true;
}

// Changes the box and keeps a note, but neither stores nor tells: the edit handler does both
// later. The texts go into one arg call, which fills the places in a single pass, so a "%1" typed
// by the user is not taken for a place.
void OneParamWidget::ClampToLimit(const QString &entered, const QString &limit)
{
    Value_LineEdit->setText(AppendUnit(limit));
    m_clampNote = tr("\"%1\" takes values from %2 to %3: the %4 typed was set to %5.")
                      .arg(Param.DisplayComment, AppendUnit(Param.Min), AppendUnit(Param.Max), entered,
                           AppendUnit(limit));
}

// Runs in three stages: check and limit the text by type, store it and announce it, then tell
// about a limit that was applied. A return in the first stage leaves Param unchanged and sends no
// change signal.
void OneParamWidget::Value_LineEdit_editingFinished()
{
    if (!Value_LineEdit)
        return;
    // A note from an earlier edit must not be told for this one.
    m_clampNote.clear();
    const QString type = TypeName();
    const QString entered = NormalizeValueText(Value_LineEdit->text());
    if (type == QLatin1String("hexadecimal") || type == QLatin1String("integer")) {
        if (!StoreIntegerEdit(entered, false))
            return;
    } else if (type == QLatin1String("signedinteger")) {
        if (!StoreIntegerEdit(entered, true))
            return;
    } else if (type == QLatin1String("double")) {
        double d = 0, limit = 0;
        // An edit also ends when the box merely loses the focus, so an unchanged number stops here
        // without a change signal.
        if (!ReadDouble(entered, &d) || entered == Param.CurrentValue) {
            RestoreText();
            return;
        }
        if (ReadDouble(Param.Min, &limit) && limit > d)
            ClampToLimit(entered, Param.Min);
        if (ReadDouble(Param.Max, &limit) && d > limit)
            ClampToLimit(entered, Param.Max);
    } else if (type == QLatin1String("ip address")) {
        QStringList parts = Value_LineEdit->text().split(QLatin1Char('.'));
        if (parts.size() != 4) {
            RestoreText();
            return;
        }
        for (QString &part : parts) {
            qint32 v = 0;
            if (!ReadInt(part, &v)) {
                RestoreText();
                return;
            }
            if (v < 0)
                part = QStringLiteral("000");
            else if (v > 255)
                part = QStringLiteral("255");
        }
        const QString clamped = parts.join(QLatin1Char('.'));
        if (clamped != Value_LineEdit->text())
            m_clampNote = tr("Each part of \"%1\" takes values from 0 to 255: %2 was set to %3.")
                              .arg(Param.DisplayComment, Value_LineEdit->text(), clamped);
        Value_LineEdit->setText(clamped);
    } else if (type == QLatin1String("string edit") && IsUsbDescriptorParameter(Param.Name)
               && !Value_LineEdit->text().trimmed().isEmpty()) {
        // Refused with its reason where it is typed: the generator would refuse it too.
        const QString problem = UsbDescriptorProblem(Value_LineEdit->text());
        if (!problem.isEmpty()) {
            RestoreText();
            // Told once the focus change that ended the edit is over (see below).
            MessageService::tellLater(MessageService::Kind::Error, problem);
            return;
        }
    } else if (type == QLatin1String("string edit") && !IsSafeFreeText(Value_LineEdit->text())) {
        // Free text goes into the generated C inside quotes.
        RestoreText();
        return;
    }

    // These texts are stored as they stand in the box. Normalizing them would drop leading zeros,
    // so a text such as "007" would turn into "7".
    if (type == QLatin1String("string edit") || type == QLatin1String("mac address")
        || type == QLatin1String("ip address")) {
        // A blank entry brings back the default instead of being stored.
        if (Value_LineEdit->text().trimmed().isEmpty())
            Value_LineEdit->setText(Param.DefaultValue);
        Param.CurrentValue = Value_LineEdit->text();
    } else {
        Param.CurrentValue = NormalizeValueText(Value_LineEdit->text());
        Value_LineEdit->setText(AppendUnit(Param.CurrentValue));
    }
    EmitChange(true, false);
    // Told after the limit is stored: the box losing its focus to the message then finds the
    // value unchanged and says nothing a second time.
    if (!m_clampNote.isEmpty()) {
        const QString note = m_clampNote;
        m_clampNote.clear();
        // An edit ends as its box loses the focus: a message box shown there ran its own event
        // loop inside the focus change, where the page's refresh made its rows anew and deleted
        // the box still handling its focus-out (the program crashed at the next click).
        MessageService::tellLater(MessageService::Kind::Information, note);
    }
}

// Rewrites the number in the other base and announces it, since the stored text changes even
// though the number does not. For type "integer", 255 becomes "0xFF" under Hex. Limits are not
// applied here.
void OneParamWidget::ParamType_ComboBox_IndexChanged(int n)
{
    if (!Value_LineEdit)
        return;
    const QString type = TypeName();
    const QString entered = NormalizeValueText(Value_LineEdit->text());
    if (type == QLatin1String("hexadecimal") || type == QLatin1String("integer")) {
        quint32 v = 0;
        if (!ReadUInt(entered, &v)) {
            RestoreText();
            return;
        }
        if (n == 0) {
            Param.CurrentValue = QString::number(v);
            Param.CurrentValueType = VALUE_DECIMAL;
        } else if (n == 1) {
            // Only the digits are put in upper case, as the tests for a hex value look for a
            // lower-case "0x". Type "hexadecimal" is also padded to the width of Max: with Max
            // "0xFFFF", 255 gives "0x00FF".
            const QString t = QLatin1String("0x") + QString::number(v, 16).toUpper();
            Param.CurrentValue = type == QLatin1String("hexadecimal") ? NormalizeValueText(t) : t;
            Param.CurrentValueType = VALUE_HEXADECIMAL;
        }
        Value_LineEdit->setText(AppendUnit(Param.CurrentValue));
    } else if (type == QLatin1String("signedinteger")) {
        qint32 v = 0;
        if (!ReadInt(entered, &v)) {
            RestoreText();
            return;
        }
        if (n == 0) {
            Param.CurrentValue = QString::number(v);
            Param.CurrentValueType = VALUE_DECIMAL;
        } else if (n == 1) {
            Param.CurrentValue = FormatIntByType(v, VALUE_HEXADECIMAL);
            Param.CurrentValueType = VALUE_HEXADECIMAL;
        }
        Value_LineEdit->setText(AppendUnit(Param.CurrentValue));
    }
    // The limits in the caption follow CurrentValueType, so this must come after the new base is
    // stored.
    UpdateRangeLabel();
    EmitChange(true, false);
}

// Makes this row the current one in its list. Nothing happens for a row without an item, or while
// the item belongs to no list.
void OneParamWidget::SelectListItem()
{
    if (ListItem && ListItem->listWidget())
        ListItem->listWidget()->setCurrentItem(ListItem);
}

void OneParamWidget::Param_ComboBox_Clicked()
{
    SelectListItem();
}

void OneParamWidget::Value_LineEdit_Clicked()
{
    SelectListItem();
}

void OneParamWidget::mousePressEvent(QMouseEvent *event)
{
    SelectListItem();
    QWidget::mousePressEvent(event);
}

// Turns box text into the stored form of a number: no unit, no outer spaces, no needless leading
// zeros. "0072 MHz" with unit "MHz" gives "72", and a single "0" stays.
QString OneParamWidget::NormalizeValueText(QString text) const
{
    QString r = text;
    // The unit is cut from the end by its length, which relies on it being the last thing in the
    // text, where AppendUnit puts it.
    if (!Param.Unit.isEmpty() && r.contains(Param.Unit))
        r.chop(Param.Unit.size());
    r = r.trimmed();
    if (!r.toLower().startsWith(QLatin1String("0x"))) {
        while (r.startsWith(QLatin1Char('0')) && r.size() > 1)
            r.remove(0, 1);
    }
    if (TypeName() == QLatin1String("hexadecimal") && r.toLower().startsWith(QLatin1String("0x"))) {
        QString digits = r.mid(2);
        // The digit count of Max sets the width. With Max "0xFFFF", both "0x1F" and "0x0001F"
        // become "0x001F". Just zeros are removed, so "0x12345" keeps its five digits and is left
        // to the limit check.
        int width = Param.Max.size();
        if (Param.Max.toLower().startsWith(QLatin1String("0x")))
            width -= 2;
        while (digits.size() < width)
            digits.prepend(QLatin1Char('0'));
        while (digits.size() > width && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        r = QLatin1String("0x") + digits;
    }
    return r;
}

// Text that already contains the unit is returned as it is, so repeated calls do not add it twice.
QString OneParamWidget::AppendUnit(QString text) const
{
    if (!Param.Unit.isEmpty() && !text.contains(Param.Unit))
        return text + QLatin1Char(' ') + Param.Unit;
    return text;
}

QString OneParamWidget::ValueOfComment(QString text) const
{
    return ValueOfComment(Param, text);
}

// The first entry with that text wins, so a later one with the same text cannot be reached. An
// unknown text gives an empty string.
QString OneParamWidget::ValueOfComment(const RefParameter &param, const QString &text)
{
    for (const PossibleValue &entry : param.PossibleValues) {
        if (entry.DisplayComment == text)
            return entry.Value;
    }
    return QString();
}

bool OneParamWidget::IsValueValid(const RefParameter &param)
{
    // The row reads "integer text" as signed; the panel's check does not know that type.
    RefParameter checked = param;
    if (param.Type.toLower() == QLatin1String("integer text"))
        checked.Type = QStringLiteral("signedinteger");
    return CheckValueRange(checked);
}

// Must agree with the types for which BuildEditor turns its check off, or OutcomeOf would judge a
// row differently from the row itself. Lists are included because ChooseListItem judges them. The
// names are in lower case to match the lowered type.
bool OneParamWidget::IsShownValueValid(const RefParameter &param)
{
    static const QStringList unchecked = {QStringLiteral("list"), QStringLiteral("string edit"),
                                          QStringLiteral("string text"), QStringLiteral("mac address"),
                                          QStringLiteral("ip address")};
    return unchecked.contains(param.Type.toLower()) || IsValueValid(param);
}

QString OneParamWidget::FormatRangeValue(QString limit) const
{
    return WholeNumberInKind(limit, Param.Type, Param.CurrentValueType);
}

// Called again after a base change, so the limits are shown in the same base as the value. If
// either limit is blank the caption stands alone; two equal limits are shown once.
void OneParamWidget::UpdateRangeLabel()
{
    const QString type = TypeName();
    if (type != QLatin1String("integer") && type != QLatin1String("signedinteger")
        && type != QLatin1String("hexadecimal"))
        return;
    QString caption = Param.DisplayComment;
    if (!Param.Min.trimmed().isEmpty() && !Param.Max.trimmed().isEmpty()) {
        if (Param.Min == Param.Max)
            caption += QLatin1String(" (") + FormatRangeValue(Param.Min) + QLatin1Char(')');
        else
            caption += QLatin1String(" (") + FormatRangeValue(Param.Min) + QLatin1Char('-')
                       + FormatRangeValue(Param.Max) + QLatin1Char(')');
    }
    Param_Label->setText(caption);
}

// Max alone picks the scale for both limits. In Hz, 4000000 to 48000000 gives "4-48 MHz", while
// 1000 to 32768 gives "1.000-32.768 KHz". An unreadable limit gives an empty range.
QString OneParamWidget::FormatStringRange() const
{
    if (TypeName() != QLatin1String("string"))
        return QString();
    quint32 max, min;
    if (!ReadUInt(Param.Max, &max) || !ReadUInt(Param.Min, &min))
        return QString();
    // Whether Max divides evenly decides the form of both numbers.
    const quint32 scale = max >= 1000000 ? 1000000 : 1000;
    const bool whole = max % scale == 0;
    const QString prefix = scale == 1000000 ? QStringLiteral(" M") : QStringLiteral(" K");
    return ScaledText(min, scale, whole) + QLatin1Char('-') + ScaledText(max, scale, whole) + prefix + Param.Unit;
}

// For display alone: 8500000 gives "8.500 MHz" and 32768 gives "32.768 KHz". A unit other than Hz,
// or text that is no number, is shown unscaled with its unit.
QString OneParamWidget::FormatFrequencyText(QString text) const
{
    quint32 v;
    if (Param.Unit != QLatin1String("Hz") || !ReadUInt(text, &v))
        return text + QLatin1Char(' ') + Param.Unit;
    const quint32 scale = v >= 1000000 ? 1000000 : 1000;
    const QString prefix = scale == 1000000 ? QStringLiteral(" M") : QStringLiteral(" K");
    return ScaledText(v, scale, v % scale == 0) + prefix + Param.Unit;
}
