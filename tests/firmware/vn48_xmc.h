/* Minimal external memory controller declarations for compiling generated code in tests: only
 * the names templates use and the values the XMC pages paste into them. */
#ifndef VN48_XMC_H
#define VN48_XMC_H

#include "vn48_core.h"

/* Declares the external memory interface in groups: NOR/SRAM, NAND, PC card and SDRAM. Each group
   has structures for its settings and timing, a call that takes them for defaults, and init or
   timing calls that take the same types. The natural order is defaults first, then the fields that
   differ, then init, so that defaults do not replace chosen values. NOR/SRAM, NAND and PC card
   also have an enable call, while SDRAM has none here. */
typedef enum { XMC_BANK1_NOR_SRAM1, XMC_BANK1_NOR_SRAM2, XMC_BANK1_NOR_SRAM3, XMC_BANK1_NOR_SRAM4 } xmc_nor_sram_subbank_type;
/* Values lie a factor of 16 apart, 0x10, 0x100 and 0x1000, so they cannot serve as array indexes
   the way the subbank values 0 to 3 can. */
typedef enum { XMC_BANK2_NAND = 0x10, XMC_BANK3_NAND = 0x100, XMC_BANK4_PCCARD = 0x1000 } xmc_class_bank_type;
typedef enum { XMC_DATA_ADDR_MUX_DISABLE, XMC_DATA_ADDR_MUX_ENABLE } xmc_data_addr_mux_type;
typedef enum { XMC_DEVICE_SRAM, XMC_DEVICE_PSRAM, XMC_DEVICE_NOR } xmc_memory_type;
typedef enum { XMC_BUSTYPE_8_BITS, XMC_BUSTYPE_16_BITS } xmc_data_width_type;
typedef enum { XMC_BURST_MODE_DISABLE, XMC_BURST_MODE_ENABLE } xmc_burst_access_mode_type;
typedef enum { XMC_ASYN_WAIT_DISABLE, XMC_ASYN_WAIT_ENABLE } xmc_asyn_wait_type;
typedef enum { XMC_WAIT_SIGNAL_LEVEL_LOW, XMC_WAIT_SIGNAL_LEVEL_HIGH } xmc_wait_signal_polarity_type;
typedef enum { XMC_WRAPPED_MODE_DISABLE, XMC_WRAPPED_MODE_ENABLE } xmc_wrap_mode_type;
typedef enum { XMC_WAIT_SIGNAL_SYN_BEFORE, XMC_WAIT_SIGNAL_SYN_DURING } xmc_wait_timing_type;
typedef enum { XMC_WRITE_OPERATION_DISABLE, XMC_WRITE_OPERATION_ENABLE } xmc_write_operation_type;
typedef enum { XMC_WAIT_SIGNAL_DISABLE, XMC_WAIT_SIGNAL_ENABLE } xmc_wait_signal_type;
typedef enum { XMC_WRITE_TIMING_DISABLE, XMC_WRITE_TIMING_ENABLE } xmc_extended_mode_type;
typedef enum { XMC_WRITE_BURST_SYN_DISABLE, XMC_WRITE_BURST_SYN_ENABLE } xmc_write_burst_type;
typedef enum { XMC_ACCESS_MODE_A, XMC_ACCESS_MODE_B, XMC_ACCESS_MODE_C, XMC_ACCESS_MODE_D } xmc_access_mode_type;
typedef enum { XMC_WAIT_OPERATION_DISABLE, XMC_WAIT_OPERATION_ENABLE } xmc_nand_pccard_wait_type;
typedef enum { XMC_ECC_OPERATION_DISABLE, XMC_ECC_OPERATION_ENABLE } xmc_ecc_enable_type;
/* The page size is 256 << value: XMC_ECC_PAGESIZE_8192_BYTES is 5, and 256 << 5 = 8192. */
typedef enum {
  XMC_ECC_PAGESIZE_256_BYTES, XMC_ECC_PAGESIZE_512_BYTES, XMC_ECC_PAGESIZE_1024_BYTES, XMC_ECC_PAGESIZE_2048_BYTES,
  XMC_ECC_PAGESIZE_4096_BYTES, XMC_ECC_PAGESIZE_8192_BYTES
} xmc_ecc_pagesize_type;

typedef struct {
  xmc_nor_sram_subbank_type subbank;
  xmc_data_addr_mux_type data_addr_multiplex;
  xmc_memory_type device;
  xmc_data_width_type bus_type;
  xmc_burst_access_mode_type burst_mode_enable;
  xmc_asyn_wait_type asynwait_enable;
  xmc_wait_signal_polarity_type wait_signal_lv;
  xmc_wrap_mode_type wrapped_mode_enable;
  xmc_wait_timing_type wait_signal_config;
  xmc_write_operation_type write_enable;
  xmc_wait_signal_type wait_signal_enable;
  /* The timing structure has a field of the same name and type; they are separate variables, so
     setting one does not set the other. */
  xmc_extended_mode_type write_timing_enable;
  xmc_write_burst_type write_burst_syn;
} xmc_norsram_init_type;

typedef struct {
  xmc_nor_sram_subbank_type subbank;
  xmc_extended_mode_type write_timing_enable;
  uint32_t addr_setup_time;
  uint32_t addr_hold_time;
  uint32_t data_setup_time;
  uint32_t bus_latency_time;
  uint32_t clk_psc;
  uint32_t data_latency_time;
  xmc_access_mode_type mode;
} xmc_norsram_timing_init_type;

typedef struct {
  xmc_class_bank_type nand_bank;
  xmc_nand_pccard_wait_type wait_enable;
  xmc_data_width_type bus_type;
  xmc_ecc_enable_type ecc_enable;
  xmc_ecc_pagesize_type ecc_pagesize;
  uint32_t delay_time_cycle;
  uint32_t delay_time_ar;
} xmc_nand_init_type;

/* Shared by NAND and PC card timing. Each address space needs its own instance, and each instance
   names its bank in class_bank. */
typedef struct {
  xmc_class_bank_type class_bank;
  uint32_t mem_setup_time;
  uint32_t mem_waite_time;
  uint32_t mem_hold_time;
  uint32_t mem_hiz_time;
} xmc_nand_pccard_timinginit_type;

/* Three separate bits, so a combination fits into one uint32_t: 0x08 | 0x10 | 0x20 = 0x38. */
#define XMC_INT_RISING_EDGE  ((uint32_t)0x08)
#define XMC_INT_LEVEL        ((uint32_t)0x10)
#define XMC_INT_FALLING_EDGE ((uint32_t)0x20)

void xmc_norsram_default_para_init(xmc_norsram_init_type *xmc_nor_sram_init_struct);
void xmc_nor_sram_init(xmc_norsram_init_type *xmc_norsram_init_struct);
/* Both parameters have the same type, so swapped arguments compile silently; the rw structure goes
   first and the w structure second. */
void xmc_nor_sram_timing_config(xmc_norsram_timing_init_type *xmc_rw_timing_struct,
                                xmc_norsram_timing_init_type *xmc_w_timing_struct);
void xmc_ext_timing_config(xmc_nor_sram_subbank_type xmc_sub_bank, uint16_t w2w_timing, uint16_t r2r_timing);
void xmc_nor_sram_enable(xmc_nor_sram_subbank_type xmc_subbank, confirm_state new_state);
void xmc_nand_default_para_init(xmc_nand_init_type *xmc_nand_init_struct);
void xmc_nand_init(xmc_nand_init_type *xmc_nand_init_struct);
void xmc_nand_timing_default_para_init(xmc_nand_pccard_timinginit_type *xmc_common_spacetiming_struct,
                                       xmc_nand_pccard_timinginit_type *xmc_attribute_spacetiming_struct);
/* Takes the two structures in the same positions as xmc_nand_timing_default_para_init, although
   the parameter names differ between the two declarations. */
void xmc_nand_timing_config(xmc_nand_pccard_timinginit_type *xmc_regular_spacetiming_struct,
                            xmc_nand_pccard_timinginit_type *xmc_special_spacetiming_struct);
void xmc_nand_enable(xmc_class_bank_type xmc_bank, confirm_state new_state);
void xmc_interrupt_enable(xmc_class_bank_type xmc_bank, uint32_t xmc_int, confirm_state new_state);

/* The PC card bank and the SDRAM banks (C650/C652, C68x). */
typedef struct {
  /* There is no bank field, and xmc_pccard_enable takes just a state, whereas the NAND calls need
     to be told their bank. */
  xmc_nand_pccard_wait_type enable_wait;
  uint32_t delay_time_cr;
  uint32_t delay_time_ar;
} xmc_pccard_init_type;
void xmc_pccard_default_para_init(xmc_pccard_init_type *xmc_pccard_init_struct);
void xmc_pccard_init(xmc_pccard_init_type *xmc_pccard_init_struct);
void xmc_pccard_timing_default_para_init(xmc_nand_pccard_timinginit_type *xmc_regular_spacetiming_struct,
                                         xmc_nand_pccard_timinginit_type *xmc_special_spacetiming_struct,
                                         xmc_nand_pccard_timinginit_type *xmc_iospace_timing_struct);
/* Three arguments of one type, told apart by position alone: regular, special, then I/O space. */
void xmc_pccard_timing_config(xmc_nand_pccard_timinginit_type *xmc_regular_spacetiming_struct,
                              xmc_nand_pccard_timinginit_type *xmc_special_spacetiming_struct,
                              xmc_nand_pccard_timinginit_type *xmc_iospace_timing_struct);
void xmc_pccard_enable(confirm_state new_state);

typedef enum { XMC_SDRAM_BANK1, XMC_SDRAM_BANK2 } xmc_cmd_bank1_2_type;
typedef enum { XMC_INBK_2, XMC_INBK_4 } xmc_inbk_type;
/* XMC_NO_CLK is 0 and the dividers equal their own number, 2 and 3; the value 1 has no name. */
typedef enum { XMC_NO_CLK, XMC_CLKDIV_2 = 2, XMC_CLKDIV_3 } xmc_clk_div_type;
typedef enum { XMC_READ_DELAY_0, XMC_READ_DELAY_1, XMC_READ_DELAY_2 } xmc_read_delay_type;
/* Counts from 8 address bits, while xmc_row_type counts from 11. Together with banks and width
   they fix the size: 13 rows, 9 columns, 4 banks and 16 bits give 8192 * 512 * 4 * 2 bytes = 32
   MiB, with the stored values 2, 1, 1 and 1. */
typedef enum { XMC_COLUMN_8, XMC_COLUMN_9, XMC_COLUMN_10, XMC_COLUMN_11 } xmc_column_type;
typedef enum { XMC_ROW_11, XMC_ROW_12, XMC_ROW_13 } xmc_row_type;
/* Starts at 1 so that the value equals the latency; a zeroed structure holds none of these. */
typedef enum { XMC_CAS_1 = 1, XMC_CAS_2, XMC_CAS_3 } xmc_cas_type;
typedef enum { XMC_MEM_WIDTH_8, XMC_MEM_WIDTH_16 } xmc_mem_width_type;
/* The value is one less than the number of cycles: XMC_DELAY_CYCLE_1 is 0 and XMC_DELAY_CYCLE_16
   is 15. Writing a plain 3 into a timing field would mean 4 cycles. */
typedef enum {
  XMC_DELAY_CYCLE_1, XMC_DELAY_CYCLE_2, XMC_DELAY_CYCLE_3, XMC_DELAY_CYCLE_4, XMC_DELAY_CYCLE_5, XMC_DELAY_CYCLE_6,
  XMC_DELAY_CYCLE_7, XMC_DELAY_CYCLE_8, XMC_DELAY_CYCLE_9, XMC_DELAY_CYCLE_10, XMC_DELAY_CYCLE_11,
  XMC_DELAY_CYCLE_12, XMC_DELAY_CYCLE_13, XMC_DELAY_CYCLE_14, XMC_DELAY_CYCLE_15, XMC_DELAY_CYCLE_16
} xmc_delay_cycle_type;
/* Field names have to stay exactly as spelled, because code that assigns them by name stops
   compiling otherwise. */
typedef struct {
  xmc_cmd_bank1_2_type sdram_bank;
  xmc_inbk_type internel_banks;
  xmc_clk_div_type clkdiv;
  confirm_state write_protection;
  confirm_state burst_read;
  xmc_read_delay_type read_delay;
  xmc_column_type column_address;
  xmc_row_type row_address;
  xmc_cas_type cas;
  xmc_mem_width_type width;
} xmc_sdram_init_type;
/* Every field uses the cycle enum, so a time in nanoseconds must first be turned into whole clock
   cycles from 1 to 16. */
typedef struct {
  xmc_delay_cycle_type tmrd;
  xmc_delay_cycle_type txsr;
  xmc_delay_cycle_type tras;
  xmc_delay_cycle_type trc;
  xmc_delay_cycle_type twr;
  xmc_delay_cycle_type trp;
  xmc_delay_cycle_type trcd;
} xmc_sdram_timing_type;
void xmc_sdram_default_para_init(xmc_sdram_init_type *xmc_sdram_init_struct, xmc_sdram_timing_type *xmc_sdram_timing_struct);
/* Takes settings and timing together, so both structures must be filled before the call. */
void xmc_sdram_init(xmc_sdram_init_type *xmc_sdram_init_struct, xmc_sdram_timing_type *xmc_sdram_timing_struct);

/* Remaps of the XMC pins, passed to gpio_pin_remap_config. */
enum { XMC_GMUX_0001 = 0x2000, XMC_GMUX_0010, XMC_NADV_GMUX };

#endif
