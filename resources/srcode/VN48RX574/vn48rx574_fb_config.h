/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48rx574_fb_config.h
  * @brief    declarations of the peripheral initialisation
  **************************************************************************
  */
/* add user code end Header */

#ifndef __VN48RX574_FB_CONFIG_H
#define __VN48RX574_FB_CONFIG_H

#ifdef __cplusplus
extern "C" {
#endif

/* includes ------------------------------------------------------------------*/
#include <stdio.h>
#include "vn48rx574.h"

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

[#debug function]
/* init debug function. */
void fb_debug_config(void);
[/#debug function]
[#config nvic]
/* config nvic. */
void fb_nvic_config(void);
[/#config nvic]

[#gpio function]
/* init gpio function. */
void fb_gpio_config(void);
[/#gpio function]
[#exint function]
/* init exint function. */
void fb_exint_config(void);
[/#exint function]
[#adc1 function]
/* init adc1 function. */
void fb_adc1_init(void);
[/#adc1 function]
[#cmp1 function]
/* init cmp1 function. */
void fb_cmp1_init(void);
[/#cmp1 function]
[#cmp2 function]
/* init cmp2 function. */
void fb_cmp2_init(void);
[/#cmp2 function]
[#ertc function]
/* init ertc function. */
void fb_ertc_init(void);
[/#ertc function]
[#i2c1 function]
/* init i2c1 function. */
void fb_i2c1_init(void);
[/#i2c1 function]
[#can1 function]
/* init can1 function. */
void fb_can1_init(void);
[/#can1 function]
[#pwc function]
/* init pwc function. */
void fb_pwc_init(void);
[/#pwc function]
[#spi2 function]
/* init spi2 function. */
void fb_spi2_init(void);
[/#spi2 function]
[#usart1 function]
/* init usart1 function. */
void fb_usart1_init(void);
[/#usart1 function]
[#usart2 function]
/* init usart2 function. */
void fb_usart2_init(void);
[/#usart2 function]
[#uart5 function]
/* init uart5 function. */
void fb_uart5_init(void);
[/#uart5 function]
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
[#tmr5 function]
/* init tmr5 function. */
void fb_tmr5_init(void);
[/#tmr5 function]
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
[#usb_otgfs1 function]
/* init usb_otgfs1 function. */
void fb_usb_otgfs1_init(void);
[/#usb_otgfs1 function]
[#crc function]
/* init crc function. */
void fb_crc_init(void);
[/#crc function]
[#wdt function]
/* init wdt function. */
void fb_wdt_init(void);
[/#wdt function]
[#wwdt function]
/* init wwdt function. */
void fb_wwdt_init(void);
[/#wwdt function]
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
