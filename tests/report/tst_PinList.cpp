/*
 * Exports the pin list through GenerateReport and checks the workbook read back from disk. The
 * cases share one layout: title in row 1, headers in row 2, pins from row 3, then two empty rows
 * and the notes of the series. The language scope is installed before the export, because headers
 * and notes are translated texts. Row numbers in the checks follow from the four pins of the
 * shared design that have an assigned or fixed function.
 */
#include "ReportDesigns.h"
#include "ReportFixture.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WorkbookReader.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ReportDesigns;

namespace {
// Gives every pin note of the series the same text.
class NoteTranslator : public QTranslator
{
public:
    explicit NoteTranslator(QString text) : m_text(text) {}
    // A translator without a loaded file reports itself empty; this one does have texts to give,
    // so it says so.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "GenerateReport" && QByteArray(source).contains("_Info_"))
            return m_text;
        // A null string makes Qt ask the translator installed before this one, so other texts
        // still come from the language scope.
        return QString();
    }

private:
    QString m_text;
};

// The queued path answers the file dialog. A failed export logs the messages shown and returns a
// sheet with read still false, which the caller's QVERIFY catches; QVERIFY itself cannot stand
// here, as it returns without a value.
WorkbookSheet Export(GenerateReport &report, const QString &path)
{
    RecordingMessageService messages;
    RecordingDesktopServices desktop;
    messages.paths.enqueue(path);
    if (!report.ExportPinExcel()) {
        qWarning() << messages.texts();
        return WorkbookSheet();
    }
    return WorkbookSheet::Read(path);
}
} // namespace

class TestPinList : public QObject
{
    Q_OBJECT
private slots:
    void titleHeaderPinsAndNotes()
    {
        LanguageScope english(0);
        QTemporaryDir dir;
        // The notes follow this series, not the device named in the design: VN48C697 has six
        // notes, VN48C536E nine.
        GenerateReport report("VN48C697", "VN48C697VGT7");
        report.SetDesign(Design());
        const WorkbookSheet sheet = Export(report, dir.filePath("pins.xlsx"));
        QVERIFY(sheet.read);

        const WorkbookCell title = sheet.cells.value("A1");
        QCOMPARE(title.text, QString("Pins Configuration"));
        QVERIFY(title.bold);
        QCOMPARE(title.fontSize, 20.0);
        QCOMPARE(title.fill, QColor(132, 151, 176));
        QVERIFY(title.border);
        QVERIFY(sheet.merged.contains("A1:F1"));
        QCOMPARE(sheet.rowHeights.value(1), 35.0);
        QCOMPARE(sheet.rowHeights.value(2), 20.0);
        const QList<double> widths = {15, 20, 20, 20, 25, 40};
        // Comparing whole numbers lets a stored width such as 15.71 pass as 15.
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(int(sheet.columnWidths.value(c + 1)), int(widths.at(c)));
        const QStringList headers = {"Pin Number", "Pin Name", "Pin Type", "GPIO Structure", "Signal Name", "Label"};
        for (int c = 0; c < headers.size(); ++c) {
            const WorkbookCell cell = sheet.cells.value(QString(QChar('A' + c)) + "2");
            QCOMPARE(cell.text, headers.at(c));
            QVERIFY(cell.bold);
            QCOMPARE(cell.fill, QColor(132, 151, 176));
        }

        // The unused pin 2 has no row; the rows stay consecutive.
        const QList<QStringList> rows = {
            {"1", "VBAT", "Power", "Power", "-", ""},
            {"3", "PA9", "I/O", "FT", "USART1_TX", "DEBUG_TX"},
            {"4", "PA10", "I/O", "FT", "USART1_RX; TMR1_CH3", "RX_B"},
            {"5", "PB2", "-", "-", "GPIO_Input", ""},
        };
        // Pin 4 has one signal in state 2 and one in state 1: the row is green, both signals are
        // joined by a semicolon, and the label is the last one, RX_B, not RX_A.
        const QList<QColor> fills = {QColor(220, 230, 241), QColor(243, 233, 110), QColor(0, 200, 0),
                                     QColor(243, 233, 110)};
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < 6; ++c) {
                const WorkbookCell cell = sheet.cells.value(QString(QChar('A' + c)) + QString::number(r + 3));
                QCOMPARE(cell.text, rows.at(r).at(c));
                QCOMPARE(cell.fill, fills.at(r));
                QVERIFY(cell.wrap);
                QVERIFY(cell.border);
                QCOMPARE(cell.horizontal, QString("center"));
            }
            // The pin number has to be stored as a number, not as a shared string that looks like
            // one.
            QVERIFY(sheet.cells.value("A" + QString::number(r + 3)).number);
        }

        // Two empty rows, then the six notes of the series' pin table, each across A to F.
        QVERIFY(!sheet.cells.contains("A7"));
        QVERIFY(!sheet.cells.contains("A8"));
        const QStringList notes = report.GetSeriesPinNotes();
        QCOMPARE(notes.size(), 6);
        for (int i = 0; i < notes.size(); ++i) {
            const int row = 9 + i;
            const WorkbookCell cell = sheet.cells.value("A" + QString::number(row));
            QCOMPARE(cell.text, notes.at(i));
            QVERIFY(cell.text.startsWith(QString("(%1) ").arg(i + 1)));
            QCOMPARE(cell.horizontal, QString("left"));
            QVERIFY(cell.wrap);
            QVERIFY(!cell.fill.isValid());
            // Both places marked %1 take the same row, so row 9 gives A9:F9.
            QVERIFY(sheet.merged.contains(QString("A%1:F%1").arg(row)));
        }
        // Six notes from row 9 on end in row 14.
        QCOMPARE(sheet.lastRow, 14);
    }

    // The heights are multiples of 14.25: three for 100 characters in Chinese, four for 300 in
    // English and two for 149 in English. A note of 100 characters thus needs more room in Chinese
    // than one of 149 in English.
    void noteRowHeightFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("height");
        QTest::newRow("Chinese, 100 characters") << 1 << 100 << 42.75;
        QTest::newRow("English, 300 characters") << 0 << 300 << 57.0;
        QTest::newRow("English, 149 characters") << 0 << 149 << 28.5;
    }
    void noteRowHeightFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, length);
        QFETCH(double, height);
        LanguageScope scope(language);
        NoteTranslator notes(QString(length, 'n'));
        // Has to come after the language scope: Qt asks the translator installed last first, so
        // the notes get this text and not their real one.
        QCoreApplication::installTranslator(&notes);
        QTemporaryDir dir;
        GenerateReport report("VN48E033", "VN48E033");
        report.SetDesign(Design());
        const WorkbookSheet sheet = Export(report, dir.filePath("pins.xlsx"));
        QCoreApplication::removeTranslator(&notes);
        QVERIFY(sheet.read);
        // This series has four notes, which fill rows 9 to 12.
        for (int row = 9; row < 13; ++row)
            QCOMPARE(sheet.rowHeights.value(row), height);
        QCOMPARE(sheet.lastRow, 12);
    }

    // A series without notes ends with its last pin row.
    void seriesWithoutNotes()
    {
        LanguageScope english(0);
        QTemporaryDir dir;
        GenerateReport report("VN48C999", "X");
        report.SetDesign(Design());
        const WorkbookSheet sheet = Export(report, dir.filePath("pins.xlsx"));
        QVERIFY(sheet.read);
        // Two heading rows and four pins make six. The two empty rows in front of the notes are
        // not written when no note follows.
        QCOMPARE(sheet.lastRow, 6);
    }
};

FORGE_TEST_CLASS(TestPinList)
#include "tst_PinList.moc"
