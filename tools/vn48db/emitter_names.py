"""The parameter names the code emitters read from a peripheral page, by description and generator form.

`tools/check_vn48db.py` holds every shipped description against these rules: each name a rule lists
must be a parameter of the description that some reference mode brings onto the page, and each value
of a name the emitter writes into C (a "pasted" name) must be a number or a name the test firmware
headers declare. The check also reads the emitter sources for literal parameter names and reports
those no rule lists, so a new lookup cannot slip past this file.

A rule applies to the descriptions it names, in the generator forms it names ("remap": the series
that move signals by groups, "mux": the series that choose a pin's function by number; beside "mux" a
family's own form: "c68x" the C680/C681/C683 family, "break_sources" the D240/D244 family, "c61x",
"mnfr", "c620", "c650", "e033" and "c610" the others), optionally only to some instances and only when the description has the
reference signals that the feature needs (a timer without a break input has no break settings).
"""

REMAP, MUX = "remap", "mux"
# The C611/C615 family: the multiplexed form and the CAN controller of the FD generation.
C61X = "c61x"
# The M/N/FR family (C618/V618) and the C620: the multiplexed form with their own SCFG options.
MNFR, C620 = "mnfr", "c620"
# The C680/C681/C683 family: the multiplexed form and the family's own emitters.
C68X = "c68x"
# The op-amp pair (D240/D244): the multiplexed form with the break-source timers.
BREAK_SOURCES = "break_sources"
# The C650/C652 family: the multiplexed form and the family's own emitters.
C650 = "c650"
# The Cortex-M0+ series (E033) and the one-alarm series (C610): the multiplexed form with their own
# converter, divider and calendar.
E033, C610 = "e033", "c610"
BOTH = (REMAP, MUX)

# Values an emitter tests for and never writes into the code (a removed block instead).
UNPASTED = {"", "NONE", "DISABLE"}

# Classic CAN acceptance filter slots on every page.
from .desc_more import CAN_FILTER_SLOTS as CAN_FILTERS  # noqa: E402


class Rule:
    def __init__(self, emitter, descriptions, forms, pastes=(), reads=(), instances=None, needs=(),
                 labels=(), compares=None, unwritten=(), versions=None, unless=()):
        self.emitter = emitter                  # source file stem after "GenerateCode_"
        self.descriptions = set(descriptions.split())
        self.forms = {forms} if isinstance(forms, str) else set(forms)
        self.pastes = list(pastes)              # names whose values end up in the C text
        self.reads = list(reads)                # names only compared
        self.instances = set(instances.split()) if instances else None
        self.needs = set(needs.split()) if isinstance(needs, str) else set(needs)
        self.labels = list(labels)              # (name, text one value's comment must contain)
        # name -> values the emitter tests for, each of which the page must be able to hold
        self.compares = dict(compares or {})
        # values of pasted names that the emitter takes for "none" and never writes
        self.unwritten = set(unwritten)
        # description versions the emitter reads (None: every version)
        self.versions = set(versions.split()) if versions else None
        # generator forms the rule does not hold for although a form it names does
        self.unless = {unless} if isinstance(unless, str) else set(unless)

    def names(self):
        return self.pastes + self.reads + [n for n in self.compares if n not in self.pastes + self.reads]

    def applies(self, description, form, instance, signals, version=None):
        forms = {form} if isinstance(form, str) else set(form)
        return (description in self.descriptions and bool(self.forms & forms) and not self.unless & forms
                and (self.instances is None or instance in self.instances) and self.needs <= signals
                and (self.versions is None or version in self.versions))


def numbered(pattern, numbers):
    return [pattern % n for n in numbers]


RULES = []


def rule(*args, **kw):
    RULES.append(Rule(*args, **kw))


# ---- USART ------------------------------------------------------------------------------------

rule("USART", "USART UART", BOTH,
     pastes=["BaudRate", "Databitnum", "STOPbitnum", "Parityselection", "Wakeupmode", "USARTID",
             "IrDAlowpowermode", "IrDAdivision", "Breakframebitnum"],
     reads=["UART_Printf", "Mode", "VirtualMode"])
rule("USART", "USART UART", BOTH, needs="CK",
     pastes=["CLKPolarity", "CLKPhase", "Lastbitclockpulse", "Smartcardguardtime", "SmartcardNACKenable",
             "Smartcarddivision"],
     reads=["Clockenable"])
rule("USART", "USART UART", BOTH, needs="CTS RTS", pastes=["HwFlowCtl232"])
rule("USART", "USART UART", MUX,
     pastes=["USARTIDBit", "ReceiverTimeoutDetectionValue"],
     reads=["ReceiverTimeoutDetectionEnable", "CharacterMatchDetectionEnable", "PinsSwapping", "MSBTransmitFirst",
            "DTPolarityReverse", "TXPolarityReverse", "RXPolarityReverse"])
rule("USART", "USART UART", MUX, needs="DE",
     pastes=["DEPolaritySelection", "TransmitStartDelayTime", "TransmitCompleteDelayTime"], reads=["RS485"])

# ---- SPI, I2S, I2SF5, QSPI ------------------------------------------------------------------------

rule("SPI", "SPI", BOTH,
     pastes=["TransmissionMode", "Mode", "DataSize", "FirstBit", "ClkDivision", "CLKPolarity", "CLKPhase",
             "VirtualCS", "CRCPolynomial"],
     reads=["CS", "CRCCalculation"])
rule("SPI", "SPI", MUX, reads=["TIMode"])
I2S_FIELDS = ["Mode", "Standard", "DataFormat", "AudioFreq", "CPOL", "MCLKOutput"]
rule("I2S", "I2S", BOTH, pastes=I2S_FIELDS)
rule("I2S", "I2S", (REMAP, C68X), needs="SDEXT", pastes=["EXTMode"], reads=["EXT"])
rule("I2SF", "I2SF", BOTH, pastes=I2S_FIELDS + ["PCM_Clock_Edge"], reads=["Full_Duplex_Enable"])
# The flash model macro and the scramble range go into the SPIM function as they stand.
rule("SPIM", "SPIM", REMAP, pastes=["Type", "FLASH_DA"])
rule("QSPI", "QSPI", BOTH,
     pastes=["ClkDivision", "SckMode", "BusyOffsetConfig", "DMARxThreshold", "DMATxThreshold"],
     reads=["XipCacheEnable", "EncryptionEnable", "PortSwitch"])

# ---- I2C ----------------------------------------------------------------------------------------------

rule("I2C", "I2C", BOTH,
     pastes=["AddressingMode", "StretchMode", "GeneralCallMode"],
     reads=["OwnAddress", "OwnAddress2", "DualAddressMode", "SMBusPeripheralMode"])
# The speed form: the remap series, the C610 and the C611/C615 (with its digital filter).
rule("I2C", "I2C", (REMAP, C610, C61X), pastes=["DutyCycle", "ClockSpeed", "ClockSpeed1"], reads=["I2C_Mode"])
rule("I2C", "I2C", (C61X,), pastes=["Digital_Filter"])
# The timing form of the other multiplexed series.
rule("I2C", "I2C", MUX,
     pastes=["Digital_Filter", "Timing_Configuration_Value", "OwnAddress2Mask", "PEC_Calculation",
             "CCLE_timeout_value_register", "DCLH_timeout_value_register", "DCLH_timeout_mode"],
     reads=["CCLE_timeout_enable", "DCLH_timeout_enable"], unless=(C610, C61X))
# The analog filter switch of the M/N/FR series' and the C680/C681/C683 pages.
rule("I2C", "I2C", (MNFR, C68X), reads=["Analog_Filter"])
# The C620 OTG core's own wake-up switch.
rule("USB_OTG", "USB_OTGFS", (C620,), reads=["WakeUp_Interrupt"])

# ---- CAN ----------------------------------------------------------------------------------------------

_FILTER_PASTES = ["FIFO_select", "ID1", "ID2", "ID3", "ID4", "Mask1", "Mask2"]
_FILTER_READS = ["Enable", "Frame_Type", "Identifier_Type", "Mode"]
# The classic controller (CAN V1); the FD-generation controllers of C611 and C615 (V2, V3) take bit
# timings by phase, which the classic emitter does not read.
rule("CAN", "CAN", BOTH, versions="V1",
     pastes=["CAN_Mode", "TTC_mode", "Auto_Exit_Bus-off", "Auto_Exit_Doze", "Prohibit_Retrans",
             "Message_Discarding_Rule", "Transmit_Sequence_Rule", "BaudRate_Division", "RSAW", "BTS1", "BTS2"]
     + ["Filter_%d_%s" % (i, p) for i in range(CAN_FILTERS) for p in _FILTER_PASTES],
     reads=["Instance", "Filter_Num"] + ["Filter_%d_%s" % (i, p) for i in range(CAN_FILTERS) for p in _FILTER_READS])
# The CAN FD blocks of the C68x, C611/C615 and D240/D244 controllers.
rule("CAN", "CAN", (C68X, C61X, BREAK_SOURCES),
     pastes=["Time_stamping_position", "Time_stamping_counter_source", "Reference_message_identifier_type",
             "Reference_message_identifier", "TTCAN_Transmit_Buffer_mode", "Timer_division"],
     reads=["Time_stamping", "TTCAN_Enable", "Transceiver_standby_mode"])
# The controllers with the FD data phase (C68x).
_FD_FILTER = ["Mask_identifier_type", "Code_identifier_type", "Mask_identifier", "Code_identifier", "Mask_DataLength",
              "Code_DataLength", "Mask_frame_type", "Code_frame_type", "Mask_receive_frame", "Code_receive_frame"]
_FD_DATA_FILTER = ["Mask_format_type", "Code_format_type", "Mask_bit_rate_switch", "Code_bit_rate_switch",
                   "Mask_error_state_indicator", "Code_error_state_indicator"]
rule("CANFD", "CAN", (C68X, C61X, BREAK_SOURCES),
     pastes=["Retransmission_limit_value", "Re_arbitration_limit_value", "CAN_Mode",
             "STB_operation_mode", "RXbuf_warning", "RXbuf_overflow", "Error_warning", "Restricted_operation",
             "RXbuf_StoresAllFrames", "BaudRate_Division", "Nominal_BTS1", "Nominal_BTS2", "Nominal_RSAW"]
     + ["Filter_%d_%s" % (i, p) for i in range(CAN_FILTERS) for p in _FD_FILTER],
     reads=["Instance", "Filter_Num"])
# The data phase of the CAN FD controllers (C681, C683: description version V5; C615, D244: V3): its
# segments, the ISO frame format and the filters' FD frame fields.
rule("CANFD", "CAN", (C68X, C61X, BREAK_SOURCES), versions="V3 V5",
     pastes=["Data_BTS1", "Data_BTS2", "Data_RSAW", "Data_Sec_Offset", "ISO_Protocol_mode"]
     + ["Filter_%d_%s" % (i, p) for i in range(CAN_FILTERS) for p in _FD_DATA_FILTER])

# ---- SDIO, USB ----------------------------------------------------------------------------------------

rule("SDIO", "SDIO", BOTH,
     pastes=["Clock_division", "SDIO_CK_edge", "Power_saving_mode", "Hardware_flow_control", "Clock_divider_bypass",
             "BusWide"])

# The device-only full-speed core's USB_DEVICE page: the ids go into the class descriptor header, the
# strings between its quotes (the emitter refuses a string no C literal can hold, so they are no
# pasted names), the FIFO sizes into usb_conf.h's endpoint addresses.
from .desc_middleware import USB_CLASSES as _USB_CLASSES  # noqa: E402

_USB_FS1_CLASSES = [s for s, _, _ in _USB_CLASSES if s != "NONE"]
# The FS1 class and descriptors: the device-only core's page (V1) and the one-core OTG page (V3).
rule("USB", "USB_DEVICE", REMAP, versions="V1 V3",
     pastes=["DEVICE_FS1_VID"] + ["DEVICE_FS1_PID_%s" % s for s in _USB_FS1_CLASSES],
     reads=(["USB_DEVICE_FS1_Mode", "DEVICE_FS1_Manufacturer"]
            + ["DEVICE_FS1_%s_%s" % (k, s) for s in _USB_FS1_CLASSES for k in ("Product", "Configuration", "Interface")]),
     compares={"USB_DEVICE_FS1_Mode": ["VM_USB_DEVICE_FS1_" + s for s, _, _ in _USB_CLASSES],
               "FREERTOS_MID_ENABLE": ["TRUE"]})
rule("USB", "USB_DEVICE", REMAP, versions="V1",
     reads=["DEVICE_FS1_%s_FIFO_Size_IN%d" % (d, n) for n in range(8) for d in ("Transmit", "Receive")],
     compares={"DEVICE_FS1_FIFO_Size": ["512"], "Endpoint_FIFO_Auto_Malloc": ["TRUE", "FALSE"]})
# The one OTG core's FIFO sizes go into usb_conf.h; the host page chooses the FS1 host class.
rule("USB", "USB_DEVICE", REMAP, versions="V3",
     pastes=["DEVICE_FS1_Receive_FIFO_Size"] + ["DEVICE_FS1_Transmit_FIFO_Size_IN%d" % n for n in range(8)])
rule("USB", "USB_HOST", REMAP, versions="V2",
     pastes=["HOST_FS1_Receive_FIFO_Size", "HOST_FS1_Transmit_FIFO_Size_NP", "HOST_FS1_Transmit_FIFO_Size_P"],
     compares={"USB_HOST_FS1_Mode": ["VM_USB_HOST_FS1_" + s for s in ("NONE", "CDC", "HID", "MSC")]})

# ---- ADC ----------------------------------------------------------------------------------------------

_ADC_SEQUENCES = (numbered("Channel_OrdinarySequence_%d", range(1, 17))
                  + numbered("SamplingTime_OrdinarySequence_%d", range(1, 17))
                  + numbered("Channel_PreemptedSequence_%d", range(1, 5))
                  + numbered("SamplingTime_PreemptedSequence_%d", range(1, 5))
                  + numbered("PreemptedOffset_PreemptedSequence_%d", range(1, 5)))
rule("ADC", "ADC ADC1 ADC2 ADC3", BOTH,
     pastes=["SequenceMode", "RepeatMode", "DataAlign", "NbrOfOrdinarySequence", "OrdinaryTriggerSource",
             "OrdinaryPartitionedMode", "NbrOfOrdinaryPartitioned", "NbrOfPreemptedSequence", "PreemptedTriggerSource",
             "VoltageMonitoringMode", "VoltageMonitoringChannel", "AWD1HighBoundary", "AWD1LowBoundary"]
     + _ADC_SEQUENCES,
     reads=["EnableOrdinaryConversion", "EnablePreemptedConversion", "PreemptedConvMode", "EnableVoltageMonitoring",
            "PreemptedInterrupt", "VoltageMonitoringInterrupt", "AD_Calibration"])
rule("ADC", "ADC1", REMAP, pastes=["Mode"], reads=["TemperatureVINTRV"])
# The trigger remaps of ADC1 and ADC2 recognise their triggers by the value's comment.
rule("ADC", "ADC1 ADC2", REMAP, labels=[("OrdinaryTriggerSource", "TMR8 TRGO"), ("PreemptedTriggerSource", "TMR8 CH4")])
# The converters beside their common block (C68x).
rule("ADC", "ADC1 ADC2", (C68X,),
     pastes=["OrdinaryExternalTriggerEdge", "PreemptedExternalTriggerEdge", "DMARequestContinuationNonCombinedMode"],
     reads=["EachOrdinaryOCCEFlag", "DMATransferNonCombinedMode", "TriggerConversionFailAbort",
            "TriggerConversionFailInterrupt"])
rule("ADC", "ADC-Common", (C68X,),
     pastes=["Mode", "ClockPrescaler", "DMATransferMode", "DMARequestContinuation", "SamplingIntervalOordinaryShift",
             "TemperatureVINTRV", "VBAT"])
rule("ADC", "ADC", MUX,
     pastes=["ClockPrescaler", "ResolutionSelect", "OversamplingRatioSelect", "OversamplingShiftSelect",
             "OrdinaryOversamplingTriggerMode", "OrdinaryOversamplingRestartMode"],
     reads=["TemperatureVINTRV", "OrdinaryOversamplingEnable", "PreemptedOversamplingEnable",
            "OrdinaryConversionEndInterrupt", "OrdinaryOverflowInterrupt"])
# The converters of C611/C615 (V2) and of C618/V618 (V3).
rule("ADC", "ADC", MUX, versions="V2", pastes=["XEOCSyncMode"],
     reads=["TriggerConversionFailAutoProcessingMode", "DMATransferEnable", "OrdinaryConversionOverflowInterrupt",
            "TriggerConversionFailInterrupt"],
     compares={"TriggerConversionFailAutoProcessingMode": ["FALSE", "AutoConversionAbort", "AutoStorageXDData",
                                                           "AutoConversionFailChannel"],
               "DMATransferEnable": ["TRUE"]})
rule("ADC", "ADC", MUX, versions="V3",
     pastes=["OrdinaryExternalTriggerEdge", "PreemptedExternalTriggerEdge"]
     + numbered("Channel_OrdinarySequence_%d", range(17, 33)) + numbered("SamplingTime_OrdinarySequence_%d", range(17, 33)),
     reads=["OrdinaryChannelSetOCCE", "OrdinaryDMARequestContinuation"])
# The three converters beside their common block (C650/C652) and the block itself.
rule("ADC", "ADC1 ADC2 ADC3", (C650,),
     pastes=["OrdinaryExternalTriggerEdge", "PreemptedExternalTriggerEdge", "ResolutionSelect"],
     reads=["EachOrdinaryOCCEFlag", "DMATransferNonCombinedMode", "DMARequestContinuationNonCombinedMode",
            "OrdinaryOverflowInterrupt", "OrdinaryConversionEndInterrupt"])
rule("ADC", "ADC-Common", (C650,),
     pastes=["Mode", "ClockPrescaler", "DMATransferMode", "DMARequestContinuation", "SamplingIntervalOordinaryShift",
             "TemperatureVINTRV", "VBAT"])
# The converters beside a common block (D240/D244) and the block itself.
rule("ADC", "ADC1 ADC2", (BREAK_SOURCES,),
     pastes=["OrdinaryExternalTriggerEdge", "PreemptedExternalTriggerEdge", "ResolutionSelect"],
     reads=["EachOrdinaryOCCEFlag", "DMATransferNonCombinedMode", "DMARequestContinuationNonCombinedMode",
            "OrdinaryOverflowInterrupt", "OrdinaryConversionEndInterrupt", "TriggerConversionFailAbort",
            "TriggerConversionFailInterrupt"])
rule("ADC", "ADC-Common", (BREAK_SOURCES,),
     pastes=["Mode", "ClockPrescaler", "DMATransferMode", "DMARequestContinuation", "SamplingIntervalOordinaryShift",
             "TemperatureVINTRV"])

# ---- DAC, ACC, comparators --------------------------------------------------------------------------

rule("DAC", "DAC", BOTH, unless=BREAK_SOURCES,
     pastes=["%s_OUT%d" % (p, n) for n in (1, 2) for p in ("Trigger_Source", "Waveform_Select", "Noise_bit_wid_select",
                                                         "Triangular_amplitude_select", "Output_Buffer")],
     reads=["Enable_OUT1", "Enable_OUT2"])
# The break-source series' outputs: the reference voltage and the route to the pin, no waves.
rule("DAC", "DAC", BREAK_SOURCES,
     pastes=["OUT%d_%s" % (n, p) for n in (1, 2) for p in ("reference_voltage", "output_GPIO")]
     + ["Trigger_Source_OUT1", "Trigger_Source_OUT2"],
     reads=["Enable_OUT1", "Enable_OUT2"])
rule("ACC", "ACC", BOTH, pastes=["Compare_1", "Compare_2", "Compare_3", "Enable_Trim"])
# The start-of-frame source of the C650/C652 form.
rule("ACC", "ACC", (C650,), pastes=["SOF_Select"])
# The inputs the comparator's modes choose.
rule("CMP", "CMP CMP1 CMP2", BOTH, pastes=["NonInvertingInput", "InvertingInput"])
# The remap series' comparators: the output routed to a timer input (with the remap of its pins),
# the input shift of CMP1, the double mode of CMP2, write protection and the EXINT line.
rule("CMP", "CMP", REMAP, pastes=["Output", "TriggerPolarity", "Polarity", "Speed", "Hysteresis"],
     reads=["WriteProtect", "Interrupt"],
     compares={"WriteProtect": ["ENABLE"], "Interrupt": ["ENABLE"],
               "Output": ["CMP_OUTPUT_%s" % o for o in ("TMR1BRK", "TMR1CH1", "TMR2CH4", "TMR3CH1")]})
rule("CMP", "CMP", REMAP, instances="CMP1", reads=["InputShift"], compares={"InputShift": ["ENABLE"]})
rule("CMP", "CMP", REMAP, instances="CMP2", reads=["DoubleComparatorMode"], compares={"DoubleComparatorMode": ["ENABLE"]})
rule("CMP", "CMP", REMAP, pastes=["TMR1_BreakInput_Selection", "TMR1_InputCapture1_Selection",
                                  "TMR2_InputCapture4_Selection", "TMR3_InputCapture1_Selection"])
# The op-amp series' comparators: blanking, write protection, glitch filter and the EXINT line.
rule("CMP", "CMP1 CMP2", BREAK_SOURCES,
     pastes=["BlankSource", "HighPulseCount", "LowPulseCount", "TriggerPolarity", "Polarity", "Speed", "Hysteresis"],
     reads=["GlitchFilter", "WriteProtect", "Interrupt"],
     compares={"GlitchFilter": ["ENABLE"], "WriteProtect": ["ENABLE"], "Interrupt": ["ENABLE"]})

# ---- DMA (the parameters of a request on the DMA page) ----------------------------------------------

rule("DMA", "DMA", BOTH,
     pastes=["Direction", "MemDataAlignment", "MemInc", "PeriphDataAlignment", "PeriphInc", "Priority", "Mode",
             "RequestSelect"])
rule("DMA", "DMA", MUX,
     pastes=["SyncRequestCount", "SyncSignalID", "SyncPolarity", "EventEnable", "GeneratorPolarity", "RequestCount",
             "RequestSignalID", "GeneratorID"],
     reads=["SyncEnable"])

# The EDMA page (C650/C652): the stream settings, the modes main.c writes and the multiplexer's.
rule("EDMA", "EDMA", (C650,),
     pastes=["Direction", "MemDataAlignment", "MemInc", "PeriphDataAlignment", "PeriphInc", "Priority", "Mode",
             "FIFOMode", "FIFOThreshold", "PeriphBurst", "MemBurst", "RequestSelect", "CurrentMemory", "SourceStride",
             "DestinationStride", "XAxisCount", "YAxisCount", "SyncRequestCount", "SyncSignalID", "SyncPolarity",
             "EventEnable", "GeneratorPolarity", "RequestCount", "RequestSignalID", "GeneratorID"],
     reads=["SyncEnable", "2DMode", "LinkedTableTransferMode", "DoubleMemoryMode"])

# ---- XMC banks ----------------------------------------------------------------------------------------

_XMC_TIMING = ["Address_hold_time", "Address_setup_time", "Data_setup_time", "Data_latency", "Bus_latency",
               "Clock_prescale", "Asynchronous_mode"]
rule("XMC", "XMC1 XMC2 XMC4", BOTH,
     pastes=["Bank", "Address_Data_Mux", "Memory_device_type", "Data_size", "Burst_read", "AsynchronousWait",
             "Wait_signal_polarity", "Wait_timing_configuration", "Write_enable", "SynchronousWait", "RW_Timing_Diff",
             "Burst_write", "Write_duration", "Read_duration", "LCD_RS_line"]
     + _XMC_TIMING + ["Write_" + n for n in _XMC_TIMING])
rule("XMC", "XMC_SDRAM1 XMC_SDRAM2", (C650,),
     pastes=["Internel_Banks", "Clock_Division", "Write_Protection", "Burst_Read", "Read_Delay", "Column_Address",
             "Row_Address", "CAS_Latency", "Data_size", "TMRD", "TXSR", "TRAS", "TRC", "TWR", "TRP", "TRCD"])
rule("XMC", "XMC_NANDFlash", REMAP,
     pastes=["Ready_or_Busy", "Data_size", "ECC_enable", "ECC_Size", "CLE_RE_delay", "ALE_RE_delay"]
     + ["%s_%s" % (s, t) for s in ("Regular", "Special") for t in ("setup_time", "resistance_time", "hold_time",
                                                                   "wait_time")])
# The nine-bank controller (C650/C652): the sub-banks' LCD switch, the second NAND bank and the PC card.
rule("XMC", "XMC1 XMC2 XMC3 XMC4", (C650,),
     pastes=["Bank", "Address_Data_Mux", "Memory_device_type", "Data_size", "Burst_read", "AsynchronousWait",
             "Wait_signal_polarity", "Wait_timing_configuration", "Write_enable", "SynchronousWait", "RW_Timing_Diff",
             "Burst_write", "Write_duration", "Read_duration", "LCD_RS_line"]
     + _XMC_TIMING + ["Write_" + n for n in _XMC_TIMING])
rule("XMC", "XMC_NANDFlash1 XMC_NANDFlash2", (C650,), pastes=["Data_size", "ECC_enable", "ECC_Size"])
rule("XMC", "XMC1 XMC2 XMC3 XMC4", (C650,), pastes=["LCD_RS_line"], compares={"LCDEnable": ["TRUE"]})
rule("XMC", "XMC_NANDFlash1 XMC_NANDFlash2 XMC_PCCard", (C650,),
     pastes=["Ready_or_Busy", "CLE_RE_delay", "ALE_RE_delay"]
     + ["%s_%s" % (s, t) for s in ("Regular", "Special") for t in ("setup_time", "resistance_time", "hold_time",
                                                                   "wait_time")])
rule("XMC", "XMC_PCCard", (C650,),
     pastes=["IO_%s" % t for t in ("setup_time", "resistance_time", "hold_time", "wait_time")])

# ---- camera port (C650/C652) ------------------------------------------------------------------------------

rule("DVP", "DVP", (C650,),
     pastes=["PixelDataLength", "Mode", "Capture_Function_Mode", "PCLK_Polarity", "BasicFrame_Rate_Control",
             "HSYNC_Event_Interrupt_Definition", "VSYNC_Event_Interrupt_Definition", "HSYNC_Polarity",
             "VSYNC_Polarity", "DMA_Burst_Transaction", "Horizontal_Start", "Vertical_Start",
             "Horizontal_Pixel_Number", "Vertical_Line_Number", "Number_Pixel_Bytes", "Frame_Start_Sync_Code",
             "Frame_End_Sync_Code", "Line_Start_Sync_Code", "Line_End_Sync_Code", "Basic_PCDC", "Basic_PCDS",
             "Basic_LCDC", "Basic_LCDS", "Basic_PCDES", "Enhanced_Data_Format",
             "Horizontal_Scaling_Resize_Source_Factor", "Horizontal_Scaling_Resize_Target_Factor",
             "Vertical_Scaling_Resize_Source_Factor", "Vertical_Scaling_Resize_Target_Factor",
             "Frame_Rate_Contorl_Source_Factor", "Frame_Rate_Contorl_Target_Factor",
             "Monochrome_Image_Binarization_Threshold", "Input_Data_Unused_Setting", "Input_Data_Unused_Bit_Number"],
     compares={"JPEG_Format": ["TRUE"], "Cropping_Window": ["TRUE"], "Mode": ["DVP_SYNC_MODE_EMBEDDED"],
               "Enhanced_Data_Format_Management": ["TRUE"], "Enhanced_Image_Scaling_Resize": ["TRUE"],
               "Enhanced_Frame_Rate_Control": ["TRUE"], "Monochrome_Image_Binarization": ["TRUE"]})

# ---- debug port, system page ----------------------------------------------------------------------------

rule("DEBUG", "DEBUG", BOTH, reads=["DEBUG", "SWO"])
# Asked by the family generators (time base source, printf port).
rule("All", "SYSTEM", BOTH, reads=["Time_Base", "UART_Printf"])
rule("SYSTEM", "SYSTEM", BOTH, pastes=["SysTick_Interrupt_Sequence"],
     reads=["Time_Base", "Delay_Mode", "UART_Printf", "SysTick_Interrupt"])

# ---- watchdogs, CRC, power, external interrupts, system configuration, infrared -----------------------

rule("WDT", "WDT", BOTH, pastes=["Prescaler", "Reload", "WindowValue"], reads=["Window"])
rule("WWDT", "WWDT", BOTH, pastes=["Prescaler", "Window", "Counter"])
rule("CRC", "CRC", BOTH,
     pastes=["InitValue", "CRCPolynomialLength", "InputDataReverseMode", "OutputDataReverseMode"]
     + numbered("CRCPolynomialValue_%d", (32, 16, 8, 7)))
rule("PWC", "PWC", BOTH, pastes=["Wkup1", "BoundarySelect", "InterruptEvent", "TriggerPolarity"],
     reads=["VoltageMonitoring"])
rule("PWC", "PWC", MUX, pastes=["Wkup2"], needs="PWC_WKUP2")
rule("PWC", "PWC", MUX, pastes=["Wkup6", "Wkup7"], needs="PWC_WKUP6 PWC_WKUP7")
rule("PWC", "PWC", (C68X,), pastes=["Wkup4", "Wkup5"] + ["Wkup%dPolarity" % n for n in (1, 2, 4, 5, 6, 7)])
rule("PWC", "PWC", C61X, pastes=["Wkup%dPolarity" % n for n in (1, 2, 6, 7)])
rule("AES", "AES", (C68X,), pastes=["OperationMode", "Mode", "KeyLength", "DataSwapMode"] + numbered("Key%d", range(8)))
rule("AES", "TRNG", (C68X,), pastes=["NoiseClockDivider"])
rule("EXINT", "EXINT", BOTH, pastes=numbered("InterruptEvent_%d", range(16)) + numbered("TriggerPolarity_%d", range(16)))
rule("SCFG", "SCFG", MUX, pastes=["I2SFullDuplex"],
     reads=["PVM lock enable", "SRAM lock enable", "CPU lock enable", "PB3 Ultra Strength", "PB9 Ultra Strength",
            "PB10 Ultra Strength"], unless=(C61X, MNFR, C620, BREAK_SOURCES, C610, C650))
# The PA11 PA12 remap box ticks the switch of its name (the C610 code is the remap call as the
# template writes it, whatever the page holds).
rule("SCFG", "SCFG", (C61X, C620, E033, BREAK_SOURCES), reads=["PA11 PA12 remap"],
     compares={"PA11 PA12 remap": ["TRUE"]})
# The C611/C615 system configuration: the four DMA remaps (the pin remap is a mode of the page).
rule("SCFG", "SCFG", (MNFR, C620), pastes=["I2SFullDuplex"], reads=["PVM lock enable", "PB8 Ultra Strength", "PB9 Ultra Strength"])
rule("SCFG", "SCFG", MNFR, reads=["CPU lock enable", "PD12 Ultra Strength", "PD13 Ultra Strength"])
rule("SCFG", "SCFG", C620, reads=["PB13 Ultra Strength", "PB14 Ultra Strength"])
# The C650/C652 form writes only the ultra-strength switches of its nine pins.
rule("SCFG", "SCFG", C650, reads=["%s Ultra Strength" % p for p in ("PF15", "PF14", "PD15", "PD14", "PD13", "PD12",
                                                                   "PB10", "PB9", "PB3")])
rule("SCFG", "SCFG", C61X, reads=["TMR1_DMA_RMP", "I2C1_DMA_RMP", "USART2_DMA_RMP", "SPI2_DMA_RMP"])
rule("SCFG", "SCFG", (C68X,), reads=["PB8 Ultra Strength", "PD12 Ultra Strength", "PD13 Ultra Strength"])
# The C610 and C611/C615 comparator's init settings, blanking, scale bridge, glitch filter and EXINT line.
rule("CMP", "CMP", (C61X, C610), pastes=["BlankSource", "ScaleBrg", "HighPulseCount", "LowPulseCount", "TriggerPolarity",
                                         "Polarity", "Speed", "Hysteresis"],
     reads=["GlitchFilter", "InputShift", "WriteProtect", "Interrupt"])
# The D240/D244 remaps, locks and ultra-strength pins.
rule("SCFG", "SCFG", BREAK_SOURCES, reads=["NRST PF2 remap", "PVM lock enable", "CPU lock enable", "PA11 Ultra Strength",
                                           "PA12 Ultra Strength", "PB8 Ultra Strength", "PB9 Ultra Strength"],
     compares={"NRST PF2 remap": ["TRUE"]})
# The E033 converter's precharge and hardware divider.
rule("ADC", "ADC", E033, reads=["Precharge"], compares={"Precharge": ["TRUE"]})
rule("HWDIV", "HWDIV", E033, pastes=["DivisionSigned", "DivisionDividendValue", "DivisionDivisorValue"])
rule("IRTMR", "IRTMR", MUX, pastes=["Signal selection", "Output polarity"])

# ---- real-time clocks, Ethernet -------------------------------------------------------------------------

_CALENDAR = ["Year", "Month", "Date", "Hours", "Minutes", "Seconds"]
rule("RTC", "RTC", REMAP, pastes=["AsynchPrediv", "Tamper_Trigger_Edge", "RTCOutput"] + _CALENDAR
     + [n + "_A" for n in _CALENDAR], reads=["InterruptAlarm", "Tamper", "InterruptTamper"])
rule("ERTC", "ERTC", MUX, unless=C610,
     pastes=["HourFormat", "AsynchPrediv", "SynchPrediv", "Hours_24", "Hours_12", "Minutes", "Seconds", "TimeFormat",
             "DayLightSaving", "StoreOperation", "Year", "Month", "Date", "WeekDay", "OutPutPolarity", "OutPutType",
             "CalibOutput", "ClockSourceSelect", "Counter", "TimeStampEdge", "Timestamp", "Filter", "SamplingFrequency",
             "PrechargeDuration", "TamperPullUp", "TimeStampOnTamperDetection", "Trigger_1", "Trigger_2",
             "Tamper1Enable"]
     + ["%s_%s" % (n, x) for x in "AB" for n in ("Hours_24", "Hours_12", "Minutes", "Seconds", "TimeFormat",
                                                 "AlarmMaskDateWeekDay", "AlarmMaskHours", "AlarmMaskMinutes",
                                                 "AlarmMaskSeconds", "AlarmDateWeekDaySel", "AlarmDateWeekDay",
                                                 "SubSeconds", "AlarmSubSecondMask")],
     reads=["Alarm_A", "Alarm_B", "OutPut_Alarm_A", "OutPut_Alarm_B", "OutPut_Wakeup", "InterruptAlarmA",
            "InterruptAlarmB", "InterruptWakeupTimer", "InterruptTimestamp", "Tamper_1", "Tamper_2", "InterruptTamper",
            "RefClockDetection"],
     unwritten=["ERTC_DST_NONE"],
     compares={"Alarm_A": ["ERTC_ALARM_A"], "Alarm_B": ["ERTC_ALARM_B"], "OutPut_Alarm_A": ["ERTC_OUTPUT_ALARM_A"],
               "OutPut_Alarm_B": ["ERTC_OUTPUT_ALARM_B"], "OutPut_Wakeup": ["ERTC_OUTPUT_WAKEUP"],
               "Tamper_1": ["ERTC_TAMPER_1"], "Tamper_2": ["ERTC_TAMPER_2"], "RefClockDetection": ["ENABLE"],
               "HourFormat": ["ERTC_HOUR_MODE_24", "ERTC_HOUR_MODE_12"], "DayLightSaving": ["ERTC_DST_NONE"]})
# The one-alarm ERTC (C610): alarm A by "Alarm", its mask, date and sub-second mask without "_A",
# tamper input 1's interrupt.
rule("ERTC", "ERTC", C610,
     pastes=["HourFormat", "AsynchPrediv", "SynchPrediv", "Hours_24", "Hours_12", "Minutes", "Seconds", "TimeFormat",
             "DayLightSaving", "StoreOperation", "Year", "Month", "Date", "WeekDay", "OutPutPolarity", "OutPutType",
             "CalibOutput", "TimeStampEdge", "Filter", "SamplingFrequency", "PrechargeDuration", "TamperPullUp",
             "TimeStampOnTamperDetection", "Trigger_1"]
     + ["AlarmMaskDateWeekDay", "AlarmMaskHours", "AlarmMaskMinutes", "AlarmMaskSeconds", "AlarmDateWeekDaySel",
        "AlarmDateWeekDay", "AlarmSubSecondMask"]
     + [n + "_A" for n in ("Hours_24", "Hours_12", "Minutes", "Seconds", "TimeFormat", "SubSeconds")],
     reads=["Alarm", "InterruptAlarmA", "InterruptTamper1", "InterruptTimestamp", "Tamper_1", "RefClockDetection"],
     unwritten=["ERTC_DST_NONE"],
     compares={"Alarm": ["ERTC_ALARM_A"], "Tamper_1": ["ERTC_TAMPER_1"], "RefClockDetection": ["ENABLE"],
               "InterruptTamper1": ["ENABLE"], "HourFormat": ["ERTC_HOUR_MODE_24", "ERTC_HOUR_MODE_12"]})
_EMAC_ROWS = ["_PHY_address", "_Control_register", "_Status_register", "_Specified_status_register", "_PHY_reset_bit",
              "_Enable_AUTO_Negotiation_bit", "_Enable_loopback_bit", "_Link_status_bit", "_Auto_negotiation_complete_bit",
              "_PHY_Duplex_status", "_PHY_Speed_tatus"]
rule("EMAC", "EMAC", (REMAP, C68X),
     pastes=["Auto_Negotiation", "Duplex_mode", "Speed", "Hardware_Checksum", "EXINT19_WakeUp"]
     + [phy + row for phy in ("DM9162", "LAN8720", "Other") for row in _EMAC_ROWS],
     reads=["PHY", "Mode", "MAC_address", "Other_PHY_name"],  # the name a define of its own takes
     compares={"PHY": ["DM9162", "LAN8720"], "Mode": ["FALSE", "TRUE"],
               "EXINT19_WakeUp": ["DISABLE", "EXINT_LINE_INTERRUPUT"]})
# Set from the middleware pages.
rule("EMAC", "EMAC", (C650,), reads=["LWIP_Enable", "FREERTOS_MID_ENABLE"])

# ---- timers -----------------------------------------------------------------------------------------------


def _tmr_input(n):
    return numbered("InputSelection_Channel%d", [n]) + numbered("InputPolarity_CH%d", [n]) \
        + numbered("InputFilter_CH%d", [n]) + numbered("InputFilter_STI_%d", [n]) + numbered("InputDivider_Channel%d", [n])


def _tmr_output(n, idle=False):
    names = ["OCMode_%d" % n, "ChannelData_%d" % n, "OC%dBuffer" % n, "OC%dImmediatelyMode_PWM" % n]
    if n < 5:
        names += ["OCState_%d" % n, "OCPolarity_%d" % n] + (["OCIdleState_%d" % n] if idle else [])
    return names


_TMR_BASE = ["Period", "DividerValue", "CounterDirection", "PeriodBufferEnable"]
_TMR_SUB_INPUTS = ["SubModeInput_C1INC_filter", "SubModeInput_C1DF1_polarity", "SubModeInput_C1DF1_filter"]
_TMR_SUB_INPUTS_CH2 = ["SubModeInput_C2DF2_polarity", "SubModeInput_C2DF2_filter"]
_TMR_PWM_INPUT = ["SubModeInput_Selection_ForMultiChannels", "SubordinateMode_ForMultiChannels"] \
    + ["IC%d%s" % (n, f) for n in (1, 2) for f in ("Selection", "Polarity", "Filter", "InputDivider")]
_TMR_ENCODER = ["EncoderMode"]
_TMR_HALL = ["HallDelay"]
_TMR_BREAK = ["BreakState", "AutomaticOutput", "BrakeInputValidity", "FrozenChannelStatus1", "FrozenChannelStatus2",
              "WriteProtected", "DeadTime"]
_TMR_EXT = ["SubModeInput_EXT_divider", "SubModeInput_EXT_polarity", "SubModeInput_EXT_filter",
            "ExternalClockDivider", "ExternalClockPolarity", "ExternalClockFilter"]
_TMR_SWITCH = ["ChannelOutputDivider", "ChannelOutputPolarity", "ChannelOutputFilter"]

_ALL_TMR = "TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 TMR12 TMR10_11_13_14 TMR10_11_13 TMR10_11 TMR14 TMR6_7"
_TMR_CHANNELS = "TMR1 TMR2 TMR3 TMR4 TMR5 TMR8 TMR9 TMR12 TMR10_11_13_14 TMR10_11_13 TMR10_11 TMR14"
_FOUR = "TMR1 TMR2 TMR3 TMR4 TMR5 TMR8"
_TWO_AND_MORE = _FOUR + " TMR9 TMR12"

rule("TMR", _ALL_TMR, BOTH, pastes=_TMR_BASE, reads=["One_Cycle_Mode", "Overflow_Event"])
rule("TMR", "TMR6_7", BOTH, pastes=["Primary_TMR_output"])
rule("TMR", _TMR_CHANNELS, BOTH, pastes=["ClockDivision"] + _tmr_input(1) + _tmr_output(1), reads=["Channel1Mode"])
rule("TMR", _TWO_AND_MORE, BOTH,
     pastes=_tmr_input(2) + _tmr_output(2) + _TMR_SUB_INPUTS + _TMR_SUB_INPUTS_CH2 + _TMR_PWM_INPUT,
     reads=["Channel2Mode", "TMR_SubMode_Control", "SubModeInput_Selection", "Multi_Channels"])
rule("TMR", _FOUR, BOTH,
     pastes=_tmr_input(3) + _tmr_input(4) + _tmr_output(3) + _tmr_output(4, idle=True) + _TMR_ENCODER + _TMR_HALL
     + ["Synchronize_With_Subtimer", "Primary_TMR_output", "TMR_SubMode_Control", "SubModeInput_Selection"],
     reads=["Channel3Mode", "Channel4Mode", "Enable_XOR"])
rule("TMR", "TMR2 TMR5", BOTH, reads=["Plus_Mode"])
rule("TMR", "TMR2", MUX, reads=["SubModeInput_IS3_OTGHS"], unless=C650)
rule("TMR", "TMR5", (REMAP, C68X), reads=["Channel4InputMux"])
rule("TMR", "TMR1 TMR2 TMR3 TMR4 TMR8", BOTH, needs="EXT", pastes=_TMR_EXT + _TMR_SWITCH,
     reads=["ClockSource", "ChannelOutputState", "ChannelOutputSwitchSource"]
     + numbered("OutputChannel%d", range(1, 5)))
rule("TMR", "TMR9", MUX, pastes=_TMR_ENCODER + ["Synchronize_With_Subtimer", "Primary_TMR_output"])
# Complementary outputs, break input, repetition counter: the timers that have them.
rule("TMR", _TMR_CHANNELS, BOTH, needs="CH1C",
     pastes=["OCCState_1", "OCCPolarity_1", "OCIdleState_1", "OCCIdleState_1", "RepetitionCounter"],
     reads=["Enable_CCBR", "Enable_CBuffer"])
rule("TMR", _TMR_CHANNELS, BOTH, needs="CH2C", pastes=["OCCState_2", "OCCPolarity_2", "OCIdleState_2", "OCCIdleState_2"])
rule("TMR", _TMR_CHANNELS, BOTH, needs="CH3C", pastes=["OCCState_3", "OCCPolarity_3", "OCIdleState_3", "OCCIdleState_3"])
rule("TMR", _TMR_CHANNELS, BOTH, needs="BRK", pastes=_TMR_BREAK)
rule("TMR", "TMR1", MUX, needs="BRK", pastes=["BreakInputFilter"] + _tmr_output(5),
     reads=["Channel5Mode", "OutputChannel5"])
rule("TMR", "TMR14", MUX, pastes=["InputRemap_CH1"])
# TMR2's trigger input through IS1 and TMR5's channel 4 input remap (C650/C652).
rule("TMR", "TMR2", (C650,), pastes=["SubModeInput_IS1_Selection"],
     compares={"SubModeInput_Selection": ["TMR_SUB_INPUT_SEL_IS1"]})
rule("TMR", "TMR5", (C650,), pastes=["InputRemap_CH4"])
# The break-source timers (D240/D244): break inputs, break 2, channels 5 and 6, blanking, the external
# source remap and the counter-clear source of the output switch.
_TMR_BREAK_SOURCES = ["%s_%s" % (b, s) for b in ("BreakSource", "Break2Source")
                      for s in ("BRK_pin", "BRK_pin_validity", "BRK_pin_bidirectional", "CMP1", "CMP1_validity",
                                "CMP2", "CMP2_validity")]
# The D240/D244 amplifiers: trimming values by hand or by self-calibration, the inputs TMR1 toggles.
rule("OP", "OP", BREAK_SOURCES, reads=["User_trimming", "Self_Calibration", "TMR1_Switching_Signal"],
     pastes=["PMOS_offset_trimming_value", "NMOS_offset_trimming_value"])
rule("TMR", "TMR1 TMR9 TMR10_11", BREAK_SOURCES, pastes=["BreakInputFilter"],
     reads=[n for n in _TMR_BREAK_SOURCES if n.startswith("BreakSource_")])
rule("TMR", "TMR1", BREAK_SOURCES, reads=[n for n in _TMR_BREAK_SOURCES if n.startswith("Break2Source_")])
# Their TMR9 to TMR11 set the repetition counter whatever their outputs.
rule("TMR", "TMR9 TMR10_11", BREAK_SOURCES, pastes=["RepetitionCounter"], reads=["Enable_CCBR", "Enable_CBuffer"])
rule("TMR", "TMR1", BREAK_SOURCES,
     pastes=["Primary_TMR_output2", "Break2State", "Break2InputFilter", "Brake2InputValidity", "EXT_Remap",
             "OCIdleState_5", "OCIdleState_6", "OCState_5", "OCState_6", "OCPolarity_5", "OCPolarity_6"]
     + _tmr_output(5) + _tmr_output(6),
     reads=["Channel5Mode", "Channel6Mode", "OutputChannel5", "OutputChannel6"])
rule("TMR", "TMR3 TMR4", BREAK_SOURCES, pastes=["EXT_Remap"]
     + ["InputBlanking_%s_Channel%d" % (f, n) for n in range(1, 5) for f in ("state", "sources", "polarity")],
     reads=numbered("InputBlanking_enable_Channel%d", range(1, 5)))


# ---- values the emitters test for ---------------------------------------------------------------------
# A feature the emitter keeps a block for must be reachable from the page: the value it compares
# with is a possible value, a default or a value some mode forces.

rule("USART", "USART UART", BOTH, compares={
    "Mode": ["MODE_TX_RX", "MODE_TX", "MODE_RX"], "UART_Printf": ["TRUE"],
    "VirtualMode": ["VM_HALFDUPLEX", "VM_RECEIVERMUTE", "VM_IRDA", "VM_LIN"]})
rule("USART", "USART UART", BOTH, needs="CK", compares={"Clockenable": ["TRUE"], "VirtualMode": ["VM_SMARTCARD_CLOCK"]})
# The Modbus block of the multiplexed serial templates (the C610, C620 and C650/C652 ones have none).
rule("USART", "USART UART", MUX, compares={"VirtualMode": ["VM_MODBUS"]}, unless=(C610, C620, C650))
rule("USART", "USART UART", MUX, compares={n: ["TRUE"] for n in (
    "ReceiverTimeoutDetectionEnable", "CharacterMatchDetectionEnable", "PinsSwapping", "MSBTransmitFirst",
    "DTPolarityReverse", "TXPolarityReverse", "RXPolarityReverse")})
rule("SPI", "SPI", BOTH, compares={"Mode": ["SPI_MODE_MASTER", "SPI_MODE_SLAVE"], "CS": ["CSSOFT", "CSHARD_Output"],
                                   "CRCCalculation": ["SPI_CRC_ENABLE"]})
rule("SPI", "SPI", MUX, compares={"TIMode": ["SPI_TIMODE_ENABLE"]})
rule("I2S", "I2S", REMAP, needs="SDEXT", compares={"EXT": ["TRUE"]})
rule("I2SF", "I2SF", BOTH, compares={"Full_Duplex_Enable": ["TRUE"]})
rule("QSPI", "QSPI", BOTH, compares={"XipCacheEnable": ["FALSE"], "EncryptionEnable": ["TRUE"],
                                     "PortSwitch": ["QSPI_PORT_XIP"]})
rule("I2C", "I2C", BOTH, compares={"AddressingMode": ["I2C_ADDRESS_MODE_7BIT"], "DualAddressMode": ["ENABLE"],
                                   "SMBusPeripheralMode": ["I2C_SMBUS_MODE_DEVICE_ARP"]})
rule("I2C", "I2C", (REMAP, C610, C61X), compares={"I2C_Mode": ["I2C_Fast"]})
rule("I2C", "I2C", MUX, compares={"CCLE_timeout_enable": ["TRUE"], "DCLH_timeout_enable": ["TRUE"]},
     unless=(C610, C61X))
_FILTER_VALUES = {"Enable": ["TRUE"], "Frame_Type": ["DATA_FRAME", "REMOTE_FRAME", "DATA_REMOTE_FRAME"],
                  "Identifier_Type": ["CAN_ID_STANDARD", "CAN_ID_EXTENDED"],
                  "Mode": ["CAN_FILTER_MODE_ID_MASK", "CAN_FILTER_MODE_ID_LIST"]}
rule("CAN", "CAN", BOTH, versions="V1", compares={"Filter_%d_%s" % (i, k): v for i in range(CAN_FILTERS) for k, v in _FILTER_VALUES.items()})
rule("ADC", "ADC ADC1 ADC2 ADC3", BOTH, compares={
    "EnableOrdinaryConversion": ["ENABLE"], "EnablePreemptedConversion": ["ENABLE"], "EnableVoltageMonitoring": ["ENABLE"],
    "PreemptedInterrupt": ["ENABLE"], "VoltageMonitoringInterrupt": ["ENABLE"], "AD_Calibration": ["ENABLE"],
    "PreemptedConvMode": ["Partitioned", "AutoPreempted"], "OrdinaryPartitionedMode": ["TRUE"],
    "PreemptedTriggerSource": ["DISABLE"], "VoltageMonitoringMode": ["ADC_VMONITOR_SINGLE_ORDINARY"]})
rule("ADC", "ADC1", REMAP, compares={"TemperatureVINTRV": ["TRUE"]})
rule("ADC", "ADC", MUX, compares={"TemperatureVINTRV": ["TRUE"], "ResolutionSelect": ["ADC_RESOLUTION_12B"],
                                  "OrdinaryOversamplingEnable": ["TRUE"], "PreemptedOversamplingEnable": ["TRUE"]})
rule("DAC", "DAC", BOTH, compares={k % n: v for n in (1, 2) for k, v in (
    ("Enable_OUT%d", ["TRUE"]), ("Trigger_Source_OUT%d", ["NONE"]))})
rule("DAC", "DAC", BOTH, unless=BREAK_SOURCES, compares={"Waveform_Select_OUT%d" % n: [
    "DAC_WAVE_GENERATE_NOISE", "DAC_WAVE_GENERATE_TRIANGLE"] for n in (1, 2)})
rule("DMA", "DMA", MUX, compares={"SyncEnable": ["ENABLE"]})
rule("XMC", "XMC1 XMC2 XMC4", BOTH, compares={
    "Memory_device_type": ["XMC_DEVICE_NOR", "XMC_DEVICE_PSRAM", "XMC_DEVICE_SRAM"],
    "Data_size": ["XMC_BUSTYPE_8_BITS", "XMC_BUSTYPE_16_BITS"],
    "RW_Timing_Diff": ["XMC_WRITE_TIMING_ENABLE", "XMC_WRITE_TIMING_DISABLE"]})
rule("XMC", "XMC_NANDFlash", REMAP, compares={"ECC_enable": ["XMC_ECC_OPERATION_ENABLE"]})
rule("TMR", _TMR_CHANNELS, BOTH, compares={"Channel1Mode": ["INPUT", "OUTPUT"], "Overflow_Event": ["From_COS", "FALSE", "From_C"],
                                           "One_Cycle_Mode": ["TRUE"]})
rule("TMR", _TWO_AND_MORE, BOTH, compares={"Channel2Mode": ["INPUT", "OUTPUT"], "TMR_SubMode_Control": ["TMR_SUB_TRIGGER_MODE"],
                                           "SubModeInput_Selection": ["TMR_SUB_INPUT_SEL_C1INC", "TMR_SUB_INPUT_SEL_C1DF1",
                                                                      "TMR_SUB_INPUT_SEL_C2DF2"],
                                           "Multi_Channels": ["PWM_Input_1", "PWM_Input_2"]})
rule("TMR", _FOUR, BOTH, compares={"Channel3Mode": ["INPUT", "OUTPUT"], "Channel4Mode": ["INPUT", "OUTPUT"],
                                   "Multi_Channels": ["ENCODER", "XOR_HALL_Mode"]})
rule("TMR", "TMR1 TMR2 TMR3 TMR4 TMR8", BOTH, needs="EXT", compares={
    "ClockSource": ["TMR_CLOCKSOURCE_EXTMODEB"], "SubModeInput_Selection": ["TMR_SUB_INPUT_SEL_EXTIN"],
    "ChannelOutputState": ["ENABLE"]})
rule("TMR", "TMR1 TMR2 TMR3 TMR4 TMR8", BOTH, needs="EXT", unless=BREAK_SOURCES,
     compares={"ChannelOutputSwitchSource": ["TMR_CH_SWITCH_SELECT_EXT"]})
# The break-source series clear the outputs through tmr_coraw_clear_set.
rule("TMR", "TMR1 TMR3 TMR4", BREAK_SOURCES, needs="EXT", compares={"ChannelOutputSwitchSource": ["TMR_CORAW_CLR_EXT"]})
rule("TMR", "TMR2 TMR5", BOTH, compares={"Plus_Mode": ["TRUE"]})
rule("TMR", "TMR2", MUX, compares={"SubModeInput_IS3_OTGHS": ["TMR2_OTG_HS_SOF"]}, unless=C650)
rule("TMR", "TMR9", MUX, compares={"Multi_Channels": ["ENCODER"]})
rule("TMR", "TMR1", MUX, needs="BRK", compares={"Channel5Mode": ["OUTPUT"]})
rule("DEBUG", "DEBUG", BOTH, compares={"DEBUG": ["JTAG_5PIN"], "SWO": ["ENABLE"]})
rule("SYSTEM", "SYSTEM", BOTH, compares={"Delay_Mode": ["Interrupt", "Polling"], "SysTick_Interrupt": ["TRUE"]})
rule("WDT", "WDT", BOTH, compares={"Window": ["TRUE"]})
rule("PWC", "PWC", BOTH, compares={"VoltageMonitoring": ["TRUE"], "InterruptEvent": ["EXINT_LINE_INTERRUPUT"]})
rule("EXINT", "EXINT", BOTH, compares={"InterruptEvent_%d" % n: ["EXINT_LINE_INTERRUPUT"] for n in range(16)})
rule("SCFG", "SCFG", MUX, compares={"PVM lock enable": ["TRUE"], "PB3 Ultra Strength": ["TRUE"]},
     unless=(C61X, MNFR, C620, BREAK_SOURCES, C610, C650))
rule("SCFG", "SCFG", C61X, compares={"SPI2_DMA_RMP": ["TRUE"]})
rule("RTC", "RTC", REMAP, compares={"Tamper": ["RTC_TAMPER"], "InterruptAlarm": ["ENABLE"], "InterruptTamper": ["ENABLE"]})


# ---- FreeRTOS ----------------------------------------------------------------------------------
# Every parameter of the FREERTOS page the FreeRTOS emitter reads: the values it writes into
# FreeRTOSConfig.h and the ones it only compares. A missing one fails the run, so the check holds
# the description to all of them.
_RTOS_WRITTEN = [
    "configUSE_PRE_EMPTION", "configUSE_TIME_SLICING", "configTICK_RATE_HZ", "configMAX_PRIORITIES",
    "configMINIMAL_STACK_SIZE", "configMAX_TASK_NAME_LEN", "configUSE_16_BIT_TICKS", "configUSE_MUTEXES",
    "configUSE_RECURSIVE_MUTEXES", "configUSE_COUNTING_SEMAPHORES", "configQUEUE_REGISTRY_SIZE",
    "configUSE_PORT_OPTIMISED_TASK_SELECTION", "configUSE_TICKLESS_IDLE", "TOTAL_HEAP_SIZE", "USE_IDLE_HOOK",
    "USE_TICK_HOOK", "CHECK_FOR_STACK_OVERFLOW", "configUSE_CO_ROUTINES", "configMAX_CO_ROUTINE_PRIORITIES",
    "configTIMER_TASK_PRIORITY", "configTIMER_QUEUE_LENGTH", "configTIMER_TASK_STACK_DEPTH",
    "configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", "configLIBRARY_LOWEST_INTERRUPT_PRIORITY",
    "INCLUDE_vTaskPrioritySet", "INCLUDE_uxTaskPriorityGet", "INCLUDE_vTaskDelete", "INCLUDE_vTaskCleanUpResources",
    "INCLUDE_vTaskSuspend", "INCLUDE_vTaskDelayUntil", "INCLUDE_vTaskDelay", "INCLUDE_xTaskGetSchedulerState",
    "INCLUDE_xTimerPendFunctionCall", "INCLUDE_xQueueGetMutexHolder", "INCLUDE_uxTaskGetStackHighWaterMark",
    "INCLUDE_xTaskGetCurrentTaskHandle", "INCLUDE_eTaskGetState"]
_RTOS_COMPARED = {
    "configIDLE_SHOULD_YIELD": ["1"], "configUSE_APPLICATION_TASK_TAG": ["1"],
    "configENABLE_BACKWARD_COMPATIBILITY": ["0"], "configUSE_TASK_NOTIFICATIONS": ["0", "1"],
    "configRECORD_STACK_HIGH_ADDRESS": ["1"], "Memory_allocation": ["0", "1", "2"],
    "Memory_management_method": ["1", "2", "3", "4", "5"], "USE_MALLOC_FAILED_HOOK": ["1"],
    "USE_DAEMON_TASK_STARTUP_HOOK": ["1"], "configGENERATE_RUN_TIME_STATS": ["1"], "configUSE_TRACE_FACILITY": ["1"],
    "configUSE_STATS_FORMATTING_FUNCTIONS": ["1"], "configUSE_TIMERS": ["1"], "INCLUDE_xTaskResumeFromISR": ["0"],
    "INCLUDE_xSemaphoreGetMutexHolder": ["1"], "INCLUDE_xTaskAbortDelay": ["1"], "INCLUDE_xTaskGetHandle": ["1"],
    "INCLUDE_uxTaskGetStackHighWaterMark2": ["1"], "USB_MID_STATUS": ["1"], "LWIP_MID_STATUS": ["1"],
    "SYSTEM_Include": ["1"]}
rule("FREERTOS", "FREERTOS", BOTH, pastes=_RTOS_WRITTEN, compares=_RTOS_COMPARED)


def rules_for(description, form, instance, signals, version=None):
    return [r for r in RULES if r.applies(description, form, instance, signals, version)]


def listed_names(emitter):
    """Every name the rules of one emitter list, in any form."""
    names = set()
    for r in RULES:
        if r.emitter == emitter:
            names.update(r.names())
            names.update(n for n, _ in r.labels)
    return names


# ---- lwIP ----------------------------------------------------------------------------------------
# The lwIP emitter reads every option its lwipopts.h groups name, the two switches the template
# owns, the static addresses of fb_lwip.c and the application switches of the project lists.
from .desc_lwip import option_names as _lwip_options  # noqa: E402

rule("LWIP", "LWIP", BOTH,
     reads=_lwip_options() + ["WITH_RTOS", "CHECKSUM_BY_HARDWARE", "IP_ADDRESS", "GATEWAY_ADDRESS", "NETMASK_ADDRESS"],
     compares={"NO_SYS": ["0", "1"], "LWIP_DHCP": ["0", "1"], "LWIP_SNMP": ["1"], "LWIP_SNTP": ["1"],
               "LWIP_SMTP": ["1"], "LWIP_MDNS": ["1"], "LWIP_TFTP": ["1"], "WITH_RTOS": ["0", "1"],
               "CHECKSUM_BY_HARDWARE": ["0", "1"]})
