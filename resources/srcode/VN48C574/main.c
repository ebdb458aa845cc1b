/* add user code begin Header */
/**
  **************************************************************************
  * @file     main.c
  * @brief    main program
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "vn48c574_fb_config.h"
[#split_ip_include]
//add split_ip_include
[/#split_ip_include]
[#usb_app_include]
#include "usb_app.h"
[/#usb_app_include]
[#fb_system_include]
#include "fb_system.h"
[/#fb_system_include]
[#freertos_include]
#include "freertos_app.h"
[/#freertos_include]

/* add user code begin private includes */

/* add user code end private includes */

/* add user code begin private typedef */

/* add user code end private typedef */

/* add user code begin private define */

/* add user code end private define */

/* add user code begin private macro */

/* add user code end private macro */

/* add user code begin private variables */

/* add user code end private variables */

/* add user code begin function prototypes */

/* add user code end function prototypes */

/* add user code begin 0 */

/* add user code end 0 */

/**
  * @brief main function.
  * @param  none
  * @retval none
  */
int main(void)
{
  /* add user code begin 1 */

  /* add user code end 1 */

  /* system clock config. */
  fb_system_clock_config();

[#config periph clock]
  /* config periph clock. */
  fb_periph_clock_config();
[/#config periph clock]

[#clkout function]
  /* clock output config. */
  fb_clkout_init();
[/#clkout function]

[#debug function]
  /* init debug function. */
  fb_debug_config();
[/#debug function]

[#pwc function]
  /* init pwc function. */
  fb_pwc_init();
[/#pwc function]

[#systick_interrupt]
  /* config systick interrupt */
  systick_interrupt_config(1000);
[/#systick_interrupt]

[#config nvic]
  /* nvic config. */
  fb_nvic_config();
[/#config nvic]

[#config timebase]
  /* config timebase */
  fb_timebase_init();
[/#config timebase]

[#gpio function]
  /* init gpio function. */
  fb_gpio_config();
[/#gpio function]

[#adc1 function]
  /* init adc1 function. */
  fb_adc1_init();
[/#adc1 function]

[#dma1_channel1_init]
  /* init dma1 channel1 */
  fb_dma1_channel1_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL1, (uint32_t)&USART1->dt, DMA1_CHANNEL1_MEMORY_BASE_ADDR, DMA1_CHANNEL1_BUFFER_SIZE);
  dma_channel_enable(DMA1_CHANNEL1, TRUE);
[/#dma1_channel1_init]

[#dma1_channel2_init]
  /* init dma1 channel2 */
  fb_dma1_channel2_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL2, (uint32_t)&USART1->dt, DMA1_CHANNEL2_MEMORY_BASE_ADDR, DMA1_CHANNEL2_BUFFER_SIZE);
  dma_channel_enable(DMA1_CHANNEL2, TRUE);
[/#dma1_channel2_init]

[#dma1_channel3_init]
  /* init dma1 channel3 */
  fb_dma1_channel3_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL3, (uint32_t)&USART1->dt, DMA1_CHANNEL3_MEMORY_BASE_ADDR, DMA1_CHANNEL3_BUFFER_SIZE);
  dma_channel_enable(DMA1_CHANNEL3, TRUE);
[/#dma1_channel3_init]

[#dma1_channel4_init]
  /* init dma1 channel4 */
  fb_dma1_channel4_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL4, (uint32_t)&USART1->dt, DMA1_CHANNEL4_MEMORY_BASE_ADDR, DMA1_CHANNEL4_BUFFER_SIZE);
  dma_channel_enable(DMA1_CHANNEL4, TRUE);
[/#dma1_channel4_init]

[#dma1_channel5_init]
  /* init dma1 channel5 */
  fb_dma1_channel5_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL5, (uint32_t)&USART1->dt, DMA1_CHANNEL5_MEMORY_BASE_ADDR, DMA1_CHANNEL5_BUFFER_SIZE);
  dma_channel_enable(DMA1_CHANNEL5, TRUE);
[/#dma1_channel5_init]

[#dma1_channel6_init]
  /* init dma1 channel6 */
  fb_dma1_channel6_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL6, (uint32_t)&USART1->dt, DMA1_CHANNEL6_MEMORY_BASE_ADDR, DMA1_CHANNEL6_BUFFER_SIZE);
  dma_channel_enable(DMA1_CHANNEL6, TRUE);
[/#dma1_channel6_init]

[#dma1_channel7_init]
  /* init dma1 channel7 */
  fb_dma1_channel7_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL7, (uint32_t)&USART1->dt, DMA1_CHANNEL7_MEMORY_BASE_ADDR, DMA1_CHANNEL7_BUFFER_SIZE);
  dma_channel_enable(DMA1_CHANNEL7, TRUE);
[/#dma1_channel7_init]

[#dma2_channel1_init]
  /* init dma2 channel1 */
  fb_dma2_channel1_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA2_CHANNEL1, (uint32_t)&USART1->dt, DMA2_CHANNEL1_MEMORY_BASE_ADDR, DMA2_CHANNEL1_BUFFER_SIZE);
  dma_channel_enable(DMA2_CHANNEL1, TRUE);
[/#dma2_channel1_init]

[#dma2_channel2_init]
  /* init dma2 channel2 */
  fb_dma2_channel2_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA2_CHANNEL2, (uint32_t)&USART1->dt, DMA2_CHANNEL2_MEMORY_BASE_ADDR, DMA2_CHANNEL2_BUFFER_SIZE);
  dma_channel_enable(DMA2_CHANNEL2, TRUE);
[/#dma2_channel2_init]

[#dma2_channel3_init]
  /* init dma2 channel3 */
  fb_dma2_channel3_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA2_CHANNEL3, (uint32_t)&USART1->dt, DMA2_CHANNEL3_MEMORY_BASE_ADDR, DMA2_CHANNEL3_BUFFER_SIZE);
  dma_channel_enable(DMA2_CHANNEL3, TRUE);
[/#dma2_channel3_init]

[#dma2_channel4_init]
  /* init dma2 channel4 */
  fb_dma2_channel4_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA2_CHANNEL4, (uint32_t)&USART1->dt, DMA2_CHANNEL4_MEMORY_BASE_ADDR, DMA2_CHANNEL4_BUFFER_SIZE);
  dma_channel_enable(DMA2_CHANNEL4, TRUE);
[/#dma2_channel4_init]

[#dma2_channel5_init]
  /* init dma2 channel5 */
  fb_dma2_channel5_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA2_CHANNEL5, (uint32_t)&USART1->dt, DMA2_CHANNEL5_MEMORY_BASE_ADDR, DMA2_CHANNEL5_BUFFER_SIZE);
  dma_channel_enable(DMA2_CHANNEL5, TRUE);
[/#dma2_channel5_init]

[#dma2_channel6_init]
  /* init dma2 channel6 */
  fb_dma2_channel6_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA2_CHANNEL6, (uint32_t)&USART1->dt, DMA2_CHANNEL6_MEMORY_BASE_ADDR, DMA2_CHANNEL6_BUFFER_SIZE);
  dma_channel_enable(DMA2_CHANNEL6, TRUE);
[/#dma2_channel6_init]

[#dma2_channel7_init]
  /* init dma2 channel7 */
  fb_dma2_channel7_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA2_CHANNEL7, (uint32_t)&USART1->dt, DMA2_CHANNEL7_MEMORY_BASE_ADDR, DMA2_CHANNEL7_BUFFER_SIZE);
  dma_channel_enable(DMA2_CHANNEL7, TRUE);
[/#dma2_channel7_init]

[#usart1 function]
[#uart_printf]
  /* usart1 already supports printf. */
[/#uart_printf]
  /* init usart1 function. */
  fb_usart1_init();
[/#usart1 function]

[#usart2 function]
[#uart_printf]
  /* usart2 already supports printf. */
[/#uart_printf]
  /* init usart2 function. */
  fb_usart2_init();
[/#usart2 function]

[#usart3 function]
[#uart_printf]
  /* usart3 already supports printf. */
[/#uart_printf]
  /* init usart3 function. */
  fb_usart3_init();
[/#usart3 function]

[#uart4 function]
[#uart_printf]
  /* uart4 already supports printf. */
[/#uart_printf]
  /* init uart4 function. */
  fb_uart4_init();
[/#uart4 function]

[#uart5 function]
[#uart_printf]
  /* uart5 already supports printf. */
[/#uart_printf]
  /* init uart5 function. */
  fb_uart5_init();
[/#uart5 function]

[#spi1 function]
  /* init spi1 function. */
  fb_spi1_init();
[/#spi1 function]

[#spi2 function]
  /* init spi2 function. */
  fb_spi2_init();
[/#spi2 function]

[#i2s1 function]
  /* init i2s1 function. */
  fb_i2s1_init();
[/#i2s1 function]

[#i2s2 function]
  /* init i2s2 function. */
  fb_i2s2_init();
[/#i2s2 function]

[#i2c1 function]
  /* init i2c1 function. */
  fb_i2c1_init();
[/#i2c1 function]

[#i2c2 function]
  /* init i2c2 function. */
  fb_i2c2_init();
[/#i2c2 function]

[#cmp1 function]
  /* init cmp1 function. */
  fb_cmp1_init();
[/#cmp1 function]

[#cmp2 function]
  /* init cmp2 function. */
  fb_cmp2_init();
[/#cmp2 function]

[#ertc function]
  /* init ertc function. */
  fb_ertc_init();
[/#ertc function]

[#exint function]
  /* init exint function. */
  fb_exint_config();
[/#exint function]

[#sdio1 function]
  /* init sdio1 function. */
  fb_sdio1_init();
[/#sdio1 function]

[#tmr1 function]
  /* init tmr1 function. */
  fb_tmr1_init();
[/#tmr1 function]

[#tmr2 function]
  /* init tmr2 function. */
  fb_tmr2_init();
[/#tmr2 function]

[#tmr3 function]
  /* init tmr3 function. */
  fb_tmr3_init();
[/#tmr3 function]

[#tmr4 function]
  /* init tmr4 function. */
  fb_tmr4_init();
[/#tmr4 function]

[#tmr5 function]
  /* init tmr5 function. */
  fb_tmr5_init();
[/#tmr5 function]

[#tmr9 function]
  /* init tmr9 function. */
  fb_tmr9_init();
[/#tmr9 function]

[#tmr10 function]
  /* init tmr10 function. */
  fb_tmr10_init();
[/#tmr10 function]

[#tmr11 function]
  /* init tmr11 function. */
  fb_tmr11_init();
[/#tmr11 function]

[#usb_otgfs1 function]
  /* init usb_otgfs1 function. */
  fb_usb_otgfs1_init();
[/#usb_otgfs1 function]

[#can1 function]
  /* init can1 function. */
  fb_can1_init();
[/#can1 function]

[#crc function]
  /* init crc function. */
  fb_crc_init();
[/#crc function]

[#wdt function]
  /* init wdt function. */
  fb_wdt_init();
[/#wdt function]

[#wwdt function]
  /* init wwdt function. */
  fb_wwdt_init();
[/#wwdt function]

[#usb_app_init]
  /* usb app init */
  fb_usb_app_init();
[/#usb_app_init]

[#freertos_app_init]
  /* init freertos function. */
  fb_freertos_init();
[/#freertos_app_init]

  /* add user code begin 2 */

  /* add user code end 2 */

  while(1)
  {
[#usb_app_task]
    /* usb app task */
    fb_usb_app_task();
[/#usb_app_task]
    /* add user code begin 3 */

    /* add user code end 3 */
  }
}

/* add user code begin 4 */

/* add user code end 4 */
