/* Minimal core definitions for compiling generated code in tests: only the names templates use. */
#ifndef VN48_CORE_H
#define VN48_CORE_H

#include <stdint.h>

/* Supplies the base that the peripheral headers share: two-valued state types, interrupt numbers
   and the priority calls, which run in the order read grouping, encode, set. */
typedef enum { FALSE = 0, TRUE = !FALSE } confirm_state;
typedef enum { RESET = 0, SET = !RESET } flag_status;
typedef enum { ERROR = 0, SUCCESS = !ERROR } error_status;

/* Core exceptions are negative and device interrupts start at 0. The vector table index is the
   number plus 16: USART1_IRQn is 37, so entry 53. */
typedef enum IRQn {
  Reset_IRQn = -15,
  NonMaskableInt_IRQn = -14,
  HardFault_IRQn = -13,
  MemoryManagement_IRQn = -12,
  BusFault_IRQn = -11,
  UsageFault_IRQn = -10,
  SVCall_IRQn = -5,
  DebugMonitor_IRQn = -4,
  PendSV_IRQn = -2,
  SysTick_IRQn = -1,
  WWDT_IRQn = 0,
  PVM_IRQn = 1,
  TAMP_STAMP_IRQn = 2,
  ERTC_WKUP_IRQn = 3,
  FLASH_IRQn = 4,
  CRM_IRQn = 5,
  EXINT0_IRQn = 6,
  DMA1_Channel1_IRQn = 11,
  TMR1_OVF_TMR10_IRQn = 25,
  SPI1_IRQn = 35,
  USART1_IRQn = 37,
  USART2_IRQn = 38
} IRQn_Type;

uint32_t NVIC_GetPriorityGrouping(void);
uint32_t NVIC_EncodePriority(uint32_t priority_group, uint32_t preempt_priority, uint32_t sub_priority);
void NVIC_SetPriority(IRQn_Type irqn, uint32_t priority);

#endif
