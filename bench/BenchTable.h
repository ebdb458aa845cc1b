#pragma once

// What every benchmark prints: one row per case with this program's time, the time of its baseline
// measured in the same run, and their ratio. Times are the best of several runs, so a moment of load
// on the machine does not show as cost.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

#include <cstdio>
#include <functional>

namespace bench {

// A program folder's chip database: a folder of its own holding a link to each entry of the build's
// shipped one, so what the program writes there (the code view's folder) stays in the bench's folder
// and never reaches the build's data. False when a link cannot be made.
inline bool LinkChipDatabase(const QString &shipped, const QString &programFolder)
{
    const QString own = programFolder + QStringLiteral("/VN48DB");
    if (!QDir().mkpath(own))
        return false;
    for (const QString &entry : QDir(shipped).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry == QLatin1String("CodeView"))
            continue;
        if (!QFile::link(shipped + QLatin1Char('/') + entry, own + QLatin1Char('/') + entry))
            return false;
    }
    return true;
}

// The number after "--runs" (at least 1), taken out of the arguments with it; fallback without one.
inline int TakeRuns(QStringList &arguments, int fallback)
{
    const int at = arguments.indexOf(QStringLiteral("--runs"));
    if (at < 0)
        return fallback;
    const int runs = qMax(1, arguments.value(at + 1).toInt());
    arguments.erase(arguments.begin() + at, arguments.begin() + qMin(at + 2, arguments.size()));
    return runs;
}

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

// A case measured against its baseline in pairs: the program, then the baseline, runs times. The
// figure is the median of the pair ratios with the smallest and largest, so a moment of load that
// slows both halves of a pair does not move it; the median times are printed beside it.
struct Paired {
    double programMs = 0;
    double baselineMs = 0;
    double ratio = 0;
    double low = 0;
    double high = 0;
};

inline double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The figure of runs already measured in pairs (program i beside baseline i).
inline Paired PairedOf(const QVector<double> &programs, const QVector<double> &baselines)
{
    Paired paired;
    if (programs.isEmpty() || programs.size() != baselines.size())
        return paired;
    QVector<double> ratios;
    for (int i = 0; i < programs.size(); ++i)
        ratios << (baselines.at(i) > 0 ? programs.at(i) / baselines.at(i) : 0.0);
    paired.programMs = Median(programs);
    paired.baselineMs = Median(baselines);
    paired.ratio = Median(ratios);
    paired.low = *std::min_element(ratios.begin(), ratios.end());
    paired.high = *std::max_element(ratios.begin(), ratios.end());
    return paired;
}

inline Paired PairedRuns(int runs, const std::function<void()> &program, const std::function<void()> &baseline)
{
    QVector<double> programs, baselines;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        program();
        programs << timer.nsecsElapsed() / 1e6;
        timer.restart();
        baseline();
        baselines << timer.nsecsElapsed() / 1e6;
    }
    return PairedOf(programs, baselines);
}

inline void PairedHeader(const char *title, const char *baselineColumn)
{
    std::printf("\n%s\n%-24s %14s %22s %8s %17s\n", title, "case", "this program", baselineColumn, "ratio", "spread");
}

inline void PairedRow(const QString &caseText, const Paired &p)
{
    std::printf("%-24s %11.3f ms %19.3f ms %7.2fx %7.2f-%.2fx\n", qPrintable(caseText), p.programMs, p.baselineMs,
                p.ratio, p.low, p.high);
    std::fflush(stdout);
}

// The same for sizes given in kilobytes, printed in megabytes.
inline void PairedSizeRow(const QString &caseText, const Paired &p)
{
    std::printf("%-24s %11.1f MB %19.1f MB %7.2fx %7.2f-%.2fx\n", qPrintable(caseText), p.programMs / 1024.0,
                p.baselineMs / 1024.0, p.ratio, p.low, p.high);
    std::fflush(stdout);
}

// A case measured in turns against two yardsticks (program, first, second, runs times): the
// medians of the three and, against each yardstick, the median of the pair ratios with its spread.
inline void TwoYardsticksHeader(const char *title, const char *first, const char *second)
{
    std::printf("\n%s\n%-22s %12s | %12s %7s %11s | %12s %7s %11s\n", title, "case", "this program", first, "ratio",
                "spread", second, "ratio", "spread");
}

inline void TwoYardsticksRow(const QString &caseText, const Paired &first, const Paired &second, bool sizes = false)
{
    const double scale = sizes ? 1024.0 : 1.0;
    const char *unit = sizes ? "MB" : "ms";
    std::printf("%-22s %9.1f %s | %9.1f %s %6.2fx %5.2f-%.2fx | %9.1f %s %6.2fx %5.2f-%.2fx\n", qPrintable(caseText),
                first.programMs / scale, unit, first.baselineMs / scale, unit, first.ratio, first.low, first.high,
                second.baselineMs / scale, unit, second.ratio, second.low, second.high);
    std::fflush(stdout);
}

} // namespace bench
