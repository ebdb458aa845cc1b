/*
 * Checks that a device file gives the same records whether it is read as a DOM document or as an
 * element tree. Records() runs the same readers over either form and turns the results, and the
 * pin model built from them, into lines of text; CompareForms() does this for both forms in both
 * UI languages and stops at the first differing line. The paths come from shipped device files,
 * from fixtures, and from variants of one sample text that are written to a temporary folder.
 * Agreement alone would also hold if both forms gave nothing, so a last test checks the tree form
 * against fixed values.
 */
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/XmlDocumentFile.h"
#include "design/DevicePinInfo.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

namespace {

// Every field of the records, nullness of the texts included, one line each.
QString Text(const QString &value)
{
    // A null text prints as <null> and an empty one as "". Comparing the QStrings themselves would
    // miss that difference, as operator== takes null and empty as equal.
    return value.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + value + QLatin1Char('"');
}

QStringList Dump(const QList<MCUPinsBaseInfo> &pins)
{
    QStringList lines;
    for (const MCUPinsBaseInfo &pin : pins) {
        // Each arg() call fills the lowest markers still left, so the calls must follow the
        // numbering: PinNum takes %1, PinName %2, PinFixed %3, then four texts at once take %4 to
        // %7. The flags print as 0 or 1.
        lines << QStringLiteral("pin %1 %2 fixed %3 %4 %5 %6 %7 remap %8 %9 %10")
                     .arg(pin.PinNum)
                     .arg(Text(pin.PinName))
                     .arg(pin.PinFixed)
                     .arg(Text(pin.Remarks), Text(pin.Remarks_EN), Text(pin.Remarks_CH), Text(pin.Variant))
                     .arg(pin.NotRemapped)
                     .arg(Text(pin.PinType), Text(pin.GPIOStructure));
        // Functions and their pairs follow their pin in file order, so a lost, added or moved
        // entry shifts the lines after it and shows up in the comparison.
        for (const PinFunctionInfo &f : pin.FunctionList) {
            lines << QStringLiteral("  function %1 %2 %3 %4 multi %5 %6 state %7")
                         .arg(Text(f.Func), Text(f.IOMode), Text(f.InPin), Text(f.UserLabel))
                         .arg(f.Multi)
                         .arg(f.MultiDefault)
                         .arg(f.State);
            for (const PinFuncPair &pair : f.PairList)
                lines << QStringLiteral("    pair %1 %2").arg(pair.PinNum).arg(Text(pair.Func));
        }
    }
    return lines;
}

QStringList Dump(const QList<PinSignalGroup> &groups)
{
    QStringList lines;
    for (const PinSignalGroup &group : groups) {
        lines << QStringLiteral("group %1 %2 %3").arg(Text(group.IPName)).arg(group.GroupNum).arg(Text(group.GMUX));
        for (const GroupSignal &s : group.SignalList)
            lines << QStringLiteral("  signal %1 %2 %3 %4")
                         .arg(Text(s.SignalName), Text(s.PinName))
                         .arg(s.ResolvedPinNum)
                         .arg(s.TMRIPCanUse);
    }
    return lines;
}

QStringList Dump(const QList<IPListItem> &items)
{
    QStringList lines;
    // Refused names are joined with '|' at the end of the line; an item with none ends right after
    // "refused ".
    for (const IPListItem &item : items)
        lines << QStringLiteral("item %1 %2 %3 %4 %5 %6 %7 %8 refused %9")
                     .arg(Text(item.InstanceName), Text(item.Name), Text(item.GroupName), Text(item.Version),
                          Text(item.Config), Text(item.AboutText), Text(item.About), Text(item.AboutCH))
                     .arg(item.RefusedNames.join(QLatin1Char('|')));
    return lines;
}

// What every device reader gives from one form of the file, and the pin model built from it.
template <typename Device>
QStringList Records(const Device &device)
{
    // Being a template, one body calls the reader overloads for either form, so the two lists are
    // built from the same calls in the same order. A reader added here is compared for both forms
    // at once.
    QStringList lines;
    lines << QStringLiteral("name %1 package %2 pid %3 pins %4 x %5 y %6 base %7 missing %8")
                 .arg(Text(ChipDatabaseReader::ReadMcuName(device)), Text(ChipDatabaseReader::ReadPackage(device)))
                 .arg(ChipDatabaseReader::ReadPid(device))
                 .arg(ChipDatabaseReader::ReadPinNums(device))
                 .arg(ChipDatabaseReader::ReadXPinNum(device))
                 .arg(ChipDatabaseReader::ReadYPinNum(device))
                 .arg(Text(ChipDatabaseReader::ReadBaseInfoValue(device, "MCUBaseInfo", "Core")),
                      Text(ChipDatabaseReader::ReadBaseInfoValue(device, "NoSuchGroup", "MCUName")));
    lines << Dump(ChipDatabaseReader::ReadPinsList(device));
    lines << Dump(ChipDatabaseReader::ReadPinsSignalsGroup(device));
    lines << Dump(ChipDatabaseReader::ReadIPList(device, "PeripheralsList"));
    lines << Dump(ChipDatabaseReader::ReadIPList(device, "MiddlewaresList"));
    // The path given is the same fixed text for both forms, so a difference in the model can only
    // come from the device itself.
    const DevicePinInfo model(QStringLiteral("device.xml"), device);
    lines << QStringLiteral("model %1 %2 %3 %4 %5")
                 .arg(Text(model.MCUName), Text(model.Package))
                 .arg(model.PinNums)
                 .arg(model.xPinNum)
                 .arg(model.yPinNum);
    // The lists are dumped again from the model, because building it changes them: signals get
    // their pin numbers, and those on unknown pins drop out.
    lines << Dump(model.pinsList) << Dump(model.signalGroups);
    return lines;
}

// The first line where the two forms part.
void CompareForms(const QString &path)
{
    // Remarks and the about texts are picked while reading, so the flag is set before either form
    // is read and both forms are read anew for each language.
    for (int language : {0, 1}) {
        SetUiLanguageFlag(language);
        const QStringList fromDocument = Records(ChipDatabaseReader::DeviceDocument(path));
        const QStringList fromTree = Records(ChipDatabaseReader::DeviceTree(path));
        // Lines are compared before the counts, so a failure shows the two differing lines and not
        // just two numbers; qMin keeps the index inside the shorter list. A failed check returns
        // from this helper only, not from the test calling it, so callers should have nothing
        // after the call that relies on success.
        for (int i = 0; i < qMin(fromDocument.size(), fromTree.size()); ++i)
            QVERIFY2(fromDocument.at(i) == fromTree.at(i),
                     qPrintable(path + ":\n  " + fromDocument.at(i) + "\n  " + fromTree.at(i)));
        QCOMPARE(fromTree.size(), fromDocument.size());
    }
}

// The rows below search this text literally, spacing included, so a change here can break their
// replacements. Several details carry a check: the base data is spread over two Info elements, PB9
// is no pin of the package, and "../x" is a name that gets refused.
const char *const DeviceText = R"(<?xml version="1.0" encoding="UTF-8"?>
<IP>
  <Group term="MCUBaseInfo">
    <Info MCUName="DEVX" Package="LQFP8"/>
    <Info PID="0x1234" PinNums="8" xPinNum="2" yPinNum="2"/>
  </Group>
  <Group term="PinsList">
    <Pin PinNum="1" PinName="PA0" PinType="I/O" Remarks_EN="en" Remarks_CH="zh">
      <Function Func="USART1_TX" IOMode="Output"/>
      <Function Func="TMR1_CH1" InPin="PA0-R" Multi="true"><Pair PinNum="2" Func="TMR1_CH1"/></Function>
    </Pin>
    <Pin PinNum="2" PinName="PA1" Variant="PINREMAP"><Function Func="TMR1_CH1"/></Pin>
    <Pin PinNum="3" PinName="VDD" PinFixed="true"/>
  </Group>
  <Group term="PinsSignalsGroup">
    <SignalGroup IPName="USART1" GroupNum="1" GMUX="0x1">
      <Signal SignalName="USART1_TX" PinName="PA0" TMRIPCanUse="NO"/>
      <Signal SignalName="USART1_RX" PinName="PB9"/>
    </SignalGroup>
  </Group>
  <Group term="PeripheralsList">
    <IP InstanceName="USART1" Name="USART" Version="V1" GroupName="Connectivity" About="a" AboutCH="b"/>
    <IP InstanceName="BAD" Name="../x" Version="V1"/>
  </Group>
  <Group term="MiddlewaresList">
    <IP InstanceName="FREERTOS" Name="FREERTOS" Version="V1"/>
  </Group>
</IP>
)";

// Replaces every occurrence, not just the first, so the searched text must be long enough to be
// unique where one place is meant. The assertion catches a search text that no longer matches;
// builds without assertions would run such a row on the unchanged sample.
QByteArray Replaced(const char *before, const char *after)
{
    QByteArray text(DeviceText);
    Q_ASSERT(text.contains(before));
    return text.replace(before, after);
}

} // namespace

class TestDeviceTreeReader : public QObject
{
    Q_OBJECT
    int m_savedLanguage = 1;
    // One folder serves all rows and is deleted together with the test object.
    QTemporaryDir m_dir;

private slots:
    // CompareForms() leaves the flag at its last language, 1, so the restore is needed after every
    // row.
    void init() { m_savedLanguage = UiLanguageFlag; }
    void cleanup() { SetUiLanguageFlag(m_savedLanguage); }

    // Every shipped device file and every fixture, broken ones and a missing one included: the
    // element tree gives exactly the records the document gives.
    void filesReadAlikeInBothForms_data()
    {
        QTest::addColumn<QString>("path");
        int shipped = 0;
        QDirIterator devices(QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/device"), {"*.xml"}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (devices.hasNext()) {
            const QString path = devices.next();
            if (path.contains(QLatin1String("/Peripherals/")))
                continue;
            // The row is named by the last two parts of the path, so files of one name in
            // different folders can be told apart.
            QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -2))) << path;
            ++shipped;
        }
        // A missing or moved folder makes the iterator yield nothing; without this minimum the
        // test would then pass with no shipped file compared.
        QVERIFY(shipped >= 10);
        // Fixtures are taken whatever they describe: a file without device groups still has to
        // give equal records in both forms.
        QDirIterator fixtures(QStringLiteral(FORGE_TEST_DATA_DIR), {"*.xml", "*.VFBP"}, QDir::Files,
                              QDirIterator::Subdirectories);
        while (fixtures.hasNext()) {
            const QString path = fixtures.next();
            QTest::newRow(qPrintable(path.mid(int(qstrlen(FORGE_TEST_DATA_DIR))))) << path;
        }
        QTest::newRow("missing") << QStringLiteral(FORGE_TEST_DATA_DIR "/chipdb/no-such-device.xml");
        QTest::newRow("no path") << QString();
    }
    void filesReadAlikeInBothForms()
    {
        QFETCH(QString, path);
        CompareForms(path);
    }

    // Files the quick scan hands on, and broken ones: still the same records (or none) either way.
    void oddFilesReadAlikeInBothForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QByteArray(DeviceText);
        QTest::newRow("byte order mark") << "\xef\xbb\xbf" + QByteArray(DeviceText);
        QTest::newRow("carriage returns") << QByteArray(DeviceText).replace("\n", "\r\n");
        QTest::newRow("references") << Replaced("PinType=\"I/O\"", "PinType=\"I&#x2F;O &amp; &lt;x&gt;\"");
        // By XML's rules a literal line end or tab in an attribute value reads as a space, while
        // &#10; stays a line end.
        QTest::newRow("blanks in a value") << Replaced("Remarks_EN=\"en\"", "Remarks_EN=\"e\n\tn&#10;\"");
        // The line end inside the value becomes "\r\n" too. XML first folds that into one line
        // end, so it counts as one blank, not two.
        QTest::newRow("blanks in a value, line ends of two bytes")
            << Replaced("Remarks_EN=\"en\"", "Remarks_EN=\"e\n\tn\"").replace("\n", "\r\n");
        QTest::newRow("referenced blanks in a value") << Replaced("Remarks_EN=\"en\"", "Remarks_EN=\"e&#9;&#13;n&#10;\"");
        // Four bytes in UTF-8, but two QChars in a QString.
        QTest::newRow("supplementary character") << Replaced("Remarks_CH=\"zh\"", "Remarks_CH=\"\xf0\x9f\x98\x80\"");
        QTest::newRow("supplementary character by reference") << Replaced("Remarks_CH=\"zh\"", "Remarks_CH=\"&#x1F600;\"");
        // XML forbids "]]>" in plain text, as it does "--" inside a comment, U+FFFE even by
        // reference and a bare '<' in a value, which the next rows try. The rows ask for the same
        // outcome from both forms, not for a particular one.
        QTest::newRow("]]> in text") << Replaced("<Pin PinNum=\"3\"", "x]]>y<Pin PinNum=\"3\"");
        QTest::newRow("double dash in a comment") << Replaced("<Pin PinNum=\"3\"", "<!-- a -- b --><Pin PinNum=\"3\"");
        QTest::newRow("reference to a noncharacter") << Replaced("PinType=\"I/O\"", "PinType=\"&#xFFFE;\"");
        QTest::newRow("< in a value") << Replaced("PinType=\"I/O\"", "PinType=\"a<b\"");
        QTest::newRow("version 1.1") << QByteArray(DeviceText).replace("version=\"1.0\"", "version=\"1.1\"");
        QTest::newRow("no declaration") << QByteArray(DeviceText).mid(QByteArray(DeviceText).indexOf('\n') + 1);
        // The first pin has no Variant in the sample, so this adds an empty one without doubling
        // it. Present but empty against absent is a difference that Text() makes visible.
        QTest::newRow("empty values") << Replaced("Remarks_EN=\"en\"", "Remarks_EN=\"\" Variant=''");
        // The pin with number 9 sits in a CDATA section, so it is text and no element.
        QTest::newRow("comments, text and instructions between elements")
            << Replaced("<Pin PinNum=\"3\"", "<!-- c -->text<?pi x?><![CDATA[<Pin PinNum='9'/>]]><Pin PinNum=\"3\"");
        QTest::newRow("leaf pin without attributes") << Replaced("<Pin PinNum=\"3\" PinName=\"VDD\" PinFixed=\"true\"/>",
                                                                 "<Pin>VDD</Pin>");
        // Both replacements belong together: the prefix p has to be declared on the root for
        // p:PinType to be well formed.
        QTest::newRow("namespaced attribute") << Replaced("<IP>", "<IP xmlns:p=\"urn:x\">")
                                                     .replace("PinType=", "p:PinType=");
        QTest::newRow("group twice") << Replaced("<Group term=\"MiddlewaresList\">",
                                                 "<Group term=\"PinsList\"><Pin PinNum=\"7\"/></Group>"
                                                 "<Group term=\"MiddlewaresList\">");
        QTest::newRow("term not first") << Replaced("<Group term=\"PinsList\">", "<Group a=\"1\" term=\"PinsList\">");
        // The declaration and the byte change together: 0xE9 is "é" in ISO-8859-1, but followed by
        // a quote it is malformed UTF-8.
        QTest::newRow("Latin-1") << QByteArray(DeviceText)
                                        .replace("UTF-8", "ISO-8859-1")
                                        .replace("Remarks_CH=\"zh\"", "Remarks_CH=\"\xe9\"");
        // The codec puts a byte order mark first, and the declaration is changed to match the new
        // encoding.
        QTest::newRow("UTF-16") << QTextCodec::codecForName("UTF-16")->fromUnicode(
            QString::fromUtf8(DeviceText).replace("UTF-8", "UTF-16"));
        // The first 600 bytes end within PinsList, so its group and the root are never closed.
        QTest::newRow("truncated") << QByteArray(DeviceText).left(600);
        // The start of pin 2 is part of the search text so that only the first pin's end tag
        // changes; "</Pin>" alone would match the second pin's as well.
        QTest::newRow("mismatched end tag") << Replaced("</Pin>\n    <Pin PinNum=\"2\"", "</Pins>\n    <Pin PinNum=\"2\"");
        // PinName="PA0" also stands in the USART1_TX signal, so that element gets the doubled
        // attribute too.
        QTest::newRow("attribute twice") << Replaced("PinName=\"PA0\"", "PinName=\"PA0\" PinName=\"PA9\"");
        QTest::newRow("undeclared entity") << Replaced("PinType=\"I/O\"", "PinType=\"&nbsp;\"");
        QTest::newRow("document type") << Replaced("<IP>", "<!DOCTYPE IP []>\n<IP>");
        QTest::newRow("two roots") << QByteArray(DeviceText) + "<IP/>";
        QTest::newRow("empty") << QByteArray();
    }
    void oddFilesReadAlikeInBothForms()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("odd.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        // Closing flushes the buffered bytes, which must be on disk before CompareForms() opens
        // the path. Each row overwrites the same file.
        file.close();
        CompareForms(path);
    }

    // The sample above reads as written, so the comparisons compare something.
    void treeFormReadsTheRecords()
    {
        const QString path = m_dir.filePath(QStringLiteral("sample.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(DeviceText);
        file.close();
        SetUiLanguageFlag(0);
        const XmlElementNode device = ChipDatabaseReader::DeviceTree(path);
        QCOMPARE(ChipDatabaseReader::ReadPid(device), quint32(0x1234));
        QCOMPARE(ChipDatabaseReader::ReadMcuName(device), QString("DEVX"));
        const QList<MCUPinsBaseInfo> pins = ChipDatabaseReader::ReadPinsList(device);
        QCOMPARE(pins.size(), 3);
        // The first function has no InPin and takes its pin's name; the second keeps its own.
        QCOMPARE(pins.at(0).FunctionList.at(0).InPin, QString("PA0"));
        QCOMPARE(pins.at(0).FunctionList.at(1).InPin, QString("PA0-R"));
        QCOMPARE(pins.at(0).FunctionList.at(1).PairList.size(), 1);
        QVERIFY(!pins.at(1).NotRemapped);
        const QList<IPListItem> peripherals = ChipDatabaseReader::ReadIPList(device, "PeripheralsList");
        // The item with the refused name stays in the list, so callers must look at RefusedNames
        // and not rely on its absence.
        QCOMPARE(peripherals.size(), 2);
        QCOMPARE(peripherals.at(1).RefusedNames, QStringList{"../x"});
        const DevicePinInfo model(path, device);
        // The signal on a pin the package lacks is dropped.
        QCOMPARE(model.signalGroups.size(), 1);
        QCOMPARE(model.signalGroups.at(0).SignalList.size(), 1);
        // USART1_TX names PA0, which is pin 1 of the sample, so the number is now 1.
        QCOMPARE(model.signalGroups.at(0).SignalList.at(0).ResolvedPinNum, 1);
    }
};

FORGE_TEST_CLASS(TestDeviceTreeReader)

#include "tst_DeviceTreeReader.moc"
