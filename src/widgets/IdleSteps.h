#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// Work a window does while the user does nothing (building a page's widgets before its first
// showing): small steps, one per pass of the event loop, so that input waits for one step at most.
// Nothing runs while a modal dialog (a loading or progress dialog) is up.
class IdleSteps : public QObject
{
public:
    // A bounded piece of work; true when it has more to do, and it is called again.
    using Step = std::function<bool()>;

    explicit IdleSteps(QObject *parent = nullptr);
    void Add(const Step &step);
    void Clear();
    bool IsEmpty() const { return m_steps.isEmpty(); }
    // Every step to its end, now.
    void RunAll();
    // The next step once, now, as idle time runs it; false when none is left.
    bool RunNext();
    // While one lives, no step runs (a click's own work, which lets the event loop run, is not
    // made to wait for work that can wait); the steps go on after it.
    class Pause
    {
    public:
        explicit Pause(IdleSteps *steps);
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        QPointer<IdleSteps> m_steps;
    };
    bool IsPaused() const { return m_pauses > 0; }
    // No step runs before a widget of window has been painted: work added while a window is made
    // must not delay its first paint (a zero timer can come before the paint on some platforms).
    void HoldUntilPainted(QWidget *window);
    // The same for a window on the screen that a click is changing, so that what the click shows
    // is painted before the next step: held for at most limitMs, should nothing be painted.
    void HoldForRepaint(QWidget *window, int limitMs);
    bool IsHeld() const { return m_heldBy != nullptr; }
    // Shown but not yet on the screen: work that can wait (a network check) waits for its first
    // paint, which comes with the exposure.
    static bool AwaitsFirstPaint(const QWidget *window);
    // Calls `then` from the event loop once `window` has been exposed (its first paint is done by
    // then), or is hidden or loses its native window before that; never if `context` goes first.
    static void WhenOnScreen(QWidget *window, QObject *context, std::function<void()> then);

    // Polishes the widgets below root that are not yet, `perStep` at a time, children before their
    // parents (each polish takes its widget's subtree, so no step grows); done when root is shown,
    // as its showing polishes what is left.
    static Step PolishBelow(QWidget *root, int perStep);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunOne();
    void Release();

    QTimer m_timer;
    QTimer m_holdLimit;
    QPointer<QWidget> m_heldBy;
    QList<Step> m_steps;
    int m_clears = 0;
    int m_pauses = 0;
};
