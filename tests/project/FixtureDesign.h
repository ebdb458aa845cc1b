#pragma once
// The design the generated-project test and the generation benchmark share: VN48C536ECBT7 with a
// labelled output pin, USART1 asynchronous, a PWM channel of TMR3, ADC1's input 0, the serial-wire
// debug port, TMR4 as time base and the system clock from the PLL on the external crystal; and the
// other families' designs of the cross build.

#include "../codegen/ShippedDesign.h"
#include "../configwin/MidPages.h"
#include "app/FormConfiguration.h"
#include "clock/ClockTreeModel.h"
#include "clock/pages/VN48PLLConfig.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/DMASettingWidget.h"
#include "pages/system/DMA_Configuration.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QCoreApplication>

namespace FixtureDesign {

inline IP_ModeAndConfiguration *Page(const FormConfiguration &w, const QString &name)
{
    for (IP_ModeAndConfiguration *p : w.m_ipPages)
        if (p->GetInstanceName() == name)
            return p;
    return nullptr;
}

inline bool Choose(ProComboBox *box, const QString &modeName)
{
    if (!box)
        return false;
    for (int i = 0; i < box->Items().size(); ++i)
        if (box->Items().at(i).Name == modeName) {
            box->setCurrentIndex(i + 1);
            return box->currentIndex() == i + 1;
        }
    return false;
}

inline int PinNumber(const FormConfiguration &w, const QString &pin)
{
    for (const MCUPinsBaseInfo &info : w.m_devicePinInfo->pinsList)
        if (info.PinName == pin)
            return info.PinNum;
    return -1;
}

// A request of a DMA controller of the window's design put in use on a channel or stream, with the
// settings the DMA page gives it (the shipped-design set-up every test design shares).
inline bool UseRequest(FormConfiguration &w, const QString &controller, const QString &request, const QString &channel)
{
    for (DMAControllerInfo *c : w.m_dmaControllers) {
        if (c->name != controller)
            continue;
        for (DMARequest *r : c->requests)
            if (r->Name == request) {
                ShippedDesigns::Design::SetUpRequest(r, channel);
                return true;
            }
    }
    return false;
}

// The pins and pages of the design, with timeBase as the SYSTEM time base; empty, or what could not
// be set.
inline QString SetPinsAndPages(FormConfiguration &w, const QString &timeBase)
{
    PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(PinNumber(w, "PC13"));
    CustomPinAction *output = item ? item->FindAction("PC13", "GPIO_Output") : nullptr;
    if (!output)
        return "no GPIO_Output on PC13";
    output->trigger();
    w.m_devicePinInfo->SetUserLabel("PC13", "LED");
    if (!Choose(Page(w, "USART1")->ModeComboBox("Mode"), "Asynchronous"))
        return "USART1";
    if (ProCheckBox *activated = Page(w, "TMR3")->ModeCheckBox("Activated"))
        activated->setChecked(true);
    if (!Choose(Page(w, "TMR3")->ModeComboBox("Clock Source"), "Internal Clock")
        || !Choose(Page(w, "TMR3")->ModeComboBox("Channel1"), "PWM Generation CH1"))
        return "TMR3";
    ProCheckBox *in0 = Page(w, "ADC1")->ModeCheckBox("IN0");
    if (!in0)
        return "ADC1";
    in0->setChecked(true);
    // The serial-wire port is a choice of the debug interface, or a mode of its own.
    if (ProCheckBox *swd = Page(w, "DEBUG")->ModeCheckBox("SWD"))
        swd->setChecked(true);
    else if (!Choose(Page(w, "DEBUG")->ModeComboBox("Debug interface"), "SWD"))
        return "DEBUG";
    if (!Choose(Page(w, "SYSTEM")->ModeComboBox("Time_Base"), timeBase))
        return "SYSTEM";
    for (const char *page : {"USART1", "TMR3", "ADC1"})
        if (Page(w, page)->GetIPStatus() != IP_CONFIGURED)
            return QString(page) + " is not configured";
    return QString();
}

// Sets the design in the window's new design as a user sets it; empty, or what could not be set.
// The window must have started a new design for VN48C536ECBT7.
inline QString Make(FormConfiguration &w)
{
    const QString made = SetPinsAndPages(w, "TMR4");
    if (!made.isEmpty())
        return made;
    ProComboBox *hext = Page(w, "CRM")->ModeComboBox("HEXT");
    if (!hext)
        return "CRM";
    hext->setCurrentIndex(2);   // crystal
    ClockTreeModel &clock = w.m_clockConfig->Page()->Model();
    if (!clock.hextEnabled)
        return "HEXT not enabled on the clock page";
    clock.pllSource = 0;   // HEXT
    clock.sclkSelect = 1;  // PLL
    clock.pllMult = 18;    // 8 MHz x 18 = 144 MHz
    clock.UpdateClockTree();
    if (!qFuzzyCompare(clock.sclk, 144.0))
        return QString("system clock %1 MHz, not 144").arg(clock.sclk);
    return QString();
}

// The same pins and pages on a chip whose clock page keeps its start values, with TMR6 as time base
// and ADC1's conversions read by DMA1 channel 1 (the one-converter families C611/C615, C618/V618
// and C620): the converter's transfer switch where its page has one, and its request.
inline QString MakeOnStartClocks(FormConfiguration &w)
{
    const QString made = SetPinsAndPages(w, "TMR6");
    if (!made.isEmpty())
        return made;
    ParamSettingWidget *adc = Page(w, "ADC1")->ParamPanel();
    if (!adc)
        return "ADC1 has no parameters";
    if (!adc->GetParamValueByName("DMATransferEnable").isEmpty()) {
        adc->ParamModefySlot("DMATransferEnable", "TRUE", VALUE_NOT_INTEGER, true, true);
        if (adc->GetParamValueByName("DMATransferEnable") != QLatin1String("TRUE"))
            return "ADC1 DMATransferEnable";
    }
    if (!UseRequest(w, "DMA", "ADC1", "DMA1_Channel1"))
        return "no ADC1 request on DMA1";
    // The pages settle a changed parameter's status at the next turn of the event loop.
    QCoreApplication::processEvents();
    return Page(w, "ADC1")->GetIPStatus() == IP_CONFIGURED ? QString() : QStringLiteral("ADC1 is not configured");
}

// The same design with comparator 1 on its input pin against a quarter of the reference voltage
// (the families with comparators).
inline QString MakeWithComparator(FormConfiguration &w)
{
    const QString made = Make(w);
    if (!made.isEmpty())
        return made;
    IP_ModeAndConfiguration *cmp = Page(w, "CMP1");
    if (!cmp || !Choose(cmp->ModeComboBox("Non-inverting input"), "INP")
        || !Choose(cmp->ModeComboBox("Inverting input"), "VREFINT_1_4"))
        return "CMP1";
    if (cmp->GetIPStatus() != IP_CONFIGURED)
        return "CMP1 is not configured";
    return QString();
}

// The same design with CAN1 activated, the USB device core with the communication device class
// and FreeRTOS, whose first task then starts the USB application (the device-only USB families).
inline QString MakeWithCanUsbRtos(FormConfiguration &w)
{
    const QString made = Make(w);
    if (!made.isEmpty())
        return made;
    // The USB core first: it holds PA11 and PA12, and CAN1 then takes its pins elsewhere.
    if (!Choose(Page(w, "USBFS")->ModeComboBox("Mode"), "Device_Only"))
        return "USBFS";
    IP_ModeAndConfiguration *can = Page(w, "CAN1");
    ProCheckBox *activated = can ? can->ModeCheckBox("Activated") : nullptr;
    if (!activated)
        return "CAN1";
    activated->setChecked(true);
    Mid_ModeAndConfiguration *rtos = MidPageNamed(w, "FREERTOS");
    Mid_ModeAndConfiguration *usb = MidPageNamed(w, "USB_DEVICE");
    if (!rtos || rtos->GetCheckBoxList().isEmpty() || !usb || usb->GetComboBoxList().isEmpty())
        return "no FREERTOS or USB_DEVICE page";
    rtos->GetCheckBoxList().first()->setChecked(true);
    if (!Choose(usb->GetComboBoxList().first(), "USB_DEVICE_FS1_CDC"))
        return "USB_DEVICE class";
    if (can->GetIPStatus() != IP_CONFIGURED)
        return "CAN1 is not configured";
    return QString();
}

// ADC1's request in use on DMA1 channel 1, with the settings the DMA page gives it; empty, or what
// is missing.
inline QString UseAdcRequestOnChannel1(FormConfiguration &w)
{
    return UseRequest(w, "DMA", "ADC1", "DMA1_Channel1") ? QString() : QStringLiteral("no ADC1 request");
}

// The Cortex-M0+ design: a labelled output on PC13, USART1 asynchronous with its interrupt raised
// to priority 1, a PWM channel of TMR16, ADC1's input 0 read by DMA1 channel 1 and SysTick as time
// base, on the internal clock.
inline QString MakeE033(FormConfiguration &w)
{
    PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(PinNumber(w, "PC13"));
    CustomPinAction *output = item ? item->FindAction("PC13", "GPIO_Output") : nullptr;
    if (!output)
        return "no GPIO_Output on PC13";
    output->trigger();
    w.m_devicePinInfo->SetUserLabel("PC13", "LED");
    if (!Choose(Page(w, "USART1")->ModeComboBox("Mode"), "Asynchronous"))
        return "USART1";
    if (ProCheckBox *activated = Page(w, "TMR16")->ModeCheckBox("Activated"))
        activated->setChecked(true);
    if (!Choose(Page(w, "TMR16")->ModeComboBox("Channel1"), "PWM Generation CH1"))
        return "TMR16";
    ProCheckBox *in0 = Page(w, "ADC1")->ModeCheckBox("IN0");
    if (!in0)
        return "ADC1";
    in0->setChecked(true);
    if (!Choose(Page(w, "SYSTEM")->ModeComboBox("Time_Base"), "SysTick"))
        return "SYSTEM";
    for (const char *page : {"USART1", "TMR16", "ADC1"})
        if (Page(w, page)->GetIPStatus() != IP_CONFIGURED)
            return QString(page) + " is not configured";
    bool raised = false;
    for (NvicInterruptInfo *entry : w.m_nvicInterrupts)
        if (entry->irqName == QLatin1String("USART1_IRQn")) {
            entry->enabled = true;
            entry->preemptionPriority = 1;
            raised = true;
        }
    if (!raised)
        return "no USART1 interrupt";
    if (!UseRequest(w, "DMA", "ADC1", "DMA1_Channel1"))
        return "no ADC1 request on DMA1";
    return QString();
}

// The op-amp series' design (VN48D240RCT7, VN48D244RCT7): the labelled output pin and USART1 of the
// design above, TMR1's channel 1 PWM with its complement and a break on the BRKIN pin, TMR3's
// channel 1 capturing, ADC1's input 0 by DMA beside the converters' common block, the serial-wire
// debug box, TMR4 as time base and the system clock from the PLL on HICK (180 MHz).
inline QString MakeOpAmpSeries(FormConfiguration &w)
{
    PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(PinNumber(w, "PC13"));
    CustomPinAction *output = item ? item->FindAction("PC13", "GPIO_Output") : nullptr;
    if (!output)
        return "no GPIO_Output on PC13";
    output->trigger();
    w.m_devicePinInfo->SetUserLabel("PC13", "LED");
    if (!Choose(Page(w, "USART1")->ModeComboBox("Mode"), "Asynchronous"))
        return "USART1";
    for (const char *timer : {"TMR1", "TMR3"}) {
        if (ProCheckBox *activated = Page(w, timer)->ModeCheckBox("Activated"))
            activated->setChecked(true);
        if (!Choose(Page(w, timer)->ModeComboBox("Clock Source"), "Internal Clock"))
            return timer;
    }
    if (!Choose(Page(w, "TMR1")->ModeComboBox("Channel1"), "PWM Generation CH1 CH1C")
        || !Choose(Page(w, "TMR1")->ModeComboBox("Break"), "Break BRKIN"))
        return "TMR1";
    if (!Choose(Page(w, "TMR3")->ModeComboBox("Channel1"), "Input Capture direct mode"))
        return "TMR3";
    ProCheckBox *in0 = Page(w, "ADC1")->ModeCheckBox("IN0");
    ProCheckBox *common = Page(w, "ADC-Common")->ModeCheckBox("Activated");
    if (!in0 || !common)
        return "ADC1";
    in0->setChecked(true);
    common->setChecked(true);
    // ADC1's conversions by DMA: the converter's transfer switch and its request on the DMA page.
    if (!Page(w, "ADC1")->ParamPanel())
        return "ADC1 has no parameters";
    Page(w, "ADC1")->ParamPanel()->ParamModefySlot("DMATransferNonCombinedMode", "TRUE", VALUE_NOT_INTEGER, true, true);
    if (!UseRequest(w, "DMA", "ADC1", "DMA1_Channel1"))
        return "no ADC1 request on DMA1";
    ProCheckBox *swd = Page(w, "DEBUG")->ModeCheckBox("SWD");
    if (!swd)
        return "DEBUG";
    swd->setChecked(true);
    if (!Choose(Page(w, "SYSTEM")->ModeComboBox("Time_Base"), "TMR4"))
        return "SYSTEM";
    // The pages settle a changed parameter's status at the next turn of the event loop.
    QCoreApplication::processEvents();
    for (const char *page : {"USART1", "TMR1", "TMR3", "ADC1", "ADC-Common"})
        if (Page(w, page)->GetIPStatus() != IP_CONFIGURED)
            return QString(page) + " is not configured";
    const ClockTreeModel &clock = w.m_clockConfig->Page()->Model();
    if (!qFuzzyCompare(clock.sclk, 180.0))
        return QString("system clock %1 MHz, not 180").arg(clock.sclk);
    return QString();
}

// The op-amp series' design with its analog front end and CAN1: CAN1 with two filters (with the
// data phase on the D244, the same controller without it on the D240), OP1 following its INP1 pin
// on its OUT pin with self-calibration, CMP1 on its INP pin against VREFINT and DAC OUT1 on its pin.
inline QString MakeOpAmpAnalog(FormConfiguration &w)
{
    const QString base = MakeOpAmpSeries(w);
    if (!base.isEmpty())
        return base;
    ProCheckBox *can = Page(w, "CAN1")->ModeCheckBox("Activated");
    if (!can)
        return "CAN1";
    can->setChecked(true);
    if (!Choose(Page(w, "OP1")->ModeComboBox("Mode"), "Follower")
        || !Choose(Page(w, "OP1")->ModeComboBox("INP_channel_select"), "INP1")
        || !Choose(Page(w, "OP1")->ModeComboBox("Output_select"), "Pin"))
        return "OP1";
    if (!Choose(Page(w, "CMP1")->ModeComboBox("Non-inverting input"), "INP")
        || !Choose(Page(w, "CMP1")->ModeComboBox("Inverting input"), "VREFINT"))
        return "CMP1";
    // A mode of one choice is a check box.
    ProCheckBox *out1 = Page(w, "DAC")->ModeCheckBox("OUT1");
    if (out1)
        out1->setChecked(true);
    else if (!Choose(Page(w, "DAC")->ModeComboBox("OUT1"), "OUT1"))
        return "DAC";
    QCoreApplication::processEvents();
    const QList<QPair<QString, QStringList>> settings = {
        {"CAN1", {"Filter_0_Enable", "TRUE", "Filter_1_Enable", "TRUE"}},
        {"OP1", {"User_trimming", "TRUE", "Self_Calibration", "TRUE"}},
        {"DAC", {"Enable_OUT1", "TRUE"}}};
    for (const auto &page : settings) {
        if (!Page(w, page.first)->ParamPanel())
            return page.first + " has no parameters";
        // A parameter shown by an earlier one's value (the self-calibration under user trimming)
        // is there after the page settles.
        for (int i = 0; i + 1 < page.second.size(); i += 2) {
            Page(w, page.first)->ParamPanel()->ParamModefySlot(page.second.at(i), page.second.at(i + 1), VALUE_NOT_INTEGER,
                                                               true, true);
            QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
    for (const char *page : {"CAN1", "OP1", "CMP1", "DAC"})
        if (Page(w, page)->GetIPStatus() != IP_CONFIGURED)
            return QString(page) + " is not configured";
    return QString();
}

// The C650/C652 design: a labelled output on PC13, USART1 asynchronous with its transmit request
// on EDMA stream 1, a PWM channel of TMR3, ADC1's input 0 on DMA1 channel 1, the serial-wire debug
// port and TMR4 as time base; the clock as the new design has it.
inline QString MakeC650(FormConfiguration &w)
{
    const QString made = SetPinsAndPages(w, "TMR4");
    if (!made.isEmpty())
        return made;
    if (!UseRequest(w, "DMA", "ADC1", "DMA1_Channel1"))
        return "no ADC1 request on DMA1";
    if (!UseRequest(w, "EDMA", "USART1_TX", "EDMA_Stream1"))
        return "no USART1_TX request on the EDMA";
    return QString();
}

// The C650 design with the USB device class CDC on the first full-speed port and mass storage on
// the second, under FreeRTOS, whose first task starts the USB application.
inline QString MakeC650Usb(FormConfiguration &w)
{
    const QString made = MakeC650(w);
    if (!made.isEmpty())
        return made;
    for (const QString port : {QStringLiteral("USB_OTGFS1"), QStringLiteral("USB_OTGFS2")}) {
        IP_ModeAndConfiguration *page = Page(w, port);
        if (!page || !Choose(page->ModeComboBox("Mode"), "Device_Only"))
            return port;
    }
    Mid_ModeAndConfiguration *rtos = MidPageNamed(w, "FREERTOS");
    Mid_ModeAndConfiguration *usb = MidPageNamed(w, "USB_DEVICE");
    if (!rtos || rtos->GetCheckBoxList().isEmpty() || !usb || usb->GetComboBoxList().size() < 2)
        return "no FREERTOS or USB_DEVICE page with two ports";
    rtos->GetCheckBoxList().first()->setChecked(true);
    if (!Choose(usb->GetComboBoxList().at(0), "USB_DEVICE_FS1_CDC") || !Choose(usb->GetComboBoxList().at(1), "USB_DEVICE_FS2_MSC"))
        return "USB_DEVICE classes";
    return QString();
}

// The C610 design: the labelled output, USART1 and TMR3's PWM channel of the design above, printf
// on USART1, TMR1 as time base counting by its interrupt, ADC1's input 0 on DMA1 channel 1 with the
// settings the DMA page gives the request, and the serial-wire debug port.
inline QString MakeC610(FormConfiguration &w)
{
    const QString made = SetPinsAndPages(w, "TMR1");
    if (!made.isEmpty())
        return made;
    ParamSettingWidget *system = Page(w, "SYSTEM")->ParamPanel();
    if (!system)
        return "SYSTEM has no parameters";
    system->ParamModefySlot("UART_Printf", "USART1", VALUE_NOT_INTEGER, true, true);
    system->ParamModefySlot("Delay_Mode", "Interrupt", VALUE_NOT_INTEGER, true, true);
    QCoreApplication::processEvents();
    // The comparator against half the reference, blanked by TMR1 channel 4, its glitch filter on.
    IP_ModeAndConfiguration *cmp = Page(w, "CMP1");
    if (!cmp || !Choose(cmp->ModeComboBox("Non-inverting input"), "INP")
        || !Choose(cmp->ModeComboBox("Inverting input"), "VREFINT_1_2"))
        return "CMP1";
    for (const auto &setting : {std::make_pair("BlankSource", "CMP_BLANKING_TMR1_CH4"),
                                std::make_pair("GlitchFilter", "ENABLE")}) {
        cmp->ParamPanel()->ParamModefySlot(setting.first, setting.second, VALUE_NOT_INTEGER, true, true);
        QCoreApplication::processEvents();
    }
    if (cmp->GetIPStatus() != IP_CONFIGURED)
        return "CMP1 is not configured";
    return UseAdcRequestOnChannel1(w);
}

} // namespace FixtureDesign
