#pragma once

// Base of every per-peripheral emitter. A dispatch step creates one for an instance, hands it the
// instance's parameters and the design lists, calls one emitter entry on the template text and
// deletes it. The records behind the lists belong to the caller; the emitter never frees them.

#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"
#include "chipdb/ParameterRecords.h"

#include <QList>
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

    int ChipKindValue() const { return m_chipKind; }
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
    // An NVIC entry with this (English) interrupt name is enabled.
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
    bool ReplaceSectionBySignals(QString &text, QStringList signalNames, QString tag, bool addNewline) const;
    // One copy of "[#<tag> pin]" per pin, in list order: in each copy "configure the <sample> pin"
    // becomes "configure the " + label(pin) + " pin" and ReplacePinSection fills it for the pin's
    // signal. Without pins the section goes. False, text unchanged, when the section is absent or
    // a copy cannot be filled.
    bool RepeatPinSection(QString &text, const QString &tag, const QList<PinConfigRecord *> &pins,
                          const QString &sample, const std::function<QString(const PinConfigRecord *)> &label) const;
    bool ReplaceGpioGmuxSection(QStringList signalNames, QString &text) const;
    // "[#gpio gmux]" kept when an IP pin is one of the HEXT pads ("PD0/HEXT_IN", "PD1/HEXT_OUT"),
    // which become GPIO only through this remap; false when the section is absent.
    bool EmitGpioHextGmux(QString &body) const;
    bool HasTimerOutputConflict(const PinSignalGroup &group) const;
    bool ReplaceInterruptRemarksSection(QString &text, QString instanceName) const;
    QStringList GetInterruptHandlerNames(QString instanceName) const;

protected:
    const PinConfigRecord *FindIPPinBySignal(const QString &signal) const;
    const PinConfigRecord *FindDesignPin(const QString &pinName) const;
    bool HasRequestNamed(const QString &name) const;

    int m_chipKind;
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
