/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c536e_539_int.c
  * @brief    interrupt handlers
  **************************************************************************
  */
/* add user code end Header */

#include "vn48c536e_539_int.h"
[#fb_system_include]
#include "fb_system.h"
[/#fb_system_include]

/* add user code begin private includes */

/* add user code end private includes */

/**
  * @brief  this function handles NMI_Handler.
  */
void NMI_Handler(void)
{
  /* add user code begin NonMaskableInt_IRQ 0 */

  /* add user code end NonMaskableInt_IRQ 0 */
}

/**
  * @brief  this function handles HardFault_Handler.
  */
void HardFault_Handler(void)
{
  /* add user code begin HardFault_IRQ 0 */

  /* add user code end HardFault_IRQ 0 */
  while(1)
  {
  }
}

/**
  * @brief  this function handles MemManage_Handler.
  */
void MemManage_Handler(void)
{
  /* add user code begin MemoryManagement_IRQ 0 */

  /* add user code end MemoryManagement_IRQ 0 */
  while(1)
  {
  }
}

/**
  * @brief  this function handles BusFault_Handler.
  */
void BusFault_Handler(void)
{
  /* add user code begin BusFault_IRQ 0 */

  /* add user code end BusFault_IRQ 0 */
  while(1)
  {
  }
}

/**
  * @brief  this function handles UsageFault_Handler.
  */
void UsageFault_Handler(void)
{
  /* add user code begin UsageFault_IRQ 0 */

  /* add user code end UsageFault_IRQ 0 */
  while(1)
  {
  }
}

[#SVC_Handler]
/**
  * @brief  this function handles SVC_Handler.
  */
void SVC_Handler(void)
{
  /* add user code begin SVCall_IRQ 0 */

  /* add user code end SVCall_IRQ 0 */
}
[/#SVC_Handler]

[#PendSV_Handler]
/**
  * @brief  this function handles PendSV_Handler.
  */
void PendSV_Handler(void)
{
  /* add user code begin PendSV_IRQ 0 */

  /* add user code end PendSV_IRQ 0 */
}
[/#PendSV_Handler]

/**
  * @brief  this function handles SysTick_Handler.
  */
void SysTick_Handler(void)
{
  /* add user code begin SysTick_IRQ 0 */

  /* add user code end SysTick_IRQ 0 */
[#TimeBase_SysTick_Handler]
  fb_timebase_handler();
[/#TimeBase_SysTick_Handler]
}

[#TMR1_OVF_TMR10_IRQHandler]
/**
  * @brief  this function handles TMR1_OVF_TMR10 handler.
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

[#TMR2_GLOBAL_IRQHandler]
/**
  * @brief  this function handles TMR2_GLOBAL handler.
  */
void TMR2_GLOBAL_IRQHandler(void)
{
  /* add user code begin TMR2_GLOBAL_IRQ 0 */

  /* add user code end TMR2_GLOBAL_IRQ 0 */
[#TimeBase_TMR2_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR2_Handler]
}
[/#TMR2_GLOBAL_IRQHandler]

[#TMR3_GLOBAL_IRQHandler]
/**
  * @brief  this function handles TMR3_GLOBAL handler.
  */
void TMR3_GLOBAL_IRQHandler(void)
{
  /* add user code begin TMR3_GLOBAL_IRQ 0 */

  /* add user code end TMR3_GLOBAL_IRQ 0 */
[#TimeBase_TMR3_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR3_Handler]
}
[/#TMR3_GLOBAL_IRQHandler]

[#TMR4_GLOBAL_IRQHandler]
/**
  * @brief  this function handles TMR4_GLOBAL handler.
  */
void TMR4_GLOBAL_IRQHandler(void)
{
  /* add user code begin TMR4_GLOBAL_IRQ 0 */

  /* add user code end TMR4_GLOBAL_IRQ 0 */
[#TimeBase_TMR4_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR4_Handler]
}
[/#TMR4_GLOBAL_IRQHandler]

[#TMR5_GLOBAL_IRQHandler]
/**
  * @brief  this function handles TMR5_GLOBAL handler.
  */
void TMR5_GLOBAL_IRQHandler(void)
{
  /* add user code begin TMR5_GLOBAL_IRQ 0 */

  /* add user code end TMR5_GLOBAL_IRQ 0 */
[#TimeBase_TMR5_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR5_Handler]
}
[/#TMR5_GLOBAL_IRQHandler]

[#TMR6_GLOBAL_IRQHandler]
/**
  * @brief  this function handles TMR6_GLOBAL handler.
  */
void TMR6_GLOBAL_IRQHandler(void)
{
  /* add user code begin TMR6_GLOBAL_IRQ 0 */

  /* add user code end TMR6_GLOBAL_IRQ 0 */
[#TimeBase_TMR6_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR6_Handler]
}
[/#TMR6_GLOBAL_IRQHandler]

[#TMR7_GLOBAL_IRQHandler]
/**
  * @brief  this function handles TMR7_GLOBAL handler.
  */
void TMR7_GLOBAL_IRQHandler(void)
{
  /* add user code begin TMR7_GLOBAL_IRQ 0 */

  /* add user code end TMR7_GLOBAL_IRQ 0 */
[#TimeBase_TMR7_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR7_Handler]
}
[/#TMR7_GLOBAL_IRQHandler]

[#TMR8_OVF_TMR13_IRQHandler]
/**
  * @brief  this function handles TMR8_OVF_TMR13 handler.
  */
void TMR8_OVF_TMR13_IRQHandler(void)
{
  /* add user code begin TMR8_OVF_TMR13_IRQ 0 */

  /* add user code end TMR8_OVF_TMR13_IRQ 0 */
[#TimeBase_TMR8_TMR13_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR8_TMR13_Handler]
}
[/#TMR8_OVF_TMR13_IRQHandler]

[#TMR1_BRK_TMR9_IRQHandler]
/**
  * @brief  this function handles TMR1_BRK_TMR9 handler.
  */
void TMR1_BRK_TMR9_IRQHandler(void)
{
  /* add user code begin TMR1_BRK_TMR9_IRQ 0 */

  /* add user code end TMR1_BRK_TMR9_IRQ 0 */
[#TimeBase_TMR9_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR9_Handler]
}
[/#TMR1_BRK_TMR9_IRQHandler]

[#TMR1_TRG_HALL_TMR11_IRQHandler]
/**
  * @brief  this function handles TMR1_TRG_HALL_TMR11 handler.
  */
void TMR1_TRG_HALL_TMR11_IRQHandler(void)
{
  /* add user code begin TMR1_TRG_HALL_TMR11_IRQ 0 */

  /* add user code end TMR1_TRG_HALL_TMR11_IRQ 0 */
[#TimeBase_TMR11_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR11_Handler]
}
[/#TMR1_TRG_HALL_TMR11_IRQHandler]

[#TMR8_BRK_TMR12_IRQHandler]
/**
  * @brief  this function handles TMR8_BRK_TMR12 handler.
  */
void TMR8_BRK_TMR12_IRQHandler(void)
{
  /* add user code begin TMR8_BRK_TMR12_IRQ 0 */

  /* add user code end TMR8_BRK_TMR12_IRQ 0 */
[#TimeBase_TMR12_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR12_Handler]
}
[/#TMR8_BRK_TMR12_IRQHandler]

[#TMR8_TRG_HALL_TMR14_IRQHandler]
/**
  * @brief  this function handles TMR8_TRG_HALL_TMR14 handler.
  */
void TMR8_TRG_HALL_TMR14_IRQHandler(void)
{
  /* add user code begin TMR8_TRG_HALL_TMR14_IRQ 0 */

  /* add user code end TMR8_TRG_HALL_TMR14_IRQ 0 */
[#TimeBase_TMR14_Handler]
  fb_timebase_handler();
[/#TimeBase_TMR14_Handler]
}
[/#TMR8_TRG_HALL_TMR14_IRQHandler]

