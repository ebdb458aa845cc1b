/*
 * Runs UsbFifoRules::Run on small hand-built parameter lists and checks the box it raises and the
 * value it writes back. Run gets the series, the page, the list and the name of the parameter just
 * changed, and corrects the list in place. The message service is not passed to Run, yet its boxes
 * end up in the RecordingMessageService, so that object has to exist before the call. The helpers
 * at the top build the lists, and several tests rely on the order of their rows.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ValueHelpers.h"
#include "pages/middleware/UsbFifoRules.h"

#include <QTest>

namespace {

// Every row gets the default 64, which differs from the values the tests use, so a reset to
// defaults can be told from a kept value. An empty caption falls back to the name.
RefParameter size(const QString &name, const QString &value, const QString &caption = QString(),
                  const QString &max = QString(), int kind = VALUE_DECIMAL)
{
    RefParameter p;
    p.Name = name;
    p.CurrentValue = value;
    p.DefaultValue = QStringLiteral("64");
    p.DisplayComment = caption.isEmpty() ? name : caption;
    p.Max = max;
    p.CurrentValueType = kind;
    return p;
}

// An unknown name gives "missing", which no expected size equals, so a misspelt name fails the
// comparison.
QString valueOf(const QList<RefParameter> &params, const QString &name)
{
    for (const RefParameter &p : params)
        if (p.Name == name)
            return p.CurrentValue;
    return QStringLiteral("missing");
}

// The limit of the sum, 320, is the maximum of the receive row. The other two rows carry none.
QList<RefParameter> hostFs1(const QString &nonPeriodic)
{
    return {size("HOST_FS1_Receive_FIFO_Size", "128", "Receive FIFO", "320"),
            size("HOST_FS1_Transmit_FIFO_Size_NP", nonPeriodic, "Non-periodic transmit FIFO"),
            size("HOST_FS1_Transmit_FIFO_Size_P", "96", "Periodic transmit FIFO")};
}

// Row 0 holds the budget. Endpoint n follows with transmit at 1 + 2n and receive at 2 + 2n, so
// index 6 is the receive size of endpoint 2. The 16 sizes of 32 add up to 512.
QList<RefParameter> deviceOnly(const QString &budget)
{
    QList<RefParameter> params{size("DEVICE_FS1_FIFO_Size", budget)};
    for (int n = 0; n < 8; ++n)
        for (const char *d : {"Transmit", "Receive"})
            params << size(QString("DEVICE_FS1_%1_FIFO_Size_IN%2").arg(d).arg(n), "32");
    return params;
}

} // namespace

// The FIFO rules of the USB pages: the box, the size the changed parameter falls back to, and
// which series and page run which rule.
class TestUsbFifoRules : public QObject
{
    Q_OBJECT

private slots:
    // 128 + 128 + 96 is 352, which is 32 over the limit. The changed size falls back to what the
    // other two leave free: 320 - 128 - 96 = 96.
    void hostQueuesOverTheLimit()
    {
        RecordingMessageService messages;
        auto params = hostFs1("128");
        params[1].CurrentValue = "128";
        UsbFifoRules::Run("VN48C574", "USB_HOST", params, "HOST_FS1_Transmit_FIFO_Size_NP");
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        QCOMPARE(messages.messages.first().text,
                 QString("\"Receive FIFO + Non-periodic transmit FIFO + Periodic transmit FIFO\" must be less than or "
                         "equal to 320"));
        QCOMPARE(valueOf(params, "HOST_FS1_Transmit_FIFO_Size_NP"), QString("96"));
    }

    // The box's texts are the USB parameter model's.
    void textsAreTheModelsTexts()
    {
        // The translator has to be in place before Run, because the texts are translated when the
        // box is put together. It sets the context in front of each text, which shows where the
        // text was looked up.
        ContextMarkingTranslator marking;
        RecordingMessageService messages;
        auto host = hostFs1("128");
        UsbFifoRules::Run("VN48C574", "USB_HOST", host, "HOST_FS1_Transmit_FIFO_Size_NP");
        // The sizes add up to 512 against a budget of 256, so this run raises the second box.
        auto device = deviceOnly("256");
        UsbFifoRules::Run("VN48C536E", "USB_DEVICE", device, "DEVICE_FS1_Receive_FIFO_Size_IN0");
        QCOMPARE(messages.messages.size(), 2);
        const QString context = "Mid_ParamSettingConfiguration|";
        for (const MessageService::Message &m : qAsConst(messages.messages)) {
            QCOMPARE(m.title, context + "Error");
            QCOMPARE(m.buttonTexts.value(QMessageBox::Ok), context + "Ok");
        }
        // Only the end is compared here, as the text starts with the captions of the added sizes.
        QVERIFY2(messages.messages.at(0).text.endsWith(context + " must be less than or equal to 320"),
                 qPrintable(messages.messages.at(0).text));
        QCOMPARE(messages.messages.at(1).text,
                 context + "The sum of endpoint transmit and receive FIFO sizes must be less than or equal to 256");
    }

    // The first row adds up to 128 + 96 + 96 = 320, exactly the limit, which is allowed. The other
    // two reach 424 and still stay silent: one series has no host rule, and the other looks for
    // names starting with HOST_FS, not HOST_FS1.
    void sumAtTheLimitOrNoRule_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("nonPeriodic");
        QTest::newRow("sum equals the limit") << "VN48C574" << "96";
        QTest::newRow("device-only series has no host rule") << "VN48C536E" << "200";
        QTest::newRow("two-core series reads HOST_FS") << "VN48C512" << "200";
    }
    void sumAtTheLimitOrNoRule()
    {
        QFETCH(QString, series);
        QFETCH(QString, nonPeriodic);
        RecordingMessageService messages;
        auto params = hostFs1(nonPeriodic);
        UsbFifoRules::Run(series, "USB_HOST", params, "HOST_FS1_Transmit_FIFO_Size_NP");
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(valueOf(params, "HOST_FS1_Transmit_FIFO_Size_NP"), nonPeriodic);
    }

    // The receive size and the first three endpoints already use 128 + 3 * 64 = 320. The 0x40 of
    // endpoint 3 goes beyond that, so nothing is left for it, and the 0 is written in the row's
    // own format as "0x0".
    void deviceEndpointsInHexadecimal()
    {
        RecordingMessageService messages;
        QList<RefParameter> params{size("DEVICE_FS_Receive_FIFO_Size", "128", "", "320")};
        for (int n = 0; n < 8; ++n)
            params << size(QString("DEVICE_FS_Transmit_FIFO_Size_IN%1").arg(n), n < 3 ? "64" : "0", "", "",
                           n == 3 ? VALUE_HEXADECIMAL : VALUE_DECIMAL);
        // Row 0 is the receive size, so index 4 is endpoint 3, the hexadecimal row.
        params[4].CurrentValue = "0x40";
        UsbFifoRules::Run("VN48C512", "USB_DEVICE", params, "DEVICE_FS_Transmit_FIFO_Size_IN3");
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages.first().text.endsWith(" must be less than or equal to 320"));
        QCOMPARE(valueOf(params, "DEVICE_FS_Transmit_FIFO_Size_IN3"), QString("0x0"));
    }

    // The others alone past the limit: the changed size becomes 0, not a wrapped-around number.
    void othersAlreadyPastTheLimit()
    {
        RecordingMessageService messages;
        auto params = deviceOnly("256");
        for (RefParameter &p : params)
            if (p.Name != "DEVICE_FS1_FIFO_Size")
                p.CurrentValue = "20";
        // Fifteen sizes of 20 make 300 against a budget of 256. The remainder would be -44, and it
        // has to end as 0.
        params[1].CurrentValue = "10";   // sum of the others: 300
        UsbFifoRules::Run("VN48C536E", "USB_DEVICE", params, "DEVICE_FS1_Transmit_FIFO_Size_IN0");
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(valueOf(params, "DEVICE_FS1_Transmit_FIFO_Size_IN0"), QString("0"));
    }

    void budgetOfTheDeviceOnlyCore()
    {
        RecordingMessageService messages;
        auto params = deviceOnly("768");
        UsbFifoRules::Run("VN48C536E", "USB_DEVICE", params, "DEVICE_FS1_Receive_FIFO_Size_IN2");
        QVERIFY(messages.messages.isEmpty());
        // The changed endpoint keeps what the other fifteen leave of the budget: 768 - 480 = 288.
        params[6].CurrentValue = "500";   // Receive IN2: 15 * 32 + 500 = 980
        UsbFifoRules::Run("VN48C536E", "USB_DEVICE", params, "DEVICE_FS1_Receive_FIFO_Size_IN2");
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().text,
                 QString("The sum of endpoint transmit and receive FIFO sizes must be less than or equal to 768"));
        QCOMPARE(valueOf(params, "DEVICE_FS1_Receive_FIFO_Size_IN2"), QString::number(768 - 15 * 32));

        // A budget lowered below the sum: every endpoint takes its default again.
        params[0].CurrentValue = "512";
        // The sizes now add up to 480 + 288 = 768, above the new 512. As the changed parameter is
        // the budget itself, it is the endpoints that are reset and not the value just entered.
        UsbFifoRules::Run("VN48C536E", "USB_DEVICE", params, "DEVICE_FS1_FIFO_Size");
        QCOMPARE(messages.messages.size(), 2);
        for (int i = 1; i < params.size(); ++i)
            QCOMPARE(params.at(i).CurrentValue, QString("64"));
    }
};

FORGE_TEST_CLASS(TestUsbFifoRules)
#include "tst_UsbFifoRules.moc"
