// Whole-program scenarios, each timed from the process start to its exit, and to the first paint of
// its last window ("shown"), beside two yardsticks run in turn with it: a bare Qt Widgets program
// (bench_bare, as below) and a plain one (bench_plain: one maximised main window with a menu bar,
// a tool bar and a few widgets, shown once; for opensave also the file's bytes copied):
//   startpage  the start page shown                      / one window shown
//   startrecent  the same for a returning user, eight recent designs listed / one window shown
//   new48      start page, New for a 48-pin device, the configuration window shown / a second window shown
//   new100     the same for a 100-pin device             / a second window shown
//   open       a saved 100-pin design named on the command line, its window shown / a second window shown
//   opensave   the same, then the design saved again     / a second window shown, the file's bytes copied
// The three run in turn; each figure (start to exit, start to "shown", peak memory) is, against each
// yardstick, the median of the ratios of the pairs with their smallest and largest (the spread),
// beside the medians of all three. The
// platform is Qt's choice (QT_QPA_PLATFORM, DISPLAY); without a display the offscreen one. On X11 both
// run without Qt's OpenGL integration (QT_XCB_GL_INTEGRATION=none) unless that variable is set: the
// program never draws with OpenGL, and the bare program would otherwise load the system's driver
// with its first window.
//   bench_windows [--runs N] [scenario ...]
//   bench_windows --child makebig FOLDER FILE [DEVICE]   writes the big design (see MakeBigDesign) to FILE,
//                                               of DEVICE where given

#include "BenchTable.h"
#include "ChildProcess.h"
#include "ShownWindow.h"

#include "app/DeviceChooser.h"
#include "app/FormConfiguration.h"
#include "app/MainWindow.h"
#include "app/ProgramStart.h"
#include "design/DevicePinInfo.h"
#include "pages/middleware/Mid_ModeAndConfiguration.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ParamRules.h"
#include "pages/peripheral/ParamSettingWidget.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pages/peripheral/ProComboBox.h"
#include "services/AppPaths.h"
#include "widgets/CustomComboBox1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const char *const Device48 = "VN48C536ECBT7";
const char *const Device100 = "VN48C536EVGT7";

bool IsDesignWindow(QWidget *window)
{
    return qobject_cast<FormConfiguration *>(window) != nullptr;
}

bool NewDesign(ProgramStart &start, const QString &device)
{
    DeviceChooser *chooser = start.Window().Chooser();
    int index = chooser->Device_ComboBox->findText(device);
    // Another series, of this product line or another: chosen first, as a user would.
    for (int l = -1; index < 0 && l < chooser->ProductLine_ComboBox->count(); ++l) {
        if (l >= 0)
            chooser->ProductLine_ComboBox->setCurrentIndex(l);
        for (int s = 0; index < 0 && s < chooser->MCUSerial_ComboBox->count(); ++s)
            if (device.startsWith(chooser->MCUSerial_ComboBox->itemText(s))) {
                chooser->MCUSerial_ComboBox->setCurrentIndex(s);
                index = chooser->Device_ComboBox->findText(device);
            }
    }
    if (index < 0)
        return false;
    chooser->Device_ComboBox->setCurrentIndex(index);
    return bench::RunUntilPainted(IsDesignWindow, [&start] {
        start.Window().findChild<QPushButton *>("NewDesign_PushButton")->click();
    });
}

// A 100-pin design as the program saves it, with every other pin that can be a GPIO output set so.
int MakeDesign(ProgramStart &start, const QString &device, const QString &path)
{
    if (!NewDesign(start, device))
        return 2;
    FormConfiguration *design = start.Window().DesignWindow();
    int n = 0;
    for (MCUPinsBaseInfo &pin : design->m_devicePinInfo->pinsList)
        for (PinFunctionInfo &function : pin.FunctionList)
            if (function.Func == QLatin1String("GPIO_Output") && n++ % 2 == 0) {
                function.State = 1;
                break;
            }
    return design->WriteDesignFile(path) ? 0 : 3;
}

// The big design of the generation figures as a user makes it in the window: VN48C539VGT7 (or
// another device), each peripheral page's modes on (the Ethernet and USB pages first; each page
// shown, then each selector set to its first choice that the pins still allow, each switch on),
// FreeRTOS, the USB device CDC class and lwIP where the device has them; saved to a design file.
int MakeBigDesign(ProgramStart &start, const QString &path, const QString &device)
{
    if (!NewDesign(start, device.isEmpty() ? QStringLiteral("VN48C539VGT7") : device))
        return 2;
    FormConfiguration *design = start.Window().DesignWindow();
    // The peripherals under USB and lwIP first, so that their pins are theirs: the pages after
    // them take what is left.
    QList<IP_ModeAndConfiguration *> pages = design->m_ipPages;
    std::stable_partition(pages.begin(), pages.end(), [](IP_ModeAndConfiguration *page) {
        return page->GetInstanceName() == QLatin1String("EMAC") || page->GetInstanceName() == QLatin1String("USBFS")
               || page->GetInstanceName() == QLatin1String("USB_OTGFS1");
    });
    for (IP_ModeAndConfiguration *page : qAsConst(pages)) {
        // Shown first, as a user chooses on it: a hidden page may not know yet which of its
        // options the pins still allow, and would take one whose signals find no pin.
        design->GetSelectIPName(page->GetInstanceName());
        for (ProComboBox *box : page->GetComboBoxList()) {
            if (box->currentIndex() > 0 || !box->isEnabled())
                continue;
            for (int i = 1; i < box->count(); ++i)
                if (box->IsItemAvailable(i)) {
                    box->setCurrentIndex(i);
                    break;
                }
        }
        for (ProCheckBox *check : page->GetCheckBoxList())
            if (check->isEnabled())
                check->setChecked(true);
        // A new page keeps a default its clock puts beyond a limit (shown in error, which stops
        // the generation): as a user would, such a list takes its first entry the rules allow.
        if (!(page->GetIPStatus() & IP_ERROR))
            continue;
        page->EnsureConfigurationArea();
        if (ParamSettingWidget *panel = page->ParamPanel()) {
            for (const RefParameter &param : panel->GetParamList()) {
                if (!ParamRules::IsChosenEntryDisabled(param, param.CurrentValue))
                    continue;
                const auto allowed = std::find_if(param.PossibleValues.cbegin(), param.PossibleValues.cend(),
                                                  [](const PossibleValue &v) { return !v.disabled; });
                if (allowed != param.PossibleValues.cend()) {
                    panel->ParamModefySlot(param.Name, allowed->Value, VALUE_NOT_INTEGER, true, true);
                    panel->HandleTimeout();
                }
            }
        }
    }
    for (Mid_ModeAndConfiguration *page : design->m_midPages) {
        if (page->GetName() == QLatin1String("USB_DEVICE")) {
            ProComboBox *usbClass = page->GetComboBoxList().value(0);
            if (usbClass)
                usbClass->setCurrentIndex(
                    usbClass->findText(QStringLiteral("Communication Device Class"), Qt::MatchStartsWith));
        } else if (page->GetName() == QLatin1String("FREERTOS") || page->GetName() == QLatin1String("LWIP")) {
            for (ProCheckBox *check : page->GetCheckBoxList())
                check->setChecked(true);
        }
    }
    QApplication::processEvents();
    return design->WriteDesignFile(path) ? 0 : 3;
}

// One run of a scenario in this process: returns once its last window has been painted.
int RunScenario(ProgramStart &start, const QStringList &arguments);

// The program's run as main makes it: the start page, the scenario, then the end of the run.
int Child(const QStringList &arguments)
{
    ProgramStart::SetApplicationAttributes();
    ProgramStart::LoadFontsAhead();
    int argc = 1;
    char name[] = "bench_windows";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    AppPaths::setProgramDir(arguments.value(1));
    ProgramStart start;
    const int code = RunScenario(start, arguments);
    start.Finish();
    return code;
}

int RunScenario(ProgramStart &start, const QStringList &arguments)
{
    const QString what = arguments.value(0);
    if (!bench::ShowUntilPainted(&start.Window()))
        return 2;
    if (what == "startpage")
        return 0;
    if (what == "new")
        return NewDesign(start, arguments.value(2)) ? 0 : 2;
    if (what == "makedesign")
        return MakeDesign(start, arguments.value(2), arguments.value(3));
    if (what == "makebig")
        return MakeBigDesign(start, arguments.value(2), arguments.value(3));
    if (what == "open" || what == "opensave") {
        const QString path = arguments.value(2);
        if (!bench::RunUntilPainted(IsDesignWindow, [&] { start.Window().OpenDesignFromCommandLine(path); }))
            return 2;
        if (what == "opensave" && !start.Window().DesignWindow()->WriteDesignFile(arguments.value(3)))
            return 3;
        return 0;
    }
    return 4;
}

struct Scenario {
    const char *name;
    const char *title;
    QStringList program;   // child arguments after the program folder
    QStringList baseline;  // bench_bare arguments
    QStringList plain;     // bench_plain arguments
    bool returning = false; // run in the program folder that lists recent designs
};

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child") {
        QStringList arguments;
        for (int i = 2; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return Child(arguments);
    }

    QCoreApplication app(argc, argv);
    QStringList chosen = app.arguments().mid(1);
    int runs = 7;
    const int runsAt = chosen.indexOf("--runs");
    if (runsAt >= 0) {
        runs = qMax(1, chosen.value(runsAt + 1).toInt());
        chosen.erase(chosen.begin() + runsAt, chosen.begin() + qMin(runsAt + 2, chosen.size()));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    const QString platform = (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                  ? QStringLiteral("default (DISPLAY %1)").arg(qEnvironmentVariable("DISPLAY"))
                                  : qEnvironmentVariable("QT_QPA_PLATFORM"))
                             + QStringLiteral(", QT_XCB_GL_INTEGRATION=") + qEnvironmentVariable("QT_XCB_GL_INTEGRATION");

    // A program folder of its own: the shipped chip database, no settings, no recent designs.
    QTemporaryDir folder;
    if (!folder.isValid()
        || !bench::LinkChipDatabase(QStringLiteral(FORGE_BIN_DIR "/VN48DB"), folder.path())) {
        std::fprintf(stderr, "cannot set up a program folder\n");
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + "/bench_bare";
    const QString plain = QCoreApplication::applicationDirPath() + "/bench_plain";
    const QString design = folder.filePath("design100.VFBP");
    const QString saved = folder.filePath("saved.VFBP");
    const QString copied = folder.filePath("copied.VFBP");

    const QList<Scenario> scenarios = {
        {"startpage", "start page shown", {"startpage"}, {"--windows", "1"}, {}},
        {"startrecent", "start page, 8 recent", {"startpage"}, {"--windows", "1"}, {}, true},
        {"new48", "New 48 pins", {"new", Device48}, {"--windows", "2"}, {}},
        {"new100", "New 100 pins", {"new", Device100}, {"--windows", "2"}, {}},
        {"open", "open 100-pin design", {"open", design}, {"--windows", "2"}, {}},
        {"opensave", "open, then save", {"opensave", design, saved}, {"--windows", "2", "--copy", design, copied},
         {"--copy", design, copied}},
    };
    if (chosen.isEmpty())
        for (const Scenario &s : scenarios)
            chosen << s.name;

    const bool needsDesign = chosen.contains("open") || chosen.contains("opensave") || chosen.contains("startrecent");
    if (needsDesign
        && bench::RunProcess({self, "--child", "makedesign", folder.path(), Device100, design}).exitCode != 0) {
        std::fprintf(stderr, "cannot write the 100-pin design\n");
        return 1;
    }
    // A returning user's program folder: the recent designs list names eight copies of the design.
    QTemporaryDir returning;
    if (chosen.contains("startrecent")) {
        QString list = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <ResentlyProject>\n");
        for (int i = 0; i < 8; ++i) {
            const QString copy = returning.filePath(QStringLiteral("design%1.VFBP").arg(i));
            QFile::copy(design, copy);
            list += QStringLiteral("        <FilePath>%1;2026-12-30 10:0%2:00</FilePath>\n").arg(copy).arg(i);
        }
        list += QStringLiteral("    </ResentlyProject>\n</Root>\n");
        QFile file(returning.filePath(QStringLiteral("resentlyProject.xml")));
        if (!returning.isValid()
            || !bench::LinkChipDatabase(QStringLiteral(FORGE_BIN_DIR "/VN48DB"), returning.path())
            || !file.open(QIODevice::WriteOnly) || file.write(list.toUtf8()) < 0) {
            std::fprintf(stderr, "cannot set up a returning user's program folder\n");
            return 1;
        }
    }

    std::printf("Platform: %s; %d runs of each, in turn with the two yardsticks\n", qPrintable(platform), runs);
    bench::TwoYardsticksHeader("Whole program in turns with the bare and the plain Qt program: start to exit, start "
                               "to its last window's first paint (\"shown\"), peak memory",
                               "bare", "plain");
    const QString shownFile = folder.filePath("shown.txt");
    for (const Scenario &s : scenarios) {
        if (!chosen.contains(s.name))
            continue;
        QVector<double> programMs, bareMs, plainMs, programShownMs, bareShownMs, plainShownMs, programKb, bareKb,
            plainKb;
        const QStringList program =
            QStringList{self, "--child", s.program.at(0), s.returning ? returning.path() : folder.path()}
            + s.program.mid(1);
        const QStringList baseline = QStringList{bare} + s.baseline;
        const QStringList plainRun = QStringList{plain} + s.plain;
        bool failed = false;
        // One of each first, not counted: the files and libraries are read from disk once.
        bench::RunProcess(program);
        bench::RunProcess(baseline);
        bench::RunProcess(plainRun);
        for (int i = 0; i < runs && !failed; ++i) {
            const bench::ProcessRun p = bench::RunProcess(program, shownFile);
            const bench::ProcessRun b = bench::RunProcess(baseline, shownFile);
            const bench::ProcessRun q = bench::RunProcess(plainRun, shownFile);
            failed = p.exitCode != 0 || b.exitCode != 0 || q.exitCode != 0;
            programMs << p.ms;
            bareMs << b.ms;
            plainMs << q.ms;
            programShownMs << p.shownMs;
            bareShownMs << b.shownMs;
            plainShownMs << q.shownMs;
            programKb << p.peakKb;
            bareKb << b.peakKb;
            plainKb << q.peakKb;
        }
        if (failed) {
            std::printf("%-22s failed\n", s.title);
            continue;
        }
        bench::TwoYardsticksRow(QString::fromLatin1(s.title), bench::PairedOf(programMs, bareMs),
                                bench::PairedOf(programMs, plainMs));
        bench::TwoYardsticksRow(QStringLiteral("  shown"), bench::PairedOf(programShownMs, bareShownMs),
                                bench::PairedOf(programShownMs, plainShownMs));
        bench::TwoYardsticksRow(QStringLiteral("  peak memory"), bench::PairedOf(programKb, bareKb),
                                bench::PairedOf(programKb, plainKb), true);
    }
    return 0;
}
