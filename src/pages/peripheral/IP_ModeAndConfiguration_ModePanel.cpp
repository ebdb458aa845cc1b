// The mode panel: the mode lists read from the description, the selectors built from them and
// their texts in the interface language.
#include "IP_ModeAndConfiguration.h"

#include "PeripheralFamilyTables.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "ProLabel.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "pages/ModeDescription.h"
#include "pages/ModeRemoval.h"
#include "services/MessageService.h"
#include "widgets/FocusChain.h"
#include "widgets/WidgetStyles.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <utility>

void IP_ModeAndConfiguration::LoadModes(const XmlElementNode &description)
{
    m_modeGroups = ChipDatabaseReader::ParseModes(m_item.InstanceName, description);
    m_refSignals = ChipDatabaseReader::ParseRefSignals(m_item.InstanceName, description);
    ResolveModeSignals(&m_modeGroups, m_refSignals);
}

bool IP_ModeAndConfiguration::IsGroupRemoved(const QString &removeCondition, bool withInstance) const
{
    return IsModeRemoved(removeCondition, m_series, m_deviceName, m_item.InstanceName, withInstance);
}

void IP_ModeAndConfiguration::BuildModePanel()
{
    bool anyShown = false;
    for (const ModeInfo &group : qAsConst(m_modeGroups))
        anyShown = anyShown || !IsGroupRemoved(group.RemoveCondition, false);
    if (!anyShown) {
        MessageService::instance().ask(nullptr, MessageService::Kind::Error, tr("Error"), tr("No Mode Settings!"),
                                       {{QMessageBox::Ok, tr("Ok")}});
        return;
    }

    m_hasSelectors = true;
}

void IP_ModeAndConfiguration::EnsureModeSelectors() const
{
    if (m_selectorsBuilt || !m_hasSelectors)
        return;
    auto *self = const_cast<IP_ModeAndConfiguration *>(this);
    self->m_selectorsBuilt = true;
    m_selectorsUnsettled = true;   // new selectors have not been checked against the pins
    QHash<QString, bool> signalOnPackage;
    self->m_signalOnPackage = &signalOnPackage;
    self->BuildModeSelectors();
    self->m_signalOnPackage = nullptr;
    // What the selectors would have heard had they been built with the page.
    const QList<HeldGrant> held = std::exchange(self->m_heldGrants, {});
    for (const HeldGrant &grant : held) {
        for (ProComboBox *box : qAsConst(m_comboBoxes)) {
            if (grant.enable)
                box->EnableSemaphore(grant.semaphores);
            else
                box->CancelSemaphore(grant.semaphores);
        }
        for (ProCheckBox *box : qAsConst(m_checkBoxes)) {
            if (grant.enable)
                box->EnableSemaphore(grant.semaphores);
            else
                box->CancelSemaphore(grant.semaphores);
        }
    }
    // Marked as the pin change left to them would have marked them: an option the pins refuse
    // is not chosen meanwhile. All off, no mark moves them.
    if (std::exchange(self->m_pinChecksOwed, false) && m_pinModel) {
        self->RefreshSignalAvailability(m_pinModel);
        self->RefreshComboItemAvailability(m_pinModel, nullptr);
        self->RefreshCheckBoxAvailability(m_pinModel, nullptr);
    }
}

const QList<ProComboBox *> &IP_ModeAndConfiguration::Combos() const
{
    EnsureModeSelectors();
    return m_comboBoxes;
}

const QList<ProCheckBox *> &IP_ModeAndConfiguration::Checks() const
{
    EnsureModeSelectors();
    return m_checkBoxes;
}

// Held only while the grant could change nothing but the selectors' own state: the page leaves
// its looks to its showing, and no box of it follows the clock (that one checks itself on a
// withdrawal, a mode change with effects beyond the page).
bool IP_ModeAndConfiguration::HoldForSelectors(const QStringList &semaphores, bool enable)
{
    if (m_selectorsBuilt || !m_hasSelectors || !LeavesLooksToShowing()
        || PeripheralFamilyTables::FollowsUSBClockSource(m_series, m_item.Name))
        return false;
    m_heldGrants.append({enable, semaphores});
    return true;
}

void IP_ModeAndConfiguration::BuildModeSelectors()
{
    // The selectors hold the page's mode choices and are built at the first question about them;
    // the area that frames them waits for the page's first show. Until then their panel stands
    // under a holder of its own: a widget made under the page works the window's style sheets out
    // as it is made (about half of a selector's cost), and again when it joins the shown page. The
    // holder's sheet has no rules (the selectors still take their own sheets cheaply), and it holds
    // their polish back.
    m_modeHolder = new QWidget;
    m_modeHolder->setStyleSheet(QStringLiteral("/* mode selectors waiting for their page */"));
    WidgetStyles::HoldPolishOfChildren(m_modeHolder);
    m_modePanel = new QWidget(m_modeHolder);
    m_modePanel->setContentsMargins(0, 0, 0, 0);
    m_modePanel->hide();
    m_modeGrid = new QGridLayout(m_modePanel);
    m_modeGrid->setContentsMargins(0, 0, 0, 0);

    int row = 1;
    for (const ModeInfo &group : qAsConst(m_modeGroups)) {
        if (IsGroupRemoved(group.RemoveCondition, false))
            continue;
        const QString text = group.DisplayUserName.isEmpty() ? group.Name : group.DisplayUserName;
        const bool checkForm = group.SubModes.isEmpty()
                               || (group.SubModes.size() == 1
                                   && group.SubModes.first().Name.trimmed() == group.Name.trimmed());
        if (checkForm) {
            // A group without modes has no mode whose signals a box could stand for.
            if (group.SubModes.isEmpty() || !AreModeSignalsAvailable(m_pinModel, group.SubModes.first().SignalList))
                continue;
            QStringList semaphores = group.Semaphores;
            semaphores += group.SubModes.first().Semaphores;
            auto *box = new ProCheckBox(group.Name, text, ConditionOf(group), NoteOf(group), semaphores, m_modePanel);
            box->SetModeSignalList(group.SubModes.first().SignalList);
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            m_checkBoxes.append(box);
            box->UpdateEnableState();
            connect(box, &ProCheckBox::toggled, this, &IP_ModeAndConfiguration::Mode_CheckBox_Changed);
            m_modeGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), row, 0);
            m_modeGrid->addWidget(box, row, 1);
            m_modeGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), row, 2, 1, 3);
            m_modeGrid->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), row, 3);
            ++row;
            continue;
        }
        // Whether each mode's signals can be placed, asked once per mode.
        QList<SubModeInfo> placeable;
        bool anyPlaceable = false;
        for (const SubModeInfo &mode : group.SubModes) {
            if (!AreModeSignalsAvailable(m_pinModel, mode.SignalList))
                continue;
            anyPlaceable = true;
            if (!IsGroupRemoved(mode.RemoveCondition, true))
                placeable.append(mode);
        }
        if (!anyPlaceable)
            continue;
        // The caption is made with the mode area; the box keeps its state meanwhile.
        auto *box = new ProComboBox(nullptr, group.Name, text, ConditionOf(group), NoteOf(group), group.Semaphores, m_modePanel);
        box->SetLabelState(true, group.DisplayDiagnostic + QLatin1Char('\n'));
        box->setToolTip(group.DisplayDiagnostic + QLatin1Char('\n'));
        m_comboBoxes.append(box);
        m_comboRows.append(row);
        box->AddEntries(tr("Disable"), placeable);
        box->UpdateEnableState();
        box->setCurrentIndex(0);
        box->StoredText = tr("Disable");
        // Connected after the index is set: building the panel runs no mode change.
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &IP_ModeAndConfiguration::Mode_ComboBox_IndexChanged);
        connect(box, QOverload<int>::of(&QComboBox::activated), this, &IP_ModeAndConfiguration::Mode_ComboBox_Activated);
        m_modeGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), row, 0);
        m_modeGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), row, 2);
        m_modeGrid->addWidget(box, row, 3);
        m_modeGrid->addItem(new QSpacerItem(200, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), row, 4);
        ++row;
    }
    m_modeGrid->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding), row, 0, 1, 5);

    MarkSharedSignalOptions();
}

void IP_ModeAndConfiguration::EnsureModeLabels()
{
    EnsureModeSelectors();
    if (!m_modePanel || !m_labels.isEmpty())
        return;
    for (int b = 0; b < m_comboBoxes.size(); ++b) {
        ProComboBox *box = m_comboBoxes.at(b);
        // The diagnostic and condition the box was built with (a retranslation changes the box's text only).
        auto *label = new ProLabel(box->Name, box->Text, box->Condition.DisplayDiagnostic, box->Condition.Expression,
                                   m_modePanel);
        box->SetLabel(label);
        m_labels.append(label);
        m_modeGrid->addWidget(label, m_comboRows.at(b), 1);
        // Shown already: a child added now would wait for the event loop to appear.
        if (m_modePanel->isVisible())
            label->show();
    }
}

QList<ProLabel *> IP_ModeAndConfiguration::ModeLabels() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureModeLabels();
    return m_labels;
}

void IP_ModeAndConfiguration::EnsureModeArea()
{
    EnsureFrame();
    EnsureModeSelectors();
    if (!m_modePanel || m_modeButton)
        return;
    EnsureModeLabels();

    auto *outer = new QWidget(m_splitter);
    m_splitter->insertWidget(0, outer);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(2);

    m_modeButton = WidgetStyles::PanelHeaderButton(tr("Mode"), outer);

    auto *scroll = new QScrollArea(outer);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->horizontalScrollBar()->setStyleSheet(WidgetStyles::HorizontalScrollBar());
    scroll->verticalScrollBar()->setStyleSheet(WidgetStyles::VerticalScrollBar());

    outerLayout->addWidget(m_modeButton, 0);
    outerLayout->addWidget(scroll, 1);
    outerLayout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding));

    // The panel joins the page (styled as it does) and its holder goes.
    scroll->setWidget(m_modePanel);
    delete m_modeHolder;
    m_modeHolder = nullptr;
    // Its holder held back the polish Qt sent the panel's widgets: they get it now, as the
    // page's other widgets did when the page was first shown.
    WidgetStyles::SendPolish(m_modePanel);
    // In the Tab order the selectors stand where they were made, right after the page (before
    // its panels), with the button and the scroll area before them.
    FocusChain::PlaceContentAfter(m_modePanel, this);
    FocusChain::PlaceWith(m_modeButton, this);
    FocusChain::PlaceWith(scroll, m_modeButton);
    // Shown already: a child added now would wait for the event loop to appear.
    if (m_splitter->isVisible())
        outer->show();
}

QPushButton *IP_ModeAndConfiguration::ModeButton() const
{
    const_cast<IP_ModeAndConfiguration *>(this)->EnsureModeArea();
    return m_modeButton;
}

void IP_ModeAndConfiguration::Mode_PushButton_Clicked() {}

void IP_ModeAndConfiguration::MarkSharedSignalOptions()
{
    for (ProComboBox *box : qAsConst(m_comboBoxes)) {
        for (int i = 0; i < box->Items().size(); ++i) {
            ModeOptionItem &item = box->Items()[i];
            bool shared = false;
            for (const ProComboBox *other : qAsConst(m_comboBoxes)) {
                for (int j = 0; j < other->Items().size() && !shared; ++j) {
                    if (other == box && j == i)
                        continue;
                    shared = SameSignalNames(item.Signals, other->Items().at(j).Signals);
                }
            }
            for (const ProCheckBox *check : qAsConst(m_checkBoxes))
                shared = shared || SameSignalNames(item.Signals, check->Signals);
            item.SignalsShared = shared;
        }
    }
    for (ProCheckBox *box : qAsConst(m_checkBoxes)) {
        bool shared = false;
        for (const ProComboBox *combo : qAsConst(m_comboBoxes)) {
            for (const ModeOptionItem &item : combo->Items())
                shared = shared || SameSignalNames(box->Signals, item.Signals);
        }
        for (const ProCheckBox *other : qAsConst(m_checkBoxes))
            shared = shared || (other != box && SameSignalNames(box->Signals, other->Signals));
        box->SignalsShared = shared;
    }
}

void IP_ModeAndConfiguration::RetranslateModePanel()
{
    if (UiLanguageFlag == 0 || UiLanguageFlag == 1)
        RetranslateModeRecords(&m_modeGroups, UiLanguageFlag == 1);
    for (const ModeInfo &group : qAsConst(m_modeGroups)) {
        if (IsGroupRemoved(group.RemoveCondition, true))
            continue;
        // As when built: an option without a name in this language shows its Name, not nothing.
        for (ProCheckBox *box : qAsConst(m_checkBoxes)) {
            if (box->Name != group.Name)
                continue;
            box->Text = group.DisplayUserName.isEmpty() ? group.Name : group.DisplayUserName;
            box->DisplayDiagnostic = group.DisplayDiagnostic;
            box->DisplayNote = group.DisplayNote;
            box->setText(box->Text);
        }
        for (int b = 0; b < m_comboBoxes.size(); ++b) {
            ProComboBox *box = m_comboBoxes.at(b);
            if (box->Name != group.Name)
                continue;
            box->Text = group.DisplayUserName.isEmpty() ? group.Name : group.DisplayUserName;
            box->DisplayDiagnostic = group.DisplayDiagnostic;
            box->DisplayNote = group.DisplayNote;
            if (b < m_labels.size())
                m_labels.at(b)->setText(box->Text);
            box->setItemText(0, tr("Disable"));
            for (int k = 0; k < box->Items().size(); ++k) {
                ModeOptionItem &item = box->Items()[k];
                for (const SubModeInfo &mode : group.SubModes) {
                    if (mode.Name != item.Name || IsGroupRemoved(mode.RemoveCondition, true))
                        continue;
                    item.text = mode.DisplayUserName.isEmpty() ? mode.Name : mode.DisplayUserName;
                    item.DisplayDiagnostic = mode.DisplayDiagnostic;
                    break;
                }
                box->setItemText(k + 1, item.text);
            }
            box->StoredText = box->currentText();
        }
    }
}
