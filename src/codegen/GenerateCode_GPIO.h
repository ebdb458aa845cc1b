#pragma once

// GPIO emitter: the pins set to plain GPIO use (output, input, analog) or to EVENTOUT belong to no
// peripheral page; this emitter collects them from the design's pin records. With NotUsedPinAnalog
// it turns every free package pin into an analog pin for the length of one pass, using records of
// its own that it frees itself.

#include "codegen/GenerateCode_IP.h"

#include <memory>
#include <vector>

class GenerateCode_GPIO : public GenerateCode_IP
{
public:
    GenerateCode_GPIO(int chipKind, QString instanceName);
    ~GenerateCode_GPIO() override;
    GenerateCode_GPIO(const GenerateCode_GPIO &) = delete;
    GenerateCode_GPIO &operator=(const GenerateCode_GPIO &) = delete;

    void SetCodeSplitIpFlag(bool split) { m_splitFlag = split; }
    void SetKeepUserCodeFlag(bool keep) { m_keepUserCodeFlag = keep; }
    void SetOutputDirectory(QString dir) { m_outputDirectory = dir; }

    QList<PinConfigRecord *> OutputPins() const { return m_outputPins; }
    QList<PinConfigRecord *> InputPins() const { return m_inputPins; }
    QList<PinConfigRecord *> AnalogPins() const { return m_analogPins; }
    QList<PinConfigRecord *> EventoutPins() const { return m_eventoutPins; }
    QList<PinConfigRecord *> PinList() const { return m_pinList; }

    // Fills the four category lists from the pin list and appends them to the IP pins. With
    // NotUsedPinAnalog the pin list is first replaced by one record per pad named in each package pin
    // text; pads without a signal become analog pins. The caller's records are never changed.
    void ClassifyGpioPins();
    // Some pin needs GPIO initialisation code (output, input, analog or EVENTOUT).
    bool IsGpioInitNeeded();

private:
    // Frees the records the classification made and forgets every pointer to them.
    void ReleaseOwnedPins();

    QList<PinConfigRecord *> m_outputPins;
    QList<PinConfigRecord *> m_inputPins;
    QList<PinConfigRecord *> m_analogPins;
    QList<PinConfigRecord *> m_eventoutPins;
    bool m_splitFlag = false;
    bool m_keepUserCodeFlag = false;
    QString m_outputDirectory;
    std::vector<std::unique_ptr<PinConfigRecord>> m_ownedPins;
};
