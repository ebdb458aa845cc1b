/*
 * Builds small report designs in memory, so that a test needs no configuration window. Signals are
 * wrapped into pins, the pins form one list, and the design sets catalogue and project texts
 * around that list. The functions return new values and share no state, so a test may change its
 * copy before handing it to a report. The pin-list test compares these names, labels and states
 * literally, so an edit here also changes its expected rows.
 */
#pragma once
// Small designs for the report and pin-list tests.

#include "output/report/ReportDesign.h"

namespace ReportDesigns {

// The state settles how the pin shows in the exported list: pin 2, with both signals at 0, gets no
// row, a lone 1 gives yellow and a 2 gives green.
inline PinFunctionInfo Function(const QString &name, int state = 0, const QString &label = QString())
{
    PinFunctionInfo f;
    f.Func = name;
    f.State = state;
    f.UserLabel = label;
    return f;
}

inline MCUPinsBaseInfo Pin(int number, const QString &name, bool fixed, const QList<PinFunctionInfo> &functions,
                           const QString &type = "I/O", const QString &structure = "FT")
{
    MCUPinsBaseInfo pin;
    pin.PinNum = number;
    pin.PinName = name;
    pin.PinFixed = fixed;
    pin.PinType = type;
    pin.GPIOStructure = structure;
    pin.FunctionList = functions;
    return pin;
}

// A supply pin, an unused pin, a yellow pin, a green pin with two signals and a pin without type.
inline QList<MCUPinsBaseInfo> FivePins()
{
    return {
        Pin(1, "VBAT", true, {}, "Power", "Power"),
        Pin(2, "PD5", false, {Function("GPIO_Output"), Function("ERTC_TAMP")}, "I/O", "TC"),
        Pin(3, "PA9", false, {Function("USART1_TX", 1, "DEBUG_TX")}),
        Pin(4, "PA10", false, {Function("USART1_RX", 2, "RX_A"), Function("TMR1_CH3", 1, "RX_B")}),
        Pin(5, "PB2", false, {Function("GPIO_Input", 1)}, "", ""),
    };
}

// The design file path stays unset, so a report made from this design proposes file names built
// from its device name.
inline ReportDesign Design()
{
    ReportDesign design;
    design.pid = 0;
    design.catalogue.found = true;
    design.catalogue.productLine = "VN48 mainstream Cortex-M4 microcontrollers";
    design.catalogue.mcu.Name = "VN48C536ECBT7";
    design.catalogue.mcu.Package = "LQFP48";
    design.catalogue.mcu.Flash = "128 KB";
    design.catalogue.mcu.SRAM = "32 KB";
    design.catalogue.mcu.Core = "ARM Cortex-M4";
    design.catalogue.mcu.Frequency = "240 MHz";
    design.project.projectName = "blinky";
    design.project.projectFolder = "/home/user/projects";
    design.project.toolchainDisplayName = "MDK_V5";
    design.project.firmwarePath = "/repo/FB_VN48C536E_539/VN48C536E_539_Firmware_Library_V2.1.0";
    design.pins = FivePins();
    return design;
}

} // namespace ReportDesigns
