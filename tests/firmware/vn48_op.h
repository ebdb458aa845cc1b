/* Minimal declarations of the operational amplifiers (OP) for compiling generated code in tests:
 * only the names templates use and the values the pages paste into them. */
#ifndef VN48_OP_H
#define VN48_OP_H

#include "vn48_core.h"

/* Lets generated amplifier code compile against typed settings and calls. Each call takes an
   op_type pointer first to pick the amplifier, then the setting as an enum value, a confirm_state
   or, for the trimming value, a selection and a number. Only op_calout_status_get returns a
   result. */
typedef struct {
  volatile uint32_t ctrl;
} op_type;

/* The addresses step by 4 bytes, the size of the single 32-bit field in op_type, so a second field
   would make neighbouring units overlap. These are constants rather than elements of an array, so
   linking needs no definition, but a dereference goes to that exact address. */
#define OP1 ((op_type *)0x40017C00)
#define OP2 ((op_type *)0x40017C04)
#define OP3 ((op_type *)0x40017C08)
#define OP4 ((op_type *)0x40017C0C)

typedef enum { OP_FUNCTIONAL_MODE, OP_CALIBRATION_MODE } op_mode_type;
typedef enum {
  OP_STANDALONE_MODE, OP_FOLLOWER_MODE, OP_PGA_MODE, OP_PGA_INM0_MODE, OP_PGA_INM0_BIAS_MODE,
  OP_PGA_INM0_INM1_BIAS_MODE
} op_functional_mode_type;
typedef enum {
  /* The values count from 0 and are not the gain itself: OP_PGA_GAIN_8 is 2, and the gain is 2 <<
     value, here 2 << 2 = 8. */
  OP_PGA_GAIN_2, OP_PGA_GAIN_4, OP_PGA_GAIN_8, OP_PGA_GAIN_16, OP_PGA_GAIN_32, OP_PGA_GAIN_64
} op_gain_type;
typedef enum { OP_INTERNAL_OUTPUT_DISABLE, OP_INTERNAL_OUTPUT_ENABLE } op_internal_output_type;
typedef enum {
  OP_NON_INVERTING_INPUT_VP0, OP_NON_INVERTING_INPUT_VP1, OP_NON_INVERTING_INPUT_VP2, OP_NON_INVERTING_INPUT_VP3
} op_non_inverting_input_type;
typedef enum { OP_INVERTING_INPUT_VM0, OP_INVERTING_INPUT_VM1, OP_INVERTING_INPUT_PGA } op_inverting_input_type;
typedef enum { OP_TRIMMING_FACTORY, OP_TRIMMING_USER } op_trimming_mode_type;
typedef enum { OP_TRIMMING_PMOS, OP_TRIMMING_NMOS } op_calibration_select_type;

void op_set_mode(op_type *op_x, op_mode_type mode);
void op_set_functional_mode(op_type *op_x, op_functional_mode_type mode);
void op_set_gain(op_type *op_x, op_gain_type gain);
void op_internal_output_select(op_type *op_x, op_internal_output_type output);
void op_set_highspeed_mode_enable(op_type *op_x, confirm_state new_state);
/* Shares its parameter types with op_input_non_inverting_switch, so the compiler cannot catch one
   being called in place of the other. */
void op_set_input_non_inverting(op_type *op_x, op_non_inverting_input_type input);
void op_set_input_inverting(op_type *op_x, op_inverting_input_type input);
void op_input_non_inverting_switch(op_type *op_x, op_non_inverting_input_type input);
void op_input_inverting_switch(op_type *op_x, op_inverting_input_type input);
void op_input_mux_enable(op_type *op_x, confirm_state new_state);
void op_set_trimming_mode(op_type *op_x, op_trimming_mode_type mode);
void op_set_calibration_select(op_type *op_x, op_calibration_select_type select);
void op_set_triming_value(op_type *op_x, op_calibration_select_type select, uint16_t value);
flag_status op_calout_status_get(op_type *op_x);
void op_enable(op_type *op_x, confirm_state new_state);

#endif
