#include "CodegenFixtures.h"
#include "FullDesign.h"
#include "LintFamilies.h"
#include "LwipFixtures.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/families/FamilyGenerators.h"
#include "output/project/ProjectTables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The families as the generator registry groups the series; a family's rows run in one CTest entry.
struct FamilyGroup {
    const char *name;
    QStringList series;
};

const QList<FamilyGroup> &Groups()
{
    static const QList<FamilyGroup> groups = {
        {"C512_C516", {"VN48C512", "VN48C516", "VN48C697"}},
        {"C536E_C539_V536E", {"VN48C536E", "VN48C539", "VN48V536E"}},
        {"C570", {"VN48C570"}},
        {"C574_RX574", {"VN48C574", "VN48RX574"}},
        {"C610", {"VN48C610"}},
        {"C611_C615", {"VN48C611", "VN48C615"}},
        {"C618_V618", {"VN48C618", "VN48V618"}},
        {"C620", {"VN48C620"}},
        {"C650_C652", {"VN48C650", "VN48C652"}},
        {"C68x", {"VN48C680", "VN48C681", "VN48C683"}},
        {"D240_D244", {"VN48D240", "VN48D244"}},
        {"E033", {"VN48E033"}},
    };
    return groups;
}

QString TablePath(const QString &group)
{
    return QStringLiteral(FORGE_SOURCE_DIR) + "/tests/codegen/digests/" + group + ".table";
}

// What a run wrote: one line per file, "<row>\t<file>\t<SHA-1>", or the run's failure.
QStringList Digest(const QString &row, GenerateCode_All &generator, bool ok, const QString &out)
{
    if (!ok)
        return {row + "\tfailed\t" + generator.Failure().file + ": " + generator.Failure().step};
    QStringList lines;
    const QMap<QString, QByteArray> files = Fixtures::FilesBelow(out);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        lines << row + '\t' + it.key() + '\t' +
                     QString::fromLatin1(QCryptographicHash::hash(it.value(), QCryptographicHash::Sha1).toHex());
    return lines;
}

// A run into a fresh folder, the lwIP option headers placed first as the project writer does.
QStringList Generate(const QString &row, const ShippedDesigns::Design &design, bool split, int toolchain = -1)
{
    QTemporaryDir root;
    const QString out = root.path() + "/project";
    for (const IpPageRecord &page : design.midPages)
        if (page.InstanceName == "LWIP" && page.Enabled && !LwipFixtures::CopyOptionHeaders(out + "/inc"))
            return {row + "\tno lwIP option headers"};
    // The full design's device class: its headers as the project writer copies them from the pack.
    for (const IpPageRecord &page : design.midPages)
        if (toolchain >= 0 && page.InstanceName == "USB_DEVICE" && page.Enabled) {
            const QString usbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");
            QDir(out).mkpath("inc");
            for (const QString &header : QDir(usbd).entryList({"cdc_*.h"}))
                QFile::copy(usbd + "/" + header, out + "/inc/" + header);
        }
    std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
    if (!generator)
        return {row + "\tno generator"};
    design.Fill(*generator);
    if (toolchain >= 0) {
        generator->SetIDEType(toolchain);
        generator->SetAddNecessaryFileFlag(true);
    }
    generator->SetCodeSplitIP(split);
    const bool ok = generator->Generate(out);
    return Digest(row, *generator, ok, root.path());
}

// A lint design: every page off, every page on, or GPIO outputs, the SYSTEM time base and the
// family's listed pages, as the family lint makes them.
bool LintDesign(ShippedDesigns::Design &design, const LintFamilies::Family &f, bool allOn, bool gpioAndSystem,
                bool split)
{
    if (!design.Load(f.series, f.device))
        return false;
    design.EnsureRtosPage();
    if (allOn) {
        design.AllOn();
        if (!f.hostSettings.isEmpty() && !design.AddUsedMidPage("USB_HOST", f.hostSettings))
            return false;
    }
    if (gpioAndSystem) {
        if (!design.Page("SYSTEM"))
            return false;
        design.Page("SYSTEM")->Enabled = true;
        design.SetParam("SYSTEM", "Time_Base", "SysTick");
        design.SetParam("SYSTEM", "Delay_Mode", "Interrupt");
        design.AddPin("PA5", "GPIO_Output", "LED");
        design.AddPin("PB3", "GPIO_Output");
        for (const QString &instance : f.landedPages) {
            if (!design.Page(instance))
                return false;
            design.Page(instance)->Enabled = true;
            if (instance.startsWith("USB_OTG"))
                design.UsbClockOn();
        }
        for (const QString &setting : f.landedSettings)
            design.SetParam(setting.section('.', 0, 0), setting.section('.', 1).section('=', 0, 0),
                            setting.section('=', 1));
    }
    if (f.lwip)
        design.AddLwipPage(allOn && design.Page("EMAC"), !split);
    return true;
}

// Every run of a family's devices: the lint rows (all off, all on where the first table turns
// every page on, GPIO and SYSTEM where a family lists pages; split off and on) and the full design
// as the full-design build generates it for its Makefile (split, power monitor on) and CMake
// projects.
QStringList FamilyLines(const FamilyGroup &group, QStringList *failures)
{
    QStringList lines;
    const auto fail = [failures](const QString &what) { *failures << what; };
    for (const bool firstTable : {true, false}) {
        for (const LintFamilies::Family &f :
             firstTable ? LintFamilies::Families() : LintFamilies::GpioAndSystemFamilies()) {
            if (!group.series.contains(f.series))
                continue;
            for (const bool split : {false, true}) {
                const QString mode = split ? " split" : "";
                QList<QPair<QString, QPair<bool, bool>>> rows = {{" all off", {false, false}}};
                if (firstTable)
                    rows.append({" all on", {true, false}});
                if (!firstTable || !f.landedPages.isEmpty())
                    rows.append({" GPIO and SYSTEM", {false, true}});
                for (const auto &r : rows) {
                    const QString row = f.device + r.first + mode;
                    ShippedDesigns::Design design;
                    if (!LintDesign(design, f, r.second.first, r.second.second, split))
                        fail(row + ": design");
                    else
                        lines << Generate(row, design, split);
                }
            }
            for (const bool makefile : {true, false}) {
                const QString row = f.device + (makefile ? " full design Makefile" : " full design CMake");
                ShippedDesigns::Design design;
                if (!FullDesign::MakeFullDesign(design, f.series, f.device, makefile))
                    fail(row + ": design");
                else
                    lines << Generate(row, design, makefile, makefile ? ToolchainMakefile : ToolchainCMake);
            }
        }
    }
    return lines;
}

} // namespace

// Every file the generators write for the lint rows and the full designs, by name and SHA-1, as
// recorded in tests/codegen/digests/<family>.table: moving a family's rows changes no byte.
// FORGE_RECORD_DIGESTS=1 writes the tables from the code as it stands.
class TestFamilyDigests : public QObject
{
    Q_OBJECT
    // A family's runs take a while: CTest runs the families side by side.
    Q_CLASSINFO("CTest", "per row")

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    void filesAsRecorded_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Groups().size(); ++i)
            QTest::newRow(Groups()[i].name) << i;
    }
    void filesAsRecorded()
    {
        QFETCH(int, index);
        const FamilyGroup &group = Groups()[index];
        QStringList failures;
        const QStringList lines = FamilyLines(group, &failures);
        for (const QString &line : lines)
            if (line.count('\t') != 2 || line.contains("\tfailed\t"))
                failures << line;
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        QVERIFY(!lines.isEmpty());
        QFile file(TablePath(group.name));
        if (qEnvironmentVariableIsSet("FORGE_RECORD_DIGESTS")) {
            QDir().mkpath(QFileInfo(file).absolutePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
            file.write((lines.join('\n') + '\n').toUtf8());
            return;
        }
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        const QStringList recorded = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (int i = 0; i < qMax(lines.size(), recorded.size()); ++i) {
            const QString now = i < lines.size() ? lines[i] : QString("(none)");
            const QString then = i < recorded.size() ? recorded[i] : QString("(none)");
            if (now != then)
                QFAIL(qPrintable(QString("line %1 differs\n  now:      %2\n  recorded: %3").arg(i).arg(now, then)));
        }
    }
};

FORGE_TEST_CLASS(TestFamilyDigests)
#include "tst_FamilyDigests.moc"
