#include "TestRegistry.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

QString ReadSource(const QString &relative)
{
    QFile file(QStringLiteral(FORGE_SOURCE_DIR) + "/" + relative);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The Debian packages of PACKAGES in scripts/setup.sh.
QStringList SetupPackages()
{
    const QString setup = ReadSource("scripts/setup.sh");
    const QRegularExpressionMatch list = QRegularExpression("\\nPACKAGES=\\(([^)]*)\\)").match(setup);
    QStringList packages;
    for (QString line : list.captured(1).split('\n')) {
        line = line.section('#', 0, 0);
        packages += line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
    return packages;
}

// Every program that the scripts, the README's recipes, the program or the tests run, and the
// Debian package that brings it.
const QMap<QString, QString> &ProgramPackages()
{
    static const QMap<QString, QString> table = {
        {"cmake", "cmake"}, {"ninja", "ninja-build"}, {"g++", "g++"}, {"gcc", "gcc"}, {"make", "make"},
        {"pkg-config", "pkg-config"}, {"python3", "python3"}, {"lrelease", "qttools5-dev-tools"},
        {"arm-none-eabi-gcc", "gcc-arm-none-eabi"}, {"xdg-open", "xdg-utils"}, {"xvfb-run", "xvfb"},
        {"Xvfb", "xvfb"}, {"xauth", "xauth"}, {"xwd", "x11-apps"}, {"xwdtopnm", "netpbm"}, {"pnmtopng", "netpbm"},
    };
    return table;
}

} // namespace

// A fresh Debian machine has what the README's commands and recipes, the scripts and the tests
// use: the set-up installs the package of every program they run.
class TestSetupPackages : public QObject
{
    Q_OBJECT
private slots:
    void everyProgramRunHasItsPackageInTheSetUp()
    {
        const QStringList packages = SetupPackages();
        QVERIFY(packages.contains("qtbase5-dev"));
        for (auto it = ProgramPackages().cbegin(); it != ProgramPackages().cend(); ++it)
            QVERIFY2(packages.contains(it.value()), qPrintable(it.key() + " needs " + it.value()));
    }

    // A program new to a README recipe joins the table above, so that its package is checked.
    void readmeRecipesRunOnlyKnownPrograms()
    {
        const QString readme = ReadSource("README.md");
        QRegularExpressionMatchIterator blocks = QRegularExpression("```sh\\n(.*?)```",
                                                                    QRegularExpression::DotMatchesEverythingOption)
                                                     .globalMatch(readme);
        int commands = 0;
        while (blocks.hasNext()) {
            for (const QString &line : blocks.next().captured(1).split('\n', Qt::SkipEmptyParts)) {
                for (QString command : line.section('#', 0, 0).split(QRegularExpression("[|&;]"), Qt::SkipEmptyParts)) {
                    QStringList words = command.split(' ', Qt::SkipEmptyParts);
                    while (!words.isEmpty() && words.first().contains('='))   // VAR=value before the program
                        words.removeFirst();
                    if (words.isEmpty())
                        continue;
                    const QString program = words.first();
                    ++commands;
                    // The repository's own scripts and the program are built, not installed.
                    if (program.startsWith("scripts/") || program.startsWith("bench/") || program.startsWith("build/"))
                        continue;
                    QVERIFY2(ProgramPackages().contains(program), qPrintable(program));
                }
            }
        }
        QVERIFY(commands >= 5);
        // The virtual display the README points to without a recipe of its own.
        QVERIFY(readme.contains("xvfb-run scripts/run.sh"));
    }
};

FORGE_TEST_CLASS(TestSetupPackages)
#include "tst_SetupPackages.moc"
