#pragma once

#include <QString>

// The small tables around the project settings and the project writer: toolchains, chip
// families, memory sizes and the codes that firmware-pack file names carry.

// Toolchain index 0..9: 0 VN48_IDE, 1 Eclipse_gcc, 2 IAR 6.10, 3 IAR_V7.4, 4 IAR_V8.2,
// 5 IAR_V9.3, 6 MDK_V4, 7 MDK_V5, 8 Makefile, 9 CMake.
enum ToolchainIndexValue {
    ToolchainVn48Ide = 0,
    ToolchainEclipseGcc = 1,
    ToolchainIar610 = 2,
    ToolchainIar74 = 3,
    ToolchainIar82 = 4,
    ToolchainIar93 = 5,
    ToolchainMdk4 = 6,
    ToolchainMdk5 = 7,
    ToolchainMakefile = 8,
    ToolchainCMake = 9,
    ToolchainCount = 10
};

// The index of a toolchain name (letter case ignored); any other text gives 0.
int ToolchainIndexFromName(QString name);
// Folder of the toolchain's templates and of its project files; empty for 2 and unknown indices.
QString ToolchainFolderName(int index);
// Name shown for the toolchain (untranslated); empty for 2, 8, 9 and unknown indices.
QString ToolchainDisplayName(int index);
// The toolchain choice's entries, in order (no entry for index 2).
QStringList ToolchainChoiceEntries();
// True for the toolchains that build with GCC and a linker script (0, 1, 8, 9).
bool IsGccToolchain(int index);
bool IsIarToolchain(int index);   // 3, 4, 5
bool IsKeilToolchain(int index);  // 6, 7

// Family folder of a series for firmware packs and code templates (exact names).
QString FamilyFolderName(QString seriesName);

// Memory sizes in KB decoded from a device PID; 0 for codes without a size.
int FlashSizeFromPid(int pid);
int SramSizeFromPid(int pid);
// Flash and RAM of a device from the chip catalogue, in bytes; false when the catalogue does
// not list the device (the outputs are then untouched).
bool ReadMemorySizes(QString seriesName, QString deviceName, int &flashBytes, int &sramBytes);

// Lower-case code of a series in pack file names, per chip ("c536e") or per family
// ("c536e_539"); empty for a series the table does not list.
QString SeriesFileCode(QString series, bool perChip);
// The series' devices are "-" and the device in the Keil and IAR device lists (exact name).
bool HasDashedKeilDeviceName(const QString &series);
// One of the 24 series of the catalogue (exact name).
bool IsCatalogueSeries(const QString &series);
// Part-number letter of a flash size in KB; '\0' for a size without one.
char FlashSizeLetter(int kb);
// Stems of the linker files a device may take, best first: a pack holds "<series>x<letter>_<RAM>K"
// files where devices of one flash size differ in RAM, and "<series>x<letter>" (the smallest RAM
// of that flash size) for every flash size. Empty without a flash letter.
QStringList LinkerFileStems(const QString &seriesName, char flashLetter, int sramKb);

// A size typed in hexadecimal, with or without "0x": false for anything that is not a number
// of at most 32 bits.
bool ParseHexSize(const QString &text, quint32 *value);
