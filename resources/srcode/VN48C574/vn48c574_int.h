/**
  **************************************************************************
  * @file     vn48c574_int.h
  * @brief    declarations of the interrupt handlers
  **************************************************************************
  */

#ifndef __VN48C574_INT_H
#define __VN48C574_INT_H

#ifdef __cplusplus
extern "C" {
#endif

/* add user code begin private includes */

/* add user code end private includes */

/* exported functions ------------------------------------------------------- */
void Reset_Handler(void);
void NMI_Handler(void);
/* The four fault handlers from here to UsageFault_Handler end in an endless loop, so the
   interrupted code never resumes; NMI_Handler simply returns. */
void HardFault_Handler(void);
void MemManage_Handler(void);
void BusFault_Handler(void);
void UsageFault_Handler(void);
/* The same tag wraps the definition in vn48c574_int.c, so prototype and body are kept or dropped
   together. */
[#SVC_Handler]
void SVC_Handler(void);
[/#SVC_Handler]
void DebugMon_Handler(void);
[#PendSV_Handler]
void PendSV_Handler(void);
[/#PendSV_Handler]

void SysTick_Handler(void);
/* From here on the prototypes are unconditional, while each definition sits in its own template
   section; a prototype left without a body does no harm until something calls it. */
void WWDT_IRQHandler(void);
void PVM_IRQHandler(void);
void CRM_IRQHandler(void);
void EXINT0_IRQHandler(void);
void EXINT1_IRQHandler(void);
void EXINT2_IRQHandler(void);
void EXINT3_IRQHandler(void);
void EXINT4_IRQHandler(void);
void ADC1_2_IRQHandler(void);
void USBFS_H_CAN1_TX_IRQHandler(void);
void USBFS_L_CAN1_RX0_IRQHandler(void);
void CAN1_RX1_IRQHandler(void);
void CAN1_SE_IRQHandler(void);
void EXINT9_5_IRQHandler(void);
/* Depending on the time base chosen, this handler may call fb_timebase_handler between its two
   user sections, as may the other TMR handlers except TMR1_CH. */
void TMR1_BRK_TMR9_IRQHandler(void);
void TMR1_OVF_TMR10_IRQHandler(void);
void TMR1_TRG_HALL_TMR11_IRQHandler(void);
void TMR1_CH_IRQHandler(void);
void TMR2_GLOBAL_IRQHandler(void);
void TMR3_GLOBAL_IRQHandler(void);
void TMR4_GLOBAL_IRQHandler(void);
void I2C1_EVT_IRQHandler(void);
void I2C1_ERR_IRQHandler(void);
void I2C2_EVT_IRQHandler(void);
void I2C2_ERR_IRQHandler(void);
void SPI1_IRQHandler(void);
void SPI2_IRQHandler(void);
void USART1_IRQHandler(void);
void USART2_IRQHandler(void);
void USART3_IRQHandler(void);
void EXINT15_10_IRQHandler(void);
void SDIO1_IRQHandler(void);
void TMR5_GLOBAL_IRQHandler(void);
void UART4_IRQHandler(void);
void UART5_IRQHandler(void);
/* The DMA handler bodies hold only user sections, so code added there must clear the channel flag,
   or the interrupt fires again on return. */
void DMA1_Channel1_IRQHandler(void);
void DMA1_Channel2_IRQHandler(void);
void DMA1_Channel3_IRQHandler(void);
void DMA1_Channel4_IRQHandler(void);
void DMA1_Channel5_IRQHandler(void);
void DMA1_Channel6_IRQHandler(void);
void DMA1_Channel7_IRQHandler(void);
void DMA2_Channel1_IRQHandler(void);
void DMA2_Channel2_IRQHandler(void);
void DMA2_Channel3_IRQHandler(void);
void DMA2_Channel4_IRQHandler(void);
void DMA2_Channel5_IRQHandler(void);

/* add user code begin exported functions */

/* add user code end exported functions */

#ifdef __cplusplus
}
#endif

#endif
