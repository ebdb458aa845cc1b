/*
 * Drives the GPIO pin table with hand-made pin records and signal entries, then compares cells,
 * records, the delegate's edit context and the signals sent. The bench owns the records and lends
 * the table plain pointers, so a cell edit can be read back from the record, and a change made on
 * a record reaches the cells through RefreshTable. A typical case merges entries with
 * UpdateAllConfigedSignals, picks a line with TableLineClickedSlot and then edits; the click comes
 * first where the delegate is used, since the delegate works on the line it was last given. Two
 * functions flatten the visible and the kept state to strings, so that two tables can be compared
 * after the same steps. The stale pin search is checked on seeded random input against a plain
 * loop.
 */
#include "TestDoubles.h"
#include "PropertyRun.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "design/DevicePinInfo.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/GPIO_Configuration.h"
#include "widgets/ComboBoxForGPIOPinName.h"
#include "widgets/GPIOControlDelegate.h"

#include <QDirIterator>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

using Col = GPIOSettingWidget::Column;

// Loads a shipped device description instead of a test fixture, so the values expected in the
// cases below depend on that XML file. The path is joined at compile time, which keeps it
// independent of the working directory but needs FORGE_SOURCE_DIR to be a string literal.
XmlElementNode GpioDescription()
{
    return ChipDatabaseReader::LoadIPFile(FORGE_SOURCE_DIR "/resources/VN48DB/device/VN48C536E/Peripherals/GPIO-V1.xml");
}

// A table over hand-made records: one record per pin name, as the window builds them.
struct Bench {
    // Without a model the table works from the merged entries alone; the cases about candidate
    // pins, stale pins and labels of the pin view pass one.
    explicit Bench(const QStringList &pins, DevicePinInfo *model = nullptr)
        : table("VN48C536E", "GPIO", GpioDescription(), model)
    {
        for (const QString &pin : pins) {
            auto record = std::make_unique<PinConfigRecord>();
            record->packagePinName = pin;
            // The size is read before the push, so the numbers start at 1 in the order of the
            // names: for {"PA2", "PB0"} PA2 gets 1 and PB0 gets 2. ReceivePinCurrentSignal is
            // called with these numbers.
            record->pinNumber = records.size() + 1;
            // The raw pointer is taken before the move. It stays valid afterwards, because moving
            // the unique_ptr or growing the vector does not move the record itself.
            pointers.append(record.get());
            records.push_back(std::move(record));
        }
        table.SetDesignPins(pointers);
        table.resize(1000, 400);
    }
    // Gives the pin name and the package pin name the same text. A case that needs them to differ
    // overwrites packagePinName afterwards, as the random entries for the stale pin search do.
    static GPIOSignalEntry Entry(const QString &pin, const QString &signal, const QString &mode,
                                 const QString &label = QString())
    {
        GPIOSignalEntry e;
        e.pinName = pin;
        e.packagePinName = pin;
        e.signalName = signal;
        e.gpioModeName = mode;
        e.userLabel = label;
        return e;
    }
    // Finds the design record, not the copy the table keeps in Rows(). The pointer is writable
    // although the method is const, and cases change settings through it. A name the bench was not
    // built with gives null, which the callers do not check for.
    PinConfigRecord *record(const QString &pin) const
    {
        for (PinConfigRecord *r : pointers)
            if (r->packagePinName == pin)
                return r;
        return nullptr;
    }
    // Line number in the present sort order, or -1 when the pin has no line. It goes through
    // Table(), which builds the table widget, so steps that need the table unbuilt must not call
    // it.
    int line(const QString &pin) const
    {
        for (int i = 0; i < table.Table()->rowCount(); ++i)
            if (table.Table()->item(i, Col::PinNameColumn)->text() == pin)
                return i;
        return -1;
    }
    // The marker text tells a missing line from an empty cell, and a failed comparison then prints
    // which of the two it was.
    QString cell(const QString &pin, int column) const
    {
        const int l = line(pin);
        return l < 0 ? QStringLiteral("<no line>") : table.Table()->item(l, column)->text();
    }
    QStringList pinColumn() const
    {
        QStringList names;
        for (int i = 0; i < table.Table()->rowCount(); ++i)
            names << table.Table()->item(i, Col::PinNameColumn)->text();
        return names;
    }

    // The order of these members matters: the table is destroyed first and the records last, so
    // the pointers held by the table stay valid for its whole life.
    std::vector<std::unique_ptr<PinConfigRecord>> records;
    QList<PinConfigRecord *> pointers;
    GPIOSettingWidget table;
};

QString Value(const PinConfigRecord *record, const QString &name)
{
    for (const RefParameter &p : record->gpioParameters)
        if (p.Name == name)
            return p.CurrentValue;
    return QStringLiteral("<none>");
}

// The pointer leads into the record's own parameter list, so use it at once: a merge may replace
// the list. A write here changes the record, while the cell follows at the next RefreshTable.
// Callers dereference the result directly, so the parameter must exist.
RefParameter *Parameter(PinConfigRecord *record, const QString &name)
{
    for (RefParameter &p : record->gpioParameters)
        if (p.Name == name)
            return &p;
    return nullptr;
}

// Writes the state straight into the model's pin list. Nothing is announced from here, so a case
// has to run the update itself afterwards. Names are compared exactly, and a pin or function that
// is not found leaves the model as it was.
void SetState(DevicePinInfo &model, const QString &pin, const QString &func, int state)
{
    for (MCUPinsBaseInfo &p : model.pinsList)
        if (p.PinName == pin)
            for (PinFunctionInfo &f : p.FunctionList)
                if (f.Func == func)
                    f.State = state;
}


// Everything a look at the table shows: the lines cell by cell (a "*" marks a green cell), the
// selected lines, the captions and whether the table is shown at all.
QStringList Shown(const GPIOSettingWidget &widget)
{
    // Asking for the table builds it, so whoever wants to know whether it was built must ask
    // IsTableBuilt before calling this function.
    const QTableWidget *t = widget.Table();
    QStringList shown;
    QStringList captions;
    for (int c = 0; c < t->columnCount(); ++c)
        captions << t->horizontalHeaderItem(c)->text();
    // isHidden reports the widget's own flag and so tells the two states apart even though the
    // bench is not on screen, where isVisible would be false in both.
    shown << captions.join('|') << (t->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c) {
            const QTableWidgetItem *item = t->item(r, c);
            cells << (item ? item->text() + (item->foreground().color() == QColor(0, 255, 0) ? "*" : "") : "<none>");
        }
        shown << cells.join('|');
    }
    QStringList selected;
    // selectedRows returns the rows selected across all columns, so a single selected cell does
    // not appear here.
    for (const QModelIndex &index : t->selectionModel()->selectedRows())
        selected << QString::number(index.row());
    // With the captions and the shown flag above, these two entries bring the list to four plus
    // the number of lines. The closing check of the late table case counts on that.
    shown << "selected " + selected.join(',') << QStringLiteral("current %1").arg(t->currentRow());
    return shown;
}

// What the table keeps besides its cells: the rows, the design records and the edit context.
QStringList Kept(const Bench &b)
{
    QStringList kept;
    // One record as a line of text: names, signal, mode and label, then "listed" or "-", then the
    // parameters as name=value pairs. A record without parameters ends in an empty last part.
    auto describe = [](const PinConfigRecord &r) {
        QStringList values;
        for (const RefParameter &p : r.gpioParameters)
            values << p.Name + "=" + p.CurrentValue;
        return QStringList{r.packagePinName, r.pinName, r.signalName, r.gpioModeName, r.userLabel,
                           r.listed ? "listed" : "-", values.join(',')}
            .join('|');
    };
    // The table's copies and the design records are both written out, so a step that updates one
    // side and forgets the other shows up as a difference.
    for (const PinConfigRecord &r : b.table.Rows())
        kept << "row " + describe(r);
    for (const PinConfigRecord *r : b.pointers)
        kept << "record " + describe(*r);
    // The delegate is read without going through Table(), so collecting this state leaves an
    // unbuilt table unbuilt.
    const GPIOControlDelegate *d = b.table.Delegate();
    // An empty edit context is written as "none". Of the pin choices just the number is kept, not
    // their names.
    kept << "context " + (d->CurrentRow() ? describe(*d->CurrentRow()) : QString("none")) + " " + d->signalName + " "
                + d->currentPinName + QStringLiteral(" %1").arg(d->Choices().size());
    return kept;
}

using Steps = std::function<void(Bench &)>;
} // namespace

// Needed for a test data column of this type, and it has to stand outside the unnamed namespace
// and before the first addColumn<Steps>.
Q_DECLARE_METATYPE(Steps)

// The GPIO pin table on its own: sort keys, the label rule, the edit context, pin moves on a
// device without pin signal groups, and the page's tabs over it.
class TestGPIOSettingWidget : public QObject
{
    Q_OBJECT
private slots:
    // English for every case; the flag of the program is left as it was found.
    void init() { m_english.Begin(); }
    // Qt Test runs this after each data row, failed ones included, so the language flag set by the
    // "Chinese" steps does not reach the next case.
    void cleanup() { m_english.End(); }

    // The key is the port name followed by the number padded to three digits, so that comparing
    // text orders by number: PA002 comes before PA010, while the plain "PA10" would come before
    // "PA2".
    void pinSortKey_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("key");
        QTest::newRow("PA1") << "PA1" << "PA001";
        QTest::newRow("PC13") << "PC13" << "PC013";
        QTest::newRow("PB10 and more") << "PB10-x" << "PB010";
        // Padding is a minimum, not a fixed width: of five digits the first four are kept and the
        // last is dropped.
        QTest::newRow("five digits") << "PD12345" << "PD1234";
        // A port name alone still counts as a port pin and gets the number 0, unlike the names
        // below, which have no key at all.
        QTest::newRow("no digits") << "PH" << "PH000";
        // The names from here on give an empty key. Empty sorts before any key, which is why such
        // pins stand first in an ascending table.
        QTest::newRow("port after H") << "PI3" << "";
        QTest::newRow("lower case") << "pa1" << "";
        QTest::newRow("power pin") << "VDD" << "";
    }
    void pinSortKey()
    {
        QFETCH(QString, pin);
        QFETCH(QString, key);
        QCOMPARE(PinSortKey(pin), key);
    }

    // What the pin view's label box keeps of the text typed: the characters a label cannot hold
    // go alone, and a keyword stays whole to be refused by its name.
    void validLabelText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        // The text goes on behind the removed character, giving "abc". The table's label cell
        // treats the same text differently and stops at the dash, giving "ab".
        QTest::newRow("dash") << "ab-c" << "abc";
        QTest::newRow("digit first") << "9ab" << "ab";
        QTest::newRow("blank inside") << "led red" << "ledred";
        QTest::newRow("valid") << "_led_1" << "_led_1";
        QTest::newRow("keyword") << "int" << "int";
        // An underscore followed by a capital letter is reserved in C, so the capital goes and the
        // rest stays: "_Led" becomes "_ed".
        QTest::newRow("reserved beginning") << "_Led" << "_ed";
        QTest::newRow("nothing left") << " -9" << "";
    }
    void validLabelText()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QCOMPARE(DevicePinInfo::ValidLabelText(text), label);
    }

    // Pins without a port key first; the header's column and order survive a refresh.
    void sortOrderSurvivesRefresh()
    {
        Bench b({"PA2", "PA10", "PB0", "VDD", "NRST"});
        QList<GPIOSignalEntry> entries;
        for (const QString &pin : {"PA2", "PA10", "PB0", "VDD", "NRST"})
            entries << Bench::Entry(pin, "GPIO_Output", "GPIO_Output");
        b.table.UpdateAllConfigedSignals(entries, QString(), true);
        // VDD stays before NRST, which is the order they were given in and not the alphabetical
        // one: pins with equal empty keys keep their order. PA2 stands before PA10 because the
        // keys are compared, not the names.
        QCOMPARE(b.pinColumn(), (QStringList{"VDD", "NRST", "PA2", "PA10", "PB0"}));
        // Sorting by the column already in use turns the order round. The two pins without a key
        // move to the end but keep their order among themselves, so the result is not simply the
        // first list reversed.
        b.table.SectionSortingByColumn(Col::PinNameColumn);
        QCOMPARE(b.pinColumn(), (QStringList{"PB0", "PA10", "PA2", "VDD", "NRST"}));
        b.table.RefreshTable();
        QCOMPARE(b.pinColumn(), (QStringList{"PB0", "PA10", "PA2", "VDD", "NRST"}));
        // A third call turns back to ascending. The first two names are skipped, so the order of
        // the pins without a key is left open here.
        b.table.SectionSortingByColumn(Col::PinNameColumn);
        QCOMPARE(b.pinColumn().mid(2), (QStringList{"PA2", "PA10", "PB0"}));
    }

    // A digit typed first gives the message once, at the next tick; nothing of the text is a
    // label, so the committed label is empty.
    void labelRuleMessageOnceAndTheRestKept()
    {
        // Created ahead of the bench, so it is in place before the table has anything to report,
        // and it outlives the table.
        RecordingMessageService messages;
        Bench b({"PB13"});
        b.table.UpdateAllConfigedSignals({Bench::Entry("PB13", "GPIO_Output", "GPIO_Output")}, QString(), true);
        b.table.TableLineClickedSlot(0, Col::LabelColumn);
        // Emitting the delegate's signal stands for typing in the label editor, so no editor has
        // to be opened. Two texts in a row check that both lead to a single message.
        emit b.table.Delegate()->UserLabelChangedSignals("2");
        emit b.table.Delegate()->UserLabelChangedSignals("2l");
        QVERIFY(messages.messages.isEmpty());
        // The next tick of the table's 50 ms timer shows it; later ticks show nothing more.
        const QTimer *timer = b.table.findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 50);
        // The slot is called directly instead of waiting for the timer, which keeps the case
        // independent of the event loop. The second call proves that the message is not repeated.
        b.table.HandleTimeout();
        b.table.HandleTimeout();
        QCOMPARE(messages.texts(),
                 QStringList{"Label must be letters/numbers/underscores, and start with a letter or an underscore."});
        QCOMPARE(messages.messages.first().title, QString("Error"));
        // Setting the item's text stands for committing the editor. "2l" starts with a digit, so
        // the longest beginning that is a label is empty, and the commit itself must not add a
        // second message.
        b.table.Table()->item(0, Col::LabelColumn)->setText("2l");
        QCOMPARE(b.cell("PB13", Col::LabelColumn), QString(""));
        QCOMPARE(b.record("PB13")->userLabel, QString(""));
        QCOMPARE(messages.messages.size(), 1);
    }

    // A committed label cell keeps the longest beginning that is a label; an empty one clears the
    // pin's label. The rule's message comes before, at the next tick.
    void labelCellKeepsTheValidBeginning_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("modified");
        QTest::addColumn<bool>("message");
        // Expected values for a pin whose label was "old" before the edit. In the cut rows the
        // part behind the first bad character is lost: "my label" leaves "my".
        QTest::newRow("blank inside") << "my label" << "my" << "Y" << true;
        // Modified is "N" although the label changed from "old" to nothing: the column does not
        // tell whether this edit changed something, and an empty label does not count as a
        // modification.
        QTest::newRow("digit first") << "9ab" << "" << "N" << true;
        QTest::newRow("dash") << "ab-c" << "ab" << "Y" << true;
        QTest::newRow("valid") << "led_1" << "led_1" << "Y" << false;
    }
    void labelCellKeepsTheValidBeginning()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, modified);
        QFETCH(bool, message);
        RecordingMessageService messages;
        Bench b({"PB13"});
        // Starting with a label makes clearing visible; with an empty one the "digit first" row
        // would pass even if the commit did nothing.
        b.table.UpdateAllConfigedSignals({Bench::Entry("PB13", "GPIO_Output", "GPIO_Output", "old")}, QString(), true);
        QSignalSpy labels(&b.table, &GPIOSettingWidget::SendGPIOSignalsUserLabelChange);
        b.table.TableLineClickedSlot(0, Col::LabelColumn);
        emit b.table.Delegate()->UserLabelChangedSignals(typed);
        b.table.HandleTimeout();
        const QStringList rule{"Label must be letters/numbers/underscores, and start with a letter or an underscore."};
        QCOMPARE(messages.texts(), message ? rule : QStringList());
        // The full typed text is written into the cell, and the table itself then cuts it down, so
        // the checks below read the corrected cell.
        b.table.Table()->item(0, Col::LabelColumn)->setText(typed);
        QCOMPARE(b.cell("PB13", Col::LabelColumn), stored);
        QCOMPARE(b.cell("PB13", Col::ModifiedColumn), modified);
        QCOMPARE(b.record("PB13")->userLabel, stored);
        // Correcting the cell's text from within the commit must not count as another edit, so one
        // commit sends one label change. It carries the cut label, not the typed text.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first(), (QList<QVariant>{QString("PB13"), QString("GPIO_Output"), stored}));
        QCOMPARE(messages.texts(), message ? rule : QStringList());
    }

    // The editors of a line reached from the keyboard are that line's: a pin picked there moves
    // its own signal, not the signal of the line clicked last.
    void keyboardMovedLineEditsItsOwnSignal_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("movedSignal");
        // The signals of the two lines differ, so the one sent tells which line was edited. Down
        // from PA2 reaches PB0 with GPIO_Input, and going up again returns to GPIO_Output.
        QTest::newRow("down to the next line") << QList<int>{Qt::Key_Down} << "GPIO_Input";
        QTest::newRow("down and up again") << QList<int>{Qt::Key_Down, Qt::Key_Up} << "GPIO_Output";
    }
    void keyboardMovedLineEditsItsOwnSignal()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, movedSignal);
        Bench b({"PA2", "PB0"});
        b.table.UpdateAllConfigedSignals({Bench::Entry("PA2", "GPIO_Output", "GPIO_Output"),
                                          Bench::Entry("PB0", "GPIO_Input", "GPIO_Input")},
                                         QString(), true);
        QTableWidget *t = b.table.Table();
        // The current cell gives the arrow keys their starting point, while the slot call sets the
        // edit context as a mouse click would. Both are needed, since calling the slot alone does
        // not stand for a real click on the view.
        t->setCurrentCell(b.line("PA2"), Col::PinNameColumn);
        b.table.TableLineClickedSlot(b.line("PA2"), Col::PinNameColumn);
        for (const int key : keys)
            QTest::keyClick(t, Qt::Key(key));
        // Created after the key presses, so that what is counted comes from the pin choice alone.
        QSignalSpy moves(&b.table, &GPIOSettingWidget::SendSignalPinNameChange);
        // PC1 is not a pin of this bench. What matters is which signal is sent along with it.
        b.table.Delegate()->PinName_comboBoxSlot("PC1");
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first(), (QList<QVariant>{QString("PC1"), movedSignal}));
        QCOMPARE(b.table.Delegate()->CurrentRow()->signalName, movedSignal);
    }

    // An edit on a line that was not clicked changes that line's pin, not the pin clicked last.
    void editChangesItsOwnLine()
    {
        Bench b({"PA2", "PB0"});
        b.table.UpdateAllConfigedSignals({Bench::Entry("PA2", "GPIO_Output", "GPIO_Output"),
                                          Bench::Entry("PB0", "GPIO_Output", "GPIO_Output")},
                                         QString(), true);
        // Makes PA2 the edit context, so that an edit which followed the context instead of its
        // own line would end up on PA2 and be caught below.
        b.table.TableLineClickedSlot(b.line("PA2"), 0);
        // The cell holds the text shown to the user and the record holds the stored value: "High"
        // has to arrive as GPIO_OUTPUTLEVEL_HIGH.
        b.table.Table()->item(b.line("PB0"), Col::OutputLevelColumn)->setText("High");
        QCOMPARE(Value(b.record("PB0"), "GPIO_Outputlevel"), QString("GPIO_OUTPUTLEVEL_HIGH"));
        QCOMPARE(Value(b.record("PA2"), "GPIO_Outputlevel"), QString("GPIO_OUTPUTLEVEL_LOW"));
        QCOMPARE(b.cell("PB0", Col::ModifiedColumn), QString("Y"));
        QCOMPARE(b.cell("PA2", Col::ModifiedColumn), QString("N"));
    }

    // The delegate's record follows the table's copies: a merge replaces them.
    void editContextFollowsTheNewRows()
    {
        Bench b({"PA2"});
        b.table.UpdateAllConfigedSignals({Bench::Entry("PA2", "GPIO_Output", "GPIO_Output")}, QString(), true);
        b.table.TableLineClickedSlot(0, 0);
        // A label from the pin view does not select again.
        b.table.UpdateAllConfigedSignals({Bench::Entry("PA2", "GPIO_Output", "GPIO_Output", "LED")}, "UserLabel", true);
        // Fetched again after the merge, because a pointer taken before it would refer to a row
        // that has been replaced.
        const PinConfigRecord *row = b.table.Delegate()->CurrentRow();
        QVERIFY(row);
        QCOMPARE(row->userLabel, QString("LED"));
        QCOMPARE(b.table.Rows().size(), 1);
        // No pin any more: no record to edit.
        b.table.UpdateAllConfigedSignals({}, "UserLabel", true);
        QVERIFY(!b.table.Delegate()->CurrentRow());
    }

    // A setting edited on a line drawn before the pin view's last label change keeps that label.
    void settingEditKeepsThePinModelsLabel()
    {
        DevicePinInfo model(FORGE_TEST_DATA_DIR "/gpio/nogroups.xml");
        // The state is set in the model as well as in the entry below, so that the table and the
        // pin view agree that PB1 carries the signal.
        SetState(model, "PB1", "GPIO_Output", 1);
        Bench b({"PB1"}, &model);
        b.table.UpdateAllConfigedSignals({Bench::Entry("PB1", "GPIO_Output", "GPIO_Output")}, QString(), true);
        // Changes the label in the model without telling the table, so the line drawn above still
        // has an empty label.
        model.SetUserLabel("PB1", "LED");
        QSignalSpy labels(&b.table, &GPIOSettingWidget::SendGPIOSignalsUserLabelChange);
        b.table.TableLineClickedSlot(0, Col::OutputLevelColumn);
        // An edit in another column must not send the line's outdated empty label along. If it
        // did, the model's "LED" would be lost and the label signal would fire.
        b.table.Table()->item(0, Col::OutputLevelColumn)->setText("High");
        QCOMPARE(Value(b.record("PB1"), "GPIO_Outputlevel"), QString("GPIO_OUTPUTLEVEL_HIGH"));
        QCOMPARE(model.AssignmentOfPin("PB1").userLabel, QString("LED"));
        QVERIFY(labels.isEmpty());
    }

    // A selected line keeps its text colours: the Modified "Y" stays green, the other texts dark.
    void selectedLineKeepsItsTextColours()
    {
        Bench b({"PB1"});
        b.table.UpdateAllConfigedSignals({Bench::Entry("PB1", "GPIO_Output", "GPIO_Output", "LED")}, QString(), true);
        // Wide enough to bring the tested columns into the viewport; a cell outside the picture
        // would count no pixels and fail the case.
        b.table.resize(1600, 400);
        b.table.show();
        // The colours are read from drawn pixels, so the window has to be exposed before the
        // picture is taken.
        QVERIFY(QTest::qWaitForWindowExposed(&b.table));
        QTableWidget *t = b.table.Table();
        t->selectRow(0);
        QVERIFY(t->selectionModel()->isRowSelected(0, QModelIndex()));
        const QImage image = t->viewport()->grab().toImage();
        auto count = [&image, t](int column, auto test) {
            // The cell's rectangle is cut to the picture, so that no pixel is read outside it.
            const QRect cell = t->visualRect(t->model()->index(0, column)) & image.rect();
            int n = 0;
            // bottom() and right() of a QRect are still inside it, hence the <=. An empty
            // rectangle has its bottom above its top, so the loop does not run and the count is 0.
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    n += test(QColor(image.pixel(x, y))) ? 1 : 0;
            return n;
        };
        // Ranges instead of exact colours, because the edges of smoothed letters are blended with
        // the background. The number of matching pixels depends on the font, so the checks ask for
        // more than none.
        auto green = [](const QColor &c) { return c.green() > 180 && c.red() < 100 && c.blue() < 100; };
        auto dark = [](const QColor &c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; };
        QCOMPARE(b.cell("PB1", Col::ModifiedColumn), QString("Y"));
        QVERIFY(count(Col::ModifiedColumn, green) > 0);
        QVERIFY(count(Col::SignalColumn, dark) > 0);
    }

    // A click asks the pin view for the line's first signal; a line without a signal asks nothing.
    void twoSignalLineQueriesTheFirst_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QStringList>("queries");
        // The two signals share one line and are separated by a semicolon; the query carries the
        // first name alone, together with the pin.
        QTest::newRow("two signals") << "USART1_TX;USART2_RX" << QStringList{"PA9 USART1_TX"};
        QTest::newRow("no signal") << "" << QStringList{};
    }
    void twoSignalLineQueriesTheFirst()
    {
        QFETCH(QString, signal);
        QFETCH(QStringList, queries);
        Bench b({"PA9"});
        b.table.UpdateAllConfigedSignals({Bench::Entry("PA9", signal, "MuxOutputPushPull")}, QString(), true);
        // A pin without a signal still has its line, so the empty result of the second row comes
        // from the click and not from a missing line.
        QCOMPARE(b.table.Table()->rowCount(), 1);
        QSignalSpy spy(&b.table, &GPIOSettingWidget::SendGPIOQuerySignals);
        b.table.TableLineClickedSlot(0, 1);
        QStringList sent;
        for (const QList<QVariant> &query : spy)
            sent << query.at(0).toString() + " " + query.at(1).toString();
        // Comparing the whole list also fails when the second signal is asked for as well.
        QCOMPARE(sent, queries);
    }

    // A labelled peripheral signal with changed settings, moved to a pin without a mode yet.
    void movedSignalKeepsSettingsAndLabel_data()
    {
        QTest::addColumn<bool>("updateControlFlag");
        QTest::newRow("old record emptied") << true;
        QTest::newRow("old record kept") << false;
    }
    void movedSignalKeepsSettingsAndLabel()
    {
        QFETCH(bool, updateControlFlag);
        Bench b({"PA2", "PB0"});
        b.table.UpdateAllConfigedSignals({Bench::Entry("PA2", "USART1_TX", "MuxOutputPushPull", "TX")}, QString(),
                                         true);
        // The value is written to the design record, and the table's copy learns of it at the
        // refresh. The cell is checked before the move, so a later failure points to the move and
        // not to this setup.
        Parameter(b.record("PA2"), "GPIO_PullType_Set")->CurrentValue = "GPIO_PULL_UP";
        b.table.RefreshTable();
        QCOMPARE(b.cell("PA2", Col::PullColumn), QString("Pull-up"));

        // Created after the first merge, so that the one label signal expected below belongs to
        // the move.
        QSignalSpy labels(&b.table, &GPIOSettingWidget::SendGPIOSignalsUserLabelChange);
        // PA2 has no entry any more and PB0 has the same signal name, which is how the table
        // recognises a move. The new entry has neither label nor settings, so "TX" and the pull-up
        // can come from the old pin alone.
        b.table.UpdateAllConfigedSignals({Bench::Entry("PB0", "USART1_TX", "MuxOutputPushPull")}, QString(),
                                         updateControlFlag);
        QCOMPARE(b.cell("PB0", Col::PullColumn), QString("Pull-up"));
        QCOMPARE(b.cell("PB0", Col::LabelColumn), QString("TX"));
        QCOMPARE(Value(b.record("PB0"), "GPIO_PullType_Set"), QString("GPIO_PULL_UP"));
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first(), (QList<QVariant>{QString("PB0"), QString("USART1_TX"), QString("TX")}));
        QCOMPARE(b.line("PA2"), -1);
        const PinConfigRecord *old = b.record("PA2");
        // The line of PA2 is gone either way; the flag decides about the record behind it. With
        // true the record is unlisted and loses label and parameters, with false it keeps "TX" and
        // GPIO_PULL_UP.
        QCOMPARE(old->listed, !updateControlFlag);
        QCOMPARE(old->userLabel, updateControlFlag ? QString() : QString("TX"));
        QCOMPARE(Value(old, "GPIO_PullType_Set"), updateControlFlag ? QString("<none>") : QString("GPIO_PULL_UP"));
    }

    // A signal that moves to another pin as its mode changes (a timer channel from input capture to
    // output compare) takes the settings of its new mode: the old pin's were an input's.
    void movedSignalOfAnotherModeTakesItsOwnSettings()
    {
        Bench b({"PB8", "PA6"});
        b.table.UpdateAllConfigedSignals({Bench::Entry("PB8", "TMR10_CH1", "MuxInput")}, QString(), true);
        QCOMPARE(Value(b.record("PB8"), "GPIO_Mode"), QString("GPIO_MODE_INPUT"));
        // The same signal name on another pin, as in the move above, but with another mode. Had
        // the settings been carried over, PA6 would still read GPIO_MODE_INPUT.
        b.table.UpdateAllConfigedSignals({Bench::Entry("PA6", "TMR10_CH1", "MuxOutputPushPull")}, QString(), true);
        QCOMPARE(b.record("PA6")->gpioModeName, QString("MuxOutputPushPull"));
        QCOMPARE(Value(b.record("PA6"), "GPIO_Mode"), QString("GPIO_MODE_MUX"));
    }

    // The table widget is built when the widget is first shown or the table asked for, not by
    // the updates before; the layouts around it see the same size either way.
    void tableBuiltWhenFirstShown()
    {
        QTabWidget tabs;
        // Declared after the tab widget and so destroyed before it. A check that fails early
        // therefore does not leave the tab widget to delete the table, which is a member of the
        // bench and not on the heap.
        Bench b({"PA2", "PB0"});
        // The first tab added becomes the current one, so showing the tab widget leaves the GPIO
        // table out of sight until the index changes.
        tabs.addTab(new QWidget, "Parameters Settings");
        tabs.addTab(&b.table, "GPIO Settings");
        // Both sizes are taken before the table exists and compared once it does, since a change
        // on the first visit would make the surrounding layout jump.
        const QSize hint = b.table.sizeHint();
        const QSize minimum = b.table.minimumSizeHint();
        tabs.show();
        b.table.UpdateAllConfigedSignals({Bench::Entry("PA2", "USART1_TX", "MuxOutputPushPull"),
                                          Bench::Entry("PB0", "GPIO_Output", "GPIO_Output")},
                                         QString(), true);
        // From here to the checks, calls that work on the rows are made while there is no table
        // widget. Helpers such as line() and cell() are avoided, because they would build it.
        b.table.ReceivePinCurrentSignal("GPIO_Output", b.record("PB0")->pinNumber);
        b.table.RefreshTable();
        b.table.RetranslateTable();
        b.table.ResetToDefaults();
        QVERIFY(b.table.HasSignal("USART1_TX"));
        QVERIFY(!b.table.IsTableBuilt());
        // Nor does an idle table keep a timer running.
        QVERIFY(!b.table.findChild<QTimer *>()->isActive());
        // Looks through the child widgets as well, so the answer does not rest on what
        // IsTableBuilt reports alone.
        QVERIFY(!b.table.findChild<QTableWidget *>());

        tabs.setCurrentIndex(1);
        QVERIFY(b.table.IsTableBuilt());
        // Found as a child instead of through Table(), which would build the table on request and
        // hide a missing build on show.
        QTableWidget *t = b.table.findChild<QTableWidget *>();
        QVERIFY(t && t->isVisible());
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(b.table.sizeHint(), hint);
        QCOMPARE(b.table.minimumSizeHint(), minimum);
        // removeTab takes the page out but does not delete it or hand back ownership, so the
        // parent is cleared as well before the bench goes.
        tabs.removeTab(1);
        b.table.setParent(nullptr);
    }

    // A table built late shows and keeps what one built at once shows and keeps, after any
    // sequence of updates made while it was not built.
    void lateTableShowsWhatAnEarlyOneShows_data()
    {
        QTest::addColumn<Steps>("steps");
        // The entries cover a labelled signal, two signals on one pin, a GPIO function and a pin
        // without a sort key. The steps below address them by index: 0 is PA2 and 2 is PB0.
        const auto entries = [] {
            return QList<GPIOSignalEntry>{Bench::Entry("PA2", "USART1_TX", "MuxOutputPushPull", "TX"),
                                          Bench::Entry("PA10", "USART1_RX;TIM1_CH3", "MuxInput"),
                                          Bench::Entry("PB0", "GPIO_Output", "GPIO_Output"),
                                          Bench::Entry("VDD", "GPIO_Input", "GPIO_Input")};
        };
        // The steps run after this function has returned, so the lambdas capture by value; a
        // reference to the local entries would dangle by then.
        QTest::newRow("merged") << Steps([=](Bench &b) { b.table.UpdateAllConfigedSignals(entries(), {}, true); });
        QTest::newRow("pin chosen in the pin view, refreshed") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            b.table.ReceivePinCurrentSignal("USART1_TX", b.record("PA2")->pinNumber);
            b.table.RefreshTable();
        });
        QTest::newRow("label from the pin view") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            b.table.ReceivePinCurrentSignal("GPIO_Output", b.record("PB0")->pinNumber);
            QList<GPIOSignalEntry> labelled = entries();
            labelled[2].userLabel = "LED";
            b.table.UpdateAllConfigedSignals(labelled, "UserLabel", true);
        });
        QTest::newRow("record changed, refreshed") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            Parameter(b.record("PB0"), "GPIO_Outputlevel")->CurrentValue = "GPIO_OUTPUTLEVEL_HIGH";
            b.table.RefreshTable();
        });
        QTest::newRow("signal moved") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            Parameter(b.record("PA2"), "GPIO_PullType_Set")->CurrentValue = "GPIO_PULL_UP";
            b.table.RefreshTable();
            QList<GPIOSignalEntry> moved = entries();
            // Replaces the entry of PA2, so USART1_TX turns up on PB1 without a label. The label
            // and the pull-up set before must follow it in both tables.
            moved[0] = Bench::Entry("PB1", "USART1_TX", "MuxOutputPushPull");
            b.table.UpdateAllConfigedSignals(moved, {}, true);
        });
        QTest::newRow("reset") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            Parameter(b.record("PB0"), "GPIO_Outputlevel")->CurrentValue = "GPIO_OUTPUTLEVEL_HIGH";
            b.table.RefreshTable();
            b.table.ResetToDefaults();
        });
        QTest::newRow("emptied") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            b.table.UpdateAllConfigedSignals({}, {}, true);
        });
        QTest::newRow("emptied, filled again") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals({}, {}, true);
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            // "TX" is the label of PA2 here, not its signal name.
            b.table.ReceivePinCurrentSignal("TX", b.record("PA2")->pinNumber);
        });
        QTest::newRow("sorted by two columns") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            b.table.SectionSortingByColumn(Col::ModeColumn);
            // The second call for the same column turns the order round, so the late table has to
            // take over both the column and the direction.
            b.table.SectionSortingByColumn(Col::ModeColumn);
            b.table.ReceivePinCurrentSignal("USART1_RX TIM1_CH3", b.record("PA10")->pinNumber);
            b.table.RefreshTable();
        });
        QTest::newRow("Chinese") << Steps([=](Bench &b) {
            b.table.UpdateAllConfigedSignals(entries(), {}, true);
            b.table.ReceivePinCurrentSignal("GPIO_Output", b.record("PB0")->pinNumber);
            // Switches to Chinese before the captions are translated again. The flag stays set
            // when the steps end, which the test function allows for at the start of its loop.
            SetUiLanguageFlag(1);
            b.table.RetranslateTable();
        });
    }
    void lateTableShowsWhatAnEarlyOneShows()
    {
        QFETCH(Steps, steps);
        // PB1 has no entry at the start; it is the target of the "signal moved" steps.
        const QStringList pins = {"PA2", "PA10", "PB0", "PB1", "VDD"};
        QList<QStringList> shown;
        QList<QStringList> kept;
        QList<QStringList> emitted;
        // The first pass asks for the table before the steps and the second leaves it unbuilt, so
        // index 0 of the lists is the early table and index 1 the late one.
        for (const bool early : {true, false}) {
            // The steps may have left Chinese set in the first pass. Without the reset the second
            // bench would start in another language and the two could not be compared.
            SetUiLanguageFlag(0);
            Bench b(pins);
            if (early)
                b.table.Table();
            QStringList signalsSent;
            // The returned lambda copies the name, since the parameter is gone when a signal
            // arrives, and refers to the list, which lives until the end of the pass.
            auto note = [&signalsSent](const QString &name) {
                return [&signalsSent, name](const QString &a, const QString &c) {
                    signalsSent << name + " " + a + " " + c;
                };
            };
            connect(&b.table, &GPIOSettingWidget::SendGPIOSettingChangeSignals, this, note("setting"));
            connect(&b.table, &GPIOSettingWidget::SendGPIOQuerySignals, this, note("query"));
            connect(&b.table, &GPIOSettingWidget::SendGPIOSignalsUserLabelChange, this,
                    [&signalsSent](const QString &pin, const QString &signal, const QString &label) {
                        signalsSent << "label " + pin + " " + signal + " " + label;
                    });
            steps(b);
            // Checks that the steps did not build the late table by accident; the comparison would
            // then set two early tables against each other.
            QCOMPARE(b.table.IsTableBuilt(), early);
            // Taken before Shown, which builds the late table: what is kept here is the state
            // reached without a table widget.
            kept << Kept(b);
            shown << Shown(b.table);
            emitted << signalsSent;
            // The list of signals is declared after the bench and destroyed before it, so the
            // connections are cut before a signal could write to a list that is gone.
            disconnect(&b.table, nullptr, this, nullptr);
        }
        QCOMPARE(shown.at(1), shown.at(0));
        QCOMPARE(kept.at(1), kept.at(0));
        QCOMPARE(emitted.at(1), emitted.at(0));
        // Guards against two equal but empty results. Captions, shown flag, selection and current
        // row make four entries, so a fifth means at least one line; the "emptied" steps leave a
        // hidden table instead.
        QVERIFY(shown.at(0).size() > 4 || shown.at(0).contains("hidden"));
    }

    // On a device without pin signal groups a peripheral line offers the pins of its signal, the
    // ones it may not go to marked; a GPIO line offers its own pin only.
    void pinChoicesOnADeviceWithoutGroups()
    {
        DevicePinInfo model(FORGE_TEST_DATA_DIR "/gpio/nogroups.xml");
        QVERIFY(model.signalGroups.isEmpty());
        // These two pins are occupied before the candidates are asked for, and the marks checked
        // below follow from that.
        SetState(model, "PA2", "EMAC_MII_TXD0", 1);
        SetState(model, "PA10", "ADC1_IN0", 1);
        Bench b({"PA2", "PA10", "PB0", "PB1"}, &model);

        QCOMPARE(b.table.GetCandidatePins("EMAC_RMII_TXD0").size(), 1);
        QVERIFY(b.table.GetCandidatePins("EMAC_RMII_TXD0").first().usable);
        const QList<PinChoice> tx = b.table.GetCandidatePins("USART1_TX");
        // Pins that cannot be used stay in the list and are marked, so three come back although
        // one is usable.
        QCOMPARE(tx.size(), 3);
        QCOMPARE(tx.at(0).pinName, QString("PA2"));
        QVERIFY(!tx.at(0).usable);   // EMAC_MII_TXD0 holds it
        QVERIFY(!tx.at(1).usable);   // ADC1_IN0 holds it and USART1_TX is no Multi function
        QVERIFY(tx.at(2).usable);
        QVERIFY(b.table.GetCandidatePins("OPA1_VINP").first().usable);   // both Multi

        SetState(model, "PB0", "USART1_TX", 2);
        SetState(model, "PB1", "GPIO_Output", 1);
        b.table.UpdateAllConfigedSignals({Bench::Entry("PB0", "USART1_TX", "MuxOutputPushPull"),
                                          Bench::Entry("PB1", "GPIO_Output", "GPIO_Output")},
                                         QString(), true);
        // The editor becomes its child and is deleted with it. It is declared after the bench, so
        // the editor goes before the delegate that made it.
        QWidget parent;
        // The click gives the delegate the line and its pin choices, so it has to come before
        // createEditor is called.
        b.table.TableLineClickedSlot(b.line("PB0"), 0);
        auto *editor = qobject_cast<ComboBoxForGPIOPinName *>(b.table.Delegate()->createEditor(
            &parent, QStyleOptionViewItem(), b.table.Table()->model()->index(b.line("PB0"), Col::PinNameColumn)));
        QVERIFY(editor);
        QCOMPARE(editor->count(), 3);
        QSignalSpy moves(&b.table, &GPIOSettingWidget::SendSignalPinNameChange);
        editor->setCurrentIndex(2);   // the own pin: no move
        // Index 0 is PA2, in the order of the candidates above. The count of one covers both
        // picks: the own pin sent nothing and this one sent a single move.
        editor->setCurrentIndex(0);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.first(), (QList<QVariant>{QString("PA2"), QString("USART1_TX")}));

        b.table.TableLineClickedSlot(b.line("PB1"), 0);
        QCOMPARE(b.table.Delegate()->Choices().size(), 1);
    }

    // The table pairs its setting columns with the parameters by their comment in the interface
    // language: every shipped GPIO description's Chinese comments are the captions' translations.
    void shippedChineseCommentsAreTheCaptions()
    {
        // Used directly and not installed, so the language of the program stays as it is while the
        // translations are looked up.
        QTranslator zh;
        QVERIFY(zh.load(":/image/tr_zh.qm"));
        // The English text does two jobs: it is the comment expected in the file and the source
        // text of the translation, so both languages are checked against the same caption.
        const QList<QPair<QString, const char *>> settings = {{"GPIO_Outputlevel", "Output level"},
                                                               {"GPIO_Type", "GPIO type"},
                                                               {"GPIO_PullType_Set", "Pull type"},
                                                               {"GPIO_Mode", "GPIO mode"},
                                                               {"GPIO_DriverCapability", "Driver capability"}};
        QDirIterator files(FORGE_SOURCE_DIR "/resources/VN48DB/device", {"GPIO-*.xml"}, QDir::Files,
                           QDirIterator::Subdirectories);
        int checked = 0;
        while (files.hasNext()) {
            const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(files.next());
            for (const auto &setting : settings) {
                const RefParameter parameter = ChipDatabaseReader::ParseRefParameters("GPIO", setting.first, tree);
                QCOMPARE(parameter.Comment, QString(setting.second));
                // A caption without a translation gives an empty string and fails against a filled
                // Chinese comment. With an unequal text the table could not pair the column with
                // its parameter in Chinese.
                QCOMPARE(parameter.CommentCH, zh.translate("GPIOSettingWidget", setting.second));
            }
            ++checked;
        }
        // With a wrong path or filter the loop would run over nothing and pass, so a minimum
        // number of files is asked for.
        QVERIFY(checked >= 7);
    }

    // The page over the same device: a pin state with configured pins, then without.
    void pageTabsAndStatusFollowThePins()
    {
        DevicePinInfo model(FORGE_TEST_DATA_DIR "/gpio/nogroups.xml");
        // Serves here as the owner of the records; the checks look at the page's own table, which
        // gets the same record pointers below.
        Bench b({"PA2", "PA10", "PB0", "PB1"}, &model);
        IPListItem item;
        item.InstanceName = "GPIO";
        GPIO_Configuration page("VN48C536E", "GPIOFIX", item, &model, GpioDescription());
        page.SetDesignPins(b.pointers);
        QSignalSpy status(&page, &GPIO_Configuration::SendIPStatusFlag);
        SetState(model, "PB1", "GPIO_Output", 1);
        // The page reads the configured pins out of the model itself, so a state set in the model
        // is enough and no entries are passed.
        page.ReciveAllConfigedSignals(&model, true, QString());
        QCOMPARE(page.TabWidget()->count(), 1);
        QCOMPARE(page.PageStatus(), IP_CONFIGURED);
        QCOMPARE(status.last().at(1).toInt(), int(IP_CONFIGURED));
        QCOMPARE(page.GpioTable()->GetListedSignals(), QStringList{"GPIO_Output"});

        // Taking the signal back in the model has to remove the tab, report the page as not
        // configured and unlist the record, so no leftover of PB1 remains.
        SetState(model, "PB1", "GPIO_Output", 0);
        page.ReciveAllConfigedSignals(&model, true, QString());
        QCOMPARE(page.TabWidget()->count(), 0);
        QCOMPARE(status.last().at(1).toInt(), int(IP_NOT_CONFIGURED));
        QVERIFY(!b.record("PB1")->listed);
    }

    // Which lines no longer hold, worked out by lookups, against the pass over the entries per
    // line it replaced: GPIO functions and signals on varied pin names, lists of signals, pins
    // the model still gives the signal.
    void stalePinsAsThePassFindsThem_data()
    {
        AddSeedRows(12);
    }
    void stalePinsAsThePassFindsThem()
    {
        QFETCH(int, seed);
        // The generator depends on the seed alone, so a failing row can be run again with the same
        // input.
        QRandomGenerator random{quint32(seed)};
        const QStringList pins = {"PA1", "PA2", "PA3", "PB6"};
        // Besides the plain names there are joined ones and ones with blanks or added text, so
        // that the pin comparison also meets names that are not equal letter by letter.
        const QStringList names = {"PA1", "PA2", "PA3", "PB6", "PA1/PB6", " PA2", "PA3 x", "PB6 "};
        const QStringList signalNames = {"GPIO_Output", "EVENTOUT", "USART1_TX", "SPI1_SCK", "USART1_TX;SPI1_SCK"};
        DevicePinInfo model;
        for (int i = 0; i < pins.size(); ++i) {
            MCUPinsBaseInfo pin;
            // Numbered from 1 like the records of the bench, which is built from the same list of
            // pins.
            pin.PinNum = i + 1;
            pin.PinName = pins.at(i);
            for (const QString &signal : signalNames) {
                PinFunctionInfo function;
                function.Func = signal;
                // bounded(2) gives 0 or 1, so about half of the functions are set. This decides
                // the lines about which the entries say nothing.
                function.State = int(random.bounded(2));
                pin.FunctionList.append(function);
            }
            model.pinsList.append(pin);
        }
        const auto entries = [&](int count) {
            QList<GPIOSignalEntry> list;
            for (int i = 0; i < count; ++i) {
                GPIOSignalEntry e = Bench::Entry(names.at(int(random.bounded(names.size()))),
                                                 signalNames.at(int(random.bounded(signalNames.size()))),
                                                 QStringLiteral("GPIO_Output"));
                // Drawn separately from the pin name, so the two can disagree, and pins or signals
                // may occur more than once in a list.
                e.packagePinName = pins.at(int(random.bounded(pins.size())));
                list.append(e);
            }
            return list;
        };
        Bench b(pins, &model);
        b.table.UpdateAllConfigedSignals(entries(4), QString(), true);
        // Without rows both ways of searching would return an empty list and the rounds would
        // prove nothing.
        QVERIFY(b.table.HasRows());
        for (int round = 0; round < 20; ++round) {
            // Between 0 and 6 entries. With none, the model alone decides whether a line still
            // holds.
            const QList<GPIOSignalEntry> asked = entries(int(random.bounded(7)));
            // The lists are compared with their order, so the lookups have to report the pins in
            // the order of the rows.
            QCOMPARE(b.table.FindStalePins(asked), FrozenStalePins(b.table, asked));
        }
    }

private:
    // The pass as it was, kept as the reference.
    static QStringList FrozenStalePins(const GPIOSettingWidget &table, const QList<GPIOSignalEntry> &entries)
    {
        QStringList stale;
        for (const PinConfigRecord &row : table.Rows()) {
            // 0 means that no entry has decided yet, 1 that the line holds and -1 that it is
            // stale.
            int decided = 0;
            for (const GPIOSignalEntry &entry : entries) {
                // A GPIO function can sit on many pins, so its name says nothing about one line.
                // An entry on the same pin keeps the line, whatever signal the line has, and one
                // on another pin is passed over.
                if (GPIOSettingWidget::IsGPIOSignal(entry.signalName)) {
                    if (IsSameSignal(entry.pinName, row.pinName)) {
                        decided = 1;
                        break;
                    }
                    continue;
                }
                // For other signals the first entry with the same name decides, and later ones are
                // not looked at. For a row with USART1_TX on PA1, entries for PA2 and then PA1
                // make it stale. The names are compared whole, so a joined list does not match one
                // of its parts.
                if (entry.signalName == row.signalName) {
                    decided = IsSameSignal(entry.pinName, row.pinName) ? 1 : -1;
                    break;
                }
            }
            // No entry spoke for or against the line, so it holds just as long as the model still
            // has the signal set on the pin.
            if (decided == 0)
                decided = table.IsSignalSetOnPin(row.pinName, row.signalName) ? 1 : -1;
            if (decided < 0)
                stale.append(row.pinName);
        }
        return stale;
    }

    // A member, because the state saved in init has to last until cleanup of the same case.
    EnglishForEachCase m_english;
};

// The class is defined in a .cpp file, so its generated moc code is included at the end, where the
// class is already known.
FORGE_TEST_CLASS(TestGPIOSettingWidget)
#include "tst_GPIOSettingWidget.moc"
