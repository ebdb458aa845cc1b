/* Minimal declarations of the SYSTEM files (bus clocks, SysTick, the time-base timer calls and the
 * printf port) for compiling generated code in tests. */
#ifndef VN48_SYSTEM_H
#define VN48_SYSTEM_H

#include "vn48_core.h"
#include "vn48_tmr.h"
#include "vn48_usart.h"

typedef struct {
  uint32_t sclk_freq;
  uint32_t ahb_freq;
  uint32_t apb2_freq;
  uint32_t apb1_freq;
} crm_clocks_freq_type;

void crm_clocks_freq_get(crm_clocks_freq_type *clocks_struct);

typedef struct {
  volatile uint32_t CTRL;
  volatile uint32_t LOAD;
  volatile uint32_t VAL;
  volatile uint32_t CALIB;
} SysTick_Type;
extern SysTick_Type systick_unit;
#define SysTick (&systick_unit)
#define SysTick_CTRL_ENABLE_Msk (1UL)
#define SysTick_CTRL_TICKINT_Msk (2UL)
#define SysTick_LOAD_RELOAD_Msk (0xFFFFFFUL)

typedef enum {
  SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8 = 0x00,
  SYSTICK_CLOCK_SOURCE_AHBCLK_NODIV = 0x04
} systick_clock_source_type;

void systick_clock_source_config(systick_clock_source_type source);

/* The time-base timer. */
#define TMR_OVF_INT ((uint32_t)0x000001)
#define TMR_OVF_FLAG ((uint32_t)0x000001)
void tmr_interrupt_enable(tmr_type *tmr_x, uint32_t tmr_interrupt, confirm_state new_state);
flag_status tmr_flag_get(tmr_type *tmr_x, uint32_t tmr_flag);
void tmr_flag_clear(tmr_type *tmr_x, uint32_t tmr_flag);
uint32_t tmr_counter_value_get(tmr_type *tmr_x);

/* The printf port. */
#define USART_TDBE_FLAG ((uint32_t)0x00000080)
#define USART_TDC_FLAG ((uint32_t)0x00000040)
flag_status usart_flag_get(usart_type *usart_x, uint32_t flag);
void usart_data_transmit(usart_type *usart_x, uint16_t data);

#endif
