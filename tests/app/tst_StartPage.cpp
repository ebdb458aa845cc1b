/*
 * Drives the start page of the program in temporary surroundings and reads back what its widgets,
 * the language flag and the settings file then hold. A StartPageFixture comes first and supplies
 * the program folder, the translator and, unless told otherwise, a small device catalogue. The
 * window is then built directly, mostly through startEnglish, or by ProgramStart where start-up
 * itself is under test. Input reaches the page through its widgets, found by object name or
 * through Chooser(). UiLanguageFlag and config.xml are shared by the page and the configuration
 * window, so settings must be written before the window is built and the fixture must outlive it.
 */
#include "ParentChanges.h"
#include "StartPageFixture.h"
#include "TestHttpsServer.h"
#include "TestRegistry.h"
#include "services/ForgeResources.h"

#include "app/AppVersion.h"
#include "app/DeviceChooser.h"
#include "app/InterfaceLanguage.h"
#include "app/MainWindow.h"
#include "app/New_Design_Select.h"
#include "app/ProgramStart.h"
#include "app/FormConfiguration.h"
#include "widgets/CustomComboBox1.h"
#include "widgets/CustomQTextBrowser.h"
#include "widgets/WidgetStyles.h"
#include "chipdb/ChipDatabaseReader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QFontDatabase>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

namespace {
// Keeps list order and duplicates, so one comparison with an expected list checks count, order and
// text together. A box without entries gives an empty list.
QStringList items(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The text starts out null, so a key the reader does not fill in comes back as an empty string and
// fails a comparison with the expected setting.
QString readConfig(const QString &key)
{
    QString value;
    ChipDatabaseReader::ReadConfigValue(AppPaths::configFile(), key, value);
    return value;
}

// Asks for the settings file first and then writes the one key into it. For a setting to count at
// start-up, this has to run before the window or ProgramStart is built.
void writeConfig(const QString &key, const QString &value)
{
    ChipDatabaseReader::CreateConfigFile(AppPaths::configFile());
    ChipDatabaseReader::WriteConfigValue(AppPaths::configFile(), key, value);
}

// Start-up as main does it, in English.
std::unique_ptr<MainWindow> startEnglish(StartPageFixture &fx)
{
    // The window is complete before it learns its language, and receives the translator by
    // address. Callers therefore declare the fixture before the window: locals are destroyed in
    // reverse order, so the translator goes last.
    auto window = std::make_unique<MainWindow>();
    window->SetLanguage(0);
    window->SetTranslator(&fx.translator);
    return window;
}
// Shows the page and types into the device search; returns the completer's pop-up.
QAbstractItemView *typeIntoSearch(MainWindow &window, const QString &text)
{
    // The window must be visible before its line edit can take the focus. Real key clicks are used
    // because a completer opens its pop-up for edited text, which setting the text from code would
    // not trigger. The pop-up returned belongs to the completer; callers must not delete it.
    window.show();
    QLineEdit *edit = window.Chooser()->Query_ComboBox->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, text);
    return window.Chooser()->Query_ComboBox->completer()->popup();
}
} // namespace

// QtTest runs each private slot as a case of its own, and a slot ending in _data supplies the rows
// for the slot of the same name without the ending. The class has no fields: a case sets up
// whatever it needs as locals, and their order of declaration decides what is torn down first.
class TestStartPage : public QObject
{
    Q_OBJECT
private slots:
    // In the rows, language 0 is English and 1 is Chinese, and an empty setting stands for a
    // missing key. A setting counts only when it matches exactly; otherwise the locale decides,
    // and a Chinese one gives 1 whatever its territory.
    void startupLanguage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("UI_EN on a Chinese system") << "UI_EN" << "zh_CN" << 0;
        QTest::newRow("UI_CH on an English system") << "UI_CH" << "en_US" << 1;
        QTest::newRow("no key, simplified Chinese") << "" << "zh_CN" << 1;
        QTest::newRow("no key, traditional Chinese") << "" << "zh_TW" << 1;
        QTest::newRow("no key, English") << "" << "en_GB" << 0;
        QTest::newRow("no key, German") << "" << "de_DE" << 0;
        QTest::newRow("other letter case follows the locale") << "ui_en" << "zh_HK" << 1;
        QTest::newRow("trailing blank follows the locale") << "UI_CH " << "en_US" << 0;
    }
    // Checks the rule twice: on the bare values, then through a settings file. The row "UI_CH "
    // with en_US expects 0 both times, so the blank must survive writing and reading; trimmed on
    // the way, it would match UI_CH and give 1.
    void startupLanguage()
    {
        QFETCH(QString, setting);
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(InterfaceLanguage::FromSetting(setting, QLocale(locale)), language);

        TempProgramDir dir;
        // An empty setting writes no file at all, so these rows also cover start-up in a folder
        // without settings.
        if (!setting.isEmpty())
            writeConfig("Language", setting);
        QCOMPARE(InterfaceLanguage::AtStartup(QLocale(locale)), language);
    }

    // Setting the language at start-up must move the language box without being taken for a user's
    // choice, which would store it. languageChangeRetranslatesAndIsStored covers the other side,
    // where changing the box does write the file.
    void startingNeverWritesTheSettingsFile()
    {
        StartPageFixture fx;
        QCOMPARE(InterfaceLanguage::AtStartup(QLocale("en_US")), 0);
        // Chinese comes first, so the second window starts while the global flag still holds 1 and
        // has to bring it back to 0.
        for (int language : {1, 0}) {
            MainWindow window;
            window.setWindowTitle(AppVersion::Title());
            window.SetLanguage(language);
            window.SetTranslator(&fx.translator);
            window.show();
            QCOMPARE(window.findChild<QComboBox *>("Language_ComboBox")->currentIndex(), language);
            QCOMPARE(UiLanguageFlag, language);
        }
        // Looked at after both windows are gone, so a write on closing would be noticed as well.
        QVERIFY(!QFile::exists(fx.dir.file("config.xml")));
        QCOMPARE(AppVersion::Title(), QString("VN48 Forge Board V1.2.00"));
    }

    // Supplies startsInTheLanguageOfTheSettings, which stands after the font test below. Each row
    // pairs a stored setting with the first product line's name and the help page that belong to
    // that language.
    void startsInTheLanguageOfTheSettings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("productLine");
        QTest::addColumn<QString>("helpPage");
        QTest::newRow("English") << "UI_EN" << "High performance" << "VN48C536E_Info_EN.htm";
        QTest::newRow("Chinese") << "UI_CH" << QString::fromUtf8("高性能系列") << "VN48C536E_Info_CH.htm";
    }
    // The path main takes (the other tests build the start page without it): with the system's
    // font configuration loading on a helper thread, the start page waits for it, then has the
    // system's fonts and shows; its pictures read with the image plugins loading on another
    // helper thread meanwhile (the icon file needs one of them).
    void startPageWaitsForTheFontsLoadedAhead()
    {
        // The order matters: the fixture sets up the surroundings, the font loading is started
        // next, and only then is the start page built, so that its construction meets a load
        // already begun.
        StartPageFixture fx;
        ProgramStart::LoadFontsAhead();
        ProgramStart start;
        // The family has to be installed on the machine running the tests; it shows that the font
        // list holds the system's fonts and is not empty.
        QVERIFY(QFontDatabase().families().contains("DejaVu Sans"));
        // Icons have no equality operator, so their available sizes are compared instead.
        QCOMPARE(QApplication::windowIcon().availableSizes(),
                 QIcon(QString::fromLatin1(ForgeResources::AppIconPath)).availableSizes());
        // Guards the comparison before it: an icon file that could not be read would give two
        // empty lists, which are equal.
        QVERIFY(!QApplication::windowIcon().availableSizes().isEmpty());
        start.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&start.Window()));
    }

    // The page is built in the language it shows: the help pane is given that language's page
    // only, and the product-line box's smallest width is the one its own names give (built in
    // the other language first, it kept that language's width and cut longer names).
    void startsInTheLanguageOfTheSettings()
    {
        // The setting is stored before ProgramStart is built, because the language has to be known
        // while the page is being made, not applied to it afterwards.
        QFETCH(QString, setting);
        QFETCH(QString, productLine);
        QFETCH(QString, helpPage);
        StartPageFixture fx;
        writeConfig("Language", setting);
        ProgramStart start;
        MainWindow &window = start.Window();
        DeviceChooser *c = window.Chooser();
        QCOMPARE(c->ProductLine_ComboBox->itemText(0), productLine);
        QVERIFY(c->CurrentHelpPage().endsWith(helpPage));
        // A text browser records the pages it leaves. A help page loaded first in the other
        // language would show here as a history of one, even though the final page is right.
        QCOMPARE(c->SerialInfo_TextBrowser->backwardHistoryCount(), 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The hint is taken before and after NoticeStyleSheet. A width left over from names the
        // box held earlier would make the two differ.
        const QSize smallest = c->ProductLine_ComboBox->minimumSizeHint();
        WidgetStyles::NoticeStyleSheet(c->ProductLine_ComboBox);
        QCOMPARE(smallest, c->ProductLine_ComboBox->minimumSizeHint());
    }

    // Moved into the scroll area's content after they were built, the rows were styled a second
    // time with everything in them.
    void pageIsBuiltWhereItStays()
    {
        // The recorder has to exist before the window, since the parent changes of interest happen
        // during construction.
        StartPageFixture fx;
        ParentChanges changes;
        MainWindow window;
        // The title label serves as the way in: its parent is the widget that holds the page. A
        // scroll area puts its content inside a viewport, so the scroll area itself is two parents
        // further up.
        QWidget *content = window.findChild<QLabel *>("Title_Label")->parentWidget();
        QVERIFY(qobject_cast<QScrollArea *>(content->parentWidget()->parentWidget()));
        QList<QWidget *> page;
        // Takes the content's direct children and everything below them, but not the content
        // widget, which does get a new parent when the scroll area adopts it.
        for (QWidget *w : content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            page << w << w->findChildren<QWidget *>();
        // Keeps the loop below from passing on a page that was found empty or nearly so.
        QVERIFY(page.size() > 30);
        // A widget made with its parent is told once, when it is made.
        for (QWidget *w : qAsConst(page))
            QVERIFY2(changes.moved.count(w) <= 1, qPrintable(w->objectName() + " " + w->metaObject()->className()));
        QVERIFY(window.findChild<QGroupBox *>("NewDesign_GroupBox")->parentWidget() == content);
    }

    // Each row names the stored start language and the language box indexes chosen after it. The
    // last row goes there and back, which catches a width that grows for one language and never
    // returns.
    void productLineWidthFollowsTheLanguageSwitch_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("switches");
        QTest::newRow("English, then Chinese") << "UI_EN" << QList<int>{1};
        QTest::newRow("Chinese, then English") << "UI_CH" << QList<int>{0};
        QTest::newRow("English, Chinese, English") << "UI_EN" << QList<int>{1, 0};
    }
    // After a switch the box is as wide as at a start in the new language.
    void productLineWidthFollowsTheLanguageSwitch()
    {
        // The expected size is measured from a real start and not written as a number, since it
        // depends on the fonts and style of the machine. For the first row the last switch is 1,
        // so the reference starts in Chinese; the program under test starts in English, switches
        // to 1 and must report the same size.
        QFETCH(QString, setting);
        QFETCH(QList<int>, switches);
        StartPageFixture fx;
        // Overwrites the stored language on each call, so the second start is not affected by the
        // reference's setting. The caller owns the program returned.
        const auto startedIn = [&fx](const QString &language) {
            writeConfig("Language", language);
            auto start = std::make_unique<ProgramStart>();
            start->Window().show();
            return start;
        };
        const int last = switches.last();
        QSize expected;
        {
            // The reference exists only inside this block and is destroyed before the program
            // under test is built; just its size is carried over.
            auto reference = startedIn(InterfaceLanguage::SettingText(last));
            QVERIFY(QTest::qWaitForWindowExposed(&reference->Window()));
            expected = reference->Window().Chooser()->ProductLine_ComboBox->minimumSizeHint();
        }
        auto start = startedIn(setting);
        QVERIFY(QTest::qWaitForWindowExposed(&start->Window()));
        auto *language = start->Window().findChild<QComboBox *>("Language_ComboBox");
        for (int to : switches)
            language->setCurrentIndex(to);
        QCOMPARE(UiLanguageFlag, last);
        QCOMPARE(start->Window().Chooser()->ProductLine_ComboBox->minimumSizeHint(), expected);
    }

    // A page just built, before start-up sets its language, carries its texts.
    void pageHasItsTextsFromConstruction()
    {
        // Neither SetLanguage nor SetTranslator is called here, unlike in startEnglish, so the
        // texts checked can come only from the constructor.
        StartPageFixture fx;
        MainWindow window;
        auto text = [&window](const char *name) { return window.findChild<QPushButton *>(name)->text(); };
        QCOMPARE(text("NewDisplay_PushButton"), QString("Start a new Design"));
        QCOMPARE(text("OpenDisplay_PushButton"), QString("Open an Existing Design"));
        QCOMPARE(text("ListDisplay_PushButton"), QString("Recent Designs"));
        QCOMPARE(text("NewDesign_PushButton"), QString("New"));
        QCOMPARE(text("OpenDesign_PushButton"), QString("Open"));
        // Labels are looked up by their text, so the check does not depend on their object names
        // or their place on the page.
        QStringList labels;
        for (const QLabel *label : window.findChildren<QLabel *>())
            labels << label->text();
        for (const char *caption : {"Language:", "a saved .VFBP file to continue your design.", "Device:", "SRAM:"})
            QVERIFY2(labels.contains(caption), caption);
        // The filter matches part of a text, so the rest of the welcome sentence may change; the
        // count also rules out a second welcome label.
        QVERIFY(labels.filter("Welcome! To get started").size() == 1);
    }

    void opensOnTheFirstDeviceOfTheCatalogue()
    {
        // The expected names and values come from the fixture's catalogue. The page must fill the
        // whole chain from product line to series, device and data lines without any user action.
        StartPageFixture fx;
        auto window = startEnglish(fx);
        DeviceChooser *c = window->Chooser();
        QCOMPARE(items(c->ProductLine_ComboBox), QStringList({"High performance", "Value line", "Nothing yet"}));
        QCOMPARE(items(c->MCUSerial_ComboBox), QStringList({"VN48C536E", "VN48C570"}));
        QCOMPARE(items(c->Device_ComboBox), QStringList({"VN48C536ECGT7", "VN48C536ERCT7"}));
        QCOMPARE(c->Package_LineEdit->text(), QString("LQFP48"));
        QCOMPARE(c->Flash_LineEdit->text(), QString("256 KB"));
        QCOMPARE(c->SRAM_LineEdit->text(), QString("Default: 96 KB    Max: 224 KB"));
        QCOMPARE(c->Core_LineEdit->text(), QString("ARM Cortex-M4"));
        QCOMPARE(c->Frequency_LineEdit->text(), QString("240 MHz"));
        QVERIFY(!c->Package_LineEdit->isEnabled());
        // The search starts empty and lists every device name in character order.
        QCOMPARE(c->Query_ComboBox->currentText(), QString());
        // VN48C570VGT7 appears twice because two series carry it, one in each of the first two
        // product lines. The search list keeps both, and the searches below depend on that.
        QCOMPARE(items(c->Query_ComboBox), QStringList({"VN48C536ECGT7", "VN48C536ERCT7", "VN48C570VGT7",
                                                        "VN48C570VGT7", "VN48E033K8T7"}));
        // The series name gives both the folder and the start of the file name, and the language
        // gives the ending: VN48C536E in English becomes VN48C536E/VN48C536E_Info_EN.htm.
        QCOMPARE(c->CurrentHelpPage(), fx.dir.path() + "/VN48DB/device/VN48C536E/VN48C536E_Info_EN.htm");
        QVERIFY(c->SerialInfo_TextBrowser->toPlainText().contains("VN48C536E series"));
    }

    void productLineChangeSelectsItsFirstSeriesAndDevice()
    {
        // Walks through the product lines in order: one with several series, one with a single
        // series, and one without any.
        StartPageFixture fx;
        auto window = startEnglish(fx);
        DeviceChooser *c = window->Chooser();
        // Moves off the first series beforehand, so that index 0 after the product-line change is
        // the result of a reset and not simply the starting value.
        c->MCUSerial_ComboBox->setCurrentIndex(1);
        c->ProductLine_ComboBox->setCurrentIndex(1);
        QCOMPARE(items(c->MCUSerial_ComboBox), QStringList({"VN48E033"}));
        QCOMPARE(c->MCUSerial_ComboBox->currentIndex(), 0);
        QCOMPARE(c->Device_ComboBox->currentText(), QString("VN48E033K8T7"));
        QCOMPARE(c->Package_LineEdit->text(), QString("LQFP32"));
        QCOMPARE(c->SRAM_LineEdit->text(), QString("8 KB"));
        // The search box follows the selection as well as driving it.
        QCOMPARE(c->Query_ComboBox->currentText(), QString("VN48E033K8T7"));
        // This series ships no help page: the pane is empty, not the previous series' page.
        QVERIFY(c->CurrentHelpPage().endsWith("VN48E033/VN48E033_Info_EN.htm"));
        QVERIFY(c->SerialInfo_TextBrowser->toPlainText().isEmpty());
        // The browser's source still names the missing page, so the pane did turn to the new
        // series and is not just cleared.
        QCOMPARE(c->SerialInfo_TextBrowser->source(), QUrl::fromLocalFile(c->CurrentHelpPage()));

        // A product line without series empties the series list and the data lines; the device
        // list keeps its entries without a current one, so New has no device to take.
        c->ProductLine_ComboBox->setCurrentIndex(2);
        QCOMPARE(c->MCUSerial_ComboBox->count(), 0);
        QCOMPARE(c->MCUSerial_ComboBox->currentIndex(), -1);
        // These are the devices of the series left behind. Code that reads the choice must go by
        // the current index or DeviceName(), not by whether the list has entries.
        QCOMPARE(items(c->Device_ComboBox), QStringList({"VN48E033K8T7", "VN48C570VGT7"}));
        QCOMPARE(c->Device_ComboBox->currentIndex(), -1);
        QVERIFY(c->DeviceName().isEmpty());
        for (QLineEdit *line : {c->Package_LineEdit, c->Flash_LineEdit, c->SRAM_LineEdit, c->Core_LineEdit,
                                c->Frequency_LineEdit})
            QVERIFY(line->text().isEmpty());
    }

    void seriesChangeKeepsTheProductLine()
    {
        // The counterpart of the product-line test: a change lower in the chain must not disturb
        // the level above it, while the device list, data lines and help page below it follow.
        StartPageFixture fx;
        auto window = startEnglish(fx);
        DeviceChooser *c = window->Chooser();
        c->MCUSerial_ComboBox->setCurrentIndex(1);
        QCOMPARE(c->ProductLine_ComboBox->currentIndex(), 0);
        QCOMPARE(items(c->Device_ComboBox), QStringList({"VN48C570VGT7"}));
        QCOMPARE(c->Package_LineEdit->text(), QString("LQFP100"));
        QVERIFY(c->SerialInfo_TextBrowser->toPlainText().contains("VN48C570 series"));
        // A device without MaxSRAM shows its SRAM alone.
        c->MCUSerial_ComboBox->setCurrentIndex(0);
        // Moves to the second device of the same series, so the data lines and the search text
        // must react to the device box alone.
        c->Device_ComboBox->setCurrentIndex(1);
        QCOMPARE(c->SRAM_LineEdit->text(), QString("96 KB"));
        QCOMPARE(c->Query_ComboBox->currentText(), QString("VN48C536ERCT7"));
    }

    void searchSelectsOnlyAnExactName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("serial");
        QTest::addColumn<int>("device");
        QTest::newRow("exact name") << "VN48C536ERCT7" << 0 << 0 << 1;
        QTest::newRow("a name listed twice: the last one") << "VN48C570VGT7" << 1 << 0 << 1;
        QTest::newRow("other letter case") << "vn48c536erct7" << -1 << -1 << -1;
        QTest::newRow("leading blank") << " VN48C536ERCT7" << -1 << -1 << -1;
        QTest::newRow("part of a name") << "C536" << -1 << -1 << -1;
    }
    void searchSelectsOnlyAnExactName()
    {
        // Types the text as a user would and finishes with Return, then checks either the new
        // selection or that the old one stands.
        QFETCH(QString, typed);
        QFETCH(int, line);
        QFETCH(int, serial);
        QFETCH(int, device);
        StartPageFixture fx;
        auto window = startEnglish(fx);
        DeviceChooser *c = window->Chooser();
        // The pop-up is closed first so that Return ends the editing in the line edit; with it
        // open, the key could pick a completion such as the one offered for "C536".
        typeIntoSearch(*window, typed)->hide();
        QTest::keyClick(c->Query_ComboBox->lineEdit(), Qt::Key_Return);

        QCOMPARE(c->Query_ComboBox->count(), 5); // a typed text is never added
        // A rejected text stays in the search box as typed, while the selection remains on the
        // first device of the catalogue.
        if (line < 0) {
            QCOMPARE(c->ProductLine_ComboBox->currentIndex(), 0);
            QCOMPARE(c->Device_ComboBox->currentText(), QString("VN48C536ECGT7"));
            QCOMPARE(c->Query_ComboBox->currentText(), typed);
            return;
        }
        QCOMPARE(c->ProductLine_ComboBox->currentIndex(), line);
        QCOMPARE(c->MCUSerial_ComboBox->currentIndex(), serial);
        QCOMPARE(c->Device_ComboBox->currentIndex(), device);
        QCOMPARE(c->Query_ComboBox->currentText(), typed);
        // The chooser's own record of the position must agree with what its boxes show.
        QCOMPARE(c->CurrentProductLine(), line);
        QCOMPARE(c->CurrentSerial(), serial);
    }

    // Counting from 0, series 1 holds V, X and series 2 holds Y, U, Y. X is last found in series 1
    // at index 1, where it stands once, so both windows agree on it. Y stands at 0 and 2 of one
    // series: the start page takes 0 and the dialog 2. Only the Y rows tell the two rules apart.
    void searchOfANameTwiceInOneSeries_data()
    {
        QTest::addColumn<bool>("startPage");
        QTest::addColumn<int>("serial");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("name");
        // Series A lists X twice, series B once; series C lists Y twice.
        QTest::newRow("start page: first of the last series") << true << 1 << 1 << QString("X");
        QTest::newRow("start page: first within a series") << true << 2 << 0 << QString("Y");
        QTest::newRow("new design dialog: the last occurrence") << false << 1 << 1 << QString("X");
        QTest::newRow("new design dialog: last within a series") << false << 2 << 2 << QString("Y");
    }
    void searchOfANameTwiceInOneSeries()
    {
        // Runs the same search on either of the two windows that contain a device chooser, against
        // a catalogue written for this test.
        QFETCH(bool, startPage);
        QFETCH(int, serial);
        QFETCH(int, device);
        QFETCH(QString, name);
        // Leaves out the fixture's own catalogue, so the folder for it has to be made before the
        // file can be written.
        StartPageFixture fx(false);
        QVERIFY(QDir(fx.dir.path()).mkpath("VN48DB"));
        QFile file(fx.dir.file("VN48DB/MCUList.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<MCUList>
    <ProductLines term="ProductLinesList"><Line Line="L" InfoEN="L" InfoCH="L"/></ProductLines>
    <Series term="L"><Serial Serial="A"/><Serial Serial="B"/><Serial Serial="C"/></Series>
    <Devices term="A"><Mcu Name="X" Package="P0"/><Mcu Name="W" Package="P1"/><Mcu Name="X" Package="P2"/></Devices>
    <Devices term="B"><Mcu Name="V" Package="P3"/><Mcu Name="X" Package="P4"/></Devices>
    <Devices term="C"><Mcu Name="Y" Package="P5"/><Mcu Name="U" Package="P6"/><Mcu Name="Y" Package="P7"/></Devices>
</MCUList>)");
        // Closing writes out what is still buffered; the window or dialog built next reads the
        // file from disk.
        file.close();
        // The dialog is not given a language as startEnglish gives one to the window, so the flag
        // is set directly and does not depend on the case run before.
        SetUiLanguageFlag(0);
        // Both owners are declared outside the branches because c points into one of them and is
        // used after the branch ends.
        std::unique_ptr<MainWindow> window;
        std::unique_ptr<New_Design_Select> dialog;
        DeviceChooser *c = nullptr;
        if (startPage) {
            window = startEnglish(fx);
            c = window->Chooser();
        } else {
            dialog = std::make_unique<New_Design_Select>();
            c = dialog->Chooser();
        }
        // No window is shown here, so the text is set and the end of editing is reported by a
        // direct call in place of key strokes.
        c->Query_ComboBox->setEditText(name);
        c->QueryEditingFinished();
        QCOMPARE(c->MCUSerial_ComboBox->currentIndex(), serial);
        QCOMPARE(c->Device_ComboBox->currentIndex(), device);
    }

    void completerOffersEveryNameContainingTheText()
    {
        // Matching ignores letter case and position. "c536e" is in two names; "gt7" is in
        // VN48C536ECGT7 and in both entries of VN48C570VGT7, which makes three, as duplicates are
        // counted.
        StartPageFixture fx;
        auto window = startEnglish(fx);
        QCompleter *completer = window->Chooser()->Query_ComboBox->completer();
        completer->setCompletionPrefix("c536e");
        QCOMPARE(completer->completionCount(), 2);
        completer->setCompletionPrefix("gt7");
        QCOMPARE(completer->completionCount(), 3);
    }

    void pickingACompletionSelectsThatDevice()
    {
        // Covers the path from part of a name to a selection: "e033" alone would select nothing,
        // but the completion picked is a full name.
        StartPageFixture fx;
        auto window = startEnglish(fx);
        DeviceChooser *c = window->Chooser();
        QAbstractItemView *popup = typeIntoSearch(*window, "e033");
        // Retries for a while, since the pop-up need not be open as soon as the keys are sent.
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->model()->rowCount(), 1);
        // The entry must be current before Return is sent; the key then accepts it as a user's
        // choice would be accepted.
        popup->setCurrentIndex(popup->model()->index(0, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(c->ProductLine_ComboBox->currentIndex(), 1);
        QCOMPARE(c->Device_ComboBox->currentText(), QString("VN48E033K8T7"));
        QCOMPARE(c->Package_LineEdit->text(), QString("LQFP32"));
        QCOMPARE(c->Query_ComboBox->currentText(), QString("VN48E033K8T7"));
    }

    void languageChangeRetranslatesAndIsStored()
    {
        // Switches to Chinese and back, because returning to English must undo every text the
        // first switch changed.
        StartPageFixture fx;
        auto window = startEnglish(fx);
        DeviceChooser *c = window->Chooser();
        c->MCUSerial_ComboBox->setCurrentIndex(0);
        c->Device_ComboBox->setCurrentIndex(0);
        auto *language = window->findChild<QComboBox *>("Language_ComboBox");
        // Proves that the file read below was written by the switch and not by start-up.
        QVERIFY(!QFile::exists(fx.dir.file("config.xml")));

        // Changing the box's index is what a user's choice does; texts, help page, flag and
        // settings file must all follow from this one step.
        language->setCurrentIndex(1);
        QCOMPARE(UiLanguageFlag, 1);
        QCOMPARE(readConfig("Language"), QString("UI_CH"));
        QVERIFY(c->CurrentHelpPage().endsWith("VN48C536E/VN48C536E_Info_CH.htm"));
        QVERIFY(c->SerialInfo_TextBrowser->toPlainText().contains(QString::fromUtf8("系列")));
        QCOMPARE(c->ProductLine_ComboBox->itemText(0), QString::fromUtf8("高性能系列"));
        QCOMPARE(window->findChild<QPushButton *>("NewDesign_PushButton")->text(), QString::fromUtf8("新建"));
        QVERIFY(c->SRAM_LineEdit->text().startsWith(QString::fromUtf8("默认")));
        // The choice stays where it was.
        QCOMPARE(c->ProductLine_ComboBox->currentIndex(), 0);
        QCOMPARE(c->Device_ComboBox->currentText(), QString("VN48C536ECGT7"));

        language->setCurrentIndex(0);
        QCOMPARE(UiLanguageFlag, 0);
        QCOMPARE(readConfig("Language"), QString("UI_EN"));
        QCOMPARE(window->findChild<QPushButton *>("NewDesign_PushButton")->text(), QString("New"));
        QCOMPARE(c->ProductLine_ComboBox->itemText(0), QString("High performance"));
    }

    void languageSwitchWithUnwritableSettingsSaysSoOnce()
    {
        // A language that cannot be stored is worth one warning in a run, not one for each switch
        // and window.
        StartPageFixture fx;
        RecordingMessageService messages;
        // A folder where the settings file should be: it can be neither created nor written.
        QVERIFY(QDir(fx.dir.path()).mkdir("config.xml"));
        auto window = startEnglish(fx);
        auto *language = window->findChild<QComboBox *>("Language_ComboBox");

        language->setCurrentIndex(1);
        QCOMPARE(UiLanguageFlag, 1);   // the switch itself goes ahead
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Warning);
        // The message shows the path with the platform's own separators, so the expected path is
        // converted before the search.
        QVERIFY(messages.texts().first().contains(QDir::toNativeSeparators(fx.dir.file("config.xml"))));

        // Switching again, here or in the configuration window, says nothing more.
        language->setCurrentIndex(0);
        QCOMPARE(UiLanguageFlag, 0);
        window->DesignWindow()->SetTranslator(&fx.translator);
        // The configuration window asks before it switches, so the answer has to be queued ahead
        // of the call.
        messages.answers.enqueue(QMessageBox::Yes);
        window->DesignWindow()->Chinese_Action_Triggered();
        QCOMPARE(UiLanguageFlag, 1);
        // The question just answered is recorded along with the warning, so warnings are counted
        // by kind and not by the size of the list.
        int warnings = 0;
        for (const MessageService::Message &m : messages.messages)
            warnings += m.kind == MessageService::Kind::Warning;
        QCOMPARE(warnings, 1);
    }

    void languageChoiceWithoutInstalledTranslatorChangesNothing()
    {
        StartPageFixture fx;
        // The window still receives the translator's address from startEnglish; what is missing is
        // its installation in the application. The switch must depend on that and leave flag,
        // texts and settings alone.
        QCoreApplication::removeTranslator(&fx.translator);
        auto window = startEnglish(fx);
        auto *language = window->findChild<QComboBox *>("Language_ComboBox");
        language->setCurrentIndex(1);
        QCOMPARE(UiLanguageFlag, 0);
        // The box shows the entry chosen; the interface stays in English.
        QCOMPARE(language->currentIndex(), 1);
        QCOMPARE(window->findChild<QPushButton *>("NewDesign_PushButton")->text(), QString("New"));
        QVERIFY(!QFile::exists(fx.dir.file("config.xml")));
    }

    // Only the exact text FALSE turns the check off. The null string in the first row means that
    // no settings file is written at all.
    void versionCheckTimerFollowsTheSetting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("timer");
        QTest::newRow("no settings file") << QString() << true;
        QTest::newRow("FALSE") << "FALSE" << false;
        QTest::newRow("other letter case") << "false" << true;
        QTest::newRow("TRUE") << "TRUE" << true;
    }
    // With the check turned off the timer is not created, so the search by name gives null; the
    // timer's properties are looked at only where it exists.
    void versionCheckTimerFollowsTheSetting()
    {
        QFETCH(QString, value);
        QFETCH(bool, timer);
        StartPageFixture fx;
        // Tests for null and not for empty, which singles out the one row built with QString().
        if (!value.isNull())
            writeConfig("ShowNewVersion", value);
        MainWindow window;
        auto *check = window.findChild<QTimer *>("VersionCheckTimer");
        QCOMPARE(check != nullptr, timer);
        if (check) {
            // The interval is in milliseconds.
            QCOMPARE(check->interval(), 100);
            QVERIFY(check->isActive());
            QVERIFY(check->isSingleShot());
            // The start-up check runs once.
            window.HandleTimeout();
            QVERIFY(!check->isActive());
        }
    }

    // The check falls due while the start page is shown but not yet on the screen: it waits for
    // the page to be drawn, then asks, with no timer running meanwhile.
    void startUpCheckWaitsForTheStartPageOnScreen()
    {
        // The answer is queued before the check can run, since the message it raises is answered
        // from that queue.
        StartPageFixture fx;
        TrustTestCa trust;
        TestHttpsServer server;
        QVERIFY(server.ServeNewerVersion());
        RecordingMessageService messages;
        messages.answers << QMessageBox::Cancel;
        MainWindow window;
        auto *check = window.findChild<QTimer *>("VersionCheckTimer");
        QVERIFY(check);
        // Stops the timer so that the direct call below is the only trigger; otherwise the timer
        // could fire during the wait and hide which of the two asked the server.
        check->stop();
        window.show();
        // Showing a window only requests it. The platform reports the exposure through events, and
        // none have been processed yet, so the check meets the state it has to wait out.
        QVERIFY(!window.windowHandle()->isExposed());
        window.HandleTimeout();
        QCOMPARE(messages.messages.size(), 0);
        QVERIFY(!check->isActive());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Gives a check put off until the page is drawn the chance to run before the requests are
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(messages.messages.size(), 1);
    }

    // The start-up check asks the server once, however often the timer fires meanwhile.
    void startUpCheckRunsOnce()
    {
        // The window is never shown here, and the check still has to ask: the wait for the screen
        // concerns a page that is shown but not yet exposed.
        StartPageFixture fx;
        TrustTestCa trust;
        TestHttpsServer server;
        QVERIFY(server.ServeNewerVersion());
        RecordingMessageService messages;
        MainWindow window;
        auto *check = window.findChild<QTimer *>("VersionCheckTimer");
        QVERIFY(check);
        messages.answers << QMessageBox::Cancel;
        QTRY_COMPARE(server.requests.size(), 1);
        // Provokes the check in two more ways after the first request: a restarted timer given 50
        // ms to fire at 1 ms, then a direct call. Neither may reach the server or raise another
        // message.
        check->start(1);
        QTest::qWait(50);
        window.HandleTimeout();
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().checkBox, QMessageBox::Ignore);
    }

    void groupHeadersCollapseAndExpand()
    {
        // The window has to be shown first, because a child of a hidden window reports itself as
        // not visible and the first check would fail.
        StartPageFixture fx;
        auto window = startEnglish(fx);
        window->show();
        // Icons and pixmaps cannot be compared directly, so both sides are drawn at 16 pixels and
        // compared as images.
        const QImage right = QIcon(":/image/icon_right_white.png").pixmap(16).toImage();
        const QImage down = QIcon(":/image/icon_down_white.png").pixmap(16).toImage();
        const QList<QPair<const char *, const char *>> groups = {
            {"NewDisplay_PushButton", "NewDesign_GroupBox"},
            {"OpenDisplay_PushButton", "OpenDesign_GroupBox"},
            {"ListDisplay_PushButton", "RecentDesigns_GroupBox"}};
        for (const auto &g : groups) {
            auto *button = window->findChild<QPushButton *>(g.first);
            auto *group = window->findChild<QGroupBox *>(g.second);
            QVERIFY(group->isVisible());
            // The first click collapses the group and turns the arrow right; the second restores
            // both. Each pair is left open again, so the groups do not affect one another.
            button->click();
            QVERIFY(!group->isVisible());
            QCOMPARE(button->icon().pixmap(16).toImage(), right);
            button->click();
            QVERIFY(group->isVisible());
            QCOMPARE(button->icon().pixmap(16).toImage(), down);
        }
    }

    void startPageLooks()
    {
        // Pins the page's appearance to exact values. Style sheets are compared as plain text, so
        // even a changed blank fails here although the page would look the same.
        StartPageFixture fx;
        auto window = startEnglish(fx);
        QCOMPARE(window->styleSheet(), QString("QWidget::Widget {background-color: rgb(238, 245, 247);}"));
        auto *title = window->findChild<QLabel *>("Title_Label");
        // The leading blanks belong to the text and set the title off from the left edge.
        QCOMPARE(title->text(), QString("        VN48 Forge Board"));
        QCOMPARE(title->font().pointSize(), 16);
        // 75 is the value of QFont::Bold on the Qt 5 weight scale.
        QCOMPARE(title->font().weight(), 75);
        QCOMPARE(title->styleSheet(), QString("background:rgb(255, 255, 255); color: rgb(76, 171, 225);  font:bold;"));
        for (const char *name : {"NewDisplay_PushButton", "OpenDisplay_PushButton", "ListDisplay_PushButton"}) {
            auto *button = window->findChild<QPushButton *>(name);
            QCOMPARE(button->styleSheet(),
                     QString("text-align: left; background-color: rgb(35, 184, 198); color: white; border-radius:5px;"));
            QCOMPARE(button->height(), 25);
            QCOMPARE(button->font().pointSize(), 13);
        }
        for (const char *name : {"NewDesign_GroupBox", "OpenDesign_GroupBox", "RecentDesigns_GroupBox"})
            QCOMPARE(window->findChild<QGroupBox *>(name)->styleSheet(),
                     QString("QGroupBox {background-color: rgb(255, 255, 255);border-right:4px solid rgb(220, 235, "
                             "237); border-bottom:4px solid rgb(220, 240, 240); border-radius:5px;} "));
        auto *newButton = window->findChild<QPushButton *>("NewDesign_PushButton");
        QCOMPARE(newButton->size(), QSize(100, 35));
        QCOMPARE(newButton->styleSheet(),
                 QString("QPushButton {background-color: rgb(73, 172, 226); color: white; border-radius:5px;}"
                         "QPushButton::pressed {background-color: rgb(73, 160, 200); color: white; "
                         "border-radius:5px;padding-left:2px;padding-top:2px;}"));
        auto *language = window->findChild<QComboBox *>("Language_ComboBox");
        QCOMPARE(items(language), QStringList({"English", "Chinese"}));
        QCOMPARE(window->Chooser()->SerialInfo_TextBrowser->styleSheet(),
                 QString("QTextBrowser{border-style: outset; border-width: 1px; border-color: gray;color:black;"
                         "border-radius:2px;padding:1px 2px;}"));
        // With openLinks off, the browser reports a click through anchorClicked and does not leave
        // the help page, which helpPageLinksOpenOnTheDesktop builds on.
        QVERIFY(!window->Chooser()->SerialInfo_TextBrowser->openLinks());
        // The database text tool's buttons are nowhere on the page.
        for (QPushButton *button : window->findChildren<QPushButton *>())
            QVERIFY(button->text() != "To TXT" && button->text() != "From TXT");
    }

    void helpPageIsReadOnceAndLaidOutWhenShown()
    {
        StartPageFixture fx;
        auto window = startEnglish(fx);
        QTextDocument *page = window->Chooser()->SerialInfo_TextBrowser->document();
        QVERIFY(page->toPlainText().contains("VN48C536E series"));
        // Not laid out at the pane's initial width: it gets its width when the page is shown.
        QVERIFY(page->pageSize().isNull());
        // A document's revision rises with each change to it, so an equal number after
        // RetranslateUi shows that the page was not loaded again for an unchanged language.
        const int revision = page->revision();
        window->RetranslateUi();
        QCOMPARE(page->revision(), revision);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Showing the window gives the page its width, and the text must still be there
        // afterwards.
        QVERIFY(page->pageSize().width() > 0);
        QVERIFY(page->toPlainText().contains("VN48C536E series"));
    }

    void startPageKeepsItsTabOrderFocusAndFrames()
    {
        StartPageFixture fx;
        auto window = startEnglish(fx);
        window->show();
        // The application reports a focus widget only while one of its windows is active, so the
        // window is activated and waited for.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *language = window->findChild<QComboBox *>("Language_ComboBox");
        QCOMPARE(QApplication::focusWidget(), language);

        // Tab goes through the page in build order, then the scroll area, then round again.
        QStringList chain;
        QWidget *w = language;
        // The focus chain is a ring, so the loop tests after its body: it begins at the language
        // box and ends on coming back to it. Widgets that Tab skips are left out, and those
        // without an object name are listed by class.
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain << (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
            w = w->nextInFocusChain();
        } while (w != language);
        QCOMPARE(chain.mid(0, 3), QStringList({"Language_ComboBox", "NewDisplay_PushButton", "Query_ComboBox"}));
        QCOMPARE(chain.mid(chain.size() - 3),
                 QStringList({"OpenDesign_PushButton", "ListDisplay_PushButton", "QScrollArea"}));

        // The group boxes' frames and the combo boxes' lists follow their own sheets.
        for (const char *name : {"NewDesign_GroupBox", "OpenDesign_GroupBox", "RecentDesigns_GroupBox"}) {
            auto *group = window->findChild<QGroupBox *>(name);
            // The margins and the sheet are saved first, then the sheet is removed and set again.
            // Margins that change would mean the frame was not following its sheet before.
            const QMargins margins = group->contentsMargins();
            const QString sheet = group->styleSheet();
            group->setStyleSheet(QString());
            group->setStyleSheet(sheet);
            QCOMPARE(group->contentsMargins(), margins);
        }
        // The second box has a type of its own, and a braced list in a loop needs one element
        // type, hence the cast.
        for (QComboBox *combo : {language, static_cast<QComboBox *>(window->Chooser()->ProductLine_ComboBox)}) {
            // The lists have not been opened yet, and a style sheet takes effect on a widget when
            // it is polished, so that is forced before the colour is read.
            combo->view()->ensurePolished();
            QCOMPARE(combo->view()->palette().color(QPalette::Highlight), QColor("lightgray"));
        }
    }

    void newRefusesADeviceWithoutDescription()
    {
        // A refusal must leave everything as it was: the start page stays open, the configuration
        // window stays hidden and no device name is passed on to it.
        StartPageFixture fx;
        RecordingMessageService messages;
        auto window = startEnglish(fx);
        window->show();
        window->Chooser()->MCUSerial_ComboBox->setCurrentIndex(1);
        QCOMPARE(window->Chooser()->DeviceName(), QString("VN48C570VGT7"));
        window->findChild<QPushButton *>("NewDesign_PushButton")->click();
        // The catalogue fixture has no device file: no design without pins and pages is built.
        QCOMPARE(messages.texts(), QStringList{"The chip database has no description of the chosen device."});
        QCOMPARE(messages.messages.first().kind, MessageService::Kind::Error);
        QVERIFY(window->isVisible());
        QVERIFY(!window->DesignWindow()->isVisible());
        QVERIFY(window->DesignWindow()->m_mcuName.isEmpty());

        // A product line without series leaves no device to choose: the same answer.
        window->Chooser()->ProductLine_ComboBox->setCurrentIndex(2);
        QVERIFY(window->Chooser()->DeviceName().isEmpty());
        window->findChild<QPushButton *>("NewDesign_PushButton")->click();
        // The second refusal adds one message of its own; the earlier one stays in the record.
        QCOMPARE(messages.messages.size(), 2);
        QVERIFY(window->isVisible() && !window->DesignWindow()->isVisible());
    }

    void helpPageLinksOpenOnTheDesktop()
    {
        // The recorder takes the link in place of a real browser, so the test opens nothing on the
        // machine it runs on.
        StartPageFixture fx;
        RecordingDesktopServices desktop;
        auto window = startEnglish(fx);
        const QUrl link("https://example.org/vn48c536e");
        // The signal is emitted by hand, which spares the test from finding and clicking a link in
        // the laid-out page.
        emit window->Chooser()->SerialInfo_TextBrowser->anchorClicked(link);
        QCOMPARE(desktop.opened, QList<QUrl>({link}));
        // The pane itself stays on the help page.
        QVERIFY(window->Chooser()->SerialInfo_TextBrowser->toPlainText().contains("VN48C536E series"));
    }

    void emptyCatalogueShowsEmptyChoices()
    {
        // No catalogue is written to the folder. The page must still build, with empty boxes and
        // no help page, and New must answer with a single message.
        StartPageFixture fx(false);
        RecordingMessageService messages;
        auto window = startEnglish(fx);
        DeviceChooser *c = window->Chooser();
        QCOMPARE(c->ProductLine_ComboBox->count(), 0);
        QCOMPARE(c->Device_ComboBox->count(), 0);
        QVERIFY(c->CurrentHelpPage().isEmpty());
        window->findChild<QPushButton *>("NewDesign_PushButton")->click();
        QVERIFY(window->DesignWindow()->m_mcuName.isEmpty());
        QCOMPARE(messages.messages.size(), 1);
    }

    // The first argument is the program's own name, so a path is looked for from the second on.
    // Backslashes become slashes, and a further argument such as "extra" is ignored.
    void commandLineDesignPath_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::newRow("none") << QStringList({"VN48ForgeBoard"}) << QString();
        QTest::newRow("empty first argument") << QStringList({"VN48ForgeBoard", ""}) << QString();
        QTest::newRow("backslashes") << QStringList({"VN48ForgeBoard", "C:\\work\\board\\a.VFBP", "extra"})
                                     << "C:/work/board/a.VFBP";
    }
    // The function is called on the class, so neither a window nor a fixture is needed.
    void commandLineDesignPath()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        QCOMPARE(MainWindow::DesignPathFromArguments(arguments), path);
    }
};

// The include that follows brings in the meta-object code of this class. A Q_OBJECT class declared
// in a source file needs it there, and QtTest finds the slots to run through it.
FORGE_TEST_CLASS(TestStartPage)
#include "tst_StartPage.moc"
