/*
 * Presses the code view button of a design window and checks the files this leaves below the
 * preview folder, as well as the tabs and editors that show them. Each test starts a design in a
 * program directory of its own, records the messages that come up, and reads the results straight
 * after the press, so a press has to return with its run finished. Two helpers turn a state into
 * plain values, one the files with their bytes, the other the look of the tabs, so that two
 * presses, or two windows, can be compared whole.
 */
#include "FileTree.h"
#include "PackFixtures.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "app/GenerateCodeThread.h"
#include "output/codeview/FormCodeView.h"
#include "output/codeview/MyQsciScintilla.h"
#include "output/project/ProjectSetting.h"
#include "design/DevicePinInfo.h"
#include "pinview/ChipView.h"
#include "pinview/CustomPinAction.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProCheckBox.h"
#include "pinview/PinQGraphicsRectItem.h"
#include "services/AppPaths.h"
#include "widgets/IdleSteps.h"

#include <Qsci/qscilexer.h>

#include <QDirIterator>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// The keys are paths relative to the root with forward slashes, such as "src/main.c", so they can
// be looked up by fixed names. The map sorts them, so the order in which the disk lists the files
// does not matter to a comparison. A root that does not exist gives an empty map.
QMap<QString, QByteArray> FilesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is left out instead of entered as empty, so the look-up by
        // name reports it as missing.
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return files;
}

// Gives the package pin number of the first record with this name, which is what the chip view
// looks its items up by. An unknown name gives -1, which fails a check for a number above 0.
int PinNumber(const FormConfiguration &w, const QString &pin)
{
    for (const MCUPinsBaseInfo &info : w.m_devicePinInfo->pinsList)
        if (info.PinName == pin)
            return info.PinNum;
    return -1;
}

// What the code view shows: its tabs, and each editor's text, lexer and settings.
QStringList CodeViewLook(const FormCodeView *view)
{
    // The order of the entries matters to the callers: entry 0 is the line about the tabs, then
    // each editor adds seven, beginning with its title, tool tip, text and encoding. For the first
    // tab that puts the title at 1 and the text at 3; an entry put in before them shifts both.
    QStringList look;
    const QTabWidget *tabs = view->Tabs();
    look << QString("tabs %1 current %2 visible %3").arg(tabs->count()).arg(tabs->currentIndex()).arg(view->isVisible());
    for (int i = 0; i < tabs->count(); ++i) {
        const auto *editor = qobject_cast<const MyQsciScintilla *>(tabs->widget(i));
        if (!editor) {
            // A tab holding another kind of widget adds this one entry, so it makes two looks
            // differ instead of being passed over.
            look << "not an editor";
            continue;
        }
        const QsciLexer *lexer = editor->lexer();
        // The preview folder's path is replaced by a fixed text because the looks compared come
        // from two program directories, whose paths may differ. An editor without a lexer gives
        // "none" and empty strings. Style 5 is the keyword style of QScintilla's C++ lexer.
        look << tabs->tabText(i) << tabs->tabToolTip(i).replace(AppPaths::codeViewDir(), "<code view>") << editor->text() << editor->Encoding()
             << QString("lexer %1 %2 %3 keyword colour %4")
                    .arg(lexer ? lexer->metaObject()->className() : "none", lexer ? lexer->language() : "",
                         lexer ? lexer->defaultFont().toString() : "", lexer ? lexer->color(5).name() : "")
             << QString("font %1 margin %2 %3 tab %4 indent %5 caret line %6 read-only %7 folding %8")
                    .arg(editor->font().toString())
                    .arg(editor->marginType(0))
                    .arg(editor->marginWidth(0))
                    .arg(editor->tabWidth())
                    .arg(editor->autoIndent())
                    .arg(editor->SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE))
                    .arg(editor->isReadOnly())
                    .arg(editor->folding())
             << QString("visible %1 size %2x%3 scroll bars %4 | %5")
                    .arg(editor->isVisible())
                    .arg(editor->width())
                    .arg(editor->height())
                    .arg(editor->horizontalScrollBar()->styleSheet(), editor->verticalScrollBar()->styleSheet());
    }
    return look;
}

} // namespace

// The code view of a new design: the button runs the family generator on the worker thread into
// the preview folder and shows what it wrote.
class TestCodeViewRun : public QObject
{
    Q_OBJECT
private slots:
    // One row per family, its pages at their start values; on the C68x chips the AES page also
    // activated as it comes (its key words "0x0"), whose key array then stands in the sources.
    void newDesignWithAnOutputPinPreviewsItsSources_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("aes");
        // The C680 stands here both with and without AES, so the key array is expected in one run
        // and ruled out in the other on the same device. The C680 and C683 rows share one file
        // prefix.
        QTest::newRow("C536E") << "VN48C536E" << "VN48C536EVGT7" << "vn48c536e_539" << false;
        QTest::newRow("C680") << "VN48C680" << "VN48C680VGT7" << "vn48c68x" << false;
        QTest::newRow("C680 AES") << "VN48C680" << "VN48C680VGT7" << "vn48c68x" << true;
        QTest::newRow("C683 AES") << "VN48C683" << "VN48C683VGT7" << "vn48c68x" << true;
    }
    void newDesignWithAnOutputPinPreviewsItsSources()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QString, prefix);
        QFETCH(bool, aes);
        // Locals are destroyed in reverse order, so the window goes first, while the translator it
        // was given, the message recorder and the program directory still exist.
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, series, device, "LQFP100");

        const int pd12 = PinNumber(w, "PD12");
        QVERIFY(pd12 > 0);
        PinQGraphicsRectItem *item = w.m_chipView->FindPinRectItem(pd12);
        QVERIFY(item);
        CustomPinAction *action = item->FindAction("PD12", "GPIO_Output");
        QVERIFY(action);
        action->trigger();
        if (aes) {
            IP_ModeAndConfiguration *page = nullptr;
            for (IP_ModeAndConfiguration *p : w.m_ipPages)
                if (p->GetInstanceName() == "AES")
                    page = p;
            // The pointer stays null when no page is named AES; the check stops the test before
            // the box is used.
            QVERIFY(page && page->ModeCheckBox("Activated"));
            page->ModeCheckBox("Activated")->setChecked(true);
        }

        w.CodeView_PushButton_Clicked();
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
        const QString project = AppPaths::codeViewDir() + "/project";
        const QMap<QString, QByteArray> files = FilesBelow(project);
        for (const QString &name : {QString("src/main.c"), "src/" + prefix + "_fb_config.c", "src/" + prefix + "_int.c",
                                    "inc/" + prefix + "_fb_config.h", "inc/" + prefix + "_int.h", "inc/" + prefix + "_conf.h"})
            QVERIFY2(files.contains(name), qPrintable(name + " missing; written: " + files.keys().join(", ")));
        bool output = false;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const QString text = QString::fromLatin1(it.value());
            // This holds for every file written, headers included; the first one with either text
            // left in it fails the test by its path.
            QVERIFY2(!text.contains("[#") && !text.contains("[/#"), qPrintable(it.key()));
            // GPIOD pin 12 set up as an output, wherever the GPIO function went.
            const int at = text.indexOf("gpio_init_struct.gpio_mode = GPIO_MODE_OUTPUT;");
            if (at >= 0 && it.key().startsWith("src/")) {
                // The block runs from the mode line to 40 characters past the start of the next
                // "gpio_init(", which is room for the whole call "gpio_init(GPIOD,
                // &gpio_init_struct);" with its 36 characters. The pin line therefore has to stand
                // between the mode line and the call. Only the first output block of each source
                // is looked at.
                const QString block = text.mid(at, text.indexOf("gpio_init(", at) + 40 - at);
                output = output || (block.contains("GPIO_PINS_12") && block.contains("gpio_init(GPIOD, &gpio_init_struct);"));
            }
        }
        QVERIFY(output);
        bool key = false;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            key = key || it.value().contains("uint32_t key[4] = {0x0, 0x0, 0x0, 0x0};\n");
        // Compared in both directions: with AES some file must hold the array of four zero words,
        // without it no file may.
        QCOMPARE(key, aes);
        QVERIFY(files.value("src/main.c").contains("fb_gpio_config();"));
        QVERIFY(files.value("inc/" + prefix + "_conf.h").contains("#define GPIO_MODULE_ENABLED\n"));

        // Back to the pin-out and the button again: every file as it was.
        w.PINConfig_PushButton_Clicked();
        w.CodeView_PushButton_Clicked();
        QVERIFY(messages.texts().isEmpty());
        // Names and bytes are both compared, so a file added, dropped or altered by the second
        // press fails here, whether that press ran the generator or reused the run.
        QCOMPARE(FilesBelow(project), files);
    }

    // The first press straight after New (the code view and its editor made then) shows what a
    // press shows once the window has made them in idle time.
    void firstPressShowsTheSameWhetherPreparedOrNot()
    {
        QStringList atOnce;
        {
            // This window and its directory end with the block, before the second set is made;
            // only the look, which is plain strings, outlives them.
            TempProgramDir dir{TempProgramDir::WithShippedDatabase};
            RecordingMessageService messages;
            QTranslator translator;
            FormConfiguration w;
            w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
            QVERIFY(!w.m_codeView);
            w.m_codeViewButton->click();
            QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
            QVERIFY(!w.m_codeView->HasPreparedEditor());
            atOnce = CodeViewLook(w.m_codeView);
        }
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        // Carries out the idle steps now, so the test does not depend on when the event loop would
        // get to them.
        w.m_idleSteps->RunAll();
        QVERIFY(w.m_codeView && w.m_codeView->HasPreparedEditor());
        // Prepared, the editor stays out of sight until a file takes it.
        QVERIFY(w.m_codeView->Tabs()->count() == 0);
        w.m_codeViewButton->click();
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
        // The file shown has taken the prepared editor, so none is left waiting.
        QVERIFY(!w.m_codeView->HasPreparedEditor());
        const QStringList prepared = CodeViewLook(w.m_codeView);
        // Two looks that are both empty would also be equal, so the prepared one is first checked
        // for one visible tab with main.c and its text.
        QVERIFY2(prepared.first().startsWith("tabs 1 current 0 visible 1"), qPrintable(prepared.first()));
        QCOMPARE(prepared.at(1), QString("main.c"));
        QVERIFY(prepared.at(3).contains("int main(void)"));
        QCOMPARE(prepared, atOnce);
    }

    // A press with nothing changed shows the last run again; a change to the design, to the
    // project's options or to the preview's files runs the generator anew.
    void aSecondPressReusesTheRunUntilSomethingChanges()
    {
        TempProgramDir dir{TempProgramDir::WithShippedDatabase};
        RecordingMessageService messages;
        QTranslator translator;
        FormConfiguration w;
        w.StartNewDesign(&translator, "VN48C536E", "VN48C536EVGT7", "LQFP100");
        // Counts the generator's runs. QSignalSpy connects directly, so a signal sent from the
        // worker thread is counted without waiting for this thread's event loop.
        QSignalSpy runs(w.m_generateCodeThread, SIGNAL(GenerateCodeFinished(bool)));
        const QString mainC = AppPaths::codeViewDir() + "/project/src/main.c";
        // Goes to the pin-out first, so that each press enters the code view from another page
        // instead of repeating itself on the open one.
        const auto press = [&w] {
            w.PINConfig_PushButton_Clicked();
            w.CodeView_PushButton_Clicked();
        };

        press();
        QCOMPARE(runs.count(), 1);
        const QByteArray first = ReadFileBytes(mainC);
        QVERIFY(!first.isEmpty());
        press();
        press();
        QCOMPARE(runs.count(), 1);
        // A press that reuses the run must still bring the view up.
        QVERIFY(!w.m_codeView->isHidden());

        // A pin chosen: the next press runs and shows the pin's set-up.
        const int pd12 = PinNumber(w, "PD12");
        w.m_chipView->FindPinRectItem(pd12)->FindAction("PD12", "GPIO_Output")->trigger();
        press();
        QCOMPARE(runs.count(), 2);
        QVERIFY(ReadFileBytes(mainC).contains("fb_gpio_config();"));
        // The run made after the change is now the one to reuse, so the count stays at 2.
        press();
        QCOMPARE(runs.count(), 2);

        // The project's option to split the code per peripheral.
        w.m_projectSetting->CodeSplitIP = !w.m_projectSetting->CodeSplitIP;
        // The option was set straight on the settings object without telling the window, so the
        // press itself has to notice the difference.
        press();
        QCOMPARE(runs.count(), 3);
        press();
        QCOMPARE(runs.count(), 3);

        // A file of the preview gone or changed behind the window's back.
        QVERIFY(QFile::remove(mainC));
        // The design and the options are as they were at the last run; the missing file alone must
        // cause run 4, which writes it back.
        press();
        QCOMPARE(runs.count(), 4);
        QVERIFY(ReadFileBytes(mainC).contains("fb_gpio_config();"));
        QVERIFY(PackFixtures::WriteFile(mainC, "edited"));
        // This time the file exists with other content, so finding it in place is not enough to
        // reuse the run.
        press();
        QCOMPARE(runs.count(), 5);
        QVERIFY(ReadFileBytes(mainC).contains("fb_gpio_config();"));
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
    }
};

FORGE_TEST_CLASS(TestCodeViewRun)
#include "tst_CodeViewRun.moc"
