/* Minimal I2C declarations for compiling generated code in tests: only the names templates and
 * the shipped I2C page values use.
 *
 * The two template forms drive different I2C blocks: i2c_init takes a duty cycle and a speed, or
 * a digital filter and a timing word; i2c_own_address2_set, i2c_smbus_enable and i2c_dma_enable take
 * one argument more in the timing form. Those calls are declared with a variable argument list so
 * one header serves both forms. */
#ifndef VN48_I2C_H
#define VN48_I2C_H

#include "vn48_core.h"
#include "vn48_gpio.h"

typedef struct {
  volatile uint32_t dt;   /* data register, the address a request's DMA transfer names */
} i2c_type;
extern i2c_type i2c_units[3];
#define I2C1 (&i2c_units[0])
#define I2C2 (&i2c_units[1])
#define I2C3 (&i2c_units[2])

#define I2C2_GMUX_0001 ((gpio_remap_type)0x1201)

typedef enum { I2C_FSMODE_DUTY_2_1, I2C_FSMODE_DUTY_16_9 } i2c_fsmode_duty_cycle_type;
typedef enum { I2C_ADDRESS_MODE_7BIT, I2C_ADDRESS_MODE_10BIT } i2c_address_mode_type;
typedef enum { I2C_SMBUS_MODE_DEVICE, I2C_SMBUS_MODE_HOST } i2c_smbus_mode_set_type;
typedef enum { I2C_ADDR2_NOMASK, I2C_ADDR2_MASK01, I2C_ADDR2_MASK02, I2C_ADDR2_MASK03 } i2c_addr2_mask_type;
typedef enum { I2C_TIMEOUT_DETCET_LOW, I2C_TIMEOUT_DETCET_HIGH } i2c_timeout_detcet_type;
typedef enum { I2C_DMA_REQUEST_TX, I2C_DMA_REQUEST_RX } i2c_dma_request_type;

void i2c_init(i2c_type *i2c_x, uint32_t setting, uint32_t speed_or_timing);
void i2c_own_address1_set(i2c_type *i2c_x, i2c_address_mode_type mode, uint16_t address);
void i2c_own_address2_set(i2c_type *i2c_x, ...);
void i2c_own_address2_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_ack_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_clock_stretch_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_general_call_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_digital_filter_value_set(i2c_type *i2c_x, uint8_t value);
void i2c_analog_filter_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_smbus_mode_set(i2c_type *i2c_x, i2c_smbus_mode_set_type mode);
void i2c_arp_mode_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_smbus_enable(i2c_type *i2c_x, ...);
void i2c_pec_calculate_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_ext_timeout_set(i2c_type *i2c_x, uint16_t timeout);
void i2c_ext_timeout_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_timeout_set(i2c_type *i2c_x, uint16_t timeout);
void i2c_timeout_detcet_set(i2c_type *i2c_x, i2c_timeout_detcet_type mode);
void i2c_timeout_enable(i2c_type *i2c_x, confirm_state new_state);
void i2c_dma_enable(i2c_type *i2c_x, ...);
void i2c_interrupt_enable(i2c_type *i2c_x, uint32_t source, confirm_state new_state);
void i2c_enable(i2c_type *i2c_x, confirm_state new_state);

#endif
