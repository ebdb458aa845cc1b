/*
 * Feeds oversized design texts to a real configuration window and checks the outcome, the time
 * taken and the wording of a refusal. Each data row pairs a complete text, put together by the
 * helpers below, with whether it must open. The test body writes that text to disk, then times the
 * open alone in a window made fresh for the row.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "app/FormConfiguration.h"
#include "design/DesignFileReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace {

#if defined(__SANITIZE_ADDRESS__)
const qint64 LimitMs = 60000;
#else
// Measured far below this in an optimised build (see the README's limits); a hang detector here.
const qint64 LimitMs = 15000;
#endif

QByteArray Design(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<MCUInfo><MCUSerials>VN48C536E</MCUSerials>"
           "<MCUName>VN48C536ECBT7</MCUName><MCUPackage>LQFP48</MCUPackage></MCUInfo>\n"
           + body + "</Root>\n";
}

// Each "%1" in the line becomes the running index, so "<Unknown%1/>" yields <Unknown0/>,
// <Unknown1/> and so on; a line without it repeats unchanged.
QByteArray Repeated(const QByteArray &head, const char *line, int count, const QByteArray &tail)
{
    QByteArray out = head;
    for (int i = 0; i < count; ++i)
        out += QByteArray(line).replace("%1", QByteArray::number(i));
    return out + tail;
}

} // namespace

// Design files far beyond any real one (real ones are 5 to 20 KB): over the limits they are
// refused at once with the reason; up to the limits they open in reasonable time.
class TestLargeDesignFiles : public QObject
{
    Q_OBJECT
private slots:
    void opensOrIsRefusedQuickly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("opens");
        QByteArray bomb = Design(Repeated("<PINInfo>\n", "<PinSub pinname=\"PA9\" signalname=\"USART1_TX\" signaltype=\"1\"/>\n",
                                          100000, "</PINInfo>\n"));
        // The entries take about 6.2 MB, so the padding length is positive. Spaces after the root
        // element keep the XML well-formed.
        bomb += QByteArray(10 * 1024 * 1024 - bomb.size(), ' ');
        QTest::newRow("10 MB, 100,000 elements") << bomb << false;
        // The wrapper adds five elements of its own (Root, MCUInfo and its three children), which
        // puts the total past the limit while the text stays small.
        QTest::newRow("10,001 elements under 1 MB")
            << Design(Repeated("", "<a/>", DesignFileReader::MaxDesignElements, "")) << false;
        QTest::newRow("9,000 pin entries")
            << Design(Repeated("<PINInfo>\n", "<PinSub pinname=\"PA9\" signalname=\"USART1_TX\" signaltype=\"1\"/>\n",
                               9000, "</PINInfo>\n"))
            << true;
        QTest::newRow("9,000 parameters of a page")
            << Design(Repeated("<USART1><Mode><ModeSub name=\"Mode\" value=\"Asynchronous\"/></Mode><Parameters>\n",
                               "<ParametersSub name=\"P%1\" value=\"%1\"/>\n", 9000, "</Parameters></USART1>\n"))
            << true;
        // With the wrapper's five this makes 9,995 elements, each unknown one with a different
        // name.
        QTest::newRow("9,990 unknown elements") << Design(Repeated("", "<Unknown%1/>\n", 9990, "")) << true;
    }
    void opensOrIsRefusedQuickly()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, opens);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        const QString path = dir.file("large.VFBP");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        // Closing flushes the buffered bytes, so the window reads the whole text.
        file.close();
        RecordingMessageService messages;
        FormConfiguration w;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(w.OpenDesign(path, false), opens);
        const qint64 took = clock.elapsed();
        qInfo("%lld ms", took);
        QVERIFY2(took < LimitMs, qPrintable(QString::number(took)));
        if (!opens) {
            // The count comes first: it ends the test on an empty list, before first() is called.
            QCOMPARE(messages.messages.size(), 1);
            QVERIFY2(messages.texts().first().contains("the file is too large"), qPrintable(messages.texts().first()));
        }
    }
};

FORGE_TEST_CLASS(TestLargeDesignFiles)
#include "tst_LargeDesignFiles.moc"
