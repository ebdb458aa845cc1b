/* Umbrella header of the test firmware library. */
#ifndef VN48_FIRMWARE_H
#define VN48_FIRMWARE_H

#include "vn48_core.h"
#include "vn48_misc.h"
#include "vn48_wdt.h"
#include "vn48_crc.h"
#include "vn48_scfg.h"
#include "vn48_exint.h"
#include "vn48_exint_route.h"
#include "vn48_pwc.h"
#include "vn48_debug.h"
#include "vn48_emac.h"
#include "vn48_system.h"
#include "vn48_ertc.h"
#include "vn48_rtc.h"
#include "vn48_gpio.h"
#include "vn48_crm.h"
#include "vn48_tmr.h"
#include "vn48_exint.h"
#include "vn48_usart.h"
#include "vn48_spi.h"
#include "vn48_qspi.h"
#include "vn48_i2c.h"
#include "vn48_can.h"
#include "vn48_usb.h"
#include "vn48_adc.h"
#include "vn48_dac.h"
#include "vn48_acc.h"
#include "vn48_dma.h"
#include "vn48_xmc.h"

#endif
