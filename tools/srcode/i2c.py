"""I2C sections of the configuration source.

The two forms drive different I2C blocks: the multiplexer form (C512) sets a digital filter and a
timing word, a masked second address, SMBus with packet error checking, two time-outs and one DMA
block per direction; the remap form (C536E) sets duty cycle and clock speed, an unmasked second
address, SMBus with address resolution and one DMA block for both directions. The C611/C615 take the
speed form with a digital filter block, the C618/V618 the timing form with an analog filter block.
"""

from .text import block, fill, function_frame, interrupt_remarks, pin_sample, section

_TIMING = """\
  /* configure param */
  i2c_init($I, 0x00, 0x30607EE2);
  i2c_own_address1_set($I, I2C_ADDRESS_MODE_7BIT, 0x5A);
  i2c_clock_stretch_enable($I, TRUE);
  i2c_general_call_enable($I, FALSE);

$analog[#dual address enable]
  i2c_own_address2_set($I, 0x6A, I2C_ADDR2_NOMASK);
  i2c_own_address2_enable($I, TRUE);
[/#dual address enable]
[#smbus enable]
  i2c_smbus_enable($I, I2C_SMBUS_MODE_DEVICE, TRUE);
  i2c_pec_calculate_enable($I, FALSE);
[/#smbus enable]
[#ext timeout enable]
  i2c_ext_timeout_set($I, 0x0);
  i2c_ext_timeout_enable($I, TRUE);
[/#ext timeout enable]
[#timeout enable]
  i2c_timeout_set($I, 0x0);
  i2c_timeout_detcet_set($I, I2C_TIMEOUT_DETCET_LOW);
  i2c_timeout_enable($I, TRUE);
[/#timeout enable]
[#i2c dma tx enable]
  i2c_dma_enable($I, I2C_DMA_REQUEST_TX, TRUE);
[/#i2c dma tx enable]
[#i2c dma rx enable]
  i2c_dma_enable($I, I2C_DMA_REQUEST_RX, TRUE);
[/#i2c dma rx enable]
"""

_SPEED = """\
  /* configure param */
  i2c_init($I, I2C_FSMODE_DUTY_2_1, 100000);
  i2c_own_address1_set($I, I2C_ADDRESS_MODE_7BIT, 0x5A);
  i2c_ack_enable($I, TRUE);
  i2c_clock_stretch_enable($I, FALSE);
  i2c_general_call_enable($I, FALSE);

$digital[#dual address enable]
  i2c_own_address2_set($I, 0x6A);
  i2c_own_address2_enable($I, TRUE);
[/#dual address enable]
[#smbus enable]
  i2c_smbus_mode_set($I, I2C_SMBUS_MODE_DEVICE);
[#smbus arp enable]
  i2c_arp_mode_enable($I, TRUE);
[/#smbus arp enable]
  i2c_smbus_enable($I, TRUE);
[/#smbus enable]
[#i2c dma enable]
  i2c_dma_enable($I, TRUE);
[/#i2c dma enable]
"""


def config_c(instance, prefix, form):
    I, t = instance, instance.lower()
    body = ""
    for name in ("SCL", "SDA", "SMBA"):
        body += section(name.lower() + " pin", pin_sample(name, form)) + "\n"
    if form["remap"]:
        body += block("gpio gmux", "  gpio_pin_remap_config(%s_GMUX_0001, TRUE);\n" % I)
    if I in form.get("i2c_clock_select", ()):
        body += "  crm_i2c_clock_select(CRM_%s, CRM_I2C_CLOCK_SOURCE_PCLK);\n\n" % I
    filters = form.get("i2c_filter_block")
    digital = block("digital_filter", "  i2c_digital_filter_value_set(%s, 0);\n" % I) if filters == "digital" else ""
    analog = block("analog filter enable", "  i2c_analog_filter_enable(%s, TRUE);\n" % I) if filters == "analog" else ""
    speed = form.get("i2c_form", "speed" if form["remap"] else "timing") == "speed"
    body += fill(_SPEED if speed else _TIMING, I=I, digital=digital, analog=analog)
    body += interrupt_remarks(t, prefix, "i2c_interrupt_enable")
    body += "  i2c_enable(%s, TRUE);\n\n" % I
    declarations = "  gpio_init_type gpio_init_struct;\n  gpio_default_para_init(&gpio_init_struct);\n\n"
    return function_frame(t, declarations, body)
