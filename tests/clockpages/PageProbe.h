#pragma once

#include "clock/pages/VN48MCUPLL.h"
#include "widgets/CustomComboBox1.h"
#include "TestDoubles.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegExp>
#include <QRadioButton>
#include <QSignalSpy>
#include <QXmlStreamWriter>

#include <memory>

// The proxy that puts a widget on the drawing: the one of its holder (or of the widget itself).
inline QGraphicsProxyWidget *ProxyHolding(QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (QGraphicsProxyWidget *proxy = widget->graphicsProxyWidget())
            return proxy;
    return nullptr;
}

// Reads and drives a clock page's widgets by their names, as the user sees and types them.
struct PageProbe {
    virtual ~PageProbe() = default;
    virtual VN48MCUPLL &Probed() = 0;

    template <typename T>
    T *W(const char *name) { return Probed().W<T>(name); }
    CustomComboBox1 *Combo(const char *name) { return W<CustomComboBox1>(name); }
    QLineEdit *Edit(const char *name) { return W<QLineEdit>(name); }
    QRadioButton *Radio(const char *name) { return W<QRadioButton>(name); }
    QString Text(const char *name)
    {
        if (auto *edit = W<QLineEdit>(name))
            return edit->text();
        return W<QLabel>(name)->text();
    }
    QColor TextColor(const char *name)
    {
        QWidget *w = Probed().Widget(name);
        return w->palette().color(qobject_cast<QLabel *>(w) ? QPalette::WindowText : QPalette::Text);
    }
    // Types into a line edit and presses Enter.
    void Enter(const char *name, const QString &text)
    {
        QLineEdit *edit = Edit(name);
        edit->setText(text);
        emit edit->returnPressed();
    }
    // The keys of the saved element with their values, in their order ("rtcsel=0 rtcdiv=2 ...").
    QString SavedKeys()
    {
        QStringList keys;
        const QString saved = Saved();
        QRegExp child("<([a-z0-9]+)>([^<]*)<");
        for (int at = 0; (at = child.indexIn(saved, at)) >= 0; at += child.matchedLength())
            keys << child.cap(1) + "=" + child.cap(2);
        return keys.join(' ');
    }
    // The clock-output radio of that code, the I2SF5 source of that index.
    void Clkout(int code) { Radio(qPrintable(QString("clkout_RadioButton_%1").arg(code)))->setChecked(true); }
    void I2sf5(int source) { Radio(qPrintable(QString("i2sf5clocksel_RadioButton_%1").arg(source)))->setChecked(true); }
    // HEXT pins on with the typed crystal applied.
    void Hext(const QString &mhz)
    {
        Probed().SetHextEnable(true);
        Enter("hext_LineEdit", mhz);
    }
    QString Saved()
    {
        QString xml;
        QXmlStreamWriter writer(&xml);
        Probed().SaveClockConfig(QString(), &writer);
        return xml;
    }
};

// Makes a page of that class, for a fixture of a larger group of pages.
template <class P>
VN48MCUPLL *MakePage()
{
    return new P;
}

// A page of one of a series pair, made after the message seam is recorded, with its error signal
// watched.
template <typename First, typename Second>
struct RecordedPage : PageProbe {
    explicit RecordedPage(bool second) : page(second ? static_cast<VN48MCUPLL *>(new Second) : new First) {}
    // A page of a larger group, made by `make` once the seam is recorded.
    explicit RecordedPage(VN48MCUPLL *(*make)()) : page(make()) {}

    RecordingMessageService messages;
    std::unique_ptr<VN48MCUPLL> page;
    QSignalSpy errors{page.get(), SIGNAL(SendClockHaveErrorSignal(bool))};

    VN48MCUPLL &Probed() override { return *page; }
    ClockTreeModel &Model() { return page->Model(); }
    bool LastError() { return !errors.isEmpty() && errors.last().at(0).toBool(); }
    QStringList Said() const
    {
        QStringList out;
        for (const QString &text : messages.texts())
            out << text.section('\n', 0, 0);
        return out;
    }
};
