// Choices made as a user makes them (each page shown first, then one of the options its selectors
// allow; or a function from a pin's own menu), then a pin chosen elsewhere and every page looked
// at: the choices stand, the design saved before the looking is the design saved after it, and
// opened again in a new window it saves to the same bytes.
// Chosen rows, then seeded roads of such choices (LOOKING_ROAD_SEED replays one, and
// LOOKING_ROAD_DEVICE="SERIES,DEVICE,PACKAGE" takes it to another chip, LOOKING_ROAD_STEPS=N
// makes it longer).
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>

using namespace windowsteps;

namespace {

// "PAGE:SELECTOR" the selector's mode name ("" for none), or "on"/"off" for a box.
QString StateOf(NewDesignWindow &d, const QString &at)
{
    IP_ModeAndConfiguration *page = d.page(at.section(':', 0, 0));
    const QString name = at.section(':', 1);
    if (!page)
        return "(no page)";
    if (ProComboBox *box = page->ModeComboBox(name))
        return box->currentIndex() > 0 ? box->GetItemNameByText(box->currentText()) : QString();
    if (ProCheckBox *box = page->ModeCheckBox(name))
        return box->isChecked() ? "on" : "off";
    return "(no selector)";
}

// The design saved as name, opened in a new window and saved again.
QByteArray Reopened(NewDesignWindow &d, const QString &name)
{
    OpeningWindow opening;
    if (!opening.w.OpenDesign(d.dir.file(name), false))
        return "(not opened)";
    return SavedWithoutLocation(opening.w, d.dir.file("again-" + name));
}

} // namespace

class TestLookingChangesNothing : public QObject
{
    Q_OBJECT
private slots:
    void choicesStandAndLookingChangesNothing_data()
    {
        // "PAGE:SELECTOR=MODE", "PAGE:BOX=on", "pin PIN=FUNCTION", or "PAGE:SELECTOR=?MODE" (not offered)
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("after");   // "PAGE:SELECTOR=STATE" once every page was looked at
        // The trace output's signal is JTAG's data output: JTAG on its pins does not tick the box.
        QTest::newRow("JTAG, not the trace output")
            << QStringList{"DEBUG:Debug interface=JTAG_5PIN"}
            << QStringList{"DEBUG:Debug interface=JTAG_5PIN", "DEBUG:SWO=off"};
        // The memory controller's wait input, chosen for one bank, ticks no other bank's.
        QTest::newRow("a wait input for one bank")
            << QStringList{"XMC_NORFlash-PSRAM-LCD_1:NWAIT=on"}
            << QStringList{"XMC_NORFlash-PSRAM-LCD_1:NWAIT=on", "XMC_NORFlash-PSRAM-LCD_4:NWAIT=off",
                           "XMC_NANDFlash:Ready_or_Busy="};
        // A timer output on a pin of one of the Ethernet groups leaves the other group to the PPS
        // output, which the page offered.
        QTest::newRow("a timer beside the PPS output")
            << QStringList{"TMR3:Clock Source=Internal Clock", "TMR3:Channel4=PWM Generation CH4", "EMAC:PPS=PPS_OUT"}
            << QStringList{"TMR3:Channel4=PWM Generation CH4", "EMAC:PPS=PPS_OUT"};
        // The timer interrupt the DAC shares stays off when the design is opened again (the
        // opening withdrew the timer's time-base claim while the DAC was on, which ticked it).
        QTest::newRow("a DAC output beside its timer's interrupt")
            << QStringList{"DAC:OUT1=on"} << QStringList{"DAC:OUT1=on"};
        // A mode its pin's reset took off comes back when the user chooses its signal on a pin by
        // hand again, also while the page owes its next showing a refresh.
        QTest::newRow("a signal chosen by hand again after its pin's reset")
            << QStringList{"XMC_NANDFlash:Ready_or_Busy=NWAIT", "pin PD6=Reset_State", "pin PD6=XMC_NWAIT"}
            << QStringList{"XMC_NANDFlash:Ready_or_Busy=NWAIT"};
        // The serial port's pin groups each hold another peripheral's pin: opened again, its
        // choice stays (before its own mode was in, the opening found none of its options usable,
        // and marking them again took the box off once the mode was chosen).
        QTest::newRow("a single-wire port beside a timer on its group")
            << QStringList{"ADC1:IN15=on", "SDIO1:Mode=SD 4 bits Wide bus", "EMAC:Mode=RMII",
                           "TMR12:Combined Channels=PWM Input on CH1", "USART3:Mode=Single Wire (Half-Duplex)"}
            << QStringList{"USART3:Mode=Single Wire (Half-Duplex)"};
        // Flow control beside a receive line the user put on the other group's pin: opened again,
        // the line stays where the user put it (the flow-control pin is the same for both groups).
        QTest::newRow("flow control beside a data line of the other group")
            << QStringList{"pin PB7=USART1_RX", "USART1:Hardware Flow Control (RS232)=RTS Only"}
            << QStringList{"USART1:Hardware Flow Control (RS232)=RTS Only"};
        // An input the user put on its pin by hand, then took off on its page: it stays off, the
        // pin keeps the user's choice.
        QTest::newRow("an input taken off beside its pin chosen by hand")
            << QStringList{"pin PA2=ADC1_IN2", "ADC1:IN2=off"} << QStringList{"ADC1:IN2=off"};
        // The memory clock the user put on its pin by hand chose the first bank's clock; taken off
        // there, the next bank's took it. Opened again, the first bank stays off.
        QTest::newRow("a bank's clock taken off beside its pin chosen by hand")
            << QStringList{"pin PD3=XMC_CLK", "XMC_NORFlash-PSRAM-LCD_1:Clock=", "pin PB7=XMC_NADV"}
            << QStringList{"XMC_NORFlash-PSRAM-LCD_1:Clock=", "XMC_NORFlash-PSRAM-LCD_4:Clock=CLK"};
        // A timer output on one of the memory controller's data pins leaves its group to no bank:
        // the clock is refused, not taken and then dropped at the next pin the user chooses.
        QTest::newRow("a bank's clock beside a timer output on a data pin")
            << QStringList{"pin PE13=TMR1_CH3", "TMR1:Channel3=PWM Generation CH3", "XMC_NORFlash-PSRAM-LCD_4:Clock=!CLK"}
            << QStringList{"TMR1:Channel3=PWM Generation CH3", "XMC_NORFlash-PSRAM-LCD_4:Clock="};
        // A timer output on a pin of the port's first group and a pin of the other taken: the flow
        // control goes to the other group, where it stands after the next pin the user chooses.
        QTest::newRow("flow control beside a timer output on the first group")
            << QStringList{"TMR2:Channel4=Output Compare CH4", "pin PD5=GPIO_Output",
                           "USART2:Hardware Flow Control (RS232)=CTS Only"}
            << QStringList{"TMR2:Channel4=Output Compare CH4", "USART2:Hardware Flow Control (RS232)=CTS Only"};
        // The data lines went to the other group while a pin of the first was taken; the flow
        // control, which only the first group gives, came after. Opened again, the data lines
        // stay where they were and are not placed a second time on the first group's pins.
        QTest::newRow("flow control after the data lines went to the other group")
            << QStringList{"pin PA12=GPIO_Output", "USART1:Mode=Asynchronous", "pin PA12=Reset_State",
                           "USART1:Hardware Flow Control (RS232)=CTS/RTS"}
            << QStringList{"USART1:Mode=Asynchronous", "USART1:Hardware Flow Control (RS232)=CTS/RTS"};
        // The trace output's pin stays off when the file's debug port is off: while the pages are
        // restored the port still held its default pins, which looked like a lost entry.
        QTest::newRow("the debug port taken off by a pin")
            << QStringList{"on VN48RX574,VN48RX574VET7,LQFP100,PE2", "pin PA14=EXINT14"}
            << QStringList{"DEBUG:Debug interface=", "DEBUG:SWO=off"};
        // The clock page's box of the I2S peripheral keeps its last clock while the peripheral is
        // off, and the file keeps it: opened again, the box shows it too.
        QTest::newRow("the clock of an I2S peripheral taken off")
            << QStringList{"on VN48C516,VN48C516VGT7,LQFP100,PC13", "I2SF5:Mode=Full-Duplex Master", "I2SF5:Mode="}
            << QStringList{"I2SF5:Mode="};
        // The debug port's clock pin chosen for a GPIO input: the port goes off, and its box is out
        // of use while the pin is taken (it was ticked again beside the conflict, with half its
        // pins, and the next look at the pins took it off).
        QTest::newRow("the debug port's clock pin taken by a GPIO input")
            << QStringList{"on VN48C697,VN48C697VGT7,LQFP100,PF2", "pin PA14=GPIO_Input", "DEBUG:SWD=!on"}
            << QStringList{"DEBUG:SWD=off"};
        // A timer channel put on its pin by hand chooses the timer's internal clock, a mode without
        // signals; taken off by the user, it stays off when the page is looked at again.
        QTest::newRow("a timer's internal clock taken off beside its channel chosen by hand")
            << QStringList{"on VN48C697,VN48C697VGT7,LQFP100,PF2", "pin PF5=TMR9_CH1", "TMR9:Clock Source="}
            << QStringList{"TMR9:Clock Source="};
        // A timer's external clock input put on its pin by hand chooses the timer's external clock
        // mode, which holds the pin with the user's hand, though another channel the user put on
        // a pin of its group by hand cannot move with it (a port's group holds that pin's timer).
        QTest::newRow("a timer's external clock chosen by hand beside a held channel")
            << QStringList{"on VN48C536E,VN48C536ECBT7,LQFP48,PB12", "USART1:Mode=Single Wire (Half-Duplex)",
                           "pin PA10=TMR1_CH3", "pin PA12=TMR1_EXT"}
            << QStringList{"TMR1:Clock Source=External Clock Mode B"};
        // A timer channel the user put on its pin by hand goes along with the group a mode takes:
        // where the other group's pin for it is held for the memory controller (a bank is on)
        // and the first group's pin for the mode's own input is taken, the mode is refused, not
        // taken with its input on no pin (opened again, the input went to the other group and
        // the channel moved off the user's pin).
        QTest::newRow("a timer input beside a channel chosen by hand that cannot move")
            << QStringList{"I2C3:I2C=I2C", "pin PE13=GPIO_Output", "XMC_NORFlash-PSRAM-LCD_4:Address=20 bits",
                           "pin PA11=TMR1_CH4", "TMR1:Combined Channels=!PWM Input on CH1"}
            << QStringList{"TMR1:Combined Channels="};
        // A data line the user put by hand on the pin of a group without the mode's clock goes
        // with the mode to the group that has it: it stood on both pins, and the opening took the
        // user's pin away.
        QTest::newRow("a smart card's line chosen by hand on the other group")
            << QStringList{"pin PB6=USART1_TX", "USART1:Mode=SmartCard"} << QStringList{"USART1:Mode=SmartCard"};
        // The mode's own output put on its pin by hand, where the port's group holds that pin's
        // timer: the output is refused (taken, it stood on no pin and the opening dropped the port).
        QTest::newRow("a timer output on a pin chosen by hand that a port's group holds")
            << QStringList{"on VN48C539,VN48C539RCT7,LQFP64,PC4", "SPI2:Mode=Transmit Only Master",
                           "pin PB14=TMR12_CH1", "TMR12:Channel1=!PWM Generation CH1"}
            << QStringList{"SPI2:Mode=Transmit Only Master", "TMR12:Channel1="};
        // The data lines went to the other group while a pin of the first was taken, then the user
        // put the flow control, which only the first group gives, on its pin by hand, and the pin
        // was freed: opened again, the data lines stay where they were.
        QTest::newRow("flow control chosen by hand beside the data lines on the other group")
            << QStringList{"on VN48C536E,VN48C536EVGT7,LQFP100,PE2", "pin PA9=GPIO_Output", "USART1:Mode=Asynchronous",
                           "pin PA12=USART1_RTS", "pin PA9=Reset_State"}
            << QStringList{"USART1:Mode=Asynchronous"};
        // The transmit line went to the other group while a pin of the first was taken; the
        // synchronous mode's clock, which only the first group gives, does not draw the data lines
        // to it (the receive line went there, and the opening moved the transmit line over).
        QTest::newRow("a clock only one group gives beside a data line on the other group")
            << QStringList{"pin PA9=GPIO_Output", "USART1:Mode=Single Wire (Half-Duplex)", "pin PA9=Reset_State",
                           "USART1:Mode=Synchronous"}
            << QStringList{"USART1:Mode=Synchronous"};
        // A timer's internal clock taken off beside a channel put on its pin by hand that a mode the
        // user chose also holds: opened again, the internal clock stays off.
        QTest::newRow("a timer's internal clock taken off beside a held channel chosen by hand")
            << QStringList{"on VN48V536E,VN48V536ERCT7,LQFP64,PC4", "pin PB15=TMR12_CH2",
                           "TMR12:Combined Channels=PWM Input on CH2", "TMR12:Clock Source="}
            << QStringList{"TMR12:Clock Source=", "TMR12:Combined Channels=PWM Input on CH2"};
        // The timer's external clock input put by hand on the pin of its other group, which the
        // port's chip select held: the channel on the first group cannot follow (the input stands
        // on its pin) and goes off, which leaves the external clock mode free; it is chosen at once,
        // not at the next look at the page. No pin is chosen after: that look would hide it.
        QTest::newRow("a timer's external clock chosen by hand where a channel goes off")
            << QStringList{"on VN48C539,VN48C539VGT7,LQFP100,", "SPI3:Hardware NSS Signal=Hardware NSS Input Signal",
                           "TMR2:Channel1=PWM Generation CH1", "pin PA15=TMR2_EXT"}
            << QStringList{"TMR2:Clock Source=External Clock Mode B", "TMR2:Channel1="};
        // The trace output put on its pin by hand and taken off on its page, then JTAG, whose data
        // output is the trace output's signal: the trace output stays off, also opened again (the
        // opening took the user's pin, which JTAG also holds, for a choice). Another page's mode
        // after, and no pin chosen: a pin choice's look at the pages would hide the opening's fault.
        QTest::newRow("JTAG after the trace output chosen by hand was taken off")
            << QStringList{"on VN48C570,VN48C570VET7,LQFP100,", "pin PB3=DEBUG_JTDO_SWO", "DEBUG:SWO=off",
                           "DEBUG:Debug interface=JTAG_4PIN", "I2S2:Mode=Half-Duplex Slave"}
            << QStringList{"DEBUG:SWO=off", "DEBUG:Debug interface=JTAG_4PIN"};
        // An amplifier's input chosen on its page, another of its inputs put on its pin by hand, then
        // the selector taken off: it stays off when the page is looked at again (the input placed
        // by hand chose its own option).
        // A receive line put by hand on the one pin only the first group gives, a timer output on
        // that group's pin the timer may not share, then the pulse-per-second output both groups give
        // on one pin: it goes to the second group, and it stands when the design is opened again (the
        // receive line, which tells no group apart, had the opening find every group blocked).
        QTest::newRow("a mode on the group a timer leaves free beside a signal one group gives")
            << QStringList{"on VN48C539,VN48C539RCT7,LQFP64,", "pin PC5=EMAC_RMII_RXD1",
                           "TMR14:Channel1=Output Compare CH1", "EMAC:PPS=PPS_OUT"}
            << QStringList{"EMAC:PPS=PPS_OUT"};
        // A timer's channel and its complementary output put by hand on pins of a group another
        // mode blocks (the flash port's chip select on PA8, the serial port's CTS on PB13, which a
        // timer may not share): when that mode goes off, taken off by the pin choice itself or on
        // its own page, the timer's mode of the two outputs is chosen at once, not at the next
        // look at the timer's page.
        QTest::newRow("a timer's mode freed when a pin choice takes off the mode blocking it")
            << QStringList{"on VN48C539,VN48C539RCT7,LQFP64,", "SPIM:Quad SPI=on", "pin PB13=TMR1_CH1C",
                           "pin PA8=TMR1_CH1"}
            << QStringList{"TMR1:Channel1=PWM Generation CH1 CH1C", "SPIM:Quad SPI=off"};
        QTest::newRow("a timer's mode freed when the mode blocking it is taken off on its page")
            << QStringList{"on VN48C539,VN48C539RCT7,LQFP64,", "USART3:Mode=Asynchronous", "pin PB13=TMR1_CH1C",
                           "pin PA8=TMR1_CH1", "USART3:Mode="}
            << QStringList{"TMR1:Channel1=PWM Generation CH1 CH1C"};
        // A timer's channel 2 output, and the PWM input on channel 2 beside it: the PWM input on
        // channel 1 is not offered when channel 1 finds no pin in the group channel 2 stands in
        // (the other timer's channel holds it, a GPIO output the other group's channel 2 pin):
        // channel 2 stays with the output when the combined mode changes. Offered, it stood
        // without its pin until the page was looked at.
        QTest::newRow("a combined timer mode without a pin beside the channel's own output")
            << QStringList{"on VN48RX574,VN48RX574VET7,LQFP100,", "TMR2:Channel3=Input Capture direct mode",
                           "pin PE6=GPIO_Output", "TMR9:Channel2=PWM Generation CH2",
                           "TMR9:Combined Channels=PWM Input on CH2", "TMR9:Combined Channels=?PWM Input on CH1",
                           "TMR4:Channel4=Output Compare CH4"}
            << QStringList{"TMR9:Combined Channels=PWM Input on CH2", "TMR9:Channel2=PWM Generation CH2"};
        QTest::newRow("an amplifier's input taken off beside another input chosen by hand")
            << QStringList{"on VN48D240,VN48D240RCT7,LQFP64,", "OP2:INP_channel_select=INP0", "pin PA7=OP2_INP2",
                           "OP2:INP_channel_select="}
            << QStringList{"OP2:INP_channel_select="};
    }
    void choicesStandAndLookingChangesNothing()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        // "on SERIES,DEVICE,PACKAGE,PIN" first: another chip than the 100-pin VN48C539, and the pin
        // of a GPIO output chosen last (none when PIN is empty).
        const QStringList chip = steps.value(0).startsWith("on ")
                                     ? steps.takeFirst().mid(3).split(',')
                                     : QStringList{"VN48C539", "VN48C539VGT7", "LQFP100", "PE2"};
        NewDesignWindow d(qPrintable(chip.at(0)), qPrintable(chip.at(1)), qPrintable(chip.at(2)));
        for (const QString &step : steps) {
            const QString target = step.section('=', 0, 0);
            const QString value = step.section('=', 1);
            if (target.startsWith("pin ")) {
                QVERIFY2(ChooseOnPin(d.w, target.mid(4), value), qPrintable(step));
                continue;
            }
            const QString pageName = target.section(':', 0, 0);
            d.w.GetSelectIPName(pageName);
            IP_ModeAndConfiguration *page = d.page(pageName);
            QVERIFY2(page, qPrintable(step));
            if (value.startsWith('?')) {
                ProComboBox *combo = page->ModeComboBox(target.section(':', 1));
                QVERIFY2(combo, qPrintable(step));
                int entry = -1;
                for (int i = 0; i < combo->Items().size(); ++i)
                    if (combo->Items().at(i).Name == value.mid(1))
                        entry = i + 1;   // the first entry is the empty choice
                QVERIFY2(entry > 0 && !combo->IsItemAvailable(entry), qPrintable(step));
                continue;
            }
            // "!MODE", "!on": the page refuses the mode (a box out of use), the selector stays empty.
            const bool refused = value.startsWith('!');
            ProCheckBox *box = page->ModeCheckBox(target.section(':', 1));
            if (box && refused) {
                QVERIFY2(!box->isEnabled() && !box->isChecked(), qPrintable(step));
            } else if (box) {
                QVERIFY2(box->isEnabled() && box->isChecked() != (value == "on"), qPrintable(step));
                box->click();
            } else {
                QVERIFY2(ChooseMode(d.w, pageName, target.section(':', 1), refused ? value.mid(1) : value),
                         qPrintable(step));
            }
            QCOMPARE(StateOf(d, target), refused ? QString(box ? "off" : "") : value);
        }
        if (!chip.at(3).isEmpty())
            QVERIFY(ChooseOnPin(d.w, chip.at(3), "GPIO_Output"));
        QCoreApplication::processEvents();
        const QByteArray before = d.saved("looked.VFBP");
        for (DesignPage *page : d.w.AllPages())
            d.w.GetSelectIPName(page->PageName());
        d.w.ClockConfig_PushButton_Clicked();
        QCoreApplication::processEvents();
        for (const QString &expected : after)
            QCOMPARE(expected.section('=', 0, 0) + "=" + StateOf(d, expected.section('=', 0, 0)), expected);
        QCOMPARE(QString::fromUtf8(d.saved("looked.VFBP")), QString::fromUtf8(before));
        const QByteArray reopened = Reopened(d, "looked.VFBP");
        QVERIFY2(reopened == before, qPrintable(LinesThatDiffer(before, reopened)));
    }

    void aRoadOfChoicesThenEveryPageLookedAt_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<int>("seed");
        const char *const devices[][3] = {{"VN48C539", "VN48C539VGT7", "LQFP100"},
                                          {"VN48C512", "VN48C512CCT7", "LQFP48"},
                                          {"VN48D240", "VN48D240RCT7", "LQFP64"}};
        for (const auto &device : devices)
            for (int seed = 1; seed <= 3; ++seed)
                QTest::newRow(qPrintable(QString("%1 seed %2").arg(device[1]).arg(seed)))
                    << device[0] << device[1] << device[2] << seed;
    }
    void aRoadOfChoicesThenEveryPageLookedAt()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(int, seed);
        const QStringList chip = qEnvironmentVariable("LOOKING_ROAD_DEVICE").split(',');
        if (chip.size() == 3) {
            series = chip.at(0);
            device = chip.at(1);
            package = chip.at(2);
        }
        const quint32 used = qEnvironmentVariableIsSet("LOOKING_ROAD_SEED")
                                 ? qEnvironmentVariable("LOOKING_ROAD_SEED").toUInt()
                                 : quint32(seed);
        QRandomGenerator random(used);
        NewDesignWindow d(qPrintable(series), qPrintable(device), qPrintable(package));
        FormConfiguration &w = d.w;
        QStringList road;
        const int steps = qEnvironmentVariableIntValue("LOOKING_ROAD_STEPS");
        // LOOKING_ROAD_REACH=edits takes the steps that type values and edit the other pages too.
        const bool edits = qEnvironmentVariable("LOOKING_ROAD_REACH") == QLatin1String("edits");
        for (int step = 0; step < (steps > 0 ? steps : 40); ++step) {
            const QString taken = TakeRandomStep(w, random, edits ? Reach::Edits : Reach::Modes);
            if (!taken.isEmpty())
                road << taken;
            if (edits)
                LetThePagesSettle(w);
        }
        QCoreApplication::processEvents();
        const QByteArray before = d.saved("road.VFBP");
        for (DesignPage *page : w.AllPages())
            w.GetSelectIPName(page->PageName());
        w.ClockConfig_PushButton_Clicked();
        QCoreApplication::processEvents();
        const QByteArray after = d.saved("road.VFBP");
        if (after != before)
            qWarning().noquote() << "road:" << road.join(", ");
        QVERIFY2(after == before, qPrintable(QString("seed %1 (LOOKING_ROAD_SEED), looked at:\n%2\nafter %3")
                                                 .arg(used)
                                                 .arg(LinesThatDiffer(before, after))
                                                 .arg(road.join(", "))));
        const QByteArray reopened = Reopened(d, "road.VFBP");
        // Whole: a failure's message is cut short.
        if (reopened != before)
            qWarning().noquote() << "road:" << road.join(", ");
        QVERIFY2(reopened == before, qPrintable(QString("seed %1 (LOOKING_ROAD_SEED), reopened:\n%2\nafter %3")
                                                    .arg(used)
                                                    .arg(LinesThatDiffer(before, reopened))
                                                    .arg(road.join(", "))));
    }
};

FORGE_TEST_CLASS(TestLookingChangesNothing)
#include "tst_LookingChangesNothing.moc"
