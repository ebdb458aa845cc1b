/*
 * Drives the I2C emitter over text taken from the shipped chip templates and checks the calls it
 * leaves behind. The helpers build an emitter from a chip kind, an instance name and a parameter
 * list, cut the instance's init function out of the template, and pick the entry point that suits
 * the kind. Two forms of the init call are covered: a speed form with duty and clock speed, and a
 * timing form with a filter and a timing value. The emitter edits the string it is given in place
 * and reports success as a bool, so the tests look at both the result and the text.
 */
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_I2C.h"
#include "text/TemplateText.h"

#include <QTest>

using namespace Fixtures;

namespace {

using Values = QMap<QString, QString>;

// The design pointer is optional; only the DMA test passes one, because its blocks depend on the
// requests recorded there.
std::unique_ptr<GenerateCode_I2C> emitter(int kind, const QString &instance, QList<RefParameter> params,
                                          Design *d = nullptr)
{
    auto i2c = MakeEmitter<GenerateCode_I2C>(kind, instance, {}, d);
    i2c->SetParamList(params);
    return i2c;
}

// The section title is the instance name in lower case plus " function", so "I2C1" looks up "i2c1
// function" in the template of that chip kind.
QString functionOf(int kind, const QString &instance)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), instance.toLower() + " function");
}

bool fill(int kind, const QString &instance, QList<RefParameter> params, QString &text, Design *d = nullptr)
{
    auto i2c = emitter(kind, instance, params, d);
    // The C536E and V536E kinds take the speed form, and the other kinds used here take the timing
    // form. A test that passes a kind from the wrong group would run the wrong entry point on its
    // template.
    return kind == CHIP_C536E || kind == CHIP_V536E ? i2c->EmitI2cFunction(text) : i2c->EmitI2c1To3(text);
}

} // namespace

class TestI2cEmitter : public QObject
{
    Q_OBJECT
private slots:
    void ownAddress_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        // A 7-bit address is written shifted left by one bit: 45 is 0x2D, doubled it is 90, which
        // is 0x5A. Format 2 prints the result in hexadecimal and format 1 in decimal.
        QTest::newRow("7-bit, hexadecimal parameter") << "I2C_ADDRESS_MODE_7BIT" << "45" << 2 << "0x5A";
        QTest::newRow("7-bit, decimal parameter") << "I2C_ADDRESS_MODE_7BIT" << "45" << 1 << "90";
        // The notation of the input does not decide the notation of the output: 0x2D is parsed as
        // 45, doubled, and printed as 90 because the format is 1.
        QTest::newRow("7-bit, written in hexadecimal") << "I2C_ADDRESS_MODE_7BIT" << "0x2D" << 1 << "90";
        // A 10-bit address is not shifted, so 45 comes out as 0x2D and not as 0x5A.
        QTest::newRow("10-bit keeps the address") << "I2C_ADDRESS_MODE_10BIT" << "45" << 2 << "0x2D";
        // An empty address counts as zero and still yields a valid argument, so the call never
        // ends up with a gap in its argument list.
        QTest::newRow("empty address") << "I2C_ADDRESS_MODE_7BIT" << "" << 2 << "0x0";
    }
    void ownAddress()
    {
        QFETCH(QString, mode);
        QFETCH(QString, address);
        QFETCH(int, format);
        QFETCH(QString, expected);
        RefParameter own = Param("OwnAddress", address);
        own.CurrentValueType = format;
        // The starting text already holds a complete call, so the emitter has to replace the mode
        // and address arguments inside it and keep the indentation, the instance and the line end.
        QString text = "  i2c_own_address1_set(I2C1, I2C_ADDRESS_MODE_7BIT, 0x5A);\n";
        QVERIFY(emitter(CHIP_C536E, "I2C1", {own, Param("AddressingMode", mode)})->EmitI2cOwnAddress1(text));
        QCOMPARE(text, "  i2c_own_address1_set(I2C1, " + mode + ", " + expected + ");\n");
    }

    void speedForm_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The parameters ask for duty 16_9, yet 2_1 is expected: in standard mode the argument
        // already in the template stays. The speed comes from ClockSpeed here and from ClockSpeed1
        // in the fast mode row. With no SMBus mode given, no SMBus call may remain.
        QTest::newRow("standard mode keeps the duty argument")
            << Values{{"I2C_Mode", "I2C_Standard"}, {"ClockSpeed", "100000"}, {"DutyCycle", "I2C_FSMODE_DUTY_16_9"}}
            << QStringList{"  i2c_init(I2C1, I2C_FSMODE_DUTY_2_1, 100000);\n"} << QStringList{"smbus"};
        // One parameter value is split over two calls: the mode call gets the plain device
        // constant and ARP gets an enable call of its own. The absent "_ARP" proves that the
        // suffix was cut off.
        QTest::newRow("fast mode, SMBus device with ARP")
            << Values{{"I2C_Mode", "I2C_Fast"}, {"ClockSpeed1", "400000"}, {"DutyCycle", "I2C_FSMODE_DUTY_16_9"},
                      {"SMBusPeripheralMode", "I2C_SMBUS_MODE_DEVICE_ARP"}}
            << QStringList{"  i2c_init(I2C1, I2C_FSMODE_DUTY_16_9, 400000);\n",
                           "  i2c_smbus_mode_set(I2C1, I2C_SMBUS_MODE_DEVICE);\n  i2c_arp_mode_enable(I2C1, TRUE);\n"}
            << QStringList{"_ARP"};
        // The host variant enables SMBus where the device with ARP enables ARP. The second address
        // is shifted like the first, 53 to 106, and printed in decimal as no format is set.
        QTest::newRow("SMBus host, second address")
            << Values{{"SMBusPeripheralMode", "I2C_SMBUS_MODE_HOST"}, {"DualAddressMode", "ENABLE"},
                      {"OwnAddress2", "53"}, {"AddressingMode", "I2C_ADDRESS_MODE_7BIT"}}
            << QStringList{"  i2c_smbus_mode_set(I2C1, I2C_SMBUS_MODE_HOST);\n  i2c_smbus_enable(I2C1, TRUE);\n",
                           "  i2c_own_address2_set(I2C1, 106);\n"}
            << QStringList{"i2c_arp_mode_enable"};
    }
    void speedForm()
    {
        QFETCH(Values, values);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QString text = functionOf(CHIP_C536E, "I2C1");
        QVERIFY(fill(CHIP_C536E, "I2C1", Params(values), text));
        // An opening tag still in the text would mean that an optional block was neither kept nor
        // removed.
        QVERIFY(!text.contains("[#"));
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p + "\n" + text));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
    }

    void timingForm()
    {
        RefParameter second = Param("OwnAddress2", "0x35");
        // Format 2 asks for hexadecimal, so 0x35 shifted left by one bit must appear as 0x6A.
        second.CurrentValueType = 2;
        const QList<RefParameter> params = {
            Param("Digital_Filter", "0x0F"), Param("Timing_Configuration_Value", "0x10C08DCF"),
            Param("AddressingMode", "I2C_ADDRESS_MODE_7BIT"), Param("DualAddressMode", "ENABLE"), second,
            Param("OwnAddress2Mask", "I2C_ADDR2_MASK02"), Param("SMBusPeripheralMode", "I2C_SMBUS_MODE_HOST"),
            Param("PEC_Calculation", "TRUE"), Param("DCLH_timeout_enable", "TRUE"), Param("DCLH_timeout_value_register", "0x30"),
            Param("DCLH_timeout_mode", "I2C_TIMEOUT_DETCET_HIGH")};
        QString text = functionOf(CHIP_C512, "I2C3");
        QVERIFY(fill(CHIP_C512, "I2C3", params, text));
        QVERIFY(!text.contains("[#"));
        // Entries that span two lines check that the calls stand next to each other in this order,
        // not just that both occur.
        for (const char *line : {"  i2c_init(I2C3, 0x0F, 0x10C08DCF);\n",
                                 "  i2c_own_address2_set(I2C3, 0x6A, I2C_ADDR2_MASK02);\n",
                                 "  i2c_smbus_enable(I2C3, I2C_SMBUS_MODE_HOST, TRUE);\n  i2c_pec_calculate_enable(I2C3, TRUE);\n",
                                 "  i2c_timeout_set(I2C3, 0x30);\n  i2c_timeout_detcet_set(I2C3, I2C_TIMEOUT_DETCET_HIGH);\n"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // No parameter asks for the extended timeout, so its block has to go while the other
        // timeout calls stay.
        QVERIFY(!text.contains("i2c_ext_timeout"));
    }

    void dmaBlocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The timing form names the direction in the call, so a lone transmit request must not
        // bring in the receive line.
        QTest::newRow("timing form, transmit request") << int(CHIP_C512) << QStringList{"I2C2_TX"}
            << QStringList{"  i2c_dma_enable(I2C2, I2C_DMA_REQUEST_TX, TRUE);\n\n"} << QStringList{"I2C_DMA_REQUEST_RX"};
        // Requests are matched by instance: those of I2C1 must not switch on DMA for I2C2.
        QTest::newRow("timing form, another instance's request") << int(CHIP_C512) << QStringList{"I2C1_TX", "I2C1_RX"}
            << QStringList{} << QStringList{"i2c_dma_enable"};
        // The speed form's call has no direction argument, so a receive request alone is enough to
        // keep it.
        QTest::newRow("speed form, receive request only") << int(CHIP_C536E) << QStringList{"I2C2_RX"}
            << QStringList{"  i2c_dma_enable(I2C2, TRUE);\n"} << QStringList{};
        QTest::newRow("speed form, none") << int(CHIP_C536E) << QStringList{} << QStringList{} << QStringList{"i2c_dma_enable"};
    }
    void dmaBlocks()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Design d;
        for (const QString &r : requests)
            d.AddRequest(r, "DMA1_Channel4");
        QString text = functionOf(kind, "I2C2");
        // An empty parameter list is not an error; the emitter still succeeds and settles the DMA
        // blocks from the design.
        QVERIFY(fill(kind, "I2C2", {}, text, &d));
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
    }

    void badInput()
    {
        // An instance the entries do not serve, and a template without its init call: false, text unchanged.
        const QString original = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QString text = original;
        QVERIFY(!emitter(CHIP_C512, "I2C4", {})->EmitI2c1To3(text));
        // Both emitters get the same string in turn, so the one comparison below covers both
        // refusals.
        QVERIFY(!emitter(CHIP_C536E, "I2C4", {})->EmitI2cFunction(text));
        QCOMPARE(text, original);
        for (int kind : {int(CHIP_C512), int(CHIP_C536E)}) {
            QString function = functionOf(kind, "I2C1");
            // Cutting out the whole init line takes away the call the emitter has to fill in. It
            // must then fail before it changes anything else, which the comparison with the saved
            // copy checks for both forms.
            function.remove(QRegExp("  i2c_init\\([^\\n]*\\n"));
            const QString before = function;
            QVERIFY(!fill(kind, "I2C1", {}, function));
            QCOMPARE(function, before);
        }
    }
};

FORGE_TEST_CLASS(TestI2cEmitter)
#include "tst_I2cEmitter.moc"
