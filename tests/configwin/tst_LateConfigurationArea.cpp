#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "diagrams/ConfigurationDiagram.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProComboBox.h"
#include "widgets/CustomTabWidget.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTranslator>

namespace {

// A new 100-pin design; `early` builds every page's configuration area at once, as the program
// did when the pages were made.
struct Window : windowsteps::NewDesignWindow {
    explicit Window(bool early) : early(early)
    {
        if (early)
            BuildAll();
    }
    void BuildAll()
    {
        for (IP_ModeAndConfiguration *p : w.m_ipPages)
            p->EnsureConfigurationArea();
    }
    int Built() const
    {
        int built = 0;
        for (IP_ModeAndConfiguration *p : w.m_ipPages)
            built += p->IsConfigurationAreaBuilt() ? 1 : 0;
        return built;
    }
    // Mode selectors of every page that have made their pop-up lists.
    int ListsMade() const
    {
        int made = 0;
        for (IP_ModeAndConfiguration *p : w.m_ipPages)
            for (ProComboBox *combo : p->findChildren<ProComboBox *>())
                made += combo->HasList() ? 1 : 0;
        return made;
    }
    // Every page's configuration area as the user sees it (building the late ones).
    QStringList shown() const
    {
        QStringList shown;
        for (IP_ModeAndConfiguration *p : w.m_ipPages) {
            shown << p->GetInstanceName();
            if (QLabel *note = p->AnnotationLabel())
                shown << QString("note %1 %2 %3 %4")
                             .arg(note->text())
                             .arg(note->isHidden())
                             .arg(note->wordWrap())
                             .arg(note->minimumWidth());
            if (QPushButton *reset = p->ResetButton())
                shown << QString("reset %1 %2 %3").arg(reset->text()).arg(reset->isHidden()).arg(reset->width());
            if (CustomTabWidget *tabs = p->TabWidget()) {
                QStringList texts;
                for (int i = 0; i < tabs->count(); ++i)
                    texts << tabs->tabText(i) + (tabs->tabIcon(i).isNull() ? "" : " (!)");
                shown << QString("tabs %1 current %2").arg(texts.join(',')).arg(tabs->currentIndex());
            }
            if (auto *diagram = qobject_cast<ConfigurationDiagram *>(p->Diagram()))
                shown << QString("diagram %1 %2").arg(diagram->ValuesText()).arg(diagram->isHidden());
        }
        return shown;
    }

    bool early;
};

// Mode choices, a parameter edit, a reset and a language switch, made while the areas wait.
void Drive(Window &s)
{
    s.check("TMR1", "Activated");
    s.page("TMR1")->ParamPanel()->ApplySavedParams({{"Period", "1000"}});
    s.check("TMR2", "Activated");
    s.choose("TMR2", "Subordinate mode", "Reset Mode");   // the note asks for the input
    s.choose("USART1", "Mode", "Asynchronous");
    s.choose("USART2", "Mode", "Asynchronous");
    s.page("USART2")->ResetPage();
    s.check("WDT", "Activated");
    s.choose("SPI1", "Mode", "Full-Duplex Master");
    SetUiLanguageFlag(1);
    for (IP_ModeAndConfiguration *p : s.w.m_ipPages)
        p->Retranslate();
}

} // namespace

// A peripheral page's configuration area (its note, reset button, tabs and diagram) is built
// when the page is first shown; until then the page keeps what the area shows.
class TestLateConfigurationArea : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    void builtWhenThePageIsShown()
    {
        Window s(false);
        QCOMPARE(s.Built(), 0);
        // No mode selector of a page not yet shown has made its pop-up list.
        QCOMPARE(s.ListsMade(), 0);
        // A page with nothing chosen leaves its options' looks to its first showing, however
        // often the default modes of other pages grant and withdraw.
        QCOMPARE(s.page("USART2")->AvailabilityRefreshes(), 0);
        // Nor a parameter list its fold menu.
        for (IP_ModeAndConfiguration *p : s.w.m_ipPages)
            QVERIFY2(!p->ParamPanel() || p->ParamPanel()->findChildren<QMenu *>().isEmpty(), qPrintable(p->GetInstanceName()));
        // The parameters, which save and the generators read, are there from the start.
        QVERIFY(s.page("USART1")->ParamPanel());
        s.choose("USART1", "Mode", "Asynchronous");
        QVERIFY(!s.page("USART1")->GetParamList().isEmpty());
        QCOMPARE(s.Built(), 0);
        s.w.GetSelectIPName("USART1");
        QVERIFY(s.page("USART1")->IsConfigurationAreaBuilt());
        QCOMPARE(s.Built(), 1);
        QVERIFY(s.page("USART1")->ResetButton()->isVisible());
        QCOMPARE(s.page("USART1")->TabWidget()->tabText(0), QString("Parameters Settings"));
        // Shown, the selectors still wait for their lists until one pops up.
        QCOMPARE(s.ListsMade(), 0);
        ProComboBox *mode = s.page("USART1")->ModeComboBox("Mode");
        QVERIFY(mode);
        mode->showPopup();
        QVERIFY(mode->HasList());
        mode->hidePopup();
        QCOMPARE(s.ListsMade(), 1);
    }

    // The same steps on areas built at once and on areas built afterwards: the same notes,
    // buttons, tabs and diagrams, the same design file, and the same after reopening it.
    void sameAreaEarlyOrLate()
    {
        Window early(true);
        Window late(false);
        Drive(early);
        Drive(late);
        QCOMPARE(late.Built(), 0);
        const QStringList shown = early.shown();
        QVERIFY(shown.contains("diagram 240000000Hz | 0 | 1000 | 239760.240Hz 0"));   // the edited period
        QVERIFY(!shown.filter(QRegularExpression("^note .+ 0 0 0$")).isEmpty());   // TMR2's prompt
        QCOMPARE(late.shown(), shown);
        SetUiLanguageFlag(0);
        const QByteArray file = early.saved("early.VFBP");
        QCOMPARE(late.saved("late.VFBP"), file);

        Window reopenedEarly(false);
        QVERIFY(reopenedEarly.w.OpenDesign(early.dir.file("early.VFBP"), true));
        reopenedEarly.BuildAll();
        Window reopenedLate(false);
        QVERIFY(reopenedLate.w.OpenDesign(early.dir.file("early.VFBP"), true));
        QCOMPARE(reopenedLate.Built(), 0);
        QCOMPARE(reopenedLate.shown(), reopenedEarly.shown());
        QCOMPARE(reopenedLate.saved("again.VFBP"), file);
    }

    // Built late, the area's buttons keep their place in the Tab order: the configuration
    // button right after the mode selectors, the reset button and the tabs after the parameters.
    void keepsTheTabOrder()
    {
        Window s(false);
        s.check("TMR1", "Activated");
        s.w.show();
        s.w.GetSelectIPName("TMR1");
        const QStringList order = windowsteps::FocusOrder(s.page("TMR1"));
        const int config = order.indexOf("Configuration");
        QVERIFY2(config > 0, qPrintable(order.join('|')));
        QCOMPARE(order.at(config - 1), s.page("TMR1")->GetCheckBoxList().last()->Name);
        QCOMPARE(order.at(config + 1), QString("parameters"));
        QCOMPARE(order.at(config + 2), QString("Reset Configuration"));
        QCOMPARE(order.at(config + 3), QString("Parameters Settings"));
        // The mode area, built on the first show too, comes before its selectors.
        QCOMPARE(order.mid(0, 2), QStringList({"Mode", "scroll"}));
        QCOMPARE(order.at(2), s.page("TMR1")->GetCheckBoxList().first()->Name);
    }
};

FORGE_TEST_CLASS(TestLateConfigurationArea)
#include "tst_LateConfigurationArea.moc"
