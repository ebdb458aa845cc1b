#pragma once

#include <QSize>
#include <QWidget>

// A plain widget whose preferred size is set by its owner; the scroll areas and the page
// container use it so that the window decides their widths.
class QWidgetE : public QWidget
{
    Q_OBJECT
public:
    explicit QWidgetE(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    void setPreferredSize(const QSize &size) { m_size = size; updateGeometry(); }

    QSize m_size;   // invalid until the owner sets it
};
