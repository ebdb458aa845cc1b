/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c650_652_fb_config.c
  * @brief    peripheral initialisation of the design
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "vn48c650_652_fb_config.h"

/* add user code begin private includes */

/* add user code end private includes */

[#emac define]
uint8_t macaddr[6];
emac_control_config_type mac_control_para;
[/#emac define]

[#clock_config]
/**
  * @brief  system clock config program
  * @note   the system clock is configured as follow:
  *         system clock (sclk)   = (hext * pll_ns)/(pll_ms * pll_fr)
  *         system clock source   = HEXT_VALUE
  * @param  none
  * @retval none
  */
void fb_system_clock_config(void)
{
  /* reset crm */
  crm_reset();

  /* config ldo voltage */
  crm_periph_clock_enable(CRM_PWC_PERIPH_CLOCK, TRUE);
  pwc_ldo_output_voltage_set(PWC_LDO_OUTPUT_1V1);

[#enable lext]
[#lext bypass]
  crm_lext_bypass(TRUE);
[/#lext bypass]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_LEXT, TRUE);
  while(crm_flag_get(CRM_LEXT_STABLE_FLAG) != SET)
  {
  }
[/#enable lext]

[#enable lick]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_LICK, TRUE);
  while(crm_flag_get(CRM_LICK_STABLE_FLAG) != SET)
  {
  }
[/#enable lick]

[#enable hext]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_HEXT, TRUE);
  while(crm_flag_get(CRM_HEXT_STABLE_FLAG) != SET)
  {
  }
[/#enable hext]

[#hext bypass]
  crm_hext_bypass(TRUE);
[/#hext bypass]

[#enable hick]
  crm_clock_source_enable(CRM_CLOCK_SOURCE_HICK, TRUE);
  while(crm_flag_get(CRM_HICK_STABLE_FLAG) != SET)
  {
  }
[/#enable hick]

[#enable pll]
  /* config pll clock resource */
  crm_pll_config(CRM_PLL_SOURCE_HEXT, 31, 1, CRM_PLL_FR_1);

  crm_clock_source_enable(CRM_CLOCK_SOURCE_PLL, TRUE);
  while(crm_flag_get(CRM_PLL_STABLE_FLAG) != SET)
  {
  }
[/#enable pll]

[#enable auto step mode]
  /* enable auto step mode */
  crm_auto_step_mode_enable(TRUE);
[/#enable auto step mode]

[#pll sysclock]
  /* select pll as system clock source */
  crm_sysclk_switch(CRM_SCLK_PLL);
  while(crm_sysclk_switch_status_get() != CRM_SCLK_PLL)
  {
  }
[/#pll sysclock]

[#hext sysclock]
  crm_hext_sclk_div_set(CRM_HEXT_SCLK_DIV_1);
  crm_sysclk_switch(CRM_SCLK_HEXT);
  while(crm_sysclk_switch_status_get() != CRM_SCLK_HEXT)
  {
  }
[/#hext sysclock]

[#hick sysclock]
[#hick48]
  crm_hick_sclk_frequency_select(CRM_HICK_SCLK_48MHZ);
[/#hick48]
  crm_hick_sclk_div_set(CRM_HICK_SCLK_DIV_1);
  crm_sysclk_switch(CRM_SCLK_HICK);
  while(crm_sysclk_switch_status_get() != CRM_SCLK_HICK)
  {
  }
[/#hick sysclock]

  /* config ahbclk */
  crm_ahb_div_set(CRM_AHB_DIV_1);

  /* config apb2clk, the maximum frequency of APB2 clock is 144 MHz */
  crm_apb2_div_set(CRM_APB2_DIV_1);

  /* config apb1clk, the maximum frequency of APB1 clock is 144 MHz */
  crm_apb1_div_set(CRM_APB1_DIV_1);

  /* config flash clock divider */
  flash_clock_divider_set(FLASH_CLOCK_DIV_2);

[#disable auto step mode]
  /* disable auto step mode */
  crm_auto_step_mode_enable(FALSE);
[/#disable auto step mode]

  /* update system_core_clock global variable */
  system_core_clock_update();
}
[/#clock_config]

[#config periph clock]
/**
  * @brief  enable periph clock
  * @param  none
  * @retval none
  */
void fb_periph_clock_config(void)
{
[#gpioa periph clock]
  /* enable gpioa periph clock */
  crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE);
[/#gpioa periph clock]

[#gpiob periph clock]
  /* enable gpiob periph clock */
  crm_periph_clock_enable(CRM_GPIOB_PERIPH_CLOCK, TRUE);
[/#gpiob periph clock]

[#gpioc periph clock]
  /* enable gpioc periph clock */
  crm_periph_clock_enable(CRM_GPIOC_PERIPH_CLOCK, TRUE);
[/#gpioc periph clock]

[#gpiod periph clock]
  /* enable gpiod periph clock */
  crm_periph_clock_enable(CRM_GPIOD_PERIPH_CLOCK, TRUE);
[/#gpiod periph clock]

[#gpioe periph clock]
  /* enable gpioe periph clock */
  crm_periph_clock_enable(CRM_GPIOE_PERIPH_CLOCK, TRUE);
[/#gpioe periph clock]

[#gpiof periph clock]
  /* enable gpiof periph clock */
  crm_periph_clock_enable(CRM_GPIOF_PERIPH_CLOCK, TRUE);
[/#gpiof periph clock]

[#gpiog periph clock]
  /* enable gpiog periph clock */
  crm_periph_clock_enable(CRM_GPIOG_PERIPH_CLOCK, TRUE);
[/#gpiog periph clock]

[#gpioh periph clock]
  /* enable gpioh periph clock */
  crm_periph_clock_enable(CRM_GPIOH_PERIPH_CLOCK, TRUE);
[/#gpioh periph clock]

[#crc periph clock]
  /* enable crc periph clock */
  crm_periph_clock_enable(CRM_CRC_PERIPH_CLOCK, TRUE);
[/#crc periph clock]

[#edma periph clock]
  /* enable edma periph clock */
  crm_periph_clock_enable(CRM_EDMA_PERIPH_CLOCK, TRUE);
[/#edma periph clock]

[#dma1 periph clock]
  /* enable dma1 periph clock */
  crm_periph_clock_enable(CRM_DMA1_PERIPH_CLOCK, TRUE);
[/#dma1 periph clock]

[#dma2 periph clock]
  /* enable dma2 periph clock */
  crm_periph_clock_enable(CRM_DMA2_PERIPH_CLOCK, TRUE);
[/#dma2 periph clock]

[#emac periph clock]
  /* enable emac periph clock */
  crm_periph_clock_enable(CRM_EMAC_PERIPH_CLOCK, TRUE);
[/#emac periph clock]

[#emactx periph clock]
  /* enable emactx periph clock */
  crm_periph_clock_enable(CRM_EMACTX_PERIPH_CLOCK, TRUE);
[/#emactx periph clock]

[#emacrx periph clock]
  /* enable emacrx periph clock */
  crm_periph_clock_enable(CRM_EMACRX_PERIPH_CLOCK, TRUE);
[/#emacrx periph clock]

[#emacptp periph clock]
  /* enable emacptp periph clock */
  crm_periph_clock_enable(CRM_EMACPTP_PERIPH_CLOCK, TRUE);
[/#emacptp periph clock]

[#usb_otgfs2 periph clock]
  /* enable usb_otgfs2 periph clock */
  crm_periph_clock_enable(CRM_OTGFS2_PERIPH_CLOCK, TRUE);
[/#usb_otgfs2 periph clock]

[#dvp periph clock]
  /* enable dvp periph clock */
  crm_periph_clock_enable(CRM_DVP_PERIPH_CLOCK, TRUE);
[/#dvp periph clock]

[#usb_otgfs1 periph clock]
  /* enable usb_otgfs1 periph clock */
  crm_periph_clock_enable(CRM_OTGFS1_PERIPH_CLOCK, TRUE);
[/#usb_otgfs1 periph clock]

[#sdio1 periph clock]
  /* enable sdio1 periph clock */
  crm_periph_clock_enable(CRM_SDIO1_PERIPH_CLOCK, TRUE);
[/#sdio1 periph clock]

[#xmc periph clock]
  /* enable xmc periph clock */
  crm_periph_clock_enable(CRM_XMC_PERIPH_CLOCK, TRUE);
[/#xmc periph clock]

[#qspi1 periph clock]
  /* enable qspi1 periph clock */
  crm_periph_clock_enable(CRM_QSPI1_PERIPH_CLOCK, TRUE);
[/#qspi1 periph clock]

[#qspi2 periph clock]
  /* enable qspi2 periph clock */
  crm_periph_clock_enable(CRM_QSPI2_PERIPH_CLOCK, TRUE);
[/#qspi2 periph clock]

[#sdio2 periph clock]
  /* enable sdio2 periph clock */
  crm_periph_clock_enable(CRM_SDIO2_PERIPH_CLOCK, TRUE);
[/#sdio2 periph clock]

[#tmr2 periph clock]
  /* enable tmr2 periph clock */
  crm_periph_clock_enable(CRM_TMR2_PERIPH_CLOCK, TRUE);
[/#tmr2 periph clock]

[#tmr3 periph clock]
  /* enable tmr3 periph clock */
  crm_periph_clock_enable(CRM_TMR3_PERIPH_CLOCK, TRUE);
[/#tmr3 periph clock]

[#tmr4 periph clock]
  /* enable tmr4 periph clock */
  crm_periph_clock_enable(CRM_TMR4_PERIPH_CLOCK, TRUE);
[/#tmr4 periph clock]

[#tmr5 periph clock]
  /* enable tmr5 periph clock */
  crm_periph_clock_enable(CRM_TMR5_PERIPH_CLOCK, TRUE);
[/#tmr5 periph clock]

[#tmr6 periph clock]
  /* enable tmr6 periph clock */
  crm_periph_clock_enable(CRM_TMR6_PERIPH_CLOCK, TRUE);
[/#tmr6 periph clock]

[#tmr7 periph clock]
  /* enable tmr7 periph clock */
  crm_periph_clock_enable(CRM_TMR7_PERIPH_CLOCK, TRUE);
[/#tmr7 periph clock]

[#tmr12 periph clock]
  /* enable tmr12 periph clock */
  crm_periph_clock_enable(CRM_TMR12_PERIPH_CLOCK, TRUE);
[/#tmr12 periph clock]

[#tmr13 periph clock]
  /* enable tmr13 periph clock */
  crm_periph_clock_enable(CRM_TMR13_PERIPH_CLOCK, TRUE);
[/#tmr13 periph clock]

[#tmr14 periph clock]
  /* enable tmr14 periph clock */
  crm_periph_clock_enable(CRM_TMR14_PERIPH_CLOCK, TRUE);
[/#tmr14 periph clock]

[#wwdt periph clock]
  /* enable wwdt periph clock */
  crm_periph_clock_enable(CRM_WWDT_PERIPH_CLOCK, TRUE);
[/#wwdt periph clock]

[#spi2 periph clock]
  /* enable spi2 periph clock */
  crm_periph_clock_enable(CRM_SPI2_PERIPH_CLOCK, TRUE);
[/#spi2 periph clock]

[#spi3 periph clock]
  /* enable spi3 periph clock */
  crm_periph_clock_enable(CRM_SPI3_PERIPH_CLOCK, TRUE);
[/#spi3 periph clock]

[#usart2 periph clock]
  /* enable usart2 periph clock */
  crm_periph_clock_enable(CRM_USART2_PERIPH_CLOCK, TRUE);
[/#usart2 periph clock]

[#usart3 periph clock]
  /* enable usart3 periph clock */
  crm_periph_clock_enable(CRM_USART3_PERIPH_CLOCK, TRUE);
[/#usart3 periph clock]

[#uart4 periph clock]
  /* enable uart4 periph clock */
  crm_periph_clock_enable(CRM_UART4_PERIPH_CLOCK, TRUE);
[/#uart4 periph clock]

[#uart5 periph clock]
  /* enable uart5 periph clock */
  crm_periph_clock_enable(CRM_UART5_PERIPH_CLOCK, TRUE);
[/#uart5 periph clock]

[#i2c1 periph clock]
  /* enable i2c1 periph clock */
  crm_periph_clock_enable(CRM_I2C1_PERIPH_CLOCK, TRUE);
[/#i2c1 periph clock]

[#i2c2 periph clock]
  /* enable i2c2 periph clock */
  crm_periph_clock_enable(CRM_I2C2_PERIPH_CLOCK, TRUE);
[/#i2c2 periph clock]

[#i2c3 periph clock]
  /* enable i2c3 periph clock */
  crm_periph_clock_enable(CRM_I2C3_PERIPH_CLOCK, TRUE);
[/#i2c3 periph clock]

[#can1 periph clock]
  /* enable can1 periph clock */
  crm_periph_clock_enable(CRM_CAN1_PERIPH_CLOCK, TRUE);
[/#can1 periph clock]

[#can2 periph clock]
  /* enable can2 periph clock */
  crm_periph_clock_enable(CRM_CAN2_PERIPH_CLOCK, TRUE);
[/#can2 periph clock]

[#pwc periph clock]
  /* enable pwc periph clock */
  crm_periph_clock_enable(CRM_PWC_PERIPH_CLOCK, TRUE);
[/#pwc periph clock]

[#dac periph clock]
  /* enable dac periph clock */
  crm_periph_clock_enable(CRM_DAC_PERIPH_CLOCK, TRUE);
[/#dac periph clock]

[#uart7 periph clock]
  /* enable uart7 periph clock */
  crm_periph_clock_enable(CRM_UART7_PERIPH_CLOCK, TRUE);
[/#uart7 periph clock]

[#uart8 periph clock]
  /* enable uart8 periph clock */
  crm_periph_clock_enable(CRM_UART8_PERIPH_CLOCK, TRUE);
[/#uart8 periph clock]

[#tmr1 periph clock]
  /* enable tmr1 periph clock */
  crm_periph_clock_enable(CRM_TMR1_PERIPH_CLOCK, TRUE);
[/#tmr1 periph clock]

[#tmr8 periph clock]
  /* enable tmr8 periph clock */
  crm_periph_clock_enable(CRM_TMR8_PERIPH_CLOCK, TRUE);
[/#tmr8 periph clock]

[#usart1 periph clock]
  /* enable usart1 periph clock */
  crm_periph_clock_enable(CRM_USART1_PERIPH_CLOCK, TRUE);
[/#usart1 periph clock]

[#usart6 periph clock]
  /* enable usart6 periph clock */
  crm_periph_clock_enable(CRM_USART6_PERIPH_CLOCK, TRUE);
[/#usart6 periph clock]

[#adc1 periph clock]
  /* enable adc1 periph clock */
  crm_periph_clock_enable(CRM_ADC1_PERIPH_CLOCK, TRUE);
[/#adc1 periph clock]

[#adc2 periph clock]
  /* enable adc2 periph clock */
  crm_periph_clock_enable(CRM_ADC2_PERIPH_CLOCK, TRUE);
[/#adc2 periph clock]

[#adc3 periph clock]
  /* enable adc3 periph clock */
  crm_periph_clock_enable(CRM_ADC3_PERIPH_CLOCK, TRUE);
[/#adc3 periph clock]

[#spi1 periph clock]
  /* enable spi1 periph clock */
  crm_periph_clock_enable(CRM_SPI1_PERIPH_CLOCK, TRUE);
[/#spi1 periph clock]

[#spi4 periph clock]
  /* enable spi4 periph clock */
  crm_periph_clock_enable(CRM_SPI4_PERIPH_CLOCK, TRUE);
[/#spi4 periph clock]

[#scfg periph clock]
  /* enable scfg periph clock */
  crm_periph_clock_enable(CRM_SCFG_PERIPH_CLOCK, TRUE);
[/#scfg periph clock]

[#tmr9 periph clock]
  /* enable tmr9 periph clock */
  crm_periph_clock_enable(CRM_TMR9_PERIPH_CLOCK, TRUE);
[/#tmr9 periph clock]

[#tmr10 periph clock]
  /* enable tmr10 periph clock */
  crm_periph_clock_enable(CRM_TMR10_PERIPH_CLOCK, TRUE);
[/#tmr10 periph clock]

[#tmr11 periph clock]
  /* enable tmr11 periph clock */
  crm_periph_clock_enable(CRM_TMR11_PERIPH_CLOCK, TRUE);
[/#tmr11 periph clock]

[#tmr20 periph clock]
  /* enable tmr20 periph clock */
  crm_periph_clock_enable(CRM_TMR20_PERIPH_CLOCK, TRUE);
[/#tmr20 periph clock]

[#acc periph clock]
  /* enable acc periph clock */
  crm_periph_clock_enable(CRM_ACC_PERIPH_CLOCK, TRUE);
[/#acc periph clock]

}
[/#config periph clock]

[#clkout1 function]
void fb_clkout1_init(void)
{
  gpio_init_type gpio_init_struct;

  crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE);

  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_pins = GPIO_PINS_8;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE8, GPIO_MUX_0);

  crm_clock_out1_set(CRM_CLKOUT1_HICK);
  crm_clkout_div_set(CRM_CLKOUT_INDEX_1, CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);
}
[/#clkout1 function]

[#clkout2 function]
void fb_clkout2_init(void)
{
  gpio_init_type gpio_init_struct;

  crm_periph_clock_enable(CRM_GPIOC_PERIPH_CLOCK, TRUE);

  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_pins = GPIO_PINS_9;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init(GPIOC, &gpio_init_struct);
  gpio_pin_mux_config(GPIOC, GPIO_PINS_SOURCE9, GPIO_MUX_0);

  crm_clock_out2_set(CRM_CLKOUT2_SCLK);
  crm_clkout_div_set(CRM_CLKOUT_INDEX_2, CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);
}
[/#clkout2 function]


[#config nvic]
/**
  * @brief  nvic config
  * @param  none
  * @retval none
  */
void fb_nvic_config(void)
{
  nvic_priority_group_config(NVIC_PRIORITY_GROUP_4);

  NVIC_SetPriority(MemoryManagement_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));
  NVIC_SetPriority(BusFault_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));
  NVIC_SetPriority(UsageFault_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));
  NVIC_SetPriority(SVCall_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));
  NVIC_SetPriority(DebugMonitor_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));
  NVIC_SetPriority(PendSV_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));
  NVIC_SetPriority(SysTick_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));
  nvic_irq_enable(WWDT_IRQn, 0, 0);
  nvic_irq_enable(PVM_IRQn, 0, 0);
  nvic_irq_enable(ERTC_TAMP_STAMP_IRQn, 0, 0);
  nvic_irq_enable(ERTC_WKUP_IRQn, 0, 0);
  nvic_irq_enable(CRM_IRQn, 0, 0);
  nvic_irq_enable(EXINT0_IRQn, 0, 0);
  nvic_irq_enable(EXINT1_IRQn, 0, 0);
  nvic_irq_enable(EXINT2_IRQn, 0, 0);
  nvic_irq_enable(EXINT3_IRQn, 0, 0);
  nvic_irq_enable(EXINT4_IRQn, 0, 0);
  nvic_irq_enable(EDMA_Stream1_IRQn, 0, 0);
  nvic_irq_enable(EDMA_Stream2_IRQn, 0, 0);
  nvic_irq_enable(EDMA_Stream3_IRQn, 0, 0);
  nvic_irq_enable(EDMA_Stream4_IRQn, 0, 0);
  nvic_irq_enable(EDMA_Stream5_IRQn, 0, 0);
  nvic_irq_enable(EDMA_Stream6_IRQn, 0, 0);
  nvic_irq_enable(EDMA_Stream7_IRQn, 0, 0);
  nvic_irq_enable(ADC1_2_3_IRQn, 0, 0);
  nvic_irq_enable(CAN1_TX_IRQn, 0, 0);
  nvic_irq_enable(CAN1_RX0_IRQn, 0, 0);
  nvic_irq_enable(CAN1_RX1_IRQn, 0, 0);
  nvic_irq_enable(CAN1_SE_IRQn, 0, 0);
  nvic_irq_enable(EXINT9_5_IRQn, 0, 0);
  nvic_irq_enable(TMR1_BRK_TMR9_IRQn, 0, 0);
  nvic_irq_enable(TMR1_OVF_TMR10_IRQn, 0, 0);
  nvic_irq_enable(TMR1_TRG_HALL_TMR11_IRQn, 0, 0);
  nvic_irq_enable(TMR1_CH_IRQn, 0, 0);
  nvic_irq_enable(TMR2_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(TMR3_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(TMR4_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(I2C1_EVT_IRQn, 0, 0);
  nvic_irq_enable(I2C1_ERR_IRQn, 0, 0);
  nvic_irq_enable(I2C2_EVT_IRQn, 0, 0);
  nvic_irq_enable(I2C2_ERR_IRQn, 0, 0);
  nvic_irq_enable(SPI1_IRQn, 0, 0);
  nvic_irq_enable(SPI2_IRQn, 0, 0);
  nvic_irq_enable(USART1_IRQn, 0, 0);
  nvic_irq_enable(USART2_IRQn, 0, 0);
  nvic_irq_enable(USART3_IRQn, 0, 0);
  nvic_irq_enable(EXINT15_10_IRQn, 0, 0);
  nvic_irq_enable(ERTCAlarm_IRQn, 0, 0);
  nvic_irq_enable(OTGFS1_WKUP_IRQn, 0, 0);
  nvic_irq_enable(TMR8_BRK_TMR12_IRQn, 0, 0);
  nvic_irq_enable(TMR8_OVF_TMR13_IRQn, 0, 0);
  nvic_irq_enable(TMR8_TRG_HALL_TMR14_IRQn, 0, 0);
  nvic_irq_enable(TMR8_CH_IRQn, 0, 0);
  nvic_irq_enable(EDMA_Stream8_IRQn, 0, 0);
  nvic_irq_enable(XMC_IRQn, 0, 0);
  nvic_irq_enable(SDIO1_IRQn, 0, 0);
  nvic_irq_enable(TMR5_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(SPI3_IRQn, 0, 0);
  nvic_irq_enable(UART4_IRQn, 0, 0);
  nvic_irq_enable(UART5_IRQn, 0, 0);
  nvic_irq_enable(TMR6_DAC_IRQn, 0, 0);
  nvic_irq_enable(TMR7_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(EMAC_IRQn, 0, 0);
  nvic_irq_enable(EMAC_WKUP_IRQn, 0, 0);
  nvic_irq_enable(CAN2_TX_IRQn, 0, 0);
  nvic_irq_enable(CAN2_RX0_IRQn, 0, 0);
  nvic_irq_enable(CAN2_RX1_IRQn, 0, 0);
  nvic_irq_enable(CAN2_SE_IRQn, 0, 0);
  nvic_irq_enable(OTGFS1_IRQn, 0, 0);
  nvic_irq_enable(USART6_IRQn, 0, 0);
  nvic_irq_enable(I2C3_EVT_IRQn, 0, 0);
  nvic_irq_enable(I2C3_ERR_IRQn, 0, 0);
  nvic_irq_enable(OTGFS2_WKUP_IRQn, 0, 0);
  nvic_irq_enable(OTGFS2_IRQn, 0, 0);
  nvic_irq_enable(DVP_IRQn, 0, 0);
  nvic_irq_enable(UART7_IRQn, 0, 0);
  nvic_irq_enable(UART8_IRQn, 0, 0);
  nvic_irq_enable(SPI4_IRQn, 0, 0);
  nvic_irq_enable(QSPI2_IRQn, 0, 0);
  nvic_irq_enable(QSPI1_IRQn, 0, 0);
  nvic_irq_enable(ACC_IRQn, 0, 0);
  nvic_irq_enable(SDIO2_IRQn, 0, 0);
  nvic_irq_enable(TMR20_BRK_IRQn, 0, 0);
  nvic_irq_enable(TMR20_OVF_IRQn, 0, 0);
  nvic_irq_enable(TMR20_TRG_HALL_IRQn, 0, 0);
  nvic_irq_enable(TMR20_CH_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel1_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel2_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel3_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel4_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel5_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel6_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel7_IRQn, 0, 0);
  nvic_irq_enable(DMA2_Channel1_IRQn, 0, 0);
  nvic_irq_enable(DMA2_Channel2_IRQn, 0, 0);
  nvic_irq_enable(DMA2_Channel3_IRQn, 0, 0);
  nvic_irq_enable(DMA2_Channel4_IRQn, 0, 0);
  nvic_irq_enable(DMA2_Channel5_IRQn, 0, 0);
  nvic_irq_enable(DMA2_Channel6_IRQn, 0, 0);
  nvic_irq_enable(DMA2_Channel7_IRQn, 0, 0);
}
[/#config nvic]

[#gpio function]
/**
  * @brief  init gpio_input/gpio_output/gpio_analog/eventout function.
  * @param  none
  * @retval none
  */
void fb_gpio_config(void)
{
  /* add user code begin gpio_config 0 */

  /* add user code end gpio_config 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin gpio_config 1 */

  /* add user code end gpio_config 1 */

[#eventout]
  /* eventout config */
[#mux_config]
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mux_config]
[#init]
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#init]
[/#eventout]
[#input]
  /* gpio input config */
[#init]
  gpio_init_struct.gpio_mode = GPIO_MODE_INPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#init]
[/#input]
[#output]
  /* gpio output config */
[#output_level]
  gpio_bits_write(GPIOA, GPIO_PINS_0, TRUE);
[/#output_level]

[#init]
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_OUTPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#init]
[/#output]
[#analog]
  /* gpio analog config */
[#init]
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#init]
[/#analog]
  /* add user code begin gpio_config 2 */

  /* add user code end gpio_config 2 */
}
[/#gpio function]

[#exint function]
/**
  * @brief  init exint function.
  * @param  none
  * @retval none
  */
void fb_exint_config(void)
{
  /* add user code begin exint_config 0 */

  /* add user code end exint_config 0 */

[#exint declarations]
  gpio_init_type gpio_init_struct;
  exint_init_type exint_init_struct;
[/#exint declarations]

  /* add user code begin exint_config 1 */

  /* add user code end exint_config 1 */

[#exint_x]
  /* configure the EXINTx */
  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_mode = GPIO_MODE_INPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);

  scfg_exint_line_config(SCFG_PORT_SOURCE_GPIOA, SCFG_PINS_SOURCE0);

  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_0;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);

[#interrupt remarks]
  /**
   * Users need to configure EXINT interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding EXINT interrupt.
   *     --exint_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[/#exint_x]

  /* add user code begin exint_config 2 */

  /* add user code end exint_config 2 */
}
[/#exint function]

[#acc function]
/**
  * @brief  init acc function.
  * @param  none
  * @retval none
  */
void fb_acc_init(void)
{
  /* add user code begin acc_init 0 */

  /* add user code end acc_init 0 */

  /* add user code begin acc_init 1 */

  /* add user code end acc_init 1 */

  /* configure the compare values */
  acc_write_c1(7980);
  acc_write_c2(8000);
  acc_write_c3(8020);

  /* select the start-of-frame source */
  acc_sof_select(ACC_SOF_USB);

[#interrupt remarks]
  /**
   * Users need to configure acc interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding acc interrupt.
   *     --acc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable the calibration of the internal clock */
  acc_calibration_mode_enable(ACC_CAL_HICKTRIM, TRUE);

  /* add user code begin acc_init 2 */

  /* add user code end acc_init 2 */
}
[/#acc function]

[#usart1 function]
/**
  * @brief  init usart1 function.
  * @param  none
  * @retval none
  */
void fb_usart1_init(void)
{
  /* add user code begin usart1_init 0 */

  /* add user code end usart1_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin usart1_init 1 */

  /* add user code end usart1_init 1 */

[#uart_printf]
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
[/#uart_printf]
[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

[#cts pin]
  /* configure the CTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cts pin]

[#rts pin]
  /* configure the RTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rts pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#de pin]
  /* configure the DE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#de pin]

  /* configure param */
  usart_init(USART1, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(USART1, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(USART1, TRUE);
[/#data direction receive]
  usart_parity_selection_config(USART1, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(USART1, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(USART1, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(USART1, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(USART1, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(USART1, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(USART1, 0);
  usart_receiver_mute_enable(USART1, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(USART1, FALSE);
  usart_irda_smartcard_division_set(USART1, 1);
  usart_irda_mode_enable(USART1, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(USART1, USART_BREAK_10BITS);
  usart_lin_mode_enable(USART1, TRUE);
[/#lin]
[#smartcard]
  usart_smartcard_guard_time_set(USART1, 0);
  usart_smartcard_nack_set(USART1, FALSE);
  usart_irda_smartcard_division_set(USART1, 1);
  usart_smartcard_mode_enable(USART1, TRUE);
[/#smartcard]
[#rs485]
  usart_de_polarity_set(USART1, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(USART1, 0, 0);
  usart_rs485_mode_enable(USART1, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(USART1, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(USART1, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(USART1, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(USART1, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart1 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART1, TRUE);

  /* add user code begin usart1_init 2 */

  /* add user code end usart1_init 2 */
}
[/#usart1 function]

[#usart2 function]
/**
  * @brief  init usart2 function.
  * @param  none
  * @retval none
  */
void fb_usart2_init(void)
{
  /* add user code begin usart2_init 0 */

  /* add user code end usart2_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin usart2_init 1 */

  /* add user code end usart2_init 1 */

[#uart_printf]
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
[/#uart_printf]
[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

[#cts pin]
  /* configure the CTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cts pin]

[#rts pin]
  /* configure the RTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rts pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#de pin]
  /* configure the DE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#de pin]

  /* configure param */
  usart_init(USART2, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(USART2, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(USART2, TRUE);
[/#data direction receive]
  usart_parity_selection_config(USART2, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(USART2, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(USART2, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(USART2, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(USART2, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(USART2, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(USART2, 0);
  usart_receiver_mute_enable(USART2, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(USART2, FALSE);
  usart_irda_smartcard_division_set(USART2, 1);
  usart_irda_mode_enable(USART2, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(USART2, USART_BREAK_10BITS);
  usart_lin_mode_enable(USART2, TRUE);
[/#lin]
[#smartcard]
  usart_smartcard_guard_time_set(USART2, 0);
  usart_smartcard_nack_set(USART2, FALSE);
  usart_irda_smartcard_division_set(USART2, 1);
  usart_smartcard_mode_enable(USART2, TRUE);
[/#smartcard]
[#rs485]
  usart_de_polarity_set(USART2, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(USART2, 0, 0);
  usart_rs485_mode_enable(USART2, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(USART2, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(USART2, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(USART2, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(USART2, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart2 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART2, TRUE);

  /* add user code begin usart2_init 2 */

  /* add user code end usart2_init 2 */
}
[/#usart2 function]

[#usart3 function]
/**
  * @brief  init usart3 function.
  * @param  none
  * @retval none
  */
void fb_usart3_init(void)
{
  /* add user code begin usart3_init 0 */

  /* add user code end usart3_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin usart3_init 1 */

  /* add user code end usart3_init 1 */

[#uart_printf]
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
[/#uart_printf]
[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

[#cts pin]
  /* configure the CTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cts pin]

[#rts pin]
  /* configure the RTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rts pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#de pin]
  /* configure the DE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#de pin]

  /* configure param */
  usart_init(USART3, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(USART3, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(USART3, TRUE);
[/#data direction receive]
  usart_parity_selection_config(USART3, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(USART3, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(USART3, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(USART3, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(USART3, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(USART3, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(USART3, 0);
  usart_receiver_mute_enable(USART3, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(USART3, FALSE);
  usart_irda_smartcard_division_set(USART3, 1);
  usart_irda_mode_enable(USART3, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(USART3, USART_BREAK_10BITS);
  usart_lin_mode_enable(USART3, TRUE);
[/#lin]
[#smartcard]
  usart_smartcard_guard_time_set(USART3, 0);
  usart_smartcard_nack_set(USART3, FALSE);
  usart_irda_smartcard_division_set(USART3, 1);
  usart_smartcard_mode_enable(USART3, TRUE);
[/#smartcard]
[#rs485]
  usart_de_polarity_set(USART3, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(USART3, 0, 0);
  usart_rs485_mode_enable(USART3, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(USART3, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(USART3, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(USART3, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(USART3, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart3 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART3, TRUE);

  /* add user code begin usart3_init 2 */

  /* add user code end usart3_init 2 */
}
[/#usart3 function]

[#uart4 function]
/**
  * @brief  init uart4 function.
  * @param  none
  * @retval none
  */
void fb_uart4_init(void)
{
  /* add user code begin uart4_init 0 */

  /* add user code end uart4_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin uart4_init 1 */

  /* add user code end uart4_init 1 */

[#uart_printf]
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
[/#uart_printf]
[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

[#cts pin]
  /* configure the CTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cts pin]

[#rts pin]
  /* configure the RTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rts pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#de pin]
  /* configure the DE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#de pin]

  /* configure param */
  usart_init(UART4, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(UART4, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(UART4, TRUE);
[/#data direction receive]
  usart_parity_selection_config(UART4, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(UART4, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(UART4, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(UART4, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(UART4, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(UART4, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(UART4, 0);
  usart_receiver_mute_enable(UART4, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(UART4, FALSE);
  usart_irda_smartcard_division_set(UART4, 1);
  usart_irda_mode_enable(UART4, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(UART4, USART_BREAK_10BITS);
  usart_lin_mode_enable(UART4, TRUE);
[/#lin]
[#smartcard]
  usart_smartcard_guard_time_set(UART4, 0);
  usart_smartcard_nack_set(UART4, FALSE);
  usart_irda_smartcard_division_set(UART4, 1);
  usart_smartcard_mode_enable(UART4, TRUE);
[/#smartcard]
[#rs485]
  usart_de_polarity_set(UART4, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(UART4, 0, 0);
  usart_rs485_mode_enable(UART4, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(UART4, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(UART4, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(UART4, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(UART4, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure uart4 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding uart4 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  usart_enable(UART4, TRUE);

  /* add user code begin uart4_init 2 */

  /* add user code end uart4_init 2 */
}
[/#uart4 function]

[#uart5 function]
/**
  * @brief  init uart5 function.
  * @param  none
  * @retval none
  */
void fb_uart5_init(void)
{
  /* add user code begin uart5_init 0 */

  /* add user code end uart5_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin uart5_init 1 */

  /* add user code end uart5_init 1 */

[#uart_printf]
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
[/#uart_printf]
[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

[#cts pin]
  /* configure the CTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cts pin]

[#rts pin]
  /* configure the RTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rts pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#de pin]
  /* configure the DE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#de pin]

  /* configure param */
  usart_init(UART5, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(UART5, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(UART5, TRUE);
[/#data direction receive]
  usart_parity_selection_config(UART5, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(UART5, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(UART5, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(UART5, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(UART5, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(UART5, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(UART5, 0);
  usart_receiver_mute_enable(UART5, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(UART5, FALSE);
  usart_irda_smartcard_division_set(UART5, 1);
  usart_irda_mode_enable(UART5, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(UART5, USART_BREAK_10BITS);
  usart_lin_mode_enable(UART5, TRUE);
[/#lin]
[#smartcard]
  usart_smartcard_guard_time_set(UART5, 0);
  usart_smartcard_nack_set(UART5, FALSE);
  usart_irda_smartcard_division_set(UART5, 1);
  usart_smartcard_mode_enable(UART5, TRUE);
[/#smartcard]
[#rs485]
  usart_de_polarity_set(UART5, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(UART5, 0, 0);
  usart_rs485_mode_enable(UART5, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(UART5, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(UART5, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(UART5, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(UART5, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure uart5 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding uart5 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  usart_enable(UART5, TRUE);

  /* add user code begin uart5_init 2 */

  /* add user code end uart5_init 2 */
}
[/#uart5 function]

[#usart6 function]
/**
  * @brief  init usart6 function.
  * @param  none
  * @retval none
  */
void fb_usart6_init(void)
{
  /* add user code begin usart6_init 0 */

  /* add user code end usart6_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin usart6_init 1 */

  /* add user code end usart6_init 1 */

[#uart_printf]
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
[/#uart_printf]
[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

[#cts pin]
  /* configure the CTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cts pin]

[#rts pin]
  /* configure the RTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rts pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#de pin]
  /* configure the DE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#de pin]

  /* configure param */
  usart_init(USART6, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(USART6, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(USART6, TRUE);
[/#data direction receive]
  usart_parity_selection_config(USART6, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(USART6, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(USART6, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(USART6, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(USART6, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(USART6, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(USART6, 0);
  usart_receiver_mute_enable(USART6, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(USART6, FALSE);
  usart_irda_smartcard_division_set(USART6, 1);
  usart_irda_mode_enable(USART6, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(USART6, USART_BREAK_10BITS);
  usart_lin_mode_enable(USART6, TRUE);
[/#lin]
[#smartcard]
  usart_smartcard_guard_time_set(USART6, 0);
  usart_smartcard_nack_set(USART6, FALSE);
  usart_irda_smartcard_division_set(USART6, 1);
  usart_smartcard_mode_enable(USART6, TRUE);
[/#smartcard]
[#rs485]
  usart_de_polarity_set(USART6, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(USART6, 0, 0);
  usart_rs485_mode_enable(USART6, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(USART6, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(USART6, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(USART6, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(USART6, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart6 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart6 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART6, TRUE);

  /* add user code begin usart6_init 2 */

  /* add user code end usart6_init 2 */
}
[/#usart6 function]

[#uart7 function]
/**
  * @brief  init uart7 function.
  * @param  none
  * @retval none
  */
void fb_uart7_init(void)
{
  /* add user code begin uart7_init 0 */

  /* add user code end uart7_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin uart7_init 1 */

  /* add user code end uart7_init 1 */

[#uart_printf]
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
[/#uart_printf]
[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

[#cts pin]
  /* configure the CTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cts pin]

[#rts pin]
  /* configure the RTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rts pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#de pin]
  /* configure the DE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#de pin]

  /* configure param */
  usart_init(UART7, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(UART7, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(UART7, TRUE);
[/#data direction receive]
  usart_parity_selection_config(UART7, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(UART7, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(UART7, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(UART7, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(UART7, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(UART7, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(UART7, 0);
  usart_receiver_mute_enable(UART7, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(UART7, FALSE);
  usart_irda_smartcard_division_set(UART7, 1);
  usart_irda_mode_enable(UART7, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(UART7, USART_BREAK_10BITS);
  usart_lin_mode_enable(UART7, TRUE);
[/#lin]
[#smartcard]
  usart_smartcard_guard_time_set(UART7, 0);
  usart_smartcard_nack_set(UART7, FALSE);
  usart_irda_smartcard_division_set(UART7, 1);
  usart_smartcard_mode_enable(UART7, TRUE);
[/#smartcard]
[#rs485]
  usart_de_polarity_set(UART7, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(UART7, 0, 0);
  usart_rs485_mode_enable(UART7, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(UART7, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(UART7, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(UART7, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(UART7, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure uart7 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding uart7 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  usart_enable(UART7, TRUE);

  /* add user code begin uart7_init 2 */

  /* add user code end uart7_init 2 */
}
[/#uart7 function]

[#uart8 function]
/**
  * @brief  init uart8 function.
  * @param  none
  * @retval none
  */
void fb_uart8_init(void)
{
  /* add user code begin uart8_init 0 */

  /* add user code end uart8_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin uart8_init 1 */

  /* add user code end uart8_init 1 */

[#uart_printf]
#if defined (__GNUC__) && !defined (__clang__)
  setvbuf(stdout, NULL, _IONBF, 0);
#endif
[/#uart_printf]
[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

[#cts pin]
  /* configure the CTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cts pin]

[#rts pin]
  /* configure the RTS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rts pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#de pin]
  /* configure the DE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#de pin]

  /* configure param */
  usart_init(UART8, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(UART8, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(UART8, TRUE);
[/#data direction receive]
  usart_parity_selection_config(UART8, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(UART8, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(UART8, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(UART8, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(UART8, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(UART8, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(UART8, 0);
  usart_receiver_mute_enable(UART8, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(UART8, FALSE);
  usart_irda_smartcard_division_set(UART8, 1);
  usart_irda_mode_enable(UART8, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(UART8, USART_BREAK_10BITS);
  usart_lin_mode_enable(UART8, TRUE);
[/#lin]
[#smartcard]
  usart_smartcard_guard_time_set(UART8, 0);
  usart_smartcard_nack_set(UART8, FALSE);
  usart_irda_smartcard_division_set(UART8, 1);
  usart_smartcard_mode_enable(UART8, TRUE);
[/#smartcard]
[#rs485]
  usart_de_polarity_set(UART8, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(UART8, 0, 0);
  usart_rs485_mode_enable(UART8, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(UART8, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(UART8, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(UART8, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(UART8, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure uart8 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding uart8 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  usart_enable(UART8, TRUE);

  /* add user code begin uart8_init 2 */

  /* add user code end uart8_init 2 */
}
[/#uart8 function]

[#emac function]
/**
  * @brief  reset the phy and start auto negotiation or set the link by hand.
  * @param  control_para: the mac control parameters
  * @retval SUCCESS or ERROR
  */
error_status fb_emac_phy_init(emac_control_config_type *control_para)
{
  uint16_t data = 0;
  uint32_t timeout = 0;

  emac_clock_range_set();
  if(emac_phy_register_write(PHY_ADDRESS, PHY_CONTROL_REG, PHY_RESET_BIT) == ERROR)
  {
    return ERROR;
  }
  do
  {
    emac_phy_register_read(PHY_ADDRESS, PHY_CONTROL_REG, &data);
    timeout++;
  } while((data & PHY_RESET_BIT) && (timeout < 0xFFFF));
  if(timeout == 0xFFFF)
  {
    return ERROR;
  }
  if(control_para->auto_nego == EMAC_AUTO_NEGOTIATION_ON)
  {
    return emac_phy_register_write(PHY_ADDRESS, PHY_CONTROL_REG, PHY_AUTO_NEGOTIATION_BIT);
  }
  return SUCCESS;
}

/**
  * @brief  set the mac speed and duplex from the phy's link result.
  * @param  nego: auto negotiation on or off
  * @param  mode: duplex mode without auto negotiation
  * @param  speed: speed without auto negotiation
  * @retval none
  */
void fb_emac_speed_config(emac_auto_negotiation_type nego, emac_duplex_type mode, emac_speed_type speed)
{
  uint16_t data = 0;

  if(nego == EMAC_AUTO_NEGOTIATION_OFF)
  {
    emac_fast_speed_set(speed);
    emac_duplex_mode_set(mode);
    return;
  }
  do
  {
    emac_phy_register_read(PHY_ADDRESS, PHY_STATUS_REG, &data);
  } while(!(data & PHY_NEGO_COMPLETE_BIT));
[#DM9162 define]
  /* the dm9162 reports the link result in its specified register */
  emac_phy_register_read(PHY_ADDRESS, PHY_SPECIFIED_CS_REG, &data);
  emac_duplex_mode_set((data & (PHY_DM9162_FULL_DUPLEX_100M | PHY_DM9162_FULL_DUPLEX_10M)) ? EMAC_FULL_DUPLEX : EMAC_HALF_DUPLEX);
  emac_fast_speed_set((data & PHY_DM9162_FULL_DUPLEX_100M) ? EMAC_SPEED_100MBPS : EMAC_SPEED_10MBPS);
[/#DM9162 define]
[#LAN8720 define]
  /* the lan8720 reports the link result in its special status register */
  emac_phy_register_read(PHY_ADDRESS, PHY_SPECIFIED_CS_REG, &data);
  emac_duplex_mode_set((data & PHY_LAN8720_FULL_DUPLEX) ? EMAC_FULL_DUPLEX : EMAC_HALF_DUPLEX);
  emac_fast_speed_set((data & PHY_LAN8720_SPEED_10M) ? EMAC_SPEED_10MBPS : EMAC_SPEED_100MBPS);
[/#LAN8720 define]
[#Other_PHY define]
  /* another phy: duplex and speed bits as the defines give them */
  emac_phy_register_read(PHY_ADDRESS, PHY_SPECIFIED_CS_REG, &data);
  emac_duplex_mode_set((data & PHY_DUPLEX_MODE) ? EMAC_FULL_DUPLEX : EMAC_HALF_DUPLEX);
  emac_fast_speed_set((data & PHY_SPEED_MODE) ? EMAC_SPEED_100MBPS : EMAC_SPEED_10MBPS);
[/#Other_PHY define]
}

/**
  * @brief  init emac function.
  * @param  none
  * @retval none
  */
void fb_emac_init(void)
{
  /* add user code begin emac_init 0 */

  /* add user code end emac_init 0 */

  gpio_init_type gpio_init_struct;
[#exint_init_struct]
  exint_init_type exint_init_struct;
[/#exint_init_struct]
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin emac_init 1 */

  /* add user code end emac_init 1 */

[#emac pin]
  /* configure the emac pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#emac pin]

[#MII]
  /* the phy is connected by mii */
  emac_interface_select(EMAC_INTERFACE_MII);
[/#MII]

[#RMII]
  /* the phy is connected by rmii */
  emac_interface_select(EMAC_INTERFACE_RMII);
[/#RMII]

  /* reset the mac and set its control parameters */
  emac_reset();
  emac_control_para_init(&mac_control_para);
  mac_control_para.auto_nego = EMAC_AUTO_NEGOTIATION_ON;
  mac_control_para.duplex_mode = EMAC_FULL_DUPLEX;
  mac_control_para.fast_ethernet_speed = EMAC_SPEED_100MBPS;
  mac_control_para.ipv4_checksum_offload = FALSE;
  fb_emac_phy_init(&mac_control_para);
  emac_control_config(&mac_control_para);
  fb_emac_speed_config(mac_control_para.auto_nego, mac_control_para.duplex_mode, mac_control_para.fast_ethernet_speed);

  /* mac address */
  macaddr[0] = 0x00;
  macaddr[1] = 0x00;
  macaddr[2] = 0x00;
  macaddr[3] = 0x00;
  macaddr[4] = 0x00;
  macaddr[5] = 0x00;
  emac_local_address_set(macaddr);

[#exint wakeup]
  /* wake up by the mac through EXINT line 19 */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_19;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);

[#wakeup interrupt remarks]
  /**
   * Add the user's wake-up handler code into the below function in the vn48c650_652_int.c file.
   *     --void EMAC_WKUP_IRQHandler(void)
   */

[/#wakeup interrupt remarks]
[/#exint wakeup]

[#interrupt remarks]
  /**
   * Users need to configure emac interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding emac interrupt.
   *     --emac_dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void EMAC_IRQHandler(void)
   */

[/#interrupt remarks]

  /* add user code begin emac_init 2 */

  /* add user code end emac_init 2 */
}
[/#emac function]

[#sdio1 function]
/**
  * @brief  init sdio1 function.
  * @param  none
  * @retval none
  */
void fb_sdio1_init(void)
{
  /* add user code begin sdio1_init 0 */

  /* add user code end sdio1_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin sdio1_init 1 */

  /* add user code end sdio1_init 1 */

[#sdio pin]
  /* configure the sdio pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sdio pin]

  /* configure param */
  sdio_clock_config(SDIO1, 0x76, SDIO_CLOCK_EDGE_RISING);
  sdio_power_saving_mode_enable(SDIO1, FALSE);
  sdio_flow_control_enable(SDIO1, FALSE);
  sdio_clock_bypass(SDIO1, FALSE);
  sdio_bus_width_config(SDIO1, SDIO_BUS_WIDTH_D1);

[#dma transmitter and receiver]
  sdio_dma_enable(SDIO1, TRUE);
[/#dma transmitter and receiver]
[#interrupt remarks]
  /**
   * Users need to configure sdio1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding sdio1 interrupt.
   *     --sdio_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  sdio_power_set(SDIO1, SDIO_POWER_ON);
  sdio_clock_enable(SDIO1, TRUE);

  /* add user code begin sdio1_init 2 */

  /* add user code end sdio1_init 2 */
}
[/#sdio1 function]

[#sdio2 function]
/**
  * @brief  init sdio2 function.
  * @param  none
  * @retval none
  */
void fb_sdio2_init(void)
{
  /* add user code begin sdio2_init 0 */

  /* add user code end sdio2_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin sdio2_init 1 */

  /* add user code end sdio2_init 1 */

[#sdio pin]
  /* configure the sdio pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sdio pin]

  /* configure param */
  sdio_clock_config(SDIO2, 0x76, SDIO_CLOCK_EDGE_RISING);
  sdio_power_saving_mode_enable(SDIO2, FALSE);
  sdio_flow_control_enable(SDIO2, FALSE);
  sdio_clock_bypass(SDIO2, FALSE);
  sdio_bus_width_config(SDIO2, SDIO_BUS_WIDTH_D1);

[#dma transmitter and receiver]
  sdio_dma_enable(SDIO2, TRUE);
[/#dma transmitter and receiver]
[#interrupt remarks]
  /**
   * Users need to configure sdio2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding sdio2 interrupt.
   *     --sdio_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  sdio_power_set(SDIO2, SDIO_POWER_ON);
  sdio_clock_enable(SDIO2, TRUE);

  /* add user code begin sdio2_init 2 */

  /* add user code end sdio2_init 2 */
}
[/#sdio2 function]

[#usb_otgfs1 function]
/**
  * @brief  init usb_otgfs1 function.
  * @param  none
  * @retval none
  */
void fb_usb_otgfs1_init(void)
{
  /* add user code begin usb_otgfs1_init 0 */

  /* add user code end usb_otgfs1_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#exint_init_struct]
  exint_init_type exint_init_struct;
[/#exint_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin usb_otgfs1_init 1 */

  /* add user code end usb_otgfs1_init 1 */

[#sof pin]
  /* configure the SOF pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sof pin]

[#vbus pin]
  /* configure the VBUS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#vbus pin]

[#oe pin]
  /* configure the OE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#oe pin]

[#id pin]
  /* configure the ID pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#id pin]

  /* select the usb clock source */
  crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_HICK);
[#usb_clock_div]
  crm_usb_clock_div_set(CRM_USB_DIV_3);
[/#usb_clock_div]

[#interrupt]
  /* configure the usb wake-up exint line */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_18;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
[/#interrupt]

  /* add user code begin usb_otgfs1_init 2 */

  /* add user code end usb_otgfs1_init 2 */
}
[/#usb_otgfs1 function]

[#usb_otgfs2 function]
/**
  * @brief  init usb_otgfs2 function.
  * @param  none
  * @retval none
  */
void fb_usb_otgfs2_init(void)
{
  /* add user code begin usb_otgfs2_init 0 */

  /* add user code end usb_otgfs2_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#exint_init_struct]
  exint_init_type exint_init_struct;
[/#exint_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin usb_otgfs2_init 1 */

  /* add user code end usb_otgfs2_init 1 */

[#sof pin]
  /* configure the SOF pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sof pin]

[#vbus pin]
  /* configure the VBUS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#vbus pin]

[#oe pin]
  /* configure the OE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#oe pin]

[#id pin]
  /* configure the ID pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#id pin]

  /* select the usb clock source */
  crm_usb_clock_source_select(CRM_USB_CLOCK_SOURCE_HICK);
[#usb_clock_div]
  crm_usb_clock_div_set(CRM_USB_DIV_3);
[/#usb_clock_div]

[#interrupt]
  /* configure the usb wake-up exint line */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_20;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
[/#interrupt]

  /* add user code begin usb_otgfs2_init 2 */

  /* add user code end usb_otgfs2_init 2 */
}
[/#usb_otgfs2 function]

[#i2c1 function]
/**
  * @brief  init i2c1 function.
  * @param  none
  * @retval none
  */
void fb_i2c1_init(void)
{
  /* add user code begin i2c1_init 0 */

  /* add user code end i2c1_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin i2c1_init 1 */

  /* add user code end i2c1_init 1 */

[#scl pin]
  /* configure the SCL pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#scl pin]

[#sda pin]
  /* configure the SDA pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sda pin]

[#smba pin]
  /* configure the SMBA pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#smba pin]

  /* configure param */
  i2c_init(I2C1, 0x00, 0x30607EE2);
  i2c_own_address1_set(I2C1, I2C_ADDRESS_MODE_7BIT, 0x5A);
  i2c_clock_stretch_enable(I2C1, TRUE);
  i2c_general_call_enable(I2C1, FALSE);

[#dual address enable]
  i2c_own_address2_set(I2C1, 0x6A, I2C_ADDR2_NOMASK);
  i2c_own_address2_enable(I2C1, TRUE);
[/#dual address enable]
[#smbus enable]
  i2c_smbus_enable(I2C1, I2C_SMBUS_MODE_DEVICE, TRUE);
  i2c_pec_calculate_enable(I2C1, FALSE);
[/#smbus enable]
[#ext timeout enable]
  i2c_ext_timeout_set(I2C1, 0x0);
  i2c_ext_timeout_enable(I2C1, TRUE);
[/#ext timeout enable]
[#timeout enable]
  i2c_timeout_set(I2C1, 0x0);
  i2c_timeout_detcet_set(I2C1, I2C_TIMEOUT_DETCET_LOW);
  i2c_timeout_enable(I2C1, TRUE);
[/#timeout enable]
[#i2c dma tx enable]
  i2c_dma_enable(I2C1, I2C_DMA_REQUEST_TX, TRUE);
[/#i2c dma tx enable]
[#i2c dma rx enable]
  i2c_dma_enable(I2C1, I2C_DMA_REQUEST_RX, TRUE);
[/#i2c dma rx enable]
[#interrupt remarks]
  /**
   * Users need to configure i2c1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2c1 interrupt.
   *     --i2c_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  i2c_enable(I2C1, TRUE);

  /* add user code begin i2c1_init 2 */

  /* add user code end i2c1_init 2 */
}
[/#i2c1 function]

[#i2c2 function]
/**
  * @brief  init i2c2 function.
  * @param  none
  * @retval none
  */
void fb_i2c2_init(void)
{
  /* add user code begin i2c2_init 0 */

  /* add user code end i2c2_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin i2c2_init 1 */

  /* add user code end i2c2_init 1 */

[#scl pin]
  /* configure the SCL pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#scl pin]

[#sda pin]
  /* configure the SDA pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sda pin]

[#smba pin]
  /* configure the SMBA pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#smba pin]

  /* configure param */
  i2c_init(I2C2, 0x00, 0x30607EE2);
  i2c_own_address1_set(I2C2, I2C_ADDRESS_MODE_7BIT, 0x5A);
  i2c_clock_stretch_enable(I2C2, TRUE);
  i2c_general_call_enable(I2C2, FALSE);

[#dual address enable]
  i2c_own_address2_set(I2C2, 0x6A, I2C_ADDR2_NOMASK);
  i2c_own_address2_enable(I2C2, TRUE);
[/#dual address enable]
[#smbus enable]
  i2c_smbus_enable(I2C2, I2C_SMBUS_MODE_DEVICE, TRUE);
  i2c_pec_calculate_enable(I2C2, FALSE);
[/#smbus enable]
[#ext timeout enable]
  i2c_ext_timeout_set(I2C2, 0x0);
  i2c_ext_timeout_enable(I2C2, TRUE);
[/#ext timeout enable]
[#timeout enable]
  i2c_timeout_set(I2C2, 0x0);
  i2c_timeout_detcet_set(I2C2, I2C_TIMEOUT_DETCET_LOW);
  i2c_timeout_enable(I2C2, TRUE);
[/#timeout enable]
[#i2c dma tx enable]
  i2c_dma_enable(I2C2, I2C_DMA_REQUEST_TX, TRUE);
[/#i2c dma tx enable]
[#i2c dma rx enable]
  i2c_dma_enable(I2C2, I2C_DMA_REQUEST_RX, TRUE);
[/#i2c dma rx enable]
[#interrupt remarks]
  /**
   * Users need to configure i2c2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2c2 interrupt.
   *     --i2c_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  i2c_enable(I2C2, TRUE);

  /* add user code begin i2c2_init 2 */

  /* add user code end i2c2_init 2 */
}
[/#i2c2 function]

[#i2c3 function]
/**
  * @brief  init i2c3 function.
  * @param  none
  * @retval none
  */
void fb_i2c3_init(void)
{
  /* add user code begin i2c3_init 0 */

  /* add user code end i2c3_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin i2c3_init 1 */

  /* add user code end i2c3_init 1 */

[#scl pin]
  /* configure the SCL pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#scl pin]

[#sda pin]
  /* configure the SDA pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sda pin]

[#smba pin]
  /* configure the SMBA pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#smba pin]

  /* configure param */
  i2c_init(I2C3, 0x00, 0x30607EE2);
  i2c_own_address1_set(I2C3, I2C_ADDRESS_MODE_7BIT, 0x5A);
  i2c_clock_stretch_enable(I2C3, TRUE);
  i2c_general_call_enable(I2C3, FALSE);

[#dual address enable]
  i2c_own_address2_set(I2C3, 0x6A, I2C_ADDR2_NOMASK);
  i2c_own_address2_enable(I2C3, TRUE);
[/#dual address enable]
[#smbus enable]
  i2c_smbus_enable(I2C3, I2C_SMBUS_MODE_DEVICE, TRUE);
  i2c_pec_calculate_enable(I2C3, FALSE);
[/#smbus enable]
[#ext timeout enable]
  i2c_ext_timeout_set(I2C3, 0x0);
  i2c_ext_timeout_enable(I2C3, TRUE);
[/#ext timeout enable]
[#timeout enable]
  i2c_timeout_set(I2C3, 0x0);
  i2c_timeout_detcet_set(I2C3, I2C_TIMEOUT_DETCET_LOW);
  i2c_timeout_enable(I2C3, TRUE);
[/#timeout enable]
[#i2c dma tx enable]
  i2c_dma_enable(I2C3, I2C_DMA_REQUEST_TX, TRUE);
[/#i2c dma tx enable]
[#i2c dma rx enable]
  i2c_dma_enable(I2C3, I2C_DMA_REQUEST_RX, TRUE);
[/#i2c dma rx enable]
[#interrupt remarks]
  /**
   * Users need to configure i2c3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2c3 interrupt.
   *     --i2c_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  i2c_enable(I2C3, TRUE);

  /* add user code begin i2c3_init 2 */

  /* add user code end i2c3_init 2 */
}
[/#i2c3 function]

[#can1 function]
/**
  * @brief  init can1 function.
  * @param  none
  * @retval none
  */
void fb_can1_init(void)
{
  /* add user code begin can1_init 0 */

  /* add user code end can1_init 0 */

  gpio_init_type gpio_init_struct;
  can_base_type can_base_struct;
  can_baudrate_type can_baudrate_struct;
[#have_filter]
  can_filter_init_type can_filter_init_struct;
[/#have_filter]

  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin can1_init 1 */

  /* add user code end can1_init 1 */

[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

  /* configure can base parameters */
  can_default_para_init(&can_base_struct);
  can_base_struct.mode_selection = CAN_MODE_COMMUNICATE;
  can_base_struct.ttc_enable = FALSE;
  can_base_struct.aebo_enable = TRUE;
  can_base_struct.aed_enable = TRUE;
  can_base_struct.prsf_enable = FALSE;
  can_base_struct.mdrsel_selection = CAN_DISCARDING_FIRST_RECEIVED;
  can_base_struct.mmssr_selection = CAN_SENDING_BY_ID;
  can_base_init(CAN1, &can_base_struct);

  /* configure can baudrate, baudrate = pclk / (baudrate_div * (1 + bts1_size + bts2_size)) */
  can_baudrate_struct.baudrate_div = 12; /*value: 1~0xFFF*/
  can_baudrate_struct.rsaw_size = CAN_RSAW_1TQ; /*value: 1~4*/
  can_baudrate_struct.bts1_size = CAN_BTS1_8TQ; /*value: 1~16*/
  can_baudrate_struct.bts2_size = CAN_BTS2_3TQ; /*value: 1~8*/
  can_baudrate_set(CAN1, &can_baudrate_struct);

[#Enable_Filter]
  /*can_filter_0_config-----------------------------------------------------------*/
  can_filter_init_struct.filter_activate_enable = TRUE;
  can_filter_init_struct.filter_number = 0;
  can_filter_init_struct.filter_fifo = CAN_FILTER_FIFO0;
[#Data_Remote_frame]
[#Standard_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_16BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* standard identifier, mask mode, Data/Remote frame */
  can_filter_init_struct.filter_id_high = ID2_VALUE << 5;
  can_filter_init_struct.filter_id_low = ID1_VALUE << 5;
  can_filter_init_struct.filter_mask_high = MASK2_VALUE << 5;
  can_filter_init_struct.filter_mask_low = MASK1_VALUE << 5;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* standard identifier, list mode, Data/Remote frame */
  can_filter_init_struct.filter_id_high = ID2_VALUE << 5;
  can_filter_init_struct.filter_id_low = ID1_VALUE << 5;
  can_filter_init_struct.filter_mask_high = ID4_VALUE << 5;
  can_filter_init_struct.filter_mask_low = ID3_VALUE << 5;
[/#Filter_Mode_List]
[/#Standard_Identifier]
[#Extended_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_32BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* extended identifier, mask mode, Data/Remote frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04;
  can_filter_init_struct.filter_mask_high = ((MASK1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((MASK1_VALUE << 3) & 0xFFFF) | 0x04;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* extended identifier, list mode, Data/Remote frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04;
  can_filter_init_struct.filter_mask_high = ((ID2_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((ID2_VALUE << 3) & 0xFFFF) | 0x04;
[/#Filter_Mode_List]
[/#Extended_Identifier]
[/#Data_Remote_frame]
[#Data_frame]
[#Standard_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_16BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* standard identifier, mask mode, Data frame */
  can_filter_init_struct.filter_id_high = ID2_VALUE << 5;
  can_filter_init_struct.filter_id_low = ID1_VALUE << 5;
  can_filter_init_struct.filter_mask_high = (MASK2_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_low = (MASK1_VALUE << 5) | 0x10;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* standard identifier, list mode, Data frame */
  can_filter_init_struct.filter_id_high = ID2_VALUE << 5;
  can_filter_init_struct.filter_id_low = ID1_VALUE << 5;
  can_filter_init_struct.filter_mask_high = ID4_VALUE << 5;
  can_filter_init_struct.filter_mask_low = ID3_VALUE << 5;
[/#Filter_Mode_List]
[/#Standard_Identifier]
[#Extended_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_32BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* extended identifier, mask mode, Data frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04;
  can_filter_init_struct.filter_mask_high = ((MASK1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((MASK1_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* extended identifier, list mode, Data frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04;
  can_filter_init_struct.filter_mask_high = ((ID2_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((ID2_VALUE << 3) & 0xFFFF) | 0x04;
[/#Filter_Mode_List]
[/#Extended_Identifier]
[/#Data_frame]
[#Remote_frame]
[#Standard_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_16BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* standard identifier, mask mode, Remote frame */
  can_filter_init_struct.filter_id_high = (ID2_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_id_low = (ID1_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_high = (MASK2_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_low = (MASK1_VALUE << 5) | 0x10;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* standard identifier, list mode, Remote frame */
  can_filter_init_struct.filter_id_high = (ID2_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_id_low = (ID1_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_high = (ID4_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_low = (ID3_VALUE << 5) | 0x10;
[/#Filter_Mode_List]
[/#Standard_Identifier]
[#Extended_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_32BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* extended identifier, mask mode, Remote frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
  can_filter_init_struct.filter_mask_high = ((MASK1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((MASK1_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* extended identifier, list mode, Remote frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
  can_filter_init_struct.filter_mask_high = ((ID2_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((ID2_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
[/#Filter_Mode_List]
[/#Extended_Identifier]
[/#Remote_frame]
  can_filter_init(CAN1, &can_filter_init_struct);
[/#Enable_Filter]
[#interrupt remarks]
  /**
   * Users need to configure can1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding can1 interrupt.
   *     --can_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#interrupt CAN_RX0_IRQ]
  /* can_interrupt_enable(CAN1, CAN_RF0MIEN_INT, TRUE); */
[/#interrupt CAN_RX0_IRQ]
[#interrupt CAN_RX1_IRQ]
  /* can_interrupt_enable(CAN1, CAN_RF1MIEN_INT, TRUE); */
[/#interrupt CAN_RX1_IRQ]
[#interrupt CAN_SE_IRQ]
  /* can_interrupt_enable(CAN1, CAN_ETRIEN_INT, TRUE); */
[/#interrupt CAN_SE_IRQ]
[#interrupt CAN_TX_IRQ]
  /* can_interrupt_enable(CAN1, CAN_TCIEN_INT, TRUE); */
[/#interrupt CAN_TX_IRQ]

  /* add user code begin can1_init 2 */

  /* add user code end can1_init 2 */
}
[/#can1 function]

[#can2 function]
/**
  * @brief  init can2 function.
  * @param  none
  * @retval none
  */
void fb_can2_init(void)
{
  /* add user code begin can2_init 0 */

  /* add user code end can2_init 0 */

  gpio_init_type gpio_init_struct;
  can_base_type can_base_struct;
  can_baudrate_type can_baudrate_struct;
[#have_filter]
  can_filter_init_type can_filter_init_struct;
[/#have_filter]

  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin can2_init 1 */

  /* add user code end can2_init 1 */

[#tx pin]
  /* configure the TX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tx pin]

[#rx pin]
  /* configure the RX pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#rx pin]

  /* configure can base parameters */
  can_default_para_init(&can_base_struct);
  can_base_struct.mode_selection = CAN_MODE_COMMUNICATE;
  can_base_struct.ttc_enable = FALSE;
  can_base_struct.aebo_enable = TRUE;
  can_base_struct.aed_enable = TRUE;
  can_base_struct.prsf_enable = FALSE;
  can_base_struct.mdrsel_selection = CAN_DISCARDING_FIRST_RECEIVED;
  can_base_struct.mmssr_selection = CAN_SENDING_BY_ID;
  can_base_init(CAN2, &can_base_struct);

  /* configure can baudrate, baudrate = pclk / (baudrate_div * (1 + bts1_size + bts2_size)) */
  can_baudrate_struct.baudrate_div = 12; /*value: 1~0xFFF*/
  can_baudrate_struct.rsaw_size = CAN_RSAW_1TQ; /*value: 1~4*/
  can_baudrate_struct.bts1_size = CAN_BTS1_8TQ; /*value: 1~16*/
  can_baudrate_struct.bts2_size = CAN_BTS2_3TQ; /*value: 1~8*/
  can_baudrate_set(CAN2, &can_baudrate_struct);

[#Enable_Filter]
  /*can_filter_0_config-----------------------------------------------------------*/
  can_filter_init_struct.filter_activate_enable = TRUE;
  can_filter_init_struct.filter_number = 0;
  can_filter_init_struct.filter_fifo = CAN_FILTER_FIFO0;
[#Data_Remote_frame]
[#Standard_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_16BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* standard identifier, mask mode, Data/Remote frame */
  can_filter_init_struct.filter_id_high = ID2_VALUE << 5;
  can_filter_init_struct.filter_id_low = ID1_VALUE << 5;
  can_filter_init_struct.filter_mask_high = MASK2_VALUE << 5;
  can_filter_init_struct.filter_mask_low = MASK1_VALUE << 5;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* standard identifier, list mode, Data/Remote frame */
  can_filter_init_struct.filter_id_high = ID2_VALUE << 5;
  can_filter_init_struct.filter_id_low = ID1_VALUE << 5;
  can_filter_init_struct.filter_mask_high = ID4_VALUE << 5;
  can_filter_init_struct.filter_mask_low = ID3_VALUE << 5;
[/#Filter_Mode_List]
[/#Standard_Identifier]
[#Extended_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_32BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* extended identifier, mask mode, Data/Remote frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04;
  can_filter_init_struct.filter_mask_high = ((MASK1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((MASK1_VALUE << 3) & 0xFFFF) | 0x04;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* extended identifier, list mode, Data/Remote frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04;
  can_filter_init_struct.filter_mask_high = ((ID2_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((ID2_VALUE << 3) & 0xFFFF) | 0x04;
[/#Filter_Mode_List]
[/#Extended_Identifier]
[/#Data_Remote_frame]
[#Data_frame]
[#Standard_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_16BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* standard identifier, mask mode, Data frame */
  can_filter_init_struct.filter_id_high = ID2_VALUE << 5;
  can_filter_init_struct.filter_id_low = ID1_VALUE << 5;
  can_filter_init_struct.filter_mask_high = (MASK2_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_low = (MASK1_VALUE << 5) | 0x10;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* standard identifier, list mode, Data frame */
  can_filter_init_struct.filter_id_high = ID2_VALUE << 5;
  can_filter_init_struct.filter_id_low = ID1_VALUE << 5;
  can_filter_init_struct.filter_mask_high = ID4_VALUE << 5;
  can_filter_init_struct.filter_mask_low = ID3_VALUE << 5;
[/#Filter_Mode_List]
[/#Standard_Identifier]
[#Extended_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_32BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* extended identifier, mask mode, Data frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04;
  can_filter_init_struct.filter_mask_high = ((MASK1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((MASK1_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* extended identifier, list mode, Data frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04;
  can_filter_init_struct.filter_mask_high = ((ID2_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((ID2_VALUE << 3) & 0xFFFF) | 0x04;
[/#Filter_Mode_List]
[/#Extended_Identifier]
[/#Data_frame]
[#Remote_frame]
[#Standard_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_16BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* standard identifier, mask mode, Remote frame */
  can_filter_init_struct.filter_id_high = (ID2_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_id_low = (ID1_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_high = (MASK2_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_low = (MASK1_VALUE << 5) | 0x10;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* standard identifier, list mode, Remote frame */
  can_filter_init_struct.filter_id_high = (ID2_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_id_low = (ID1_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_high = (ID4_VALUE << 5) | 0x10;
  can_filter_init_struct.filter_mask_low = (ID3_VALUE << 5) | 0x10;
[/#Filter_Mode_List]
[/#Standard_Identifier]
[#Extended_Identifier]
  can_filter_init_struct.filter_bit = CAN_FILTER_32BIT;
[#Filter_Mode_Mask]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_MASK;
  /* extended identifier, mask mode, Remote frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
  can_filter_init_struct.filter_mask_high = ((MASK1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((MASK1_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
[/#Filter_Mode_Mask]
[#Filter_Mode_List]
  can_filter_init_struct.filter_mode = CAN_FILTER_MODE_ID_LIST;
  /* extended identifier, list mode, Remote frame */
  can_filter_init_struct.filter_id_high = ((ID1_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_id_low = ((ID1_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
  can_filter_init_struct.filter_mask_high = ((ID2_VALUE << 3) >> 16) & 0xFFFF;
  can_filter_init_struct.filter_mask_low = ((ID2_VALUE << 3) & 0xFFFF) | 0x04 | 0x02;
[/#Filter_Mode_List]
[/#Extended_Identifier]
[/#Remote_frame]
  can_filter_init(CAN2, &can_filter_init_struct);
[/#Enable_Filter]
[#interrupt remarks]
  /**
   * Users need to configure can2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding can2 interrupt.
   *     --can_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#interrupt CAN_RX0_IRQ]
  /* can_interrupt_enable(CAN2, CAN_RF0MIEN_INT, TRUE); */
[/#interrupt CAN_RX0_IRQ]
[#interrupt CAN_RX1_IRQ]
  /* can_interrupt_enable(CAN2, CAN_RF1MIEN_INT, TRUE); */
[/#interrupt CAN_RX1_IRQ]
[#interrupt CAN_SE_IRQ]
  /* can_interrupt_enable(CAN2, CAN_ETRIEN_INT, TRUE); */
[/#interrupt CAN_SE_IRQ]
[#interrupt CAN_TX_IRQ]
  /* can_interrupt_enable(CAN2, CAN_TCIEN_INT, TRUE); */
[/#interrupt CAN_TX_IRQ]

  /* add user code begin can2_init 2 */

  /* add user code end can2_init 2 */
}
[/#can2 function]

[#dac function]
/**
  * @brief  init dac function.
  * @param  none
  * @retval none
  */
void fb_dac_init(void)
{
  /* add user code begin dac_init 0 */

  /* add user code end dac_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin dac_init 1 */

  /* add user code end dac_init 1 */

[#OUT1 pin]
  /* configure the OUT1 pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_4;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#OUT1 pin]

[#OUT2 pin]
  /* configure the OUT2 pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_5;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#OUT2 pin]

[#OUT1_init]
  /* configure the dac output 1 */
[#Trigger_Source_other]
  dac_trigger_enable(DAC1_SELECT, TRUE);
  dac_trigger_select(DAC1_SELECT, DAC_SOFTWARE_TRIGGER);
  dac_wave_generate(DAC1_SELECT, DAC_WAVE_GENERATE_NONE);
[#wave_noise]
  dac_mask_amplitude_select(DAC1_SELECT, DAC_AMPLITUDE_1);
[/#wave_noise]
[#wave_triangle]
  dac_mask_amplitude_select(DAC1_SELECT, DAC_AMPLITUDE_1);
[/#wave_triangle]
[/#Trigger_Source_other]
[#Trigger_Source_none]
  dac_trigger_enable(DAC1_SELECT, FALSE);
[/#Trigger_Source_none]
  dac_output_buffer_enable(DAC1_SELECT, FALSE);
[#dma_mode]
  dac_dma_enable(DAC1_SELECT, TRUE);
[/#dma_mode]
  dac_enable(DAC1_SELECT, TRUE);
[#interrupt TMR6_DAC_GLOBAL_IRQ]
  /* call dac_udr_enable to enable the underrun interrupt, handled in TMR6_DAC_IRQHandler */
  //dac_udr_enable(DAC1_SELECT, TRUE);
[/#interrupt TMR6_DAC_GLOBAL_IRQ]
  /* add user code begin dac_init out1 */

  /* add user code end dac_init out1 */
[/#OUT1_init]

[#OUT2_init]
  /* configure the dac output 2 */
[#Trigger_Source_other]
  dac_trigger_enable(DAC2_SELECT, TRUE);
  dac_trigger_select(DAC2_SELECT, DAC_SOFTWARE_TRIGGER);
  dac_wave_generate(DAC2_SELECT, DAC_WAVE_GENERATE_NONE);
[#wave_noise]
  dac_mask_amplitude_select(DAC2_SELECT, DAC_AMPLITUDE_1);
[/#wave_noise]
[#wave_triangle]
  dac_mask_amplitude_select(DAC2_SELECT, DAC_AMPLITUDE_1);
[/#wave_triangle]
[/#Trigger_Source_other]
[#Trigger_Source_none]
  dac_trigger_enable(DAC2_SELECT, FALSE);
[/#Trigger_Source_none]
  dac_output_buffer_enable(DAC2_SELECT, FALSE);
[#dma_mode]
  dac_dma_enable(DAC2_SELECT, TRUE);
[/#dma_mode]
  dac_enable(DAC2_SELECT, TRUE);
[#interrupt TMR6_DAC_GLOBAL_IRQ]
  /* call dac_udr_enable to enable the underrun interrupt, handled in TMR6_DAC_IRQHandler */
  //dac_udr_enable(DAC2_SELECT, TRUE);
[/#interrupt TMR6_DAC_GLOBAL_IRQ]
  /* add user code begin dac_init out2 */

  /* add user code end dac_init out2 */
[/#OUT2_init]

  /* add user code begin dac_init 2 */

  /* add user code end dac_init 2 */
}
[/#dac function]

[#dvp function]
/**
  * @brief  init dvp function.
  * @param  none
  * @retval none
  */
void fb_dvp_init(void)
{
  /* add user code begin dvp_init 0 */

  /* add user code end dvp_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin dvp_init 1 */

  /* add user code end dvp_init 1 */

[#dvp pin]
  /* configure the dvp pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#dvp pin]

  /* configure the dvp capture */
  dvp_pixel_data_length_set(DVP_PIXEL_DATA_LENGTH_8);
  dvp_sync_mode_set(DVP_SYNC_MODE_HARDWARE);
  dvp_capture_mode_set(DVP_CAP_FUNC_MODE_CONTINUOUS);
  dvp_pclk_polarity_set(DVP_CLK_POLARITY_RISING);
  dvp_basic_frame_rate_control_set(DVP_BFRC_ALL);
  dvp_sync_event_interrupt_set(DVP_HSYNC_INT_SET_EDGE, DVP_VSYNC_INT_SET_EDGE);

[#hsync polarity]
  dvp_hsync_polarity_set(DVP_HSYNC_POLARITY_LOW);
[/#hsync polarity]

[#vsync polarity]
  dvp_vsync_polarity_set(DVP_VSYNC_POLARITY_LOW);
[/#vsync polarity]

[#jpeg format]
  /* capture jpeg data */
  dvp_jpeg_enable(TRUE);
[/#jpeg format]

[#dma burst transaction]
  dvp_dma_burst_set(DVP_DMA_BURST_4);
[/#dma burst transaction]

[#enable cropping window]
  /* crop the captured window */
  dvp_window_crop_set(0, 0, 0, 0, DVP_WINDOW_CROP_BYTES_1);
  dvp_window_crop_enable(TRUE);
[/#enable cropping window]

[#embedded synchronization settings]
  /* the synchronisation codes embedded in the data */
  dvp_sync_code_set(0xFF, 0xFF, 0xFF, 0xFF);
[/#embedded synchronization settings]

  /* configure the basic pixel and line capture or drop */
  dvp_zoomout_set(DVP_PCDC_ALL, DVP_PCDS_CAP_FIRST, DVP_LCDC_ALL, DVP_LCDS_CAP_FIRST);

[#basic pixel capture/drop extended settings]
  dvp_zoomout_select(DVP_PCDES_CAP_FIRST);
[/#basic pixel capture/drop extended settings]

  /* configure the enhanced data format */
  dvp_enhanced_data_format_set(DVP_EFDF_BYPASS);

[#enhanced image scaling resize settings]
  /* resize the image */
  dvp_enhanced_scaling_resize_set(0, 0, 0, 0);
  dvp_enhanced_scaling_resize_enable(TRUE);
[/#enhanced image scaling resize settings]

[#enhanced frame rate control settings]
  /* control the enhanced frame rate */
  dvp_enhanced_framerate_set(0, 0, TRUE);
[/#enhanced frame rate control settings]

[#monochrome image binarization settings]
  /* binarize the monochrome image */
  dvp_monochrome_image_binarization_set(0, TRUE);
[/#monochrome image binarization settings]

  /* configure the unused input bits */
  dvp_input_data_unused_set(DVP_IDUS_MSB, DVP_IDUN_0);

[#interrupt remarks]
  /**
   * Users need to configure dvp interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding dvp interrupt.
   *     --dvp_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  dvp_enable(TRUE);

  /* add user code begin dvp_init 2 */

  /* add user code end dvp_init 2 */
}
[/#dvp function]

[#xmc_gpio function]
/**
  * @brief  init xmc_gpio function.
  * @param  none
  * @retval none
  */
void fb_xmc_gpio_init(void)
{
  /* add user code begin xmc_gpio_init 0 */

  /* add user code end xmc_gpio_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin xmc_gpio_init 1 */

  /* add user code end xmc_gpio_init 1 */

[#clk pin]
  /* configure the XMC CLK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#clk pin]

[#ne1 pin]
  /* configure the XMC NE1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#ne1 pin]

[#ne2 pin]
  /* configure the XMC NE2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#ne2 pin]

[#ne3 pin]
  /* configure the XMC NE3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#ne3 pin]

[#ne4 pin]
  /* configure the XMC NE4 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#ne4 pin]

[#noe pin]
  /* configure the XMC NOE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#noe pin]

[#nwe pin]
  /* configure the XMC NWE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#nwe pin]

[#nadv pin]
  /* configure the XMC NADV pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#nadv pin]

[#nwait pin]
  /* configure the XMC NWAIT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#nwait pin]

[#nce2 pin]
  /* configure the XMC NCE2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#nce2 pin]

[#nce3 pin]
  /* configure the XMC NCE3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#nce3 pin]

[#int2 pin]
  /* configure the XMC INT2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#int2 pin]

[#int3 pin]
  /* configure the XMC INT3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#int3 pin]

[#nce4_1 pin]
  /* configure the XMC NCE4_1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#nce4_1 pin]

[#nce4_2 pin]
  /* configure the XMC NCE4_2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#nce4_2 pin]

[#niord pin]
  /* configure the XMC NIORD pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#niord pin]

[#niowr pin]
  /* configure the XMC NIOWR pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#niowr pin]

[#nreg pin]
  /* configure the XMC NREG pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#nreg pin]

[#cd pin]
  /* configure the XMC CD pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#cd pin]

[#intr pin]
  /* configure the XMC INTR pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#intr pin]

[#sdcke0 pin]
  /* configure the XMC SDCKE0 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#sdcke0 pin]

[#sdcs0 pin]
  /* configure the XMC SDCS0 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#sdcs0 pin]

[#sdcke1 pin]
  /* configure the XMC SDCKE1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#sdcke1 pin]

[#sdcs1 pin]
  /* configure the XMC SDCS1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#sdcs1 pin]

[#sdclk pin]
  /* configure the XMC SDCLK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#sdclk pin]

[#sdnras pin]
  /* configure the XMC SDNRAS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#sdnras pin]

[#sdncas pin]
  /* configure the XMC SDNCAS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#sdncas pin]

[#sdnwe pin]
  /* configure the XMC SDNWE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#sdnwe pin]

[#ub_sddqmh pin]
  /* configure the XMC UB_SDDQMH pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#ub_sddqmh pin]

[#lb_sddqml pin]
  /* configure the XMC LB_SDDQML pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#lb_sddqml pin]

[#ax pin]
  /* configure the XMC Ax pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#ax pin]

[#dx pin]
  /* configure the XMC Dx pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_12);
[/#dx pin]

  /* add user code begin xmc_gpio_init 2 */

  /* add user code end xmc_gpio_init 2 */
}
[/#xmc_gpio function]

[#xmc_bank1_nor_sram1 function]
/**
  * @brief  init xmc_bank1_nor_sram1 function.
  * @param  none
  * @retval none
  */
void fb_xmc_bank1_nor_sram1_init(void)
{
  /* add user code begin xmc_bank1_nor_sram1_init 0 */

  /* add user code end xmc_bank1_nor_sram1_init 0 */

  xmc_norsram_init_type xmc_norsram_init_struct;
[#write_timing_struct]
  xmc_norsram_timing_init_type w_timing_struct;
[/#write_timing_struct]
  xmc_norsram_timing_init_type rw_timing_struct;

  /* add user code begin xmc_bank1_nor_sram1_init 1 */

  /* add user code end xmc_bank1_nor_sram1_init 1 */

[#norflash_psram_remark]
  /* the memory of this sub-bank starts at 0x60000000 */

[/#norflash_psram_remark]
[#lcd_remark]
  /**
   * the lcd is driven through this sub-bank:
   *   command address: 0x60000000
   *   data address:    0x60000001
   */

[/#lcd_remark]
  /* configure the sub-bank */
  xmc_norsram_default_para_init(&xmc_norsram_init_struct);
  xmc_norsram_init_struct.subbank = XMC_BANK1_NOR_SRAM1;
  xmc_norsram_init_struct.data_addr_multiplex = XMC_DATA_ADDR_MUX_DISABLE;
  xmc_norsram_init_struct.device = XMC_DEVICE_SRAM;
  xmc_norsram_init_struct.bus_type = XMC_BUSTYPE_16_BITS;
  xmc_norsram_init_struct.burst_mode_enable = XMC_BURST_MODE_DISABLE;
  xmc_norsram_init_struct.asynwait_enable = XMC_ASYN_WAIT_DISABLE;
  xmc_norsram_init_struct.wait_signal_lv = XMC_WAIT_SIGNAL_LEVEL_LOW;
  xmc_norsram_init_struct.wrapped_mode_enable = XMC_WRAPPED_MODE_DISABLE;
  xmc_norsram_init_struct.wait_signal_config = XMC_WAIT_SIGNAL_SYN_BEFORE;
  xmc_norsram_init_struct.write_enable = XMC_WRITE_OPERATION_ENABLE;
  xmc_norsram_init_struct.wait_signal_enable = XMC_WAIT_SIGNAL_DISABLE;
  xmc_norsram_init_struct.write_timing_enable = XMC_WRITE_TIMING_DISABLE;
  xmc_norsram_init_struct.write_burst_syn = XMC_WRITE_BURST_SYN_DISABLE;
  xmc_nor_sram_init(&xmc_norsram_init_struct);

[#readwrite_timing]
  /* configure the read and write timing */
  rw_timing_struct.subbank = XMC_BANK1_NOR_SRAM1;
  rw_timing_struct.write_timing_enable = XMC_WRITE_TIMING_DISABLE;
  rw_timing_struct.addr_hold_time = 0x0;
  rw_timing_struct.addr_setup_time = 0x0;
  rw_timing_struct.data_setup_time = 0x0;
  rw_timing_struct.data_latency_time = 0x0;
  rw_timing_struct.bus_latency_time = 0x0;
  rw_timing_struct.clk_psc = 0x0;
  rw_timing_struct.mode = XMC_ACCESS_MODE_A;
  xmc_nor_sram_timing_config(&rw_timing_struct, &rw_timing_struct);
[/#readwrite_timing]

[#write_timing]
  /* configure the read timing and the separate write timing */
  rw_timing_struct.subbank = XMC_BANK1_NOR_SRAM1;
  rw_timing_struct.write_timing_enable = XMC_WRITE_TIMING_ENABLE;
  rw_timing_struct.addr_hold_time = 0x0;
  rw_timing_struct.addr_setup_time = 0x0;
  rw_timing_struct.data_setup_time = 0x0;
  rw_timing_struct.data_latency_time = 0x0;
  rw_timing_struct.bus_latency_time = 0x0;
  rw_timing_struct.clk_psc = 0x0;
  rw_timing_struct.mode = XMC_ACCESS_MODE_A;
  w_timing_struct.subbank = XMC_BANK1_NOR_SRAM1;
  w_timing_struct.write_timing_enable = XMC_WRITE_TIMING_ENABLE;
  w_timing_struct.addr_hold_time = 0x0;
  w_timing_struct.addr_setup_time = 0x0;
  w_timing_struct.data_setup_time = 0x0;
  w_timing_struct.data_latency_time = 0x0;
  w_timing_struct.bus_latency_time = 0x0;
  w_timing_struct.clk_psc = 0x0;
  w_timing_struct.mode = XMC_ACCESS_MODE_A;
  xmc_nor_sram_timing_config(&rw_timing_struct, &w_timing_struct);
[/#write_timing]

  /* configure the bus turnaround */
  xmc_ext_timing_config(XMC_BANK1_NOR_SRAM1, 0x08, 0x08);

  /* enable the sub-bank */
  xmc_nor_sram_enable(XMC_BANK1_NOR_SRAM1, TRUE);

  /* add user code begin xmc_bank1_nor_sram1_init 2 */

  /* add user code end xmc_bank1_nor_sram1_init 2 */
}
[/#xmc_bank1_nor_sram1 function]

[#xmc_bank1_nor_sram2 function]
/**
  * @brief  init xmc_bank1_nor_sram2 function.
  * @param  none
  * @retval none
  */
void fb_xmc_bank1_nor_sram2_init(void)
{
  /* add user code begin xmc_bank1_nor_sram2_init 0 */

  /* add user code end xmc_bank1_nor_sram2_init 0 */

  xmc_norsram_init_type xmc_norsram_init_struct;
[#write_timing_struct]
  xmc_norsram_timing_init_type w_timing_struct;
[/#write_timing_struct]
  xmc_norsram_timing_init_type rw_timing_struct;

  /* add user code begin xmc_bank1_nor_sram2_init 1 */

  /* add user code end xmc_bank1_nor_sram2_init 1 */

[#norflash_psram_remark]
  /* the memory of this sub-bank starts at 0x64000000 */

[/#norflash_psram_remark]
[#lcd_remark]
  /**
   * the lcd is driven through this sub-bank:
   *   command address: 0x60000000
   *   data address:    0x60000001
   */

[/#lcd_remark]
  /* configure the sub-bank */
  xmc_norsram_default_para_init(&xmc_norsram_init_struct);
  xmc_norsram_init_struct.subbank = XMC_BANK1_NOR_SRAM2;
  xmc_norsram_init_struct.data_addr_multiplex = XMC_DATA_ADDR_MUX_DISABLE;
  xmc_norsram_init_struct.device = XMC_DEVICE_SRAM;
  xmc_norsram_init_struct.bus_type = XMC_BUSTYPE_16_BITS;
  xmc_norsram_init_struct.burst_mode_enable = XMC_BURST_MODE_DISABLE;
  xmc_norsram_init_struct.asynwait_enable = XMC_ASYN_WAIT_DISABLE;
  xmc_norsram_init_struct.wait_signal_lv = XMC_WAIT_SIGNAL_LEVEL_LOW;
  xmc_norsram_init_struct.wrapped_mode_enable = XMC_WRAPPED_MODE_DISABLE;
  xmc_norsram_init_struct.wait_signal_config = XMC_WAIT_SIGNAL_SYN_BEFORE;
  xmc_norsram_init_struct.write_enable = XMC_WRITE_OPERATION_ENABLE;
  xmc_norsram_init_struct.wait_signal_enable = XMC_WAIT_SIGNAL_DISABLE;
  xmc_norsram_init_struct.write_timing_enable = XMC_WRITE_TIMING_DISABLE;
  xmc_norsram_init_struct.write_burst_syn = XMC_WRITE_BURST_SYN_DISABLE;
  xmc_nor_sram_init(&xmc_norsram_init_struct);

[#readwrite_timing]
  /* configure the read and write timing */
  rw_timing_struct.subbank = XMC_BANK1_NOR_SRAM2;
  rw_timing_struct.write_timing_enable = XMC_WRITE_TIMING_DISABLE;
  rw_timing_struct.addr_hold_time = 0x0;
  rw_timing_struct.addr_setup_time = 0x0;
  rw_timing_struct.data_setup_time = 0x0;
  rw_timing_struct.data_latency_time = 0x0;
  rw_timing_struct.bus_latency_time = 0x0;
  rw_timing_struct.clk_psc = 0x0;
  rw_timing_struct.mode = XMC_ACCESS_MODE_A;
  xmc_nor_sram_timing_config(&rw_timing_struct, &rw_timing_struct);
[/#readwrite_timing]

[#write_timing]
  /* configure the read timing and the separate write timing */
  rw_timing_struct.subbank = XMC_BANK1_NOR_SRAM2;
  rw_timing_struct.write_timing_enable = XMC_WRITE_TIMING_ENABLE;
  rw_timing_struct.addr_hold_time = 0x0;
  rw_timing_struct.addr_setup_time = 0x0;
  rw_timing_struct.data_setup_time = 0x0;
  rw_timing_struct.data_latency_time = 0x0;
  rw_timing_struct.bus_latency_time = 0x0;
  rw_timing_struct.clk_psc = 0x0;
  rw_timing_struct.mode = XMC_ACCESS_MODE_A;
  w_timing_struct.subbank = XMC_BANK1_NOR_SRAM2;
  w_timing_struct.write_timing_enable = XMC_WRITE_TIMING_ENABLE;
  w_timing_struct.addr_hold_time = 0x0;
  w_timing_struct.addr_setup_time = 0x0;
  w_timing_struct.data_setup_time = 0x0;
  w_timing_struct.data_latency_time = 0x0;
  w_timing_struct.bus_latency_time = 0x0;
  w_timing_struct.clk_psc = 0x0;
  w_timing_struct.mode = XMC_ACCESS_MODE_A;
  xmc_nor_sram_timing_config(&rw_timing_struct, &w_timing_struct);
[/#write_timing]

  /* configure the bus turnaround */
  xmc_ext_timing_config(XMC_BANK1_NOR_SRAM2, 0x08, 0x08);

  /* enable the sub-bank */
  xmc_nor_sram_enable(XMC_BANK1_NOR_SRAM2, TRUE);

  /* add user code begin xmc_bank1_nor_sram2_init 2 */

  /* add user code end xmc_bank1_nor_sram2_init 2 */
}
[/#xmc_bank1_nor_sram2 function]

[#xmc_bank1_nor_sram3 function]
/**
  * @brief  init xmc_bank1_nor_sram3 function.
  * @param  none
  * @retval none
  */
void fb_xmc_bank1_nor_sram3_init(void)
{
  /* add user code begin xmc_bank1_nor_sram3_init 0 */

  /* add user code end xmc_bank1_nor_sram3_init 0 */

  xmc_norsram_init_type xmc_norsram_init_struct;
[#write_timing_struct]
  xmc_norsram_timing_init_type w_timing_struct;
[/#write_timing_struct]
  xmc_norsram_timing_init_type rw_timing_struct;

  /* add user code begin xmc_bank1_nor_sram3_init 1 */

  /* add user code end xmc_bank1_nor_sram3_init 1 */

[#norflash_psram_remark]
  /* the memory of this sub-bank starts at 0x68000000 */

[/#norflash_psram_remark]
[#lcd_remark]
  /**
   * the lcd is driven through this sub-bank:
   *   command address: 0x60000000
   *   data address:    0x60000001
   */

[/#lcd_remark]
  /* configure the sub-bank */
  xmc_norsram_default_para_init(&xmc_norsram_init_struct);
  xmc_norsram_init_struct.subbank = XMC_BANK1_NOR_SRAM3;
  xmc_norsram_init_struct.data_addr_multiplex = XMC_DATA_ADDR_MUX_DISABLE;
  xmc_norsram_init_struct.device = XMC_DEVICE_SRAM;
  xmc_norsram_init_struct.bus_type = XMC_BUSTYPE_16_BITS;
  xmc_norsram_init_struct.burst_mode_enable = XMC_BURST_MODE_DISABLE;
  xmc_norsram_init_struct.asynwait_enable = XMC_ASYN_WAIT_DISABLE;
  xmc_norsram_init_struct.wait_signal_lv = XMC_WAIT_SIGNAL_LEVEL_LOW;
  xmc_norsram_init_struct.wrapped_mode_enable = XMC_WRAPPED_MODE_DISABLE;
  xmc_norsram_init_struct.wait_signal_config = XMC_WAIT_SIGNAL_SYN_BEFORE;
  xmc_norsram_init_struct.write_enable = XMC_WRITE_OPERATION_ENABLE;
  xmc_norsram_init_struct.wait_signal_enable = XMC_WAIT_SIGNAL_DISABLE;
  xmc_norsram_init_struct.write_timing_enable = XMC_WRITE_TIMING_DISABLE;
  xmc_norsram_init_struct.write_burst_syn = XMC_WRITE_BURST_SYN_DISABLE;
  xmc_nor_sram_init(&xmc_norsram_init_struct);

[#readwrite_timing]
  /* configure the read and write timing */
  rw_timing_struct.subbank = XMC_BANK1_NOR_SRAM3;
  rw_timing_struct.write_timing_enable = XMC_WRITE_TIMING_DISABLE;
  rw_timing_struct.addr_hold_time = 0x0;
  rw_timing_struct.addr_setup_time = 0x0;
  rw_timing_struct.data_setup_time = 0x0;
  rw_timing_struct.data_latency_time = 0x0;
  rw_timing_struct.bus_latency_time = 0x0;
  rw_timing_struct.clk_psc = 0x0;
  rw_timing_struct.mode = XMC_ACCESS_MODE_A;
  xmc_nor_sram_timing_config(&rw_timing_struct, &rw_timing_struct);
[/#readwrite_timing]

[#write_timing]
  /* configure the read timing and the separate write timing */
  rw_timing_struct.subbank = XMC_BANK1_NOR_SRAM3;
  rw_timing_struct.write_timing_enable = XMC_WRITE_TIMING_ENABLE;
  rw_timing_struct.addr_hold_time = 0x0;
  rw_timing_struct.addr_setup_time = 0x0;
  rw_timing_struct.data_setup_time = 0x0;
  rw_timing_struct.data_latency_time = 0x0;
  rw_timing_struct.bus_latency_time = 0x0;
  rw_timing_struct.clk_psc = 0x0;
  rw_timing_struct.mode = XMC_ACCESS_MODE_A;
  w_timing_struct.subbank = XMC_BANK1_NOR_SRAM3;
  w_timing_struct.write_timing_enable = XMC_WRITE_TIMING_ENABLE;
  w_timing_struct.addr_hold_time = 0x0;
  w_timing_struct.addr_setup_time = 0x0;
  w_timing_struct.data_setup_time = 0x0;
  w_timing_struct.data_latency_time = 0x0;
  w_timing_struct.bus_latency_time = 0x0;
  w_timing_struct.clk_psc = 0x0;
  w_timing_struct.mode = XMC_ACCESS_MODE_A;
  xmc_nor_sram_timing_config(&rw_timing_struct, &w_timing_struct);
[/#write_timing]

  /* configure the bus turnaround */
  xmc_ext_timing_config(XMC_BANK1_NOR_SRAM3, 0x08, 0x08);

  /* enable the sub-bank */
  xmc_nor_sram_enable(XMC_BANK1_NOR_SRAM3, TRUE);

  /* add user code begin xmc_bank1_nor_sram3_init 2 */

  /* add user code end xmc_bank1_nor_sram3_init 2 */
}
[/#xmc_bank1_nor_sram3 function]

[#xmc_bank1_nor_sram4 function]
/**
  * @brief  init xmc_bank1_nor_sram4 function.
  * @param  none
  * @retval none
  */
void fb_xmc_bank1_nor_sram4_init(void)
{
  /* add user code begin xmc_bank1_nor_sram4_init 0 */

  /* add user code end xmc_bank1_nor_sram4_init 0 */

  xmc_norsram_init_type xmc_norsram_init_struct;
[#write_timing_struct]
  xmc_norsram_timing_init_type w_timing_struct;
[/#write_timing_struct]
  xmc_norsram_timing_init_type rw_timing_struct;

  /* add user code begin xmc_bank1_nor_sram4_init 1 */

  /* add user code end xmc_bank1_nor_sram4_init 1 */

[#norflash_psram_remark]
  /* the memory of this sub-bank starts at 0x6C000000 */

[/#norflash_psram_remark]
[#lcd_remark]
  /**
   * the lcd is driven through this sub-bank:
   *   command address: 0x60000000
   *   data address:    0x60000001
   */

[/#lcd_remark]
  /* configure the sub-bank */
  xmc_norsram_default_para_init(&xmc_norsram_init_struct);
  xmc_norsram_init_struct.subbank = XMC_BANK1_NOR_SRAM4;
  xmc_norsram_init_struct.data_addr_multiplex = XMC_DATA_ADDR_MUX_DISABLE;
  xmc_norsram_init_struct.device = XMC_DEVICE_SRAM;
  xmc_norsram_init_struct.bus_type = XMC_BUSTYPE_16_BITS;
  xmc_norsram_init_struct.burst_mode_enable = XMC_BURST_MODE_DISABLE;
  xmc_norsram_init_struct.asynwait_enable = XMC_ASYN_WAIT_DISABLE;
  xmc_norsram_init_struct.wait_signal_lv = XMC_WAIT_SIGNAL_LEVEL_LOW;
  xmc_norsram_init_struct.wrapped_mode_enable = XMC_WRAPPED_MODE_DISABLE;
  xmc_norsram_init_struct.wait_signal_config = XMC_WAIT_SIGNAL_SYN_BEFORE;
  xmc_norsram_init_struct.write_enable = XMC_WRITE_OPERATION_ENABLE;
  xmc_norsram_init_struct.wait_signal_enable = XMC_WAIT_SIGNAL_DISABLE;
  xmc_norsram_init_struct.write_timing_enable = XMC_WRITE_TIMING_DISABLE;
  xmc_norsram_init_struct.write_burst_syn = XMC_WRITE_BURST_SYN_DISABLE;
  xmc_nor_sram_init(&xmc_norsram_init_struct);

[#readwrite_timing]
  /* configure the read and write timing */
  rw_timing_struct.subbank = XMC_BANK1_NOR_SRAM4;
  rw_timing_struct.write_timing_enable = XMC_WRITE_TIMING_DISABLE;
  rw_timing_struct.addr_hold_time = 0x0;
  rw_timing_struct.addr_setup_time = 0x0;
  rw_timing_struct.data_setup_time = 0x0;
  rw_timing_struct.data_latency_time = 0x0;
  rw_timing_struct.bus_latency_time = 0x0;
  rw_timing_struct.clk_psc = 0x0;
  rw_timing_struct.mode = XMC_ACCESS_MODE_A;
  xmc_nor_sram_timing_config(&rw_timing_struct, &rw_timing_struct);
[/#readwrite_timing]

[#write_timing]
  /* configure the read timing and the separate write timing */
  rw_timing_struct.subbank = XMC_BANK1_NOR_SRAM4;
  rw_timing_struct.write_timing_enable = XMC_WRITE_TIMING_ENABLE;
  rw_timing_struct.addr_hold_time = 0x0;
  rw_timing_struct.addr_setup_time = 0x0;
  rw_timing_struct.data_setup_time = 0x0;
  rw_timing_struct.data_latency_time = 0x0;
  rw_timing_struct.bus_latency_time = 0x0;
  rw_timing_struct.clk_psc = 0x0;
  rw_timing_struct.mode = XMC_ACCESS_MODE_A;
  w_timing_struct.subbank = XMC_BANK1_NOR_SRAM4;
  w_timing_struct.write_timing_enable = XMC_WRITE_TIMING_ENABLE;
  w_timing_struct.addr_hold_time = 0x0;
  w_timing_struct.addr_setup_time = 0x0;
  w_timing_struct.data_setup_time = 0x0;
  w_timing_struct.data_latency_time = 0x0;
  w_timing_struct.bus_latency_time = 0x0;
  w_timing_struct.clk_psc = 0x0;
  w_timing_struct.mode = XMC_ACCESS_MODE_A;
  xmc_nor_sram_timing_config(&rw_timing_struct, &w_timing_struct);
[/#write_timing]

  /* configure the bus turnaround */
  xmc_ext_timing_config(XMC_BANK1_NOR_SRAM4, 0x08, 0x08);

  /* enable the sub-bank */
  xmc_nor_sram_enable(XMC_BANK1_NOR_SRAM4, TRUE);

  /* add user code begin xmc_bank1_nor_sram4_init 2 */

  /* add user code end xmc_bank1_nor_sram4_init 2 */
}
[/#xmc_bank1_nor_sram4 function]

[#xmc_bank2_nand function]
/**
  * @brief  init xmc_bank2_nand function.
  * @param  none
  * @retval none
  */
void fb_xmc_bank2_nand_init(void)
{
  /* add user code begin xmc_bank2_nand_init 0 */

  /* add user code end xmc_bank2_nand_init 0 */

  xmc_nand_init_type nand_init_struct;
  xmc_nand_pccard_timinginit_type regular_spacetiming_struct;
  xmc_nand_pccard_timinginit_type special_spacetiming_struct;

  /* add user code begin xmc_bank2_nand_init 1 */

  /* add user code end xmc_bank2_nand_init 1 */

  /* configure the nand bank */
  xmc_nand_default_para_init(&nand_init_struct);
  nand_init_struct.nand_bank = XMC_BANK2_NAND;
  nand_init_struct.wait_enable = XMC_WAIT_OPERATION_DISABLE;
  nand_init_struct.bus_type = XMC_BUSTYPE_8_BITS;
  nand_init_struct.ecc_enable = XMC_ECC_OPERATION_DISABLE;
  nand_init_struct.ecc_pagesize = XMC_ECC_PAGESIZE_256_BYTES;
  nand_init_struct.delay_time_cycle = 0x0;
  nand_init_struct.delay_time_ar = 0x0;
  xmc_nand_init(&nand_init_struct);

  /* configure the space timings */
  xmc_nand_timing_default_para_init(&regular_spacetiming_struct, &special_spacetiming_struct);
  regular_spacetiming_struct.class_bank = XMC_BANK2_NAND;
  regular_spacetiming_struct.mem_setup_time = 0xFE;
  regular_spacetiming_struct.mem_waite_time = 0xFE;
  regular_spacetiming_struct.mem_hold_time = 0xFE;
  regular_spacetiming_struct.mem_hiz_time = 0xFE;
  special_spacetiming_struct.class_bank = XMC_BANK2_NAND;
  special_spacetiming_struct.mem_setup_time = 0xFE;
  special_spacetiming_struct.mem_waite_time = 0xFE;
  special_spacetiming_struct.mem_hold_time = 0xFE;
  special_spacetiming_struct.mem_hiz_time = 0xFE;
  xmc_nand_timing_config(&regular_spacetiming_struct, &special_spacetiming_struct);

[#interrupt remarks]
  /**
   * Users need to configure xmc bank2 nand interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding xmc bank2 nand interrupt.
   *     --xmc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable the nand bank */
  xmc_nand_enable(XMC_BANK2_NAND, TRUE);

  /* add user code begin xmc_bank2_nand_init 2 */

  /* add user code end xmc_bank2_nand_init 2 */
}
[/#xmc_bank2_nand function]

[#xmc_bank3_nand function]
/**
  * @brief  init xmc_bank3_nand function.
  * @param  none
  * @retval none
  */
void fb_xmc_bank3_nand_init(void)
{
  /* add user code begin xmc_bank3_nand_init 0 */

  /* add user code end xmc_bank3_nand_init 0 */

  xmc_nand_init_type nand_init_struct;
  xmc_nand_pccard_timinginit_type regular_spacetiming_struct;
  xmc_nand_pccard_timinginit_type special_spacetiming_struct;

  /* add user code begin xmc_bank3_nand_init 1 */

  /* add user code end xmc_bank3_nand_init 1 */

  /* configure the nand bank */
  xmc_nand_default_para_init(&nand_init_struct);
  nand_init_struct.nand_bank = XMC_BANK3_NAND;
  nand_init_struct.wait_enable = XMC_WAIT_OPERATION_DISABLE;
  nand_init_struct.bus_type = XMC_BUSTYPE_8_BITS;
  nand_init_struct.ecc_enable = XMC_ECC_OPERATION_DISABLE;
  nand_init_struct.ecc_pagesize = XMC_ECC_PAGESIZE_256_BYTES;
  nand_init_struct.delay_time_cycle = 0x0;
  nand_init_struct.delay_time_ar = 0x0;
  xmc_nand_init(&nand_init_struct);

  /* configure the space timings */
  xmc_nand_timing_default_para_init(&regular_spacetiming_struct, &special_spacetiming_struct);
  regular_spacetiming_struct.class_bank = XMC_BANK2_NAND;
  regular_spacetiming_struct.mem_setup_time = 0xFE;
  regular_spacetiming_struct.mem_waite_time = 0xFE;
  regular_spacetiming_struct.mem_hold_time = 0xFE;
  regular_spacetiming_struct.mem_hiz_time = 0xFE;
  special_spacetiming_struct.class_bank = XMC_BANK2_NAND;
  special_spacetiming_struct.mem_setup_time = 0xFE;
  special_spacetiming_struct.mem_waite_time = 0xFE;
  special_spacetiming_struct.mem_hold_time = 0xFE;
  special_spacetiming_struct.mem_hiz_time = 0xFE;
  xmc_nand_timing_config(&regular_spacetiming_struct, &special_spacetiming_struct);

[#interrupt remarks]
  /**
   * Users need to configure xmc bank3 nand interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding xmc bank3 nand interrupt.
   *     --xmc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable the nand bank */
  xmc_nand_enable(XMC_BANK3_NAND, TRUE);

  /* add user code begin xmc_bank3_nand_init 2 */

  /* add user code end xmc_bank3_nand_init 2 */
}
[/#xmc_bank3_nand function]

[#xmc_bank4_pccard function]
/**
  * @brief  init xmc_bank4_pccard function.
  * @param  none
  * @retval none
  */
void fb_xmc_bank4_pccard_init(void)
{
  /* add user code begin xmc_bank4_pccard_init 0 */

  /* add user code end xmc_bank4_pccard_init 0 */

  xmc_pccard_init_type pccard_init_struct;
  xmc_nand_pccard_timinginit_type regular_spacetiming_struct;
  xmc_nand_pccard_timinginit_type special_spacetiming_struct;
  xmc_nand_pccard_timinginit_type io_spacetiming_struct;

  /* add user code begin xmc_bank4_pccard_init 1 */

  /* add user code end xmc_bank4_pccard_init 1 */

  /* configure the pc card bank */
  xmc_pccard_default_para_init(&pccard_init_struct);
  pccard_init_struct.enable_wait = XMC_WAIT_OPERATION_DISABLE;
  pccard_init_struct.delay_time_cr = 0x0;
  pccard_init_struct.delay_time_ar = 0x0;
  xmc_pccard_init(&pccard_init_struct);

  /* configure the space timings */
  xmc_pccard_timing_default_para_init(&regular_spacetiming_struct, &special_spacetiming_struct, &io_spacetiming_struct);
  regular_spacetiming_struct.class_bank = XMC_BANK2_NAND;
  regular_spacetiming_struct.mem_setup_time = 0xFE;
  regular_spacetiming_struct.mem_waite_time = 0xFE;
  regular_spacetiming_struct.mem_hold_time = 0xFE;
  regular_spacetiming_struct.mem_hiz_time = 0xFE;
  special_spacetiming_struct.class_bank = XMC_BANK2_NAND;
  special_spacetiming_struct.mem_setup_time = 0xFE;
  special_spacetiming_struct.mem_waite_time = 0xFE;
  special_spacetiming_struct.mem_hold_time = 0xFE;
  special_spacetiming_struct.mem_hiz_time = 0xFE;
  io_spacetiming_struct.class_bank = XMC_BANK2_NAND;
  io_spacetiming_struct.mem_setup_time = 0xFE;
  io_spacetiming_struct.mem_waite_time = 0xFE;
  io_spacetiming_struct.mem_hold_time = 0xFE;
  io_spacetiming_struct.mem_hiz_time = 0xFE;
  xmc_pccard_timing_config(&regular_spacetiming_struct, &special_spacetiming_struct, &io_spacetiming_struct);

[#interrupt remarks]
  /**
   * Users need to configure xmc bank4 pccard interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding xmc bank4 pccard interrupt.
   *     --xmc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable the pc card bank */
  xmc_pccard_enable(TRUE);

  /* add user code begin xmc_bank4_pccard_init 2 */

  /* add user code end xmc_bank4_pccard_init 2 */
}
[/#xmc_bank4_pccard function]

[#xmc_sdram_bank1 function]
/**
  * @brief  init xmc_sdram_bank1 function.
  * @param  none
  * @retval none
  */
void fb_xmc_sdram_bank1_init(void)
{
  /* add user code begin xmc_sdram_bank1_init 0 */

  /* add user code end xmc_sdram_bank1_init 0 */

  xmc_sdram_init_type sdram_init_struct;
  xmc_sdram_timing_type sdram_timing_struct;

  /* add user code begin xmc_sdram_bank1_init 1 */

  /* add user code end xmc_sdram_bank1_init 1 */

  /* configure the sdram bank */
  xmc_sdram_default_para_init(&sdram_init_struct, &sdram_timing_struct);
  sdram_init_struct.sdram_bank = XMC_SDRAM_BANK1;
  sdram_init_struct.internel_banks = XMC_INBK_4;
  sdram_init_struct.clkdiv = XMC_CLKDIV_2;
  sdram_init_struct.write_protection = FALSE;
  sdram_init_struct.burst_read = FALSE;
  sdram_init_struct.read_delay = XMC_READ_DELAY_1;
  sdram_init_struct.column_address = XMC_COLUMN_8;
  sdram_init_struct.row_address = XMC_ROW_12;
  sdram_init_struct.cas = XMC_CAS_3;
  sdram_init_struct.width = XMC_MEM_WIDTH_16;
  sdram_timing_struct.tmrd = XMC_DELAY_CYCLE_2;
  sdram_timing_struct.txsr = XMC_DELAY_CYCLE_7;
  sdram_timing_struct.tras = XMC_DELAY_CYCLE_4;
  sdram_timing_struct.trc = XMC_DELAY_CYCLE_7;
  sdram_timing_struct.twr = XMC_DELAY_CYCLE_2;
  sdram_timing_struct.trp = XMC_DELAY_CYCLE_2;
  sdram_timing_struct.trcd = XMC_DELAY_CYCLE_2;
  xmc_sdram_init(&sdram_init_struct, &sdram_timing_struct);

[#interrupt remarks]
  /**
   * Users need to configure xmc sdram bank1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding xmc sdram bank1 interrupt.
   *     --xmc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin xmc_sdram_bank1_init 2 */

  /* add user code end xmc_sdram_bank1_init 2 */
}
[/#xmc_sdram_bank1 function]

[#xmc_sdram_bank2 function]
/**
  * @brief  init xmc_sdram_bank2 function.
  * @param  none
  * @retval none
  */
void fb_xmc_sdram_bank2_init(void)
{
  /* add user code begin xmc_sdram_bank2_init 0 */

  /* add user code end xmc_sdram_bank2_init 0 */

  xmc_sdram_init_type sdram_init_struct;
  xmc_sdram_timing_type sdram_timing_struct;

  /* add user code begin xmc_sdram_bank2_init 1 */

  /* add user code end xmc_sdram_bank2_init 1 */

  /* configure the sdram bank */
  xmc_sdram_default_para_init(&sdram_init_struct, &sdram_timing_struct);
  sdram_init_struct.sdram_bank = XMC_SDRAM_BANK2;
  sdram_init_struct.internel_banks = XMC_INBK_4;
  sdram_init_struct.clkdiv = XMC_CLKDIV_2;
  sdram_init_struct.write_protection = FALSE;
  sdram_init_struct.burst_read = FALSE;
  sdram_init_struct.read_delay = XMC_READ_DELAY_1;
  sdram_init_struct.column_address = XMC_COLUMN_8;
  sdram_init_struct.row_address = XMC_ROW_12;
  sdram_init_struct.cas = XMC_CAS_3;
  sdram_init_struct.width = XMC_MEM_WIDTH_16;
  sdram_timing_struct.tmrd = XMC_DELAY_CYCLE_2;
  sdram_timing_struct.txsr = XMC_DELAY_CYCLE_7;
  sdram_timing_struct.tras = XMC_DELAY_CYCLE_4;
  sdram_timing_struct.trc = XMC_DELAY_CYCLE_7;
  sdram_timing_struct.twr = XMC_DELAY_CYCLE_2;
  sdram_timing_struct.trp = XMC_DELAY_CYCLE_2;
  sdram_timing_struct.trcd = XMC_DELAY_CYCLE_2;
  xmc_sdram_init(&sdram_init_struct, &sdram_timing_struct);

[#interrupt remarks]
  /**
   * Users need to configure xmc sdram bank2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding xmc sdram bank2 interrupt.
   *     --xmc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin xmc_sdram_bank2_init 2 */

  /* add user code end xmc_sdram_bank2_init 2 */
}
[/#xmc_sdram_bank2 function]

[#adc_common function]
/**
  * @brief  init adc_common function.
  * @param  none
  * @retval none
  */
void fb_adc_common_init(void)
{
  /* add user code begin adc_common_init 0 */

  /* add user code end adc_common_init 0 */

  adc_common_config_type adc_common_struct;

  /* add user code begin adc_common_init 1 */

  /* add user code end adc_common_init 1 */

  /* configure the common settings of the converters */
  adc_common_default_para_init(&adc_common_struct);
  adc_common_struct.combine_mode = ADC_INDEPENDENT_MODE;
  adc_common_struct.div = ADC_HCLK_DIV_4;
  adc_common_struct.common_dma_mode = ADC_COMMON_DMAMODE_DISABLE;
  adc_common_struct.common_dma_request_repeat_state = FALSE;
  adc_common_struct.sampling_interval = ADC_SAMPLING_INTERVAL_5CYCLES;
  adc_common_struct.tempervintrv_state = FALSE;
  adc_common_struct.vbat_state = FALSE;
  adc_common_config(&adc_common_struct);

  /* add user code begin adc_common_init 2 */

  /* add user code end adc_common_init 2 */
}
[/#adc_common function]

[#adc1 function]
/**
  * @brief  init adc1 function.
  * @param  none
  * @retval none
  */
void fb_adc1_init(void)
{
  /* add user code begin adc1_init 0 */

  /* add user code end adc1_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
  adc_base_config_type adc_base_struct;

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin adc1_init 1 */

  /* add user code end adc1_init 1 */

[#adc pin]
  /* configure the adc pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#adc pin]

  /* configure the adc base settings */
  adc_base_default_para_init(&adc_base_struct);
  adc_base_struct.sequence_mode = TRUE;
  adc_base_struct.repeat_mode = FALSE;
  adc_base_struct.data_align = ADC_RIGHT_ALIGNMENT;
  adc_base_struct.ordinary_channel_length = 1;
  adc_base_config(ADC1, &adc_base_struct);

[#ordinary_conversions]
  /* configure the ordinary conversions */
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 1, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 2, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 3, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 4, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 5, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 6, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 7, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 8, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 9, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 10, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 11, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 12, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 13, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 14, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 15, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC1, ADC_CHANNEL_0, 16, ADC_SAMPLETIME_2_5);
  adc_ordinary_conversion_trigger_set(ADC1, ADC_ORDINARY_TRIG_TMR1CH1, ADC_ORDINARY_TRIG_EDGE_NONE);
[#Each_ordinary_channel_conversion_set_OCCE_flag]
  adc_occe_each_conversion_enable(ADC1, TRUE);
[/#Each_ordinary_channel_conversion_set_OCCE_flag]
[#Ordinary_Partitioned_mode]
  adc_ordinary_part_mode_enable(ADC1, TRUE);
  adc_ordinary_part_count_set(ADC1, 2);
[/#Ordinary_Partitioned_mode]
[#dma_mode_in_Non-combined_mode]
  adc_dma_mode_enable(ADC1, TRUE);
[#DMA_request_continuation_in_Non-combined_mode]
  adc_dma_request_repeat_enable(ADC1, TRUE);
[/#DMA_request_continuation_in_Non-combined_mode]
[/#dma_mode_in_Non-combined_mode]
[/#ordinary_conversions]

[#preempt_conversions]
  /* configure the preempted conversions */
  adc_preempt_channel_length_set(ADC1, 4);
[#sequence_1]
  adc_preempt_channel_set(ADC1, ADC_CHANNEL_0, 1, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC1, ADC_PREEMPT_CHANNEL_1, 0);
[/#sequence_1]
[#sequence_2]
  adc_preempt_channel_set(ADC1, ADC_CHANNEL_0, 2, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC1, ADC_PREEMPT_CHANNEL_2, 0);
[/#sequence_2]
[#sequence_3]
  adc_preempt_channel_set(ADC1, ADC_CHANNEL_0, 3, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC1, ADC_PREEMPT_CHANNEL_3, 0);
[/#sequence_3]
[#sequence_4]
  adc_preempt_channel_set(ADC1, ADC_CHANNEL_0, 4, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC1, ADC_PREEMPT_CHANNEL_4, 0);
[/#sequence_4]
[#preempt_partitioned_mode]
  adc_preempt_part_mode_enable(ADC1, TRUE);
[/#preempt_partitioned_mode]
[#preempt_auto_mode]
  adc_preempt_auto_mode_enable(ADC1, TRUE);
[/#preempt_auto_mode]
  adc_preempt_conversion_trigger_set(ADC1, ADC_PREEMPT_TRIG_TMR1CH4, ADC_PREEMPT_TRIG_EDGE_NONE);
[/#preempt_conversions]

[#Oversampling]
  /* configure the oversampling */
  adc_oversample_ratio_shift_set(ADC1, ADC_OVERSAMPLE_RATIO_2, ADC_OVERSAMPLE_SHIFT_0);
[#ordinary_oversample]
  adc_ordinary_oversample_trig_enable(ADC1, FALSE);
  adc_ordinary_oversample_restart_set(ADC1, ADC_OVERSAMPLE_CONTINUE);
  adc_ordinary_oversample_enable(ADC1, TRUE);
[/#ordinary_oversample]
[#preempt_oversample]
  adc_preempt_oversample_enable(ADC1, TRUE);
[/#preempt_oversample]
[/#Oversampling]

[#voltage_monitoring]
  /* configure the voltage monitoring */
  adc_voltage_monitor_enable(ADC1, ADC_VMONITOR_SINGLE_ORDINARY);
[#voltage_monitor_single_channel]
  adc_voltage_monitor_single_channel_select(ADC1, ADC_CHANNEL_0);
[/#voltage_monitor_single_channel]
  adc_voltage_monitor_threshold_value_set(ADC1, 0xFFF, 0x000);
[/#voltage_monitoring]

[#interrupt remarks]
  /**
   * Users need to configure adc1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding adc1 interrupt.
   *     --adc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#preempt_interrupt]
  /* enable the preempted conversion end interrupt */
  adc_interrupt_enable(ADC1, ADC_PCCE_INT, TRUE);
[/#preempt_interrupt]

[#voltage_monitoring_interrupt]
  /* enable the voltage monitoring interrupt */
  adc_interrupt_enable(ADC1, ADC_VMOR_INT, TRUE);
[/#voltage_monitoring_interrupt]

[#Ordinary_conversion_overflow_interrupt]
  /* enable the ordinary conversion overflow interrupt */
  adc_interrupt_enable(ADC1, ADC_OCCO_INT, TRUE);
[/#Ordinary_conversion_overflow_interrupt]

[#Ordinary_channels_conversion_end_Interrupt]
  /* enable the ordinary conversion end interrupt */
  adc_interrupt_enable(ADC1, ADC_OCCE_INT, TRUE);
[/#Ordinary_channels_conversion_end_Interrupt]

[#adc_resolution]
  adc_resolution_set(ADC1, ADC_RESOLUTION_12B);
[/#adc_resolution]

  /* enable the adc */
  adc_enable(ADC1, TRUE);

[#adc_calibration]
  /* calibrate the adc */
  adc_calibration_init(ADC1);
  while(adc_calibration_init_status_get(ADC1));
  adc_calibration_start(ADC1);
  while(adc_calibration_status_get(ADC1));
[/#adc_calibration]

  /* add user code begin adc1_init 2 */

  /* add user code end adc1_init 2 */
}
[/#adc1 function]

[#adc2 function]
/**
  * @brief  init adc2 function.
  * @param  none
  * @retval none
  */
void fb_adc2_init(void)
{
  /* add user code begin adc2_init 0 */

  /* add user code end adc2_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
  adc_base_config_type adc_base_struct;

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin adc2_init 1 */

  /* add user code end adc2_init 1 */

[#adc pin]
  /* configure the adc pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#adc pin]

  /* configure the adc base settings */
  adc_base_default_para_init(&adc_base_struct);
  adc_base_struct.sequence_mode = TRUE;
  adc_base_struct.repeat_mode = FALSE;
  adc_base_struct.data_align = ADC_RIGHT_ALIGNMENT;
  adc_base_struct.ordinary_channel_length = 1;
  adc_base_config(ADC2, &adc_base_struct);

[#ordinary_conversions]
  /* configure the ordinary conversions */
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 1, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 2, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 3, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 4, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 5, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 6, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 7, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 8, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 9, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 10, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 11, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 12, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 13, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 14, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 15, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC2, ADC_CHANNEL_0, 16, ADC_SAMPLETIME_2_5);
  adc_ordinary_conversion_trigger_set(ADC2, ADC_ORDINARY_TRIG_TMR1CH1, ADC_ORDINARY_TRIG_EDGE_NONE);
[#Each_ordinary_channel_conversion_set_OCCE_flag]
  adc_occe_each_conversion_enable(ADC2, TRUE);
[/#Each_ordinary_channel_conversion_set_OCCE_flag]
[#Ordinary_Partitioned_mode]
  adc_ordinary_part_mode_enable(ADC2, TRUE);
  adc_ordinary_part_count_set(ADC2, 2);
[/#Ordinary_Partitioned_mode]
[#dma_mode_in_Non-combined_mode]
  adc_dma_mode_enable(ADC2, TRUE);
[#DMA_request_continuation_in_Non-combined_mode]
  adc_dma_request_repeat_enable(ADC2, TRUE);
[/#DMA_request_continuation_in_Non-combined_mode]
[/#dma_mode_in_Non-combined_mode]
[/#ordinary_conversions]

[#preempt_conversions]
  /* configure the preempted conversions */
  adc_preempt_channel_length_set(ADC2, 4);
[#sequence_1]
  adc_preempt_channel_set(ADC2, ADC_CHANNEL_0, 1, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC2, ADC_PREEMPT_CHANNEL_1, 0);
[/#sequence_1]
[#sequence_2]
  adc_preempt_channel_set(ADC2, ADC_CHANNEL_0, 2, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC2, ADC_PREEMPT_CHANNEL_2, 0);
[/#sequence_2]
[#sequence_3]
  adc_preempt_channel_set(ADC2, ADC_CHANNEL_0, 3, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC2, ADC_PREEMPT_CHANNEL_3, 0);
[/#sequence_3]
[#sequence_4]
  adc_preempt_channel_set(ADC2, ADC_CHANNEL_0, 4, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC2, ADC_PREEMPT_CHANNEL_4, 0);
[/#sequence_4]
[#preempt_partitioned_mode]
  adc_preempt_part_mode_enable(ADC2, TRUE);
[/#preempt_partitioned_mode]
[#preempt_auto_mode]
  adc_preempt_auto_mode_enable(ADC2, TRUE);
[/#preempt_auto_mode]
  adc_preempt_conversion_trigger_set(ADC2, ADC_PREEMPT_TRIG_TMR1CH4, ADC_PREEMPT_TRIG_EDGE_NONE);
[/#preempt_conversions]

[#Oversampling]
  /* configure the oversampling */
  adc_oversample_ratio_shift_set(ADC2, ADC_OVERSAMPLE_RATIO_2, ADC_OVERSAMPLE_SHIFT_0);
[#ordinary_oversample]
  adc_ordinary_oversample_trig_enable(ADC2, FALSE);
  adc_ordinary_oversample_restart_set(ADC2, ADC_OVERSAMPLE_CONTINUE);
  adc_ordinary_oversample_enable(ADC2, TRUE);
[/#ordinary_oversample]
[#preempt_oversample]
  adc_preempt_oversample_enable(ADC2, TRUE);
[/#preempt_oversample]
[/#Oversampling]

[#voltage_monitoring]
  /* configure the voltage monitoring */
  adc_voltage_monitor_enable(ADC2, ADC_VMONITOR_SINGLE_ORDINARY);
[#voltage_monitor_single_channel]
  adc_voltage_monitor_single_channel_select(ADC2, ADC_CHANNEL_0);
[/#voltage_monitor_single_channel]
  adc_voltage_monitor_threshold_value_set(ADC2, 0xFFF, 0x000);
[/#voltage_monitoring]

[#interrupt remarks]
  /**
   * Users need to configure adc2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding adc2 interrupt.
   *     --adc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#preempt_interrupt]
  /* enable the preempted conversion end interrupt */
  adc_interrupt_enable(ADC2, ADC_PCCE_INT, TRUE);
[/#preempt_interrupt]

[#voltage_monitoring_interrupt]
  /* enable the voltage monitoring interrupt */
  adc_interrupt_enable(ADC2, ADC_VMOR_INT, TRUE);
[/#voltage_monitoring_interrupt]

[#Ordinary_conversion_overflow_interrupt]
  /* enable the ordinary conversion overflow interrupt */
  adc_interrupt_enable(ADC2, ADC_OCCO_INT, TRUE);
[/#Ordinary_conversion_overflow_interrupt]

[#Ordinary_channels_conversion_end_Interrupt]
  /* enable the ordinary conversion end interrupt */
  adc_interrupt_enable(ADC2, ADC_OCCE_INT, TRUE);
[/#Ordinary_channels_conversion_end_Interrupt]

[#adc_resolution]
  adc_resolution_set(ADC2, ADC_RESOLUTION_12B);
[/#adc_resolution]

  /* enable the adc */
  adc_enable(ADC2, TRUE);

[#adc_calibration]
  /* calibrate the adc */
  adc_calibration_init(ADC2);
  while(adc_calibration_init_status_get(ADC2));
  adc_calibration_start(ADC2);
  while(adc_calibration_status_get(ADC2));
[/#adc_calibration]

  /* add user code begin adc2_init 2 */

  /* add user code end adc2_init 2 */
}
[/#adc2 function]

[#adc3 function]
/**
  * @brief  init adc3 function.
  * @param  none
  * @retval none
  */
void fb_adc3_init(void)
{
  /* add user code begin adc3_init 0 */

  /* add user code end adc3_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
  adc_base_config_type adc_base_struct;

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin adc3_init 1 */

  /* add user code end adc3_init 1 */

[#adc pin]
  /* configure the adc pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_ANALOG;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#adc pin]

  /* configure the adc base settings */
  adc_base_default_para_init(&adc_base_struct);
  adc_base_struct.sequence_mode = TRUE;
  adc_base_struct.repeat_mode = FALSE;
  adc_base_struct.data_align = ADC_RIGHT_ALIGNMENT;
  adc_base_struct.ordinary_channel_length = 1;
  adc_base_config(ADC3, &adc_base_struct);

[#ordinary_conversions]
  /* configure the ordinary conversions */
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 1, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 2, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 3, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 4, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 5, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 6, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 7, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 8, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 9, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 10, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 11, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 12, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 13, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 14, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 15, ADC_SAMPLETIME_2_5);
  adc_ordinary_channel_set(ADC3, ADC_CHANNEL_0, 16, ADC_SAMPLETIME_2_5);
  adc_ordinary_conversion_trigger_set(ADC3, ADC_ORDINARY_TRIG_TMR1CH1, ADC_ORDINARY_TRIG_EDGE_NONE);
[#Each_ordinary_channel_conversion_set_OCCE_flag]
  adc_occe_each_conversion_enable(ADC3, TRUE);
[/#Each_ordinary_channel_conversion_set_OCCE_flag]
[#Ordinary_Partitioned_mode]
  adc_ordinary_part_mode_enable(ADC3, TRUE);
  adc_ordinary_part_count_set(ADC3, 2);
[/#Ordinary_Partitioned_mode]
[#dma_mode_in_Non-combined_mode]
  adc_dma_mode_enable(ADC3, TRUE);
[#DMA_request_continuation_in_Non-combined_mode]
  adc_dma_request_repeat_enable(ADC3, TRUE);
[/#DMA_request_continuation_in_Non-combined_mode]
[/#dma_mode_in_Non-combined_mode]
[/#ordinary_conversions]

[#preempt_conversions]
  /* configure the preempted conversions */
  adc_preempt_channel_length_set(ADC3, 4);
[#sequence_1]
  adc_preempt_channel_set(ADC3, ADC_CHANNEL_0, 1, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC3, ADC_PREEMPT_CHANNEL_1, 0);
[/#sequence_1]
[#sequence_2]
  adc_preempt_channel_set(ADC3, ADC_CHANNEL_0, 2, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC3, ADC_PREEMPT_CHANNEL_2, 0);
[/#sequence_2]
[#sequence_3]
  adc_preempt_channel_set(ADC3, ADC_CHANNEL_0, 3, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC3, ADC_PREEMPT_CHANNEL_3, 0);
[/#sequence_3]
[#sequence_4]
  adc_preempt_channel_set(ADC3, ADC_CHANNEL_0, 4, ADC_SAMPLETIME_2_5);
  adc_preempt_offset_value_set(ADC3, ADC_PREEMPT_CHANNEL_4, 0);
[/#sequence_4]
[#preempt_partitioned_mode]
  adc_preempt_part_mode_enable(ADC3, TRUE);
[/#preempt_partitioned_mode]
[#preempt_auto_mode]
  adc_preempt_auto_mode_enable(ADC3, TRUE);
[/#preempt_auto_mode]
  adc_preempt_conversion_trigger_set(ADC3, ADC_PREEMPT_TRIG_TMR1CH4, ADC_PREEMPT_TRIG_EDGE_NONE);
[/#preempt_conversions]

[#Oversampling]
  /* configure the oversampling */
  adc_oversample_ratio_shift_set(ADC3, ADC_OVERSAMPLE_RATIO_2, ADC_OVERSAMPLE_SHIFT_0);
[#ordinary_oversample]
  adc_ordinary_oversample_trig_enable(ADC3, FALSE);
  adc_ordinary_oversample_restart_set(ADC3, ADC_OVERSAMPLE_CONTINUE);
  adc_ordinary_oversample_enable(ADC3, TRUE);
[/#ordinary_oversample]
[#preempt_oversample]
  adc_preempt_oversample_enable(ADC3, TRUE);
[/#preempt_oversample]
[/#Oversampling]

[#voltage_monitoring]
  /* configure the voltage monitoring */
  adc_voltage_monitor_enable(ADC3, ADC_VMONITOR_SINGLE_ORDINARY);
[#voltage_monitor_single_channel]
  adc_voltage_monitor_single_channel_select(ADC3, ADC_CHANNEL_0);
[/#voltage_monitor_single_channel]
  adc_voltage_monitor_threshold_value_set(ADC3, 0xFFF, 0x000);
[/#voltage_monitoring]

[#interrupt remarks]
  /**
   * Users need to configure adc3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding adc3 interrupt.
   *     --adc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#preempt_interrupt]
  /* enable the preempted conversion end interrupt */
  adc_interrupt_enable(ADC3, ADC_PCCE_INT, TRUE);
[/#preempt_interrupt]

[#voltage_monitoring_interrupt]
  /* enable the voltage monitoring interrupt */
  adc_interrupt_enable(ADC3, ADC_VMOR_INT, TRUE);
[/#voltage_monitoring_interrupt]

[#Ordinary_conversion_overflow_interrupt]
  /* enable the ordinary conversion overflow interrupt */
  adc_interrupt_enable(ADC3, ADC_OCCO_INT, TRUE);
[/#Ordinary_conversion_overflow_interrupt]

[#Ordinary_channels_conversion_end_Interrupt]
  /* enable the ordinary conversion end interrupt */
  adc_interrupt_enable(ADC3, ADC_OCCE_INT, TRUE);
[/#Ordinary_channels_conversion_end_Interrupt]

[#adc_resolution]
  adc_resolution_set(ADC3, ADC_RESOLUTION_12B);
[/#adc_resolution]

  /* enable the adc */
  adc_enable(ADC3, TRUE);

[#adc_calibration]
  /* calibrate the adc */
  adc_calibration_init(ADC3);
  while(adc_calibration_init_status_get(ADC3));
  adc_calibration_start(ADC3);
  while(adc_calibration_status_get(ADC3));
[/#adc_calibration]

  /* add user code begin adc3_init 2 */

  /* add user code end adc3_init 2 */
}
[/#adc3 function]

[#tmr1 function]
/**
  * @brief  init tmr1 function.
  * @param  none
  * @retval none
  */
void fb_tmr1_init(void)
{
  /* add user code begin tmr1_init 0 */

  /* add user code end tmr1_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr1_init 1 */

  /* add user code end tmr1_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR1, 65535, 0);
  tmr_cnt_dir_set(TMR1, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR1, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR1, 0);
  tmr_period_buffer_enable(TMR1, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR1, FALSE);
  tmr_primary_mode_select(TMR1, TMR_PRIMARY_SEL_RESET);

[#external clock mode b settings]
  /* configure external clock mode b settings */
  tmr_external_clock_mode2_config(TMR1, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#external clock mode b settings]

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR1, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR1, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input ext]
  /* configure external signal input */
  tmr_external_clock_config(TMR1, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#sub-mode input ext]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable xor]
  /* configure xor */
  tmr_channel1_input_select(TMR1, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
[/#enable xor]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR1, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR1, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR1, TRUE);
[/#enable channel buffer]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR1, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR1, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 3 input settings]
  /* configure channel 3 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_3;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 3 input settings]

[#channel 4 input settings]
  /* configure channel 4 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_4;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 4 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR1, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR1, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR1, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR1, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR1, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR1, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#channel 3 output settings]
  /* configure channel 3 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR1, TMR_SELECT_CHANNEL_3, &tmr_output_struct);
  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_3, 0);
  tmr_output_channel_buffer_enable(TMR1, TMR_SELECT_CHANNEL_3, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR1, TMR_SELECT_CHANNEL_3, FALSE);
[/#pwm mode]
[/#channel 3 output settings]

[#channel 4 output settings]
  /* configure channel 4 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR1, TMR_SELECT_CHANNEL_4, &tmr_output_struct);
  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_4, 0);
  tmr_output_channel_buffer_enable(TMR1, TMR_SELECT_CHANNEL_4, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR1, TMR_SELECT_CHANNEL_4, FALSE);
[/#pwm mode]
[/#channel 4 output settings]

[#channel 5 output settings]
  /* configure channel 5 output settings */
  tmr_output_channel_mode_select(TMR1, TMR_SELECT_CHANNEL_5, TMR_OUTPUT_CONTROL_PWM_MODE_A);
  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_5, 0);
  tmr_output_channel_buffer_enable(TMR1, TMR_SELECT_CHANNEL_5, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR1, TMR_SELECT_CHANNEL_5, FALSE);
[/#pwm mode]
[/#channel 5 output settings]

[#channel output switch]
  /* configure channel output switch */
[#output_channel1_switch_set]
  tmr_output_channel_switch_set(TMR1, TMR_SELECT_CHANNEL_1, TRUE);
[/#output_channel1_switch_set]
[#output_channel2_switch_set]
  tmr_output_channel_switch_set(TMR1, TMR_SELECT_CHANNEL_2, TRUE);
[/#output_channel2_switch_set]
[#output_channel3_switch_set]
  tmr_output_channel_switch_set(TMR1, TMR_SELECT_CHANNEL_3, TRUE);
[/#output_channel3_switch_set]
[#output_channel4_switch_set]
  tmr_output_channel_switch_set(TMR1, TMR_SELECT_CHANNEL_4, TRUE);
[/#output_channel4_switch_set]
[#output_channel5_switch_set]
  tmr_output_channel_switch_set(TMR1, TMR_SELECT_CHANNEL_5, TRUE);
[/#output_channel5_switch_set]
[#switch select ext]
  tmr_external_clock_config(TMR1, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#switch select ext]
[/#channel output switch]

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR1, TRUE);
[/#tmr_output_enable]

[#break and dead-time settings]
  /* configure break and dead-time settings */
  tmr_brkdt_struct.brk_enable = FALSE;
  tmr_brkdt_struct.auto_output_enable = FALSE;
  tmr_brkdt_struct.brk_polarity = TMR_BRK_INPUT_ACTIVE_HIGH;
  tmr_brkdt_struct.fcsoen_state = FALSE;
  tmr_brkdt_struct.fcsodis_state = FALSE;
  tmr_brkdt_struct.wp_level = TMR_WP_OFF;
  tmr_brkdt_struct.deadtime = 0;
  tmr_brkdt_config(TMR1, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR1, 0);
[/#break and dead-time settings]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR1, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR1, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR1, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR1, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR1, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#hall mode]
  /* configure xor/hall mode */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_STI;
  tmr_input_struct.input_polarity_select  = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR1, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
  tmr_channel1_input_select(TMR1, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
  tmr_trigger_input_select(TMR1, TMR_SUB_INPUT_SEL_C1INC);
  tmr_sub_mode_select(TMR1, TMR_SUB_RESET_MODE);

  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_B;
  tmr_output_struct.oc_output_state = TRUE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_channel_config(TMR1, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_output_channel_immediately_set(TMR1, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_channel_value_set(TMR1, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR1, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_primary_mode_select(TMR1, TMR_PRIMARY_SEL_C2ORAW);
[/#hall mode]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR1, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR1, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR1, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_c3]
  /* configure dma ch3 */
  tmr_dma_request_enable(TMR1, TMR_C3_DMA_REQUEST, TRUE);
[/#dma_c3]
[#dma_c4]
  /* configure dma ch4 */
  tmr_dma_request_enable(TMR1, TMR_C4_DMA_REQUEST, TRUE);
[/#dma_c4]
[#dma_hall]
  /* configure dma hall */
  tmr_dma_request_enable(TMR1, TMR_HALL_DMA_REQUEST, TRUE);
[/#dma_hall]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR1, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr1 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr1 */
  tmr_counter_enable(TMR1, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr1_init 2 */

  /* add user code end tmr1_init 2 */
}
[/#tmr1 function]

[#tmr2 function]
/**
  * @brief  init tmr2 function.
  * @param  none
  * @retval none
  */
void fb_tmr2_init(void)
{
  /* add user code begin tmr2_init 0 */

  /* add user code end tmr2_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr2_init 1 */

  /* add user code end tmr2_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR2, 65535, 0);
  tmr_cnt_dir_set(TMR2, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR2, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR2, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR2, FALSE);
  tmr_primary_mode_select(TMR2, TMR_PRIMARY_SEL_RESET);

[#enable plus mode]
  /* configure plus mode */
  tmr_32_bit_function_enable(TMR2, TRUE);
[/#enable plus mode]

[#external clock mode b settings]
  /* configure external clock mode b settings */
  tmr_external_clock_mode2_config(TMR2, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#external clock mode b settings]

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR2, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR2, TMR_SUB_INPUT_SEL_IS0);
[#is1 input]
  tmr_iremap_config(TMR2, TMR2_TMR8TRGOUT_TMR5_GPIO);
[/#is1 input]
[/#sub-mode input]

[#sub-mode input ext]
  /* configure external signal input */
  tmr_external_clock_config(TMR2, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#sub-mode input ext]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable xor]
  /* configure xor */
  tmr_channel1_input_select(TMR2, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
[/#enable xor]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR2, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR2, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR2, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 3 input settings]
  /* configure channel 3 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_3;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 3 input settings]

[#channel 4 input settings]
  /* configure channel 4 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_4;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 4 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR2, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR2, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR2, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR2, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR2, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR2, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR2, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR2, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#channel 3 output settings]
  /* configure channel 3 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR2, TMR_SELECT_CHANNEL_3, &tmr_output_struct);
  tmr_channel_value_set(TMR2, TMR_SELECT_CHANNEL_3, 0);
  tmr_output_channel_buffer_enable(TMR2, TMR_SELECT_CHANNEL_3, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR2, TMR_SELECT_CHANNEL_3, FALSE);
[/#pwm mode]
[/#channel 3 output settings]

[#channel 4 output settings]
  /* configure channel 4 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR2, TMR_SELECT_CHANNEL_4, &tmr_output_struct);
  tmr_channel_value_set(TMR2, TMR_SELECT_CHANNEL_4, 0);
  tmr_output_channel_buffer_enable(TMR2, TMR_SELECT_CHANNEL_4, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR2, TMR_SELECT_CHANNEL_4, FALSE);
[/#pwm mode]
[/#channel 4 output settings]

[#channel output switch]
  /* configure channel output switch */
[#output_channel1_switch_set]
  tmr_output_channel_switch_set(TMR2, TMR_SELECT_CHANNEL_1, TRUE);
[/#output_channel1_switch_set]
[#output_channel2_switch_set]
  tmr_output_channel_switch_set(TMR2, TMR_SELECT_CHANNEL_2, TRUE);
[/#output_channel2_switch_set]
[#output_channel3_switch_set]
  tmr_output_channel_switch_set(TMR2, TMR_SELECT_CHANNEL_3, TRUE);
[/#output_channel3_switch_set]
[#output_channel4_switch_set]
  tmr_output_channel_switch_set(TMR2, TMR_SELECT_CHANNEL_4, TRUE);
[/#output_channel4_switch_set]
[#switch select ext]
  tmr_external_clock_config(TMR2, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#switch select ext]
[/#channel output switch]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR2, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR2, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR2, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR2, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR2, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#hall mode]
  /* configure xor/hall mode */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_STI;
  tmr_input_struct.input_polarity_select  = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR2, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
  tmr_channel1_input_select(TMR2, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
  tmr_trigger_input_select(TMR2, TMR_SUB_INPUT_SEL_C1INC);
  tmr_sub_mode_select(TMR2, TMR_SUB_RESET_MODE);

  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_B;
  tmr_output_struct.oc_output_state = TRUE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_channel_config(TMR2, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_output_channel_immediately_set(TMR2, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_channel_value_set(TMR2, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR2, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_primary_mode_select(TMR2, TMR_PRIMARY_SEL_C2ORAW);
[/#hall mode]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR2, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR2, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR2, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_c3]
  /* configure dma ch3 */
  tmr_dma_request_enable(TMR2, TMR_C3_DMA_REQUEST, TRUE);
[/#dma_c3]
[#dma_c4]
  /* configure dma ch4 */
  tmr_dma_request_enable(TMR2, TMR_C4_DMA_REQUEST, TRUE);
[/#dma_c4]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR2, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr2 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr2 */
  tmr_counter_enable(TMR2, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr2_init 2 */

  /* add user code end tmr2_init 2 */
}
[/#tmr2 function]

[#tmr3 function]
/**
  * @brief  init tmr3 function.
  * @param  none
  * @retval none
  */
void fb_tmr3_init(void)
{
  /* add user code begin tmr3_init 0 */

  /* add user code end tmr3_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr3_init 1 */

  /* add user code end tmr3_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR3, 65535, 0);
  tmr_cnt_dir_set(TMR3, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR3, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR3, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR3, FALSE);
  tmr_primary_mode_select(TMR3, TMR_PRIMARY_SEL_RESET);

[#external clock mode b settings]
  /* configure external clock mode b settings */
  tmr_external_clock_mode2_config(TMR3, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#external clock mode b settings]

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR3, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR3, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input ext]
  /* configure external signal input */
  tmr_external_clock_config(TMR3, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#sub-mode input ext]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable xor]
  /* configure xor */
  tmr_channel1_input_select(TMR3, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
[/#enable xor]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR3, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR3, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR3, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 3 input settings]
  /* configure channel 3 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_3;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 3 input settings]

[#channel 4 input settings]
  /* configure channel 4 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_4;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 4 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR3, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR3, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR3, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR3, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR3, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR3, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR3, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR3, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#channel 3 output settings]
  /* configure channel 3 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR3, TMR_SELECT_CHANNEL_3, &tmr_output_struct);
  tmr_channel_value_set(TMR3, TMR_SELECT_CHANNEL_3, 0);
  tmr_output_channel_buffer_enable(TMR3, TMR_SELECT_CHANNEL_3, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR3, TMR_SELECT_CHANNEL_3, FALSE);
[/#pwm mode]
[/#channel 3 output settings]

[#channel 4 output settings]
  /* configure channel 4 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR3, TMR_SELECT_CHANNEL_4, &tmr_output_struct);
  tmr_channel_value_set(TMR3, TMR_SELECT_CHANNEL_4, 0);
  tmr_output_channel_buffer_enable(TMR3, TMR_SELECT_CHANNEL_4, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR3, TMR_SELECT_CHANNEL_4, FALSE);
[/#pwm mode]
[/#channel 4 output settings]

[#channel output switch]
  /* configure channel output switch */
[#output_channel1_switch_set]
  tmr_output_channel_switch_set(TMR3, TMR_SELECT_CHANNEL_1, TRUE);
[/#output_channel1_switch_set]
[#output_channel2_switch_set]
  tmr_output_channel_switch_set(TMR3, TMR_SELECT_CHANNEL_2, TRUE);
[/#output_channel2_switch_set]
[#output_channel3_switch_set]
  tmr_output_channel_switch_set(TMR3, TMR_SELECT_CHANNEL_3, TRUE);
[/#output_channel3_switch_set]
[#output_channel4_switch_set]
  tmr_output_channel_switch_set(TMR3, TMR_SELECT_CHANNEL_4, TRUE);
[/#output_channel4_switch_set]
[#switch select ext]
  tmr_external_clock_config(TMR3, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#switch select ext]
[/#channel output switch]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR3, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR3, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR3, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR3, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR3, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#hall mode]
  /* configure xor/hall mode */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_STI;
  tmr_input_struct.input_polarity_select  = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR3, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
  tmr_channel1_input_select(TMR3, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
  tmr_trigger_input_select(TMR3, TMR_SUB_INPUT_SEL_C1INC);
  tmr_sub_mode_select(TMR3, TMR_SUB_RESET_MODE);

  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_B;
  tmr_output_struct.oc_output_state = TRUE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_channel_config(TMR3, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_output_channel_immediately_set(TMR3, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_channel_value_set(TMR3, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR3, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_primary_mode_select(TMR3, TMR_PRIMARY_SEL_C2ORAW);
[/#hall mode]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR3, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR3, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR3, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_c3]
  /* configure dma ch3 */
  tmr_dma_request_enable(TMR3, TMR_C3_DMA_REQUEST, TRUE);
[/#dma_c3]
[#dma_c4]
  /* configure dma ch4 */
  tmr_dma_request_enable(TMR3, TMR_C4_DMA_REQUEST, TRUE);
[/#dma_c4]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR3, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr3 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr3 */
  tmr_counter_enable(TMR3, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr3_init 2 */

  /* add user code end tmr3_init 2 */
}
[/#tmr3 function]

[#tmr4 function]
/**
  * @brief  init tmr4 function.
  * @param  none
  * @retval none
  */
void fb_tmr4_init(void)
{
  /* add user code begin tmr4_init 0 */

  /* add user code end tmr4_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr4_init 1 */

  /* add user code end tmr4_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR4, 65535, 0);
  tmr_cnt_dir_set(TMR4, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR4, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR4, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR4, FALSE);
  tmr_primary_mode_select(TMR4, TMR_PRIMARY_SEL_RESET);

[#external clock mode b settings]
  /* configure external clock mode b settings */
  tmr_external_clock_mode2_config(TMR4, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#external clock mode b settings]

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR4, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR4, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input ext]
  /* configure external signal input */
  tmr_external_clock_config(TMR4, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#sub-mode input ext]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable xor]
  /* configure xor */
  tmr_channel1_input_select(TMR4, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
[/#enable xor]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR4, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR4, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR4, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 3 input settings]
  /* configure channel 3 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_3;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 3 input settings]

[#channel 4 input settings]
  /* configure channel 4 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_4;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 4 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR4, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR4, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR4, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR4, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR4, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR4, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR4, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR4, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#channel 3 output settings]
  /* configure channel 3 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR4, TMR_SELECT_CHANNEL_3, &tmr_output_struct);
  tmr_channel_value_set(TMR4, TMR_SELECT_CHANNEL_3, 0);
  tmr_output_channel_buffer_enable(TMR4, TMR_SELECT_CHANNEL_3, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR4, TMR_SELECT_CHANNEL_3, FALSE);
[/#pwm mode]
[/#channel 3 output settings]

[#channel 4 output settings]
  /* configure channel 4 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR4, TMR_SELECT_CHANNEL_4, &tmr_output_struct);
  tmr_channel_value_set(TMR4, TMR_SELECT_CHANNEL_4, 0);
  tmr_output_channel_buffer_enable(TMR4, TMR_SELECT_CHANNEL_4, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR4, TMR_SELECT_CHANNEL_4, FALSE);
[/#pwm mode]
[/#channel 4 output settings]

[#channel output switch]
  /* configure channel output switch */
[#output_channel1_switch_set]
  tmr_output_channel_switch_set(TMR4, TMR_SELECT_CHANNEL_1, TRUE);
[/#output_channel1_switch_set]
[#output_channel2_switch_set]
  tmr_output_channel_switch_set(TMR4, TMR_SELECT_CHANNEL_2, TRUE);
[/#output_channel2_switch_set]
[#output_channel3_switch_set]
  tmr_output_channel_switch_set(TMR4, TMR_SELECT_CHANNEL_3, TRUE);
[/#output_channel3_switch_set]
[#output_channel4_switch_set]
  tmr_output_channel_switch_set(TMR4, TMR_SELECT_CHANNEL_4, TRUE);
[/#output_channel4_switch_set]
[#switch select ext]
  tmr_external_clock_config(TMR4, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#switch select ext]
[/#channel output switch]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR4, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR4, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR4, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR4, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR4, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#hall mode]
  /* configure xor/hall mode */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_STI;
  tmr_input_struct.input_polarity_select  = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR4, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
  tmr_channel1_input_select(TMR4, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
  tmr_trigger_input_select(TMR4, TMR_SUB_INPUT_SEL_C1INC);
  tmr_sub_mode_select(TMR4, TMR_SUB_RESET_MODE);

  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_B;
  tmr_output_struct.oc_output_state = TRUE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_channel_config(TMR4, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_output_channel_immediately_set(TMR4, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_channel_value_set(TMR4, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR4, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_primary_mode_select(TMR4, TMR_PRIMARY_SEL_C2ORAW);
[/#hall mode]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR4, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR4, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR4, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_c3]
  /* configure dma ch3 */
  tmr_dma_request_enable(TMR4, TMR_C3_DMA_REQUEST, TRUE);
[/#dma_c3]
[#dma_c4]
  /* configure dma ch4 */
  tmr_dma_request_enable(TMR4, TMR_C4_DMA_REQUEST, TRUE);
[/#dma_c4]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR4, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr4 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr4 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr4 */
  tmr_counter_enable(TMR4, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr4_init 2 */

  /* add user code end tmr4_init 2 */
}
[/#tmr4 function]

[#tmr5 function]
/**
  * @brief  init tmr5 function.
  * @param  none
  * @retval none
  */
void fb_tmr5_init(void)
{
  /* add user code begin tmr5_init 0 */

  /* add user code end tmr5_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr5_init 1 */

  /* add user code end tmr5_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR5, 65535, 0);
  tmr_cnt_dir_set(TMR5, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR5, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR5, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR5, FALSE);
  tmr_primary_mode_select(TMR5, TMR_PRIMARY_SEL_RESET);

[#enable plus mode]
  /* configure plus mode */
  tmr_32_bit_function_enable(TMR5, TRUE);
[/#enable plus mode]

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR5, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR5, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable xor]
  /* configure xor */
  tmr_channel1_input_select(TMR5, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
[/#enable xor]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR5, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR5, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR5, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 3 input settings]
  /* configure channel 3 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_3;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 3 input settings]

[#channel 4 input settings]
  /* configure channel 4 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_4;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[#channel 4 input remap]
  tmr_iremap_config(TMR5, TMR2_PTP_TMR5_LICK);
[/#channel 4 input remap]
[/#channel 4 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR5, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR5, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR5, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR5, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR5, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR5, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR5, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR5, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#channel 3 output settings]
  /* configure channel 3 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR5, TMR_SELECT_CHANNEL_3, &tmr_output_struct);
  tmr_channel_value_set(TMR5, TMR_SELECT_CHANNEL_3, 0);
  tmr_output_channel_buffer_enable(TMR5, TMR_SELECT_CHANNEL_3, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR5, TMR_SELECT_CHANNEL_3, FALSE);
[/#pwm mode]
[/#channel 3 output settings]

[#channel 4 output settings]
  /* configure channel 4 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR5, TMR_SELECT_CHANNEL_4, &tmr_output_struct);
  tmr_channel_value_set(TMR5, TMR_SELECT_CHANNEL_4, 0);
  tmr_output_channel_buffer_enable(TMR5, TMR_SELECT_CHANNEL_4, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR5, TMR_SELECT_CHANNEL_4, FALSE);
[/#pwm mode]
[/#channel 4 output settings]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR5, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR5, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR5, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR5, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR5, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#hall mode]
  /* configure xor/hall mode */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_STI;
  tmr_input_struct.input_polarity_select  = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR5, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
  tmr_channel1_input_select(TMR5, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
  tmr_trigger_input_select(TMR5, TMR_SUB_INPUT_SEL_C1INC);
  tmr_sub_mode_select(TMR5, TMR_SUB_RESET_MODE);

  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_B;
  tmr_output_struct.oc_output_state = TRUE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_channel_config(TMR5, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_output_channel_immediately_set(TMR5, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_channel_value_set(TMR5, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR5, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_primary_mode_select(TMR5, TMR_PRIMARY_SEL_C2ORAW);
[/#hall mode]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR5, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR5, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR5, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_c3]
  /* configure dma ch3 */
  tmr_dma_request_enable(TMR5, TMR_C3_DMA_REQUEST, TRUE);
[/#dma_c3]
[#dma_c4]
  /* configure dma ch4 */
  tmr_dma_request_enable(TMR5, TMR_C4_DMA_REQUEST, TRUE);
[/#dma_c4]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR5, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr5 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr5 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr5 */
  tmr_counter_enable(TMR5, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr5_init 2 */

  /* add user code end tmr5_init 2 */
}
[/#tmr5 function]

[#tmr6 function]
/**
  * @brief  init tmr6 function.
  * @param  none
  * @retval none
  */
void fb_tmr6_init(void)
{
  /* add user code begin tmr6_init 0 */

  /* add user code end tmr6_init 0 */

  /* add user code begin tmr6_init 1 */

  /* add user code end tmr6_init 1 */

  /* configure counter settings */
  tmr_base_init(TMR6, 65535, 0);
  tmr_cnt_dir_set(TMR6, TMR_COUNT_UP);
  tmr_period_buffer_enable(TMR6, FALSE);

  /* configure primary mode settings */
  tmr_primary_mode_select(TMR6, TMR_PRIMARY_SEL_RESET);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR6, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR6, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR6, FALSE);
[/#overflow request source]
[/#overflow event]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR6, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]

[#interrupt remarks]
  /**
   * Users need to configure tmr6 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr6 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr6 */
  tmr_counter_enable(TMR6, TRUE);

  /* add user code begin tmr6_init 2 */

  /* add user code end tmr6_init 2 */
}
[/#tmr6 function]

[#tmr7 function]
/**
  * @brief  init tmr7 function.
  * @param  none
  * @retval none
  */
void fb_tmr7_init(void)
{
  /* add user code begin tmr7_init 0 */

  /* add user code end tmr7_init 0 */

  /* add user code begin tmr7_init 1 */

  /* add user code end tmr7_init 1 */

  /* configure counter settings */
  tmr_base_init(TMR7, 65535, 0);
  tmr_cnt_dir_set(TMR7, TMR_COUNT_UP);
  tmr_period_buffer_enable(TMR7, FALSE);

  /* configure primary mode settings */
  tmr_primary_mode_select(TMR7, TMR_PRIMARY_SEL_RESET);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR7, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR7, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR7, FALSE);
[/#overflow request source]
[/#overflow event]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR7, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]

[#interrupt remarks]
  /**
   * Users need to configure tmr7 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr7 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr7 */
  tmr_counter_enable(TMR7, TRUE);

  /* add user code begin tmr7_init 2 */

  /* add user code end tmr7_init 2 */
}
[/#tmr7 function]

[#tmr8 function]
/**
  * @brief  init tmr8 function.
  * @param  none
  * @retval none
  */
void fb_tmr8_init(void)
{
  /* add user code begin tmr8_init 0 */

  /* add user code end tmr8_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr8_init 1 */

  /* add user code end tmr8_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR8, 65535, 0);
  tmr_cnt_dir_set(TMR8, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR8, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR8, 0);
  tmr_period_buffer_enable(TMR8, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR8, FALSE);
  tmr_primary_mode_select(TMR8, TMR_PRIMARY_SEL_RESET);

[#external clock mode b settings]
  /* configure external clock mode b settings */
  tmr_external_clock_mode2_config(TMR8, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#external clock mode b settings]

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR8, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR8, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input ext]
  /* configure external signal input */
  tmr_external_clock_config(TMR8, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#sub-mode input ext]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable xor]
  /* configure xor */
  tmr_channel1_input_select(TMR8, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
[/#enable xor]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR8, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR8, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR8, TRUE);
[/#enable channel buffer]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR8, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR8, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 3 input settings]
  /* configure channel 3 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_3;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 3 input settings]

[#channel 4 input settings]
  /* configure channel 4 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_4;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 4 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR8, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR8, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR8, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR8, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR8, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR8, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR8, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR8, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#channel 3 output settings]
  /* configure channel 3 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR8, TMR_SELECT_CHANNEL_3, &tmr_output_struct);
  tmr_channel_value_set(TMR8, TMR_SELECT_CHANNEL_3, 0);
  tmr_output_channel_buffer_enable(TMR8, TMR_SELECT_CHANNEL_3, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR8, TMR_SELECT_CHANNEL_3, FALSE);
[/#pwm mode]
[/#channel 3 output settings]

[#channel 4 output settings]
  /* configure channel 4 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR8, TMR_SELECT_CHANNEL_4, &tmr_output_struct);
  tmr_channel_value_set(TMR8, TMR_SELECT_CHANNEL_4, 0);
  tmr_output_channel_buffer_enable(TMR8, TMR_SELECT_CHANNEL_4, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR8, TMR_SELECT_CHANNEL_4, FALSE);
[/#pwm mode]
[/#channel 4 output settings]

[#channel 5 output settings]
  /* configure channel 5 output settings */
  tmr_output_channel_mode_select(TMR8, TMR_SELECT_CHANNEL_5, TMR_OUTPUT_CONTROL_PWM_MODE_A);
  tmr_channel_value_set(TMR8, TMR_SELECT_CHANNEL_5, 0);
  tmr_output_channel_buffer_enable(TMR8, TMR_SELECT_CHANNEL_5, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR8, TMR_SELECT_CHANNEL_5, FALSE);
[/#pwm mode]
[/#channel 5 output settings]

[#channel output switch]
  /* configure channel output switch */
[#output_channel1_switch_set]
  tmr_output_channel_switch_set(TMR8, TMR_SELECT_CHANNEL_1, TRUE);
[/#output_channel1_switch_set]
[#output_channel2_switch_set]
  tmr_output_channel_switch_set(TMR8, TMR_SELECT_CHANNEL_2, TRUE);
[/#output_channel2_switch_set]
[#output_channel3_switch_set]
  tmr_output_channel_switch_set(TMR8, TMR_SELECT_CHANNEL_3, TRUE);
[/#output_channel3_switch_set]
[#output_channel4_switch_set]
  tmr_output_channel_switch_set(TMR8, TMR_SELECT_CHANNEL_4, TRUE);
[/#output_channel4_switch_set]
[#output_channel5_switch_set]
  tmr_output_channel_switch_set(TMR8, TMR_SELECT_CHANNEL_5, TRUE);
[/#output_channel5_switch_set]
[#switch select ext]
  tmr_external_clock_config(TMR8, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#switch select ext]
[/#channel output switch]

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR8, TRUE);
[/#tmr_output_enable]

[#break and dead-time settings]
  /* configure break and dead-time settings */
  tmr_brkdt_struct.brk_enable = FALSE;
  tmr_brkdt_struct.auto_output_enable = FALSE;
  tmr_brkdt_struct.brk_polarity = TMR_BRK_INPUT_ACTIVE_HIGH;
  tmr_brkdt_struct.fcsoen_state = FALSE;
  tmr_brkdt_struct.fcsodis_state = FALSE;
  tmr_brkdt_struct.wp_level = TMR_WP_OFF;
  tmr_brkdt_struct.deadtime = 0;
  tmr_brkdt_config(TMR8, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR8, 0);
[/#break and dead-time settings]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR8, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR8, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR8, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR8, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR8, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#hall mode]
  /* configure xor/hall mode */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_STI;
  tmr_input_struct.input_polarity_select  = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR8, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
  tmr_channel1_input_select(TMR8, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
  tmr_trigger_input_select(TMR8, TMR_SUB_INPUT_SEL_C1INC);
  tmr_sub_mode_select(TMR8, TMR_SUB_RESET_MODE);

  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_B;
  tmr_output_struct.oc_output_state = TRUE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_channel_config(TMR8, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_output_channel_immediately_set(TMR8, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_channel_value_set(TMR8, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR8, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_primary_mode_select(TMR8, TMR_PRIMARY_SEL_C2ORAW);
[/#hall mode]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR8, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR8, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR8, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_c3]
  /* configure dma ch3 */
  tmr_dma_request_enable(TMR8, TMR_C3_DMA_REQUEST, TRUE);
[/#dma_c3]
[#dma_c4]
  /* configure dma ch4 */
  tmr_dma_request_enable(TMR8, TMR_C4_DMA_REQUEST, TRUE);
[/#dma_c4]
[#dma_hall]
  /* configure dma hall */
  tmr_dma_request_enable(TMR8, TMR_HALL_DMA_REQUEST, TRUE);
[/#dma_hall]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR8, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr8 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr8 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr8 */
  tmr_counter_enable(TMR8, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr8_init 2 */

  /* add user code end tmr8_init 2 */
}
[/#tmr8 function]

[#tmr9 function]
/**
  * @brief  init tmr9 function.
  * @param  none
  * @retval none
  */
void fb_tmr9_init(void)
{
  /* add user code begin tmr9_init 0 */

  /* add user code end tmr9_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr9_init 1 */

  /* add user code end tmr9_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR9, 65535, 0);
  tmr_cnt_dir_set(TMR9, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR9, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR9, FALSE);

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR9, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR9, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR9, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR9, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR9, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR9, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR9, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR9, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR9, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR9, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR9, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR9, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR9, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR9, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR9, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR9, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR9, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR9, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR9, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR9, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR9, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR9, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#interrupt remarks]
  /**
   * Users need to configure tmr9 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr9 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr9 */
  tmr_counter_enable(TMR9, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr9_init 2 */

  /* add user code end tmr9_init 2 */
}
[/#tmr9 function]

[#tmr10 function]
/**
  * @brief  init tmr10 function.
  * @param  none
  * @retval none
  */
void fb_tmr10_init(void)
{
  /* add user code begin tmr10_init 0 */

  /* add user code end tmr10_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr10_init 1 */

  /* add user code end tmr10_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR10, 65535, 0);
  tmr_cnt_dir_set(TMR10, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR10, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR10, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR10, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR10, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR10, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR10, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR10, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR10, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR10, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR10, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#interrupt remarks]
  /**
   * Users need to configure tmr10 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr10 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr10 */
  tmr_counter_enable(TMR10, TRUE);

  /* add user code begin tmr10_init 2 */

  /* add user code end tmr10_init 2 */
}
[/#tmr10 function]

[#tmr11 function]
/**
  * @brief  init tmr11 function.
  * @param  none
  * @retval none
  */
void fb_tmr11_init(void)
{
  /* add user code begin tmr11_init 0 */

  /* add user code end tmr11_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr11_init 1 */

  /* add user code end tmr11_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR11, 65535, 0);
  tmr_cnt_dir_set(TMR11, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR11, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR11, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR11, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR11, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR11, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR11, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR11, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR11, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR11, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR11, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#interrupt remarks]
  /**
   * Users need to configure tmr11 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr11 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr11 */
  tmr_counter_enable(TMR11, TRUE);

  /* add user code begin tmr11_init 2 */

  /* add user code end tmr11_init 2 */
}
[/#tmr11 function]

[#tmr12 function]
/**
  * @brief  init tmr12 function.
  * @param  none
  * @retval none
  */
void fb_tmr12_init(void)
{
  /* add user code begin tmr12_init 0 */

  /* add user code end tmr12_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr12_init 1 */

  /* add user code end tmr12_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR12, 65535, 0);
  tmr_cnt_dir_set(TMR12, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR12, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR12, FALSE);

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR12, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR12, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR12, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR12, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR12, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR12, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR12, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR12, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR12, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR12, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR12, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR12, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR12, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR12, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR12, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR12, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR12, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR12, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR12, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR12, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR12, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR12, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#interrupt remarks]
  /**
   * Users need to configure tmr12 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr12 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr12 */
  tmr_counter_enable(TMR12, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr12_init 2 */

  /* add user code end tmr12_init 2 */
}
[/#tmr12 function]

[#tmr13 function]
/**
  * @brief  init tmr13 function.
  * @param  none
  * @retval none
  */
void fb_tmr13_init(void)
{
  /* add user code begin tmr13_init 0 */

  /* add user code end tmr13_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr13_init 1 */

  /* add user code end tmr13_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR13, 65535, 0);
  tmr_cnt_dir_set(TMR13, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR13, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR13, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR13, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR13, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR13, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR13, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR13, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR13, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR13, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR13, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#interrupt remarks]
  /**
   * Users need to configure tmr13 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr13 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr13 */
  tmr_counter_enable(TMR13, TRUE);

  /* add user code begin tmr13_init 2 */

  /* add user code end tmr13_init 2 */
}
[/#tmr13 function]

[#tmr14 function]
/**
  * @brief  init tmr14 function.
  * @param  none
  * @retval none
  */
void fb_tmr14_init(void)
{
  /* add user code begin tmr14_init 0 */

  /* add user code end tmr14_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr14_init 1 */

  /* add user code end tmr14_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR14, 65535, 0);
  tmr_cnt_dir_set(TMR14, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR14, TMR_CLOCK_DIV1);
  tmr_period_buffer_enable(TMR14, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR14, TRUE);
[/#enable one cycle mode]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR14, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR14, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR14, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR14, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR14, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR14, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR14, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#interrupt remarks]
  /**
   * Users need to configure tmr14 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr14 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr14 */
  tmr_counter_enable(TMR14, TRUE);

  /* add user code begin tmr14_init 2 */

  /* add user code end tmr14_init 2 */
}
[/#tmr14 function]

[#tmr20 function]
/**
  * @brief  init tmr20 function.
  * @param  none
  * @retval none
  */
void fb_tmr20_init(void)
{
  /* add user code begin tmr20_init 0 */

  /* add user code end tmr20_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#tmr_input_struct]
  tmr_input_config_type  tmr_input_struct;
[/#tmr_input_struct]

[#tmr_output_struct]
  tmr_output_config_type tmr_output_struct;
[/#tmr_output_struct]

[#tmr_ic_init_struct]
  tmr_input_config_type tmr_ic_init_struct;
[/#tmr_ic_init_struct]

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr20_init 1 */

  /* add user code end tmr20_init 1 */

[#tmr pin]
  /* configure the tmr pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tmr pin]

  /* configure counter settings */
  tmr_base_init(TMR20, 65535, 0);
  tmr_cnt_dir_set(TMR20, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR20, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR20, 0);
  tmr_period_buffer_enable(TMR20, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR20, FALSE);
  tmr_primary_mode_select(TMR20, TMR_PRIMARY_SEL_RESET);

[#external clock mode b settings]
  /* configure external clock mode b settings */
  tmr_external_clock_mode2_config(TMR20, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#external clock mode b settings]

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR20, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR20, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input ext]
  /* configure external signal input */
  tmr_external_clock_config(TMR20, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#sub-mode input ext]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable xor]
  /* configure xor */
  tmr_channel1_input_select(TMR20, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
[/#enable xor]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR20, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR20, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR20, TRUE);
[/#enable channel buffer]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR20, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR20, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 2 input settings]

[#channel 3 input settings]
  /* configure channel 3 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_3;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 3 input settings]

[#channel 4 input settings]
  /* configure channel 4 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_4;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 4 input settings]

[#channel 1 output settings]
  /* configure channel 1 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR20, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR20, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR20, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR20, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#channel 2 output settings]
  /* configure channel 2 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR20, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR20, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR20, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR20, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#channel 3 output settings]
  /* configure channel 3 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR20, TMR_SELECT_CHANNEL_3, &tmr_output_struct);
  tmr_channel_value_set(TMR20, TMR_SELECT_CHANNEL_3, 0);
  tmr_output_channel_buffer_enable(TMR20, TMR_SELECT_CHANNEL_3, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR20, TMR_SELECT_CHANNEL_3, FALSE);
[/#pwm mode]
[/#channel 3 output settings]

[#channel 4 output settings]
  /* configure channel 4 output settings */
  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_OFF;
  tmr_output_struct.oc_output_state = FALSE;
  tmr_output_struct.occ_output_state = FALSE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.occ_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_struct.oc_idle_state = FALSE;
  tmr_output_struct.occ_idle_state = FALSE;
  tmr_output_channel_config(TMR20, TMR_SELECT_CHANNEL_4, &tmr_output_struct);
  tmr_channel_value_set(TMR20, TMR_SELECT_CHANNEL_4, 0);
  tmr_output_channel_buffer_enable(TMR20, TMR_SELECT_CHANNEL_4, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR20, TMR_SELECT_CHANNEL_4, FALSE);
[/#pwm mode]
[/#channel 4 output settings]

[#channel 5 output settings]
  /* configure channel 5 output settings */
  tmr_output_channel_mode_select(TMR20, TMR_SELECT_CHANNEL_5, TMR_OUTPUT_CONTROL_PWM_MODE_A);
  tmr_channel_value_set(TMR20, TMR_SELECT_CHANNEL_5, 0);
  tmr_output_channel_buffer_enable(TMR20, TMR_SELECT_CHANNEL_5, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR20, TMR_SELECT_CHANNEL_5, FALSE);
[/#pwm mode]
[/#channel 5 output settings]

[#channel output switch]
  /* configure channel output switch */
[#output_channel1_switch_set]
  tmr_output_channel_switch_set(TMR20, TMR_SELECT_CHANNEL_1, TRUE);
[/#output_channel1_switch_set]
[#output_channel2_switch_set]
  tmr_output_channel_switch_set(TMR20, TMR_SELECT_CHANNEL_2, TRUE);
[/#output_channel2_switch_set]
[#output_channel3_switch_set]
  tmr_output_channel_switch_set(TMR20, TMR_SELECT_CHANNEL_3, TRUE);
[/#output_channel3_switch_set]
[#output_channel4_switch_set]
  tmr_output_channel_switch_set(TMR20, TMR_SELECT_CHANNEL_4, TRUE);
[/#output_channel4_switch_set]
[#output_channel5_switch_set]
  tmr_output_channel_switch_set(TMR20, TMR_SELECT_CHANNEL_5, TRUE);
[/#output_channel5_switch_set]
[#switch select ext]
  tmr_external_clock_config(TMR20, TMR_ES_FREQUENCY_DIV_1, TMR_ES_POLARITY_NON_INVERTED, 0);
[/#switch select ext]
[/#channel output switch]

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR20, TRUE);
[/#tmr_output_enable]

[#break and dead-time settings]
  /* configure break and dead-time settings */
  tmr_brkdt_struct.brk_enable = FALSE;
  tmr_brkdt_struct.auto_output_enable = FALSE;
  tmr_brkdt_struct.brk_polarity = TMR_BRK_INPUT_ACTIVE_HIGH;
  tmr_brkdt_struct.fcsoen_state = FALSE;
  tmr_brkdt_struct.fcsodis_state = FALSE;
  tmr_brkdt_struct.wp_level = TMR_WP_OFF;
  tmr_brkdt_struct.deadtime = 0;
  tmr_brkdt_config(TMR20, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR20, 0);
[/#break and dead-time settings]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR20, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR20, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR20, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR20, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR20, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#hall mode]
  /* configure xor/hall mode */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_STI;
  tmr_input_struct.input_polarity_select  = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR20, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
  tmr_channel1_input_select(TMR20, TMR_CHANEL1_2_3_CONNECTED_C1IRAW_XOR);
  tmr_trigger_input_select(TMR20, TMR_SUB_INPUT_SEL_C1INC);
  tmr_sub_mode_select(TMR20, TMR_SUB_RESET_MODE);

  tmr_output_struct.oc_mode = TMR_OUTPUT_CONTROL_PWM_MODE_B;
  tmr_output_struct.oc_output_state = TRUE;
  tmr_output_struct.oc_polarity = TMR_OUTPUT_ACTIVE_HIGH;
  tmr_output_channel_config(TMR20, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_output_channel_immediately_set(TMR20, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_channel_value_set(TMR20, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR20, TMR_SELECT_CHANNEL_2, TRUE);
  tmr_primary_mode_select(TMR20, TMR_PRIMARY_SEL_C2ORAW);
[/#hall mode]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR20, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR20, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR20, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_c3]
  /* configure dma ch3 */
  tmr_dma_request_enable(TMR20, TMR_C3_DMA_REQUEST, TRUE);
[/#dma_c3]
[#dma_c4]
  /* configure dma ch4 */
  tmr_dma_request_enable(TMR20, TMR_C4_DMA_REQUEST, TRUE);
[/#dma_c4]
[#dma_hall]
  /* configure dma hall */
  tmr_dma_request_enable(TMR20, TMR_HALL_DMA_REQUEST, TRUE);
[/#dma_hall]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR20, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr20 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr20 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr20 */
  tmr_counter_enable(TMR20, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr20_init 2 */

  /* add user code end tmr20_init 2 */
}
[/#tmr20 function]

[#irtmr function]
/**
  * @brief  init irtmr function.
  * @param  none
  * @retval none
  */
void fb_irtmr_init(void)
{
  /* add user code begin irtmr_init 0 */

  /* add user code end irtmr_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin irtmr_init 1 */

  /* add user code end irtmr_init 1 */

[#ir_out pin]
  /* configure the IR_OUT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ir_out pin]

  scfg_infrared_config(TMR10, IRTMR_POLARITY_NO_AFFECTE);

  /* add user code begin irtmr_init 2 */

  /* add user code end irtmr_init 2 */
}
[/#irtmr function]

[#ertc function]
/**
  * @brief  init ertc function.
  * @param  none
  * @retval none
  */
void fb_ertc_init(void)
{
  /* add user code begin ertc_init 0 */

  /* add user code end ertc_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#exint_init_struct]
  exint_init_type exint_init_struct;
[/#exint_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin ertc_init 1 */

  /* add user code end ertc_init 1 */

[#af1 pin]
  /* configure the ERTC_AF1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#af1 pin]

[#af2 pin]
  /* configure the ERTC_AF2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#af2 pin]

[#refin pin]
  /* configure the ERTC_REFIN pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#refin pin]

  /* battery-powered domain, ertc clock and prescalers */
  pwc_battery_powered_domain_access(TRUE);
  crm_ertc_clock_select(CRM_ERTC_CLOCK_LEXT);
  crm_ertc_clock_enable(TRUE);
  ertc_reset();
  ertc_wait_update();
  ertc_divider_set(127, 255);
  ertc_hour_mode_set(ERTC_HOUR_MODE_24);

[#calender time]
  /* calendar time */
  ertc_time_set(12, 0, 0, ERTC_AM);
[#ertc_daylight_set]
  ertc_daylight_set(ERTC_DST_ADD_1H, ERTC_DST_SAVE_1);
[/#ertc_daylight_set]
[/#calender time]

[#calender date]
  /* calendar date */
  ertc_date_set(21, 5, 1, 5);
[/#calender date]

[#alarm a]
  /* alarm a */
  ertc_alarm_mask_set(ERTC_ALA, ERTC_ALARM_MASK_NONE);
  ertc_alarm_week_date_select(ERTC_ALA, ERTC_SLECT_DATE);
  ertc_alarm_set(ERTC_ALA, 1, 0, 0, 0, ERTC_AM);
  ertc_alarm_sub_second_set(ERTC_ALA, 0, ERTC_ALARM_SBS_MASK_ALL);
[#output]
  ertc_output_set(ERTC_OUTPUT_ALARM_A, ERTC_OUTPUT_POLARITY_HIGH, ERTC_OUTPUT_TYPE_PUSH_PULL);
[/#output]
[#interrupt]
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_17;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
  ertc_interrupt_enable(ERTC_ALA_INT, TRUE);
  /* add the user's interrupt handler code into ERTCAlarm_IRQHandler() in the vn48c650_652_int.c file */
[/#interrupt]
  ertc_alarm_enable(ERTC_ALA, TRUE);
[/#alarm a]

  /* add user code begin ertc_init alarm_a */

  /* add user code end ertc_init alarm_a */

[#alarm b]
  /* alarm b */
  ertc_alarm_mask_set(ERTC_ALB, ERTC_ALARM_MASK_NONE);
  ertc_alarm_week_date_select(ERTC_ALB, ERTC_SLECT_DATE);
  ertc_alarm_set(ERTC_ALB, 1, 0, 0, 0, ERTC_AM);
  ertc_alarm_sub_second_set(ERTC_ALB, 0, ERTC_ALARM_SBS_MASK_ALL);
[#output]
  ertc_output_set(ERTC_OUTPUT_ALARM_B, ERTC_OUTPUT_POLARITY_HIGH, ERTC_OUTPUT_TYPE_PUSH_PULL);
[/#output]
[#interrupt]
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_17;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
  ertc_interrupt_enable(ERTC_ALB_INT, TRUE);
  /* add the user's interrupt handler code into ERTCAlarm_IRQHandler() in the vn48c650_652_int.c file */
[/#interrupt]
  ertc_alarm_enable(ERTC_ALB, TRUE);
[/#alarm b]

  /* add user code begin ertc_init alarm_b */

  /* add user code end ertc_init alarm_b */

[#wakeup timer]
  /* wake-up timer */
  ertc_wakeup_clock_set(ERTC_WAT_CLK_ERTCCLK_DIV16);
  ertc_wakeup_counter_set(0);
[#output]
  ertc_output_set(ERTC_OUTPUT_WAKEUP, ERTC_OUTPUT_POLARITY_HIGH, ERTC_OUTPUT_TYPE_PUSH_PULL);
[/#output]
[#interrupt]
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_22;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
  ertc_interrupt_enable(ERTC_WAT_INT, TRUE);
  /* add the user's interrupt handler code into ERTC_WKUP_IRQHandler() in the vn48c650_652_int.c file */
[/#interrupt]
  ertc_wakeup_enable(TRUE);
[/#wakeup timer]

  /* add user code begin ertc_init wakeup_timer */

  /* add user code end ertc_init wakeup_timer */

[#timestamp]
  /* time stamp */
  ertc_timestamp_pin_select(ERTC_PIN_PC13);
  ertc_timestamp_valid_edge_set(ERTC_TIMESTAMP_EDGE_RISING);
[#interrupt]
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_21;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
  ertc_interrupt_enable(ERTC_TS_INT, TRUE);
  /* add the user's interrupt handler code into TAMP_STAMP_IRQHandler() in the vn48c650_652_int.c file */
[/#interrupt]
  ertc_timestamp_enable(TRUE);
[/#timestamp]

  /* add user code begin ertc_init timestamp */

  /* add user code end ertc_init timestamp */

[#tamper]
  /* tamper inputs */
  ertc_tamper_filter_set(ERTC_TAMPER_FILTER_DISABLE);
  ertc_tamper_detect_freq_set(ERTC_TAMPER_FREQ_DIV_32768);
  ertc_tamper_precharge_set(ERTC_TAMPER_PR_1_ERTCCLK);
  ertc_tamper_pull_up_enable(TRUE);
  ertc_tamper_timestamp_enable(FALSE);
[#tamper 1]
  ertc_tamper_1_pin_select(ERTC_PIN_PC13);
  ertc_tamper_valid_edge_set(ERTC_TAMPER_1, ERTC_TAMPER_EDGE_RISING);
[/#tamper 1]
[#tamper 2]
  ertc_tamper_valid_edge_set(ERTC_TAMPER_2, ERTC_TAMPER_EDGE_RISING);
[/#tamper 2]
[#interrupt]
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_21;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
  ertc_interrupt_enable(ERTC_TP_INT, TRUE);
  /* add the user's interrupt handler code into TAMP_STAMP_IRQHandler() in the vn48c650_652_int.c file */
[/#interrupt]
[#tamper 1 enable]
  ertc_tamper_enable(ERTC_TAMPER_1, TRUE);
[/#tamper 1 enable]
[#tamper 2 enable]
  ertc_tamper_enable(ERTC_TAMPER_2, TRUE);
[/#tamper 2 enable]
[/#tamper]

  /* add user code begin ertc_init tamper */

  /* add user code end ertc_init tamper */

[#calibration]
  /* calibration output */
  ertc_cal_output_select(ERTC_CAL_OUTPUT_512HZ);
  ertc_cal_output_enable(TRUE);

[/#calibration]

[#reference clock]
  /* reference clock detection */
  ertc_refer_clock_detect_enable(TRUE);
[/#reference clock]

  /* add user code begin ertc_init 2 */

  /* add user code end ertc_init 2 */
}
[/#ertc function]

[#pwc function]
/**
  * @brief  init pwc function.
  * @param  none
  * @retval none
  */
void fb_pwc_init(void)
{
  /* add user code begin pwc_init 0 */

  /* add user code end pwc_init 0 */

[#exint_init_struct]
  exint_init_type exint_init_struct;
[/#exint_init_struct]

  /* add user code begin pwc_init 1 */

  /* add user code end pwc_init 1 */

[#wakeup_pin]
  /* enable the standby wake-up pin */
  pwc_wakeup_pin_enable(PWC_WAKEUP_PIN_1, TRUE);
[/#wakeup_pin]

[#voltage_monitor_enable]
  /* configure the power voltage monitor */
[#pvm_level]
  pwc_pvm_level_select(PWC_PVM_VOLTAGE_2V9);
[/#pvm_level]
  pwc_power_voltage_monitor_enable(TRUE);

  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_16;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
[#interrupt remarks]

  /**
   * Users need to configure pvm interrupt functions according to the actual application.
   * 1. The voltage monitor reaches the core through EXINT line 16.
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void PVM_IRQHandler(void)
   */
[/#interrupt remarks]
[/#voltage_monitor_enable]

  /* add user code begin pwc_init 2 */

  /* add user code end pwc_init 2 */
}
[/#pwc function]

[#spi1 function]
/**
  * @brief  init spi1 function.
  * @param  none
  * @retval none
  */
void fb_spi1_init(void)
{
  /* add user code begin spi1_init 0 */

  /* add user code end spi1_init 0 */

  gpio_init_type gpio_init_struct;
  spi_init_type spi_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  spi_default_para_init(&spi_init_struct);

  /* add user code begin spi1_init 1 */

  /* add user code end spi1_init 1 */

[#sck pin]
  /* configure the SCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sck pin]

[#miso pin]
  /* configure the MISO pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#miso pin]

[#mosi pin]
  /* configure the MOSI pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mosi pin]

[#cs pin]
  /* configure the CS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cs pin]

  /* configure param */
  spi_init_struct.transmission_mode = SPI_TRANSMIT_FULL_DUPLEX;
  spi_init_struct.master_slave_mode = SPI_MODE_MASTER;
  spi_init_struct.frame_bit_num = SPI_FRAME_8BIT;
  spi_init_struct.first_bit_transmission = SPI_FIRST_BIT_MSB;
  spi_init_struct.mclk_freq_division = SPI_MCLK_DIV_2;
  spi_init_struct.clock_polarity = SPI_CLOCK_POLARITY_LOW;
  spi_init_struct.clock_phase = SPI_CLOCK_PHASE_1EDGE;
  spi_init_struct.cs_mode_selection = SPI_CS_SOFTWARE_MODE;
  spi_init(SPI1, &spi_init_struct);

[#software cs slave]
  spi_software_cs_internal_level_set(SPI1, SPI_SWCS_INTERNAL_LEVEL_LOW);
[/#software cs slave]
[#hardware cs master]
  spi_hardware_cs_output_enable(SPI1, TRUE);
[/#hardware cs master]
[#crc enable]
  spi_crc_polynomial_set(SPI1, 0x7);
  spi_crc_enable(SPI1, TRUE);
[/#crc enable]
[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI1, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI1, TRUE);
[/#dma receiver]
[#interface protocol]
  spi_ti_mode_enable(SPI1, TRUE);
[/#interface protocol]
[#interrupt remarks]
  /**
   * Users need to configure spi1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding spi1 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  spi_enable(SPI1, TRUE);

  /* add user code begin spi1_init 2 */

  /* add user code end spi1_init 2 */
}
[/#spi1 function]

[#spi2 function]
/**
  * @brief  init spi2 function.
  * @param  none
  * @retval none
  */
void fb_spi2_init(void)
{
  /* add user code begin spi2_init 0 */

  /* add user code end spi2_init 0 */

  gpio_init_type gpio_init_struct;
  spi_init_type spi_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  spi_default_para_init(&spi_init_struct);

  /* add user code begin spi2_init 1 */

  /* add user code end spi2_init 1 */

[#sck pin]
  /* configure the SCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sck pin]

[#miso pin]
  /* configure the MISO pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#miso pin]

[#mosi pin]
  /* configure the MOSI pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mosi pin]

[#cs pin]
  /* configure the CS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cs pin]

  /* configure param */
  spi_init_struct.transmission_mode = SPI_TRANSMIT_FULL_DUPLEX;
  spi_init_struct.master_slave_mode = SPI_MODE_MASTER;
  spi_init_struct.frame_bit_num = SPI_FRAME_8BIT;
  spi_init_struct.first_bit_transmission = SPI_FIRST_BIT_MSB;
  spi_init_struct.mclk_freq_division = SPI_MCLK_DIV_2;
  spi_init_struct.clock_polarity = SPI_CLOCK_POLARITY_LOW;
  spi_init_struct.clock_phase = SPI_CLOCK_PHASE_1EDGE;
  spi_init_struct.cs_mode_selection = SPI_CS_SOFTWARE_MODE;
  spi_init(SPI2, &spi_init_struct);

[#software cs slave]
  spi_software_cs_internal_level_set(SPI2, SPI_SWCS_INTERNAL_LEVEL_LOW);
[/#software cs slave]
[#hardware cs master]
  spi_hardware_cs_output_enable(SPI2, TRUE);
[/#hardware cs master]
[#crc enable]
  spi_crc_polynomial_set(SPI2, 0x7);
  spi_crc_enable(SPI2, TRUE);
[/#crc enable]
[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI2, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI2, TRUE);
[/#dma receiver]
[#interface protocol]
  spi_ti_mode_enable(SPI2, TRUE);
[/#interface protocol]
[#interrupt remarks]
  /**
   * Users need to configure spi2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding spi2 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  spi_enable(SPI2, TRUE);

  /* add user code begin spi2_init 2 */

  /* add user code end spi2_init 2 */
}
[/#spi2 function]

[#spi3 function]
/**
  * @brief  init spi3 function.
  * @param  none
  * @retval none
  */
void fb_spi3_init(void)
{
  /* add user code begin spi3_init 0 */

  /* add user code end spi3_init 0 */

  gpio_init_type gpio_init_struct;
  spi_init_type spi_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  spi_default_para_init(&spi_init_struct);

  /* add user code begin spi3_init 1 */

  /* add user code end spi3_init 1 */

[#sck pin]
  /* configure the SCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sck pin]

[#miso pin]
  /* configure the MISO pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#miso pin]

[#mosi pin]
  /* configure the MOSI pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mosi pin]

[#cs pin]
  /* configure the CS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cs pin]

  /* configure param */
  spi_init_struct.transmission_mode = SPI_TRANSMIT_FULL_DUPLEX;
  spi_init_struct.master_slave_mode = SPI_MODE_MASTER;
  spi_init_struct.frame_bit_num = SPI_FRAME_8BIT;
  spi_init_struct.first_bit_transmission = SPI_FIRST_BIT_MSB;
  spi_init_struct.mclk_freq_division = SPI_MCLK_DIV_2;
  spi_init_struct.clock_polarity = SPI_CLOCK_POLARITY_LOW;
  spi_init_struct.clock_phase = SPI_CLOCK_PHASE_1EDGE;
  spi_init_struct.cs_mode_selection = SPI_CS_SOFTWARE_MODE;
  spi_init(SPI3, &spi_init_struct);

[#software cs slave]
  spi_software_cs_internal_level_set(SPI3, SPI_SWCS_INTERNAL_LEVEL_LOW);
[/#software cs slave]
[#hardware cs master]
  spi_hardware_cs_output_enable(SPI3, TRUE);
[/#hardware cs master]
[#crc enable]
  spi_crc_polynomial_set(SPI3, 0x7);
  spi_crc_enable(SPI3, TRUE);
[/#crc enable]
[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI3, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI3, TRUE);
[/#dma receiver]
[#interface protocol]
  spi_ti_mode_enable(SPI3, TRUE);
[/#interface protocol]
[#interrupt remarks]
  /**
   * Users need to configure spi3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding spi3 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  spi_enable(SPI3, TRUE);

  /* add user code begin spi3_init 2 */

  /* add user code end spi3_init 2 */
}
[/#spi3 function]

[#spi4 function]
/**
  * @brief  init spi4 function.
  * @param  none
  * @retval none
  */
void fb_spi4_init(void)
{
  /* add user code begin spi4_init 0 */

  /* add user code end spi4_init 0 */

  gpio_init_type gpio_init_struct;
  spi_init_type spi_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  spi_default_para_init(&spi_init_struct);

  /* add user code begin spi4_init 1 */

  /* add user code end spi4_init 1 */

[#sck pin]
  /* configure the SCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sck pin]

[#miso pin]
  /* configure the MISO pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#miso pin]

[#mosi pin]
  /* configure the MOSI pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mosi pin]

[#cs pin]
  /* configure the CS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cs pin]

  /* configure param */
  spi_init_struct.transmission_mode = SPI_TRANSMIT_FULL_DUPLEX;
  spi_init_struct.master_slave_mode = SPI_MODE_MASTER;
  spi_init_struct.frame_bit_num = SPI_FRAME_8BIT;
  spi_init_struct.first_bit_transmission = SPI_FIRST_BIT_MSB;
  spi_init_struct.mclk_freq_division = SPI_MCLK_DIV_2;
  spi_init_struct.clock_polarity = SPI_CLOCK_POLARITY_LOW;
  spi_init_struct.clock_phase = SPI_CLOCK_PHASE_1EDGE;
  spi_init_struct.cs_mode_selection = SPI_CS_SOFTWARE_MODE;
  spi_init(SPI4, &spi_init_struct);

[#software cs slave]
  spi_software_cs_internal_level_set(SPI4, SPI_SWCS_INTERNAL_LEVEL_LOW);
[/#software cs slave]
[#hardware cs master]
  spi_hardware_cs_output_enable(SPI4, TRUE);
[/#hardware cs master]
[#crc enable]
  spi_crc_polynomial_set(SPI4, 0x7);
  spi_crc_enable(SPI4, TRUE);
[/#crc enable]
[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI4, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI4, TRUE);
[/#dma receiver]
[#interface protocol]
  spi_ti_mode_enable(SPI4, TRUE);
[/#interface protocol]
[#interrupt remarks]
  /**
   * Users need to configure spi4 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding spi4 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  spi_enable(SPI4, TRUE);

  /* add user code begin spi4_init 2 */

  /* add user code end spi4_init 2 */
}
[/#spi4 function]

[#qspi1 function]
/**
  * @brief  init qspi1 function.
  * @param  none
  * @retval none
  */
void fb_qspi1_init(void)
{
  /* add user code begin qspi1_init 0 */

  /* add user code end qspi1_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin qspi1_init 1 */

  /* add user code end qspi1_init 1 */

[#sck pin]
  /* configure the SCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sck pin]

[#cs pin]
  /* configure the CS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cs pin]

[#io0 pin]
  /* configure the IO0 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#io0 pin]

[#io1 pin]
  /* configure the IO1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#io1 pin]

[#io2 pin]
  /* configure the IO2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#io2 pin]

[#io3 pin]
  /* configure the IO3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#io3 pin]

  /* configure param */
  qspi_clk_division_set(QSPI1, QSPI_CLK_DIV_2);
  qspi_sck_mode_set(QSPI1, QSPI_SCK_MODE_0);
  qspi_busy_config(QSPI1, QSPI_BUSY_OFFSET_0);
  qspi_dma_rx_threshold_set(QSPI1, QSPI_DMA_FIFO_THOD_WORD08);
  qspi_dma_tx_threshold_set(QSPI1, QSPI_DMA_FIFO_THOD_WORD08);

[#xip cache enable]
  qspi_xip_cache_bypass_set(QSPI1, TRUE);
[/#xip cache enable]
[#encryption enable]
  qspi_encryption_enable(QSPI1, TRUE);
[/#encryption enable]
[#xip selection]
  qspi_xip_enable(QSPI1, TRUE);
[/#xip selection]
[#dma enable]
  qspi_dma_enable(QSPI1, TRUE);
[/#dma enable]
[#interrupt remarks]
  /**
   * Users need to configure qspi1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding qspi1 interrupt.
   *     --qspi_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin qspi1_init 2 */

  /* add user code end qspi1_init 2 */
}
[/#qspi1 function]

[#qspi2 function]
/**
  * @brief  init qspi2 function.
  * @param  none
  * @retval none
  */
void fb_qspi2_init(void)
{
  /* add user code begin qspi2_init 0 */

  /* add user code end qspi2_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin qspi2_init 1 */

  /* add user code end qspi2_init 1 */

[#sck pin]
  /* configure the SCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sck pin]

[#cs pin]
  /* configure the CS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#cs pin]

[#io0 pin]
  /* configure the IO0 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#io0 pin]

[#io1 pin]
  /* configure the IO1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#io1 pin]

[#io2 pin]
  /* configure the IO2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#io2 pin]

[#io3 pin]
  /* configure the IO3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#io3 pin]

  /* configure param */
  qspi_clk_division_set(QSPI2, QSPI_CLK_DIV_2);
  qspi_sck_mode_set(QSPI2, QSPI_SCK_MODE_0);
  qspi_busy_config(QSPI2, QSPI_BUSY_OFFSET_0);
  qspi_dma_rx_threshold_set(QSPI2, QSPI_DMA_FIFO_THOD_WORD08);
  qspi_dma_tx_threshold_set(QSPI2, QSPI_DMA_FIFO_THOD_WORD08);

[#xip cache enable]
  qspi_xip_cache_bypass_set(QSPI2, TRUE);
[/#xip cache enable]
[#encryption enable]
  qspi_encryption_enable(QSPI2, TRUE);
[/#encryption enable]
[#xip selection]
  qspi_xip_enable(QSPI2, TRUE);
[/#xip selection]
[#dma enable]
  qspi_dma_enable(QSPI2, TRUE);
[/#dma enable]
[#interrupt remarks]
  /**
   * Users need to configure qspi2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding qspi2 interrupt.
   *     --qspi_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin qspi2_init 2 */

  /* add user code end qspi2_init 2 */
}
[/#qspi2 function]

[#scfg function]
/**
  * @brief  init scfg function.
  * @param  none
  * @retval none
  */
void fb_scfg_init(void)
{
  /* add user code begin scfg_init 0 */

  /* add user code end scfg_init 0 */

  /* add user code begin scfg_init 1 */

  /* add user code end scfg_init 1 */

[#pf15_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PF15, TRUE);
[/#pf15_ultra]

[#pf14_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PF14, TRUE);
[/#pf14_ultra]

[#pd15_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PD15, TRUE);
[/#pd15_ultra]

[#pd14_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PD14, TRUE);
[/#pd14_ultra]

[#pd13_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PD13, TRUE);
[/#pd13_ultra]

[#pd12_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PD12, TRUE);
[/#pd12_ultra]

[#pb10_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB10, TRUE);
[/#pb10_ultra]

[#pb9_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB9, TRUE);
[/#pb9_ultra]

[#pb3_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB3, TRUE);
[/#pb3_ultra]

  /* add user code begin scfg_init 2 */

  /* add user code end scfg_init 2 */
}
[/#scfg function]

[#i2s1 function]
/**
  * @brief  init i2s1 function.
  * @param  none
  * @retval none
  */
void fb_i2s1_init(void)
{
  /* add user code begin i2s1_init 0 */

  /* add user code end i2s1_init 0 */

  gpio_init_type gpio_init_struct;
  i2s_init_type i2s_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  i2s_default_para_init(&i2s_init_struct);

  /* add user code begin i2s1_init 1 */

  /* add user code end i2s1_init 1 */

[#ws pin]
  /* configure the WS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ws pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#sd pin]
  /* configure the SD pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sd pin]

[#mck pin]
  /* configure the MCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mck pin]

  /* configure param */
  i2s_init_struct.operation_mode = I2S_MODE_MASTER_TX;
  i2s_init_struct.audio_protocol = I2S_AUDIO_PROTOCOL_PHILLIPS;
  i2s_init_struct.data_channel_format = I2S_DATA_16BIT_CHANNEL_16BIT;
  i2s_init_struct.audio_sampling_freq = I2S_AUDIO_FREQUENCY_48K;
  i2s_init_struct.clock_polarity = I2S_CLOCK_POLARITY_LOW;
  i2s_init_struct.mclk_output_enable = FALSE;
  i2s_init(SPI1, &i2s_init_struct);

[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI1, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI1, TRUE);
[/#dma receiver]
[#interrupt remarks]
  /**
   * Users need to configure i2s1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2s1 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(SPI1, TRUE);

  /* add user code begin i2s1_init 2 */

  /* add user code end i2s1_init 2 */
}
[/#i2s1 function]

[#i2s2 function]
/**
  * @brief  init i2s2 function.
  * @param  none
  * @retval none
  */
void fb_i2s2_init(void)
{
  /* add user code begin i2s2_init 0 */

  /* add user code end i2s2_init 0 */

  gpio_init_type gpio_init_struct;
  i2s_init_type i2s_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  i2s_default_para_init(&i2s_init_struct);

  /* add user code begin i2s2_init 1 */

  /* add user code end i2s2_init 1 */

[#ws pin]
  /* configure the WS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ws pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#sd pin]
  /* configure the SD pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sd pin]

[#mck pin]
  /* configure the MCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mck pin]

[#sdext pin]
  /* configure the SDEXT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sdext pin]

  /* configure param */
  i2s_init_struct.operation_mode = I2S_MODE_MASTER_TX;
  i2s_init_struct.audio_protocol = I2S_AUDIO_PROTOCOL_PHILLIPS;
  i2s_init_struct.data_channel_format = I2S_DATA_16BIT_CHANNEL_16BIT;
  i2s_init_struct.audio_sampling_freq = I2S_AUDIO_FREQUENCY_48K;
  i2s_init_struct.clock_polarity = I2S_CLOCK_POLARITY_LOW;
  i2s_init_struct.mclk_output_enable = FALSE;
  i2s_init(SPI2, &i2s_init_struct);

[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI2, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI2, TRUE);
[/#dma receiver]
[#interrupt remarks]
  /**
   * Users need to configure i2s2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2s2 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(SPI2, TRUE);

  /* add user code begin i2s2_init 2 */

  /* add user code end i2s2_init 2 */
}
[/#i2s2 function]

[#i2s3 function]
/**
  * @brief  init i2s3 function.
  * @param  none
  * @retval none
  */
void fb_i2s3_init(void)
{
  /* add user code begin i2s3_init 0 */

  /* add user code end i2s3_init 0 */

  gpio_init_type gpio_init_struct;
  i2s_init_type i2s_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  i2s_default_para_init(&i2s_init_struct);

  /* add user code begin i2s3_init 1 */

  /* add user code end i2s3_init 1 */

[#ws pin]
  /* configure the WS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ws pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#sd pin]
  /* configure the SD pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sd pin]

[#mck pin]
  /* configure the MCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mck pin]

[#sdext pin]
  /* configure the SDEXT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sdext pin]

  /* configure param */
  i2s_init_struct.operation_mode = I2S_MODE_MASTER_TX;
  i2s_init_struct.audio_protocol = I2S_AUDIO_PROTOCOL_PHILLIPS;
  i2s_init_struct.data_channel_format = I2S_DATA_16BIT_CHANNEL_16BIT;
  i2s_init_struct.audio_sampling_freq = I2S_AUDIO_FREQUENCY_48K;
  i2s_init_struct.clock_polarity = I2S_CLOCK_POLARITY_LOW;
  i2s_init_struct.mclk_output_enable = FALSE;
  i2s_init(SPI3, &i2s_init_struct);

[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI3, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI3, TRUE);
[/#dma receiver]
[#interrupt remarks]
  /**
   * Users need to configure i2s3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2s3 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(SPI3, TRUE);

  /* add user code begin i2s3_init 2 */

  /* add user code end i2s3_init 2 */
}
[/#i2s3 function]

[#i2s4 function]
/**
  * @brief  init i2s4 function.
  * @param  none
  * @retval none
  */
void fb_i2s4_init(void)
{
  /* add user code begin i2s4_init 0 */

  /* add user code end i2s4_init 0 */

  gpio_init_type gpio_init_struct;
  i2s_init_type i2s_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  i2s_default_para_init(&i2s_init_struct);

  /* add user code begin i2s4_init 1 */

  /* add user code end i2s4_init 1 */

[#ws pin]
  /* configure the WS pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ws pin]

[#ck pin]
  /* configure the CK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ck pin]

[#sd pin]
  /* configure the SD pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#sd pin]

[#mck pin]
  /* configure the MCK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#mck pin]

  /* configure param */
  i2s_init_struct.operation_mode = I2S_MODE_MASTER_TX;
  i2s_init_struct.audio_protocol = I2S_AUDIO_PROTOCOL_PHILLIPS;
  i2s_init_struct.data_channel_format = I2S_DATA_16BIT_CHANNEL_16BIT;
  i2s_init_struct.audio_sampling_freq = I2S_AUDIO_FREQUENCY_48K;
  i2s_init_struct.clock_polarity = I2S_CLOCK_POLARITY_LOW;
  i2s_init_struct.mclk_output_enable = FALSE;
  i2s_init(SPI4, &i2s_init_struct);

[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI4, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI4, TRUE);
[/#dma receiver]
[#interrupt remarks]
  /**
   * Users need to configure i2s4 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2s4 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(SPI4, TRUE);

  /* add user code begin i2s4_init 2 */

  /* add user code end i2s4_init 2 */
}
[/#i2s4 function]

[#crc function]
/**
  * @brief  init crc function.
  * @param  none
  * @retval none
  */
void fb_crc_init(void)
{
  /* add user code begin crc_init 0 */

  /* add user code end crc_init 0 */

  /* add user code begin crc_init 1 */

  /* add user code end crc_init 1 */

  crc_init_data_set(0xFFFFFFFF);
  crc_poly_size_set(CRC_POLY_SIZE_32B);
  crc_poly_value_set(0x04C11DB7);
  crc_reverse_input_data_set(CRC_REVERSE_INPUT_NO_AFFECTE);
  crc_reverse_output_data_set(CRC_REVERSE_OUTPUT_NO_AFFECTE);
  crc_data_reset();

  /* add user code begin crc_init 2 */

  /* add user code end crc_init 2 */
}
[/#crc function]

[#wdt function]
/**
  * @brief  init wdt function.
  * @param  none
  * @retval none
  */
void fb_wdt_init(void)
{
  /* add user code begin wdt_init 0 */

  /* add user code end wdt_init 0 */

  /* add user code begin wdt_init 1 */

  /* add user code end wdt_init 1 */

  wdt_register_write_enable(TRUE);
  wdt_divider_set(WDT_CLK_DIV_4);
  wdt_reload_value_set(0xFFF);
[#window]
  wdt_window_counter_set(0xFFF);
[/#window]

  wdt_counter_reload();

  /* if enabled, please feed the dog through wdt_counter_reload() function */
  //wdt_enable();

  /* add user code begin wdt_init 2 */

  /* add user code end wdt_init 2 */
}
[/#wdt function]

[#wwdt function]
/**
  * @brief  init wwdt function.
  * @param  none
  * @retval none
  */
void fb_wwdt_init(void)
{
  /* add user code begin wwdt_init 0 */

  /* add user code end wwdt_init 0 */

  /* add user code begin wwdt_init 1 */

  /* add user code end wwdt_init 1 */

  wwdt_divider_set(WWDT_PCLK1_DIV_32768);
  wwdt_window_counter_set(0x7F);
  wwdt_counter_set(0x7F);

[#interrupt remarks]
  /**
   * Users need to configure wwdt interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding wwdt interrupt.
   *     --wwdt_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* if enabled, please feed the dog through wwdt_counter_set() function */
  //wwdt_enable(0x7F);

  /* add user code begin wwdt_init 2 */

  /* add user code end wwdt_init 2 */
}
[/#wwdt function]

[#dma1_channel1_init]
/**
  * @brief  init dma1 channel1 for "request"
  * @param  none
  * @retval none
  */
void fb_dma1_channel1_init(void)
{
  /* add user code begin dma1_channel1 0 */

  /* add user code end dma1_channel1 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA1_CHANNEL1);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA1_CHANNEL1, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA1MUX_CHANNEL1, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA1MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA1, TRUE);
  dmamux_init(DMA1MUX_CHANNEL1, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel1 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel1 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA1_Channel1_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma1_channel1 1 */

  /* add user code end dma1_channel1 1 */
}
[/#dma1_channel1_init]

[#dma1_channel2_init]
/**
  * @brief  init dma1 channel2 for "request"
  * @param  none
  * @retval none
  */
void fb_dma1_channel2_init(void)
{
  /* add user code begin dma1_channel2 0 */

  /* add user code end dma1_channel2 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA1_CHANNEL2);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA1_CHANNEL2, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA1MUX_CHANNEL2, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA1MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA1, TRUE);
  dmamux_init(DMA1MUX_CHANNEL2, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel2 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel2 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA1_Channel2_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma1_channel2 1 */

  /* add user code end dma1_channel2 1 */
}
[/#dma1_channel2_init]

[#dma1_channel3_init]
/**
  * @brief  init dma1 channel3 for "request"
  * @param  none
  * @retval none
  */
void fb_dma1_channel3_init(void)
{
  /* add user code begin dma1_channel3 0 */

  /* add user code end dma1_channel3 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA1_CHANNEL3);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA1_CHANNEL3, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA1MUX_CHANNEL3, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA1MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA1, TRUE);
  dmamux_init(DMA1MUX_CHANNEL3, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel3 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel3 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA1_Channel3_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma1_channel3 1 */

  /* add user code end dma1_channel3 1 */
}
[/#dma1_channel3_init]

[#dma1_channel4_init]
/**
  * @brief  init dma1 channel4 for "request"
  * @param  none
  * @retval none
  */
void fb_dma1_channel4_init(void)
{
  /* add user code begin dma1_channel4 0 */

  /* add user code end dma1_channel4 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA1_CHANNEL4);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA1_CHANNEL4, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA1MUX_CHANNEL4, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA1MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA1, TRUE);
  dmamux_init(DMA1MUX_CHANNEL4, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel4 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel4 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA1_Channel4_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma1_channel4 1 */

  /* add user code end dma1_channel4 1 */
}
[/#dma1_channel4_init]

[#dma1_channel5_init]
/**
  * @brief  init dma1 channel5 for "request"
  * @param  none
  * @retval none
  */
void fb_dma1_channel5_init(void)
{
  /* add user code begin dma1_channel5 0 */

  /* add user code end dma1_channel5 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA1_CHANNEL5);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA1_CHANNEL5, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA1MUX_CHANNEL5, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA1MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA1, TRUE);
  dmamux_init(DMA1MUX_CHANNEL5, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel5 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel5 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA1_Channel5_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma1_channel5 1 */

  /* add user code end dma1_channel5 1 */
}
[/#dma1_channel5_init]

[#dma1_channel6_init]
/**
  * @brief  init dma1 channel6 for "request"
  * @param  none
  * @retval none
  */
void fb_dma1_channel6_init(void)
{
  /* add user code begin dma1_channel6 0 */

  /* add user code end dma1_channel6 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA1_CHANNEL6);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA1_CHANNEL6, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA1MUX_CHANNEL6, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA1MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA1, TRUE);
  dmamux_init(DMA1MUX_CHANNEL6, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel6 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel6 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA1_Channel6_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma1_channel6 1 */

  /* add user code end dma1_channel6 1 */
}
[/#dma1_channel6_init]

[#dma1_channel7_init]
/**
  * @brief  init dma1 channel7 for "request"
  * @param  none
  * @retval none
  */
void fb_dma1_channel7_init(void)
{
  /* add user code begin dma1_channel7 0 */

  /* add user code end dma1_channel7 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA1_CHANNEL7);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA1_CHANNEL7, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA1MUX_CHANNEL7, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA1MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA1, TRUE);
  dmamux_init(DMA1MUX_CHANNEL7, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel7 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel7 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA1_Channel7_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma1_channel7 1 */

  /* add user code end dma1_channel7 1 */
}
[/#dma1_channel7_init]

[#dma2_channel1_init]
/**
  * @brief  init dma2 channel1 for "request"
  * @param  none
  * @retval none
  */
void fb_dma2_channel1_init(void)
{
  /* add user code begin dma2_channel1 0 */

  /* add user code end dma2_channel1 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA2_CHANNEL1);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA2_CHANNEL1, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA2MUX_CHANNEL1, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA2MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA2, TRUE);
  dmamux_init(DMA2MUX_CHANNEL1, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma2 channel1 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma2 channel1 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA2_Channel1_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma2_channel1 1 */

  /* add user code end dma2_channel1 1 */
}
[/#dma2_channel1_init]

[#dma2_channel2_init]
/**
  * @brief  init dma2 channel2 for "request"
  * @param  none
  * @retval none
  */
void fb_dma2_channel2_init(void)
{
  /* add user code begin dma2_channel2 0 */

  /* add user code end dma2_channel2 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA2_CHANNEL2);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA2_CHANNEL2, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA2MUX_CHANNEL2, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA2MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA2, TRUE);
  dmamux_init(DMA2MUX_CHANNEL2, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma2 channel2 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma2 channel2 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA2_Channel2_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma2_channel2 1 */

  /* add user code end dma2_channel2 1 */
}
[/#dma2_channel2_init]

[#dma2_channel3_init]
/**
  * @brief  init dma2 channel3 for "request"
  * @param  none
  * @retval none
  */
void fb_dma2_channel3_init(void)
{
  /* add user code begin dma2_channel3 0 */

  /* add user code end dma2_channel3 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA2_CHANNEL3);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA2_CHANNEL3, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA2MUX_CHANNEL3, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA2MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA2, TRUE);
  dmamux_init(DMA2MUX_CHANNEL3, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma2 channel3 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma2 channel3 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA2_Channel3_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma2_channel3 1 */

  /* add user code end dma2_channel3 1 */
}
[/#dma2_channel3_init]

[#dma2_channel4_init]
/**
  * @brief  init dma2 channel4 for "request"
  * @param  none
  * @retval none
  */
void fb_dma2_channel4_init(void)
{
  /* add user code begin dma2_channel4 0 */

  /* add user code end dma2_channel4 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA2_CHANNEL4);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA2_CHANNEL4, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA2MUX_CHANNEL4, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA2MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA2, TRUE);
  dmamux_init(DMA2MUX_CHANNEL4, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma2 channel4 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma2 channel4 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA2_Channel4_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma2_channel4 1 */

  /* add user code end dma2_channel4 1 */
}
[/#dma2_channel4_init]

[#dma2_channel5_init]
/**
  * @brief  init dma2 channel5 for "request"
  * @param  none
  * @retval none
  */
void fb_dma2_channel5_init(void)
{
  /* add user code begin dma2_channel5 0 */

  /* add user code end dma2_channel5 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA2_CHANNEL5);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA2_CHANNEL5, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA2MUX_CHANNEL5, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA2MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA2, TRUE);
  dmamux_init(DMA2MUX_CHANNEL5, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma2 channel5 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma2 channel5 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA2_Channel5_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma2_channel5 1 */

  /* add user code end dma2_channel5 1 */
}
[/#dma2_channel5_init]

[#dma2_channel6_init]
/**
  * @brief  init dma2 channel6 for "request"
  * @param  none
  * @retval none
  */
void fb_dma2_channel6_init(void)
{
  /* add user code begin dma2_channel6 0 */

  /* add user code end dma2_channel6 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA2_CHANNEL6);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA2_CHANNEL6, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA2MUX_CHANNEL6, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA2MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA2, TRUE);
  dmamux_init(DMA2MUX_CHANNEL6, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma2 channel6 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma2 channel6 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA2_Channel6_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma2_channel6 1 */

  /* add user code end dma2_channel6 1 */
}
[/#dma2_channel6_init]

[#dma2_channel7_init]
/**
  * @brief  init dma2 channel7 for "request"
  * @param  none
  * @retval none
  */
void fb_dma2_channel7_init(void)
{
  /* add user code begin dma2_channel7 0 */

  /* add user code end dma2_channel7 0 */

  dma_init_type dma_init_struct;
[#DMA sync struct]
  dmamux_sync_init_type dmamux_sync_init_struct;
[/#DMA sync struct]
[#DMA gen struct]
  dmamux_gen_init_type dmamux_gen_init_struct;
[/#DMA gen struct]

  dma_reset(DMA2_CHANNEL7);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA2_CHANNEL7, &dma_init_struct);

[#DMA sync configuration]
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA2MUX_CHANNEL7, &dmamux_sync_init_struct);
[/#DMA sync configuration]

[#DMA generator configuration]
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA2MUX_GENERATOR1, &dmamux_gen_init_struct);
[/#DMA generator configuration]

[#DMA mux control]
  /* route the request through the dmamux */
  dmamux_enable(DMA2, TRUE);
  dmamux_init(DMA2MUX_CHANNEL7, DMAMUX_DMAREQ_ID_ADC1);
[/#DMA mux control]

[#interrupt remarks]
  /**
   * Users need to configure the dma2 channel7 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma2 channel7 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
   *     --void DMA2_Channel7_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma2_channel7 1 */

  /* add user code end dma2_channel7 1 */
}
[/#dma2_channel7_init]

[#dma_channel_config]
/**
  * @brief  config dma channel transfer parameter
  * @param  dmax_channely: DMAx_CHANNELy
  * @param  peripheral_base_addr: peripheral address.
  * @param  memory_base_addr: memory address.
  * @param  buffer_size: buffer size.
  * @retval none
  */
void fb_dma_channel_config(dma_channel_type* dmax_channely, uint32_t peripheral_base_addr, uint32_t memory_base_addr, uint16_t buffer_size)
{
  dmax_channely->dtcnt = buffer_size;
  dmax_channely->paddr = peripheral_base_addr;
  dmax_channely->maddr = memory_base_addr;
}
[/#dma_channel_config]

[#edma_stream1_init]
/**
  * @brief  init edma stream1 for "request"
  * @param  none
  * @retval none
  */
void fb_edma_stream1_init(void)
{
  /* add user code begin edma_stream1 0 */

  /* add user code end edma_stream1 0 */

  edma_init_type edma_init_struct;
[#EDMA sync struct]
  edmamux_sync_init_type edmamux_sync_init_struct;
[/#EDMA sync struct]
[#EDMA gen struct]
  edmamux_gen_init_type edmamux_gen_init_struct;
[/#EDMA gen struct]

  edma_reset(EDMA_STREAM1);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM1, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL1, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL1, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

[#interrupt remarks]
  /**
   * Users need to configure edma_stream1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding edma_stream1 interrupt.
   *     --edma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin edma_stream1 1 */

  /* add user code end edma_stream1 1 */
}
[/#edma_stream1_init]

[#edma_stream2_init]
/**
  * @brief  init edma stream2 for "request"
  * @param  none
  * @retval none
  */
void fb_edma_stream2_init(void)
{
  /* add user code begin edma_stream2 0 */

  /* add user code end edma_stream2 0 */

  edma_init_type edma_init_struct;
[#EDMA sync struct]
  edmamux_sync_init_type edmamux_sync_init_struct;
[/#EDMA sync struct]
[#EDMA gen struct]
  edmamux_gen_init_type edmamux_gen_init_struct;
[/#EDMA gen struct]

  edma_reset(EDMA_STREAM2);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM2, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL2, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL2, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

[#interrupt remarks]
  /**
   * Users need to configure edma_stream2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding edma_stream2 interrupt.
   *     --edma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin edma_stream2 1 */

  /* add user code end edma_stream2 1 */
}
[/#edma_stream2_init]

[#edma_stream3_init]
/**
  * @brief  init edma stream3 for "request"
  * @param  none
  * @retval none
  */
void fb_edma_stream3_init(void)
{
  /* add user code begin edma_stream3 0 */

  /* add user code end edma_stream3 0 */

  edma_init_type edma_init_struct;
[#EDMA sync struct]
  edmamux_sync_init_type edmamux_sync_init_struct;
[/#EDMA sync struct]
[#EDMA gen struct]
  edmamux_gen_init_type edmamux_gen_init_struct;
[/#EDMA gen struct]

  edma_reset(EDMA_STREAM3);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM3, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL3, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL3, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

[#interrupt remarks]
  /**
   * Users need to configure edma_stream3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding edma_stream3 interrupt.
   *     --edma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin edma_stream3 1 */

  /* add user code end edma_stream3 1 */
}
[/#edma_stream3_init]

[#edma_stream4_init]
/**
  * @brief  init edma stream4 for "request"
  * @param  none
  * @retval none
  */
void fb_edma_stream4_init(void)
{
  /* add user code begin edma_stream4 0 */

  /* add user code end edma_stream4 0 */

  edma_init_type edma_init_struct;
[#EDMA sync struct]
  edmamux_sync_init_type edmamux_sync_init_struct;
[/#EDMA sync struct]
[#EDMA gen struct]
  edmamux_gen_init_type edmamux_gen_init_struct;
[/#EDMA gen struct]

  edma_reset(EDMA_STREAM4);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM4, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL4, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL4, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

[#interrupt remarks]
  /**
   * Users need to configure edma_stream4 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding edma_stream4 interrupt.
   *     --edma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin edma_stream4 1 */

  /* add user code end edma_stream4 1 */
}
[/#edma_stream4_init]

[#edma_stream5_init]
/**
  * @brief  init edma stream5 for "request"
  * @param  none
  * @retval none
  */
void fb_edma_stream5_init(void)
{
  /* add user code begin edma_stream5 0 */

  /* add user code end edma_stream5 0 */

  edma_init_type edma_init_struct;
[#EDMA sync struct]
  edmamux_sync_init_type edmamux_sync_init_struct;
[/#EDMA sync struct]
[#EDMA gen struct]
  edmamux_gen_init_type edmamux_gen_init_struct;
[/#EDMA gen struct]

  edma_reset(EDMA_STREAM5);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM5, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL5, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL5, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

[#interrupt remarks]
  /**
   * Users need to configure edma_stream5 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding edma_stream5 interrupt.
   *     --edma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin edma_stream5 1 */

  /* add user code end edma_stream5 1 */
}
[/#edma_stream5_init]

[#edma_stream6_init]
/**
  * @brief  init edma stream6 for "request"
  * @param  none
  * @retval none
  */
void fb_edma_stream6_init(void)
{
  /* add user code begin edma_stream6 0 */

  /* add user code end edma_stream6 0 */

  edma_init_type edma_init_struct;
[#EDMA sync struct]
  edmamux_sync_init_type edmamux_sync_init_struct;
[/#EDMA sync struct]
[#EDMA gen struct]
  edmamux_gen_init_type edmamux_gen_init_struct;
[/#EDMA gen struct]

  edma_reset(EDMA_STREAM6);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM6, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL6, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL6, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

[#interrupt remarks]
  /**
   * Users need to configure edma_stream6 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding edma_stream6 interrupt.
   *     --edma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin edma_stream6 1 */

  /* add user code end edma_stream6 1 */
}
[/#edma_stream6_init]

[#edma_stream7_init]
/**
  * @brief  init edma stream7 for "request"
  * @param  none
  * @retval none
  */
void fb_edma_stream7_init(void)
{
  /* add user code begin edma_stream7 0 */

  /* add user code end edma_stream7 0 */

  edma_init_type edma_init_struct;
[#EDMA sync struct]
  edmamux_sync_init_type edmamux_sync_init_struct;
[/#EDMA sync struct]
[#EDMA gen struct]
  edmamux_gen_init_type edmamux_gen_init_struct;
[/#EDMA gen struct]

  edma_reset(EDMA_STREAM7);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM7, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL7, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL7, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

[#interrupt remarks]
  /**
   * Users need to configure edma_stream7 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding edma_stream7 interrupt.
   *     --edma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin edma_stream7 1 */

  /* add user code end edma_stream7 1 */
}
[/#edma_stream7_init]

[#edma_stream8_init]
/**
  * @brief  init edma stream8 for "request"
  * @param  none
  * @retval none
  */
void fb_edma_stream8_init(void)
{
  /* add user code begin edma_stream8 0 */

  /* add user code end edma_stream8 0 */

  edma_init_type edma_init_struct;
[#EDMA sync struct]
  edmamux_sync_init_type edmamux_sync_init_struct;
[/#EDMA sync struct]
[#EDMA gen struct]
  edmamux_gen_init_type edmamux_gen_init_struct;
[/#EDMA gen struct]

  edma_reset(EDMA_STREAM8);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM8, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL8, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL8, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

[#interrupt remarks]
  /**
   * Users need to configure edma_stream8 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding edma_stream8 interrupt.
   *     --edma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c650_652_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin edma_stream8 1 */

  /* add user code end edma_stream8 1 */
}
[/#edma_stream8_init]

[#edma_stream_config]
/**
  * @brief  config edma stream transfer parameter
  * @param  edma_streamx: EDMA_STREAMx
  * @param  peripheral_base_addr: peripheral address.
  * @param  memory_base_addr: memory address.
  * @param  buffer_size: buffer size.
  * @retval none
  */
void fb_edma_stream_config(edma_stream_type* edma_streamx, uint32_t peripheral_base_addr, uint32_t memory_base_addr, uint16_t buffer_size)
{
  edma_streamx->dtcnt = buffer_size;
  edma_streamx->paddr = peripheral_base_addr;
  edma_streamx->m0addr = memory_base_addr;
}
[/#edma_stream_config]

/* add user code begin 0 */

/* add user code end 0 */
