/* System clock of the vn48c512_516 family: the test firmware library. */
#ifndef SYSTEM_VN48C512_516_H
#define SYSTEM_VN48C512_516_H

#include <stdint.h>

extern uint32_t system_core_clock;

#endif
