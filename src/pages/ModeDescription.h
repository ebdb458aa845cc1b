#pragma once

#include "chipdb/ModeRecords.h"

#include <QList>

// What the mode pages do alike with the mode groups read from a description.

// A mode signal takes a pin only when a reference signal names it: each signal is virtual
// unless the first reference of its name says otherwise, and takes that reference's I/O mode
// when it has none.
void ResolveModeSignals(QList<ModeInfo> *groups, const QList<ModeSignal> &refSignals);
// The display user name, diagnostic and note of every group and item in the language.
void RetranslateModeRecords(QList<ModeInfo> *groups, bool chinese);
