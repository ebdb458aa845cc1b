#include "WindowSteps.h"
#include "NvicTableDump.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "app/FormConfiguration.h"
#include "chipdb/ChipKind.h"
#include "codegen/families/GenerateCode_All_C536E_C539_V536E.h"
#include "design/DesignSnapshot.h"
#include "design/DevicePinInfo.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/DMASettingWidget.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/IdleSteps.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomComboBox2.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

namespace {

using windowsteps::Page;

int RowOf(const FormConfiguration &w, const QString &name)
{
    for (int i = 0; i < w.m_nvicInterrupts.size(); ++i)
        if (w.m_nvicInterrupts.at(i)->displayName == name)
            return i;
    return -1;
}

void ChooseMode(IP_ModeAndConfiguration *page, const QString &selector, const QString &mode)
{
    ProComboBox *box = page->ModeComboBox(selector);
    QVERIFY(box);
    for (int i = 0; i < box->Items().size(); ++i)
        if (box->Items().at(i).Name == mode) {
            box->setCurrentIndex(i + 1);
            return;
        }
    QFAIL(qPrintable("no mode " + mode));
}

int BuiltTables(const FormConfiguration &w)
{
    int built = w.m_nvicPage->GetNVICSettings()->IsBuilt();
    for (IP_ModeAndConfiguration *page : w.m_ipPages)
        built += page->NVICPanel() && page->NVICPanel()->IsBuilt();
    return built;
}

} // namespace

// The interrupt choices of a new user, through the window on the shipped chip database: made in a
// peripheral's tab and on the NVIC page, they reach a generation run and survive save and open.
class TestNvicThroughTheWindow : public QObject
{
    Q_OBJECT
private slots:
    void usartInterruptFromTabToGeneratedCode()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        const QString file = dir.file("nvic.VFBP");
        {
            FormConfiguration w;
            w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
            NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
            const int usart = RowOf(w, "USART1_IRQ");
            QVERIFY(usart >= 0);
            // System exceptions are switchable-looking rows; the peripherals' rows are grey.
            QVERIFY(table->Table()->cellWidget(RowOf(w, "SysTick_IRQ"), 0)->isEnabled());
            QVERIFY(!table->Table()->cellWidget(usart, 0)->isEnabled());
            QVERIFY(!table->EnableCheckBox(usart)->isEnabled());

            IP_ModeAndConfiguration *page = Page(w, "USART1");
            ChooseMode(page, "Mode", "Asynchronous");
            NVIC_Settings *tab = page->NVICPanel();
            QCOMPARE(tab->TabRecords().size(), 1);
            QCOMPARE(tab->TabRecords().first()->displayName, QString("USART1_IRQ"));
            QVERIFY(!tab->PreemptionComboBox(0)->isEnabled());
            tab->EnableCheckBox(0)->setChecked(true);

            w.GetSelectIPName("NVIC");
            QVERIFY(table->EnableCheckBox(usart)->isEnabled());
            QVERIFY(table->EnableCheckBox(usart)->isChecked());
            emit table->PreemptionComboBox(usart)->activated(3);
            w.m_nvicPage->PriorityGroupComboBox()->setCurrentIndex(2);
            QCOMPARE(table->PreemptionComboBox(usart)->currentText(), QString("3"));
            w.m_nvicPage->ShowComboBox()->setCurrentIndex(1);
            QVERIFY(!table->Table()->isRowHidden(usart));
            QVERIFY(table->Table()->isRowHidden(RowOf(w, "USART2_IRQ")));

            // The run reads the group and the row from the snapshot.
            GenerateCode_All_C536E_C539_V536E generator(CHIP_C536E);
            {
                DesignSnapshot snapshot(w.Design(), w.PageRecords());
                QCOMPARE(snapshot.PriorityGroup().CurrentValue, QString("NVIC_PRIORITY_GROUP_2"));
                snapshot.FillGenerator(&generator);
                QString body = "  nvic_priority_group_config(NVIC_PRIORITY_GROUP_4);\n"
                               "  nvic_irq_enable(USART1_IRQn, 0, 0);\n"
                               "  nvic_irq_enable(USART2_IRQn, 0, 0);\n";
                QVERIFY(generator.FillNvicConfigBody(body));
                QCOMPARE(body, QString("  nvic_priority_group_config(NVIC_PRIORITY_GROUP_2);\n"
                                       "  nvic_irq_enable(USART1_IRQn, 3, 0);\n"));
                // The interrupt file keeps the enabled row's handler and the system exceptions'.
                QVERIFY(generator.WriteIntC(dir.path()));
                QFile intC(dir.file("vn48c536e_539_int.c"));
                QVERIFY(intC.open(QIODevice::ReadOnly));
                const QString handlers = QString::fromLatin1(intC.readAll());
                QVERIFY(handlers.contains("void USART1_IRQHandler(void)"));
                QVERIFY(!handlers.contains("void USART2_IRQHandler(void)"));
                QVERIFY(handlers.contains("void SysTick_Handler(void)"));
            }
            QVERIFY(w.WriteDesignFile(file));
        }

        FormConfiguration w;
        QVERIFY(w.OpenDesign(file, false));
        NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
        const int usart = RowOf(w, "USART1_IRQ");
        QCOMPARE(w.m_nvicPage->PriorityGroupComboBox()->currentIndex(), 2);
        QCOMPARE(w.m_nvicPage->ShowComboBox()->currentIndex(), 1);
        QVERIFY(table->EnableCheckBox(usart)->isChecked());
        QVERIFY(table->EnableCheckBox(usart)->isEnabled());
        QCOMPARE(table->PreemptionComboBox(usart)->currentText(), QString("3"));
        QCOMPARE(Page(w, "USART1")->NVICPanel()->TabRecords().size(), 1);

        // Reset: the default group and every interrupt shown.
        messages.answers.enqueue(QMessageBox::Yes);
        w.AllConfigReset();
        QCOMPARE(w.m_nvicPage->PriorityGroupComboBox()->currentIndex(), 4);
        QCOMPARE(w.m_nvicPage->ShowComboBox()->currentIndex(), 2);
        QVERIFY(!w.m_nvicInterrupts.at(usart)->available);
        // A default the smaller group could not hold is back.
        QCOMPARE(w.m_nvicInterrupts.at(RowOf(w, "PendSV_IRQ"))->preemptionPriority, 15);
        QVERIFY(messages.texts().contains("Reset succeed!"));
    }

    // After New the NVIC page's table is built and styled while the user does nothing, the page
    // still hidden, and shows what a table built at its first showing shows.
    void builtInIdleTimeAsWhenShown()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        QStringList shownRows;
        {
            FormConfiguration w;
            w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
            ChooseMode(Page(w, "USART1"), "Mode", "Asynchronous");
            w.GetSelectIPName("NVIC");
            shownRows = NvicTableDump(w.m_nvicPage->GetNVICSettings());
        }
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
        QVERIFY(!table->IsBuilt());
        QTRY_VERIFY(w.m_idleSteps->IsEmpty());
        QVERIFY(table->IsBuilt());
        QVERIFY(!w.m_nvicPage->isVisible());
        QVERIFY(table->EnableCheckBox(0)->testAttribute(Qt::WA_WState_Polished));
        ChooseMode(Page(w, "USART1"), "Mode", "Asynchronous");
        w.GetSelectIPName("NVIC");
        QCOMPARE(NvicTableDump(table), shownRows);
        QVERIFY(messages.texts().isEmpty());
    }

    // A new or opened design builds no interrupt table: each is built when first shown, and shows
    // what a table built at once and edited through its cells shows.
    void builtWhenShownAndTheSameAfterReopening()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        const QString file = dir.file("nvic.VFBP");
        QStringList pageRows;
        QStringList tabRows;
        {
            FormConfiguration w;
            w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
            QCOMPARE(BuiltTables(w), 0);
            QVERIFY(w.m_nvicPage->findChildren<QTableWidget *>().isEmpty());

            // Both built at once here, and edited through their cells.
            NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
            IP_ModeAndConfiguration *usartPage = Page(w, "USART1");
            NVIC_Settings *tab = usartPage->NVICPanel();
            table->Table();
            tab->Table();
            ChooseMode(usartPage, "Mode", "Asynchronous");
            tab->EnableCheckBox(0)->setChecked(true);
            w.GetSelectIPName("NVIC");
            const int usart = RowOf(w, "USART1_IRQ");
            w.m_nvicPage->PriorityGroupComboBox()->setCurrentIndex(2);
            // As a user's choice: the item, then the signal.
            table->PreemptionComboBox(usart)->setCurrentIndex(3);
            emit table->PreemptionComboBox(usart)->activated(3);
            table->SubComboBox(usart)->setCurrentIndex(1);
            emit table->SubComboBox(usart)->activated(1);
            w.m_nvicPage->ShowComboBox()->setCurrentIndex(0);
            pageRows = NvicTableDump(table);
            w.GetSelectIPName("USART1");
            tabRows = NvicTableDump(tab);
            QVERIFY(tabRows.size() == 2 && tabRows.last().contains("box[1]"));
            QVERIFY(w.WriteDesignFile(file));
        }

        FormConfiguration w;
        w.show();
        QVERIFY(w.OpenDesign(file, false));
        QCOMPARE(BuiltTables(w), 0);
        w.GetSelectIPName("USART1");
        // The page is shown, its NVIC tab is not: only the tab's state is there.
        NVIC_Settings *tab = Page(w, "USART1")->NVICPanel();
        QVERIFY(tab->IsTabActive());
        QVERIFY(!tab->IsBuilt());
        QCOMPARE(NvicTableDump(tab), tabRows);
        w.GetSelectIPName("NVIC");
        NVIC_Settings *table = w.m_nvicPage->GetNVICSettings();
        QVERIFY(table->IsBuilt());
        QCOMPARE(NvicTableDump(table), pageRows);
    }

    // A DMA request placed in the tab of a page in error brings its channel's interrupt row at once,
    // as one placed on the DMA page does: the row came only when the NVIC page was next shown, so
    // looking at that page changed the design.
    void aRequestPlacedInAPagesTabBringsItsChannelsRow()
    {
        windowsteps::NewDesignWindow d("VN48RX574", "VN48RX574RCT7", "LQFP64");
        d.check("TMR5", "Activated");
        // A trigger mode without its trigger: the page is in error, and told the NVIC page nothing.
        d.choose("TMR5", "Subordinate mode", "Trigger Mode");
        QVERIFY(d.page("TMR5")->GetIPStatus() & IP_ERROR);
        IP_ModeAndConfiguration *timer = d.page("TMR5");
        d.w.GetSelectIPName("TMR5");
        QVERIFY(!timer->DMAPanels().isEmpty());
        DMASettingWidget *tab = timer->DMAPanels().first();
        tab->AddButtonClickedSlot();
        tab->TableRequestNameComboBoxChanged("TMR5_CH3");
        const QByteArray saved = d.saved("dma.VFBP");
        QVERIFY(saved.contains("TMR5_CH3"));
        QVERIFY2(QString::fromUtf8(saved).contains(QRegularExpression("<DMA\\d_Channel\\d_IRQHandler>")),
                 saved.constData());
        d.w.GetSelectIPName("NVIC");
        QCOMPARE(d.saved("dma.VFBP"), saved);
    }

    // A row two converters share, under FreeRTOS, after one of them lets it go while the other keeps
    // it: the design holds it at the kernel's priority floor, as the NVIC page shows it (it held
    // priority 0 until that page was shown).
    void aSharedRowThatComesBackKeepsTheKernelsFloor()
    {
        windowsteps::NewDesignWindow d("VN48C652", "VN48C652VGT7", "LQFP100");
        d.check("ADC3", "IN11");
        d.check("ADC1", "IN9");
        Mid_ModeAndConfiguration *freertos = nullptr;
        for (Mid_ModeAndConfiguration *page : d.w.m_midPages)
            if (page->PageName() == "FREERTOS")
                freertos = page;
        QVERIFY(freertos);
        freertos->GetCheckBoxList().first()->setChecked(true);
        QCoreApplication::processEvents();
        // ADC1's IN9 pin taken by another signal.
        QString pin;
        for (const MCUPinsBaseInfo &info : d.w.m_devicePinInfo->pinsList)
            for (const PinFunctionInfo &function : info.FunctionList)
                if (function.Func == "ADC1_IN9" && function.State != 0)
                    pin = info.PinName;
        QVERIFY(!pin.isEmpty());
        QVERIFY(windowsteps::ChooseOnPin(d.w, pin, "GPIO_Output"));
        QCoreApplication::processEvents();
        const QByteArray saved = d.saved("shared.VFBP");
        QVERIFY(saved.contains("<ADC1_2_3_IRQHandler>0;5;"));
        d.w.GetSelectIPName("NVIC");
        QCOMPARE(d.saved("shared.VFBP"), saved);
    }

    // FreeRTOS with lwIP holds the MAC's interrupt on; the hold released, an interrupt of a MAC
    // whose page is off is not on either, as the design opened again has it.
    void theMacInterruptHeldOnGoesWithTheHold()
    {
        windowsteps::NewDesignWindow d("VN48C539", "VN48C539VGT7", "LQFP100");
        const auto midBox = [&](const QString &page) -> ProCheckBox * {
            for (Mid_ModeAndConfiguration *mid : d.w.m_midPages)
                if (mid->PageName() == page && !mid->GetCheckBoxList().isEmpty())
                    return mid->GetCheckBoxList().first();
            return nullptr;
        };
        const auto macInterrupt = [&]() -> const NvicInterruptInfo * {
            for (const NvicInterruptInfo *record : d.w.m_nvicInterrupts)
                if (record->displayName == "EMAC_IRQ")
                    return record;
            return nullptr;
        };
        QVERIFY(midBox("LWIP") && midBox("FREERTOS") && macInterrupt());
        midBox("LWIP")->click();
        midBox("FREERTOS")->click();
        QCoreApplication::processEvents();
        QVERIFY(macInterrupt()->enabled && !macInterrupt()->enableEditable);
        midBox("LWIP")->click();
        QCoreApplication::processEvents();
        QVERIFY(!macInterrupt()->enabled);
        const QByteArray saved = d.saved("held.VFBP");
        windowsteps::OpeningWindow opening;
        QVERIFY(opening.w.OpenDesign(d.dir.file("held.VFBP"), false));
        QCOMPARE(QString::fromUtf8(windowsteps::SavedWithoutLocation(opening.w, d.dir.file("again.VFBP"))),
                 QString::fromUtf8(saved));
    }
};

FORGE_TEST_CLASS(TestNvicThroughTheWindow)
#include "tst_NvicThroughTheWindow.moc"
