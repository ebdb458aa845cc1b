/* Minimal EXINT declarations for compiling generated code in tests. */
#ifndef VN48_EXINT_H
#define VN48_EXINT_H

#include "vn48_core.h"

/* Supplies the line settings, line masks and calls that generated external interrupt code compiles
   against. A caller fills an exint_init_type and passes its address to exint_init, while the
   interrupt enable and flag clear calls take the line mask directly. */
typedef enum { EXINT_LINE_INTERRUPUT, EXINT_LINE_EVENT } exint_line_mode_type;
typedef enum {
  EXINT_TRIGGER_RISING_EDGE,
  EXINT_TRIGGER_FALLING_EDGE,
  EXINT_TRIGGER_BOTH_EDGE
} exint_polarity_config_type;
typedef struct {
  exint_line_mode_type line_mode;
  uint32_t line_select;
  exint_polarity_config_type line_polarity;
  confirm_state line_enable;
} exint_init_type;

#define EXINT_LINE_0 ((uint32_t)0x00000001)
#define EXINT_LINE_1 ((uint32_t)0x00000002)
#define EXINT_LINE_2 ((uint32_t)0x00000004)
#define EXINT_LINE_3 ((uint32_t)0x00000008)
#define EXINT_LINE_4 ((uint32_t)0x00000010)
#define EXINT_LINE_5 ((uint32_t)0x00000020)
#define EXINT_LINE_6 ((uint32_t)0x00000040)
#define EXINT_LINE_7 ((uint32_t)0x00000080)
#define EXINT_LINE_8 ((uint32_t)0x00000100)
#define EXINT_LINE_9 ((uint32_t)0x00000200)
#define EXINT_LINE_10 ((uint32_t)0x00000400)
#define EXINT_LINE_11 ((uint32_t)0x00000800)
#define EXINT_LINE_12 ((uint32_t)0x00001000)
#define EXINT_LINE_13 ((uint32_t)0x00002000)
#define EXINT_LINE_14 ((uint32_t)0x00004000)
#define EXINT_LINE_15 ((uint32_t)0x00008000)
#define EXINT_LINE_16 ((uint32_t)0x00010000)
#define EXINT_LINE_17 ((uint32_t)0x00020000)
#define EXINT_LINE_18 ((uint32_t)0x00040000)
#define EXINT_LINE_19 ((uint32_t)0x00080000)
#define EXINT_LINE_20 ((uint32_t)0x00100000)
#define EXINT_LINE_21 ((uint32_t)0x00200000)
#define EXINT_LINE_22 ((uint32_t)0x00400000)

/* The pointer is writable, so fields the caller chooses belong after this call and before
   exint_init. */
void exint_default_para_init(exint_init_type *exint_struct);
void exint_init(exint_init_type *exint_struct);
void exint_interrupt_enable(uint32_t exint_line, confirm_state new_state);
void exint_flag_clear(uint32_t exint_line);

#endif
