"""A series of the catalogue: its devices, instances and pin functions, and the rules that turn
the family tables into each device's pins, signal groups and peripheral list."""

from . import packages, family_remap, family_mux
from .desc_system import REMAP_FAMILY_IRQS, MUX_FAMILY_IRQS

# Signals whose name does not start with their instance's name.
SIGNAL_OWNERS = {"IR_OUT": "IRTMR"}


def signal_owner(signal, instances=()):
    """The instance a pin function belongs to ("EXINT3", "PWC_WKUP1" and "USB_OTGFS1_DM" included):
    the longest instance name that, followed by "_", starts the signal."""
    if signal in SIGNAL_OWNERS:
        return SIGNAL_OWNERS[signal]
    if signal.startswith("EXINT"):
        return "EXINT"
    if signal.startswith("XMC_"):
        return "XMC"
    for instance in sorted(instances, key=len, reverse=True):
        if signal.startswith(instance + "_"):
            return instance
    return signal.split("_")[0]


class Series:
    def __init__(self, name, kind, line, info, frequency, family, devices, peripherals, help_text,
                 fifth_port="E", wakeup_pins=(1,), middlewares=(), core="ARM Cortex-M4", clock_outputs=1,
                 irqs=None, forms=None, lacks_signals=(), dma_table=None, table=None, renames=None, ports=None,
                 timer_form=None):
        self.name = name
        self.kind = kind
        self.line = line
        self.info = info                  # (EN, CH)
        self.frequency = frequency        # MHz
        self.family = family              # "remap" or "mux"
        self.devices = devices
        self.peripherals = peripherals    # (instance, description name, version, group name)
        self.help = help_text
        self.fifth_port = fifth_port
        self.wakeup_pins = wakeup_pins
        self.middlewares = middlewares    # (instance, description name, version, EN, CH), every device
        self.core = core
        self.clock_outputs = clock_outputs  # 2: CRM_CLKOUT1 and CRM_CLKOUT2 in place of CRM_CLKOUT
        self.irqs = irqs                    # the series' own interrupt table, else its family's
        # The generator forms whose emitter rules hold the descriptions (the family by default).
        self.forms = tuple(forms) if forms else (family,)
        # Signals of the family tables an instance of this series does not have.
        self.lacks_signals = set(lacks_signals)
        self.dma_table = dma_table          # controller -> requests per channel, else its family's
        names = [p[0] for p in peripherals]
        assert len(names) == len(set(names)), name
        for d in devices:
            assert set(d["lacks"]) <= set(names), (d["name"], set(d["lacks"]) - set(names))
        # A series with pin tables of its own (its own multiplexer numbers, inputs and channels).
        self.table = table or (family_remap if family == "remap" else family_mux)
        # Pins of the package orders it calls otherwise ("PD0" -> "PF0"), and its GPIO ports.
        self.renames = dict(renames or {})
        self.ports = ports
        # Timers of a form of their own ("break_sources": break inputs from pins and comparators).
        self.timer_form = timer_form

    @property
    def priority_bits(self):
        """Bits of an interrupt priority the core implements: two on a Cortex-M0+, four otherwise."""
        return 2 if "M0" in self.core else 4

    @property
    def has_fault_exceptions(self):
        """The memory management, bus and usage faults and the debug monitor: a Cortex-M0+ has none
        of them."""
        return "M0" not in self.core

    # ---- instances ----------------------------------------------------------------

    def instance_names(self):
        return [p[0] for p in self.peripherals]

    def instances_of(self, device):
        return [p for p in self.peripherals if p[0] not in device["lacks"]]

    def common_instances(self, predicate):
        """Instances, in table order, that every device of the series has."""
        return [p[0] for p in self.peripherals if predicate(p[0])
                and all(p[0] not in d["lacks"] for d in self.devices)]

    def has(self, instance, device=None):
        names = [p[0] for p in (self.instances_of(device) if device else self.peripherals)]
        if instance == "XMC":
            return any("XMC" in n for n in names)
        return instance in names

    # ---- pins ---------------------------------------------------------------------

    @property
    def gpio_ports(self):
        return self.ports or "ABCD" + self.fifth_port

    def rename(self, pin):
        """A pin of the family tables as this series calls it."""
        if pin in self.renames:
            return self.renames[pin]
        if self.fifth_port != "E" and pin.startswith("PE"):
            return "P" + self.fifth_port + pin[2:]
        return pin

    def pinout(self, device):
        return [self.renames.get(n, n) for n in packages.pinout(device["pins"], self.fifth_port)]

    @property
    def adc_inputs(self):
        return {adc: {ch: self.rename(pin) for ch, pin in inputs.items()}
                for adc, inputs in self.table.ADC_INPUTS.items() if self.has(adc)}

    def remap_groups(self, device=None):
        """(IP name, number, GMUX, {suffix: pin}) of the instances present, renamed."""
        if self.family != "remap":
            return []
        return [(ip, number, gmux, {k: self.rename(v) for k, v in mapping.items()})
                for ip, number, gmux, mapping in self.table.REMAP_GROUPS if self.has(ip, device)]

    def mux_signals(self, device=None):
        """signal -> pins, for the instances present (mux family only)."""
        if self.family != "mux":
            return {}
        names = self.instance_names()
        signals = dict(self.table.SIGNALS)
        if self.clock_outputs == 2:
            del signals["CRM_CLKOUT"]
            signals.update(self.table.TWO_CLOCK_OUTPUTS)
        return {s: pins for s, pins in signals.items()
                if s not in self.lacks_signals and self.has(signal_owner(s, names), device)}

    def carries(self, signal):
        """Whether a pin table of the series offers the signal on some pin (of any package)."""
        if signal in self.lacks_signals:
            return False
        if any(signal in extra for extra in self.table.SINGLE_FUNCTIONS.values()):
            return True
        if self.family == "mux":
            return signal in self.mux_signals()
        return any("%s_%s" % (ip, suffix) == signal
                   for ip, _, _, mapping in self.table.REMAP_GROUPS for suffix in mapping)

    def pin_functions(self, device):
        """Full signal names offered by each port pin of the device, in a stable order."""
        names = self.pinout(device)
        funcs = {n: [] for n in names if packages.is_port_pin(n)}

        def offer(pin, signal):
            if pin in funcs and signal not in funcs[pin]:
                funcs[pin].append(signal)

        for ip, _, _, mapping in self.remap_groups(device):
            for suffix, pin in mapping.items():
                offer(pin, "%s_%s" % (ip, suffix))
        for signal, pins in self.mux_signals(device).items():
            for pin in pins:
                offer(pin, signal)
        for adc, inputs in self.adc_inputs.items():
            if self.has(adc, device):
                for ch, pin in sorted(inputs.items()):
                    offer(pin, "%s_IN%d" % (adc, ch))
        for pin, extra in self.table.SINGLE_FUNCTIONS.items():
            for signal in extra:
                # Only the series' own wake-up pins.
                if signal.startswith("PWC_WKUP") and int(signal[8:]) not in self.wakeup_pins:
                    continue
                if self.has(signal_owner(signal, self.instance_names()), device):
                    offer(self.rename(pin), signal)
        if self.has("EXINT", device):
            for pin in funcs:
                offer(pin, "EXINT%d" % int(pin[2:]))
        return funcs

    def pin_muxes(self):
        """pin -> [(signal, GPIO_MUX_n)] over every pin of the series (mux family only)."""
        out = {}
        for signal, pins in self.mux_signals().items():
            value = "GPIO_MUX_%d" % self.table.MUX_OF[signal_owner(signal, self.instance_names())]
            for pin in pins:
                out.setdefault(pin, []).append((signal, value))
        return out

    # ---- system tables ------------------------------------------------------------

    @property
    def dma_channels(self):
        from .desc_system import request_instance
        return {unit: [[r for r in requests if self.has(request_instance(r))] for requests in channels]
                for unit, channels in (self.dma_table or self.table.DMA_CHANNELS).items()}

    def peripheral_irqs(self):
        """The family's interrupt rows whose owner the series has, each with the owners it has."""
        rows = []
        timers = set(self.common_instances(lambda i: i.startswith("TMR")))
        table = self.irqs or (REMAP_FAMILY_IRQS if self.family == "remap" else MUX_FAMILY_IRQS)
        for stem, owners, en, ch in table:
            kept = []
            for o in owners:
                if o.startswith("TimeBase_"):
                    if o.split("_")[1] in timers:
                        kept.append(o)
                elif o.startswith("EDMA_Stream"):
                    if self.has("EDMA"):
                        kept.append(o)
                elif o.startswith("EXINT"):
                    if self.has("EXINT"):
                        kept.append(o)
                elif o == "PVM":   # the PWC page's name for its interrupt
                    if self.has("PWC"):
                        kept.append(o)
                elif o.startswith("USB_DEVICE_") or o.startswith("USB_HOST_"):
                    # A class of the USB middleware page switches its core's interrupt on.
                    if any(m[0] == o.split("_")[0] + "_" + o.split("_")[1] for m in self.middlewares):
                        kept.append(o)
                elif any(self.has(o, d) for d in self.devices):
                    kept.append(o)
            if any(not o.startswith(("TimeBase_", "USB_DEVICE_", "USB_HOST_")) for o in kept):
                rows.append((stem, kept, en, ch))
        return rows
