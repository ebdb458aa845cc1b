/* System clock of the vn48v536e family: the test firmware library. */
#ifndef SYSTEM_VN48V536E_H
#define SYSTEM_VN48V536E_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
