#include "../firmware/FirmwareCompile.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The OTG cores' stack headers, which the project takes from the firmware pack.
const QString kUsbStack = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usb");

// Every file below a folder by its path relative to it.
QMap<QString, QByteArray> filesBelow(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return files;
}

// The clock code group of a family's templates (the firmware headers' PLL declarations).
QString clockGroupDefine(int kind)
{
    return kind == CHIP_C512 || kind == CHIP_C516 || kind == CHIP_C697 ? "VN48_CRM_PLL_MN" : "VN48_CRM_PLL_MULT";
}

// The compiler's error lines, without its warnings and notes.
QString errorsOf(const QString &output)
{
    QStringList errors;
    for (const QString &line : output.split('\n'))
        if (line.contains("error"))
            errors << line;
    return errors.join('\n');
}

struct Run {
    std::unique_ptr<GenerateCode_All> generator;
    bool ok = false;
};

Run generate(const ShippedDesigns::Design &design, const QString &out, bool split)
{
    Run run;
    run.generator.reset(CreateFamilyGenerator(design.kind));
    if (!run.generator)
        return run;
    design.Fill(*run.generator);
    run.generator->SetCodeSplitIP(split);
    run.ok = run.generator->Generate(out);
    return run;
}

} // namespace

// Every template folder of the two families, generated for a shipped device with every page off and
// with every page on, with split mode off and on: each run succeeds, no file keeps a section tag, every C file and header compiles
// against the test firmware, and a second run writes the same bytes.
class TestFamilyGeneratorLint : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    void everyFolderAllOffAndAllOn_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("allOn");
        QTest::addColumn<bool>("split");
        const QList<QPair<QString, QString>> devices = {{"VN48C536E", "VN48C536EVGT7"},
                                                        {"VN48V536E", "VN48V536EVET7"},
                                                        {"VN48C512", "VN48C512VET7"},
                                                        {"VN48C697", "VN48C697VGT7"}};
        for (const auto &d : devices) {
            for (const bool split : {false, true}) {
                const QString mode = split ? " split" : "";
                QTest::newRow(qPrintable(d.second + " all off" + mode)) << d.first << d.second << false << split;
                QTest::newRow(qPrintable(d.second + " all on" + mode)) << d.first << d.second << true << split;
            }
        }
    }
    void everyFolderAllOffAndAllOn()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(bool, allOn);
        QFETCH(bool, split);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        // Series whose devices list no FREERTOS page yet get the shipped one, so every template
        // folder's FreeRTOS files are generated.
        design.EnsureRtosPage();
        QVERIFY(design.MidPage("FREERTOS"));
        const bool otg = design.kind == CHIP_C512 || design.kind == CHIP_C516 || design.kind == CHIP_C697;
        if (allOn) {
            design.AllOn();
            // A class on each OTG core the series has: the host stack's mass storage, which needs
            // no class files.
            if (otg) {
                QStringList settings{"USB_HOST_FS_Mode=VM_USB_HOST_FS_MSC"};
                if (design.kind == CHIP_C697)
                    settings << "USB_HOST_HS_Mode=VM_USB_HOST_HS_MSC";
                QVERIFY(design.AddUsedMidPage("USB_HOST", settings));
            }
        }

        QTemporaryDir out;
        QVERIFY(out.isValid());
        const Run first = generate(design, out.path(), split);
        QVERIFY(first.generator);
        QVERIFY2(first.ok, qPrintable(first.generator->Failure().file + ": " + first.generator->Failure().step));
        // What the last passes settled on their own are whole sections of instances without a page.
        for (const QString &note : first.generator->Diagnostics())
            QVERIFY2(note.endsWith(" function]"), qPrintable(note));

        const QMap<QString, QByteArray> files = filesBelow(out.path());
        QVERIFY(files.contains("src/main.c"));
        const QString prefix = GetFamilyName(design.kind).toLower();
        for (const QString &name : {prefix + "_fb_config.c", prefix + "_int.c"})
            QVERIFY2(files.contains("src/" + name), qPrintable(name));
        for (const QString &name : {prefix + "_fb_config.h", prefix + "_int.h", prefix + "_conf.h"})
            QVERIFY2(files.contains("inc/" + name), qPrintable(name));
        // Split: a group file pair for every group main.c includes, and no peripheral function left in
        // the configuration source.
        const QString main = QString::fromLatin1(files.value("src/main.c"));
        if (split && allOn) {
            QVERIFY(files.contains("src/fb_usart.c") && files.contains("inc/fb_usart.h"));
            const QString config = QString::fromLatin1(files.value("src/" + prefix + "_fb_config.c"));
            QVERIFY(!config.contains("void fb_usart1_init(void)"));
        }
        if (!split)
            QVERIFY(!main.contains("#include \"fb_usart.h\""));
        if (allOn && design.MidPage("USB_HOST")) {
            // Under the kernel the first task starts the USB application.
            QVERIFY(!main.contains("fb_usb_app_init();"));
            const QString app = QString::fromLatin1(files.value("src/usb_app.c"));
            QVERIFY(app.contains("usbh_irq_handler(&otg_core_struct_fs);"));
            QCOMPARE(app.contains("usbh_irq_handler(&otg_core_struct_hs);"), design.kind == CHIP_C697);
        }
        // The FREERTOS page is there in both runs: on, its files (every object kind, both
        // allocations, every hook); off, none of them and no section of it.
        for (const QString &name : {"src/freertos_app.c", "inc/freertos_app.h", "inc/FreeRTOSConfig.h"})
            QVERIFY2(files.contains(name) == allOn, qPrintable(name));
        QCOMPARE(main.contains("fb_freertos_init();"), allOn);
        const QString define = "#define " + clockGroupDefine(design.kind) + "\n";
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const QString text = QString::fromLatin1(it.value());
            QVERIFY2(!text.contains("[#") && !text.contains("[/#"), qPrintable(it.key()));
            QString source;
            if (it.key().endsWith(".c"))
                source = define + text;
            else if (it.key().endsWith(".h"))
                source = define + "#include \"" + QFileInfo(it.key()).fileName() + "\"\n";
            else
                continue;
            QStringList includes{out.path() + "/inc"};
            if (otg)
                includes << kUsbStack;
            const auto compiled = FirmwareCompile::CompileC(source, {}, includes);
            QVERIFY2(compiled.ok, qPrintable(it.key() + "\n" + errorsOf(compiled.output)));
        }

        const Run second = generate(design, out.path(), split);
        QVERIFY(second.ok);
        const QMap<QString, QByteArray> again = filesBelow(out.path());
        QCOMPARE(again.keys(), files.keys());
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            QVERIFY2(again.value(it.key()) == it.value(), qPrintable(it.key() + " changed on the second run"));
    }
};

FORGE_TEST_CLASS(TestFamilyGeneratorLint)
#include "tst_FamilyGeneratorLint.moc"
