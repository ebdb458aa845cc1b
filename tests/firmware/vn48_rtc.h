/* Minimal counter RTC and battery-powered register (BPR) declarations for compiling generated code
 * in tests. */
#ifndef VN48_RTC_H
#define VN48_RTC_H

#include "vn48_core.h"
#include "vn48_crm.h"

/* Supplies the clock selection, counter, alarm and battery-powered register calls that generated
   RTC code compiles against. None of the calls takes a unit pointer, so they all address a single
   RTC and a single register block. */
typedef enum { CRM_RTC_CLOCK_LEXT, CRM_RTC_CLOCK_LICK, CRM_RTC_CLOCK_HEXT_DIV } crm_rtc_clock_type;
#define CRM_BPR_PERIPH_CLOCK ((crm_periph_clock_type)0x1001)

void crm_rtc_clock_select(crm_rtc_clock_type value);
void crm_rtc_clock_enable(confirm_state new_state);
void crm_battery_powered_domain_reset(confirm_state new_state);

/* Separate bits, so sources can be joined with |: alarm and overflow together are 0x0002 | 0x0004
   = 0x0006. */
#define RTC_TS_INT ((uint16_t)0x0001)
#define RTC_TA_INT ((uint16_t)0x0002)
#define RTC_OVF_INT ((uint16_t)0x0004)

void rtc_wait_config_finish(void);
void rtc_wait_update_finish(void);
void rtc_divider_set(uint32_t div_value);
void rtc_counter_set(uint32_t counter_value);
uint32_t rtc_counter_get(void);
void rtc_alarm_set(uint32_t alarm_value);
void rtc_interrupt_enable(uint16_t source, confirm_state new_state);

typedef enum {
  BPR_RTC_OUTPUT_NONE, BPR_RTC_OUTPUT_CLOCK_CAL_BEFORE, BPR_RTC_OUTPUT_CLOCK_CAL_AFTER, BPR_RTC_OUTPUT_ALARM,
  BPR_RTC_OUTPUT_SECOND
} bpr_rtc_output_type;
/* BPR_TAMPER_PIN_ACTIVE_HIGH: the template's name of the high level. */
typedef enum {
  /* Two names share the value 0, so a switch that lists both as cases does not compile. */
  BPR_TAMPER_INVALID_HIGH, BPR_TAMPER_INVALID_LOW, BPR_TAMPER_PIN_ACTIVE_HIGH = BPR_TAMPER_INVALID_HIGH
} bpr_tamper_pin_active_level_type;
typedef enum { BPR_DATA1, BPR_DATA2, BPR_DATA3, BPR_DATA4 } bpr_data_type;

void bpr_rtc_output_select(bpr_rtc_output_type output_source);
void bpr_tamper_pin_active_level_set(bpr_tamper_pin_active_level_type active_level);
void bpr_tamper_pin_enable(confirm_state new_state);
void bpr_interrupt_enable(confirm_state new_state);
uint16_t bpr_data_read(bpr_data_type bpr_data);
/* A register takes 16 bits, so a wider value must be split: 0x12345678 needs 0x1234 and 0x5678 in
   two registers, or the upper half is lost in the conversion. */
void bpr_data_write(bpr_data_type bpr_data, uint16_t data_value);

#endif
