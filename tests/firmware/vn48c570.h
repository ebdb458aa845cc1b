/* Chip header of the vn48c570 family: the test firmware library. */
#ifndef VN48C570_H
#define VN48C570_H

#include "vn48_firmware.h"

#endif
