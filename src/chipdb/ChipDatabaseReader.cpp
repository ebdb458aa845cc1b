/*
 * Turns the chip catalogue, device files, peripheral descriptions and the settings file from XML
 * into plain records, and writes settings back. Catalogue and device readers are layered: the path
 * form loads the file and hands it to a form that works on parsed input, and templates serve
 * QDomDocument and XmlElementNode alike. A catalogue parse can be started ahead on another thread;
 * CatalogueDocument takes it once and keeps it for the thread while a CatalogueScope is open. The
 * peripheral parsers take a loaded element tree and fill in the instance name while reading. A
 * missing group gives an empty list.
 */
#include "ChipDatabaseReader.h"

#include "DescriptionFile.h"
#include "TextRules.h"
#include "UiLanguage.h"
#include "XmlDocumentFile.h"
#include "XmlTreeScanner.h"
#include "services/AppPaths.h"
#include "services/SaveFileWhole.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>

namespace {

// Held by ParseRefMode for its whole call, so concurrent calls run one after the other.
QMutex refModeMutex;

// The language is asked at each call, so a record keeps the language of the moment it was read,
// and a later switch needs a fresh read. An empty Chinese text stays empty here, unlike in
// PickWithFallback.
QString Pick(const QString &english, const QString &chinese)
{
    return UiIsChinese() ? chinese : english;
}

// "true" in any letter case.
bool IsTrueAnyCase(const QString &value)
{
    return value.toLower() == QLatin1String("true");
}

// An absent AndFlag means "and"; a present one is true only for "true" in any letter case.
bool ReadAndFlag(const XmlElementNode &element)
{
    return !element.hasAttribute(QStringLiteral("AndFlag"))
           || IsTrueAnyCase(element.attribute(QStringLiteral("AndFlag")));
}

// Skips the text and comments between elements. A null parent gives an empty list, which is how a
// group missing from a document ends as an empty result in the readers below.
QList<QDomElement> ChildElements(const QDomElement &parent)
{
    QList<QDomElement> result;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        result.append(e);
    return result;
}

// The document as bytes in the encoding its declaration names (UTF-8 when it has none).
QByteArray SerializedDocument(const QDomDocument &doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    doc.save(stream, 4, QDomNode::EncodingFromDocument);
    // save() returns nothing, so the stream's status is the only sign of failure. It is asked
    // after the flush, because until then text may still sit in the stream's buffer. The empty
    // array returned on failure is refused by ReadsBackAs.
    stream.flush();
    return stream.status() == QTextStream::Ok ? bytes : QByteArray();
}

// What a reader takes from a document: every element's name and, for one without child
// elements, its text.
void CollectValues(const QDomElement &element, QStringList *values)
{
    // Names and texts are collected in document order, a parent before its children. Text comes
    // from leaf elements only: the indentation that saving puts between child elements would
    // otherwise make equal documents differ. Attributes and comments take no part in the
    // comparison.
    values->append(element.tagName());
    if (element.firstChildElement().isNull())
        values->append(element.text());
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        CollectValues(child, values);
}

// Whether the reader of the settings gets this document's values back from the bytes.
bool ReadsBackAs(const QByteArray &bytes, const QDomDocument &doc)
{
    QDomDocument read;
    if (bytes.isEmpty() || !ParseXmlKeepingLeafText(bytes, &read))
        return false;
    // A successful parse is not enough. A character the encoding cannot hold may come back as a
    // different one without any parse error, so the names and texts have to match as well.
    QStringList written;
    QStringList readBack;
    CollectValues(doc.documentElement(), &written);
    CollectValues(read.documentElement(), &readBack);
    return written == readBack;
}

// Writes the document through a save file, so a failed write leaves the old file whole. It is
// written in the encoding its declaration names as long as that reads back as written; else (a
// declaration naming an encoding that cannot hold a value, or one too long for the reader to find
// its encoding in) in UTF-8, declared so. A document that would not read back even so is not
// written.
bool SaveDocument(QDomDocument doc, const QString &path)
{
    QByteArray bytes = SerializedDocument(doc);
    if (!ReadsBackAs(bytes, doc)) {
        // QDomDocument copies share one tree, so although the parameter is taken by value, the new
        // declaration also shows in the caller's document.
        const QDomProcessingInstruction utf8 = doc.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
        // XML allows the declaration only at the very start and only once. An existing one is
        // therefore replaced, and a new one goes in front of the first node.
        const QDomNode first = doc.firstChild();
        if (first.isProcessingInstruction() && first.toProcessingInstruction().target() == QLatin1String("xml"))
            doc.replaceChild(utf8, first);
        else
            doc.insertBefore(utf8, first);
        bytes = SerializedDocument(doc);
        if (!ReadsBackAs(bytes, doc))
            return false;
    }
    // A file the readers would refuse for its size would lose every setting at the next start.
    if (bytes.size() > MaxSettingsFileBytes)
        return false;
    return SaveFileWhole(path, bytes);
}

// Makes `value` the whole text of a setting element; comments inside it stay.
void SetElementText(QDomElement element, const QString &value)
{
    // A leading text node is reused. A CDATA section also answers true to isText, so it is
    // excluded by name: the value then goes in front of it as ordinary text and the loop below
    // removes the section. In an empty element the reference node is null, and the new text
    // becomes the first child.
    QDomNode first = element.firstChild();
    if (first.isText() && !first.isCDATASection()) {
        first.setNodeValue(value);
        first = first.nextSibling();
    } else {
        element.insertBefore(element.ownerDocument().createTextNode(value), first);
    }
    // Anything else that carries text would be read back together with the value.
    while (!first.isNull()) {
        // Fetched before the removal, since a removed node no longer has siblings to go on from.
        QDomNode next = first.nextSibling();
        if (!first.isComment() && !first.isProcessingInstruction())
            element.removeChild(first);
        first = next;
    }
}

// ----- element tree helpers -----

// The children of a node with one tag, walked in place: readers look for one parameter among
// hundreds many times over, and a copied list of them cost a node allocation each.
class ChildrenTagged
{
public:
    using Nodes = QVector<XmlElementNode>;

    // Has just what a range-based for needs. The position is either a child with the wanted tag or
    // the end, because the constructor and the increment both finish with Skip; that is why
    // dereferencing checks nothing. With children A, B, A and tag A the loop visits the first and
    // the third.
    class Iterator
    {
    public:
        Iterator(Nodes::const_iterator at, Nodes::const_iterator end, const QString *tag)
            : m_at(at), m_end(end), m_tag(tag)
        {
            Skip();
        }
        const XmlElementNode &operator*() const { return *m_at; }
        Iterator &operator++()
        {
            ++m_at;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator &other) const { return m_at != other.m_at; }

    private:
        void Skip()
        {
            while (m_at != m_end && m_at->tagName != *m_tag)
                ++m_at;
        }
        Nodes::const_iterator m_at;
        Nodes::const_iterator m_end;
        // Points at the tag kept in the ChildrenTagged object, so an iterator must not outlive the
        // range it came from.
        const QString *m_tag;
    };

    // The tag is kept: a temporary argument ends before the loop over the range runs.
    ChildrenTagged(const XmlElementNode &node, QString tag) : m_children(node.children), m_tag(std::move(tag)) {}
    ChildrenTagged(XmlElementNode &&, QString) = delete;   // the range views the node
    Iterator begin() const { return Iterator(m_children.cbegin(), m_children.cend(), &m_tag); }
    Iterator end() const { return Iterator(m_children.cend(), m_children.cend(), &m_tag); }

private:
    // A reference and not a copy: the node must stay alive during the loop, and its children must
    // not be added to or removed, since that can move the vector's storage and leave the iterators
    // dangling.
    const Nodes &m_children;
    const QString m_tag;
};

// Takes the text by value because QString::replace works in place. All occurrences are replaced:
// "$IpInstance_CLK" for the instance "TMR3" becomes "TMR3_CLK".
QString ReplaceInstance(QString text, const QString &instanceName)
{
    return text.replace(QLatin1String("$IpInstance"), instanceName);
}

// "$IpInstance" first, then "$Index" by the trailing digits of the instance name, if it has any.
QString ReplaceInstanceAndIndex(const QString &text, const QString &instanceName)
{
    QString result = ReplaceInstance(text, instanceName);
    // The pattern takes the whole run of digits at the end, so "TMR3" gives "3" and "TMR10" gives
    // "10". For a name without trailing digits, such as "SYSTEM", the placeholder stays in the
    // text.
    if (result.contains(QLatin1String("$Index"))) {
        static const QRegularExpression trailingDigits(QStringLiteral("[0-9]+$"));
        const QRegularExpressionMatch m = trailingDigits.match(instanceName);
        if (m.hasMatch())
            result.replace(QLatin1String("$Index"), m.captured(0));
    }
    return result;
}

// Puts the instance in front of the raw signal: "CH1" of "TMR3" becomes "TMR3_CH1". An instance
// whose name contains "XMC" gets the plain prefix "XMC_" whatever its number. The exceptions are
// tested first, so a raw name containing "WKUP" stays bare even on such an instance, as do all
// signals of "SYSTEM".
QString SignalName(const QString &instanceName, const QString &raw)
{
    if (raw.contains(QLatin1String("EXINT")) || raw.contains(QLatin1String("WKUP"))
        || raw.contains(QLatin1String("IR_OUT")) || instanceName == QLatin1String("SYSTEM"))
        return raw;
    if (instanceName.contains(QLatin1String("XMC")))
        return QLatin1String("XMC_") + raw;
    return instanceName + QLatin1Char('_') + raw;
}

// "IN2--IN5" stands for IN2, IN3, IN4, IN5; any other value is one name.
QStringList ExpandSignalRange(const QString &value)
{
    if (!value.contains(QLatin1String("--")))
        return {value};
    const QStringList parts = value.split(QLatin1String("--"));
    static const QRegularExpression lettersAndNumber(QStringLiteral("([A-Z]+)([0-9]+)"));
    // The letters come from the first part only; the second part gives just the last number. Names
    // are rebuilt from numbers, so leading zeros go: "IN08--IN10" gives IN8, IN9 and IN10. When
    // the end is below the start, as in "IN5--IN2", the list is empty and the element adds no
    // signal. Parts without capital letters followed by digits fall through to the single name.
    if (parts.size() == 2) {
        const QRegularExpressionMatch from = lettersAndNumber.match(parts.at(0));
        const QRegularExpressionMatch to = lettersAndNumber.match(parts.at(1));
        if (from.hasMatch() && to.hasMatch()) {
            QStringList names;
            const qint64 last = to.captured(2).toLongLong();
            for (qint64 n = from.captured(2).toLongLong(); n <= last; ++n)
                names.append(from.captured(1) + QString::number(n));
            return names;
        }
    }
    return {value};
}

// Name, user names and remove condition, read alike for a mode and a sub-mode.
template <typename Record>
void ReadModeHead(Record &record, const XmlElementNode &element, const QString &instanceName)
{
    // Record may be any type with these four members. Only the remove condition has its instance
    // placeholder filled in; the names are taken as written.
    record.Name = element.attribute(QStringLiteral("Name"));
    record.UserName = element.attribute(QStringLiteral("UserName"));
    record.UserNameCH = element.attribute(QStringLiteral("UserNameCH"));
    record.RemoveCondition =
        ReplaceInstance(element.attribute(QStringLiteral("RemoveCondition")), instanceName);
}

// Condition and Semaphore children, read alike for a mode and a sub-mode. False for any other child.
template <typename Record>
bool ReadCommonModeChild(Record &record, const XmlElementNode &child, const QString &instanceName)
{
    // A second Condition child overwrites the fields of the first, while Semaphore children add up
    // in file order. The return value tells the caller whether it still has to look at the child
    // itself.
    if (child.tagName == QLatin1String("Condition")) {
        record.Diagnostic = child.attribute(QStringLiteral("Diagnostic"));
        record.DiagnosticCH = child.attribute(QStringLiteral("DiagnosticCH"));
        record.AndFlag = ReadAndFlag(child);
        record.Expression = ReplaceInstanceAndIndex(child.attribute(QStringLiteral("Expression")),
                                                    instanceName);
        return true;
    }
    if (child.tagName == QLatin1String("Semaphore")) {
        record.Semaphores.append(ReplaceInstance(child.text, instanceName));
        return true;
    }
    return false;
}

// Has to run after the children are read, because the diagnostic texts come from the Condition
// child and not from the element's own attributes.
template <typename Record>
void SetCommonModeDisplay(Record &record)
{
    record.DisplayUserName = Pick(record.UserName, record.UserNameCH);
    record.DisplayDiagnostic = Pick(record.Diagnostic, record.DiagnosticCH);
}

QList<ModeSignal> ReadSubModeSignals(const XmlElementNode &element, const QString &instanceName)
{
    QList<ModeSignal> result;
    // Comments and other non-element nodes stay in the tree as nodes with an empty tag name.
    // Without this test each of them would add a signal named only "TMR3_" for the instance
    // "TMR3".
    if (element.tagName.isEmpty())
        return result;
    const QString ioMode = element.attribute(QStringLiteral("IOMode"));
    for (const QString &raw : ExpandSignalRange(element.attribute(QStringLiteral("Name")))) {
        ModeSignal s;
        s.Name = SignalName(instanceName, raw);
        s.IOMode = ioMode;
        result.append(s);
    }
    return result;
}

SubModeInfo ReadSubMode(const XmlElementNode &element, const QString &instanceName)
{
    SubModeInfo sub;
    ReadModeHead(sub, element, instanceName);
    for (const XmlElementNode &child : element.children) {
        if (ReadCommonModeChild(sub, child, instanceName))
            continue;
        if (child.tagName == QLatin1String("SignalLogicalOp")) {
            // With several SignalLogicalOp children the signals of all of them are joined, but
            // only the last operator name is kept. The tag of a signal element does not matter,
            // only that it is an element.
            sub.SignalOperator = child.attribute(QStringLiteral("Name"));
            for (const XmlElementNode &signal : child.children)
                sub.SignalList += ReadSubModeSignals(signal, instanceName);
        }
    }
    SetCommonModeDisplay(sub);
    return sub;
}

ModeInfo ReadMode(const XmlElementNode &element, const QString &instanceName)
{
    ModeInfo mode;
    ReadModeHead(mode, element, instanceName);
    for (const XmlElementNode &child : element.children) {
        if (ReadCommonModeChild(mode, child, instanceName))
            continue;
        if (child.tagName == QLatin1String("Annotation")) {
            mode.Note = child.attribute(QStringLiteral("Note"));
            mode.NoteCH = child.attribute(QStringLiteral("NoteCH"));
        } else if (child.tagName == QLatin1String("ModeLogicOperator")) {
            // Each element below the operator is read as a sub-mode, whatever its tag. The nesting
            // ends there: ReadSubMode looks for signals and does not descend into further
            // ModeLogicOperator children.
            mode.LogicOperator = child.attribute(QStringLiteral("Name"));
            for (const XmlElementNode &subElement : child.children) {
                if (!subElement.tagName.isEmpty())
                    mode.SubModes.append(ReadSubMode(subElement, instanceName));
            }
        }
    }
    SetCommonModeDisplay(mode);
    mode.DisplayNote = Pick(mode.Note, mode.NoteCH);
    return mode;
}

// Reads the first RefMode child of the root that select accepts and stops, so among duplicates the
// one earlier in the file wins. When none is accepted the caller gets a record with its default
// values, not an error. The selector is called only during this function, so it may capture the
// caller's locals by reference.
template <typename Select>
RefModeInfo ReadFirstRefMode(const XmlElementNode &tree, Select select)
{
    RefModeInfo info;
    for (const XmlElementNode &element : ChildrenTagged(tree, QStringLiteral("RefMode"))) {
        if (!select(element))
            continue;
        info.Name = element.attribute(QStringLiteral("Name"));
        info.Comment = element.attribute(QStringLiteral("Comment"));
        info.Group = element.attribute(QStringLiteral("Group"));
        info.GroupCH = element.attribute(QStringLiteral("GroupCH"));
        info.BaseMode = element.attribute(QStringLiteral("BaseMode"));
        info.HalMode = element.attribute(QStringLiteral("HalMode"));
        info.Abstract = IsTrueAnyCase(element.attribute(QStringLiteral("Abstract")));
        for (const XmlElementNode &child : element.children) {
            if (child.tagName == QLatin1String("ConfigForMode")) {
                info.Configs.append(child.text);
            } else if (child.tagName == QLatin1String("Parameter")) {
                RefModeParameter p;
                p.Name = child.attribute(QStringLiteral("Name"));
                // A parameter of a reference mode lists its possible values as plain element
                // texts, whereas a RefParameter has PossibleValue elements with attributes, which
                // ReadPossibleValue reads.
                for (const XmlElementNode &value :
                     ChildrenTagged(child, QStringLiteral("PossibleValue")))
                    p.PossibleValues.append(value.text);
                info.Parameters.append(p);
            }
        }
        break;
    }
    info.DisplayGroup = Pick(info.Group, info.GroupCH);
    return info;
}

// With the Chinese interface an empty Chinese text takes the English one first.
QString PickWithFallback(const QString &english, QString &chinese)
{
    // The Chinese argument is a reference because the fallback is written back into the record:
    // with the Chinese interface an empty CommentCH ends up equal to Comment. With the English
    // interface nothing is filled in, so CommentCH stays empty, and an empty English text is not
    // replaced by the Chinese one.
    if (!UiIsChinese())
        return english;
    if (chinese.isEmpty())
        chinese = english;
    return chinese;
}

PossibleValue ReadPossibleValue(const XmlElementNode &element, const QString &instanceName)
{
    PossibleValue v;
    v.Comment = element.attribute(QStringLiteral("Comment"));
    v.CommentCH = element.attribute(QStringLiteral("CommentCH"));
    v.Value = element.attribute(QStringLiteral("Value"));
    v.Action = element.attribute(QStringLiteral("Action"));
    v.Diagnostic = element.attribute(QStringLiteral("Diagnostic"));
    v.DiagnosticCH = element.attribute(QStringLiteral("DiagnosticCH"));
    v.Semaphore = ReplaceInstance(element.attribute(QStringLiteral("Semaphore")), instanceName);
    v.Condition = ReplaceInstance(element.attribute(QStringLiteral("Condition")), instanceName);
    // A possible value carries its condition, diagnostic and AndFlag as attributes of its own, so
    // the flag is read from the element itself and not from a Condition child as for a mode or a
    // parameter.
    v.AndFlag = ReadAndFlag(element);
    v.DisplayComment = PickWithFallback(v.Comment, v.CommentCH);
    v.DisplayDiagnostic = PickWithFallback(v.Diagnostic, v.DiagnosticCH);
    return v;
}

void SetParameterDisplayFields(RefParameter &p)
{
    // These calls can change the Chinese members too, so they come last, once the children have
    // supplied the diagnostic and note texts.
    p.DisplayComment = PickWithFallback(p.Comment, p.CommentCH);
    p.DisplayGroup = PickWithFallback(p.Group, p.GroupCH);
    p.DisplayDiagnostic = PickWithFallback(p.Diagnostic, p.DiagnosticCH);
    p.DisplayNote = PickWithFallback(p.Note, p.NoteCH);
    p.DisplayTabName = PickWithFallback(p.TabName, p.TabNameCH);
}

// Turns " FF " into "0xFF". A blank value stays as it is, so a missing limit does not become a
// bare "0x". The prefix is added without looking for one, so the file has to give the digits
// alone.
void PrefixHex(QString &value)
{
    const QString trimmed = value.trimmed();
    if (!trimmed.isEmpty())
        value = QLatin1String("0x") + trimmed;
}

RefParameter ReadParameter(const XmlElementNode &element, const QString &instanceName,
                           bool readMode)
{
    RefParameter p;
    p.Name = element.attribute(QStringLiteral("Name"));
    p.Comment = element.attribute(QStringLiteral("Comment"));
    p.CommentCH = element.attribute(QStringLiteral("CommentCH"));
    p.Group = element.attribute(QStringLiteral("Group"));
    p.GroupCH = element.attribute(QStringLiteral("GroupCH"));
    p.Type = element.attribute(QStringLiteral("Type"));
    p.Unit = element.attribute(QStringLiteral("Unit"));
    p.Max = element.attribute(QStringLiteral("Max"));
    p.Min = element.attribute(QStringLiteral("Min"));
    p.TabName = element.attribute(QStringLiteral("TabName"));
    p.TabNameCH = element.attribute(QStringLiteral("TabNameCH"));
    p.DefaultValue = element.attribute(QStringLiteral("DefaultValue"));
    // All three values start from the same text. They are set before the type is looked at, so
    // that the hexadecimal branch below can prefix each of them.
    p.SecondDefaultValue = p.DefaultValue;
    p.CurrentValue = p.DefaultValue;
    // A flag that is present but not "true" is false; an absent one keeps its default.
    const auto readFlag = [&element](const QString &name, bool &flag) {
        if (element.hasAttribute(name))
            flag = IsTrueAnyCase(element.attribute(name));
    };
    readFlag(QStringLiteral("Visible"), p.Visible);
    readFlag(QStringLiteral("Enable"), p.Enable);
    readFlag(QStringLiteral("Reload"), p.Reload);
    readFlag(QStringLiteral("Relevant"), p.Relevant);
    // Only ParseModeRefParameters asks for the Mode attribute; for the other readers the member
    // keeps its default.
    if (readMode)
        p.Mode = element.attribute(QStringLiteral("Mode"));

    // The type is compared without regard to letter case. For "Hexadecimal" with Min "0", Max "FF"
    // and DefaultValue "10", the record holds "0x0", "0xFF" and three times "0x10". The integer
    // types keep their text unchanged, and any other or absent type counts as not an integer.
    const QString type = p.Type.toLower();
    if (type == QLatin1String("hexadecimal")) {
        for (QString *value : {&p.Min, &p.Max, &p.DefaultValue, &p.SecondDefaultValue,
                               &p.CurrentValue})
            PrefixHex(*value);
        p.CurrentValueType = VALUE_HEXADECIMAL;
    } else if (type == QLatin1String("integer") || type == QLatin1String("signedinteger")) {
        p.CurrentValueType = VALUE_DECIMAL;
    } else {
        p.CurrentValueType = VALUE_NOT_INTEGER;
    }

    // Repeated Description, Condition or Annotation children overwrite one another, so the last
    // one counts; possible values are collected in file order.
    for (const XmlElementNode &child : element.children) {
        if (child.tagName == QLatin1String("Description")) {
            p.Description = child.text;
        } else if (child.tagName == QLatin1String("Condition")) {
            p.Diagnostic = child.attribute(QStringLiteral("Diagnostic"));
            p.DiagnosticCH = child.attribute(QStringLiteral("DiagnosticCH"));
            // Only "$IpInstance" is filled in here. "$Index" is replaced in the conditions of
            // modes and sub-modes, not in those of parameters.
            p.Expression =
                ReplaceInstance(child.attribute(QStringLiteral("Expression")), instanceName);
            p.AndFlag = ReadAndFlag(child);
        } else if (child.tagName == QLatin1String("Annotation")) {
            p.Note = child.attribute(QStringLiteral("Note"));
            p.NoteCH = child.attribute(QStringLiteral("NoteCH"));
        } else if (child.tagName == QLatin1String("PossibleValue")) {
            p.PossibleValues.append(ReadPossibleValue(child, instanceName));
        }
    }
    SetParameterDisplayFields(p);
    return p;
}

// The list readers give a parameter named "Instance" the instance name as its value.
void ApplyInstanceRule(RefParameter &p, const QString &instanceName)
{
    // Must follow ReadParameter, since it overwrites the three values set there.
    // ParseRefParameters does not apply it, so a single lookup of "Instance" returns the default
    // written in the file.
    if (p.Name == QLatin1String("Instance")) {
        p.DefaultValue = instanceName;
        p.SecondDefaultValue = instanceName;
        p.CurrentValue = instanceName;
    }
}

// ----- catalogue and device records -----

McuInfo ReadMcuInfo(const QDomElement &e)
{
    McuInfo m;
    m.Name = e.attribute(QStringLiteral("Name"));
    m.Package = e.attribute(QStringLiteral("Package"));
    m.Flash = e.attribute(QStringLiteral("Flash"));
    m.SRAM = e.attribute(QStringLiteral("SRAM"));
    m.MaxSRAM = e.attribute(QStringLiteral("MaxSRAM"));
    m.Core = e.attribute(QStringLiteral("Core"));
    m.Frequency = e.attribute(QStringLiteral("Frequency"));
    return m;
}

template <typename Record>
void ReadInfoTexts(Record &record, const QDomElement &e)
{
    record.InfoEN = e.attribute(QStringLiteral("InfoEN"));
    record.InfoCH = e.attribute(QStringLiteral("InfoCH"));
    record.Info = Pick(record.InfoEN, record.InfoCH);
}

// Product lines and series: each entry has its name, two info texts and a nested list that
// the filler reads from the group its name points to.
template <typename Record, typename Fill>
QList<Record> ReadInfoGroup(const QDomDocument &catalogue, const QString &term, Fill fill)
{
    QList<Record> result;
    // The catalogue is flat and linked by names: the group "ProductLinesList" lists the lines, a
    // line's name is the term of the group with its series, and a series' name is the term of the
    // group with its devices. The filler follows one such link. A name without a group gives an
    // empty nested list.
    for (const QDomElement &e : ChildElements(FindTermGroup(catalogue, term))) {
        Record record;
        ReadInfoTexts(record, e);
        fill(record, e);
        result.append(record);
    }
    return result;
}

// A key becomes a tag name: letters, digits, "_", "-" and ".", not starting with a digit, "-" or ".".
bool IsSettingKey(const QString &key)
{
    static const WholeTextPattern name(QStringLiteral("[A-Za-z_][A-Za-z0-9_.-]*"));
    return name.Matches(key);
}

int ReadDecimal(const QString &text)
{
    return text.toInt(); // 0 when it is not a number
}

} // namespace

// ===== settings file =====

bool ChipDatabaseReader::ReadConfigValue(QString path, QString key, QString &value)
{
    QDomDocument doc;
    if (!LoadXmlDocumentKeepingLeafText(path, &doc, nullptr, MaxSettingsFileBytes))
        return false;
    const QDomElement setting = FirstChildElementNamed(doc.documentElement(), key);
    if (setting.isNull())
        return false;
    // Assigned only once the key is found, so a default the caller has put into value survives a
    // failed load or a missing key. A key that is present but empty returns true with an empty
    // text.
    value = setting.text();
    return true;
}

bool ChipDatabaseReader::WriteConfigValue(QString path, QString key, QString value)
{
    // Written raw, such a character would leave a file no reader accepts: every setting lost.
    if (!CanXmlCarry(value) || !IsSettingKey(key))
        return false;
    QDomDocument doc;
    // Blanks-only values of the other keys are written back as they are.
    if (!LoadXmlDocumentKeepingLeafText(path, &doc, nullptr, MaxSettingsFileBytes))
        return false;
    QDomElement root = doc.documentElement();
    bool found = false;
    // All direct children of the root with this tag get the value, so duplicates cannot disagree
    // afterwards. A key not found is appended as the last child. The file has to exist and load
    // already; CreateConfigFile makes the empty one that such writes then fill.
    for (QDomNode n = root.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.toElement().tagName() == key) {
            SetElementText(n.toElement(), value);
            found = true;
        }
    }
    if (!found) {
        QDomElement setting = doc.createElement(key);
        setting.appendChild(doc.createTextNode(value));
        root.appendChild(setting);
    }
    return SaveDocument(doc, path);
}

bool ChipDatabaseReader::CreateConfigFile(QString path)
{
    QDomDocument doc;
    // The declaration is appended before the root element because it has to be the first thing in
    // the file. Nothing is read from the path first, so calling this for a filled settings file
    // starts it over with no settings.
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    doc.appendChild(doc.createElement(QStringLiteral("Configuration")));
    return SaveDocument(doc, path);
}

// ===== chip catalogue =====

namespace {
// The parse of the catalogue that the open scope of this thread holds.
struct CatalogueParse {
    // Empty until the first CatalogueDocument call inside the scope, so the path comparison there
    // fails at first and the file gets loaded.
    QString path;
    QDomDocument document;
};
// Each thread has its own pointer, so scopes on different threads hold separate parses and need no
// lock. It is null while the thread has no scope open, and then nothing is kept between catalogue
// reads.
thread_local CatalogueParse *catalogueParse = nullptr;
} // namespace

// Scopes may be nested. Only the first one on a thread finds the pointer null and creates the
// holder; inner ones share it, so a function can open its own scope without knowing whether its
// caller did.
ChipDatabaseReader::CatalogueScope::CatalogueScope()
    : m_outermost(catalogueParse == nullptr)
{
    if (m_outermost)
        catalogueParse = new CatalogueParse;
}

ChipDatabaseReader::CatalogueScope::~CatalogueScope()
{
    // An inner scope must leave the holder alone because the outer one still uses it. As the
    // pointer belongs to the thread, a scope has to end on the thread where it began.
    if (!m_outermost)
        return;
    delete catalogueParse;
    catalogueParse = nullptr;
}

namespace {
// A parse of the catalogue started ahead, with the file's state when it started.
struct CatalogueAhead {
    QString path;
    QDateTime modified;
    qint64 size = -1;
    // A future from std::async waits for its task when it is destroyed. Dropping an ahead parse
    // that nobody took therefore blocks until that parse has finished.
    std::future<QDomDocument> document;
};
QMutex catalogueAheadMutex;
std::unique_ptr<CatalogueAhead> &CatalogueAheadSlot()
{
    // Created on first use. Callers hold catalogueAheadMutex while they touch the slot, as the
    // returned reference is to the shared pointer itself.
    static std::unique_ptr<CatalogueAhead> slot;
    return slot;
}

// The document parsed ahead, when it is of this file and the file has not changed since.
bool TakeCatalogueAhead(const QString &path, QDomDocument *doc)
{
    std::unique_ptr<CatalogueAhead> ahead;
    {
        // The lock covers only the hand-over. Moving the entry out empties the slot, so one parse
        // serves one taker and the next call gets false. Waiting for the parse happens after the
        // lock is released, so that other threads are not held up at the slot.
        const QMutexLocker lock(&catalogueAheadMutex);
        if (!CatalogueAheadSlot() || CatalogueAheadSlot()->path != path)
            return false;
        ahead = std::move(CatalogueAheadSlot());
    }
    // Waits here if the parse is still running.
    const QDomDocument parsed = ahead->document.get();
    // The file is looked at after the wait, so a change made during the parse counts too. If it
    // had 1000 bytes when the parse started and has 1200 now, the result is dropped and the caller
    // loads the file again.
    const QFileInfo file(path);
    if (file.lastModified() != ahead->modified || file.size() != ahead->size)
        return false;
    *doc = parsed;
    return true;
}
} // namespace

void ChipDatabaseReader::ReadCatalogueAhead()
{
    const QString path = AppPaths::catalogueFile();
    const QFileInfo file(path);
    auto ahead = std::make_unique<CatalogueAhead>();
    ahead->path = path;
    // Taken before the parse starts. If the state were read afterwards, a file rewritten during
    // the parse would look unchanged and its old content would be used.
    ahead->modified = file.lastModified();
    ahead->size = file.size();
    try {
        // The explicit launch policy makes the parse start at once on another thread; the default
        // policy may put it off until get() is called. The path is captured by value because this
        // function returns while the task is still running.
        ahead->document = std::async(std::launch::async, [path] {
            QDomDocument doc;
            LoadXmlDocument(path, &doc);
            return doc;
        });
    } catch (const std::system_error &) {
        return; // no thread to be had: the reader parses it when asked
    }
    const QMutexLocker lock(&catalogueAheadMutex);
    CatalogueAheadSlot() = std::move(ahead);
}

QDomDocument ChipDatabaseReader::CatalogueDocument()
{
    const QString path = AppPaths::catalogueFile();
    // Inside a scope the file is loaded once and later calls return the kept document. The path is
    // compared as well, so a catalogue path that changes while the scope is open leads to a new
    // load.
    if (catalogueParse && catalogueParse->path == path)
        return catalogueParse->document;
    QDomDocument doc;
    if (!TakeCatalogueAhead(path, &doc))
        LoadXmlDocument(path, &doc);
    // Copies of a QDomDocument share one tree. Whoever gets this document must only read it,
    // because a change would show in all later catalogue reads of the scope.
    if (catalogueParse) {
        catalogueParse->path = path;
        catalogueParse->document = doc;
    }
    return doc;
}

QDomDocument ChipDatabaseReader::DeviceDocument(QString devicePath)
{
    // Nothing is kept, so each reader below that takes a path parses the whole file again. To read
    // several things from one device, load it once with DeviceDocument or DeviceTree and use the
    // overloads that take the result.
    QDomDocument doc;
    LoadXmlDocument(devicePath, &doc);
    return doc;
}

QList<ProductLineInfo> ChipDatabaseReader::ReadProductLines()
{
    return ReadProductLines(CatalogueDocument());
}

QList<ProductLineInfo> ChipDatabaseReader::ReadProductLines(const QDomDocument &catalogue)
{
    return ReadInfoGroup<ProductLineInfo>(catalogue, QStringLiteral("ProductLinesList"),
                                          [&catalogue](ProductLineInfo &line, const QDomElement &e) {
                                              // The name has to be read first, since it is the
                                              // term under which the series of this line are
                                              // looked up.
                                              line.Line = e.attribute(QStringLiteral("Line"));
                                              line.SerialList = ReadSerialList(catalogue, line.Line);
                                          });
}

QList<SerialInfo> ChipDatabaseReader::ReadSerialList(QString line)
{
    return ReadSerialList(CatalogueDocument(), line);
}

QList<SerialInfo> ChipDatabaseReader::ReadSerialList(const QDomDocument &catalogue, QString line)
{
    return ReadInfoGroup<SerialInfo>(catalogue, line,
                                     [&catalogue](SerialInfo &serial, const QDomElement &e) {
                                         serial.Serial = e.attribute(QStringLiteral("Serial"));
                                         serial.McuList = ReadMcuList(catalogue, serial.Serial);
                                     });
}

QList<McuInfo> ChipDatabaseReader::ReadMcuList(QString serial)
{
    return ReadMcuList(CatalogueDocument(), serial);
}

QList<McuInfo> ChipDatabaseReader::ReadMcuList(const QDomDocument &catalogue, QString serial)
{
    QList<McuInfo> result;
    for (const QDomElement &e : ChildElements(FindTermGroup(catalogue, serial)))
        result.append(ReadMcuInfo(e));
    return result;
}

QStringList ChipDatabaseReader::ReadPackageList()
{
    return ReadPackageList(CatalogueDocument());
}

QStringList ChipDatabaseReader::ReadPackageList(const QDomDocument &catalogue)
{
    QStringList result;
    const QDomElement group = FindTermGroup(catalogue, QStringLiteral("MCUPackageList"));
    // A package is the text of its element; unlike the other catalogue lists, this one has no
    // attributes to read.
    for (const QDomElement &e : ChildElements(group))
        result.append(e.text());
    return result;
}

QList<SerialInfo> ChipDatabaseReader::ReadAllMcuNames()
{
    return ReadAllMcuNames(CatalogueDocument());
}

QList<SerialInfo> ChipDatabaseReader::ReadAllMcuNames(const QDomDocument &catalogue)
{
    QList<SerialInfo> collected;
    QStringList names;
    for (const ProductLineInfo &line : ReadProductLines(catalogue)) {
        for (const SerialInfo &serial : line.SerialList) {
            collected.append(serial);
            names.append(serial.Serial);
        }
    }
    std::sort(names.begin(), names.end());

    // The order of this array is the order of the result: first the series starting with "VN48C",
    // sorted by name among themselves, then those with "VN48V", and so on. A series that starts
    // with none of the prefixes is left out, so a new family needs an entry here.
    static const char *const prefixes[] = {"VN48C", "VN48V", "VN48D", "VN48E", "VN48RX"};
    QStringList ordered;
    for (const char *prefix : prefixes) {
        for (const QString &name : qAsConst(names)) {
            if (name.startsWith(QLatin1String(prefix)))
                ordered.append(name);
        }
    }

    QList<SerialInfo> result;
    // Keeps an entry from being returned twice when a name repeats. If a series stands under two
    // product lines, its name is in the ordered list twice; the first pass takes both entries in
    // catalogue order, and the second finds them marked.
    QVector<bool> taken(collected.size(), false);
    for (const QString &name : qAsConst(ordered)) {
        for (int i = 0; i < collected.size(); ++i) {
            if (!taken[i] && collected.at(i).Serial == name) {
                taken[i] = true;
                result.append(collected.at(i));
            }
        }
    }
    return result;
}

// ===== device description =====

namespace {

// A device file is read from its document or from its element tree alike: the record readers
// below take either element kind. A tree element is a pointer into the tree, null when absent.
using TreeElement = const XmlElementNode *;

QString AttributeOf(const QDomElement &e, const QString &name)
{
    return e.attribute(name);
}

bool HasAttributeOf(const QDomElement &e, const QString &name)
{
    return e.hasAttribute(name);
}

QString AttributeOf(TreeElement e, const QString &name)
{
    // Dereferenced without a test: the pointer must not be null. That holds in the templates
    // below, which pass only elements they got from ChildElements.
    return e->attribute(name);
}

bool HasAttributeOf(TreeElement e, const QString &name)
{
    return e->hasAttribute(name);
}

QVector<TreeElement> ChildElements(TreeElement parent)
{
    QVector<TreeElement> result;
    // FindTermGroup returns null for a missing group, and its result is passed on unchecked, so
    // the null case has to end here as an empty list. The pointers collected below are valid only
    // while the tree exists and is not changed.
    if (!parent)
        return result;
    for (const XmlElementNode &child : parent->children)
        if (!child.tagName.isEmpty())   // non-element nodes are empty in the tree
            result.append(&child);
    return result;
}

// As FindTermGroup of a document: the first element child of the root with this "term".
TreeElement FindTermGroup(const XmlElementNode &device, const QString &term)
{
    // Only direct children of the root are searched. The attribute's presence is tested too, so an
    // element without "term" does not match even when the wanted term is empty.
    const QString termAttribute = QStringLiteral("term");
    for (const XmlElementNode &child : device.children)
        if (!child.tagName.isEmpty() && child.hasAttribute(termAttribute) && child.attribute(termAttribute) == term)
            return &child;
    return nullptr;
}

template <typename Element>
QString BaseInfoValue(const Element &group, const QString &attribute)
{
    // The values of a group may be spread over several child elements. The first child that has
    // the attribute decides, even if its value there is empty; when no child has it the result is
    // an empty string, which the numeric readers turn into 0.
    for (const Element &e : ChildElements(group)) {
        if (HasAttributeOf(e, attribute))
            return AttributeOf(e, attribute);
    }
    return QString();
}

template <typename Device>
QString MCUBaseInfoValue(const Device &device, const char *attribute)
{
    return BaseInfoValue(FindTermGroup(device, QStringLiteral("MCUBaseInfo")), QLatin1String(attribute));
}

// Gives 0 when the PID is absent, is not hexadecimal or does not fit 32 bits; "1F" gives 31.
template <typename Device>
quint32 PidOf(const Device &device)
{
    // Base 16 accepts the text with or without its "0x".
    return MCUBaseInfoValue(device, "PID").toUInt(nullptr, 16);
}

template <typename Element>
QList<MCUPinsBaseInfo> PinsOf(const Element &pinsList)
{
    QList<MCUPinsBaseInfo> result;
    for (const Element &e : ChildElements(pinsList)) {
        MCUPinsBaseInfo pin;
        pin.PinNum = ReadDecimal(AttributeOf(e, QStringLiteral("PinNum")));
        pin.PinName = AttributeOf(e, QStringLiteral("PinName"));
        // Here only the exact text "true" counts; "True" or an absent attribute gives false,
        // unlike the flags read through IsTrueAnyCase.
        pin.PinFixed = AttributeOf(e, QStringLiteral("PinFixed")) == QLatin1String("true");
        pin.Remarks_EN = AttributeOf(e, QStringLiteral("Remarks_EN"));
        pin.Remarks_CH = AttributeOf(e, QStringLiteral("Remarks_CH"));
        pin.Variant = AttributeOf(e, QStringLiteral("Variant"));
        // Derived from Variant and not read from the file: only these two exact values make it
        // false, so a pin without a variant counts as not remapped.
        pin.NotRemapped = pin.Variant != QLatin1String("PINREMAP")
                          && pin.Variant != QLatin1String("PINREMAP1");
        pin.PinType = AttributeOf(e, QStringLiteral("PinType"));
        pin.GPIOStructure = AttributeOf(e, QStringLiteral("GPIOStructure"));
        // The file nests three levels: the pin, its functions and, below a function, pairs of a
        // pin number and a function. Tag names are not checked at any level, so the position of an
        // element decides how it is read.
        for (const Element &f : ChildElements(e)) {
            PinFunctionInfo func;
            func.Func = AttributeOf(f, QStringLiteral("Func"));
            func.IOMode = AttributeOf(f, QStringLiteral("IOMode"));
            // The pin's own name stands in only when the attribute is absent; one that is present
            // but empty is kept empty.
            func.InPin = HasAttributeOf(f, QStringLiteral("InPin")) ? AttributeOf(f, QStringLiteral("InPin"))
                                                                    : pin.PinName;
            func.Multi = AttributeOf(f, QStringLiteral("Multi")) == QLatin1String("true");
            func.MultiDefault = func.Multi;
            for (const Element &p : ChildElements(f)) {
                PinFuncPair pair;
                pair.PinNum = ReadDecimal(AttributeOf(p, QStringLiteral("PinNum")));
                pair.Func = AttributeOf(p, QStringLiteral("Func"));
                func.PairList.append(pair);
            }
            pin.FunctionList.append(func);
        }
        pin.Remarks = Pick(pin.Remarks_EN, pin.Remarks_CH);
        result.append(pin);
    }
    return result;
}

template <typename Element>
QList<PinSignalGroup> SignalGroupsOf(const Element &groups)
{
    QList<PinSignalGroup> result;
    for (const Element &e : ChildElements(groups)) {
        PinSignalGroup group;
        for (const Element &s : ChildElements(e)) {
            GroupSignal signal;
            signal.SignalName = AttributeOf(s, QStringLiteral("SignalName"));
            signal.PinName = AttributeOf(s, QStringLiteral("PinName"));
            // The test is for "NO", so an absent attribute or any other text leaves the signal
            // usable.
            signal.TMRIPCanUse = AttributeOf(s, QStringLiteral("TMRIPCanUse")) != QLatin1String("NO");
            group.SignalList.append(signal);
        }
        group.IPName = AttributeOf(e, QStringLiteral("IPName"));
        group.GroupNum = ReadDecimal(AttributeOf(e, QStringLiteral("GroupNum")));
        group.GMUX = AttributeOf(e, QStringLiteral("GMUX"));
        result.append(group);
    }
    return result;
}

template <typename Element>
QList<IPListItem> IPListOf(const Element &list)
{
    QList<IPListItem> result;
    for (const Element &e : ChildElements(list)) {
        IPListItem item;
        item.InstanceName = AttributeOf(e, QStringLiteral("InstanceName"));
        item.Name = AttributeOf(e, QStringLiteral("Name"));
        item.GroupName = AttributeOf(e, QStringLiteral("GroupName"));
        item.Version = AttributeOf(e, QStringLiteral("Version"));
        item.Config = AttributeOf(e, QStringLiteral("Config"));
        item.About = AttributeOf(e, QStringLiteral("About"));
        item.AboutCH = AttributeOf(e, QStringLiteral("AboutCH"));
        item.AboutText = Pick(item.About, item.AboutCH);
        // Checked here, once, so that no caller can build a path from such a value.
        item.RefusedNames = DescriptionFile::RefusedNames(item.Name, item.Version);
        // The entry stays in the list with its name as read, but without a version. Callers can
        // tell it from an entry that simply has no version by RefusedNames not being empty.
        if (!item.RefusedNames.isEmpty())
            item.Version.clear();
        result.append(item);
    }
    return result;
}

} // namespace

XmlElementNode ChipDatabaseReader::DeviceTree(QString devicePath)
{
    // The quick scan where its tree gives what the document gives. A file it declines, or one
    // where the two readers part, goes the document's way: an odd or broken file then reads
    // exactly as the document forms read it.
    QByteArray bytes;
    XmlElementNode root;
    bool documentDiffers = false;
    if (ReadCheckedXmlFile(devicePath, &bytes).IsNone() && ScanXmlElementTree(bytes, &root, &documentDiffers)
        && !documentDiffers)
        return root;
    // This reads the file from disk a second time and drops whatever the scan left in root.
    return BuildElementTree(DeviceDocument(devicePath).documentElement());
}

QString ChipDatabaseReader::ReadBaseInfoValue(QString devicePath, QString group,
                                              QString attribute)
{
    // The temporary document lives until the end of this statement, and the result is a string of
    // its own, so nothing refers to the document afterwards. The other path forms below work the
    // same way.
    return ReadBaseInfoValue(DeviceDocument(devicePath), group, attribute);
}

QString ChipDatabaseReader::ReadBaseInfoValue(const QDomDocument &device, QString group, QString attribute)
{
    return BaseInfoValue(FindTermGroup(device, group), attribute);
}

QString ChipDatabaseReader::ReadBaseInfoValue(const XmlElementNode &device, QString group, QString attribute)
{
    return BaseInfoValue(FindTermGroup(device, group), attribute);
}

QString ChipDatabaseReader::ReadMcuName(QString devicePath)
{
    return ReadMcuName(DeviceDocument(devicePath));
}

QString ChipDatabaseReader::ReadMcuName(const QDomDocument &device)
{
    return MCUBaseInfoValue(device, "MCUName");
}

QString ChipDatabaseReader::ReadMcuName(const XmlElementNode &device)
{
    return MCUBaseInfoValue(device, "MCUName");
}

QString ChipDatabaseReader::ReadPackage(QString devicePath)
{
    return ReadPackage(DeviceDocument(devicePath));
}

QString ChipDatabaseReader::ReadPackage(const QDomDocument &device)
{
    return MCUBaseInfoValue(device, "Package");
}

QString ChipDatabaseReader::ReadPackage(const XmlElementNode &device)
{
    return MCUBaseInfoValue(device, "Package");
}

quint32 ChipDatabaseReader::ReadPid(QString devicePath)
{
    return ReadPid(DeviceDocument(devicePath));
}

quint32 ChipDatabaseReader::ReadPid(const QDomDocument &device)
{
    return PidOf(device);
}

quint32 ChipDatabaseReader::ReadPid(const XmlElementNode &device)
{
    return PidOf(device);
}

int ChipDatabaseReader::ReadPinNums(QString devicePath)
{
    return ReadPinNums(DeviceDocument(devicePath));
}

int ChipDatabaseReader::ReadPinNums(const QDomDocument &device)
{
    // An absent or non-numeric entry also gives 0, so a caller cannot tell it from a written 0.
    return ReadDecimal(MCUBaseInfoValue(device, "PinNums"));
}

int ChipDatabaseReader::ReadPinNums(const XmlElementNode &device)
{
    return ReadDecimal(MCUBaseInfoValue(device, "PinNums"));
}

int ChipDatabaseReader::ReadXPinNum(QString devicePath)
{
    return ReadXPinNum(DeviceDocument(devicePath));
}

int ChipDatabaseReader::ReadXPinNum(const QDomDocument &device)
{
    // Attribute names are case-sensitive, and this one and "yPinNum" begin with a small letter,
    // unlike "PinNums".
    return ReadDecimal(MCUBaseInfoValue(device, "xPinNum"));
}

int ChipDatabaseReader::ReadXPinNum(const XmlElementNode &device)
{
    return ReadDecimal(MCUBaseInfoValue(device, "xPinNum"));
}

int ChipDatabaseReader::ReadYPinNum(QString devicePath)
{
    return ReadYPinNum(DeviceDocument(devicePath));
}

int ChipDatabaseReader::ReadYPinNum(const QDomDocument &device)
{
    return ReadDecimal(MCUBaseInfoValue(device, "yPinNum"));
}

int ChipDatabaseReader::ReadYPinNum(const XmlElementNode &device)
{
    return ReadDecimal(MCUBaseInfoValue(device, "yPinNum"));
}

QList<MCUPinsBaseInfo> ChipDatabaseReader::ReadPinsList(QString devicePath)
{
    return ReadPinsList(DeviceDocument(devicePath));
}

QList<MCUPinsBaseInfo> ChipDatabaseReader::ReadPinsList(const QDomDocument &device)
{
    return PinsOf(FindTermGroup(device, QStringLiteral("PinsList")));
}

QList<MCUPinsBaseInfo> ChipDatabaseReader::ReadPinsList(const XmlElementNode &device)
{
    // For a tree, FindTermGroup returns a pointer, so this uses the second instantiation of
    // PinsOf. A change to that template affects the document form and the tree form together,
    // which keeps their results alike.
    return PinsOf(FindTermGroup(device, QStringLiteral("PinsList")));
}

QList<PinSignalGroup> ChipDatabaseReader::ReadPinsSignalsGroup(QString devicePath)
{
    return ReadPinsSignalsGroup(DeviceDocument(devicePath));
}

QList<PinSignalGroup> ChipDatabaseReader::ReadPinsSignalsGroup(const QDomDocument &device)
{
    return SignalGroupsOf(FindTermGroup(device, QStringLiteral("PinsSignalsGroup")));
}

QList<PinSignalGroup> ChipDatabaseReader::ReadPinsSignalsGroup(const XmlElementNode &device)
{
    return SignalGroupsOf(FindTermGroup(device, QStringLiteral("PinsSignalsGroup")));
}

QList<IPListItem> ChipDatabaseReader::ReadIPList(QString devicePath, QString listName)
{
    return ReadIPList(DeviceDocument(devicePath), listName);
}

QList<IPListItem> ChipDatabaseReader::ReadIPList(const QDomDocument &device, QString listName)
{
    // The list name is the term of the group, so one reader serves each list of this shape in a
    // device file; an unknown name gives an empty list.
    return IPListOf(FindTermGroup(device, listName));
}

QList<IPListItem> ChipDatabaseReader::ReadIPList(const XmlElementNode &device, QString listName)
{
    return IPListOf(FindTermGroup(device, listName));
}

// ===== peripheral and middleware descriptions =====

XmlElementNode ChipDatabaseReader::LoadIPFile(QString path)
{
    // One streaming pass: a design's descriptions are most of what opening it reads.
    XmlElementNode root;
    // A file that does not load and one whose root is not "IP" look the same to the caller: a node
    // with an empty tag name. The parsers below find no children in it and return empty lists or
    // default records.
    if (!LoadXmlElementTree(path, &root) || root.tagName != QLatin1String("IP"))
        return XmlElementNode();
    return root;
}

XmlElementNode ChipDatabaseReader::BuildElementTree(const QDomNode &node)
{
    XmlElementNode result;
    // Comments and text between elements become empty nodes instead of being left out. That is why
    // code walking the children without a tag in mind has to skip those with an empty tag name.
    if (!node.isElement())
        return result;
    const QDomElement element = node.toElement();
    result.tagName = element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    const QDomNodeList children = element.childNodes();
    // Text is kept only for an element without attributes whose single child is not an element.
    // "PB1" inside a plain Semaphore element ends up in text; if the same element had an
    // attribute, text would stay empty and the child would become an empty node.
    if (children.size() == 1 && !children.at(0).isElement() && attributes.isEmpty()) {
        result.text = element.text();
        return result;
    }
    // QDomNamedNodeMap promises no particular order, so the attributes have to be found by name
    // and not by position.
    for (int i = 0; i < attributes.size(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        result.attributes.append(XmlAttribute{a.name(), a.value()});
    }
    for (int i = 0; i < children.size(); ++i)
        result.children.append(BuildElementTree(children.at(i)));
    return result;
}

QList<ModeInfo> ChipDatabaseReader::ParseModes(QString instanceName, const XmlElementNode &tree)
{
    QList<ModeInfo> result;
    // Takes only modes that lie directly below a ModeLogicOperator child of the root. The modes of
    // several operators are joined into one list in file order, and the operator's own name is not
    // kept.
    for (const XmlElementNode &op : ChildrenTagged(tree, QStringLiteral("ModeLogicOperator"))) {
        for (const XmlElementNode &mode : ChildrenTagged(op, QStringLiteral("Mode")))
            result.append(ReadMode(mode, instanceName));
    }
    return result;
}

QList<ModeSignal> ChipDatabaseReader::ParseRefSignals(QString instanceName,
                                                      const XmlElementNode &tree)
{
    QList<ModeSignal> result;
    // The name is taken as one signal: a range such as "IN2--IN5" is not expanded here, as it is
    // for the signals of a sub-mode.
    for (const XmlElementNode &e : ChildrenTagged(tree, QStringLiteral("RefSignal"))) {
        ModeSignal s;
        // A reference signal without a name stays nameless rather than becoming "TMR3_".
        if (e.hasAttribute(QStringLiteral("Name")))
            s.Name = SignalName(instanceName, e.attribute(QStringLiteral("Name")));
        s.IOMode = e.attribute(QStringLiteral("IOMode"));
        s.Virtual = e.attribute(QStringLiteral("Virtual")) == QLatin1String("true");
        result.append(s);
    }
    return result;
}

RefModeInfo ChipDatabaseReader::ParseRefMode(const XmlElementNode &tree, QString modeName)
{
    QMutexLocker lock(&refModeMutex);
    // Compares the name alone, so if several RefMode elements share it, the first in the file is
    // returned. ParseRefModeByBase tells them apart by their base mode.
    return ReadFirstRefMode(tree, [&modeName](const XmlElementNode &e) {
        return e.attribute(QStringLiteral("Name")) == modeName;
    });
}

RefModeInfo ChipDatabaseReader::ParseRefModeByBase(QString baseMode, QString modeName,
                                                   const XmlElementNode &tree)
{
    return ReadFirstRefMode(tree, [&](const XmlElementNode &e) {
        return e.attribute(QStringLiteral("Name")) == modeName
               && e.attribute(QStringLiteral("BaseMode")) == baseMode;
    });
}

RefModeInfo ChipDatabaseReader::ParseAbstractRefModes(const XmlElementNode &tree)
{
    // Returns one record at most, the first abstract mode in the file. The test follows the same
    // rule as the Abstract member, so a mode that is found has that member set to true.
    return ReadFirstRefMode(tree, [](const XmlElementNode &e) {
        return IsTrueAnyCase(e.attribute(QStringLiteral("Abstract")));
    });
}

RefParameter ChipDatabaseReader::ParseRefParameters(QString instanceName, QString parameterName,
                                                    const XmlElementNode &tree)
{
    for (const XmlElementNode &e : ChildrenTagged(tree, QStringLiteral("RefParameter"))) {
        // The first match wins, even if the file lists the name again further down;
        // ParseInstanceRefParameters returns all of them.
        if (e.attribute(QStringLiteral("Name")) == parameterName)
            return ReadParameter(e, instanceName, false);
    }
    // An unknown name is not reported as an error: the caller gets the defaults of RefParameter,
    // with display fields made from those same defaults.
    RefParameter defaults;
    SetParameterDisplayFields(defaults);
    return defaults;
}

QList<RefParameter> ChipDatabaseReader::ParseInstanceRefParameters(QString instanceName,
                                                                   QString parameterName,
                                                                   const XmlElementNode &tree)
{
    QList<RefParameter> result;
    for (const XmlElementNode &e : ChildrenTagged(tree, QStringLiteral("RefParameter"))) {
        // Duplicates are kept on purpose of the loop's full pass: each element with this name
        // gives an entry, in file order, and no match gives an empty list.
        if (e.attribute(QStringLiteral("Name")) != parameterName)
            continue;
        RefParameter p = ReadParameter(e, instanceName, false);
        ApplyInstanceRule(p, instanceName);
        result.append(p);
    }
    return result;
}

QList<RefParameter> ChipDatabaseReader::ParseModeRefParameters(QString instanceName,
                                                               const XmlElementNode &tree)
{
    QList<RefParameter> result;
    for (const XmlElementNode &e : ChildrenTagged(tree, QStringLiteral("RefParameter"))) {
        // The last argument makes this the one reader that also fills in Mode, and it returns the
        // parameters of all names.
        RefParameter p = ReadParameter(e, instanceName, true);
        ApplyInstanceRule(p, instanceName);
        result.append(p);
    }
    return result;
}

QList<ParameterTabName> ChipDatabaseReader::ParseParameterTabNames(const XmlElementNode &tree)
{
    QList<ParameterTabName> result;
    for (const XmlElementNode &e : ChildrenTagged(tree, QStringLiteral("RefParameter"))) {
        // Only the exact text "false" hides a parameter here, so one without the attribute still
        // contributes its tab.
        if (e.attribute(QStringLiteral("Visible")) == QLatin1String("false"))
            continue;
        ParameterTabName tab;
        tab.TabName = e.attribute(QStringLiteral("TabName"));
        tab.TabNameCH = e.attribute(QStringLiteral("TabNameCH"));
        // Filled in under both languages, so the returned record has a Chinese name whenever it
        // has an English one.
        if (tab.TabNameCH.trimmed().isEmpty())
            tab.TabNameCH = tab.TabName;
        tab.DisplayName = Pick(tab.TabName, tab.TabNameCH);
        // Tested after the language is chosen: with the English interface a tab that has only a
        // Chinese name is left out.
        if (tab.DisplayName.trimmed().isEmpty())
            continue;
        // Tabs are compared by the name shown, and the first one met stays. Parameters with the
        // tabs "Basic", "Advanced" and "Basic" give two entries in that order, so the tabs follow
        // the file.
        const bool known = std::any_of(result.cbegin(), result.cend(),
                                       [&tab](const ParameterTabName &t) {
                                           return t.DisplayName == tab.DisplayName;
                                       });
        if (!known)
            result.append(tab);
    }
    return result;
}
