#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The shipped chip database is what its generator writes from the tables, and its check finds
// nothing: no file was edited by hand, and none lacks what the program relies on.
class TestDatabaseTools : public QObject
{
    Q_OBJECT
    // Each function is slow on its own: CTest runs them side by side.
    Q_CLASSINFO("CTest", "per row")

    static QString Source(const QString &relative) { return QStringLiteral(FORGE_SOURCE_DIR) + "/" + relative; }

    static QString Run(const QStringList &arguments, int *exitCode)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("python3", arguments);
        if (!process.waitForStarted(10000) || !process.waitForFinished(120000)) {
            *exitCode = -1;
            return "python3 did not run: " + process.errorString();
        }
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAll());
    }

    static QStringList Files(const QString &root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QDir(root).relativeFilePath(it.next());
            // The project templates come from their own generator, with a currency test of their own.
            if (!file.startsWith(QLatin1String("projectTemplate/")))
                files << file;
        }
        files.sort();
        return files;
    }

    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A copy of the shipped database to edit one file of: links to the shipped files and folders,
    // real folders on the way to that file, which is a copy (the shipped files are what the
    // generator writes, which generatorWritesTheShippedFiles holds; a generation and a whole copy
    // per case made these cases the slowest of the suite).
    static bool EditableCopy(const QString &target, const QString &file)
    {
        const QString shipped = Source("resources/VN48DB");
        QString folder;
        const QStringList parts = file.split('/');
        for (int i = 0; i < parts.size(); ++i) {
            const QString from = shipped + (folder.isEmpty() ? QString() : "/" + folder);
            const QString to = target + (folder.isEmpty() ? QString() : "/" + folder);
            if (!QDir().mkpath(to))
                return false;
            for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
                if (entry.fileName() != parts.at(i) && !QFile::link(entry.absoluteFilePath(), to + "/" + entry.fileName()))
                    return false;
            folder += (folder.isEmpty() ? QString() : QStringLiteral("/")) + parts.at(i);
        }
        return QFile::copy(shipped + "/" + file, target + "/" + file);
    }

    // The series whose folder holds a file of the database ("device/<series>/..."), or none.
    static QStringList SeriesOf(const QString &file)
    {
        const QStringList parts = file.split('/');
        return parts.size() > 2 && parts.at(0) == QLatin1String("device") ? QStringList{"--series", parts.at(1)}
                                                                          : QStringList();
    }

    // Replaces from by to in one file of a copy of the database and checks the file's series:
    // report empty means no problem.
    static void CheckEditedCopy(const QString &file, const QString &from, const QString &to, const QString &report)
    {
        QTemporaryDir copy;
        int code = 0;
        QVERIFY(EditableCopy(copy.path(), file));
        QByteArray text = Read(copy.filePath(file));
        QVERIFY2(text.contains(from.toUtf8()), qPrintable(file + " lacks " + from));
        text.replace(from.toUtf8(), to.toUtf8());
        QFile out(copy.filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
        out.close();
        const QString output = Run(QStringList{Source("tools/check_vn48db.py")} + SeriesOf(file) + QStringList{copy.path()}, &code);
        if (report.isEmpty()) {
            QVERIFY2(code == 0, qPrintable(output));
            return;
        }
        QCOMPARE(code, 1);
        QVERIFY2(output.contains(report), qPrintable(output));
    }

private slots:
    void generatorWritesTheShippedFiles()
    {
        QTemporaryDir out;
        int code = 0;
        const QString output = Run({Source("tools/gen_vn48db.py"), out.path()}, &code);
        QVERIFY2(code == 0, qPrintable(output));
        const QString shipped = Source("resources/VN48DB");
        QCOMPARE(Files(out.path()), Files(shipped));
        for (const QString &file : Files(shipped))
            QVERIFY2(Read(out.filePath(file)) == Read(shipped + "/" + file), qPrintable(file + " differs from its tables"));
    }

    void checkFindsNothing()
    {
        int code = 0;
        const QString output = Run({Source("tools/check_vn48db.py"), Source("resources/VN48DB")}, &code);
        QVERIFY2(code == 0, qPrintable(output));
        QVERIFY2(output.trimmed().endsWith(", 0 problems"), qPrintable(output));
    }

    // The check is no formality: a device file that lost its instance's pins is reported.
    void checkReportsAnInconsistency()
    {
        CheckEditedCopy("device/VN48C570/VN48C570VET7.xml", "PID=\"0x", "PID=\"0x1", "VN48C570VET7.xml: PID");
    }

    // A shipped series checked alone passes, and one the catalogue lacks is named (the edited-copy
    // cases above show that a series checked alone still reports its faults).
    void checkOfOneSeries()
    {
        int code = 0;
        QString output = Run({Source("tools/check_vn48db.py"), "--series", "VN48C683", Source("resources/VN48DB")}, &code);
        QVERIFY2(code == 0, qPrintable(output));
        output = Run({Source("tools/check_vn48db.py"), "--series", "VN48X", Source("resources/VN48DB")}, &code);
        QCOMPARE(code, 1);
        QVERIFY2(output.contains("series VN48X asked for is not in the catalogue"), qPrintable(output));
    }

    // The NVIC description holds what the interrupt table reads: owners it can match, one range
    // per group, and rule rows named alike in both languages.
    void checkHoldsTheInterruptDescription_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("report");
        QTest::newRow("owner of no kind") << "Condition=\"USART1\"" << "Condition=\"USART99\""
                                          << "owner USART99 is no instance";
        QTest::newRow("value that does not parse") << "USART1_IRQn,N,Y:N,Y:0,Y:0,USART1_IRQHandler"
                                                   << "USART1_IRQn,N" << "IRQn value USART1_IRQn,N does not parse";
        QTest::newRow("group without its range") << "<Condition Expression=\"NVIC_PRIORITY_GROUP_2\" />"
                                                 << "<Condition Expression=\"NVIC_PRIORITY_GROUP_9\" />"
                                                 << "priority group NVIC_PRIORITY_GROUP_2 selects 0";
        QTest::newRow("rule row translated") << "CommentCH=\"SysTick_IRQ\"" << "CommentCH=\"Tick\""
                                             << "interrupt SysTick_IRQ is named Tick in Chinese";
        QTest::newRow("DMA channel and time base owners pass") << "Condition=\"USART1\""
                                                               << "Condition=\"USART1;DMA1_Channel4;DMAMUX;PVM;EXINT3;TimeBase_TMR2_SYSTEM_FORNVIC\""
                                                               << QString();
    }
    void checkHoldsTheInterruptDescription()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, report);
        CheckEditedCopy("device/VN48C536E/Peripherals/NVIC-V1.xml", from, to, report);
    }

    // A description that drifts from the names and values the code emitters use is reported:
    // a renamed parameter, a pasted value no firmware header declares, a mode value that the
    // abstract mode would shadow.
    void checkHoldsDescriptionsToTheEmitters_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("report");
        QTest::newRow("CAN divider renamed")
            << "device/VN48C536E/Peripherals/CAN-V1.xml" << "Name=\"BaudRate_Division\"" << "Name=\"BaudRateDivider\""
            << "CAN1 (CAN) reads BaudRate_Division, which the description does not define";
        QTest::newRow("I2S frequency renamed")
            << "device/VN48C512/Peripherals/I2S-V1.xml" << "Name=\"AudioFreq\"" << "Name=\"AudioSampling\""
            << "I2S1 (I2S) reads AudioFreq";
        QTest::newRow("timer value unknown to the firmware")
            << "device/VN48C539/Peripherals/TMR3-V1.xml" << "Value=\"TMR_CLOCK_DIV4\"" << "Value=\"TMR_CLOCK_DIV3\""
            << "writes ClockDivision=TMR_CLOCK_DIV3 into the code";
        QTest::newRow("multiplexed USART setting only in a mode nobody has")
            << "device/VN48C697/Peripherals/USART-V1.xml" << "<Parameter Name=\"PinsSwapping\" />" << ""
            << "reads PinsSwapping, which no mode brings onto the page";
        QTest::newRow("hexadecimal default written with 0x")
            << "device/VN48C536E/Peripherals/CRC-V1.xml" << "DefaultValue=\"FFFFFFFF\"" << "DefaultValue=\"0xFFFFFFFF\""
            << "writes InitValue=0x0xFFFFFFFF into the code";
        QTest::newRow("default that does not read as its type")
            << "device/VN48C536E/Peripherals/USART-V1.xml" << "DefaultValue=\"115200\"" << "DefaultValue=\"fast\""
            << "BaudRate: default fast does not read as integer";
        QTest::newRow("default beyond its limit")
            << "device/VN48C539/Peripherals/USART-V1.xml" << "DefaultValue=\"115200\"" << "DefaultValue=\"7000000\""
            << "BaudRate: default outside 1200..6000000";
        QTest::newRow("clock-relative limit with a zero divider")
            << "device/VN48C536E/Peripherals/USART-V1.xml" << "Max=\"PCLK/16\"" << "Max=\"PCLK/0\""
            << "BaudRate: Max PCLK/0 is neither a number nor a clock and divider";
        QTest::newRow("shown frequency beyond its limit")
            << "device/VN48C539/Peripherals/USART-V1.xml" << "Type=\"integer\" DefaultValue=\"115200\""
            << "Type=\"string\" DefaultValue=\"7000000\"" << "BaudRate: default outside 1200..6000000";
        QTest::newRow("shown double that does not read")
            << "device/VN48C539/Peripherals/USART-V1.xml" << "Type=\"integer\" DefaultValue=\"115200\""
            << "Type=\"double\" DefaultValue=\"1,5\"" << "BaudRate: default 1,5 does not read as double";
        QTest::newRow("tamper mode no longer names its signal")
            << "device/VN48C539/Peripherals/RTC-V1.xml" << "<PossibleValue>RTC_TAMPER</PossibleValue>"
            << "<PossibleValue>ENABLE</PossibleValue>" << "looks for Tamper=RTC_TAMPER, which the page never holds";
        QTest::newRow("mode value shadowed by the abstract mode")
            << "device/VN48C570/Peripherals/SDIO-V1.xml" << "<Parameter Name=\"Clock_division\" />"
            << "<Parameter Name=\"Clock_division\" /><Parameter Name=\"BusWide\" />"
            << "brings BusWide, which the abstract mode already brings";
    }
    void checkHoldsDescriptionsToTheEmitters()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, report);
        CheckEditedCopy(file, from, to, report);
    }

    // What the GPIO table matches on: I/O modes that are GPIO modes, the five settings under their
    // captions in both languages, defaults among the values.
    void checkHoldsTheGpioNames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("report");
        const QString gpio = "device/VN48C536E/Peripherals/GPIO-V1.xml";
        QTest::newRow("device function with an unknown I/O mode")
            << "device/VN48C536E/VN48C536ECBT7.xml" << "<Function Func=\"GPIO_Output\" IOMode=\"GPIO_Output\" />"
            << "<Function Func=\"GPIO_Output\" IOMode=\"Output\" />" << "has I/O mode Output, no GPIO mode";
        QTest::newRow("Chinese caption that is not the table's")
            << gpio << "CommentCH=\"上下拉\"" << "CommentCH=\"上拉下拉\""
            << "GPIO_PullType_Set: comments Pull type/上拉下拉, not Pull type/上下拉";
        QTest::newRow("default that is no value")
            << gpio << "DefaultValue=\"GPIO_PULL_NONE\"" << "DefaultValue=\"GPIO_PULL_WEAK\""
            << "GPIO_PullType_Set: default GPIO_PULL_WEAK is not a possible value";
        QTest::newRow("a GPIO mode missing")
            << gpio << "<RefMode Name=\"MuxAnalog\"" << "<RefMode Name=\"MuxAnalogue\""
            << "no GPIO mode MuxAnalog";
    }
    void checkHoldsTheGpioNames()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, report);
        CheckEditedCopy(file, from, to, report);
    }

    // The middleware lists name descriptions that exist under safe file names, and a mode
    // condition tests only semaphores the page or a page routed to it can grant.
    void checkHoldsTheMiddlewares_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("report");
        // lwIP on a series with an Ethernet MAC.
        const QString lwipMode = "<Mode Name=\"LWIP\" UserName=\"Enabled\" UserNameCH=\"使能\">";
        QTest::newRow("condition on a semaphore FREERTOS grants")
            << "device/VN48C539/Peripherals/LWIP-V1.xml" << lwipMode
            << lwipMode + "<Condition Expression=\"FREERTOS_MID_USED\" />" << "";
        QTest::newRow("condition on a semaphore nobody routes to LWIP")
            << "device/VN48C539/Peripherals/LWIP-V1.xml" << lwipMode
            << lwipMode + "<Condition Expression=\"USB_DEVICE_USED\" />"
            << "condition of LWIP tests USB_DEVICE_USED, which no page routed to it grants";
        QTest::newRow("middleware without its description")
            << "device/VN48C539/VN48C539VGT7.xml" << "Name=\"LWIP\" GroupName=\"Middlewares\" Version=\"V1\""
            << "Name=\"LWIP\" GroupName=\"Middlewares\" Version=\"V2\"" << "LWIP has no description";
        QTest::newRow("middleware name that leaves the folder")
            << "device/VN48C539/VN48C539VGT7.xml" << "Name=\"LWIP\" GroupName=\"Middlewares\""
            << "Name=\"../LWIP\" GroupName=\"Middlewares\"" << "LWIP: name or version unfit for a file name";
    }
    void checkHoldsTheMiddlewares()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, report);
        CheckEditedCopy(file, from, to, report);
    }

    // What the peripheral pages match on: item names, reference modes and reference signals.
    void checkReportsWhatThePagesMatchOn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("report");
        const QString usart = "device/VN48C570/Peripherals/USART-V1.xml";
        const QString crm = "device/VN48C570/Peripherals/CRM-V1.xml";
        QTest::newRow("an item without its Chinese name")
            << usart << "UserNameCH=\"同步模式\"" << "UserNameCH=\"\""
            << "mode Mode/Synchronous has no UserNameCH";
        QTest::newRow("two items of one name")
            << usart << "UserName=\"Synchronous\"" << "UserName=\"Asynchronous\""
            << "mode Mode: UserName Asynchronous names two items";
        QTest::newRow("an item without its reference mode")
            << usart << "<RefMode Name=\"IrDA\" BaseMode=\"Mode\"" << "<RefMode Name=\"IrDA\" BaseMode=\"IrDA\""
            << "mode Mode/IrDA has no RefMode with BaseMode Mode";
        QTest::newRow("a box without its reference mode")
            << crm << "<RefMode Name=\"CLKOUT\" BaseMode=\"CLKOUT\"" << "<RefMode Name=\"CLKOUT\" BaseMode=\"Clock\""
            << "check box CLKOUT has no RefMode with Name and BaseMode CLKOUT";
        QTest::newRow("a pin signal without its reference signal")
            << usart << "<RefSignal Name=\"CTS\" IOMode=\"MuxInput\" />" << ""
            << "USART1_CTS offered on the pins of USART1 has no RefSignal";
        QTest::newRow("a reference signal twice")
            << usart << "<RefSignal Name=\"CTS\" IOMode=\"MuxInput\" />"
            << "<RefSignal Name=\"CTS\" IOMode=\"MuxInput\" /><RefSignal Name=\"CTS\" IOMode=\"MuxInput\" />"
            << "RefSignal CTS given twice";
    }
    void checkReportsWhatThePagesMatchOn()
    {
        QFETCH(QString, file);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, report);
        CheckEditedCopy(file, before, after, report);
    }

    // An emitter that starts reading a parameter the name list lacks is reported too.
    void checkReportsANameTheListLacks()
    {
        QTemporaryDir sources;
        QFile emitter(sources.filePath("GenerateCode_SDIO.cpp"));
        QVERIFY(emitter.open(QIODevice::WriteOnly));
        emitter.write("bool GenerateCode_SDIO::EmitSdioCalls(QString &text)\n"
                      "{\n    return GetParamValue(QStringLiteral(\"Clock_division\")) == GetParamValue(QStringLiteral(\"Clock_skew\"));\n}\n");
        emitter.close();
        int code = 0;
        // The emitter sources are checked whichever series are.
        const QString output = Run({Source("tools/check_vn48db.py"), "--series", "VN48C570", Source("resources/VN48DB"),
                                    sources.path()}, &code);
        QCOMPARE(code, 1);
        QVERIFY2(output.contains("looks up Clock_skew"), qPrintable(output));
        QVERIFY2(!output.contains("looks up Clock_division"), qPrintable(output));
    }
};

FORGE_TEST_CLASS(TestDatabaseTools)
#include "tst_DatabaseTools.moc"
