"""Descriptions of the op-amp series' analog blocks: the operational amplifiers and the system
configuration with its two remap boxes.

The amplifier's four selectors carry the names the page's prompt and status rule read ("Mode",
"Output_select", "INP_channel_select", "INM_channel_select"); each mode item sets "OP_Mode" to the
value the op-amp diagram draws.
"""

from .xmlout import el, param, mode, submode, refmode, ref_signal, description
from .desc_peripherals import bool_param, P, P_CH, ANALOG
from .desc_more import B, BC, activated, simple, scfg, remap_box, adc_common as dm_adc_common, cmp as dm_cmp

# Item of the "Mode" selector, its "OP_Mode" value, and whether it takes the internal gain.
OP_MODES = [
    ("Standalone", "Standalone", "独立", "OP_STANDALONE_MODE", False),
    ("Follower", "Follower", "跟随", "OP_FOLLOWER_MODE", False),
    ("PGA", "PGA", "PGA", "OP_PGA_MODE", True),
    ("PGA INM0", "PGA with INM0", "PGA，INM0", "OP_PGA_INM0_MODE", True),
    ("PGA INM0 bias", "PGA with INM0 bias", "PGA，INM0偏置", "OP_PGA_INM0_BIAS_MODE", True),
    ("PGA INM0 INM1 bias", "PGA with INM0 and INM1 bias", "PGA，INM0和INM1偏置", "OP_PGA_INM0_INM1_BIAS_MODE", True),
]


def op(series=None):
    """An operational amplifier. OP3 alone has a second inverting input and OP4 no INP1; the pins a
    device lacks simply offer nothing."""
    sig = [ref_signal(s, ANALOG) for s in ("INP0", "INP1", "INP2", "INM0", "INM1", "OUT")]
    modes = [
        mode("Mode", "Mode", "模式", [submode(name, en, ch) for name, en, ch, _, _ in OP_MODES]),
        mode("Output_select", "Output", "输出",
             [submode("Pin", "OUT pin", "OUT引脚", [("OUT", None)]),
              submode("Internal", "Internal", "内部")]),
        mode("INP_channel_select", "Non-inverting Input", "同相输入",
             [submode("INP%d" % n, "INP%d pin" % n, "INP%d引脚" % n, [("INP%d" % n, None)]) for n in range(3)]
             + [submode("INP3", "INP3 (DAC)", "INP3（DAC）")]),
        mode("INM_channel_select", "Inverting Input", "反相输入",
             [submode("INM0", "INM0 pin", "INM0引脚", [("INM0", None)]),
              submode("INM1", "INM1 pin", "INM1引脚", [("INM1", None)]),
              submode("PGA", "Gain network", "增益网络")]),
    ]
    G, GC = "Amplifier", "运放"
    T, TC = "Trimming", "校准"
    S, SC = "TMR1 Switching", "TMR1切换"
    params = [
        param("OP_Mode", "Mode", "模式", G, GC, "list", "OP_STANDALONE_MODE",
              [(value, en, ch) for _, en, ch, value, _ in OP_MODES], enable="false"),
        param("Output_select", "Output", "输出", G, GC, "list", "OP_INTERNAL_OUTPUT_DISABLE",
              [("OP_INTERNAL_OUTPUT_DISABLE", "OUT pin", "OUT引脚"), ("OP_INTERNAL_OUTPUT_ENABLE", "Internal", "内部")],
              enable="false"),
        param("INP_channel_select", "Non-inverting Input", "同相输入", G, GC, "list", "OP_NON_INVERTING_INPUT_VP0",
              [("OP_NON_INVERTING_INPUT_VP%d" % n, "INP%d" % n, "INP%d" % n) for n in range(4)], enable="false"),
        param("INM_channel_select", "Inverting Input", "反相输入", G, GC, "list", "",
              [("", "None", "无"), ("OP_INVERTING_INPUT_VM0", "INM0", "INM0"),
               ("OP_INVERTING_INPUT_VM1", "INM1", "INM1"), ("OP_INVERTING_INPUT_PGA", "Gain network", "增益网络")],
              enable="false"),
        param("PGA_gain", "PGA Gain", "PGA增益", G, GC, "list", "",
              [("", "None", "无")] + [("OP_PGA_GAIN_%d" % g, "x%d" % g, "x%d" % g) for g in (2, 4, 8, 16, 32, 64)]),
        param("Power_mode", "Power Mode", "功耗模式", G, GC, "list", "FALSE",
              [("FALSE", "Normal", "普通"), ("TRUE", "High Speed", "高速")]),
        bool_param("User_trimming", "User Trimming", "用户校准", T, TC),
        bool_param("Self_Calibration", "Self Calibration", "自校准", T, TC, condition="User_trimming=TRUE"),
        param("PMOS_offset_trimming_value", "PMOS Offset Trimming", "PMOS失调校准值", T, TC, "integer", "8",
              vmin="0", vmax="31", condition="Self_Calibration=FALSE"),
        param("NMOS_offset_trimming_value", "NMOS Offset Trimming", "NMOS失调校准值", T, TC, "integer", "8",
              vmin="0", vmax="31", condition="Self_Calibration=FALSE"),
        bool_param("TMR1_Switching_Signal", "Input Switching by TMR1", "TMR1切换输入", S, SC),
        param("INP_channel_switching", "Non-inverting Input Switched To", "同相输入切换至", S, SC, "list", "",
              [("", "None", "无")] + [("OP_NON_INVERTING_INPUT_VP%d" % n, "INP%d" % n, "INP%d" % n) for n in range(4)],
              condition="TMR1_Switching_Signal=TRUE"),
        param("INM_channel_switching", "Inverting Input Switched To", "反相输入切换至", S, SC, "list", "",
              [("", "None", "无"), ("OP_INVERTING_INPUT_VM0", "INM0", "INM0"), ("OP_INVERTING_INPUT_VM1", "INM1", "INM1")],
              condition="TMR1_Switching_Signal=TRUE"),
    ]
    common = ["Power_mode", "User_trimming", "Self_Calibration", "PMOS_offset_trimming_value",
              "NMOS_offset_trimming_value", "TMR1_Switching_Signal", "INP_channel_switching", "INM_channel_switching"]
    rmodes = [refmode("Common", "Common", common, P, P_CH, abstract=True)]
    for name, _, _, value, gain in OP_MODES:
        rmodes.append(refmode(name, "Mode", [("OP_Mode", [value])] + (["PGA_gain"] if gain else []), P, P_CH))
    rmodes += [refmode("Pin", "Output_select", [("Output_select", ["OP_INTERNAL_OUTPUT_DISABLE"])], P, P_CH),
               refmode("Internal", "Output_select", [("Output_select", ["OP_INTERNAL_OUTPUT_ENABLE"])], P, P_CH)]
    rmodes += [refmode("INP%d" % n, "INP_channel_select",
                       [("INP_channel_select", ["OP_NON_INVERTING_INPUT_VP%d" % n])], P, P_CH) for n in range(4)]
    rmodes += [refmode(name, "INM_channel_select", [("INM_channel_select", [value])], P, P_CH)
               for name, value in (("INM0", "OP_INVERTING_INPUT_VM0"), ("INM1", "OP_INVERTING_INPUT_VM1"),
                                   ("PGA", "OP_INVERTING_INPUT_PGA"))]
    return description(modes, sig, rmodes, params)


def scfg_two_remaps(series=None):
    """The system configuration with the PA11 PA12 remap box and the NRST PF2 remap box, in that
    order (the pin view follows both)."""
    root = scfg(series, remap=True, ultra=("PA11", "PA12", "PB8", "PB9"), sram_lock=False, duplex=False)
    operator = root.find("ModeLogicOperator")
    box, box_mode, box_param = remap_box("NRST PF2 remap", "NRST PF2重映射")
    operator.insert(1, box)
    index = next(i for i, child in enumerate(root) if child.tag == "RefMode" and child.get("Abstract") == "true")
    root.insert(index + 1, box_mode)
    index = max(i for i, child in enumerate(root) if child.tag == "RefParameter")
    root.insert(index + 1, box_param)
    return root


def scfg_dma_remaps(series=None):
    """The C611/C615 system configuration: the PA11 PA12 remap box and the switches that move the
    DMA requests of TMR1, I2C1, USART2 and SPI2/I2S2 to their second channels."""
    box, box_mode, box_param = remap_box("PA11 PA12 remap", "PA11 PA12重映射")
    modes = [box, activated(semaphores=())]
    remaps = [("TMR1_DMA_RMP", "TMR1 DMA remap", "TMR1 DMA重映射"), ("I2C1_DMA_RMP", "I2C1 DMA remap", "I2C1 DMA重映射"),
              ("USART2_DMA_RMP", "USART2 DMA remap", "USART2 DMA重映射"),
              ("SPI2_DMA_RMP", "SPI2/I2S2 DMA remap", "SPI2/I2S2 DMA重映射")]
    params = [bool_param(key, text, ch, B, BC) for key, text, ch in remaps] + [box_param]
    return simple(modes, [], params, [key for key, _, _ in remaps], [box_mode])


def cmp_blanking(series=None):
    """The C611/C615 comparator: the shared comparator's selectors and settings, and its blanking by
    a timer channel, input shift, write protection, the scale bridge of the internal reference, the
    glitch filter with its pulse counts and the EXINT line of its interrupt."""
    root = dm_cmp(series)
    common = root.find("RefMode[@Abstract='true']")
    on_off = [("DISABLE", "Disable", "禁用"), ("ENABLE", "Enable", "使能")]
    params = [
        param("BlankSource", "Blanking Source", "消隐源", B, BC, "list", "CMP_BLANKING_NONE",
              [("CMP_BLANKING_NONE", "None", "无"), ("CMP_BLANKING_TMR1_CH4", "TMR1 CH4", "TMR1 CH4"),
               ("CMP_BLANKING_TMR3_CH3", "TMR3 CH3", "TMR3 CH3"), ("CMP_BLANKING_TMR15_CH2", "TMR15 CH2", "TMR15 CH2"),
               ("CMP_BLANKING_TMR16_CH1", "TMR16 CH1", "TMR16 CH1")]),
        param("InputShift", "Input Shift", "输入移位", B, BC, "list", "DISABLE", on_off),
        param("WriteProtect", "Write Protect", "写保护", B, BC, "list", "DISABLE", on_off),
        param("ScaleBrg", "Scale Bridge", "分压桥", B, BC, "list", "CMP_SCAL_BRG_00",
              [("CMP_SCAL_BRG_00", "Off", "关闭"), ("CMP_SCAL_BRG_10", "Scaler on", "分压器开启"),
               ("CMP_SCAL_BRG_11", "Scaler and bridge on", "分压器和桥开启")]),
        param("GlitchFilter", "Glitch Filter", "毛刺滤波", B, BC, "list", "DISABLE", on_off),
        param("HighPulseCount", "High Pulse Count", "高脉冲计数", B, BC, "integer", "0", vmin="0", vmax="63"),
        param("LowPulseCount", "Low Pulse Count", "低脉冲计数", B, BC, "integer", "0", vmin="0", vmax="63"),
        param("Interrupt", "EXINT Line Interrupt", "EXINT线中断", B, BC, "list", "DISABLE", on_off),
        param("TriggerPolarity", "Trigger Edge", "触发边沿", B, BC, "list", "EXINT_TRIGGER_RISING_EDGE",
              [("EXINT_TRIGGER_RISING_EDGE", "Rising", "上升沿"), ("EXINT_TRIGGER_FALLING_EDGE", "Falling", "下降沿"),
               ("EXINT_TRIGGER_BOTH_EDGE", "Both", "双边沿")]),
    ]
    for p in params:
        root.append(p)
        common.append(el("Parameter", {"Name": p.get("Name")}))
    return root


def adc_common(series=None):
    """The pair's common block: the shared settings without the two-slave modes, and HCLK / 6 to
    start, since the converters run at no more than 35 MHz and HCLK / 4 of a 180 MHz bus is over it."""
    root = dm_adc_common(series)
    # The battery channel is the three-converter family's.
    for parent in [root] + root.findall("RefMode"):
        for p in parent.findall("RefParameter") + parent.findall("Parameter"):
            if p.get("Name") == "VBAT":
                parent.remove(p)
    for p in root.findall("RefParameter"):
        if p.get("Name") == "ClockPrescaler":
            p.set("DefaultValue", "ADC_HCLK_DIV_6")
        for v in p.findall("PossibleValue"):
            if v.get("Value").endswith("_TWOSLAVE_MODE"):
                p.remove(v)
    return root


def cmp_own_pins(series=None, inm="CMP_INVERTING_INM4"):
    """A comparator of the op-amp series: the shared comparator's selectors and settings, blanking by
    a channel of TMR1 or TMR3, write protection, the glitch filter with its pulse counts and the EXINT
    line of its interrupt."""
    root = dm_cmp(series, inm=inm)
    common = root.find("RefMode[@Abstract='true']")
    on_off = [("DISABLE", "Disable", "禁用"), ("ENABLE", "Enable", "使能")]
    params = [
        param("BlankSource", "Blanking Source", "消隐源", B, BC, "list", "CMP_BLANKING_NONE",
              [("CMP_BLANKING_NONE", "None", "无")]
              + [("CMP_BLANKING_%s" % s, s.replace("_", " "), s.replace("_", " "))
                 for s in ("TMR1_CH4", "TMR1_CH5", "TMR1_CH6", "TMR3_CH3", "TMR3_CH4")]),
        param("WriteProtect", "Write Protect", "写保护", B, BC, "list", "DISABLE", on_off),
        param("GlitchFilter", "Glitch Filter", "毛刺滤波", B, BC, "list", "DISABLE", on_off),
        param("HighPulseCount", "High Pulse Count", "高脉冲计数", B, BC, "integer", "0", vmin="0", vmax="63",
              condition="GlitchFilter=ENABLE"),
        param("LowPulseCount", "Low Pulse Count", "低脉冲计数", B, BC, "integer", "0", vmin="0", vmax="63",
              condition="GlitchFilter=ENABLE"),
        param("Interrupt", "EXINT Line Interrupt", "EXINT线中断", B, BC, "list", "DISABLE", on_off),
        param("TriggerPolarity", "Trigger Edge", "触发边沿", B, BC, "list", "EXINT_TRIGGER_RISING_EDGE",
              [("EXINT_TRIGGER_RISING_EDGE", "Rising", "上升沿"), ("EXINT_TRIGGER_FALLING_EDGE", "Falling", "下降沿"),
               ("EXINT_TRIGGER_BOTH_EDGE", "Both", "双边沿")], condition="Interrupt=ENABLE"),
    ]
    for p in params:
        root.append(p)
        common.append(el("Parameter", {"Name": p.get("Name")}))
    return root
