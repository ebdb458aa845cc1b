/* System clock of the vn48c536e_539 family: the test firmware library. */
#ifndef SYSTEM_VN48C536E_539_H
#define SYSTEM_VN48C536E_539_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
