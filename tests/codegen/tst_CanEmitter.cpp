/*
 * Checks the C code written for CAN peripherals: filter blocks, base and bit timing settings,
 * interrupt enables and the CAN FD blocks. Most tests take a tagged section of a shipped template,
 * build an emitter over a map of page values, let it edit the text in place and then compare the
 * text. A refused edit has to return false and leave the text as it was. One test instead runs a
 * whole design through the page rules and the full generator, then evaluates the formulas found in
 * the generated comments with the small expression parser below.
 */
#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "ShippedTemplates.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_CAN.h"
#include "codegen/families/FamilyGenerators.h"
#include "pages/peripheral/ParamRules.h"
#include "text/TemplateText.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

using namespace Fixtures;

namespace {

using Values = QMap<QString, QString>;

// Without a design the emitter works from the value map alone; the interrupt test passes one
// because the interrupts are registered there.
std::unique_ptr<GenerateCode_CAN> emitter(int kind, const QString &instance, const Values &values, Design *d = nullptr)
{
    return MakeEmitter<GenerateCode_CAN>(kind, instance, values, d);
}

// Section names in the templates are lower case, so "CAN1" is looked up as "can1 function".
QString functionOf(int kind, const QString &instance)
{
    return ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), instance.toLower() + " function");
}

// Filter i of the values: enabled, standard identifiers in mask mode on data frames.
void addFilter(Values &v, int i, const QString &frame = "DATA_FRAME")
{
    // Filter_Num is left to the caller, so a test can enable a slot that lies outside the count.
    // Inserting replaces an earlier value, and a test can likewise overwrite a single parameter
    // afterwards.
    const QString f = QString("Filter_%1_").arg(i);
    v.insert(f + "Enable", "TRUE");
    v.insert(f + "Frame_Type", frame);
    v.insert(f + "Identifier_Type", "CAN_ID_STANDARD");
    v.insert(f + "Mode", "CAN_FILTER_MODE_ID_MASK");
    v.insert(f + "FIFO_select", "CAN_FILTER_FIFO1");
    // The slot number ends up in both identifiers, so slot 2 has 0x102 and 0x202 and a generated
    // line can be traced to its filter. This holds for one-digit slots.
    v.insert(f + "ID1", QString("0x10%1").arg(i));
    v.insert(f + "ID2", QString("0x20%1").arg(i));
    v.insert(f + "Mask1", "0x7FF");
    v.insert(f + "Mask2", "0x7F0");
}

// The CAN clock the page's rules read.
class FixedClocks : public RuleClocks
{
public:
    // The frequency is in MHz and is returned whichever clock is asked for, so the result doesn't
    // depend on the clock a family's rules choose.
    explicit FixedClocks(double mhz) : m_mhz(mhz) {}
    double GetIPClock(QString) const override { return m_mhz; }
    double GetAPB2Clock() const override { return m_mhz; }

private:
    double m_mhz;
};

// The value of an expression of numbers, names, + - * / and parentheses, the names valued from the
// map; NaN when a name is unknown or the text is no such expression.
double Evaluate(const QString &expression, const QMap<QString, double> &names)
{
    // The last alternative turns any other visible character into a token of its own, so stray
    // text makes the parse fail instead of being skipped. Names come first and may contain digits,
    // which keeps ac_bts1_size in one piece.
    QStringList tokens;
    QRegularExpressionMatchIterator it = QRegularExpression("[A-Za-z_]\\w*|[0-9.]+|[-+*/()]|\\S").globalMatch(expression);
    while (it.hasNext())
        tokens << it.next().captured();
    int at = 0;
    bool ok = true;
    // Declared ahead of its definition because the parser is recursive: sum calls product, product
    // calls primary, and primary calls sum again for a parenthesis. It has to be assigned before
    // the first call, since calling an empty std::function throws.
    std::function<double()> sum;
    const auto primary = [&]() -> double {
        if (at >= tokens.size()) {
            // Parsing goes on with a dummy 0 after an error; the flag alone decides the result at
            // the end. The loops also test the token count, so running out of tokens can't read
            // past the list.
            ok = false;
            return 0;
        }
        const QString t = tokens.at(at++);
        if (t == "(") {
            const double v = sum();
            // The order of the conditions matters: the token is read and consumed only when one is
            // left. A missing ")" clears the flag.
            ok = ok && at < tokens.size() && tokens.at(at++) == ")";
            return v;
        }
        bool number = false;
        const double v = t.toDouble(&number);
        if (number)
            return v;
        // Whatever is neither a number nor "(" must be a known name. A leading minus therefore
        // ends here and fails, as signs in front of a value aren't supported.
        ok = ok && names.contains(t);
        return names.value(t);
    };
    const auto product = [&]() {
        double v = primary();
        while (at < tokens.size() && (tokens.at(at) == "*" || tokens.at(at) == "/")) {
            // The operator is read and stepped over before primary() takes the operand. Folding
            // into v as it goes makes the operators group from the left: 180 / 6 / 2 is 30 / 2 =
            // 15, not 180 / 3.
            const bool times = tokens.at(at++) == "*";
            const double r = primary();
            v = times ? v * r : v / r;
        }
        return v;
    };
    sum = [&]() {
        // Products are complete before they are added, which gives * and / their precedence: 1 + 2
        // * 3 adds 1 and 6.
        double v = product();
        while (at < tokens.size() && (tokens.at(at) == "+" || tokens.at(at) == "-")) {
            const bool plus = tokens.at(at++) == "+";
            const double r = product();
            v = plus ? v + r : v - r;
        }
        return v;
    };
    const double v = sum();
    // Tokens left over also count as an error: "can clock" would read "can" and stop before
    // "clock". NaN then fails the comparison with a finite expected rate.
    return ok && at == tokens.size() ? v : std::nan("");
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The C512 tests enter through EmitCan1Can2 for a whole function; the other
// chip kinds enter through EmitCanFunction.
class TestCanEmitter : public QObject
{
    Q_OBJECT
private slots:
    void filterBlocks()
    {
        // Three slots with the middle one off: the gap must stay, so the blocks are numbered 0 and
        // 2 and not 0 and 1. Slot 0 takes remote frames and slot 2 data frames, which exercises
        // both frame variants in one function.
        Values v = {{"Filter_Num", "3"}, {"Filter_1_Enable", "FALSE"}};
        addFilter(v, 0, "REMOTE_FRAME");
        addFilter(v, 2);
        QString text = functionOf(CHIP_C512, "CAN1");
        QVERIFY(emitter(CHIP_C512, "CAN1", v)->EmitCan1Can2(text));
        // Neither an opening tag nor a value placeholder may survive into the C code.
        QVERIFY(!text.contains("[#") && !text.contains("_VALUE"));
        QVERIFY(text.contains("  can_filter_init_type can_filter_init_struct;\n"));
        QCOMPARE(text.count("can_filter_init(CAN1, &can_filter_init_struct);"), 2);
        const int first = text.indexOf("/*can_filter_0_config");
        const int second = text.indexOf("/*can_filter_2_config");
        QVERIFY(first >= 0 && second > first && !text.contains("can_filter_1_config"));
        // Slot 2 is the last filter, so the rest of the function can stand for its block.
        const QString block2 = text.mid(second);
        QVERIFY(block2.contains("  can_filter_init_struct.filter_number = 2;\n  can_filter_init_struct.filter_fifo = CAN_FILTER_FIFO1;\n"));
        // Exactly one frame, identifier and mode block per filter.
        QCOMPARE(block2.count("filter_bit"), 1);
        // Mask1 goes to the low mask and ID2 to the high identifier. Here (0x7FF << 5) | 0x10 is
        // 0xFFF0.
        QVERIFY(block2.contains("  can_filter_init_struct.filter_mask_low = (0x7FF << 5) | 0x10;\n"));
        QVERIFY(block2.contains("  can_filter_init_struct.filter_id_high = 0x202 << 5;\n"));
        // The search is limited to the text between the two block headings, so a match can't come
        // from slot 2. The remote frame variant sets 0x10 in the identifier: (0x100 << 5) | 0x10
        // is 0x2010.
        QVERIFY(text.mid(first, second - first).contains("  can_filter_init_struct.filter_id_low = (0x100 << 5) | 0x10;\n"));
    }

    void filterCount_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<QList<int>>("blocks");
        // A count of 2 covers slots 0 and 1, so slot 2 gets no block although it is enabled.
        QTest::newRow("hexadecimal count") << "0x2" << QList<int>{1, 2} << QList<int>{1};
        // An empty or unreadable count means no filters, even with slot 0 enabled, and the call
        // still succeeds.
        QTest::newRow("no count") << "" << QList<int>{0} << QList<int>{};
        QTest::newRow("not a number") << "three" << QList<int>{0} << QList<int>{};
        // The count is 4294967295, yet slot 3 must still get its block, and the loop must end with
        // the slots and not with the count.
        QTest::newRow("huge count stops at the last slot") << "0xFFFFFFFF" << QList<int>{3} << QList<int>{3};
    }
    void filterCount()
    {
        QFETCH(QString, count);
        QFETCH(QList<int>, enabled);
        QFETCH(QList<int>, blocks);
        Values v = {{"Filter_Num", count}};
        for (int i : enabled)
            addFilter(v, i);
        QString text = functionOf(CHIP_C536E, "CAN2");
        QElapsedTimer timer;
        timer.start();
        QVERIFY(emitter(CHIP_C536E, "CAN2", v)->EmitCanFunction(text));
        // A generous bound: it is there to catch a loop that walks through the huge count, not to
        // measure speed.
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(text.count("can_filter_init(CAN2, &can_filter_init_struct);"), blocks.size());
        // The struct is declared only when at least one filter uses it; otherwise the generated
        // function would hold an unused variable.
        QCOMPARE(text.contains("can_filter_init_type"), !blocks.isEmpty());
        for (int i : blocks)
            QVERIFY(text.contains(QString("/*can_filter_%1_config").arg(i)));
    }

    void baseAndBitTiming()
    {
        // TTC_mode and BTS2 are empty on purpose. Their lines must still be complete C, with FALSE
        // and CAN_BTS2_3TQ, while the filled parameters show up with the values given here.
        const Values v = {{"CAN_Mode", "CAN_MODE_LOOPBACK"}, {"Auto_Exit_Bus-off", "FALSE"}, {"TTC_mode", ""},
                          {"BaudRate_Division", "6"}, {"RSAW", "CAN_RSAW_2TQ"}, {"BTS1", "CAN_BTS1_13TQ"}, {"BTS2", ""}};
        QString text = functionOf(CHIP_C512, "CAN1");
        QVERIFY(emitter(CHIP_C512, "CAN1", v)->EmitCan1Can2(text));
        for (const char *line : {"  can_base_struct.mode_selection = CAN_MODE_LOOPBACK;\n",
                                 "  can_base_struct.ttc_enable = FALSE;\n", "  can_base_struct.aebo_enable = FALSE;\n",
                                 "  can_baudrate_struct.baudrate_div = 6; /*value: 1~0xFFF*/\n",
                                 "  can_baudrate_struct.bts1_size = CAN_BTS1_13TQ; /*value: 1~16*/\n",
                                 "  can_baudrate_struct.bts2_size = CAN_BTS2_3TQ; /*value: 1~8*/\n"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        // With no Filter_Num in the values, the filter part goes completely, its declaration and
        // its tag name included.
        QVERIFY(!text.contains("have_filter") && !text.contains("can_filter_init"));
    }

    void interrupts_data()
    {
        // An empty "kept" means that the interrupt must not bring an enable line into the
        // function.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("interrupt");
        QTest::addColumn<QString>("kept");
        QTest::newRow("receive 1 alone") << int(CHIP_C512) << "CAN1" << "CAN1_RX1_IRQ" << "CAN_RF1MIEN_INT";
        QTest::newRow("receive 0 on the line shared with USB") << int(CHIP_C536E) << "CAN1" << "USBFS_L_CAN1_RX0_IRQ" << "CAN_RF0MIEN_INT";
        QTest::newRow("C570 receive 0 on the line shared with USB") << int(CHIP_C570) << "CAN1" << "USBFS_L_CAN1_RX0_IRQ" << "CAN_RF0MIEN_INT";
        QTest::newRow("C570 transmit on the line shared with USB") << int(CHIP_C570) << "CAN1" << "USBFS_H_CAN1_TX_IRQ" << "CAN_TCIEN_INT";
        // The name must be the one the family uses: on C536E the receive 0 line is shared with
        // USB, so CAN1's own name matches nothing there.
        QTest::newRow("CAN1's own receive 0 name on a remap family") << int(CHIP_C536E) << "CAN1" << "CAN1_RX0_IRQ" << "";
        QTest::newRow("CAN1's own transmit name on C570") << int(CHIP_C570) << "CAN1" << "CAN1_TX_IRQ" << "";
        // The same name that C570 rejects in the row above is the right one on C574, so the choice
        // depends on the chip kind and not just on the instance.
        QTest::newRow("CAN1's own transmit name on C574") << int(CHIP_C574) << "CAN1" << "CAN1_TX_IRQ" << "CAN_TCIEN_INT";
        QTest::newRow("the shared receive 0 line on RX574") << int(CHIP_RX574) << "CAN1" << "USBFS_L_CAN1_RX0_IRQ" << "CAN_RF0MIEN_INT";
        QTest::newRow("CAN2 transmit on its own line") << int(CHIP_C570) << "CAN2" << "CAN2_TX_IRQ" << "CAN_TCIEN_INT";
        QTest::newRow("CAN2 receive 0 on its own line") << int(CHIP_C536E) << "CAN2" << "CAN2_RX0_IRQ" << "CAN_RF0MIEN_INT";
        // CAN1's shared line must not switch on anything in CAN2's function, even when the
        // interrupt is registered for CAN2.
        QTest::newRow("CAN2 not on CAN1's shared line") << int(CHIP_C570) << "CAN2" << "USBFS_H_CAN1_TX_IRQ" << "";
        QTest::newRow("CAN2 status change") << int(CHIP_C570) << "CAN2" << "CAN2_SE_IRQ" << "CAN_ETRIEN_INT";
    }
    void interrupts()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(QString, interrupt);
        QFETCH(QString, kept);
        Design d;
        // The rows hold the common stem: "CAN1_RX1_IRQ" becomes "CAN1_RX1_IRQn" and
        // "CAN1_RX1_IRQHandler".
        d.AddInterrupt(interrupt + "n", interrupt + "Handler", true, {instance});
        // A second interrupt, added with false, must leave no trace. If it were taken into
        // account, the CAN1 rows would count one enable line too many.
        d.AddInterrupt("CAN1_SE_IRQn", "CAN1_SE_IRQHandler", false, {"CAN1"});
        QString text = functionOf(kind, instance);
        auto can = emitter(kind, instance, {{"Instance", instance}}, &d);
        QVERIFY(kind == CHIP_C512 ? can->EmitCan1Can2(text) : can->EmitCanFunction(text));
        // The enable call is generated as a C comment, so the search includes the comment opening.
        // The count catches variants for other interrupts that were left behind.
        QCOMPARE(text.count("/* can_interrupt_enable"), kept.isEmpty() ? 0 : 1);
        if (!kept.isEmpty())
            QVERIFY(text.contains("/* can_interrupt_enable(" + instance + ", " + kept + ", TRUE); */"));
    }

    // The entry of the remap families on the whole configuration source: a disabled page's function
    // goes with its tags and true; an instance the template has no function for fails, text unchanged.
    void functionSectionOfTheEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("ok");
        QTest::newRow("C570 CAN2 disabled") << int(CHIP_C570) << "CAN2" << false << true;
        QTest::newRow("C574 CAN1 disabled") << int(CHIP_C574) << "CAN1" << false << true;
        QTest::newRow("C574 CAN2") << int(CHIP_C574) << "CAN2" << true << false;
        QTest::newRow("RX574 CAN2") << int(CHIP_RX574) << "CAN2" << true << false;
        QTest::newRow("C570 CAN3") << int(CHIP_C570) << "CAN3" << true << false;
    }
    void functionSectionOfTheEntry()
    {
        QFETCH(int, kind);
        QFETCH(QString, instance);
        QFETCH(bool, enabled);
        QFETCH(bool, ok);
        const QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QString text = source;
        // Slot 0 is enabled within the count, so the disabled rows also show that page settings
        // don't keep the function alive.
        auto can = emitter(kind, instance, {{"Instance", instance}, {"Filter_Num", "1"}, {"Filter_0_Enable", "TRUE"}});
        can->SetEnabled(enabled);
        QCOMPARE(can->EmitCanFunction(text), ok);
        const QString tag = "[#" + instance.toLower() + " function]";
        if (!ok) {
            QCOMPARE(text, source);
            return;
        }
        // Checks first that the template has the section at all; without it the removal below
        // would change nothing and the comparison would prove nothing.
        QVERIFY(source.contains(tag) && !text.contains("fb_" + instance.toLower() + "_init"));
        QString expected = source;
        const QString name = instance.toLower() + " function";
        // The dot has to match line breaks because the section spans many lines. The final \n+
        // also takes the empty lines after the closing tag, so the removed function leaves no gap.
        expected.remove(QRegularExpression("\\[#" + name + "\\] *\\n.*\\[/#" + name + "\\] *\\n+",
                                           QRegularExpression::DotMatchesEverythingOption));
        QCOMPARE(text, expected);
    }

    // Identifier and mask values go into C expressions: a value that is not a decimal or "0x"
    // number stops the filter, naming it and the parameter.
    void filterValuesMustBeNumbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("hexadecimal") << "0x7FF" << true;
        QTest::newRow("decimal") << "2047" << true;
        // Inserted unchecked, this would turn (0x7FF << 5) into (0x7FF) | (1 << 5), which compiles
        // but gives another mask.
        QTest::newRow("expression") << "0x7FF) | (1" << false;
        // An empty value would leave "( << 5)", which is not valid C.
        QTest::newRow("empty") << "" << false;
    }
    void filterValuesMustBeNumbers()
    {
        QFETCH(QString, value);
        QFETCH(bool, ok);
        Values v = {{"Filter_Num", "1"}};
        addFilter(v, 0);
        // Replaces the valid mask set by addFilter, so this value is the one thing that differs
        // between the rows.
        v.insert("Filter_0_Mask1", value);
        QString text = functionOf(CHIP_C574, "CAN1");
        const QString before = text;
        auto can = emitter(CHIP_C574, "CAN1", v);
        QCOMPARE(can->EmitCanFunction(text), ok);
        if (ok) {
            // The number is written as it was entered: 2047 stays decimal and isn't rewritten as
            // 0x7FF.
            QVERIFY(text.contains("(" + value + " << 5)"));
        } else {
            // A failure in the middle of the work must not leave a half-edited function behind.
            QCOMPARE(text, before);
            QVERIFY(can->FailureDetail().contains("filter 0"));
            QVERIFY(can->FailureDetail().contains("Filter_0_Mask1"));
        }
    }

    void aFilterBlockLackingAPartFails()
    {
        Values v = {{"Filter_Num", "1"}};
        addFilter(v, 0);
        QString text = functionOf(CHIP_C512, "CAN1");
        // Filter 0 is a data frame filter, so without this opening tag the template has no usable
        // part for it. The emitter must refuse rather than write a block that lacks those lines.
        text.remove("[#Data_frame]\n");
        const QString before = text;
        QVERIFY(!emitter(CHIP_C512, "CAN1", v)->EmitCan1Can2(text));
        QCOMPARE(text, before);
        QString other = functionOf(CHIP_C512, "CAN1");
        const QString original = other;
        // The second case passes CAN1's section to an emitter for CAN3, which must also fail
        // without touching the text.
        QVERIFY(!emitter(CHIP_C512, "CAN3", v)->EmitCan1Can2(other));
        QCOMPARE(other, original);
    }

    // The bit-time comments of the CAN FD controllers' code give the rates the CAN page shows: the
    // page's own timing for 500 kbit/s and 2 Mbit/s on a 180 MHz CAN clock (the sync segment counted
    // in the first segment), generated, and each comment's rule worked out on the values written.
    void bitTimeCommentsGiveThePagesRates_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("D240") << "VN48D240" << "VN48D240RCT7";
        QTest::newRow("D244") << "VN48D244" << "VN48D244RCT7";
        QTest::newRow("C611") << "VN48C611" << "VN48C611VCT7";
        QTest::newRow("C615") << "VN48C615" << "VN48C615VET7";
        QTest::newRow("C680") << "VN48C680" << "VN48C680VGT7";
        QTest::newRow("C683") << "VN48C683" << "VN48C683VGT7";
    }
    void bitTimeCommentsGiveThePagesRates()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        TempProgramDir program(TempProgramDir::WithShippedDatabase);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        IpPageRecord *page = design.Page("CAN1");
        QVERIFY(page);
        page->Enabled = true;
        // The rates are in kbit/s and the sample points in percent.
        for (const auto &setting : QList<QPair<QString, QString>>{{"NominalBaudRate", "500"}, {"Nominal_Sample_Point", "80"},
                                                                   {"DataBaudRate", "2000"}, {"Data_Sample_Point", "80"}})
            design.SetParam("CAN1", setting.first, setting.second);
        // Must agree with the can_clock value of 180e6 Hz used for the formulas further down;
        // changing one without the other breaks the comparison.
        const FixedClocks clocks(180.0);
        ParamRules rules(series, "CAN1", page->Parameters, clocks);
        double nominalShown = 0, dataShown = 0;
        // Connected before the rules run, because the rates arrive by signal during
        // UpdateParamRules(). If no signal came, both would stay 0 and the nominal check would
        // fail.
        connect(&rules, &ParamRules::SendCanBitRate, [&](double nominal, double data) {
            nominalShown = nominal;
            dataShown = data;
        });
        rules.UpdateParamRules();
        const bool fd = rules.canType == CAN_TYPE_FD;
        // Makes sure the page reaches the requested rates exactly before the generated code is
        // measured against them. Controllers without CAN FD report a data rate of 0.
        QCOMPARE(nominalShown, 500.0);
        QCOMPARE(dataShown, fd ? 2000.0 : 0.0);

        QTemporaryDir dir;
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        // Filled only after the rules have run, so that the generator gets the timing they worked
        // out.
        design.Fill(*generator);
        QVERIFY2(generator->Generate(dir.path()), qPrintable(generator->Failure().file + ": " + generator->Failure().step));
        const QString source = Fixtures::FilesBelow(dir.path()).value("src/" + GetFamilyName(design.kind).toLower() + "_fb_config.c");
        // Cuts out the body of the init function: from its signature to the first closing brace at
        // the start of a line. Indented braces inside the body don't end it.
        const QString function = source.section("void fb_can1_init(void)", 1, 1).section("\n}\n", 0, 0);
        QMap<QString, double> values = {{"can_clock", 180e6}};
        QRegularExpressionMatchIterator fields = QRegularExpression("can_bittime_struct\\.(\\w+)\\s*=\\s*(\\w+);").globalMatch(function);
        while (fields.hasNext()) {
            const QRegularExpressionMatch m = fields.next();
            bool number = false;
            // Base 0 reads numbers as C does, so 0x10 is 16. A symbolic constant can't be
            // converted and stops the test with the assignment shown.
            values.insert(m.captured(1), m.captured(2).toUInt(&number, 0));
            QVERIFY2(number, qPrintable(m.captured()));
        }
        // The data phase fields must be present exactly when the controller is a CAN FD one. An
        // empty function, for instance from a source file that wasn't found, fails here too.
        QVERIFY2(values.contains("ac_bts1_size") && values.contains("fd_bts1_size") == fd, qPrintable(function));
        // Evaluates the formula in the comment of the given phase. "can clock" is joined with an
        // underscore so that the parser sees a single name; a missing comment gives NaN.
        const auto rateOf = [&](const QString &phase) {
            const QRegularExpressionMatch m = QRegularExpression(phase + " bit rate = (.*) \\*/").match(function);
            return m.hasMatch() ? Evaluate(QString(m.captured(1)).replace("can clock", "can_clock"), values) : std::nan("");
        };
        // The page shows kbit/s while the formula works in bit/s from a clock in Hz, so 500 is
        // compared as 500000.
        QCOMPARE(rateOf("nominal"), nominalShown * 1000.0);
        if (fd)
            QCOMPARE(rateOf("data"), dataShown * 1000.0);
        else
            QVERIFY(!function.contains("data bit rate"));
    }

    void canFdBlocks_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("expected");
        // The template has a line for slot 0 only; the other slots' lines are derived from it. It
        // ends with extra line breaks, which must shrink to one empty line.
        const QString set = "[#Enable_Filter_Set]\n  can_filter_enable(CAN1, CAN_FILTER_NUM_0, TRUE);\n[/#Enable_Filter_Set]\n\n\n";
        QTest::newRow("filter enables of slots 0 and 2 and one empty line") << set
            << Values{{"Filter_Num", "3"}, {"Filter_0_Enable", "TRUE"}, {"Filter_1_Enable", "FALSE"}, {"Filter_2_Enable", "TRUE"}}
            << "  can_filter_enable(CAN1, CAN_FILTER_NUM_0, TRUE);\n  can_filter_enable(CAN1, CAN_FILTER_NUM_2, TRUE);\n\n";
        // The count wins over the enable: with Filter_Num 0 the block disappears together with its
        // tags and empty lines.
        QTest::newRow("no filter enabled") << set << Values{{"Filter_Num", "0"}, {"Filter_0_Enable", "TRUE"}} << QString();
        // The values differ from the ones in the template, so a block that was merely stripped of
        // its tags would fail. The blank after the opening tag must not prevent the match.
        QTest::newRow("time stamp, tag line with a trailing blank")
            << "[#Timestamp] \n  can_timestamp_position_set(CAN1, CAN_TIMESTAMP_AT_SOF);\n"
               "  scfg_can_timestamp_source_set(CAN1, SCFG_CAN_TIMESTAMP_TMR3);\n  can_timestamp_enable(CAN1, TRUE);\n[/#Timestamp]\n"
            << Values{{"Time_stamping", "TRUE"}, {"Time_stamping_position", "CAN_TIMESTAMP_AT_EOF"},
                      {"Time_stamping_counter_source", "SCFG_CAN_TIMESTAMP_TMR4"}}
            << "  can_timestamp_position_set(CAN1, CAN_TIMESTAMP_AT_EOF);\n"
               "  scfg_can_timestamp_source_set(CAN1, SCFG_CAN_TIMESTAMP_TMR4);\n  can_timestamp_enable(CAN1, TRUE);\n\n";
        QTest::newRow("time-triggered mode")
            << "[#Enable_TTCAN]\n  can_ttcan_ref_message_set(CAN1, CAN_TTCAN_REF_ID_STANDARD, 0);\n"
               "  can_ttcan_txbuf_enable(CAN1, CAN_TTCAN_TXBUF_MODE_NORMAL);\n  can_ttcan_timer_div_set(CAN1, CAN_TTCAN_TIMER_DIV_1);\n"
               "  can_ttcan_enable(CAN1, TRUE);\n[/#Enable_TTCAN]\n"
            << Values{{"TTCAN_Enable", "TRUE"}, {"Reference_message_identifier_type", "CAN_TTCAN_REF_ID_EXTENDED"},
                      {"Reference_message_identifier", "0x55"}, {"TTCAN_Transmit_Buffer_mode", "CAN_TTCAN_TXBUF_MODE_TRIGGER"},
                      {"Timer_division", "CAN_TTCAN_TIMER_DIV_4"}}
            << "  can_ttcan_ref_message_set(CAN1, CAN_TTCAN_REF_ID_EXTENDED, 0x55);\n"
               "  can_ttcan_txbuf_enable(CAN1, CAN_TTCAN_TXBUF_MODE_TRIGGER);\n  can_ttcan_timer_div_set(CAN1, CAN_TTCAN_TIMER_DIV_4);\n"
               "  can_ttcan_enable(CAN1, TRUE);\n\n";
        QTest::newRow("transceiver standby off")
            << "[#Transceiver_standby_mode]\n  can_standby_mode_enable(CAN1, TRUE);\n[/#Transceiver_standby_mode]\n"
            << Values{{"Transceiver_standby_mode", "FALSE"}} << QString();
    }
    void canFdBlocks()
    {
        QFETCH(QString, block);
        QFETCH(Values, values);
        QFETCH(QString, expected);
        // The end mark shows that the text after the block is kept, and makes the number of line
        // breaks before it count in the comparison.
        QString text = block + "[end]";
        auto can = emitter(CHIP_C512, "CAN1", values);
        // The chain stops at the first call that returns true. A row for a later block therefore
        // also requires the earlier calls to return false and leave the text alone when their tag
        // is absent.
        const bool ok = can->EmitCanFilterSet(text) || can->EmitCanTimestamp(text) || can->EmitCanTtcan(text)
                        || can->EmitCanTransceiverStandbyMode(text);
        QVERIFY(ok);
        QCOMPARE(text, expected + "[end]");
    }
};

// Q_OBJECT is used inside a source file, so the moc output has to be included here, after the
// class is complete.
FORGE_TEST_CLASS(TestCanEmitter)
#include "tst_CanEmitter.moc"
