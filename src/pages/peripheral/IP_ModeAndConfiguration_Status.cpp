// The configured state of a page: the rule its chip family applies to its mode choices, the
// diagrams that follow it, and the page status.
#include "IP_ModeAndConfiguration.h"

#include "PeripheralFamilyTables.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "design/DevicePinInfo.h"
#include "diagrams/CAN_Configuration_Diagram.h"
#include "diagrams/I2C_Configuration_Diagram.h"
#include "diagrams/OP_Configuration_Diagram.h"
#include "diagrams/SPI_Configuration_Diagram.h"
#include "diagrams/TMR_Configuration_Diagram.h"
#include "diagrams/WDT_Configuration_Diagram.h"
#include "diagrams/WWDT_Configuration_Diagram.h"
#include "pages/system/DMASettingWidget.h"

using PeripheralFamilyTables::ModeSetRule;

// A selector the page does not have holds no choice: the rules that name boxes by position
// read the pages the chip database gives them, and a missing box never counts as chosen.
bool IP_ModeAndConfiguration::ComboHasChoice(int number) const
{
    // Selector numbers count from one, so number 1 reads position 0, and 0 or a negative number
    // fails the range test before the list is touched. Entry 0 stands for no choice.
    const int index = number - 1;
    return index >= 0 && index < Combos().size() && Combos().at(index)->currentIndex() != 0;
}

bool IP_ModeAndConfiguration::CheckBoxChecked(int number) const
{
    // Same counting from one as ComboHasChoice; a check box the page lacks reads as unchecked.
    const int index = number - 1;
    return index >= 0 && index < Checks().size() && Checks().at(index)->isChecked();
}

int IP_ModeAndConfiguration::MemoryTypeChoice() const
{
    // Looks at the first combo box alone, because the bank rules address the others by position
    // behind it. The result is the raw entry index; 0 means that nothing is chosen or that the
    // first box is another selector.
    const QLatin1String memoryType("Memory type");
    return !Combos().isEmpty() && Combos().first()->Name == memoryType ? Combos().first()->currentIndex() : 0;
}

QString IP_ModeAndConfiguration::MemoryTypeCaption() const
{
    // The caption comes from the mode groups rather than the widgets, so it is available without a
    // combo box. A group with no display name shows its plain name, and a page without the group
    // gets the fixed text.
    for (const ModeInfo &group : m_modeGroups)
        if (group.Name == QLatin1String("Memory type"))
            return group.DisplayUserName.isEmpty() ? group.Name : group.DisplayUserName;
    return QStringLiteral("Memory type");
}

void IP_ModeAndConfiguration::ApplyModeSetRule(int ruleValue)
{
    // Every branch works by overwriting m_configured. Most set it from a main check box or
    // selector first and then clear it when a dependent choice is missing, so the order of the two
    // steps matters.
    const auto rule = ModeSetRule(ruleValue);
    const int combos = Combos().size();
    const int checks = Checks().size();
    // False both for a missing group and for one left at entry 0. Where a missing group must not
    // count against the page, the rules test IndexOfModeComboBox first.
    const auto choiceOf = [this](const QString &group) {
        const int index = IndexOfModeComboBox(group);
        return index >= 0 && Combos().at(index)->currentIndex() != 0;
    };
    bool anyChoice = false;
    for (const ProComboBox *box : Combos())
        anyChoice = anyChoice || box->currentIndex() != 0;
    bool anyBox = false;
    for (const ProCheckBox *box : Checks())
        anyBox = anyBox || box->isChecked();

    switch (rule) {
    case ModeSetRule::FirstChoice:
        // With no combo box on the page the earlier value of m_configured stays as it was.
        if (combos > 0)
            m_configured = ComboHasChoice(1);
        return;
    case ModeSetRule::AnyChoice:
        m_configured = anyChoice || anyBox;
        return;
    case ModeSetRule::FirstBox:
        m_configured = CheckBoxChecked(1);
        return;
    case ModeSetRule::AnyBox:
        m_configured = anyBox;
        return;
    case ModeSetRule::Timer:
        m_configured = CheckBoxChecked(1);
        // The veto needs both selectors on the page: a subordinate mode without an input leaves
        // the timer unconfigured even with its box checked. A page lacking either selector is
        // judged by the check box alone.
        if (IndexOfModeComboBox("Subordinate mode") >= 0 && IndexOfModeComboBox("Sub-mode input selection") >= 0
            && choiceOf("Subordinate mode") && !choiceOf("Sub-mode input selection"))
            m_configured = false;
        return;
    case ModeSetRule::Comparator:
        m_configured = ComboHasChoice(1) && ComboHasChoice(2);
        return;
    case ModeSetRule::Amplifier: {
        m_configured = choiceOf("Mode");
        // These two selectors are required just where the page has them, whereas a missing Mode
        // selector already leaves the page unconfigured.
        for (const char *needed : {"Output_select", "INP_channel_select"}) {
            if (IndexOfModeComboBox(needed) >= 0 && !choiceOf(needed))
                m_configured = false;
        }
        const int mode = IndexOfModeComboBox("Mode");
        const int modeIndex = mode >= 0 ? Combos().at(mode)->currentIndex() : 0;
        // Modes 1, 4, 5 and 6 also need the INM channel. With mode 2 an INM selector at entry 0
        // changes nothing; with mode 4 the same state clears the flag.
        if ((modeIndex == 1 || modeIndex == 4 || modeIndex == 5 || modeIndex == 6)
            && IndexOfModeComboBox("INM_channel_select") >= 0 && !choiceOf("INM_channel_select"))
            m_configured = false;
        return;
    }
    case ModeSetRule::NandBank:
        m_configured = CheckBoxChecked(1);
        // A page with the check box but no selector stays configured by the box alone; the
        // selector is demanded only when it exists.
        if (checks >= 1 && combos >= 1 && CheckBoxChecked(1) && !ComboHasChoice(1))
            m_configured = false;
        return;
    case ModeSetRule::PcCardBank:
        m_configured = CheckBoxChecked(1);
        if (checks >= 1 && combos >= 2 && CheckBoxChecked(1) && (!ComboHasChoice(1) || !ComboHasChoice(2)))
            m_configured = false;
        return;
    case ModeSetRule::SdramBank:
        m_configured = CheckBoxChecked(1);
        // The second and third selectors are demanded here, and the first may stay at entry 0
        // without effect.
        if (checks >= 1 && combos >= 3 && CheckBoxChecked(1) && (!ComboHasChoice(2) || !ComboHasChoice(3)))
            m_configured = false;
        return;
    case ModeSetRule::NorBank: {
        m_configured = CheckBoxChecked(1);
        // Without any combo box a checked bank counts as configured, since the line above has
        // already set the flag.
        if (checks == 0 || combos == 0 || !CheckBoxChecked(1))
            return;
        // Without a memory type the bank cannot be set up, also where the package offers none.
        const int c = MemoryTypeChoice();
        if (c == 0) {
            m_configured = false;
        } else if (c == 1 || c == 2) {
            // Types 1 and 2 hang on the fourth selector, and a choice in the fifth also needs the
            // second check box. For example, type 1 with selectors 4 and 5 chosen and box 2
            // unchecked is not configured. With fewer than four selectors the type alone is
            // enough.
            if (combos >= 4) {
                if (!ComboHasChoice(4))
                    m_configured = false;
                else if (checks >= 2 && combos >= 5 && ComboHasChoice(5) && !CheckBoxChecked(2))
                    m_configured = false;
            }
        } else if (combos >= 3 && (!ComboHasChoice(2) || !ComboHasChoice(3))) {
            m_configured = false;
        }
        return;
    }
    case ModeSetRule::NorSramBank: {
        m_configured = CheckBoxChecked(1);
        if (checks == 0 || combos == 0 || !CheckBoxChecked(1))
            return;
        const int c = MemoryTypeChoice();
        if (c == 0) {
            m_configured = false;
            return;
        }
        // Without a pin model the count is 0, which is neither large nor small. No further check
        // is then picked, and the memory type alone decides.
        const int pins = m_pinModel ? m_pinModel->PinNums : 0;
        const bool largeAt100 = PeripheralFamilyTables::ModeSetFamilyOf(m_series).norSramLargeAt100;
        const bool large = pins == 144 || (largeAt100 && pins == 100);
        const bool small = pins == 64 || (!largeAt100 && pins == 100);
        enum { A, B, C, None } check = None;
        // The package size shifts which selectors a type depends on. At 100 pins, type 5 takes
        // check B in a family with norSramLargeAt100, and check C in one without it.
        if (large)
            check = c <= 4 ? A : (c <= 6 ? B : C);
        else if (small)
            check = c <= 2 ? B : C;
        // A choice in the sixth selector needs the second check box. Checks A and B add this test,
        // C does not.
        const auto checkE = [&] {
            if (checks >= 2 && combos >= 6 && ComboHasChoice(6) && !CheckBoxChecked(2))
                m_configured = false;
        };
        if (check == A) {
            if (combos >= 4 && (!ComboHasChoice(2) || !ComboHasChoice(4)))
                m_configured = false;
            if (m_configured)
                checkE();
        } else if (check == B) {
            if (combos >= 5 && !ComboHasChoice(5))
                m_configured = false;
            if (m_configured)
                checkE();
        } else if (check == C) {
            if (combos >= 4 && (!ComboHasChoice(3) || !ComboHasChoice(4)))
                m_configured = false;
        }
        return;
    }
    }
}

void IP_ModeAndConfiguration::ShowDiagramsByState()
{
    // The page's one diagram, if its family follows the configured state; kept for a diagram
    // built later.
    const PeripheralFamilyTables::ModeSetFamily family = PeripheralFamilyTables::ModeSetFamilyOf(m_series);
    // Stays false for a page without a diagram, and for a family or peripheral whose diagram is
    // not tied to the configured state; visibility is then left untouched.
    bool follows = false;
    switch (PeripheralFamilyTables::DiagramOf(m_series, m_item.Name)) {
    case PeripheralFamilyTables::Diagram::None:
        break;
    case PeripheralFamilyTables::Diagram::I2C:
        follows = family.i2cDiagram && m_item.Name == QLatin1String("I2C");
        break;
    case PeripheralFamilyTables::Diagram::CAN:
        follows = family.canDiagram && m_item.Name == QLatin1String("CAN");
        break;
    case PeripheralFamilyTables::Diagram::OP:
        follows = family.opDiagram && m_item.Name.startsWith(QLatin1String("OP"));
        break;
    case PeripheralFamilyTables::Diagram::WWDT:
    case PeripheralFamilyTables::Diagram::WDT:
    case PeripheralFamilyTables::Diagram::TMR:
        follows = true;
        break;
    case PeripheralFamilyTables::Diagram::SPI:
        follows = m_item.Name == QLatin1String("SPI");
        break;
    }
    if (!follows)
        return;
    // The flag is stored before the widget is looked up, so it is right even while the area is not
    // built. Diagram() is not called until then.
    m_diagramShown = m_configured;
    if (QWidget *diagram = m_areaBuilt ? Diagram() : nullptr)
        diagram->setVisible(m_diagramShown);
}

void IP_ModeAndConfiguration::UpdateModeStatus()
{
    // The rule must run first, because the diagram, the DMA panels and the status below read
    // m_configured. When the family has no rule for this peripheral, the rule variable is not read
    // and m_configured keeps the value it had.
    ModeSetRule rule;
    if (PeripheralFamilyTables::ModeSetRuleOf(m_series, m_item.InstanceName, m_item.Name, &rule))
        ApplyModeSetRule(int(rule));
    ShowDiagramsByState();
    // Entries of this list can be null and are passed over.
    for (DMASettingWidget *panel : qAsConst(m_dmaPanels)) {
        if (panel)
            panel->EnableInstanceRequests(m_item.InstanceName, m_configured);
    }
    m_status = m_configured ? IP_CONFIGURED : IP_NOT_CONFIGURED;
}
