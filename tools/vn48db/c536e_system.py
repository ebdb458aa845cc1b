"""Series VN48C536E: the GPIO, NVIC and DMA descriptions that a new design reads."""

from .xmlout import el, param, refmode, description
from . import c536e_pins as pins

# ---- GPIO ---------------------------------------------------------------------------

# The GPIO table finds these five by their English comment; the Chinese comments must be
# the translations of the same captions.
GPIO_PARAMS = {
    "GPIO_Outputlevel": ("Output level", "输出电平", [("GPIO_OUTPUTLEVEL_LOW", "Low", "低"),
                                                 ("GPIO_OUTPUTLEVEL_HIGH", "High", "高")]),
    "GPIO_Type": ("GPIO type", "GPIO类型", [("GPIO_OUTPUT_PUSH_PULL", "Push Pull", "推挽"),
                                          ("GPIO_OUTPUT_OPEN_DRAIN", "Open Drain", "开漏")]),
    "GPIO_PullType_Set": ("Pull type", "上下拉", [("GPIO_PULL_NONE", "No pull", "无上下拉"),
                                                ("GPIO_PULL_UP", "Pull-up", "上拉"),
                                                ("GPIO_PULL_DOWN", "Pull-down", "下拉")]),
    "GPIO_Mode": ("GPIO mode", "GPIO模式", [("GPIO_MODE_INPUT", "Input", "输入"),
                                          ("GPIO_MODE_OUTPUT", "Output", "输出"),
                                          ("GPIO_MODE_MUX", "Multiplexed", "复用"),
                                          ("GPIO_MODE_ANALOG", "Analog", "模拟")]),
    "GPIO_DriverCapability": ("Driver capability", "驱动能力",
                              [("GPIO_DRIVE_STRENGTH_STRONGER", "Stronger", "较强"),
                               ("GPIO_DRIVE_STRENGTH_MODERATE", "Moderate", "适中")]),
}

# GPIO mode (a pin function's IOMode) -> its parameters; a tuple fixes the offered values.
GPIO_MODES = {
    "GPIO_Input": [("GPIO_Mode", ["GPIO_MODE_INPUT"]), "GPIO_PullType_Set"],
    "GPIO_Output": ["GPIO_Outputlevel", ("GPIO_Mode", ["GPIO_MODE_OUTPUT"]), "GPIO_Type",
                    "GPIO_PullType_Set", "GPIO_DriverCapability"],
    "GPIO_Analog": [("GPIO_Mode", ["GPIO_MODE_ANALOG"])],
    "MuxOutputPushPull": [("GPIO_Mode", ["GPIO_MODE_MUX"]), ("GPIO_Type", ["GPIO_OUTPUT_PUSH_PULL"]),
                          "GPIO_PullType_Set", "GPIO_DriverCapability"],
    "MuxOutputOpenDrain": [("GPIO_Mode", ["GPIO_MODE_MUX"]), ("GPIO_Type", ["GPIO_OUTPUT_OPEN_DRAIN"]),
                           "GPIO_PullType_Set", "GPIO_DriverCapability"],
    "MuxInput": [("GPIO_Mode", ["GPIO_MODE_INPUT"]), "GPIO_PullType_Set"],
    "MuxAnalog": [("GPIO_Mode", ["GPIO_MODE_ANALOG"])],
}

DEFAULTS = {"GPIO_Outputlevel": "GPIO_OUTPUTLEVEL_LOW", "GPIO_Type": "GPIO_OUTPUT_PUSH_PULL",
            "GPIO_PullType_Set": "GPIO_PULL_NONE", "GPIO_Mode": "GPIO_MODE_INPUT",
            "GPIO_DriverCapability": "GPIO_DRIVE_STRENGTH_STRONGER"}


def gpio_pin(port, n):
    def specific(field, value):
        return el("SpecificParameter", {"Name": field}, [el("PossibleValue", text=value)])
    return el("GPIO_Pin", {"Name": "P%s%d" % (port, n), "PortName": "GPIO" + port}, [
        specific("GPIO_x", "GPIO" + port),
        specific("GPIO_Pin", "GPIO_PINS_%d" % n),
        specific("GPIO_PinSource", "GPIO_PINS_SOURCE%d" % n),
        specific("EXINT_LINE_x", "EXINT_LINE_%d" % n),
        specific("SCFG_GPIO_x", "GPIO_PORT_SOURCE_GPIO" + port),
        specific("SCFG_PINS_SOURCE_x", "GPIO_PINS_SOURCE%d" % n),
    ])


def gpio():
    G, GC = "GPIO Settings", "GPIO设置"
    params = [param(name, en, ch, G, GC, "list", DEFAULTS[name], values)
              for name, (en, ch, values) in GPIO_PARAMS.items()]
    rmodes = [refmode(name, "GPIO", entries, G, GC) for name, entries in GPIO_MODES.items()]
    pins_ = [gpio_pin(port, n) for port in pins.GPIO_PORTS for n in range(16)]
    return description([], [], rmodes, params, pins_)


# ---- NVIC ---------------------------------------------------------------------------

SYSTEM_EXCEPTIONS = [  # display name, IRQ name, handler, flags, description EN, CH
    ("Reset_IRQ", "Reset_IRQn", "Reset_Handler", "Y,N:Y,N:0,N:0", "Reset", "复位"),
    ("NonMaskableInt_IRQ", "NonMaskableInt_IRQn", "NMI_Handler", "Y,N:Y,N:0,N:0",
     "Non maskable interrupt", "不可屏蔽中断"),
    ("HardFault_IRQ", "HardFault_IRQn", "HardFault_Handler", "Y,N:Y,N:0,N:0", "Hard fault", "硬件错误"),
    ("MemoryManagement_IRQ", "MemoryManagement_IRQn", "MemManage_Handler", "Y,N:Y,Y:0,Y:0",
     "Memory management fault", "存储器管理错误"),
    ("BusFault_IRQ", "BusFault_IRQn", "BusFault_Handler", "Y,N:Y,Y:0,Y:0", "Bus fault", "总线错误"),
    ("UsageFault_IRQ", "UsageFault_IRQn", "UsageFault_Handler", "Y,N:Y,Y:0,Y:0", "Usage fault", "用法错误"),
    ("SVCall_IRQ", "SVCall_IRQn", "SVC_Handler", "Y,N:Y,Y:0,Y:0", "System service call", "系统服务调用"),
    ("DebugMonitor_IRQ", "DebugMonitor_IRQn", "DebugMon_Handler", "Y,N:Y,Y:0,Y:0", "Debug monitor", "调试监控"),
    ("PendSV_IRQ", "PendSV_IRQn", "PendSV_Handler", "Y,N:Y,Y:15,Y:0", "Pendable system service",
     "可挂起系统服务"),
    ("SysTick_IRQ", "SysTick_IRQn", "SysTick_Handler", "Y,N:Y,Y:0,Y:0", "System tick timer", "系统滴答定时器"),
]

# Peripheral interrupts: IRQ stem, owners (instances, DMA channel keys, semaphores), EN, CH
PERIPHERAL_IRQS = [
    ("CRM", ["CRM"], "Clock and reset manager interrupt", "时钟和复位管理中断"),
    ("ADC1_2", ["ADC1"], "ADC1 global interrupt", "ADC1全局中断"),
    ("TMR1_BRK_TMR9", ["TMR1"], "TMR1 break interrupt", "TMR1刹车中断"),
    ("TMR1_OVF_TMR10", ["TMR1", "TimeBase_TMR1_SYSTEM_FORNVIC"], "TMR1 overflow interrupt", "TMR1溢出中断"),
    ("TMR1_TRG_HALL_TMR11", ["TMR1"], "TMR1 trigger and hall interrupt", "TMR1触发和霍尔中断"),
    ("TMR1_CH", ["TMR1"], "TMR1 channel interrupt", "TMR1通道中断"),
    ("TMR2_GLOBAL", ["TMR2", "TimeBase_TMR2_SYSTEM_FORNVIC"], "TMR2 global interrupt", "TMR2全局中断"),
    ("TMR3_GLOBAL", ["TMR3", "TimeBase_TMR3_SYSTEM_FORNVIC"], "TMR3 global interrupt", "TMR3全局中断"),
    ("TMR4_GLOBAL", ["TMR4", "TimeBase_TMR4_SYSTEM_FORNVIC"], "TMR4 global interrupt", "TMR4全局中断"),
    ("I2C1_EVT", ["I2C1"], "I2C1 event interrupt", "I2C1事件中断"),
    ("I2C1_ERR", ["I2C1"], "I2C1 error interrupt", "I2C1错误中断"),
    ("I2C2_EVT", ["I2C2"], "I2C2 event interrupt", "I2C2事件中断"),
    ("I2C2_ERR", ["I2C2"], "I2C2 error interrupt", "I2C2错误中断"),
    ("SPI1", ["SPI1"], "SPI1 global interrupt", "SPI1全局中断"),
    ("SPI2", ["SPI2"], "SPI2 global interrupt", "SPI2全局中断"),
    ("USART1", ["USART1"], "USART1 global interrupt", "USART1全局中断"),
    ("USART2", ["USART2"], "USART2 global interrupt", "USART2全局中断"),
    ("USART3", ["USART3"], "USART3 global interrupt", "USART3全局中断"),
    ("TMR8_BRK_TMR12", ["TMR8"], "TMR8 break interrupt", "TMR8刹车中断"),
    ("TMR8_OVF_TMR13", ["TMR8", "TimeBase_TMR8_SYSTEM_FORNVIC"], "TMR8 overflow interrupt", "TMR8溢出中断"),
    ("TMR8_TRG_HALL_TMR14", ["TMR8"], "TMR8 trigger and hall interrupt", "TMR8触发和霍尔中断"),
    ("TMR8_CH", ["TMR8"], "TMR8 channel interrupt", "TMR8通道中断"),
    ("SPI3", ["SPI3"], "SPI3 global interrupt", "SPI3全局中断"),
]


def dma_irqs():
    out = []
    for unit, channels in pins.DMA_CHANNELS.items():
        for n in range(1, len(channels) + 1):
            key = "%s_Channel%d" % (unit, n)
            out.append((key, [key], "%s channel %d global interrupt" % (unit, n),
                        "%s通道%d全局中断" % (unit, n)))
    return out


def nvic():
    N, NC = "NVIC", "NVIC"
    groups = [("NVIC_PRIORITY_GROUP_%d" % g, "%d bits for pre-emption priority %d bits for subpriority"
               % (g, 4 - g), "%d位抢占优先级 %d位子优先级" % (g, 4 - g), "NVIC_PRIORITY_GROUP_%d" % g)
              for g in range(5)]
    params = [param("PriorityGroup", "Priority Group", "优先级分组", N, NC, "list", "NVIC_PRIORITY_GROUP_4",
                    groups)]
    for g in range(5):
        token = "NVIC_PRIORITY_GROUP_%d" % g
        params.append(param("PreemptionPriority", "Preemption Priority", "抢占优先级", N, NC, "integer", "0",
                            vmin="0", vmax=str((1 << g) - 1), condition=token))
    for g in range(5):
        token = "NVIC_PRIORITY_GROUP_%d" % g
        params.append(param("SubPriority", "Sub Priority", "子优先级", N, NC, "integer", "0",
                            vmin="0", vmax=str((1 << (4 - g)) - 1), condition=token))
    values = []
    for name, irq, handler, flags, en, ch in SYSTEM_EXCEPTIONS:
        values.append(el("PossibleValue", {"Value": "%s,%s,%s" % (irq, flags, handler), "Comment": name,
                                           "CommentCH": name, "Diagnostic": en, "DiagnosticCH": ch}))
    for stem, owners, en, ch in PERIPHERAL_IRQS + dma_irqs():
        values.append(el("PossibleValue", {
            "Value": "%s_IRQn,N,Y:N,Y:0,Y:0,%s_IRQHandler" % (stem, stem), "Comment": stem + "_IRQ",
            "CommentCH": stem + "_IRQ", "Diagnostic": en, "DiagnosticCH": ch, "Condition": ";".join(owners)}))
    params.append(el("RefParameter", {"Name": "IRQn", "Comment": "Interrupt", "CommentCH": "中断",
                                      "Group": N, "GroupCH": NC, "Type": "list", "Visible": "false"}, values))
    return description([], [], [], params)


# ---- DMA ----------------------------------------------------------------------------

def request_instance(request):
    return request.split("_")[0]


def request_direction(request):
    if request.endswith("_RX") or request == "ADC1":
        return "DMA_DIR_PERIPHERAL_TO_MEMORY"
    return "DMA_DIR_MEMORY_TO_PERIPHERAL"


def dma():
    D, DC = "DMA Request Settings", "DMA请求设置"
    channel_values = []
    modes = []
    for unit, channels in pins.DMA_CHANNELS.items():
        subs = []
        for n, requests in enumerate(channels, 1):
            key = "%s_Channel%d" % (unit, n)
            channel_values.append((key, "%s Channel %d" % (unit, n), "%s 通道%d" % (unit, n)))
            conds = [el("Request", {"Name": "MEMTOMEM"})]
            for r in requests:
                conds.append(el("Request", {"Name": r}, [el("Condition", {
                    "Expression": request_instance(r) + "_DMA_ENABLE",
                    "Diagnostic": "%s needs DMA enabled on its page" % request_instance(r)})]))
            subs.append(el("Channel", {"Name": key}, [el("ModeLogicOperator", {"Name": "OR"}, conds)]))
        modes.append(el("Mode", {"Name": unit, "UserName": unit, "UserNameCH": unit},
                        [el("ModeLogicOperator", {"Name": "OR"}, subs)]))
    requests = []
    for channels in pins.DMA_CHANNELS.values():
        for reqs in channels:
            for r in reqs:
                if r not in requests:
                    requests.append(r)
    ref_modes = [refmode("DMA_Request", "DMA_Request", ["Instance", "Direction", "Priority", "Mode",
                                                         "PeriphInc", "MemInc", "PeriphDataAlignment",
                                                         "MemDataAlignment"], D, DC)]
    ref_modes.append(el("RefMode", {"Name": "MEMTOMEM", "BaseMode": "DMA_Request"}, [
        el("Parameter", {"Name": "Direction", "DefaultValue": "DMA_DIR_MEMORY_TO_MEMORY"},
           [el("PossibleValue", text="DMA_DIR_MEMORY_TO_MEMORY")]),
        el("Parameter", {"Name": "PeriphInc", "DefaultValue": "TRUE"})]))
    for r in requests:
        direction = request_direction(r)
        ref_modes.append(el("RefMode", {"Name": r, "BaseMode": "DMA_Request"}, [
            el("Parameter", {"Name": "IpInstance"}, [el("PossibleValue", text=request_instance(r))]),
            el("Parameter", {"Name": "Direction", "DefaultValue": direction},
               [el("PossibleValue", text=direction)])]))
    widths = lambda kind: [("DMA_%s_DATA_WIDTH_%s" % (kind, w), w.capitalize(), c)
                           for w, c in (("BYTE", "字节"), ("HALFWORD", "半字"), ("WORD", "字"))]
    params = [
        param("Instance", "Channel", "通道", D, DC, "list", "DMA1_Channel1", channel_values),
        param("Direction", "Direction", "方向", D, DC, "list", "DMA_DIR_PERIPHERAL_TO_MEMORY",
              [("DMA_DIR_PERIPHERAL_TO_MEMORY", "Peripheral To Memory", "外设到存储器"),
               ("DMA_DIR_MEMORY_TO_PERIPHERAL", "Memory To Peripheral", "存储器到外设"),
               ("DMA_DIR_MEMORY_TO_MEMORY", "Memory To Memory", "存储器到存储器")]),
        param("Priority", "Priority", "优先级", D, DC, "list", "DMA_PRIORITY_LOW",
              [("DMA_PRIORITY_LOW", "Low", "低"), ("DMA_PRIORITY_MEDIUM", "Medium", "中"),
               ("DMA_PRIORITY_HIGH", "High", "高"), ("DMA_PRIORITY_VERY_HIGH", "Very High", "非常高")]),
        param("Mode", "Mode", "模式", D, DC, "list", "FALSE",
              [("FALSE", "Normal", "普通"), ("TRUE", "Circular", "循环")]),
        param("PeriphInc", "Peripheral Increment", "外设地址递增", D, DC, "list", "FALSE",
              [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]),
        param("MemInc", "Memory Increment", "存储器地址递增", D, DC, "list", "TRUE",
              [("FALSE", "Disable", "禁用"), ("TRUE", "Enable", "使能")]),
        param("PeriphDataAlignment", "Peripheral Data Width", "外设数据宽度", D, DC, "list",
              "DMA_PERIPHERAL_DATA_WIDTH_BYTE", widths("PERIPHERAL")),
        param("MemDataAlignment", "Memory Data Width", "存储器数据宽度", D, DC, "list",
              "DMA_MEMORY_DATA_WIDTH_BYTE", widths("MEMORY")),
    ]
    return description(modes, [], ref_modes, params)
