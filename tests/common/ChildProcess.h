#pragma once
// Checks run in a child process: what they do to the process (its heap, a file size limit) stays out
// of the test's own.

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs check in a child process; its exit code names the first failed step, 0 is a pass, -1 a child
// that did not end by itself.
inline int InChild(int (*check)())
{
    const pid_t child = fork();
    if (child == 0)
        _exit(check());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// In a child: files grow to at most bytes, and a write beyond fails as on a full disk instead of
// ending the process. False when the limit cannot be set.
inline bool LimitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}
