#pragma once
// An opened design whose ERTC takes an unusable HEXT, checked alike on every page family: the page
// fixture of each test file offers the same few calls.

#include "ClockFiles.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

// Rows per page kind: the ERTC alone takes HEXT, the same with the window holding the questions,
// and the system clock taking it too.
inline void AddErtcOpeningRows(const std::vector<std::pair<int, const char *>> &kinds)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sclkselect");
    QTest::addColumn<bool>("held");
    for (const auto &kind : kinds) {
        QTest::newRow(qPrintable(QString(kind.second) + " ertc alone")) << kind.first << "2" << false;
        QTest::newRow(qPrintable(QString(kind.second) + " ertc alone, held")) << kind.first << "2" << true;
        QTest::newRow(qPrintable(QString(kind.second) + " sclk too")) << kind.first << "0" << false;
    }
}

// The refused HEXT is told once, also after held questions are let go, and the ERTC box shows 0.
template <class Page>
void CheckErtcHextOnOpening()
{
    QFETCH(int, kind);
    QFETCH(QString, sclkselect);
    QFETCH(bool, held);
    Page p(kind);
    p.page->SetHextEnable(true);
    QTemporaryDir dir;
    if (held)
        p.page->HoldQuestions(true);
    p.page->LoadClockConfig(ClockFile(dir, "<rtcsel>2</rtcsel><rtcdiv>2</rtcdiv><hext>30</hext><pllrcs>1</pllrcs>"
                                           "<sclkselect>" + sclkselect + "</sclkselect>"));
    if (held) {
        QVERIFY(p.messages.messages.isEmpty());
        p.page->HoldQuestions(false);
    }
    QCOMPARE(p.Said(), QStringList{"hext input error!"});
    QCOMPARE(p.Text("toertc_LineEdit"), QString("0"));
    QCOMPARE(p.Model().rtcSelect, 2);
}
