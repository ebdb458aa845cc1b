/*
 * Builds the page of one DMA controller, with one table for requests bound to its channels and one
 * for memory-to-memory transfers, both working on the same request and channel objects. A change
 * in either table redraws the other and is passed on to the page's owner. Saving writes the
 * requests in use below an element named after the controller. Loading reads that element, checks
 * each channel, restores the parameters and then redraws the tables, recomputes the channel states
 * and reports the status. Both directions find a request by ElementNameOf, so the request list
 * must have the same order when a file is written and when it is read.
 */
#include "DMA_Configuration.h"

#include "DMASettingWidget.h"
#include "chipdb/XmlDocumentFile.h"
#include "pages/peripheral/ParamValueChecks.h"
#include "services/MessageService.h"
#include "widgets/WidgetStyles.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

// The lists are copied but their pointers are not followed, so this page, both tables and the
// caller all change the same objects, which must outlive the page.
DMA_Configuration::DMA_Configuration(QString chipSeries, QString deviceName, IPListItem ipInfo,
                                     XmlElementNode dmaDescription, QList<DMARequest *> requests,
                                     QList<DMAChannel *> channels, int dma1ChannelCount, int dma2ChannelCount,
                                     QWidget *parent)
    : QWidget(parent), m_chipSeries(chipSeries), m_deviceName(deviceName), m_ipInfo(ipInfo),
      m_dmaDescription(dmaDescription), m_dma1ChannelCount(dma1ChannelCount),
      m_dma2ChannelCount(dma2ChannelCount), m_requests(requests), m_channels(channels)
{
    setStyleSheet(QStringLiteral("background-color: white;"));
    setFont(QFont(QStringLiteral("Arial"), 11));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFixedHeight(25);
    m_titleLabel->setFont(WidgetStyles::Arial(11, 60));
    m_titleLabel->setStyleSheet(QStringLiteral(
        "color: white; background-color: rgb(35, 184, 198); border-top-left-radius: 5px;"
        " border-top-right-radius: 5px;"));
    layout->addWidget(m_titleLabel);
    layout->addItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setHandleWidth(3);
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle {background-color: gray}"));
    layout->addWidget(m_splitter);
    auto *bottom = new QWidget(this);
    bottom->setFixedHeight(7);
    bottom->setStyleSheet(QStringLiteral(
        "background: white; border-bottom-left-radius: 7px; border-bottom-right-radius: 7px;"));
    layout->addWidget(bottom);
    // Needs the members set in the initializer list, since the controller's name and channel
    // counts decide the tabs. RetranslateUi has to come second, because it writes to the widgets
    // made here.
    CreateConfigurationArea();
    RetranslateUi();
}

// The name of the request tab follows from the channel counts: 7 and 0 give "DMA1", 7 and 5 give
// "DMA1,DMA2". With both at 0 the text is empty, which tells the callers that there is no request
// tab.
QString DMA_Configuration::FirstTabText() const
{
    if (m_ipInfo.InstanceName == QLatin1String("EDMA"))
        return tr("EDMA");
    if (m_dma1ChannelCount > 0 && m_dma2ChannelCount == 0)
        return tr("DMA1");
    if (m_dma1ChannelCount == 0 && m_dma2ChannelCount > 0)
        return tr("DMA2");
    if (m_dma1ChannelCount > 0 && m_dma2ChannelCount > 0)
        return tr("DMA1,DMA2");
    return QString();
}

void DMA_Configuration::CreateConfigurationArea()
{
    // A widget created with a splitter as its parent is inserted into it by Qt, so no addWidget
    // call is needed.
    auto *container = new QWidget(m_splitter);
    container->setFont(QFont(QStringLiteral("Arial"), 10));
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_configurationButton = new QPushButton(container);
    m_configurationButton->setFixedHeight(20);
    m_configurationButton->setStyleSheet(QStringLiteral(
        "color: white; font-weight: bold; background-color: rgb(170, 170, 170); border-radius: 3px;"));
    m_configurationBody = new QWidget(container);
    layout->addWidget(m_configurationButton, 0);
    layout->addWidget(m_configurationBody, 1);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding));
    m_configurationLayout = new QGridLayout(m_configurationBody);
    m_configurationLayout->setContentsMargins(0, 0, 0, 0);
    m_configurationLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    m_tabWidget = new QTabWidget(m_configurationBody);
    m_tabWidget->setStyleSheet(QStringLiteral(
        "QTabBar::tab{background: rgb(85, 126, 191); color: white; width: 130px; height: 27px;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; margin-left: 3px;}"
        "QTabBar::tab:selected{background: rgb(35, 184, 198);} QTabWidget::pane{border: none;}"));
    m_configurationLayout->addWidget(m_tabWidget, 2, 0, 1, 5);
    m_currentTabIndex = 0;

    const QString kind = m_ipInfo.InstanceName;
    // The two tables differ only in their role, which is how one class serves both tabs.
    m_requestTable = new DMASettingWidget(m_chipSeries, m_deviceName, kind, m_dmaDescription,
                                          DMASettingWidget::ControllerRole, kind, this);
    m_memToMemTable = new DMASettingWidget(m_chipSeries, m_deviceName, kind, m_dmaDescription,
                                           DMASettingWidget::MemToMemRole, kind, this);
    for (DMASettingWidget *table : {m_requestTable, m_memToMemTable}) {
        // Both tables get the same pointers, so what one of them changes is there for the other as
        // soon as it redraws.
        table->SetRequestLists(m_requests, m_channels, m_dma1ChannelCount, m_dma2ChannelCount);
        connect(table, &DMASettingWidget::SendDMARequestChangeSignals, this,
                &DMA_Configuration::ReciveDMASettingChangeSignals);
        connect(table, &DMASettingWidget::SendIPStatusFlag, this, &DMA_Configuration::ReceiveIPStatusFlag);
    }
    // Each table redraws when the other reports a change. The redraw must therefore not send the
    // change signal itself, or the two would call each other without end.
    connect(m_requestTable, &DMASettingWidget::SendDMARequestChangeSignals, m_memToMemTable,
            &DMASettingWidget::refreshDAMSettingWidgetTable);
    connect(m_memToMemTable, &DMASettingWidget::SendDMARequestChangeSignals, m_requestTable,
            &DMASettingWidget::refreshDAMSettingWidgetTable);
    connect(m_tabWidget, &QTabWidget::tabBarClicked, this, &DMA_Configuration::TabWidgetTabBarClicked);

    // Without a text the table gets no tab but still exists, since other methods call it
    // unconditionally. It has to be hidden, as it would otherwise be drawn as a plain child on top
    // of the page.
    const QString first = FirstTabText();
    if (!first.isEmpty())
        m_tabWidget->addTab(m_requestTable, first);
    else
        m_requestTable->hide();
    m_tabWidget->addTab(m_memToMemTable, tr("MemToMem"));
}

// Sets the texts again without rebuilding anything, so it can be called at each change of
// language.
void DMA_Configuration::RetranslateUi()
{
    m_titleLabel->setText(m_ipInfo.InstanceName + QStringLiteral(" ") + tr("Mode and Configuration"));
    m_configurationButton->setText(tr("Configuration"));
    const QString first = FirstTabText();
    // The tab numbers depend on whether the request tab exists: with it MemToMem is tab 1, without
    // it tab 0. The test has to match the one in CreateConfigurationArea.
    if (!first.isEmpty()) {
        m_tabWidget->setTabText(0, first);
        m_tabWidget->setTabText(1, tr("MemToMem"));
    } else {
        m_tabWidget->setTabText(0, tr("MemToMem"));
    }
    m_requestTable->RetranslateUi();
    m_memToMemTable->RetranslateUi();
}

// ---------------------------------------------------------------- relays

void DMA_Configuration::ReciveDMASettingChangeSignals()
{
    emit SendDMARequestChangeSignals();
}

// Passes a table's status on and adds the third argument, which is always false from this page.
void DMA_Configuration::ReceiveIPStatusFlag(QString ipName, IPSTATUS statusFlag)
{
    emit SendIPStatusFlag(ipName, statusFlag, false);
}

void DMA_Configuration::TabWidgetTabBarClicked(int k)
{
    // Qt reports -1 for a click on the bar beside the tabs; the last valid index is then kept.
    if (k >= 0)
        m_currentTabIndex = k;
}

void DMA_Configuration::EnableSemaphore(QStringList SemaphoreName, bool validFlag)
{
    if (validFlag) {
        // The page's own record and the table's list are changed together, here and in the branch
        // below, so that they stay in step.
        m_semaphores.Grant(SemaphoreName);
        m_requestTable->EnableSemaphore(SemaphoreName);
    } else {
        m_semaphores.Withdraw(SemaphoreName);
        m_requestTable->CancelSemaphore(SemaphoreName);
    }
}

void DMA_Configuration::RefreshRequestParameters()
{
    m_requestTable->RefreshRequestParameters();
    m_memToMemTable->RefreshRequestParameters();
}

void DMA_Configuration::RefreshTables()
{
    m_requestTable->refreshDAMSettingWidgetTable();
    m_memToMemTable->refreshDAMSettingWidgetTable();
}

// Redraws at every showing, so that changes made to the shared requests while the page was hidden
// become visible.
void DMA_Configuration::ShowPage()
{
    show();
    RefreshTables();
}

// Decides whether SaveDesign writes an element at all and which status LoadDesign reports.
bool DMA_Configuration::HasRequestInUse() const
{
    for (const DMARequest *request : m_requests)
        if (request->state == DMARequest::InUse)
            return true;
    return false;
}

// Puts requests, parameters and channels back to their starting state. The tables are reset first
// and redrawn last, once the shared objects hold their final values.
void DMA_Configuration::ResetConfiguration()
{
    m_requestTable->ResetConfiguration();
    m_memToMemTable->ResetConfiguration();
    for (DMARequest *request : qAsConst(m_requests)) {
        // Memory-to-memory and generator requests go straight back to Available; all others become
        // NotAvailable.
        request->state = request->Name == QLatin1String("MEMTOMEM") || request->Name.contains(QLatin1String("GENERATOR"))
                             ? DMARequest::Available
                             : DMARequest::NotAvailable;
        request->channelName.clear();
        // Name and value of the channel are cleared together, as they describe the same channel
        // and other code reads either one.
        request->channelValue.clear();
        for (RefParameter &parameter : request->parameters)
            parameter.CurrentValue = parameter.DefaultValue;
    }
    // State 0 means that no request holds the channel, the same meaning as in LoadDesign.
    for (DMAChannel *channel : qAsConst(m_channels))
        channel->state = 0;
    // Forgotten so that the next opening reports its refused requests even if they are the same as
    // before.
    m_reportedRefusals.clear();
    RefreshTables();
}

// ---------------------------------------------------------------- design file

QString DMA_Configuration::ElementNameOf(int index) const
{
    // Several requests can be called MEMTOMEM, so their position in the whole list is added to
    // tell them apart: the one at index 12 becomes "MEMTOMEM12". The number is not a count of such
    // requests, so inserting a request before them changes their names in the file. The index must
    // be valid.
    const QString name = m_requests.at(index)->Name;
    return name == QLatin1String("MEMTOMEM") ? name + QString::number(index) : name;
}

// Writes one element per request in use, with a ParametersSub entry for each value worth storing.
// Fails only without a writer.
bool DMA_Configuration::SaveDesign(QXmlStreamWriter *writer)
{
    if (!writer)
        return false;
    // With nothing in use no element is written, not even an empty one, and that still counts as
    // success.
    if (!HasRequestInUse())
        return true;
    writer->writeStartElement(m_ipInfo.InstanceName);
    for (int i = 0; i < m_requests.size(); ++i) {
        const DMARequest *request = m_requests.at(i);
        if (request->state != DMARequest::InUse)
            continue;
        writer->writeStartElement(ElementNameOf(i));
        for (const RefParameter &parameter : request->parameters) {
            QString value;
            if (parameter.Name == QLatin1String("Instance") && !request->channelValue.isEmpty()) {
                // A request in use holds its channel also while its peripheral's mode offers it
                // none (a mode the page could not take): without it the next opening drops the request.
                value = request->channelValue;
            } else if (parameter.Type != QLatin1String("list")) {
                // A free value is written even if it equals the default.
                value = parameter.CurrentValue;
            } else if (parameter.Name == QLatin1String("Instance")
                       || parameter.CurrentValue != parameter.DefaultValue) {
                // A list value is written only if it differs from the default and is still one of
                // the choices. "Instance" is exempt from the first condition, because loading
                // refuses a request without a channel.
                for (const PossibleValue &possible : parameter.PossibleValues)
                    if (possible.Value == parameter.CurrentValue) {
                        value = possible.Value;
                        break;
                    }
            }
            // Leaving the entry out is how the file says "default": loading fills in the request's
            // own default for it.
            if (value.isEmpty())
                continue;
            writer->writeStartElement(QStringLiteral("ParametersSub"));
            writer->writeAttribute(QStringLiteral("name"), parameter.Name);
            writer->writeAttribute(QStringLiteral("value"), value);
            writer->writeEndElement();
        }
        writer->writeEndElement();
    }
    writer->writeEndElement();
    return true;
}

// Turns the controller's element into a list of request names with their name and value pairs, in
// file order. It checks nothing; judging the content is left to LoadDesign.
bool DMA_Configuration::ReadControllerElement(QString designFilePath, QList<StoredRequest> *stored) const
{
    // Emptied first, so that a failed reading leaves no entries of an earlier one.
    stored->clear();
    // The opening's one reading of the file, shared with every other page (both DMA passes among them).
    QDomDocument doc;
    if (!LoadXmlDocument(designFilePath, &doc))
        return false;
    QDomElement controller;
    for (QDomElement child = doc.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        qDebug() << child.tagName();
        // Only the first element with the controller's name is used.
        if (child.tagName() == m_ipInfo.InstanceName) {
            controller = child;
            break;
        }
    }
    // If the controller has no element in the file, controller is a null element, which has no
    // children. The loop then does not run, and the result is an empty list and still true.
    for (QDomElement element = controller.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        StoredRequest request;
        request.first = element.tagName();
        // A missing attribute is read as an empty string, so the pair is kept and fits no
        // parameter or choice.
        for (QDomElement entry = element.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement())
            request.second.append({entry.attribute(QStringLiteral("name")), entry.attribute(QStringLiteral("value"))});
        stored->append(request);
    }
    return true;
}

// Restores the stored requests one by one: find the request, check its channel, set defaults,
// apply the file's values, and bring channel name, value and controller into line. The tables,
// channel states and status follow once all requests are done.
bool DMA_Configuration::LoadDesign(QString designFilePath)
{
    QStringList refused;
    QList<StoredRequest> stored;
    ReadControllerElement(designFilePath, &stored);
    // In file order, so that of two requests naming one channel the first keeps it.
    for (const StoredRequest &entry : qAsConst(stored)) {
        int i = 0;
        // Compares with the same names SaveDesign writes, so a MEMTOMEM request is found by its
        // position in the list.
        while (i < m_requests.size() && ElementNameOf(i) != entry.first)
            ++i;
        const QList<QPair<QString, QString>> &pairs = entry.second;
        // An unknown name or an element without entries is passed over and does not appear among
        // the refused requests.
        if (i == m_requests.size() || pairs.isEmpty())
            continue;
        DMARequest *request = m_requests.at(i);
        // The channel must be one the request may use and not held by another request in use:
        // a file naming anything else is not trusted with it.
        QString channelValue;
        for (const auto &pair : qAsConst(pairs))
            if (pair.first == QLatin1String("Instance")) {
                channelValue = pair.second;
                break;
            }
        // Without placements any channel of the controller will do; otherwise it has to be a
        // target of one of them. Conditions on placements are not judged here. An element without
        // "Instance" leaves the channel empty, matches nothing and is refused.
        bool allowed = false;
        if (request->placements.isEmpty()) {
            for (const DMAChannel *channel : qAsConst(m_channels))
                allowed = allowed || channel->value == channelValue;
        } else {
            for (const DMAPlacement &placement : request->placements)
                allowed = allowed || placement.target == channelValue;
        }
        // If two requests both name "dma1_channel2", the first is in use by the time the second is
        // checked, so the second is refused.
        for (const DMARequest *other : qAsConst(m_requests))
            if (other != request && other->state == DMARequest::InUse && other->channelValue == channelValue)
                allowed = false;
        if (!allowed) {
            refused << ElementNameOf(i);
            continue;
        }
        // Set in the same pass as channelValue below, because the check above relies on both for
        // the entries that follow.
        request->state = DMARequest::InUse;
        // What the file leaves out is the request's own default.
        for (RefParameter &parameter : request->parameters) {
            if (parameter.Name == QLatin1String("Instance"))
                continue;
            // Has to run before the file's pairs are applied: it can set CurrentValue to the
            // option's default, which would wipe out a value just loaded. It also narrows the
            // choices that list values are checked against.
            DMASettingWidget::NarrowByOption(request, parameter);
            if (parameter.CurrentValue.isEmpty())
                parameter.CurrentValue = parameter.DefaultValue;
        }
        for (const auto &pair : qAsConst(pairs)) {
            for (RefParameter &parameter : request->parameters) {
                if (parameter.Name != pair.first)
                    continue;
                if (parameter.Type != QLatin1String("list")) {
                    // The value is tried on a copy, so one that is not acceptable leaves the
                    // parameter with what it had.
                    RefParameter checked = parameter;
                    checked.CurrentValue = pair.second;
                    if (IsAcceptableValue(checked))
                        parameter.CurrentValue = pair.second;
                } else {
                    // Only a value among the remaining choices is taken. For any other the
                    // parameter keeps its value.
                    for (const PossibleValue &possible : parameter.PossibleValues)
                        if (possible.Value == pair.second) {
                            parameter.CurrentValue = possible.Value;
                            break;
                        }
                }
                break;
            }
        }
        for (const RefParameter &parameter : request->parameters) {
            if (parameter.Name != QLatin1String("Instance"))
                continue;
            // The channel is read back from the parameter, so that the request holds what
            // "Instance" really accepted, along with the text shown for it.
            request->channelValue = parameter.CurrentValue;
            for (const PossibleValue &possible : parameter.PossibleValues)
                if (possible.Value == request->channelValue) {
                    request->channelName = possible.DisplayComment;
                    break;
                }
            break;
        }
        // This happens when the request has no "Instance" parameter or its choices lack the
        // channel. The file's channel wins because it has passed the check above, and its name
        // then comes from the channel itself.
        if (request->channelValue != channelValue) {
            // "Instance" did not take the file's channel: keep the two in step.
            request->channelValue = channelValue;
            for (const DMAChannel *channel : qAsConst(m_channels))
                if (channel->value == channelValue)
                    request->channelName = channel->displayName;
        }
        // Worked out from the channel's shown name, with EDMA tested first. A name with neither
        // "EDMA" nor "DMA2" in it, an empty one included, counts as DMA1.
        request->controller = request->channelName.contains(QLatin1String("EDMA"))   ? QStringLiteral("EDMA")
                              : request->channelName.contains(QLatin1String("DMA2")) ? QStringLiteral("DMA2")
                                                                                     : QStringLiteral("DMA1");
    }
    RefreshTables();
    // Recomputed from the requests rather than updated, so no state from before the loading
    // remains: 0 for a free channel, 1 for one held by MEMTOMEM, 2 for one held by any other
    // request.
    for (DMAChannel *channel : qAsConst(m_channels)) {
        channel->state = 0;
        for (const DMARequest *request : qAsConst(m_requests))
            if (request->state == DMARequest::InUse && request->channelValue == channel->value) {
                channel->state = request->Name == QLatin1String("MEMTOMEM") ? 1 : 2;
                break;
            }
    }
    emit SendIPStatusFlag(m_ipInfo.InstanceName, HasRequestInUse() ? IP_CONFIGURED : IP_NOT_CONFIGURED, false);
    // The warning is shown only if the list differs from the one last reported, so loading the
    // same file twice in a row warns once. ResetConfiguration clears that memory.
    if (!refused.isEmpty() && refused != m_reportedRefusals) {
        m_reportedRefusals = refused;
        MessageService::instance().warning(
            nullptr, tr("These DMA requests of the design file name a channel they cannot use or one already "
                        "in use, and were not restored: ")
                         + refused.join(QStringLiteral(", ")));
    }
    return true;
}
