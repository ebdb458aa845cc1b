/*
 * Stores a preferred size and tells the layout when it changes.
 */
#include "QWidgetE.h"

QWidgetE::QWidgetE(QWidget *parent)
    : QWidget(parent)
{
}

void QWidgetE::setSizeHint(const QSize &size)
{
    m_size = size;
    updateGeometry();
}
