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
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

QSize StyledComboBox::sizeHint() const
{
    MakeList();
    return QComboBox::sizeHint();
}

QSize StyledComboBox::minimumSizeHint() const
{
    MakeList();
    return QComboBox::minimumSizeHint();
}

void StyledComboBox::showPopup()
{
    MakeList();
    QComboBox::showPopup();
}

void StyledComboBox::showEvent(QShowEvent *event)
{
    MakeList();
    QComboBox::showEvent(event);
}
