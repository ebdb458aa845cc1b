/* System clock of the vn48rx574 family: the test firmware library. */
#ifndef SYSTEM_VN48RX574_H
#define SYSTEM_VN48RX574_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
