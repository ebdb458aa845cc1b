// A design saved, closed and opened again is the design the user left: a road of choices that goes on
// in the opened window must save and generate what the same road saves and generates where the
// first window went on without the closing.
// REOPENED_ROAD_SEED replays one seed, LOOKING_ROAD_DEVICE="SERIES,DEVICE,PACKAGE" takes it to
// another chip, LOOKING_ROAD_STEPS=N makes each half that long.
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/VN48PLLConfig.h"
#include "clock/pages/VN48MCUPLL.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "services/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include "design/DevicePinInfo.h"
#include "chipdb/DeviceRecords.h"
#include "app/FormConfiguration.h"

using namespace windowsteps;

namespace {

// The second half of the road on the window, then what it saves and generates.
RoadOutcome GoOn(FormConfiguration &w, RecordingMessageService &messages, const QString &folder, quint32 seed,
                 int steps)
{
    RoadOutcome o;
    QRandomGenerator random(seed);
    for (int step = 0; step < steps; ++step)
        o.road << TakeRoadStep(w, random);
    FinishRoad(w, messages, folder + "/end.VFBP", &o);
    return o;
}

// The modes the page's selectors offer once it is shown (past the empty choice), in turn.
QStringList OfferedModes(FormConfiguration &w, const QString &page, const QStringList &selectors)
{
    w.GetSelectIPName(page);
    QStringList texts;
    for (const QString &selector : selectors) {
        ProComboBox *modes = Page(w, page)->ModeComboBox(selector);
        for (int i = 1; modes && i < modes->count(); ++i)
            if (modes->IsItemAvailable(i))
                texts << modes->itemText(i);
    }
    return texts;
}

} // namespace

class TestReopenedRoad : public QObject
{
    Q_OBJECT
private slots:
    // The priority an interrupt took (FreeRTOS raised it, FreeRTOS was turned off again) stays
    // while its peripheral is off, and comes back with it: also through the design file, which
    // saves again as it was (a shared interrupt's other owner does not make it available).
    void anInterruptOutOfUseKeepsItsPriorityThroughTheFile_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("peripheral");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QStringList>("also");   // "PAGE:SELECTOR=MODE" chosen after the box
        QTest::newRow("C620 timer") << "VN48C620,VN48C620VCT7,LQFP100" << "TMR7" << "Activated"
                                    << "TMR7_GLOBAL_IRQHandler" << QStringList();
        QTest::newRow("C570 USB, its device class kept") << "VN48C570,VN48C570VET7,LQFP100" << "USBFS" << "SOF"
                                                         << "USBFS_L_CAN1_RX0_IRQHandler"
                                                         << QStringList("USB_DEVICE:USB_DEVICE_FS1=USB_DEVICE_FS1_KEYBOARD");
    }
    void anInterruptOutOfUseKeepsItsPriorityThroughTheFile()
    {
        QFETCH(QString, chip);
        QFETCH(QString, peripheral);
        QFETCH(QString, box);
        QFETCH(QString, handler);
        QFETCH(QStringList, also);
        SetUiLanguageFlag(0);
        NewDesignWindow d(chip);
        const auto line = [&handler](const QByteArray &saved) {
            for (const QByteArray &text : saved.split('\n'))
                if (text.contains(handler.toLatin1() + '>'))
                    return QString::fromUtf8(text.trimmed()).section('>', 1).section('<', 0, 0);
            return QString();
        };
        const auto click = [](FormConfiguration &w, const QString &page, const QString &box) {
            w.GetSelectIPName(page);
            if (IP_ModeAndConfiguration *p = Page(w, page))
                p->ModeCheckBox(box)->click();
            for (Mid_ModeAndConfiguration *m : w.m_midPages)
                if (m->PageName() == page)
                    m->GetCheckBoxList().value(0)->click();
            LetThePagesSettle(w);
        };
        click(d.w, peripheral, box);
        for (const QString &mode : also) {
            d.w.GetSelectIPName(mode.section(':', 0, 0));
            QVERIFY2(ChooseMode(d.w, mode.section(':', 0, 0), mode.section(':', 1).section('=', 0, 0),
                                mode.section('=', 1)),
                     qPrintable(mode));
            LetThePagesSettle(d.w);
        }
        click(d.w, "FREERTOS", "FREERTOS");
        click(d.w, "FREERTOS", "FREERTOS");
        const QString raised = line(d.saved("raised.VFBP"));
        QCOMPARE(raised.section(';', 1, 1), QString("5"));
        click(d.w, peripheral, box);
        const QString design = d.dir.file("off.VFBP");
        const QByteArray off = SavedWithoutLocation(d.w, design);
        click(d.w, peripheral, box);
        // Its priorities (its enable follows the modes).
        QCOMPARE(line(d.saved("on.VFBP")).section(';', 1, 2), raised.section(';', 1, 2));

        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        opening.w.show();
        const QByteArray again = SavedWithoutLocation(opening.w, d.dir.file("again.VFBP"));
        QVERIFY2(again == off, qPrintable(LinesThatDiffer(off, again)));
        click(opening.w, peripheral, box);
        QCOMPARE(line(SavedWithoutLocation(opening.w, d.dir.file("opened.VFBP"))).section(';', 1, 2),
                 raised.section(';', 1, 2));
    }

    // The USB core's interrupt out of use while the device class that claims it stays, at its
    // default priorities: the file says it is out of use, as the opening grants the class's claim
    // after the core's page is restored off.
    void anInterruptOutOfUseBesideAClaimStaysOutOfUse()
    {
        SetUiLanguageFlag(0);
        NewDesignWindow d("VN48C570,VN48C570VET7,LQFP100");
        const auto sof = [](FormConfiguration &w) {
            w.GetSelectIPName("USBFS");
            Page(w, "USBFS")->ModeCheckBox("SOF")->click();
            LetThePagesSettle(w);
        };
        sof(d.w);
        d.w.GetSelectIPName("USB_DEVICE");
        QVERIFY(ChooseMode(d.w, "USB_DEVICE", "USB_DEVICE_FS1", "USB_DEVICE_FS1_KEYBOARD"));
        LetThePagesSettle(d.w);
        sof(d.w);
        const QString design = d.dir.file("off.VFBP");
        const QByteArray off = SavedWithoutLocation(d.w, design);
        QVERIFY2(off.contains("<USBFS_L_CAN1_RX0_IRQHandler>0;0</USBFS_L_CAN1_RX0_IRQHandler>"), off.constData());
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        const QByteArray again = SavedWithoutLocation(opening.w, d.dir.file("again.VFBP"));
        QVERIFY2(again == off, qPrintable(LinesThatDiffer(off, again)));
        // The core turned on again in both windows: the same design.
        sof(d.w);
        sof(opening.w);
        const QByteArray on = SavedWithoutLocation(d.w, d.dir.file("on.VFBP"));
        const QByteArray reopenedOn = SavedWithoutLocation(opening.w, d.dir.file("reopened-on.VFBP"));
        QVERIFY2(reopenedOn == on, qPrintable(LinesThatDiffer(on, reopenedOn)));
    }

    // One signal of a mode placed by hand, the design saved and opened, then the mode's other
    // signal placed: the mode comes on in the opened window as in the first (the opening took the
    // lone signal for one whose mode the user had turned off, and the mode stayed off; a timer's
    // channel, which no one channel mode of its own claims, went so too). A lone signal left on
    // its pin when the user turned its mode off, which could not choose the mode alone, is so too
    // (the first window kept it declined where the design opened again could not tell).
    void aModeCompletedByHandAfterTheOpeningComesOn_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("before");   // written steps before the save
        QTest::addColumn<QString>("second");       // placed after the opening
        QTest::addColumn<QString>("page");
        QTest::newRow("C512 CAN, receive pin first") << "VN48C512,VN48C512CCT7,LQFP48" << QStringList{"PB8=CAN1_RX"}
                                                     << "PD1=CAN1_TX" << "CAN1";
        QTest::newRow("C536E CAN, transmit pin first")
            << "VN48C536E,VN48C536EVGT7,LQFP100" << QStringList{"PA12=CAN1_TX"} << "PA11=CAN1_RX" << "CAN1";
        QTest::newRow("C512 timer encoder, second channel first")
            << "VN48C512,VN48C512VET7,LQFP100" << QStringList{"TMR9:Activated", "PF6=TMR9_CH2"} << "PF5=TMR9_CH1"
            << "TMR9";
        QTest::newRow("E033 CAN, receive pin left as its mode went off")
            << "VN48E033,VN48E033VCT7,LQFP100"
            << QStringList{"PB8=CAN1_RX", "CAN1:Activated", "CAN1:Activated off"} << "PA12=CAN1_TX" << "CAN1";
        QTest::newRow("C539 timer channel pair completed by hand while its pins were not to be had")
            << "VN48C539,VN48C539VGT7,LQFP100" << QStringList{"USART6:Mode=IrDA", "PB1=TMR8_CH3C", "PC8=TMR8_CH3"}
            << "USART6:Mode=" << "TMR8";
    }
    void aModeCompletedByHandAfterTheOpeningComesOn()
    {
        QFETCH(QString, chip);
        QFETCH(QStringList, before);
        QFETCH(QString, second);
        QFETCH(QString, page);
        SetUiLanguageFlag(0);
        NewDesignWindow d(chip);
        for (const QString &step : before)
            QVERIFY2(TakeWrittenStep(d.w, step), qPrintable(step));
        const QString design = d.dir.file("one.VFBP");
        const QByteArray one = SavedWithoutLocation(d.w, design);
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        QCOMPARE(SavedWithoutLocation(opening.w, d.dir.file("again.VFBP")), one);
        for (FormConfiguration *w : {&d.w, &opening.w})
            QVERIFY2(TakeWrittenStep(*w, second), qPrintable(second));
        QVERIFY2(!Page(d.w, page)->SelectedModes().isEmpty(), qPrintable(page));
        QCOMPARE(Page(opening.w, page)->SelectedModes(), Page(d.w, page)->SelectedModes());
        const QByteArray both = SavedWithoutLocation(d.w, d.dir.file("both.VFBP"));
        const QByteArray opened = SavedWithoutLocation(opening.w, d.dir.file("opened.VFBP"));
        QVERIFY2(opened == both, qPrintable(LinesThatDiffer(both, opened)));
        QVERIFY2(opening.messages.texts().isEmpty(), qPrintable(opening.messages.texts().join('\n')));
    }

    // A peripheral's group that holds a timer's outputs on its pins, its last signal then taken
    // off by a choice on a pin: the timer's output modes are offered again, as in the design
    // opened again (the hold stayed for good). I2S2's SDEXT pin is a TMR12 channel's. SPI3's
    // chip select replaced by hand with I2S1's pulls I2S1 onto SPI3's pins, one of them TMR2's
    // second channel's other pin (USART2 holds the first), and SPI3 goes off; then I2S1 goes.
    // EMAC's pulse output turned off leaves a signal of EMAC's the user put on its pin by hand,
    // which places no group (TMR3's second channel's third pin taken first). USART3's signals
    // put on their pins by hand, its mode off, one of them pulling the other onto the group whose
    // handshake pins are TMR12's first channel's.
    void aTimerHeldByAGroupIsFreedWhenAHandTakesTheGroupsLastPin_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("before");   // steps before the modes offered are taken
        QTest::addColumn<QStringList>("steps");    // "PAGE:SELECTOR=MODE", "PAGE:BOX" or "PIN=SIGNAL"
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("channel");
        QTest::newRow("I2S2's master clock replaced")
            << "VN48C539,VN48C539RCT7,LQFP64" << QStringList() << QStringList{"I2S2:Master Clock Output", "PC6=SDIO1_D6"}
            << "TMR12" << "Channel1";
        QTest::newRow("SPI3's chip select replaced, then I2S1's")
            << "VN48C536E,VN48C536ECBT7,LQFP48" << QStringList{"USART2:Hardware Flow Control (RS232)=RTS Only"}
            << QStringList{"SPI3:Hardware NSS Signal=Hardware NSS Input Signal", "I2S1:Mode=Half-Duplex Master",
                           "PA15=I2S1_WS", "PA15=Reset_State"}
            << "TMR2" << "Channel2";
        QTest::newRow("EMAC's pulse output off, a signal of its put by hand staying")
            << "VN48C539,VN48C539RCT7,LQFP64" << QStringList{"PC7=GPIO_Output"}
            << QStringList{"EMAC:PPS=PPS_OUT", "PB13=EMAC_MII_TXD1", "EMAC:PPS="} << "TMR3" << "Channel2";
        QTest::newRow("USART3's signals put by hand, pulled onto its other group")
            << "VN48C536E,VN48C536EVGT7,LQFP100" << QStringList() << QStringList{"PB11=USART3_RX", "PC12=USART3_CK"}
            << "TMR12" << "Channel1";
    }
    void aTimerHeldByAGroupIsFreedWhenAHandTakesTheGroupsLastPin()
    {
        QFETCH(QString, chip);
        QFETCH(QStringList, before);
        QFETCH(QStringList, steps);
        QFETCH(QString, timer);
        QFETCH(QString, channel);
        SetUiLanguageFlag(0);
        NewDesignWindow d(chip);
        const auto offered = [&timer, &channel](FormConfiguration &w) { return OfferedModes(w, timer, {channel}); };
        for (const QString &step : before)
            QVERIFY2(TakeWrittenStep(d.w, step), qPrintable(step));
        const QStringList free = offered(d.w);
        QVERIFY2(free.filter("Output Compare CH").size() == 1, qPrintable(free.join(", ")));
        for (const QString &step : steps)
            QVERIFY2(TakeWrittenStep(d.w, step), qPrintable(step));
        QCOMPARE(offered(d.w), free);
        const QString design = d.dir.file("freed.VFBP");
        SavedWithoutLocation(d.w, design);
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        QCOMPARE(offered(opening.w), free);
    }

    // I2S3's master clock alone (its mode off) holds the timer outputs on the pins of the group it
    // stands beside; a timer channel then put by hand on one of those pins makes the group one
    // the allocation takes last, as the design opened again takes it: both the window and one
    // opened before the channel was put offer the timer modes of the group's other pins as the
    // design opened again does (TMR2's second channel stayed refused on PB3, held by I2S3_CK).
    void aGroupAMasterClockAloneHoldsIsLeftOnceATimerTakesOneOfItsPins()
    {
        SetUiLanguageFlag(0);
        NewDesignWindow d("VN48V536E,VN48V536ERCT7,LQFP64");
        const auto offered = [](FormConfiguration &w) { return OfferedModes(w, "TMR2", {"Channel2"}); };
        // TMR2's second channel is left PB3 alone, a pin of that group.
        QVERIFY(TakeWrittenStep(d.w, "PA1=GPIO_Input"));
        QVERIFY(TakeWrittenStep(d.w, "I2S3:Master Clock Output"));
        QVERIFY(!offered(d.w).contains("Output Compare CH2"));
        const QString design = d.dir.file("clock.VFBP");
        SavedWithoutLocation(d.w, design);
        OpeningWindow opened;
        QVERIFY(opened.w.OpenDesign(design, false));
        // On the screen, as a user's window is: its pages catch up with the pins when shown.
        opened.w.show();
        QCoreApplication::processEvents();
        for (FormConfiguration *w : {&d.w, &opened.w})
            QVERIFY(TakeWrittenStep(*w, "PA15=TMR2_CH1"));
        const QString taken = d.dir.file("taken.VFBP");
        const QByteArray saved = SavedWithoutLocation(d.w, taken);
        QCOMPARE(SavedWithoutLocation(opened.w, d.dir.file("opened.VFBP")), saved);
        OpeningWindow again;
        QVERIFY(again.w.OpenDesign(taken, false));
        again.w.show();
        QCoreApplication::processEvents();
        QVERIFY2(offered(again.w).contains("Output Compare CH2"), qPrintable(offered(again.w).join(", ")));
        QCOMPARE(offered(d.w), offered(again.w));
        QCOMPARE(offered(opened.w), offered(again.w));
    }

    // USART1's handshake line stands on PA12 in both its groups; its data lines took the second
    // group (PA9, the first's, held by USB's VBUS) and then went, the hand putting EXINT6 on PB6:
    // the handshake line left tells no group apart, and its group is the first, as in the design
    // opened again (the window kept none held, and offered TMR1's outputs on the first group's
    // pins the design opened again refused).
    void aGroupLeftWithASignalEveryGroupGivesIsTheOneTheOpeningTakes()
    {
        SetUiLanguageFlag(0);
        NewDesignWindow d("VN48RX574,VN48RX574RCT7,LQFP64");
        const auto offered = [](FormConfiguration &w) {
            return OfferedModes(w, "TMR1", {"Channel1", "Channel3", "Channel4"});
        };
        for (const char *step : {"USART1:Hardware Flow Control (RS232)=RTS Only", "PA9=USB_OTGFS1_VBUS",
                                 "USART1:Mode=Asynchronous", "PB6=EXINT6"})
            QVERIFY2(TakeWrittenStep(d.w, step), step);
        QCOMPARE(Page(d.w, "USART1")->SelectedModes(),
                 (QList<ModeSelection>{{"Hardware Flow Control (RS232)", "RTS Only"}}));
        const QString design = d.dir.file("left.VFBP");
        const QByteArray saved = SavedWithoutLocation(d.w, design);
        OpeningWindow opened;
        QVERIFY(opened.w.OpenDesign(design, false));
        opened.w.show();
        QCoreApplication::processEvents();
        QCOMPARE(SavedWithoutLocation(opened.w, d.dir.file("again.VFBP")), saved);
        QVERIFY2(!offered(opened.w).contains("Output Compare CH3"), qPrintable(offered(opened.w).join(", ")));
        QCOMPARE(offered(d.w), offered(opened.w));
    }

    // Steps before the save, the design opened again, then the same steps on both windows: both
    // save the same design. A timer channel placed by hand on a pin of a peripheral's first group
    // keeps that peripheral on its other group; at the opening the other group's pins were taken
    // (by SPI1, placed later), the first group was held, and a mode the timer then took moved the
    // channel off the hand's pin.
    void aDesignOpenedAgainGoesOnAsTheFirst_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("before");   // written steps (TakeWrittenStep)
        QTest::addColumn<QStringList>("after");
        QTest::newRow("C570 I2S1 beside a timer's hand-placed channel")
            << "VN48C570,VN48C570VET7,LQFP100"
            << QStringList{"PA7=TMR3_CH2", "I2S1:Master Clock Output", "SPI1:Hardware NSS Signal=Hardware NSS Input Signal"}
            << QStringList{"TMR3:Combined Channels=PWM Input on CH2"};
        // A channel put by hand on its pin, which chooses none of the channel's modes alone, then
        // held by the timer's combined mode: its complementary output put by hand later chooses
        // the pair's PWM mode, also in the design opened again (the opening took the channel's
        // signal, beside its selector off, for one whose mode the user had taken off).
        QTest::newRow("C618 timer channel by hand held by the combined mode, its pair completed later")
            << "VN48C618,VN48C618VGT7,LQFP100"
            << QStringList{"PA9=TMR1_CH2", "TMR1:Combined Channels=PWM Input on CH2"}
            << QStringList{"PB0=TMR1_CH2C"};
        // USART1's CTS and RTS put on their pins by hand choose its flow control; the user takes
        // it off, then the single wire's transmit pin goes to the other group (PA9 taken), which
        // the flow control's pins are not in. The design saved then is the one of the same pins
        // placed while the single wire stood there (the second row); both windows go on alike
        // once the single wire is off (the first window kept the flow control off, the design
        // opened again chose it).
        QTest::newRow("C536E USART flow control taken off, then its pins' group left")
            << "VN48C536E,VN48C536EVGT7,LQFP100"
            << QStringList{"PA9=I2C3_SMBA", "PA12=USART1_RTS", "PA11=USART1_CTS",
                           "USART1:Hardware Flow Control (RS232)=", "USART1:Mode=Single Wire (Half-Duplex)"}
            << QStringList{"USART1:Mode=", "PE11=I2S4_CK"};
        QTest::newRow("C536E USART flow control pins placed beside the single wire")
            << "VN48C536E,VN48C536EVGT7,LQFP100"
            << QStringList{"PA9=I2C3_SMBA", "USART1:Mode=Single Wire (Half-Duplex)", "PA12=USART1_RTS",
                           "PA11=USART1_CTS"}
            << QStringList{"USART1:Mode=", "PE11=I2S4_CK"};
    }
    void aDesignOpenedAgainGoesOnAsTheFirst()
    {
        QFETCH(QString, chip);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        SetUiLanguageFlag(0);
        NewDesignWindow d(chip);
        for (const QString &step : before)
            QVERIFY2(TakeWrittenStep(d.w, step), qPrintable(step));
        const QString design = d.dir.file("before.VFBP");
        const QByteArray saved = SavedWithoutLocation(d.w, design);
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        for (FormConfiguration *w : {&d.w, &opening.w})
            for (const QString &step : after)
                QVERIFY2(TakeWrittenStep(*w, step), qPrintable(step));
        const QByteArray first = SavedWithoutLocation(d.w, d.dir.file("first.VFBP"));
        const QByteArray opened = SavedWithoutLocation(opening.w, d.dir.file("opened.VFBP"));
        QVERIFY2(first != saved, "the steps after the opening change nothing");
        QVERIFY2(opened == first, qPrintable(LinesThatDiffer(first, opened)));
        QVERIFY2(opening.messages.texts().isEmpty(), qPrintable(opening.messages.texts().join('\n')));
    }

    // The PLL's input halved while the system clock box stands beyond its limit (no factors are
    // sought then) leaves the VCO below its range: the next recompute asks about pll_ns, and no
    // value mends it while the system clock stays beyond its limit. The question is asked once,
    // not again at every pin or peripheral changed afterwards, nor four times at one opening
    // (the page made, a peripheral's state, the page's own values, a clock output's pin).
    void aPllBreakIsAskedAboutOnce()
    {
        SetUiLanguageFlag(0);
        NewDesignWindow d("VN48RX574", "VN48RX574VET7", "LQFP100");
        const auto clock = [&d](const char *name, const QString &entry) {
            QVERIFY2(TakeClockStep(d.w, name, entry), name);
        };
        const auto questions = [](const RecordingMessageService &messages) {
            return messages.texts().filter("pll_ns input error, is it adjusted automatically?").size();
        };
        d.choose("CRM", "HEXT", "BYPASS Clock Source");
        clock("sclk_LineEdit", "72");
        clock("pllmode_ComboBox", "flexible");
        clock("pllrcshext_RadioButton", QString());
        clock("pllfr_ComboBox", "/1");
        clock("pllhextdiv2_RadioButton", QString());
        QCOMPARE(questions(d.messages), 0);
        for (const QString &step : {"PB1=GPIO_Input", "PA1=ADC1_IN1", "PA1=Reset_State", "PA1=ADC1_IN1"})
            QVERIFY2(TakeWrittenStep(d.w, step), qPrintable(step));
        QCOMPARE(questions(d.messages), 1);
        const QString design = d.dir.file("broken.VFBP");
        const QByteArray saved = SavedWithoutLocation(d.w, design);
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        opening.w.show();
        LetThePagesSettle(opening.w);
        QCOMPARE(questions(opening.messages), 1);
        // The service made last hears both windows from now on.
        QVERIFY(TakeWrittenStep(opening.w, "PA5=GPIO_Input"));
        QVERIFY(TakeWrittenStep(d.w, "PA5=GPIO_Input"));
        QCOMPARE(questions(opening.messages), 1);
        // Typed again, the factor is asked about again.
        clock("pllns_LineEdit", "72");
        QCOMPARE(questions(opening.messages), 2);
        const QByteArray first = SavedWithoutLocation(d.w, d.dir.file("first.VFBP"));
        QVERIFY(first != saved);
        const QByteArray opened = SavedWithoutLocation(opening.w, d.dir.file("opened.VFBP"));
        QVERIFY2(opened == first, qPrintable(LinesThatDiffer(first, opened)));
    }

    // The USB clock switched to the PLL while the system clock comes from it: the PLL's factors
    // the USB clock asks for move the system clock, and the buses and the peripherals' clocks
    // follow, as in the design opened again (they stayed at the clock before: a 288 MHz system
    // clock beside a 144 MHz AHB, and an I2C timing for the old clock).
    void aUsbClockFromThePllCarriesTheBusesAlong()
    {
        SetUiLanguageFlag(0);
        NewDesignWindow d("VN48C652", "VN48C652RET7", "LQFP64");
        d.choose("USB_OTGFS2", "Mode", "Host_Only");
        d.choose("I2C1", "I2C", "I2C");
        d.choose("USB_HOST", "USB_HOST_FS2", "USB_HOST_FS2_MSC");
        LetThePagesSettle(d.w);
        QVERIFY(TakeClockStep(d.w, "pllms_LineEdit", "2"));
        QVERIFY(TakeClockStep(d.w, "hicktousb_RadioButton_1"));
        QVERIFY(TakeClockStep(d.w, "hicktousb_RadioButton_0"));
        const auto held = [](FormConfiguration &w) {
            VN48MCUPLL *page = w.m_clockConfig->Page();
            return QStringList{page->W<QLineEdit>("sclk_LineEdit")->text(), page->W<QLineEdit>("dma_LineEdit")->text(),
                               page->W<QLineEdit>("apb1peripheral_LineEdit")->text(),
                               QString::number(w.m_clockConfig->GetIPClock("I2C1"))};
        };
        const QStringList first = held(d.w);
        QCOMPARE(first.at(0), first.at(1));   // the AHB divider is /1
        const QString design = d.dir.file("usb.VFBP");
        const QByteArray saved = SavedWithoutLocation(d.w, design);
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        QCOMPARE(held(opening.w), first);
        const QByteArray again = SavedWithoutLocation(opening.w, d.dir.file("again.VFBP"));
        QVERIFY2(again == saved, qPrintable(LinesThatDiffer(saved, again)));
    }

    // CAN1's clock (HEXT at 4 MHz) gives no bit timing for 500 kbit/s: the results read "no
    // result" and the prescaler 0, and so they are saved. The opening restores the page before
    // the clock page has the oscillator from the CRM page (168 MHz then), where results exist,
    // and the page is back at no result once the clock is the design's: nothing of the file
    // was left out, and the opening named the three values as not fitting. The prescaler shown
    // in hexadecimal is saved "0x0": the opening took the page's decimal 0 for another value,
    // named it, and the next result was written in decimal.
    void aCanTimingWithoutResultsAtTheDesignsClockOpensWithoutNote_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::newRow("prescaler in decimal") << false;
        QTest::newRow("prescaler in hexadecimal") << true;
    }
    void aCanTimingWithoutResultsAtTheDesignsClockOpensWithoutNote()
    {
        QFETCH(bool, hex);
        SetUiLanguageFlag(0);
        NewDesignWindow d("VN48C615", "VN48C615VET7", "LQFP100");
        d.choose("CRM", "HEXT", "BYPASS Clock Source");
        QVERIFY(TakeClockStep(d.w, "hext_LineEdit", "4"));
        QVERIFY(TakeWrittenStep(d.w, "CAN1:Activated"));
        QVERIFY(TakeClockStep(d.w, "canclockselhext_RadioButton"));
        if (hex) {
            d.w.GetSelectIPName("CAN1");
            OneParamWidget *prescaler = nullptr;
            for (OneParamWidget *row : Page(d.w, "CAN1")->ParamPanel()->ParamRows())
                if (row->GetRefParameter().Name == "BaudRate_Division")
                    prescaler = row;
            QVERIFY(prescaler && prescaler->TypeChoice());
            prescaler->TypeChoice()->setCurrentIndex(1);
            LetThePagesSettle(d.w);
        }
        const QString design = d.dir.file("can.VFBP");
        const QByteArray saved = SavedWithoutLocation(d.w, design);
        QVERIFY2(saved.contains("<ParametersSub name=\"Nominal_BaudRate_Result_Select\" value=\"0\"/>"), saved.constData());
        QCOMPARE(saved.contains("<ParametersSub name=\"BaudRate_Division\" value=\"0x0\"/>"), hex);
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        QVERIFY2(opening.messages.texts().isEmpty(), qPrintable(opening.messages.texts().join('\n')));
        const QByteArray again = SavedWithoutLocation(opening.w, d.dir.file("again.VFBP"));
        QVERIFY2(again == saved, qPrintable(LinesThatDiffer(saved, again)));
    }

    // A CAN page whose clock never gave a bit timing (CAN1 on a 68.8 MHz bus at 500 kbit/s)
    // never moved its sample point, and the file leaves it out (its default, 80 %). The opening
    // restores the page while the bus is still at 12 MHz, where a timing exists only at 75 %:
    // written over the default there, that sample point stayed once the design's clock took the
    // timing away again, and every save of the opened design wrote it.
    void aCanSamplePointNoClockEverTimedStaysThroughTheFile()
    {
        SetUiLanguageFlag(0);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        QVERIFY(dir.addFixture("design/can_never_timed.VFBP", "can.VFBP"));
        const QString design = dir.file("can.VFBP");
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        QVERIFY2(opening.messages.texts().isEmpty(), qPrintable(opening.messages.texts().join('\n')));
        ParamSettingWidget *panel = Page(opening.w, "CAN1")->ParamPanel();
        QCOMPARE(panel->GetRefParameterByName("Nominal_BaudRate_Result_Select").CurrentValue, QString("0"));
        QCOMPARE(panel->GetRefParameterByName("Nominal_Sample_Point").CurrentValue, QString("80"));
        const QByteArray saved = SavedWithoutLocation(opening.w, dir.file("saved.VFBP"));
        QVERIFY2(!saved.contains("Nominal_Sample_Point"), saved.constData());
        OpeningWindow again;
        QVERIFY(again.w.OpenDesign(dir.file("saved.VFBP"), false));
        const QByteArray savedAgain = SavedWithoutLocation(again.w, dir.file("again.VFBP"));
        QVERIFY2(savedAgain == saved, qPrintable(LinesThatDiffer(saved, savedAgain)));
    }

    // I2C3's timing word, switched to Dec, has no result once the system clock is HICK's with
    // the AHB divided by 256: the page falls back to the default, which was written in its own
    // base (hex) while the row stayed in Dec. Equal to the default's text, the file left it out
    // and the design opened again showed it in Hex.
    void anI2CTimingWithoutResultKeepsTheBaseTheUserChose()
    {
        SetUiLanguageFlag(0);
        NewDesignWindow d("VN48C680", "VN48C680VGT7", "LQFP100");
        QVERIFY(TakeWrittenStep(d.w, "I2C3:I2C=I2C"));
        const auto timingRow = [](FormConfiguration &w) -> OneParamWidget * {
            w.GetSelectIPName("I2C3");
            for (OneParamWidget *row : Page(w, "I2C3")->ParamPanel()->ParamRows())
                if (row->GetRefParameter().Name == "Timing_Configuration_Value")
                    return row;
            return nullptr;
        };
        OneParamWidget *row = timingRow(d.w);
        QVERIFY(row && row->TypeChoice());
        QCOMPARE(row->TypeChoice()->currentIndex(), 1);
        row->TypeChoice()->setCurrentIndex(0);
        LetThePagesSettle(d.w);
        QVERIFY(TakeClockStep(d.w, "ahbdiv_ComboBox", "/256"));
        QVERIFY(TakeClockStep(d.w, "sclkselecthick_RadioButton"));
        const RefParameter timing =
            Page(d.w, "I2C3")->ParamPanel()->GetRefParameterByName("Timing_Configuration_Value");
        QCOMPARE(timing.CurrentValue, QString::number(0x30607EE2u));
        const QString design = d.dir.file("i2c.VFBP");
        const QByteArray saved = SavedWithoutLocation(d.w, design);
        QVERIFY2(saved.contains("<ParametersSub name=\"Timing_Configuration_Value\" value=\"811630306\"/>"),
                 saved.constData());
        OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(design, false));
        QVERIFY2(opening.messages.texts().isEmpty(), qPrintable(opening.messages.texts().join('\n')));
        row = timingRow(opening.w);
        QVERIFY(row && row->TypeChoice());
        QCOMPARE(row->TypeChoice()->currentIndex(), 0);
        const QByteArray again = SavedWithoutLocation(opening.w, d.dir.file("again.VFBP"));
        QVERIFY2(again == saved, qPrintable(LinesThatDiffer(saved, again)));
    }

    void aRoadGoingOnAfterTheDesignIsOpenedAgainIsTheSameRoad_data() { AddRoadChipRows(); }
    void aRoadGoingOnAfterTheDesignIsOpenedAgainIsTheSameRoad()
    {
        QFETCH(QString, chip);
        QFETCH(int, seed);
        if (qEnvironmentVariable("LOOKING_ROAD_DEVICE").split(',').size() == 3)
            chip = qEnvironmentVariable("LOOKING_ROAD_DEVICE");
        const quint32 used = qEnvironmentVariableIsSet("REOPENED_ROAD_SEED")
                                 ? qEnvironmentVariable("REOPENED_ROAD_SEED").toUInt()
                                 : quint32(seed);
        const int steps = qEnvironmentVariableIntValue("LOOKING_ROAD_STEPS") > 0
                              ? qEnvironmentVariableIntValue("LOOKING_ROAD_STEPS")
                              : 30;
        WalkReopenedRoad(chip, used, steps);
    }

    // Longer roads a sweep found going apart, kept. VN48C539VGT7 seed 98: I2S4's master clock
    // alone, which stands on one pin in both its groups, took its second group while SPI4 stood
    // on the first; the design opened again took the first; the second's hold kept TMR1's
    // channel pair, put on its pins by hand, off the output mode a later timer mode chose.
    void roadsThatWentApartOnceGoOnTheSame_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("steps");
        QTest::newRow("VN48C539VGT7 seed 98") << "VN48C539,VN48C539VGT7,LQFP100" << 98 << 100;
    }
    void roadsThatWentApartOnceGoOnTheSame()
    {
        QFETCH(QString, chip);
        QFETCH(int, seed);
        QFETCH(int, steps);
        WalkReopenedRoad(chip, quint32(seed), steps);
    }

private:
    void WalkReopenedRoad(const QString &chip, quint32 used, int steps)
    {
        // English, as the windows' texts are without a translation (the flag's default is Chinese).
        SetUiLanguageFlag(0);
        NewDesignWindow d(chip);
        QRandomGenerator random(used);
        QStringList road;
        for (int step = 0; step < steps; ++step)
            road << TakeRoadStep(d.w, random);
        QCoreApplication::processEvents();
        const QString design = d.dir.file("half.VFBP");
        const QByteArray half = SavedWithoutLocation(d.w, design);
        // Clocks the design has beyond their limits (a peripheral's clock a mode turned on, which
        // the clock page names only when changed there) may be named by the opening: that is
        // said of the design, not a difference.
        VN48MCUPLL *clocks = d.w.m_clockConfig->Page();
        const QString breaks = clocks ? clocks->LimitBreakText(clocks->LimitBreaks()) : QString();
        // So may factors beyond the PLL's own ranges (an input changed under them while the
        // system clock stood beyond its limit): the opening asks about them once.
        int ignored = 0;
        const ClockTreeModel *model = clocks ? &clocks->Model() : nullptr;
        const bool pllBroken = model && model->pllMode != 0
                               && (!model->CheckPllMs(model->pllMs, &ignored)
                                   || !model->CheckPllNs(model->pllNs, model->pllMs, &ignored));
        const QRegularExpression pllQuestion("^(pll_(ms|ns) input error, is it adjusted automatically\\?|No value from )");
        const RoadOutcome on = GoOn(d.w, d.messages, d.dir.path(), used + 1000000u, steps);

        // The code view's folder is the program's: the second run starts from an empty one.
        QDir(AppPaths::codeViewDir() + "/project").removeRecursively();
        OpeningWindow opening;
        QVERIFY2(opening.w.OpenDesign(design, false), qPrintable(opening.messages.texts().join('\n')));
        // On the screen as the first window is (a hidden window's buttons are not there to press).
        opening.w.setWindowState(d.w.windowState());
        opening.w.show();
        // What the opening says is said where the design differs; the first window said nothing.
        QStringList said = opening.messages.texts();
        const QStringList broken = breaks.split('\n', Qt::SkipEmptyParts);
        said.erase(std::remove_if(said.begin(), said.end(),
                                  [&broken, pllBroken, &pllQuestion](const QString &text) {
                                      if (pllBroken && text.contains(pllQuestion))
                                          return true;
                                      const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
                                      return !lines.isEmpty() && std::all_of(lines.cbegin(), lines.cend(),
                                                                             [&broken](const QString &line) {
                                                                                 return broken.contains(line);
                                                                             });
                                  }),
                   said.end());
        const QByteArray again = SavedWithoutLocation(opening.w, d.dir.file("again.VFBP"));
        const RoadOutcome opened = GoOn(opening.w, opening.messages, d.dir.path(), used + 1000000u, steps);
        const QString named = QStringLiteral("%1 seed %2 (REOPENED_ROAD_SEED), after %3\nthen %4")
                                  .arg(chip.section(',', 1, 1))
                                  .arg(used)
                                  .arg(road.join(", "), opened.road.join(", "));
        // The whole road, which a failure's message may cut short.
        if (!said.isEmpty() || again != half || opened.saved != on.saved || opened.code != on.code
            || opened.road != on.road)
            qWarning().noquote() << "road:" << road.join(", ") << "\nthen" << opened.road.join(", ")
                                 << "\nwithout the closing" << on.road.join(", ");
        QVERIFY2(said.isEmpty(), qPrintable("the opening said: " + said.join('\n') + "\n" + named));
        QVERIFY2(again == half, qPrintable("saved again at once:\n" + LinesThatDiffer(half, again) + "\n" + named));
        for (int i = 0; i < on.road.size() && i < opened.road.size(); ++i)
            QVERIFY2(opened.road.at(i) == on.road.at(i),
                     qPrintable(QStringLiteral("step %1 after the opening differs: %2, without the closing %3\n")
                                    .arg(i + 1)
                                    .arg(opened.road.at(i), on.road.at(i))
                                + named));
        QVERIFY2(opened.saved == on.saved,
                 qPrintable("saved after the opening:\n" + LinesThatDiffer(on.saved, opened.saved) + "\n" + named));
        QVERIFY2(opened.asked == on.asked, qPrintable("asked without the closing: " + on.asked.join('\n')
                                                      + "\nafter the opening: " + opened.asked.join('\n') + "\n"
                                                      + named));
        QVERIFY2(opened.code == on.code,
                 qPrintable(CodeThatDiffers(on.code, opened.code, "without the closing", "after the opening") + "\n"
                            + named));
    }
};

FORGE_TEST_CLASS(TestReopenedRoad)
#include "tst_ReopenedRoad.moc"
