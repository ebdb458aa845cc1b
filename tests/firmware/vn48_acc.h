/* Driver header of the accuracy calibration (ACC) as the configuration header includes it; the declarations
 * the generated code uses stand in vn48_dac.h. */
#ifndef VN48_ACC_H
#define VN48_ACC_H

#include "vn48_dac.h"

#endif
