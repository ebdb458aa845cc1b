/* Minimal QSPI declarations for compiling generated code in tests. */
#ifndef VN48_QSPI_H
#define VN48_QSPI_H

#include "vn48_core.h"

/* Supplies the units, settings and calls that generated QSPI code compiles against. QSPI1 and
   QSPI2 are addresses in the shared qspi_units array, and each call takes one of them first, so
   both units use the same functions. */
typedef struct {
  volatile uint32_t dt;   /* data register, the address a request's DMA transfer names */
} qspi_type;
extern qspi_type qspi_units[2];
#define QSPI1 (&qspi_units[0])
#define QSPI2 (&qspi_units[1])

typedef enum {
  /* The values follow the list order, not the divisor: DIV_8 is 3, DIV_3 is 4 and DIV_12 is 7.
     Sorting the list would change them, and comparing two values does not compare their divisors. */
  QSPI_CLK_DIV_2,
  QSPI_CLK_DIV_4,
  QSPI_CLK_DIV_6,
  QSPI_CLK_DIV_8,
  QSPI_CLK_DIV_3,
  QSPI_CLK_DIV_5,
  QSPI_CLK_DIV_10,
  QSPI_CLK_DIV_12
} qspi_clk_div_type;
typedef enum { QSPI_SCK_MODE_0, QSPI_SCK_MODE_3 } qspi_clk_mode_type;
typedef enum {
  QSPI_BUSY_OFFSET_0,
  QSPI_BUSY_OFFSET_1,
  QSPI_BUSY_OFFSET_2,
  QSPI_BUSY_OFFSET_3,
  QSPI_BUSY_OFFSET_4,
  QSPI_BUSY_OFFSET_5,
  QSPI_BUSY_OFFSET_6,
  QSPI_BUSY_OFFSET_7
} qspi_busy_pos_type;
typedef enum {
  QSPI_DMA_FIFO_THOD_WORD08,
  QSPI_DMA_FIFO_THOD_WORD16,
  QSPI_DMA_FIFO_THOD_WORD32
} qspi_dma_fifo_thod_type;

void qspi_clk_division_set(qspi_type *qspi_x, qspi_clk_div_type new_clkdiv);
void qspi_sck_mode_set(qspi_type *qspi_x, qspi_clk_mode_type new_mode);
void qspi_busy_config(qspi_type *qspi_x, qspi_busy_pos_type busy_pos);
/* Receive and transmit thresholds are set by separate calls that share one enum type. */
void qspi_dma_rx_threshold_set(qspi_type *qspi_x, qspi_dma_fifo_thod_type new_threshold);
void qspi_dma_tx_threshold_set(qspi_type *qspi_x, qspi_dma_fifo_thod_type new_threshold);
void qspi_xip_cache_bypass_set(qspi_type *qspi_x, confirm_state new_state);
void qspi_encryption_enable(qspi_type *qspi_x, confirm_state new_state);
void qspi_xip_enable(qspi_type *qspi_x, confirm_state new_state);
void qspi_dma_enable(qspi_type *qspi_x, confirm_state new_state);
void qspi_interrupt_enable(qspi_type *qspi_x, confirm_state new_state);

#endif
