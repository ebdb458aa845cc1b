/*
 * Checks which pin notes a series gets, from the keys in the table to the texts shown in either
 * language. One case compares keys and numbering, one goes through the whole table against both
 * translation files, and one looks at the Chinese interface. The translation files are read from
 * the source tree, while the report takes its texts from the translator that the language scope
 * loads, so the two ways are checked apart.
 */
#include "ReportFixture.h"
#include "TestRegistry.h"
#include "output/report/PinNotes.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// The sources of the "GenerateReport" context of a translation file, with their translations.
QMap<QString, QString> ReportTexts(const QString &file)
{
    QMap<QString, QString> out;
    QFile ts(QStringLiteral(FORGE_SOURCE_DIR) + "/resources/translations/" + file);
    // A file that cannot be opened gives an empty map, and everyKeyIsTranslated then fails at its
    // first key.
    if (!ts.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&ts);
    // Both values are carried from element to element: a context name comes before its messages
    // and a source before its translation, so a translation is stored under the source read last.
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && context == "GenerateReport")
            out[source] = xml.readElementText();
    }
    return out;
}
} // namespace

class TestPinNotes : public QObject
{
    Q_OBJECT
private slots:
    // The prefix is what the keys start with, and it may differ from the series: VN48C697 shares
    // the notes keyed VN48C512_516. Looking up such a shared prefix itself finds nothing, as the
    // table is searched by series.
    void notesOfASeries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("count");
        QTest::newRow("shared table") << "VN48C697" << "VN48C512_516" << 6;
        QTest::newRow("VN48C536E") << "VN48C536E" << "VN48C536E" << 9;
        QTest::newRow("VN48C539") << "VN48C539" << "VN48C539" << 10;
        QTest::newRow("last of a family row") << "VN48D244" << "VN48D240_D244" << 9;
        QTest::newRow("outside the table") << "VN48C999" << QString() << 0;
        QTest::newRow("a prefix is no series") << "VN48C512_516" << QString() << 0;
    }
    void notesOfASeries()
    {
        QFETCH(QString, series);
        QFETCH(QString, prefix);
        QFETCH(int, count);
        LanguageScope english(0);
        const QStringList keys = PinNoteKeys(series);
        QCOMPARE(keys.size(), count);
        // Keys are numbered from 1 without gaps, so the first key of VN48C697 is
        // VN48C512_516_Info_1.
        for (int n = 1; n <= count; ++n)
            QCOMPARE(keys.at(n - 1), QString("%1_Info_%2").arg(prefix).arg(n));
        const QStringList notes = GenerateReport(series, "X").GetSeriesPinNotes();
        QCOMPARE(notes.size(), count);
        // A note may be a single space instead of a numbered text; it still takes its place in the
        // count.
        for (int n = 1; n <= count; ++n)
            QVERIFY(notes.at(n - 1).startsWith(QString("(%1) ").arg(n)) || notes.at(n - 1) == " ");
    }

    // Every key of the table has its text in both languages; the rows the data sheets fix read
    // as they do there.
    void everyKeyIsTranslated()
    {
        const QMap<QString, QString> english = ReportTexts("tr_en.ts");
        const QMap<QString, QString> chinese = ReportTexts("tr_zh.ts");
        QSet<QString> keys;
        for (const PinNoteSeries &row : PinNoteTable())
            for (const QString &series : row.series)
                for (const QString &key : PinNoteKeys(series))
                    keys.insert(key);
        // Series that share a prefix give the same keys, and the set counts them once. A table row
        // with a new prefix changes this number.
        QCOMPARE(keys.size(), 125);
        for (const QString &key : keys) {
            // A single space is not empty, so a note left blank on purpose, such as
            // VN48C620_Info_7, passes.
            QVERIFY2(!english.value(key).isEmpty(), qPrintable(key));
            QVERIFY2(!chinese.value(key).isEmpty(), qPrintable(key));
        }
        QCOMPARE(english.value("VN48C610_Info_1"), QString("(1) I = input, O = output, S = supply."));
        QCOMPARE(english.value("VN48RX574_Info_1"),
                 QString("(1) I = input, O = output, S = supply, RF= radio frequency"));
        QCOMPARE(english.value("VN48C536_Info_2"), QString("(2) FT = 5 V tolerant."));
        QCOMPARE(english.value("VN48C539_Info_10"), QString("(10) If the device boots from Flash and leaves PB2 not "
                                                            "used, it is recommended to pull PB2 down to ground."));
        QCOMPARE(english.value("VN48C620_Info_7"), QString(" "));
    }

    void chineseNotesInTheChineseInterface()
    {
        LanguageScope chinese(1);
        const QStringList notes = GenerateReport("VN48C536E", "X").GetSeriesPinNotes();
        QCOMPARE(notes.size(), 9);
        // The commas here are full-width characters; ASCII ones would not compare equal.
        QCOMPARE(notes.first(), QString::fromUtf8("(1) I = 输入，O = 输出，S = 电源。"));
    }
};

FORGE_TEST_CLASS(TestPinNotes)
#include "tst_PinNotes.moc"
