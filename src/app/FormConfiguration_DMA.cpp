// The DMA request list of each DMA controller description.
#include "FormConfiguration.h"

#include "chipdb/ChipDatabaseReader.h"

// Turns each controller's description tree into its list of DMA requests, with option texts,
// parameters and the channels that can serve them. The requests are read from the tree itself,
// while their channels come from the controller's mode tree, so that tree must be filled first.
// MergeDMAChannelSlots also has to run beforehand, because its channel counts decide how many
// memory-to-memory requests are created. A rebuild deletes the previous requests, so pointers to
// them must not be kept across it.
void FormConfiguration::BuildAllDMARequests()
{
    for (DMAControllerInfo *controller : qAsConst(m_dmaControllers)) {
        qDeleteAll(controller->requests);
        controller->requests = BuildDMARequests(controller);
    }
}

QList<DMARequest *> FormConfiguration::BuildDMARequests(DMAControllerInfo *controller)
{
    QList<DMARequest *> result;
    const XmlElementNode &tree = controller->tree;
    for (const XmlElementNode &element : tree.children) {
        if (element.tagName != "RefMode" || element.attribute("BaseMode") != "DMA_Request")
            continue;
        auto *request = new DMARequest;
        request->Name = element.attribute("Name");
        if (request->Name == "MEMTOMEM") {
            request->kind = DMARequest::MemToMem;
            request->state = DMARequest::Available;
        } else if (request->Name.contains("GENERATOR")) {
            request->kind = DMARequest::Generator;
            request->state = DMARequest::Available;
            // "EDMA" is tested first because a name holding "EDMA2" also contains "DMA2" and would
            // otherwise land there. A name with neither text falls to "DMA1".
            request->controller = request->Name.contains("EDMA") ? "EDMA"
                                  : request->Name.contains("DMA2") ? "DMA2"
                                                                    : "DMA1";
        }
        QList<DMARequestOption> options;
        for (const XmlElementNode &param : element.children) {
            if (param.tagName != "Parameter")
                continue;
            DMARequestOption option;
            option.Name = param.attribute("Name");
            option.Comment = param.attribute("Comment");
            option.DefaultValue = param.attribute("DefaultValue");
            for (const XmlElementNode &value : param.children) {
                if (value.tagName != "PossibleValue")
                    continue;
                // Text and value are appended as a pair, so the same index fits both lists; a
                // value without a known text adds an empty string and keeps them aligned.
                option.displayTexts.append(GetDMAValueDisplayText(tree, "DMA", option.Name, value.text));
                option.values.append(value.text);
                if (option.Name == "IpInstance")
                    request->ipInstance = value.text;
            }
            options.append(option);
        }
        request->options = options;
        FillDMARequestParameters(request, tree);
        AttachRequestChannels(request, controller->modeTree);
        result.append(request);
    }

    // One memory-to-memory request per channel of the controller: copies go in front.
    DMARequest *memToMem = nullptr;
    // Copies are made after the loop above, so they start with the options and parameters already
    // filled in.
    for (DMARequest *request : qAsConst(result))
        if (request->Name == "MEMTOMEM") {
            memToMem = request;
            break;
        }
    if (memToMem) {
        // The request already in the list counts as one, hence the minus one: 7 and 5 channels
        // give 11 copies and 12 requests in total. With both counts at zero the result is -1 and
        // the loop does not run.
        const int copies = controller->firstChannelCount + controller->secondChannelCount - 1;
        for (int i = 0; i < copies; ++i) {
            auto *copy = new DMARequest(*memToMem);
            copy->controller.clear();
            copy->channels.clear();
            result.prepend(copy);
        }
    }
    return result;
}

void FormConfiguration::FillDMARequestParameters(DMARequest *request, const XmlElementNode &tree)
{
    // A request that already has parameters keeps them. Otherwise the list comes from the shared
    // "DMA_Request" mode, so the request's own name has no influence on it.
    if (!request->parameters.isEmpty())
        return;
    const RefModeInfo mode = ChipDatabaseReader::ParseRefMode(tree, "DMA_Request");
    QList<RefParameter> parameters;
    for (const RefModeParameter &modeParam : mode.Parameters) {
        RefParameter parameter = ChipDatabaseReader::ParseRefParameters("DMA", modeParam.Name, tree);
        parameter.ModeTag = mode.BaseMode;
        parameter.Enable = true;
        parameter.CurrentValue.clear();
        // The parameter's own group wins; the group of the mode is just a fallback.
        if (parameter.DisplayGroup.isEmpty())
            parameter.DisplayGroup = mode.DisplayGroup;
        parameters.append(parameter);
    }
    request->parameters = parameters;
}

// An unknown parameter gives an empty string, a parameter without listed values gives the value
// back unchanged, and a listed value gives its display comment. A value absent from a non-empty
// list gives an empty string too.
QString FormConfiguration::GetDMAValueDisplayText(const XmlElementNode &tree, QString instance, QString name,
                                                  QString value)
{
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

// Entries are appended without clearing, so the channel options must be freshly read; a second run
// on the same options would double them.
void FormConfiguration::MergeDMAChannelSlots(DMAControllerInfo *controller)
{
    for (DMAChannelOption *option : qAsConst(controller->channelOptions))
        for (const DMAModeInfo &unit : qAsConst(controller->modeTree))
            for (const DMASubModeInfo &channel : unit.subModes) {
                if (channel.name != option->value)
                    continue;
                for (const DMAModeCondition &condition : channel.conditions)
                    option->entries.append(condition);
            }
    for (const DMAModeInfo &unit : qAsConst(controller->modeTree)) {
        // "DMA1" and "EDMA" share the first count, and units with other names change neither.
        if (unit.name == "DMA1" || unit.name == "EDMA")
            controller->firstChannelCount = unit.subModes.size();
        else if (unit.name == "DMA2")
            controller->secondChannelCount = unit.subModes.size();
    }
}

void FormConfiguration::AttachRequestChannels(DMARequest *request, const QList<DMAModeInfo> &modeTree)
{
    for (const DMAModeInfo &unit : modeTree)
        for (const DMASubModeInfo &channel : unit.subModes)
            for (const DMAModeCondition &condition : channel.conditions)
                if (condition.name == request->Name) {
                    // The condition carries the request's name, which was needed for the match;
                    // the entry swaps it for the channel's name and keeps the rest. A request
                    // listed under two channels gets two entries.
                    DMAChannelEntry entry = condition;
                    entry.name = channel.name;
                    request->channels.append(entry);
                }
}
