/* Chip header of the vn48rx574 family: the test firmware library. */
#ifndef VN48RX574_H
#define VN48RX574_H

#include "vn48_firmware.h"

#endif
