#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/GPIO_Configuration.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "widgets/CustomTabWidget.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

namespace {

using Col = GPIOSettingWidget::Column;

// A new design on the 48-pin device; `early` builds every GPIO table at once, as the program
// did before the tables waited for their tab.
struct Window {
    explicit Window(bool early)
    {
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        if (early) {
            for (GPIOSettingWidget *table : Tables())
                table->Table();
        }
    }
    QList<GPIOSettingWidget *> Tables() const
    {
        QList<GPIOSettingWidget *> tables = {w.m_gpioPage->GpioTable()};
        for (IP_ModeAndConfiguration *p : w.m_ipPages)
            if (p->GetGPIOSettingWidget())
                tables << p->GetGPIOSettingWidget();
        return tables;
    }
    IP_ModeAndConfiguration *page(const QString &name) const { return windowsteps::Page(w, name); }
    void choose(const QString &pageName, const QString &selector, const QString &modeName)
    {
        QVERIFY2(windowsteps::ChooseMode(w, pageName, selector, modeName), qPrintable(pageName + " " + modeName));
    }
    bool assign(int pinNumber, const QString &pin, const QString &signal)
    {
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pinNumber);
        CustomPinAction *action = item ? item->FindAction(pin, signal) : nullptr;
        if (!action)
            return false;
        action->trigger();
        return true;
    }
    // The user's edit of a cell of the GPIO page's table.
    void edit(const QString &pin, int column, const QString &text)
    {
        QTableWidget *t = w.m_gpioPage->GpioTable()->Table();
        for (int line = 0; line < t->rowCount(); ++line) {
            if (t->item(line, Col::PinNameColumn)->text() == pin) {
                w.m_gpioPage->GpioTable()->TableLineClickedSlot(line, column);
                t->item(line, column)->setText(text);
                return;
            }
        }
        QFAIL(qPrintable("no line of " + pin));
    }
    // The design file written, without the lines naming the file and its folder.
    QByteArray saved(const QString &name) { return windowsteps::SavedWithoutLocation(w, dir.file(name)); }
    // Every GPIO table as the user sees it: lines cell by cell, selection and whether it shows.
    QStringList shown() const
    {
        QStringList shown;
        for (GPIOSettingWidget *table : Tables()) {
            const QTableWidget *t = table->Table();
            shown << table->OwnerInstanceName() + (t->isHidden() ? " hidden" : " shown");
            for (int r = 0; r < t->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < t->columnCount(); ++c)
                    cells << t->item(r, c)->text();
                shown << cells.join('|');
            }
            QStringList selected;
            for (const QModelIndex &index : t->selectionModel()->selectedRows())
                selected << QString::number(index.row());
            shown << "selected " + selected.join(',');
        }
        return shown;
    }

    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    QTranslator translator;
    FormConfiguration w;
};

// What both windows go through: modes chosen, a GPIO pin, settings and a label set on the GPIO
// page, one peripheral page reset.
void Drive(Window &s)
{
    s.choose("USART1", "Mode", "Asynchronous");
    s.choose("USART2", "Mode", "Asynchronous");
    QVERIFY(s.assign(26, "PB13", "GPIO_Output"));
    s.edit("PA9", Col::PullColumn, "Pull-up");
    s.edit("PA2", Col::DriveColumn, "Moderate");
    s.edit("PB13", Col::LabelColumn, "LED");
    s.messages.answers.enqueue(QMessageBox::Yes);
    s.page("USART2")->ResetConfigurationClickedSlot();
}

} // namespace

// The GPIO tables of a design are built when their tab is first shown; what they show and what
// the design keeps is the same as when they were built with their pages.
class TestGPIOTableBuild : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_english.Begin(); }
    void cleanup() { m_english.End(); }

    // After New and the pages' rules at work, no GPIO table is built; selecting a peripheral and
    // its GPIO tab builds that one table.
    void builtWhenItsTabIsShown()
    {
        Window s(false);
        for (GPIOSettingWidget *table : s.Tables())
            QVERIFY2(!table->IsTableBuilt(), qPrintable(table->OwnerInstanceName()));
        s.choose("USART1", "Mode", "Asynchronous");
        QVERIFY(s.assign(26, "PB13", "GPIO_Output"));
        GPIOSettingWidget *usart = s.page("USART1")->GetGPIOSettingWidget();
        QVERIFY(usart->HasSignal("USART1_TX"));
        for (GPIOSettingWidget *table : s.Tables())
            QVERIFY2(!table->IsTableBuilt(), qPrintable(table->OwnerInstanceName()));

        s.w.show();
        s.w.GetSelectIPName("USART1");
        CustomTabWidget *tabs = s.page("USART1")->TabWidget();
        int gpioTab = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == "GPIO Settings")
                gpioTab = i;
        QVERIFY(gpioTab >= 0);
        tabs->setCurrentIndex(gpioTab);
        QVERIFY(usart->IsTableBuilt());
        QTableWidget *t = usart->findChild<QTableWidget *>();
        QVERIFY(t && t->isVisible());
        QStringList pins;
        for (int r = 0; r < t->rowCount(); ++r)
            pins << t->item(r, Col::PinNameColumn)->text();
        QCOMPARE(pins, (QStringList{"PA9", "PA10"}));
        int built = 0;
        for (GPIOSettingWidget *table : s.Tables())
            built += table->IsTableBuilt() ? 1 : 0;
        QCOMPARE(built, 1);
    }

    // The same steps in a window whose tables were built at once and in one whose tables wait:
    // the same design file, the same tables, and the same again after saving and reopening.
    void sameTablesAndDesignEitherWay()
    {
        Window early(true);
        Window late(false);
        Drive(early);
        Drive(late);
        QVERIFY(!late.page("USART1")->GetGPIOSettingWidget()->IsTableBuilt());
        QVERIFY(!late.page("USART2")->GetGPIOSettingWidget()->IsTableBuilt());
        const QByteArray file = early.saved("early.VFBP");
        QVERIFY(file.contains("GPIO_PULL_UP"));
        QCOMPARE(late.saved("late.VFBP"), file);
        const QStringList shown = early.shown();
        QVERIFY(shown.contains("PA9|USART1_TX|n/a|Push Pull|Pull-up|Multiplexed|Stronger||Y"));
        // The USART2 page's reset, made while its table waited, undid the drive set on PA2.
        QVERIFY(shown.contains("PA2|USART2_TX|n/a|Push Pull|No pull|Multiplexed|Stronger||N"));
        QCOMPARE(late.shown(), shown);

        // Reopened, the tables wait again and then show what was saved.
        Window reopened(false);
        QVERIFY(reopened.w.OpenDesign(early.dir.file("early.VFBP"), true));
        QVERIFY(reopened.messages.messages.isEmpty());
        for (GPIOSettingWidget *table : reopened.Tables())
            QVERIFY2(!table->IsTableBuilt(), qPrintable(table->OwnerInstanceName()));
        QCOMPARE(reopened.saved("again.VFBP"), file);
        QStringList lines = reopened.shown();
        QStringList expected = shown;
        // A reopened design selects nothing.
        lines.replaceInStrings(QRegularExpression("^selected .*"), "selected");
        expected.replaceInStrings(QRegularExpression("^selected .*"), "selected");
        QCOMPARE(lines, expected);
    }

    // Built when its tab shows, the table has the place, frame, font, colours and column widths
    // it had when it was built with its page.
    void sameLookWhenShown()
    {
        QStringList looks;
        for (const bool early : {true, false}) {
            Window s(early);
            s.choose("USART1", "Mode", "Asynchronous");
            s.w.show();
            s.w.GetSelectIPName("USART1");
            CustomTabWidget *tabs = s.page("USART1")->TabWidget();
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == "GPIO Settings")
                    tabs->setCurrentIndex(i);
            QApplication::processEvents();
            GPIOSettingWidget *gpio = s.page("USART1")->GetGPIOSettingWidget();
            QTableWidget *t = gpio->Table();
            QString look;
            QDebug(&look) << gpio->geometry() << t->geometry() << t->viewport()->geometry() << t->frameWidth()
                          << t->contentsMargins() << t->horizontalHeader()->height() << t->font()
                          << t->palette().color(QPalette::Base) << t->rowHeight(0) << t->isVisible();
            for (int c = 0; c < t->columnCount(); ++c)
                look += QStringLiteral(" %1").arg(t->columnWidth(c));
            looks << look;
        }
        QCOMPARE(looks.at(1), looks.at(0));
    }

private:
    EnglishForEachCase m_english;
};

FORGE_TEST_CLASS(TestGPIOTableBuild)
#include "tst_GPIOTableBuild.moc"
