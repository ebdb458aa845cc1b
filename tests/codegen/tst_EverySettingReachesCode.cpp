#include "CodegenFixtures.h"
#include "LintFamilies.h"
#include "ShippedDesign.h"
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/DescriptionFile.h"
#include "codegen/families/FamilyGenerators.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Settings that shape the page alone: changed from what the design holds to another value the page
// offers, they leave every generated file as it was. Each row: series, instance and parameter as
// anchored patterns, and why the code does not take the setting.
struct PageOnly {
    const char *series;
    const char *instance;
    const char *parameter;
    const char *reason;
};

const PageOnly kPageOnly[] = {
    // Shown values the page computes or draws.
    {".*", ".*", "SamplingRate_.*", "the sampling rate the page computes from the clock and the sampling time"},
    {".*", ".*", "INP_channel_select|INM_channel_select|Output_select|OP_Mode",
     "set by the amplifier's selectors, which choose its pins; the emitter reads the selectors' pins"},
    // Check boxes that turn the page on, or bring settings onto it.
    {".*", ".*", "Activated|Activate Clock Source", "turns the page on"},
    {"VN48C610", "SCFG", "PA11 PA12 remap", "the page's one box turns it on; its code is the remap call"},
    // Choices that switch other settings on.
    {".*", "IRTMR", "Carrier", "names the carrier timer the chip fixes; the envelope source is the setting"},
    {".*", "ERTC", "OutPut_Source", "chooses which of the three output settings holds its source"},
};

// Settings the page offers that the family's code does not take yet, each with what it lacks: the
// debt this test keeps in sight. A row whose setting starts to reach the code fails the test, so
// the row goes with the mend.
const PageOnly kNotYetEmitted[] = {
    {"", "", "", ""},
};

// Settings that other settings bring into use: the parameter (an anchored pattern) and the values
// the design takes before it is compared ("\\1" the pattern's first capture).
struct InUseWith {
    const char *parameter;
    QStringList settings;
};

const InUseWith kInUseWith[] = {
    {"(?:Channel|SamplingTime)_OrdinarySequence_(\\d+)", {"EnableOrdinaryConversion=ENABLE", "NbrOfOrdinarySequence=\\1"}},
    {"(?:Channel|SamplingTime|PreemptedOffset)_PreemptedSequence_(\\d+)",
     {"EnablePreemptedConversion=ENABLE", "NbrOfPreemptedSequence=\\1"}},
    {"Filter_(\\d+)_.*", {"Filter_Num=14", "Filter_\\1_Enable=TRUE"}},
    {"VoltageMonitoring(Mode|Channel|Interrupt)|AWD1(High|Low)Boundary", {"EnableVoltageMonitoring=ENABLE"}},
};

// What a description offers: each parameter's values and the modes that bring it onto the page.
struct Offered {
    struct Param {
        QString type, defaultValue, min, max, condition;
        QStringList values;
    };
    struct Mode {
        QString name, base;
        QList<QPair<QString, QStringList>> params;   // forced values, empty when the mode only brings it
    };
    QMap<QString, Param> params;
    QList<Mode> modes;
    // The page's check boxes (a mode of one item) that place no pin and grant nothing.
    QStringList bareBoxes;

    static Offered Read(const QString &path)
    {
        Offered o;
        QFile file(path);
        QDomDocument doc;
        if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
            return o;
        const QDomElement root = doc.documentElement();
        for (QDomElement e = root.firstChildElement("RefParameter"); !e.isNull(); e = e.nextSiblingElement("RefParameter")) {
            Param &p = o.params[e.attribute("Name")];
            // The plain variant (no condition) is the one a design holds first.
            const QDomElement condition = e.firstChildElement("Condition");
            if (!p.type.isEmpty() && !condition.isNull())
                continue;
            p.type = e.attribute("Type").toLower();
            p.defaultValue = e.attribute("DefaultValue");
            p.min = e.attribute("Min");
            p.max = e.attribute("Max");
            p.condition = condition.attribute("Expression");
            p.values.clear();
            for (QDomElement v = e.firstChildElement("PossibleValue"); !v.isNull(); v = v.nextSiblingElement("PossibleValue"))
                p.values << v.attribute("Value");
        }
        const QDomElement operators = root.firstChildElement("ModeLogicOperator");
        for (QDomElement m = operators.firstChildElement("Mode"); !m.isNull(); m = m.nextSiblingElement("Mode")) {
            const QDomNodeList items = m.firstChildElement("ModeLogicOperator").elementsByTagName("SubMode");
            if (items.size() == 1 && items.at(0).toElement().elementsByTagName("Signal").isEmpty()
                && items.at(0).toElement().elementsByTagName("Semaphore").isEmpty())
                o.bareBoxes << m.attribute("Name");
        }
        for (QDomElement e = root.firstChildElement("RefMode"); !e.isNull(); e = e.nextSiblingElement("RefMode")) {
            Mode m{e.attribute("Name"), e.attribute("BaseMode"), {}};
            for (QDomElement p = e.firstChildElement("Parameter"); !p.isNull(); p = p.nextSiblingElement("Parameter")) {
                QStringList forced;
                for (QDomElement v = p.firstChildElement("PossibleValue"); !v.isNull();
                     v = v.nextSiblingElement("PossibleValue"))
                    forced << v.text();
                m.params.append({p.attribute("Name"), forced});
            }
            o.modes << m;
        }
        return o;
    }

    // The first mode that brings the parameter with a value of its own or as it is, abstract
    // modes last; null when only the common part has it.
    const Mode *BringerOf(const QString &name) const
    {
        for (const Mode &m : modes)
            if (m.base != QLatin1String("Common"))
                for (const auto &p : m.params)
                    if (p.first == name)
                        return &m;
        return nullptr;
    }

    // Every value the page can give the parameter: its list, the values modes force and its default.
    QStringList ValuesOf(const QString &name) const
    {
        QStringList values = params.value(name).values;
        for (const Mode &m : modes)
            for (const auto &p : m.params)
                if (p.first == name)
                    values += p.second;
        values << params.value(name).defaultValue;
        values.removeDuplicates();
        return values;
    }
};

QString ValueIn(const IpPageRecord &page, const QString &name)
{
    for (const RefParameter &p : page.Parameters)
        if (p.Name == name)
            return p.CurrentValue;
    return QString();
}

// Another value than the current one that the page offers, or nothing.
QString OtherValue(const Offered &offered, const QString &name, const QString &current)
{
    const Offered::Param p = offered.params.value(name);
    for (const QString &v : offered.ValuesOf(name))
        if (v != current && !(v.isEmpty() && p.type == QLatin1String("list") && !p.values.contains(QString())))
            return v;
    if (p.type.endsWith(QLatin1String("integer"))) {
        bool ok = false;
        const qlonglong value = current.toLongLong(&ok, 0);
        if (!ok)
            return QString();
        bool hasMax = false, hasMin = false;
        const qlonglong max = p.max.toLongLong(&hasMax, 0), min = p.min.toLongLong(&hasMin, 0);
        if (!hasMax || value + 1 <= max)
            return QString::number(value + 1);
        if (!hasMin || value - 1 >= min)
            return QString::number(value - 1);
    }
    return QString();
}

template <size_t N>
bool Listed(const PageOnly (&table)[N], const QString &series, const QString &instance, const QString &parameter)
{
    for (const PageOnly &row : table) {
        if (!*row.series)
            continue;
        const auto matches = [](const char *pattern, const QString &text) {
            return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))).match(text).hasMatch();
        };
        if (matches(row.series, series) && matches(row.instance, instance) && matches(row.parameter, parameter))
            return true;
    }
    return false;
}

const int kParts = 4;

// The pages whose settings go through other pages (the clock tree, the pin and interrupt tables).
const QStringList kNotSettingPages = {"CRM"};

} // namespace

// Every parameter and mode check box of every page of a shipped device: moved from what an all-on
// design holds (with the mode that brings it onto the page) to another value the page offers, it
// changes a generated file, or it is listed above as shaping the page alone.
class TestEverySettingReachesCode : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("CTest", "per row")

    std::unique_ptr<TempProgramDir> m_dir;

    // Every file of one run of the design's generator; empty when the run failed.
    static QMap<QString, QByteArray> Generate(const ShippedDesigns::Design &design, QString *failure)
    {
        QTemporaryDir out;
        std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
        if (!generator || !out.isValid())
            return {};
        design.Fill(*generator);
        if (!generator->Generate(out.path())) {
            *failure = generator->Failure().file + ": " + generator->Failure().step;
            return {};
        }
        return Fixtures::FilesBelow(out.path());
    }

private slots:
    void initTestCase() { m_dir = std::make_unique<TempProgramDir>(TempProgramDir::WithShippedDatabase); }
    void cleanupTestCase() { m_dir.reset(); }

    void everySettingReachesTheCode_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("part");
        QStringList seen;
        for (const QList<LintFamilies::Family> *table : {&LintFamilies::Families(), &LintFamilies::GpioAndSystemFamilies()})
            for (const LintFamilies::Family &f : *table) {
                if (seen.contains(f.series))
                    continue;
                seen << f.series;
                // A family's pages in parts, each part its own entry: every page of one family
                // regenerates the whole design once or twice per setting.
                for (int part = 0; part < kParts; ++part)
                    QTest::newRow(qPrintable(QString("%1 part %2").arg(f.device).arg(part + 1))) << f.series << f.device << part;
            }
    }
    void everySettingReachesTheCode()
    {
        QFETCH(QString, series);
        QFETCH(QString, device);
        QFETCH(int, part);
        ShippedDesigns::Design design;
        QVERIFY(design.Load(series, device));
        design.AllOn();
        // The middleware pages are not this test's; without the kernel each run is quicker.
        if (IpPageRecord *rtos = design.MidPage("FREERTOS"))
            rtos->Enabled = false;
        QStringList dropped, failed, mended;
        QMap<QString, QMap<QString, QByteArray>> baselines;
        for (int pageIndex = 0; pageIndex < design.pages.size(); ++pageIndex) {
            const IpPageRecord page = design.pages.at(pageIndex);
            if (pageIndex % kParts != part || kNotSettingPages.contains(page.InstanceName))
                continue;
            const IPListItem *item = nullptr;
            for (const IPListItem &i : design.model.m_peripheralList)
                if (i.InstanceName == page.InstanceName)
                    item = &i;
            QVERIFY(item);
            const Offered offered = Offered::Read(DescriptionFile::Path(series, item->Name, item->Version));
            // A check box reaches the code through the settings its mode brings or the values it
            // gives them, which the loop below changes; one that brings none, places no pin and
            // grants nothing is dropped.
            for (const QString &box : offered.bareBoxes) {
                bool gives = false;
                for (const Offered::Mode &m : offered.modes)
                    gives = gives || (m.base == box && !m.params.isEmpty());
                if (!gives && !Listed(kPageOnly, series, page.InstanceName, box)
                    && !Listed(kNotYetEmitted, series, page.InstanceName, box))
                    dropped << page.InstanceName + " check box \"" + box + "\"";
            }
            QStringList names;
            for (const RefParameter &p : page.Parameters)
                if (!names.contains(p.Name))
                    names << p.Name;
            for (const QString &name : names) {
                // The context: the mode that brings the parameter and the switch its condition names.
                QList<QPair<QString, QString>> context;
                if (const Offered::Mode *mode = offered.BringerOf(name))
                    for (const auto &p : mode->params)
                        if (!p.second.isEmpty() && p.first != name)
                            context.append({p.first, p.second.first()});
                for (const InUseWith &row : kInUseWith) {
                    const QRegularExpressionMatch m =
                        QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(row.parameter))).match(name);
                    if (!m.hasMatch())
                        continue;
                    for (QString setting : row.settings) {
                        setting.replace("\\1", m.captured(1));
                        if (setting.section('=', 0, 0) != name)
                            context.append({setting.section('=', 0, 0), setting.section('=', 1)});
                    }
                }
                const QString condition = offered.params.value(name).condition;
                if (condition.count('=') == 1 && !condition.contains(QRegularExpression("[<>!&|]")))
                    context.append({condition.section('=', 0, 0).trimmed(), condition.section('=', 1).trimmed()});
                for (const auto &c : qAsConst(context))
                    design.SetParam(page.InstanceName, c.first, c.second);
                // The value the mode gives it, else what the design holds.
                QString before = ValueIn(design.pages.at(pageIndex), name);
                if (const Offered::Mode *mode = offered.BringerOf(name))
                    for (const auto &p : mode->params)
                        if (p.first == name && !p.second.isEmpty())
                            before = p.second.first();
                design.SetParam(page.InstanceName, name, before);
                const QString after = OtherValue(offered, name, before);
                if (after.isEmpty()) {
                    design.pages[pageIndex] = page;
                    continue;
                }
                QString key;
                for (const auto &c : qAsConst(context))
                    key += c.first + "=" + c.second + ";";
                // Settings at what the all-on design holds share one run.
                key += before == ValueIn(page, name) ? QString() : name + "=" + before;
                if (!key.isEmpty())
                    key.prepend(page.InstanceName + "|");
                QString failure;
                if (!baselines.contains(key))
                    baselines.insert(key, Generate(design, &failure));
                const QMap<QString, QByteArray> base = baselines.value(key);
                design.SetParam(page.InstanceName, name, after);
                const QMap<QString, QByteArray> changed = Generate(design, &failure);
                design.pages[pageIndex] = page;
                const QString setting = page.InstanceName + "." + name + " " + before + " -> " + after;
                if (base.isEmpty() || changed.isEmpty()) {
                    // A value the page offers that the generator refuses is the design-space test's
                    // concern; here it only means the setting was not compared.
                    failed << setting + " (" + failure + ")";
                    continue;
                }
                const bool debt = Listed(kNotYetEmitted, series, page.InstanceName, name);
                if (base == changed && !debt && !Listed(kPageOnly, series, page.InstanceName, name))
                    dropped << setting;
                if (base != changed && debt)
                    mended << setting;
            }
        }
        if (!failed.isEmpty())
            qInfo("%s: not compared, the run failed:\n  %s", qPrintable(device), qPrintable(failed.join("\n  ")));
        QVERIFY2(mended.isEmpty(), qPrintable(device + ": settings listed as not taken yet that reach the code now:\n  "
                                              + mended.join("\n  ")));
        QVERIFY2(dropped.isEmpty(), qPrintable(device + ": settings that change no generated file:\n  "
                                               + dropped.join("\n  ")));
    }
};

FORGE_TEST_CLASS(TestEverySettingReachesCode)
#include "tst_EverySettingReachesCode.moc"
