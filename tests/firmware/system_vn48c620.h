/* System clock of the vn48c620 family: the test firmware library. */
#ifndef SYSTEM_VN48C620_H
#define SYSTEM_VN48C620_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
