#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"
#include "clock/pages/VN48PLLConfig.h"
#include "services/MessageService.h"

#include <limits>

namespace {

// The facade that the page hands to the panel once both exist; no facade, no clock.
class FacadeClocks : public RuleClocks
{
public:
    explicit FacadeClocks(VN48PLLConfig *const *facade) : facade(facade) {}
    double GetIPClock(QString ipName) const override
    {
        return (facade && *facade) ? (*facade)->GetIPClock(ipName) : 0.0;
    }
    double GetAPB2Clock() const override { return (facade && *facade) ? (*facade)->GetAPB2Clock() : 0.0; }

private:
    VN48PLLConfig *const *facade;
};

} // namespace

quint32 TruncateToUInt(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<quint32>::max()))
        return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(value);
}

ParamRules::ParamRules(QString series, QString instanceName, QList<RefParameter> &parameters,
                       const RuleClocks &clocks, QObject *parent)
    : QObject(parent), seriesName(series), ipName(instanceName), refParameterList(parameters), clocks(clocks)
{
}

ParamRules::ParamRules(QString series, QString instanceName, QList<RefParameter> &parameters,
                       VN48PLLConfig *const *clockFacade, QObject *parent)
    : QObject(parent), seriesName(series), ipName(instanceName), refParameterList(parameters),
      ownClocks(new FacadeClocks(clockFacade)), clocks(*ownClocks)
{
}

ParamRules::~ParamRules() = default;

RefParameter ParamRules::GetRefParameterByName(QString name) const
{
    for (const RefParameter &param : refParameterList)
        if (param.Name == name)
            return param;
    return RefParameter();
}

QString ParamRules::ValueOf(QString name) const
{
    for (const RefParameter &param : refParameterList)
        if (param.Name == name)
            return param.CurrentValue;
    return QString();
}

void ParamRules::SetValueOf(QString name, QString value)
{
    for (RefParameter &param : refParameterList)
        if (param.Name == name)
            param.CurrentValue = value;
}

void ParamRules::SetNumberOf(QString name, quint32 value)
{
    for (RefParameter &param : refParameterList)
        if (param.Name == name)
            param.CurrentValue = FormatValueByType(value, param.CurrentValueType);
}

double ParamRules::InstanceClockHz() const
{
    return clocks.GetIPClock(ipName) * 1000.0 * 1000.0;
}

void ParamRules::SetFirstValueOf(QString name, QString value)
{
    for (RefParameter &param : refParameterList) {
        if (param.Name == name) {
            param.CurrentValue = value;
            return;
        }
    }
}

void ParamRules::SetFirstLimitsOf(QString name, const QString *max, const QString *min)
{
    for (RefParameter &param : refParameterList) {
        if (param.Name == name) {
            if (max)
                param.Max = *max;
            if (min)
                param.Min = *min;
            return;
        }
    }
}

quint32 SuffixDivider(const QString &value)
{
    bool ok = false;
    const quint32 divider = TextToUInt(&ok, value.mid(value.lastIndexOf(QLatin1Char('_')) + 1));
    return ok ? divider : 0;
}

bool ParamRules::IsChosenEntryDisabled(const RefParameter &param, const QString &value)
{
    for (const PossibleValue &entry : param.PossibleValues)
        if (entry.Value == value)
            return entry.disabled;
    return false;
}

void ParamRules::ShowRuleError(const QString &text)
{
    MessageService::Message message;
    message.kind = MessageService::Kind::Error;
    message.title = tr("Error");
    message.text = text;
    message.buttons = QMessageBox::Ok;
    message.buttonTexts = {{QMessageBox::Ok, tr("Ok")}};
    MessageService::instance().show(nullptr, message);
}
