/* add user code begin Header */
/**
  **************************************************************************
  * @file     msc_diskio.c
  * @brief    storage of the mass storage class
  **************************************************************************
  */
/* add user code end Header */

#include "msc_diskio.h"

/* add user code begin private includes */

/* add user code end private includes */

/**
  * @brief  read len bytes at addr of the storage.
  */
int32_t msc_disk_read(uint8_t lun, uint32_t addr, uint8_t *buf, uint32_t len)
{
  (void)lun; (void)addr; (void)buf; (void)len;
  /* add user code begin disk_read */

  /* add user code end disk_read */
  return 0;
}

/**
  * @brief  write len bytes at addr of the storage.
  */
int32_t msc_disk_write(uint8_t lun, uint32_t addr, uint8_t *buf, uint32_t len)
{
  (void)lun; (void)addr; (void)buf; (void)len;
  /* add user code begin disk_write */

  /* add user code end disk_write */
  return 0;
}

/**
  * @brief  number and size of the storage's blocks.
  */
int32_t msc_disk_capacity(uint8_t lun, uint32_t *block_num, uint32_t *block_size)
{
  (void)lun;
  *block_num = MSC_SECTOR_COUNT;
  *block_size = MSC_SECTOR_SIZE;
  /* add user code begin disk_capacity */

  /* add user code end disk_capacity */
  return 0;
}

/* add user code begin 0 */

/* add user code end 0 */
