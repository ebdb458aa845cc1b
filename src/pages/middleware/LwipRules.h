#pragma once

// The option rules of the LWIP page: lwIP derives some option defaults from others and refuses
// some combinations at compile time, so the page restates those dependencies as defaults,
// bounds and, for the hardware checksum, a value. The rules show nothing; a number left outside
// its new bounds gets its default back later in the same master check.

#include "chipdb/ParameterRecords.h"

#include <QList>

class LwipRules
{
public:
    // All twelve rules in their order. otherMid is the FREERTOS page's list, otherIP the list a
    // peripheral page relayed last (the EMAC page's carries Hardware_Checksum).
    static void Run(QList<RefParameter> &params, const QList<RefParameter> &otherMid,
                    const QList<RefParameter> &otherIP);

    static void CheckLwipSysTimeouts(QList<RefParameter> &params);
    static void CheckLwipPbufPoolBufSize(QList<RefParameter> &params);
    static void CheckLwipTcpWnd(QList<RefParameter> &params);
    static void CheckLwipTcpMss(QList<RefParameter> &params);
    static void CheckLwipTcpSndQueueLen(QList<RefParameter> &params);
    static void CheckLwipTcpSndLowat(QList<RefParameter> &params);
    static void CheckLwipTcpSndQueueLowat(QList<RefParameter> &params);
    static void CheckLwipPppApi(QList<RefParameter> &params);
    static void CheckLwipTcpWndUpdateThreshold(QList<RefParameter> &params);
    static void CheckLwipThreadParams(QList<RefParameter> &params, const QList<RefParameter> &otherMid);
    static void CheckLwipHardwareChecksum(QList<RefParameter> &params, const QList<RefParameter> &otherIP);
    static void CheckLwipHttpdReqLength(QList<RefParameter> &params);
};
