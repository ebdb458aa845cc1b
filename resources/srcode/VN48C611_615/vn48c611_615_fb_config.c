/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c611_615_fb_config.c
  * @brief    peripheral initialisation of the design
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "vn48c611_615_fb_config.h"

/* add user code begin private includes */

/* add user code end private includes */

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
[#pll normal]
  crm_pll_config(CRM_PLL_SOURCE_HICK, CRM_PLL_MULT_2);
[/#pll normal]
[#pll flexible]
  crm_pll_config2(CRM_PLL_SOURCE_HICK, 31, 1, CRM_PLL_FR_1);
[/#pll flexible]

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

  /* config apb2clk, the maximum frequency of APB2 clock is 180 MHz */
  crm_apb2_div_set(CRM_APB2_DIV_1);

  /* config apb1clk, the maximum frequency of APB1 clock is 180 MHz */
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
  crm_clkout_div_set(CRM_CLKOUT_DIV_1);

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
[#dma1 periph clock]
  /* enable dma1 periph clock */
  crm_periph_clock_enable(CRM_DMA1_PERIPH_CLOCK, TRUE);
[/#dma1 periph clock]

[#crc periph clock]
  /* enable crc periph clock */
  crm_periph_clock_enable(CRM_CRC_PERIPH_CLOCK, TRUE);
[/#crc periph clock]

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

[#gpiof periph clock]
  /* enable gpiof periph clock */
  crm_periph_clock_enable(CRM_GPIOF_PERIPH_CLOCK, TRUE);
[/#gpiof periph clock]

[#scfg periph clock]
  /* enable scfg periph clock */
  crm_periph_clock_enable(CRM_SCFG_PERIPH_CLOCK, TRUE);
[/#scfg periph clock]

[#cmp periph clock]
  /* enable cmp periph clock */
  crm_periph_clock_enable(CRM_CMP_PERIPH_CLOCK, TRUE);
[/#cmp periph clock]

[#adc1 periph clock]
  /* enable adc1 periph clock */
  crm_periph_clock_enable(CRM_ADC1_PERIPH_CLOCK, TRUE);
[/#adc1 periph clock]

[#tmr1 periph clock]
  /* enable tmr1 periph clock */
  crm_periph_clock_enable(CRM_TMR1_PERIPH_CLOCK, TRUE);
[/#tmr1 periph clock]

[#tmr3 periph clock]
  /* enable tmr3 periph clock */
  crm_periph_clock_enable(CRM_TMR3_PERIPH_CLOCK, TRUE);
[/#tmr3 periph clock]

[#tmr4 periph clock]
  /* enable tmr4 periph clock */
  crm_periph_clock_enable(CRM_TMR4_PERIPH_CLOCK, TRUE);
[/#tmr4 periph clock]

[#tmr6 periph clock]
  /* enable tmr6 periph clock */
  crm_periph_clock_enable(CRM_TMR6_PERIPH_CLOCK, TRUE);
[/#tmr6 periph clock]

[#tmr15 periph clock]
  /* enable tmr15 periph clock */
  crm_periph_clock_enable(CRM_TMR15_PERIPH_CLOCK, TRUE);
[/#tmr15 periph clock]

[#tmr16 periph clock]
  /* enable tmr16 periph clock */
  crm_periph_clock_enable(CRM_TMR16_PERIPH_CLOCK, TRUE);
[/#tmr16 periph clock]

[#tmr17 periph clock]
  /* enable tmr17 periph clock */
  crm_periph_clock_enable(CRM_TMR17_PERIPH_CLOCK, TRUE);
[/#tmr17 periph clock]

[#wwdt periph clock]
  /* enable wwdt periph clock */
  crm_periph_clock_enable(CRM_WWDT_PERIPH_CLOCK, TRUE);
[/#wwdt periph clock]

[#spi1 periph clock]
  /* enable spi1 periph clock */
  crm_periph_clock_enable(CRM_SPI1_PERIPH_CLOCK, TRUE);
[/#spi1 periph clock]

[#spi2 periph clock]
  /* enable spi2 periph clock */
  crm_periph_clock_enable(CRM_SPI2_PERIPH_CLOCK, TRUE);
[/#spi2 periph clock]

[#usart1 periph clock]
  /* enable usart1 periph clock */
  crm_periph_clock_enable(CRM_USART1_PERIPH_CLOCK, TRUE);
[/#usart1 periph clock]

[#usart2 periph clock]
  /* enable usart2 periph clock */
  crm_periph_clock_enable(CRM_USART2_PERIPH_CLOCK, TRUE);
[/#usart2 periph clock]

[#i2c1 periph clock]
  /* enable i2c1 periph clock */
  crm_periph_clock_enable(CRM_I2C1_PERIPH_CLOCK, TRUE);
[/#i2c1 periph clock]

[#i2c2 periph clock]
  /* enable i2c2 periph clock */
  crm_periph_clock_enable(CRM_I2C2_PERIPH_CLOCK, TRUE);
[/#i2c2 periph clock]

[#can1 periph clock]
  /* enable can1 periph clock */
  crm_periph_clock_enable(CRM_CAN1_PERIPH_CLOCK, TRUE);
[/#can1 periph clock]

[#pwc periph clock]
  /* enable pwc periph clock */
  crm_periph_clock_enable(CRM_PWC_PERIPH_CLOCK, TRUE);
[/#pwc periph clock]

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
  nvic_irq_enable(ADC1_IRQn, 0, 0);
  nvic_irq_enable(CAN1_TX_IRQn, 0, 0);
  nvic_irq_enable(CAN1_RX_IRQn, 0, 0);
  nvic_irq_enable(CAN1_STAT_IRQn, 0, 0);
  nvic_irq_enable(CAN1_ERR_IRQn, 0, 0);
  nvic_irq_enable(EXINT9_5_IRQn, 0, 0);
  nvic_irq_enable(TMR1_BRK_OVF_TRG_HALL_IRQn, 0, 0);
  nvic_irq_enable(TMR1_CH_IRQn, 0, 0);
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
  nvic_irq_enable(EXINT15_10_IRQn, 0, 0);
  nvic_irq_enable(ERTCAlarm_IRQn, 0, 0);
  nvic_irq_enable(TMR6_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(TMR15_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(TMR16_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(TMR17_GLOBAL_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel1_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel2_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel3_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel4_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel5_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel6_IRQn, 0, 0);
  nvic_irq_enable(DMA1_Channel7_IRQn, 0, 0);
}
[/#config nvic]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

  /* if enabled, please feed the dog through wwdt_counter_set() function */
  //wwdt_enable(0x7F);

  /* add user code begin wwdt_init 2 */

  /* add user code end wwdt_init 2 */
}
[/#wwdt function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

[/#exint_x]

  /* add user code begin exint_config 2 */

  /* add user code end exint_config 2 */
}
[/#exint function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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

[#pa11_pa12_remap]
  scfg_pa11pa12_pin_remap(SCFG_PA11PA12_TO_PA9PA10);
[/#pa11_pa12_remap]

[#tmr1_dma_remap]
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_TMR1, TRUE);
[/#tmr1_dma_remap]

[#i2c1_dma_remap]
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_I2C1, TRUE);
[/#i2c1_dma_remap]

[#usart2_dma_remap]
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_USART2, TRUE);
[/#usart2_dma_remap]

[#spi2_i2s2_dma_remap]
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_SPI2_I2S2, TRUE);
[/#spi2_i2s2_dma_remap]

  /* add user code begin scfg_init 2 */

  /* add user code end scfg_init 2 */
}
[/#scfg function]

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
  /* add the user's interrupt handler code into ERTCAlarm_IRQHandler() in the vn48c611_615_int.c file */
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
  /* add the user's interrupt handler code into ERTCAlarm_IRQHandler() in the vn48c611_615_int.c file */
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
  /* add the user's interrupt handler code into ERTC_WKUP_IRQHandler() in the vn48c611_615_int.c file */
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
  /* add the user's interrupt handler code into TAMP_STAMP_IRQHandler() in the vn48c611_615_int.c file */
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
  /* add the user's interrupt handler code into TAMP_STAMP_IRQHandler() in the vn48c611_615_int.c file */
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

[#debug function]
/**
  * @brief  init debug function.
  * @param  none
  * @retval none
  */
void fb_debug_config(void)
{
  gpio_init_type gpio_init_struct;

  /* the trace output on its pin */
  crm_periph_clock_enable(CRM_GPIOB_PERIPH_CLOCK, TRUE);
  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_pins = GPIO_PINS_3;
  gpio_init(GPIOB, &gpio_init_struct);
  gpio_pin_mux_config(GPIOB, GPIO_PINS_SOURCE3, GPIO_MUX_0);
  debug_trace_output_enable(TRUE);

  /* add user code begin debug_config 0 */

  /* add user code end debug_config 0 */
}
[/#debug function]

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

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel1 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel1 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel2 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel2 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel3 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel3 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel4 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel4 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel5 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel5 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel6 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel6 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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

[#interrupt remarks]
  /**
   * Users need to configure the dma1 channel7 interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma1 channel7 interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
   *     --void DMA1_Channel7_IRQHandler(void)
   */

[/#interrupt remarks]
  /* add user code begin dma1_channel7 1 */

  /* add user code end dma1_channel7 1 */
}
[/#dma1_channel7_init]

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

[#ch3c pin]
  /* configure the CH3C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch3c pin]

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

[#ch4c pin]
  /* configure the CH4C pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#ch4c pin]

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

[#channel output switch]
  /* configure channel output switch */
[#output_channel_switch_select]
  tmr_output_channel_switch_select(TMR1, TMR_CH_SWITCH_SELECT_CXORAW_OFF);
[/#output_channel_switch_select]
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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
[#output_channel_switch_select]
  tmr_output_channel_switch_select(TMR3, TMR_CH_SWITCH_SELECT_CXORAW_OFF);
[/#output_channel_switch_select]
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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
[#output_channel_switch_select]
  tmr_output_channel_switch_select(TMR4, TMR_CH_SWITCH_SELECT_CXORAW_OFF);
[/#output_channel_switch_select]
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr6 */
  tmr_counter_enable(TMR6, TRUE);

  /* add user code begin tmr6_init 2 */

  /* add user code end tmr6_init 2 */
}
[/#tmr6 function]

[#tmr15 function]
/**
  * @brief  init tmr15 function.
  * @param  none
  * @retval none
  */
void fb_tmr15_init(void)
{
  /* add user code begin tmr15_init 0 */

  /* add user code end tmr15_init 0 */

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

  /* add user code begin tmr15_init 1 */

  /* add user code end tmr15_init 1 */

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
  tmr_base_init(TMR15, 65535, 0);
  tmr_cnt_dir_set(TMR15, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR15, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR15, 0);
  tmr_period_buffer_enable(TMR15, FALSE);

  /* configure primary mode settings */
  tmr_sub_sync_mode_set(TMR15, FALSE);
  tmr_primary_mode_select(TMR15, TMR_PRIMARY_SEL_RESET);

[#sub-mode]
  /* configure sub-mode */
  tmr_sub_mode_select(TMR15, TMR_SUB_MODE_DIABLE);
[/#sub-mode]

[#sub-mode input]
  /* configure sub-mode input */
  tmr_trigger_input_select(TMR15, TMR_SUB_INPUT_SEL_IS0);
[/#sub-mode input]

[#sub-mode input c1inc]
  /* configure sub-mode input c1inc */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR15, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1inc]

[#sub-mode input c1df1]
  /* configure sub-mode input c1df1 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR15, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c1df1]

[#sub-mode input c2df2]
  /* configure sub-mode input c2df2 */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR15, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#sub-mode input c2df2]

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR15, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR15, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR15, TRUE);
[/#enable channel buffer]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR15, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR15, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR15, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#channel 1 input settings]

[#channel 2 input settings]
  /* configure channel 2 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR15, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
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
  tmr_output_channel_config(TMR15, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR15, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR15, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR15, TMR_SELECT_CHANNEL_1, FALSE);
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
  tmr_output_channel_config(TMR15, TMR_SELECT_CHANNEL_2, &tmr_output_struct);
  tmr_channel_value_set(TMR15, TMR_SELECT_CHANNEL_2, 0);
  tmr_output_channel_buffer_enable(TMR15, TMR_SELECT_CHANNEL_2, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR15, TMR_SELECT_CHANNEL_2, FALSE);
[/#pwm mode]
[/#channel 2 output settings]

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR15, TRUE);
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
  tmr_brkdt_config(TMR15, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR15, 0);
[/#break and dead-time settings]

[#encoder mode]
  /* configure encoder mode */
[#ch1]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR15, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR15, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_encoder_mode_config(TMR15, TMR_ENCODER_MODE_A, TMR_INPUT_RISING_EDGE, TMR_INPUT_RISING_EDGE);
[/#encoder mode]

[#pwm input with ch1 ch2]
[#ch1]
  /* configure pwm input with ch1 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR15, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch1]
[#ch2]
  /* configure pwm input with ch2 */
  tmr_ic_init_struct.input_filter_value = 0;
  tmr_ic_init_struct.input_channel_select = TMR_SELECT_CHANNEL_2;
  tmr_ic_init_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_ic_init_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_pwm_input_config(TMR15, &tmr_ic_init_struct, TMR_CHANNEL_INPUT_DIV_1);
[/#ch2]
  tmr_trigger_input_select(TMR15, TMR_SUB_INPUT_SEL_C2DF2);
  tmr_sub_mode_select(TMR15, TMR_SUB_RESET_MODE);
[/#pwm input with ch1 ch2]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR15, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR15, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]
[#dma_c2]
  /* configure dma ch2 */
  tmr_dma_request_enable(TMR15, TMR_C2_DMA_REQUEST, TRUE);
[/#dma_c2]
[#dma_hall]
  /* configure dma hall */
  tmr_dma_request_enable(TMR15, TMR_HALL_DMA_REQUEST, TRUE);
[/#dma_hall]
[#dma_trigger]
  /* configure dma trigger */
  tmr_dma_request_enable(TMR15, TMR_TRIGGER_DMA_REQUEST, TRUE);
[/#dma_trigger]

[#interrupt remarks]
  /**
   * Users need to configure tmr15 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr15 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

[#tmr_counter_enable]
  /* enable tmr15 */
  tmr_counter_enable(TMR15, TRUE);
[/#tmr_counter_enable]

  /* add user code begin tmr15_init 2 */

  /* add user code end tmr15_init 2 */
}
[/#tmr15 function]

[#tmr16 function]
/**
  * @brief  init tmr16 function.
  * @param  none
  * @retval none
  */
void fb_tmr16_init(void)
{
  /* add user code begin tmr16_init 0 */

  /* add user code end tmr16_init 0 */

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

  /* add user code begin tmr16_init 1 */

  /* add user code end tmr16_init 1 */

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
  tmr_base_init(TMR16, 65535, 0);
  tmr_cnt_dir_set(TMR16, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR16, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR16, 0);
  tmr_period_buffer_enable(TMR16, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR16, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR16, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR16, TRUE);
[/#enable channel buffer]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR16, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR16, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR16, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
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
  tmr_output_channel_config(TMR16, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR16, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR16, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR16, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR16, TRUE);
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
  tmr_brkdt_config(TMR16, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR16, 0);
[/#break and dead-time settings]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR16, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR16, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]

[#interrupt remarks]
  /**
   * Users need to configure tmr16 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr16 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr16 */
  tmr_counter_enable(TMR16, TRUE);

  /* add user code begin tmr16_init 2 */

  /* add user code end tmr16_init 2 */
}
[/#tmr16 function]

[#tmr17 function]
/**
  * @brief  init tmr17 function.
  * @param  none
  * @retval none
  */
void fb_tmr17_init(void)
{
  /* add user code begin tmr17_init 0 */

  /* add user code end tmr17_init 0 */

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

  /* add user code begin tmr17_init 1 */

  /* add user code end tmr17_init 1 */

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
  tmr_base_init(TMR17, 65535, 0);
  tmr_cnt_dir_set(TMR17, TMR_COUNT_UP);
  tmr_clock_source_div_set(TMR17, TMR_CLOCK_DIV1);
  tmr_repetition_counter_set(TMR17, 0);
  tmr_period_buffer_enable(TMR17, FALSE);

[#enable one cycle mode]
  /* configure one cycle mode */
  tmr_one_cycle_mode_enable(TMR17, TRUE);
[/#enable one cycle mode]

[#enable channel control bit refresh]
  /* configure channel control bit refresh */
  tmr_hall_select(TMR17, TRUE);
[/#enable channel control bit refresh]

[#enable channel buffer]
  /* configure channel buffer*/
  tmr_channel_buffer_enable(TMR17, TRUE);
[/#enable channel buffer]

[#overflow event]
  /* configure overflow event */
[#overflow event disable]
  tmr_overflow_event_disable(TMR17, FALSE);
[/#overflow event disable]
[#overflow request source]
  tmr_overflow_request_source_set(TMR17, FALSE);
[/#overflow request source]
[/#overflow event]

[#channel 1 input settings]
  /* configure channel 1 input settings */
  tmr_input_struct.input_channel_select = TMR_SELECT_CHANNEL_1;
  tmr_input_struct.input_mapped_select = TMR_CC_CHANNEL_MAPPED_DIRECT;
  tmr_input_struct.input_polarity_select = TMR_INPUT_RISING_EDGE;
  tmr_input_struct.input_filter_value = 0;
  tmr_input_channel_init(TMR17, &tmr_input_struct, TMR_CHANNEL_INPUT_DIV_1);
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
  tmr_output_channel_config(TMR17, TMR_SELECT_CHANNEL_1, &tmr_output_struct);
  tmr_channel_value_set(TMR17, TMR_SELECT_CHANNEL_1, 0);
  tmr_output_channel_buffer_enable(TMR17, TMR_SELECT_CHANNEL_1, FALSE);

[#pwm mode]
  tmr_output_channel_immediately_set(TMR17, TMR_SELECT_CHANNEL_1, FALSE);
[/#pwm mode]
[/#channel 1 output settings]

[#tmr_output_enable]
  /* enable tmr output */
  tmr_output_enable(TMR17, TRUE);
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
  tmr_brkdt_config(TMR17, &tmr_brkdt_struct);
  tmr_brk_filter_value_set(TMR17, 0);
[/#break and dead-time settings]

[#dma_overflow]
  /* configure dma overflow */
  tmr_dma_request_enable(TMR17, TMR_OVERFLOW_DMA_REQUEST, TRUE);
[/#dma_overflow]
[#dma_c1]
  /* configure dma ch1 */
  tmr_dma_request_enable(TMR17, TMR_C1_DMA_REQUEST, TRUE);
[/#dma_c1]

[#interrupt remarks]
  /**
   * Users need to configure tmr17 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding tmr17 interrupt.
   *     --tmr_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr17 */
  tmr_counter_enable(TMR17, TRUE);

  /* add user code begin tmr17_init 2 */

  /* add user code end tmr17_init 2 */
}
[/#tmr17 function]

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
  usart_dt_polarity_reverse(USART1, TRUE);
  usart_transmit_pin_polarity_reverse(USART1, TRUE);
  usart_receive_pin_polarity_reverse(USART1, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart1 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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
  usart_dt_polarity_reverse(USART2, TRUE);
  usart_transmit_pin_polarity_reverse(USART2, TRUE);
  usart_receive_pin_polarity_reverse(USART2, TRUE);

[#interrupt remarks]
  /**
   * Users need to configure usart2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding usart2 interrupt.
   *     --usart_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

  usart_enable(USART2, TRUE);

  /* add user code begin usart2_init 2 */

  /* add user code end usart2_init 2 */
}
[/#usart2 function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

  spi_enable(SPI2, TRUE);

  /* add user code begin spi2_init 2 */

  /* add user code end spi2_init 2 */
}
[/#spi2 function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

  i2s_enable(SPI2, TRUE);

  /* add user code begin i2s2_init 2 */

  /* add user code end i2s2_init 2 */
}
[/#i2s2 function]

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
  i2c_init(I2C1, I2C_FSMODE_DUTY_2_1, 100000);
  i2c_own_address1_set(I2C1, I2C_ADDRESS_MODE_7BIT, 0x5A);
  i2c_ack_enable(I2C1, TRUE);
  i2c_clock_stretch_enable(I2C1, FALSE);
  i2c_general_call_enable(I2C1, FALSE);

[#digital_filter]
  i2c_digital_filter_value_set(I2C1, 0);
[/#digital_filter]

[#dual address enable]
  i2c_own_address2_set(I2C1, 0x6A);
  i2c_own_address2_enable(I2C1, TRUE);
[/#dual address enable]
[#smbus enable]
  i2c_smbus_mode_set(I2C1, I2C_SMBUS_MODE_DEVICE);
[#smbus arp enable]
  i2c_arp_mode_enable(I2C1, TRUE);
[/#smbus arp enable]
  i2c_smbus_enable(I2C1, TRUE);
[/#smbus enable]
[#i2c dma enable]
  i2c_dma_enable(I2C1, TRUE);
[/#i2c dma enable]
[#interrupt remarks]
  /**
   * Users need to configure i2c1 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2c1 interrupt.
   *     --i2c_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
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
  i2c_init(I2C2, I2C_FSMODE_DUTY_2_1, 100000);
  i2c_own_address1_set(I2C2, I2C_ADDRESS_MODE_7BIT, 0x5A);
  i2c_ack_enable(I2C2, TRUE);
  i2c_clock_stretch_enable(I2C2, FALSE);
  i2c_general_call_enable(I2C2, FALSE);

[#digital_filter]
  i2c_digital_filter_value_set(I2C2, 0);
[/#digital_filter]

[#dual address enable]
  i2c_own_address2_set(I2C2, 0x6A);
  i2c_own_address2_enable(I2C2, TRUE);
[/#dual address enable]
[#smbus enable]
  i2c_smbus_mode_set(I2C2, I2C_SMBUS_MODE_DEVICE);
[#smbus arp enable]
  i2c_arp_mode_enable(I2C2, TRUE);
[/#smbus arp enable]
  i2c_smbus_enable(I2C2, TRUE);
[/#smbus enable]
[#i2c dma enable]
  i2c_dma_enable(I2C2, TRUE);
[/#i2c dma enable]
[#interrupt remarks]
  /**
   * Users need to configure i2c2 interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding i2c2 interrupt.
   *     --i2c_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

  i2c_enable(I2C2, TRUE);

  /* add user code begin i2c2_init 2 */

  /* add user code end i2c2_init 2 */
}
[/#i2c2 function]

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
[#c615_param_1]
  /* data bit rate = can clock / (bittime_div * (fd_bts1_size + fd_bts2_size)) */
  can_bittime_struct.fd_bts1_size  = 6;
  can_bittime_struct.fd_bts2_size = 2;
  can_bittime_struct.fd_rsaw_size = 2;
  can_bittime_struct.fd_ssp_offset = 7;
[/#c615_param_1]
  can_bittime_set(CAN1, &can_bittime_struct);

[#c615_param_2]
  /* frames in the CAN FD protocol of ISO 11898-1:2015 */
  can_fd_iso_mode_enable(CAN1, TRUE);
[/#c615_param_2]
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
[#c615_param_3]
  can_filter_struct.mask_para.fd_format = TRUE;
  can_filter_struct.code_para.fd_format = CAN_FORMAT_CLASSIC;
  can_filter_struct.mask_para.fd_rate_switch = TRUE;
  can_filter_struct.code_para.fd_rate_switch = CAN_BRS_OFF;
  can_filter_struct.mask_para.fd_error_state = TRUE;
  can_filter_struct.code_para.fd_error_state = CAN_ESI_ACTIVE;
[/#c615_param_3]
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

[#interrupt CAN1_RX_IRQ]
  /* receive interrupt sources */
  //can_interrupt_enable(CAN1, CAN_RAFIE_INT|CAN_RFIE_INT|CAN_ROIE_INT|CAN_RIE_INT, TRUE);
[/#interrupt CAN1_RX_IRQ]
[#interrupt CAN1_TX_IRQ]
  /* transmit interrupt sources */
  //can_interrupt_enable(CAN1, CAN_TSIE_INT|CAN_TPIE_INT|CAN_AIE_INT|CAN_ALIE_INT, TRUE);
[/#interrupt CAN1_TX_IRQ]
[#interrupt CAN1_ERR_IRQ]
  /* error interrupt sources */
  //can_interrupt_enable(CAN1, CAN_BEIE_INT|CAN_EIE_INT|CAN_EPIE_INT, TRUE);
[/#interrupt CAN1_ERR_IRQ]
[#interrupt CAN1_STAT_IRQ]
  /* status interrupt sources */
  //can_interrupt_enable(CAN1, CAN_TTIE_INT|CAN_TEIE_INT|CAN_WTIE_INT, TRUE);
[/#interrupt CAN1_STAT_IRQ]

  /* add user code begin can1_init 2 */

  /* add user code end can1_init 2 */
}
[/#can1 function]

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

  /* configure the adc clock */
  crm_adc_clock_div_set(CRM_ADC_DIV_4);

[#temperature sensor VINTRV channel]
  /* enable the temperature sensor and vintrv channels */
  adc_tempersensor_vintrv_enable(TRUE);
[/#temperature sensor VINTRV channel]

  /* configure the adc base settings */
  adc_base_default_para_init(&adc_base_struct);
  adc_base_struct.sequence_mode = TRUE;
  adc_base_struct.repeat_mode = FALSE;
  adc_base_struct.data_align = ADC_RIGHT_ALIGNMENT;
  adc_base_struct.ordinary_channel_length = 1;
  adc_base_config(ADC1, &adc_base_struct);

  /* synchronise the end of conversion */
  adc_xeoc_sync_mode_set(ADC1, FALSE);

[#convert_fail_AutoConversionAbort]
  /* what a trigger that fails to convert does */
  adc_convert_fail_auto_process_set(ADC1, ADC_CONVERT_FAIL_AUTO_ABORT);
[/#convert_fail_AutoConversionAbort]

[#convert_fail_AutoStorageXDData]
  /* what a trigger that fails to convert does */
  adc_convert_fail_auto_process_set(ADC1, ADC_CONVERT_FAIL_AUTO_STORE_XD);
[/#convert_fail_AutoStorageXDData]

[#convert_fail_AutoConversionFailChannel]
  /* what a trigger that fails to convert does */
  adc_convert_fail_auto_process_set(ADC1, ADC_CONVERT_FAIL_AUTO_FAIL_CHANNEL);
[/#convert_fail_AutoConversionFailChannel]

[#convert_fail_AutoConversion_Disable]
  /* what a trigger that fails to convert does */
  adc_convert_fail_auto_process_set(ADC1, ADC_CONVERT_FAIL_AUTO_NONE);
[/#convert_fail_AutoConversion_Disable]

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
  adc_ordinary_conversion_trigger_set(ADC1, ADC12_ORDINARY_TRIG_SOFTWARE, TRUE);
[#Ordinary_Partitioned_mode]
  adc_ordinary_part_mode_enable(ADC1, TRUE);
  adc_ordinary_part_count_set(ADC1, 2);
[/#Ordinary_Partitioned_mode]
[#dma_mode]
  adc_dma_mode_enable(ADC1, TRUE);
[/#dma_mode]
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
[#preempt_conversion_trigger]
  adc_preempt_conversion_trigger_set(ADC1, ADC12_PREEMPT_TRIG_SOFTWARE, TRUE);
[/#preempt_conversion_trigger]
[/#preempt_conversions]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c611_615_int.c file.
  */
[/#interrupt remarks]

[#preempt_interrupt]
  /* enable the preempted conversion end interrupt */
  //adc_interrupt_enable(ADC1, ADC_PCCE_INT, TRUE);
[/#preempt_interrupt]

[#voltage_monitoring_interrupt]
  /* enable the voltage monitoring interrupt */
  //adc_interrupt_enable(ADC1, ADC_VMOR_INT, TRUE);
[/#voltage_monitoring_interrupt]

[#TCF_interrupt]
  /* enable the trigger conversion fail interrupt */
  //adc_interrupt_enable(ADC1, ADC_TCF_INT, TRUE);
[/#TCF_interrupt]

[#OCCO_interrupt]
  /* enable the ordinary conversion overflow interrupt */
  //adc_interrupt_enable(ADC1, ADC_OCCO_INT, TRUE);
[/#OCCO_interrupt]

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

[#cmp1 function]
/**
  * @brief  init cmp1 function.
  * @param  none
  * @retval none
  */
void fb_cmp1_init(void)
{
  /* add user code begin cmp1_init 0 */

  /* add user code end cmp1_init 0 */

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
  cmp_init_type cmp_init_struct;
[#exint_init_struct]
  exint_init_type exint_init_struct;
[/#exint_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin cmp1_init 1 */

  /* add user code end cmp1_init 1 */

[#inp0 pin]
  /* configure the CMP1_INP0 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#inp0 pin]

[#inp1 pin]
  /* configure the CMP1_INP1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#inp1 pin]

[#inp2 pin]
  /* configure the CMP1_INP2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#inp2 pin]

[#inm4 pin]
  /* configure the CMP1_INM4 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#inm4 pin]

[#inm5 pin]
  /* configure the CMP1_INM5 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#inm5 pin]

[#inm6 pin]
  /* configure the CMP1_INM6 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#inm6 pin]

[#inm7 pin]
  /* configure the CMP1_INM7 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#inm7 pin]

[#out pin]
  /* configure the CMP1_OUT pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#out pin]

  /* configure the comparator */
  cmp_default_para_init(&cmp_init_struct);
  cmp_init_struct.cmp_non_inverting = CMP_NON_INVERTING_INP0;
  cmp_init_struct.cmp_inverting = CMP_INVERTING_1_4VREFINT;
  cmp_init_struct.cmp_output = CMP_OUTPUT_NONE;
  cmp_init_struct.cmp_polarity = CMP_POL_NON_INVERTING;
  cmp_init_struct.cmp_speed = CMP_SPEED_FAST;
  cmp_init_struct.cmp_hysteresis = CMP_HYSTERESIS_NONE;
  cmp_init(CMP1_SELECTION, &cmp_init_struct);

[#blank source]
  cmp_blanking_config(CMP_BLANKING_TMR1_CH4);
[/#blank source]

[#input shift]
  cmp_input_shift_enable(TRUE);
[/#input shift]

[#write protect]
  cmp_write_protect_enable(CMP1_SELECTION);
[/#write protect]

  cmp_scal_brg_config(CMP_SCAL_BRG_00);

[#glitch filter]
  cmp_filter_config(0, 0, TRUE);
[/#glitch filter]

[#interrupt]
  /* configure the comparator's exint line */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_19;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
[/#interrupt]

  cmp_enable(CMP1_SELECTION, TRUE);

  /* add user code begin cmp1_init 2 */

  /* add user code end cmp1_init 2 */
}
[/#cmp1 function]

/* add user code begin 0 */

/* add user code end 0 */
