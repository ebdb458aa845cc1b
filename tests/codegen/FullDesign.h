#pragma once
// The full design of a device, as the full-design build makes it and the generated-file digests
// repeat it without the cross build.

#include "ShippedDesign.h"

#include <QRegularExpression>
#include <QSet>

namespace FullDesign {

// The full design of a device: every peripheral page on, each instance's signals on its last
// remap group where the database has groups, the rest on free pads, two external interrupt lines,
// DMA requests on every channel and EDMA requests on every stream, every interrupt, FreeRTOS with
// tasks, queues, timers and the other objects, a USB device CDC (and a host MSC on the second OTG
// core where the series has one), lwIP under the kernel where the series has a MAC.
// With monitor the power controller's voltage monitor is on; otherwise its page is on with
// nothing to set, so it writes no function.
inline bool SeriesOffers(const ShippedDesigns::Design &d, const QString &middleware)
{
    for (const IPListItem &item : d.model.m_middlewareList)
        if (item.InstanceName == middleware)
            return true;
    return false;
}

inline bool MakeFullDesign(ShippedDesigns::Design &d, const QString &series, const QString &device, bool monitor)
{
    if (!d.Load(series, device))
        return false;
    d.EnsureRtosPage();
    d.PlaceRemapGroups();
    d.AllOn();
    // One request per EDMA stream where the family has the EDMA, of peripherals the DMA does not serve.
    QSet<QString> onDma, streams;
    for (const DMARequest *request : qAsConst(d.requests))
        if (request->state == DMARequest::InUse)
            onDma << request->Name;
    for (DMARequest *request : qAsConst(d.edmaRequests)) {
        if (onDma.contains(request->Name))
            continue;
        for (const DMAPlacement &placement : request->placements)
            if (placement.target.contains("_Stream") && !streams.contains(placement.target)) {
                streams << placement.target;
                ShippedDesigns::Design::SetUpRequest(request, placement.target);
                break;
            }
    }
    // Two external interrupt lines on pads left free.
    QSet<QString> used;
    QSet<int> lines;
    for (const PinConfigRecord *pin : qAsConst(d.pins))
        used << pin->pinName;
    for (const GpioPinDescription *pad : d.model.m_gpioPinTable) {
        const QRegularExpressionMatch port = QRegularExpression("^P[A-H](\\d+)$").match(pad->Name);
        if (lines.size() < 2 && port.hasMatch() && !used.contains(pad->Name) && !lines.contains(port.captured(1).toInt())) {
            lines << port.captured(1).toInt();
            d.AddPin(pad->Name, "EXINT" + port.captured(1));
        }
    }
    if (monitor)
        d.SetParam("PWC", "VoltageMonitoring", "TRUE");
    const bool otg = d.kind == CHIP_C512 || d.kind == CHIP_C516 || d.kind == CHIP_C697;
    if (otg) {
        if (!d.AddUsedMidPage("USB_DEVICE", {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC"}))
            return false;
        if (d.kind == CHIP_C697 && !d.AddUsedMidPage("USB_HOST", {"USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC"}))
            return false;
    } else if (SeriesOffers(d, "USB_DEVICE") && !d.UseUsbDevice(series, "CDC")) {
        // The device-only core and the one OTG core of the C574 and RX574: the FS1 names.
        return false;
    }
    if (d.Page("EMAC")) {
        d.AddLwipPage(true, true);
        // The kernel's page hears that lwIP is in use, as the page's model tells it.
        d.SetMidParam("LWIP_MID_STATUS", "1");
    }
    return true;
}

} // namespace FullDesign
