/*
 * Runs one program at a time through posix_spawn, with a pipe for each of its three standard
 * streams, and gathers its output and exit status. Output reaches the buffers on two paths that
 * share Read: the socket notifiers of the event loop (StreamReadable) and the polling loop of
 * waitForFinished. The end has a fixed order: both output pipes reach their end and are closed,
 * then Reap collects the status, then finished is emitted. m_pid stays positive from a successful
 * start until the program is collected, and start, kill, isRunning and the destructor go by it.
 */
#include "SpawnedProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <utility>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
void CloseFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    // Set to -1 so that a second close does nothing: the system may have given the number to
    // another file by then.
    fd = -1;
}

bool MakePipe(int fds[2])
{
    // Not inherited by the program: its ends are put in place by the spawn's own duplication.
    return ::pipe2(fds, O_CLOEXEC) == 0;
}
} // namespace

SpawnedProcess::SpawnedProcess(QObject *parent) : QObject(parent) {}

SpawnedProcess::~SpawnedProcess()
{
    Close(m_output);
    Close(m_error);
    CloseInput();
    // The wait leaves no zombie behind. It does not go through Reap, so finished is not emitted
    // from an object being destroyed.
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGKILL);
        int status = 0;
        while (::waitpid(pid_t(m_pid), &status, 0) < 0 && errno == EINTR) {
        }
    }
}

bool SpawnedProcess::start(const QString &program, const QStringList &arguments)
{
    if (m_pid > 0)
        return false;
    m_exitCode = -1;
    m_crashed = false;
    m_output.data.clear();
    m_error.data.clear();

    int input[2] = {-1, -1}, output[2] = {-1, -1}, error[2] = {-1, -1};
    // The first pipe that fails ends the chain; descriptors not made yet are still -1, and CloseFd
    // passes over them.
    if (!MakePipe(input) || !MakePipe(output) || !MakePipe(error)) {
        for (int *fds : {input, output, error}) {
            CloseFd(fds[0]);
            CloseFd(fds[1]);
        }
        return false;
    }

    std::vector<QByteArray> texts;
    texts.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    // Pointers are taken once texts is complete, and texts has to outlive the spawn: argv points
    // into its bytes.
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    // A null pointer ends the list. The first text is both the path and argument zero; posix_spawn
    // does not search PATH for it.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // No signal blocked, and a broken pipe ends the program as it would on its own.
    sigset_t none, pipe;
    sigemptyset(&none);
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &pipe);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    // The C library starts the program without copying this process's memory, and tells when
    // it could not be run.
    const int failed = ::posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The program's ends are closed here: while this process held a write end too, reading would
    // never come to the end of the output.
    CloseFd(input[0]);
    CloseFd(output[1]);
    CloseFd(error[1]);
    if (failed != 0) {
        for (int fd : {input[1], output[0], error[0]})
            ::close(fd);
        return false;
    }

    m_pid = pid;
    m_input = input[1];
    m_output.fd = output[0];
    m_error.fd = error[0];
    // Read goes on until a pipe is empty; without O_NONBLOCK its last read would block the thread.
    for (Stream *stream : {&m_output, &m_error}) {
        ::fcntl(stream->fd, F_SETFL, ::fcntl(stream->fd, F_GETFL) | O_NONBLOCK);
        stream->notifier = new QSocketNotifier(stream->fd, QSocketNotifier::Read, this);
    }
    connect(m_output.notifier, &QSocketNotifier::activated, this,
            [this] { StreamReadable(m_output, &SpawnedProcess::readyReadStandardOutput); });
    connect(m_error.notifier, &QSocketNotifier::activated, this,
            [this] { StreamReadable(m_error, &SpawnedProcess::readyReadStandardError); });
    return true;
}

bool SpawnedProcess::isRunning() const
{
    // Still true for a program that has exited but has not been collected yet.
    return m_pid > 0;
}

void SpawnedProcess::kill()
{
    if (m_pid > 0)
        ::kill(pid_t(m_pid), SIGKILL);
    CloseInput();
}

QByteArray SpawnedProcess::readAllStandardOutput()
{
    return std::exchange(m_output.data, QByteArray());
}

QByteArray SpawnedProcess::readAllStandardError()
{
    return std::exchange(m_error.data, QByteArray());
}

bool SpawnedProcess::Read(Stream &stream)
{
    if (stream.fd < 0)
        return false;
    char buffer[65536];
    // A fast writer keeps the pipe full: at most a few reads a turn, so the window stays live.
    for (int reads = 0;; ++reads) {
        // 16 reads of up to 65536 bytes are 1 MiB at most. True means the pipe is still open; its
        // notifier fires again for the rest.
        if (reads == 16)
            return true;
        const ssize_t got = ::read(stream.fd, buffer, sizeof buffer);
        if (got > 0) {
            stream.data.append(buffer, int(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        // The end, or a pipe that cannot be read any more.
        Close(stream);
        return false;
    }
}

void SpawnedProcess::Close(Stream &stream)
{
    // Its own signal may be running: the notifier is stopped before its pipe goes, deleted later.
    if (stream.notifier) {
        stream.notifier->setEnabled(false);
        stream.notifier->deleteLater();
        stream.notifier = nullptr;
    }
    CloseFd(stream.fd);
}

void SpawnedProcess::CloseInput()
{
    CloseFd(m_input);
}

void SpawnedProcess::StreamReadable(Stream &stream, void (SpawnedProcess::*ready)())
{
    const int before = stream.data.size();
    const bool open = Read(stream);
    // Announced before Reap is tried, so the last output is signalled ahead of finished.
    if (stream.data.size() > before)
        emit(this->*ready)();
    // Passed only for the pipe that ends last: while the other one is open the program is not
    // collected.
    if (!open && m_output.fd < 0 && m_error.fd < 0 && !Reap(false)) {
        // Both pipes ended a moment before the program itself does.
        auto *poll = new QTimer(this);
        poll->setInterval(2);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            // waitForFinished may have collected the program between two ticks; the timer then
            // just goes.
            if (!isRunning() || Reap(false)) {
                poll->stop();
                poll->deleteLater();
            }
        });
        poll->start();
    }
}

bool SpawnedProcess::Reap(bool wait)
{
    if (m_pid <= 0)
        return true;
    int status = 0;
    pid_t got;
    do
        got = ::waitpid(pid_t(m_pid), &status, wait ? 0 : WNOHANG);
    while (got < 0 && errno == EINTR);
    // Only WNOHANG gives 0: the program still runs.
    if (got == 0)
        return false;
    if (got < 0) {
        // Collected elsewhere: how it ended is not known.
        m_exitCode = -1;
        m_crashed = true;
    } else if (WIFEXITED(status)) {
        m_exitCode = WEXITSTATUS(status);
        m_crashed = false;
    } else {
        m_exitCode = -1;
        m_crashed = true;
    }
    // Reset before the signal, so a slot of finished finds the exit code set and isRunning false,
    // and can call start again.
    m_pid = -1;
    CloseInput();
    emit finished();
    return true;
}

bool SpawnedProcess::waitForFinished(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (m_pid > 0) {
        pollfd fds[2];
        nfds_t count = 0;
        for (const Stream *stream : {&m_output, &m_error})
            if (stream->fd >= 0)
                fds[count++] = {stream->fd, POLLIN, 0};
        // Held at 0 because poll takes a negative time as "wait for ever": 500 ms asked and 620
        // gone would give -120.
        const int left = int(qMax<qint64>(0, ms - clock.elapsed()));
        // With both pipes closed there is nothing to poll, so the exit status is asked for about
        // every millisecond.
        if (count == 0) {
            if (Reap(false))
                return true;
            if (left == 0)
                return false;
            ::usleep(1000);
            continue;
        }
        const int ready = ::poll(fds, count, left);
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready == 0 && clock.elapsed() >= ms)
            return false;
        // Both are read whichever is ready, as an empty pipe returns at once. One at its end is
        // closed by Read and left out of the next round.
        for (Stream *stream : {&m_output, &m_error}) {
            const int before = stream->data.size();
            Read(*stream);
            if (stream->data.size() > before)
                emit(this->*(stream == &m_output ? &SpawnedProcess::readyReadStandardOutput
                                                 : &SpawnedProcess::readyReadStandardError))();
        }
    }
    return true;
}
