// The DMA controllers of a design: channel options, mode tree and the request list of each description.
#include "DesignModel.h"

#include "chipdb/ChipDatabaseReader.h"

// Frees each controller's old requests before building new ones, so a DMARequest pointer taken
// from the list earlier must not be used afterwards. InitDMAControllers has to run first: the
// requests take their channels from modeTree, and the number of memory-to-memory copies comes from
// the two channel counts set there.
void DesignModel::BuildAllDMARequests()
{
    for (DMAControllerInfo *controller : qAsConst(m_dmaControllers)) {
        qDeleteAll(controller->requests);
        controller->requests = BuildDMARequests(controller);
    }
}

// Makes a new request for each RefMode element based on DMA_Request, in tree order, and then puts
// the memory-to-memory copies in front. The requests are allocated here and belong to whoever
// takes the list; BuildAllDMARequests stores them in the controller and deletes them on the next
// build.
QList<DMARequest *> DesignModel::BuildDMARequests(DMAControllerInfo *controller)
{
    QList<DMARequest *> result;
    const XmlElementNode &tree = controller->tree;
    for (const XmlElementNode &element : tree.children) {
        if (element.tagName != "RefMode" || element.attribute("BaseMode") != "DMA_Request")
            continue;
        auto *request = new DMARequest;
        request->Name = element.attribute("Name");
        // The memory-to-memory name must match exactly, while a generator is known by a part of
        // its name. A request that is neither keeps the kind, state and controller a new
        // DMARequest starts with.
        if (request->Name == "MEMTOMEM") {
            request->kind = DMARequest::MemToMem;
            request->state = DMARequest::Available;
        } else if (request->Name.contains("GENERATOR")) {
            request->kind = DMARequest::Generator;
            request->state = DMARequest::Available;
            // EDMA is tested before DMA2, and a generator naming neither falls to DMA1.
            request->controller = request->Name.contains("EDMA") ? "EDMA"
                                  : request->Name.contains("DMA2") ? "DMA2"
                                                                    : "DMA1";
        }
        QList<DMAOption> options;
        for (const XmlElementNode &param : element.children) {
            if (param.tagName != "Parameter")
                continue;
            DMAOption option;
            option.name = param.attribute("Name");
            option.comment = param.attribute("Comment");
            option.defaultValue = param.attribute("DefaultValue");
            for (const XmlElementNode &value : param.children) {
                if (value.tagName != "PossibleValue")
                    continue;
                // The text may come back empty, yet it is still appended: displayValues and values
                // must stay the same length, as entry i of one belongs to entry i of the other.
                option.displayValues.append(GetDMAValueDisplayText(tree, "DMA", option.name, value.text));
                option.values.append(value.text);
                if (option.name == "IpInstance")
                    request->instance = value.text;
            }
            options.append(option);
        }
        request->options = options;
        // Both calls need the request's Name or an empty parameter list, so they run on the fresh
        // request. The copies made further down start from the result.
        FillDMARequestParameters(request, tree);
        AttachRequestChannels(request, controller->modeTree);
        result.append(request);
    }

    // One memory-to-memory request per channel of the controller: copies go in front.
    DMARequest *memToMem = nullptr;
    for (DMARequest *request : qAsConst(result))
        if (request->Name == "MEMTOMEM") {
            memToMem = request;
            break;
        }
    if (memToMem) {
        // The request already in the list counts as one, hence the minus 1: with 7 and 5 channels,
        // 11 copies join it to make 12. Without counted channels this is -1, the loop does not run
        // and the single request stays.
        const int copies = controller->firstChannelCount + controller->secondChannelCount - 1;
        for (int i = 0; i < copies; ++i) {
            auto *copy = new DMARequest(*memToMem);
            // A copy starts bound to no controller and no channel; only the request it was made
            // from keeps the placements found for it. Prepending does not disturb memToMem, which
            // points to the request itself and not to a place in the list.
            copy->controller.clear();
            copy->placements.clear();
            result.prepend(copy);
        }
    }
    return result;
}

void DesignModel::FillDMARequestParameters(DMARequest *request, const XmlElementNode &tree)
{
    // A request that has parameters keeps them, so values already set are not overwritten.
    if (!request->parameters.isEmpty())
        return;
    const RefModeInfo mode = ChipDatabaseReader::ParseRefMode(tree, "DMA_Request");
    QList<RefParameter> parameters;
    for (const RefModeParameter &modeParam : mode.Parameters) {
        // The mode only names its parameters; their details are looked up one by one in the same
        // tree.
        RefParameter parameter = ChipDatabaseReader::ParseRefParameters("DMA", modeParam.Name, tree);
        parameter.ModeTag = mode.BaseMode;
        parameter.Enable = true;
        // The request starts without a chosen value, whatever the lookup returned.
        parameter.CurrentValue.clear();
        if (parameter.DisplayGroup.isEmpty())
            parameter.DisplayGroup = mode.DisplayGroup;
        parameters.append(parameter);
    }
    request->parameters = parameters;
}

QString DesignModel::GetDMAValueDisplayText(const XmlElementNode &tree, QString instance, QString name,
                                                  QString value)
{
    // An unknown parameter gives an empty text, a parameter that lists no possible values gives
    // the raw value back, and a value missing from an existing list gives an empty text again.
    const RefParameter parameter = ChipDatabaseReader::ParseRefParameters(instance, name, tree);
    if (parameter.Name.isEmpty())
        return QString();
    if (parameter.PossibleValues.isEmpty())
        return value;
    for (const PossibleValue &possible : parameter.PossibleValues)
        if (possible.Value == value)
            return possible.DisplayComment;
    return QString();
}

// Joins the two descriptions of a channel: the option read from the Instance parameter and the
// channel in the mode tree, matched by option value and channel name. Placements are appended, so
// the options must be freshly read.
void DesignModel::MergeDMAChannelSlots(DMAControllerInfo *controller)
{
    for (DMAChannel *option : qAsConst(controller->channelOptions))
        for (const DMAModeInfo &unit : qAsConst(controller->modeTree))
            for (const DMASubModeInfo &channel : unit.subModes) {
                if (channel.name != option->value)
                    continue;
                for (const DMAModeCondition &condition : channel.conditions)
                    option->placements.append(condition);
            }
    for (const DMAModeInfo &unit : qAsConst(controller->modeTree)) {
        // DMA1 and EDMA share the first count; a unit with another name than these three is not
        // counted.
        if (unit.name == "DMA1" || unit.name == "EDMA")
            controller->firstChannelCount = unit.subModes.size();
        else if (unit.name == "DMA2")
            controller->secondChannelCount = unit.subModes.size();
    }
}

void DesignModel::AttachRequestChannels(DMARequest *request, const QList<DMAModeInfo> &modeTree)
{
    for (const DMAModeInfo &unit : modeTree)
        for (const DMASubModeInfo &channel : unit.subModes)
            for (const DMAModeCondition &condition : channel.conditions)
                if (condition.target == request->Name) {
                    // Turns the relation round: in the tree a channel lists requests, here the
                    // request lists channels. A condition for USART1_TX under DMA1_Channel1
                    // becomes a placement with target DMA1_Channel1, its semaphores and expression
                    // unchanged.
                    DMAPlacement entry = condition;
                    entry.target = channel.name;
                    request->placements.append(entry);
                }
}

void DesignModel::InitDMAControllers()
{
    for (DMAControllerInfo *controller : qAsConst(m_dmaControllers)) {
        qDeleteAll(controller->channelOptions);
        // The order matters: MergeDMAChannelSlots matches the options read here against the mode
        // tree read next, so both must be there before it runs.
        controller->channelOptions = ReadDMAChannelOptions(controller);
        ReadDMAModeTree(controller);
        MergeDMAChannelSlots(controller);
    }
}

QList<DMAChannel *> DesignModel::ReadDMAChannelOptions(DMAControllerInfo *controller)
{
    QList<DMAChannel *> options;
    const RefParameter instance = ChipDatabaseReader::ParseRefParameters(controller->name, "Instance", controller->tree);
    if (instance.Name.isEmpty())
        return options;
    for (const PossibleValue &value : instance.PossibleValues) {
        auto *option = new DMAChannel;
        option->displayName = value.DisplayComment;
        option->value = value.Value;
        options.append(option);
    }
    return options;
}

int DesignModel::ReadDMAModeTree(DMAControllerInfo *controller)
{
    // Goes down fixed levels: operator, unit, operator, channel, operator, condition. Elements at
    // the operator and unit levels are chosen by tag, channels and conditions by having a tag at
    // all.
    for (const XmlElementNode &a : qAsConst(controller->tree.children)) {
        if (a.tagName != "ModeLogicOperator")
            continue;
        for (const XmlElementNode &b : a.children) {
            if (b.tagName != "Mode")
                continue;
            DMAModeInfo mode;
            mode.name = b.attribute("Name");
            for (const XmlElementNode &c : b.children) {
                if (c.tagName != "ModeLogicOperator")
                    continue;
                mode.operatorName = c.attribute("Name");
                for (const XmlElementNode &d : c.children) {
                    if (d.tagName.isEmpty())
                        continue;   // text and comments
                    DMASubModeInfo channel;
                    channel.name = d.attribute("Name");
                    for (const XmlElementNode &e : d.children) {
                        if (e.tagName != "ModeLogicOperator")
                            continue;
                        channel.operatorName = e.attribute("Name");
                        for (const XmlElementNode &f : e.children) {
                            if (f.tagName.isEmpty())
                                continue;
                            DMAModeCondition condition;
                            condition.target = f.attribute("Name");
                            for (const XmlElementNode &g : f.children) {
                                if (g.tagName == "Semaphore") {
                                    // Semaphores add up, while of several Condition elements the
                                    // last one's texts stay.
                                    condition.semaphores.append(g.text);
                                } else if (g.tagName == "Condition") {
                                    condition.diagnostic = g.attribute("Diagnostic");
                                    condition.expression = g.attribute("Expression");
                                }
                            }
                            channel.conditions.append(condition);
                        }
                    }
                    mode.subModes.append(channel);
                }
            }
            controller->modeTree.append(mode);
        }
    }
    return controller->modeTree.size();
}
