/*
 * Edits mode groups in place: one pass settles the pin signals against a reference list, the other
 * refills the display texts after a language choice.
 */
#include "ModeDescription.h"

void ResolveModeSignals(QList<ModeInfo> *groups, const QList<ModeSignal> &refSignals)
{
    for (ModeInfo &group : *groups) {
        for (SubModeInfo &mode : group.SubModes) {
            for (ModeSignal &signal : mode.SignalList) {
                // Set before the search, so a signal without a reference ends up virtual whatever
                // it held before.
                signal.Virtual = true;
                for (const ModeSignal &reference : refSignals) {
                    if (reference.Name != signal.Name)
                        continue;
                    signal.Virtual = reference.Virtual;
                    // An I/O mode the signal already has wins over the reference's.
                    if (signal.IOMode.isEmpty())
                        signal.IOMode = reference.IOMode;
                    break;
                }
            }
        }
    }
}

void RetranslateModeRecords(QList<ModeInfo> *groups, bool chinese)
{
    for (ModeInfo &group : *groups) {
        // There is no fallback: an empty text in the chosen language leaves the display text
        // empty.
        group.DisplayUserName = chinese ? group.UserNameCH : group.UserName;
        group.DisplayDiagnostic = chinese ? group.DiagnosticCH : group.Diagnostic;
        group.DisplayNote = chinese ? group.NoteCH : group.Note;
        for (SubModeInfo &mode : group.SubModes) {
            mode.DisplayUserName = chinese ? mode.UserNameCH : mode.UserName;
            mode.DisplayDiagnostic = chinese ? mode.DiagnosticCH : mode.Diagnostic;
        }
    }
}
