#!/usr/bin/env python3
"""Builds a firmware pack for the tests: <FAMILY>_Firmware_Library_<VERSION>/ and its zip (whose
entries are the folder's content, as the package manager unpacks them into the version folder).

The pack is our own: the device and driver headers come from tests/firmware (the minimal
firmware library the generated code is compiled against), everything else is written here:
system file, startup files (GCC: vector table and reset handler; Keil and IAR: the lines the
project writer edits), GCC linker scripts that reserve heap and stack, IAR .icf files, driver
stubs, a few middleware files, the board templates and some files a project never receives
(readme.txt, a pdf, doc folders).

    python3 tools/make_firmware_pack.py OUT_DIR [--family VN48C536E_539] [--version V2.1.0] [--zip]

Prints the path of the pack folder.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import zipfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FIRMWARE = os.path.join(ROOT, "tests", "firmware")



def header_modules():
    """Every test firmware header but the umbrella one, with the driver module whose stub source
    defines what it declares: the module of its name, or misc when the family has no such module."""
    pairs = []
    for name in sorted(os.listdir(FIRMWARE)):
        m = re.match(r"^vn48_(\w+)\.h$", name)
        if m and name != "vn48_firmware.h":
            pairs.append((name, m.group(1)))
    return pairs
# Defined by the system file, not by a driver stub.
SYSTEM_FUNCTIONS = {"system_core_clock_update"}

# Flash and RAM in KB of each linker file, by series and flash letter.
FAMILIES = {
    "VN48C536E_539": {
        "code": "c536e_539",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MULT",
        "boards": ["c536e", "c539"],
        "modules": ["adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c",
                    "misc", "pwc", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
        "memory": {
            "VN48C536E": {"B": (128, 32), "C": (256, 48), "E": (512, 96), "G": (1024, 96)},
            "VN48C539": {"C": (256, 48), "E": (512, 96), "G": (1024, 96)},
        },
        "irqs": ["WWDT", "PVM", "TAMP_STAMP", "ERTC_WKUP", "FLASH", "CRM", "EXINT0", "EXINT1", "EXINT2",
                 "EXINT3", "EXINT4", "DMA1_Channel1", "DMA1_Channel2", "DMA1_Channel3", "DMA1_Channel4",
                 "DMA1_Channel5", "DMA1_Channel6", "DMA1_Channel7", "ADC1_2", "CAN1_TX", "CAN1_RX0",
                 "CAN1_RX1", "CAN1_SE", "EXINT9_5", "TMR1_BRK_TMR9", "TMR1_OVF_TMR10",
                 "TMR1_TRG_HALL_TMR11", "TMR1_CH", "TMR2_GLOBAL", "TMR3_GLOBAL", "TMR4_GLOBAL",
                 "I2C1_EVT", "I2C1_ERR", "I2C2_EVT", "I2C2_ERR", "SPI1", "SPI2", "USART1", "USART2",
                 "USART3", "EXINT15_10", "ERTCAlarm", "OTGFS1_WKUP"],
    },
    # The two-core OTG families: full-speed and high-speed USB cores.
    "VN48C512_516": {
        "code": "c512_516",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN",
        "boards": ["c512", "c516"],
        "modules": ["acc", "adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c",
                    "misc", "pwc", "qspi", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
        "memory": {
            "VN48C512": {"C": (256, 96), "E": (512, 128)},
            "VN48C516": {"C": (256, 96), "G": (1024, 192)},
        },
        "irqs": ["WWDT", "PVM", "TAMP_STAMP", "ERTC_WKUP", "FLASH", "CRM", "EXINT0", "EXINT1", "EXINT2",
                 "EXINT3", "EXINT4", "DMA1_Channel1", "DMA1_Channel2", "DMA1_Channel3", "DMA1_Channel4",
                 "DMA1_Channel5", "DMA1_Channel6", "DMA1_Channel7", "ADC1", "CAN1_TX", "CAN1_RX0", "CAN1_RX1",
                 "CAN1_SE", "EXINT9_5", "TMR1_CH", "TMR2_GLOBAL", "TMR3_GLOBAL", "TMR4_GLOBAL", "I2C1_EVT",
                 "I2C1_ERR", "SPI1", "SPI2", "USART1", "USART2", "USART3", "EXINT15_10", "ERTCAlarm",
                 "OTGFS1_WKUP", "OTGFS1", "OTGHS_EP1_OUT", "OTGHS_EP1_IN", "OTGHS_WKUP", "OTGHS"],
    },
    "VN48C697": {
        "code": "c697",
        "core": "cm4",
        "cpu": "cortex-m4",
        "crm_group": "VN48_CRM_PLL_MN",
        "boards": ["c697"],
        "modules": ["acc", "adc", "can", "crc", "crm", "debug", "dma", "ertc", "exint", "flash", "gpio", "i2c",
                    "misc", "pwc", "qspi", "scfg", "spi", "tmr", "usart", "usb", "wdt", "wwdt"],
        "memory": {"VN48C697": {"G": (1024, 384)}},
        "irqs": ["WWDT", "PVM", "TAMP_STAMP", "ERTC_WKUP", "FLASH", "CRM", "EXINT0", "EXINT1", "EXINT2",
                 "EXINT3", "EXINT4", "DMA1_Channel1", "ADC1", "TMR2_GLOBAL", "USART1", "USART2",
                 "OTGFS1_WKUP", "OTGFS1", "OTGHS_WKUP", "OTGHS"],
    },
    "VN48E033": {
        "code": "e033",
        "core": "cm0plus",
        "cpu": "cortex-m0plus",
        "crm_group": "VN48_CRM_PLL_MULT",
        "boards": ["e033"],
        "modules": ["adc", "crm", "debug", "dma", "exint", "flash", "gpio", "i2c", "misc", "pwc", "spi",
                    "tmr", "usart", "wdt"],
        "memory": {"VN48E033": {"6": (32, 8), "8": (64, 8)}},
        "irqs": ["WWDT", "PVM", "ERTC", "FLASH", "CRM", "EXINT1_0", "EXINT3_2", "EXINT15_4", "DMA1_Channel1",
                 "DMA1_Channel3_2", "ADC1", "TMR1_BRK_OVF_TRG_HALL", "TMR1_CH", "TMR3_GLOBAL", "I2C1",
                 "SPI1", "USART1", "USART2"],
    },
}

CORE_HANDLERS = ["NMI_Handler", "HardFault_Handler", "MemManage_Handler", "BusFault_Handler",
                 "UsageFault_Handler", None, None, None, None, "SVC_Handler", "DebugMon_Handler", None,
                 "PendSV_Handler", "SysTick_Handler"]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write(text)


def guard(name):
    return re.sub(r"[^A-Z0-9]", "_", name.upper())


# ---- driver stubs --------------------------------------------------------------------------

def prototypes(header_text):
    """Declarations and preprocessor conditionals of a header, in order: ('pp', line) or
    ('proto', text) for a function declaration, ('var', text) for an extern object."""
    out = []
    statement = ""
    for line in header_text.split("\n"):
        stripped = line.strip()
        if not statement and re.match(r"#\s*(if|ifdef|ifndef|elif|else|endif)\b", stripped):
            out.append(("pp", stripped))
            continue
        if not statement and (stripped.startswith("#") or stripped.startswith("/*") or stripped.startswith("*")
                              or not stripped):
            continue
        statement += " " + stripped
        if statement.count("{") > statement.count("}"):
            continue
        if not statement.rstrip().endswith(";"):
            continue
        s = " ".join(statement.split())
        statement = ""
        if s.startswith("typedef") or "{" in s:
            continue
        if s.startswith("extern "):
            out.append(("var", s[len("extern "):-1]))
        elif re.match(r"^[A-Za-z_][\w\s\*]*\b\w+\s*\(.*\)\s*;$", s):
            out.append(("proto", s[:-1]))
    # The header's own include guard wraps everything: drop its first #ifndef and last #endif.
    if out and out[0][0] == "pp" and out[0][1].startswith("#ifndef"):
        out.pop(0)
        for i in range(len(out) - 1, -1, -1):
            if out[i] == ("pp", "#endif"):
                out.pop(i)
                break
    return out


def stub_definition(proto):
    m = re.match(r"^(.*?)\b(\w+)\s*\((.*)\)$", proto)
    ret, name, args = m.group(1).strip(), m.group(2), m.group(3).strip()
    if name in SYSTEM_FUNCTIONS:
        return None
    if ret == "void":
        body = "{\n  /* stub of the test pack */\n}\n"
    else:
        body = "{\n  return (%s)0;\n}\n" % ret
    params = [p.strip() for p in args.split(",") if p.strip() != "..."] if args and args != "void" else []
    uses = "".join("  (void)%s;\n" % re.split(r"[\s\*]+", p)[-1] for p in params)
    if uses:
        body = body.replace("{\n", "{\n" + uses, 1)
    return "%s %s(%s)\n%s" % (ret, name, args or "void", body)


def driver_files(pack, fam):
    code = fam["code"]
    inc = os.path.join(pack, "libraries", "drivers", "inc")
    src = os.path.join(pack, "libraries", "drivers", "src")
    stubs = {m: [] for m in fam["modules"]}
    headers = {m: [] for m in fam["modules"]}
    for header, module in header_modules():
        if module not in stubs:
            module = "misc"
        with open(os.path.join(FIRMWARE, header), encoding="latin-1") as f:
            text = f.read()
        headers[module].append(header)
        for kind, item in prototypes(text):
            if kind == "pp":
                stubs[module].append(item + "\n")
            elif kind == "var":
                stubs[module].append(item + ";\n")
            else:
                d = stub_definition(item)
                if d:
                    stubs[module].append(d + "\n")
    write(os.path.join(inc, "vn48%s_def.h" % code),
          "/* Common definitions of the vn48%s drivers (test pack). */\n#ifndef %s\n#define %s\n\n"
          "#include \"vn48%s.h\"\n\n#endif\n" % (code, guard("vn48%s_def_h" % code), guard("vn48%s_def_h" % code), code))
    for module in fam["modules"]:
        name = "vn48%s_%s" % (code, module)
        includes = "".join("#include \"%s\"\n" % h for h in headers[module])
        write(os.path.join(inc, name + ".h"),
              "/* %s driver of the test pack. */\n#ifndef %s\n#define %s\n\n#include \"vn48%s_def.h\"\n%s\n"
              "int %s_stub_version(void);\n\n#endif\n" % (module, guard(name + "_h"), guard(name + "_h"), code,
                                                         includes, name))
        body = "".join(stubs[module])
        write(os.path.join(src, name + ".c"),
              "/* %s driver of the test pack: stubs that let a project link. */\n#include \"%s.h\"\n\n"
              "int %s_stub_version(void)\n{\n  return 1;\n}\n\n%s" % (module, name, name, body))
    write(os.path.join(pack, "libraries", "drivers", "readme.txt"), "Driver stubs of the test pack.\n")


# ---- device support ------------------------------------------------------------------------

def device_support(pack, fam):
    code = fam["code"]
    ds = os.path.join(pack, "libraries", "cmsis", fam["core"], "device_support")
    os.makedirs(ds, exist_ok=True)
    for header in [h for h, _ in header_modules()]:
        shutil.copyfile(os.path.join(FIRMWARE, header), os.path.join(ds, header))
    # The umbrella header takes the family's device header first: it chooses the family's form of
    # the clock calls (crm_pll_config) before the clock header declares them.
    with open(os.path.join(FIRMWARE, "vn48_firmware.h"), encoding="latin-1") as f:
        umbrella = f.read()
    umbrella = umbrella.replace("#define VN48_FIRMWARE_H\n",
                                "#define VN48_FIRMWARE_H\n\n#include \"vn48%s.h\"\n" % code, 1)
    write(os.path.join(ds, "vn48_firmware.h"), umbrella)
    g = guard("vn48%s_h" % code)
    write(os.path.join(ds, "vn48%s.h" % code),
          "/* Device header of the vn48%s family (test pack). */\n#ifndef %s\n#define %s\n\n"
          "#ifndef %s\n#define %s\n#endif\n\n#include \"vn48_core.h\"\n#include \"system_vn48%s.h\"\n\n#endif\n"
          % (code, g, g, fam["crm_group"], fam["crm_group"], code))
    g = guard("system_vn48%s_h" % code)
    write(os.path.join(ds, "system_vn48%s.h" % code),
          "/* System clock of the vn48%s family (test pack). */\n#ifndef %s\n#define %s\n\n#include <stdint.h>\n\n"
          "extern uint32_t system_core_clock;\n\nvoid SystemInit(void);\nvoid system_core_clock_update(void);\n\n"
          "#endif\n" % (code, g, g))
    write(os.path.join(ds, "system_vn48%s.c" % code),
          "/* System clock of the vn48%s family (test pack): the chip starts on its internal clock. */\n"
          "#include \"vn48%s.h\"\n\nuint32_t system_core_clock = 8000000u;\n\nvoid SystemInit(void)\n{\n}\n\n"
          "void system_core_clock_update(void)\n{\n  system_core_clock = 8000000u;\n}\n" % (code, code))
    write(os.path.join(ds, "device_manual.pdf"), "%PDF-1.4\n% test pack manual, never copied\n")
    startup = os.path.join(ds, "startup")
    write(os.path.join(startup, "gcc", "startup_vn48%s.s" % code), gcc_startup(fam))
    write(os.path.join(startup, "mdk", "startup_vn48%s.s" % code), mdk_startup(fam))
    write(os.path.join(startup, "iar", "startup_vn48%s.s" % code), iar_startup(fam))
    for series, letters in fam["memory"].items():
        for letter, (flash, ram) in letters.items():
            write(os.path.join(startup, "gcc", "linker", "%sx%s_FLASH.ld" % (series, letter)),
                  linker_script(series, letter, flash, ram))
            write(os.path.join(startup, "iar", "linker", "%sx%s.icf" % (series, letter)),
                  icf_file(series, letter, flash, ram))
    write(os.path.join(pack, "libraries", "cmsis", "dsp", "source", "filtering.c"),
          "/* The DSP library never reaches a project. */\nint dsp_filter(int x) { return x; }\n")


def vector_names(fam):
    return CORE_HANDLERS + ["%s_IRQHandler" % irq for irq in fam["irqs"]]


def gcc_startup(fam):
    lines = ["/* Startup of the vn48%s family for GCC (test pack): vector table, reset handler. */" % fam["code"],
             "  .syntax unified", "  .cpu %s" % fam["cpu"], "  .thumb", "",
             "  .global g_pfnVectors", "  .global Default_Handler", "",
             "  .section .text.Reset_Handler,\"ax\",%progbits", "  .weak Reset_Handler",
             "  .type Reset_Handler, %function", "Reset_Handler:",
             "  ldr r0, =_estack", "  mov sp, r0",
             "/* Initialised data from flash to RAM. */",
             "  ldr r0, =_sdata", "  ldr r1, =_edata", "  ldr r2, =_sidata",
             "copy_data:", "  cmp r0, r1", "  bhs zero_bss_start", "  ldr r3, [r2]", "  str r3, [r0]",
             "  adds r0, r0, #4", "  adds r2, r2, #4", "  b copy_data",
             "zero_bss_start:", "  ldr r0, =_sbss", "  ldr r1, =_ebss", "  movs r3, #0",
             "zero_bss:", "  cmp r0, r1", "  bhs call_main", "  str r3, [r0]", "  adds r0, r0, #4",
             "  b zero_bss",
             "call_main:", "  bl SystemInit", "  bl __libc_init_array", "  bl main",
             "hang:", "  b hang", "  .size Reset_Handler, .-Reset_Handler", "",
             "  .section .text.Default_Handler,\"ax\",%progbits", "  .type Default_Handler, %function",
             "Default_Handler:", "  b Default_Handler", "  .size Default_Handler, .-Default_Handler", "",
             "  .section .isr_vector,\"a\",%progbits", "  .type g_pfnVectors, %object", "g_pfnVectors:",
             "  .word _estack", "  .word Reset_Handler"]
    for name in vector_names(fam):
        lines.append("  .word %s" % (name or "0"))
    lines += ["  .size g_pfnVectors, .-g_pfnVectors", ""]
    for name in vector_names(fam):
        if name:
            lines += ["  .weak %s" % name, "  .thumb_set %s, Default_Handler" % name]
    return "\n".join(lines) + "\n"


def mdk_startup(fam):
    lines = [";/* Startup of the vn48%s family for the Keil assembler (test pack). */" % fam["code"], "",
             "; Amount of stack and heap; the project writer keeps these two lines in step with the settings.",
             "Stack_Size      EQU     0x00000400", "",
             "                AREA    STACK, NOINIT, READWRITE, ALIGN=3",
             "Stack_Mem       SPACE   Stack_Size", "__initial_sp", "",
             "Heap_Size       EQU     0x00000200", "",
             "                AREA    HEAP, NOINIT, READWRITE, ALIGN=3", "__heap_base",
             "Heap_Mem        SPACE   Heap_Size", "__heap_limit", "",
             "                PRESERVE8", "                THUMB", "",
             "                AREA    RESET, DATA, READONLY", "                EXPORT  __Vectors",
             "__Vectors       DCD     __initial_sp", "                DCD     Reset_Handler"]
    for name in vector_names(fam):
        lines.append("                DCD     %s" % (name or "0"))
    lines += ["", "                AREA    |.text|, CODE, READONLY", "Reset_Handler   PROC",
              "                EXPORT  Reset_Handler             [WEAK]", "                IMPORT  SystemInit",
              "                IMPORT  __main", "                LDR     R0, =SystemInit", "                BLX     R0",
              "                LDR     R0, =__main", "                BX      R0", "                ENDP", ""]
    for name in vector_names(fam):
        if name:
            lines += ["%-15s PROC" % name, "                EXPORT  %-26s [WEAK]" % name,
                      "                B       .", "                ENDP"]
    lines += ["", "                ALIGN", "                END", ""]
    return "\n".join(lines)


def iar_startup(fam):
    lines = [";/* Startup of the vn48%s family for the IAR assembler (test pack). */" % fam["code"],
             "        MODULE  ?cstartup", "        SECTION CSTACK:DATA:NOROOT(3)", "        SECTION .intvec:CODE:NOROOT(2)",
             "        EXTERN  __iar_program_start", "        EXTERN  SystemInit", "        PUBLIC  __vector_table",
             "        DATA", "__vector_table", "        DCD     sfe(CSTACK)", "        DCD     Reset_Handler"]
    for name in vector_names(fam):
        lines.append("        DCD     %s" % (name or "0"))
    lines += ["", "        THUMB", "        PUBWEAK Reset_Handler", "        SECTION .text:CODE:REORDER:NOROOT(2)",
              "Reset_Handler", "        LDR     R0, =SystemInit", "        BLX     R0",
              "        LDR     R0, =__iar_program_start", "        BX      R0"]
    for name in vector_names(fam):
        if name:
            lines += ["        PUBWEAK %s" % name, "        SECTION .text:CODE:REORDER:NOROOT(1)", name,
                      "        B %s" % name]
    lines += ["        END", ""]
    return "\n".join(lines)


def linker_script(series, letter, flash, ram):
    return """/* Linker script of %(series)sx%(letter)s (test pack): %(flash)d KB flash, %(ram)d KB RAM.
 * The heap and the stack are reserved after the data, so a design whose sizes do not fit the RAM
 * fails to link. */
ENTRY(Reset_Handler)

_Min_Heap_Size = 0x200;  /* heap the program needs at least */
_Min_Stack_Size = 0x400; /* stack the program needs at least */

MEMORY
{
  FLASH (rx)  : ORIGIN = 0x08000000, LENGTH = %(flash)dK
  RAM (xrw)   : ORIGIN = 0x20000000, LENGTH = %(ram)dK
}

_estack = ORIGIN(RAM) + LENGTH(RAM);

SECTIONS
{
  .isr_vector :
  {
    . = ALIGN(4);
    KEEP(*(.isr_vector))
    . = ALIGN(4);
  } > FLASH

  .text :
  {
    . = ALIGN(4);
    *(.text)
    *(.text*)
    KEEP(*(.init))
    KEEP(*(.fini))
    . = ALIGN(4);
    _etext = .;
  } > FLASH

  .rodata :
  {
    . = ALIGN(4);
    *(.rodata)
    *(.rodata*)
    . = ALIGN(4);
  } > FLASH

  .ARM.exidx :
  {
    *(.ARM.exidx*)
  } > FLASH

  .init_array :
  {
    PROVIDE_HIDDEN(__preinit_array_start = .);
    KEEP(*(.preinit_array*))
    PROVIDE_HIDDEN(__preinit_array_end = .);
    PROVIDE_HIDDEN(__init_array_start = .);
    KEEP(*(SORT(.init_array.*)))
    KEEP(*(.init_array*))
    PROVIDE_HIDDEN(__init_array_end = .);
    PROVIDE_HIDDEN(__fini_array_start = .);
    KEEP(*(SORT(.fini_array.*)))
    KEEP(*(.fini_array*))
    PROVIDE_HIDDEN(__fini_array_end = .);
  } > FLASH

  _sidata = LOADADDR(.data);

  .data :
  {
    . = ALIGN(4);
    _sdata = .;
    *(.data)
    *(.data*)
    . = ALIGN(4);
    _edata = .;
  } > RAM AT > FLASH

  .bss (NOLOAD) :
  {
    . = ALIGN(4);
    _sbss = .;
    __bss_start__ = _sbss;
    *(.bss)
    *(.bss*)
    *(COMMON)
    . = ALIGN(4);
    _ebss = .;
    __bss_end__ = _ebss;
  } > RAM

  .heap_and_stack (NOLOAD) :
  {
    . = ALIGN(8);
    PROVIDE(end = .);
    PROVIDE(_end = .);
    . = . + _Min_Heap_Size;
    . = . + _Min_Stack_Size;
    . = ALIGN(8);
  } > RAM
}
""" % {"series": series, "letter": letter, "flash": flash, "ram": ram}


def icf_file(series, letter, flash, ram):
    return """/* Linker configuration of %(series)sx%(letter)s for IAR (test pack): %(flash)d KB flash, %(ram)d KB RAM. */
define symbol __ICFEDIT_intvec_start__ = 0x08000000;
define symbol __ICFEDIT_region_ROM_start__ = 0x08000000;
define symbol __ICFEDIT_region_ROM_end__   = 0x%(rom_end)08X;
define symbol __ICFEDIT_region_RAM_start__ = 0x20000000;
define symbol __ICFEDIT_region_RAM_end__   = 0x%(ram_end)08X;
define symbol __ICFEDIT_size_cstack__ = 0x400;
define symbol __ICFEDIT_size_heap__   = 0x200;

define memory mem with size = 4G;
define region ROM_region = mem:[from __ICFEDIT_region_ROM_start__ to __ICFEDIT_region_ROM_end__];
define region RAM_region = mem:[from __ICFEDIT_region_RAM_start__ to __ICFEDIT_region_RAM_end__];
define block CSTACK with alignment = 8, size = __ICFEDIT_size_cstack__ { };
define block HEAP   with alignment = 8, size = __ICFEDIT_size_heap__   { };
initialize by copy { readwrite };
do not initialize { section .noinit };
place at address mem:__ICFEDIT_intvec_start__ { readonly section .intvec };
place in ROM_region { readonly };
place in RAM_region { readwrite, block CSTACK, block HEAP };
""" % {"series": series, "letter": letter, "flash": flash, "ram": ram,
       "rom_end": 0x08000000 + flash * 1024 - 1, "ram_end": 0x20000000 + ram * 1024 - 1}


# ---- middlewares and boards ----------------------------------------------------------------

def middlewares(pack):
    mid = os.path.join(pack, "middlewares")
    files = {
        "freertos/source/tasks.c": "/* Scheduler of the test pack's RTOS stand-in. */\nint rtos_tasks_stub;\n",
        "freertos/source/list.c": "/* Lists of the test pack's RTOS stand-in. */\nint rtos_list_stub;\n",
        "freertos/source/queue.c": "/* Queues of the test pack's RTOS stand-in. */\nint rtos_queue_stub;\n",
        "freertos/source/include/FreeRTOS.h": "/* RTOS stand-in header (test pack). */\n#ifndef RTOS_STUB_H\n"
                                              "#define RTOS_STUB_H\n#endif\n",
        "freertos/source/portable/GCC/ARM_CM4F/port.c": "/* Port of the RTOS stand-in (test pack). */\n"
                                                        "int rtos_port_stub;\n",
        "freertos/source/portable/memmang/heap_4.c": "/* Heap of the RTOS stand-in (test pack). */\n"
                                                     "int rtos_heap_stub;\n",
        "usbd_class/cdc/usbd_conf.h": "/* USB device configuration of the test pack. */\n#ifndef USBD_CONF_STUB_H\n"
                                      "#define USBD_CONF_STUB_H\n#define USBD_CONF_STUB 1\n#endif\n",
        "usbd_class/cdc/readme.txt": "Notes on the CDC class; never copied into a project.\n",
        "3rd_party/lwip-2.1.2/port/arch/sys_arch.h": LWIP_PORT_HEADER,
        "3rd_party/lwip-2.1.2/src/core/init.c": "/* IP stack stand-in (test pack). */\nint lwip_init_stub;\n",
        "3rd_party/lwip-2.1.2/doc/rawapi.txt": "Documentation; never copied into a project.\n",
        "doc/middlewares.txt": "Documentation; never copied into a project.\n",
        "documents/overview.html": "<p>Documentation; never copied into a project.</p>\n",
    }
    files.update(usb_device_files())
    files.update(lwip_option_headers())
    files.update(usb_otg_files())
    for rel, text in files.items():
        write(os.path.join(mid, rel), text)


# The stack's option headers come from Debian's liblwip-dev (lwIP 2.1.3) when the pack is made; they
# are read, never committed. Pack path below 3rd_party/lwip-2.1.2/src/include -> path below the
# package's include folder.
LWIP_OPTION_HEADERS = {
    "lwip/opt.h": "lwip/opt.h",
    "netif/ppp/ppp_opts.h": "netif/ppp/ppp_opts.h",
    "lwip/apps/httpd_opts.h": "lwip/apps/httpd_opts.h",
    "lwip/apps/snmp_opts.h": "lwip/apps/snmp_opts.h",
    "lwip/apps/sntp_opts.h": "lwip/apps/sntp_opts.h",
    "lwip/apps/smtp_opts.h": "lwip/apps/smtp_opts.h",
    "lwip/apps/mdns_opts.h": "lwip/apps/mdns_opts.h",
    "lwip/apps/tftp_opts.h": "lwip/apps/tftp_opts.h",
}

# The pack's own port header, which a generated sys_arch.h replaces in the project's copy.
LWIP_PORT_HEADER = ("/* Port of the test pack's IP stack: the types of a system without an RTOS. */\n"
                    "#ifndef LWIP_ARCH_SYS_ARCH_H\n#define LWIP_ARCH_SYS_ARCH_H\n#endif\n")


def lwip_include_dir():
    try:
        out = subprocess.run(["pkg-config", "--variable=includedir", "lwip"], capture_output=True, text=True,
                             check=False).stdout.strip()
    except OSError:
        out = ""
    return out or "/usr/include/lwip"


def lwip_option_headers():
    base = lwip_include_dir()
    files = {}
    for rel, src in LWIP_OPTION_HEADERS.items():
        path = os.path.join(base, src)
        if not os.path.isfile(path):
            sys.exit("lwIP's option header %s is missing: install liblwip-dev (scripts/setup.sh)" % path)
        with open(path, encoding="latin-1") as f:
            files["3rd_party/lwip-2.1.2/src/include/" + rel] = f.read()
    return files


# The device stack and its classes: the headers are the test firmware's (tests/firmware/usbd, the
# names the generated usb_app.c uses and the descriptor defines the generator edits), the sources
# stubs.
USBD_CLASSES = ["cdc", "custom_hid", "keyboard", "mouse", "msc", "printer", "winusb"]


def firmware_text(folder, name):
    """A header of the test firmware (tests/firmware/<folder>/<name>)."""
    with open(os.path.join(FIRMWARE, folder, name)) as f:
        return f.read()


def usb_device_files():
    def header(name):
        return firmware_text("usbd", name)

    def stub(name):
        return "/* %s of the test pack's usb device stack. */\nint %s_stub;\n" % (name, name.replace(".c", ""))

    files = {}
    for stem in ("usbd_core", "usbd_int", "usbd_sdr"):
        files["usbd_drivers/inc/%s.h" % stem] = header(stem + ".h")
        files["usbd_drivers/src/%s.c" % stem] = stub(stem + ".c")
    for cls in USBD_CLASSES:
        names = [cls + "_class", cls + "_desc"] + (["msc_bot_scsi"] if cls == "msc" else [])
        for stem in names:
            files["usbd_class/%s/%s.h" % (cls, stem)] = header(stem + ".h")
            files["usbd_class/%s/%s.c" % (cls, stem)] = header(stem + ".c")
    files.update(usb_host_class_files())
    return files


# The host classes, our own files holding the declarations and names the generator edits. The pack
# has no "_2" copies: the project writer makes them from the first-core sources.
USBH_CLASSES = {
    "usbh_cdc": ["usbh_cdc_class"],
    "usbh_hid": ["usbh_hid_class", "usbh_hid_keyboard", "usbh_hid_mouse"],
    "usbh_msc": ["usbh_msc_class", "usbh_msc_bot_scsi"],
}


def usb_host_class_files():
    usbh = os.path.join(FIRMWARE, "usbh_class")
    files = {}
    for folder, stems in USBH_CLASSES.items():
        for stem in stems:
            for ext in (".h", ".c"):
                with open(os.path.join(usbh, stem + ext)) as f:
                    files["usbh_class/%s/%s%s" % (folder, stem, ext)] = f.read()
    return files


# The stack of the OTG cores, device and host: the headers are the test firmware's (tests/firmware/usb,
# the names the generated usb_app.c and usbh_user.c use), the sources stubs.
USB_OTG_STACK = ["usb_core", "usbd_core", "usbd_int", "usbd_sdr", "usbh_core", "usbh_int", "usbh_ctrl"]


def usb_otg_files():
    def header(name):
        return firmware_text("usb", name)

    files = {"usb_drivers/inc/usb_std.h": header("usb_std.h")}
    for stem in USB_OTG_STACK:
        files["usb_drivers/inc/%s.h" % stem] = header(stem + ".h")
        files["usb_drivers/src/%s.c" % stem] = "/* %s.c of the test pack's otg usb stack. */\nint %s_stub;\n" % (stem, stem)
    return files


def boards(pack, fam):
    for board in fam["boards"]:
        base = os.path.join(pack, "project", "vn_evb_" + board, "templates")
        write(os.path.join(base, "inc", "vn48%s_conf.h" % fam["code"]),
              "/* Module switches of the board template (test pack). */\n#ifndef BOARD_CONF_STUB_H\n"
              "#define BOARD_CONF_STUB_H\n#endif\n")
        write(os.path.join(base, "src", "main.c"), "/* Board template (test pack). */\nint main(void)\n{\n"
                                                  "  for (;;) {\n  }\n}\n")


def make_pack(out_dir, family, version, make_zip):
    fam = FAMILIES[family]
    name = "%s_Firmware_Library_%s" % (family, version)
    pack = os.path.join(out_dir, name)
    if os.path.exists(pack):
        shutil.rmtree(pack)
    os.makedirs(pack)
    device_support(pack, fam)
    driver_files(pack, fam)
    middlewares(pack)
    boards(pack, fam)
    write(os.path.join(pack, "readme.txt"), "%s firmware library %s (test pack written for the tests).\n"
          % (family, version))
    write(os.path.join(pack, "doc", "release_notes.txt"), "Release notes; never copied into a project.\n")
    write(os.path.join(pack, "%s_user_guide.pdf" % family), "%PDF-1.4\n% never copied into a project\n")
    if make_zip:
        with zipfile.ZipFile(pack + ".zip", "w", zipfile.ZIP_DEFLATED) as z:
            for folder, _, names in sorted(os.walk(pack)):
                for n in sorted(names):
                    full = os.path.join(folder, n)
                    z.write(full, os.path.relpath(full, pack))
    return pack


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out_dir")
    parser.add_argument("--family", default="VN48C536E_539", choices=sorted(FAMILIES))
    parser.add_argument("--version", default="V2.1.0")
    parser.add_argument("--zip", action="store_true")
    args = parser.parse_args()
    if not re.match(r"^V\d+\.\d+\.\d+$", args.version):
        parser.error("a version reads V<major>.<minor>.<patch>")
    print(make_pack(args.out_dir, args.family, args.version, args.zip))


if __name__ == "__main__":
    sys.exit(main())
