#include "ReportFixture.h"
#include "TestRegistry.h"

#include <QDate>
#include <QTest>

namespace {
// Words of nine letters, each followed by a blank: blanks at 9, 19, 29, ...
QString NineLetterWords(int length)
{
    QString text;
    while (text.size() < length)
        text += QStringLiteral("abcdefghi ");
    return text.left(length);
}
} // namespace

// The frame's text operations: lines cut by character counts or by the width, page breaks and
// page numbers.
class TestReportText : public QObject
{
    Q_OBJECT
private slots:
    void wrappedTextCutsByCharacterCount_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("lines");
        // The last blank of each 110-character window ends the line and starts the next one.
        const QString words = NineLetterWords(250);
        QTest::newRow("English at the window's last blank")
            << 0 << words << 110 << QStringList{words.left(109), words.mid(109, 100), words.mid(209)};
        // No blank to cut at: the line is cut at the limit, and the text still moves on.
        const QString word = QString(250, 'w');
        QTest::newRow("English without a blank") << 0 << word << 110
                                                 << QStringList{QString(110, 'w'), QString(110, 'w'), QString(30, 'w')};
        const QString leading = " " + QString(200, 'w');
        QTest::newRow("English whose only blank leads")
            << 0 << leading << 110 << QStringList{leading.left(110), leading.mid(110)};
        QTest::newRow("English short text") << 0 << QString("short text") << 110 << QStringList{"short text"};
        // Two narrow characters count as one wide one: 50 letters make a line of 75.
        const QString letters = QString(120, 'x');
        QTest::newRow("Chinese narrow letters") << 1 << letters << 50 << QStringList{letters.left(75), letters.mid(75)};
        const QString wide = QString(120, QChar(0x4E2D));
        QTest::newRow("Chinese wide characters")
            << 1 << wide << 50 << QStringList{wide.left(50), wide.mid(50, 50), wide.mid(100)};
    }
    void wrappedTextCutsByCharacterCount()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QStringList, lines);
        ReportSession s(language);
        QPainter *painter = s.begin();
        s.report.SetPosY(400);
        s.report.DrawWrappedText(painter, 30, 2230, 90, s.report.fontNote, text, 100, limit, limit);
        QCOMPARE(s.device.lines(1), lines);
        // posY stays at the top of the last line; each line steps by 100.
        QCOMPARE(s.report.PosY(), 400 + 100 * (lines.size() - 1));
    }

    // A width cut never begins a line with a closing mark: the character before it goes along.
    void widthCutCarriesTheCharacterBeforeAClosingMark()
    {
        ReportSession s(1);
        QPainter *painter = s.begin();
        painter->setFont(s.report.fontNote);
        const QChar wide(0x4E2D);
        QString plain(40, wide);
        QString marked = plain;
        marked[20] = QChar(0xFF0C);   // "，"
        // Twenty characters fit, the twenty-first does not.
        const int width = painter->fontMetrics().horizontalAdvance(plain.left(20)) + 1;
        QCOMPARE(GenerateReport::FitCharsToWidth(painter, plain, width, 10), 20);
        QCOMPARE(GenerateReport::FitCharsToWidth(painter, marked, width, 10), 19);
    }

    void fittedEnglishLinesEndAtABlank()
    {
        ReportSession s(0);
        QPainter *painter = s.begin();
        const QString text = NineLetterWords(600).trimmed();
        const int width = 1000;
        s.report.DrawFittedText(painter, 30, width, 90, s.report.fontNote, text, 100, 10, 50);
        const QStringList lines = s.device.lines(1);
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QString()), text);
        painter->setFont(s.report.fontNote);
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY(painter->fontMetrics().horizontalAdvance(lines.at(i)) <= width);
            if (i + 1 < lines.size()) {
                QVERIFY(lines.at(i).endsWith(' '));
                // The next word would not have fitted.
                QVERIFY(painter->fontMetrics().horizontalAdvance(lines.at(i) + "abcdefghi") > width);
            }
        }
    }

    // A box a page wide from an indent: every line ends at the page's edge, the short end of a
    // long text included, whatever the text's length.
    void fittedLinesStayOnThePage()
    {
        for (int length = 150; length <= 700; length += 10) {
            ReportSession s(0);
            QPainter *painter = s.begin();
            const QString text = NineLetterWords(length).trimmed();
            s.report.DrawFittedText(painter, 65, s.report.PageWidth(), 90, s.report.fontSmall, text, 50, 145, 55);
            const QStringList lines = s.device.lines(1);
            QCOMPARE(lines.join(QString()), text);
            painter->setFont(s.report.fontSmall);
            for (const QString &line : lines)
                QVERIFY2(painter->fontMetrics().horizontalAdvance(line) <= s.report.PageWidth() - 65,
                         qPrintable(QString::number(length)));
        }
    }

    void fittedTextShorterThanTheMinimumStaysOneLine()
    {
        ReportSession s(0);
        QPainter *painter = s.begin();
        const QString text = NineLetterWords(100);
        s.report.DrawFittedText(painter, 30, 200, 90, s.report.fontNote, text, 100, 110, 50);
        QCOMPARE(s.device.lines(1), QStringList{text});
    }

    // A word wider than the box is cut where the box ends; the text goes on after it.
    void fittedTextMovesPastAWordWiderThanTheBox()
    {
        ReportSession s(0);
        QPainter *painter = s.begin();
        const QString text = QString(200, 'm') + " tail";
        s.report.DrawFittedText(painter, 30, 500, 90, s.report.fontNote, text, 100, 10, 50);
        const QStringList lines = s.device.lines(1);
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.join(QString()), text);
        painter->setFont(s.report.fontNote);
        for (const QString &line : lines) {
            QVERIFY(!line.isEmpty());
            QVERIFY(painter->fontMetrics().horizontalAdvance(line) <= 500);
        }
    }

    // Every new page, inside a long text too, takes the next number; the footer shows it with
    // the date of the day.
    void pageNumbersRiseOnEveryNewPage()
    {
        ReportSession s(0);
        QPainter *painter = s.begin();
        s.report.DrawPageHeader(painter);
        s.report.DrawPageFooter(painter);
        s.report.SetPosY(3000);
        // About 45 lines: one starts page 2 at once, 30 fill it, the rest go to page 3.
        s.report.DrawWrappedText(painter, 30, 2230, 90, s.report.fontNote, NineLetterWords(45 * 100), 100, 100, 50);
        QCOMPARE(s.device.pages(), 3);
        QCOMPARE(s.report.PageNumber(), 3);
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        for (int page = 1; page <= 3; ++page) {
            const QStringList lines = s.device.lines(page);
            QVERIFY2(lines.contains(QString::number(page)), qPrintable(QString::number(page)));
            QVERIFY(lines.contains(today));
            QVERIFY(lines.contains("VN48 Forge Board Configuration Report"));
        }
        // The bottom reserve holds: no line's box reaches it, and a new page starts at 150.
        for (const RecordingPageDevice::Text &t : s.device.texts)
            if (t.text.startsWith("abc") || t.text.startsWith(" abc"))
                QVERIFY(t.baseline.y() < 3260 - 50 - 30);
    }

    void countsNarrowCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("lower case, digits, I, brackets, slash, blank") << QString("ab 1(I)/") << 8;
        QTest::newRow("capitals other than I") << QString("ABC") << 0;
        QTest::newRow("wide characters") << QString::fromUtf8("中文，") << 0;
    }
    void countsNarrowCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(GenerateReport::CountNarrowChars(text), count);
    }
};

FORGE_TEST_CLASS(TestReportText)
#include "tst_ReportText.moc"
