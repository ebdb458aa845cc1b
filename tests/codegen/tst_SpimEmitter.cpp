#include "../firmware/FirmwareCompile.h"
#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "ShippedTemplates.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/GenerateCode_SPIM.h"

#include <QTest>

#include <memory>

namespace {

const QStringList kSignals = {"SPIM_CS", "SPIM_SCK", "SPIM_IO0", "SPIM_IO1", "SPIM_IO2", "SPIM_IO3"};

// The pad of a signal in the shipped device's remap group of that number; empty when absent.
QString PadOf(const ShippedDesigns::Design &design, int group, const QString &signal)
{
    for (const PinSignalGroup &g : design.model.m_devicePinInfo->signalGroups)
        if (g.IPName == "SPIM" && g.GroupNum == group)
            for (const GroupSignal &s : g.SignalList)
                if (s.SignalName == signal)
                    return s.PinName;
    return QString();
}

} // namespace

// The SPI flash interface of the remap families: its pins, the remap group those pins belong to,
// the flash model and the scramble range come from the SPIM page of the shipped device.
class TestSpimEmitter : public QObject
{
    Q_OBJECT
    std::unique_ptr<TempProgramDir> m_dir;

    // The emitter of a SPIM page with the pins on the pads given (signal -> pad).
    static bool Fill(ShippedDesigns::Design &design, const QMap<QString, QString> &pads, const QString &type,
                     const QString &range, bool enabled, QString &text)
    {
        for (auto it = pads.constBegin(); it != pads.constEnd(); ++it)
            design.AddPin(it.value(), it.key());
        GenerateCode_SPIM spim(design.kind, "SPIM");
        spim.SetEnabled(enabled);
        spim.SetParamList({Fixtures::Param("Type", type), Fixtures::Param("FLASH_DA", range)});
        spim.SetPinList(design.pins);
        spim.SetPinInfoList(design.model.m_gpioPinTable);
        spim.SetRemapList(design.model.m_devicePinInfo->signalGroups);
        return spim.EmitSpimFunction(text);
    }

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }

    // The remap line names the group every placed pin belongs to; pins of two groups, or of none,
    // leave no remap call. The flash model and the range are the page's.
    void pinsChooseTheRemapGroup_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QList<int>>("groups");   // the group of each signal's pad, in kSignals order; -1: no pin
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("gmux");        // empty: no remap call (the first group has none)
        QTest::newRow("first group, first model")
            << "VN48C536E" << "VN48C536EVGT7" << QList<int>{0, 0, 0, 0, 0, 0} << "FLASH_SPIM_MODEL1" << "";
        QTest::newRow("second group, the other model")
            << "VN48C536E" << "VN48C536EVGT7" << QList<int>{1, 1, 1, 1, 1, 1} << "FLASH_SPIM_MODEL2" << "EXT_SPIM_GMUX_1001";
        QTest::newRow("second group, dual lines only")
            << "VN48C536E" << "VN48C536ECBT7" << QList<int>{1, 1, 1, 1, -1, -1} << "FLASH_SPIM_MODEL2" << "EXT_SPIM_GMUX_1001";
        QTest::newRow("pins of both groups") << "VN48C536E" << "VN48C536EVGT7" << QList<int>{0, 0, 0, 1, 0, 0}
                                             << "FLASH_SPIM_MODEL1" << "";
        QTest::newRow("value line, second group")
            << "VN48V536E" << "VN48V536ERCT7" << QList<int>{1, 1, 1, 1, 1, 1} << "FLASH_SPIM_MODEL1" << "EXT_SPIM_GMUX_1001";
    }
    void pinsChooseTheRemapGroup()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(QList<int>, groups);
        QFETCH(QString, type);
        QFETCH(QString, gmux);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        QMap<QString, QString> pads;
        for (int i = 0; i < kSignals.size(); ++i) {
            if (groups.at(i) < 0)
                continue;
            const QString pad = PadOf(design, groups.at(i), kSignals.at(i));
            QVERIFY2(!pad.isEmpty(), qPrintable(kSignals.at(i)));
            pads.insert(kSignals.at(i), pad);
        }
        const int kind = design.kind;
        QString source = ShippedTemplates::Read(kind, "_fb_config.c");
        QVERIFY(Fill(design, pads, type, "4096", true, source));
        const int start = source.indexOf("void fb_spim_init(void)");
        QVERIFY(start > 0);
        const QString function = source.mid(start, source.indexOf("\n}\n", start) + 3 - start);
        QVERIFY(!function.contains("[#") && !function.contains("[/#"));
        QVERIFY(function.contains("  flash_spim_model_select(" + type + ");\n"));
        QVERIFY(function.contains("  flash_spim_encryption_range_set(4096);\n"));
        QCOMPARE(function.count("gpio_pin_remap_config(EXT_SPIM_GMUX_"), gmux.isEmpty() ? 0 : 1);
        if (!gmux.isEmpty())
            QVERIFY(function.contains("  gpio_pin_remap_config(" + gmux + ", TRUE);\n"));
        // One pin block per placed signal, each on its own pad.
        QCOMPARE(function.count("gpio_init(GPIO"), pads.size());
        for (const QString &pad : pads) {
            const QString port = "GPIO" + pad.mid(1, 1);
            const QString number = pad.mid(2).section('/', 0, 0);
            QVERIFY2(function.contains("gpio_init_struct.gpio_pins = GPIO_PINS_" + number + ";\n"), qPrintable(pad));
            QVERIFY2(function.contains("gpio_init(" + port + ", &gpio_init_struct);"), qPrintable(pad));
        }

        // The filled source compiles against the firmware headers.
        ShippedTemplates::DropUnsettledSections(source);
        QString header = ShippedTemplates::Read(kind, "_fb_config.h");
        ShippedTemplates::DropUnsettledSections(header);
        const QString headerName = GetFamilyName(kind).toLower() + "_fb_config.h";
        const auto result = FirmwareCompile::CompileC(source + "\nvoid use(void) { fb_spim_init(); }\n",
                                                      {{headerName, header}});
        QVERIFY2(result.ok, qPrintable(result.output));
    }

    // A disabled page removes the function whole; a template without a call it rewrites fails and
    // leaves the text as it was.
    void disabledOrBrokenSection()
    {
        ShippedDesigns::Design design;
        QVERIFY(design.Load("VN48C536E", "VN48C536EVGT7"));
        const QString source = ShippedTemplates::Read(design.kind, "_fb_config.c");
        QString off = source;
        QVERIFY(Fill(design, {}, "FLASH_SPIM_MODEL1", "0", false, off));
        QVERIFY(!off.contains("spim"));
        QCOMPARE(off.size(), source.size() - ShippedTemplates::Section(source, "spim function").size());
        for (const QString &call : {"flash_spim_model_select(FLASH_SPIM_MODEL2);",
                                    "flash_spim_encryption_range_set(0x0);", "[#io3 pin]"}) {
            QString broken = source;
            broken.remove(call);
            const QString before = broken;
            QVERIFY2(!Fill(design, {}, "FLASH_SPIM_MODEL1", "0", true, broken), qPrintable(call));
            QCOMPARE(broken, before);
        }
    }
};

FORGE_TEST_CLASS(TestSpimEmitter)
#include "tst_SpimEmitter.moc"
