/**
  **************************************************************************
  * @file     vn48c68x_conf.h
  * @brief    firmware library configuration: driver modules and the hext frequency
  **************************************************************************
  */

#ifndef __VN48C68X_CONF_H
#define __VN48C68X_CONF_H

#ifdef __cplusplus
extern "C" {
#endif

/* the driver modules the project compiles; the generator comments out the unused ones */
#define ACC_MODULE_ENABLED
#define ADC_MODULE_ENABLED
#define AES_MODULE_ENABLED
#define CAN_MODULE_ENABLED
#define CRC_MODULE_ENABLED
#define CRM_MODULE_ENABLED
#define DAC_MODULE_ENABLED
#define DEBUG_MODULE_ENABLED
#define DMA_MODULE_ENABLED
#define EMAC_MODULE_ENABLED
#define ERTC_MODULE_ENABLED
#define EXINT_MODULE_ENABLED
#define FLASH_MODULE_ENABLED
#define GPIO_MODULE_ENABLED
#define I2C_MODULE_ENABLED
#define MISC_MODULE_ENABLED
#define PWC_MODULE_ENABLED
#define QSPI_MODULE_ENABLED
#define SCFG_MODULE_ENABLED
#define SDIO_MODULE_ENABLED
#define SPI_MODULE_ENABLED
#define TMR_MODULE_ENABLED
#define TRNG_MODULE_ENABLED
#define USART_MODULE_ENABLED
#define USB_MODULE_ENABLED
#define WWDT_MODULE_ENABLED
#define WDT_MODULE_ENABLED
#define XMC_MODULE_ENABLED

/* external high speed crystal in Hz */
#if !defined  HEXT_VALUE
#define HEXT_VALUE               ((uint32_t)8000000)
#endif

/* external high speed crystal start-up timeout */
#define HEXT_STARTUP_TIMEOUT     ((uint16_t)0x3000)

/* driver headers of the enabled modules */
#ifdef ACC_MODULE_ENABLED
#include "vn48_acc.h"
#endif
#ifdef ADC_MODULE_ENABLED
#include "vn48_adc.h"
#endif
#ifdef AES_MODULE_ENABLED
#include "vn48_aes.h"
#endif
#ifdef CAN_MODULE_ENABLED
#include "vn48_can.h"
#endif
#ifdef CRC_MODULE_ENABLED
#include "vn48_crc.h"
#endif
#ifdef CRM_MODULE_ENABLED
#include "vn48_crm.h"
#endif
#ifdef DAC_MODULE_ENABLED
#include "vn48_dac.h"
#endif
#ifdef DEBUG_MODULE_ENABLED
#include "vn48_debug.h"
#endif
#ifdef DMA_MODULE_ENABLED
#include "vn48_dma.h"
#endif
#ifdef EMAC_MODULE_ENABLED
#include "vn48_emac.h"
#endif
#ifdef ERTC_MODULE_ENABLED
#include "vn48_ertc.h"
#endif
#ifdef EXINT_MODULE_ENABLED
#include "vn48_exint.h"
#endif
#ifdef FLASH_MODULE_ENABLED
#include "vn48_flash.h"
#endif
#ifdef GPIO_MODULE_ENABLED
#include "vn48_gpio.h"
#endif
#ifdef I2C_MODULE_ENABLED
#include "vn48_i2c.h"
#endif
#ifdef MISC_MODULE_ENABLED
#include "vn48_misc.h"
#endif
#ifdef PWC_MODULE_ENABLED
#include "vn48_pwc.h"
#endif
#ifdef QSPI_MODULE_ENABLED
#include "vn48_qspi.h"
#endif
#ifdef SCFG_MODULE_ENABLED
#include "vn48_scfg.h"
#endif
#ifdef SDIO_MODULE_ENABLED
#include "vn48_sdio.h"
#endif
#ifdef SPI_MODULE_ENABLED
#include "vn48_spi.h"
#endif
#ifdef TMR_MODULE_ENABLED
#include "vn48_tmr.h"
#endif
#ifdef TRNG_MODULE_ENABLED
#include "vn48_trng.h"
#endif
#ifdef USART_MODULE_ENABLED
#include "vn48_usart.h"
#endif
#ifdef USB_MODULE_ENABLED
#include "vn48_usb.h"
#endif
#ifdef WWDT_MODULE_ENABLED
#include "vn48_wwdt.h"
#endif
#ifdef WDT_MODULE_ENABLED
#include "vn48_wdt.h"
#endif
#ifdef XMC_MODULE_ENABLED
#include "vn48_xmc.h"
#endif

#ifdef __cplusplus
}
#endif

#endif
