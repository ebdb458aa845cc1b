#pragma once

#include <QSize>
#include <QWidget>

// A plain widget whose preferred size is the size its owner stores; invalid until set, so
// that by default the layout decides.
class QWidgetE : public QWidget
{
    Q_OBJECT
public:
    explicit QWidgetE(QWidget *parent = nullptr);

    QSize sizeHint() const override { return m_size; }
    void setSizeHint(const QSize &size);

private:
    QSize m_size;
};
