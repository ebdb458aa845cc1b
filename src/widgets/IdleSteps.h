#pragma once

#include <QList>
#include <QObject>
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

    // Polishes the widgets below root that are not yet, `perStep` at a time, children before their
    // parents (each polish takes its widget's subtree, so no step grows); done when root is shown,
    // as its showing polishes what is left.
    static Step PolishBelow(QWidget *root, int perStep);

private:
    void RunOne();

    QTimer m_timer;
    QList<Step> m_steps;
    int m_clears = 0;
};
