/*
 * Settles the time base, delay, printf and SysTick interrupt code across four files: fb_system.c
 * and fb_system.h, made from templates, and main.c and the family's interrupt source, edited where
 * they already lie. EmitSystemFunction does the whole pass in memory, while the Update methods
 * apply the same fills to one file on disk. The choices rest on the page's parameters, the
 * dividers of the PLL configuration and the family's time base tables. The last two files are
 * edited for a disabled page too, because its sections must be taken out of them.
 */
#include "codegen/GenerateCode_SYSTEM.h"

#include "clock/ClockView.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

namespace {

const QString kSysTick = QStringLiteral("SysTick");
const QString kNone = QStringLiteral("NONE");
const QString kTrue = QStringLiteral("TRUE");

using Row = QPair<QString, QStringList>;

// The clock formula of a kept clock section: "[#div_1]" for an undivided bus, "[#div_other]" else.
void chooseDividerSection(QString &body, int divider)
{
    // Exactly one formula is wanted for any divider. A divider of 0, which stands for no PLL
    // configuration, counts as "other". The results are not checked, so a clock section without
    // these inner blocks passes.
    KeepOrRemoveSection(divider == 1, QStringLiteral("div_1"), body);
    KeepOrRemoveSection(divider != 1, QStringLiteral("div_other"), body);
}

// A section of main.c or the interrupt source that goes with its line end only.
bool keepOrRemovePresent(QString &text, const QString &tag, bool keep)
{
    // The null output asks only whether the section exists; a missing tag becomes a failure here,
    // unlike the optional handler sections of the interrupt source.
    if (!SectionBody(text, tag, nullptr))
        return false;
    return KeepOrRemoveSection(keep, tag, text);
}

} // namespace

GenerateCode_SYSTEM::GenerateCode_SYSTEM(int chipKind, QString instanceName)
    : GenerateCode_ClockAware(chipKind, instanceName)
{
}

// Counterpart of GetSystemUserFileList: a disabled page names the two files for removal, an
// enabled one adds the source to the "user" group.
QStringList GenerateCode_SYSTEM::GetRemoveFileList() const
{
    if (m_enabled)
        return {};
    return {QStringLiteral("fb_system.c"), QStringLiteral("fb_system.h")};
}

QList<ProjectFileGroup> GenerateCode_SYSTEM::GetSystemUserFileList() const
{
    if (!m_enabled)
        return {};
    ProjectFile file;
    file.fileName = QStringLiteral("fb_system.c");
    file.relativePath = QStringLiteral("..\\src\\fb_system.c");
    return {ProjectFileGroup{QStringLiteral("user"), {file}}};
}

// Without a PLL configuration the divider is 0. As every test compares with 1, the code then takes
// the divided form: "[#div_other]" and the DIV8 clock source.
int GenerateCode_SYSTEM::SystickDiv() const
{
    return PLLConfig() ? PLLConfig()->Model().systickDiv : 0;
}

int GenerateCode_SYSTEM::Apb1Div() const
{
    return PLLConfig() ? PLLConfig()->Model().apb1Div : 0;
}

int GenerateCode_SYSTEM::Apb2Div() const
{
    return PLLConfig() ? PLLConfig()->Model().apb2Div : 0;
}

QString GenerateCode_SYSTEM::TimeBase() const
{
    return GetParamValue(QStringLiteral("Time_Base"));
}

// At most one of this and PollingTimeBase is true, since Delay_Mode holds one value. With the time
// base "NONE", or a delay mode that is neither word, both are false and both time base blocks are
// removed.
bool GenerateCode_SYSTEM::InterruptTimeBase() const
{
    return TimeBase() != kNone && GetParamValue(QStringLiteral("Delay_Mode")) == QLatin1String("Interrupt");
}

bool GenerateCode_SYSTEM::PollingTimeBase() const
{
    return TimeBase() != kNone && GetParamValue(QStringLiteral("Delay_Mode")) == QLatin1String("Polling");
}

// ---- file passes -------------------------------------------------------------------------------------

bool GenerateCode_SYSTEM::EmitSystemFunction(QString incDir, QString srcDir)
{
    // Cleared first, so that after a successful run no step of an earlier failure is left in it.
    m_failedStep.clear();
    // Another family's tables would keep the wrong handler sections.
    if (!HasTimeBaseTables())
        return Failed(QStringLiteral("time base tables"));
    // Every file is edited in memory and written only after every pass succeeded: a pass failing
    // halfway leaves no raw template and no half-settled main.c behind.
    const QString intFile = GetFamilyName(m_chipKind).toLower() + QStringLiteral("_int.c");
    const QString mainPath = srcDir + QStringLiteral("/main.c");
    const QString intPath = srcDir + QLatin1Char('/') + intFile;
    QString source, header, mainText, intText;
    // For a disabled page source and header stay empty; the write further down is guarded by the
    // same flag, so the empty texts never reach a file.
    if (m_enabled) {
        if (!ReadTemplateText(m_templateRoot, m_chipKind, QStringLiteral("fb_system.c"), &source)
            || !ReadTemplateText(m_templateRoot, m_chipKind, QStringLiteral("fb_system.h"), &header))
            return Failed(QStringLiteral("fb_system template"));
        if (!FillFbSystemC(source))
            return Failed(QStringLiteral("fb_system.c"));
        if (!FillFbSystemH(header))
            return Failed(QStringLiteral("fb_system.h"));
    }
    // Read and edited whatever the enabled flag says. The || makes the read come first, so the
    // sections are settled only on text that was really loaded.
    if (!ReadLatin1File(mainPath, &mainText) || !EmitSystemMainSections(mainText))
        return Failed(QStringLiteral("main.c"));
    if (!ReadLatin1File(intPath, &intText) || !EmitSystemIntSections(intText))
        return Failed(intFile);
    // Reached only when all four texts are settled. These two files go through WriteGeneratedFile,
    // which gets the keep-user-code setting and the record of dropped user code.
    if (m_enabled
        && !(WriteGeneratedFile(incDir + QStringLiteral("/fb_system.h"), header, m_keepUserCode, &m_droppedUserCode)
             && WriteGeneratedFile(srcDir + QStringLiteral("/fb_system.c"), source, m_keepUserCode, &m_droppedUserCode)))
        return Failed(QStringLiteral("writing fb_system"));
    // Both texts were read from these same paths, so they are written back whole without the user
    // code arguments.
    if (!WriteLatin1File(mainPath, mainText) || !WriteLatin1File(intPath, intText))
        return Failed(QStringLiteral("writing main.c and ") + intFile);
    return true;
}

// Records the step's name and returns false, so a caller can leave with a single return statement.
bool GenerateCode_SYSTEM::Failed(const QString &step)
{
    m_failedStep = step;
    return false;
}

// Copies the two templates unfilled. UpdateFbSystemC and UpdateFbSystemH fill the copies
// afterwards, so they must run after this.
bool GenerateCode_SYSTEM::WriteFbSystem(QString incDir, QString srcDir)
{
    return CopyTemplateFiles(m_templateRoot, m_chipKind,
                             {{QStringLiteral("fb_system.h"), incDir}, {QStringLiteral("fb_system.c"), srcDir}},
                             m_keepUserCode, &m_droppedUserCode);
}

bool GenerateCode_SYSTEM::FillFbSystemC(QString &text)
{
    // The blank-line passes come last because removing sections can leave gaps next to braces that
    // were not there before.
    return EmitSystemTimebaseBlocks(text) && EmitSystemUartPrintf(text) && EmitSystickInterrupt(text)
           && RemoveBlankLinesBeforeBrace(text) && RemoveBlankLinesAfterOpenBrace(text);
}

bool GenerateCode_SYSTEM::FillFbSystemH(QString &text)
{
    return EmitSystemTimebaseHeader(text) && EmitSystemUartPrintfInclude(text) && EmitSystickInterruptDeclaration(text)
           && RemoveBlankLinesBeforeBrace(text) && RemoveBlankLinesAfterOpenBrace(text);
}

bool GenerateCode_SYSTEM::UpdateFbSystemC(QString srcDir)
{
    return UpdateFileInPlace(srcDir + QStringLiteral("/fb_system.c"), [this](QString &text) { return FillFbSystemC(text); });
}

bool GenerateCode_SYSTEM::UpdateFbSystemH(QString incDir)
{
    return UpdateFileInPlace(incDir + QStringLiteral("/fb_system.h"), [this](QString &text) { return FillFbSystemH(text); });
}

// Applies the same section edits as EmitSystemFunction but writes this file at once, so a later
// failure in another file does not hold it back.
bool GenerateCode_SYSTEM::UpdateMainC(QString srcDir)
{
    return UpdateFileInPlace(srcDir + QStringLiteral("/main.c"),
                             [this](QString &text) { return EmitSystemMainSections(text); });
}

bool GenerateCode_SYSTEM::UpdateIntC(QString srcDir)
{
    const QString file = GetFamilyName(m_chipKind).toLower() + QStringLiteral("_int.c");
    return UpdateFileInPlace(srcDir + QLatin1Char('/') + file,
                             [this](QString &text) { return EmitSystemIntSections(text); });
}

// ---- fb_system.c -------------------------------------------------------------------------------------

bool GenerateCode_SYSTEM::EmitSystemTimebaseBlocks(QString &text)
{
    // Both sections are always visited, because the one not chosen must be removed. Each filler
    // works on its own section's body, so inner tags that occur in both blocks are settled
    // separately.
    return FillOrRemoveSection(text, QStringLiteral("timebase_init"), InterruptTimeBase(),
                               [this](QString &body) { return EmitSystemTimebaseInterruptMode(body); })
           && FillOrRemoveSection(text, QStringLiteral("timebase_init_loop"), PollingTimeBase(),
                                  [this](QString &body) { return EmitSystemTimebasePollingMode(body); });
}

// Interrupt mode settles the handlers that count ticks; polling mode has loop defines in their
// place. The clock and init steps are common to both.
bool GenerateCode_SYSTEM::EmitSystemTimebaseInterruptMode(QString &body)
{
    return EmitSystemTimebaseClock(body) && EmitSystickTimebaseInit(body) && EmitSystemTimerTimebaseInit(body)
           && EmitSystickTimebaseHandler(body) && EmitSystemTimerTimebaseHandler(body);
}

bool GenerateCode_SYSTEM::EmitSystemTimebasePollingMode(QString &body)
{
    return EmitSystickTimebaseLoopDefine(body) && EmitSystemTimerTimebaseLoopDefine(body)
           && EmitSystemTimebaseClock(body) && EmitSystickTimebaseInit(body) && EmitSystemTimerTimebaseInit(body);
}

bool GenerateCode_SYSTEM::EmitSystemTimebaseClock(QString &body)
{
    const QString source = TimeBase();
    // Must precede the dereference below, as Form().timeBase is usable only for a family that has
    // these tables.
    if (!HasTimeBaseTables())
        return false;
    // One row per possible clock: its tag, whether the time base runs from it, and its divider.
    // For a source listed in apb1Timers with an APB1 divider of 2, only "apb1tmr_timebase_clock"
    // stays, holding its "[#div_other]" formula. A source that is neither SysTick nor in a timer
    // list loses all three sections.
    const TimeBaseTables &tables = *Form().timeBase;
    const struct {
        QString tag;
        bool kept;
        int divider;
    } clocks[] = {
        {QStringLiteral("systick_timebase_clock"), source == kSysTick, SystickDiv()},
        {QStringLiteral("apb1tmr_timebase_clock"), tables.apb1Timers.contains(source), Apb1Div()},
        {QStringLiteral("apb2tmr_timebase_clock"), tables.apb2Timers.contains(source), Apb2Div()},
    };
    for (const auto &clock : clocks) {
        // The divider formula is chosen inside the section being kept, since the rows use the same
        // inner tag names.
        if (!FillOrRemoveSection(body, clock.tag, clock.kept, [&](QString &section) {
                chooseDividerSection(section, clock.divider);
                return true;
            }))
            return false;
    }
    return true;
}

bool GenerateCode_SYSTEM::SystickSection(QString &text, const QString &tag)
{
    return ReplaceSection(text, tag, TimeBase() == kSysTick);
}

bool GenerateCode_SYSTEM::TimerSection(QString &text, const QString &tag)
{
    const QString timer = TimeBase();
    // Anything but SysTick counts as a timer here, "NONE" included. That is sound only because the
    // callers run inside the two time base blocks, which are kept only when a time base is set.
    return FillOrRemoveSection(text, tag, timer != kSysTick, [&](QString &body) {
        // The template is written for TMR1. The replacement is plain text and also hits longer
        // names: with TMR3, "TMR1_X" becomes "TMR3_X".
        body.replace(QStringLiteral("TMR1"), timer);
        return true;
    });
}

bool GenerateCode_SYSTEM::EmitSystickTimebaseInit(QString &text)
{
    // The init code carries the clock source call, so it is filled, whereas the handler and the
    // loop defines are kept or dropped as they stand.
    return FillOrRemoveSection(text, QStringLiteral("systick_timebase_init"), TimeBase() == kSysTick,
                               [this](QString &body) { return EmitSystickClockSourceCall(body); });
}

bool GenerateCode_SYSTEM::EmitSystickTimebaseHandler(QString &text)
{
    return SystickSection(text, QStringLiteral("systick_timebase_handler"));
}

bool GenerateCode_SYSTEM::EmitSystickTimebaseLoopDefine(QString &text)
{
    // The polling code has two separate define sections, and both must follow the same choice.
    return SystickSection(text, QStringLiteral("systick_timebase_loop_define"))
           && SystickSection(text, QStringLiteral("systick_timebase_loop_define_2"));
}

bool GenerateCode_SYSTEM::EmitSystemTimerTimebaseInit(QString &text)
{
    return TimerSection(text, QStringLiteral("timer_timebase_init"));
}

bool GenerateCode_SYSTEM::EmitSystemTimerTimebaseHandler(QString &text)
{
    return TimerSection(text, QStringLiteral("timer_timebase_handler"));
}

bool GenerateCode_SYSTEM::EmitSystemTimerTimebaseLoopDefine(QString &text)
{
    return TimerSection(text, QStringLiteral("timer_timebase_loop_define"))
           && TimerSection(text, QStringLiteral("timer_timebase_loop_define_2"));
}

bool GenerateCode_SYSTEM::EmitSystickInterrupt(QString &text)
{
    // Depends on SysTick_Interrupt alone, not on the time base, so this block can be kept while a
    // timer serves as the time base.
    return FillOrRemoveSection(text, QStringLiteral("systick_interrupt"),
                               GetParamValue(QStringLiteral("SysTick_Interrupt")) == kTrue,
                               [this](QString &body) { return EmitSystickClockSource(body); });
}

bool GenerateCode_SYSTEM::EmitSystickClockSource(QString &body)
{
    // The formula and the clock source call must agree, so both are taken from the same divider: 1
    // gives "[#div_1]" with NODIV, 8 gives "[#div_other]" with DIV8.
    chooseDividerSection(body, SystickDiv());
    return EmitSystickClockSourceCall(body);
}

bool GenerateCode_SYSTEM::EmitSystickClockSourceCall(QString &body)
{
    // The AHB clock reaches the SysTick undivided only with divider 1; anything else keeps DIV8.
    if (SystickDiv() == 1)
        body.replace(QStringLiteral("systick_clock_source_config(SYSTICK_CLOCK_SOURCE_AHBCLK_DIV8);"),
                     QStringLiteral("systick_clock_source_config(SYSTICK_CLOCK_SOURCE_AHBCLK_NODIV);"));
    return true;
}

bool GenerateCode_SYSTEM::EmitSystemUartPrintf(QString &text)
{
    const QString port = GetParamValue(QStringLiteral("UART_Printf"));
    return FillOrRemoveSection(text, QStringLiteral("uart_printf"), port != kNone, [&](QString &body) {
        // The template names USART1 throughout. The port is upper-cased to match driver names, so
        // "usart2" is written as USART2.
        body.replace(QStringLiteral("USART1"), port.toUpper());
        return true;
    });
}

// ---- fb_system.h -------------------------------------------------------------------------------------

bool GenerateCode_SYSTEM::EmitSystemTimebaseHeader(QString &text)
{
    // Uses the same two conditions as EmitSystemTimebaseBlocks, so the header declares what the
    // source defines.
    return ReplaceSection(text, QStringLiteral("timebase_init"), InterruptTimeBase())
           && ReplaceSection(text, QStringLiteral("timebase_init_loop"), PollingTimeBase());
}

bool GenerateCode_SYSTEM::EmitSystemUartPrintfInclude(QString &text)
{
    // Tests the same value as EmitSystemUartPrintf, so the include and the printf code come and go
    // together.
    return KeepSectionBareBody(text, QStringLiteral("uart_printf_include"),
                               GetParamValue(QStringLiteral("UART_Printf")) != kNone);
}

bool GenerateCode_SYSTEM::EmitSystickInterruptDeclaration(QString &text)
{
    // Must keep the same condition as EmitSystickInterrupt, or the declaration and the definition
    // would part ways.
    return ReplaceSection(text, QStringLiteral("systick_interrupt"),
                          GetParamValue(QStringLiteral("SysTick_Interrupt")) == kTrue);
}

// ---- main.c and the interrupt source -----------------------------------------------------------------

bool GenerateCode_SYSTEM::EmitSystemMainSections(QString &text)
{
    // main.c must carry the include tag even for a disabled page; if it is missing, the pass stops
    // before any other section is edited.
    if (!keepOrRemovePresent(text, QStringLiteral("fb_system_include"), m_enabled))
        return false;
    // The time base is not read for a disabled page.
    if (!ReplaceSection(text, QStringLiteral("config timebase"), m_enabled && TimeBase() != kNone))
        return false;
    // The value goes into the call as text, with no range check here; it is used only if the
    // section is kept.
    const QString sequence = GetParamValue(QStringLiteral("SysTick_Interrupt_Sequence"));
    return FillOrRemoveSection(text, QStringLiteral("systick_interrupt"),
                               m_enabled && GetParamValue(QStringLiteral("SysTick_Interrupt")) == kTrue,
                               [&](QString &body) {
                                   // Matches the template's call literally, 1000 included. A
                                   // sequence of "500" gives "systick_interrupt_config(500);", and
                                   // a call spelled differently stays as it is without failing the
                                   // pass.
                                   body.replace(QStringLiteral("systick_interrupt_config(1000);"),
                                                QStringLiteral("systick_interrupt_config(") + sequence
                                                    + QStringLiteral(");"));
                                   return true;
                               });
}

bool GenerateCode_SYSTEM::EmitSystemIntSections(QString &text)
{
    if (!HasTimeBaseTables())
        return false;
    // A disabled page writes no fb_system.c: a handler still counting its ticks would not link.
    const bool ticks = m_enabled && InterruptTimeBase();
    // The interrupt source needs the header only for the handlers' tick counting, so polling mode
    // drops the include as well.
    KeepOrRemoveSection(ticks, QStringLiteral("fb_system_include"), text);
    const QString source = TimeBase();
    // Each row pairs a section tag with the time bases it serves. With ticks on and the source
    // "SysTick", the rows listing "SysTick" stay and all others go; with ticks off every row goes.
    // The results are ignored, so a tag absent from the file is no failure.
    for (const Row &row : Form().timeBase->handlerSections)
        KeepOrRemoveSection(ticks && row.second.contains(source), row.first, text);
    return true;
}
