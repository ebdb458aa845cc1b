#include "TestDoubles.h"
#include "TestRegistry.h"
#include "MidPages.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"

#include <QMessageBox>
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
        ProComboBox *box = page->GetComboBoxList().value(core);
        QVERIFY(box);
        const int index = box->findText(text, Qt::MatchStartsWith);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    }

    // Every class item of the box (past "Disable") is offered, or none is.
    static bool ClassesAvailable(const ProComboBox *box, bool expected)
    {
        for (int i = 1; i < box->count(); ++i)
            if (box->IsItemAvailable(i) != expected)
                return false;
        return box->count() > 1 && box->IsItemAvailable(0);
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
        QCOMPARE(device->GetComboBoxList().size(), 2);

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
        device->GetComboBoxList().at(1)->setCurrentIndex(0);
        QCOMPARE(Value(device, "USB_DEVICE_HS_Mode"), QString("VM_USB_DEVICE_HS_NONE"));
        QCOMPARE(Value(device, "USB_DEVICE_FS_Mode"), QString("VM_USB_DEVICE_FS_CDC"));
        Choose(host, 1, "HID Host Class");
        QCOMPARE(Value(host, "USB_HOST_HS_Mode"), QString("VM_USB_HOST_HS_HID"));
        QVERIFY(Value(host, "USB_HOST_FS_Mode") != QLatin1String("VM_USB_HOST_FS_CDC"));
        QCOMPARE(Value(host, "HOST_HS_Receive_FIFO_Size"), QString("256"));
    }

    // A core runs one role: a device class on a core takes the host classes of that core away,
    // leaves the other core's free, and gives them back once the device class is off.
    void aCoreRunsOneRole()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.StartNewDesign(nullptr, "VN48C697", "VN48C697VGT7", "LQFP100");
        Mid_ModeAndConfiguration *device = Mid(w, "USB_DEVICE");
        Mid_ModeAndConfiguration *host = Mid(w, "USB_HOST");
        QVERIFY(device && host);
        QCOMPARE(host->GetComboBoxList().size(), 2);
        ProComboBox *hostFs = host->GetComboBoxList().at(0);
        ProComboBox *hostHs = host->GetComboBoxList().at(1);
        QVERIFY(ClassesAvailable(hostFs, true));

        Choose(device, 0, "Communication Device Class");
        QCOMPARE(Value(device, "USB_DEVICE_FS_Mode"), QString("VM_USB_DEVICE_FS_CDC"));
        QVERIFY(ClassesAvailable(hostFs, false));
        QCOMPARE(hostFs->currentIndex(), 0);
        QVERIFY(ClassesAvailable(hostHs, true));
        // A pick the core cannot take falls back to "Disable".
        hostFs->setCurrentIndex(1);
        QCOMPARE(hostFs->currentIndex(), 0);
        QVERIFY(Value(host, "USB_HOST_FS_Mode") != QLatin1String("VM_USB_HOST_FS_CDC"));

        // The HS host takes its core: the HS device classes go, the FS ones stay with the device.
        Choose(host, 1, "HID Host Class");
        QVERIFY(ClassesAvailable(device->GetComboBoxList().at(1), false));
        QVERIFY(device->GetComboBoxList().at(0)->IsItemAvailable(device->GetComboBoxList().at(0)->currentIndex()));

        device->GetComboBoxList().at(0)->setCurrentIndex(0);
        QVERIFY(ClassesAvailable(hostFs, true));
        Choose(host, 0, "Mass Storage Host Class");
        QCOMPARE(Value(host, "USB_HOST_FS_Mode"), QString("VM_USB_HOST_FS_MSC"));
        QVERIFY(ClassesAvailable(device->GetComboBoxList().at(0), false));

        // Reset Configuration withdraws the chosen classes' grants: both cores free again.
        messages.answers.enqueue(QMessageBox::Yes);
        w.AllConfigReset();
        QVERIFY(ClassesAvailable(device->GetComboBoxList().at(0), true));
        QVERIFY(ClassesAvailable(device->GetComboBoxList().at(1), true));
        QVERIFY(ClassesAvailable(hostFs, true));
        QVERIFY(!host->GetSemaphoreList().contains("USB_DEVICE_FS_CORE_USED"));
    }

    // The one OTG core of the C574 and RX574: one class combo on each page under the FS1 names the
    // one-core USB run reads, and the core in one role at a time.
    void theOneCoreSeriesNameItFs1_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("C574") << "VN48C574" << "VN48C574RCT7";
        QTest::newRow("RX574") << "VN48RX574" << "VN48RX574VET7";
    }
    void theOneCoreSeriesNameItFs1()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.StartNewDesign(nullptr, series, device, "LQFP64");
        Mid_ModeAndConfiguration *usbDevice = Mid(w, "USB_DEVICE");
        Mid_ModeAndConfiguration *host = Mid(w, "USB_HOST");
        QVERIFY(usbDevice && host);
        QCOMPARE(usbDevice->GetComboBoxList().size(), 1);
        QCOMPARE(host->GetComboBoxList().size(), 1);

        Choose(usbDevice, 0, "Communication Device Class");
        QCOMPARE(Value(usbDevice, "USB_DEVICE_FS1_Mode"), QString("VM_USB_DEVICE_FS1_CDC"));
        QCOMPARE(Value(usbDevice, "DEVICE_FS1_Receive_FIFO_Size"), QString("128"));
        QCOMPARE(Value(usbDevice, "DEVICE_FS1_PID_CDC"), QString("0x5740"));
        QVERIFY(ClassesAvailable(host->GetComboBoxList().first(), false));

        usbDevice->GetComboBoxList().first()->setCurrentIndex(0);
        QVERIFY(ClassesAvailable(host->GetComboBoxList().first(), true));
        Choose(host, 0, "Mass Storage Host Class");
        QCOMPARE(Value(host, "USB_HOST_FS1_Mode"), QString("VM_USB_HOST_FS1_MSC"));
        QCOMPARE(Value(host, "HOST_FS1_Transmit_FIFO_Size_NP"), QString("96"));
        QVERIFY(ClassesAvailable(usbDevice->GetComboBoxList().first(), false));
    }
};

FORGE_TEST_CLASS(TestUsbOtgPages)
#include "tst_UsbOtgPages.moc"
