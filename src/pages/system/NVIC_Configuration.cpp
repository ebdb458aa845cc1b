/*
 * Lets the user choose the interrupt priority group and the rows to show, and stores both with the
 * interrupt records in the design file. The chosen group activates a semaphore, the semaphore
 * selects the preemption and sub priority ranges, and ApplyRanges passes these to the table as
 * limits. Page and table share the records by pointer, so SetNVICInterruptList must come before
 * loading or saving. Saving leaves out a group and filter at their defaults, so loading expects a
 * page that has been reset.
 */
#include "NVIC_Configuration.h"

#include "NVIC_Settings.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/WidgetStyles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// Serves both as the parameter name looked up in the chip description and as the element name read
// from the design file.
const QString PriorityGroupName = QStringLiteral("PriorityGroup");
const QString PreemptionName = QStringLiteral("PreemptionPriority");
const QString SubName = QStringLiteral("SubPriority");
const QString ShowTypeKey = QStringLiteral("ShowType");
// Index of the last entry in the Show box. It is the starting filter, the one left out when saving
// and the upper bound for an index read from a file.
const int AllInterrupts = 2;

int DecimalOrZero(const QString &text)
{
    bool ok = false;
    // Blanks around the number are allowed, and text that is no decimal number gives 0: " 7 "
    // gives 7, while "" and "x" give 0. A caller cannot tell a bad text from a real 0.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

NVIC_Configuration::NVIC_Configuration(QString series, QString deviceName, IPListItem item,
                                       XmlElementNode nvicDescription, QWidget *parent)
    : QWidget(parent), m_series(series), m_deviceName(deviceName), m_item(item), m_description(nvicDescription)
{
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); "));
    setContentsMargins(2, 0, 2, 0);
    setFont(WidgetStyles::Arial(11, 0));
    // The order matters: the configuration pane is built inside the splitter that BuildFrame
    // creates.
    BuildFrame();
    BuildConfigurationPane();
}

QString NVIC_Configuration::HeaderText() const
{
    return m_item.InstanceName + QLatin1Char(' ') + tr("Mode and Configuration");
}

void NVIC_Configuration::BuildFrame()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new QLabel(HeaderText(), this);
    m_header->setFont(WidgetStyles::Arial(11, 60));
    m_header->setStyleSheet(QStringLiteral("background-color: rgb(35, 184, 198); color: white;"
                                           "border-top-left-radius:5px; border-top-right-radius:5px;"));
    m_header->setAlignment(Qt::AlignCenter);
    m_header->setFixedHeight(25);
    layout->addWidget(m_header);
    layout->addItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setHandleWidth(3);
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle {background-color: gray}"));
    m_splitter->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    auto *bottom = new QGroupBox(this);
    bottom->setFixedHeight(7);
    bottom->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); border: none;"
                                         "border-bottom-left-radius:7px; border-bottom-right-radius:7px;"));
    layout->addWidget(bottom);
}

void NVIC_Configuration::BuildConfigurationPane()
{
    auto *pane = new QWidget(m_splitter);
    pane->setContentsMargins(0, 1, 0, 0);
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(2);
    m_configButton = WidgetStyles::PanelHeaderButton(tr("Configuration"), pane);
    paneLayout->addWidget(m_configButton);
    m_configBody = new QWidget(pane);
    m_configGrid = new QGridLayout(m_configBody);
    m_configGrid->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(m_configBody, 1);
    paneLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding));

    // The order matters: LoadPriorityGroup activates the semaphore by which both range lookups
    // choose their variant. If one of the three fails, the group and Show controls are not
    // created, which is why later methods test their pointers before use.
    const bool loaded = LoadPriorityGroup() && LoadPriorityRange(PreemptionName, &m_preemption)
                        && LoadPriorityRange(SubName, &m_sub);
    if (loaded) {
        m_configGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0);
        m_groupLabel = new QLabel(m_priorityGroup.DisplayComment, m_configBody);
        m_groupLabel->setFont(WidgetStyles::Arial(10, 0));
        m_configGrid->addWidget(m_groupLabel, 1, 0);
        m_groupCombo = new CustomComboBox1(m_configBody);
        // -1 stands for "not found yet", so the first matching option wins. A current value that
        // matches no option falls back to the first entry.
        int selected = -1;
        for (int i = 0; i < m_priorityGroup.PossibleValues.size(); ++i) {
            const PossibleValue &value = m_priorityGroup.PossibleValues.at(i);
            m_groupCombo->addItem(value.DisplayComment);
            if (value.Value == m_priorityGroup.CurrentValue && selected < 0)
                selected = i;
        }
        selected = qMax(selected, 0);
        m_groupCombo->setCurrentIndex(selected);
        m_groupCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(m_groupCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &NVIC_Configuration::NVICPriorityGroup_ComboBox_IndexChanged);
        m_configGrid->addWidget(m_groupCombo, 1, 1);
        m_configGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Fixed), 1, 2);
        m_showLabel = new QLabel(tr("Show"), m_configBody);
        m_configGrid->addWidget(m_showLabel, 1, 3);
        m_showCombo = new CustomComboBox1(m_configBody);
        // Three placeholder entries, because TranslateShowItems sets texts by index and needs the
        // entries to exist.
        m_showCombo->addItems({QString(), QString(), QString()});
        TranslateShowItems();
        // Set before the connect: the slot uses m_table without a test, and the table is created
        // further down.
        m_showCombo->setCurrentIndex(AllInterrupts);
        connect(m_showCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &NVIC_Configuration::NVICShowType_ComboBox_IndexChanged);
        m_configGrid->addWidget(m_showCombo, 1, 4);
        m_configGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed), 2, 5);
        // For a series without a group choice the controls are hidden but still exist, so loading,
        // resetting and the ranges work as for other series.
        if (!NVIC_Settings::SeriesFacts(m_series).groupChoice) {
            m_groupLabel->hide();
            m_groupCombo->hide();
        }
    }
    m_splitter->addWidget(pane);
    // The table is created even when the priority parameters could not be loaded, so the other
    // methods can use m_table untested.
    m_table = new NVIC_Settings(m_series, m_item.InstanceName, this);
    m_splitter->addWidget(m_table);
    // QSplitter treats the numbers as proportions when they exceed the space: 10000 of 160000 asks
    // for one sixteenth of the height for the pane, as far as its minimum size allows. The table
    // gets the rest.
    m_splitter->setSizes({10000, 150000});
}

void NVIC_Configuration::TranslateShowItems()
{
    if (!m_showCombo)
        return;
    m_showCombo->setItemText(0, tr("Available interrupts"));
    m_showCombo->setItemText(1, tr("Enabled interrupts"));
    m_showCombo->setItemText(2, tr("All interrupts"));
}

void NVIC_Configuration::DropGroupSemaphores()
{
    // The groups exclude one another, so the semaphores of all options are removed before a new
    // one is added. Two active ones could make LoadPriorityRange pick the range of the wrong
    // group.
    for (const PossibleValue &value : qAsConst(m_priorityGroup.PossibleValues))
        m_activeSemaphores.removeOne(value.Semaphore);
}

bool NVIC_Configuration::LoadPriorityGroup()
{
    const QList<RefParameter> found =
        ChipDatabaseReader::ParseInstanceRefParameters(m_item.InstanceName, PriorityGroupName, m_description);
    if (found.isEmpty())
        return false;
    m_priorityGroup = found.first();
    for (const PossibleValue &value : qAsConst(m_priorityGroup.PossibleValues)) {
        // Only the option equal to the current value activates its semaphore. If no option
        // matches, m_activeSemaphores stays as it was.
        if (value.Value != m_priorityGroup.CurrentValue)
            continue;
        DropGroupSemaphores();
        if (!value.Semaphore.isEmpty() && !m_activeSemaphores.contains(value.Semaphore))
            m_activeSemaphores.append(value.Semaphore);
    }
    return true;
}

bool NVIC_Configuration::LoadPriorityRange(const QString &name, RefParameter *range) const
{
    const QList<RefParameter> variants =
        ChipDatabaseReader::ParseInstanceRefParameters(m_item.InstanceName, name, m_description);
    // The description may hold several variants of one priority parameter, told apart by the
    // semaphore in their expression. With G2 active, a variant whose expression names G1 is passed
    // over and the one naming G2 is copied. The match is by substring and the first hit wins, so
    // the variants' order counts. On failure *range is untouched.
    for (const RefParameter &variant : variants) {
        for (const QString &semaphore : m_activeSemaphores) {
            if (!semaphore.isEmpty() && variant.Expression.contains(semaphore)) {
                *range = variant;
                return true;
            }
        }
    }
    return false;
}

void NVIC_Configuration::ApplyRanges()
{
    if (!m_table)
        return;
    // The limits are texts in the description; a missing or non-numeric one becomes 0. The order
    // is maximum before minimum, preemption before sub priority.
    m_table->SetPriorityLimits(DecimalOrZero(m_preemption.Max), DecimalOrZero(m_preemption.Min),
                               DecimalOrZero(m_sub.Max), DecimalOrZero(m_sub.Min));
}

void NVIC_Configuration::NVICPriorityGroup_ComboBox_IndexChanged(int index)
{
    // A combo box reports -1 when it has no selection, and that must not index the options.
    if (index < 0 || index >= m_priorityGroup.PossibleValues.size())
        return;
    // The old group's semaphore has to go before the new one is added, and the ranges are looked
    // up only after both steps, since the lookup depends on m_activeSemaphores.
    if (ContainsPossibleValue(m_priorityGroup.CurrentValue, m_priorityGroup.PossibleValues))
        DropGroupSemaphores();
    const PossibleValue &chosen = m_priorityGroup.PossibleValues.at(index);
    m_priorityGroup.CurrentValue = chosen.Value;
    if (!chosen.Semaphore.isEmpty() && !m_activeSemaphores.contains(chosen.Semaphore))
        m_activeSemaphores.append(chosen.Semaphore);
    // A range the description lacks for this group keeps the previous one.
    RefParameter preemption;
    RefParameter sub;
    const bool preemptionLoaded = LoadPriorityRange(PreemptionName, &preemption);
    const bool subLoaded = LoadPriorityRange(SubName, &sub);
    if (preemptionLoaded)
        m_preemption = preemption;
    if (subLoaded)
        m_sub = sub;
    // The table gets new limits only when both ranges were found for this group; otherwise it
    // keeps the limits it has.
    if (preemptionLoaded && subLoaded)
        ApplyRanges();
}

void NVIC_Configuration::NVICShowType_ComboBox_IndexChanged(int index)
{
    m_table->SetShowType(index);
}

void NVIC_Configuration::SetNVICInterruptList(QList<NvicInterruptInfo *> records)
{
    // The pointers are copied, not the records, so edits in the table are what SaveNVICConfig
    // later writes. The records must stay alive while the page uses them.
    m_records = records;
    m_table->SetInterruptList(records);
    m_table->BuildTable();
    // The constructor loads the ranges but does not pass them on, so the table receives them here,
    // once it has its rows.
    ApplyRanges();
}

// ---- design file -----------------------------------------------------------------------------

bool NVIC_Configuration::SaveNVICConfig(QXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    // The rows are collected first and the element is opened afterwards, so a design with nothing
    // to store gets no empty NVIC element.
    QList<QPair<QString, QString>> children;
    // The name is empty when the chip description gave no priority group. A group at its default
    // is left out, and LoadNVICConfig then leaves the group unchanged.
    if (!m_priorityGroup.Name.isEmpty() && m_priorityGroup.CurrentValue != m_priorityGroup.DefaultValue)
        children.append({m_priorityGroup.Name, m_priorityGroup.CurrentValue});
    if (m_showCombo && m_showCombo->currentIndex() != AllInterrupts)
        children.append({ShowTypeKey, QString::number(m_showCombo->currentIndex())});
    const QStringList granted = m_table->GrantedSemaphores();
    for (const NvicInterruptInfo *record : qAsConst(m_records)) {
        const bool prioritiesSet =
            record->preemptionPriority != record->preemptionDefault || record->subPriority != record->subDefault;
        // The handler name becomes the element name, so a record without one cannot be written.
        if (record->handlerName.isEmpty())
            continue;
        // An interrupt out of use (its peripheral turned off) keeps its priorities for when it is
        // used again, as the window does: the two-field form, which tells the opening it is out of
        // use. Its enable and FreeRTOS flags are off while out of use. A semaphore still granted
        // on it would bring it back at the opening, so it is written then too.
        if (!record->keepHandler && !record->available) {
            const bool held = std::any_of(granted.cbegin(), granted.cend(), [record](const QString &semaphore) {
                return record->owners.contains(semaphore);
            });
            if (prioritiesSet || held)
                children.append({record->handlerName, QString::number(record->preemptionPriority) + QLatin1Char(';')
                                                          + QString::number(record->subPriority)});
            continue;
        }
        // A record with keepHandler set is left out while its priorities are at default and it
        // does not use FreeRTOS. Other available records are written even at their defaults, since
        // their row also tells whether they are enabled.
        if (record->keepHandler && !prioritiesSet && !record->usesFreeRTOS)
            continue;
        // LoadNVICConfig reads the fields by position: enabled, preemption priority, sub priority,
        // uses FreeRTOS, FreeRTOS switched off. An enabled interrupt with priorities 5 and 0 that
        // uses FreeRTOS is written as "1;5;0;1;0".
        children.append({record->handlerName,
                         QStringList({Flag(record->enabled), QString::number(record->preemptionPriority),
                                      QString::number(record->subPriority), Flag(record->usesFreeRTOS),
                                      Flag(record->freeRTOSSwitchedOff)})
                             .join(QLatin1Char(';'))});
    }
    if (children.isEmpty())
        return true;
    writer->writeStartElement(QStringLiteral("NVIC"));
    for (const auto &child : qAsConst(children))
        writer->writeTextElement(child.first, child.second);
    writer->writeEndElement();
    return true;
}

namespace {

// Interrupts an earlier chip description named otherwise: the CAN FD controller of the D240/D244
// had the classic controller's lines. A design of that time keeps its settings under the line that
// serves the same sources (receive FIFO 0, else 1, for receive; status and error for both).
const QList<QPair<QString, QStringList>> &FormerHandlerNames()
{
    static const QList<QPair<QString, QStringList>> names = {
        {QStringLiteral("CAN1_RX_IRQHandler"), {QStringLiteral("CAN1_RX0_IRQHandler"), QStringLiteral("CAN1_RX1_IRQHandler")}},
        {QStringLiteral("CAN1_ERR_IRQHandler"), {QStringLiteral("CAN1_SE_IRQHandler")}},
        {QStringLiteral("CAN1_STAT_IRQHandler"), {QStringLiteral("CAN1_SE_IRQHandler")}}};
    return names;
}

QStringList FormerNamesOf(const QString &handler)
{
    // A handler that was not renamed gives an empty list, so the loops over former names do
    // nothing for it.
    for (const auto &row : FormerHandlerNames()) {
        if (row.first == handler)
            return row.second;
    }
    return {};
}

} // namespace

bool NVIC_Configuration::LoadNVICConfig(QString filePath)
{
    QStringList keys = {PriorityGroupName, ShowTypeKey};
    // Handlers this chip has today. A former name that is also a current handler belongs to that
    // handler's own record and must not be read as the old name of another.
    QSet<QString> handlers;
    for (const NvicInterruptInfo *record : qAsConst(m_records)) {
        keys.append(record->handlerName);
        handlers.insert(record->handlerName);
    }
    for (const NvicInterruptInfo *record : qAsConst(m_records)) {
        for (const QString &former : FormerNamesOf(record->handlerName)) {
            if (!handlers.contains(former))
                keys.append(former);
        }
    }
    const QHash<QString, QString> values = ReadDesignFileValues(filePath, QStringLiteral("NVIC"), keys);

    for (NvicInterruptInfo *record : qAsConst(m_records)) {
        QString text = values.value(record->handlerName);
        if (text.isEmpty()) {
            // Of two former lines the enabled one speaks for the new line.
            for (const QString &former : FormerNamesOf(record->handlerName)) {
                // The first former row found is taken, and a later one replaces it only if it is
                // enabled: of "0;4;0;0;0" and "1;2;0;0;0" the second is used. At least two
                // semicolons are required because in the two-field form a leading 1 is a
                // preemption priority, so "1;0" does not count as enabled.
                const QString formerText = handlers.contains(former) ? QString() : values.value(former);
                if (text.isEmpty() || (formerText.startsWith(QLatin1String("1;")) && formerText.count(QLatin1Char(';')) >= 2))
                    text = formerText.isEmpty() ? text : formerText;
            }
        }
        // A row the element lacks (an element of settings only, or one a hand cut) tells nothing:
        // the interrupt stays as the design's pages made it, at its defaults.
        if (record->handlerName.isEmpty() || text.isEmpty())
            continue;
        const QStringList parts = text.split(QLatin1Char(';'));
        QList<int> numbers;
        for (const QString &part : parts)
            numbers.append(DecimalOrZero(part));
        // The number of fields tells the form: two for an interrupt out of use, three or five for
        // one in use. Another count changes nothing in the record.
        switch (parts.size()) {
        case 2:
            record->preemptionPriority = numbers.at(0);
            record->subPriority = numbers.at(1);
            // Written for an interrupt out of use: one the opening made available (a shared
            // interrupt's other owner, a semaphore granted after its peripheral's page went off)
            // was not.
            if (!record->keepHandler && record->available)
                record->available = record->enabled = false;
            break;
        case 3:
        case 5:
            // A row of this form puts the interrupt in use, whatever its state was before. For
            // "1;5;0;1;0" it is enabled with priorities 5 and 0 and uses FreeRTOS; a three-field
            // row leaves both FreeRTOS flags as they were.
            record->available = true;
            record->enabled = numbers.at(0) == 1;
            record->preemptionPriority = numbers.at(1);
            record->subPriority = numbers.at(2);
            if (parts.size() == 5) {
                record->usesFreeRTOS = numbers.at(3) == 1;
                record->freeRTOSSwitchedOff = numbers.at(4) == 1;
                // For a row ending in ";0;1" FreeRTOS use was switched off, so the lowest
                // preemption priority for this interrupt becomes 0.
                if (!record->usesFreeRTOS && record->freeRTOSSwitchedOff)
                    record->preemptionMinimum = 0;
            }
            break;
        default:
            break;
        }
    }

    const QString group = values.value(PriorityGroupName);
    if (!group.isEmpty() && m_groupCombo) {
        // Selecting another entry runs the group slot, which switches semaphore and ranges before
        // the table is refreshed below. A value that matches no option leaves the group as it is.
        for (int i = 0; i < m_priorityGroup.PossibleValues.size(); ++i) {
            if (m_priorityGroup.PossibleValues.at(i).Value == group) {
                m_groupCombo->setCurrentIndex(i);
                break;
            }
        }
    }
    const QString showType = values.value(ShowTypeKey);
    if (!showType.isEmpty() && m_showCombo) {
        // Only the three filters exist; another number in a file is ignored.
        const int index = DecimalOrZero(showType);
        if (index >= 0 && index <= AllInterrupts)
            m_showCombo->setCurrentIndex(index);
    }
    // Comes last so that the rows are refreshed with the loaded records, group and filter all in
    // place.
    m_table->RefreshTable();
    return true;
}

void NVIC_Configuration::ResetConfig()
{
    m_priorityGroup.CurrentValue = m_priorityGroup.DefaultValue;
    // Entry 0 is the fallback when the default value matches no option.
    int index = 0;
    for (int i = 0; i < m_priorityGroup.PossibleValues.size(); ++i) {
        if (m_priorityGroup.PossibleValues.at(i).Value == m_priorityGroup.CurrentValue)
            index = i;
    }
    if (m_groupCombo) {
        // The combo box sends no signal when its index stays the same, so the slot is called
        // directly in that case. Without this the semaphores and ranges would not be worked out
        // again for the default group.
        if (m_groupCombo->currentIndex() != index)
            m_groupCombo->setCurrentIndex(index);
        else
            NVICPriorityGroup_ComboBox_IndexChanged(index);
    }
    if (m_showCombo)
        m_showCombo->setCurrentIndex(AllInterrupts);
}

void NVIC_Configuration::ResetPage()
{
    // The group goes back first, as changing it can pass new limits to the table. The priorities
    // are restored after that, and the table is refreshed at the end to show them.
    ResetConfig();
    // The design's reset put the records back to their defaults, but a refresh under the old
    // group may have cut a default the old group could not hold.
    for (NvicInterruptInfo *record : qAsConst(m_records)) {
        record->preemptionPriority = record->preemptionDefault;
        record->subPriority = record->subDefault;
    }
    m_table->RefreshTable();
}

// ---- FreeRTOS lock ---------------------------------------------------------------------------

void NVIC_Configuration::LockPriorityGroup(int index)
{
    if (!m_groupCombo || index < 0 || index >= m_priorityGroup.PossibleValues.size())
        return;
    // The selection moves before the other entries are disabled, and the group slot then sets the
    // matching ranges. An index outside the options leaves the box unlocked and unchanged.
    m_groupCombo->setCurrentIndex(index);
    // The cast gives null if the box does not use a standard item model. The entries then stay
    // selectable and only the tooltips change.
    auto *model = qobject_cast<QStandardItemModel *>(m_groupCombo->model());
    for (int i = 0; i < m_groupCombo->count(); ++i) {
        // Disabling an entry stops the user from picking it, but setCurrentIndex called from code
        // still can. Code that changes the group under the lock has to lock it again.
        if (model && model->item(i))
            model->item(i)->setEnabled(i == index);
        m_groupCombo->setItemData(
            i, i == index ? QString() : tr("When FREERTOS is activated, this option is invalid."), Qt::ToolTipRole);
    }
}

void NVIC_Configuration::UnlockPriorityGroup()
{
    if (!m_groupCombo)
        return;
    auto *model = qobject_cast<QStandardItemModel *>(m_groupCombo->model());
    // Entries and tooltips are restored but the selection is not: the group set by the lock stays
    // until the user or the code chooses another.
    for (int i = 0; i < m_groupCombo->count(); ++i) {
        if (model && model->item(i))
            model->item(i)->setEnabled(true);
        m_groupCombo->setItemData(i, QString(), Qt::ToolTipRole);
    }
}

// ---- language --------------------------------------------------------------------------------

void NVIC_Configuration::RetranslateUi()
{
    m_header->setText(HeaderText());
    m_configButton->setText(tr("Configuration"));
    const bool english = UiLanguageFlag == 0;
    // The chosen language is stored in m_priorityGroup itself, so PlainRecord, which passes this
    // parameter on, carries the same texts as the page.
    m_priorityGroup.DisplayComment = english ? m_priorityGroup.Comment : m_priorityGroup.CommentCH;
    m_priorityGroup.DisplayGroup = english ? m_priorityGroup.Group : m_priorityGroup.GroupCH;
    if (m_groupLabel)
        m_groupLabel->setText(m_priorityGroup.DisplayComment);
    for (int i = 0; i < m_priorityGroup.PossibleValues.size(); ++i) {
        PossibleValue &value = m_priorityGroup.PossibleValues[i];
        value.DisplayComment = english ? value.Comment : value.CommentCH;
        // Changing an entry's text keeps the current index, so the group slot does not run and no
        // limits change.
        if (m_groupCombo)
            m_groupCombo->setItemText(i, value.DisplayComment);
    }
    if (m_showLabel)
        m_showLabel->setText(tr("Show"));
    TranslateShowItems();
    m_table->RetranslateUi();
}

// ---- window ----------------------------------------------------------------------------------

DesignPageRecord NVIC_Configuration::PlainRecord() const
{
    return PageRecordOf(DesignPageKind::Nvic, m_item, PageStatus(), {m_priorityGroup});
}

bool NVIC_Configuration::BuildWhileHidden(int rowsPerStep)
{
    // A visible page is left alone; false tells the caller that there is no further step to run.
    if (isVisible())
        return false;
    // The two style calls are made before the rows are created and are skipped once the table is
    // built.
    if (!m_table->IsBuilt()) {
        WidgetStyles::PolishDeferred(this);
        WidgetStyles::NoticeStyleSheetsOnce(this);
    }
    // A negative step size asks for the rows in view in one go, so the answer is false at once.
    // Otherwise the table builds the given number of rows per call, and its own answer is passed
    // on.
    if (rowsPerStep < 0) {
        if (!m_table->IsBuilt())
            m_table->BuildRowsInView();
        return false;
    }
    return m_table->BuildRowsInViewInSteps(rowsPerStep);
}

void NVIC_Configuration::ShowPage()
{
    show();
    // The DMA channels in use may have changed while the page was hidden, so they are worked out
    // at each showing. This comes before RefreshTable so that the rows reflect the result.
    m_table->UpdateDMAInterrupts(ChannelKeysInUse(m_dmaControllers));
    m_table->RefreshTable();
}
