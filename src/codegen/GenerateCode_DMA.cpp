#include "codegen/GenerateCode_DMA.h"

#include "codegen/GenerateCode_IP.h"
#include "text/TemplateText.h"

GenerateCode_DMA::GenerateCode_DMA(int chipKind)
    : m_chipKind(chipKind)
{
}

DMARequest *GenerateCode_DMA::FindDmaChannelRequest(int controller, int channel) const
{
    const QString key = QStringLiteral("DMA%1_Channel%2").arg(controller).arg(channel);
    for (DMARequest *r : m_requests) {
        if (r && r->channelKey == key)
            return r;
    }
    return nullptr;
}

bool GenerateCode_DMA::IsDmaChannelUsed(int controller, int channel) const
{
    return FindDmaChannelRequest(controller, channel) != nullptr;
}

QString GenerateCode_DMA::GetDmaRequestParam(QString name, const DMARequest *request)
{
    return request ? ParamValueIn(request->parameters, name) : QString();
}

bool GenerateCode_DMA::IsChannelInterruptEnabled(QString channelName) const
{
    for (const NVICInterruptInfo *entry : m_nvicList) {
        if (entry && entry->enabled && entry->owners.contains(channelName))
            return true;
    }
    return false;
}

bool GenerateCode_DMA::ReplaceInterruptRemarksSection(QString &text, QString channelName) const
{
    return KeepSectionBareBody(text, QStringLiteral("interrupt remarks"), IsChannelInterruptEnabled(channelName));
}
