/*
 * Pins down the answers of the PeripheralFamilyTables readers, which are called with a series name
 * and mostly an instance or IP name. Tables pair each reader with listed series, with series that
 * differ for the same name, and with names that match nothing. What "nothing" looks like depends
 * on the reader: a None value, a default set, an empty list or a false result. Readers with a
 * second result hand it back through a pointer, and the tests preset that variable so that they
 * can tell what the call did to it.
 */
#include "TestRegistry.h"

#include "pages/peripheral/PeripheralFamilyTables.h"

#include <QTest>

using namespace PeripheralFamilyTables;

// QTest stores column values in a QVariant-like way by type, so these enums must be known to the
// meta-type system before addColumn and QFETCH use them. The macro has to stand outside any
// namespace. An enum used as a new column type needs a line here too, or has to travel as int, as
// VirtualSignal does below.
Q_DECLARE_METATYPE(PeripheralFamilyTables::TabSet)
Q_DECLARE_METATYPE(PeripheralFamilyTables::Diagram)
Q_DECLARE_METATYPE(PeripheralFamilyTables::ModeSetRule)
Q_DECLARE_METATYPE(PeripheralFamilyTables::NvicKind)

// The per-series rules of the peripheral pages, one table reader each.
class TestPeripheralFamilyTables : public QObject
{
    Q_OBJECT
private slots:
    // The kind can come from the IP name or from the instance, and the series decides which table
    // is read. The rows give both names so that each way of matching is covered.
    void nvicKinds_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("ipName");
        QTest::addColumn<NvicKind>("kind");
        // USART1 is served by the entry for the IP name USART, while in the next row the instance
        // TMR2 decides and not its IP name TMR2_5.
        QTest::newRow("USART by IP name") << "VN48C536E" << "USART1" << "USART" << NvicKind::DmaLinked;
        QTest::newRow("timer by instance") << "VN48C536E" << "TMR2" << "TMR2_5" << NvicKind::DmaLinked;
        // Same instance and IP name as in the next row; just the series differs. A change to one
        // family's timers must not spill over to the other.
        QTest::newRow("C650 TMR9: own rows") << "VN48C650" << "TMR9" << "TMR9_12" << NvicKind::OwnRows;
        QTest::newRow("C680 TMR9: DMA channels too") << "VN48C680" << "TMR9" << "TMR9_12" << NvicKind::DmaLinked;
        QTest::newRow("C610 TMR1 by IP name") << "VN48C610" << "TMR1_X" << "TMR1" << NvicKind::DmaLinked;
        QTest::newRow("C610 TMR16 by instance") << "VN48C610" << "TMR16" << "TMR16_17" << NvicKind::DmaLinked;
        QTest::newRow("EXINT") << "VN48C512" << "EXINT" << "EXINT" << NvicKind::Exint;
        QTest::newRow("CRM") << "VN48D240" << "CRM" << "CRM" << NvicKind::Crm;
        QTest::newRow("PWC") << "VN48E033" << "PWC" << "PWC" << NvicKind::Pwc;
        // The instance wins a place of its own here although the IP name is just XMC.
        QTest::newRow("NAND bank by instance") << "VN48C539" << "XMC_NANDFlash" << "XMC" << NvicKind::OwnRows;
        QTest::newRow("CRC has none") << "VN48C536E" << "CRC" << "CRC" << NvicKind::None;
        // An unlisted series and a name in the wrong case both end in None, so a caller can't tell
        // the two apart by the result.
        QTest::newRow("series outside the tables") << "VN48X999" << "USART1" << "USART" << NvicKind::None;
        QTest::newRow("names are case-sensitive") << "VN48C536E" << "usart1" << "usart" << NvicKind::None;
    }
    void nvicKinds()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(QString, ipName);
        QFETCH(NvicKind, kind);
        QCOMPARE(NvicKindOf(series, instance, ipName), kind);
    }

    // There are two ways of not being listed. An instance without an entry on a known series gets
    // the default set PGN_D, while a series without a builder gets None.
    void tabSets_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<TabSet>("set");
        QTest::newRow("C610 TMR6: DMA tabs after NVIC") << "VN48C610" << "TMR6" << TabSet::PN_D;
        QTest::newRow("C610 TMR3: the default set") << "VN48C610" << "TMR3" << TabSet::PGN_D;
        QTest::newRow("C536E SCFG: the default set") << "VN48C536E" << "SCFG" << TabSet::PGN_D;
        // SCFG has an entry on C512 but falls to the default set on C536E in the row above, so the
        // same instance needs looking up per series.
        QTest::newRow("C512 SCFG: the note") << "VN48C512" << "SCFG" << TabSet::Note;
        QTest::newRow("C539 shares C536E's table") << "VN48C539" << "DEBUG" << TabSet::Note;
        QTest::newRow("C536E SYSTEM") << "VN48C536E" << "SYSTEM" << TabSet::P;
        QTest::newRow("C536E CRM") << "VN48C536E" << "CRM" << TabSet::GN;
        QTest::newRow("C536E DAC") << "VN48C536E" << "DAC" << TabSet::PG_D;
        QTest::newRow("C570 SPIM") << "VN48C570" << "SPIM" << TabSet::PG;
        QTest::newRow("C570 ADC2") << "VN48C570" << "ADC2" << TabSet::PGN;
        QTest::newRow("C650 bank 3") << "VN48C650" << "XMC_NORFlash-PSRAM-SRAM-ROM-LCD_3" << TabSet::PG;
        QTest::newRow("C681 AES") << "VN48C681" << "AES" << TabSet::PN_D;
        QTest::newRow("RX574 CMP2") << "VN48RX574" << "CMP2" << TabSet::PGN;
        // VN48C536 is the beginning of VN48C536E, which is known. The row fails if series are
        // matched by prefix in place of the whole name.
        QTest::newRow("a series without a builder") << "VN48C536" << "USART1" << TabSet::None;
        // DEBUG in capitals gives the note on C539, which shares this table; in lower case it is
        // just another unlisted instance and gets the default set.
        QTest::newRow("names are compared exactly") << "VN48C536E" << "debug" << TabSet::PGN_D;
    }
    void tabSets()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(TabSet, set);
        QCOMPARE(TabSetOf(series, instance), set);
    }

    void everyDMATabIsNamedAgainOnlyOnTheTwoControllerFamilies()
    {
        QVERIFY(NamesEveryDMATab("VN48C650"));
        QVERIFY(NamesEveryDMATab("VN48C683"));
        QVERIFY(!NamesEveryDMATab("VN48C536E"));
    }

    // Each expected mode is written as text, and the lists are compared in order, so "box SWD" has
    // to come before "box SWO" on C512.
    void defaultModes_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QStringList>("modes");   // "box name" or "combo name=index"
        // SYSTEM is answered without regard to the series, so even VN48C999 gets its Time_Base
        // choice. DEBUG below does depend on the series.
        QTest::newRow("SYSTEM on any series") << "VN48C999" << "SYSTEM" << QStringList{"combo Time_Base=1"};
        QTest::newRow("C536E DEBUG") << "VN48C536E" << "DEBUG" << QStringList{"combo Debug interface=3"};
        QTest::newRow("RX574 DEBUG") << "VN48RX574" << "DEBUG" << QStringList{"combo Debug interface=1"};
        QTest::newRow("C610 DEBUG") << "VN48C610" << "DEBUG" << QStringList{"box SWD"};
        QTest::newRow("C512 DEBUG") << "VN48C512" << "DEBUG" << QStringList{"box SWD", "box SWO"};
        // An empty list is the answer both for a series without a default and for a page that has
        // none.
        QTest::newRow("a series without a default") << "VN48C536" << "DEBUG" << QStringList{};
        QTest::newRow("any other page") << "VN48C536E" << "USART1" << QStringList{};
    }
    void defaultModes()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(QStringList, modes);
        QStringList got;
        // Turns the modes into the text form of the table. A check box is known by its selector
        // alone; a combo also needs the index to select, such as "combo Debug interface=3".
        for (const DefaultMode &mode : DefaultModes(series, instance))
            got << (mode.checkBox ? "box " + mode.selector
                                  : "combo " + mode.selector + "=" + QString::number(mode.index));
        QCOMPARE(got, modes);
    }

    // Sharing a group doesn't mean sharing a default: C536E and RX574 are both in group A, yet
    // their Debug interface defaults above are index 3 and index 1. VN48C536 is in no group, in
    // line with its empty default list.
    void debugGroups()
    {
        QCOMPARE(DebugGroupOf("VN48C536E"), DebugGroup::A);
        QCOMPARE(DebugGroupOf("VN48RX574"), DebugGroup::A);
        QCOMPARE(DebugGroupOf("VN48C611"), DebugGroup::B);
        QCOMPARE(DebugGroupOf("VN48E033"), DebugGroup::C);
        QCOMPARE(DebugGroupOf("VN48C536"), DebugGroup::None);
    }

    // Matching goes by the start of the IP name, case included. The canType column is -1 wherever
    // no CAN diagram applies, because 0 is a real CAN type, the one of C536E.
    void diagrams_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("ipName");
        QTest::addColumn<Diagram>("diagram");
        QTest::addColumn<int>("canType");
        QTest::newRow("TMR on any series") << "VN48C999" << "TMR6_7" << Diagram::TMR << -1;
        // The three CAN rows share a diagram but differ in type: 1 on C611, 2 on C615 and 0 on
        // C536E. C610 has no CAN diagram and so no type either.
        QTest::newRow("CAN on C611") << "VN48C611" << "CAN" << Diagram::CAN << 1;
        QTest::newRow("CAN on C615") << "VN48C615" << "CAN" << Diagram::CAN << 2;
        QTest::newRow("CAN on C536E") << "VN48C536E" << "CAN" << Diagram::CAN << 0;
        QTest::newRow("no CAN diagram on C610") << "VN48C610" << "CAN" << Diagram::None << -1;
        QTest::newRow("no I2C diagram on C536E") << "VN48C536E" << "I2C" << Diagram::None << -1;
        QTest::newRow("I2C on C650") << "VN48C650" << "I2C" << Diagram::I2C << -1;
        QTest::newRow("OP2 on D244") << "VN48D244" << "OP2" << Diagram::OP << -1;
        QTest::newRow("no OP diagram on C650") << "VN48C650" << "OP2" << Diagram::None << -1;
        // SPIM gets the SPI diagram because its name starts with SPI. A new entry that begins like
        // an existing one is caught in the same way, so the order of the checks matters.
        QTest::newRow("SPIM starts with SPI") << "VN48C536E" << "SPIM" << Diagram::SPI << -1;
        QTest::newRow("WWDT before WDT") << "VN48C536E" << "WWDT" << Diagram::WWDT << -1;
        QTest::newRow("prefixes are case-sensitive") << "VN48C536E" << "tmr" << Diagram::None << -1;
    }
    void diagrams()
    {
        QFETCH(QString, series);
        QFETCH(QString, ipName);
        QFETCH(Diagram, diagram);
        QFETCH(int, canType);
        // Starts at -1 so that rows without a CAN diagram prove the call didn't leave some type
        // behind.
        int kind = -1;
        QCOMPARE(DiagramOf(series, ipName, &kind), diagram);
        QCOMPARE(kind, canType);
    }

    void virtualSignals_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("name");
        // Passed as int, since VirtualSignal has no meta-type declaration at the top of the file.
        QTest::addColumn<int>("kind");    // VirtualSignal
        QTest::addColumn<QString>("pin");
        // A mapped signal stands for a real pin and hands back its name, here PB8. Kept and
        // NotListed give no pin, and the same signal can be NotListed on another series, as the
        // C536E row shows.
        QTest::newRow("mapped to its pin") << "VN48E033" << "SCFG_VS_PB8Ultra" << int(VirtualSignal::Mapped) << "PB8";
        QTest::newRow("kept") << "VN48C620" << "SCFG_VS_I2S13" << int(VirtualSignal::Kept) << "";
        QTest::newRow("not listed on the series") << "VN48C536E" << "SCFG_VS_PB8Ultra"
                                                  << int(VirtualSignal::NotListed) << "";
        QTest::newRow("a series without a row") << "VN48C536" << "EXINT11" << int(VirtualSignal::NotListed) << "";
    }
    void virtualSignals()
    {
        QFETCH(QString, series);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, pin);
        // Starts empty, so the comparison after the call also shows that no pin name was written
        // for signals that aren't mapped.
        QString pinName;
        QCOMPARE(int(VirtualSignalOf(series, name, &pinName)), kind);
        QCOMPARE(pinName, pin);
    }

    void packageSignals_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("package");
        QTest::addColumn<int>("pins");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("available");
        // What counts for the PA11PA12 remap differs by series. E033 looks at the pin count alone,
        // so LQFP with 28 pins passes; C611 wants QFN and 28 pins; C610 wants TSSOP and 20 pins.
        // The rows after each hit change one of these to show the refusal.
        QTest::newRow("E033 28 pins, any package") << "VN48E033" << "LQFP" << 28 << "SCFG_VS_PA11PA12_REMAP" << true;
        QTest::newRow("E033 32 pins") << "VN48E033" << "QFN" << 32 << "SCFG_VS_PA11PA12_REMAP" << false;
        QTest::newRow("C611 QFN-28") << "VN48C611" << "QFN" << 28 << "SCFG_VS_PA11PA12_REMAP" << true;
        QTest::newRow("C611 LQFP-28") << "VN48C611" << "LQFP" << 28 << "SCFG_VS_PA11PA12_REMAP" << false;
        QTest::newRow("C610 TSSOP-20") << "VN48C610" << "TSSOP" << 20 << "SCFG_VS_PA11PA12_REMAP" << true;
        QTest::newRow("C610 LQFP-20") << "VN48C610" << "LQFP" << 20 << "SCFG_VS_PA11PA12_REMAP" << false;
        QTest::newRow("elsewhere never") << "VN48C536E" << "TSSOP" << 20 << "SCFG_VS_PA11PA12_REMAP" << false;
        // Same series and package as the next row, yet I2S23 is missing and I2S12 is there: the
        // rule is per signal and not per package.
        QTest::newRow("C620 TSSOP-20 I2S23") << "VN48C620" << "TSSOP" << 20 << "SCFG_VS_I2S23" << false;
        QTest::newRow("C620 TSSOP-20 I2S12") << "VN48C620" << "TSSOP" << 20 << "SCFG_VS_I2S12" << true;
        QTest::newRow("C512 QFN I2S12") << "VN48C512" << "QFN" << 48 << "SCFG_VS_I2S12" << false;
        QTest::newRow("C512 LQFP-48 I2S23") << "VN48C512" << "LQFP" << 48 << "SCFG_VS_I2S23" << true;
        QTest::newRow("NRST remap on D240") << "VN48D240" << "LQFP" << 48 << "SCFG_VS_NRSTPF2_REMAP" << true;
    }
    void packageSignals()
    {
        QFETCH(QString, series);
        QFETCH(QString, package);
        QFETCH(int, pins);
        QFETCH(QString, name);
        QFETCH(bool, available);
        // Starts false, so the QVERIFY proves that the call set it. It must be true for refused
        // signals too: a false result with ruled set means "not on this package", while without it
        // the package has no say.
        bool ruled = false;
        QCOMPARE(PackageSignalAvailable(series, package, pins, name, &ruled), available);
        QVERIFY(ruled);
    }

    void otherNamesAreNotRuledByPackage()
    {
        // Starts true, the opposite of the test above, to prove that the call clears it for an
        // ordinary signal. The return value has no meaning then and is ignored.
        bool ruled = true;
        PackageSignalAvailable("VN48C610", "TSSOP", 20, "USART1_TX", &ruled);
        QVERIFY(!ruled);
    }

    // When named is false, the rule column is a filler that modeSetRules doesn't compare; it is
    // there because a row has to fill each column.
    void modeSetRules_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("ipName");
        QTest::addColumn<bool>("named");
        QTest::addColumn<ModeSetRule>("rule");
        QTest::newRow("USART by IP name") << "VN48C536E" << "USART1" << "USART" << true << ModeSetRule::FirstChoice;
        // TMR2 follows the timer rule, while TMR10 below follows the first box, found by instance
        // because its IP name is the longer TMR10_11_13_14.
        QTest::newRow("TMR2 a timer on C536E") << "VN48C536E" << "TMR2" << "TMR2" << true << ModeSetRule::Timer;
        QTest::newRow("TMR10 by instance") << "VN48C536E" << "TMR10" << "TMR10_11_13_14" << true
                                           << ModeSetRule::FirstBox;
        QTest::newRow("DEBUG any choice") << "VN48C536E" << "DEBUG" << "DEBUG" << true << ModeSetRule::AnyChoice;
        QTest::newRow("DEBUG first box on C611") << "VN48C611" << "DEBUG" << "DEBUG" << true << ModeSetRule::FirstBox;
        // No rule for SCFG on C536E, the first box on C610 and any box on C615: a rule for one
        // series says nothing about the next.
        QTest::newRow("SCFG without a rule on C536E") << "VN48C536E" << "SCFG" << "SCFG" << false
                                                      << ModeSetRule::FirstChoice;
        QTest::newRow("SCFG first box on C610") << "VN48C610" << "SCFG" << "SCFG" << true << ModeSetRule::FirstBox;
        QTest::newRow("SCFG any box on C615") << "VN48C615" << "SCFG" << "SCFG" << true << ModeSetRule::AnyBox;
        QTest::newRow("DAC any choice on D240") << "VN48D240" << "DAC" << "DAC" << true << ModeSetRule::AnyChoice;
        QTest::newRow("DAC any box on C650") << "VN48C650" << "DAC" << "DAC" << true << ModeSetRule::AnyBox;
        // The instance CMP1 leads to the comparator rule here, as OP3 does to the amplifier rule
        // on D244. Their IP names are the shorter CMP and OP.
        QTest::newRow("CMP on C574 by instance") << "VN48C574" << "CMP1" << "CMP" << true << ModeSetRule::Comparator;
        QTest::newRow("OP3 on D244") << "VN48D244" << "OP3" << "OP" << true << ModeSetRule::Amplifier;
        // The bank instance decides, since SDRAM and NOR banks share the IP name XMC but need
        // different rules.
        QTest::newRow("SDRAM bank on C683") << "VN48C683" << "XMC_SDRAM_2" << "XMC" << true << ModeSetRule::SdramBank;
        QTest::newRow("NOR bank on C618") << "VN48C618" << "XMC_NORFlash-PSRAM-LCD_2" << "XMC" << true
                                          << ModeSetRule::NorBank;
        QTest::newRow("a series without a family") << "VN48C536" << "USART1" << "USART" << false
                                                   << ModeSetRule::FirstChoice;
    }
    void modeSetRules()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(QString, ipName);
        QFETCH(bool, named);
        QFETCH(ModeSetRule, rule);
        // Has to hold some value before the call. FirstChoice is also a genuine answer, so the
        // return value and not this variable tells whether a rule was found.
        ModeSetRule found = ModeSetRule::FirstChoice;
        QCOMPARE(ModeSetRuleOf(series, instance, ipName, &found), named);
        // Without a named rule the content of found carries no meaning, so it is left out of the
        // comparison.
        if (named)
            QCOMPARE(found, rule);
    }

    // The flags have to agree with DiagramOf: C536E with CAN but no I2C, and D244 with OP, match
    // the rows of diagrams_data. A change to one of them needs the other checked as well.
    void familyDiagramsAndPackageRows()
    {
        // VN48C536 again stands for a series that isn't known, although VN48C536E is; the known
        // flag is how a caller tells.
        QVERIFY(!ModeSetFamilyOf("VN48C536").known);
        QVERIFY(ModeSetFamilyOf("VN48C536E").canDiagram && !ModeSetFamilyOf("VN48C536E").i2cDiagram);
        QVERIFY(ModeSetFamilyOf("VN48D244").opDiagram);
        QVERIFY(ModeSetFamilyOf("VN48C680").norSramLargeAt100);
        QVERIFY(!ModeSetFamilyOf("VN48C650").norSramLargeAt100);
        QVERIFY(CouplesComparatorOutputs("VN48RX574"));
        QVERIFY(!CouplesComparatorOutputs("VN48D240"));
    }

    // Each instance is tried on a series where it follows the clock source and on one where it
    // doesn't. ACC follows the USB source on C536E but not on C610, so the instance name alone
    // isn't enough to decide.
    void clockSourceFollowers()
    {
        QVERIFY(FollowsUSBClockSource("VN48C536E", "ACC"));
        QVERIFY(!FollowsUSBClockSource("VN48C610", "ACC"));
        QVERIFY(FollowsI2SF5ClockSource("VN48C516", "I2SF5"));
        QVERIFY(!FollowsI2SF5ClockSource("VN48C650", "I2SF5"));
    }
};

// The include below brings in the moc code for the Q_OBJECT class above. It has to come after the
// class, and its name must follow this file's name, so renaming the file means changing it too.
FORGE_TEST_CLASS(TestPeripheralFamilyTables)
#include "tst_PeripheralFamilyTables.moc"
