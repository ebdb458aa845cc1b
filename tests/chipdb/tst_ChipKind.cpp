/*
 * Checks that ChipKindFromSeries maps an exact series name to its number and gives 0 for other
 * text, with chosen rows first and then with each entry of SeriesKindTable.
 */
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"

#include <QTest>

class TestChipKind : public QObject
{
    Q_OBJECT
private slots:
    void kindFromSeries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("kind");
        QTest::newRow("C536E") << "VN48C536E" << 7;
        QTest::newRow("C536 is not a prefix of C536E") << "VN48C536" << 2;
        QTest::newRow("RX574") << "VN48RX574" << 17;
        QTest::newRow("C574") << "VN48C574" << 5;
        QTest::newRow("C615") << "VN48C615" << 34;
        // The match is exact: case is not folded, blanks are not trimmed and a longer device name
        // is not cut down to its series.
        QTest::newRow("lower case") << "vn48c570" << 0;
        QTest::newRow("trailing blank") << "VN48C570 " << 0;
        QTest::newRow("leading blank") << " VN48C570" << 0;
        QTest::newRow("device name") << "VN48C536ECGT7" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void kindFromSeries()
    {
        QFETCH(QString, series);
        QFETCH(int, kind);
        QCOMPARE(int(ChipKindFromSeries(series)), kind);
    }

    void tableHasTwentyFourDistinctSeries()
    {
        int count = 0;
        const SeriesKind *table = SeriesKindTable(&count);
        QCOMPARE(count, 24);
        QSet<int> kinds;
        for (int i = 0; i < count; ++i) {
            // Equal kinds would merge in the set and make it smaller than 24. As each series must
            // also look up its own kind, a series name listed twice with different kinds would
            // fail too.
            kinds.insert(table[i].kind);
            QCOMPARE(ChipKindFromSeries(table[i].series), table[i].kind);
        }
        QCOMPARE(kinds.size(), 24);
    }
};

FORGE_TEST_CLASS(TestChipKind)
#include "tst_ChipKind.moc"
