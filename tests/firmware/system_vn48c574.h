/* System clock of the vn48c574 family: the test firmware library. */
#ifndef SYSTEM_VN48C574_H
#define SYSTEM_VN48C574_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
