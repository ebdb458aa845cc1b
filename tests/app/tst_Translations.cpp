#include "SourceTree.h"
#include "TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
using Catalogue = QMap<QString, QMap<QString, QString>>; // context -> source -> translation

Catalogue readTs(const QString &name, QStringList *problems)
{
    // Read as a stream: a translation that is a single blank (an empty footnote row) is a
    // finished text, which a DOM would drop as white space.
    Catalogue out;
    QFile file(QStringLiteral(FORGE_SOURCE_DIR) + "/resources/translations/" + name);
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << name + ": unreadable";
        return out;
    }
    QXmlStreamReader xml(&file);
    QString contextName, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            contextName = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool marked = xml.attributes().hasAttribute("type");
            const QString translation = xml.readElementText();
            if (translation.isEmpty() || marked)
                *problems << name + ": " + contextName + " \"" + source + "\" unfinished";
            out[contextName][source] = translation;
        }
    }
    if (xml.hasError())
        *problems << name + ": unreadable";
    return out;
}

QString unescape(const QString &literal)
{
    QString out;
    for (int i = 0; i < literal.size(); ++i) {
        QChar c = literal.at(i);
        if (c == '\\' && i + 1 < literal.size()) {
            const QChar n = literal.at(++i);
            out += n == 't' ? QChar('\t') : n == 'n' ? QChar('\n') : n;
        } else {
            out += c;
        }
    }
    return out;
}

// Member definitions start at the first column: "Type Class::name(".
const QRegularExpression &memberDefinition()
{
    static const QRegularExpression re(R"re(^(?![\s/#])[\w:<>*&, ]*?\b(\w+)::~?\w+\s*\()re",
                                       QRegularExpression::MultilineOption);
    return re;
}

// The class whose members a source file mostly defines (a class may spread over several files
// such as "FormConfiguration_Language.cpp"); the file's name when it defines none.
QString fileContext(const QString &code, const QString &fileName)
{
    QMap<QString, int> counts;
    auto it = memberDefinition().globalMatch(code);
    while (it.hasNext())
        ++counts[it.next().captured(1)];
    QString best = fileName;
    int bestCount = 0;
    for (auto c = counts.cbegin(); c != counts.cend(); ++c)
        if (c.value() > bestCount || (c.value() == bestCount && c.key() == fileName)) {
            best = c.key();
            bestCount = c.value();
        }
    return best;
}

// Every tr("...") and QT_TR_NOOP("...") below src/, in the context of the class whose member
// definition holds it (the file's main class for texts outside every member).
QList<QPair<QString, QString>> sourceTexts()
{
    QList<QPair<QString, QString>> out;
    const QRegularExpression call(R"re(\b(?:tr|QT_TR_NOOP)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re");
    const QRegularExpression piece(R"re("((?:[^"\\]|\\.)*)")re");
    ForEachSourceFile({"*.cpp"}, [&](const QString &path, const QString &code) {
        const QString mainContext = fileContext(code, QFileInfo(path).completeBaseName());
        QList<QPair<int, QString>> definitions; // start offset, class
        auto defs = memberDefinition().globalMatch(code);
        while (defs.hasNext()) {
            const auto d = defs.next();
            definitions.append({d.capturedStart(), d.captured(1)});
        }
        auto calls = call.globalMatch(code);
        while (calls.hasNext()) {
            const auto c = calls.next();
            QString context = mainContext;
            for (const auto &d : qAsConst(definitions))
                if (d.first < c.capturedStart())
                    context = d.second;
            QString text;
            auto pieces = piece.globalMatch(c.captured(1));
            while (pieces.hasNext())
                text += unescape(pieces.next().captured(1));
            out.append({context, text});
        }
    });
    return out;
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void bothLanguagesHoldTheSameFinishedTexts()
    {
        QStringList problems;
        const Catalogue en = readTs("tr_en.ts", &problems);
        const Catalogue zh = readTs("tr_zh.ts", &problems);
        for (auto it = en.cbegin(); it != en.cend(); ++it)
            for (const QString &source : it.value().keys())
                if (!zh.value(it.key()).contains(source))
                    problems << "tr_zh.ts lacks " + it.key() + " \"" + source + "\"";
        for (auto it = zh.cbegin(); it != zh.cend(); ++it)
            for (const QString &source : it.value().keys())
                if (!en.value(it.key()).contains(source))
                    problems << "tr_en.ts lacks " + it.key() + " \"" + source + "\"";
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(en.value("MessageService").value("Yes1"), QString("Yes"));
    }

    void everyTranslatableTextOfTheWindowsIsTranslated()
    {
        QStringList problems;
        const Catalogue zh = readTs("tr_zh.ts", &problems);
        const auto texts = sourceTexts();
        QVERIFY(texts.size() > 40);
        for (const auto &t : texts)
            if (!zh.value(t.first).contains(t.second))
                problems << t.first + " \"" + t.second + "\"";
        QVERIFY2(problems.isEmpty(), qPrintable("Missing translations:\n" + problems.join('\n')));
    }

    void compiledFilesTranslate()
    {
        QStringList problems;
        const Catalogue zh = readTs("tr_zh.ts", &problems);
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        QTranslator english;
        QVERIFY(english.load(":/image/tr_en.qm"));
        const Catalogue en = readTs("tr_en.ts", &problems);
        // What a window shows with the translator installed: a text the file leaves out, as its
        // translation is the source text itself, is shown as it is written.
        const auto shown = [](const QTranslator &translator, const QByteArray &context, const QByteArray &source) {
            const QString text = translator.translate(context, source);
            return text.isEmpty() ? QString::fromUtf8(source) : text;
        };
        for (auto it = zh.cbegin(); it != zh.cend(); ++it) {
            for (auto m = it.value().cbegin(); m != it.value().cend(); ++m) {
                const QByteArray context = it.key().toUtf8();
                const QByteArray source = m.key().toUtf8();
                QCOMPARE(shown(chinese, context, source), m.value());
                QCOMPARE(shown(english, context, source), en.value(it.key()).value(m.key()));
            }
        }
        // The Yes of the save-before-closing questions reads "Yes" wherever it is asked.
        for (const char *context : {"MessageService", "FormConfiguration"})
            QCOMPARE(english.translate(context, "Yes1"), QString("Yes"));
        // The search fields' edit menu is the line edit's menu in their own context.
        for (const QString &source : zh.value("CustomLineEdit").keys())
            QCOMPARE(chinese.translate("CustomLineEdit1", source.toUtf8()),
                     chinese.translate("CustomLineEdit", source.toUtf8()));
    }
};

FORGE_TEST_CLASS(TestTranslations)
#include "tst_Translations.moc"
