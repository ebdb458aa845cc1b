/*
 * Builds single peripheral pages through FixturePage, hands them what other pages would send (pin
 * states, parameter lists, DMA entries, clock changes, semaphores) and checks their boxes,
 * interrupt rows, notes and outgoing signals. Tests count signals with lambdas that append to
 * local variables, so the place of a connect or a clear decides which messages are counted. Many
 * reactions depend on the page being configured, so mode boxes are ticked before the message under
 * test. Tests build their own pages and share just the language flag.
 */
#include "PeripheralFixturePage.h"
#include "TestRegistry.h"

#include "chipdb/ChipKind.h"
#include "clock/ClockTreeModel.h"
#include "clock/pages/VN48PLLConfig.h"
#include "design/CrossPeripheralRules.h"
#include "design/DMAControllerInfo.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/peripheral/UpdateIPModeParamThread.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/system/DMA_Configuration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"

#include <QLabel>
#include <QTest>

namespace {

// The semaphore messages a page sends to the other pages, as "NAME+" and "NAME-".
struct SemaphoreLog {
    // The lambda keeps this, so a log must stay at its address while the page can still send. The
    // page is the context object, so the connection ends with the page and not with the log.
    explicit SemaphoreLog(IP_ModeAndConfiguration *page)
    {
        QObject::connect(page, &IP_ModeAndConfiguration::EnableSemaphore_To_OtherIP, page,
                         [this](QString, QStringList names, bool valid) {
                             // One message may carry several names under one flag: A and B with
                             // valid false become "A-" and "B-", in the order sent.
                             for (const QString &name : names)
                                 entries << name + (valid ? "+" : "-");
                         });
    }
    // Emptying the log here makes a check cover just the messages since the previous take, so an
    // empty result means that the last call sent nothing.
    QStringList take()
    {
        const QStringList out = entries;
        entries.clear();
        return out;
    }
    QStringList entries;
};

RefParameter Param(const QString &name, const QString &value)
{
    RefParameter parameter;
    parameter.Name = name;
    parameter.CurrentValue = value;
    return parameter;
}

// A controller whose one request of `name` for `instance` is in use on `channel`.
std::unique_ptr<DMAControllerInfo> ControllerWith(const QString &controller, const QString &name,
                                                  const QString &instance, const QString &channel)
{
    // The caller owns the controller, while SetDMAEntries receives the bare pointer. A later
    // change of a request's state is therefore seen by the page without handing the entries over
    // again.
    auto info = std::make_unique<DMAControllerInfo>();
    info->name = controller;
    auto *request = new DMARequest;
    request->Name = name;
    request->instance = instance;
    request->controller = controller;
    request->channelValue = channel;
    request->state = DMARequest::InUse;
    info->requests.append(request);
    return info;
}

// The USB clock of the clock page: from the HICK (1) or the PLL (0); without USB in use it has none.
void SetUsbSource(VN48PLLConfig &clocks, int hickToUsb, bool usbEnabled)
{
    // These are plain assignments and emit nothing. A test has to emit
    // SendUSBClockSourceChangeSignal itself before the page takes notice.
    ClockTreeModel &model = clocks.Page()->Model();
    model.usbEnabled = usbEnabled;
    model.hickToUsb = hickToUsb;
}

} // namespace

// What a peripheral page takes from other pages: clock sources, ADC modes, DMA requests,
// semaphores, parameter statuses; and the interrupt rows and notes that follow from them.
class TestCrossPageRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each data row, also when the row fails, so flag 1
    // is restored for later test classes. The notes and tool tips below are compared with their
    // English texts, which flag 0 selects.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void clockOutputPinOfTheSeries_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("PE4 is the sixth output pin") << "PE4" << QList<int>{6};
        QTest::newRow("PB14 is no output pin") << "PB14" << QList<int>{};
    }
    void clockOutputPinOfTheSeries()
    {
        QFETCH(QString, pin);
        QFETCH(QList<int>, sent);
        FixturePage f("VN48C620", "FIX620", "CRM", "CRM");
        f.page->ModeCheckBox("CLKOUT")->setChecked(true);
        QList<int> pins;
        // Connected after the tick, so a pin message sent by ticking the box would not be counted.
        connect(f.page, &IP_ModeAndConfiguration::SendClockOutPin, this, [&pins](int p) { pins.append(p); });
        for (MCUPinsBaseInfo &p : f.pins->pinsList)
            for (PinFunctionInfo &function : p.FunctionList)
                if (p.PinName == pin && function.Func == "CRM_CLKOUT")
                    function.State = 2;
        // The update reads the states from the pin list it is given, so the state has to be 2
        // before this call. The sender is the page's own name, which makes the update run at once.
        f.page->UpdateAllConfigedSignals(f.pins.get(), false, "CRM");
        QCOMPARE(pins, sent);
    }

    // Only the page's own pin changes, the user's labels and blank senders run at once; another
    // page's wait for the selection.
    void aPinUpdateOfAnotherPageWaitsForTheSelection()
    {
        FixturePage f("VN48C620", "FIX620", "CRM", "CRM");
        f.page->ModeCheckBox("CLKOUT")->setChecked(true);
        for (MCUPinsBaseInfo &p : f.pins->pinsList)
            for (PinFunctionInfo &function : p.FunctionList)
                if (p.PinName == "PE4" && function.Func == "CRM_CLKOUT")
                    function.State = 2;
        QList<int> pins;
        connect(f.page, &IP_ModeAndConfiguration::SendClockOutPin, this, [&pins](int p) { pins.append(p); });
        // The sender USART1 is not this page, so the update is kept back although the list already
        // shows PE4 in use. The pin is sent once the page is selected.
        f.page->ReciveAllConfigedSignals(f.pins.get(), false, "USART1");
        QVERIFY(pins.isEmpty());
        f.page->UpdateOnPageSelected();
        QCOMPARE(pins, QList<int>{6});
        // The first selection used up the waiting update. A second one finds nothing to do, and
        // the list still holds a single 6.
        f.page->UpdateOnPageSelected();
        QCOMPARE(pins, QList<int>{6});
        f.page->ReciveAllConfigedSignals(f.pins.get(), false, "   ");
        QCOMPARE(pins, (QList<int>{6, 6}));
    }

    // Each output reports the pin of its last row: the first output may stand on PE4 and PA8.
    void twoClockOutputsReportTheirOwnPins_data()
    {
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QList<int>>("firstPins");
        // Pin numbers count within one output. PE4 is 2 and PA8 is 1 for the first output, and PC9
        // is 1 for the second. With PE4 and PA8 both in use, the row of PA8 comes last, so a
        // single message with 1 is sent rather than one for each pin.
        QTest::newRow("one pin each") << QStringList{"PE4", "PC9"} << QList<int>{2};
        QTest::newRow("first output on two pins") << QStringList{"PE4", "PC9", "PA8"} << QList<int>{1};
    }
    void twoClockOutputsReportTheirOwnPins()
    {
        QFETCH(QStringList, inUse);
        QFETCH(QList<int>, firstPins);
        FixturePage f("VN48C650", "FIX650", "CRM", "CRM");
        f.page->ModeCheckBox("CLKOUT1")->setChecked(true);
        f.page->ModeCheckBox("CLKOUT2")->setChecked(true);
        QList<int> first;
        QList<int> second;
        connect(f.page, &IP_ModeAndConfiguration::SendClockOut1Pin, this, [&first](int p) { first.append(p); });
        connect(f.page, &IP_ModeAndConfiguration::SendClockOut2Pin, this, [&second](int p) { second.append(p); });
        // The prefix matches the functions of both outputs, so the pin names alone select what is
        // put in use.
        for (MCUPinsBaseInfo &p : f.pins->pinsList)
            for (PinFunctionInfo &function : p.FunctionList)
                if (function.Func.startsWith("CRM_CLKOUT") && inUse.contains(p.PinName))
                    function.State = 2;
        f.page->UpdateAllConfigedSignals(f.pins.get(), false, "CRM");
        QCOMPARE(first, firstPins);
        QCOMPARE(second, QList<int>{1});   // PC9
    }

    void parameterStatusCountsOnlyOnAConfiguredPage()
    {
        FixturePage f("VN48C650", "FIX650", "TMR9", "TMR9");
        QList<int> statuses;
        connect(f.page, &IP_ModeAndConfiguration::SendIPStatusFlag, this,
                [&statuses](QString, IPSTATUS status, bool) { statuses.append(status); });
        // Nothing is ticked yet, so the invalid parameter neither sends a status nor turns the
        // page's state into an error.
        f.page->ReciveIPParamStatus("TMR9", PARAM_INVALID);
        QVERIFY(statuses.isEmpty());
        QCOMPARE(f.page->GetIPStatus(), IP_NOT_CONFIGURED);

        f.page->ModeCheckBox("Activated")->setChecked(true);
        // Ticking the box may send statuses of its own. Dropping them lets the next comparison
        // expect exactly one entry.
        statuses.clear();
        f.page->ReciveIPParamStatus("TMR9", PARAM_INVALID);
        // The status is a combination of bits: the error is added to the configured state and does
        // not replace it. The valid message below takes the error bit and the tab icon away again.
        QCOMPARE(statuses, QList<int>{IP_CONFIGURED | IP_ERROR});
        QVERIFY(!f.page->TabWidget()->tabIcon(0).isNull());
        f.page->ReciveIPParamStatus("TMR9", PARAM_VALID);
        QCOMPARE(statuses.last(), int(IP_CONFIGURED));
        QVERIFY(f.page->TabWidget()->tabIcon(0).isNull());
    }

    void anAdcModeChoosesTheDMAOfOneOrTwoConverters()
    {
        FixturePage f("VN48C570", "FIX570", "ADC1", "ADC");
        SemaphoreLog log(f.page);
        int forwarded = 0;
        // Counts the lists passed on to other pages, whether or not they change a semaphore. The
        // five calls below give five, including the repeated, the modeless and the empty list.
        connect(f.page, &IP_ModeAndConfiguration::SendParamList_To_OtherIP, this, [&forwarded] { ++forwarded; });
        const QList<RefParameter> independent = {Param("Mode", "ADC_INDEPENDENT_MODE")};
        // Mode stands second here, so the page has to find it by name and not by position.
        const QList<RefParameter> combined = {Param("Other", "x"), Param("Mode", "ADC_ORDINARY_SMLT_MODE")};

        f.page->ReciveIPParamList(independent, "ADC1");
        QCOMPARE(log.take(), QStringList{"ADC1_DMA_ENABLE+"});
        f.page->ReciveIPParamList(combined, "ADC1");
        // The old semaphore is withdrawn before the new one is granted, so a receiver does not see
        // both granted at the same time.
        QCOMPARE(log.take(), (QStringList{"ADC1_DMA_ENABLE-", "ADC1_ADC2_DMA_ENABLE+"}));
        // The semaphore for this mode is already held, so the same list again sends no message.
        f.page->ReciveIPParamList(combined, "ADC1");
        QVERIFY(log.take().isEmpty());
        QCOMPARE(f.page->OwnDMASemaphores(), QStringList{"ADC1_ADC2_DMA_ENABLE"});
        // A list without a mode decides nothing; an empty one withdraws both.
        f.page->ReciveIPParamList({Param("Other", "x")}, "ADC1");
        QVERIFY(log.take().isEmpty());
        f.page->ReciveIPParamList({}, "ADC1");
        // Just the combined semaphore was held at this point, so the withdrawal shows as one entry
        // and not two.
        QCOMPARE(log.take(), QStringList{"ADC1_ADC2_DMA_ENABLE-"});
        QCOMPARE(forwarded, 5);
    }

    void otherSeriesLeaveTheADCDMAAlone()
    {
        FixturePage f("VN48C650", "FIX650", "ADC1", "ADC", QString());
        SemaphoreLog log(f.page);
        // The same list grants ADC1_DMA_ENABLE on a C570 page. Here neither it nor the common
        // settings may send a semaphore.
        f.page->ReciveIPParamList({Param("Mode", "ADC_INDEPENDENT_MODE")}, "ADC1");
        f.page->ApplyADCCommonParams({Param("Mode", "ADC_INDEPENDENT_MODE")}, "ADC-Common", false);
        QVERIFY(log.take().isEmpty());
    }

    void commonAdcSettingsDecideTheSlavesDMA_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("source");
        // A slave loses its own DMA when the common mode combines it with the master and the
        // common DMA is on. One slave means ADC2 and two slaves also take in ADC3, so ADC3 keeps
        // its semaphore in the first row and loses it in the second. A missing DMA setting counts
        // as off, and a preempted-only mode does not count as combined.
        QTest::addColumn<QStringList>("values");   // Mode, DMATransferMode; "-" leaves it out
        QTest::addColumn<bool>("granted");
        const QString on = "ADC_COMMON_DMAMODE_1";
        const QString off = "ADC_COMMON_DMAMODE_DISABLE";
        QTest::newRow("ADC3, one slave combined, DMA on")
            << "ADC3" << "ADC-Common" << QStringList{"ADC_ORDINARY_SMLT_ONESLAVE_MODE", on} << true;
        QTest::newRow("ADC3, two slaves combined, DMA on")
            << "ADC3" << "ADC-Common" << QStringList{"ADC_ORDINARY_SMLT_TWOSLAVE_MODE", on} << false;
        QTest::newRow("ADC2, one slave combined, DMA on")
            << "ADC2" << "ADC-Common" << QStringList{"ADC_ORDINARY_SMLT_ONESLAVE_MODE", on} << false;
        QTest::newRow("ADC2, combined, DMA off")
            << "ADC2" << "ADC-Common" << QStringList{"ADC_ORDINARY_SMLT_ONESLAVE_MODE", off} << true;
        QTest::newRow("ADC2, combined, no DMA setting")
            << "ADC2" << "ADC-Common" << QStringList{"ADC_ORDINARY_SMLT_ONESLAVE_MODE", "-"} << true;
        QTest::newRow("ADC2, preempted only") << "ADC2" << "ADC-Common"
                                              << QStringList{"ADC_PREEMPT_SMLT_ONLY_ONESLAVE_MODE", on} << true;
        QTest::newRow("ADC2, no mode") << "ADC2" << "ADC-Common" << QStringList{"-", on} << true;
        // An empty list withdraws the semaphore, unlike the row above, where a list is present and
        // merely lacks a mode.
        QTest::newRow("ADC2, empty list") << "ADC2" << "ADC-Common" << QStringList{} << false;
    }
    void commonAdcSettingsDecideTheSlavesDMA()
    {
        QFETCH(QString, page);
        QFETCH(QString, source);
        QFETCH(QStringList, values);
        QFETCH(bool, granted);
        FixturePage f("VN48C650", "FIX650", page, "ADC", QString());
        QList<RefParameter> list;
        // A row has either two values or none. "-" leaves out one parameter but still yields a
        // list, so {"-", on} becomes a list with DMATransferMode alone.
        if (values.size() == 2) {
            if (values.at(0) != "-")
                list << Param("Mode", values.at(0));
            if (values.at(1) != "-")
                list << Param("DMATransferMode", values.at(1));
        }
        const QString name = page + "_DMA_ENABLE";
        // From a granted state, so that a withdrawal shows too.
        f.page->EnableDMASemaphore(name);
        f.page->ApplyADCCommonParams(list, source, false);
        QCOMPARE(f.page->OwnDMASemaphores().contains(name), granted);
        // Another page's list decides nothing here.
        f.page->ApplyADCCommonParams({}, "ADC1", true);
        QCOMPARE(f.page->OwnDMASemaphores().contains(name), granted);
    }

    void interruptRowsFollowThePageKind()
    {
        // The clock page's rows are offered whether it is configured or not, also after a DMA change.
        FixturePage crm("VN48C620", "FIX620", "CRM", "CRM");
        crm.page->RefreshNVICInterrupts();
        QVERIFY(!crm.page->IsConfigured());
        QVERIFY(crm.page->NVICPanel()->IsTabActive());
        crm.page->UpdateDMACondition(true);
        QVERIFY(crm.page->NVICPanel()->IsTabActive());

        // PWC: only its first box owns interrupt rows.
        FixturePage pwc("VN48C650", "FIX650", "PWC", "PWC");
        // This box makes the page configured but owns no interrupt rows, so being configured is
        // not enough to activate the tab. Ticking PVM below is what brings the rows.
        pwc.page->ModeCheckBox("Standby_Wakeup")->setChecked(true);
        QVERIFY(pwc.page->IsConfigured());
        QVERIFY(!pwc.page->NVICPanel()->IsTabActive());
        pwc.page->UpdateDMACondition(false);
        QVERIFY(!pwc.page->NVICPanel()->IsTabActive());
        pwc.page->ModeCheckBox("PVM")->setChecked(true);
        QVERIFY(pwc.page->NVICPanel()->IsTabActive());
        QCOMPARE(pwc.page->NVICPanel()->OwnerNames(), QStringList{"PVM"});
    }

    void timer9RowsByFamily_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("owners");
        QTest::newRow("C650: own rows") << "VN48C650" << "FIX650" << QStringList{"TMR9"};
        // The same DMA request is in use in both rows. On the C680 its channel value joins the
        // owners ahead of TMR9, while on the C650 the timer stands alone.
        QTest::newRow("C680: with its DMA channel") << "VN48C680" << "FIX680"
                                                    << QStringList{"DMA1_CHANNEL3", "TMR9"};
    }
    void timer9RowsByFamily()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QStringList, owners);
        FixturePage f(series, device, "TMR9", "TMR9");
        std::unique_ptr<DMAControllerInfo> dma = ControllerWith("DMA", "TMR9_UP", "TMR9", "DMA1_CHANNEL3");
        f.page->SetDMAEntries({dma.get()});
        int refreshes = 0;
        connect(f.page, &IP_ModeAndConfiguration::SendRefreshNVIC, this, [&refreshes] { ++refreshes; });
        // The request is in use but the page is not configured, so no refresh goes out and the tab
        // stays inactive.
        f.page->UpdateDMACondition(true);
        QCOMPARE(refreshes, 0);   // not in use yet
        QVERIFY(!f.page->NVICPanel()->IsTabActive());
        f.page->ModeCheckBox("Activated")->setChecked(true);
        QCOMPARE(f.page->NVICPanel()->OwnerNames(), owners);
        QVERIFY(f.page->NVICPanel()->IsTabActive());
        // Ticking the box may already have sent refreshes, so counting starts anew for the
        // explicit call.
        refreshes = 0;
        f.page->UpdateDMACondition(true);
        QCOMPARE(refreshes, 1);
        // Passing true asks for a refresh message; the call without an argument sends none, so the
        // count stays at 1.
        f.page->UpdateDMACondition();
        QCOMPARE(refreshes, 1);
    }

    void aDMARequestInUseGrantsItsParameterSemaphore_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("semaphore");
        QTest::addColumn<bool>("granted");
        // The DVP rule of the C650 also looks at the controller, so the same request on "DMA"
        // grants nothing. The ADC1 rule of the C618 accepts the request there, and the C650 has no
        // ADC1 rule at all.
        QTest::newRow("C650 DVP on the EDMA") << "VN48C650" << "FIX650" << "DVP" << "DVP" << "EDMA"
                                              << "EDMARequest_DVP" << true;
        QTest::newRow("C650 DVP on another controller") << "VN48C650" << "FIX650" << "DVP" << "DVP" << "DMA"
                                                        << "EDMARequest_DVP" << false;
        QTest::newRow("C618 ADC1 on any controller") << "VN48C618" << "FIX618" << "ADC1" << "ADC" << "DMA"
                                                     << "DMARequest_ADC1" << true;
        QTest::newRow("C650 ADC1: no such rule") << "VN48C650" << "FIX650" << "ADC1" << "ADC" << "DMA"
                                                 << "DMARequest_ADC1" << false;
    }
    void aDMARequestInUseGrantsItsParameterSemaphore()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, instance);
        QFETCH(QString, name);
        QFETCH(QString, controller);
        QFETCH(QString, semaphore);
        QFETCH(bool, granted);
        FixturePage f(series, device, instance, name);
        // The panel is dereferenced below. QVERIFY leaves the test here if the page has none,
        // which avoids a crash.
        QVERIFY(f.page->ParamPanel());
        std::unique_ptr<DMAControllerInfo> dma = ControllerWith(controller, instance, instance, "CHANNEL1");
        f.page->SetDMAEntries({dma.get()});
        // Twice: still one grant.
        f.page->UpdateDMACondition();
        f.page->UpdateDMACondition();
        // Counting the name, rather than asking whether it is contained, makes a second grant of
        // the same semaphore visible.
        QCOMPARE(f.page->ParamPanel()->ReceivedSemaphores().count(semaphore), granted ? 1 : 0);
        // The entries are not set again. The next update reads the changed state through the
        // pointer the page already has and withdraws the semaphore.
        dma->requests.first()->state = DMARequest::Available;
        f.page->UpdateDMACondition();
        QCOMPARE(f.page->ParamPanel()->ReceivedSemaphores().count(semaphore), 0);
    }

    void theUSBClockSourceSwitchesTheCalibrationBox()
    {
        FixturePage f("VN48C620", "FIX620", "ACC", "ACC");
        ProCheckBox *box = f.page->ModeCheckBox("Activated");
        QVERIFY(box);
        VN48PLLConfig clocks;
        // The chip is set before the page receives the clock configuration, so the page meets a
        // clock tree that already belongs to its series.
        clocks.SetMCU(CHIP_C620);
        f.page->SetClockConfig(&clocks);
        // The box depends on the USB clock semaphore. As long as that is not granted, the user
        // cannot tick it.
        QVERIFY(!box->isEnabled());

        // No USB clock: nothing changes.
        SetUsbSource(clocks, 1, false);
        emit clocks.SendUSBClockSourceChangeSignal();
        QVERIFY(!box->isChecked());
        QVERIFY(box->ReceivedSemaphores.isEmpty());

        SetUsbSource(clocks, 1, true);
        QCOMPARE(clocks.GetUSBClockSource().right(4), QString("HICK"));
        // Emitted twice on purpose: the semaphore must stand in the box's list once, or a single
        // withdrawal would leave a copy behind.
        emit clocks.SendUSBClockSourceChangeSignal();
        emit clocks.SendUSBClockSourceChangeSignal();
        QCOMPARE(box->ReceivedSemaphores, QStringList{"CRM_USB_CLOCK_SOURCE_HICK"});
        QVERIFY(box->isEnabled());
        QVERIFY(box->isChecked());
        QCOMPARE(f.page->GetIPStatus(), IP_CONFIGURED);

        // Moving to the PLL takes the grant back. The box is then both disabled and unticked, and
        // the page returns to not configured, so no stale tick keeps it in use.
        SetUsbSource(clocks, 0, true);
        emit clocks.SendUSBClockSourceChangeSignal();
        QVERIFY(box->ReceivedSemaphores.isEmpty());
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        QCOMPARE(f.page->GetIPStatus(), IP_NOT_CONFIGURED);
    }

    // A box that no condition ties to the clock is the user's to set.
    void aCalibrationBoxWithoutConditionIsLeftToTheUser()
    {
        FixturePage f("VN48C650", "FIX650", "ACC", "ACC");
        ProCheckBox *box = f.page->ModeCheckBox("Activated");
        VN48PLLConfig clocks;
        clocks.SetMCU(CHIP_C650);
        f.page->SetClockConfig(&clocks);
        SetUsbSource(clocks, 1, true);
        emit clocks.SendUSBClockSourceChangeSignal();
        // The HICK source was just announced and is now withdrawn. Neither message may touch a box
        // that has no condition.
        f.page->CancelSemaphoresFromOtherIP({"CRM_USB_CLOCK_SOURCE_HICK"});
        QVERIFY(!box->isChecked());
        // Now the box is ticked by hand. A further clock signal and the withdrawal of an unrelated
        // name must both leave that tick in place.
        box->setChecked(true);
        emit clocks.SendUSBClockSourceChangeSignal();
        f.page->CancelSemaphoresFromOtherIP({"ANY"});
        QVERIFY(box->isChecked());
    }

    // A USB page's grant reaches the calibration page through the window's rules; the first box
    // then follows its condition at the grant as at the withdrawal.
    void aUSBGrantTicksTheCalibrationBox_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("C620 USB_OTGFS1") << "VN48C620" << "FIX620" << "USB_OTGFS1" << true;
        // The names and the receiving page are those of the row above. The sender alone makes the
        // difference, since the rules pass nothing from USB_OTGFS2 to an ACC page.
        QTest::newRow("C620 USB_OTGFS2 reaches no ACC page") << "VN48C620" << "FIX620" << "USB_OTGFS2" << false;
        QTest::newRow("C650 box without a condition") << "VN48C650" << "FIX650" << "USB_OTGFS1" << false;
    }

    void aUSBGrantTicksTheCalibrationBox()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, sender);
        QFETCH(bool, ticked);
        FixturePage f(series, device, "ACC", "ACC");
        ProCheckBox *box = f.page->ModeCheckBox("Activated");
        QVERIFY(box);
        const QStringList list{"CRM_USB_CLOCK_SOURCE_HICK"};
        // The rules get this page as the sole receiver: the other lists are empty and both
        // interrupt pointers are null. Grant and withdrawal differ just in the flag.
        const auto deliver = [&](bool valid) {
            CrossPeripheralRules::Deliver(series, sender, list, valid, QList<IP_ModeAndConfiguration *>{f.page},
                                          QList<Mid_ModeAndConfiguration *>(), static_cast<NVIC_Configuration *>(nullptr),
                                          static_cast<NVIC_Settings *>(nullptr), QList<DMA_Configuration *>());
        };
        deliver(true);
        QCOMPARE(box->isChecked(), ticked);
        QCOMPARE(f.page->GetIPStatus(), ticked ? IP_CONFIGURED : IP_NOT_CONFIGURED);
        deliver(false);
        QVERIFY(!box->isChecked());
        QCOMPARE(f.page->GetIPStatus(), IP_NOT_CONFIGURED);
    }

    void theClockPageDecidesTheExternalI2SF5Clock()
    {
        FixturePage f("VN48C516", "FIX516", "I2SF5", "I2SF");
        ProCheckBox *external = f.page->ModeCheckBox("External_Clock_Input");
        QVERIFY(external);
        VN48PLLConfig clocks;
        clocks.SetMCU(CHIP_C516);
        f.page->SetClockConfig(&clocks);
        // The model field is set directly, which sends nothing, and the next line confirms that 3
        // stands for the external source. The page learns of it when the signal is emitted.
        clocks.Page()->Model().i2sf5ClockSelect = 3;
        QCOMPARE(clocks.GetI2SF5ClockSource(), QString("CRM_I2SF5_CLOCK_SOURCE_EXTERNAL"));

        // Mode at "Disable": unchecked, whatever the clock page says.
        external->setChecked(true);
        emit clocks.SendI2SF5ClockSourceChangeSignal();
        QVERIFY(!external->isChecked());
        QVERIFY(!external->isEnabled());

        // Leaving "Disable" lets the clock page's choice count. The box becomes ticked but stays
        // disabled, because the clock page decides it and not the user.
        f.page->ModeComboBox("Mode")->setCurrentIndex(1);
        emit clocks.SendI2SF5ClockSourceChangeSignal();
        QVERIFY(external->isChecked());
        QVERIFY(!external->isEnabled());

        // With another source selected the same signal unticks the box, although the mode is still
        // in use.
        clocks.Page()->Model().i2sf5ClockSelect = 0;
        emit clocks.SendI2SF5ClockSourceChangeSignal();
        QVERIFY(!external->isChecked());
    }

    void theNotesOfOtherSeries()
    {
        FixturePage can("VN48C650", "FIX650", "CAN1", "CAN");
        can.page->ModeCheckBox("Activated")->setChecked(true);
        QVERIFY(can.page->IsConfigured());
        QVERIFY(can.page->AnnotationLabel()->text().contains("1.58%"));
        // isHidden tells whether the label itself was hidden. isVisible would also be false for a
        // label whose window is not shown.
        QVERIFY(!can.page->AnnotationLabel()->isHidden());

        FixturePage adc("VN48C652", "FIX652", "ADC1", "ADC");
        adc.page->UpdateModeAnnotation();
        QCOMPARE(adc.page->AnnotationLabel()->text(),
                 QString("Please note: When configuring ADC, it is also necessary to configure ADC-Common"));
        // The reminder belongs to a page that is not configured yet. Ticking a channel configures
        // the ADC, and the note goes away.
        adc.page->ModeCheckBox("IN1")->setChecked(true);
        QVERIFY(adc.page->AnnotationLabel()->isHidden());
    }

    void messagesNamingNothingOfThePageChangeNothing()
    {
        FixturePage f("VN48C650", "FIX650", "TMR9", "TMR9");
        ProCheckBox *box = f.page->ModeCheckBox("Activated");
        box->setChecked(true);
        QList<int> statuses;
        connect(f.page, &IP_ModeAndConfiguration::SendIPStatusFlag, this,
                [&statuses](QString, IPSTATUS status, bool) { statuses.append(status); });
        f.page->EnableSemaphoresFromOtherIP({"NOTHING_HERE"});
        // The list holds an unknown name and a null string. The null string must not match a box,
        // or the tick would be lost.
        f.page->CancelSemaphoresFromOtherIP({"NOTHING_HERE", QString()});
        f.page->EnableDMATabSemaphores({"NOTHING_HERE"});
        f.page->CancelDMATabSemaphores({});
        // SPI9 is another sender, so this update waits until the selection on the next line. The
        // call after that passes no pin list at all and must also leave the page as it is.
        f.page->ReciveAllConfigedSignals(f.pins.get(), true, "SPI9");
        f.page->UpdateOnPageSelected();
        f.page->UpdateAllConfigedSignals(nullptr, true, QString());
        QVERIFY(box->isChecked());
        QVERIFY(box->isEnabled());
        QVERIFY(f.page->IsConfigured());
        // Status messages may still be sent. What counts is that each of them reports configured
        // without an error bit.
        for (int status : statuses)
            QCOMPARE(status, int(IP_CONFIGURED));
    }

    void aCheckedBoxWhoseSignalNoPinOffersIsUnchecked()
    {
        FixturePage f("VN48C650", "FIX650", "CAN1", "CAN");
        ProCheckBox *box = f.page->ModeCheckBox("Activated");
        box->setChecked(true);
        // Renaming the function on each pin that has it leaves CAN1_TX without a carrier, while
        // the ticked box still needs it.
        for (MCUPinsBaseInfo &pin : f.pins->pinsList)
            for (PinFunctionInfo &function : pin.FunctionList)
                if (function.Func == "CAN1_TX")
                    function.Func = "CAN2_TX";
        // The update looks for the box's signal on the pins and finds none. It unticks and
        // disables the box, names the signal in the tool tip, and the page stops being configured.
        f.page->UpdateAllConfigedSignals(f.pins.get(), false, "CAN1");
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->toolTip(), QString("The following signals are not found in all pins, you can switch pin "
                                         "remapping in SCFG: \nCAN1_TX\n"));
        QVERIFY(!f.page->IsConfigured());
    }

    // The I/O mode of a page's signal goes to every pin that carries it, not only the first.
    void aSignalOnTwoPinsTakesItsIOModeOnBoth()
    {
        FixturePage f("VN48C650", "FIX650", "CAN1", "CAN");
        f.page->ModeCheckBox("Activated")->setChecked(true);
        QList<PinFunctionInfo *> carriers;
        for (MCUPinsBaseInfo &pin : f.pins->pinsList) {
            for (PinFunctionInfo &function : pin.FunctionList) {
                // Turns a timer function into a second carrier of CAN1_TX. The rename has to come
                // before the next check, so that the same pass collects it.
                if (pin.PinName == "PA2" && function.Func == "TMR9_CH1")
                    function.Func = "CAN1_TX";
                if (function.Func == "CAN1_TX") {
                    function.State = 2;
                    // The mode is emptied so that the value compared later can come from the
                    // update alone.
                    function.IOMode.clear();
                    carriers.append(&function);
                }
            }
        }
        // Makes sure that the pin list really gave two carriers. With just one, the test would not
        // show that both are served.
        QCOMPARE(carriers.size(), 2);
        const QString mode = f.page->GetSignalIOMode("CAN1_TX");
        // Without this check, an empty mode would equal the cleared IOMode and the comparison
        // would pass with nothing written.
        QVERIFY(!mode.isEmpty());
        f.page->UpdateAllConfigedSignals(f.pins.get(), false, "CAN1");
        for (const PinFunctionInfo *function : carriers)
            QCOMPARE(function->IOMode, mode);
    }

    // The page owns one deferred-refresh thread, never started; its signal runs the page's update.
    void theDeferredUpdateThreadRunsThePagesUpdate()
    {
        FixturePage f("VN48C650", "FIX650", "CAN1", "CAN");
        const QList<UpdateIPModeParamThread *> threads = f.page->findChildren<UpdateIPModeParamThread *>();
        QCOMPARE(threads.size(), 1);
        UpdateIPModeParamThread *thread = threads.first();
        QVERIFY(!thread->isRunning());
        QCOMPARE(thread->pinInfo, nullptr);
        QVERIFY(!thread->updateControlFlag);
        QVERIFY(thread->sendIPName.isEmpty());
        f.page->ModeCheckBox("Activated")->setChecked(true);
        PinFunctionInfo *carrier = nullptr;
        for (MCUPinsBaseInfo &pin : f.pins->pinsList)
            for (PinFunctionInfo &function : pin.FunctionList)
                if (function.Func == "CAN1_TX")
                    carrier = &function;
        QVERIFY(carrier);
        carrier->State = 2;
        carrier->IOMode.clear();
        // The signal is emitted by hand, without starting the thread. Its arguments are those of
        // the page's update, and the I/O mode must be written by the time emit returns.
        emit thread->UpdateIPModeParam(f.pins.get(), false, "CAN1");
        QCOMPARE(carrier->IOMode, f.page->GetSignalIOMode("CAN1_TX"));
        QVERIFY(!carrier->IOMode.isEmpty());
    }

    void parametersOfAnUnusedPageAreNotRefreshed()
    {
        FixturePage f("VN48C570", "FIX570", "ADC1", "ADC");
        int lists = 0;
        connect(f.page, &IP_ModeAndConfiguration::SendParamList_To_OtherIP, this, [&lists] { ++lists; });
        // Nothing is ticked, so even a call with true sends no parameter list.
        f.page->RefreshParamsIfActive(true);
        QCOMPARE(lists, 0);
        f.page->ModeCheckBox("IN0")->setChecked(true);
        // Ticking IN0 may send lists by itself. Resetting the counter leaves exactly one for the
        // explicit refresh.
        lists = 0;
        f.page->RefreshParamsIfActive(true);
        QCOMPARE(lists, 1);
    }
};

FORGE_TEST_CLASS(TestCrossPageRules)
#include "tst_CrossPageRules.moc"
