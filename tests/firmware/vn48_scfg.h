/* Minimal system configuration controller declarations for compiling generated code in tests. */
#ifndef VN48_SCFG_H
#define VN48_SCFG_H

#include "vn48_core.h"

typedef enum {
  SCFG_IR_SOURCE_TMR10 = 0x00,
  SCFG_IR_SOURCE_USART1 = 0x01,
  SCFG_IR_SOURCE_USART2 = 0x02
} scfg_ir_source_type;

typedef enum {
  SCFG_IR_POLARITY_NO_AFFECTE = 0x00,
  SCFG_IR_POLARITY_REVERSE = 0x01
} scfg_ir_polarity_type;

void scfg_infrared_config(scfg_ir_source_type source, scfg_ir_polarity_type polarity);

#endif
