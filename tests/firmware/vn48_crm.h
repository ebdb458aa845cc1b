/* Minimal clock, flash and power declarations for compiling generated clock code in tests:
 * only the names the clock templates and the clock model's macro names use.
 *
 * The PLL and clock-output calls take different arguments per series group. The including source
 * picks its group first:
 *   VN48_CRM_PLL_MULT       crm_pll_config(source, mult, range)             clock output with one divider
 *   VN48_CRM_PLL_MODE       crm_pll_config(source, mult) and crm_pll_config2  clock output with one divider
 *   VN48_CRM_PLL_MN_DUAL    crm_pll_config(source, ns, ms, fr)                two numbered clock outputs
 *   VN48_CRM_PLL_MN         crm_pll_config(source, ns, ms, fr or fp)         clock output with a divider pair
 */
#ifndef VN48_CRM_H
#define VN48_CRM_H

#include "vn48_core.h"
#include "vn48_gpio.h"

/* Lets generated clock code compile for several chip series with differing clock trees. Such code
   switches sources on, polls their stable flags, sets the PLL, bus dividers and flash wait cycles,
   and then moves the system clock over and polls until the switch shows. Enumerations hold the
   choices for all series together, while a macro defined by the including source decides which PLL
   and clock output prototypes exist. Because of the include guard, that macro must be defined
   before the first inclusion, direct or through another header. */
typedef enum {
  CRM_CLOCK_SOURCE_HICK,
  CRM_CLOCK_SOURCE_HEXT,
  CRM_CLOCK_SOURCE_PLL,
  CRM_CLOCK_SOURCE_LEXT,
  CRM_CLOCK_SOURCE_LICK
} crm_clock_source_type;
/* Lists just the sources the system clock can run from. crm_sysclk_switch takes this type and
   crm_sysclk_switch_status_get returns it, so the value requested can be compared directly with
   the one reported. */
typedef enum {
  CRM_SCLK_HICK,
  CRM_SCLK_HEXT,
  CRM_SCLK_PLL
} crm_sclk_type;
/* There is no divider of 32: CRM_AHB_DIV_16 is 4 and CRM_AHB_DIV_64 is 5. Shifting 1 by the value
   is right up to 16 and wrong from there on. */
typedef enum {
  CRM_AHB_DIV_1,
  CRM_AHB_DIV_2,
  CRM_AHB_DIV_4,
  CRM_AHB_DIV_8,
  CRM_AHB_DIV_16,
  CRM_AHB_DIV_64,
  CRM_AHB_DIV_128,
  CRM_AHB_DIV_256,
  CRM_AHB_DIV_512
} crm_ahb_div_type;
typedef enum {
  CRM_APB1_DIV_1,
  CRM_APB1_DIV_2,
  CRM_APB1_DIV_4,
  CRM_APB1_DIV_8,
  CRM_APB1_DIV_16
} crm_apb1_div_type;
typedef enum {
  CRM_APB2_DIV_1,
  CRM_APB2_DIV_2,
  CRM_APB2_DIV_4,
  CRM_APB2_DIV_8,
  CRM_APB2_DIV_16
} crm_apb2_div_type;
typedef enum {
  CRM_APB3_DIV_1,
  CRM_APB3_DIV_2,
  CRM_APB3_DIV_4,
  CRM_APB3_DIV_8,
  CRM_APB3_DIV_16
} crm_apb3_div_type;
typedef enum {
  CRM_PLL_SOURCE_HICK,
  CRM_PLL_SOURCE_HEXT,
  CRM_PLL_SOURCE_HEXT_DIV
} crm_pll_clock_source_type;
/* The factor is the value plus 2, with no gap from 2 to 64: CRM_PLL_MULT_9 is 7. Passing a bare 9
   would select CRM_PLL_MULT_11. */
typedef enum {
  CRM_PLL_MULT_2,
  CRM_PLL_MULT_3,
  CRM_PLL_MULT_4,
  CRM_PLL_MULT_5,
  CRM_PLL_MULT_6,
  CRM_PLL_MULT_7,
  CRM_PLL_MULT_8,
  CRM_PLL_MULT_9,
  CRM_PLL_MULT_10,
  CRM_PLL_MULT_11,
  CRM_PLL_MULT_12,
  CRM_PLL_MULT_13,
  CRM_PLL_MULT_14,
  CRM_PLL_MULT_15,
  CRM_PLL_MULT_16,
  CRM_PLL_MULT_17,
  CRM_PLL_MULT_18,
  CRM_PLL_MULT_19,
  CRM_PLL_MULT_20,
  CRM_PLL_MULT_21,
  CRM_PLL_MULT_22,
  CRM_PLL_MULT_23,
  CRM_PLL_MULT_24,
  CRM_PLL_MULT_25,
  CRM_PLL_MULT_26,
  CRM_PLL_MULT_27,
  CRM_PLL_MULT_28,
  CRM_PLL_MULT_29,
  CRM_PLL_MULT_30,
  CRM_PLL_MULT_31,
  CRM_PLL_MULT_32,
  CRM_PLL_MULT_33,
  CRM_PLL_MULT_34,
  CRM_PLL_MULT_35,
  CRM_PLL_MULT_36,
  CRM_PLL_MULT_37,
  CRM_PLL_MULT_38,
  CRM_PLL_MULT_39,
  CRM_PLL_MULT_40,
  CRM_PLL_MULT_41,
  CRM_PLL_MULT_42,
  CRM_PLL_MULT_43,
  CRM_PLL_MULT_44,
  CRM_PLL_MULT_45,
  CRM_PLL_MULT_46,
  CRM_PLL_MULT_47,
  CRM_PLL_MULT_48,
  CRM_PLL_MULT_49,
  CRM_PLL_MULT_50,
  CRM_PLL_MULT_51,
  CRM_PLL_MULT_52,
  CRM_PLL_MULT_53,
  CRM_PLL_MULT_54,
  CRM_PLL_MULT_55,
  CRM_PLL_MULT_56,
  CRM_PLL_MULT_57,
  CRM_PLL_MULT_58,
  CRM_PLL_MULT_59,
  CRM_PLL_MULT_60,
  CRM_PLL_MULT_61,
  CRM_PLL_MULT_62,
  CRM_PLL_MULT_63,
  CRM_PLL_MULT_64
} crm_pll_mult_type;
/* The boundary itself belongs to the lower range: 8 MHz times 9 is 72 MHz and takes the first
   name, while 8 MHz times 10 is 80 MHz and takes the second. */
typedef enum {
  CRM_PLL_OUTPUT_RANGE_LE72MHZ,
  CRM_PLL_OUTPUT_RANGE_GT72MHZ
} crm_pll_output_range_type;
/* The divisor is 1 shifted left by the value, so CRM_PLL_FR_8 is 3. */
typedef enum {
  CRM_PLL_FR_1,
  CRM_PLL_FR_2,
  CRM_PLL_FR_4,
  CRM_PLL_FR_8,
  CRM_PLL_FR_16,
  CRM_PLL_FR_32
} crm_pll_fr_type;
/* Apart from CRM_PLL_FP_1, which is 0, the divisor is twice the value. The numbers overlap with
   the FR list but differ in meaning: 3 is CRM_PLL_FP_6 here and CRM_PLL_FR_8 there. Where a
   prototype takes the divider as uint32_t, the compiler cannot detect the wrong list. */
typedef enum {
  CRM_PLL_FP_1,
  CRM_PLL_FP_2,
  CRM_PLL_FP_4,
  CRM_PLL_FP_6,
  CRM_PLL_FP_8,
  CRM_PLL_FP_10,
  CRM_PLL_FP_12,
  CRM_PLL_FP_14,
  CRM_PLL_FP_16,
  CRM_PLL_FP_18,
  CRM_PLL_FP_20,
  CRM_PLL_FP_22,
  CRM_PLL_FP_24,
  CRM_PLL_FP_26,
  CRM_PLL_FP_28,
  CRM_PLL_FP_30
} crm_pll_fp_type;
/* Steps of one up to 14, then steps of two: CRM_PLL_FU_14 is 3 and CRM_PLL_FU_16 is 4, so the
   divisor is not value plus 11 throughout. */
typedef enum {
  CRM_PLL_FU_11,
  CRM_PLL_FU_12,
  CRM_PLL_FU_13,
  CRM_PLL_FU_14,
  CRM_PLL_FU_16,
  CRM_PLL_FU_18,
  CRM_PLL_FU_20
} crm_pll_fu_type;
/* Starts at 2, so the value is the divisor minus 2. The system clock divider of the same source,
   below, starts at 1 and goes in powers of two. */
typedef enum {
  CRM_HEXT_DIV_2,
  CRM_HEXT_DIV_3,
  CRM_HEXT_DIV_4,
  CRM_HEXT_DIV_5
} crm_hext_div_type;
typedef enum {
  CRM_HEXT_SCLK_DIV_1,
  CRM_HEXT_SCLK_DIV_2,
  CRM_HEXT_SCLK_DIV_4,
  CRM_HEXT_SCLK_DIV_8,
  CRM_HEXT_SCLK_DIV_16,
  CRM_HEXT_SCLK_DIV_32
} crm_hext_sclk_div_type;
typedef enum {
  CRM_HICK_SCLK_DIV_1,
  CRM_HICK_SCLK_DIV_2,
  CRM_HICK_SCLK_DIV_4,
  CRM_HICK_SCLK_DIV_8,
  CRM_HICK_SCLK_DIV_16
} crm_hick_sclk_div_type;
typedef enum {
  CRM_HICK_SCLK_8MHZ,
  CRM_HICK_SCLK_48MHZ
} crm_hick_sclk_frequency_type;
/* These are running numbers, not bit masks, so they cannot be joined with OR:
   CRM_GPIOB_PERIPH_CLOCK (1) with CRM_GPIOC_PERIPH_CLOCK (2) gives 3, which is
   CRM_GPIOD_PERIPH_CLOCK. Each peripheral needs its own call. Some instances appear under both a
   UART and a USART name, such as 4 and 7, and these are separate values. */
typedef enum {
  CRM_GPIOA_PERIPH_CLOCK,
  CRM_GPIOB_PERIPH_CLOCK,
  CRM_GPIOC_PERIPH_CLOCK,
  CRM_GPIOD_PERIPH_CLOCK,
  CRM_GPIOE_PERIPH_CLOCK,
  CRM_GPIOF_PERIPH_CLOCK,
  CRM_GPIOG_PERIPH_CLOCK,
  CRM_GPIOH_PERIPH_CLOCK,
  CRM_PWC_PERIPH_CLOCK,
  CRM_CRC_PERIPH_CLOCK,
  CRM_DMA1_PERIPH_CLOCK,
  CRM_DMA2_PERIPH_CLOCK,
  CRM_OTGHS_PERIPH_CLOCK,
  CRM_OTGFS1_PERIPH_CLOCK,
  CRM_QSPI1_PERIPH_CLOCK,
  CRM_TMR2_PERIPH_CLOCK,
  CRM_TMR3_PERIPH_CLOCK,
  CRM_TMR4_PERIPH_CLOCK,
  CRM_TMR6_PERIPH_CLOCK,
  CRM_TMR7_PERIPH_CLOCK,
  CRM_TMR13_PERIPH_CLOCK,
  CRM_TMR14_PERIPH_CLOCK,
  CRM_WWDT_PERIPH_CLOCK,
  CRM_SPI2_PERIPH_CLOCK,
  CRM_SPI3_PERIPH_CLOCK,
  CRM_USART2_PERIPH_CLOCK,
  CRM_USART3_PERIPH_CLOCK,
  CRM_USART4_PERIPH_CLOCK,
  CRM_USART5_PERIPH_CLOCK,
  CRM_I2C1_PERIPH_CLOCK,
  CRM_I2C2_PERIPH_CLOCK,
  CRM_I2C3_PERIPH_CLOCK,
  CRM_CAN1_PERIPH_CLOCK,
  CRM_UART7_PERIPH_CLOCK,
  CRM_UART8_PERIPH_CLOCK,
  CRM_TMR1_PERIPH_CLOCK,
  CRM_USART1_PERIPH_CLOCK,
  CRM_USART6_PERIPH_CLOCK,
  CRM_ADC1_PERIPH_CLOCK,
  CRM_SPI1_PERIPH_CLOCK,
  CRM_SCFG_PERIPH_CLOCK,
  CRM_TMR9_PERIPH_CLOCK,
  CRM_TMR10_PERIPH_CLOCK,
  CRM_TMR11_PERIPH_CLOCK,
  CRM_I2SF5_PERIPH_CLOCK,
  CRM_AES_PERIPH_CLOCK,
  CRM_TRNG_PERIPH_CLOCK,
  CRM_ACC_PERIPH_CLOCK,
  CRM_CMP_PERIPH_CLOCK,
  CRM_XMC_PERIPH_CLOCK,
  CRM_SDIO1_PERIPH_CLOCK,
  CRM_SDIO2_PERIPH_CLOCK,
  CRM_EMAC_PERIPH_CLOCK,
  CRM_EMACTX_PERIPH_CLOCK,
  CRM_EMACRX_PERIPH_CLOCK,
  CRM_EMACPTP_PERIPH_CLOCK,
  CRM_IOMUX_PERIPH_CLOCK,
  CRM_ADC2_PERIPH_CLOCK,
  CRM_TMR8_PERIPH_CLOCK,
  CRM_ADC3_PERIPH_CLOCK,
  CRM_TMR5_PERIPH_CLOCK,
  CRM_TMR12_PERIPH_CLOCK,
  CRM_SPI4_PERIPH_CLOCK,
  CRM_UART4_PERIPH_CLOCK,
  CRM_UART5_PERIPH_CLOCK,
  CRM_USB_PERIPH_CLOCK,
  CRM_CAN2_PERIPH_CLOCK,
  CRM_CAN3_PERIPH_CLOCK,
  CRM_TMR15_PERIPH_CLOCK,
  CRM_TMR16_PERIPH_CLOCK,
  CRM_TMR17_PERIPH_CLOCK,
  CRM_USART7_PERIPH_CLOCK,
  CRM_USART8_PERIPH_CLOCK,
  CRM_DAC_PERIPH_CLOCK,
  CRM_HWDIV_PERIPH_CLOCK,
  CRM_DEBUG_PERIPH_CLOCK,
  /* C650/C652 */
  CRM_EDMA_PERIPH_CLOCK,
  CRM_DVP_PERIPH_CLOCK,
  CRM_OTGFS2_PERIPH_CLOCK,
  CRM_QSPI2_PERIPH_CLOCK,
  CRM_TMR20_PERIPH_CLOCK
} crm_periph_clock_type;
/* The peripherals with a clock-source selector of their own, and their sources. */
typedef enum { CRM_USART1, CRM_USART2, CRM_USART3 } crm_usart_type;
/* This list and the I2C one agree for 0 to 2 and then part: 3 is LEXT here but HICK there. */
typedef enum {
  CRM_USART_CLOCK_SOURCE_PCLK,
  CRM_USART_CLOCK_SOURCE_SCLK,
  CRM_USART_CLOCK_SOURCE_HICK48,
  CRM_USART_CLOCK_SOURCE_LEXT,
  CRM_USART_CLOCK_SOURCE_HICK
} crm_usart_clock_source_type;
typedef enum { CRM_I2C1 } crm_i2c_type;
typedef enum {
  CRM_I2C_CLOCK_SOURCE_PCLK,
  CRM_I2C_CLOCK_SOURCE_SCLK,
  CRM_I2C_CLOCK_SOURCE_HICK48,
  CRM_I2C_CLOCK_SOURCE_HICK
} crm_i2c_clock_source_type;
/* The three clock output lists number the same source differently: HEXT is 4 here, 2 in the
   CLKOUT1 list and 1 in the CLKOUT2 list. Each value fits just the call that takes its type. Of
   the three, this one alone has an entry for no clock. */
typedef enum {
  CRM_CLKOUT_NOCLK,
  CRM_CLKOUT_LICK,
  CRM_CLKOUT_LEXT,
  CRM_CLKOUT_HICK,
  CRM_CLKOUT_HEXT,
  CRM_CLKOUT_SCLK,
  CRM_CLKOUT_USB,
  CRM_CLKOUT_ADC,
  CRM_CLKOUT_PLL_DIV_2,
  CRM_CLKOUT_PLL_DIV_4,
  CRM_CLKOUT_PLL,
  CRM_CLKOUT_USBFS,
  CRM_CLKOUT_HICK48
} crm_clkout_select_type;
typedef enum {
  CRM_CLKOUT1_HICK,
  CRM_CLKOUT1_LEXT,
  CRM_CLKOUT1_HEXT,
  CRM_CLKOUT1_PLL
} crm_clkout1_select_type;
typedef enum {
  CRM_CLKOUT2_SCLK,
  CRM_CLKOUT2_HEXT,
  CRM_CLKOUT2_PLL,
  CRM_CLKOUT2_USB,
  CRM_CLKOUT2_HICK,
  CRM_CLKOUT2_ADC,
  CRM_CLKOUT2_LICK,
  CRM_CLKOUT2_LEXT
} crm_clkout2_select_type;
/* Like the AHB dividers, this list goes from 16 straight to 64. */
typedef enum {
  CRM_CLKOUT_DIV_1,
  CRM_CLKOUT_DIV_2,
  CRM_CLKOUT_DIV_4,
  CRM_CLKOUT_DIV_8,
  CRM_CLKOUT_DIV_16,
  CRM_CLKOUT_DIV_64,
  CRM_CLKOUT_DIV_128,
  CRM_CLKOUT_DIV_256,
  CRM_CLKOUT_DIV_512
} crm_clkout_div_type;
/* The first divider of a pair counts in ones, so the divisor is the value plus 1; the second,
   below, goes in powers of two without 32. */
typedef enum {
  CRM_CLKOUT_DIV1_1,
  CRM_CLKOUT_DIV1_2,
  CRM_CLKOUT_DIV1_3,
  CRM_CLKOUT_DIV1_4,
  CRM_CLKOUT_DIV1_5
} crm_clkout_div1_type;
typedef enum {
  CRM_CLKOUT_DIV2_1,
  CRM_CLKOUT_DIV2_2,
  CRM_CLKOUT_DIV2_4,
  CRM_CLKOUT_DIV2_8,
  CRM_CLKOUT_DIV2_16,
  CRM_CLKOUT_DIV2_64,
  CRM_CLKOUT_DIV2_128,
  CRM_CLKOUT_DIV2_256,
  CRM_CLKOUT_DIV2_512
} crm_clkout_div2_type;
/* The index is one less than the output number: CRM_CLKOUT_INDEX_1 is 0. */
typedef enum {
  CRM_CLKOUT_INDEX_1,
  CRM_CLKOUT_INDEX_2
} crm_clkout_index_type;
/* The value is the number of wait cycles. */
typedef enum {
  FLASH_WAIT_CYCLE_0,
  FLASH_WAIT_CYCLE_1,
  FLASH_WAIT_CYCLE_2,
  FLASH_WAIT_CYCLE_3,
  FLASH_WAIT_CYCLE_4,
  FLASH_WAIT_CYCLE_5,
  FLASH_WAIT_CYCLE_6,
  FLASH_WAIT_CYCLE_7
} flash_wait_cycle_type;
typedef enum {
  FLASH_CLOCK_DIV_2,
  FLASH_CLOCK_DIV_3
} flash_clock_divider_type;
/* The voltage falls as the value rises: 0 is 1.3 V and 2 is 1.1 V. Comparing values to find the
   higher voltage needs the reverse order. */
typedef enum {
  PWC_LDO_OUTPUT_1V3,
  PWC_LDO_OUTPUT_1V2,
  PWC_LDO_OUTPUT_1V1
} pwc_ldo_output_voltage_type;
/* When the clock is to rise, the larger wait count has to be in place before the switch, or the
   flash is read faster than it can answer; when the clock falls, the count is lowered after the
   switch. */
void flash_psr_set(flash_wait_cycle_type psr);

/* the SPI flash interface (SPIM); its pin remap is in vn48_gpio_remap.h */
typedef enum {
  FLASH_SPIM_MODEL1,
  FLASH_SPIM_MODEL2
} flash_spim_model_type;
void flash_spim_model_select(flash_spim_model_type mode);
void flash_spim_encryption_range_set(uint32_t decode_address);
void flash_clock_divider_set(flash_clock_divider_type div);
void pwc_ldo_output_voltage_set(pwc_ldo_output_voltage_type val);

/* Takes no frequency, so it belongs after crm_sysclk_switch has taken effect; called earlier, it
   could reflect just the old clock. */
void system_core_clock_update(void);
void crm_reset(void);
void crm_periph_clock_enable(crm_periph_clock_type value, confirm_state new_state);
void crm_clock_source_enable(crm_clock_source_type source, confirm_state new_state);
/* Returns RESET (0) or SET (1), so a wait for a source loops while the result is not SET. The
   source must have been enabled first, or the loop does not end. */
flag_status crm_flag_get(uint32_t flag);
void crm_lext_bypass(confirm_state new_state);
void crm_hext_bypass(confirm_state new_state);
void crm_hext_clock_div_set(crm_hext_div_type div);
void crm_hext_sclk_div_set(crm_hext_sclk_div_type div);
void crm_hick_sclk_div_set(crm_hick_sclk_div_type div);
void crm_hick_sclk_frequency_select(crm_hick_sclk_frequency_type value);
void crm_ahb_div_set(crm_ahb_div_type value);
void crm_apb1_div_set(crm_apb1_div_type value);
void crm_apb2_div_set(crm_apb2_div_type value);
void crm_apb3_div_set(crm_apb3_div_type value);
void crm_auto_step_mode_enable(confirm_state new_state);
void crm_sysclk_switch(crm_sclk_type value);
crm_sclk_type crm_sysclk_switch_status_get(void);
void crm_pllu_div_set(crm_pll_fu_type pll_fu);
void crm_pllu_output_set(confirm_state new_state);
void crm_clock_out_set(crm_clkout_select_type clkout);
void crm_clock_out1_set(crm_clkout1_select_type clkout);
void crm_clock_out2_set(crm_clkout2_select_type clkout);

/* The bit order does not follow crm_clock_source_type: shifting 1 by CRM_CLOCK_SOURCE_HICK (0)
   gives 0x01, the HEXT flag. Use the flag names rather than computing a mask from the source. */
#define CRM_HEXT_STABLE_FLAG ((uint32_t)0x01)
#define CRM_HICK_STABLE_FLAG ((uint32_t)0x02)
#define CRM_PLL_STABLE_FLAG ((uint32_t)0x04)
#define CRM_LEXT_STABLE_FLAG ((uint32_t)0x08)
#define CRM_LICK_STABLE_FLAG ((uint32_t)0x10)

#if defined(VN48_CRM_PLL_MULT)
/* The branches are tested in order, so if two group macros are defined the first one listed wins.
   With none defined, neither crm_pll_config nor crm_clkout_div_set is declared and code that calls
   them is diagnosed. */
void crm_pll_config(crm_pll_clock_source_type clock_source, crm_pll_mult_type mult_value,
                    crm_pll_output_range_type pll_range);
void crm_clkout_div_set(crm_clkout_div_type div);
#elif defined(VN48_CRM_PLL_MODE)
void crm_pll_config(crm_pll_clock_source_type clock_source, crm_pll_mult_type mult_value);
/* Declared in this branch alone. It takes the separate factors, while crm_pll_config beside it
   takes a single multiplier. */
void crm_pll_config2(crm_pll_clock_source_type clock_source, uint16_t pll_ns, uint16_t pll_ms,
                     crm_pll_fr_type pll_fr);
void crm_clkout_div_set(crm_clkout_div_type div);
#elif defined(VN48_CRM_PLL_MN_DUAL)
/* ns and ms are plain 16-bit numbers, unlike the multiplier enumerators: they are passed as they
   are, with no offset. They are neighbours of the same type, so a swap compiles. */
void crm_pll_config(crm_pll_clock_source_type clock_source, uint16_t pll_ns, uint16_t pll_ms,
                    crm_pll_fr_type pll_fr);
/* The output index comes first because two outputs exist, each with its own pair of dividers. */
void crm_clkout_div_set(crm_clkout_index_type index, crm_clkout_div1_type div1, crm_clkout_div2_type div2);
#elif defined(VN48_CRM_PLL_MN)
/* The last argument is the FR divider, or FP on the series with a USB output of the PLL. */
void crm_pll_config(crm_pll_clock_source_type clock_source, uint16_t pll_ns, uint16_t pll_ms, uint32_t pll_div);
/* The same pair without an index. A call written for the dual-output group has one argument too
   many here and fails to compile, which shows a wrong group choice at once. */
void crm_clkout_div_set(crm_clkout_div1_type div1, crm_clkout_div2_type div2);
#endif
/* Stands outside the conditional branches, as does the I2C selector, so both are declared
   whichever PLL group is chosen. */
void crm_usart_clock_select(crm_usart_type usart, crm_usart_clock_source_type source);
void crm_i2c_clock_select(crm_i2c_type i2c, crm_i2c_clock_source_type source);

#endif
