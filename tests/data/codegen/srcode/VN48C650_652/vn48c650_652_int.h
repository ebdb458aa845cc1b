/* add user code begin Header */
/* interrupt handlers */
/* add user code end Header */

#ifndef __VN48C650_652_INT_H
#define __VN48C650_652_INT_H

#include "vn48_firmware.h"

/* add user code begin exported functions */

/* add user code end exported functions */

void NMI_Handler(void);
void HardFault_Handler(void);
[#SVC_Handler]
void SVC_Handler(void);
[/#SVC_Handler]
void DebugMon_Handler(void);
[#PendSV_Handler]
void PendSV_Handler(void);
[/#PendSV_Handler]
void SysTick_Handler(void);
void WWDT_IRQHandler(void);
void PVM_IRQHandler(void);
void USART1_IRQHandler(void);
void TMR1_OVF_TMR10_IRQHandler(void);
void SPI1_IRQHandler(void);

#endif
