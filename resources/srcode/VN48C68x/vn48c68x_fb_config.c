/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c68x_fb_config.c
  * @brief    peripheral initialisation of the design
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "vn48c68x_fb_config.h"

/* add user code begin private includes */

/* add user code end private includes */

[#emac define]
uint8_t macaddr[6];
emac_control_config_type mac_control_para;
[/#emac define]

[#aes_key_buff]
uint32_t key[4] = {0x00000000, 0x00000000, 0x00000000, 0x00000000};
[/#aes_key_buff]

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

[#flash psr]
  /* config flash psr register */
  flash_psr_set(FLASH_WAIT_CYCLE_0);
[/#flash psr]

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
  crm_pll_config(CRM_PLL_SOURCE_HEXT, 31, 1, CRM_PLL_FP_1);
  crm_pllu_div_set(CRM_PLL_FU_18);
[#pll usbclk]
  crm_pllu_output_set(TRUE);
[/#pll usbclk]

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

  /* config apb2clk, the maximum frequency of APB2 clock is 192 MHz */
  crm_apb2_div_set(CRM_APB2_DIV_1);

  /* config apb1clk, the maximum frequency of APB1 clock is 192 MHz */
  crm_apb1_div_set(CRM_APB1_DIV_1);

  /* config apb3clk */
  crm_apb3_div_set(CRM_APB3_DIV_1);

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

[#clkout function]
void fb_clkout_init(void)
{
  gpio_init_type gpio_init_struct;

  crm_periph_clock_enable(CRM_GPIOA_PERIPH_CLOCK, TRUE);

  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_pins = GPIO_PINS_8;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE8, GPIO_MUX_0);

  crm_clock_out_set(CRM_CLKOUT_SCLK);
  crm_clkout_div_set(CRM_CLKOUT_DIV1_1, CRM_CLKOUT_DIV2_1);

}
[/#clkout function]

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

[#aes periph clock]
  /* enable aes periph clock */
  crm_periph_clock_enable(CRM_AES_PERIPH_CLOCK, TRUE);
[/#aes periph clock]

[#trng periph clock]
  /* enable trng periph clock */
  crm_periph_clock_enable(CRM_TRNG_PERIPH_CLOCK, TRUE);
[/#trng periph clock]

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

[#usart4 periph clock]
  /* enable usart4 periph clock */
  crm_periph_clock_enable(CRM_USART4_PERIPH_CLOCK, TRUE);
[/#usart4 periph clock]

[#usart5 periph clock]
  /* enable usart5 periph clock */
  crm_periph_clock_enable(CRM_USART5_PERIPH_CLOCK, TRUE);
[/#usart5 periph clock]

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

[#can3 periph clock]
  /* enable can3 periph clock */
  crm_periph_clock_enable(CRM_CAN3_PERIPH_CLOCK, TRUE);
[/#can3 periph clock]

[#pwc periph clock]
  /* enable pwc periph clock */
  crm_periph_clock_enable(CRM_PWC_PERIPH_CLOCK, TRUE);
[/#pwc periph clock]

[#dac periph clock]
  /* enable dac periph clock */
  crm_periph_clock_enable(CRM_DAC_PERIPH_CLOCK, TRUE);
[/#dac periph clock]

[#usart7 periph clock]
  /* enable usart7 periph clock */
  crm_periph_clock_enable(CRM_USART7_PERIPH_CLOCK, TRUE);
[/#usart7 periph clock]

[#usart8 periph clock]
  /* enable usart8 periph clock */
  crm_periph_clock_enable(CRM_USART8_PERIPH_CLOCK, TRUE);
[/#usart8 periph clock]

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

[#i2sf5 periph clock]
  /* enable i2sf5 periph clock */
  crm_periph_clock_enable(CRM_I2SF5_PERIPH_CLOCK, TRUE);
[/#i2sf5 periph clock]

[#acc periph clock]
  /* enable acc periph clock */
  crm_periph_clock_enable(CRM_ACC_PERIPH_CLOCK, TRUE);
[/#acc periph clock]

[#i2s2ext periph clock]
  /* enable i2s2ext periph clock */
  crm_periph_clock_enable(CRM_I2S2EXT_PERIPH_CLOCK, TRUE);
[/#i2s2ext periph clock]

[#i2s3ext periph clock]
  /* enable i2s3ext periph clock */
  crm_periph_clock_enable(CRM_I2S3EXT_PERIPH_CLOCK, TRUE);
[/#i2s3ext periph clock]

}
[/#config periph clock]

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
  nvic_irq_enable(ADC1_2_IRQn, 0, 0);
  nvic_irq_enable(CAN1_TX_IRQn, 0, 0);
  nvic_irq_enable(CAN1_RX_IRQn, 0, 0);
  nvic_irq_enable(CAN1_STAT_IRQn, 0, 0);
  nvic_irq_enable(CAN1_ERR_IRQn, 0, 0);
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
  nvic_irq_enable(XMC_IRQn, 0, 0);
  nvic_irq_enable(SDIO1_IRQn, 0, 0);
  nvic_irq_enable(TMR5_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(SPI3_IRQn, 0, 0);
  nvic_irq_enable(USART4_IRQn, 0, 0);
  nvic_irq_enable(USART5_IRQn, 0, 0);
  nvic_irq_enable(TMR6_DAC_IRQn, 0, 0);
  nvic_irq_enable(TMR7_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(EMAC_IRQn, 0, 0);
  nvic_irq_enable(EMAC_WKUP_IRQn, 0, 0);
  nvic_irq_enable(CAN2_TX_IRQn, 0, 0);
  nvic_irq_enable(CAN2_RX_IRQn, 0, 0);
  nvic_irq_enable(CAN2_STAT_IRQn, 0, 0);
  nvic_irq_enable(CAN2_ERR_IRQn, 0, 0);
  nvic_irq_enable(OTGFS1_IRQn, 0, 0);
  nvic_irq_enable(USART6_IRQn, 0, 0);
  nvic_irq_enable(I2C3_EVT_IRQn, 0, 0);
  nvic_irq_enable(I2C3_ERR_IRQn, 0, 0);
  nvic_irq_enable(USART7_IRQn, 0, 0);
  nvic_irq_enable(USART8_IRQn, 0, 0);
  nvic_irq_enable(SPI4_IRQn, 0, 0);
  nvic_irq_enable(QSPI1_IRQn, 0, 0);
  nvic_irq_enable(I2SF5_IRQn, 0, 0);
  nvic_irq_enable(ACC_IRQn, 0, 0);
  nvic_irq_enable(AES_IRQn, 0, 0);
  nvic_irq_enable(TRNG_IRQn, 0, 0);
  nvic_irq_enable(CAN3_TX_IRQn, 0, 0);
  nvic_irq_enable(CAN3_RX_IRQn, 0, 0);
  nvic_irq_enable(CAN3_STAT_IRQn, 0, 0);
  nvic_irq_enable(CAN3_ERR_IRQn, 0, 0);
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
[#receiver_timeout]
  usart_receiver_timeout_value_set(USART1, 0);
  usart_receiver_timeout_detection_enable(USART1, TRUE);
[/#receiver_timeout]
  usart_smartcard_guard_time_set(USART1, 0);
  usart_smartcard_nack_set(USART1, FALSE);
  usart_irda_smartcard_division_set(USART1, 1);
  usart_smartcard_mode_enable(USART1, TRUE);
[/#smartcard]
[#modbus]

[#receiver_timeout]
  usart_receiver_timeout_value_set(USART1, 0);
  usart_receiver_timeout_detection_enable(USART1, TRUE);
[/#receiver_timeout]
[#charactermatch]
  usart_id_bit_num_set(USART1, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set(USART1, 0);
  /* usart_interrupt_enable(USART1, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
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
  usart_msb_transmit_first_enable(USART1, TRUE);
  usart_dt_polarity_reverse(USART1, TRUE);
  usart_transmit_pin_polarity_reverse(USART1, TRUE);
  usart_receive_pin_polarity_reverse(USART1, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart1 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
[#receiver_timeout]
  usart_receiver_timeout_value_set(USART2, 0);
  usart_receiver_timeout_detection_enable(USART2, TRUE);
[/#receiver_timeout]
  usart_smartcard_guard_time_set(USART2, 0);
  usart_smartcard_nack_set(USART2, FALSE);
  usart_irda_smartcard_division_set(USART2, 1);
  usart_smartcard_mode_enable(USART2, TRUE);
[/#smartcard]
[#modbus]

[#receiver_timeout]
  usart_receiver_timeout_value_set(USART2, 0);
  usart_receiver_timeout_detection_enable(USART2, TRUE);
[/#receiver_timeout]
[#charactermatch]
  usart_id_bit_num_set(USART2, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set(USART2, 0);
  /* usart_interrupt_enable(USART2, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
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
  usart_msb_transmit_first_enable(USART2, TRUE);
  usart_dt_polarity_reverse(USART2, TRUE);
  usart_transmit_pin_polarity_reverse(USART2, TRUE);
  usart_receive_pin_polarity_reverse(USART2, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart2 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
[#receiver_timeout]
  usart_receiver_timeout_value_set(USART3, 0);
  usart_receiver_timeout_detection_enable(USART3, TRUE);
[/#receiver_timeout]
  usart_smartcard_guard_time_set(USART3, 0);
  usart_smartcard_nack_set(USART3, FALSE);
  usart_irda_smartcard_division_set(USART3, 1);
  usart_smartcard_mode_enable(USART3, TRUE);
[/#smartcard]
[#modbus]

[#receiver_timeout]
  usart_receiver_timeout_value_set(USART3, 0);
  usart_receiver_timeout_detection_enable(USART3, TRUE);
[/#receiver_timeout]
[#charactermatch]
  usart_id_bit_num_set(USART3, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set(USART3, 0);
  /* usart_interrupt_enable(USART3, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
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
  usart_msb_transmit_first_enable(USART3, TRUE);
  usart_dt_polarity_reverse(USART3, TRUE);
  usart_transmit_pin_polarity_reverse(USART3, TRUE);
  usart_receive_pin_polarity_reverse(USART3, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart3 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART3, TRUE);

  /* add user code begin usart3_init 2 */

  /* add user code end usart3_init 2 */
}
[/#usart3 function]

[#usart4 function]
/**
  * @brief  init usart4 function.
  * @param  none
  * @retval none
  */
void fb_usart4_init(void)
{
  /* add user code begin usart4_init 0 */

  /* add user code end usart4_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin usart4_init 1 */

  /* add user code end usart4_init 1 */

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
  usart_init(USART4, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(USART4, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(USART4, TRUE);
[/#data direction receive]
  usart_parity_selection_config(USART4, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(USART4, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(USART4, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(USART4, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(USART4, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(USART4, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(USART4, 0);
  usart_receiver_mute_enable(USART4, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(USART4, FALSE);
  usart_irda_smartcard_division_set(USART4, 1);
  usart_irda_mode_enable(USART4, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(USART4, USART_BREAK_10BITS);
  usart_lin_mode_enable(USART4, TRUE);
[/#lin]
[#smartcard]
[#receiver_timeout]
  usart_receiver_timeout_value_set(USART4, 0);
  usart_receiver_timeout_detection_enable(USART4, TRUE);
[/#receiver_timeout]
  usart_smartcard_guard_time_set(USART4, 0);
  usart_smartcard_nack_set(USART4, FALSE);
  usart_irda_smartcard_division_set(USART4, 1);
  usart_smartcard_mode_enable(USART4, TRUE);
[/#smartcard]
[#modbus]

[#receiver_timeout]
  usart_receiver_timeout_value_set(USART4, 0);
  usart_receiver_timeout_detection_enable(USART4, TRUE);
[/#receiver_timeout]
[#charactermatch]
  usart_id_bit_num_set(USART4, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set(USART4, 0);
  /* usart_interrupt_enable(USART4, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
[#rs485]
  usart_de_polarity_set(USART4, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(USART4, 0, 0);
  usart_rs485_mode_enable(USART4, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(USART4, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(USART4, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(USART4, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(USART4, TRUE);
  usart_msb_transmit_first_enable(USART4, TRUE);
  usart_dt_polarity_reverse(USART4, TRUE);
  usart_transmit_pin_polarity_reverse(USART4, TRUE);
  usart_receive_pin_polarity_reverse(USART4, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart4 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart4 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART4, TRUE);

  /* add user code begin usart4_init 2 */

  /* add user code end usart4_init 2 */
}
[/#usart4 function]

[#usart5 function]
/**
  * @brief  init usart5 function.
  * @param  none
  * @retval none
  */
void fb_usart5_init(void)
{
  /* add user code begin usart5_init 0 */

  /* add user code end usart5_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin usart5_init 1 */

  /* add user code end usart5_init 1 */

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
  usart_init(USART5, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(USART5, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(USART5, TRUE);
[/#data direction receive]
  usart_parity_selection_config(USART5, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(USART5, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(USART5, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(USART5, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(USART5, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(USART5, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(USART5, 0);
  usart_receiver_mute_enable(USART5, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(USART5, FALSE);
  usart_irda_smartcard_division_set(USART5, 1);
  usart_irda_mode_enable(USART5, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(USART5, USART_BREAK_10BITS);
  usart_lin_mode_enable(USART5, TRUE);
[/#lin]
[#smartcard]
[#receiver_timeout]
  usart_receiver_timeout_value_set(USART5, 0);
  usart_receiver_timeout_detection_enable(USART5, TRUE);
[/#receiver_timeout]
  usart_smartcard_guard_time_set(USART5, 0);
  usart_smartcard_nack_set(USART5, FALSE);
  usart_irda_smartcard_division_set(USART5, 1);
  usart_smartcard_mode_enable(USART5, TRUE);
[/#smartcard]
[#modbus]

[#receiver_timeout]
  usart_receiver_timeout_value_set(USART5, 0);
  usart_receiver_timeout_detection_enable(USART5, TRUE);
[/#receiver_timeout]
[#charactermatch]
  usart_id_bit_num_set(USART5, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set(USART5, 0);
  /* usart_interrupt_enable(USART5, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
[#rs485]
  usart_de_polarity_set(USART5, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(USART5, 0, 0);
  usart_rs485_mode_enable(USART5, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(USART5, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(USART5, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(USART5, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(USART5, TRUE);
  usart_msb_transmit_first_enable(USART5, TRUE);
  usart_dt_polarity_reverse(USART5, TRUE);
  usart_transmit_pin_polarity_reverse(USART5, TRUE);
  usart_receive_pin_polarity_reverse(USART5, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart5 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart5 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART5, TRUE);

  /* add user code begin usart5_init 2 */

  /* add user code end usart5_init 2 */
}
[/#usart5 function]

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
[#receiver_timeout]
  usart_receiver_timeout_value_set(USART6, 0);
  usart_receiver_timeout_detection_enable(USART6, TRUE);
[/#receiver_timeout]
  usart_smartcard_guard_time_set(USART6, 0);
  usart_smartcard_nack_set(USART6, FALSE);
  usart_irda_smartcard_division_set(USART6, 1);
  usart_smartcard_mode_enable(USART6, TRUE);
[/#smartcard]
[#modbus]

[#receiver_timeout]
  usart_receiver_timeout_value_set(USART6, 0);
  usart_receiver_timeout_detection_enable(USART6, TRUE);
[/#receiver_timeout]
[#charactermatch]
  usart_id_bit_num_set(USART6, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set(USART6, 0);
  /* usart_interrupt_enable(USART6, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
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
  usart_msb_transmit_first_enable(USART6, TRUE);
  usart_dt_polarity_reverse(USART6, TRUE);
  usart_transmit_pin_polarity_reverse(USART6, TRUE);
  usart_receive_pin_polarity_reverse(USART6, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart6 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart6 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART6, TRUE);

  /* add user code begin usart6_init 2 */

  /* add user code end usart6_init 2 */
}
[/#usart6 function]

[#usart7 function]
/**
  * @brief  init usart7 function.
  * @param  none
  * @retval none
  */
void fb_usart7_init(void)
{
  /* add user code begin usart7_init 0 */

  /* add user code end usart7_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin usart7_init 1 */

  /* add user code end usart7_init 1 */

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
  usart_init(USART7, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(USART7, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(USART7, TRUE);
[/#data direction receive]
  usart_parity_selection_config(USART7, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(USART7, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(USART7, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(USART7, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(USART7, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(USART7, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(USART7, 0);
  usart_receiver_mute_enable(USART7, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(USART7, FALSE);
  usart_irda_smartcard_division_set(USART7, 1);
  usart_irda_mode_enable(USART7, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(USART7, USART_BREAK_10BITS);
  usart_lin_mode_enable(USART7, TRUE);
[/#lin]
[#smartcard]
[#receiver_timeout]
  usart_receiver_timeout_value_set(USART7, 0);
  usart_receiver_timeout_detection_enable(USART7, TRUE);
[/#receiver_timeout]
  usart_smartcard_guard_time_set(USART7, 0);
  usart_smartcard_nack_set(USART7, FALSE);
  usart_irda_smartcard_division_set(USART7, 1);
  usart_smartcard_mode_enable(USART7, TRUE);
[/#smartcard]
[#modbus]

[#receiver_timeout]
  usart_receiver_timeout_value_set(USART7, 0);
  usart_receiver_timeout_detection_enable(USART7, TRUE);
[/#receiver_timeout]
[#charactermatch]
  usart_id_bit_num_set(USART7, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set(USART7, 0);
  /* usart_interrupt_enable(USART7, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
[#rs485]
  usart_de_polarity_set(USART7, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(USART7, 0, 0);
  usart_rs485_mode_enable(USART7, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(USART7, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(USART7, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(USART7, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(USART7, TRUE);
  usart_msb_transmit_first_enable(USART7, TRUE);
  usart_dt_polarity_reverse(USART7, TRUE);
  usart_transmit_pin_polarity_reverse(USART7, TRUE);
  usart_receive_pin_polarity_reverse(USART7, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart7 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart7 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART7, TRUE);

  /* add user code begin usart7_init 2 */

  /* add user code end usart7_init 2 */
}
[/#usart7 function]

[#usart8 function]
/**
  * @brief  init usart8 function.
  * @param  none
  * @retval none
  */
void fb_usart8_init(void)
{
  /* add user code begin usart8_init 0 */

  /* add user code end usart8_init 0 */

  gpio_init_type gpio_init_struct;
  gpio_default_para_init(&gpio_init_struct);

  /* add user code begin usart8_init 1 */

  /* add user code end usart8_init 1 */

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
  usart_init(USART8, 115200, USART_DATA_8BITS, USART_STOP_1_BIT);
[#data direction trans]
  usart_transmitter_enable(USART8, TRUE);
[/#data direction trans]
[#data direction receive]
  usart_receiver_enable(USART8, TRUE);
[/#data direction receive]
  usart_parity_selection_config(USART8, USART_PARITY_NONE);

[#usart clock config]
  usart_clock_config(USART8, USART_CLOCK_POLARITY_LOW, USART_CLOCK_PHASE_1EDGE, USART_CLOCK_LAST_BIT_NONE);
  usart_clock_enable(USART8, TRUE);
[/#usart clock config]
[#half duplex]
  usart_single_line_halfduplex_select(USART8, TRUE);
[/#half duplex]
[#receiver mute]
  usart_wakeup_mode_set(USART8, USART_WAKEUP_BY_IDLE_FRAME);
  usart_id_bit_num_set(USART8, USART_ID_FIXED_4_BIT);
  usart_wakeup_id_set(USART8, 0);
  usart_receiver_mute_enable(USART8, TRUE);
[/#receiver mute]
[#irda]
  usart_irda_low_power_enable(USART8, FALSE);
  usart_irda_smartcard_division_set(USART8, 1);
  usart_irda_mode_enable(USART8, TRUE);
[/#irda]
[#lin]
  usart_break_bit_num_set(USART8, USART_BREAK_10BITS);
  usart_lin_mode_enable(USART8, TRUE);
[/#lin]
[#smartcard]
[#receiver_timeout]
  usart_receiver_timeout_value_set(USART8, 0);
  usart_receiver_timeout_detection_enable(USART8, TRUE);
[/#receiver_timeout]
  usart_smartcard_guard_time_set(USART8, 0);
  usart_smartcard_nack_set(USART8, FALSE);
  usart_irda_smartcard_division_set(USART8, 1);
  usart_smartcard_mode_enable(USART8, TRUE);
[/#smartcard]
[#modbus]

[#receiver_timeout]
  usart_receiver_timeout_value_set(USART8, 0);
  usart_receiver_timeout_detection_enable(USART8, TRUE);
[/#receiver_timeout]
[#charactermatch]
  usart_id_bit_num_set(USART8, USART_ID_RELATED_DATA_BIT);
  usart_wakeup_id_set(USART8, 0);
  /* usart_interrupt_enable(USART8, USART_CMDIE_INT, TRUE); */
[/#charactermatch]
[/#modbus]
[#rs485]
  usart_de_polarity_set(USART8, USART_DE_POLARITY_HIGH);
  usart_rs485_delay_time_config(USART8, 0, 0);
  usart_rs485_mode_enable(USART8, TRUE);
[/#rs485]
[#dma transmitter]
  usart_dma_transmitter_enable(USART8, TRUE);
[/#dma transmitter]
[#dma receiver]
  usart_dma_receiver_enable(USART8, TRUE);
[/#dma receiver]
  usart_hardware_flow_control_set(USART8, USART_HARDWARE_FLOW_NONE);

  usart_transmit_receive_pin_swap(USART8, TRUE);
  usart_msb_transmit_first_enable(USART8, TRUE);
  usart_dt_polarity_reverse(USART8, TRUE);
  usart_transmit_pin_polarity_reverse(USART8, TRUE);
  usart_receive_pin_polarity_reverse(USART8, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart8 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart8 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART8, TRUE);

  /* add user code begin usart8_init 2 */

  /* add user code end usart8_init 2 */
}
[/#usart8 function]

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
   * Add the user's wake-up handler code into the below function in the vn48c68x_int.c file.
   *     --void EMAC_WKUP_IRQHandler(void)
   */

[/#wakeup interrupt remarks]
[/#exint wakeup]

[#interrupt remarks]
  /**
   * Users need to configure emac interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding emac interrupt.
   *     --emac_dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  sdio_power_set(SDIO1, SDIO_POWER_ON);
  sdio_clock_enable(SDIO1, TRUE);

  /* add user code begin sdio1_init 2 */

  /* add user code end sdio1_init 2 */
}
[/#sdio1 function]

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

[#analog filter enable]
  i2c_analog_filter_enable(I2C1, TRUE);
[/#analog filter enable]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#analog filter enable]
  i2c_analog_filter_enable(I2C2, TRUE);
[/#analog filter enable]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#analog filter enable]
  i2c_analog_filter_enable(I2C3, TRUE);
[/#analog filter enable]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
  can_bittime_type can_bittime_struct;
[#have_filter]
  can_filter_config_type can_filter_struct;
[/#have_filter]

  /* add user code begin can1_init 1 */

  /* add user code end can1_init 1 */

  gpio_default_para_init(&gpio_init_struct);

[#tx pin]
  /* configure the CAN1 TX pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tx pin]

[#rx pin]
  /* configure the CAN1 RX pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#rx pin]

[#stb pin]
  /* configure the CAN1 STB pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#stb pin]

  /* configure the can clock source */
  crm_can_clock_select(CRM_CAN1, CRM_CAN_CLOCK_SOURCE_HEXT);

  /* hold the controller in reset while its bit time and filters are set */
  can_software_reset(CAN1, TRUE);

  /* configure the bit time */
  can_bittime_default_para_init(&can_bittime_struct);
  /* nominal bit rate = can clock / (bittime_div * (ac_bts1_size + ac_bts2_size)) */
  can_bittime_struct.bittime_div = 2;
  can_bittime_struct.ac_bts1_size = 12;
  can_bittime_struct.ac_bts2_size = 4;
  can_bittime_struct.ac_rsaw_size = 4;
[#fd_param_1]
  /* data bit rate = can clock / (bittime_div * (fd_bts1_size + fd_bts2_size)) */
  can_bittime_struct.fd_bts1_size  = 6;
  can_bittime_struct.fd_bts2_size = 2;
  can_bittime_struct.fd_rsaw_size = 2;
  can_bittime_struct.fd_ssp_offset = 7;
[/#fd_param_1]
  can_bittime_set(CAN1, &can_bittime_struct);

[#fd_param_2]
  /* frames in the CAN FD protocol of ISO 11898-1:2015 */
  can_fd_iso_mode_enable(CAN1, TRUE);
[/#fd_param_2]
[#Enable_Filter]
  /*can_filter_0_config-----------------------------------------------------------*/
  can_filter_default_para_init(&can_filter_struct);
  can_filter_struct.mask_para.id_type = FALSE;
  can_filter_struct.code_para.id_type = CAN_ID_STANDARD;
  can_filter_struct.mask_para.id = 0x7FF;
  can_filter_struct.code_para.id = 0x0;
  can_filter_struct.mask_para.data_length = 0xF;
  can_filter_struct.code_para.data_length = 0;
  can_filter_struct.mask_para.frame_type = TRUE;
  can_filter_struct.code_para.frame_type = CAN_FRAME_DATA;
  can_filter_struct.mask_para.recv_frame = TRUE;
  can_filter_struct.code_para.recv_frame = CAN_RECV_NORMAL;
[#fd_param_3]
  can_filter_struct.mask_para.fd_format = TRUE;
  can_filter_struct.code_para.fd_format = CAN_FORMAT_CLASSIC;
  can_filter_struct.mask_para.fd_rate_switch = TRUE;
  can_filter_struct.code_para.fd_rate_switch = CAN_BRS_OFF;
  can_filter_struct.mask_para.fd_error_state = TRUE;
  can_filter_struct.code_para.fd_error_state = CAN_ESI_ACTIVE;
[/#fd_param_3]
  can_filter_set(CAN1, CAN_FILTER_NUM_0, &can_filter_struct);
[/#Enable_Filter]

  /* leave the reset mode */
  can_software_reset(CAN1, FALSE);
[#Enable_Filter_Set]
  can_filter_enable(CAN1, CAN_FILTER_NUM_0, TRUE);
[/#Enable_Filter_Set]

  /* configure the base settings */
  can_retransmission_limit_set(CAN1, CAN_RE_TRANS_TIMES_UNLIMIT);
  can_rearbitration_limit_set(CAN1, CAN_RE_ARBI_TIMES_UNLIMIT);
  can_mode_set(CAN1, CAN_MODE_COMMUNICATE);
  can_stb_transmit_mode_set(CAN1, CAN_STB_TRANSMIT_BY_FIFO);
  can_rxbuf_warning_set(CAN1, 3);
  can_rxbuf_overflow_mode_set(CAN1, CAN_RXBUF_OVERFLOW_BE_OVWR)
  can_error_warning_set(CAN1, 10);
  can_restricted_operation_enable(CAN1, FALSE);
  can_receive_all_enable(CAN1, FALSE);

[#Timestamp]
  /* time stamp of the frames */
  can_timestamp_position_set(CAN1, CAN_TIMESTAMP_AT_SOF);
  can_timestamp_enable(CAN1, TRUE);
  scfg_can_timestamp_source_set(SCFG_CAN1, SCFG_CAN_TIMESTAMP_TMR3);
[/#Timestamp]

[#Enable_TTCAN]
  /* reference message of the time-triggered communication */
  can_ttcan_ref_message_set(CAN1, CAN_ID_EXTENDED, 0x1FFFFFFF);
  /* transmit buffer of the triggered frames */
  can_ttcan_txbuf_enable(CAN1, TRUE);
  /* divider of the cycle timer */
  can_ttcan_timer_div_set(CAN1, CAN_TTCAN_TIMER_DIV_8);
  /* start the time-triggered communication */
  can_ttcan_enable(CAN1, TRUE);
[/#Enable_TTCAN]

[#Transceiver_standby_mode]
  can_standby_mode_enable(CAN1, TRUE);
[/#Transceiver_standby_mode]

[#interrupt remarks]
  /**
   * Users need to configure can1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding can1 interrupt.
   *     --can_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

[#interrupt CANn_RX_IRQ]
  /* receive interrupt sources */
  //can_interrupt_enable(CAN1, CAN_RAFIE_INT|CAN_RFIE_INT|CAN_ROIE_INT|CAN_RIE_INT, TRUE);
[/#interrupt CANn_RX_IRQ]
[#interrupt CANn_TX_IRQ]
  /* transmit interrupt sources */
  //can_interrupt_enable(CAN1, CAN_TSIE_INT|CAN_TPIE_INT|CAN_AIE_INT|CAN_ALIE_INT, TRUE);
[/#interrupt CANn_TX_IRQ]
[#interrupt CANn_ERR_IRQ]
  /* error interrupt sources */
  //can_interrupt_enable(CAN1, CAN_BEIE_INT|CAN_EIE_INT|CAN_EPIE_INT, TRUE);
[/#interrupt CANn_ERR_IRQ]
[#interrupt CANn_STAT_IRQ]
  /* status interrupt sources */
  //can_interrupt_enable(CAN1, CAN_TTIE_INT|CAN_TEIE_INT|CAN_WTIE_INT, TRUE);
[/#interrupt CANn_STAT_IRQ]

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
  can_bittime_type can_bittime_struct;
[#have_filter]
  can_filter_config_type can_filter_struct;
[/#have_filter]

  /* add user code begin can2_init 1 */

  /* add user code end can2_init 1 */

  gpio_default_para_init(&gpio_init_struct);

[#tx pin]
  /* configure the CAN2 TX pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tx pin]

[#rx pin]
  /* configure the CAN2 RX pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#rx pin]

[#stb pin]
  /* configure the CAN2 STB pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#stb pin]

  /* configure the can clock source */
  crm_can_clock_select(CRM_CAN2, CRM_CAN_CLOCK_SOURCE_HEXT);

  /* hold the controller in reset while its bit time and filters are set */
  can_software_reset(CAN2, TRUE);

  /* configure the bit time */
  can_bittime_default_para_init(&can_bittime_struct);
  /* nominal bit rate = can clock / (bittime_div * (ac_bts1_size + ac_bts2_size)) */
  can_bittime_struct.bittime_div = 2;
  can_bittime_struct.ac_bts1_size = 12;
  can_bittime_struct.ac_bts2_size = 4;
  can_bittime_struct.ac_rsaw_size = 4;
[#fd_param_1]
  /* data bit rate = can clock / (bittime_div * (fd_bts1_size + fd_bts2_size)) */
  can_bittime_struct.fd_bts1_size  = 6;
  can_bittime_struct.fd_bts2_size = 2;
  can_bittime_struct.fd_rsaw_size = 2;
  can_bittime_struct.fd_ssp_offset = 7;
[/#fd_param_1]
  can_bittime_set(CAN2, &can_bittime_struct);

[#fd_param_2]
  /* frames in the CAN FD protocol of ISO 11898-1:2015 */
  can_fd_iso_mode_enable(CAN2, TRUE);
[/#fd_param_2]
[#Enable_Filter]
  /*can_filter_0_config-----------------------------------------------------------*/
  can_filter_default_para_init(&can_filter_struct);
  can_filter_struct.mask_para.id_type = FALSE;
  can_filter_struct.code_para.id_type = CAN_ID_STANDARD;
  can_filter_struct.mask_para.id = 0x7FF;
  can_filter_struct.code_para.id = 0x0;
  can_filter_struct.mask_para.data_length = 0xF;
  can_filter_struct.code_para.data_length = 0;
  can_filter_struct.mask_para.frame_type = TRUE;
  can_filter_struct.code_para.frame_type = CAN_FRAME_DATA;
  can_filter_struct.mask_para.recv_frame = TRUE;
  can_filter_struct.code_para.recv_frame = CAN_RECV_NORMAL;
[#fd_param_3]
  can_filter_struct.mask_para.fd_format = TRUE;
  can_filter_struct.code_para.fd_format = CAN_FORMAT_CLASSIC;
  can_filter_struct.mask_para.fd_rate_switch = TRUE;
  can_filter_struct.code_para.fd_rate_switch = CAN_BRS_OFF;
  can_filter_struct.mask_para.fd_error_state = TRUE;
  can_filter_struct.code_para.fd_error_state = CAN_ESI_ACTIVE;
[/#fd_param_3]
  can_filter_set(CAN2, CAN_FILTER_NUM_0, &can_filter_struct);
[/#Enable_Filter]

  /* leave the reset mode */
  can_software_reset(CAN2, FALSE);
[#Enable_Filter_Set]
  can_filter_enable(CAN2, CAN_FILTER_NUM_0, TRUE);
[/#Enable_Filter_Set]

  /* configure the base settings */
  can_retransmission_limit_set(CAN2, CAN_RE_TRANS_TIMES_UNLIMIT);
  can_rearbitration_limit_set(CAN2, CAN_RE_ARBI_TIMES_UNLIMIT);
  can_mode_set(CAN2, CAN_MODE_COMMUNICATE);
  can_stb_transmit_mode_set(CAN2, CAN_STB_TRANSMIT_BY_FIFO);
  can_rxbuf_warning_set(CAN2, 3);
  can_rxbuf_overflow_mode_set(CAN2, CAN_RXBUF_OVERFLOW_BE_OVWR)
  can_error_warning_set(CAN2, 10);
  can_restricted_operation_enable(CAN2, FALSE);
  can_receive_all_enable(CAN2, FALSE);

[#Timestamp]
  /* time stamp of the frames */
  can_timestamp_position_set(CAN2, CAN_TIMESTAMP_AT_SOF);
  can_timestamp_enable(CAN2, TRUE);
  scfg_can_timestamp_source_set(SCFG_CAN2, SCFG_CAN_TIMESTAMP_TMR3);
[/#Timestamp]

[#Enable_TTCAN]
  /* reference message of the time-triggered communication */
  can_ttcan_ref_message_set(CAN2, CAN_ID_EXTENDED, 0x1FFFFFFF);
  /* transmit buffer of the triggered frames */
  can_ttcan_txbuf_enable(CAN2, TRUE);
  /* divider of the cycle timer */
  can_ttcan_timer_div_set(CAN2, CAN_TTCAN_TIMER_DIV_8);
  /* start the time-triggered communication */
  can_ttcan_enable(CAN2, TRUE);
[/#Enable_TTCAN]

[#Transceiver_standby_mode]
  can_standby_mode_enable(CAN2, TRUE);
[/#Transceiver_standby_mode]

[#interrupt remarks]
  /**
   * Users need to configure can2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding can2 interrupt.
   *     --can_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

[#interrupt CANn_RX_IRQ]
  /* receive interrupt sources */
  //can_interrupt_enable(CAN2, CAN_RAFIE_INT|CAN_RFIE_INT|CAN_ROIE_INT|CAN_RIE_INT, TRUE);
[/#interrupt CANn_RX_IRQ]
[#interrupt CANn_TX_IRQ]
  /* transmit interrupt sources */
  //can_interrupt_enable(CAN2, CAN_TSIE_INT|CAN_TPIE_INT|CAN_AIE_INT|CAN_ALIE_INT, TRUE);
[/#interrupt CANn_TX_IRQ]
[#interrupt CANn_ERR_IRQ]
  /* error interrupt sources */
  //can_interrupt_enable(CAN2, CAN_BEIE_INT|CAN_EIE_INT|CAN_EPIE_INT, TRUE);
[/#interrupt CANn_ERR_IRQ]
[#interrupt CANn_STAT_IRQ]
  /* status interrupt sources */
  //can_interrupt_enable(CAN2, CAN_TTIE_INT|CAN_TEIE_INT|CAN_WTIE_INT, TRUE);
[/#interrupt CANn_STAT_IRQ]

  /* add user code begin can2_init 2 */

  /* add user code end can2_init 2 */
}
[/#can2 function]

[#can3 function]
/**
  * @brief  init can3 function.
  * @param  none
  * @retval none
  */
void fb_can3_init(void)
{
  /* add user code begin can3_init 0 */

  /* add user code end can3_init 0 */

  gpio_init_type gpio_init_struct;
  can_bittime_type can_bittime_struct;
[#have_filter]
  can_filter_config_type can_filter_struct;
[/#have_filter]

  /* add user code begin can3_init 1 */

  /* add user code end can3_init 1 */

  gpio_default_para_init(&gpio_init_struct);

[#tx pin]
  /* configure the CAN3 TX pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tx pin]

[#rx pin]
  /* configure the CAN3 RX pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#rx pin]

[#stb pin]
  /* configure the CAN3 STB pin */
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#stb pin]

  /* configure the can clock source */
  crm_can_clock_select(CRM_CAN3, CRM_CAN_CLOCK_SOURCE_HEXT);

  /* hold the controller in reset while its bit time and filters are set */
  can_software_reset(CAN3, TRUE);

  /* configure the bit time */
  can_bittime_default_para_init(&can_bittime_struct);
  /* nominal bit rate = can clock / (bittime_div * (ac_bts1_size + ac_bts2_size)) */
  can_bittime_struct.bittime_div = 2;
  can_bittime_struct.ac_bts1_size = 12;
  can_bittime_struct.ac_bts2_size = 4;
  can_bittime_struct.ac_rsaw_size = 4;
[#fd_param_1]
  /* data bit rate = can clock / (bittime_div * (fd_bts1_size + fd_bts2_size)) */
  can_bittime_struct.fd_bts1_size  = 6;
  can_bittime_struct.fd_bts2_size = 2;
  can_bittime_struct.fd_rsaw_size = 2;
  can_bittime_struct.fd_ssp_offset = 7;
[/#fd_param_1]
  can_bittime_set(CAN3, &can_bittime_struct);

[#fd_param_2]
  /* frames in the CAN FD protocol of ISO 11898-1:2015 */
  can_fd_iso_mode_enable(CAN3, TRUE);
[/#fd_param_2]
[#Enable_Filter]
  /*can_filter_0_config-----------------------------------------------------------*/
  can_filter_default_para_init(&can_filter_struct);
  can_filter_struct.mask_para.id_type = FALSE;
  can_filter_struct.code_para.id_type = CAN_ID_STANDARD;
  can_filter_struct.mask_para.id = 0x7FF;
  can_filter_struct.code_para.id = 0x0;
  can_filter_struct.mask_para.data_length = 0xF;
  can_filter_struct.code_para.data_length = 0;
  can_filter_struct.mask_para.frame_type = TRUE;
  can_filter_struct.code_para.frame_type = CAN_FRAME_DATA;
  can_filter_struct.mask_para.recv_frame = TRUE;
  can_filter_struct.code_para.recv_frame = CAN_RECV_NORMAL;
[#fd_param_3]
  can_filter_struct.mask_para.fd_format = TRUE;
  can_filter_struct.code_para.fd_format = CAN_FORMAT_CLASSIC;
  can_filter_struct.mask_para.fd_rate_switch = TRUE;
  can_filter_struct.code_para.fd_rate_switch = CAN_BRS_OFF;
  can_filter_struct.mask_para.fd_error_state = TRUE;
  can_filter_struct.code_para.fd_error_state = CAN_ESI_ACTIVE;
[/#fd_param_3]
  can_filter_set(CAN3, CAN_FILTER_NUM_0, &can_filter_struct);
[/#Enable_Filter]

  /* leave the reset mode */
  can_software_reset(CAN3, FALSE);
[#Enable_Filter_Set]
  can_filter_enable(CAN3, CAN_FILTER_NUM_0, TRUE);
[/#Enable_Filter_Set]

  /* configure the base settings */
  can_retransmission_limit_set(CAN3, CAN_RE_TRANS_TIMES_UNLIMIT);
  can_rearbitration_limit_set(CAN3, CAN_RE_ARBI_TIMES_UNLIMIT);
  can_mode_set(CAN3, CAN_MODE_COMMUNICATE);
  can_stb_transmit_mode_set(CAN3, CAN_STB_TRANSMIT_BY_FIFO);
  can_rxbuf_warning_set(CAN3, 3);
  can_rxbuf_overflow_mode_set(CAN3, CAN_RXBUF_OVERFLOW_BE_OVWR)
  can_error_warning_set(CAN3, 10);
  can_restricted_operation_enable(CAN3, FALSE);
  can_receive_all_enable(CAN3, FALSE);

[#Timestamp]
  /* time stamp of the frames */
  can_timestamp_position_set(CAN3, CAN_TIMESTAMP_AT_SOF);
  can_timestamp_enable(CAN3, TRUE);
  scfg_can_timestamp_source_set(SCFG_CAN3, SCFG_CAN_TIMESTAMP_TMR3);
[/#Timestamp]

[#Enable_TTCAN]
  /* reference message of the time-triggered communication */
  can_ttcan_ref_message_set(CAN3, CAN_ID_EXTENDED, 0x1FFFFFFF);
  /* transmit buffer of the triggered frames */
  can_ttcan_txbuf_enable(CAN3, TRUE);
  /* divider of the cycle timer */
  can_ttcan_timer_div_set(CAN3, CAN_TTCAN_TIMER_DIV_8);
  /* start the time-triggered communication */
  can_ttcan_enable(CAN3, TRUE);
[/#Enable_TTCAN]

[#Transceiver_standby_mode]
  can_standby_mode_enable(CAN3, TRUE);
[/#Transceiver_standby_mode]

[#interrupt remarks]
  /**
   * Users need to configure can3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding can3 interrupt.
   *     --can_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

[#interrupt CANn_RX_IRQ]
  /* receive interrupt sources */
  //can_interrupt_enable(CAN3, CAN_RAFIE_INT|CAN_RFIE_INT|CAN_ROIE_INT|CAN_RIE_INT, TRUE);
[/#interrupt CANn_RX_IRQ]
[#interrupt CANn_TX_IRQ]
  /* transmit interrupt sources */
  //can_interrupt_enable(CAN3, CAN_TSIE_INT|CAN_TPIE_INT|CAN_AIE_INT|CAN_ALIE_INT, TRUE);
[/#interrupt CANn_TX_IRQ]
[#interrupt CANn_ERR_IRQ]
  /* error interrupt sources */
  //can_interrupt_enable(CAN3, CAN_BEIE_INT|CAN_EIE_INT|CAN_EPIE_INT, TRUE);
[/#interrupt CANn_ERR_IRQ]
[#interrupt CANn_STAT_IRQ]
  /* status interrupt sources */
  //can_interrupt_enable(CAN3, CAN_TTIE_INT|CAN_TEIE_INT|CAN_WTIE_INT, TRUE);
[/#interrupt CANn_STAT_IRQ]

  /* add user code begin can3_init 2 */

  /* add user code end can3_init 2 */
}
[/#can3 function]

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
[/#clk pin]

[#ne1 pin]
  /* configure the XMC NE1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#ne1 pin]

[#nce2 pin]
  /* configure the XMC NCE2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#nce2 pin]

[#ne4 pin]
  /* configure the XMC NE4 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#ne4 pin]

[#noe pin]
  /* configure the XMC NOE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#noe pin]

[#nwe pin]
  /* configure the XMC NWE pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#nwe pin]

[#nadv pin]
  /* configure the XMC NADV pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#nadv pin]

[#nwait pin]
  /* configure the XMC NWAIT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#nwait pin]

[#lb pin]
  /* configure the XMC LB pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#lb pin]

[#ub pin]
  /* configure the XMC UB pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#ub pin]

[#ax pin]
  /* configure the XMC Ax pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#ax pin]

[#dx pin]
  /* configure the XMC Dx pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#dx pin]

[#gpio gmux]
  gpio_pin_remap_config(XMC_GMUX_0001, TRUE);
[/#gpio gmux]
[#nadv gmux]
  gpio_pin_remap_config(XMC_NADV_GMUX, TRUE);
[/#nadv gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
  adc_dma_request_repeat_enable(ADC1, FALSE);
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#trigger_conversion_fail_auto_conversion_abort]
  /* abort the conversions when a trigger fails to convert */
  adc_convert_fail_auto_abort_enable(ADC1, TRUE);
[/#trigger_conversion_fail_auto_conversion_abort]

[#trigger_convert_fail_interrupt]
  adc_interrupt_enable(ADC1, ADC_TCF_INT, TRUE);
[/#trigger_convert_fail_interrupt]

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
  adc_dma_request_repeat_enable(ADC2, FALSE);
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#trigger_conversion_fail_auto_conversion_abort]
  /* abort the conversions when a trigger fails to convert */
  adc_convert_fail_auto_abort_enable(ADC2, TRUE);
[/#trigger_conversion_fail_auto_conversion_abort]

[#trigger_convert_fail_interrupt]
  adc_interrupt_enable(ADC2, ADC_TCF_INT, TRUE);
[/#trigger_convert_fail_interrupt]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch2 pin]
  /* configure the CH2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch2 pin]

[#ch3 pin]
  /* configure the CH3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch3 pin]

[#ch4 pin]
  /* configure the CH4 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch4 pin]

[#ext pin]
  /* configure the EXT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ext pin]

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
[#is3 otghs]
  tmr_iremap_config(TMR2, TMR2_OTG_HS_SOF);
[/#is3 otghs]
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch2 pin]
  /* configure the CH2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch2 pin]

[#ch3 pin]
  /* configure the CH3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch3 pin]

[#ch4 pin]
  /* configure the CH4 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch4 pin]

[#ext pin]
  /* configure the EXT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ext pin]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch2 pin]
  /* configure the CH2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch2 pin]

[#ch3 pin]
  /* configure the CH3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch3 pin]

[#ch4 pin]
  /* configure the CH4 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch4 pin]

[#ext pin]
  /* configure the EXT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ext pin]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch2 pin]
  /* configure the CH2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch2 pin]

[#ch3 pin]
  /* configure the CH3 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch3 pin]

[#ch4 pin]
  /* configure the CH4 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch4 pin]

[#tmr5ch4 gmux]
  gpio_pin_remap_config(TMR5CH4_MUX, TRUE);
[/#tmr5ch4 gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr9_init 1 */

  /* add user code end tmr9_init 1 */

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch1c pin]
  /* configure the CH1C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1c pin]

[#ch2 pin]
  /* configure the CH2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch2 pin]

[#ch2c pin]
  /* configure the CH2C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch2c pin]

[#brk pin]
  /* configure the BRK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#brk pin]

  /* configure counter settings */
  tmr_base_init(TMR9, 65535, 0);
  tmr_cnt_dir_set(TMR9, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR9, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR9, 0);
  tmr_period_buffer_enable(TMR9, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR9, FALSE);
  tmr_primary_mode_select(TMR9, TMR_PRIMARY_SEL_RESET);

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

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR9, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR9, TRUE);
[/#enable channel buffer]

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

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR9, TRUE);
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
  tmr_brkdt_config(TMR9, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR9, 0);
[/#break and dead-time settings]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR9, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR9, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR9, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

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

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR9, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR9, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR9, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_hall]
  /* configure dma hall */
  tmr_dma_request_enable(TMR9, TMR_HALL_DMA_REQUEST, TRUE);
[/#dma_hall]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR9, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr9 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr9 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr10_init 1 */

  /* add user code end tmr10_init 1 */

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch1c pin]
  /* configure the CH1C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1c pin]

[#brk pin]
  /* configure the BRK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#brk pin]

  /* configure counter settings */
  tmr_base_init(TMR10, 65535, 0);
  tmr_cnt_dir_set(TMR10, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR10, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR10, 0);
  tmr_period_buffer_enable(TMR10, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR10, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR10, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR10, TRUE);
[/#enable channel buffer]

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

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR10, TRUE);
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
  tmr_brkdt_config(TMR10, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR10, 0);
[/#break and dead-time settings]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR10, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR10, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]

[#interrupt remarks]
  /**
   * Users need to configure tmr10 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr10 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr11_init 1 */

  /* add user code end tmr11_init 1 */

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch1c pin]
  /* configure the CH1C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1c pin]

[#brk pin]
  /* configure the BRK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#brk pin]

  /* configure counter settings */
  tmr_base_init(TMR11, 65535, 0);
  tmr_cnt_dir_set(TMR11, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR11, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR11, 0);
  tmr_period_buffer_enable(TMR11, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR11, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR11, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR11, TRUE);
[/#enable channel buffer]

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

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR11, TRUE);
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
  tmr_brkdt_config(TMR11, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR11, 0);
[/#break and dead-time settings]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR11, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR11, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]

[#interrupt remarks]
  /**
   * Users need to configure tmr11 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr11 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr12_init 1 */

  /* add user code end tmr12_init 1 */

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch1c pin]
  /* configure the CH1C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1c pin]

[#ch2 pin]
  /* configure the CH2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch2 pin]

[#ch2c pin]
  /* configure the CH2C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch2c pin]

[#brk pin]
  /* configure the BRK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#brk pin]

  /* configure counter settings */
  tmr_base_init(TMR12, 65535, 0);
  tmr_cnt_dir_set(TMR12, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR12, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR12, 0);
  tmr_period_buffer_enable(TMR12, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR12, FALSE);
  tmr_primary_mode_select(TMR12, TMR_PRIMARY_SEL_RESET);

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

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR12, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR12, TRUE);
[/#enable channel buffer]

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

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR12, TRUE);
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
  tmr_brkdt_config(TMR12, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR12, 0);
[/#break and dead-time settings]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR12, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR12, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR12, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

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

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR12, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR12, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR12, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_hall]
  /* configure dma hall */
  tmr_dma_request_enable(TMR12, TMR_HALL_DMA_REQUEST, TRUE);
[/#dma_hall]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR12, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr12 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr12 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr13_init 1 */

  /* add user code end tmr13_init 1 */

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch1c pin]
  /* configure the CH1C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1c pin]

[#brk pin]
  /* configure the BRK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#brk pin]

  /* configure counter settings */
  tmr_base_init(TMR13, 65535, 0);
  tmr_cnt_dir_set(TMR13, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR13, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR13, 0);
  tmr_period_buffer_enable(TMR13, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR13, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR13, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR13, TRUE);
[/#enable channel buffer]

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

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR13, TRUE);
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
  tmr_brkdt_config(TMR13, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR13, 0);
[/#break and dead-time settings]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR13, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR13, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]

[#interrupt remarks]
  /**
   * Users need to configure tmr13 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr13 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#tmr_brkdt_struct]
  tmr_brkdt_config_type tmr_brkdt_struct;
[/#tmr_brkdt_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin tmr14_init 1 */

  /* add user code end tmr14_init 1 */

[#ch1 pin]
  /* configure the CH1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1 pin]

[#ch1c pin]
  /* configure the CH1C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch1c pin]

[#brk pin]
  /* configure the BRK pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#brk pin]

  /* configure counter settings */
  tmr_base_init(TMR14, 65535, 0);
  tmr_cnt_dir_set(TMR14, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR14, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR14, 0);
  tmr_period_buffer_enable(TMR14, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR14, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR14, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR14, TRUE);
[/#enable channel buffer]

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
[#channel 1 input remap]
  tmr_iremap_config(TMR14, TMR14_ERTCCLK);
[/#channel 1 input remap]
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

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR14, TRUE);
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
  tmr_brkdt_config(TMR14, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR14, 0);
[/#break and dead-time settings]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR14, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR14, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]

[#interrupt remarks]
  /**
   * Users need to configure tmr14 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr14 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr14 */
  tmr_counter_enable(TMR14, TRUE);

  /* add user code begin tmr14_init 2 */

  /* add user code end tmr14_init 2 */
}
[/#tmr14 function]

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

[#out pin]
  /* configure the ERTC_OUT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#out pin]

[#tamp1 pin]
  /* configure the ERTC_TAMP1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tamp1 pin]

[#tamp2 pin]
  /* configure the ERTC_TAMP2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#tamp2 pin]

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
  /* add the user's interrupt handler code into ERTCAlarm_IRQHandler() in the vn48c68x_int.c file */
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
  /* add the user's interrupt handler code into ERTCAlarm_IRQHandler() in the vn48c68x_int.c file */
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
  /* add the user's interrupt handler code into ERTC_WKUP_IRQHandler() in the vn48c68x_int.c file */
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
  /* add the user's interrupt handler code into TAMP_STAMP_IRQHandler() in the vn48c68x_int.c file */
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
  /* add the user's interrupt handler code into TAMP_STAMP_IRQHandler() in the vn48c68x_int.c file */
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

[#wakeup_pin1_polarity]
  pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_1, PWC_RISING_EDGE_WAKEUP);
[/#wakeup_pin1_polarity]
[#wakeup_pin2_polarity]
  pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_2, PWC_RISING_EDGE_WAKEUP);
[/#wakeup_pin2_polarity]
[#wakeup_pin4_polarity]
  pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_4, PWC_RISING_EDGE_WAKEUP);
[/#wakeup_pin4_polarity]
[#wakeup_pin5_polarity]
  pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_5, PWC_RISING_EDGE_WAKEUP);
[/#wakeup_pin5_polarity]
[#wakeup_pin6_polarity]
  pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_6, PWC_RISING_EDGE_WAKEUP);
[/#wakeup_pin6_polarity]
[#wakeup_pin7_polarity]
  pwc_wakeup_pin_polarity_select(PWC_WAKEUP_PIN_7, PWC_RISING_EDGE_WAKEUP);
[/#wakeup_pin7_polarity]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
   *     --void PVM_IRQHandler(void)
   */
[/#interrupt remarks]
[#pvm_special]
  {
    uint32_t timeout = 0xFFFF;
    while((exint_flag_get(EXINT_LINE_16) == RESET) && (timeout-- != 0));
  }
  exint_flag_clear(EXINT_LINE_16);
[/#pvm_special]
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  /* add user code begin qspi1_init 2 */

  /* add user code end qspi1_init 2 */
}
[/#qspi1 function]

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

  scfg_i2s_full_duplex_config(SCFG_FULL_DUPLEX_I2S_NONE);

[#pvm_lock]
  scfg_pvm_lock_enable(TRUE);
[/#pvm_lock]

[#sram_lock]
  scfg_sram_operr_lock_enable(TRUE);
[/#sram_lock]

[#cpu_lock]
  scfg_lockup_enable(TRUE);
[/#cpu_lock]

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

[#pb3_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB3, TRUE);
[/#pb3_ultra]

[#pb9_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB9, TRUE);
[/#pb9_ultra]

[#pb10_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB10, TRUE);
[/#pb10_ultra]

[#pb8_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB8, TRUE);
[/#pb8_ultra]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

[#ext init]
  i2s_init_struct.operation_mode = I2S_MODE_SLAVE_RX;
  i2s_init(I2S2EXT, &i2s_init_struct);
[/#ext init]
[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI2, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI2, TRUE);
[/#dma receiver]
[#dma ext transmitter]
  spi_i2s_dma_transmitter_enable(I2S2EXT, TRUE);
[/#dma ext transmitter]
[#dma ext receiver]
  spi_i2s_dma_receiver_enable(I2S2EXT, TRUE);
[/#dma ext receiver]
[#interrupt remarks]
  /**
   * Users need to configure i2s2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2s2 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(SPI2, TRUE);
[#ext enable]
  i2s_enable(I2S2EXT, TRUE);
[/#ext enable]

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

[#ext init]
  i2s_init_struct.operation_mode = I2S_MODE_SLAVE_RX;
  i2s_init(I2S3EXT, &i2s_init_struct);
[/#ext init]
[#dma transmitter]
  spi_i2s_dma_transmitter_enable(SPI3, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(SPI3, TRUE);
[/#dma receiver]
[#dma ext transmitter]
  spi_i2s_dma_transmitter_enable(I2S3EXT, TRUE);
[/#dma ext transmitter]
[#dma ext receiver]
  spi_i2s_dma_receiver_enable(I2S3EXT, TRUE);
[/#dma ext receiver]
[#interrupt remarks]
  /**
   * Users need to configure i2s3 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2s3 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(SPI3, TRUE);
[#ext enable]
  i2s_enable(I2S3EXT, TRUE);
[/#ext enable]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(SPI4, TRUE);

  /* add user code begin i2s4_init 2 */

  /* add user code end i2s4_init 2 */
}
[/#i2s4 function]

[#i2sf5 function]
/**
  * @brief  init i2sf5 function.
  * @param  none
  * @retval none
  */
void fb_i2sf5_init(void)
{
  /* add user code begin i2sf5_init 0 */

  /* add user code end i2sf5_init 0 */

  gpio_init_type gpio_init_struct;
  i2s_init_type i2s_init_struct;

  gpio_default_para_init(&gpio_init_struct);
  i2s_default_para_init(&i2s_init_struct);

  /* add user code begin i2sf5_init 1 */

  /* add user code end i2sf5_init 1 */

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

[#ckin pin]
  /* configure the CKIN pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ckin pin]

  /* configure i2sf5 clock source */
  crm_i2sf5_clock_select(CRM_I2SF5_CLOCK_SOURCE_PLLP);

[#i2sf fullduplex]
  i2sf_full_duplex_mode_enable(I2SF5, TRUE);
[/#i2sf fullduplex]
[#i2sf pcm sample clock]
  i2sf_pcm_sample_clock_set(I2SF5, I2SF_PCM_SAMPLE_CLOCK_RISING);
[/#i2sf pcm sample clock]
  /* configure param */
  i2s_init_struct.operation_mode = I2S_MODE_MASTER_TX;
  i2s_init_struct.audio_protocol = I2S_AUDIO_PROTOCOL_PHILLIPS;
  i2s_init_struct.data_channel_format = I2S_DATA_16BIT_CHANNEL_16BIT;
  i2s_init_struct.audio_sampling_freq = I2S_AUDIO_FREQUENCY_48K;
  i2s_init_struct.clock_polarity = I2S_CLOCK_POLARITY_LOW;
  i2s_init_struct.mclk_output_enable = FALSE;
  i2s_init_struct.i2s_ckin_value = (uint32_t)8000000;
  i2s_init(I2SF5, &i2s_init_struct);

[#dma transmitter]
  spi_i2s_dma_transmitter_enable(I2SF5, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable(I2SF5, TRUE);
[/#dma receiver]
[#interrupt remarks]
  /**
   * Users need to configure i2sf5 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2sf5 interrupt.
   *     --spi_i2s_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(I2SF5, TRUE);

  /* add user code begin i2sf5_init 2 */

  /* add user code end i2sf5_init 2 */
}
[/#i2sf5 function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  /* if enabled, please feed the dog through wwdt_counter_set() function */
  //wwdt_enable(0x7F);

  /* add user code begin wwdt_init 2 */

  /* add user code end wwdt_init 2 */
}
[/#wwdt function]

[#aes function]
/**
  * @brief  init aes function.
  * @param  none
  * @retval none
  */
void fb_aes_init(void)
{
  /* add user code begin aes_init 0 */

  /* add user code end aes_init 0 */

  aes_init_type aes_init_struct;

  /* add user code begin aes_init 1 */

  /* add user code end aes_init 1 */

  /* configure the aes unit */
  aes_default_para_init(&aes_init_struct);
  aes_init_struct.operate_mode = AES_OPERATE_MODE_ENCRYPT;
  aes_init_struct.chaining_mode = AES_CHAINING_MODE_ECB;
  aes_init_struct.key_len = AES_KEY_LENGTH_128;
  aes_init_struct.data_swap_mode = AES_SWAP_NONE;
  aes_init_struct.key = key;
  aes_init(&aes_init_struct);

[#interrupt remarks]
  /**
   * Users need to configure aes interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding aes interrupt.
   *     --aes_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  /* enable the aes unit */
  aes_enable(TRUE);

  /* add user code begin aes_init 2 */

  /* add user code end aes_init 2 */
}
[/#aes function]

[#trng function]
/**
  * @brief  init trng function.
  * @param  none
  * @retval none
  */
void fb_trng_init(void)
{
  /* add user code begin trng_init 0 */

  /* add user code end trng_init 0 */

  /* add user code begin trng_init 1 */

  /* add user code end trng_init 1 */

  /* configure the random number generator */
  trng_clock_divider_set(TRNG_CLOCK_DIV_1);

[#interrupt remarks]
  /**
   * Users need to configure trng interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding trng interrupt.
   *     --trng_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
  */
[/#interrupt remarks]

  /* enable the random number generator */
  trng_enable(TRUE);

  /* add user code begin trng_init 2 */

  /* add user code end trng_init 2 */
}
[/#trng function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c68x_int.c file.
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

/* add user code begin 0 */

/* add user code end 0 */
