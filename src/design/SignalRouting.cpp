/*
 * Answers routing questions from two static tables: which clock feeds an instance drives on a
 * series, and which pages take a sender's parameters. ClockFeeds and FeedSources read the same
 * feed table in opposite directions, so a row added there changes both. The functions keep no
 * state between calls; the tables are built on first use and never change afterwards.
 */
#include "SignalRouting.h"

#include "NamePattern.h"

namespace {

using Feed = SignalRouting::ClockFeed;

struct FeedRow {
    QString instance;
    Feed feed;
};

// Instances whose configured state the clock tree follows, by series; an empty series list
// holds on every series. Every group that names an instance applies, in table order.
struct FeedGroup {
    // Compared as whole names, case included, unlike the series in ParamRow, which are patterns.
    QStringList series;
    QList<FeedRow> feeds;
};

const QList<FeedGroup> &FeedTable()
{
    static const QList<FeedGroup> table = {
        {{}, {{"FREERTOS", Feed::FreeRTOS}}},
        {{"VN48C610"}, {{"ADC1", Feed::ADC1}}},
        {{"VN48C618", "VN48V618"},
         {{"USART1", Feed::USART1}, {"USART2", Feed::USART2}, {"USART3", Feed::USART3},
          {"I2C1", Feed::I2C1}, {"ADC1", Feed::ADC1}, {"USB_OTGFS1", Feed::USB}}},
        {{"VN48E033"},
         {{"USART1", Feed::USART1}, {"USART2", Feed::USART2}, {"I2C1", Feed::I2C1},
          {"ADC1", Feed::ADC1}}},
        {{"VN48C620"}, {{"ADC1", Feed::ADC1}, {"USB_OTGFS1", Feed::USB}}},
        {{"VN48C536E", "VN48C539", "VN48V536E", "VN48C570"},
         {{"USBFS", Feed::USB}, {"USB_DEVICE", Feed::USB}, {"ADC1", Feed::ADC1}, {"ADC2", Feed::ADC2},
          {"ADC3", Feed::ADC3}}},
        {{"VN48C574", "VN48RX574"}, {{"USB_OTGFS1", Feed::USB}, {"ADC1", Feed::ADC1}}},
        {{"VN48C512", "VN48C516", "VN48C697"},
         {{"USB_OTGFS1", Feed::USBOTGFS1WithHS}, {"USB_OTGHS1", Feed::USBOTGHS1},
          {"ADC1", Feed::ADC1}, {"I2SF5", Feed::I2SF5}}},
        // One full-speed core: a USB class runs on it.
        {{"VN48C512", "VN48C516"}, {{"USB_DEVICE", Feed::USBOTGFS1WithHS}, {"USB_HOST", Feed::USBOTGFS1WithHS}}},
        {{"VN48C650", "VN48C652"},
         {{"USB_OTGFS1", Feed::USBOTGFS1}, {"USB_OTGFS2", Feed::USBOTGFS2}, {"ADC1", Feed::ADC1},
          {"ADC2", Feed::ADC2}, {"ADC3", Feed::ADC3}}},
        {{"VN48D240", "VN48D244"}, {{"CAN1", Feed::CAN1}, {"ADC1", Feed::ADC1}, {"ADC2", Feed::ADC2}}},
        {{"VN48C680", "VN48C681", "VN48C683"},
         {{"USB_OTGFS1", Feed::USB}, {"ADC1", Feed::ADC1}, {"ADC2", Feed::ADC2},
          {"CAN1", Feed::CAN1}, {"CAN2", Feed::CAN2}, {"CAN3", Feed::CAN3}, {"I2SF5", Feed::I2SF5}}},
        {{"VN48C611", "VN48C615"}, {{"CAN1", Feed::CAN1}, {"ADC1", Feed::ADC1}}},
    };
    return table;
}

// ADC pages that take the parameter list of a sender, by series (name patterns).
struct ParamRow {
    QStringList series;
    QStringList senders;
    QStringList receivers;
    // When set, only the first of several pages with the same name takes the list.
    bool firstPageOnly;
};

const QList<ParamRow> &ParamTable()
{
    static const QStringList adcCommonSeries = {"VN48C650", "VN48C652", "VN48D240", "VN48D244",
                                                "VN48C680", "VN48C681", "VN48C683"};
    // Row order matters: for each page, the first row that matches series, sender and receiver
    // decides alone.
    static const QList<ParamRow> table = {
        {{"VN48C536E", "VN48C539", "VN48V536E", "VN48C570"}, {"*"}, {"ADC2"}, true},
        {adcCommonSeries, {"ADC-Common"}, {"ADC1", "ADC2", "ADC3"}, false},
        {adcCommonSeries, {"ADC1"}, {"ADC2", "ADC3"}, false},
    };
    return table;
}

} // namespace

bool SignalRouting::IsStatusIgnored(const QString &ipName)
{
    return ipName.contains(QLatin1String("DMA"));
}

bool SignalRouting::PinButtonInError(IPSTATUS received, const QList<IPSTATUS> &pageStatuses)
{
    // IP_ERROR is tested as a bit, so a status that carries other flags as well still counts as an
    // error.
    if (received & IP_ERROR)
        return true;
    for (IPSTATUS status : pageStatuses) {
        if (status & IP_ERROR)
            return true;
    }
    return false;
}

QList<SignalRouting::ClockFeed> SignalRouting::ClockFeeds(const QString &series, const QString &ipName)
{
    QList<ClockFeed> feeds;
    for (const FeedGroup &group : FeedTable()) {
        // Groups add up instead of the first one winning: on VN48C512 "USB_OTGFS1" is found in the
        // large group and "USB_DEVICE" in the one after it, while on VN48C697 "USB_DEVICE" finds
        // no feed at all.
        if (!group.series.isEmpty() && !group.series.contains(series))
            continue;
        for (const FeedRow &row : group.feeds) {
            if (row.instance == ipName) {
                feeds.append(row.feed);
                // Leaves this group only, so an instance gets at most one feed from each group and
                // later groups are still searched.
                break;
            }
        }
    }
    return feeds;
}

QStringList SignalRouting::FeedSources(const QString &series, ClockFeed feed)
{
    QStringList sources;
    for (const FeedGroup &group : FeedTable()) {
        if (!group.series.isEmpty() && !group.series.contains(series))
            continue;
        for (const FeedRow &row : group.feeds) {
            // For USBOTGFS1WithHS on VN48C516 this collects USB_OTGFS1, USB_DEVICE and USB_HOST;
            // an instance listed in several groups would be returned once.
            if (row.feed == feed && !sources.contains(row.instance))
                sources.append(row.instance);
        }
    }
    return sources;
}

QList<int> SignalRouting::AdcParamReceivers(const QString &series, const QString &sender,
                                            const QStringList &ipPages)
{
    QList<int> pages;
    for (int page = 0; page < ipPages.size(); ++page) {
        for (const ParamRow &row : ParamTable()) {
            if (!row.series.contains(series) || !MatchesAnyNamePattern(row.senders, sender)
                || !MatchesAnyNamePattern(row.receivers, ipPages.at(page)))
                continue;
            // indexOf finds the first page of that name: with pages ADC1, ADC2, ADC2 and such a
            // row matching ADC2, index 1 is taken and index 2 is not.
            if (!row.firstPageOnly || ipPages.indexOf(ipPages.at(page)) == page)
                pages.append(page);
            // Reached even when the page was turned down just above, so no later row can add it,
            // and no index appears twice.
            break;
        }
    }
    return pages;
}
