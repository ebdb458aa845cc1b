// A page first shown straight after New, before the clock page's first tick and the window's
// idle-time work, or in the middle of that work, shows what it shows when first shown after it; and
// a press of "Code View" waits for none of that work.
#include "NvicTableDump.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "diagrams/ConfigurationDiagram.h"
#include "output/codeview/FormCodeView.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/IdleSteps.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// What the page shows: each widget the user can see, with its text, choice or state, in the order
// of the widget tree, and the diagram's values.
QStringList Look(QWidget *page)
{
    QStringList look;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(page))
            continue;
        QString state;
        if (auto *label = qobject_cast<QLabel *>(widget))
            state = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            state = button->text() + (button->isCheckable() ? QString(" checked %1").arg(button->isChecked()) : "");
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            state = combo->currentText() + QString(" of %1").arg(combo->count());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            state = edit->text();
        else if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            state = QString("tab %1 of %2").arg(tabs->currentIndex()).arg(tabs->count());
        else
            continue;
        look << QString("%1 %2: %3 enabled %4")
                    .arg(widget->metaObject()->className(), widget->objectName(), state)
                    .arg(widget->isEnabled());
    }
    if (auto *diagram = qobject_cast<ConfigurationDiagram *>(static_cast<IP_ModeAndConfiguration *>(page)->Diagram()))
        look << "diagram " + diagram->ValuesText();
    return look;
}

// The clock page's widgets where the user sees them: each with its place on the drawing, size and
// text or choice.
QStringList ClockLook(VN48MCUPLL *page)
{
    QStringList look;
    for (const QString &name : page->WidgetNames()) {
        QWidget *w = page->Widget(qPrintable(name));
        QString value;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            value = edit->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            value = label->text();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            value = combo->currentText();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            value = QString("checked %1").arg(button->isChecked());
        const QGraphicsProxyWidget *proxy = w->parentWidget() ? w->parentWidget()->graphicsProxyWidget() : nullptr;
        look << QString("%1 at %2,%3 %4x%5 visible %6 enabled %7: %8")
                    .arg(name)
                    .arg(proxy ? proxy->pos().x() : -1)
                    .arg(proxy ? proxy->pos().y() : -1)
                    .arg(w->width())
                    .arg(w->height())
                    .arg(w->isVisible())
                    .arg(w->isEnabled())
                    .arg(value);
    }
    look.sort();
    return look;
}

// What of a look the user sees: the closed bus lists are left out.
QStringList Seen(const QStringList &look)
{
    QStringList seen;
    for (const QString &widget : look)
        if (widget.contains(" visible 1 "))
            seen << widget;
    return seen;
}

// The page's look when first shown: what its first paint shows, then, once the closed bus
// lists are made right after that paint, the whole look.
QStringList FirstLook(VN48MCUPLL *page)
{
    const QStringList atShow = ClockLook(page);
    [&] { QTRY_VERIFY_WITH_TIMEOUT(page->WidgetsPlaced(), 5000); }();
    const QStringList look = ClockLook(page);
    if (Seen(atShow) != Seen(look))
        return atShow;
    return look;
}

struct C652Window : windowsteps::NewDesignWindow {
    C652Window() : NewDesignWindow("VN48C652", "VN48C652VGT7", "LQFP100") { w.show(); }
    // The clock page's first tick and every step the window left for idle time, over.
    void AfterIdleTime()
    {
        w.m_idleSteps->RunAll();
        QTRY_VERIFY_WITH_TIMEOUT(w.m_clockConfig->Page() && w.m_clockConfig->Page()->WidgetsPlaced(), 5000);
        w.m_idleSteps->RunAll();
    }
    QStringList Shown(const QString &name)
    {
        w.GetSelectIPName(name);
        return Look(page(name));
    }
};

} // namespace

class TestFirstShowing : public QObject
{
    Q_OBJECT
private slots:
    // The kinds of diagram a new window's first clicks find, each on its first page.
    void diagramPageAtOnceOrAfterIdleTime_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"CAN1", "I2C1", "SPI2", "TMR1"})
            QTest::newRow(page) << page;
    }
    void diagramPageAtOnceOrAfterIdleTime()
    {
        QFETCH(QString, page);
        C652Window atOnce;
        QVERIFY(atOnce.page(page));
        QVERIFY(!atOnce.w.m_idleSteps->IsEmpty());
        const QStringList first = atOnce.Shown(page);
        QVERIFY2(first.filter("diagram ").size() == 1, qPrintable(first.join('\n')));
        // Once the clock has told the pages its values, the page still shows what it showed.
        atOnce.AfterIdleTime();
        QCOMPARE(Look(atOnce.page(page)), first);

        C652Window later;
        later.AfterIdleTime();
        QCOMPARE(later.Shown(page), first);
    }

    // Shown while the window prepares it in idle time (begun, a few of its widgets made; made, a
    // few of its drawing's widgets placed), the clock page shows what it shows when first shown at
    // once or once prepared.
    void clockPageMidwayThroughItsPreparation()
    {
        C652Window atOnce;
        atOnce.w.ClockConfig_PushButton_Clicked();
        QVERIFY(atOnce.w.m_clockConfig->isVisible());
        const QStringList first = FirstLook(atOnce.w.m_clockConfig->Page());
        QVERIFY(first.size() > 50);
        QVERIFY(atOnce.w.m_clockConfig->Page()->WidgetsPlaced());

        C652Window begun;
        QVERIFY(begun.w.m_clockConfig->MakePageInSlice(0));   // the page begun
        QVERIFY(begun.w.m_clockConfig->MakePageInSlice(0));   // a row of its widgets
        begun.w.ClockConfig_PushButton_Clicked();
        QCOMPARE(FirstLook(begun.w.m_clockConfig->Page()), first);

        C652Window midway;
        QVERIFY(midway.w.m_clockConfig->PrepareInSlices());   // the page begun, made when asked for
        QVERIFY(!midway.w.m_clockConfig->Page()->WidgetsPlaced());
        midway.w.m_clockConfig->PrepareInSlices();           // a slice of its widgets
        midway.w.ClockConfig_PushButton_Clicked();
        QCOMPARE(FirstLook(midway.w.m_clockConfig->Page()), first);

        C652Window prepared;
        while (prepared.w.m_clockConfig->PrepareInSlices()) {
        }
        QVERIFY(prepared.w.m_clockConfig->Page()->WidgetsPlaced());
        prepared.w.ClockConfig_PushButton_Clicked();
        QCOMPARE(FirstLook(prepared.w.m_clockConfig->Page()), first);
    }

    // The NVIC page shown while its table is built a few rows at a time shows the same table as
    // one built at its first showing.
    void nvicPageMidwayThroughItsRows()
    {
        C652Window atOnce;
        atOnce.w.GetSelectIPName("NVIC");
        const QStringList rows = NvicTableDump(atOnce.w.m_nvicPage->GetNVICSettings());

        C652Window midway;
        QVERIFY(midway.w.m_nvicPage->BuildWhileHidden(FormConfiguration::NvicRowsPerStep));   // the table
        QVERIFY(midway.w.m_nvicPage->BuildWhileHidden(FormConfiguration::NvicRowsPerStep));   // its first rows
        midway.w.GetSelectIPName("NVIC");
        QCOMPARE(NvicTableDump(midway.w.m_nvicPage->GetNVICSettings()), rows);
    }

    // An edit straight after New that refreshes the hidden interrupt table makes none of its rows
    // (the page makes those in its view when shown, or idle time does); shown, the page has them,
    // and the same table as a page built at its first showing.
    void nvicRowsWaitForTheShowing()
    {
        C652Window atOnce;
        atOnce.w.GetSelectIPName("NVIC");
        const QStringList rows = NvicTableDump(atOnce.w.m_nvicPage->GetNVICSettings());

        C652Window s;
        NVIC_Settings *table = s.w.m_nvicPage->GetNVICSettings();
        const auto built = [table] {
            int n = 0;
            for (int row = 0; row < table->InterruptList().size(); ++row)
                n += table->IsRowBuilt(row) ? 1 : 0;
            return n;
        };
        QVERIFY(s.w.m_nvicPage->BuildWhileHidden(FormConfiguration::NvicRowsPerStep));   // the table
        QVERIFY(table->IsBuilt());
        QCOMPARE(built(), 0);
        table->RefreshTable();
        QCOMPARE(built(), 0);
        s.w.GetSelectIPName("NVIC");
        QVERIFY(built() > 0);
        QCOMPARE(NvicTableDump(table), rows);
    }

    // The first press, straight after New, shows the code without running the work queued for idle
    // time (the interrupt table is built later), and that work goes on afterwards.
    void codeViewPressWaitsForNoIdleWork()
    {
        C652Window s;
        NVIC_Settings *table = s.w.m_nvicPage->GetNVICSettings();
        QVERIFY(!table->IsBuilt());
        s.w.m_codeViewButton->click();
        QVERIFY2(s.messages.texts().isEmpty(), qPrintable(s.messages.texts().join('\n')));
        QVERIFY(s.w.m_codeView && s.w.m_codeView->isVisible());
        QCOMPARE(s.w.m_codeView->Tabs()->tabText(0), QString("main.c"));
        QVERIFY(!table->IsBuilt());
        QTRY_VERIFY(s.w.m_idleSteps->IsEmpty());
        QVERIFY(table->IsBuilt());
    }
};

FORGE_TEST_CLASS(TestFirstShowing)
#include "tst_FirstShowing.moc"
