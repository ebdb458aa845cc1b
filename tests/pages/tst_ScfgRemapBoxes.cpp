/*
 * Opens a design in a FormConfiguration window on the shipped database for each row and works on
 * the SCFG page taken from it. One test clicks a box, carries the page's record into
 * GenerateCode_SCFG and looks at what is left of a small template block; the other checks which
 * boxes a package offers. In both, the program directory and the message recorder are created
 * before the window, so they are in place when it starts and outlive it.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_SCFG.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"

#include <QTest>
#include <QTranslator>

// The check boxes of the shipped SCFG pages (remaps, locks, strongly driven pins) reach the code:
// ticked, the page's record hands the SCFG emitter the switch of the box's name at "TRUE", so its
// block stays; unticked, it goes. The page has no parameter tabs, so a switch that were not a box of
// its mode area could not be set at all.
class TestScfgRemapBoxes : public QObject
{
    Q_OBJECT
private slots:
    void remapBoxKeepsItsBlock_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tag");
        const QString q64 = "LQFP64", q100 = "LQFP100";
        // Box and tag are separate columns because one does not follow from the other: the same
        // box text goes with pa11_pa12_remap here and with pa11pa12_remap in the next row.
        QTest::newRow("C611") << "VN48C611" << "VN48C611RBT7" << q64 << "PA11 PA12 remap" << "pa11_pa12_remap";
        QTest::newRow("C620") << "VN48C620" << "VN48C620RCT7" << q64 << "PA11 PA12 remap" << "pa11pa12_remap";
        QTest::newRow("E033") << "VN48E033" << "VN48E033RBT7" << q64 << "PA11 PA12 remap" << "pa11pa12_remap";
        QTest::newRow("D240 PA11") << "VN48D240" << "VN48D240RCT7" << q64 << "PA11 PA12 remap" << "pa11pa12_remap";
        QTest::newRow("D244 NRST") << "VN48D244" << "VN48D244RCT7" << q64 << "NRST PF2 remap" << "nrstpf2_remap";
        QTest::newRow("C683 PVM lock") << "VN48C683" << "VN48C683VGT7" << q100 << "PVM lock enable" << "pvm_lock";
        QTest::newRow("C683 PD15") << "VN48C683" << "VN48C683VGT7" << q100 << "PD15 Ultra Strength" << "pd15_ultra";
        QTest::newRow("C683 PB3") << "VN48C683" << "VN48C683VGT7" << q100 << "PB3 Ultra Strength" << "pb3_ultra";
        QTest::newRow("C512 CPU lock") << "VN48C512" << "VN48C512VET7" << q100 << "CPU lock enable" << "cpu_lock";
        QTest::newRow("C512 PB9") << "VN48C512" << "VN48C512VET7" << q100 << "PB9 Ultra Strength" << "pb9_ultra";
        QTest::newRow("C650 PD14") << "VN48C650" << "VN48C650VGT7" << q100 << "PD14 Ultra Strength" << "pd14_ultra";
        QTest::newRow("C618 PD12") << "VN48C618" << "VN48C618VGT7" << q100 << "PD12 Ultra Strength" << "pd12_ultra";
        QTest::newRow("D240 PA12") << "VN48D240" << "VN48D240RCT7" << q64 << "PA12 Ultra Strength" << "pa12_ultra";
    }
    void remapBoxKeepsItsBlock()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(QString, box);
        QFETCH(QString, tag);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, series, device, package);
        IP_ModeAndConfiguration *page = windowsteps::Page(w, "SCFG");
        // A failed check returns from the slot, so the page is not used when it is null; the box
        // below is guarded the same way.
        QVERIFY(page);
        ProCheckBox *check = page->ModeCheckBox(box);
        QVERIFY2(check, qPrintable(box));
        // arg() fills both places of %1: for pvm_lock the block opens with [#pvm_lock], holds the
        // remap() line and closes with [/#pvm_lock].
        const QString block = QString("[#%1]\n  remap();\n[/#%1]\n").arg(tag);
        // Captures by reference and reads the record anew on each call, so it sees the box as it
        // stands then. A new emitter per call keeps the switches of the ticked run out of the
        // unticked one.
        const auto emitted = [&] {
            GenerateCode_SCFG emitter(ChipKindFromSeries(series), "SCFG");
            const DesignPageRecord record = page->PlainRecord();
            emitter.SetEnabled(record.page.Enabled);
            emitter.SetParamList(record.page.Parameters);
            QString text = block;
            // EmitScfgOption() edits the text in place. A refusal becomes the word failed, which
            // meets neither expectation below, so it cannot pass for a block that was dropped.
            return emitter.EmitScfgOption(text, tag, box) ? text : QString("failed");
        };
        // click() acts as a user's click does and has no effect on a disabled button, so a box
        // that is present but greyed out would fail here too.
        check->click();
        QVERIFY(page->PlainRecord().page.Enabled);
        const QString kept = emitted();
        // Kept means the body line stays and the opening marker is gone.
        QVERIFY2(kept.contains("  remap();\n") && !kept.contains("[#"), qPrintable(kept));
        check->click();
        // The whole block goes, line breaks included; a null QString compares equal to an empty
        // one.
        QCOMPARE(emitted(), QString());
        QVERIFY(messages.messages.isEmpty());
    }

    // A strongly driven pin's box is offered only where the package has the pin.
    void ultraBoxFollowsThePackage_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("offered");
        // Both rows use the same series, so only device and package can make the difference.
        QTest::newRow("100 pins") << "VN48C681VGT7" << "LQFP100" << true;
        QTest::newRow("64 pins") << "VN48C681RET7" << "LQFP64" << false;
    }
    void ultraBoxFollowsThePackage()
    {
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(bool, offered);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48C681", device, package);
        IP_ModeAndConfiguration *page = windowsteps::Page(w, "SCFG");
        QVERIFY(page);
        ProCheckBox *pd15 = page->ModeCheckBox("PD15 Ultra Strength");
        // Not offered covers both a missing box and a disabled one; the null test comes first, so
        // isEnabled() is not called without a box.
        QCOMPARE(pd15 != nullptr && pd15->isEnabled(), offered);
        ProCheckBox *pb9 = page->ModeCheckBox("PB9 Ultra Strength");
        // PB9 is expected in both packages, which shows that the page did load its boxes when PD15
        // is not offered.
        QVERIFY(pb9 && pb9->isEnabled());
    }
};

FORGE_TEST_CLASS(TestScfgRemapBoxes)
#include "tst_ScfgRemapBoxes.moc"
