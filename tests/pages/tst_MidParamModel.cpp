/*
 * Checks the middleware parameter model against two kinds of XML description: a small one made for
 * the tests and the FreeRTOS ones under the program's resources. The helpers load a description,
 * hand its parameters and tab names to a fresh model and leave it to a mode value to fill the
 * parameter list. Tests then edit values through Change, which queues an edit and runs the check
 * at once, and read back parameters, semaphores and emitted signals. Each test builds its own
 * model, so nothing carries over between tests or data rows. Getters are read again after an edit,
 * because the parameters held in local variables are copies.
 */
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds a model on which no mode is selected yet. Callers choose one with SetModeValue, and where
// a derivation input such as the clock source matters, they set it before that call.
std::unique_ptr<Mid_ParamSettingConfiguration> Model(const QString &path, const QString &series,
                                                     const QString &midName)
{
    const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(path);
    std::unique_ptr<Mid_ParamSettingConfiguration> model(
        new Mid_ParamSettingConfiguration(series, QString(), midName, tree));
    QList<RefParameter> params;
    // Entries with an empty Mode are dropped here, so the model receives just the parameters that
    // belong to some mode.
    for (const RefParameter &parameter : ChipDatabaseReader::ParseModeRefParameters(midName, tree))
        if (!parameter.Mode.isEmpty())
            params.append(parameter);
    model->SetParamList(params);
    model->SetTabNameList(ChipDatabaseReader::ParseParameterTabNames(tree));
    return model;
}

// Selecting One on the control Pick derives the list and settles its formulas, so tests can read
// computed values straight away without a tick.
std::unique_ptr<Mid_ParamSettingConfiguration> Fixture()
{
    std::unique_ptr<Mid_ParamSettingConfiguration> model =
        Model(FORGE_TEST_DATA_DIR "/midparams/MODEL-V1.xml", "VN48C536E", "MODEL");
    model->SetModeValue("Pick", "One");
    return model;
}

// The FREERTOS description the program ships.
std::unique_ptr<Mid_ParamSettingConfiguration> FreeRtos(const QString &series = "VN48C536E")
{
    // The path climbs out of the test data directory to the resources, so these tests depend on
    // the relative position of the two directories.
    return Model(FORGE_TEST_DATA_DIR "/../../resources/VN48DB/device/" + series + "/Peripherals/FREERTOS-V1.xml",
                 series, "FREERTOS");
}

QStringList Names(const QList<RefParameter> &list)
{
    QStringList names;
    for (const RefParameter &parameter : list)
        names << parameter.Name;
    return names;
}

QStringList Values(const RefParameter &parameter)
{
    QStringList values;
    for (const PossibleValue &value : parameter.PossibleValues)
        values << value.Value;
    return values;
}

// One change as a parameter row makes it, then the tick that checks it.
void Change(Mid_ParamSettingConfiguration *model, const QString &name, const QString &value)
{
    // The kind passed on is the one the parameter already has. A name the model doesn't know is
    // tolerated, as GetParamByName then returns a parameter with an empty name. Calling
    // HandleTimeout directly replaces the timer, so no event loop has to run.
    model->ParamModefySlot(name, value, CURRENTVALUETYPE(model->GetParamByName(name).CurrentValueType), true, true);
    model->HandleTimeout();
}

// A bare parameter for the static checks. Bounds are texts like the value itself, so they may be
// hex, and an empty one sets no limit.
RefParameter Param(const QString &type, const QString &value, const QString &min = QString(),
                   const QString &max = QString())
{
    RefParameter parameter;
    parameter.Type = type;
    parameter.CurrentValue = value;
    parameter.Min = min;
    parameter.Max = max;
    return parameter;
}

} // namespace

// The middleware parameter model: derivation, conditions, formulas, checks and FreeRTOS rules.
class TestMidParamModel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the _data slot first and then runs the slot of the same name once for each
    // row. Column names and types must match the QFETCH lines there.
    void conditionsReadTheSnapshot_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<bool>("holds");
        QTest::newRow("hex value equals decimal") << "A=16" << true;
        QTest::newRow("greater") << "A>15" << true;
        QTest::newRow("not equal fails") << "A!=16" << false;
        // A is 0x10, and 16 is at least 4, yet the result is false: the expression language has no
        // such operator, so a description must not rely on it.
        QTest::newRow("no greater-or-equal") << "A>=4" << false;
        QTest::newRow("semaphore of the chosen value") << "SEM_B" << true;
        QTest::newRow("and binds loosest") << "A=1|Enable=1&SEM_B" << true;
        // A comparison with an absent parameter is false even for "not equal", so != can't be used
        // to ask whether a parameter is missing.
        QTest::newRow("missing parameter") << "Missing!=3" << false;
    }
    void conditionsReadTheSnapshot()
    {
        QFETCH(QString, expression);
        QFETCH(bool, holds);
        auto model = Fixture();
        QCOMPARE(model->EvaluateCondition(expression), holds);
    }

    void formulasSettleInTheMasterCheck()
    {
        auto model = Fixture();
        QCOMPARE(model->GetParamByName("NotEnable").CurrentValue, QString("0"));
        QCOMPARE(model->GetParamByName("Copy").CurrentValue, QString("some text"));
        QCOMPARE(model->GetParamByName("CopyMissing").CurrentValue, QString());
        QCOMPARE(model->GetParamByName("Halved").CurrentValue, QString("8"));
        // Dividing by zero fails like any formula and is emptied by the check.
        QCOMPARE(model->EvaluateFormula("=A/0", 1), QString("=A/0"));
        QCOMPARE(model->GetParamByName("Halved").Max, QString());
        // A formula that can't be evaluated comes back as its own text. Callers recognise failure
        // by that, not by an empty result.
        QCOMPARE(model->EvaluateFormula("=Missing+1", 1), QString("=Missing+1"));
        // The second argument picks the notation, 1 for decimal and 2 for hex: 16 * 2 = 32 is
        // written as 0x20.
        QCOMPARE(model->EvaluateFormula("=A*2", 2), QString("0x20"));
        // Fixed is 2 and subtraction runs from left to right: 10 - 2 = 8, then 8 - 10 = -2, which
        // as an unsigned 32-bit number reads 4294967294. Grouping from the right would give 10 -
        // (2 - 10) = 18.
        QCOMPARE(model->EvaluateFormula("=10-Fixed-10", 1), QString("4294967294"));

        // Enable 0 turns the negation to 1 after one tick.
        Change(model.get(), "Enable", "0");
        QCOMPARE(model->GetParamByName("NotEnable").CurrentValue, QString("1"));
        QCOMPARE(model->EvaluateFormula("=!Enable", 1), QString("1"));
        // Negation works on a parameter's name. A literal after the exclamation mark counts as a
        // failed formula and is returned unchanged.
        QCOMPARE(model->EvaluateFormula("=!0", 1), QString("=!0"));
    }

    void valueChecks_data()
    {
        // A custom type can be a test column only if it is known to Qt's meta-type system, so
        // RefParameter has to stay declared there.
        QTest::addColumn<RefParameter>("parameter");
        QTest::addColumn<bool>("byType");
        QTest::addColumn<bool>("paramValue");
        // Limits are inclusive and compared as numbers across notations: 0x100 is 256, so 256
        // passes while 257 and 0x101 don't.
        QTest::newRow("max 0x100 takes 256") << Param("integer", "256", "", "0x100") << true << true;
        QTest::newRow("257 beyond") << Param("integer", "257", "", "0x100") << false << false;
        QTest::newRow("0x101 beyond") << Param("integer", "0x101", "", "0x100") << false << false;
        // Wrapped to unsigned, -1 would be 4294967295 and clear the minimum of 1. The row requires
        // that it is rejected instead.
        QTest::newRow("unsigned min") << Param("integer", "-1", "1") << false << false;
        QTest::newRow("signed range") << Param("signedinteger", "-5", "-5", "5") << true << true;
        QTest::newRow("signed below") << Param("signedinteger", "-6", "-5", "5") << false << false;
        QTest::newRow("ip address") << Param("ip address", "10.1.2.3") << true << true;
        // The two checks differ on addresses: CheckValueByType accepts the text as it is, while
        // CheckParamValue demands four parts of at most 255.
        QTest::newRow("ip part above 255") << Param("ip address", "10.1.2.256") << true << false;
        QTest::newRow("ip three parts") << Param("ip address", "10.1.2") << true << false;
        QTest::newRow("double") << Param("double", "1e3") << true << true;
        QTest::newRow("double text") << Param("double", "abc") << false << false;
        QTest::newRow("string edit") << Param("string edit", "any text") << true << true;
        // Here the split goes the other way: CheckValueByType applies the maximum of 255 to 300,
        // and CheckParamValue lets it through.
        QTest::newRow("integer text range") << Param("integer text", "300", "", "255") << false << true;
        // An unevaluated formula passes both checks whatever its bounds, since there is no number
        // to compare yet.
        QTest::newRow("formula") << Param("integer", "=A+1", "", "3") << true << true;
    }
    void valueChecks()
    {
        QFETCH(RefParameter, parameter);
        QFETCH(bool, byType);
        QFETCH(bool, paramValue);
        QCOMPARE(Mid_ParamSettingConfiguration::CheckValueByType(parameter), byType);
        QCOMPARE(Mid_ParamSettingConfiguration::CheckParamValue(parameter), paramValue);
    }

    void invalidNumberGetsItsDefaultAndTabStatus()
    {
        auto model = Fixture();
        // Attached after the fixture is built, so the statuses sent during the first derivation
        // aren't recorded.
        QSignalSpy statuses(model.get(), &Mid_ParamSettingConfiguration::SendIPParamStatus);
        Change(model.get(), "A", "0xZZ");
        QCOMPARE(model->GetParamByName("A").CurrentValue, QString("0x10"));
        // Restored, so both tabs report valid.
        QVERIFY(!statuses.isEmpty());
        // The third signal argument carries the tab's status. qAsConst keeps the loop from
        // detaching the spy's list.
        for (const QList<QVariant> &emitted : qAsConst(statuses))
            QCOMPARE(emitted.at(2).value<IPPARAMSTATUS>(), PARAM_VALID);
    }

    void disabledChoiceMakesTheTabInvalid()
    {
        auto model = Fixture();
        // This is a copy, so the edits below reach IsParamValid without altering the model.
        RefParameter flagged = model->GetParamByName("Flagged");
        flagged.PossibleValues[1].disabled = true;
        QVERIFY(!model->IsParamValid(flagged));
        // Missing=1 can't hold because the fixture has no such parameter. A disabled mark whose
        // condition fails has no effect, so the choice is valid again.
        flagged.PossibleValues[1].Condition = "Missing=1";
        QVERIFY(model->IsParamValid(flagged));
    }

    void reloadFalseStoresWithoutCheck()
    {
        auto model = Fixture();
        // The slot is called without Change, because the tick in Change would run the very check
        // whose pending state is examined here.
        model->ParamModefySlot("Fixed", "4", VALUE_DECIMAL, true, true);
        QCOMPARE(model->GetParamByName("Fixed").CurrentValue, QString("4"));
        QVERIFY(!model->IsCheckPending());
        // An unknown name has no description that could waive the check, so one is scheduled.
        model->ParamModefySlot("Nobody", "1", VALUE_DECIMAL, true, true);
        QVERIFY(model->IsCheckPending());
    }

    void sramText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        // The digits are taken as kilobytes of 1024: 256 * 1024 = 262144. Text without digits
        // gives 0, not an error.
        QTest::newRow("256KB") << "256KB" << 262144;
        QTest::newRow("96KB") << "96KB" << 98304;
        QTest::newRow("no digits") << "KB" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void sramText()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(Mid_ParamSettingConfiguration::SramTextToBytes(text), bytes);
    }

    void loadedKinds_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("refused");
        // Kind 2 is hex and kind 1 is decimal, taken from the saved text. Only a lower-case 0x
        // prefix marks hex, so 0X1F is refused and A stays at 0x10 with kind 1.
        QTest::newRow("0x1F") << "0x1F" << "0x1F" << 2 << false;
        QTest::newRow("31") << "31" << "31" << 1 << false;
        QTest::newRow("0X1F is no number") << "0X1F" << "0x10" << 1 << true;
    }
    void loadedKinds()
    {
        QFETCH(QString, saved);
        QFETCH(QString, value);
        QFETCH(int, kind);
        QFETCH(bool, refused);
        auto model = Fixture();
        // LoadParamValues returns the names whose saved value it refused. An empty list means that
        // everything was taken over.
        const QStringList names = model->LoadParamValues({{"A", saved}});
        QCOMPARE(model->GetParamByName("A").CurrentValue, value);
        QCOMPARE(model->GetParamByName("A").CurrentValueType, kind);
        QCOMPARE(names, refused ? QStringList{"A"} : QStringList());
    }

    void loadedTextsThatWouldReachTheCodeAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("value");
        // In C source a double quote would end a string literal, and the comment mark in the next
        // row would close a block comment.
        QTest::newRow("quote in a text") << "Other" << "a\" b" << "some text";
        QTest::newRow("comment mark") << "Other" << "a */ b" << "some text";
        QTest::newRow("plain text") << "Other" << "plain words" << "plain words";
        // A saved formula is refused for Fixed, whose default 2 is a plain number.
        QTest::newRow("formula where the default has none") << "Fixed" << "=A" << "2";
        QTest::newRow("list value") << "Flagged" << "C" << "B";
    }
    void loadedTextsThatWouldReachTheCodeAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QFETCH(QString, value);
        auto model = Fixture();
        // The same pair is passed twice to show that a refused name is reported once, not once per
        // occurrence.
        const QStringList names = model->LoadParamValues({{name, saved}, {name, saved}});
        QCOMPARE(model->GetParamByName(name).CurrentValue, value);
        QCOMPARE(names.size(), saved == value ? 0 : 1);
    }

    void derivation()
    {
        auto model = Fixture();
        // A is 0x10, so the conditional variant of V applies; Forced takes the mode's value.
        QCOMPARE(model->GetParamByName("V").CurrentValue, QString("7"));
        QCOMPARE(model->GetParamByName("Forced").CurrentValue, QString("42"));
        // The mode's value wins over an edit: 9 is entered, and the check puts 42 back.
        Change(model.get(), "Forced", "9");
        QCOMPARE(model->GetParamByName("Forced").CurrentValue, QString("42"));
        // A at 5: the variant without condition, the value shown kept.
        Change(model.get(), "A", "0x5");
        // A variant switch replaces the default, now 3, but not the current value 7, so an edit
        // elsewhere doesn't discard what the user sees.
        QCOMPARE(model->GetParamByName("V").DefaultValue, QString("3"));
        QCOMPARE(model->GetParamByName("V").CurrentValue, QString("7"));
        QVERIFY(model->GetSemaphoreList().contains("SEM_B"));

        // Another mode of the same control: the old entries go with their semaphores.
        model->SetModeValue("Pick", "Two");
        QVERIFY(Names(model->GetParamList()).contains("W"));
        QVERIFY(!Names(model->GetParamList()).contains("V"));
        QVERIFY(!model->GetSemaphoreList().contains("SEM_B"));

        // Deselecting keeps the semaphores of the dropped parameters.
        model->SetModeValue("Pick", "One");
        QVERIFY(model->GetSemaphoreList().contains("SEM_B"));
        // An empty value deselects the control and removes its entry from the mode values. Unlike
        // the switch to Two above, this path leaves semaphores in place.
        model->SetModeValue("Pick", "");
        QVERIFY(model->GetParamList().isEmpty());
        QVERIFY(model->GetModeValues().isEmpty());
    }

    void deselectingOneControlKeepsTheSemaphores()
    {
        auto model = Fixture();
        // A second control stays selected, so the list is derived anew for it instead of simply
        // ending up with no mode at all.
        model->SetModeValue("Other", "Unused");
        model->SetModeValue("Pick", "");
        QVERIFY(!Names(model->GetParamList()).contains("Flagged"));
        QVERIFY(model->GetSemaphoreList().contains("SEM_B"));
    }

    void freeRtosClockAndMemory()
    {
        auto model = FreeRtos();
        // The source returns megahertz and the parameter holds hertz: 240.0 * 1000000 = 240000000.
        // It is set before the mode so that the first derivation can read it.
        model->SetSclkSource([]() { return 240.0; });
        model->SetModeValue("FREERTOS", "FREERTOS");
        QCOMPARE(model->GetParamByName("configCPU_CLOCK_HZ").CurrentValue, QString("240000000"));
        QCOMPARE(model->GetParamByName("configTIMER_TASK_PRIORITY").Max, QString("15"));
        const QStringList tabs = {"Config Parameters", "Hooks and Statistics", "Timers and Interrupts",
                                  "Include Parameters"};
        QCOMPARE(model->GetTabNameList().size(), 4);
        for (const ParameterTabName &tab : model->GetTabNameList())
            QVERIFY2(tabs.contains(tab.TabName), qPrintable(tab.TabName));
        // Hidden flags follow the routed semaphores.
        QCOMPARE(model->GetParamByName("LWIP_MID_STATUS").CurrentValue, QString("0"));
        // Enabling a semaphore is followed by UpdateModeChange, which derives the flag again from
        // the current semaphores.
        model->EnableSemaphore(QString("LWIP_USED"));
        model->UpdateModeChange();
        QCOMPARE(model->GetParamByName("LWIP_MID_STATUS").CurrentValue, QString("1"));
    }

    void freeRtosApiOptions()
    {
        auto model = FreeRtos();
        model->SetModeValue("FREERTOS", "FREERTOS");
        QSignalSpy statuses(model.get(), &Mid_ParamSettingConfiguration::SendIPParamStatus);
        Change(model.get(), "configUSE_TICKLESS_IDLE", "2");
        RefParameter suspend = model->GetParamByName("INCLUDE_vTaskSuspend");
        // Tickless idle narrows the choices of the dependent option to 1 and moves its value
        // along, so value and choices never disagree.
        QCOMPARE(Values(suspend), QStringList{"1"});
        QCOMPARE(suspend.CurrentValue, QString("1"));

        // A rule changing a value: a second pass within the tick (three passes of four tabs).
        statuses.clear();
        Change(model.get(), "configUSE_TIMERS", "0");
        // 3 * 4 = 12: the first pass forces the timer option to 0, that change calls for a second
        // pass, and the mode update adds the third.
        QCOMPARE(statuses.size(), 12);
        RefParameter pend = model->GetParamByName("INCLUDE_xTimerPendFunctionCall");
        QCOMPARE(Values(pend), QStringList{"0"});
        QCOMPARE(pend.CurrentValue, QString("0"));
        Change(model.get(), "configUSE_TIMERS", "1");
        // Fetched again, since pend still holds the narrowed list. Turning timers back on restores
        // both choices.
        QCOMPARE(Values(model->GetParamByName("INCLUDE_xTimerPendFunctionCall")), (QStringList{"0", "1"}));

        // A change that only moves a bound: one pass, then the mode update's.
        statuses.clear();
        Change(model.get(), "configMINIMAL_STACK_SIZE", "256");
        // The lower bound of the heap is four times the minimal stack size: 4 * 256 = 1024.
        QCOMPARE(model->GetParamByName("TOTAL_HEAP_SIZE").Min, QString("1024"));
        QCOMPARE(statuses.size(), 8);
        // A tick without a change does nothing.
        statuses.clear();
        model->HandleTimeout();
        QVERIFY(statuses.isEmpty());
    }

    void savedListValuesSurviveTheChecks()
    {
        auto model = FreeRtos();
        model->SetModeValue("FREERTOS", "FREERTOS");
        QVERIFY(model->LoadParamValues({{"configUSE_TIMERS", "0"}, {"USE_IDLE_HOOK", "1"}}).isEmpty());
        // Deriving the list again must not replace loaded values with the defaults of the
        // description.
        model->UpdateModeChange();
        QCOMPARE(model->GetParamByName("configUSE_TIMERS").CurrentValue, QString("0"));
        QCOMPARE(model->GetParamByName("USE_IDLE_HOOK").CurrentValue, QString("1"));
        // This option wasn't among the loaded values. It is 0 because the rule for switched-off
        // timers also applies to a loaded setting.
        QCOMPARE(model->GetParamByName("INCLUDE_xTimerPendFunctionCall").CurrentValue, QString("0"));
        // Back to the defaults, the values follow the description again.
        model->ResetToDefaults();
        QCOMPARE(model->GetParamByName("configUSE_TIMERS").CurrentValue, QString("1"));
    }

    void interruptPriorityNotice_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("limit");
        QTest::newRow("C536E") << "VN48C536E" << "0x5" << "0x6";
        // The Cortex-M0+ has priorities 0 to 3: its limit starts at the lowest and stays within them.
        QTest::newRow("E033") << "VN48E033" << "0x3" << "0x2";
    }
    void interruptPriorityNotice()
    {
        QFETCH(QString, series);
        QFETCH(QString, first);
        QFETCH(QString, limit);
        auto model = FreeRtos(series);
        QSignalSpy spy(model.get(), &Mid_ParamSettingConfiguration::Send_FREERTOS_INTERRUPT_PRIORITY);
        model->SetModeValue("FREERTOS", "FREERTOS");
        // An unrelated edit runs the full check with the priority unchanged. The total of two
        // signals below shows that the notice follows a new priority, not each check.
        Change(model.get(), "configUSE_TIMERS", "0");
        Change(model.get(), "configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", limit);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.first().at(0).toString(), first);
        QCOMPARE(spy.last().at(0).toString(), limit);
    }

    void semaphoresCountOccurrences()
    {
        auto model = Fixture();
        model->EnableSemaphore(QString("X"));
        model->EnableSemaphore(QString("X"));
        // X was enabled twice, so one cancel leaves it listed and the second removes it. Several
        // users can thus share a semaphore without ending it for each other.
        model->CancelSemaphore(QString("X"));
        QVERIFY(model->GetSemaphoreList().contains("X"));
        model->CancelSemaphore(QString("X"));
        QVERIFY(!model->GetSemaphoreList().contains("X"));
        // Lookups of unknown names don't fail: they give a parameter with an empty name, or an
        // empty tab name, and callers have to test for that.
        QVERIFY(model->GetParamByName("Absent").Name.isEmpty());
        QCOMPARE(model->FindParamTabName("Address"), QString("Net"));
        QCOMPARE(model->FindParamTabName("Nothing"), QString());
    }
};

// Registers the class with the test runner. As Q_OBJECT is used inside a .cpp file, the moc
// include has to stay below the class definition.
FORGE_TEST_CLASS(TestMidParamModel)
#include "tst_MidParamModel.moc"
