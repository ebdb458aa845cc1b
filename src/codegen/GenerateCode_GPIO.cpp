#include "codegen/GenerateCode_GPIO.h"

#include <QRegExp>

namespace {

const QString kPadPattern = QStringLiteral("P[A-Z][0-9]+");

} // namespace

GenerateCode_GPIO::GenerateCode_GPIO(int chipKind, QString instanceName)
    : GenerateCode_IP(chipKind, instanceName)
{
}

GenerateCode_GPIO::~GenerateCode_GPIO() = default;

void GenerateCode_GPIO::ReleaseOwnedPins()
{
    if (m_ownedPins.empty())
        return;
    auto owned = [this](PinConfigRecord *pin) {
        for (const auto &p : m_ownedPins) {
            if (p.get() == pin)
                return true;
        }
        return false;
    };
    for (QList<PinConfigRecord *> *list :
         {&m_pinList, &m_ipPins, &m_outputPins, &m_inputPins, &m_analogPins, &m_eventoutPins}) {
        QList<PinConfigRecord *> kept;
        for (PinConfigRecord *pin : *list) {
            if (!owned(pin))
                kept << pin;
        }
        *list = kept;
    }
    m_ownedPins.clear();
}

void GenerateCode_GPIO::ClassifyGpioPins()
{
    if (m_notUsedPinAnalog) {
        std::vector<std::unique_ptr<PinConfigRecord>> made;
        QList<PinConfigRecord *> expanded;
        QRegExp pad(kPadPattern);
        for (const PinConfigRecord *pin : m_pinList) {
            if (!pin)
                continue;
            // A package pin that names two pads ("PA9/PA11") gives one record per pad.
            for (const QString &part : pin->packagePinName.split(QLatin1Char('/'))) {
                if (pad.indexIn(part) < 0)
                    continue;
                auto record = std::make_unique<PinConfigRecord>(*pin);
                record->pinName = pad.cap(0);
                record->copied = false;
                expanded << record.get();
                made.push_back(std::move(record));
            }
        }
        for (PinConfigRecord *pin : expanded) {
            if (pin->signalName.trimmed().isEmpty() && pad.indexIn(pin->packagePinName) >= 0) {
                pin->signalName = QStringLiteral("GPIO_Analog");
                pin->gpioModeName = QStringLiteral("Analog");
                pin->listed = true;
            }
        }
        // The records of an earlier pass go only after the new ones were copied from them.
        ReleaseOwnedPins();
        m_ownedPins = std::move(made);
        m_pinList = expanded;
    }
    m_outputPins = GetPinsBySignal(m_pinList, QStringLiteral("GPIO_Output"));
    m_inputPins = GetPinsBySignal(m_pinList, QStringLiteral("GPIO_Input"));
    m_analogPins = GetPinsBySignal(m_pinList, QStringLiteral("GPIO_Analog"));
    m_eventoutPins = GetPinsBySignal(m_pinList, QStringLiteral("EVENTOUT"));
    m_ipPins << m_outputPins << m_inputPins << m_analogPins << m_eventoutPins;
}

bool GenerateCode_GPIO::IsGpioInitNeeded()
{
    ClassifyGpioPins();
    const bool needed = !m_ipPins.isEmpty();
    if (m_notUsedPinAnalog) {
        ReleaseOwnedPins();
        m_pinList.clear();
    }
    return needed;
}
