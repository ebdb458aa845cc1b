#pragma once

#include "chipdb/ChipDbTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// The relay tables of the window's status and parameter routing: which clock facade operation
// a peripheral's configured state feeds on each series, and which ADC pages take a parameter
// list. Tables read by one function each; the window's slots call them.
class SignalRouting
{
public:
    // Clock facade operations that follow a page's configured state.
    enum class ClockFeed {
        FreeRTOS,
        USB,
        USBOTGFS1,
        USBOTGFS1WithHS,
        USBOTGFS2,
        USBOTGHS1,
        ADC1,
        ADC2,
        ADC3,
        CAN1,
        CAN2,
        CAN3,
        I2C1,
        I2SF5,
        USART1,
        USART2,
        USART3,
    };

    // Status flags of an instance whose name holds "DMA" are not routed at all.
    static bool IsStatusIgnored(const QString &ipName);
    // The "Pin out & Configuration" button shows the error icon when the received status or
    // the current status of any peripheral or middleware page has the error bit.
    static bool PinButtonInError(IPSTATUS received, const QList<IPSTATUS> &pageStatuses);
    // The clock facade operations a status of `ipName` feeds on `series`, in call order.
    static QList<ClockFeed> ClockFeeds(const QString &series, const QString &ipName);
    // Every instance that feeds `feed` on `series`: the feed is on while any of them is configured
    // (a USB peripheral and the USB class that runs on it).
    static QStringList FeedSources(const QString &series, ClockFeed feed);
    // Indexes of the peripheral pages that take a parameter list sent by `sender`, page order.
    static QList<int> AdcParamReceivers(const QString &series, const QString &sender,
                                        const QStringList &ipPages);

    // Calls the facade operation of a feed with the configured state.
    template <class Clock>
    static void CallClockFeed(Clock *clock, ClockFeed feed, bool configured);
};

template <class Clock>
void SignalRouting::CallClockFeed(Clock *clock, ClockFeed feed, bool configured)
{
    // Indexed by ClockFeed.
    static void (Clock::*const operations[])(bool) = {
        &Clock::SetFreeRTOSEnable,        &Clock::SetUSBEnable,
        &Clock::SetUSBOTGFS1Enable,       &Clock::SetUSBOTGFS1EnableWithHS,
        &Clock::SetUSBOTGFS2Enable,       &Clock::SetUSBOTGHS1Enable,
        &Clock::SetADC1Enable,            &Clock::SetADC2Enable,
        &Clock::SetADC3Enable,            &Clock::SetCAN1Enable,
        &Clock::SetCAN2Enable,            &Clock::SetCAN3Enable,
        &Clock::SetI2C1Enable,            &Clock::SetI2SF5Enable,
        &Clock::SetUSART1Enable,          &Clock::SetUSART2Enable,
        &Clock::SetUSART3Enable,
    };
    static_assert(sizeof(operations) / sizeof(operations[0]) == int(ClockFeed::USART3) + 1,
                  "one operation per clock feed");
    // Taken out first: GCC 12's bounds sanitizer mangles the index of a call made straight
    // through an array element of member function pointers.
    void (Clock::*const operation)(bool) = operations[int(feed)];
    if (clock)
        (clock->*operation)(configured);
}
