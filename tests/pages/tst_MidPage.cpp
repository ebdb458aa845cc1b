/*
 * Drives complete middleware pages against small description files in a temporary program folder.
 * Each test builds a page, operates its boxes and combo or loads a design file, and then compares
 * the page's state, the signals it sent and the XML it writes back. Message boxes go to a
 * recording service that also supplies prepared answers. The folder and that service are made anew
 * for every test, and the global language flag starts at 0, English. Pages belong to the test that
 * builds them and are gone before cleanup runs.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "chipdb/UiLanguage.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingConfiguration.h"
#include "pages/middleware/freertos/FreeRTOSTablePage.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pages/peripheral/ProLabel.h"
#include "widgets/CustomLineEdit.h"
#include "widgets/WidgetStyles.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamWriter>
#include <memory>

namespace {

// The English Reset Configuration button: at least 120 pixels, and as wide as its text and
// margins need.
bool EnglishResetWidth(const QPushButton *reset)
{
    // The width is measured with the button's own font at run time, so the check holds on machines
    // with other fonts, where a fixed number of pixels would not.
    const int text = reset->fontMetrics().horizontalAdvance(reset->text());
    return reset->text() == QLatin1String("Reset Configuration") && reset->width() >= 120
           && reset->width() >= text + 2 * WidgetStyles::ButtonTextMargin();
}

// InstanceName names the page and its element in the design file, while Name and Version choose
// the description file, such as FREERTOS-V1.xml. Keeping the two apart lets a test show the MODES
// description on a USB_DEVICE page.
IPListItem Entry(const QString &instance, const QString &name, const QString &version = "V1")
{
    IPListItem item;
    item.InstanceName = instance;
    item.Name = name;
    item.GroupName = "Middlewares";
    item.Version = version;
    return item;
}

// What a page sends while the test looks on.
struct Traffic {
    // Each entry holds the semaphore names and whether they were granted (true) or withdrawn
    // (false), in the order sent. The instance name and the last argument of the status signal are
    // dropped.
    QList<QPair<QStringList, bool>> semaphores;
    QList<int> statuses;
    // The lambdas write through this, so the object must stay where it is while the page sends. It
    // records from its construction on: tests that prepare a page first and create the Traffic
    // afterwards do not see the earlier signals.
    explicit Traffic(Mid_ModeAndConfiguration *page)
    {
        QObject::connect(page, &Mid_ModeAndConfiguration::EnableSemaphore_To_OtherIP, page,
                         [this](QString, QStringList names, bool grant) { semaphores.append({names, grant}); });
        QObject::connect(page, &Mid_ModeAndConfiguration::SendIPStatusFlag, page,
                         [this](QString, IPSTATUS status, bool) { statuses.append(status); });
    }
};

QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// The middleware page: its mode area, the series rule, the tools, its element of the design file,
// both resets and the language switch, on small descriptions.
class TestMidPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;
    // Replaces the real message boxes for the length of a test. Without it a message or a reset
    // question would open a dialog and block the run.
    std::unique_ptr<RecordingMessageService> m_messages;

    // The caller owns the page; there is no parent widget to delete it. An empty name means the
    // description is called like the instance. The device name is series + "VGT7", so a test that
    // needs another device suffix calls the constructor itself.
    Mid_ModeAndConfiguration *Page(const QString &instance, const QString &name = QString(),
                                   const QString &series = "VN48C536E", const QString &version = "V1")
    {
        return new Mid_ModeAndConfiguration(series, series + "VGT7", Entry(instance, name.isEmpty() ? instance : name,
                                                                           version),
                                            XmlElementNode());
    }

    // The page's element as the design writer would put it into a file of its own.
    QString Save(Mid_ModeAndConfiguration *page, const QString &fileName = "design.VFBP")
    {
        // Opening with WriteOnly empties an existing file, so a second Save under the default name
        // replaces the first. A test that still needs the earlier file must pass another name.
        const QString path = m_dir->file(fileName);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&file);
        writer.writeStartDocument();
        writer.writeStartElement("Root");
        page->SaveMidConfig(&writer);
        writer.writeEndElement();
        writer.writeEndDocument();
        file.close();
        return path;
    }

    // Returns what the page wrote between the Root tags. QXmlStreamWriter closes an element
    // without content as <Root/>, so that text means the page wrote nothing and gives an empty
    // string. The 6 is the length of "<Root>".
    static QString Element(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(file.readAll());
        if (text.contains("<Root/>"))
            return QString();
        const int start = text.indexOf("<Root>") + 6;
        return text.mid(start, text.indexOf("</Root>") - start);
    }

    // Takes raw bytes and not a document, so that tests can also store XML that is not
    // well-formed. The file is closed when the local QFile goes out of scope, before the page
    // reads it.
    QString Write(const QString &fileName, const QByteArray &content)
    {
        const QString path = m_dir->file(fileName);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

private slots:
    // Runs before each test function and before each data row, so no row sees files, messages or
    // queued answers of another.
    void init()
    {
        SetUiLanguageFlag(0);
        m_dir.reset(new TempProgramDir);
        QVERIFY(m_dir->addFixture("middleware/VN48DB", "VN48DB"));
        m_messages.reset(new RecordingMessageService);
    }
    // Qt calls this after a failed test too. That is why tests may leave the language flag
    // changed: it is put back to 1 here in any case.
    void cleanup()
    {
        m_messages.reset();
        m_dir.reset();
        SetUiLanguageFlag(1);
    }

    void modeAreaFromTheDescription()
    {
        // This series is not in the removal condition of "Gone", so that group appears here;
        // groupRemovedOnTheSeries builds the same description for a series where it does not.
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("USB_DEVICE", "MODES"));
        QVERIFY(m_messages->messages.isEmpty());
        // Kernel (one item named like the group): a box; Class: a combo without the item removed
        // for the instance; Empty (no items): a box without signals or semaphores.
        const QList<ProCheckBox *> boxes = page->GetCheckBoxList();
        QStringList boxNames;
        for (const ProCheckBox *box : boxes)
            boxNames << box->Name;
        QCOMPARE(boxNames, (QStringList{"Kernel", "Empty", "Gone", "DeviceOnly"}));
        QCOMPARE(boxes.at(0)->Semaphores, (QStringList{"K_GROUP", "K_ITEM"}));
        QVERIFY(boxes.at(1)->Signals.isEmpty());
        QVERIFY(boxes.at(1)->Semaphores.isEmpty());
        QCOMPARE(page->GetComboBoxList().size(), 1);
        ProComboBox *combo = page->GetComboBoxList().first();
        // Index 0 is the page's own entry "Disable", so the items of the description start at
        // index 1. The entries are the texts shown to the user, with the item's name where no such
        // text is given.
        QCOMPARE(Items(combo), (QStringList{"Disable", "Communication", "HID"}));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->StoredText, QString("Disable"));
        QCOMPARE(page->ModeLabels().first()->text(), QString("Class"));
        // Rows 1 and 2 hold the first two groups; row 0 stays empty.
        QGridLayout *grid = page->ModeGrid();
        // Boxes sit in column 1 and combos in column 3. Row 0 is left empty, so a group's row is
        // its index plus 1.
        QCOMPARE(grid->itemAtPosition(1, 1)->widget(), static_cast<QWidget *>(boxes.at(0)));
        QCOMPARE(grid->itemAtPosition(2, 3)->widget(), static_cast<QWidget *>(combo));
        QVERIFY(!grid->itemAtPosition(0, 1));
        // Building selects nothing.
        QVERIFY(!page->IsMidUsed());
        QCOMPARE(page->GetIPStatus(), IP_NOT_CONFIGURED);
    }

    void groupRemovedOnTheSeries()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(
            new Mid_ModeAndConfiguration("VN48C570", "VN48C570VET7", Entry("USB_DEVICE", "MODES"), XmlElementNode()));
        QStringList boxNames;
        for (const ProCheckBox *box : page->GetCheckBoxList())
            boxNames << box->Name;
        QCOMPARE(boxNames, (QStringList{"Kernel", "Empty", "DeviceOnly"}));
        QVERIFY(m_messages->messages.isEmpty());
    }

    // All five rows must end the same way: one message and a page without controls. Names or
    // versions containing ".." and an empty version are treated like a description that does not
    // exist.
    void badDescriptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::newRow("missing") << "ABSENT" << "V1";
        QTest::newRow("malformed") << "BROKEN" << "V1";
        QTest::newRow("name leading out of the folder") << "../USB_DEVICE" << "V1";
        QTest::newRow("version leading out") << "USB_DEVICE" << "V1/../../x";
        QTest::newRow("no version") << "USB_DEVICE" << "";
    }
    // One box, a page without modes, and every operation safe.
    void badDescriptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("USB_DEVICE", name, "VN48C536E", version));
        QCOMPARE(m_messages->texts(), QStringList{"No Mode Settings!"});
        QVERIFY(page->GetCheckBoxList().isEmpty() && page->GetComboBoxList().isEmpty());
        QVERIFY(!page->ModeGrid());
        QVERIFY(page->ParamConfig() && page->ResetButton() && page->ParamTabWidget());
        // From here on each call meets a page without a mode grid, boxes or combos. The design
        // file even holds a mode for this instance; loading it still succeeds and selects nothing.
        // The last check shows that none of these calls repeats the message from construction.
        page->RetranslateUi();
        page->ShowPage();
        page->EnableSemaphore_From_OtherIP({"X"});
        page->RefreshModeParams();
        const QString saved = Save(page.get());
        QCOMPARE(Element(saved), QString());
        const QString design = Write("d.VFBP", "<Root><USB_DEVICE><Mode><ModeSub name=\"USB_DEVICE_FS1\" "
                                               "value=\"ITEM_A\"/></Mode></USB_DEVICE></Root>");
        QVERIFY(page->LoadMidConfig(design));
        page->AllConfigReset();
        QCOMPARE(page->GetIPStatus(), IP_NOT_CONFIGURED);
        QCOMPARE(m_messages->messages.size(), 1);
    }

    void seriesRule_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<bool>("used");
        // The box can still be ticked here, but the page does not count as used: the status stays
        // 1 and the reset button and the search tools stay hidden.
        QTest::newRow("LWIP on VN48C570 never") << "VN48C570" << "LWIP" << false;
        QTest::newRow("LWIP on VN48C536E") << "VN48C536E" << "LWIP" << true;
        QTest::newRow("FREERTOS on VN48C536E") << "VN48C536E" << "FREERTOS" << true;
    }
    void seriesRule()
    {
        QFETCH(QString, series);
        QFETCH(QString, instance);
        QFETCH(bool, used);
        if (series == "VN48C570")
            QVERIFY(m_dir->addFixture("middleware/VN48DB/device/VN48C536E/Peripherals/FREERTOS-V1.xml",
                                      "VN48DB/device/VN48C570/Peripherals/FREERTOS-V1.xml"));
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page(instance, instance, series));
        page->EnableSemaphore_From_OtherIP({"RTOS_ALLOWED"});   // the fixture's condition on the box
        Traffic traffic(page.get());
        page->GetCheckBoxList().first()->setChecked(true);
        QCOMPARE(page->IsMidUsed(), used);
        QCOMPARE(int(page->GetIPStatus()), used ? 2 : 1);
        // The mode slot reports once; each check of the parameter tab reports the same again.
        QVERIFY(!traffic.statuses.isEmpty());
        for (int status : qAsConst(traffic.statuses))
            QCOMPARE(status, used ? 2 : 1);
        // isVisibleTo() tells whether the widget would be visible if the page were shown, so the
        // page need not appear on screen. The reset button follows the page's use; the search
        // field, the advanced box and both tool bars also need the instance to be LWIP.
        QCOMPARE(page->ResetButton()->isVisibleTo(page.get()), used);
        QCOMPARE(page->SearchLineEdit()->isVisibleTo(page.get()), used && instance == "LWIP");
        QCOMPARE(page->ShowAdvancedCheckBox()->isVisibleTo(page.get()), used && instance == "LWIP");
        QCOMPARE(page->SearchToolBar()->isVisibleTo(page.get()), used && instance == "LWIP");
        QCOMPARE(page->ParamInfoToolBar()->isVisibleTo(page.get()), used && instance == "LWIP");
        // The box is enabled again once the change is through.
        QVERIFY(page->GetCheckBoxList().first()->isEnabled());
    }

    // From A (S1, S2) to B (S2, S3): S1 withdrawn first, then S3 granted; S2 stays.
    void comboSwitchWithdrawsThenGrants()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("USB_DEVICE"));
        Traffic traffic(page.get());
        ProComboBox *combo = page->GetComboBoxList().first();
        combo->setCurrentIndex(1);
        combo->setCurrentIndex(2);
        // Two changes give three messages: choosing the first item grants S1 and S2 together,
        // while the switch sends one withdrawal and one grant. S2 belongs to both items and must
        // not appear in the second or third message, or its receivers would see it go and come
        // back.
        QCOMPARE(traffic.semaphores.size(), 3);
        QCOMPARE(traffic.semaphores.at(0), qMakePair(QStringList{"S1", "S2"}, true));
        QCOMPARE(traffic.semaphores.at(1), qMakePair(QStringList{"S1"}, false));
        QCOMPARE(traffic.semaphores.at(2), qMakePair(QStringList{"S3"}, true));
        QCOMPARE(page->GetSemaphoreList(), (QStringList{"S2", "S3"}));
        // The model holds the item's Name, ITEM_B, and not the text shown in the combo, so the
        // selection does not depend on the language.
        QCOMPARE(page->ParamConfig()->GetModeValues(), (QList<DesignNameValue>{{"USB_DEVICE_FS1", "ITEM_B"}}));
        QVERIFY(page->IsMidUsed());
        // Back to "Disable": all of B's withdrawn; with no mode left the model keeps no
        // selection at all.
        combo->setCurrentIndex(0);
        QCOMPARE(traffic.semaphores.last(), qMakePair(QStringList{"S2", "S3"}, false));
        QVERIFY(page->GetSemaphoreList().isEmpty());
        QVERIFY(page->ParamConfig()->GetModeValues().isEmpty());
        QVERIFY(!page->IsMidUsed());
        // One status per change of the combo: used, still used, no longer used.
        QCOMPARE(traffic.statuses, (QList<int>{2, 2, 1}));
    }

    void receivedSemaphoreIsNotSentOn()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("FREERTOS"));
        Traffic traffic(page.get());
        ProCheckBox *box = page->GetCheckBoxList().first();
        // A semaphore from another page is noted in the page's list and in the box's own
        // ReceivedSemaphores, and cancelling removes it from both. The page sends out just what
        // its own selections grant, so no semaphore signal may appear in either direction.
        page->EnableSemaphore_From_OtherIP({"RTOS_ALLOWED"});
        QCOMPARE(page->GetSemaphoreList(), QStringList{"RTOS_ALLOWED"});
        QCOMPARE(box->ReceivedSemaphores, QStringList{"RTOS_ALLOWED"});
        page->CancelSemaphore_From_OtherIP({"RTOS_ALLOWED"});
        QVERIFY(page->GetSemaphoreList().isEmpty());
        QVERIFY(box->ReceivedSemaphores.isEmpty());
        QVERIFY(traffic.semaphores.isEmpty());
    }

    void resetButtonWidthByLanguage()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("FREERTOS"));
        QVERIFY(EnglishResetWidth(page->ResetButton()));
        // The button text comes from the translator, while the flag tells the page which language
        // is in use. Both must be set before RetranslateUi(), which brings text and width up to
        // date: 80 pixels in Chinese, at least 120 in English. The way back checks that the fixed
        // Chinese width does not stick.
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        QCoreApplication::installTranslator(&chinese);
        SetUiLanguageFlag(1);
        page->RetranslateUi();
        QCOMPARE(page->ResetButton()->text(), QString::fromUtf8("重置配置"));
        QCOMPARE(page->ResetButton()->width(), 80);
        QCoreApplication::removeTranslator(&chinese);
        SetUiLanguageFlag(0);
        page->RetranslateUi();
        QVERIFY(EnglishResetWidth(page->ResetButton()));
    }

    void configurationHeaderTogglesTheArea()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("FREERTOS"));
        // isVisible() is true only when all parents are shown as well, so without show() the first
        // check would fail whatever the header does. The reset button's parent is the area that
        // folds.
        page->show();
        QWidget *content = page->ResetButton()->parentWidget();
        QVERIFY(content->isVisible());
        page->Configiguration_PushButton_Clicked();
        QVERIFY(!content->isVisible());
        page->Configiguration_PushButton_Clicked();
        QVERIFY(content->isVisible());
    }

    void nothingSelectedWritesNothing_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::newRow("USB on Disable") << "USB_DEVICE";
        QTest::newRow("FREERTOS unticked") << "FREERTOS";
    }
    void nothingSelectedWritesNothing()
    {
        QFETCH(QString, instance);
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page(instance));
        // The selection is made and taken back, which is a stronger case than an untouched page:
        // nothing of the earlier choice may remain in the model and end up in the file.
        if (!page->GetComboBoxList().isEmpty()) {
            page->GetComboBoxList().first()->setCurrentIndex(1);
            page->GetComboBoxList().first()->setCurrentIndex(0);
        } else {
            page->GetCheckBoxList().first()->setChecked(true);
            page->GetCheckBoxList().first()->setChecked(false);
        }
        QCOMPARE(Element(Save(page.get())), QString());
        QVERIFY(!page->HasModeSelected());
    }

    void tickedBoxWritesOnlyItsMode()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("FREERTOS"));
        page->EnableSemaphore_From_OtherIP({"RTOS_ALLOWED"});
        page->GetCheckBoxList().first()->setChecked(true);
        // A used page has its one default task.
        QCOMPARE(Element(Save(page.get())),
                 QString("<FREERTOS><Mode><ModeSub name=\"FREERTOS\" value=\"TRUE\"/></Mode><Tasks><ParametersGroup>"
                         "<ParametersSub name=\"TaskName\" value=\"task01\"/><ParametersSub name=\"TaskPriority\" "
                         "value=\"0\"/></ParametersGroup></Tasks></FREERTOS>"));
        // Without a writer the call reports failure by returning false, even though this page has
        // something to save.
        QVERIFY(page->SaveMidConfig(nullptr) == false);
    }

    // A combo is saved by the item's Name and reopens on that item in the other language.
    void comboByNameInEitherLanguage()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("USB_DEVICE"));
        // Index 2 is the second item, saved as ITEM_B. In the file the combo's pair comes before
        // the ticked box, whatever the order in which they were set.
        page->GetComboBoxList().first()->setCurrentIndex(2);
        page->GetCheckBoxList().first()->setChecked(true);
        const QString path = Save(page.get());
        QCOMPARE(Element(path), QString("<USB_DEVICE><Mode><ModeSub name=\"USB_DEVICE_FS1\" value=\"ITEM_B\"/>"
                                        "<ModeSub name=\"Plain\" value=\"TRUE\"/></Mode></USB_DEVICE>"));
        SetUiLanguageFlag(1);
        std::unique_ptr<Mid_ModeAndConfiguration> reopened(Page("USB_DEVICE"));
        Traffic traffic(reopened.get());
        QVERIFY(reopened->LoadMidConfig(path));
        ProComboBox *combo = reopened->GetComboBoxList().first();
        QCOMPARE(combo->currentText(), QString("乙类"));
        QCOMPARE(combo->StoredText, QString("乙类"));
        QVERIFY(reopened->GetCheckBoxList().first()->isChecked());
        QVERIFY(reopened->IsMidUsed());
        // Loading restores a combo and a box, yet the status is sent once, not once for each
        // control.
        QCOMPARE(traffic.statuses, QList<int>{2});
        QCOMPARE(reopened->GetSemaphoreList(), (QStringList{"S2", "S3"}));
        // In the model a ticked box carries its group's name as its value, whereas the file has
        // "TRUE" for it. A comparison between model and file has to allow for this.
        QCOMPARE(reopened->ParamConfig()->GetModeValues(),
                 (QList<DesignNameValue>{{"USB_DEVICE_FS1", "ITEM_B"}, {"Plain", "Plain"}}));
        // Written back the same way.
        QCOMPARE(Element(Save(reopened.get(), "again.VFBP")), Element(path));
    }

    // A combo value the box does not offer leaves the box on "Disable"; the model still holds a
    // choice for its group, as after the user picked "Disable".
    void comboItemNotOfferedKeepsItsGroupChoice()
    {
        const QString path = Write("d.VFBP", "<Root><USB_DEVICE><Mode>"
                                             "<ModeSub name=\"USB_DEVICE_FS1\" value=\"ITEM_Z\"/>"
                                             "<ModeSub name=\"Plain\" value=\"TRUE\"/></Mode></USB_DEVICE></Root>");
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("USB_DEVICE"));
        QVERIFY(page->LoadMidConfig(path));
        QCOMPARE(page->GetComboBoxList().first()->currentIndex(), 0);
        QVERIFY(page->GetCheckBoxList().first()->isChecked());
        // The group's entry stays with an empty value because another mode, "Plain", is still
        // selected. With no mode left the model would hold no entries at all, as
        // comboSwitchWithdrawsThenGrants shows.
        QCOMPARE(page->ParamConfig()->GetModeValues(),
                 (QList<DesignNameValue>{{"USB_DEVICE_FS1", ""}, {"Plain", "Plain"}}));
    }

    void unknownGroupIgnoredAndParametersKept()
    {
        // The design holds a mode of an unknown group, a task without a priority, two Tasks
        // elements and a second FREERTOS element. Each of these is handled by a rule that the
        // checks below cover.
        const QString path = Write("d.VFBP",
                                   "<Root><FREERTOS><Mode><ModeSub name=\"Gone\" value=\"TRUE\"/>"
                                   "<ModeSub name=\"FREERTOS\" value=\"TRUE\"/></Mode>"
                                   "<Parameters><ParametersSub name=\"configTICK_RATE_HZ\" value=\"500\"/></Parameters>"
                                   "<Tasks><ParametersGroup><ParametersSub name=\"TaskName\" value=\"one\"/>"
                                   "<ParametersSub name=\"TaskPriority\" value=\"2\"/></ParametersGroup></Tasks>"
                                   "<Tasks><ParametersGroup><ParametersSub name=\"TaskName\" value=\"two\"/>"
                                   "</ParametersGroup></Tasks></FREERTOS>"
                                   "<FREERTOS><Mode><ModeSub name=\"FREERTOS\" value=\"TRUE\"/></Mode>"
                                   "<Queues><ParametersGroup><ParametersSub name=\"Q\" value=\"x\"/></ParametersGroup>"
                                   "</Queues></FREERTOS></Root>");
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("FREERTOS"));
        // The tables of the listed keys, heap usage first whatever the list's order.
        QList<FreeRTOSTablePage *> pages = page->FreeRTOSPages();
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(0)->GetParameterTabName().TabKey, QString("HeapUsage"));
        QCOMPARE(pages.at(1)->GetParameterTabName().TabKey, QString("Tasks"));
        QVERIFY(page->LoadMidConfig(path));
        QVERIFY(page->GetCheckBoxList().first()->isChecked());
        // The file sets one parameter but the list has two. When the page is saved at the end,
        // just the one set in the file is written.
        QCOMPARE(page->GetParamList().size(), 2);
        QCOMPARE(page->ParamConfig()->GetParamByName("configTICK_RATE_HZ").CurrentValue, QString("500"));
        // Two table elements inside the first page element are both read; the second page
        // element is not.
        QCOMPARE(page->ReadTableRows(path, "Tasks").size(), 2);
        QVERIFY(page->ReadTableRows(path, "Queues").isEmpty());
        // The elements passed on the way to the page's own go to the debug output.
        const QString later = Write("later.VFBP", "<Root><GPIO/><FREERTOS/></Root>");
        // Must be registered before the call that prints. Qt Test also fails the test if an
        // announced message does not arrive, so these lines check the output and do not merely
        // hide it.
        QTest::ignoreMessage(QtDebugMsg, "GPIO");
        QTest::ignoreMessage(QtDebugMsg, "FREERTOS");
        QVERIFY(page->ReadTableRows(later, "Tasks").isEmpty());
        // What the snapshot and the report read: the page's use, modes, parameters and tables.
        const DesignPageRecord record = page->PlainRecord();
        QCOMPARE(record.kind, DesignPageKind::Middleware);
        QCOMPARE(record.page.InstanceName, QString("FREERTOS"));
        QVERIFY(record.page.Enabled);
        QCOMPARE(record.page.Modes, (QList<ModeSelection>{{"FREERTOS", "FREERTOS"}}));
        QCOMPARE(record.page.Parameters.size(), 2);
        // Two tables for three tabs: heap usage is not among them but has its own field in the
        // record. The second table is present although it has no rows.
        QCOMPARE(record.page.Tables.size(), 2);
        QCOMPARE(record.page.Tables.at(0).first, QString("Tasks"));
        QCOMPARE(record.page.Tables.at(0).second.size(), 2);
        QCOMPARE(record.page.Tables.at(0).second.at(0).at(1).CurrentValue, QString("2"));
        QVERIFY(record.page.Tables.at(1).second.isEmpty());
        // Writing tidies the input: the unknown mode is gone, both Tasks elements are merged into
        // one with two groups, and the second task receives the priority 0 that its row lacked.
        QCOMPARE(Element(Save(page.get())),
                 QString("<FREERTOS><Mode><ModeSub name=\"FREERTOS\" value=\"TRUE\"/></Mode>"
                         "<Parameters><ParametersSub name=\"configTICK_RATE_HZ\" value=\"500\"/></Parameters>"
                         "<Tasks><ParametersGroup><ParametersSub name=\"TaskName\" value=\"one\"/>"
                         "<ParametersSub name=\"TaskPriority\" value=\"2\"/></ParametersGroup>"
                         "<ParametersGroup><ParametersSub name=\"TaskName\" value=\"two\"/>"
                         "<ParametersSub name=\"TaskPriority\" value=\"0\"/></ParametersGroup>"
                         "</Tasks></FREERTOS>"));
    }

    void unreadableDesignRestoresNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The closing Root tag is missing, but the mode pair before the error is complete. It must
        // not be applied: a design that breaks off later restores nothing of what was read before.
        QTest::newRow("malformed") << QByteArray("<Root><USB_DEVICE><Mode><ModeSub name=\"USB_DEVICE_FS1\" "
                                                 "value=\"ITEM_A\"/></Mode></USB_DEVICE>");
        QTest::newRow("no mode pair") << QByteArray("<Root><USB_DEVICE><Parameters><ParametersSub name=\"P\" "
                                                    "value=\"1\"/></Parameters></USB_DEVICE></Root>");
        // The value is compared with case, so "true" does not tick the box.
        QTest::newRow("box value not TRUE") << QByteArray("<Root><USB_DEVICE><Mode><ModeSub name=\"Plain\" "
                                                          "value=\"true\"/></Mode></USB_DEVICE></Root>");
    }
    void unreadableDesignRestoresNothing()
    {
        QFETCH(QByteArray, content);
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("USB_DEVICE"));
        Traffic traffic(page.get());
        // The return value is true even though nothing is restored, so a caller cannot tell from
        // it whether the page was filled. The parameter P is dropped as well when no mode is
        // selected.
        QVERIFY(page->LoadMidConfig(Write("d.VFBP", content)));
        QVERIFY(!page->HasModeSelected());
        QVERIFY(!page->IsMidUsed());
        QVERIFY(page->GetParamList().isEmpty());
        QVERIFY(traffic.semaphores.isEmpty());
    }

    void objectTablesReachEveryTabAndTheRecord()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("FREERTOS"));
        const QString path = Write("d.VFBP", "<Root><FREERTOS><Mode><ModeSub name=\"FREERTOS\" value=\"TRUE\"/></Mode>"
                                             "<Parameters><ParametersSub name=\"P\" value=\"7\"/></Parameters>"
                                             "<Tasks><ParametersGroup><ParametersSub name=\"TaskName\" value=\"one\"/>"
                                             "</ParametersGroup></Tasks></FREERTOS></Root>");
        QVERIFY(page->LoadMidConfig(path));
        QCOMPARE(page->GetTaskList().size(), 1);
        QVERIFY(page->GetQueueList().isEmpty());
        // The first entry here is the task tab, unlike FreeRTOSPages(), whose first entry is the
        // heap usage tab.
        FreeRTOSTablePage *tasks = page->FreeRTOSTablePages().first();
        // A name another tab takes reaches the task tab through the page.
        page->ReceiveAddOrDelAllEditName("Queues", "shared", true);
        QVERIFY(tasks->GetAllEditNames().contains("shared"));
        page->ReceiveAddOrDelAllEditName("Queues", "shared", false);
        QVERIFY(!tasks->GetAllEditNames().contains("shared"));
        const DesignPageRecord record = page->PlainRecord();
        // The heap usage row is not stored in the design: it is built from the task, with the kind
        // of object in cell 0 and its name in cell 1.
        QCOMPARE(record.page.HeapUsage.size(), 1);
        QCOMPARE(record.page.HeapUsage.first().at(0).CurrentValue, QString("Tasks"));
        QCOMPARE(record.page.HeapUsage.first().at(1).CurrentValue, QString("one"));
    }

    void storedTasksWithBadCellsAreNamedForTheOpeningMessage()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("FREERTOS"));
        const QString path = Write("d.VFBP", "<Root><FREERTOS><Mode><ModeSub name=\"FREERTOS\" value=\"TRUE\"/></Mode>"
                                             "<Parameters><ParametersSub name=\"P\" value=\"7\"/></Parameters>"
                                             "<Tasks><ParametersGroup><ParametersSub name=\"TaskName\" value=\"2nd task\"/>"
                                             "<ParametersSub name=\"TaskPriority\" value=\"3\"/></ParametersGroup>"
                                             "<ParametersGroup><ParametersSub name=\"TaskName\" value=\"kept\"/>"
                                             "<ParametersSub name=\"TaskPriority\" value=\"12\"/></ParametersGroup>"
                                             "</Tasks></FREERTOS></Root>");
        QVERIFY(page->LoadMidConfig(path));
        const QList<QList<RefParameter>> tasks = page->GetTaskList();
        QCOMPARE(tasks.size(), 2);
        // Each bad cell is replaced alone and the rest of its row is kept: the first task loses
        // its name but keeps priority 3, the second keeps its name but its priority 12 becomes 0.
        QCOMPARE(tasks.at(0).at(0).CurrentValue, QString("task01"));
        QCOMPARE(tasks.at(0).at(1).CurrentValue, QString("3"));
        QCOMPARE(tasks.at(1).at(0).CurrentValue, QString("kept"));
        QCOMPARE(tasks.at(1).at(1).CurrentValue, QString("0"));
        // Named in the window's one message after opening, not in one of the page's own; taken once.
        QVERIFY(m_messages->messages.isEmpty());
        // The joined text must name both old values, so that the user learns what was replaced.
        // Taking the list empties it, and a second call returns nothing.
        const QString replaced = page->TakeReplacedOnOpen().join('\n');
        QVERIFY2(replaced.contains("2nd task") && replaced.contains("12"), qPrintable(replaced));
        QVERIFY(page->TakeReplacedOnOpen().isEmpty());
    }

    void cancelledResetChangesNothing()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("FREERTOS"));
        const QString path = Write("d.VFBP", "<Root><FREERTOS><Mode><ModeSub name=\"FREERTOS\" value=\"TRUE\"/></Mode>"
                                             "<Parameters><ParametersSub name=\"P\" value=\"7\"/></Parameters>"
                                             "<Tasks><ParametersGroup><ParametersSub name=\"TaskName\" value=\"a\"/>"
                                             "</ParametersGroup></Tasks></FREERTOS></Root>");
        QVERIFY(page->LoadMidConfig(path));
        const QString before = Element(Save(page.get()));
        // The answer must be queued before the slot runs, because the slot asks at once and takes
        // the next answer from the queue. The saved text from before and after is compared, which
        // covers modes, parameters and tables together.
        m_messages->answers.enqueue(QMessageBox::Cancel);
        page->ResetConfigurationClickedSlot();
        QCOMPARE(m_messages->texts().last(),
                 QString("The current configuration will be reset. Please confirm whether to continue?"));
        QCOMPARE(Element(Save(page.get())), before);
        // "Yes" keeps the mode and empties the tables, but for the one default task.
        m_messages->answers.enqueue(QMessageBox::Yes);
        page->ResetConfigurationClickedSlot();
        QVERIFY(page->IsMidUsed());
        QCOMPARE(page->GetTaskList().size(), 1);
        // The stored task was called "a", so finding task01 shows that the row was replaced by the
        // default one and not merely kept.
        QCOMPARE(page->GetTaskList().first().first().CurrentValue, QString("task01"));
    }

    void designResetLeavesThePageAsBuilt()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("USB_DEVICE"));
        Traffic traffic(page.get());
        page->GetComboBoxList().first()->setCurrentIndex(1);
        page->GetCheckBoxList().first()->setChecked(true);
        page->EnableSemaphore_From_OtherIP({"CAN1_USED"});
        // Unlike ResetConfigurationClickedSlot(), which keeps the mode, this also clears the
        // selection. Semaphores received from other pages go too: CAN1_USED, which no control of
        // this page granted, must be gone from the list and from the combo.
        page->AllConfigReset();
        QCOMPARE(page->GetComboBoxList().first()->currentIndex(), 0);
        QCOMPARE(page->GetComboBoxList().first()->StoredText, QString("Disable"));
        QVERIFY(page->GetComboBoxList().first()->ReceivedSemaphores.isEmpty());
        QVERIFY(!page->GetCheckBoxList().first()->isChecked());
        QVERIFY(page->GetSemaphoreList().isEmpty());
        QVERIFY(page->ParamConfig()->GetModeValues().isEmpty());
        QVERIFY(!page->IsMidUsed());
        QCOMPARE(traffic.statuses.last(), 1);
        QVERIFY(!page->ResetButton()->isVisibleTo(page.get()));
        QCOMPARE(Element(Save(page.get())), QString());
    }

    // After Chinese and back every text reads as after construction, and the chosen item stays.
    void languageSwitchAndBack()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> page(Page("USB_DEVICE"));
        ProComboBox *combo = page->GetComboBoxList().first();
        ProCheckBox *box = page->GetCheckBoxList().first();
        combo->setCurrentIndex(1);
        const QStringList items = Items(combo);
        const QString label = page->ModeLabels().first()->text();
        const QString boxText = box->text();

        // Just the flag changes here and no translator is installed. So the texts from the
        // description switch, while "Disable" stays as it is in the expected list.
        SetUiLanguageFlag(1);
        page->RetranslateUi();
        QCOMPARE(Items(combo), (QStringList{"Disable", "甲类", "乙类"}));
        QCOMPARE(page->ModeLabels().first()->text(), QString("FS1 外设的类"));
        // No UserNameCH: the group's Name.
        QCOMPARE(box->text(), QString("Plain"));
        // StoredText holds the text on display and not the item's name, so it must be renewed
        // together with the entries. Otherwise it would still read "Class A" and match no entry of
        // the Chinese list.
        QCOMPARE(combo->StoredText, QString("甲类"));

        SetUiLanguageFlag(0);
        page->RetranslateUi();
        QCOMPARE(Items(combo), items);
        QCOMPARE(page->ModeLabels().first()->text(), label);
        QCOMPARE(box->text(), boxText);
        // Refilling the entries must not move the selection or fall back to "Disable": the first
        // item was chosen before both switches and is still chosen now.
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(combo->StoredText, QString("Class A"));
        QCOMPARE(page->TitleLabel()->text(), QString("USB_DEVICE Mode and Configuration"));
    }

    void lwipKeepsTheChecksumOfTheLastPeripheralList()
    {
        std::unique_ptr<Mid_ModeAndConfiguration> lwip(Page("LWIP"));
        std::unique_ptr<Mid_ModeAndConfiguration> usb(Page("USB_DEVICE"));
        RefParameter checksum;
        checksum.Name = "Hardware_Checksum";
        checksum.CurrentValue = "TRUE";
        lwip->SetOtherIPParamList({checksum}, "EMAC");
        // The same list is sent a second time on purpose: the semaphore must still be in the
        // page's list just once, so that the single FALSE below is enough to remove it.
        lwip->SetOtherIPParamList({checksum}, "EMAC");
        usb->SetOtherIPParamList({checksum}, "EMAC");
        // The name is put together from the sender "EMAC", the parameter and "_Enable". The USB
        // page receives the same list and must not react to it.
        QCOMPARE(lwip->GetSemaphoreList(), QStringList{"EMAC_Hardware_Checksum_Enable"});
        QVERIFY(usb->GetSemaphoreList().isEmpty());
        checksum.CurrentValue = "FALSE";
        lwip->SetOtherIPParamList({checksum}, "EMAC");
        QVERIFY(lwip->GetSemaphoreList().isEmpty());
        // Parameters of another middleware page are kept in a list of their own and passed on to
        // the parameter area, apart from those of the peripherals.
        lwip->SetOtherMidParamList({checksum}, "FREERTOS");
        QCOMPARE(lwip->ParamConfig()->GetOtherMidParamList().size(), 1);
    }
};

FORGE_TEST_CLASS(TestMidPage)
#include "tst_MidPage.moc"
