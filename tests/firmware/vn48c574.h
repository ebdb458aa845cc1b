/* Chip header of the vn48c574 family: the test firmware library. */
#ifndef VN48C574_H
#define VN48C574_H

#include "vn48_firmware.h"

#endif
