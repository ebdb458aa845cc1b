"""Product identifier (PID) of a device.

The project writers read the flash size from bits 6 to 10 and the SRAM size from bits 16 to 19,
each through a fixed code table; the other bits carry the family mark, the chip kind and the
package. Both directions are offered so the check can compare a PID with the catalogue.
"""

# Code -> KB, as the program decodes them. Codes 18 to 22 repeat sizes under other codes;
# the generator always writes the first code of a size.
FLASH_KB = {0: 16, 1: 24, 2: 32, 3: 48, 4: 64, 5: 72, 6: 96, 7: 128, 8: 192, 9: 256, 10: 384,
            11: 512, 12: 768, 13: 1024, 14: 1536, 15: 2048, 16: 4096, 17: 5120, 18: 192,
            19: 960, 20: 1984, 21: 4032, 22: 448}
SRAM_KB = {0: 4, 1: 8, 2: 16, 3: 32, 4: 64, 5: 96, 6: 128, 7: 256, 8: 512, 9: 20, 10: 48}
PACKAGE_CODE = {32: 0, 48: 1, 64: 2, 100: 3, 144: 4}
FAMILY_MARK = 0x7


def first_code(table, kb):
    for code in sorted(table):
        if table[code] == kb:
            return code
    raise ValueError("no PID code for %d KB" % kb)


def encode(chip_kind, flash_kb, sram_kb, pins):
    return (FAMILY_MARK << 28 | (chip_kind & 0xFF) << 20 | first_code(SRAM_KB, sram_kb) << 16
            | first_code(FLASH_KB, flash_kb) << 6 | PACKAGE_CODE[pins])


def decode(pid):
    """(family mark, chip kind, flash KB, SRAM KB, package code); 0 KB for an unlisted code."""
    return (pid >> 28, (pid >> 20) & 0xFF, FLASH_KB.get((pid >> 6) & 31, 0),
            SRAM_KB.get((pid >> 16) & 15, 0), pid & 63)


def text(pid):
    return "0x%08X" % pid
