/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48d240_244_fb_config.h
  * @brief    declarations of the peripheral initialisation
  **************************************************************************
  */
/* add user code end Header */

#ifndef __VN48D240_244_FB_CONFIG_H
#define __VN48D240_244_FB_CONFIG_H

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
[#dma_channel_config]
void fb_dma_channel_config(dma_channel_type* dmax_channely, uint32_t peripheral_base_addr, uint32_t memory_base_addr, uint16_t buffer_size);
[/#dma_channel_config]
[#tmr1 function]
/* init tmr1 function. */
void fb_tmr1_init(void);
[/#tmr1 function]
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
[#usart1 function]
/* init usart1 function. */
void fb_usart1_init(void);
[/#usart1 function]
[#usart2 function]
/* init usart2 function. */
void fb_usart2_init(void);
[/#usart2 function]
[#spi1 function]
/* init spi1 function. */
void fb_spi1_init(void);
[/#spi1 function]
[#spi2 function]
/* init spi2 function. */
void fb_spi2_init(void);
[/#spi2 function]
[#i2s2 function]
/* init i2s2 function. */
void fb_i2s2_init(void);
[/#i2s2 function]
[#i2s1 function]
/* init i2s1 function. */
void fb_i2s1_init(void);
[/#i2s1 function]
[#i2c1 function]
/* init i2c1 function. */
void fb_i2c1_init(void);
[/#i2c1 function]
[#i2c2 function]
/* init i2c2 function. */
void fb_i2c2_init(void);
[/#i2c2 function]
[#can1 function]
/* init can1 function. */
void fb_can1_init(void);
[/#can1 function]
[#adc1 function]
/* init adc1 function. */
void fb_adc1_init(void);
[/#adc1 function]
[#adc2 function]
/* init adc2 function. */
void fb_adc2_init(void);
[/#adc2 function]
[#dac function]
/* init dac function. */
void fb_dac_init(void);
[/#dac function]
[#adc_common function]
/* init adc_common function. */
void fb_adc_common_init(void);
[/#adc_common function]
[#cmp1 function]
/* init cmp1 function. */
void fb_cmp1_init(void);
[/#cmp1 function]
[#cmp2 function]
/* init cmp2 function. */
void fb_cmp2_init(void);
[/#cmp2 function]
[#op1 function]
/* init op1 function. */
void fb_op1_init(void);
[/#op1 function]
[#op2 function]
/* init op2 function. */
void fb_op2_init(void);
[/#op2 function]
[#op3 function]
/* init op3 function. */
void fb_op3_init(void);
[/#op3 function]
[#op4 function]
/* init op4 function. */
void fb_op4_init(void);
[/#op4 function]

/* exported functions ------------------------------------------------------- */
/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
