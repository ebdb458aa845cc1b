#include "IdleSteps.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {
// While a dialog holds the user, the steps wait and look again this much later.
const int BusyRetryMs = 50;
} // namespace

IdleSteps::IdleSteps(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &IdleSteps::RunOne);
}

void IdleSteps::Add(const Step &step)
{
    m_steps.append(step);
    if (!m_timer.isActive())
        m_timer.start(0);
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

void IdleSteps::RunOne()
{
    if (m_steps.isEmpty())
        return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_timer.start(BusyRetryMs);
        return;
    }
    // Taken out while it runs: a step may add or clear steps.
    const Step step = m_steps.takeFirst();
    const int clears = m_clears;
    if (step() && clears == m_clears)
        m_steps.prepend(step);
    if (!m_steps.isEmpty())
        m_timer.start(0);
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
