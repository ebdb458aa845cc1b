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
            return x.value(i).left(300) + "\n  before: " + y.value(i).left(300);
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

enum IdleTime { IdleTimeFirst, IdleTimeBetween };

} // namespace

// A pin change is told to every page, the sender's first; a pin chosen by hand is followed at
// once by every page.
class TestPinChangeReach : public QObject
{
    Q_OBJECT
private slots:
    // A choice on PA9 (USART1_TX, TMR1_CH2, I2C3_SMBA) reaches every page, those naming none of its
    // signals too: straight after New, after an earlier choice, or once the idle time has checked
    // every page's selectors. None owes a refresh after it, and each shows what the whole
    // broadcast shows.
    void aPinChoiceReachesEveryPage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("function");
        QTest::newRow("first, straight after New") << "" << "USART1_TX";
        QTest::newRow("after an earlier choice") << "choice" << "GPIO_Output";
        QTest::newRow("first, after idle time") << "idle" << "USART1_TX";
    }
    void aPinChoiceReachesEveryPage()
    {
        QFETCH(QString, before);
        QFETCH(QString, function);
        windowsteps::NewDesignWindow d;
        FormConfiguration &w = d.w;
        if (before == "idle")
            w.m_idleSteps->RunAll();
        else if (before == "choice")
            QVERIFY(ChooseOnPin(w, "PA2", "GPIO_Output"));
        QMap<QString, int> refreshes;
        for (IP_ModeAndConfiguration *page : w.m_ipPages)
            refreshes.insert(page->GetInstanceName(), page->AvailabilityRefreshes());
        QVERIFY(ChooseOnPin(w, "PA9", function));
        for (IP_ModeAndConfiguration *page : w.m_ipPages) {
            QVERIFY2(page->AvailabilityRefreshes() > refreshes.value(page->GetInstanceName()),
                     qPrintable(page->GetInstanceName()));
            QVERIFY2(!page->HasPendingUpdate(), qPrintable(page->GetInstanceName()));
        }
        QCOMPARE(DifferenceFromWholeBroadcast(w), QString());
    }

    // The pin model sent with a page's name, with a name no page has, or with none: every page
    // hears it once. The sender's page (or, with none, every page) follows the pins; the others
    // note that they owe a refresh.
    void everyPageHearsThePinModelOnce_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QStringList>("following");
        QTest::newRow("a page's own") << "USART2" << QStringList{"USART2"};
        QTest::newRow("no such page") << "NOSUCHPAGE" << QStringList();
        QTest::newRow("none") << "" << QStringList{"*"};
    }
    void everyPageHearsThePinModelOnce()
    {
        QFETCH(QString, sender);
        QFETCH(QStringList, following);
        windowsteps::NewDesignWindow d;
        FormConfiguration &w = d.w;
        w.m_idleSteps->RunAll();
        QMap<QString, int> refreshes;
        for (IP_ModeAndConfiguration *page : w.m_ipPages) {
            QVERIFY2(!page->HasPendingUpdate(), qPrintable(page->GetInstanceName()));
            refreshes.insert(page->GetInstanceName(), page->AvailabilityRefreshes());
        }
        w.ReciveAllConfigedSignals(w.m_devicePinInfo, true, sender);
        for (IP_ModeAndConfiguration *page : w.m_ipPages) {
            const QString name = page->GetInstanceName();
            const bool follows = following.contains("*") || following.contains(name);
            QVERIFY2(page->AvailabilityRefreshes() == refreshes.value(name) + (follows ? 1 : 0), qPrintable(name));
            QVERIFY2(page->HasPendingUpdate() == !follows, qPrintable(name));
        }
    }

    // Before the idle time's check, a choice marks another page's options the pins refuse (SPI3's
    // modes, whose clock pin the debug port's trace output holds) as a later refresh marks them.
    void aChoiceMarksTheOptionsThePinsRefuse()
    {
        windowsteps::NewDesignWindow d("VN48C512", "VN48C512CCT7", "LQFP48");
        QVERIFY(ChooseOnPin(d.w, "PA4", "I2S3_WS"));
        IP_ModeAndConfiguration *spi = d.page("SPI3");
        QVERIFY(!spi->HasPendingUpdate());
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

    // Random roads of pin choices, releases and mode choices, each step taken as the window takes
    // it on two windows of the same device, only one of them given the idle time after New: after
    // each step every page not owing a refresh shows the same on both.
    void aRandomRoadShowsTheSameWithAndWithoutIdleTime_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        // The idle time after New, which checks the pages' selectors against the pins: not
        // over before the road, or a few of its steps between the road's steps, on one window.
        QTest::addColumn<int>("idle");
        // A road of its own, or 0: the one PIN_ROAD_SEED names, else a new one.
        QTest::addColumn<quint32>("road");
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
    void aRandomRoadShowsTheSameWithAndWithoutIdleTime()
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
        windowsteps::NewDesignWindow idled(qPrintable(series), qPrintable(device), qPrintable(package));
        windowsteps::NewDesignWindow plain(qPrintable(series), qPrintable(device), qPrintable(package));
        if (idle == IdleTimeFirst)
            idled.w.m_idleSteps->RunAll();
        const QList<MCUPinsBaseInfo> &records = idled.w.m_devicePinInfo->pinsList;
        QVector<int> pins;   // the records a hand choice can reach
        for (int i = 0; i < records.size(); ++i) {
            if (records.at(i).NotRemapped && !records.at(i).FunctionList.isEmpty())
                pins.append(i);
        }
        QVERIFY(!pins.isEmpty());
        const QList<IP_ModeAndConfiguration *> pages = idled.w.m_ipPages, others = plain.w.m_ipPages;
        QCOMPARE(pages.size(), others.size());
        for (int step = 0; step < 30; ++step) {
            if (idle == IdleTimeBetween)
                for (int n = random.bounded(12); n > 0 && idled.w.m_idleSteps->RunNext(); --n) {
                }
            QString what;
            if (random.bounded(10) < 7) {
                const MCUPinsBaseInfo pin = records.at(pins.at(random.bounded(pins.size())));
                const int f = random.bounded(pin.FunctionList.size() + 1);
                const QString function = f == pin.FunctionList.size() ? QString("Reset_State") : pin.FunctionList.at(f).Func;
                what = pin.PinName + " " + function;
                ChooseOnPin(idled.w, pin.PinName, function);
                ChooseOnPin(plain.w, pin.PinName, function);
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
                const QString looks = Looks(others.at(i)), idledLooks = Looks(pages.at(i));
                QVERIFY2(looks == idledLooks,
                         qPrintable(QString("seed %1 (PIN_ROAD_SEED), step %2, %3: %4\n")
                                        .arg(seed).arg(step).arg(what, pages.at(i)->GetInstanceName())
                                    + FirstDifference(looks, idledLooks)));
            }
        }
    }
};

FORGE_TEST_CLASS(TestPinChangeReach)
#include "tst_PinChangeReach.moc"
