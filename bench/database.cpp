// The whole chip database read as the program reads it: the catalogue (product lines, series, devices,
// packages), every device file into the records a new design starts from (base information, pins,
// signal groups, peripheral and middleware lists), and every peripheral description into its element
// tree. Baseline: one streaming pass over the same files, every token and attribute looked at once.
//   bench_database [--runs N] [program folder, by default the build's]

#include "BenchTable.h"

#include "app/ProgramStart.h"
#include "chipdb/ChipDatabaseReader.h"
#include "design/DevicePinInfo.h"
#include "services/AppPaths.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

namespace {

volatile int sink = 0;

void StreamPass(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader reader(&file);
    int count = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            count += reader.attributes().size();
    }
    sink = sink + count;
}

QStringList Files(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

int main(int argc, char **argv)
{
    // The heap as the program has it.
    ProgramStart::PrepareHeap();
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int runs = 10;
    const int runsAt = arguments.indexOf("--runs");
    if (runsAt >= 0) {
        runs = qMax(1, arguments.value(runsAt + 1).toInt());
        arguments.erase(arguments.begin() + runsAt, arguments.begin() + qMin(runsAt + 2, arguments.size()));
    }
    AppPaths::setProgramDir(arguments.value(0, QStringLiteral(FORGE_BIN_DIR)));

    QStringList devices, descriptions;
    for (const QString &path : Files(AppPaths::deviceDir()))
        (path.contains("/Peripherals/") ? descriptions : devices) << path;
    const QString catalogue = AppPaths::catalogueFile();

    const double catalogueMs = bench::BestMs(runs, [] {
        sink = sink + ChipDatabaseReader::ReadAllMcuNames().size() + ChipDatabaseReader::ReadPackageList().size();
    });
    const double catalogueBase = bench::BestMs(runs, [&] { StreamPass(catalogue); });

    const double devicesMs = bench::BestMs(runs, [&] {
        // As a new design reads its device.
        for (const QString &path : devices) {
            const QDomDocument device = ChipDatabaseReader::DeviceDocument(path);
            DevicePinInfo pins(path, device);
            sink = sink + pins.pinsList.size() + int(ChipDatabaseReader::ReadPid(device))
                   + ChipDatabaseReader::ReadIPList(device, "PeripheralsList").size()
                   + ChipDatabaseReader::ReadIPList(device, "MiddlewaresList").size();
        }
    });
    const double devicesBase = bench::BestMs(runs, [&] {
        for (const QString &path : devices)
            StreamPass(path);
    });

    const double descriptionsMs = bench::BestMs(runs, [&] {
        for (const QString &path : descriptions)
            sink = sink + ChipDatabaseReader::LoadIPFile(path).children.size();
    });
    const double descriptionsBase = bench::BestMs(runs, [&] {
        for (const QString &path : descriptions)
            StreamPass(path);
    });

    bench::Header("Chip database read (best of runs)", "files", "stream pass");
    bench::Row(QStringLiteral("catalogue"), catalogueMs, catalogueBase);
    bench::Row(QStringLiteral("%1 device files").arg(devices.size()), devicesMs, devicesBase);
    bench::Row(QStringLiteral("%1 descriptions").arg(descriptions.size()), descriptionsMs, descriptionsBase);
    bench::Row(QStringLiteral("whole database"), catalogueMs + devicesMs + descriptionsMs,
               catalogueBase + devicesBase + descriptionsBase);
    return 0;
}
