/*
 * Answers questions about toolchains, chip series and memory sizes from constant tables; only the
 * sizes looked up by device name come from the chip catalogue reader. Name lookups scan a table
 * from the top and take the first match, and a miss gives a neutral value such as 0, an empty
 * string or false instead of an error. Results feed one another: a flash size in KB gives a
 * letter, and the letter with the series name gives the linker file stems, so a size without a
 * letter ends in an empty list.
 */
#include "ProjectTables.h"

#include "chipdb/ChipDatabaseReader.h"
#include "services/SafeFileName.h"

#include <QStringList>

#include <cctype>

namespace {

struct Toolchain {
    const char *name;     // folder name, also the choice's entry and the stored text
    bool hasEntry;        // index 2 is never offered
    bool hasDisplayName;  // Makefile and CMake have none
};

// A row's position is its toolchain index, so the rows must keep the order of ToolchainIndexValue.
// One row too many does not compile, but one too few does and leaves a last row with a null name.
const Toolchain Toolchains[ToolchainCount] = {
    {"VN48_IDE", true, true},  {"Eclipse_gcc", true, true}, {"IAR_V6.10", false, false}, {"IAR_V7.4", true, true},
    {"IAR_V8.2", true, true},  {"IAR_V9.3", true, true},    {"MDK_V4", true, true},      {"MDK_V5", true, true},
    {"Makefile", true, false}, {"CMake", true, false},
};

bool ValidIndex(int index)
{
    return index >= 0 && index < ToolchainCount;
}

// Series of one family repeat its text: VN48C650 and VN48C652 differ in chip but both hold
// "c650_652".
struct SeriesCode {
    const char *series;
    const char *chip;
    const char *family;
};

// IsCatalogueSeries reads this table too, so a row added for its file code also makes the series a
// catalogue series.
const SeriesCode SeriesCodes[] = {
    {"VN48C512", "c512", "c512_516"}, {"VN48C516", "c516", "c512_516"}, {"VN48C697", "c697", "c697"},
    {"VN48C536", "c536", "c536"},     {"VN48C536E", "c536e", "c536e_539"}, {"VN48C539", "c539", "c536e_539"},
    {"VN48C570", "c570", "c570"},     {"VN48C574", "c574", "c574"},     {"VN48C610", "c610", "c610"},
    {"VN48C618", "c618", "c618"},     {"VN48V618", "v618", "v618"},     {"VN48C620", "c620", "c620"},
    {"VN48C650", "c650", "c650_652"}, {"VN48C652", "c652", "c650_652"}, {"VN48C680", "c680", "c68x"},
    {"VN48C681", "c681", "c68x"},     {"VN48C683", "c683", "c68x"},     {"VN48RX574", "rx574", "rx574"},
    {"VN48E033", "e033", "e033"},     {"VN48V536E", "v536e", "v536e"},  {"VN48D240", "d240", "d240_244"},
    {"VN48D244", "d244", "d240_244"}, {"VN48C611", "c611", "c611_615"}, {"VN48C615", "c615", "c611_615"},
};

// Series whose device names in the Keil and IAR device lists begin with "-".
const char *const DashedSeries[] = {"VN48C536", "VN48C536E", "VN48C539", "VN48C570",  "VN48C574", "VN48C610",
                                    "VN48C618", "VN48C620",  "VN48C650", "VN48C652", "VN48RX574", "VN48V536E"};

// Only series that share a folder need a row, because FamilyFolderName falls back to the series
// name.
struct Family {
    const char *series;
    const char *family;
};

const Family Families[] = {
    {"VN48C512", "VN48C512_516"}, {"VN48C516", "VN48C512_516"}, {"VN48C536E", "VN48C536E_539"},
    {"VN48C539", "VN48C536E_539"}, {"VN48C650", "VN48C650_652"}, {"VN48C652", "VN48C650_652"},
    {"VN48C680", "VN48C68x"},     {"VN48C681", "VN48C68x"},     {"VN48C683", "VN48C68x"},
    {"VN48C611", "VN48C611_615"}, {"VN48C615", "VN48C611_615"}, {"VN48D240", "VN48D240_244"},
    {"VN48D244", "VN48D240_244"},
};

// Flash code of the PID (bits 6 to 10) to KB; codes 23 and above have no size.
const int FlashKb[] = {16,  24,   32,   48,   64,   72,   96,   128,  192,  256,  384, 512,
                       768, 1024, 1536, 2048, 4096, 5120, 192,  960,  1984, 4032, 448};
// RAM code of the PID (bits 16 to 19) to KB; codes 11 and above have no size.
const int SramKb[] = {4, 8, 16, 32, 64, 96, 128, 256, 512, 20, 48};

struct Letter {
    int kb;
    char letter;
};

// 192 KB is 'Z', 384 and 448 share 'D', 4032 and 4096 share 'M'; 'J' and 'L' never occur.
const Letter Letters[] = {
    {0, '0'},   {2, '1'},   {4, '2'},   {8, '3'},   {16, '4'},   {24, '5'},   {32, '6'},   {48, '7'},
    {64, '8'},  {72, '9'},  {96, 'A'},  {128, 'B'}, {192, 'Z'},  {256, 'C'},  {384, 'D'},  {448, 'D'},
    {512, 'E'}, {768, 'F'}, {1024, 'G'}, {1536, 'H'}, {2048, 'I'}, {3072, 'K'}, {4032, 'M'}, {4096, 'M'},
};

// A catalogue size such as "96KB" or "128 KB": the number before the unit.
int CatalogueKb(QString text)
{
    // The last two characters go as the unit without being looked at, and trimming drops a space
    // left before it: "128 KB" becomes "128 " and then 128. Text that holds no number gives 0.
    text.chop(2);
    bool ok = false;
    const int kb = text.trimmed().toInt(&ok, 10);
    return ok ? kb : 0;
}

} // namespace

int ToolchainIndexFromName(QString name)
{
    const QString lower = name.toLower();
    // The scan covers index 2 as well, so "iar_v6.10" gives 2 although ToolchainFolderName(2) is
    // empty.
    for (int i = 0; i < ToolchainCount; ++i)
        if (lower == QString::fromLatin1(Toolchains[i].name).toLower())
            return i;
    // This is also the index of VN48_IDE, so the result alone does not tell an unknown name from
    // that one.
    return 0;
}

QString ToolchainFolderName(int index)
{
    return ValidIndex(index) && Toolchains[index].hasEntry ? QString::fromLatin1(Toolchains[index].name) : QString();
}

QString ToolchainDisplayName(int index)
{
    return ValidIndex(index) && Toolchains[index].hasDisplayName ? QString::fromLatin1(Toolchains[index].name)
                                                                   : QString();
}

QStringList ToolchainChoiceEntries()
{
    // Positions in this list are not toolchain indices: with index 2 left out, IAR_V7.4 stands at
    // position 2 but has index 3. ToolchainIndexFromName turns an entry back into its index.
    QStringList entries;
    for (const Toolchain &t : Toolchains)
        if (t.hasEntry)
            entries << QString::fromLatin1(t.name);
    return entries;
}

bool IsGccToolchain(int index)
{
    return index == ToolchainVn48Ide || index == ToolchainEclipseGcc || index == ToolchainMakefile
           || index == ToolchainCMake;
}

bool IsIarToolchain(int index)
{
    return index == ToolchainIar74 || index == ToolchainIar82 || index == ToolchainIar93;
}

bool IsKeilToolchain(int index)
{
    return index == ToolchainMdk4 || index == ToolchainMdk5;
}

QString FamilyFolderName(QString seriesName)
{
    for (const Family &f : Families)
        if (seriesName == QLatin1String(f.series))
            return QString::fromLatin1(f.family);
    // Another series names its own folder, when its name can be one.
    return IsSafeFileName(seriesName) ? seriesName : QString();
}

int FlashSizeFromPid(int pid)
{
    // The mask keeps the code within 0 to 31, so only the upper end needs a check. PID 0x50240
    // gives code 9, which is 256 KB.
    const int code = (pid >> 6) & 31;
    return code < int(sizeof(FlashKb) / sizeof(FlashKb[0])) ? FlashKb[code] : 0;
}

int SramSizeFromPid(int pid)
{
    // The same PID 0x50240 holds 5 in these bits, which is 96 KB.
    const int code = (pid >> 16) & 15;
    return code < int(sizeof(SramKb) / sizeof(SramKb[0])) ? SramKb[code] : 0;
}

bool ReadMemorySizes(QString seriesName, QString deviceName, int &flashBytes, int &sramBytes)
{
    for (const McuInfo &mcu : ChipDatabaseReader::ReadMcuList(seriesName)) {
        if (mcu.Name != deviceName)
            continue;
        // A flash of two banks ("1024KB+3072KB") counts its first.
        flashBytes = CatalogueKb(mcu.Flash.split(QLatin1Char('+')).first().trimmed()) * 1024;
        // True means only that the device is listed; a size that CatalogueKb cannot read still
        // arrives here as 0 bytes.
        sramBytes = CatalogueKb(mcu.SRAM) * 1024;
        return true;
    }
    return false;
}

QString SeriesFileCode(QString series, bool perChip)
{
    // Letter case is ignored here, unlike in IsCatalogueSeries: "vn48c539" gives "c539" per chip
    // and "c536e_539" per family, yet is no catalogue series.
    const QString upper = series.toUpper();
    for (const SeriesCode &s : SeriesCodes)
        if (upper == QLatin1String(s.series))
            return QString::fromLatin1(perChip ? s.chip : s.family);
    return QString();
}

bool HasDashedKeilDeviceName(const QString &series)
{
    for (const char *dashed : DashedSeries)
        if (series == QLatin1String(dashed))
            return true;
    return false;
}

bool IsCatalogueSeries(const QString &series)
{
    for (const SeriesCode &s : SeriesCodes)
        if (series == QLatin1String(s.series))
            return true;
    return false;
}

char FlashSizeLetter(int kb)
{
    // Sizes must match exactly, with no rounding to a neighbour: 960, 1984 and 5120 KB can come
    // out of a PID but have no letter.
    for (const Letter &l : Letters)
        if (l.kb == kb)
            return l.letter;
    return '\0';
}

QStringList LinkerFileStems(const QString &seriesName, char flashLetter, int sramKb)
{
    if (flashLetter == '\0')
        return {};
    const QString stem = seriesName + QLatin1Char('x') + QLatin1Char(flashLetter);
    if (sramKb <= 0)
        return {stem};
    // The stem with the RAM size comes first because it is the closer fit: VN48C536 with 'C' and
    // 96 gives "VN48C536xC_96K", then "VN48C536xC".
    return {stem + QLatin1Char('_') + QString::number(sramKb) + QLatin1Char('K'), stem};
}

bool ParseHexSize(const QString &text, quint32 *value)
{
    QString digits = text;
    if (digits.startsWith(QLatin1String("0x")) || digits.startsWith(QLatin1String("0X")))
        digits = digits.mid(2);
    if (digits.isEmpty())
        return false;
    // Checked by hand because toUInt is more lenient: in base 16 it would take a second "0x" or a
    // sign. A character outside Latin-1 becomes 0 here and is refused, and the cast keeps isxdigit
    // from getting a negative value.
    for (const QChar c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())))
            return false;
    bool ok = false;
    const quint32 number = digits.toUInt(&ok, 16);
    // Nine significant digits overflow and clear ok, which leaves *value as it was. A null value
    // is allowed for a mere check.
    if (ok && value)
        *value = number;
    return ok;
}
