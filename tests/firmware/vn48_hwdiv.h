/* Minimal hardware divider declarations for compiling generated code in tests. */
#ifndef VN48_HWDIV_H
#define VN48_HWDIV_H

#include "vn48_core.h"

typedef enum {
  HWDIV_ZERO_DIVISOR_INT = 0x01
} hwdiv_interrupt_type;

void hwdiv_signed_operate_enable(confirm_state new_state);
void hwdiv_dividend_set(uint32_t dividend);
void hwdiv_divisor_set(uint32_t divisor);
void hwdiv_interrupt_enable(hwdiv_interrupt_type interrupt, confirm_state new_state);
uint32_t hwdiv_quotient_get(void);
uint32_t hwdiv_remainder_get(void);

#endif
