/* add user code begin Header */
/**
  **************************************************************************
  * @file     main.c
  * @brief    main program
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "vn48c611_615_fb_config.h"
[#split_ip_include]
//add split_ip_include
[/#split_ip_include]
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

[#config nvic]
  /* nvic config. */
  fb_nvic_config();
[/#config nvic]

[#clkout function]
  /* clock output config. */
  fb_clkout_init();
[/#clkout function]

[#config timebase]
  /* config timebase */
  fb_timebase_init();
[/#config timebase]

[#systick_interrupt]
  /* config systick interrupt */
  systick_interrupt_config(1000);
[/#systick_interrupt]

[#wdt function]
  /* init wdt function. */
  fb_wdt_init();
[/#wdt function]

[#wwdt function]
  /* init wwdt function. */
  fb_wwdt_init();
[/#wwdt function]

[#crc function]
  /* init crc function. */
  fb_crc_init();
[/#crc function]

[#irtmr function]
  /* init irtmr function. */
  fb_irtmr_init();
[/#irtmr function]

[#exint function]
  /* init exint function. */
  fb_exint_config();
[/#exint function]

[#pwc function]
  /* init pwc function. */
  fb_pwc_init();
[/#pwc function]

[#scfg function]
  /* init scfg function. */
  fb_scfg_init();
[/#scfg function]

[#ertc function]
  /* init ertc function. */
  fb_ertc_init();
[/#ertc function]

[#debug function]
  /* init debug function. */
  fb_debug_config();
[/#debug function]

[#gpio function]
  /* init gpio function. */
  fb_gpio_config();
[/#gpio function]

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
[#adc_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_ADC1, TRUE);
[/#adc_dma_remap]
[#tmr17_ch1_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR17_CH1, TRUE);
[/#tmr17_ch1_dma_remap]
[#tmr17_overflow_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR17_OVERFLOW, TRUE);
[/#tmr17_overflow_dma_remap]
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
[#usart1_tx_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_USART1_TX, TRUE);
[/#usart1_tx_dma_remap]
[#tmr16_ch1_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR16_CH1, TRUE);
[/#tmr16_ch1_dma_remap]
[#tmr16_overflow_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR16_OVERFLOW, TRUE);
[/#tmr16_overflow_dma_remap]
  dma_channel_enable(DMA1_CHANNEL4, TRUE);
[/#dma1_channel4_init]

[#dma1_channel5_init]
  /* init dma1 channel5 */
  fb_dma1_channel5_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL5, (uint32_t)&USART1->dt, DMA1_CHANNEL5_MEMORY_BASE_ADDR, DMA1_CHANNEL5_BUFFER_SIZE);
[#usart1_rx_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_USART1_RX, TRUE);
[/#usart1_rx_dma_remap]
  dma_channel_enable(DMA1_CHANNEL5, TRUE);
[/#dma1_channel5_init]

[#dma1_channel6_init]
  /* init dma1 channel6 */
  fb_dma1_channel6_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL6, (uint32_t)&USART1->dt, DMA1_CHANNEL6_MEMORY_BASE_ADDR, DMA1_CHANNEL6_BUFFER_SIZE);
[#tmr3_ch1_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR3_CH1, TRUE);
[/#tmr3_ch1_dma_remap]
[#tmr3_trig_dma_remap]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR3_TRIG, TRUE);
[/#tmr3_trig_dma_remap]
[#tmr16_ch1_dma_remap2]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR16_CH1, TRUE);
[/#tmr16_ch1_dma_remap2]
[#tmr16_overflow_dma_remap2]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR16_OVERFLOW, TRUE);
[/#tmr16_overflow_dma_remap2]
  dma_channel_enable(DMA1_CHANNEL6, TRUE);
[/#dma1_channel6_init]

[#dma1_channel7_init]
  /* init dma1 channel7 */
  fb_dma1_channel7_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA1_CHANNEL7, (uint32_t)&USART1->dt, DMA1_CHANNEL7_MEMORY_BASE_ADDR, DMA1_CHANNEL7_BUFFER_SIZE);
[#tmr17_ch1_dma_remap2]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR17_CH1, TRUE);
[/#tmr17_ch1_dma_remap2]
[#tmr17_overflow_dma_remap2]
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR17_OVERFLOW, TRUE);
[/#tmr17_overflow_dma_remap2]
  dma_channel_enable(DMA1_CHANNEL7, TRUE);
[/#dma1_channel7_init]

[#adc1 function]
  /* init adc1 function. */
  fb_adc1_init();
[/#adc1 function]

[#cmp1 function]
  /* init cmp1 function. */
  fb_cmp1_init();
[/#cmp1 function]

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

[#can1 function]
  /* init can1 function. */
  fb_can1_init();
[/#can1 function]

[#tmr1 function]
  /* init tmr1 function. */
  fb_tmr1_init();
[/#tmr1 function]

[#tmr3 function]
  /* init tmr3 function. */
  fb_tmr3_init();
[/#tmr3 function]

[#tmr4 function]
  /* init tmr4 function. */
  fb_tmr4_init();
[/#tmr4 function]

[#tmr6 function]
  /* init tmr6 function. */
  fb_tmr6_init();
[/#tmr6 function]

[#tmr15 function]
  /* init tmr15 function. */
  fb_tmr15_init();
[/#tmr15 function]

[#tmr16 function]
  /* init tmr16 function. */
  fb_tmr16_init();
[/#tmr16 function]

[#tmr17 function]
  /* init tmr17 function. */
  fb_tmr17_init();
[/#tmr17 function]

[#freertos_app_init]
  /* init freertos function. */
  fb_freertos_init();
[/#freertos_app_init]

  /* add user code begin 2 */

  /* add user code end 2 */

  while(1)
  {
    /* add user code begin 3 */

    /* add user code end 3 */
  }
}

/* add user code begin 4 */

/* add user code end 4 */
