#include "ParamListDump.h"
#include "FileTree.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockTreeModel.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/families/FamilyGenerators.h"
#include "design/DesignSnapshot.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "widgets/CustomTabWidget.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// A new 100-pin design; `listsAtOnce` makes every parameter list with its panel, as the program
// did when the panel was the list.
struct Window {
    explicit Window(bool listsAtOnce)
    {
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        if (listsAtOnce)
            MakeLists();
    }
    void MakeLists()
    {
        for (IP_ModeAndConfiguration *p : w.m_ipPages)
            if (p->ParamPanel())
                p->ParamPanel()->List();
    }
    int ListsMade() const
    {
        int made = 0;
        for (IP_ModeAndConfiguration *p : w.m_ipPages)
            made += p->findChildren<ParamGroupList *>().size();
        return made;
    }
    IP_ModeAndConfiguration *page(const QString &name) const { return windowsteps::Page(w, name); }
    void choose(const QString &pageName, const QString &selector, const QString &modeName)
    {
        QVERIFY2(windowsteps::ChooseMode(w, pageName, selector, modeName), qPrintable(pageName + " " + modeName));
    }
    void check(const QString &pageName, const QString &box, bool on = true)
    {
        QVERIFY2(page(pageName)->ModeCheckBox(box), qPrintable(pageName + " " + box));
        page(pageName)->ModeCheckBox(box)->setChecked(on);
    }
    // Every page's list, status and parameters, and its lamp.
    QStringList shown() const
    {
        QStringList shown;
        for (IP_ModeAndConfiguration *p : w.m_ipPages) {
            if (!p->ParamPanel())
                continue;
            shown << p->GetInstanceName() << ParamListDump(p->ParamPanel());
            shown << QString("lamp %1").arg(int(p->GetIPStatus()));
        }
        return shown;
    }
    void generate(const QString &out)
    {
        ClockTreeModel clock(CHIP_C536E);
        const DesignSnapshot snapshot(w.Design(), w.PageRecords(), &clock, w.ProjectOptions());
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
        snapshot.FillGenerator(generator.get());
        QVERIFY2(generator->Generate(out), qPrintable(generator->Failure().file + " " + generator->Failure().step));
    }

    QTranslator translator;
    FormConfiguration w;
};

// Modes chosen, parameters edited and a page reset while the pages are hidden.
void Drive(Window &s)
{
    s.choose("USART1", "Mode", "Asynchronous");
    s.choose("USART2", "Mode", "Asynchronous");
    s.page("USART2")->ResetPage();
    s.choose("USART3", "Mode", "Asynchronous");
    s.choose("SPI1", "Mode", "Full-Duplex Master");
    s.check("TMR1", "Activated");
    s.page("TMR1")->ParamPanel()->ApplySavedParams({{"Period", "1000"}});
    s.check("CAN1", "Activated");
    s.page("CAN1")->ParamPanel()->ApplySavedParams({{"BaudRate", "1000"}});
    s.check("ADC1", "IN0");
    s.check("ADC1", "IN1");
    s.check("WDT", "Activated");
    // Values edited as the rows would report them, then left to the panels' next tick: one
    // taken, one above its limit, one list entry the clock does not allow (refused, the entry
    // before comes back).
    s.page("USART1")->ParamPanel()->ParamModefySlot("BaudRate", "9600", VALUE_DECIMAL, true, false);
    s.page("USART3")->ParamPanel()->ParamModefySlot("BaudRate", "9999999", VALUE_DECIMAL, true, false);
    s.page("SPI1")->ParamPanel()->ParamModefySlot("ClkDivision", "SPI_MCLK_DIV_2", VALUE_NOT_INTEGER, true, true);
    for (const char *name : {"USART1", "USART3", "SPI1"})
        QTRY_VERIFY_WITH_TIMEOUT(!s.page(name)->ParamPanel()->IsChangePending(), 2000);
    // The same entry as a design file may hold it: kept, and shown in error.
    s.page("SPI1")->ParamPanel()->ApplySavedParams({{"ClkDivision", "SPI_MCLK_DIV_2"}});
}

} // namespace

// A peripheral page's parameter list is made when its panel is first shown: a page never shown
// keeps its parameters, status and rules in the panel, which works out what the rows would do.
class TestLateParamList : public QObject
{
    Q_OBJECT
    EnglishForEachCase m_english;
private slots:
    void init() { m_english.Begin(); }
    void cleanup() { m_english.End(); }

    void madeWhenThePanelIsShown()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        Window s(false);
        QCOMPARE(s.ListsMade(), 0);
        s.choose("USART1", "Mode", "Asynchronous");
        s.check("TMR1", "Activated");
        QVERIFY(!s.page("USART1")->GetParamList().isEmpty());
        QCOMPARE(s.ListsMade(), 0);
        s.w.GetSelectIPName("USART1");
        ParamSettingWidget *panel = s.page("USART1")->ParamPanel();
        CustomTabWidget *tabs = s.page("USART1")->TabWidget();
        QCOMPARE(tabs->widget(tabs->currentIndex()), panel);
        QVERIFY(panel->HasList());
        QCOMPARE(s.ListsMade(), 1);
        QVERIFY(!panel->ParamRows().isEmpty());
        QVERIFY(!s.page("TMR1")->ParamPanel()->HasList());
    }

    // The same steps with every list made at once and with the lists made afterwards: the same
    // groups, rows, values, red headers and status, the same design file and generated code,
    // and the same after the file is opened again.
    void sameListEarlyOrLate()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        Window early(true);
        Window late(false);
        Drive(early);
        Drive(late);
        QCOMPARE(late.ListsMade(), 0);
        const QStringList shown = early.shown();
        QVERIFY(shown.contains("row BaudRate | Baud Rate (1831-7500000) 1 | text 9600 Bits/s enabled 1 valid 1 Dec hidden 0"));
        QVERIFY(shown.contains("group Basic Parameters red 0 folded 0"));
        QVERIFY(shown.contains("group Basic Parameters red 1 folded 0"));
        QVERIFY(!shown.filter(" error 1 ").isEmpty());
        const QString earlyFile = dir.file("early.VFBP");
        const QString lateFile = dir.file("late.VFBP");
        QTemporaryDir earlyOut, lateOut;
        QVERIFY(early.w.WriteDesignFile(earlyFile));
        QVERIFY(late.w.WriteDesignFile(lateFile));
        early.generate(earlyOut.path());
        late.generate(lateOut.path());
        // Saved and generated before the late lists are made.
        QCOMPARE(windowsteps::SavedWithoutLocation(late.w, dir.file("late2.VFBP")),
                 windowsteps::SavedWithoutLocation(early.w, dir.file("early2.VFBP")));
        const QMap<QString, QByteArray> earlyTree = FileTree(earlyOut.path());
        const QMap<QString, QByteArray> lateTree = FileTree(lateOut.path());
        QVERIFY(!earlyTree.isEmpty());
        QCOMPARE(lateTree.keys(), earlyTree.keys());
        for (const QString &name : earlyTree.keys())
            QVERIFY2(lateTree.value(name) == earlyTree.value(name), qPrintable(name));
        QCOMPARE(late.shown(), shown);

        // Opened again, its lists made at once or when asked for.
        Window reopenedEarly(false);
        QVERIFY(reopenedEarly.w.OpenDesign(earlyFile, true));
        reopenedEarly.MakeLists();
        Window reopenedLate(false);
        QVERIFY(reopenedLate.w.OpenDesign(earlyFile, true));
        QCOMPARE(reopenedLate.ListsMade(), 0);
        // A mode chosen on the reopened design while hidden.
        reopenedEarly.choose("USART6", "Mode", "Asynchronous");
        reopenedLate.choose("USART6", "Mode", "Asynchronous");
        QCOMPARE(reopenedLate.shown(), reopenedEarly.shown());
    }
};

FORGE_TEST_CLASS(TestLateParamList)
#include "tst_LateParamList.moc"
