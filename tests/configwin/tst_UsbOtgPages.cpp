#include "TestDoubles.h"
#include "TestRegistry.h"
#include "MidPages.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"

#include <QTest>

// The USB pages of the two OTG cores as the window builds them: each core's class combo, and the
// parameter list the USB code reads, which always names every core's mode.
class TestUsbOtgPages : public QObject
{
    Q_OBJECT

    static Mid_ModeAndConfiguration *Mid(const FormConfiguration &w, const QString &name) { return MidPageNamed(w, name); }

    static QString Value(const Mid_ModeAndConfiguration *page, const QString &name)
    {
        for (const RefParameter &p : page->GetParamList())
            if (p.Name == name)
                return p.CurrentValue;
        return QStringLiteral("(missing)");
    }

    static void Choose(Mid_ModeAndConfiguration *page, int core, const QString &text)
    {
        ProComboBox *box = page->ModeComboBoxes().value(core);
        QVERIFY(box);
        const int index = box->findText(text, Qt::MatchStartsWith);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    }

private slots:
    void init() { SetUiLanguageFlag(0); }

    void eachCoreNamesItsClass()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.StartNewDesign(nullptr, "VN48C697", "VN48C697VGT7", "LQFP100");
        Mid_ModeAndConfiguration *device = Mid(w, "USB_DEVICE");
        Mid_ModeAndConfiguration *host = Mid(w, "USB_HOST");
        QVERIFY(device && host);
        QCOMPARE(device->ModeComboBoxes().size(), 2);

        Choose(device, 0, "Communication Device Class");
        QCOMPARE(Value(device, "USB_DEVICE_FS_Mode"), QString("VM_USB_DEVICE_FS_CDC"));
        QCOMPARE(Value(device, "USB_DEVICE_HS_Mode"), QString("VM_USB_DEVICE_HS_NONE"));
        QCOMPARE(Value(device, "DEVICE_FS_Receive_FIFO_Size"), QString("128"));
        QCOMPARE(Value(device, "DEVICE_FS_PID_CDC"), QString("0x5740"));
        QCOMPARE(Value(device, "DEVICE_HS_Receive_FIFO_Size"), QString("(missing)"));
        QCOMPARE(Value(device, "FREERTOS_MID_ENABLE"), QString("FALSE"));

        Choose(device, 1, "Communication Device Class");
        QCOMPARE(Value(device, "USB_DEVICE_FS_Mode"), QString("VM_USB_DEVICE_FS_CDC"));
        QCOMPARE(Value(device, "USB_DEVICE_HS_Mode"), QString("VM_USB_DEVICE_HS_CDC"));
        QCOMPARE(Value(device, "DEVICE_HS_Receive_FIFO_Size"), QString("256"));

        // HS device off, HS host HID on.
        device->ModeComboBoxes().at(1)->setCurrentIndex(0);
        QCOMPARE(Value(device, "USB_DEVICE_HS_Mode"), QString("VM_USB_DEVICE_HS_NONE"));
        QCOMPARE(Value(device, "USB_DEVICE_FS_Mode"), QString("VM_USB_DEVICE_FS_CDC"));
        Choose(host, 1, "HID Host Class");
        QCOMPARE(Value(host, "USB_HOST_HS_Mode"), QString("VM_USB_HOST_HS_HID"));
        QCOMPARE(Value(host, "USB_HOST_FS_Mode"), QString("VM_USB_HOST_FS_NONE"));
        QCOMPARE(Value(host, "HOST_HS_Receive_FIFO_Size"), QString("256"));
    }
};

FORGE_TEST_CLASS(TestUsbOtgPages)
#include "tst_UsbOtgPages.moc"
