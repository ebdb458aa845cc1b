/* Minimal calendar real-time clock (ERTC) declarations for compiling generated code in tests. */
#ifndef VN48_ERTC_H
#define VN48_ERTC_H

#include "vn48_core.h"

/* Declares a calendar clock with its alarms, wakeup timer, timestamp, tamper inputs and outputs.
   The clock source is chosen and enabled through the two crm calls, separately from the ertc calls
   that set divider, date and time. Several operations return an error_status and can thus fail,
   while most settings return nothing. Alarms and tamper inputs are addressed by a selector
   argument, so one function serves both of each pair. */
typedef enum {
  CRM_ERTC_CLOCK_LICK, CRM_ERTC_CLOCK_LEXT,
  CRM_ERTC_CLOCK_HEXT_DIV, /* the fixed divider of the families without a choice (HEXT/32) */
  /* The fixed-divider entry shifts the numbering: DIV_2 has the value 3 and DIV_31 has 32, so
     DIV_n is n + 1. Do not compute a divider directly from the enum value. */
  CRM_ERTC_CLOCK_HEXT_DIV_2, CRM_ERTC_CLOCK_HEXT_DIV_3, CRM_ERTC_CLOCK_HEXT_DIV_4, CRM_ERTC_CLOCK_HEXT_DIV_5,
  CRM_ERTC_CLOCK_HEXT_DIV_6, CRM_ERTC_CLOCK_HEXT_DIV_7, CRM_ERTC_CLOCK_HEXT_DIV_8, CRM_ERTC_CLOCK_HEXT_DIV_9,
  CRM_ERTC_CLOCK_HEXT_DIV_10, CRM_ERTC_CLOCK_HEXT_DIV_11, CRM_ERTC_CLOCK_HEXT_DIV_12, CRM_ERTC_CLOCK_HEXT_DIV_13,
  CRM_ERTC_CLOCK_HEXT_DIV_14, CRM_ERTC_CLOCK_HEXT_DIV_15, CRM_ERTC_CLOCK_HEXT_DIV_16, CRM_ERTC_CLOCK_HEXT_DIV_17,
  CRM_ERTC_CLOCK_HEXT_DIV_18, CRM_ERTC_CLOCK_HEXT_DIV_19, CRM_ERTC_CLOCK_HEXT_DIV_20, CRM_ERTC_CLOCK_HEXT_DIV_21,
  CRM_ERTC_CLOCK_HEXT_DIV_22, CRM_ERTC_CLOCK_HEXT_DIV_23, CRM_ERTC_CLOCK_HEXT_DIV_24, CRM_ERTC_CLOCK_HEXT_DIV_25,
  CRM_ERTC_CLOCK_HEXT_DIV_26, CRM_ERTC_CLOCK_HEXT_DIV_27, CRM_ERTC_CLOCK_HEXT_DIV_28, CRM_ERTC_CLOCK_HEXT_DIV_29,
  CRM_ERTC_CLOCK_HEXT_DIV_30, CRM_ERTC_CLOCK_HEXT_DIV_31
} crm_ertc_clock_type;

void crm_ertc_clock_select(crm_ertc_clock_type value);
void crm_ertc_clock_enable(confirm_state new_state);

typedef enum { ERTC_HOUR_MODE_24, ERTC_HOUR_MODE_12 } ertc_hour_mode_set_type;
typedef enum { ERTC_AM, ERTC_PM } ertc_am_pm_type;
typedef enum { ERTC_DST_ADD_1H, ERTC_DST_DEC_1H } ertc_dst_operation_type;
typedef enum { ERTC_DST_SAVE_0, ERTC_DST_SAVE_1 } ertc_dst_save_type;
typedef enum { ERTC_ALA, ERTC_ALB } ertc_alarm_type;
typedef enum { ERTC_SLECT_DATE, ERTC_SLECT_WEEK } ertc_week_date_select_type;
/* Each mask is the top bit of its own byte, and the four fields joined give 0x80808080. A set bit
   leaves that field out of the alarm comparison: masking minutes, hours and date (0x80808000)
   leaves only the seconds to match, once a minute. */
#define ERTC_ALARM_MASK_NONE ((uint32_t)0x00000000)
#define ERTC_ALARM_MASK_SEC ((uint32_t)0x00000080)
#define ERTC_ALARM_MASK_MIN ((uint32_t)0x00008000)
#define ERTC_ALARM_MASK_HOUR ((uint32_t)0x00800000)
#define ERTC_ALARM_MASK_DATE_WEEK ((uint32_t)0x80000000)
#define ERTC_ALARM_MASK_ALL ((uint32_t)0x80808080)
/* The order is the reverse of the masks above: value 0 means everything is masked here, but
   nothing is masked in ERTC_ALARM_MASK_NONE. */
typedef enum { ERTC_ALARM_SBS_MASK_ALL, ERTC_ALARM_SBS_MASK_14_1, ERTC_ALARM_SBS_MASK_NONE } ertc_alarm_sbs_mask_type;
typedef enum { ERTC_OUTPUT_DISABLE, ERTC_OUTPUT_ALARM_A, ERTC_OUTPUT_ALARM_B, ERTC_OUTPUT_WAKEUP } ertc_output_source_type;
typedef enum { ERTC_OUTPUT_POLARITY_HIGH, ERTC_OUTPUT_POLARITY_LOW } ertc_output_polarity_type;
typedef enum { ERTC_OUTPUT_TYPE_OPEN_DRAIN, ERTC_OUTPUT_TYPE_PUSH_PULL } ertc_output_type;
typedef enum {
  ERTC_WAT_CLK_ERTCCLK_DIV16, ERTC_WAT_CLK_ERTCCLK_DIV8, ERTC_WAT_CLK_ERTCCLK_DIV4, ERTC_WAT_CLK_ERTCCLK_DIV2,
  ERTC_WAT_CLK_CK_B_16BITS, ERTC_WAT_CLK_CK_B_17BITS
} ertc_wakeup_clock_type;
typedef enum { ERTC_PIN_PC13, ERTC_PIN_PA0 } ertc_pin_select_type;
typedef enum { ERTC_TIMESTAMP_EDGE_RISING, ERTC_TIMESTAMP_EDGE_FALLING } ertc_timestamp_valid_edge_type;
typedef enum { ERTC_TAMPER_1, ERTC_TAMPER_2 } ertc_tamper_select_type;
/* Despite the type name, the last two choices are levels and not edges. */
typedef enum {
  ERTC_TAMPER_EDGE_RISING, ERTC_TAMPER_EDGE_FALLING, ERTC_TAMPER_EDGE_LOW, ERTC_TAMPER_EDGE_HIGH
} ertc_tamper_valid_edge_type;
typedef enum {
  ERTC_TAMPER_FILTER_DISABLE, ERTC_TAMPER_FILTER_2, ERTC_TAMPER_FILTER_4, ERTC_TAMPER_FILTER_8
} ertc_tamper_filter_type;
typedef enum {
  ERTC_TAMPER_FREQ_DIV_32768, ERTC_TAMPER_FREQ_DIV_16384, ERTC_TAMPER_FREQ_DIV_8192, ERTC_TAMPER_FREQ_DIV_4096,
  ERTC_TAMPER_FREQ_DIV_2048, ERTC_TAMPER_FREQ_DIV_1024, ERTC_TAMPER_FREQ_DIV_512, ERTC_TAMPER_FREQ_DIV_256
} ertc_tamper_detect_freq_type;
typedef enum {
  ERTC_TAMPER_PR_1_ERTCCLK, ERTC_TAMPER_PR_2_ERTCCLK, ERTC_TAMPER_PR_4_ERTCCLK, ERTC_TAMPER_PR_8_ERTCCLK
} ertc_tamper_precharge_type;
typedef enum { ERTC_CAL_OUTPUT_512HZ, ERTC_CAL_OUTPUT_1HZ } ertc_cal_output_select_type;
/* Single bits that can be joined: both alarms together are 0x3000. */
#define ERTC_TP_INT ((uint32_t)0x00000004)
#define ERTC_ALA_INT ((uint32_t)0x00001000)
#define ERTC_ALB_INT ((uint32_t)0x00002000)
#define ERTC_WAT_INT ((uint32_t)0x00004000)
#define ERTC_TS_INT ((uint32_t)0x00008000)

void ertc_reset(void);
error_status ertc_wait_update(void);
void ertc_divider_set(uint16_t div_a, uint16_t div_b);
void ertc_hour_mode_set(ertc_hour_mode_set_type mode);
/* The year is a uint8_t, so a four-digit year does not fit; 2000 would arrive as 208. */
error_status ertc_date_set(uint8_t year, uint8_t month, uint8_t date, uint8_t week);
error_status ertc_time_set(uint8_t hour, uint8_t min, uint8_t sec, ertc_am_pm_type ampm);
void ertc_daylight_set(ertc_dst_operation_type operation, ertc_dst_save_type save);
void ertc_alarm_mask_set(ertc_alarm_type alarm_x, uint32_t mask);
void ertc_alarm_week_date_select(ertc_alarm_type alarm_x, ertc_week_date_select_type wk);
/* One argument, week_date, holds either a date or a weekday, and ertc_alarm_week_date_select
   decides which; a 5 is the fifth of the month or weekday 5. */
void ertc_alarm_set(ertc_alarm_type alarm_x, uint8_t week_date, uint8_t hour, uint8_t min, uint8_t sec,
                    ertc_am_pm_type ampm);
void ertc_alarm_sub_second_set(ertc_alarm_type alarm_x, uint32_t value, ertc_alarm_sbs_mask_type mask);
error_status ertc_alarm_enable(ertc_alarm_type alarm_x, confirm_state new_state);
void ertc_output_set(ertc_output_source_type source, ertc_output_polarity_type polarity, ertc_output_type type);
void ertc_interrupt_enable(uint32_t source, confirm_state new_state);
void ertc_wakeup_clock_set(ertc_wakeup_clock_type clock);
/* The counter is 32 bits wide, so it can hold the range of the 17-bit clock choice, which a
   uint16_t would cut off at 65535. */
void ertc_wakeup_counter_set(uint32_t counter);
error_status ertc_wakeup_enable(confirm_state new_state);
void ertc_timestamp_pin_select(ertc_pin_select_type pin);
void ertc_timestamp_valid_edge_set(ertc_timestamp_valid_edge_type edge);
void ertc_timestamp_enable(confirm_state new_state);
void ertc_tamper_1_pin_select(ertc_pin_select_type pin);
void ertc_tamper_pull_up_enable(confirm_state new_state);
/* Precharge, filter and detection frequency take no tamper selector, so each is one setting for
   both inputs; edge and enable are given per input. */
void ertc_tamper_precharge_set(ertc_tamper_precharge_type precharge);
void ertc_tamper_filter_set(ertc_tamper_filter_type filter);
void ertc_tamper_detect_freq_set(ertc_tamper_detect_freq_type freq);
void ertc_tamper_valid_edge_set(ertc_tamper_select_type tamper_x, ertc_tamper_valid_edge_type trigger);
void ertc_tamper_timestamp_enable(confirm_state new_state);
void ertc_tamper_enable(ertc_tamper_select_type tamper_x, confirm_state new_state);
void ertc_cal_output_select(ertc_cal_output_select_type output);
void ertc_cal_output_enable(confirm_state new_state);
error_status ertc_refer_clock_detect_enable(confirm_state new_state);

#endif
