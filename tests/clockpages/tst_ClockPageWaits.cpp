#include "ClockPageDump.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockTreeModel.h"
#include "clock/pages/VN48PLLConfig.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Off for its life: SetMCU builds the page at once, as it always did.
struct PageBuiltAtOnce {
    PageBuiltAtOnce() { VN48PLLConfig::SetPageBuiltWhenNeeded(false); }
    ~PageBuiltAtOnce() { VN48PLLConfig::SetPageBuiltWhenNeeded(true); }
};

// Every signal of the facade, in the order it came, with its argument.
class SignalLog : public QObject
{
public:
    explicit SignalLog(VN48PLLConfig *facade)
    {
        connect(facade, &VN48PLLConfig::SendClockChangedSignal, this, [this] { Add("clock changed"); });
        connect(facade, &VN48PLLConfig::SendClockHaveErrorSignal, this,
                [this](bool flag) { Add(QStringLiteral("error %1").arg(flag)); });
        connect(facade, &VN48PLLConfig::SendUSBClockSourceChangeSignal, this, [this] { Add("usb source"); });
        connect(facade, &VN48PLLConfig::SendI2SF5ClockSourceChangeSignal, this, [this] { Add("i2sf5 source"); });
    }
    // A signal repeated at once is logged once: its receivers only set the same state again.
    void Add(const QString &entry)
    {
        if (log.isEmpty() || log.last() != entry)
            log << entry;
    }
    QStringList log;
};

} // namespace

// A facade told of a new design builds its page when first needed; until then it says what
// the fresh page would have said, and the page built later is the page built at once.
class TestClockPageWaits : public QObject
{
    Q_OBJECT
private slots:
    void waitsUntilNeeded()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        QVERIFY(facade.HasPage());
        QVERIFY(!facade.PageBuilt());
        QVERIFY(facade.findChildren<VN48MCUPLL *>().isEmpty());
        QVERIFY(facade.findChildren<QWidget *>().isEmpty());
        QCOMPARE(facade.PageStatus(), IP_CONFIGURED);
        facade.SetClockOutPin(0);
        facade.RetranslateUi();
        QVERIFY(!facade.PageBuilt());
        // Asked for a clock, it builds the page.
        QCOMPARE(facade.GetSclk(), 240.0);
        QVERIFY(facade.PageBuilt());
        QCOMPARE(facade.findChildren<VN48MCUPLL *>().size(), 1);

        VN48PLLConfig shown;
        shown.SetMCU(CHIP_C539);
        QVERIFY(!shown.PageBuilt());
        shown.show();
        QVERIFY(shown.PageBuilt());
        QVERIFY(shown.Page()->isVisible());
        QVERIFY(shown.Page()->WidgetsPlaced());
        QVERIFY(shown.ToolBarBox()->isVisible());
        QVERIFY(messages.messages.isEmpty());
    }

    void sameSignalsAndPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("clockOutPin");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("C536E") << int(CHIP_C536E) << 0 << false;
        QTest::newRow("V536E") << int(CHIP_V536E) << 0 << false;
        QTest::newRow("C539") << int(CHIP_C539) << 0 << false;
        QTest::newRow("C570") << int(CHIP_C570) << 0 << false;
        QTest::newRow("C536E clock out") << int(CHIP_C536E) << 41 << false;
        QTest::newRow("C536E in Chinese") << int(CHIP_C536E) << 0 << true;
        QTest::newRow("C570 in Chinese") << int(CHIP_C570) << 0 << true;
        QTest::newRow("stand-in C610") << int(CHIP_C610) << 0 << false;
        QTest::newRow("stand-in C650") << int(CHIP_C650) << 0 << false;
    }

    // The signals a new design hears from the page built at once and from the waiting one, up
    // to two ticks later; then both shown, widget by widget, and their signals once shown.
    void sameSignalsAndPage()
    {
        QFETCH(int, kind);
        QFETCH(int, clockOutPin);
        QFETCH(bool, chinese);
        RecordingMessageService messages;
        QStringList logs[2];
        QStringList dumps[2];
        QStringList models[2];
        for (int late = 0; late < 2; ++late) {
            PageBuiltAtOnce *once = late ? nullptr : new PageBuiltAtOnce;
            VN48PLLConfig facade;
            SignalLog log(&facade);
            facade.RetranslateUi();
            facade.SetMCU(kind);
            QCOMPARE(facade.PageBuilt(), !late);
            // The language changed after New: built later, the page is built in it.
            QTranslator translator;
            if (chinese) {
                QVERIFY(translator.load(":/image/tr_zh.qm"));
                QCoreApplication::installTranslator(&translator);
                facade.RetranslateUi();
            }
            facade.SetClockOutPin(clockOutPin);
            QCOMPARE(facade.PageBuilt(), !late || clockOutPin != 0);
            QTest::qWait(1100);
            log.Add(QStringLiteral("shown"));
            facade.show();
            QVERIFY(facade.PageBuilt());
            QTest::qWait(600);
            logs[late] = log.log;
            dumps[late] = ClockFacadeDump(&facade);
            QString code;
            const ClockTreeModel *model = facade.GetClockModel();
            QVERIFY(model);
            models[late] << QString::number(model->sclk) << QString::number(model->ahbClock)
                         << QString::number(model->apb1Clock) << QString::number(model->apb2Clock)
                         << QString::number(model->adcClock) << QString::number(model->usbClock)
                         << QString::number(facade.GetIPClock("USART1"));
            QCoreApplication::removeTranslator(&translator);
            delete once;
        }
        QVERIFY(!dumps[0].isEmpty());
        QCOMPARE(logs[1], logs[0]);
        QCOMPARE(dumps[1], dumps[0]);
        QCOMPARE(models[1], models[0]);
        QVERIFY(messages.messages.isEmpty());
    }
};

FORGE_TEST_CLASS(TestClockPageWaits)
#include "tst_ClockPageWaits.moc"
