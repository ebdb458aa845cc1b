#include "TestDoubles.h"
#include "TestRegistry.h"
#include "output/ProjectSetting.h"

#include <QFile>
#include <QTest>

// The project settings element of a design file.
class TestProjectSetting : public QObject
{
    Q_OBJECT
private slots:
    void absentKeysKeepTheDefaults_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("no element") << QString();
        QTest::newRow("empty element") << QString("<ProjectInfomation/>");
        QTest::newRow("only a name") << QString("<ProjectInfomation><ProjectName>Blinky</ProjectName></ProjectInfomation>");
    }
    void absentKeysKeepTheDefaults()
    {
        QFETCH(QString, element);
        TempProgramDir dir;
        const QString path = dir.file("d.VFBP");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("<Root>" + element + "</Root>").toUtf8());
        file.close();

        ProjectSetting defaults("VN48C536E", "VN48C536ECBT7", 0);
        ProjectSetting loaded("VN48C536E", "VN48C536ECBT7", 0);
        loaded.LoadProjectConfig(path);
        QCOMPARE(loaded.armCompilerIndex, defaults.armCompilerIndex);
        QCOMPARE(loaded.addNecessaryFileFlag, defaults.addNecessaryFileFlag);
        QCOMPARE(loaded.minHeapSize, defaults.minHeapSize);
        QCOMPARE(loaded.minStackSize, defaults.minStackSize);
        QCOMPARE(loaded.keepUserCode, defaults.keepUserCode);
        QCOMPARE(loaded.useFirmware, defaults.useFirmware);
        QCOMPARE(loaded.toolchainIndex, defaults.toolchainIndex);
        if (element.contains("Blinky"))
            QCOMPARE(loaded.projectName, QString("Blinky"));
        else
            QCOMPARE(loaded.projectName, defaults.projectName);
    }

    void presentKeysAreRead()
    {
        TempProgramDir dir;
        const QString path = dir.file("d.VFBP");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Root><ProjectInfomation><ARMCompiler>1</ARMCompiler><AddNecessaryFileFlag>false"
                   "</AddNecessaryFileFlag><MinHeapSize>0x800</MinHeapSize><UseFirmware>false</UseFirmware>"
                   "</ProjectInfomation></Root>");
        file.close();
        ProjectSetting loaded("VN48C536E", "VN48C536ECBT7", 0);
        loaded.LoadProjectConfig(path);
        QCOMPARE(loaded.armCompilerIndex, 1);
        QCOMPARE(loaded.addNecessaryFileFlag, false);
        QCOMPARE(loaded.minHeapSize, QString("0x800"));
        QCOMPARE(loaded.useFirmware, false);
    }
};

FORGE_TEST_CLASS(TestProjectSetting)
#include "tst_ProjectSetting.moc"
