/* Minimal timer declarations for compiling generated code in tests: only the names templates use
 * and the values the timer pages paste into them. */
#ifndef VN48_TMR_H
#define VN48_TMR_H

#include "vn48_core.h"

/* Lets generated timer code compile without the chip's own library. Each TMR macro is the address
   of one element of a single extern array, and the calls that act on a timer take that address
   first. Settings travel as enum values or in structures which the caller fills and passes by
   address to the matching config or init call. No object or function is defined here: compiling
   needs just these declarations, while linking also needs a definition of whatever the code uses.
   vn48_system.h adds interrupt, flag and counter-read calls on the same tmr_type. */
typedef struct {
  /* Keeps dt at byte offset 4, so the address of the register differs from the address of the
     timer itself. */
  uint32_t reserved;
  volatile uint32_t dt;   /* the register a timer request's DMA transfer addresses */
} tmr_type;
/* Timer number n sits at index n - 1, and twenty elements are needed for TMR20 to stay inside the
   array. */
extern tmr_type tmr_units[20];
#define TMR1 (&tmr_units[0])
#define TMR2 (&tmr_units[1])
#define TMR3 (&tmr_units[2])
#define TMR4 (&tmr_units[3])
#define TMR5 (&tmr_units[4])
#define TMR6 (&tmr_units[5])
#define TMR7 (&tmr_units[6])
#define TMR8 (&tmr_units[7])
#define TMR9 (&tmr_units[8])
#define TMR10 (&tmr_units[9])
#define TMR11 (&tmr_units[10])
#define TMR12 (&tmr_units[11])
#define TMR13 (&tmr_units[12])
#define TMR14 (&tmr_units[13])
#define TMR15 (&tmr_units[14])
#define TMR16 (&tmr_units[15])
#define TMR17 (&tmr_units[16])
/* The numbering jumps from 17 to 20, so indexes 17 and 18 have no macro; the index rule still
   holds, 20 - 1 = 19. */
#define TMR20 (&tmr_units[19])

/* Values come from list order, which is not channel order at the end: channel 4 is 6, channel 5 is
   7, 4C is 8 and channel 6 is 9. The formula 2 * (n - 1) therefore fits channels 1 to 4 only; for
   channel 5 it gives 8, which is 4C. Use the names, and do not sort the list. */
typedef enum {
  TMR_SELECT_CHANNEL_1,
  TMR_SELECT_CHANNEL_1C,
  TMR_SELECT_CHANNEL_2,
  TMR_SELECT_CHANNEL_2C,
  TMR_SELECT_CHANNEL_3,
  TMR_SELECT_CHANNEL_3C,
  TMR_SELECT_CHANNEL_4,
  TMR_SELECT_CHANNEL_5,
  TMR_SELECT_CHANNEL_4C,
  TMR_SELECT_CHANNEL_6
} tmr_channel_select_type;
typedef enum { TMR_COUNT_UP, TMR_COUNT_DOWN, TMR_COUNT_TWO_WAY_1, TMR_COUNT_TWO_WAY_2, TMR_COUNT_TWO_WAY_3 } tmr_count_mode_type;
/* The value is the power of two of the division: TMR_CLOCK_DIV4 is 2, and 1 << 2 = 4. */
typedef enum { TMR_CLOCK_DIV1, TMR_CLOCK_DIV2, TMR_CLOCK_DIV4 } tmr_clock_division_type;
typedef enum {
  TMR_PRIMARY_SEL_RESET,
  TMR_PRIMARY_SEL_ENABLE,
  TMR_PRIMARY_SEL_OVERFLOW,
  TMR_PRIMARY_SEL_COMPARE,
  TMR_PRIMARY_SEL_C1ORAW,
  TMR_PRIMARY_SEL_C2ORAW,
  TMR_PRIMARY_SEL_C3ORAW,
  TMR_PRIMARY_SEL_C4ORAW
} tmr_primary_select_type;
/* The three encoder modes hold the values 1 to 3, the same numbers as in tmr_encoder_mode_type,
   but the two types belong to different calls. The spelling of every name counts, because
   generated code has to match it letter for letter. */
typedef enum {
  TMR_SUB_MODE_DIABLE,
  TMR_SUB_ENCODER_MODE_A,
  TMR_SUB_ENCODER_MODE_B,
  TMR_SUB_ENCODER_MODE_C,
  TMR_SUB_RESET_MODE,
  TMR_SUB_HANG_MODE,
  TMR_SUB_TRIGGER_MODE,
  TMR_SUB_EXTERNAL_CLOCK_MODE_A
} tmr_sub_mode_select_type;
typedef enum {
  TMR_SUB_INPUT_SEL_IS0,
  TMR_SUB_INPUT_SEL_IS1,
  TMR_SUB_INPUT_SEL_IS2,
  TMR_SUB_INPUT_SEL_IS3,
  TMR_SUB_INPUT_SEL_C1INC,
  TMR_SUB_INPUT_SEL_C1DF1,
  TMR_SUB_INPUT_SEL_C2DF2,
  TMR_SUB_INPUT_SEL_EXTIN
} sub_tmr_input_sel_type;
/* Again powers of two, up to TMR_ES_FREQUENCY_DIV_8 with the value 3;
   tmr_channel_input_divider_type has the same scheme under its own names. */
typedef enum { TMR_ES_FREQUENCY_DIV_1, TMR_ES_FREQUENCY_DIV_2, TMR_ES_FREQUENCY_DIV_4, TMR_ES_FREQUENCY_DIV_8 } tmr_external_signal_divider_type;
typedef enum { TMR_ES_POLARITY_NON_INVERTED, TMR_ES_POLARITY_INVERTED } tmr_external_signal_polarity_type;
/* Starts at 1, so a zeroed tmr_input_config_type holds a mapping that matches none of these names;
   input_mapped_select has to be set explicitly. */
typedef enum { TMR_CC_CHANNEL_MAPPED_DIRECT = 1, TMR_CC_CHANNEL_MAPPED_INDIRECT, TMR_CC_CHANNEL_MAPPED_STI } tmr_input_direction_mapped_type;
typedef enum { TMR_INPUT_RISING_EDGE, TMR_INPUT_FALLING_EDGE, TMR_INPUT_BOTH_EDGE } tmr_input_polarity_type;
typedef enum { TMR_CHANNEL_INPUT_DIV_1, TMR_CHANNEL_INPUT_DIV_2, TMR_CHANNEL_INPUT_DIV_4, TMR_CHANNEL_INPUT_DIV_8 } tmr_channel_input_divider_type;
typedef enum {
  TMR_OUTPUT_CONTROL_OFF,
  TMR_OUTPUT_CONTROL_HIGH,
  TMR_OUTPUT_CONTROL_LOW,
  TMR_OUTPUT_CONTROL_SWITCH,
  TMR_OUTPUT_CONTROL_FORCE_LOW,
  TMR_OUTPUT_CONTROL_FORCE_HIGH,
  TMR_OUTPUT_CONTROL_PWM_MODE_A,
  TMR_OUTPUT_CONTROL_PWM_MODE_B
} tmr_output_control_mode_type;
typedef enum { TMR_OUTPUT_ACTIVE_HIGH, TMR_OUTPUT_ACTIVE_LOW } tmr_output_polarity_type;
typedef enum { TMR_BRK_INPUT_ACTIVE_LOW, TMR_BRK_INPUT_ACTIVE_HIGH } tmr_brk_polarity_type;
/* Apart from TMR_WP_OFF, the values run against the level numbers: level 3 is 1 and level 1 is 3.
   Comparing values does not compare level numbers. */
typedef enum { TMR_WP_OFF, TMR_WP_LEVEL_3, TMR_WP_LEVEL_2, TMR_WP_LEVEL_1 } tmr_wp_level_type;
typedef enum { TMR_ENCODER_MODE_A = 1, TMR_ENCODER_MODE_B, TMR_ENCODER_MODE_C } tmr_encoder_mode_type;
typedef enum { TMR_CHANEL1_CONNECTED_C1IRAW, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR } tmr_channel1_input_connected_type;
typedef enum { TMR_CH_SWITCH_SELECT_CXORAW_OFF, TMR_CH_SWITCH_SELECT_EXT } tmr_channel_switch_select_type;
/* Consecutive numbers from 0 to 6, not bit masks. Two requests cannot be joined with a bitwise or:
   1 | 2 gives 3, which is the C3 request, so each one takes its own tmr_dma_request_enable call. */
typedef enum {
  TMR_OVERFLOW_DMA_REQUEST,
  TMR_C1_DMA_REQUEST,
  TMR_C2_DMA_REQUEST,
  TMR_C3_DMA_REQUEST,
  TMR_C4_DMA_REQUEST,
  TMR_HALL_DMA_REQUEST,
  TMR_TRIGGER_DMA_REQUEST
} tmr_dma_request_type;
/* Input remaps of single timer channels. */
typedef enum {
  /* One enum serves several timers, so a value alone does not say which timer it is for; the timer
     comes from the first argument of tmr_iremap_config. The last two names each cover a TMR2 and a
     TMR5 choice in one value. */
  TMR2_OTG_HS_SOF, TMR14_ERTCCLK, TMR14_HEXT_DIV, TMR14_CLKOUT,
  /* TMR2 IS1 and TMR5 channel 4 inputs (C650/C652) */
  TMR2_TMR8TRGOUT_TMR5_GPIO, TMR2_PTP_TMR5_LICK
} tmr_input_remap_type;

/* Carries its own channel, so tmr_input_channel_init has no channel argument, whereas the output
   calls take the channel separately. */
typedef struct {
  tmr_channel_select_type input_channel_select;
  tmr_input_direction_mapped_type input_mapped_select;
  tmr_input_polarity_type input_polarity_select;
  /* Eight bits wide: a larger number is cut to its low byte on assignment, so 256 becomes 0. */
  uint8_t input_filter_value;
} tmr_input_config_type;
/* Holds no channel, so one filled structure can be passed for several channels in turn. The oc_
   and occ_ fields come in pairs for idle state, polarity and output state; setting one of a pair
   leaves the other as it was. */
typedef struct {
  tmr_output_control_mode_type oc_mode;
  confirm_state oc_idle_state;
  confirm_state occ_idle_state;
  tmr_output_polarity_type oc_polarity;
  tmr_output_polarity_type occ_polarity;
  confirm_state oc_output_state;
  confirm_state occ_output_state;
} tmr_output_config_type;
typedef struct {
  /* A raw uint8_t, not a time: values above 255 wrap, for example 300 is stored as 44. */
  uint8_t deadtime;
  tmr_brk_polarity_type brk_polarity;
  tmr_wp_level_type wp_level;
  confirm_state auto_output_enable;
  confirm_state fcsoen_state;
  confirm_state fcsodis_state;
  confirm_state brk_enable;
} tmr_brkdt_config_type;

/* Break inputs from the BRKIN pin and the comparators, the second break, input blanking, the
 * counter-clear source of the channel output switch and the external source remap. */
typedef enum { TMR_BRK_SELECT_1 = 1, TMR_BRK_SELECT_2 } tmr_brk_select_type;
typedef enum { TMR_BRKIN_SOURCE_PIN, TMR_BRKIN_SOURCE_CMP1, TMR_BRKIN_SOURCE_CMP2 } tmr_brkin_source_type;
/* HIGH is 0 here, while in tmr_brk_polarity_type and tmr_brk2_polarity_type the low level is 0. A
   zeroed structure therefore means opposite levels in the two kinds of setting, and the constants
   must not be exchanged. */
typedef enum { TMR_BRKIN_POLARITY_HIGH, TMR_BRKIN_POLARITY_LOW } tmr_brkin_polarity_type;
typedef enum { TMR_BRK2_INPUT_ACTIVE_LOW, TMR_BRK2_INPUT_ACTIVE_HIGH } tmr_brk2_polarity_type;
typedef enum { TMR_INPUT_BLK_STATE_LOW, TMR_INPUT_BLK_STATE_HIGH } tmr_input_blk_state_type;
typedef enum { TMR_BLK_SOURCE_CMP1, TMR_BLK_SOURCE_CMP2, TMR_BLK_SOURCE_TMR1_OC5, TMR_BLK_SOURCE_TMR1_OC6 } tmr_blk_source_type;
typedef enum { TMR_BLK_POLARITY_HIGH, TMR_BLK_POLARITY_LOW } tmr_blk_polarity_type;
typedef enum { TMR_CORAW_CLR_DISABLE, TMR_CORAW_CLR_EXT, TMR_CORAW_CLR_CMP1, TMR_CORAW_CLR_CMP2 } tmr_coraw_clear_type;
typedef enum { TMR_EXT_SOURCE_PIN, TMR_EXT_SOURCE_CMP1, TMR_EXT_SOURCE_CMP2, TMR_EXT_SOURCE_HICK } tmr_external_source_type;
typedef struct {
  tmr_brkin_source_type source;
  tmr_brkin_polarity_type polarity;
  confirm_state enable;
} tmr_brkin_config_type;
typedef struct {
  confirm_state brk2_enable;
  uint8_t brk2_filter;
  tmr_brk2_polarity_type brk2_polarity;
} tmr_brk2_config_type;
/* Like the input configuration, this names its channel itself; the blanking source and its
   polarity are chosen apart from the state given in input_blk_state. */
typedef struct {
  tmr_channel_select_type blk_channel;
  confirm_state blk_enable;
  tmr_input_blk_state_type input_blk_state;
  tmr_blk_source_type blk_source_select;
  tmr_blk_polarity_type blk_source_polarity;
} tmr_blk_config_type;

/* Takes no timer, just the structure. Call it before setting single fields, since defaults written
   afterwards could replace them. */
void tmr_brkin_default_para_init(tmr_brkin_config_type *brkin_struct);
void tmr_brk_input_config(tmr_type *tmr_x, tmr_brk_select_type brk, tmr_brkin_config_type *brkin_struct);
void tmr_brk_bidir_enable(tmr_type *tmr_x, tmr_brk_select_type brk, confirm_state new_state);
void tmr_brk2_config(tmr_type *tmr_x, tmr_brk2_config_type *brk2_struct);
void tmr_primary_mode2_select(tmr_type *tmr_x, tmr_primary_select_type primary_mode);
void tmr_input_channel_blk_config(tmr_type *tmr_x, tmr_blk_config_type *blk_struct);
void tmr_coraw_clear_set(tmr_type *tmr_x, tmr_coraw_clear_type source);
void tmr_external_source_select(tmr_type *tmr_x, tmr_external_source_type source);

void tmr_base_init(tmr_type *tmr_x, uint32_t period, uint32_t divider);
void tmr_cnt_dir_set(tmr_type *tmr_x, tmr_count_mode_type direction);
void tmr_clock_source_div_set(tmr_type *tmr_x, tmr_clock_division_type division);
/* The counter parameter is a uint8_t, so an argument of 256 arrives as 0 without an error. */
void tmr_repetition_counter_set(tmr_type *tmr_x, uint8_t counter);
void tmr_period_buffer_enable(tmr_type *tmr_x, confirm_state new_state);
void tmr_32_bit_function_enable(tmr_type *tmr_x, confirm_state new_state);
void tmr_sub_sync_mode_set(tmr_type *tmr_x, confirm_state new_state);
void tmr_primary_mode_select(tmr_type *tmr_x, tmr_primary_select_type primary_mode);
void tmr_sub_mode_select(tmr_type *tmr_x, tmr_sub_mode_select_type sub_mode);
void tmr_trigger_input_select(tmr_type *tmr_x, sub_tmr_input_sel_type trigger);
void tmr_iremap_config(tmr_type *tmr_x, tmr_input_remap_type remap);
void tmr_external_clock_config(tmr_type *tmr_x, tmr_external_signal_divider_type divider,
                               tmr_external_signal_polarity_type polarity, uint16_t filter);
void tmr_external_clock_mode2_config(tmr_type *tmr_x, tmr_external_signal_divider_type divider,
                                     tmr_external_signal_polarity_type polarity, uint16_t filter);
void tmr_channel1_input_select(tmr_type *tmr_x, tmr_channel1_input_connected_type select);
void tmr_one_cycle_mode_enable(tmr_type *tmr_x, confirm_state new_state);
void tmr_hall_select(tmr_type *tmr_x, confirm_state new_state);
void tmr_channel_buffer_enable(tmr_type *tmr_x, confirm_state new_state);
/* Named for disabling yet still given a state, so the argument must be read together with the name
   and not like that of the _enable calls. */
void tmr_overflow_event_disable(tmr_type *tmr_x, confirm_state new_state);
void tmr_overflow_request_source_set(tmr_type *tmr_x, confirm_state new_state);
void tmr_input_channel_init(tmr_type *tmr_x, tmr_input_config_type *input_struct, tmr_channel_input_divider_type divider);
void tmr_pwm_input_config(tmr_type *tmr_x, tmr_input_config_type *input_struct, tmr_channel_input_divider_type divider);
void tmr_output_channel_config(tmr_type *tmr_x, tmr_channel_select_type channel, tmr_output_config_type *output_struct);
void tmr_output_channel_mode_select(tmr_type *tmr_x, tmr_channel_select_type channel, tmr_output_control_mode_type mode);
void tmr_channel_value_set(tmr_type *tmr_x, tmr_channel_select_type channel, uint32_t value);
void tmr_output_channel_buffer_enable(tmr_type *tmr_x, tmr_channel_select_type channel, confirm_state new_state);
void tmr_output_channel_immediately_set(tmr_type *tmr_x, tmr_channel_select_type channel, confirm_state new_state);
void tmr_output_channel_switch_select(tmr_type *tmr_x, tmr_channel_switch_select_type select);
void tmr_output_channel_switch_set(tmr_type *tmr_x, tmr_channel_select_type channel, confirm_state new_state);
void tmr_output_enable(tmr_type *tmr_x, confirm_state new_state);
void tmr_brkdt_config(tmr_type *tmr_x, tmr_brkdt_config_type *brkdt_struct);
void tmr_brk_filter_value_set(tmr_type *tmr_x, uint8_t filter);
void tmr_encoder_mode_config(tmr_type *tmr_x, tmr_encoder_mode_type mode, tmr_input_polarity_type ic1_polarity,
                             tmr_input_polarity_type ic2_polarity);
void tmr_dma_request_enable(tmr_type *tmr_x, tmr_dma_request_type request, confirm_state new_state);
void tmr_counter_enable(tmr_type *tmr_x, confirm_state new_state);

#endif
