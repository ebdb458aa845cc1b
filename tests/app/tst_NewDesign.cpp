#include "TestDoubles.h"
#include "TestRegistry.h"
#include "app/DeviceChooser.h"
#include "app/FormConfiguration.h"
#include "app/MainWindow.h"
#include "app/PeripheralsConfig.h"
#include "widgets/CustomComboBox1.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

// From the start page to the configuration window, on the shipped database.
class TestNewDesign : public QObject
{
    Q_OBJECT
private slots:
    void newOnTheStartPageOpensTheShippedDevice()
    {
        TempProgramDir dir(TempProgramDir::WithShippedDatabase);
        QTranslator translator;
        QVERIFY(translator.load(":/image/tr_en.qm"));
        QCoreApplication::installTranslator(&translator);
        MainWindow window;
        window.SetTranslator(&translator);
        window.SetLanguage(0);
        window.show();

        DeviceChooser *chooser = window.Chooser();
        const int index = chooser->Device_ComboBox->findText("VN48C536EVGT7");
        QVERIFY(index >= 0);
        chooser->Device_ComboBox->setCurrentIndex(index);
        window.findChild<QPushButton *>("NewDesign_PushButton")->click();

        FormConfiguration *design = window.DesignWindow();
        QVERIFY(design->isVisible());
        QVERIFY(!window.isVisible());
        QCOMPARE(design->windowTitle(), QString("VN48 Forge Board V1.2.00"));
        QCOMPARE(design->m_deviceLabel->text(), QString("  VN48C536EVGT7  "));
        QCOMPARE(design->m_series, QString("VN48C536E"));

        auto *tree = design->findChild<PeripheralsConfig *>();
        QVERIFY(tree);
        auto *treeWidget = tree->findChild<QTreeWidget *>();
        QVERIFY(treeWidget);
        QStringList labels;
        for (QLabel *label : tree->findChildren<QLabel *>())
            labels << label->text();
        QVERIFY2(labels.contains("Module Categories"), qPrintable(labels.join('|')));
        // Every peripheral of the device appears somewhere in the tree.
        QStringList shown;
        for (QTreeWidgetItemIterator it(treeWidget); *it; ++it)
            shown << (*it)->text(0);
        const auto peripherals = ChipDatabaseReader::ReadIPList(design->m_deviceFilePath, "PeripheralsList");
        QVERIFY(!peripherals.isEmpty());
        for (const IPListItem &ip : peripherals)
            QVERIFY2(shown.join('|').contains(ip.InstanceName), qPrintable(ip.InstanceName));

        design->hide();
        QCoreApplication::removeTranslator(&translator);
        SetUiLanguageFlag(1);
    }
};

FORGE_TEST_CLASS(TestNewDesign)
#include "tst_NewDesign.moc"
