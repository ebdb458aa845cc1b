#pragma once

// Camera port (DVP) emitter: fills "[#dvp function]" with the DVP pins, one block copied per pin,
// and the capture settings of the page: nineteen steps over one table, each rewriting a driver call
// from page values, or keeping a section (with its call rewritten) while its condition holds.
// A step that misses its call or section leaves the function unfilled and fails.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_DVP : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    static constexpr int kStepCount = 19;

    bool EmitDvpFunction(QString &text);
    bool EmitDvpInit(QString &text);
    bool EmitDvpPins(QString &body);
    // The nineteen steps in order, then the interrupt remarks.
    bool EmitDvpConfig(QString &body);
    // Step index 0 to 18 of the table; the name of each step is StepName(index).
    bool EmitDvpStep(QString &body, int index);
    static QString StepName(int index);
};
