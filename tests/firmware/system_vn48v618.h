/* System clock of the vn48v618 family: the test firmware library. */
#ifndef SYSTEM_VN48V618_H
#define SYSTEM_VN48V618_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
