/* Minimal power controller declarations (wake-up pins, voltage monitor, battery-powered domain)
 * for compiling generated code in tests. */
#ifndef VN48_PWC_H
#define VN48_PWC_H

#include "vn48_core.h"

#define PWC_WAKEUP_PIN_1 ((uint32_t)0x00000100)
#define PWC_WAKEUP_PIN_2 ((uint32_t)0x00000200)
#define PWC_WAKEUP_PIN_4 ((uint32_t)0x00000800)
#define PWC_WAKEUP_PIN_5 ((uint32_t)0x00001000)
#define PWC_WAKEUP_PIN_6 ((uint32_t)0x00002000)
#define PWC_WAKEUP_PIN_7 ((uint32_t)0x00004000)

typedef enum {
  PWC_PVM_VOLTAGE_2V3 = 0x01,
  PWC_PVM_VOLTAGE_2V4 = 0x02,
  PWC_PVM_VOLTAGE_2V5 = 0x03,
  PWC_PVM_VOLTAGE_2V6 = 0x04,
  PWC_PVM_VOLTAGE_2V7 = 0x05,
  PWC_PVM_VOLTAGE_2V8 = 0x06,
  PWC_PVM_VOLTAGE_2V9 = 0x07
} pwc_pvm_voltage_type;

void pwc_wakeup_pin_enable(uint32_t pin_num, confirm_state new_state);

/* The edge that wakes the chip on a wake-up pin (the six-pin controllers). */
typedef enum { PWC_RISING_EDGE_WAKEUP, PWC_FALLING_EDGE_WAKEUP } pwc_wakeup_pin_polarity_type;
void pwc_wakeup_pin_polarity_select(uint32_t pin_num, pwc_wakeup_pin_polarity_type polarity);
void pwc_pvm_level_select(pwc_pvm_voltage_type pvm_voltage);
void pwc_power_voltage_monitor_enable(confirm_state new_state);
void pwc_battery_powered_domain_access(confirm_state new_state);

#endif
