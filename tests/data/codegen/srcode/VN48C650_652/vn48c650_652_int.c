/* add user code begin Header */
/* interrupt handlers */
/* add user code end Header */

#include "vn48c650_652_int.h"
[#fb_system_include]
#include "fb_system.h"
[/#fb_system_include]

/* add user code begin private includes */

/* add user code end private includes */

void NMI_Handler(void)
{
  /* add user code begin NonMaskableInt_IRQ 0 */

  /* add user code end NonMaskableInt_IRQ 0 */
}

void HardFault_Handler(void)
{
  while(1)
  {
  }
}

[#SVC_Handler]
void SVC_Handler(void)
{
  /* add user code begin SVCall_IRQ 0 */

  /* add user code end SVCall_IRQ 0 */
}
[/#SVC_Handler]

[#PendSV_Handler]
void PendSV_Handler(void)
{
  /* add user code begin PendSV_IRQ 0 */

  /* add user code end PendSV_IRQ 0 */
}
[/#PendSV_Handler]

[#FreeRTOS_extern]
extern void xPortSysTickHandler(void);
[/#FreeRTOS_extern]

void SysTick_Handler(void)
{
  /* add user code begin SysTick_IRQ 0 */

  /* add user code end SysTick_IRQ 0 */
[#TimeBase_SysTick_Handler]
  fb_timebase_handler();
[/#TimeBase_SysTick_Handler]
[#FreeRTOS_SysTick_Handler]
#if (INCLUDE_xTaskGetSchedulerState == 1)
  if(xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED)
  {
#endif
  xPortSysTickHandler();
#if (INCLUDE_xTaskGetSchedulerState == 1)
  }
#endif
[/#FreeRTOS_SysTick_Handler]

}

[#WWDT_IRQHandler]
/**
  * @brief  this function handles WWDT handler.
  */
void WWDT_IRQHandler(void)
{
  /* add user code begin WWDT_IRQ 0 */

  /* add user code end WWDT_IRQ 0 */
}
[/#WWDT_IRQHandler]


[#PVM_IRQHandler]
/**
  * @brief  this function handles PVM handler.
  */
void PVM_IRQHandler(void)
{
  /* add user code begin PVM_IRQ 0 */

  /* add user code end PVM_IRQ 0 */
}
[/#PVM_IRQHandler]

[#USART1_IRQHandler]
/**
  * @brief  this function handles USART1 handler.
  */
void USART1_IRQHandler(void)
{
  /* add user code begin USART1_IRQ 0 */

  /* add user code end USART1_IRQ 0 */
  /* add user code begin USART1_IRQ 1 */

  /* add user code end USART1_IRQ 1 */
}
[/#USART1_IRQHandler]

[#TMR1_OVF_TMR10_IRQHandler]
/**
  * @brief  this function handles TMR1 overflow and TMR10 handler.
  */
void TMR1_OVF_TMR10_IRQHandler(void)
{
  /* add user code begin TMR1_OVF_TMR10_IRQ 0 */

  /* add user code end TMR1_OVF_TMR10_IRQ 0 */
[#TimeBase_TMR1_TMR10_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR1_TMR10_Handler]
}
[/#TMR1_OVF_TMR10_IRQHandler]

[#SPI1_IRQHandler]
/**
  * @brief  this function handles SPI1 handler.
  */
void SPI1_IRQHandler(void)
{
  /* add user code begin SPI1_IRQ 0 */

  /* add user code end SPI1_IRQ 0 */
}
[/#SPI1_IRQHandler]

/* add user code begin 1 */

/* add user code end 1 */
