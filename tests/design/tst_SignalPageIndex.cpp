/*
 * Checks that SignalPageIndex turns a change of the pins into the set of pages it concerns. Pages
 * are added with the signals they name, then PagesTouched is called repeatedly on a pin list: the
 * first call has nothing to compare with and returns false, a later one returns true and fills the
 * set. TwoPins supplies the pins, and each data row changes one field of one function between two
 * calls.
 */
#include "TestRegistry.h"
#include "design/DevicePinInfo.h"
#include "design/SignalPageIndex.h"

#include <QTest>

namespace {

MCUPinsBaseInfo Pin(int number, const QString &name, const QStringList &functions)
{
    // Fields not set here keep their defaults, so a row that sets one of them differs from the
    // first call in that field alone.
    MCUPinsBaseInfo pin;
    pin.PinNum = number;
    pin.PinName = name;
    for (const QString &func : functions) {
        PinFunctionInfo function;
        function.Func = func;
        pin.FunctionList.append(function);
    }
    return pin;
}

// Two pins: PA9 offers USART1_TX and TMR1_CH2, PB1 offers ADC1_IN9 or (one name for two) SPI2_SCK/I2S2_CK.
DevicePinInfo TwoPins()
{
    DevicePinInfo pins;
    pins.pinsList = {Pin(30, "PA9", {"GPIO_Output", "USART1_TX", "TMR1_CH2"}),
                     Pin(27, "PB1", {"GPIO_Output", "ADC1_IN9", "SPI2_SCK/I2S2_CK"})};
    return pins;
}

} // namespace

class TestSignalPageIndex : public QObject
{
    Q_OBJECT
private slots:
    // Which pages a change of the pins concerns, from pages indexed by the signals they name.
    void pagesTouched_data()
    {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("pages");
        // The expected pages follow from every function the pin offers, not just the changed one:
        // row one changes USART1_TX on PA9, yet TMR1 is listed because PA9 also offers TMR1_CH2.
        QTest::newRow("a signal chosen") << 0 << 1 << "state" << QStringList{"TMR1", "USART1"};
        QTest::newRow("a GPIO chosen") << 0 << 0 << "state" << QStringList{"TMR1", "USART1"};
        // PB1 reaches three pages through two signal names, since SPI2_SCK/I2S2_CK counts for both
        // SPI2 and I2S2.
        QTest::newRow("a label typed") << 1 << 1 << "label" << QStringList{"ADC1", "I2S2", "SPI2"};
        QTest::newRow("a mode written") << 1 << 0 << "mode" << QStringList{"ADC1", "I2S2", "SPI2"};
        QTest::newRow("a timer hold") << 0 << 2 << "hold" << QStringList{"TMR1", "USART1"};
        QTest::newRow("nothing") << 0 << 0 << "" << QStringList{};
    }
    void pagesTouched()
    {
        QFETCH(int, pin);
        QFETCH(int, function);
        QFETCH(QString, field);
        QFETCH(QStringList, pages);
        SignalPageIndex index;
        index.AddPage("USART1", {"USART1_TX", "USART1_RX"});
        index.AddPage("TMR1", {"TMR1_CH2", "TMR1_CH3"});
        index.AddPage("ADC1", {"ADC1_IN9"});
        index.AddPage("SPI2", {"SPI2_SCK"});
        index.AddPage("I2S2", {"I2S2_CK"});
        // No pin offers CAN1_RX, so CAN1 must stay out of each result.
        index.AddPage("CAN1", {"CAN1_RX"});
        DevicePinInfo pins = TwoPins();
        QSet<QString> touched;
        QVERIFY(!index.PagesTouched(pins, &touched));   // nothing to compare against yet
        // The list is edited in place and passed again, so the index has to compare with values it
        // kept from the first call.
        PinFunctionInfo &changed = pins.pinsList[pin].FunctionList[function];
        if (field == "state")
            changed.State = 2;
        else if (field == "label")
            changed.UserLabel = "LED";
        else if (field == "mode")
            changed.IOMode = "GPIO_Output";
        else if (field == "hold")
            changed.TMRHolders = QStringList{"TMR1"};
        QVERIFY(index.PagesTouched(pins, &touched));
        // A QSet has no fixed order, hence the sort before comparing with the alphabetical lists
        // of the rows.
        QStringList names = touched.values();
        names.sort();
        QCOMPARE(names, pages);
        // Noted: the same pins again touch nothing.
        touched.clear();
        QVERIFY(index.PagesTouched(pins, &touched));
        QVERIFY(touched.isEmpty());
    }

    // Another pin list (a new device) or a cleared index compares against nothing.
    void anotherPinListIsNotCompared()
    {
        SignalPageIndex index;
        index.AddPage("USART1", {"USART1_TX"});
        DevicePinInfo pins = TwoPins();
        QSet<QString> touched;
        index.PagesTouched(pins, &touched);
        // PC0 offers an indexed signal, yet USART1 must not be reported: a list of three pins is
        // not compared with one of two.
        pins.pinsList.append(Pin(15, "PC0", {"USART1_TX"}));
        QVERIFY(!index.PagesTouched(pins, &touched));
        QVERIFY(touched.isEmpty());
        // The pins stay the same here, so false can only come from Clear having dropped what was
        // kept.
        index.Clear();
        QVERIFY(!index.PagesTouched(pins, &touched));
    }
};

FORGE_TEST_CLASS(TestSignalPageIndex)
#include "tst_SignalPageIndex.moc"
