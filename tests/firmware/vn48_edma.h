/* Minimal EDMA and EDMAMUX declarations for compiling generated code in tests: only the names
 * templates use and the values the DMA page pastes into them. */
#ifndef VN48_EDMA_H
#define VN48_EDMA_H

#include "vn48_core.h"

/* Describes one DMA controller with eight streams as plain structs, together with the multiplexer
   that selects each stream's request. Settings common to a transfer go through an edma_init_type
   and edma_init, but that struct holds no addresses, so they are written to the stream's own
   fields. Two-dimensional, linked-list and double-buffer operation each have an init call for
   their parameters and a separate enable call. Requests are selected on the multiplexer channel
   with the same number as the stream, optionally with synchronisation or a request generator. */
typedef struct {
  volatile uint32_t ctrl;
  volatile uint32_t dtcnt;
  volatile uint32_t paddr;
  /* No function declared here takes the first memory address or the peripheral address, so code
     assigns paddr and m0addr directly, with pointers cast to uint32_t. */
  volatile uint32_t m0addr;
  volatile uint32_t m1addr;
} edma_stream_type;
extern edma_stream_type edma_streams[8];
/* Stream numbers start at 1 and array indexes at 0, so EDMA_STREAM8 is the last element, index 7.
   There is no second controller and hence no controller argument in the calls below. */
#define EDMA_STREAM1 (&edma_streams[0])
#define EDMA_STREAM2 (&edma_streams[1])
#define EDMA_STREAM3 (&edma_streams[2])
#define EDMA_STREAM4 (&edma_streams[3])
#define EDMA_STREAM5 (&edma_streams[4])
#define EDMA_STREAM6 (&edma_streams[5])
#define EDMA_STREAM7 (&edma_streams[6])
#define EDMA_STREAM8 (&edma_streams[7])

typedef enum { EDMA_DIR_PERIPHERAL_TO_MEMORY, EDMA_DIR_MEMORY_TO_PERIPHERAL, EDMA_DIR_MEMORY_TO_MEMORY } edma_dir_type;
typedef enum { EDMA_PERIPHERAL_DATA_WIDTH_BYTE, EDMA_PERIPHERAL_DATA_WIDTH_HALFWORD, EDMA_PERIPHERAL_DATA_WIDTH_WORD } edma_peripheral_data_size_type;
typedef enum { EDMA_MEMORY_DATA_WIDTH_BYTE, EDMA_MEMORY_DATA_WIDTH_HALFWORD, EDMA_MEMORY_DATA_WIDTH_WORD } edma_memory_data_size_type;
typedef enum { EDMA_PRIORITY_LOW, EDMA_PRIORITY_MEDIUM, EDMA_PRIORITY_HIGH, EDMA_PRIORITY_VERY_HIGH } edma_priority_level_type;
/* Four steps from a quarter to full with the values 0 to 3, so the number of quarters is the value
   plus one. */
typedef enum { EDMA_FIFO_THRESHOLD_1QUARTER, EDMA_FIFO_THRESHOLD_HALF, EDMA_FIFO_THRESHOLD_3QUARTER, EDMA_FIFO_THRESHOLD_FULL } edma_fifo_threshold_type;
/* The values are list positions, not burst lengths: EDMA_PERIPHERAL_BURST_8 is 2. Peripheral and
   memory bursts are separate types and are set independently. */
typedef enum { EDMA_PERIPHERAL_SINGLE, EDMA_PERIPHERAL_BURST_4, EDMA_PERIPHERAL_BURST_8, EDMA_PERIPHERAL_BURST_16 } edma_peripheral_burst_type;
typedef enum { EDMA_MEMORY_SINGLE, EDMA_MEMORY_BURST_4, EDMA_MEMORY_BURST_8, EDMA_MEMORY_BURST_16 } edma_memory_burst_type;
typedef enum { EDMA_MEMORY_0, EDMA_MEMORY_1 } edma_memory_type;
/* Compared with dma_init_type it drops both addresses and adds the FIFO and burst fields. The
   remaining names are alike, but the enums carry the EDMA prefix, so code for one controller type
   cannot simply be pasted for the other. */
typedef struct {
  edma_dir_type direction;
  /* Limited to 65535 by its 16 bits; larger values lose their upper bits, so 65537 becomes 1. */
  uint16_t buffer_size;
  confirm_state peripheral_inc_enable;
  confirm_state memory_inc_enable;
  edma_peripheral_data_size_type peripheral_data_width;
  edma_memory_data_size_type memory_data_width;
  confirm_state loop_mode_enable;
  edma_priority_level_type priority;
  confirm_state fifo_mode_enable;
  edma_fifo_threshold_type fifo_threshold;
  edma_peripheral_burst_type peripheral_burst_mode;
  edma_memory_burst_type memory_burst_mode;
} edma_init_type;
/* The masks are single bits but not contiguous, since EDMA_FERR_INT is 0x80; all five joined give
   0x9E. Do not substitute the DMA masks: 0x04 is DTERR here but HDT there, and 0x08 is HDT here
   but DTERR there. */
#define EDMA_FDT_INT ((uint32_t)0x10)
#define EDMA_HDT_INT ((uint32_t)0x08)
#define EDMA_DTERR_INT ((uint32_t)0x04)
#define EDMA_DMERR_INT ((uint32_t)0x02)
#define EDMA_FERR_INT ((uint32_t)0x80)

void edma_reset(edma_stream_type *edma_streamx);
void edma_default_para_init(edma_init_type *edma_init_struct);
void edma_init(edma_stream_type *edma_streamx, edma_init_type *edma_init_struct);
void edma_stream_enable(edma_stream_type *edma_streamx, confirm_state new_state);
void edma_interrupt_enable(edma_stream_type *edma_streamx, uint32_t edma_int, confirm_state new_state);
/* Strides are signed, from -32768 to 32767, and can therefore be negative, while the two counts
   are unsigned and reach 65535. The source stride comes before the destination stride, and both
   have the same type, so a swap compiles without complaint. */
void edma_2d_init(edma_stream_type *edma_streamx, int16_t src_stride, int16_t dst_stride, uint16_t xcnt, uint16_t ycnt);
void edma_2d_enable(edma_stream_type *edma_streamx, confirm_state new_state);
/* The address is a uint32_t, so the list's pointer has to be cast. Memory it refers to should
   outlive the transfer, which rules out a local variable of a function that returns first. */
void edma_link_list_init(edma_stream_type *edma_streamx, uint32_t lladdr);
void edma_link_list_enable(edma_stream_type *edma_streamx, confirm_state new_state);
/* Adds only the second buffer; the first address is the stream's m0addr. The last argument chooses
   between EDMA_MEMORY_0 and EDMA_MEMORY_1, and mode enabling is a separate call. */
void edma_double_buffer_mode_init(edma_stream_type *edma_streamx, uint32_t memory1_addr, edma_memory_type current_memory);
void edma_double_buffer_mode_enable(edma_stream_type *edma_streamx, confirm_state new_state);

/* The request multiplexer: one channel per stream, four request generators. */
typedef struct {
  volatile uint32_t muxctrl;
} edmamux_channel_type;
typedef struct {
  volatile uint32_t gctrl;
} edmamux_generator_type;
/* Index i here belongs to edma_streams[i], so EDMAMUX_CHANNEL3 goes with EDMA_STREAM3, both at
   index 2. The structs look like their DMAMUX counterparts, yet they are distinct types, and the
   compiler reports a pointer of the wrong kind. */
extern edmamux_channel_type edmamux_channels[8];
extern edmamux_generator_type edmamux_generators[4];
#define EDMAMUX_CHANNEL1 (&edmamux_channels[0])
#define EDMAMUX_CHANNEL2 (&edmamux_channels[1])
#define EDMAMUX_CHANNEL3 (&edmamux_channels[2])
#define EDMAMUX_CHANNEL4 (&edmamux_channels[3])
#define EDMAMUX_CHANNEL5 (&edmamux_channels[4])
#define EDMAMUX_CHANNEL6 (&edmamux_channels[5])
#define EDMAMUX_CHANNEL7 (&edmamux_channels[6])
#define EDMAMUX_CHANNEL8 (&edmamux_channels[7])
#define EDMAMUX_GEN1 (&edmamux_generators[0])
#define EDMAMUX_GEN2 (&edmamux_generators[1])
#define EDMAMUX_GEN3 (&edmamux_generators[2])
#define EDMAMUX_GEN4 (&edmamux_generators[3])
/* Although this list starts like the DMAMUX one, with four generators and three ADC requests, it
   parts from it at value 7, which is DAC1 here and SPI1_RX there. Always use the names with the
   matching prefix. */
typedef enum {
  EDMAMUX_DMAREQ_ID_REQ_G1, EDMAMUX_DMAREQ_ID_REQ_G2, EDMAMUX_DMAREQ_ID_REQ_G3, EDMAMUX_DMAREQ_ID_REQ_G4,
  EDMAMUX_DMAREQ_ID_ADC1, EDMAMUX_DMAREQ_ID_ADC2, EDMAMUX_DMAREQ_ID_ADC3, EDMAMUX_DMAREQ_ID_DAC1,
  EDMAMUX_DMAREQ_ID_DAC2, EDMAMUX_DMAREQ_ID_SPI1_RX, EDMAMUX_DMAREQ_ID_SPI1_TX, EDMAMUX_DMAREQ_ID_SPI2_RX,
  EDMAMUX_DMAREQ_ID_SPI2_TX, EDMAMUX_DMAREQ_ID_SPI3_RX, EDMAMUX_DMAREQ_ID_SPI3_TX, EDMAMUX_DMAREQ_ID_SPI4_RX,
  EDMAMUX_DMAREQ_ID_SPI4_TX, EDMAMUX_DMAREQ_ID_I2S2_EXT_RX, EDMAMUX_DMAREQ_ID_I2S2_EXT_TX,
  EDMAMUX_DMAREQ_ID_I2S3_EXT_RX, EDMAMUX_DMAREQ_ID_I2S3_EXT_TX, EDMAMUX_DMAREQ_ID_I2C1_RX,
  EDMAMUX_DMAREQ_ID_I2C1_TX, EDMAMUX_DMAREQ_ID_I2C2_RX, EDMAMUX_DMAREQ_ID_I2C2_TX, EDMAMUX_DMAREQ_ID_I2C3_RX,
  EDMAMUX_DMAREQ_ID_I2C3_TX, EDMAMUX_DMAREQ_ID_USART1_RX, EDMAMUX_DMAREQ_ID_USART1_TX,
  EDMAMUX_DMAREQ_ID_USART2_RX, EDMAMUX_DMAREQ_ID_USART2_TX, EDMAMUX_DMAREQ_ID_USART3_RX,
  EDMAMUX_DMAREQ_ID_USART3_TX, EDMAMUX_DMAREQ_ID_UART4_RX, EDMAMUX_DMAREQ_ID_UART4_TX, EDMAMUX_DMAREQ_ID_UART5_RX,
  EDMAMUX_DMAREQ_ID_UART5_TX, EDMAMUX_DMAREQ_ID_USART6_RX, EDMAMUX_DMAREQ_ID_USART6_TX, EDMAMUX_DMAREQ_ID_UART7_RX,
  EDMAMUX_DMAREQ_ID_UART7_TX, EDMAMUX_DMAREQ_ID_UART8_RX, EDMAMUX_DMAREQ_ID_UART8_TX, EDMAMUX_DMAREQ_ID_SDIO1,
  EDMAMUX_DMAREQ_ID_SDIO2, EDMAMUX_DMAREQ_ID_QSPI1, EDMAMUX_DMAREQ_ID_QSPI2, EDMAMUX_DMAREQ_ID_DVP,
  EDMAMUX_DMAREQ_ID_TMR1_CH1, EDMAMUX_DMAREQ_ID_TMR1_CH2, EDMAMUX_DMAREQ_ID_TMR1_CH3, EDMAMUX_DMAREQ_ID_TMR1_CH4,
  EDMAMUX_DMAREQ_ID_TMR1_OVERFLOW, EDMAMUX_DMAREQ_ID_TMR1_TRIG, EDMAMUX_DMAREQ_ID_TMR1_HALL,
  EDMAMUX_DMAREQ_ID_TMR2_CH1, EDMAMUX_DMAREQ_ID_TMR2_OVERFLOW, EDMAMUX_DMAREQ_ID_TMR3_CH1,
  EDMAMUX_DMAREQ_ID_TMR3_OVERFLOW, EDMAMUX_DMAREQ_ID_TMR4_CH1, EDMAMUX_DMAREQ_ID_TMR4_OVERFLOW,
  EDMAMUX_DMAREQ_ID_TMR5_CH1, EDMAMUX_DMAREQ_ID_TMR5_OVERFLOW, EDMAMUX_DMAREQ_ID_TMR6_OVERFLOW,
  EDMAMUX_DMAREQ_ID_TMR7_OVERFLOW, EDMAMUX_DMAREQ_ID_TMR8_CH1, EDMAMUX_DMAREQ_ID_TMR8_OVERFLOW,
  EDMAMUX_DMAREQ_ID_TMR20_CH1, EDMAMUX_DMAREQ_ID_TMR20_OVERFLOW
} edmamux_requst_id_sel_type;
/* The external lines keep their own numbers, 0 to 15, and two channel events follow as 16 and 17,
   one more than the DMAMUX list has. */
typedef enum { EDMAMUX_SYNC_ID_EXINT0, EDMAMUX_SYNC_ID_EXINT1, EDMAMUX_SYNC_ID_EXINT2, EDMAMUX_SYNC_ID_EXINT3, EDMAMUX_SYNC_ID_EXINT4, EDMAMUX_SYNC_ID_EXINT5, EDMAMUX_SYNC_ID_EXINT6, EDMAMUX_SYNC_ID_EXINT7, EDMAMUX_SYNC_ID_EXINT8, EDMAMUX_SYNC_ID_EXINT9, EDMAMUX_SYNC_ID_EXINT10, EDMAMUX_SYNC_ID_EXINT11, EDMAMUX_SYNC_ID_EXINT12, EDMAMUX_SYNC_ID_EXINT13, EDMAMUX_SYNC_ID_EXINT14, EDMAMUX_SYNC_ID_EXINT15, EDMAMUX_SYNC_ID_EDMAMUX_CH1_EVT, EDMAMUX_SYNC_ID_EDMAMUX_CH2_EVT } edmamux_sync_id_sel_type;
typedef enum { EDMAMUX_SYNC_POLARITY_DISABLE, EDMAMUX_SYNC_POLARITY_RISING, EDMAMUX_SYNC_POLARITY_FALLING, EDMAMUX_SYNC_POLARITY_RISING_FALLING } edmamux_sync_pol_type;
typedef enum { EDMAMUX_GEN_ID_EXINT0, EDMAMUX_GEN_ID_EXINT1, EDMAMUX_GEN_ID_EXINT2, EDMAMUX_GEN_ID_EXINT3, EDMAMUX_GEN_ID_EXINT4, EDMAMUX_GEN_ID_EXINT5, EDMAMUX_GEN_ID_EXINT6, EDMAMUX_GEN_ID_EXINT7, EDMAMUX_GEN_ID_EXINT8, EDMAMUX_GEN_ID_EXINT9, EDMAMUX_GEN_ID_EXINT10, EDMAMUX_GEN_ID_EXINT11, EDMAMUX_GEN_ID_EXINT12, EDMAMUX_GEN_ID_EXINT13, EDMAMUX_GEN_ID_EXINT14, EDMAMUX_GEN_ID_EXINT15, EDMAMUX_GEN_ID_EDMAMUX_CH1_EVT, EDMAMUX_GEN_ID_EDMAMUX_CH2_EVT } edmamux_gen_id_sel_type;
typedef enum { EDMAMUX_GEN_POLARITY_DISABLE, EDMAMUX_GEN_POLARITY_RISING, EDMAMUX_GEN_POLARITY_FALLING, EDMAMUX_GEN_POLARITY_RISING_FALLING } edmamux_gen_pol_type;
/* The request count is a full 32-bit field, so the type itself enforces no upper limit on what is
   pasted into it. */
typedef struct {
  edmamux_sync_id_sel_type sync_signal_sel;
  edmamux_sync_pol_type sync_polarity;
  uint32_t sync_request_number;
  confirm_state sync_event_enable;
  confirm_state sync_enable;
} edmamux_sync_init_type;
typedef struct {
  edmamux_gen_id_sel_type gen_signal_sel;
  edmamux_gen_pol_type gen_polarity;
  uint32_t gen_request_number;
  confirm_state gen_enable;
} edmamux_gen_init_type;
/* Takes no controller argument, in contrast to dmamux_enable, because there is just one
   multiplexer. */
void edmamux_enable(confirm_state new_state);
void edmamux_init(edmamux_channel_type *edmamux_channelx, edmamux_requst_id_sel_type edmamux_req_id);
void edmamux_sync_default_para_init(edmamux_sync_init_type *edmamux_sync_init_struct);
void edmamux_sync_config(edmamux_channel_type *edmamux_channelx, edmamux_sync_init_type *edmamux_sync_init_struct);
void edmamux_generator_default_para_init(edmamux_gen_init_type *edmamux_gen_init_struct);
/* Takes a generator pointer, while edmamux_sync_config takes a channel pointer; a channel picks up
   a generator through one of the REQ_G requests in edmamux_init. */
void edmamux_generator_config(edmamux_generator_type *edmamux_gen_x, edmamux_gen_init_type *edmamux_gen_init_struct);

#endif
