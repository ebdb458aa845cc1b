/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c697_fb_config.h
  * @brief    declarations of the peripheral initialisation
  **************************************************************************
  */
/* add user code end Header */

#ifndef __VN48C697_FB_CONFIG_H
#define __VN48C697_FB_CONFIG_H

#ifdef __cplusplus
extern "C" {
#endif

/* includes ------------------------------------------------------------------*/
#include <stdio.h>
#include "vn48_firmware.h"

/* add user code begin private includes */

/* add user code end private includes */

/* exported types ------------------------------------------------------------*/
/* add user code begin exported types */

/* add user code end exported types */

/* exported constants --------------------------------------------------------*/
/* add user code begin exported constants */

/* add user code end exported constants */

/* exported macro ------------------------------------------------------------*/
/* add user code begin exported macro */

/* add user code end exported macro */

/* user can only modify the dma define value */
/* add user code begin dma define */
#define DMA1_CHANNEL1_BUFFER_SIZE 0
#define DMA1_CHANNEL1_MEMORY_BASE_ADDR 0
#define DMA1_CHANNEL1_PERIPHERAL_BASE_ADDR 0
#define DMA1_CHANNEL2_BUFFER_SIZE 0
#define DMA1_CHANNEL2_MEMORY_BASE_ADDR 0
#define DMA1_CHANNEL2_PERIPHERAL_BASE_ADDR 0
#define DMA1_CHANNEL3_BUFFER_SIZE 0
#define DMA1_CHANNEL3_MEMORY_BASE_ADDR 0
#define DMA1_CHANNEL3_PERIPHERAL_BASE_ADDR 0
#define DMA1_CHANNEL4_BUFFER_SIZE 0
#define DMA1_CHANNEL4_MEMORY_BASE_ADDR 0
#define DMA1_CHANNEL4_PERIPHERAL_BASE_ADDR 0
#define DMA1_CHANNEL5_BUFFER_SIZE 0
#define DMA1_CHANNEL5_MEMORY_BASE_ADDR 0
#define DMA1_CHANNEL5_PERIPHERAL_BASE_ADDR 0
#define DMA1_CHANNEL6_BUFFER_SIZE 0
#define DMA1_CHANNEL6_MEMORY_BASE_ADDR 0
#define DMA1_CHANNEL6_PERIPHERAL_BASE_ADDR 0
#define DMA1_CHANNEL7_BUFFER_SIZE 0
#define DMA1_CHANNEL7_MEMORY_BASE_ADDR 0
#define DMA1_CHANNEL7_PERIPHERAL_BASE_ADDR 0
#define DMA2_CHANNEL1_BUFFER_SIZE 0
#define DMA2_CHANNEL1_MEMORY_BASE_ADDR 0
#define DMA2_CHANNEL1_PERIPHERAL_BASE_ADDR 0
#define DMA2_CHANNEL2_BUFFER_SIZE 0
#define DMA2_CHANNEL2_MEMORY_BASE_ADDR 0
#define DMA2_CHANNEL2_PERIPHERAL_BASE_ADDR 0
#define DMA2_CHANNEL3_BUFFER_SIZE 0
#define DMA2_CHANNEL3_MEMORY_BASE_ADDR 0
#define DMA2_CHANNEL3_PERIPHERAL_BASE_ADDR 0
#define DMA2_CHANNEL4_BUFFER_SIZE 0
#define DMA2_CHANNEL4_MEMORY_BASE_ADDR 0
#define DMA2_CHANNEL4_PERIPHERAL_BASE_ADDR 0
#define DMA2_CHANNEL5_BUFFER_SIZE 0
#define DMA2_CHANNEL5_MEMORY_BASE_ADDR 0
#define DMA2_CHANNEL5_PERIPHERAL_BASE_ADDR 0
#define DMA2_CHANNEL6_BUFFER_SIZE 0
#define DMA2_CHANNEL6_MEMORY_BASE_ADDR 0
#define DMA2_CHANNEL6_PERIPHERAL_BASE_ADDR 0
#define DMA2_CHANNEL7_BUFFER_SIZE 0
#define DMA2_CHANNEL7_MEMORY_BASE_ADDR 0
#define DMA2_CHANNEL7_PERIPHERAL_BASE_ADDR 0
/* add user code end dma define */

[#user_label]
/* user labels of the pins ---------------------------------------------------*/
[/#user_label]

/* system clock config. */
void fb_system_clock_config(void);

[#config periph clock]
  /* config periph clock. */
  void fb_periph_clock_config(void);
[/#config periph clock]

[#clkout function]
/* clock output config. */
void fb_clkout_init(void);
[/#clkout function]

[#config nvic]
/* config nvic. */
void fb_nvic_config(void);
[/#config nvic]

[#gpio function]
/* init gpio function. */
void fb_gpio_config(void);
[/#gpio function]
[#wdt function]
/* init wdt function. */
void fb_wdt_init(void);
[/#wdt function]
[#wwdt function]
/* init wwdt function. */
void fb_wwdt_init(void);
[/#wwdt function]
[#crc function]
/* init crc function. */
void fb_crc_init(void);
[/#crc function]
[#irtmr function]
/* init irtmr function. */
void fb_irtmr_init(void);
[/#irtmr function]
[#exint function]
/* init exint function. */
void fb_exint_config(void);
[/#exint function]
[#pwc function]
/* init pwc function. */
void fb_pwc_init(void);
[/#pwc function]
[#scfg function]
/* init scfg function. */
void fb_scfg_init(void);
[/#scfg function]
[#ertc function]
/* init ertc function. */
void fb_ertc_init(void);
[/#ertc function]
[#tmr1 function]
/* init tmr1 function. */
void fb_tmr1_init(void);
[/#tmr1 function]
[#tmr2 function]
/* init tmr2 function. */
void fb_tmr2_init(void);
[/#tmr2 function]
[#tmr3 function]
/* init tmr3 function. */
void fb_tmr3_init(void);
[/#tmr3 function]
[#tmr4 function]
/* init tmr4 function. */
void fb_tmr4_init(void);
[/#tmr4 function]
[#tmr6 function]
/* init tmr6 function. */
void fb_tmr6_init(void);
[/#tmr6 function]
[#tmr7 function]
/* init tmr7 function. */
void fb_tmr7_init(void);
[/#tmr7 function]
[#tmr9 function]
/* init tmr9 function. */
void fb_tmr9_init(void);
[/#tmr9 function]
[#tmr10 function]
/* init tmr10 function. */
void fb_tmr10_init(void);
[/#tmr10 function]
[#tmr11 function]
/* init tmr11 function. */
void fb_tmr11_init(void);
[/#tmr11 function]
[#tmr13 function]
/* init tmr13 function. */
void fb_tmr13_init(void);
[/#tmr13 function]
[#tmr14 function]
/* init tmr14 function. */
void fb_tmr14_init(void);
[/#tmr14 function]
[#usart1 function]
/* init usart1 function. */
void fb_usart1_init(void);
[/#usart1 function]
[#usart2 function]
/* init usart2 function. */
void fb_usart2_init(void);
[/#usart2 function]
[#usart3 function]
/* init usart3 function. */
void fb_usart3_init(void);
[/#usart3 function]
[#usart4 function]
/* init usart4 function. */
void fb_usart4_init(void);
[/#usart4 function]
[#usart5 function]
/* init usart5 function. */
void fb_usart5_init(void);
[/#usart5 function]
[#usart6 function]
/* init usart6 function. */
void fb_usart6_init(void);
[/#usart6 function]
[#uart7 function]
/* init uart7 function. */
void fb_uart7_init(void);
[/#uart7 function]
[#uart8 function]
/* init uart8 function. */
void fb_uart8_init(void);
[/#uart8 function]
[#spi1 function]
/* init spi1 function. */
void fb_spi1_init(void);
[/#spi1 function]
[#spi2 function]
/* init spi2 function. */
void fb_spi2_init(void);
[/#spi2 function]
[#spi3 function]
/* init spi3 function. */
void fb_spi3_init(void);
[/#spi3 function]
[#i2s1 function]
/* init i2s1 function. */
void fb_i2s1_init(void);
[/#i2s1 function]
[#i2s2 function]
/* init i2s2 function. */
void fb_i2s2_init(void);
[/#i2s2 function]
[#i2s3 function]
/* init i2s3 function. */
void fb_i2s3_init(void);
[/#i2s3 function]
[#i2sf5 function]
/* init i2sf5 function. */
void fb_i2sf5_init(void);
[/#i2sf5 function]
[#qspi1 function]
/* init qspi1 function. */
void fb_qspi1_init(void);
[/#qspi1 function]
[#i2c1 function]
/* init i2c1 function. */
void fb_i2c1_init(void);
[/#i2c1 function]
[#i2c2 function]
/* init i2c2 function. */
void fb_i2c2_init(void);
[/#i2c2 function]
[#i2c3 function]
/* init i2c3 function. */
void fb_i2c3_init(void);
[/#i2c3 function]
[#can1 function]
/* init can1 function. */
void fb_can1_init(void);
[/#can1 function]
[#usb_otgfs1 function]
/* init usb_otgfs1 function. */
void fb_usb_otgfs1_init(void);
[/#usb_otgfs1 function]
[#usb_otghs1 function]
/* init usb_otghs1 function. */
void fb_usb_otghs1_init(void);
[/#usb_otghs1 function]
[#adc1 function]
/* init adc1 function. */
void fb_adc1_init(void);
[/#adc1 function]
[#acc function]
/* init acc function. */
void fb_acc_init(void);
[/#acc function]
[#dma1_channel1_init]
void fb_dma1_channel1_init(void);
[/#dma1_channel1_init]
[#dma1_channel2_init]
void fb_dma1_channel2_init(void);
[/#dma1_channel2_init]
[#dma1_channel3_init]
void fb_dma1_channel3_init(void);
[/#dma1_channel3_init]
[#dma1_channel4_init]
void fb_dma1_channel4_init(void);
[/#dma1_channel4_init]
[#dma1_channel5_init]
void fb_dma1_channel5_init(void);
[/#dma1_channel5_init]
[#dma1_channel6_init]
void fb_dma1_channel6_init(void);
[/#dma1_channel6_init]
[#dma1_channel7_init]
void fb_dma1_channel7_init(void);
[/#dma1_channel7_init]
[#dma2_channel1_init]
void fb_dma2_channel1_init(void);
[/#dma2_channel1_init]
[#dma2_channel2_init]
void fb_dma2_channel2_init(void);
[/#dma2_channel2_init]
[#dma2_channel3_init]
void fb_dma2_channel3_init(void);
[/#dma2_channel3_init]
[#dma2_channel4_init]
void fb_dma2_channel4_init(void);
[/#dma2_channel4_init]
[#dma2_channel5_init]
void fb_dma2_channel5_init(void);
[/#dma2_channel5_init]
[#dma2_channel6_init]
void fb_dma2_channel6_init(void);
[/#dma2_channel6_init]
[#dma2_channel7_init]
void fb_dma2_channel7_init(void);
[/#dma2_channel7_init]
[#dma_channel_config]
void fb_dma_channel_config(dma_channel_type* dmax_channely, uint32_t peripheral_base_addr, uint32_t memory_base_addr, uint16_t buffer_size);
[/#dma_channel_config]

/* exported functions ------------------------------------------------------- */
/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
