"""Counter RTC of the remap form: the "[#rtc function]" section (fb_rtc_init) with the calendar
time, the output pin, the alarm and the tamper pin, with the include of rtc.h; its declaration and
call; and the calendar support files rtc.c and rtc.h that the generator copies or deletes.
"""

from .families import FIRMWARE_HEADER
from .text import block, fill, function_call, function_declaration, function_frame, section, user_region

_TIME_FIELDS = [("year ", "2021"), ("month", "5"), ("date ", "1"), ("hour ", "12"), ("min  ", "0"), ("sec  ", "0")]


def _fields(struct):
    return "".join("  %s.%s = %s;\n" % (struct, name, value) for name, value in _TIME_FIELDS)


_TAMPER_PIN = """\
  /* configure the tamper pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_INPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_13;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOC, &gpio_init_struct);
"""

_CLOCK = """\
  /* battery-powered domain, rtc clock and divider */
  pwc_battery_powered_domain_access(TRUE);
  crm_rtc_clock_select(CRM_RTC_CLOCK_LEXT);
  crm_rtc_clock_enable(TRUE);
  rtc_wait_update_finish();
  rtc_wait_config_finish();
  rtc_divider_set(32767);
  rtc_wait_config_finish();

"""

_ALARM_INTERRUPT = """\
  /* alarm interrupt through EXINT line 17 */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_17;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
  rtc_interrupt_enable(RTC_TA_INT, TRUE);
  /* add the user's interrupt handler code into RTCAlarm_IRQHandler() in the ${prefix}_int.c file */
"""

_TAMPER_INTERRUPT = """\
  /* add the user's interrupt handler code into TAMPER_IRQHandler() in the ${prefix}_int.c file */
  bpr_interrupt_enable(TRUE);
"""

_REMARKS = """\
  /**
   * Users need to configure rtc interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding rtc interrupt.
   *     --rtc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the ${prefix}_int.c file.
   *     --void RTC_IRQHandler(void)
   */
"""


def config_c(prefix, form):
    declarations = block("calender time struct", "  calendar_type time_struct;\n")
    declarations += block("alarm struct", "  calendar_type alarm_struct;\n")
    declarations += section("gpio_init_struct", "  gpio_init_type gpio_init_struct;\n")
    declarations += block("exint_init_struct", "  exint_init_type exint_init_struct;\n")
    declarations += block("gpio_default_para_init", "  gpio_default_para_init(&gpio_init_struct);\n")
    body = block("tamper pin", _TAMPER_PIN)
    body += _CLOCK
    body += block("calender time", "  /* calendar time */\n" + _fields("time_struct") + "  rtc_time_set(&time_struct);\n")
    body += block("output", "  /* rtc output pin */\n  bpr_rtc_output_select(BPR_RTC_OUTPUT_NONE);\n")
    body += user_region("rtc_init alarm", "  ") + "\n"
    alarm = "  /* alarm */\n" + _fields("alarm_struct") + "  rtc_alarm_clock_set(&alarm_struct);\n"
    alarm += section("interrupt", fill(_ALARM_INTERRUPT, prefix=prefix))
    body += block("alarm", alarm)
    body += user_region("rtc_init tamper", "  ") + "\n"
    # The sample call has no ";": the emitter writes it with one.
    tamper = "  /* tamper pin */\n  bpr_tamper_pin_active_level_set(BPR_TAMPER_PIN_ACTIVE_HIGH)\n"
    tamper += section("interrupt", fill(_TAMPER_INTERRUPT, prefix=prefix))
    tamper += "  bpr_tamper_pin_enable(TRUE);\n"
    body += block("tamper", tamper)
    body += block("interrupt remarks", fill(_REMARKS, prefix=prefix))
    # rtc.h goes with the function: a design without the RTC may have no rtc.h.
    frame = function_frame("rtc", declarations, body)
    return frame.replace("[#rtc function]\n", '[#rtc function]\n#include "rtc.h"\n\n', 1)


def config_h(form):
    return function_declaration("rtc")


def main_c(form):
    return function_call("rtc")


_RTC_H = """\
/**
  **************************************************************************
  * @file     rtc.h
  * @brief    calendar on the counter rtc
  **************************************************************************
  */

#ifndef __RTC_H
#define __RTC_H

#ifdef __cplusplus
extern "C" {
#endif

#include "$firmware"

/** @addtogroup ${group}_rtc
  * @{
  */

typedef struct
{
  uint16_t year;
  uint8_t month;
  uint8_t date;
  uint8_t hour;
  uint8_t min;
  uint8_t sec;
  uint8_t week;
} calendar_type;

extern calendar_type calendar;

uint8_t rtc_init(calendar_type *time);
uint8_t is_leap_year(uint16_t year);
uint8_t rtc_time_set(calendar_type *time);
uint8_t rtc_alarm_clock_set(calendar_type *time);
uint8_t rtc_week_get(uint16_t year, uint8_t month, uint8_t day);
void rtc_time_get(void);

/**
  * @}
  */

#ifdef __cplusplus
}
#endif

#endif
"""

_RTC_C = """\
/**
  **************************************************************************
  * @file     rtc.c
  * @brief    calendar on the counter rtc: seconds since 1970-01-01 00:00:00
  **************************************************************************
  */

#include "rtc.h"

/** @addtogroup ${group}_rtc
  * @{
  */

calendar_type calendar;

static const uint8_t month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
static const uint8_t week_correction[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};

/**
  * @brief  start the rtc once: returns 1 when it was set up now, 0 when it was running.
  */
uint8_t rtc_init(calendar_type *time)
{
  crm_periph_clock_enable(CRM_PWC_PERIPH_CLOCK, TRUE);
  crm_periph_clock_enable(CRM_BPR_PERIPH_CLOCK, TRUE);
  pwc_battery_powered_domain_access(TRUE);

  if(bpr_data_read(BPR_DATA1) != 0x1234)
  {
    crm_battery_powered_domain_reset(TRUE);
    crm_battery_powered_domain_reset(FALSE);
    crm_clock_source_enable(CRM_CLOCK_SOURCE_LEXT, TRUE);
    while(crm_flag_get(CRM_LEXT_STABLE_FLAG) == RESET);
    crm_rtc_clock_select(CRM_RTC_CLOCK_LEXT);
    crm_rtc_clock_enable(TRUE);
    rtc_wait_update_finish();
    rtc_wait_config_finish();
    /* one second per count */
    rtc_divider_set(32767);
    rtc_wait_config_finish();
    rtc_time_set(time);
    bpr_data_write(BPR_DATA1, 0x1234);
    return 1;
  }
  rtc_wait_update_finish();
  rtc_wait_config_finish();
  return 0;
}

/**
  * @brief  1 for a leap year of the gregorian calendar, else 0.
  */
uint8_t is_leap_year(uint16_t year)
{
  if(((year % 4) == 0) && (((year % 100) != 0) || ((year % 400) == 0)))
  {
    return 1;
  }
  return 0;
}

/* seconds from 1970-01-01 00:00:00 to the time; 0xFFFFFFFF for a year outside 1970 to 2099 */
static uint32_t seconds_of(calendar_type *time)
{
  uint32_t seconds = 0;
  uint16_t t;

  if((time->year < 1970) || (time->year > 2099) || (time->month < 1) || (time->month > 12))
  {
    return 0xFFFFFFFF;
  }
  for(t = 1970; t < time->year; t++)
  {
    seconds += is_leap_year(t) ? 31622400 : 31536000;
  }
  for(t = 0; t < (uint16_t)(time->month - 1); t++)
  {
    seconds += (uint32_t)month_days[t] * 86400;
    if(is_leap_year(time->year) && (t == 1))
    {
      seconds += 86400;
    }
  }
  seconds += (uint32_t)(time->date - 1) * 86400;
  seconds += (uint32_t)time->hour * 3600;
  seconds += (uint32_t)time->min * 60;
  seconds += time->sec;
  return seconds;
}

/**
  * @brief  set the counter to the time; 1 for a year outside 1970 to 2099, else 0.
  */
uint8_t rtc_time_set(calendar_type *time)
{
  uint32_t seconds = seconds_of(time);

  if(seconds == 0xFFFFFFFF)
  {
    return 1;
  }
  rtc_wait_config_finish();
  rtc_counter_set(seconds);
  rtc_wait_config_finish();
  return 0;
}

/**
  * @brief  set the alarm to the time; 1 for a year outside 1970 to 2099, else 0.
  */
uint8_t rtc_alarm_clock_set(calendar_type *time)
{
  uint32_t seconds = seconds_of(time);

  if(seconds == 0xFFFFFFFF)
  {
    return 1;
  }
  rtc_wait_config_finish();
  rtc_alarm_set(seconds);
  rtc_wait_config_finish();
  return 0;
}

/**
  * @brief  day of the week (0 sunday) of a date of 1900 to 2099.
  */
uint8_t rtc_week_get(uint16_t year, uint8_t month, uint8_t day)
{
  uint16_t temp;
  uint8_t year_high = (uint8_t)(year / 100);
  uint8_t year_low = (uint8_t)(year % 100);

  if(year_high > 19)
  {
    year_low += 100;
  }
  temp = year_low + year_low / 4;
  temp = temp % 7;
  temp = temp + day + week_correction[month - 1];
  if(((year_low % 4) == 0) && (month < 3))
  {
    temp--;
  }
  return (uint8_t)(temp % 7);
}

/**
  * @brief  the counter back to the calendar; the date is worked out again only on a new day.
  */
void rtc_time_get(void)
{
  static uint32_t last_day = 0xFFFFFFFF;
  uint32_t seconds = rtc_counter_get();
  uint32_t day = seconds / 86400;
  uint32_t rest;
  uint16_t year;
  uint8_t month;

  if(day != last_day)
  {
    last_day = day;
    rest = day;
    year = 1970;
    while(rest >= (is_leap_year(year) ? 366U : 365U))
    {
      rest -= is_leap_year(year) ? 366U : 365U;
      year++;
    }
    calendar.year = year;
    month = 0;
    while(month < 12)
    {
      uint32_t length = month_days[month] + ((month == 1) && is_leap_year(year) ? 1U : 0U);
      if(rest < length)
      {
        break;
      }
      rest -= length;
      month++;
    }
    calendar.month = (uint8_t)(month + 1);
    calendar.date = (uint8_t)(rest + 1);
  }
  seconds %= 86400;
  calendar.hour = (uint8_t)(seconds / 3600);
  calendar.min = (uint8_t)((seconds % 3600) / 60);
  calendar.sec = (uint8_t)(seconds % 60);
  calendar.week = rtc_week_get(calendar.year, calendar.month, calendar.date);
}

/**
  * @}
  */
"""


def files(prefix, form):
    group = prefix.upper()
    return {"rtc.h": fill(_RTC_H, firmware=FIRMWARE_HEADER, group=group),
            "rtc.c": fill(_RTC_C, group=group)}
