#include "ClockFiles.h"
#include "PageProbe.h"
#include "PaintCounter.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "chipdb/ChipKind.h"
#include "clock/pages/VN48C536EPLL.h"
#include "clock/pages/VN48C539PLL.h"
#include "clock/pages/VN48C570PLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "clock/pages/VN48V536EPLL.h"
#include "design/DesignSnapshot.h"
#include "pinview/PinGraphicsView.h"
#include "widgets/CustomComboBox1.h"

#include <QAction>
#include <QGraphicsProxyWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

#include <functional>

namespace {

QString Saved(VN48PLLConfig &facade)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    facade.SaveClockConfig(&writer);
    writer.writeCharacters(QString()); // closes an empty element
    return xml;
}

int ProxyCount(const VN48MCUPLL *page)
{
    int count = 0;
    for (QGraphicsItem *item : page->Scene()->items())
        count += qgraphicsitem_cast<QGraphicsProxyWidget *>(item) ? 1 : 0;
    return count;
}

// What the page shows, widget by widget: texts, chosen items, checked and enabled states.
QStringList Shown(VN48MCUPLL *page)
{
    page->PlaceWidgets();
    QStringList out;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // The table's widgets, not the scroll bars of a view that was never shown.
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
            continue;
        QString value;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            value = edit->text() + '|' + edit->palette().color(QPalette::Text).name() + '|' + edit->styleSheet();
        else if (auto *label = qobject_cast<QLabel *>(w))
            value = label->text() + '|' + label->palette().color(QPalette::WindowText).name();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            value = QString::number(combo->currentIndex());
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            value = radio->isChecked() ? "on" : "off";
        out << w->objectName() + '=' + value + (w->isEnabled() ? "" : " disabled")
                   + (w->isVisibleTo(w->parentWidget()) ? "" : " hidden") + ' ' + w->toolTip();
    }
    out.sort();
    return out;
}

// Where the page's widgets stand on its drawing: place, depth and size of each, and its holder's.
QStringList Places(VN48MCUPLL *page)
{
    QStringList out;
    for (const QString &name : page->WidgetNames()) {
        const QWidget *w = page->Widget(qPrintable(name));
        const QPointF at = page->PlaceOfWidget(qPrintable(name));
        const QGraphicsProxyWidget *proxy = ProxyHolding(const_cast<QWidget *>(w));
        out << QString("%1 %2,%3 z%4 %5x%6 %7x%8")
                   .arg(name)
                   .arg(at.x())
                   .arg(at.y())
                   .arg(page->DepthOfWidget(qPrintable(name)))
                   .arg(w->width())
                   .arg(w->height())
                   .arg(proxy ? proxy->size().width() : -1)
                   .arg(proxy ? proxy->size().height() : -1);
    }
    out.sort();
    return out;
}

QString ClockCode(const VN48PLLConfig &facade)
{
    QFile file(":/srcode/VN48C536E_539/vn48c536e_539_fb_config.c");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString code = QString::fromUtf8(file.readAll());
    QString clkout = "[#clkout function]\nvoid fb_clkout_init(void) {}\n[/#clkout function]\n";
    if (!facade.GenerateClockConfig(code) || !facade.GenerateClkoutFunction(clkout))
        return QString();
    return code + clkout;
}

QList<QWidget *> LayoutWidgets(QWidget *widget)
{
    QList<QWidget *> out;
    for (int i = 0; i < widget->layout()->count(); ++i)
        if (QWidget *w = widget->layout()->itemAt(i)->widget())
            out << w;
    return out;
}

} // namespace

// The clock facade: the page of the current kind above the tool bar, the queries and relays,
// reset, and the design-file element.
class TestClockFacade : public QObject
{
    Q_OBJECT
private slots:
    void onePageAboveTheToolBar()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        QVERIFY(!facade.HasPage());
        QVERIFY(!facade.GetClockModel());
        QVERIFY(facade.ToolBarBox()->isHidden());
        facade.SetMCU(CHIP_D240);
        QPointer<VN48MCUPLL> first = facade.Page();
        QVERIFY(first);
        facade.SetMCU(CHIP_C536E);
        QVERIFY(!first);
        auto *page = qobject_cast<VN48C536EPLL *>(facade.Page());
        QVERIFY(page);
        QCOMPARE(LayoutWidgets(&facade), (QList<QWidget *>{page, facade.ToolBarBox()}));
        QCOMPARE(facade.findChildren<VN48MCUPLL *>().size(), 1);
        QVERIFY(!facade.ToolBarBox()->isHidden());
        QCOMPARE(facade.GetCurrentPage(), static_cast<QWidget *>(page));
        QCOMPARE(facade.GetClockModel(), &page->Model());
        QCOMPARE(facade.GetClockModel()->sclk, 240.0);
        QVERIFY(facade.CheckClockConfig());
        QVERIFY(messages.messages.isEmpty());

        facade.DeletePage();
        QVERIFY(!facade.HasPage());
        QCOMPARE(LayoutWidgets(&facade), (QList<QWidget *>{facade.ToolBarBox()}));
    }

    // The tool bar sits in its light box between two spacers: zoom in, reset, out, a gap, config reset.
    void toolBarInItsBox()
    {
        VN48PLLConfig facade;
        QGroupBox *box = facade.ToolBarBox();
        QCOMPARE(box->styleSheet(), QString("background-color: rgb(238, 245, 247); border: none;"));
        QVERIFY(box->title().isEmpty());
        auto *row = qobject_cast<QHBoxLayout *>(box->layout());
        QVERIFY(row);
        QCOMPARE(row->count(), 3);
        QVERIFY(row->itemAt(0)->spacerItem() && row->itemAt(2)->spacerItem());
        auto *bar = qobject_cast<QToolBar *>(row->itemAt(1)->widget());
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), static_cast<QWidget *>(box));
        QVERIFY(bar->styleSheet().startsWith("QToolBar {background-color: transparent; color: white; spacing: 10;}"));
        QStringList items;
        for (QAction *action : bar->actions())
            items << (bar->widgetForAction(action) && qobject_cast<QLabel *>(bar->widgetForAction(action))
                          ? QString("gap")
                          : action->text());
        QCOMPARE(items, (QStringList{"Zoom in", "Zoom Reset", "Zoom out", "gap", "Config Reset"}));
    }

    // The page of a kind is made when first needed, not when the kind is set: when asked for, when
    // shown, or at the tick where a page made at once would have told the pages of its clocks.
    void pageIsMadeWhenFirstNeeded()
    {
        RecordingMessageService messages;
        {
            VN48PLLConfig facade;
            facade.SetMCU(CHIP_C536E);
            QVERIFY(facade.HasPage());
            QVERIFY(!facade.findChild<VN48MCUPLL *>());
            // The tool bar waits in its place, not as a window of its own.
            QCOMPARE(LayoutWidgets(&facade), (QList<QWidget *>{facade.ToolBarBox()}));
            QVERIFY(!facade.ToolBarBox()->isWindow());
            QVERIFY(qobject_cast<VN48C536EPLL *>(facade.Page()));
            QCOMPARE(facade.findChildren<VN48MCUPLL *>().size(), 1);
            QCOMPARE(LayoutWidgets(&facade), (QList<QWidget *>{facade.Page(), facade.ToolBarBox()}));
        }
        {
            VN48PLLConfig facade;
            facade.SetMCU(CHIP_C536E);
            facade.show();
            QVERIFY(facade.findChild<VN48MCUPLL *>());
            QVERIFY(facade.findChild<VN48MCUPLL *>()->isVisible());
        }
        {
            VN48PLLConfig facade;
            QSignalSpy changed(&facade, SIGNAL(SendClockChangedSignal()));
            facade.SetMCU(CHIP_C536E);
            facade.RetranslateUi();
            facade.ResetConfig();
            QVERIFY(!facade.findChild<VN48MCUPLL *>());
            QTRY_VERIFY(facade.findChild<VN48MCUPLL *>());
            QCOMPARE(changed.count(), 1);
            QVERIFY(!facade.Page()->IsClockChangedPending());
        }
        {
            // Another kind set before the page was made: only the last kind's page is made.
            VN48PLLConfig facade;
            facade.SetMCU(CHIP_C536E);
            facade.SetMCU(CHIP_C539);
            QVERIFY(qobject_cast<VN48C539PLL *>(facade.Page()));
            QCOMPARE(facade.findChildren<VN48MCUPLL *>().size(), 1);
        }
    }

    // The pins and peripherals tell the clocks their states while a design is built: a page still to
    // be made is not made for that, and holds, once made, what a page made before them holds; a
    // reset after them comes after them.
    void relaysWaitForThePageToBeMade()
    {
        RecordingMessageService messages;
        const auto relay = [](VN48PLLConfig &facade) {
            facade.SetHextState(false, false);
            facade.SetClockOutPin(1);
            facade.SetADC1Enable(true);
            facade.SetUSBEnable(true);
            facade.SetADC3Enable(true); // a third ADC the series lacks
            facade.SetFreeRTOSEnable(true);
        };
        const auto saved = [](VN48PLLConfig &facade) {
            const QString xml = Saved(facade);
            const ClockTreeModel *model = facade.GetClockModel();
            return QStringList{xml,
                               QString::number(model->hextEnabled),
                               QString::number(model->pllSource),
                               QString::number(model->clkoutPin),
                               QString::number(model->adcEnabled),
                               QString::number(model->usbEnabled),
                               QString::number(facade.GetSclk()),
                               QString::number(facade.GetIPClock("ADC1")),
                               facade.GetUSBClockSource()};
        };
        for (const bool reset : {false, true}) {
            VN48PLLConfig first;
            first.SetMCU(CHIP_C536E);
            QVERIFY(first.Page());
            relay(first);
            if (reset)
                first.ResetConfig();

            VN48PLLConfig held;
            held.SetMCU(CHIP_C536E);
            relay(held);
            QVERIFY(!held.findChild<VN48MCUPLL *>());
            if (reset) {
                held.ResetConfig();
                QVERIFY(held.findChild<VN48MCUPLL *>());
            }
            QCOMPARE(saved(held), saved(first));
        }
        {
            // Made at its tick, the page has heard them too.
            VN48PLLConfig first;
            first.SetMCU(CHIP_C536E);
            QVERIFY(first.Page());
            relay(first);
            VN48PLLConfig held;
            held.SetMCU(CHIP_C536E);
            relay(held);
            QTRY_VERIFY(held.findChild<VN48MCUPLL *>());
            QCOMPARE(saved(held), saved(first));
            // Another kind set meanwhile: what waited was for the page that is gone.
            VN48PLLConfig other;
            other.SetMCU(CHIP_C536E);
            relay(other);
            other.SetMCU(CHIP_C536E);
            VN48PLLConfig plain;
            plain.SetMCU(CHIP_C536E);
            QCOMPARE(saved(other), saved(plain));
            QVERIFY(saved(other) != saved(first));
        }
        QVERIFY(messages.messages.isEmpty());
    }

    // A kind without a page: an empty view with the tool bar, and nothing to generate from.
    void kindWithoutAPage()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536);
        QVERIFY(!facade.HasPage());
        QVERIFY(!facade.ToolBarBox()->isHidden());
        QVERIFY(!facade.CheckClockConfig());
        QVERIFY(!facade.GetClockModel());
        QString code = "x";
        QVERIFY(!facade.GenerateClockConfig(code));
        QCOMPARE(facade.GetSclk(), 0.0);
        QVERIFY(facade.GetUSBClockSource().isEmpty());
        QXmlStreamWriter writer(&code);
        QVERIFY(!facade.SaveClockConfig(&writer));
        facade.SetHextState(true, false);
        facade.ConfigReset();
        QCOMPARE(messages.messages.size(), 1);
    }

    void unknownSeriesKeepsTheKind()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        facade.LoadClockConfig(ClockFile(dir, "<ahbdiv>2</ahbdiv>"), "VN48X999");
        QCOMPARE(messages.texts(), QStringList{"MCU in file not supported."});
        QCOMPARE(messages.messages.first().title, QString("Warning"));
        QCOMPARE(messages.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(facade.ChipKind(), int(CHIP_C536E));
        QCOMPARE(facade.GetClockModel()->ahbDiv, 1);

        facade.LoadClockConfig(ClockFile(dir, "<hext>8.000000</hext><ahbdiv>2</ahbdiv>"), "VN48C536E");
        QCOMPARE(facade.GetClockModel()->ahbDiv, 2);
        QCOMPARE(messages.messages.size(), 1);
    }

    // A design opened before the page is made: its element is read at once and the page, made
    // when first asked for (a file gone meanwhile changes nothing) or at its tick, holds it.
    void loadWaitsForThePageWithTheFileRead()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        // The element as a page saves it, with the AHB divider at 2.
        const QString element = "<rtcsel>0</rtcsel><hext>8.000000</hext><hextdiv>2</hextdiv><pllhextdiv>0</pllhextdiv>"
                                "<pllrcs>1</pllrcs><pllmult>60</pllmult><sclkselect>1</sclkselect><ahbdiv>2</ahbdiv>"
                                "<apb1div>2</apb1div><apb2div>2</apb2div><usbdiv>4.0</usbdiv><hicktousb>1</hicktousb>"
                                "<hicktosclk>0</hicktosclk><clkout>0</clkout><clkoutdiv>1</clkoutdiv>"
                                "<adcdiv>6</adcdiv><systicsel>8</systicsel>";
        const QString file = ClockFile(dir, element);
        facade.LoadClockConfig(file, "VN48C536E");
        QVERIFY(!facade.findChild<VN48MCUPLL *>());
        QVERIFY(QFile::remove(file));
        QCOMPARE(facade.GetClockModel()->ahbDiv, 2);
        QVERIFY(facade.findChild<VN48MCUPLL *>());

        VN48PLLConfig ticked;
        ticked.SetMCU(CHIP_C536E);
        ticked.LoadClockConfig(ClockFile(dir, element), "VN48C536E");
        QVERIFY(!ticked.findChild<VN48MCUPLL *>());
        QTRY_VERIFY(ticked.findChild<VN48MCUPLL *>());
        QCOMPARE(ticked.findChild<VN48MCUPLL *>()->Model().ahbDiv, 2);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('|')));
    }

    void chipChangeReplacesThePage()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C539);
        QPointer<VN48MCUPLL> first = facade.Page();
        QVERIFY(qobject_cast<VN48C539PLL *>(first));
        QCOMPARE(facade.GetSclk(), 240.0);
        facade.SetMCU(CHIP_C570);
        QVERIFY(!first);
        auto *page = qobject_cast<VN48C570PLL *>(facade.Page());
        QVERIFY(page);
        QCOMPARE(LayoutWidgets(&facade), (QList<QWidget *>{page, facade.ToolBarBox()}));
        QCOMPARE(facade.findChildren<VN48MCUPLL *>().size(), 1);
        QCOMPARE(facade.GetSclk(), 200.0);
        QCOMPARE(facade.GetADCDiv(), QString("CRM_ADC_DIV_4"));
        // The series has two ADCs: the third one's state reaches nothing.
        facade.SetADC3Enable(true);
        QVERIFY(!page->Model().adcEnabled);
        facade.SetADC2Enable(true);
        QCOMPARE(facade.GetIPClock("ADC2"), 25.0);
        QVERIFY(messages.messages.isEmpty());
    }

    // The series name of a design file picks the page that restores the element.
    void seriesNamePicksThePage()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_V536E);
        auto *page = qobject_cast<VN48V536EPLL *>(facade.Page());
        QVERIFY(page);
        QCOMPARE(facade.GetSclk(), 200.0);
        facade.LoadClockConfig(ClockFile(dir, "<hext>8.000000</hext><pllrcs>1</pllrcs><pllmult>30</pllmult>"
                                                  "<sclkselect>1</sclkselect><ahbdiv>2</ahbdiv>"),
                               "VN48V536E");
        QCOMPARE(facade.Page(), page);
        QCOMPARE(facade.ChipKind(), int(CHIP_V536E));
        QCOMPARE(page->W<CustomComboBox1>("pllmult_ComboBox")->currentIndex(), 28);
        QCOMPARE(facade.GetSclk(), 120.0);
        QCOMPARE(facade.GetClockModel()->ahbDiv, 2);
        QVERIFY(messages.messages.isEmpty());
    }

    void resetAsksFirst()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        auto *ahb = facade.Page()->W<CustomComboBox1>("ahbdiv_ComboBox");
        ahb->setCurrentIndex(3);
        messages.answers << QMessageBox::Cancel;
        facade.ConfigResetAction()->trigger();
        QCOMPARE(messages.texts(),
                 QStringList{"The current configuration will be reset. Please confirm whether to continue?"});
        QCOMPARE(messages.messages.first().buttons, QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(ahb->currentIndex(), 3);
        QCOMPARE(facade.GetSclk(), 240.0);
        QCOMPARE(facade.GetClockModel()->ahbDiv, 8);
        messages.answers << QMessageBox::Yes;
        facade.ConfigResetAction()->trigger();
        QCOMPARE(ahb->currentIndex(), 0);
        QCOMPARE(facade.GetClockModel()->ahbDiv, 1);
    }

    void retranslateRenamesTheResetAction()
    {
        VN48PLLConfig facade;
        QCOMPARE(facade.ConfigResetAction()->text(), QString("Config Reset"));
        facade.RetranslateUi();
        QCOMPARE(facade.ConfigResetAction()->text(), QString("Reset Configuration"));
    }

    void queriesAnswerForTheirKinds()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        QCOMPARE(facade.GetERTCClockSource(), QString("CRM_RTC_CLOCK_LICK"));
        QCOMPARE(facade.GetADCDiv(), QString("CRM_ADC_DIV_6"));
        QCOMPARE(facade.GetUSBDiv(), QString("CRM_USB_DIV_1"));
        QVERIFY(facade.GetERTCHextDiv().isEmpty());
        QVERIFY(facade.GetCAN1ClockSource().isEmpty());
        QCOMPARE(facade.GetIPClock("SPIM"), 120.0);
        QCOMPARE(facade.GetAPB1Div(), 2);
        QCOMPARE(facade.GetSystickDiv(), 8);
        QCOMPARE(facade.GetHextClock(), 8.0);
        // The clock code is the page model's.
        const QString clkout = "[#clkout function]\nvoid fb_clkout_init(void) {}\n[/#clkout function]\n";
        QString code = clkout;
        QString expected = clkout;
        QCOMPARE(facade.GenerateClkoutFunction(code), facade.GetClockModel()->GenerateClkoutFunction(expected));
        QCOMPARE(code, expected);

        // Every kind has its page now: the queries answer from the page's model.
        facade.SetMCU(CHIP_C697);
        QVERIFY(facade.Page());
        QVERIFY(!facade.GetERTCHextDiv().isEmpty());
        QCOMPARE(facade.GetERTCClockSource(), facade.GetClockModel()->GetERTCClockSource());
        QVERIFY(facade.GetSclk() > 0);
        QVERIFY(facade.CheckClockConfig());
        facade.SetMCU(CHIP_C574);
        QVERIFY(facade.GetERTCHextDiv().isEmpty());
        QVERIFY(!facade.GetADCDiv().isEmpty());
        QVERIFY(messages.messages.isEmpty());
    }

    // A new page holds what a reset gives it, and announces it as a reset does: the window
    // hears the error state, the pages hear of the clocks at the next tick.
    void newPageHoldsItsResetState_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("C536E") << int(CHIP_C536E);
        QTest::newRow("V536E") << int(CHIP_V536E);
        QTest::newRow("C539") << int(CHIP_C539);
        QTest::newRow("C570") << int(CHIP_C570);
        QTest::newRow("C610") << int(CHIP_C610);
        QTest::newRow("E033") << int(CHIP_E033);
        QTest::newRow("C574") << int(CHIP_C574);
        QTest::newRow("RX574") << int(CHIP_RX574);
        QTest::newRow("C620") << int(CHIP_C620);
        QTest::newRow("C611") << int(CHIP_C611);
        QTest::newRow("C615") << int(CHIP_C615);
        QTest::newRow("V618") << int(CHIP_V618);
        QTest::newRow("C618") << int(CHIP_C618);
        QTest::newRow("D240") << int(CHIP_D240);
        QTest::newRow("D244") << int(CHIP_D244);
    }

    void newPageHoldsItsResetState()
    {
        QFETCH(int, kind);
        RecordingMessageService messages;
        VN48PLLConfig facade;
        QSignalSpy errors(&facade, SIGNAL(SendClockHaveErrorSignal(bool)));
        facade.SetMCU(kind);
        VN48MCUPLL *page = facade.Page();
        QVERIFY(page->IsClockChangedPending());
        const bool usbPending = page->IsUsbSourceChangedPending();
        QVERIFY(!errors.isEmpty());
        const bool error = errors.last().at(0).toBool();
        const QStringList shown = Shown(page);
        const QString saved = Saved(facade);
        const QString code = ClockCode(facade);
        const auto clocks = [&facade] {
            QList<double> out;
            for (const char *ip : {"ADC1", "SPIM", "USART1", "USART2", "TMR1", "TMR2", "WDT", "SysTick", "I2S1"})
                out << facade.GetIPClock(ip);
            return out << facade.GetSclk() << facade.GetAPB2Clock() << facade.GetHextClock()
                       << facade.GetAPB1Div() << facade.GetAPB2Div() << facade.GetSystickDiv();
        };
        const QList<double> before = clocks();
        const QStringList sources = {facade.GetUSBClockSource(), facade.GetUSBDiv(), facade.GetADCDiv(),
                                     facade.GetERTCClockSource()};

        errors.clear();
        facade.ResetConfig();
        QCOMPARE(Shown(page), shown);
        QCOMPARE(Saved(facade), saved);
        QCOMPARE(ClockCode(facade), code);
        QCOMPARE(clocks(), before);
        QCOMPARE(QStringList({facade.GetUSBClockSource(), facade.GetUSBDiv(), facade.GetADCDiv(),
                              facade.GetERTCClockSource()}),
                 sources);
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().at(0).toBool(), error);
        QVERIFY(page->IsClockChangedPending());
        QCOMPARE(page->IsUsbSourceChangedPending(), usbPending);
        QVERIFY(messages.messages.isEmpty());
    }

    // The page's widgets go on its drawing when the clock view is first shown; before that the
    // page answers and follows the pins all the same.
    void pageWidgetsWaitUntilShown()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        VN48MCUPLL *page = facade.Page();
        QVERIFY(!page->WidgetsPlaced());
        QCOMPARE(ProxyCount(page), 0);
        facade.SetHextState(true, false);
        facade.SetADC1Enable(true);
        QCOMPARE(facade.GetIPClock("ADC1"), 20.0);
        QCOMPARE(facade.GetSclk(), 240.0);
        QVERIFY(!page->WidgetsPlaced());

        facade.show();
        // The drawing's widgets at once; its closed bus lists right after its first paint.
        QVERIFY(ProxyCount(page) > 100);
        QTRY_VERIFY(page->WidgetsPlaced());
        // Shown, the drawing's widgets ask the platform for no window each: their holders are plain
        // children of one layer behind them (each holder was a window of its own).
        for (const QString &name : page->WidgetNames()) {
            QWidget *widget = page->Widget(qPrintable(name));
            if (!qobject_cast<QDialog *>(widget))
                QVERIFY2(!widget->internalWinId() && !widget->parentWidget()->internalWinId(), qPrintable(name));
        }
        QVERIFY(page->WidgetLayer() && page->WidgetLayer()->graphicsProxyWidget());
        VN48PLLConfig early;
        early.SetMCU(CHIP_C536E);
        early.Page()->PlaceWidgets();
        QVERIFY(ProxyCount(page) > 100);
        QCOMPARE(ProxyCount(page), ProxyCount(early.Page()));

        // A caller reaching an inner widget finds it on the drawing.
        VN48PLLConfig asked;
        asked.SetMCU(CHIP_C536E);
        QVERIFY(!asked.Page()->WidgetsPlaced());
        QLineEdit *hext = asked.Page()->W<QLineEdit>("hext_LineEdit");
        QVERIFY(asked.Page()->WidgetsPlaced());
        // On the page's drawing: its holder among the drawing's widgets, embedded in the page's scene.
        QVERIFY(hext->parentWidget()->graphicsProxyWidget());
        QCOMPARE(hext->parentWidget()->graphicsProxyWidget()->scene(), asked.Page()->Scene());
        QCOMPARE(hext->parentWidget()->parentWidget(), asked.Page()->WidgetLayer());
        QVERIFY(messages.messages.isEmpty());
    }

    // Every change of a widget on the drawing reaches the screen, not only the first after the
    // drawing is shown: a user's second click, a value worked out anew, a list's choice. (The
    // holders' repaints went to the layer behind them, whose proxy is empty, and were dropped: the
    // drawing showed the old values until it was scrolled or shown again.)
    void everyChangeOnTheDrawingIsPainted()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        facade.resize(1300, 800);
        facade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&facade));
        VN48MCUPLL *page = facade.Page();
        QTRY_VERIFY(page->WidgetsPlaced());
        PaintCounter paints(page->View()->viewport());
        // Whether the change is painted: the drawing's view repaints soon after it.
        auto painted = [&](const std::function<void()> &change) {
            paints.count = 0;
            change();
            QElapsedTimer waited;
            waited.start();
            while (paints.count == 0 && waited.elapsed() < 2000)
                QTest::qWait(10);
            return paints.count > 0;
        };
        auto *hick = page->W<QRadioButton>("sclkselecthick_RadioButton");
        auto *pll = page->W<QRadioButton>("sclkselectpll_RadioButton");
        QWidget *viewport = page->View()->viewport();
        auto clickOnDrawing = [&](QWidget *radio) {
            const QPoint at = page->View()->mapFromScene(ProxyHolding(radio)->scenePos() + QPointF(5, 5));
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        };
        // A click on an empty place first: the scene's active window changes, which repainted the
        // drawing once and hid the fault at the first change after it.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(560, 600));
        QTest::qWait(50);
        QVERIFY2(painted([&] { clickOnDrawing(hick); }), "HICK clicked");
        QVERIFY(hick->isChecked());
        QCOMPARE(facade.GetSclk(), 8.0);
        QVERIFY2(painted([&] { clickOnDrawing(pll); }), "the PLL clicked again");
        QVERIFY(pll->isChecked());
        QVERIFY2(painted([&] { page->W<QComboBox>("ahbdiv_ComboBox")->setCurrentIndex(1); }), "a divider chosen");
        QVERIFY2(painted([&] { page->W<QLineEdit>("sclk_LineEdit")->setText("200"); }), "a box's text");
        QVERIFY(messages.messages.isEmpty());
    }

    // Left alone after the page's first tick, its widgets go on the drawing in idle time, a slice
    // at a time, whether the page was made by the tick or earlier by a query; the first showing
    // then finds them placed.
    void pageWidgetsArePlacedInIdleTime()
    {
        VN48PLLConfig byTick, byQuery;
        byTick.SetMCU(CHIP_C536E);
        byQuery.SetMCU(CHIP_C536E);
        QVERIFY(byQuery.Page() && !byQuery.Page()->WidgetsPlaced());
        QTest::qWait(VN48MCUPLL::TickMs / 2);
        QVERIFY(!byQuery.Page()->WidgetsPlaced());
        QTRY_VERIFY_WITH_TIMEOUT(byTick.HasPage() && byTick.Page()->WidgetsPlaced(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(byQuery.Page()->WidgetsPlaced(), 5000);
        VN48PLLConfig shown;
        shown.SetMCU(CHIP_C536E);
        shown.Page()->PlaceWidgets();
        QCOMPARE(ProxyCount(byTick.Page()), ProxyCount(shown.Page()));
        QCOMPARE(ProxyCount(byQuery.Page()), ProxyCount(shown.Page()));
        // A page first shown straight away, its widgets placed at the showing, shows the same
        // widgets, places, sizes and values as one whose widgets went on in idle time.
        VN48PLLConfig atOnce;
        atOnce.SetMCU(CHIP_C536E);
        atOnce.show();
        byTick.show();
        byQuery.show();
        QCoreApplication::processEvents();
        QTRY_VERIFY(atOnce.Page()->WidgetsPlaced());
        QCOMPARE(Places(byTick.Page()), Places(atOnce.Page()));
        QCOMPARE(Places(byQuery.Page()), Places(atOnce.Page()));
        QCOMPARE(Shown(byTick.Page()), Shown(atOnce.Page()));
        QCOMPARE(Shown(byQuery.Page()), Shown(atOnce.Page()));
    }

    // A page made in idle time, a row of its widgets at a time, with the pins' and peripherals'
    // states told midway, is the page made at once: what it saves and shows and what it tells the
    // window, which hears nothing of it until it is made. A query midway makes the rest at once;
    // a language changed midway makes it in the new language.
    void pageMadeInSlicesIsThePageMadeAtOnce()
    {
        RecordingMessageService messages;
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        const auto relay = [](VN48PLLConfig &facade) {
            facade.SetHextState(true, false);
            facade.SetClockOutPin(1);
            facade.SetADC1Enable(true);
            facade.SetUSBEnable(true);
            facade.SetFreeRTOSEnable(true);
        };
        const auto heard = [](const QList<QSignalSpy *> &spies) {
            QStringList counts;
            for (const QSignalSpy *spy : spies)
                counts << QString::number(spy->count());
            return counts.join(' ');
        };
        int count = 0;
        const SeriesKind *kinds = SeriesKindTable(&count);
        int pages = 0;
        for (int i = 0; i < count; ++i)
            for (const char *how : {"slices", "query", "language"}) {
                const QString name = QString("%1 by %2").arg(kinds[i].series, how);
                const bool language = qstrcmp(how, "language") == 0;
                VN48PLLConfig atOnce, inSlices;
                atOnce.SetMCU(kinds[i].kind);
                if (!atOnce.HasPage())
                    break;
                inSlices.SetMCU(kinds[i].kind);
                QList<QSignalSpy *> atOnceHeard, inSlicesHeard;
                for (VN48PLLConfig *facade : {&atOnce, &inSlices})
                    for (const char *signal : {SIGNAL(SendClockChangedSignal()), SIGNAL(SendClockHaveErrorSignal(bool)),
                                               SIGNAL(SendUSBClockSourceChangeSignal())})
                        (facade == &atOnce ? atOnceHeard : inSlicesHeard) << new QSignalSpy(facade, signal);
                // The series' tables first, the first time they are needed; then the page begun.
                QVERIFY2(inSlices.MakePageInSlice(0), qPrintable(name));
                if (!inSlices.findChild<VN48MCUPLL *>())
                    QVERIFY2(inSlices.MakePageInSlice(0), qPrintable(name));
                VN48MCUPLL *begun = inSlices.findChild<VN48MCUPLL *>();
                QVERIFY2(begun && !begun->IsBuilt() && begun->WidgetNames().isEmpty(), qPrintable(name));
                // Some rows made, then the states told, then the rest.
                for (int slice = 0; slice < 10; ++slice)
                    QVERIFY2(inSlices.MakePageInSlice(0), qPrintable(name));
                relay(inSlices);
                QVERIFY2(inSlices.MakePageInSlice(0), qPrintable(name));
                QVERIFY2(!begun->IsBuilt() && !begun->WidgetNames().isEmpty(), qPrintable(name));
                if (language) {
                    SetUiLanguageFlag(1);
                    QCoreApplication::installTranslator(&chinese);
                    inSlices.RetranslateUi();
                }
                QCOMPARE(heard(inSlicesHeard), QString("0 0 0"));
                if (qstrcmp(how, "query") == 0) {
                    QVERIFY2(inSlices.Page() == begun && begun->IsBuilt(), qPrintable(name));
                } else {
                    while (inSlices.MakePageInSlice(0)) {
                    }
                    QVERIFY2(inSlices.findChild<VN48MCUPLL *>() && inSlices.Page()->IsBuilt(), qPrintable(name));
                }
                relay(atOnce);
                QVERIFY(atOnce.Page());
                QCOMPARE(inSlices.findChildren<VN48MCUPLL *>().size(), 1);
                QVERIFY2(!inSlices.MakePageInSlice(0), qPrintable(name));
                QCOMPARE(heard(inSlicesHeard), heard(atOnceHeard));
                QCOMPARE(Saved(inSlices), Saved(atOnce));
                QCOMPARE(Shown(inSlices.Page()), Shown(atOnce.Page()));
                QCOMPARE(inSlices.GetSclk(), atOnce.GetSclk());
                // What a page class adds once its page is built (C516's USB clock caption).
                if (kinds[i].kind == CHIP_C516)
                    QCOMPARE(inSlices.Page()->W<QLabel>("hicktousb_Caption")->text(), QString("hick to usbfs"));
                qDeleteAll(atOnceHeard);
                qDeleteAll(inSlicesHeard);
                if (language) {
                    QCoreApplication::removeTranslator(&chinese);
                    SetUiLanguageFlag(0);
                }
                pages += 1;
            }
        QCOMPARE(pages, 3 * 23);
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join('\n')));
    }

    // The same design whether the clock view was shown before the changes, after them or never:
    // the saved element, the clock code, the peripheral clocks, the notifications and what the
    // page shows once seen.
    void clockStateIsTheSameWhetherShownOrNot()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig never, before, after;
        QList<QSignalSpy *> spies;
        for (VN48PLLConfig *facade : {&never, &before, &after}) {
            facade->SetMCU(CHIP_C536E);
            facade->SetSeries("VN48C536E");
        }
        before.show();
        const QString file = ClockFile(dir, "<hext>12.000000</hext><pllrcs>0</pllrcs><pllmult>20</pllmult>"
                                            "<sclkselect>1</sclkselect><ahbdiv>2</ahbdiv><rtcsel>2</rtcsel>");
        for (VN48PLLConfig *facade : {&never, &before, &after}) {
            spies << new QSignalSpy(facade, SIGNAL(SendClockChangedSignal()))
                  << new QSignalSpy(facade, SIGNAL(SendUSBClockSourceChangeSignal()));
            facade->SetHextState(true, false);
            facade->SetLextState(true, true);
            facade->SetUSBEnable(true);
            facade->SetADC2Enable(true);
            facade->SetClockOutPin(4);
            facade->SetFreeRTOSEnable(true);
            facade->LoadClockConfig(file, "VN48C536E");
            facade->SetUSBEnable(false);
            qobject_cast<VN48C536EPLL *>(facade->Page())->HandleTimeout();
        }
        after.show();
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(spies[i]->count(), spies[i + 2]->count());
            QCOMPARE(spies[i]->count(), spies[i + 4]->count());
        }
        qDeleteAll(spies);
        QVERIFY(!never.Page()->WidgetsPlaced());
        QCOMPARE(never.GetSclk(), 192.0);
        const QString code = ClockCode(never);
        QVERIFY(code.contains("crm_sysclk_switch(CRM_SCLK_PLL);"));
        for (VN48PLLConfig *facade : {&before, &after}) {
            QCOMPARE(Saved(*facade), Saved(never));
            QCOMPARE(ClockCode(*facade), code);
            for (const char *ip : {"ADC1", "SPIM", "USART1", "TMR1", "USB"})
                QCOMPARE(facade->GetIPClock(ip), never.GetIPClock(ip));
            QCOMPARE(facade->GetERTCClockSource(), never.GetERTCClockSource());
            QCOMPARE(facade->GetSystickDiv(), never.GetSystickDiv());
        }
        QVERIFY(!never.Page()->WidgetsPlaced());

        // Saved and reopened, shown or not.
        QFile saved(dir.filePath("again.VFBP"));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n" + Saved(never) + "\n</Root>\n").toUtf8());
        saved.close();
        VN48PLLConfig reopened, reopenedShown;
        reopenedShown.show();
        for (VN48PLLConfig *facade : {&reopened, &reopenedShown}) {
            facade->SetMCU(CHIP_C536E);
            facade->SetHextState(true, false);
            facade->LoadClockConfig(saved.fileName(), "VN48C536E");
        }
        QVERIFY(!reopened.Page()->WidgetsPlaced());
        QCOMPARE(Saved(reopened), Saved(never));
        QCOMPARE(Saved(reopenedShown), Saved(never));
        QCOMPARE(ClockCode(reopened), ClockCode(reopenedShown));

        // Seen at last, the late page shows what the early one shows.
        const QStringList shown = Shown(before.Page());
        QVERIFY(shown.size() > 100);
        QCOMPARE(Shown(after.Page()), shown);
        QCOMPARE(Shown(never.Page()), shown);
        QCOMPARE(Shown(reopened.Page()), Shown(reopenedShown.Page()));
        QVERIFY(messages.messages.isEmpty());
    }

    void relaysReachThePage()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        VN48MCUPLL *page = facade.Page();
        facade.SetHextState(true, true);
        QVERIFY(page->W<QLineEdit>("hext_LineEdit")->isEnabled());
        QVERIFY(page->GetIPClock("ADC1") == 0.0);
        facade.SetADC3Enable(true);
        QCOMPARE(page->GetIPClock("ADC1"), 20.0);
        facade.SetClockOutPin(4);
        QVERIFY(page->W<QRadioButton>("clkout_RadioButton_8")->isEnabled());
        // What the series lacks reaches nothing.
        facade.SetClockOut1Pin(0);
        facade.SetCAN1Enable(true);
        facade.SetUSBOTGFS1Enable(true);
        QVERIFY(!page->Model().usbEnabled);
        facade.SetUSBEnable(true);
        QVERIFY(page->Model().usbEnabled);
        QVERIFY(messages.messages.isEmpty());
    }

    void pageSignalsPassThrough()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        QSignalSpy changed(&facade, SIGNAL(SendClockChangedSignal()));
        QSignalSpy usb(&facade, SIGNAL(SendUSBClockSourceChangeSignal()));
        QSignalSpy errors(&facade, SIGNAL(SendClockHaveErrorSignal(bool)));
        auto *page = qobject_cast<VN48C536EPLL *>(facade.Page());
        facade.SetUSBEnable(true);
        QVERIFY(errors.count() >= 1);
        page->HandleTimeout();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(usb.count(), 1);
    }

    // Every series the database ships has a clock page of its own kind.
    void shippedSeriesHaveTheirOwnPage()
    {
        RecordingMessageService messages;
        VN48PLLConfig facade;
        const QStringList shipped =
            QDir(QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/device")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(shipped.contains("VN48C697"));
        for (const QString &series : shipped) {
            const ChipKind kind = ChipKindFromSeries(series);
            QVERIFY2(kind != CHIP_UNKNOWN, qPrintable(series));
            facade.SetMCU(kind);
            QVERIFY2(facade.Page(), qPrintable(series));
            QCOMPARE(facade.Page()->ChipKind(), int(kind));
        }
        QVERIFY(messages.messages.isEmpty());
    }

    // A generation run reads a copy of the page's model: later edits do not reach it.
    void snapshotHoldsACopyOfThePageModel()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        auto *mult = w.m_clockConfig->Page()->W<CustomComboBox1>("pllmult_ComboBox");
        mult->setCurrentIndex(28);
        const DesignSnapshot snapshot(w.Design(), w.PageRecords(), w.m_clockConfig->ClockModel(), w.ProjectOptions());
        QVERIFY(snapshot.Clock());
        QCOMPARE(snapshot.Clock()->sclk, 120.0);
        mult->setCurrentIndex(58);
        QCOMPARE(w.m_clockConfig->GetSclk(), 240.0);
        QCOMPARE(snapshot.Clock()->sclk, 120.0);
    }

    // Every text of every page the facade builds has its Chinese in the page class's own context.
    void everyPageTextIsTranslatedInItsPageContext()
    {
        RecordingMessageService messages;
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        VN48PLLConfig facade;
        int count = 0;
        const SeriesKind *kinds = SeriesKindTable(&count);
        int pagesWithTexts = 0;
        for (int i = 0; i < count; ++i) {
            facade.SetMCU(kinds[i].kind);
            if (!facade.Page())
                continue;
            const QByteArray context = facade.Page()->metaObject()->className();
            const QStringList texts = facade.Page()->TranslatableTexts();
            pagesWithTexts += texts.isEmpty() ? 0 : 1;
            for (const QString &text : texts) {
                const QString zh = chinese.translate(context, text.toUtf8());
                QVERIFY2(!zh.isEmpty() && zh != text, qPrintable(context + " \"" + text + "\""));
            }
        }
        QVERIFY(pagesWithTexts >= 1);
        QVERIFY(messages.messages.isEmpty());
    }

    // The window loads the clock element twice while opening; a replaced setting is named once,
    // after. A HEXT that is no number is among them, though it stands in its box as the file holds it.
    void badSettingIsNamedOnceAfterLoading()
    {
        QTemporaryDir dir;
        RecordingMessageService messages;
        VN48PLLConfig facade;
        facade.SetMCU(CHIP_C536E);
        const QString file = ClockFile(dir, "<hext>abc</hext><pllrcs>1</pllrcs><sclkselect>1</sclkselect>"
                                            "<pllmult>1</pllmult><ahbdiv>4</ahbdiv>");
        facade.LoadClockConfig(file, "VN48C536E");
        facade.LoadClockConfig(file, "VN48C536E");
        QVERIFY(messages.messages.isEmpty());
        // Named once the page is made (at its first tick at the latest).
        QTRY_COMPARE(messages.messages.size(), 1);
        QVERIFY(messages.texts().first().contains("pllmult: \"1\""));
        QCOMPARE(messages.texts().first().count(QRegExp("\\nhext[: ]")), 1);
        QVERIFY2(messages.texts().first().contains("\nhext: \"abc\" is not a value it can take; 8.000000 is used "
                                                   "instead."),
                 qPrintable(messages.texts().first()));
        QCOMPARE(facade.Page()->W<QLineEdit>("hext_LineEdit")->text(), QString("abc"));
        QCOMPARE(facade.GetHextClock(), 8.0);
        QCOMPARE(facade.GetClockModel()->ahbDiv, 4);
        QTest::qWait(1);
        QCOMPARE(messages.messages.size(), 1);
    }

    // Through the window: a design whose element holds a HEXT that is no number opens with it in
    // the box, the rest as saved, the tree on 8 MHz as the opening says and a save writes; the
    // check before generation refuses the text once the crystal's pins are on.
    void designWithABadHextOpens()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QString text;
        {
            QTranslator translator;
            FormConfiguration w;
            w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
            w.m_clockConfig->Page()->W<CustomComboBox1>("ahbdiv_ComboBox")->setCurrentIndex(1);
            QVERIFY(w.WriteDesignFile(dir.file("bad.VFBP")));
            QFile file(dir.file("bad.VFBP"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(file.readAll());
        }
        QVERIFY(text.contains("<hext>8.000000</hext>"));
        QFile out(dir.file("bad.VFBP"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.replace("<hext>8.000000</hext>", "<hext>abc</hext>").toUtf8());
        out.close();
        messages.messages.clear();

        FormConfiguration w;
        QVERIFY(w.OpenDesign(dir.file("bad.VFBP"), false));
        QCOMPARE(w.m_clockConfig->Page()->W<QLineEdit>("hext_LineEdit")->text(), QString("abc"));
        QTest::qWait(20);
        QCOMPARE(messages.texts(), QStringList{"The clock configuration of the design file holds settings that cannot "
                                               "be used:\nhext: \"abc\" is not a value it can take; 8.000000 is "
                                               "used instead."});
        QCOMPARE(w.m_clockConfig->GetHextClock(), 8.0);
        QCOMPARE(w.m_clockConfig->GetClockModel()->ahbDiv, 2);
        QCOMPARE(w.m_clockConfig->GetSclk(), 240.0);
        QVERIFY(w.WriteDesignFile(dir.file("saved.VFBP")));
        QFile saved(dir.file("saved.VFBP"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("<hext>8.000000</hext>"));
        w.m_clockConfig->SetHextState(true, false);
        QVERIFY(!w.m_clockConfig->CheckClockConfig());
        QVERIFY(messages.texts().last().startsWith("hext input error!"));
        QCOMPARE(w.m_clockConfig->Page()->W<QLineEdit>("hext_LineEdit")->text(), QString("abc"));
    }
};

FORGE_TEST_CLASS(TestClockFacade)
#include "tst_ClockFacade.moc"
