#pragma once

#include "services/FileProblem.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>
#include <QStringList>

#include "XmlElementNode.h"

#include <functional>
#include <memory>

// Limits of every reader of an XML file, far above any real file: a bigger or deeper file is
// damaged or hostile, and a document is never built from it (deep nesting would exhaust the
// stack inside the parser).
const qint64 MaxXmlFileBytes = 16 * 1024 * 1024;
const int MaxXmlDepth = 64;
// The program's own small files, the settings and the recent designs list: real ones hold a few
// paths (under 10 KB), and every setting read parses the whole settings file.
const qint64 MaxSettingsFileBytes = 1024 * 1024;
// A setting's value, or a recent design's path: a path is at most 4,096 bytes on any system.
const int MaxSettingValueChars = 16 * 1024;

// Reads a file for an XML reader and checks it in one pass before anything is built from it:
// its size, the nesting of its elements and no document type declaration. The bytes are given
// back in `bytes`; the problem is None when the file may be parsed (well-formedness is the
// parser's to judge).
FileProblem ReadCheckedXmlFile(const QString &path, QByteArray *bytes, qint64 maxBytes = MaxXmlFileBytes);

// Reads and parses a whole XML file (no namespace processing). False, with `doc` unchanged,
// when the file cannot be opened, is refused by the check above or is not well-formed; the
// reason then goes to `problem`. Within an XmlReadScope a file is parsed once: callers only
// read the document.
bool LoadXmlDocument(const QString &path, QDomDocument *doc, FileProblem *problem = nullptr);

// The same, keeping the text of leaf elements exactly, blanks-only text included (a setting
// of one space stays one space). Line-breaking blanks beside child elements and comments
// (indentation) are dropped as the plain reader drops them, so a document written back is
// formatted as before. Never shared: the caller may change the document. A file over maxBytes is
// refused as too large.
bool LoadXmlDocumentKeepingLeafText(const QString &path, QDomDocument *doc, FileProblem *problem = nullptr,
                                    qint64 maxBytes = MaxXmlFileBytes);
// The parse of that reader, of bytes already read (and checked); false, with the line of the
// fault, when they are not well-formed.
bool ParseXmlKeepingLeafText(const QByteArray &bytes, QDomDocument *doc, int *errorLine = nullptr);

// The element tree of an XML file built in one streaming pass, the tree the document route
// gives: blanks-only text dropped, the lone text child of an element without attributes as its
// text, every other non-element child (text, comment, processing instruction) as an empty
// node. Attributes in file order. Same refusals as LoadXmlDocument; shared within a scope.
bool LoadXmlElementTree(const QString &path, XmlElementNode *root, FileProblem *problem = nullptr);

// The tree of bytes given by ReadCheckedXmlFile, built by the general streaming reader alone:
// what LoadXmlElementTree falls back on for a file its quick scan does not read, and the
// tree that scan must give.
bool ReadXmlElementTreeByStreamReader(const QByteArray &bytes, XmlElementNode *root, FileProblem *problem = nullptr);

// One operation (opening a design, building one): while a scope lives on this thread, what is
// made from a file is made once, however many readers ask for it. A changed file (size or
// time) is read again. Scopes nest; the outermost one ends the sharing.
class XmlReadScope
{
public:
    XmlReadScope();
    ~XmlReadScope();
    XmlReadScope(const XmlReadScope &) = delete;
    XmlReadScope &operator=(const XmlReadScope &) = delete;

    // `make` runs for the first asker of (kind, file) in the scope; without a scope, every time.
    template <typename T>
    static T Once(const QString &kind, const QString &path, const std::function<T()> &make)
    {
        std::shared_ptr<void> *slot = Slot(kind, path);
        if (!slot)
            return make();
        if (!*slot)
            *slot = std::make_shared<T>(make());
        return *std::static_pointer_cast<T>(*slot);
    }

    // Within a scope on this thread: the element trees of these files are read on another thread
    // meanwhile, in this order, and LoadXmlElementTree of one of them in the scope takes that tree
    // (waiting for it if need be) instead of reading the file. The reading stops when the outermost
    // scope ends. Without a scope, nothing is read ahead.
    // `first`, when given, runs on that thread before the files are read (outside its scope), or
    // here when no thread reads: it runs once in every case, also when the reading stops early.
    static void ReadTreesAhead(const QStringList &paths, const std::function<void()> &first = {});

private:
    static std::shared_ptr<void> *Slot(const QString &kind, const QString &path);
};

// True when every character of `text` may stand in an XML 1.0 document. Control characters
// other than tab, line feed and carriage return, U+FFFE, U+FFFF and unpaired surrogates may not,
// not even as character references.
bool CanXmlCarry(const QString &text);

// First child element of `parent` whose tag name is exactly `tagName`; a null element when none.
QDomElement FirstChildElementNamed(const QDomNode &parent, const QString &tagName);

// The group of a chip database file: the first element child of the document element that
// carries the attribute "term" with exactly this value. A null element when there is none.
QDomElement FindTermGroup(const QDomDocument &doc, const QString &term);
// The same, reading the file first; a null element when it cannot be read either.
QDomElement FindTermGroup(const QString &path, const QString &term);
