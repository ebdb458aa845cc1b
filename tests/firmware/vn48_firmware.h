/* Umbrella header of the test firmware library. */
#ifndef VN48_FIRMWARE_H
#define VN48_FIRMWARE_H

#include "vn48_core.h"
#include "vn48_misc.h"

#endif
