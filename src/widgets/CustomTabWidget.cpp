/*
 * Joins a tab bar and a stack of pages that share one index: page i belongs to tab i, so insertion
 * and clearing must change both. A click on the bar switches the page and is then announced; a
 * switch made in code goes to bar and stack without that signal. Texts, icons and fonts live in
 * the bar alone.
 */
#include "CustomTabWidget.h"

#include "MulitiRowTabBar.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

CustomTabWidget::CustomTabWidget(QWidget *parent)
    : QWidget(parent)
    , m_tabBar(new MulitiRowTabBar(this))
    , m_stack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addItem(new QSpacerItem(20, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addWidget(m_stack);
    connect(m_tabBar, &MulitiRowTabBar::sig_tabClicked, this, &CustomTabWidget::onButtonClicked);
}

void CustomTabWidget::insertTab(int index, QWidget *page, const QString &text)
{
    m_tabBar->insertTab(index, text);
    m_stack->insertWidget(index, page);
    // Inserting at or before the current page moves the stack's current index up by one. This
    // restores the index, not the page: with index 0 current, a page inserted at 0 becomes the one
    // shown.
    m_stack->setCurrentIndex(m_currentIndex);
}

int CustomTabWidget::count() const
{
    return m_tabBar->count();
}

void CustomTabWidget::setCurrentIndex(int index)
{
    // An index outside the stack leaves the current tab as it is.
    if (index < 0 || index >= m_stack->count())
        return;
    m_currentIndex = index;
    m_tabBar->setCurrentIndex(index);
    m_stack->setCurrentIndex(index);
}

void CustomTabWidget::onButtonClicked(int index)
{
    // The index is stored and the page switched before the signal, so a slot already finds the new
    // page current.
    m_currentIndex = index;
    m_stack->setCurrentIndex(index);
    emit tabBarClicked(index);
}

void CustomTabWidget::setTabText(int index, const QString &text)
{
    if (QPushButton *b = m_tabBar->button(index))
        b->setText(text);
}

void CustomTabWidget::setTabIcon(int index, const QIcon &icon)
{
    if (QPushButton *b = m_tabBar->button(index))
        b->setIcon(icon);
}

QIcon CustomTabWidget::tabIcon(int index) const
{
    const QPushButton *b = m_tabBar->button(index);
    return b ? b->icon() : QIcon();
}

QString CustomTabWidget::tabText(int index) const
{
    return m_tabBar->tabText(index);
}

void CustomTabWidget::setTabFont(const QFont &font)
{
    m_tabBar->setTabFont(font);
}

void CustomTabWidget::setTabVisible(int index, bool visible)
{
    if (index < 0 || index >= m_stack->count())
        return;
    QWidget *page = m_stack->widget(index);
    // The stack shows only its current page; a page that is not current stays hidden until chosen.
    if (!visible)
        page->hide();
    else if (m_stack->currentIndex() == index)
        page->show();
    if (QPushButton *b = m_tabBar->button(index))
        b->setVisible(visible);
}

void CustomTabWidget::clear()
{
    m_tabBar->clear();
    // The current page goes last: taking it first would show the next one, and a page shown is
    // a page built.
    QWidget *current = m_stack->currentWidget();
    // Counting down keeps the indexes still to be visited valid, as each removal shifts the later
    // pages. Removed pages are not deleted: they remain children of the stack until someone
    // deletes or reparents them.
    for (int i = m_stack->count() - 1; i >= 0; --i)
        if (m_stack->widget(i) != current)
            m_stack->removeWidget(m_stack->widget(i));
    if (current)
        m_stack->removeWidget(current);
    m_currentIndex = 0;
}

// Null when no page has this index.
QWidget *CustomTabWidget::widget(int index) const
{
    return m_stack->widget(index);
}

int CustomTabWidget::indexOf(QWidget *page) const
{
    return m_stack->indexOf(page);
}
