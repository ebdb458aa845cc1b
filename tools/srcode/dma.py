"""DMA sections: one "[#dma<c>_channel<n>_init]" per channel of the two controllers in the
configuration source (the channel's init function), the configuration header (its prototype) and
main.c (its call with the transfer parameters), "[#dma_channel_config]" in the first two, and the
three defines per channel in the header's "dma define" region.

The C512 form routes requests through the DMAMUX (request selection, synchronisation, request
generator); the C536E form maps them with dma_flexible_config; the plain form (C611/C615, C620) has
the channel's init structure alone, and on the C611/C615 main.c the remap blocks of the requests
that reach a channel through their remap. A channel block holds exactly one
quoted text, the request name on its "@brief" line, which the emitter rewrites.
"""

from .text import section, user_region

# The controllers of a folder unless its row names them ("dma_controllers": the op-amp family has
# DMA1 alone).
CONTROLLERS = (1, 2)
CHANNELS = range(1, 8)
DEFINES = ("BUFFER_SIZE", "MEMORY_BASE_ADDR", "PERIPHERAL_BASE_ADDR")

_DOC = """\
/**
  * @brief  init dma$c channel$n for "request"
  * @param  none
  * @retval none
  */
"""

_INIT = """\
  dma_reset(DMA$c_CHANNEL$n);
  dma_default_para_init(&dma_init_struct);
  dma_init_struct.direction = DMA_DIR_PERIPHERAL_TO_MEMORY;
  dma_init_struct.memory_data_width = DMA_MEMORY_DATA_WIDTH_BYTE;
  dma_init_struct.memory_inc_enable = TRUE;
  dma_init_struct.peripheral_data_width = DMA_PERIPHERAL_DATA_WIDTH_BYTE;
  dma_init_struct.peripheral_inc_enable = FALSE;
  dma_init_struct.priority = DMA_PRIORITY_LOW;
  dma_init_struct.loop_mode_enable = FALSE;
  dma_init(DMA$c_CHANNEL$n, &dma_init_struct);

"""

_SYNC = """\
  /* configure the dmamux synchronisation */
  dmamux_sync_default_para_init(&dmamux_sync_init_struct);
  dmamux_sync_init_struct.sync_request_number = 1;
  dmamux_sync_init_struct.sync_signal_sel = DMAMUX_SYNC_ID_EXINT0;
  dmamux_sync_init_struct.sync_polarity = DMAMUX_SYNC_POLARITY_RISING;
  dmamux_sync_init_struct.sync_event_enable = FALSE;
  dmamux_sync_init_struct.sync_enable = TRUE;
  dmamux_sync_config(DMA$cMUX_CHANNEL$n, &dmamux_sync_init_struct);
"""

_GENERATOR = """\
  /* configure the dmamux request generator */
  dmamux_generator_default_para_init(&dmamux_gen_init_struct);
  dmamux_gen_init_struct.gen_polarity = DMAMUX_GEN_POLARITY_RISING;
  dmamux_gen_init_struct.gen_request_number = 1;
  dmamux_gen_init_struct.gen_signal_sel = DMAMUX_GEN_ID_EXINT0;
  dmamux_gen_init_struct.gen_enable = TRUE;
  dmamux_generator_config(DMA$cMUX_GENERATOR1, &dmamux_gen_init_struct);
"""

_MUX = """\
  /* route the request through the dmamux */
  dmamux_enable(DMA$c, TRUE);
  dmamux_init(DMA$cMUX_CHANNEL$n, DMAMUX_DMAREQ_ID_ADC1);
"""

# Kept as its bare body, so the blank line after the call is part of it.
_FLEXIBLE = """\
  /* map the request to the channel */
  dma_flexible_config(DMA$c, FLEX_CHANNEL$n, DMA_FLEXIBLE_ADC1);

"""

# The handler is named here: the emitter keeps or drops the remark as a whole.
_REMARKS = """\
  /**
   * Users need to configure the dma$c channel$n interrupt according to the actual application.
   * 1. Call the below function to enable the corresponding dma$c channel$n interrupt.
   *     --dma_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the ${prefix}_int.c file.
   *     --void DMA$c_Channel$n_IRQHandler(void)
   */

"""

_CHANNEL_CONFIG = """\
/**
  * @brief  config dma channel transfer parameter
  * @param  dmax_channely: DMAx_CHANNELy
  * @param  peripheral_base_addr: peripheral address.
  * @param  memory_base_addr: memory address.
  * @param  buffer_size: buffer size.
  * @retval none
  */
void fb_dma_channel_config(dma_channel_type* dmax_channely, uint32_t peripheral_base_addr, uint32_t memory_base_addr, uint16_t buffer_size)
{
  dmax_channely->dtcnt = buffer_size;
  dmax_channely->paddr = peripheral_base_addr;
  dmax_channely->maddr = memory_base_addr;
}
"""

_MAIN = """\
  /* init dma$c channel$n */
  fb_dma$c_channel$n_init();
  /* config dma channel transfer parameter */
  /* user need to modify the define values DMAx_CHANNELy_XXX in the configuration header */
  fb_dma_channel_config(DMA$c_CHANNEL$n, (uint32_t)&USART1->dt, DMA$c_CHANNEL$n_MEMORY_BASE_ADDR, DMA$c_CHANNEL$n_BUFFER_SIZE);
  dma_channel_enable(DMA$c_CHANNEL$n, TRUE);
"""


def _channels(form):
    """The channels of each controller: seven, or the row's own count."""
    return range(1, form.get("dma_channels", len(CHANNELS)) + 1)


def _sub(text, c, n, prefix=""):
    return text.replace("$c", str(c)).replace("$n", str(n)).replace("${prefix}", prefix)


def _tag(c, n):
    return "dma%d_channel%d_init" % (c, n)


def _channel(c, n, prefix, form):
    mux = form["dma"] == "dmamux"
    name = "dma%d_channel%d" % (c, n)
    body = _sub(_DOC, c, n)
    body += "void fb_%s_init(void)\n{\n" % name
    body += user_region(name + " 0", "  ") + "\n"
    body += "  dma_init_type dma_init_struct;\n"
    if mux:
        body += section("DMA sync struct", "  dmamux_sync_init_type dmamux_sync_init_struct;\n")
        body += section("DMA gen struct", "  dmamux_gen_init_type dmamux_gen_init_struct;\n")
    body += "\n" + _sub(_INIT, c, n)
    if mux:
        body += section("DMA sync configuration", _sub(_SYNC, c, n)) + "\n"
        body += section("DMA generator configuration", _sub(_GENERATOR, c, n)) + "\n"
        body += section("DMA mux control", _sub(_MUX, c, n)) + "\n"
    elif form["dma"] == "flexible":
        body += section("flexible function", _sub(_FLEXIBLE, c, n))
    body += section("interrupt remarks", _sub(_REMARKS, c, n, prefix))
    body += user_region(name + " 1", "  ") + "}\n"
    return section(_tag(c, n), body) + "\n"


def config_c(prefix, form):
    text = ""
    for c in form.get("dma_controllers", CONTROLLERS):
        for n in _channels(form):
            text += _channel(c, n, prefix, form)
    return text + section("dma_channel_config", _CHANNEL_CONFIG) + "\n"


def config_h(form):
    text = ""
    for c in form.get("dma_controllers", CONTROLLERS):
        for n in _channels(form):
            text += section(_tag(c, n), "void fb_dma%d_channel%d_init(void);\n" % (c, n))
    return text + section("dma_channel_config",
                          "void fb_dma_channel_config(dma_channel_type* dmax_channely, uint32_t peripheral_base_addr, "
                          "uint32_t memory_base_addr, uint16_t buffer_size);\n")


def defines_h(form):
    """The transfer parameters of every channel, for the user to fill in; the emitter comments out
    those of free channels and the peripheral address of peripheral requests."""
    lines = ""
    for c in form.get("dma_controllers", CONTROLLERS):
        for n in _channels(form):
            for d in DEFINES:
                lines += "#define DMA%d_CHANNEL%d_%s 0\n" % (c, n, d)
    region = "/* add user code begin dma define */\n%s/* add user code end dma define */\n" % lines
    return "/* user can only modify the dma define value */\n" + region + "\n"


# A request that reaches its channel through its remap: the channel's main.c block keeps the remap
# block of the channel's request ("dma_remaps": channel -> [(request, tag)], DMA1).
_REMAP = """\
  /* the request reaches this channel through its remap */
  scfg_dma_channel_remap_config(SCFG_DMA_REMAP_$r, TRUE);
"""


def main_c(form):
    text = ""
    remaps = form.get("dma_remaps", {})
    for c in form.get("dma_controllers", CONTROLLERS):
        for n in _channels(form):
            # The remap comes before the channel starts.
            head, enable = _sub(_MAIN, c, n).rsplit("  dma_channel_enable", 1)
            body = head
            for request, tag in remaps.get(n, []) if c == 1 else []:
                body += section(tag, _REMAP.replace("$r", request))
            text += section(_tag(c, n), body + "  dma_channel_enable" + enable) + "\n"
    return text
