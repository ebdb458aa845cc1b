/*
 * Runs the PDF report and the pin-list export from end to end and reads the written files back,
 * the PDF through poppler's tools and the workbook through WorkbookSheet. Some cases hand a ready
 * design to GenerateReport and look at dialogs, names and failures; the others edit a design in a
 * real configuration window and trigger its export actions. The recording message service answers
 * file dialogs from a queue, so a path has to be queued before an export that should write.
 * Messages and dialogs pile up in that service, and their order is part of what is checked.
 */
#include "ReportDesigns.h"
#include "ReportFixture.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "WorkbookReader.h"
#include "WindowSteps.h"
#include "diagrams/ConfigurationDiagram.h"
#include "output/report/GenerateReport.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "app/FormConfiguration.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/Mid_ParamSettingWidget.h"
#include "pages/middleware/freertos/FreeRTOSTablePage.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The output of a poppler tool; empty when it cannot run.
QString Poppler(const QString &tool, const QStringList &arguments)
{
    // Callers cannot tell a missing tool from a tool that printed nothing, which is why the cases
    // that read page text look for pdftotext first and fail with a message of their own.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    // The wait ends after 30 seconds, and whatever was printed by then is returned.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a page, ligatures ("ﬁ") spelt out.
QString PageText(const QString &pdf, int page)
{
    const QString n = QString::number(page);
    // The same number as first and last page picks a single page, the layout option keeps the
    // cells of a table row on one line, and the dash sends the text to standard output. The
    // normalization also turns a full-width comma into an ASCII one, so an expected Chinese text
    // needs the same treatment before it is compared.
    return Poppler("pdftotext", {"-f", n, "-l", n, "-layout", pdf, "-"}).normalized(QString::NormalizationForm_KC);
}

// Images listed on a page (their masks not counted), header logo and footer band included.
int ImagesOnPage(const QString &pdf, int page)
{
    const QString n = QString::number(page);
    const QStringList lines = Poppler("pdfimages", {"-list", "-f", n, "-l", n, pdf}).split('\n', Qt::SkipEmptyParts);
    int count = 0;
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(' ');
        // The third column of the listing holds the kind. For page 2, a row starting "2 0 image"
        // adds one and a row starting "2 1 smask" adds nothing; the title and dash lines fail the
        // page comparison.
        count += fields.size() > 2 && fields.at(0) == n && fields.at(2) == "image";
    }
    return count;
}

// A new design on the small package with a few pins assigned and labelled.
struct WindowSession {
    explicit WindowSession(int language) : scope(language)
    {
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        // The numbers are package pins of the LQFP48, and each has to agree with the pin name
        // beside it.
        Assign(30, "PA9", "USART1_TX");
        Assign(31, "PA10", "USART1_RX");
        Assign(15, "PA5", "GPIO_Output");
        // The label belongs to one signal of the pin, so the signal is assigned first.
        w.m_chipView->ReceiveGPIOSignalsUserLabelChange("PA5", "GPIO_Output", "LED_GREEN");
    }
    void Assign(int number, const QString &pin, const QString &signal)
    {
        // A failed check leaves this helper but not the constructor that called it: the test is
        // marked as failed while the session is still built to its end.
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(number);
        QVERIFY(item);
        CustomPinAction *action = item->FindAction(pin, signal);
        QVERIFY(action);
        action->trigger();
    }
    // Members are built in this order and destroyed in reverse. The language, the program folder
    // with the database and the message doubles therefore exist before the window is created and
    // are still there when it is destroyed.
    LanguageScope scope;
    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    RecordingDesktopServices desktop;
    QTranslator translator;
    FormConfiguration w;
};
} // namespace

// A design configured on its pages: USART1 on two pins, an output pin with a label, ADC1 with two
// channels and its DMA request, two interrupts enabled.
struct ConfiguredSession {
    explicit ConfiguredSession(int language) : scope(language)
    {
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        ProComboBox *mode = Page("USART1")->ModeComboBox("Mode");
        // The box has one entry ahead of its items, so item 0 sits at index 1 and item i at i + 1.
        // The comparison uses the item's Name, which is the same in both languages, while the
        // Chinese report shows a translated mode.
        for (int i = 0; i < mode->Items().size(); ++i)
            if (mode->Items().at(i).Name == "Asynchronous")
                mode->setCurrentIndex(i + 1);
        // A channel may be offered as a check box or as a combo box, and either is accepted. For
        // the combo box, index 1 is the first real choice. A channel found as neither is passed
        // over here and later missed in section 6 of the report.
        for (const char *channel : {"IN1", "IN2"}) {
            if (ProCheckBox *box = Page("ADC1")->ModeCheckBox(channel))
                box->setChecked(true);
            else if (ProComboBox *combo = Page("ADC1")->ModeComboBox(channel))
                combo->setCurrentIndex(1);
        }
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(15);
        if (CustomPinAction *action = item ? item->FindAction("PA5", "GPIO_Output") : nullptr)
            action->trigger();
        w.m_chipView->ReceiveGPIOSignalsUserLabelChange("PA5", "GPIO_Output", "LED_GREEN");
        // The DMA request is entered straight into the design, not through the DMA page. A request
        // already in use keeps its channel; otherwise it gets the channel name that the DMA
        // section is searched for.
        for (DMAControllerInfo *controller : w.Design().m_dmaControllers)
            for (DMARequest *request : controller->requests)
                if (controller->name == "DMA" && request->Name == "ADC1" && request->state != DMARequest::InUse) {
                    request->state = DMARequest::InUse;
                    request->channelName = "DMA1 Channel 1";
                }
        // Matching the start of the name also takes interrupts whose names go on after the
        // instance. They are made available as well as enabled, and the NVIC section is then
        // expected to list an enabled row ahead of the unused ones.
        for (NvicInterruptInfo *info : w.Design().m_nvicInterrupts)
            if (info->irqName.startsWith("USART1") || info->irqName.startsWith("ADC1")) {
                info->available = true;
                info->enabled = true;
                info->preemptionPriority = 2;
            }
    }
    // Gives null when no page has exactly this instance name; the test checks both pages it relies
    // on right after building the session.
    IP_ModeAndConfiguration *Page(const QString &name) const
    {
        for (IP_ModeAndConfiguration *page : w.m_ipPages)
            if (page->GetInstanceName() == name)
                return page;
        return nullptr;
    }
    // The same order as in WindowSession, for the same reason: the window is built last and
    // destroyed first.
    LanguageScope scope;
    TempProgramDir dir{TempProgramDir::WithShippedDatabase};
    RecordingMessageService messages;
    RecordingDesktopServices desktop;
    QTranslator translator;
    FormConfiguration w;
};

class TestReportExport : public QObject
{
    Q_OBJECT
private slots:
    // A design never saved is proposed under the report's device name with a fixed ending,
    // DEV1_ForgeBoard.pdf. A saved one lends its folder and base name, so /work/F/a.VFBP gives
    // /work/F/a.pdf and /work/F/a.xlsx.
    void proposedFiles_data()
    {
        QTest::addColumn<QString>("designFile");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("xlsx");
        QTest::newRow("never saved") << QString() << "DEV1_ForgeBoard.pdf" << "DEV1_PinConfiguration.xlsx";
        QTest::newRow("saved") << "/work/F/a.VFBP" << "/work/F/a.pdf" << "/work/F/a.xlsx";
    }
    // Nothing chosen: nothing written, nothing shown.
    void proposedFiles()
    {
        QFETCH(QString, designFile);
        QFETCH(QString, pdf);
        QFETCH(QString, xlsx);
        LanguageScope english(0);
        RecordingMessageService messages;
        GenerateReport report("VN48C536E", "DEV1");
        ReportDesign design = ReportDesigns::Design();
        design.designFilePath = designFile;
        report.SetDesign(design);
        // No path is queued, so both dialogs come back as cancelled. Each export then returns
        // false without a message, yet its dialog is recorded and can be checked for the proposed
        // name.
        QVERIFY(!report.GeneratePdfReport());
        QVERIFY(!report.ExportPinExcel());
        QCOMPARE(messages.dialogs.size(), 2);
        QCOMPARE(messages.dialogs.at(0).directory, pdf);
        QCOMPARE(messages.dialogs.at(0).filter, QString("PDF file(*.pdf)"));
        QCOMPARE(messages.dialogs.at(1).directory, xlsx);
        QCOMPARE(messages.dialogs.at(1).caption, QString("Save Pins Configuration Excel"));
        QVERIFY(messages.messages.isEmpty());
    }

    // A file that cannot be written: the error box names it, and what was there stays.
    void failedWriteKeepsTheOldFile()
    {
        LanguageScope english(0);
        QTemporaryDir dir;
        const QString blocked = dir.filePath("report.pdf");
        // The inner folder keeps the blocking one from being empty, so it can be neither
        // overwritten by a file nor removed as an empty folder. Finding it again at the end shows
        // that the failed exports left the place alone.
        QVERIFY(QDir().mkpath(blocked + "/inside"));   // a folder where the file would go
        RecordingMessageService messages;
        GenerateReport report("VN48C536E", "DEV1");
        report.SetDesign(ReportDesigns::Design());
        // One entry for each export, as a dialog takes its answer out of the queue.
        messages.paths.enqueue(blocked);
        messages.paths.enqueue(blocked);
        // Every page header and the workbook's failure go to the debug output.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Painter_Width: \\d+ +Painter_Height \\d+$"));
        // An announced message is also a demand: the test fails when it does not appear.
        QTest::ignoreMessage(QtDebugMsg, "[WriteExcel1] failed to save excel file");
        QVERIFY(!report.GeneratePdfReport());
        QVERIFY(!report.ExportPinExcel());
        // Both exports have to report the same text. The path appears twice, first as it was
        // chosen and then with the platform's separators, so the two differ on Windows.
        const QString text = "Failed to open the file. It may be in use or the path is wrong.(" + blocked + ")\n"
                             + QDir::toNativeSeparators(blocked) + ": this is a folder, not a file";
        QCOMPARE(messages.texts(), (QStringList{text, text}));
        QCOMPARE(messages.messages.first().title, QString("Error"));
        QVERIFY(QFileInfo(blocked + "/inside").isDir());
    }

    // The report's clock tree holds the page's value boxes whether or not the clock page was ever
    // shown: right after New and right after opening a design, the picture is the one the page
    // gives once shown.
    void clockTreeOfAPageNeverShown_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("new design") << false;
        QTest::newRow("opened design") << true;
    }
    void clockTreeOfAPageNeverShown()
    {
        QFETCH(bool, opened);
        // This session is needed in both rows: in the first its window is the one tested, in the
        // second it writes the file that the other window opens.
        WindowSession s(0);
        FormConfiguration other;
        FormConfiguration &w = opened ? other : s.w;
        if (opened) {
            const QString file = s.dir.file("opened.VFBP");
            QVERIFY(s.w.WriteDesignFile(file));
            QVERIFY(w.OpenDesign(file, false));
        }
        // A new report is made for each picture, so the second one cannot be a leftover of the
        // first.
        const auto clockPicture = [&w] {
            GenerateReport report(w.m_series, w.m_mcuName);
            report.SetConfigWindow(&w);
            return report.Design().clockPicture;
        };
        // Has to be taken before the clock page is opened below; afterwards the page has been
        // shown and the case under test is gone.
        const QImage neverShown = clockPicture();
        QVERIFY(!neverShown.isNull());
        w.ClockConfig_PushButton_Clicked();
        // Lets pending events of the page just shown run before the second picture is taken.
        QCoreApplication::processEvents();
        // Compares the pictures pixel by pixel, so a single value box missing from the first one
        // is enough to fail.
        QCOMPARE(neverShown, clockPicture());
    }

    // The report of a design with CAN, I2C, SPI, a timer, the two watchdogs and an amplifier on
    // a shipped D240 device, its pages never shown: each page in use brings its diagram as its
    // values stand, a page in use without a diagram or a page off brings none; the PDF holds a
    // diagram per page, its file dialog opens over the window, and its project table names the
    // toolchain.
    void diagramsOfThePagesInUse()
    {
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "poppler-utils is not installed");
        LanguageScope english(0);
        windowsteps::NewDesignWindow s("VN48D240", "VN48D240RCT7", "LQFP64");
        s.check("CAN1", "Activated");
        s.choose("I2C1", "I2C", "I2C");
        s.choose("SPI1", "Mode", "Full-Duplex Master");
        s.check("TMR3", "Activated");
        s.check("WDT", "Activated");
        s.check("WWDT", "Activated");
        s.choose("OP1", "Mode", "PGA");
        s.choose("OP1", "Output_select", "Internal");
        s.choose("OP1", "INP_channel_select", "INP3");
        s.choose("OP1", "INM_channel_select", "PGA");
        // USART1 is configured but left out of the expected map: it stands for a page in use that
        // has no diagram.
        s.choose("USART1", "Mode", "Asynchronous");
        const QMap<QString, ReportDiagramKind> expected = {
            {"CAN1", ReportDiagramKind::Can}, {"I2C1", ReportDiagramKind::I2c}, {"SPI1", ReportDiagramKind::Spi},
            {"TMR3", ReportDiagramKind::Tmr}, {"WDT", ReportDiagramKind::Wdt},  {"WWDT", ReportDiagramKind::Wwdt},
            {"OP1", ReportDiagramKind::Op}};
        // Confirms the starting point. The pages are in use, but their configuration areas were
        // never built, so the diagrams below cannot come from a page that was already on show.
        for (const QString &name : expected.keys())
            QVERIFY2(s.page(name)->IsConfigured() && !s.page(name)->IsConfigurationAreaBuilt(), qPrintable(name));

        GenerateReport report(s.w.m_series, s.w.m_mcuName);
        report.SetConfigWindow(&s.w);
        QStringList drawn;
        for (const ReportPeripheralPage &page : report.Design().peripheralPages) {
            // Takes in pages in use without a diagram, such as USART1, as well as pages that are
            // off, if the design lists them.
            if (!expected.contains(page.instanceName)) {
                QVERIFY2(page.diagrams.isEmpty(), qPrintable(page.instanceName));
                continue;
            }
            QCOMPARE(page.diagrams.size(), 1);
            QCOMPARE(page.diagrams.first().first, expected.value(page.instanceName));
            QVERIFY2(!page.diagrams.first().second.isNull(), qPrintable(page.instanceName));
            drawn << page.instanceName;
        }
        drawn.sort();
        QStringList names = expected.keys();
        names.sort();
        // The loop checks just the pages it meets; this comparison catches an expected page that
        // the design left out.
        QCOMPARE(drawn, names);
        // The timer's drawing as its scene paints without smoothing.
        auto *tmr = qobject_cast<ConfigurationDiagram *>(s.page("TMR3")->Diagram());
        QVERIFY(tmr);
        for (const ReportPeripheralPage &page : report.Design().peripheralPages)
            if (page.instanceName == "TMR3")
                QCOMPARE(page.diagrams.first().second, GenerateReport::ScenePicture(tmr->Scene(), false));
        // The pages' values, not the drawings' placeholders: the op-amp page shows its PGA drawing.
        auto *op = qobject_cast<ConfigurationDiagram *>(s.page("OP1")->Diagram());
        QVERIFY(op);
        QVERIFY(!s.page("OP1")->ParamPanel()->GetParamValueByName("OP_Mode").isEmpty());
        QVERIFY(!report.Design().project.toolchainDisplayName.isEmpty());

        // The file dialog is asked over the window; the finish box stands on its own.
        struct ParentsSeen : MessageService {
            QMessageBox::StandardButton show(QWidget *parent, const Message &) override
            {
                parents << parent;
                return QMessageBox::Ok;
            }
            QString choosePath(QWidget *parent, const FileDialog &) override
            {
                parents << parent;
                return path;
            }
            QList<QWidget *> parents;
            QString path;
        } seen;
        const QString pdf = s.dir.file("diagrams.pdf");
        seen.path = pdf;
        MessageService::setInstance(&seen);
        s.w.GenerateReport_Action_Triggered();
        // The double lives on this function's stack, so the session's service is put back as soon
        // as the export is done, before any check can leave the function.
        MessageService::setInstance(&s.messages);
        // The order tells the two apart: first the file dialog with the window as parent, then the
        // finish box with none.
        QCOMPARE(seen.parents, (QList<QWidget *>{&s.w, nullptr}));
        const QString info = Poppler("pdfinfo", {pdf});
        // Without a match the page count is 0, no text is collected, and the count below fails.
        const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        QString text;
        for (int page = 1; page <= pages; ++page)
            text += PageText(pdf, page);
        // The heading has to appear once per diagram, seven times for the seven pages in the map.
        QCOMPARE(text.count("Sequence Diagram"), expected.size());
        QVERIFY(text.contains(report.Design().project.toolchainDisplayName));
    }

    // A name typed without an extension is saved with the one of its kind.
    void typedNameWithoutExtension()
    {
        LanguageScope english(0);
        QTemporaryDir dir;
        RecordingMessageService messages;
        GenerateReport report("VN48C536E", "DEV1");
        report.SetDesign(ReportDesigns::Design());
        // Both exports get the same bare name, and the two files must not collide: the report ends
        // up as board.pdf and the pin list as board.xlsx, with nothing left under the bare name.
        messages.paths.enqueue(dir.filePath("board"));
        messages.paths.enqueue(dir.filePath("board"));
        QVERIFY(report.GeneratePdfReport());
        QVERIFY(report.ExportPinExcel());
        QVERIFY(QFileInfo(dir.filePath("board.pdf")).size() > 0);
        QVERIFY(QFileInfo(dir.filePath("board.xlsx")).size() > 0);
        QVERIFY(!QFileInfo::exists(dir.filePath("board")));
        QCOMPARE(messages.dialogs.at(0).defaultSuffix, QString("pdf"));
        QCOMPARE(messages.dialogs.at(1).defaultSuffix, QString("xlsx"));
    }

    // As a user: a new design, a few pins, the report and the pin list.
    void reportAndPinListOfANewDesign_data()
    {
        // The words are section headings in the order of the report, and the test relies on that
        // order. The first note is the one that opens both the PDF's note list and the workbook's.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("pageWords");
        QTest::addColumn<QString>("firstNote");
        QTest::newRow("English") << 0
                                 << QStringList{"Overview", "Pinout Configuration", "Pins Configuration",
                                                "Clock Tree Configuration", "Software Project", "IMPORTANT NOTICE"}
                                 << "(1) I = input, O = output, S = supply.";
        QTest::newRow("Chinese") << 1
                                 << QStringList{QString::fromUtf8("概述"), QString::fromUtf8("引脚分布配置"),
                                                QString::fromUtf8("引脚配置"), QString::fromUtf8("时钟树配置"),
                                                QString::fromUtf8("软件工程"), QString::fromUtf8("重要通知")}
                                 << QString::fromUtf8("(1) I = 输入，O = 输出，S = 电源。");
    }
    void reportAndPinListOfANewDesign()
    {
        QFETCH(int, language);
        QFETCH(QStringList, pageWords);
        QFETCH(QString, firstNote);
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "poppler-utils is not installed");
        WindowSession s(language);
        const QString pdf = s.dir.file("report.pdf");
        s.messages.paths.enqueue(pdf);
        s.w.GenerateReport_Action_Triggered();
        QCOMPARE(s.messages.messages.size(), 1);
        QCOMPARE(s.messages.messages.first().kind, MessageService::Kind::Information);
        // Open Folder, Preview and OK, as action buttons in that order.
        const QList<QMessageBox::StandardButton> finishButtons = {QMessageBox::Open, QMessageBox::Apply, QMessageBox::Ok};
        QCOMPARE(s.messages.messages.first().actionOrder, finishButtons);

        const QString info = Poppler("pdfinfo", {pdf});
        QVERIFY(info.contains(QRegularExpression("Title:\\s+VN48 Forge Board Configuration Report")));
        const QRegularExpressionMatch pageCount = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        QVERIFY2(pageCount.hasMatch(), qPrintable(info));
        const int pages = pageCount.captured(1).toInt();
        // Every section on a page of its own, in order; the notes may run onto a further page.
        QList<int> sectionPages;
        // Walks the pages while waiting for one heading at a time, and moves on by at most one
        // heading per page. Two sections on one page, or sections in the wrong order, leave the
        // list short. If the notes of section 3 run from page 3 to page 4, page 4 lacks the clock
        // tree heading and is simply passed.
        for (int page = 1, section = 0; page <= pages; ++page) {
            const QString text = PageText(pdf, page);
            QVERIFY(text.contains(QDate::currentDate().toString("yyyy-MM-dd")));
            if (section < pageWords.size() && text.contains(pageWords.at(section))) {
                sectionPages.append(page);
                ++section;
            }
        }
        QCOMPARE(sectionPages.size(), pageWords.size());
        QCOMPARE(sectionPages.first(), 1);
        // The closing notice has to be on the last page, so nothing may follow it.
        QCOMPARE(sectionPages.last(), pages);
        const QString overview = PageText(pdf, 1);
        QVERIFY(overview.contains("VN48C536ECBT7"));
        QVERIFY(overview.contains("LQFP48"));
        QVERIFY(overview.contains("240 MHz"));
        QString pins;
        // Section 3 reaches up to the page where the clock tree begins, so pins or notes on a
        // further page are included.
        for (int page = sectionPages.at(2); page < sectionPages.at(3); ++page)
            pins += PageText(pdf, page);
        // The debug pins a new design holds: each signal name whole on one line.
        for (const QString &word :
             {"PA9", "USART1_TX", "PA10", "USART1_RX", "LED_GREEN", "VBAT", "DEBUG_JTMS_SWDIO", "DEBUG_JTCK_SWCLK"})
            QVERIFY2(pins.contains(word), qPrintable(word + "\n" + pins));
        // PB12 was given no signal in this design, and pins left unused do not belong in the
        // table.
        QVERIFY(!pins.contains("PB12"));
        // Runs of blanks are reduced to one, since the layout option pads the text. The note is
        // normalized in the same way as the page, or its full-width commas would not match.
        QVERIFY2(pins.simplified().contains(firstNote.normalized(QString::NormalizationForm_KC)), qPrintable(pins));
        // This series has nine notes, so the ninth has to be there and a tenth must not.
        QVERIFY(pins.contains("(9) "));
        QVERIFY(!pins.contains("(10) "));
        // The package on page 2 and the clock tree on page 4, beside the logo and footer band.
        QCOMPARE(ImagesOnPage(pdf, sectionPages.at(1)), 3);
        QCOMPARE(ImagesOnPage(pdf, sectionPages.at(3)), 3);
        QCOMPARE(ImagesOnPage(pdf, sectionPages.at(4)), 2);
        QVERIFY(PageText(pdf, sectionPages.at(4)).contains("0x200"));

        const QString xlsx = s.dir.file("pins.xlsx");
        s.messages.paths.enqueue(xlsx);
        s.w.ExportExcel_Action_Triggered();
        QCOMPARE(s.messages.messages.last().actionOrder, finishButtons);
        const WorkbookSheet sheet = WorkbookSheet::Read(xlsx);
        QVERIFY(sheet.read);
        QStringList names;
        // Stops at the first row without a cell in column B, which is the first of the two empty
        // rows after the pins.
        for (int row = 3; sheet.cells.contains("B" + QString::number(row)); ++row)
            names.append(sheet.cells.value("B" + QString::number(row)).text);
        QVERIFY(names.contains("PA9"));
        QVERIFY(names.contains("PA5"));
        QVERIFY(!names.contains("PB12"));
        // With n pins the rows 3 to n + 2 are taken and the next two are empty, so the notes begin
        // in row n + 5. Nine notes then end eight rows further down.
        const int firstNoteRow = 3 + names.size() + 2;
        QCOMPARE(sheet.cells.value("A" + QString::number(firstNoteRow)).text, firstNote);
        QCOMPARE(sheet.lastRow, firstNoteRow + 8);
    }

    // Sections 6 and 7 of a configured design, read back from the PDF.
    void configuredDesignSections_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("section6");
        QTest::addColumn<QStringList>("headings7");
        QTest::newRow("English") << 0 << QStringList{"Peripherals and Middlewares Configuration", "USART1",
                                                     "Mode: Asynchronous", "ADC1", "IN1: Enable", "IN2: Enable"}
                                 << QStringList{"7 System Configuration", "7.1 GPIO Configuration",
                                                "7.2 DMA Configuration", "7.3 NVIC Configuration"};
        QTest::newRow("Chinese") << 1
                                 << QStringList{QString::fromUtf8("外设和中间件配置"), "USART1",
                                                QString::fromUtf8("模式: 异步模式"), "ADC1",
                                                QString::fromUtf8("IN1: 使能")}
                                 << QStringList{QString::fromUtf8("7 系统配置"), QString::fromUtf8("7.1 GPIO配置"),
                                                QString::fromUtf8("7.2 DMA配置"), QString::fromUtf8("7.3 NVIC配置")};
    }
    void configuredDesignSections()
    {
        QFETCH(int, language);
        QFETCH(QStringList, section6);
        QFETCH(QStringList, headings7);
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "poppler-utils is not installed");
        ConfiguredSession s(language);
        QVERIFY(s.Page("USART1") && s.Page("ADC1"));
        const QString pdf = s.dir.file("report.pdf");
        s.messages.paths.enqueue(pdf);
        s.w.GenerateReport_Action_Triggered();
        QCOMPARE(s.messages.messages.size(), 1);
        const QRegularExpressionMatch pageCount =
            QRegularExpression("Pages:\\s+(\\d+)").match(Poppler("pdfinfo", {pdf}));
        QVERIFY(pageCount.hasMatch());
        QStringList pages;
        for (int page = 1; page <= pageCount.captured(1).toInt(); ++page)
            pages.append(PageText(pdf, page));
        // Gives the index of the first page from a start on that holds the text, counted from 0,
        // or -1. Blanks are reduced first, so the padding of the layout does not split a heading.
        // A missing heading fails the comparisons below, because -1 is less than any page they ask
        // for.
        auto pageOf = [&](const QString &text, int from) {
            for (int i = from; i < pages.size(); ++i)
                if (pages.at(i).simplified().contains(text))
                    return i;
            return -1;
        };
        const int six = pageOf(section6.first(), 0);
        // Section 6 may not be found on the first page.
        QVERIFY(six > 0);
        for (const QString &text : section6)
            QVERIFY2(pageOf(text, six) >= six, qPrintable(text));
        // Section 7 opens a page with its GPIO table; DMA and NVIC take a page each.
        const int seven = pageOf(headings7.at(0), six);
        QVERIFY(seven > six);
        const int gpio = pageOf(headings7.at(1), six);
        // The chapter heading and its first table share a page, while the later checks ask for DMA
        // and NVIC on pages after it.
        QCOMPARE(gpio, seven);
        QVERIFY(pageOf(headings7.at(2), six) > gpio);
        QVERIFY(pageOf(headings7.at(3), six) > pageOf(headings7.at(2), six));
        const QString gpioText = pages.at(gpio).simplified();
        for (const QString &word : {"USART1", "PA9", "USART1_TX", "PA10", "GPIO", "PA5", "LED_GREEN"})
            QVERIFY2(gpioText.contains(word), qPrintable(word));
        const QString dma = pages.at(pageOf(headings7.at(2), six));
        QVERIFY(dma.contains("ADC1"));
        QVERIFY(dma.contains("DMA1 Channel 1"));
        const QString nvic = pages.at(pageOf(headings7.at(3), six));
        // Compares positions in the page text: a row marked true has to come before the first
        // unused one. Both words must be present, since a missing second word gives -1 and fails
        // as well.
        const int enabled = nvic.indexOf("true");
        QVERIFY(enabled > 0);
        QVERIFY(enabled < nvic.indexOf(language == 0 ? "Unused" : QString::fromUtf8("未使用")));
    }

    // A new design with FreeRTOS (two tasks, one queue) and the USB device's CDC class: section 6
    // lists both middleware pages with their tabs and the FreeRTOS object tables, and the NVIC
    // table gains the FreeRTOS column. The pin list is what the design's pins give.
    void middlewarePagesReachTheReport()
    {
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "poppler-utils is not installed");
        WindowSession s(0);
        auto mid = [&](const QString &name) -> Mid_ModeAndConfiguration * {
            for (Mid_ModeAndConfiguration *page : s.w.m_midPages)
                if (page->GetName() == name)
                    return page;
            return nullptr;
        };
        Mid_ModeAndConfiguration *freertos = mid("FREERTOS");
        Mid_ModeAndConfiguration *usb = mid("USB_DEVICE");
        QVERIFY(freertos && usb);
        // Written before the middlewares are switched on, as the state that the second pin list is
        // compared with.
        const QString pinsBefore = s.dir.file("before.xlsx");
        s.messages.paths.enqueue(pinsBefore);
        s.w.ExportExcel_Action_Triggered();

        freertos->GetCheckBoxList().first()->setChecked(true);
        auto objectPage = [&](const QString &key) -> FreeRTOSTablePage * {
            for (FreeRTOSTablePage *page : freertos->FreeRTOSPages())
                if (page->GetParameterTabName().TabKey == key)
                    return page;
            return nullptr;
        };
        QVERIFY(objectPage("Tasks") && objectPage("Queues"));
        // Adds tasks up to two instead of adding two, so a task that comes with switching FreeRTOS
        // on is counted in.
        while (freertos->GetTaskList().size() < 2)
            objectPage("Tasks")->AddButtonClickedSlot();
        objectPage("Queues")->AddButtonClickedSlot();
        QCOMPARE(freertos->GetTaskList().size(), 2);
        QCOMPARE(freertos->GetQueueList().size(), 1);
        ProComboBox *usbClass = usb->GetComboBoxList().first();
        // The class is chosen by its displayed English text. The check below notices when the
        // choice did not put the middleware in use.
        usbClass->setCurrentIndex(usbClass->findText("Communication Device Class"));
        QVERIFY(usb->IsMidUsed());

        const QString pdf = s.dir.file("report.pdf");
        s.messages.paths.enqueue(pdf);
        s.w.GenerateReport_Action_Triggered();
        const QRegularExpressionMatch pageCount =
            QRegularExpression("Pages:\\s+(\\d+)").match(Poppler("pdfinfo", {pdf}));
        QVERIFY(pageCount.hasMatch());
        QString section6, nvic;
        // Splits the report in two. Text is collected for section 6 from its heading on, GPIO and
        // DMA pages included, until a page names the NVIC configuration; that page and all later
        // ones go to the other string. The NVIC test comes first so that collecting does not fall
        // back to section 6.
        for (int page = 1; page <= pageCount.captured(1).toInt(); ++page) {
            const QString text = PageText(pdf, page).simplified();
            if (!nvic.isEmpty() || text.contains("NVIC Configuration"))
                nvic += text;
            else if (!section6.isEmpty() || text.contains("Peripherals and Middlewares Configuration"))
                section6 += text;
        }
        // Each middleware under its own heading, with its modes and its tabs' tables.
        const int rtos = section6.indexOf(QRegularExpression("6\\.\\d+ FREERTOS"));
        const int device = section6.indexOf(QRegularExpression("6\\.\\d+ USB_DEVICE"));
        QVERIFY2(rtos >= 0 && device >= 0, qPrintable(section6));
        QVERIFY(section6.contains("Communication Device Class"));
        // A tab whose parameters are all hidden is not expected to have a table, so its name is
        // not looked for.
        for (const Mid_ParamSettingWidget *tab : freertos->GetParamWidgetList() + usb->GetParamWidgetList())
            if (Mid_ModeAndConfiguration::HasVisibleParam(tab->GetParamList()))
                QVERIFY2(section6.contains(tab->GetParameterTabName().DisplayName),
                         qPrintable(tab->GetParameterTabName().DisplayName));
        // The object tables: the tasks' and the queue's names, each table under its tab's name.
        for (const QList<RefParameter> &row : freertos->GetTaskList() + freertos->GetQueueList())
            QVERIFY2(section6.contains(row.first().CurrentValue), qPrintable(row.first().CurrentValue));
        QVERIFY(section6.contains(objectPage("Tasks")->GetParameterTabName().DisplayName));
        QVERIFY(section6.contains(objectPage("Queues")->GetParameterTabName().DisplayName));
        QVERIFY(nvic.contains("Uses FREERTOS Function"));

        // The pin list is made from the pins alone: the middlewares placed none.
        const QString pinsAfter = s.dir.file("after.xlsx");
        s.messages.paths.enqueue(pinsAfter);
        s.w.ExportExcel_Action_Triggered();
        const WorkbookSheet before = WorkbookSheet::Read(pinsBefore), after = WorkbookSheet::Read(pinsAfter);
        QVERIFY(before.read && after.read);
        // Equal last rows rule out added rows at the end, and the loop finds any cell whose text
        // changed.
        QCOMPARE(after.lastRow, before.lastRow);
        for (auto it = before.cells.constBegin(); it != before.cells.constEnd(); ++it)
            QCOMPARE(after.cells.value(it.key()).text, it.value().text);
    }

    // Seeded roads of choices a hand makes on a new design (REPORT_ROAD_SEED replays one,
    // LOOKING_ROAD_DEVICE="SERIES,DEVICE,PACKAGE" takes it to another chip, LOOKING_ROAD_STEPS=N
    // makes it longer): the report and the pin list are both written and say so, the report names
    // every pin of the list, and neither export changes the design.
    void aRoadOfChoicesIsReportedWhole_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("seed");
        // Each entry holds series, device and package, split by commas; the middle part names the
        // row, such as VN48C539VGT7.
        for (const char *chip : {"VN48C539,VN48C539VGT7,LQFP100", "VN48C512,VN48C512CCT7,LQFP48",
                                 "VN48D240,VN48D240RCT7,LQFP64"})
            QTest::newRow(qPrintable(QString(chip).section(',', 1, 1))) << QString(chip) << 1;
    }
    void aRoadOfChoicesIsReportedWhole()
    {
        QFETCH(QString, chip);
        QFETCH(int, seed);
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "poppler-utils is not installed");
        // The override counts when it has exactly three parts; anything else leaves the row's chip
        // in place. All rows then run on the same chip, though they keep their names.
        if (qEnvironmentVariable("LOOKING_ROAD_DEVICE").split(',').size() == 3)
            chip = qEnvironmentVariable("LOOKING_ROAD_DEVICE");
        // The environment wins over the seed of the row. A value that is no number is read as 0
        // and used as the seed.
        const quint32 used = qEnvironmentVariableIsSet("REPORT_ROAD_SEED") ? qEnvironmentVariable("REPORT_ROAD_SEED").toUInt()
                                                                          : quint32(seed);
        // Unset, unreadable, zero or negative values all give 40 steps.
        const int steps = qEnvironmentVariableIntValue("LOOKING_ROAD_STEPS") > 0
                              ? qEnvironmentVariableIntValue("LOOKING_ROAD_STEPS")
                              : 40;
        LanguageScope english(0);
        windowsteps::NewDesignWindow d(chip);
        // The random choices below all draw from this generator, so a seed repeats the same
        // choices as long as the design offers them in the same order.
        QRandomGenerator random(used);
        QStringList road;
        for (int step = 0; step < steps; ++step) {
            // An empty answer means that no step is noted. It still uses up one of the steps, so
            // the road may be shorter than the number asked for.
            const QString taken = windowsteps::TakeRandomStep(d.w, random, windowsteps::Reach::Edits);
            if (!taken.isEmpty())
                road << taken;
            windowsteps::LetThePagesSettle(d.w);
        }
        // Goes into the failure texts below, so that a failing road can be repeated from its seed
        // and read step by step.
        const QString named = QStringLiteral("%1 seed %2 (REPORT_ROAD_SEED), after %3")
                                  .arg(chip.section(',', 1, 1))
                                  .arg(used)
                                  .arg(road.join(", "));
        // Saved after the road and before the exports, so a difference at the end comes from
        // exporting and not from the choices.
        const QByteArray before = d.saved("before.VFBP");
        // The road may have raised messages of its own. They are skipped by position, which leaves
        // exactly those of the two exports.
        const int said = d.messages.messages.size();
        const QString pdf = d.dir.file("report.pdf");
        d.messages.paths.enqueue(pdf);
        d.w.GenerateReport_Action_Triggered();
        const QString xlsx = d.dir.file("pins.xlsx");
        d.messages.paths.enqueue(xlsx);
        d.w.ExportExcel_Action_Triggered();
        const QStringList told = d.messages.texts().mid(said);
        // One message per export is expected, the pin list's last. A failed export would tell
        // another text or add one.
        QVERIFY2(told.size() == 2 && told.last() == "Generate the excel finished!", qPrintable(told.join('\n') + "\n" + named));
        QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(named));
        const WorkbookSheet sheet = WorkbookSheet::Read(xlsx);
        QVERIFY2(sheet.read, qPrintable(named));
        // The report's pin table: its rows, a pin's number and name on a line, up to the clock tree.
        const QString text = Poppler("pdftotext", {"-layout", pdf, "-"}).normalized(QString::NormalizationForm_KC);
        // The numbered headings bound the table, so a pin named in another section cannot hide one
        // that is missing here.
        const int from = text.indexOf("3 Pins Configuration");
        const QString table = text.mid(from, text.indexOf("4 Clock Tree Configuration", from) - from);
        QVERIFY2(from >= 0 && !table.isEmpty(), qPrintable(named));
        QStringList missing;
        int rows = 0;
        for (int row = 3; sheet.cells.contains("B" + QString::number(row)); ++row, ++rows) {
            const QString number = sheet.cells.value("A" + QString::number(row)).text;
            const QString pin = sheet.cells.value("B" + QString::number(row)).text;
            // Whole: PA1 is no mention of PA10, nor VREF of VREF+.
            if (!table.contains(QRegularExpression("(?m)^\\s*" + QRegularExpression::escape(number) + "\\s+"
                                                   + QRegularExpression::escape(pin) + "(?![\\w+-])")))
                missing << number + " " + pin;
        }
        // Without this check an empty pin list would pass, as there would be nothing to miss.
        QVERIFY2(rows > 0, qPrintable(named));
        QVERIFY2(missing.isEmpty(), qPrintable("the report's pin table lacks " + missing.join(", ") + "\n" + named));
        const QByteArray after = d.saved("after.VFBP");
        // Compares the two saved files byte for byte, and the failure text shows the lines that
        // differ.
        QVERIFY2(after == before, qPrintable(windowsteps::LinesThatDiffer(before, after) + "\n" + named));
    }
};

FORGE_TEST_CLASS(TestReportExport)
#include "tst_ReportExport.moc"
