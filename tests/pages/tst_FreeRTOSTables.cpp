/*
 * Runs the eight FreeRTOS object tables and the heap-usage page together on one description and
 * checks them from the outside: rows, cell edits, refusals, signals, widgets and texts. Each test
 * builds a Family, feeds it a parameter list through Configure, then adds, types, chooses or
 * deletes as a user would. Stored rows are read with Cell, while edits go through the table
 * widget, so a test can tell what a page keeps from what it shows. Object names pass between the
 * pages and object sizes pass to the heap page by signals that Family connects. Message boxes land
 * in a recorder renewed for each run, and tests that switch the global interface language put it
 * back.
 */
#include "FreeRTOSTableDump.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "pages/middleware/freertos/FreeRTOS_BinarySemaphores_Config.h"
#include "pages/middleware/freertos/FreeRTOS_CountingSemaphores_Config.h"
#include "pages/middleware/freertos/FreeRTOS_Events_Config.h"
#include "pages/middleware/freertos/FreeRTOS_HeapUsage_Config.h"
#include "pages/middleware/freertos/FreeRTOS_Mutexes_Config.h"
#include "pages/middleware/freertos/FreeRTOS_Queues_Config.h"
#include "pages/middleware/freertos/FreeRTOS_RecursiveMutexes_Config.h"
#include "pages/middleware/freertos/FreeRTOS_Tasks_Config.h"
#include "pages/middleware/freertos/FreeRTOS_Times_Config.h"
#include "widgets/CustomComboBox2.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QScrollBar>
#include <QHeaderView>
#include <QSignalSpy>
#include <memory>

namespace {

// The one English text serves as both TabName and DisplayName; tests find a page again by TabKey.
ParameterTabName Tab(const QString &key, const QString &english)
{
    ParameterTabName tab;
    tab.TabKey = key;
    tab.TabName = english;
    tab.DisplayName = english;
    return tab;
}

// Builds the parameter list the pages are configured with, in the order given. The order matters
// to tests that change a copy of Defaults by index. A name given twice would give two entries,
// since nothing is merged here.
QList<RefParameter> Config(const QList<QPair<QString, QString>> &values)
{
    QList<RefParameter> list;
    for (const auto &pair : values) {
        RefParameter parameter;
        parameter.Name = pair.first;
        // "value|max": a parameter whose Max the rules have set.
        parameter.CurrentValue = pair.second.section('|', 0, 0);
        // section() yields an empty string for a part that is not there, so "64|2048" gives
        // CurrentValue "64" and Max "2048", while a plain "5" gives "5" and an empty Max.
        parameter.Max = pair.second.section('|', 1, 1);
        list.append(parameter);
    }
    return list;
}

QString Cell(FreeRTOSTablePage *page, int row, const QString &column)
{
    for (const RefParameter &cell : page->GetTableRows().value(row))
        if (cell.Name == column)
            return cell.CurrentValue;
    return QStringLiteral("<none>");
}

// Finds a column's position from the cells of row 0, which stand in the same order as the widget's
// columns. With no rows there is nothing to search and the result is -1, so a test must have a row
// before it types or chooses.
int Column(FreeRTOSTablePage *page, const QString &column)
{
    const QList<RefParameter> row = page->GetTableRows().value(0);
    for (int c = 0; c < row.size(); ++c)
        if (row.at(c).Name == column)
            return c;
    return -1;
}

// Edits a cell by changing its item, which makes the table widget emit its change signal just as a
// user's edit does; the page's checks run inside this call. The cell must exist and hold an item:
// item() returns null for a cell with a combo box alone or a column of -1, and the call would
// crash.
void Type(FreeRTOSTablePage *page, int row, const QString &column, const QString &text)
{
    page->GetTableWidget()->item(row, Column(page, column))->setText(text);
}

// Picks an entry of a cell's combo box by index. The index has to differ from the current one,
// since QComboBox signals a change only when there is one. A failed QVERIFY leaves this helper
// alone, not the calling test, which goes on with its own checks.
void Choose(FreeRTOSTablePage *page, int row, const QString &column, int index)
{
    auto *combo = qobject_cast<QComboBox *>(page->GetTableWidget()->cellWidget(row, Column(page, column)));
    QVERIFY(combo);
    combo->setCurrentIndex(index);
}

// The nine pages of the shipped FREERTOS description, joined as the middleware page joins them.
struct Family {
    // The pages are built from this one description, and it is declared before the owned widgets
    // so that it outlives them.
    XmlElementNode description;
    FreeRTOS_HeapUsage_Config *heap = nullptr;
    // Lookup by TabKey without ownership; the heap page is not in it. QMap keeps its keys sorted,
    // so loops over the pages run from BinarySemaphores to Tasks, not in the order they were
    // added.
    QMap<QString, FreeRTOSTablePage *> pages;
    // Owns the heap page and the tables, which have no parent widget. Being the last member it is
    // destroyed first, while the map that the name connections loop over still exists.
    std::vector<std::unique_ptr<QWidget>> owned;

    // The heap page has to come first, because Add connects each table to it.
    Family()
    {
        description = ChipDatabaseReader::LoadIPFile(
            QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/device/VN48C536E/Peripherals/FREERTOS-V1.xml"));
        heap = new FreeRTOS_HeapUsage_Config(Tab("HeapUsage", "Heap Usage"), description);
        owned.emplace_back(heap);
        Add(new FreeRTOS_Tasks_Config(Tab("Tasks", "Tasks"), description));
        Add(new FreeRTOS_Queues_Config(Tab("Queues", "Queues"), description));
        Add(new FreeRTOS_Times_Config(Tab("SoftwareTimers", "Software Timers"), description));
        Add(new FreeRTOS_Events_Config(Tab("Events", "Events"), description));
        Add(new FreeRTOS_Mutexes_Config(Tab("Mutexes", "Mutexes"), description));
        Add(new FreeRTOS_RecursiveMutexes_Config(Tab("RecursiveMutexes", "Recursive Mutexes"), description));
        Add(new FreeRTOS_BinarySemaphores_Config(Tab("BinarySemaphores", "Binary Semaphores"), description));
        Add(new FreeRTOS_CountingSemaphores_Config(Tab("CountingSemaphores", "Counting Semaphores"), description));
    }
    // Takes ownership of a table and joins it to the rest. The connections exist only from here
    // on, so whatever a page emits in its constructor is not heard.
    void Add(FreeRTOSTablePage *page)
    {
        owned.emplace_back(page);
        // A name taken or freed on one page is told to all pages in the map, the sender included,
        // which is how each tab knows the names of the others. The lambda holds this, so a Family
        // must stay where it was built and not be moved.
        QObject::connect(page, &FreeRTOSTablePage::SendAddOrDelAllEditName, page,
                         [this](QString tab, QString name, bool add) {
                             for (FreeRTOSTablePage *other : qAsConst(pages))
                                 other->AddOrDelAllEditName(tab, name, add);
                         });
        QObject::connect(page, &FreeRTOSTablePage::SendUpdateHeapUsage, heap,
                         &FreeRTOS_HeapUsage_Config::ReceiveUpdateHeapUsage);
        pages.insert(page->GetParameterTabName().TabKey, page);
    }
    // Gives every page the same list, heap page first, so that its heap size is set before the
    // tables report their objects against it. The list is handed over as it stands: a parameter
    // left out is missing for the pages, not kept from the call before.
    void Configure(const QList<QPair<QString, QString>> &values)
    {
        const QList<RefParameter> list = Config(values);
        heap->SetFREERTOSConfigParamList(list);
        for (FreeRTOSTablePage *page : qAsConst(pages))
            page->SetFREERTOSConfigParamList(list);
    }
    // An unknown key gives a null pointer, and so does "heap", which is reached through its own
    // member.
    FreeRTOSTablePage *operator[](const QString &key) const { return pages.value(key); }
    // The heap page followed by the tables in key order, for steps that concern every page, such
    // as building widgets or switching the language.
    QList<FreeRTOSTablePage *> All() const { return QList<FreeRTOSTablePage *>{heap} + pages.values(); }
};

// A setup in which new objects are Dynamic and the heap is 3072 bytes. Tests change copies by
// position, [2] for the name length and [3] for the heap size, so a new entry belongs at the end.
// The task limits read as priorities 0 to 4, names of up to 16 characters and stacks of 64 to 2048
// words.
const QList<QPair<QString, QString>> Defaults = {{"Memory_allocation", "2"},
                                                 {"configMAX_PRIORITIES", "5"},
                                                 {"configMAX_TASK_NAME_LEN", "16"},
                                                 {"TOTAL_HEAP_SIZE", "3072"},
                                                 {"configMINIMAL_STACK_SIZE", "64|2048"}};

} // namespace

// The FreeRTOS object tables and the heap-usage tab, on the shipped FREERTOS description.
class TestFreeRTOSTables : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingMessageService> m_messages;

private slots:
    // Qt Test calls this before each test function and again for each data row, so a run starts
    // with no recorded messages. Within a run the messages pile up, and tests clear them before
    // the step they look at.
    void init() { m_messages.reset(new RecordingMessageService); }
    void cleanup() { m_messages.reset(); }

    // Each row names a page and the column whose text is numbered. Tasks are left out because that
    // table already has a row after Configure, so the first name added there would not end in 01.
    void namesAreNumberedFreeAndChecked_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("nameColumn");
        QTest::newRow("queues") << "Queues" << "QueueName";
        QTest::newRow("timers") << "SoftwareTimers" << "TimersName";
        QTest::newRow("events") << "Events" << "EventName";
        QTest::newRow("mutexes") << "Mutexes" << "MutexName";
        QTest::newRow("recursive mutexes") << "RecursiveMutexes" << "RecursiveMutexName";
        QTest::newRow("binary semaphores") << "BinarySemaphores" << "BinarySemaphoreName";
        QTest::newRow("counting semaphores") << "CountingSemaphores" << "CountingSemaphoreName";
        // A timer's callback is a name of all tabs too, numbered as the object names are.
        QTest::newRow("timer callbacks") << "SoftwareTimers" << "TimersCallback";
    }
    void namesAreNumberedFreeAndChecked()
    {
        QFETCH(QString, key);
        QFETCH(QString, nameColumn);
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *page = family[key];
        page->AddButtonClickedSlot();
        page->AddButtonClickedSlot();
        // The part before the number differs from page to page, so it is cut from the first name:
        // whatever stands before "01" must also stand before "02" and "03".
        const QString first = Cell(page, 0, nameColumn);
        QVERIFY(first.endsWith("01"));
        const QString prefix = first.left(first.size() - 2);
        QCOMPARE(Cell(page, 1, nameColumn), prefix + "02");
        // Rows 01 and 02 become 02 alone, and the next one added is 03: the freed 01 is not given
        // out again. From here row 0 holds 02 and row 1 holds 03.
        page->GetTableWidget()->setCurrentCell(0, 0);
        page->DelButtonClickedSlot();
        page->AddButtonClickedSlot();
        QCOMPARE(Cell(page, 1, nameColumn), prefix + "03");

        // A leading digit, a blank inside and an empty text are each refused with one box. The
        // stored value and the item's text are both compared, because the widget already shows the
        // typed text when the check runs and has to be set back.
        for (const QString &bad : {QString("1st"), QString("my queue"), QString()}) {
            m_messages->messages.clear();
            Type(page, 0, nameColumn, bad);
            QCOMPARE(Cell(page, 0, nameColumn), prefix + "02");
            QCOMPARE(page->GetTableWidget()->item(0, Column(page, nameColumn))->text(), prefix + "02");
            QCOMPARE(m_messages->texts(), QStringList{"The input string does not conform to the naming rules of C language"});
            // The box: "Error" with one "OK" button.
            QCOMPARE(m_messages->messages.first().title, QString("Error"));
            QCOMPARE(m_messages->messages.first().buttonTexts.values(), QStringList{"OK"});
        }
        // A name another tab holds is refused here too.
        family["Tasks"]->AddButtonClickedSlot();
        // Row 0 is the task that Configure makes; the name reached this page through the signal
        // between the tabs.
        const QString task = Cell(family["Tasks"], 0, "TaskName");
        m_messages->messages.clear();
        Type(page, 0, nameColumn, task);
        QCOMPARE(m_messages->texts(), QStringList{task + " already exists, please choose another one! "});
        // An accepted rename must swap the names everywhere: the new one is taken and the old one
        // is free again. The list is read on the Mutexes page to show that the change has
        // travelled there.
        Type(page, 0, nameColumn, "blinky");
        QCOMPARE(Cell(page, 0, nameColumn), QString("blinky"));
        QVERIFY(family["Mutexes"]->GetAllEditNames().contains("blinky"));
        QVERIFY(!family["Mutexes"]->GetAllEditNames().contains(prefix + "02"));
    }

    // A parameter with value "0" can gate a table: its rows go and Add is disabled with a tool tip
    // naming the parameter. A list without the parameter opens the gate again but does not bring
    // the rows back.
    void gatesEmptyTheTableAndGrayAdd()
    {
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *recursive = family["RecursiveMutexes"];
        recursive->AddButtonClickedSlot();
        family["Mutexes"]->AddButtonClickedSlot();
        // With configUSE_MUTEXES at 1 and the recursive switch at 0 only the recursive table is
        // gated, so the mutex added before must survive.
        family.Configure(Defaults + QList<QPair<QString, QString>>{{"configUSE_MUTEXES", "1"},
                                                                   {"configUSE_RECURSIVE_MUTEXES", "0"}});
        QCOMPARE(recursive->GetTableRows().size(), 0);
        QVERIFY(!recursive->GetAddButton()->isEnabled());
        QCOMPARE(recursive->GetAddButton()->toolTip(), QString("Set configUSE_RECURSIVE_MUTEXES to Enable first"));
        // The gate disables Add only; Delete stays usable, with or without a row.
        QVERIFY(recursive->GetDeleteButton()->isEnabled());
        QCOMPARE(family["Mutexes"]->GetTableRows().size(), 1);
        QVERIFY(family["Mutexes"]->GetAddButton()->isEnabled());
        family.Configure(Defaults);
        QVERIFY(recursive->GetAddButton()->isEnabled());
        QCOMPARE(recursive->GetTableRows().size(), 0);
        // Without a gate a new list leaves Add as it stands.
        for (const QString key : {"Tasks", "Queues"}) {
            // The text is a marker. If a new list touched the Add button of a table without a
            // gate, the marker would be overwritten.
            family[key]->GetAddButton()->setToolTip("kept");
            family.Configure(Defaults);
            QCOMPARE(family[key]->GetAddButton()->toolTip(), QString("kept"));
        }
    }

    // Memory_allocation decides what existing rows may be. With "2" a mutex is Dynamic, its buffer
    // is NULL and the cell cannot be edited; with "1" the same row turns Static and gets a buffer
    // name made of its own name and "_ControlBlock".
    void allocationFollowsMemoryAllocation()
    {
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *mutexes = family["Mutexes"];
        mutexes->AddButtonClickedSlot();
        QCOMPARE(Cell(mutexes, 0, "MutexAllocation"), QString("Dynamic"));
        QCOMPARE(Cell(mutexes, 0, "MutexBuffer"), QString("NULL"));
        // Columns are addressed by number here: 1 is the allocation with its combo box, 2 the
        // buffer name.
        QVERIFY(!(mutexes->GetTableWidget()->item(0, 2)->flags() & Qt::ItemIsEditable));
        family.Configure({{"Memory_allocation", "1"}});
        QCOMPARE(Cell(mutexes, 0, "MutexAllocation"), QString("Static"));
        const QString buffer = Cell(mutexes, 0, "MutexBuffer");
        QCOMPARE(buffer, Cell(mutexes, 0, "MutexName") + "_ControlBlock");
        // A buffer name made by the page counts as taken on all tabs, just like a typed one, so no
        // other object can use it.
        QVERIFY(family["Queues"]->GetAllEditNames().contains(buffer));
        // Only the one choice is left, and a typed "NULL" is no buffer name.
        auto *combo = qobject_cast<QComboBox *>(mutexes->GetTableWidget()->cellWidget(0, 1));
        QCOMPARE(combo->count(), 1);
        Type(mutexes, 0, "MutexBuffer", "NULL");
        QCOMPARE(Cell(mutexes, 0, "MutexBuffer"), buffer);
    }

    // "max" is typed into the row's maximum count first, when not empty, and "typed" into the cell
    // under test afterwards. "message" is the one box expected; an empty message means the text is
    // accepted and stored exactly as typed.
    void numberCellLimits_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString range = "Input error, input range is %1--%2";
        QTest::newRow("above the limit") << "CountingSemaphores" << "CountingMaxCount" << "" << "11" << range.arg(1).arg(10);
        QTest::newRow("within") << "CountingSemaphores" << "CountingMaxCount" << "" << "10" << "";
        // The maximum count is first set to 5. The initial count is then limited by that value and
        // not by the fixed limit of 10, so 6 is refused with the range 0--5, and 5 passes.
        QTest::newRow("above the row's maximum") << "CountingSemaphores" << "CountingInitialCount" << "5" << "6" << range.arg(0).arg(5);
        QTest::newRow("at the row's maximum") << "CountingSemaphores" << "CountingInitialCount" << "5" << "5" << "";
        // A refused maximum count still limits the initial count by the one the row keeps (2).
        QTest::newRow("after a refused maximum") << "CountingSemaphores" << "CountingInitialCount" << "x" << "3" << range.arg(0).arg(2);
        QTest::newRow("negative") << "CountingSemaphores" << "CountingMaxCount" << "" << "-3" << "Please enter numbers";
        QTest::newRow("fraction") << "CountingSemaphores" << "CountingMaxCount" << "" << "2.5" << "Please enter numbers";
        QTest::newRow("hexadecimal") << "CountingSemaphores" << "CountingMaxCount" << "" << "0x2" << "Please enter numbers";
        QTest::newRow("empty maximum count") << "CountingSemaphores" << "CountingMaxCount" << "" << "" << range.arg(1).arg(10);
        // An empty initial count is answered with the general range 0--10, although this row's
        // maximum count is still the 2 it started with.
        QTest::newRow("empty initial count") << "CountingSemaphores" << "CountingInitialCount" << "" << "" << range.arg(0).arg(10);
        QTest::newRow("count with leading zeros") << "CountingSemaphores" << "CountingMaxCount" << "" << "00000000007" << "";
        // Eleven digits are more than 32 bits can hold (4294967295). The text must still count as
        // a number that is out of range, not as text that is no number and not as a wrapped value
        // that might fit.
        QTest::newRow("count beyond 32 bits") << "CountingSemaphores" << "CountingMaxCount" << "" << "99999999999" << range.arg(1).arg(10);
        // The upper bound is passed as unsigned, since 4294967295 does not fit a signed 32-bit
        // int.
        QTest::newRow("empty timer period") << "SoftwareTimers" << "TimersAutoreload" << "" << "" << range.arg(1).arg(4294967295u);
        QTest::newRow("timer period in hexadecimal") << "SoftwareTimers" << "TimersAutoreload" << "" << "0x10" << "Please enter numbers";
        QTest::newRow("timer period at Max") << "SoftwareTimers" << "TimersAutoreload" << "" << "4294967295" << "";
        QTest::newRow("timer period with leading zeros") << "SoftwareTimers" << "TimersAutoreload" << "" << "007" << "";
        // Task priority and stack: digits only; out of range the column's note says what it holds.
        QTest::newRow("priority at the maximum") << "Tasks" << "TaskPriority" << "" << "4" << "";
        QTest::newRow("priority with leading zeros") << "Tasks" << "TaskPriority" << "" << "003" << "";
        QTest::newRow("priority above the maximum") << "Tasks" << "TaskPriority" << "" << "5" << "Priority";
        QTest::newRow("empty priority") << "Tasks" << "TaskPriority" << "" << "" << "Priority";
        QTest::newRow("priority in hexadecimal") << "Tasks" << "TaskPriority" << "" << "0x3" << "Please enter numbers";
        // The lower bound is the value of configMINIMAL_STACK_SIZE and the upper one its Max, from
        // "64|2048" in Defaults: 63 and 2049 are refused, 64 and 2048 accepted.
        QTest::newRow("stack below the minimal stack") << "Tasks" << "TaskStackSize" << "" << "63" << "Stack Size (Words)";
        QTest::newRow("stack at the minimal stack") << "Tasks" << "TaskStackSize" << "" << "64" << "";
        QTest::newRow("stack at its Max") << "Tasks" << "TaskStackSize" << "" << "2048" << "";
        QTest::newRow("stack above its Max") << "Tasks" << "TaskStackSize" << "" << "2049" << "Stack Size (Words)";
        QTest::newRow("stack in hexadecimal") << "Tasks" << "TaskStackSize" << "" << "0x100" << "Please enter numbers";
        // A queue length is digits only, and its range is the parameter's.
        QTest::newRow("queue length in hexadecimal") << "Queues" << "QueueSize" << "" << "0x10" << "Please enter numbers";
        QTest::newRow("queue length with a sign") << "Queues" << "QueueSize" << "" << "+5" << "Please enter numbers";
        QTest::newRow("empty queue length") << "Queues" << "QueueSize" << "" << "" << range.arg(1).arg(65535);
        QTest::newRow("queue length above Max") << "Queues" << "QueueSize" << "" << "65536" << range.arg(1).arg(65535);
        QTest::newRow("queue length beyond 32 bits") << "Queues" << "QueueSize" << "" << "99999999999" << range.arg(1).arg(65535);
        QTest::newRow("queue length at Max") << "Queues" << "QueueSize" << "" << "65535" << "";
        QTest::newRow("queue length with leading zeros") << "Queues" << "QueueSize" << "" << "00000000007" << "";
    }
    void numberCellLimits()
    {
        QFETCH(QString, page);
        QFETCH(QString, column);
        QFETCH(QString, max);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The notes of the columns in English.
        const int language = UiLanguageFlag;
        // The expected notes "Priority" and "Stack Size (Words)" are the English ones, so the flag
        // is set before the pages are made. It is global, and the scope guard puts it back even
        // when a failed check leaves the test early.
        SetUiLanguageFlag(0);
        auto restore = qScopeGuard([language] { SetUiLanguageFlag(language); });
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *table = family[page];
        // The Tasks page already has a row and gets a second; the other pages get their first. Row
        // 0 is there in either case.
        table->AddButtonClickedSlot();
        if (!max.isEmpty())
            Type(table, 0, "CountingMaxCount", max);
        // Cleared after the maximum has been typed, so that the box for a refused "x" does not
        // count as the answer to the text under test.
        m_messages->messages.clear();
        const QString before = Cell(table, 0, column);
        Type(table, 0, column, typed);
        QCOMPARE(m_messages->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // An accepted text is kept character for character, so "003" stays "003" and is not
        // rewritten as "3". A refused one leaves the value read before the edit.
        QCOMPARE(Cell(table, 0, column), message.isEmpty() ? typed : before);
    }

    // Follows the task table through its life: the default task, the rule that one task cannot be
    // deleted, the limits on priority, name and stack, and the sizes it reports to the heap page.
    void tasks()
    {
        Family family;
        FreeRTOSTablePage *tasks = family["Tasks"];
        // The spy is set before the first list is given, because the report it looks for is sent
        // while that list is being taken.
        QSignalSpy heap(tasks, &FreeRTOSTablePage::SendUpdateHeapUsage);
        family.Configure(Defaults);
        QCOMPARE(tasks->GetTableRows().size(), 1);
        // The heap hears of the default task, made before the list's report.
        QCOMPARE(heap.first().at(1).value<QList<FreeRTOSParamHeadUsage>>().size(), 1);
        // The entry function is named after its task and taken on every tab.
        QCOMPARE(Cell(tasks, 0, "TaskEntryFunction"), QString("myTask01_StartTask"));
        QVERIFY(family["Mutexes"]->GetAllEditNames().contains("myTask01_StartTask"));
        QVERIFY(tasks->GetDeleteButton()->isEnabled());
        // Making row 0 current disables Delete, as the first task has to stay. clearSelection
        // leaves the current cell where it is, so Delete must remain disabled after it; it is the
        // current row that counts, and only row 1 brings the button back.
        tasks->GetTableWidget()->setCurrentCell(0, 0);
        QVERIFY(!tasks->GetDeleteButton()->isEnabled());
        // Drawn gray too, not in the blue of a usable button.
        QVERIFY(tasks->GetDeleteButton()->styleSheet().contains("gray"));
        tasks->GetTableWidget()->clearSelection();
        QVERIFY(!tasks->GetDeleteButton()->isEnabled());
        tasks->AddButtonClickedSlot();
        tasks->GetTableWidget()->setCurrentCell(1, 0);
        QVERIFY(tasks->GetDeleteButton()->isEnabled());
        tasks->DelButtonClickedSlot();
        QCOMPARE(tasks->GetTableRows().size(), 1);

        Type(tasks, 0, "TaskPriority", "4");
        QCOMPARE(Cell(tasks, 0, "TaskPriority"), QString("4"));
        Type(tasks, 0, "TaskPriority", "5");
        QCOMPARE(Cell(tasks, 0, "TaskPriority"), QString("4"));
        Type(tasks, 0, "TaskPriority", "003");
        QCOMPARE(Cell(tasks, 0, "TaskPriority"), QString("003"));
        // The limit is written in hexadecimal: 0x20 is 32, so 31 is the highest priority. Read as
        // decimal digits the text would give no such limit and 31 would be refused.
        family.Configure({{"configMAX_PRIORITIES", "0x20"},
                          {"configMAX_TASK_NAME_LEN", "16"},
                          {"configMINIMAL_STACK_SIZE", "64|2048"}});
        Type(tasks, 0, "TaskPriority", "31");
        QCOMPARE(Cell(tasks, 0, "TaskPriority"), QString("31"));

        // 17 characters are one more than configMAX_TASK_NAME_LEN allows, 16 are just enough; the
        // limit is counted without room for a terminating zero.
        Type(tasks, 0, "TaskName", QString(17, 'a'));
        QVERIFY(Cell(tasks, 0, "TaskName") != QString(17, 'a'));
        Type(tasks, 0, "TaskName", QString(16, 'a'));
        QCOMPARE(Cell(tasks, 0, "TaskName"), QString(16, 'a'));

        // The heap page reports a dynamic task's stack in bytes, the control block besides.
        QList<int> stacks;
        // Fills rows 1 to 3 with stacks of 128, 256 and 64 words. Row 0 still has its starting
        // stack of 128.
        for (const QString &stack : {QString("128"), QString("256"), QString("64")}) {
            tasks->AddButtonClickedSlot();
            Type(tasks, tasks->GetTableRows().size() - 1, "TaskStackSize", stack);
        }
        // Row 4 is made Static. Its stack and control block do not come from the heap, so the heap
        // page must have no line for it.
        tasks->AddButtonClickedSlot();
        Choose(tasks, 4, "TaskAllocation", 1);
        QCOMPARE(Cell(tasks, 4, "TaskAllocation"), QString("Static"));
        // Row 0 has a stack of 128 words of 4 bytes, so taking 512 from its line leaves the size
        // of the control block. The test needs no fixed number for that size and subtracts it from
        // each line below.
        const int block = family.heap->GetHeapRows().first().bytes - 128 * 4;
        QList<int> reported;
        for (const auto &line : family.heap->GetHeapRows())
            if (line.group == "Tasks")
                reported << line.bytes - block;
        // 128, 128, 256 and 64 words at 4 bytes each. Four numbers for five tasks: the Static one
        // is missing.
        QCOMPARE(reported, (QList<int>{512, 512, 1024, 256}));

        // A new list brings priorities and stacks into its ranges, and a new task starts in them.
        family.Configure({{"configMAX_PRIORITIES", "3"},
                          {"configMAX_TASK_NAME_LEN", "16"},
                          {"configMINIMAL_STACK_SIZE", "200|2048"}});
        // With three priorities the highest is 2, so the 31 of row 0 is lowered to it, in the
        // stored value and in the item. With a minimal stack of 200 the 128 of row 1 is raised to
        // 200, while the 256 of row 2 lies in the range and stays.
        QCOMPARE(Cell(tasks, 0, "TaskPriority"), QString("2"));
        QCOMPARE(tasks->GetTableWidget()->item(0, Column(tasks, "TaskPriority"))->text(), QString("2"));
        QCOMPARE(Cell(tasks, 1, "TaskStackSize"), QString("200"));
        QCOMPARE(Cell(tasks, 2, "TaskStackSize"), QString("256"));
        tasks->AddButtonClickedSlot();
        QCOMPARE(Cell(tasks, 5, "TaskStackSize"), QString("200"));
    }

    // A typed name beyond configMAX_TASK_NAME_LEN is refused; a name a lowered limit leaves
    // too long stays, shown red, and the tab reports invalid until it fits again.
    void tooLongTaskNamesShowRed()
    {
        Family family;
        FreeRTOSTablePage *tasks = family["Tasks"];
        QList<int> statuses;
        QObject::connect(tasks, &FreeRTOSTablePage::SendIPParamStatus, tasks,
                         [&](QString, ParameterTabName, IPPARAMSTATUS status) { statuses << status; });
        family.Configure(Defaults);
        Type(tasks, 0, "TaskName", "abcdefghij");
        QCOMPARE(Cell(tasks, 0, "TaskName"), QString("abcdefghij"));
        QCOMPARE(statuses.last(), int(PARAM_VALID));
        // Looks the item up at each use instead of holding a pointer, so the check stays right if
        // a new list makes the table create new items.
        const auto name = [tasks] { return tasks->GetTableWidget()->item(0, Column(tasks, "TaskName")); };
        QCOMPARE(name()->foreground().color(), QColor(Qt::black));

        QList<QPair<QString, QString>> lowered = Defaults;
        // Entry 2 of Defaults is configMAX_TASK_NAME_LEN.
        lowered[2].second = "8";
        family.Configure(lowered);
        QCOMPARE(Cell(tasks, 0, "TaskName"), QString("abcdefghij"));
        QCOMPARE(name()->foreground().color(), QColor(Qt::red));
        QVERIFY(!name()->toolTip().isEmpty());
        QCOMPARE(statuses.last(), int(PARAM_INVALID));

        m_messages->messages.clear();
        // Nine characters against a limit of 8. The refusal puts back the former name of ten,
        // which is itself too long: a refused edit restores what was there and does not repair it.
        // Eight characters then fit, and colour and status recover.
        Type(tasks, 0, "TaskName", "abcdefghi");
        QCOMPARE(m_messages->texts(),
                 QStringList{"The input length of this parameter must be <= configMAX_TASK_NAME_LEN"});
        QCOMPARE(Cell(tasks, 0, "TaskName"), QString("abcdefghij"));
        Type(tasks, 0, "TaskName", "abcdefgh");
        QCOMPARE(name()->foreground().color(), QColor(Qt::black));
        QCOMPARE(statuses.last(), int(PARAM_VALID));

        // A stored name beyond the limit is kept, shown red.
        tasks->LoadTableConfig({{{"TaskName", "a_stored_long_task_name"}}});
        QCOMPARE(Cell(tasks, 0, "TaskName"), QString("a_stored_long_task_name"));
        QCOMPARE(name()->foreground().color(), QColor(Qt::red));
        QCOMPARE(statuses.last(), int(PARAM_INVALID));

        // Without the limit in the list every name counts as too long.
        family.Configure({{"Memory_allocation", "2"}, {"TOTAL_HEAP_SIZE", "3072"}});
        QCOMPARE(statuses.last(), int(PARAM_INVALID));
    }

    // Texts for the two checks that decide what a task argument and a queue item type may contain.
    // "NULL" passes both. A number or an address is an argument but no type; a type may have
    // blanks or a star. Brackets, semicolons and comment marks are refused by both.
    void taskParametersAndItemTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("argument");
        QTest::addColumn<bool>("typeName");
        QTest::newRow("NULL") << "NULL" << true << true;
        QTest::newRow("number") << "0x10" << true << false;
        QTest::newRow("address") << "&config" << true << false;
        QTest::newRow("type with blanks") << " unsigned int " << false << true;
        QTest::newRow("pointer") << "struct item *" << false << true;
        QTest::newRow("code") << "x); evil(" << false << false;
        QTest::newRow("comment") << "a/*b*/" << false << false;
    }
    void taskParametersAndItemTypes()
    {
        QFETCH(QString, text);
        QFETCH(bool, argument);
        QFETCH(bool, typeName);
        QCOMPARE(FreeRTOSTablePage::IsArgumentText(text), argument);
        QCOMPARE(FreeRTOSTablePage::IsTypeNameText(text), typeName);
    }

    // For a queue of 10 items, the buffer size shown for a Static queue and the bytes its items
    // take from the heap when Dynamic. Known types give a number, such as 10 * 2 = 20 for
    // uint16_t. Others give a sizeof expression, and the heap page counts 4 bytes an item, so 40.
    void queueBufferSizes_data()
    {
        QTest::addColumn<QString>("itemType");
        QTest::addColumn<QString>("staticSize");
        QTest::addColumn<int>("dynamicBytes");
        QTest::newRow("uint32_t") << "uint32_t" << "40" << 40;
        // Blanks around a known type do not hide it from the size lookup, though the cell keeps
        // them. Upper case does: UINT16_T is treated as unknown.
        QTest::newRow("blanks") << " uint16_t " << "20" << 20;
        QTest::newRow("unknown type") << "UINT16_T" << "10 * sizeof(UINT16_T)" << 40;
        QTest::newRow("unsigned short int") << "unsigned short int" << "20" << 20;
        QTest::newRow("signed char") << "signed char" << "10" << 10;
        QTest::newRow("int16_t is no listed type") << "int16_t" << "10 * sizeof(int16_t)" << 40;
        QTest::newRow("pointer") << "char *" << "10 * sizeof(char *)" << 40;
        // The expression repeats the typed text unchanged, leading blank included.
        QTest::newRow("structure as typed") << " Message_t" << "10 * sizeof( Message_t)" << 40;
    }
    void queueBufferSizes()
    {
        QFETCH(QString, itemType);
        QFETCH(QString, staticSize);
        QFETCH(int, dynamicBytes);
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *queues = family["Queues"];
        queues->AddButtonClickedSlot();
        // The test has one queue, so the first line of the group is that queue's. The value is
        // read afresh at each call, since every accepted edit changes it; -1 means the queue has
        // no line.
        const auto queueBytes = [&family]() {
            for (const auto &line : family.heap->GetHeapRows())
                if (line.group == "Queues")
                    return line.bytes;
            return -1;
        };
        Type(queues, 0, "QueueSize", "10");
        Type(queues, 0, "QueueItemSize", "uint8_t");
        // A length of 10 with one-byte items takes 10 bytes, so the rest of the line is the
        // queue's own structure. Taking it off later leaves the bytes of the items alone.
        const int structure = queueBytes() - 10;
        Type(queues, 0, "QueueItemSize", itemType);
        QCOMPARE(Cell(queues, 0, "QueueItemSize"), itemType);
        QCOMPARE(queueBytes() - structure, dynamicBytes);
        // While the queue is Dynamic the three buffer columns hold placeholders. They are checked
        // before the switch to Static, which fills in the size.
        QCOMPARE(Cell(queues, 0, "QueueBufferName"), QString("NULL"));
        QCOMPARE(Cell(queues, 0, "QueueBufferSize"), QString("n/a"));
        QCOMPARE(Cell(queues, 0, "QueueBuffer"), QString("NULL"));
        Choose(queues, 0, "QueueAllocation", 1);
        QCOMPARE(Cell(queues, 0, "QueueBufferSize"), staticSize);
        QCOMPARE(queues->GetTableWidget()->item(0, Column(queues, "QueueBufferSize"))->text(), staticSize);
    }

    // Two timers get callbacks numbered on their own, and a period with a leading blank is
    // refused, so the cell keeps the 1000 it started with.
    void timers()
    {
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *timers = family["SoftwareTimers"];
        timers->AddButtonClickedSlot();
        timers->AddButtonClickedSlot();
        QCOMPARE(Cell(timers, 0, "TimersCallback"), QString("Callback01"));
        QCOMPARE(Cell(timers, 1, "TimersCallback"), QString("Callback02"));
        Type(timers, 0, "TimersAutoreload", " 5");
        QCOMPARE(m_messages->texts(), QStringList{"Please enter numbers"});
        QCOMPARE(Cell(timers, 0, "TimersAutoreload"), QString("1000"));
    }

    // Loading is milder than typing: a bad entry is replaced and noted as a problem, the rest of
    // its row is kept and no row is dropped. TakeLoadProblems hands the notes out once and is
    // empty afterwards.
    void storedRowsAreChecked()
    {
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *queues = family["Queues"];
        // One problem per row: a name starting with a digit, an item type with code in it and an
        // unknown allocation. The length "0x10" in the first row is no problem, though the same
        // text typed into the cell would be refused.
        const QList<PageElementReader::Entries> rows = {
            {{"QueueName", "1bad"}, {"QueueSize", "0x10"}, {"QueueItemSize", "uint8_t"}},
            {{"QueueName", "good"}, {"QueueSize", "4"}, {"QueueItemSize", "x); evil("},
             {"QueueAllocation", "Static"}, {"QueueBuffer", "goodBlock"}},
            {{"QueueName", "fine"}, {"QueueAllocation", "Sideways"}}};
        queues->LoadTableConfig(rows);
        QCOMPARE(queues->GetTableRows().size(), 3);
        // The replacement name is not fixed here; it just has to be a valid identifier. The item
        // type falls back to uint16_t and the allocation to Dynamic.
        QVERIFY(FreeRTOSTablePage::IsCIdentifier(Cell(queues, 0, "QueueName")));
        QCOMPARE(Cell(queues, 0, "QueueSize"), QString("0x10"));
        QCOMPARE(Cell(queues, 1, "QueueName"), QString("good"));
        QCOMPARE(Cell(queues, 1, "QueueItemSize"), QString("uint16_t"));
        QCOMPARE(Cell(queues, 1, "QueueBuffer"), QString("goodBlock"));
        QCOMPARE(Cell(queues, 2, "QueueAllocation"), QString("Dynamic"));
        const QStringList problems = queues->TakeLoadProblems();
        QCOMPARE(problems.size(), 3);
        const QString text = problems.join("; ");
        QVERIFY(text.contains("1bad") && text.contains("x); evil(") && text.contains("Sideways"));
        QVERIFY(queues->TakeLoadProblems().isEmpty());
        // A stored length in hexadecimal counts.
        int bytes = -1;
        for (const auto &line : family.heap->GetHeapRows())
            if (line.group == "Queues" && line.name == Cell(queues, 0, "QueueName"))
                bytes = line.bytes;
        // "fine" has the default length of 16 and the default two-byte type, so its line less 32
        // is the queue structure. The first queue holds 0x10 = 16 items of one byte, which must
        // leave 16 bytes after the same subtraction. The second queue is Static and not needed for
        // this.
        const int block = [&] {
            for (const auto &line : family.heap->GetHeapRows())
                if (line.name == "fine")
                    return line.bytes - 16 * 2;
            return -1;
        }();
        QCOMPARE(bytes - block, 16);
    }

    // Checks the lines of the heap page and where its total size comes from.
    void heapUsage()
    {
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *mutexes = family["Mutexes"];
        mutexes->AddButtonClickedSlot();
        mutexes->AddButtonClickedSlot();
        Type(mutexes, 0, "MutexName", "zeta");
        QStringList names;
        for (const auto &line : family.heap->GetHeapRows())
            if (line.group == "Mutexes")
                names << line.name;
        // Lines keep the order of the table's rows and are not sorted by name: "zeta" belongs to
        // row 0 and stays in front.
        QCOMPARE(names.first(), QString("zeta"));
        QCOMPARE(names.size(), 2);

        // The name is typed for a mutex, yet no object line may carry it.
        Type(mutexes, 1, "MutexName", "HEAP_TOTAL_USED");
        for (const auto &line : family.heap->GetHeapRows())
            QVERIFY(line.name != "HEAP_TOTAL_USED");

        QCOMPARE(family.heap->GetHeapSize(), 3072);
        // The source of the size depends on Memory_allocation. With "2" it is TOTAL_HEAP_SIZE;
        // with "1" and "3" it is MCU_SRAM_SIZE, in hexadecimal or decimal. TOTAL_HEAP_SIZE is set
        // to 5 here so that using the wrong parameter shows at once.
        family.Configure({{"Memory_allocation", "1"}, {"MCU_SRAM_SIZE", "0x20000"}, {"TOTAL_HEAP_SIZE", "5"}});
        QCOMPARE(family.heap->GetHeapSize(), 0x20000);
        family.Configure({{"Memory_allocation", "3"}, {"MCU_SRAM_SIZE", "4096"}, {"TOTAL_HEAP_SIZE", "5"}});
        QCOMPARE(family.heap->GetHeapSize(), 4096);
    }

    // An accepted name edit reports the heap again; a count or a buffer name takes none of its own.
    void heapReportFollowsEdits_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reports");
        QTest::newRow("semaphore name") << "BinarySemaphores" << "BinarySemaphoreName" << "sem_a" << 1;
        QTest::newRow("semaphore buffer") << "BinarySemaphores" << "BinarySemaphoreBuffer" << "sem_buf" << 0;
        QTest::newRow("event buffer") << "Events" << "EventBuffer" << "ev_buf" << 0;
        QTest::newRow("maximum count") << "CountingSemaphores" << "CountingMaxCount" << "7" << 0;
        QTest::newRow("initial count") << "CountingSemaphores" << "CountingInitialCount" << "1" << 0;
        QTest::newRow("counting name") << "CountingSemaphores" << "CountingSemaphoreName" << "cnt_a" << 1;
        QTest::newRow("timer name") << "SoftwareTimers" << "TimersName" << "tmr_a" << 1;
        QTest::newRow("timer callback") << "SoftwareTimers" << "TimersCallback" << "on_tick" << 0;
        QTest::newRow("timer period") << "SoftwareTimers" << "TimersAutoreload" << "200" << 0;
        QTest::newRow("task name") << "Tasks" << "TaskName" << "task_a" << 1;
        QTest::newRow("task stack") << "Tasks" << "TaskStackSize" << "256" << 1;
        QTest::newRow("task priority") << "Tasks" << "TaskPriority" << "3" << 0;
        QTest::newRow("task entry") << "Tasks" << "TaskEntryFunction" << "run_a" << 0;
        QTest::newRow("task argument") << "Tasks" << "TaskParameters" << "0" << 0;
        // A queue length sends its report even when the text is refused.
        QTest::newRow("queue length refused") << "Queues" << "QueueSize" << "0x5" << 1;
    }
    void heapReportFollowsEdits()
    {
        QFETCH(QString, page);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(int, reports);
        Family family;
        // Static rows: the buffers can be typed; the task limits leave room for the typed values.
        family.Configure({{"Memory_allocation", "1"},
                          {"configMAX_PRIORITIES", "5"},
                          {"configMAX_TASK_NAME_LEN", "16"},
                          {"configMINIMAL_STACK_SIZE", "64|2048"}});
        FreeRTOSTablePage *table = family[page];
        table->AddButtonClickedSlot();
        // Made after the row was added, so the report for the new row is not counted.
        QSignalSpy sent(table, &FreeRTOSTablePage::SendUpdateHeapUsage);
        Type(table, 0, column, typed);
        // Taken unless refused with a box.
        QCOMPARE(Cell(table, 0, column) == typed, m_messages->messages.isEmpty());
        QCOMPARE(sent.count(), reports);
    }

    // A choice other than the allocation sets its value only; the allocation reports the heap.
    // Neither sends the task name status.
    void choicesReportAsTheirColumnSays_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("reports");
        QTest::newRow("task code option") << "Tasks" << "TaskCodeGenerationOption" << 0;
        QTest::newRow("task allocation") << "Tasks" << "TaskAllocation" << 1;
        QTest::newRow("timer type") << "SoftwareTimers" << "TimersType" << 0;
        QTest::newRow("timer code option") << "SoftwareTimers" << "TimersCodeGenerationOption" << 0;
    }
    void choicesReportAsTheirColumnSays()
    {
        QFETCH(QString, page);
        QFETCH(QString, column);
        QFETCH(int, reports);
        Family family;
        // With Memory_allocation at "2" the allocation cell offers a second choice; a list with
        // "1" would leave it just one.
        family.Configure(Defaults);
        FreeRTOSTablePage *table = family[page];
        if (table->GetTableRows().isEmpty())
            table->AddButtonClickedSlot();
        QSignalSpy sent(table, &FreeRTOSTablePage::SendUpdateHeapUsage);
        QSignalSpy status(table, &FreeRTOSTablePage::SendIPParamStatus);
        Choose(table, 0, column, 1);
        // The stored value must be the second entry of the cell's own list, so the test does not
        // repeat the texts.
        QCOMPARE(Cell(table, 0, column), table->GetTableRows().at(0).at(Column(table, column)).PossibleValues.at(1).Value);
        QCOMPARE(sent.count(), reports);
        QCOMPARE(status.count(), 0);
    }

    // The task name status follows every cell change, a new list and a language switch; the
    // longest name only a change of the names.
    void taskNameSignals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("statuses");
        QTest::addColumn<int>("lengths");
        QTest::newRow("priority") << "priority" << 1 << 0;
        QTest::newRow("stack") << "stack" << 1 << 0;
        QTest::newRow("refused name") << "refused name" << 1 << 0;
        QTest::newRow("new list") << "new list" << 1 << 0;
        QTest::newRow("language switch") << "language switch" << 1 << 0;
    }
    void taskNameSignals()
    {
        QFETCH(QString, action);
        QFETCH(int, statuses);
        QFETCH(int, lengths);
        Family family;
        family.Configure(Defaults);
        // The signal with the longest name belongs to the task page's own class, so the base
        // pointer is cast. The cast holds because Family puts that class under "Tasks".
        auto *tasks = static_cast<FreeRTOS_Tasks_Config *>(family["Tasks"]);
        // Asks for the table before the spies are set, so that signals sent while the widgets are
        // being made are not counted.
        tasks->GetTableWidget();
        QSignalSpy status(tasks, &FreeRTOSTablePage::SendIPParamStatus);
        QSignalSpy length(tasks, &FreeRTOS_Tasks_Config::SendTaskNameMinLengh);
        if (action == "priority")
            Type(tasks, 0, "TaskPriority", "3");
        else if (action == "stack")
            Type(tasks, 0, "TaskStackSize", "256");
        else if (action == "refused name")
            Type(tasks, 0, "TaskName", "1st");
        else if (action == "new list")
            family.Configure(Defaults);
        else
            tasks->RetranslateUi();
        QCOMPARE(status.count(), statuses);
        QCOMPARE(length.count(), lengths);
    }

    // A static buffer the user named keeps its name when the kernel settings change, even when
    // the name is the column's default.
    void typedBufferSurvivesNewSettings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the column's default") << "ControlBlock";
        QTest::newRow("a name of its own") << "my_block";
    }
    void typedBufferSurvivesNewSettings()
    {
        QFETCH(QString, typed);
        Family family;
        family.Configure({{"Memory_allocation", "1"}});
        FreeRTOSTablePage *table = family["BinarySemaphores"];
        table->AddButtonClickedSlot();
        Type(table, 0, "BinarySemaphoreBuffer", typed);
        // With "2" the mutex of allocationFollowsMemoryAllocation is Dynamic and has NULL for a
        // buffer. Here the typed name must stay, and stay taken, even under that setting.
        family.Configure({{"Memory_allocation", "2"}});
        QCOMPARE(Cell(table, 0, "BinarySemaphoreBuffer"), typed);
        QVERIFY(table->GetAllEditNames().contains(typed));
    }

    // The table's look: tool tips, header sections, both headers and the scroll bars styled.
    void tableLook()
    {
        Family family;
        family.Configure(Defaults);
        const QTableWidget *table = family["BinarySemaphores"]->GetTableWidget();
        for (const char *part : {"QToolTip{", "QHeaderView::section, QTableCornerButton::section{padding: 5px;"})
            QVERIFY2(table->styleSheet().contains(QLatin1String(part)), part);
        QVERIFY(table->horizontalScrollBar()->styleSheet().contains("QScrollBar:horizontal{height: 12px;"));
        QVERIFY(table->verticalScrollBar()->styleSheet().contains("QScrollBar:vertical{width: 12px;"));
        for (const QHeaderView *header : {table->horizontalHeader(), table->verticalHeader()})
            QCOMPARE(header->styleSheet(), QString("QHeaderView::section{background: rgb(35, 184, 198); color: white}"));
    }

    // Fills a heap of 700 bytes until it overflows and empties it again, watching the status
    // signal and the red header.
    void heapOverflowMarksInvalid()
    {
        Family family;
        QList<int> statuses;
        QObject::connect(family.heap, &FreeRTOSTablePage::SendIPParamStatus, family.heap,
                         [&](QString, ParameterTabName, IPPARAMSTATUS status) { statuses << status; });
        // The default task takes 128 words, 512 bytes, plus its control block, which leaves room
        // for one mutex but not two. Other sizes in the page would need another heap size here.
        family.Configure({{"Memory_allocation", "2"}, {"TOTAL_HEAP_SIZE", "700"}, {"configMINIMAL_STACK_SIZE", "128|175"}});
        family["Mutexes"]->AddButtonClickedSlot();
        // The one task the table starts with and a mutex fit, a second mutex does not.
        QVERIFY(!statuses.contains(PARAM_INVALID));
        family["Mutexes"]->AddButtonClickedSlot();
        QCOMPARE(statuses.last(), int(PARAM_INVALID));
        QVERIFY(family.heap->GetHeapUsed() > 700);
        // The totals are panel rows: the used total fails its check against the heap size.
        const auto redHeaders = [&family] {
            // Counts the red headers, so the test can demand exactly one: the used total turns
            // red, not a group's header.
            int red = 0;
            for (QListWidgetItem *header : family.heap->GetListWidget()->Headers())
                red += header->foreground().color() == QColor(255, 0, 0) ? 1 : 0;
            return red;
        };
        QCOMPARE(redHeaders(), 1);
        // Deleting the second mutex must take back the status and the colour, not just stop
        // further warnings.
        family["Mutexes"]->GetTableWidget()->setCurrentCell(1, 0);
        family["Mutexes"]->DelButtonClickedSlot();
        QCOMPARE(statuses.last(), int(PARAM_VALID));
        QCOMPARE(redHeaders(), 0);
        // No parameters: the page empties, object rows included.
        family.heap->SetFREERTOSConfigParamList({});
        QCOMPARE(family.heap->GetListWidget()->count(), 0);
        QVERIFY(family.heap->GetHeapRows().isEmpty());
    }

    // The pages keep their rows; their widgets are made when first shown. Pages told the same
    // while unbuilt (rows added, a stored table, allocation and limits changed, a reset, another
    // language) show, once built, what pages built at once show.
    void lateTablesShowWhatEarlyOnesShow()
    {
        const int language = UiLanguageFlag;
        SetUiLanguageFlag(0);
        auto restore = qScopeGuard([language] { SetUiLanguageFlag(language); });
        Family early, late;
        // One family builds its widgets before anything happens and serves as the model; the other
        // must have no child widgets at all until its tables are dumped.
        for (FreeRTOSTablePage *page : early.All())
            page->EnsureWidgets();
        for (FreeRTOSTablePage *page : late.All()) {
            QVERIFY(!page->IsWidgetBuilt());
            QVERIFY(page->findChildren<QWidget *>().isEmpty());
        }
        QList<QPair<QString, QString>> tight = Defaults;
        tight[2].second = "5";                    // configMAX_TASK_NAME_LEN: "Task01" is too long
        tight[3].second = "400";                  // TOTAL_HEAP_SIZE: the objects overflow it
        const QList<PageElementReader::Entries> stored = {
            {{"QueueName", "rx"}, {"QueueSize", "8"}, {"QueueItemSize", "uint16_t"}},
            {{"QueueName", "1bad"}, {"QueueAllocation", "Static"}, {"QueueBuffer", "rxBlock"}}};
        // Both families go through exactly the same steps, so a difference at the end can only
        // come from when the widgets were made. A step added for one must be added for both.
        for (Family *family : {&early, &late}) {
            family->Configure(Defaults);
            (*family)["Tasks"]->AddButtonClickedSlot();
            (*family)["Queues"]->AddButtonClickedSlot();
            (*family)["Mutexes"]->AddButtonClickedSlot();
            (*family)["CountingSemaphores"]->AddButtonClickedSlot();
            // Makes the existing rows Static, and leaves out the heap size, the priorities and the
            // minimal stack, so the rows also live through a list without them.
            family->Configure({{"Memory_allocation", "1"}, {"configMAX_TASK_NAME_LEN", "16"}});
            (*family)["Queues"]->LoadTableConfig(stored);
            family->Configure(tight);
            // Dynamic again: these take the heap.
            (*family)["Tasks"]->AddButtonClickedSlot();
            (*family)["Mutexes"]->AddButtonClickedSlot();
            (*family)["CountingSemaphores"]->ResetConfig();
            // Gates a table whose widgets do not exist yet in the late family; its Add button must
            // come up gray all the same.
            family->Configure(tight + QList<QPair<QString, QString>>{{"configUSE_RECURSIVE_MUTEXES", "0"}});
            SetUiLanguageFlag(1);
            for (FreeRTOSTablePage *page : family->All())
                page->RetranslateUi();
            // The flag goes back without another RetranslateUi, so that the second family starts
            // its steps in the same language as the first.
            SetUiLanguageFlag(0);
        }
        // Nothing done so far may have built a widget. This has to be checked before the dumps,
        // which build them.
        for (FreeRTOSTablePage *page : late.All())
            QVERIFY(!page->IsWidgetBuilt());
        // Loading replaced the queue added before instead of adding to it.
        QCOMPARE(late["Queues"]->GetTableRows().size(), 2);
        // The status must be known without widgets: the names are too long and the heap is too
        // small in both families, whether shown or not.
        QCOMPARE(static_cast<FreeRTOS_Tasks_Config *>(late["Tasks"])->GetNameStatus(), PARAM_INVALID);
        QCOMPARE(static_cast<FreeRTOS_Tasks_Config *>(early["Tasks"])->GetNameStatus(), PARAM_INVALID);
        QCOMPARE(late.heap->GetStatus(), PARAM_INVALID);
        QCOMPARE(early.heap->GetStatus(), PARAM_INVALID);
        // The heap page is not in the map, so it joins the loop under a key of its own.
        for (const QString &key : early.pages.keys() + QStringList{"heap"}) {
            FreeRTOSTablePage *built = key == "heap" ? early.heap : early[key];
            FreeRTOSTablePage *waited = key == "heap" ? late.heap : late[key];
            const QStringList shown = FreeRTOSTableDump(built);
            // The late page must still be unbuilt right before its dump and be built right after,
            // which shows that the dump was the first to ask for the widgets.
            QVERIFY(!waited->IsWidgetBuilt());
            QCOMPARE(FreeRTOSTableDump(waited), shown);
            QVERIFY(waited->IsWidgetBuilt());
            QCOMPARE(waited->GetTableRows().size(), built->GetTableRows().size());
        }
        // Red names and a red heap header reached the late widgets too.
        QVERIFY(FreeRTOSTableDump(late["Tasks"]).join('\n').contains("#ff0000"));
        QVERIFY(FreeRTOSTableDump(late.heap).join('\n').contains("#ff0000"));
        QVERIFY(FreeRTOSTableDump(late["RecursiveMutexes"]).join('\n').contains("gray"));
        // Built late, the table still writes its edits back to the rows.
        Type(late["Queues"], 0, "QueueName", "uart_rx");
        QCOMPARE(Cell(late["Queues"], 0, "QueueName"), QString("uart_rx"));
        QVERIFY(late["Tasks"]->GetAllEditNames().contains("uart_rx"));
    }

    // "builtIn" is the language in which the pages and widgets are made, "shownIn" the one they
    // are then switched to; 0 is English and 1 Chinese. The third case of each page finds column
    // widths measured for one language and not measured again after the switch.
    void textsAreWhole_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("builtIn");
        QTest::addColumn<int>("shownIn");
        for (const char *page : {"Tasks", "Queues", "SoftwareTimers", "Events", "Mutexes", "RecursiveMutexes",
                                 "BinarySemaphores", "CountingSemaphores"}) {
            QTest::addRow("%s in English", page) << page << 0 << 0;
            QTest::addRow("%s in Chinese", page) << page << 1 << 1;
            QTest::addRow("%s built in Chinese, shown in English", page) << page << 1 << 0;
        }
    }

    void textsAreWhole()
    {
        QFETCH(QString, page);
        QFETCH(int, builtIn);
        QFETCH(int, shownIn);
        const int language = UiLanguageFlag;
        auto restore = qScopeGuard([language] { SetUiLanguageFlag(language); });
        SetUiLanguageFlag(builtIn);
        Family family;
        family.Configure(Defaults);
        FreeRTOSTablePage *table = family[page];
        if (table->GetTableRows().isEmpty())
            table->AddButtonClickedSlot();
        // Retranslates before the widgets exist, so the table is built from rows whose texts have
        // already been through a language change.
        for (FreeRTOSTablePage *each : family.All())
            each->RetranslateUi();
        table->EnsureWidgets();
        SetUiLanguageFlag(shownIn);
        table->RetranslateUi();
        // Rows added to the table shown take their room too.
        for (int i = 0; i < 9; ++i)
            table->AddButtonClickedSlot();
        // The header lays out its sections for real only once the table is shown, so the widths
        // are read after the window is exposed. 600 pixels are a set size, not one fitted to the
        // texts.
        table->resize(600, 400);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QTableWidget *widget = table->GetTableWidget();
        QHeaderView *header = widget->horizontalHeader();
        // The last column stretches over what is left; the others keep their width.
        for (int c = 0; c + 1 < header->count(); ++c) {
            const QString text = widget->horizontalHeaderItem(c)->text();
            QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c), qPrintable(text));
            // A combo box needs room for its frame and arrow besides the text, so its size hint is
            // used; a plain cell needs at least the width of its text. Cell widgets are taken to
            // be combo boxes throughout, and a table with another kind would need its own case
            // here.
            for (int r = 0; r < widget->rowCount(); ++r) {
                const QWidget *cell = widget->cellWidget(r, c);
                const QString shown = cell ? static_cast<const QComboBox *>(cell)->currentText() : widget->item(r, c)->text();
                const int needed = cell ? cell->sizeHint().width()
                                        : widget->fontMetrics().horizontalAdvance(shown);
                QVERIFY2(header->sectionSize(c) >= needed, qPrintable(text + ": " + shown));
            }
        }
    }

    // Each table's texts, those its base builds included, are looked up under its own class, and
    // the heap tab's fold menu under the heap tab's.
    void textsAreLookedUpAsTheirPage()
    {
        // The translator puts the context before each text, as in "FreeRTOS_Queues_Config|Add". It
        // has to exist before the family, since some texts may be fetched while the pages are
        // made.
        ContextMarkingTranslator marking;
        Family family;
        family.Configure(Defaults);
        const QMap<QString, QString> classes = {{"Tasks", "FreeRTOS_Tasks_Config"},
                                                {"Queues", "FreeRTOS_Queues_Config"},
                                                {"SoftwareTimers", "FreeRTOS_Times_Config"},
                                                {"Events", "FreeRTOS_Events_Config"},
                                                {"Mutexes", "FreeRTOS_Mutexes_Config"},
                                                {"RecursiveMutexes", "FreeRTOS_RecursiveMutexes_Config"},
                                                {"BinarySemaphores", "FreeRTOS_BinarySemaphores_Config"},
                                                {"CountingSemaphores", "FreeRTOS_CountingSemaphores_Config"}};
        // Both key lists are sorted, so this fails if a page is added to the family without its
        // class here, before a missing entry could turn into an empty context.
        QCOMPARE(classes.keys(), family.pages.keys());
        for (FreeRTOSTablePage *page : qAsConst(family.pages)) {
            const QString context = classes.value(page->GetParameterTabName().TabKey) + '|';
            page->RetranslateUi();
            QCOMPARE(page->GetAddButton()->text(), context + "Add");
            QCOMPARE(page->GetDeleteButton()->text(), context + "Delete");
            page->AddButtonClickedSlot();
            m_messages->messages.clear();
            // Column 0 holds the object's name, and "1x" is no identifier, so one box comes up.
            // Title, text and button are looked up separately and each is checked for the page's
            // context.
            page->GetTableWidget()->item(0, 0)->setText("1x");
            QCOMPARE(m_messages->messages.size(), 1);
            const MessageService::Message box = m_messages->messages.first();
            QCOMPARE(box.title, context + "Error");
            QCOMPARE(box.text, context + "The input string does not conform to the naming rules of C language");
            QCOMPARE(box.buttonTexts.value(QMessageBox::Ok), context + "OK");
        }
        // Switching off configUSE_MUTEXES gates the recursive mutexes too, so four pages get a
        // tool tip from three parameters.
        family.Configure(Defaults + QList<QPair<QString, QString>>{{"configUSE_MUTEXES", "0"},
                                                                   {"configUSE_COUNTING_SEMAPHORES", "0"},
                                                                   {"configUSE_TIMERS", "0"}});
        for (const char *key : {"Mutexes", "RecursiveMutexes", "CountingSemaphores", "SoftwareTimers"}) {
            FreeRTOSTablePage *page = family[key];
            const QString tip = page->GetAddButton()->toolTip();
            QVERIFY2(tip.startsWith(classes.value(key) + "|Set configUSE_"), qPrintable(tip));
        }
        QStringList texts;
        for (QAction *action : family.heap->GetListWidget()->ContextMenu()->actions())
            texts.append(action->text());
        // The order of the actions is part of the check: Expand All comes first.
        QCOMPARE(texts, (QStringList{"FreeRTOS_HeapUsage_Config|Expand All", "FreeRTOS_HeapUsage_Config|Fold All"}));
    }

    // Folds a group with the mouse and checks that the state is kept with the group and not with
    // the list items, which come and go with each report.
    void heapGroupsFold()
    {
        // Headers show the group in the language of the interface.
        const int language = UiLanguageFlag;
        SetUiLanguageFlag(0);
        auto restore = qScopeGuard([language] { SetUiLanguageFlag(language); });
        Family family;
        family.Configure(Defaults);
        FreeRTOSHeapUsageList *list = family.heap->GetListWidget();
        list->resize(400, 600);
        family.heap->show();
        QVERIFY(QTest::qWaitForWindowExposed(family.heap));
        family["Mutexes"]->AddButtonClickedSlot();
        QListWidgetItem *header = list->findItems("Mutexes", Qt::MatchExactly).value(0);
        QVERIFY(header);
        const QPoint at = list->visualItemRect(header).center();
        // mouseClick sends the event but leaves the real cursor where it was. It is moved to the
        // header as well, so code that asks for the cursor position sees the same place as the
        // event.
        QCursor::setPos(list->viewport()->mapToGlobal(at));
        // A right click must leave the group open; a left click folds it and hides the lines below
        // the header.
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
        QCOMPARE(list->IsGroupFolded("Mutexes"), false);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(list->IsGroupFolded("Mutexes"), true);
        QVERIFY(list->item(list->row(header) + 1)->isHidden());
        // A new report rebuilds the list: the group stays folded.
        family["Mutexes"]->AddButtonClickedSlot();
        // The header is looked up again after each rebuild, because the old item may be gone and
        // the pointer must not be used.
        header = list->findItems("Mutexes", Qt::MatchExactly).value(0);
        // There are two mutexes now, and the line at +2 belongs to the one added after folding; it
        // must come up hidden.
        QVERIFY(list->item(list->row(header) + 2)->isHidden());
        // Emptied, the group keeps its fold state for its next object.
        FreeRTOSTablePage *mutexes = family["Mutexes"];
        // Row 0 is deleted twice, as the second mutex moves up after the first is gone. A group
        // without objects has no header.
        for (int i = 0; i < 2; ++i) {
            mutexes->GetTableWidget()->setCurrentCell(0, 0);
            mutexes->DelButtonClickedSlot();
        }
        QVERIFY(list->findItems("Mutexes", Qt::MatchExactly).isEmpty());
        mutexes->AddButtonClickedSlot();
        header = list->findItems("Mutexes", Qt::MatchExactly).value(0);
        QVERIFY(header);
        QCOMPARE(list->IsGroupFolded("Mutexes"), true);
        QVERIFY(list->item(list->row(header) + 1)->isHidden());

        // Events has no object and therefore no header at this moment. Fold All must still hold
        // for it, so its first object appears in a folded group.
        family.heap->FoldAllTreeItem();
        family["Events"]->AddButtonClickedSlot();
        QListWidgetItem *events = list->findItems("Events", Qt::MatchExactly).value(0);
        QVERIFY(events);
        QCOMPARE(list->IsGroupFolded("Events"), true);
        QVERIFY(list->item(list->row(events) + 1)->isHidden());
        // The line under the header is an object's line, for which RowOf finds a row even while it
        // is hidden.
        QVERIFY(list->RowOf(list->item(list->row(events) + 1)));

        // The two fold commands are the list's context menu; the tab shows no buttons for them.
        QStringList texts;
        for (QAction *action : list->ContextMenu()->actions())
            texts.append(action->text());
        QCOMPARE(texts, (QStringList{"Expand All", "Fold All"}));
        QVERIFY(family.heap->findChildren<QPushButton *>().isEmpty());
    }
};

FORGE_TEST_CLASS(TestFreeRTOSTables)
#include "tst_FreeRTOSTables.moc"
