/*
 * Checks the lookup that picks an annotation rule from a series and an instance name, and the one
 * that picks a memory bank form from a series and a pin count. Both are plain functions, tested
 * row by row without building a page. Several rows differ in one input only, to show which input
 * makes the difference.
 */
#include "TestRegistry.h"

#include "pages/peripheral/ModeAnnotationTable.h"

#include <QTest>

using ModeAnnotationTable::BankForm;
using ModeAnnotationTable::Rule;

// Both types are used as test data columns, which pass through QVariant, so they are declared to
// the meta-type system. The macro has to stand at global scope and before the first use.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(BankForm)

// The annotation rule of each family's pages.
class TestModeAnnotationTable : public QObject
{
    Q_OBJECT
private slots:
    // TMR2 and TMR6 differ on one series, ADC3 differs between two series, and VN48C536 without
    // the E finds no rule at all. A pair that is not found gives Rule::None.
    void rules_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<bool>("onePercent");
        QTest::newRow("timer of the first family") << "VN48C536E" << "TMR2" << Rule::SubMode << false;
        QTest::newRow("timer without a prompt") << "VN48C536E" << "TMR6" << Rule::None << false;
        QTest::newRow("series without a row") << "VN48C536" << "TMR2" << Rule::None << false;
        QTest::newRow("CAN on a classic series") << "VN48C650" << "CAN1" << Rule::CanNote << false;
        QTest::newRow("CAN on a 1% series") << "VN48C615" << "CAN2" << Rule::CanNote << true;
        QTest::newRow("ADC-Common note") << "VN48C652" << "ADC3" << Rule::AdcCommon << false;
        QTest::newRow("no ADC note on the smaller family") << "VN48C680" << "ADC3" << Rule::None << false;
        QTest::newRow("SDRAM bank") << "VN48C680" << "XMC_SDRAM_2" << Rule::Sdram << false;
        QTest::newRow("PC card") << "VN48C650" << "XMC_PCCard" << Rule::PcCard << false;
        QTest::newRow("first remap form") << "VN48C610" << "SCFG" << Rule::RemapR1 << false;
        QTest::newRow("fourth remap form on DEBUG") << "VN48D244" << "DEBUG" << Rule::RemapR4 << false;
        QTest::newRow("comparator") << "VN48RX574" << "CMP2" << Rule::Comparator << false;
        QTest::newRow("amplifier") << "VN48D240" << "OP3" << Rule::Amplifier << false;
        QTest::newRow("full duplex") << "VN48C620" << "I2S3" << Rule::FullDuplex << false;
        QTest::newRow("debug without parameters") << "VN48C570" << "DEBUG" << Rule::NoParameters << false;
    }
    // The 1% flag is compared on every row, so it must also stay false for rules that have nothing
    // to do with CAN.
    void rules()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(Rule, rule);
        QFETCH(bool, onePercent);
        const ModeAnnotationTable::Annotation annotation = ModeAnnotationTable::AnnotationOf(series, instance);
        QCOMPARE(annotation.rule, rule);
        QCOMPARE(annotation.canOnePercent, onePercent);
    }

    // The pin count alone does not decide: 100 pins give form B on VN48C650 but form A on
    // VN48C680. The 48-pin row gives no form.
    void bankForms_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("pins");
        QTest::addColumn<BankForm>("form");
        QTest::newRow("650 at 144") << "VN48C650" << 144 << BankForm::A;
        QTest::newRow("650 at 100") << "VN48C650" << 100 << BankForm::B;
        QTest::newRow("680 at 100") << "VN48C680" << 100 << BankForm::A;
        QTest::newRow("680 at 64") << "VN48C683" << 64 << BankForm::B;
        QTest::newRow("650 at 48") << "VN48C652" << 48 << BankForm::None;
    }
    void bankForms()
    {
        QFETCH(QString, series);
        QFETCH(int, pins);
        QFETCH(BankForm, form);
        QCOMPARE(ModeAnnotationTable::BankFormOf(series, pins), form);
    }
};

FORGE_TEST_CLASS(TestModeAnnotationTable)
#include "tst_ModeAnnotationTable.moc"
