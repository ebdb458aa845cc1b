#include "ProjectFixtures.h"
#include "TestRegistry.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace ProjectFixtures;

namespace {

struct Family {
    const char *name;
    const char *core;
    QStringList cpu;
};

Family FamilyOf(const QString &name)
{
    if (name == "VN48E033")
        return {"VN48E033", "cm0plus", {"-mcpu=cortex-m0plus", "-mthumb"}};
    return {"VN48C536E_539", "cm4", {"-mcpu=cortex-m4", "-mthumb", "-mfpu=fpv4-sp-d16", "-mfloat-abi=hard"}};
}

// Links main.c against the pack's startup file, system file and one linker script.
bool LinkBareMain(const QString &pack, const Family &family, const QString &script, const QString &elf, QString *log)
{
    const QString ds = pack + "/libraries/cmsis/" + family.core + "/device_support";
    const QString code = QString(family.name) == "VN48E033" ? "e033" : "c536e_539";
    const QString main = QFileInfo(elf).path() + "/main.c";
    WriteText(main, "int main(void)\n{\n  for (;;) {\n  }\n}\n");
    QStringList args = family.cpu;
    args << "-specs=nano.specs" << "-specs=nosys.specs" << "-Wall" << "-Werror"
         << "-I" + ds << "-I" + pack + "/libraries/drivers/inc" << "-T" + script
         << ds + "/startup/gcc/startup_vn48" + code + ".s" << ds + "/system_vn48" + code + ".c" << main << "-o" << elf;
    QDirIterator drivers(pack + "/libraries/drivers/src", {"*.c"});
    while (drivers.hasNext())
        args << drivers.next();
    return Run("arm-none-eabi-gcc", args, QFileInfo(elf).path(), log);
}

} // namespace

// The test firmware pack links a bare main with each of its linker scripts; the shipped
// templates are the script's output.
class TestTestPack : public QObject
{
    Q_OBJECT
private slots:
    void templatesAreCurrent()
    {
        QString log;
        QVERIFY2(Run("python3", {QStringLiteral(FORGE_SOURCE_DIR) + "/tools/gen_project_templates.py", "--check"},
                     QStringLiteral(FORGE_SOURCE_DIR), &log),
                 qPrintable(log + "\nrun tools/gen_project_templates.py"));
    }

    void eachPackLinksABareMain_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("VN48C536E_539") << "VN48C536E_539";
        QTest::newRow("VN48E033") << "VN48E033";
    }
    void eachPackLinksABareMain()
    {
        QFETCH(QString, family);
        QTemporaryDir dir;
        QString log;
        const QString pack = MakePack(dir.path(), family, "V2.0.9", &log);
        QVERIFY2(!pack.isEmpty(), qPrintable(log));
        const Family f = FamilyOf(family);
        QDirIterator scripts(pack + "/libraries/cmsis/" + f.core + "/device_support/startup/gcc/linker", {"*.ld"});
        int linked = 0;
        while (scripts.hasNext()) {
            const QString script = scripts.next();
            const QString elf = dir.filePath(QFileInfo(script).completeBaseName() + ".elf");
            QVERIFY2(LinkBareMain(pack, f, script, elf, &log), qPrintable(log));
            QVERIFY(Run("arm-none-eabi-nm", {elf}, dir.path(), &log));
            QVERIFY2(log.contains(QRegularExpression("\\n08000000 [TtRrDd] g_pfnVectors\\n")), qPrintable(log));
            QVERIFY(log.contains(QRegularExpression(" T main\\n")));
            ++linked;
        }
        QVERIFY(linked >= 2);
    }

    void aHeapTheRamCannotHoldFailsTheLink()
    {
        QTemporaryDir dir;
        QString log;
        const QString pack = MakePack(dir.path(), "VN48E033", "V2.0.9", &log);
        QVERIFY2(!pack.isEmpty(), qPrintable(log));
        const Family f = FamilyOf("VN48E033");
        const QString script = pack + "/libraries/cmsis/cm0plus/device_support/startup/gcc/linker/VN48E033x6_FLASH.ld";
        QVERIFY(WriteText(script, ReadText(script).replace("_Min_Heap_Size = 0x200;", "_Min_Heap_Size = 0x2000;")));
        QVERIFY(!LinkBareMain(pack, f, script, dir.filePath("big.elf"), &log));
        QVERIFY2(log.contains("region `RAM' overflowed"), qPrintable(log));
    }

    void thePackComesAsAZipToo()
    {
        QTemporaryDir dir;
        QString log;
        QVERIFY2(Run("python3", {QStringLiteral(FORGE_SOURCE_DIR) + "/tools/make_firmware_pack.py", dir.path(),
                                 "--version", "V2.1.0", "--zip"},
                     dir.path(), &log),
                 qPrintable(log));
        QVERIFY(QFileInfo(dir.filePath("VN48C536E_539_Firmware_Library_V2.1.0.zip")).size() > 1000);
    }
};

FORGE_TEST_CLASS(TestTestPack)
#include "tst_TestPack.moc"
