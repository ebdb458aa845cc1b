#pragma once

// CAN emitter: fills "[#can<n> function]" of the configuration source (pins, base and bit-timing
// settings, one block per enabled acceptance filter, interrupt hints) or removes it for a disabled
// page; and the blocks of the CAN FD generation (filter enables, time stamp, time-triggered mode,
// transceiver standby) that later families run in chains of their own.
//
// The filter count comes from the design: the loops stop at Filter_Num and never run past the
// highest slot that has a Filter_<i>_Enable parameter, so an absurd count cannot stall a run.

#include "codegen/GenerateCode_ClockAware.h"

#include <functional>

// Clock-aware for the controllers whose clock source the configuration selects (CAN FD form).
class GenerateCode_CAN : public GenerateCode_ClockAware
{
public:
    using GenerateCode_ClockAware::GenerateCode_ClockAware;

    // ---- entries: store the IP pins and fill CAN1 or CAN2; another name gives false.
    bool EmitCan1Can2(QString &text);     // multiplexer families
    bool EmitCanFunction(QString &text);  // remap families: remap section, CAN1 on the lines it shares with USB
    // The filler (the IP pins stored): the filter declaration, TX and RX pins, the remap section
    // when withGmux, the settings chain.
    bool EmitCanPins(QString &text, bool withGmux);
    bool EmitCan1Pins(QString &t) { return m_instanceName == QLatin1String("CAN1") && EmitCanPins(t, false); }
    bool EmitCan2Pins(QString &t) { return m_instanceName == QLatin1String("CAN2") && EmitCanPins(t, false); }

    // ---- classic chain; sharedUsbLines: CAN1's receive-0 and transmit interrupts are the lines it
    // shares with the USB device (remap families).
    bool EmitCanConfigWith(QString &text, bool sharedUsbLines);
    bool EmitCanConfig(QString &t) { return EmitCanConfigWith(t, false); }
    bool EmitCanBaseStruct(QString &text);
    bool EmitCanBaudrate(QString &text);
    bool EmitCanFilters(QString &text);
    // "[#Enable_Filter]": one copy per enabled filter, filled by fill; no filter enabled removes it.
    bool EmitCanFilterBlocks(QString &text, const std::function<bool(int, QString &)> &fill);
    bool EmitCanInterrupts(QString &text, bool sharedUsbLines = false);
    bool EmitCanHaveFilter(QString &text);

    // ---- one filter block
    bool EmitCanFilter(int filter, QString &text);
    // Frame blocks: "Data_Remote_frame", "Data_frame", "Remote_frame" by Filter_<n>_Frame_Type.
    bool EmitCanFrame(int filter, QString &text, const QString &tag, const QString &frameType);
    bool EmitCanDataRemoteFrame(int n, QString &t);
    bool EmitCanDataFrame(int n, QString &t);
    bool EmitCanRemoteFrame(int n, QString &t);
    bool EmitCanDataFrameFilters(int n, QString &t) { return EmitCanDataFrame(n, t); }
    bool EmitCanDataRemoteFrameFilters(int n, QString &t) { return EmitCanDataRemoteFrame(n, t); }
    // Identifier blocks of a kept frame, with their mode blocks.
    bool EmitCanIdentifier(int filter, QString &text, bool extended);
    bool EmitCanStandardIdentifier(int n, QString &t) { return EmitCanIdentifier(n, t, false); }
    bool EmitCanExtendedIdentifier(int n, QString &t) { return EmitCanIdentifier(n, t, true); }
    // Mode blocks of a kept identifier block: the placeholders replaced by the filter's values.
    bool EmitCanMode(int filter, QString &text, bool extended, bool list);

    // ---- queries
    // The filter slots the loops visit: Filter_Num, no more than the slots with an enable parameter.
    int CanFilterSlotCount() const;
    bool IsAnyCanFilterEnabled() const;
    bool IsCanFilterEnabled(int filter) const;

    // ---- CAN FD blocks
    bool EmitCanFilterSet(QString &text);
    bool EmitCanTimestamp(QString &text);
    bool EmitCanTtcan(QString &text);
    bool EmitCanTransceiverStandbyMode(QString &text);
};
