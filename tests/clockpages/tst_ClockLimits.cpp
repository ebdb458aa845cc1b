#include "PageProbe.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "clock/pages/VN48C512PLL.h"
#include "clock/pages/VN48C516PLL.h"
#include "clock/pages/VN48C536EPLL.h"
#include "clock/pages/VN48C539PLL.h"
#include "clock/pages/VN48C570PLL.h"
#include "clock/pages/VN48C574PLL.h"
#include "clock/pages/VN48C610PLL.h"
#include "clock/pages/VN48C611PLL.h"
#include "clock/pages/VN48C615PLL.h"
#include "clock/pages/VN48C618PLL.h"
#include "clock/pages/VN48C620PLL.h"
#include "clock/pages/VN48C650PLL.h"
#include "clock/pages/VN48C652PLL.h"
#include "clock/pages/VN48C680PLL.h"
#include "clock/pages/VN48C681PLL.h"
#include "clock/pages/VN48C683PLL.h"
#include "clock/pages/VN48C697PLL.h"
#include "clock/pages/VN48D240PLL.h"
#include "clock/pages/VN48D244PLL.h"
#include "clock/pages/VN48E033PLL.h"
#include "clock/pages/VN48RX574PLL.h"
#include "clock/pages/VN48V536EPLL.h"
#include "clock/pages/VN48V618PLL.h"
#include "output/project/ProjectTables.h"
#include "widgets/CustomComboBox1.h"

#include <QDir>
#include <QMessageBox>
#include <QFile>

#include <QRandomGenerator>
#include <QTranslator>
#include <QRegularExpression>
#include <QTest>

namespace {

using Make = VN48MCUPLL *(*)();

struct Kind {
    const char *name;
    Make make;
};

const Kind Kinds[] = {
    {"C512", &MakePage<VN48C512PLL>},   {"C516", &MakePage<VN48C516PLL>},   {"C536E", &MakePage<VN48C536EPLL>},
    {"C539", &MakePage<VN48C539PLL>},   {"C570", &MakePage<VN48C570PLL>},   {"C574", &MakePage<VN48C574PLL>},
    {"C610", &MakePage<VN48C610PLL>},   {"C611", &MakePage<VN48C611PLL>},   {"C615", &MakePage<VN48C615PLL>},
    {"C618", &MakePage<VN48C618PLL>},   {"C620", &MakePage<VN48C620PLL>},   {"C650", &MakePage<VN48C650PLL>},
    {"C652", &MakePage<VN48C652PLL>},   {"C680", &MakePage<VN48C680PLL>},   {"C681", &MakePage<VN48C681PLL>},
    {"C683", &MakePage<VN48C683PLL>},   {"C697", &MakePage<VN48C697PLL>},   {"D240", &MakePage<VN48D240PLL>},
    {"D244", &MakePage<VN48D244PLL>},   {"E033", &MakePage<VN48E033PLL>},   {"RX574", &MakePage<VN48RX574PLL>},
    {"V536E", &MakePage<VN48V536EPLL>}, {"V618", &MakePage<VN48V618PLL>},
};

void AddKinds()
{
    QTest::addColumn<int>("kind");
    for (int i = 0; i < int(sizeof(Kinds) / sizeof(Kinds[0])); ++i)
        QTest::newRow(Kinds[i].name) << i;
}

struct Page : RecordedPage<VN48C536EPLL, VN48C536EPLL> {
    explicit Page(int kind) : RecordedPage(Kinds[kind].make) {}
    // The page's clocks beyond their limits, as it names them.
    QStringList Broken()
    {
        QStringList names;
        for (const VN48MCUPLL::LimitBreak &b : page->LimitBreaks())
            names << b.clock;
        return names;
    }
    // The clocks beyond their limits that refuse the generation (the ADC's only asks).
    QStringList Refusing()
    {
        QStringList names;
        for (const VN48MCUPLL::LimitBreak &b : page->LimitBreaks())
            if (!b.askOnly)
                names << b.clock;
        return names;
    }
    // The enabled list boxes of the page.
    QStringList Lists()
    {
        QStringList names;
        for (const QString &name : page->WidgetNames())
            if (auto *combo = Combo(qPrintable(name)))
                if (combo->isEnabled() && combo->count() > 1)
                    names << name;
        names.sort();
        return names;
    }
    // The flexible PLL mode where the page has one (the factor boxes then run the PLL).
    void Flexible()
    {
        if (CustomComboBox1 *mode = Combo("pllmode_ComboBox"))
            mode->setCurrentIndex(1);
    }
};

// "limit of 144 MHz": a message names the limit it speaks of.
const QRegularExpression NamesALimit("limit of [0-9.]+ MHz");

// Every other choice of every enabled list, each made by step(list, combo, item) from the page reset.
template <class Step>
void EachListChoice(Page &p, Step step)
{
    for (const QString &list : p.Lists()) {
        CustomComboBox1 *combo = p.Combo(qPrintable(list));
        for (int item = 0; item < combo->count() && !QTest::currentTestFailed(); ++item) {
            p.page->ResetConfig();
            if (combo->isEnabled() && item != combo->currentIndex())
                step(list, combo, item);
        }
    }
}

} // namespace

// Every clock page: a list choice, a typed value or an automatic correction never leaves a clock
// beyond its limit without the page saying so, and what it says names the limit or the range.
class TestClockLimits : public QObject
{
    Q_OBJECT
private slots:
    // Each item of each list, chosen from the page's first state: a choice that takes a clock
    // beyond its limit, or that the page refuses, says so in one message naming the limit; any
    // other choice says nothing.
    void aListChoiceBeyondALimitSaysSoOnce_data() { AddKinds(); }
    void aListChoiceBeyondALimitSaysSoOnce()
    {
        QFETCH(int, kind);
        Page p(kind);
        EachListChoice(p, [&](const QString &list, CustomComboBox1 *combo, int item) {
            const QStringList before = p.Broken();
            p.messages.messages.clear();
            combo->setCurrentIndex(item);
            QStringList fresh;
            for (const QString &name : p.Broken())
                if (!before.contains(name))
                    fresh << name;
            // The red figures that raise the page's error are the clocks it names.
            QVERIFY2(p.LastError() == !p.Broken().isEmpty(), qPrintable(list + " " + QString::number(item)));
            const bool refused = combo->currentIndex() != item;
            const QString where = list + " item " + QString::number(item) + " (" + combo->itemText(item) + "): "
                                  + p.messages.texts().join(" | ");
            if (fresh.isEmpty() && !refused) {
                QVERIFY2(p.messages.messages.isEmpty(), qPrintable(where));
                return;
            }
            QVERIFY2(p.messages.messages.size() == 1, qPrintable(where));
            const QString text = p.messages.texts().first();
            QVERIFY2(text.contains(NamesALimit), qPrintable(where));
            for (const QString &name : fresh)
                QVERIFY2(text.contains(name), qPrintable(where + " lacks " + name));
        });
    }

    // Before generating, clocks beyond their limits are refused in one message that names each of
    // them, alike on every series, and whose first line counts them, in either language: after the
    // list choice that takes the fewest clocks beyond and after the one that takes the most.
    void theCheckNamesEveryClockBeyondItsLimit_data() { AddKinds(); }
    void theCheckNamesEveryClockBeyondItsLimit()
    {
        QFETCH(int, kind);
        Page p(kind);
        QPair<QString, int> fewest, worst;
        int least = 0;
        int most = 0;
        EachListChoice(p, [&](const QString &list, CustomComboBox1 *combo, int item) {
            combo->setCurrentIndex(item);
            const int n = combo->currentIndex() == item ? p.Refusing().size() : 0;
            if (n > most) {
                most = n;
                worst = {list, item};
            }
            if (n > 0 && (least == 0 || n < least)) {
                least = n;
                fewest = {list, item};
            }
        });
        QVERIFY(most > 0);
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        for (const auto &choice : {fewest, worst}) {
            for (const bool inChinese : {false, true}) {
                if (inChinese)
                    QCoreApplication::installTranslator(&chinese);
                p.page->ResetConfig();
                p.Combo(qPrintable(choice.first))->setCurrentIndex(choice.second);
                const QString where = choice.first + " item " + QString::number(choice.second) + ": ";
                p.messages.messages.clear();
                QVERIFY(!p.page->CheckClockConfig());
                QCoreApplication::removeTranslator(&chinese);
                QVERIFY2(p.messages.messages.size() == 1, qPrintable(where + p.messages.texts().join(" | ")));
                const QString said = p.messages.texts().first();
                // Named as the page shows them once checked (a check may work the tree out again first).
                const QStringList refusing = p.Refusing();
                QVERIFY2(!refusing.isEmpty(), qPrintable(where + said));
                QVERIFY2(said.count('\n') == refusing.size(), qPrintable(where + said + " | " + refusing.join(", ")));
                const int n = refusing.size();
                const QString lead = inChinese
                    ? (n == 1 ? QString("时钟配置：有时钟超出其限制，未生成任何内容。")
                              : QString("时钟配置：有 %1 个时钟超出其限制，未生成任何内容。").arg(n))
                    : (n == 1 ? QString("Clock configuration: a clock is beyond its limit, nothing is generated.")
                              : QString("Clock configuration: %1 clocks are beyond their limits, nothing is generated.")
                                    .arg(n));
                QVERIFY2(said.section('\n', 0, 0) == lead, qPrintable(where + said));
                if (inChinese)
                    continue;
                for (const QString &clock : refusing)
                    QVERIFY2(said.contains(clock + " is ") && said.contains(NamesALimit), qPrintable(where + said));
            }
        }
    }

    // Typed factors that break the PLL's range, answered Yes: the correction leaves every clock
    // within its limit, and the box shows the factor the tree runs on.
    void adjustingAutomaticallyKeepsEveryLimit_data() { AddKinds(); }
    void adjustingAutomaticallyKeepsEveryLimit()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Flexible();
        if (!p.Edit("pllns_LineEdit") || !p.Edit("pllns_LineEdit")->isEnabled())
            QSKIP("no typed PLL factors on this page");
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        for (int round = 0; round < 40; ++round) {
            p.page->ResetConfig();
            p.Flexible();
            const bool ms = random.bounded(3) == 0;
            const char *box = ms ? "pllms_LineEdit" : "pllns_LineEdit";
            const int value = ms ? 1 + int(random.bounded(15)) : 31 + int(random.bounded(470));
            const QString typed = QString(ms ? "/" : "*") + QString::number(value);
            p.messages.messages.clear();
            p.Enter(box, typed);
            const QString where = QString("seed %1, %2 %3: ").arg(seed).arg(box, typed) + p.messages.texts().join(" | ");
            bool question = false;
            for (const auto &m : p.messages.messages)
                question = question || m.text.contains("adjusted automatically");
            if (!question)
                continue;
            QVERIFY2(p.Broken().isEmpty(), qPrintable(where + " leaves " + p.Broken().join(", ")));
            const int shown = p.Text(box).mid(1).toInt();
            QVERIFY2(shown == (ms ? p.Model().pllMs : p.Model().pllNs), qPrintable(where));
        }
    }

    // Each typed box refuses a value out of its range naming the range and the value typed, and
    // shows again the value the tree runs on.
    void aTypedErrorNamesRangeAndValue_data() { AddKinds(); }
    void aTypedErrorNamesRangeAndValue()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.page->SetHextEnable(true);
        p.Flexible();
        int refused = 0;
        for (const char *box : {"hext_LineEdit", "sclk_LineEdit", "pllms_LineEdit", "pllns_LineEdit"}) {
            QLineEdit *edit = p.Edit(box);
            if (!edit || !edit->isEnabled())
                continue;
            const QString typed = QString(box[3] == 'm' ? "/" : box[3] == 'n' ? "*" : "") + "999";
            p.messages.messages.clear();
            p.Enter(box, typed);
            const QString where = QString(box) + ": " + p.messages.texts().join(" | ");
            QVERIFY2(!p.messages.messages.isEmpty(), qPrintable(where));
            const QString text = p.messages.texts().first();
            QVERIFY2(text.contains("Allowed: ") && text.contains("\"" + typed + "\""), qPrintable(where));
            QVERIFY2(!p.Text(box).contains("999"), qPrintable(where + " box: " + p.Text(box)));
            ++refused;
        }
        QVERIFY(refused >= 1);
    }

    // Cancel in the correction question: the typed factor stays in its box, the model keeps the
    // factor the tree runs on, nothing is recomputed and the page is in error (the C650 and C652
    // pages' error stays as their last display left it: the tree still runs within its limits). The check
    // before generation asks again and Cancel refuses; the C574 and RX574 checks judge no factor
    // text and change nothing: they pass on the factors the tree runs on.
    void cancellingTheCorrectionKeepsTheTypedFactorInError_data() { AddKinds(); }
    void cancellingTheCorrectionKeepsTheTypedFactorInError()
    {
        QFETCH(int, kind);
        Page p(kind);
        p.Flexible();
        if (!p.Edit("pllns_LineEdit") || !p.Edit("pllns_LineEdit")->isEnabled())
            QSKIP("no typed PLL factors on this page");
        const int ns = p.Model().pllNs;
        const double pll = p.Model().pllClock;
        const double sclk = p.Model().sclk;
        p.errors.clear();
        // The lowest factor gives a VCO below its range on every page.
        p.messages.answers.enqueue(QMessageBox::Cancel);
        p.Enter("pllns_LineEdit", "*31");
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.messages.texts().first().contains("adjusted automatically"));
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*31"));
        QCOMPARE(p.Model().pllNs, ns);
        QCOMPARE(p.Model().pllClock, pll);
        QCOMPARE(p.Model().sclk, sclk);
        const bool errorKept = qstrcmp(Kinds[kind].name, "C650") == 0 || qstrcmp(Kinds[kind].name, "C652") == 0;
        QCOMPARE(p.LastError(), !errorKept);
        p.messages.messages.clear();
        p.messages.answers.enqueue(QMessageBox::Cancel);
        const bool judgesNoFactor = QByteArray(Kinds[kind].name).endsWith("574");
        QCOMPARE(p.page->CheckClockConfig(), judgesNoFactor);
        QCOMPARE(p.messages.texts().join(" | ").contains("adjusted automatically"), !judgesNoFactor);
        QCOMPARE(p.Text("pllns_LineEdit"), QString("*31"));
        QCOMPARE(p.Model().pllNs, ns);
    }

    // A typed system clock the PLL can reach exactly is reached exactly (on RX574 through the halved
    // HEXT: 4 MHz * 25); one it cannot reach says what it became.
    void aTypedSystemClockIsReachedExactlyOrSaysWhatItBecame()
    {
        Page p(20);
        QCOMPARE(QString(Kinds[20].name), QString("RX574"));
        p.page->SetHextEnable(true);
        p.Enter("hext_LineEdit", "8");
        p.Radio("pllrcshext_RadioButton")->click();
        p.messages.messages.clear();
        p.Enter("sclk_LineEdit", "100");
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.texts().join(" | ")));
        QCOMPARE(p.Model().sclk, 100.0);
        QCOMPARE(p.Text("sclk_LineEdit"), QString("100.000"));
        p.Enter("sclk_LineEdit", "101");
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY2(p.messages.texts().first().contains("101 MHz")
                     && p.messages.texts().first().contains(QString::number(p.Model().sclk, 'f', 3) + " MHz"),
                 qPrintable(p.messages.texts().first()));
    }

    // A bus divider the page refuses (the C650 buses reach 144 MHz at most) says why, naming the limit.
    void aRefusedBusDividerSaysWhy()
    {
        Page p(11);
        QCOMPARE(QString(Kinds[11].name), QString("C650"));
        CustomComboBox1 *apb1 = p.Combo("apb1div_ComboBox");
        p.messages.messages.clear();
        apb1->setCurrentIndex(0);
        QCOMPARE(apb1->currentText(), QString("  /2"));
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY2(p.messages.texts().first().contains("APB1 /1") && p.messages.texts().first().contains("limit of 144 MHz"),
                 qPrintable(p.messages.texts().first()));
    }

    // The comment of the generated bus dividers states the limit the page holds each bus to.
    void theCodeStatesTheBusLimitsOfThePage_data() { AddKinds(); }
    void theCodeStatesTheBusLimitsOfThePage()
    {
        QFETCH(int, kind);
        Page p(kind);
        const QString folder = FamilyFolderName(QStringLiteral("VN48") + Kinds[kind].name);
        QFile file(QStringLiteral(FORGE_SOURCE_DIR) + "/resources/srcode/" + folder + "/" + folder.toLower()
                   + "_fb_config.c");
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString code = QString::fromLatin1(file.readAll());
        for (int bus : {1, 2}) {
            const double limit =
                p.page->LimitOfClock(bus == 1 ? clockspec::ClockValue::Apb1 : clockspec::ClockValue::Apb2);
            const QRegularExpression stated(QString("maximum frequency of APB%1 clock is (\\d+) MHz").arg(bus));
            const QRegularExpressionMatch match = stated.match(code);
            QVERIFY2(match.hasMatch(), qPrintable(folder));
            QCOMPARE(match.captured(1).toDouble(), limit);
        }
    }
};

FORGE_TEST_CLASS(TestClockLimits)
#include "tst_ClockLimits.moc"
