/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48v536e_fb_config.c
  * @brief    peripheral initialisation of the design
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "vn48v536e_fb_config.h"

/* add user code begin private includes */

/* add user code end private includes */

[#debug function]
/**
  * @brief  init debug function.
  * @param  none
  * @retval none
  */
void fb_debug_config(void)
{
  /* add user code begin debug_config 0 */

  /* add user code end debug_config 0 */

[#JTAG_4PIN]
  /* jtag without jntrst: the jntrst pin is free */
  gpio_pin_remap_config(SWJTAG_GMUX_001, TRUE);
[/#JTAG_4PIN]

[#SWD]
  /* serial wire only: the jtag pins are free */
  gpio_pin_remap_config(SWJTAG_GMUX_010, TRUE);
[/#SWD]

[#DISABLE]
  /* serial wire and jtag off: every debug pin is free */
  gpio_pin_remap_config(SWJTAG_GMUX_100, TRUE);
[/#DISABLE]

[#SWO]
  /* trace output on the swo pin */
  debug_trace_output_enable(TRUE);
[/#SWO]

  /* add user code begin debug_config 1 */

  /* add user code end debug_config 1 */
}
[/#debug function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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

  gpio_init_type gpio_init_struct;
  exint_init_type exint_init_struct;

  /* add user code begin exint_config 1 */

  /* add user code end exint_config 1 */

[#exint_x]
  /* configure the EXINTx */
  gpio_default_para_init(&gpio_init_struct);
  gpio_init_struct.gpio_mode = GPIO_MODE_INPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);

  gpio_exint_line_config(GPIO_PORT_SOURCE_GPIOA, GPIO_PINS_SOURCE0);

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
  */
[/#interrupt remarks]

[/#exint_x]

  /* add user code begin exint_config 2 */

  /* add user code end exint_config 2 */

[#gpio gmux]
  gpio_pin_remap_config(PD01_GMUX, TRUE);
[/#gpio gmux]

  /* add user code begin exint_config 3 */

  /* add user code end exint_config 3 */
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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
   *     --void PVM_IRQHandler(void)
   */
[/#interrupt remarks]
[/#voltage_monitor_enable]

  /* add user code begin pwc_init 2 */

  /* add user code end pwc_init 2 */
}
[/#pwc function]

[#rtc function]
#include "rtc.h"

/**
  * @brief  init rtc function.
  * @param  none
  * @retval none
  */
void fb_rtc_init(void)
{
  /* add user code begin rtc_init 0 */

  /* add user code end rtc_init 0 */

[#calender time struct]
  calendar_type time_struct;
[/#calender time struct]

[#alarm struct]
  calendar_type alarm_struct;
[/#alarm struct]

[#gpio_init_struct]
  gpio_init_type gpio_init_struct;
[/#gpio_init_struct]
[#exint_init_struct]
  exint_init_type exint_init_struct;
[/#exint_init_struct]

[#gpio_default_para_init]
  gpio_default_para_init(&gpio_init_struct);
[/#gpio_default_para_init]

  /* add user code begin rtc_init 1 */

  /* add user code end rtc_init 1 */

[#tamper pin]
  /* configure the tamper pin */
  gpio_init_struct.gpio_mode = GPIO_MODE_INPUT;
  gpio_init_struct.gpio_pins = GPIO_PINS_13;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOC, &gpio_init_struct);
[/#tamper pin]

  /* battery-powered domain, rtc clock and divider */
  pwc_battery_powered_domain_access(TRUE);
  crm_rtc_clock_select(CRM_RTC_CLOCK_LEXT);
  crm_rtc_clock_enable(TRUE);
  rtc_wait_update_finish();
  rtc_wait_config_finish();
  rtc_divider_set(32767);
  rtc_wait_config_finish();

[#calender time]
  /* calendar time */
  time_struct.year  = 2021;
  time_struct.month = 5;
  time_struct.date  = 1;
  time_struct.hour  = 12;
  time_struct.min   = 0;
  time_struct.sec   = 0;
  rtc_time_set(&time_struct);
[/#calender time]

[#output]
  /* rtc output pin */
  bpr_rtc_output_select(BPR_RTC_OUTPUT_NONE);
[/#output]

  /* add user code begin rtc_init alarm */

  /* add user code end rtc_init alarm */

[#alarm]
  /* alarm */
  alarm_struct.year  = 2021;
  alarm_struct.month = 5;
  alarm_struct.date  = 1;
  alarm_struct.hour  = 12;
  alarm_struct.min   = 0;
  alarm_struct.sec   = 0;
  rtc_alarm_clock_set(&alarm_struct);
[#interrupt]
  /* alarm interrupt through EXINT line 17 */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_17;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);
  rtc_interrupt_enable(RTC_TA_INT, TRUE);
  /* add the user's interrupt handler code into RTCAlarm_IRQHandler() in the vn48v536e_int.c file */
[/#interrupt]
[/#alarm]

  /* add user code begin rtc_init tamper */

  /* add user code end rtc_init tamper */

[#tamper]
  /* tamper pin */
  bpr_tamper_pin_active_level_set(BPR_TAMPER_PIN_ACTIVE_HIGH)
[#interrupt]
  /* add the user's interrupt handler code into TAMPER_IRQHandler() in the vn48v536e_int.c file */
  bpr_interrupt_enable(TRUE);
[/#interrupt]
  bpr_tamper_pin_enable(TRUE);
[/#tamper]

[#interrupt remarks]
  /**
   * Users need to configure rtc interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding rtc interrupt.
   *     --rtc_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
   *     --void RTC_IRQHandler(void)
   */
[/#interrupt remarks]

  /* add user code begin rtc_init 2 */

  /* add user code end rtc_init 2 */
}
[/#rtc function]

[#emac define]
uint8_t macaddr[6];
emac_control_config_type mac_control_para;
[/#emac define]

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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#emac pin]

[#gpio gmux]
  gpio_pin_remap_config(EMAC_GMUX_01, TRUE);
[/#gpio gmux]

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
   * Add the user's wake-up handler code into the below function in the vn48v536e_int.c file.
   *     --void EMAC_WKUP_IRQHandler(void)
   */

[/#wakeup interrupt remarks]
[/#exint wakeup]

[#interrupt remarks]
  /**
   * Users need to configure emac interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding emac interrupt.
   *     --emac_dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
   *     --void EMAC_IRQHandler(void)
   */

[/#interrupt remarks]

  /* add user code begin emac_init 2 */

  /* add user code end emac_init 2 */
}
[/#emac function]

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
[#init]
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_event_output_config(GPIO_PORT_SOURCE_GPIOA, GPIO_PINS_SOURCE0);
  gpio_event_output_enable(TRUE);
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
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
[#gpio gmux]
  gpio_pin_remap_config(PD01_GMUX, TRUE);
[/#gpio gmux]
  /* add user code begin gpio_config 2 */

  /* add user code end gpio_config 2 */
}
[/#gpio function]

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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR1_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR2_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR3_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR4_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR5_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR8_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR9_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR10_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR11_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR12_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR13_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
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
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_MODERATE;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
[/#tmr pin]
[#gpio gmux]
  gpio_pin_remap_config(TMR14_GMUX_0001, TRUE);
[/#gpio gmux]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48v536e_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr14 */
  tmr_counter_enable(TMR14, TRUE);

  /* add user code begin tmr14_init 2 */

  /* add user code end tmr14_init 2 */
}
[/#tmr14 function]

/* add user code begin 0 */

/* add user code end 0 */
