#include "TestDoubles.h"
#include "TestRegistry.h"
#include "MidPages.h"

#include "app/FormConfiguration.h"
#include "app/PeripheralsConfig.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <QTreeWidgetItem>

// The middleware pages of a shipped device as a new user meets them in the window: the lamps, the
// semaphores the window routes between them, the language switch, save and reopen, the reset.
class TestMiddlewareWalk : public QObject
{
    Q_OBJECT

    static Mid_ModeAndConfiguration *Mid(const FormConfiguration &w, const QString &name) { return MidPageNamed(w, name); }

    static QString Lamp(const FormConfiguration &w, const QString &name)
    {
        QTreeWidgetItem *root = w.m_peripheralsConfig->MiddlewaresRoot();
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0).trimmed() == name)
                return PeripheralsConfig::ItemLamp(root->child(i));
        return QString();
    }

private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    void newUserWalk()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&translator);
        auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        FormConfiguration w;
        w.RetranslateUi();
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        QVERIFY(messages.messages.isEmpty());
        Mid_ModeAndConfiguration *freertos = Mid(w, "FREERTOS");
        Mid_ModeAndConfiguration *usb = Mid(w, "USB_DEVICE");
        Mid_ModeAndConfiguration *lwip = Mid(w, "LWIP");
        QVERIFY(freertos && usb && lwip);
        const QString off = Lamp(w, "FREERTOS");
        // What the SYSTEM page's time base grants them from the start.
        const QStringList usbBase = usb->GetSemaphoreList();
        const QStringList freertosBase = freertos->GetSemaphoreList();
        QVERIFY(lwip->GetSemaphoreList().isEmpty());

        // FREERTOS on: its lamp lights and the USB and lwIP pages receive its semaphore.
        freertos->ModeCheckBoxes().first()->setChecked(true);
        QCOMPARE(Lamp(w, "FREERTOS"), QString(":/image/greenStone.png"));
        QCOMPARE(usb->GetSemaphoreList(), usbBase + QStringList{"FREERTOS_MID_USED"});
        QCOMPARE(lwip->GetSemaphoreList(), QStringList{"FREERTOS_MID_USED"});

        // USB device class, then "Disable": FREERTOS receives the class and loses it again.
        ProComboBox *usbClass = usb->ModeComboBoxes().first();
        usbClass->setCurrentIndex(usbClass->findText("Communication Device Class"));
        QCOMPARE(Lamp(w, "USB_DEVICE"), QString(":/image/greenStone.png"));
        QCOMPARE(freertos->GetSemaphoreList(),
                 freertosBase + QStringList({"FREERTOS_MID_USED", "USB_DEVICE_USED", "USB_DEVICE_FS1_CDC"}));
        usbClass->setCurrentIndex(0);
        QCOMPARE(Lamp(w, "USB_DEVICE"), off);
        QCOMPARE(freertos->GetSemaphoreList(), freertosBase + QStringList{"FREERTOS_MID_USED"});

        lwip->ModeCheckBoxes().first()->setChecked(true);
        QCOMPARE(Lamp(w, "LWIP"), QString(":/image/greenStone.png"));

        // Chinese and back.
        messages.answers.enqueue(QMessageBox::Yes);
        w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 1);
        QCOMPARE(usbClass->itemText(1), QString::fromUtf8("通信设备类"));
        QCOMPARE(freertos->ModeCheckBoxes().first()->text(), QString::fromUtf8("使能"));
        messages.answers.enqueue(QMessageBox::Yes);
        w.m_englishAction->trigger();
        QCOMPARE(usbClass->itemText(1), QString("Communication Device Class"));
        QCOMPARE(usbClass->itemText(0), QString("Disable"));
        QVERIFY(freertos->ModeCheckBoxes().first()->isChecked());

        // Saved and opened again: all back.
        const QString path = dir.file("walk.VFBP");
        QVERIFY(w.WriteDesignFile(path));
        QVERIFY(w.OpenDesign(path, true));
        freertos = Mid(w, "FREERTOS");
        usb = Mid(w, "USB_DEVICE");
        lwip = Mid(w, "LWIP");
        QVERIFY(freertos->ModeCheckBoxes().first()->isChecked());
        QVERIFY(lwip->ModeCheckBoxes().first()->isChecked());
        QCOMPARE(usb->ModeComboBoxes().first()->currentIndex(), 0);
        QCOMPARE(Lamp(w, "FREERTOS"), QString(":/image/greenStone.png"));
        QCOMPARE(Lamp(w, "LWIP"), QString(":/image/greenStone.png"));
        QCOMPARE(Lamp(w, "USB_DEVICE"), off);
        QVERIFY(usb->GetSemaphoreList().contains("FREERTOS_MID_USED"));

        // The design reset: every middleware page as just built.
        messages.answers.enqueue(QMessageBox::Yes);
        w.AllConfigReset();
        for (Mid_ModeAndConfiguration *page : w.m_midPages) {
            QVERIFY(!page->HasModeSelected());
            QCOMPARE(page->GetIPStatus(), IP_NOT_CONFIGURED);
            QVERIFY(!page->GetSemaphoreList().contains("FREERTOS_MID_USED"));
            QVERIFY(!page->GetSemaphoreList().contains("LWIP_USED"));
            QCOMPARE(Lamp(w, page->GetName()), off);
        }
    }
};

FORGE_TEST_CLASS(TestMiddlewareWalk)
#include "tst_MiddlewareWalk.moc"
