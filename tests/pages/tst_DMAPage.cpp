/*
 * Drives the DMA page inside a whole application window and checks what reaches the requests, the
 * tables, the messages, the generated C code and the design file. A session opens a new design for
 * one device; a test then chooses peripheral modes, which makes requests available, and places
 * them in a table. The tables of the DMA page and the DMA tab of a peripheral work on the same
 * request records, so what is placed in one is looked for in the other. A saved design is opened
 * in a second window to compare both states. The tests of tab names, of the frame and of the EDMA
 * controller build the page alone, from given channel counts or a small description.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WindowSteps.h"

#include "../codegen/ShippedTemplates.h"
#include "../firmware/FirmwareCompile.h"
#include "app/FormConfiguration.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "codegen/GenerateCode_DMA.h"
#include "design/DesignModel.h"
#include "design/DesignSnapshot.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/system/DMASettingWidget.h"
#include "pages/system/DMA_Configuration.h"
#include "widgets/CustomTabWidget.h"

#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QLabel>
#include <QSplitter>
#include <QTranslator>
#include <QXmlStreamWriter>

namespace {

// Selects a mode by its name. The box has one entry ahead of those in Items(), the one that means
// no mode, so the mode at position 0 of the list is selected as index 1. A failed check ends this
// helper and marks the test as failed, but the calling test function goes on.
void Choose(ProComboBox *box, const QString &modeName)
{
    QVERIFY2(box, "no such selector");
    for (int i = 0; i < box->Items().size(); ++i)
        if (box->Items().at(i).Name == modeName) {
            box->setCurrentIndex(i + 1);
            return;
        }
    QFAIL(qPrintable("no mode " + modeName));
}

// Opened without the text flag, so line ends arrive as they were written and two files can be
// compared exactly.
QString ReadText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Gives the four cells of a row as text. A cell without an item becomes an empty string, so the
// list has four entries in any case and can be compared with a full row.
QStringList Row(const DMASettingWidget *table, int row)
{
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << (table->RequestTable()->item(row, c) ? table->RequestTable()->item(row, c)->text() : QString());
    return cells;
}

// Returns the first record of that name, or null if there is none. Memory copies share the name
// MEMTOMEM, so a particular copy has to be found by its state instead. The pointer leads to the
// live record: a state read through it later shows later changes.
DMARequest *Request(const FormConfiguration &w, const QString &name)
{
    for (DMARequest *r : w.m_dmaControllers.first()->requests)
        if (r->Name == name)
            return r;
    return nullptr;
}

// The order of the members matters. The directory, the message recorder and the translator are
// constructed before the window and destroyed after it, so the window can use them for its whole
// life. The design is started in the constructor's body, when all of them exist.
struct Session {
    Session() { w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100"); }
    IP_ModeAndConfiguration *page(const QString &name) const { return windowsteps::Page(w, name); }
    DMA_Configuration *dma() const { return w.m_dmaPages.first(); }
    // Placing takes two steps: Add appends a row whose request is still open, and the second call
    // settles it with a name, as if picked in that row's box.
    void place(DMASettingWidget *table, const QString &name)
    {
        table->AddButtonClickedSlot();
        table->TableRequestNameComboBoxChanged(name);
    }

    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    QTranslator translator;
    FormConfiguration w;
};

} // namespace

// The DMA page of a shipped device, driven through the window as a user drives it.
class TestDMAPage : public QObject
{
    Q_OBJECT
private slots:
    // Flag 0 gives the English captions that the comparisons expect. The flag outlasts a test, so
    // cleanup sets it to 1 again.
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void requestsFromThePeripheralModes()
    {
        // One scenario that builds up: each step relies on the channels taken by the steps before
        // it, so the steps can't be reordered. No mode is chosen at first, and the memory copy,
        // which needs none, is the sole request on offer.
        Session s;
        DMA_Configuration *page = s.dma();
        QCOMPARE(page->Tabs()->count(), 2);
        QCOMPARE(page->Tabs()->tabText(0), QString("DMA1,DMA2"));
        QCOMPARE(page->Tabs()->tabText(1), QString("MemToMem"));
        DMASettingWidget *table = page->RequestTable();
        QCOMPARE(table->AvailableRequestNames(), QStringList{"Select"} + QStringList{"MEMTOMEM"});

        Choose(s.page("USART1")->ModeComboBox("Mode"), "Asynchronous");
        QCOMPARE(table->AvailableRequestNames(), (QStringList{"Select", "MEMTOMEM", "USART1_TX", "USART1_RX"}));
        // The spy is attached before the request is placed, so that its last entry is the status
        // sent by the placement.
        QSignalSpy statuses(page, &DMA_Configuration::SendIPStatusFlag);
        s.place(table, "USART1_TX");
        QCOMPARE(Row(table, 0), (QStringList{"USART1_TX", "DMA1 Channel 4", "Memory To Peripheral", "Low"}));
        QCOMPARE(statuses.last().at(0).toString(), QString("DMA"));
        QCOMPARE(statuses.last().at(1).toInt(), int(IP_CONFIGURED));
        // The channel's interrupt can be switched on.
        bool channelIrq = false;
        for (const NvicInterruptInfo *irq : s.w.m_nvicInterrupts)
            if (irq->owners.contains("DMA1_Channel4"))
                channelIrq = irq->available;
        QVERIFY(channelIrq);
        // The peripheral's own tab lists it.
        DMASettingWidget *usartTab = s.page("USART1")->DMAPanels().first();
        QCOMPARE(usartTab->RequestTable()->rowCount(), 1);
        QCOMPARE(Row(usartTab, 0).first(), QString("USART1_TX"));

        // SPI2_RX wants DMA1_Channel4, which USART1_TX already holds. The placement is refused
        // with a message and the added row is taken back, so the count stays at 1.
        Choose(s.page("SPI2")->ModeComboBox("Mode"), "Full-Duplex Master");
        s.place(table, "SPI2_RX");
        QCOMPARE(s.messages.texts().last(),
                 QString("No available channel for configurated DMA Request! DMA1_Channel4 has been used"));
        QCOMPARE(table->RequestTable()->rowCount(), 1);

        // Both USART1 requests are now in use, so a further Add on this tab has no request left to
        // offer. The message speaks of requests here; once the channels have run out it speaks of
        // channels.
        s.place(usartTab, "USART1_RX");
        QCOMPARE(usartTab->RequestTable()->rowCount(), 2);
        usartTab->AddButtonClickedSlot();
        QCOMPARE(s.messages.texts().last(), QString("No available DMA requests for configurated peripherals!"));

        // Twelve channels taken: the last ten by memory-to-memory copies.
        for (int i = 0; i < 10; ++i)
            s.place(page->MemToMemTable(), "MEMTOMEM");
        QCOMPARE(page->MemToMemTable()->RequestTable()->rowCount(), 10);
        table->AddButtonClickedSlot();
        QCOMPARE(s.messages.texts().last(), QString("No available DMA channels for configurated peripherals!"));

        // Withdrawing the mode frees the USART's channels.
        s.page("USART1")->ModeComboBox("Mode")->setCurrentIndex(0);
        QCOMPARE(Request(s.w, "USART1_TX")->state, int(DMARequest::NotAvailable));
        page->RefreshTables();
        // The request table lists copies as well: 2 USART1 requests and 10 copies made 12 rows,
        // and 10 remain.
        QCOMPARE(table->RequestTable()->rowCount(), 10);
    }

    // What the page sets reaches the snapshot, the generated code and the design file.
    void placedRequestIsGeneratedSavedAndOpened()
    {
        Session s;
        Choose(s.page("USART1")->ModeComboBox("Mode"), "Asynchronous");
        DMASettingWidget *table = s.dma()->RequestTable();
        s.place(table, "USART1_TX");
        // A parameter change applies to the request shown in the settings panel. The click selects
        // row 0, and the timeout is handled by a direct call so that the test needn't wait for a
        // timer.
        table->TableLineClickedSlot(0, 0);
        table->HandleTimeout();
        table->ParamModefySlot("Priority", "DMA_PRIORITY_HIGH", 0, false, true);
        table->ParamModefySlot("Mode", "TRUE", 0, false, true);
        // The table shows the caption, High, while the record keeps the value DMA_PRIORITY_HIGH,
        // which is what the code and the file must contain.
        QCOMPARE(Row(table, 0).at(3), QString("High"));
        s.place(s.dma()->MemToMemTable(), "MEMTOMEM");

        DesignSnapshot snapshot(s.w.Design(), s.w.PageRecords(), nullptr, s.w.ProjectOptions());
        // The snapshot carries requests that are not in use as well, so they are filtered by
        // state: USART1_TX and one copy make 2.
        QList<DMARequest *> inUse;
        for (DMARequest *r : snapshot.DMARequests())
            if (r->state == DMARequest::InUse)
                inUse << r;
        QCOMPARE(inUse.size(), 2);
        GenerateCode_DMA dma(CHIP_C536E);
        // The generator works from the lists it is given, so both are set before anything is
        // emitted.
        dma.SetDMAList(snapshot.DMARequests());
        dma.SetNVICList(snapshot.Interrupts());
        QString source = ShippedTemplates::Read(CHIP_C536E, "_fb_config.c");
        QString header = ShippedTemplates::Read(CHIP_C536E, "_fb_config.h");
        QString main = ShippedTemplates::Read(CHIP_C536E, "main.c");
        // Each call rewrites the template text passed to it, which is why the three texts are
        // separate variables that are inspected afterwards.
        QVERIFY(dma.EmitDmaChannelInit(source));
        QVERIFY(dma.EmitDmaChannelDefines(header));
        QVERIFY(dma.EmitDmaMainChannels(main));
        QVERIFY(main.contains("(uint32_t)&USART1->dt"));
        QVERIFY(source.contains("DMA_PRIORITY_HIGH"));
        // Just the DMA part of these templates has been generated, so the rest is dropped before
        // compiling. The header is treated too, because both sources are compiled against it.
        for (QString *text : {&source, &header, &main})
            ShippedTemplates::DropUnsettledSections(*text);
        for (const QString &file : {source, main}) {
            // The header is supplied under the lower-case family name followed by _fb_config.h.
            const auto result = FirmwareCompile::CompileC(file, {{GetFamilyName(CHIP_C536E).toLower() + "_fb_config.h", header}});
            QVERIFY2(result.ok, qPrintable(result.output));
        }

        const QString path = s.dir.file("dma.VFBP");
        QVERIFY(s.w.WriteDesignFile(path));
        const QString saved = ReadText(path);
        QVERIFY(saved.contains("<DMA>"));
        // The file stores the channel's value, DMA1_Channel4, not the caption DMA1 Channel 4 that
        // the table shows.
        QVERIFY(saved.contains("<ParametersSub name=\"Instance\" value=\"DMA1_Channel4\"/>"));

        FormConfiguration reopened;
        QVERIFY(reopened.OpenDesign(path, false));
        DMARequest *tx = Request(reopened, "USART1_TX");
        QCOMPARE(tx->state, int(DMARequest::InUse));
        QCOMPARE(tx->channelName, QString("DMA1 Channel 4"));
        QCOMPARE(DMASettingWidget::ParameterValue("Priority", tx->parameters), QString("DMA_PRIORITY_HIGH"));
        QCOMPARE(DMASettingWidget::ParameterValue("Mode", tx->parameters), QString("TRUE"));
        // The tables are read again from the restored records before their rows are counted: the
        // request and the copy in the first table, the copy alone in the second.
        reopened.m_dmaPages.first()->RefreshTables();
        QCOMPARE(reopened.m_dmaPages.first()->RequestTable()->RequestTable()->rowCount(), 2);
        QCOMPARE(reopened.m_dmaPages.first()->MemToMemTable()->RequestTable()->rowCount(), 1);
        QVERIFY(reopened.WriteDesignFile(s.dir.file("again.VFBP")));
        // Cuts out the text between the opening and the closing DMA tag, so differences elsewhere,
        // such as the project name, don't count.
        QCOMPARE(ReadText(s.dir.file("again.VFBP")).section("<DMA>", 1).section("</DMA>", 0, 0),
                 saved.section("<DMA>", 1).section("</DMA>", 0, 0));
    }

    // The request editors are built when their tab is first shown; the design saved and opened
    // again without showing them is the same, and the tab built then shows what was placed.
    void editorsAreBuiltWhenFirstShown()
    {
        Session s;
        // Names the editors whose widgets exist: a peripheral by its instance name, the two tables
        // of the DMA page as requests and copies. It asks WidgetsBuilt() alone, because calling
        // RequestTable() on an editor would itself build it.
        auto built = [](const FormConfiguration &w) {
            QStringList names;
            for (IP_ModeAndConfiguration *page : w.m_ipPages)
                for (const DMASettingWidget *panel : page->DMAPanels())
                    if (panel->WidgetsBuilt())
                        names << page->GetInstanceName();
            for (const DMA_Configuration *page : w.m_dmaPages) {
                if (page->RequestTable()->WidgetsBuilt())
                    names << "requests";
                if (page->MemToMemTable()->WidgetsBuilt())
                    names << "copies";
            }
            return names;
        };
        QCOMPARE(s.page("USART1")->DMAPanels().size(), 1);
        QVERIFY(built(s.w).isEmpty());
        IP_ModeAndConfiguration *usart = s.page("USART1");
        Choose(usart->ModeComboBox("Mode"), "Asynchronous");
        s.w.GetSelectIPName("USART1");
        QVERIFY(usart->isVisible());
        QCOMPARE(built(s.w), QStringList());   // the parameters tab is in front
        s.w.GetSelectIPName("DMA");
        // Selecting the page shows its first tab, so the table of copies behind it stays unbuilt.
        QCOMPARE(built(s.w), QStringList{"requests"});
        s.place(s.dma()->RequestTable(), "USART1_TX");

        const QString path = s.dir.file("lazy.VFBP");
        QVERIFY(s.w.WriteDesignFile(path));
        FormConfiguration reopened;
        QVERIFY(reopened.OpenDesign(path, false));
        QVERIFY(built(reopened).isEmpty());
        QVERIFY(reopened.WriteDesignFile(s.dir.file("again.VFBP")));
        // The project name in the file follows the file name, so it is made equal first; the whole
        // files can then be compared.
        QCOMPARE(ReadText(s.dir.file("again.VFBP")).replace("<ProjectName>again<", "<ProjectName>lazy<"),
                 ReadText(path));

        // The peripheral's tab, shown now, lists the request as the page's tab of the first window.
        s.w.GetSelectIPName("USART1");
        CustomTabWidget *tabs = usart->TabWidget();
        // The DMA tab is the last one of the peripheral page.
        const int dmaTab = tabs->count() - 1;
        QCOMPARE(tabs->tabText(dmaTab), QString("DMA Settings"));
        tabs->setCurrentIndex(dmaTab);
        DMASettingWidget *usartTab = usart->DMAPanels().first();
        QVERIFY(usartTab->WidgetsBuilt());
        QVERIFY(usartTab->RequestTable()->isVisible());
        const QStringList row = {"USART1_TX", "DMA1 Channel 4", "Memory To Peripheral", "Low"};
        QCOMPARE(Row(usartTab, 0), row);
        IP_ModeAndConfiguration *usartAgain = nullptr;
        for (IP_ModeAndConfiguration *page : reopened.m_ipPages)
            if (page->GetInstanceName() == "USART1")
                usartAgain = page;
        // This tab has not been shown in the reopened window; asking for its table builds it from
        // the restored records.
        QCOMPARE(usartAgain->DMAPanels().first()->RequestTable()->rowCount(), 1);
        QCOMPARE(Row(usartAgain->DMAPanels().first(), 0), row);
    }

    void aChannelNamedTwiceIsRestoredOnce()
    {
        Session s;
        Choose(s.page("USART1")->ModeComboBox("Mode"), "Asynchronous");
        s.place(s.dma()->RequestTable(), "USART1_TX");
        const QString path = s.dir.file("twice.VFBP");
        QVERIFY(s.w.WriteDesignFile(path));
        QString text = ReadText(path);
        // Adds a second request on the channel USART1_TX already has. The searched text must match
        // the indentation the writer uses, or nothing is inserted and the expected message doesn't
        // come. The new entry stands last, so USART1_TX is the one that keeps the channel.
        text.replace("    </DMA>", "        <SPI2_RX>\n            <ParametersSub name=\"Instance\" value=\"DMA1_Channel4\"/>\n"
                                   "        </SPI2_RX>\n    </DMA>");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();

        // The recorder also receives the messages of the second window. Counting first lets mid()
        // pick out those sent while opening.
        const int before = s.messages.texts().size();
        FormConfiguration reopened;
        QVERIFY(reopened.OpenDesign(path, false));
        QCOMPARE(Request(reopened, "USART1_TX")->state, int(DMARequest::InUse));
        QVERIFY(Request(reopened, "SPI2_RX")->state != DMARequest::InUse);
        const QStringList shown = s.messages.texts().mid(before);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().endsWith("SPI2_RX"));
    }

    void resetAndNothingInUse()
    {
        Session s;
        Choose(s.page("USART1")->ModeComboBox("Mode"), "Asynchronous");
        s.place(s.dma()->RequestTable(), "USART1_TX");
        // After a reset USART1_TX is not available, since its mode is gone, whereas the copies
        // depend on no mode and can be placed again.
        s.dma()->ResetConfiguration();
        QCOMPARE(Request(s.w, "USART1_TX")->state, int(DMARequest::NotAvailable));
        for (DMARequest *r : s.w.m_dmaControllers.first()->requests)
            if (r->Name == "MEMTOMEM")
                QCOMPARE(r->state, int(DMARequest::Available));
        QString text;
        QXmlStreamWriter writer(&text);
        // With nothing in use, saving succeeds and writes no element at all, not even an empty
        // one.
        QVERIFY(s.dma()->SaveDesign(&writer));
        QVERIFY(text.isEmpty());
    }

    void tabsFollowTheChannelCounts_data()
    {
        // A controller without channels gets no name in the tabs: 7 and 0 give DMA1, 0 and 5 give
        // DMA2, and 0 and 0 leave the tab for copies alone.
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("dma1");
        QTest::addColumn<int>("dma2");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("DMA1 only") << "DMA" << 7 << 0 << QStringList{"DMA1", "MemToMem"};
        QTest::newRow("DMA2 only") << "DMA" << 0 << 5 << QStringList{"DMA2", "MemToMem"};
        QTest::newRow("no channel") << "DMA" << 0 << 0 << QStringList{"MemToMem"};
        QTest::newRow("enhanced") << "EDMA" << 8 << 0 << QStringList{"EDMA", "MemToMem"};
    }
    void tabsFollowTheChannelCounts()
    {
        QFETCH(QString, instance);
        QFETCH(int, dma1);
        QFETCH(int, dma2);
        QFETCH(QStringList, tabs);
        IPListItem item;
        item.InstanceName = instance;
        // The tree and the lists are empty: the tab names come from the instance name and the two
        // counts.
        DMA_Configuration page("VN48C536E", "DEV", item, XmlElementNode(), {}, {}, dma1, dma2);
        QStringList shown;
        for (int i = 0; i < page.Tabs()->count(); ++i)
            shown << page.Tabs()->tabText(i);
        QCOMPARE(shown, tabs);
        page.RetranslateUi();
        QCOMPARE(page.Tabs()->tabText(page.Tabs()->count() - 1), QString("MemToMem"));
    }

    // The page frame: the title at Arial 11, weight 60, over a splitter with a gray handle.
    void frame()
    {
        IPListItem item;
        item.InstanceName = "DMA";
        DMA_Configuration page("VN48C536E", "DEV", item, XmlElementNode(), {}, {}, 7, 0);
        // Polishing applies the style sheet, so the font read below is the final one and not the
        // default.
        page.ensurePolished();
        QLabel *title = page.findChild<QLabel *>();
        QVERIFY(title);
        title->ensurePolished();
        QCOMPARE(title->text(), QString("DMA Mode and Configuration"));
        QCOMPARE(QStringList({title->font().family(), QString::number(title->font().pointSize()),
                              QString::number(title->font().weight())}),
                 QStringList({"Arial", "11", "60"}));
        QSplitter *splitter = page.findChild<QSplitter *>();
        QVERIFY(splitter);
        QVERIFY(splitter->styleSheet().contains("QSplitter::handle {background-color: gray}"));
    }

    void edmaController()
    {
        DMAControllerInfo controller;
        controller.name = "EDMA";
        // The tree comes first because the following calls read it; the requests are built last,
        // from what the calls before them have left in the controller.
        controller.tree = ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR) + "/dma/edma_mux.xml");
        controller.channelOptions = DesignModel::ReadDMAChannelOptions(&controller);
        DesignModel::ReadDMAModeTree(&controller);
        DesignModel::MergeDMAChannelSlots(&controller);
        controller.requests = DesignModel::BuildDMARequests(&controller);
        RecordingMessageService messages;
        IPListItem item;
        item.InstanceName = "EDMA";
        DMA_Configuration page("VN48C650", "DEV", item, controller.tree, controller.requests,
                               controller.channelOptions, controller.firstChannelCount, controller.secondChannelCount);
        QCOMPARE(page.Tabs()->tabText(0), QString("EDMA"));
        QCOMPARE(page.Tabs()->tabText(1), QString("MemToMem"));
        DMASettingWidget *memToMem = page.MemToMemTable();
        memToMem->AddButtonClickedSlot();
        memToMem->TableRequestNameComboBoxChanged("MEMTOMEM");
        memToMem->TableLineClickedSlot(0, 0);
        memToMem->HandleTimeout();
        QCOMPARE(memToMem->VisibleBoxTitles(),
                 (QStringList{"EDMA Request Parameters", "2D mode", "Linked table transfer Mode"}));
        // A burst of 16 half-words (32 bytes) leaves all four thresholds.
        QStringList thresholds;
        // Assignments are texts that begin with the parameter's name, so the prefix picks out the
        // threshold entries.
        for (const QString &entry : memToMem->Assignments())
            if (entry.startsWith("EDMA_FIFO_THRESHOLD"))
                thresholds << entry;
        QCOMPARE(thresholds.size(), 4);
        QString text;
        QXmlStreamWriter writer(&text);
        QVERIFY(page.SaveDesign(&writer));
        QVERIFY(text.startsWith("<EDMA><MEMTOMEM"));

        // The same description on a series without the multiplexer: the settings box alone.
        DMA_Configuration plain("VN48C570", "DEV", item, controller.tree, controller.requests,
                                controller.channelOptions, controller.firstChannelCount, controller.secondChannelCount);
        // Both pages were given the same records, so row 0 is the copy placed through the first
        // page and no new Add is needed.
        plain.MemToMemTable()->TableLineClickedSlot(0, 0);
        plain.RefreshTables();
        plain.MemToMemTable()->TableLineClickedSlot(0, 0);
        plain.MemToMemTable()->HandleTimeout();
        QCOMPARE(plain.MemToMemTable()->VisibleBoxTitles(), QStringList{"EDMA Request Parameters"});
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included at the end.
FORGE_TEST_CLASS(TestDMAPage)
#include "tst_DMAPage.moc"
