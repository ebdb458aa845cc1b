#include "TestRegistry.h"
#include "WindowSteps.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QTest>

// A mode whose pins another page holds (shown pink) is refused with the pins and the pages that
// hold them, when the user chooses it.
class TestRefusedModeChoice : public QObject
{
    Q_OBJECT
private slots:
    // On a new VN48C652VGT7 design, PA1 (the only pad of the RMII reference clock) set up as a
    // GPIO output: the EMAC page refuses RMII, names PA1, the signal and the GPIO page, and keeps
    // its mode. A refusal made in code tells nothing.
    void rmiiOnATakenPin()
    {
        windowsteps::NewDesignWindow s("VN48C652", "VN48C652VGT7", "LQFP100");
        PinQGraphicsRectItem *pad = s.w.m_chipView->FindPinRectItem(24);
        QVERIFY(pad);
        CustomPinAction *action = pad->FindAction("PA1", "GPIO_Output");
        QVERIFY(action);
        action->trigger();
        ProComboBox *box = s.page("EMAC")->ModeComboBox("Mode");
        QVERIFY(box);
        int rmii = -1;
        for (int i = 0; i < box->Items().size(); ++i) {
            if (box->Items().at(i).Name == "RMII")
                rmii = i + 1;
        }
        QVERIFY(rmii > 0);
        QVERIFY(!box->IsItemAvailable(rmii));
        const QString before = box->currentText();

        box->setCurrentIndex(rmii);   // in code: refused without a word
        QCOMPARE(box->currentText(), before);
        QVERIFY(s.messages.messages.isEmpty());

        box->setCurrentIndex(rmii);   // as the user's choice goes: the change, then the activation
        emit box->activated(box->currentIndex());
        QCOMPARE(box->currentText(), before);
        QCOMPARE(s.messages.messages.size(), 1);
        const QString text = s.messages.messages.first().text;
        for (const char *word : {"RMII", "EMAC", "PA1", "RMII_REF_CLK", "GPIO_Output", "GPIO page"})
            QVERIFY2(text.contains(word), qPrintable(text));
        QVERIFY(!s.page("EMAC")->IsConfigured());
        // The user's next choice of an item that is taken is told again, once.
        box->setCurrentIndex(rmii);
        emit box->activated(box->currentIndex());
        QCOMPARE(s.messages.messages.size(), 2);
    }
};

FORGE_TEST_CLASS(TestRefusedModeChoice)
#include "tst_RefusedModeChoice.moc"
