/* Driver header of the window watchdog (WWDT) as the configuration header includes it; the declarations
 * the generated code uses stand in vn48_wdt.h. */
#ifndef VN48_WWDT_H
#define VN48_WWDT_H

#include "vn48_wdt.h"

#endif
