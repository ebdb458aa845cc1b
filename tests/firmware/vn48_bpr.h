/* Driver header of the battery powered registers (BPR) as the configuration header includes it; the declarations
 * the generated code uses stand in vn48_rtc.h. */
#ifndef VN48_BPR_H
#define VN48_BPR_H

#include "vn48_rtc.h"

#endif
