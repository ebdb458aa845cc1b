#include "FileTree.h"
#include "PropertyRun.h"
#include "TestDoubles.h"
#include "TestRegistry.h"

#include "app/FormConfiguration.h"
#include "chipdb/UiLanguage.h"
#include "clock/pages/ClockPageSpec.h"
#include "pages/peripheral/IP_ModeAndConfiguration.h"
#include "pages/peripheral/ProComboBox.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QRegExp>
#include <QTest>
#include <QTranslator>

namespace {

QDomDocument Parsed(const QByteArray &bytes)
{
    QDomDocument doc;
    doc.setContent(bytes);
    return doc;
}

// The clock element's texts by key, the first of a key twice over.
QMap<QString, QString> ClockValues(const QDomDocument &doc)
{
    QMap<QString, QString> values;
    const QDomElement clock = doc.documentElement().firstChildElement("ClockConfiguration");
    for (QDomElement e = clock.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!values.contains(e.tagName()))
            values.insert(e.tagName(), e.text().trimmed());
    return values;
}

// "PAGE NAME=VALUE" of every ModeSub.
QStringList SavedModes(const QDomDocument &doc)
{
    QStringList entries;
    for (QDomElement page = doc.documentElement().firstChildElement(); !page.isNull();
         page = page.nextSiblingElement()) {
        const QDomElement mode = page.firstChildElement("Mode");
        for (QDomElement sub = mode.firstChildElement("ModeSub"); !sub.isNull(); sub = sub.nextSiblingElement("ModeSub"))
            entries << page.tagName() + ' ' + sub.attribute("name") + '=' + sub.attribute("value");
    }
    return entries;
}

bool SameValue(const QString &a, const QString &b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    return a == b || (aNumber && bNumber && x == y);
}

// The first line where two files part, with its neighbours.
QString FirstDifference(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> x = a.split('\n');
    const QList<QByteArray> y = b.split('\n');
    int line = 0;
    while (line < x.size() && line < y.size() && x.at(line) == y.at(line))
        ++line;
    QString text = QString("line %1:\n").arg(line + 1);
    for (int i = qMax(0, line - 2); i < qMin(x.size(), line + 3); ++i)
        text += "- " + QString::fromUtf8(x.at(i)) + '\n';
    for (int i = qMax(0, line - 2); i < qMin(y.size(), line + 3); ++i)
        text += "+ " + QString::fromUtf8(y.at(i)) + '\n';
    return text;
}

bool Names(const QString &told, const QString &name)
{
    return told.contains(QRegExp("\\b" + QRegExp::escape(name) + "\\b"));
}

// A PLL factor out of its range is asked about ("pll_ns input error, is it adjusted
// automatically?") once the design's values stand, which can be after the opening's notes: the
// question names the factor it corrects.
bool NamesClockSetting(const QString &told, const QString &key)
{
    if (Names(told, key))
        return true;
    const QString question = key == QLatin1String("pllns")   ? QStringLiteral("pll_ns input error, is it adjusted")
                             : key == QLatin1String("pllms") ? QStringLiteral("pll_ms input error, is it adjusted")
                                                             : QString();
    return !question.isEmpty() && told.contains(question);
}

struct Family {
    const char *series;
    const char *device;
    const char *package;
    const clockspec::ClockPageSpec &(*clockPage)();
};

// One series of each family of restore order and clock page.
const Family Families[] = {
    {"VN48C536E", "VN48C536EVGT7", "LQFP100", clockspec::C536ESpec},
    {"VN48C574", "VN48C574VET7", "LQFP100", clockspec::C574Spec},
    {"VN48C610", "VN48C610VCT7", "LQFP100", clockspec::C610Spec},
    {"VN48C512", "VN48C512VET7", "LQFP100", clockspec::C512Spec},
    {"VN48C620", "VN48C620VCT7", "LQFP100", clockspec::C620Spec},
    {"VN48E033", "VN48E033VCT7", "LQFP100", clockspec::E033Spec},
    {"VN48C681", "VN48C681VGT7", "LQFP100", clockspec::C680Spec},
    {"VN48D240", "VN48D240RCT7", "LQFP64", clockspec::D240Spec},
};

// The clock keys a page records without a widget of its own (bypass flags, the clock-output pin,
// the ADC switch): the pins give them, so a save writes what the pins say whatever the file held.
QSet<QString> KeysThePinsGive(const Family &family)
{
    QSet<QString> keys;
    for (const clockspec::Setting &setting : family.clockPage().settings)
        if (!setting.control)
            keys << QLatin1String(setting.key);
    return keys;
}

// A design of the family with a few modes chosen: the first usable one of some selectors.
QByteArray NewDesign(const Family &family, const QString &path, PropertyRun &run)
{
    QTranslator translator;
    FormConfiguration w;
    w.StartNewDesign(&translator, family.series, family.device, family.package);
    for (IP_ModeAndConfiguration *page : w.m_ipPages) {
        if (!run.chance(25))
            continue;
        for (ProComboBox *box : page->GetComboBoxList()) {
            for (int i = 1; i < box->count(); ++i)
                if (box->IsItemAvailable(i)) {
                    box->setCurrentIndex(i);
                    break;
                }
            break;
        }
    }
    w.WriteDesignFile(path);
    return ReadFileBytes(path);
}

// One damage a hand or another program may do to a design: a clock setting given another text,
// removed or written twice; a mode given a value its page lacks, or removed.
QByteArray Damaged(const QByteArray &design, PropertyRun &run, QString *what)
{
    QDomDocument doc = Parsed(design);
    QDomElement root = doc.documentElement();
    const int kind = run.below(5);
    if (kind < 3) {
        QDomElement clock = root.firstChildElement("ClockConfiguration");
        QList<QDomElement> keys;
        for (QDomElement e = clock.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            keys << e;
        if (keys.isEmpty())
            return design;
        QDomElement key = keys.at(run.below(keys.size()));
        const QString text = run.chance(20) ? QString("x") : QString::number(run.below(600) - 20);
        if (kind == 0) {
            *what = QString("clock %1: \"%2\" in place of \"%3\"").arg(key.tagName(), text, key.text());
            key.removeChild(key.firstChild());
            key.appendChild(doc.createTextNode(text));
        } else if (kind == 1) {
            *what = QString("clock %1 removed").arg(key.tagName());
            clock.removeChild(key);
        } else {
            *what = QString("clock %1 twice, then as \"%2\"").arg(key.tagName(), text);
            QDomElement twice = doc.createElement(key.tagName());
            twice.appendChild(doc.createTextNode(text));
            clock.insertAfter(twice, key);
        }
    } else {
        QList<QDomElement> subs;
        for (QDomElement page = root.firstChildElement(); !page.isNull(); page = page.nextSiblingElement())
            for (QDomElement sub = page.firstChildElement("Mode").firstChildElement("ModeSub"); !sub.isNull();
                 sub = sub.nextSiblingElement("ModeSub"))
                subs << sub;
        if (subs.isEmpty())
            return design;
        QDomElement sub = subs.at(run.below(subs.size()));
        const QString page = sub.parentNode().parentNode().toElement().tagName();
        if (kind == 3) {
            const QString value = "Mode" + QString::number(run.below(1000));
            *what = QString("%1 %2 = \"%3\" in place of \"%4\"").arg(page, sub.attribute("name"), value,
                                                                    sub.attribute("value"));
            sub.setAttribute("value", value);
        } else {
            *what = QString("%1 %2 removed").arg(page, sub.attribute("name"));
            sub.parentNode().removeChild(sub);
        }
    }
    return doc.toByteArray(4);
}

} // namespace

// Over damaged designs of every family, opened in the window: a setting the opening changed is
// named in a message, and the design as then saved opens and saves to the same bytes.
class TestOpenSaveProperties : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_program.reset(new TempProgramDir(TempProgramDir::WithShippedDatabase));
        SetUiLanguageFlag(0);
    }
    void cleanupTestCase() { m_program.reset(); }

    void changedOnOpenIsNamedAndSavesStable()
    {
        PropertyRun run(20241218, 2);
        RecordingMessageService messages;
        QTranslator translator;
        const QString path = m_program->file("damaged.VFBP");
        for (const Family &family : Families) {
            const QByteArray design = NewDesign(family, m_program->file("made.VFBP"), run);
            for (int i = 0; i < run.cases(); ++i) {
                QString what = "as made";
                const QByteArray input = Damaged(design, run, &what);
                const QString where = run.where(i, QString(family.series) + ": " + what);
                QVERIFY(WriteFileBytes(path, input));
                messages.messages.clear();
                QByteArray first;
                {
                    FormConfiguration w;
                    w.SetTranslator(&translator);
                    PROPERTY_CHECK(w.OpenDesign(path, false), where + ": not opened");
                    PROPERTY_CHECK(w.WriteDesignFile(path), where + ": not saved");
                    QCoreApplication::processEvents();
                    first = ReadFileBytes(path);
                }
                const QString told = messages.texts().join('\n');
                // A clock setting or a mode that the saved design holds otherwise is named.
                const QMap<QString, QString> before = ClockValues(Parsed(input));
                const QMap<QString, QString> after = ClockValues(Parsed(first));
                const QSet<QString> fromPins = KeysThePinsGive(family);
                for (auto it = after.cbegin(); it != after.cend(); ++it) {
                    if (before.isEmpty() || fromPins.contains(it.key())
                        || (before.contains(it.key()) && SameValue(before.value(it.key()), it.value())))
                        continue;
                    PROPERTY_CHECK(NamesClockSetting(told, it.key()), where + ": clock " + it.key() + " \""
                                                              + before.value(it.key(), "(none)") + "\" saved as \""
                                                              + it.value() + "\" without a word:\n" + told);
                }
                const QStringList kept = SavedModes(Parsed(first));
                for (const QString &entry : SavedModes(Parsed(input))) {
                    if (kept.contains(entry) || entry.endsWith("=FALSE"))
                        continue;
                    const QString named = entry.section('=', 0, 0);
                    PROPERTY_CHECK(Names(told, named), where + ": " + entry + " dropped without a word:\n" + told);
                }
                // Saved, opened and saved again: the same bytes.
                FormConfiguration w;
                w.SetTranslator(&translator);
                PROPERTY_CHECK(w.OpenDesign(path, false), where + ": the saved design not opened");
                PROPERTY_CHECK(w.WriteDesignFile(path), where + ": not saved again");
                QCoreApplication::processEvents();
                const QByteArray second = ReadFileBytes(path);
                PROPERTY_CHECK(second == first, where + ": saved again it differs at " + FirstDifference(first, second));
                // Every page looked at, the clock page too, and saved once more: the same bytes.
                for (DesignPage *page : w.AllPages())
                    w.GetSelectIPName(page->PageName());
                w.ClockConfig_PushButton_Clicked();
                QCoreApplication::processEvents();
                PROPERTY_CHECK(w.WriteDesignFile(path), where + ": not saved after the pages were looked at");
                const QByteArray looked = ReadFileBytes(path);
                PROPERTY_CHECK(looked == first,
                               where + ": after the pages were looked at it differs at " + FirstDifference(first, looked));
            }
        }
    }

private:
    std::unique_ptr<TempProgramDir> m_program;
};

FORGE_TEST_CLASS(TestOpenSaveProperties)
#include "tst_OpenSaveProperties.moc"
