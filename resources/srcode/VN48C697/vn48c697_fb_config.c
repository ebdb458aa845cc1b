/* add user code begin Header */
/**
  **************************************************************************
  * @file     vn48c697_fb_config.c
  * @brief    peripheral initialisation of the design
  **************************************************************************
  */
/* add user code end Header */

/* includes ------------------------------------------------------------------*/
#include "vn48c697_fb_config.h"

/* add user code begin private includes */

/* add user code end private includes */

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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

  scfg_infrared_config(SCFG_IR_SOURCE_TMR10, SCFG_IR_POLARITY_NO_AFFECTE);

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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

[#pb3_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB3, TRUE);
[/#pb3_ultra]

[#pb9_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB9, TRUE);
[/#pb9_ultra]

[#pb10_ultra]
  scfg_pins_ultra_driven_enable(SCFG_ULTRA_DRIVEN_PB10, TRUE);
[/#pb10_ultra]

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

[#refin1 pin]
  /* configure the ERTC_REFIN1 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#refin1 pin]

[#refin2 pin]
  /* configure the ERTC_REFIN2 pin */
  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);
[/#refin2 pin]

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
  /* add the user's interrupt handler code into ERTCAlarm_IRQHandler() in the vn48c697_int.c file */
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
  /* add the user's interrupt handler code into ERTCAlarm_IRQHandler() in the vn48c697_int.c file */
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
  /* add the user's interrupt handler code into ERTC_WKUP_IRQHandler() in the vn48c697_int.c file */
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
  /* add the user's interrupt handler code into TAMP_STAMP_IRQHandler() in the vn48c697_int.c file */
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
  /* add the user's interrupt handler code into TAMP_STAMP_IRQHandler() in the vn48c697_int.c file */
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr7 */
  tmr_counter_enable(TMR7, TRUE);

  /* add user code begin tmr7_init 2 */

  /* add user code end tmr7_init 2 */
}
[/#tmr7 function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
  */
[/#interrupt remarks]

  /* enable tmr11 */
  tmr_counter_enable(TMR11, TRUE);

  /* add user code begin tmr11_init 2 */

  /* add user code end tmr11_init 2 */
}
[/#tmr11 function]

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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
   * 2. Add the user's interrupt handler code into the below function in the vn48c697_int.c file.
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
