#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/peripheral/ProLabel.h"

#include <QBrush>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

// A new 100-pin design; `early` makes every page's mode captions at once, as the program did
// when the selectors were made.
struct Window : windowsteps::NewDesignWindow {
    explicit Window(bool early)
    {
        if (early) {
            for (IP_ModeAndConfiguration *p : w.m_ipPages)
                p->ModeLabels();
        }
    }
    int Captions() const
    {
        int made = 0;
        for (IP_ModeAndConfiguration *p : w.m_ipPages)
            made += p->findChildren<ProLabel *>().size();
        return made;
    }

    // Every page's selectors as the user sees them, each page shown in turn as the user would.
    QStringList shown()
    {
        QStringList shown;
        for (IP_ModeAndConfiguration *p : w.m_ipPages) {
            w.GetSelectIPName(p->GetInstanceName());
            shown << p->GetInstanceName();
            const QList<ProLabel *> labels = p->ModeLabels();
            const QList<ProComboBox *> combos = p->GetComboBoxList();
            if (labels.size() != combos.size()) {
                shown << "captions missing";
                continue;
            }
            for (int b = 0; b < combos.size(); ++b) {
                const ProLabel *label = labels.at(b);
                const ProComboBox *combo = combos.at(b);
                shown << QString("caption %1 %2 [%3] %4 %5")
                             .arg(label->text())
                             .arg(label->isEnabled())
                             .arg(label->toolTip())
                             .arg(label->font().toString())
                             .arg(label->isVisibleTo(p));
                shown << QString("combo %1 %2 [%3] %4 current %5")
                             .arg(combo->Name)
                             .arg(combo->isEnabled())
                             .arg(combo->toolTip())
                             .arg(combo->styleSheet())
                             .arg(combo->currentText());
                for (int i = 0; i < combo->count(); ++i) {
                    shown << QString("  item %1 %2 %3 %4 [%5] %6")
                                 .arg(combo->itemText(i))
                                 .arg(combo->IsItemAvailable(i))
                                 .arg(combo->itemData(i, Qt::BackgroundRole).value<QBrush>().color().name())
                                 .arg(combo->itemData(i, Qt::ForegroundRole).value<QBrush>().color().name())
                                 .arg(combo->itemData(i, Qt::ToolTipRole).toString())
                                 .arg(combo->itemData(i, Qt::FontRole).toString());
                }
            }
            for (const ProCheckBox *box : p->GetCheckBoxList())
                shown << QString("box %1 %2 %3 [%4] %5")
                             .arg(box->text())
                             .arg(box->isChecked())
                             .arg(box->isEnabled())
                             .arg(box->toolTip())
                             .arg(box->styleSheet());
        }
        return shown;
    }

};

// Mode choices that take pins other pages' options want, a reset and a language switch, made
// while the captions wait.
void Drive(Window &s)
{
    s.check("TMR1", "Activated");
    s.choose("USART1", "Mode", "Asynchronous");
    s.choose("USART2", "Mode", "Asynchronous");
    s.page("USART2")->ResetPage();
    s.choose("SPI1", "Mode", "Full-Duplex Master");
    s.choose("I2C1", "I2C", "I2C");
    s.choose("USART3", "Mode", "Synchronous");
    SetUiLanguageFlag(1);
    for (IP_ModeAndConfiguration *p : s.w.m_ipPages)
        p->Retranslate();
    SetUiLanguageFlag(0);
    for (IP_ModeAndConfiguration *p : s.w.m_ipPages)
        p->Retranslate();
}

} // namespace

// The captions beside a peripheral page's mode selectors are made when its mode area is first
// shown; the selectors keep their enabled state and tooltip until then.
class TestLateModeLabels : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    void madeWhenThePageIsShown()
    {
        Window s(false);
        QCOMPARE(s.Captions(), 0);
        s.choose("USART1", "Mode", "Asynchronous");
        QCOMPARE(s.Captions(), 0);
        s.w.GetSelectIPName("USART1");
        const QList<ProLabel *> labels = s.page("USART1")->findChildren<ProLabel *>();
        const QList<ProComboBox *> combos = s.page("USART1")->GetComboBoxList();
        QCOMPARE(labels.size(), combos.size());
        QCOMPARE(s.Captions(), combos.size());
        // Each caption stands on its box's row, shown with it.
        for (int b = 0; b < combos.size(); ++b) {
            ProLabel *label = s.page("USART1")->ModeLabels().at(b);
            QCOMPARE(label->text(), combos.at(b)->Text);
            QVERIFY(label->isVisibleTo(s.page("USART1")));
            QVERIFY(qAbs(label->geometry().center().y() - combos.at(b)->geometry().center().y()) <= 1);
            QVERIFY(label->geometry().right() < combos.at(b)->geometry().left());
        }
    }

    // The same steps with captions made at once and made on showing: the same selectors, the
    // same design file, and the same after reopening it.
    void sameSelectorsEarlyOrLate()
    {
        Window early(true);
        Window late(false);
        Drive(early);
        Drive(late);
        QCOMPARE(late.Captions(), 0);
        const QStringList shown = early.shown();
        // The steps leave some options unusable for their pins.
        QVERIFY(!shown.filter("#ff007f").isEmpty());
        QVERIFY(!shown.filter(QRegularExpression("^box .*Conflict with:")).isEmpty());
        QCOMPARE(late.shown(), shown);
        const QByteArray file = early.saved("early.VFBP");
        QCOMPARE(late.saved("late.VFBP"), file);

        Window reopenedEarly(false);
        QVERIFY(reopenedEarly.w.OpenDesign(early.dir.file("early.VFBP"), true));
        for (IP_ModeAndConfiguration *p : reopenedEarly.w.m_ipPages)
            p->ModeLabels();
        Window reopenedLate(false);
        QVERIFY(reopenedLate.w.OpenDesign(early.dir.file("early.VFBP"), true));
        QCOMPARE(reopenedLate.Captions(), 0);
        QCOMPARE(reopenedLate.shown(), reopenedEarly.shown());
        QCOMPARE(reopenedLate.saved("again.VFBP"), file);
    }
};

FORGE_TEST_CLASS(TestLateModeLabels)
#include "tst_LateModeLabels.moc"
