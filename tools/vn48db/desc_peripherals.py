"""Peripheral descriptions shared by the series: serial interfaces, ADC and timers.

Each builder writes one description; a series names the description and version it uses in its
peripheral table, and the generator writes the file into every series folder that uses it.
"""

from .xmlout import param, mode, submode, refmode, ref_signal, description

P = "Parameter Settings"
P_CH = "参数设置"
DMA_TOKEN = "$IpInstance_DMA_ENABLE"

OUT_PP, OUT_OD, IN, ANALOG = "MuxOutputPushPull", "MuxOutputOpenDrain", "MuxInput", "MuxAnalog"


def bool_param(name, en, ch, group_en, group_ch, default="FALSE", **kw):
    return param(name, en, ch, group_en, group_ch, "list", default,
                 [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")], **kw)


def enable_param(name, en, ch, group_en, group_ch, default="DISABLE", **kw):
    return param(name, en, ch, group_en, group_ch, "list", default,
                 [("DISABLE", "Disable", "禁用"), ("ENABLE", "Enable", "使能")], **kw)


# ---- USART --------------------------------------------------------------------------

def usart(series=None, uart=False):
    """The USART page; a UART (uart=True) has no clock line, no flow control and no smart card."""
    sig = [ref_signal("TX", OUT_PP), ref_signal("RX", IN)]
    if not uart:
        sig += [ref_signal("CK", OUT_PP), ref_signal("CTS", IN), ref_signal("RTS", OUT_PP)]
    kinds = [  # (mode name, EN, CH, signals, VirtualMode, extra parameters)
        ("Asynchronous", "Asynchronous", "异步模式", [("TX",), ("RX",)], "VM_ASYNC", []),
        ("Synchronous", "Synchronous", "同步模式", [("TX",), ("RX",), ("CK",)], "VM_SYNC",
         [("Clockenable", ["TRUE"]), "CLKPolarity", "CLKPhase", "Lastbitclockpulse"]),
        ("Single Wire (Half-Duplex)", "Single Wire (Half-Duplex)", "单线（半双工）",
         [("TX", OUT_OD)], "VM_HALFDUPLEX", []),
        ("Multiprocessor Communication", "Multiprocessor Communication", "多处理器通信",
         [("TX",), ("RX",)], "VM_RECEIVERMUTE", ["Wakeupmode", "USARTID"]),
        ("IrDA", "IrDA", "红外模式", [("TX",), ("RX",)], "VM_IRDA",
         ["IrDAlowpowermode", "IrDAdivision"]),
        ("LIN", "LIN", "LIN模式", [("TX",), ("RX",)], "VM_LIN", ["Breakframebitnum"]),
        ("SmartCard", "SmartCard", "智能卡模式", [("TX", OUT_OD), ("CK",)], "VM_SMARTCARD_CLOCK",
         [("Clockenable", ["TRUE"]), "CLKPolarity", "CLKPhase", "Lastbitclockpulse",
          "Smartcardguardtime", "SmartcardNACKenable", "Smartcarddivision"]),
    ]
    if uart:
        kinds = [k for k in kinds if k[0] not in ("Synchronous", "SmartCard")]
    modes = [mode("Mode", "Mode", "模式",
                  [submode(n, en, ch, [s if len(s) == 2 else (s[0], None) for s in signals],
                           [DMA_TOKEN]) for n, en, ch, signals, _, _ in kinds])]
    if not uart:
        modes.append(mode("Hardware Flow Control (RS232)", "Hardware Flow Control (RS232)",
                          "硬件流控（RS232）",
                          [submode("CTS Only", "CTS Only", "仅CTS", [("CTS", None)]),
                           submode("RTS Only", "RTS Only", "仅RTS", [("RTS", None)]),
                           submode("CTS/RTS", "CTS/RTS", "CTS/RTS", [("CTS", None), ("RTS", None)])]))
    rmodes = [refmode("Common", "Common", ["BaudRate", "Databitnum", "STOPbitnum",
                                            "Parityselection", "Mode"], P, P_CH, abstract=True)]
    for n, _, _, _, vm, extra in kinds:
        rmodes.append(refmode(n, "Mode", [("VirtualMode", [vm])] + extra, P, P_CH))
    for n, value in () if uart else (("CTS Only", "USART_HARDWARE_FLOW_CTS"),
                                     ("RTS Only", "USART_HARDWARE_FLOW_RTS"),
                                     ("CTS/RTS", "USART_HARDWARE_FLOW_RTS_CTS")):
        rmodes.append(refmode(n, "Hardware Flow Control (RS232)", [("HwFlowCtl232", [value])],
                              P, P_CH))
    B, BC = "Basic Parameters", "基本参数"
    A, AC = "Advanced Parameters", "高级参数"
    params = [
        param("BaudRate", "Baud Rate", "波特率", B, BC, "integer", "115200", unit="Bits/s",
              vmin="1200", vmax="6000000"),
        param("Databitnum", "Word Length", "数据位", B, BC, "list", "USART_DATA_8BITS",
              [("USART_DATA_8BITS", "8 Bits", "8位"), ("USART_DATA_9BITS", "9 Bits", "9位")]),
        param("STOPbitnum", "Stop Bits", "停止位", B, BC, "list", "USART_STOP_1_BIT",
              [("USART_STOP_1_BIT", "1", "1"), ("USART_STOP_0_5_BIT", "0.5", "0.5"),
               ("USART_STOP_2_BIT", "2", "2"), ("USART_STOP_1_5_BIT", "1.5", "1.5")]),
        param("Parityselection", "Parity", "校验", B, BC, "list", "USART_PARITY_NONE",
              [("USART_PARITY_NONE", "None", "无"), ("USART_PARITY_EVEN", "Even", "偶校验"),
               ("USART_PARITY_ODD", "Odd", "奇校验")]),
        param("Mode", "Data Direction", "数据方向", B, BC, "list", "MODE_TX_RX",
              [("MODE_TX_RX", "Receive and Transmit", "收发"), ("MODE_TX", "Transmit Only", "仅发送"),
               ("MODE_RX", "Receive Only", "仅接收")]),
        param("VirtualMode", "Virtual Mode", "工作模式", B, BC, "string", "VM_ASYNC", visible="false"),
        bool_param("Clockenable", "Clock Output", "时钟输出", A, AC, visible="false"),
        param("CLKPolarity", "Clock Polarity", "时钟极性", A, AC, "list", "USART_CLOCK_POLARITY_LOW",
              [("USART_CLOCK_POLARITY_LOW", "Low", "低"), ("USART_CLOCK_POLARITY_HIGH", "High", "高")]),
        param("CLKPhase", "Clock Phase", "时钟相位", A, AC, "list", "USART_CLOCK_PHASE_1EDGE",
              [("USART_CLOCK_PHASE_1EDGE", "One Edge", "第一个边沿"),
               ("USART_CLOCK_PHASE_2EDGE", "Two Edge", "第二个边沿")]),
        param("Lastbitclockpulse", "Clock Last Bit", "最后一位时钟脉冲", A, AC, "list",
              "USART_CLOCK_LAST_BIT_NONE",
              [("USART_CLOCK_LAST_BIT_NONE", "Disable", "禁用"),
               ("USART_CLOCK_LAST_BIT_OUTPUT", "Enable", "使能")]),
        param("Wakeupmode", "Wake-Up Method", "唤醒方式", A, AC, "list", "USART_WAKEUP_BY_IDLE_FRAME",
              [("USART_WAKEUP_BY_IDLE_FRAME", "Idle Line", "空闲帧"),
               ("USART_WAKEUP_BY_MATCHING_ID", "Address Mark", "地址匹配")]),
        param("USARTID", "Wake-Up Address", "唤醒地址", A, AC, "hexadecimal", "0", vmin="0", vmax="F",
              condition="Wakeupmode=USART_WAKEUP_BY_MATCHING_ID",
              diag="Used when the wake-up method is address mark", diag_ch="唤醒方式为地址匹配时有效"),
        bool_param("IrDAlowpowermode", "IrDA Low Power", "红外低功耗", A, AC),
        param("IrDAdivision", "IrDA Prescaler", "红外分频", A, AC, "integer", "1", vmin="1", vmax="255"),
        param("Breakframebitnum", "Break Frame Length", "断开帧长度", A, AC, "list", "USART_BREAK_10BITS",
              [("USART_BREAK_10BITS", "10 Bits", "10位"), ("USART_BREAK_11BITS", "11 Bits", "11位")]),
        param("Smartcardguardtime", "Guard Time", "保护时间", A, AC, "integer", "0", vmin="0", vmax="255"),
        bool_param("SmartcardNACKenable", "NACK", "NACK", A, AC),
        param("Smartcarddivision", "SmartCard Prescaler", "智能卡分频", A, AC, "integer", "1",
              vmin="1", vmax="31"),
        param("HwFlowCtl232", "Hardware Flow Control", "硬件流控", A, AC, "string", "",
              visible="false"),
    ]
    return description(modes, sig, rmodes, params)


# ---- SPI ----------------------------------------------------------------------------

def spi(series=None):
    sig = [ref_signal("SCK", OUT_PP), ref_signal("MISO", OUT_PP), ref_signal("MOSI", OUT_PP),
           ref_signal("CS", OUT_PP)]
    kinds = [  # name, EN, CH, signals, transmission mode, master/slave
        ("Full-Duplex Master", "Full-Duplex Master", "全双工主机", ["SCK", "MISO", "MOSI"],
         "SPI_TRANSMIT_FULL_DUPLEX", "SPI_MODE_MASTER"),
        ("Full-Duplex Slave", "Full-Duplex Slave", "全双工从机", ["SCK", "MISO", "MOSI"],
         "SPI_TRANSMIT_FULL_DUPLEX", "SPI_MODE_SLAVE"),
        ("Half-Duplex Master", "Half-Duplex Master", "半双工主机", ["SCK", "MOSI"],
         "SPI_TRANSMIT_HALF_DUPLEX_TX", "SPI_MODE_MASTER"),
        ("Half-Duplex Slave", "Half-Duplex Slave", "半双工从机", ["SCK", "MISO"],
         "SPI_TRANSMIT_HALF_DUPLEX_RX", "SPI_MODE_SLAVE"),
        ("Receive Only Master", "Receive Only Master", "仅接收主机", ["SCK", "MISO"],
         "SPI_TRANSMIT_SIMPLEX_RX", "SPI_MODE_MASTER"),
        ("Receive Only Slave", "Receive Only Slave", "仅接收从机", ["SCK", "MOSI"],
         "SPI_TRANSMIT_SIMPLEX_RX", "SPI_MODE_SLAVE"),
        ("Transmit Only Master", "Transmit Only Master", "仅发送主机", ["SCK", "MOSI"],
         "SPI_TRANSMIT_FULL_DUPLEX", "SPI_MODE_MASTER"),
    ]
    modes = [mode("Mode", "Mode", "模式",
                  [submode(n, en, ch, [(s, None) for s in signals], [DMA_TOKEN])
                   for n, en, ch, signals, _, _ in kinds]),
             mode("Hardware NSS Signal", "Hardware NSS Signal", "硬件片选信号",
                  [submode("Hardware NSS Input Signal", "Hardware NSS Input Signal", "硬件片选输入",
                           [("CS", IN)]),
                   submode("Hardware NSS Output Signal", "Hardware NSS Output Signal", "硬件片选输出",
                           [("CS", OUT_PP)])])]
    rmodes = [refmode("Common", "Common", ["DataSize", "FirstBit", "ClkDivision", "CLKPolarity",
                                            "CLKPhase", "CRCCalculation", "CRCPolynomial", "TIMode",
                                            "VirtualCS", "CS"], P, P_CH, abstract=True)]
    for n, _, _, _, tm, ms in kinds:
        rmodes.append(refmode(n, "Mode", [("TransmissionMode", [tm]), ("Mode", [ms])], P, P_CH))
    rmodes.append(refmode("Hardware NSS Input Signal", "Hardware NSS Signal",
                          [("VirtualCS", ["SPI_CS_HARDWARE_MODE"]), ("CS", ["CSHARD_Input"])], P, P_CH))
    rmodes.append(refmode("Hardware NSS Output Signal", "Hardware NSS Signal",
                          [("VirtualCS", ["SPI_CS_HARDWARE_MODE"]), ("CS", ["CSHARD_Output"])], P, P_CH))
    B, BC = "Basic Parameters", "基本参数"
    C, CC = "Clock Parameters", "时钟参数"
    params = [
        param("TransmissionMode", "Transmission Mode", "传输模式", B, BC, "string",
              "SPI_TRANSMIT_FULL_DUPLEX", visible="false"),
        param("Mode", "Master/Slave", "主从模式", B, BC, "string", "SPI_MODE_MASTER", visible="false"),
        param("DataSize", "Frame Bits", "帧位数", B, BC, "list", "SPI_FRAME_8BIT",
              [("SPI_FRAME_8BIT", "8 Bits", "8位"), ("SPI_FRAME_16BIT", "16 Bits", "16位")]),
        param("FirstBit", "First Bit", "首位", B, BC, "list", "SPI_FIRST_BIT_MSB",
              [("SPI_FIRST_BIT_MSB", "MSB First", "高位在前"), ("SPI_FIRST_BIT_LSB", "LSB First", "低位在前")]),
        param("ClkDivision", "Clock Division", "时钟分频", C, CC, "list", "SPI_MCLK_DIV_2",
              [("SPI_MCLK_DIV_%d" % d, str(d), str(d)) for d in (2, 3, 4, 8, 16, 32, 64, 128, 256, 512, 1024)]),
        param("CLKPolarity", "Clock Polarity", "时钟极性", C, CC, "list", "SPI_CLOCK_POLARITY_LOW",
              [("SPI_CLOCK_POLARITY_LOW", "Low", "低"), ("SPI_CLOCK_POLARITY_HIGH", "High", "高")]),
        param("CLKPhase", "Clock Phase", "时钟相位", C, CC, "list", "SPI_CLOCK_PHASE_1EDGE",
              [("SPI_CLOCK_PHASE_1EDGE", "1 Edge", "第一个边沿"), ("SPI_CLOCK_PHASE_2EDGE", "2 Edge", "第二个边沿")]),
        param("CRCCalculation", "CRC Calculation", "CRC计算", B, BC, "list", "SPI_CRC_DISABLE",
              [("SPI_CRC_DISABLE", "Disable", "禁用"), ("SPI_CRC_ENABLE", "Enable", "使能")]),
        param("CRCPolynomial", "CRC Polynomial", "CRC多项式", B, BC, "integer", "7", vmin="1", vmax="65535",
              condition="CRCCalculation=SPI_CRC_ENABLE", diag="Used when CRC calculation is enabled",
              diag_ch="使能CRC计算时有效"),
        param("TIMode", "TI Mode", "TI模式", B, BC, "list", "SPI_TIMODE_DISABLE",
              [("SPI_TIMODE_DISABLE", "Disable", "禁用"), ("SPI_TIMODE_ENABLE", "Enable", "使能")]),
        param("VirtualCS", "CS Mode", "片选模式", B, BC, "string", "SPI_CS_SOFTWARE_MODE", visible="false"),
        param("CS", "CS Signal", "片选信号", B, BC, "string", "CSSOFT", visible="false"),
    ]
    return description(modes, sig, rmodes, params)


# ---- I2C ----------------------------------------------------------------------------

def i2c(series=None):
    sig = [ref_signal("SCL", OUT_OD), ref_signal("SDA", OUT_OD), ref_signal("SMBA", OUT_OD)]
    modes = [mode("I2C", "I2C", "I2C",
                  [submode("I2C", "I2C", "I2C", [("SCL", None), ("SDA", None)], [DMA_TOKEN]),
                   submode("SMBus-Alert-mode", "SMBus-Alert-mode", "SMBus警报模式",
                           [("SCL", None), ("SDA", None), ("SMBA", None)], [DMA_TOKEN]),
                   submode("SMBus-two-wire-Interface", "SMBus-two-wire-Interface", "SMBus两线接口",
                           [("SCL", None), ("SDA", None)], [DMA_TOKEN])])]
    common = ["I2C_Mode", "ClockSpeed", "DutyCycle", "ClockSpeed1", "AddressingMode", "OwnAddress",
              "DualAddressMode", "OwnAddress2", "GeneralCallMode", "StretchMode"]
    rmodes = [refmode("Common", "Common", common, P, P_CH, abstract=True),
              refmode("I2C", "I2C", [], P, P_CH),
              refmode("SMBus-Alert-mode", "I2C", ["SMBusPeripheralMode"], P, P_CH),
              refmode("SMBus-two-wire-Interface", "I2C", ["SMBusPeripheralMode"], P, P_CH)]
    T, TC = "Timing", "时序"
    S, SC = "Slave Features", "从机特性"
    params = [
        param("I2C_Mode", "I2C Speed Mode", "速度模式", T, TC, "list", "I2C_Standard",
              [("I2C_Standard", "Standard Mode", "标准模式"), ("I2C_Fast", "Fast Mode", "快速模式")]),
        param("ClockSpeed", "I2C Clock Speed", "时钟速度", T, TC, "integer", "100000", unit="Hz",
              vmin="1", vmax="100000", condition="I2C_Mode=I2C_Standard"),
        param("DutyCycle", "Fast Mode Duty Cycle", "快速模式占空比", T, TC, "list", "I2C_FSMODE_DUTY_2_1",
              [("I2C_FSMODE_DUTY_2_1", "Tlow/Thigh = 2", "Tlow/Thigh = 2"),
               ("I2C_FSMODE_DUTY_16_9", "Tlow/Thigh = 16/9", "Tlow/Thigh = 16/9")],
              condition="I2C_Mode=I2C_Fast"),
        param("ClockSpeed1", "I2C Clock Speed", "时钟速度", T, TC, "integer", "400000", unit="Hz",
              vmin="100001", vmax="400000", condition="I2C_Mode=I2C_Fast"),
        param("AddressingMode", "Addressing Mode", "地址模式", S, SC, "list", "I2C_ADDRESS_MODE_7BIT",
              [("I2C_ADDRESS_MODE_7BIT", "7-bit", "7位"), ("I2C_ADDRESS_MODE_10BIT", "10-bit", "10位")]),
        param("OwnAddress", "Primary Address", "主地址", S, SC, "hexadecimal", "0", vmin="0", vmax="3FF"),
        enable_param("DualAddressMode", "Dual Address", "双地址", S, SC),
        param("OwnAddress2", "Secondary Address", "第二地址", S, SC, "hexadecimal", "0", vmin="0",
              vmax="7F", condition="DualAddressMode=ENABLE"),
        bool_param("GeneralCallMode", "General Call", "广播呼叫", S, SC),
        bool_param("StretchMode", "Clock Stretching", "时钟延展", S, SC, default="TRUE"),
        param("SMBusPeripheralMode", "SMBus Mode", "SMBus模式", S, SC, "list", "I2C_SMBUS_MODE_DEVICE",
              [("I2C_SMBUS_MODE_DEVICE", "Device", "设备"), ("I2C_SMBUS_MODE_HOST", "Host", "主机"),
               ("I2C_SMBUS_MODE_DEVICE_ARP", "Device with ARP", "带ARP的设备")]),
    ]
    return description(modes, sig, rmodes, params)


# ---- ADC ----------------------------------------------------------------------------

def adc(series, name):
    """An ADC page; the series lists its input channels. Only ADC1 measures the temperature
    sensor and the internal reference."""
    instance = "ADC1" if name == "ADC" else name
    chans = sorted(series.adc_inputs[instance])
    internal = instance == "ADC1"
    sig = [ref_signal("IN%d" % c, ANALOG) for c in chans]
    modes = [mode("IN%d" % c, "IN%d" % c, "IN%d" % c,
                  [submode("IN%d" % c, "IN%d" % c, "IN%d" % c, [("IN%d" % c, None)], [DMA_TOKEN])])
             for c in chans]
    if internal:
        modes.append(mode("Temperature Sensor Channel", "Temperature Sensor Channel", "温度传感器通道",
                          [submode("Temperature Sensor Channel", "Temperature Sensor Channel",
                                   "温度传感器通道", [], [DMA_TOKEN])]))
        modes.append(mode("Vintrv Channel", "Vintrv Channel", "内部参考电压通道",
                          [submode("Vintrv Channel", "Vintrv Channel", "内部参考电压通道", [], [DMA_TOKEN])]))
    channel_values = [("ADC_CHANNEL_%d" % c, "Channel %d" % c, "通道%d" % c) for c in range(16)]
    if internal:
        channel_values += [("ADC_CHANNEL_16", "Temperature Sensor", "温度传感器"),
                           ("ADC_CHANNEL_17", "Vintrv", "内部参考电压")]
    combine = [("ADC_INDEPENDENT_MODE", "Independent Mode", "独立模式")]
    if instance == "ADC1" and "ADC2" in series.adc_inputs:
        combine += [("ADC_ORDINARY_SMLT_ONLY_MODE", "Ordinary Simultaneous Mode", "普通同步模式"),
                    ("ADC_PREEMPT_SMLT_ONLY_MODE", "Preempted Simultaneous Mode", "抢占同步模式"),
                    ("ADC_ORDINARY_SHIFT_ONLY_MODE", "Ordinary Shift Mode", "普通移位模式")]
    sample_values = [("ADC_SAMPLETIME_%s" % t, t.replace("_", ".") + " Cycles", t.replace("_", ".") + "周期")
                     for t in ("1_5", "7_5", "13_5", "28_5", "41_5", "55_5", "71_5", "239_5")]
    O, OC = "Ordinary Conversion", "普通转换"
    J, JC = "Preempted Conversion", "抢占转换"
    G, GC = "ADC Settings", "ADC设置"
    V, VC = "Voltage Monitoring", "电压监测"
    params = [
        param("Mode", "Combine Mode", "组合模式", G, GC, "list", "ADC_INDEPENDENT_MODE", combine),
        param("DataAlign", "Data Alignment", "数据对齐", G, GC, "list", "ADC_RIGHT_ALIGNMENT",
              [("ADC_RIGHT_ALIGNMENT", "Right Alignment", "右对齐"), ("ADC_LEFT_ALIGNMENT", "Left Alignment", "左对齐")]),
        bool_param("SequenceMode", "Sequence Mode", "序列模式", G, GC),
        bool_param("RepeatMode", "Repeat Mode", "重复模式", G, GC),
        bool_param("TemperatureVINTRV", "Temperature Sensor and Vintrv", "温度传感器和内部参考电压", G, GC,
                   visible=None if internal else "false"),
        enable_param("AD_Calibration", "Calibration", "校准", G, GC, default="ENABLE"),
        enable_param("EnableOrdinaryConversion", "Ordinary Conversion", "普通转换", O, OC, default="ENABLE"),
        param("NbrOfOrdinarySequence", "Number Of Conversions", "转换数量", O, OC, "integer", "1",
              vmin="1", vmax="16"),
    ]
    for i in range(1, 17):
        params.append(param("Channel_OrdinarySequence_%d" % i, "Rank %d Channel" % i, "序列%d通道" % i,
                            O, OC, "list", "ADC_CHANNEL_0", channel_values))
        params.append(param("SamplingTime_OrdinarySequence_%d" % i, "Rank %d Sampling Time" % i,
                            "序列%d采样时间" % i, O, OC, "list", "ADC_SAMPLETIME_1_5", sample_values))
    params += [
        enable_param("EnablePreemptedConversion", "Preempted Conversion", "抢占转换", J, JC),
        param("NbrOfPreemptedSequence", "Number Of Conversions", "转换数量", J, JC, "integer", "1",
              vmin="1", vmax="4", condition="EnablePreemptedConversion=ENABLE"),
        param("PreemptedConvMode", "Preempted Mode", "抢占模式", J, JC, "list", "None",
              [("None", "None", "无"), ("Partitioned", "Partitioned", "分区模式"),
               ("AutoPreempted", "Auto Preempted", "自动抢占")], condition="EnablePreemptedConversion=ENABLE"),
        enable_param("PreemptedInterrupt", "Preempted Interrupt", "抢占中断", J, JC,
                     condition="EnablePreemptedConversion=ENABLE"),
        enable_param("EnableVoltageMonitoring", "Voltage Monitoring", "电压监测", V, VC),
        enable_param("VoltageMonitoringInterrupt", "Voltage Monitoring Interrupt", "电压监测中断", V, VC),
    ]
    base = ["Mode", "DataAlign", "SequenceMode", "RepeatMode", "TemperatureVINTRV", "AD_Calibration",
            "EnableOrdinaryConversion", "NbrOfOrdinarySequence"]
    base += ["%s_OrdinarySequence_%d" % (k, i) for i in range(1, 17) for k in ("Channel", "SamplingTime")]
    base += ["EnablePreemptedConversion", "NbrOfPreemptedSequence", "PreemptedConvMode",
             "PreemptedInterrupt", "EnableVoltageMonitoring", "VoltageMonitoringInterrupt"]
    rmodes = [refmode("Common", "Common", base, P, P_CH, abstract=True)]
    for m in modes:
        name = m.get("Name")
        rmodes.append(refmode(name, name, [], P, P_CH))
    return description(modes, sig, rmodes, params)


# ---- TMR ----------------------------------------------------------------------------

SUB_INPUTS = {4: ("IS0", "IS1", "IS2", "IS3", "C1INC", "C1DF1", "C2DF2", "EXTIN"),
              2: ("IS0", "IS1", "IS2", "IS3", "C1INC", "C1DF1", "C2DF2")}

# Timer kinds by description name: channels, advanced (complementary outputs and break),
# 32-bit counter, and whether the timer has the external clock and subordinate-mode inputs.
TIMER_KINDS = {
    "TMR1": (4, True, False, True), "TMR8": (4, True, False, True),
    "TMR2": (4, False, True, True), "TMR5": (4, False, True, True),
    "TMR3": (4, False, False, True), "TMR4": (4, False, False, True),
    "TMR9": (2, False, False, True), "TMR12": (2, False, False, True),
    "TMR10_11_13_14": (1, False, False, False), "TMR10_11_13": (1, False, False, False),
    "TMR10_11": (1, False, False, False), "TMR14": (1, False, False, False),
    "TMR6_7": (0, False, False, False),
}


def tmr(series, instance):
    channels, advanced, wide, subordinate = TIMER_KINDS[instance]
    sig = [ref_signal("CH%d" % n, OUT_PP) for n in range(1, channels + 1)]
    if subordinate and channels == 4:
        sig.append(ref_signal("EXT", IN))
    if advanced:
        sig += [ref_signal("CH%dC" % n, OUT_PP) for n in range(1, 4)] + [ref_signal("BRK", IN)]
    modes = [mode("Activated", "Activated", "使能",
                  [submode("Activated", "Activated", "使能", [], [DMA_TOKEN])])]
    if subordinate:
        sources = [submode("Internal Clock", "Internal Clock", "内部时钟")]
        if channels == 4:
            sources.append(submode("External Clock Mode B", "External Clock Mode B", "外部时钟模式B",
                                   [("EXT", IN)]))
        modes += [mode("Clock Source", "Clock Source", "时钟源", sources),
                  mode("Subordinate mode", "Subordinate mode", "从模式",
                       [submode(v, en, ch) for v, en, ch in (
                           ("Reset Mode", "Reset Mode", "复位模式"), ("Suspend Mode", "Suspend Mode", "挂起模式"),
                           ("Trigger Mode", "Trigger Mode", "触发模式"),
                           ("External Clock Mode A", "External Clock Mode A", "外部时钟模式A"))]),
                  mode("Sub-mode input selection", "Sub-mode input selection", "从模式输入选择",
                       [submode(v, v, v) for v in SUB_INPUTS[channels]])]
    for n in range(1, channels + 1):
        items = [submode("Input Capture direct mode", "Input Capture direct mode", "输入捕获直接模式",
                         [("CH%d" % n, IN)]),
                 submode("Output Compare CH%d" % n, "Output Compare CH%d" % n, "输出比较CH%d" % n,
                         [("CH%d" % n, OUT_PP)]),
                 submode("PWM Generation CH%d" % n, "PWM Generation CH%d" % n, "PWM输出CH%d" % n,
                         [("CH%d" % n, OUT_PP)]),
                 submode("Output Compare No Output", "Output Compare No Output", "输出比较无输出")]
        if advanced and n < 4:
            items.insert(3, submode("PWM Generation CH%d CH%dC" % (n, n), "PWM Generation CH%d CH%dC" % (n, n),
                                    "PWM输出CH%d CH%dC" % (n, n),
                                    [("CH%d" % n, OUT_PP), ("CH%dC" % n, OUT_PP)]))
        modes.append(mode("Channel%d" % n, "Channel%d" % n, "通道%d" % n, items))
    if advanced:
        modes.append(mode("Break", "Break", "刹车", [submode("Break", "Break", "刹车", [("BRK", IN)])]))
    if channels:
        modes.append(mode("One Pulse Mode", "One Pulse Mode", "单周期模式",
                          [submode("One Pulse Mode", "One Pulse Mode", "单周期模式")]))

    B, BC = "Counter Settings", "计数器设置"
    base = ["DividerValue", "CounterDirection", "Period", "ClockDivision", "PeriodBufferEnable",
            "Overflow_Event", "ClockSource", "TMR_SubMode_Control", "SubModeInput_Selection", "Multi_Channels"]
    if wide:
        base.insert(5, "Plus_Mode")
    rmodes = [refmode("Common", "Common", base, P, P_CH, abstract=True),
              refmode("Activated", "Activated", [], P, P_CH)]
    if subordinate:
        rmodes.append(refmode("Internal Clock", "Clock Source", [("ClockSource", ["TMR_CLOCKSOURCE_INTERNAL"])],
                              P, P_CH))
        if channels == 4:
            rmodes.append(refmode("External Clock Mode B", "Clock Source",
                                  [("ClockSource", ["TMR_CLOCKSOURCE_EXTMODEB"])], P, P_CH))
        for name, value in (("Reset Mode", "TMR_SUB_RESET_MODE"), ("Suspend Mode", "TMR_SUB_HANG_MODE"),
                            ("Trigger Mode", "TMR_SUB_TRIGGER_MODE"),
                            ("External Clock Mode A", "TMR_SUB_EXTERNAL_CLOCK_MODE_A")):
            rmodes.append(refmode(name, "Subordinate mode", [("TMR_SubMode_Control", [value])], P, P_CH))
        for v in SUB_INPUTS[channels]:
            extra = ["SubModeInput_C2DF2_polarity", "SubModeInput_C2DF2_filter"] if v == "C2DF2" else []
            rmodes.append(refmode(v, "Sub-mode input selection",
                                  [("SubModeInput_Selection", ["TMR_SUB_INPUT_SEL_" + v])] + extra, P, P_CH))
    params = [
        param("DividerValue", "Prescaler", "预分频", B, BC, "integer", "0", vmin="0", vmax="65535"),
        param("CounterDirection", "Counter Mode", "计数模式", B, BC, "list", "TMR_COUNT_UP",
              [("TMR_COUNT_UP", "Up", "向上计数"), ("TMR_COUNT_DOWN", "Down", "向下计数"),
               ("TMR_COUNT_TWO_WAY_1", "Center Aligned 1", "中央对齐1"),
               ("TMR_COUNT_TWO_WAY_2", "Center Aligned 2", "中央对齐2"),
               ("TMR_COUNT_TWO_WAY_3", "Center Aligned 3", "中央对齐3")]),
        param("Period", "Period", "周期", B, BC, "integer", "65535", vmin="0",
              vmax="4294967295" if wide else "65535"),
        param("ClockDivision", "Clock Division", "时钟分频", B, BC, "list", "TMR_CLOCK_DIV1",
              [("TMR_CLOCK_DIV1", "No Division", "不分频"), ("TMR_CLOCK_DIV2", "Division by 2", "2分频"),
               ("TMR_CLOCK_DIV4", "Division by 4", "4分频")]),
        bool_param("PeriodBufferEnable", "Period Buffer", "周期缓冲", B, BC),
        bool_param("Overflow_Event", "Overflow Event", "溢出事件", B, BC, default="TRUE"),
        param("ClockSource", "Clock Source", "时钟源", B, BC, "string", "TMR_CLOCKSOURCE_INTERNAL", visible="false"),
        param("TMR_SubMode_Control", "Subordinate Mode", "从模式", B, BC, "string", "TMR_SUB_MODE_DIABLE",
              visible="false"),
        param("SubModeInput_Selection", "Sub-Mode Input", "从模式输入", B, BC, "string", "FALSE", visible="false"),
        param("SubModeInput_C2DF2_polarity", "C2DF2 Polarity", "C2DF2极性", B, BC, "list",
              "TMR_INPUT_RISING_EDGE",
              [("TMR_INPUT_RISING_EDGE", "Rising Edge", "上升沿"), ("TMR_INPUT_FALLING_EDGE", "Falling Edge", "下降沿")]),
        param("SubModeInput_C2DF2_filter", "C2DF2 Filter", "C2DF2滤波", B, BC, "integer", "0", vmin="0", vmax="15"),
        param("Multi_Channels", "Multi Channels", "多通道模式", B, BC, "string", "FALSE", visible="false"),
        bool_param("One_Cycle_Mode", "One Pulse Mode", "单周期模式", B, BC, visible="false"),
    ]
    if wide:
        params.append(bool_param("Plus_Mode", "Plus Mode (32-bit)", "增强模式（32位）", B, BC))
    if channels:
        rmodes.append(refmode("One Pulse Mode", "One Pulse Mode", [("One_Cycle_Mode", ["TRUE"])], P, P_CH))
    for n in range(1, channels + 1):
        G, GC = "Channel%d" % n, "通道%d" % n
        out = ["OCMode_%d" % n, "ChannelData_%d" % n, "OCPolarity_%d" % n, "OC%dBuffer" % n,
               "OutputChannel%d" % n]
        rmodes.append(refmode("Input Capture direct mode", "Channel%d" % n,
                              [("Channel%dMode" % n, ["INPUT"]), "ICPolarity_%d" % n, "ICDivider_%d" % n,
                               "InputFilter_CH%d" % n], G, GC))
        rmodes.append(refmode("Output Compare CH%d" % n, "Channel%d" % n,
                              [("Channel%dMode" % n, ["OUTPUT"])] + out, G, GC))
        rmodes.append(refmode("PWM Generation CH%d" % n, "Channel%d" % n,
                              [("Channel%dMode" % n, ["OUTPUT"]), ("OCMode_%d" % n, ["TMR_OUTPUT_CONTROL_PWM_MODE_A"])]
                              + out[1:] + ["OC%dImmediatelyMode_PWM" % n], G, GC))
        if advanced and n < 4:
            rmodes.append(refmode("PWM Generation CH%d CH%dC" % (n, n), "Channel%d" % n,
                                  [("Channel%dMode" % n, ["OUTPUT"]),
                                   ("OCMode_%d" % n, ["TMR_OUTPUT_CONTROL_PWM_MODE_A"])]
                                  + out[1:] + ["OC%dImmediatelyMode_PWM" % n, "OCCPolarity_%d" % n], G, GC))
        rmodes.append(refmode("Output Compare No Output", "Channel%d" % n,
                              [("Channel%dMode" % n, ["OUTPUT"]), "OCMode_%d" % n, "ChannelData_%d" % n], G, GC))
        params += [
            param("Channel%dMode" % n, "Channel%d Mode" % n, "通道%d模式" % n, G, GC, "string", "FALSE",
                  visible="false"),
            param("OCMode_%d" % n, "Output Compare Mode", "输出比较模式", G, GC, "list",
                  "TMR_OUTPUT_CONTROL_OFF",
                  [("TMR_OUTPUT_CONTROL_OFF", "Frozen", "冻结"), ("TMR_OUTPUT_CONTROL_HIGH", "Active Level on Match", "匹配时有效"),
                   ("TMR_OUTPUT_CONTROL_LOW", "Inactive Level on Match", "匹配时无效"),
                   ("TMR_OUTPUT_CONTROL_SWITCH", "Toggle on Match", "匹配时翻转"),
                   ("TMR_OUTPUT_CONTROL_PWM_MODE_A", "PWM Mode A", "PWM模式A"),
                   ("TMR_OUTPUT_CONTROL_PWM_MODE_B", "PWM Mode B", "PWM模式B")]),
            param("ChannelData_%d" % n, "Pulse", "脉冲值", G, GC, "integer", "0", vmin="0",
                  vmax="4294967295" if wide else "65535"),
            param("OCPolarity_%d" % n, "Output Polarity", "输出极性", G, GC, "list", "TMR_OUTPUT_ACTIVE_HIGH",
                  [("TMR_OUTPUT_ACTIVE_HIGH", "High", "高"), ("TMR_OUTPUT_ACTIVE_LOW", "Low", "低")]),
            bool_param("OC%dBuffer" % n, "Output Buffer", "输出缓冲", G, GC),
            bool_param("OutputChannel%d" % n, "Channel Output Switch", "通道输出开关", G, GC),
            bool_param("OC%dImmediatelyMode_PWM" % n, "Fast Mode", "快速模式", G, GC),
            param("ICPolarity_%d" % n, "Input Polarity", "输入极性", G, GC, "list", "TMR_INPUT_RISING_EDGE",
                  [("TMR_INPUT_RISING_EDGE", "Rising Edge", "上升沿"), ("TMR_INPUT_FALLING_EDGE", "Falling Edge", "下降沿")]),
            param("ICDivider_%d" % n, "Input Divider", "输入分频", G, GC, "list", "TMR_CHANNEL_INPUT_DIV_1",
                  [("TMR_CHANNEL_INPUT_DIV_%d" % d, "No Division" if d == 1 else "Division by %d" % d,
                    "不分频" if d == 1 else "%d分频" % d) for d in (1, 2, 4, 8)]),
            param("InputFilter_CH%d" % n, "Input Filter", "输入滤波", G, GC, "integer", "0", vmin="0", vmax="15"),
        ]
        if advanced and n < 4:
            params.append(param("OCCPolarity_%d" % n, "Complementary Polarity", "互补输出极性", G, GC, "list",
                                "TMR_OUTPUT_ACTIVE_HIGH",
                                [("TMR_OUTPUT_ACTIVE_HIGH", "High", "高"), ("TMR_OUTPUT_ACTIVE_LOW", "Low", "低")]))
    if advanced:
        K, KC = "Break And Dead Time", "刹车和死区"
        rmodes.append(refmode("Break", "Break", [("BreakState", ["TRUE"]), "BreakPolarity", "DeadTime",
                                                  "AutomaticOutput", "WriteProtected"], K, KC))
        params += [
            bool_param("BreakState", "Break", "刹车", K, KC, visible="false"),
            param("BreakPolarity", "Break Polarity", "刹车极性", K, KC, "list", "TMR_BRK_INPUT_ACTIVE_LOW",
                  [("TMR_BRK_INPUT_ACTIVE_LOW", "Low", "低"), ("TMR_BRK_INPUT_ACTIVE_HIGH", "High", "高")]),
            param("DeadTime", "Dead Time", "死区时间", K, KC, "integer", "0", vmin="0", vmax="255"),
            bool_param("AutomaticOutput", "Automatic Output", "自动输出", K, KC),
            param("WriteProtected", "Write Protection", "写保护", K, KC, "list", "TMR_WP_OFF",
                  [("TMR_WP_OFF", "Off", "关闭"), ("TMR_WP_LEVEL_3", "Level 3", "等级3"),
                   ("TMR_WP_LEVEL_2", "Level 2", "等级2"), ("TMR_WP_LEVEL_1", "Level 1", "等级1")]),
        ]
    return description(modes, sig, rmodes, params)


# ---- CRM, SYSTEM, DEBUG ---------------------------------------------------------------

def crm(series=None):
    sig = [ref_signal("HEXT_IN", "Oscillator"), ref_signal("HEXT_OUT", "Oscillator"),
           ref_signal("LEXT_IN", "Oscillator"), ref_signal("LEXT_OUT", "Oscillator"),
           ref_signal("CLKOUT", OUT_PP)]
    modes = []
    for osc, en, ch in (("HEXT", "High Speed Clock (HEXT)", "高速外部时钟（HEXT）"),
                        ("LEXT", "Low Speed Clock (LEXT)", "低速外部时钟（LEXT）")):
        # Item 1 is the bypass clock, item 2 the crystal: the clock tree relies on that order.
        modes.append(mode(osc, en, ch, [
            submode("BYPASS Clock Source", "BYPASS Clock Source", "旁路时钟源", [(osc + "_IN", None)]),
            submode("Crystal/Ceramic Resonator", "Crystal/Ceramic Resonator", "晶体/陶瓷谐振器",
                    [(osc + "_IN", None), (osc + "_OUT", None)])]))
    modes.append(mode("CLKOUT", "Clock Output", "时钟输出",
                      [submode("CLKOUT", "Clock Output", "时钟输出", [("CLKOUT", None)])]))
    # The clock page holds the oscillators' settings; the modes bring no parameter of their own.
    rmodes = [refmode(item, osc, [], P, P_CH) for osc in ("HEXT", "LEXT")
              for item in ("BYPASS Clock Source", "Crystal/Ceramic Resonator")]
    rmodes.append(refmode("CLKOUT", "CLKOUT", [], P, P_CH))
    return description(modes, sig, rmodes, [])


def system(series):
    """Time base and printf port: the timers and serial ports that every device of the series has."""
    time_bases = ["SysTick"] + series.common_instances(lambda i: i.startswith("TMR"))
    printf = series.common_instances(lambda i: i.startswith(("USART", "UART")))
    items = [submode(src, src, src, [], ["SYSTEM_TIMEBASE_" + src]) for src in time_bases]
    modes = [mode("Time_Base", "Timebase Source", "时基源", items)]
    S, SC = "System", "系统"
    values = [(src, src, src) for src in time_bases]
    params = [param("Time_Base", "Timebase Source", "时基源", S, SC, "list", "SysTick", values,
                    visible="false")]
    for src in time_bases[1:]:
        params.append(param("Time_Base", "Timebase Source", "时基源", S, SC, "list", src, values,
                            visible="false", condition="SYSTEM_TIMEBASE_" + src))
    params += [
        param("Delay_Mode", "Delay Mode", "延时模式", S, SC, "list", "Polling",
              [("Polling", "Polling", "查询"), ("Interrupt", "Interrupt", "中断")]),
        param("UART_Printf", "Printf Port", "打印端口", S, SC, "list", "NONE",
              [("NONE", "None", "无")] + [(u, u, u) for u in printf]),
    ]
    rmodes = [refmode("Common", "Common", ["Delay_Mode", "UART_Printf"], S, SC, abstract=True)]
    rmodes += [refmode(src, "Time_Base", ["Time_Base"], S, SC) for src in time_bases]
    return description(modes, [], rmodes, params)


def debug(series=None):
    sig = [ref_signal("JTMS_SWDIO", OUT_PP), ref_signal("JTCK_SWCLK", IN), ref_signal("JTDI", IN),
           ref_signal("JTDO_SWO", OUT_PP), ref_signal("JNTRST", IN)]
    jtag4 = [("JTMS_SWDIO", None), ("JTCK_SWCLK", None), ("JTDI", None), ("JTDO_SWO", None)]
    # Item 3 is the serial wire: a new design starts with it.
    modes = [mode("Debug interface", "Debug interface", "调试接口", [
        submode("JTAG_5PIN", "JTAG (5 pins)", "JTAG（5线）", jtag4 + [("JNTRST", None)]),
        submode("JTAG_4PIN", "JTAG (4 pins)", "JTAG（4线）", jtag4),
        submode("SWD", "Serial Wire", "串行线", [("JTMS_SWDIO", None), ("JTCK_SWCLK", None)])]),
        mode("SWO", "Trace Asynchronous Sw", "异步跟踪输出",
             [submode("SWO", "Trace Asynchronous Sw", "异步跟踪输出", [("JTDO_SWO", None)])])]
    D, DC = "Debug", "调试"
    params = [
        param("DEBUG", "Debug Interface", "调试接口", D, DC, "list", "DISABLE",
              [("JTAG_5PIN", "JTAG (5 pins)", "JTAG（5线）"), ("JTAG_4PIN", "JTAG (4 pins)", "JTAG（4线）"),
               ("SWD", "Serial Wire", "串行线"), ("DISABLE", "Disable", "禁用")], visible="false"),
        enable_param("SWO", "Trace Output", "跟踪输出", D, DC, visible="false"),
    ]
    rmodes = [refmode(v, "Debug interface", [("DEBUG", [v])], D, DC) for v in ("JTAG_5PIN", "JTAG_4PIN", "SWD")]
    rmodes.append(refmode("SWO", "SWO", [("SWO", ["ENABLE"])], D, DC))
    return description(modes, sig, rmodes, params)
