"""EMAC sections of the remap form.

In the configuration header "[#emac define]" holds the PHY defines (the chip name, eleven register
and bit values, the bits of the two known chips) and, with lwIP, the declarations of the MAC
address and control structure; "[#emac function]" the prototypes. In the source "[#emac define]"
holds those two globals and "[#emac function]" the PHY initialisation, the speed set-up with one
block per way of reading the PHY's status, and fb_emac_init with its pins, remaps, interface,
control parameters, MAC address, wake-up line and remarks. main.c calls fb_emac_init.
"""

from .text import block, fill, function_doc, pin_sample, section, user_region

# (name, sample value, comment). The emitter rewrites a value only when it is digits and "x", as
# every sample here is.
_PHY_DEFINES = [
    ("PHY_ADDRESS", "0x00", "phy address on the management bus"),
    ("PHY_CONTROL_REG", "0x00", "basic mode control register"),
    ("PHY_STATUS_REG", "0x01", "basic mode status register"),
    ("PHY_SPECIFIED_CS_REG", "0x11", "specified configuration and status register"),
    ("PHY_RESET_BIT", "0x8000", "reset the phy"),
    ("PHY_AUTO_NEGOTIATION_BIT", "0x1000", "enable auto negotiation"),
    ("PHY_LOOPBACK_BIT", "0x4000", "enable loopback"),
    ("PHY_LINKED_STATUS_BIT", "0x0004", "link status"),
    ("PHY_NEGO_COMPLETE_BIT", "0x0020", "auto negotiation complete"),
    ("PHY_DUPLEX_MODE", "0x0100", "full duplex in the status read"),
    ("PHY_SPEED_MODE", "0x2000", "100 mbps in the status read"),
]

_DM9162_BITS = """\
#define PHY_DM9162_FULL_DUPLEX_100M      (0x8000)    /*!< 100 mbps full duplex */
#define PHY_DM9162_FULL_DUPLEX_10M       (0x2000)    /*!< 10 mbps full duplex */
"""

_LAN8720_BITS = """\
#define PHY_LAN8720_SPEED_10M            (0x0004)    /*!< 10 mbps in the special status */
#define PHY_LAN8720_FULL_DUPLEX          (0x0010)    /*!< full duplex in the special status */
"""

_LWIP = """\
extern uint8_t macaddr[6];
extern emac_control_config_type mac_control_para;
"""

_PROTOTYPES = """\
/* init emac function. */
error_status fb_emac_phy_init(emac_control_config_type *control_para);
void fb_emac_speed_config(emac_auto_negotiation_type nego, emac_duplex_type mode, emac_speed_type speed);
void fb_emac_init(void);
"""


def _define_line(name, value, comment):
    return "#define %s(%s)%s/*!< %s */\n" % (name.ljust(33), value, " " * (10 - len(value)), comment)


def config_h(form):
    body = "#define DM9162\n"
    for row in _PHY_DEFINES:
        body += _define_line(*row)
    body += section("DM9162 define", _DM9162_BITS)
    body += section("LAN8720 define", _LAN8720_BITS)
    body += section("lwip enable", _LWIP)
    return section("emac define", body) + "\n" + section("emac function", _PROTOTYPES)


_PHY_INIT = """\
/**
  * @brief  reset the phy and start auto negotiation or set the link by hand.
  * @param  control_para: the mac control parameters
  * @retval SUCCESS or ERROR
  */
error_status fb_emac_phy_init(emac_control_config_type *control_para)
{
  uint16_t data = 0;
  uint32_t timeout = 0;

  emac_clock_range_set();
  if(emac_phy_register_write(PHY_ADDRESS, PHY_CONTROL_REG, PHY_RESET_BIT) == ERROR)
  {
    return ERROR;
  }
  do
  {
    emac_phy_register_read(PHY_ADDRESS, PHY_CONTROL_REG, &data);
    timeout++;
  } while((data & PHY_RESET_BIT) && (timeout < 0xFFFF));
  if(timeout == 0xFFFF)
  {
    return ERROR;
  }
  if(control_para->auto_nego == EMAC_AUTO_NEGOTIATION_ON)
  {
    return emac_phy_register_write(PHY_ADDRESS, PHY_CONTROL_REG, PHY_AUTO_NEGOTIATION_BIT);
  }
  return SUCCESS;
}

"""

_SPEED_HEAD = """\
/**
  * @brief  set the mac speed and duplex from the phy's link result.
  * @param  nego: auto negotiation on or off
  * @param  mode: duplex mode without auto negotiation
  * @param  speed: speed without auto negotiation
  * @retval none
  */
void fb_emac_speed_config(emac_auto_negotiation_type nego, emac_duplex_type mode, emac_speed_type speed)
{
  uint16_t data = 0;

  if(nego == EMAC_AUTO_NEGOTIATION_OFF)
  {
    emac_fast_speed_set(speed);
    emac_duplex_mode_set(mode);
    return;
  }
  do
  {
    emac_phy_register_read(PHY_ADDRESS, PHY_STATUS_REG, &data);
  } while(!(data & PHY_NEGO_COMPLETE_BIT));
"""

_DM9162_SPEED = """\
  /* the dm9162 reports the link result in its specified register */
  emac_phy_register_read(PHY_ADDRESS, PHY_SPECIFIED_CS_REG, &data);
  emac_duplex_mode_set((data & (PHY_DM9162_FULL_DUPLEX_100M | PHY_DM9162_FULL_DUPLEX_10M)) ? EMAC_FULL_DUPLEX : EMAC_HALF_DUPLEX);
  emac_fast_speed_set((data & PHY_DM9162_FULL_DUPLEX_100M) ? EMAC_SPEED_100MBPS : EMAC_SPEED_10MBPS);
"""

_LAN8720_SPEED = """\
  /* the lan8720 reports the link result in its special status register */
  emac_phy_register_read(PHY_ADDRESS, PHY_SPECIFIED_CS_REG, &data);
  emac_duplex_mode_set((data & PHY_LAN8720_FULL_DUPLEX) ? EMAC_FULL_DUPLEX : EMAC_HALF_DUPLEX);
  emac_fast_speed_set((data & PHY_LAN8720_SPEED_10M) ? EMAC_SPEED_10MBPS : EMAC_SPEED_100MBPS);
"""

_OTHER_SPEED = """\
  /* another phy: duplex and speed bits as the defines give them */
  emac_phy_register_read(PHY_ADDRESS, PHY_SPECIFIED_CS_REG, &data);
  emac_duplex_mode_set((data & PHY_DUPLEX_MODE) ? EMAC_FULL_DUPLEX : EMAC_HALF_DUPLEX);
  emac_fast_speed_set((data & PHY_SPEED_MODE) ? EMAC_SPEED_100MBPS : EMAC_SPEED_10MBPS);
"""

_CONTROL = """\
  /* reset the mac and set its control parameters */
  emac_reset();
  emac_control_para_init(&mac_control_para);
  mac_control_para.auto_nego = EMAC_AUTO_NEGOTIATION_ON;
  mac_control_para.duplex_mode = EMAC_FULL_DUPLEX;
  mac_control_para.fast_ethernet_speed = EMAC_SPEED_100MBPS;
  mac_control_para.ipv4_checksum_offload = FALSE;
  fb_emac_phy_init(&mac_control_para);
  emac_control_config(&mac_control_para);
  fb_emac_speed_config(mac_control_para.auto_nego, mac_control_para.duplex_mode, mac_control_para.fast_ethernet_speed);

  /* mac address */
  macaddr[0] = 0x00;
  macaddr[1] = 0x00;
  macaddr[2] = 0x00;
  macaddr[3] = 0x00;
  macaddr[4] = 0x00;
  macaddr[5] = 0x00;
  emac_local_address_set(macaddr);

"""

_WAKEUP = """\
  /* wake up by the mac through EXINT line 19 */
  exint_default_para_init(&exint_init_struct);
  exint_init_struct.line_enable = TRUE;
  exint_init_struct.line_mode = EXINT_LINE_INTERRUPUT;
  exint_init_struct.line_select = EXINT_LINE_19;
  exint_init_struct.line_polarity = EXINT_TRIGGER_RISING_EDGE;
  exint_init(&exint_init_struct);

"""

_WAKEUP_REMARKS = """\
  /**
   * Add the user's wake-up handler code into the below function in the ${prefix}_int.c file.
   *     --void EMAC_WKUP_IRQHandler(void)
   */

"""

# Kept bare, so the body carries the blank line that follows it.
_REMARKS = """\
  /**
   * Users need to configure emac interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding emac interrupt.
   *     --emac_dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the ${prefix}_int.c file.
   *     --void EMAC_IRQHandler(void)
   */

"""


def config_c(prefix, form):
    globals_ = section("emac define", "uint8_t macaddr[6];\nemac_control_config_type mac_control_para;\n") + "\n"
    text = _PHY_INIT + _SPEED_HEAD
    text += section("DM9162 define", _DM9162_SPEED)
    text += section("LAN8720 define", _LAN8720_SPEED)
    text += section("Other_PHY define", _OTHER_SPEED)
    text += "}\n\n"
    text += function_doc("init emac function.")
    text += "void fb_emac_init(void)\n{\n"
    text += user_region("emac_init 0", "  ") + "\n"
    text += "  gpio_init_type gpio_init_struct;\n"
    text += section("exint_init_struct", "  exint_init_type exint_init_struct;\n")
    text += "  gpio_default_para_init(&gpio_init_struct);\n\n"
    text += user_region("emac_init 1", "  ") + "\n"
    text += block("emac pin", pin_sample("emac", form))
    if form["remap"]:
        text += block("gpio gmux", "  gpio_pin_remap_config(EMAC_GMUX_01, TRUE);\n")
    text += block("MII", "  /* the phy is connected by mii */\n  emac_interface_select(EMAC_INTERFACE_MII);\n")
    text += block("RMII", "  /* the phy is connected by rmii */\n  emac_interface_select(EMAC_INTERFACE_RMII);\n")
    text += _CONTROL
    text += block("exint wakeup", _WAKEUP + section("wakeup interrupt remarks", fill(_WAKEUP_REMARKS, prefix=prefix)))
    text += block("interrupt remarks", fill(_REMARKS, prefix=prefix))
    text += user_region("emac_init 2", "  ") + "}\n"
    return globals_ + section("emac function", text) + "\n"


def main_c(form):
    return section("emac function", "  /* init emac function. */\n  fb_emac_init();\n") + "\n"
