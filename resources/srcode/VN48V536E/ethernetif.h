/**
  **************************************************************************
  * @file     ethernetif.h
  * @brief    ethernet interface of the lwip stack
  **************************************************************************
  */

#ifndef __ETHERNETIF_H
#define __ETHERNETIF_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* link between the mac driver and the stack */
error_status ethernetif_low_level_init(void);
uint16_t ethernetif_frame_length(void);

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
