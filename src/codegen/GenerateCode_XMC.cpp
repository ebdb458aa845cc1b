/*
 * Fills the external memory controller's sections: one function for the pins and one for each bank
 * page. The pin path collects and sorts the address and data pins, then picks the control pin list
 * and decides whether remap lines are written. The bank path maps the instance name to a section
 * tag, and the tag's prefix selects the SDRAM, NAND, PC Card or NOR/SRAM routine. These rewrite
 * structure fields and calls in the section's body from page parameters, and a step that returns
 * false ends its chain.
 */
#include "codegen/GenerateCode_XMC.h"

#include "chipdb/ValueHelpers.h"
#include "text/TemplateText.h"

#include <algorithm>

namespace {

// The two values of "RW_Timing_Diff" that are compared here. They decide whether the shared timing
// section or the separate write timing stays in a NOR/SRAM function.
const QString kWriteTimingEnable = QStringLiteral("XMC_WRITE_TIMING_ENABLE");
const QString kWriteTimingDisable = QStringLiteral("XMC_WRITE_TIMING_DISABLE");

// The bank pages and their sections.
struct BankRow {
    // Compared in full with the instance name, so "XMC_NANDFlash" does not also catch
    // "XMC_NANDFlash_1".
    const char *instance;
    // Written without the "[#" and "]" of the template. EmitXmcBankFunction reads its prefix to
    // choose a routine, so a new tag must begin with one of the known prefixes.
    const char *tag;
};
// Several instance names may share a tag, as the two naming schemes lead to the same template
// sections: "XMC_NANDFlash" and "XMC_NANDFlash_1" both fill "xmc_bank2_nand function".
const BankRow kBanks[] = {
    {"XMC_NORFlash-PSRAM-LCD_1", "xmc_bank1_nor_sram1 function"},
    {"XMC_NORFlash-PSRAM-LCD_2", "xmc_bank1_nor_sram2 function"},
    {"XMC_NORFlash-PSRAM-LCD_4", "xmc_bank1_nor_sram4 function"},
    {"XMC_NANDFlash", "xmc_bank2_nand function"},
    {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_1", "xmc_bank1_nor_sram1 function"},
    {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_2", "xmc_bank1_nor_sram2 function"},
    {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3", "xmc_bank1_nor_sram3 function"},
    {"XMC_NORFlash-PSRAM-SRAM-ROM-LCD_4", "xmc_bank1_nor_sram4 function"},
    {"XMC_NANDFlash_1", "xmc_bank2_nand function"},
    {"XMC_NANDFlash_2", "xmc_bank3_nand function"},
    {"XMC_PCCard", "xmc_bank4_pccard function"},
    {"XMC_SDRAM_1", "xmc_sdram_bank1 function"},
    {"XMC_SDRAM_2", "xmc_sdram_bank2 function"},
};

// The control pins of the nine-bank controller, each in the section of its name in lower case.
const QStringList kNineBankControlPins = {
    QStringLiteral("CLK"),       QStringLiteral("NE1"),      QStringLiteral("NE2"),      QStringLiteral("NE3"),
    QStringLiteral("NE4"),       QStringLiteral("NOE"),      QStringLiteral("NWE"),      QStringLiteral("NADV"),
    QStringLiteral("NWAIT"),     QStringLiteral("NCE2"),     QStringLiteral("NCE3"),     QStringLiteral("INT2"),
    QStringLiteral("INT3"),      QStringLiteral("NCE4_1"),   QStringLiteral("NCE4_2"),   QStringLiteral("NIORD"),
    QStringLiteral("NIOWR"),     QStringLiteral("NREG"),     QStringLiteral("CD"),       QStringLiteral("INTR"),
    QStringLiteral("SDCKE0"),    QStringLiteral("SDCS0"),    QStringLiteral("SDCKE1"),   QStringLiteral("SDCS1"),
    QStringLiteral("SDCLK"),     QStringLiteral("SDNRAS"),   QStringLiteral("SDNCAS"),   QStringLiteral("SDNWE"),
    QStringLiteral("UB_SDDQMH"), QStringLiteral("LB_SDDQML")};

// The pins whose remap groups the pin function chooses among, in order.
QStringList gmuxSignals()
{
    QStringList names = {QStringLiteral("XMC_CLK"),  QStringLiteral("XMC_NE1"),  QStringLiteral("XMC_NCE2"),
                         QStringLiteral("XMC_NE4"),  QStringLiteral("XMC_NOE"),  QStringLiteral("XMC_NWE"),
                         QStringLiteral("XMC_NADV"), QStringLiteral("XMC_NWAIT"), QStringLiteral("XMC_LB"),
                         QStringLiteral("XMC_UB"),   QStringLiteral("XMC_A0")};
    // Of the address lines just A0 and A16 to A23 are listed; a remap group is not chosen by A1 to
    // A15.
    for (int a = 16; a <= 23; ++a)
        names << QStringLiteral("XMC_A%1").arg(a);
    for (int d = 0; d <= 15; ++d)
        names << QStringLiteral("XMC_D%1").arg(d);
    return names;
}

int signalNumber(const PinConfigRecord *pin)
{
    // Skips the five characters of "XMC_A" or "XMC_D": "XMC_A16" gives 16 and "XMC_D3" gives 3. A
    // name whose rest is not a plain number counts as 0 and sorts to the front.
    bool ok = false;
    const int n = pin->signalName.mid(5).toInt(&ok);
    return ok ? n : 0;
}

// The base address of a sub-bank; empty outside the four.
QString bankBase(const QString &bank)
{
    // Ordered by sub-bank number minus one: "XMC_BANK1_NOR_SRAM3" matches at i = 2 and gives
    // "0x68000000".
    static const char *const bases[] = {"0x60000000", "0x64000000", "0x68000000", "0x6C000000"};
    for (int i = 0; i < 4; ++i) {
        if (bank == QStringLiteral("XMC_BANK1_NOR_SRAM%1").arg(i + 1))
            return QLatin1String(bases[i]);
    }
    return QString();
}

} // namespace

// ---- pins ----------------------------------------------------------------------------------------------

void GenerateCode_XMC::CollectXmcPins()
{
    // Must be stored first, as the two lists below are filtered from it.
    m_ipPins = GetIPPins(m_pinList);
    m_addressPins = FilterListContaining(m_ipPins, QStringLiteral("XMC_A"));
    m_dataPins = FilterListContaining(m_ipPins, QStringLiteral("XMC_D"));
}

void GenerateCode_XMC::SortXmcPins()
{
    // Sorts by number, since text order would put "XMC_A10" before "XMC_A2". The sort is stable,
    // so pins with equal numbers keep the order of the pin list.
    auto byNumber = [](const PinConfigRecord *a, const PinConfigRecord *b) { return signalNumber(a) < signalNumber(b); };
    std::stable_sort(m_addressPins.begin(), m_addressPins.end(), byNumber);
    std::stable_sort(m_dataPins.begin(), m_dataPins.end(), byNumber);
}

bool GenerateCode_XMC::EmitXmcAxPin(QString &text)
{
    // Uses m_addressPins in their present order, so CollectXmcPins and SortXmcPins have to run
    // before this step.
    return ReplacePinSectionPerPin(text, QStringLiteral("ax"), m_addressPins, QStringLiteral("XMC Ax"),
                                   [](const PinConfigRecord *pin) { return pin->signalName.toUpper(); });
}

bool GenerateCode_XMC::EmitXmcDataPins(QString &text)
{
    return ReplacePinSectionPerPin(text, QStringLiteral("dx"), m_dataPins, QStringLiteral("XMC Dx"),
                                   [](const PinConfigRecord *pin) { return pin->signalName.toUpper(); });
}

bool GenerateCode_XMC::EmitXmcGpioFunction(QString &text)
{
    // Collect, sort, then fill: the section routine reads the member lists and does not build them
    // itself.
    CollectXmcPins();
    SortXmcPins();
    return EmitXmcGpioSection(text);
}

bool GenerateCode_XMC::EmitXmcGpioSection(QString &text)
{
    // The control pins, each in its own section named after the signal ("[#clk pin]" for XMC_CLK).
    static const QStringList controlPins = {QStringLiteral("CLK"),  QStringLiteral("NE1"), QStringLiteral("NCE2"),
                                            QStringLiteral("NE4"),  QStringLiteral("NOE"), QStringLiteral("NWE"),
                                            QStringLiteral("NADV"), QStringLiteral("NWAIT"), QStringLiteral("LB"),
                                            QStringLiteral("UB")};
    // The sub-bank controller of the C618/V618 selects its second sub-bank by NE2 and, as the
    // nine-bank one, takes its pins by number: no remap lines. Its template says which it is.
    static const QStringList subBankPins = {QStringLiteral("CLK"),  QStringLiteral("NE1"),   QStringLiteral("NE2"),
                                            QStringLiteral("NE4"),  QStringLiteral("NOE"),   QStringLiteral("NWE"),
                                            QStringLiteral("NADV"), QStringLiteral("NWAIT"), QStringLiteral("LB"),
                                            QStringLiteral("UB")};
    // The nine-bank form comes from the family's profile and wins over the template test below, as
    // the nine-bank pin list has an NE2 of its own.
    const bool nine = Form().xmcNineBanks;
    // Tested before the section is filled, while the template's pin tags are still in the text.
    const bool subBanks = !nine && text.contains(QLatin1String("[#ne2 pin]"));
    const bool byNumber = nine || subBanks;
    const QStringList &pins = nine ? kNineBankControlPins : subBanks ? subBankPins : controlPins;
    return FillFunctionSection(
        text,
        [&](QString &body) {
            // The remap steps run just for the form that is neither nine-bank nor sub-bank; the
            // other two skip them and need no remap sections in the template.
            return ReplaceInstancePinSections(body, pins, false) && EmitXmcAxPin(body) && EmitXmcDataPins(body)
                   && (byNumber || (ReplaceGpioGmuxSection(gmuxSignals(), body) && EmitXmcNadvGmux(body)));
        },
        QStringLiteral("xmc_gpio function"));
}

bool GenerateCode_XMC::EmitXmcNadvGmux(QString &text)
{
    // The condition is inverted: the section stays when XMC_NADV is not among the pins and goes
    // when it is.
    return ReplaceSection(text, QStringLiteral("nadv gmux"), !HasSignal(QStringLiteral("XMC_NADV")));
}

bool GenerateCode_XMC::EmitXmcGpioFunctionBlock(QString &text)
{
    return ReplaceSection(text, QStringLiteral("xmc_gpio function"), m_enabled);
}

// ---- banks ---------------------------------------------------------------------------------------------

QString GenerateCode_XMC::XmcBankTag(const QString &instanceName)
{
    for (const BankRow &row : kBanks) {
        if (instanceName == QLatin1String(row.instance))
            return QLatin1String(row.tag);
    }
    // An empty tag means that the instance is no bank page; the callers turn it into false.
    return QString();
}

bool GenerateCode_XMC::EmitXmcBankFunction(QString &text)
{
    const QString tag = XmcBankTag(m_instanceName);
    if (tag.isEmpty())
        return false;
    // The prefixes are told apart by the bank number, so "xmc_bank3_nand function" goes to the
    // NAND routine. Whatever matches no test is a "xmc_bank1" tag and falls through to NOR/SRAM.
    if (tag.startsWith(QLatin1String("xmc_sdram")))
        return EmitXmcSdramFunction(text, tag);
    if (tag.startsWith(QLatin1String("xmc_bank2")) || tag.startsWith(QLatin1String("xmc_bank3")))
        return EmitXmcNandFunction(text, tag);
    // There is one PC Card section, so its routine names the tag itself and takes none.
    if (tag.startsWith(QLatin1String("xmc_bank4")))
        return EmitXmcPcCardFunction(text);
    return EmitXmcNorSramFunction(text, tag);
}

bool GenerateCode_XMC::EmitXmcSdramFunction(QString &text, const QString &tag)
{
    return FillFunctionSection(text, [this](QString &body) {
        return EmitXmcSdramInitStruct(body) && EmitXmcSdramTimingStruct(body)
               && ReplaceInterruptRemarksSection(body, m_instanceName);
    }, tag);
}

bool GenerateCode_XMC::EmitXmcSdramInitStruct(QString &body)
{
    // Pairs of structure field and page parameter. Both are lookup keys and have to match the
    // template and the page letter for letter.
    static const char *const fields[][2] = {{"internel_banks", "Internel_Banks"}, {"clkdiv", "Clock_Division"},
                                            {"write_protection", "Write_Protection"}, {"burst_read", "Burst_Read"},
                                            {"read_delay", "Read_Delay"}, {"column_address", "Column_Address"},
                                            {"row_address", "Row_Address"}, {"cas", "CAS_Latency"},
                                            {"width", "Data_size"}};
    for (const auto &f : fields) {
        if (!RewriteField(body, QStringLiteral("sdram_init_struct"), QLatin1String(f[0]), GetParamValue(QLatin1String(f[1]))))
            return false;
    }
    return true;
}

QString GenerateCode_XMC::GetXmcParamDecimal(const QString &name) const
{
    // "0x3" would make the delay macro "XMC_DELAY_CYCLE_0x3", which does not exist.
    const QString value = GetParamValue(name);
    bool ok = false;
    const quint64 number = TextToUInt(&ok, value);
    // Text that is not a number is passed on unchanged instead of becoming "0".
    return ok ? QString::number(number) : value;
}

bool GenerateCode_XMC::EmitXmcSdramTimingStruct(QString &body)
{
    // The names are the structure's fields; the page parameter is the same name in upper case.
    // With "TMRD" at "2", the field tmrd becomes XMC_DELAY_CYCLE_2.
    for (const char *name : {"tmrd", "txsr", "tras", "trc", "twr", "trp", "trcd"}) {
        const QString value = QStringLiteral("XMC_DELAY_CYCLE_") + GetXmcParamDecimal(QString::fromLatin1(name).toUpper());
        if (!RewriteField(body, QStringLiteral("sdram_timing_struct"), QLatin1String(name), value))
            return false;
    }
    return true;
}

bool GenerateCode_XMC::EmitXmcBankFunctionBlock(QString &text)
{
    const QString tag = XmcBankTag(m_instanceName);
    // The empty tag is tested first, so an unknown instance returns false without a search in the
    // text.
    return !tag.isEmpty() && ReplaceSection(text, tag, m_enabled);
}

bool GenerateCode_XMC::EmitXmcNorSramFunction(QString &text, const QString &tag)
{
    return FillFunctionSection(text, [this](QString &body) { return EmitXmcNorSramConfig(body); }, tag);
}

bool GenerateCode_XMC::EmitXmcNandFunction(QString &text, const QString &tag)
{
    return FillFunctionSection(
        text,
        [this](QString &body) {
            return EmitXmcNandInit(body) && EmitXmcNandTiming(body)
                   && ReplaceInterruptRemarksSection(body, m_instanceName);
        },
        tag);
}

bool GenerateCode_XMC::EmitXmcPcCardFunction(QString &text)
{
    return FillFunctionSection(
        text,
        [this](QString &body) {
            // All three spaces of the card are written; the NAND banks use the same routine
            // without "io".
            return EmitXmcPcCardInit(body) && EmitXmcSpaceTiming(body, {"regular", "special", "io"})
                   && ReplaceInterruptRemarksSection(body, m_instanceName);
        },
        QStringLiteral("xmc_bank4_pccard function"));
}

bool GenerateCode_XMC::EmitXmcPcCardInit(QString &body)
{
    // The page counts the delays from 1, the driver from 0.
    const QString s = QStringLiteral("pccard_init_struct");
    // The flags describe how the template writes each assignment, so they follow its layout line
    // by line and are not interchangeable.
    return RewriteField(body, s, QStringLiteral("enable_wait"), GetParamValue(QStringLiteral("Ready_or_Busy")),
                        FieldLeadingBlank | FieldSpaced)
           && RewriteField(body, s, QStringLiteral("delay_time_cr"), MinusOne(QStringLiteral("CLE_RE_delay")),
                           FieldLeadingBlank)
           && RewriteField(body, s, QStringLiteral("delay_time_ar"), MinusOne(QStringLiteral("ALE_RE_delay")),
                           FieldLeadingBlank);
}

bool GenerateCode_XMC::EmitXmcNorSramConfig(QString &body)
{
    // "RW_Timing_Diff" steers three of these steps: the write structure's declaration and the two
    // timing sections. They have to agree on it, or the function would fill a structure that it
    // does not declare.
    return EmitXmcNorPsramRemark(body) && EmitXmcLcdRemark(body) && EmitXmcWriteTimingStruct(body)
           && EmitXmcNorSramInit(body) && EmitXmcReadWriteTiming(body) && EmitXmcWriteTiming(body)
           && EmitXmcExtTiming(body);
}

bool GenerateCode_XMC::IsLcdBank() const
{
    // The nine-bank controller has a switch of its own for the LCD; elsewhere an SRAM is one.
    if (Form().xmcNineBanks)
        return GetParamValue(QStringLiteral("LCDEnable")) == QLatin1String("TRUE");
    return GetParamValue(QStringLiteral("Memory_device_type")) == QLatin1String("XMC_DEVICE_SRAM");
}

bool GenerateCode_XMC::EmitXmcNorPsramRemark(QString &body)
{
    const QString device = GetParamValue(QStringLiteral("Memory_device_type"));
    // With nine banks exactly one of the two remarks stays. Elsewhere NOR and PSRAM keep this one,
    // SRAM keeps the LCD one, and another device type keeps neither.
    const bool kept = Form().xmcNineBanks ? !IsLcdBank()
                                          : device == QLatin1String("XMC_DEVICE_NOR") || device == QLatin1String("XMC_DEVICE_PSRAM");
    return KeepSectionBareBody(body, QStringLiteral("norflash_psram_remark"), kept);
}

bool GenerateCode_XMC::EmitXmcLcdRemark(QString &body)
{
    const QString tag = QStringLiteral("lcd_remark");
    QString remark;
    // The section must exist even for a bank that drives no LCD; its absence is a failure, not a
    // reason to skip.
    if (!SectionBody(body, tag, &remark))
        return false;
    if (!IsLcdBank())
        return ReplaceSection(body, tag, false);
    const QString base = bankBase(GetParamValue(QStringLiteral("Bank")));
    const QString size = GetParamValue(QStringLiteral("Data_size"));
    const QString line = GetParamValue(QStringLiteral("LCD_RS_line"));
    QString data;
    if (size == QLatin1String("XMC_BUSTYPE_8_BITS"))
        data = QStringLiteral("(%1 | (1 << %2))").arg(base, line);
    else if (size == QLatin1String("XMC_BUSTYPE_16_BITS"))
        data = QStringLiteral("(%1 | (1 << (%2 + 1)))").arg(base, line);
    // With an unknown sub-bank or bus width the remark is still kept, with the template's own
    // addresses.
    if (!base.isEmpty() && !data.isEmpty()) {
        remark.replace(QStringLiteral("0x60000000"), base);
        remark.replace(QStringLiteral("0x60000001"), data);
    }
    return ReplaceSectionWith(body, tag, remark);
}

bool GenerateCode_XMC::EmitXmcWriteTimingStruct(QString &body)
{
    // Declares the extra structure just when writes have their own timing; EmitXmcWriteTiming
    // fills it under the same condition.
    return ReplaceSection(body, QStringLiteral("write_timing_struct"),
                          GetParamValue(QStringLiteral("RW_Timing_Diff")) == kWriteTimingEnable);
}

bool GenerateCode_XMC::EmitXmcNorSramInit(QString &body)
{
    static const char *const fields[][2] = {
        {"subbank", "Bank"},
        {"data_addr_multiplex", "Address_Data_Mux"},
        {"device", "Memory_device_type"},
        {"bus_type", "Data_size"},
        {"burst_mode_enable", "Burst_read"},
        {"asynwait_enable", "AsynchronousWait"},
        {"wait_signal_lv", "Wait_signal_polarity"},
        {"wait_signal_config", "Wait_timing_configuration"},
        {"write_enable", "Write_enable"},
        {"wait_signal_enable", "SynchronousWait"},
        {"write_timing_enable", "RW_Timing_Diff"},
        {"write_burst_syn", "Burst_write"},
    };
    const QString s = QStringLiteral("xmc_norsram_init_struct");
    // The index decides the spacing, so the order of the table matters: a row put in front would
    // push "data_addr_multiplex" out of the first two.
    for (int i = 0; i < int(sizeof(fields) / sizeof(fields[0])); ++i) {
        // The first two assignments are written with blanks around "=".
        if (!RewriteField(body, s, QLatin1String(fields[i][0]), GetParamValue(QLatin1String(fields[i][1])),
                          i < 2 ? FieldSpaced : FieldTight))
            return false;
    }
    return true;
}

bool GenerateCode_XMC::EmitXmcReadWriteTiming(QString &body)
{
    const QString tag = QStringLiteral("readwrite_timing");
    // This section and "write_timing" test for opposite values, so at most one stays; a value that
    // is neither removes both.
    return FillOrRemoveSection(body, tag, GetParamValue(QStringLiteral("RW_Timing_Diff")) == kWriteTimingDisable,
                               [this](QString &block) { return EmitXmcRwTimingFields(block); });
}

bool GenerateCode_XMC::EmitXmcWriteTiming(QString &body)
{
    const QString tag = QStringLiteral("write_timing");
    // The read fields are written first, then the write structure; both are in the same section,
    // and one failure fails the step.
    return FillOrRemoveSection(body, tag, GetParamValue(QStringLiteral("RW_Timing_Diff")) == kWriteTimingEnable,
                               [this](QString &block) { return EmitXmcRwTimingFields(block) && EmitXmcWTimingFields(block); });
}

bool GenerateCode_XMC::EmitXmcRwTimingFields(QString &block)
{
    return EmitXmcTimingFields(block, QStringLiteral("rw_timing_struct"), false);
}

bool GenerateCode_XMC::EmitXmcWTimingFields(QString &block)
{
    return EmitXmcTimingFields(block, QStringLiteral("w_timing_struct"), true);
}

QString GenerateCode_XMC::MinusOne(const QString &name) const
{
    bool ok = false;
    // Turns a count from 1 into the register's count from 0: "16" gives "15" and "1" gives "0".
    // The subtraction is made in a signed type, so it does not wrap around.
    const qint64 value = qint64(TextToUInt(&ok, GetParamValue(name))) - 1;
    return QString::number(value);
}

bool GenerateCode_XMC::EmitXmcTimingFields(QString &block, const QString &structName, bool write)
{
    // The prefix selects the parameter set: "Data_setup_time" is read for the read structure and
    // "Write_Data_setup_time" for the write one. "Bank" and "RW_Timing_Diff" have no write variant
    // and go into both.
    const QString p = write ? QStringLiteral("Write_") : QString();
    // The write structure's lines carry a leading blank in the template; the flag is added to each
    // row's own form below.
    const int lead = write ? FieldLeadingBlank : 0;
    const QString bank = GetParamValue(QStringLiteral("Bank"));
    const QString diff = GetParamValue(QStringLiteral("RW_Timing_Diff"));
    // One row for each assignment: field name, finished value and spacing. Bus latency and clock
    // prescale go through MinusOne, the other values are taken over as the page has them.
    const struct {
        const char *field;
        QString value;
        int form;
    } fields[] = {
        {"subbank", bank, FieldSpaced},
        {"write_timing_enable", diff, FieldSpaced},
        {"addr_hold_time", GetParamValue(p + QStringLiteral("Address_hold_time")), FieldTight},
        {"addr_setup_time", GetParamValue(p + QStringLiteral("Address_setup_time")), FieldTight},
        {"data_setup_time", GetParamValue(p + QStringLiteral("Data_setup_time")), FieldTight},
        {"data_latency_time", GetParamValue(p + QStringLiteral("Data_latency")), FieldTight},
        {"bus_latency_time", MinusOne(p + QStringLiteral("Bus_latency")), FieldTight},
        {"clk_psc", MinusOne(p + QStringLiteral("Clock_prescale")), FieldBlankBeforeEquals},
        {"mode", GetParamValue(p + QStringLiteral("Asynchronous_mode")), FieldTight},
    };
    for (const auto &f : fields) {
        if (!RewriteField(block, structName, QLatin1String(f.field), f.value, f.form | lead))
            return false;
    }
    return true;
}

bool GenerateCode_XMC::EmitXmcExtTiming(QString &body)
{
    // The values fill the three arguments by position: sub-bank, write duration, then read
    // duration. Swapping the last two would still compile.
    return RewriteCall(body, QStringLiteral("xmc_ext_timing_config"), QStringLiteral("X, X, X"),
                       {GetParamValue(QStringLiteral("Bank")), GetParamValue(QStringLiteral("Write_duration")),
                        GetParamValue(QStringLiteral("Read_duration"))});
}

bool GenerateCode_XMC::EmitXmcNandInit(QString &body)
{
    const QString s = QStringLiteral("nand_init_struct");
    // The page size is written just when ECC is on. With ECC off the template's "ecc_pagesize"
    // line stays as it is, and its absence is no failure.
    const bool ecc = GetParamValue(QStringLiteral("ECC_enable")) == QLatin1String("XMC_ECC_OPERATION_ENABLE");
    return RewriteField(body, s, QStringLiteral("wait_enable"), GetParamValue(QStringLiteral("Ready_or_Busy")),
                        FieldLeadingBlank | FieldSpaced)
           && RewriteField(body, s, QStringLiteral("bus_type"), GetParamValue(QStringLiteral("Data_size")),
                           FieldLeadingBlank | FieldSpaced)
           && RewriteField(body, s, QStringLiteral("ecc_enable"), GetParamValue(QStringLiteral("ECC_enable")),
                           FieldLeadingBlank)
           && (!ecc || RewriteField(body, s, QStringLiteral("ecc_pagesize"), GetParamValue(QStringLiteral("ECC_Size")),
                                    FieldLeadingBlank))
           && RewriteField(body, s, QStringLiteral("delay_time_cycle"), MinusOne(QStringLiteral("CLE_RE_delay")),
                           FieldLeadingBlank)
           && RewriteField(body, s, QStringLiteral("delay_time_ar"), MinusOne(QStringLiteral("ALE_RE_delay")),
                           FieldLeadingBlank);
}

bool GenerateCode_XMC::EmitXmcNandTiming(QString &body)
{
    // NAND has the regular and special spaces but no I/O space, so the template needs no "io"
    // structure.
    return EmitXmcSpaceTiming(body, {"regular", "special"});
}

bool GenerateCode_XMC::EmitXmcSpaceTiming(QString &body, std::initializer_list<const char *> spaces)
{
    for (const char *space : spaces) {
        // "regular" reads the "Regular_" parameters, "io" the "IO_" ones.
        const QString s = QLatin1String(space) + QStringLiteral("_spacetiming_struct");
        // "io" is set apart because raising just its first letter would give "Io_". For "regular"
        // the lines below give "Regular_", so the setup time is read from "Regular_setup_time".
        QString p = QLatin1String(space) == QLatin1String("io") ? QStringLiteral("IO") : QString::fromLatin1(space);
        p[0] = p[0].toUpper();
        p += QLatin1Char('_');
        // The fields do not share one layout: the first two are written with blanks around "=",
        // the last two without. The first field not found ends the loop, and the remaining spaces
        // are not filled.
        if (!RewriteField(body, s, QStringLiteral("mem_setup_time"), GetParamValue(p + QStringLiteral("setup_time")),
                          FieldLeadingBlank | FieldSpaced)
            || !RewriteField(body, s, QStringLiteral("mem_hiz_time"), GetParamValue(p + QStringLiteral("resistance_time")),
                             FieldLeadingBlank | FieldSpaced)
            || !RewriteField(body, s, QStringLiteral("mem_hold_time"), GetParamValue(p + QStringLiteral("hold_time")),
                             FieldLeadingBlank)
            || !RewriteField(body, s, QStringLiteral("mem_waite_time"), GetParamValue(p + QStringLiteral("wait_time")),
                             FieldLeadingBlank))
            return false;
    }
    return true;
}
