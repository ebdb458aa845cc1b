#include "IncludeLayers.h"
#include "TestRegistry.h"

#include <QTest>

// Every #include below src/ stays within what its layer may use.
class TestIncludeLayers : public QObject
{
    Q_OBJECT
private slots:
    void noIncludeRunsUpTheLayerTable()
    {
        const QStringList problems = CheckIncludeLayers(QStringLiteral(FORGE_SOURCE_DIR "/src"), ForgeLayerTable());
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join('\n')));
    }

    // A small tree with three wrong includes and a file outside every layer: the check names
    // each with the rule it breaks, and passes the rest (same layer, below, a file beside it, Qt).
    void wrongIncludesOfAFixtureTreeAreNamed()
    {
        const QStringList problems =
            CheckIncludeLayers(QStringLiteral(FORGE_TEST_DATA_DIR "/layers/src"), ForgeLayerTable());
        const QStringList expected = {
            "src/clock/Tree.h:3 includes \"widgets/Combo.h\", which is of the widget kit: the clock model "
            "(src/clock/) may use chip database, text operations",
            "src/codegen/Generator.cpp:2 includes \"design/Model.h\", which is of the design model: the generators "
            "(src/codegen/) may use design snapshot, chip database, "
            "clock model, text operations",
            "src/design/Model.h:4 includes \"pages/Page.h\", which is of the pages: the design model (src/design/) "
            "may use design snapshot, chip database, clock model, platform seams",
            "src/stray/Loose.h: no layer of the table holds this file",
        };
        QCOMPARE(problems, expected);
    }
};

FORGE_TEST_CLASS(TestIncludeLayers)
#include "tst_IncludeLayers.moc"
