/*
 * Sends real mouse presses to a CustomCommandLinkButton and counts its own left and right signals,
 * which come with the press, beside the inherited clicked signal.
 */
#include "TestRegistry.h"

#include "widgets/CustomCommandLinkButton.h"

#include <QSignalSpy>
#include <QTest>

class TestCommandLinkButton : public QObject
{
    Q_OBJECT
private slots:
    void pressesAreAnnouncedByButton_data()
    {
        // Each row gives the button pressed, then how often the left and the right signal are
        // expected; the middle button expects neither.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("left") << int(Qt::LeftButton) << 1 << 0;
        QTest::newRow("right") << int(Qt::RightButton) << 0 << 1;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << 0;
    }
    void pressesAreAnnouncedByButton()
    {
        QFETCH(int, button);
        QFETCH(int, left);
        QFETCH(int, right);
        CustomCommandLinkButton link;
        link.setText("/designs/motor.VFBP");
        link.show();
        QSignalSpy lefts(&link, &CustomCommandLinkButton::leftButtonClicked);
        QSignalSpy rights(&link, &CustomCommandLinkButton::rightButtonClicked);
        QSignalSpy clicks(&link, &QAbstractButton::clicked);
        QTest::mousePress(&link, Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
        // Announced on the press; the button never looks pressed.
        QCOMPARE(lefts.count(), left);
        QCOMPARE(rights.count(), right);
        QVERIFY(!link.isDown());
        // The release lands inside the button, where an ordinary button would emit clicked. Zero
        // here means that code listening to clicked hears nothing from the mouse.
        QTest::mouseRelease(&link, Qt::MouseButton(button), Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicks.count(), 0);
    }
};

FORGE_TEST_CLASS(TestCommandLinkButton)
#include "tst_CommandLinkButton.moc"
