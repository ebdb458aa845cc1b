#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A family made of rows only: the generator base driven by a profile the test hands it.
class RowsOnlyFamily : public GenerateCode_All
{
public:
    RowsOnlyFamily(int kind, const FamilyProfile &profile) : GenerateCode_All(kind) { SetProfile(&profile); }
};


// The shipped template folder of a family copied below root as another family's folder, its prefix
// renamed in file names and texts.
bool CopyTemplatesAs(const QString &from, const QString &to, const QString &root)
{
    const QString source = QStringLiteral(":/srcode/") + from;
    QDirIterator it(source, QDir::Files);
    if (!QDir().mkpath(root + "/" + to))
        return false;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = in.readAll();
        bytes.replace(from.toLower().toLatin1(), to.toLower().toLatin1()).replace(from.toLatin1(), to.toLatin1());
        QFile out(root + "/" + to + "/" + QFileInfo(path).fileName().replace(from.toLower(), to.toLower()));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// What the template lint finds in a file: a tag closed out of order or left open, a top-level tag
// met twice.
QStringList TagFaults(const QString &file, const QString &text)
{
    static const QRegularExpression tag("^\\s*\\[(/?)#([^\\]]+)\\]\\s*$");
    QStringList faults;
    QStringList open;
    QSet<QString> topLevel;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = tag.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(2);
        const QString where = file + ":" + QString::number(i + 1) + " [#" + name + "]";
        if (m.captured(1).isEmpty()) {
            if (open.isEmpty() && topLevel.contains(name))
                faults << where + " twice at the top level";
            if (open.isEmpty())
                topLevel.insert(name);
            open << name;
        } else if (open.isEmpty() || open.last() != name) {
            faults << where + " closed out of order";
        } else {
            open.removeLast();
        }
    }
    for (const QString &name : open)
        faults << file + ": [#" + name + "] not closed";
    return faults;
}

// The C536E family's rows, serving another kind.
FamilyProfile RowsOfC536EFor(int kind)
{
    FamilyProfile profile = ProfileC536EC539V536E();
    profile.kinds = {kind};
    return profile;
}

// The VN48C536EVGT7 fixture: a labelled output pin, USART1 and TMR3 on, the SYSTEM time base on
// TMR4 by interrupt.
bool LoadFixture(ShippedDesigns::Design &design)
{
    if (!design.Load("VN48C536E", "VN48C536EVGT7"))
        return false;
    design.AddPin("PA5", "GPIO_Output", "LED");
    for (const char *instance : {"USART1", "TMR3", "SYSTEM"})
        if (IpPageRecord *page = design.Page(instance))
            page->Enabled = true;
    design.SetParam("SYSTEM", "Time_Base", "TMR4");
    design.SetParam("SYSTEM", "Delay_Mode", "Interrupt");
    return true;
}

} // namespace

Q_DECLARE_METATYPE(DesignCondition)

// What sets a family apart is data: shared code tests no chip kind, every profile names only what the
// registries hold, and a family made of rows alone generates.
class TestFamilyForms : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramDir> m_dir;

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    // Only the family folder and the family-name table may name a chip kind.
    void sharedCodeTestsNoChipKind()
    {
        const QString root = QStringLiteral(FORGE_SOURCE_DIR "/src/codegen");
        const QRegularExpression kind("\\bCHIP_[A-Z0-9_]+\\b");
        QStringList found;
        QDirIterator it(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        int scanned = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(root).relativeFilePath(path);
            if (relative.startsWith("families/") || relative == "TemplateFiles.cpp")
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++scanned;
            const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
            for (int i = 0; i < lines.size(); ++i)
                if (lines.at(i).contains(kind))
                    found << relative + ":" + QString::number(i + 1) + ": " + lines.at(i).trimmed();
        }
        QVERIFY(scanned > 40);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void everyProfileNamesOnlyWhatTheRegistriesHold()
    {
        QVERIFY(!FamilyProfiles().isEmpty());
        for (const FamilyProfile *profile : FamilyProfiles())
            QVERIFY2(ProfileProblems(*profile).isEmpty(), qPrintable(ProfileProblems(*profile).join('\n')));
    }

    // The template lint of every folder of a landed family: in each file tags balanced and no top-level
    // tag twice; every section the family's walks remove for an absent instance is there to remove.
    void templateLint_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("kind");
        QSet<QString> folders;
        for (int p = 0; p < FamilyProfiles().size(); ++p)
            for (int kind : FamilyProfiles().at(p)->kinds)
                if (!folders.contains(GetFamilyName(kind))) {
                    folders.insert(GetFamilyName(kind));
                    QTest::newRow(qPrintable(GetFamilyName(kind))) << p << kind;
                }
    }
    void templateLint()
    {
        QFETCH(int, profile);
        QFETCH(int, kind);
        const FamilyProfile &rows = *FamilyProfiles().at(profile);
        const QString prefix = GetFamilyName(kind).toLower();
        QStringList faults;
        QMap<QString, QString> texts;
        const QStringList files = QDir(":/srcode/" + GetFamilyName(kind)).entryList(QDir::Files);
        QVERIFY(files.contains(prefix + "_fb_config.c") && files.contains("main.c"));
        for (const QString &file : files) {
            QString text;
            QVERIFY2(ReadTemplateText(":/srcode", kind, file, &text), qPrintable(file));
            faults << TagFaults(file, text);
            texts.insert(file, text);
        }
        RowsOnlyFamily generator(kind, rows);
        const QList<QPair<QString, const Walk *>> walks = {{prefix + "_fb_config.c", &rows.source},
                                                             {prefix + "_fb_config.h", &rows.header},
                                                             {"main.c", &rows.main}};
        for (const auto &walk : walks)
            for (const AbsentRow &absent : walk.second->absent) {
                QString text = texts.value(walk.first);
                if (!generator.RunRemoveStep(absent.step, text, absent.name))
                    faults << walk.first + ": no section for " + absent.step + " (" + absent.name + ")";
            }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The start-up check names what a profile asks for that no registry has.
    void aProfileNamingWhatTheRegistriesLackFailsTheCheck()
    {
        FamilyProfile profile = ProfileC512C516();
        profile.passes.main << WriterPassRow{"NoSuchPass"};
        profile.source.rows << WalkRow{{"USART9"}, false, "NoSuchStep"};
        profile.header.absent << AbsentRow{"QSPI9", "NoSuchRemoval", "QSPI9"};
        profile.form.usb = FamilyForm::UsbLayout::TwoFullSpeedPorts;
        profile.form.timeBase = nullptr;
        const QStringList problems = ProfileProblems(profile);
        QCOMPARE(problems, QStringList({"main.c writer: no pass \"NoSuchPass\"", "source walk: no step \"NoSuchStep\"",
                                        "header absent row: no step \"NoSuchRemoval\"",
                                        "USB layout without project-list flavour",
                                        "SYSTEM writer without time-base tables"}));
    }

    // A family of rows only (the C536E family's rows serving VN48C570, on its templates under the new
    // name) generates the fixture design: the same files as the family whose rows it takes, under
    // its own prefix. No shared emitter knows the new kind.
    void aFamilyOfRowsOnlyGeneratesItsFixtureDesign()
    {
        ShippedDesigns::Design design;
        QVERIFY(LoadFixture(design));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::unique_ptr<GenerateCode_All> landed(CreateFamilyGenerator(design.kind));
        design.Fill(*landed);
        QVERIFY2(landed->Generate(dir.path() + "/landed"), qPrintable(landed->Failure().step));

        QVERIFY(CopyTemplatesAs("VN48C536E_539", "VN48C570", dir.path() + "/templates"));
        const FamilyProfile profile = RowsOfC536EFor(CHIP_C570);
        RowsOnlyFamily rows(CHIP_C570, profile);
        design.Fill(rows);
        rows.SetTemplateRoot(dir.path() + "/templates");
        QVERIFY2(rows.Generate(dir.path() + "/rows"),
                 qPrintable(rows.Failure().file + ": " + rows.Failure().step));

        const QMap<QString, QByteArray> expected = Fixtures::FilesBelow(dir.path() + "/landed");
        const QMap<QString, QByteArray> written = Fixtures::FilesBelow(dir.path() + "/rows");
        QVERIFY(expected.contains("src/vn48c536e_539_fb_config.c"));
        QStringList names;
        for (const QString &name : written.keys())
            names << QString(name).replace("vn48c570", "vn48c536e_539");
        QCOMPARE(names, expected.keys());
        for (auto it = written.constBegin(); it != written.constEnd(); ++it) {
            QByteArray back = it.value();
            back.replace("vn48c570", "vn48c536e_539").replace("VN48C570", "VN48C536E_539");
            const QString name = QString(it.key()).replace("vn48c570", "vn48c536e_539");
            QVERIFY2(back == expected.value(name), qPrintable(name));
        }
        QVERIFY(written.value("src/vn48c570_fb_config.c").contains("vn48c570_fb_config.h"));
    }

    // A form without time-base tables of its own fails the SYSTEM step naming the family instead of
    // taking another family's handler sections; nothing of fb_system is written.
    void aFormWithoutTimeBaseTablesFailsTheSystemStep()
    {
        ShippedDesigns::Design design;
        QVERIFY(LoadFixture(design));
        QTemporaryDir dir;
        QVERIFY(CopyTemplatesAs("VN48C536E_539", "VN48C570", dir.path() + "/templates"));
        FamilyProfile profile = RowsOfC536EFor(CHIP_C570);
        profile.form.timeBase = nullptr;
        RowsOnlyFamily rows(CHIP_C570, profile);
        design.Fill(rows);
        rows.SetTemplateRoot(dir.path() + "/templates");
        QVERIFY(!rows.Generate(dir.path() + "/out"));
        QCOMPARE(rows.Failure().step, QString("SYSTEM time base of VN48C570"));
        QVERIFY(!QFileInfo::exists(dir.path() + "/out/src/fb_system.c"));
        // The files written before it keep no tag line.
        const QString main = QString::fromLatin1(Fixtures::FilesBelow(dir.path() + "/out").value("src/main.c"));
        QVERIFY(!main.isEmpty() && !main.contains("[#"));
    }

    // The conditions of module-define rows: a page parameter at a value, a page's second mode, a
    // controller in use; a define no condition keeps is commented out with the form's fill.
    void moduleRowConditions_data()
    {
        QTest::addColumn<DesignCondition>("condition");
        QTest::addColumn<bool>("kept");
        const DesignCondition mode{DesignCondition::ParamEquals, "USART1", "Mode", "Asynchronous"};
        QTest::newRow("parameter at the value") << mode << true;
        DesignCondition other = mode;
        other.value = "Synchronous";
        QTest::newRow("parameter at another value") << other << false;
        DesignCondition absent = mode;
        absent.param = "Parity";
        QTest::newRow("parameter the page lacks") << absent << false;
        QTest::newRow("second mode selected") << DesignCondition{DesignCondition::SecondMode, "I2S2"} << true;
        QTest::newRow("second mode of another page") << DesignCondition{DesignCondition::SecondMode, "USART1"} << false;
        QTest::newRow("EDMA in use") << DesignCondition{DesignCondition::Controller, "EDMA"} << true;
        QTest::newRow("DMA unused") << DesignCondition{DesignCondition::Controller, "DMA"} << false;
    }
    void moduleRowConditions()
    {
        QFETCH(DesignCondition, condition);
        QFETCH(bool, kept);
        FamilyProfile profile = ProfileC512C516();
        profile.modules = {{"X_MODULE_ENABLED", {condition}, {}}};
        profile.form.moduleDefineFill = QLatin1Char(' ');
        RowsOnlyFamily rows(CHIP_C512, profile);
        IpPageRecord i2s2 = Fixtures::Page("I2S2", "I2S", true);
        i2s2.SecondModeSelected = true;
        rows.SetIpList({Fixtures::Page("USART1", "USART", true, {Fixtures::Param("Mode", "Asynchronous")}), i2s2});
        DMARequest request;
        request.state = DMARequest::InUse;
        rows.SetDMAControllerList({{"DMA", {}}, {"EDMA", {&request}}});
        QString text = "#define X_MODULE_ENABLED\n";
        QVERIFY(rows.DisableUnusedModuleDefines(text));
        QCOMPARE(text, kept ? QString("#define X_MODULE_ENABLED\n")
                            : "/*#define X_MODULE_ENABLED" + QString(24, ' ') + "*/\n");
    }
};

FORGE_TEST_CLASS(TestFamilyForms)
#include "tst_FamilyForms.moc"
