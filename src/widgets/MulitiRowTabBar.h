#pragma once

#include <QFont>
#include <QMap>
#include <QWidget>

class FlowLayout;
class QButtonGroup;
class QPushButton;

// A tab bar of checkable buttons that wraps into as many rows as the width needs.
class MulitiRowTabBar : public QWidget
{
    Q_OBJECT
public:
    explicit MulitiRowTabBar(QWidget *parent = nullptr);

    // Tabs are appended: callers pass the current number of tabs as the index.
    void insertTab(int index, const QString &text);
    void setCurrentIndex(int index);
    int currentIndex() const { return m_currentIndex; }
    QString tabText(int index) const;
    int count() const { return m_buttons.size(); }
    QPushButton *button(int index) const { return m_buttons.value(index); }
    // Font of the buttons created from now on.
    void setTabFont(const QFont &font) { m_font = font; }

    static QString TabStyle();

signals:
    void sig_tabClicked(int index);

public slots:
    void onButtonClicked(int index);
    void clear();

private:
    FlowLayout *m_layout;
    QMap<int, QPushButton *> m_buttons;
    QButtonGroup *m_group;
    QFont m_font;
    int m_currentIndex = 0;
};
