/*
 * Feeds altered copies of real input files to the program's readers and checks how long each
 * takes, whether it leaves the file alone and, where a test asks for it, what state remains.
 * initTestCase() builds one design through the window and keeps its bytes as the seed for the
 * design tests; the other tests make or load seeds of their own. Mutator turns a seed into one
 * altered input per case, and most tests hand that input to Check(), which writes it, times the
 * reader and compares the file afterwards. The window and pack tests do these steps themselves
 * because they also judge what an accepted or refused file leaves behind. The last tests need no
 * altered files: one compares name checks with plain character rules, the other probes the size,
 * depth and document type limits.
 */
#include "PackFixtures.h"
#include "PropertyRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/ValueHelpers.h"
#include "chipdb/XmlDocumentFile.h"
#include "codegen/GenerateCode_All.h"
#include "design/DesignElementKeeper.h"
#include "design/PageElementReader.h"
#include "output/packages/NewVersionCheck.h"
#include "output/packages/PackArchive.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/middleware/freertos/FreeRTOSTablePage.h"
#include "pages/peripheral/ParamValueChecks.h"
#include "pages/peripheral/ProCheckBox.h"
#include "design/DesignFileReader.h"
#include "design/DevicePinInfo.h"
#include "design/PinAssignmentEngine.h"
#include "design/RecentDesigns.h"
#include "pages/system/GPIOSettingWidget.h"
#include "pages/system/GPIO_Configuration.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pinview/PinQGraphicsRectItem.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build is unoptimised and checks every access: each step takes many times as
// long, so it runs a quarter of the inputs with a longer limit.
const qint64 HangMs = 8000;
// The tests divide their case counts by this: 160 design inputs become 40 here, and 24 window
// inputs become 6. A count that is not a multiple of 4 would be rounded down.
const int CaseShare = 4;
#else
// A hang detector, not a speed test: a loaded build machine must never trip it on a real file.
const qint64 HangMs = 10000;
const int CaseShare = 1;
#endif

// A file that cannot be opened comes back as an empty array, so chipDatabase() tests its seeds for
// emptiness before it alters them.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Truncate matters because the tests reuse one path for all their cases: without it a short input
// would keep the tail of a longer one before it.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Damaged and hostile copies of a real file.
class Mutator
{
public:
    // Only a reference is kept, so the run must outlive the mutator. Both draw from the same run,
    // which means that a test's own draws and the mutator's are interleaved.
    explicit Mutator(PropertyRun &run) : m_run(run) {}

    // Returns an altered copy and leaves the seed as it is; `what` must not be null, since each
    // branch describes its change there for the failure message. The result can equal the seed,
    // for example when a line is swapped with itself, so a test may not assume that an altered
    // file is refused. The seed must not be empty, because positions are drawn below its size.
    QByteArray Mutate(const QByteArray &seed, QString *what)
    {
        // split() gives at least one line even when there is no line feed, so there is a line to
        // pick.
        QList<QByteArray> lines = seed.split('\n');
        const int line = m_run.below(lines.size());
        switch (m_run.below(9)) {
        case 0: {
            const int at = m_run.below(seed.size());
            *what = QString("cut at %1").arg(at);
            return seed.left(at);
        }
        case 1: {
            QByteArray bytes = seed;
            // Positions may repeat and a byte may be replaced by its own value, so the number in
            // the message is an upper bound.
            const int flips = 1 + m_run.below(8);
            for (int i = 0; i < flips; ++i)
                bytes[m_run.below(bytes.size())] = char(m_run.below(256));
            *what = QString("%1 bytes changed").arg(flips);
            return bytes;
        }
        case 2: {
            // A run of lines (elements, as the files are written) repeated.
            const int count = 1 + m_run.below(8);
            const int times = 1 + m_run.below(m_run.chance(20) ? 2000 : 5);
            const QList<QByteArray> run = lines.mid(line, count);
            // A run picked near the end is shorter than `count`, so the insert position is held to
            // the end of the list. Inserting at this fixed index from the last line to the first
            // keeps the order: for lines A, B it puts in B, then A before it, giving A, B.
            const int after = qMin(line + count, lines.size());
            for (int i = 0; i < times; ++i)
                for (int k = run.size() - 1; k >= 0; --k)
                    lines.insert(after, run.at(k));
            *what = QString("lines %1+%2 repeated %3 times").arg(line).arg(count).arg(times);
            return lines.join('\n');
        }
        case 3: {
            // Values on both sides of the depth limit and far beyond it. The elements around the
            // insert count too: MaxXmlDepth - 2 still fits under two open elements but not under
            // three.
            static const int depths[] = {MaxXmlDepth - 2, MaxXmlDepth + 1, 5000, 200000};
            const int depth = depths[m_run.below(4)];
            // Unclosed tags leave the rest of the document inside the nest, so the reader also
            // meets closing tags that match nothing open.
            const bool closed = m_run.chance(70);
            const QByteArray tag = m_run.pick({"Mode", "PinSub", "Nest", "Group"}).toLatin1();
            QByteArray nest = QByteArray("<" + tag + ">").repeated(depth);
            if (closed)
                nest += QByteArray("</" + tag + ">").repeated(depth);
            lines.insert(line, nest);
            *what = QString("%1 %2 elements nested at line %3").arg(depth).arg(closed ? "closed" : "open").arg(line);
            return lines.join('\n');
        }
        case 4: {
            // A huge value in an attribute or a text.
            static const int sizes[] = {1000, 70000, 1 << 20, 3 << 20};
            const int size = sizes[m_run.below(4)];
            QByteArray bytes = seed;
            // The search starts at a random place, so different values are hit from case to case.
            // When no match follows that place the result is -1, and the start of the file is used
            // instead.
            int at = bytes.indexOf(m_run.chance(50) ? "=\"" : ">", m_run.below(bytes.size()));
            if (at < 0)
                at = 0;
            // The filler goes inside the value: two characters on after =" and one character on
            // after a closing bracket. The fallback position 0 takes the second form and splits
            // the first tag.
            bytes.insert(at + (bytes.mid(at, 2) == "=\"" ? 2 : 1), QByteArray(size, "AZ_9;&#"[m_run.below(3)]));
            *what = QString("%1 characters at %2").arg(size).arg(at);
            return bytes;
        }
        case 5: {
            // Entities that would expand without end.
            QByteArray dtd = "<!DOCTYPE Root [<!ENTITY a \"aaaaaaaaaa\">";
            // Each entity holds ten references to the one before: a is 10 characters, b is 100,
            // and j, the ninth step, would be 10^10. The second arg() fills all ten %2 places at
            // once.
            for (int i = 1; i < 10; ++i)
                dtd += QString("<!ENTITY %1 \"&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;&%2;\">")
                           .arg(QChar('a' + i))
                           .arg(QChar('a' + i - 1))
                           .toLatin1();
            dtd += "]>";
            // Index 1 is just behind the first line, because a document type has to follow the XML
            // declaration and precede the root element.
            lines.insert(qMin(1, lines.size()), dtd);
            if (line + 1 < lines.size())
                lines[line + 1] += "&j;";
            *what = "document type with expanding entities";
            return lines.join('\n');
        }
        case 6: {
            // Removing at the same index takes successive lines, as the list closes up each time.
            // Near the end fewer lines go than the message says, and a short seed can end up
            // empty.
            const int count = 1 + m_run.below(5);
            for (int i = 0; i < count && line < lines.size(); ++i)
                lines.removeAt(line);
            *what = QString("%1 lines removed at %2").arg(count).arg(line);
            return lines.join('\n');
        }
        case 7: {
            const int other = m_run.below(lines.size());
            lines.swapItemsAt(line, other);
            *what = QString("lines %1 and %2 swapped").arg(line).arg(other);
            return lines.join('\n');
        }
        default: {
            // The junk may contain line feeds and zero bytes, or have length 0, which adds just an
            // empty line.
            QByteArray junk;
            const int length = m_run.below(200);
            for (int i = 0; i < length; ++i)
                junk += char(m_run.below(256));
            lines.insert(line, junk);
            *what = QString("%1 random bytes at line %2").arg(length).arg(line);
            return lines.join('\n');
        }
        }
    }

private:
    PropertyRun &m_run;
};

} // namespace

// Every reader of outside files (design file, settings, recent list, chip database) on
// damaged and hostile copies of real files: no crash, no hang, nothing written; a refused
// design leaves the open design as it was.
class TestReaderFuzz : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_program;
    QByteArray m_design;     // a design of the shipped 48-pin device with pins, labels and pages
    // The unaltered file on disk. designOpenedInTheWindow() writes its inputs to another path and
    // reopens this one to get back to a known state.
    QString m_goodDesign;
    qint64 m_slowest = 0;   // ms, the slowest input of the run, printed at the end

    // Runs `read` on the input written to `path`: in time, and the file as it was.
    void Check(PropertyRun &run, int caseNumber, const QString &what, const QString &path, const QByteArray &input,
               const std::function<void()> &read)
    {
        WriteBytes(path, input);
        // Started after the input is written, so that only the reading counts towards the limit.
        QElapsedTimer clock;
        clock.start();
        read();
        const qint64 took = clock.elapsed();
        // Recorded before the check, so an input that exceeds the limit is part of the maximum as
        // well.
        m_slowest = qMax(m_slowest, took);
        PROPERTY_CHECK(took < HangMs, run.where(caseNumber, what) + QString(" took %1 ms").arg(took));
        PROPERTY_CHECK(ReadBytes(path) == input, run.where(caseNumber, what) + " changed the file");
    }

private slots:
    // Qt Test runs this before the test functions, which rely on m_program, m_design and
    // m_goodDesign. The design is made through the same actions as in the window, so the seed has
    // the form that the program itself saves.
    void initTestCase()
    {
        m_program.reset(new TempProgramDir(TempProgramDir::WithShippedDatabaseCopy));
        // The table's English captions find the settings by their English comments.
        const int language = UiLanguageFlag;
        SetUiLanguageFlag(0);
        // Declared before the window, as is the translator, so both are destroyed after it.
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536ECBT7", "LQFP48");
        for (const auto &pick : QList<QPair<QString, QString>>{{"PA9", "USART1_TX"}, {"PA10", "USART1_RX"},
                                                                 {"PB7", "GPIO_Output"}}) {
            // A pick that no pin item offers is passed over without a message; the checks on the
            // saved file are what show that the design has content.
            for (PinQGraphicsRectItem *item : w.m_chipView->PinRectItems())
                if (CustomPinAction *action = item->FindAction(pick.first, pick.second))
                    action->trigger();
        }
        w.m_chipView->ReceiveGPIOSignalsUserLabelChange("PB7", "GPIO_Output", "LED");
        // A DMA request in use, so that the controller's element is among the mutated ones.
        for (DMARequest *request : w.m_dmaControllers.first()->requests)
            if (request->Name == "USART1_TX") {
                // The channel is held in two places, channelValue and the Instance parameter, and
                // both get the same text so that the saved request agrees with itself.
                request->state = DMARequest::InUse;
                request->channelValue = "DMA1_Channel4";
                for (RefParameter &parameter : request->parameters)
                    if (parameter.Name == "Instance")
                        parameter.CurrentValue = "DMA1_Channel4";
            }
        // A middleware element for the middleware pages' readers.
        for (Mid_ModeAndConfiguration *page : w.m_midPages)
            if (page->GetName() == "FREERTOS")
                page->GetCheckBoxList().first()->setChecked(true);
        // A GPIO setting of PB7 for the GPIO element, set in the GPIO page's table.
        GPIOSettingWidget *gpio = w.m_gpioPage->GpioTable();
        for (int line = 0; line < gpio->Table()->rowCount(); ++line)
            if (gpio->Table()->item(line, GPIOSettingWidget::PinNameColumn)->text() == "PB7") {
                // The cell is clicked first and then changed, as a user would do it. The loop ends
                // at the first row for PB7.
                gpio->TableLineClickedSlot(line, GPIOSettingWidget::OutputLevelColumn);
                gpio->Table()->item(line, GPIOSettingWidget::OutputLevelColumn)->setText("High");
                break;
            }
        m_goodDesign = m_program->file("good.VFBP");
        QVERIFY(w.WriteDesignFile(m_goodDesign));
        m_design = ReadBytes(m_goodDesign);
        // The seed must really contain the elements set up above. If one were missing, the later
        // tests would still pass but would no longer exercise the code that reads it.
        QVERIFY(m_design.contains("<PinSub") && m_design.contains("LED") && m_design.contains("ProjectInfomation"));
        QVERIFY(m_design.contains("<USART1_TX>"));
        QVERIFY(m_design.contains("<FREERTOS>"));
        SetUiLanguageFlag(language);
        // The table was given the caption "High", yet the file must hold the constant: this shows
        // that the edit went through the page's translation and not just into the cell.
        QVERIFY(m_design.contains("GPIO_OUTPUTLEVEL_HIGH"));
    }
    // Runs after the last test. The maximum covers the inputs that went through Check() and the
    // pack archives; designOpenedInTheWindow() has its own clock and adds nothing to it.
    void cleanupTestCase()
    {
        m_program.reset();
        qInfo("slowest input: %lld ms", m_slowest);
    }

    // The readers of one opening, as the window runs them, on each input.
    void designFileReaders()
    {
        PropertyRun run(20240514, 160 / CaseShare);
        Mutator mutate(run);
        const QString path = m_program->file("fuzzed.VFBP");
        // Parsed once for the whole test, since the device description is not altered here.
        const DevicePinInfo device(AppPaths::seriesDir("VN48C536E") + "/VN48C536ECBT7.xml");
        RecordingMessageService messages;
        for (int i = 0; i < run.cases(); ++i) {
            QString what;
            const QByteArray input = mutate.Mutate(m_design, &what);
            Check(run, i, what, path, input, [&]() {
                // One scope spans all reads of this input and ends with the lambda, before the
                // next input is written to the same path.
                XmlReadScope once;
                FileProblem problem;
                // The results of these calls are dropped on purpose: with altered input any answer
                // will do, as long as the call returns in time and leaves the file alone.
                DesignFileReader::ReadChipIdentity(path, &problem);
                QList<PinInfoRecord> records;
                DesignFileReader::ReadPinInfo(path, &records);
                // A fresh copy for each input, because the restore writes into pinsList and one
                // case must not start from the pins of another. The two calls after the restore
                // work on that result, so the order counts.
                DevicePinInfo model = device;
                DesignFileReader::RestorePinsFromDesign(path, &model.pinsList);
                PinAssignmentEngine(&model).GatherSplitGroups();
                DesignFileReader::EntriesThatDoNotFit(path, model.pinsList, {"USART1", "NVIC", "GPIO"});
                for (const QString &name : {"USART1", "NVIC", "ClockConfiguration", "GPIO", "FREERTOS"}) {
                    DesignElementKeeper kept;
                    kept.Load(path, name);
                    kept.Entries();
                    // The kept entries are written to memory, which exercises the save path
                    // without touching the file that Check() compares. The buffer has to be open
                    // before the writer uses it.
                    QBuffer buffer;
                    buffer.open(QIODevice::WriteOnly);
                    QXmlStreamWriter writer(&buffer);
                    kept.Save(&writer);
                    PageElementReader::ReadTableRows(path, name, QStringLiteral("Tasks"));
                }
                ReadDesignFileValue(path, "ProjectInfomation", "ProjectName");
            });
        }
    }

    // Through the window: a refused file leaves the open design as it was; an accepted one opens.
    void designOpenedInTheWindow()
    {
        // Six times 4 random inputs, or 6 in the sanitizer build, and the loop adds two fixed ones
        // in front: i runs from 0 to 25 or to 7.
        PropertyRun run(20240515, 24 / CaseShare);
        Mutator mutate(run);
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.SetTranslator(&translator);
        QVERIFY(w.OpenDesign(m_goodDesign, false));
        const QString path = m_program->file("fuzzed.VFBP");
        int opened = 0;
        int refused = 0;
        for (int i = 0; i < run.cases() + 2; ++i) {
            // Both roads for certain first: the file as written, and cut in half.
            QString what = i == 0 ? "as written" : "cut in half";
            // From i = 2 on, Mutate() overwrites the "cut in half" text that `what` started with.
            const QByteArray input = i == 0 ? m_design : i == 1 ? m_design.left(m_design.size() / 2)
                                                                : mutate.Mutate(m_design, &what);
            WriteBytes(path, input);
            ChipView *view = w.m_chipView;
            // Taken before the open as the reference for a refusal. The view pointer beside it
            // serves for comparing identity: a different pointer afterwards means that the view
            // was replaced.
            const QList<MCUPinsBaseInfo> pins = w.m_devicePinInfo->pinsList;
            QElapsedTimer clock;
            clock.start();
            const bool accepted = w.OpenDesign(path, true);
            // Four times the usual limit, 40 s in a normal build, since this opens a whole design
            // in the window and not just a reader.
            PROPERTY_CHECK(clock.elapsed() < 4 * HangMs, run.where(i, what) + " took too long");
            PROPERTY_CHECK(ReadBytes(path) == input, run.where(i, what) + " changed the file");
            if (!accepted) {
                ++refused;
                PROPERTY_CHECK(w.m_chipView == view && w.m_designFilePath == m_goodDesign,
                               run.where(i, what) + " replaced the open design");
                // The sizes are compared first so that the loop over the pins does not index past
                // the end of a shorter list. `same` in the loop conditions stops both loops at the
                // first difference.
                bool same = w.m_devicePinInfo->pinsList.size() == pins.size();
                for (int p = 0; same && p < pins.size(); ++p)
                    for (int f = 0; same && f < pins.at(p).FunctionList.size(); ++f)
                        same = pins.at(p).FunctionList.at(f).State == w.m_devicePinInfo->pinsList.at(p).FunctionList.at(f).State
                               && pins.at(p).FunctionList.at(f).UserLabel
                                      == w.m_devicePinInfo->pinsList.at(p).FunctionList.at(f).UserLabel;
                PROPERTY_CHECK(same, run.where(i, what) + " changed the open design's pins");
            } else {
                ++opened;
                // Back to the good design: the checks for a refusal compare the open path with
                // m_goodDesign, so each case has to start from there.
                QVERIFY(w.OpenDesign(m_goodDesign, true));
            }
        }
        // The two fixed inputs are meant to supply one of each. Without this check a window that
        // refused everything, or accepted everything, would leave one branch untested.
        QVERIFY(opened > 0 && refused > 0);
    }

    void settingsFile()
    {
        // The settings file is altered at the path the program itself uses, which is why it is
        // removed at the end.
        const QString path = AppPaths::configFile();
        QVERIFY(ChipDatabaseReader::CreateConfigFile(path));
        for (const auto &key : QList<QPair<QString, QString>>{{"Language", "UI_CH"}, {"ShowNewVersion", "FALSE"},
                                                               {"PackagePath", "/home/u/packs"},
                                                               {"ProjectLocation", QString::fromUtf8("/d/工程")},
                                                               {"Encoding", "GB18030"}})
            QVERIFY(ChipDatabaseReader::WriteConfigValue(path, key.first, key.second));
        // Read back after the five writes, so the altered copies also contain a path with Chinese
        // characters, where a changed byte or a cut can split a character.
        const QByteArray seed = ReadBytes(path);
        PropertyRun run(20240516, 60 / CaseShare);
        Mutator mutate(run);
        for (int i = 0; i < run.cases(); ++i) {
            QString what;
            const QByteArray input = mutate.Mutate(seed, &what);
            Check(run, i, what, path, input, [&]() {
                QString value;
                for (const char *key : {"Language", "PackagePath", "Encoding"})
                    ChipDatabaseReader::ReadConfigValue(path, key, value);
            });
            // A write either replaces the file with a sound one or leaves it as it was.
            WriteBytes(path, input);
            if (!ChipDatabaseReader::WriteConfigValue(path, "Language", "UI_EN"))
                PROPERTY_CHECK(ReadBytes(path) == input, run.where(i, what) + " refused write changed the file");
        }
        // Leaves no altered settings behind for the tests that follow.
        QFile::remove(path);
    }

    void recentDesignsList()
    {
        // The list from the test data is only read; the altered copies go to a file in the program
        // folder.
        const QByteArray seed = ReadBytes(QStringLiteral(FORGE_TEST_DATA_DIR) + "/design/recent_eight.xml");
        const QString path = m_program->file("recent.xml");
        PropertyRun run(20240517, 40 / CaseShare);
        Mutator mutate(run);
        for (int i = 0; i < run.cases(); ++i) {
            QString what;
            const QByteArray input = mutate.Mutate(seed, &what);
            Check(run, i, what, path, input, [&]() { RecentDesigns::ReadRecentDesigns(path); });
        }
    }

    void chipDatabase()
    {
        const QString deviceFile = AppPaths::seriesDir("VN48C536E") + "/VN48C536ECBT7.xml";
        const QString usartFile = AppPaths::peripheralsDir("VN48C536E") + "/USART1-V1.xml";
        const QByteArray device = ReadBytes(deviceFile);
        // Either file will do as a peripheral description, so ADC1 stands in when the device has
        // no USART1 file of this version. The parsers are given the name "USART1" in both cases.
        const QByteArray usart = ReadBytes(QFile::exists(usartFile) ? usartFile
                                                                     : AppPaths::peripheralsDir("VN48C536E") + "/ADC1-V1.xml");
        const QByteArray catalogue = ReadBytes(AppPaths::catalogueFile());
        QVERIFY(!device.isEmpty() && !usart.isEmpty() && !catalogue.isEmpty());
        const QString devicePath = m_program->file("device.xml");
        const QString ipPath = m_program->file("ip.xml");
        PropertyRun run(20240518, 120 / CaseShare);
        Mutator mutate(run);
        for (int i = 0; i < run.cases(); ++i) {
            QString what;
            // The three kinds of file take turns: 40 inputs each out of 120, or 10 each in the
            // sanitizer build.
            switch (i % 3) {
            case 0:
                Check(run, i, "device: " + what, devicePath, mutate.Mutate(device, &what), [&]() {
                    XmlReadScope once;
                    const DevicePinInfo model(devicePath);
                    ChipDatabaseReader::ReadPid(devicePath);
                    ChipDatabaseReader::ReadIPList(devicePath, "PeripheralsList");
                });
                break;
            case 1:
                Check(run, i, "description: " + what, ipPath, mutate.Mutate(usart, &what), [&]() {
                    // The parsers run on whatever tree came back, with no test in between, so they
                    // have to cope with a tree from a damaged description.
                    const XmlElementNode tree = ChipDatabaseReader::LoadIPFile(ipPath);
                    ChipDatabaseReader::ParseModes("USART1", tree);
                    ChipDatabaseReader::ParseModeRefParameters("USART1", tree);
                    ChipDatabaseReader::ParseParameterTabNames(tree);
                });
                break;
            default: {
                const QByteArray input = mutate.Mutate(catalogue, &what);
                // These readers take no path, so the catalogue has to be altered in place, unlike
                // the two other kinds, which use files of their own.
                Check(run, i, "catalogue: " + what, AppPaths::catalogueFile(), input, [&]() {
                    ChipDatabaseReader::ReadAllMcuNames();
                    ChipDatabaseReader::ReadPackageList();
                });
                break;
            }
            }
        }
        // Puts the original catalogue back for the tests that run later.
        WriteBytes(AppPaths::catalogueFile(), catalogue);
    }

    // The version description comes from the download server: mutated copies, and copies nested
    // far deeper than any reader allows (which once overflowed the stack), are read or refused.
    void versionDescription()
    {
        const QByteArray seed = "<?xml version=\"1.0\"?>\n<Root>\n  <VarnexTool>\n    <Entry>\n"
                                "      <Name>VN48 Forge Board</Name>\n      <Version>2.4.0</Version>\n"
                                "      <URL>https://example.invalid/Tool_V2.4.0.zip</URL>\n"
                                "      <URLEN>https://example.invalid/Tool_V2.4.0_EN.zip</URLEN>\n"
                                "      <Size>2048</Size>\n    </Entry>\n  </VarnexTool>\n</Root>\n";
        const QString path = m_program->file("VarnexDownloadResource.xml");
        WriteBytes(path, seed);
        // The unaltered text must give its value first; otherwise a wrong section or entry name
        // would let all altered copies pass without reaching the lookup.
        QCOMPARE(ReadDownloadResourceValue(path, "VarnexTool", "VN48 Forge Board", "Version"), QString("2.4.0"));
        PropertyRun run(20240519, 400 / CaseShare);
        Mutator mutate(run);
        for (int i = 0; i < run.cases(); ++i) {
            QString what;
            QByteArray input = mutate.Mutate(seed, &what);
            if (i % 5 == 0) {
                // Every fifth input is replaced by a nest of 100 to 20099 elements. It is either
                // closed fully or half closed: a depth of 101 with 50 closing tags leaves 51
                // elements open.
                const int depth = 100 + run.below(20000);
                input = "<Root><VarnexTool>" + QByteArray("<Entry>").repeated(depth) + "<Name>VN48 Forge Board</Name>"
                        + QByteArray("</Entry>").repeated(run.chance(50) ? depth : depth / 2) + "</VarnexTool></Root>";
                what = QString("nested %1 deep").arg(depth);
            }
            Check(run, i, what, path, input, [&]() {
                for (const char *key : {"Version", "URL", "URLEN", "Size"})
                    ReadDownloadResourceValue(path, "VarnexTool", "VN48 Forge Board", key);
            });
        }
    }

    // Mutated pack archives, unpacked in a sandbox: never a crash, never a file outside the
    // version folder, and either the whole pack or nothing, with the reason kept.
    void packReader()
    {
        QTemporaryDir sandbox;
        QVERIFY(sandbox.isValid());
        const QString original = sandbox.filePath("original.zip");
        QByteArray text;
        for (int i = 0; i < 200; ++i)
            text += "#define FB_VALUE_" + QByteArray::number(i) + " " + QByteArray::number(i * 7) + "\n";
        // The pack has a file at the top, an explicit folder entry, files at two depths and a long
        // run of equal bytes, so changed bytes can fall into different kinds of entry.
        QVERIFY(PackFixtures::WriteZip(original, {{"readme.txt", "pack"},
                                                  {"libraries/", QByteArray(), S_IFDIR | 0755},
                                                  {"libraries/fb_conf.h", text},
                                                  {"libraries/src/fb_gpio.c", text.repeated(3)},
                                                  {"project/template.txt", QByteArray(3000, 'a')}}));
        const QByteArray seed = PackFixtures::ReadAll(original);
        // Mutator works on lines of text, so the archive gets its own changes: one to eight bytes
        // overwritten and sometimes a cut at a random length, which may be 0.
        PropertyRun run(20240520, 300 / CaseShare);
        for (int i = 0; i < run.cases(); ++i) {
            QByteArray bytes = seed;
            const int flips = 1 + run.below(8);
            for (int f = 0; f < flips; ++f)
                bytes[run.below(bytes.size())] = char(run.below(256));
            if (run.chance(15))
                bytes.truncate(run.below(bytes.size()));
            const QString zip = sandbox.filePath("case.zip");
            QVERIFY(PackFixtures::WriteFile(zip, bytes));
            // A new repository folder for each case, so the listing below shows what this one
            // archive produced.
            const QString family = sandbox.filePath(QString("repo%1/FB_X").arg(i));
            QElapsedTimer clock;
            clock.start();
            PackArchive archive(zip);
            // extractTo() is reached only when open() succeeds; a failure of either counts as a
            // refusal.
            const bool ok = archive.open() && archive.extractTo(family + "/version");
            const qint64 took = clock.elapsed();
            m_slowest = qMax(m_slowest, took);
            PROPERTY_CHECK(took < HangMs, run.where(i, "pack") + QString(" took %1 ms").arg(took));
            // On success the list must have more than two entries, because FB_X and FB_X/version
            // alone would mean an empty version.
            const QStringList left = PackFixtures::Tree(sandbox.filePath(QString("repo%1").arg(i)));
            // A refusal leaves no version; the family's folder, once made, may stay.
            PROPERTY_CHECK(ok ? left.contains("FB_X/version") && left.size() > 2
                              : left.isEmpty() || left == QStringList{"FB_X"},
                           run.where(i, "pack") + ": " + left.join(", "));
            PROPERTY_CHECK(ok || !archive.problemText().isEmpty(), run.where(i, "pack") + ": refused without a reason");
            // Removes only the case's own folder. Anything written elsewhere in the sandbox stays
            // and shows up in the listing after the loop.
            QDir(sandbox.filePath(QString("repo%1").arg(i))).removeRecursively();
        }
        // Nothing ever landed beside the sandbox's own files.
        QCOMPARE(QDir(sandbox.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"case.zip", "original.zip"}));
    }

    // Every check that a text is a name takes only texts made of the name's characters, whatever
    // characters (line ends, controls, other scripts) a random text holds.
    void identifierChecks()
    {
        // The ranges are spelled out because QChar's own letter and digit tests also accept other
        // scripts.
        const auto isWordChar = [](QChar c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        };
        const auto identifier = [&](const QString &t) {
            return !t.isEmpty() && !t.at(0).isDigit() && std::all_of(t.begin(), t.end(), isWordChar);
        };
        // Unlike `identifier`, this holds for an empty text, as all_of() is true when there is
        // nothing to test.
        const auto plain = [&](const QString &t) {
            return std::all_of(t.begin(), t.end(), [&](QChar c) { return isWordChar(c) || QString(".+-").contains(c); });
        };
        RefParameter text;
        text.Type = "text";
        PropertyRun run(20240521, 600 / CaseShare);
        for (int i = 0; i < run.cases(); ++i) {
            QString t = run.text(PropertyRun::Ascii | PropertyRun::Blank | PropertyRun::CarriageReturn
                                     | PropertyRun::Forbidden | PropertyRun::Cjk,
                                 0, 12);
            // Purely random text would seldom pass a name check, so half of the texts start as a
            // good name with up to two random characters behind it.
            if (run.chance(50))
                t = run.pick({"LED", "x_1", "_Name", "task2"}) + t.left(run.below(3));
            // A line end at the edge is worth its own case: in common regular expressions $ also
            // matches before a final line feed, so "LED\n" can pass a pattern written for "LED".
            if (run.chance(30))
                t.insert(run.chance(50) ? t.size() : 0, run.pick({"\n", "\r", "\r\n"}));
            // Each check is tested in one direction: what it accepts must fit the rule, while a
            // good name that it refuses is not reported. An empty label is allowed.
            PROPERTY_CHECK(!DevicePinInfo::IsValidLabel(t) || t.isEmpty() || identifier(t), run.where(i, t) + " label");
            PROPERTY_CHECK(!FreeRTOSTablePage::IsCIdentifier(t) || identifier(t), run.where(i, t) + " object name");
            PROPERTY_CHECK(!GenerateCode_All::IsSafeGroupName(t) || plain(t), run.where(i, t) + " file name");
            text.CurrentValue = t;
            PROPERTY_CHECK(!IsAcceptableValue(text) || plain(t), run.where(i, t) + " plain text");
        }
    }

    // Over the size limit, or nested over the depth limit: refused before any parsing, with the
    // reason that the open error names.
    void limitsAreRefusedWithTheirReason_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("line");
        const QByteArray head = "<?xml version=\"1.0\"?>\n<Root>\n";
        // The filler alone is as large as the limit, so the head and the closing tag take the file
        // over it.
        QTest::newRow("over 16 MB") << head + QByteArray(MaxXmlFileBytes, 'x') + "</Root>" << int(FileProblem::TooLarge)
                                    << 0;
        // Root is a level itself: 1 + (MaxXmlDepth - 1) is exactly the limit, and the next row
        // with MaxXmlDepth inner elements is one over.
        QTest::newRow("as deep as allowed") << head + QByteArray("<a>").repeated(MaxXmlDepth - 1)
                                                   + QByteArray("</a>").repeated(MaxXmlDepth - 1) + "</Root>"
                                            << int(FileProblem::None) << 0;
        QTest::newRow("one deeper") << head + QByteArray("<a>").repeated(MaxXmlDepth)
                                           + QByteArray("</a>").repeated(MaxXmlDepth) + "</Root>"
                                    << int(FileProblem::TooDeep) << 3;
        QTest::newRow("empty elements do not nest")
            << head + QByteArray("<a/>").repeated(100000) + "</Root>" << int(FileProblem::None) << 0;
        // Tags inside comments and CDATA, and a bracket inside an attribute value, would add up
        // past the limit in a plain count of brackets.
        QTest::newRow("markup in comments and values does not nest")
            << head + QByteArray("<!-- <a><a> --><b c=\"a>b\"/><![CDATA[<a><a>]]>").repeated(100) + "</Root>"
            << int(FileProblem::None) << 0;
        // The bare declaration is refused although it defines no entities.
        QTest::newRow("document type") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Root>\n<Root/>")
                                       << int(FileProblem::DocumentType) << 2;
    }
    void limitsAreRefusedWithTheirReason()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, kind);
        QFETCH(int, line);
        const QString path = m_program->file("limit.xml");
        WriteBytes(path, input);
        QDomDocument doc;
        FileProblem problem;
        // The return value has to agree with the recorded kind: true exactly when there is no
        // problem.
        QCOMPARE(LoadXmlDocument(path, &doc, &problem), kind == FileProblem::None);
        QCOMPARE(int(problem.kind), kind);
        QCOMPARE(problem.line, line);
        QFile::remove(path);
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so its generated moc code has to be
// included here, after the class.
FORGE_TEST_CLASS(TestReaderFuzz)
#include "tst_ReaderFuzz.moc"
