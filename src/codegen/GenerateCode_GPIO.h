#pragma once

// GPIO emitter: the pins set to plain GPIO use (output, input, analog) or to EVENTOUT belong to no
// peripheral page; this emitter collects them from the design's pin records and writes
// fb_gpio_config. With NotUsedPinAnalog it turns every free package pin into an analog pin for the
// length of one pass, using records of its own that every entry frees before it returns, whatever
// the outcome.
//
// Pins are grouped so that pins of one port with the same settings share one gpio_init call. A pin
// that the GPIO pin table lacks has no port or define to write: it is left out of its group and
// named in Diagnostics().

#include "codegen/GenerateCode_IP.h"

#include <functional>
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
    // Folder holding one template folder per family (the split files' fb_instance templates);
    // ":/srcode" unless the generator says otherwise.
    void SetTemplateRoot(QString root) { m_templateRoot = root; }

    QList<PinConfigRecord *> OutputPins() const { return m_outputPins; }
    QList<PinConfigRecord *> InputPins() const { return m_inputPins; }
    QList<PinConfigRecord *> AnalogPins() const { return m_analogPins; }
    QList<PinConfigRecord *> EventoutPins() const { return m_eventoutPins; }
    QList<PinConfigRecord *> PinList() const { return m_pinList; }
    // Pins left out of the generated code, one line each, for the run's report.
    QStringList Diagnostics() const { return m_diagnostics; }
    // "<file>: <region>" for user code of an old split file that had no place in the new one.
    QStringList DroppedUserCodeRegions() const { return DroppedRegionNames(m_droppedUserCode); }
    QList<DroppedUserCode> DroppedUserCodeTexts() const { return m_droppedUserCode; }

    // Fills the four category lists from the pin list and appends them to the IP pins. With
    // NotUsedPinAnalog the pin list is first replaced by one record per pad named in each package pin
    // text; pads without a signal become analog pins. The caller's records are never changed.
    void ClassifyGpioPins();

    // ---- entries: classify once, run one pass, free the emitter's own records
    // "[#gpio function]" of <family>_fb_config.c; in split mode the function goes to fb_gpio.c.
    bool EmitGpioConfig(QString &text);
    // The same for the families that route pins by remap groups: EVENTOUT through the event-output
    // select, and the HEXT pads' remap section.
    bool EmitGpioConfigGmux(QString &text);
    // "[#gpio function]" of <family>_fb_config.h; in split mode the declaration goes to fb_gpio.h.
    bool EmitGpioHeader(QString &text);
    // "[#gpio function]" of main.c: kept when some pin needs GPIO code.
    bool EmitGpioFunctionBlock(QString &text);
    // Some pin needs GPIO initialisation code (output, input, analog or EVENTOUT).
    bool IsGpioInitNeeded();

    // ---- passes and steps; the pins are classified
    bool EmitGpioFunctionSection(QString &text, bool remapForm);
    bool EmitGpioHeaderSection(QString &text);
    // On the body of "[#gpio function]": "[#output]" (level lines and init blocks), "[#input]",
    // "[#analog]", "[#eventout]" with its multiplexer lines or (remap form) event-output select.
    bool EmitGpioOutput(QString &body);
    bool EmitGpioInput(QString &body);
    bool EmitGpioAnalog(QString &body);
    bool EmitEventoutSection(QString &body, bool remapForm);
    bool EmitGpioEventoutMuxConfig(QString &eventoutBody);

    // Groups of the class's pins ("GPIO_Output", "GPIO_Input", "GPIO_Analog", "EVENTOUT") that can
    // share one gpio_init call: same port, and same pull (inputs) or pull, drive and output type
    // (outputs, EVENTOUT); analog pins by port alone. Groups in the order of their first pins.
    QList<QList<PinConfigRecord *>> EmitGpioPinInit(QString pinClass);
    // Output pins by port and output level.
    QList<QList<PinConfigRecord *>> GroupGpioOutputsByLevel();

    // Split files: fb_gpio.c / fb_gpio.h in the output directory from the family's fb_instance
    // templates; an existing file stays whole when the write fails.
    bool WriteFbGpioC(QString body);
    bool WriteFbGpioH(QString body);

private:
    enum InitRewrite {
        RewritePull = 0x1,
        RewriteDriveAndType = 0x2,
        RewriteEventOutput = 0x4,
    };
    // Frees the records the classification made and forgets every pointer to them.
    void ReleaseOwnedPins();
    // Runs pass on classified pins and frees the emitter's own records afterwards, on every path.
    bool RunClassifiedPass(const std::function<bool()> &pass);
    bool IsInPinTable(const PinConfigRecord *pin);
    QList<QList<PinConfigRecord *>> GroupPins(const QList<PinConfigRecord *> &pins,
                                              const std::function<QString(const PinConfigRecord *)> &key);
    QString GpioParam(const PinConfigRecord *pin, const QString &comment) const;
    QString GroupPinText(const QList<PinConfigRecord *> &group, int continuationIndent) const;
    QString GroupPortText(const QList<PinConfigRecord *> &group) const;
    // One category section: removed without groups, otherwise its body through steps.
    bool FillCategory(QString &body, const QString &tag, const QString &pinClass,
                      const std::function<bool(QString &)> &steps);
    // One copy of the "[#init]" sample per group of the class.
    bool EmitInitBlocks(QString &body, const QString &pinClass, int rewrites);

    QList<PinConfigRecord *> m_outputPins;
    QList<PinConfigRecord *> m_inputPins;
    QList<PinConfigRecord *> m_analogPins;
    QList<PinConfigRecord *> m_eventoutPins;
    bool m_splitFlag = false;
    bool m_keepUserCodeFlag = false;
    QString m_outputDirectory;
    QString m_templateRoot = QStringLiteral(":/srcode");
    QStringList m_diagnostics;
    QList<DroppedUserCode> m_droppedUserCode;
    std::vector<std::unique_ptr<PinConfigRecord>> m_ownedPins;
};
