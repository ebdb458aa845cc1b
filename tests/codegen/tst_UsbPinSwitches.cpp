#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/families/FamilyGenerators.h"
#include "codegen/TemplateFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// VBUS sensing and the SOF output of the two-core USB follow the OTG pages' pins, whatever the USB
// pages' lists say: a placed VBUS (SOF) pin turns the switch of usb_conf.h on, no pin turns it off.
class TestUsbPinSwitches : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempProgramDir> m_dir;

    // usb_conf.h of a VN48C512 design with the device class on the full-speed core and the pins given;
    // stale says what the lists claim for every switch.
    static QString Conf(const QStringList &pinSignals, const QString &stale)
    {
        ShippedDesigns::Design design;
        if (!design.Load("VN48C512", "VN48C512VET7")
            || !design.AddUsedMidPage("USB_DEVICE", {"USB_DEVICE_FS_Mode=VM_USB_DEVICE_FS_CDC", "USB_FS1_VBUS=" + stale,
                                                     "USB_FS1_SOF=" + stale}))
            return QString();
        if (IpPageRecord *otg = design.Page("USB_OTGFS1"))
            otg->Enabled = true;
        for (int i = 0; i < pinSignals.size(); ++i)
            design.AddPin(QString("PB%1").arg(i), pinSignals.at(i));
        QTemporaryDir out;
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        if (!out.isValid() || !generator)
            return QString();
        design.Fill(*generator);
        // The class files the project writer copies from the pack before the run.
        QDir(out.path()).mkpath("inc");
        QDir(out.path()).mkpath("src");
        const QString usbd = QStringLiteral(FORGE_TEST_FIRMWARE_DIR "/usbd");
        for (const QFileInfo &f : QDir(usbd).entryInfoList({"*.h", "*.c"}, QDir::Files))
            QFile::copy(f.filePath(), out.path() + (f.suffix() == "h" ? "/inc/" : "/src/") + f.fileName());
        if (!generator->Generate(out.path()))
            return QString();
        QString text;
        ReadLatin1File(out.path() + "/inc/usb_conf.h", &text);
        return text;
    }

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }

    void switchesFollowThePins_data()
    {
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QString>("stale");
        QTest::addColumn<bool>("vbus");
        QTest::addColumn<bool>("sof");
        QTest::newRow("no pin, lists on") << QStringList() << "TRUE" << false << false;
        QTest::newRow("VBUS pin, lists off") << QStringList{"USB_OTGFS1_VBUS"} << "FALSE" << true << false;
        QTest::newRow("SOF pin only, lists on") << QStringList{"USB_OTGFS1_SOF"} << "TRUE" << false << true;
        QTest::newRow("both pins") << QStringList{"USB_OTGFS1_SOF", "USB_OTGFS1_VBUS"} << "FALSE" << true << true;
    }
    void switchesFollowThePins()
    {
        QFETCH(QStringList, pins);
        QFETCH(QString, stale);
        QFETCH(bool, vbus);
        QFETCH(bool, sof);
        const QString conf = Conf(pins, stale);
        QVERIFY(!conf.isEmpty());
        // Sensing VBUS means the "ignore" define goes.
        QCOMPARE(conf.contains("/*  #define USB_VBUS_IGNORE  */"), vbus);
        QCOMPARE(conf.contains("\n#define USB_VBUS_IGNORE"), !vbus);
        QCOMPARE(conf.contains("/*  #define USB_SOF_OUTPUT_ENABLE  */"), !sof);
        QCOMPARE(conf.contains("\n#define USB_SOF_OUTPUT_ENABLE"), sof);
    }
};

FORGE_TEST_CLASS(TestUsbPinSwitches)
#include "tst_UsbPinSwitches.moc"
