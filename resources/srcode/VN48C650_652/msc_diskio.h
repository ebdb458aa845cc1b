/**
  **************************************************************************
  * @file     msc_diskio.h
  * @brief    storage of the mass storage class
  **************************************************************************
  */

#ifndef __MSC_DISKIO_H
#define __MSC_DISKIO_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vn48_firmware.h"

/* storage behind the mass storage class */
#define MSC_SECTOR_SIZE                  512
#define MSC_SECTOR_COUNT                 64
int32_t msc_disk_read(uint8_t lun, uint32_t addr, uint8_t *buf, uint32_t len);
int32_t msc_disk_write(uint8_t lun, uint32_t addr, uint8_t *buf, uint32_t len);
int32_t msc_disk_capacity(uint8_t lun, uint32_t *block_num, uint32_t *block_size);

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
