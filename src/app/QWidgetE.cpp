/*
 * Hands layouts the size its owner stored as the preferred one.
 */
#include "QWidgetE.h"

QWidgetE::QWidgetE(QWidget *parent) : QWidget(parent) {}

QSize QWidgetE::sizeHint() const
{
    return m_size;
}
