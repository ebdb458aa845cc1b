/* System clock of the vn48d240_244 family: the test firmware library. */
#ifndef SYSTEM_VN48D240_244_H
#define SYSTEM_VN48D240_244_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
