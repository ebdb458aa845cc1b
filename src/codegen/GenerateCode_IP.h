#pragma once

// Base of every per-peripheral emitter. A dispatch step creates one for an instance, hands it the
// instance's parameters and the design lists, calls one emitter entry on the template text and
// deletes it. The records behind the lists belong to the caller; the emitter never frees them.

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"
#include "codegen/FamilyForm.h"
#include "text/UserCodeMerge.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class GenerateCode_IP
{
public:
    GenerateCode_IP(int chipKind, QString instanceName);
    virtual ~GenerateCode_IP() = default;

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void SetParamList(QList<RefParameter> params) { m_paramList = params; }
    void SetPinList(QList<PinConfigRecord *> pins) { m_pinList = pins; }
    void SetNVICList(QList<NVICInterruptInfo *> nvic) { m_nvicList = nvic; }
    void SetPinInfoList(QList<GpioPinDescription *> table) { m_pinTable = table; }
    void SetDMAList(QList<DMARequest *> requests) { m_dmaList = requests; }
    void SetRemapList(QList<PinSignalGroup> groups) { m_remapList = groups; }
    void SetCodeSplitIP(bool split) { m_codeSplitIP = split; }
    void SetKeepUserCode(bool keep) { m_keepUserCode = keep; }
    void SetNotUsedPinAnalog(bool analog) { m_notUsedPinAnalog = analog; }
    void SetIPPins(QList<PinConfigRecord *> pins) { m_ipPins = pins; }
    // The form of the generator's family; an emitter made without a generator takes the form of the
    // family that serves its chip kind. The form must outlive the emitter.
    void SetFamilyForm(const FamilyForm &form) { m_form = &form; }
    const FamilyForm &Form() const { return *m_form; }

    // A design-wide step (the EDMA passes) writes its split files into dir from the templates below
    // root and names the regions of old files its code had no place in ("<file>: <region>").
    void SetStepOutput(QString dir, QString templateRoot)
    {
        m_stepOutputDirectory = dir;
        m_stepTemplateRoot = templateRoot;
    }
    QString StepOutputDirectory() const { return m_stepOutputDirectory; }
    QString StepTemplateRoot() const { return m_stepTemplateRoot; }
    QList<DroppedUserCode> StepDroppedCode() const { return m_stepDropped; }
    // What an entry that returned false names beside its step (a parameter whose value it refused).
    QString FailureDetail() const { return m_failureDetail; }

    int ChipKindValue() const { return m_chipKind; }
    // The family routes pins by remap groups ("[#gpio gmux]") instead of the pin multiplexer.
    bool UsesRemapGroups() const { return m_form->RoutesByRemapGroups(); }
    QString InstanceName() const { return m_instanceName; }
    bool IsEnabled() const { return m_enabled; }
    QList<PinConfigRecord *> IPPins() const { return m_ipPins; }

    // ---- parameters, pins of the instance, interrupts
    QString GetParamValue(QString name) const;
    QString GetParamDefaultValue(QString name) const;
    int GetParamNumberFormat(QString name) const;
    QList<PinConfigRecord *> GetIPPins(QList<PinConfigRecord *> pins) const;
    bool HasSignal(QString signal) const;
    QString FindIPSignal(QString text) const;
    // An enabled NVIC entry has this interrupt name ("CAN1_RX_IRQ").
    bool IsInterruptEnabled(QString name) const;

    // ---- DMA requests of the design by name
    bool HasIPDMARequest(QString suffix) const;
    bool HasDmaTxRequest(QString instance) const;
    bool HasRxDmaRequest(QString instance) const;
    bool HasDmaRequest(QString name) const;
    bool HasDMARequest(QString name) const { return HasDmaRequest(name); }

    // ---- pin lookups: IP pins by signal, the pin table and the design pins by pin name
    QString GetPinNameBySignal(QString signal) const;
    QString GetGpioParamBySignal(QString signal, QString comment) const;
    QString GetSignalGpioParamValue(QString pinName, QString signal, QString comment) const;
    QString GetPinPort(QString pinName) const;
    QString GetPinDefine(QString pinName) const;
    QString GetPinSource(QString pinName) const;
    QString GetPinTableField(QString pinName) const;   // EXINT line
    QString GetPinPortSource(QString pinName) const;
    QString GetPinExintSource(QString pinName) const;
    QString GetPinMux(QString pinName, QString signal) const;
    QString GetPinLabelDefine(QString pinName) const;
    QString GetPinPortLabelDefine(QString pinName) const;

    // ---- sections of the instance
    // Keeps or removes "[#<instance lower case> function]" by the enabled flag; false when absent.
    bool EmitFunctionBlock(QString &text) const;
    bool ReplacePinSection(QString signal, QString tag, QString &text) const;
    bool ReplacePinSectionShared(QString signal, QString tag, QString &text) const;
    // ReplacePinSection for "<instance>_<suffix>" and the tag "<suffix in lower case>", for each
    // suffix in order; withGmux then settles "[#gpio gmux]" for all those signals. False at the first
    // that fails.
    bool ReplaceInstancePinSections(QString &text, const QStringList &suffixes, bool withGmux) const;
    bool ReplaceSectionBySignals(QString &text, QStringList signalNames, QString tag, bool addNewline) const;
    bool ReplaceGpioGmuxSection(QStringList signalNames, QString &text) const;
    // "[#gpio gmux]" kept when an IP pin is one of the HEXT pads ("PD0/HEXT_IN", "PD1/HEXT_OUT"),
    // which become GPIO only through this remap; false when the section is absent.
    bool EmitGpioHextGmux(QString &body) const;
    bool HasTimerOutputConflict(const PinSignalGroup &group) const;
    bool ReplaceInterruptRemarksSection(QString &text, QString instanceName) const;
    QStringList GetInterruptHandlerNames(QString instanceName) const;
    // The function section of the instance ("[#<instance lower case> function]" unless tag is
    // given): removed when the emitter is disabled, otherwise its body + "\n" run through fill and
    // cleaned of the blank lines before closing braces. False, text unchanged, when the section is
    // absent or fill fails.
    bool FillFunctionSection(QString &text, const std::function<bool(QString &)> &fill,
                             const QString &tag = QString()) const;
    // One filled copy of "[#<tag> pin]" per pin, in list order, each by ReplacePinSection for the
    // pin's signal; the sample comment "configure the <sampleName> pin" names the pin by nameOf.
    // No pin: the section goes. False, text unchanged, when the section or a pin block fails.
    bool ReplacePinSectionPerPin(QString &text, const QString &tag, const QList<PinConfigRecord *> &pins,
                                 const QString &sampleName,
                                 const std::function<QString(const PinConfigRecord *)> &nameOf) const;
    // The DMA blocks of SPI, I2S and I2SF functions: "[#dma transmitter]" and "[#dma receiver]" stay
    // when the instance that the template's "spi_i2s_dma_transmitter_enable" names ("SPI2" in the
    // function of I2S2) has its "_TX" or "_RX" request. False when the call or a block is absent.
    bool EmitSpiI2sDma(QString &text) const;
    // The same rule for any transmitter call "<call>(<instance>, ...)".
    bool KeepTxRxDmaSections(QString &text, const QString &transmitterCall) const;
    // Keeps or removes each section by its flag, in order; false at the first one absent (those
    // before it stay settled).
    static bool KeepOrRemoveSections(QString &text, const QList<QPair<QString, bool>> &sections);

protected:
    void SetFailureDetail(const QString &detail) { m_failureDetail = detail; }
    // The value of a parameter that must not be empty; an empty one is named in FailureDetail().
    bool RequireParam(const QString &name, QString *value);

    const PinConfigRecord *FindIPPinBySignal(const QString &signal) const;
    const PinConfigRecord *FindDesignPin(const QString &pinName) const;
    bool HasRequestNamed(const QString &name) const;

    int m_chipKind;
    const FamilyForm *m_form;
    QString m_instanceName;
    bool m_enabled = false;
    QList<RefParameter> m_paramList;
    QList<PinConfigRecord *> m_pinList;
    QList<NVICInterruptInfo *> m_nvicList;
    QList<GpioPinDescription *> m_pinTable;
    QList<PinConfigRecord *> m_ipPins;
    QList<DMARequest *> m_dmaList;
    QList<PinSignalGroup> m_remapList;
    bool m_codeSplitIP = false;
    bool m_keepUserCode = true;
    bool m_notUsedPinAnalog = false;
    QString m_stepOutputDirectory;
    QString m_stepTemplateRoot = QStringLiteral(":/srcode");
    QList<DroppedUserCode> m_stepDropped;
    QString m_failureDetail;
};

// Pins of the list whose signal matches (";"-separated alternatives), in list order.
QList<PinConfigRecord *> GetPinsBySignal(QList<PinConfigRecord *> pins, QString signal);
// Pins whose signal contains text (case-sensitive), in list order.
QList<PinConfigRecord *> FilterListContaining(QList<PinConfigRecord *> pins, QString text);
// Current value of the first parameter of the list named name; empty when none.
QString ParamValueIn(const QList<RefParameter> &params, const QString &name);
// First parameter of the list named name, or null.
const RefParameter *FindParamIn(const QList<RefParameter> &params, const QString &name);
// First pin-table record whose name matches pinName (alternatives by "/"), or null.
const GpioPinDescription *FindPinTableEntryIn(const QList<GpioPinDescription *> &table, const QString &pinName);
// A field of that record; empty when no record matches.
QString PinTableFieldIn(const QList<GpioPinDescription *> &table, const QString &pinName,
                        QString GpioPinDescription::*field);
