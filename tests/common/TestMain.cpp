#include "TestRegistry.h"

#include "services/ForgeResources.h"
#include "services/Network.h"

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <memory>

namespace forgetest {
std::vector<Entry> &registry()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace forgetest

// Runs every registered class; "-class Name" limits the run to one of them, other
// arguments go to QTest (for example a test function name).
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ForgeResources::init();
    // Version checks run after every new design: none of them leaves the machine.
    Network::setLoopbackOnly(true);

    QStringList args = app.arguments();
    QString only;
    int at = args.indexOf("-class");
    if (at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.removeAt(at + 1);
        args.removeAt(at);
    }
    int failed = 0;
    for (const auto &entry : forgetest::registry()) {
        if (!only.isEmpty() && only != entry.name)
            continue;
        std::unique_ptr<QObject> test(entry.make());
        failed += QTest::qExec(test.get(), args);
    }
    return failed == 0 ? 0 : 1;
}
