#pragma once
// The I2SF5 choice made while I2SF5 is not configured, checked alike on every page family that
// has the selector: the page fixture of each test file offers the same few calls.

#include "ClockFiles.h"
#include "clock/ClockView.h"

#include <QColor>
#include <QTemporaryDir>
#include <QTest>

// The sclk source chosen with I2SF5 off shows its clock (`shown`, `mhz`) in the grey box and is
// the clock the page answers for I2SF5; a design holding the choice opens showing it, and once
// I2SF5 is configured the display shows it as before.
template <class Page>
void CheckI2sf5ChoiceWhileOff(int kind, const QString &shown, double mhz)
{
    QTemporaryDir dir;
    Page p(kind);
    p.I2sf5(1);
    QVERIFY(!p.Edit("i2sf5_LineEdit")->isEnabled());
    QCOMPARE(p.Text("i2sf5_LineEdit"), shown);
    QCOMPARE(p.page->GetIPClock("I2SF5"), p.Model().sclk);
    const QString saved = p.Saved();
    const int from = saved.indexOf("<ClockConfiguration>") + QString("<ClockConfiguration>").size();
    const QString element = saved.mid(from, saved.indexOf("</ClockConfiguration>") - from);
    QVERIFY(element.contains("<i2sf5clocksel>1</i2sf5clocksel>"));

    Page opened(kind);
    opened.page->LoadClockConfig(ClockFile(dir, element));
    QCOMPARE(opened.Text("i2sf5_LineEdit"), shown);
    QCOMPARE(opened.page->GetIPClock("I2SF5"), opened.Model().sclk);
    QVERIFY(opened.page->TakeLoadNotes().isEmpty());
    opened.page->SetI2SF5Enable(true);
    QCOMPARE(opened.Text("i2sf5_LineEdit"), shown);
    QCOMPARE(opened.TextColor("i2sf5_LineEdit"), QColor(Qt::darkGreen));
    QCOMPARE(opened.page->GetIPClock("I2SF5"), mhz);
    QCOMPARE(ClockView(opened.Model()).GetI2SF5ClockSource(), QString("CRM_I2SF5_CLOCK_SOURCE_SCLK"));
    QVERIFY(opened.messages.messages.isEmpty());
}
