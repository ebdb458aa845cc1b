/*
 * Makes firmware packs in temporary folders and checks them with the ARM GCC tools and against the
 * device data in the source tree. MakePack gives the pack's folder, or an empty string when it
 * failed, and the tests build their paths below it with the core name from FamilyOf. The expected
 * values are read from the shipped XML files: Catalogue gives the memory sizes,
 * DatabaseRemapConstants the remap names. Tests that need a pack work in a QTemporaryDir of their
 * own, and the log string carries tool output into the failure message.
 */
#include "ProjectFixtures.h"
#include "TestRegistry.h"
#include "output/project/ProjectTables.h"

#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QTemporaryDir>
#include <QTest>

using namespace ProjectFixtures;

namespace {

// What a compile has to know about a pack: name picks the startup and system files in
// LinkBareMain, core is the folder below libraries/cmsis, and cpu holds the flags that all sources
// of one link must share.
struct Family {
    const char *name;
    const char *core;
    QStringList cpu;
};

// Any name but VN48E033 gets the Cortex-M4 entry. VN48V536E therefore comes back with the name
// VN48C536E_539, so the name in the result need not be the one asked for.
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
    // The code completes the file names: VN48E033 gives startup_vn48e033.s and system_vn48e033.c.
    const QString code = QString(family.name) == "VN48E033" ? "e033" : "c536e_539";
    // main.c is put beside the ELF file, so links in one folder write the same file again with the
    // same text.
    const QString main = QFileInfo(elf).path() + "/main.c";
    WriteText(main, "int main(void)\n{\n  for (;;) {\n  }\n}\n");
    QStringList args = family.cpu;
    // With -Werror a mere warning in a pack source fails the link too. nosys.specs brings stub
    // system calls for newlib, as the bare main defines none.
    args << "-specs=nano.specs" << "-specs=nosys.specs" << "-Wall" << "-Werror"
         << "-I" + ds << "-I" + pack + "/libraries/drivers/inc" << "-T" + script
         << ds + "/startup/gcc/startup_vn48" + code + ".s" << ds + "/system_vn48" + code + ".c" << main << "-o" << elf;
    // The driver sources are all compiled although main calls none of them, so a single driver
    // that does not compile fails the link.
    QDirIterator drivers(pack + "/libraries/drivers/src", {"*.c"});
    while (drivers.hasNext())
        args << drivers.next();
    return Run("arm-none-eabi-gcc", args, QFileInfo(elf).path(), log);
}

// A device of the shipped catalogue.
struct CatalogueDevice {
    QString series;
    QString name;
    int flashKb = 0;
    int ramKb = 0;
};

// Gives the devices in document order. A file that does not open gives an empty list, which the
// caller's minimum count turns into a failure.
QList<CatalogueDevice> Catalogue()
{
    QFile file(QStringLiteral(FORGE_SOURCE_DIR) + "/resources/VN48DB/MCUList.xml");
    QList<CatalogueDevice> devices;
    if (!file.open(QIODevice::ReadOnly))
        return devices;
    QXmlStreamReader xml(&file);
    // The series stands on the Group element and not on the MCU, so the last term read is kept and
    // applies to each MCU until the next Group starts.
    QString group;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Sizes are read up to the first blank: "256 KB" gives 256, and text that is no number
        // gives 0.
        if (xml.name() == QLatin1String("Group"))
            group = xml.attributes().value("term").toString();
        else if (xml.name() == QLatin1String("MCU"))
            devices.append({group, xml.attributes().value("Name").toString(),
                            xml.attributes().value("Flash").toString().section(' ', 0, 0).toInt(),
                            xml.attributes().value("SRAM").toString().section(' ', 0, 0).toInt()});
    }
    return devices;
}

// Every remap group constant the devices of the shipped database name.
QStringList DatabaseRemapConstants()
{
    QStringList names;
    QDirIterator devices(QStringLiteral(FORGE_SOURCE_DIR) + "/resources/VN48DB/device", {"*.xml"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (devices.hasNext()) {
        const QString path = devices.next();
        if (path.contains("/Peripherals/"))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("SignalGroup")) {
                // Several signal groups may name the same constant; it is kept once, and a group
                // without a GMUX value adds nothing.
                const QString gmux = xml.attributes().value("GMUX").toString();
                if (!gmux.isEmpty() && !names.contains(gmux))
                    names << gmux;
            }
    }
    // QDirIterator promises no order, so the sort is what makes the generated C source the same on
    // each machine.
    names.sort();
    return names;
}

// A length in KB of the linker script's memory region.
int RegionKb(const QString &script, const QString &region)
{
    // Takes a length in whole kilobytes with the K suffix: a line "FLASH (rx) : ORIGIN =
    // 0x08000000, LENGTH = 256K" gives 256. A length in another unit does not match.
    const QRegularExpression line("\\n\\s*" + region + " \\([a-z]+\\)\\s*: ORIGIN = 0x[0-9A-Fa-f]+, LENGTH = (\\d+)K");
    const QRegularExpressionMatch m = line.match(script);
    // -1 cannot equal a size in the catalogue, so a region that was not found fails the
    // comparison, even for a device whose size was read as 0.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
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
        // Qt Test calls the _data function first and then runs the test of the same name once for
        // each row, so each family gets its own pack and its own result.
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
            // The ELF file takes the script's name, so the links of one pack do not overwrite each
            // other's output in the shared folder.
            const QString elf = dir.filePath(QFileInfo(script).completeBaseName() + ".elf");
            QVERIFY2(LinkBareMain(pack, f, script, elf, &log), qPrintable(log));
            QVERIFY(Run("arm-none-eabi-nm", {elf}, dir.path(), &log));
            // The vector table has to stand at 0x08000000, the flash start that the IAR check
            // below uses as well. The letters accept a global or a local symbol in a text,
            // read-only or data section.
            QVERIFY2(log.contains(QRegularExpression("\\n08000000 [TtRrDd] g_pfnVectors\\n")), qPrintable(log));
            QVERIFY(log.contains(QRegularExpression(" T main\\n")));
            ++linked;
        }
        // A folder without scripts would skip the loop altogether, so the count keeps such a pack
        // from passing.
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
        // The minimum heap grows from 512 to 8192 bytes in the temporary pack's script. If the
        // text to replace were not there, the script would stay as it was and the check that the
        // link fails would notice.
        QVERIFY(WriteText(script, ReadText(script).replace("_Min_Heap_Size = 0x200;", "_Min_Heap_Size = 0x2000;")));
        QVERIFY(!LinkBareMain(pack, f, script, dir.filePath("big.elf"), &log));
        // This is the wording of GNU ld. Checking it keeps a link that failed for some other
        // reason from counting as a pass.
        QVERIFY2(log.contains("region `RAM' overflowed"), qPrintable(log));
    }

    // Each device of the catalogue finds, by the project writer's choice of file, the linker files
    // of its series in its family's pack with its own flash and RAM, also where devices of one
    // flash size differ in RAM.
    void theLinkerFilesHoldTheCataloguesMemory()
    {
        const QList<CatalogueDevice> devices = Catalogue();
        QVERIFY(devices.size() >= 12);
        QStringList checked;
        QTemporaryDir dir;
        // Keeps one pack for each family folder, so series that share a family reuse it.
        QMap<QString, QString> packs;
        for (const CatalogueDevice &d : devices) {
            const QString family = FamilyFolderName(d.series);
            // A series without code templates gets no project, nor a pack.
            if (!QFileInfo(QStringLiteral(FORGE_SOURCE_DIR) + "/resources/srcode/" + family).isDir())
                continue;
            QString log;
            if (!packs.contains(family))
                packs[family] = MakePack(dir.path(), family, "V2.1.0", &log);
            // The log is new for each device, but a failed MakePack ends the test in the same
            // pass, so the message still shows the log of that run.
            QVERIFY2(!packs[family].isEmpty(), qPrintable(log));
            const QString startup = packs[family] + "/libraries/cmsis/" + FamilyOf(family).core + "/device_support/startup/";
            // The order of the stems decides: the first one with a file in the folder wins, and no
            // match gives an empty string.
            const auto chosen = [&](const QString &folder, const QString &suffix) {
                for (const QString &stem : LinkerFileStems(d.series, FlashSizeLetter(d.flashKb), d.ramKb))
                    if (QFileInfo::exists(startup + folder + stem + suffix))
                        return ReadText(startup + folder + stem + suffix);
                return QString();
            };
            const QString ld = chosen("gcc/linker/", "_FLASH.ld");
            QVERIFY2(!ld.isEmpty(), qPrintable(d.name + ": no linker script"));
            QVERIFY2(RegionKb(ld, "FLASH") == d.flashKb, qPrintable(d.name));
            QVERIFY2(RegionKb(ld, "RAM") == d.ramKb, qPrintable(d.name + ": RAM " + QString::number(RegionKb(ld, "RAM"))));
            const QString icf = chosen("iar/linker/", ".icf");
            // Builds the last address of a region as the IAR file writes it: 0x08000000 with 256
            // KB is 0x08000000 + 0x40000 - 1, so "0x0803FFFF;". Filling to eight digits keeps the
            // leading zero, and the replace brings back the small x that toUpper changed.
            const auto end = [](quint32 start, int kb) {
                return QString("0x%1;").arg(start + quint32(kb) * 1024 - 1, 8, 16, QChar('0')).toUpper().replace("0X", "0x");
            };
            QVERIFY2(icf.contains("__ICFEDIT_region_ROM_end__   = " + end(0x08000000, d.flashKb)), qPrintable(d.name));
            QVERIFY2(icf.contains("__ICFEDIT_region_RAM_end__   = " + end(0x20000000, d.ramKb)), qPrintable(d.name));
            if (!checked.contains(d.series))
                checked << d.series;
        }
        // Every series whose projects the program writes has its pack.
        checked.sort();
        // The loop skips a series without a template folder silently, so this exact list is what
        // notices a folder that is gone. A new series with templates has to be added here, in
        // sorted order.
        QCOMPARE(checked, QStringList({"VN48C512", "VN48C516", "VN48C536E", "VN48C539", "VN48C570", "VN48C574", "VN48C610",
                                       "VN48C611", "VN48C615", "VN48C618", "VN48C620", "VN48C650", "VN48C652", "VN48C680",
                                       "VN48C681", "VN48C683", "VN48C697", "VN48D240", "VN48D244",
                                       "VN48E033", "VN48RX574", "VN48V536E", "VN48V618"}));
    }

    // Every remap group a device of the database names is declared by the firmware headers of the
    // packs of the remap families: a generated gpio_pin_remap_config call compiles.
    void everyRemapGroupOfTheDatabaseIsInThePacks_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("VN48C536E_539") << "VN48C536E_539";
        QTest::newRow("VN48V536E") << "VN48V536E";
    }
    void everyRemapGroupOfTheDatabaseIsInThePacks()
    {
        QFETCH(QString, family);
        const QStringList constants = DatabaseRemapConstants();
        // Two expected names prove that the database was really read; with an empty list the
        // compile below would check nothing.
        QVERIFY(constants.contains("CAN1_GMUX_0010") && constants.contains("EMAC_GMUX_0001"));
        QTemporaryDir dir;
        QString log;
        const QString pack = MakePack(dir.path(), family, "V2.1.0", &log);
        QVERIFY2(!pack.isEmpty(), qPrintable(log));
        // Each constant becomes an initialiser of one array, so a name the headers do not declare
        // stops the compile. Each pack has to know the names of the whole database, not just those
        // of its own devices.
        QString source = "#include \"vn48_firmware.h\"\n\nconst gpio_remap_type groups[] = {\n";
        for (const QString &name : constants)
            source += "  " + name + ",\n";
        source += "};\n";
        QVERIFY(WriteText(dir.filePath("groups.c"), source));
        // -fsyntax-only checks the source without writing an object file. Both rows are families
        // with the cm4 folder, so the CPU flags and the include path can be fixed.
        QVERIFY2(Run("arm-none-eabi-gcc", {"-mcpu=cortex-m4", "-mthumb", "-Wall", "-Werror", "-fsyntax-only",
                                           "-I" + pack + "/libraries/cmsis/cm4/device_support", dir.filePath("groups.c")},
                     dir.path(), &log),
                 qPrintable(log));
        // The test firmware's header is what the database gives today.
        QVERIFY2(Run("python3", {QStringLiteral(FORGE_SOURCE_DIR) + "/tools/gen_remap_header.py", "--check"},
                     QStringLiteral(FORGE_SOURCE_DIR), &log),
                 qPrintable(log));
    }

    void thePackComesAsAZipToo()
    {
        QTemporaryDir dir;
        QString log;
        QVERIFY2(Run("python3", {QStringLiteral(FORGE_SOURCE_DIR) + "/tools/make_firmware_pack.py", dir.path(),
                                 "--version", "V2.1.0", "--zip"},
                     dir.path(), &log),
                 qPrintable(log));
        // QFileInfo gives size 0 for a file that does not exist, so this one comparison covers an
        // absent archive as well as an almost empty one.
        QVERIFY(QFileInfo(dir.filePath("VN48C536E_539_Firmware_Library_V2.1.0.zip")).size() > 1000);
    }
};

FORGE_TEST_CLASS(TestTestPack)
#include "tst_TestPack.moc"
