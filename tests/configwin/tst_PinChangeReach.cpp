#include "TestRegistry.h"
#include "WindowSteps.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QTest>

namespace {

bool ChooseOnPin(FormConfiguration &w, const QString &pin, const QString &function)
{
    for (const MCUPinsBaseInfo &info : w.m_devicePinInfo->pinsList) {
        if (info.PinName != pin)
            continue;
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(info.PinNum);
        CustomPinAction *action = item ? item->FindAction(pin, function) : nullptr;
        if (!action)
            return false;
        action->trigger();
        return true;
    }
    return false;
}

// What a page shows of its pins: each selector's choice, state, tip and its options' marks, each
// box's state and tip.
QString Looks(IP_ModeAndConfiguration *page)
{
    QStringList looks;
    for (ProComboBox *box : page->GetComboBoxList()) {
        QString line = QString("%1 %2 %3 %4 |").arg(box->objectName()).arg(box->currentIndex()).arg(box->isEnabled())
                           .arg(box->toolTip());
        for (int i = 0; i < box->count(); ++i)
            line += QString(" %1:%2:%3:%4").arg(box->itemText(i)).arg(box->IsItemAvailable(i))
                        .arg(box->itemData(i, Qt::ForegroundRole).toString())
                        .arg(box->itemData(i, Qt::ToolTipRole).toString());
        looks << line;
    }
    for (ProCheckBox *box : page->GetCheckBoxList())
        looks << QString("%1 %2 %3 %4 %5").arg(box->text()).arg(box->isChecked()).arg(box->isEnabled())
                     .arg(box->toolTip()).arg(box->styleSheet());
    return looks.join('\n');
}

QString FirstDifference(const QString &a, const QString &b)
{
    const QStringList x = a.split('\n'), y = b.split('\n');
    for (int i = 0; i < qMax(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            return x.value(i).left(300) + "\n  narrowed: " + y.value(i).left(300);
    return QString();
}

} // namespace

// A pin chosen by hand is told only to the pages naming one of the pin's signals, and every page
// then shows what telling it to all of them would have shown.
class TestPinChangeReach : public QObject
{
    Q_OBJECT
private slots:
    void aPinChoiceReachesThePagesNamingItsSignalsOnly()
    {
        windowsteps::NewDesignWindow d;
        FormConfiguration &w = d.w;
        QVERIFY(ChooseOnPin(w, "PA2", "GPIO_Output"));   // the first change compares against nothing
        QMap<QString, int> before;
        for (IP_ModeAndConfiguration *page : w.m_ipPages)
            before.insert(page->GetInstanceName(), page->AvailabilityRefreshes());
        // PA9 offers USART1_TX, TMR1_CH2 and I2C3_SMBA.
        QVERIFY(ChooseOnPin(w, "PA9", "GPIO_Output"));
        for (const char *name : {"USART1", "TMR1", "I2C3"})
            QVERIFY2(d.page(name)->AvailabilityRefreshes() > before.value(name), name);
        for (const char *name : {"SPI1", "CAN1", "ADC1", "USART2"})
            QVERIFY2(d.page(name)->AvailabilityRefreshes() == before.value(name), name);
    }

    void everyPageShowsWhatTheWholeBroadcastWouldShow()
    {
        windowsteps::NewDesignWindow d;
        FormConfiguration &w = d.w;
        d.choose("USART2", "Mode", "Asynchronous");
        const QList<QPair<QString, QString>> steps = {
            {"PA9", "USART1_TX"}, {"PA10", "TMR1_CH3"}, {"PA9", "TMR1_CH2"}, {"PA2", "GPIO_Output"},
            {"PA3", "GPIO_Input"},  {"PA9", "Reset_State"}, {"PB6", "USART1_TX"}, {"PA2", "Reset_State"},
        };
        for (const auto &step : steps) {
            QVERIFY2(ChooseOnPin(w, step.first, step.second), qPrintable(step.first + " " + step.second));
            // A page left owing a refresh (a page it follows changed after its turn) is refreshed
            // when shown: what it holds meanwhile is not seen.
            QStringList narrowed;
            QList<bool> owing;
            for (IP_ModeAndConfiguration *page : w.m_ipPages) {
                narrowed << Looks(page);
                owing << page->HasPendingUpdate();
            }
            for (IP_ModeAndConfiguration *page : w.m_ipPages)
                page->ReciveAllConfigedSignals(w.m_devicePinInfo, true, QString());
            QVERIFY(owing.count(false) > w.m_ipPages.size() / 2);
            for (int i = 0; i < w.m_ipPages.size(); ++i) {
                const QString looks = Looks(w.m_ipPages.at(i));
                QVERIFY2(owing.at(i) || looks == narrowed.at(i),
                         qPrintable(step.first + " " + step.second + ": " + w.m_ipPages.at(i)->GetInstanceName() + "\n"
                                    + FirstDifference(looks, narrowed.at(i))));
            }
        }
    }
};

FORGE_TEST_CLASS(TestPinChangeReach)
#include "tst_PinChangeReach.moc"
