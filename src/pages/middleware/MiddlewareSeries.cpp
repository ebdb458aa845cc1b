#include "MiddlewareSeries.h"

#include <QStringList>

namespace MiddlewareSeries {
namespace {

struct SeriesRow {
    QStringList series;
    QStringList middlewares;
};

const QList<SeriesRow> &SeriesTable()
{
    static const QList<SeriesRow> rows = {
        {{"VN48C610", "VN48E033", "VN48D240", "VN48D244", "VN48C611", "VN48C615"}, {"FREERTOS"}},
        {{"VN48C536E", "VN48C539", "VN48V536E"}, {"USB_DEVICE", "FREERTOS", "LWIP"}},
        {{"VN48C570"}, {"USB_DEVICE", "FREERTOS"}},
        {{"VN48C618", "VN48V618", "VN48C620", "VN48C574", "VN48RX574", "VN48C516", "VN48C512", "VN48C697"},
         {"USB_DEVICE", "USB_HOST", "FREERTOS"}},
        {{"VN48C650", "VN48C652", "VN48C680", "VN48C681", "VN48C683"}, {"USB_DEVICE", "USB_HOST", "FREERTOS", "LWIP"}},
    };
    return rows;
}

} // namespace

bool Evaluates(const QString &series, const QString &middleware)
{
    for (const SeriesRow &row : SeriesTable()) {
        if (row.series.contains(series))
            return row.middlewares.contains(middleware);
    }
    return false;
}

UseRule RuleOf(const QString &middleware)
{
    if (middleware == QLatin1String("USB_DEVICE") || middleware == QLatin1String("USB_HOST"))
        return UseRule::AnyComboSelected;
    return UseRule::AnyBoxChecked;
}

bool UsedAfterChange(const QString &series, const QString &middleware, bool previouslyUsed,
                     const QList<int> &comboIndexes, const QList<bool> &boxesChecked)
{
    if (!Evaluates(series, middleware))
        return previouslyUsed;
    if (RuleOf(middleware) == UseRule::AnyComboSelected) {
        for (int index : comboIndexes)
            if (index != 0)
                return true;
        return false;
    }
    return boxesChecked.contains(true);
}

ConfigTools ToolsShown(const QString &middleware, bool used)
{
    ConfigTools tools;
    tools.reset = used;
    tools.search = used && middleware == QLatin1String("LWIP");
    return tools;
}

int ResetButtonWidth(int uiLanguage)
{
    return uiLanguage == 0 ? 120 : 80;
}

} // namespace MiddlewareSeries
