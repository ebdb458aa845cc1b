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

// The remap boxes of the shipped SCFG pages reach the code: ticked, the page's record hands the
// SCFG emitter the switch of the box's name at "TRUE", so the remap block stays; unticked, it goes.
class TestScfgRemapBoxes : public QObject
{
    Q_OBJECT
private slots:
    void remapBoxKeepsItsBlock_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tag");
        QTest::newRow("C611") << "VN48C611" << "VN48C611RBT7" << "PA11 PA12 remap" << "pa11_pa12_remap";
        QTest::newRow("C620") << "VN48C620" << "VN48C620RCT7" << "PA11 PA12 remap" << "pa11pa12_remap";
        QTest::newRow("E033") << "VN48E033" << "VN48E033RBT7" << "PA11 PA12 remap" << "pa11pa12_remap";
        QTest::newRow("D240 PA11") << "VN48D240" << "VN48D240RCT7" << "PA11 PA12 remap" << "pa11pa12_remap";
        QTest::newRow("D244 NRST") << "VN48D244" << "VN48D244RCT7" << "NRST PF2 remap" << "nrstpf2_remap";
    }
    void remapBoxKeepsItsBlock()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, box);
        QFETCH(QString, tag);
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, series, device, "LQFP64");
        IP_ModeAndConfiguration *page = windowsteps::Page(w, "SCFG");
        QVERIFY(page);
        ProCheckBox *check = page->ModeCheckBox(box);
        QVERIFY2(check, qPrintable(box));
        const QString block = QString("[#%1]\n  remap();\n[/#%1]\n").arg(tag);
        const auto emitted = [&] {
            GenerateCode_SCFG emitter(ChipKindFromSeries(series), "SCFG");
            const DesignPageRecord record = page->PlainRecord();
            emitter.SetEnabled(record.page.Enabled);
            emitter.SetParamList(record.page.Parameters);
            QString text = block;
            return emitter.EmitScfgOption(text, tag, box) ? text : QString("failed");
        };
        check->click();
        QVERIFY(page->PlainRecord().page.Enabled);
        const QString kept = emitted();
        QVERIFY2(kept.contains("  remap();\n") && !kept.contains("[#"), qPrintable(kept));
        check->click();
        QCOMPARE(emitted(), QString());
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestScfgRemapBoxes)
#include "tst_ScfgRemapBoxes.moc"
