/*
 * Checks the two item delegates that put combo boxes and line edits into the DMA and GPIO tables:
 * which column opens which editor, which entries can be chosen, and what is written back. The
 * helpers build the DMA requests and the pin row by hand, with display texts that also serve as
 * expected results. A test hands such a record to the delegate, creates an editor for a cell of a
 * small model and then calls setEditorData and setModelData in the order a view would. The
 * delegates get the records by pointer, so the records are local variables that outlive the
 * editing. One test uses a real table, to see the commit slot work with a view.
 */
#include "TestRegistry.h"

#include "widgets/ComboBoxDelegate.h"
#include "widgets/ComboBoxForGPIOPinName.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/GPIOControlDelegate.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

// Each pair is the text shown to the user followed by the stored value. The editors list the
// first, so expected items are written as "Low" and not as "L".
RefParameter parameter(const QString &name, const QList<QPair<QString, QString>> &values)
{
    RefParameter p;
    p.Name = name;
    for (const auto &v : values) {
        PossibleValue pv;
        pv.DisplayComment = v.first;
        pv.Value = v.second;
        p.PossibleValues << pv;
    }
    return p;
}

// Two channels on each of two controllers, in this order. The patterns of 0 and 1 in the channel
// tests are read against it: "0011" means only the two DMA2 channels.
RefParameter channels()
{
    return parameter("Instance", {{"DMA1 Channel 1", "DMA1_Channel1"},
                                  {"DMA1 Channel 2", "DMA1_Channel2"},
                                  {"DMA2 Channel 1", "DMA2_Channel1"},
                                  {"DMA2 Channel 2", "DMA2_Channel2"}});
}

// Makes a request with all three parameters the DMA editors need. The channel is given by its
// display text, such as "DMA1 Channel 2". The state is left alone, so a test about channels in use
// has to set it itself.
DMARequest request(const QString &name, int kind, const QString &controller = QString(),
                   const QString &channel = QString())
{
    DMARequest r;
    r.Name = name;
    r.kind = kind;
    r.controller = controller;
    r.channelName = channel;
    r.parameters << channels()
                 << parameter("Direction", {{"Peripheral to memory", "P2M"}, {"Memory to peripheral", "M2P"}})
                 << parameter("Priority", {{"Low", "L"}, {"Medium", "M"}, {"High", "H"}});
    return r;
}

QStringList texts(QComboBox *combo)
{
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

// "1" for each entry that can be chosen, "0" for each that cannot.
QString choosable(QComboBox *combo)
{
    // Entries are switched off through their item flags, which only a standard item model offers;
    // that is the model a combo box has by default.
    auto *items = qobject_cast<QStandardItemModel *>(combo->model());
    QString result;
    for (int i = 0; i < combo->count(); ++i) {
        const Qt::ItemFlags flags = items->item(i)->flags();
        // Both flags must be set for an entry to count as choosable.
        result += (flags & Qt::ItemIsEnabled) && (flags & Qt::ItemIsSelectable) ? '1' : '0';
    }
    return result;
}

// One table row of the given width whose cells show the given texts.
std::unique_ptr<QStandardItemModel> rowModel(const QStringList &cells)
{
    // The model has exactly as many columns as there are texts, so an index beyond them is
    // invalid. The caller owns the model and must keep it as long as its indexes are in use.
    auto model = std::make_unique<QStandardItemModel>(1, cells.size());
    for (int c = 0; c < cells.size(); ++c)
        model->setItem(0, c, new QStandardItem(cells.at(c)));
    return model;
}

QStringList emptyCells(int count)
{
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << QString();
    return cells;
}

// The five parameters stand in the order of the table's columns 2 to 6. The label "DEBUG_TX"
// differs on purpose from the cell text used in the label test, so the two sources can be told
// apart.
PinConfigRecord gpioRow()
{
    PinConfigRecord row;
    row.pinName = "PA9";
    row.signalName = "USART1_TX";
    row.userLabel = "DEBUG_TX";
    row.gpioParameters << parameter("GPIO_Outputlevel", {{"Low", "0"}, {"High", "1"}})
                       << parameter("GPIO_Type", {{"Push pull", "PP"}, {"Open drain", "OD"}})
                       << parameter("GPIO_PullType_Set", {{"No pull", "N"}, {"Pull up", "U"}, {"Pull down", "D"}})
                       << parameter("GPIO_Mode", {{"Alternate", "AF"}})
                       << parameter("GPIO_DriverCapability", {{"Strong", "S"}, {"Moderate", "M"}});
    return row;
}

// The flag says whether the pin may be chosen, which gives "1101" for the whole list. The last
// entry has a combined name, for the tests where one pin is known under two names.
const QList<PinNameChoice> PinChoices = {{"PA9", true}, {"PB6", true}, {"PC4", false}, {"PC14/OSC32_IN", true}};

void removeParameter(QList<RefParameter> &parameters, const QString &name)
{
    // Runs backwards so that removing an entry does not shift the ones still to be visited. An
    // empty name matches nothing, which is what the data rows without a missing parameter rely on.
    for (int i = parameters.size() - 1; i >= 0; --i) {
        if (parameters.at(i).Name == name)
            parameters.removeAt(i);
    }
}

// Opens the editor of the column in a wide row and checks that it lists the items (no
// editor at all when none are expected); returns the combo editor, or null.
QComboBox *openEditor(QAbstractItemDelegate &delegate, QWidget *parent, int column, const QStringList &items)
{
    // Nine columns are more than either table uses, so the index is valid even for column 8. When
    // no editor opens there, it is the delegate that refused.
    QStandardItemModel model(1, 9);
    QWidget *editor = delegate.createEditor(parent, {}, model.index(0, column));
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (items.isEmpty()) {
        // qFail records the failure but does not leave the function, and the QVERIFY macros cannot
        // be used where a value is returned. A null result can therefore mean "none expected" or
        // "failed", and a caller that must know asks currentTestFailed.
        if (editor)
            QTest::qFail("an editor opened", __FILE__, __LINE__);
        return nullptr;
    }
    // The editor must also be a child of the given widget, since a view places it there and the
    // parent deletes it.
    if (!combo || combo->parentWidget() != parent || texts(combo) != items) {
        QTest::qFail(qPrintable("editor lists " + (combo ? texts(combo).join('|') : QString("nothing"))), __FILE__,
                     __LINE__);
        return nullptr;
    }
    return combo;
}

} // namespace

class TestTableDelegates : public QObject
{
    Q_OBJECT
private slots:
    void dmaRowWithoutRequestOpensNothing()
    {
        ComboBoxDelegate delegate;
        DMARequest other = request("USART1_TX", DMARequest::Peripheral);
        // The list holds a request, but none is current. The list alone must not be enough to open
        // an editor in any column.
        delegate.SetCurrentRequest(nullptr, {&other});
        auto model = rowModel({"", "", "", ""});
        QWidget parent;
        for (int c = 0; c < 5; ++c)
            QVERIFY(!delegate.createEditor(&parent, {}, model->index(0, c)));
    }

    void dmaEditorsByColumn_data()
    {
        QTest::addColumn<QString>("missing"); // parameter the request lacks
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("items"); // empty: no editor

        const QStringList allChannels{"DMA1 Channel 1", "DMA1 Channel 2", "DMA2 Channel 1", "DMA2 Channel 2"};
        // The request column offers just the request's own name.
        QTest::newRow("request") << QString() << 0 << QStringList{"USART1_TX"};
        QTest::newRow("channel") << QString() << 1 << allChannels;
        QTest::newRow("direction") << QString() << 2 << QStringList{"Peripheral to memory", "Memory to peripheral"};
        QTest::newRow("priority") << QString() << 3 << QStringList{"Low", "Medium", "High"};
        QTest::newRow("beyond the table") << QString() << 4 << QStringList();
        // Without the Instance parameter only the channel column closes, and the priority still
        // opens in column 3. Parameters are thus found by name, not by their position in the list.
        QTest::newRow("no Instance: no channel editor") << "Instance" << 1 << QStringList();
        QTest::newRow("no Instance: priority still opens") << "Instance" << 3 << QStringList{"Low", "Medium", "High"};
        QTest::newRow("no Direction") << "Direction" << 2 << QStringList();
        QTest::newRow("no Priority") << "Priority" << 3 << QStringList();
    }
    void dmaEditorsByColumn()
    {
        QFETCH(QString, missing);
        QFETCH(int, column);
        QFETCH(QStringList, items);
        DMARequest current = request("USART1_TX", DMARequest::Peripheral);
        // Removed before the delegate gets the request, so it sees the request as lacking the
        // parameter from the start.
        removeParameter(current.parameters, missing);
        ComboBoxDelegate delegate;
        delegate.SetCurrentRequest(&current, {&current});
        QWidget parent;
        QComboBox *editor = openEditor(delegate, &parent, column, items);
        // openEditor returns null after a failure too, and the second check should not report that
        // again.
        if (!QTest::currentTestFailed())
            QVERIFY(items.isEmpty() || qobject_cast<CustomComboBox *>(editor));
    }

    void dmaChannelChoices_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("ownChannel");
        QTest::addColumn<QString>("otherGeneratorChannel");
        QTest::addColumn<QString>("expected");

        // The kind is passed as a number: 1 is a peripheral request, 0 memory to memory and 2 a
        // generator, as the row names say.
        QTest::newRow("peripheral request, no generator in use") << 1 << "" << "" << "" << "1111";
        QTest::newRow("memory to memory, no generator in use") << 0 << "" << "" << "" << "1111";
        // A generator is tied to its controller, so the channels of the other one are switched off
        // but still listed.
        QTest::newRow("generator of DMA2: only DMA2 channels") << 2 << "DMA2" << "" << "" << "0011";
        QTest::newRow("generator of DMA1: only DMA1 channels") << 2 << "DMA1" << "" << "" << "1100";
        // Only the channel held by the other generator is blocked: the second entry is off, giving
        // "1011".
        QTest::newRow("channel of another generator") << 1 << "" << "" << "DMA1 Channel 2" << "1011";
        // Both generators hold DMA2 Channel 1. The request's own channel wins over the block, so
        // the result is "0011" and not "0001".
        QTest::newRow("own channel stays choosable") << 2 << "DMA2" << "DMA2 Channel 1" << "DMA2 Channel 1" << "0011";
        // Both rules together: the controller rules out the first two entries and the other
        // generator the third, leaving "0001".
        QTest::newRow("generator next to another generator")
            << 2 << "DMA2" << "DMA2 Channel 2" << "DMA2 Channel 1" << "0001";
    }
    void dmaChannelChoices()
    {
        QFETCH(int, kind);
        QFETCH(QString, controller);
        QFETCH(QString, ownChannel);
        QFETCH(QString, otherGeneratorChannel);
        QFETCH(QString, expected);
        DMARequest current = request("CURRENT", kind, controller, ownChannel);
        DMARequest other = request("DMA2_GENERATOR1", DMARequest::Generator, "DMA2", otherGeneratorChannel);
        // This request holds DMA1 Channel 1 but is not marked as in use, so the channel stays
        // choosable in the rows that expect "1111". The next test sets the state and gets the
        // opposite.
        DMARequest peripheral = request("SPI1_RX", DMARequest::Peripheral, "DMA1", "DMA1 Channel 1");
        ComboBoxDelegate delegate;
        // The current request is in the list as well, as it is on the page, so the delegate has to
        // tell it apart from the others.
        delegate.SetCurrentRequest(&current, {&peripheral, &other, &current});
        auto model = rowModel({"", "", "", ""});
        QWidget parent;
        auto *combo = qobject_cast<QComboBox *>(delegate.createEditor(&parent, {}, model->index(0, 1)));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4);
        QCOMPARE(choosable(combo), expected);
        // A peripheral request's channel is no generator's.
        QVERIFY(!delegate.IsGeneratorRequest("DMA1 Channel 1"));
    }

    void dmaChannelOfAPeripheralInUseIsNotOffered()
    {
        DMARequest current = request("CURRENT", DMARequest::Peripheral, "DMA1", "DMA1 Channel 2");
        DMARequest peripheral = request("SPI1_RX", DMARequest::Peripheral, "DMA1", "DMA1 Channel 1");
        DMARequest memToMem = request("MEMTOMEM", DMARequest::MemToMem, "DMA2", "DMA2 Channel 1");
        // All three are in use, so the state alone cannot explain the different treatment. Only
        // the channel of the other peripheral request is blocked, which gives "0111".
        peripheral.state = memToMem.state = current.state = DMARequest::InUse;
        ComboBoxDelegate delegate;
        delegate.SetCurrentRequest(&current, {&peripheral, &memToMem, &current});
        auto model = rowModel({"", "", "", ""});
        QWidget parent;
        auto *combo = qobject_cast<QComboBox *>(delegate.createEditor(&parent, {}, model->index(0, 1)));
        QVERIFY(combo);
        // Its own channel and a memory-to-memory request's stay choosable.
        QCOMPARE(choosable(combo), QString("0111"));
    }

    void dmaEditRoundTrip_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("selectedOnOpen");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("written");

        // The cell's "DMA1 Channel 2" has to select entry 1 on opening; picking entry 0 then
        // writes "DMA1 Channel 1".
        QTest::newRow("channel") << 1 << "DMA1 Channel 2" << 1 << 0 << "DMA1 Channel 1";
        QTest::newRow("direction") << 2 << "Memory to peripheral" << 1 << 0 << "Peripheral to memory";
        QTest::newRow("priority") << 3 << "Medium" << 1 << 2 << "High";
        // A text that is not in the list leaves the first entry selected, and -1 means that
        // nothing is picked. Closing the editor therefore replaces "Very high" with "Low".
        QTest::newRow("unknown text keeps the selection") << 3 << "Very high" << 0 << -1 << "Low";
    }
    void dmaEditRoundTrip()
    {
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(int, selectedOnOpen);
        QFETCH(int, pick);
        QFETCH(QString, written);
        DMARequest current = request("USART1_TX", DMARequest::Peripheral);
        ComboBoxDelegate delegate;
        delegate.SetCurrentRequest(&current, {&current});
        QStringList cells{"USART1_TX", "", "", ""};
        // Only the cell under test gets a text of its own; the others just fill the row.
        cells[column] = cell;
        auto model = rowModel(cells);
        const QModelIndex index = model->index(0, column);
        QWidget parent;
        auto *combo = qobject_cast<QComboBox *>(delegate.createEditor(&parent, {}, index));
        QVERIFY(combo);
        // createEditor fills the list but the cell's text is applied here, so the selection is
        // checked only after this call.
        delegate.setEditorData(combo, index);
        QCOMPARE(combo->currentIndex(), selectedOnOpen);
        if (pick >= 0)
            combo->setCurrentIndex(pick);
        delegate.setModelData(combo, model.get(), index);
        QCOMPARE(model->data(index).toString(), written);
    }

    // The DMA page's table: an editor connected to the commit slot writes the cell at once,
    // closes, and the table reports the change.
    void dmaTableCommitsThroughTheSlot()
    {
        QTableWidget table(1, 4);
        table.setItem(0, 0, new QTableWidgetItem("USART1_TX"));
        table.setItem(0, 3, new QTableWidgetItem("Low"));
        // Given the table as its parent because setItemDelegate does not take ownership.
        auto *delegate = new ComboBoxDelegate(&table);
        table.setItemDelegate(delegate);
        DMARequest current = request("USART1_TX", DMARequest::Peripheral);
        delegate->SetCurrentRequest(&current, {&current});
        table.show();
        // Installed after the cells are filled, so that only the change made by the edit is
        // counted.
        QSignalSpy changed(&table, &QTableWidget::cellChanged);
        const QModelIndex index = table.model()->index(0, 3);
        table.edit(index);
        auto *combo = qobject_cast<QComboBox *>(table.indexWidget(index));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QString("Low"));
        // The slot finds the editor to commit through its sender, so it has to be reached by a
        // signal of the combo box; calling it directly would do nothing.
        connect(combo, SIGNAL(activated(int)), delegate, SLOT(commitAndCloseEditor()));
        combo->setCurrentIndex(2);
        // Setting the index from code does not emit activated, which stands for a choice by the
        // user, so it is emitted by hand.
        emit combo->activated(2);
        QCOMPARE(table.item(0, 3)->text(), QString("High"));
        QCOMPARE(changed.count(), 1);
        // The cell is written at once, but the view removes the editor later from the event loop,
        // so this check has to wait for it.
        QTRY_VERIFY(!table.indexWidget(index));
    }

    void commitSlotIgnoresOtherSenders()
    {
        ComboBoxDelegate delegate;
        int commits = 0;
        int closes = 0;
        connect(&delegate, &QAbstractItemDelegate::commitData, [&] { ++commits; });
        connect(&delegate, &QAbstractItemDelegate::closeEditor, [&] { ++closes; });
        // A direct call has no sender, and the line edit below is a sender of the wrong type. In
        // both cases nothing may be committed or closed.
        delegate.commitAndCloseEditor(); // no sender
        QLineEdit edit;
        connect(&edit, SIGNAL(returnPressed()), &delegate, SLOT(commitAndCloseEditor()));
        emit edit.returnPressed();
        QCOMPARE(commits, 0);
        QCOMPARE(closes, 0);
    }

    void gpioWithoutRowOpensNothing()
    {
        GPIOControlDelegate delegate;
        auto model = rowModel(emptyCells(8));
        QWidget parent;
        // Runs one column past the row of eight, so an invalid index is tried as well.
        for (int c = 0; c < 9; ++c)
            QVERIFY(!delegate.createEditor(&parent, {}, model->index(0, c)));
    }

    void gpioEditorsByColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("pinEditable");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QStringList>("items"); // empty: no editor

        QTest::newRow("pin name") << 0 << true << "" << QStringList{"PA9", "PB6", "PC4", "PC14/OSC32_IN"};
        // The flag governs the pin column only; the label test opens its editor with the flag off.
        QTest::newRow("pin name not editable") << 0 << false << "" << QStringList();
        // The signal is shown but not edited, so no editor opens even for a complete row. Column 7
        // has a line edit instead of a combo box and is tested separately.
        QTest::newRow("signal") << 1 << true << "" << QStringList();
        QTest::newRow("output level") << 2 << true << "" << QStringList{"Low", "High"};
        QTest::newRow("type") << 3 << true << "" << QStringList{"Push pull", "Open drain"};
        QTest::newRow("pull") << 4 << true << "" << QStringList{"No pull", "Pull up", "Pull down"};
        QTest::newRow("mode") << 5 << true << "" << QStringList{"Alternate"};
        QTest::newRow("drive") << 6 << true << "" << QStringList{"Strong", "Moderate"};
        // A missing parameter closes its own column instead of opening an empty list.
        QTest::newRow("pull missing") << 4 << true << "GPIO_PullType_Set" << QStringList();
        QTest::newRow("beyond the table") << 8 << true << "" << QStringList();
    }
    void gpioEditorsByColumn()
    {
        QFETCH(int, column);
        QFETCH(bool, pinEditable);
        QFETCH(QString, missing);
        QFETCH(QStringList, items);
        PinConfigRecord row = gpioRow();
        removeParameter(row.gpioParameters, missing);
        GPIOControlDelegate delegate;
        delegate.SetCurrentRow(&row, PinChoices, pinEditable);
        QWidget parent;
        QComboBox *editor = openEditor(delegate, &parent, column, items);
        // Null is either the expected result or a failure that openEditor has already recorded, so
        // there is nothing more to check.
        if (!editor)
            return;
        // The pin column has its own type of combo box, in which PC4 is listed but cannot be
        // chosen.
        if (column == 0) {
            QVERIFY(qobject_cast<ComboBoxForGPIOPinName *>(editor));
            QCOMPARE(choosable(editor), QString("1101"));
        } else {
            QVERIFY(qobject_cast<CustomComboBox *>(editor));
        }
    }

    void pinNamePick_data()
    {
        QTest::addColumn<QString>("currentPin");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("emitted"); // empty: nothing

        QTest::newRow("another pin") << "PA9" << 1 << "PB6";
        QTest::newRow("the row's own pin") << "PA9" << 0 << "";
        // "PC14" and "PC14/OSC32_IN" are the same pin, so picking it is no change and must not be
        // announced.
        QTest::newRow("own pin under its other name") << "PC14" << 3 << "";
        QTest::newRow("from a combined name to another pin") << "PC14/OSC32_IN" << 0 << "PA9";
    }
    void pinNamePick()
    {
        QFETCH(QString, currentPin);
        QFETCH(int, pick);
        QFETCH(QString, emitted);
        PinConfigRecord row = gpioRow();
        GPIOControlDelegate delegate;
        delegate.SetCurrentRow(&row, PinChoices, true);
        // The signal carries this signal name along with the new pin, and the current pin decides
        // what counts as a change. Both are set by the test after the row.
        delegate.signalName = "USART1_TX";
        delegate.currentPinName = currentPin;
        QSignalSpy spy(&delegate, &GPIOControlDelegate::PinNameChangedSignals);
        auto model = rowModel({"PB6", "USART1_TX"});
        const QModelIndex index = model->index(0, 0);
        QWidget parent;
        auto *combo = qobject_cast<QComboBox *>(delegate.createEditor(&parent, {}, index));
        QVERIFY(combo);
        // Filling and opening on the cell's pin announce nothing of their own.
        QCOMPARE(spy.count(), 0);
        // A combo box reports only a real change of index. Starting from entry 2 makes sure that
        // picking 0, 1 or 3 is one, whichever entry the editor opened on; the clear() drops what
        // this move itself may have announced.
        combo->setCurrentIndex(2); // "PC4", never picked below
        spy.clear();
        combo->setCurrentIndex(pick);
        if (emitted.isEmpty()) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), emitted);
            QCOMPARE(spy.at(0).at(1).toString(), QString("USART1_TX"));
        }
    }

    void openingThePinEditorOnItsOwnPinIsSilent()
    {
        PinConfigRecord row = gpioRow();
        GPIOControlDelegate delegate;
        delegate.SetCurrentRow(&row, PinChoices, true);
        delegate.signalName = "USART1_TX";
        // Here the current pin and the cell agree, as they do in a table. Filling the editor from
        // the cell must then show "PB6" without announcing a change.
        delegate.currentPinName = "PB6";
        QSignalSpy spy(&delegate, &GPIOControlDelegate::PinNameChangedSignals);
        auto model = rowModel({"PB6", "USART1_TX"});
        const QModelIndex index = model->index(0, 0);
        QWidget parent;
        auto *combo = qobject_cast<QComboBox *>(delegate.createEditor(&parent, {}, index));
        delegate.setEditorData(combo, index);
        QCOMPARE(combo->currentText(), QString("PB6"));
        QCOMPARE(spy.count(), 0);
    }

    void editContextTakesThePagesChoices()
    {
        PinConfigRecord row = gpioRow();
        GPIOControlDelegate delegate;
        delegate.SetEditContext(&row, {{"PA9", true}, {"PA10", false}}, true);
        // The delegate returns the very same address, so it works on the caller's row and not on a
        // copy. The row must live as long as it is set.
        QCOMPARE(delegate.CurrentRow(), &row);
        auto model = rowModel({"PA9"});
        QWidget parent;
        auto *combo = qobject_cast<ComboBoxForGPIOPinName *>(delegate.createEditor(&parent, {}, model->index(0, 0)));
        QVERIFY(combo);
        QCOMPARE(texts(combo), QStringList({"PA9", "PA10"}));
        QCOMPARE(choosable(combo), QString("10"));
        // A new context replaces the old one, also the edit flag.
        delegate.SetEditContext(nullptr, {}, false);
        QVERIFY(!delegate.createEditor(&parent, {}, model->index(0, 7)));
    }

    void userLabelEditor()
    {
        PinConfigRecord row = gpioRow();
        GPIOControlDelegate delegate;
        // Pin editing is off here, which must not close the label column.
        delegate.SetCurrentRow(&row, PinChoices, false);
        QSignalSpy spy(&delegate, &GPIOControlDelegate::UserLabelChangedSignals);
        QStringList cells = emptyCells(8);
        cells[7] = "LED";
        auto model = rowModel(cells);
        const QModelIndex index = model->index(0, 7);
        QWidget parent;
        auto *edit = qobject_cast<CustomLineEdit *>(delegate.createEditor(&parent, {}, index));
        QVERIFY(edit);
        // A new editor starts with the label of the row; setEditorData then replaces it with the
        // cell's text. Neither step counts as an edit, so no signal has come so far.
        QCOMPARE(edit->text(), row.userLabel);
        delegate.setEditorData(edit, index);
        QCOMPARE(edit->text(), QString("LED"));
        QCOMPARE(spy.count(), 0);
        // Every key typed is announced with the whole text so far, first "LED_" and then "LED_1",
        // so a listener can follow the label before it is committed.
        QTest::keyClicks(edit, "_1");
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QString("LED_"));
        QCOMPARE(spy.at(1).at(0).toString(), QString("LED_1"));
        delegate.setModelData(edit, model.get(), index);
        QCOMPARE(model->data(index).toString(), QString("LED_1"));
    }

    void gpioSettingRoundTrip()
    {
        PinConfigRecord row = gpioRow();
        GPIOControlDelegate delegate;
        delegate.SetCurrentRow(&row, PinChoices, true);
        QStringList cells = emptyCells(8);
        // "Pull up" is the second entry of its parameter, hence index 1 on opening. Picking entry
        // 2 has to write the display text "Pull down", not the stored value "D".
        cells[4] = "Pull up";
        auto model = rowModel(cells);
        const QModelIndex index = model->index(0, 4);
        QWidget parent;
        auto *combo = qobject_cast<QComboBox *>(delegate.createEditor(&parent, {}, index));
        delegate.setEditorData(combo, index);
        QCOMPARE(combo->currentIndex(), 1);
        combo->setCurrentIndex(2);
        delegate.setModelData(combo, model.get(), index);
        QCOMPARE(model->data(index).toString(), QString("Pull down"));
    }
};

// As the Q_OBJECT class is defined in this .cpp, its moc code has to be included here as well.
FORGE_TEST_CLASS(TestTableDelegates)
#include "tst_TableDelegates.moc"
