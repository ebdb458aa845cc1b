"""Peripheral descriptions of the instances beyond the serial interfaces, ADC and timers:
CAN, I2S, DAC, SDIO, XMC banks, EMAC, USB, QSPI, SPIM, watchdogs, CRC, real-time clocks, power,
external interrupts, system configuration, infrared timer and clock calibration.

Parameter names are those the emitters read; the values are firmware-library constant names.
"""

from .xmlout import el, param, mode, submode, refmode, ref_signal, description
from .desc_peripherals import bool_param, enable_param, DMA_TOKEN, P, P_CH, OUT_PP, OUT_OD, IN, ANALOG

B, BC = "Basic Parameters", "基本参数"


def activated(en="Activated", ch="使能", signals=(), semaphores=(DMA_TOKEN,)):
    return mode("Activated", en, ch, [submode("Activated", en, ch, list(signals), list(semaphores))])


def simple(modes, signals, params, common, extra_refmodes=()):
    """A page whose parameters all belong to its abstract Common mode; every selectable mode
    brings no parameters of its own unless `extra_refmodes` says so."""
    rmodes = [refmode("Common", "Common", common, P, P_CH, abstract=True)]
    named = {(r.get("BaseMode"), r.get("Name")) for r in extra_refmodes}
    for m in modes:
        for sub in m.findall("ModeLogicOperator/*"):
            if (m.get("Name"), sub.get("Name")) not in named:
                rmodes.append(refmode(sub.get("Name"), m.get("Name"), [], P, P_CH))
    return description(modes, signals, rmodes + list(extra_refmodes), params)


# ---- CAN ----------------------------------------------------------------------------

CAN_FILTER_SLOTS = 14

def can(series=None):
    sig = [ref_signal("RX", IN), ref_signal("TX", OUT_PP)]
    modes = [mode("Activated", "Activated", "使能",
                  [submode("Activated", "Activated", "使能", [("RX", None), ("TX", None)])]),
             mode("Loop Back", "Loop Back Mode", "回环模式",
                  [submode("Loop Back", "Loop Back Mode", "回环模式")])]
    T, TC = "Bit Timing", "位时序"
    params = [
        param("Instance", "Instance", "实例", B, BC, "string", "CAN1", visible="false"),
        param("BaudRate_Division", "Prescaler", "分频系数", T, TC, "integer", "6", vmin="1", vmax="4096"),
        param("BTS1", "Time Segment 1", "时间段1", T, TC, "list", "CAN_BTS1_8TQ",
              [("CAN_BTS1_%dTQ" % n, "%d Times" % n, "%d个时间单元" % n) for n in range(1, 17)]),
        param("BTS2", "Time Segment 2", "时间段2", T, TC, "list", "CAN_BTS2_3TQ",
              [("CAN_BTS2_%dTQ" % n, "%d Times" % n, "%d个时间单元" % n) for n in range(1, 9)]),
        param("RSAW", "Resynchronization Jump Width", "重新同步跳跃宽度", T, TC, "list", "CAN_RSAW_1TQ",
              [("CAN_RSAW_%dTQ" % n, "%d Times" % n, "%d个时间单元" % n) for n in range(1, 5)]),
        param("CAN_Mode", "Operating Mode", "工作模式", B, BC, "list", "CAN_MODE_COMMUNICATE",
              [("CAN_MODE_COMMUNICATE", "Communicate", "通信模式"), ("CAN_MODE_LOOPBACK", "Loop Back", "回环模式"),
               ("CAN_MODE_LISTENONLY", "Listen Only", "只听模式"),
               ("CAN_MODE_LISTENONLY_LOOPBACK", "Listen Only Loop Back", "只听回环模式")]),
        bool_param("TTC_mode", "Time Triggered Communication", "时间触发通信", B, BC),
        bool_param("Auto_Exit_Bus-off", "Automatic Bus-Off Recovery", "自动离线恢复", B, BC, default="TRUE"),
        bool_param("Auto_Exit_Doze", "Automatic Wake-Up", "自动唤醒", B, BC, default="TRUE"),
        bool_param("Prohibit_Retrans", "No Automatic Retransmission", "禁止自动重发", B, BC),
        param("Message_Discarding_Rule", "Receive FIFO Overflow", "接收FIFO溢出规则", B, BC, "list",
              "CAN_DISCARDING_FIRST_RECEIVED",
              [("CAN_DISCARDING_FIRST_RECEIVED", "Discard the Oldest", "丢弃最早的报文"),
               ("CAN_DISCARDING_LAST_RECEIVED", "Discard the Newest", "丢弃最新的报文")]),
        param("Transmit_Sequence_Rule", "Transmit Priority", "发送优先级", B, BC, "list", "CAN_SENDING_BY_ID",
              [("CAN_SENDING_BY_ID", "By Identifier", "按标识符"), ("CAN_SENDING_BY_REQUEST", "By Request Order", "按请求顺序")]),
        param("Filter_Num", "Filter Slots", "过滤器数量", "Filter", "过滤器", "integer", str(CAN_FILTER_SLOTS),
              vmin="0", vmax=str(CAN_FILTER_SLOTS)),
    ]
    common = ["Instance", "BaudRate_Division", "BTS1", "BTS2", "RSAW", "TTC_mode", "Auto_Exit_Bus-off", "Auto_Exit_Doze",
              "Prohibit_Retrans", "Message_Discarding_Rule", "Transmit_Sequence_Rule", "Filter_Num"]
    for i in range(CAN_FILTER_SLOTS):
        F, FC = "Filter %d" % i, "过滤器%d" % i
        on = "Filter_%d_Enable=TRUE" % i
        words = [("ID1", "Identifier 1", "标识符1"), ("ID2", "Identifier 2", "标识符2"), ("ID3", "Identifier 3", "标识符3"),
                 ("ID4", "Identifier 4", "标识符4"), ("Mask1", "Mask 1", "屏蔽位1"), ("Mask2", "Mask 2", "屏蔽位2")]
        params += [
            bool_param("Filter_%d_Enable" % i, "Filter %d" % i, "过滤器%d" % i, F, FC),
            param("Filter_%d_FIFO_select" % i, "FIFO", "FIFO", F, FC, "list", "CAN_FILTER_FIFO0",
                  [("CAN_FILTER_FIFO0", "FIFO 0", "FIFO 0"), ("CAN_FILTER_FIFO1", "FIFO 1", "FIFO 1")], condition=on),
            param("Filter_%d_Mode" % i, "Filter Mode", "过滤器模式", F, FC, "list", "CAN_FILTER_MODE_ID_MASK",
                  [("CAN_FILTER_MODE_ID_MASK", "Identifier Mask", "标识符屏蔽"),
                   ("CAN_FILTER_MODE_ID_LIST", "Identifier List", "标识符列表")], condition=on),
            param("Filter_%d_Identifier_Type" % i, "Identifier Type", "标识符类型", F, FC, "list", "CAN_ID_STANDARD",
                  [("CAN_ID_STANDARD", "Standard", "标准帧"), ("CAN_ID_EXTENDED", "Extended", "扩展帧")], condition=on),
            param("Filter_%d_Frame_Type" % i, "Frame Type", "帧类型", F, FC, "list", "DATA_FRAME",
                  [("DATA_FRAME", "Data Frame", "数据帧"), ("REMOTE_FRAME", "Remote Frame", "远程帧"),
                   ("DATA_REMOTE_FRAME", "Data and Remote Frame", "数据帧和远程帧")], condition=on),
        ] + [param("Filter_%d_%s" % (i, w), en, ch, F, FC, "hexadecimal", "0", vmin="0", vmax="1FFFFFFF", condition=on)
             for w, en, ch in words]
        common += ["Filter_%d_%s" % (i, w) for w in ("Enable", "FIFO_select", "Mode", "Identifier_Type", "Frame_Type")]
        common += ["Filter_%d_%s" % (i, w) for w, _, _ in words]
    extra = [refmode("Activated", "Activated", [("CAN_Mode", ["CAN_MODE_COMMUNICATE", "CAN_MODE_LISTENONLY"])], P, P_CH),
             refmode("Loop Back", "Loop Back", [("CAN_Mode", ["CAN_MODE_LOOPBACK", "CAN_MODE_LISTENONLY_LOOPBACK"])],
                     P, P_CH)]
    return simple(modes, sig, params, common, extra)



def can_fd(series=None, data_phase=False):
    """The FD-generation CAN controller of C611 (nominal phase only) and C615 (nominal and data
    phase): the user gives baud rates and sample points, the panel searches the bit timings from
    the CAN clock and writes the chosen result into the segment parameters."""
    sig = [ref_signal("RX", IN), ref_signal("TX", OUT_PP)]
    modes = [mode("Activated", "Activated", "使能",
                  [submode("Activated", "Activated", "使能", [("RX", None), ("TX", None)])]),
             mode("Loop Back", "Loop Back Mode", "回环模式",
                  [submode("Loop Back", "Loop Back Mode", "回环模式")])]
    T, TC = "Bit Timing", "位时序"
    results = [("0", "No Result", "无结果")] + [(str(n), "Result %d" % n, "结果%d" % n) for n in range(1, 17)]
    phases = [("Nominal", "Nominal", "仲裁段", "500", "80", "1000", "513")]
    if data_phase:
        phases.append(("Data", "Data", "数据段", "2000", "75", "8000", "257"))
    params = [param("Instance", "Instance", "实例", B, BC, "string", "CAN1", visible="false")]
    for key, en, ch, rate, point, top, bs1_max in phases:
        params += [
            param("%sBaudRate" % key, "%s Baud Rate" % en, "%s波特率" % ch, T, TC, "integer", rate, unit="kbit/s",
                  vmin="1", vmax=top),
            param("%s_Sample_Point" % key, "%s Sample Point" % en, "%s采样点" % ch, T, TC, "double", point,
                  unit="%", vmin="50", vmax="95"),
        ]
    params += [
        bool_param("BaudRate_Deviation_Tolerance", "Baud Rate Tolerance", "波特率容差", T, TC),
        param("BaudRate_Deviation", "Baud Rate Deviation", "波特率偏差", T, TC, "double", "2", unit="%", vmin="0",
              vmax="10", condition="BaudRate_Deviation_Tolerance=TRUE"),
    ]
    for key, en, ch, _, _, _, _ in phases:
        params.append(param("%s_BaudRate_Result_Select" % key, "%s Bit Timing Result" % en, "%s位时序结果" % ch,
                            T, TC, "list", "1", results))
    params.append(param("BaudRate_Division", "Prescaler", "分频系数", T, TC, "integer", "1", vmin="1",
                        vmax="2" if data_phase else "32"))
    for key, en, ch, _, _, _, bs1_max in phases:
        params += [
            param("%s_BTS1" % key, "%s Time Segment 1" % en, "%s时间段1" % ch, T, TC, "integer", "1", vmin="0",
                  vmax=bs1_max),
            param("%s_BTS2" % key, "%s Time Segment 2" % en, "%s时间段2" % ch, T, TC, "integer", "1", vmin="0",
                  vmax="128"),
            param("%s_RSAW" % key, "%s Resynchronization Jump Width" % en, "%s重新同步跳跃宽度" % ch, T, TC,
                  "integer", "1", vmin="0", vmax="128"),
        ]
    if data_phase:
        params.append(param("Data_Sec_Offset", "Secondary Sample Point Offset", "第二采样点偏移", T, TC, "integer",
                            "2", vmin="0", vmax="258"))
    params += [
        param("CAN_Mode", "Operating Mode", "工作模式", B, BC, "list", "CAN_MODE_COMMUNICATE",
              [("CAN_MODE_COMMUNICATE", "Communicate", "通信模式"), ("CAN_MODE_LOOPBACK", "Loop Back", "回环模式"),
               ("CAN_MODE_LISTENONLY", "Listen Only", "只听模式"),
               ("CAN_MODE_LISTENONLY_LOOPBACK", "Listen Only Loop Back", "只听回环模式")]),
        bool_param("Auto_Exit_Bus-off", "Automatic Bus-Off Recovery", "自动离线恢复", B, BC, default="TRUE"),
        bool_param("Prohibit_Retrans", "No Automatic Retransmission", "禁止自动重发", B, BC),
        param("Filter_Num", "Filter Slots", "过滤器数量", "Filter", "过滤器", "integer", str(CAN_FILTER_SLOTS),
              vmin="0", vmax=str(CAN_FILTER_SLOTS)),
    ]
    common = [p.get("Name") for p in params if p.get("Name") != "CAN_Mode"]
    for i in range(CAN_FILTER_SLOTS):
        F, FC = "Filter %d" % i, "过滤器%d" % i
        on = "Filter_%d_Enable=TRUE" % i
        params += [
            bool_param("Filter_%d_Enable" % i, "Filter %d" % i, "过滤器%d" % i, F, FC),
            param("Filter_%d_Code_identifier_type" % i, "Identifier Type", "标识符类型", F, FC, "list",
                  "CAN_ID_STANDARD", [("CAN_ID_STANDARD", "Standard", "标准帧"), ("CAN_ID_EXTENDED", "Extended", "扩展帧")],
                  condition=on),
            param("Filter_%d_Code" % i, "Identifier", "标识符", F, FC, "hexadecimal", "0", vmin="0", vmax="1FFFFFFF",
                  condition=on),
            param("Filter_%d_Mask_identifier" % i, "Mask", "屏蔽位", F, FC, "hexadecimal", "1FFFFFFF", vmin="0",
                  vmax="1FFFFFFF", condition=on),
        ]
        common += ["Filter_%d_%s" % (i, w) for w in ("Enable", "Code_identifier_type", "Code", "Mask_identifier")]
    extra = [refmode("Activated", "Activated", [("CAN_Mode", ["CAN_MODE_COMMUNICATE", "CAN_MODE_LISTENONLY"])], P, P_CH),
             refmode("Loop Back", "Loop Back", [("CAN_Mode", ["CAN_MODE_LOOPBACK", "CAN_MODE_LISTENONLY_LOOPBACK"])],
                     P, P_CH)]
    return simple(modes, sig, params, common, extra)

# ---- I2S ----------------------------------------------------------------------------

def i2s(series=None, full_duplex=False):
    sig = [ref_signal("WS", OUT_PP), ref_signal("CK", OUT_PP), ref_signal("SD", OUT_PP), ref_signal("MCK", OUT_PP)]
    if full_duplex:
        sig.append(ref_signal("SDEXT", OUT_PP))
    kinds = [("Half-Duplex Master", "Half-Duplex Master", "半双工主机"),
             ("Half-Duplex Slave", "Half-Duplex Slave", "半双工从机")]
    if full_duplex:
        kinds += [("Full-Duplex Master", "Full-Duplex Master", "全双工主机"),
                  ("Full-Duplex Slave", "Full-Duplex Slave", "全双工从机")]
    subs = []
    for name, en, ch in kinds:
        signals = [("WS", None), ("CK", None), ("SD", None)]
        if name.startswith("Full"):
            signals.append(("SDEXT", None))
        subs.append(submode(name, en, ch, signals, [DMA_TOKEN]))
    modes = [mode("Mode", "Mode", "模式", subs),
             mode("Master Clock Output", "Master Clock Output", "主时钟输出",
                  [submode("Master Clock Output", "Master Clock Output", "主时钟输出", [("MCK", None)])])]
    params = _i2s_params()
    common = I2S_COMMON
    extra = [refmode("Master Clock Output", "Master Clock Output", [("MCLKOutput", ["TRUE"])], P, P_CH)]
    if full_duplex:
        # The extension block runs beside the main one; its mode is the other direction.
        params += [bool_param("EXT", "Full-Duplex Extension", "全双工扩展", B, BC, visible="false"),
                   param("EXTMode", "Extension Transmission Mode", "扩展传输模式", B, BC, "list",
                         "I2S_MODE_SLAVE_RX", I2S_MODES)]
        extra += [refmode(name, "Mode", [("EXT", ["TRUE"]), "EXTMode"], P, P_CH)
                  for name in ("Full-Duplex Master", "Full-Duplex Slave")]
    return simple(modes, sig, params, common, extra)


I2S_MODES = [("I2S_MODE_MASTER_TX", "Master Transmit", "主机发送"), ("I2S_MODE_MASTER_RX", "Master Receive", "主机接收"),
             ("I2S_MODE_SLAVE_TX", "Slave Transmit", "从机发送"), ("I2S_MODE_SLAVE_RX", "Slave Receive", "从机接收")]
# The master clock output and the extension come with their modes only: a parameter of the abstract
# mode that a mode also brings would stand twice on the page, and the emitter reads the first.
I2S_COMMON = ["Mode", "Standard", "DataFormat", "AudioFreq", "CPOL"]


def _i2s_params(frequencies=("8K", "11_025K", "16K", "22_05K", "32K", "44_1K", "48K", "96K", "192K")):
    """The settings of the I2S init structure, named as the I2S emitter writes them."""
    return [
        param("Mode", "Transmission Mode", "传输模式", B, BC, "list", "I2S_MODE_MASTER_TX", I2S_MODES),
        param("Standard", "Audio Protocol", "音频协议", B, BC, "list", "I2S_AUDIO_PROTOCOL_PHILLIPS",
              [("I2S_AUDIO_PROTOCOL_PHILLIPS", "Philips", "飞利浦标准"), ("I2S_AUDIO_PROTOCOL_MSB", "MSB Justified", "高位对齐"),
               ("I2S_AUDIO_PROTOCOL_LSB", "LSB Justified", "低位对齐"), ("I2S_AUDIO_PROTOCOL_PCM_SHORT", "PCM Short", "PCM短帧"),
               ("I2S_AUDIO_PROTOCOL_PCM_LONG", "PCM Long", "PCM长帧")]),
        param("DataFormat", "Data Format", "数据格式", B, BC, "list", "I2S_DATA_16BIT_CHANNEL_16BIT",
              [("I2S_DATA_16BIT_CHANNEL_16BIT", "16 Bits in 16-bit Frame", "16位数据16位帧"),
               ("I2S_DATA_16BIT_CHANNEL_32BIT", "16 Bits in 32-bit Frame", "16位数据32位帧"),
               ("I2S_DATA_24BIT_CHANNEL_32BIT", "24 Bits in 32-bit Frame", "24位数据32位帧"),
               ("I2S_DATA_32BIT_CHANNEL_32BIT", "32 Bits in 32-bit Frame", "32位数据32位帧")]),
        param("AudioFreq", "Audio Frequency", "音频采样率", B, BC, "list", "I2S_AUDIO_FREQUENCY_48K",
              [("I2S_AUDIO_FREQUENCY_%s" % f, f.replace("_", ".") + " kHz", f.replace("_", ".") + " kHz")
               for f in frequencies]),
        param("CPOL", "Clock Polarity", "时钟极性", B, BC, "list", "I2S_CLOCK_POLARITY_LOW",
              [("I2S_CLOCK_POLARITY_LOW", "Low", "低"), ("I2S_CLOCK_POLARITY_HIGH", "High", "高")]),
        bool_param("MCLKOutput", "Master Clock Output", "主时钟输出", B, BC, visible="false"),
    ]


def i2s_full_duplex(series=None):
    return i2s(series, True)


# ---- DAC ----------------------------------------------------------------------------

def dac(series=None):
    """Two outputs. The break-source series (D240/D244) choose each output's reference voltage and
    whether it drives its pin, and have no wave generator or output buffer; the others generate
    waves and buffer their outputs."""
    routed = series is not None and "break_sources" in series.forms
    sig = [ref_signal("OUT1", ANALOG), ref_signal("OUT2", ANALOG)]
    modes = [mode("OUT%d" % n, "OUT%d Configuration" % n, "OUT%d配置" % n,
                  [submode("OUT%d" % n, "Connected to external pin", "连接到外部引脚", [("OUT%d" % n, None)],
                           [DMA_TOKEN])]) for n in (1, 2)]
    params, extra, common = [], [], []
    for n in (1, 2):
        o = "OUT%d" % n
        G, GC = "%s Settings" % o, "%s设置" % o
        trigger = param("Trigger_Source_" + o, "Trigger", "触发源", G, GC, "list", "NONE",
                        [("NONE", "None", "无"), ("DAC_TMR6_TRGOUT_EVENT", "Timer 6 Trigger Out", "TMR6触发输出"),
                         ("DAC_TMR8_TRGOUT_EVENT", "Timer 8 Trigger Out", "TMR8触发输出"),
                         ("DAC_TMR7_TRGOUT_EVENT", "Timer 7 Trigger Out", "TMR7触发输出"),
                         ("DAC_TMR2_TRGOUT_EVENT", "Timer 2 Trigger Out", "TMR2触发输出"),
                         ("DAC_EXTERNAL_INTERRUPT_LINE_9", "External Line 9", "外部中断线9"),
                         ("DAC_SOFTWARE_TRIGGER", "Software Trigger", "软件触发")])
        if routed:
            params += [
                bool_param("Enable_" + o, o + " Enable", o + "使能", G, GC, visible="false"),
                param(o + "_reference_voltage", "Reference Voltage", "参考电压", G, GC, "list", "DAC_VDDA",
                      [("DAC_VDDA", "VDDA", "VDDA"), ("DAC_VREF", "VREF", "VREF")]),
                trigger,
                bool_param(o + "_output_GPIO", "Output To Pin", "输出到引脚", G, GC, default="TRUE"),
            ]
            extra.append(refmode(o, o, [("Enable_" + o, ["TRUE"]), o + "_reference_voltage", "Trigger_Source_" + o,
                                        o + "_output_GPIO"], G, GC))
            continue
        params += [
            bool_param("Enable_" + o, o + " Enable", o + "使能", G, GC, visible="false"),
            bool_param("Output_Buffer_" + o, "Output Buffer", "输出缓冲", G, GC, default="TRUE"),
            trigger,
            param("Waveform_Select_" + o, "Wave Generation", "波形生成", G, GC, "list", "DAC_WAVE_GENERATE_NONE",
                  [("DAC_WAVE_GENERATE_NONE", "Disabled", "禁用"), ("DAC_WAVE_GENERATE_NOISE", "Noise", "噪声波"),
                   ("DAC_WAVE_GENERATE_TRIANGLE", "Triangle", "三角波")]),
            # Noise and triangle share the firmware's amplitude names: the mask of the noise bits,
            # the peak of the triangle.
            param("Noise_bit_wid_select_" + o, "Noise Bits", "噪声位宽", G, GC, "list", "DAC_AMPLITUDE_1",
                  [("DAC_AMPLITUDE_%d" % ((1 << b) - 1), "%d Bits" % b, "%d位" % b) for b in range(1, 13)]),
            param("Triangular_amplitude_select_" + o, "Triangle Amplitude", "三角波幅值", G, GC, "list",
                  "DAC_AMPLITUDE_1",
                  [("DAC_AMPLITUDE_%d" % ((1 << b) - 1), str((1 << b) - 1), str((1 << b) - 1))
                   for b in range(1, 13)]),
        ]
        extra.append(refmode(o, o, [("Enable_" + o, ["TRUE"]), "Output_Buffer_" + o, "Trigger_Source_" + o,
                                    "Waveform_Select_" + o, "Noise_bit_wid_select_" + o,
                                    "Triangular_amplitude_select_" + o], G, GC))
    return simple(modes, sig, params, common, extra)


# ---- comparator ---------------------------------------------------------------------

def cmp(series=None, inm="CMP_INVERTING_INM4"):
    """A comparator: two selectors, the non-inverting input (its pin) and the inverting input (its
    pin or a fraction of the internal reference), and its output on a pin. `inm` is the driver's
    name of the input the INM pin is (the first inverting input the comparator has)."""
    sig = [ref_signal("INP", ANALOG), ref_signal("INM", ANALOG), ref_signal("OUT", OUT_PP)]
    modes = [
        mode("Non-inverting input", "Non-inverting Input", "同相输入",
             [submode("INP", "INP pin", "INP引脚", [("INP", None)])]),
        mode("Inverting input", "Inverting Input", "反相输入",
             [submode("INM", "INM pin", "INM引脚", [("INM", None)]),
              submode("VREFINT_1_4", "1/4 VREFINT", "1/4 VREFINT"),
              submode("VREFINT_1_2", "1/2 VREFINT", "1/2 VREFINT"),
              submode("VREFINT_3_4", "3/4 VREFINT", "3/4 VREFINT"),
              submode("VREFINT", "VREFINT", "VREFINT")]),
        mode("Output", "Output", "输出", [submode("OUT", "External output", "外部输出", [("OUT", None)])]),
    ]
    # The chosen inputs, as the driver names them: set by the modes, shown but not edited.
    non_inverting = [("INP", "CMP_NON_INVERTING_INP0", "INP pin", "INP引脚")]
    inverting = [("INM", inm, "INM pin", "INM引脚"),
                 ("VREFINT_1_4", "CMP_INVERTING_1_4VREFINT", "1/4 VREFINT", "1/4 VREFINT"),
                 ("VREFINT_1_2", "CMP_INVERTING_1_2VREFINT", "1/2 VREFINT", "1/2 VREFINT"),
                 ("VREFINT_3_4", "CMP_INVERTING_3_4VREFINT", "3/4 VREFINT", "3/4 VREFINT"),
                 ("VREFINT", "CMP_INVERTING_VREFINT", "VREFINT", "VREFINT")]
    params = [
        param("NonInvertingInput", "Non-inverting Input", "同相输入", B, BC, "list", "CMP_NON_INVERTING_INP0",
              [(v, en, ch) for _, v, en, ch in non_inverting], enable="false"),
        param("InvertingInput", "Inverting Input", "反相输入", B, BC, "list", "CMP_INVERTING_1_4VREFINT",
              [(v, en, ch) for _, v, en, ch in inverting], enable="false"),
        param("Speed", "Speed", "速度", B, BC, "list", "CMP_SPEED_FAST",
              [("CMP_SPEED_FAST", "Fast", "快速"), ("CMP_SPEED_MEDIUM", "Medium", "中速"),
               ("CMP_SPEED_SLOW", "Slow", "低速"), ("CMP_SPEED_ULTRALOW", "Ultra Low", "超低速")]),
        param("Polarity", "Output Polarity", "输出极性", B, BC, "list", "CMP_POL_NON_INVERTING",
              [("CMP_POL_NON_INVERTING", "Not inverted", "不反相"), ("CMP_POL_INVERTING", "Inverted", "反相")]),
        param("Hysteresis", "Hysteresis", "迟滞", B, BC, "list", "CMP_HYSTERESIS_NONE",
              [("CMP_HYSTERESIS_NONE", "None", "无"), ("CMP_HYSTERESIS_LOW", "Low", "低"),
               ("CMP_HYSTERESIS_MEDIUM", "Medium", "中"), ("CMP_HYSTERESIS_HIGH", "High", "高")]),
    ]
    chosen = ([refmode(name, "Non-inverting input", [("NonInvertingInput", [v])], P, P_CH) for name, v, _, _ in non_inverting]
              + [refmode(name, "Inverting input", [("InvertingInput", [v])], P, P_CH) for name, v, _, _ in inverting])
    return simple(modes, sig, params, ["Speed", "Polarity", "Hysteresis"], chosen)


# ---- SDIO ---------------------------------------------------------------------------

def sdio(series=None):
    sig = [ref_signal("D%d" % n, OUT_PP) for n in range(8)] + [ref_signal("CK", OUT_PP), ref_signal("CMD", OUT_PP)]
    widths = [("SD 1 bit", "SD 1 bit", "SD 1位", 1), ("SD 4 bits Wide bus", "SD 4 bits Wide bus", "SD 4位宽总线", 4),
              ("MMC 8 bits Wide bus", "MMC 8 bits Wide bus", "MMC 8位宽总线", 8)]
    modes = [mode("Mode", "Mode", "模式",
                  [submode(n, en, ch, [("D%d" % d, None) for d in range(w)] + [("CK", None), ("CMD", None)],
                           [DMA_TOKEN]) for n, en, ch, w in widths])]
    params = [
        param("SDIO_CK_edge", "Clock Edge", "时钟边沿", B, BC, "list", "SDIO_CLOCK_EDGE_RISING",
              [("SDIO_CLOCK_EDGE_RISING", "Rising", "上升沿"), ("SDIO_CLOCK_EDGE_FALLING", "Falling", "下降沿")]),
        bool_param("Clock_divider_bypass", "Clock Divider Bypass", "时钟分频旁路", B, BC),
        bool_param("Power_saving_mode", "Clock Power Save", "时钟节能", B, BC),
        param("BusWide", "Bus Width", "总线宽度", B, BC, "string", "SDIO_BUS_WIDTH_D1", visible="false"),
        param("Clock_division", "Clock Divider", "时钟分频", B, BC, "integer", "0", vmin="0", vmax="1023"),
        bool_param("Hardware_flow_control", "Hardware Flow Control", "硬件流控", B, BC),
    ]
    # The bus width comes with the chosen mode only (see I2S_COMMON).
    extra = [refmode(n, "Mode", [("BusWide", ["SDIO_BUS_WIDTH_D%d" % w])], P, P_CH) for n, _, _, w in widths]
    return simple(modes, sig, params, ["SDIO_CK_edge", "Clock_divider_bypass", "Power_saving_mode", "Clock_division",
                                        "Hardware_flow_control"], extra)


# ---- XMC banks ----------------------------------------------------------------------

NAND_WAIT = "$IpInstance_READY_BUSY"
XMC_TIMING = ["Regular_setup_time", "Regular_hold_time", "Regular_wait_time", "Regular_resistance_time"]


def _xmc_timings(G, GC, names):
    return [param(n, n.replace("_", " ").capitalize() + " (HCLK cycles)",
                  {"setup": "建立时间", "hold": "保持时间", "wait": "等待时间", "resistance": "总线恢复时间",
                   "delay": "延迟"}[n.split("_")[-2] if n.endswith("_time") else "delay"] + "（HCLK周期）",
                  G, GC, "integer", "15" if "setup" in n or "wait" in n else "1", vmin="0", vmax="255")
            for n in names]


def xmc_nor(series, bank, nine=False):
    """A NOR flash, PSRAM or LCD bank; bank 1 and bank 4 differ only in their chip select. The
    sub-banks of the nine-bank controller (C650/C652) share the byte lanes with the SDRAM and keep
    the LCD switch the emitter reads."""
    ne = "NE%d" % bank
    lb, ub = ("LB_SDDQML", "UB_SDDQMH") if nine else ("LB", "UB")
    data16 = ["D%d" % n for n in range(16)]
    address = ["A%d" % n for n in range(16, 24)]
    sig = [ref_signal(s, OUT_PP) for s in data16 + address + ["NOE", "NWE", ne, "NWAIT", lb, ub, "NADV", "CLK"]]
    base = [(s, None) for s in ["NOE", "NWE", ne]]
    modes = [mode("Memory type", "Memory type", "存储器类型", [
        submode("NOR Flash", "NOR Flash", "NOR闪存",
                base + [(s, None) for s in data16 + ["NADV"]], [DMA_TOKEN]),
        submode("PSRAM", "PSRAM", "PSRAM", base + [(s, None) for s in data16 + [lb, ub]], [DMA_TOKEN]),
        submode("SRAM", "SRAM", "SRAM", base + [(s, None) for s in data16 + [lb, ub]], [DMA_TOKEN]),
        submode("LCD Interface", "LCD Interface", "LCD接口", base + [(s, None) for s in data16 + ["A16"]],
                [DMA_TOKEN])]),
        mode("Address", "Address", "地址线", [
            submode("%d bits" % b, "%d bits" % b, "%d位" % b, [("A%d" % n, None) for n in range(16, b)])
            for b in (19, 20, 22, 24)]),
        mode("NWAIT", "NWAIT", "NWAIT", [submode("NWAIT", "NWAIT", "NWAIT", [("NWAIT", None)])]),
        mode("Clock", "Synchronous Clock", "同步时钟", [submode("CLK", "CLK", "CLK", [("CLK", None)])])]
    G, GC = "NOR/PSRAM Timing", "NOR/PSRAM时序"
    W, WC = "Write Timing", "写时序"
    switch = lambda name, en, ch, group, gch, stem, default="DISABLE": param(
        name, en, ch, group, gch, "list", "XMC_%s_%s" % (stem, default),
        [("XMC_%s_DISABLE" % stem, "Disable", "禁用"), ("XMC_%s_ENABLE" % stem, "Enable", "使能")])
    params = [
        param("Bank", "Bank", "存储块", B, BC, "list", "XMC_BANK1_NOR_SRAM%d" % bank,
              [("XMC_BANK1_NOR_SRAM%d" % n, "Bank 1 region %d" % n, "存储块1区域%d" % n)
               for n in ((bank,) if nine else range(1, 5))]),
        param("Memory_device_type", "Memory Type", "存储器类型", B, BC, "list", "XMC_DEVICE_SRAM",
              [("XMC_DEVICE_SRAM", "SRAM", "SRAM"), ("XMC_DEVICE_PSRAM", "PSRAM", "PSRAM"),
               ("XMC_DEVICE_NOR", "NOR Flash", "NOR闪存")]),
        param("Data_size", "Data Width", "数据宽度", B, BC, "list", "XMC_BUSTYPE_16_BITS",
              [("XMC_BUSTYPE_8_BITS", "8 Bits", "8位"), ("XMC_BUSTYPE_16_BITS", "16 Bits", "16位")]),
        # The emitter writes the line's number into the data address of the LCD remark.
        param("LCD_RS_line", "LCD Register Select", "LCD寄存器选择线", B, BC, "list", "16",
              [(str(n), "A%d" % n, "A%d" % n) for n in range(16, 24)]),
        switch("Address_Data_Mux", "Address/Data Multiplexing", "地址数据复用", B, BC, "DATA_ADDR_MUX"),
        switch("Burst_read", "Burst Read", "突发读", B, BC, "BURST_MODE"),
        switch("AsynchronousWait", "Asynchronous Wait", "异步等待", B, BC, "ASYN_WAIT"),
        param("Wait_signal_polarity", "Wait Signal Polarity", "等待信号极性", B, BC, "list", "XMC_WAIT_SIGNAL_LEVEL_LOW",
              [("XMC_WAIT_SIGNAL_LEVEL_LOW", "Low", "低"), ("XMC_WAIT_SIGNAL_LEVEL_HIGH", "High", "高")]),
        param("Wait_timing_configuration", "Wait Signal Timing", "等待信号时序", B, BC, "list",
              "XMC_WAIT_SIGNAL_SYN_BEFORE",
              [("XMC_WAIT_SIGNAL_SYN_BEFORE", "One Cycle Before the Wait State", "等待状态前一个周期"),
               ("XMC_WAIT_SIGNAL_SYN_DURING", "During the Wait State", "等待状态期间")]),
        switch("Write_enable", "Write Operation", "写操作", B, BC, "WRITE_OPERATION", "ENABLE"),
        switch("SynchronousWait", "Synchronous Wait", "同步等待", B, BC, "WAIT_SIGNAL"),
        switch("RW_Timing_Diff", "Separate Write Timing", "独立写时序", B, BC, "WRITE_TIMING"),
        switch("Burst_write", "Burst Write", "突发写", B, BC, "WRITE_BURST_SYN"),
        param("Write_duration", "Extended Write Timing", "扩展写时序", B, BC, "integer", "8", vmin="0", vmax="255"),
        param("Read_duration", "Extended Read Timing", "扩展读时序", B, BC, "integer", "8", vmin="0", vmax="255"),
    ]
    common = ["Bank", "Data_size", "Address_Data_Mux", "Burst_read", "AsynchronousWait", "Wait_signal_polarity",
              "Wait_timing_configuration", "Write_enable", "SynchronousWait", "RW_Timing_Diff", "Burst_write",
              "Write_duration", "Read_duration"]
    # Read (and shared) timing; with separate write timing the same settings once more for writes.
    for prefix, group, gch, condition in (("", G, GC, None), ("Write_", W, WC, "RW_Timing_Diff=XMC_WRITE_TIMING_ENABLE")):
        params += [
            param(prefix + "Address_setup_time", "Address Setup Time", "地址建立时间", group, gch, "integer", "15",
                  unit="HCLK", vmin="0", vmax="15", condition=condition),
            param(prefix + "Address_hold_time", "Address Hold Time", "地址保持时间", group, gch, "integer", "15",
                  unit="HCLK", vmin="1", vmax="15", condition=condition),
            param(prefix + "Data_setup_time", "Data Setup Time", "数据建立时间", group, gch, "integer", "255",
                  unit="HCLK", vmin="1", vmax="255", condition=condition),
            # Bus latency and clock prescaler are entered as counts; the emitter writes them less one.
            param(prefix + "Bus_latency", "Bus Turnaround", "总线周转时间", group, gch, "integer", "16", unit="HCLK",
                  vmin="1", vmax="16", condition=condition),
            param(prefix + "Clock_prescale", "Clock Prescaler", "时钟分频", group, gch, "integer", "16", vmin="1",
                  vmax="16", condition=condition),
            param(prefix + "Data_latency", "Data Latency", "数据延迟", group, gch, "integer", "0", vmin="0", vmax="15",
                  condition=condition),
            param(prefix + "Asynchronous_mode", "Access Mode", "访问模式", group, gch, "list", "XMC_ACCESS_MODE_A",
                  [("XMC_ACCESS_MODE_%s" % m, "Mode %s" % m, "模式%s" % m) for m in "ABCD"], condition=condition),
        ]
        common += [prefix + n for n in ("Address_setup_time", "Address_hold_time", "Data_setup_time", "Bus_latency",
                                        "Clock_prescale", "Data_latency", "Asynchronous_mode")]
    lcd = ["LCD_RS_line"] + ([("LCDEnable", ["TRUE"])] if nine else [])
    if nine:
        params.append(bool_param("LCDEnable", "LCD", "LCD", B, BC, visible="false"))
    extra = [refmode(n, "Memory type", [("Memory_device_type", [v])] + (lcd if n == "LCD Interface" else []),
                     P, P_CH)
             for n, v in (("NOR Flash", "XMC_DEVICE_NOR"), ("PSRAM", "XMC_DEVICE_PSRAM"), ("SRAM", "XMC_DEVICE_SRAM"),
                          ("LCD Interface", "XMC_DEVICE_SRAM"))]
    return simple(modes, sig, params, common, extra)


def xmc1(series=None):
    return xmc_nor(series, 1)


def xmc4(series=None):
    return xmc_nor(series, 4)


def xmc_nand(series=None):
    sig = [ref_signal(s, OUT_PP) for s in ["D%d" % n for n in range(8)] + ["NOE", "NWE", "NCE2", "NWAIT", "A16", "A17"]]
    modes = [mode("NAND Flash", "NAND Flash", "NAND闪存", [
        submode("NAND Flash", "NAND Flash 8 bits", "NAND闪存8位",
                [(s, None) for s in ["D%d" % n for n in range(8)] + ["NOE", "NWE", "NCE2", "A16", "A17"]],
                [DMA_TOKEN])]),
        mode("Ready_or_Busy", "Ready or Busy", "就绪/忙", [submode("NWAIT", "NWAIT", "NWAIT", [("NWAIT", None)],
                                                                 [NAND_WAIT])])]
    G, GC = "NAND Timing", "NAND时序"
    special = ["Special_setup_time", "Special_hold_time", "Special_wait_time", "Special_resistance_time"]
    params = [
        # Busy detection follows the Ready/Busy mode: its semaphore picks the enabled definition.
        param("Ready_or_Busy", "Ready/Busy Detection", "就绪/忙检测", B, BC, "string", "XMC_WAIT_OPERATION_ENABLE",
              visible="false", condition=NAND_WAIT),
        param("Ready_or_Busy", "Ready/Busy Detection", "就绪/忙检测", B, BC, "string", "XMC_WAIT_OPERATION_DISABLE",
              visible="false"),
        param("Data_size", "Data Width", "数据宽度", B, BC, "list", "XMC_BUSTYPE_8_BITS",
              [("XMC_BUSTYPE_8_BITS", "8 Bits", "8位")]),
        param("ECC_enable", "ECC Computation", "ECC计算", B, BC, "list", "XMC_ECC_OPERATION_DISABLE",
              [("XMC_ECC_OPERATION_DISABLE", "Disable", "禁用"), ("XMC_ECC_OPERATION_ENABLE", "Enable", "使能")]),
        param("ECC_Size", "ECC Page Size", "ECC页大小", B, BC, "list", "XMC_ECC_PAGESIZE_512_BYTES",
              [("XMC_ECC_PAGESIZE_%d_BYTES" % n, "%d Bytes" % n, "%d字节" % n) for n in (256, 512, 1024, 2048, 4096, 8192)],
              condition="ECC_enable=XMC_ECC_OPERATION_ENABLE"),
        # Entered as counts; the emitter writes them less one.
        param("CLE_RE_delay", "CLE to RE Delay", "CLE到RE延迟", G, GC, "integer", "1", unit="HCLK", vmin="1", vmax="16"),
        param("ALE_RE_delay", "ALE to RE Delay", "ALE到RE延迟", G, GC, "integer", "1", unit="HCLK", vmin="1", vmax="16"),
    ] + _xmc_timings(G, GC, XMC_TIMING + special)
    return simple(modes, sig, params, ["Ready_or_Busy", "Data_size", "ECC_enable", "ECC_Size", "CLE_RE_delay",
                                        "ALE_RE_delay"] + XMC_TIMING + special)


def xmc_nine_nor(bank):
    return lambda series=None: xmc_nor(series, bank, nine=True)


def xmc_nine_nand(bank):
    """NAND bank 2 or 3 of the nine-bank controller: its chip select and interrupt line."""
    def build(series=None):
        root = xmc_nand(series)
        for sig in root.iter("Signal"):
            if sig.get("Name") == "NCE2":
                sig.set("Name", "NCE%d" % bank)
        for sig in root.findall("RefSignal"):
            if sig.get("Name") == "NCE2":
                sig.set("Name", "NCE%d" % bank)
        root.insert(len(root.findall("RefSignal")), ref_signal("INT%d" % bank, IN))
        return root
    return build


def xmc_pccard(series=None):
    """The PC card bank: 16 data lines, its two card selects, the I/O strobes and the card lines,
    with the attribute, common and I/O space timings."""
    data = ["D%d" % n for n in range(16)]
    lines = ["NOE", "NWE", "NCE4_1", "NCE4_2", "NIORD", "NIOWR", "NREG", "CD", "INTR"]
    sig = [ref_signal(s, OUT_PP) for s in data + lines + ["NWAIT"]]
    modes = [mode("PC Card", "PC Card", "PC卡", [
        submode("PC Card", "PC Card 16 bits", "PC卡16位", [(s, None) for s in data + lines], [DMA_TOKEN])]),
        mode("Ready_or_Busy", "Ready or Busy", "就绪/忙", [submode("NWAIT", "NWAIT", "NWAIT", [("NWAIT", None)],
                                                                 [NAND_WAIT])])]
    G, GC = "PC Card Timing", "PC卡时序"
    spaces = ["%s_%s" % (space, t) for space in ("Regular", "Special", "IO")
              for t in ("setup_time", "hold_time", "wait_time", "resistance_time")]
    params = [
        param("Ready_or_Busy", "Ready/Busy Detection", "就绪/忙检测", B, BC, "string", "XMC_WAIT_OPERATION_ENABLE",
              visible="false", condition=NAND_WAIT),
        param("Ready_or_Busy", "Ready/Busy Detection", "就绪/忙检测", B, BC, "string", "XMC_WAIT_OPERATION_DISABLE",
              visible="false"),
        # Entered as counts; the emitter writes them less one.
        param("CLE_RE_delay", "CLE to RE Delay", "CLE到RE延迟", G, GC, "integer", "1", unit="HCLK", vmin="1", vmax="16"),
        param("ALE_RE_delay", "ALE to RE Delay", "ALE到RE延迟", G, GC, "integer", "1", unit="HCLK", vmin="1", vmax="16"),
    ] + _xmc_timings(G, GC, spaces)
    return simple(modes, sig, params, ["Ready_or_Busy", "CLE_RE_delay", "ALE_RE_delay"] + spaces)


def xmc_sdram(bank):
    """SDRAM bank 1 or 2: its clock enable and chip select beside the shared clock, strobes, byte
    lanes, 16 data and 12 address lines; the device geometry and the timings in clock cycles."""
    def build(series=None):
        data = ["D%d" % n for n in range(16)]
        address = ["A%d" % n for n in range(12)]
        own = ["SDCKE%d" % (bank - 1), "SDCS%d" % (bank - 1)]
        lines = own + ["SDCLK", "SDNRAS", "SDNCAS", "SDNWE", "LB_SDDQML", "UB_SDDQMH"]
        sig = [ref_signal(s, OUT_PP) for s in data + address + lines]
        modes = [mode("SDRAM", "SDRAM", "SDRAM", [
            submode("SDRAM 16 bits", "SDRAM 16 bits", "SDRAM 16位", [(s, None) for s in data + address + lines],
                    [DMA_TOKEN])])]
        T, TC = "SDRAM Timing", "SDRAM时序"
        on_off = [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]
        params = [
            param("Internel_Banks", "Internal Banks", "内部存储块", B, BC, "list", "XMC_INBK_4",
                  [("XMC_INBK_2", "2", "2"), ("XMC_INBK_4", "4", "4")]),
            param("Clock_Division", "Clock", "时钟", B, BC, "list", "XMC_CLKDIV_2",
                  [("XMC_CLKDIV_2", "HCLK / 2", "HCLK / 2"), ("XMC_CLKDIV_3", "HCLK / 3", "HCLK / 3")]),
            param("Write_Protection", "Write Protection", "写保护", B, BC, "list", "FALSE", on_off),
            param("Burst_Read", "Burst Read", "突发读", B, BC, "list", "FALSE", on_off),
            param("Read_Delay", "Read Delay", "读延迟", B, BC, "list", "XMC_READ_DELAY_1",
                  [("XMC_READ_DELAY_%d" % n, "%d HCLK" % n, "%d HCLK" % n) for n in range(3)]),
            param("Column_Address", "Column Address Bits", "列地址位数", B, BC, "list", "XMC_COLUMN_9",
                  [("XMC_COLUMN_%d" % n, "%d" % n, "%d" % n) for n in (8, 9, 10, 11)]),
            param("Row_Address", "Row Address Bits", "行地址位数", B, BC, "list", "XMC_ROW_12",
                  [("XMC_ROW_%d" % n, "%d" % n, "%d" % n) for n in (11, 12, 13)]),
            param("CAS_Latency", "CAS Latency", "CAS延迟", B, BC, "list", "XMC_CAS_3",
                  [("XMC_CAS_%d" % n, "%d" % n, "%d" % n) for n in (1, 2, 3)]),
            param("Data_size", "Data Width", "数据宽度", B, BC, "list", "XMC_MEM_WIDTH_16",
                  [("XMC_MEM_WIDTH_8", "8 Bits", "8位"), ("XMC_MEM_WIDTH_16", "16 Bits", "16位")]),
        ]
        timings = [("TMRD", "Load Mode Register To Active", "加载模式寄存器到激活", "2"),
                   ("TXSR", "Exit Self-Refresh Delay", "退出自刷新延迟", "7"),
                   ("TRAS", "Self-Refresh Time", "自刷新时间", "4"), ("TRC", "Row Cycle Delay", "行周期延迟", "7"),
                   ("TWR", "Write Recovery Time", "写恢复时间", "2"), ("TRP", "Row Precharge Delay", "行预充电延迟", "2"),
                   ("TRCD", "Row To Column Delay", "行到列延迟", "2")]
        # Decimal cycle counts: the emitter names the delay macro after them.
        params += [param(n, en, ch, T, TC, "integer", d, unit="cycles", vmin="1", vmax="16") for n, en, ch, d in timings]
        return simple(modes, sig, params, [p.get("Name") for p in params])
    return build


# ---- EMAC ---------------------------------------------------------------------------

MII = ["MII_TX_CLK", "MII_TXD0", "MII_TXD1", "MII_TXD2", "MII_TXD3", "MII_TX_EN", "MII_RX_CLK", "MII_RXD0", "MII_RXD1",
       "MII_RXD2", "MII_RXD3", "MII_RX_DV", "MII_RX_ER", "MII_CRS", "MII_COL"]
RMII = ["RMII_REF_CLK", "RMII_TXD0", "RMII_TXD1", "RMII_TX_EN", "RMII_RXD0", "RMII_RXD1", "RMII_CRS_DV"]


def emac(series=None):
    sig = [ref_signal(s, OUT_PP) for s in ["MDC", "MDIO"] + MII + RMII + ["PPS_OUT"]]
    modes = [mode("Mode", "Mode", "模式", [
        submode("MII", "MII", "MII", [(s, None) for s in ["MDC", "MDIO"] + MII], [DMA_TOKEN]),
        submode("RMII", "RMII", "RMII", [(s, None) for s in ["MDC", "MDIO"] + RMII], [DMA_TOKEN])]),
        mode("PPS", "PPS Output", "PPS输出", [submode("PPS_OUT", "PPS Output", "PPS输出", [("PPS_OUT", None)])])]
    G, GC = "PHY", "PHY"
    params = [
        param("PHY", "PHY Device", "PHY器件", G, GC, "list", "DM9162",
              [("DM9162", "DM9162", "DM9162"), ("LAN8720", "LAN8720", "LAN8720"), ("Other", "Other", "其他")]),
        param("Speed", "Speed", "速率", B, BC, "list", "EMAC_SPEED_100MBPS",
              [("EMAC_SPEED_10MBPS", "10 Mbit/s", "10 Mbit/s"), ("EMAC_SPEED_100MBPS", "100 Mbit/s", "100 Mbit/s")]),
        param("Duplex_mode", "Duplex Mode", "双工模式", B, BC, "list", "EMAC_FULL_DUPLEX",
              [("EMAC_HALF_DUPLEX", "Half Duplex", "半双工"), ("EMAC_FULL_DUPLEX", "Full Duplex", "全双工")]),
        param("Auto_Negotiation", "Auto Negotiation", "自动协商", B, BC, "list", "EMAC_AUTO_NEGOTIATION_ON",
              [("EMAC_AUTO_NEGOTIATION_OFF", "Disable", "禁用"), ("EMAC_AUTO_NEGOTIATION_ON", "Enable", "使能")]),
        bool_param("Hardware_Checksum", "IPv4 Checksum Offload", "IPv4校验和硬件计算", B, BC),
        param("MAC_address", "MAC Address", "MAC地址", B, BC, "mac address", "00:00:44:45:56:01"),
        param("EXINT19_WakeUp", "Wake-Up Line (EXINT19)", "唤醒线（EXINT19）", B, BC, "list", "DISABLE",
              [("DISABLE", "Disable", "禁用"), ("EXINT_LINE_INTERRUPUT", "Interrupt", "中断"),
               ("EXINT_LINE_EVENT", "Event", "事件")]),
        # The interface: "FALSE" for MII, "TRUE" for RMII (the emitter keeps the matching block).
        param("Mode", "Reduced Interface", "精简接口", B, BC, "string", "FALSE", visible="false"),
    ]
    common = ["PHY", "Speed", "Duplex_mode", "Auto_Negotiation", "Hardware_Checksum", "MAC_address", "EXINT19_WakeUp"]
    if series is not None and "c650" in series.forms:
        # Whether lwIP runs on the MAC, under the kernel: the MAC's main.c call then moves into the
        # lwIP task. The middleware pages set them; the page shows neither.
        params += [bool_param("LWIP_Enable", "lwIP", "lwIP", B, BC, visible="false"),
                   bool_param("FREERTOS_MID_ENABLE", "Runs under FreeRTOS", "运行于FreeRTOS", B, BC, visible="false")]
        common += ["LWIP_Enable", "FREERTOS_MID_ENABLE"]
    for phy, values in EMAC_PHYS.items():
        on = "PHY=" + phy
        if phy == "Other":
            params.append(param("Other_PHY_name", "PHY Name", "PHY名称", G, GC, "string edit", "OTHER_PHY", condition=on))
            common.append("Other_PHY_name")
        for (suffix, en, ch), value in zip(EMAC_PHY_ROWS, values):
            params.append(param(phy + suffix, en, ch, G, GC, "hexadecimal", value, vmin="0", vmax="FFFF", condition=on))
            common.append(phy + suffix)
    extra = [refmode("MII", "Mode", [("Mode", ["FALSE"])], P, P_CH),
             refmode("RMII", "Mode", [("Mode", ["TRUE"])], P, P_CH)]
    return simple(modes, sig, params, common, extra)


# The PHY defines of the Ethernet code: the parameter suffix after the PHY's name, and per PHY
# the register address or bit mask (hexadecimal, written without "0x").
EMAC_PHY_ROWS = [("_PHY_address", "PHY Address", "PHY地址"), ("_Control_register", "Control Register", "控制寄存器"),
                 ("_Status_register", "Status Register", "状态寄存器"),
                 ("_Specified_status_register", "Specific Status Register", "特定状态寄存器"),
                 ("_PHY_reset_bit", "Reset Bit", "复位位"), ("_Enable_AUTO_Negotiation_bit", "Auto Negotiation Bit", "自动协商位"),
                 ("_Enable_loopback_bit", "Loopback Bit", "回环位"), ("_Link_status_bit", "Link Status Bit", "连接状态位"),
                 ("_Auto_negotiation_complete_bit", "Negotiation Complete Bit", "协商完成位"),
                 ("_PHY_Duplex_status", "Duplex Status Bit", "双工状态位"), ("_PHY_Speed_tatus", "Speed Status Bit", "速率状态位")]
EMAC_PHYS = {
    "DM9162": ["0", "0", "1", "11", "8000", "1000", "4000", "4", "20", "5000", "A000"],
    "LAN8720": ["0", "0", "1", "1F", "8000", "1000", "4000", "4", "20", "10", "4"],
    "Other": ["0", "0", "1", "1F", "8000", "1000", "4000", "4", "20", "10", "4"],
}


# ---- USB ----------------------------------------------------------------------------

def usbfs(series=None):
    sig = [ref_signal("DM", OUT_PP), ref_signal("DP", OUT_PP), ref_signal("SOF", OUT_PP)]
    modes = [mode("Mode", "Mode", "模式", [submode("Device_Only", "Device (FS)", "设备（全速）",
                                                  [("DM", None), ("DP", None)])]),
             mode("SOF", "Start Of Frame Output", "帧起始输出", [submode("SOF", "SOF", "SOF", [("SOF", None)])])]
    params = [
        param("Speed", "Speed", "速度", B, BC, "list", "USB_FULL_SPEED", [("USB_FULL_SPEED", "Full Speed 12 Mbit/s", "全速12 Mbit/s")]),
        param("Endpoints", "Endpoints", "端点数", B, BC, "integer", "8", vmin="1", vmax="8"),
        enable_param("LowPower", "Low Power", "低功耗", B, BC),
    ]
    return simple(modes, sig, params, ["Speed", "Endpoints", "LowPower"])


def usb_otg(series, high_speed):
    sig = [ref_signal(s, OUT_PP) for s in ("DM", "DP", "ID", "VBUS", "SOF")]
    if high_speed:
        sig.append(ref_signal("OE", OUT_PP))
    core = "HS" if high_speed else "FS"
    modes = [mode("Mode", "Mode", "模式", [
        submode("Device_Only", "Device Only", "仅设备", [("DM", None), ("DP", None)]),
        submode("Host_Only", "Host Only", "仅主机", [("DM", None), ("DP", None)]),
        submode("OTG", "On The Go", "OTG", [("DM", None), ("DP", None), ("ID", None)])]),
        mode("VBUS", "Activate VBUS", "使能VBUS", [submode("VBUS", "VBUS sensing", "VBUS检测", [("VBUS", None)])]),
        mode("SOF", "Activate SOF", "使能SOF", [submode("SOF", "SOF", "SOF", [("SOF", None)])])]
    params = [
        param("Speed", "Speed", "速度", B, BC, "list", "USB_%s_SPEED" % ("HIGH" if high_speed else "FULL"),
              ([("USB_HIGH_SPEED", "High Speed 480 Mbit/s", "高速480 Mbit/s")] if high_speed else [])
              + [("USB_FULL_SPEED", "Full Speed 12 Mbit/s", "全速12 Mbit/s")]),
        param("Endpoints", "Endpoints", "端点数", B, BC, "integer", "8", vmin="1", vmax="8"),
        enable_param("SofOutput", "SOF Output", "SOF输出", B, BC, visible="false"),
        enable_param("VbusSensing", "VBUS Sensing", "VBUS检测", B, BC, visible="false"),
        param("Core", "Core", "内核", B, BC, "string", core, visible="false"),
    ]
    extra = [refmode("VBUS", "VBUS", [("VbusSensing", ["ENABLE"])], P, P_CH),
             refmode("SOF", "SOF", [("SofOutput", ["ENABLE"])], P, P_CH)]
    common = ["Speed", "Endpoints", "Core"]
    # The C620 core's wake-up line is a switch of its own page, not an NVIC entry.
    if series is not None and series.name == "VN48C620":
        params.append(enable_param("WakeUp_Interrupt", "Wake-up Interrupt", "唤醒中断", B, BC))
        common.append("WakeUp_Interrupt")
    return simple(modes, sig, params, common, extra)


def usb_otgfs(series=None):
    return usb_otg(series, False)


def usb_otghs(series=None):
    return usb_otg(series, True)


# ---- QSPI, SPIM ----------------------------------------------------------------------

def quad_spi(series, name):
    sig = [ref_signal(s, OUT_PP) for s in ("SCK", "CS", "IO0", "IO1", "IO2", "IO3")]
    # One mode under its own name: the page shows it as a box, the box its configured state
    # follows on the series whose pages take that state from their first box.
    modes = [mode("Quad SPI", "Quad SPI", "四线SPI", [submode("Quad SPI", "Quad SPI", "四线SPI",
                                                        [(s, None) for s in ("SCK", "CS", "IO0", "IO1", "IO2", "IO3")],
                                                        [DMA_TOKEN])])]
    if name == "SPIM":
        # Type is the flash model macro of flash_spim_model_select; FLASH_DA the scramble range
        # of flash_spim_encryption_range_set.
        params = [param("Type", "Flash Type", "闪存类型", B, BC, "list", "FLASH_SPIM_MODEL1",
                        [("FLASH_SPIM_MODEL1", "Type 1", "类型1"), ("FLASH_SPIM_MODEL2", "Type 2", "类型2")]),
                  param("Size", "Flash Size (KB)", "闪存大小（KB）", B, BC, "integer", "4096", vmin="1", vmax="16384"),
                  param("FLASH_DA", "Scramble Range (bytes)", "加密范围（字节）", B, BC, "integer", "0", vmin="0",
                        vmax="16777216")]
        return simple(modes, sig, params, ["Type", "Size", "FLASH_DA"])
    params = [
        param("ClkDivision", "Clock Prescaler", "时钟分频", B, BC, "list", "QSPI_CLK_DIV_4",
              [("QSPI_CLK_DIV_%d" % d, str(d), str(d)) for d in (2, 3, 4, 5, 6, 8, 10, 12)]),
        param("SckMode", "Clock Mode", "时钟模式", B, BC, "list", "QSPI_SCK_MODE_0",
              [("QSPI_SCK_MODE_0", "Mode 0", "模式0"), ("QSPI_SCK_MODE_3", "Mode 3", "模式3")]),
        param("BusyOffsetConfig", "Busy Bit Offset", "忙状态位偏移", B, BC, "list", "QSPI_BUSY_OFFSET_0",
              [("QSPI_BUSY_OFFSET_%d" % n, "Bit %d" % n, "第%d位" % n) for n in range(8)]),
        param("DMARxThreshold", "DMA Receive Threshold", "DMA接收阈值", B, BC, "list", "QSPI_DMA_FIFO_THOD_WORD08",
              [("QSPI_DMA_FIFO_THOD_WORD%02d" % n, "%d Words" % n, "%d字" % n) for n in (8, 16, 32)]),
        param("DMATxThreshold", "DMA Transmit Threshold", "DMA发送阈值", B, BC, "list", "QSPI_DMA_FIFO_THOD_WORD08",
              [("QSPI_DMA_FIFO_THOD_WORD%02d" % n, "%d Words" % n, "%d字" % n) for n in (8, 16, 32)]),
        param("PortSwitch", "Operation Mode", "工作模式", B, BC, "list", "QSPI_PORT_XIP",
              [("QSPI_PORT_XIP", "Execute In Place", "直接执行"), ("QSPI_PORT_COMMAND", "Command", "命令模式")]),
        bool_param("XipCacheEnable", "XIP Cache", "XIP缓存", B, BC, default="TRUE",
                   condition="PortSwitch=QSPI_PORT_XIP"),
        bool_param("EncryptionEnable", "Encryption", "加密", B, BC),
    ]
    return simple(modes, sig, params, ["ClkDivision", "SckMode", "BusyOffsetConfig", "DMARxThreshold", "DMATxThreshold",
                                        "PortSwitch", "XipCacheEnable", "EncryptionEnable"])


def qspi(series=None):
    return quad_spi(series, "QSPI")


def spim(series=None):
    return quad_spi(series, "SPIM")


def i2sf(series=None):
    """The full-duplex audio interface I2SF5: an I2S with its own clock input and second data line."""
    sig = [ref_signal(s, OUT_PP) for s in ("WS", "CK", "SD", "SDEXT", "MCK")] + [ref_signal("CKIN", IN)]
    modes = [mode("Mode", "Mode", "模式", [
        submode("Half-Duplex Master", "Half-Duplex Master", "半双工主机", [("WS", None), ("CK", None), ("SD", None)],
                [DMA_TOKEN]),
        submode("Half-Duplex Slave", "Half-Duplex Slave", "半双工从机", [("WS", None), ("CK", None), ("SD", None)],
                [DMA_TOKEN]),
        submode("Full-Duplex Master", "Full-Duplex Master", "全双工主机",
                [("WS", None), ("CK", None), ("SD", None), ("SDEXT", None)], [DMA_TOKEN])]),
        mode("Master Clock Output", "Master Clock Output", "主时钟输出",
             [submode("Master Clock Output", "Master Clock Output", "主时钟输出", [("MCK", None)])]),
        mode("External Clock", "External Clock Input", "外部时钟输入",
             [submode("CKIN", "CKIN", "CKIN", [("CKIN", None)])])]
    params = _i2s_params(("8K", "16K", "32K", "48K", "96K", "192K"))
    params.append(bool_param("Full_Duplex_Enable", "Second Data Line", "第二数据线", B, BC, visible="false"))
    # The PCM frames sample on a chosen clock edge; the other protocols have no such setting.
    for standard in ("I2S_AUDIO_PROTOCOL_PCM_SHORT", "I2S_AUDIO_PROTOCOL_PCM_LONG"):
        params.append(param("PCM_Clock_Edge", "PCM Sample Clock", "PCM采样时钟", B, BC, "list",
                            "I2SF_PCM_SAMPLE_CLOCK_FALLING",
                            [("I2SF_PCM_SAMPLE_CLOCK_FALLING", "Falling Edge", "下降沿"),
                             ("I2SF_PCM_SAMPLE_CLOCK_RISING", "Rising Edge", "上升沿")],
                            condition="Standard=" + standard))
    extra = [refmode("Full-Duplex Master", "Mode", [("Full_Duplex_Enable", ["TRUE"])], P, P_CH),
             refmode("Master Clock Output", "Master Clock Output", [("MCLKOutput", ["TRUE"])], P, P_CH)]
    return simple(modes, sig, params, I2S_COMMON + ["PCM_Clock_Edge"], extra)


# ---- watchdogs, CRC, clock calibration --------------------------------------------------

def wdt(series=None):
    modes = [activated(semaphores=())]
    params = [
        param("Prescaler", "Prescaler", "分频系数", B, BC, "list", "WDT_CLK_DIV_4",
              [("WDT_CLK_DIV_%d" % d, str(d), str(d)) for d in (4, 8, 16, 32, 64, 128, 256)]),
        param("Reload", "Reload Value", "重装载值", B, BC, "integer", "4095", vmin="0", vmax="4095"),
        bool_param("Window", "Window", "窗口", B, BC),
        param("WindowValue", "Window Value", "窗口值", B, BC, "integer", "4095", vmin="0", vmax="4095",
              condition="Window=TRUE"),
    ]
    return simple(modes, [], params, ["Prescaler", "Reload", "Window", "WindowValue"])


def wwdt(series=None):
    modes = [activated(semaphores=())]
    params = [
        param("Prescaler", "Prescaler", "分频系数", B, BC, "list", "WWDT_PCLK1_DIV_4096",
              [("WWDT_PCLK1_DIV_%d" % d, str(d), str(d)) for d in (4096, 8192, 16384, 32768)]),
        param("Window", "Window Value", "窗口值", B, BC, "integer", "127", vmin="64", vmax="127"),
        param("Counter", "Counter Value", "计数值", B, BC, "integer", "127", vmin="64", vmax="127"),
        bool_param("EarlyWakeup", "Early Wake-Up Interrupt", "提前唤醒中断", B, BC),
    ]
    return simple(modes, [], params, ["Prescaler", "Window", "Counter", "EarlyWakeup"])


def crc(series=None):
    modes = [activated(semaphores=())]
    params = [
        # Hexadecimal values are written without "0x": the reader puts it in front.
        param("InitValue", "Initial Value", "初始值", B, BC, "hexadecimal", "FFFFFFFF", vmin="0", vmax="FFFFFFFF"),
        param("CRCPolynomialLength", "Polynomial Length", "多项式长度", B, BC, "list", "CRC_POLY_SIZE_32B",
              [("CRC_POLY_SIZE_%dB" % n, "%d Bits" % n, "%d位" % n) for n in (32, 16, 8, 7)]),
    ]
    for n, default, top in ((32, "04C11DB7", "FFFFFFFF"), (16, "8005", "FFFF"), (8, "07", "FF"), (7, "09", "7F")):
        params.append(param("CRCPolynomialValue_%d" % n, "Polynomial", "多项式", B, BC, "hexadecimal", default,
                            vmin="0", vmax=top, condition="CRCPolynomialLength=CRC_POLY_SIZE_%dB" % n))
    params += [
        param("InputDataReverseMode", "Input Data Reverse", "输入数据反转", B, BC, "list", "CRC_REVERSE_INPUT_NO_AFFECTE",
              [("CRC_REVERSE_INPUT_NO_AFFECTE", "None", "不反转"), ("CRC_REVERSE_INPUT_BY_BYTE", "By Byte", "按字节"),
               ("CRC_REVERSE_INPUT_BY_HALFWORD", "By Half-Word", "按半字"), ("CRC_REVERSE_INPUT_BY_WORD", "By Word", "按字")]),
        param("OutputDataReverseMode", "Output Data Reverse", "输出数据反转", B, BC, "list",
              "CRC_REVERSE_OUTPUT_NO_AFFECTE",
              [("CRC_REVERSE_OUTPUT_NO_AFFECTE", "None", "不反转"), ("CRC_REVERSE_OUTPUT_DATA", "Reversed", "反转")]),
    ]
    return simple(modes, [], params, ["InitValue", "CRCPolynomialLength", "CRCPolynomialValue_32",
                                       "CRCPolynomialValue_16", "CRCPolynomialValue_8", "CRCPolynomialValue_7",
                                       "InputDataReverseMode", "OutputDataReverseMode"])


def acc(series=None, sof=False):
    modes = [mode("Activated", "Calibration by USB start of frame", "根据USB帧起始校准",
                  [submode("Activated", "Calibration by USB start of frame", "根据USB帧起始校准")])]
    params = [
        param("Enable_Trim", "Calibration Mode", "校准模式", B, BC, "list", "ACC_CAL_HICKTRIM",
              [("ACC_CAL_HICKCAL", "Coarse (HICKCAL)", "粗调（HICKCAL）"), ("ACC_CAL_HICKTRIM", "Fine (HICKTRIM)", "微调（HICKTRIM）")]),
        param("StepValue", "Step", "步长", B, BC, "integer", "1", vmin="1", vmax="15"),
        bool_param("Interrupt", "Calibration Interrupt", "校准中断", B, BC),
    ]
    # The clock cycles counted per USB frame: below the window, the ideal count, above the window.
    for n, en, ch, default in ((1, "Lower Boundary", "下边界", "7980"), (2, "Ideal Count", "理想计数", "8000"),
                               (3, "Upper Boundary", "上边界", "8020")):
        params.append(param("Compare_%d" % n, en, ch, B, BC, "integer", default, vmin="0", vmax="65535"))
    common = ["Enable_Trim", "StepValue", "Interrupt", "Compare_1", "Compare_2", "Compare_3"]
    if sof:
        # Two OTG ports: the start of frame that the calibration counts by.
        params.append(param("SOF_Select", "Start Of Frame Source", "帧起始来源", B, BC, "list", "ACC_SOF_OTG1",
                            [("ACC_SOF_OTG1", "OTGFS1", "OTGFS1"), ("ACC_SOF_OTG2", "OTGFS2", "OTGFS2")]))
        common.append("SOF_Select")
    return simple(modes, [], params, common)


# ---- ADC common settings and camera interface (C650, C652) --------------------------------

def adc_common(series=None):
    """The settings the three converters share: how they combine, their clock and the common DMA."""
    modes = [activated("Common Settings", "公共设置", semaphores=())]
    combine = [("ADC_INDEPENDENT_MODE", "Independent Mode", "独立模式"),
               ("ADC_ORDINARY_SMLT_ONLY_ONESLAVE_MODE", "Ordinary Simultaneous, One Slave", "普通同步（一从）"),
               ("ADC_PREEMPT_SMLT_ONLY_ONESLAVE_MODE", "Preempted Simultaneous, One Slave", "抢占同步（一从）"),
               ("ADC_PREEMPT_INTERLTRIG_ONLY_ONESLAVE_MODE", "Preempted Alternate Trigger, One Slave",
                "抢占交替触发（一从）"),
               ("ADC_PREEMPT_SMLT_ONLY_TWOSLAVE_MODE", "Preempted Simultaneous, Two Slaves", "抢占同步（二从）"),
               ("ADC_PREEMPT_INTERLTRIG_ONLY_TWOSLAVE_MODE", "Preempted Alternate Trigger, Two Slaves",
                "抢占交替触发（二从）")]
    params = [
        param("Mode", "Combine Mode", "组合模式", B, BC, "list", "ADC_INDEPENDENT_MODE", combine),
        param("ClockPrescaler", "Clock Prescaler", "时钟分频", B, BC, "list", "ADC_HCLK_DIV_4",
              [("ADC_HCLK_DIV_%d" % n, "HCLK / %d" % n, "HCLK / %d" % n) for n in range(2, 7)]),
        param("DMATransferMode", "Common DMA Mode", "公共DMA模式", B, BC, "list", "ADC_COMMON_DMAMODE_DISABLE",
              [("ADC_COMMON_DMAMODE_DISABLE", "Disable", "禁用"), ("ADC_COMMON_DMAMODE_1", "Mode 1", "模式1"),
               ("ADC_COMMON_DMAMODE_2", "Mode 2", "模式2")]),
        param("DMARequestContinuation", "DMA Request Continuation", "DMA连续请求", B, BC, "list", "FALSE",
              [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]),
        param("SamplingIntervalOordinaryShift", "Shift Sampling Interval", "移位采样间隔", B, BC, "list",
              "ADC_SAMPLING_INTERVAL_5CYCLES",
              [("ADC_SAMPLING_INTERVAL_%dCYCLES" % n, "%d Cycles" % n, "%d周期" % n) for n in (5, 6, 7)]),
        param("TemperatureVINTRV", "Temperature Sensor and Vintrv", "温度传感器和内部参考电压", B, BC, "list",
              "FALSE", [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]),
        bool_param("VBAT", "Battery Voltage", "电池电压", B, BC),
    ]
    return simple(modes, [], params, [p.get("Name") for p in params])


def dvp(series=None):
    """The camera interface: eight data lines with the pixel clock and the two synchronisation lines
    (hardware synchronisation) or the pixel clock alone (embedded codes); the basic settings, the
    cropping window, the basic and enhanced capture and drop, scaling, frame rate, binarisation and
    the unused input bits, under the names the emitter reads."""
    data = ["D%d" % n for n in range(8)]
    sig = [ref_signal(s, IN) for s in data + ["PCLK", "HSYNC", "VSYNC"]]
    external, embedded = "Slave 8 bits External Synchro", "Slave 8 bits Embedded Synchro"
    modes = [mode("Mode", "Mode", "模式", [
        submode(external, external, "从模式8位外部同步", [(s, None) for s in data + ["PCLK", "HSYNC", "VSYNC"]],
                [DMA_TOKEN]),
        submode(embedded, embedded, "从模式8位内嵌同步", [(s, None) for s in data + ["PCLK"]], [DMA_TOKEN])])]
    W, WC = "Cropping Window", "裁剪窗口"
    S, SC = "Embedded Synchronisation", "内嵌同步"
    E, EC = "Enhanced Functions", "增强功能"

    def choice(name, en, ch, group_en, group_ch, values, **kw):
        return param(name, en, ch, group_en, group_ch, "list", values[0][0], values, **kw)

    def number(name, en, ch, group_en, group_ch, default, top, **kw):
        return param(name, en, ch, group_en, group_ch, "integer", default, vmin="0", vmax=str(top), **kw)

    enabled = [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]
    params = [
        param("Mode", "Synchronisation", "同步方式", B, BC, "list", "DVP_SYNC_MODE_HARDWARE",
              [("DVP_SYNC_MODE_HARDWARE", "Hardware", "硬件同步"), ("DVP_SYNC_MODE_EMBEDDED", "Embedded Codes", "内嵌码同步")],
              visible="false"),
        choice("PixelDataLength", "Pixel Data Length", "像素数据长度", B, BC,
               [("DVP_PIXEL_DATA_LENGTH_%d" % n, "%d Bits" % n, "%d位" % n) for n in (8, 10, 12, 14)]),
        choice("Capture_Function_Mode", "Capture Mode", "捕获模式", B, BC,
               [("DVP_CAP_FUNC_MODE_CONTINUOUS", "Continuous", "连续"), ("DVP_CAP_FUNC_MODE_SINGLE", "Snapshot", "单帧")]),
        choice("PCLK_Polarity", "Pixel Clock Polarity", "像素时钟极性", B, BC,
               [("DVP_CLK_POLARITY_RISING", "Rising", "上升沿"), ("DVP_CLK_POLARITY_FALLING", "Falling", "下降沿")]),
        choice("HSYNC_Polarity", "Horizontal Synchro Polarity", "行同步极性", B, BC,
               [("DVP_HSYNC_POLARITY_HIGH", "High", "高"), ("DVP_HSYNC_POLARITY_LOW", "Low", "低")]),
        choice("VSYNC_Polarity", "Vertical Synchro Polarity", "场同步极性", B, BC,
               [("DVP_VSYNC_POLARITY_LOW", "Low", "低"), ("DVP_VSYNC_POLARITY_HIGH", "High", "高")]),
        choice("BasicFrame_Rate_Control", "Frame Rate", "帧率", B, BC,
               [("DVP_BFRC_ALL", "All Frames", "全部帧"), ("DVP_BFRC_HALF", "One In Two", "二取一"),
                ("DVP_BFRC_QUARTER", "One In Four", "四取一")]),
        choice("HSYNC_Event_Interrupt_Definition", "Horizontal Synchro Event", "行同步事件", B, BC,
               [("DVP_HSYNC_INT_SET_EDGE", "Edge", "边沿"), ("DVP_HSYNC_INT_SET_LEVEL", "Level", "电平")]),
        choice("VSYNC_Event_Interrupt_Definition", "Vertical Synchro Event", "场同步事件", B, BC,
               [("DVP_VSYNC_INT_SET_EDGE", "Edge", "边沿"), ("DVP_VSYNC_INT_SET_LEVEL", "Level", "电平")]),
        bool_param("JPEG_Format", "JPEG Format", "JPEG格式", B, BC),
        choice("DMA_Burst_Transaction", "DMA Burst", "DMA突发", B, BC,
               [("DVP_DMA_BURST_SINGLE", "Single", "单次"), ("DVP_DMA_BURST_4", "4 Beats", "4拍"),
                ("DVP_DMA_BURST_8", "8 Beats", "8拍"), ("DVP_DMA_BURST_16", "16 Beats", "16拍")]),
        bool_param("Cropping_Window", "Cropping Window", "裁剪窗口", W, WC),
        number("Horizontal_Start", "Horizontal Start", "水平起点", W, WC, "0", 8191, condition="Cropping_Window=TRUE"),
        number("Vertical_Start", "Vertical Start", "垂直起点", W, WC, "0", 8191, condition="Cropping_Window=TRUE"),
        number("Horizontal_Pixel_Number", "Pixels Per Line", "每行像素数", W, WC, "640", 16383,
               condition="Cropping_Window=TRUE"),
        number("Vertical_Line_Number", "Lines", "行数", W, WC, "480", 16383, condition="Cropping_Window=TRUE"),
        choice("Number_Pixel_Bytes", "Bytes Per Pixel", "每像素字节数", W, WC,
               [("DVP_WINDOW_CROP_BYTES_%d" % n, "%d" % n, "%d" % n) for n in (1, 2, 4)],
               condition="Cropping_Window=TRUE"),
    ]
    for name, en, ch, default in (("Frame_Start_Sync_Code", "Frame Start Code", "帧起始码", "255"),
                                  ("Frame_End_Sync_Code", "Frame End Code", "帧结束码", "255"),
                                  ("Line_Start_Sync_Code", "Line Start Code", "行起始码", "255"),
                                  ("Line_End_Sync_Code", "Line End Code", "行结束码", "255")):
        params.append(number(name, en, ch, S, SC, default, 255))
    params += [
        choice("Basic_PCDC", "Pixels Captured", "像素捕获", B, BC,
               [("DVP_PCDC_ALL", "All", "全部"), ("DVP_PCDC_ONE_IN_TWO", "One In Two", "二取一"),
                ("DVP_PCDC_ONE_IN_FOUR", "One In Four", "四取一")]),
        choice("Basic_PCDS", "First Pixel", "首像素", B, BC,
               [("DVP_PCDS_CAP_FIRST", "Captured", "捕获"), ("DVP_PCDS_DROP_FIRST", "Dropped", "丢弃")]),
        choice("Basic_LCDC", "Lines Captured", "行捕获", B, BC,
               [("DVP_LCDC_ALL", "All", "全部"), ("DVP_LCDC_ONE_IN_TWO", "One In Two", "二取一")]),
        choice("Basic_LCDS", "First Line", "首行", B, BC,
               [("DVP_LCDS_CAP_FIRST", "Captured", "捕获"), ("DVP_LCDS_DROP_FIRST", "Dropped", "丢弃")]),
        choice("Basic_PCDES", "Extended Pixel Capture", "扩展像素捕获", B, BC,
               [("DVP_PCDES_CAP_FIRST", "First Byte Captured", "首字节捕获"),
                ("DVP_PCDES_DROP_FIRST", "First Byte Dropped", "首字节丢弃")]),
        # Off, the management keeps the bypass format, which the emitter writes in its place.
        param("Enhanced_Data_Format_Management", "Data Format Management", "数据格式管理", E, EC, "list",
              "DVP_EFDF_BYPASS", [("DVP_EFDF_BYPASS", "Disable", "禁用"), ("TRUE", "Enable", "使能")]),
        choice("Enhanced_Data_Format", "Data Format", "数据格式", E, EC,
               [("DVP_EFDF_YUV422_UYVY", "YUV422 UYVY", "YUV422 UYVY"), ("DVP_EFDF_YUV422_YUYV", "YUV422 YUYV", "YUV422 YUYV"),
                ("DVP_EFDF_RGB565_555", "RGB565/555", "RGB565/555"), ("DVP_EFDF_Y8", "Y8", "Y8")],
               condition="Enhanced_Data_Format_Management=TRUE"),
        bool_param("Enhanced_Image_Scaling_Resize", "Scaling", "缩放", E, EC),
    ]
    for name, en, ch in (("Horizontal_Scaling_Resize_Source_Factor", "Source Width", "源宽度"),
                         ("Horizontal_Scaling_Resize_Target_Factor", "Target Width", "目标宽度"),
                         ("Vertical_Scaling_Resize_Source_Factor", "Source Height", "源高度"),
                         ("Vertical_Scaling_Resize_Target_Factor", "Target Height", "目标高度")):
        params.append(number(name, en, ch, E, EC, "1", 8191, condition="Enhanced_Image_Scaling_Resize=TRUE"))
    params += [
        bool_param("Enhanced_Frame_Rate_Control", "Frame Rate Control", "帧率控制", E, EC),
        number("Frame_Rate_Contorl_Source_Factor", "Source Frames", "源帧数", E, EC, "1", 31,
               condition="Enhanced_Frame_Rate_Control=TRUE"),
        number("Frame_Rate_Contorl_Target_Factor", "Target Frames", "目标帧数", E, EC, "1", 31,
               condition="Enhanced_Frame_Rate_Control=TRUE"),
        bool_param("Monochrome_Image_Binarization", "Monochrome Binarisation", "单色二值化", E, EC),
        number("Monochrome_Image_Binarization_Threshold", "Threshold", "阈值", E, EC, "128", 255,
               condition="Monochrome_Image_Binarization=TRUE"),
        choice("Input_Data_Unused_Setting", "Unused Input Bits", "未用输入位", E, EC,
               [("DVP_IDUS_MSB", "Most Significant", "高位"), ("DVP_IDUS_LSB", "Least Significant", "低位")]),
        choice("Input_Data_Unused_Bit_Number", "Unused Bit Count", "未用位数", E, EC,
               [("DVP_IDUN_%d" % n, "%d" % n, "%d" % n) for n in (0, 2, 4, 6)]),
    ]
    sync = ["Frame_Start_Sync_Code", "Frame_End_Sync_Code", "Line_Start_Sync_Code", "Line_End_Sync_Code"]
    common = [p.get("Name") for p in params if p.get("Name") not in ["Mode", "HSYNC_Polarity", "VSYNC_Polarity"] + sync]
    extra = [refmode(external, "Mode", [("Mode", ["DVP_SYNC_MODE_HARDWARE"]), "HSYNC_Polarity", "VSYNC_Polarity"],
                     P, P_CH),
             refmode(embedded, "Mode", [("Mode", ["DVP_SYNC_MODE_EMBEDDED"])] + sync, P, P_CH)]
    return simple(modes, sig, params, common, extra)


# ---- real-time clocks, power, external interrupts, system configuration ------------------

def rtc(series=None):
    sig = [ref_signal("TAMPER", IN), ref_signal("OUT", OUT_PP)]
    modes = [activated("Activate Clock Source", "使能时钟源", semaphores=()),
             mode("Tamper", "Tamper", "侵入检测", [submode("Tamper", "Tamper", "侵入检测", [("TAMPER", None)])]),
             mode("RTCOutput", "RTC Output", "RTC输出", [submode("RTCOutput", "Output on the TAMPER pin", "在TAMPER引脚输出",
                                                                [("OUT", None)])])]
    T, TC = "Time", "时间"
    A, AC = "Alarm", "闹钟"
    params = [param("AsynchPrediv", "Prescaler", "预分频", B, BC, "integer", "32767", vmin="0", vmax="1048575")]
    for name, en, ch, top in (("Hours", "Hours", "时", 23), ("Minutes", "Minutes", "分", 59), ("Seconds", "Seconds", "秒", 59)):
        params.append(param(name, en, ch, T, TC, "integer", "0", vmin="0", vmax=str(top)))
        params.append(param(name + "_A", en, ch, A, AC, "integer", "0", vmin="0", vmax=str(top)))
    for name, en, ch, lo, top, default in (("Year", "Year", "年", 0, 99, 0), ("Month", "Month", "月", 1, 12, 1),
                                            ("Date", "Date", "日", 1, 31, 1)):
        params.append(param(name, en, ch, T, TC, "integer", str(default), vmin=str(lo), vmax=str(top)))
        params.append(param(name + "_A", en, ch, A, AC, "integer", str(default), vmin=str(lo), vmax=str(top)))
    params += [
        enable_param("InterruptAlarm", "Alarm Interrupt", "闹钟中断", A, AC),
        # The tamper mode names its signal; the emitter keeps the tamper set-up for it.
        param("Tamper", "Tamper Detection", "侵入检测", B, BC, "string", "", visible="false"),
        param("Tamper_Trigger_Edge", "Tamper Level", "侵入检测电平", B, BC, "list", "BPR_TAMPER_INVALID_HIGH",
              [("BPR_TAMPER_INVALID_HIGH", "High", "高电平"), ("BPR_TAMPER_INVALID_LOW", "Low", "低电平")]),
        enable_param("InterruptTamper", "Tamper Interrupt", "侵入检测中断", B, BC),
        param("RTCOutput", "Output", "输出", B, BC, "list", "BPR_RTC_OUTPUT_NONE",
              [("BPR_RTC_OUTPUT_NONE", "None", "无"), ("BPR_RTC_OUTPUT_CLOCK_CAL_BEFORE", "Calibration Clock", "校准时钟"),
               ("BPR_RTC_OUTPUT_ALARM", "Alarm Pulse", "闹钟脉冲"), ("BPR_RTC_OUTPUT_SECOND", "Second Pulse", "秒脉冲")]),
    ]
    common = ["AsynchPrediv", "Hours", "Minutes", "Seconds", "Year", "Month", "Date", "Hours_A", "Minutes_A",
              "Seconds_A", "Year_A", "Month_A", "Date_A", "InterruptAlarm", "RTCOutput"]
    extra = [refmode("Tamper", "Tamper", [("Tamper", ["RTC_TAMPER"]), "Tamper_Trigger_Edge", "InterruptTamper"], P, P_CH)]
    return simple(modes, sig, params, common, extra)


def ertc(series=None):
    sig = [ref_signal("OUT", OUT_PP), ref_signal("TAMP1", IN), ref_signal("TAMP2", IN), ref_signal("REFIN", IN)]
    modes = [activated("Activate Clock Source", "使能时钟源", semaphores=()),
             mode("Calendar", "Activate Calendar", "使能日历", [submode("Calendar", "Calendar", "日历")]),
             mode("Alarm A", "Alarm A", "闹钟A", [submode("Alarm A", "Internal Alarm A", "内部闹钟A")]),
             mode("Alarm B", "Alarm B", "闹钟B", [submode("Alarm B", "Internal Alarm B", "内部闹钟B")]),
             mode("WakeUp", "Wake-Up Timer", "唤醒定时器", [submode("WakeUp", "Internal Wake-Up", "内部唤醒")]),
             mode("Timestamp", "Timestamp", "时间戳", [submode("Timestamp", "Timestamp", "时间戳")]),
             mode("Tamper 1", "Tamper 1", "侵入检测1", [submode("Tamper 1", "Tamper 1", "侵入检测1", [("TAMP1", None)])]),
             mode("Tamper 2", "Tamper 2", "侵入检测2", [submode("Tamper 2", "Tamper 2", "侵入检测2", [("TAMP2", None)])]),
             mode("Output", "Output", "输出", [submode("ERTC_OUT", "Output", "输出", [("OUT", None)])]),
             mode("Calibration", "Calibration Output", "校准输出",
                  [submode("Calibration", "Calibration Output", "校准输出", [("OUT", None)])]),
             mode("Reference", "Reference Clock Input", "参考时钟输入",
                  [submode("REFIN", "Reference Clock Input", "参考时钟输入", [("REFIN", None)])])]
    T, TC = "Time", "时间"
    W, WC = "Wake-Up Timer", "唤醒定时器"
    S, SC = "Timestamp", "时间戳"
    K, KC = "Tamper", "侵入检测"
    O, OC = "Output", "输出"

    def clock(prefix, suffix, group, gch):
        """Hours in the chosen format, minutes, seconds and the AM/PM flag of a time or an alarm."""
        return [
            param("Hours_24" + suffix, "Hours", "时", group, gch, "integer", "0", vmin="0", vmax="23",
                  condition="HourFormat=ERTC_HOUR_MODE_24"),
            param("Hours_12" + suffix, "Hours", "时", group, gch, "integer", "12", vmin="1", vmax="12",
                  condition="HourFormat=ERTC_HOUR_MODE_12"),
            param("Minutes" + suffix, "Minutes", "分", group, gch, "integer", "0", vmin="0", vmax="59"),
            param("Seconds" + suffix, "Seconds", "秒", group, gch, "integer", "0", vmin="0", vmax="59"),
            param("TimeFormat" + suffix, "AM/PM", "上午/下午", group, gch, "list", "ERTC_AM",
                  [("ERTC_AM", "AM", "上午"), ("ERTC_PM", "PM", "下午")]),
        ]
    params = [
        param("HourFormat", "Hour Format", "小时格式", T, TC, "list", "ERTC_HOUR_MODE_24",
              [("ERTC_HOUR_MODE_24", "24 Hours", "24小时"), ("ERTC_HOUR_MODE_12", "12 Hours", "12小时")]),
        param("AsynchPrediv", "Asynchronous Prescaler", "异步预分频", B, BC, "integer", "127", vmin="0", vmax="127"),
        param("SynchPrediv", "Synchronous Prescaler", "同步预分频", B, BC, "integer", "255", vmin="0", vmax="32767"),
        param("OutPutType", "Output Type", "输出类型", O, OC, "list", "ERTC_OUTPUT_TYPE_OPEN_DRAIN",
              [("ERTC_OUTPUT_TYPE_OPEN_DRAIN", "Open Drain", "开漏"), ("ERTC_OUTPUT_TYPE_PUSH_PULL", "Push Pull", "推挽")]),
        param("OutPutPolarity", "Output Polarity", "输出极性", O, OC, "list", "ERTC_OUTPUT_POLARITY_HIGH",
              [("ERTC_OUTPUT_POLARITY_HIGH", "High", "高"), ("ERTC_OUTPUT_POLARITY_LOW", "Low", "低")]),
        param("OutPut_Source", "Output Signal", "输出信号", O, OC, "list", "ERTC_OUTPUT_ALARM_A",
              [("ERTC_OUTPUT_ALARM_A", "Alarm A", "闹钟A"), ("ERTC_OUTPUT_ALARM_B", "Alarm B", "闹钟B"),
               ("ERTC_OUTPUT_WAKEUP", "Wake-Up", "唤醒")]),
        enable_param("InterruptAlarmA", "Alarm A Interrupt", "闹钟A中断", B, BC),
        enable_param("InterruptAlarmB", "Alarm B Interrupt", "闹钟B中断", B, BC),
        enable_param("InterruptTamper", "Tamper Interrupt", "侵入检测中断", B, BC),
        enable_param("InterruptTimestamp", "Time Stamp Interrupt", "时间戳中断", B, BC),
        enable_param("InterruptWakeupTimer", "Wake-Up Timer Interrupt", "唤醒定时器中断", B, BC),
        # The calendar: its time, daylight saving and date.
        param("DayLightSaving", "Daylight Saving", "夏令时", T, TC, "list", "ERTC_DST_NONE",
              [("ERTC_DST_NONE", "None", "无"), ("ERTC_DST_ADD_1H", "Add One Hour", "加一小时"),
               ("ERTC_DST_DEC_1H", "Subtract One Hour", "减一小时")]),
        param("StoreOperation", "Store Operation", "存储操作", T, TC, "list", "ERTC_DST_SAVE_0",
              [("ERTC_DST_SAVE_0", "Reset", "复位"), ("ERTC_DST_SAVE_1", "Set", "置位")]),
        param("Year", "Year", "年", T, TC, "integer", "0", vmin="0", vmax="99"),
        param("Month", "Month", "月", T, TC, "integer", "1", vmin="1", vmax="12"),
        param("Date", "Date", "日", T, TC, "integer", "1", vmin="1", vmax="31"),
        param("WeekDay", "Week Day", "星期", T, TC, "integer", "1", vmin="1", vmax="7"),
    ] + clock("", "", T, TC)
    calendar = ["Hours_24", "Hours_12", "Minutes", "Seconds", "TimeFormat", "DayLightSaving", "StoreOperation", "Year",
                "Month", "Date", "WeekDay"]
    extra = [refmode("Calendar", "Calendar", calendar, P, P_CH)]
    for x in "AB":
        A, AC = "Alarm " + x, "闹钟" + x
        s = "_" + x
        params += [param("Alarm" + s, "Alarm " + x, "闹钟" + x, A, AC, "string", "", visible="false")]
        params += clock("", s, A, AC)
        params += [param("AlarmMask%s%s" % (field, s), "Ignore " + en, "屏蔽" + ch, A, AC, "list", "ERTC_ALARM_MASK_NONE",
                         [("ERTC_ALARM_MASK_NONE", "No", "否"), (mask, "Yes", "是")])
                   for field, en, ch, mask in (("DateWeekDay", "Date or Week Day", "日期或星期", "ERTC_ALARM_MASK_DATE_WEEK"),
                                               ("Hours", "Hours", "时", "ERTC_ALARM_MASK_HOUR"),
                                               ("Minutes", "Minutes", "分", "ERTC_ALARM_MASK_MIN"),
                                               ("Seconds", "Seconds", "秒", "ERTC_ALARM_MASK_SEC"))]
        params += [
            param("AlarmDateWeekDaySel" + s, "Date or Week Day", "日期或星期", A, AC, "list", "ERTC_SLECT_DATE",
                  [("ERTC_SLECT_DATE", "Date", "日期"), ("ERTC_SLECT_WEEK", "Week Day", "星期")]),
            param("AlarmDateWeekDay" + s, "Day", "日", A, AC, "integer", "1", vmin="1", vmax="31"),
            param("SubSeconds" + s, "Sub Seconds", "亚秒", A, AC, "integer", "0", vmin="0", vmax="32767"),
            param("AlarmSubSecondMask" + s, "Sub Second Mask", "亚秒屏蔽", A, AC, "list", "ERTC_ALARM_SBS_MASK_ALL",
                  [("ERTC_ALARM_SBS_MASK_ALL", "All", "全部"), ("ERTC_ALARM_SBS_MASK_14_1", "Bits 14 to 1", "位14至1"),
                   ("ERTC_ALARM_SBS_MASK_NONE", "None", "无")]),
        ]
        extra.append(refmode("Alarm " + x, "Alarm " + x,
                             [("Alarm" + s, ["ERTC_ALARM_" + x])]
                             + [n + s for n in ("Hours_24", "Hours_12", "Minutes", "Seconds", "TimeFormat",
                                                "AlarmMaskDateWeekDay", "AlarmMaskHours", "AlarmMaskMinutes",
                                                "AlarmMaskSeconds", "AlarmDateWeekDaySel", "AlarmDateWeekDay",
                                                "SubSeconds", "AlarmSubSecondMask")], P, P_CH))
    params += [
        param("ClockSourceSelect", "Wake-Up Clock", "唤醒时钟", W, WC, "list", "ERTC_WAT_CLK_ERTCCLK_DIV16",
              [("ERTC_WAT_CLK_ERTCCLK_DIV%d" % d, "ERTC Clock / %d" % d, "ERTC时钟/%d" % d) for d in (16, 8, 4, 2)]
              + [("ERTC_WAT_CLK_CK_B_16BITS", "1 Hz, 16-Bit Counter", "1 Hz，16位计数"),
                 ("ERTC_WAT_CLK_CK_B_17BITS", "1 Hz, 17-Bit Counter", "1 Hz，17位计数")]),
        param("Counter", "Wake-Up Counter", "唤醒计数", W, WC, "integer", "0", vmin="0", vmax="65535"),
        param("Timestamp", "Timestamp Pin", "时间戳引脚", S, SC, "list", "ERTC_PIN_PC13",
              [("ERTC_PIN_PC13", "PC13", "PC13"), ("ERTC_PIN_PA0", "PA0", "PA0")]),
        param("TimeStampEdge", "Timestamp Edge", "时间戳边沿", S, SC, "list", "ERTC_TIMESTAMP_EDGE_RISING",
              [("ERTC_TIMESTAMP_EDGE_RISING", "Rising", "上升沿"), ("ERTC_TIMESTAMP_EDGE_FALLING", "Falling", "下降沿")]),
        param("Filter", "Tamper Filter", "侵入检测滤波", K, KC, "list", "ERTC_TAMPER_FILTER_DISABLE",
              [("ERTC_TAMPER_FILTER_DISABLE", "None", "无"), ("ERTC_TAMPER_FILTER_2", "2 Samples", "2次采样"),
               ("ERTC_TAMPER_FILTER_4", "4 Samples", "4次采样"), ("ERTC_TAMPER_FILTER_8", "8 Samples", "8次采样")]),
        param("SamplingFrequency", "Sampling Frequency", "采样频率", K, KC, "list", "ERTC_TAMPER_FREQ_DIV_32768",
              [("ERTC_TAMPER_FREQ_DIV_%d" % d, "ERTC Clock / %d" % d, "ERTC时钟/%d" % d)
               for d in (32768, 16384, 8192, 4096, 2048, 1024, 512, 256)]),
        param("PrechargeDuration", "Precharge Duration", "预充电时间", K, KC, "list", "ERTC_TAMPER_PR_1_ERTCCLK",
              [("ERTC_TAMPER_PR_%d_ERTCCLK" % d, "%d Cycles" % d, "%d个周期" % d) for d in (1, 2, 4, 8)]),
        bool_param("TamperPullUp", "Pull-Up", "上拉", K, KC, default="TRUE"),
        bool_param("TimeStampOnTamperDetection", "Timestamp on Tamper", "侵入时记录时间戳", K, KC),
        param("Tamper1Enable", "Tamper 1 Pin", "侵入检测1引脚", K, KC, "list", "ERTC_PIN_PC13",
              [("ERTC_PIN_PC13", "PC13", "PC13"), ("ERTC_PIN_PA0", "PA0", "PA0")]),
        param("CalibOutput", "Calibration Output", "校准输出", O, OC, "list", "ERTC_CAL_OUTPUT_512HZ",
              [("ERTC_CAL_OUTPUT_512HZ", "512 Hz", "512 Hz"), ("ERTC_CAL_OUTPUT_1HZ", "1 Hz", "1 Hz")]),
        enable_param("RefClockDetection", "Reference Clock Detection", "参考时钟检测", B, BC, visible="false"),
    ]
    for n in (1, 2):
        params += [param("Tamper_%d" % n, "Tamper %d" % n, "侵入检测%d" % n, K, KC, "string", "", visible="false"),
                   param("Trigger_%d" % n, "Tamper %d Edge" % n, "侵入检测%d边沿" % n, K, KC, "list", "ERTC_TAMPER_EDGE_RISING",
                         [("ERTC_TAMPER_EDGE_RISING", "Rising", "上升沿"), ("ERTC_TAMPER_EDGE_FALLING", "Falling", "下降沿"),
                          ("ERTC_TAMPER_EDGE_LOW", "Low Level", "低电平"), ("ERTC_TAMPER_EDGE_HIGH", "High Level", "高电平")])]
        extra.append(refmode("Tamper %d" % n, "Tamper %d" % n, [("Tamper_%d" % n, ["ERTC_TAMPER_%d" % n]),
                                                               "Trigger_%d" % n] + (["Tamper1Enable"] if n == 1 else []),
                             P, P_CH))
    # The output carries one source: each of the three settings the emitter compares holds its
    # source only when it is the chosen one.
    for name, source in (("OutPut_Alarm_A", "ERTC_OUTPUT_ALARM_A"), ("OutPut_Alarm_B", "ERTC_OUTPUT_ALARM_B"),
                         ("OutPut_Wakeup", "ERTC_OUTPUT_WAKEUP")):
        params += [param(name, "Output Source", "输出源", O, OC, "string", source, visible="false",
                         condition="OutPut_Source=" + source),
                   param(name, "Output Source", "输出源", O, OC, "string", "ERTC_OUTPUT_DISABLE", visible="false")]
    extra += [refmode("WakeUp", "WakeUp", ["ClockSourceSelect", "Counter"], P, P_CH),
              refmode("Timestamp", "Timestamp", ["Timestamp", "TimeStampEdge"], P, P_CH),
              refmode("ERTC_OUT", "Output", ["OutPut_Source", "OutPut_Alarm_A", "OutPut_Alarm_B", "OutPut_Wakeup"], P, P_CH),
              refmode("Calibration", "Calibration", ["CalibOutput"], P, P_CH),
              refmode("REFIN", "Reference", [("RefClockDetection", ["ENABLE"])], P, P_CH)]
    common = ["HourFormat", "AsynchPrediv", "SynchPrediv", "OutPutType", "OutPutPolarity", "InterruptAlarmA",
              "InterruptAlarmB", "InterruptTamper", "InterruptTimestamp", "InterruptWakeupTimer", "Filter",
              "SamplingFrequency", "PrechargeDuration", "TamperPullUp", "TimeStampOnTamperDetection"]
    return simple(modes, sig, params, common, extra)


def pwc(series=None):
    # Wake-up pin signal names carry "WKUP", so they are read as they stand (no instance prefix).
    pins = series.wakeup_pins if series else (1,)
    sig = [ref_signal("PWC_WKUP%d" % n, IN) for n in pins]
    modes = [mode("Wake-Up %d" % n, "Wake-Up %d" % n, "唤醒引脚%d" % n,
                  [submode("Wkup%d" % n, "Wake-Up pin %d" % n, "唤醒引脚%d" % n, [("PWC_WKUP%d" % n, None)])])
             for n in pins]
    modes.append(mode("Voltage Monitoring", "Power Voltage Monitoring", "电源电压监测",
                      [submode("Voltage Monitoring", "Power Voltage Monitoring", "电源电压监测")]))
    params = [param("Wkup%d" % n, "Wake-Up pin %d" % n, "唤醒引脚%d" % n, B, BC, "string", "", visible="false")
              for n in pins]
    params += [
        bool_param("VoltageMonitoring", "Voltage Monitoring", "电压监测", B, BC, visible="false"),
        param("BoundarySelect", "Voltage Threshold", "电压阈值", B, BC, "list", "PWC_PVM_VOLTAGE_2V9",
              [("PWC_PVM_VOLTAGE_2V%d" % n, "2.%d V" % n, "2.%d V" % n) for n in range(3, 10)]),
        param("TriggerPolarity", "Trigger Edge", "触发边沿", B, BC, "list", "EXINT_TRIGGER_RISING_EDGE",
              [("EXINT_TRIGGER_RISING_EDGE", "Rising", "上升沿"), ("EXINT_TRIGGER_FALLING_EDGE", "Falling", "下降沿"),
               ("EXINT_TRIGGER_BOTH_EDGE", "Both", "双边沿")]),
        param("InterruptEvent", "Line Mode", "线路模式", B, BC, "list", "EXINT_LINE_INTERRUPUT",
              [("EXINT_LINE_INTERRUPUT", "Interrupt", "中断"), ("EXINT_LINE_EVENT", "Event", "事件")]),
    ]
    extra = [refmode("Wkup%d" % n, "Wake-Up %d" % n, [("Wkup%d" % n, ["PWC_WAKEUP_PIN_%d" % n])], P, P_CH)
             for n in pins]
    extra.append(refmode("Voltage Monitoring", "Voltage Monitoring", [("VoltageMonitoring", ["TRUE"]), "BoundarySelect",
                                                                     "TriggerPolarity", "InterruptEvent"], P, P_CH))
    return simple(modes, sig, params, [], extra)


def exint(series=None):
    # Line signals carry "EXINT", so they are read as they stand (no instance prefix).
    sig = [ref_signal("EXINT%d" % n, "GPIO_EXINT") for n in range(16)]
    modes = [mode("EXINT%d" % n, "EXINT%d" % n, "EXINT%d" % n,
                  [submode("EXINT%d" % n, "External interrupt line %d" % n, "外部中断线%d" % n,
                           [("EXINT%d" % n, None)], [DMA_TOKEN])]) for n in range(16)]
    params, extra = [], []
    for n in range(16):
        G, GC = "EXINT%d" % n, "EXINT%d" % n
        params += [
            param("InterruptEvent_%d" % n, "Line Mode", "线路模式", G, GC, "list", "EXINT_LINE_INTERRUPUT",
                  [("EXINT_LINE_INTERRUPUT", "Interrupt", "中断"), ("EXINT_LINE_EVENT", "Event", "事件")]),
            param("TriggerPolarity_%d" % n, "Trigger Edge", "触发边沿", G, GC, "list", "EXINT_TRIGGER_RISING_EDGE",
                  [("EXINT_TRIGGER_RISING_EDGE", "Rising", "上升沿"), ("EXINT_TRIGGER_FALLING_EDGE", "Falling", "下降沿"),
                   ("EXINT_TRIGGER_BOTH_EDGE", "Both", "双边沿")]),
        ]
        extra.append(refmode("EXINT%d" % n, "EXINT%d" % n, ["InterruptEvent_%d" % n, "TriggerPolarity_%d" % n], G, GC))
    return simple(modes, sig, params, [], extra)


# The pins whose drive the 288 MHz series can raise to ultra strength, in the order the page shows them.
ULTRA_PINS = ("PF15", "PF14", "PD15", "PD14", "PD13", "PD12", "PB10", "PB9", "PB3")


def remap_box(name, ch, signal=None):
    """A check box of the SCFG page: its mode, and the mode's hidden switch of the same name, "TRUE"
    while the box is ticked (the code emitters read the switch, the pin view the box). A box with a
    virtual signal is offered only where the package has the pin the signal stands for."""
    return (mode(name, name, ch, [submode(name, name, ch, [(signal, None)] if signal else [])]),
            refmode(name, name, [(name, ["TRUE"])], P, P_CH),
            param(name, name, ch, B, BC, "string", "FALSE", visible="false"))


def scfg(series=None, remap=False, ultra=("PB3", "PB9", "PB10"), sram_lock=True, locks=True, duplex=True, cpu_lock=True):
    # With `remap`, the first check box lets PA11 and PA12 stand in for PA9 and PA10 (the pin view
    # follows it). Without `locks` or `duplex` the page lacks the lock switches or the I2S
    # full-duplex pairing, which the family's code does not write. The locks and the strongly driven
    # pins are check boxes of the mode area: the page has no parameter tabs, so a switch among its
    # parameters could not be set.
    box = remap_box("PA11 PA12 remap", "PA11 PA12重映射")
    switches = ([remap_box(name, ch) for name, ch in
                 ([("PVM lock enable", "锁定电压监测")] + ([("SRAM lock enable", "锁定SRAM奇偶错误")] if sram_lock else [])
                  + ([("CPU lock enable", "锁定内核锁死")] if cpu_lock else []) if locks else [])]
                + [remap_box("%s Ultra Strength" % p, "%s超强驱动" % p, "VS_%sUltra" % p) for p in ultra])
    modes = ([box[0]] if remap else []) + [activated(semaphores=())] + ([
             mode("I2S Full Duplex", "I2S Full Duplex", "I2S全双工", [
                 submode("I2S2", "I2S2 with its extension", "I2S2及其扩展", [], ["I2S2_FULL_DUPLEX"]),
                 submode("I2S3", "I2S3 with its extension", "I2S3及其扩展", [], ["I2S3_FULL_DUPLEX"])])] if duplex else [])
    modes += [m for m, _, _ in switches]
    # The full-duplex choice grants a semaphore that picks its definition; without one it is none.
    params = [param("I2SFullDuplex", "I2S Full Duplex", "I2S全双工", B, BC, "list", value,
                    [("SCFG_FULL_DUPLEX_I2S_NONE", "None", "无"), ("SCFG_FULL_DUPLEX_I2S2", "I2S2", "I2S2"),
                     ("SCFG_FULL_DUPLEX_I2S3", "I2S3", "I2S3")], visible="false", condition=token)
              for token, value in (("I2S2_FULL_DUPLEX", "SCFG_FULL_DUPLEX_I2S2"), ("I2S3_FULL_DUPLEX", "SCFG_FULL_DUPLEX_I2S3"),
                                   (None, "SCFG_FULL_DUPLEX_I2S_NONE"))] if duplex else []
    params += [p for _, _, p in switches]
    if remap:
        params.append(box[2])
    # The strongly driven pins' signals are virtual: they take no pin, and stand for the pin whose
    # presence on the package offers the box.
    signals = [ref_signal("VS_%sUltra" % p, None, virtual=True) for p in ultra]
    return simple(modes, signals, params, ["I2SFullDuplex"] if duplex else [],
                  ([box[1]] if remap else []) + [r for _, r, _ in switches])


def irtmr(series=None):
    # The output signal name carries "IR_OUT", so it is read as it stands.
    sig = [ref_signal("IR_OUT", OUT_PP)]
    modes = [mode("Activated", "Activated", "使能", [submode("Activated", "Activated", "使能", [("IR_OUT", None)])])]
    # The series without TMR10 and TMR11 modulate TMR16's carrier with TMR17.
    carrier, envelope = ("TMR10", "TMR11") if series is None or series.has("TMR11") else ("TMR16", "TMR17")
    params = [
        param("Carrier", "Carrier Source", "载波源", B, BC, "list", carrier,
              [(t, t, t) for t in (carrier, envelope)]),
        # The modulating source, named by its unit as the infrared configuration takes it.
        param("Signal selection", "Envelope Source", "包络源", B, BC, "list", envelope,
              [(envelope, envelope, envelope), ("USART1", "USART1", "USART1"), ("USART2", "USART2", "USART2")]),
        param("Output polarity", "Output Polarity", "输出极性", B, BC, "list", "IRTMR_POLARITY_NO_AFFECTE",
              [("IRTMR_POLARITY_NO_AFFECTE", "Not inverted", "不反相"), ("IRTMR_POLARITY_REVERSE", "Inverted", "反相")]),
    ]
    return simple(modes, sig, params, ["Carrier", "Signal selection", "Output polarity"])


def hwdiv(series=None):
    """The hardware divider (E033): signed or unsigned operands and the first dividend and divisor."""
    modes = [activated(semaphores=())]
    params = [
        param("DivisionSigned", "Signed Division", "有符号除法", B, BC, "list", "TRUE",
              [("TRUE", "Signed", "有符号"), ("FALSE", "Unsigned", "无符号")]),
        # Signed operands, so that either kind of division can be set up.
        param("DivisionDividendValue", "Dividend", "被除数", B, BC, "signedinteger", "0", vmin="-2147483648",
              vmax="2147483647"),
        param("DivisionDivisorValue", "Divisor", "除数", B, BC, "signedinteger", "1", vmin="-2147483648",
              vmax="2147483647"),
    ]
    return simple(modes, [], params, ["DivisionSigned", "DivisionDividendValue", "DivisionDivisorValue"])


def ertc_one_alarm(series=None):
    """The calendar of the one-alarm series (C610): the shared page without alarm B, the wake-up
    timer and tamper input 2. Its alarm is "Alarm" with the mask, date and sub-second mask named
    without "_A" (the alarm time keeps it), tamper input 1 interrupts by "InterruptTamper1", the
    timestamp takes only its edge and the output only its polarity and type."""
    root = ertc(series)
    dropped_modes = {"Alarm B", "WakeUp", "Tamper 2"}
    operator = root.find("ModeLogicOperator")
    for m in operator.findall("Mode"):
        if m.get("Name") in dropped_modes:
            operator.remove(m)
    for rm in root.findall("RefMode"):
        if rm.get("BaseMode") in dropped_modes:
            root.remove(rm)
    for s in root.findall("RefSignal"):
        if s.get("Name") == "TAMP2":
            root.remove(s)
    dropped = {"InterruptAlarmB", "InterruptWakeupTimer", "ClockSourceSelect", "Counter", "Timestamp", "Tamper1Enable",
               "OutPut_Source", "OutPut_Alarm_A", "OutPut_Alarm_B", "OutPut_Wakeup", "Tamper_2", "Trigger_2"}
    renamed = {"Alarm_A": "Alarm", "InterruptTamper": "InterruptTamper1"}
    renamed.update({n + "_A": n for n in ("AlarmMaskDateWeekDay", "AlarmMaskHours", "AlarmMaskMinutes",
                                          "AlarmMaskSeconds", "AlarmDateWeekDaySel", "AlarmDateWeekDay",
                                          "AlarmSubSecondMask")})
    for parent in [root] + root.findall("RefMode"):
        for p in parent.findall("RefParameter") + parent.findall("Parameter"):
            name = p.get("Name")
            if name in dropped or name.endswith("_B"):
                parent.remove(p)
            elif name in renamed:
                p.set("Name", renamed[name])
    # The output's polarity and type come with the output alone: the emitter writes the output
    # call whenever the polarity is on the page.
    common = root.find("RefMode[@Abstract='true']")
    output = root.find("RefMode[@Name='ERTC_OUT']")
    for p in common.findall("Parameter"):
        if p.get("Name") in ("OutPutPolarity", "OutPutType"):
            common.remove(p)
            output.append(p)
    return root


# The comparator outputs the remap series can route to a timer input, and the setting that holds the
# remap of that timer's pins which the route takes.
CMP_ROUTES = [("CMP_OUTPUT_TMR1BRK", "TMR1 break", "TMR1刹车", "TMR1_BreakInput_Selection"),
              ("CMP_OUTPUT_TMR1CH1", "TMR1 CH1 input", "TMR1通道1输入", "TMR1_InputCapture1_Selection"),
              ("CMP_OUTPUT_TMR1CHCLR", "TMR1 channel clear", "TMR1通道清零", None),
              ("CMP_OUTPUT_TMR2CH4", "TMR2 CH4 input", "TMR2通道4输入", "TMR2_InputCapture4_Selection"),
              ("CMP_OUTPUT_TMR2CHCLR", "TMR2 channel clear", "TMR2通道清零", None),
              ("CMP_OUTPUT_TMR3CH1", "TMR3 CH1 input", "TMR3通道1输入", "TMR3_InputCapture1_Selection"),
              ("CMP_OUTPUT_TMR3CHCLR", "TMR3 channel clear", "TMR3通道清零", None)]


def cmp_routed(series=None, pair_switch="InputShift"):
    """A comparator of the remap series (C574, RX574): the shared selectors and settings, the output
    routed to a timer input with the remap of that timer's pins, the switch of the pair it owns (CMP1
    the input shift, CMP2 the double mode), write protection and the EXINT line of its interrupt."""
    root = cmp(series)
    common = root.find("RefMode[@Abstract='true']")
    on_off = [("DISABLE", "Disable", "禁用"), ("ENABLE", "Enable", "使能")]
    groups = {}
    for ip, _, gmux, _ in (series.remap_groups() if series else []):
        if gmux:
            groups.setdefault(ip, []).append(gmux)
    params = [param("Output", "Output Routed To", "输出连接至", B, BC, "list", "CMP_OUTPUT_NONE",
                    [("CMP_OUTPUT_NONE", "None", "无")] + [(v, en, ch) for v, en, ch, _ in CMP_ROUTES])]
    for value, en, ch, name in CMP_ROUTES:
        timer = value[len("CMP_OUTPUT_"):][:4]
        if name and groups.get(timer):
            params.append(param(name, en + " Remap", ch + "重映射", B, BC, "list", groups[timer][0],
                                [(g, g, g) for g in groups[timer]], condition="Output=" + value))
    pair = {"InputShift": ("Input Shift", "输入移位"), "DoubleComparatorMode": ("Double Comparator Mode", "双比较器模式")}
    params += [
        param(pair_switch, pair[pair_switch][0], pair[pair_switch][1], B, BC, "list", "DISABLE", on_off),
        param("WriteProtect", "Write Protect", "写保护", B, BC, "list", "DISABLE", on_off),
        param("Interrupt", "EXINT Line Interrupt", "EXINT线中断", B, BC, "list", "DISABLE", on_off),
        param("TriggerPolarity", "Trigger Edge", "触发边沿", B, BC, "list", "EXINT_TRIGGER_RISING_EDGE",
              [("EXINT_TRIGGER_RISING_EDGE", "Rising", "上升沿"), ("EXINT_TRIGGER_FALLING_EDGE", "Falling", "下降沿"),
               ("EXINT_TRIGGER_BOTH_EDGE", "Both", "双边沿")], condition="Interrupt=ENABLE"),
    ]
    for p in params:
        root.append(p)
        common.append(el("Parameter", {"Name": p.get("Name")}))
    return root
