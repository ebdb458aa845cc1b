#pragma once

// DMA emitter of the two-controller chips. It is not an emitter-base class: it holds the
// configured DMA requests and finds the request of a channel. GenerateCode_DMA1 and
// GenerateCode_DMA2 are the one-controller and ADC-aware variants.

#include "chipdb/DesignRecords.h"

#include <QList>
#include <QString>

class GenerateCode_DMA
{
public:
    explicit GenerateCode_DMA(int chipKind);
    virtual ~GenerateCode_DMA() = default;

    void SetCodeSplitIP(bool split) { m_codeSplitIP = split; }
    void SetKeepUserCodeFlag(bool keep) { m_keepUserCode = keep; }
    void SetDmaOutputDirectory(QString dir) { m_outputDirectory = dir; }
    void SetDMAList(QList<DMARequest *> requests) { m_requests = requests; }
    void SetNVICList(QList<NVICInterruptInfo *> nvic) { m_nvicList = nvic; }

    int Dma1ChannelCount() const { return m_dma1ChannelCount; }
    int Dma2ChannelCount() const { return m_dma2ChannelCount; }

    // A configured request runs on "DMA<controller>_Channel<channel>".
    bool IsDmaChannelUsed(int controller, int channel) const;
    // The first configured request on that channel, or null.
    DMARequest *FindDmaChannelRequest(int controller, int channel) const;
    DMARequest *GetDmaChannelRequest(int controller, int channel) const { return FindDmaChannelRequest(controller, channel); }
    // Current value of the request's parameter; empty when absent or no request.
    static QString GetDmaRequestParam(QString name, const DMARequest *request);
    // An enabled NVIC entry serves the channel ("DMA1_Channel1").
    bool IsChannelInterruptEnabled(QString channelName) const;
    bool IsDmaChannelInterruptEnabled(QString channelName) const { return IsChannelInterruptEnabled(channelName); }
    // "[#interrupt remarks]" as its bare body when the channel interrupt is enabled, else removed.
    bool ReplaceInterruptRemarksSection(QString &text, QString channelName) const;

protected:
    bool m_codeSplitIP = false;
    bool m_keepUserCode = false;
    QString m_outputDirectory;
    int m_chipKind;
    int m_dma1ChannelCount = 7;
    int m_dma2ChannelCount = 7;
    QList<DMARequest *> m_requests;
    QList<NVICInterruptInfo *> m_nvicList;
};
