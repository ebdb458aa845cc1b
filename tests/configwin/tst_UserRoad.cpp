#include "WindowSteps.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "MidPages.h"

#include "app/FormConfiguration.h"
#include "chipdb/ChipKind.h"
#include "chipdb/UiLanguage.h"
#include "clock/ClockTreeModel.h"
#include "clock/pages/VN48PLLConfig.h"
#include "codegen/families/GenerateCode_All_C536E_C539_V536E.h"
#include "design/DesignSnapshot.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/CustomComboBox2.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

NvicInterruptInfo *Record(const FormConfiguration &w, const QString &name)
{
    for (NvicInterruptInfo *record : w.m_nvicInterrupts)
        if (record->displayName == name)
            return record;
    return nullptr;
}

int RowOf(const FormConfiguration &w, const QString &name)
{
    return w.m_nvicInterrupts.indexOf(Record(w, name));
}

// On the NVIC page, as the user does it: the row's box ticked, its preemption priority chosen.
void SwitchOn(FormConfiguration &w, const QString &name, int preemption)
{
    NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
    const int row = RowOf(w, name);
    QVERIFY2(row >= 0 && table->EnableCheckBox(row)->isEnabled(), qPrintable(name));
    table->EnableCheckBox(row)->setChecked(true);
    CustomComboBox2 *combo = table->PreemptionComboBox(row);
    const int index = combo->findText(QString::number(preemption));
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    QCOMPARE(Record(w, name)->preemptionPriority, preemption);
}

// The FREERTOS page's limit as the user types it, checked as the page's timer checks it.
void SetLimit(FormConfiguration &w, const QString &value)
{
    Mid_ParamSettingConfiguration *model = MidPageNamed(w, "FREERTOS")->ParamConfig();
    model->ParamModefySlot("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY", value, VALUE_HEXADECIMAL, true, true);
    model->HandleTimeout();
}

// The preemption priority of every interrupt the generated NVIC set-up switches on, by IRQ name.
QMap<QString, int> GeneratedPriorities(FormConfiguration &w)
{
    GenerateCode_All_C536E_C539_V536E generator(CHIP_C536E);
    DesignSnapshot snapshot(w.Design(), w.PageRecords());
    snapshot.FillGenerator(&generator);
    // The template's set-up holds one line per interrupt of the chip.
    QString body = "  nvic_priority_group_config(NVIC_PRIORITY_GROUP_4);\n";
    for (const NvicInterruptInfo *record : w.m_nvicInterrupts)
        body += "  nvic_irq_enable(" + record->irqName + ", 0, 0);\n";
    QMap<QString, int> out;
    if (!generator.FillNvicConfigBody(body))
        return out;
    const QRegularExpression line("nvic_irq_enable\\((\\w+), (\\d+), (\\d+)\\);");
    for (auto it = line.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.insert(m.captured(1), m.captured(2).toInt());
    }
    return out;
}

} // namespace

// The road a new user walks on the shipped database, on a real window: interrupt priorities set
// before FreeRTOS is switched on, a USB device class and the interrupt and clock it needs.
class TestUserRoad : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    void freeRtosKeepsThePrioritiesItAllows()
    {
        windowsteps::NewDesignWindow s;
        FormConfiguration &w = s.w;
        s.choose("USART1", "Mode", "Asynchronous");
        s.choose("SPI1", "Mode", "Full-Duplex Master");
        s.choose("I2C1", "I2C", "I2C");
        s.check("CAN1", "Activated");
        w.GetSelectIPName("NVIC");
        SwitchOn(w, "USART1_IRQ", 5);
        SwitchOn(w, "SPI1_IRQ", 6);
        SwitchOn(w, "I2C1_EVT_IRQ", 7);
        SwitchOn(w, "CAN1_RX1_IRQ", 2);
        QVERIFY(s.messages.texts().isEmpty());

        // FreeRTOS on: the allowed priorities stay, the one more urgent than the limit is raised
        // and named.
        MidPageNamed(w, "FREERTOS")->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 5);
        QCOMPARE(Record(w, "SPI1_IRQ")->preemptionPriority, 6);
        QCOMPARE(Record(w, "I2C1_EVT_IRQ")->preemptionPriority, 7);
        QCOMPARE(Record(w, "CAN1_RX1_IRQ")->preemptionPriority, 5);
        QCOMPARE(s.messages.texts().size(), 1);
        QVERIFY(s.messages.texts().first().endsWith("raised to it:\n  CAN1_RX1_IRQ: 2 to 5"));
        NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
        QCOMPARE(table->PreemptionComboBox(RowOf(w, "SPI1_IRQ"))->currentText(), QString("6"));
        // A row that calls FreeRTOS offers the allowed priorities only.
        QCOMPARE(table->PreemptionComboBox(RowOf(w, "SPI1_IRQ"))->itemText(0), QString("5"));

        // The page's own notice of its limit, written as hexadecimal, changes nothing.
        SetLimit(w, "0x5");
        QCOMPARE(table->FreeRTOSInterruptPriorityLimit(), 5);
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 5);
        QCOMPARE(Record(w, "I2C1_EVT_IRQ")->preemptionPriority, 7);
        QCOMPARE(s.messages.texts().size(), 1);

        // A stricter limit raises what it no longer allows, and says so.
        SetLimit(w, "0x6");
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 6);
        QCOMPARE(Record(w, "SPI1_IRQ")->preemptionPriority, 6);
        QCOMPARE(Record(w, "I2C1_EVT_IRQ")->preemptionPriority, 7);
        QCOMPARE(s.messages.texts().size(), 2);
        QVERIFY2(s.messages.texts().last().endsWith("\n  CAN1_RX1_IRQ: 5 to 6\n  USART1_IRQ: 5 to 6"),
                 qPrintable(s.messages.texts().last()));

        // The generated set-up agrees with the header's limit.
        const QMap<QString, int> generated = GeneratedPriorities(w);
        QCOMPARE(generated.value("USART1_IRQn", -1), 6);
        QCOMPARE(generated.value("SPI1_IRQn", -1), 6);
        QCOMPARE(generated.value("I2C1_EVT_IRQn", -1), 7);
        QCOMPARE(generated.value("CAN1_RX1_IRQn", -1), 6);
        QCOMPARE(MidPageNamed(w, "FREERTOS")->ParamConfig()
                     ->GetParamByName("configLIBRARY_MAX_SYSCALL_INTERRUPT_PRIORITY").CurrentValue,
                 QString("0x6"));

        // Saved and opened again: the priorities as they were, and no message.
        const QString file = s.dir.file("road.VFBP");
        QVERIFY(w.WriteDesignFile(file));
        QVERIFY(w.OpenDesign(file, true));
        SetLimit(w, "0x6");
        QCOMPARE(Record(w, "USART1_IRQ")->preemptionPriority, 6);
        QCOMPARE(Record(w, "I2C1_EVT_IRQ")->preemptionPriority, 7);
        QCOMPARE(s.messages.texts().size(), 2);
    }

    // The CAN page's bit timing, chosen for one clock, gives the same bit rate after the clock changes.
    void canKeepsItsBitRateWhenTheClockChanges()
    {
        windowsteps::NewDesignWindow s;
        FormConfiguration &w = s.w;
        s.check("CAN1", "Activated");
        IP_ModeAndConfiguration *can = s.page("CAN1");
        const auto bitRate = [&w, &can] {
            const QList<RefParameter> params = can->GetParamList();
            double division = 0, quanta = 1;
            for (const RefParameter &p : params) {
                if (p.Name == "BaudRate_Division")
                    division = p.CurrentValue.toDouble();
                if (p.Name == "BTS1" || p.Name == "BTS2")
                    for (int i = 0; i < p.PossibleValues.size(); ++i)
                        if (p.PossibleValues.at(i).Value == p.CurrentValue)
                            quanta += i + 1;
            }
            return division > 0 ? w.m_clockConfig->GetIPClock("CAN1") * 1000.0 / (division * quanta) : 0.0;
        };
        // 500 kbit/s from the CAN clock: 120 MHz by 20 x 12 quanta, typed as the user does.
        ParamSettingWidget *panel = can->ParamPanel();
        QVERIFY(panel);
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 120.0);
        panel->ParamModefySlot("BaudRate_Division", "20", VALUE_DECIMAL, true, true);
        panel->HandleTimeout();
        QCOMPARE(bitRate(), 500.0);

        // The APB1 divider doubled in the design's clock settings: a new prescaler keeps the rate.
        const QString file = s.dir.file("clock.VFBP");
        QVERIFY(w.WriteDesignFile(file));
        QFile design(file);
        QVERIFY(design.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(design.readAll());
        design.close();
        const QRegularExpression apb1("<apb1div>(\\d+)</apb1div>");
        const QRegularExpressionMatch m = apb1.match(text);
        QVERIFY(m.hasMatch());
        text.replace(m.capturedStart(), m.capturedLength(),
                     "<apb1div>" + QString::number(m.captured(1).toInt() * 2) + "</apb1div>");
        QVERIFY(design.open(QIODevice::WriteOnly | QIODevice::Truncate));
        design.write(text.toUtf8());
        design.close();
        w.m_clockConfig->LoadClockConfig(file, "VN48C536E");
        QTRY_COMPARE(w.m_clockConfig->GetIPClock("CAN1"), 60.0);
        QTRY_COMPARE(bitRate(), 500.0);

        // Saved and opened again: the same timing, not in error.
        const QString saved = s.dir.file("can.VFBP");
        QVERIFY(w.WriteDesignFile(saved));
        QVERIFY(w.OpenDesign(saved, true));
        can = s.page("CAN1");
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 60.0);
        QCOMPARE(bitRate(), 500.0);
        for (const RefParameter &p : can->GetParamList())
            for (const PossibleValue &entry : p.PossibleValues)
                QVERIFY2(!entry.disabled || entry.Value != p.CurrentValue, qPrintable(p.Name));
        QVERIFY(s.messages.texts().isEmpty());
    }

    // Choosing a USB device class switches on the interrupt its core needs, locked while the class
    // is chosen, and the USB clock; "Disable" gives both back.
    void usbDeviceClassSwitchesItsInterruptAndClockOn_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("interrupt");
        QTest::addColumn<bool>("clockPage");   // the series' clock page models the USB clock
        QTest::newRow("device-only core") << "VN48C536E" << "VN48C536EVGT7" << "LQFP100" << "USBFS_L_CAN1_RX0_IRQ"
                                          << true;
        QTest::newRow("OTG core") << "VN48C516" << "VN48C516VGT7" << "LQFP100" << "OTGFS1_IRQ" << true;
    }
    void usbDeviceClassSwitchesItsInterruptAndClockOn()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, package);
        QFETCH(QString, interrupt);
        QFETCH(bool, clockPage);
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, series, device, package);
        NvicInterruptInfo *record = Record(w, interrupt);
        QVERIFY(record);
        QVERIFY(!record->available && !record->enabled);
        QVERIFY(!w.m_clockConfig->ClockModel()->usbEnabled);

        ProComboBox *usbClass = MidPageNamed(w, "USB_DEVICE")->GetComboBoxList().first();
        for (int i = 0; i < usbClass->count() && usbClass->currentIndex() == 0; ++i)
            if (usbClass->itemText(i).startsWith("Communication Device Class"))
                usbClass->setCurrentIndex(i);
        QVERIFY(usbClass->currentIndex() > 0);
        QVERIFY(record->available && record->enabled && !record->enableEditable);
        QCOMPARE(w.m_clockConfig->ClockModel()->usbEnabled, clockPage);
        w.GetSelectIPName("NVIC");
        QCheckBox *box = w.m_nvicPage->GetNVICSettings()->EnableCheckBox(RowOf(w, interrupt));
        QVERIFY(box->isChecked() && !box->isEnabled());
        if (series == "VN48C536E") {
            // The generated set-up enables it, and the interrupt file keeps the handler that calls the stack.
            QCOMPARE(GeneratedPriorities(w).value("USBFS_L_CAN1_RX0_IRQn", -1), 0);
            GenerateCode_All_C536E_C539_V536E generator(CHIP_C536E);
            DesignSnapshot snapshot(w.Design(), w.PageRecords());
            snapshot.FillGenerator(&generator);
            QVERIFY(generator.WriteIntC(dir.path()));
            QFile intC(dir.file("vn48c536e_539_int.c"));
            QVERIFY(intC.open(QIODevice::ReadOnly));
            const QString text = QString::fromLatin1(intC.readAll());
            const int handler = text.indexOf("void USBFS_L_CAN1_RX0_IRQHandler(void)");
            QVERIFY(handler >= 0);
            QVERIFY(text.indexOf("fb_usbfs_irq_handler();", handler) > handler);
        }

        // Saved and opened again: the class still has its interrupt and its clock.
        const QString file = dir.file("usb.VFBP");
        QVERIFY(w.WriteDesignFile(file));
        QVERIFY(w.OpenDesign(file, true));
        record = Record(w, interrupt);
        QVERIFY(record->available && record->enabled);
        QCOMPARE(w.m_clockConfig->ClockModel()->usbEnabled, clockPage);

        usbClass = MidPageNamed(w, "USB_DEVICE")->GetComboBoxList().first();
        usbClass->setCurrentIndex(0);
        QVERIFY(!record->available && !record->enabled && record->enableEditable);
        QVERIFY(!w.m_clockConfig->ClockModel()->usbEnabled);
        QVERIFY(messages.texts().isEmpty());
    }
};

FORGE_TEST_CLASS(TestUserRoad)
#include "tst_UserRoad.moc"
