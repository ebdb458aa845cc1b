// A page first shown straight after New, before the clock page's first tick and the window's
// idle-time work, shows what it shows when first shown after them; and a press of "Code View"
// waits for none of that work.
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
