/* System clock of the vn48c68x family: the test firmware library. */
#ifndef SYSTEM_VN48C68X_H
#define SYSTEM_VN48C68X_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
