/*
 * Checks which clock-source names, dividers and peripheral clocks a ClockView gives for a chip
 * kind. One test feeds rows of model settings through a newly built view, the other reads the
 * default tree of a single kind. Neither needs a page or a window.
 */
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockView.h"

#include <QTest>

// The clock view answers generation's questions from its copy of the model, by chip kind.
class TestClockView : public QObject
{
    Q_OBJECT
private slots:
    void usbClockSource_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<int>("hickToUsb");
        QTest::addColumn<QString>("expected");
        // With hickToUsb at 0 the answer depends on the kind, PLLU for C512 and PLL for C536E; at
        // 1 the C697 row gets HICK.
        QTest::newRow("C512 from the PLL's U output") << int(CHIP_C512) << true << 0 << "CRM_USB_CLOCK_SOURCE_PLLU";
        QTest::newRow("C697 from HICK") << int(CHIP_C697) << true << 1 << "CRM_USB_CLOCK_SOURCE_HICK";
        QTest::newRow("C536E from the PLL") << int(CHIP_C536E) << true << 0 << "CRM_USB_CLOCK_SOURCE_PLL";
        // Same kind and source as the row above, so the usb flag alone empties the answer.
        QTest::newRow("USB off") << int(CHIP_C536E) << false << 0 << QString();
    }
    void usbClockSource()
    {
        QFETCH(int, kind);
        QFETCH(bool, usb);
        QFETCH(int, hickToUsb);
        QFETCH(QString, expected);
        ClockTreeModel model(kind);
        model.usbEnabled = usb;
        model.hickToUsb = hickToUsb;
        const ClockView view(model);
        // The view holds a copy: later changes of the model do not reach a run.
        model.usbEnabled = !usb;
        QCOMPARE(view.GetUSBClockSource(), expected);
    }

    void defaultTreeOfAKind()
    {
        const ClockView view = ClockView::DefaultOf(CHIP_C512);
        QCOMPARE(view.ChipKind(), int(CHIP_C512));
        QCOMPARE(view.GetI2SF5ClockSource(), QString("CRM_I2SF5_CLOCK_SOURCE_PLLP"));
        QVERIFY(view.GetUSBDiv().startsWith("CRM_USB_DIV_"));
        // An unknown name answers 0.0 instead of failing.
        QCOMPARE(view.GetIPClock("NO_SUCH_UNIT"), 0.0);
    }
};

FORGE_TEST_CLASS(TestClockView)
#include "tst_ClockView.moc"
