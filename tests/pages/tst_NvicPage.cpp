/*
 * Tests the NVIC page, the interrupt table it shares with the peripheral tabs, and the design-file
 * element they are stored in. Interrupt records are built from a chip description and handed as
 * pointers to a page or table; rules for priority groups, FreeRTOS, lwIP, DMA channels and
 * semaphores change the records, and the widgets show them. Since the table's widgets are made
 * late, several tests run the same steps on a table built early and one built on first show and
 * compare the two. The records must outlive the page or table that holds them, so tests delete
 * them last.
 */
#include "NvicTableDump.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "design/DesignModel.h"
#include "pages/system/NVIC_Configuration.h"
#include "pages/system/NVIC_Settings.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomComboBox2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamWriter>

#include <functional>
#include <memory>

namespace {

// The fixture is a file name without its extension, looked up in the nvic folder of the test data.
XmlElementNode Description(const QString &fixture)
{
    return ChipDatabaseReader::LoadIPFile(QStringLiteral(FORGE_TEST_DATA_DIR "/nvic/") + fixture + ".xml");
}

// Turns the IRQn values of a description into records, in the order of the description. The caller
// owns them. A value that ParseInterruptValue rejects leaves no record, and a description without
// an IRQn parameter gives an empty list, because value(0) then returns a default one.
QList<NvicInterruptInfo *> BuildRecords(const XmlElementNode &tree)
{
    QList<NvicInterruptInfo *> records;
    const QList<RefParameter> irqn = ChipDatabaseReader::ParseInstanceRefParameters("NVIC", "IRQn", tree);
    for (const PossibleValue &value : irqn.value(0).PossibleValues) {
        auto *record = new NvicInterruptInfo;
        if (DesignModel::ParseInterruptValue(value, record))
            records.append(record);
        else
            delete record;
    }
    return records;
}

// Searches by display name, such as USART1_IRQ, not by the handler name that the design file uses.
// Most callers use the result at once, so a name has to exist in the fixture.
NvicInterruptInfo *Row(const QList<NvicInterruptInfo *> &records, const QString &name)
{
    for (NvicInterruptInfo *record : records)
        if (record->displayName == name)
            return record;
    return nullptr;
}

// Copies of the last record under names of their own, for a table longer than the screen.
void AddRows(QList<NvicInterruptInfo *> &records, int count)
{
    // Copied once before the loop, so that the new records all derive from the original last one
    // and not from each other. The list must not be empty.
    const NvicInterruptInfo model = *records.last();
    for (int i = 0; i < count; ++i) {
        auto *record = new NvicInterruptInfo(model);
        record->name = record->displayName = QString("EXTRA%1_IRQ").arg(i);
        records.append(record);
    }
}

// Whether the enable boxes of the table's rows come in row order in the focus chain.
bool TabOrderRunsDownTheRows(NVIC_Settings *settings, int rows)
{
    // Maps a box back to its row, so the walk along the focus chain can pick out the enable boxes
    // and skip the other widgets between them.
    QHash<QWidget *, int> rowOfBox;
    for (int row = 0; row < rows; ++row)
        rowOfBox.insert(settings->EnableCheckBox(row), row);
    // From the window, where the chain starts.
    QList<int> order;
    QWidget *const start = settings->window();
    QWidget *w = start;
    // The focus chain is a ring, so the walk ends when it is back at the window. The test stands
    // at the bottom because w equals start on entry and a plain while loop would not run.
    do {
        if (rowOfBox.contains(w))
            order.append(rowOfBox.value(w));
        w = w->nextInFocusChain();
    } while (w != start);
    // The whole list is compared, so a box missing from the chain fails as well as one out of
    // place: for three rows just 0, 1, 2 passes.
    QList<int> expected;
    for (int row = 0; row < rows; ++row)
        expected.append(row);
    if (order != expected)
        qWarning() << "focus order" << order;
    return order == expected;
}

// The NVIC page of a series on a fixture description, over its own records.
struct Page {
    // Without a fixture name the series names the file too; giving both runs one series' rules on
    // another's rows. The callback changes the records before the page receives them, for tests
    // that need a state the page finds on arrival, not one it is told about later.
    explicit Page(const QString &series, const QString &fixture = QString(),
                  std::function<void(QList<NvicInterruptInfo *> &)> before = nullptr)
        : tree(Description(fixture.isEmpty() ? series : fixture)), records(BuildRecords(tree))
    {
        if (before)
            before(records);
        IPListItem item;
        item.InstanceName = item.Name = "NVIC";
        page = std::make_unique<NVIC_Configuration>(series, "DEV", item, tree);
        page->SetNVICInterruptList(records);
    }
    // The page holds pointers to the records, so it has to go first; the member order alone would
    // not delete the records, as the list holds plain pointers.
    ~Page()
    {
        page.reset();
        qDeleteAll(records);
    }
    NvicInterruptInfo *row(const QString &name) const { return Row(records, name); }
    // The page's table has one row per record in list order, so the position in the list is the
    // table row. An unknown name gives -1.
    int index(const QString &name) const { return records.indexOf(row(name)); }
    NVIC_Settings *table() const { return page->GetNVICSettings(); }
    // A refused save gives the word failed, which keeps it apart from a successful save that had
    // nothing to write and gives an empty string.
    QString saved() const
    {
        QString text;
        QXmlStreamWriter writer(&text);
        const bool ok = page->SaveNVICConfig(&writer);
        return ok ? text : QStringLiteral("failed");
    }

    // Declared before the records because the constructor builds them from it, and members are
    // initialised in declaration order.
    XmlElementNode tree;
    QList<NvicInterruptInfo *> records;
    std::unique_ptr<NVIC_Configuration> page;
};

// Wraps the children in a minimal design file and returns its path, or an empty path if the file
// cannot be opened. The name is fixed, so a second call in the same directory replaces the first
// file. The QFile closes on return, so the text is on disk before the caller opens the path.
QString WriteDesign(const QTemporaryDir &dir, const QString &nvicChildren)
{
    const QString path = dir.filePath("design.VFBP");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<NVIC>" + nvicChildren + "</NVIC>\n</Root>\n")
                   .toUtf8());
    return path;
}

QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A box whose model is not a QStandardItemModel counts as disabled. The index must name an
// existing item, since its pointer is used unchecked.
bool ItemEnabled(const QComboBox *box, int index)
{
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    return model && model->item(index)->isEnabled();
}

// Leaves the enabled flag as it is; tests that need the interrupt switched on set that themselves.
void AvailableAt(NvicInterruptInfo *record, int preemption, int sub = 0)
{
    record->available = true;
    record->preemptionPriority = preemption;
    record->subPriority = sub;
}

// One step of what the window does to the NVIC page while the user looks elsewhere.
void Apply(Page &p, const QString &step, const QTemporaryDir &dir)
{
    // The steps here work whether or not the table has been built, which the comparisons of early
    // and late tables rely on: none of them asks for the table widget or a row's boxes.
    NVIC_Settings *t = p.table();
    if (step == "usart") {
        // Writing to a record tells the table nothing, so steps that do so, or that go through
        // semaphores or DMA channels, finish with RefreshTable().
        p.row("USART1_IRQ")->available = true;
        p.row("SPI2_IRQ")->available = true;
        t->RefreshTable();
    } else if (step == "group2") {
        p.page->PriorityGroupComboBox()->setCurrentIndex(2);
    } else if (step == "freertos") {
        // Follows the same pair of calls in both directions: the group is locked or released
        // first, then the table's rules are switched, so these run with the group's final range.
        p.page->LockPriorityGroup(4);
        t->SetFreeRTOSActive(true);
    } else if (step == "freertos off") {
        p.page->UnlockPriorityGroup();
        t->SetFreeRTOSActive(false);
    } else if (step == "limit 6") {
        t->SetFreeRTOSInterruptPriority("6");
    } else if (step == "lwip") {
        // The EMAC row is made available first, as it is the row that the lwIP rule acts on.
        p.row("EMAC_IRQ")->available = true;
        t->SetLwIPActive(true);
    } else if (step == "timer") {
        t->ApplySemaphores({"TimeBase_TMR2_SYSTEM_FORNVIC"}, true);
        t->RefreshTable();
    } else if (step == "dma") {
        t->UpdateDMAInterrupts({"DMA1_Channel4"});
        t->RefreshTable();
    } else if (step.startsWith("show ")) {
        // mid(5) cuts off the word and the space, so "show 1" selects index 1 of the filter.
        p.page->ShowComboBox()->setCurrentIndex(step.mid(5).toInt());
    } else if (step == "reset") {
        p.page->ResetPage();
    } else if (step == "open") {
        // Three pre-emption bits give 0 to 7, so USART1's 6 fits while SPI2's 9 lies outside, and
        // the step covers a corrected value as well. QVERIFY leaves just this function when it
        // fails; QTest still records the failure for the test.
        QVERIFY(p.page->LoadNVICConfig(WriteDesign(
            dir, "<PriorityGroup>NVIC_PRIORITY_GROUP_3</PriorityGroup><ShowType>1</ShowType>"
                 "<USART1_IRQHandler>1;6;1;0;1</USART1_IRQHandler><SPI2_IRQHandler>0;9;0;0;0</SPI2_IRQHandler>")));
    } else if (step == "chinese") {
        // The flag is raised for this one call, so the captions change language while later steps
        // read their texts in English again.
        UiLanguageFlag = 1;
        t->RetranslateUi();
        UiLanguageFlag = 0;
    } else {
        QFAIL(qPrintable("no step " + step));
    }
}

} // namespace

// The NVIC page and its interrupt table: priority groups, the FreeRTOS and lwIP rules, the
// design-file element, and the operations that make interrupts available.
class TestNvicPage : public QObject
{
    Q_OBJECT
private slots:
    // The display texts of the descriptions are read in English.
    void init() { UiLanguageFlag = 0; }

    void priorityGroupSetsTheRanges_data()
    {
        // A row gives the group to choose, the caption, the choices both priority boxes must
        // offer, the priority a record that started at 9 must end with, and the text expected in
        // the saved element.
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("preemption");
        QTest::addColumn<QStringList>("sub");
        QTest::addColumn<int>("rowAt9");
        QTest::addColumn<QString>("saved");
        const QStringList sixteen = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                     "14", "15"};
        // Four pre-emption bits leave none for the subpriority: 16 choices against one. The 9 fits
        // and stays. This is the default group, so nothing about it is saved.
        QTest::newRow("default: 4 bits pre-emption")
            << 4 << "4 bits for pre-emption priority 0 bits for subpriority" << sixteen << QStringList{"0"} << 9
            << QString();
        // Two bits give four values, 0 to 3. The 9 no longer fits and goes to 0, not to the
        // nearest value 3.
        QTest::newRow("2 bits each") << 2 << "2 bits for pre-emption priority 2 bits for subpriority"
                                     << QStringList{"0", "1", "2", "3"} << QStringList{"0", "1", "2", "3"} << 0
                                     << "<PriorityGroup>NVIC_PRIORITY_GROUP_2</PriorityGroup>";
        QTest::newRow("no pre-emption") << 0 << "0 bits for pre-emption priority 4 bits for subpriority"
                                        << QStringList{"0"} << sixteen << 0
                                        << "<PriorityGroup>NVIC_PRIORITY_GROUP_0</PriorityGroup>";
    }
    // On the shipped description of VN48C536E.
    void priorityGroupSetsTheRanges()
    {
        QFETCH(int, group);
        QFETCH(QString, text);
        QFETCH(QStringList, preemption);
        QFETCH(QStringList, sub);
        QFETCH(int, rowAt9);
        QFETCH(QString, saved);
        const XmlElementNode shipped =
            ChipDatabaseReader::LoadIPFile(
            QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/device/VN48C536E/Peripherals/NVIC-V1.xml"));
        QList<NvicInterruptInfo *> records = BuildRecords(shipped);
        // Set before the page sees the records, so the change of group below meets a priority of 9
        // that it has to keep or correct.
        AvailableAt(Row(records, "USART1_IRQ"), 9);
        IPListItem item;
        item.InstanceName = item.Name = "NVIC";
        {
            // The inner block ends the page's life before the records it points to are deleted.
            NVIC_Configuration page("VN48C536E", "VN48C536EVGT7", item, shipped);
            page.SetNVICInterruptList(records);
            page.PriorityGroupComboBox()->setCurrentIndex(group);
            QCOMPARE(page.PriorityGroupComboBox()->currentText(), text);
            const int row = records.indexOf(Row(records, "USART1_IRQ"));
            QCOMPARE(Items(page.GetNVICSettings()->PreemptionComboBox(row)), preemption);
            QCOMPARE(Items(page.GetNVICSettings()->SubComboBox(row)), sub);
            QCOMPARE(Row(records, "USART1_IRQ")->preemptionPriority, rowAt9);
            QString written;
            QXmlStreamWriter writer(&written);
            QVERIFY(page.SaveNVICConfig(&writer));
            // The group element must appear for a group other than the default and be absent for
            // the default one; the next check then compares the group's name.
            QCOMPARE(written.contains("PriorityGroup"), !saved.isEmpty());
            QVERIFY(written.contains(saved));
            // The generators read the group from the page's plain record.
            QCOMPARE(page.PlainRecord().page.Parameters.value(0).CurrentValue, "NVIC_PRIORITY_GROUP_" + QString::number(group));
        }
        qDeleteAll(records);
    }

    void savedRowValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("preemption");
        QTest::addColumn<int>("sub");
        // The fields are separated by semicolons. With three or five, the first is the enabled
        // flag, then pre-emption and sub priority, and the row becomes available.
        QTest::newRow("three fields") << "1;2;1" << true << true << 2 << 1;
        QTest::newRow("five fields") << "1;2;3;0;0" << true << true << 2 << 3;
        // Two fields hold priorities alone, so the row stays unavailable and disabled. Four fields
        // match no known form, and the record keeps its defaults.
        QTest::newRow("two fields: priorities only") << "3;0" << false << false << 3 << 0;
        QTest::newRow("four fields: nothing") << "1;2;1;0" << false << false << 0 << 0;
        // Group 2 allows 0 to 3 for both priorities, and the two are corrected differently:
        // pre-emption 9 falls to 0, while subpriority 7 is held at the end of the range, 3.
        QTest::newRow("out of range: corrected") << "1;9;7" << true << true << 0 << 3;
        // Text that is no number counts as 0, and the row is still taken as available and enabled.
        QTest::newRow("not numbers") << "1;x;y" << true << true << 0 << 0;
    }
    void savedRowValues()
    {
        QFETCH(QString, value);
        QFETCH(bool, available);
        QFETCH(bool, enabled);
        QFETCH(int, preemption);
        QFETCH(int, sub);
        Page p("VN48C539");
        QTemporaryDir dir;
        // The file also holds an element that names no interrupt, which must not stop the load,
        // and the group that the range corrections of the table above depend on.
        const QString path = WriteDesign(dir, "<Unknown>1;1;1</Unknown><PriorityGroup>NVIC_PRIORITY_GROUP_2</PriorityGroup>"
                                              "<ShowType>7</ShowType><USART1_IRQHandler>"
                                                  + value + "</USART1_IRQHandler>");
        QVERIFY(p.page->LoadNVICConfig(path));
        const NvicInterruptInfo *usart = p.row("USART1_IRQ");
        QCOMPARE(usart->available, available);
        QCOMPARE(usart->enabled, enabled);
        QCOMPARE(usart->preemptionPriority, preemption);
        QCOMPARE(usart->subPriority, sub);
        QCOMPARE(p.page->PriorityGroupComboBox()->currentIndex(), 2);
        QCOMPARE(p.page->ShowComboBox()->currentIndex(), 2);   // 7 names no filter
        // The box must agree with the record, which shows that loading corrects both and not the
        // display alone.
        QCOMPARE(p.table()->PreemptionComboBox(p.index("USART1_IRQ"))->currentText(), QString::number(preemption));
    }

    // A design saved when the CAN FD controller had the classic controller's line names opens with
    // their settings on the lines that serve the same sources; the rows it names itself win.
    void formerCanLineNames_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<int>("receivePriority");
        // The former status and error line served what are now two lines, so its one setting must
        // switch on both CAN1_STAT and CAN1_ERR. RX0 hands its priority 3 to the receive line.
        QTest::newRow("receive FIFO 0, status and error")
            << "<CAN1_RX0_IRQHandler>1;3;0</CAN1_RX0_IRQHandler><CAN1_SE_IRQHandler>1;4;0</CAN1_SE_IRQHandler>"
            << QStringList{"CAN1_RX_IRQ", "CAN1_STAT_IRQ", "CAN1_ERR_IRQ", "USART1_IRQ"} << 3;
        // Two former lines meet in one. RX0 is off with priority 2, RX1 is on with 6: the enabled
        // one decides, so the result is on with 6.
        QTest::newRow("the enabled of two receive lines")
            << "<CAN1_RX0_IRQHandler>0;2;0</CAN1_RX0_IRQHandler><CAN1_RX1_IRQHandler>1;6;0</CAN1_RX1_IRQHandler>"
            << QStringList{"CAN1_RX_IRQ", "USART1_IRQ"} << 6;
        // The row's own name gives 7, and the former name after it, off with 2, must not overwrite
        // that.
        QTest::newRow("own name first")
            << "<CAN1_RX_IRQHandler>1;7;0</CAN1_RX_IRQHandler><CAN1_RX0_IRQHandler>0;2;0</CAN1_RX0_IRQHandler>"
            << QStringList{"CAN1_RX_IRQ", "USART1_IRQ"} << 7;
    }
    void formerCanLineNames()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, enabled);
        QFETCH(int, receivePriority);
        Page p("VN48D244", "can_fd");
        QTemporaryDir dir;
        // Lines whose names did not change are in each file as a control: TX is saved as off with
        // priority 1, USART1 as on with 5, and the renaming must leave both as saved.
        QVERIFY(p.page->LoadNVICConfig(
            WriteDesign(dir, saved + "<CAN1_TX_IRQHandler>0;1;0</CAN1_TX_IRQHandler><USART1_IRQHandler>1;5;0</USART1_IRQHandler>")));
        for (const QString row : {"CAN1_TX_IRQ", "CAN1_RX_IRQ", "CAN1_STAT_IRQ", "CAN1_ERR_IRQ", "USART1_IRQ"}) {
            // Checked first because the next line uses the pointer; the row name goes into the
            // message, since the loop would otherwise hide which row failed.
            QVERIFY2(p.row(row), qPrintable(row));
            QVERIFY2(p.row(row)->enabled == enabled.contains(row), qPrintable(row));
        }
        QCOMPARE(p.row("CAN1_RX_IRQ")->preemptionPriority, receivePriority);
        QCOMPARE(p.row("USART1_IRQ")->preemptionPriority, 5);
        QVERIFY(p.row("CAN1_TX_IRQ")->available);
        // Saving writes the present names, so opening and storing a design once moves it over to
        // them.
        QVERIFY(!p.saved().contains("CAN1_RX0") && !p.saved().contains("CAN1_SE"));
    }

    // The FreeRTOS choices of a row come back with FreeRTOS active, as the window opens a design
    // after its middleware pages.
    void savedFreeRTOSChoices_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("preemption");
        QTest::addColumn<bool>("usesFreeRTOS");
        QTest::addColumn<QString>("firstChoice");
        // The fourth field says that the row uses FreeRTOS and the fifth that the user switched
        // this off. A row that uses it offers priorities from the limit 5 up; one that does not
        // offers them from 0, and may keep a 3 below the limit.
        QTest::newRow("uses FreeRTOS") << "1;5;0;1;0" << true << 5 << true << "5";
        QTest::newRow("switched off by the user") << "0;3;0;0;1" << false << 3 << false << "0";
    }
    void savedFreeRTOSChoices()
    {
        QFETCH(QString, value);
        QFETCH(bool, enabled);
        QFETCH(int, preemption);
        QFETCH(bool, usesFreeRTOS);
        QFETCH(QString, firstChoice);
        Page p("VN48C539");
        // FreeRTOS is active before the load, so the saved choices must win over what the rules
        // would set for an available row by themselves.
        p.page->LockPriorityGroup(4);
        p.table()->SetFreeRTOSActive(true);
        QTemporaryDir dir;
        QVERIFY(p.page->LoadNVICConfig(WriteDesign(dir, "<USART1_IRQHandler>" + value + "</USART1_IRQHandler>")));
        const NvicInterruptInfo *usart = p.row("USART1_IRQ");
        QVERIFY(usart->available);
        QCOMPARE(usart->enabled, enabled);
        QCOMPARE(usart->preemptionPriority, preemption);
        QCOMPARE(usart->usesFreeRTOS, usesFreeRTOS);
        QCOMPARE(p.table()->FreeRTOSCheckBox(p.index("USART1_IRQ"))->isChecked(), usesFreeRTOS);
        QCOMPARE(p.table()->PreemptionComboBox(p.index("USART1_IRQ"))->itemText(0), firstChoice);
    }

    void nothingToStoreWritesNoElement()
    {
        Page p("VN48C539", "no_available");
        QCOMPARE(p.saved(), QString());
        // Filter 2 is the default and is not stored. Changing it to 1 gives the element something
        // to hold, so it appears with that one child.
        p.page->ShowComboBox()->setCurrentIndex(1);
        QCOMPARE(p.saved(), QString("<NVIC><ShowType>1</ShowType></NVIC>"));
        // A null writer is refused with false instead of being used. The unnamed page lives until
        // the end of this statement.
        QCOMPARE(Page("VN48C539", "no_available").page->SaveNVICConfig(nullptr), false);
    }

    void saveAndOpenKeepTheChoices()
    {
        QTemporaryDir dir;
        QString element;
        {
            Page p("VN48C539");
            // The row is made available and the group chosen before the priorities, because group
            // 2 defines the four values that the picks below choose from.
            AvailableAt(p.row("USART1_IRQ"), 0);
            p.page->PriorityGroupComboBox()->setCurrentIndex(2);
            p.page->ShowComboBox()->setCurrentIndex(1);
            const int usart = p.index("USART1_IRQ");
            p.table()->EnableCheckBox(usart)->setChecked(true);
            // Sends the signal a user's pick would send. It carries the index without moving the
            // box, so the record gets its value through the connected handler. Index 3 is priority
            // 3 here because the list starts at 0.
            p.table()->PreemptionComboBox(usart)->activated(3);
            p.table()->SubComboBox(usart)->activated(2);
            p.table()->PreemptionComboBox(p.index("PendSV_IRQ"))->activated(1);
            element = p.saved();
            // Rows come in table order under their handler names. USART1 reads: enabled,
            // pre-emption 3, subpriority 2, then the two FreeRTOS fields, both 0.
            QCOMPARE(element, QString("<NVIC><PriorityGroup>NVIC_PRIORITY_GROUP_2</PriorityGroup><ShowType>1</ShowType>"
                                      "<PendSV_Handler>1;1;0;0;0</PendSV_Handler>"
                                      "<USART1_IRQHandler>1;3;2;0;0</USART1_IRQHandler></NVIC>"));
        }
        // Strips the outer tags, as WriteDesign adds its own: the opening tag has 6 characters and
        // the closing one 7, so 13 fewer remain, starting at position 6.
        const QString inner = element.mid(6, element.size() - 13);
        Page again("VN48C539");
        QVERIFY(again.page->LoadNVICConfig(WriteDesign(dir, inner)));
        // Opening and saving again must give the same text, which also shows that loading neither
        // adds rows nor changes a value.
        QCOMPARE(again.saved(), element);
        QCOMPARE(again.page->PriorityGroupComboBox()->currentIndex(), 2);
        QCOMPARE(again.page->ShowComboBox()->currentIndex(), 1);
        QVERIFY(again.table()->EnableCheckBox(again.index("USART1_IRQ"))->isChecked());
        QCOMPARE(again.table()->PreemptionComboBox(again.index("USART1_IRQ"))->currentText(), QString("3"));
        QCOMPARE(again.table()->SubComboBox(again.index("USART1_IRQ"))->currentText(), QString("2"));

        // Reset: the default group and every interrupt shown.
        again.page->ResetConfig();
        QCOMPARE(again.page->PriorityGroupComboBox()->currentIndex(), 4);
        QCOMPARE(again.page->ShowComboBox()->currentIndex(), 2);
        QCOMPARE(again.page->GetPriorityGroup().CurrentValue, QString("NVIC_PRIORITY_GROUP_4"));
    }

    void freeRTOSLocksTheGroupAndTheSystemRows()
    {
        // The rows start at 2 and 0, both more urgent than the limit 5, so starting FreeRTOS has
        // to raise them.
        Page p("VN48C539", QString(), [](QList<NvicInterruptInfo *> &records) {
            AvailableAt(Row(records, "USART1_IRQ"), 2);
            AvailableAt(Row(records, "SPI2_IRQ"), 0);
        });
        // A group other than 4 is chosen first, so that the lock has to move the box and not
        // merely disable the other entries.
        p.page->PriorityGroupComboBox()->setCurrentIndex(2);
        p.page->LockPriorityGroup(4);
        p.table()->SetFreeRTOSActive(true);
        CustomComboBox1 *groups = p.page->PriorityGroupComboBox();
        QCOMPARE(groups->currentIndex(), 4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!ItemEnabled(groups, i));
            QCOMPARE(groups->itemData(i, Qt::ToolTipRole).toString(),
                     QString("When FREERTOS is activated, this option is invalid."));
        }
        QVERIFY(ItemEnabled(groups, 4));
        QVERIFY(!p.table()->Table()->isColumnHidden(4));

        NVIC_Settings *t = p.table();
        // PendSV and SysTick are forced to 15, the least urgent of four bits, and marked as
        // FreeRTOS users. SVCall is fixed as well, but at 0. The user can edit none of the three.
        for (const char *name : {"PendSV_IRQ", "SysTick_IRQ"}) {
            QCOMPARE(p.row(name)->preemptionPriority, 15);
            QVERIFY(p.row(name)->usesFreeRTOS);
            QVERIFY(!t->PreemptionComboBox(p.index(name))->isEnabled());
        }
        QCOMPARE(p.row("SVCall_IRQ")->preemptionPriority, 0);
        QVERIFY(!t->PreemptionComboBox(p.index("SVCall_IRQ"))->isEnabled());

        // An available peripheral row uses FreeRTOS from the limit up; the user's "no" lasts.
        const int usart = p.index("USART1_IRQ");
        QVERIFY(t->FreeRTOSCheckBox(usart)->isChecked());
        QCOMPARE(p.row("USART1_IRQ")->preemptionPriority, 5);
        QCOMPARE(t->PreemptionComboBox(usart)->itemText(0), QString("5"));
        // Clearing the box must survive RefreshTable(), which would otherwise apply the default of
        // using FreeRTOS again. The priority stays at 5; what changes is that the choices start at
        // 0 again.
        t->FreeRTOSCheckBox(usart)->setChecked(false);
        t->RefreshTable();
        QVERIFY(!p.row("USART1_IRQ")->usesFreeRTOS);
        QCOMPARE(t->PreemptionComboBox(usart)->itemText(0), QString("0"));

        // A new limit keeps a FreeRTOS row that it allows and raises one more urgent, naming the
        // switched-on rows it raised; one beyond the group's range is held at the range's end.
        t->TakeRaisedRows();
        // The call before has emptied the list of raised rows, so what is read later comes from
        // the new limits alone. Limit 6 allows 10, so the row keeps it and just its choices
        // shrink.
        p.row("SPI2_IRQ")->preemptionPriority = 10;
        t->SetFreeRTOSInterruptPriority("6");
        QCOMPARE(p.row("SPI2_IRQ")->preemptionPriority, 10);
        QCOMPARE(Items(t->PreemptionComboBox(p.index("SPI2_IRQ"))).first(), QString("6"));
        QCOMPARE(p.row("TMR2_GLOBAL_IRQ")->preemptionPriority, 0);   // not available
        QCOMPARE(p.row("USART1_IRQ")->preemptionPriority, 5);        // switched off
        QVERIFY(t->TakeRaisedRows().isEmpty());
        // Needed for the next step: a raised row is named when its interrupt is switched on.
        p.row("SPI2_IRQ")->enabled = true;
        // 0xC is 12, above the row's 10, so the row is raised and reported with both values.
        // Reading the report empties it, as the second call shows.
        t->SetFreeRTOSInterruptPriority("0xC");
        QCOMPARE(p.row("SPI2_IRQ")->preemptionPriority, 12);
        QCOMPARE(t->TakeRaisedRows(), QStringList{"SPI2_IRQ: 10 to 12"});
        QVERIFY(t->TakeRaisedRows().isEmpty());
        // The highest priority value of group 4 is 15, so a limit of 20 acts as 15 and leaves a
        // single choice.
        t->SetFreeRTOSInterruptPriority("20");
        QCOMPARE(p.row("SPI2_IRQ")->preemptionPriority, 15);
        QCOMPARE(Items(t->PreemptionComboBox(p.index("SPI2_IRQ"))), QStringList{"15"});
        // Text that is no number gives limit 0. The row is not lowered again, it keeps 15, but all
        // 16 values can be chosen.
        t->SetFreeRTOSInterruptPriority("five");
        QCOMPARE(t->FreeRTOSInterruptPriorityLimit(), 0);
        QCOMPARE(p.row("SPI2_IRQ")->preemptionPriority, 15);
        QCOMPARE(Items(t->PreemptionComboBox(p.index("SPI2_IRQ"))).size(), 16);

        // Off: every group and system row editable again.
        p.page->UnlockPriorityGroup();
        t->SetFreeRTOSActive(false);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(ItemEnabled(groups, i));
            QVERIFY(groups->itemData(i, Qt::ToolTipRole).toString().isEmpty());
        }
        for (const char *name : {"PendSV_IRQ", "SysTick_IRQ", "SVCall_IRQ"})
            QVERIFY(t->PreemptionComboBox(p.index(name))->isEnabled());
        // Turning FreeRTOS off clears the mark on the peripheral rows too and hides their column,
        // which is column 4.
        QVERIFY(!p.row("SPI2_IRQ")->usesFreeRTOS);
        QVERIFY(t->Table()->isColumnHidden(4));
    }

    // Starting FreeRTOS keeps the priorities it allows and raises the more urgent ones; only the
    // switched-on rows it raised are named, once.
    void startingFreeRTOSKeepsAllowedPriorities()
    {
        // Three cases in one start: 6 is allowed by limit 5 and stays, while 2 and 0 are raised to
        // 5. UART4 is not switched on, so it is raised but must be missing from the report.
        Page p("VN48C539", QString(), [](QList<NvicInterruptInfo *> &records) {
            AvailableAt(Row(records, "USART1_IRQ"), 6);
            AvailableAt(Row(records, "SPI2_IRQ"), 2);
            AvailableAt(Row(records, "UART4_IRQ"), 0);
            Row(records, "USART1_IRQ")->enabled = true;
            Row(records, "SPI2_IRQ")->enabled = true;
        });
        NVIC_Settings *t = p.table();
        p.page->LockPriorityGroup(4);
        t->SetFreeRTOSActive(true);
        QCOMPARE(p.row("USART1_IRQ")->preemptionPriority, 6);
        QCOMPARE(p.row("SPI2_IRQ")->preemptionPriority, 5);
        QCOMPARE(p.row("UART4_IRQ")->preemptionPriority, 5);
        QCOMPARE(t->PreemptionComboBox(p.index("USART1_IRQ"))->currentText(), QString("6"));
        QCOMPARE(t->TakeRaisedRows(), QStringList{"SPI2_IRQ: 2 to 5"});
        // A second start finds no row above the limit. It must not report SPI2 again, nor may a
        // refresh do so.
        t->SetFreeRTOSActive(true);
        t->RefreshTable();
        QVERIFY(t->TakeRaisedRows().isEmpty());
    }

    // The limit is the FREERTOS parameter's text as the C header reads it.
    void freeRTOSLimitReadAsTheHeaderReadsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::newRow("decimal") << "5" << 5;
        QTest::newRow("hexadecimal") << "0x5" << 5;
        // The prefix selects base 16, so 0xA is 10. The padded row shows that surrounding blanks
        // are ignored: 0x0F is 15.
        QTest::newRow("hexadecimal letter") << "0xA" << 10;
        QTest::newRow("padded") << " 0x0F " << 15;
        QTest::newRow("no number") << "five" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void freeRTOSLimitReadAsTheHeaderReadsIt()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        // The limit belongs to the table object itself, so neither records nor a built table are
        // needed to set and read it.
        NVIC_Settings table("VN48C539", "NVIC");
        table.SetFreeRTOSInterruptPriority(text);
        QCOMPARE(table.FreeRTOSInterruptPriorityLimit(), limit);
    }

    void seriesWithoutSubPriorities()
    {
        // This series has no subpriorities, so there are no bits to share out: the subpriority
        // column, number 3, and the group choice with its label disappear. Its default limit is 3,
        // against 5 for the series compared with it.
        Page p("VN48E033");
        QVERIFY(p.table()->Table()->isColumnHidden(3));
        QVERIFY(p.page->PriorityGroupLabel()->isHidden());
        QVERIFY(p.page->PriorityGroupComboBox()->isHidden());
        QCOMPARE(p.table()->FreeRTOSInterruptPriorityLimit(), 3);
        QCOMPARE(NVIC_Settings("VN48C539", "NVIC").FreeRTOSInterruptPriorityLimit(), 5);
        QVERIFY(!Page("VN48C539").table()->Table()->isColumnHidden(3));
    }

    // Each shown caption is whole, in the language it is shown in, however many rows there are.
    void captionsAreWhole_data()
    {
        // A step builds the table, switches the language or goes to Apply(). The order matters:
        // captions set while the table is built and captions replaced afterwards take different
        // paths, and both must leave the columns wide enough.
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("English") << QStringList();
        QTest::newRow("Chinese") << QStringList{"zh"};
        QTest::newRow("English, then Chinese") << QStringList{"build", "zh"};
        QTest::newRow("Chinese, then English") << QStringList{"zh", "build", "en"};
        QTest::newRow("FreeRTOS") << QStringList{"build", "freertos"};
        QTest::newRow("FreeRTOS in Chinese") << QStringList{"build", "freertos", "zh"};
    }
    void captionsAreWhole()
    {
        QFETCH(QStringList, steps);
        QTemporaryDir dir;
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        Page p("VN48C539");
        p.row("USART1_IRQ")->available = true;
        // Both sources of text have to change together, the flag and the installed translator, and
        // the captions are set again after that. With the translator still missing they would come
        // back in the former language.
        auto language = [&](int flag) {
            SetUiLanguageFlag(flag);
            if (flag)
                QCoreApplication::installTranslator(&chinese);
            else
                QCoreApplication::removeTranslator(&chinese);
            p.table()->RetranslateUi();
        };
        for (const QString &step : steps) {
            if (step == "build")
                p.table()->Table();
            else if (step == "zh" || step == "en")
                language(step == "zh");
            else
                Apply(p, step, dir);
        }
        // Builds the table if no step did. The page is then shown at a fixed size, so the column
        // widths are those of a real layout.
        QTableWidget *table = p.table()->Table();
        p.page->resize(1000, 600);
        p.page->show();
        QHeaderView *header = table->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        int shown = 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->isColumnHidden(c))
                continue;
            const QString caption = table->horizontalHeaderItem(c)->text();
            const int text = QFontMetrics(header->font()).horizontalAdvance(caption);
            // A caption needs its text width and the header margin on both sides; a narrower
            // section would cut it off. The message gives both widths.
            QVERIFY2(header->sectionSize(c) >= text + 2 * margin,
                     qPrintable(QString("%1: %2 < %3").arg(caption).arg(header->sectionSize(c)).arg(text + 2 * margin)));
            ++shown;
        }
        // Hidden columns are skipped, so this makes sure that the loop has measured something.
        QVERIFY(shown >= 4);
        // The later language step decides. An absent step gives -1, so with no steps the
        // comparison is -1 > -1 and English is expected; for zh, build, en it is 0 > 2, English
        // again.
        const bool inChinese = steps.lastIndexOf("zh") > steps.lastIndexOf("en");
        QCOMPARE(table->horizontalHeaderItem(3)->text(), inChinese ? QString::fromUtf8("子优先级") : QString("Sub Priority"));
        language(0);
    }

    void emacFollowsFreeRTOSAndLwIP_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("freeRtos");
        QTest::addColumn<bool>("lwIp");
        QTest::addColumn<bool>("locked");
        // The row is locked on when three things meet: FreeRTOS, lwIP and a series that has the
        // rule. The other rows take away one of them each.
        QTest::newRow("both on") << "VN48C539" << true << true << true;
        QTest::newRow("FreeRTOS only") << "VN48C539" << true << false << false;
        QTest::newRow("lwIP only") << "VN48C539" << false << true << false;
        QTest::newRow("series without the rule") << "VN48C536E" << true << true << false;
    }
    void emacFollowsFreeRTOSAndLwIP()
    {
        QFETCH(QString, series);
        QFETCH(bool, freeRtos);
        QFETCH(bool, lwIp);
        QFETCH(bool, locked);
        // Both series use the same description, so the EMAC row exists in either case and the
        // series name is what makes the difference.
        Page p(series, "VN48C539", [](QList<NvicInterruptInfo *> &records) { AvailableAt(Row(records, "EMAC_IRQ"), 0); });
        p.table()->SetFreeRTOSActive(freeRtos);
        p.table()->SetLwIPActive(lwIp);
        QCheckBox *box = p.table()->EnableCheckBox(p.index("EMAC_IRQ"));
        // Locked means switched on and not editable. Without the rule the box must stay unchecked,
        // so the rule does not merely disable it.
        QCOMPARE(box->isChecked(), locked);
        QCOMPARE(box->isEnabled(), !locked);
        // Off again: editable.
        p.table()->SetLwIPActive(false);
        QVERIFY(box->isEnabled());
    }

    void showFilter()
    {
        Page p("VN48C539", QString(), [](QList<NvicInterruptInfo *> &records) { AvailableAt(Row(records, "USART1_IRQ"), 0); });
        QTableWidget *table = p.table()->Table();
        const int usart = p.index("USART1_IRQ");
        const int spi = p.index("SPI2_IRQ");
        // Filter 0 shows the available rows, 1 the enabled ones and 2 shows the rest too. USART1
        // is available but off, so it passes the first filter and not the second.
        p.page->ShowComboBox()->setCurrentIndex(0);
        QVERIFY(!table->isRowHidden(usart));
        QVERIFY(table->isRowHidden(spi));
        p.page->ShowComboBox()->setCurrentIndex(1);
        QVERIFY(table->isRowHidden(usart));
        QVERIFY(!table->isRowHidden(p.index("Reset_IRQ")));
        // The filter must follow the box at once: ticking it brings the row back and clearing it
        // hides the row, with no refresh in between.
        p.table()->EnableCheckBox(usart)->setChecked(true);
        QVERIFY(!table->isRowHidden(usart));
        p.table()->EnableCheckBox(usart)->setChecked(false);
        QVERIFY(table->isRowHidden(usart));
        p.page->ShowComboBox()->setCurrentIndex(2);
        QVERIFY(!table->isRowHidden(spi));
    }

    // ---- built when first shown ----

    void pageTableWaitsForTheFirstShow()
    {
        Page p("VN48C539");
        // These steps write no design file, so a temporary directory that ends with the statement
        // is enough.
        Apply(p, "usart", QTemporaryDir());
        Apply(p, "freertos", QTemporaryDir());
        QVERIFY(!p.table()->IsBuilt());
        // Looked up through findChildren() because the accessor Table() would build the table and
        // spoil the test.
        QVERIFY(p.page->findChildren<QTableWidget *>().isEmpty());
        QVERIFY(p.page->findChildren<QCheckBox *>().isEmpty());
        QVERIFY(p.page->findChildren<CustomComboBox2 *>().isEmpty());
        // The rules ran on the records all the same.
        QVERIFY(p.row("USART1_IRQ")->usesFreeRTOS);
        QCOMPARE(p.row("PendSV_IRQ")->preemptionPriority, 15);

        p.page->show();
        QVERIFY(p.table()->IsBuilt());
        QTableWidget *table = p.page->findChild<QTableWidget *>();
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->rowCount(), p.records.size());
        // A row has two boxes of this type, pre-emption and subpriority, so the count shows that
        // the rows were made once.
        QCOMPARE(p.page->findChildren<CustomComboBox2 *>().size(), 2 * p.records.size());
    }

    // A table longer than the screen makes the widgets of the rows in view; the rest come as they
    // are scrolled to or asked for, showing the records as they are then, in the Tab order of
    // rows built top to bottom.
    void rowsAreMadeAsTheyComeIntoView()
    {
        Page p("VN48C539", QString(), [](QList<NvicInterruptInfo *> &records) { AddRows(records, 150); });
        const int rows = p.records.size();
        p.page->resize(900, 500);
        p.page->show();
        // The rows in view depend on the size the window really gets, so the test waits until it
        // is on screen before counting.
        QVERIFY(QTest::qWaitForWindowExposed(p.page.get()));
        auto *table = p.page->findChild<QTableWidget *>();
        QVERIFY(table);
        // The row count is complete from the start, so the scroll bar has its full range although
        // most rows have no widgets yet.
        QCOMPARE(table->rowCount(), rows);
        // Two boxes per row, so half their number is the number of rows made. It has to lie
        // strictly between none and all.
        const int built = p.page->findChildren<CustomComboBox2 *>().size() / 2;
        QVERIFY2(built > 0 && built < rows, qPrintable(QString::number(built)));
        QVERIFY(table->cellWidget(0, 1));
        QVERIFY(!table->cellWidget(rows - 1, 1));

        // A record changed while its row is out of sight shows when the row is made.
        NvicInterruptInfo *last = p.records.last();
        // The three flags are what the enable box shows: the row in use, the box editable and the
        // interrupt on. The refresh must cope with a row that has no widgets.
        last->available = true;
        last->enableEditable = true;
        last->enabled = true;
        p.table()->RefreshTable();
        // Scrolling to the end brings the last row into view, which must create its widgets at
        // once, without waiting for a paint.
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
        QWidget *cell = table->cellWidget(rows - 1, 1);
        QVERIFY(cell);
        auto *box = cell->findChild<QCheckBox *>();
        QVERIFY(box && box->isChecked() && box->isEnabled());
        // A click has to reach the record, so a row made late is connected as well as filled in.
        box->click();
        QVERIFY(!last->enabled);

        // The table's accessor makes every row; the Tab order runs down the rows.
        QTableWidget *all = p.table()->Table();
        for (int row = 0; row < rows; ++row)
            QVERIFY2(all->cellWidget(row, 1), qPrintable(QString::number(row)));
        QVERIFY(TabOrderRunsDownTheRows(p.table(), rows));
    }

    void rowsFirstMadeBelowKeepTheTabOrder()
    {
        // Only rows far down are in view at first: the enabled ones, with the filter on them.
        Page p("VN48C539", QString(), [](QList<NvicInterruptInfo *> &records) {
            // The original rows are switched off before the copies are made, so that the filter
            // leaves none of them in view. Of the 60 copies the last ten, 50 to 59, are enabled,
            // which places the first rows made at the very bottom.
            for (NvicInterruptInfo *record : records)
                record->enabled = false;
            AddRows(records, 60);
            for (int i = 0; i < 60; ++i) {
                NvicInterruptInfo *record = records.at(records.size() - 60 + i);
                record->available = record->enableEditable = true;
                record->enabled = i >= 50;
            }
        });
        const int rows = p.records.size();
        p.table()->SetShowType(1);
        p.page->show();
        auto *table = p.page->findChild<QTableWidget *>();
        // Confirms the starting point: the last row has its widgets and the first has none.
        QVERIFY(table && !table->cellWidget(0, 1) && table->cellWidget(rows - 1, 1));
        p.table()->SetShowType(2);
        // Builds the rows above after those below. Qt places new widgets at the end of the focus
        // chain, so without reordering the upper rows would come last in the Tab order.
        p.table()->Table();
        QVERIFY(TabOrderRunsDownTheRows(p.table(), rows));
    }

    void tabTableWaitsForTheFirstShow()
    {
        // The records are deleted after the inner block, when the window has taken its tab with
        // it.
        QList<NvicInterruptInfo *> records = BuildRecords(Description("VN48C539"));
        {
            QWidget window;
            auto *tab = new NVIC_Settings("VN48C539", "USART1", &window);
            tab->SetInterruptList(records);
            tab->InitInterruptNames();
            // The rules have to work on a tab without widgets: the row becomes available and is
            // listed in TabRecords() while no child widget exists.
            tab->UpdateCRMInterrupts(true);
            QVERIFY(Row(records, "USART1_IRQ")->available);
            QCOMPARE(tab->TabRecords().size(), 1);
            QVERIFY(!tab->IsBuilt());
            QVERIFY(tab->findChildren<QWidget *>().isEmpty());
            // Layouts see the table's size before it exists.
            NVIC_Settings built("VN48C539", "USART1");
            built.SetInterruptList(records);
            built.Table();
            built.InitInterruptNames();
            built.UpdateCRMInterrupts(true);
            // A second tab with the same rows, but built, supplies the expected size, so no pixel
            // number is fixed here.
            QCOMPARE(tab->sizeHint(), built.sizeHint());

            // Showing the parent window is enough: the tab builds its table when it is shown along
            // with the window.
            window.show();
            QVERIFY(tab->IsBuilt());
            QVERIFY(tab->Table()->isVisible());
            QCOMPARE(tab->Table()->rowCount(), 1);
        }
        qDeleteAll(records);
    }

    void lateTableShowsWhatAnEarlyOneShows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("new design") << QStringList();
        QTest::newRow("rows made available") << QStringList{"usart", "dma", "timer"};
        QTest::newRow("group and filter") << QStringList{"usart", "group2", "show 0"};
        // The filter is active before the rows change, so the late table must work out which rows
        // to hide from records that changed after the filter was chosen.
        QTest::newRow("enabled filter, then rows change") << QStringList{"show 1", "timer", "usart"};
        QTest::newRow("FreeRTOS with a limit") << QStringList{"usart", "freertos", "limit 6"};
        QTest::newRow("FreeRTOS and lwIP") << QStringList{"freertos", "lwip", "show 0"};
        // Ends in the state without FreeRTOS, so this finds marks, locked boxes or limited choices
        // that a late table would wrongly take over from the steps between.
        QTest::newRow("FreeRTOS on and off") << QStringList{"usart", "freertos", "limit 6", "freertos off"};
        QTest::newRow("opened design") << QStringList{"usart", "open"};
        QTest::newRow("opened, then reset") << QStringList{"usart", "group2", "open", "reset"};
        QTest::newRow("other language") << QStringList{"usart", "chinese"};
    }
    void lateTableShowsWhatAnEarlyOneShows()
    {
        QFETCH(QStringList, steps);
        QTemporaryDir dir;
        Page early("VN48C539");
        Page late("VN48C539");
        // Built before any change, as every table was.
        QVERIFY(!early.table()->IsBuilt());
        // Asking for the table builds it now; the other page gets the same steps and must not
        // build until it is shown.
        early.table()->Table();
        for (const QString &step : steps) {
            Apply(early, step, dir);
            Apply(late, step, dir);
        }
        QVERIFY(!late.table()->IsBuilt());
        // Compared before either page is shown, which separates a rule that ran differently on the
        // records from a difference in how the table displays them.
        QCOMPARE(late.saved(), early.saved());
        // Shown: the late one builds now.
        early.page->show();
        late.page->show();
        QCOMPARE(NvicTableDump(late.table()), NvicTableDump(early.table()));
        // Building it changed no record.
        QCOMPARE(late.saved(), early.saved());
    }

    void lateTabShowsWhatAnEarlyTabShows_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("active") << "USART1" << QStringList{"names", "on"};
        // The reset comes after a row was enabled, and the tab is then activated again, so the
        // result shows whether anything was left over from before.
        QTest::newRow("active, then reset") << "USART1" << QStringList{"names", "on", "enable", "reset", "on"};
        // The channel is dropped again, so both tabs must lose its row; the owner's row has to
        // stay.
        QTest::newRow("a DMA channel, then none")
            << "USART1" << QStringList{"channel", "on", "no channel", "on"};
        QTest::newRow("active, then not") << "USART1" << QStringList{"names", "on", "off"};
        QTest::newRow("EXINT lines") << "EXINT" << QStringList{"lines", "on"};
        QTest::newRow("CRM") << "CRM" << QStringList{"on", "chinese"};
    }
    void lateTabShowsWhatAnEarlyTabShows()
    {
        QFETCH(QString, owner);
        QFETCH(QStringList, steps);
        // Two separate sets, as the tabs change the records: with a shared set the second tab
        // would find the work of the first already done.
        QList<NvicInterruptInfo *> earlyRecords = BuildRecords(Description("VN48C539"));
        QList<NvicInterruptInfo *> lateRecords = BuildRecords(Description("VN48C539"));
        {
            // The early tab is on screen from the start and follows every change at once.
            QWidget earlyWindow;
            QWidget lateWindow;
            auto *early = new NVIC_Settings("VN48C539", owner, &earlyWindow);
            auto *late = new NVIC_Settings("VN48C539", owner, &lateWindow);
            // Shown before it has records, so this tab is built empty and has to add, remove and
            // hide its rows as the steps arrive.
            earlyWindow.show();
            QVERIFY(early->IsBuilt());
            early->SetInterruptList(earlyRecords);
            late->SetInterruptList(lateRecords);
            for (const QString &step : steps) {
                for (NVIC_Settings *tab : {early, late}) {
                    if (step == "names")
                        tab->InitInterruptNames();
                    else if (step == "on")
                        tab->UpdateCRMInterrupts(true);
                    else if (step == "off")
                        tab->UpdateCRMInterrupts(false);
                    else if (step == "channel")
                        tab->UpdatePWCInterrupts({"DMA1_Channel4"}, {"DMA1_Channel4"});
                    else if (step == "no channel")
                        tab->UpdatePWCInterrupts({}, {});
                    else if (step == "lines")
                        tab->UpdateEXINTInterrupts({"EXINT0", "EXINT7"});
                    else if (step == "enable")
                        tab->TabRecords().first()->enabled = true;
                    else if (step == "reset")
                        tab->ResetToDefaults();
                    else if (step == "chinese") {
                        UiLanguageFlag = 1;
                        tab->RetranslateUi();
                        UiLanguageFlag = 0;
                    }
                }
            }
            QVERIFY(!late->IsBuilt());
            // Whether the tab counts as active must be known without widgets, so it is compared
            // before the late window is shown.
            QCOMPARE(late->IsTabActive(), early->IsTabActive());
            lateWindow.show();
            QVERIFY(late->IsBuilt());
            QCOMPARE(NvicTableDump(late), NvicTableDump(early));
        }
        // The dumps cover what the tabs show; this covers the rest of the records, so a change to
        // a row outside the tab is found as well.
        for (int i = 0; i < earlyRecords.size(); ++i) {
            QCOMPARE(lateRecords.at(i)->available, earlyRecords.at(i)->available);
            QCOMPARE(lateRecords.at(i)->enabled, earlyRecords.at(i)->enabled);
        }
        qDeleteAll(earlyRecords);
        qDeleteAll(lateRecords);
    }

    // ---- availability ----

    void tabOfAPeripheralListsItsOwnRows()
    {
        QList<NvicInterruptInfo *> records = BuildRecords(Description("VN48C539"));
        {
            NVIC_Settings tab("VN48C539", "USART1");
            tab.SetInterruptList(records);
            // A tab without rows hides its table, and it does so again once the peripheral is
            // switched off below.
            QVERIFY(tab.Table()->isHidden());
            tab.InitInterruptNames();
            tab.UpdateCRMInterrupts(true);
            NvicInterruptInfo *usart = Row(records, "USART1_IRQ");
            QVERIFY(usart->available);
            QCOMPARE(tab.TabRecords(), QList<NvicInterruptInfo *>{usart});
            QVERIFY(!tab.Table()->isHidden());
            QVERIFY(tab.Table()->isColumnHidden(4));
            QCOMPARE(tab.Table()->rowCount(), 1);
            // In a tab just the enable box can be used; the two priority boxes show their values
            // without being editable.
            QVERIFY(!tab.PreemptionComboBox(0)->isEnabled());
            QVERIFY(!tab.SubComboBox(0)->isEnabled());
            tab.EnableCheckBox(0)->setChecked(true);
            QVERIFY(usart->enabled);

            // Switching the peripheral off withdraws the row and clears its enabled flag, so a
            // later activation does not start with the interrupt on.
            tab.UpdateCRMInterrupts(false);
            QVERIFY(!usart->available);
            QVERIFY(!usart->enabled);
            QVERIFY(tab.Table()->isHidden());
            QVERIFY(tab.TabRecords().isEmpty());
        }
        qDeleteAll(records);
    }

    void ownerNames_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QStringList>("names");
        // OwnerName() is settled in the constructor, where I2S2 becomes SPI2. The replacement must
        // not catch I2SF5, which begins with the same letters.
        QTest::newRow("I2S uses the SPI's rows") << "I2S2" << "SPI2" << QStringList{"SPI2"};
        QTest::newRow("I2SF keeps its name") << "I2SF5" << "I2SF5" << QStringList{"I2SF5"};
        // The owner keeps its own name here, while the name used to look up rows becomes PVM: the
        // two can differ.
        QTest::newRow("PWC stands for PVM") << "PWC" << "PWC" << QStringList{"PVM"};
    }
    void ownerNames()
    {
        QFETCH(QString, owner);
        QFETCH(QString, used);
        QFETCH(QStringList, names);
        NVIC_Settings tab("VN48C539", owner);
        QCOMPARE(tab.OwnerName(), used);
        tab.InitInterruptNames();
        QCOMPARE(tab.OwnerNames(), names);
    }

    void crmTabKeepsItsRowsAvailable()
    {
        QList<NvicInterruptInfo *> records = BuildRecords(Description("VN48C539"));
        {
            NVIC_Settings tab("VN48C539", "CRM");
            tab.SetInterruptList(records);
            tab.UpdateCRMInterrupts(true);
            QCOMPARE(tab.OwnerNames(), QStringList{"CRM"});
            NvicInterruptInfo *crm = Row(records, "CRM_IRQ");
            QVERIFY(crm->available);
            crm->enabled = true;
            // For a peripheral this call would make the row unavailable. The CRM tab keeps it
            // available and clears the enabled flag alone.
            tab.UpdateCRMInterrupts(false);
            QVERIFY(crm->available);
            QVERIFY(!crm->enabled);
        }
        qDeleteAll(records);
    }

    void rowSharedWithADmaChannelInUse_data()
    {
        // The expected result hinges on the state of one DMA request: its channel, DMA2_Channel3,
        // uses the same interrupt row as UART4.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("available");
        QTest::newRow("channel in use") << int(DMARequest::InUse) << true;
        QTest::newRow("channel free") << int(DMARequest::Available) << false;
    }
    void rowSharedWithADmaChannelInUse()
    {
        QFETCH(int, state);
        QFETCH(bool, available);
        QList<NvicInterruptInfo *> records = BuildRecords(Description("VN48C539"));
        DMAControllerInfo controller;
        auto *request = new DMARequest;
        request->state = state;
        request->channelValue = "DMA2_Channel3";
        controller.requests.append(request);
        {
            NVIC_Settings tab("VN48C539", "UART4");
            tab.SetInterruptList(records);
            tab.SetDMAControllerList({&controller});
            tab.InitInterruptNames();
            tab.UpdateCRMInterrupts(true);
            // UART4 gives up its row. It stays available while the channel is in use, because that
            // still needs it; with the channel free, nothing does.
            tab.UpdateCRMInterrupts(false);
            QCOMPARE(Row(records, "UART4_IRQ")->available, available);
        }
        qDeleteAll(records);
    }

    void droppedDmaChannelLosesItsRow()
    {
        QList<NvicInterruptInfo *> records = BuildRecords(Description("VN48C539"));
        {
            NVIC_Settings tab("VN48C539", "USART1");
            tab.SetInterruptList(records);
            tab.UpdatePWCInterrupts({"DMA1_Channel4"}, {"DMA1_Channel4"});
            tab.UpdateCRMInterrupts(true);
            // The channel's name comes before the owner's, and the tab serves both rows.
            QCOMPARE(tab.OwnerNames(), (QStringList{"DMA1_Channel4", "USART1"}));
            QVERIFY(Row(records, "DMA1_Channel4_IRQ")->available);
            // Empty lists mean that no channel is left. After the next update the channel's row
            // must be gone, while the row of USART1 stays.
            tab.UpdatePWCInterrupts({}, {});
            tab.UpdateCRMInterrupts(true);
            QVERIFY(!Row(records, "DMA1_Channel4_IRQ")->available);
            QVERIFY(Row(records, "USART1_IRQ")->available);
        }
        qDeleteAll(records);
    }

    void exintLines()
    {
        QList<NvicInterruptInfo *> records = BuildRecords(Description("VN48C539"));
        {
            NVIC_Settings tab("VN48C539", "EXINT");
            tab.SetInterruptList(records);
            tab.UpdateEXINTInterrupts({"EXINT0"});
            tab.UpdateCRMInterrupts(true);
            QVERIFY(Row(records, "EXINT0_IRQ")->available);
            QVERIFY(!Row(records, "EXINT9_5_IRQ")->available);
            tab.UpdateEXINTInterrupts({"EXINT7"});
            tab.UpdateCRMInterrupts(true);
            QVERIFY(!Row(records, "EXINT0_IRQ")->available);
            QVERIFY(Row(records, "EXINT9_5_IRQ")->available);
            QCOMPARE(tab.TabRecords().size(), 1);
        }
        qDeleteAll(records);
    }

    void dmaRowsFollowTheChannelsInUse_data()
    {
        QTest::addColumn<QStringList>("channels");
        QTest::addColumn<QStringList>("available");
        QTest::newRow("none in use") << QStringList() << QStringList();
        // DMAMUX_IRQ comes with a channel in use and is absent when there is none.
        QTest::newRow("channel 4") << QStringList{"DMA1_Channel4"} << QStringList{"DMA1_Channel4_IRQ", "DMAMUX_IRQ"};
        // The channels are passed in reverse, but the result is collected in record order, so the
        // order of the request does not matter.
        QTest::newRow("channels 4 and 5") << QStringList{"DMA1_Channel5", "DMA1_Channel4"}
                                          << QStringList{"DMA1_Channel4_IRQ", "DMA1_Channel5_IRQ", "DMAMUX_IRQ"};
    }
    void dmaRowsFollowTheChannelsInUse()
    {
        QFETCH(QStringList, channels);
        QFETCH(QStringList, available);
        // The DMA rows all start available and enabled, so the test shows that unused ones are
        // taken away and not just that used ones are added.
        Page p("VN48C539", QString(), [](QList<NvicInterruptInfo *> &records) {
            for (NvicInterruptInfo *record : records)
                if (record->handlerName.contains("DMA"))
                    record->available = record->enabled = true;
        });
        p.table()->UpdateDMAInterrupts(channels);
        QStringList found;
        for (const NvicInterruptInfo *record : p.records)
            if (record->handlerName.contains("DMA") && record->available)
                found << record->displayName;
        QCOMPARE(found, available);
        // A channel that is no longer used must lose its enabled flag along with its availability.
        QCOMPARE(p.row("DMA1_Channel5_IRQ")->enabled, available.contains("DMA1_Channel5_IRQ"));
    }

    void timeBaseSemaphoreForcesTheTimerRowOn_data()
    {
        QTest::addColumn<bool>("timerConfigured");
        QTest::newRow("timer configured") << true;
        QTest::newRow("timer unused") << false;
    }
    void timeBaseSemaphoreForcesTheTimerRowOn()
    {
        QFETCH(bool, timerConfigured);
        Page p("VN48C539");
        const QStringList semaphore{"TimeBase_TMR2_SYSTEM_FORNVIC"};
        NvicInterruptInfo *timer = p.row("TMR2_GLOBAL_IRQ");
        p.table()->ApplySemaphores(semaphore, true);
        p.table()->RefreshTable();
        // While the token is granted the timer's interrupt is needed: the row is available, on,
        // and its box cannot be changed by the user.
        QVERIFY(timer->available && timer->enabled && !timer->enableEditable);
        QCheckBox *box = p.table()->EnableCheckBox(p.index("TMR2_GLOBAL_IRQ"));
        QVERIFY(box->isChecked() && !box->isEnabled());

        // The timer's status arrives while the token is held and decides what remains after its
        // release: a configured timer keeps its row, available and on; an unused one loses it.
        p.table()->UpdateIPStatus("TMR2", timerConfigured ? IP_CONFIGURED : IP_NOT_CONFIGURED);
        p.table()->ApplySemaphores(semaphore, false);
        p.table()->RefreshTable();
        QCOMPARE(timer->available, timerConfigured);
        QCOMPARE(timer->enabled, timerConfigured);
        QVERIFY(timer->enableEditable);
        // enableEditable returns to true in both cases, but the box also needs an available row,
        // so for the unused timer it stays disabled.
        QCOMPARE(box->isEnabled(), timerConfigured);
    }

    // A page withdraws the tokens of all its choices, also those no grant holds: a row its
    // configured peripheral made available stays as the user left it (a time base never chosen
    // switched the timer's interrupt on, and a row it shares with the DAC came on beside the DAC).
    void withdrawingWhatWasNeverGrantedChangesNoRow()
    {
        Page p("VN48C539");
        const QStringList semaphore{"TimeBase_TMR2_SYSTEM_FORNVIC"};
        NvicInterruptInfo *timer = p.row("TMR2_GLOBAL_IRQ");
        p.table()->UpdateIPStatus("TMR2", IP_CONFIGURED);
        // The starting state is that of a configured timer whose interrupt the user has left off,
        // which a withdrawal without a grant must not disturb.
        AvailableAt(timer, 0);
        timer->enableEditable = true;
        p.table()->ApplySemaphores(semaphore, false);
        QVERIFY(timer->available && !timer->enabled);
        QVERIFY(p.table()->GrantedSemaphores().isEmpty());
        // Granted and withdrawn, it is released as before; a second withdrawal changes nothing.
        p.table()->ApplySemaphores(semaphore, true);
        QCOMPARE(p.table()->GrantedSemaphores(), semaphore);
        QVERIFY(timer->enabled && !timer->enableEditable);
        p.table()->ApplySemaphores(semaphore, false);
        // The release after a real grant leaves the row on, since the timer is configured, and
        // hands the box back to the user.
        QVERIFY(timer->available && timer->enabled && timer->enableEditable);
        // The user now switches the interrupt off. The token is no longer held, so withdrawing it
        // again must not switch it back on.
        timer->enabled = false;
        p.table()->ApplySemaphores(semaphore, false);
        QVERIFY(timer->available && !timer->enabled);
    }
};

FORGE_TEST_CLASS(TestNvicPage)
#include "tst_NvicPage.moc"
