/* System clock of the vn48c611_615 family: the test firmware library. */
#ifndef SYSTEM_VN48C611_615_H
#define SYSTEM_VN48C611_615_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
