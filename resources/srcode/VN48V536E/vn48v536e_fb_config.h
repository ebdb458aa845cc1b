/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48v536e_fb_config.h
  * @brief    declarations of the peripheral initialisation
  **************************************************************************
  */
/* add user code end Header */

#ifndef __VN48V536E_FB_CONFIG_H
#define __VN48V536E_FB_CONFIG_H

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

[#debug function]
/* init debug function. */
void fb_debug_config(void);
[/#debug function]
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
[#exint function]
/* init exint function. */
void fb_exint_config(void);
[/#exint function]
[#pwc function]
/* init pwc function. */
void fb_pwc_init(void);
[/#pwc function]
[#rtc function]
/* init rtc function. */
void fb_rtc_init(void);
[/#rtc function]
[#emac define]
#define DM9162
#define PHY_ADDRESS                      (0x00)      /*!< phy address on the management bus */
#define PHY_CONTROL_REG                  (0x00)      /*!< basic mode control register */
#define PHY_STATUS_REG                   (0x01)      /*!< basic mode status register */
#define PHY_SPECIFIED_CS_REG             (0x11)      /*!< specified configuration and status register */
#define PHY_RESET_BIT                    (0x8000)    /*!< reset the phy */
#define PHY_AUTO_NEGOTIATION_BIT         (0x1000)    /*!< enable auto negotiation */
#define PHY_LOOPBACK_BIT                 (0x4000)    /*!< enable loopback */
#define PHY_LINKED_STATUS_BIT            (0x0004)    /*!< link status */
#define PHY_NEGO_COMPLETE_BIT            (0x0020)    /*!< auto negotiation complete */
#define PHY_DUPLEX_MODE                  (0x0100)    /*!< full duplex in the status read */
#define PHY_SPEED_MODE                   (0x2000)    /*!< 100 mbps in the status read */
[#DM9162 define]
#define PHY_DM9162_FULL_DUPLEX_100M      (0x8000)    /*!< 100 mbps full duplex */
#define PHY_DM9162_FULL_DUPLEX_10M       (0x2000)    /*!< 10 mbps full duplex */
[/#DM9162 define]
[#LAN8720 define]
#define PHY_LAN8720_SPEED_10M            (0x0004)    /*!< 10 mbps in the special status */
#define PHY_LAN8720_FULL_DUPLEX          (0x0010)    /*!< full duplex in the special status */
[/#LAN8720 define]
[#lwip enable]
extern uint8_t macaddr[6];
extern emac_control_config_type mac_control_para;
[/#lwip enable]
[/#emac define]

[#emac function]
/* init emac function. */
error_status fb_emac_phy_init(emac_control_config_type *control_para);
void fb_emac_speed_config(emac_auto_negotiation_type nego, emac_duplex_type mode, emac_speed_type speed);
void fb_emac_init(void);
[/#emac function]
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
[#tmr5 function]
/* init tmr5 function. */
void fb_tmr5_init(void);
[/#tmr5 function]
[#tmr6 function]
/* init tmr6 function. */
void fb_tmr6_init(void);
[/#tmr6 function]
[#tmr7 function]
/* init tmr7 function. */
void fb_tmr7_init(void);
[/#tmr7 function]
[#tmr8 function]
/* init tmr8 function. */
void fb_tmr8_init(void);
[/#tmr8 function]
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
[#tmr12 function]
/* init tmr12 function. */
void fb_tmr12_init(void);
[/#tmr12 function]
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
