#include "TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The shipped chip database is what its generator writes from the tables, and its check finds
// nothing: no file was edited by hand, and none lacks what the program relies on.
class TestDatabaseTools : public QObject
{
    Q_OBJECT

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
        QTemporaryDir copy;
        int code = 0;
        const QString generated = Run({Source("tools/gen_vn48db.py"), copy.path()}, &code);
        QVERIFY2(code == 0, qPrintable(generated));
        const QString device = copy.filePath("device/VN48C570/VN48C570VET7.xml");
        QByteArray text = Read(device);
        QVERIFY(text.contains("PID=\"0x"));
        text.replace("PID=\"0x", "PID=\"0x1");
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        const QString output = Run({Source("tools/check_vn48db.py"), copy.path()}, &code);
        QCOMPARE(code, 1);
        QVERIFY2(output.contains("VN48C570VET7.xml: PID"), qPrintable(output));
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
        QTemporaryDir copy;
        int code = 0;
        const QString generated = Run({Source("tools/gen_vn48db.py"), copy.path()}, &code);
        QVERIFY2(code == 0, qPrintable(generated));
        QString text = QString::fromUtf8(Read(copy.filePath(file)));
        QVERIFY2(text.contains(before), qPrintable(before));
        text.replace(before, after);
        QFile edited(copy.filePath(file));
        QVERIFY(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
        edited.write(text.toUtf8());
        edited.close();
        const QString output = Run({Source("tools/check_vn48db.py"), copy.path()}, &code);
        QCOMPARE(code, 1);
        QVERIFY2(output.contains(report), qPrintable(output));
    }
};

FORGE_TEST_CLASS(TestDatabaseTools)
#include "tst_DatabaseTools.moc"
