/* add user code begin Header */
/**
  **************************************************************************
  * @file     main.c
  * @brief    main program
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "vn48c512_516_fb_config.h"
[#fb_system_include]
#include "fb_system.h"
[/#fb_system_include]

/* add user code begin private includes */

/* add user code end private includes */

/**
  * @brief main function.
  * @param  none
  * @retval none
  */
int main(void)
{
  /* add user code begin 1 */

  /* add user code end 1 */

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

[#gpio function]
  /* init gpio function. */
  fb_gpio_config();
[/#gpio function]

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

[#tmr6 function]
  /* init tmr6 function. */
  fb_tmr6_init();
[/#tmr6 function]

[#tmr7 function]
  /* init tmr7 function. */
  fb_tmr7_init();
[/#tmr7 function]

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

[#tmr13 function]
  /* init tmr13 function. */
  fb_tmr13_init();
[/#tmr13 function]

[#tmr14 function]
  /* init tmr14 function. */
  fb_tmr14_init();
[/#tmr14 function]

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

[#usart4 function]
[#uart_printf]
  /* usart4 already supports printf. */
[/#uart_printf]
  /* init usart4 function. */
  fb_usart4_init();
[/#usart4 function]

[#usart5 function]
[#uart_printf]
  /* usart5 already supports printf. */
[/#uart_printf]
  /* init usart5 function. */
  fb_usart5_init();
[/#usart5 function]

[#usart6 function]
[#uart_printf]
  /* usart6 already supports printf. */
[/#uart_printf]
  /* init usart6 function. */
  fb_usart6_init();
[/#usart6 function]

[#uart7 function]
[#uart_printf]
  /* uart7 already supports printf. */
[/#uart_printf]
  /* init uart7 function. */
  fb_uart7_init();
[/#uart7 function]

[#uart8 function]
[#uart_printf]
  /* uart8 already supports printf. */
[/#uart_printf]
  /* init uart8 function. */
  fb_uart8_init();
[/#uart8 function]

[#spi1 function]
  /* init spi1 function. */
  fb_spi1_init();
[/#spi1 function]

[#spi2 function]
  /* init spi2 function. */
  fb_spi2_init();
[/#spi2 function]

[#spi3 function]
  /* init spi3 function. */
  fb_spi3_init();
[/#spi3 function]

[#i2s1 function]
  /* init i2s1 function. */
  fb_i2s1_init();
[/#i2s1 function]

[#i2s2 function]
  /* init i2s2 function. */
  fb_i2s2_init();
[/#i2s2 function]

[#i2s3 function]
  /* init i2s3 function. */
  fb_i2s3_init();
[/#i2s3 function]

[#i2sf5 function]
  /* init i2sf5 function. */
  fb_i2sf5_init();
[/#i2sf5 function]

[#qspi1 function]
  /* init qspi1 function. */
  fb_qspi1_init();
[/#qspi1 function]

[#i2c1 function]
  /* init i2c1 function. */
  fb_i2c1_init();
[/#i2c1 function]

[#i2c2 function]
  /* init i2c2 function. */
  fb_i2c2_init();
[/#i2c2 function]

[#i2c3 function]
  /* init i2c3 function. */
  fb_i2c3_init();
[/#i2c3 function]

[#can1 function]
  /* init can1 function. */
  fb_can1_init();
[/#can1 function]

[#usb_otgfs1 function]
  /* init usb_otgfs1 function. */
  fb_usb_otgfs1_init();
[/#usb_otgfs1 function]

[#usb_otghs1 function]
  /* init usb_otghs1 function. */
  fb_usb_otghs1_init();
[/#usb_otghs1 function]

  /* add user code begin 2 */

  /* add user code end 2 */

  while(1)
  {
    /* add user code begin 3 */

    /* add user code end 3 */
  }
}
