/* Minimal TRNG declarations for compiling generated code in tests (C68x). */
#ifndef VN48_TRNG_H
#define VN48_TRNG_H

#include "vn48_core.h"

typedef enum { TRNG_CLOCK_DIV_1, TRNG_CLOCK_DIV_2, TRNG_CLOCK_DIV_4, TRNG_CLOCK_DIV_8 } trng_clock_div_type;
#define TRNG_DRDY_INT ((uint32_t)0x01)
void trng_clock_divider_set(trng_clock_div_type div);
void trng_interrupt_enable(uint32_t trng_int, confirm_state new_state);
void trng_enable(confirm_state new_state);

#endif
