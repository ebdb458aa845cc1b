#include "SignalPageIndex.h"

#include "DevicePinInfo.h"

namespace {

// The names a signal is known by: the whole name and, as the pin rules compare them, the parts
// of its first word split at "/".
QStringList NamesOf(const QString &signal)
{
    QStringList names{signal.trimmed()};
    for (const QString &part : signal.split(QLatin1Char(' ')).first().trimmed().split(QLatin1Char('/'))) {
        if (!part.isEmpty() && !names.contains(part))
            names.append(part);
    }
    return names;
}

QByteArray StateOf(const MCUPinsBaseInfo &pin)
{
    QByteArray state = pin.PinName.toUtf8();
    for (const PinFunctionInfo &function : pin.FunctionList) {
        state += '\x1f' + QByteArray::number(function.State) + '\x1e' + function.Func.toUtf8() + '\x1e'
                 + function.IOMode.toUtf8() + '\x1e' + function.UserLabel.toUtf8() + '\x1e' + function.InPin.toUtf8()
                 + '\x1e' + function.TMRHolders.join(QLatin1Char(',')).toUtf8() + '\x1e'
                 + (function.TMRHeld ? '1' : '0') + (function.Multi ? '1' : '0');
    }
    return state;
}

} // namespace

void SignalPageIndex::Clear()
{
    m_pagesBySignal.clear();
    m_pinStates.clear();
}

void SignalPageIndex::AddPage(const QString &page, const QStringList &signalNames)
{
    for (const QString &signal : signalNames) {
        for (const QString &name : NamesOf(signal))
            m_pagesBySignal[name].insert(page);
    }
}

bool SignalPageIndex::PagesTouched(const DevicePinInfo &pins, QSet<QString> *pages)
{
    QVector<QByteArray> states;
    states.reserve(pins.pinsList.size());
    for (const MCUPinsBaseInfo &pin : pins.pinsList)
        states.append(StateOf(pin));
    const bool comparable = states.size() == m_pinStates.size();
    if (comparable && pages) {
        for (int i = 0; i < states.size(); ++i) {
            if (states.at(i) == m_pinStates.at(i))
                continue;
            for (const PinFunctionInfo &function : pins.pinsList.at(i).FunctionList) {
                for (const QString &name : NamesOf(function.Func))
                    *pages += m_pagesBySignal.value(name);
            }
        }
    }
    m_pinStates = states;
    return comparable;
}
