/* Minimal CRC declarations for compiling generated code in tests. */
#ifndef VN48_CRC_H
#define VN48_CRC_H

#include "vn48_core.h"

/* Declares the CRC unit's settings, each passed by its own call. */
typedef enum {
  CRC_POLY_SIZE_32B = 0x00,
  CRC_POLY_SIZE_16B = 0x01,
  CRC_POLY_SIZE_8B = 0x02,
  CRC_POLY_SIZE_7B = 0x03
} crc_poly_size_type;

typedef enum {
  CRC_REVERSE_INPUT_NO_AFFECTE = 0x00,
  CRC_REVERSE_INPUT_BY_BYTE = 0x01,
  CRC_REVERSE_INPUT_BY_HALFWORD = 0x02,
  CRC_REVERSE_INPUT_BY_WORD = 0x03
} crc_reverse_input_type;

typedef enum {
  CRC_REVERSE_OUTPUT_NO_AFFECTE = 0x00,
  CRC_REVERSE_OUTPUT_DATA = 0x01
} crc_reverse_output_type;

void crc_init_data_set(uint32_t value);
void crc_poly_size_set(crc_poly_size_type size);
/* The argument is 32 bits wide whatever the polynomial, so the width must be set separately: 0x07
   is an 8-bit polynomial only together with CRC_POLY_SIZE_8B. */
void crc_poly_value_set(uint32_t value);
void crc_reverse_input_data_set(crc_reverse_input_type value);
void crc_reverse_output_data_set(crc_reverse_output_type value);
void crc_data_reset(void);

#endif
