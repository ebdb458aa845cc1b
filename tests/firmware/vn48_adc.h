/* Minimal ADC declarations for compiling generated code in tests: only the names templates use
 * and the values the ADC pages paste into them. */
#ifndef VN48_ADC_H
#define VN48_ADC_H

#include "vn48_core.h"

/* Gives test sources the types, constants and prototypes with which generated code sets up the
   analog-to-digital converters, with no function bodies. A source names a converter by a pointer
   into one shared array, fills a settings structure and passes both to the configuration calls;
   channels, triggers, oversampling and monitoring are then set through calls that take the same
   pointer. Calls without a converter argument, such as the clock divider and the combine mode,
   cannot be made per converter. Enumerators without a written value count up from zero in list
   order, so code should use their names, not their numbers. */
typedef struct {
  /* Being volatile, each read written in the source is carried out, so two reads in a row are not
     folded into one. Its address, &ADC1->odt, has the form a DMA setup needs for a 32-bit
     peripheral register. */
  volatile uint32_t odt;
} adc_type;
/* The macros below are one ahead of the index: ADC1 is element 0 and ADC3 is element 2, the last
   one. As addresses of a static array they are constant expressions and can stand in static
   initialisers. */
extern adc_type adc_units[3];
#define ADC1 (&adc_units[0])
#define ADC2 (&adc_units[1])
#define ADC3 (&adc_units[2])

/* The value equals the channel number, 0 to 26, because the list starts at zero and has no gap. A
   name inserted in the middle would shift those after it. */
typedef enum {
  ADC_CHANNEL_0, ADC_CHANNEL_1, ADC_CHANNEL_2, ADC_CHANNEL_3, ADC_CHANNEL_4, ADC_CHANNEL_5,
  ADC_CHANNEL_6, ADC_CHANNEL_7, ADC_CHANNEL_8, ADC_CHANNEL_9, ADC_CHANNEL_10, ADC_CHANNEL_11,
  ADC_CHANNEL_12, ADC_CHANNEL_13, ADC_CHANNEL_14, ADC_CHANNEL_15, ADC_CHANNEL_16, ADC_CHANNEL_17,
  ADC_CHANNEL_18, ADC_CHANNEL_19, ADC_CHANNEL_20, ADC_CHANNEL_21, ADC_CHANNEL_22, ADC_CHANNEL_23,
  ADC_CHANNEL_24, ADC_CHANNEL_25, ADC_CHANNEL_26
} adc_channel_select_type;
/* Two ascending runs share one type: 1.5 to 239.5 cycles take values 0 to 7, and 2.5 to 640.5 take
   8 to 15. A larger value therefore does not mean a longer time: ADC_SAMPLETIME_2_5 is 8, while
   ADC_SAMPLETIME_239_5 is 7. */
typedef enum {
  ADC_SAMPLETIME_1_5, ADC_SAMPLETIME_7_5, ADC_SAMPLETIME_13_5, ADC_SAMPLETIME_28_5,
  ADC_SAMPLETIME_41_5, ADC_SAMPLETIME_55_5, ADC_SAMPLETIME_71_5, ADC_SAMPLETIME_239_5,
  ADC_SAMPLETIME_2_5, ADC_SAMPLETIME_6_5, ADC_SAMPLETIME_12_5, ADC_SAMPLETIME_24_5,
  ADC_SAMPLETIME_47_5, ADC_SAMPLETIME_92_5, ADC_SAMPLETIME_247_5, ADC_SAMPLETIME_640_5
} adc_sampletime_select_type;
typedef enum { ADC_PREEMPT_CHANNEL_1, ADC_PREEMPT_CHANNEL_2, ADC_PREEMPT_CHANNEL_3, ADC_PREEMPT_CHANNEL_4 } adc_preempt_channel_type;
typedef enum { ADC_RIGHT_ALIGNMENT, ADC_LEFT_ALIGNMENT } adc_data_align_type;
/* These modes take values 0 to 9. The one-slave and two-slave modes further down start at 0x20, so
   the two sets never share a number. */
typedef enum {
  ADC_INDEPENDENT_MODE, ADC_ORDINARY_SMLT_PREEMPT_SMLT_MODE, ADC_ORDINARY_SMLT_PREEMPT_INTERLTRIG_MODE,
  ADC_ORDINARY_SHORTSHIFT_PREEMPT_SMLT_MODE, ADC_ORDINARY_LONGSHIFT_PREEMPT_SMLT_MODE,
  ADC_PREEMPT_SMLT_ONLY_MODE, ADC_ORDINARY_SMLT_ONLY_MODE, ADC_ORDINARY_SHORTSHIFT_ONLY_MODE,
  ADC_ORDINARY_LONGSHIFT_ONLY_MODE, ADC_PREEMPT_INTERLTRIG_ONLY_MODE
} adc_combine_mode_type;
/* The steps are uneven after 6: ADC_DIV_6 is 4, ADC_DIV_8 is 5 and ADC_DIV_16 is 7. The divisor
   cannot be computed as value plus 2 beyond the first five. */
typedef enum { ADC_DIV_2, ADC_DIV_3, ADC_DIV_4, ADC_DIV_5, ADC_DIV_6, ADC_DIV_8, ADC_DIV_12, ADC_DIV_16 } adc_div_type;
typedef enum {
  ADC12_ORDINARY_TRIG_TMR1CH1, ADC12_ORDINARY_TRIG_TMR1CH2, ADC12_ORDINARY_TRIG_TMR1CH3,
  ADC12_ORDINARY_TRIG_TMR2CH2, ADC12_ORDINARY_TRIG_TMR3TRGOUT, ADC12_ORDINARY_TRIG_TMR4CH4,
  ADC12_ORDINARY_TRIG_EXINT11_TMR8TRGOUT, ADC12_ORDINARY_TRIG_SOFTWARE
} adc_ordinary_trig_select_type;
typedef enum {
  ADC12_PREEMPT_TRIG_TMR1TRGOUT, ADC12_PREEMPT_TRIG_TMR1CH4, ADC12_PREEMPT_TRIG_TMR2TRGOUT,
  ADC12_PREEMPT_TRIG_TMR2CH1, ADC12_PREEMPT_TRIG_TMR3CH4, ADC12_PREEMPT_TRIG_TMR4TRGOUT,
  ADC12_PREEMPT_TRIG_EXINT15_TMR8CH4, ADC12_PREEMPT_TRIG_SOFTWARE
} adc_preempt_trig_select_type;
/* The TMR8 triggers share their selection with an EXINT line; the trigger remap of ADC1 and ADC2
 * picks the timer. */
#define ADC12_ORDINARY_TRIG_TMR8TRGOUT ADC12_ORDINARY_TRIG_EXINT11_TMR8TRGOUT
/* An alias has the same value as its target, here 6, so using both names as case labels in one
   switch is a duplicate and does not compile. */
#define ADC12_PREEMPT_TRIG_TMR8CH4 ADC12_PREEMPT_TRIG_EXINT15_TMR8CH4
/* The off state comes last, with value 6. A variable cleared to zero therefore selects
   ADC_VMONITOR_SINGLE_ORDINARY, not ADC_VMONITOR_NONE. */
typedef enum {
  ADC_VMONITOR_SINGLE_ORDINARY, ADC_VMONITOR_SINGLE_PREEMPT, ADC_VMONITOR_SINGLE_ORDINARY_PREEMPT,
  ADC_VMONITOR_ALL_ORDINARY, ADC_VMONITOR_ALL_PREEMPT, ADC_VMONITOR_ALL_ORDINARY_PREEMPT, ADC_VMONITOR_NONE
} adc_voltage_monitoring_type;
/* The ratio is 2 to the power of value plus 1: ADC_OVERSAMPLE_RATIO_16 is 3, and 2 to the 4th is
   16. */
typedef enum {
  ADC_OVERSAMPLE_RATIO_2, ADC_OVERSAMPLE_RATIO_4, ADC_OVERSAMPLE_RATIO_8, ADC_OVERSAMPLE_RATIO_16,
  ADC_OVERSAMPLE_RATIO_32, ADC_OVERSAMPLE_RATIO_64, ADC_OVERSAMPLE_RATIO_128, ADC_OVERSAMPLE_RATIO_256
} adc_oversample_ratio_type;
/* The value is the shift count itself. To bring a sum of 16 samples back to the scale of one
   sample takes a shift of 4, since 16 is 2 to the 4th; a smaller shift keeps extra bits. */
typedef enum {
  ADC_OVERSAMPLE_SHIFT_0, ADC_OVERSAMPLE_SHIFT_1, ADC_OVERSAMPLE_SHIFT_2, ADC_OVERSAMPLE_SHIFT_3,
  ADC_OVERSAMPLE_SHIFT_4, ADC_OVERSAMPLE_SHIFT_5, ADC_OVERSAMPLE_SHIFT_6, ADC_OVERSAMPLE_SHIFT_7,
  ADC_OVERSAMPLE_SHIFT_8
} adc_oversample_shift_type;
typedef enum { ADC_OVERSAMPLE_CONTINUE, ADC_OVERSAMPLE_RESTART } adc_ordinary_oversample_restart_type;
/* Resolution falls as the value rises, by two bits a step: 12 minus twice the value, so
   ADC_RESOLUTION_8B is 2. */
typedef enum { ADC_RESOLUTION_12B, ADC_RESOLUTION_10B, ADC_RESOLUTION_8B, ADC_RESOLUTION_6B } adc_resolution_type;
/* Each interrupt has a bit of its own, so several can be joined with OR for one
   adc_interrupt_enable call: ADC_VMOR_INT | ADC_OCCO_INT is 0x11. */
#define ADC_VMOR_INT ((uint32_t)0x01)
#define ADC_CCE_INT  ((uint32_t)0x02)
#define ADC_PCCE_INT ((uint32_t)0x04)
#define ADC_OCCE_INT ((uint32_t)0x08)
#define ADC_OCCO_INT ((uint32_t)0x10)

typedef struct {
  confirm_state sequence_mode;
  confirm_state repeat_mode;
  adc_data_align_type data_align;
  /* Eight bits wide, so a count above 255 would be cut to its low byte on assignment. */
  uint8_t ordinary_channel_length;
} adc_base_config_type;

/* Run this before assigning fields of your own, since it receives a writable pointer to the
   structure; adc_base_config comes last, when the fields hold their final values. */
void adc_base_default_para_init(adc_base_config_type *adc_base_struct);
void adc_base_config(adc_type *adc_x, adc_base_config_type *adc_base_struct);
void adc_clock_div_set(adc_div_type adc_div);
void adc_tempersensor_vintrv_enable(confirm_state new_state);
void adc_combine_mode_select(adc_combine_mode_type combine_mode);
void adc_resolution_set(adc_type *adc_x, adc_resolution_type resolution);
void adc_precharge_enable(adc_type *adc_x, confirm_state new_state);
/* The channel and its place in the sequence are separate arguments, both convertible from plain
   integers in C, so swapped arguments can compile without an error. */
void adc_ordinary_channel_set(adc_type *adc_x, adc_channel_select_type adc_channel, uint8_t adc_sequence,
                              adc_sampletime_select_type adc_sampletime);
void adc_ordinary_conversion_trigger_set(adc_type *adc_x, adc_ordinary_trig_select_type trig, confirm_state new_state);
void adc_ordinary_part_mode_enable(adc_type *adc_x, confirm_state new_state);
void adc_ordinary_part_count_set(adc_type *adc_x, uint8_t adc_channel_count);
void adc_dma_mode_enable(adc_type *adc_x, confirm_state new_state);
void adc_preempt_channel_length_set(adc_type *adc_x, uint8_t adc_channel_lenght);
void adc_preempt_channel_set(adc_type *adc_x, adc_channel_select_type adc_channel, uint8_t adc_sequence,
                             adc_sampletime_select_type adc_sampletime);
/* The offset is unsigned: a negative argument wraps, with -1 arriving as 65535. */
void adc_preempt_offset_value_set(adc_type *adc_x, adc_preempt_channel_type preempt_channel, uint16_t offset);
void adc_preempt_part_mode_enable(adc_type *adc_x, confirm_state new_state);
void adc_preempt_auto_mode_enable(adc_type *adc_x, confirm_state new_state);
void adc_preempt_conversion_trigger_set(adc_type *adc_x, adc_preempt_trig_select_type trig, confirm_state new_state);
void adc_oversample_ratio_shift_set(adc_type *adc_x, adc_oversample_ratio_type ratio, adc_oversample_shift_type shift);
void adc_ordinary_oversample_enable(adc_type *adc_x, confirm_state new_state);
void adc_ordinary_oversample_trig_enable(adc_type *adc_x, confirm_state new_state);
void adc_ordinary_oversample_restart_set(adc_type *adc_x, adc_ordinary_oversample_restart_type restart);
void adc_preempt_oversample_enable(adc_type *adc_x, confirm_state new_state);
void adc_voltage_monitor_enable(adc_type *adc_x, adc_voltage_monitoring_type mode);
void adc_voltage_monitor_single_channel_select(adc_type *adc_x, adc_channel_select_type adc_channel);
/* The upper limit comes before the lower one. Both have the same type, so the compiler cannot
   notice a swap. */
void adc_voltage_monitor_threshold_value_set(adc_type *adc_x, uint16_t high, uint16_t low);
void adc_interrupt_enable(adc_type *adc_x, uint32_t adc_int, confirm_state new_state);
void adc_enable(adc_type *adc_x, confirm_state new_state);
void adc_calibration_init(adc_type *adc_x);
/* RESET is 0 and SET is 1, so the result can serve directly as the condition of a wait loop.
   Initialisation and calibration each have their own status call, and a loop must poll the one
   that matches the step just started. */
flag_status adc_calibration_init_status_get(adc_type *adc_x);
void adc_calibration_start(adc_type *adc_x);
flag_status adc_calibration_status_get(adc_type *adc_x);

/* The converters beside a common block: the common settings and data register, triggers with an
 * edge, the each-conversion flag, the DMA request continuation and the trigger-fail parts. */
typedef struct {
  volatile uint32_t codt;
} adccom_type;
extern adccom_type adccom_unit;
#define ADCCOM (&adccom_unit)
typedef enum { ADC_HCLK_DIV_2, ADC_HCLK_DIV_3, ADC_HCLK_DIV_4, ADC_HCLK_DIV_5, ADC_HCLK_DIV_6 } adc_hclk_div_type;
typedef enum { ADC_COMMON_DMAMODE_DISABLE, ADC_COMMON_DMAMODE_1, ADC_COMMON_DMAMODE_2 } adc_common_dma_mode_type;
/* The interval in cycles is the value plus 5. */
typedef enum { ADC_SAMPLING_INTERVAL_5CYCLES, ADC_SAMPLING_INTERVAL_6CYCLES, ADC_SAMPLING_INTERVAL_7CYCLES } adc_sampling_interval_type;
/* The explicit 0x20 applies to the first name and the rest count on from it, up to 0x24. */
typedef enum {
  ADC_PREEMPT_SMLT_ONLY_ONESLAVE_MODE = 0x20, ADC_PREEMPT_INTERLTRIG_ONLY_ONESLAVE_MODE,
  ADC_PREEMPT_SMLT_ONLY_TWOSLAVE_MODE, ADC_PREEMPT_INTERLTRIG_ONLY_TWOSLAVE_MODE, ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE
} adc_common_combine_mode_type;
/* These names lack the ADC12 prefix of the earlier trigger list, and the numbers differ too: the
   software trigger is 5 here and 7 there. The lists must not be mixed. */
typedef enum {
  ADC_ORDINARY_TRIG_TMR1CH1, ADC_ORDINARY_TRIG_TMR1CH2, ADC_ORDINARY_TRIG_TMR1TRGOUT, ADC_ORDINARY_TRIG_TMR3TRGOUT,
  ADC_ORDINARY_TRIG_EXINT11, ADC_ORDINARY_TRIG_SOFTWARE
} adc_ordinary_trig_type;
/* Rising is 1, falling is 2 and both edges are 3, the OR of the two. C lets such an enumerator be
   passed where confirm_state is declared, as in adc_ordinary_conversion_trigger_set; C++ would
   reject it. */
typedef enum { ADC_ORDINARY_TRIG_EDGE_NONE, ADC_ORDINARY_TRIG_EDGE_RISING, ADC_ORDINARY_TRIG_EDGE_FALLING,
               ADC_ORDINARY_TRIG_EDGE_RISING_FALLING } adc_ordinary_trig_edge_type;
typedef enum {
  ADC_PREEMPT_TRIG_TMR1CH4, ADC_PREEMPT_TRIG_TMR1TRGOUT, ADC_PREEMPT_TRIG_TMR3CH4, ADC_PREEMPT_TRIG_EXINT15,
  ADC_PREEMPT_TRIG_SOFTWARE
} adc_preempt_trig_type;
typedef enum { ADC_PREEMPT_TRIG_EDGE_NONE, ADC_PREEMPT_TRIG_EDGE_RISING, ADC_PREEMPT_TRIG_EDGE_FALLING,
               ADC_PREEMPT_TRIG_EDGE_RISING_FALLING } adc_preempt_trig_edge_type;
#define ADC_TCF_INT ((uint32_t)0x20)
typedef struct {
  /* A plain integer rather than an enumeration, so it can hold ADC_INDEPENDENT_MODE from the first
     mode list as well as the values from 0x20 up. */
  uint32_t combine_mode;
  adc_hclk_div_type div;
  adc_common_dma_mode_type common_dma_mode;
  confirm_state common_dma_request_repeat_state;
  adc_sampling_interval_type sampling_interval;
  confirm_state tempervintrv_state;
  confirm_state vbat_state;
} adc_common_config_type;
/* This and the next prototype take the same structure under two names, so sources written with
   either name compile. */
void adc_common_struct_init(adc_common_config_type *adc_common_struct);
void adc_common_default_para_init(adc_common_config_type *adc_common_struct);
void adc_common_config(adc_common_config_type *adc_common_struct);
void adc_occe_each_conversion_enable(adc_type *adc_x, confirm_state new_state);
void adc_dma_request_repeat_enable(adc_type *adc_x, confirm_state new_state);
void adc_convert_fail_auto_abort_enable(adc_type *adc_x, confirm_state new_state);

/* Remaps of the external trigger inputs of ADC1 and ADC2 (ordinary, preempted), passed to
 * gpio_pin_remap_config. */
enum { ADC1_ETO_GMUX = 0x1000, ADC1_ETP_GMUX, ADC2_ETO_GMUX, ADC2_ETP_GMUX };

/* The ADC clock divider of the clock unit. */
typedef enum {
  /* Same divisors in the same order as adc_div_type, but under other names, because C enumerators
     share one scope and may not be declared twice. */
  CRM_ADC_DIV_2, CRM_ADC_DIV_3, CRM_ADC_DIV_4, CRM_ADC_DIV_5, CRM_ADC_DIV_6, CRM_ADC_DIV_8, CRM_ADC_DIV_12,
  CRM_ADC_DIV_16
} crm_adc_div_type;
void crm_adc_clock_div_set(crm_adc_div_type div_value);

/* The one-converter chips: the ADC clock selector (C618, V618), the end-of-conversion
 * synchronisation and what a trigger that fails to convert does (C611, C615). */
typedef enum { CRM_ADC_CLOCK_SOURCE_HCLK, CRM_ADC_CLOCK_SOURCE_PLLCLK } crm_adc_clock_source_type;
void crm_adc_clock_select(crm_adc_clock_source_type source);
void adc_xeoc_sync_mode_set(adc_type *adc_x, confirm_state new_state);
typedef enum {
  ADC_CONVERT_FAIL_AUTO_NONE, ADC_CONVERT_FAIL_AUTO_ABORT, ADC_CONVERT_FAIL_AUTO_STORE_XD,
  ADC_CONVERT_FAIL_AUTO_FAIL_CHANNEL
} adc_convert_fail_process_type;
void adc_convert_fail_auto_process_set(adc_type *adc_x, adc_convert_fail_process_type process);

#endif
