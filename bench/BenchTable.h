#pragma once

// What every benchmark prints: one row per case with this program's time, the time of its baseline
// measured in the same run, and their ratio. Times are the best of several runs, so a moment of load
// on the machine does not show as cost.

#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <functional>

namespace bench {

// Best wall time in milliseconds of runs calls of work.
inline double BestMs(int runs, const std::function<void()> &work)
{
    double best = -1.0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

inline void Header(const char *title, const char *caseColumn, const char *baselineColumn)
{
    std::printf("\n%s\n%-24s %14s %14s %8s\n", title, caseColumn, "this program", baselineColumn, "ratio");
}

inline void Row(const QString &caseText, double programMs, double baselineMs)
{
    const double ratio = baselineMs > 0 ? programMs / baselineMs : 0.0;
    std::printf("%-24s %11.3f ms %11.3f ms %7.1fx\n", qPrintable(caseText), programMs, baselineMs, ratio);
    std::fflush(stdout);
}

} // namespace bench
