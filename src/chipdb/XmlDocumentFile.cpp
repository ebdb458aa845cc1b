#include "XmlDocumentFile.h"

#include "XmlTreeScanner.h"
#include "services/HeapPages.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVector>
#include <QXmlInputSource>
#include <QXmlSimpleReader>
#include <QXmlStreamReader>
#include <qplatformdefs.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// An element that holds elements, comments or processing instructions is written with
// indentation around them.
bool HasMarkupChild(const QDomNode &node)
{
    for (QDomNode n = node.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() || n.isComment() || n.isProcessingInstruction())
            return true;
    return false;
}

// Blanks-only text that breaks a line beside such children is that indentation; leaf text
// is the data.
void DropIndentation(QDomNode node)
{
    const bool indented = HasMarkupChild(node);
    QDomNode child = node.firstChild();
    while (!child.isNull()) {
        const QDomNode next = child.nextSibling();
        if (child.isElement())
            DropIndentation(child);
        else if (indented && child.isText() && !child.isCDATASection() && child.nodeValue().contains(QLatin1Char('\n'))
                 && child.nodeValue().trimmed().isEmpty())
            node.removeChild(child);
        child = next;
    }
}

int LineAt(const QByteArray &bytes, int index)
{
    return 1 + int(std::count(bytes.constBegin(), bytes.constBegin() + index, '\n'));
}

// The nesting of the elements and a document type declaration, found by a plain scan of the
// markup. Well-formedness is the parser's to judge: any text that the scan might take for a
// start tag only makes it count deeper, never less deep.
FileProblem CheckMarkup(const QByteArray &bytes)
{
    // memchr and memcmp over the bytes: this pass comes before every parse of every file.
    const char *const data = bytes.constData();
    const char *const end = data + bytes.size();
    auto at = [&](const char *p, const char *text) {
        const size_t n = qstrlen(text);
        return size_t(end - p) >= n && memcmp(p, text, n) == 0;
    };
    auto past = [&](const char *from, const char *text) {
        const int found = bytes.indexOf(text, int(from - data));
        return found < 0 ? end : data + found + qstrlen(text);
    };
    auto findBefore = [&](const char *from, const char *limit, char c) {
        const void *found = from < limit ? memchr(from, c, size_t(limit - from)) : nullptr;
        return found ? static_cast<const char *>(found) : limit;
    };
    auto find = [&](const char *from, char c) { return findBefore(from, end, c); };
    int depth = 0;
    const char *p = data;
    while ((p = find(p, '<')) < end) {
        const char *const open = p;
        const char next = open + 1 < end ? open[1] : '\0';
        if (at(open, "<!--")) {
            p = past(open + 4, "-->");
        } else if (at(open, "<![CDATA[")) {
            p = past(open + 9, "]]>");
        } else if (next == '?') {
            p = past(open + 2, "?>");
        } else if (next == '!') {
            return FileProblem(FileProblem::DocumentType, LineAt(bytes, int(open - data)));
        } else {
            // To the end of the tag; quoted attribute values may hold a ">".
            const char *q = open + 1;
            const char *close = find(q, '>');
            for (;;) {
                // Only up to the tag's end: a search to the end of the file for a quote kind
                // the tag lacks made the pass quadratic.
                const char *dq = findBefore(q, close, '"');
                const char *sq = findBefore(q, close, '\'');
                const char *quote = std::min(dq, sq);
                if (quote >= close)
                    break;
                q = find(quote + 1, *quote);
                if (q >= end)
                    break;
                ++q;
                if (q > close)
                    close = find(q, '>');
            }
            if (next == '/')
                --depth;
            else if (!(close < end && close[-1] == '/') && ++depth > MaxXmlDepth)
                return FileProblem(FileProblem::TooDeep, LineAt(bytes, int(open - data)));
            p = close < end ? close + 1 : end;
        }
    }
    return FileProblem();
}

struct ParsedXml {
    bool ok = false;
    QDomDocument doc;
    FileProblem problem;
};

ParsedXml ParseXmlFile(const QString &path)
{
    ParsedXml result;
    QByteArray bytes;
    result.problem = ReadCheckedXmlFile(path, &bytes);
    if (!result.problem.IsNone())
        return result;
    int line = 0;
    if (!result.doc.setContent(bytes, false, nullptr, &line)) {
        result.problem = FileProblem(FileProblem::Damaged, line);
        result.doc = QDomDocument();
        return result;
    }
    result.ok = true;
    return result;
}

struct ParsedTree {
    bool ok = false;
    XmlElementNode root;
    FileProblem problem;
};

// An element while its children are read.
struct OpenElement {
    XmlElementNode node;
    QString text;              // text of its text children, for the leaf rule
    bool hasElementChild = false;
    bool lastWasText = false;  // the reader may hand one text over in pieces
};

void CloseElement(std::vector<OpenElement> &stack, XmlElementNode *root)
{
    OpenElement closing = std::move(stack.back());
    stack.pop_back();
    XmlElementNode &node = closing.node;
    if (node.children.size() == 1 && !closing.hasElementChild && node.attributes.isEmpty()) {
        node.children.clear();
        node.text = closing.text;
    }
    if (stack.empty())
        *root = std::move(node);
    else
        stack.back().node.children.append(std::move(node));
}

// Tag and attribute names repeat all through a file: one shared string per name.
class NameTable
{
public:
    QString operator()(const QStringRef &name)
    {
        const auto found = m_names.constFind(QStringView(name));
        if (found != m_names.constEnd())
            return found.value();
        const QString owned = name.toString();
        m_names.insert(QStringView(owned), owned);   // the key views the shared value's characters
        return owned;
    }

private:
    QHash<QStringView, QString> m_names;
};

ParsedTree ParseTreeBytes(const QByteArray &bytes)
{
    ParsedTree result;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    std::vector<OpenElement> stack;
    NameTable names;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            OpenElement open;
            open.node.tagName = names(reader.qualifiedName());
            const QXmlStreamAttributes attributes = reader.attributes();
            open.node.attributes.reserve(attributes.size());
            for (const QXmlStreamAttribute &a : attributes)
                open.node.attributes.append(XmlAttribute{names(a.qualifiedName()), a.value().toString()});
            if (!stack.empty()) {
                stack.back().hasElementChild = true;
                stack.back().lastWasText = false;
            }
            stack.push_back(std::move(open));
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!stack.empty())
                CloseElement(stack, &result.root);
            break;
        case QXmlStreamReader::Characters:
            if (stack.empty() || (reader.isWhitespace() && !reader.isCDATA()))
                break;
            if (!stack.back().lastWasText || reader.isCDATA())
                stack.back().node.children.append(XmlElementNode());
            stack.back().text += reader.text();
            stack.back().lastWasText = !reader.isCDATA();
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            if (!stack.empty()) {
                stack.back().node.children.append(XmlElementNode());
                stack.back().lastWasText = false;
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        result.problem = FileProblem(FileProblem::Damaged, int(reader.lineNumber()));
        result.root = XmlElementNode();
        return result;
    }
    result.ok = true;
    return result;
}

bool Refused(const FileProblem &found, FileProblem *problem)
{
    if (problem)
        *problem = found;
    return false;
}

// What a scope's slot for (kind, file) is keyed by: a file changed meanwhile is another key.
QString ScopeKey(const QString &kind, const QString &path)
{
    const QFileInfo file(path);
    QString key = kind + QLatin1Char('\n') + file.absoluteFilePath() + QLatin1Char('\n');
#ifdef Q_OS_UNIX
    // The file's own times, as stat gives them: QFileInfo hands them over in local time, whose
    // conversions cost more than the rest of the key (an Open asks for some 300 keys).
    QT_STATBUF status;
    if (!path.startsWith(QLatin1Char(':')) && QT_STAT(QFile::encodeName(path).constData(), &status) == 0)
        return key + QString::number(qint64(status.st_size)) + QLatin1Char('\n')
               + QString::number(qint64(status.st_mtim.tv_sec)) + QLatin1Char('.')
               + QString::number(qint64(status.st_mtim.tv_nsec));
#endif
    return key + QString::number(file.size()) + QLatin1Char('\n')
           + QString::number(file.lastModified().toMSecsSinceEpoch());
}

ParsedTree ReadTreeOfFile(const QString &path);

// Element trees read on a thread of their own while the scope's thread does other work.
class TreesAhead
{
public:
    // paths and the "tree" keys they had when asked for
    TreesAhead(QVector<QPair<QString, QString>> files, std::function<void()> first)
    {
        for (const auto &file : qAsConst(files))
            m_waiting.insert(file.second);
        m_worker = std::thread([this, files, first] {
            if (first)
                first();
            Run(files);
            // The files' bytes and the reading's own work went in this thread's heap, where
            // nothing else reuses them: about 1.5 MB of a New.
            HeapPages::GiveBackFreedPages();
        });
    }
    ~TreesAhead()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_worker.join();
    }

    // The tree read ahead for `key`, once it is there; false for a key not read ahead.
    bool Take(const QString &key, ParsedTree *tree)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_waiting.contains(key); });
        const auto found = m_read.find(key);
        if (found == m_read.end())
            return false;
        *tree = found.value();
        m_read.erase(found);
        return true;
    }

private:
    void Run(const QVector<QPair<QString, QString>> &files);

    std::mutex m_mutex;
    std::condition_variable m_ready;
    QSet<QString> m_waiting;
    QHash<QString, ParsedTree> m_read;
    bool m_stop = false;
    std::thread m_worker;
};

// The scopes of this thread and what they keep.
struct ScopeStore {
    int depth = 0;
    QHash<QString, std::shared_ptr<void>> made;
    // Trees by the bytes they were read from, for files of one content under two names (the
    // descriptions of twin peripherals). Keyed by size, so that other files cost no comparison.
    QMultiHash<int, std::pair<QByteArray, ParsedTree>> treesBySize;
    // Names, values and start tags that stand in many of the files read.
    std::unique_ptr<XmlScanCache> scanCache;
    // Ended first when the scope ends: its thread keeps a store of its own.
    std::unique_ptr<TreesAhead> ahead;
};

ScopeStore &Store()
{
    static thread_local ScopeStore store;
    return store;
}

// The bytes of the file, within the size limit; not yet checked.
FileProblem ReadXmlFileBytes(const QString &path, QByteArray *bytes, qint64 maxBytes = MaxXmlFileBytes)
{
    maxBytes = qMin(maxBytes, MaxXmlFileBytes);
    if (path.isEmpty())   // no file, e.g. a description whose name was refused
        return FileProblem::NotFound;
    QFile file(path);
    if (file.size() > maxBytes)
        return FileProblem::TooLarge;
    if (!file.open(QIODevice::ReadOnly))
        return FileProblem::OfReading(path);
    // Read no further than the limit: a file may grow, or be no plain file at all. The buffer
    // follows what arrives; asking for the limit at once would hold 16 MB per file read.
    QByteArray read;
    read.reserve(int(qMin(file.size(), maxBytes) + 1));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = file.read(chunk, qMin<qint64>(sizeof chunk, maxBytes + 1 - read.size()));
        if (got <= 0)
            break;
        read.append(chunk, int(got));
        if (read.size() > maxBytes)
            return FileProblem::TooLarge;
    }
    *bytes = read;
    return FileProblem();
}

ParsedTree ParseTreeOfBytes(const QByteArray &bytes)
{
    ParsedTree tree;
    // The quick scan reads what our database is written in, and what it reads passes the
    // markup check (no document type, not too deep). Anything else, and every fault, goes
    // the full way: the check, then the streaming reader, which names the line.
    ScopeStore &store = Store();
    if (store.depth > 0) {
        if (!store.scanCache)
            store.scanCache.reset(new XmlScanCache);
        tree.ok = ScanXmlElementTree(bytes, &tree.root, store.scanCache.get());
    } else {
        tree.ok = ScanXmlElementTree(bytes, &tree.root);
    }
    if (tree.ok)
        return tree;
    tree.problem = CheckMarkup(bytes);
    if (tree.problem.IsNone())
        tree = ParseTreeBytes(bytes);
    return tree;
}

// Within a scope, the tree already read from the same bytes under another name; null when none.
const ParsedTree *TreeOfSameBytes(const QByteArray &bytes)
{
    const ScopeStore &store = Store();
    for (auto it = store.treesBySize.constFind(bytes.size()); it != store.treesBySize.constEnd() && it.key() == bytes.size();
         ++it)
        if (it.value().first == bytes)
            return &it.value().second;
    return nullptr;
}

ParsedTree ReadTreeOfFile(const QString &path)
{
    ParsedTree tree;
    QByteArray bytes;
    tree.problem = ReadXmlFileBytes(path, &bytes);
    if (!tree.problem.IsNone())
        return tree;
    if (const ParsedTree *same = TreeOfSameBytes(bytes))
        return *same;
    tree = ParseTreeOfBytes(bytes);
    if (Store().depth > 0)
        Store().treesBySize.insert(bytes.size(), {bytes, tree});
    return tree;
}

} // namespace

FileProblem ReadCheckedXmlFile(const QString &path, QByteArray *bytes, qint64 maxBytes)
{
    QByteArray read;
    FileProblem found = ReadXmlFileBytes(path, &read, maxBytes);
    if (found.IsNone())
        found = CheckMarkup(read);
    if (found.IsNone())
        *bytes = read;
    return found;
}

bool LoadXmlDocument(const QString &path, QDomDocument *doc, FileProblem *problem)
{
    const ParsedXml parsed = XmlReadScope::Once<ParsedXml>(QStringLiteral("dom"), path, [&path]() {
        return ParseXmlFile(path);
    });
    if (!parsed.ok)
        return Refused(parsed.problem, problem);
    *doc = parsed.doc;
    return true;
}

namespace {
void TreesAhead::Run(const QVector<QPair<QString, QString>> &files)
{
    // A scope of this thread's own: trees of one content under two names are read once here too.
    XmlReadScope scope;
    for (const auto &file : files) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                break;
        }
        ParsedTree tree = ReadTreeOfFile(file.first);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_read.insert(file.second, tree);
        m_waiting.remove(file.second);
        m_ready.notify_all();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.clear();
    m_ready.notify_all();
}
} // namespace

bool LoadXmlElementTree(const QString &path, XmlElementNode *root, FileProblem *problem)
{
    const ParsedTree parsed = XmlReadScope::Once<ParsedTree>(QStringLiteral("tree"), path, [&path]() {
        ParsedTree tree;
        TreesAhead *ahead = Store().ahead.get();
        if (ahead && ahead->Take(ScopeKey(QStringLiteral("tree"), path), &tree))
            return tree;
        return ReadTreeOfFile(path);
    });
    if (!parsed.ok)
        return Refused(parsed.problem, problem);
    *root = parsed.root;
    return true;
}

bool ReadXmlElementTreeByStreamReader(const QByteArray &bytes, XmlElementNode *root, FileProblem *problem)
{
    const ParsedTree parsed = ParseTreeBytes(bytes);
    if (!parsed.ok)
        return Refused(parsed.problem, problem);
    *root = parsed.root;
    return true;
}

bool ParseXmlKeepingLeafText(const QByteArray &bytes, QDomDocument *doc, int *errorLine)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QDomDocument parsed;
    int line = 0;
    // The plain setContent drops every blanks-only text; only the reader it is built on can
    // be told to keep them. The same reader and features otherwise, no namespace processing.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlInputSource source(&buffer);
    QXmlSimpleReader reader;
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
    reader.setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), true);
    const bool ok = parsed.setContent(&source, &reader, nullptr, &line);
    QT_WARNING_POP
    if (!ok) {
        if (errorLine)
            *errorLine = line;
        return false;
    }
    DropIndentation(parsed);
    *doc = parsed;
    return true;
}

bool LoadXmlDocumentKeepingLeafText(const QString &path, QDomDocument *doc, FileProblem *problem, qint64 maxBytes)
{
    QByteArray bytes;
    const FileProblem found = ReadCheckedXmlFile(path, &bytes, maxBytes);
    if (!found.IsNone())
        return Refused(found, problem);
    int line = 0;
    if (!ParseXmlKeepingLeafText(bytes, doc, &line))
        return Refused(FileProblem(FileProblem::Damaged, line), problem);
    return true;
}

XmlReadScope::XmlReadScope()
{
    ++Store().depth;
}

XmlReadScope::~XmlReadScope()
{
    if (--Store().depth == 0) {
        Store().ahead.reset();
        Store().made.clear();
        Store().treesBySize.clear();
        Store().scanCache.reset();
    }
}

std::shared_ptr<void> *XmlReadScope::Slot(const QString &kind, const QString &path)
{
    ScopeStore &store = Store();
    if (store.depth == 0)
        return nullptr;
    return &store.made[ScopeKey(kind, path)];
}

void XmlReadScope::ReadTreesAhead(const QStringList &paths, const std::function<void()> &first)
{
    ScopeStore &store = Store();
    if (store.depth == 0 || paths.isEmpty()) {
        if (first)
            first();
        return;
    }
    QVector<QPair<QString, QString>> files;
    QSet<QString> keys;
    for (const QString &path : paths) {
        const QString key = ScopeKey(QStringLiteral("tree"), path);
        if (!path.isEmpty() && !store.made.contains(key) && !keys.contains(key)) {
            keys.insert(key);
            files.append({path, key});
        }
    }
    // One reader ahead at a time: a second call ends the first one's reading (what it had not
    // read yet is read when asked for).
    store.ahead.reset();
    if (files.isEmpty()) {
        if (first)
            first();
        return;
    }
    try {
        store.ahead = std::make_unique<TreesAhead>(files, first);
    } catch (const std::system_error &) {
        // No thread to be had: every file is read when asked for, as without this.
        if (first)
            first();
    }
}

bool CanXmlCarry(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool allowed = u == 0x9 || u == 0xa || u == 0xd || (u >= 0x20 && u <= 0xd7ff)
                             || (u >= 0xe000 && u <= 0xfffd);
        if (!allowed)
            return false;
    }
    return true;
}

QDomElement FirstChildElementNamed(const QDomNode &parent, const QString &tagName)
{
    // Walk the nodes ourselves: the tag test must be exact whatever the node's prefix.
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.toElement().tagName() == tagName)
            return n.toElement();
    }
    return QDomElement();
}

QDomElement FindTermGroup(const QDomDocument &doc, const QString &term)
{
    const QString termAttribute = QStringLiteral("term");
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        if (e.hasAttribute(termAttribute) && e.attribute(termAttribute) == term)
            return e;
    }
    return QDomElement();
}

QDomElement FindTermGroup(const QString &path, const QString &term)
{
    QDomDocument doc;
    if (!LoadXmlDocument(path, &doc))
        return QDomElement();
    // The element keeps its document alive.
    return FindTermGroup(doc, term);
}
