"""What the C650/C652 folder (VN48C650_652) has that no other folder has: the EDMA streams beside the
two DMA controllers, the camera interface (DVP), and the family's lists (the 64 peripheral clocks in
template order, the 28 driver modules, the peripheral interrupts in vector order).

The family's own emitters fill these sections; until they land the generator keeps or removes them by
its profile.
"""

import os
import sys

from .text import block, function_call, function_declaration, function_frame, interrupt_remarks, pin_sample, section, user_region

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from vn48db.desc_system import C650_IRQS, C650_XMC_BANKS  # noqa: E402

# The 64 clock sections of fb_periph_clock_config, in template order; the OTG ports' macros are their own.
CLOCKS = (["gpioa", "gpiob", "gpioc", "gpiod", "gpioe", "gpiof", "gpiog", "gpioh", "crc", "edma", "dma1", "dma2",
           "emac", "emactx", "emacrx", "emacptp", ("usb_otgfs2", "CRM_OTGFS2_PERIPH_CLOCK"), "dvp",
           ("usb_otgfs1", "CRM_OTGFS1_PERIPH_CLOCK"), "sdio1", "xmc", "qspi1", "qspi2", "sdio2"]
          + ["tmr%d" % n for n in (2, 3, 4, 5, 6, 7, 12, 13, 14)]
          + ["wwdt", "spi2", "spi3", "usart2", "usart3", "uart4", "uart5", "i2c1", "i2c2", "i2c3", "can1", "can2",
             "pwc", "dac", "uart7", "uart8", "tmr1", "tmr8", "usart1", "usart6", "adc1", "adc2", "adc3", "spi1",
             "spi4", "scfg", "tmr9", "tmr10", "tmr11", "tmr20", "acc"])

# The driver modules of the firmware library configuration header, in the header's order.
MODULES = ["CRM", "TMR", "ERTC", "GPIO", "I2C", "USART", "PWC", "CAN", "ADC", "DAC", "SPI", "EDMA", "DMA", "DEBUG",
           "FLASH", "CRC", "WWDT", "WDT", "EXINT", "SDIO", "XMC", "USB", "ACC", "MISC", "QSPI", "DVP", "SCFG", "EMAC"]

EDMA_STREAMS = range(1, 9)

# The peripheral interrupts of the family in vector order (the DMA channels come after them): the
# shipped NVIC page's rows and the handlers of the template folder.
XMC_BANKS = C650_XMC_BANKS
IRQS = C650_IRQS

# The DMA controllers: seven channels each.
DMA_CHANNELS = {"DMA1": [None] * 7, "DMA2": [None] * 7}

# ---- the camera interface ------------------------------------------------------------------------------------

# The capture settings in the order the emitter's steps fill them; the sections hold the optional ones.
_DVP_CALLS = """\
  /* configure the dvp capture */
  dvp_pixel_data_length_set(DVP_PIXEL_DATA_LENGTH_8);
  dvp_sync_mode_set(DVP_SYNC_MODE_HARDWARE);
  dvp_capture_mode_set(DVP_CAP_FUNC_MODE_CONTINUOUS);
  dvp_pclk_polarity_set(DVP_CLK_POLARITY_RISING);
  dvp_basic_frame_rate_control_set(DVP_BFRC_ALL);
  dvp_sync_event_interrupt_set(DVP_HSYNC_INT_SET_EDGE, DVP_VSYNC_INT_SET_EDGE);

"""

_DVP_SECTIONS = [
    ("hsync polarity", "  dvp_hsync_polarity_set(DVP_HSYNC_POLARITY_LOW);\n"),
    ("vsync polarity", "  dvp_vsync_polarity_set(DVP_VSYNC_POLARITY_LOW);\n"),
    ("jpeg format", "  /* capture jpeg data */\n  dvp_jpeg_enable(TRUE);\n"),
    ("dma burst transaction", "  dvp_dma_burst_set(DVP_DMA_BURST_4);\n"),
    ("enable cropping window", "  /* crop the captured window */\n"
                               "  dvp_window_crop_set(0, 0, 0, 0, DVP_WINDOW_CROP_BYTES_1);\n"
                               "  dvp_window_crop_enable(TRUE);\n"),
    ("embedded synchronization settings", "  /* the synchronisation codes embedded in the data */\n"
                                          "  dvp_sync_code_set(0xFF, 0xFF, 0xFF, 0xFF);\n"),
]

_DVP_ZOOMOUT = """\
  /* configure the basic pixel and line capture or drop */
  dvp_zoomout_set(DVP_PCDC_ALL, DVP_PCDS_CAP_FIRST, DVP_LCDC_ALL, DVP_LCDS_CAP_FIRST);

"""

_DVP_ENHANCED = [
    ("basic pixel capture/drop extended settings", "  dvp_zoomout_select(DVP_PCDES_CAP_FIRST);\n"),
]

_DVP_FORMAT = """\
  /* configure the enhanced data format */
  dvp_enhanced_data_format_set(DVP_EFDF_BYPASS);

"""

_DVP_MORE = [
    ("enhanced image scaling resize settings", "  /* resize the image */\n"
                                               "  dvp_enhanced_scaling_resize_set(0, 0, 0, 0);\n"
                                               "  dvp_enhanced_scaling_resize_enable(TRUE);\n"),
    ("enhanced frame rate control settings", "  /* control the enhanced frame rate */\n"
                                             "  dvp_enhanced_framerate_set(0, 0, TRUE);\n"),
    ("monochrome image binarization settings", "  /* binarize the monochrome image */\n"
                                               "  dvp_monochrome_image_binarization_set(0, TRUE);\n"),
]

_DVP_UNUSED = """\
  /* configure the unused input bits */
  dvp_input_data_unused_set(DVP_IDUS_MSB, DVP_IDUN_0);

"""


def dvp_c(prefix, form):
    declarations = ("  gpio_init_type gpio_init_struct;\n  gpio_default_para_init(&gpio_init_struct);\n\n")
    body = block("dvp pin", pin_sample("dvp", form))
    body += _DVP_CALLS
    body += "".join(block(tag, text) for tag, text in _DVP_SECTIONS)
    body += _DVP_ZOOMOUT
    body += "".join(block(tag, text) for tag, text in _DVP_ENHANCED)
    body += _DVP_FORMAT
    body += "".join(block(tag, text) for tag, text in _DVP_MORE)
    body += _DVP_UNUSED
    body += interrupt_remarks("dvp", prefix, "dvp_interrupt_enable")
    body += "  dvp_enable(TRUE);\n\n"
    return function_frame("dvp", declarations, body)


def dvp_h(form):
    return function_declaration("dvp")


def dvp_main(form):
    return function_call("dvp")


# ---- the EDMA streams ---------------------------------------------------------------------------------------

_STREAM = """\
  edma_reset(EDMA_STREAM$n);
  edma_default_para_init(&edma_init_struct);
[#edma stream configuration]
  edma_init_struct.direction = EDMA_DIR_PERIPHERAL_TO_MEMORY;
  edma_init_struct.peripheral_data_width = EDMA_PERIPHERAL_DATA_WIDTH_BYTE;
  edma_init_struct.peripheral_inc_enable = FALSE;
  edma_init_struct.memory_data_width = EDMA_MEMORY_DATA_WIDTH_BYTE;
  edma_init_struct.memory_inc_enable = TRUE;
  edma_init_struct.fifo_mode_enable = FALSE;
  edma_init_struct.fifo_threshold = EDMA_FIFO_THRESHOLD_1QUARTER;
  edma_init_struct.peripheral_burst_mode = EDMA_PERIPHERAL_SINGLE;
  edma_init_struct.memory_burst_mode = EDMA_MEMORY_SINGLE;
  edma_init_struct.priority = EDMA_PRIORITY_LOW;
  edma_init_struct.loop_mode_enable = FALSE;
  edma_init(EDMA_STREAM$n, &edma_init_struct);
[/#edma stream configuration]

[#EDMA sync configuration]
  /* configure the edmamux synchronization */
  edmamux_sync_default_para_init(&edmamux_sync_init_struct);
  edmamux_sync_init_struct.sync_request_number = 1;
  edmamux_sync_init_struct.sync_signal_sel = EDMAMUX_SYNC_ID_EXINT0;
  edmamux_sync_init_struct.sync_polarity = EDMAMUX_SYNC_POLARITY_RISING;
  edmamux_sync_init_struct.sync_event_enable = FALSE;
  edmamux_sync_init_struct.sync_enable = TRUE;
  edmamux_sync_config(EDMAMUX_CHANNEL$n, &edmamux_sync_init_struct);
[/#EDMA sync configuration]

[#EDMA generator configuration]
  /* configure the edmamux request generator */
  edmamux_generator_default_para_init(&edmamux_gen_init_struct);
  edmamux_gen_init_struct.gen_polarity = EDMAMUX_GEN_POLARITY_RISING;
  edmamux_gen_init_struct.gen_request_number = 1;
  edmamux_gen_init_struct.gen_signal_sel = EDMAMUX_GEN_ID_EXINT0;
  edmamux_gen_init_struct.gen_enable = TRUE;
  edmamux_generator_config(EDMAMUX_GEN1, &edmamux_gen_init_struct);
[/#EDMA generator configuration]

[#edmamux init]
  /* route the request through the edmamux */
  edmamux_enable(TRUE);
  edmamux_init(EDMAMUX_CHANNEL$n, EDMAMUX_DMAREQ_ID_ADC1);
[/#edmamux init]

"""

_STREAM_CONFIG = """\
/**
  * @brief  config edma stream transfer parameter
  * @param  edma_streamx: EDMA_STREAMx
  * @param  peripheral_base_addr: peripheral address.
  * @param  memory_base_addr: memory address.
  * @param  buffer_size: buffer size.
  * @retval none
  */
void fb_edma_stream_config(edma_stream_type* edma_streamx, uint32_t peripheral_base_addr, uint32_t memory_base_addr, uint16_t buffer_size)
{
  edma_streamx->dtcnt = buffer_size;
  edma_streamx->paddr = peripheral_base_addr;
  edma_streamx->m0addr = memory_base_addr;
}
"""

_STREAM_MAIN = """\
  /* init edma stream$n */
  fb_edma_stream$n_init();
  /* config edma stream transfer parameter */
  /* user need to modify the define values EDMA_STREAMx_XXX in the configuration header */
  fb_edma_stream_config(EDMA_STREAM$n, (uint32_t)&USART1->dt, EDMA_STREAM$n_MEMORY0_BASE_ADDR, EDMA_STREAM$n_BUFFER_SIZE);
[#edma two dimension mode init]
  /* configure the two dimension transfer */
  edma_2d_init(EDMA_STREAM$n, 0x0, 0x0, 0x0, 0x0);
  edma_2d_enable(EDMA_STREAM$n, TRUE);
[/#edma two dimension mode init]
[#edma link list mode configuration]
  /* configure the link list transfer */
  edma_link_list_init(EDMA_STREAM$n, EDMA_STREAM$n_LINK_LIST_POINTER);
  edma_link_list_enable(EDMA_STREAM$n, TRUE);
[/#edma link list mode configuration]
[#edma double buffer mode init]
  /* configure the double buffer transfer */
  edma_double_buffer_mode_init(EDMA_STREAM$n, EDMA_STREAM$n_MEMORY1_BASE_ADDR, EDMA_MEMORY_0);
  edma_double_buffer_mode_enable(EDMA_STREAM$n, TRUE);
[/#edma double buffer mode init]
  edma_stream_enable(EDMA_STREAM$n, TRUE);
"""

# The five defines of each stream; the link list pointer's name is matched with its trailing blank.
EDMA_DEFINES = ("BUFFER_SIZE", "MEMORY0_BASE_ADDR", "PERIPHERAL_BASE_ADDR", "MEMORY1_BASE_ADDR", "LINK_LIST_POINTER")


def _tag(n):
    return "edma_stream%d_init" % n


def _stream(n, prefix):
    name = "edma_stream%d" % n
    body = '/**\n  * @brief  init edma stream%d for "request"\n  * @param  none\n  * @retval none\n  */\n' % n
    body += "void fb_%s_init(void)\n{\n" % name
    body += user_region(name + " 0", "  ") + "\n"
    body += "  edma_init_type edma_init_struct;\n"
    body += section("EDMA sync struct", "  edmamux_sync_init_type edmamux_sync_init_struct;\n")
    body += section("EDMA gen struct", "  edmamux_gen_init_type edmamux_gen_init_struct;\n") + "\n"
    body += _STREAM.replace("$n", str(n))
    body += interrupt_remarks(name, prefix, "edma_interrupt_enable")
    body += user_region(name + " 1", "  ") + "}\n"
    return section(_tag(n), body) + "\n"


def edma_c(prefix, form):
    return "".join(_stream(n, prefix) for n in EDMA_STREAMS) + section("edma_stream_config", _STREAM_CONFIG) + "\n"


def edma_h(form):
    text = "".join(section(_tag(n), "void fb_edma_stream%d_init(void);\n" % n) for n in EDMA_STREAMS)
    return text + section("edma_stream_config",
                          "void fb_edma_stream_config(edma_stream_type* edma_streamx, uint32_t peripheral_base_addr, "
                          "uint32_t memory_base_addr, uint16_t buffer_size);\n")


def edma_defines_h(form):
    """The transfer parameters of every stream, for the user to fill in."""
    if not form.get("edma"):
        return ""
    lines = "".join("#define EDMA_STREAM%d_%s 0\n" % (n, d) for n in EDMA_STREAMS for d in EDMA_DEFINES)
    region = "/* add user code begin edma define */\n%s/* add user code end edma define */\n" % lines
    return "/* user can only modify the edma define value */\n" + region + "\n"


def edma_main(form):
    return "".join(section(_tag(n), _STREAM_MAIN.replace("$n", str(n))) + "\n" for n in EDMA_STREAMS)
