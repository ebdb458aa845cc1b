#include "ParamRules.h"

#include "chipdb/ValueHelpers.h"

#include <cmath>

// The USART baud-rate limits for the instance clock, the baud rate the integer divider reaches,
// and the largest identifier of the receiver-mute and Modbus modes.

namespace {

// Nearest integer, halves up.
double RoundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// The divider after "/" of a clock-relative limit such as "PCLK/16"; false unless the text has
// exactly one "/".
bool LimitDivider(const QString &limit, quint32 *divider)
{
    const QStringList parts = limit.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return false;
    *divider = parts.at(1).toUInt();
    return true;
}

} // namespace

void ParamRules::UpdateUSARTBaudRate()
{
    const QString baudName = QStringLiteral("BaudRate");
    const RefParameter baud = GetRefParameterByName(baudName);
    quint32 dMax = 0, dMin = 0;
    if (!LimitDivider(baud.Max, &dMax) || !LimitDivider(baud.Min, &dMin))
        return;
    const double f = InstanceClockHz();
    // A zero divider gives no limit rather than a division by zero.
    for (RefParameter &param : refParameterList) {
        if (param.Name != baudName)
            continue;
        if (dMax != 0)
            param.Max = QString::number(TruncateToUInt(f / dMax));
        if (dMin != 0)
            param.Min = QString::number(TruncateToUInt(f / dMin));
    }
    // A baud rate of 0, or a clock too slow for it (a divider of 0), reaches no rate: the real
    // rate is 0 and the row shows the range error. Left as it was, it would keep what an earlier
    // clock reached, which a design opened again, coming another way, does not have.
    const quint32 wanted = TextToUInt(nullptr, baud.CurrentValue);
    const double divider = wanted == 0 ? 0.0 : RoundHalfUp(f / wanted);
    const quint32 real = divider == 0.0 ? 0 : TruncateToUInt(RoundHalfUp(f / divider));
    const QString typeName = baud.CurrentValue.startsWith(QLatin1String("0x")) ? QStringLiteral("hexadecimal")
                                                                               : QString();
    SetValueOf(QStringLiteral("RealBaudRate"), FormatValueByTypeName(real, typeName));
}

void ParamRules::UpdateUSARTIDRange()
{
    const QString virtualMode = ValueOf(QStringLiteral("VirtualMode"));
    const bool mute = virtualMode == QLatin1String("VM_RECEIVERMUTE");
    if (!mute && virtualMode != QLatin1String("VM_MODBUS"))
        return;
    const QString length = ValueOf(QStringLiteral("Databitnum"));
    bool ok = false;
    const int dataBits = length.mid(length.lastIndexOf(QLatin1Char('_')) + 1, 1).toInt(&ok);
    if (!ok)
        return;
    const bool parity = ValueOf(QStringLiteral("Parityselection")) != QLatin1String("USART_PARITY_NONE");
    int bits = 0;
    if (mute) {
        bits = dataBits - (parity ? 2 : 1);
        if (ValueOf(QStringLiteral("USARTIDBit")) == QLatin1String("USART_ID_FIXED_4_BIT"))
            bits = 4;
    } else {
        bits = qMin(dataBits - (parity ? 1 : 0), 8);
    }
    // A frame too short for any identifier bit leaves the limit as the description gives it.
    if (bits < 0)
        return;
    const quint32 largest = (quint32(1) << bits) - 1;
    for (RefParameter &param : refParameterList)
        if (param.Name == QLatin1String("USARTID"))
            param.Max = QString::number(largest);
}
