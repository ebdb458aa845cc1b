// The yellow note of the configuration area: the choice a mode still needs, or a fixed note of
// the series. The rules address selectors by position; a page with fewer selectors or boxes
// than a rule reads gets no prompt from it.
#include "IP_ModeAndConfiguration.h"

#include "ModeAnnotationTable.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "ProLabel.h"
#include "design/DevicePinInfo.h"

#include <QLabel>

using ModeAnnotationTable::BankForm;
using ModeAnnotationTable::Rule;

// The note is kept here and shown by the label once the configuration area is built.
void IP_ModeAndConfiguration::SetAnnotation(const QString &text)
{
    m_annotationText = text;
    if (m_annotationLabel)
        m_annotationLabel->setText(text);
}

void IP_ModeAndConfiguration::SetAnnotationShown(bool shown)
{
    // Visibility is kept apart from the text, so changing the text never shows a hidden note.
    // EnsureConfigurationArea reads both members when it makes the label.
    m_annotationShown = shown;
    if (m_annotationLabel)
        m_annotationLabel->setVisible(shown);
}

// Raises the prompt and marks the page in error. IP_ERROR is added with OR, so the other bits of
// m_status survive; ClearAnnotation takes the note down but does not touch the status.
void IP_ModeAndConfiguration::PromptFor(const QString &text)
{
    SetAnnotation(tr("Please select a ") + text);
    SetAnnotationShown(true);
    m_status |= IP_ERROR;
}

void IP_ModeAndConfiguration::ClearAnnotation()
{
    SetAnnotation(QString());
    SetAnnotationShown(false);
}

// For notes that only inform: unlike PromptFor, it leaves m_status alone.
void IP_ModeAndConfiguration::ShowAnnotationNote(const QString &text)
{
    SetAnnotation(text);
    SetAnnotationShown(true);
}

// Changes the text only; whether the note is visible stays as it was. Without "always", a page
// that is not configured gets an empty text.
void IP_ModeAndConfiguration::SetNoParametersText(bool always)
{
    SetAnnotation(always || m_configured ? tr("This peripheral has no parameters to be configured.") : QString());
}

QString IP_ModeAndConfiguration::LabelTextOf(int comboIndex) const
{
    // The caption shows the box's text; it may not be made yet.
    return comboIndex >= 0 && comboIndex < Combos().size() ? Combos().at(comboIndex)->Text : QString();
}

// Selectors and boxes count from 0 here; ComboHasChoice and CheckBoxChecked count from 1.
// A checked bank whose first unset selector of the list is prompted for; a page without every
// selector of the list gets no prompt.
void IP_ModeAndConfiguration::BankSelectorsPrompt(const QList<int> &selectors)
{
    ClearAnnotation();
    // The last entry is taken as the highest position, so the list must be ascending and not
    // empty. For {1, 2} the page needs at least three selectors.
    if (Checks().isEmpty() || Combos().size() <= selectors.last() || !CheckBoxChecked(1))
        return;
    for (int selector : selectors) {
        if (!ComboHasChoice(selector + 1)) {
            PromptFor(LabelTextOf(selector));
            return;
        }
    }
}

// Clears the note, then walks the selectors in the order they are to be filled in and stops at the
// first gap, so one prompt stands at a time. True means a prompt was raised; false means nothing
// is asked for, including when the page is too short for the rule.
bool IP_ModeAndConfiguration::BankPrompt(bool secondForm)
{
    const int combos = Combos().size();
    const int checks = Checks().size();
    const auto set = [this](int i) { return ComboHasChoice(i + 1); };
    const auto promptLabel = [this](int i) {
        PromptFor(LabelTextOf(i));
        return true;
    };
    // Last step of several branches: once the given selector has a choice, the second box must be
    // ticked, and the prompt uses the box's own text. With tail(5, 4), five selectors, a choice in
    // selector 4 and the box unticked, the box is prompted for.
    const auto tail = [&](int needed, int selector) {
        if (checks >= 2 && combos >= needed && set(selector) && !CheckBoxChecked(2)) {
            PromptFor(Checks().at(1)->text());
            return true;
        }
        return false;
    };
    ClearAnnotation();
    if (checks < 1 || combos < 1 || !CheckBoxChecked(1))
        return false;
    // The memory type comes first because it decides which selectors are read below; 0 means that
    // none is chosen yet.
    const int c = MemoryTypeChoice();
    if (c == 0) {
        PromptFor(MemoryTypeCaption());
        return true;
    }
    if (!secondForm) {
        // Types 1 and 2 need selector 3 and then the second box; the others need selectors 1 and
        // 2. With type 3, selector 1 set and selector 2 empty, the prompt names selector 2.
        if (c == 1 || c == 2) {
            if (combos < 4)
                return false;
            if (!set(3))
                return promptLabel(3);
            return tail(5, 4);
        }
        if (combos < 3)
            return false;
        if (!set(1))
            return promptLabel(1);
        if (!set(2))
            return promptLabel(2);
        return false;
    }
    // Without a pin model the form is looked up with a pin count of 0.
    const BankForm form =
        ModeAnnotationTable::BankFormOf(m_series, m_pinModel ? m_pinModel->PinNums : 0);
    const auto lastTwo = [&](int first, int second) {
        if (!set(first))
            return promptLabel(first);
        if (!set(second))
            return promptLabel(second);
        return false;
    };
    // Types 1 to 4 read selectors 1 and 3, types 5 and 6 read selector 4, and higher types read 2
    // and 3. With type 5, six selectors, 4 and 5 set and the second box unticked, the prompt is
    // for that box.
    if (form == BankForm::A) {
        if (c <= 4) {
            if (combos < 4)
                return false;
            if (!set(1))
                return promptLabel(1);
            if (!set(3))
                return promptLabel(3);
            return tail(6, 5);
        }
        if (c <= 6) {
            if (combos < 5)
                return false;
            if (!set(4))
                return promptLabel(4);
            return tail(6, 5);
        }
        // The count is tested first, so that lastTwo never reads selector 3 on a page that lacks
        // it.
        return combos >= 4 && lastTwo(2, 3);
    }
    // Here types 1 and 2 take the path that form A keeps for 5 and 6, and the higher types need
    // selectors 2 and 3.
    if (form == BankForm::B) {
        if (c <= 2) {
            if (combos < 5)
                return false;
            if (!set(4))
                return promptLabel(4);
            return tail(6, 5);
        }
        return combos >= 4 && lastTwo(2, 3);
    }
    return false;
}

// Form 1 looks at the first box only and ties the note text to it. The other forms set the text by
// the configured state and search the boxes by name: form 3 stops at the first PA11 PA12 box, and
// form 4 also reports the NRST box through its own signal.
void IP_ModeAndConfiguration::RemapReport(int form)
{
    static const QString pa11 = QStringLiteral("PA11 PA12 remap");
    if (form == 1) {
        // Only a page with a remap box reports it.
        if (Checks().isEmpty() || Checks().first()->Name != pa11)
            return;
        const bool checked = Checks().first()->isChecked();
        emit SendPinRemapFlag(checked);
        // A ticked remap box brings the text even on a page that is not configured.
        if (checked)
            SetNoParametersText(true);
        else
            SetAnnotation(QString());
        return;
    }
    SetNoParametersText();
    for (ProCheckBox *box : Checks()) {
        if (box->Name == pa11) {
            emit SendPinRemapFlag(box->isChecked());
            if (form == 3)
                break;
        } else if (form == 4 && box->Name == QLatin1String("NRST PF2 remap")) {
            emit SendPinRemapFlag1(box->isChecked());
        }
    }
}

// Looks up the rule by series and instance name and applies it to the current choices. It can be
// called again after each change, since the rules read the widgets anew.
void IP_ModeAndConfiguration::UpdateModeAnnotation()
{
    if (!m_hasConfigArea)
        return;
    const ModeAnnotationTable::Annotation annotation =
        ModeAnnotationTable::AnnotationOf(m_series, m_item.InstanceName);
    const int combos = Combos().size();
    const auto set = [this](int i) { return ComboHasChoice(i + 1); };
    switch (annotation.rule) {
    // The note is left as it stands, so a text set elsewhere, as by RefreshConfigurationTabs, is
    // not wiped.
    case Rule::None:
        return;
    case Rule::SubMode: {
        // These selectors are found by name; a negative index means that the page lacks one, and
        // the note then stays untouched.
        const int a = IndexOfModeComboBox("Subordinate mode");
        const int b = IndexOfModeComboBox("Sub-mode input selection");
        if (a < 0 || b < 0)
            return;
        // The input is asked for only once the subordinate mode has a choice.
        if (set(a) && !set(b))
            PromptFor(LabelTextOf(b));
        else
            ClearAnnotation();
        return;
    }
    case Rule::BankFirst:
        BankPrompt(false);
        return;
    case Rule::BankSecond:
        BankPrompt(true);
        return;
    case Rule::Nand:
        BankSelectorsPrompt({0});
        return;
    case Rule::PcCard:
        BankSelectorsPrompt({0, 1});
        return;
    case Rule::Sdram:
        BankSelectorsPrompt({1, 2});
        return;
    case Rule::Comparator:
        if (combos >= 2 && set(0) && !set(1))
            PromptFor(LabelTextOf(1));
        else
            ClearAnnotation();
        return;
    // Asks for the output first, then the INP channel, then the INM channel, each only when the
    // one before it is settled.
    case Rule::Amplifier: {
        const int m = IndexOfModeComboBox("Mode");
        const int o = IndexOfModeComboBox("Output_select");
        if (m < 0 || o < 0)
            return;
        if (set(m) && !set(o)) {
            PromptFor(LabelTextOf(o));
            return;
        }
        const int p = IndexOfModeComboBox("INP_channel_select");
        if (p < 0)
            return;
        if (set(m) && !set(p)) {
            PromptFor(LabelTextOf(p));
            return;
        }
        const int n = IndexOfModeComboBox("INM_channel_select");
        const int mode = Combos().at(m)->currentIndex();
        // Only mode positions 1, 4, 5 and 6 need the INM channel. At position 4 an empty selector
        // is prompted for; at position 2 the note is cleared. A page without this selector is
        // cleared too.
        if (n >= 0 && (mode == 1 || mode == 4 || mode == 5 || mode == 6) && !set(n))
            PromptFor(LabelTextOf(n));
        else
            ClearAnnotation();
        return;
    }
    case Rule::FullDuplex: {
        // A page without selectors counts as position 0, which clears the note.
        const int index = combos >= 1 ? Combos().first()->currentIndex() : 0;
        if (index == 5 || index == 6)
            ShowAnnotationNote(tr("Please note: Full duplex affiliated parameters must be same as the leader"));
        else
            ClearAnnotation();
        return;
    }
    case Rule::AdcCommon:
        // One ticked box is enough to take the reminder down; a page with no boxes shows it.
        for (const ProCheckBox *box : Checks()) {
            if (box->isChecked()) {
                ClearAnnotation();
                return;
            }
        }
        ShowAnnotationNote(tr("Please note: When configuring ADC, it is also necessary to configure ADC-Common"));
        return;
    case Rule::NoParameters:
        SetNoParametersText();
        return;
    case Rule::CanNote:
        if (!m_configured) {
            ClearAnnotation();
            return;
        }
        ShowAnnotationNote(annotation.canOnePercent
                               ? tr("As specified in CAN protocol, the maximum allowable oscillator tolerance is 1%. "
                                    "To guarantee normal communication, it is recommended to use \"High speed "
                                    "external crystal (HEXT)\" as the CAN clock source.")
                               : tr("As specified in CAN protocol, the maximum allowable oscillator tolerance is "
                                    "1.58%. To guarantee normal communication, it is recommended to use \"High speed "
                                    "external crystal (HEXT)\" as the CAN clock source."));
        // The flag is kept for a label made later: EnsureConfigurationArea reads it and applies
        // the wide form then.
        m_annotationWide = true;
        ModeAnnotationTable::ApplyWideNote(m_annotationLabel);
        return;
    case Rule::RemapR1:
        RemapReport(1);
        return;
    case Rule::RemapR2:
        RemapReport(2);
        return;
    case Rule::RemapR3:
        RemapReport(3);
        return;
    case Rule::RemapR4:
        RemapReport(4);
        return;
    }
}

