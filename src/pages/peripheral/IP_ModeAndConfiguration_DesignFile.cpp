// The page's element of the design file: which selectors hold a mode and which parameters
// differ from their defaults; and the restore of the page from it.
#include "IP_ModeAndConfiguration.h"

#include "PeripheralFamilyTables.h"
#include "ProCheckBox.h"
#include "ProComboBox.h"
#include "design/PageElementReader.h"

#include <QPushButton>
#include <QXmlStreamWriter>

using PeripheralFamilyTables::DebugGroup;

namespace {

// Selectors that the file records even when they hold nothing: the default-bearing ones of the
// SYSTEM and DEBUG pages, so that a cleared default stays cleared when reopened.
bool RecordsEmptySelectors(const QString &instance)
{
    return instance == QLatin1String("SYSTEM") || instance == QLatin1String("DEBUG");
}

// Narrows the rule to one combo box per page: Time_Base on SYSTEM, and on DEBUG the "Debug
// interface" of a group A series. ClearDefaultModes must know the same names, or a recorded empty
// choice would not clear the default on opening.
bool RecordsEmptyCombo(const QString &instance, const QString &series, const QString &name)
{
    if (!RecordsEmptySelectors(instance))
        return false;
    if (instance == QLatin1String("SYSTEM"))
        return name == QLatin1String("Time_Base");
    return instance == QLatin1String("DEBUG") && PeripheralFamilyTables::DebugGroupOf(series) == DebugGroup::A
           && name == QLatin1String("Debug interface");
}

// Counterpart for check boxes, which concerns the DEBUG page alone. In group B, an unticked SWD is
// written as FALSE; on opening, ClearDefaultModes sees the entry and unticks the default. Without
// the entry the default would come back.
bool RecordsUncheckedBox(const QString &instance, const QString &series, const QString &name)
{
    if (!RecordsEmptySelectors(instance) || instance != QLatin1String("DEBUG"))
        return false;
    switch (PeripheralFamilyTables::DebugGroupOf(series)) {
    case DebugGroup::B:
        return name == QLatin1String("SWD") || name == QLatin1String("SWO");
    case DebugGroup::C:
        return name == QLatin1String("SWD");
    default:
        return false;
    }
}

// On this series these timers' elements open activated unless they say otherwise (files that
// knew no such box): an element written without the box checked says so.
bool OpensActivated(const QString &instance, const QString &series)
{
    return series == QLatin1String("VN48C610")
           && (instance == QLatin1String("TMR1") || instance == QLatin1String("TMR3")
               || instance == QLatin1String("TMR15"));
}

} // namespace

bool IP_ModeAndConfiguration::HasModeToSave() const
{
    // Lazily built selectors start at "Disable" and hold no choice: only a page that records empty ones builds them.
    if (!m_selectorsBuilt && !RecordsEmptySelectors(m_item.InstanceName))
        return false;
    // Index 0 is the "Disable" entry, so any other index counts as a choice. A box that must be
    // recorded even when empty is enough to make the page worth saving.
    for (const ProComboBox *box : Combos()) {
        if (box->currentIndex() != 0 || RecordsEmptyCombo(m_item.InstanceName, m_series, box->Name))
            return true;
    }
    for (const ProCheckBox *box : Checks()) {
        if (box->isChecked() || RecordsUncheckedBox(m_item.InstanceName, m_series, box->Name))
            return true;
    }
    return false;
}

bool IP_ModeAndConfiguration::HasChangedParameters() const
{
    if (!m_paramPanel)
        return false;
    // A constant list: looping over the returned one would copy every parameter.
    const QList<RefParameter> parameters = m_paramPanel->GetParamList();
    for (const RefParameter &parameter : parameters) {
        // The stored values are compared as they stand, with no reading as numbers: were they "8"
        // and "8.0", they would count as changed.
        if (parameter.CurrentValue != parameter.DefaultValue)
            return true;
    }
    return false;
}

// Writes one element named after the instance, with a Mode part and, where needed, a Parameters
// part. False is returned just for a null writer; a page without a mode to save writes nothing,
// its parameters included, and still returns true.
bool IP_ModeAndConfiguration::SaveIPConfig(QXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    if (!HasModeToSave())
        return true;
    // QXmlStreamWriter adds attributes to the element begun last, so both must be written directly
    // after writeEmptyElement, before anything else goes out.
    const auto writeEntry = [writer](const QString &name, const QString &value) {
        writer->writeEmptyElement(QStringLiteral("ModeSub"));
        writer->writeAttribute(QStringLiteral("name"), name);
        writer->writeAttribute(QStringLiteral("value"), value);
    };
    writer->writeStartElement(m_item.InstanceName);
    writer->writeStartElement(QStringLiteral("Mode"));
    for (const ProComboBox *box : Combos()) {
        // What is written is the item's Name, looked up from StoredText, and not the text on show;
        // LoadIPConfig hands that Name to SelectItemByName.
        if (box->currentIndex() != 0 || RecordsEmptyCombo(m_item.InstanceName, m_series, box->Name))
            writeEntry(box->Name, box->GetItemNameByText(box->StoredText));
    }
    for (const ProCheckBox *box : Checks()) {
        if (box->isChecked())
            writeEntry(box->Name, QStringLiteral("TRUE"));
        else if (RecordsUncheckedBox(m_item.InstanceName, m_series, box->Name)
                 || (box->Name == QLatin1String("Activated") && OpensActivated(m_item.InstanceName, m_series)))
            writeEntry(box->Name, QStringLiteral("FALSE"));
    }
    writer->writeEndElement();
    const QList<RefParameter> parameters = GetParamList();
    const double lostBitRate = m_paramPanel ? m_paramPanel->LostCANBitRate() : 0.0;
    // One changed parameter or a lost bit rate above zero opens the part; 0.0 stands for no lost
    // rate. With an empty parameter list even a lost rate is not written.
    if ((HasChangedParameters() || lostBitRate > 0.0) && !parameters.isEmpty()) {
        const bool can = m_item.Name == QLatin1String("CAN");
        writer->writeStartElement(QStringLiteral("Parameters"));
        for (const RefParameter &parameter : parameters) {
            // Once the part is open, a CAN page writes BaudRate and Sample_Point even at their
            // defaults; for other parameters the default is left out and implied.
            const bool always = can && (parameter.Name == QLatin1String("BaudRate")
                                        || parameter.Name == QLatin1String("Sample_Point"));
            if (!always && parameter.CurrentValue == parameter.DefaultValue)
                continue;
            writer->writeEmptyElement(QStringLiteral("ParametersSub"));
            writer->writeAttribute(QStringLiteral("name"), parameter.Name);
            writer->writeAttribute(QStringLiteral("value"), parameter.CurrentValue);
        }
        if (lostBitRate > 0.0) {
            writer->writeEmptyElement(QStringLiteral("ParametersSub"));
            writer->writeAttribute(QStringLiteral("name"), QLatin1String(ParamSettingWidget::LostCANBitRateName));
            // Up to 12 significant digits without trailing zeros: 500000.0 becomes 500000, and one
            // million divided by 12 becomes 83333.3333333.
            writer->writeAttribute(QStringLiteral("value"), QString::number(lostBitRate, 'g', 12));
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

bool IP_ModeAndConfiguration::ReadDesignElement(QString designFile, ModeEntries *modeEntries,
                                           ModeEntries *parameterEntries) const
{
    return PageElementReader::Read(designFile, m_item.InstanceName, modeEntries, parameterEntries);
}

// Takes a built-in default off when the file has an entry for it, whatever its value. The passes
// of LoadIPConfig tick boxes but do not untick them, so a FALSE takes effect through this step; a
// default the file does not name stays on.
void IP_ModeAndConfiguration::ClearDefaultModes(const ModeEntries &modeEntries)
{
    const auto saved = [&modeEntries](const char *name) {
        for (const auto &entry : modeEntries) {
            if (entry.first == QLatin1String(name))
                return true;
        }
        return false;
    };
    const auto clearCombo = [&](const char *name) {
        // The combo box is found by position, not by name: the default-bearing one must stay first
        // on its page. Its signals are not blocked, so the page's slot can react to the cleared
        // default.
        if (saved(name) && !Combos().isEmpty())
            Combos().first()->setCurrentIndex(0);
    };
    const auto uncheck = [&](const char *name, int index) {
        // Also by position: SWD has to be the first check box and SWO the second. The bound covers
        // a page with fewer boxes.
        if (saved(name) && index < Checks().size())
            Checks().at(index)->setChecked(false);
    };
    if (m_item.InstanceName == QLatin1String("SYSTEM")) {
        clearCombo("Time_Base");
        return;
    }
    if (m_item.InstanceName != QLatin1String("DEBUG"))
        return;
    switch (PeripheralFamilyTables::DebugGroupOf(m_series)) {
    case DebugGroup::A:
        clearCombo("Debug interface");
        break;
    case DebugGroup::B:
        uncheck("SWD", 0);
        uncheck("SWO", 1);
        break;
    case DebugGroup::C:
        uncheck("SWD", 0);
        break;
    case DebugGroup::None:
        break;
    }
}

// Hands the lines over and empties the store: a second call returns nothing until another load has
// noted something.
QStringList IP_ModeAndConfiguration::TakeModesNotTaken()
{
    QStringList lines;
    lines.swap(m_modesNotTaken);
    return lines;
}

// Compares the file's entries with what the selectors hold after loading, so it must run when both
// passes are done.
void IP_ModeAndConfiguration::NoteModesNotTaken(const ModeEntries &modeEntries)
{
    m_modesNotTaken.clear();
    ModeEntries seen;
    for (const auto &entry : modeEntries) {
        QString line;
        bool twice = false;
        for (const auto &first : qAsConst(seen))
            twice = twice || first.first == entry.first;
        if (entry.first.trimmed().isEmpty()) {
            // Named as what it is: an empty name would leave the line starting with its colon.
            line = tr("a mode entry without a name (value \"%1\") is left out").arg(entry.second);
        } else if (twice) {
            // LoadIPConfig takes the first entry of a name. With A=x, A=x, A=y the second is an
            // exact repeat and passes silently, while the third gives a line saying that y is left
            // out.
            if (!seen.contains(entry))
                line = tr("%1 stands twice; \"%2\" is left out").arg(entry.first, entry.second);
        } else if (ModeCheckBox(entry.first)) {
            if (entry.second != QLatin1String("TRUE") && entry.second != QLatin1String("FALSE"))
                line = tr("%1: \"%2\" is neither TRUE nor FALSE; it stays off").arg(entry.first, entry.second);
        } else if (ProComboBox *box = ModeComboBox(entry.first)) {
            // The box is asked what it holds now. If the file's name matched no item, the Name
            // read back differs from the entry, and the line tells which text stands instead.
            if (box->GetItemNameByText(box->currentText()) != entry.second)
                line = tr("%1: \"%2\" is not one of its modes; \"%3\" stands")
                           .arg(entry.first, entry.second, box->currentText());
        } else {
            line = tr("%1: the page has no such mode").arg(entry.first);
        }
        seen.append(entry);
        if (!line.isEmpty() && !m_modesNotTaken.contains(line))
            m_modesNotTaken.append(line);
    }
}

// Answers from the file alone and sets no selector. An entry SWD=TRUE asks for the signals of mode
// SWD in group SWD, a combo entry for those of the item it names; FALSE entries add none. Signals
// shared by several modes appear once in the set.
QSet<QString> IP_ModeAndConfiguration::SignalsOfFileModes(const QString &designFile) const
{
    ModeEntries modeEntries;
    ModeEntries parameterEntries;
    ReadDesignElement(designFile, &modeEntries, &parameterEntries);
    QSet<QString> functions;
    for (const auto &entry : qAsConst(modeEntries)) {
        if (entry.second == QLatin1String("FALSE"))
            continue;
        // A box's mode is named after it.
        const QString mode = entry.second == QLatin1String("TRUE") ? entry.first : entry.second;
        for (const ModeSignal &signal : GetModeSignals(entry.first, mode))
            functions.insert(signal.Name);
    }
    return functions;
}

// Restores in a fixed order: defaults off, selectors set and semaphores granted, signals
// collected, mode selections given to the parameters, other pages told, saved parameter values
// applied. It returns true on every path; entries that could not be taken are left for
// TakeModesNotTaken.
bool IP_ModeAndConfiguration::LoadIPConfig(QString designFile)
{
    const UnsettledOnExit unsettled{this};
    ModeEntries modeEntries;
    ModeEntries parameterEntries;
    ReadDesignElement(designFile, &modeEntries, &parameterEntries);
    // Cleared before the early return, so a file without an element for this page does not leave
    // the notes of an earlier load behind.
    m_modesNotTaken.clear();
    m_activatedByOpening = false;
    // An element whose mode entries were all lost still brings its parameters: the pins may have
    // chosen its modes already, and their settings would otherwise go without a word.
    if (modeEntries.isEmpty() && parameterEntries.isEmpty())
        return true;
    // Copied before Activated may be added below, so that NoteModesNotTaken reports on the file's
    // own entries and not on an added one.
    const ModeEntries fileEntries = modeEntries;
    ClearDefaultModes(modeEntries);
    if (OpensActivated(m_item.InstanceName, m_series)) {
        bool activated = false;
        for (const auto &entry : qAsConst(modeEntries))
            activated = activated || entry.first == QLatin1String("Activated");
        if (!activated) {
            modeEntries.prepend({QStringLiteral("Activated"), QStringLiteral("TRUE")});
            // Set only if the page really has such a box; the added entry is otherwise passed over
            // by the loop below.
            m_activatedByOpening = ModeCheckBox(QStringLiteral("Activated")) != nullptr;
        }
    }

    // Two passes: the first grants the chosen modes' semaphores, the second sets the choices
    // again, since a grant may have changed a selector that the first pass had already set.
    QList<ModeSelection> applied;
    for (int pass = 0; pass < 2; ++pass) {
        // The page's group order decides, not the order in the file. Of several entries with one
        // name the first is used, and an entry that names no group is skipped.
        for (const ModeInfo &group : qAsConst(m_modeGroups)) {
            const QPair<QString, QString> *entry = nullptr;
            for (const auto &candidate : qAsConst(modeEntries)) {
                if (candidate.first == group.Name) {
                    entry = &candidate;
                    break;
                }
            }
            if (!entry)
                continue;
            if (ProCheckBox *box = ModeCheckBox(entry->first)) {
                if (entry->second == QLatin1String("TRUE")) {
                    // Blocked so that the page's slot does not run on a half-restored page; the
                    // semaphores, signals and status it would miss are dealt with explicitly in
                    // this method. The earlier blocking state is put back, so a block set by a
                    // caller survives.
                    const bool blocked = box->blockSignals(true);
                    box->setChecked(true);
                    box->blockSignals(blocked);
                    // Grants and selections belong to the first pass alone; the second would grant
                    // every semaphore twice.
                    if (pass == 0) {
                        EnableSemaphore(box->Semaphores);
                        applied.append({box->Name, box->Name});
                    }
                }
            }
            if (ProComboBox *box = ModeComboBox(entry->first)) {
                const bool blocked = box->blockSignals(true);
                box->SelectItemByName(entry->second);
                box->blockSignals(blocked);
                if (pass == 0) {
                    // Read back from the box instead of taken from the entry, since the file may
                    // name an item the box does not have.
                    const QString item = box->GetItemNameByText(box->currentText());
                    // Granted also when no item has that Name: the other pages hear of it all the same.
                    QStringList semaphores;
                    for (const ModeOptionItem &option : box->Items()) {
                        if (option.Name == item) {
                            semaphores = option.Semaphores;
                            break;
                        }
                    }
                    EnableSemaphore(semaphores);
                    applied.append({box->Name, item});
                }
            }
        }
    }

    NoteModesNotTaken(fileEntries);

    QList<ModeSignal> allSignals;
    QList<ModeSignal> validSignals;
    for (ProCheckBox *box : Checks()) {
        if (!box->isChecked())
            continue;
        // Two lists are built: allSignals takes those of the whole group, validSignals those of
        // the chosen mode. A receiver can thus tell the group's unused signals from the ones in
        // use.
        allSignals += GetModeGroupSignals(box->Name);
        box->ValidSignals = GetModeSignals(box->Name, box->Name);
        validSignals += box->ValidSignals;
    }
    for (ProComboBox *box : Combos()) {
        if (box->currentIndex() == 0)
            continue;
        // SaveIPConfig writes from StoredText. With the box's signals blocked above, it has to be
        // set here, or the next save could write an older choice.
        box->StoredText = box->currentText();
        const QString item = box->GetItemNameByText(box->StoredText);
        allSignals += GetModeGroupSignals(box->Name);
        box->ValidSignals = GetModeSignals(box->Name, item);
        validSignals += box->ValidSignals;
        if (m_item.InstanceName == QLatin1String("CRM"))
            SendOscillatorFlags(box);
    }
    UpdateModeStatus();
    UpdateResetButton();
    // The parameters follow every mode the selectors hold, also one the pins chose before the
    // element was read and the element leaves out: otherwise the first save writes the mode
    // without what it implies, and the next opening adds it.
    QList<ModeSelection> held;
    // Rebuilt in group order: a group set from the file keeps its selection, any other is read
    // from its selector. If the file lists A and the pins had already chosen B, the parameters get
    // A and B.
    for (const ModeInfo &group : qAsConst(m_modeGroups)) {
        bool listed = false;
        for (const ModeSelection &selection : qAsConst(applied))
            if (selection.baseMode == group.Name) {
                held.append(selection);
                listed = true;
            }
        if (listed)
            continue;
        if (ProCheckBox *box = ModeCheckBox(group.Name)) {
            if (box->isChecked())
                held.append({box->Name, box->Name});
        } else if (ProComboBox *box = ModeComboBox(group.Name)) {
            if (box->currentIndex() != 0)
                held.append({box->Name, box->GetItemNameByText(box->currentText())});
        }
    }
    applied = held;
    if (m_paramPanel)
        m_paramPanel->SetModeSelections(applied);
    RefreshConfigurationTabs();
    // With no chosen mode that has signals, nothing is sent, not even the groups' full signal
    // lists.
    if (!validSignals.isEmpty())
        emit SendIPPinSignals(allSignals, validSignals, false, m_item.InstanceName);
    UpdateModeAnnotation();
    if (m_nvicSettings) {
        RefreshNVICInterrupts();
        emit SendRefreshNVIC(m_item.InstanceName);
    }
    emit SendIPStatusFlag(m_item.InstanceName, GetIPStatus(), true);
    // Saved values go in after SetModeSelections, so that they have the last word over what the
    // modes imply.
    if (!parameterEntries.isEmpty() && m_paramPanel)
        m_paramPanel->ApplySavedParams(parameterEntries);
    // Time_Base was set with its signals blocked, so its semaphores are published here once the
    // page is complete.
    if (m_item.InstanceName == QLatin1String("SYSTEM"))
        PublishTimeBaseSemaphores();
    return true;
}
