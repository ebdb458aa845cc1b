#pragma once

#include "codegen/GenerateCode_ClockAware.h"
#include "codegen/ProjectFileRecords.h"
#include "text/UserCodeMerge.h"

#include <QPair>

// SYSTEM emitter, built with the SYSTEM page: the time base of the delay functions (SysTick or a
// timer, by interrupt or by polling), the SysTick interrupt set-up and the UART that carries
// printf. It copies fb_system.c/.h from the family's templates and rewrites them in place, and
// settles the SYSTEM sections of main.c and of the interrupt source that earlier writers put out.
//
// The timer sections of the templates are written for TMR1: a kept timer section has every "TMR1"
// replaced by the chosen timer. Which bus clock a timer runs on and which interrupt handler counts
// the ticks of each source differ by family; they are the time-base tables of the family's form. A
// form without them fails every pass before a file is touched (HasTimeBaseTables).
class GenerateCode_SYSTEM : public GenerateCode_ClockAware
{
public:
    GenerateCode_SYSTEM(int chipKind, QString instanceName);

    bool HasTimeBaseTables() const { return Form().timeBase != nullptr; }

    // Folder holding one template folder per family; ":/srcode" unless the generator says otherwise.
    void SetTemplateRoot(QString root) { m_templateRoot = root; }
    // User code of an old fb_system file that had no place in the new one.
    QList<DroppedUserCode> DroppedUserCodeTexts() const { return m_droppedUserCode; }

    // Files an earlier generation may have left that this design does not write: the system
    // files when the SYSTEM page has no mode chosen.
    QStringList GetRemoveFileList() const;
    // The project group "user" holding fb_system.c when the page is enabled; empty otherwise.
    QList<ProjectFileGroup> GetSystemUserFileList() const;

    // ---- entry and file passes (include folder first, source folder second)
    // Enabled: fills fb_system.c/.h from the templates. Always: settles the SYSTEM sections of main.c
    // and of the interrupt source. Stops at the first false, naming the file in FailedStep(); the
    // files are written only when every pass succeeded.
    bool EmitSystemFunction(QString incDir, QString srcDir);
    QString FailedStep() const { return m_failedStep; }
    bool FillFbSystemC(QString &text);
    bool FillFbSystemH(QString &text);
    bool WriteFbSystem(QString incDir, QString srcDir);
    bool UpdateFbSystemC(QString srcDir);
    bool UpdateFbSystemH(QString incDir);
    bool UpdateMainC(QString srcDir);
    bool UpdateIntC(QString srcDir);

    // ---- fb_system.c
    bool EmitSystemTimebaseBlocks(QString &text);
    bool EmitSystemTimebaseInterruptMode(QString &body);
    bool EmitSystemTimebasePollingMode(QString &body);
    // The three clock sections of a mode body: the one of the chosen source's bus stays, with the
    // formula of its divider.
    bool EmitSystemTimebaseClock(QString &body);
    bool EmitSystickTimebaseInit(QString &text);
    bool EmitSystickTimebaseHandler(QString &text);
    bool EmitSystickTimebaseLoopDefine(QString &text);
    bool EmitSystemTimerTimebaseInit(QString &text);
    bool EmitSystemTimerTimebaseHandler(QString &text);
    bool EmitSystemTimerTimebaseLoopDefine(QString &text);
    bool EmitSystickInterrupt(QString &text);
    bool EmitSystickClockSource(QString &body);
    bool EmitSystemUartPrintf(QString &text);

    // ---- fb_system.h
    bool EmitSystemTimebaseHeader(QString &text);
    bool EmitSystemUartPrintfInclude(QString &text);
    bool EmitSystickInterruptDeclaration(QString &text);

    // ---- main.c and the interrupt source
    bool EmitSystemMainSections(QString &text);
    bool EmitSystemIntSections(QString &text);

    // ---- clock facts: the dividers as numbers (0 without a clock view)
    int SystickDiv() const;
    int Apb1Div() const;
    int Apb2Div() const;

private:
    QString TimeBase() const;
    bool InterruptTimeBase() const;
    bool PollingTimeBase() const;
    bool SystickSection(QString &text, const QString &tag);
    // With SysTick divider 1 the sample DIV8 clock-source call becomes the NODIV one.
    bool EmitSystickClockSourceCall(QString &body);
    bool TimerSection(QString &text, const QString &tag);
    bool Failed(const QString &step);

    QString m_templateRoot = QStringLiteral(":/srcode");
    QList<DroppedUserCode> m_droppedUserCode;
    QString m_failedStep;
};
