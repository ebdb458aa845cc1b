#include "TestRegistry.h"
#include "WindowSteps.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "widgets/IdleSteps.h"
#include "widgets/WidgetStyles.h"

#include <QRandomGenerator>
#include <QTest>

using windowsteps::ChooseOnPin;

namespace {

// What a page shows of its pins: each selector's choice, state, tip and its options' marks, each
// box's state and tip.
QString Looks(IP_ModeAndConfiguration *page)
{
    QStringList looks;
    for (ProComboBox *box : page->GetComboBoxList()) {
        QString line = QString("%1 %2 %3 %4 |").arg(box->objectName()).arg(box->currentIndex()).arg(box->isEnabled())
                           .arg(box->toolTip());
        for (int i = 0; i < box->count(); ++i)
            line += QString(" %1:%2:%3:%4").arg(box->itemText(i)).arg(box->IsItemAvailable(i))
                        .arg(box->itemData(i, Qt::ForegroundRole).toString())
                        .arg(box->itemData(i, Qt::ToolTipRole).toString());
        looks << line;
    }
    for (ProCheckBox *box : page->GetCheckBoxList())
        looks << QString("%1 %2 %3 %4 %5").arg(box->text()).arg(box->isChecked()).arg(box->isEnabled())
                     .arg(box->toolTip()).arg(box->styleSheet());
    return looks.join('\n');
}

QString FirstDifference(const QString &a, const QString &b)
{
    const QStringList x = a.split('\n'), y = b.split('\n');
    for (int i = 0; i < qMax(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            return x.value(i).left(300) + "\n  narrowed: " + y.value(i).left(300);
    return QString();
}

// Every page's looks against those the whole broadcast gives (which it then shows); a page owing
// a refresh is passed over. The first difference, empty when there is none.
QString DifferenceFromWholeBroadcast(FormConfiguration &w)
{
    QStringList narrowed;
    QList<bool> owing;
    for (IP_ModeAndConfiguration *page : w.m_ipPages) {
        narrowed << Looks(page);
        owing << page->HasPendingUpdate();
    }
    for (IP_ModeAndConfiguration *page : w.m_ipPages)
        page->ReciveAllConfigedSignals(w.m_devicePinInfo, true, QString());
    for (int i = 0; i < w.m_ipPages.size(); ++i) {
        const QString looks = Looks(w.m_ipPages.at(i));
        if (!owing.at(i) && looks != narrowed.at(i))
            return w.m_ipPages.at(i)->GetInstanceName() + "\n" + FirstDifference(looks, narrowed.at(i));
    }
    return QString();
}

enum IdleTime { NoIdleTime, IdleTimeFirst, IdleTimeBetween };

} // namespace

// A pin chosen by hand is told only to the pages naming one of the pin's signals, and every page
// then shows what telling it to all of them would have shown.
class TestPinChangeReach : public QObject
{
    Q_OBJECT
private slots:
    // A choice on PA9 (USART1_TX, TMR1_CH2, I2C3_SMBA) reaches the pages naming its signals alone,
    // and they show what the whole broadcast shows: straight after New (the pages the idle time
    // is still to check are left to it), after an earlier choice, or once the idle time has
    // checked every page's selectors against the pins. A page whose selectors are not made yet
    // and which holds none of its signals on a pin can only take new looks from the pins: it is
    // left to the idle time too, which makes and checks them. Once the idle time is over, every
    // page shows what the whole broadcast shows.
    void aPinChoiceReachesThePagesNamingItsSignalsOnly_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("leftToIdleTime");
        QTest::newRow("first, straight after New")
            << "" << "USART1_TX" << QStringList{"USART1"} << QStringList{"TMR1", "I2C3"};
        QTest::newRow("after an earlier choice")
            << "choice" << "GPIO_Output" << QStringList() << QStringList{"USART1", "TMR1", "I2C3"};
        QTest::newRow("first, after idle time")
            << "idle" << "USART1_TX" << QStringList{"USART1", "TMR1", "I2C3"} << QStringList();
    }
    void aPinChoiceReachesThePagesNamingItsSignalsOnly()
    {
        QFETCH(QString, before);
        QFETCH(QString, function);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, leftToIdleTime);
        windowsteps::NewDesignWindow d;
        FormConfiguration &w = d.w;
        if (before == "idle")
            w.m_idleSteps->RunAll();
        else if (before == "choice")
            QVERIFY(ChooseOnPin(w, "PA2", "GPIO_Output"));
        QMap<QString, int> refreshes;
        for (IP_ModeAndConfiguration *page : w.m_ipPages) {
            QVERIFY2(before != "idle" || !page->SelectorsUnsettled(), qPrintable(page->GetInstanceName()));
            refreshes.insert(page->GetInstanceName(), page->AvailabilityRefreshes());
        }
        QVERIFY(ChooseOnPin(w, "PA9", function));
        for (const QString &name : checked)
            QVERIFY2(d.page(name)->AvailabilityRefreshes() > refreshes.value(name), qPrintable(name));
        for (const QString &name : leftToIdleTime) {
            QVERIFY2(d.page(name)->AvailabilityRefreshes() == refreshes.value(name), qPrintable(name));
            QVERIFY2(!d.page(name)->AreModeSelectorsBuilt() && d.page(name)->HasPendingUpdate(), qPrintable(name));
        }
        for (const char *name : {"SPI1", "CAN1", "ADC1", "USART2"})
            QVERIFY2(d.page(name)->AvailabilityRefreshes() == refreshes.value(name), name);
        // The whole broadcast pays what every page owes: asked first, it would leave the idle
        // time nothing to do.
        if (leftToIdleTime.isEmpty())
            QCOMPARE(DifferenceFromWholeBroadcast(w), QString());
        w.m_idleSteps->RunAll();
        for (const QString &name : leftToIdleTime)
            QVERIFY2(d.page(name)->AreModeSelectorsBuilt() && !d.page(name)->SelectorsUnsettled()
                         && !d.page(name)->HasPendingUpdate(),
                     qPrintable(name));
        QCOMPARE(DifferenceFromWholeBroadcast(w), QString());
    }

    // A pin choice whose checks take a selector's look off and give it back (a box none of whose
    // options the pins allow, disabled and enabled again within the choice) sets no style sheet
    // on a selector that ends with the sheet it had: every sheet set is a change the user sees.
    // PD12 chosen and reset in turn, where the memory controller's and a timer's selectors did so.
    void aPinChoiceRestylesOnlyTheSelectorsItChanges_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("C652") << "VN48C652" << "VN48C652VGT7";
        QTest::newRow("C536E") << "VN48C536E" << "VN48C536EVGT7";
    }
    void aPinChoiceRestylesOnlyTheSelectorsItChanges()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        windowsteps::NewDesignWindow d(qPrintable(series), qPrintable(device), "LQFP100");
        d.w.m_idleSteps->RunAll();
        QList<QWidget *> selectors;
        for (IP_ModeAndConfiguration *page : d.w.m_ipPages) {
            for (ProComboBox *box : page->GetComboBoxList())
                selectors << box;
            for (ProCheckBox *box : page->GetCheckBoxList())
                selectors << box;
        }
        QVERIFY(selectors.size() > 100);
        int restyled = 0;
        for (const char *function : {"GPIO_Output", "Reset_State", "GPIO_Output", "Reset_State"}) {
            QHash<QWidget *, QString> before;
            for (QWidget *selector : qAsConst(selectors))
                before.insert(selector, selector->styleSheet());
            const int set = WidgetStyles::SheetsSet();
            QVERIFY(ChooseOnPin(d.w, "PD12", function));
            int changed = 0;
            for (QWidget *selector : qAsConst(selectors))
                changed += selector->styleSheet() != before.value(selector) ? 1 : 0;
            QCOMPARE(WidgetStyles::SheetsSet() - set, changed);
            restyled += changed;
        }
        QVERIFY(restyled > 0);
    }

    // Asked about its options before the idle time's check, a page a choice left to it makes its
    // selectors marked as the choice would have marked them: an option the pins refuse is not
    // chosen meanwhile (SPI3's modes, whose clock pin the debug port's trace output holds).
    void aPageLeftToTheIdleTimeMarksItsOptionsWhenAsked()
    {
        windowsteps::NewDesignWindow d("VN48C512", "VN48C512CCT7", "LQFP48");
        QVERIFY(ChooseOnPin(d.w, "PA4", "I2S3_WS"));
        IP_ModeAndConfiguration *spi = d.page("SPI3");
        QVERIFY(!spi->AreModeSelectorsBuilt() && spi->HasPendingUpdate());
        const QString asked = Looks(spi);
        spi->ReciveAllConfigedSignals(d.w.m_devicePinInfo, true, QString());
        QCOMPARE(asked, Looks(spi));
        QVERIFY(asked.contains("Conflict with:"));
    }

    void everyPageShowsWhatTheWholeBroadcastWouldShow()
    {
        windowsteps::NewDesignWindow d;
        FormConfiguration &w = d.w;
        // Checked by the idle time first: before it, a page it is still to check is left owing
        // New's refresh by a choice that does not concern it, and passed over below.
        w.m_idleSteps->RunAll();
        d.choose("USART2", "Mode", "Asynchronous");
        const QList<QPair<QString, QString>> steps = {
            {"PA9", "USART1_TX"}, {"PA10", "TMR1_CH3"}, {"PA9", "TMR1_CH2"}, {"PA2", "GPIO_Output"},
            {"PA3", "GPIO_Input"},  {"PA9", "Reset_State"}, {"PB6", "USART1_TX"}, {"PA2", "Reset_State"},
        };
        for (const auto &step : steps) {
            QVERIFY2(ChooseOnPin(w, step.first, step.second), qPrintable(step.first + " " + step.second));
            // A page left owing a refresh (a page it follows changed after its turn) is refreshed
            // when shown: what it holds meanwhile is not seen.
            QStringList narrowed;
            QList<bool> owing;
            for (IP_ModeAndConfiguration *page : w.m_ipPages) {
                narrowed << Looks(page);
                owing << page->HasPendingUpdate();
            }
            for (IP_ModeAndConfiguration *page : w.m_ipPages)
                page->ReciveAllConfigedSignals(w.m_devicePinInfo, true, QString());
            QVERIFY(owing.count(false) > w.m_ipPages.size() / 2);
            for (int i = 0; i < w.m_ipPages.size(); ++i) {
                const QString looks = Looks(w.m_ipPages.at(i));
                QVERIFY2(owing.at(i) || looks == narrowed.at(i),
                         qPrintable(step.first + " " + step.second + ": " + w.m_ipPages.at(i)->GetInstanceName() + "\n"
                                    + FirstDifference(looks, narrowed.at(i))));
            }
        }
    }

    // Within a page a pin choice checks again only the selectors naming a function of the pin
    // (or a signal of a group holding one of theirs): PA9 concerns some of TMR1's, once the
    // idle time has checked them all against the pins.
    void aPinChoiceChecksTheSelectorsNamingItsFunctionsOnly()
    {
        windowsteps::NewDesignWindow d;
        FormConfiguration &w = d.w;
        w.m_idleSteps->RunAll();
        IP_ModeAndConfiguration *timer = d.page("TMR1");
        const int selectors = timer->GetComboBoxList().size() + timer->GetCheckBoxList().size();
        const int before = timer->SelectorRefreshes();
        QVERIFY(ChooseOnPin(w, "PA9", "USART1_TX"));
        const int checked = timer->SelectorRefreshes() - before;
        QVERIFY2(checked > 0 && checked < selectors, qPrintable(QString("%1 of %2").arg(checked).arg(selectors)));
        QCOMPARE(DifferenceFromWholeBroadcast(w), QString());
    }

    // Random roads of pin choices, releases and mode choices, each step taken as the window takes
    // it on two windows of the same device, one telling the pages of a pin change in full: after
    // each step every page not owing a refresh shows the same on both.
    void aRandomRoadShowsWhatTheWholeBroadcastShows_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        // The idle time after New, which checks the pages' selectors against the pins: not
        // given, over before the road, or a few of its steps between the road's steps.
        QTest::addColumn<int>("idle");
        // A road of its own, or 0: the one PIN_ROAD_SEED names, else a new one.
        QTest::addColumn<quint32>("road");
        QTest::newRow("big") << "VN48C652" << "VN48C652VGT7" << "LQFP100" << int(NoIdleTime) << 0u;
        QTest::newRow("small") << "VN48C536E" << "VN48C536ECBT7" << "LQFP48" << int(NoIdleTime) << 0u;
        QTest::newRow("small, pins by multiplexer") << "VN48C512" << "VN48C512CCT7" << "LQFP48" << int(NoIdleTime) << 0u;
        QTest::newRow("big, after idle time") << "VN48C652" << "VN48C652VGT7" << "LQFP100" << int(IdleTimeFirst) << 0u;
        QTest::newRow("small, after idle time") << "VN48C536E" << "VN48C536ECBT7" << "LQFP48" << int(IdleTimeFirst) << 0u;
        QTest::newRow("big, idle time between") << "VN48C652" << "VN48C652VGT7" << "LQFP100" << int(IdleTimeBetween) << 0u;
        QTest::newRow("small, idle time between") << "VN48C536E" << "VN48C536ECBT7" << "LQFP48" << int(IdleTimeBetween) << 0u;
        // Roads that ticked the memory interface's box while the pins had it off (disabled, no
        // user can tick it): the idle time of one window then took it off, the other kept it.
        QTest::newRow("small, idle time between, road 1001")
            << "VN48C536E" << "VN48C536ECBT7" << "LQFP48" << int(IdleTimeBetween) << 1001u;
        QTest::newRow("small, idle time between, road 1012")
            << "VN48C536E" << "VN48C536ECBT7" << "LQFP48" << int(IdleTimeBetween) << 1012u;
    }
    void aRandomRoadShowsWhatTheWholeBroadcastShows()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(int, idle);
        QFETCH(quint32, road);
        const quint32 seed = road != 0u ? road
                             : qEnvironmentVariableIsSet("PIN_ROAD_SEED") ? qEnvironmentVariable("PIN_ROAD_SEED").toUInt()
                                                                         : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        windowsteps::NewDesignWindow narrowed(qPrintable(series), qPrintable(device), qPrintable(package));
        windowsteps::NewDesignWindow whole(qPrintable(series), qPrintable(device), qPrintable(package));
        whole.w.m_narrowPinChanges = false;
        if (idle == IdleTimeFirst)
            narrowed.w.m_idleSteps->RunAll();
        const QList<MCUPinsBaseInfo> &records = narrowed.w.m_devicePinInfo->pinsList;
        QVector<int> pins;   // the records a hand choice can reach
        for (int i = 0; i < records.size(); ++i) {
            if (records.at(i).NotRemapped && !records.at(i).FunctionList.isEmpty())
                pins.append(i);
        }
        QVERIFY(!pins.isEmpty());
        const QList<IP_ModeAndConfiguration *> pages = narrowed.w.m_ipPages, others = whole.w.m_ipPages;
        QCOMPARE(pages.size(), others.size());
        for (int step = 0; step < 30; ++step) {
            if (idle == IdleTimeBetween)
                for (int n = random.bounded(12); n > 0 && narrowed.w.m_idleSteps->RunNext(); --n) {
                }
            QString what;
            if (random.bounded(10) < 7) {
                const MCUPinsBaseInfo pin = records.at(pins.at(random.bounded(pins.size())));
                const int f = random.bounded(pin.FunctionList.size() + 1);
                const QString function = f == pin.FunctionList.size() ? QString("Reset_State") : pin.FunctionList.at(f).Func;
                what = pin.PinName + " " + function;
                ChooseOnPin(narrowed.w, pin.PinName, function);
                ChooseOnPin(whole.w, pin.PinName, function);
            } else {
                const int p = random.bounded(pages.size());
                const QList<ProComboBox *> combos[] = {pages.at(p)->GetComboBoxList(), others.at(p)->GetComboBoxList()};
                const QList<ProCheckBox *> checks[] = {pages.at(p)->GetCheckBoxList(), others.at(p)->GetCheckBoxList()};
                if (combos[0].isEmpty() && checks[0].isEmpty())
                    continue;
                // A user chooses on a page that is shown, and showing it pays the refresh it owes;
                // a selector the pins have disabled takes no choice of the user's.
                pages.at(p)->UpdateOnPageSelected();
                others.at(p)->UpdateOnPageSelected();
                QVector<int> enabled;
                for (int s = 0; s < combos[0].size() + checks[0].size(); ++s) {
                    QWidget *const selector[] = {
                        s < combos[0].size() ? static_cast<QWidget *>(combos[0].at(s)) : checks[0].at(s - combos[0].size()),
                        s < combos[1].size() ? static_cast<QWidget *>(combos[1].at(s)) : checks[1].at(s - combos[1].size())};
                    QVERIFY2(selector[0]->isEnabled() == selector[1]->isEnabled(),
                             qPrintable(QString("seed %1 (PIN_ROAD_SEED), step %2, %3 shown: selector %4")
                                            .arg(seed).arg(step).arg(pages.at(p)->GetInstanceName()).arg(s)));
                    if (selector[0]->isEnabled())
                        enabled.append(s);
                }
                if (enabled.isEmpty())
                    continue;
                const int s = enabled.at(random.bounded(enabled.size()));
                if (s < combos[0].size()) {
                    const int entry = random.bounded(combos[0].at(s)->count());
                    what = pages.at(p)->GetInstanceName() + " " + combos[0].at(s)->Name + " " + combos[0].at(s)->itemText(entry);
                    for (const QList<ProComboBox *> &boxes : combos)
                        boxes.at(s)->setCurrentIndex(entry);
                } else {
                    const bool on = !checks[0].at(s - combos[0].size())->isChecked();
                    what = pages.at(p)->GetInstanceName() + " " + checks[0].at(s - combos[0].size())->Name + (on ? " on" : " off");
                    for (const QList<ProCheckBox *> &boxes : checks)
                        boxes.at(s - combos[0].size())->setChecked(on);
                }
            }
            // A page owing a refresh on either side (the idle time may have paid one the other
            // window still owes) shows what it holds only once shown, refreshed.
            for (int i = 0; i < pages.size(); ++i) {
                if (pages.at(i)->HasPendingUpdate() || others.at(i)->HasPendingUpdate())
                    continue;
                const QString looks = Looks(others.at(i)), narrowedLooks = Looks(pages.at(i));
                QVERIFY2(looks == narrowedLooks,
                         qPrintable(QString("seed %1 (PIN_ROAD_SEED), step %2, %3: %4\n")
                                        .arg(seed).arg(step).arg(what, pages.at(i)->GetInstanceName())
                                    + FirstDifference(looks, narrowedLooks)));
            }
        }
    }
};

FORGE_TEST_CLASS(TestPinChangeReach)
#include "tst_PinChangeReach.moc"
