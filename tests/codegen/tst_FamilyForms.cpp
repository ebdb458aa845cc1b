#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "chipdb/ChipKind.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// A family made of rows only: the generator base driven by a profile the test hands it.
class RowsOnlyFamily : public GenerateCode_All
{
public:
    RowsOnlyFamily(int kind, const FamilyProfile &profile) : GenerateCode_All(kind) { SetProfile(&profile); }
    using GenerateCode_All::RunWriterPasses;
    using GenerateCode_All::m_allDmaRequests;
    using GenerateCode_All::m_dmaRequests;
};

// A design-wide step that writes what it was handed: instance, enabled flag, requests, split flag and
// folder.
class RecordingStep : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;
    bool Write(QString &text) const
    {
        QStringList names;
        for (const DMARequest *request : m_dmaList)
            names << request->Name;
        text += InstanceName() + (IsEnabled() ? " on [" : " off [") + names.join(',') + "] split "
                + QString::number(m_codeSplitIP) + " in " + StepOutputDirectory();
        return true;
    }
};

DispatchStep RecordingDesignStep()
{
    return {[](int kind, const QString &instance) { return std::make_unique<RecordingStep>(kind, instance); },
            [](GenerateCode_IP &step, QString &text) { return static_cast<RecordingStep &>(step).Write(text); },
            HandEdma};
}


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

    // Only the family folder and the family-name table may name a chip kind, or a series in their
    // code (a branch or value named after one: "Chain::C610"); comments may name the families they
    // describe.
    void sharedCodeTestsNoChipKind()
    {
        const QString root = QStringLiteral(FORGE_SOURCE_DIR "/src/codegen");
        int count = 0;
        const SeriesKind *table = SeriesKindTable(&count);
        QStringList stems;
        for (int i = 0; i < count; ++i)
            stems << QString::fromLatin1(table[i].series).mid(4);
        QVERIFY(stems.contains("C610") && stems.contains("E033"));
        const QRegularExpression kind("\\bCHIP_[A-Z0-9_]+\\b|\\b(VN48)?(" + stems.join('|') + ")\\b",
                                      QRegularExpression::CaseInsensitiveOption);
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
            bool inComment = false;
            for (int i = 0; i < lines.size(); ++i) {
                QString code = lines.at(i);
                // The code of the line: without its comments (a block comment may span lines).
                QString kept;
                for (int at = 0; at < code.size();) {
                    if (inComment) {
                        const int end = code.indexOf("*/", at);
                        if (end < 0)
                            break;
                        inComment = false;
                        at = end + 2;
                    } else if (code.midRef(at, 2) == QLatin1String("//")) {
                        break;
                    } else if (code.midRef(at, 2) == QLatin1String("/*")) {
                        inComment = true;
                        at += 2;
                    } else {
                        kept += code.at(at++);
                    }
                }
                if (kept.contains(kind))
                    found << relative + ":" + QString::number(i + 1) + ": " + lines.at(i).trimmed();
            }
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

    // A family whose chips have no USB core holds no USB dispatch step: no walk of it reaches one, and
    // a row there would only say the family had USB.
    void aFamilyWithoutUsbHoldsNoUsbStep()
    {
        QStringList families;
        for (const FamilyProfile *profile : FamilyProfiles()) {
            if (profile->form.usb != FamilyForm::UsbLayout::None)
                continue;
            families << GetFamilyName(profile->kinds.first());
            for (auto it = profile->steps.constBegin(); it != profile->steps.constEnd(); ++it)
                QVERIFY2(!it.key().contains("usb", Qt::CaseInsensitive), qPrintable(families.last() + ": " + it.key()));
        }
        QVERIFY2(families.contains("VN48E033") && families.size() >= 4, qPrintable(families.join(' ')));
    }

    // The template lint of every folder of a landed family: in each file tags balanced and no top-level
    // tag twice; every section the family's walks remove for an absent instance (of that folder's kind)
    // is there to remove.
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
                // A row for other kinds only never runs on this folder.
                if (!absent.onlyKinds.isEmpty() && !absent.onlyKinds.contains(kind))
                    continue;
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
        profile.passes.source << WriterPassRow{"GenerateEdmaStreamInit"};
        profile.source.rows << WalkRow{{"USART9"}, false, "NoSuchStep"};
        profile.header.absent << AbsentRow{"QSPI9", "NoSuchRemoval", "QSPI9"};
        // A layout value no flavour row serves (every layout of the enum has one now).
        profile.form.usb = static_cast<FamilyForm::UsbLayout>(99);
        profile.form.timeBase = nullptr;
        const QStringList problems = ProfileProblems(profile);
        QCOMPARE(problems, QStringList({"source writer: pass \"GenerateEdmaStreamInit\" without its step",
                                        "main.c writer: no pass \"NoSuchPass\"", "source walk: no step \"NoSuchStep\"",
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
        // One row of the shared table serves a define and a driver module alike.
        profile.moduleDrivers = {{"Y_MODULE_ENABLED", "y", {condition}}};
        profile.form.moduleDefineFill = QLatin1Char(' ');
        RowsOnlyFamily rows(CHIP_C512, profile);
        IpPageRecord i2s2 = Fixtures::Page("I2S2", "I2S", true);
        i2s2.SecondModeSelected = true;
        rows.SetIpList({Fixtures::Page("USART1", "USART", true, {Fixtures::Param("Mode", "Asynchronous")}), i2s2});
        DMARequest request;
        request.state = DMARequest::InUse;
        rows.SetDMAControllerList({{"DMA", {}}, {"EDMA", {&request}}});
        QString text = "#define X_MODULE_ENABLED\n#define Y_MODULE_ENABLED\n";
        QVERIFY(rows.DisableUnusedModuleDefines(text));
        for (const QString define : {"X_MODULE_ENABLED", "Y_MODULE_ENABLED"})
            QVERIFY2(text.contains(kept ? "#define " + define + "\n" : "/*#define " + define + QString(24, ' ') + "*/\n"),
                     qPrintable(text));
        QCOMPARE(rows.GetUsedDriverFileList().contains("vn48c512_516_y"), kept);
        QVERIFY(rows.GetDriverFileList().endsWith("vn48c512_516_y"));
    }

    // Both setters keep every request of "DMA" beside the configured ones (state in use), each in the
    // controller's order; another controller's requests go to neither list.
    void dmaRequestListsKeepEveryRequest_data()
    {
        QTest::addColumn<bool>("byController");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("configured");
        QTest::newRow("request list, mixed states") << false << QList<int>{0, 1, 2, 2} << "R0 R1 R2 R3" << "R2 R3";
        QTest::newRow("request list, none in use") << false << QList<int>{1, 0} << "R0 R1" << "";
        QTest::newRow("controller list, mixed states") << true << QList<int>{2, 0, 1, 2} << "R0 R1 R2 R3" << "R0 R3";
        QTest::newRow("controller list, empty") << true << QList<int>{} << "" << "";
    }
    void dmaRequestListsKeepEveryRequest()
    {
        QFETCH(bool, byController);
        QFETCH(QList<int>, states);
        QFETCH(QString, all);
        QFETCH(QString, configured);
        FamilyProfile profile = ProfileC512C516();
        RowsOnlyFamily rows(CHIP_C512, profile);
        std::vector<DMARequest> requests(states.size());
        QList<DMARequest *> pointers;
        for (int i = 0; i < states.size(); ++i) {
            requests[size_t(i)].Name = QString("R%1").arg(i);
            requests[size_t(i)].state = states[i];
            pointers << &requests[size_t(i)];
        }
        DMARequest edma;
        edma.Name = "E0";
        edma.state = DMARequest::InUse;
        if (byController)
            rows.SetDMAControllerList({{"EDMA", {&edma}}, {"DMA", pointers}});
        else
            rows.SetDMARequestList(pointers);
        const auto names = [](const QList<DMARequest *> &list) {
            QStringList out;
            for (const DMARequest *r : list)
                out << r->Name;
            return out.join(' ');
        };
        QCOMPARE(names(rows.m_allDmaRequests), all);
        QCOMPARE(names(rows.m_dmaRequests), configured);
    }

    // The EDMA passes run the profile's step of their name on the requests of "EDMA" alone, enabled
    // while one is in use, with the run's split flag and the writer's folder.
    void edmaPassesRunTheirStepOnTheEdmaRequests()
    {
        FamilyProfile profile = ProfileC512C516();
        for (const QString &pass : GenerateCode_All::DesignStepPassNames())
            profile.steps.insert(pass, RecordingDesignStep());
        QVERIFY2(ProfileProblems(profile).isEmpty(), qPrintable(ProfileProblems(profile).join('\n')));
        RowsOnlyFamily rows(CHIP_C512, profile);
        DMARequest dma;
        dma.Name = "USART1_TX";
        dma.state = DMARequest::InUse;
        DMARequest edma = dma;
        edma.Name = "SPI1_RX";
        DMARequest idle = dma;
        idle.Name = "SPI2_RX";
        idle.state = 0;
        rows.SetCodeSplitIP(true);
        rows.SetDMAControllerList({{"DMA", {&dma}}, {"EDMA", {&idle, &edma}}});
        QString text;
        QVERIFY(rows.RunWriterPasses({{"GenerateEdmaStreamInit"}, {"GenerateEdmaMainStreamInit", WriterPassRow::Unsplit}},
                                     "/out/src", text));
        QCOMPARE(text, QString("EDMA on [SPI1_RX] split 1 in /out/src"));
        rows.SetDMAControllerList({{"DMA", {&dma}}});
        text.clear();
        QVERIFY(rows.RunWriterPasses({{"GenerateEdmaStreamDefines"}}, "/out/inc", text));
        QCOMPARE(text, QString("EDMA off [] split 1 in /out/inc"));
    }

    // The priority form of the NVIC section: each system exception and interrupt line takes the
    // page's priorities or goes; with nothing to set up the section goes from source and header.
    void nvicPriorityForm_data()
    {
        QTest::addColumn<bool>("sysTickOn");
        QTest::addColumn<int>("sysTickPreemption");
        QTest::addColumn<bool>("usartOn");
        QTest::addColumn<QString>("body");
        QTest::newRow("nothing enabled") << false << 0 << false << QString();
        QTest::newRow("SysTick fixed at its defaults") << true << 0 << false << QString();
        QTest::newRow("SysTick at preemption 2")
            << true << 2 << false
            << "  NVIC_SetPriority(SysTick_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 2, 0));\n"
               "  nvic_irq_enable(TMR9_IRQn, 0, 0);\n";
        QTest::newRow("USART1 enabled")
            << false << 0 << true << "  nvic_irq_enable(USART1_IRQn, 1, 3);\n  nvic_irq_enable(TMR9_IRQn, 0, 0);\n";
    }
    void nvicPriorityForm()
    {
        QFETCH(bool, sysTickOn);
        QFETCH(int, sysTickPreemption);
        QFETCH(bool, usartOn);
        QFETCH(QString, body);
        Fixtures::Design design;
        NVICInterruptInfo *sysTick = design.AddInterrupt("SysTick_IRQn", "SysTick_Handler", sysTickOn, {}, sysTickPreemption);
        sysTick->keepHandler = true;
        design.AddInterrupt("PendSV_IRQn", "PendSV_Handler", false);
        design.AddInterrupt("USART1_IRQn", "USART1_IRQHandler", usartOn, {}, 1, 3);
        const FamilyProfile &profile = ProfileC512C516();
        RowsOnlyFamily rows(CHIP_C512, profile);
        rows.SetNVICList(design.nvic);
        // A template line no entry stands for stays as the template has it.
        QString source = "[#config nvic]\nvoid fb_nvic_config(void)\n{\n"
                         "  NVIC_SetPriority(SysTick_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));\n"
                         "  NVIC_SetPriority(PendSV_IRQn, NVIC_EncodePriority(NVIC_GetPriorityGrouping(), 0, 0));\n"
                         "  nvic_irq_enable(USART1_IRQn, 0, 0);\n  nvic_irq_enable(TMR9_IRQn, 0, 0);\n}\n[/#config nvic]\n\nnext\n";
        QString header = "[#config nvic]\nvoid fb_nvic_config(void);\n[/#config nvic]\nnext\n";
        QVERIFY(rows.RunWriterPasses({{"ReplaceConfigNvicPriorities"}}, QString(), source));
        QVERIFY(rows.RunWriterPasses({{"KeepConfigNvicPriorities"}}, QString(), header));
        if (body.isEmpty()) {
            QCOMPARE(source, QString("next\n"));
            QCOMPARE(header, QString("next\n"));
        } else {
            QCOMPARE(source, "void fb_nvic_config(void)\n{\n" + body + "}\n\nnext\n");
            QCOMPARE(header, QString("void fb_nvic_config(void);\n\nnext\n"));
        }
        QString missing = "next\n";
        QVERIFY(!rows.RunWriterPasses({{"KeepConfigNvicPriorities"}}, QString(), missing));
    }

    // Split files: a group named by an include row keeps the section of its file's template while the
    // row's condition holds and loses it whole otherwise; every other group file (the GPIO one too)
    // has an empty line in its place.
    void splitIncludeRowKeepsItsGroupsSection_data()
    {
        QTest::addColumn<DesignCondition>("condition");
        QTest::addColumn<bool>("kept");
        QTest::newRow("condition holds") << DesignCondition{DesignCondition::Enabled, "USART1"} << true;
        QTest::newRow("condition fails") << DesignCondition{DesignCondition::Enabled, "SPI1"} << false;
    }
    void splitIncludeRowKeepsItsGroupsSection()
    {
        QFETCH(DesignCondition, condition);
        QFETCH(bool, kept);
        ShippedDesigns::Design design;
        QVERIFY(LoadFixture(design));
        QTemporaryDir dir;
        const QString family = GetFamilyName(design.kind);
        QVERIFY(CopyTemplatesAs(family, family, dir.path() + "/templates"));
        QFile instance(dir.path() + "/templates/" + family + "/fb_instance.c");
        QVERIFY(instance.open(QIODevice::ReadOnly));
        QByteArray bytes = instance.readAll();
        instance.close();
        const QByteArray include = "#include \"fb_instance.h\"\r\n";
        QVERIFY(bytes.contains(include));
        bytes.replace(include, include + "[#fb_system_include]\r\n#include \"fb_system.h\"\r\n[/#fb_system_include]\r\n");
        QVERIFY(instance.open(QIODevice::WriteOnly | QIODevice::Truncate) && instance.write(bytes) == bytes.size());
        instance.close();

        FamilyProfile profile = ProfileC536EC539V536E();
        profile.splitIncludes = {{"fb_system_include", ".c", "USART", {condition}}};
        RowsOnlyFamily rows(design.kind, profile);
        design.Fill(rows);
        rows.SetCodeSplitIP(true);
        rows.SetTemplateRoot(dir.path() + "/templates");
        QVERIFY2(rows.Generate(dir.path() + "/out"), qPrintable(rows.Failure().file + ": " + rows.Failure().step));
        QMap<QString, QString> files;
        const QMap<QString, QByteArray> written = Fixtures::FilesBelow(dir.path() + "/out");
        for (auto it = written.constBegin(); it != written.constEnd(); ++it)
            files.insert(it.key(), QString::fromLatin1(it.value()).replace("\r\n", "\n"));
        for (const QString name : {"usart", "tmr", "gpio"}) {
            const QString text = files.value("src/fb_" + name + ".c");
            QVERIFY2(!text.isEmpty() && !text.contains("[#"), qPrintable(name));
            const QString own = "#include \"fb_" + name + ".h\"\n";
            const bool rowsGroup = name == "usart";
            QCOMPARE(text.contains(own + "#include \"fb_system.h\"\n\n/* add user code begin 0 */"), kept && rowsGroup);
            QCOMPARE(text.contains(own + "\n/* add user code begin 0 */"), !rowsGroup);
            QCOMPARE(text.contains(own + "/* add user code begin 0 */"), rowsGroup && !kept);
        }
    }
};

FORGE_TEST_CLASS(TestFamilyForms)
#include "tst_FamilyForms.moc"
