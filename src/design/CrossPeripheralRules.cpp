#include "CrossPeripheralRules.h"

#include "NamePattern.h"

namespace {

enum class Delivery {
    DmaList,            // the list on the page's DMA tabs only
    List,               // the list, no refresh
    ListRefresh,        // the list, then a refresh that may send the parameter list on
    ListQuietRefresh,   // the list, then a refresh that keeps the parameter list back
};

// Senders to receivers, as name patterns (NamePattern.h).
struct RuleRow {
    QStringList senders;
    QStringList receivers;
    Delivery delivery = Delivery::ListRefresh;
};

// Rules that hold on the listed series, or on every series when none is listed.
struct SeriesRule {
    QStringList series;
    RuleRow row;
};

// The rules every receiving peripheral page is tested against first, in this order; every
// one that holds applies.
const QList<SeriesRule> &GeneralIpRules()
{
    static const QList<SeriesRule> rules = {
        {{}, {{"EXINT"}, {"*"}, Delivery::DmaList}},
        {{"VN48C611", "VN48C615"}, {{"SCFG"}, {"*"}, Delivery::DmaList}},
        {{}, {{"FREERTOS"}, {"SYSTEM", "EMAC"}}},
        {{}, {{"LWIP"}, {"EMAC"}}},
    };
    return rules;
}

// The peripherals that depend on one another on a group of series.
struct SeriesGroup {
    QStringList series;
    int i2sSpiPairs = 0;            // I2Sn <-> SPIn for n = 1..this
    QList<RuleRow> pairs;           // besides the common pairs and I2S/SPI
    QStringList usbSenders;         // USB instances whose list reaches "ACC"
    bool refreshAcc = false;
};

// Pairs that every group holds.
const QList<RuleRow> &CommonPairs()
{
    static const QList<RuleRow> pairs = {
        {{"SYSTEM"}, {"TMR*"}},
        {{"TMR*"}, {"SYSTEM"}},
        {{"USART*", "UART*"}, {"SYSTEM"}},
    };
    return pairs;
}

const QList<SeriesGroup> &SeriesGroups()
{
    const Delivery quiet = Delivery::ListQuietRefresh;
    static const QList<SeriesGroup> groups = {
        {{"VN48C610"}, 2,
         {{{"TMR16", "TMR17"}, {"IRTMR"}}, {{"EXINT"}, {"ADC1"}}},
         {}, false},
        {{"VN48C611", "VN48C615"}, 2,
         {{{"TMR16", "TMR17"}, {"IRTMR"}}, {{"USART1", "USART2"}, {"IRTMR"}}, {{"EXINT"}, {"ADC1"}}},
         {}, false},
        {{"VN48E033"}, 2,
         {{{"TMR16", "TMR17"}, {"IRTMR"}}, {{"EXINT"}, {"ADC1"}}},
         {}, false},
        {{"VN48C620"}, 3,
         {{{"TMR16", "TMR17"}, {"IRTMR"}}, {{"SCFG"}, {"I2S2", "I2S3"}}, {{"EXINT"}, {"ADC1"}}},
         {"USB_OTGFS1"}, false},
        {{"VN48C618", "VN48V618"}, 3,
         {{{"TMR10", "TMR11"}, {"IRTMR"}}, {{"SCFG"}, {"I2S2", "I2S3"}}, {{"EXINT"}, {"ADC1", "DAC"}}},
         {"USB_OTGFS1"}, false},
        {{"VN48C512", "VN48C516", "VN48C697"}, 3,
         {{{"TMR10", "TMR11"}, {"IRTMR"}}, {{"SCFG"}, {"I2S2", "I2S3"}}, {{"EXINT"}, {"ADC1"}}},
         {"USB_OTGFS1"}, false},
        {{"VN48C536E", "VN48C539", "VN48V536E"}, 4,
         {{{"ADC2"}, {"ADC1"}}, {{"EXINT"}, {"ADC1", "ADC2", "DAC"}}},
         {"USBFS"}, false},
        {{"VN48C570"}, 2,
         {{{"ADC2"}, {"ADC1"}}, {{"EXINT"}, {"ADC1", "ADC2"}}},
         {"USBFS"}, false},
        {{"VN48C574", "VN48RX574"}, 2,
         {{{"EXINT"}, {"ADC1"}}, {{"CMP1"}, {"CMP2"}}},
         {}, false},
        {{"VN48C650", "VN48C652"}, 4,
         {{{"TMR10", "TMR11"}, {"IRTMR"}}, {{"SCFG"}, {"I2S2", "I2S3"}},
          {{"ADC1"}, {"ADC-Common"}, quiet}, {{"ADC-Common"}, {"ADC1", "ADC2", "ADC3"}},
          {{"EXINT"}, {"ADC1", "ADC2", "ADC3", "DAC"}}},
         {"USB_OTGFS1", "USB_OTGFS2"}, true},
        {{"VN48C680", "VN48C681", "VN48C683"}, 4,
         {{{"TMR10", "TMR11"}, {"IRTMR"}},
          {{"ADC1"}, {"ADC-Common"}, quiet}, {{"ADC-Common"}, {"ADC1", "ADC2"}},
          {{"EXINT"}, {"ADC1", "ADC2", "DAC"}}},
         {"USB_OTGFS1"}, true},
        {{"VN48D240", "VN48D244"}, 2,
         {{{"TMR10", "TMR11"}, {"IRTMR"}}, {{"USART1", "USART2"}, {"IRTMR"}},
          {{"ADC1"}, {"ADC-Common"}, quiet}, {{"ADC-Common"}, {"ADC1", "ADC2"}},
          {{"OP1", "OP2"}, {"ADC1", "ADC2"}}, {{"OP3", "OP4"}, {"ADC1"}},
          {{"EXINT"}, {"ADC1", "ADC2", "DAC"}},
          {{"CMP1", "CMP2"}, {"TMR1", "TMR9", "TMR10", "TMR11"}},
          {{"TMR1"}, {"OP1", "OP2", "OP3", "OP4"}}, {{"SYSTEM"}, {"OP1", "OP2", "OP3", "OP4"}}},
         {}, false},
    };
    return groups;
}

// Which middleware pages hear a sender. At most one row holds for a pair.
const QList<SeriesRule> &MiddlewareRules()
{
    static const QList<SeriesRule> rules = {
        {{}, {{"USB_OTGFS1", "USB_OTGFS2", "USB_OTGHS1", "USBFS", "SYSTEM"}, {"USB_DEVICE", "USB_HOST"}}},
        {{}, {{"SYSTEM", "USB_DEVICE", "USB_HOST", "LWIP"}, {"FREERTOS"}}},
        {{}, {{"FREERTOS"}, {"USB_DEVICE", "USB_HOST", "LWIP"}}},
        // An OTG core runs one role: each USB page learns which cores the other holds.
        {{}, {{"USB_DEVICE"}, {"USB_HOST"}}},
        {{}, {{"USB_HOST"}, {"USB_DEVICE"}}},
        {{}, {{"EMAC"}, {"LWIP"}}},
        {{"VN48C536E", "VN48C539", "VN48V536E", "VN48C570"}, {{"CAN1", "CAN2"}, {"USB_DEVICE"}}},
    };
    return rules;
}

struct NvicRule {
    QStringList senders;
    SemaphoreRoute::NvicAction action;
};

const QList<NvicRule> &NvicRules()
{
    static const QList<NvicRule> rules = {
        {{"SYSTEM", "USB_DEVICE", "USB_HOST"}, SemaphoreRoute::NvicAction::ApplySemaphores},
        {{"FREERTOS"}, SemaphoreRoute::NvicAction::FreeRtos},
        {{"LWIP"}, SemaphoreRoute::NvicAction::LwIp},
    };
    return rules;
}

bool SeriesMatches(const QStringList &series, const QString &name)
{
    return series.isEmpty() || series.contains(name);
}

const SeriesGroup *GroupOf(const QString &series)
{
    for (const SeriesGroup &group : SeriesGroups()) {
        if (group.series.contains(series))
            return &group;
    }
    return nullptr;
}

// The pairing rows of a group, common pairs and I2S/SPI pairs included; the first that holds
// for a pair applies.
QList<RuleRow> PairingRows(const SeriesGroup &group)
{
    QList<RuleRow> rows = CommonPairs();
    for (int n = 1; n <= group.i2sSpiPairs; ++n) {
        const QString i2s = QStringLiteral("I2S%1").arg(n);
        const QString spi = QStringLiteral("SPI%1").arg(n);
        rows.append({{i2s}, {spi}});
        rows.append({{spi}, {i2s}});
    }
    rows.append(group.pairs);
    return rows;
}

void AddDelivery(QList<SemaphoreRoute::IpAction> *actions, int page, Delivery delivery)
{
    using Action = SemaphoreRoute::IpAction;
    switch (delivery) {
    case Delivery::DmaList:
        actions->append({page, Action::PassDmaList, true});
        break;
    case Delivery::List:
        actions->append({page, Action::PassList, true});
        break;
    case Delivery::ListRefresh:
    case Delivery::ListQuietRefresh:
        actions->append({page, Action::PassList, true});
        actions->append({page, Action::Refresh, delivery == Delivery::ListRefresh});
        break;
    }
}

} // namespace

SemaphoreRoute CrossPeripheralRules::Route(const QString &series, const QString &sender,
                                           const QStringList &ipPages,
                                           const QStringList &middlewarePages)
{
    SemaphoreRoute route;

    for (const NvicRule &rule : NvicRules()) {
        if (rule.senders.contains(sender)) {
            route.nvic = rule.action;
            break;
        }
    }

    // A row holds only when its senders match: the rows are sorted out for the sender once,
    // in their order, and each page tests the receivers of those alone.
    const auto heardFrom = [&sender](const RuleRow &row) { return MatchesAnyNamePattern(row.senders, sender); };
    QList<const RuleRow *> general;
    for (const SeriesRule &rule : GeneralIpRules()) {
        if (SeriesMatches(rule.series, series) && heardFrom(rule.row))
            general.append(&rule.row);
    }
    const SeriesGroup *group = GroupOf(series);
    const QList<RuleRow> allPairing = group ? PairingRows(*group) : QList<RuleRow>();
    QList<const RuleRow *> pairing;
    for (const RuleRow &row : allPairing) {
        if (heardFrom(row))
            pairing.append(&row);
    }
    const RuleRow usbCalibration = group ? RuleRow{group->usbSenders, {"ACC"},
                                                   group->refreshAcc ? Delivery::ListRefresh
                                                                     : Delivery::List}
                                         : RuleRow{};
    const bool usbHeard = heardFrom(usbCalibration);

    for (int page = 0; page < ipPages.size(); ++page) {
        const QString &receiver = ipPages.at(page);
        if (receiver == sender)
            continue;
        for (const RuleRow *row : qAsConst(general)) {
            if (MatchesAnyNamePattern(row->receivers, receiver))
                AddDelivery(&route.ipActions, page, row->delivery);
        }
        for (const RuleRow *row : qAsConst(pairing)) {
            if (MatchesAnyNamePattern(row->receivers, receiver)) {
                AddDelivery(&route.ipActions, page, row->delivery);
                break;
            }
        }
        if (usbHeard && MatchesAnyNamePattern(usbCalibration.receivers, receiver))
            AddDelivery(&route.ipActions, page, usbCalibration.delivery);
    }

    QList<const SeriesRule *> middleware;
    for (const SeriesRule &rule : MiddlewareRules()) {
        if (SeriesMatches(rule.series, series) && heardFrom(rule.row))
            middleware.append(&rule);
    }
    for (int page = 0; page < middlewarePages.size(); ++page) {
        const QString &receiver = middlewarePages.at(page);
        if (receiver == sender)
            continue;
        for (const SeriesRule *rule : qAsConst(middleware)) {
            if (MatchesAnyNamePattern(rule->row.receivers, receiver)) {
                route.middlewarePages.append(page);
                break;
            }
        }
    }
    return route;
}
