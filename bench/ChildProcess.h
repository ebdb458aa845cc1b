#pragma once

// Whole-process figures of a child program: wall time from its start to its exit and its peak memory,
// as the kernel accounts them. Linux only, as the benchmarks are.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace bench {

struct ProcessRun {
    double ms = 0;
    long peakKb = 0;
    int exitCode = -1;
};

// The child's own messages (platform notes) go to /dev/null: the table is what the run prints.
inline ProcessRun RunProcess(const QStringList &command)
{
    QList<QByteArray> bytes;
    for (const QString &part : command)
        bytes.append(part.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    ProcessRun run;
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
