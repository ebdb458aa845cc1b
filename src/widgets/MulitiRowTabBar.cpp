/*
 * Keeps push buttons that act as tabs, held in a map by tab index, in a FlowLayout for wrapping
 * and in a QButtonGroup for clicks. A click goes from the group to onButtonClicked, which records
 * the index and emits sig_tabClicked; setCurrentIndex moves the checked state without that signal.
 * A tab's map key and its group id have to agree, since the id is what a click reports.
 */
#include "MulitiRowTabBar.h"

#include "FlowLayout.h"

#include <QButtonGroup>
#include <QPushButton>

MulitiRowTabBar::MulitiRowTabBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new FlowLayout(this, 0, 0, 3))
    , m_group(new QButtonGroup(this))
{
    connect(m_group, &QButtonGroup::idClicked, this, &MulitiRowTabBar::onButtonClicked);
}

QString MulitiRowTabBar::TabStyle()
{
    // 130 pixels between the margins as before, wider for a longer text (the flow wraps the row):
    // a long tab name is never cut at its edges.
    return QStringLiteral(
        "QPushButton{background: rgb(85, 126, 191); color:white; min-width:114px; height: 27px; "
        "padding-left: 8px; padding-right: 8px; "
        "border-top-left-radius:3px; border-top-right-radius:3px; margin-left: 3px}"
        "QPushButton::checked{background: rgb(35, 184, 198); color:white; min-width:114px; height: 27px; "
        "padding-left: 8px; padding-right: 8px; "
        "border-top-left-radius:3px; border-top-right-radius:3px; margin-left: 3px}");
}

void MulitiRowTabBar::insertTab(int index, const QString &text)
{
    auto *button = new QPushButton(this);
    button->setFont(m_font);
    button->setText(text);
    button->setCheckable(true);
    button->setStyleSheet(TabStyle());
    // The id is the count before this tab enters the map: the third tab gets 2, which is also its
    // key when tabs are appended.
    m_group->addButton(button, m_buttons.size());
    m_buttons.insert(index, button);
    m_layout->addWidget(button);

    // On an empty bar this leaves 0, so the first tab added starts out checked.
    if (m_currentIndex >= m_buttons.size() || m_currentIndex < 0)
        m_currentIndex = 0;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setChecked(it.key() == m_currentIndex);
}

void MulitiRowTabBar::onButtonClicked(int index)
{
    m_currentIndex = index;
    emit sig_tabClicked(index);
}

void MulitiRowTabBar::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    m_currentIndex = index;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setChecked(it.key() == index);
}

QString MulitiRowTabBar::tabText(int index) const
{
    QPushButton *b = m_buttons.value(index);
    return b ? b->text() : QString();
}

void MulitiRowTabBar::clear()
{
    for (QPushButton *b : qAsConst(m_buttons)) {
        m_layout->removeWidget(b);
        m_group->removeButton(b);
        delete b;
    }
    m_buttons.clear();
    // Back to 0, so that the next first tab is the checked one.
    m_currentIndex = 0;
}
