#pragma once

#include <QIcon>
#include <QWidget>

class MulitiRowTabBar;
class QStackedWidget;

// Pages under a multi-row bar of tab buttons; used by the peripheral and middleware pages.
class CustomTabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CustomTabWidget(QWidget *parent = nullptr);

    void insertTab(int index, QWidget *page, const QString &text);
    int count() const;
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    void setTabText(int index, const QString &text);
    void setTabIcon(int index, const QIcon &icon);
    QIcon tabIcon(int index) const;
    QString tabText(int index) const;
    void setTabFont(const QFont &font);
    void setTabVisible(int index, bool visible);
    // Removes every tab; the pages are kept (they stay children of the stack).
    void clear();

    QWidget *widget(int index) const;
    // The index of the page's tab; -1 when the page has none.
    int indexOf(QWidget *page) const;
    MulitiRowTabBar *tabBar() const { return m_tabBar; }

signals:
    void tabBarClicked(int index);

public slots:
    void onButtonClicked(int index);

private:
    MulitiRowTabBar *m_tabBar;
    QStackedWidget *m_stack;
    int m_currentIndex = 0;
};
