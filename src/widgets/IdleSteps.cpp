#include "IdleSteps.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {
// While a dialog holds the user, the steps wait and look again this much later.
const int BusyRetryMs = 50;
} // namespace

IdleSteps::IdleSteps(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &IdleSteps::RunOne);
    m_holdLimit.setSingleShot(true);
    connect(&m_holdLimit, &QTimer::timeout, this, [this] {
        if (IsHeld())
            Release();
    });
}

void IdleSteps::Add(const Step &step)
{
    m_steps.append(step);
    if (!m_timer.isActive() && !IsHeld() && !IsPaused())
        m_timer.start(0);
}

void IdleSteps::HoldUntilPainted(QWidget *window)
{
    if (!window || IsHeld())
        return;
    m_heldBy = window;
    m_timer.stop();
    // The paint may reach any widget of the window first (opaque children take the whole area).
    qApp->installEventFilter(this);
}

void IdleSteps::HoldForRepaint(QWidget *window, int limitMs)
{
    if (!window || IsHeld() || !window->isVisible() || AwaitsFirstPaint(window))
        return;
    HoldUntilPainted(window);
    m_holdLimit.start(limitMs);
}

bool IdleSteps::AwaitsFirstPaint(const QWidget *window)
{
    return window->isVisible() && !(window->windowHandle() && window->windowHandle()->isExposed());
}

namespace {
// Watches one window until it is on the screen, hidden or gone; lives below the caller's context.
class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWidget *window, QObject *context, std::function<void()> then)
        : QObject(context), m_window(window), m_native(window->windowHandle()), m_then(std::move(then))
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this] { Done(); });
        if (m_native) {
            m_native->installEventFilter(this);
            connect(m_native, &QObject::destroyed, this, [this] { Done(); });
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool exposed = watched == m_native && event->type() == QEvent::Expose && m_native->isExposed();
        const bool painted = watched == m_window && (event->type() == QEvent::Paint || event->type() == QEvent::Hide);
        if (exposed || painted)
            Done();
        return false;
    }

private:
    void Done()
    {
        if (m_done)
            return;
        m_done = true;
        if (m_window)
            m_window->removeEventFilter(this);
        if (m_native)
            m_native->removeEventFilter(this);
        // Queued: the exposure's paint comes first.
        QMetaObject::invokeMethod(parent(), m_then, Qt::QueuedConnection);
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QPointer<QWindow> m_native;
    std::function<void()> m_then;
    bool m_done = false;
};
} // namespace

void IdleSteps::WhenOnScreen(QWidget *window, QObject *context, std::function<void()> then)
{
    if (!window || !context)
        return;
    if (!AwaitsFirstPaint(window)) {
        QMetaObject::invokeMethod(context, then, Qt::QueuedConnection);
        return;
    }
    new ExposeWatch(window, context, std::move(then));
}

void IdleSteps::Release()
{
    qApp->removeEventFilter(this);
    m_heldBy = nullptr;
    m_holdLimit.stop();
    // A zero timer started during the paint fires after it.
    if (!m_steps.isEmpty())
        m_timer.start(0);
}

bool IdleSteps::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    // A window not shown yet can be painted for a late expose of an earlier native window.
    const QWidget *window = static_cast<QWidget *>(watched)->window();
    if (!m_heldBy || (window == m_heldBy && window->isVisible()))
        Release();
    return false;
}

void IdleSteps::Clear()
{
    ++m_clears;
    m_steps.clear();
    m_timer.stop();
}

void IdleSteps::RunAll()
{
    m_timer.stop();
    while (!m_steps.isEmpty()) {
        const Step step = m_steps.takeFirst();
        while (step()) {
        }
    }
}

IdleSteps::Pause::Pause(IdleSteps *steps) : m_steps(steps)
{
    if (m_steps)
        ++m_steps->m_pauses;
}

IdleSteps::Pause::~Pause()
{
    if (!m_steps || --m_steps->m_pauses > 0)
        return;
    if (!m_steps->m_steps.isEmpty() && !m_steps->IsHeld())
        m_steps->m_timer.start(0);
}

void IdleSteps::RunOne()
{
    // Started again when the last pause ends.
    if (m_steps.isEmpty() || IsHeld() || IsPaused())
        return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_timer.start(BusyRetryMs);
        return;
    }
    RunNext();
    if (!m_steps.isEmpty())
        m_timer.start(0);
}

bool IdleSteps::RunNext()
{
    if (m_steps.isEmpty())
        return false;
    // Taken out while it runs: a step may add or clear steps.
    const Step step = m_steps.takeFirst();
    const int clears = m_clears;
    if (step() && clears == m_clears)
        m_steps.prepend(step);
    return true;
}

IdleSteps::Step IdleSteps::PolishBelow(QWidget *root, int perStep)
{
    struct Pending {
        QPointer<QWidget> root;
        QList<QPointer<QWidget>> widgets;
        bool listed = false;
    };
    auto pending = std::make_shared<Pending>();
    pending->root = root;
    return [pending, perStep] {
        if (!pending->root || pending->root->isVisible())
            return false;
        if (!pending->listed) {
            pending->listed = true;
            const QList<QWidget *> below = pending->root->findChildren<QWidget *>();
            // Listed parents first: taken from the end, children come first.
            for (QWidget *w : below)
                pending->widgets.append(w);
            return !pending->widgets.isEmpty();
        }
        for (int done = 0; done < perStep && !pending->widgets.isEmpty();) {
            const QPointer<QWidget> w = pending->widgets.takeLast();
            if (w) {
                w->ensurePolished();
                ++done;
            }
        }
        return !pending->widgets.isEmpty();
    };
}
