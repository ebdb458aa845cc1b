#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QSplitter>
#include <QTest>

namespace {

// The page's own frame: its header, splitter and bottom edge (direct children).
int FrameWidgets(IP_ModeAndConfiguration *page)
{
    const auto direct = Qt::FindDirectChildrenOnly;
    return page->findChildren<QLabel *>(QString(), direct).size()
           + page->findChildren<QSplitter *>(QString(), direct).size()
           + page->findChildren<QGroupBox *>(QString(), direct).size();
}

} // namespace

// A peripheral page's header, splitter and bottom edge are made when the page is first styled
// or shown: a new design's pages are mostly never looked at. (Made early or late, the page looks
// the same: TestPolishOnShow styles every page at New, which makes every frame then.)
class TestLatePageFrame : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    void madeWhenThePageIsFirstShown()
    {
        windowsteps::NewDesignWindow s;
        s.w.resize(1300, 800);
        s.choose("USART1", "Mode", "Asynchronous");
        for (IP_ModeAndConfiguration *p : s.w.m_ipPages)
            QVERIFY2(FrameWidgets(p) == 0, qPrintable(p->GetInstanceName()));
        s.w.GetSelectIPName("USART1");
        QCOMPARE(FrameWidgets(s.page("USART1")), 3);
        QVERIFY(s.page("USART1")->HeaderLabel()->isVisible());
        QCOMPARE(s.page("USART1")->HeaderLabel()->text(), QString("USART1 Mode and Configuration"));
        QCOMPARE(FrameWidgets(s.page("USART2")), 0);
    }

    // A language switch while the header waits: it is made in the language shown.
    void headerTakesTheLanguageShown()
    {
        windowsteps::NewDesignWindow s;
        QVERIFY(s.translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&s.translator);
        s.messages.answers.enqueue(QMessageBox::Yes);
        s.w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 1);
        QCOMPARE(FrameWidgets(s.page("USART1")), 0);
        QCOMPARE(s.page("USART1")->HeaderLabel()->text(), QString::fromUtf8("USART1 模式与配置"));
    }

    // The mode selectors wait outside the page, unstyled, until its mode area is made; they hold
    // the page's choices all along and join the page, in their place in the Tab order, when it
    // is first shown.
    void selectorsJoinThePageWhenShown()
    {
        windowsteps::NewDesignWindow s;
        s.w.resize(1300, 800);
        s.choose("USART1", "Mode", "Asynchronous");
        IP_ModeAndConfiguration *usart = s.page("USART1");
        const QList<ProComboBox *> combos = usart->GetComboBoxList();
        QVERIFY(combos.size() >= 2);
        for (ProComboBox *combo : combos) {
            QVERIFY(!usart->isAncestorOf(combo));
            QVERIFY(!combo->testAttribute(Qt::WA_WState_Polished));
        }
        QCOMPARE(combos.first()->currentText(), QString("Asynchronous"));
        QVERIFY(usart->findChildren<ProComboBox *>().isEmpty());

        s.w.show();
        s.w.GetSelectIPName("USART1");
        QCOMPARE(usart->findChildren<ProComboBox *>(), combos);
        for (ProComboBox *combo : combos) {
            QVERIFY(combo->isVisible());
            QVERIFY(combo->testAttribute(Qt::WA_WState_Polished));
        }
        QCOMPARE(combos.first()->currentText(), QString("Asynchronous"));
        QStringList expected{"Mode", "scroll"};
        for (ProComboBox *combo : combos)
            expected << combo->Name;
        expected << "Configuration";
        QCOMPARE(windowsteps::FocusOrder(usart).mid(0, expected.size()), expected);
    }
};

FORGE_TEST_CLASS(TestLatePageFrame)
#include "tst_LatePageFrame.moc"
