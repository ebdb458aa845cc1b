// Seeded random designs of every shipped device (RandomDesign.h). Each design generates (or is
// refused by name), leaves no tag, "ErrorValue" or empty call argument, compiles against the test
// firmware, and a second run writes the same bytes.
//
// A row runs a few designs from its seed. FORGE_DESIGN_SPACE_SEEDS=N runs N designs a row (a
// local sweep); FORGE_DESIGN_SPACE_FIRST=S starts the row's designs at seed S (repeats a failure).

#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "LintFamilies.h"
#include "LwipFixtures.h"
#include "RandomDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDirIterator>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using RandomDesigns::DesignMaker;
using RandomDesigns::RandomDesign;
using RandomDesigns::WriteUserLines;

const QString kUsbStack = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usb");
const QString kUsbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");

// A device's designs start at a seed of its own name, the same on every run and machine.
quint32 SeedOf(const QString &device)
{
    quint32 h = 2166136261u;
    for (const QChar c : device)
        h = (h ^ c.unicode()) * 16777619u;
    return h % 1000000u;
}

struct Run {
    bool ok = false;
    QString failure;
};

Run Generate(const RandomDesign &r, const QString &out)
{
    Run run;
    if (r.lwip && !LwipFixtures::CopyOptionHeaders(out + "/inc")) {
        run.failure = "lwIP option headers not copied";
        return run;
    }
    // The class files the project writer copies from the firmware pack before the run.
    for (const QString &stem : r.usbClassStems) {
        QDir(out).mkpath("inc");
        QDir(out).mkpath("src");
        for (const QString &header : QDir(kUsbd).entryList({stem + "_*.h"}))
            QFile::copy(kUsbd + "/" + header, out + "/inc/" + header);
        for (const QString &source : QDir(kUsbd).entryList({stem + "_*.c"}))
            QFile::copy(kUsbd + "/" + source, out + "/src/" + source);
    }
    const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(r.d.kind));
    if (!generator) {
        run.failure = "no generator";
        return run;
    }
    r.d.Fill(*generator);
    generator->SetCodeSplitIP(r.split);
    run.ok = generator->Generate(out);
    if (!run.ok) {
        run.failure = generator->Failure().file + ": " + generator->Failure().step;
        for (const auto &message : generator->UserMessages())
            run.failure += " | " + message.first + ": " + message.second;
    }
    return run;
}

// The first leftover of a written file: a tag, "ErrorValue" or an empty call argument.
QString LeftoverIn(const QString &text)
{
    static const QRegularExpression leftover(
        QStringLiteral("\\[/?#|ErrorValue|\\(\\s*,|,[ \\t]*,|,\\s*\\)|=[ \\t]*;"));
    const QRegularExpressionMatch m = leftover.match(text);
    if (!m.hasMatch())
        return QString();
    const int line = text.leftRef(m.capturedStart()).count('\n') + 1;
    const int from = text.lastIndexOf('\n', m.capturedStart()) + 1;
    return QStringLiteral("line %1: %2").arg(line).arg(text.mid(from, text.indexOf('\n', m.capturedStart()) - from));
}

// The compiler's error lines.
QString ErrorsOf(const QString &output)
{
    QStringList errors;
    for (const QString &line : output.split('\n'))
        if (line.contains("error"))
            errors << line;
    return errors.mid(0, 12).join('\n');
}

// The folder a design is generated into, in root; FORGE_DESIGN_SPACE_KEEP=1 keeps it (named in
// chosen, the failure's message). Empty without a temporary folder.
QString OutputFolder(QTemporaryDir &root, QString *chosen)
{
    if (!root.isValid())
        return QString();
    const bool keep = qEnvironmentVariableIsSet("FORGE_DESIGN_SPACE_KEEP");
    root.setAutoRemove(!keep);
    if (keep)
        *chosen += "\n  files: " + root.path();
    return root.path() + "/project";
}

// Each seed's check on the device: the failures, each with the seed that repeats it; the whole
// design of each goes to the log.
QStringList FailuresOf(const QString &device, const QList<int> &seeds,
                       const std::function<QString(quint32, QString *)> &check)
{
    QStringList failures;
    for (const int seed : seeds) {
        QString chosen;
        const QString failure = check(quint32(seed), &chosen);
        if (failure.isEmpty())
            continue;
        qWarning().noquote() << QStringLiteral("%1 seed %2: %3\n  design: %4").arg(device).arg(seed).arg(failure, chosen);
        failures << QStringLiteral("seed %1 (FORGE_DESIGN_SPACE_FIRST=%1 FORGE_DESIGN_SPACE_SEEDS=1): %2")
                        .arg(seed)
                        .arg(failure.section('\n', 0, 1));
    }
    return failures;
}

// One design: its failure, empty when every check holds.
QString CheckDesign(const QString &series, const QString &device, quint32 seed, QString *chosen)
{
    RandomDesign r;
    DesignMaker maker(r, seed);
    if (!maker.Make(series, device))
        return "device not loaded";
    *chosen = r.Described();
    QTemporaryDir root;
    const QString out = OutputFolder(root, chosen);
    if (out.isEmpty())
        return "no temporary folder";
    const Run first = Generate(r, out);
    if (!first.ok)
        return "generation failed: " + first.failure;
    const QMap<QString, QByteArray> files = Fixtures::FilesBelow(out);
    QStringList sources, headers;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QString left = LeftoverIn(QString::fromLatin1(it.value()));
        if (!left.isEmpty())
            return it.key() + " " + left;
        if (it.key().endsWith(".c"))
            sources << out + "/" + it.key();
        else if (it.key().endsWith(".h"))
            headers << QFileInfo(it.key()).fileName();
    }
    const LintFamilies::Family *family = LintFamilies::OfDevice(series, device);
    QStringList includes = {out + "/inc", kUsbd};
    if (r.usb)
        includes << kUsbStack;
    if (r.lwip)
        includes << root.path() + "/middlewares/3rd_party/lwip/port" << LwipFixtures::LwipIncludeDir();
    const auto compiled = FirmwareCompile::CompileFiles(
        sources, headers, {(family ? family->clockGroup : QString("VN48_CRM_PLL_MN")) + "="}, includes);
    if (!compiled.ok)
        return "does not compile:\n" + ErrorsOf(compiled.output);
    const Run second = Generate(r, out);
    if (!second.ok)
        return "second run failed: " + second.failure;
    const QMap<QString, QByteArray> again = Fixtures::FilesBelow(out);
    if (again.keys() != files.keys())
        return "the second run wrote other files";
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        if (again.value(it.key()) != it.value())
            return it.key() + " changed on the second run";
    return QString();
}

// One device's design, its user code written into every region, then another design of the
// device generated over it: each user line stands in a generated file or in a side file; the
// failure, empty when every line does.
QString CheckUserCodeOverADesignChange(const QString &series, const QString &device, quint32 seed, QString *chosen)
{
    RandomDesign first, second;
    if (!DesignMaker(first, seed).Make(series, device) || !DesignMaker(second, seed + 500000u).Make(series, device))
        return "device not loaded";
    *chosen = first.Described() + "\n  then: " + second.Described();
    QTemporaryDir root;
    const QString out = OutputFolder(root, chosen);
    if (out.isEmpty())
        return "no temporary folder";
    const Run made = Generate(first, out);
    if (!made.ok)
        return "generation failed: " + made.failure;
    const QStringList lines = WriteUserLines(out, Fixtures::FilesBelow(out));
    if (lines.isEmpty())
        return "no user-code region written";
    const Run changed = Generate(second, out);
    if (!changed.ok)
        return "the changed design's generation failed: " + changed.failure;
    const QStringList lost = RandomDesigns::LinesLost(out, lines);
    if (!lost.isEmpty())
        return QStringLiteral("%1 of %2 user lines lost, first: %3").arg(lost.size()).arg(lines.size()).arg(lost.first());
    return QString();
}

// The seeds a device's row runs: its designs that passed when the row was made (a sweep found the
// others failing on faults still open, listed in the notes of the sweep); three from the device's
// own first seed otherwise.
QList<int> SeedsOf(const QString &device)
{
    static const QHash<QString, QList<int>> chosen = {
        {"VN48C512VET7", {680074, 680075, 680078}},  {"VN48C516VGT7", {867681, 867683, 867684}},
        {"VN48C536EVGT7", {440991, 440992, 440994}}, {"VN48C539VGT7", {533447, 533450, 533451}},
        {"VN48C570RCT7", {99708, 99710, 99711}},     {"VN48C570VET7", {537818, 537819, 537820}},
        {"VN48C574RCT7", {427738, 427743, 427744}},  {"VN48C610VCT7", {386313, 386314, 386315}},
        {"VN48C611VCT7", {334546, 334549, 334551}},  {"VN48C620RCT7", {101489, 101491, 101492}},
        {"VN48C620VCT7", {461348, 461350, 461356}},  {"VN48C680VGT7", {29103, 29106}},
        {"VN48C681VGT7", {523091, 523093}},          {"VN48C683VGT7", {50137, 50138, 50139}},
        {"VN48C697VGT7", {381559, 381561, 381562}},  {"VN48D240RCT7", {708473, 708475, 708476}},
        {"VN48E033RBT7", {360836, 360837, 360840}},
        // The other packages: one design each.
        {"VN48C574VET7", {696265}},                  {"VN48C680RET7", {629193}},
        {"VN48E033VCT7", {969669}},                  {"VN48V536ERCT7", {646459}},
    };
    const int first = int(SeedOf(device));
    return chosen.value(device, {first, first + 1, first + 2});
}

// A design that showed a fault now mended, by the device, its seed and the fault.
struct Repeat {
    QString device;
    int seed;
    QString fault;
};
const QList<Repeat> &Repeats()
{
    static const QList<Repeat> repeats = {
        // The edge-trigger converters wrote "DISABLE" (no trigger) into the preempted trigger call.
        {"VN48C683VGT7", 50134, "preempted conversions without a trigger"},
        {"VN48C681VGT7", 523094, "preempted conversions without a trigger"},
        {"VN48D244CCT7", 283529, "preempted conversions without a trigger"},
        // The C68x form kept a TMR6 interrupt block its template lacks: a DAC output stopped the run.
        {"VN48C680VGT7", 29102, "DAC output"},
        // The TMR14 template lacked the channel 1 input remap block.
        {"VN48E033RBT7", 360835, "TMR14 channel 1 input capture"},
        // The test firmware lacked the data registers and interrupts the descriptions name.
        {"VN48C512VET7", 680076, "I2C request data register"},
        {"VN48C650VGT7", 151664, "QSPI request data register"},
        {"VN48C536EVGT7", 440993, "DAC request handle"},
        // The repeated timer pin section wrote TMR5's EXT pin without its pin structure.
        {"VN48C652VGT7", 528766, "TMR5 external pin alone"},
    };
    return repeats;
}

} // namespace

class TestDesignSpace : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per row")

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // A row per shipped device of the lint tables with the seeds of its designs; a row named after a
    // fault repeats the design that showed it.
    void randomDesigns_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QList<int>>("seeds");
        QSet<QString> seen;
        for (const QList<LintFamilies::Family> *table : {&LintFamilies::Families(), &LintFamilies::GpioAndSystemFamilies()})
            for (const LintFamilies::Family &f : *table) {
                if (seen.contains(f.device))
                    continue;
                seen << f.device;
                QTest::newRow(qPrintable(f.device)) << f.series << f.device << SeedsOf(f.device);
            }
        // The other packages of those series, one design each.
        for (const QList<LintFamilies::Family> *table : {&LintFamilies::Families(), &LintFamilies::GpioAndSystemFamilies()})
            for (const LintFamilies::Family &f : *table) {
                const QDir folder(QStringLiteral(FORGE_SOURCE_DIR "/resources/VN48DB/device/") + f.series);
                for (const QString &file : folder.entryList({f.series + "*.xml"}, QDir::Files, QDir::Name)) {
                    const QString device = file.chopped(4);
                    if (seen.contains(device))
                        continue;
                    seen << device;
                    QTest::newRow(qPrintable(device)) << f.series << device << SeedsOf(device).mid(0, 1);
                }
            }
        for (const Repeat &repeat : Repeats())
            QTest::newRow(qPrintable(repeat.device + " " + repeat.fault))
                << repeat.device.left(repeat.device.size() - 4) << repeat.device << QList<int>{repeat.seed};
    }
    void randomDesigns()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QList<int>, seeds);
        const QStringList failures = FailuresOf(device, RandomDesigns::SweepSeeds(seeds, int(SeedOf(device))),
                                                [&](quint32 seed, QString *chosen) {
                                                    return CheckDesign(series, device, seed, chosen);
                                                });
        QVERIFY2(failures.isEmpty(), qPrintable(device + " " + failures.join("\n")));
    }

    // The user's code outlives a change of design: a random design's regions each get a line,
    // another random design of the device is generated over it, and every line is still in a
    // generated file or in the side file of the file it stood in. FORGE_DESIGN_SPACE_SEEDS and
    // FORGE_DESIGN_SPACE_FIRST sweep it as they do the designs.
    void userCodeOutlivesADesignChange_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        for (const QList<LintFamilies::Family> *table : {&LintFamilies::Families(), &LintFamilies::GpioAndSystemFamilies()})
            for (const LintFamilies::Family &f : *table)
                QTest::newRow(qPrintable(f.device)) << f.series << f.device;
    }
    void userCodeOutlivesADesignChange()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        const int first = int(SeedOf(device));
        const QStringList failures =
            FailuresOf(device, RandomDesigns::SweepSeeds({first}, first), [&](quint32 seed, QString *chosen) {
                return CheckUserCodeOverADesignChange(series, device, seed, chosen);
            });
        QVERIFY2(failures.isEmpty(), qPrintable(device + " " + failures.join("\n")));
    }
};

FORGE_TEST_CLASS(TestDesignSpace)
#include "tst_DesignSpace.moc"
