#pragma once

// Waiting until a window is on the screen: shown, exposed and painted once. Shared by the program's
// scenarios and the bare baseline program, so both stop their clocks at the same moment.

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <QByteArray>
#include <QFile>

#include <ctime>
#include <functional>

namespace bench {

// The variable naming the file in which a benchmark that starts this process wants to hear when a
// window of it was painted.
constexpr const char *ShownFileVariable = "FORGE_BENCH_SHOWN_FILE";

// The monotonic clock in nanoseconds.
inline qint64 MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Appends the time (the monotonic clock's, in nanoseconds) to that file, when there is one.
inline void NoteShown(qint64 at)
{
    const QByteArray path = qgetenv(ShownFileVariable);
    if (path.isEmpty())
        return;
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::Append))
        file.write(QByteArray::number(at) + '\n');
}

// Notes the first paint of any widget in a window the test accepts (the window may not exist yet
// when the watch starts).
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::function<bool(QWidget *)> isWindow)
        : m_isWindow(std::move(isWindow))
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void Stop() { m_done = true; }

    bool painted = false;
    // When the last widget of the window's first paint began to paint: work that runs between
    // that paint and the end of the wait (a timer due at the same turn) is not the window's.
    qint64 paintedAt = 0;
    QEventLoop loop;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && m_isWindow(static_cast<QWidget *>(watched)->window()) && !m_done) {
            paintedAt = MonotonicNs();
            if (!painted) {
                painted = true;
                // Quit after this paint has been handled, not before.
                QTimer::singleShot(0, &loop, [this] {
                    m_done = true;
                    loop.quit();
                });
            }
        }
        return false;
    }

private:
    std::function<bool(QWidget *)> m_isWindow;
    bool m_done = false;
};

// Runs work, then the event loop until a window that isWindow accepts has been painted; false after
// timeoutMs without such a paint.
inline bool RunUntilPainted(const std::function<bool(QWidget *)> &isWindow, const std::function<void()> &work,
                            int timeoutMs = 120000)
{
    PaintWatch watch(isWindow);
    work();
    if (!watch.painted) {
        QTimer::singleShot(timeoutMs, &watch.loop, &QEventLoop::quit);
        watch.loop.exec();
    }
    watch.Stop();
    QCoreApplication::processEvents();
    if (watch.painted)
        NoteShown(watch.paintedAt);
    return watch.painted;
}

inline bool ShowUntilPainted(QWidget *window)
{
    return RunUntilPainted([window](QWidget *w) { return w == window; }, [window] { window->show(); });
}

// The yardsticks' second window: maximised over the whole screen, like the program's main window.
inline bool ShowMaximisedUntilPainted(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->resize(screen->availableGeometry().size());
    window->setWindowState(Qt::WindowMaximized);
    return ShowUntilPainted(window);
}

// The yardsticks' --copy FROM TO: the least an open and save of that file costs. An empty FROM
// copies nothing.
inline bool CopyFileBytes(const QString &from, const QString &to)
{
    if (from.isEmpty())
        return true;
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    return out.write(in.readAll()) == in.size();
}

} // namespace bench
