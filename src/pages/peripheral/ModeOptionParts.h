#pragma once

#include "chipdb/ModeRecords.h"

#include <QString>

// The condition part of a mode selector or mode, handed to the option widgets by value.
struct ModeCondition {
    QString DisplayDiagnostic;  // DiagnosticCH or Diagnostic by the interface language when read
    QString Diagnostic;
    QString DiagnosticCH;
    QString Expression;         // over semaphores; empty: no condition
    bool AndFlag = true;
};

// The note part of a mode selector.
struct ModeNote {
    QString DisplayNote;
    QString Note;
    QString NoteCH;
};

inline ModeCondition ConditionOf(const ModeInfo &group)
{
    return {group.DisplayDiagnostic, group.Diagnostic, group.DiagnosticCH, group.Expression, group.AndFlag};
}

inline ModeCondition ConditionOf(const SubModeInfo &mode)
{
    return {mode.DisplayDiagnostic, mode.Diagnostic, mode.DiagnosticCH, mode.Expression, mode.AndFlag};
}

inline ModeNote NoteOf(const ModeInfo &group)
{
    return {group.DisplayNote, group.Note, group.NoteCH};
}
