// A request's parameters: the conditions, loading them from the controller's description, and
// the settings panel of the current request.
#include "DMASettingWidget.h"

#include "chipdb/ChipDatabaseReader.h"
#include "pages/peripheral/ConditionExpression.h"
#include "pages/peripheral/OneParamWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

// Judges an expression against the widget's present state, the "Name = value" entries in
// m_assignments and the names in m_enabledSemaphores. The answer is only as fresh as those two
// lists, so LoadRequestParameters and ShowRequestSettings rebuild them before they ask.
bool DMASettingWidget::EvaluateCondition(const QString &expression) const
{
    // No condition: nothing restricts.
    if (expression.isEmpty())
        return true;
    // The leading :: is needed: inside the class the plain name finds this one-argument method,
    // which hides the free function with three.
    return ::EvaluateCondition(expression, m_assignments, m_enabledSemaphores);
}

// ---------------------------------------------------------------- small operations

QList<QPair<QString, int>> DMASettingWidget::VisibleParameterKinds(const DMARequest *request)
{
    // LoadRequestParameters takes this list before it replaces the entries, because the fresh ones
    // do not carry the value kind that was set so far. A null request gives an empty list.
    QList<QPair<QString, int>> kinds;
    if (!request)
        return kinds;
    for (const RefParameter &parameter : request->parameters)
        if (parameter.Visible)
            kinds.append({parameter.Name, parameter.CurrentValueType});
    return kinds;
}

// The spaces around the equals sign matter: UpdateSyncEventSemaphores finds the channel's entry by
// the prefix "Instance = ". Hidden parameters are listed too, and one without a value still gives
// an entry that ends after the sign.
QStringList DMASettingWidget::ParameterAssignments(const DMARequest *request)
{
    QStringList entries;
    if (!request)
        return entries;
    for (const RefParameter &parameter : request->parameters)
        entries << parameter.Name + QStringLiteral(" = ") + parameter.CurrentValue;
    return entries;
}

// The first parameter of that name wins. A missing parameter and one with an empty value both give
// an empty string, so a caller cannot tell them apart.
QString DMASettingWidget::ParameterValue(const QString &name, const QList<RefParameter> &parameters)
{
    for (const RefParameter &parameter : parameters)
        if (parameter.Name == name)
            return parameter.CurrentValue;
    return QString();
}

// Goes from the text shown to the stored value. The loop runs to the end, so of several choices
// with the same text the last one counts; no match gives an empty string.
QString DMASettingWidget::ValueForDisplay(const QList<PossibleValue> &values, const QString &text)
{
    QString result;
    for (const PossibleValue &value : values)
        if (value.DisplayComment == text)
            result = value.Value;
    return result;
}

// The opposite way to ValueForDisplay, from the current value to its text, again with the last
// match winning. A value that is not among the choices gives an empty text.
QString DMASettingWidget::DisplayOfValue(const RefParameter &parameter)
{
    QString result = QLatin1String("");
    for (const PossibleValue &value : parameter.PossibleValues)
        if (value.Value == parameter.CurrentValue)
            result = value.DisplayComment;
    return result;
}

// Builds the event name from the first two pieces of the channel value, in upper case:
// "dma1_channel3" gives "DMA1_MUX_CHANNEL3_EVENT". Pieces after the second are ignored.
QString DMASettingWidget::SyncEventName(const QString &channelValue)
{
    const QStringList pieces = channelValue.split(QLatin1Char('_'));
    // A channel value without "_" names no multiplexer channel: no event.
    if (pieces.size() < 2)
        return QString();
    return QStringLiteral("$DMATYPE_MUX_$ChannelNo_EVENT")
        .replace(QLatin1String("$DMATYPE"), pieces.at(0).toUpper())
        .replace(QLatin1String("$ChannelNo"), pieces.at(1).toUpper());
}

// ---------------------------------------------------------------- loading

bool DMASettingWidget::SelectParameterVariant(const QList<RefParameter> &definitions, RefParameter &out) const
{
    // A single definition is copied out even when its condition fails, and only the result tells.
    // LoadRequestParameters ignores that result and looks at the name, so such a parameter is
    // still loaded, and UpdateParameterEnables later sets its Enable flag from the condition.
    if (definitions.size() == 1) {
        out = definitions.first();
        return EvaluateCondition(out.Expression);
    }
    // With several definitions, the first one whose own condition holds is taken. This pass has to
    // come before the one for definitions without a condition, which would otherwise win wherever
    // it stood earlier in the list.
    for (const RefParameter &definition : definitions)
        if (!definition.Expression.isEmpty() && EvaluateCondition(definition.Expression)) {
            out = definition;
            return true;
        }
    for (const RefParameter &definition : definitions)
        if (definition.Expression.isEmpty()) {
            out = definition;
            return true;
        }
    // Nothing fitted, so out is as the caller passed it. A fresh RefParameter keeps its empty
    // name, by which LoadRequestParameters knows to skip the parameter.
    return false;
}

// The request must not be null. One without placements may use every channel; otherwise a channel
// counts only if the request names it and the channel in turn names the request.
QStringList DMASettingWidget::ChannelsForRequest(const DMARequest *request) const
{
    QStringList values;
    if (request->placements.isEmpty()) {
        for (const DMAChannel *channel : m_channels)
            values << channel->value;
        return values;
    }
    for (const DMAPlacement &placement : request->placements)
        for (const DMAChannel *channel : m_channels) {
            if (channel->value != placement.target)
                continue;
            for (const DMAPlacement &served : channel->placements) {
                if (served.target != request->Name)
                    continue;
                // A channel entry without a condition is enough by itself. One with a condition
                // must carry the very same text as the request's placement, and that condition
                // must hold now. A channel can enter the list twice, which makes no difference to
                // a caller that only asks whether it is contained.
                if (served.expression.isEmpty()
                    || (served.expression == placement.expression && EvaluateCondition(served.expression)))
                    values << channel->value;
            }
        }
    return values;
}

// Cuts the choices of "Instance" down to the channels the request may use at present. Only the
// choices change; the current value stays even when its choice is removed.
void DMASettingWidget::FilterInstanceChoices(DMARequest *request)
{
    if (!request || request->parameters.isEmpty())
        return;
    const QStringList allowed = ChannelsForRequest(request);
    for (RefParameter &parameter : request->parameters) {
        if (parameter.Name != QLatin1String("Instance"))
            continue;
        if (allowed.isEmpty()) {
            parameter.PossibleValues.clear();
            return;
        }
        // Runs from the back, so that removing an entry does not shift the ones still to be
        // checked.
        for (int i = parameter.PossibleValues.size() - 1; i >= 0; --i)
            if (!allowed.contains(parameter.PossibleValues.at(i).Value))
                parameter.PossibleValues.removeAt(i);
    }
}

// Applies the request's own option to a parameter; only the first option of that name is used. It
// can overwrite CurrentValue, so callers must run it before they put back a kept or stored value.
// The request must not be null.
void DMASettingWidget::NarrowByOption(const DMARequest *request, RefParameter &p)
{
    for (const DMAOption &option : request->options) {
        if (option.name != p.Name)
            continue;
        if (!option.values.isEmpty()) {
            // Without choices there is nothing to narrow, so the option's first value becomes both
            // default and current value. With choices, those the option does not list are dropped.
            if (p.PossibleValues.isEmpty()) {
                p.DefaultValue = option.values.first();
                p.CurrentValue = p.DefaultValue;
            } else {
                for (int i = p.PossibleValues.size() - 1; i >= 0; --i)
                    if (!option.values.contains(p.PossibleValues.at(i).Value))
                        p.PossibleValues.removeAt(i);
            }
        }
        // Comes after the values so that an explicit default wins: with values A and B and default
        // B, a parameter without choices is first set to A and then to B.
        if (!option.defaultValue.isEmpty()) {
            p.DefaultValue = option.defaultValue;
            p.CurrentValue = p.DefaultValue;
        }
        return;
    }
}

// Rebuilds the request's parameters from the controller's description while keeping the values
// already chosen. Each described parameter goes through variant choice, narrowing and a check of
// its default, and then replaces the request's entry of the same name. A described parameter the
// request does not hold is not added.
void DMASettingWidget::LoadRequestParameters(DMARequest *request)
{
    if (!request)
        return;
    const QList<QPair<QString, int>> kinds = VisibleParameterKinds(request);
    const RefModeInfo mode = ChipDatabaseReader::ParseRefMode(m_dmaDescription, QStringLiteral("DMA_Request"));
    // The description has no parameters for this mode, so the entries tagged with it are removed,
    // from the back to keep the indexes valid, and parameters with other tags stay.
    if (mode.Parameters.isEmpty()) {
        for (int i = request->parameters.size() - 1; i >= 0; --i)
            if (request->parameters.at(i).ModeTag == QLatin1String("DMA_Request"))
                request->parameters.removeAt(i);
        return;
    }
    m_assignments.clear();
    for (const RefModeParameter &modeParameter : mode.Parameters) {
        // The lists are rebuilt for every parameter, not once, because each pass may change a
        // value on which the next parameter's conditions depend. The order counts: the semaphore
        // step puts the channel into the assignments just made, and the enable step then evaluates
        // against both lists.
        m_assignments = ParameterAssignments(request);
        UpdateSyncEventSemaphores(request);
        UpdateParameterEnables(request);
        const QList<RefParameter> definitions =
            ChipDatabaseReader::ParseInstanceRefParameters(m_ownerInstance, modeParameter.Name, m_dmaDescription);
        if (definitions.isEmpty())
            continue;
        RefParameter p;
        SelectParameterVariant(definitions, p);
        if (p.Name.isEmpty())
            continue;
        p.ModeTag = mode.BaseMode;
        NarrowByOption(request, p);
        // The default must be one of the choices left. If narrowing leaves B and C while the
        // default is A, both default and current value become B.
        if (!p.PossibleValues.isEmpty()) {
            bool known = false;
            for (const PossibleValue &value : p.PossibleValues)
                known = known || value.Value == p.DefaultValue;
            if (!known) {
                p.DefaultValue = p.PossibleValues.first().Value;
                p.CurrentValue = p.DefaultValue;
            }
        }
        // ShowRequestSettings builds no row for a parameter without a display group, so the mode's
        // group fills the gap.
        if (p.DisplayGroup.isEmpty())
            p.DisplayGroup = mode.DisplayGroup;
        // Must run before the old value is looked at below, since it adds entries to m_assignments
        // that the conditions of the choices are judged against.
        if (p.Name == QLatin1String("FIFOThreshold"))
            ApplyFifoThresholdRules(request, p);
        for (RefParameter &existing : request->parameters) {
            if (existing.Name != p.Name)
                continue;
            // Carries the chosen value over into the new definition. A parameter that had no
            // choices keeps its value as it is. Otherwise the value is looked up among the old
            // choices: if its condition still holds it stays, if not the default is used. A value
            // that is not among the old choices is given up for the one in p.
            const QString previous = existing.CurrentValue;
            if (!previous.isEmpty()) {
                if (existing.PossibleValues.isEmpty()) {
                    p.CurrentValue = previous;
                } else {
                    for (const PossibleValue &value : existing.PossibleValues)
                        if (value.Value == previous) {
                            p.CurrentValue = EvaluateCondition(value.Condition) ? previous : p.DefaultValue;
                            break;
                        }
                }
            }
            existing = p;
        }
    }
    // Puts back the value kinds saved at the start, which the replaced entries have lost.
    for (const auto &kind : kinds)
        for (RefParameter &parameter : request->parameters)
            if (parameter.Name == kind.first) {
                parameter.CurrentValueType = kind.second;
                break;
            }
    // Only after the loop, because a replaced "Instance" entry arrives with the full list of
    // channels from the description.
    FilterInstanceChoices(request);
    SetDMANumFromChannel(request);
}

// ---------------------------------------------------------------- panel helpers

void DMASettingWidget::UpdateSyncEventSemaphores(DMARequest *request)
{
    if (!request)
        return;
    // The channel is taken from channelValue and overrides what the "Instance" parameter says, so
    // that conditions see the channel the request really holds. Without such an entry one is
    // appended.
    const QString instance = QStringLiteral("Instance = ") + request->channelValue;
    bool replaced = false;
    for (QString &entry : m_assignments)
        if (entry.startsWith(QLatin1String("Instance = "))) {
            entry = instance;
            replaced = true;
            break;
        }
    if (!replaced)
        m_assignments << instance;
    for (const DMAChannel *channel : qAsConst(m_channels)) {
        const QString event = SyncEventName(channel->value);
        if (event.isEmpty())
            continue;
        // Each channel's event is first taken away and then granted again if a request on that
        // channel has SyncEnable at ENABLE and EventEnable at TRUE. Without the removal an event
        // would outlive the setting that caused it. All requests are searched, not just the one
        // passed in.
        m_enabledSemaphores.removeAll(event);
        for (const DMARequest *other : qAsConst(m_requests)) {
            if (other->channelValue != channel->value)
                continue;
            if (ParameterValue(QStringLiteral("SyncEnable"), other->parameters) == QLatin1String("ENABLE")
                && ParameterValue(QStringLiteral("EventEnable"), other->parameters) == QLatin1String("TRUE")
                && !m_enabledSemaphores.contains(event))
                m_enabledSemaphores << event;
        }
    }
}

// Works out from burst lengths and data widths which FIFO thresholds fit, and records each fitting
// one in m_assignments. It only appends; entries from an earlier call go when ParameterAssignments
// builds the list anew.
void DMASettingWidget::ApplyFifoThresholdRules(DMARequest *request, const RefParameter &fifoThreshold)
{
    auto factor = [request](const char *name, const char *prefix, const QList<QPair<const char *, int>> &table) {
        const QString value = ParameterValue(QLatin1String(name), request->parameters);
        for (const auto &row : table)
            if (value == QLatin1String(prefix) + QLatin1String(row.first))
                return row.second;
        // A missing or unknown value counts as 1, which leaves the product unchanged.
        return 1;
    };
    const QList<QPair<const char *, int>> widths = {{"BYTE", 1}, {"HALFWORD", 2}, {"WORD", 4}};
    const QList<QPair<const char *, int>> bursts = {{"SINGLE", 1}, {"BURST_4", 4}, {"BURST_8", 8}, {"BURST_16", 16}};
    // Bytes per burst, that is beats times the width of one: BURST_4 with WORD gives 4 * 4 = 16,
    // SINGLE with HALFWORD gives 1 * 2 = 2.
    const int m = factor("MemBurst", "EDMA_MEMORY_", bursts) * factor("MemDataAlignment", "EDMA_MEMORY_DATA_WIDTH_", widths);
    const int p = factor("PeriphBurst", "EDMA_PERIPHERAL_", bursts)
                  * factor("PeriphDataAlignment", "EDMA_PERIPHERAL_DATA_WIDTH_", widths);
    // With m = 8 only HALF and FULL are recorded, with m = 16 only FULL. On the peripheral side p
    // = 16 rules out just 3QUARTER.
    for (const PossibleValue &value : fifoThreshold.PossibleValues) {
        bool compatible = false;
        if (value.Value == QLatin1String("EDMA_FIFO_THRESHOLD_1QUARTER"))
            compatible = m != 8 && m != 16;
        else if (value.Value == QLatin1String("EDMA_FIFO_THRESHOLD_HALF"))
            compatible = m != 16;
        else if (value.Value == QLatin1String("EDMA_FIFO_THRESHOLD_3QUARTER"))
            compatible = m != 8 && m != 16 && p != 16;
        else if (value.Value == QLatin1String("EDMA_FIFO_THRESHOLD_FULL"))
            compatible = true;
        // These entries have no spaces around the sign, unlike those from ParameterAssignments,
        // for example "EDMA_FIFO_THRESHOLD_FULL=TRUE".
        if (compatible)
            m_assignments << value.Value + QStringLiteral("=TRUE");
    }
}

// Needs m_assignments and m_enabledSemaphores to be up to date. A parameter without an expression
// keeps the Enable flag it has.
void DMASettingWidget::UpdateParameterEnables(DMARequest *request)
{
    if (!request)
        return;
    for (RefParameter &parameter : request->parameters)
        if (!parameter.Expression.isEmpty())
            parameter.Enable = EvaluateCondition(parameter.Expression);
}

void DMASettingWidget::SetDMANumFromChannel(DMARequest *request)
{
    if (!request || request->parameters.isEmpty() || request->channelValue.isEmpty())
        return;
    for (RefParameter &parameter : request->parameters)
        if (parameter.Name == QLatin1String("DMANum")) {
            // Keeps the part before the first underscore, so "dma2_channel5" sets DMANum to
            // "dma2".
            parameter.CurrentValue = request->channelValue.section(QLatin1Char('_'), 0, 0);
            return;
        }
}

// ---------------------------------------------------------------- panel

QWidget *DMASettingWidget::BuildParamRow(const RefParameter &parameter)
{
    // The row judges its choices' conditions against copies of the two lists as they are now.
    auto *row = new OneParamWidget(parameter, nullptr, m_assignments, m_enabledSemaphores, this);
    // Connected before BuildEditor, so that a value the row replaces while its editor is being
    // built already reaches ParamModefySlot.
    connect(row, &OneParamWidget::SendParamModefySignal, this,
            [this](QString name, QString value, CURRENTVALUETYPE type, bool updateFlag, bool manual) {
                ParamModefySlot(name, value, int(type), updateFlag, manual);
            });
    row->BuildEditor();
    return row;
}

// Rebuilds the panel from scratch for the current request: it refreshes the lists conditions
// depend on, shows the boxes that fit the request's kind, deletes the old rows and makes new ones.
// Before the page is built, or for a request not in use, it leaves everything as it is.
void DMASettingWidget::ShowRequestSettings()
{
    if (!m_built || !m_currentRequest || m_currentRequest->state != DMARequest::InUse)
        return;
    // Read before the old rows go, since deleting them can shrink the scroll range and move the
    // position.
    m_savedScrollValue = m_scrollArea->verticalScrollBar()->value();
    // The order is fixed: ParameterAssignments replaces the whole list, the next call corrects the
    // channel in it, and the enables are judged against the result.
    m_assignments = ParameterAssignments(m_currentRequest);
    UpdateSyncEventSemaphores(m_currentRequest);
    UpdateParameterEnables(m_currentRequest);

    const int kind = m_currentRequest->kind;
    const bool edma = m_controllerKind == QLatin1String("EDMA");
    m_parametersBox->show();
    m_syncBox->setVisible(m_hasRequestMux && (kind == DMARequest::Peripheral || kind == DMARequest::Generator));
    m_generatorBox->setVisible(m_hasRequestMux && kind == DMARequest::Generator);
    m_doubleMemoryBox->setVisible(edma && m_hasRequestMux && kind == DMARequest::Peripheral);
    m_twoDModeBox->setVisible(edma && m_hasRequestMux && kind == DMARequest::MemToMem);
    m_linkedTableBox->setVisible(edma && m_hasRequestMux
                                 && (kind == DMARequest::MemToMem || kind == DMARequest::Peripheral));

    // Cut off first, so that nothing a row emits while it is being deleted is taken for an edit.
    for (OneParamWidget *row : qAsConst(m_paramWidgets)) {
        row->disconnect(this);
        delete row;
    }
    m_paramWidgets.clear();
    for (int &count : m_rowCounts)
        count = 0;

    // The position in this list is also the index into m_rowCounts, so the two must stay equally
    // long. Off EDMA the three EDMA titles are left empty, and an empty title is never matched.
    const QList<QPair<QString, QGridLayout *>> grids = {
        {m_requestSettingsTitle, m_parametersGrid},
        {edma ? m_doubleMemoryTitle : QString(), m_doubleMemoryGrid},
        {edma ? m_twoDModeTitle : QString(), m_twoDModeGrid},
        {edma ? m_linkedTableTitle : QString(), m_linkedTableGrid},
        {m_syncTitle, m_syncGrid},
        {m_generatorTitle, m_generatorGrid}};
    // Loops over a copy, because building a row can call ParamModefySlot, which writes into the
    // request's own list.
    const QList<RefParameter> parameters = m_currentRequest->parameters;
    for (const RefParameter &parameter : parameters) {
        if (!parameter.Visible || parameter.DisplayGroup.isEmpty())
            continue;
        // Has to come before the row is built, as the row takes its copy of m_assignments then.
        if (parameter.Name == QLatin1String("FIFOThreshold"))
            ApplyFifoThresholdRules(m_currentRequest, parameter);
        m_buildingRows = true;
        QWidget *row = BuildParamRow(parameter);
        m_buildingRows = false;
        row->setFixedHeight(25);
        m_paramWidgets.append(static_cast<OneParamWidget *>(row));
        for (int g = 0; g < grids.size(); ++g)
            if (!grids.at(g).first.isEmpty() && grids.at(g).first == parameter.DisplayGroup) {
                // The count serves as the grid row and is then raised, so the first parameter of a
                // group lands in row 0 and the second in row 1.
                grids.at(g).second->addWidget(row, m_rowCounts[g]++, 0);
                break;
            }
    }
    update();
}

// Receives every change a row sends and sorts it into three cases: a replacement during building
// is stored without a signal, a change of "Instance" moves the request to another channel, and
// anything else is written to the parameter and announced.
void DMASettingWidget::ParamModefySlot(QString paramName, QString paramValue, int paramType, bool updateFlag, bool)
{
    // Rows live only while a request is shown; a late change without one is dropped.
    if (!m_currentRequest)
        return;
    if (m_buildingRows) {
        // A row replacing a value it cannot show while the panel is built: stored quietly, or
        // every rebuild would ask for the next one.
        for (RefParameter &parameter : m_currentRequest->parameters)
            if (parameter.Name == paramName && paramName != QLatin1String("Instance")) {
                parameter.CurrentValue = paramValue;
                break;
            }
        return;
    }
    if (paramName == QLatin1String("Instance")) {
        // A channel chosen in the panel moves the request as a channel cell edit does, so the
        // channel bookkeeping follows and no channel is shared.
        QString text;
        // The row sends the stored value, but the move works with the text shown for the channel,
        // so it is looked up here.
        for (const RefParameter &parameter : m_currentRequest->parameters)
            if (parameter.Name == paramName)
                for (const PossibleValue &value : parameter.PossibleValues)
                    if (value.Value == paramValue)
                        text = value.DisplayComment;
        // An unknown channel, or a request this table does not show, is not moved; only a refresh
        // is requested.
        if (text.isEmpty() || !ShownRequests().contains(m_currentRequest)) {
            m_refreshPending = true;
            return;
        }
        // Already on that channel, so there is nothing to move and no signal to send.
        if (text == m_currentRequest->channelName)
            return;
        m_currentChannel = m_currentRequest->channelValue;
        const bool moved = MoveRequestToChannel(m_currentRequest, text);
        // Redrawn even when the move was refused, so that the panel goes back to the channel the
        // request still holds. Only a real move is announced.
        refreshDAMSettingWidgetTable();
        if (moved)
            emit SendDMARequestChangeSignals();
        return;
    }
    bool found = false;
    for (RefParameter &parameter : m_currentRequest->parameters)
        if (parameter.Name == paramName) {
            parameter.CurrentValue = paramValue;
            parameter.CurrentValueType = paramType;
            // A parameter marked Reload affects others, so a refresh is requested. It is only
            // flagged here, not carried out.
            if (parameter.Reload)
                m_refreshPending = true;
            found = true;
            break;
        }
    if (!found)
        m_refreshPending = true;
    if (updateFlag && m_scrollArea)
        m_savedScrollValue = m_scrollArea->verticalScrollBar()->value();
    // The table shows these two: its row follows the panel in place (the other widget of the page
    // redraws on the signal; this one's rows and panel stay as they are).
    if (paramName == QLatin1String("Direction") || paramName == QLatin1String("Priority"))
        ShowRowValuesOf(m_currentRequest);
    emit SendDMARequestChangeSignals();
}
