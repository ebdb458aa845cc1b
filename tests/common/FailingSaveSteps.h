#pragma once
// The steps of a save that tests make fail (injected, as a full disk fails them: ENOSPC), each
// with the name its rows carry and the reason the program then gives after the file's name: one
// table, so the tests cannot drift apart on the program's words.

#include "services/SaveFileWhole.h"

#include <QList>
#include <QtGlobal>

struct FailingSaveStep {
    SaveFailure::Step step;
    const char *name;
    const char *reason;
};

// In the order a save runs them.
inline const QList<FailingSaveStep> &AllFailingSaveSteps()
{
    static const QList<FailingSaveStep> steps = {
        {SaveFailure::Create, "create", "creating it failed (No space left on device); the old file is kept"},
        {SaveFailure::Write, "write", "writing it failed (No space left on device); the old file is kept"},
        {SaveFailure::Flush, "flush", "flushing it to the disk failed (No space left on device); the old file is kept"},
        {SaveFailure::Close, "close", "closing it failed (No space left on device); the old file is kept"},
        {SaveFailure::Rename, "rename",
         "putting it in place of the old file failed (No space left on device); the old file is kept"},
        {SaveFailure::FlushFolder, "folder flush",
         "the file was replaced, but flushing its folder to the disk failed (No space left on device)"},
        {SaveFailure::FlushFileSystem, "the flush of the new files",
         "flushing the new files below it to the disk failed (No space left on device); they are removed, the old "
         "files are kept"},
    };
    return steps;
}

inline const FailingSaveStep &FailingSaveStepOf(SaveFailure::Step step)
{
    for (const FailingSaveStep &s : AllFailingSaveSteps())
        if (s.step == step)
            return s;
    qFatal("no failing save step %d", int(step));
}

// The table's entries of `steps`, in the order given.
inline QList<FailingSaveStep> FailingSaveSteps(const QList<SaveFailure::Step> &steps)
{
    QList<FailingSaveStep> chosen;
    for (const SaveFailure::Step step : steps)
        chosen << FailingSaveStepOf(step);
    return chosen;
}
