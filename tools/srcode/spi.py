"""SPI, I2S, I2SF5 and QSPI sections of the configuration source; their declarations and calls
are the plain ones of text.py.

An I2S instance drives the SPI block of its number ("SPI2" in the function of I2S2). The remap
form gives I2S2 and I2S3 the full-duplex extension block (I2S2EXT, I2S3EXT) and every instance a
remap section; the multiplexer form has neither, and only it has the TI-mode block of SPI (unless
its row says "spi_ti": False, as the C610 one does).
"""

from .text import block, fill, function_frame, interrupt_remarks, pin_sample, section

_GPIO_DECLARATION = "  gpio_init_type gpio_init_struct;\n"
_GPIO_DEFAULT = "  gpio_default_para_init(&gpio_init_struct);\n"

_SPI_INIT = """\
  /* configure param */
  spi_init_struct.transmission_mode = SPI_TRANSMIT_FULL_DUPLEX;
  spi_init_struct.master_slave_mode = SPI_MODE_MASTER;
  spi_init_struct.frame_bit_num = SPI_FRAME_8BIT;
  spi_init_struct.first_bit_transmission = SPI_FIRST_BIT_MSB;
  spi_init_struct.mclk_freq_division = SPI_MCLK_DIV_2;
  spi_init_struct.clock_polarity = SPI_CLOCK_POLARITY_LOW;
  spi_init_struct.clock_phase = SPI_CLOCK_PHASE_1EDGE;
  spi_init_struct.cs_mode_selection = SPI_CS_SOFTWARE_MODE;
  spi_init($S, &spi_init_struct);

[#software cs slave]
  spi_software_cs_internal_level_set($S, SPI_SWCS_INTERNAL_LEVEL_LOW);
[/#software cs slave]
[#hardware cs master]
  spi_hardware_cs_output_enable($S, TRUE);
[/#hardware cs master]
[#crc enable]
  spi_crc_polynomial_set($S, 0x7);
  spi_crc_enable($S, TRUE);
[/#crc enable]
"""

# The transmitter call comes first: the DMA step takes the instance from it.
_DMA = """\
[#dma transmitter]
  spi_i2s_dma_transmitter_enable($S, TRUE);
[/#dma transmitter]
[#dma receiver]
  spi_i2s_dma_receiver_enable($S, TRUE);
[/#dma receiver]
"""

_I2S_FIELDS = """\
  i2s_init_struct.operation_mode = I2S_MODE_MASTER_TX;
  i2s_init_struct.audio_protocol = I2S_AUDIO_PROTOCOL_PHILLIPS;
  i2s_init_struct.data_channel_format = I2S_DATA_16BIT_CHANNEL_16BIT;
  i2s_init_struct.audio_sampling_freq = I2S_AUDIO_FREQUENCY_48K;
  i2s_init_struct.clock_polarity = I2S_CLOCK_POLARITY_LOW;
  i2s_init_struct.mclk_output_enable = FALSE;
"""

_EXT_INIT = """\
[#ext init]
  i2s_init_struct.operation_mode = I2S_MODE_SLAVE_RX;
  i2s_init($E, &i2s_init_struct);
[/#ext init]
"""

_EXT_DMA = """\
[#dma ext transmitter]
  spi_i2s_dma_transmitter_enable($E, TRUE);
[/#dma ext transmitter]
[#dma ext receiver]
  spi_i2s_dma_receiver_enable($E, TRUE);
[/#dma ext receiver]
"""

_I2SF5_SETTINGS = """\
  /* configure i2sf5 clock source */
  crm_i2sf5_clock_select(CRM_I2SF5_CLOCK_SOURCE_PLLP);

[#i2sf fullduplex]
  i2sf_full_duplex_mode_enable(I2SF5, TRUE);
[/#i2sf fullduplex]
[#i2sf pcm sample clock]
  i2sf_pcm_sample_clock_set(I2SF5, I2SF_PCM_SAMPLE_CLOCK_RISING);
[/#i2sf pcm sample clock]
  /* configure param */
"""

_QSPI_SETTINGS = """\
  /* configure param */
  qspi_clk_division_set(QSPI1, QSPI_CLK_DIV_2);
  qspi_sck_mode_set(QSPI1, QSPI_SCK_MODE_0);
  qspi_busy_config(QSPI1, QSPI_BUSY_OFFSET_0);
  qspi_dma_rx_threshold_set(QSPI1, QSPI_DMA_FIFO_THOD_WORD08);
  qspi_dma_tx_threshold_set(QSPI1, QSPI_DMA_FIFO_THOD_WORD08);

[#xip cache enable]
  qspi_xip_cache_bypass_set(QSPI1, TRUE);
[/#xip cache enable]
[#encryption enable]
  qspi_encryption_enable(QSPI1, TRUE);
[/#encryption enable]
[#xip selection]
  qspi_xip_enable(QSPI1, TRUE);
[/#xip selection]
[#dma enable]
  qspi_dma_enable(QSPI1, TRUE);
[/#dma enable]
"""


def _pins(names, form, gmux=None):
    text = ""
    for name in names:
        text += section(name.lower() + " pin", pin_sample(name, form)) + "\n"
    if gmux and form["remap"]:
        text += block("gpio gmux", "  gpio_pin_remap_config(%s_GMUX_0001, TRUE);\n" % gmux)
    return text


def spi_config_c(instance, prefix, form):
    S, t = instance, instance.lower()
    body = _pins(["SCK", "MISO", "MOSI", "CS"], form, S)
    body += fill(_SPI_INIT + _DMA, S=S)
    if form.get("spi_ti", not form["remap"]):
        body += section("interface protocol", "  spi_ti_mode_enable(%s, TRUE);\n" % S)
    body += interrupt_remarks(t, prefix, "spi_i2s_interrupt_enable")
    body += "  spi_enable(%s, TRUE);\n\n" % S
    declarations = _GPIO_DECLARATION + "  spi_init_type spi_init_struct;\n\n" + _GPIO_DEFAULT
    declarations += "  spi_default_para_init(&spi_init_struct);\n\n"
    return function_frame(t, declarations, body)


def i2s_config_c(instance, prefix, form):
    t = instance.lower()
    S = instance.replace("I2S", "SPI")
    E = instance + "EXT"
    # The extension exists on I2S2 and I2S3 of the remap form and of the forms that say so; its
    # data pin on every form.
    extended = instance in ("I2S2", "I2S3")
    duplex = extended and form.get("i2s_ext", form["remap"])
    body = _pins(["WS", "CK", "SD", "MCK"] + (["SDEXT"] if extended else []), form, S)
    body += "  /* configure param */\n" + _I2S_FIELDS + "  i2s_init(%s, &i2s_init_struct);\n\n" % S
    if duplex:
        body += fill(_EXT_INIT, E=E)
    body += fill(_DMA, S=S)
    if duplex:
        body += fill(_EXT_DMA, E=E)
    body += interrupt_remarks(t, prefix, "spi_i2s_interrupt_enable")
    body += "  i2s_enable(%s, TRUE);\n" % S
    if duplex:
        body += section("ext enable", "  i2s_enable(%s, TRUE);\n" % E)
    body += "\n"
    declarations = _GPIO_DECLARATION + "  i2s_init_type i2s_init_struct;\n\n" + _GPIO_DEFAULT
    declarations += "  i2s_default_para_init(&i2s_init_struct);\n\n"
    return function_frame(t, declarations, body)


def i2sf5_config_c(prefix, form):
    body = _pins(["CK", "SD", "WS", "MCK", "SDEXT", "CKIN"], form)
    body += _I2SF5_SETTINGS + _I2S_FIELDS
    body += "  i2s_init_struct.i2s_ckin_value = (uint32_t)8000000;\n"
    body += "  i2s_init(I2SF5, &i2s_init_struct);\n\n"
    body += fill(_DMA, S="I2SF5")
    body += interrupt_remarks("i2sf5", prefix, "spi_i2s_interrupt_enable")
    body += "  i2s_enable(I2SF5, TRUE);\n\n"
    declarations = _GPIO_DECLARATION + "  i2s_init_type i2s_init_struct;\n\n" + _GPIO_DEFAULT
    declarations += "  i2s_default_para_init(&i2s_init_struct);\n\n"
    return function_frame("i2sf5", declarations, body)


def qspi_config_c(prefix, form):
    body = _pins(["SCK", "CS", "IO0", "IO1", "IO2", "IO3"], form)
    body += _QSPI_SETTINGS
    body += interrupt_remarks("qspi1", prefix, "qspi_interrupt_enable")
    declarations = _GPIO_DECLARATION + _GPIO_DEFAULT + "\n"
    return function_frame("qspi1", declarations, body)


def qspi_port_config_c(instance, prefix, form):
    """The function of one QSPI port: QSPI1's with the port's name."""
    text = qspi_config_c(prefix, form)
    return text if instance == "QSPI1" else text.replace("QSPI1", instance).replace("qspi1", instance.lower())
