/*
 * Writes small design files into a temporary program directory, opens them and checks what stays
 * on the pins, what is reported and what a later save holds. DesignText turns the compact rows of
 * the data functions into XML, and WriteDesign stores it under one fixed name, so each row
 * replaces the file of the row before. entries() drives the reader and the pin engine directly on
 * a copy of a cached pin model, while the other two tests go through the window and compare its
 * recorded messages. initTestCase has to run first, since all three tests write through m_dir.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/ChipDatabaseReader.h"
#include "design/DesignFileReader.h"
#include "design/DevicePinInfo.h"
#include "design/PinAssignmentEngine.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QTranslator>

#include <memory>

using windowsteps::OpeningWindow;

namespace {

// These three texts are compared character by character with the window's message, so a change of
// the wording in the program has to be made here too.
const QString Footer = "The design file stays as it is until you save the design.";
const QString Misfits = "These entries of the design file do not fit the device and were left out:";
const QString Gathered = "Signals of one peripheral stood on the pins of two groups; they now form one group:";

// "VN48C536ECBT7" is of the series "VN48C536E", its package letter C: 48 pins, R: 64, V: 100.
QString Series(const QString &device)
{
    // The last four characters go: "VN48C536ECBT7" has 13, so the first 9 remain. A device name
    // shorter than four characters has no place here.
    return device.left(device.size() - 4);
}

QString Package(const QString &device)
{
    // The letter is the first of the four characters that Series() cuts off. Every letter but C
    // and R gives LQFP100, so a row with a device of another package needs a case of its own.
    const QChar letter = device.at(device.size() - 4);
    return letter == 'C' ? "LQFP48" : letter == 'R' ? "LQFP64" : "LQFP100";
}

// A design of the device: "PIN SIGNAL[ SIGNAL] STATE" per PinSub, then other elements as written.
QByteArray DesignText(const QString &device, const QStringList &pins, const QString &elements)
{
    // The elements go in unescaped, between MCUInfo and the pins, so a row has to hand over
    // well-formed XML with its own indentation and line ends.
    QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <MCUInfo>\n"
                   "        <MCUSerials>" + Series(device) + "</MCUSerials>\n        <MCUName>" + device + "</MCUName>\n"
                   "        <MCUPackage>" + Package(device) + "</MCUPackage>\n    </MCUInfo>\n" + elements;
    // Without pins the file has no PINInfo element at all, rather than an empty one.
    if (!pins.isEmpty()) {
        text += "    <PINInfo>\n";
        for (const QString &pin : pins) {
            // The state is taken from the end and the pin from the front; what remains is the
            // signal list. "PA9 USART1_TX SPI9_MOSI 1" gives state 1, pin PA9 and the one
            // signalname "USART1_TX SPI9_MOSI". An entry needs at least a pin and a state, as
            // taking from an empty list is an error.
            QStringList parts = pin.split(' ');
            const QString state = parts.takeLast();
            const QString name = parts.takeFirst();
            // The state is written as text and not checked, which lets a row put "x" where a
            // number belongs.
            text += QString("        <PinSub pinname=\"%1\" signalname=\"%2\" signaltype=\"%3\"/>\n")
                        .arg(name, parts.join(' '), state);
        }
        text += "    </PINInfo>\n";
    }
    return (text + "</Root>\n").toUtf8();
}

// Lists the assigned functions as "PIN:SIGNAL=STATE" in the order of the model's pins, not of the
// design file, so the expected lists of the rows have to follow the model's order.
QStringList InUse(const DevicePinInfo &model)
{
    QStringList list;
    for (const MCUPinsBaseInfo &pin : model.pinsList)
        for (const PinFunctionInfo &function : pin.FunctionList)
            if (function.State > 0 && pin.NotRemapped)
                list << QString("%1:%2=%3").arg(pin.PinName, function.Func).arg(function.State);
    return list;
}

} // namespace

// Opening a design keeps what fits the device, says in one message what did not and which
// signals were brought into one group, and leaves the file as it was until the user saves.
class TestOpeningWhatDoesNotFit : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempProgramDir> m_dir;
    QMap<QString, DevicePinInfo> m_models;   // read once per device

    // Returns the path and hands the exact bytes back through text, which must not be null;
    // opening() later compares the file with them.
    QString WriteDesign(const QString &device, const QStringList &pins, const QString &elements, QByteArray *text)
    {
        const QString file = m_dir->file("design.VFBP");
        *text = DesignText(device, pins, elements);
        QFile out(file);
        // Opened without QIODevice::Text, so no platform changes the line ends and the bytes on
        // disk equal those in text. The file is closed when out goes out of scope, before the
        // caller opens it.
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(*text);
        return file;
    }

private slots:
    // Qt Test calls this once before the first row. WriteDesign uses m_dir without testing it for
    // null.
    void initTestCase() { m_dir.reset(new TempProgramDir(TempProgramDir::WithShippedDatabase)); }
    void cleanupTestCase() { m_dir.reset(); }

    // What the readers of an opening find, on the pin model of each shipped device.
    void entries_data()
    {
        // A row has to stream its values in the order of these columns and with their types.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QStringList>("misfits");
        // Signals taken off a pin to come together: "SIGNAL FROM>TO", TO empty when cleared.
        QTest::addColumn<QStringList>("gathered");
        QTest::addColumn<QStringList>("inUse");

        // Each row of this loop runs on a 48-pin and a 100-pin device, so its pins and
        // expectations have to hold for both packages. What differs between the two stands in rows
        // of its own below the loop.
        for (const QString device : {"VN48C536ECBT7", "VN48C536EVGT7"}) {
            auto row = [&device](const char *name) {
                // The lambda returns a pointer because a plain auto return type would drop the
                // reference and try to copy the row. The device is already streamed in, so the
                // rows below begin with the pins column.
                QTestData *data = &QTest::newRow(qPrintable(device + ": " + name));
                *data << device;
                return data;
            };
            *row("everything fits") << QStringList{"PA9 USART1_TX 1", "PA10 USART1_RX 1"} << QString() << QStringList{}
                                    << QStringList{} << QStringList{"PA9:USART1_TX=1", "PA10:USART1_RX=1"};
            // The first group holds as many signals as the second: it is kept.
            *row("one group per peripheral") << QStringList{"PA9 USART1_TX 1", "PB7 USART1_RX 2"} << QString()
                                             << QStringList{} << QStringList{"USART1_RX PB7>PA10"}
                                             << QStringList{"PA9:USART1_TX=1", "PA10:USART1_RX=2"};
            *row("the busier group is kept")
                << QStringList{"PA9 USART1_TX 1", "PB6 USART1_TX 1", "PB7 USART1_RX 1"} << QString() << QStringList{}
                << QStringList{"USART1_TX PA9>"} << QStringList{"PB6:USART1_TX=1", "PB7:USART1_RX=1"};
            // The flow-control lines stay on their pins whichever group carries the data lines.
            *row("a signal only one group gives")
                << QStringList{"PA12 USART1_RTS 2", "PB7 USART1_RX 1"} << QString() << QStringList{} << QStringList{}
                << QStringList{"PA12:USART1_RTS=2", "PB7:USART1_RX=1"};
            *row("the group's pin is taken")
                << QStringList{"PA9 USART1_TX 1", "PA10 GPIO_Output 3", "PB7 USART1_RX 1"} << QString() << QStringList{}
                << QStringList{"USART1_RX PB7>"} << QStringList{"PA9:USART1_TX=1", "PA10:GPIO_Output=3"};
            *row("a pin the package lacks") << QStringList{"PZ9 GPIO_Output 3", "PA9 USART1_TX 1"} << QString()
                                            << QStringList{"pin PZ9: the package has no such pin"} << QStringList{}
                                            << QStringList{"PA9:USART1_TX=1"};
            *row("a signal the pin does not offer")
                << QStringList{"PA9 USART1_TX SPI9_MOSI 1"} << QString()
                << QStringList{"pin PA9: it does not offer SPI9_MOSI"} << QStringList{} << QStringList{"PA9:USART1_TX=1"};
            *row("no assignment state") << QStringList{"PA9 USART1_TX x"} << QString()
                                        << QStringList{"pin PA9: \"x\" is no assignment state"} << QStringList{}
                                        << QStringList{};
            *row("an instance the device lacks")
                << QStringList{} << "    <USART9>\n        <Mode/>\n    </USART9>\n"
                << QStringList{"USART9: the device has no such peripheral or page"} << QStringList{} << QStringList{};
            *row("GPIO settings of a pin the package lacks")
                << QStringList{"PA9 USART1_TX 1"}
                << "    <GPIO>\n        <Signal SignalName=\"GPIO_Output\" PinName=\"PZ9\">\n"
                   "            <Parameters name=\"GPIO_Speed\" value=\"High\"/>\n        </Signal>\n    </GPIO>\n"
                << QStringList{"GPIO settings of pin PZ9: the package has no such pin"} << QStringList{}
                << QStringList{"PA9:USART1_TX=1"};
        }
        // PE2 is on the 100-pin package only.
        QTest::newRow("VN48C536ECBT7: a pin of the bigger package")
            << "VN48C536ECBT7" << QStringList{"PE2 GPIO_Output 3"} << QString()
            << QStringList{"pin PE2: the package has no such pin"} << QStringList{} << QStringList{};
        // The counterpart of the row before: the same PE2 entry is kept with its state 3 and
        // nothing is reported, so the answer depends on the package and not on the pin's name.
        QTest::newRow("VN48C536EVGT7: a pin of its own package")
            << "VN48C536EVGT7" << QStringList{"PE2 GPIO_Output 3"} << QString() << QStringList{} << QStringList{}
            << QStringList{"PE2:GPIO_Output=3"};
        // Pages and signals of peripherals an earlier database gave these devices: named and left
        // out, the rest kept.
        const QString page = "    <%1>\n        <Mode/>\n    </%1>\n";
        // The order of the expected lines counts: pages first, as they stand in the file, then
        // pins in the order of the file, PC4 before PB13. Both pins exist in this package, so the
        // message speaks of the signal and not of the pin.
        QTest::newRow("VN48C574VET7: a second CAN and SDIO")
            << "VN48C574VET7" << QStringList{"PA9 USART1_TX 1", "PA10 USART1_RX 1", "PC4 SDIO2_CK 1", "PB13 CAN2_TX 1"}
            << page.arg("CAN2") + page.arg("SDIO2")
            << QStringList{"CAN2: the device has no such peripheral or page",
                           "SDIO2: the device has no such peripheral or page", "pin PC4: it does not offer SDIO2_CK",
                           "pin PB13: it does not offer CAN2_TX"}
            << QStringList{} << QStringList{"PA9:USART1_TX=1", "PA10:USART1_RX=1"};
        // PB10 itself is known to this device; only its signal is refused, and the pin is then
        // missing from the list of pins in use.
        QTest::newRow("VN48RX574RCT7: a USART3")
            << "VN48RX574RCT7" << QStringList{"PA9 USART1_TX 1", "PA10 USART1_RX 1", "PB10 USART3_TX 1"}
            << page.arg("USART3")
            << QStringList{"USART3: the device has no such peripheral or page", "pin PB10: it does not offer USART3_TX"}
            << QStringList{} << QStringList{"PA9:USART1_TX=1", "PA10:USART1_RX=1"};
    }
    void entries()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, pins);
        QFETCH(QString, elements);
        QFETCH(QStringList, misfits);
        QFETCH(QStringList, gathered);
        QFETCH(QStringList, inUse);
        QByteArray text;
        const QString file = WriteDesign(device, pins, elements, &text);
        const QString deviceFile = AppPaths::seriesDir(Series(device)) + "/" + device + ".xml";
        // Reading a device file is done once for each device, as several rows share one.
        if (!m_models.contains(device))
            m_models.insert(device, DevicePinInfo(deviceFile));
        // Works on a copy: restoring and gathering change the pins, and the next row of this
        // device has to start from the model as it was read.
        DevicePinInfo model = m_models.value(device);
        // Restoring reports success for the rows with misfits too; an entry that does not fit is
        // no failure to read the file. It has to come before the gathering, which works on the
        // assignments it sets.
        QVERIFY(DesignFileReader::RestorePinsFromDesign(file, &model.pinsList));
        QStringList changes;
        // With USART1_TX on PA9 and USART1_RX on PB7 each group holds one signal, the first is
        // kept and the change reads "USART1_RX PB7>PA10". With USART1_TX on PA9 and PB6 and
        // USART1_RX on PB7 the second group holds two, so the signal on PA9 is cleared: "USART1_TX
        // PA9>".
        for (const PinFunctionChange &change : PinAssignmentEngine(&model).GatherSplitGroups())
            changes << change.signal + " " + change.fromPin + ">" + change.toPin;
        QCOMPARE(changes, gathered);
        // These three names are added to the instances of the device's PeripheralsList. An element
        // whose name is in neither, such as USART9, is expected among the misfits.
        QStringList pages = {"NVIC", "GPIO", "ClockConfiguration"};
        for (const IPListItem &item : ChipDatabaseReader::ReadIPList(deviceFile, "PeripheralsList"))
            pages << item.InstanceName;
        QCOMPARE(DesignFileReader::EntriesThatDoNotFit(file, model.pinsList, pages), misfits);
        // Checked on the gathered model, so a moved signal shows on its new pin with the state it
        // had: USART1_RX=2 from PB7 is expected as PA10:USART1_RX=2.
        QCOMPARE(InUse(model), inUse);
    }

    // Through the window, on each device: one message after opening, the file as it was.
    void opening_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QString>("elements");
        // The lines of the expected message without the footer; an empty list means that no
        // message may appear.
        QTest::addColumn<QStringList>("told");
        QTest::newRow("VN48C536ECBT7: everything fits")
            << "VN48C536ECBT7" << QStringList{"PA9 USART1_TX 1", "PA10 USART1_RX 1"} << QString() << QStringList{};
        // Misfits and moved signals share one message: each part has its heading and lines
        // indented by two spaces, and an empty line parts the two.
        QTest::newRow("VN48C536EVGT7: both kinds")
            << "VN48C536EVGT7" << QStringList{"PA9 USART1_TX 1", "PB7 USART1_RX 1", "PZ9 GPIO_Output 3"}
            << "    <USART9>\n        <Mode/>\n    </USART9>\n"
            << QStringList{Misfits, "  USART9: the device has no such peripheral or page",
                           "  pin PZ9: the package has no such pin", "", Gathered,
                           "  USART1_RX: moved from PB7 to PA10"};
        // A design of a newer version says so, also when everything else fits; one of this or
        // an older version does not.
        const auto version = [](const char *v) {
            return QString("    <ForgeBoardVersion>\n        <Version>%1</Version>\n    </ForgeBoardVersion>\n").arg(v);
        };
        // Both version numbers are literals. When the program's own version changes, this text and
        // the version rows below have to follow.
        const QString newer = "This design was written by VN48 Forge Board V1.3.00, a newer version than this one "
                              "(V1.2.00). Settings this version does not know are not shown, and saving the design "
                              "here drops them.";
        const QStringList fitting{"PA9 USART1_TX 1", "PA10 USART1_RX 1"};
        QTest::newRow("newer version") << "VN48C536ECBT7" << fitting << version("V1.3.00") << QStringList{newer};
        // The note on the version comes first and the misfits follow after an empty line, still in
        // one message.
        QTest::newRow("newer version, an unknown page")
            << "VN48C536ECBT7" << fitting << version("V1.3.00") + "    <USART9>\n        <Mode/>\n    </USART9>\n"
            << QStringList{newer, "", Misfits, "  USART9: the device has no such peripheral or page"};
        QTest::newRow("this version") << "VN48C536ECBT7" << fitting << version("V1.2.00") << QStringList{};
        QTest::newRow("VN48C574VET7: a second SDIO")
            << "VN48C574VET7" << QStringList{"PA9 USART1_TX 1", "PA10 USART1_RX 1", "PC4 SDIO2_CK 1"}
            << "    <SDIO2>\n        <Mode/>\n    </SDIO2>\n"
            << QStringList{Misfits, "  SDIO2: the device has no such peripheral or page",
                           "  pin PC4: it does not offer SDIO2_CK"};
        // V1.1.05 has a higher last part than V1.2.00 and is still the older one, so the parts
        // have to be compared from the left.
        QTest::newRow("older version") << "VN48C536ECBT7" << fitting << version("V1.1.05") << QStringList{};
    }
    void opening()
    {
        QFETCH(QString, device);
        QFETCH(QStringList, pins);
        QFETCH(QString, elements);
        QFETCH(QStringList, told);
        // A new window for each row, so that the recorded messages belong to this opening alone.
        OpeningWindow opening;
        RecordingMessageService &messages = opening.messages;
        FormConfiguration &w = opening.w;
        QByteArray text;
        const QString file = WriteDesign(device, pins, elements, &text);

        QVERIFY(w.OpenDesign(file, false));
        if (told.isEmpty()) {
            QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join("\n")));
        } else {
            // Exactly one warning is allowed, however many things it has to tell.
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.messages.first().kind, MessageService::Kind::Warning);
            QCOMPARE(messages.texts().first(), told.join("\n") + "\n\n" + Footer);
        }
        // Holds for every row: USART1_RX either stands on PA10 in the file or is moved there from
        // PB7. A new row has to keep to this.
        QCOMPARE(w.m_devicePinInfo->AssignmentOfPin("PA10").signalNames, QStringList{"USART1_RX"});
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // Byte for byte the file written above: leaving entries out and moving signals changed
        // only the design in memory.
        QCOMPARE(in.readAll(), text);
    }

    // Modes the file has on without their signals on pins (written by hand, or before the pins
    // went to another peripheral) are taken off and named by the opening: the design saved straight
    // after it is the design saved once every page was looked at, so neither the file nor the code
    // depends on where the user looked.
    void modesWithoutTheirPinsAreSettledByTheOpening_data()
    {
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QStringList>("told");
        auto modes = [](const QString &instance, const QString &subs) {
            return "    <" + instance + ">\n        <Mode>\n" + subs + "        </Mode>\n    </" + instance + ">\n";
        };
        auto sub = [](const QString &name, const QString &value) {
            return "            <ModeSub name=\"" + name + "\" value=\"" + value + "\"/>\n";
        };
        const QString unplaced = "These modes of the design file have their signals on no pin and were left out:";
        // The mode is on and no pin carries its signals, but nothing else holds the pins, so no
        // message is expected.
        QTest::newRow("CAN1 on, its pins free") << QStringList() << modes("CAN1", sub("Activated", "TRUE"))
                                                << QStringList();
        // Six pins are held by GPIO_Output, which leaves CAN1 none. Two modes are on, yet only
        // Activated is named in the message.
        QTest::newRow("CAN1 on, its pins in use")
            << QStringList{"PA11 GPIO_Output 2", "PA12 GPIO_Output 2", "PB8 GPIO_Output 2", "PB9 GPIO_Output 2",
                           "PD0 GPIO_Output 2", "PD1 GPIO_Output 2"}
            << modes("CAN1", sub("Activated", "TRUE") + sub("Loop Back", "TRUE"))
            << QStringList{unplaced, "  CAN1 Activated: \"TRUE\" has its signals on no pin; it is left out"};
        // Both pin pairs that the rows of entries() use for USART1, PA9 with PA10 and PB6 with
        // PB7, are taken here.
        QTest::newRow("USART1 asynchronous, its pins in use")
            << QStringList{"PA9 GPIO_Output 2", "PA10 GPIO_Output 2", "PB6 GPIO_Output 2", "PB7 GPIO_Output 2"}
            << modes("USART1", sub("Mode", "Asynchronous"))
            << QStringList{unplaced, "  USART1 Mode: \"Asynchronous\" has its signals on no pin; it is left out"};
    }
    void modesWithoutTheirPinsAreSettledByTheOpening()
    {
        QFETCH(QStringList, pins);
        QFETCH(QString, elements);
        QFETCH(QStringList, told);
        OpeningWindow opening;
        RecordingMessageService &messages = opening.messages;
        FormConfiguration &w = opening.w;
        QByteArray text;
        QVERIFY(w.OpenDesign(WriteDesign("VN48C536EVGT7", pins, elements, &text), false));
        // Compares the whole list of messages, so a second message fails the row as well as a
        // wrong one.
        QCOMPARE(messages.texts(), told.isEmpty() ? QStringList() : QStringList{told.join("\n") + "\n\n" + Footer});
        // Under one name: the file holds it.
        auto saved = [&] {
            const QString path = m_dir->file("saved.VFBP");
            // A failed save gives an empty array. For the first save the check below catches it;
            // for the second the comparison fails, as the first is known not to be empty.
            if (!w.WriteDesignFile(path))
                return QByteArray();
            QFile in(path);
            in.open(QIODevice::ReadOnly);
            return in.readAll();
        };
        // Has to be taken before the loop visits the pages, since the second save overwrites the
        // same file.
        const QByteArray opened = saved();
        QVERIFY(!opened.isEmpty());
        // Selects every peripheral page once, as a user clicking through all of them would.
        for (IP_ModeAndConfiguration *page : w.m_ipPages)
            w.GetSelectIPName(page->GetInstanceName());
        QCOMPARE(QString::fromUtf8(saved()), QString::fromUtf8(opened));
    }
};

FORGE_TEST_CLASS(TestOpeningWhatDoesNotFit)
#include "tst_OpeningWhatDoesNotFit.moc"
