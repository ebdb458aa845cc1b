/* Minimal SPI, I2S and I2SF declarations for compiling generated code in tests: only the names
 * templates and the shipped SPI page values use. */
#ifndef VN48_SPI_H
#define VN48_SPI_H

#include "vn48_core.h"
#include "vn48_gpio.h"

/* Supplies what generated SPI, I2S and I2SF code compiles against. All three interfaces share
   spi_type and the spi_units array, so SPI1, I2S2EXT and I2SF5 have the same pointer type and the
   compiler does not tell them apart. SPI and I2S each have their own settings struct, defaults
   call, init call and enable call, while the DMA and interrupt calls named spi_i2s serve both. The
   I2SF calls add settings that neither struct holds. */
typedef struct {
  uint32_t reserved;
  volatile uint32_t dt;
} spi_type;
extern spi_type spi_units[8];
#define SPI1 (&spi_units[0])
#define SPI2 (&spi_units[1])
#define SPI3 (&spi_units[2])
#define SPI4 (&spi_units[3])
#define I2S2EXT (&spi_units[4])
#define I2S3EXT (&spi_units[5])
#define I2SF5 (&spi_units[6])

/* Values outside the enumerators of gpio_remap_type, cast so that they can be passed to
   gpio_pin_remap_config. */
#define SPI2_GMUX_0001 ((gpio_remap_type)0x1101)
#define SPI3_GMUX_0001 ((gpio_remap_type)0x1102)

typedef enum {
  SPI_TRANSMIT_FULL_DUPLEX,
  SPI_TRANSMIT_SIMPLEX_RX,
  SPI_TRANSMIT_HALF_DUPLEX_RX,
  SPI_TRANSMIT_HALF_DUPLEX_TX
} spi_transmission_mode_type;
typedef enum { SPI_MODE_SLAVE, SPI_MODE_MASTER } spi_master_slave_mode_type;
typedef enum { SPI_FRAME_8BIT, SPI_FRAME_16BIT } spi_frame_bit_num_type;
typedef enum { SPI_FIRST_BIT_MSB, SPI_FIRST_BIT_LSB } spi_first_bit_type;
typedef enum {
  /* Values are list positions, not divisors. From DIV_4 upward the divisor is 1 << value, so DIV_8
     is 3 and DIV_1024 is 10; DIV_3 at position 1 breaks the rule for the first two entries. */
  SPI_MCLK_DIV_2,
  SPI_MCLK_DIV_3,
  SPI_MCLK_DIV_4,
  SPI_MCLK_DIV_8,
  SPI_MCLK_DIV_16,
  SPI_MCLK_DIV_32,
  SPI_MCLK_DIV_64,
  SPI_MCLK_DIV_128,
  SPI_MCLK_DIV_256,
  SPI_MCLK_DIV_512,
  SPI_MCLK_DIV_1024
} spi_mclk_freq_div_type;
typedef enum { SPI_CLOCK_POLARITY_LOW, SPI_CLOCK_POLARITY_HIGH } spi_clock_polarity_type;
typedef enum { SPI_CLOCK_PHASE_1EDGE, SPI_CLOCK_PHASE_2EDGE } spi_clock_phase_type;
typedef enum { SPI_CS_HARDWARE_MODE, SPI_CS_SOFTWARE_MODE } spi_cs_mode_type;
typedef enum { SPI_SWCS_INTERNAL_LEVEL_LOW, SPI_SWCS_INTERNAL_LEVEL_HIGHT } spi_software_cs_level_type;
typedef struct {
  spi_transmission_mode_type transmission_mode;
  spi_master_slave_mode_type master_slave_mode;
  spi_mclk_freq_div_type mclk_freq_division;
  spi_first_bit_type first_bit_transmission;
  spi_frame_bit_num_type frame_bit_num;
  spi_clock_polarity_type clock_polarity;
  spi_clock_phase_type clock_phase;
  spi_cs_mode_type cs_mode_selection;
} spi_init_type;

/* Takes a writable pointer, so the caller's own field values belong after this call and before
   spi_init. */
void spi_default_para_init(spi_init_type *spi_init_struct);
void spi_init(spi_type *spi_x, spi_init_type *spi_init_struct);
void spi_software_cs_internal_level_set(spi_type *spi_x, spi_software_cs_level_type level);
void spi_hardware_cs_output_enable(spi_type *spi_x, confirm_state new_state);
void spi_crc_polynomial_set(spi_type *spi_x, uint16_t crc_poly);
void spi_crc_enable(spi_type *spi_x, confirm_state new_state);
void spi_ti_mode_enable(spi_type *spi_x, confirm_state new_state);
void spi_enable(spi_type *spi_x, confirm_state new_state);
/* Transmit and receive requests are switched by separate calls, so a full-duplex transfer using
   DMA both ways needs both. */
void spi_i2s_dma_transmitter_enable(spi_type *spi_x, confirm_state new_state);
void spi_i2s_dma_receiver_enable(spi_type *spi_x, confirm_state new_state);
void spi_i2s_interrupt_enable(spi_type *spi_x, uint32_t spi_i2s_int, confirm_state new_state);

typedef enum {
  I2S_MODE_SLAVE_TX,
  I2S_MODE_SLAVE_RX,
  I2S_MODE_MASTER_TX,
  I2S_MODE_MASTER_RX
} i2s_operation_mode_type;
typedef enum {
  I2S_AUDIO_PROTOCOL_PHILLIPS,
  I2S_AUDIO_PROTOCOL_MSB,
  I2S_AUDIO_PROTOCOL_LSB,
  I2S_AUDIO_PROTOCOL_PCM_SHORT,
  I2S_AUDIO_PROTOCOL_PCM_LONG
} i2s_audio_protocol_type;
typedef enum {
  /* Each name gives the sample width, then the width of the channel slot carrying it; the values
     are only positions 0 to 3. */
  I2S_DATA_16BIT_CHANNEL_16BIT,
  I2S_DATA_16BIT_CHANNEL_32BIT,
  I2S_DATA_24BIT_CHANNEL_32BIT,
  I2S_DATA_32BIT_CHANNEL_32BIT
} i2s_data_channel_format_type;
typedef enum {
  /* The other enumerators equal the sampling rate in hertz, such as 44100 for 44_1K, but this one
     is 2 and cannot serve as a rate in a calculation. The rates from 96000 up do not fit 16 bits:
     96000 stored in a uint16_t becomes 30464. */
  I2S_AUDIO_FREQUENCY_DEFAULT = 2,
  I2S_AUDIO_FREQUENCY_8K = 8000,
  I2S_AUDIO_FREQUENCY_11_025K = 11025,
  I2S_AUDIO_FREQUENCY_16K = 16000,
  I2S_AUDIO_FREQUENCY_22_05K = 22050,
  I2S_AUDIO_FREQUENCY_32K = 32000,
  I2S_AUDIO_FREQUENCY_44_1K = 44100,
  I2S_AUDIO_FREQUENCY_48K = 48000,
  I2S_AUDIO_FREQUENCY_96K = 96000,
  I2S_AUDIO_FREQUENCY_192K = 192000
} i2s_audio_sampling_freq_type;
/* A type separate from spi_clock_polarity_type, although low is 0 and high is 1 in both. */
typedef enum { I2S_CLOCK_POLARITY_LOW, I2S_CLOCK_POLARITY_HIGH } i2s_clock_polarity_type;
typedef struct {
  i2s_operation_mode_type operation_mode;
  i2s_audio_protocol_type audio_protocol;
  i2s_audio_sampling_freq_type audio_sampling_freq;
  i2s_data_channel_format_type data_channel_format;
  i2s_clock_polarity_type clock_polarity;
  confirm_state mclk_output_enable;
  uint32_t i2s_ckin_value;
} i2s_init_type;

void i2s_default_para_init(i2s_init_type *i2s_init_struct);
/* Takes the same unit pointer as spi_init but a different settings struct, so the two structs are
   not interchangeable. */
void i2s_init(spi_type *spi_x, i2s_init_type *i2s_init_struct);
void i2s_enable(spi_type *spi_x, confirm_state new_state);

typedef enum {
  I2SF_PCM_SAMPLE_CLOCK_FALLING,
  I2SF_PCM_SAMPLE_CLOCK_RISING
} i2sf_pcm_sample_clock_type;
void i2sf_full_duplex_mode_enable(spi_type *spi_x, confirm_state new_state);
void i2sf_pcm_sample_clock_set(spi_type *spi_x, i2sf_pcm_sample_clock_type pcm_sample_clock);

typedef enum {
  CRM_I2SF5_CLOCK_SOURCE_PLLP,
  CRM_I2SF5_CLOCK_SOURCE_SCLK,
  CRM_I2SF5_CLOCK_SOURCE_HICK,
  CRM_I2SF5_CLOCK_SOURCE_EXTERNAL
} crm_i2sf5_clock_source_type;
/* Takes no unit pointer, since the selection concerns the clock of I2SF5 alone. */
void crm_i2sf5_clock_select(crm_i2sf5_clock_source_type value);

#endif
