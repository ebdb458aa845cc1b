#pragma once

// External memory controller emitter. Holds the instance's address and data pins apart; the
// address pins fill one "[#ax pin]" block each.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_XMC : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Stores the IP pins and splits them: signals holding "XMC_A" are address pins, "XMC_D" data pins.
    void CollectXmcPins();
    QList<PinConfigRecord *> AddressPins() const { return m_addressPins; }
    QList<PinConfigRecord *> DataPins() const { return m_dataPins; }

    // On the body of "[#xmc_gpio function]": one filled "[#ax pin]" per address pin, its comment
    // naming the signal; no address pin removes the block.
    bool EmitXmcAxPin(QString &text);

protected:
    QList<PinConfigRecord *> m_addressPins;
    QList<PinConfigRecord *> m_dataPins;
};
