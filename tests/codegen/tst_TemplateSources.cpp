#include "CodegenFixtures.h"
#include "TestRegistry.h"
#include "chipdb/ChipKind.h"
#include "codegen/TemplateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The templates under resources/srcode are written by tools/gen_srcode.py from one source per
// section and file; a hand edit of a generated file, or a source change without a new run, shows
// here.
class TestTemplateSources : public QObject
{
    Q_OBJECT
private slots:
    void committedTemplatesAreTheScriptsOutput()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        QTemporaryDir fixtureDir;
        QVERIFY(fixtureDir.isValid());
        const QString fixture = fixtureDir.filePath("clock_config.c");
        script.start("python3", {QString(FORGE_SOURCE_DIR) + "/tools/gen_srcode.py", "--out", out.path(),
                                 "--fixture", fixture});
        QVERIFY2(script.waitForFinished(60000), qPrintable(script.errorString()));
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
                 script.readAll().constData());

        const QMap<QString, QByteArray> generated = Fixtures::FilesBelow(out.path());
        const QMap<QString, QByteArray> committed = Fixtures::FilesBelow(QString(FORGE_SOURCE_DIR) + "/resources/srcode");
        QVERIFY(!generated.isEmpty());
        QCOMPARE(committed.keys(), generated.keys());
        for (auto it = generated.constBegin(); it != generated.constEnd(); ++it)
            QVERIFY2(committed.value(it.key()) == it.value(), qPrintable(it.key() + " differs: run tools/gen_srcode.py"));

        // The clock tests read the clock part of every series group from the same source.
        QFile written(fixture), committedFixture(QString(FORGE_SOURCE_DIR) + "/tests/data/clock/clock_config.c");
        QVERIFY(written.open(QIODevice::ReadOnly) && committedFixture.open(QIODevice::ReadOnly));
        QVERIFY2(written.readAll() == committedFixture.readAll(), "clock_config.c differs: run tools/gen_srcode.py");
        // So do the one-core USB tests their application files.
        for (const QString &file : {"usb_app.c", "usb_app.h"}) {
            QFile one(fixtureDir.filePath("usb_fs1/" + file)),
                committedOne(QString(FORGE_SOURCE_DIR) + "/tests/data/clock/usb_fs1/" + file);
            QVERIFY(one.open(QIODevice::ReadOnly) && committedOne.open(QIODevice::ReadOnly));
            QVERIFY2(one.readAll() == committedOne.readAll(), qPrintable(file + " differs: run tools/gen_srcode.py"));
        }
    }

    // The frames take a file's top-level sections in the order of the folder's row: a row listing two
    // of them the other way round gives them that way, the rest unchanged; a row naming a section
    // writer the frames lack is refused before anything is written.
    void aRowGivesItsFilesTheirSectionOrder()
    {
        static const char *script = R"(
import sys
sys.path.insert(0, sys.argv[1])
from srcode import frames
from srcode.families import FOLDERS, prefix, row
folder = "VN48C536E_539"
p = prefix(folder)
# The writers' order of a row that pins no section first or last.
form = dict(FOLDERS[folder])
form.pop("order_edges", None)
names = list(form["sections"]["config_c"])
i, j = names.index("gpio"), names.index("dma")
names[i], names[j] = names[j], names[i]
reversed_row = row(form, sections=dict(form["sections"], config_c=names))
gpio = frames.SECTION_WRITERS["config_c"]["gpio"](p, form)
dma = frames.SECTION_WRITERS["config_c"]["dma"](p, form)
plain = frames.files(p, form)[p + "_fb_config.c"]
turned = frames.files(p, reversed_row)[p + "_fb_config.c"]
assert plain.index(gpio) < plain.index(dma), "template order"
assert turned.index(dma) < turned.index(gpio), "row order"
assert turned.replace(dma, "").replace(gpio, "") == plain.replace(dma, "").replace(gpio, ""), "other sections"
bad = row(form, sections=dict(form["sections"], main_c=names + ["nosuch"]))
assert frames.check_row("X", bad) == ["X: no main_c section writer nosuch"], frames.check_row("X", bad)
assert frames.check_row(folder, form) == []
print("ok")
)";
        QProcess python;
        python.setProcessChannelMode(QProcess::MergedChannels);
        python.start("python3", {"-c", script, QString(FORGE_SOURCE_DIR) + "/tools"});
        QVERIFY2(python.waitForFinished(60000), qPrintable(python.errorString()));
        const QByteArray out = python.readAll();
        QVERIFY2(python.exitCode() == 0 && out.trimmed() == "ok", out.constData());
    }

    // The clock-enable prototype and its call keep the two-space indentation of their block in
    // every folder that has them: the section's body is copied into the files as it stands.
    void periphClockBlocksKeepTheirIndentation()
    {
        const QString root = QString(FORGE_SOURCE_DIR) + "/resources/srcode";
        const QMap<QString, QByteArray> files = Fixtures::FilesBelow(root);
        const QByteArray open("[#config periph clock]\n"), close("[/#config periph clock]\n");
        int headers = 0, mains = 0;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
            const bool header = it.key().endsWith("_fb_config.h"), main = it.key().endsWith("/main.c");
            if (!header && !main)
                continue;
            const int from = it.value().indexOf(open);
            if (from < 0)
                continue;
            const int to = it.value().indexOf(close, from);
            QVERIFY2(to > from, qPrintable(it.key()));
            const QByteArray body = it.value().mid(from + open.size(), to - from - open.size());
            const QByteArray expected = header ? QByteArray("  /* config periph clock. */\n  void fb_periph_clock_config(void);\n")
                                               : QByteArray("  /* config periph clock. */\n  fb_periph_clock_config();\n");
            QCOMPARE(body, expected);
            (header ? headers : mains)++;
        }
        // The four folders of the first generators carry the section in both files.
        QVERIFY(headers >= 4);
        QCOMPARE(mains, headers);
    }

    // Every folder's configuration header: the chip's own header on the C570, C574 and RX574 (the
    // library's umbrella elsewhere), the regions for the user's includes, types, constants and macros
    // ahead of the DMA defines, the user labels, the prototypes, and the region for the user's own
    // declarations after the last prototype.
    void configHeaderLayout_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("chipHeader");
        const QStringList folders = QDir(QString(FORGE_SOURCE_DIR) + "/resources/srcode").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 16);
        const QMap<QString, QString> own = {
            {"VN48C570", "vn48c570.h"}, {"VN48C574", "vn48c574.h"}, {"VN48RX574", "vn48rx574.h"}};
        for (const QString &folder : folders)
            QTest::newRow(qPrintable(folder)) << folder << own.value(folder, "vn48_firmware.h");
    }
    void configHeaderLayout()
    {
        QFETCH(QString, folder);
        QFETCH(QString, chipHeader);
        QFile file(QString(FORGE_SOURCE_DIR) + "/resources/srcode/" + folder + "/" + folder.toLower() + "_fb_config.h");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        QVERIFY(text.contains("#include <stdio.h>\n#include \"" + chipHeader + "\"\n"));
        QCOMPARE(text.count("#include \""), 1);
        const QStringList order = {"/* add user code begin private includes */", "/* add user code begin exported types */",
                                   "/* add user code begin exported constants */", "/* add user code begin exported macro */",
                                   "/* add user code begin dma define */", "[#user_label]\n", "void fb_system_clock_config(void);\n",
                                   "[#config periph clock]\n", "/* add user code begin exported functions */"};
        int at = 0;
        for (const QString &mark : order) {
            const int next = text.indexOf(mark, at);
            QVERIFY2(next >= at, qPrintable(mark));
            at = next + mark.size();
        }
        const QString tail = text.mid(at);
        QVERIFY2(!tail.contains("[#") && !tail.contains("void ") && !tail.contains("add user code begin"), qPrintable(tail));
    }

    // The families whose configuration files list their functions in a stated order: the clock,
    // peripheral clock, clock output and NVIC functions first, GPIO where the family puts it.
    void configFileOrder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("last");
        const QStringList sourceHead = {"clock_config", "config periph clock", "clkout function", "config nvic"};
        const QStringList headerHead = {"user_label", "config periph clock", "clkout function", "config nvic", "gpio function"};
        QTest::newRow("D240 source") << "VN48D240_244/vn48d240_244_fb_config.c" << QStringList{"fb_system_include"} + sourceHead
                                     << "gpio function";
        QTest::newRow("D240 header") << "VN48D240_244/vn48d240_244_fb_config.h" << headerHead << "op4 function";
        QTest::newRow("C610 source") << "VN48C610/vn48c610_fb_config.c" << sourceHead << "gpio function";
        QTest::newRow("C610 header") << "VN48C610/vn48c610_fb_config.h" << headerHead << "cmp1 function";
        for (const QString folder : {"VN48C512_516", "VN48C697", "VN48C536E_539", "VN48V536E"}) {
            QTest::newRow(qPrintable(folder + " source")) << folder + "/" + folder.toLower() + "_fb_config.c"
                                                          << sourceHead + QStringList{"gpio function"} << "dma_channel_config";
            QTest::newRow(qPrintable(folder + " header")) << folder + "/" + folder.toLower() + "_fb_config.h" << headerHead
                                                          << "dma_channel_config";
        }
        QTest::newRow("E033 source") << "VN48E033/vn48e033_fb_config.c"
                                     << sourceHead + QStringList{"gpio function", "exint function", "scfg function",
                                                                 "hwdiv function", "adc1 function"}
                                     << "dma_channel_config";
        QTest::newRow("E033 header") << "VN48E033/vn48e033_fb_config.h"
                                     << QStringList{"user_label", "config periph clock", "config nvic", "clkout function",
                                                    "gpio function", "exint function"}
                                     << "dma_channel_config";
    }
    void configFileOrder()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, first);
        QFETCH(QString, last);
        QFile f(QString(FORGE_SOURCE_DIR) + "/resources/srcode/" + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList tags;
        int depth = 0;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.startsWith("[#") && line.trimmed().endsWith("]")) {
                if (depth++ == 0)
                    tags << QString::fromLatin1(line.trimmed().mid(2).chopped(1));
            } else if (line.startsWith("[/#")) {
                --depth;
            }
        }
        QCOMPARE(tags.mid(0, first.size()), first);
        QCOMPARE(tags.last(), last);
    }

    void everyFamilyOfTheFirstGeneratorsHasItsFolder_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind : {CHIP_C512, CHIP_C516, CHIP_C697, CHIP_C536E, CHIP_C539, CHIP_V536E})
            QTest::newRow(qPrintable(GetFamilyName(kind) + QString::number(kind))) << kind;
    }
    void everyFamilyOfTheFirstGeneratorsHasItsFolder()
    {
        QFETCH(int, kind);
        const QString prefix = GetFamilyName(kind).toLower();
        for (const QString &file : {prefix + "_fb_config.c", prefix + "_fb_config.h", QString("main.c"),
                                    QString("fb_instance.c"), QString("fb_instance.h")}) {
            QString text;
            QVERIFY2(ReadTemplateText(":/srcode", kind, file, &text), qPrintable(file));
            QVERIFY(!text.isEmpty());
            QVERIFY2(!text.contains('\r'), qPrintable(file));
        }
        // The group file templates are stored with CR LF; reading gives plain line feeds.
        QFile raw(":/srcode/" + GetFamilyName(kind) + "/fb_instance.c");
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(raw.readAll().contains("#include \"fb_instance.h\"\r\n"));
    }
};

FORGE_TEST_CLASS(TestTemplateSources)
#include "tst_TemplateSources.moc"
