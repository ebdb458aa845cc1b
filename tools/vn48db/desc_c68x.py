"""The C680, C681 and C683 series (generator family C68x): their instances, interrupts and the
descriptions only they use (CAN controllers with the FD register set, the converters beside their
common block, AES, TRNG, six wake-up pins with an edge each, SCFG with the high-drive pins).

The memory-controller banks are not described yet: the generator removes their sections while a
device lists none of them. TMR20 waits for template blocks of its own.
"""

from .xmlout import param, mode, submode, refmode, ref_signal
from .desc_peripherals import bool_param
from . import desc_peripherals as dp, desc_more as dm
from .desc_more import B, BC, simple, activated, CAN_FILTER_SLOTS
from .desc_system import irq, global_irq, general_timer_irq, timer_irqs, exint_irqs, timebase, i2c_irqs


def rows(names, description, group, version="V1"):
    return [(n, description, version, group) for n in names.split()]


SYSTEM = [("CRM", "CRM", "V1", "CRM"), ("SYSTEM", "SYSTEM", "V1", "SYSTEM"), ("DEBUG", "DEBUG", "V1", "DEBUG"),
          ("GPIO", "GPIO", "V1", "GPIO"), ("NVIC", "NVIC", "V1", "NVIC"), ("DMA", "DMA", "V1", "DMA")]


def family(can_version):
    """The instances of a C68x device, in the order the tree shows them; the CAN controllers take
    the description version of the series (nominal phase only, or with the data phase)."""
    return (SYSTEM
            + rows("ADC1", "ADC1", "ADC", "V2") + rows("ADC2", "ADC2", "ADC", "V2")
            + rows("ADC-Common", "ADC-Common", "ADC", "V2") + rows("DAC", "DAC", "DAC")
            + rows("TMR1", "TMR1", "TMR") + rows("TMR2", "TMR2", "TMR") + rows("TMR3", "TMR3", "TMR")
            + rows("TMR4", "TMR4", "TMR") + rows("TMR5", "TMR5", "TMR") + rows("TMR6 TMR7", "TMR6_7", "TMR")
            + rows("TMR8", "TMR8", "TMR") + rows("TMR9", "TMR9", "TMR")
            + rows("TMR10 TMR11 TMR13", "TMR10_11_13", "TMR") + rows("TMR12", "TMR12", "TMR")
            + rows("TMR14", "TMR14", "TMR")
            + rows("IRTMR", "IRTMR", "IRTMR")
            + rows("USART1 USART2 USART3 USART4 USART5 USART6 USART7 USART8", "USART", "USART")
            + rows("SPI1 SPI2 SPI3 SPI4", "SPI", "SPI")
            + rows("I2S1", "I2S", "I2S") + rows("I2S2 I2S3", "I2S", "I2S", "V2") + rows("I2S4", "I2S", "I2S")
            + rows("I2SF5", "I2SF", "I2S")
            + rows("I2C1 I2C2 I2C3", "I2C", "I2C") + rows("CAN1 CAN2 CAN3", "CAN", "CAN", can_version)
            + rows("QSPI1", "QSPI", "QSPI") + rows("SDIO1", "SDIO", "SDIO")
            + rows("USB_OTGFS1", "USB_OTGFS", "USB") + rows("AES", "AES", "AES") + rows("TRNG", "TRNG", "TRNG")
            + rows("ACC", "ACC", "ACC") + rows("CRC", "CRC", "CRC") + rows("WDT", "WDT", "WDT")
            + rows("WWDT", "WWDT", "WWDT") + rows("ERTC", "ERTC", "ERTC") + rows("PWC", "PWC", "PWC", "V2")
            + rows("EXINT", "EXINT", "EXINT") + rows("SCFG", "SCFG", "SCFG", "V4"))


# CAN description versions: the FD-generation controller run with its nominal phase (C680), and
# the CAN FD controller with both phases (C681, C683).
CAN_NOMINAL, CAN_FD = "V4", "V5"
C680_FAMILY = family(CAN_NOMINAL)
C681_FAMILY = family(CAN_FD)
C683_FAMILY = C681_FAMILY + rows("EMAC", "EMAC", "EMAC")
WAKEUP_PINS = (1, 2, 4, 5, 6, 7)
# TMR5 takes no external input here.
LACKS_SIGNALS = ("TMR5_EXT",)


def _can_irq_rows(can, parts):
    return [irq("%s_%s" % (can, part), [can], "%s %s interrupt" % (can, en), "%s%s中断" % (can, ch))
            for part, en, ch in parts]


def can_irqs(can):
    """The four interrupts of a classic CAN controller."""
    return _can_irq_rows(can, (("TX", "transmit", "发送"), ("RX0", "receive FIFO 0", "接收FIFO0"),
                               ("RX1", "receive FIFO 1", "接收FIFO1"), ("SE", "status and error", "状态和错误")))


def can_fd_irqs(can):
    """The four interrupts of a controller with the FD data phase, as its emitter's blocks name them."""
    return _can_irq_rows(can, (("TX", "transmit", "发送"), ("RX", "receive", "接收"), ("STAT", "status", "状态"),
                               ("ERR", "error", "错误")))


# The peripheral interrupts of the family in vector order (the DMA channels come after them): the
# NVIC page's rows and the handlers of the template folder. TMR20 has none of its own there.
IRQS = (
    [irq("WWDT", ["WWDT"], "Window watchdog interrupt", "窗口看门狗中断"),
     irq("PVM", ["PVM"], "Power voltage monitor interrupt", "电压监测中断"),
     irq("ERTC_TAMP_STAMP", ["ERTC"], "ERTC tamper and time stamp interrupt", "ERTC侵入和时间戳中断"),
     irq("ERTC_WKUP", ["ERTC"], "ERTC wake-up timer interrupt", "ERTC唤醒定时器中断"),
     irq("CRM", ["CRM"], "Clock and reset manager interrupt", "时钟和复位管理中断")]
    + exint_irqs()[:5]
    + [irq("ADC1_2", ["ADC1", "ADC2"], "ADC1 and ADC2 global interrupt", "ADC1和ADC2全局中断")]
    + can_fd_irqs("CAN1")
    + [exint_irqs()[5]]
    + timer_irqs("TMR1", ("TMR9", "TMR10", "TMR11"))
    + [general_timer_irq(t) for t in ("TMR2", "TMR3", "TMR4")]
    + i2c_irqs("I2C1") + i2c_irqs("I2C2")
    + [global_irq(i) for i in ("SPI1", "SPI2", "USART1", "USART2", "USART3")]
    + [exint_irqs()[6],
       irq("ERTCAlarm", ["ERTC"], "ERTC alarm interrupt", "ERTC闹钟中断"),
       irq("OTGFS1_WKUP", ["USB_OTGFS1"], "OTGFS1 wake-up interrupt", "OTGFS1唤醒中断")]
    + timer_irqs("TMR8", ("TMR12", "TMR13", "TMR14"))
    + [irq("XMC", ["XMC_NORFlash-PSRAM-SRAM-ROM-LCD_%d" % n for n in range(1, 5)] + ["XMC_SDRAM_1", "XMC_SDRAM_2"],
           "XMC global interrupt", "XMC全局中断"),
       global_irq("SDIO1"), general_timer_irq("TMR5"), global_irq("SPI3"), global_irq("USART4"),
       global_irq("USART5"),
       irq("TMR6_DAC", ["TMR6", timebase("TMR6"), "DAC"], "TMR6 global and DAC underrun interrupt",
           "TMR6全局和DAC下溢中断"),
       general_timer_irq("TMR7"),
       global_irq("EMAC"),
       irq("EMAC_WKUP", ["EMAC"], "EMAC wake-up interrupt through EXINT line 19", "EMAC唤醒中断（EXINT线19）")]
    + can_fd_irqs("CAN2")
    + [irq("OTGFS1", ["USB_OTGFS1", "USB_DEVICE_FS_CORE_USED", "USB_HOST_FS_CORE_USED"],
           "OTGFS1 global interrupt", "OTGFS1全局中断"),
       global_irq("USART6")]
    + i2c_irqs("I2C3")
    + [global_irq(i) for i in ("USART7", "USART8", "SPI4", "QSPI1", "I2SF5", "ACC", "AES", "TRNG")]
    + can_fd_irqs("CAN3")
)


# ---- CAN ----------------------------------------------------------------------------------------

def can(series=None, data_phase=False):
    """The controllers of the family: the FD-generation controller's bit timing search (the page
    rules read its rates and results) with the settings of the family's register set, and
    acceptance filters that hold a code and a mask per frame field."""
    root = dm.can_fd(series, data_phase)
    common = root.find("RefMode[@Abstract='true']")
    # The base filters name their code "Filter_<i>_Code"; this register set reads the fields below.
    for p in list(root.findall("RefParameter")):
        name = p.get("Name")
        if name.startswith("Filter_") and name != "Filter_Num" and not name.endswith("_Enable"):
            root.remove(p)
    for p in list(common.findall("Parameter")):
        name = p.get("Name")
        if name.startswith("Filter_") and name != "Filter_Num" and not name.endswith("_Enable"):
            common.remove(p)
    # This register set has no bus-off recovery or retransmission switch (its retransmission limit
    # stops the retries), so the page does not offer them.
    for parent, tag in ((root, "RefParameter"), (common, "Parameter")):
        for p in list(parent.findall(tag)):
            if p.get("Name") in ("Auto_Exit_Bus-off", "Prohibit_Retrans"):
                parent.remove(p)
    times = [("CAN_RE_TRANS_TIMES_%s" % n, "%s Times" % n if n != "UNLIMIT" else "Unlimited",
              "%s次" % n if n != "UNLIMIT" else "不限") for n in ("0", "1", "2", "3", "UNLIMIT")]
    arbi = [(v.replace("TRANS", "ARBI"), en, ch) for v, en, ch in times]
    S, SC = "Controller", "控制器"
    params = [
        param("Retransmission_limit_value", "Retransmission Limit", "重发次数限制", S, SC, "list",
              "CAN_RE_TRANS_TIMES_UNLIMIT", times),
        param("Re_arbitration_limit_value", "Re-Arbitration Limit", "重新仲裁次数限制", S, SC, "list",
              "CAN_RE_ARBI_TIMES_UNLIMIT", arbi),
        param("STB_operation_mode", "Secondary Buffer Order", "次发送缓冲顺序", S, SC, "list", "CAN_STB_TRANSMIT_BY_FIFO",
              [("CAN_STB_TRANSMIT_BY_FIFO", "First In First Out", "先进先出"),
               ("CAN_STB_TRANSMIT_BY_PRIORITY", "By Priority", "按优先级")]),
        param("RXbuf_warning", "Receive Buffer Almost Full", "接收缓冲将满阈值", S, SC, "integer", "3", vmin="1", vmax="6"),
        param("RXbuf_overflow", "Receive Buffer Overflow", "接收缓冲溢出", S, SC, "list", "CAN_RXBUF_OVERFLOW_BE_LOSE",
              [("CAN_RXBUF_OVERFLOW_BE_LOSE", "Discard the New Frame", "丢弃新帧"),
               ("CAN_RXBUF_OVERFLOW_BE_OVWRITTEN", "Overwrite the Oldest", "覆盖最早帧")]),
        # The register holds the limit in steps of 8 errors.
        param("Error_warning", "Error Warning Limit", "错误警告限", S, SC, "list", "96",
              [(str(n), str(n), str(n)) for n in range(8, 129, 8)]),
        bool_param("Restricted_operation", "Restricted Operation", "受限操作", S, SC),
        bool_param("RXbuf_StoresAllFrames", "Store Erroneous Frames", "接收所有帧（含错误帧）", S, SC),
        bool_param("Transceiver_standby_mode", "Transceiver Standby", "收发器待机", S, SC),
        bool_param("Time_stamping", "Time Stamping", "时间戳", S, SC),
        param("Time_stamping_position", "Time Stamp Position", "时间戳位置", S, SC, "list", "CAN_TIMESTAMP_AT_SOF",
              [("CAN_TIMESTAMP_AT_SOF", "Start of Frame", "帧起始"), ("CAN_TIMESTAMP_AT_EOF", "End of Frame", "帧结束")],
              condition="Time_stamping=TRUE"),
        param("Time_stamping_counter_source", "Time Stamp Counter", "时间戳计数源", S, SC, "list", "SCFG_CAN_TIMESTAMP_TMR3",
              [("SCFG_CAN_TIMESTAMP_TMR3", "TMR3", "TMR3"), ("SCFG_CAN_TIMESTAMP_TMR4", "TMR4", "TMR4")], condition="Time_stamping=TRUE"),
        bool_param("TTCAN_Enable", "Time-Triggered CAN", "时间触发CAN", S, SC),
        param("Reference_message_identifier_type", "Reference Message Identifier Type", "参考消息标识符类型", S, SC,
              "list", "CAN_TTCAN_REF_ID_STANDARD",
              [("CAN_TTCAN_REF_ID_STANDARD", "Standard", "标准帧"), ("CAN_TTCAN_REF_ID_EXTENDED", "Extended", "扩展帧")],
              condition="TTCAN_Enable=TRUE"),
        param("Reference_message_identifier", "Reference Message Identifier", "参考消息标识符", S, SC, "hexadecimal",
              "0", vmin="0", vmax="1FFFFFFF", condition="TTCAN_Enable=TRUE"),
        param("TTCAN_Transmit_Buffer_mode", "Trigger Buffer Mode", "触发缓冲模式", S, SC, "list",
              "CAN_TTCAN_TXBUF_MODE_NORMAL",
              [("CAN_TTCAN_TXBUF_MODE_NORMAL", "Normal", "普通"), ("CAN_TTCAN_TXBUF_MODE_TRIGGER", "Trigger", "触发")],
              condition="TTCAN_Enable=TRUE"),
        param("Timer_division", "Time-Trigger Timer Divider", "时间触发定时器分频", S, SC, "integer", "1", vmin="1",
              vmax="8", condition="TTCAN_Enable=TRUE"),
    ]
    # The data phase's own settings: the ISO frame format and the filters' FD frame fields.
    if data_phase:
        params.insert(0, bool_param("ISO_Protocol_mode", "ISO CAN FD Protocol", "ISO CAN FD协议", S, SC, default="TRUE"))
    names = [p.get("Name") for p in params]
    for i in range(CAN_FILTER_SLOTS):
        F, FC = "Filter %d" % i, "过滤器%d" % i
        on = "Filter_%d_Enable=TRUE" % i
        f = "Filter_%d_" % i
        ignore = [("FALSE", "Compare", "比较"), ("TRUE", "Ignore", "忽略")]
        filter_params = [
            param(f + "Mask_identifier_type", "Identifier Type Mask", "标识符类型屏蔽", F, FC, "list", "FALSE", ignore,
                  condition=on),
            param(f + "Code_identifier_type", "Identifier Type", "标识符类型", F, FC, "list", "CAN_ID_STANDARD",
                  [("CAN_ID_STANDARD", "Standard", "标准帧"), ("CAN_ID_EXTENDED", "Extended", "扩展帧")], condition=on),
            param(f + "Mask_identifier", "Identifier Mask", "标识符屏蔽位", F, FC, "hexadecimal", "0", vmin="0",
                  vmax="1FFFFFFF", condition=on),
            param(f + "Code_identifier", "Identifier", "标识符", F, FC, "hexadecimal", "0", vmin="0", vmax="1FFFFFFF",
                  condition=on),
            param(f + "Mask_DataLength", "Data Length Mask", "数据长度屏蔽位", F, FC, "hexadecimal", "F", vmin="0",
                  vmax="F", condition=on),
            param(f + "Code_DataLength", "Data Length", "数据长度", F, FC, "integer", "0", vmin="0", vmax="15",
                  condition=on),
            param(f + "Mask_frame_type", "Frame Type Mask", "帧类型屏蔽", F, FC, "list", "TRUE", ignore, condition=on),
            param(f + "Code_frame_type", "Frame Type", "帧类型", F, FC, "list", "CAN_FRAME_DATA",
                  [("CAN_FRAME_DATA", "Data Frame", "数据帧"), ("CAN_FRAME_REMOTE", "Remote Frame", "远程帧")],
                  condition=on),
            param(f + "Mask_receive_frame", "Received Frames Mask", "接收帧屏蔽", F, FC, "list", "TRUE", ignore,
                  condition=on),
            param(f + "Code_receive_frame", "Received Frames", "接收帧", F, FC, "list", "CAN_RECV_ALL",
                  [("CAN_RECV_ALL", "All", "全部"), ("CAN_RECV_STANDARD", "Standard Only", "仅标准帧"),
                   ("CAN_RECV_EXTENDED", "Extended Only", "仅扩展帧")], condition=on),
        ]
        fd_params = [
            param(f + "Mask_format_type", "Format Mask", "格式屏蔽", F, FC, "list", "TRUE", ignore, condition=on),
            param(f + "Code_format_type", "Format", "格式", F, FC, "list", "CAN_FORMAT_CLASSIC",
                  [("CAN_FORMAT_CLASSIC", "Classic CAN", "经典CAN"), ("CAN_FORMAT_FD", "CAN FD", "CAN FD")],
                  condition=on),
            param(f + "Mask_bit_rate_switch", "Bit Rate Switch Mask", "位速率切换屏蔽", F, FC, "list", "TRUE", ignore,
                  condition=on),
            param(f + "Code_bit_rate_switch", "Bit Rate Switch", "位速率切换", F, FC, "list", "CAN_BRS_OFF",
                  [("CAN_BRS_OFF", "Off", "关闭"), ("CAN_BRS_ON", "On", "开启")], condition=on),
            param(f + "Mask_error_state_indicator", "Error State Mask", "错误状态屏蔽", F, FC, "list", "TRUE", ignore,
                  condition=on),
            param(f + "Code_error_state_indicator", "Error State", "错误状态", F, FC, "list", "CAN_ESI_ACTIVE",
                  [("CAN_ESI_ACTIVE", "Error Active", "主动错误"), ("CAN_ESI_PASSIVE", "Error Passive", "被动错误")],
                  condition=on),
        ]
        if data_phase:
            filter_params += fd_params
        params += filter_params
        names += [p.get("Name") for p in filter_params]
    # After the enable switch of each slot, as the page reads them.
    for p in params:
        root.append(p)
    for n in names:
        common.append(_parameter(n))
    return root


def _parameter(name):
    from .xmlout import el
    return el("Parameter", {"Name": name})


# ---- ADC ----------------------------------------------------------------------------------------

def adc(series, name):
    """A converter beside the common block: triggers with an edge, the each-conversion flag, the
    DMA request continuation of the non-combined mode and the trigger-fail parts."""
    root = dp.adc(series, name)
    common = root.find("RefMode[@Abstract='true']")
    G, GC = "ADC Settings", "ADC设置"
    O, OC = "Ordinary Conversion", "普通转换"
    J, JC = "Preempted Conversion", "抢占转换"
    edges = lambda kind: [("ADC_%s_TRIG_EDGE_%s" % (kind, e), en, ch) for e, en, ch in (
        ("NONE", "None", "无"), ("RISING", "Rising", "上升沿"), ("FALLING", "Falling", "下降沿"),
        ("RISING_FALLING", "Both", "双边沿"))]
    params = [
        param("OrdinaryExternalTriggerEdge", "External Trigger Edge", "外部触发边沿", O, OC, "list",
              "ADC_ORDINARY_TRIG_EDGE_NONE", edges("ORDINARY")),
        param("PreemptedExternalTriggerEdge", "External Trigger Edge", "外部触发边沿", J, JC, "list",
              "ADC_PREEMPT_TRIG_EDGE_NONE", edges("PREEMPT")),
        bool_param("EachOrdinaryOCCEFlag", "End Flag Each Conversion", "每次转换结束标志", O, OC),
        bool_param("DMATransferNonCombinedMode", "DMA Transfer", "DMA传输", G, GC),
        bool_param("DMARequestContinuationNonCombinedMode", "DMA Request Continuation", "DMA请求连续", G, GC),
        bool_param("TriggerConversionFailAbort", "Abort on Trigger Conflict", "触发冲突时中止", G, GC),
        bool_param("TriggerConversionFailInterrupt", "Trigger Conflict Interrupt", "触发冲突中断", G, GC),
    ]
    for p in params:
        root.append(p)
        common.append(_parameter(p.get("Name")))
    return root


def adc_common(series=None):
    """The block the two converters share: combine mode, clock divider, DMA mode, sampling
    interval and the internal channels."""
    G, GC = "Common Settings", "公共设置"
    combine = [("ADC_INDEPENDENT_MODE", "Independent Mode", "独立模式"),
               ("ADC_ORDINARY_SMLT_PREEMPT_SMLT_MODE", "Ordinary and Preempted Simultaneous", "普通和抢占同步"),
               ("ADC_ORDINARY_SMLT_PREEMPT_INTERLTRIG_MODE", "Ordinary Simultaneous, Preempted Alternate Trigger",
                "普通同步、抢占交替触发"),
               ("ADC_ORDINARY_SHORTSHIFT_PREEMPT_SMLT_MODE", "Ordinary Short Shift, Preempted Simultaneous",
                "普通短移位、抢占同步"),
               ("ADC_ORDINARY_LONGSHIFT_PREEMPT_SMLT_MODE", "Ordinary Long Shift, Preempted Simultaneous",
                "普通长移位、抢占同步"),
               ("ADC_PREEMPT_SMLT_ONLY_MODE", "Preempted Simultaneous Only", "仅抢占同步"),
               ("ADC_ORDINARY_SMLT_ONLY_MODE", "Ordinary Simultaneous Only", "仅普通同步"),
               ("ADC_ORDINARY_SHORTSHIFT_ONLY_MODE", "Ordinary Short Shift Only", "仅普通短移位"),
               ("ADC_ORDINARY_LONGSHIFT_ONLY_MODE", "Ordinary Long Shift Only", "仅普通长移位"),
               ("ADC_PREEMPT_INTERLTRIG_ONLY_MODE", "Preempted Alternate Trigger Only", "仅抢占交替触发")]
    params = [
        param("Mode", "Combine Mode", "组合模式", G, GC, "list", "ADC_INDEPENDENT_MODE", combine),
        param("ClockPrescaler", "Clock Divider", "时钟分频", G, GC, "list", "ADC_HCLK_DIV_4",
              [("ADC_HCLK_DIV_%d" % d, "HCLK / %d" % d, "HCLK / %d" % d) for d in (2, 3, 4, 5, 6)]),
        param("DMATransferMode", "DMA Mode", "DMA模式", G, GC, "list", "ADC_COMMON_DMAMODE_DISABLE",
              [("ADC_COMMON_DMAMODE_DISABLE", "Disable", "禁用"), ("ADC_COMMON_DMAMODE_1", "Mode 1", "模式1"),
               ("ADC_COMMON_DMAMODE_2", "Mode 2", "模式2")]),
        bool_param("DMARequestContinuation", "DMA Request Continuation", "DMA请求连续", G, GC),
        param("SamplingIntervalOordinaryShift", "Shift Sampling Interval", "移位采样间隔", G, GC, "list",
              "ADC_SAMPLING_INTERVAL_5CYCLES",
              [("ADC_SAMPLING_INTERVAL_%dCYCLES" % n, "%d Cycles" % n, "%d周期" % n) for n in (5, 6, 7)]),
        bool_param("TemperatureVINTRV", "Temperature Sensor and Vintrv", "温度传感器和内部参考电压", G, GC),
        bool_param("VBAT", "Battery Voltage", "电池电压", G, GC),
    ]
    return simple([activated(semaphores=())], [], params, [p.get("Name") for p in params])


# ---- AES, TRNG ----------------------------------------------------------------------------------

def aes(series=None):
    params = [
        param("OperationMode", "Operation", "操作模式", B, BC, "list", "AES_OPERATE_MODE_ENCRYPT",
              [("AES_OPERATE_MODE_ENCRYPT", "Encrypt", "加密"), ("AES_OPERATE_MODE_DECRYPT", "Decrypt", "解密"),
               ("AES_OPERATE_MODE_KEY_DERIVE", "Key Derivation", "密钥推导")]),
        param("Mode", "Chaining Mode", "链接模式", B, BC, "list", "AES_CHAINING_MODE_ECB",
              [("AES_CHAINING_MODE_%s" % m, m, m) for m in ("ECB", "CBC", "CTR", "GCM")]),
        param("KeyLength", "Key Length", "密钥长度", B, BC, "list", "AES_KEY_LENGTH_128",
              [("AES_KEY_LENGTH_%d" % n, "%d Bits" % n, "%d位" % n) for n in (128, 192, 256)]),
        param("DataSwapMode", "Data Swap", "数据交换", B, BC, "list", "AES_SWAP_NONE",
              [("AES_SWAP_NONE", "None", "无"), ("AES_SWAP_HALFWORD", "Half-Word", "半字"),
               ("AES_SWAP_BYTE", "Byte", "字节"), ("AES_SWAP_BIT", "Bit", "位")]),
    ]
    K, KC = "Key", "密钥"
    params += [param("Key%d" % n, "Key Word %d" % n, "密钥字%d" % n, K, KC, "hexadecimal", "0", vmin="0",
                     vmax="FFFFFFFF") for n in range(8)]
    return simple([activated()], [], params, [p.get("Name") for p in params])


def trng(series=None):
    params = [param("NoiseClockDivider", "Noise Clock Divider", "噪声时钟分频", B, BC, "list", "TRNG_CLOCK_DIV_1",
                    [("TRNG_CLOCK_DIV_%d" % d, "Division by %d" % d if d > 1 else "No Division",
                      "%d分频" % d if d > 1 else "不分频") for d in (1, 2, 4, 8)])]
    return simple([activated(semaphores=())], [], params, ["NoiseClockDivider"])


# ---- PWC, SCFG ---------------------------------------------------------------------------------

def pwc(series=None):
    """The series' wake-up pins (six on this family), each with the edge that wakes the chip."""
    root = dm.pwc(series)
    for n in (series.wakeup_pins if series else WAKEUP_PINS):
        root.append(param("Wkup%dPolarity" % n, "Wake-Up pin %d Edge" % n, "唤醒引脚%d边沿" % n, B, BC, "list",
                          "PWC_RISING_EDGE_WAKEUP",
                          [("PWC_RISING_EDGE_WAKEUP", "Rising", "上升沿"),
                           ("PWC_FALLING_EDGE_WAKEUP", "Falling", "下降沿")]))
        mode_ = root.find("RefMode[@Name='Wkup%d']" % n)
        mode_.append(_parameter("Wkup%dPolarity" % n))
    return root


def scfg(series=None):
    """SCFG with the high-drive switches of the family's pins beside the lock switches."""
    return dm.scfg(series, ultra=("PB3", "PB9", "PB10", "PB8", "PD12", "PD13", "PD14", "PD15"))
