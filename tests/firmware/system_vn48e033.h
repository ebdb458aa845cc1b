/* System clock of the vn48e033 family: the test firmware library. */
#ifndef SYSTEM_VN48E033_H
#define SYSTEM_VN48E033_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
