/*
 * Exercises ClockTreeModel and the per-kind clock profiles with hand-computed numbers, from the
 * constructor's defaults through forward computation to the searches that turn a wanted clock into
 * PLL factors. Each test builds a model, sets its public fields, calls an update or check method
 * and reads the results back from the same fields. The field sclk plays two parts: the forward
 * update writes it, while UpdateFromSclk reads it as the target and then overwrites it with the
 * clock actually reached. Table-driven tests get their rows from the matching _data function, and
 * a randomised test at the end feeds extreme values through the same methods.
 */
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockKindProfile.h"
#include "clock/ClockTreeModel.h"

#include <QElapsedTimer>
#include <QTest>

#include <limits>

namespace {

// Model with the system clock from an 8 MHz HEXT through the PLL.
ClockTreeModel pllFromHext(int kind)
{
    // The constructor leaves sclkSelect at 2 (HICK) and pllMode at 1. Both have to change here:
    // sclkSelect 1 makes the system clock follow the PLL, and the Multiplier group is driven with
    // pllMode 0, while the M/N and Mode groups use 1.
    ClockTreeModel m(kind);
    m.hextEnabled = true;
    m.sclkSelect = 1;
    m.pllSource = 0;
    m.pllMode = ClockProfileOf(kind).group == PllGroup::Multiplier ? 0 : 1;
    return m;
}

// A system-clock search from the same factors every time, so a row shows what the search chose.
ClockTreeModel SearchFrom(int kind, double hext, double wanted)
{
    // The start factors double as markers. A factor search that ends with pllMult still 20 did not
    // touch the multiplier, and a multiplier search that ends with M 2, N 100 and FR 2 left the
    // M/N factors alone.
    ClockTreeModel m = pllFromHext(kind);
    m.hext = hext;
    m.pllMult = 20;
    m.pllMs = 2;
    m.pllNs = 100;
    m.pllFr = 2;
    m.pllFp = 2;
    m.sclk = wanted;
    return m;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its table. The column names and types given to addColumn must match the QFETCH and QTEST
// uses in the test, or the run fails at run time, not at compile time.
class TestClockTreeModel : public QObject
{
    Q_OBJECT
private slots:
    // ---- defaults and kinds ----

    void defaultsOfEveryKind_data()
    {
        // The rows cover the 23 kinds with a clock page plus kind 0 and C536, which have a maximum
        // of 0. A new kind needs a row here, in kindGroupsOfEveryKind_data and in the kind list of
        // anyValuesStayDefined.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("maxSclk");
        const struct {
            const char *name;
            int kind;
            int max;
        } rows[] = {
            {"unknown", 0, 0},   {"C536", 2, 0},    {"C570", 4, 200},   {"C574", 5, 150},   {"C536E", 7, 240},
            {"C539", 8, 240},    {"C610", 9, 120},  {"C650", 13, 288},  {"C652", 14, 288},  {"C620", 15, 96},
            {"E033", 16, 80},    {"RX574", 17, 150}, {"C618", 18, 150}, {"C516", 19, 216},  {"C512", 20, 216},
            {"C680", 21, 192},   {"C681", 22, 192}, {"C683", 23, 192},  {"V536E", 24, 200}, {"D240", 25, 180},
            {"D244", 26, 180},   {"V618", 29, 150}, {"C697", 30, 216},  {"C611", 33, 180},  {"C615", 34, 180},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.kind << r.max;
    }
    void defaultsOfEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(int, maxSclk);
        // The model is const because the constructor alone must produce every value below; no
        // update runs first. The defaults do not depend on the kind, apart from the maximum system
        // clock.
        const ClockTreeModel m(kind);
        QCOMPARE(m.chipKind, kind);
        QCOMPARE(m.GetMaxSclk(), maxSclk);
        QCOMPARE(m.lick, 40.0);
        QCOMPARE(m.lext, 32.768);
        QCOMPARE(m.hext, 8.0);
        QCOMPARE(m.hick, 48.0);
        QVERIFY(!m.lextBypass && !m.hextBypass);
        QCOMPARE(m.rtcSelect, 0);
        QCOMPARE(m.sclkHextDiv, 1);
        QCOMPARE(m.sclkHickDiv, 1);
        QCOMPARE(m.pllHextDiv, 0);
        QCOMPARE(m.pllSource, 0);
        QCOMPARE(m.pllMs, 2);
        QCOMPARE(m.pllNs, 192);
        QCOMPARE(m.pllFr, 8);
        QCOMPARE(m.pllFp, 2);
        QCOMPARE(m.pllFu, 18);
        // Selector 2 takes the system clock from HICK, 0 takes HEXT directly and 1 takes the PLL.
        // Tests that leave this field alone therefore run without the PLL as the system clock
        // source.
        QCOMPARE(m.sclkSelect, 2);
        QCOMPARE(m.ahbDiv, 1);
        QCOMPARE(m.apb1Div, 1);
        QCOMPARE(m.apb2Div, 1);
        QCOMPARE(m.apb3Div, 1);
        QCOMPARE(m.systickDiv, 8);
        QCOMPARE(m.apb1TmrMult, 1);
        QCOMPARE(m.apb2TmrMult, 1);
        QVERIFY(!m.adcEnabled && !m.usbEnabled);
        QCOMPARE(m.adcDiv, 2);
        QCOMPARE(m.usbDiv, 1.0);
        QCOMPARE(m.clkout1Div1, 1);
        QCOMPARE(m.clkout1Div2, 1);
        QCOMPARE(m.clkout2Div1, 1);
        QCOMPARE(m.clkout2Div2, 1);
        QCOMPARE(m.clkout1Select, 0);
        QCOMPARE(m.clkout2Select, 0);
        QCOMPARE(m.clkoutDiv, 1);
        QCOMPARE(m.clkoutPin, 0);
        QCOMPARE(m.clkoutSelect, 0);
        QVERIFY(!m.usart1Enabled && !m.usart2Enabled && !m.usart3Enabled);
        QVERIFY(!m.i2c1Enabled && !m.i2sf5Enabled);
        QVERIFY(!m.can1Enabled && !m.can2Enabled && !m.can3Enabled);
        QCOMPARE(m.pllMode, 1);
        QCOMPARE(m.usart1ClockSelect + m.usart2ClockSelect + m.usart3ClockSelect, 0);
        QCOMPARE(m.i2c1ClockSelect + m.adcClockSelect + m.i2sf5ClockSelect, 0);
        QCOMPARE(m.can1ClockSelect + m.can2ClockSelect + m.can3ClockSelect, 0);
        // Derived clocks stay 0 until an update computes them. hickSystemClock relies on this when
        // it expects an untouched PLL clock of 0.
        for (double derived : {m.pllClock, m.sclk, m.ahbClock, m.apb1Clock, m.apb1TmrClock, m.apb2Clock,
                               m.apb3Clock, m.apb2TmrClock, m.adcClock, m.usbClock})
            QCOMPARE(derived, 0.0);
    }

    // Ties the series table to the profile table in both directions: each listed series other than
    // C536 must find a usable profile, and the equal counts catch a profile that no series uses.
    void everySeriesWithAPageHasAProfile()
    {
        int count = 0;
        const SeriesKind *series = SeriesKindTable(&count);
        int withPage = 0;
        for (int i = 0; i < count; ++i) {
            const ClockKindProfile &p = ClockProfileOf(series[i].kind);
            // C536 is the one listed series without a clock page, so it must resolve to the group
            // None and is left out of the count.
            if (series[i].kind == CHIP_C536) {
                QCOMPARE(p.group, PllGroup::None);
                continue;
            }
            ++withPage;
            QVERIFY2(p.group != PllGroup::None, series[i].series);
            // The stepCount test comes first because an empty step list would otherwise index
            // steps at -1. The Comment step has to be the last one of each profile.
            QVERIFY2(p.stepCount > 0 && p.steps[p.stepCount - 1] == ClockStep::Comment, series[i].series);
        }
        int profiles = 0;
        ClockProfiles(&profiles);
        QCOMPARE(profiles, withPage);
        // The fixed number catches a loss that hits both tables at once, where the comparison of
        // the two counts would still hold.
        QCOMPARE(withPage, 23);
    }

    // The kind groups of the clock rules, one row per kind with a clock page.
    void kindGroupsOfEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("sclkDividers");
        QTest::addColumn<bool>("halvedPll");
        QTest::addColumn<bool>("hasUsb");
        QTest::addColumn<bool>("hasApb3");
        QTest::addColumn<double>("vcoLimit");
        // The groups travel through the test table as plain int, a type Qt's test data already
        // knows, and are converted back by comparing against int(p.group).
        const int mult = int(PllGroup::Multiplier), mode = int(PllGroup::Mode), fr = int(PllGroup::MnFr),
                  fpfu = int(PllGroup::MnFpFu);
        const struct {
            const char *name;
            int kind, group;
            bool dividers, halved, usb, apb3;
            double vco;
        } rows[] = {
            {"C570", 4, mult, false, false, true, false, 1000},   {"C574", 5, mode, false, false, true, false, 1000},
            {"C536E", 7, mult, false, false, true, false, 1000},  {"C539", 8, mult, false, false, true, false, 1000},
            {"C610", 9, mode, false, false, false, false, 1000},  {"C650", 13, fr, false, false, true, false, 1200},
            {"C652", 14, fr, false, false, true, false, 1200},    {"C620", 15, mode, false, false, true, false, 1000},
            {"E033", 16, mode, false, false, false, false, 1000}, {"RX574", 17, mode, false, false, true, false, 1000},
            {"C618", 18, fr, true, true, true, false, 1000},      {"C516", 19, fpfu, true, false, true, false, 1000},
            {"C512", 20, fpfu, true, false, true, false, 1000},   {"C680", 21, fpfu, true, false, true, true, 1200},
            {"C681", 22, fpfu, true, false, true, true, 1200},    {"C683", 23, fpfu, true, false, true, true, 1200},
            {"V536E", 24, mult, false, false, true, false, 1000}, {"D240", 25, fr, true, false, true, true, 1000},
            {"D244", 26, fr, true, false, true, true, 1000},      {"V618", 29, fr, true, true, true, false, 1000},
            {"C697", 30, fpfu, true, false, true, false, 1000},   {"C611", 33, mode, false, false, false, true, 1000},
            {"C615", 34, mode, false, false, false, true, 1000},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.kind << r.group << r.dividers << r.halved << r.usb << r.apb3 << r.vco;
    }
    void kindGroupsOfEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(int, group);
        QFETCH(bool, sclkDividers);
        QFETCH(bool, halvedPll);
        QFETCH(bool, hasUsb);
        QFETCH(bool, hasApb3);
        QFETCH(double, vcoLimit);
        const ClockKindProfile &p = ClockProfileOf(kind);
        QCOMPARE(int(p.group), group);
        QCOMPARE(p.sclkDividers, sclkDividers);
        QCOMPARE(p.halvedPll, halvedPll);
        QCOMPARE(p.hasUsb, hasUsb);
        QCOMPARE(p.hasApb3, hasApb3);
        // The false argument asks for the plain limit of the kind. vcoLimitUsbRule covers the
        // lower limit that applies with true and USB enabled.
        QCOMPARE(ClockTreeModel(kind).VcoLimit(false), vcoLimit);

        // HICK reaches the PLL divided by 6 on the M/N kinds and by 12 elsewhere.
        ClockTreeModel m(kind);
        // With the default HICK of 48 MHz the two cases are 48 / 6 = 8 and 48 / 12 = 4. The input
        // clock is computed on request from the fields, so no update is needed before the call.
        m.pllSource = 1;
        const bool mn = group == int(PllGroup::MnFr) || group == int(PllGroup::MnFpFu);
        QCOMPARE(m.GetPllInputClock(), mn ? 8.0 : 4.0);
    }

    // ---- frequency computation ----

    void c536eApbDividersAt240()
    {
        // 8 MHz x 30 gives 240 MHz, too fast for either APB bus, so the update itself raises both
        // dividers from 1 to 2. The timers on a divided bus run at twice the bus clock, which
        // brings them back to 120 x 2 = 240.
        ClockTreeModel m = pllFromHext(CHIP_C536E);
        m.pllMult = 30;
        m.UpdateClockTree();
        QCOMPARE(m.sclk, 240.0);
        QCOMPARE(m.apb1Div, 2);
        QCOMPARE(m.apb2Div, 2);
        QCOMPARE(m.apb1Clock, 120.0);
        QCOMPARE(m.apb2Clock, 120.0);
        QCOMPARE(m.apb1TmrClock, 240.0);
        QCOMPARE(m.apb2TmrClock, 240.0);
    }

    void c618Apb1HalvedAbove120AndPllHalved()
    {
        // The VCO runs at 8 / 1 x 72 = 576 MHz and FR 2 makes that 288, the value kept in
        // pllClock. On a halvedPll kind the system clock is half of pllClock, 144. Mixing up the
        // two would put every clock behind them off by a factor of two.
        ClockTreeModel m = pllFromHext(CHIP_C618);
        m.pllMs = 1;
        m.pllNs = 72;
        m.pllFr = 2;
        m.UpdateClockTree();
        QCOMPARE(m.pllClock, 288.0);
        QCOMPARE(m.sclk, 144.0);
        QCOMPARE(m.apb1Div, 2);
        QCOMPARE(m.apb1Clock, 72.0);
        QCOMPARE(m.apb2Div, 1);
        QCOMPARE(m.apb2Clock, 144.0);
    }

    void apbDividerAboveOneIsKept()
    {
        ClockTreeModel m = pllFromHext(CHIP_C536E);
        m.pllMult = 30;
        // The update corrects a divider of 1 but must not overwrite a slower choice already made:
        // 240 / 4 = 60 for the bus and 60 x 2 = 120 for its timers. Resetting it to 2 would undo a
        // setting the user picked.
        m.apb1Div = 4;
        m.UpdateClockTree();
        QCOMPARE(m.apb1Div, 4);
        QCOMPARE(m.apb1Clock, 60.0);
        QCOMPARE(m.apb1TmrClock, 120.0);
    }

    void hickSystemClock_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("hickToSclk");
        QTest::addColumn<int>("sclkHickDiv");
        QTest::addColumn<double>("sclk");
        // C536E has no system clock dividers, so its sclkHickDiv of 4 is ignored and hickToSclk
        // alone decides between 48 / 6 = 8 and the full 48. C512 has them, and the divider applies
        // after that choice: 48 / 4 = 12 and 8 / 2 = 4.
        QTest::newRow("C536E divided by 6") << int(CHIP_C536E) << 0 << 4 << 8.0;
        QTest::newRow("C536E full 48") << int(CHIP_C536E) << 1 << 4 << 48.0;
        QTest::newRow("C512 48 over divider 4") << int(CHIP_C512) << 1 << 4 << 12.0;
        QTest::newRow("C512 8 over divider 2") << int(CHIP_C512) << 0 << 2 << 4.0;
    }
    void hickSystemClock()
    {
        QFETCH(int, kind);
        QFETCH(int, hickToSclk);
        QFETCH(int, sclkHickDiv);
        QFETCH(double, sclk);
        // A fresh model already has HICK as the system clock source, so the two fields set below
        // are all that varies.
        ClockTreeModel m(kind);
        m.hickToSclk = hickToSclk;
        m.sclkHickDiv = sclkHickDiv;
        m.UpdateClockTree();
        QCOMPARE(m.sclk, sclk);
        QCOMPARE(m.pllClock, 0.0); // nothing needs the PLL
    }

    void pllNotRecomputedWhenUnused()
    {
        ClockTreeModel m(CHIP_C650);
        m.sclkSelect = 0;
        // 123 is a marker no factor setting here would produce. With HEXT as the system clock and
        // no other consumer, the update must neither recompute pllClock from the new N nor clear
        // it, so a stale value may remain in the field while the PLL is idle.
        m.pllClock = 123.0;
        m.pllNs = 100;
        m.UpdateClockTree();
        QCOMPARE(m.sclk, 8.0);
        QCOMPARE(m.pllClock, 123.0);
    }

    void pllInputClock()
    {
        // The two results of 4 MHz arise differently: HICK gives 48 / 12, and HEXT gives 8 / 2
        // through the predivider, which pllHextDiv switches on and hextDiv sizes.
        ClockTreeModel multiplier(CHIP_C536E);
        multiplier.pllSource = 1;
        QCOMPARE(multiplier.GetPllInputClock(), 4.0);
        multiplier.pllSource = 0;
        multiplier.pllHextDiv = 1;
        multiplier.hextDiv = 2;
        QCOMPARE(multiplier.GetPllInputClock(), 4.0);

        ClockTreeModel mn(CHIP_C650);
        mn.pllSource = 1;
        QCOMPARE(mn.GetPllInputClock(), 8.0);
        mn.pllSource = 0;
        mn.pllHextDiv = 1; // no predivider on the M/N kinds
        QCOMPARE(mn.GetPllInputClock(), 8.0);
    }

    void adcClockSource()
    {
        // Both models run at 8 MHz with APB2 divided by 2 and the ADC by 4, so the result shows
        // which bus feeds the ADC: 8 / 4 = 2 from AHB, but 8 / 2 / 4 = 1 from APB2.
        ClockTreeModel c611(CHIP_C611);
        c611.sclkSelect = 0;
        c611.apb2Div = 2;
        c611.adcEnabled = true;
        c611.adcDiv = 4;
        c611.UpdateClockTree();
        QCOMPARE(c611.adcClock, 2.0); // from AHB
        ClockTreeModel c536e(CHIP_C536E);
        c536e.sclkSelect = 0;
        c536e.apb2Div = 2;
        c536e.adcEnabled = true;
        c536e.adcDiv = 4;
        c536e.UpdateClockTree();
        QCOMPARE(c536e.adcClock, 1.0); // from APB2
        // Switching the ADC off makes the next update write 0, so no old clock remains. This
        // differs from pllClock, which keeps its value while unused.
        c536e.adcEnabled = false;
        c536e.UpdateClockTree();
        QCOMPARE(c536e.adcClock, 0.0);
    }

    void pllUsedByConsumers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("consumer");
        QTest::addColumn<bool>("used");
        // The same consumer can count on one kind and not on another: USB uses the PLL on C536E
        // but not on D240, and clock output selector 8 counts on C610 but not on C618. On C650 the
        // single output's fields are ignored in favour of the second output's own pin and
        // selector.
        QTest::newRow("C536E USB from PLL") << int(CHIP_C536E) << "usb" << true;
        QTest::newRow("D240 USB is no PLL consumer") << int(CHIP_D240) << "usb" << false;
        QTest::newRow("C610 clkout PLL/2") << int(CHIP_C610) << "clkout8" << true;
        QTest::newRow("C618 clkout PLL/2 is no consumer") << int(CHIP_C618) << "clkout8" << false;
        QTest::newRow("C618 clkout PLL") << int(CHIP_C618) << "clkout10" << true;
        QTest::newRow("C618 ADC from PLL") << int(CHIP_C618) << "adc" << true;
        QTest::newRow("C611 CAN1 from PLL") << int(CHIP_C611) << "can1" << true;
        QTest::newRow("C680 CAN2 from PCLK") << int(CHIP_C680) << "can2pclk" << true;
        QTest::newRow("C512 I2SF5 from PLLP") << int(CHIP_C512) << "i2sf5" << true;
        QTest::newRow("C650 clock output 2 from PLL") << int(CHIP_C650) << "clkout2" << true;
        QTest::newRow("C650 single clock output ignored") << int(CHIP_C650) << "clkout8" << false;
        QTest::newRow("nothing") << int(CHIP_C536E) << "none" << false;
    }
    void pllUsedByConsumers()
    {
        QFETCH(int, kind);
        QFETCH(QString, consumer);
        QFETCH(bool, used);
        // The system clock stays on HICK, so the PLL can only be in use because of the one
        // consumer switched on below.
        ClockTreeModel m(kind);
        if (consumer == "usb") {
            m.usbEnabled = true;
        } else if (consumer.startsWith("clkout") && consumer != "clkout2") {
            // The digits after the six letters of clkout are the selector, so clkout10 sets 10.
            // The name clkout2 is kept out of this branch because it means the second clock
            // output, not selector 2.
            m.clkoutPin = 1;
            m.clkoutSelect = consumer.mid(6).toInt();
        } else if (consumer == "adc") {
            m.adcEnabled = true;
            m.adcClockSelect = 1;
        } else if (consumer == "can1") {
            m.can1Enabled = true;
            m.can1ClockSelect = 1;
        } else if (consumer == "can2pclk") {
            m.can2Enabled = true;
            m.can2ClockSelect = 2;
        } else if (consumer == "i2sf5") {
            // Enabling the unit is enough on this kind; its selector stays at the default 0, which
            // already takes the PLL.
            m.i2sf5Enabled = true;
        } else if (consumer == "clkout2") {
            m.clkout2Pin = 1;
            m.clkout2Select = 2;
        }
        // IsPllUsed answers from the settings alone, so it gives the right result before any
        // update has run.
        QCOMPARE(m.IsPllUsed(), used);
    }

    void usbFromSclk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("sclk");
        QTest::addColumn<double>("usbDiv");
        QTest::addColumn<int>("pllFu");
        QTest::addColumn<double>("usbClock");
        // The USB divider aims at 48 MHz. 240 / 48 = 5 is above the largest divider, so 4 is taken
        // and USB ends at 60; 120 / 48 = 2.5 shows that half steps exist on C536E.
        QTest::newRow("C536E 240 clamps to 4") << int(CHIP_C536E) << 240.0 << 4.0 << 18 << 60.0;
        QTest::newRow("C536E 144 gives 3") << int(CHIP_C536E) << 144.0 << 3.0 << 18 << 48.0;
        QTest::newRow("C536E 120 gives 2.5") << int(CHIP_C536E) << 120.0 << 2.5 << 18 << 48.0;
        // On the FP/FU kinds FU divides the VCO, not the system clock: 216 x 4 = 864 and 864 / 48
        // = 18. For 180 the VCO is 720, which asks for 15; that is raised to 16 and USB gets 720 /
        // 16 = 45.
        QTest::newRow("C512 216 FP 4 gives FU 18") << int(CHIP_C512) << 216.0 << 1.0 << 18 << 48.0;
        QTest::newRow("C512 180 FU 15 raised to 16") << int(CHIP_C512) << 180.0 << 1.0 << 16 << 45.0;
        // C618 halves the PLL for the system clock, so 144 MHz means a PLL clock of 288 and a
        // divider of 288 / 48 = 6, not 3. On C650, 100 is no multiple of 48, so the divider stays
        // 1 and USB shows 100.
        QTest::newRow("C618 144 gives 6") << int(CHIP_C618) << 144.0 << 6.0 << 18 << 48.0;
        QTest::newRow("C650 not a multiple keeps 1") << int(CHIP_C650) << 100.0 << 1.0 << 18 << 100.0;
    }
    void usbFromSclk()
    {
        QFETCH(int, kind);
        QFETCH(double, sclk);
        QFETCH(double, usbDiv);
        QFETCH(int, pllFu);
        QFETCH(double, usbClock);
        ClockTreeModel m(kind);
        m.sclkSelect = 0; // the wanted clock is used as stored
        m.usbEnabled = true;
        // FP 4 matters only to the C512 rows, where it turns the system clock back into the VCO.
        // The other rows keep FU at its default of 18, which shows that their search leaves it
        // alone.
        m.pllFp = 4;
        m.sclk = sclk;
        QVERIFY(m.UpdateFromSclk());
        QCOMPARE(m.usbDiv, usbDiv);
        QCOMPARE(m.pllFu, pllFu);
        QCOMPARE(m.usbClock, usbClock);
    }

    void noUsbOnKindsWithoutUsb()
    {
        // On a kind without USB the enable flag has no effect: the marker 5 survives the update
        // instead of being cleared, and UpdateUSBClock reports false because there is nothing to
        // compute.
        ClockTreeModel m(CHIP_C610);
        m.usbEnabled = true;
        m.usbClock = 5;
        m.sclkSelect = 0;
        m.UpdateClockTree();
        QCOMPARE(m.usbClock, 5.0);
        QVERIFY(!m.UpdateUSBClock());
    }

    // ---- searches ----

    void factorSearch_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<int>("divider");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("ns");
        QTest::addColumn<double>("pllClock");
        QTest::addColumn<double>("sclk");
        // 8 x 144 / 4 = 288, but 8 x 72 / 2 gives 288 as well, so this row also pins which of
        // several exact solutions the search takes. A changed search order would alter the factors
        // while the clock stayed right.
        QTest::newRow("C650 288") << int(CHIP_C650) << 288.0 << 4 << 1 << 144 << 288.0 << 288.0;
        // The halved system clock needs a PLL clock of 300, found as 8 x 75 / 2. The 400 MHz row
        // must end at the same factors, because the target is first cut to the kind's maximum of
        // 150.
        QTest::newRow("C618 150 halved") << int(CHIP_C618) << 150.0 << 2 << 1 << 75 << 300.0 << 150.0;
        QTest::newRow("C618 above the limit") << int(CHIP_C618) << 400.0 << 2 << 1 << 75 << 300.0 << 150.0;
    }
    void factorSearch()
    {
        QFETCH(int, kind);
        QFETCH(double, wanted);
        QFETCH(int, divider);
        QFETCH(int, ms);
        QFETCH(int, ns);
        QFETCH(double, pllClock);
        QFETCH(double, sclk);
        ClockTreeModel m = pllFromHext(kind);
        // The wanted clock goes in through sclk and has to be set after the helper. The helper's
        // sclkSelect of 1 is what makes UpdateFromSclk search for factors instead of using the
        // value as stored.
        m.sclk = wanted;
        QVERIFY(m.UpdateFromSclk());
        QCOMPARE(m.pllFr, divider);
        QCOMPARE(m.pllMs, ms);
        QCOMPARE(m.pllNs, ns);
        QCOMPARE(m.pllClock, pllClock);
        QCOMPARE(m.sclk, sclk);
    }

    // C618 at 150 MHz: APB1 is halved above 120 MHz, APB2 keeps the full clock.
    void c618BusesAt150()
    {
        ClockTreeModel m = pllFromHext(CHIP_C618);
        m.sclk = 150.0;
        QVERIFY(m.UpdateFromSclk());
        QCOMPARE(m.ahbClock, 150.0);
        QCOMPARE(m.apb1Div, 2);
        QCOMPARE(m.apb1Clock, 75.0);
        QCOMPARE(m.apb1TmrClock, 150.0);
        QCOMPARE(m.apb2Div, 1);
        QCOMPARE(m.apb2Clock, 150.0);
    }

    void pllMsRange()
    {
        // M divides the PLL input, and the divided clock has to stay within a fixed window. For 8
        // MHz, M 4 still gives 2 MHz, while M 5 would give 1.6 and is too low. The range is
        // returned through the two pointers.
        const ClockTreeModel m(CHIP_C650);
        int lo = 0, hi = 0;
        m.GetPllMsRange(8.0, &lo, &hi);
        QCOMPARE(lo, 1);
        QCOMPARE(hi, 4);
        m.GetPllMsRange(0.5, &lo, &hi); // nothing qualifies: whole range
        QCOMPARE(lo, 1);
        QCOMPARE(hi, 15);
    }

    void usbFactorSearchTwoStages()
    {
        // Stage one picks M and N for the VCO that USB needs: 18 x 48 = 864 = 12 / 1 x 72. Stage
        // two keeps that VCO and chooses FP for the system clock: 864 / 4 = 216. Both targets are
        // met exactly, so neither stage hides an error of the other.
        ClockTreeModel m = pllFromHext(CHIP_C512);
        m.hext = 12.0;
        m.usbEnabled = true;
        m.pllFu = 18;
        m.sclk = 216.0;
        QVERIFY(m.UpdateUSBClock());
        QCOMPARE(m.pllMs, 1);
        QCOMPARE(m.pllNs, 72);
        QCOMPARE(m.pllFp, 4);
        QCOMPARE(m.pllClock, 216.0);
        QCOMPARE(m.sclk, 216.0);
        QCOMPARE(m.usbClock, 48.0);
    }

    void usbFactorSearchOnMnFr()
    {
        // USB needs 48 MHz after its divider of 2, so the search aims the PLL at 96.
        ClockTreeModel m(CHIP_C650);
        m.usbEnabled = true;
        m.usbDiv = 2.0;
        m.sclk = 50.0;
        m.sclkSelect = 0;
        QVERIFY(m.UpdateUSBClock());
        QCOMPARE(m.pllClock, 96.0);
        QCOMPARE(m.usbClock, 48.0);
        QCOMPARE(m.sclk, 50.0); // not the PLL's
    }

    void multiplierSearch()
    {
        ClockTreeModel m = pllFromHext(CHIP_C536E);
        // The target of 250 is first cut to the C536E maximum of 240, which is 8 x 30.
        m.sclk = 250.0;
        QVERIFY(m.UpdateFromSclk());
        QCOMPARE(m.pllMult, 30);
        QCOMPARE(m.sclk, 240.0);
        QCOMPARE(m.pllClock, 240.0);

        // The second half reuses the model but moves the system clock to HICK, so the search is
        // free to serve USB alone: 48 x 3 = 144 = 8 x 18.
        m.usbEnabled = true;
        m.usbDiv = 3.0;
        m.sclkSelect = 2;
        QVERIFY(m.UpdateUSBClock());
        QCOMPARE(m.pllMult, 18);
        QCOMPARE(m.pllClock, 144.0);
        QCOMPARE(m.usbClock, 48.0);
    }

    // A target far above the limit ends at the limit at once, even from a 1 kHz input.
    void multiplierSearchFarAboveLimit_data()
    {
        QTest::addColumn<double>("hext");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<int>("pllMult");
        QTest::addColumn<double>("sclk");
        // 30 is as far as the 240 MHz maximum allows on 8 MHz. On 1 kHz the multiplier range runs
        // out first: 64 x 0.001 = 0.064 MHz, still far below the maximum.
        QTest::newRow("8 MHz, 1e9 MHz wanted") << 8.0 << 1.0e9 << 30 << 240.0;
        QTest::newRow("1 kHz, 1e6 MHz wanted") << 0.001 << 1.0e6 << 64 << 0.064;
        QTest::newRow("1 kHz, 1e12 MHz wanted") << 0.001 << 1.0e12 << 64 << 0.064;
    }
    void multiplierSearchFarAboveLimit()
    {
        QFETCH(double, hext);
        QFETCH(double, wanted);
        QFETCH(int, pllMult);
        QFETCH(double, sclk);
        ClockTreeModel m = pllFromHext(CHIP_C536E);
        m.hext = hext;
        m.sclk = wanted;
        // The time bound fails a search that walks towards the target in small steps, which would
        // take far too long for 1e12 MHz even though it might end at the right factors.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(m.UpdateFromSclk());
        QVERIFY(timer.elapsed() < 200);
        QCOMPARE(m.pllMult, pllMult);
        QCOMPARE(m.sclk, sclk);
    }

    // A target of 0 or less is below every clock: the lowest one, the smallest multiplier or the largest
    // divider with the lowest VCO (the first found of equals). A dead input gives 0 MHz from the first
    // candidate, or from the largest multiplier a positive target asks for, without dividing by zero.
    void searchAtOrBelowZero_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("hext");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<int>("pllMult");
        QTest::addColumn<int>("divider");
        QTest::addColumn<int>("pllMs");
        QTest::addColumn<int>("pllNs");
        QTest::addColumn<double>("sclk");
        // The smallest positive double is greater than 0 yet rounds down to nothing in most
        // arithmetic, so it has to end at the same factors as a target of 0.
        const double tiny = std::numeric_limits<double>::denorm_min();
        // M 2 wins over M 1 because 500 MHz, the lowest VCO, is 8 / 2 x 125 exactly, while 8 x 62
        // is too low and 8 x 63 is already 504. The divider of 32 is the largest FR; the FP row
        // below ends at 30 instead.
        const double lowestFr = 500.0 / 32; // M 2, N 125 on 8 MHz
        const struct {
            const char *name;
            int kind;
            double hext, wanted;
            int mult, divider, ms, ns;
            double sclk;
        } rows[] = {
            {"multiplier, target 0", CHIP_C536E, 8, 0, 2, 2, 2, 100, 16},
            {"multiplier, negative target", CHIP_C536E, 8, -5, 2, 2, 2, 100, 16},
            {"multiplier, far negative target", CHIP_C536E, 8, -1e300, 2, 2, 2, 100, 16},
            {"multiplier, smallest positive target", CHIP_C536E, 8, tiny, 2, 2, 2, 100, 16},
            {"multiplier, input 0", CHIP_C536E, 0, 100, 64, 2, 2, 100, 0},
            {"multiplier, input 0, target 0", CHIP_C536E, 0, 0, 2, 2, 2, 100, 0},
            {"multiplier, input 0, negative target", CHIP_C536E, 0, -5, 2, 2, 2, 100, 0},
            {"multiplier, input below 1 kHz", CHIP_C536E, 0.0004, 100, 64, 2, 2, 100, 0},
            {"factors, target 0", CHIP_C650, 8, 0, 20, 32, 2, 125, lowestFr},
            {"factors, negative target", CHIP_C650, 8, -5, 20, 32, 2, 125, lowestFr},
            {"factors, far negative target", CHIP_C650, 8, -1e300, 20, 32, 2, 125, lowestFr},
            {"factors, smallest positive target", CHIP_C650, 8, tiny, 20, 32, 2, 125, lowestFr},
            {"factors, input 0", CHIP_C650, 0, 100, 20, 32, 1, 31, 0},
            {"factors, input 0, target 0", CHIP_C650, 0, 0, 20, 32, 1, 31, 0},
            {"halved, target 0", CHIP_C618, 8, 0, 20, 32, 2, 125, lowestFr / 2},
            {"halved, negative target", CHIP_C618, 8, -5, 20, 32, 2, 125, lowestFr / 2},
            {"FP, target 0", CHIP_C512, 8, 0, 20, 30, 2, 125, 500.0 / 30},
            {"FP, negative target", CHIP_C512, 8, -5, 20, 30, 2, 125, 500.0 / 30},
            {"FP, smallest positive target", CHIP_C512, 8, tiny, 20, 30, 2, 125, 500.0 / 30},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.kind << r.hext << r.wanted << r.mult << r.divider << r.ms << r.ns << r.sclk;
    }
    void searchAtOrBelowZero()
    {
        QFETCH(int, kind);
        QFETCH(double, hext);
        QFETCH(double, wanted);
        ClockTreeModel m = SearchFrom(kind, hext, wanted);
        // The search reports success even with an input of 0. An input of 0.0004 MHz counts as 0
        // too: the largest multiplier would otherwise show 64 x 0.0004 = 0.0256 instead of the
        // expected 0.
        QVERIFY(m.UpdateFromSclk());
        // QTEST takes the expected value from the named column of the current row, so these
        // columns need no QFETCH.
        QTEST(m.pllMult, "pllMult");
        // The divider column holds FP on the FP/FU kinds and FR on the others. On the multiplier
        // rows it is simply the start value 2, unchanged.
        QTEST(ClockProfileOf(kind).isFpFu() ? m.pllFp : m.pllFr, "divider");
        QTEST(m.pllMs, "pllMs");
        QTEST(m.pllNs, "pllNs");
        QTEST(m.sclk, "sclk");
        QVERIFY(qIsFinite(m.ahbClock));
    }

    // Nothing to search with: the factors stay and the tree follows them.
    void searchWithoutANumber_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("hext");
        QTest::addColumn<double>("wanted");
        // A value that is not a number compares false with everything, and an infinite input has
        // no finite factor. These cases differ from 0 or negative values, for which the search
        // still succeeds with a definite choice.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("multiplier, target no number") << int(CHIP_C536E) << 8.0 << nan;
        QTest::newRow("multiplier, input no number") << int(CHIP_C536E) << nan << 100.0;
        QTest::newRow("multiplier, input infinite") << int(CHIP_C536E) << inf << 100.0;
        QTest::newRow("factors, target no number") << int(CHIP_C650) << 8.0 << nan;
        QTest::newRow("factors, input infinite") << int(CHIP_C650) << inf << 100.0;
    }
    void searchWithoutANumber()
    {
        QFETCH(int, kind);
        QFETCH(double, hext);
        QFETCH(double, wanted);
        ClockTreeModel m = SearchFrom(kind, hext, wanted);
        // The false result tells the caller that no search took place; the four start factors from
        // SearchFrom must then be exactly as they were.
        QVERIFY(!m.UpdateFromSclk());
        QCOMPARE(m.pllMult, 20);
        QCOMPARE(m.pllMs, 2);
        QCOMPARE(m.pllNs, 100);
        QCOMPARE(m.pllFr, 2);
    }

    // A target below every reachable clock takes the closest one: the smallest multiplier, or the
    // largest divider with the lowest VCO (the first found of equals).
    void searchBelowReach_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<int>("pllMult");
        QTest::addColumn<int>("pllFr");
        QTest::addColumn<int>("pllMs");
        QTest::addColumn<int>("pllNs");
        QTest::addColumn<double>("sclk");
        // The smallest multiplier is 2, so 8 MHz cannot go below 16 MHz. The unused factors in
        // each row are the start values from SearchFrom.
        QTest::newRow("multiplier, 4 MHz on 8") << int(CHIP_C536E) << 4.0 << 2 << 2 << 2 << 100 << 16.0;
        QTest::newRow("multiplier, 10 MHz on 8") << int(CHIP_C536E) << 10.0 << 2 << 2 << 2 << 100 << 16.0;
        QTest::newRow("factors, 1 MHz on 8") << int(CHIP_C650) << 1.0 << 20 << 32 << 2 << 125 << 15.625;
        QTest::newRow("factors, 10 MHz on 8") << int(CHIP_C650) << 10.0 << 20 << 32 << 2 << 125 << 15.625;
    }
    void searchBelowReach()
    {
        QFETCH(int, kind);
        QFETCH(double, wanted);
        ClockTreeModel m = SearchFrom(kind, 8.0, wanted);
        QVERIFY(m.UpdateFromSclk());
        QTEST(m.pllMult, "pllMult");
        QTEST(m.pllFr, "pllFr");
        QTEST(m.pllMs, "pllMs");
        QTEST(m.pllNs, "pllNs");
        QTEST(m.sclk, "sclk");
    }

    void usbSearchBelowReach_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("usbDiv");
        QTest::addColumn<int>("pllFu");
        QTest::addColumn<int>("pllMs");
        QTest::addColumn<int>("pllNs");
        // A USB divider of 0.1 asks for a PLL clock of 4.8 MHz, below the lowest 500 / 32 =
        // 15.625. With FU 1 the target is the VCO itself, 48 MHz, far under its minimum of 500.
        // Both rows end at the lowest VCO, 8 / 2 x 125.
        QTest::newRow("factors, 4.8 MHz") << int(CHIP_C650) << 0.1 << 18 << 2 << 125;
        QTest::newRow("FU 1, VCO 48 MHz") << int(CHIP_C512) << 1.0 << 1 << 2 << 125;
    }
    void usbSearchBelowReach()
    {
        QFETCH(int, kind);
        QFETCH(double, usbDiv);
        QFETCH(int, pllFu);
        ClockTreeModel m(kind);
        m.pllMode = 1;
        m.usbEnabled = true;
        m.hext = 8.0;
        m.usbDiv = usbDiv;
        m.pllFu = pllFu;
        // N 100 and M 3 are start values no row expects, so a search that gives up without writing
        // its factors is noticed.
        m.pllNs = 100;
        m.pllMs = 3;
        QVERIFY(m.UpdateUSBClock());
        QTEST(m.pllMs, "pllMs");
        QTEST(m.pllNs, "pllNs");
        QVERIFY(qIsFinite(m.usbClock));
    }

    // A USB target of 0 or less (a divider or FU of 0 or less) or a dead input still chooses factors, as
    // the system-clock search does; the FP of the two-stage search aims at the system clock.
    void usbSearchAtOrBelowZero_data()
    {
        // The expected PLL clock is part of each row because several factor sets can look
        // plausible on their own. The multiplier rows expect M 3 and N 100, which are the start
        // values set in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("hext");
        QTest::addColumn<double>("usbDiv");
        QTest::addColumn<int>("pllFu");
        QTest::addColumn<bool>("sclkFromPll");
        QTest::addColumn<double>("sclk");
        QTest::addColumn<int>("pllMult");
        QTest::addColumn<int>("divider");
        QTest::addColumn<int>("pllMs");
        QTest::addColumn<int>("pllNs");
        QTest::addColumn<double>("pllClock");
        const double tiny = 1.0 / 48; // a USB target of 1 MHz, the smallest whole one
        const struct {
            const char *name;
            int kind;
            double hext, usbDiv;
            int fu;
            bool fromPll;
            double sclk;
            int mult, divider, ms, ns;
            double pllClock;
        } rows[] = {
            {"factors, input 0", CHIP_C650, 0, 2, 18, false, 0, 20, 32, 1, 31, 0},
            {"factors, divider 0", CHIP_C650, 8, 0, 18, false, 0, 20, 32, 2, 125, 500.0 / 32},
            {"factors, negative divider", CHIP_C650, 8, -1, 18, false, 0, 20, 32, 2, 125, 500.0 / 32},
            {"factors, far negative divider", CHIP_C650, 8, -1e300, 18, false, 0, 20, 32, 2, 125, 500.0 / 32},
            {"factors, smallest positive target", CHIP_C650, 8, tiny, 18, false, 0, 20, 32, 2, 125, 500.0 / 32},
            // Stage one takes the first M and the largest N; every FP gives 0 MHz, the first found stays.
            {"FU, input 0", CHIP_C512, 0, 1, 18, false, 0, 20, 30, 1, 500, 0},
            // VCO 500 MHz; FP 2 brings it nearest 192 MHz.
            {"FU 0", CHIP_C512, 8, 1, 0, false, 0, 20, 2, 2, 125, 250},
            {"negative FU", CHIP_C512, 8, 1, -1, false, 0, 20, 2, 2, 125, 250},
            {"FU, negative system clock", CHIP_C512, 8, 1, 18, true, -1e300, 20, 30, 1, 108, 864.0 / 30},
            // VCO 864 MHz = 18 x 48; a system clock of 0 takes the largest FP.
            {"FU, system clock 0", CHIP_C512, 8, 1, 18, true, 0, 20, 30, 1, 108, 864.0 / 30},
            {"multiplier, input 0", CHIP_C536E, 0, 2, 18, false, 0, 64, 2, 3, 100, 0},
            {"multiplier, divider 0", CHIP_C536E, 8, 0, 18, false, 0, 2, 2, 3, 100, 16},
            {"multiplier, negative divider", CHIP_C536E, 8, -1, 18, false, 0, 2, 2, 3, 100, 16},
            {"multiplier, smallest positive target", CHIP_C536E, 8, tiny, 18, false, 0, 2, 2, 3, 100, 16},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.kind << r.hext << r.usbDiv << r.fu << r.fromPll << r.sclk << r.mult << r.divider << r.ms
                                  << r.ns << r.pllClock;
    }
    void usbSearchAtOrBelowZero()
    {
        QFETCH(int, kind);
        QFETCH(double, hext);
        QFETCH(double, usbDiv);
        QFETCH(int, pllFu);
        QFETCH(bool, sclkFromPll);
        QFETCH(double, sclk);
        ClockTreeModel m(kind);
        // The mode is chosen as in pllFromHext, but the system clock source stays on HICK here, so
        // that each row can decide whether the system clock depends on the PLL.
        m.pllMode = ClockProfileOf(kind).group == PllGroup::Multiplier ? 0 : 1;
        m.usbEnabled = true;
        m.hext = hext;
        m.usbDiv = usbDiv;
        m.pllFu = pllFu;
        m.pllNs = 100;
        m.pllMs = 3;
        m.pllMult = 20;
        m.pllFr = 2;
        m.pllFp = 2;
        // A system clock on the PLL gives the FP stage its target; otherwise sclk is no target,
        // even though it is also 0 in those rows. That is why FU 0 ends at FP 2 (250 MHz) while a
        // system clock of 0 on the PLL ends at FP 30.
        if (sclkFromPll) {
            m.sclkSelect = 1;
            m.sclk = sclk;
        }
        QVERIFY(m.UpdateUSBClock());
        QTEST(m.pllMult, "pllMult");
        QTEST(ClockProfileOf(kind).isFpFu() ? m.pllFp : m.pllFr, "divider");
        QTEST(m.pllMs, "pllMs");
        QTEST(m.pllNs, "pllNs");
        QTEST(m.pllClock, "pllClock");
        QVERIFY(qIsFinite(m.usbClock));
    }

    void zeroDividersGiveZeroNotInfinity()
    {
        // In double arithmetic a division by 0 gives infinity, or no number at all for 0 / 0, and
        // either would spread to every clock behind it. With M 0 the PLL clock must be 0, so AHB
        // here divides 0 by 0 and still has to come out as 0.
        ClockTreeModel m = pllFromHext(CHIP_C650);
        m.pllMs = 0;
        m.ahbDiv = 0;
        m.UpdateClockTree();
        QCOMPARE(m.pllClock, 0.0);
        QCOMPARE(m.ahbClock, 0.0);
        QVERIFY(qIsFinite(m.apb1Clock));
    }

    void checkPllMs_data()
    {
        QTest::addColumn<double>("input");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("suggested");
        // A suggestion is written even when the value is accepted; here it is 1, the low end of
        // the range. 25 MHz needs at least M 2 (12.5 MHz), and 8 / 8 = 1 MHz is too low, so the
        // largest fitting M, 4, is offered.
        QTest::newRow("in range") << 8.0 << 2 << true << 1;
        QTest::newRow("25 MHz, M 1") << 25.0 << 1 << false << 2;
        QTest::newRow("1 MHz, M 1") << 1.0 << 1 << false << 1;
        QTest::newRow("8 MHz, M 8 too low") << 8.0 << 8 << false << 4;
        QTest::newRow("M 0") << 8.0 << 0 << false << 1;
        // On 400 MHz even M 15 leaves more than 26 MHz, so no M qualifies and the suggestion falls
        // back to 1. The 1 MHz row falls back in the same way because its input is already too low
        // undivided.
        QTest::newRow("M above 15") << 400.0 << 16 << false << 1;
        // Typed or read values far out of range: answered at once, with a suggestion in range.
        QTest::newRow("M of two billion, too low") << 8.0 << INT_MAX << false << 4;
        QTest::newRow("M of minus two billion") << 8.0 << INT_MIN << false << 1;
    }
    void checkPllMs()
    {
        QFETCH(double, input);
        QFETCH(int, ms);
        QFETCH(bool, ok);
        QFETCH(int, suggested);
        ClockTreeModel m(CHIP_C650);
        m.hext = input;
        // -1 is no valid M, so a call that forgets to write its suggestion fails the comparison.
        int s = -1;
        QCOMPARE(m.CheckPllMs(ms, &s), ok);
        QCOMPARE(s, suggested);
    }

    void checkPllNs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("ns");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("suggested");
        // With M 2 the VCO is N x 4 MHz. N 275 gives 1100, over the 1000 MHz limit of C618, and
        // 250 is the largest N that fits; C650 allows 1200 and accepts it. N 100 gives 400, under
        // the minimum of 500, and 125 is the smallest that fits.
        QTest::newRow("C618 1100 MHz") << int(CHIP_C618) << 275 << false << 250;
        QTest::newRow("C650 1100 MHz") << int(CHIP_C650) << 275 << true << 31;
        QTest::newRow("C618 below 500") << int(CHIP_C618) << 100 << false << 125;
        QTest::newRow("M 0") << int(CHIP_C618) << 100 << false << 31;
    }
    void checkPllNs()
    {
        QFETCH(int, kind);
        QFETCH(int, ns);
        QFETCH(bool, ok);
        QFETCH(int, suggested);
        ClockTreeModel m(kind);
        m.hext = 8.0;
        int s = -1;
        // M comes from the row's name, not from a column, so renaming the M 0 row would silently
        // run it with M 2.
        const int ms = QByteArray(QTest::currentDataTag()) == "M 0" ? 0 : 2;
        QCOMPARE(m.CheckPllNs(ns, ms, &s), ok);
        QCOMPARE(s, suggested);
    }

    // Any values a damaged design or a typed box may give: every computation stays defined and
    // ends, and the factors it suggests are factors the PLL has.
    void anyValuesStayDefined()
    {
        const int kinds[] = {0, 2, 4, 5, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 33, 34};
        // The list mixes non-finite values, magnitudes that overflow or vanish when multiplied or
        // divided, and ordinary clocks, so that good and bad values meet in one model.
        const double clocks[] = {0, -1, 1e300, -1e300, qQNaN(), qInf(), -qInf(), 8, 25, 1e-300, 144, 216, 4e9};
        const int numbers[] = {INT_MIN, INT_MAX, -1, 0, 1, 2, 3, 15, 16, 31, 500, 1000000};
        PropertyRun run(20261218u, 400);
        for (int n = 0; n < run.cases(); ++n) {
            // Both helpers draw from the same run, so the order of the calls below decides which
            // values a case gets. Adding or moving a draw changes every case that follows for the
            // same seed.
            const auto clock = [&] { return clocks[run.below(int(sizeof clocks / sizeof *clocks))]; };
            const auto number = [&] { return numbers[run.below(int(sizeof numbers / sizeof *numbers))]; };
            ClockTreeModel m(kinds[run.below(int(sizeof kinds / sizeof *kinds))]);
            m.hext = clock();
            m.hick = clock();
            m.sclk = clock();
            m.usbDiv = clock();
            for (int *field : {&m.pllMs, &m.pllNs, &m.pllFr, &m.pllFp, &m.pllFu, &m.pllMult, &m.ahbDiv, &m.apb1Div,
                               &m.apb2Div, &m.apb3Div, &m.hextDiv, &m.pllHextDiv, &m.sclkHextDiv, &m.sclkHickDiv,
                               &m.adcDiv})
                *field = number();
            // The selectors stay within their choices; only clocks and factors take extreme
            // values.
            m.sclkSelect = run.below(3);
            m.pllMode = run.below(2);
            m.pllSource = run.below(2);
            m.usbEnabled = run.chance(50);
            m.adcEnabled = run.chance(50);
            // The three computations run in sequence on one model, so each also has to cope with
            // whatever the one before it left in the fields.
            m.UpdateClockTree();
            m.UpdateFromSclk();
            m.UpdateUSBClock();
            // 0 lies outside the range of M, and any M of 1 to 15 lies outside the 31 to 500 of N.
            // One variable can therefore serve both checks and still reveal a suggestion that was
            // not written.
            int suggested = 0;
            m.CheckPllMs(number(), &suggested);
            // The seed and the case number appear in the failure message, so that a failing case
            // can be found again.
            const QString where = QString("seed %1 case %2").arg(run.seed()).arg(n);
            QVERIFY2(suggested >= 1 && suggested <= 15, qPrintable(where));
            m.CheckPllNs(number(), number(), &suggested);
            QVERIFY2(suggested >= 31 && suggested <= 500, qPrintable(where));
            // Turning a divider into text has to work for values outside the normal choices as
            // well, and the text must not contain a null character.
            for (const QString &name : {m.GetUSBDiv(), m.GetHextDiv(), m.GetAHBDiv(), m.GetAPB1Div(), m.GetADCDiv()})
                QVERIFY2(!name.contains(QChar(0)), qPrintable(where));
        }
    }

    void vcoLimitUsbRule()
    {
        ClockTreeModel m(CHIP_C512);
        // The lower limit of 960 needs both conditions: USB enabled and a caller that asks for the
        // USB rule with true. Either one alone leaves the kind's own 1000.
        QCOMPARE(m.VcoLimit(true), 1000.0);
        m.usbEnabled = true;
        QCOMPARE(m.VcoLimit(true), 960.0);
        QCOMPARE(m.VcoLimit(false), 1000.0);
        QCOMPARE(ClockTreeModel(CHIP_C680).VcoLimit(false), 1200.0);
    }
};

// Because the class with Q_OBJECT is defined in a source file, the generated moc code must be
// included after the class definition; the include at the end has to stay there.
FORGE_TEST_CLASS(TestClockTreeModel)
#include "tst_ClockTreeModel.moc"
