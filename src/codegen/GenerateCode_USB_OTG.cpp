/*
 * Fills the USB function sections of a template, or keeps and drops a core's block whole. An entry
 * that fills a section stores the IP pins in m_ipPins, then hands FillUsbFunction a tag, a pin
 * list and the clock and wake-up steps as member-function pointers. That routine works on the
 * section's body in a fixed order: GPIO declarations, pins, clock, wake-up. A step that returns
 * false stops the ones behind it, and the entry passes the result on.
 */
#include "codegen/GenerateCode_USB_OTG.h"

#include "text/TemplateText.h"

namespace {

const QStringList kOtgPins = {QStringLiteral("SOF"), QStringLiteral("VBUS"), QStringLiteral("OE"), QStringLiteral("ID")};

} // namespace

bool GenerateCode_USB_OTG::EmitUsbOtgFs1Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillUsbFunction(text, QStringLiteral("usb_otgfs1 function"), kOtgPins,
                           &GenerateCode_USB_OTG::EmitUsbClockSource, &GenerateCode_USB_OTG::EmitOtgWakeupExint);
}

bool GenerateCode_USB_OTG::EmitUsbOtgFs1FunctionWithDivider(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillUsbFunction(text, QStringLiteral("usb_otgfs1 function"), kOtgPins,
                           &GenerateCode_USB_OTG::EmitUsbClockSourceAndDivider, &GenerateCode_USB_OTG::EmitOtgWakeupExint);
}

bool GenerateCode_USB_OTG::EmitUsbOtgFs1FunctionWakeupByParam(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillUsbFunction(text, QStringLiteral("usb_otgfs1 function"), kOtgPins,
                           &GenerateCode_USB_OTG::EmitUsbClockSourceAndDivider,
                           &GenerateCode_USB_OTG::EmitOtgWakeupExintByParam);
}

// The null clock step leaves the clock selection out for this core; FillUsbFunction tests for it
// before the call.
bool GenerateCode_USB_OTG::EmitUsbOtgHs1Function(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillUsbFunction(text, QStringLiteral("usb_otghs1 function"), kOtgPins, nullptr,
                           &GenerateCode_USB_OTG::EmitUsbOtgHs1Wakeup);
}

bool GenerateCode_USB_OTG::EmitUsbOtgFs1FunctionBlock(QString &text)
{
    return ReplaceSection(text, QStringLiteral("usb_otgfs1 function"), m_enabled);
}

bool GenerateCode_USB_OTG::EmitUsbOtgHs1FunctionBlock(QString &text)
{
    return ReplaceSection(text, QStringLiteral("usb_otghs1 function"), m_enabled);
}

bool GenerateCode_USB_OTG::EmitUsbfsFunction(QString &text)
{
    m_ipPins = GetIPPins(m_pinList);
    return FillUsbFunction(text, QStringLiteral("usbfs function"), {QStringLiteral("SOF")},
                           &GenerateCode_USB_OTG::EmitUsbClockSourceAndDivider,
                           &GenerateCode_USB_OTG::EmitUsbfsWakeupInterrupt);
}

bool GenerateCode_USB_OTG::EmitUsbOtgFunction(QString &text)
{
    // Stored before the instance is looked at, because both ports need it and EmitUsbOtgFs2Section
    // does not store it itself.
    m_ipPins = GetIPPins(m_pinList);
    if (m_instanceName == QLatin1String("USB_OTGFS1"))
        return FillUsbFunction(text, QStringLiteral("usb_otgfs1 function"), kOtgPins,
                               &GenerateCode_USB_OTG::EmitUsbClockSourceAndDivider, &GenerateCode_USB_OTG::EmitOtgWakeupExint);
    if (m_instanceName == QLatin1String("USB_OTGFS2"))
        return EmitUsbOtgFs2Section(text);
    // An instance that is neither port is reported as a failure and text stays as it was.
    return false;
}

bool GenerateCode_USB_OTG::EmitUsbOtgFs2Section(QString &text)
{
    // The second port wakes on its own line.
    return FillUsbFunction(text, QStringLiteral("usb_otgfs2 function"), kOtgPins,
                           &GenerateCode_USB_OTG::EmitUsbClockSourceAndDivider, &GenerateCode_USB_OTG::EmitOtgFs2WakeupExint);
}

// The clock step may be null, the wake-up step may not: it is called without a test.
bool GenerateCode_USB_OTG::FillUsbFunction(QString &text, const QString &tag, const QStringList &pins, BodyStep clock,
                                           BodyStep wakeup)
{
    // Full signal names, as the pin records carry them: instance "USB_OTGFS1" and pin "VBUS" give
    // "USB_OTGFS1_VBUS".
    QStringList signalNames;
    for (const QString &pin : pins)
        signalNames << m_instanceName + QLatin1Char('_') + pin;
    return FillFunctionSection(
        text,
        [&](QString &body) {
            // A core without pins declares no GPIO structure.
            if (!ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_init_struct"), false)
                || !ReplaceSectionBySignals(body, signalNames, QStringLiteral("gpio_default_para_init"), true))
                return false;
            return ReplaceInstancePinSections(body, pins, false) && (!clock || (this->*clock)(body)) && (this->*wakeup)(body);
        },
        tag);
}

bool GenerateCode_USB_OTG::EmitUsbClockSource(QString &text)
{
    const QString call = QStringLiteral("crm_usb_clock_source_select");
    // Empty when the clock tree selects no source. The result then tells just whether the template
    // has the call, so a missing call fails in both cases.
    const QString source = UsbClockSource();
    // A core page on while no USB middleware runs leaves the tree without a USB clock: the
    // template's source stays, as a call without its argument would not compile.
    if (source.isEmpty())
        return FirstMatch(text, CallPattern(call, QStringLiteral("X")), nullptr);
    return RewriteCall(text, call, QStringLiteral("X"), {source});
}

bool GenerateCode_USB_OTG::EmitUsbClockSourceAndDivider(QString &text)
{
    // The source goes first: a template without the source call fails here, before the divider
    // section is touched.
    if (!EmitUsbClockSource(text))
        return false;
    // Compared with the full macro name. An empty source is not the PLL either, so
    // "[#usb_clock_div]" is removed while the template's source call stays.
    const bool pll = UsbClockSource() == QLatin1String("CRM_USB_CLOCK_SOURCE_PLL");
    return FillOrRemoveSection(text, QStringLiteral("usb_clock_div"), pll, [this](QString &body) {
        return RewriteCall(body, QStringLiteral("crm_usb_clock_div_set"), QStringLiteral("X"), {UsbDiv()});
    });
}

bool GenerateCode_USB_OTG::EmitUsbWakeup(QString &text, const QString &interrupt)
{
    // One flag drives both sections, so the EXINT structure is declared exactly when the code that
    // goes with the wake-up interrupt is kept.
    const bool enabled = IsInterruptEnabled(interrupt);
    return KeepOrRemoveSections(text, {{QStringLiteral("exint_init_struct"), enabled}, {QStringLiteral("interrupt"), enabled}});
}

bool GenerateCode_USB_OTG::EmitOtgWakeupExintByParam(QString &text)
{
    // Just the exact text "ENABLE" keeps the sections; an empty or other value removes both.
    const bool enabled = GetParamValue(QStringLiteral("WakeUp_Interrupt")) == QLatin1String("ENABLE");
    return KeepOrRemoveSections(text, {{QStringLiteral("exint_init_struct"), enabled}, {QStringLiteral("interrupt"), enabled}});
}
