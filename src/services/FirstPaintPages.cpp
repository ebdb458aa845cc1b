#include "FirstPaintPages.h"

#include "PagePopulate.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace FirstPaintPages {

namespace {
// Waits for the window's native window (made when it is first shown), then for its first expose,
// which is what paints it first; gone after that.
class Watcher : public QObject
{
public:
    explicit Watcher(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(this);
        else
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            if (QWindow *handle = m_window->windowHandle())
                handle->installEventFilter(this);
            else
                deleteLater();
        } else if (watched != m_window && event->type() == QEvent::Expose
                   && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            MapPixels();
            deleteLater();
        }
        return false;
    }

private:
    void MapPixels()
    {
        QBackingStore *store = m_window ? m_window->backingStore() : nullptr;
        if (!store)
            return;
        // The size the first paint gives the store, and no other.
        const QSize size = m_window->size();
        if (store->size() != size)
            store->resize(size);
        QPaintDevice *device = store->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return;
        const QImage *pixels = static_cast<const QImage *>(device);
        PagePopulate::Map(const_cast<uchar *>(pixels->constBits()), std::size_t(pixels->sizeInBytes()));
    }

    QPointer<QWidget> m_window;
};
} // namespace

void Prepare(QWidget *window)
{
    if (window && window->isWindow())
        new Watcher(window);
}

} // namespace FirstPaintPages
