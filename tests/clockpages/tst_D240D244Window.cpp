#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"
#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "clock/ClockTreeModel.h"
#include "clock/pages/VN48MCUPLL.h"
#include "clock/pages/VN48PLLConfig.h"
#include "design/DevicePinInfo.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "services/AppPaths.h"
#include "widgets/CustomLineEdit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

// A new design on each op-amp series as a user makes it: the clock page at 180 MHz with APB3 at
// 45, CAN1 configured and its clock switched to PCLK, an amplifier and a comparator configured from
// the modes their pages offer, the design saved and opened again, the clock reset, Chinese and back.
class TestD240D244Window : public QObject
{
    Q_OBJECT
private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(0); }

    void newDesign_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::newRow("D240") << "VN48D240" << "VN48D240RCT7";
        QTest::newRow("D244") << "VN48D244" << "VN48D244RCT7";
    }
    void newDesign()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        windowsteps::NewDesignWindow d(qPrintable(series), qPrintable(device), "LQFP64");
        FormConfiguration &w = d.w;
        VN48PLLConfig *clock = w.m_clockConfig;
        VN48MCUPLL *page = clock->Page();
        QVERIFY(page);
        QCOMPARE(page->ChipKind(), series == "VN48D240" ? 25 : 26);
        QCOMPARE(clock->GetSclk(), 180.0);
        QCOMPARE(page->W<QLineEdit>("apb3peripheral_LineEdit")->text(), QString("45.000"));

        // CAN1 configured: the clock page's CAN part lights up; PCLK gives it the APB1 clock.
        d.check("CAN1", "Activated");
        // The pages hear of the CAN clock at the next turn of the event loop.
        QTest::qWait(20);
        QVERIFY2(d.page("CAN1")->GetIPStatus() == IP_CONFIGURED, qPrintable(QString::number(d.page("CAN1")->GetIPStatus())));
        QVERIFY(page->Model().can1Enabled);
        page->W<QComboBox>("apb1div_ComboBox")->setCurrentIndex(1);
        page->W<QRadioButton>("canclockselpclk_RadioButton")->click();
        QCOMPARE(page->W<QLineEdit>("canclock_LineEdit")->text(), QString("90.000"));
        QCOMPARE(clock->GetIPClock("CAN1"), 90.0);

        // The amplifier and the comparator offer their modes and are configured by them.
        d.choose("OP1", "Mode", "Standalone");
        d.choose("OP1", "Output_select", "Pin");
        // INP1 (PA3): PA1 is the comparator's only non-inverting input below.
        d.choose("OP1", "INP_channel_select", "INP1");
        d.choose("OP1", "INM_channel_select", "INM0");
        QCOMPARE(d.page("OP1")->GetIPStatus(), IP_CONFIGURED);
        d.choose("CMP1", "Non-inverting input", "INP");
        d.choose("CMP1", "Inverting input", "VREFINT_1_4");
        QCOMPARE(d.page("CMP1")->GetIPStatus(), IP_CONFIGURED);
        // The chosen inputs reach the parameters the code is written from.
        const auto value = [&](const QString &name) {
            for (OneParamWidget *row : d.page("CMP1")->ParamPanel()->ParamRows())
                if (row->GetRefParameter().Name == name)
                    return row->GetRefParameter().CurrentValue;
            return QString("(no row)");
        };
        QCOMPARE(value("NonInvertingInput"), QString("CMP_NON_INVERTING_INP0"));
        QCOMPARE(value("InvertingInput"), QString("CMP_INVERTING_1_4VREFINT"));
        d.choose("CMP1", "Inverting input", "VREFINT_1_2");
        QCOMPARE(value("InvertingInput"), QString("CMP_INVERTING_1_2VREFINT"));
        // The converters' common block starts on a divider their 35 MHz clock allows at 180 MHz
        // (HCLK / 4 was refused as soon as the block was turned on).
        d.check("ADC-Common", "Activated");
        QCOMPARE(d.page("ADC-Common")->GetIPStatus(), IP_CONFIGURED);

        // Saved and opened again: the same file, the same clocks.
        const QByteArray saved = d.saved("opamp.VFBP");
        QVERIFY(saved.contains("<canclocksel>2</canclocksel>"));
        QVERIFY(w.OpenDesign(d.dir.file("opamp.VFBP"), false));
        QCOMPARE(d.saved("opamp.VFBP"), saved);
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 90.0);
        QCOMPARE(d.page("OP1")->GetIPStatus(), IP_CONFIGURED);

        // Config Reset gives the defaults back; the CAN clock is the PLL's again.
        page = w.m_clockConfig->Page();
        d.messages.answers.enqueue(QMessageBox::Yes);
        w.m_clockConfig->ConfigResetAction()->trigger();
        QCOMPARE(page->W<QComboBox>("apb1div_ComboBox")->currentIndex(), 0);
        QVERIFY(page->W<QRadioButton>("canclockselpll_RadioButton")->isChecked());
        QCOMPARE(w.m_clockConfig->GetIPClock("CAN1"), 180.0);

        // Chinese and back: the page keeps its values.
        QVERIFY(d.translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&d.translator);
        d.messages.answers.enqueue(QMessageBox::Yes);
        w.m_chineseAction->trigger();
        QCOMPARE(UiLanguageFlag, 1);
        QCOMPARE(page->W<QLineEdit>("sclk_LineEdit")->text(), QString("180.000"));
        QCOMPARE(page->W<QRadioButton>("canclockselpclk_RadioButton")->toolTip(), QString::fromUtf8("apb1时钟\n"));
        d.messages.answers.enqueue(QMessageBox::Yes);
        w.m_englishAction->trigger();
        QCOMPARE(UiLanguageFlag, 0);
        QCOMPARE(page->W<QLineEdit>("apb3peripheral_LineEdit")->text(), QString("45.000"));
        QCOMPARE(page->W<QRadioButton>("canclockselpclk_RadioButton")->toolTip(), QString("apb1 clock\n"));
        QCoreApplication::removeTranslator(&d.translator);
        QVERIFY(d.messages.texts().filter("error").isEmpty());
    }

    // TMR1's channel 1 with its complement and a dead time, then the code view: the configuration
    // source sets the dead time and the channel, and no tag is left.
    void codeView()
    {
        windowsteps::NewDesignWindow d("VN48D240", "VN48D240RCT7", "LQFP64");
        FormConfiguration &w = d.w;
        int pc13 = -1;
        for (const MCUPinsBaseInfo &info : w.m_devicePinInfo->pinsList)
            if (info.PinName == "PC13")
                pc13 = info.PinNum;
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pc13);
        QVERIFY(item && item->FindAction("PC13", "GPIO_Output"));
        item->FindAction("PC13", "GPIO_Output")->trigger();
        d.check("TMR1", "Activated");
        d.choose("TMR1", "Clock Source", "Internal Clock");
        d.choose("TMR1", "Channel1", "PWM Generation CH1 CH1C");
        d.choose("TMR1", "Break", "Break BRKIN");
        QCOMPARE(d.page("TMR1")->GetIPStatus(), IP_CONFIGURED);
        OneParamWidget *deadTime = nullptr;
        for (OneParamWidget *row : d.page("TMR1")->ParamPanel()->ParamRows())
            if (row->GetRefParameter().Name == "DeadTime")
                deadTime = row;
        QVERIFY(deadTime && deadTime->LineEdit());
        deadTime->LineEdit()->setText("50");
        deadTime->Value_LineEdit_editingFinished();

        w.CodeView_PushButton_Clicked();
        QVERIFY2(d.messages.texts().isEmpty(), qPrintable(d.messages.texts().join('\n')));
        const QString project = AppPaths::codeViewDir() + "/project/";
        // The configuration source and, in split mode, the timer group's file.
        QString source;
        for (const QString &file : QDir(project + "src").entryList({"*.c"})) {
            QFile f(project + "src/" + file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            source += QString::fromLatin1(f.readAll());
        }
        QVERIFY2(!source.contains("[#") && !source.contains("[/#"), qPrintable(source));
        QVERIFY2(source.contains("  tmr_brkdt_struct.deadtime = 50;\n"),
                 qPrintable(source.mid(source.indexOf("tmr_brkdt_struct"), 600)));
        QVERIFY(source.contains("tmr_output_channel_config(TMR1, TMR_SELECT_CHANNEL_1, &tmr_output_struct);"));
        QVERIFY(source.contains("tmr_brk_input_config(TMR1, TMR_BRK_SELECT_1, &tmr_brkin_struct);"));
        QFile main(project + "src/main.c");
        QVERIFY(main.open(QIODevice::ReadOnly));
        QVERIFY(main.readAll().contains("fb_tmr1_init();"));
    }

    // A D244 design with two outputs and the time base on TMR10 with interrupt delays, then the code
    // view: fb_system.c counts on TMR10, the interrupt source hands TMR10's overflow (shared with
    // TMR1) to the time-base handler, and no tag is left in any file.
    void timeBaseOnTmr10()
    {
        windowsteps::NewDesignWindow d("VN48D244", "VN48D244RCT7", "LQFP64");
        FormConfiguration &w = d.w;
        for (const QString pin : {"PC13", "PA5"}) {
            int number = -1;
            for (const MCUPinsBaseInfo &info : w.m_devicePinInfo->pinsList)
                if (info.PinName == pin)
                    number = info.PinNum;
            PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(number);
            QVERIFY2(item && item->FindAction(pin, "GPIO_Output"), qPrintable(pin));
            item->FindAction(pin, "GPIO_Output")->trigger();
        }
        d.choose("SYSTEM", "Time_Base", "TMR10");
        QVERIFY(d.page("SYSTEM")->ParamPanel());
        d.page("SYSTEM")->ParamPanel()->ParamModefySlot("Delay_Mode", "Interrupt", VALUE_NOT_INTEGER, true, true);

        w.CodeView_PushButton_Clicked();
        QVERIFY2(d.messages.texts().isEmpty(), qPrintable(d.messages.texts().join('\n')));
        const QString project = AppPaths::codeViewDir() + "/project/";
        QMap<QString, QString> files;
        for (const QString &folder : {"src", "inc"})
            for (const QString &file : QDir(project + folder).entryList(QDir::Files)) {
                QFile f(project + folder + "/" + file);
                QVERIFY(f.open(QIODevice::ReadOnly));
                files.insert(folder + "/" + file, QString::fromLatin1(f.readAll()));
            }
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(!it.value().contains("[#") && !it.value().contains("[/#"), qPrintable(it.key()));
        const QString system = files.value("src/fb_system.c");
        QVERIFY2(system.contains("TMR10") && !system.contains("TMR1,") && !system.contains("SysTick->"),
                 qPrintable(system));
        const QString interrupts = files.value("src/vn48d240_244_int.c");
        const int handler = interrupts.indexOf("void TMR1_OVF_TMR10_IRQHandler(void)");
        QVERIFY2(handler >= 0, qPrintable(interrupts));
        QVERIFY(interrupts.indexOf("fb_timebase_handler();", handler) > handler);
        QVERIFY(files.value("src/main.c").contains("fb_gpio_config();"));
        QVERIFY(files.value("src/main.c").contains("fb_timebase_init();"));
    }
};

FORGE_TEST_CLASS(TestD240D244Window)
#include "tst_D240D244Window.moc"
