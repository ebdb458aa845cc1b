"""SYSTEM files: fb_system.c and fb_system.h (time base by interrupt or by polling, SysTick
interrupt, printf on a USART) and the SYSTEM sections of main.c. Both template forms share them.

The timer sections are written for TMR1; the SYSTEM emitter retargets every "TMR1" of a kept timer
section to the chosen timer, so no other timer name may appear in them. The timer's clock is enabled with the other peripheral
clocks of the configuration source.
"""

from .families import FIRMWARE_HEADER
from .text import block, fill, section, user_region

_CLOCKS = [
    ("systick_timebase_clock", "crm_clocks.ahb_freq", "crm_clocks.ahb_freq / 8"),
    ("apb1tmr_timebase_clock", "crm_clocks.apb1_freq", "crm_clocks.apb1_freq * 2"),
    ("apb2tmr_timebase_clock", "crm_clocks.apb2_freq", "crm_clocks.apb2_freq * 2"),
]


def _div_pair(undivided, divided):
    return (section("div_1", "  frequency = %s;\n" % undivided)
            + section("div_other", "  frequency = %s;\n" % divided))


def _clock_sections():
    return "".join(section(tag, _div_pair(one, other)) for tag, one, other in _CLOCKS)


_INIT_HEAD = """\
__WEAK void fb_timebase_init(void)
{
  crm_clocks_freq_type crm_clocks;
  uint32_t frequency = 0;

  crm_clocks_freq_get(&crm_clocks);
"""

_TICK = """\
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
"""

_SYSTICK_INIT = """\
  /* systick: reload for one millisecond, interrupt and counter on */
  systick_clock_source_config(SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8);
  SysTick->LOAD = (frequency / 1000) - 1;
  SysTick->VAL = 0;
  SysTick->CTRL |= SysTick_CTRL_TICKINT_Msk | SysTick_CTRL_ENABLE_Msk;
"""

_TIMER_INIT = """\
  /* TMR1: counts at 1 MHz and overflows every millisecond */
  tmr_base_init(TMR1, 999, (frequency / 1000000) - 1);
  tmr_cnt_dir_set(TMR1, TMR_COUNT_UP);
  tmr_interrupt_enable(TMR1, TMR_OVF_INT, TRUE);
  tmr_counter_enable(TMR1, TRUE);
"""

_HANDLER_HEAD = """\
/**
  * @brief  the time base's part of its interrupt handler.
  */
__WEAK void fb_timebase_handler(void)
{
"""

_TIMER_HANDLER = """\
  if(tmr_flag_get(TMR1, TMR_OVF_FLAG) != RESET)
  {
    tmr_flag_clear(TMR1, TMR_OVF_FLAG);
    fb_timebase_increase();
  }
"""

_LOOP_HEAD = """\
/* time base by polling: the counter runs free and the delays count its ticks */
#define STEP_DELAY_MS                    50
"""

_LOOP_BODY = """\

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
$count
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
"""

_DOWN_COUNT = """\
      /* systick counts down */
      if(tnow < told)
      {
        tcnt += told - tnow;
      }
      else
      {
        tcnt += TIMEBASE_MAX_COUNT - tnow + told + 1;
      }
"""

_UP_COUNT = """\
      /* the timer counts up */
      if(tnow > told)
      {
        tcnt += tnow - told;
      }
      else
      {
        tcnt += TIMEBASE_MAX_COUNT - told + tnow + 1;
      }
"""

_SYSTICK_LOOP_INIT = """\
  /* systick free-running */
  systick_clock_source_config(SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8);
  ticks_count_us = frequency / 1000000;
  SysTick->LOAD = TIMEBASE_MAX_COUNT;
  SysTick->VAL = 0;
  SysTick->CTRL |= SysTick_CTRL_ENABLE_Msk;
"""

_TIMER_LOOP_INIT = """\
  /* TMR1 free-running at 1 MHz: one tick per microsecond */
  ticks_count_us = 1;
  tmr_base_init(TMR1, TIMEBASE_MAX_COUNT, (frequency / 1000000) - 1);
  tmr_cnt_dir_set(TMR1, TMR_COUNT_UP);
  tmr_counter_enable(TMR1, TRUE);
"""

_SYSTICK_INTERRUPT = """\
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
$div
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
"""

_PRINTF = """\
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
"""


def fb_system_c(prefix, form):
    text = user_region("Header").replace("\n\n/* add user code end", (
        "\n/**\n  **************************************************************************\n"
        "  * @file     fb_system.c\n"
        "  * @brief    time base, delays, systick interrupt and printf of the generated project\n"
        "  **************************************************************************\n"
        "  */\n/* add user code end"), 1) + "\n"
    text += "/* includes ------------------------------------------------------------------*/\n"
    text += '#include "fb_system.h"\n\n'
    text += user_region("private includes") + "\n"

    interrupt = _TICK + _INIT_HEAD + _clock_sections()
    interrupt += section("systick_timebase_init", _SYSTICK_INIT) + section("timer_timebase_init", _TIMER_INIT)
    interrupt += "}\n\n" + _HANDLER_HEAD
    interrupt += section("systick_timebase_handler", "  fb_timebase_increase();\n")
    interrupt += section("timer_timebase_handler", _TIMER_HANDLER) + "}\n"
    text += block("timebase_init", interrupt)

    loop = _LOOP_HEAD
    loop += section("systick_timebase_loop_define", "#define TIMEBASE_MAX_COUNT               0xFFFFFF\n"
                                                    "#define TIMEBASE_COUNT_VALUE             (SysTick->VAL)\n")
    loop += section("timer_timebase_loop_define", "#define TIMEBASE_MAX_COUNT               0xFFFF\n"
                                                  "#define TIMEBASE_COUNT_VALUE             (tmr_counter_value_get(TMR1))\n")
    loop += fill(_LOOP_BODY, count=(section("systick_timebase_loop_define_2", _DOWN_COUNT)
                                    + section("timer_timebase_loop_define_2", _UP_COUNT)).rstrip("\n"))
    loop += _INIT_HEAD + _clock_sections()
    loop += section("systick_timebase_init", _SYSTICK_LOOP_INIT) + section("timer_timebase_init", _TIMER_LOOP_INIT)
    loop += "}\n"
    text += block("timebase_init_loop", loop)

    text += block("systick_interrupt", fill(_SYSTICK_INTERRUPT,
                                            div=_div_pair("crm_clocks.ahb_freq", "crm_clocks.ahb_freq / 8").rstrip("\n")))
    text += block("uart_printf", _PRINTF)
    text += user_region("0")
    return text


_HEADER_TIMEBASE = """\
/* time base by interrupt */
void fb_timebase_increase(void);
uint32_t fb_timebase_get(void);
void fb_delay_ms(uint32_t delay);
void fb_timebase_init(void);
void fb_timebase_handler(void);
"""

_HEADER_LOOP = """\
/* time base by polling */
void fb_delay_us(uint32_t nus);
void fb_delay_ms(uint32_t nms);
void fb_timebase_init(void);
"""


def fb_system_h(prefix, form):
    text = ("/**\n  **************************************************************************\n"
            "  * @file     fb_system.h\n"
            "  * @brief    declarations of the time base, delays, systick interrupt and printf\n"
            "  **************************************************************************\n  */\n\n")
    text += "#ifndef __FB_SYSTEM_H\n#define __FB_SYSTEM_H\n\n"
    text += '#ifdef __cplusplus\nextern "C" {\n#endif\n\n'
    text += '#include "%s"\n' % FIRMWARE_HEADER
    text += section("uart_printf_include", "#include <stdio.h>\n") + "\n"
    text += "#ifndef __WEAK\n#define __WEAK __attribute__((weak))\n#endif\n\n"
    text += block("timebase_init", _HEADER_TIMEBASE)
    text += block("timebase_init_loop", _HEADER_LOOP)
    text += block("systick_interrupt", "/* systick interrupt */\nerror_status systick_interrupt_config(uint32_t nHz);\n")
    text += '#ifdef __cplusplus\n}\n#endif\n\n#endif\n'
    return text


def main_include_section():
    """The section of main.c that includes fb_system.h."""
    return section("fb_system_include", '#include "fb_system.h"\n')


def main_c(form):
    text = block("config timebase", "  /* config timebase */\n  fb_timebase_init();\n")
    text += block("systick_interrupt", "  /* config systick interrupt */\n  systick_interrupt_config(1000);\n")
    return text


def files(prefix, form):
    return {"fb_system.c": fb_system_c(prefix, form), "fb_system.h": fb_system_h(prefix, form)}
