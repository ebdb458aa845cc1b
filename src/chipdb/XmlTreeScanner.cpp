#include "XmlTreeScanner.h"

#include "XmlDocumentFile.h"

#include <QLatin1String>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The size of the character at p when it is one the full reader takes without a second
// thought: well-formed UTF-8 of an XML character, tab and line feed the only control
// characters. 0 for anything else: a carriage return is left to the full reader (it joins line
// ends and blanks attributes), and so are noncharacters and a byte order mark past the start.
int PlainCharacterSize(const uchar *p, const uchar *const end)
{
    const uchar c = *p;
    if (c < 0x80)
        return c < 0x20 && c != '\t' && c != '\n' ? 0 : 1;
    auto follows = [&](int i, uchar low, uchar high) { return p + i < end && p[i] >= low && p[i] <= high; };
    if (c >= 0xc2 && c <= 0xdf)
        return follows(1, 0x80, 0xbf) ? 2 : 0;
    if (c >= 0xe0 && c <= 0xef) {
        const uchar low = c == 0xe0 ? 0xa0 : 0x80;
        const uchar high = c == 0xed ? 0x9f : 0xbf;   // no surrogates
        if (!follows(1, low, high) || !follows(2, 0x80, 0xbf))
            return 0;
        const uint code = ((c & 0x0fu) << 12) | ((p[1] & 0x3fu) << 6) | (p[2] & 0x3fu);
        return (code >= 0xfdd0 && code <= 0xfdef) || code >= 0xfffe || code == 0xfeff ? 0 : 3;
    }
    if (c >= 0xf0 && c <= 0xf4) {
        const uchar low = c == 0xf0 ? 0x90 : 0x80;
        const uchar high = c == 0xf4 ? 0x8f : 0xbf;
        if (!follows(1, low, high) || !follows(2, 0x80, 0xbf) || !follows(3, 0x80, 0xbf))
            return 0;
        return (p[1] & 0x0f) == 0x0f && p[2] == 0xbf && p[3] >= 0xbe ? 0 : 4;   // U+xFFFE, U+xFFFF
    }
    return 0;
}

// How many bytes from p are known plain at once: the leading ASCII of a block, without
// control characters but tab and line feed. The block's size when all of it is; 0 when fewer
// bytes than a block are left.
int PlainAsciiPrefix(const uchar *p, const uchar *const end)
{
#if defined(__SSE2__)
    if (end - p < 16)
        return 0;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i allowed = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
    // Signed: bytes from 0x80 count as below a space too, and their high bit is set anyway.
    const __m128i control = _mm_andnot_si128(allowed, _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
    const int other = _mm_movemask_epi8(_mm_or_si128(v, control));
    return other == 0 ? 16 : __builtin_ctz(uint(other));
#else
    if (end - p < 8)
        return 0;
    const quint64 highBits = 0x8080808080808080ULL;
    const quint64 lift = 0x6060606060606060ULL;   // a byte >= 0x20 (and < 0x80) gains its high bit
    quint64 word;
    memcpy(&word, p, sizeof word);
    return (word & highBits) == 0 && ((word + lift) & highBits) == highBits ? 8 : 0;
#endif
}

// Every character of the file is plain (see PlainCharacterSize).
bool PlainCharacters(const uchar *p, const uchar *const end)
{
    while (p < end) {
        p += PlainAsciiPrefix(p, end);
        if (p == end)
            break;
        // One by one through a run of other characters (text in other scripts).
        do {
            const int size = PlainCharacterSize(p, end);
            if (size == 0)
                return false;
            p += size;
        } while (p < end && *p >= 0x80);
    }
    return true;
}

// What each byte is to the scan, looked up once per byte in its loops.
enum ByteClass : uchar {
    Blank = 1,
    NameStart = 2,
    NameChar = 4,
    SpecialInValue = 8,   // a reference, a blank to turn into a space, or a "<"
};

struct ByteClasses {
    uchar of[256] = {};
    constexpr ByteClasses()
    {
        of[uchar(' ')] = of[uchar('\t')] = of[uchar('\n')] = Blank;
        for (int c = 'a'; c <= 'z'; ++c)
            of[c] = of[c - 'a' + 'A'] = NameStart | NameChar;
        of[uchar('_')] = NameStart | NameChar;
        for (int c = '0'; c <= '9'; ++c)
            of[c] = NameChar;
        of[uchar('.')] = of[uchar('-')] = NameChar;
        of[uchar('&')] = of[uchar('<')] = SpecialInValue;
        of[uchar('\t')] |= SpecialInValue;
        of[uchar('\n')] |= SpecialInValue;
    }
};

constexpr ByteClasses byteClasses;

bool Is(char c, ByteClass kind)
{
    return byteClasses.of[uchar(c)] & kind;
}

bool IsBlank(char c)
{
    return Is(c, Blank);
}

bool IsNameStart(char c)
{
    return Is(c, NameStart);
}

bool IsNameChar(char c)
{
    return Is(c, NameChar);
}

bool IsXmlCharacter(uint code)
{
    return code == 0x9 || code == 0xa || code == 0xd || (code >= 0x20 && code <= 0xd7ff)
           || (code >= 0xe000 && code <= 0xfffd && !(code >= 0xfdd0 && code <= 0xfdef))
           || (code >= 0x10000 && code <= 0x10ffff && (code & 0xfffe) != 0xfffe);
}

void AppendUtf8(QByteArray &out, uint code)
{
    if (code < 0x80) {
        out.append(char(code));
    } else if (code < 0x800) {
        out.append(char(0xc0 | (code >> 6)));
        out.append(char(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
        out.append(char(0xe0 | (code >> 12)));
        out.append(char(0x80 | ((code >> 6) & 0x3f)));
        out.append(char(0x80 | (code & 0x3f)));
    } else {
        out.append(char(0xf0 | (code >> 18)));
        out.append(char(0x80 | ((code >> 12) & 0x3f)));
        out.append(char(0x80 | ((code >> 6) & 0x3f)));
        out.append(char(0x80 | (code & 0x3f)));
    }
}

// The character a reference between "&" and ";" stands for: one of the five predefined
// entities or a character reference ("&#65;", "&#x41;"). False for anything else.
bool Reference(const char *from, const char *to, uint *code)
{
    const QLatin1String name(from, int(to - from));
    if (name == QLatin1String("lt"))
        *code = '<';
    else if (name == QLatin1String("gt"))
        *code = '>';
    else if (name == QLatin1String("amp"))
        *code = '&';
    else if (name == QLatin1String("apos"))
        *code = '\'';
    else if (name == QLatin1String("quot"))
        *code = '"';
    else if (name.size() < 2 || name.at(0) != QLatin1Char('#'))
        return false;
    else {
        const bool hex = name.at(1) == QLatin1Char('x');
        const char *q = from + (hex ? 2 : 1);
        if (q == to)
            return false;
        uint value = 0;
        for (; q < to; ++q) {
            const char c = *q;
            uint digit;
            if (c >= '0' && c <= '9')
                digit = uint(c - '0');
            else if (hex && c >= 'a' && c <= 'f')
                digit = uint(c - 'a' + 10);
            else if (hex && c >= 'A' && c <= 'F')
                digit = uint(c - 'A' + 10);
            else
                return false;
            value = value * (hex ? 16 : 10) + digit;
            if (value > 0x10ffff)
                return false;
        }
        if (!IsXmlCharacter(value))
            return false;
        *code = value;
    }
    return true;
}

// The text of [from, to) with its references resolved; in an attribute value a literal tab
// or line feed is a space (a referenced one stays). False at a bad reference or a "<" in it.
// `plainText` makes the string of text that needs no change: the caller shares repeated ones.
// `documentDiffers` is set at what the document reader reads otherwise: such a tab or line feed
// (it keeps them) and a reference beyond 16 bits (it drops the high bits).
template <typename PlainText>
bool Decode(const char *from, const char *to, bool attribute, QString *out, PlainText plainText, bool *documentDiffers)
{
    QByteArray bytes;
    bool plain = true;
    const char *run = from;
    for (const char *q = from; q < to;) {
        const char c = *q;
        if (!Is(c, SpecialInValue)) {
            ++q;
        } else if (c == '&') {
            const void *semicolon = memchr(q, ';', size_t(to - q));
            uint code = 0;
            if (!semicolon || !Reference(q + 1, static_cast<const char *>(semicolon), &code))
                return false;
            if (code > 0xffff)
                *documentDiffers = true;
            if (plain) {
                bytes.reserve(int(to - from));
                plain = false;
            }
            bytes.append(run, int(q - run));
            AppendUtf8(bytes, code);
            q = static_cast<const char *>(semicolon) + 1;
            run = q;
        } else if (attribute && (c == '\t' || c == '\n')) {
            *documentDiffers = true;
            if (plain) {
                bytes.reserve(int(to - from));
                plain = false;
            }
            bytes.append(run, int(q - run));
            bytes.append(' ');
            run = ++q;
        } else if (c == '<') {
            return false;
        } else {
            ++q;   // a blank in text
        }
    }
    if (plain) {
        *out = plainText(from, to);
    } else {
        bytes.append(run, int(to - run));
        *out = QString::fromUtf8(bytes);
    }
    return true;
}

// Runs of bytes as keys (bytes that outlive the table): one entry per distinct run, found again
// by open addressing.
template <typename Value>
class BytesTable
{
public:
    // Room for about `expected` runs before the table grows.
    explicit BytesTable(size_t expected)
    {
        size_t size = 64;
        while (size < 2 * expected)
            size *= 2;
        m_slots.assign(size, Slot{});
        m_values.reserve(expected);
    }

    // FNV-1a over eight bytes at a time (the last eight overlapping the others), its bits then
    // mixed so that the low ones that pick the slot depend on every byte.
    static uint Hash(const char *from, const char *to)
    {
        const quint64 prime = 1099511628211ULL;
        quint64 hash = 14695981039346656037ULL ^ quint64(to - from);
        const char *p = from;
        if (to - p >= 8) {
            quint64 word;
            for (; to - p > 8; p += 8) {
                memcpy(&word, p, sizeof word);
                hash = (hash ^ word) * prime;
            }
            memcpy(&word, to - 8, sizeof word);
            hash = (hash ^ word) * prime;
        } else {
            for (; p < to; ++p)
                hash = (hash ^ uchar(*p)) * prime;
        }
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdULL;
        hash ^= hash >> 33;
        return uint(hash);
    }

    // The value kept for these bytes; null when there is none.
    const Value *Find(const char *from, const char *to, uint hash) const
    {
        const int size = int(to - from);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot &slot = m_slots[i];
            if (!slot.bytes)
                return nullptr;
            if (slot.hash == hash && slot.size == size && memcmp(slot.bytes, from, size_t(size)) == 0)
                return &m_values[slot.value];
        }
    }

    // Keeps `value` for bytes that have none yet; the reference lasts until the next insert.
    const Value &Insert(const char *from, const char *to, uint hash, Value value)
    {
        if (2 * (m_values.size() + 1) > m_slots.size())
            Grow();
        const size_t mask = m_slots.size() - 1;
        size_t i = hash & mask;
        while (m_slots[i].bytes)
            i = (i + 1) & mask;
        m_slots[i] = Slot{from, int(to - from), hash, m_values.size()};
        m_values.push_back(std::move(value));
        return m_values.back();
    }

private:
    struct Slot {
        const char *bytes;
        int size;
        uint hash;
        size_t value;   // index into m_values
    };

    void Grow()
    {
        std::vector<Slot> old(m_slots.size() * 2, Slot{});
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old) {
            if (!slot.bytes)
                continue;
            size_t i = slot.hash & mask;
            while (m_slots[i].bytes)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::vector<Value> m_values;
};

// The text of UTF-8 bytes; ASCII, the most of them, is widened directly.
QString TextOf(const char *from, const char *to)
{
    const int size = int(to - from);
    for (const char *p = from; p < to; ++p)
        if (uchar(*p) >= 0x80)
            return QString::fromUtf8(from, size);
    return QString::fromLatin1(from, size);
}

// The first byte of [p, end) that ends a plain attribute value: the quote, or what Decode must
// handle ("&", "<", a tab or line feed). `end` when there is none.
const char *PlainValueEnd(const char *p, const char *const end, char quote)
{
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8(quote);
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quotes), _mm_cmpeq_epi8(v, amp)),
                                          _mm_or_si128(_mm_cmpeq_epi8(v, lt),
                                                       _mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf))));
        const int mask = _mm_movemask_epi8(hits);
        if (mask)
            return p + __builtin_ctz(uint(mask));
    }
#endif
    for (; p < end; ++p)
        if (*p == quote || Is(*p, SpecialInValue))
            return p;
    return end;
}

// A start tag as read from the bytes between its "<" and its ">".
struct ReadTag {
    QString tagName;
    int nameSize = 0;
    QVector<XmlAttribute> attributes;
    bool documentDiffers = false;   // see Decode
};

} // namespace

// The strings and read start tags of a scan: its own, keyed by the file's bytes, or a cache's,
// kept across files and keyed by copies of those bytes.
struct XmlScanCache::Tables {
    Tables(size_t strings, size_t tags, bool copyKeys)
        : strings(strings), tags(tags), copyKeys(copyKeys)
    {
    }

    // Bytes to key a table with: the given ones, or a copy that lasts as long as the tables.
    const char *Key(const char *from, const char *to)
    {
        if (!copyKeys)
            return from;
        const size_t size = size_t(to - from);
        if (!next || size > left) {
            const size_t blockSize = std::max<size_t>(size, 64 * 1024);
            blocks.emplace_back(new char[blockSize]);
            next = blocks.back().get();
            left = blockSize;
        }
        char *const key = next;
        memcpy(key, from, size);
        next += size;
        left -= size;
        return key;
    }

    BytesTable<QString> strings;
    BytesTable<ReadTag> tags;
    const bool copyKeys;
    std::vector<std::unique_ptr<char[]>> blocks;
    char *next = nullptr;
    size_t left = 0;
};

XmlScanCache::XmlScanCache() : m_tables(new Tables(4096, 2048, true)) {}

XmlScanCache::~XmlScanCache() = default;

namespace {

class Scanner
{
public:
    Scanner(const char *begin, const char *end, XmlScanCache::Tables &tables)
        : m_p(begin), m_end(end), m_tables(tables), m_hasReferences(memchr(begin, '&', size_t(end - begin)) != nullptr)
    {
    }

    // Whether the file holds what the document reader reads otherwise (see Decode).
    bool DocumentDiffers() const { return m_documentDiffers; }

    bool Run(XmlElementNode *root)
    {
        if (!Declaration())
            return false;
        // Before the root element: blanks and comments.
        for (;;) {
            SkipBlanks();
            if (At("<!--")) {
                if (!Comment())
                    return false;
            } else if (m_p + 1 < m_end && *m_p == '<' && IsNameStart(m_p[1])) {
                break;
            } else {
                return false;
            }
        }
        m_open.reserve(16);
        XmlElementNode tree;
        bool closed = false;
        while (!closed) {
            const void *lt = memchr(m_p, '<', size_t(m_end - m_p));
            if (!lt)
                return false;
            const char *const tag = static_cast<const char *>(lt);
            if (tag > m_p && m_depth > 0 && !Text(m_p, tag))
                return false;
            m_p = tag;
            if (m_p + 1 >= m_end)
                return false;
            const char next = m_p[1];
            if (next == '/') {
                if (!EndTag())
                    return false;
                Close(&tree, &closed);
            } else if (next == '!') {
                if (!At("<!--") || !Comment())
                    return false;
                if (m_depth > 0) {
                    Innermost().children.emplace_back();
                    Innermost().lastWasText = false;
                }
            } else {
                bool selfClosed = false;
                if (!StartTag(&selfClosed))
                    return false;
                if (selfClosed)
                    Close(&tree, &closed);
                else if (m_depth > size_t(MaxXmlDepth))
                    return false;
            }
        }
        // After it: blanks and comments again.
        for (;;) {
            SkipBlanks();
            if (m_p == m_end)
                break;
            if (!At("<!--") || !Comment())
                return false;
        }
        *root = std::move(tree);
        return true;
    }

private:
    // An element while its content is read. The slots of the stack are used again by the
    // elements that follow at the same depth, children buffer and all.
    struct Open {
        QString tagName;
        QVector<XmlAttribute> attributes;
        std::vector<XmlElementNode> children;
        QString text;              // text of its text children, for the leaf rule
        const char *name = nullptr;
        int nameSize = 0;
        bool hasElementChild = false;
        bool lastWasText = false;
    };

    Open &Innermost() { return m_open[m_depth - 1]; }

    bool At(const char *text) const
    {
        const size_t n = strlen(text);
        return size_t(m_end - m_p) >= n && memcmp(m_p, text, n) == 0;
    }

    bool SkipBlanks()
    {
        const char *const from = m_p;
        while (m_p < m_end && IsBlank(*m_p))
            ++m_p;
        return m_p > from;
    }

    // Past a name; false when none starts here.
    bool Name(const char **from)
    {
        if (m_p >= m_end || !IsNameStart(*m_p))
            return false;
        *from = m_p;
        while (m_p < m_end && IsNameChar(*m_p))
            ++m_p;
        // Names beginning with "xml" are reserved; let the full reader judge them.
        return !(m_p - *from >= 3 && (((*from)[0] | 0x20) == 'x') && (((*from)[1] | 0x20) == 'm')
                 && (((*from)[2] | 0x20) == 'l'));
    }

    // A quoted value after a name: blanks, "=", blanks, the value in either quote kind.
    bool Value(const char **from, const char **to)
    {
        SkipBlanks();
        if (m_p >= m_end || *m_p != '=')
            return false;
        ++m_p;
        SkipBlanks();
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const char quote = *m_p++;
        const void *close = memchr(m_p, quote, size_t(m_end - m_p));
        if (!close)
            return false;
        *from = m_p;
        *to = static_cast<const char *>(close);
        m_p = *to + 1;
        return true;
    }

    // An optional byte order mark and XML declaration of version 1.0 in UTF-8.
    bool Declaration()
    {
        if (At("\xef\xbb\xbf"))
            m_p += 3;
        if (!At("<?xml") || m_p + 5 >= m_end || !IsBlank(m_p[5]))
            return true;
        m_p += 5;
        auto pseudoAttribute = [this](const char *name, const char **from, const char **to) {
            const size_t n = strlen(name);
            if (size_t(m_end - m_p) < n || memcmp(m_p, name, n) != 0)
                return false;
            m_p += n;
            return Value(from, to);
        };
        auto is = [](const char *from, const char *to, const char *text) {
            return size_t(to - from) == strlen(text) && qstrnicmp(from, text, uint(to - from)) == 0;
        };
        const char *from = nullptr;
        const char *to = nullptr;
        SkipBlanks();
        if (!pseudoAttribute("version", &from, &to) || QLatin1String(from, int(to - from)) != QLatin1String("1.0"))
            return false;
        bool blank = SkipBlanks();
        if (blank && pseudoAttribute("encoding", &from, &to)) {
            if (!is(from, to, "UTF-8"))
                return false;
            blank = SkipBlanks();
        }
        if (blank && pseudoAttribute("standalone", &from, &to)) {
            if (!is(from, to, "yes") && !is(from, to, "no"))
                return false;
            SkipBlanks();
        }
        if (!At("?>"))
            return false;
        m_p += 2;
        return true;
    }

    // At "<!--": past the comment. "--" may not stand in it.
    bool Comment()
    {
        const char *q = m_p + 4;
        for (;;) {
            const void *dash = memchr(q, '-', size_t(m_end - q));
            if (!dash)
                return false;
            q = static_cast<const char *>(dash);
            if (q + 1 < m_end && q[1] == '-')
                break;
            ++q;
        }
        if (q + 2 >= m_end || q[2] != '>')
            return false;
        m_p = q + 3;
        return true;
    }

    // One shared string for each distinct run of bytes: names and most values repeat all
    // through a file.
    const QString &Intern(const char *from, const char *to)
    {
        BytesTable<QString> &strings = m_tables.strings;
        const uint hash = strings.Hash(from, to);
        if (const QString *found = strings.Find(from, to, hash))
            return *found;
        const char *const key = m_tables.Key(from, to);
        return strings.Insert(key, key + (to - from), hash, TextOf(from, to));
    }

    bool DecodeShared(const char *from, const char *to, bool attribute, QString *out)
    {
        return Decode(
            from, to, attribute, out, [this](const char *f, const char *t) { return Intern(f, t); }, &m_documentDiffers);
    }

    // At the quote of an attribute value: past the value, its text in `out`.
    bool QuotedValue(QString *out)
    {
        const char quote = *m_p++;
        const char *const from = m_p;
        const char *const stop = PlainValueEnd(from, m_end, quote);
        if (stop < m_end && *stop == quote) {
            *out = Intern(from, stop);
            m_p = stop + 1;
            return true;
        }
        const void *close = memchr(stop, quote, size_t(m_end - stop));
        if (!close)
            return false;
        m_p = static_cast<const char *>(close) + 1;
        return DecodeShared(from, static_cast<const char *>(close), true, out);
    }

    // The characters between two pieces of markup inside an element. Blanks alone are
    // dropped; a reference makes the text more than blanks.
    bool Text(const char *from, const char *to)
    {
        const char *q = from;
        while (q < to && IsBlank(*q))
            ++q;
        if (q == to)
            return true;
        for (const char *gt = q; (gt = static_cast<const char *>(memchr(gt, '>', size_t(to - gt)))) != nullptr; ++gt)
            if (gt - from >= 2 && gt[-1] == ']' && gt[-2] == ']')
                return false;
        QString text;
        if (!m_hasReferences)
            text = Intern(from, to);   // no reference to resolve, and "<" ends it
        else if (!DecodeShared(from, to, false, &text))
            return false;
        Open &open = Innermost();
        if (!open.lastWasText)
            open.children.emplace_back();
        open.text += text;
        open.lastWasText = true;
        return true;
    }

    // At "<" and a name: the start tag, its name and attributes up to its end ("/>" or ">").
    // Equal runs of bytes here read alike, so a repeated tag is read once.
    bool StartTag(bool *selfClosed)
    {
        const char *const from = ++m_p;
        if (m_depth > 0) {
            Innermost().hasElementChild = true;
            Innermost().lastWasText = false;
        }
        if (m_depth == m_open.size())
            m_open.emplace_back();
        Open &open = m_open[m_depth++];
        open.name = from;
        open.hasElementChild = false;
        open.lastWasText = false;
        const void *gt = memchr(from, '>', size_t(m_end - from));
        if (!gt)
            return false;
        // A ">" inside a value is no tag end; such a tag never matches a kept run, as each
        // kept run was read to its end.
        const char *const to = static_cast<const char *>(gt);
        BytesTable<ReadTag> &tags = m_tables.tags;
        const uint hash = tags.Hash(from, to);
        if (const ReadTag *known = tags.Find(from, to, hash)) {
            open.nameSize = known->nameSize;
            open.tagName = known->tagName;
            open.attributes = known->attributes;
            m_documentDiffers |= known->documentDiffers;
            *selfClosed = to[-1] == '/';
            m_p = to + 1;
            return true;
        }
        const char *name = nullptr;
        if (!Name(&name))
            return false;
        ReadTag read;
        read.nameSize = int(m_p - name);
        read.tagName = Intern(name, m_p);
        // Whether these bytes read otherwise in the document, kept with them.
        const bool documentDiffered = m_documentDiffers;
        m_documentDiffers = false;
        m_attributes.clear();
        for (;;) {
            const bool blank = SkipBlanks();
            if (m_p >= m_end)
                return false;
            if (*m_p == '>') {
                ++m_p;
                break;
            }
            if (*m_p == '/') {
                if (m_p + 1 >= m_end || m_p[1] != '>')
                    return false;
                m_p += 2;
                *selfClosed = true;
                break;
            }
            const char *attributeName = nullptr;
            if (!blank || !Name(&attributeName))
                return false;
            XmlAttribute attribute{Intern(attributeName, m_p), QString()};
            SkipBlanks();
            if (m_p >= m_end || *m_p != '=')
                return false;
            ++m_p;
            SkipBlanks();
            if (m_p >= m_end || (*m_p != '"' && *m_p != '\'') || !QuotedValue(&attribute.value))
                return false;
            // Equal names are one shared string.
            for (const XmlAttribute &a : m_attributes)
                if (a.name.constData() == attribute.name.constData())
                    return false;
            m_attributes.push_back(std::move(attribute));
        }
        read.documentDiffers = m_documentDiffers;
        m_documentDiffers |= documentDiffered;
        if (!m_attributes.empty()) {
            read.attributes.reserve(int(m_attributes.size()));
            for (XmlAttribute &a : m_attributes)
                read.attributes.append(std::move(a));
        }
        open.nameSize = read.nameSize;
        open.tagName = read.tagName;
        open.attributes = read.attributes;
        if (m_p - 1 == to) {
            const char *const key = m_tables.Key(from, to);
            tags.Insert(key, key + (to - from), hash, std::move(read));
        }
        return true;
    }

    // At "</": the end tag of the innermost open element.
    bool EndTag()
    {
        if (m_depth == 0)
            return false;
        const Open &open = Innermost();
        const char *name = m_p + 2;
        if (m_end - name <= open.nameSize || memcmp(name, open.name, size_t(open.nameSize)) != 0
            || IsNameChar(name[open.nameSize]))
            return false;
        m_p = name + open.nameSize;
        SkipBlanks();
        if (m_p >= m_end || *m_p != '>')
            return false;
        ++m_p;
        return true;
    }

    // The innermost element is complete: into its parent, or the root when it is the last.
    void Close(XmlElementNode *tree, bool *closedRoot)
    {
        Open &closing = m_open[--m_depth];
        *closedRoot = m_depth == 0;
        XmlElementNode &node = *closedRoot ? *tree : Innermost().children.emplace_back();
        node.tagName = std::move(closing.tagName);
        node.attributes = std::move(closing.attributes);
        if (closing.children.size() == 1 && !closing.hasElementChild && node.attributes.isEmpty()) {
            node.text = std::move(closing.text);
        } else if (!closing.children.empty()) {
            node.children.reserve(int(closing.children.size()));
            for (XmlElementNode &child : closing.children)
                node.children.append(std::move(child));
        }
        closing.children.clear();
        closing.text = QString();
    }

    const char *m_p;
    const char *const m_end;
    std::vector<Open> m_open;
    size_t m_depth = 0;
    XmlScanCache::Tables &m_tables;
    std::vector<XmlAttribute> m_attributes;          // of the start tag being read
    const bool m_hasReferences;                      // an "&" anywhere in the file
    bool m_documentDiffers = false;
};

} // namespace

bool ScanXmlElementTree(const QByteArray &bytes, XmlElementNode *root)
{
    bool documentDiffers = false;
    return ScanXmlElementTree(bytes, root, &documentDiffers);
}

namespace {

bool Scan(const QByteArray &bytes, XmlElementNode *root, bool *documentDiffers, XmlScanCache *cache)
{
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    const bool bom = bytes.startsWith("\xef\xbb\xbf");
    if (!PlainCharacters(reinterpret_cast<const uchar *>(begin + (bom ? 3 : 0)), reinterpret_cast<const uchar *>(end)))
        return false;
    std::unique_ptr<XmlScanCache::Tables> own;
    if (!cache)
        own.reset(new XmlScanCache::Tables(size_t(bytes.size()) / 128, size_t(bytes.size()) / 256, false));
    Scanner scanner(begin, end, cache ? cache->tables() : *own);
    if (!scanner.Run(root))
        return false;
    *documentDiffers = scanner.DocumentDiffers();
    return true;
}

} // namespace

bool ScanXmlElementTree(const QByteArray &bytes, XmlElementNode *root, bool *documentDiffers)
{
    return Scan(bytes, root, documentDiffers, nullptr);
}

bool ScanXmlElementTree(const QByteArray &bytes, XmlElementNode *root, XmlScanCache *cache)
{
    bool documentDiffers = false;
    return Scan(bytes, root, &documentDiffers, cache);
}
