/* Minimal CAN declarations for compiling generated code in tests: classic CAN and the blocks of
 * the CAN FD generation that later families share. */
#ifndef VN48_CAN_H
#define VN48_CAN_H

#include "vn48_core.h"
#include "vn48_gpio.h"

/* Declares two generations of CAN controller side by side, so generated code for either one
   compiles against the same header. Classic code fills the base, baud rate and filter structures
   and passes each with a controller pointer to its own call. Code for the FD generation uses the
   bit time structure, code and mask filters and separate calls for single settings. The controller
   pointer type, the mode enumeration and the interrupt call serve both. Structure and constant
   names tell the generations apart, and they should not be mixed for one controller. */
typedef struct {
  uint32_t reserved;
} can_type;
extern can_type can_units[3];
#define CAN1 (&can_units[0])
#define CAN2 (&can_units[1])
#define CAN3 (&can_units[2])

/* The cast needs gpio_remap_type, which is why the GPIO header is included above. */
#define CAN1_GMUX_0001 ((gpio_remap_type)0x1300)

/* Loopback is 1, listen-only is 2 and the combination is 3, the OR of the two. Both can_base_type
   and can_mode_set use this type. */
typedef enum {
  CAN_MODE_COMMUNICATE,
  CAN_MODE_LOOPBACK,
  CAN_MODE_LISTENONLY,
  CAN_MODE_LISTENONLY_LOOPBACK
} can_mode_type;
typedef enum { CAN_DISCARDING_FIRST_RECEIVED, CAN_DISCARDING_LAST_RECEIVED } can_msg_discarding_rule_type;
typedef enum { CAN_SENDING_BY_ID, CAN_SENDING_BY_REQUEST } can_msg_sending_rule_type;
typedef struct {
  can_mode_type mode_selection;
  confirm_state ttc_enable;
  confirm_state aebo_enable;
  confirm_state aed_enable;
  confirm_state prsf_enable;
  can_msg_discarding_rule_type mdrsel_selection;
  can_msg_sending_rule_type mmssr_selection;
} can_base_type;

/* In this and the two segment enumerations below, the value is one less than the number of time
   quanta: CAN_BTS1_13TQ is 12. Bit time sums must use the quanta in the names, not the values. */
typedef enum { CAN_RSAW_1TQ, CAN_RSAW_2TQ, CAN_RSAW_3TQ, CAN_RSAW_4TQ } can_rsaw_type;
typedef enum {
  CAN_BTS1_1TQ, CAN_BTS1_2TQ, CAN_BTS1_3TQ, CAN_BTS1_4TQ, CAN_BTS1_5TQ, CAN_BTS1_6TQ, CAN_BTS1_7TQ,
  CAN_BTS1_8TQ, CAN_BTS1_9TQ, CAN_BTS1_10TQ, CAN_BTS1_11TQ, CAN_BTS1_12TQ, CAN_BTS1_13TQ, CAN_BTS1_14TQ,
  CAN_BTS1_15TQ, CAN_BTS1_16TQ
} can_bts1_type;
typedef enum {
  CAN_BTS2_1TQ, CAN_BTS2_2TQ, CAN_BTS2_3TQ, CAN_BTS2_4TQ, CAN_BTS2_5TQ, CAN_BTS2_6TQ, CAN_BTS2_7TQ,
  CAN_BTS2_8TQ
} can_bts2_type;
/* A bit lasts one synchronisation quantum plus both segments. For example, 48 MHz divided by 6
   gives 8 MHz quanta; with CAN_BTS1_13TQ and CAN_BTS2_2TQ a bit has 1 + 13 + 2 = 16 quanta, which
   is 500 kbit/s. */
typedef struct {
  uint16_t baudrate_div;
  can_rsaw_type rsaw_size;
  can_bts1_type bts1_size;
  can_bts2_type bts2_size;
} can_baudrate_type;

typedef enum { CAN_FILTER_MODE_ID_MASK, CAN_FILTER_MODE_ID_LIST } can_filter_mode_type;
typedef enum { CAN_FILTER_FIFO0, CAN_FILTER_FIFO1 } can_filter_fifo_type;
typedef enum { CAN_FILTER_16BIT, CAN_FILTER_32BIT } can_filter_bit_type;
/* No default initialiser is declared for this structure, so a caller must set each field; a local
   variable left partly unset holds indeterminate values. */
typedef struct {
  confirm_state filter_activate_enable;
  can_filter_mode_type filter_mode;
  can_filter_fifo_type filter_fifo;
  uint8_t filter_number;
  can_filter_bit_type filter_bit;
  /* A 32-bit filter value is split into two halves: 0x12345678 goes in as high 0x1234 and low
     0x5678. The mask is split the same way. */
  uint16_t filter_id_high;
  uint16_t filter_id_low;
  uint16_t filter_mask_high;
  uint16_t filter_mask_low;
} can_filter_init_type;

#define CAN_TCIEN_INT ((uint32_t)0x01)
#define CAN_RF0MIEN_INT ((uint32_t)0x02)
#define CAN_RF1MIEN_INT ((uint32_t)0x10)
/* Shares the number 0x8000 with CAN_TSIE_INT of the FD set below. Both sets go through
   can_interrupt_enable, so a mask must be built from one set. */
#define CAN_ETRIEN_INT ((uint32_t)0x8000)

void can_default_para_init(can_base_type *can_base_struct);
void can_base_init(can_type *can_x, can_base_type *can_base_struct);
void can_baudrate_set(can_type *can_x, can_baudrate_type *can_baudrate_struct);
void can_filter_init(can_type *can_x, can_filter_init_type *can_filter_init_struct);
void can_interrupt_enable(can_type *can_x, uint32_t can_int, confirm_state new_state);

/* CAN FD generation. */
typedef enum {
  CAN_FILTER_NUM_0, CAN_FILTER_NUM_1, CAN_FILTER_NUM_2, CAN_FILTER_NUM_3, CAN_FILTER_NUM_4, CAN_FILTER_NUM_5,
  CAN_FILTER_NUM_6, CAN_FILTER_NUM_7, CAN_FILTER_NUM_8, CAN_FILTER_NUM_9, CAN_FILTER_NUM_10, CAN_FILTER_NUM_11,
  CAN_FILTER_NUM_12, CAN_FILTER_NUM_13, CAN_FILTER_NUM_14, CAN_FILTER_NUM_15
} can_filter_number_type;
typedef enum { CAN_TIMESTAMP_AT_SOF, CAN_TIMESTAMP_AT_EOF } can_timestamp_position_type;
typedef enum { SCFG_CAN_TIMESTAMP_TMR3, SCFG_CAN_TIMESTAMP_TMR4 } scfg_can_timestamp_source_type;
typedef enum { SCFG_CAN1, SCFG_CAN2, SCFG_CAN3 } scfg_can_type;
typedef enum { CAN_TTCAN_REF_ID_STANDARD, CAN_TTCAN_REF_ID_EXTENDED } can_ttcan_ref_id_type;
typedef enum { CAN_TTCAN_TXBUF_MODE_NORMAL, CAN_TTCAN_TXBUF_MODE_TRIGGER } can_ttcan_txbuf_mode_type;
/* The divisor is 1 shifted left by the value: CAN_TTCAN_TIMER_DIV_8 is 3. */
typedef enum {
  CAN_TTCAN_TIMER_DIV_1, CAN_TTCAN_TIMER_DIV_2, CAN_TTCAN_TIMER_DIV_4, CAN_TTCAN_TIMER_DIV_8
} can_ttcan_timer_div_type;
void can_filter_enable(can_type *can_x, can_filter_number_type filter_number, confirm_state new_state);
void can_timestamp_position_set(can_type *can_x, can_timestamp_position_type position);
/* The controller is named by SCFG_CAN1 and its siblings here, numbers from 0, while can_x calls
   take the CAN1 pointer and the clock selector takes CRM_CAN1. */
void scfg_can_timestamp_source_set(scfg_can_type can, scfg_can_timestamp_source_type source);
void can_timestamp_enable(can_type *can_x, confirm_state new_state);
/* The identifier needs 32 bits because an extended one has 29, up to 0x1FFFFFFF; a standard one
   ends at 0x7FF. */
void can_ttcan_ref_message_set(can_type *can_x, can_ttcan_ref_id_type id_type, uint32_t id);
void can_ttcan_txbuf_enable(can_type *can_x, can_ttcan_txbuf_mode_type mode);
void can_ttcan_timer_div_set(can_type *can_x, can_ttcan_timer_div_type div);
void can_ttcan_enable(can_type *can_x, confirm_state new_state);
void can_standby_mode_enable(can_type *can_x, confirm_state new_state);

/* Controllers with the FD data phase (C68x): clock source, settings, bit time, filters. */
typedef enum { CRM_CAN1, CRM_CAN2, CRM_CAN3 } crm_can_type;
typedef enum {
  CRM_CAN_CLOCK_SOURCE_HEXT, CRM_CAN_CLOCK_SOURCE_PLL, CRM_CAN_CLOCK_SOURCE_PCLK, CRM_CAN_CLOCK_SOURCE_PLLU
} crm_can_clock_source_type;
/* Values 0 to 3 are the counts themselves, but 4 means no limit, not four attempts. The
   rearbitration list below follows the same pattern. */
typedef enum {
  CAN_RE_TRANS_TIMES_0, CAN_RE_TRANS_TIMES_1, CAN_RE_TRANS_TIMES_2, CAN_RE_TRANS_TIMES_3, CAN_RE_TRANS_TIMES_UNLIMIT
} can_retransmission_times_type;
typedef enum {
  CAN_RE_ARBI_TIMES_0, CAN_RE_ARBI_TIMES_1, CAN_RE_ARBI_TIMES_2, CAN_RE_ARBI_TIMES_3, CAN_RE_ARBI_TIMES_UNLIMIT
} can_rearbitration_times_type;
typedef enum { CAN_STB_TRANSMIT_BY_FIFO, CAN_STB_TRANSMIT_BY_PRIORITY } can_stb_transmit_mode_type;
/* CAN_RXBUF_OVERFLOW_BE_OVWR is the short name of the overwriting mode. */
typedef enum {
  /* The short name repeats value 0. A name appended after it without a value of its own would
     become 1 and collide with CAN_RXBUF_OVERFLOW_BE_LOSE. */
  CAN_RXBUF_OVERFLOW_BE_OVWRITTEN, CAN_RXBUF_OVERFLOW_BE_LOSE, CAN_RXBUF_OVERFLOW_BE_OVWR = CAN_RXBUF_OVERFLOW_BE_OVWRITTEN
} can_rxbuf_overflow_mode_type;
/* The segments reach 513 (nominal) and 257 (data) time quanta. */
typedef struct {
  uint16_t bittime_div;
  /* Sixteen bits are needed here and in fd_bts1_size: in a uint8_t, 513 and 257 would both be cut
     to 1. */
  uint16_t ac_bts1_size;
  uint8_t ac_bts2_size;
  uint8_t ac_rsaw_size;
  uint16_t fd_bts1_size;
  uint8_t fd_bts2_size;
  uint8_t fd_rsaw_size;
  uint16_t fd_ssp_offset;
} can_bittime_type;
typedef enum { CAN_ID_STANDARD, CAN_ID_EXTENDED } can_identifier_type;
typedef enum { CAN_FRAME_DATA, CAN_FRAME_REMOTE } can_frame_type;
typedef enum { CAN_RECV_ALL, CAN_RECV_STANDARD, CAN_RECV_EXTENDED, CAN_RECV_NORMAL } can_recv_frame_type;
typedef enum { CAN_FORMAT_CLASSIC, CAN_FORMAT_FD } can_format_type;
typedef enum { CAN_BRS_OFF, CAN_BRS_ON } can_rate_switch_type;
typedef enum { CAN_ESI_ACTIVE, CAN_ESI_PASSIVE } can_error_state_type;
/* The fields are plain integers because one layout serves both the code and the mask. In the code
   they take the enumerators above; a mask can hold bit patterns such as 0x7FF that match no
   enumerator. */
typedef struct {
  uint32_t id;
  uint32_t id_type;
  uint32_t data_length;
  uint32_t frame_type;
  uint32_t recv_frame;
  uint32_t fd_format;
  uint32_t fd_rate_switch;
  uint32_t fd_error_state;
} can_filter_code_type;
typedef struct {
  can_filter_code_type code_para;
  can_filter_code_type mask_para;
} can_filter_config_type;
/* The FD interrupts occupy bits 8 to 21, one bit each, so they can be joined with OR. */
#define CAN_RIE_INT ((uint32_t)0x0100)
#define CAN_TPIE_INT ((uint32_t)0x0200)
#define CAN_EIE_INT ((uint32_t)0x0400)
#define CAN_BEIE_INT ((uint32_t)0x0800)
#define CAN_RAFIE_INT ((uint32_t)0x00001000)
#define CAN_RFIE_INT ((uint32_t)0x00002000)
#define CAN_ROIE_INT ((uint32_t)0x00004000)
#define CAN_TSIE_INT ((uint32_t)0x00008000)
#define CAN_AIE_INT ((uint32_t)0x00010000)
#define CAN_ALIE_INT ((uint32_t)0x00020000)
#define CAN_EPIE_INT ((uint32_t)0x00040000)
#define CAN_TTIE_INT ((uint32_t)0x00080000)
#define CAN_TEIE_INT ((uint32_t)0x00100000)
#define CAN_WTIE_INT ((uint32_t)0x00200000)
void crm_can_clock_select(crm_can_type can, crm_can_clock_source_type source);
/* Takes a state, so entering and leaving reset are two calls. */
void can_software_reset(can_type *can_x, confirm_state new_state);
void can_fd_iso_mode_enable(can_type *can_x, confirm_state new_state);
void can_retransmission_limit_set(can_type *can_x, can_retransmission_times_type times);
void can_rearbitration_limit_set(can_type *can_x, can_rearbitration_times_type times);
void can_mode_set(can_type *can_x, can_mode_type mode);
void can_stb_transmit_mode_set(can_type *can_x, can_stb_transmit_mode_type mode);
void can_rxbuf_warning_set(can_type *can_x, uint8_t warning);
void can_rxbuf_overflow_mode_set(can_type *can_x, can_rxbuf_overflow_mode_type mode);
void can_error_warning_set(can_type *can_x, uint8_t warning);
void can_restricted_operation_enable(can_type *can_x, confirm_state new_state);
void can_receive_all_enable(can_type *can_x, confirm_state new_state);
void can_bittime_default_para_init(can_bittime_type *can_bittime_struct);
void can_bittime_set(can_type *can_x, can_bittime_type *can_bittime_struct);
/* Initialises the code and mask pair for can_filter_set, not the classic can_filter_init_type. */
void can_filter_default_para_init(can_filter_config_type *can_filter_struct);
void can_filter_set(can_type *can_x, can_filter_number_type filter_number, can_filter_config_type *can_filter_struct);

#endif
