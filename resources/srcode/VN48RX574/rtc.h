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

#include "vn48_firmware.h"

/** @addtogroup VN48RX574_rtc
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
