/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c574_int.c
  * @brief    interrupt handlers
  **************************************************************************
  */
/* add user code end Header */

#include "vn48c574_int.h"
[#fb_system_include]
#include "fb_system.h"
[/#fb_system_include]

/* add user code begin private includes */

/* add user code end private includes */

[#freertos_include]
#include "freertos_app.h"
[/#freertos_include]

[#usb_app_include]
#include "usb_app.h"
[/#usb_app_include]

/**
  * @brief  this function handles NMI_Handler.
  */
void NMI_Handler(void)
{
  /* add user code begin NonMaskableInt_IRQ 0 */

  /* add user code end NonMaskableInt_IRQ 0 */
  /* add user code begin NonMaskableInt_IRQ 1 */

  /* add user code end NonMaskableInt_IRQ 1 */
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
    /* add user code begin HardFault_IRQ 1 */

    /* add user code end HardFault_IRQ 1 */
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
    /* add user code begin MemoryManagement_IRQ 1 */

    /* add user code end MemoryManagement_IRQ 1 */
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
    /* add user code begin BusFault_IRQ 1 */

    /* add user code end BusFault_IRQ 1 */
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
    /* add user code begin UsageFault_IRQ 1 */

    /* add user code end UsageFault_IRQ 1 */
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
  /* add user code begin SVCall_IRQ 1 */

  /* add user code end SVCall_IRQ 1 */
}
[/#SVC_Handler]

/**
  * @brief  this function handles DebugMon_Handler.
  */
void DebugMon_Handler(void)
{
  /* add user code begin DebugMonitor_IRQ 0 */

  /* add user code end DebugMonitor_IRQ 0 */
  /* add user code begin DebugMonitor_IRQ 1 */

  /* add user code end DebugMonitor_IRQ 1 */
}

[#PendSV_Handler]
/**
  * @brief  this function handles PendSV_Handler.
  */
void PendSV_Handler(void)
{
  /* add user code begin PendSV_IRQ 0 */

  /* add user code end PendSV_IRQ 0 */
  /* add user code begin PendSV_IRQ 1 */

  /* add user code end PendSV_IRQ 1 */
}
[/#PendSV_Handler]

[#FreeRTOS_extern]
extern void xPortSysTickHandler(void);
[/#FreeRTOS_extern]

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
  /* add user code begin SysTick_IRQ 1 */

  /* add user code end SysTick_IRQ 1 */
}

[#WWDT_IRQHandler]
/**
  * @brief  this function handles WWDT handler.
  */
void WWDT_IRQHandler(void)
{
  /* add user code begin WWDT_IRQ 0 */

  /* add user code end WWDT_IRQ 0 */
  /* add user code begin WWDT_IRQ 1 */

  /* add user code end WWDT_IRQ 1 */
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
  /* add user code begin PVM_IRQ 1 */

  /* add user code end PVM_IRQ 1 */
}
[/#PVM_IRQHandler]

[#CRM_IRQHandler]
/**
  * @brief  this function handles CRM handler.
  */
void CRM_IRQHandler(void)
{
  /* add user code begin CRM_IRQ 0 */

  /* add user code end CRM_IRQ 0 */
  /* add user code begin CRM_IRQ 1 */

  /* add user code end CRM_IRQ 1 */
}
[/#CRM_IRQHandler]

[#EXINT0_IRQHandler]
/**
  * @brief  this function handles EXINT0 handler.
  */
void EXINT0_IRQHandler(void)
{
  /* add user code begin EXINT0_IRQ 0 */

  /* add user code end EXINT0_IRQ 0 */
  /* add user code begin EXINT0_IRQ 1 */

  /* add user code end EXINT0_IRQ 1 */
}
[/#EXINT0_IRQHandler]

[#EXINT1_IRQHandler]
/**
  * @brief  this function handles EXINT1 handler.
  */
void EXINT1_IRQHandler(void)
{
  /* add user code begin EXINT1_IRQ 0 */

  /* add user code end EXINT1_IRQ 0 */
  /* add user code begin EXINT1_IRQ 1 */

  /* add user code end EXINT1_IRQ 1 */
}
[/#EXINT1_IRQHandler]

[#EXINT2_IRQHandler]
/**
  * @brief  this function handles EXINT2 handler.
  */
void EXINT2_IRQHandler(void)
{
  /* add user code begin EXINT2_IRQ 0 */

  /* add user code end EXINT2_IRQ 0 */
  /* add user code begin EXINT2_IRQ 1 */

  /* add user code end EXINT2_IRQ 1 */
}
[/#EXINT2_IRQHandler]

[#EXINT3_IRQHandler]
/**
  * @brief  this function handles EXINT3 handler.
  */
void EXINT3_IRQHandler(void)
{
  /* add user code begin EXINT3_IRQ 0 */

  /* add user code end EXINT3_IRQ 0 */
  /* add user code begin EXINT3_IRQ 1 */

  /* add user code end EXINT3_IRQ 1 */
}
[/#EXINT3_IRQHandler]

[#EXINT4_IRQHandler]
/**
  * @brief  this function handles EXINT4 handler.
  */
void EXINT4_IRQHandler(void)
{
  /* add user code begin EXINT4_IRQ 0 */

  /* add user code end EXINT4_IRQ 0 */
  /* add user code begin EXINT4_IRQ 1 */

  /* add user code end EXINT4_IRQ 1 */
}
[/#EXINT4_IRQHandler]

[#ADC1_2_IRQHandler]
/**
  * @brief  this function handles ADC1_2 handler.
  */
void ADC1_2_IRQHandler(void)
{
  /* add user code begin ADC1_2_IRQ 0 */

  /* add user code end ADC1_2_IRQ 0 */
  /* add user code begin ADC1_2_IRQ 1 */

  /* add user code end ADC1_2_IRQ 1 */
}
[/#ADC1_2_IRQHandler]

[#USBFS_H_CAN1_TX_IRQHandler]
/**
  * @brief  this function handles USBFS_H_CAN1_TX handler.
  */
void USBFS_H_CAN1_TX_IRQHandler(void)
{
  /* add user code begin USBFS_H_CAN1_TX_IRQ 0 */

  /* add user code end USBFS_H_CAN1_TX_IRQ 0 */
  /* add user code begin USBFS_H_CAN1_TX_IRQ 1 */

  /* add user code end USBFS_H_CAN1_TX_IRQ 1 */
}
[/#USBFS_H_CAN1_TX_IRQHandler]

[#USBFS_L_CAN1_RX0_IRQHandler]
/**
  * @brief  this function handles USBFS_L_CAN1_RX0 handler.
  */
void USBFS_L_CAN1_RX0_IRQHandler(void)
{
  /* add user code begin USBFS_L_CAN1_RX0_IRQ 0 */

  /* add user code end USBFS_L_CAN1_RX0_IRQ 0 */
[#fs1_irq_handler]
  fb_otgfs1_irq_handler();
[/#fs1_irq_handler]
  /* add user code begin USBFS_L_CAN1_RX0_IRQ 1 */

  /* add user code end USBFS_L_CAN1_RX0_IRQ 1 */
}
[/#USBFS_L_CAN1_RX0_IRQHandler]

[#CAN1_RX1_IRQHandler]
/**
  * @brief  this function handles CAN1_RX1 handler.
  */
void CAN1_RX1_IRQHandler(void)
{
  /* add user code begin CAN1_RX1_IRQ 0 */

  /* add user code end CAN1_RX1_IRQ 0 */
  /* add user code begin CAN1_RX1_IRQ 1 */

  /* add user code end CAN1_RX1_IRQ 1 */
}
[/#CAN1_RX1_IRQHandler]

[#CAN1_SE_IRQHandler]
/**
  * @brief  this function handles CAN1_SE handler.
  */
void CAN1_SE_IRQHandler(void)
{
  /* add user code begin CAN1_SE_IRQ 0 */

  /* add user code end CAN1_SE_IRQ 0 */
  /* add user code begin CAN1_SE_IRQ 1 */

  /* add user code end CAN1_SE_IRQ 1 */
}
[/#CAN1_SE_IRQHandler]

[#EXINT9_5_IRQHandler]
/**
  * @brief  this function handles EXINT9_5 handler.
  */
void EXINT9_5_IRQHandler(void)
{
  /* add user code begin EXINT9_5_IRQ 0 */

  /* add user code end EXINT9_5_IRQ 0 */
  /* add user code begin EXINT9_5_IRQ 1 */

  /* add user code end EXINT9_5_IRQ 1 */
}
[/#EXINT9_5_IRQHandler]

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
  /* add user code begin TMR1_BRK_TMR9_IRQ 1 */

  /* add user code end TMR1_BRK_TMR9_IRQ 1 */
}
[/#TMR1_BRK_TMR9_IRQHandler]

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
  /* add user code begin TMR1_OVF_TMR10_IRQ 1 */

  /* add user code end TMR1_OVF_TMR10_IRQ 1 */
}
[/#TMR1_OVF_TMR10_IRQHandler]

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
  /* add user code begin TMR1_TRG_HALL_TMR11_IRQ 1 */

  /* add user code end TMR1_TRG_HALL_TMR11_IRQ 1 */
}
[/#TMR1_TRG_HALL_TMR11_IRQHandler]

[#TMR1_CH_IRQHandler]
/**
  * @brief  this function handles TMR1_CH handler.
  */
void TMR1_CH_IRQHandler(void)
{
  /* add user code begin TMR1_CH_IRQ 0 */

  /* add user code end TMR1_CH_IRQ 0 */
  /* add user code begin TMR1_CH_IRQ 1 */

  /* add user code end TMR1_CH_IRQ 1 */
}
[/#TMR1_CH_IRQHandler]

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
  /* add user code begin TMR2_GLOBAL_IRQ 1 */

  /* add user code end TMR2_GLOBAL_IRQ 1 */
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
  /* add user code begin TMR3_GLOBAL_IRQ 1 */

  /* add user code end TMR3_GLOBAL_IRQ 1 */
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
  /* add user code begin TMR4_GLOBAL_IRQ 1 */

  /* add user code end TMR4_GLOBAL_IRQ 1 */
}
[/#TMR4_GLOBAL_IRQHandler]

[#I2C1_EVT_IRQHandler]
/**
  * @brief  this function handles I2C1_EVT handler.
  */
void I2C1_EVT_IRQHandler(void)
{
  /* add user code begin I2C1_EVT_IRQ 0 */

  /* add user code end I2C1_EVT_IRQ 0 */
  /* add user code begin I2C1_EVT_IRQ 1 */

  /* add user code end I2C1_EVT_IRQ 1 */
}
[/#I2C1_EVT_IRQHandler]

[#I2C1_ERR_IRQHandler]
/**
  * @brief  this function handles I2C1_ERR handler.
  */
void I2C1_ERR_IRQHandler(void)
{
  /* add user code begin I2C1_ERR_IRQ 0 */

  /* add user code end I2C1_ERR_IRQ 0 */
  /* add user code begin I2C1_ERR_IRQ 1 */

  /* add user code end I2C1_ERR_IRQ 1 */
}
[/#I2C1_ERR_IRQHandler]

[#I2C2_EVT_IRQHandler]
/**
  * @brief  this function handles I2C2_EVT handler.
  */
void I2C2_EVT_IRQHandler(void)
{
  /* add user code begin I2C2_EVT_IRQ 0 */

  /* add user code end I2C2_EVT_IRQ 0 */
  /* add user code begin I2C2_EVT_IRQ 1 */

  /* add user code end I2C2_EVT_IRQ 1 */
}
[/#I2C2_EVT_IRQHandler]

[#I2C2_ERR_IRQHandler]
/**
  * @brief  this function handles I2C2_ERR handler.
  */
void I2C2_ERR_IRQHandler(void)
{
  /* add user code begin I2C2_ERR_IRQ 0 */

  /* add user code end I2C2_ERR_IRQ 0 */
  /* add user code begin I2C2_ERR_IRQ 1 */

  /* add user code end I2C2_ERR_IRQ 1 */
}
[/#I2C2_ERR_IRQHandler]

[#SPI1_IRQHandler]
/**
  * @brief  this function handles SPI1 handler.
  */
void SPI1_IRQHandler(void)
{
  /* add user code begin SPI1_IRQ 0 */

  /* add user code end SPI1_IRQ 0 */
  /* add user code begin SPI1_IRQ 1 */

  /* add user code end SPI1_IRQ 1 */
}
[/#SPI1_IRQHandler]

[#SPI2_IRQHandler]
/**
  * @brief  this function handles SPI2 handler.
  */
void SPI2_IRQHandler(void)
{
  /* add user code begin SPI2_IRQ 0 */

  /* add user code end SPI2_IRQ 0 */
  /* add user code begin SPI2_IRQ 1 */

  /* add user code end SPI2_IRQ 1 */
}
[/#SPI2_IRQHandler]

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

[#USART2_IRQHandler]
/**
  * @brief  this function handles USART2 handler.
  */
void USART2_IRQHandler(void)
{
  /* add user code begin USART2_IRQ 0 */

  /* add user code end USART2_IRQ 0 */
  /* add user code begin USART2_IRQ 1 */

  /* add user code end USART2_IRQ 1 */
}
[/#USART2_IRQHandler]

[#USART3_IRQHandler]
/**
  * @brief  this function handles USART3 handler.
  */
void USART3_IRQHandler(void)
{
  /* add user code begin USART3_IRQ 0 */

  /* add user code end USART3_IRQ 0 */
  /* add user code begin USART3_IRQ 1 */

  /* add user code end USART3_IRQ 1 */
}
[/#USART3_IRQHandler]

[#EXINT15_10_IRQHandler]
/**
  * @brief  this function handles EXINT15_10 handler.
  */
void EXINT15_10_IRQHandler(void)
{
  /* add user code begin EXINT15_10_IRQ 0 */

  /* add user code end EXINT15_10_IRQ 0 */
  /* add user code begin EXINT15_10_IRQ 1 */

  /* add user code end EXINT15_10_IRQ 1 */
}
[/#EXINT15_10_IRQHandler]

[#SDIO1_IRQHandler]
/**
  * @brief  this function handles SDIO1 handler.
  */
void SDIO1_IRQHandler(void)
{
  /* add user code begin SDIO1_IRQ 0 */

  /* add user code end SDIO1_IRQ 0 */
  /* add user code begin SDIO1_IRQ 1 */

  /* add user code end SDIO1_IRQ 1 */
}
[/#SDIO1_IRQHandler]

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
  /* add user code begin TMR5_GLOBAL_IRQ 1 */

  /* add user code end TMR5_GLOBAL_IRQ 1 */
}
[/#TMR5_GLOBAL_IRQHandler]

[#UART4_IRQHandler]
/**
  * @brief  this function handles UART4 handler.
  */
void UART4_IRQHandler(void)
{
  /* add user code begin UART4_IRQ 0 */

  /* add user code end UART4_IRQ 0 */
  /* add user code begin UART4_IRQ 1 */

  /* add user code end UART4_IRQ 1 */
}
[/#UART4_IRQHandler]

[#UART5_IRQHandler]
/**
  * @brief  this function handles UART5 handler.
  */
void UART5_IRQHandler(void)
{
  /* add user code begin UART5_IRQ 0 */

  /* add user code end UART5_IRQ 0 */
  /* add user code begin UART5_IRQ 1 */

  /* add user code end UART5_IRQ 1 */
}
[/#UART5_IRQHandler]

[#DMA1_Channel1_IRQHandler]
/**
  * @brief  this function handles DMA1_Channel1 handler.
  */
void DMA1_Channel1_IRQHandler(void)
{
  /* add user code begin DMA1_Channel1_IRQ 0 */

  /* add user code end DMA1_Channel1_IRQ 0 */
  /* add user code begin DMA1_Channel1_IRQ 1 */

  /* add user code end DMA1_Channel1_IRQ 1 */
}
[/#DMA1_Channel1_IRQHandler]

[#DMA1_Channel2_IRQHandler]
/**
  * @brief  this function handles DMA1_Channel2 handler.
  */
void DMA1_Channel2_IRQHandler(void)
{
  /* add user code begin DMA1_Channel2_IRQ 0 */

  /* add user code end DMA1_Channel2_IRQ 0 */
  /* add user code begin DMA1_Channel2_IRQ 1 */

  /* add user code end DMA1_Channel2_IRQ 1 */
}
[/#DMA1_Channel2_IRQHandler]

[#DMA1_Channel3_IRQHandler]
/**
  * @brief  this function handles DMA1_Channel3 handler.
  */
void DMA1_Channel3_IRQHandler(void)
{
  /* add user code begin DMA1_Channel3_IRQ 0 */

  /* add user code end DMA1_Channel3_IRQ 0 */
  /* add user code begin DMA1_Channel3_IRQ 1 */

  /* add user code end DMA1_Channel3_IRQ 1 */
}
[/#DMA1_Channel3_IRQHandler]

[#DMA1_Channel4_IRQHandler]
/**
  * @brief  this function handles DMA1_Channel4 handler.
  */
void DMA1_Channel4_IRQHandler(void)
{
  /* add user code begin DMA1_Channel4_IRQ 0 */

  /* add user code end DMA1_Channel4_IRQ 0 */
  /* add user code begin DMA1_Channel4_IRQ 1 */

  /* add user code end DMA1_Channel4_IRQ 1 */
}
[/#DMA1_Channel4_IRQHandler]

[#DMA1_Channel5_IRQHandler]
/**
  * @brief  this function handles DMA1_Channel5 handler.
  */
void DMA1_Channel5_IRQHandler(void)
{
  /* add user code begin DMA1_Channel5_IRQ 0 */

  /* add user code end DMA1_Channel5_IRQ 0 */
  /* add user code begin DMA1_Channel5_IRQ 1 */

  /* add user code end DMA1_Channel5_IRQ 1 */
}
[/#DMA1_Channel5_IRQHandler]

[#DMA1_Channel6_IRQHandler]
/**
  * @brief  this function handles DMA1_Channel6 handler.
  */
void DMA1_Channel6_IRQHandler(void)
{
  /* add user code begin DMA1_Channel6_IRQ 0 */

  /* add user code end DMA1_Channel6_IRQ 0 */
  /* add user code begin DMA1_Channel6_IRQ 1 */

  /* add user code end DMA1_Channel6_IRQ 1 */
}
[/#DMA1_Channel6_IRQHandler]

[#DMA1_Channel7_IRQHandler]
/**
  * @brief  this function handles DMA1_Channel7 handler.
  */
void DMA1_Channel7_IRQHandler(void)
{
  /* add user code begin DMA1_Channel7_IRQ 0 */

  /* add user code end DMA1_Channel7_IRQ 0 */
  /* add user code begin DMA1_Channel7_IRQ 1 */

  /* add user code end DMA1_Channel7_IRQ 1 */
}
[/#DMA1_Channel7_IRQHandler]

[#DMA2_Channel1_IRQHandler]
/**
  * @brief  this function handles DMA2_Channel1 handler.
  */
void DMA2_Channel1_IRQHandler(void)
{
  /* add user code begin DMA2_Channel1_IRQ 0 */

  /* add user code end DMA2_Channel1_IRQ 0 */
  /* add user code begin DMA2_Channel1_IRQ 1 */

  /* add user code end DMA2_Channel1_IRQ 1 */
}
[/#DMA2_Channel1_IRQHandler]

[#DMA2_Channel2_IRQHandler]
/**
  * @brief  this function handles DMA2_Channel2 handler.
  */
void DMA2_Channel2_IRQHandler(void)
{
  /* add user code begin DMA2_Channel2_IRQ 0 */

  /* add user code end DMA2_Channel2_IRQ 0 */
  /* add user code begin DMA2_Channel2_IRQ 1 */

  /* add user code end DMA2_Channel2_IRQ 1 */
}
[/#DMA2_Channel2_IRQHandler]

[#DMA2_Channel3_IRQHandler]
/**
  * @brief  this function handles DMA2_Channel3 handler.
  */
void DMA2_Channel3_IRQHandler(void)
{
  /* add user code begin DMA2_Channel3_IRQ 0 */

  /* add user code end DMA2_Channel3_IRQ 0 */
  /* add user code begin DMA2_Channel3_IRQ 1 */

  /* add user code end DMA2_Channel3_IRQ 1 */
}
[/#DMA2_Channel3_IRQHandler]

[#DMA2_Channel4_IRQHandler]
/**
  * @brief  this function handles DMA2_Channel4 handler.
  */
void DMA2_Channel4_IRQHandler(void)
{
  /* add user code begin DMA2_Channel4_IRQ 0 */

  /* add user code end DMA2_Channel4_IRQ 0 */
  /* add user code begin DMA2_Channel4_IRQ 1 */

  /* add user code end DMA2_Channel4_IRQ 1 */
}
[/#DMA2_Channel4_IRQHandler]

[#DMA2_Channel5_IRQHandler]
/**
  * @brief  this function handles DMA2_Channel5 handler.
  */
void DMA2_Channel5_IRQHandler(void)
{
  /* add user code begin DMA2_Channel5_IRQ 0 */

  /* add user code end DMA2_Channel5_IRQ 0 */
  /* add user code begin DMA2_Channel5_IRQ 1 */

  /* add user code end DMA2_Channel5_IRQ 1 */
}
[/#DMA2_Channel5_IRQHandler]

