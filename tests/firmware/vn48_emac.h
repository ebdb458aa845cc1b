/* Minimal Ethernet MAC declarations for compiling generated code in tests. */
#ifndef VN48_EMAC_H
#define VN48_EMAC_H

#include "vn48_core.h"

/* Declares the MAC set-up calls: mode choices are gathered in an emac_control_config_type and
   passed to emac_control_config, while speed and duplex can also be set alone. PHY registers are
   read and written through separate calls that report an error status. */
typedef enum {
  EMAC_AUTO_NEGOTIATION_OFF = 0x00,
  EMAC_AUTO_NEGOTIATION_ON = 0x01
} emac_auto_negotiation_type;

typedef enum {
  EMAC_HALF_DUPLEX = 0x00,
  EMAC_FULL_DUPLEX = 0x01
} emac_duplex_type;

typedef enum {
  EMAC_SPEED_10MBPS = 0x00,
  EMAC_SPEED_100MBPS = 0x01
} emac_speed_type;

typedef enum {
  EMAC_INTERFACE_MII = 0x00,
  EMAC_INTERFACE_RMII = 0x01
} emac_interface_type;

/* Pin remap groups of the MAC, passed to gpio_pin_remap_config. */
typedef enum {
  EMAC_GMUX_01 = 0x2001,
  EMAC_GMUX_10 = 0x2002
} emac_remap_type;

typedef struct {
  emac_auto_negotiation_type auto_nego;
  emac_duplex_type duplex_mode;
  emac_speed_type fast_ethernet_speed;
  confirm_state ipv4_checksum_offload;
} emac_control_config_type;

void emac_reset(void);
void emac_clock_range_set(void);
void emac_control_para_init(emac_control_config_type *control_para);
void emac_control_config(emac_control_config_type *control_struct);
void emac_interface_select(emac_interface_type mode);
error_status emac_phy_register_write(uint8_t address, uint8_t reg, uint16_t data);
/* The value comes back through data and the return value carries the status, so check the status
   before using *data. */
error_status emac_phy_register_read(uint8_t address, uint8_t reg, uint16_t *data);
void emac_fast_speed_set(emac_speed_type speed);
void emac_duplex_mode_set(emac_duplex_type duplex_mode);
/* Only a pointer is passed, without a length; an Ethernet MAC address is six bytes. */
void emac_local_address_set(uint8_t *address);
void emac_dma_interrupt_enable(uint32_t dma_interrupt, confirm_state new_state);

#endif
