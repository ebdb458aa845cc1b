/* Minimal declarations of the accuracy calibration (ACC) for compiling generated code in tests: only
 * the names templates use and the values the pages paste into them. Their own header, so that the
 * acc driver of a pack defines them also for a family without a DAC. */
#ifndef VN48_ACC_H
#define VN48_ACC_H

#include "vn48_core.h"

typedef enum { ACC_SOF_USB, ACC_SOF_OTG1, ACC_SOF_OTG2 } acc_sof_type;
typedef enum { ACC_CAL_HICKCAL, ACC_CAL_HICKTRIM } acc_calibration_type;
#define ACC_CALRDYIEN_INT ((uint16_t)0x20)
#define ACC_EIEN_INT      ((uint16_t)0x10)

void acc_write_c1(uint16_t acc_c1_value);
void acc_write_c2(uint16_t acc_c2_value);
void acc_write_c3(uint16_t acc_c3_value);
void acc_sof_select(acc_sof_type sof_sel);
void acc_calibration_mode_enable(acc_calibration_type acc_trim, confirm_state new_state);
void acc_interrupt_enable(uint16_t acc_int, confirm_state new_state);

#endif
