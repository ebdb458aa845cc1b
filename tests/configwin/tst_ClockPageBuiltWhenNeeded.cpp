#include "ClockPageDump.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "app/FormConfiguration.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "widgets/CustomComboBox1.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

enum class Steps { None, Peripherals, Reset, Reopened };

// How the clock page of a run comes to be: built with the design as it used to be, shown at
// once after New, built when shown at the end, or built by the save and the code run of a
// design whose clock page was never shown.
enum class Build { WithDesign, ShownAtOnce, WhenShown, ForTheFile };

// HEXT on a crystal, an ADC input and a serial port: the clock page hears of each.
void PeripheralSteps(FormConfiguration &w)
{
    ProComboBox *hext = windowsteps::Page(w, "CRM")->ModeComboBox("HEXT");
    QVERIFY(hext);
    hext->setCurrentIndex(2);   // crystal
    ProCheckBox *in0 = windowsteps::Page(w, "ADC1")->ModeCheckBox("IN0");
    QVERIFY(in0);
    in0->setChecked(true);
    QVERIFY(windowsteps::ChooseMode(w, "USART1", "Mode", "Asynchronous"));
}

QString ClockCode(const VN48PLLConfig *facade)
{
    QFile file(":/srcode/VN48C536E_539/vn48c536e_539_fb_config.c");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString code = QString::fromUtf8(file.readAll());
    if (!facade->GenerateClockConfig(code))
        return QString();
    return code;
}

// Everything the run ends with: the clock page shown, widget by widget, the window's Tab
// order and clock mark, the clocks others read, the messages, the design file and the code.
struct Outcome {
    QStringList shown;
    QStringList tabOrder;
    QStringList clocks;
    QStringList messages;
    QByteArray design;
    QString code;
};

} // namespace

// The clock page of a new design is built when first needed; built then, it shows and keeps
// what the page built with the design shows and keeps.
class TestClockPageBuiltWhenNeeded : public QObject
{
    Q_OBJECT

    QString reopenPath;
    std::unique_ptr<TempProgramDir> dir;

    static void NewDesign(FormConfiguration &w)
    {
        w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
        w.show();
    }

    static void ShowClock(FormConfiguration &w) { w.m_clockConfigButton->click(); }
    static void ShowPins(FormConfiguration &w) { w.m_pinConfigButton->click(); }

    void Run(Steps steps, Build build, const QString &savedAs, Outcome &out)
    {
        RecordingMessageService messages;
        VN48PLLConfig::SetPageBuiltWhenNeeded(build != Build::WithDesign);
        FormConfiguration w;
        if (steps == Steps::Reopened) {
            const bool opened = w.OpenDesign(reopenPath, true);
            VN48PLLConfig::SetPageBuiltWhenNeeded(true);
            QVERIFY(opened);
            w.show();
        } else {
            NewDesign(w);
        }
        VN48PLLConfig::SetPageBuiltWhenNeeded(true);
        if (build == Build::ShownAtOnce) {
            ShowClock(w);
            ShowPins(w);
        }
        if (steps == Steps::Peripherals || steps == Steps::Reset)
            PeripheralSteps(w);
        if (steps == Steps::Reset)
            w.AllConfigReset();
        QTest::qWait(600);
        VN48PLLConfig *clock = w.m_clockConfig;
        if (build == Build::WhenShown) {
            // Nothing of the steps needed the page: the HEXT, ADC and reset relays build it.
            QCOMPARE(clock->PageBuilt(), steps != Steps::None);
            ShowClock(w);
        }
        out.clocks << QString::number(clock->GetSclk()) << QString::number(clock->GetIPClock("USART1"))
                   << QString::number(clock->GetIPClock("ADC1")) << QString::number(clock->GetAPB1Div())
                   << clock->GetADCDiv() << clock->GetUSBClockSource() << clock->GetERTCClockSource()
                   << (w.m_clockConfigButton->icon().isNull() ? "no mark" : "marked");
        out.design = windowsteps::SavedWithoutLocation(w, savedAs);
        out.code = ClockCode(clock);
        ShowClock(w);
        QVERIFY2(clock->isVisible(), "");
        out.shown = ClockFacadeDump(clock);
        out.tabOrder = VisibleTabOrder(&w);
        out.messages = messages.texts();
    }

private slots:
    void initTestCase()
    {
        dir.reset(new TempProgramDir(TempProgramDir::WithShippedDatabase));
        // A design whose clock settings are not the defaults: HEXT into the PLL, dividers changed.
        RecordingMessageService messages;
        FormConfiguration w;
        NewDesign(w);
        PeripheralSteps(w);
        ShowClock(w);
        VN48MCUPLL *page = w.m_clockConfig->Page();
        QVERIFY(page);
        page->W<QRadioButton>("pllrcs_RadioButton_0")->setChecked(true);
        page->W<CustomComboBox1>("pllmult_ComboBox")->setCurrentIndex(10);
        page->W<CustomComboBox1>("ahbdiv_ComboBox")->setCurrentIndex(1);
        page->W<CustomComboBox1>("apb1div_ComboBox")->setCurrentIndex(2);
        page->W<QRadioButton>("rtcsel_RadioButton_2")->setChecked(true);
        reopenPath = dir->file("reopen/design.VFBP");
        QVERIFY(QDir(dir->path()).mkpath("reopen"));
        QVERIFY(w.WriteDesignFile(reopenPath));
        QVERIFY(messages.messages.isEmpty());
    }

    void cleanupTestCase() { dir.reset(); }

    // After New the clock page and its tool bar wait; shown, they are there.
    void waitsUntilShown()
    {
        RecordingMessageService messages;
        FormConfiguration w;
        NewDesign(w);
        VN48PLLConfig *clock = w.m_clockConfig;
        QVERIFY(clock->HasPage());
        QVERIFY(!clock->PageBuilt());
        QVERIFY(clock->findChildren<VN48MCUPLL *>().isEmpty());
        QVERIFY(clock->findChildren<QToolBar *>().isEmpty());
        QVERIFY(clock->findChildren<QWidget *>().isEmpty());
        QVERIFY(w.m_clockConfigButton->icon().isNull());
        QTest::qWait(600);
        QVERIFY(!clock->PageBuilt());
        ShowClock(w);
        QVERIFY(clock->PageBuilt());
        QCOMPARE(clock->findChildren<VN48MCUPLL *>().size(), 1);
        QVERIFY(clock->Page()->isVisible());
        QVERIFY(clock->Page()->WidgetsPlaced());
        QVERIFY(clock->ToolBarBox()->isVisible());
        QVERIFY(messages.messages.isEmpty());
    }

    void sameAsBuiltWithTheDesign_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("new") << int(Steps::None);
        QTest::newRow("peripheral clocks") << int(Steps::Peripherals);
        QTest::newRow("reset") << int(Steps::Reset);
        QTest::newRow("reopened") << int(Steps::Reopened);
    }

    // The same steps with the clock page built with the design, shown at once, or built when
    // shown at the end: the same page, Tab order, clocks, messages, design file and code.
    void sameAsBuiltWithTheDesign()
    {
        QFETCH(int, steps);
        const Steps s = Steps(steps);
        QVERIFY(QDir(dir->path()).mkpath("with") && QDir(dir->path()).mkpath("once")
                && QDir(dir->path()).mkpath("late") && QDir(dir->path()).mkpath("file"));
        Outcome with, once, late, file, fresh;
        Run(s, Build::WithDesign, dir->file("with/design.VFBP"), with);
        Run(s, Build::ShownAtOnce, dir->file("once/design.VFBP"), once);
        Run(s, Build::WhenShown, dir->file("late/design.VFBP"), late);
        Run(s, Build::ForTheFile, dir->file("file/design.VFBP"), file);
        QVERIFY(with.shown.size() > 100);
        QVERIFY(!with.code.isEmpty());
        QVERIFY(with.design.contains("<ClockConfiguration>"));
        if (s == Steps::Reopened) {
            Run(Steps::None, Build::WithDesign, dir->file("with/design.VFBP"), fresh);
            QVERIFY(with.clocks != fresh.clocks);
        }
        for (const Outcome *other : {&once, &late, &file}) {
            QCOMPARE(other->shown, with.shown);
            QCOMPARE(other->tabOrder, with.tabOrder);
            QCOMPARE(other->clocks, with.clocks);
            QCOMPARE(other->messages, with.messages);
            QCOMPARE(other->design, with.design);
            QCOMPARE(other->code, with.code);
        }
    }
};

FORGE_TEST_CLASS(TestClockPageBuiltWhenNeeded)
#include "tst_ClockPageBuiltWhenNeeded.moc"
