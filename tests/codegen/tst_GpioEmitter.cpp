/*
 * Runs the GPIO emitter on the shipped templates and compares the C text it returns, and in two
 * tests compiles that text as well. A test fills a GpioRun with pins and settings, and the run
 * then builds an emitter from them and keeps its diagnostics. The chip kind selects both the
 * template and the form of the text, multiplexer or remap groups. Settings have to be in place
 * before the emitter is made, because they are handed over at that moment. With the split flag
 * set, the function goes to files of its own in the output folder instead of the configuration
 * source.
 */
#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "ShippedTemplates.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/GenerateCode_All.h"
#include "codegen/GenerateCode_GPIO.h"
#include "codegen/TemplateFiles.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Fixtures;

namespace {

// The defaults describe a push-pull output that starts high without a pull. The arguments run
// level, pull, drive, type, which is not the order of the returned list, so a caller who wants
// another drive strength has to spell out level and pull first.
QList<RefParameter> pinParams(const QString &level = "GPIO_OUTPUTLEVEL_HIGH", const QString &pull = "GPIO_PULL_NONE",
                              const QString &drive = "GPIO_DRIVE_STRENGTH_STRONGER",
                              const QString &type = "GPIO_OUTPUT_PUSH_PULL")
{
    // The first text of each entry is the parameter's key, the last one its display name.
    return {Param("GPIO_Outputlevel", level, "Output level"), Param("GPIO_Type", type, "GPIO type"),
            Param("GPIO_PullType_Set", pull, "Pull type"), Param("GPIO_DriverCapability", drive, "Driver capability")};
}

// "PA5" -> port GPIOA, number 5; a name with an alternative ("PD0/HEXT_IN") uses its first pad.
void addTablePad(Design &d, const QString &pad, const QList<GpioPinSignal> &muxes = {})
{
    // A name without a slash comes back whole, so "PA5" stays "PA5" and "PD0/HEXT_IN" becomes
    // "PD0".
    const QString first = pad.section('/', 0, 0);
    // One letter is taken as the port and the rest has to be a number: "PC12" gives GPIOC and 12.
    // A rest that is no number would become 0, as toInt() returns 0 for it.
    const QString port = "GPIO" + first.mid(1, 1);
    // The port source as the shipped pin tables name it.
    d.AddTablePin(first, port, first.mid(2).toInt(), muxes)->SCFG_GPIO_x = "GPIO_PORT_SOURCE_" + port;
}

// One design together with the emitter settings for it. Each test makes its own, so no pins or
// flags carry over from one test to the next.
struct GpioRun {
    Design d;
    // Used for reading the template as well as for making the emitter, so the two agree as long as
    // it is set before either happens.
    int kind = CHIP_C512;
    bool split = false;
    bool keepUserCode = false;
    bool unusedAnalog = false;
    QString outDir;
    // Replaced by each Source() call. An emitter taken straight from Emitter() leaves both lists
    // as they were.
    QStringList diagnostics;
    QStringList dropped;

    // The pin record keeps the full name, "PD0/HEXT_IN" for instance, while the table entry
    // carries the first pad alone. With inTable false the design has a pin that the table does not
    // know. The returned record lets a test change it further before the emitter is made.
    PinConfigRecord *Pin(const QString &name, const QString &signal, const QList<RefParameter> &params = pinParams(),
                         const QString &label = QString(), bool inTable = true)
    {
        // Each pad added here offers EVENTOUT on GPIO_MUX_0. The mux value that the event output
        // test expects comes from this entry.
        if (inTable)
            addTablePad(d, name, {{"EVENTOUT", "GPIO_MUX_0"}});
        return d.AddPin(name, signal, signal, params, label);
    }

    // Makes a new emitter on each call from the fields as they stand. A caller can still override
    // a setting on the returned object, as the split tests do with the output folder.
    std::unique_ptr<GenerateCode_GPIO> Emitter()
    {
        auto gpio = std::make_unique<GenerateCode_GPIO>(kind, "GPIO");
        gpio->SetPinList(d.pins);
        gpio->SetPinInfoList(d.table);
        gpio->SetNotUsedPinAnalog(unusedAnalog);
        gpio->SetCodeSplitIpFlag(split);
        gpio->SetKeepUserCodeFlag(keepUserCode);
        gpio->SetOutputDirectory(outDir);
        return gpio;
    }

    // Fills the text in place and returns the emitter's own verdict.
    bool Source(QString &text)
    {
        auto gpio = Emitter();
        // The emitter itself tells which form its chip kind needs, so tests choose the form
        // through kind alone.
        const bool ok = gpio->UsesRemapGroups() ? gpio->EmitGpioConfigGmux(text) : gpio->EmitGpioConfig(text);
        // Copied out before the emitter goes away at the end of this method, and also after a
        // failure, so a test can look at them either way.
        diagnostics = gpio->Diagnostics();
        dropped = gpio->DroppedUserCodeRegions();
        return ok;
    }

    // The GPIO function of the shipped configuration source, filled.
    QString Function()
    {
        // Works on the one section rather than the whole file, so text found by a test cannot come
        // from another part of the configuration source.
        QString text = ShippedTemplates::Section(ShippedTemplates::Read(kind, "_fb_config.c"), "gpio function");
        // A failure gives an empty string. Checks that something is absent would pass on it, so a
        // test needs at least one check for text that must be there.
        if (!Source(text))
            return QString();
        return text;
    }
};

// Counts plain text, not a pattern, so parentheses in the argument need no escaping.
int count(const QString &text, const QString &what)
{
    return text.count(what);
}

QString readFile(const QString &path)
{
    QString text;
    ReadLatin1File(path, &text);
    return text;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. The class is declared in a source file, so
// its moc output has to be included at the end.
class TestGpioEmitter : public QObject
{
    Q_OBJECT
private slots:
    void labelledOutputPin()
    {
        GpioRun run;
        run.Pin("PA5", "GPIO_Output", pinParams(), "LED");
        const QString code = run.Function();
        // A labelled pin is written through the macros made from its label, in the port argument,
        // the pin mask and the level call alike, and not as GPIOA and GPIO_PINS_5.
        QVERIFY(code.contains("  gpio_init(LED_GPIO_PORT, &gpio_init_struct);\n"));
        QVERIFY(code.contains("  gpio_init_struct.gpio_pins = LED_PIN;\n"));
        QVERIFY(code.contains("  gpio_bits_set(LED_GPIO_PORT, LED_PIN);\n"));
        // Sections for signals that the design does not use have to go together with their tags
        // and their heading comments.
        QVERIFY(!code.contains("[#") && !code.contains("[/#"));
        QVERIFY(!code.contains("/* gpio input config */") && !code.contains("/* eventout config */"));
    }

    // The output level is no part of what separates init blocks. It is written by calls of its
    // own, one for the low pins and one for the high pins of the group.
    void outputsDifferingInLevelShareOneInitBlock()
    {
        GpioRun run;
        run.Pin("PA0", "GPIO_Output", pinParams("GPIO_OUTPUTLEVEL_LOW"));
        run.Pin("PA1", "GPIO_Output", pinParams("GPIO_OUTPUTLEVEL_HIGH"));
        const QString code = run.Function();
        // The open parenthesis keeps the many gpio_init_struct lines out of the count.
        QCOMPARE(count(code, "gpio_init("), 1);
        // Compared as one piece because the order counts: the levels are written before
        // gpio_init() turns the pins into outputs, and reset comes before set.
        QVERIFY(code.contains("  /* gpio output config */\n"
                              "  gpio_bits_reset(GPIOA, GPIO_PINS_0);\n"
                              "  gpio_bits_set(GPIOA, GPIO_PINS_1);\n"
                              "\n"
                              "  gpio_init_struct.gpio_drive_strength = GPIO_DRIVE_STRENGTH_STRONGER;\n"
                              "  gpio_init_struct.gpio_out_type = GPIO_OUTPUT_PUSH_PULL;\n"
                              "  gpio_init_struct.gpio_mode = GPIO_MODE_OUTPUT;\n"
                              "  gpio_init_struct.gpio_pins = GPIO_PINS_0 | GPIO_PINS_1;\n"
                              "  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;\n"
                              "  gpio_init(GPIOA, &gpio_init_struct);\n\n"));
    }

    // What splits pins into separate init blocks depends on the signal: port and pull for inputs,
    // the port alone for analog pins, and also the drive strength for outputs.
    void grouping_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QStringList>("pins");        // name:pull:drive, in list order
        QTest::addColumn<QStringList>("initPorts");   // port argument of each gpio_init, in order
        QTest::addColumn<bool>("marked");             // records come with the mark of an earlier grouping
        QTest::newRow("inputs: drive plays no part") << "GPIO_Input"
            << QStringList{"PA0:GPIO_PULL_UP:GPIO_DRIVE_STRENGTH_STRONGER", "PA1:GPIO_PULL_UP:GPIO_DRIVE_STRENGTH_MODERATE"}
            << QStringList{"GPIOA"} << false;
        QTest::newRow("inputs: pull splits") << "GPIO_Input"
            << QStringList{"PA0:GPIO_PULL_UP:GPIO_DRIVE_STRENGTH_STRONGER", "PA1:GPIO_PULL_DOWN:GPIO_DRIVE_STRENGTH_STRONGER"}
            << QStringList{"GPIOA", "GPIOA"} << false;
        // Groups come in the order of their first pin, and a group need not be contiguous in the
        // list: PB4 joins PB3 although PA2 stands between them, which gives GPIOB and then GPIOA.
        QTest::newRow("analog: by port alone") << "GPIO_Analog"
            << QStringList{"PB3:GPIO_PULL_UP:GPIO_DRIVE_STRENGTH_STRONGER", "PA2:GPIO_PULL_DOWN:GPIO_DRIVE_STRENGTH_MODERATE",
                           "PB4:GPIO_PULL_DOWN:GPIO_DRIVE_STRENGTH_MODERATE"}
            << QStringList{"GPIOB", "GPIOA"} << false;
        QTest::newRow("outputs: drive splits") << "GPIO_Output"
            << QStringList{"PA0:GPIO_PULL_NONE:GPIO_DRIVE_STRENGTH_STRONGER", "PA1:GPIO_PULL_NONE:GPIO_DRIVE_STRENGTH_MODERATE"}
            << QStringList{"GPIOA", "GPIOA"} << false;
        // All three records start out marked, yet PA0 and PA1 must form one group and PB2 another.
        // The grouping may not rely on the marks it finds.
        QTest::newRow("outputs: marks of an earlier grouping are cleared") << "GPIO_Output"
            << QStringList{"PA0:GPIO_PULL_NONE:GPIO_DRIVE_STRENGTH_STRONGER", "PA1:GPIO_PULL_NONE:GPIO_DRIVE_STRENGTH_STRONGER",
                           "PB2:GPIO_PULL_NONE:GPIO_DRIVE_STRENGTH_STRONGER"}
            << QStringList{"GPIOA", "GPIOB"} << true;
    }
    void grouping()
    {
        QFETCH(QString, signal);
        QFETCH(QStringList, pins);
        QFETCH(QStringList, initPorts);
        QFETCH(bool, marked);
        GpioRun run;
        for (const QString &pin : pins) {
            // "PA0:GPIO_PULL_UP:GPIO_DRIVE_STRENGTH_STRONGER" splits into name, pull and drive,
            // used by position, so each row entry needs all three parts.
            const QStringList f = pin.split(':');
            // The mark is set on the record after it joins the design and before Function() makes
            // the emitter, as if a grouping had already run over it.
            run.Pin(f.at(0), signal, pinParams("GPIO_OUTPUTLEVEL_HIGH", f.at(1), f.at(2)))->copied = marked;
        }
        const QString code = run.Function();
        QStringList ports;
        QRegExp rx("gpio_init\\((\\w+), &gpio_init_struct\\);");
        // Moves past each match to find the next one. indexIn() returns -1 when none is left,
        // which ends the loop.
        for (int pos = 0; (pos = rx.indexIn(code, pos)) >= 0; pos += rx.matchedLength())
            ports << rx.cap(1);
        // Comparing whole lists checks the number of init calls and their order at once.
        QCOMPARE(ports, initPorts);
        // The analog row gives its pins pull-up and pull-down, but the text has GPIO_PULL_NONE:
        // the pull of an analog pin is neither a reason to split nor written out.
        if (signal == "GPIO_Analog")
            QVERIFY(code.contains("  gpio_init_struct.gpio_pins = GPIO_PINS_3 | GPIO_PINS_4;\n"
                                  "  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;\n"));
    }

    // A pin list breaks after five names. The sixth pin here is the smallest case that needs a
    // second line.
    void longPinListsContinueUnderTheFirstPin()
    {
        GpioRun run;
        for (int i = 0; i < 6; ++i)
            run.Pin(QString("PC%1").arg(i), "GPIO_Output");
        const QString code = run.Function();
        // The 31 spaces are the two of the indent plus the 29 characters of
        // "gpio_init_struct.gpio_pins = ", so GPIO_PINS_5 stands under GPIO_PINS_0. The blank
        // after the last bar is part of the expected text.
        QVERIFY(code.contains("  gpio_init_struct.gpio_pins = GPIO_PINS_0 | GPIO_PINS_1 | GPIO_PINS_2 | GPIO_PINS_3 | GPIO_PINS_4 | \n"
                              + QString(31, ' ') + "GPIO_PINS_5;\n"));
        // The level call uses a fixed indent of 18 spaces, which lies two columns past the start
        // of its arguments and not under the first pin.
        QVERIFY(code.contains("  gpio_bits_set(GPIOC, GPIO_PINS_0 | GPIO_PINS_1 | GPIO_PINS_2 | GPIO_PINS_3 | GPIO_PINS_4 | \n"
                              + QString(18, ' ') + "GPIO_PINS_5);\n"));
    }

    void eventout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("absent");
        // The blank before the line end belongs to the expected text. Source 8 comes from the pin
        // number of PA8.
        QTest::newRow("multiplexer form") << int(CHIP_C512)
            << "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE8, GPIO_MUX_0); \n" << "gpio_event_output_config";
        // The event output calls must directly follow the init call. The port source name is the
        // one addTablePad() puts into the table entry, "GPIO_PORT_SOURCE_" plus "GPIOA".
        QTest::newRow("remap form") << int(CHIP_C536E)
            << "  gpio_init(GPIOA, &gpio_init_struct);\n"
               "  gpio_event_output_config(GPIO_PORT_SOURCE_GPIOA, GPIO_PINS_SOURCE8);\n"
               "  gpio_event_output_enable(TRUE);\n" << "gpio_pin_mux_config";
    }
    void eventout()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        QFETCH(QString, absent);
        GpioRun run;
        run.kind = kind;
        run.Pin("PA8", "EVENTOUT", pinParams("", "GPIO_PULL_UP"));
        const QString code = run.Function();
        QVERIFY2(code.contains(expected), qPrintable(code));
        QVERIFY(!code.contains(absent));
        // Both forms take the pull from the pin's parameters, here pull-up instead of the default.
        QVERIFY(code.contains("  gpio_init_struct.gpio_pull = GPIO_PULL_UP;\n"));
        QVERIFY(!code.contains("[#"));
    }

    void hextPadsKeepTheirRemap_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("remap");
        QTest::newRow("PD0 shares its pad with HEXT_IN") << "PD0/HEXT_IN" << true;
        QTest::newRow("PD1 shares its pad with HEXT_OUT") << "PD1/HEXT_OUT" << true;
        QTest::newRow("an ordinary pin") << "PD3" << false;
    }
    void hextPadsKeepTheirRemap()
    {
        QFETCH(QString, pin);
        QFETCH(bool, remap);
        GpioRun run;
        run.kind = CHIP_C536E;
        // The table gets "PD0" while the record keeps "PD0/HEXT_IN", so this also checks that the
        // two still find each other.
        run.Pin(pin, "GPIO_Output");
        const QString code = run.Function();
        // Shows that a function was written at all. Without it the row for the ordinary pin, which
        // expects no remap call, would pass on an empty text.
        QVERIFY(code.contains("void fb_gpio_config(void)"));
        QCOMPARE(code.contains("  gpio_pin_remap_config(PD01_GMUX, TRUE);\n"), remap);
        QVERIFY(!code.contains("[#"));
    }

    void pinMissingFromThePinTable()
    {
        GpioRun run;
        run.Pin("PA0", "GPIO_Output");
        // PZ9 has the same signal and parameters as PA0. It must drop out without leaving a gap in
        // the pin lists, and PA0 must still be written.
        run.Pin("PZ9", "GPIO_Output", pinParams(), QString(), false);
        run.Pin("PZ7", "GPIO_Input", pinParams(), QString(), false);
        const QString code = run.Function();
        QVERIFY(code.contains("  gpio_init_struct.gpio_pins = GPIO_PINS_0;\n"));
        QVERIFY(code.contains("  gpio_bits_set(GPIOA, GPIO_PINS_0);\n"));
        // These are the traces an unknown pin could leave: an empty port, an empty name between
        // two bars, and an empty first argument.
        QVERIFY(!code.contains("gpio_init(,") && !code.contains("|  |") && !code.contains("(, "));
        // The input class has only the unknown pin: nothing of it is written.
        QVERIFY(!code.contains("/* gpio input config */"));
        // One message for each unknown pin. The emitter call still succeeds, since Function()
        // would otherwise have returned an empty text.
        QCOMPARE(run.diagnostics.size(), 2);
        QVERIFY(run.diagnostics.at(0).startsWith("PZ9 (GPIO_Output)"));
        QVERIFY(run.diagnostics.at(1).startsWith("PZ7 (GPIO_Input)"));
    }

    void missingTemplatePartsLeaveTheTextAlone_data()
    {
        QTest::addColumn<QString>("cut");      // a line removed from the shipped section
        QTest::addColumn<QString>("signal");
        // The closing tags are part of the searched text so that it matches the init call of the
        // output section and not the same call in another section.
        QTest::newRow("init call of the outputs") << "  gpio_init(GPIOA, &gpio_init_struct);\n[/#init]\n[/#output]"
                                                  << "GPIO_Output";
        QTest::newRow("output level sample") << "  gpio_bits_write(GPIOA, GPIO_PINS_0, TRUE);\n" << "GPIO_Output";
        // Only the opening tag is cut, so the closing tag stays behind without a partner.
        QTest::newRow("analog section") << "[#analog]" << "GPIO_Analog";
        QTest::newRow("multiplexer sample") << "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);\n"
                                            << "EVENTOUT";
    }
    void missingTemplatePartsLeaveTheTextAlone()
    {
        QFETCH(QString, cut);
        QFETCH(QString, signal);
        QString text = ShippedTemplates::Section(ShippedTemplates::Read(CHIP_C512, "_fb_config.c"), "gpio function");
        // Guards the rows themselves: if the template changes and the line is no longer in it, the
        // test stops here instead of running on an uncut text.
        QVERIFY(text.contains(cut));
        // The first row gets its two closing tags back, so that only the init call disappears. For
        // the other rows the whole text is removed.
        text.replace(cut, cut.endsWith("[/#output]") ? QString("[/#init]\n[/#output]") : QString());
        // Taken after the cut, because the emitter has to leave the text it was given unchanged,
        // not restore the shipped one.
        const QString before = text;
        GpioRun run;
        run.unusedAnalog = true;
        run.Pin("PA0", signal);
        // Added without a signal and without pinParams(), so this pin is there for the unused-pin
        // expansion alone.
        run.d.AddPin("PA1", "", "", {})->packagePinName = "PA1";
        run.d.pins.first()->packagePinName = "PA0";
        addTablePad(run.d, "PA1");
        // Keeps the emitter itself instead of going through Source(), because its lists are looked
        // at after the failed call.
        auto gpio = run.Emitter();
        QVERIFY(!gpio->EmitGpioConfig(text));
        QCOMPARE(text, before);
        // The records the unused-pin expansion made are gone also after a failure.
        QVERIFY(gpio->PinList().isEmpty());
        QVERIFY(gpio->IPPins().isEmpty());
        QVERIFY(gpio->AnalogPins().isEmpty());
    }

    void mainAndHeaderSections()
    {
        for (bool withPin : {true, false}) {
            GpioRun run;
            if (withPin)
                run.Pin("PB2", "GPIO_Input");
            QString main = ShippedTemplates::Read(CHIP_C512, "main.c");
            // Succeeds with and without pins. Without any, the section is removed and no call is
            // left in main.c.
            QVERIFY(run.Emitter()->EmitGpioFunctionBlock(main));
            QCOMPARE(main.contains("  /* init gpio function. */\n  fb_gpio_config();\n"), withPin);
            QString header = ShippedTemplates::Read(CHIP_C512, "_fb_config.h");
            QVERIFY(run.Emitter()->EmitGpioHeader(header));
            QCOMPARE(header.contains("/* init gpio function. */\nvoid fb_gpio_config(void);\n"), withPin);
            QVERIFY(!main.contains("#gpio function]") && !header.contains("#gpio function]"));
            // A second pass over the same text fails, because the first one used up the section it
            // looks for.
            QVERIFY(!run.Emitter()->EmitGpioFunctionBlock(main));
            QVERIFY(!run.Emitter()->EmitGpioHeader(header));
        }
    }

    void splitFiles()
    {
        QTemporaryDir src;
        QTemporaryDir inc;
        // An older fb_gpio.c with code of the user's own in the function's second region.
        const QString userCode = "  /* add user code begin gpio_config 1 */\n  (void)gpio_init_struct;  \n\n"
                                 "  /* add user code end gpio_config 1 */\n";
        // The older file has to be in the output folder before the emitter runs, since the user's
        // code is taken from there.
        QVERIFY(WriteLatin1File(src.filePath("fb_gpio.c"), "old\n" + userCode));

        GpioRun run;
        run.kind = CHIP_V536E;
        run.split = true;
        run.keepUserCode = true;
        run.outDir = src.path();
        run.Pin("PB2", "GPIO_Analog");
        QString config = ShippedTemplates::Read(CHIP_V536E, "_fb_config.c");
        QVERIFY(run.Source(config));
        // In split form the configuration source keeps neither the function nor the section's
        // tags.
        QVERIFY(!config.contains("fb_gpio_config") && !config.contains("#gpio function]"));
        const QString source = readFile(src.filePath("fb_gpio.c"));
        QVERIFY(source.contains("#include \"fb_gpio.h\"\n"));
        QVERIFY(source.contains("void fb_gpio_config(void)\n{\n"));
        // The region comes back unchanged, including the two blanks after its statement and the
        // empty line.
        QVERIFY(source.contains(userCode));
        // The file is made from a template that uses fb_instance as its name, and no trace of it
        // or of a section tag may remain.
        QVERIFY(!source.contains("fb_instance") && !source.contains("[#"));

        auto headerPass = run.Emitter();
        // The header pass writes to a different folder than the source pass, so each file is shown
        // to follow the folder of its own emitter.
        headerPass->SetOutputDirectory(inc.path());
        QString header = ShippedTemplates::Read(CHIP_V536E, "_fb_config.h");
        QVERIFY(headerPass->EmitGpioHeader(header));
        QVERIFY(!header.contains("fb_gpio_config"));
        const QString gpioHeader = readFile(inc.filePath("fb_gpio.h"));
        QVERIFY(gpioHeader.contains("#ifndef __FB_GPIO_H\n#define __FB_GPIO_H\n"));
        QVERIFY(gpioHeader.contains("void fb_gpio_config(void);\n"));
        QVERIFY(gpioHeader.contains("#include \"vn48v536e_fb_config.h\"\n"));
        // The template's name occurs in lower and upper case, in the include guard for instance,
        // so both are checked.
        QVERIFY(!gpioHeader.contains("instance") && !gpioHeader.contains("INSTANCE"));

        // The split pair compiles with the configuration header it includes.
        ShippedTemplates::DropUnsettledSections(header);
        // The names in the list have to match the include lines: the source includes fb_gpio.h,
        // which in turn includes vn48v536e_fb_config.h.
        const auto result = FirmwareCompile::CompileC(source, {{"fb_gpio.h", gpioHeader}, {"vn48v536e_fb_config.h", header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    // No pins is a success and not a failure: the sections vanish from both texts, and the folder
    // stays empty although split is set.
    void splitWithoutPinsWritesNoFile()
    {
        QTemporaryDir dir;
        GpioRun run;
        run.split = true;
        run.outDir = dir.path();
        QString config = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(run.Source(config));
        QString header = ShippedTemplates::Read(CHIP_C512, "_fb_config.h");
        QVERIFY(run.Emitter()->EmitGpioHeader(header));
        QVERIFY(!config.contains("fb_gpio_config") && !header.contains("fb_gpio_config"));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void splitWriteFailures()
    {
        // No output folder: the pass fails and writes nothing.
        GpioRun run;
        run.split = true;
        run.outDir = QDir::tempPath() + "/no-such-folder-for-fb-gpio";
        run.Pin("PA0", "GPIO_Output");
        QString config = ShippedTemplates::Read(CHIP_C512, "_fb_config.c");
        QVERIFY(!run.Source(config));
        // The emitter does not create the output folder by itself.
        QVERIFY(!QFile::exists(run.outDir));

        // A template without its instance section: the older file stays as it was.
        QTemporaryDir root;
        QTemporaryDir out;
        QDir().mkpath(root.filePath("VN48C512_516"));
        QVERIFY(WriteLatin1File(root.filePath("VN48C512_516/fb_instance.c"), "// no section\n"));
        QVERIFY(WriteLatin1File(out.filePath("fb_gpio.c"), "kept\n"));
        auto gpio = run.Emitter();
        // From here the templates come from the test's own folder, laid out with one subfolder per
        // chip family as the two paths above show.
        gpio->SetTemplateRoot(root.path());
        gpio->SetOutputDirectory(out.path());
        QVERIFY(!gpio->WriteFbGpioC("void fb_gpio_config(void) {}\n"));
        QCOMPARE(readFile(out.filePath("fb_gpio.c")), QString("kept\n"));

        // The D240/D244 template names the system header in a section of its own; without it the
        // file is not written either. The other families' templates have no such section.
        QDir().mkpath(root.filePath("VN48D240_244"));
        QString instance = ShippedTemplates::Read(CHIP_D240, "fb_instance.c");
        // Makes sure there is a section to remove. Otherwise the next statement would do nothing,
        // and the failure expected below would have another cause.
        QVERIFY(instance.contains("[#fb_system_include]"));
        instance.remove(QRegExp("\\[#fb_system_include\\].*\\[/#fb_system_include\\] *\n"));
        QVERIFY(WriteLatin1File(root.filePath("VN48D240_244/fb_instance.c"), instance));
        run.kind = CHIP_D240;
        auto d240 = run.Emitter();
        d240->SetTemplateRoot(root.path());
        d240->SetOutputDirectory(out.path());
        QVERIFY(!d240->WriteFbGpioC("void fb_gpio_config(void) {}\n"));
        QCOMPARE(readFile(out.filePath("fb_gpio.c")), QString("kept\n"));
        // The same cut text is accepted for the C512, so the refusal above depends on the chip
        // kind and not on the text. This time the older file is replaced.
        QVERIFY(WriteLatin1File(root.filePath("VN48C512_516/fb_instance.c"), instance));
        run.kind = CHIP_C512;
        auto c512 = run.Emitter();
        c512->SetTemplateRoot(root.path());
        c512->SetOutputDirectory(out.path());
        QVERIFY(c512->WriteFbGpioC("void fb_gpio_config(void) {}\n"));
        QVERIFY(readFile(out.filePath("fb_gpio.c")).contains("void fb_gpio_config(void) {}"));
    }

    void filledSourceCompiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("VN48C512_516") << int(CHIP_C512);
        QTest::newRow("VN48C697") << int(CHIP_C697);
        QTest::newRow("VN48C536E_539") << int(CHIP_C536E);
        QTest::newRow("VN48V536E") << int(CHIP_V536E);
    }
    void filledSourceCompiles()
    {
        QFETCH(int, kind);
        GpioRun run;
        run.kind = kind;
        // Together the pins cover output, input, analog, event output and a pad shared with
        // HEXT_IN, so each part of the template reaches the compiler. PA0 and PA1 share a label on
        // purpose.
        run.Pin("PA0", "GPIO_Output", pinParams("GPIO_OUTPUTLEVEL_LOW"), "LED");
        run.Pin("PA1", "GPIO_Output", pinParams("GPIO_OUTPUTLEVEL_LOW"), "LED");
        run.Pin("PB5", "GPIO_Input", pinParams("", "GPIO_PULL_DOWN"));
        run.Pin("PC3", "GPIO_Analog");
        run.Pin("PA8", "EVENTOUT", pinParams("", "GPIO_PULL_NONE", "GPIO_DRIVE_STRENGTH_MODERATE"));
        run.Pin("PD0/HEXT_IN", "GPIO_Output", pinParams("", "GPIO_PULL_UP", "GPIO_DRIVE_STRENGTH_STRONGER",
                                                        "GPIO_OUTPUT_OPEN_DRAIN"));
        GenerateCode_All gen(kind);
        gen.SetPinList(run.d.pins);
        gen.SetPinInfoList(run.d.table);
        // Has to run before Source(), because the emitter writes the labels it finds in the same
        // records. The second LED becomes LED_A1, and the checks below look for it in header and
        // source.
        gen.MakePinLabelsUnique();

        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QVERIFY(run.Source(source));
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        QVERIFY(run.Emitter()->EmitGpioHeader(header));
        // The label macros that the source uses are defined in this section, which the GPIO
        // emitter's header pass does not fill.
        QVERIFY(gen.ReplaceUserLabelSection(header));
        QVERIFY(header.contains("#define LED_A1_PIN    GPIO_PINS_1\n"));
        QVERIFY(source.contains("  gpio_bits_reset(GPIOA, LED_PIN | LED_A1_PIN);\n"));
        // Sections that belong to other emitters still carry their tags, which are not C, so they
        // go before the compile.
        ShippedTemplates::DropUnsettledSections(source);
        ShippedTemplates::DropUnsettledSections(header);
        // Has to be the name that the source includes, for example vn48v536e_fb_config.h for the
        // V536E.
        const QString headerName = GetFamilyName(kind).toLower() + "_fb_config.h";
        const auto result = FirmwareCompile::CompileC(source + "\nvoid use(void) { fb_gpio_config(); }\n",
                                                      {{headerName, header}});
        // The generated source is added to the compiler's messages so that a failure can be read
        // without running the emitter again.
        QVERIFY2(result.ok, qPrintable(result.output + source));
    }
};

FORGE_TEST_CLASS(TestGpioEmitter)
#include "tst_GpioEmitter.moc"
