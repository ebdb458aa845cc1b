#include "FirstPaintPages.h"

#include "PagePopulate.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QPlatformSurfaceEvent>
#include <QScreen>

#include <thread>

namespace FirstPaintPages {

namespace {
// Maps the pixels' pages and reads one byte of each, so that the first paint writes to pages the
// process has already touched: on a virtual machine the first touch of a page from user space
// costs about 5 microseconds more even when the kernel has mapped it (a maximised window: 6-7 ms).
void TouchPages(const uchar *from, std::size_t length)
{
    PagePopulate::Map(const_cast<uchar *>(from), length);
    const std::size_t page = 4096;
    unsigned sum = 0;
    for (std::size_t at = 0; at < length; at += page)
        sum += static_cast<const volatile uchar *>(from)[at];
    (void)sum;
}

// Waits for the window's native window (made when it is first shown), then for its first expose,
// which is what paints it first; gone after that. Ahead, from just after the show on, the pixels
// are prepared on a helper thread while this one goes on with the window's layout; the expose
// waits for it, as does anything that could free the pixels before (a hide, the native window's
// end, the watcher's end).
class Watcher : public QObject
{
public:
    Watcher(QWidget *window, When when)
        : QObject(window)
        , m_window(window)
        , m_ahead(when == When::WhileShowing)
    {
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(this);
        window->installEventFilter(this);
    }
    ~Watcher() override { Join(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Show) {
                if (QWindow *handle = m_window->windowHandle()) {
                    handle->removeEventFilter(this);
                    handle->installEventFilter(this);
                    if (!m_ahead)
                        return false;
                    // Once the work that showed the window is done: a window it closes after the
                    // show (the start page, for the design window) frees its own pixels first.
                    QTimer::singleShot(0, this, [this] {
                        if (!m_exposed && m_window && m_window->isVisible())
                            PreparePixels();
                    });
                } else {
                    m_window->removeEventFilter(this);
                    deleteLater();
                }
            } else if (event->type() == QEvent::Hide) {
                Join();
            }
        } else if (event->type() == QEvent::PlatformSurface
                   && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                          == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            Join();
        } else if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (m_window)
                m_window->removeEventFilter(this);
            m_exposed = true;
            Join();
            // The size may have changed since the show (a window manager's own size).
            if (const QImage *pixels = Pixels(); pixels && pixels->constBits() != m_prepared)
                PagePopulate::Map(const_cast<uchar *>(pixels->constBits()), std::size_t(pixels->sizeInBytes()));
            deleteLater();
        }
        return false;
    }

private:
    // The size the window's first paint will have. A maximised window gets the screen's available
    // area less its frame, often only after the work that showed it (the platform's geometry
    // change comes later): pixels prepared at the size it had before would be made again at its
    // first paint, the two sets held together for a moment where the new ones are made first.
    QSize ExpectedSize() const
    {
        QWindow *handle = m_window->windowHandle();
        if (!m_exposed && handle && m_window->isMaximized()) {
            if (const QScreen *screen = handle->screen())
                return screen->availableGeometry().size().shrunkBy(handle->frameMargins());
        }
        return m_window->size();
    }

    // The window's backing store at the size the first paint gives it.
    const QImage *Pixels()
    {
        QBackingStore *store = m_window ? m_window->backingStore() : nullptr;
        if (!store)
            return nullptr;
        const QSize size = ExpectedSize();
        if (store->size() != size)
            store->resize(size);
        QPaintDevice *device = store->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return nullptr;
        return static_cast<const QImage *>(device);
    }

    void PreparePixels()
    {
        Join();
        const QImage *pixels = Pixels();
        if (!pixels || pixels->sizeInBytes() <= 0)
            return;
        m_prepared = pixels->constBits();
        m_touching = std::thread(TouchPages, m_prepared, std::size_t(pixels->sizeInBytes()));
    }

    void Join()
    {
        if (m_touching.joinable())
            m_touching.join();
    }

    QPointer<QWidget> m_window;
    std::thread m_touching;
    const uchar *m_prepared = nullptr;
    bool m_ahead;
    bool m_exposed = false;
};
} // namespace

void Prepare(QWidget *window, When when)
{
    if (window && window->isWindow())
        new Watcher(window, when);
}

} // namespace FirstPaintPages
