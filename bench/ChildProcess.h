#pragma once

// Whole-process figures of a child program: wall time from its start to its exit and its peak memory,
// as the kernel accounts them, and the time from its start until it last said a window of it was
// painted (ShownWindow.h). Linux only, as the benchmarks are.

#include "ShownWindow.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <ctime>
#include <vector>

extern char **environ;

namespace bench {

struct ProcessRun {
    double ms = 0;
    double shownMs = 0;   // 0 when the child said nothing
    long peakKb = 0;
    int exitCode = -1;
};

// The child's own messages (platform notes) go to /dev/null: the table is what the run prints.
// With shownFile, the child is told to note there when its windows are painted.
inline ProcessRun RunProcess(const QStringList &command, const QString &shownFile = QString())
{
    if (!shownFile.isEmpty()) {
        QFile::remove(shownFile);
        qputenv(ShownFileVariable, shownFile.toLocal8Bit());
    }
    QList<QByteArray> bytes;
    for (const QString &part : command)
        bytes.append(part.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    ProcessRun run;
    timespec started {};
    clock_gettime(CLOCK_MONOTONIC, &started);
    QElapsedTimer timer;
    timer.start();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.ms = timer.nsecsElapsed() / 1e6;
    run.peakKb = usage.ru_maxrss;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!shownFile.isEmpty()) {
        qunsetenv(ShownFileVariable);
        QFile notes(shownFile);
        if (notes.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = notes.readAll().trimmed().split('\n');
            const qint64 shown = lines.last().toLongLong();
            const qint64 start = qint64(started.tv_sec) * 1000000000 + started.tv_nsec;
            if (shown > start)
                run.shownMs = (shown - start) / 1e6;
        }
    }
    return run;
}

template <typename T>
T Median(QList<T> values)
{
    if (values.isEmpty())
        return T();
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

template <typename T>
T Minimum(const QList<T> &values)
{
    return values.isEmpty() ? T() : *std::min_element(values.begin(), values.end());
}

} // namespace bench
