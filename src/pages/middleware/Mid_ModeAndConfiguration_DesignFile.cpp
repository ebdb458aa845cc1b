// The page's element of the design file, its restore, the full reset and "Reset Configuration".
#include "Mid_ModeAndConfiguration.h"

#include "Mid_ParamSettingConfiguration.h"
#include "Mid_ParamSettingWidget.h"
#include "freertos/FreeRTOSTablePage.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ModeSelectorReset.h"
#include "pages/peripheral/ProComboBox.h"
#include "services/MessageService.h"

#include <QHash>
#include <QSet>
#include <QTimer>
#include <QXmlStreamWriter>

#include <algorithm>

bool Mid_ModeAndConfiguration::HasModeSelected() const
{
    for (const ProComboBox *box : m_modeComboBoxList)
        if (box->currentIndex() != 0)
            return true;
    for (const ProCheckBox *box : m_modeCheckBoxList)
        if (box->isChecked())
            return true;
    return false;
}

QSet<QString> Mid_ModeAndConfiguration::NamesWithMixedDefaults() const
{
    QHash<QString, const RefParameter *> first;
    QSet<QString> mixed;
    for (const RefParameter &parameter : m_modeRefParamList) {
        if (!parameter.Visible)
            continue;
        const auto seen = first.constFind(parameter.Name);
        if (seen == first.constEnd())
            first.insert(parameter.Name, &parameter);
        else if (parameter.DefaultValue != seen.value()->DefaultValue)
            mixed.insert(parameter.Name);
    }
    return mixed;
}

bool Mid_ModeAndConfiguration::IsSavedParam(const RefParameter &parameter, const QSet<QString> &mixedDefaults) const
{
    // SecondDefaultValue keeps the default as the description wrote it, a formula unevaluated.
    return parameter.CurrentValue != parameter.DefaultValue
           || parameter.SecondDefaultValue.startsWith(QLatin1Char('=')) || mixedDefaults.contains(parameter.Name);
}

QList<MidModeArea::Selection> Mid_ModeAndConfiguration::CurrentSelections() const
{
    QList<MidModeArea::Selection> selections;
    int combo = 0;
    int check = 0;
    for (const MidModeArea::Control &control : m_modeControls) {
        MidModeArea::Selection selection;
        if (control.kind == MidModeArea::Control::Kind::CheckBox) {
            selection.checked = m_modeCheckBoxList.at(check++)->isChecked();
        } else {
            const ProComboBox *box = m_modeComboBoxList.at(combo++);
            // The remembered text names the item the box last accepted.
            const QString name = box->currentIndex() == 0 ? QString() : box->GetItemNameByText(box->StoredText);
            const QList<SubModeInfo> &items = m_modeGroupList.at(control.group).SubModes;
            for (int item : control.items)
                if (!name.isEmpty() && items.at(item).Name == name)
                    selection.item = item;
        }
        selections.append(selection);
    }
    return selections;
}

bool Mid_ModeAndConfiguration::SaveMidConfig(QXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    if (!HasModeSelected())
        return true;
    const auto writePair = [writer](const QString &tag, const QString &name, const QString &value) {
        writer->writeEmptyElement(tag);
        writer->writeAttribute(QStringLiteral("name"), name);
        writer->writeAttribute(QStringLiteral("value"), value);
    };
    writer->writeStartElement(GetName());
    writer->writeStartElement(QStringLiteral("Mode"));
    for (const DesignNameValue &pair : MidModeArea::ModeEntries(m_modeGroupList, m_modeControls, CurrentSelections()))
        writePair(QStringLiteral("ModeSub"), pair.first, pair.second);
    writer->writeEndElement();
    const QList<RefParameter> parameters = m_paramConfig->GetParamList();
    const QSet<QString> mixed = NamesWithMixedDefaults();
    if (std::any_of(parameters.cbegin(), parameters.cend(),
                    [&](const RefParameter &parameter) { return IsSavedParam(parameter, mixed); })) {
        writer->writeStartElement(QStringLiteral("Parameters"));
        for (const RefParameter &parameter : parameters)
            if (IsSavedParam(parameter, mixed))
                writePair(QStringLiteral("ParametersSub"), parameter.Name, parameter.CurrentValue);
        writer->writeEndElement();
    }
    for (FreeRTOSTablePage *page : FreeRTOSTablePages())
        SaveTableRows(writer, page->GetTableRows(), page->GetParameterTabName().TabKey);
    writer->writeEndElement();
    return true;
}

void Mid_ModeAndConfiguration::SaveTableRows(QXmlStreamWriter *writer, const QList<QList<RefParameter>> &rows,
                                             const QString &tableKey)
{
    if (rows.isEmpty())
        return;
    writer->writeStartElement(tableKey);
    for (const QList<RefParameter> &row : rows) {
        writer->writeStartElement(QStringLiteral("ParametersGroup"));
        for (const RefParameter &cell : row) {
            writer->writeEmptyElement(QStringLiteral("ParametersSub"));
            writer->writeAttribute(QStringLiteral("name"), cell.Name);
            writer->writeAttribute(QStringLiteral("value"), cell.CurrentValue);
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

QList<QList<DesignNameValue>> Mid_ModeAndConfiguration::ReadTableRows(QString designFilePath,
                                                                      QString tableKey) const
{
    return PageElementReader::ReadTableRows(designFilePath, GetName(), tableKey);
}

bool Mid_ModeAndConfiguration::LoadMidConfig(QString designFilePath)
{
    PageElementReader::Entries modePairs;
    PageElementReader::Entries paramPairs;
    PageElementReader::Read(designFilePath, GetName(), &modePairs, &paramPairs);
    if (modePairs.isEmpty())
        return true;

    const QList<MidModeArea::Selection> wanted =
        MidModeArea::SelectionsFrom(m_modeGroupList, m_modeControls, modePairs);
    // Two passes: the first grants the chosen modes' semaphores, the second sets the choices
    // again, since a grant may have changed a control the first pass had already set.
    QList<DesignNameValue> selections;
    for (int pass = 0; pass < 2; ++pass) {
        int combo = 0;
        int check = 0;
        for (int i = 0; i < m_modeControls.size(); ++i) {
            const MidModeArea::Control &control = m_modeControls.at(i);
            const ModeInfo &group = m_modeGroupList.at(control.group);
            if (control.kind == MidModeArea::Control::Kind::CheckBox) {
                ProCheckBox *box = m_modeCheckBoxList.at(check++);
                if (!wanted.at(i).checked)
                    continue;
                const bool blocked = box->blockSignals(true);
                box->setChecked(true);
                box->blockSignals(blocked);
                if (pass == 0) {
                    EnableModeSemaphores(box->Semaphores);
                    selections.append({box->Name, box->Name});
                }
                continue;
            }
            ProComboBox *box = m_modeComboBoxList.at(combo++);
            if (wanted.at(i).item < 0) {
                // A pair naming an item the box lacks leaves it as it is, which the model is told.
                if (pass == 0
                    && std::any_of(modePairs.cbegin(), modePairs.cend(),
                                   [&](const DesignNameValue &pair) { return pair.first == group.Name; }))
                    selections.append({box->Name, box->GetItemNameByText(box->currentText())});
                continue;
            }
            const QString itemName = group.SubModes.at(wanted.at(i).item).Name;
            const bool blocked = box->blockSignals(true);
            box->SelectItemByName(itemName);
            box->blockSignals(blocked);
            if (pass == 0) {
                if (const ModeOptionItem *item = ItemNamed(box, itemName))
                    EnableModeSemaphores(item->Semaphores);
                selections.append({box->Name, itemName});
            }
        }
    }
    for (ProComboBox *box : qAsConst(m_modeComboBoxList))
        if (box->currentIndex() != 0)
            box->StoredText = box->currentText();

    UpdateUsedState();
    UpdateConfigToolsVisibility();
    RebuildParamTabs();
    m_paramConfig->SetModeValues(selections);
    m_paramConfig->SetModeValues(selections);
    UpdateTabVisibility();
    emit SendIPStatusFlag(GetName(), GetIPStatus(), true);
    // Named in the window's one message after opening, with everything else the file lost.
    m_replacedOnOpen = m_paramConfig->LoadParamValues(paramPairs);
    QSet<QString> known;
    for (const RefParameter &parameter : qAsConst(m_modeRefParamList))
        known.insert(parameter.Name);
    for (const DesignNameValue &pair : qAsConst(paramPairs))
        if (pair.first.trimmed().isEmpty())
            m_replacedOnOpen << tr("a parameter entry without a name");
        else if (!known.contains(pair.first))
            m_replacedOnOpen << tr("%1: the page has no such parameter").arg(pair.first);
    RefreshParamTabParams();
    if (GetName() == QLatin1String("FREERTOS")) {
        ReciveFREERTOSConfigParamList(m_paramConfig->GetParamList());
        for (FreeRTOSTablePage *page : FreeRTOSTablePages()) {
            page->LoadTableConfig(ReadTableRows(designFilePath, page->GetParameterTabName().TabKey));
            m_replacedOnOpen += page->TakeLoadProblems();
        }
    }
    return true;
}

void Mid_ModeAndConfiguration::AllConfigReset()
{
    // The chosen class's grants go too (another page's core or kernel rule would keep holding
    // them otherwise).
    const QStringList withdrawn = ResetModeSelectors(m_modeComboBoxList, m_modeCheckBoxList);
    CancelModeSemaphores(withdrawn);
    UpdateUsedState();
    UpdateConfigToolsVisibility();
    m_paramConfig->ClearConfig();
    for (Mid_ParamSettingWidget *widget : qAsConst(m_paramWidgetList))
        widget->ClearParamList();
    if (GetName() == QLatin1String("FREERTOS")) {
        ReciveFREERTOSConfigParamList(m_paramConfig->GetParamList());
        for (FreeRTOSTablePage *page : FreeRTOSTablePages())
            page->ResetConfig();
    }
    emit SendIPStatusFlag(GetName(), GetIPStatus(), true);
    RebuildParamTabs();
    for (ProComboBox *box : qAsConst(m_modeComboBoxList))
        box->UpdateEnableState();
    UpdateTabVisibility();
}

void Mid_ModeAndConfiguration::ResetConfigurationClickedSlot()
{
    const QMessageBox::StandardButton answer = MessageService::instance().ask(
        nullptr, MessageService::Kind::Warning, tr("Warning"),
        tr("The current configuration will be reset. Please confirm whether to continue?"),
        {{QMessageBox::Yes, tr("Yes")}, {QMessageBox::Cancel, tr("Cancel")}});
    if (answer != QMessageBox::Yes)
        return;
    m_paramConfig->ResetToDefaults();
    RefreshParamTabParams();
    if (GetName() == QLatin1String("FREERTOS")) {
        ReciveFREERTOSConfigParamList(m_paramConfig->GetParamList());
        for (FreeRTOSTablePage *page : FreeRTOSTablePages())
            page->ResetConfig();
    }
    Recive_Parameter_Annotation(QString());
}

QStringList Mid_ModeAndConfiguration::TakeReplacedOnOpen()
{
    QStringList replaced;
    replaced.swap(m_replacedOnOpen);
    return replaced;
}
