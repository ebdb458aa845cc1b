#include "PropertyRun.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const char *const Chip = "VN48C652,VN48C652VGT7,LQFP100";

// Pages on each bus and of each kind of rule that follows a clock, and the kernel, whose tick
// follows the system clock. SPI1 and TMR1 run on APB2; I2C1, CAN1 and TMR2 on APB1. USART1's
// baud rate limits on this chip are numbers of its description: its rules read no clock.
void Configure(windowsteps::NewDesignWindow &d)
{
    for (const char *step : {"USART1:Mode=Asynchronous", "SPI1:Mode=Full-Duplex Master", "I2C1:I2C=I2C",
                             "CAN1:Activated", "TMR1:Clock Source=Internal Clock", "TMR2:Clock Source=Internal Clock",
                             "ADC1:IN4", "WWDT:Activated"})
        QVERIFY2(windowsteps::TakeWrittenStep(d.w, step), step);
    for (Mid_ModeAndConfiguration *page : d.w.m_midPages)
        if (page->GetName() == "FREERTOS")
            for (ProCheckBox *box : page->GetCheckBoxList())
                box->setChecked(true);
    QTest::qWait(VN48MCUPLL::TickMs + 100);
    windowsteps::LetThePagesSettle(d.w);
}

Mid_ParamSettingConfiguration *Kernel(const FormConfiguration &w)
{
    for (Mid_ModeAndConfiguration *page : w.m_midPages)
        if (page->GetName() == "FREERTOS")
            return page->ParamConfig();
    return nullptr;
}

// Every page's parameters as "PAGE NAME=VALUE [MIN, MAX]" lines.
QStringList Parameters(const FormConfiguration &w)
{
    QStringList lines;
    const auto add = [&lines](const QString &page, const QList<RefParameter> &parameters) {
        for (const RefParameter &p : parameters)
            lines << QString("%1 %2=%3 [%4, %5] %6").arg(page, p.Name, p.CurrentValue, p.Min, p.Max, p.DisplayNote);
    };
    for (IP_ModeAndConfiguration *page : w.m_ipPages)
        if (page->ParamPanel())
            add(page->GetInstanceName(), page->ParamPanel()->GetParamList());
    for (Mid_ModeAndConfiguration *page : w.m_midPages)
        if (page->ParamConfig())
            add(page->GetName(), page->ParamConfig()->GetParamList());
    return lines;
}

// Every page rechecked against the clocks, whatever moved: what that changes, as the first line
// that differs; empty when nothing does.
QString DifferenceFromWholeRecheck(FormConfiguration &w)
{
    const QStringList narrowed = Parameters(w);
    for (IP_ModeAndConfiguration *page : w.m_ipPages)
        if (page->ParamPanel())
            page->ParamPanel()->ReciveClockChangedSignal();
    if (Mid_ParamSettingConfiguration *kernel = Kernel(w))
        kernel->UpdateModeChange();
    windowsteps::LetThePagesSettle(w);
    const QStringList whole = Parameters(w);
    for (int i = 0; i < qMax(whole.size(), narrowed.size()); ++i)
        if (whole.value(i) != narrowed.value(i))
            return "told: " + narrowed.value(i) + "\nwhole: " + whole.value(i);
    return QString();
}

} // namespace

// A clock that moves is told to the pages, and each page checks its parameters again only where
// a clock its rules read moved; every page then holds what rechecking every page gives.
class TestClockChangeReach : public QObject
{
    Q_OBJECT
private slots:
    void aClockChangeReachesThePagesReadingItOnly()
    {
        windowsteps::NewDesignWindow d(Chip);
        Configure(d);
        QMap<QString, std::shared_ptr<QSignalSpy>> rechecks;
        for (const char *name : {"USART1", "SPI1", "TMR1", "I2C1", "CAN1", "TMR2"})
            rechecks.insert(name, std::make_shared<QSignalSpy>(d.page(name)->ParamPanel(),
                                                               &ParamSettingWidget::SendIPParamStatus));
        Mid_ParamSettingConfiguration *kernel = Kernel(d.w);
        QVERIFY(kernel);
        QSignalSpy kernelChecks(kernel, &Mid_ParamSettingConfiguration::SendMidParamList);
        QSignalSpy told(d.w.m_clockConfig, &VN48PLLConfig::SendClockChangedSignal);
        const double apb1 = d.w.m_clockConfig->GetIPClock("I2C1");
        const double apb2 = d.w.m_clockConfig->GetIPClock("USART1");
        // APB1 halved: the pages on APB1 check again; those on APB2 and the kernel do not.
        QVERIFY(windowsteps::TakeClockStep(d.w, "apb1div_ComboBox", "/4"));
        QCOMPARE(told.count(), 1);
        QCOMPARE(d.w.m_clockConfig->GetIPClock("I2C1"), apb1 / 2);
        QCOMPARE(d.w.m_clockConfig->GetIPClock("USART1"), apb2);
        for (const char *name : {"I2C1", "CAN1", "TMR2"})
            QVERIFY2(rechecks.value(name)->count() > 0, name);
        for (const char *name : {"USART1", "SPI1", "TMR1"})
            QVERIFY2(rechecks.value(name)->count() == 0, name);
        QCOMPARE(kernelChecks.count(), 0);
        QCOMPARE(DifferenceFromWholeRecheck(d.w), QString());

        // The system clock from HICK: every bus moves, and the kernel's tick follows it.
        for (const auto &spy : qAsConst(rechecks))
            spy->clear();
        kernelChecks.clear();
        QVERIFY(windowsteps::TakeClockStep(d.w, "sclkselecthick_RadioButton"));
        QCOMPARE(told.count(), 2);
        QVERIFY(d.w.m_clockConfig->GetIPClock("USART1") != apb2);
        for (const char *name : {"SPI1", "TMR1", "I2C1", "CAN1", "TMR2"})
            QVERIFY2(rechecks.value(name)->count() > 0, name);
        QCOMPARE(rechecks.value("USART1")->count(), 0);
        QVERIFY(kernelChecks.count() > 0);
        const QString tick = QString::number(qint32(d.w.m_clockConfig->GetSclk() * 1000.0 * 1000.0));
        QCOMPARE(kernel->GetParamByName("configCPU_CLOCK_HZ").CurrentValue, tick);
        QCOMPARE(DifferenceFromWholeRecheck(d.w), QString());
    }

    // Seeded roads of choices on the clock page: after each, every page holds what rechecking
    // every page gives.
    void everyPageHoldsWhatAWholeRecheckGives_data() { AddSeedRows(3); }
    void everyPageHoldsWhatAWholeRecheckGives()
    {
        QFETCH(int, seed);
        windowsteps::NewDesignWindow d(Chip);
        Configure(d);
        QRandomGenerator random(quint32(seed) * 7919u);
        QStringList road;
        for (int i = 0; i < 8; ++i) {
            road << windowsteps::TakeRandomClockStep(d.w, random);
            QTest::qWait(1);
            windowsteps::LetThePagesSettle(d.w);
            const QString difference = DifferenceFromWholeRecheck(d.w);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QString("seed %1, after %2:\n%3").arg(seed).arg(road.join(", "), difference)));
        }
    }
};

FORGE_TEST_CLASS(TestClockChangeReach)
#include "tst_ClockChangeReach.moc"
