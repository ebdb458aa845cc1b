#pragma once

// USB function emitter: fills "[#usb_otgfs1 function]", "[#usb_otghs1 function]" (OTG cores of the
// multiplexer families) or "[#usbfs function]" (device-only core of the remap families): the GPIO
// and EXINT declarations a core needs, its pins, the USB clock source (and divider) the clock tree
// selects, and the wake-up EXINT line when its interrupt is enabled. One routine fills all three.

#include "codegen/GenerateCode_ClockAware.h"

class GenerateCode_USB_OTG : public GenerateCode_ClockAware
{
public:
    using GenerateCode_ClockAware::GenerateCode_ClockAware;

    // ---- entries: store the IP pins, then fill or remove the core's section (no instance check).
    bool EmitUsbOtgFs1Function(QString &text);
    // The full-speed core whose clock takes the PLL through a divider: "[#usb_clock_div]" as for
    // the device-only core; the second keeps the wake-up line by the page's "WakeUp_Interrupt",
    // whatever the NVIC list says.
    bool EmitUsbOtgFs1FunctionWithDivider(QString &text);
    bool EmitUsbOtgFs1FunctionWakeupByParam(QString &text);
    bool EmitUsbOtgHs1Function(QString &text);
    // Header and main.c: keep the core's section for an enabled page, remove it otherwise.
    bool EmitUsbOtgFs1FunctionBlock(QString &text);
    bool EmitUsbOtgHs1FunctionBlock(QString &text);
    bool EmitUsbfsFunction(QString &text);
    // The two full-speed ports: "[#usb_otgfs1 function]" or "[#usb_otgfs2 function]" by the
    // instance, each with the clock source and divider and its own wake-up line; false for any other
    // instance.
    bool EmitUsbOtgFunction(QString &text);
    bool EmitUsbOtgFs2Section(QString &text);

    // ---- steps, on a function body
    // Every "crm_usb_clock_source_select" names the clock tree's source; "[#usb_clock_div]" is left alone.
    bool EmitUsbClockSource(QString &text);
    // The source as above, then "[#usb_clock_div]" kept with the tree's divider for the PLL source,
    // removed for any other.
    bool EmitUsbClockSourceAndDivider(QString &text);
    // "[#exint_init_struct]" and "[#interrupt]" kept when the wake-up interrupt is enabled.
    bool EmitUsbWakeup(QString &text, const QString &interrupt);
    bool EmitOtgWakeupExint(QString &t) { return EmitUsbWakeup(t, QStringLiteral("OTGFS1_WKUP_IRQ")); }
    bool EmitOtgFs2WakeupExint(QString &t) { return EmitUsbWakeup(t, QStringLiteral("OTGFS2_WKUP_IRQ")); }
    bool EmitUsbOtgHs1Wakeup(QString &t) { return EmitUsbWakeup(t, QStringLiteral("OTGHS_WKUP_IRQ")); }
    bool EmitUsbfsWakeupInterrupt(QString &t) { return EmitUsbWakeup(t, QStringLiteral("USBFSWakeUp_IRQ")); }
    bool EmitOtgWakeupExintByParam(QString &text);

private:
    using BodyStep = bool (GenerateCode_USB_OTG::*)(QString &);
    // The section tag, its pin signals after the instance name ("SOF", ...), the clock step (none
    // for the high-speed core) and the wake-up step.
    bool FillUsbFunction(QString &text, const QString &tag, const QStringList &pins, BodyStep clock, BodyStep wakeup);
};
