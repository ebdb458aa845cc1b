/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c650_652_fb_config.h
  * @brief    declarations of the peripheral initialisation
  **************************************************************************
  */
/* add user code end Header */

#ifndef __VN48C650_652_FB_CONFIG_H
#define __VN48C650_652_FB_CONFIG_H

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

/* user can only modify the edma define value */
/* add user code begin edma define */
#define EDMA_STREAM1_BUFFER_SIZE 0
#define EDMA_STREAM1_MEMORY0_BASE_ADDR 0
#define EDMA_STREAM1_PERIPHERAL_BASE_ADDR 0
#define EDMA_STREAM1_MEMORY1_BASE_ADDR 0
#define EDMA_STREAM1_LINK_LIST_POINTER 0
#define EDMA_STREAM2_BUFFER_SIZE 0
#define EDMA_STREAM2_MEMORY0_BASE_ADDR 0
#define EDMA_STREAM2_PERIPHERAL_BASE_ADDR 0
#define EDMA_STREAM2_MEMORY1_BASE_ADDR 0
#define EDMA_STREAM2_LINK_LIST_POINTER 0
#define EDMA_STREAM3_BUFFER_SIZE 0
#define EDMA_STREAM3_MEMORY0_BASE_ADDR 0
#define EDMA_STREAM3_PERIPHERAL_BASE_ADDR 0
#define EDMA_STREAM3_MEMORY1_BASE_ADDR 0
#define EDMA_STREAM3_LINK_LIST_POINTER 0
#define EDMA_STREAM4_BUFFER_SIZE 0
#define EDMA_STREAM4_MEMORY0_BASE_ADDR 0
#define EDMA_STREAM4_PERIPHERAL_BASE_ADDR 0
#define EDMA_STREAM4_MEMORY1_BASE_ADDR 0
#define EDMA_STREAM4_LINK_LIST_POINTER 0
#define EDMA_STREAM5_BUFFER_SIZE 0
#define EDMA_STREAM5_MEMORY0_BASE_ADDR 0
#define EDMA_STREAM5_PERIPHERAL_BASE_ADDR 0
#define EDMA_STREAM5_MEMORY1_BASE_ADDR 0
#define EDMA_STREAM5_LINK_LIST_POINTER 0
#define EDMA_STREAM6_BUFFER_SIZE 0
#define EDMA_STREAM6_MEMORY0_BASE_ADDR 0
#define EDMA_STREAM6_PERIPHERAL_BASE_ADDR 0
#define EDMA_STREAM6_MEMORY1_BASE_ADDR 0
#define EDMA_STREAM6_LINK_LIST_POINTER 0
#define EDMA_STREAM7_BUFFER_SIZE 0
#define EDMA_STREAM7_MEMORY0_BASE_ADDR 0
#define EDMA_STREAM7_PERIPHERAL_BASE_ADDR 0
#define EDMA_STREAM7_MEMORY1_BASE_ADDR 0
#define EDMA_STREAM7_LINK_LIST_POINTER 0
#define EDMA_STREAM8_BUFFER_SIZE 0
#define EDMA_STREAM8_MEMORY0_BASE_ADDR 0
#define EDMA_STREAM8_PERIPHERAL_BASE_ADDR 0
#define EDMA_STREAM8_MEMORY1_BASE_ADDR 0
#define EDMA_STREAM8_LINK_LIST_POINTER 0
/* add user code end edma define */

[#user_label]
/* user labels of the pins ---------------------------------------------------*/
[/#user_label]

/* system clock config. */
void fb_system_clock_config(void);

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

[#config periph clock]
  /* config periph clock. */
  void fb_periph_clock_config(void);
[/#config periph clock]

[#clkout1 function]
/* clock output config. */
void fb_clkout1_init(void);
[/#clkout1 function]

[#clkout2 function]
/* clock output config. */
void fb_clkout2_init(void);
[/#clkout2 function]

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
[#scfg function]
/* init scfg function. */
void fb_scfg_init(void);
[/#scfg function]
[#adc_common function]
/* init adc_common function. */
void fb_adc_common_init(void);
[/#adc_common function]
[#adc1 function]
/* init adc1 function. */
void fb_adc1_init(void);
[/#adc1 function]
[#adc2 function]
/* init adc2 function. */
void fb_adc2_init(void);
[/#adc2 function]
[#adc3 function]
/* init adc3 function. */
void fb_adc3_init(void);
[/#adc3 function]
[#acc function]
/* init acc function. */
void fb_acc_init(void);
[/#acc function]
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
[#uart4 function]
/* init uart4 function. */
void fb_uart4_init(void);
[/#uart4 function]
[#uart5 function]
/* init uart5 function. */
void fb_uart5_init(void);
[/#uart5 function]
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
[#emac function]
/* init emac function. */
error_status fb_emac_phy_init(emac_control_config_type *control_para);
void fb_emac_speed_config(emac_auto_negotiation_type nego, emac_duplex_type mode, emac_speed_type speed);
void fb_emac_init(void);
[/#emac function]
[#sdio1 function]
/* init sdio1 function. */
void fb_sdio1_init(void);
[/#sdio1 function]
[#sdio2 function]
/* init sdio2 function. */
void fb_sdio2_init(void);
[/#sdio2 function]
[#usb_otgfs1 function]
/* init usb_otgfs1 function. */
void fb_usb_otgfs1_init(void);
[/#usb_otgfs1 function]
[#usb_otgfs2 function]
/* init usb_otgfs2 function. */
void fb_usb_otgfs2_init(void);
[/#usb_otgfs2 function]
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
[#can2 function]
/* init can2 function. */
void fb_can2_init(void);
[/#can2 function]
[#dac function]
/* init dac function. */
void fb_dac_init(void);
[/#dac function]
[#dvp function]
/* init dvp function. */
void fb_dvp_init(void);
[/#dvp function]
[#xmc_gpio function]
/* init xmc_gpio function. */
void fb_xmc_gpio_init(void);
[/#xmc_gpio function]
[#xmc_bank1_nor_sram1 function]
/* init xmc_bank1_nor_sram1 function. */
void fb_xmc_bank1_nor_sram1_init(void);
[/#xmc_bank1_nor_sram1 function]
[#xmc_bank1_nor_sram2 function]
/* init xmc_bank1_nor_sram2 function. */
void fb_xmc_bank1_nor_sram2_init(void);
[/#xmc_bank1_nor_sram2 function]
[#xmc_bank1_nor_sram3 function]
/* init xmc_bank1_nor_sram3 function. */
void fb_xmc_bank1_nor_sram3_init(void);
[/#xmc_bank1_nor_sram3 function]
[#xmc_bank1_nor_sram4 function]
/* init xmc_bank1_nor_sram4 function. */
void fb_xmc_bank1_nor_sram4_init(void);
[/#xmc_bank1_nor_sram4 function]
[#xmc_bank2_nand function]
/* init xmc_bank2_nand function. */
void fb_xmc_bank2_nand_init(void);
[/#xmc_bank2_nand function]
[#xmc_bank3_nand function]
/* init xmc_bank3_nand function. */
void fb_xmc_bank3_nand_init(void);
[/#xmc_bank3_nand function]
[#xmc_bank4_pccard function]
/* init xmc_bank4_pccard function. */
void fb_xmc_bank4_pccard_init(void);
[/#xmc_bank4_pccard function]
[#xmc_sdram_bank1 function]
/* init xmc_sdram_bank1 function. */
void fb_xmc_sdram_bank1_init(void);
[/#xmc_sdram_bank1 function]
[#xmc_sdram_bank2 function]
/* init xmc_sdram_bank2 function. */
void fb_xmc_sdram_bank2_init(void);
[/#xmc_sdram_bank2 function]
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
[#tmr20 function]
/* init tmr20 function. */
void fb_tmr20_init(void);
[/#tmr20 function]
[#irtmr function]
/* init irtmr function. */
void fb_irtmr_init(void);
[/#irtmr function]
[#ertc function]
/* init ertc function. */
void fb_ertc_init(void);
[/#ertc function]
[#pwc function]
/* init pwc function. */
void fb_pwc_init(void);
[/#pwc function]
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
[#spi4 function]
/* init spi4 function. */
void fb_spi4_init(void);
[/#spi4 function]
[#qspi1 function]
/* init qspi1 function. */
void fb_qspi1_init(void);
[/#qspi1 function]
[#qspi2 function]
/* init qspi2 function. */
void fb_qspi2_init(void);
[/#qspi2 function]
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
[#i2s4 function]
/* init i2s4 function. */
void fb_i2s4_init(void);
[/#i2s4 function]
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
[#edma_stream1_init]
void fb_edma_stream1_init(void);
[/#edma_stream1_init]
[#edma_stream2_init]
void fb_edma_stream2_init(void);
[/#edma_stream2_init]
[#edma_stream3_init]
void fb_edma_stream3_init(void);
[/#edma_stream3_init]
[#edma_stream4_init]
void fb_edma_stream4_init(void);
[/#edma_stream4_init]
[#edma_stream5_init]
void fb_edma_stream5_init(void);
[/#edma_stream5_init]
[#edma_stream6_init]
void fb_edma_stream6_init(void);
[/#edma_stream6_init]
[#edma_stream7_init]
void fb_edma_stream7_init(void);
[/#edma_stream7_init]
[#edma_stream8_init]
void fb_edma_stream8_init(void);
[/#edma_stream8_init]
[#edma_stream_config]
void fb_edma_stream_config(edma_stream_type* edma_streamx, uint32_t peripheral_base_addr, uint32_t memory_base_addr, uint16_t buffer_size);
[/#edma_stream_config]

/* exported functions ------------------------------------------------------- */
/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
