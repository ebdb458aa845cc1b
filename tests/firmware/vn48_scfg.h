/* Minimal system configuration controller declarations for compiling generated code in tests. */
#ifndef VN48_SCFG_H
#define VN48_SCFG_H

#include "vn48_core.h"
#include "vn48_tmr.h"
#include "vn48_usart.h"

typedef enum {
  IRTMR_POLARITY_NO_AFFECTE = 0x00,
  IRTMR_POLARITY_REVERSE = 0x01
} irtmr_polarity_type;

/* The infrared source is named by its unit (TMR10, TMR11, USART1, USART2). */
void scfg_infrared_config(const void *source, irtmr_polarity_type polarity);

typedef enum {
  SCFG_FULL_DUPLEX_I2S_NONE = 0x00,
  SCFG_FULL_DUPLEX_I2S2 = 0x01,
  SCFG_FULL_DUPLEX_I2S3 = 0x02
} scfg_i2s_type;

typedef enum {
  SCFG_ULTRA_DRIVEN_PB3 = 0x00,
  SCFG_ULTRA_DRIVEN_PB9 = 0x01,
  SCFG_ULTRA_DRIVEN_PB10 = 0x02,
  /* the strongly driven pins of the C618/V618, C620 and D240/D244 */
  SCFG_ULTRA_DRIVEN_PB8 = 0x03,
  SCFG_ULTRA_DRIVEN_PD12 = 0x04,
  SCFG_ULTRA_DRIVEN_PD13 = 0x05,
  SCFG_ULTRA_DRIVEN_PB13 = 0x06,
  SCFG_ULTRA_DRIVEN_PB14 = 0x07,
  SCFG_ULTRA_DRIVEN_PA11 = 0x08,
  SCFG_ULTRA_DRIVEN_PA12 = 0x09,
  /* the further strongly driven pins of the C680/C681/C683 */
  SCFG_ULTRA_DRIVEN_PD14 = 0x0A,
  SCFG_ULTRA_DRIVEN_PD15 = 0x0B,
  /* and those of the C650/C652 */
  SCFG_ULTRA_DRIVEN_PF14 = 0x0C,
  SCFG_ULTRA_DRIVEN_PF15 = 0x0D
} scfg_ultra_driven_pins_type;

/* The DMA requests that reach a second channel through their remap (C611, C615). */
typedef enum {
  SCFG_DMA_REMAP_ADC1, SCFG_DMA_REMAP_USART1_TX, SCFG_DMA_REMAP_USART1_RX, SCFG_DMA_REMAP_TMR3_CH1,
  SCFG_DMA_REMAP_TMR3_TRIG, SCFG_DMA_REMAP_TMR16_CH1, SCFG_DMA_REMAP_TMR16_OVERFLOW, SCFG_DMA_REMAP_TMR17_CH1,
  SCFG_DMA_REMAP_TMR17_OVERFLOW,
  /* the groups the system configuration page moves at once */
  SCFG_DMA_REMAP_TMR1, SCFG_DMA_REMAP_I2C1, SCFG_DMA_REMAP_USART2, SCFG_DMA_REMAP_SPI2_I2S2
} scfg_dma_remap_type;

void scfg_dma_channel_remap_config(scfg_dma_remap_type request, confirm_state new_state);
void scfg_i2s_full_duplex_config(scfg_i2s_type i2s_full_duplex);
void scfg_pvm_lock_enable(confirm_state new_state);
void scfg_sram_operr_lock_enable(confirm_state new_state);
void scfg_lockup_enable(confirm_state new_state);
void scfg_pins_ultra_driven_enable(scfg_ultra_driven_pins_type value, confirm_state new_state);
typedef enum { SCFG_PA11PA12_NO_REMAP, SCFG_PA11PA12_TO_PA9PA10 } scfg_pa11pa12_remap_type;
void scfg_pa11pa12_pin_remap(scfg_pa11pa12_remap_type remap);
/* The reset input on PF2 (D240, D244). */
typedef enum { SCFG_NRST_RMP_NRST, SCFG_NRST_RMP_PF2 } scfg_nrst_rmp_type;
void scfg_nrst_rmp_config(scfg_nrst_rmp_type remap);

#endif
