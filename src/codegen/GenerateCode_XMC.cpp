#include "codegen/GenerateCode_XMC.h"

void GenerateCode_XMC::CollectXmcPins()
{
    m_ipPins = GetIPPins(m_pinList);
    m_addressPins = FilterListContaining(m_ipPins, QStringLiteral("XMC_A"));
    m_dataPins = FilterListContaining(m_ipPins, QStringLiteral("XMC_D"));
}

bool GenerateCode_XMC::EmitXmcAxPin(QString &text)
{
    return ReplacePinSectionPerPin(text, QStringLiteral("ax"), m_addressPins, QStringLiteral("XMC Ax"),
                                   [](const PinConfigRecord *pin) { return pin->signalName.toUpper(); });
}
