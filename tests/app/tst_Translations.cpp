#include "SourceTree.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include <tuple>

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

// Classes whose tr() speaks in the context their Q_DECLARE_TR_FUNCTIONS names, where that is
// another class's.
QMap<QString, QString> declaredContexts()
{
    QMap<QString, QString> out;
    const QRegularExpression declared(R"re(\bQ_DECLARE_TR_FUNCTIONS\(\s*(\w+)\s*\))re");
    const QRegularExpression owner(R"re(\b(?:class|struct)\s+(\w+)\s*(?::[^{;]*)?\{)re");
    ForEachSourceFile({"*.h", "*.cpp"}, [&](const QString &, const QString &code) {
        for (auto it = declared.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            QString declaring;
            for (auto o = owner.globalMatch(code.left(m.capturedStart())); o.hasNext();)
                declaring = o.next().captured(1);
            if (!declaring.isEmpty() && declaring != m.captured(1))
                out.insert(declaring, m.captured(1));
        }
    });
    return out;
}

// Every tr("...") and QT_TR_NOOP("...") below src/, in the context of the class whose member
// definition holds it (the file's main class for texts outside every member), or the context
// that class declares.
QList<QPair<QString, QString>> sourceTexts()
{
    QList<QPair<QString, QString>> out;
    const QMap<QString, QString> declared = declaredContexts();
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
            context = declared.value(context, context);
            QString text;
            auto pieces = piece.globalMatch(c.captured(1));
            while (pieces.hasNext())
                text += unescape(pieces.next().captured(1));
            out.append({context, text});
        }
    });
    return out;
}
// The arguments of the call whose "(" is at open, split at its top-level commas.
QStringList callArguments(const QString &code, int open)
{
    QStringList args;
    QString current;
    int depth = 0;
    for (int i = open + 1; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == '"') {
            int close = i + 1;
            while (close < code.size() && code.at(close) != '"')
                close += code.at(close) == '\\' ? 2 : 1;
            current += code.mid(i, close - i + 1);
            i = close;
            continue;
        }
        if (c == '(' || c == '{' || c == '[')
            ++depth;
        if ((c == ')' || c == '}' || c == ']') && depth-- == 0)
            break;
        if (c == ',' && depth == 0) {
            args << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    args << current.trimmed();
    return args;
}

// The series' clock pages with the classes each derives from, read from their headers.
QMap<QString, QStringList> clockPageAncestors()
{
    QMap<QString, QString> base;
    const QRegularExpression derives(R"re(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))re");
    ForEachSourceFile({"*.h"}, [&](const QString &path, const QString &code) {
        if (!path.contains("/clock/pages/"))
            return;
        auto it = derives.globalMatch(code);
        while (it.hasNext()) {
            const auto m = it.next();
            base.insert(m.captured(1), m.captured(2));
        }
    });
    // A series' page is named after it; the classes between it and the page base are shared parts.
    const QRegularExpression seriesPage(R"re(^VN48\w+PLL$)re");
    QMap<QString, QStringList> ancestors;
    for (auto it = base.cbegin(); it != base.cend(); ++it) {
        QStringList line{it.key()};
        for (QString up = it.value(); !up.isEmpty() && !line.contains(up); up = base.value(up))
            line << up;
        if (seriesPage.match(it.key()).hasMatch() && it.key() != "VN48MCUPLL" && line.contains("VN48MCUPLL"))
            ancestors.insert(it.key(), line);
    }
    return ancestors;
}

// The FreeRTOS object tables, each with the table base whose texts it shows as its own. The
// heap-usage tab derives from that base too, but has no object columns and shows none of them.
QMap<QString, QStringList> freeRtosTablePages()
{
    QMap<QString, QStringList> pages;
    const QRegularExpression derives(R"re(\bclass\s+(\w+)\s*:\s*public\s+FreeRTOSTablePage\b)re");
    ForEachSourceFile({"*.h"}, [&](const QString &, const QString &code) {
        for (auto it = derives.globalMatch(code); it.hasNext();) {
            const QString page = it.next().captured(1);
            if (page != QLatin1String("FreeRTOS_HeapUsage_Config"))
                pages.insert(page, {page, "FreeRTOSTablePage"});
        }
    });
    return pages;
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

    // What a message box or file dialog shows has its Chinese form: its title is a translated text
    // (never a literal), a page's texts are translated in the context of every page that shows them
    // (a clock page's or a FreeRTOS table's messages are looked up under its own class), and a
    // text looked up in a context of its own is in that context.
    void everyTitleAndTextOfABoxOrDialogIsTranslated()
    {
        QStringList problems;
        const Catalogue zh = readTs("tr_zh.ts", &problems);
        const auto translatedCall = [](const QString &arg) {
            return !arg.startsWith('"') && !arg.startsWith("QStringLiteral") && !arg.startsWith("QLatin1String")
                   && !arg.startsWith("QString(\"") && !arg.isEmpty();
        };
        const QRegularExpression boxCall(R"re(\b(ask|saveFileName|openFileName|existingDirectory|setWindowTitle)\s*\()re");
        const QRegularExpression pageText(R"re(\bPageText\(\s*"((?:[^"\\]|\\.)*)"\s*\))re");
        const QRegularExpression ownContext(
            R"re(\b(?:QCoreApplication::translate|QT_TRANSLATE_NOOP)\(\s*"(\w+)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\))re");
        QMap<QString, QStringList> pages = clockPageAncestors();
        QVERIFY2(pages.size() >= 23, qPrintable(QStringList(pages.keys()).join(" ")));
        const QMap<QString, QStringList> tables = freeRtosTablePages();
        QVERIFY2(tables.size() == 8, qPrintable(QStringList(tables.keys()).join(" ")));
        for (auto table = tables.cbegin(); table != tables.cend(); ++table)
            pages.insert(table.key(), table.value());
        int titles = 0;
        int pageTexts = 0;
        ForEachSourceFile({"*.cpp"}, [&](const QString &path, const QString &code) {
            const QString file = QFileInfo(path).fileName();
            for (auto it = boxCall.globalMatch(code); it.hasNext();) {
                const auto m = it.next();
                const QStringList args = callArguments(code, m.capturedEnd() - 1);
                const QString kind = m.captured(1);
                // ask(parent, kind, title, ...); the dialogs' caption follows the parent.
                const int at = kind == "ask" ? 2 : kind == "setWindowTitle" ? 0 : 1;
                if (args.size() <= at || (kind == "ask" && args.size() < 4))
                    continue;
                const QString title = args.at(at);
                ++titles;
                // The program's name is no text to translate.
                if (!translatedCall(title) && !title.contains("VN48 Forge Board"))
                    problems << file + ": " + kind + " with the title " + title;
            }
            QString context = fileContext(code, QFileInfo(path).completeBaseName());
            for (auto it = pageText.globalMatch(code); it.hasNext();) {
                const auto m = it.next();
                const QString text = unescape(m.captured(1));
                ++pageTexts;
                for (auto page = pages.cbegin(); page != pages.cend(); ++page)
                    if (page.value().contains(context) && !zh.value(page.key()).contains(text))
                        problems << page.key() + " \"" + text + "\" (shown by " + file + ")";
            }
            for (auto it = ownContext.globalMatch(code); it.hasNext();) {
                const auto m = it.next();
                if (!zh.value(m.captured(1)).contains(unescape(m.captured(2))))
                    problems << m.captured(1) + " \"" + unescape(m.captured(2)) + "\" (" + file + ")";
            }
        });
        QVERIFY(titles > 40 && pageTexts > 5);
        // The titles the service gives a box of each kind.
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        for (const char *kind : {"Information", "Warning", "Error", "Question"})
            if (chinese.translate("MessageService", kind).isEmpty())
                problems << QString("MessageService \"") + kind + "\"";
        QVERIFY2(problems.isEmpty(), qPrintable("Without a Chinese text:\n" + problems.join('\n')));
    }

    // The file dialogs the program opens are the toolkit's own here; with the Chinese translation
    // their labels, buttons, lists, column headers, the kinds of the files they list and the
    // boxes they ask with read in Chinese too, in every mode in use.
    void fileDialogsSpeakTheInterfaceLanguage()
    {
        QTranslator chinese;
        QVERIFY(chinese.load(":/image/tr_zh.qm"));
        QCoreApplication::installTranslator(&chinese);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir("code"));
        for (const char *name : {"report.pdf", "notes"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QRegularExpression english("[A-Za-z]{2,}");
        QStringList problems;
        // Each mode with the name that makes the dialog ask before it closes.
        const QList<std::tuple<QFileDialog::AcceptMode, QFileDialog::FileMode, QString>> modes = {
            {QFileDialog::AcceptOpen, QFileDialog::ExistingFile, "missing.pdf"},
            {QFileDialog::AcceptSave, QFileDialog::AnyFile, "report.pdf"},
            {QFileDialog::AcceptOpen, QFileDialog::Directory, "missing"}};
        for (const auto &mode : modes) {
            QFileDialog dialog(nullptr, QStringLiteral("\u4fdd\u5b58"), folder.path());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(std::get<0>(mode));
            dialog.setFileMode(std::get<1>(mode));
            dialog.setViewMode(QFileDialog::Detail);
            // As the program asks for a folder.
            dialog.setOption(QFileDialog::ShowDirsOnly, std::get<1>(mode) == QFileDialog::Directory);
            QStringList shown;
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                shown << label->text();
            for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
                shown << button->text() << button->toolTip();
            for (const QComboBox *box : dialog.findChildren<QComboBox *>())
                if (box->objectName() == QLatin1String("fileTypeCombo"))
                    for (int i = 0; i < box->count(); ++i)
                        shown << box->itemText(i);
            const QTreeView *list = dialog.findChild<QTreeView *>();
            QVERIFY(list);
            for (int c = 0; c < list->model()->columnCount(); ++c)
                shown << list->model()->headerData(c, Qt::Horizontal).toString();
            // The kinds in the list: the folder, the file with a suffix and the one without (a
            // directory dialog lists only the folder).
            const int listed = std::get<1>(mode) == QFileDialog::Directory ? 1 : 3;
            QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), listed);
            for (int row = 0; row < listed; ++row)
                shown << list->model()->index(row, 2, list->rootIndex()).data().toString();
            // The box the dialog asks with, read while it is open and then answered "No".
            dialog.selectFile(std::get<2>(mode));
            bool asked = false;
            QTimer::singleShot(0, &dialog, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                asked = true;
                shown << box->text();
                for (const QAbstractButton *button : box->buttons())
                    shown << button->text();
                box->done(QMessageBox::No);
            });
            static_cast<QDialog &>(dialog).accept();
            QVERIFY2(asked, qPrintable(std::get<2>(mode)));
            for (const QString &text : shown) {
                // The names of the files are no texts of the dialog.
                const QString words = QString(text).remove(folder.path()).remove(std::get<2>(mode)).remove("pdf");
                if (words.contains(english))
                    problems << QString::number(std::get<0>(mode)) + "/" + QString::number(std::get<1>(mode)) + ": "
                                    + text;
            }
        }
        QCoreApplication::removeTranslator(&chinese);
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable("In English:\n" + problems.join('\n')));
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
