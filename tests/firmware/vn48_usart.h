/* Minimal USART declarations for compiling generated code in tests: only the names templates and
 * the shipped USART page values use. */
#ifndef VN48_USART_H
#define VN48_USART_H

#include "vn48_core.h"
#include "vn48_gpio.h"

/* Stands in for the serial ports when generated code is compiled. The port macros are addresses
   inside one extern array, and each call takes such an address first, followed by enum values,
   counts or a confirm_state. A port's setup is spread over many small calls instead of one
   structure: usart_init covers baud rate, data bits and stop bits, and parity, flow control and
   the special modes each have calls of their own. The status flags and the data transmit call on
   usart_type are declared in vn48_system.h. */
typedef struct {
  uint32_t reserved;
  volatile uint32_t dt;   /* data register, a DMA address */
} usart_type;
extern usart_type usart_units[10];
#define USART1 (&usart_units[0])
#define USART2 (&usart_units[1])
#define USART3 (&usart_units[2])
#define UART4 (&usart_units[3])
/* USART4 and UART4 are the same element, as are USART5 and UART5 below, so code written with
   either name reaches the same port. */
#define USART4 (&usart_units[3])
#define UART5 (&usart_units[4])
#define USART5 (&usart_units[4])
#define USART6 (&usart_units[5])
#define UART7 (&usart_units[6])
#define UART8 (&usart_units[7])
/* Unlike ports 4 and 5, USART7 and USART8 are not aliases of UART7 and UART8: USART7 is index 8
   while UART7 is index 6. From here on the index is no longer the port number minus one. */
#define USART7 (&usart_units[8])
#define USART8 (&usart_units[9])

/* Remap groups of the serial ports in the remap families. */

typedef enum { USART_DATA_7BITS, USART_DATA_8BITS, USART_DATA_9BITS } usart_data_bit_num_type;
/* The values do not rise with the length: 1 bit is 0, 0.5 is 1, 2 is 2 and 1.5 is 3. Pick by name
   and never compute the value from the number of bits. */
typedef enum { USART_STOP_1_BIT, USART_STOP_0_5_BIT, USART_STOP_2_BIT, USART_STOP_1_5_BIT } usart_stop_bit_num_type;
typedef enum { USART_PARITY_NONE, USART_PARITY_EVEN, USART_PARITY_ODD } usart_parity_selection_type;
/* RTS is 1, CTS is 2 and the combined choice is 3, which equals 1 | 2. */
typedef enum {
  USART_HARDWARE_FLOW_NONE,
  USART_HARDWARE_FLOW_RTS,
  USART_HARDWARE_FLOW_CTS,
  USART_HARDWARE_FLOW_RTS_CTS
} usart_hardware_flow_control_type;
typedef enum { USART_CLOCK_POLARITY_LOW, USART_CLOCK_POLARITY_HIGH } usart_clock_polarity_type;
typedef enum { USART_CLOCK_PHASE_1EDGE, USART_CLOCK_PHASE_2EDGE } usart_clock_phase_type;
typedef enum { USART_CLOCK_LAST_BIT_NONE, USART_CLOCK_LAST_BIT_OUTPUT } usart_lbcp_type;
typedef enum { USART_WAKEUP_BY_IDLE_FRAME, USART_WAKEUP_BY_MATCHING_ID } usart_wakeup_mode_type;
typedef enum {
  USART_ID_FIXED_4_BIT,
  USART_ID_RELATED_DATA_BIT
} usart_identification_bit_num_type;
typedef enum { USART_BREAK_10BITS, USART_BREAK_11BITS } usart_break_bit_num_type;
typedef enum { USART_DE_POLARITY_HIGH, USART_DE_POLARITY_LOW } usart_de_polarity_type;
/* A mask in a uint32_t and not an enum value, to suit the usart_int parameter of
   usart_interrupt_enable. */
#define USART_CMDIE_INT ((uint32_t)0x0001)

void usart_init(usart_type *usart_x, uint32_t baud_rate, usart_data_bit_num_type data_bit,
                usart_stop_bit_num_type stop_bit);
void usart_parity_selection_config(usart_type *usart_x, usart_parity_selection_type parity);
void usart_transmitter_enable(usart_type *usart_x, confirm_state new_state);
void usart_receiver_enable(usart_type *usart_x, confirm_state new_state);
/* The three settings are separate two-valued enums. C converts between enums freely, so arguments
   in the wrong order can compile there; keep polarity, phase, last bit. */
void usart_clock_config(usart_type *usart_x, usart_clock_polarity_type clk_pol, usart_clock_phase_type clk_pha,
                        usart_lbcp_type clk_lb);
void usart_clock_enable(usart_type *usart_x, confirm_state new_state);
void usart_single_line_halfduplex_select(usart_type *usart_x, confirm_state new_state);
void usart_wakeup_mode_set(usart_type *usart_x, usart_wakeup_mode_type wakeup_mode);
void usart_id_bit_num_set(usart_type *usart_x, usart_identification_bit_num_type id_bit_num);
void usart_wakeup_id_set(usart_type *usart_x, uint8_t usart_id);
void usart_receiver_mute_enable(usart_type *usart_x, confirm_state new_state);
void usart_irda_low_power_enable(usart_type *usart_x, confirm_state new_state);
void usart_irda_smartcard_division_set(usart_type *usart_x, uint8_t div_val);
void usart_irda_mode_enable(usart_type *usart_x, confirm_state new_state);
void usart_break_bit_num_set(usart_type *usart_x, usart_break_bit_num_type break_bit);
void usart_lin_mode_enable(usart_type *usart_x, confirm_state new_state);
void usart_receiver_timeout_value_set(usart_type *usart_x, uint32_t time);
void usart_receiver_timeout_detection_enable(usart_type *usart_x, confirm_state new_state);
void usart_smartcard_guard_time_set(usart_type *usart_x, uint8_t guard_time_val);
void usart_smartcard_nack_set(usart_type *usart_x, confirm_state new_state);
void usart_smartcard_mode_enable(usart_type *usart_x, confirm_state new_state);
void usart_de_polarity_set(usart_type *usart_x, usart_de_polarity_type de_polarity);
/* Both delays are uint8_t and adjacent, so the compiler cannot notice a swap: start comes first,
   complete second. */
void usart_rs485_delay_time_config(usart_type *usart_x, uint8_t start_delay_time, uint8_t complete_delay_time);
void usart_rs485_mode_enable(usart_type *usart_x, confirm_state new_state);
void usart_dma_transmitter_enable(usart_type *usart_x, confirm_state new_state);
void usart_dma_receiver_enable(usart_type *usart_x, confirm_state new_state);
void usart_hardware_flow_control_set(usart_type *usart_x, usart_hardware_flow_control_type flow_state);
void usart_transmit_receive_pin_swap(usart_type *usart_x, confirm_state new_state);
void usart_msb_transmit_first_enable(usart_type *usart_x, confirm_state new_state);
void usart_dt_polarity_reverse(usart_type *usart_x, confirm_state new_state);
void usart_transmit_pin_polarity_reverse(usart_type *usart_x, confirm_state new_state);
void usart_receive_pin_polarity_reverse(usart_type *usart_x, confirm_state new_state);
void usart_interrupt_enable(usart_type *usart_x, uint32_t usart_int, confirm_state new_state);
void usart_enable(usart_type *usart_x, confirm_state new_state);

/* The clock selectors of USART1 to USART3 (C618, V618, E033) are in vn48_crm.h. */

#endif
