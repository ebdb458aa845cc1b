/*
 * Carries three arguments and emits them from run; a started thread would emit from itself, so
 * automatic connections to GUI objects would queue.
 */
#include "UpdateIPModeParamThread.h"

UpdateIPModeParamThread::UpdateIPModeParamThread(DevicePinInfo *pinInfo, bool updateControlFlag,
                                                 QString sendIPName, QObject *parent)
    : QThread(parent), pinInfo(pinInfo), updateControlFlag(updateControlFlag), sendIPName(std::move(sendIPName))
{
}

void UpdateIPModeParamThread::run()
{
    emit UpdateIPModeParam(pinInfo, updateControlFlag, sendIPName);
}
