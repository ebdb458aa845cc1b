/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c512_516_fb_config.h
  * @brief    declarations of the peripheral initialisation
  **************************************************************************
  */
/* add user code end Header */

#ifndef __VN48C512_516_FB_CONFIG_H
#define __VN48C512_516_FB_CONFIG_H

#ifdef __cplusplus
extern "C" {
#endif

/* includes ------------------------------------------------------------------*/
#include "vn48_firmware.h"

/* add user code begin private includes */

/* add user code end private includes */

[#user_label]
/* exported macro ------------------------------------------------------------*/
[/#user_label]

/* add user code begin exported functions */

/* add user code end exported functions */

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
[#gpio function]
/* init gpio function. */
void fb_gpio_config(void);
[/#gpio function]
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

#ifdef __cplusplus
}
#endif

#endif
