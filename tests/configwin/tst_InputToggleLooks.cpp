// ADC inputs toggled as a hand toggles them on the shown page, alone and beside others that are
// on: after each toggle the page looks as the page of a new window does when it is first shown
// with the same inputs on (each option's enabled state, tick, mark and tool tip, each selector's
// items, the configuration tabs and the parameter list). Seeded roads; FORGE_PROPERTY_SEED replays one, the failure
// names its seed and steps.
#include "ParamListDump.h"
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "widgets/CustomTabWidget.h"

#include <QBrush>
#include <QTest>

#include <memory>

using namespace windowsteps;

namespace {

const char *const Conversions = "NbrOfOrdinarySequence";

QString Colour(const QVariant &brush)
{
    return brush.isValid() ? brush.value<QBrush>().color().name() : QStringLiteral("-");
}

// What the page shows of its options and parameters.
QStringList Looks(IP_ModeAndConfiguration *page)
{
    QStringList looks;
    for (ProCheckBox *box : page->GetCheckBoxList())
        looks << QString("box %1 ticked %2 enabled %3 tip %4 sheet %5")
                     .arg(box->Name)
                     .arg(box->isChecked())
                     .arg(box->isEnabled())
                     .arg(box->toolTip(), box->styleSheet());
    for (ProComboBox *box : page->GetComboBoxList()) {
        looks << QString("selector %1 at %2 enabled %3 tip %4 sheet %5")
                     .arg(box->Name, box->currentText())
                     .arg(box->isEnabled())
                     .arg(box->toolTip(), box->styleSheet());
        for (int i = 0; i < box->count(); ++i)
            looks << QString("  item %1 usable %2 back %3 text %4 tip %5")
                         .arg(box->itemText(i))
                         .arg(box->IsItemAvailable(i))
                         .arg(Colour(box->itemData(i, Qt::BackgroundRole)))
                         .arg(Colour(box->itemData(i, Qt::ForegroundRole)), box->itemData(i, Qt::ToolTipRole).toString());
    }
    if (CustomTabWidget *tabs = page->TabWidget()) {
        for (int i = 0; i < tabs->count(); ++i)
            looks << QString("tab %1 marked %2 current %3")
                         .arg(tabs->tabText(i))
                         .arg(!tabs->tabIcon(i).isNull())
                         .arg(tabs->currentIndex() == i);
    }
    // The rows of the parameter list and its status; the values of parameters without a row (a
    // rank's sampling rate worked out while it was shown) follow the road, as they always have.
    for (const QString &line : ParamListDump(page->ParamPanel()))
        if (line.startsWith("group ") || line.startsWith("row ") || line.startsWith("status "))
            looks << line;
    return looks;
}

// The lines of the first that differ from the second, for the failure message.
QString FirstDifference(const QStringList &shown, const QStringList &fresh)
{
    for (int i = 0; i < qMax(shown.size(), fresh.size()); ++i)
        if (shown.value(i) != fresh.value(i))
            return QString("line %1\n  shown: %2\n  fresh: %3").arg(i).arg(shown.value(i), fresh.value(i));
    return QString();
}

} // namespace

class TestInputToggleLooks : public QObject
{
    Q_OBJECT
    EnglishForEachCase m_english;
private slots:
    void init() { m_english.Begin(); }
    void cleanup() { m_english.End(); }

    void anInputToggledLooksAsAPageBuiltWithIt_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::newRow("C536E") << "VN48C536E,VN48C536EVGT7,LQFP100";
        QTest::newRow("C652") << "VN48C652,VN48C652VGT7,LQFP100";
    }
    void anInputToggledLooksAsAPageBuiltWithIt()
    {
        QFETCH(QString, chip);
        PropertyRun run(0x152, 2);
        for (int road = 0; road < run.cases(); ++road) {
            NewDesignWindow shown(chip);
            shown.w.GetSelectIPName("ADC1");
            IP_ModeAndConfiguration *page = shown.page("ADC1");
            QVERIFY(page && page->ParamPanel());
            QStringList steps;
            // A few inputs, so that one is often toggled beside others that are on: the first and
            // the fourth, and two others.
            QStringList others;
            for (ProCheckBox *box : page->GetCheckBoxList())
                if (box->Name != "IN0" && box->Name != "IN3")
                    others << box->Name;
            QStringList inputs = {"IN0", "IN3"};
            while (inputs.size() < 4)
                inputs << others.takeAt(run.below(others.size()));
            ParamSettingWidget *panel = page->ParamPanel();
            for (int step = 0; step < 10; ++step) {
                // Now and then the number of conversions, which shows or hides the ranks' rows.
                if (!panel->GetRefParameterByName(Conversions).Name.isEmpty() && run.chance(25)) {
                    const QString count = QString::number(1 + run.below(3));
                    steps << QString(Conversions) + " " + count;
                    panel->ParamModefySlot(Conversions, count, VALUE_DECIMAL, true, true);
                    QTRY_VERIFY_WITH_TIMEOUT(!panel->IsChangePending(), 2000);
                    LetThePagesSettle(shown.w);
                } else {
                    ProCheckBox *box = page->ModeCheckBox(run.pick(inputs));
                    if (!box->isEnabled()) {
                        steps << box->Name + " (not usable)";
                        continue;
                    }
                    box->setChecked(!box->isChecked());
                    steps << box->Name + (box->isChecked() ? " on" : " off");
                    LetThePagesSettle(shown.w);
                    // The parameter tab comes with an input on: shown, its list is made then.
                    if (box->isChecked())
                        QVERIFY(panel->HasList());
                }

                std::unique_ptr<NewDesignWindow> fresh(new NewDesignWindow(chip));
                for (ProCheckBox *on : page->GetCheckBoxList())
                    if (on->isChecked())
                        fresh->check("ADC1", on->Name);
                LetThePagesSettle(fresh->w);
                ParamSettingWidget *freshPanel = fresh->page("ADC1")->ParamPanel();
                const QString count = panel->GetParamValueByName(Conversions);
                if (freshPanel->GetParamValueByName(Conversions) != count) {
                    freshPanel->ParamModefySlot(Conversions, count, VALUE_DECIMAL, true, true);
                    QTRY_VERIFY_WITH_TIMEOUT(!freshPanel->IsChangePending(), 2000);
                    LetThePagesSettle(fresh->w);
                }
                fresh->w.GetSelectIPName("ADC1");
                const QStringList looks = Looks(page);
                const QStringList freshLooks = Looks(fresh->page("ADC1"));
                PROPERTY_CHECK(looks == freshLooks, run.where(road, steps.join(", ")) + "\n"
                                                        + FirstDifference(looks, freshLooks));
            }
        }
    }
};

FORGE_TEST_CLASS(TestInputToggleLooks)
#include "tst_InputToggleLooks.moc"
