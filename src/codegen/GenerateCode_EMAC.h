#pragma once

#include "codegen/GenerateCode_IP.h"

// Ethernet MAC emitter. In the configuration header it writes the PHY defines ("[#emac define]":
// the fitted chip's name, register addresses and bits, with lwIP the declarations of the MAC
// address and control structure) and keeps the prototypes; in the source it keeps the globals and
// fills "[#emac function]" (speed block of the chip, pins, remaps, interface, control parameters,
// MAC address, wake-up line, remarks); in main.c it keeps the call of fb_emac_init unless lwIP
// runs under FreeRTOS, whose task makes that call.
class GenerateCode_EMAC : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // ---- configuration header
    bool EmitEmacHeader(QString &text) { return EmitEmacDefineSection(text); }
    bool EmitEmacDefineSection(QString &text);
    bool EmitEmacPhyDefines(QString &body);
    // Keeps the chip block of phy ("[#DM9162 define]", "[#LAN8720 define]", or "[#Other_PHY define]"
    // for any other chip) and removes the others; an absent block is skipped. Always true.
    bool ReplacePhyDefineSection(QString &text, QString phy);
    // The eleven "#define PHY_<NAME> (<value>)" lines from "<phy><suffix>"; a blank parameter keeps
    // the template's value. False at the first line the template lacks.
    bool ReplacePhyDefines(QString &body, QString phy);
    bool EmitLwipEnableSection(QString &body);

    // ---- main.c
    bool EmitEmacFunctionBlock(QString &text) { return EmitEmacFunctionSection(text); }
    bool EmitEmacFunctionSection(QString &text);

    // ---- configuration source
    bool EmitEmacFunction(QString &text);
    bool EmitEmacSection(QString &text);
    bool EmitEmacExintWakeUp(QString &body);
    // One filled copy of "[#emac pin]" per EMAC pin, its comment naming the signal without "EMAC_".
    bool EmitEmacPins(QString &body);
    bool EmitEmacConfig(QString &body);
    bool EmitEmacInterfaceMode(QString &body);
    bool EmitEmacControlParams(QString &body);
    // Six ":"-separated parts of MAC_address into macaddr[0..5]; false, naming the parameter, for
    // any other count or a part that is not two hexadecimal digits.
    bool EmitEmacMacAddress(QString &body);
    bool EmitEmacExintWakeupSection(QString &body);
    bool EmitEmacInterruptRemarks(QString &body);

    static const QStringList &EmacSignals();
};
