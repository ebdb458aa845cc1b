/* Minimal DAC declarations for compiling generated code in tests: only the names
 * templates use and the values the pages paste into them. */
#ifndef VN48_DAC_H
#define VN48_DAC_H

#include "vn48_core.h"

typedef enum { DAC1_SELECT, DAC2_SELECT } dac_select_type;
typedef enum {
  DAC_TMR6_TRGOUT_EVENT, DAC_TMR8_TRGOUT_EVENT, DAC_TMR7_TRGOUT_EVENT, DAC_TMR5_TRGOUT_EVENT,
  DAC_TMR2_TRGOUT_EVENT, DAC_TMR4_TRGOUT_EVENT, DAC_EXTERNAL_INTERRUPT_LINE_9, DAC_SOFTWARE_TRIGGER
} dac_trigger_type;
typedef enum { DAC_WAVE_GENERATE_NONE, DAC_WAVE_GENERATE_NOISE, DAC_WAVE_GENERATE_TRIANGLE } dac_wave_type;
typedef enum {
  DAC_AMPLITUDE_1, DAC_AMPLITUDE_3, DAC_AMPLITUDE_7, DAC_AMPLITUDE_15, DAC_AMPLITUDE_31, DAC_AMPLITUDE_63,
  DAC_AMPLITUDE_127, DAC_AMPLITUDE_255, DAC_AMPLITUDE_511, DAC_AMPLITUDE_1023, DAC_AMPLITUDE_2047,
  DAC_AMPLITUDE_4095
} dac_mask_amplitude_type;

/* The address the DAC requests' DMA transfers name (their descriptions' DMA handle). */
#define DAC_DHR12R1_ADDRESS ((uint32_t)0x40007408)

void dac_trigger_enable(dac_select_type dac_select, confirm_state new_state);

/* The op-amp family's outputs: reference voltage and route. */
typedef enum { DAC_VDDA, DAC_VREF } dac_reference_voltage_type;
void dac_reference_voltage_select(dac_select_type dac_select, dac_reference_voltage_type reference);
void dac_output_enable(dac_select_type dac_select, confirm_state new_state);
void dac_trigger_select(dac_select_type dac_select, dac_trigger_type dac_trigger_source);
void dac_wave_generate(dac_select_type dac_select, dac_wave_type dac_wave);
void dac_mask_amplitude_select(dac_select_type dac_select, dac_mask_amplitude_type dac_mask_amplitude);
void dac_output_buffer_enable(dac_select_type dac_select, confirm_state new_state);
void dac_dma_enable(dac_select_type dac_select, confirm_state new_state);
void dac_enable(dac_select_type dac_select, confirm_state new_state);
void dac_udr_enable(dac_select_type dac_select, confirm_state new_state);

#endif
