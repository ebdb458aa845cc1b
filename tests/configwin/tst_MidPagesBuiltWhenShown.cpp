#include "FileTree.h"
#include "FreeRTOSTableDump.h"
#include "MidPages.h"
#include "TabOrder.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "app/FormConfiguration.h"
#include "chipdb/ChipKind.h"
#include "clock/ClockTreeModel.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/families/FamilyGenerators.h"
#include "design/DesignSnapshot.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/middleware/Mid_ParamSettingWidget.h"
#include "pages/middleware/freertos/FreeRTOSTablePage.h"
#include "pages/peripheral/OneParamWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "widgets/CustomComboBox.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/CustomTabWidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The focusable widgets from `from` (excluded) up to `to` (excluded), in Tab order.
QStringList TabOrderBetween(QWidget *from, QWidget *to)
{
    QStringList order;
    for (QWidget *w = from->nextInFocusChain(); w && w != to && w != from; w = w->nextInFocusChain()) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        order << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') + text;
    }
    return order;
}

FreeRTOSTablePage *ObjectPage(Mid_ModeAndConfiguration *freertos, const QString &key)
{
    for (FreeRTOSTablePage *page : freertos->FreeRTOSPages())
        if (page->GetParameterTabName().TabKey == key)
            return page;
    return nullptr;
}

// What every object tab of the page shows, by its key.
QMap<QString, QStringList> ObjectTabs(Mid_ModeAndConfiguration *freertos)
{
    QMap<QString, QStringList> tabs;
    for (FreeRTOSTablePage *page : freertos->FreeRTOSPages())
        tabs.insert(page->GetParameterTabName().TabKey, FreeRTOSTableDump(page));
    return tabs;
}

// The tables, lists and buttons of a page's object tabs in Tab order, with the tab each belongs
// to. Cell choices and heap rows are left out: they are made anew on every refresh, and join the
// end of the Tab order then, built early or late.
QStringList TabOrderWithin(Mid_ModeAndConfiguration *page)
{
    QStringList order;
    for (QWidget *w : TabOrder(page->window())) {
        if (!page->isAncestorOf(w)
            || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractItemView *>(w)))
            continue;
        QString tab;
        for (FreeRTOSTablePage *object : page->FreeRTOSPages())
            if (object->isAncestorOf(w))
                tab = object->GetParameterTabName().TabKey;
        if (tab.isEmpty())
            continue;
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        order << tab + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') + text;
    }
    return order;
}

// What every parameter tab of the page shows, each tab shown in turn: group headers and rows
// with their editors' texts, choices and states.
QStringList ParamTabRows(Mid_ModeAndConfiguration *page)
{
    QStringList rows;
    const QList<Mid_ParamSettingWidget *> widgets = page->GetParamWidgetList();
    for (int i = 0; i < widgets.size(); ++i) {
        page->TabWidgetTabBarClicked(i);
        Mid_ParamSettingWidget *widget = widgets.at(i);
        rows << QStringLiteral("tab ") + widget->GetParameterTabName().TabName;
        for (int n = 0; n < widget->count(); ++n) {
            QListWidgetItem *item = widget->item(n);
            const OneParamWidget *row = widget->RowOf(item);
            QString text = (item->isHidden() ? QStringLiteral("hidden ") : QString())
                           + (row ? row->CaptionText() : QStringLiteral("header ") + item->text());
            if (row && row->LineEdit())
                text += QStringLiteral(" = ") + row->LineEdit()->text()
                        + (row->LineEdit()->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (row && row->ComboBox()) {
                QStringList items;
                for (int c = 0; c < row->ComboBox()->count(); ++c)
                    items << row->ComboBox()->itemText(c);
                text += QStringLiteral(" = ") + row->ComboBox()->currentText() + QStringLiteral(" of ")
                        + items.join(QLatin1Char(',')) + (row->ComboBox()->isEnabled() ? QString() : QStringLiteral(" (off)"));
            }
            if (row && row->TypeChoice())
                text += QStringLiteral(" as ") + row->TypeChoice()->currentText();
            rows << text;
        }
    }
    return rows;
}

bool AnyObjectPageBuilt(Mid_ModeAndConfiguration *freertos)
{
    for (FreeRTOSTablePage *page : freertos->FreeRTOSPages())
        if (page->IsWidgetBuilt())
            return true;
    return !freertos->findChildren<QTableWidget *>().isEmpty();
}

} // namespace

// The configuration area of a middleware page (tools, parameter tabs) is built when the page is
// first shown or a mode is chosen; the design, its file and its code are the same either way.
class TestMidPagesBuiltWhenShown : public QObject
{
    Q_OBJECT

    // FREERTOS on with one task more, a USB device class: chosen while the pages are hidden,
    // or after each was shown once.
    static void Configure(FormConfiguration &w, bool showFirst)
    {
        if (showFirst)
            for (Mid_ModeAndConfiguration *page : w.m_midPages) {
                page->ShowPage();
                page->HidePage();
            }
        Mid_ModeAndConfiguration *freertos = MidPageNamed(w, "FREERTOS");
        Mid_ModeAndConfiguration *usb = MidPageNamed(w, "USB_DEVICE");
        QVERIFY(freertos && usb);
        freertos->GetCheckBoxList().first()->setChecked(true);
        ProComboBox *usbClass = usb->GetComboBoxList().first();
        usbClass->setCurrentIndex(1);
        QVERIFY(usb->HasModeSelected());
        ObjectPage(freertos, "Tasks")->AddButtonClickedSlot();
        // Static objects: buffers named, none on the heap.
        freertos->ParamConfig()->ParamModefySlot("Memory_allocation", "1", VALUE_DECIMAL, true, true);
        freertos->ParamConfig()->HandleTimeout();
        ObjectPage(freertos, "Queues")->AddButtonClickedSlot();
    }

    // The same files, byte for byte, under both folders.
    static void SameTrees(const QString &actualRoot, const QString &expectedRoot)
    {
        const QMap<QString, QByteArray> expected = FileTree(expectedRoot);
        const QMap<QString, QByteArray> actual = FileTree(actualRoot);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(actual.keys(), expected.keys());
        for (const QString &name : expected.keys())
            QVERIFY2(actual.value(name) == expected.value(name), qPrintable(name));
    }

    static void Generate(FormConfiguration &w, const QString &out)
    {
        ClockTreeModel clock(CHIP_C536E);
        const DesignSnapshot snapshot(w.Design(), w.PageRecords(), &clock, w.ProjectOptions());
        // The class header comes with the chip's firmware package.
        QVERIFY(QDir(out).mkpath("inc"));
        QVERIFY(QFile::copy(FORGE_TEST_FIRMWARE_DIR "/usbd/cdc_desc.h", out + "/inc/cdc_desc.h"));
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(CHIP_C536E));
        snapshot.FillGenerator(generator.get());
        const bool ok = generator->Generate(out);
        QVERIFY2(ok, qPrintable(generator->Failure().file + " " + generator->Failure().step + " "
                                + generator->Diagnostics().join(" | ")));
    }

private slots:
    void areaIsBuiltWhenThePageIsShown()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
        QVERIFY(!w.m_midPages.isEmpty());
        for (Mid_ModeAndConfiguration *page : w.m_midPages) {
            QVERIFY2(!page->IsConfigurationAreaBuilt(), qPrintable(page->GetName()));
            QVERIFY(page->findChildren<CustomTabWidget *>().isEmpty());
            QVERIFY(page->findChildren<Mid_ParamSettingWidget *>().isEmpty());
            QVERIFY(!AnyObjectPageBuilt(page));
        }
        QVERIFY(!MidPageNamed(w, "FREERTOS")->FreeRTOSPages().isEmpty());
        Mid_ModeAndConfiguration *usb = MidPageNamed(w, "USB_DEVICE");
        usb->ShowPage();
        QVERIFY(usb->IsConfigurationAreaBuilt());
        QCOMPARE(usb->findChildren<CustomTabWidget *>().size(), 1);
        QVERIFY(usb->ResetButton()->parentWidget());
        // Choosing a mode on a hidden page gives its tabs content: the area is built then.
        Mid_ModeAndConfiguration *freertos = MidPageNamed(w, "FREERTOS");
        QVERIFY(!freertos->IsConfigurationAreaBuilt());
        freertos->GetCheckBoxList().first()->setChecked(true);
        QVERIFY(freertos->IsConfigurationAreaBuilt());
        QVERIFY(freertos->ParamTabWidget()->count() > 0);
    }

    // The object tables of FREERTOS are built when the page shows them; their rows wait in the
    // pages. Built late they show what tables built at once show, after the same steps taken
    // while hidden (rows added, a reset, a kernel setting changed) and after a save and reopen.
    void freeRTOSTablesAreBuiltWhenShown()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        const auto steps = [](Mid_ModeAndConfiguration *freertos) {
            freertos->GetCheckBoxList().first()->setChecked(true);
            ObjectPage(freertos, "Tasks")->AddButtonClickedSlot();
            ObjectPage(freertos, "Queues")->AddButtonClickedSlot();
            ObjectPage(freertos, "Queues")->AddButtonClickedSlot();
            freertos->ResetConfigurationClickedSlot();
            ObjectPage(freertos, "Queues")->AddButtonClickedSlot();
            ObjectPage(freertos, "Mutexes")->AddButtonClickedSlot();
            freertos->ParamConfig()->ParamModefySlot("Memory_allocation", "1", VALUE_DECIMAL, true, true);
            freertos->ParamConfig()->HandleTimeout();
            ObjectPage(freertos, "BinarySemaphores")->AddButtonClickedSlot();
            freertos->ParamConfig()->ParamModefySlot("configMAX_TASK_NAME_LEN", "5", VALUE_DECIMAL, true, true);
            freertos->ParamConfig()->HandleTimeout();
        };
        QVERIFY(QDir(dir.path()).mkpath("late"));
        const QString path = dir.file("late/design.VFBP");
        QMap<QString, QStringList> early;
        QStringList earlyOrder;
        {
            FormConfiguration w;
            w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
            Mid_ModeAndConfiguration *freertos = MidPageNamed(w, "FREERTOS");
            freertos->ShowPage();
            QVERIFY(!AnyObjectPageBuilt(freertos));   // FreeRTOS is off: no tabs to show
            steps(freertos);
            for (FreeRTOSTablePage *page : freertos->FreeRTOSPages())
                QVERIFY(page->IsWidgetBuilt());
            early = ObjectTabs(freertos);
            earlyOrder = TabOrderWithin(freertos);
        }
        QVERIFY(earlyOrder.contains("Queues/QTableWidget:"));
        QCOMPARE(early.size(), 9);
        QVERIFY(early.value("Queues").size() > 3);
        {
            FormConfiguration w;
            w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
            Mid_ModeAndConfiguration *freertos = MidPageNamed(w, "FREERTOS");
            QVERIFY(!AnyObjectPageBuilt(freertos));
            steps(freertos);
            QVERIFY(freertos->ParamTabWidget()->count() > 9);
            QVERIFY(!AnyObjectPageBuilt(freertos));
            QVERIFY(w.WriteDesignFile(path));
            QVERIFY(!AnyObjectPageBuilt(freertos));
            freertos->ShowPage();
            for (FreeRTOSTablePage *page : freertos->FreeRTOSPages())
                QVERIFY(page->IsWidgetBuilt());
            QCOMPARE(ObjectTabs(freertos), early);
            // Built late, the tables and their buttons keep their place in the Tab order.
            QCOMPARE(TabOrderWithin(freertos), earlyOrder);
        }
        FormConfiguration w;
        QVERIFY(w.OpenDesign(path, true));
        Mid_ModeAndConfiguration *freertos = MidPageNamed(w, "FREERTOS");
        QVERIFY(freertos->IsMidUsed());
        QVERIFY(!AnyObjectPageBuilt(freertos));
        freertos->ShowPage();
        QCOMPARE(ObjectTabs(freertos), early);
    }

    // Built late, the area keeps its place in the Tab order: right after the mode area, before
    // what follows the page, in the order of a page built whole.
    void tabOrderIsThatOfAPageBuiltWhole()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        FormConfiguration w;
        w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
        IPListItem entry;
        for (const IPListItem &item : qAsConst(w.m_middlewareList))
            if (item.InstanceName == "USB_DEVICE")
                entry = item;
        QCOMPARE(entry.InstanceName, QString("USB_DEVICE"));

        QWidget window;
        auto *first = new QLineEdit(&window);
        auto *early = new Mid_ModeAndConfiguration("VN48C536E", "VN48C536EVGT7", entry, XmlElementNode(), &window);
        QVERIFY(early->ParamTabWidget());
        auto *middle = new QLineEdit(&window);
        auto *late = new Mid_ModeAndConfiguration("VN48C536E", "VN48C536EVGT7", entry, XmlElementNode(), &window);
        auto *last = new QLineEdit(&window);
        QVERIFY(!late->IsConfigurationAreaBuilt());
        late->ShowPage();
        QVERIFY(late->IsConfigurationAreaBuilt());
        const QStringList whole = TabOrderBetween(first, middle);
        QVERIFY(whole.contains("QPushButton:Configuration"));
        QVERIFY(whole.contains("QPushButton:Reset Configuration"));
        QCOMPARE(TabOrderBetween(middle, last), whole);
        QVERIFY(TabOrderBetween(last, &window).isEmpty());
    }

    // The same choices, made with the pages never shown and after each was shown: the same
    // design file, the same reopened design, the same generated files.
    void designAndCodeDoNotDependOnShowing()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        // One file name: the project is named after it.
        QVERIFY(QDir(dir.path()).mkpath("hidden") && QDir(dir.path()).mkpath("shown"));
        const QString hiddenPath = dir.file("hidden/design.VFBP");
        const QString shownPath = dir.file("shown/design.VFBP");
        QTemporaryDir hiddenOut, shownOut;
        {
            FormConfiguration w;
            w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
            // This run takes the late path: the areas are built by the mode choices, never shown.
            for (Mid_ModeAndConfiguration *page : w.m_midPages)
                QVERIFY2(!page->IsConfigurationAreaBuilt(), qPrintable(page->GetName()));
            Configure(w, false);
            QVERIFY(w.WriteDesignFile(hiddenPath));
            Generate(w, hiddenOut.path());
        }
        {
            FormConfiguration w;
            w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
            Configure(w, true);
            QVERIFY(w.WriteDesignFile(shownPath));
            Generate(w, shownOut.path());
        }
        QVERIFY(!ReadFileBytes(hiddenPath).isEmpty());
        // The same but for the folder the project lives in.
        QCOMPARE(ReadFileBytes(shownPath).replace("/shown<", "/hidden<"), ReadFileBytes(hiddenPath));
        SameTrees(shownOut.path(), hiddenOut.path());

        // Reopened with the pages hidden, then shown: saved again, the same file.
        FormConfiguration w;
        QVERIFY(w.OpenDesign(hiddenPath, true));
        const QString again = dir.file("again/design.VFBP");
        QVERIFY(QDir(dir.path()).mkpath("again"));
        QVERIFY(w.WriteDesignFile(again));
        const QByteArray reopened = ReadFileBytes(again).replace("/again<", "/hidden<");
        QCOMPARE(reopened, ReadFileBytes(hiddenPath));
        for (Mid_ModeAndConfiguration *page : w.m_midPages)
            page->ShowPage();
        QVERIFY(w.WriteDesignFile(again));
        QCOMPARE(ReadFileBytes(again).replace("/again<", "/hidden<"), ReadFileBytes(hiddenPath));
    }

    // A design with FreeRTOS tasks and queues opened with its pages hidden: its parameter tabs are
    // built when shown and show what the tabs of the design as made showed; saved again the file
    // is the same, and so is the code.
    void freeRTOSDesignWithTasksReopensTheSame()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        RecordingMessageService messages;
        QVERIFY(QDir(dir.path()).mkpath("made") && QDir(dir.path()).mkpath("again"));
        const QString madePath = dir.file("made/design.VFBP");
        const QString againPath = dir.file("again/design.VFBP");
        QTemporaryDir madeOut, againOut;
        QStringList madeRows;
        QMap<QString, QStringList> madeObjects;
        {
            FormConfiguration w;
            w.InitDesign("VN48C536E", "VN48C536EVGT7", "LQFP100", nullptr, 0);
            Mid_ModeAndConfiguration *freertos = MidPageNamed(w, "FREERTOS");
            freertos->ShowPage();
            freertos->GetCheckBoxList().first()->setChecked(true);
            for (int i = 0; i < 3; ++i)
                ObjectPage(freertos, "Tasks")->AddButtonClickedSlot();
            ObjectPage(freertos, "Queues")->AddButtonClickedSlot();
            ObjectPage(freertos, "Queues")->AddButtonClickedSlot();
            ObjectPage(freertos, "Mutexes")->AddButtonClickedSlot();
            ObjectPage(freertos, "BinarySemaphores")->AddButtonClickedSlot();
            freertos->ParamConfig()->ParamModefySlot("configMAX_TASK_NAME_LEN", "12", VALUE_DECIMAL, true, true);
            freertos->ParamConfig()->HandleTimeout();
            madeRows = ParamTabRows(freertos);
            madeObjects = ObjectTabs(freertos);
            QVERIFY(w.WriteDesignFile(madePath));
            Generate(w, madeOut.path());
        }
        QVERIFY(madeRows.size() > 20);
        QVERIFY(madeObjects.value("Tasks").size() > 3);

        FormConfiguration w;
        QVERIFY(w.OpenDesign(madePath, true));
        Mid_ModeAndConfiguration *freertos = MidPageNamed(w, "FREERTOS");
        QVERIFY(freertos->IsMidUsed());
        QVERIFY(w.WriteDesignFile(againPath));
        QCOMPARE(ReadFileBytes(againPath).replace("/again<", "/made<"), ReadFileBytes(madePath));
        Generate(w, againOut.path());
        SameTrees(againOut.path(), madeOut.path());

        freertos->ShowPage();
        QCOMPARE(ParamTabRows(freertos), madeRows);
        QCOMPARE(ObjectTabs(freertos), madeObjects);
        QVERIFY(w.WriteDesignFile(againPath));
        QCOMPARE(ReadFileBytes(againPath).replace("/again<", "/made<"), ReadFileBytes(madePath));
    }
};

FORGE_TEST_CLASS(TestMidPagesBuiltWhenShown)
#include "tst_MidPagesBuiltWhenShown.moc"
