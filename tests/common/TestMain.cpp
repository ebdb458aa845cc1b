#include "TestRegistry.h"

#include "services/ForgeResources.h"
#include "services/NetworkFetch.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QMetaMethod>
#include <QProcess>
#include <QTextStream>
#include <QTest>
#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace forgetest {
std::vector<Entry> &registry()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace forgetest

namespace {
// The CTest entries of the executable, one line each, its fields split by a tab: a class; or, for a
// class whose functions are slow each on its own (Q_CLASSINFO("CTest", "per function")), the class
// and each test function; or, for one whose data rows are (Q_CLASSINFO("CTest", "per row")), the
// class and "function:row" for each row, as QTest lists them. The build writes them after linking.
bool WriteEntries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    static const QStringList fixtures = {"initTestCase", "cleanupTestCase", "init", "cleanup"};
    for (const auto &entry : forgetest::registry()) {
        std::unique_ptr<QObject> test(entry.make());
        const QMetaObject *meta = test->metaObject();
        const int info = meta->indexOfClassInfo("CTest");
        const QString split = info < 0 ? QString() : QString::fromLatin1(meta->classInfo(info).value());
        if (split == QLatin1String("per function")) {
            for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                const QString name = QString::fromLatin1(method.name());
                if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private
                    && method.parameterCount() == 0 && !name.endsWith(QLatin1String("_data"))
                    && !fixtures.contains(name))
                    out << entry.name << '\t' << name << '\n';
            }
        } else if (split == QLatin1String("per row")) {
            // "Class function row": the row may hold blanks; a function without rows has none.
            QProcess lister;
            lister.start(QCoreApplication::applicationFilePath(), {"-class", entry.name, "-datatags"});
            if (!lister.waitForFinished(60000) || lister.exitCode() != 0)
                return false;
            const QStringList lines = QString::fromUtf8(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            for (const QString &line : lines) {
                const QStringList words = line.split(QLatin1Char(' '));
                if (words.size() < 2 || words.at(0) != QLatin1String(entry.name) || fixtures.contains(words.at(1)))
                    continue;
                const QString row = words.mid(2).join(QLatin1Char(' '));
                out << entry.name << '\t' << words.at(1) << (row.isEmpty() ? QString() : ':' + row) << '\n';
            }
        } else {
            out << entry.name << '\n';
        }
    }
    return true;
}

// The tests' temporary folders in memory where the machine has room there: the generation tests
// make, fill, read and remove a folder per run (thousands a test), and a disk's file system spends
// more on making and freeing those files than the generator spends on their text. A TMPDIR set by
// the caller is kept.
void ScratchInMemory()
{
    if (!qEnvironmentVariableIsEmpty("TMPDIR"))
        return;
    const char *const shm = "/dev/shm";
    struct statvfs fs {};
    // The cross builds and packs of a whole parallel run take a few hundred MB at most; the build
    // tools a test starts may run what they write there.
    if (statvfs(shm, &fs) != 0 || access(shm, W_OK) != 0 || (fs.f_flag & ST_NOEXEC) != 0
        || static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < (4ull << 30))
        return;
    const QByteArray folder = QByteArray(shm) + "/forge-tests-" + QByteArray::number(static_cast<qulonglong>(getuid()));
    struct stat st {};
    if (mkdir(folder.constData(), 0700) != 0 && (lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode)
                                                 || st.st_uid != getuid()))
        return;
    qputenv("TMPDIR", folder);
}
} // namespace

// Runs every registered class; "-class Name" limits the run to one of them, other arguments go
// to QTest (for example a test function name). "-ctest-entries FILE" writes the CTest entries.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ScratchInMemory();
    QApplication app(argc, argv);
    ForgeResources::init();
    // Version checks run after every new design: none of them leaves the machine.
    NetworkFetch::setLoopbackOnly(true);
    NetworkFetch::setHelperProgram(QStringLiteral(FORGE_OUTPUT_DIR "/VN48ForgeFetch"));

    QStringList args = app.arguments();
    const int entries = args.indexOf("-ctest-entries");
    if (entries >= 0 && entries + 1 < args.size())
        return WriteEntries(args.at(entries + 1)) ? 0 : 1;
    QString only;
    int at = args.indexOf("-class");
    if (at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.removeAt(at + 1);
        args.removeAt(at);
    }
    int failed = 0;
    bool ran = false;
    for (const auto &entry : forgetest::registry()) {
        if (!only.isEmpty() && only != entry.name)
            continue;
        ran = true;
        std::unique_ptr<QObject> test(entry.make());
        failed += QTest::qExec(test.get(), args);
    }
    // A class name this executable lacks ran nothing: that is no pass.
    if (!ran) {
        std::fprintf(stderr, "no test class %s in this executable\n", qPrintable(only));
        return 1;
    }
    return failed == 0 ? 0 : 1;
}
