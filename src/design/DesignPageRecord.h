#pragma once

#include "chipdb/ChipDbTypes.h"
#include "chipdb/DesignRecords.h"
#include "chipdb/DeviceRecords.h"

// The kinds of page a design has.
enum class DesignPageKind { Peripheral, Middleware, Dma, Nvic, Gpio, Clock };

// What a page holds of the design, as plain data: what a generation run reads of it.
struct DesignPageRecord {
    DesignPageKind kind = DesignPageKind::Peripheral;
    IpPageRecord page;   // instance, IP and group names, enabled flag, modes, parameters
};

// The record of a page of the module `item` with that status and those parameters.
inline DesignPageRecord PageRecordOf(DesignPageKind kind, const IPListItem &item, IPSTATUS status,
                                     const QList<RefParameter> &parameters = {},
                                     const QList<ModeSelection> &modes = {})
{
    DesignPageRecord record;
    record.kind = kind;
    record.page.InstanceName = item.InstanceName;
    record.page.Name = item.Name;
    record.page.GroupName = item.GroupName;
    record.page.Enabled = status & IP_CONFIGURED;
    record.page.Parameters = parameters;
    record.page.Modes = modes;
    return record;
}
