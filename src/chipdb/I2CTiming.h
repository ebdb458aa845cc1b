#pragma once

#include "chipdb/ParameterRecords.h"

#include <QList>
#include <QString>

// The timing word of the I2C controllers that take one (prescaler, data setup delay, SCL high and
// low periods): the page shows it and the generated code writes it, both from this one routine.

struct I2CTimingInput {
    double clockMHz = 0.0;      // the I2C's own clock
    double speedKHz = 0.0;      // the SCL frequency wanted
    QString mode;               // "I2C_Standard", "I2C_Fast" or "I2C_Fast_Plus"
    bool analogFilter = false;
    quint32 digitalFilter = 0;  // in I2C clock cycles
    quint32 riseNs = 0;
    quint32 fallNs = 0;
};

// The minimum data setup time of the mode, ns: 250 standard, 50 fast plus, 100 otherwise.
int I2CDataSetupTimeNs(const QString &mode);

// The word for the input; false when no prescaler from 1 to 256 gives it (no clock, no speed, a
// speed the clock cannot reach).
bool ComputeI2CTimingWord(const I2CTimingInput &input, quint32 *word);

// The SCL speed in kHz as the description gives it: `ClockSpeed`, or in a mode other than
// standard `ClockSpeed1` where the description has that one; a parameter whose unit is Hz is
// read in Hz. 0 when neither is there.
double I2CSpeedKHz(const QList<RefParameter> &params);

// The timing input a parameter list and the I2C's clock give.
I2CTimingInput I2CTimingInputOf(const QList<RefParameter> &params, double clockMHz);
