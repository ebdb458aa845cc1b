"""Peripheral descriptions shared by the series: serial interfaces, ADC and timers.

Each builder writes one description; a series names the description and version it uses in its
peripheral table, and the generator writes the file into every series folder that uses it.
"""

from .xmlout import param, mode, submode, refmode, ref_signal, description

P = "Parameter Settings"
P_CH = "参数设置"
DMA_TOKEN = "$IpInstance_DMA_ENABLE"

OUT_PP, OUT_OD, IN, ANALOG = "MuxOutputPushPull", "MuxOutputOpenDrain", "MuxInput", "MuxAnalog"

# Series whose USART baud-rate limits are given relative to the instance clock (the panel turns them
# into numbers and shows the rate reached) and whose SPI shows its clock frequency.
CLOCK_FOLLOWING_SERIAL = ("VN48C536E", "VN48C610", "VN48E033", "VN48C611", "VN48C615", "VN48C618",
                          "VN48V618")


def follows_clock(series):
    return series is not None and series.name in CLOCK_FOLLOWING_SERIAL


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
    # The multiplexed series whose serial template has the Modbus block: the receiver timeout and
    # the character match (on the wake-up address) of the Modbus mode.
    modbus = series is not None and series.family == "mux" and not set(series.forms) & {"c610", "c620", "c650"}
    if modbus:
        kinds.append(("Modbus", "Modbus", "Modbus通信", [("TX",), ("RX",)], "VM_MODBUS", ["USARTID"]))
    modes = [mode("Mode", "Mode", "模式",
                  [submode(n, en, ch, [s if len(s) == 2 else (s[0], None) for s in signals],
                           [DMA_TOKEN]) for n, en, ch, signals, _, _ in kinds])]
    if not uart:
        modes.append(mode("Hardware Flow Control (RS232)", "Hardware Flow Control (RS232)",
                          "硬件流控（RS232）",
                          [submode("CTS Only", "CTS Only", "仅CTS", [("CTS", None)]),
                           submode("RTS Only", "RTS Only", "仅RTS", [("RTS", None)]),
                           submode("CTS/RTS", "CTS/RTS", "CTS/RTS", [("CTS", None), ("RTS", None)])]))
    # The series that choose pins by multiplexer number have the receiver timeout, character match,
    # pin swap and polarity settings, and an identifier length for the multiprocessor wake-up.
    mux = series is not None and series.family == "mux"
    mux_common = ["ReceiverTimeoutDetectionEnable", "ReceiverTimeoutDetectionValue", "CharacterMatchDetectionEnable",
                  "PinsSwapping", "MSBTransmitFirst", "DTPolarityReverse", "TXPolarityReverse",
                  "RXPolarityReverse"] if mux else []
    if mux:
        kinds = [k[:5] + (k[5] + ["USARTIDBit"],) if k[4] == "VM_RECEIVERMUTE" else k for k in kinds]
    clocked = follows_clock(series)
    rmodes = [refmode("Common", "Common", ["BaudRate"] + (["RealBaudRate"] if clocked else [])
                      + ["Databitnum", "STOPbitnum", "Parityselection", "Mode", "UART_Printf"] + mux_common,
                      P, P_CH, abstract=True)]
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
              vmin="PCLK/65535" if clocked else "1200", vmax="PCLK/16" if clocked else "6000000",
              note="The rate the receiver expects; the achieved rate follows the bus clock.",
              note_ch="接收方期望的速率；实际速率取决于总线时钟。"),
    ] + ([
        param("RealBaudRate", "Real Baud Rate", "实际波特率", B, BC, "string", "0", unit="Bits/s",
              note="The rate the integer divider reaches from the bus clock.",
              note_ch="整数分频由总线时钟实际得到的速率。"),
    ] if clocked else []) + [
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
              condition="Wakeupmode=USART_WAKEUP_BY_MATCHING_ID" + ("|VirtualMode=VM_MODBUS" if modbus else ""),
              diag="Used when the wake-up method is address mark" + (", and as the character Modbus matches"
                                                                     if modbus else ""),
              diag_ch="唤醒方式为地址匹配时有效" + ("，Modbus模式下为匹配字符" if modbus else "")),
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
        # The page sets it when the system page names this port for printf.
        bool_param("UART_Printf", "Printf Port", "打印端口", B, BC, visible="false"),
    ]
    if mux:
        params += [
            param("USARTIDBit", "Wake-Up Address Length", "唤醒地址长度", A, AC, "list", "USART_ID_FIXED_4_BIT",
                  [("USART_ID_FIXED_4_BIT", "4 Bits", "4位"),
                   ("USART_ID_RELATED_DATA_BIT", "Data Bits - 1", "数据位减1")]),
            bool_param("ReceiverTimeoutDetectionEnable", "Receiver Timeout", "接收超时检测", A, AC),
            param("ReceiverTimeoutDetectionValue", "Receiver Timeout Value", "接收超时值", A, AC, "integer", "0",
                  unit="Bits", vmin="0", vmax="16777215", condition="ReceiverTimeoutDetectionEnable=TRUE"),
            bool_param("CharacterMatchDetectionEnable", "Character Match", "字符匹配检测", A, AC),
            bool_param("PinsSwapping", "Swap TX and RX Pins", "交换TX和RX引脚", A, AC),
            bool_param("MSBTransmitFirst", "MSB First", "高位在前", A, AC),
            bool_param("DTPolarityReverse", "Data Inversion", "数据反相", A, AC),
            bool_param("TXPolarityReverse", "TX Pin Inversion", "TX引脚反相", A, AC),
            bool_param("RXPolarityReverse", "RX Pin Inversion", "RX引脚反相", A, AC),
        ]
    return description(modes, sig, rmodes, params)


# ---- SPI ----------------------------------------------------------------------------

NSS_INPUT, NSS_OUTPUT = "$IpInstance_NSS_INPUT", "$IpInstance_NSS_OUTPUT"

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
                           [("CS", IN)], [NSS_INPUT]),
                   submode("Hardware NSS Output Signal", "Hardware NSS Output Signal", "硬件片选输出",
                           [("CS", OUT_PP)], [NSS_OUTPUT])])]
    clocked = follows_clock(series)
    rmodes = [refmode("Common", "Common", ["DataSize", "FirstBit", "ClkDivision"]
                      + (["ClockFrequency", "CLOCK_SOURCE"] if clocked else [])
                      + ["CLKPolarity", "CLKPhase", "CRCCalculation", "CRCPolynomial", "TIMode",
                         "VirtualCS", "CS"], P, P_CH, abstract=True)]
    for n, _, _, _, tm, ms in kinds:
        rmodes.append(refmode(n, "Mode", [("TransmissionMode", [tm]), ("Mode", [ms])], P, P_CH))
    # The chip select settings stay in the abstract mode (a software select without a NSS mode); the
    # NSS modes grant a semaphore that picks the hardware definitions instead.
    rmodes.append(refmode("Hardware NSS Input Signal", "Hardware NSS Signal", [], P, P_CH))
    rmodes.append(refmode("Hardware NSS Output Signal", "Hardware NSS Signal", [], P, P_CH))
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
        # With the clock shown against its maximum, the default division must reach it from the bus clock.
        param("ClkDivision", "Clock Division", "时钟分频", C, CC, "list", "SPI_MCLK_DIV_4" if clocked else "SPI_MCLK_DIV_2",
              [("SPI_MCLK_DIV_%d" % d, str(d), str(d)) for d in (2, 3, 4, 8, 16, 32, 64, 128, 256, 512, 1024)],
              note="The bus clock divided by this gives the serial clock.",
              note_ch="总线时钟除以此值即为串行时钟。"),
    ] + ([
        param("ClockFrequency", "Clock Frequency", "时钟频率", C, CC, "string", "0", unit="Hz",
              vmin="0", vmax="36000000"),
        param("CLOCK_SOURCE", "Clock Source", "时钟源", C, CC, "string", "PCLK", visible="false"),
    ] if clocked else []) + [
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
    ]
    for token, virtual, cs in ((NSS_OUTPUT, "SPI_CS_HARDWARE_MODE", "CSHARD_Output"),
                               (NSS_INPUT, "SPI_CS_HARDWARE_MODE", "CSHARD_Input"),
                               (None, "SPI_CS_SOFTWARE_MODE", "CSSOFT")):
        params += [param("VirtualCS", "CS Mode", "片选模式", B, BC, "string", virtual, visible="false", condition=token),
                   param("CS", "CS Signal", "片选信号", B, BC, "string", cs, visible="false", condition=token)]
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
    # The multiplexed series program one timing word, which the page works out from the speed (its
    # fast mode has a fixed low-to-high split); the C610 and C611/C615 take the speed and duty cycle
    # as the remap series do, the C611/C615 with a digital filter.
    mux = series is not None and series.family == "mux"
    speed_form = mux and bool(set(series.forms) & {"c610", "c61x"})
    timing = mux and not speed_form
    common = ["I2C_Mode", "ClockSpeed"] + ([] if timing else ["DutyCycle"]) + [
              "ClockSpeed1", "AddressingMode", "OwnAddress", "DualAddressMode", "OwnAddress2", "GeneralCallMode",
              "StretchMode"]
    rmodes = [refmode("Common", "Common", common, P, P_CH, abstract=True),
              refmode("I2C", "I2C", [], P, P_CH),
              refmode("SMBus-Alert-mode", "I2C", ["SMBusPeripheralMode"], P, P_CH),
              refmode("SMBus-two-wire-Interface", "I2C", ["SMBusPeripheralMode"], P, P_CH)]
    T, TC = "Timing", "时序"
    S, SC = "Slave Features", "从机特性"
    SB, SBC = "SMBus", "SMBus"
    params = [
        param("I2C_Mode", "I2C Speed Mode", "速度模式", T, TC, "list", "I2C_Standard",
              [("I2C_Standard", "Standard Mode", "标准模式"), ("I2C_Fast", "Fast Mode", "快速模式")]),
        param("ClockSpeed", "I2C Clock Speed", "时钟速度", T, TC, "integer", "100000", unit="Hz",
              vmin="1", vmax="100000", condition="I2C_Mode=I2C_Standard"),
    ] + ([] if timing else [
        param("DutyCycle", "Fast Mode Duty Cycle", "快速模式占空比", T, TC, "list", "I2C_FSMODE_DUTY_2_1",
              [("I2C_FSMODE_DUTY_2_1", "Tlow/Thigh = 2", "Tlow/Thigh = 2"),
               ("I2C_FSMODE_DUTY_16_9", "Tlow/Thigh = 16/9", "Tlow/Thigh = 16/9")],
              condition="I2C_Mode=I2C_Fast"),
    ]) + [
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
    if speed_form and "c61x" in series.forms:
        params.append(param("Digital_Filter", "Digital Filter", "数字滤波", T, TC, "integer", "0", vmin="0", vmax="15"))
        rmodes[0].extend(refmode("Common", "Common", ["Digital_Filter"]).findall("Parameter"))
    if timing:
        # The timing form: a digital filter and one timing word, a masked second address, and the
        # SMBus packet error check and bus timeouts.
        params += [
            param("Digital_Filter", "Digital Filter", "数字滤波", T, TC, "integer", "0", vmin="0", vmax="15"),
            param("Timing_Configuration_Value", "Timing Word", "时序值", T, TC, "hexadecimal", "30607EE2",
                  vmin="0", vmax="FFFFFFFF"),
            param("OwnAddress2Mask", "Secondary Address Mask", "第二地址屏蔽", S, SC, "list", "I2C_ADDR2_NOMASK",
                  [("I2C_ADDR2_NOMASK", "No Mask", "不屏蔽")]
                  + [("I2C_ADDR2_MASK%02d" % n, "Mask Bits 1 to %d" % n, "屏蔽位1至%d" % n) for n in (1, 2, 3)],
                  condition="DualAddressMode=ENABLE"),
            bool_param("PEC_Calculation", "Packet Error Check", "包错误校验", SB, SBC),
            bool_param("CCLE_timeout_enable", "Cumulative Low Timeout", "累计低电平超时", SB, SBC),
            param("CCLE_timeout_value_register", "Cumulative Low Timeout Value", "累计低电平超时值", SB, SBC,
                  "hexadecimal", "0", vmin="0", vmax="FFF", condition="CCLE_timeout_enable=TRUE"),
            bool_param("DCLH_timeout_enable", "Clock Timeout", "时钟超时", SB, SBC),
            param("DCLH_timeout_value_register", "Clock Timeout Value", "时钟超时值", SB, SBC, "hexadecimal", "0",
                  vmin="0", vmax="FFF", condition="DCLH_timeout_enable=TRUE"),
            param("DCLH_timeout_mode", "Clock Timeout Detection", "时钟超时检测", SB, SBC, "list",
                  "I2C_TIMEOUT_DETCET_LOW",
                  [("I2C_TIMEOUT_DETCET_LOW", "Clock Low", "时钟低电平"), ("I2C_TIMEOUT_DETCET_HIGH", "Clock High", "时钟高电平")],
                  condition="DCLH_timeout_enable=TRUE"),
        ]
        common_more = ["Digital_Filter", "Timing_Configuration_Value", "OwnAddress2Mask"]
        # The M/N/FR series and the C680/C681/C683 switch the analog noise filter too.
        if series.name in ("VN48C618", "VN48V618") or "c68x" in series.forms:
            params.append(bool_param("Analog_Filter", "Analog Filter", "模拟滤波", T, TC))
            common_more.append("Analog_Filter")
        rmodes[0].extend(refmode("Common", "Common", common_more).findall("Parameter"))
        smbus = ["PEC_Calculation", "CCLE_timeout_enable", "CCLE_timeout_value_register", "DCLH_timeout_enable",
                 "DCLH_timeout_value_register", "DCLH_timeout_mode"]
        for rm in rmodes[2:]:
            rm.extend(refmode("", "", smbus).findall("Parameter"))
    return description(modes, sig, rmodes, params)


# ---- ADC ----------------------------------------------------------------------------

def adc(series, name, form=None):
    """An ADC page; the series lists its input channels. Only ADC1 measures the temperature
    sensor and the internal reference. The converters of C611/C615 (form "fail_blocks") add the
    end-of-conversion synchronisation, what a failed trigger does, the DMA mode and two interrupts;
    those of C618/V618 ("wide") 32 ordinary ranks, trigger edges, the each-conversion flag and the
    DMA request continuation; that of E033 ("precharge") the precharge of its inputs."""
    ranks = 32 if form == "wide" else 16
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
    channel_values = [("ADC_CHANNEL_%d" % c, "Channel %d" % c, "通道%d" % c) for c in sorted(set(range(16)) | set(chans))]
    if internal:
        channel_values += [("ADC_CHANNEL_16", "Temperature Sensor", "温度传感器"),
                           ("ADC_CHANNEL_17", "Vintrv", "内部参考电压")]
    combine = [("ADC_INDEPENDENT_MODE", "Independent Mode", "独立模式")]
    # Beside a common block the converters combine there (the op-amp series; see EDGE_ADC_SERIES).
    common = series.name in EDGE_ADC_SERIES
    if instance == "ADC1" and "ADC2" in series.adc_inputs and not common:
        combine += [("ADC_ORDINARY_SMLT_ONLY_MODE", "Ordinary Simultaneous Mode", "普通同步模式"),
                    ("ADC_PREEMPT_SMLT_ONLY_MODE", "Preempted Simultaneous Mode", "抢占同步模式"),
                    ("ADC_ORDINARY_SHORTSHIFT_ONLY_MODE", "Ordinary Short Shift Mode", "普通短移位模式"),
                    ("ADC_ORDINARY_LONGSHIFT_ONLY_MODE", "Ordinary Long Shift Mode", "普通长移位模式"),
                    ("ADC_PREEMPT_INTERLTRIG_ONLY_MODE", "Preempted Alternate Trigger Mode", "抢占交替触发模式")]
    # The single-converter series sample in other steps than the several-converter ones.
    mux = series.family == "mux"
    times = ("2_5", "6_5", "12_5", "24_5", "47_5", "92_5", "247_5", "640_5") if mux else \
        ("1_5", "7_5", "13_5", "28_5", "41_5", "55_5", "71_5", "239_5")
    sample_values = [("ADC_SAMPLETIME_%s" % t, t.replace("_", ".") + " Cycles", t.replace("_", ".") + "周期")
                     for t in times]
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
              vmin="1", vmax=str(ranks)),
    ]
    for i in range(1, ranks + 1):
        params.append(param("Channel_OrdinarySequence_%d" % i, "Rank %d Channel" % i, "序列%d通道" % i,
                            O, OC, "list", "ADC_CHANNEL_0", channel_values))
        params.append(param("SamplingTime_OrdinarySequence_%d" % i, "Rank %d Sampling Time" % i,
                            "序列%d采样时间" % i, O, OC, "list", sample_values[0][0], sample_values))
        params.append(_sampling_rate("SamplingRate_OrdinarySequence_%d" % i, "Rank %d Sampling Rate" % i,
                                     "序列%d采样率" % i, O, OC))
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
    params += _adc_conversion_params(series, instance, channel_values, sample_values, O, OC, J, JC, V, VC, G, GC)
    extra = _adc_form_params(form, O, OC, J, JC, G, GC)
    params += extra
    base = ["Mode", "DataAlign", "SequenceMode", "RepeatMode", "TemperatureVINTRV", "AD_Calibration",
            "EnableOrdinaryConversion", "NbrOfOrdinarySequence"]
    base += ["%s_OrdinarySequence_%d" % (k, i) for i in range(1, ranks + 1) for k in ("Channel", "SamplingTime",
                                                                                    "SamplingRate")]
    base += ["EnablePreemptedConversion", "NbrOfPreemptedSequence", "PreemptedConvMode",
             "PreemptedInterrupt", "EnableVoltageMonitoring", "VoltageMonitoringInterrupt"]
    more = _ADC_MORE_COMMON if common else _ADC_MORE[mux]
    base += [p.get("Name") for p in params[len(params) - len(extra) - len(more):]]
    rmodes = [refmode("Common", "Common", base, P, P_CH, abstract=True)]
    for m in modes:
        name = m.get("Name")
        rmodes.append(refmode(name, name, [], P, P_CH))
    return description(modes, sig, rmodes, params)


# Parameters the ADC emitters read beyond the base settings, in the order the page shows them;
# the single-converter series add clock, resolution, oversampling and two interrupts.
_ADC_MORE = {False: ["OrdinaryTriggerSource", "OrdinaryPartitionedMode", "NbrOfOrdinaryPartitioned"]
             + ["%s_PreemptedSequence_%d" % (k, n) for n in range(1, 5) for k in ("Channel", "SamplingTime",
                                                                               "PreemptedOffset", "SamplingRate")]
             + ["PreemptedTriggerSource", "VoltageMonitoringMode", "VoltageMonitoringChannel", "AWD1HighBoundary",
                "AWD1LowBoundary"]}
_ADC_MORE[True] = _ADC_MORE[False] + ["ClockPrescaler", "ResolutionSelect", "OrdinaryOversamplingEnable",
                                      "PreemptedOversamplingEnable", "OversamplingRatioSelect",
                                      "OversamplingShiftSelect", "OrdinaryOversamplingTriggerMode",
                                      "OrdinaryOversamplingRestartMode", "OrdinaryConversionEndInterrupt",
                                      "OrdinaryOverflowInterrupt"]


def _adc_form_params(form, O, OC, J, JC, G, GC):
    """The parameters of the converters of one family (see adc)."""
    if form == "fail_blocks":
        return [
            bool_param("XEOCSyncMode", "End Of Conversion Synchronisation", "转换结束同步", G, GC),
            param("TriggerConversionFailAutoProcessingMode", "Trigger Conversion Fail", "触发转换失败处理", G, GC,
                  "list", "FALSE", [("FALSE", "No Processing", "不处理"),
                                    ("AutoConversionAbort", "Abort The Conversions", "中止转换"),
                                    ("AutoStorageXDData", "Store The Data", "存储数据"),
                                    ("AutoConversionFailChannel", "Convert The Failed Channel", "转换失败通道")]),
            bool_param("DMATransferEnable", "DMA Transfer", "DMA传输", O, OC),
            bool_param("OrdinaryConversionOverflowInterrupt", "Overflow Interrupt", "溢出中断", O, OC),
            bool_param("TriggerConversionFailInterrupt", "Trigger Conversion Fail Interrupt", "触发转换失败中断", G, GC),
        ]
    if form == "precharge":
        # The E033 converter charges its inputs before sampling when asked.
        return [bool_param("Precharge", "Input Precharge", "输入预充电", G, GC)]
    if form == "wide":
        edges = lambda kind: [("ADC_%s_TRIG_EDGE_%s" % (kind, e), en, ch) for e, en, ch in (
            ("NONE", "None", "无"), ("RISING", "Rising Edge", "上升沿"), ("FALLING", "Falling Edge", "下降沿"),
            ("RISING_FALLING", "Both Edges", "双边沿"))]
        return [
            param("OrdinaryExternalTriggerEdge", "Trigger Edge", "触发边沿", O, OC, "list",
                  "ADC_ORDINARY_TRIG_EDGE_NONE", edges("ORDINARY")),
            param("PreemptedExternalTriggerEdge", "Trigger Edge", "触发边沿", J, JC, "list",
                  "ADC_PREEMPT_TRIG_EDGE_NONE", edges("PREEMPT"), condition="EnablePreemptedConversion=ENABLE"),
            bool_param("OrdinaryChannelSetOCCE", "Flag Each Conversion", "每次转换置标志", O, OC),
            bool_param("OrdinaryDMARequestContinuation", "DMA Request Continuation", "DMA请求连续", O, OC),
        ]
    return []


# The series whose converters sit beside a common block and take triggers with an edge in the
# pages this builder writes.
EDGE_ADC_SERIES = ("VN48D240", "VN48D244")

# Beside a common block: triggers with their edge, resolution, the each-conversion flag, the DMA of
# a converter on its own and the trigger-fail parts; the clock is the common block's.
_ADC_MORE_COMMON = _ADC_MORE[False] + ["OrdinaryExternalTriggerEdge", "PreemptedExternalTriggerEdge", "ResolutionSelect",
                                       "EachOrdinaryOCCEFlag", "DMATransferNonCombinedMode",
                                       "DMARequestContinuationNonCombinedMode", "OrdinaryConversionEndInterrupt",
                                       "OrdinaryOverflowInterrupt", "TriggerConversionFailAbort",
                                       "TriggerConversionFailInterrupt"]


def _sampling_rate(name, en, ch, G, GC, condition=None):
    """A rank's sampling rate, which the panel computes from the ADC clock and the sampling time."""
    return param(name, en, ch, G, GC, "double", "0", unit="MSPS", enable="false", condition=condition)


def _adc_conversion_params(series, instance, channel_values, sample_values, O, OC, J, JC, V, VC, G, GC):
    mux = series.family == "mux"
    common = series.name in EDGE_ADC_SERIES
    # ADC1 and ADC2 of the several-converter series take the TMR8 trigger through a remap, which
    # the emitter recognises by the value's comment; it is a value of its own for that reason.
    tmr8 = not mux and instance in ("ADC1", "ADC2")
    ordinary = [("ADC12_ORDINARY_TRIG_SOFTWARE", "Software Trigger", "软件触发")] + [
        ("ADC12_ORDINARY_TRIG_%s" % t, en, ch) for t, en, ch in (
            ("TMR1CH1", "TMR1 CH1", "TMR1通道1"), ("TMR1CH2", "TMR1 CH2", "TMR1通道2"),
            ("TMR1CH3", "TMR1 CH3", "TMR1通道3"), ("TMR2CH2", "TMR2 CH2", "TMR2通道2"),
            ("TMR3TRGOUT", "TMR3 TRGO", "TMR3触发输出"), ("TMR4CH4", "TMR4 CH4", "TMR4通道4"),
            ("EXINT11_TMR8TRGOUT", "EXINT Line 11", "外部中断线11"))]
    preempt = [("DISABLE", "No Trigger", "不触发"), ("ADC12_PREEMPT_TRIG_SOFTWARE", "Software Trigger", "软件触发")] + [
        ("ADC12_PREEMPT_TRIG_%s" % t, en, ch) for t, en, ch in (
            ("TMR1TRGOUT", "TMR1 TRGO", "TMR1触发输出"), ("TMR1CH4", "TMR1 CH4", "TMR1通道4"),
            ("TMR2TRGOUT", "TMR2 TRGO", "TMR2触发输出"), ("TMR2CH1", "TMR2 CH1", "TMR2通道1"),
            ("TMR3CH4", "TMR3 CH4", "TMR3通道4"), ("TMR4TRGOUT", "TMR4 TRGO", "TMR4触发输出"),
            ("EXINT15_TMR8CH4", "EXINT Line 15", "外部中断线15"))]
    if common:
        # The edge form names its triggers without the converter pair.
        ordinary = [("ADC_ORDINARY_TRIG_%s" % t, en, ch) for t, en, ch in (
            ("SOFTWARE", "Software Trigger", "软件触发"), ("TMR1CH1", "TMR1 CH1", "TMR1通道1"),
            ("TMR1CH2", "TMR1 CH2", "TMR1通道2"), ("TMR1TRGOUT", "TMR1 TRGO", "TMR1触发输出"),
            ("TMR3TRGOUT", "TMR3 TRGO", "TMR3触发输出"), ("EXINT11", "EXINT Line 11", "外部中断线11"))]
        preempt = [("DISABLE", "No Trigger", "不触发")] + [("ADC_PREEMPT_TRIG_%s" % t, en, ch) for t, en, ch in (
            ("SOFTWARE", "Software Trigger", "软件触发"), ("TMR1CH4", "TMR1 CH4", "TMR1通道4"),
            ("TMR1TRGOUT", "TMR1 TRGO", "TMR1触发输出"), ("TMR3CH4", "TMR3 CH4", "TMR3触发输出"),
            ("EXINT15", "EXINT Line 15", "外部中断线15"))]
    if tmr8:
        ordinary.append(("ADC12_ORDINARY_TRIG_TMR8TRGOUT", "TMR8 TRGO", "TMR8触发输出"))
        preempt.append(("ADC12_PREEMPT_TRIG_TMR8CH4", "TMR8 CH4", "TMR8通道4"))
    on_preempt = "EnablePreemptedConversion=ENABLE"
    on_monitor = "EnableVoltageMonitoring=ENABLE"
    params = [
        param("OrdinaryTriggerSource", "Trigger Source", "触发源", O, OC, "list", ordinary[0][0], ordinary),
        bool_param("OrdinaryPartitionedMode", "Partitioned Mode", "分区模式", O, OC),
        param("NbrOfOrdinaryPartitioned", "Conversions Per Part", "每次分区转换数", O, OC, "integer", "1", vmin="1",
              vmax="8", condition="OrdinaryPartitionedMode=TRUE"),
    ]
    for n in range(1, 5):
        params += [
            param("Channel_PreemptedSequence_%d" % n, "Sequence %d Channel" % n, "序列%d通道" % n, J, JC, "list",
                  "ADC_CHANNEL_0", channel_values, condition=on_preempt),
            param("SamplingTime_PreemptedSequence_%d" % n, "Sequence %d Sampling Time" % n, "序列%d采样时间" % n, J, JC,
                  "list", sample_values[0][0], sample_values, condition=on_preempt),
            param("PreemptedOffset_PreemptedSequence_%d" % n, "Sequence %d Offset" % n, "序列%d偏移量" % n, J, JC,
                  "integer", "0", vmin="0", vmax="4095", condition=on_preempt),
            _sampling_rate("SamplingRate_PreemptedSequence_%d" % n, "Sequence %d Sampling Rate" % n, "序列%d采样率" % n,
                           J, JC, condition=on_preempt),
        ]
    params += [
        param("PreemptedTriggerSource", "Trigger Source", "触发源", J, JC, "list", "DISABLE", preempt,
              condition=on_preempt),
        param("VoltageMonitoringMode", "Monitored Channels", "监测通道", V, VC, "list", "ADC_VMONITOR_SINGLE_ORDINARY",
              [("ADC_VMONITOR_SINGLE_ORDINARY", "One Ordinary Channel", "单个普通通道"),
               ("ADC_VMONITOR_SINGLE_PREEMPT", "One Preempted Channel", "单个抢占通道"),
               ("ADC_VMONITOR_SINGLE_ORDINARY_PREEMPT", "One Ordinary or Preempted Channel", "单个普通或抢占通道"),
               ("ADC_VMONITOR_ALL_ORDINARY", "All Ordinary Channels", "所有普通通道"),
               ("ADC_VMONITOR_ALL_PREEMPT", "All Preempted Channels", "所有抢占通道"),
               ("ADC_VMONITOR_ALL_ORDINARY_PREEMPT", "All Channels", "所有通道")], condition=on_monitor),
        param("VoltageMonitoringChannel", "Channel", "通道", V, VC, "list", "ADC_CHANNEL_0", channel_values,
              condition=on_monitor),
        param("AWD1HighBoundary", "High Threshold", "高阈值", V, VC, "integer", "4095", vmin="0", vmax="4095",
              condition=on_monitor),
        param("AWD1LowBoundary", "Low Threshold", "低阈值", V, VC, "integer", "0", vmin="0", vmax="4095",
              condition=on_monitor),
    ]
    if common:
        edges = lambda kind, ch_kind: [("ADC_%s_TRIG_EDGE_%s" % (kind, e), en, ch) for e, en, ch in (
            ("NONE", "None", "无"), ("RISING", "Rising", "上升沿"), ("FALLING", "Falling", "下降沿"),
            ("RISING_FALLING", "Both", "双边沿"))]
        params += [
            param("OrdinaryExternalTriggerEdge", "Trigger Edge", "触发边沿", O, OC, "list", "ADC_ORDINARY_TRIG_EDGE_NONE",
                  edges("ORDINARY", None)),
            param("PreemptedExternalTriggerEdge", "Trigger Edge", "触发边沿", J, JC, "list", "ADC_PREEMPT_TRIG_EDGE_NONE",
                  edges("PREEMPT", None), condition=on_preempt),
            param("ResolutionSelect", "Resolution", "分辨率", G, GC, "list", "ADC_RESOLUTION_12B",
                  [("ADC_RESOLUTION_%dB" % b, "%d Bits" % b, "%d位" % b) for b in (12, 10, 8, 6)]),
            bool_param("EachOrdinaryOCCEFlag", "End Flag After Each Conversion", "每次转换结束标志", O, OC),
            bool_param("DMATransferNonCombinedMode", "DMA Transfer", "DMA传输", G, GC),
            bool_param("DMARequestContinuationNonCombinedMode", "DMA Request Continuation", "DMA请求连续", G, GC),
            bool_param("OrdinaryConversionEndInterrupt", "Conversion End Interrupt", "转换结束中断", G, GC),
            bool_param("OrdinaryOverflowInterrupt", "Overflow Interrupt", "溢出中断", G, GC),
            bool_param("TriggerConversionFailAbort", "Abort On Trigger Fail", "触发转换失败时中止", G, GC),
            bool_param("TriggerConversionFailInterrupt", "Trigger Fail Interrupt", "触发转换失败中断", G, GC),
        ]
    elif mux:
        S, SC = "Oversampling", "过采样"
        params += [
            param("ClockPrescaler", "Clock Prescaler", "时钟分频", G, GC, "list", "ADC_DIV_4",
                  [("ADC_DIV_%d" % d, "Divided by %d" % d, "%d分频" % d) for d in (2, 3, 4, 5, 6, 8, 12, 16)]),
            param("ResolutionSelect", "Resolution", "分辨率", G, GC, "list", "ADC_RESOLUTION_12B",
                  [("ADC_RESOLUTION_%dB" % b, "%d Bits" % b, "%d位" % b) for b in (12, 10, 8, 6)]),
            bool_param("OrdinaryOversamplingEnable", "Ordinary Oversampling", "普通通道过采样", S, SC),
            bool_param("PreemptedOversamplingEnable", "Preempted Oversampling", "抢占通道过采样", S, SC),
            param("OversamplingRatioSelect", "Ratio", "过采样倍数", S, SC, "list", "ADC_OVERSAMPLE_RATIO_2",
                  [("ADC_OVERSAMPLE_RATIO_%d" % r, "%d" % r, "%d" % r) for r in (2, 4, 8, 16, 32, 64, 128, 256)]),
            param("OversamplingShiftSelect", "Shift", "移位", S, SC, "list", "ADC_OVERSAMPLE_SHIFT_0",
                  [("ADC_OVERSAMPLE_SHIFT_%d" % n, "%d Bits" % n, "%d位" % n) for n in range(9)]),
            bool_param("OrdinaryOversamplingTriggerMode", "Triggered Oversampling", "触发过采样", S, SC),
            param("OrdinaryOversamplingRestartMode", "Restart", "重新开始方式", S, SC, "list", "ADC_OVERSAMPLE_CONTINUE",
                  [("ADC_OVERSAMPLE_CONTINUE", "Continue", "继续"), ("ADC_OVERSAMPLE_RESTART", "Restart", "重新开始")]),
            bool_param("OrdinaryConversionEndInterrupt", "Conversion End Interrupt", "转换结束中断", G, GC),
            bool_param("OrdinaryOverflowInterrupt", "Overflow Interrupt", "溢出中断", G, GC),
        ]
    return params


# ---- TMR ----------------------------------------------------------------------------

SUB_INPUTS = {4: ("IS0", "IS1", "IS2", "IS3", "C1INC", "C1DF1", "C2DF2", "EXTIN"),
              2: ("IS0", "IS1", "IS2", "IS3", "C1INC", "C1DF1", "C2DF2")}

# Timer kinds by description name: channels, advanced (complementary outputs and break),
# 32-bit counter, and whether the timer has the external clock and subordinate-mode inputs.
TIMER_KINDS = {
    "TMR1": (4, True, False, True), "TMR8": (4, True, False, True), "TMR20": (4, True, False, True),
    "TMR2": (4, False, True, True), "TMR5": (4, False, True, True),
    "TMR3": (4, False, False, True), "TMR4": (4, False, False, True),
    "TMR9": (2, False, False, True), "TMR12": (2, False, False, True),
    "TMR10_11_13_14": (1, False, False, False), "TMR10_11_13": (1, False, False, False),
    "TMR10_11": (1, False, False, False), "TMR14": (1, False, False, False),
    "TMR6_7": (0, False, False, False),
    "TMR15": (2, False, False, True), "TMR16_17": (1, False, False, False),
}


# Break inputs of the break-source timers: the BRKIN pin (with its polarity and direction) and the
# two comparators (with their polarity), for break 1 and break 2.
_BRKIN_POLARITIES = [("TMR_BRKIN_POLARITY_HIGH", "High", "高"), ("TMR_BRKIN_POLARITY_LOW", "Low", "低")]


def _break_source_params(prefix, K, KC, condition):
    params = []
    for source, en, ch in (("BRK_pin", "BRKIN Pin", "BRKIN引脚"), ("CMP1", "Comparator 1", "比较器1"),
                           ("CMP2", "Comparator 2", "比较器2")):
        name = "%s_%s" % (prefix, source)
        params.append(bool_param(name, en, ch, K, KC, condition=condition))
        params.append(param(name + "_validity", en + " Polarity", ch + "极性", K, KC, "list",
                            "TMR_BRKIN_POLARITY_HIGH", _BRKIN_POLARITIES, condition="%s=TRUE" % name))
        if source == "BRK_pin":
            params.append(param(name + "_bidirectional", "BRKIN Bidirectional", "BRKIN双向", K, KC, "list", "FALSE",
                                [("FALSE", "Input", "输入"), ("TRUE", "Bidirectional", "双向")],
                                condition="%s=TRUE" % name))
    return params


def _break_source_names(prefix):
    return ["%s_%s" % (prefix, s) for s in ("BRK_pin", "BRK_pin_validity", "BRK_pin_bidirectional", "CMP1",
                                             "CMP1_validity", "CMP2", "CMP2_validity")]


def tmr(series, instance):
    channels, advanced, wide, subordinate = TIMER_KINDS[instance]
    mux = series is not None and series.family == "mux"
    # The op-amp series' timers: TMR1's second primary output, break inputs from the pin or the
    # comparators and a second break, the external input remapped to a comparator or HICK.
    break_sources = series is not None and getattr(series, "timer_form", None) == "break_sources"
    # Channel 5 (internal, no pin) and the break input filter: TMR1 of the multiplexed series.
    channel5 = advanced and mux and instance == "TMR1"
    # Their TMR9 to TMR11 have complementary outputs, a break input with its sources and a
    # repetition counter, as the advanced timers; break 2 is TMR1's alone.
    advanced = advanced or (break_sources and instance in ("TMR9", "TMR10_11"))
    break2 = break_sources and instance == "TMR1"
    # The internal channels (no pin): 5 on TMR1 of the multiplexed series, 5 and 6 with their own
    # output state, polarity and idle state on the break-source series.
    inner_channels = ([5, 6] if break_sources else [5]) if channel5 else []
    # Their TMR3/TMR4 inputs can be blanked by a comparator or TMR1's channel 5 or 6.
    blanking = break_sources and channels == 4 and not advanced
    # The C650/C652 input remaps: TMR2's IS1 trigger source and TMR5's channel 4 input; their
    # TMR2 has no high-speed OTG start of frame on IS3.
    c650 = series is not None and "c650" in series.forms
    is3_otghs = instance == "TMR2" and mux and not c650
    sig = [ref_signal("CH%d" % n, OUT_PP) for n in range(1, channels + 1)]
    # A timer whose EXT signal no pin of the series carries (TMR5 of the remap, C650/C652 and C68x
    # families) has no external input: no external clock, EXT trigger input or output clear by EXT.
    lacks_ext = series is not None and not series.carries("%s_EXT" % instance)
    ext = subordinate and channels == 4 and not lacks_ext
    if ext:
        sig.append(ref_signal("EXT", IN))
    if advanced:
        sig += [ref_signal("CH%dC" % n, OUT_PP) for n in range(1, min(channels, 3) + 1)] + [ref_signal("BRK", IN)]
    modes = [mode("Activated", "Activated", "使能",
                  [submode("Activated", "Activated", "使能", [], [DMA_TOKEN])])]
    sub_inputs = [v for v in SUB_INPUTS.get(channels, ()) if ext or v != "EXTIN"]
    if subordinate:
        sources = [submode("Internal Clock", "Internal Clock", "内部时钟")]
        if ext:
            sources.append(submode("External Clock Mode B", "External Clock Mode B", "外部时钟模式B",
                                   [("EXT", IN)]))
        modes += [mode("Clock Source", "Clock Source", "时钟源", sources),
                  mode("Subordinate mode", "Subordinate mode", "从模式",
                       [submode(v, en, ch) for v, en, ch in (
                           ("Reset Mode", "Reset Mode", "复位模式"), ("Suspend Mode", "Suspend Mode", "挂起模式"),
                           ("Trigger Mode", "Trigger Mode", "触发模式"),
                           ("External Clock Mode A", "External Clock Mode A", "外部时钟模式A"))]),
                  mode("Sub-mode input selection", "Sub-mode input selection", "从模式输入选择",
                       [submode(v, v, v) for v in sub_inputs])]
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
    for n in inner_channels:
        modes.append(mode("Channel%d" % n, "Channel%d" % n, "通道%d" % n, [
            submode("Output Compare CH%d" % n, "Output Compare CH%d" % n, "输出比较CH%d" % n),
            submode("PWM Generation CH%d" % n, "PWM Generation CH%d" % n, "PWM输出CH%d" % n)]))
    combined = _tmr_combined_modes(channels, instance, mux)
    if combined:
        modes.append(mode("Combined Channels", "Combined Channels", "组合通道",
                          [submode(name, en, ch, signals) for name, en, ch, signals, _ in combined]))
    if advanced and break_sources:
        modes.append(mode("Break", "Break", "刹车", [
            submode("Break", "Break", "刹车"),
            submode("Break BRKIN", "Break with BRKIN pin", "刹车（BRKIN引脚）", [("BRK", IN)])]))
        if break2:
            modes.append(mode("Break2", "Break 2", "刹车2", [submode("Break2", "Break 2", "刹车2")]))
    elif advanced:
        modes.append(mode("Break", "Break", "刹车", [submode("Break", "Break", "刹车", [("BRK", IN)])]))
    modes.append(mode("One Pulse Mode", "One Pulse Mode", "单周期模式",
                      [submode("One Pulse Mode", "One Pulse Mode", "单周期模式")]))

    B, BC = "Counter Settings", "计数器设置"
    base = ["DividerValue", "CounterDirection", "Period", "ClockDivision", "PeriodBufferEnable", "Overflow_Event"]
    if wide:
        base.insert(5, "Plus_Mode")
    if advanced:
        base += ["RepetitionCounter", "Enable_CCBR", "Enable_CBuffer"]
    if subordinate or not channels:
        base.append("Primary_TMR_output")
    if subordinate:
        base.append("Synchronize_With_Subtimer")
    if channels == 4:
        base.append("Enable_XOR")
    # TMR5's channel 4 input remap: the remap series' and the C68x family's.
    ch4_remap = instance == "TMR5" and (not mux or "c68x" in series.forms)
    if ch4_remap:
        base.append("Channel4InputMux")
    if break_sources and instance == "TMR1":
        base.append("Primary_TMR_output2")
    if break_sources and channels == 4:
        base.append("EXT_Remap")
    rmodes = [refmode("Common", "Common", base + _tmr_switch_names(ext, len(inner_channels)), P, P_CH, abstract=True),
              refmode("Activated", "Activated", [], P, P_CH)]
    if subordinate:
        rmodes.append(refmode("Internal Clock", "Clock Source", [("ClockSource", ["TMR_CLOCKSOURCE_INTERNAL"])],
                              P, P_CH))
        if ext:
            rmodes.append(refmode("External Clock Mode B", "Clock Source",
                                  [("ClockSource", ["TMR_CLOCKSOURCE_EXTMODEB"]), "ExternalClockDivider",
                                   "ExternalClockPolarity", "ExternalClockFilter"], P, P_CH))
        for name, value in (("Reset Mode", "TMR_SUB_RESET_MODE"), ("Suspend Mode", "TMR_SUB_HANG_MODE"),
                            ("Trigger Mode", "TMR_SUB_TRIGGER_MODE"),
                            ("External Clock Mode A", "TMR_SUB_EXTERNAL_CLOCK_MODE_A")):
            rmodes.append(refmode(name, "Subordinate mode", [("TMR_SubMode_Control", [value])], P, P_CH))
        for v in sub_inputs:
            extra = {"C1INC": ["SubModeInput_C1INC_filter"],
                     "C1DF1": ["SubModeInput_C1DF1_polarity", "SubModeInput_C1DF1_filter"],
                     "C2DF2": ["SubModeInput_C2DF2_polarity", "SubModeInput_C2DF2_filter"],
                     "EXTIN": ["SubModeInput_EXT_divider", "SubModeInput_EXT_polarity", "SubModeInput_EXT_filter"],
                     "IS1": ["SubModeInput_IS1_Selection"] if instance == "TMR2" and c650 else [],
                     "IS3": ["SubModeInput_IS3_OTGHS"] if is3_otghs else []}.get(v, [])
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
              vmax="4294967295" if wide else "65535",
              note="The counter counts this value plus one before it overflows.",
              note_ch="计数器计到此值加一后溢出。"),
        param("ClockDivision", "Clock Division", "时钟分频", B, BC, "list", "TMR_CLOCK_DIV1",
              [("TMR_CLOCK_DIV1", "No Division", "不分频"), ("TMR_CLOCK_DIV2", "Division by 2", "2分频"),
               ("TMR_CLOCK_DIV4", "Division by 4", "4分频")]),
        bool_param("PeriodBufferEnable", "Period Buffer", "周期缓冲", B, BC),
        # The overflow event: from counter overflow, software and sub-mode resets (nothing to
        # write), from counter overflow only, or none.
        param("Overflow_Event", "Overflow Event", "溢出事件", B, BC, "list", "From_COS",
              [("From_COS", "Overflow, Software and Sub-Mode", "溢出、软件和从模式"),
               ("From_C", "Counter Overflow Only", "仅计数器溢出"), ("FALSE", "Disable", "禁用")]),
        param("ClockSource", "Clock Source", "时钟源", B, BC, "string", "TMR_CLOCKSOURCE_INTERNAL", visible="false"),
        param("TMR_SubMode_Control", "Subordinate Mode", "从模式", B, BC, "string", "TMR_SUB_MODE_DIABLE",
              visible="false"),
        param("SubModeInput_Selection", "Sub-Mode Input", "从模式输入", B, BC, "string", "FALSE", visible="false"),
        bool_param("One_Cycle_Mode", "One Pulse Mode", "单周期模式", B, BC, visible="false"),
    ]
    params += _tmr_more_params(instance, channels, advanced, subordinate, ext, len(inner_channels), mux, B, BC, ch4_remap,
                               is3_otghs, instance == "TMR2" and c650, coraw_clear=break_sources)
    if wide:
        params.append(bool_param("Plus_Mode", "Plus Mode (32-bit)", "增强模式（32位）", B, BC))
    rmodes.append(refmode("One Pulse Mode", "One Pulse Mode", [("One_Cycle_Mode", ["TRUE"])], P, P_CH))
    for n in range(1, channels + 1):
        G, GC = "Channel%d" % n, "通道%d" % n
        idle = advanced or n == 4
        complementary = advanced and n < 4
        out = ["OCMode_%d" % n, "OCState_%d" % n, "ChannelData_%d" % n, "OCPolarity_%d" % n, "OC%dBuffer" % n]
        if idle:
            out.append("OCIdleState_%d" % n)
        pwm = [("OCMode_%d" % n, ["TMR_OUTPUT_CONTROL_PWM_MODE_A"])] + out[1:] + ["OC%dImmediatelyMode_PWM" % n]
        inputs = ["InputSelection_Channel%d" % n, "InputPolarity_CH%d" % n, "InputDivider_Channel%d" % n,
                  "InputFilter_CH%d" % n, "InputFilter_CH%d_Frequency" % n, "InputFilter_STI_%d" % n]
        if n == 1 and instance == "TMR14" and mux:
            inputs.append("InputRemap_CH1")
        if blanking:
            inputs += ["InputBlanking_%s_Channel%d" % (f, n) for f in ("enable", "state", "sources", "polarity")]
        if n == 4 and instance == "TMR5" and c650:
            inputs.append("InputRemap_CH4")
        rmodes.append(refmode("Input Capture direct mode", "Channel%d" % n,
                              [("Channel%dMode" % n, ["INPUT"])] + inputs, G, GC))
        rmodes.append(refmode("Output Compare CH%d" % n, "Channel%d" % n,
                              [("Channel%dMode" % n, ["OUTPUT"])] + out, G, GC))
        rmodes.append(refmode("PWM Generation CH%d" % n, "Channel%d" % n,
                              [("Channel%dMode" % n, ["OUTPUT"])] + pwm, G, GC))
        if complementary:
            rmodes.append(refmode("PWM Generation CH%d CH%dC" % (n, n), "Channel%d" % n,
                                  [("Channel%dMode" % n, ["OUTPUT"])] + pwm
                                  + ["OCCState_%d" % n, "OCCPolarity_%d" % n, "OCCIdleState_%d" % n], G, GC))
        rmodes.append(refmode("Output Compare No Output", "Channel%d" % n,
                              [("Channel%dMode" % n, ["OUTPUT"])] + out, G, GC))
        params += _tmr_channel_params(n, wide, idle, complementary, G, GC)
        if blanking:
            params += _tmr_blanking_params(n, G, GC)
        if n == 1 and instance == "TMR14" and mux:
            params.append(param("InputRemap_CH1", "Input Remap", "输入重映射", G, GC, "list", "",
                                [("", "Pin", "引脚"), ("TMR14_ERTCCLK", "ERTC Clock", "ERTC时钟"),
                                 ("TMR14_HEXT_DIV", "HEXT Divided", "HEXT分频"),
                                 ("TMR14_CLKOUT", "Clock Output", "时钟输出")]))
        if n == 4 and instance == "TMR5" and c650:
            params.append(param("InputRemap_CH4", "Input Remap", "输入重映射", G, GC, "list", "",
                                [("", "Pin", "引脚"), ("TMR2_PTP_TMR5_LICK", "LICK", "LICK")]))
    for n in inner_channels:
        G, GC = "Channel%d" % n, "通道%d" % n
        out = ["OCMode_%d" % n, "ChannelData_%d" % n, "OC%dBuffer" % n]
        if break_sources:
            out += ["OCState_%d" % n, "OCPolarity_%d" % n, "OCIdleState_%d" % n]
        rmodes.append(refmode("Output Compare CH%d" % n, G, [("Channel%dMode" % n, ["OUTPUT"])] + out, G, GC))
        rmodes.append(refmode("PWM Generation CH%d" % n, G,
                              [("Channel%dMode" % n, ["OUTPUT"]), ("OCMode_%d" % n, ["TMR_OUTPUT_CONTROL_PWM_MODE_A"])]
                              + out[1:] + ["OC%dImmediatelyMode_PWM" % n], G, GC))
        names = set(out) | {"Channel%dMode" % n, "OC%dImmediatelyMode_PWM" % n}
        params += [p for p in _tmr_channel_params(n, wide, break_sources, False, G, GC) if p.get("Name") in names]
    for name, _, _, _, brought in combined:
        rmodes.append(refmode(name, "Combined Channels", brought, "Combined Channels", "组合通道"))
    if combined:
        params += _tmr_combined_params("Combined Channels", "组合通道")
    if advanced:
        K, KC = "Break And Dead Time", "刹车和死区"
        brk = [("BreakState", ["TRUE"]), "BrakeInputValidity", "DeadTime", "DeadTimeValue", "AutomaticOutput", "WriteProtected",
               "FrozenChannelStatus1", "FrozenChannelStatus2"] + (["BreakInputFilter"] if channel5 or break_sources else [])
        if break_sources:
            # The pin item brings the pin as the source; the other leaves the comparators to choose.
            names = _break_source_names("BreakSource")
            rmodes.append(refmode("Break", "Break", brk + names, K, KC))
            rmodes.append(refmode("Break BRKIN", "Break", brk + [("BreakSource_BRK_pin", ["TRUE"])]
                                  + [n for n in names if n != "BreakSource_BRK_pin"], K, KC))
            if break2:
                rmodes.append(refmode("Break2", "Break2", [("Break2State", ["TRUE"]), "Break2InputFilter",
                                                             "Brake2InputValidity"] + _break_source_names("Break2Source"),
                                      K, KC))
        else:
            rmodes.append(refmode("Break", "Break", brk, K, KC))
        params += [
            bool_param("BreakState", "Break", "刹车", K, KC, visible="false"),
            param("BrakeInputValidity", "Break Polarity", "刹车极性", K, KC, "list", "TMR_BRK_INPUT_ACTIVE_LOW",
                  [("TMR_BRK_INPUT_ACTIVE_LOW", "Low", "低"), ("TMR_BRK_INPUT_ACTIVE_HIGH", "High", "高")]),
            param("DeadTime", "Dead Time", "死区时间", K, KC, "integer", "0", vmin="0", vmax="255"),
            param("DeadTimeValue", "Dead Time Value", "死区时间值", K, KC, "string", "0", unit="ns", enable="false"),
            bool_param("AutomaticOutput", "Automatic Output", "自动输出", K, KC),
            param("WriteProtected", "Write Protection", "写保护", K, KC, "list", "TMR_WP_OFF",
                  [("TMR_WP_OFF", "Off", "关闭"), ("TMR_WP_LEVEL_3", "Level 3", "等级3"),
                   ("TMR_WP_LEVEL_2", "Level 2", "等级2"), ("TMR_WP_LEVEL_1", "Level 1", "等级1")]),
            bool_param("FrozenChannelStatus1", "Off-State in Run Mode", "运行模式关闭状态", K, KC),
            bool_param("FrozenChannelStatus2", "Off-State in Idle Mode", "空闲模式关闭状态", K, KC),
        ]
        if channel5 or break_sources:
            params.append(param("BreakInputFilter", "Break Filter", "刹车滤波", K, KC, "integer", "0", vmin="0",
                                vmax="15"))
        if break_sources:
            params += _break_source_params("BreakSource", K, KC, None)
        if break2:
            params += [
                param("Break2State", "Break 2", "刹车2", K, KC, "string", "", visible="false"),
                param("Break2InputFilter", "Break 2 Filter", "刹车2滤波", K, KC, "integer", "0", vmin="0", vmax="15"),
                param("Brake2InputValidity", "Break 2 Polarity", "刹车2极性", K, KC, "list", "TMR_BRK2_INPUT_ACTIVE_LOW",
                      [("TMR_BRK2_INPUT_ACTIVE_LOW", "Low", "低"), ("TMR_BRK2_INPUT_ACTIVE_HIGH", "High", "高")]),
            ]
            params += _break_source_params("Break2Source", K, KC, None)
    if break_sources and instance == "TMR1":
        params.append(param("Primary_TMR_output2", "Primary Output 2", "主模式输出2", B, BC, "list",
                            "TMR_PRIMARY_SEL_RESET",
                            [("TMR_PRIMARY_SEL_RESET", "Reset", "复位"), ("TMR_PRIMARY_SEL_ENABLE", "Enable", "使能"),
                             ("TMR_PRIMARY_SEL_OVERFLOW", "Overflow", "溢出"),
                             ("TMR_PRIMARY_SEL_COMPARE", "Compare Pulse", "比较脉冲")]))
    if break_sources and channels == 4:
        params.append(param("EXT_Remap", "External Input", "外部输入", B, BC, "list", "",
                            [("", "EXT Pin", "EXT引脚"), ("TMR_EXT_SOURCE_CMP1", "Comparator 1", "比较器1"),
                             ("TMR_EXT_SOURCE_CMP2", "Comparator 2", "比较器2"),
                             ("TMR_EXT_SOURCE_HICK", "HICK", "HICK")]))
    return description(modes, sig, rmodes, params)


def _tmr_blanking_params(n, G, GC):
    """Input blanking of a channel: while the source is active the input is held at a level."""
    on = "InputBlanking_enable_Channel%d=TRUE" % n
    return [
        bool_param("InputBlanking_enable_Channel%d" % n, "Input Blanking", "输入消隐", G, GC),
        param("InputBlanking_state_Channel%d" % n, "Blanking Level", "消隐电平", G, GC, "list",
              "TMR_INPUT_BLK_STATE_LOW",
              [("TMR_INPUT_BLK_STATE_LOW", "Low", "低"), ("TMR_INPUT_BLK_STATE_HIGH", "High", "高")], condition=on),
        param("InputBlanking_sources_Channel%d" % n, "Blanking Source", "消隐源", G, GC, "list", "TMR_BLK_SOURCE_CMP1",
              [("TMR_BLK_SOURCE_CMP1", "Comparator 1", "比较器1"), ("TMR_BLK_SOURCE_CMP2", "Comparator 2", "比较器2"),
               ("TMR_BLK_SOURCE_TMR1_OC5", "TMR1 Channel 5", "TMR1通道5"),
               ("TMR_BLK_SOURCE_TMR1_OC6", "TMR1 Channel 6", "TMR1通道6")], condition=on),
        param("InputBlanking_polarity_Channel%d" % n, "Blanking Source Polarity", "消隐源极性", G, GC, "list",
              "TMR_BLK_POLARITY_HIGH",
              [("TMR_BLK_POLARITY_HIGH", "High", "高"), ("TMR_BLK_POLARITY_LOW", "Low", "低")], condition=on),
    ]


def _tmr_switch_names(ext, inner):
    """The channel output switch of the timers with an external input: cleared by that input, on the four
    pin channels and the inner ones."""
    if not ext:
        return []
    return ["ChannelOutputState", "ChannelOutputSwitchSource", "ChannelOutputDivider", "ChannelOutputPolarity",
            "ChannelOutputFilter"] + ["OutputChannel%d" % n for n in range(1, 5 + inner)]


EXT_DIVIDERS = [("TMR_ES_FREQUENCY_DIV_%d" % d, "No Division" if d == 1 else "Division by %d" % d,
                 "不分频" if d == 1 else "%d分频" % d) for d in (1, 2, 4, 8)]
EXT_POLARITIES = [("TMR_ES_POLARITY_NON_INVERTED", "Non Inverted", "不反相"),
                  ("TMR_ES_POLARITY_INVERTED", "Inverted", "反相")]
INPUT_POLARITIES = [("TMR_INPUT_RISING_EDGE", "Rising Edge", "上升沿"), ("TMR_INPUT_FALLING_EDGE", "Falling Edge", "下降沿")]
INPUT_DIVIDERS = [("TMR_CHANNEL_INPUT_DIV_%d" % d, "No Division" if d == 1 else "Division by %d" % d,
                   "不分频" if d == 1 else "%d分频" % d) for d in (1, 2, 4, 8)]
INPUT_MAPPINGS = [("TMR_CC_CHANNEL_MAPPED_DIRECT", "Direct", "直接"), ("TMR_CC_CHANNEL_MAPPED_INDIRECT", "Indirect", "间接"),
                  ("TMR_CC_CHANNEL_MAPPED_STI", "Trigger Input", "触发输入")]
OUTPUT_POLARITIES = [("TMR_OUTPUT_ACTIVE_HIGH", "High", "高"), ("TMR_OUTPUT_ACTIVE_LOW", "Low", "低")]


def _tmr_more_params(instance, channels, advanced, subordinate, ext, inner, mux, B, BC, ch4_remap=False,
                     is3_otghs=False, is1_remap=False, coraw_clear=False):
    """Counter, trigger-input, external-clock and output-switch settings beyond the time base. The
    break-source series clear the outputs from the EXT input or a comparator (tmr_coraw_clear_set);
    the others select the EXT input or the comparator output."""
    S, SC = "Trigger Inputs", "触发输入"
    params = []
    if advanced:
        params += [param("RepetitionCounter", "Repetition Counter", "重复计数", B, BC, "integer", "0", vmin="0",
                         vmax="255"),
                   bool_param("Enable_CCBR", "Channel Control Refresh", "通道控制位刷新", B, BC),
                   bool_param("Enable_CBuffer", "Channel Control Buffer", "通道控制缓冲", B, BC)]
    if subordinate or not channels:
        params.append(param("Primary_TMR_output", "Primary Output", "主模式输出", B, BC, "list", "TMR_PRIMARY_SEL_RESET",
                            [("TMR_PRIMARY_SEL_RESET", "Reset", "复位"), ("TMR_PRIMARY_SEL_ENABLE", "Enable", "使能"),
                             ("TMR_PRIMARY_SEL_OVERFLOW", "Overflow", "溢出")]
                            + ([("TMR_PRIMARY_SEL_COMPARE", "Compare Pulse", "比较脉冲")]
                               + [("TMR_PRIMARY_SEL_C%dORAW" % n, "Channel %d Compare" % n, "通道%d比较" % n)
                                  for n in range(1, channels + 1)] if channels else [])))
    if subordinate:
        params.append(bool_param("Synchronize_With_Subtimer", "Synchronize With Sub Timers", "与从定时器同步", B, BC))
        params += [
            param("SubModeInput_C1INC_filter", "C1INC Filter", "C1INC滤波", S, SC, "integer", "0", vmin="0", vmax="15"),
            param("SubModeInput_C1DF1_polarity", "C1DF1 Polarity", "C1DF1极性", S, SC, "list", "TMR_INPUT_RISING_EDGE",
                  INPUT_POLARITIES),
            param("SubModeInput_C1DF1_filter", "C1DF1 Filter", "C1DF1滤波", S, SC, "integer", "0", vmin="0", vmax="15"),
            param("SubModeInput_C2DF2_polarity", "C2DF2 Polarity", "C2DF2极性", S, SC, "list", "TMR_INPUT_RISING_EDGE",
                  INPUT_POLARITIES),
            param("SubModeInput_C2DF2_filter", "C2DF2 Filter", "C2DF2滤波", S, SC, "integer", "0", vmin="0", vmax="15"),
        ]
        if is1_remap:
            params.append(param("SubModeInput_IS1_Selection", "IS1 Source", "IS1来源", S, SC, "list",
                                "TMR2_TMR8TRGOUT_TMR5_GPIO",
                                [("TMR2_TMR8TRGOUT_TMR5_GPIO", "TMR8 TRGOUT", "TMR8触发输出"),
                                 ("TMR2_PTP_TMR5_LICK", "Ethernet PTP Trigger", "以太网PTP触发")]))
        if is3_otghs:
            params.append(param("SubModeInput_IS3_OTGHS", "IS3 Source", "IS3来源", S, SC, "list", "FALSE",
                                [("FALSE", "Internal Trigger 3", "内部触发3"),
                                 ("TMR2_OTG_HS_SOF", "USB OTG HS Start Of Frame", "USB OTG HS帧起始")]))
    if channels == 4:
        params.append(bool_param("Enable_XOR", "Channel 1 to 3 XOR", "通道1至3异或", B, BC))
    if ch4_remap:
        params.append(bool_param("Channel4InputMux", "Channel 4 Input Remap", "通道4输入重映射", B, BC))
    if ext:
        E, EC = "External Input", "外部输入"
        on = "ChannelOutputState=ENABLE"
        clear_sources = [("TMR_CORAW_CLR_EXT", "EXT Input", "EXT输入"), ("TMR_CORAW_CLR_CMP1", "CMP1 Output", "CMP1输出"),
                         ("TMR_CORAW_CLR_CMP2", "CMP2 Output", "CMP2输出")] if coraw_clear else \
            [("TMR_CH_SWITCH_SELECT_EXT", "EXT Input", "EXT输入"),
             ("TMR_CH_SWITCH_SELECT_CXORAW_OFF", "Comparator Output", "比较器输出")]
        params += [
            param("SubModeInput_EXT_divider", "EXT Divider", "EXT分频", S, SC, "list", "TMR_ES_FREQUENCY_DIV_1", EXT_DIVIDERS),
            param("SubModeInput_EXT_polarity", "EXT Polarity", "EXT极性", S, SC, "list", "TMR_ES_POLARITY_NON_INVERTED",
                  EXT_POLARITIES),
            param("SubModeInput_EXT_filter", "EXT Filter", "EXT滤波", S, SC, "integer", "0", vmin="0", vmax="15"),
            param("ExternalClockDivider", "External Clock Divider", "外部时钟分频", E, EC, "list",
                  "TMR_ES_FREQUENCY_DIV_1", EXT_DIVIDERS),
            param("ExternalClockPolarity", "External Clock Polarity", "外部时钟极性", E, EC, "list",
                  "TMR_ES_POLARITY_NON_INVERTED", EXT_POLARITIES),
            param("ExternalClockFilter", "External Clock Filter", "外部时钟滤波", E, EC, "integer", "0", vmin="0",
                  vmax="15"),
            enable_param("ChannelOutputState", "Clear Outputs by EXT", "EXT清除输出", E, EC),
            param("ChannelOutputSwitchSource", "Clear Source", "清除源", E, EC, "list", clear_sources[0][0],
                  clear_sources, condition=on),
            param("ChannelOutputDivider", "Clear Input Divider", "清除输入分频", E, EC, "list", "TMR_ES_FREQUENCY_DIV_1",
                  EXT_DIVIDERS, condition=on),
            param("ChannelOutputPolarity", "Clear Input Polarity", "清除输入极性", E, EC, "list",
                  "TMR_ES_POLARITY_NON_INVERTED", EXT_POLARITIES, condition=on),
            param("ChannelOutputFilter", "Clear Input Filter", "清除输入滤波", E, EC, "integer", "0", vmin="0", vmax="15",
                  condition=on),
        ] + [bool_param("OutputChannel%d" % n, "Clear Channel %d" % n, "清除通道%d" % n, E, EC, condition=on)
             for n in range(1, 5 + inner)]
    return params


def _tmr_channel_params(n, wide, idle, complementary, G, GC):
    params = [
        param("Channel%dMode" % n, "Channel%d Mode" % n, "通道%d模式" % n, G, GC, "string", "FALSE", visible="false"),
        param("OCMode_%d" % n, "Output Compare Mode", "输出比较模式", G, GC, "list", "TMR_OUTPUT_CONTROL_OFF",
              [("TMR_OUTPUT_CONTROL_OFF", "Frozen", "冻结"), ("TMR_OUTPUT_CONTROL_HIGH", "Active Level on Match", "匹配时有效"),
               ("TMR_OUTPUT_CONTROL_LOW", "Inactive Level on Match", "匹配时无效"),
               ("TMR_OUTPUT_CONTROL_SWITCH", "Toggle on Match", "匹配时翻转"),
               ("TMR_OUTPUT_CONTROL_FORCE_LOW", "Forced Inactive", "强制无效"),
               ("TMR_OUTPUT_CONTROL_FORCE_HIGH", "Forced Active", "强制有效"),
               ("TMR_OUTPUT_CONTROL_PWM_MODE_A", "PWM Mode A", "PWM模式A"),
               ("TMR_OUTPUT_CONTROL_PWM_MODE_B", "PWM Mode B", "PWM模式B")]),
        bool_param("OCState_%d" % n, "Channel Output", "通道输出", G, GC, default="TRUE"),
        param("ChannelData_%d" % n, "Pulse", "脉冲值", G, GC, "integer", "0", vmin="0",
              vmax="4294967295" if wide else "65535"),
        param("OCPolarity_%d" % n, "Output Polarity", "输出极性", G, GC, "list", "TMR_OUTPUT_ACTIVE_HIGH",
              OUTPUT_POLARITIES),
        bool_param("OC%dBuffer" % n, "Output Buffer", "输出缓冲", G, GC),
        bool_param("OC%dImmediatelyMode_PWM" % n, "Fast Mode", "快速模式", G, GC),
        param("InputSelection_Channel%d" % n, "Input Mapping", "输入映射", G, GC, "list", "TMR_CC_CHANNEL_MAPPED_DIRECT",
              INPUT_MAPPINGS),
        param("InputPolarity_CH%d" % n, "Input Polarity", "输入极性", G, GC, "list", "TMR_INPUT_RISING_EDGE",
              INPUT_POLARITIES),
        param("InputDivider_Channel%d" % n, "Input Divider", "输入分频", G, GC, "list", "TMR_CHANNEL_INPUT_DIV_1",
              INPUT_DIVIDERS),
        param("InputFilter_CH%d" % n, "Input Filter", "输入滤波", G, GC, "integer", "0", vmin="0", vmax="15"),
        _filter_frequency("InputFilter_CH%d_Frequency" % n, G, GC),
        param("InputFilter_STI_%d" % n, "Trigger Input Filter", "触发输入滤波", G, GC, "integer", "0", vmin="0",
              vmax="15", condition="InputSelection_Channel%d=TMR_CC_CHANNEL_MAPPED_STI" % n),
    ]
    if idle:
        params.append(bool_param("OCIdleState_%d" % n, "Idle State", "空闲状态", G, GC))
    if complementary:
        params += [bool_param("OCCState_%d" % n, "Complementary Output", "互补输出", G, GC, default="TRUE"),
                   param("OCCPolarity_%d" % n, "Complementary Polarity", "互补输出极性", G, GC, "list",
                         "TMR_OUTPUT_ACTIVE_HIGH", OUTPUT_POLARITIES),
                   bool_param("OCCIdleState_%d" % n, "Complementary Idle State", "互补空闲状态", G, GC)]
    return params


def _tmr_combined_modes(channels, instance, mux):
    """Modes that join channels 1 and 2 (3): encoder, PWM input and hall sensor. Each entry:
    (name, EN, CH, signals, parameters it brings)."""
    if channels < 2:
        return []
    encoder = channels == 4 or (mux and instance == "TMR9")
    ic = lambda n: ["IC%dSelection" % n, "IC%dPolarity" % n, "IC%dFilter" % n, "IC%dInputDivider" % n]
    entries = []
    if encoder:
        entries.append(("Encoder Mode", "Encoder Mode", "编码器模式", [("CH1", IN), ("CH2", IN)],
                        [("Multi_Channels", ["ENCODER"]), "EncoderMode"] + ic(1) + ic(2)))
    for n, trigger in ((1, "C1DF1"), (2, "C2DF2")):
        entries.append(("PWM Input on CH%d" % n, "PWM Input on CH%d" % n, "CH%d上的PWM输入" % n, [("CH%d" % n, IN)],
                        [("Multi_Channels", ["PWM_Input_%d" % n]),
                         ("SubModeInput_Selection_ForMultiChannels", ["TMR_SUB_INPUT_SEL_" + trigger]),
                         ("SubordinateMode_ForMultiChannels", ["TMR_SUB_RESET_MODE"])] + ic(1) + ic(2)
                        + ["IC1Filter_Frequency", "IC2Filter_Frequency"]))
    if channels == 4:
        entries.append(("XOR ON / Hall Sensor Mode", "XOR ON / Hall Sensor Mode", "异或/霍尔传感器模式",
                        [("CH1", IN), ("CH2", IN), ("CH3", IN)],
                        [("Multi_Channels", ["XOR_HALL_Mode"]), "IC1Polarity", "IC1Filter", "IC1InputDivider",
                         "HallDelay"]))
    return entries


def _filter_frequency(name, G, GC):
    """The highest signal frequency a digital filter passes; the panel computes it from the clock."""
    return param(name, "Filter Frequency", "滤波频率", G, GC, "string", "0", unit="Hz", enable="false")


def _tmr_combined_params(G, GC):
    params = [
        param("Multi_Channels", "Combined Channels", "组合通道", G, GC, "string", "FALSE", visible="false"),
        param("EncoderMode", "Encoder Mode", "编码器模式", G, GC, "list", "TMR_ENCODER_MODE_C",
              [("TMR_ENCODER_MODE_A", "Count on C1IN", "C1IN计数"), ("TMR_ENCODER_MODE_B", "Count on C2IN", "C2IN计数"),
               ("TMR_ENCODER_MODE_C", "Count on C1IN and C2IN", "C1IN和C2IN计数")]),
        param("SubModeInput_Selection_ForMultiChannels", "Trigger Input", "触发输入", G, GC, "string",
              "TMR_SUB_INPUT_SEL_C1DF1", visible="false"),
        param("SubordinateMode_ForMultiChannels", "Subordinate Mode", "从模式", G, GC, "string", "TMR_SUB_RESET_MODE",
              visible="false"),
        param("HallDelay", "Commutation Delay", "换相延迟", G, GC, "integer", "0", vmin="0", vmax="65535"),
    ]
    for n in (1, 2):
        params += [
            param("IC%dSelection" % n, "Channel %d Mapping" % n, "通道%d映射" % n, G, GC, "list",
                  "TMR_CC_CHANNEL_MAPPED_DIRECT", INPUT_MAPPINGS[:2]),
            param("IC%dPolarity" % n, "Channel %d Polarity" % n, "通道%d极性" % n, G, GC, "list", "TMR_INPUT_RISING_EDGE",
                  INPUT_POLARITIES),
            param("IC%dFilter" % n, "Channel %d Filter" % n, "通道%d滤波" % n, G, GC, "integer", "0", vmin="0", vmax="15"),
            _filter_frequency("IC%dFilter_Frequency" % n, G, GC),
            param("IC%dInputDivider" % n, "Channel %d Divider" % n, "通道%d分频" % n, G, GC, "list",
                  "TMR_CHANNEL_INPUT_DIV_1", INPUT_DIVIDERS),
        ]
    return params


# ---- CRM, SYSTEM, DEBUG ---------------------------------------------------------------

def crm(series=None):
    # A series with two clock outputs offers each as a mode of its own.
    outputs = (("CLKOUT1", "Clock Output 1", "时钟输出1"), ("CLKOUT2", "Clock Output 2", "时钟输出2")) \
        if series is not None and series.clock_outputs == 2 else (("CLKOUT", "Clock Output", "时钟输出"),)
    sig = [ref_signal("HEXT_IN", "Oscillator"), ref_signal("HEXT_OUT", "Oscillator"),
           ref_signal("LEXT_IN", "Oscillator"), ref_signal("LEXT_OUT", "Oscillator")]
    sig += [ref_signal(out, OUT_PP) for out, _, _ in outputs]
    modes = []
    for osc, en, ch in (("HEXT", "High Speed Clock (HEXT)", "高速外部时钟（HEXT）"),
                        ("LEXT", "Low Speed Clock (LEXT)", "低速外部时钟（LEXT）")):
        # Item 1 is the bypass clock, item 2 the crystal: the clock tree relies on that order.
        modes.append(mode(osc, en, ch, [
            submode("BYPASS Clock Source", "BYPASS Clock Source", "旁路时钟源", [(osc + "_IN", None)]),
            submode("Crystal/Ceramic Resonator", "Crystal/Ceramic Resonator", "晶体/陶瓷谐振器",
                    [(osc + "_IN", None), (osc + "_OUT", None)])]))
    for out, en, ch in outputs:
        modes.append(mode(out, en, ch, [submode(out, en, ch, [(out, None)])]))
    # The clock page holds the oscillators' settings; the modes bring no parameter of their own.
    rmodes = [refmode(item, osc, [], P, P_CH) for osc in ("HEXT", "LEXT")
              for item in ("BYPASS Clock Source", "Crystal/Ceramic Resonator")]
    rmodes += [refmode(out, out, [], P, P_CH) for out, _, _ in outputs]
    return description(modes, sig, rmodes, [])


# Series whose delay functions run on a narrower set of timers than every timer they have: the
# general-purpose and advanced timers with a counter of their own that the time-base code drives.
TIME_BASE_TIMERS = {
    "VN48C536E": ["TMR1", "TMR2", "TMR3", "TMR4", "TMR8"],
    **{s: ["TMR%d" % n for n in range(1, 15)] for s in ("VN48C680", "VN48C681", "VN48C683")},
}


def system(series):
    """Time base and printf port: the timers and serial ports that every device of the series has."""
    timers = series.common_instances(lambda i: i.startswith("TMR"))
    if series.name in TIME_BASE_TIMERS:
        timers = [t for t in TIME_BASE_TIMERS[series.name] if t in timers]
    time_bases = ["SysTick"] + timers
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
              [("Polling", "Polling", "查询"), ("Interrupt", "Interrupt", "中断")],
              note="Interrupt delays need the time base's interrupt.",
              note_ch="中断延时需要时基中断。"),
        param("UART_Printf", "Printf Port", "打印端口", S, SC, "list", "NONE",
              [("NONE", "None", "无")] + [(u, u, u) for u in printf]),
        bool_param("SysTick_Interrupt", "SysTick Interrupt", "SysTick中断", S, SC),
        param("SysTick_Interrupt_Sequence", "SysTick Interrupt Rate", "SysTick中断频率", S, SC, "integer", "1000",
              unit="Hz", vmin="1", vmax="100000", condition="SysTick_Interrupt=TRUE"),
    ]
    rmodes = [refmode("Common", "Common", ["Delay_Mode", "UART_Printf", "SysTick_Interrupt",
                                            "SysTick_Interrupt_Sequence"], S, SC, abstract=True)]
    rmodes += [refmode(src, "Time_Base", ["Time_Base"], S, SC) for src in time_bases]
    return description(modes, [], rmodes, params)


# Series whose DEBUG page offers the serial wire as a box of its own beside the trace output box,
# not as one item of an interface choice; a new design ticks the box (and the trace output).
SERIAL_WIRE_BOX_SERIES = {"VN48C516", "VN48C512", "VN48C697", "VN48D240", "VN48D244", "VN48C680",
                          "VN48C681", "VN48C683", "VN48C611", "VN48C615", "VN48C610", "VN48C620", "VN48E033"}


def debug(series=None):
    sig = [ref_signal("JTMS_SWDIO", OUT_PP), ref_signal("JTCK_SWCLK", IN), ref_signal("JTDI", IN),
           ref_signal("JTDO_SWO", OUT_PP), ref_signal("JNTRST", IN)]
    jtag4 = [("JTMS_SWDIO", None), ("JTCK_SWCLK", None), ("JTDI", None), ("JTDO_SWO", None)]
    serial_wire = [("JTMS_SWDIO", None), ("JTCK_SWCLK", None)]
    trace = mode("SWO", "Trace Asynchronous Sw", "异步跟踪输出",
                 [submode("SWO", "Trace Asynchronous Sw", "异步跟踪输出", [("JTDO_SWO", None)])])
    box_form = series is not None and series.name in SERIAL_WIRE_BOX_SERIES
    if box_form:
        modes = [mode("SWD", "Serial Wire", "串行线", [submode("SWD", "Serial Wire", "串行线", serial_wire)]), trace]
        interfaces = ("SWD",)
    else:
        # Item 3 is the serial wire: a new design starts with it.
        modes = [mode("Debug interface", "Debug interface", "调试接口", [
            submode("JTAG_5PIN", "JTAG (5 pins)", "JTAG（5线）", jtag4 + [("JNTRST", None)]),
            submode("JTAG_4PIN", "JTAG (4 pins)", "JTAG（4线）", jtag4),
            submode("SWD", "Serial Wire", "串行线", serial_wire)]), trace]
        interfaces = ("JTAG_5PIN", "JTAG_4PIN", "SWD")
    D, DC = "Debug", "调试"
    params = [
        param("DEBUG", "Debug Interface", "调试接口", D, DC, "list", "DISABLE",
              [("JTAG_5PIN", "JTAG (5 pins)", "JTAG（5线）"), ("JTAG_4PIN", "JTAG (4 pins)", "JTAG（4线）"),
               ("SWD", "Serial Wire", "串行线"), ("DISABLE", "Disable", "禁用")], visible="false"),
        enable_param("SWO", "Trace Output", "跟踪输出", D, DC, visible="false"),
    ]
    rmodes = [refmode(v, "SWD" if box_form else "Debug interface", [("DEBUG", [v])], D, DC) for v in interfaces]
    rmodes.append(refmode("SWO", "SWO", [("SWO", ["ENABLE"])], D, DC))
    return description(modes, sig, rmodes, params)
