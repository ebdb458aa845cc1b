#pragma once

// The FIFO size rules of the USB_DEVICE and USB_HOST pages: the endpoint or queue FIFOs of one USB
// core share one FIFO memory, so their sum must fit. A sum too large shows an error box and the
// parameter changed last shrinks so that the sum fits exactly.

#include "chipdb/ParameterRecords.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class UsbFifoRules
{
    // The rules are the USB parameter model's: their messages are that class's texts.
    Q_DECLARE_TR_FUNCTIONS(Mid_ParamSettingConfiguration)
public:
    // Runs the rules of the series and page (midName "USB_DEVICE" or "USB_HOST") on the page's
    // parameters after lastName changed.
    static void Run(const QString &series, const QString &midName, QList<RefParameter> &params,
                    const QString &lastName);

    // P_Receive_FIFO_Size and P_Transmit_FIFO_Size_IN0..IN7 against the receive size's Max.
    static void CheckDeviceFifoSizes(QList<RefParameter> &params, const QString &prefix, const QString &lastName);
    // P_Receive_FIFO_Size, P_Transmit_FIFO_Size_NP and _P against the receive size's Max.
    static void CheckHostFifoSizes(QList<RefParameter> &params, const QString &prefix, const QString &lastName);
    // The sixteen endpoint FIFOs of the device-only core against DEVICE_FS1_FIFO_Size; lowering the
    // budget below the sum gives every endpoint its default back.
    static void CheckDeviceFifoBudget(QList<RefParameter> &params, const QString &lastName);
};
