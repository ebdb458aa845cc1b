#include "FileTree.h"
#include "MidPages.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "design/DevicePinInfo.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QFile>
#include <QTest>
#include <QTranslator>

namespace {

QString ParamValue(Mid_ModeAndConfiguration *page, const QString &name)
{
    for (const RefParameter &parameter : page->GetParamList())
        if (parameter.Name == name)
            return parameter.CurrentValue;
    return "(none)";
}

} // namespace

// What a design file holds that opening it cannot take is named in the window's one message
// after opening, whatever page it belongs to: a label that is no valid label (one ending in a
// line end among them), a USB string descriptor the descriptor cannot hold, an lwIP address that
// is not four numbers, a parameter the page's description does not know.
class TestReplacedOnOpen : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }

    void everyReplacedValueIsNamedOnce()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        const QString path = dir.file("replaced.VFBP");
        {
            FormConfiguration w;
            w.StartNewDesign(&translator, "VN48C539", "VN48C539VGT7", "LQFP100");
            bool placed = false;
            for (PinQGraphicsRectItem *item : w.m_chipView->PinRectItems())
                if (CustomPinAction *action = item->FindAction("PC13", "GPIO_Output")) {
                    action->trigger();
                    placed = true;
                }
            QVERIFY(placed);
            w.m_chipView->ReceiveGPIOSignalsUserLabelChange("PC13", "GPIO_Output", "LEDX");
            Mid_ModeAndConfiguration *usb = MidPageNamed(w, "USB_DEVICE");
            Mid_ModeAndConfiguration *lwip = MidPageNamed(w, "LWIP");
            QVERIFY(usb && lwip);
            ProComboBox *usbClass = usb->GetComboBoxList().first();
            usbClass->setCurrentIndex(usbClass->findText("Communication Device Class"));
            usb->ParamConfig()->SetParamValue("DEVICE_FS1_Product_CDC", "MyProduct");
            lwip->GetCheckBoxList().first()->setChecked(true);
            lwip->ParamConfig()->SetParamValue("IP_ADDRESS", "10.1.2.3");
            QVERIFY(w.WriteDesignFile(path));
        }
        QByteArray text = ReadFileBytes(path);
        for (const QByteArray &written : {QByteArray("\"LEDX\""), QByteArray("\"MyProduct\""), QByteArray("\"10.1.2.3\"")})
            QVERIFY2(text.contains(written), written.constData());
        text.replace("\"LEDX\"", "\"LED&#10;\"");
        // A backslash would break the generated C string.
        text.replace("\"MyProduct\"", "\"My\\Product\"");
        text.replace("\"10.1.2.3\"", "\"10.1.2\"");
        text.replace("<ParametersSub name=\"DEVICE_FS1_Product_CDC\"",
                     "<ParametersSub name=\"NO_SUCH_PARAMETER\" value=\"1\"/>\n"
                     "            <ParametersSub value=\"2\"/>\n"
                     "            <ParametersSub name=\"DEVICE_FS1_Product_CDC\"");
        QVERIFY(WriteFileBytes(path, text));

        messages.messages.clear();
        FormConfiguration w;
        w.SetTranslator(&translator);
        QVERIFY(w.OpenDesign(path, false));
        QCOMPARE(messages.messages.size(), 1);
        const QString told = messages.texts().first();
        for (const QString &named : {QString("GPIO_Output on PC13: \"LED\\n\""),
                                     QString("Label must be letters/numbers/underscores, and start with a letter or "
                                             "an underscore."),
                                     QString("USB_DEVICE DEVICE_FS1_Product_CDC"),
                                     QString("USB_DEVICE NO_SUCH_PARAMETER: the page has no such parameter"),
                                     QString("USB_DEVICE a parameter entry without a name\n"),
                                     QString("LWIP IP_ADDRESS")})
            QVERIFY2(told.contains(named), qPrintable(named + "\nnot in:\n" + told));
        // The defaults stand in their place; the label is left out.
        QCOMPARE(ParamValue(MidPageNamed(w, "USB_DEVICE"), "DEVICE_FS1_Product_CDC"),
                 QString("Forge Communication Device Class"));
        QCOMPARE(ParamValue(MidPageNamed(w, "LWIP"), "IP_ADDRESS"), QString("192.168.81.37"));
        for (const MCUPinsBaseInfo &pin : w.m_devicePinInfo->pinsList)
            for (const PinFunctionInfo &function : pin.FunctionList)
                QVERIFY2(function.UserLabel.isEmpty(), qPrintable(pin.PinName + ": " + function.UserLabel));
        // The file itself stays as it was until the design is saved.
        QCOMPARE(ReadFileBytes(path), text);
    }
};

FORGE_TEST_CLASS(TestReplacedOnOpen)
#include "tst_ReplacedOnOpen.moc"
