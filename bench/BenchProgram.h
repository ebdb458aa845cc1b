#pragma once

// What a benchmark program does before it makes its application: the platform it runs on and the
// heap as the program has it, so both sides of a figure start alike.

#include "app/ProgramStart.h"

#include <QtGlobal>

namespace bench {

enum class Platform {
    Offscreen,        // offscreen unless QT_QPA_PLATFORM says otherwise
    DisplayWhereAny,  // the display when there is one, offscreen without
};

inline void BeforeApplication(Platform platform)
{
    const bool display = platform == Platform::DisplayWhereAny && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !display)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramStart::PrepareHeap();
}

} // namespace bench
