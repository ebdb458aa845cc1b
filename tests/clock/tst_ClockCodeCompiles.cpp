/*
 * Cuts a shared C fixture down to one series group's clock template, lets ClockTreeModel fill it
 * in, and compiles the result against that group's firmware declarations. A data row pairs a chip
 * kind and a group with a setup function that brings a fresh model into one clock configuration.
 * The template must be reduced before GenerateClockConfig runs, since the model does not choose
 * between the groups' alternative parts. A second test feeds in calls that must not compile, which
 * gives the passing rows their meaning.
 */
#include "../firmware/FirmwareCompile.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockTreeModel.h"
#include "text/TemplateText.h"

#include <QFile>
#include <QTest>

#include <functional>

namespace {

// What sets one series group's clock template apart: the firmware declarations it compiles against,
// its PLL calls, its clock-output functions and whether its chain sets the flash wait cycles.
struct Group {
    // Macro name written as a #define ahead of the generated text. Two groups may share one, as
    // kMnFr and kMnFpFu do, and then differ in their PLL section.
    const char *define;
    // Ending of the "pll of ..." section that stays; it must match an entry of the list in
    // groupTemplate, or all four PLL sections are dropped.
    const char *pll;
    // "single" is one output with one divider, "pair" one output with two dividers, "dual" two
    // separate output functions.
    const char *output;
    bool flashPsr;
};

const Group kMultiplier = {"VN48_CRM_PLL_MULT", "mult", "single", false};
const Group kPllMode = {"VN48_CRM_PLL_MODE", "mode", "single", true};
const Group kTwoOutputs = {"VN48_CRM_PLL_MN_DUAL", "fr", "dual", false};
const Group kMnFr = {"VN48_CRM_PLL_MN", "fr", "pair", true};
const Group kMnFpFu = {"VN48_CRM_PLL_MN", "fp", "pair", true};

// The clock template of the group, from the one fixture that holds the parts of every group.
QString groupTemplate(const Group &group)
{
    // An unreadable fixture yields an empty string. The test then stops at its check for the
    // [#clock_config] tag instead of compiling nothing and passing.
    QFile f(QStringLiteral(FORGE_TEST_DATA_DIR "/clock/clock_config.c"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromLatin1(f.readAll());
    // All four names are visited because unwanted sections have to be removed too. For kPllMode,
    // "mode" keeps its body without the tags, while "mult", "fr" and "fp" disappear.
    for (const char *pll : {"mult", "mode", "fr", "fp"})
        ReplaceSection(text, QStringLiteral("pll of ") + pll, qstrcmp(pll, group.pll) == 0);
    // "single" and "pair" both keep the one-output function and differ in the divider call chosen
    // below. For "dual" neither divider form matches, so both are dropped.
    const bool dual = qstrcmp(group.output, "dual") == 0;
    ReplaceSection(text, QStringLiteral("output one"), !dual);
    ReplaceSection(text, QStringLiteral("output dual"), dual);
    for (const char *form : {"single", "pair"})
        ReplaceSection(text, QStringLiteral("clkout div ") + form, qstrcmp(form, group.output) == 0);
    // When the group does set wait cycles, the section keeps its tags, because GenerateClockConfig
    // looks for them and fails on such kinds if they are missing.
    if (!group.flashPsr)
        ReplaceSection(text, QStringLiteral("flash psr"), false);
    return text;
}

using Setup = std::function<void(ClockTreeModel &)>;

// The system clock from the PLL, with factors searched for the wanted clock.
Setup pllAt(double wanted, int pllMode)
{
    // Captures by value, since the function is stored in a data row and runs long after pllAt has
    // returned.
    return [=](ClockTreeModel &m) {
        m.hextEnabled = true;
        m.sclkSelect = 1;
        m.pllMode = pllMode;
        m.sclk = wanted;
        // The factor search has to come last, as it works from the fields set above. Whatever else
        // should influence it, such as another PLL source or HEXT frequency, must be set before
        // this function is called.
        m.UpdateFromSclk();
    };
}

} // namespace

// Qt Test stores column values in QVariant, so both types need a metatype declaration. It
// specializes a Qt template and therefore stands outside the unnamed namespace, ahead of the first
// addColumn or QFETCH that uses the types.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Group)

// The clock code written for a design compiles against the firmware declarations of its series group:
// every name the model writes exists and every call has the arguments its group takes.
class TestClockCodeCompiles : public QObject
{
    Q_OBJECT
private slots:
    void generatedClockCodeCompiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Group>("group");
        QTest::addColumn<Setup>("setup");

        // With the default 8 MHz HEXT this gives 8 / 2 * 60 = 240 MHz. LEXT with bypass and a
        // divided clock output are switched on as well, so that their optional calls get compiled
        // too.
        QTest::newRow("C536E 240 MHz through the predivider")
            << int(CHIP_C536E) << kMultiplier << Setup([](ClockTreeModel &m) {
                   m.hextEnabled = true;
                   m.lextEnabled = true;
                   m.lextBypass = true;
                   m.pllMode = 0;
                   m.sclkSelect = 1;
                   m.pllHextDiv = 1;
                   m.hextDiv = 2;
                   m.pllMult = 60;
                   m.clkoutPin = 4;
                   m.clkoutSelect = 9;
                   m.clkoutDiv = 16;
                   m.UpdateClockTree();
               });
        QTest::newRow("C536E HICK 48 without PLL") << int(CHIP_C536E) << kMultiplier
                                                   << Setup([](ClockTreeModel &m) {
                                                          m.pllMode = 0;
                                                          m.hickToSclk = 1;
                                                          m.UpdateClockTree();
                                                      });
        QTest::newRow("V536E PLL from HICK") << int(CHIP_V536E) << kMultiplier
                                             << Setup([](ClockTreeModel &m) {
                                                    // Must precede pllAt, whose search depends on the
                                                    // PLL source.
                                                    m.pllSource = 1;
                                                    pllAt(200, 0)(m);
                                                });
        // The two C574 rows differ in pllMode: 1 has the PLL written with separate factors, 0 with
        // a single multiplier. Together they compile both call forms of the PLL-mode group.
        QTest::newRow("C574 factors") << int(CHIP_C574) << kPllMode << pllAt(150, 1);
        QTest::newRow("C574 multiplier") << int(CHIP_C574) << kPllMode << pllAt(144, 0);
        QTest::newRow("C611 HEXT with PLL clock output")
            << int(CHIP_C611) << kPllMode << Setup([](ClockTreeModel &m) {
                   m.hextEnabled = true;
                   m.hextBypass = true;
                   m.sclkSelect = 0;
                   m.clkoutPin = 2;
                   m.clkoutSelect = 8;
                   m.UpdateClockTree();
               });
        // The outputs are configured first, although the order is free here: pllAt does not touch
        // those fields. The second output leaves its dividers at the model's defaults.
        QTest::newRow("C650 288 MHz, two clock outputs")
            << int(CHIP_C650) << kTwoOutputs << Setup([](ClockTreeModel &m) {
                   m.clkout1Pin = 2;
                   m.clkout1Select = 3;
                   m.clkout1Div1 = 4;
                   m.clkout1Div2 = 512;
                   m.clkout2Pin = 1;
                   m.clkout2Select = 5;
                   pllAt(288, 1)(m);
               });
        QTest::newRow("C618 150 MHz with USB") << int(CHIP_C618) << kMnFr
                                               << Setup([](ClockTreeModel &m) {
                                                      m.usbEnabled = true;
                                                      pllAt(150, 1)(m);
                                                  });
        QTest::newRow("D240 HEXT / 2 with clock output")
            << int(CHIP_D240) << kMnFr << Setup([](ClockTreeModel &m) {
                   m.hextEnabled = true;
                   m.sclkSelect = 0;
                   m.sclkHextDiv = 2;
                   m.clkoutPin = 5;
                   m.clkoutSelect = 10;
                   m.clkoutDiv1 = 3;
                   m.clkoutDiv2 = 8;
                   m.UpdateClockTree();
               });
        // HEXT is raised to 12 MHz before the search so that the factors are found for that input.
        // The USB clock is updated afterwards because it depends on the PLL result.
        QTest::newRow("C512 216 MHz with USB") << int(CHIP_C512) << kMnFpFu
                                               << Setup([](ClockTreeModel &m) {
                                                      m.hext = 12.0;
                                                      m.usbEnabled = true;
                                                      pllAt(216, 1)(m);
                                                      m.UpdateUSBClock();
                                                  });
        // The system clock comes from HICK while CAN2 selects the PLL, so here the PLL serves a
        // peripheral and not the system clock.
        QTest::newRow("C680 HICK with CAN2 on the PLL's U output")
            << int(CHIP_C680) << kMnFpFu << Setup([](ClockTreeModel &m) {
                   m.sclkSelect = 2;
                   m.hickToSclk = 1;
                   m.sclkHickDiv = 2;
                   m.can2Enabled = true;
                   m.can2ClockSelect = 1;
                   m.pllFu = 14;
                   m.UpdateClockTree();
               });
    }
    void generatedClockCodeCompiles()
    {
        QFETCH(int, kind);
        QFETCH(Group, group);
        QFETCH(Setup, setup);
        QString text = groupTemplate(group);
        QVERIFY(text.contains("[#clock_config]"));
        // A leftover group tag means that the fixture and the names in groupTemplate no longer
        // agree.
        QVERIFY(!text.contains("[#pll of") && !text.contains("[#output") && !text.contains("[#clkout div"));

        ClockTreeModel m(kind);
        setup(m);
        QVERIFY(m.GenerateClockConfig(text));
        // Any tag still present was not handled by the model and would reach the compiler as
        // invalid C, so it is reported here with the full text.
        QVERIFY2(!text.contains("[#") && !text.contains("[/#"), qPrintable(text));
        QVERIFY(text.contains("void fb_system_clock_config(void)"));

        // The define has to precede the text: a macro affects only the includes that come after
        // it.
        const QString source = QStringLiteral("#define %1\n").arg(group.define) + text;
        const FirmwareCompile::Result result = FirmwareCompile::CompileC(source);
        // The compiler output is followed by the generated source, so that a failure can be read
        // without rebuilding the text by hand.
        QVERIFY2(result.ok, qPrintable(result.output + QLatin1Char('\n') + text));
    }

    // The compile check itself tells a wrong argument count from a right one.
    void wrongCallShapeIsCaught()
    {
        // On the M/N group crm_pll_config takes the source and three factors, so this two-argument
        // multiplier form must be rejected. If it compiled, the rows above could not detect a call
        // written for the wrong group.
        const QString call = QStringLiteral(
            "#define VN48_CRM_PLL_MN\n#include \"vn48_firmware.h\"\n"
            "void f(void) { crm_pll_config(CRM_PLL_SOURCE_HEXT, CRM_PLL_MULT_2); }\n");
        QVERIFY(!FirmwareCompile::CompileC(call).ok);
        // The counterpart for names: the function is called with one argument as usual, but the
        // constant is not declared, and C treats an undeclared identifier as an error.
        const QString name = QStringLiteral("#include \"vn48_firmware.h\"\n"
                                            "void f(void) { crm_ahb_div_set(CRM_AHB_DIV_32); }\n");
        QVERIFY(!FirmwareCompile::CompileC(name).ok);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after the
// class definition.
FORGE_TEST_CLASS(TestClockCodeCompiles)
#include "tst_ClockCodeCompiles.moc"
