// A design's round trip in one configuration window: a saved 100-pin design opened (the catalogue
// checked, the design built, every page restored) and saved to another file. Baseline: the same bytes
// read and written. The window is not shown; offscreen without a display.
//   bench_roundtrip [--runs N]

#include "BenchProgram.h"
#include "BenchTable.h"

#include "app/FormConfiguration.h"
#include "app/ProgramStart.h"
#include "design/DevicePinInfo.h"
#include "services/AppPaths.h"
#include "services/ForgeResources.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    bench::BeforeApplication(bench::Platform::DisplayWhereAny);
    QApplication app(argc, argv);
    ForgeResources::init();
    const QStringList arguments = app.arguments();
    const int runsAt = arguments.indexOf("--runs");
    const int runs = runsAt >= 0 ? qMax(1, arguments.value(runsAt + 1).toInt()) : 10;

    QTemporaryDir folder;
    if (!folder.isValid() || !bench::LinkChipDatabase(QStringLiteral(FORGE_BIN_DIR "/VN48DB"), folder.path())) {
        std::fprintf(stderr, "cannot set up a program folder\n");
        return 1;
    }
    AppPaths::setProgramDir(folder.path());
    const QString design = folder.filePath("design100.VFBP");
    const QString saved = folder.filePath("saved.VFBP");
    const QString copied = folder.filePath("copied.VFBP");

    FormConfiguration window;
    window.StartNewDesign(nullptr, "VN48C536E", "VN48C536EVGT7", "LQFP100");
    window.hide();
    int n = 0;
    for (MCUPinsBaseInfo &pin : window.m_devicePinInfo->pinsList)
        for (PinFunctionInfo &function : pin.FunctionList)
            if (function.Func == QLatin1String("GPIO_Output") && n++ % 2 == 0) {
                function.State = 1;
                break;
            }
    if (!window.WriteDesignFile(design)) {
        std::fprintf(stderr, "cannot write the design\n");
        return 1;
    }

    const double roundTrip = bench::BestMs(runs, [&] {
        window.OpenDesign(design, true);
        window.WriteDesignFile(saved);
    });
    const double copy = bench::BestMs(runs, [&] {
        QFile in(design);
        QFile out(copied);
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    });
    QFile in(design);
    in.open(QIODevice::ReadOnly);
    bench::Header("Design round trip: open, then save (best of runs)", "design", "copy of bytes");
    bench::Row(QStringLiteral("100 pins, %1 KB").arg(in.size() / 1024), roundTrip, copy);
    return 0;
}
