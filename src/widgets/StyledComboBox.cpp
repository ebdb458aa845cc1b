#include "StyledComboBox.h"

#include <QEvent>
#include <QListView>

StyledComboBox::StyledComboBox(QWidget *parent, ListMaker makeList)
    : QComboBox(parent)
    , m_makeList(std::move(makeList))
{
}

QAbstractItemView *StyledComboBox::view() const
{
    MakeList();
    return QComboBox::view();
}

void StyledComboBox::MakeList() const
{
    if (!m_waiting)
        return;
    m_waiting = false;
    auto *self = const_cast<StyledComboBox *>(this);
    self->setView(m_makeList ? m_makeList() : new QListView);
    // What the box skipped while it had no list: the list takes the box's style and font, and
    // the box works out its size again.
    QEvent style(QEvent::StyleChange);
    self->QComboBox::changeEvent(&style);
    QEvent font(QEvent::FontChange);
    self->QComboBox::changeEvent(&font);
}

void StyledComboBox::changeEvent(QEvent *event)
{
    // QComboBox answers a style or font change by making its list (to restyle it); without a
    // list only the box itself is updated, and MakeList catches the list up.
    if (m_waiting && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)) {
        // Sizes the box worked out before are out of date now; only the list's catching up
        // makes it work them out again.
        m_stale = m_sized;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

QSize StyledComboBox::sizeHint() const
{
    MakeListForSize();
    return QComboBox::sizeHint();
}

QSize StyledComboBox::minimumSizeHint() const
{
    MakeListForSize();
    return QComboBox::minimumSizeHint();
}

void StyledComboBox::MakeListForSize() const
{
    if (m_stale)
        MakeList();
    m_sized = true;
}

void StyledComboBox::showPopup()
{
    MakeList();
    QComboBox::showPopup();
}
