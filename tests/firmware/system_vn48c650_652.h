/* System clock of the vn48c650_652 family: the test firmware library. */
#ifndef SYSTEM_VN48C650_652_H
#define SYSTEM_VN48C650_652_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
