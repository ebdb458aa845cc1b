/*
 * Checks how parameters and their tab names are read from parameters.xml. Three readers work on
 * the same tree: ParseRefParameters gives the first parameter of a name,
 * ParseInstanceRefParameters all of that name, and ParseModeRefParameters the whole list. They
 * also fill some fields differently, such as Mode and the value of an instance parameter, and the
 * tests pin these differences. Display texts are chosen by UiLanguageFlag during parsing, so the
 * tests that check them set the flag before they parse.
 */
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"

#include <QTest>

namespace {
XmlElementNode ParametersTree()
{
    return ChipDatabaseReader::LoadIPFile(
        QStringLiteral(FORGE_TEST_DATA_DIR "/chipdb/parameters.xml"));
}
QStringList TabDisplayNames(const QList<ParameterTabName> &tabs)
{
    QStringList names;
    for (const ParameterTabName &t : tabs)
        names << t.DisplayName;
    return names;
}
} // namespace

class TestParameterReader : public QObject
{
    Q_OBJECT
    int m_savedLanguage = 1;

private slots:
    // The flag is global to the process. Saving it here and restoring it in cleanup keeps one
    // test's language out of the next.
    void init() { m_savedLanguage = UiLanguageFlag; }
    void cleanup() { SetUiLanguageFlag(m_savedLanguage); }

    void firstMatchingParameterWithAllFields()
    {
        SetUiLanguageFlag(0);
        // The fixture holds two parameters named Period; the later one, with the default "second",
        // must not show up here.
        const RefParameter p =
            ChipDatabaseReader::ParseRefParameters("TMR3", "Period", ParametersTree());
        QCOMPARE(p.Name, QString("Period"));
        // Limits and values are kept as text, including the 0x.
        QCOMPARE(p.Min, QString("0x0"));
        QCOMPARE(p.Max, QString("0xFFFF"));
        QCOMPARE(p.DefaultValue, QString("0x10"));
        // Both defaults and the current value hold the same text after reading, so a parameter
        // starts out at its default.
        QCOMPARE(p.SecondDefaultValue, QString("0x10"));
        QCOMPARE(p.CurrentValue, QString("0x10"));
        QCOMPARE(p.CurrentValueType, int(VALUE_HEXADECIMAL));
        QCOMPARE(p.Unit, QString("ticks"));
        QCOMPARE(p.Mode, QString()); // only the mode reader reads Mode
        // "False" turns Visible off here, yet ParseParameterTabNames still lists a tab marked that
        // way.
        QVERIFY(!p.Visible);         // "False"
        QVERIFY(!p.Enable);
        QVERIFY(!p.Reload);          // "no"
        QVERIFY(p.Relevant);
        QCOMPARE(p.Description, QString("Counter period"));
        // "$IpInstance" is replaced in parameters, "$Index" is not.
        QCOMPARE(p.Expression, QString("TMR3.On=$Index"));
        QVERIFY(p.AndFlag);
        QCOMPARE(p.DisplayComment, QString("Period"));
        QCOMPARE(p.CommentCH, QString()); // stays as read in English
        QCOMPARE(p.DisplayGroup, QString("Base"));
        QCOMPARE(p.DisplayDiagnostic, QString("Too long"));
        QCOMPARE(p.DisplayNote, QString("A note"));
        QCOMPARE(p.DisplayTabName, QString("Timing"));
        QVERIFY(p.ModeTag.isEmpty() && !p.ManualModify);

        QCOMPARE(p.PossibleValues.size(), 2);
        const PossibleValue &one = p.PossibleValues.at(0);
        QCOMPARE(one.Value, QString("1"));
        // The instance name is filled into possible values as well as into the parameter itself.
        QCOMPARE(one.Semaphore, QString("TMR3_S"));
        QCOMPARE(one.Condition, QString("TMR3.X"));
        QCOMPARE(one.Action, QString("Grant"));
        QVERIFY(!one.AndFlag);
        QCOMPARE(one.DisplayComment, QString("One"));
        QCOMPARE(one.DisplayDiagnostic, QString("Busy"));
        QVERIFY(p.PossibleValues.at(1).AndFlag);
        QVERIFY(!p.PossibleValues.at(1).disabled);
    }

    void chineseDisplayFallsBackToEnglish()
    {
        SetUiLanguageFlag(1);
        const RefParameter p =
            ChipDatabaseReader::ParseRefParameters("TMR3", "Period", ParametersTree());
        // With no Chinese comment in the fixture, the English one is shown.
        QCOMPARE(p.DisplayComment, QString("Period"));
        // The fallback is also stored in CommentCH, while in English that field stays empty, so
        // its content depends on the language at parsing time.
        QCOMPARE(p.CommentCH, QString("Period"));
        QCOMPARE(p.DisplayNote, QString("注释"));
        QCOMPARE(p.PossibleValues.at(0).DisplayComment, QString("One"));
        QCOMPARE(p.PossibleValues.at(0).CommentCH, QString("One"));
        QCOMPARE(p.PossibleValues.at(0).DisplayDiagnostic, QString("Busy"));
        // The fallback is decided for each text on its own: this value has a Chinese comment and
        // shows it, the one before it does not.
        QCOMPARE(p.PossibleValues.at(1).DisplayComment, QString("二"));
    }

    void valueKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("max");
        // An empty Max stays empty and gets no 0x, even for a hexadecimal parameter.
        QTest::newRow("upper-case hexadecimal") << "Limit" << 2 << "0x0x5" << "";
        QTest::newRow("double") << "Ratio" << 0 << "1.5" << "";
        QTest::newRow("signedinteger") << "Count" << 1 << "-3" << "";
    }
    void valueKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QString, max);
        const RefParameter p = ChipDatabaseReader::ParseRefParameters("TMR3", name, ParametersTree());
        QCOMPARE(p.CurrentValueType, kind);
        QCOMPARE(p.CurrentValue, value);
        QCOMPARE(p.Max, max);
    }

    void unknownNameGivesDefaults()
    {
        // The name differs from Period in case alone, which is enough for no match.
        const RefParameter p =
            ChipDatabaseReader::ParseRefParameters("TMR3", "period", ParametersTree());
        QVERIFY(p.Name.isEmpty() && p.PossibleValues.isEmpty());
        // These are the field defaults of a parameter that was not found, and all but Relevant are
        // true. A caller has to look at the empty Name, not at these flags.
        QVERIFY(p.Visible && p.Enable && p.Reload && !p.Relevant && p.AndFlag);
        QCOMPARE(p.CurrentValueType, int(VALUE_NOT_INTEGER));
    }

    void instanceParameterTakesInstanceName()
    {
        const XmlElementNode tree = ParametersTree();
        // For a parameter named Instance this reader puts the bare instance name into all three
        // value fields of each match.
        const QList<RefParameter> list =
            ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "Instance", tree);
        QCOMPARE(list.size(), 2);
        for (const RefParameter &p : list) {
            QCOMPARE(p.DefaultValue, QString("NVIC"));
            QCOMPARE(p.SecondDefaultValue, QString("NVIC"));
            QCOMPARE(p.CurrentValue, QString("NVIC"));
        }
        // The same parameter read by ParseRefParameters gives NVIC_X, so the two readers are not
        // interchangeable for it.
        QCOMPARE(ChipDatabaseReader::ParseRefParameters("NVIC", "Instance", tree).DefaultValue,
                 QString("NVIC_X"));
        const QList<RefParameter> periods =
            ChipDatabaseReader::ParseInstanceRefParameters("TMR3", "Period", tree);
        QCOMPARE(periods.size(), 2);
        // Under any other name, as Period shows, the default comes from the tree and is not
        // replaced by the instance name.
        QCOMPARE(periods.at(1).DefaultValue, QString("second"));
    }

    void modeReaderReadsEveryParameter()
    {
        const QList<RefParameter> all =
            ChipDatabaseReader::ParseModeRefParameters("USB_DEVICE", ParametersTree());
        QCOMPARE(all.size(), 7);
        // Mode is filled by this reader, whereas it stays empty in the result of
        // ParseRefParameters.
        QCOMPARE(all.at(0).Mode, QString("Advanced"));
        // Index 4 takes the instance name as its value, as in ParseInstanceRefParameters.
        QCOMPARE(all.at(4).CurrentValue, QString("USB_DEVICE"));
    }

    void tabNames_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tabs");
        // "False" still lists its tab, "false" hides it; blank tab names give none.
        QTest::newRow("English") << 0 << QStringList({"Timing", "Other"});
        // The number of tabs depends on the language: 定时 is a tab of its own in Chinese and adds
        // none in English.
        QTest::newRow("Chinese") << 1 << QStringList({"Timing", "定时", "Other"});
    }
    void tabNames()
    {
        QFETCH(int, language);
        QFETCH(QStringList, tabs);
        // Must come before parsing, because the display name is stored in the result and a later
        // change of language does not reach it.
        SetUiLanguageFlag(language);
        const QList<ParameterTabName> result =
            ChipDatabaseReader::ParseParameterTabNames(ParametersTree());
        QCOMPARE(TabDisplayNames(result), tabs);
        QCOMPARE(result.at(0).TabNameCH, QString("Timing")); // empty Chinese takes the English
        QVERIFY(result.at(0).TabKey.isEmpty());
    }
};

FORGE_TEST_CLASS(TestParameterReader)
#include "tst_ParameterReader.moc"
