/**
  **************************************************************************
  * @file     vn48c697_int.h
  * @brief    declarations of the interrupt handlers
  **************************************************************************
  */

#ifndef __VN48C697_INT_H
#define __VN48C697_INT_H

#ifdef __cplusplus
extern "C" {
#endif

void NMI_Handler(void);
void HardFault_Handler(void);
void MemManage_Handler(void);
void BusFault_Handler(void);
void UsageFault_Handler(void);
void SVC_Handler(void);
void PendSV_Handler(void);
void SysTick_Handler(void);
void TMR1_OVF_TMR10_IRQHandler(void);
void TMR2_GLOBAL_IRQHandler(void);
void TMR3_GLOBAL_IRQHandler(void);
void TMR4_GLOBAL_IRQHandler(void);
void TMR6_GLOBAL_IRQHandler(void);
void TMR7_GLOBAL_IRQHandler(void);
void TMR1_BRK_TMR9_IRQHandler(void);
void TMR1_TRG_HALL_TMR11_IRQHandler(void);
void TMR13_GLOBAL_IRQHandler(void);
void TMR14_GLOBAL_IRQHandler(void);

#ifdef __cplusplus
}
#endif

#endif
