#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"
#include "services/MessageService.h"

// The serial clocks that follow the instance clock: the SPI clock and the divisions that would
// exceed its maximum, the SPI memory interface clock and the SDIO card clock.

namespace {

// The divider of a division value: the part after its last "_", or the whole value; 0 when it
// does not read or is 0, so that no division by it happens.
quint32 DividerOf(const QString &value)
{
    bool ok = false;
    const quint32 divider = TextToUInt(&ok, value.mid(value.lastIndexOf(QLatin1Char('_')) + 1));
    return ok ? divider : 0;
}

} // namespace

void ParamRules::UpdateSPIParams()
{
    const uint ti = ValueOf(QStringLiteral("TIMode")) == QLatin1String("SPI_TIMODE_ENABLE");
    const uint cpol = ValueOf(QStringLiteral("CLKPolarity")) == QLatin1String("SPI_CLOCK_POLARITY_HIGH");
    const uint cpha = ValueOf(QStringLiteral("CLKPhase")) == QLatin1String("SPI_CLOCK_PHASE_2EDGE");
    const uint lsb = ValueOf(QStringLiteral("FirstBit")) == QLatin1String("SPI_FIRST_BIT_LSB");
    emit SendSPIParamValue(ti, cpol, cpha, lsb);

    const double f = InstanceClockHz();
    const QString division = QStringLiteral("ClkDivision");
    // A maximum of 0 or none sets no limit.
    const double maxF = GetRefParameterByName(QStringLiteral("ClockFrequency")).Max.toDouble();
    if (maxF > 0.0) {
        for (RefParameter &param : refParameterList) {
            if (param.Name != division)
                continue;
            for (PossibleValue &entry : param.PossibleValues) {
                const quint32 d = DividerOf(entry.Value);
                if (d != 0 && f / d > maxF)
                    entry.disabled = true;
            }
        }
    }
    if (const quint32 d = DividerOf(ValueOf(division)))
        SetNumberOf(QStringLiteral("ClockFrequency"), TruncateToUInt(f / d));
}

void ParamRules::CheckSPIClkDivision(QString paramName, QString paramValue)
{
    if (paramName != QLatin1String("ClkDivision"))
        return;
    const RefParameter division = GetRefParameterByName(paramName);
    bool chosenDisabled = false;
    for (const PossibleValue &entry : division.PossibleValues) {
        if (entry.Value == paramValue) {
            chosenDisabled = entry.disabled;
            break;
        }
    }
    if (!chosenDisabled)
        return;
    const double mhz = clocks.GetIPClock(ipName);
    const quint32 fi = TruncateToUInt(mhz * 1000.0 * 1000.0);
    const quint32 m = TextToUInt(nullptr, GetRefParameterByName(QStringLiteral("ClockFrequency")).Max);
    // Without a maximum nothing is too fast.
    if (m == 0)
        return;
    const quint32 q = fi / m;
    const quint32 rem = fi % m;
    quint32 suggestion = q;
    for (const PossibleValue &entry : division.PossibleValues) {
        const quint32 v = TextToUInt(nullptr, entry.DisplayComment);
        if (rem == 0 ? v >= q : v > q) {
            suggestion = v;
            break;
        }
    }
    const QString quoted = QLatin1Char('"') + division.DisplayComment + QLatin1Char('"');
    MessageService::Message message;
    message.kind = MessageService::Kind::Error;
    message.title = tr("Error");
    message.text = quoted + tr(" parameter setting is incorrect. ") + ValueOf(QStringLiteral("CLOCK_SOURCE"))
                   + tr(" Clock Frequency is ") + QString::number(mhz, 'f', 3) + QLatin1String("MHz")
                   + tr(". Please set ") + quoted + tr(" more than ") + QString::number(suggestion);
    message.buttons = QMessageBox::Ok;
    message.buttonTexts = {{QMessageBox::Ok, tr("Ok")}};
    MessageService::instance().show(nullptr, message);
}

void ParamRules::UpdateSPIMClock()
{
    SetNumberOf(QStringLiteral("ClockSpeed"), TruncateToUInt(InstanceClockHz()));
}

void ParamRules::UpdateSDIOClock()
{
    const double f = InstanceClockHz();
    quint32 clock = 0;
    if (ValueOf(QStringLiteral("Clock_divider_bypass")) == QLatin1String("TRUE")) {
        clock = TruncateToUInt(f);
    } else {
        bool ok = false;
        const quint32 d = TextToUInt(&ok, ValueOf(QStringLiteral("Clock_division")));
        if (!ok)
            return;
        clock = TruncateToUInt(f / (double(d) + 2.0));
    }
    SetNumberOf(QStringLiteral("ClockFrequency"), clock);
}
