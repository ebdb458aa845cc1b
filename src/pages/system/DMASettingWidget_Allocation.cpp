// Which requests a new row offers, placing a chosen request on a channel, cell edits, the
// channel bookkeeping, the table rebuild and the semaphores that make requests available.
#include "DMASettingWidget.h"

#include "widgets/ComboBoxDelegate.h"

#include <QTableWidget>

namespace {

// Requests of a timer that exclude each other on the series listed.
struct PairRule {
    const char *series;
    const char *first;
    const char *second;
};

// Each pair is listed once, because FindUsedPartnerChannel looks a name up in both columns. The
// series must match m_series exactly, so a pair that holds on several series needs a line for
// each.
const PairRule kPairRules[] = {
    {"VN48C610", "TMR16_CH1", "TMR16_OVERFLOW"}, {"VN48C610", "TMR17_CH1", "TMR17_OVERFLOW"},
    {"VN48C611", "TMR16_CH1", "TMR16_OVERFLOW"}, {"VN48C611", "TMR17_CH1", "TMR17_OVERFLOW"},
    {"VN48C611", "TMR3_CH1", "TMR3_TRIG"},       {"VN48C615", "TMR16_CH1", "TMR16_OVERFLOW"},
    {"VN48C615", "TMR17_CH1", "TMR17_OVERFLOW"}, {"VN48C615", "TMR3_CH1", "TMR3_TRIG"},
};

const int kRowHeight = 30;

// Returns the text before the first "&": "A|B&SCFG_X" gives "A|B". An expression without "&" comes
// back whole, so it is all condition and no remap.
QString ConditionPart(const QString &expression)
{
    return expression.section(QLatin1Char('&'), 0, 0);
}

// Returns everything after the first "&", trimmed: "A|B&SCFG_X" gives "SCFG_X". Without "&" the
// result is a null string, which fails the callers' search for "SCFG".
QString RemapPart(const QString &expression)
{
    const int amp = expression.indexOf(QLatin1Char('&'));
    return amp < 0 ? QString() : expression.mid(amp + 1).trimmed();
}

} // namespace

// The first option called "IpInstance" decides, and the instance has to equal one of its values in
// full. A null request or one without that option belongs to no instance.
bool DMASettingWidget::IsRequestOfInstance(const DMARequest *request, const QString &instance)
{
    if (!request)
        return false;
    for (const DMAOption &option : request->options)
        if (option.name == QLatin1String("IpInstance"))
            return !option.values.isEmpty() && option.values.contains(instance);
    return false;
}

// The first record with the name answers, so this suits names that occur once. An unknown name
// gives 0, which AvailableRequestNames compares with InUse just like a real state.
int DMASettingWidget::RequestState(const QString &name) const
{
    for (const DMARequest *request : m_requests)
        if (request->Name == name)
            return request->state;
    return 0;
}

// An empty list means nothing can be added. Otherwise "Select" stands first as the neutral entry,
// followed by the names this role may offer. The copy request "MEMTOMEM" is offered without
// looking at its records; whether one is still free comes out in FindRequest once it has been
// chosen.
QStringList DMASettingWidget::AvailableRequestNames() const
{
    QStringList names;
    if (m_role != ControllerRole && m_role != PeripheralRole) {
        names << QStringLiteral("MEMTOMEM");
    } else {
        if (m_role == ControllerRole)
            names << QStringLiteral("MEMTOMEM");
        for (const DMARequest *request : m_requests) {
            if (request->state != DMARequest::Available || request->Name == QLatin1String("MEMTOMEM"))
                continue;
            if (m_role == PeripheralRole
                && (!IsRequestOfInstance(request, m_ownerInstance) || request->Name.contains(QLatin1String("GENERATOR"))))
                continue;
            // The combined DAC request and the two single ones exclude each other: with "DAC1" in
            // use "DAC1_DAC2" is not offered, and with "DAC1_DAC2" in use neither "DAC1" nor
            // "DAC2" is.
            if ((request->Name == QLatin1String("DAC1") || request->Name == QLatin1String("DAC2"))
                && RequestState(QStringLiteral("DAC1_DAC2")) == DMARequest::InUse)
                continue;
            if (request->Name == QLatin1String("DAC1_DAC2")
                && (RequestState(QStringLiteral("DAC1")) == DMARequest::InUse
                    || RequestState(QStringLiteral("DAC2")) == DMARequest::InUse))
                continue;
            // One placement whose condition holds is enough. A request without placements is never
            // offered.
            bool offered = false;
            for (const DMAPlacement &placement : request->placements)
                offered = offered || EvaluateCondition(placement.expression);
            if (offered)
                names << request->Name;
        }
    }
    if (!names.isEmpty())
        names.prepend(QStringLiteral("Select"));
    return names;
}

// Returns the first record of that name. availableOnly matters for "MEMTOMEM" alone, which can
// have several records under one name, so those not available are passed over to reach a free one;
// for other names the state is not looked at. The match goes through FilterInstanceChoices first,
// so this is more than a plain lookup.
DMARequest *DMASettingWidget::FindRequest(const QString &name, bool availableOnly)
{
    for (DMARequest *request : qAsConst(m_requests)) {
        if (request->Name != name)
            continue;
        if (availableOnly && name == QLatin1String("MEMTOMEM") && request->state != DMARequest::Available)
            continue;
        FilterInstanceChoices(request);
        return request;
    }
    return nullptr;
}

// Gives the channel name held by the request that excludes `name` on this series, or an empty
// string when there is no such rule or the partner is not in use. On VN48C611, asking for
// "TMR3_TRIG" while "TMR3_CH1" is in use returns the channel of "TMR3_CH1".
QString DMASettingWidget::FindUsedPartnerChannel(const QString &name) const
{
    for (const PairRule &rule : kPairRules) {
        if (m_series != QLatin1String(rule.series))
            continue;
        QString partner;
        if (name == QLatin1String(rule.first))
            partner = QLatin1String(rule.second);
        else if (name == QLatin1String(rule.second))
            partner = QLatin1String(rule.first);
        else
            continue;
        for (const DMARequest *request : m_requests)
            if (request->Name == partner)
                return request->state == DMARequest::InUse ? request->channelName : QString();
        return QString();
    }
    return QString();
}

QStringList DMASettingWidget::InstanceChoices(const DMARequest *request)
{
    QStringList values;
    for (const RefParameter &parameter : request->parameters)
        if (parameter.Name == QLatin1String("Instance"))
            for (const PossibleValue &value : parameter.PossibleValues)
                values << value.Value;
    return values;
}

// Finds a free channel and marks it taken in the shared records: state 0 is free, 1 is held by a
// memory copy, 2 by a peripheral or generator request. The caller gets a copy of the record, and
// an empty displayName tells it that nothing was free. The request itself is not changed, so the
// caller must store the channel in it or release the channel again.
DMAChannel DMASettingWidget::AllocateChannel(DMARequest *request)
{
    if (request->kind == DMARequest::MemToMem || request->kind == DMARequest::Generator) {
        for (DMAChannel *channel : qAsConst(m_channels)) {
            if (channel->state != 0)
                continue;
            // A generator request has to stay on its own controller, which is recognised by its
            // name appearing in the channel's display name.
            if (request->kind == DMARequest::Generator && !channel->displayName.contains(request->controller))
                continue;
            channel->state = request->kind == DMARequest::MemToMem ? 1 : 2;
            return *channel;
        }
        return DMAChannel();
    }
    // The order of the request's placements is the order of preference. A channel fits when it is
    // free, is the placement's target and lists this request in its own placements. There, an
    // empty expression accepts the request at once; otherwise both sides must carry the same
    // expression and it must hold now.
    for (const DMAPlacement &placement : request->placements)
        for (DMAChannel *channel : qAsConst(m_channels)) {
            if (channel->state != 0 || channel->value != placement.target)
                continue;
            for (const DMAPlacement &served : channel->placements) {
                if (served.target != request->Name)
                    continue;
                if (served.expression.isEmpty()
                    || (served.expression == placement.expression && EvaluateCondition(placement.expression))) {
                    channel->state = 2;
                    return *channel;
                }
            }
        }
    return DMAChannel();
}

// "EDMA" is tested first because a name such as "EDMA2" also contains "DMA2" and would be taken
// for the wrong controller. A name with neither text counts as "DMA1".
QString DMASettingWidget::ControllerOfChannel(const QString &channelName)
{
    if (channelName.contains(QLatin1String("EDMA")))
        return QStringLiteral("EDMA");
    return channelName.contains(QLatin1String("DMA2")) ? QStringLiteral("DMA2") : QStringLiteral("DMA1");
}

void DMASettingWidget::RemoveLastRow()
{
    if (!m_requestTable)
        return;
    m_requestTable->removeRow(m_requestTable->rowCount() - 1);
}

// Turns the last row, where a request name has just been chosen, into a configured request. Each
// check that fails shows an error, drops that row and leaves the request's state as it was.
// Signals stay blocked throughout, so that filling or removing cells is not taken for a user edit,
// and each exit restores the earlier blocking state.
void DMASettingWidget::TableRequestNameComboBoxChanged(QString text)
{
    EnsureBuilt();
    const bool blocked = m_requestTable->blockSignals(true);
    DMARequest *request = FindRequest(text, text == QLatin1String("MEMTOMEM"));
    if (!request) {
        ShowError(tr("No available DMA request!"));
        RemoveLastRow();
        m_requestTable->blockSignals(blocked);
        return;
    }
    // The exclusion check has to come before AllocateChannel, which marks a channel as taken;
    // refusing the request afterwards would leave that channel occupied with no request on it.
    const QString partner = FindUsedPartnerChannel(text);
    if (!partner.isEmpty()) {
        ShowError(tr("No available channel for configurated DMA Request! ") + partner + tr(" has been used"));
        RemoveLastRow();
        m_requestTable->blockSignals(blocked);
        return;
    }
    const DMAChannel channel = AllocateChannel(request);
    if (channel.displayName.isEmpty()) {
        ShowError(tr("No available channel for configurated DMA Request! ")
                  + InstanceChoices(request).join(QLatin1Char('/')) + tr(" has been used"));
        RemoveLastRow();
        m_requestTable->blockSignals(blocked);
        return;
    }
    // From here on the request counts as in use. Its channelName, channelValue and the "Instance"
    // parameter describe the same channel and have to change together, since RecheckRequestChannel
    // compares channelValue with the choices of that parameter.
    request->channelName = channel.displayName;
    request->channelValue = channel.value;
    request->state = DMARequest::InUse;
    for (RefParameter &parameter : request->parameters)
        if (parameter.Name == QLatin1String("Instance")) {
            parameter.CurrentValue = request->channelValue;
            break;
        }
    request->controller = ControllerOfChannel(request->channelName);
    m_delegate->SetCurrentRequest(request, m_requests);

    const int last = m_requestTable->rowCount() - 1;
    // The cell widget lies over the cell, so it goes before a plain item takes its place. The item
    // carries the record pointer in Qt::UserRole, which is how the slots get from a row to its
    // request.
    m_requestTable->removeCellWidget(last, 0);
    auto *item = new QTableWidgetItem(request->Name);
    item->setTextAlignment(Qt::AlignCenter);
    item->setData(Qt::UserRole, QVariant::fromValue(request));
    m_requestTable->setItem(last, 0, item);

    // The current request is set and its parameters are loaded before the table is rebuilt: the
    // rebuild reads direction and priority from the parameters and looks for the row of
    // m_currentRequest to highlight it.
    m_currentRequest = request;
    LoadRequestParameters(request);
    emit SendDMARequestChangeSignals();
    emit SendIPStatusFlag(m_controllerKind, IP_CONFIGURED);
    refreshDAMSettingWidgetTable();
    HighlightSelectedRow();
    m_requestTable->blockSignals(blocked);
}

// Channel text, channel value, the "Instance" parameter and the channel states are all brought in
// line here. A channel held by a memory copy is not refused: the request takes it over and the
// copies are spread over the remaining channels.
bool DMASettingWidget::MoveRequestToChannel(DMARequest *request, const QString &channelText)
{
    // A channel another peripheral or generator request holds is never shared.
    if (channelText != request->channelName) {
        for (const DMARequest *other : qAsConst(m_requests))
            if (other != request && other->state == DMARequest::InUse && other->kind != DMARequest::MemToMem
                && other->channelName == channelText)
                return false;
    }
    // The request is written to only after the refusal check, so a false return leaves the record
    // as it was.
    request->controller = ControllerOfChannel(channelText);
    request->state = DMARequest::InUse;
    for (RefParameter &parameter : request->parameters) {
        if (parameter.Name != QLatin1String("Instance"))
            continue;
        // The cell shows the DisplayComment of a choice while the records work with its Value, so
        // the text is translated back here.
        for (const PossibleValue &value : parameter.PossibleValues)
            if (value.DisplayComment == channelText) {
                request->channelValue = value.Value;
                parameter.CurrentValue = value.Value;
                break;
            }
        request->channelName = channelText;
        // Releases the channel noted in m_currentChannel, which TableLineClickedSlot fills from
        // the clicked request. This comes before the new channel is marked: when only the
        // direction or priority was edited, old and new are the same channel, and the loop below
        // has to leave it taken.
        SetChannelState(m_currentChannel, 0);
        bool tookMemToMem = false;
        for (DMAChannel *channel : qAsConst(m_channels))
            if (channel->displayName == channelText) {
                // The old state is read before it is overwritten, because 1 here means that a
                // memory copy is losing this channel. A copy that stays on its own channel does
                // not count, as that channel was just set to 0.
                tookMemToMem = tookMemToMem || channel->state == 1;
                channel->state = request->Name == QLatin1String("MEMTOMEM") ? 1 : 2;
            }
        m_currentChannel = request->channelValue;
        if (tookMemToMem)
            RepackMemToMemRequests(request);
    }
    return true;
}

// An edit of one cell applies the whole row: first the channel, then direction and priority, whose
// display texts are turned back into values. If the channel is refused, the other two are not
// stored either, and the rebuild shows the record's values again.
void DMASettingWidget::TableCellChangedSlot(int nRow, int)
{
    EnsureBuilt();
    // The record pointer is fetched before the rebuild below, which deletes the items of this row.
    const QTableWidgetItem *requestItem = m_requestTable->item(nRow, 0);
    DMARequest *request = requestItem ? requestItem->data(Qt::UserRole).value<DMARequest *>() : nullptr;
    const QTableWidgetItem *channelItem = m_requestTable->item(nRow, 1);
    if (!request || !channelItem)
        return;
    // A row without a direction or priority cell still takes the edits of the cells it has.
    const QTableWidgetItem *directionItem = m_requestTable->item(nRow, 2);
    const QTableWidgetItem *priorityItem = m_requestTable->item(nRow, 3);
    const bool moved = MoveRequestToChannel(request, channelItem->text());
    if (moved) {
        for (RefParameter &parameter : request->parameters) {
            if (directionItem && parameter.Name == QLatin1String("Direction"))
                parameter.CurrentValue = ValueForDisplay(parameter.PossibleValues, directionItem->text());
            else if (priorityItem && parameter.Name == QLatin1String("Priority"))
                parameter.CurrentValue = ValueForDisplay(parameter.PossibleValues, priorityItem->text());
        }
    }
    refreshDAMSettingWidgetTable();   // a refused edit is undone
    if (moved)
        emit SendDMARequestChangeSignals();
}

// Makes the clicked row's request the current one. The settings are not rebuilt here; the old
// groups are hidden and m_refreshPending asks for the update to be done later.
void DMASettingWidget::TableLineClickedSlot(int nRow, int)
{
    EnsureBuilt();
    const QTableWidgetItem *item = m_requestTable->item(nRow, 0);
    // Without an item in the first column the row has no request behind it, so the delegate is
    // told that there is none and the previous selection stays.
    if (!item) {
        m_delegate->SetCurrentRequest(nullptr, m_requests);
        return;
    }
    m_currentRequest = item->data(Qt::UserRole).value<DMARequest *>();
    if (!m_currentRequest)
        return;
    ClearRowHighlight();
    HideSettingGroups();
    // Keeps the channel value from before any edit, so that MoveRequestToChannel knows which
    // channel to release.
    m_currentChannel = m_currentRequest->channelValue;
    m_delegate->SetCurrentRequest(m_currentRequest, m_requests);
    m_currentRow = nRow;
    m_refreshPending = true;
}

// ---------------------------------------------------------------- channel bookkeeping

void DMASettingWidget::SetChannelState(const QString &value, int state)
{
    for (DMAChannel *channel : qAsConst(m_channels))
        if (channel->value == value) {
            channel->state = state;
            return;
        }
}

// Releases the request's channel whatever the new state is, and does so first because the lookup
// needs channelValue, which is cleared below. In a state below InUse the request holds no channel
// and its parameters return to their defaults. A pointer that is not in m_requests is ignored.
void DMASettingWidget::SetRequestState(DMARequest *request, int state)
{
    if (!m_requests.contains(request))
        return;
    SetChannelState(request->channelValue, 0);
    request->state = state;
    if (state < DMARequest::InUse) {
        request->channelName.clear();
        request->channelValue.clear();
        for (RefParameter &parameter : request->parameters)
            parameter.CurrentValue = parameter.DefaultValue;
    }
}

// Gives the memory copies in use new channels around `fixed`, which keeps its own; with null, all
// of them are placed again. Example: copies sit on channels 1, 2 and 3 and a peripheral request
// has taken 2. Channels 1 and 3 are freed, then the copies get 1, 3 and the next free one, or the
// third goes back to available if none is left.
void DMASettingWidget::RepackMemToMemRequests(DMARequest *fixed)
{
    // All copy channels are released before any is handed out, so the copies move up to the first
    // free channels in list order.
    for (DMAChannel *channel : qAsConst(m_channels))
        if (channel->state == 1 && (!fixed || channel->value != fixed->channelValue))
            channel->state = 0;
    for (DMARequest *request : qAsConst(m_requests)) {
        if (request == fixed || request->Name != QLatin1String("MEMTOMEM") || request->state != DMARequest::InUse)
            continue;
        DMAChannel *free = nullptr;
        for (DMAChannel *channel : qAsConst(m_channels))
            if (channel->state == 0) {
                free = channel;
                break;
            }
        if (!free) {
            // No channel left: the copy goes back to available rather than share a channel. Its
            // old channel is someone else's now, so it is not released.
            request->state = DMARequest::Available;
            request->channelName.clear();
            request->channelValue.clear();
            for (RefParameter &parameter : request->parameters)
                parameter.CurrentValue = parameter.DefaultValue;
            continue;
        }
        request->channelName = free->displayName;
        request->channelValue = free->value;
        free->state = 1;
        for (RefParameter &parameter : request->parameters)
            if (parameter.Name == QLatin1String("Instance")) {
                parameter.CurrentValue = free->value;
                break;
            }
    }
}

// Checks whether an in-use request may stay on its channel after its "Instance" choices have
// changed. If not, it moves to the first choice that is not held by a peripheral or generator
// request, and without one it becomes available again. A parameter with no choices at all is left
// alone.
void DMASettingWidget::RecheckRequestChannel(DMARequest *request)
{
    if (!request || request->state != DMARequest::InUse)
        return;
    for (RefParameter &parameter : request->parameters) {
        if (parameter.Name != QLatin1String("Instance") || parameter.PossibleValues.isEmpty())
            continue;
        bool allowed = false;
        for (const PossibleValue &value : parameter.PossibleValues)
            allowed = allowed || value.Value == request->channelValue;
        if (allowed)
            continue;
        SetChannelState(request->channelValue, 0);
        bool placed = false;
        for (const PossibleValue &value : parameter.PossibleValues) {
            // State 1 is accepted too, so a request can push a memory copy off its channel.
            // Callers therefore run RepackMemToMemRequests afterwards; without it the copy and
            // this request would share the channel.
            for (DMAChannel *channel : qAsConst(m_channels))
                if (channel->value == value.Value && channel->state != 2) {
                    request->channelValue = value.Value;
                    parameter.CurrentValue = value.Value;
                    request->channelName = value.DisplayComment;
                    channel->state = 2;
                    placed = true;
                    break;
                }
            if (placed)
                break;
        }
        if (!placed) {
            request->state = DMARequest::Available;
            request->channelName.clear();
            request->channelValue.clear();
            parameter.CurrentValue.clear();
        }
    }
}

// With modeSet false no request changes state, and only the parameter reload and the status report
// at the end take place.
void DMASettingWidget::EnableInstanceRequests(QString instanceName, bool modeSet)
{
    if (modeSet) {
        // SPI and I2S names can stand in the options of the same request, so the instance being
        // enabled claims the request by writing its name into it. Names containing "I2SF" are left
        // out of this.
        const bool shared = (instanceName.contains(QLatin1String("SPI")) || instanceName.contains(QLatin1String("I2S")))
                            && !instanceName.contains(QLatin1String("I2SF"));
        for (DMARequest *request : qAsConst(m_requests)) {
            if (request->state != DMARequest::NotAvailable)
                continue;
            // Only a placement without an expression counts here. Requests whose placements all
            // carry conditions are made available by EnableSemaphore instead.
            for (const DMAPlacement &placement : request->placements) {
                if (!placement.expression.isEmpty())
                    continue;
                if (shared)
                    for (const DMAOption &option : request->options)
                        if (option.values.contains(instanceName))
                            request->instance = instanceName;
                if (request->instance == instanceName)
                    request->state = DMARequest::Available;
            }
        }
    }
    // The count covers all requests of the controller, not just this instance's. Only the widget
    // whose owner is exactly "DMA" or "EDMA" reports the controller as unconfigured, so the
    // peripheral tabs do not repeat the signal.
    if (RefreshRequestParameters() == 0
        && (m_ownerInstance == QLatin1String("DMA") || m_ownerInstance == QLatin1String("EDMA")))
        emit SendIPStatusFlag(m_controllerKind, IP_NOT_CONFIGURED);
}

// ---------------------------------------------------------------- table

QList<DMARequest *> DMASettingWidget::ShownRequests() const
{
    QList<DMARequest *> shown;
    for (DMARequest *request : m_requests) {
        if (request->state != DMARequest::InUse)
            continue;
        if (m_role == MemToMemRole && request->Name != QLatin1String("MEMTOMEM"))
            continue;
        if (m_role == PeripheralRole && !IsRequestOfInstance(request, m_ownerInstance))
            continue;
        shown << request;
    }
    return shown;
}

QList<DMASettingWidget::TableRow> DMASettingWidget::RowsFromRecords() const
{
    QList<TableRow> rows;
    for (DMARequest *request : ShownRequests()) {
        TableRow row;
        row.request = request;
        row.channel = request->channelName;
        // A parameter belongs to a column when its DisplayComment equals the header text, so the
        // two have to stay the same text. If none matches, the string stays null and the cell is
        // left without an item.
        for (const RefParameter &parameter : request->parameters) {
            if (parameter.DisplayComment == m_directionHeader)
                row.direction = DisplayOfValue(parameter);
            if (parameter.DisplayComment == m_priorityHeader)
                row.priority = DisplayOfValue(parameter);
        }
        rows << row;
    }
    return rows;
}

// Rebuilds the table completely from the records, so callers change the records first and then
// call this. Before the widgets exist it does nothing.
void DMASettingWidget::refreshDAMSettingWidgetTable()
{
    if (!m_built)
        return;   // drawn from the records when built
    HideSettingGroups();
    const bool blocked = m_requestTable->blockSignals(true);
    for (int row = m_requestTable->rowCount() - 1; row >= 0; --row)
        m_requestTable->removeRow(row);
    // Sorting has to be off while rows are filled: with it on, setting one cell could move the
    // row, and the next cells would land in a different request's row.
    m_requestTable->setSortingEnabled(false);
    m_shownRows = RowsFromRecords();
    for (const TableRow &shown : qAsConst(m_shownRows)) {
        const int row = m_requestTable->rowCount();
        m_requestTable->insertRow(row);
        m_requestTable->setRowHeight(row, kRowHeight);
        auto put = [&](int column, const QString &text) {
            auto *item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            m_requestTable->setItem(row, column, item);
            return item;
        };
        put(0, shown.request->Name)->setData(Qt::UserRole, QVariant::fromValue(shown.request));
        put(1, shown.channel);
        // Null and empty differ here: an empty text still gets an item, null gets none.
        // TableCellChangedSlot relies on this to skip a parameter that the request does not have.
        if (!shown.direction.isNull())
            put(2, shown.direction);
        if (!shown.priority.isNull())
            put(3, shown.priority);
        if (shown.request == m_currentRequest)
            m_currentRow = row;
    }
    m_requestTable->setSortingEnabled(true);
    // Sorting moved the rows: the current request's row is found again.
    for (int row = 0; row < m_requestTable->rowCount(); ++row) {
        const QTableWidgetItem *item = m_requestTable->item(row, 0);
        if (m_currentRequest && item && item->data(Qt::UserRole).value<DMARequest *>() == m_currentRequest)
            m_currentRow = row;
    }
    FitTableHeight();
    m_requestTable->blockSignals(blocked);
    HighlightSelectedRow();
    if (m_currentRequest)
        m_refreshPending = true;
}

// Updates only the direction and priority cells of one request, from the same texts a full rebuild
// would show, and leaves the other rows and the settings groups alone. A request the table does
// not list changes nothing.
void DMASettingWidget::ShowRowValuesOf(const DMARequest *request)
{
    if (!m_built || !request)
        return;
    for (const TableRow &shown : RowsFromRecords()) {
        if (shown.request != request)
            continue;
        for (int row = 0; row < m_requestTable->rowCount(); ++row) {
            const QTableWidgetItem *name = m_requestTable->item(row, 0);
            if (!name || name->data(Qt::UserRole).value<DMARequest *>() != request)
                continue;
            const bool blocked = m_requestTable->blockSignals(true);
            for (const auto &cell : {qMakePair(2, shown.direction), qMakePair(3, shown.priority)})
                if (QTableWidgetItem *item = m_requestTable->item(row, cell.first))
                    item->setText(cell.second);
            // A table sorted by one of these columns may have moved the row.
            for (int at = 0; at < m_requestTable->rowCount(); ++at)
                if (const QTableWidgetItem *moved = m_requestTable->item(at, 0))
                    if (moved->data(Qt::UserRole).value<DMARequest *>() == m_currentRequest)
                        m_currentRow = at;
            m_requestTable->blockSignals(blocked);
            return;
        }
    }
}

void DMASettingWidget::HighlightSelectedRow()
{
    if (!m_requestTable || m_currentRow < 0 || m_currentRow >= m_requestTable->rowCount() || !m_currentRequest)
        return;
    // Setting a background reports a changed cell just as an edit does, so signals are blocked to
    // keep the colouring from being handled as one.
    const bool blocked = m_requestTable->blockSignals(true);
    for (int column = 0; column < m_requestTable->columnCount(); ++column) {
        QTableWidgetItem *item = m_requestTable->item(m_currentRow, column);
        if (!item)
            break;
        // The loop ends at the first cell without an item, so a row without direction and priority
        // is coloured in its first two columns only.
        item->setBackground(QColor(44, 197, 116));
    }
    m_requestTable->selectRow(m_currentRow);
    m_requestTable->blockSignals(blocked);
}

void DMASettingWidget::ClearRowHighlight()
{
    if (!m_requestTable)
        return;
    const bool blocked = m_requestTable->blockSignals(true);
    for (int row = 0; row < m_requestTable->rowCount(); ++row)
        for (int column = 0; column < m_requestTable->columnCount(); ++column) {
            QTableWidgetItem *item = m_requestTable->item(row, column);
            if (!item) {
                m_requestTable->blockSignals(blocked);
                return;
            }
            item->setBackground(Qt::white);
        }
    m_requestTable->blockSignals(blocked);
}

// Returns the requests of this editor's scope to available, with default parameters and their
// channels released. The selection is cleared first so that the rebuild has no current request to
// highlight or refresh.
void DMASettingWidget::ResetConfiguration()
{
    m_currentRow = -1;
    m_currentRequest = nullptr;
    // The requests of this scope in use now, whether or not the table has been drawn.
    const QList<DMARequest *> shown = ShownRequests();
    // A drawn table that still has rows is rebuilt even when no request is in use, which removes a
    // row that has no record behind it.
    if (shown.isEmpty() && !(m_built && m_requestTable->rowCount() > 0))
        return;
    for (DMARequest *request : shown)
        SetRequestState(request, DMARequest::Available);
    refreshDAMSettingWidgetTable();
    emit SendDMARequestChangeSignals();
    // All requests of the controller are checked, not just those in scope: clearing one
    // peripheral's requests must not report the controller as unconfigured while another
    // peripheral still uses it.
    bool inUse = false;
    for (const DMARequest *request : qAsConst(m_requests))
        inUse = inUse || request->state == DMARequest::InUse;
    if (!inUse)
        emit SendIPStatusFlag(m_controllerKind, IP_NOT_CONFIGURED);
}

// ---------------------------------------------------------------- availability

void DMASettingWidget::EnableSemaphore(QStringList SemaphoreList)
{
    const bool pageWidget = m_ownerInstance.startsWith(QLatin1String("DMA")) || m_ownerInstance.startsWith(QLatin1String("EDMA"));
    // A peripheral's widget reacts only if some semaphore contains its instance name, as "SPI1_TX"
    // does for "SPI1". The controller's own widgets take every list.
    if (!pageWidget) {
        bool concerns = false;
        for (const QString &token : SemaphoreList)
            concerns = concerns || token.contains(m_ownerInstance);
        if (!concerns)
            return;
    }
    // Duplicates are kept on purpose of the matching removal: CancelSemaphore takes out one entry
    // per name, so a semaphore enabled twice has to be cancelled twice before it is gone.
    m_enabledSemaphores += SemaphoreList;
    for (DMARequest *request : qAsConst(m_requests)) {
        for (const DMAPlacement &placement : request->placements) {
            if (placement.expression.isEmpty())
                continue;
            if (EvaluateCondition(ConditionPart(placement.expression))) {
                if (request->state == DMARequest::NotAvailable)
                    request->state = DMARequest::Available;
                for (const QString &token : SemaphoreList) {
                    if (!(token.contains(QLatin1String("SPI")) || token.contains(QLatin1String("I2S")))
                        || token.contains(QLatin1String("I2SF")))
                        continue;
                    // The owner is the text before the first "_": "SPI2_RX" gives "SPI2". If the
                    // request's options list that owner, the request now belongs to it, which
                    // decides whose widget reloads its parameters in RefreshRequestParameters.
                    const QString owner = token.section(QLatin1Char('_'), 0, 0);
                    for (const DMAOption &option : request->options)
                        if (option.values.contains(owner))
                            request->instance = owner;
                }
            }
            const QString remap = RemapPart(placement.expression);
            if (remap.contains(QLatin1String("SCFG"))) {
                for (const QString &token : SemaphoreList)
                    if (remap.contains(token)) {
                        // The order matters: loading brings the channel choices up to date, the
                        // check moves the request if its channel is no longer among them, and the
                        // repack finds new channels for copies that were pushed aside.
                        LoadRequestParameters(request);
                        RecheckRequestChannel(request);
                        RepackMemToMemRequests(request);
                        break;
                    }
            }
        }
    }
    if (RefreshRequestParameters() == 0
        && (m_ownerInstance == QLatin1String("DMA") || m_ownerInstance == QLatin1String("EDMA")))
        emit SendIPStatusFlag(m_controllerKind, IP_NOT_CONFIGURED);
    m_refreshPending = true;
}

// The counterpart of EnableSemaphore. Requests whose condition no longer holds become not
// available and lose their channel, and remapped requests in use are checked against their new
// channel choices.
void DMASettingWidget::CancelSemaphore(QStringList SemaphoreList)
{
    const bool pageWidget = m_ownerInstance.startsWith(QLatin1String("DMA")) || m_ownerInstance.startsWith(QLatin1String("EDMA"));
    if (!pageWidget) {
        bool concerns = false;
        for (const QString &token : SemaphoreList)
            concerns = concerns || token.contains(m_ownerInstance);
        if (!concerns)
            return;
    }
    for (const QString &token : SemaphoreList)
        m_enabledSemaphores.removeOne(token);
    bool changed = false;
    for (DMARequest *request : qAsConst(m_requests)) {
        for (const DMAPlacement &placement : request->placements) {
            if (placement.expression.isEmpty())
                break;
            // "DAC1_DAC2" needs both of its semaphores, so its whole expression is the condition
            // and is split at "&". For other requests "&" introduces the remap part, and the
            // alternatives before it are split at "|".
            const bool pair = request->Name == QLatin1String("DAC1_DAC2");
            const QString condition = pair ? placement.expression : ConditionPart(placement.expression);
            const QStringList parts = condition.split(pair ? QLatin1Char('&') : QLatin1Char('|'));
            bool named = false;
            for (const QString &part : parts)
                named = named || SemaphoreList.contains(part);
            // Being named is not enough: with "A|B", cancelling A leaves the request alone as long
            // as the condition still holds through B.
            if (named && !condition.isEmpty() && !EvaluateCondition(condition)) {
                SetRequestState(request, DMARequest::NotAvailable);
                // The request has just lost its channel, so it must not stay selected when the
                // table is rebuilt below.
                if (request == m_currentRequest)
                    m_currentRequest = nullptr;
                changed = true;
            }
            const QString remap = RemapPart(placement.expression);
            if (remap.contains(QLatin1String("SCFG"))) {
                for (const QString &token : SemaphoreList)
                    if (remap.contains(token)) {
                        changed = true;
                        LoadRequestParameters(request);
                        if (request->state == DMARequest::InUse) {
                            RecheckRequestChannel(request);
                            RepackMemToMemRequests(request);
                        }
                        break;
                    }
            }
        }
    }
    if (RefreshRequestParameters() == 0
        && (m_ownerInstance == QLatin1String("DMA") || m_ownerInstance == QLatin1String("EDMA")))
        emit SendIPStatusFlag(m_controllerKind, IP_NOT_CONFIGURED);
    // The table is redrawn and the change announced only if a request was withdrawn or its remap
    // was touched; other cancellations leave the display alone.
    if (changed) {
        refreshDAMSettingWidgetTable();
        emit SendDMARequestChangeSignals();
    }
}

// The result counts every request in use, while parameters are reloaded only for those whose
// instance is this widget's owner. Callers use a result of 0 to report the controller as
// unconfigured.
int DMASettingWidget::RefreshRequestParameters()
{
    int inUse = 0;
    for (DMARequest *request : qAsConst(m_requests)) {
        if (request->state != DMARequest::InUse)
            continue;
        ++inUse;
        if (request->instance == m_ownerInstance)
            LoadRequestParameters(request);
    }
    return inUse;
}
