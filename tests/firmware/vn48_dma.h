/* Minimal DMA and DMAMUX declarations for compiling generated code in tests: only the names
 * templates use and the values the DMA page pastes into them. */
#ifndef VN48_DMA_H
#define VN48_DMA_H

#include "vn48_core.h"

/* Describes two DMA controllers as ordinary C structs and arrays, so generated set-up code can be
   compiled with plain pointers in place of hardware registers. A transfer is described in a
   dma_init_type, which dma_init takes along with a pointer to one channel; interrupts and the
   channel enable are separate calls. The peripheral request is tied to the channel by one of two
   routes: dma_flexible_config names a controller and a channel number, while dmamux_init takes a
   pointer to a multiplexer channel. The two routes have separate request lists whose values do not
   match. */
typedef struct {
  volatile uint32_t ctrl;
  volatile uint32_t dtcnt;
  volatile uint32_t paddr;
  volatile uint32_t maddr;
} dma_channel_type;
typedef struct {
  volatile uint32_t sts;
} dma_type;
/* These are declarations only. One source file in the build has to define each array with the same
   size, or code that uses the macros below compiles but does not link. */
extern dma_type dma_units[2];
extern dma_channel_type dma_channels[14];
#define DMA1 (&dma_units[0])
#define DMA2 (&dma_units[1])
/* Both controllers share one flat array with seven channels each, so channel n of controller c
   sits at index (c - 1) * 7 + (n - 1). DMA2_CHANNEL3 is therefore 7 + 2 = 9. The macros yield
   pointers, so registers are reached with -> and the macro can be passed directly as a
   dma_channel_type argument. */
#define DMA1_CHANNEL1 (&dma_channels[0])
#define DMA1_CHANNEL2 (&dma_channels[1])
#define DMA1_CHANNEL3 (&dma_channels[2])
#define DMA1_CHANNEL4 (&dma_channels[3])
#define DMA1_CHANNEL5 (&dma_channels[4])
#define DMA1_CHANNEL6 (&dma_channels[5])
#define DMA1_CHANNEL7 (&dma_channels[6])
#define DMA2_CHANNEL1 (&dma_channels[7])
#define DMA2_CHANNEL2 (&dma_channels[8])
#define DMA2_CHANNEL3 (&dma_channels[9])
#define DMA2_CHANNEL4 (&dma_channels[10])
#define DMA2_CHANNEL5 (&dma_channels[11])
#define DMA2_CHANNEL6 (&dma_channels[12])
#define DMA2_CHANNEL7 (&dma_channels[13])

typedef enum { DMA_DIR_PERIPHERAL_TO_MEMORY, DMA_DIR_MEMORY_TO_PERIPHERAL, DMA_DIR_MEMORY_TO_MEMORY } dma_dir_type;
/* Peripheral and memory widths are separate types with the same order, byte 0, halfword 1 and word
   2. The value is a position in the list, not a byte count: a word has the value 2, not 4. */
typedef enum { DMA_PERIPHERAL_DATA_WIDTH_BYTE, DMA_PERIPHERAL_DATA_WIDTH_HALFWORD, DMA_PERIPHERAL_DATA_WIDTH_WORD } dma_peripheral_data_size_type;
typedef enum { DMA_MEMORY_DATA_WIDTH_BYTE, DMA_MEMORY_DATA_WIDTH_HALFWORD, DMA_MEMORY_DATA_WIDTH_WORD } dma_memory_data_size_type;
typedef enum { DMA_PRIORITY_LOW, DMA_PRIORITY_MEDIUM, DMA_PRIORITY_HIGH, DMA_PRIORITY_VERY_HIGH } dma_priority_level_type;
/* The struct does not say which channel it is for, so one filled struct can be passed for several
   channels. A local variable of this type starts with indeterminate fields, so each one needs a
   value before dma_init gets the struct. */
typedef struct {
  /* Addresses are held as 32-bit integers, so a pointer to a buffer or register needs a cast to
     uint32_t here. */
  uint32_t peripheral_base_addr;
  uint32_t memory_base_addr;
  dma_dir_type direction;
  /* Sixteen bits limit one transfer description to 65535; a constant of 65536 would be stored as
     0. */
  uint16_t buffer_size;
  confirm_state peripheral_inc_enable;
  confirm_state memory_inc_enable;
  dma_peripheral_data_size_type peripheral_data_width;
  dma_memory_data_size_type memory_data_width;
  confirm_state loop_mode_enable;
  dma_priority_level_type priority;
} dma_init_type;
/* Each interrupt has its own bit, so several can be joined in one dma_int argument: DMA_FDT_INT |
   DMA_DTERR_INT is 0x0A. The EDMA masks place the same events on other bits, and since both sets
   are uint32_t the compiler does not notice a mix-up. */
#define DMA_FDT_INT ((uint32_t)0x02)
#define DMA_HDT_INT ((uint32_t)0x04)
#define DMA_DTERR_INT ((uint32_t)0x08)

void dma_reset(dma_channel_type *dmax_channely);
/* Takes a pointer so that it can write into the caller's struct. Call it before assigning
   individual fields, because anything it writes replaces what was there. */
void dma_default_para_init(dma_init_type *dma_init_struct);
void dma_init(dma_channel_type *dmax_channely, dma_init_type *dma_init_struct);
void dma_channel_enable(dma_channel_type *dmax_channely, confirm_state new_state);
void dma_interrupt_enable(dma_channel_type *dmax_channely, uint32_t dma_int, confirm_state new_state);

/* Flexible request mapping (C536E family). */
typedef enum { FLEX_CHANNEL1, FLEX_CHANNEL2, FLEX_CHANNEL3, FLEX_CHANNEL4, FLEX_CHANNEL5, FLEX_CHANNEL6, FLEX_CHANNEL7 } dma_flexible_channel_type;
/* The list has gaps: there is no ADC2, TMR3_CH2 or TMR4_CH4 entry, so generated code that names
   one of them fails to compile. Values follow the order of the list, which makes the order matter
   only to code that uses the numbers. */
typedef enum {
  DMA_FLEXIBLE_ADC1, DMA_FLEXIBLE_ADC3, DMA_FLEXIBLE_DAC1, DMA_FLEXIBLE_DAC2, DMA_FLEXIBLE_SPI1_RX, DMA_FLEXIBLE_SPI1_TX, DMA_FLEXIBLE_SPI2_RX, DMA_FLEXIBLE_SPI2_TX, DMA_FLEXIBLE_SPI3_RX, DMA_FLEXIBLE_SPI3_TX, DMA_FLEXIBLE_USART1_RX, DMA_FLEXIBLE_USART1_TX, DMA_FLEXIBLE_USART2_RX, DMA_FLEXIBLE_USART2_TX, DMA_FLEXIBLE_USART3_RX, DMA_FLEXIBLE_USART3_TX, DMA_FLEXIBLE_I2C1_RX, DMA_FLEXIBLE_I2C1_TX, DMA_FLEXIBLE_I2C2_RX, DMA_FLEXIBLE_I2C2_TX, DMA_FLEXIBLE_SDIO1,
  DMA_FLEXIBLE_TMR1_CH1, DMA_FLEXIBLE_TMR1_CH2, DMA_FLEXIBLE_TMR1_CH3, DMA_FLEXIBLE_TMR1_CH4, DMA_FLEXIBLE_TMR2_CH1,
  DMA_FLEXIBLE_TMR2_CH2, DMA_FLEXIBLE_TMR2_CH3, DMA_FLEXIBLE_TMR2_CH4, DMA_FLEXIBLE_TMR3_CH1, DMA_FLEXIBLE_TMR3_CH3,
  DMA_FLEXIBLE_TMR3_CH4, DMA_FLEXIBLE_TMR4_CH1, DMA_FLEXIBLE_TMR4_CH2, DMA_FLEXIBLE_TMR4_CH3, DMA_FLEXIBLE_TMR5_CH1,
  DMA_FLEXIBLE_TMR5_CH2, DMA_FLEXIBLE_TMR5_CH3, DMA_FLEXIBLE_TMR5_CH4, DMA_FLEXIBLE_TMR8_CH1, DMA_FLEXIBLE_TMR8_CH2,
  DMA_FLEXIBLE_TMR8_CH3, DMA_FLEXIBLE_TMR8_CH4, DMA_FLEXIBLE_TMR1_HALL, DMA_FLEXIBLE_TMR8_HALL,
  DMA_FLEXIBLE_TMR1_OVERFLOW, DMA_FLEXIBLE_TMR2_OVERFLOW, DMA_FLEXIBLE_TMR3_OVERFLOW, DMA_FLEXIBLE_TMR4_OVERFLOW,
  DMA_FLEXIBLE_TMR5_OVERFLOW, DMA_FLEXIBLE_TMR6_OVERFLOW, DMA_FLEXIBLE_TMR7_OVERFLOW, DMA_FLEXIBLE_TMR8_OVERFLOW,
  DMA_FLEXIBLE_TMR1_TRIG, DMA_FLEXIBLE_TMR3_TRIG, DMA_FLEXIBLE_TMR5_TRIG, DMA_FLEXIBLE_TMR8_TRIG,
  DMA_FLEXIBLE_UART4_RX, DMA_FLEXIBLE_UART4_TX
} dma_flexible_request_type;
/* The channel is given as controller plus number here, not as a channel pointer, and the two have
   to agree with the pointer given to dma_init. DMA2_CHANNEL3, for example, goes with DMA2 and
   FLEX_CHANNEL3, whose value is 2 because the enum starts at 0. */
void dma_flexible_config(dma_type *dma_x, dma_flexible_channel_type flex_channelx, dma_flexible_request_type flexible_request);

/* Request multiplexer (C512 family). */
typedef struct {
  volatile uint32_t muxctrl;
} dmamux_channel_type;
typedef struct {
  volatile uint32_t gctrl;
} dmamux_generator_type;
/* The multiplexer channels are laid out in the same order as dma_channels, so equal indexes belong
   together: DMA2_CHANNEL1 and DMA2MUX_CHANNEL1 both use index 7. Keep the two arrays in step when
   changing either. */
extern dmamux_channel_type dmamux_channels[14];
extern dmamux_generator_type dmamux_generators[8];
#define DMA1MUX_CHANNEL1 (&dmamux_channels[0])
#define DMA1MUX_CHANNEL2 (&dmamux_channels[1])
#define DMA1MUX_CHANNEL3 (&dmamux_channels[2])
#define DMA1MUX_CHANNEL4 (&dmamux_channels[3])
#define DMA1MUX_CHANNEL5 (&dmamux_channels[4])
#define DMA1MUX_CHANNEL6 (&dmamux_channels[5])
#define DMA1MUX_CHANNEL7 (&dmamux_channels[6])
/* Generators come four to a controller, so generator n of controller c is at (c - 1) * 4 + (n -
   1); DMA2MUX_GENERATOR2 is 4 + 1 = 5. */
#define DMA1MUX_GENERATOR1 (&dmamux_generators[0])
#define DMA1MUX_GENERATOR2 (&dmamux_generators[1])
#define DMA1MUX_GENERATOR3 (&dmamux_generators[2])
#define DMA1MUX_GENERATOR4 (&dmamux_generators[3])
#define DMA2MUX_CHANNEL1 (&dmamux_channels[7])
#define DMA2MUX_CHANNEL2 (&dmamux_channels[8])
#define DMA2MUX_CHANNEL3 (&dmamux_channels[9])
#define DMA2MUX_CHANNEL4 (&dmamux_channels[10])
#define DMA2MUX_CHANNEL5 (&dmamux_channels[11])
#define DMA2MUX_CHANNEL6 (&dmamux_channels[12])
#define DMA2MUX_CHANNEL7 (&dmamux_channels[13])
#define DMA2MUX_GENERATOR1 (&dmamux_generators[4])
#define DMA2MUX_GENERATOR2 (&dmamux_generators[5])
#define DMA2MUX_GENERATOR3 (&dmamux_generators[6])
#define DMA2MUX_GENERATOR4 (&dmamux_generators[7])
/* These values cannot be exchanged with dma_flexible_request_type: ADC1 is 4 here, after the four
   generator requests, but 0 there. C lets one enum be passed for the other, so the prefix is what
   keeps them apart. */
typedef enum {
  DMAMUX_DMAREQ_ID_REQ_G1, DMAMUX_DMAREQ_ID_REQ_G2, DMAMUX_DMAREQ_ID_REQ_G3, DMAMUX_DMAREQ_ID_REQ_G4,
  DMAMUX_DMAREQ_ID_ADC1, DMAMUX_DMAREQ_ID_ADC2, DMAMUX_DMAREQ_ID_ADC3, DMAMUX_DMAREQ_ID_SPI1_RX, DMAMUX_DMAREQ_ID_SPI1_TX, DMAMUX_DMAREQ_ID_SPI2_RX, DMAMUX_DMAREQ_ID_SPI2_TX, DMAMUX_DMAREQ_ID_SPI3_RX, DMAMUX_DMAREQ_ID_SPI3_TX, DMAMUX_DMAREQ_ID_USART1_RX, DMAMUX_DMAREQ_ID_USART1_TX, DMAMUX_DMAREQ_ID_USART2_RX, DMAMUX_DMAREQ_ID_USART2_TX, DMAMUX_DMAREQ_ID_USART3_RX, DMAMUX_DMAREQ_ID_USART3_TX, DMAMUX_DMAREQ_ID_I2C1_RX, DMAMUX_DMAREQ_ID_I2C1_TX, DMAMUX_DMAREQ_ID_I2C2_RX, DMAMUX_DMAREQ_ID_I2C2_TX,
  DMAMUX_DMAREQ_ID_DAC1, DMAMUX_DMAREQ_ID_DAC2, DMAMUX_DMAREQ_ID_TMR1_CH1, DMAMUX_DMAREQ_ID_TMR1_OVERFLOW,
  DMAMUX_DMAREQ_ID_I2C3_RX, DMAMUX_DMAREQ_ID_I2C3_TX, DMAMUX_DMAREQ_ID_I2SF5_RX, DMAMUX_DMAREQ_ID_I2SF5_TX,
  DMAMUX_DMAREQ_ID_QSPI1, DMAMUX_DMAREQ_ID_TMR1_CH2, DMAMUX_DMAREQ_ID_TMR1_CH3, DMAMUX_DMAREQ_ID_TMR1_CH4,
  DMAMUX_DMAREQ_ID_TMR2_CH1, DMAMUX_DMAREQ_ID_TMR2_CH2, DMAMUX_DMAREQ_ID_TMR2_CH3, DMAMUX_DMAREQ_ID_TMR2_CH4,
  DMAMUX_DMAREQ_ID_TMR3_CH1, DMAMUX_DMAREQ_ID_TMR3_CH3, DMAMUX_DMAREQ_ID_TMR3_CH4, DMAMUX_DMAREQ_ID_TMR4_CH1,
  DMAMUX_DMAREQ_ID_TMR4_CH2, DMAMUX_DMAREQ_ID_TMR4_CH3, DMAMUX_DMAREQ_ID_TMR1_HALL, DMAMUX_DMAREQ_ID_TMR2_OVERFLOW,
  DMAMUX_DMAREQ_ID_TMR3_OVERFLOW, DMAMUX_DMAREQ_ID_TMR4_OVERFLOW, DMAMUX_DMAREQ_ID_TMR6_OVERFLOW,
  DMAMUX_DMAREQ_ID_TMR7_OVERFLOW, DMAMUX_DMAREQ_ID_TMR1_TRIG, DMAMUX_DMAREQ_ID_TMR3_TRIG, DMAMUX_DMAREQ_ID_UART7_RX,
  DMAMUX_DMAREQ_ID_UART8_RX, DMAMUX_DMAREQ_ID_UART7_TX, DMAMUX_DMAREQ_ID_UART8_TX, DMAMUX_DMAREQ_ID_USART4_RX,
  DMAMUX_DMAREQ_ID_USART5_RX, DMAMUX_DMAREQ_ID_USART6_RX, DMAMUX_DMAREQ_ID_USART4_TX, DMAMUX_DMAREQ_ID_USART5_TX,
  DMAMUX_DMAREQ_ID_USART6_TX, DMAMUX_DMAREQ_ID_TMR15_CH1, DMAMUX_DMAREQ_ID_TMR15_OVERFLOW,
  DMAMUX_DMAREQ_ID_TMR15_TRIG, DMAMUX_DMAREQ_ID_TMR16_CH1, DMAMUX_DMAREQ_ID_TMR16_OVERFLOW, DMAMUX_DMAREQ_ID_TMR17_CH1,
  DMAMUX_DMAREQ_ID_TMR17_OVERFLOW
} dmamux_requst_id_sel_type;
/* EXINT0 to EXINT15 have the values 0 to 15, equal to their line numbers, and the channel event
   follows as 16. Inserting an entry before them would break that match. */
typedef enum { DMAMUX_SYNC_ID_EXINT0, DMAMUX_SYNC_ID_EXINT1, DMAMUX_SYNC_ID_EXINT2, DMAMUX_SYNC_ID_EXINT3, DMAMUX_SYNC_ID_EXINT4, DMAMUX_SYNC_ID_EXINT5, DMAMUX_SYNC_ID_EXINT6, DMAMUX_SYNC_ID_EXINT7, DMAMUX_SYNC_ID_EXINT8, DMAMUX_SYNC_ID_EXINT9, DMAMUX_SYNC_ID_EXINT10, DMAMUX_SYNC_ID_EXINT11, DMAMUX_SYNC_ID_EXINT12, DMAMUX_SYNC_ID_EXINT13, DMAMUX_SYNC_ID_EXINT14, DMAMUX_SYNC_ID_EXINT15, DMAMUX_SYNC_ID_DMAMUX_CH1_EVT } dmamux_sync_id_sel_type;
typedef enum { DMAMUX_SYNC_POLARITY_DISABLE, DMAMUX_SYNC_POLARITY_RISING, DMAMUX_SYNC_POLARITY_FALLING, DMAMUX_SYNC_POLARITY_RISING_FALLING } dmamux_sync_pol_type;
typedef enum { DMAMUX_GEN_ID_EXINT0, DMAMUX_GEN_ID_EXINT1, DMAMUX_GEN_ID_EXINT2, DMAMUX_GEN_ID_EXINT3, DMAMUX_GEN_ID_EXINT4, DMAMUX_GEN_ID_EXINT5, DMAMUX_GEN_ID_EXINT6, DMAMUX_GEN_ID_EXINT7, DMAMUX_GEN_ID_EXINT8, DMAMUX_GEN_ID_EXINT9, DMAMUX_GEN_ID_EXINT10, DMAMUX_GEN_ID_EXINT11, DMAMUX_GEN_ID_EXINT12, DMAMUX_GEN_ID_EXINT13, DMAMUX_GEN_ID_EXINT14, DMAMUX_GEN_ID_EXINT15, DMAMUX_GEN_ID_DMAMUX_CH1_EVT } dmamux_gen_id_sel_type;
typedef enum { DMAMUX_GEN_POLARITY_DISABLE, DMAMUX_GEN_POLARITY_RISING, DMAMUX_GEN_POLARITY_FALLING, DMAMUX_GEN_POLARITY_RISING_FALLING } dmamux_gen_pol_type;
/* Synchronisation settings for a multiplexer channel. The signal, its polarity and the enable are
   independent fields, so choosing a signal does not by itself set sync_enable. */
typedef struct {
  dmamux_sync_id_sel_type sync_signal_sel;
  dmamux_sync_pol_type sync_polarity;
  uint32_t sync_request_number;
  confirm_state sync_event_enable;
  confirm_state sync_enable;
} dmamux_sync_init_type;
/* Has no counterpart to sync_event_enable; otherwise it mirrors the synchronisation struct, but
   with its own enum types. */
typedef struct {
  dmamux_gen_id_sel_type gen_signal_sel;
  dmamux_gen_pol_type gen_polarity;
  uint32_t gen_request_number;
  confirm_state gen_enable;
} dmamux_gen_init_type;
/* Takes the controller, DMA1 or DMA2, whereas the calls below take a multiplexer channel or
   generator pointer. All of them have to refer to the same controller for one transfer. */
void dmamux_enable(dma_type *dma_x, confirm_state new_state);
void dmamux_init(dmamux_channel_type *dmamux_channelx, dmamux_requst_id_sel_type dmamux_req_sel);
void dmamux_sync_default_para_init(dmamux_sync_init_type *dmamux_sync_init_struct);
void dmamux_sync_config(dmamux_channel_type *dmamux_channelx, dmamux_sync_init_type *dmamux_sync_init_struct);
void dmamux_generator_default_para_init(dmamux_gen_init_type *dmamux_gen_init_struct);
/* Configures a generator and not a channel; the channel names its request source separately
   through dmamux_init, where REQ_G1 to REQ_G4 are numbered without a controller. */
void dmamux_generator_config(dmamux_generator_type *dmamux_gen_x, dmamux_gen_init_type *dmamux_gen_init_struct);

#endif
