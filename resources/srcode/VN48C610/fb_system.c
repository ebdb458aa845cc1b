/* add user code begin Header */
/**
  **************************************************************************
  * @file     fb_system.c
  * @brief    time base, delays, systick interrupt and printf of the generated project
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "fb_system.h"

/* add user code begin private includes */

/* add user code end private includes */

[#timebase_init]
/* time base by interrupt: one tick per millisecond */
volatile uint32_t timebase_ticks = 0;

/**
  * @brief  count one tick of the time base.
  */
__WEAK void fb_timebase_increase(void)
{
  timebase_ticks++;
}

/**
  * @brief  the ticks counted since the time base started.
  */
__WEAK uint32_t fb_timebase_get(void)
{
  return timebase_ticks;
}

/**
  * @brief  wait at least delay milliseconds.
  */
__WEAK void fb_delay_ms(uint32_t delay)
{
  uint32_t start = fb_timebase_get();
  uint32_t wait = delay;

  /* one tick more: the first tick may come at once */
  if(wait < 0xFFFFFFFF)
  {
    wait += 1;
  }
  while((fb_timebase_get() - start) < wait)
  {
  }
}

/**
  * @brief  start the time base: one interrupt per millisecond.
  */
__WEAK void fb_timebase_init(void)
{
  crm_clocks_freq_type crm_clocks;
  uint32_t frequency = 0;

  crm_clocks_freq_get(&crm_clocks);
[#systick_timebase_clock]
[#div_1]
  frequency = crm_clocks.ahb_freq;
[/#div_1]
[#div_other]
  frequency = crm_clocks.ahb_freq / 8;
[/#div_other]
[/#systick_timebase_clock]
[#apb1tmr_timebase_clock]
[#div_1]
  frequency = crm_clocks.apb1_freq;
[/#div_1]
[#div_other]
  frequency = crm_clocks.apb1_freq * 2;
[/#div_other]
[/#apb1tmr_timebase_clock]
[#apb2tmr_timebase_clock]
[#div_1]
  frequency = crm_clocks.apb2_freq;
[/#div_1]
[#div_other]
  frequency = crm_clocks.apb2_freq * 2;
[/#div_other]
[/#apb2tmr_timebase_clock]
[#systick_timebase_init]
  /* systick: reload for one millisecond, interrupt and counter on */
  systick_clock_source_config(SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8);
  SysTick->LOAD = (frequency / 1000) - 1;
  SysTick->VAL = 0;
  SysTick->CTRL |= SysTick_CTRL_TICKINT_Msk | SysTick_CTRL_ENABLE_Msk;
[/#systick_timebase_init]
[#timer_timebase_init]
  /* TMR1: counts at 1 MHz and overflows every millisecond */
  tmr_base_init(TMR1, 999, (frequency / 1000000) - 1);
  tmr_cnt_dir_set(TMR1, TMR_COUNT_UP);
  tmr_interrupt_enable(TMR1, TMR_OVF_INT, TRUE);
  tmr_counter_enable(TMR1, TRUE);
[/#timer_timebase_init]
}

/**
  * @brief  the time base's part of its interrupt handler.
  */
__WEAK void fb_timebase_handler(void)
{
[#systick_timebase_handler]
  fb_timebase_increase();
[/#systick_timebase_handler]
[#timer_timebase_handler]
  if(tmr_flag_get(TMR1, TMR_OVF_FLAG) != RESET)
  {
    tmr_flag_clear(TMR1, TMR_OVF_FLAG);
    fb_timebase_increase();
  }
[/#timer_timebase_handler]
}
[/#timebase_init]

[#timebase_init_loop]
/* time base by polling: the counter runs free and the delays count its ticks */
#define STEP_DELAY_MS                    50
[#systick_timebase_loop_define]
#define TIMEBASE_MAX_COUNT               0xFFFFFF
#define TIMEBASE_COUNT_VALUE             (SysTick->VAL)
[/#systick_timebase_loop_define]
[#timer_timebase_loop_define]
#define TIMEBASE_MAX_COUNT               0xFFFF
#define TIMEBASE_COUNT_VALUE             (tmr_counter_value_get(TMR1))
[/#timer_timebase_loop_define]

/* counter ticks per microsecond */
uint32_t ticks_count_us = 0;

/**
  * @brief  wait nus microseconds by counting the free-running counter.
  */
__WEAK void fb_delay_us(uint32_t nus)
{
  uint32_t ticks = nus * ticks_count_us;
  uint32_t told = TIMEBASE_COUNT_VALUE;
  uint32_t tnow = 0;
  uint32_t tcnt = 0;

  while(tcnt < ticks)
  {
    tnow = TIMEBASE_COUNT_VALUE;
    if(tnow != told)
    {
[#systick_timebase_loop_define_2]
      /* systick counts down */
      if(tnow < told)
      {
        tcnt += told - tnow;
      }
      else
      {
        tcnt += TIMEBASE_MAX_COUNT - tnow + told + 1;
      }
[/#systick_timebase_loop_define_2]
[#timer_timebase_loop_define_2]
      /* the timer counts up */
      if(tnow > told)
      {
        tcnt += tnow - told;
      }
      else
      {
        tcnt += TIMEBASE_MAX_COUNT - told + tnow + 1;
      }
[/#timer_timebase_loop_define_2]
      told = tnow;
    }
  }
}

/**
  * @brief  wait nms milliseconds, in steps the microsecond count cannot overflow.
  */
__WEAK void fb_delay_ms(uint32_t nms)
{
  while(nms > STEP_DELAY_MS)
  {
    fb_delay_us(STEP_DELAY_MS * 1000);
    nms -= STEP_DELAY_MS;
  }
  fb_delay_us(nms * 1000);
}

/**
  * @brief  start the free-running counter of the delays.
  */
__WEAK void fb_timebase_init(void)
{
  crm_clocks_freq_type crm_clocks;
  uint32_t frequency = 0;

  crm_clocks_freq_get(&crm_clocks);
[#systick_timebase_clock]
[#div_1]
  frequency = crm_clocks.ahb_freq;
[/#div_1]
[#div_other]
  frequency = crm_clocks.ahb_freq / 8;
[/#div_other]
[/#systick_timebase_clock]
[#apb1tmr_timebase_clock]
[#div_1]
  frequency = crm_clocks.apb1_freq;
[/#div_1]
[#div_other]
  frequency = crm_clocks.apb1_freq * 2;
[/#div_other]
[/#apb1tmr_timebase_clock]
[#apb2tmr_timebase_clock]
[#div_1]
  frequency = crm_clocks.apb2_freq;
[/#div_1]
[#div_other]
  frequency = crm_clocks.apb2_freq * 2;
[/#div_other]
[/#apb2tmr_timebase_clock]
[#systick_timebase_init]
  /* systick free-running */
  systick_clock_source_config(SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8);
  ticks_count_us = frequency / 1000000;
  SysTick->LOAD = TIMEBASE_MAX_COUNT;
  SysTick->VAL = 0;
  SysTick->CTRL |= SysTick_CTRL_ENABLE_Msk;
[/#systick_timebase_init]
[#timer_timebase_init]
  /* TMR1 free-running at 1 MHz: one tick per microsecond */
  ticks_count_us = 1;
  tmr_base_init(TMR1, TIMEBASE_MAX_COUNT, (frequency / 1000000) - 1);
  tmr_cnt_dir_set(TMR1, TMR_COUNT_UP);
  tmr_counter_enable(TMR1, TRUE);
[/#timer_timebase_init]
}
[/#timebase_init_loop]

[#systick_interrupt]
/**
  * @brief  systick interrupt nHz times a second.
  * @param  nHz: interrupts per second
  * @retval ERROR when the reload does not fit the counter, else SUCCESS
  */
error_status systick_interrupt_config(uint32_t nHz)
{
  crm_clocks_freq_type crm_clocks;
  uint32_t frequency = 0;
  uint32_t reload = 0;

  crm_clocks_freq_get(&crm_clocks);
[#div_1]
  frequency = crm_clocks.ahb_freq;
[/#div_1]
[#div_other]
  frequency = crm_clocks.ahb_freq / 8;
[/#div_other]
  reload = frequency / nHz;
  if((reload == 0) || ((reload - 1) > SysTick_LOAD_RELOAD_Msk))
  {
    return ERROR;
  }
  systick_clock_source_config(SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8);
  SysTick->LOAD = reload - 1;
  SysTick->VAL = 0;
  SysTick->CTRL |= SysTick_CTRL_TICKINT_Msk | SysTick_CTRL_ENABLE_Msk;
  return SUCCESS;
}
[/#systick_interrupt]

[#uart_printf]
/* retarget the c library output to USART1 */
#if defined (__GNUC__) && !defined (__clang__)
int __io_putchar(int ch)
#else
int fputc(int ch, FILE *f)
#endif
{
  while(usart_flag_get(USART1, USART_TDBE_FLAG) == RESET);
  usart_data_transmit(USART1, (uint16_t)ch);
  while(usart_flag_get(USART1, USART_TDC_FLAG) == RESET);
  return ch;
}

#if defined (__GNUC__) && !defined (__clang__)
int _write(int fd, char *pbuffer, int size)
{
  (void)fd;
  for(int i = 0; i < size; i++)
  {
    __io_putchar(*pbuffer++);
  }
  return size;
}
#endif
[/#uart_printf]

/* add user code begin 0 */

/* add user code end 0 */
