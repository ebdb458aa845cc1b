#pragma once

// DMA emitter of the two-controller chips. It is not an emitter-base class: it holds the
// configured DMA requests and finds the request of a channel. GenerateCode_DMA1 and
// GenerateCode_DMA2 are the one-controller and ADC-aware variants.
//
// The passes write one init function per used channel into the configuration source, its
// prototype and the channel's three transfer defines into the header, and the channel's calls
// into main.c; free channels lose their sections. A pass works on a copy of the text and puts it
// back only when every channel succeeded, so a failing pass leaves the text as it was. In split
// mode the blocks go to fb_dma.c and fb_dma.h instead, written only when something was collected;
// a failed write keeps the old file.

#include "chipdb/DesignRecords.h"
#include "chipdb/ParameterRecords.h"
#include "codegen/FamilyForm.h"
#include "text/UserCodeMerge.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class GenerateCode_DMA
{
public:
    explicit GenerateCode_DMA(int chipKind);
    virtual ~GenerateCode_DMA() = default;

    // How a channel block routes its request to the channel: the plain channel (its init structure
    // alone), the request selection, synchronisation and generator of the DMAMUX (C512, C516, C697),
    // or dma_flexible_config (C536E, C539, V536E).
    using Routing = FamilyForm::DmaRouting;
    // How main.c names the registers of a peripheral request: an I2S instance addresses its SPI and
    // I2SF stays (C512, C516, C697), or I2S2EXT and I2S3EXT by the request name, then SPI for I2S
    // (C536E family).
    using PeripheralNaming = FamilyForm::DmaPeripheralNaming;

    void SetCodeSplitIP(bool split) { m_codeSplitIP = split; }
    void SetKeepUserCodeFlag(bool keep) { m_keepUserCode = keep; }
    void SetDmaOutputDirectory(QString dir) { m_outputDirectory = dir; }
    void SetDMAList(QList<DMARequest *> requests) { m_requests = requests; }
    void SetNVICList(QList<NVICInterruptInfo *> nvic) { m_nvicList = nvic; }
    // Folder holding one template folder per family (the split files' fb_instance templates);
    // ":/srcode" unless the generator says otherwise.
    void SetTemplateRoot(QString root) { m_templateRoot = root; }
    // The form of the generator's family (by default the one serving the chip kind); it must
    // outlive the emitter.
    void SetFamilyForm(const FamilyForm &form)
    {
        m_form = &form;
        // A one-controller emitter stays one, and a controller of fewer channels keeps its count.
        m_dma1ChannelCount = qMin(m_dma1ChannelCount, form.dma1Channels);
        m_dma2ChannelCount = qMin(m_dma2ChannelCount, form.dma2Channels);
    }
    // The ADC-Common page's parameters: its "Mode" decides where a converter's request reads.
    void SetAdcCommonParams(QList<RefParameter> params) { m_adcCommonParams = params; }
    // "(uint32_t)&<instance>-><reg>" for ADC1 or ADC2 while the converters run independently (or
    // combine only their preempted conversions), the common data register otherwise; empty for
    // any other instance.
    QString GetAdcDmaPeripheralAddress(QString instance, QString reg) const;
    static QString AdcDataAddress(const QList<RefParameter> &adcCommonParams, const QString &instance,
                                  const QString &reg);
    // The peripheral address main.c gives a peripheral request: the register its last "DMA_Handle"
    // names on the peripheral (the DAC's register alone, a converter's by AdcDataAddress where the
    // form reads converters by the common mode); empty when the request names no register.
    static QString RequestPeripheralAddress(const DMARequest &request, PeripheralNaming naming, bool adcByCommonMode,
                                            const QList<RefParameter> &adcCommonParams);
    QString GetAdcDmaDataAddress(QString instance, QString reg) const { return GetAdcDmaPeripheralAddress(instance, reg); }

    int Dma1ChannelCount() const { return m_dma1ChannelCount; }
    int Dma2ChannelCount() const { return m_dma2ChannelCount; }
    Routing FamilyRouting() const;
    PeripheralNaming FamilyNaming() const;
    // "<file>: <region>" for user code of an old split file that had no place in the new one.
    QStringList DroppedUserCodeRegions() const { return DroppedRegionNames(m_droppedUserCode); }
    QList<DroppedUserCode> DroppedUserCodeTexts() const { return m_droppedUserCode; }
    // The channel a failed pass stopped at ("DMA1_Channel4"), with what it lacked where known.
    QString FailureDetail() const { return m_failureDetail; }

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

    // ---- configuration source: one "[#dma<c>_channel<n>_init]" per channel, "[#dma_channel_config]"
    bool EmitDmaChannelInitWith(QString &text, Routing routing);
    bool EmitDmaChannelInit(QString &text) { return EmitDmaChannelInitWith(text, FamilyRouting()); }
    bool EmitDmaChannelInitBlocks(QString &text) { return EmitDmaChannelInitWith(text, Routing::Flexible); }
    // The steps of one channel block (the captured body and a line end), in their order.
    bool EmitDmaChannelBlock(QString &body, int controller, int channel, Routing routing);
    // The request name on the "@brief" line and the seven init-structure fields.
    bool EmitDmaInitStruct(QString &body, const DMARequest *request);
    bool EmitDmaFlexibleConfig(QString &body, const DMARequest *request);
    // DMAMUX steps of a channel block.
    bool EmitDmaSyncStruct(QString &body, const DMARequest *request);
    bool EmitDmamuxGeneratorStruct(QString &body, const DMARequest *request);
    bool EmitDmamuxSyncConfig(QString &body, const DMARequest *request);
    bool EmitDmamuxGenerator(QString &body, const DMARequest *request);
    bool EmitDmaMuxControl(QString &body, const DMARequest *request);

    // ---- configuration header: the prototypes and the defines of each channel
    bool EmitDmaChannelDefines(QString &text);
    // The three defines prefix + "_BUFFER_SIZE", "_MEMORY_BASE_ADDR", "_PERIPHERAL_BASE_ADDR"
    // made active or commented out ("//#define ...") by their flags; always true.
    // Each define prefix + suffix made active ("#define") or commented out ("//#define") by its flag;
    // a define the text lacks is left alone. Always true.
    static bool SwitchDefines(QString &text, const QString &prefix, const QList<QPair<QString, bool>> &defines);
    static bool SetDmaDefinesEnabled(QString &text, QString prefix, bool bufferSize, bool memoryBase,
                                     bool peripheralBase);

    // ---- main.c: the init call and transfer parameters of each used channel
    bool EmitDmaMainChannelsWith(QString &text, PeripheralNaming naming);
    bool EmitDmaMainChannels(QString &text) { return EmitDmaMainChannelsWith(text, FamilyNaming()); }
    // The family form's remap blocks of a used DMA1 channel, each kept for its request; false when
    // one is absent.
    bool EmitDmaRemapBlocks(QString &body, int channel, const DMARequest &request);
    // The peripheral whose registers a peripheral request addresses.
    static QString DmaPeripheralName(const DMARequest &request, PeripheralNaming naming);

    // ---- split files fb_dma.c and fb_dma.h from the family's fb_instance templates
    bool WriteSplitDmaSource(QString code);
    bool WriteSplitDmaHeader(QString code);

protected:
    // Runs fill on each channel section of a copy of text: free channels lose their section, a
    // used channel's filled body replaces it or, in split mode, goes to split. Then
    // "[#dma_channel_config]" is kept (or moved) while requests exist. False, text unchanged, when
    // a section is missing or fill fails.
    bool ForEachChannel(QString &text, QString *split,
                        const std::function<bool(QString &, int, int)> &fill);

    bool m_codeSplitIP = false;
    bool m_keepUserCode = false;
    QString m_outputDirectory;
    int m_chipKind;
    const FamilyForm *m_form;
    int m_dma1ChannelCount = 7;
    int m_dma2ChannelCount = 7;
    QList<DMARequest *> m_requests;
    QList<NVICInterruptInfo *> m_nvicList;
    QString m_templateRoot = QStringLiteral(":/srcode");
    QList<DroppedUserCode> m_droppedUserCode;
    QList<RefParameter> m_adcCommonParams;
    QString m_failureDetail;
};
