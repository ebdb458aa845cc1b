#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/FormConfiguration.h"
#include "app/PeripheralsConfig.h"
#include "chipdb/UiLanguage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

// A device file of the shipped database whose entry names its description outside the
// Peripherals folder: the design opens, the module is listed unavailable, one message names
// the device file and the value, and the file the value points at is never read.
class TestRefusedDescriptions : public QObject
{
    Q_OBJECT

    static const QString Series;
    static const QString Device;

    static QString DevicePath(const TempProgramDir &dir)
    {
        return dir.file("VN48DB/device/" + Series + "/" + Device + ".xml");
    }

    static bool SetAttribute(const QString &devicePath, const QString &instance, const QString &attribute,
                             const QString &value)
    {
        QFile file(devicePath);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        const QRegularExpression entry("(<IP InstanceName=\"" + instance + "\"[^>]* " + attribute + "=\")[^\"]*\"");
        if (!entry.match(text).hasMatch())
            return false;
        text.replace(entry, "\\1" + value.toHtmlEscaped() + "\"");
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }

    static QString DesignFile(const TempProgramDir &dir)
    {
        const QString path = dir.file("board.VFBP");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n    <MCUInfo>\n"
                   "        <MCUSerials>" + Series.toUtf8() + "</MCUSerials>\n        <MCUName>" + Device.toUtf8()
                   + "</MCUName>\n        <MCUPackage>LQFP48</MCUPackage>\n    </MCUInfo>\n</Root>\n");
        return path;
    }

    static QTreeWidgetItem *Leaf(const PeripheralsConfig *tree, const QString &name)
    {
        for (QTreeWidgetItem *leaf : tree->Leaves())
            if (leaf->text(0).trimmed() == name)
                return leaf;
        return nullptr;
    }

private slots:
    void init() { SetUiLanguageFlag(0); }
    void cleanup() { SetUiLanguageFlag(1); }

    void designOpensWithTheModuleUnavailable_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::newRow("version up into the series") << "GPIO" << "Version" << "../../../x";
        QTest::newRow("version out of the database") << "GPIO" << "Version" << "../../../../../../x";
        QTest::newRow("version with a backslash") << "GPIO" << "Version" << "..\\..\\x";
        QTest::newRow("absolute name") << "SPI1" << "Name" << "/etc/x";
        QTest::newRow("drive letter") << "SPI1" << "Name" << "C:x";
    }
    void designOpensWithTheModuleUnavailable()
    {
        QFETCH(QString, instance);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        TempProgramDir dir(TempProgramDir::WithShippedDatabaseCopy);
        RecordingMessageService messages;
        QVERIFY(SetAttribute(DevicePath(dir), instance, attribute, value));

        // A valid description waits where the value leads, reachable on this platform too:
        // with a folder "GPIO-.." the path really climbs.
        const QString peripherals = dir.file("VN48DB/device/" + Series + "/Peripherals");
        QVERIFY(QDir(peripherals).mkdir("GPIO-.."));
        const QString bait = QDir::cleanPath(peripherals + "/GPIO-" + value + ".xml");
        QVERIFY(!bait.startsWith(peripherals + "/GPIO-V"));
        if (attribute == "Version" && !value.contains('\\')) {
            QVERIFY(!bait.startsWith(peripherals + "/"));
            QVERIFY(QFile::copy(peripherals + "/GPIO-V1.xml", bait));
        }

        FormConfiguration w;
        QVERIFY(w.OpenDesign(DesignFile(dir), false));

        if (instance == "GPIO")
            QVERIFY(w.m_gpioDescription.tagName.isEmpty());   // the bait was not read
        else
            QVERIFY(!w.m_gpioDescription.tagName.isEmpty());
        QCOMPARE(messages.messages.size(), 1);
        const QString text = messages.texts().first();
        QVERIFY2(text.contains(QDir::toNativeSeparators(DevicePath(dir))), qPrintable(text));
        QVERIFY2(text.contains(instance + ": \"" + value + "\""), qPrintable(text));
        QVERIFY(w.m_peripheralsConfig);
        QTreeWidgetItem *leaf = Leaf(w.m_peripheralsConfig, instance);
        QVERIFY(leaf);
        QVERIFY(!(leaf->flags() & Qt::ItemIsEnabled));
        QVERIFY(leaf->toolTip(0).contains("Unavailable"));
        // The other modules stay available.
        QTreeWidgetItem *nvic = Leaf(w.m_peripheralsConfig, "NVIC");
        QVERIFY(nvic && (nvic->flags() & Qt::ItemIsEnabled));
    }
};

const QString TestRefusedDescriptions::Series = QStringLiteral("VN48C536E");
const QString TestRefusedDescriptions::Device = QStringLiteral("VN48C536ECBT7");

FORGE_TEST_CLASS(TestRefusedDescriptions)
#include "tst_RefusedDescriptions.moc"
