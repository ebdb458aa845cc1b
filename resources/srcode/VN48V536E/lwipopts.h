/**
  **************************************************************************
  * @file     lwipopts.h
  * @brief    lwip options
  **************************************************************************
  */

#ifndef __LWIPOPTS_H
#define __LWIPOPTS_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* stack options of the generated project */
#define NO_SYS                           1
#define MEM_ALIGNMENT                    4
#define MEM_SIZE                         (10 * 1024)
#define TCP_MSS                          (1500 - 40)
#define LWIP_DHCP                        0

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
