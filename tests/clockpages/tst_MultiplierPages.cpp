#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C536EPLL.h"
#include "clock/pages/VN48C539PLL.h"
#include "clock/pages/VN48V536EPLL.h"
#include "widgets/CustomComboBox1.h"

#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamWriter>

#include <memory>

namespace {

std::unique_ptr<PllMultiplierPage> MakePage(int kind)
{
    switch (kind) {
    case CHIP_C536E: return std::make_unique<VN48C536EPLL>();
    case CHIP_V536E: return std::make_unique<VN48V536EPLL>();
    case CHIP_C539: return std::make_unique<VN48C539PLL>();
    }
    return nullptr;
}

// A PLL-multiplier page of a kind with the message seam recorded.
struct Page {
    explicit Page(int kind) : page(MakePage(kind)) {}
    RecordingMessageService messages;
    std::unique_ptr<PllMultiplierPage> page;

    CustomComboBox1 *Combo(const char *name) { return page->W<CustomComboBox1>(name); }
    QLineEdit *Edit(const char *name) { return page->W<QLineEdit>(name); }
    QString Text(const char *name)
    {
        if (auto *edit = page->W<QLineEdit>(name))
            return edit->text();
        return page->W<QLabel>(name)->text();
    }
    QColor TextColor(const char *name)
    {
        QWidget *w = page->Widget(name);
        return w->palette().color(qobject_cast<QLabel *>(w) ? QPalette::WindowText : QPalette::Text);
    }
    QStringList Texts() { return messages.texts(); }
};

QPointF PlaceOf(QWidget *widget)
{
    return widget->window()->graphicsProxyWidget()->pos();
}

// The read-only boxes of the AHB clock on a page.
QStringList AhbBoxes(PllMultiplierPage &page)
{
    QStringList boxes;
    for (const char *box : {"sdio_LineEdit", "dma_LineEdit", "xmc_LineEdit", "emac_LineEdit", "gpio_LineEdit"})
        if (page.Widget(box))
            boxes << box;
    return boxes;
}

} // namespace

// The four PLL-multiplier pages (C536E, V536E, C539, C570) side by side: what differs between
// them is data, so one table of cases covers each behaviour on every page.
class TestMultiplierPages : public QObject
{
    Q_OBJECT
private slots:
    void freshPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sclk");
        QTest::addColumn<QString>("apb");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("multiplier");
        QTest::newRow("C536E") << int(CHIP_C536E) << "240.000" << "120.000" << "(4 - 240)" << 58;
        QTest::newRow("V536E") << int(CHIP_V536E) << "200.000" << "100.000" << "(4 - 200)" << 48;
        QTest::newRow("C539") << int(CHIP_C539) << "240.000" << "120.000" << "(4 - 240)" << 58;
    }
    void freshPage()
    {
        QFETCH(int, kind);
        QFETCH(QString, sclk);
        QFETCH(QString, apb);
        QFETCH(QString, range);
        QFETCH(int, multiplier);
        Page p(kind);
        QCOMPARE(p.page->ChipKind(), kind);
        QCOMPARE(p.Text("sclk_LineEdit"), sclk);
        QCOMPARE(p.Text("sclkrange_Label"), range);
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentIndex(), multiplier);
        QCOMPARE(p.page->Model().pllMult, multiplier + 2);
        for (const char *box : {"apb1peripheral_LineEdit", "apb2peripheral_LineEdit"}) {
            QCOMPARE(p.Text(box), apb);
            QCOMPARE(p.TextColor(box), QColor(Qt::darkGreen));
        }
        for (const char *box : {"sclk_LineEdit", "i2s_LineEdit", "apb1tmr_LineEdit", "apb2tmr_LineEdit"})
            QCOMPARE(p.TextColor(box), QColor(Qt::darkGreen));
        for (const QString &box : AhbBoxes(*p.page)) {
            QCOMPARE(p.Text(qPrintable(box)), sclk);
            QCOMPARE(p.TextColor(qPrintable(box)), QColor(Qt::darkGreen));
        }
        QVERIFY(!p.page->IsClockChangedPending());
        QVERIFY(p.page->CheckClockConfig());
        QVERIFY(p.messages.messages.isEmpty());
        QCOMPARE(p.page->TranslatableTexts().size(), 28);
    }

    void typedSystemClockLimit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<double>("reached"); // 4 MHz times a whole multiplier
        QTest::newRow("C536E") << int(CHIP_C536E) << "240" << "240.5" << 240.0;
        QTest::newRow("V536E") << int(CHIP_V536E) << "200" << "200.0001" << 200.0;
        QTest::newRow("V536E 210") << int(CHIP_V536E) << "200" << "210" << 200.0;
        QTest::newRow("C539") << int(CHIP_C539) << "240" << "240.5" << 240.0;
        QTest::newRow("C539 210") << int(CHIP_C539) << "210" << "240.5" << 212.0;
    }
    void typedSystemClockLimit()
    {
        QFETCH(int, kind);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        QFETCH(double, reached);
        Page p(kind);
        p.Combo("pllmult_ComboBox")->setCurrentIndex(20);
        const double before = p.page->Model().sclk;
        QLineEdit *sclk = p.Edit("sclk_LineEdit");
        sclk->setText(refused);
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::red));
        emit sclk->returnPressed();
        QCOMPARE(p.Texts(), QStringList{"sclk input error!"});
        QCOMPARE(p.page->Model().sclk, before);
        sclk->setText(accepted);
        QCOMPARE(p.TextColor("sclk_LineEdit"), QColor(Qt::darkGreen));
        emit sclk->returnPressed();
        QCOMPARE(p.Texts().size(), 1);
        QCOMPARE(p.page->Model().sclk, reached);
    }

    // Multiplier 60 on a 200 MHz page: everything on the system clock is red but SysTick, and the
    // check answers for the typed text first, since the display has just written 240.000 there.
    void beyondTheLimitsOfA200MHzPage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("V536E") << int(CHIP_V536E);
    }
    void beyondTheLimitsOfA200MHzPage()
    {
        QFETCH(int, kind);
        Page p(kind);
        QSignalSpy errors(p.page.get(), SIGNAL(SendClockHaveErrorSignal(bool)));
        p.Combo("pllmult_ComboBox")->setCurrentIndex(58);
        QCOMPARE(p.page->Model().sclk, 240.0);
        QStringList red = AhbBoxes(*p.page);
        red << "sclk_LineEdit" << "i2s_LineEdit" << "apb1tmr_LineEdit" << "apb2tmr_LineEdit" << "pllclk_Label";
        for (const QString &box : red)
            QVERIFY2(p.TextColor(qPrintable(box)) == QColor(Qt::red), qPrintable(box));
        for (const char *box : {"apb1peripheral_LineEdit", "apb2peripheral_LineEdit"}) {
            QCOMPARE(p.Text(box), QString("120.000"));
            QCOMPARE(p.TextColor(box), QColor(Qt::red));
        }
        QCOMPARE(p.Text("systick_LineEdit"), QString("30.000"));
        QCOMPARE(p.TextColor("systick_LineEdit"), QColor(Qt::darkGreen));
        QCOMPARE(errors.last().first().toBool(), true);

        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Texts(), QStringList{"sclk input error!"});
        // A value within the range typed but not applied: the model's clock is refused.
        p.Edit("sclk_LineEdit")->setText("180");
        QVERIFY(!p.page->CheckClockConfig());
        QCOMPARE(p.Texts().last(), QString("Can not support sclk greater than 200MHz"));
        p.Combo("pllmult_ComboBox")->setCurrentIndex(48);
        p.Edit("sclk_LineEdit")->setText("200");
        QVERIFY(p.page->CheckClockConfig());
    }

    void resetReturnsToTheSeriesMultiplier_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("multiplier");
        QTest::addColumn<double>("sclk");
        QTest::newRow("C536E") << int(CHIP_C536E) << 58 << 240.0;
        QTest::newRow("V536E") << int(CHIP_V536E) << 48 << 200.0;
        QTest::newRow("C539") << int(CHIP_C539) << 58 << 240.0;
    }
    void resetReturnsToTheSeriesMultiplier()
    {
        QFETCH(int, kind);
        QFETCH(int, multiplier);
        QFETCH(double, sclk);
        Page p(kind);
        p.Combo("pllmult_ComboBox")->setCurrentIndex(10);
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(3);
        p.page->ResetConfig();
        QCOMPARE(p.Combo("pllmult_ComboBox")->currentIndex(), multiplier);
        QCOMPARE(p.page->Model().sclk, sclk);
        QCOMPARE(p.Combo("ahbdiv_ComboBox")->currentIndex(), 0);
    }

    // The emac box shows the AHB clock with its colour and is not saved.
    void emacBoxFollowsTheAhbClock_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("halved");
        QTest::newRow("V536E") << int(CHIP_V536E) << "100.000";
        QTest::newRow("C539") << int(CHIP_C539) << "120.000";
    }
    void emacBoxFollowsTheAhbClock()
    {
        QFETCH(int, kind);
        QFETCH(QString, halved);
        Page p(kind);
        p.Combo("ahbdiv_ComboBox")->setCurrentIndex(1);
        for (const char *box : {"sdio_LineEdit", "dma_LineEdit", "xmc_LineEdit", "emac_LineEdit", "gpio_LineEdit"})
            QCOMPARE(p.Text(box), halved);
        QCOMPARE(p.TextColor("emac_LineEdit"), QColor(Qt::darkGreen));
        QCOMPARE(p.Text("emac_Caption"), QString("emac (MHz)"));
        QString xml;
        QXmlStreamWriter writer(&xml);
        QVERIFY(p.page->SaveClockConfig(QString(), &writer));
        QVERIFY(!xml.contains("emac"));
        QVERIFY(xml.contains("<ahbdiv>2</ahbdiv>"));
    }

    void placesOnThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("C536E systick divider") << int(CHIP_C536E) << "systicdiv_ComboBox" << QPointF(1070, 146);
        QTest::newRow("C536E gpio") << int(CHIP_C536E) << "gpio_LineEdit" << QPointF(1182, 322);
        QTest::newRow("V536E systick divider") << int(CHIP_V536E) << "systicdiv_ComboBox" << QPointF(1070, 115);
        QTest::newRow("V536E emac") << int(CHIP_V536E) << "emac_LineEdit" << QPointF(1182, 285);
        QTest::newRow("V536E emac caption") << int(CHIP_V536E) << "emac_Caption" << QPointF(1267, 288);
        QTest::newRow("V536E hext") << int(CHIP_V536E) << "hext_LineEdit" << QPointF(65, 299);
        QTest::newRow("V536E hick") << int(CHIP_V536E) << "hick_LineEdit" << QPointF(65, 446);
        QTest::newRow("V536E adc caption") << int(CHIP_V536E) << "adc_Caption" << QPointF(1267, 511);
        QTest::newRow("V536E adc value") << int(CHIP_V536E) << "clkoutvalue_Label_7" << QPointF(445, 708);
        QTest::newRow("V536E apb2 timer popup") << int(CHIP_V536E) << "toapb2tmr_List" << QPointF(1267, 567);
        QTest::newRow("V536E wdt box") << int(CHIP_V536E) << "towdt_LineEdit" << QPointF(417, 18);
        QTest::newRow("C539 hext") << int(CHIP_C539) << "hext_LineEdit" << QPointF(67, 299);
        QTest::newRow("C539 hext caption") << int(CHIP_C539) << "hext_Caption" << QPointF(67, 281);
        QTest::newRow("C539 hext IN") << int(CHIP_C539) << "hextin_Label" << QPointF(18, 301);
        QTest::newRow("C539 hick") << int(CHIP_C539) << "hick_LineEdit" << QPointF(67, 447);
        QTest::newRow("C539 hick caption") << int(CHIP_C539) << "hick_Caption" << QPointF(82, 429);
        QTest::newRow("C539 systick divider") << int(CHIP_C539) << "systicdiv_ComboBox" << QPointF(1070, 115);
        QTest::newRow("C539 emac") << int(CHIP_C539) << "emac_LineEdit" << QPointF(1182, 285);
    }
    void placesOnThePage()
    {
        QFETCH(int, kind);
        QFETCH(QString, widget);
        QFETCH(QPointF, at);
        Page p(kind);
        QWidget *w = p.page->Widget(qPrintable(widget));
        QVERIFY(w);
        QCOMPARE(PlaceOf(w), at);
    }

    void widgetsAPageLacks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("widget");
        QTest::newRow("C536E emac") << int(CHIP_C536E) << "emac_LineEdit";
        QTest::newRow("C536E emac caption") << int(CHIP_C536E) << "emac_Caption";
    }
    void widgetsAPageLacks()
    {
        QFETCH(int, kind);
        QFETCH(QString, widget);
        Page p(kind);
        QVERIFY(!p.page->Widget(qPrintable(widget)));
        QVERIFY(!p.page->findChild<QWidget *>(widget));
    }
};

FORGE_TEST_CLASS(TestMultiplierPages)
#include "tst_MultiplierPages.moc"
