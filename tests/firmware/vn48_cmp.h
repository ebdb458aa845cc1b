/* Minimal declarations of the analog comparators (CMP) for compiling generated code in tests: only
 * the names templates use and the values the pages paste into them. */
#ifndef VN48_CMP_H
#define VN48_CMP_H

#include "vn48_core.h"

typedef enum { CMP1_SELECTION, CMP2_SELECTION } cmp_sel_type;
typedef enum {
    CMP_NON_INVERTING_INP0, CMP_NON_INVERTING_INP1, CMP_NON_INVERTING_INP2, CMP_NON_INVERTING_INP3,
    CMP_NON_INVERTING_PA1
} cmp_non_inverting_type;
typedef enum {
    CMP_INVERTING_1_4VREFINT, CMP_INVERTING_1_2VREFINT, CMP_INVERTING_3_4VREFINT, CMP_INVERTING_VREFINT,
    CMP_INVERTING_INM0, CMP_INVERTING_INM1, CMP_INVERTING_INM4, CMP_INVERTING_INM5, CMP_INVERTING_INM6, CMP_INVERTING_INM7
} cmp_inverting_type;
typedef enum {
    CMP_OUTPUT_NONE, CMP_OUTPUT_TMR1BRK, CMP_OUTPUT_TMR1CH1, CMP_OUTPUT_TMR1CHCLR, CMP_OUTPUT_TMR2CH4,
    CMP_OUTPUT_TMR2CHCLR, CMP_OUTPUT_TMR3CH1, CMP_OUTPUT_TMR3CHCLR
} cmp_output_type;
typedef enum { CMP_POL_NON_INVERTING, CMP_POL_INVERTING } cmp_polarity_type;
typedef enum { CMP_SPEED_FAST, CMP_SPEED_MEDIUM, CMP_SPEED_SLOW, CMP_SPEED_ULTRALOW } cmp_speed_type;
typedef enum { CMP_HYSTERESIS_NONE, CMP_HYSTERESIS_LOW, CMP_HYSTERESIS_MEDIUM, CMP_HYSTERESIS_HIGH } cmp_hysteresis_type;

typedef struct {
    cmp_non_inverting_type cmp_non_inverting;
    cmp_inverting_type cmp_inverting;
    cmp_output_type cmp_output;
    cmp_polarity_type cmp_polarity;
    cmp_speed_type cmp_speed;
    cmp_hysteresis_type cmp_hysteresis;
} cmp_init_type;

void cmp_default_para_init(cmp_init_type *cmp_init_struct);
void cmp_init(cmp_sel_type cmp_sel, cmp_init_type *cmp_init_struct);
void cmp_enable(cmp_sel_type cmp_sel, confirm_state new_state);
void cmp_input_shift_enable(confirm_state new_state);
void cmp_double_mode_enable(confirm_state new_state);
void cmp_write_protect_enable(cmp_sel_type cmp_sel);

/* Output blanking by a timer channel and the glitch filter's high and low pulse counts: the op-amp
   family's comparators (D240/D244) name the comparator first, the one-comparator chips (C611/C615)
   do not and add the scale bridge of the internal reference. */
typedef enum {
    CMP_BLANKING_NONE, CMP_BLANKING_TMR1_CH4, CMP_BLANKING_TMR1_CH5, CMP_BLANKING_TMR1_CH6, CMP_BLANKING_TMR3_CH3,
    CMP_BLANKING_TMR3_CH4, CMP_BLANKING_TMR15_CH2, CMP_BLANKING_TMR16_CH1
} cmp_blanking_type;
typedef enum { CMP_SCAL_BRG_00, CMP_SCAL_BRG_10, CMP_SCAL_BRG_11 } cmp_scal_brg_type;
/* One stand-in serves both driver forms, whose first argument differs: the calls keep their own
   argument lists and reach one variadic function each. */
void cmp_blanking_config_any(int first, ...);
void cmp_filter_config_any(int first, ...);
#define cmp_blanking_config(...) cmp_blanking_config_any(__VA_ARGS__)
#define cmp_filter_config(...) cmp_filter_config_any(__VA_ARGS__)
void cmp_scal_brg_config(cmp_scal_brg_type scal_brg);

#endif
