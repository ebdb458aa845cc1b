/* Stands in for the generated configuration header (project/inc). */
#ifndef __VN48C536E_539_FB_CONFIG_H
#define __VN48C536E_539_FB_CONFIG_H

#include "vn48_firmware.h"

void fb_system_clock_config(void);
void fb_gpio_config(void);

#endif
