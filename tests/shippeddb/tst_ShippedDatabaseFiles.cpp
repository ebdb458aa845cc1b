/*
 * Compares the raw XML of the shipped database with what the readers return, and the files on disk
 * with the files the program would open. The database is reached through a temporary program
 * folder set up before the first test. Catalogue and device files are split into groups by term;
 * each test takes out the groups it knows, walks them against the attributes that are read, and
 * reports whatever group is left. Entry counts are then compared with the reader's lists, so that
 * a skipped entry shows as well. Most findings are collected in a list, and one run then names
 * them together.
 */
#include "TestDoubles.h"
#include "TestRegistry.h"
#include "chipdb/ChipDatabaseReader.h"
#include "chipdb/UiLanguage.h"
#include "chipdb/XmlDocumentFile.h"
#include "output/project/ProjectTables.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QHash>
#include <QSet>
#include <QTest>

// Every file of the shipped chip database is one the program reads, and what the readers
// return holds all that the file says: no element, attribute, text or entry is skipped.
// The document element's own attributes are labels the readers never look at.
namespace {

using Levels = QList<QSet<QString>>; // attributes read at each depth below a group

// White space between elements is layout and does not count as text; a CDATA section does.
bool HasText(const QDomNode &node)
{
    return (node.isText() || node.isCDATASection()) && !node.nodeValue().trimmed().isEmpty();
}

// Children of `parent` (a group or an entry at `depth`): elements deeper than the readers go,
// attributes they do not read, and text they never take are all reported.
void Walk(const QDomElement &parent, const Levels &levels, int depth, const QString &where,
          QStringList &problems)
{
    // Depth 0 stands for the entries directly below a group, and the text test looks at the
    // parent, so the text of an entry is found when the walk enters it. A null parent has no
    // children and reports nothing, which is why a missing group has to be noticed by other
    // checks.
    for (QDomNode n = parent.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (HasText(n))
            problems << where + ": text in " + parent.tagName();
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        // The number of levels is the depth the readers reach. With two levels, a third nested
        // element is reported once and not entered.
        if (depth >= levels.size()) {
            problems << where + ": element " + e.tagName() + " below what is read";
            continue;
        }
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.size(); ++i) {
            const QString name = attributes.item(i).nodeName();
            if (!levels.at(depth).contains(name))
                problems << where + ": attribute " + name + " of " + e.tagName();
        }
        Walk(e, levels, depth + 1, where, problems);
    }
}

QList<QDomElement> ChildElements(const QDomElement &parent)
{
    // Direct children only, without comments or text, so that the size can be compared with the
    // number of entries a reader returned.
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        list << e;
    return list;
}

// The groups of a file by their term; a term used twice, text or an element without a term
// (which no reader finds) are reported.
QHash<QString, QDomElement> Groups(const QDomDocument &doc, const QString &where, QStringList &problems)
{
    // Of two groups with the same term the first is kept, and the later one is reported. An
    // element with a missing term or a further attribute is reported and left out, so later
    // lookups treat it as absent.
    QHash<QString, QDomElement> groups;
    for (QDomNode n = doc.documentElement().firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (HasText(n))
            problems << where + ": text between groups";
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        const QString term = e.attribute("term");
        if (!e.hasAttribute("term") || e.attributes().size() != 1)
            problems << where + ": group element " + e.tagName() + " needs exactly its term";
        else if (groups.contains(term))
            problems << where + ": a second group " + term + " is never read";
        else
            groups.insert(term, e);
    }
    return groups;
}

// Files found on disk and paths put together from the catalogue both pass through here, so they
// can be compared as plain strings and messages stay short.
QString Relative(const QString &path)
{
    return QDir(AppPaths::chipDbDir()).relativeFilePath(path);
}

} // namespace

// The tests only read the database, so they do not depend on each other's order; each parses its
// XML again through QDomDocument, next to the program's own readers.
class TestShippedDatabaseFiles : public QObject
{
    Q_OBJECT
    TempProgramDir *m_dir = nullptr;
    // The language flag as it was before the tests, written back at the end because it outlives
    // this class.
    int m_savedLanguage = 1;

    QStringList DevicePaths() const
    {
        // Called from a data slot, which Qt Test runs after initTestCase(), when the temporary
        // program folder is in place.
        QStringList paths;
        for (const ProductLineInfo &line : ChipDatabaseReader::ReadProductLines())
            for (const SerialInfo &series : line.SerialList)
                for (const McuInfo &mcu : series.McuList)
                    paths << AppPaths::seriesDir(series.Serial) + "/" + mcu.Name + ".xml";
        return paths;
    }

private slots:
    void initTestCase()
    {
        m_savedLanguage = UiLanguageFlag;
        SetUiLanguageFlag(0);
        m_dir = new TempProgramDir(TempProgramDir::WithShippedDatabase);
    }
    void cleanupTestCase()
    {
        delete m_dir;
        SetUiLanguageFlag(m_savedLanguage);
    }

    void everyFileIsOneTheProgramReads()
    {
        // What the program opens: the catalogue, per series its help pages and device files,
        // per device the descriptions its peripheral and middleware lists name.
        QSet<QString> read = {Relative(AppPaths::catalogueFile())};
        // The paths go into a set, so a description used by several devices counts once. The
        // comparison of totals at the end depends on that.
        for (const ProductLineInfo &line : ChipDatabaseReader::ReadProductLines()) {
            for (const SerialInfo &series : line.SerialList) {
                const QString dir = AppPaths::seriesDir(series.Serial);
                read << Relative(dir + "/" + series.Serial + "_Info_EN.htm")
                     << Relative(dir + "/" + series.Serial + "_Info_CH.htm");
                // The project writer's templates: a toolchain folder is copied whole, the
                // Makefile and CMake templates file by file.
                const QString templates = AppPaths::projectTemplateDir() + "/" + series.Serial;
                // Whole folders are listed from disk, so their files can never count as missing;
                // only the paths built from fixed names or from the catalogue can.
                for (const QString &toolchain : ToolchainChoiceEntries()) {
                    if (toolchain == "Makefile" || toolchain == "CMake")
                        continue;
                    // Hidden files are included here as in the search below. Without the flag, a
                    // template whose name begins with a dot would be reported as never read.
                    QDirIterator files(templates + "/" + toolchain, QDir::Files | QDir::Hidden,
                                       QDirIterator::Subdirectories);
                    while (files.hasNext())
                        read << Relative(files.next());
                }
                read << Relative(templates + "/Makefile/Makefile");
                for (const char *file : {"CMakeLists.txt", "CMakePresets.json", "cmake/gcc-arm-none-eabi.cmake",
                                         "cmake/vn48_forgeboard/CMakeLists.txt"})
                    read << Relative(templates + "/CMake/" + file);
                for (const McuInfo &mcu : series.McuList) {
                    const QString device = dir + "/" + mcu.Name + ".xml";
                    read << Relative(device);
                    // Both lists name descriptions in the same folder of the series, by name and
                    // version.
                    for (const char *list : {"PeripheralsList", "MiddlewaresList"})
                        for (const IPListItem &ip : ChipDatabaseReader::ReadIPList(device, list))
                            read << Relative(AppPaths::peripheralsDir(series.Serial) + "/" + ip.Name + "-"
                                             + ip.Version + ".xml");
                }
            }
        }
        // Files on disk that no path above accounts for, such as a description that no device
        // lists any more.
        QStringList unread;
        int files = 0;
        // The test's database folder links to the shipped folders.
        QDirIterator it(AppPaths::chipDbDir(), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString file = Relative(it.next());
            ++files;
            if (!read.contains(file))
                unread << file;
        }
        // The order of a directory iterator is not fixed; sorting keeps the message the same from
        // run to run.
        unread.sort();
        QVERIFY2(unread.isEmpty(), qPrintable("never read: " + unread.join(", ")));
        // The check before it proved that each file on disk is in the set, so equal totals mean
        // the two sides are identical. With 100 expected paths and 99 files, one expected file is
        // absent.
        QCOMPARE(files, read.size()); // and everything the program opens is there
    }

    void catalogueIsReadWhole()
    {
        const QString path = AppPaths::catalogueFile();
        QDomDocument doc;
        QVERIFY(LoadXmlDocument(path, &doc));
        QStringList problems;
        // Groups are taken out of this hash as they are checked, and what remains at the end is a
        // group nothing refers to.
        QHash<QString, QDomElement> groups = Groups(doc, "MCUList.xml", problems);

        const QList<ProductLineInfo> lines = ChipDatabaseReader::ReadProductLines();
        // The product lines come first because their names are the terms of the next groups, whose
        // entries in turn name the series groups.
        Walk(groups.take("ProductLinesList"), {{"Line", "InfoEN", "InfoCH"}}, 0, "lines", problems);
        for (const ProductLineInfo &line : lines) {
            // The count uses value(), which leaves the group in place; take() in the next
            // statement removes it. Swapped, the count would see a null element and be 0.
            QCOMPARE(line.SerialList.size(), ChildElements(groups.value(line.Line)).size());
            Walk(groups.take(line.Line), {{"Serial", "InfoEN", "InfoCH"}}, 0, line.Line, problems);
            for (const SerialInfo &series : line.SerialList) {
                // A series named by a second line would find its group already taken, and the
                // count of 0 would fail against its devices.
                QCOMPARE(series.McuList.size(), ChildElements(groups.value(series.Serial)).size());
                Walk(groups.take(series.Serial),
                     {{"Name", "Package", "Flash", "SRAM", "MaxSRAM", "Core", "Frequency"}}, 0, series.Serial,
                     problems);
            }
        }
        const QDomElement packages = groups.take("MCUPackageList");
        QCOMPARE(ChipDatabaseReader::ReadPackageList().size(), ChildElements(packages).size());
        // Walk() is not used here because it reports text, and in this group the text is the
        // package name itself.
        for (const QDomElement &p : ChildElements(packages))
            if (p.attributes().size() > 0 || !p.firstChildElement().isNull())
                problems << "package entry " + p.text() + " holds more than its name";
        // A group that no line, series or list names is never read.
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            problems << "group " + it.key() + " is never read";
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    void deviceFilesAreReadWhole_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : DevicePaths())
            QTest::newRow(qPrintable(Relative(path))) << path;
    }
    void deviceFilesAreReadWhole()
    {
        QFETCH(QString, path);
        QDomDocument doc;
        QVERIFY(LoadXmlDocument(path, &doc));
        QStringList problems;
        const QString where = Relative(path);
        // Any problem in the group structure lands in the same list as the findings below and
        // fails the test at the end.
        QHash<QString, QDomElement> groups = Groups(doc, where, problems);
        const QSet<QString> ipAttributes = {"InstanceName", "Name", "GroupName", "Version", "Config", "About",
                                            "AboutCH"};

        const QDomElement base = groups.take("MCUBaseInfo");
        // This allows each of these attributes on any element of the group, so repeated values
        // need the separate count that follows.
        Walk(base, {{"MCUName", "PID", "Package", "PinNums", "xPinNum", "yPinNum"}}, 0, where, problems);
        // Each base value comes from the first element that carries it: a second one is lost.
        QHash<QString, int> carried;
        // A new key starts at 0, so the first occurrence makes 1 and passes; a PID on a second
        // element makes 2 and is reported.
        for (const QDomElement &e : ChildElements(base))
            for (int i = 0; i < e.attributes().size(); ++i)
                if (++carried[e.attributes().item(i).nodeName()] > 1)
                    problems << where + ": base value " + e.attributes().item(i).nodeName() + " given twice";

        const QDomElement pinsGroup = groups.take("PinsList");
        // Three levels: the pin, its functions, and the pairs below a function. Anything nested
        // deeper is reported.
        Walk(pinsGroup,
             {{"PinNum", "PinName", "PinFixed", "Remarks_EN", "Remarks_CH", "Variant", "PinType", "GPIOStructure"},
              {"Func", "IOMode", "Multi", "InPin"},
              {"PinNum", "Func"}},
             0, where, problems);
        const QList<MCUPinsBaseInfo> pins = ChipDatabaseReader::ReadPinsList(path);
        const QList<QDomElement> pinElements = ChildElements(pinsGroup);
        // Equal sizes are required before the loop indexes both lists with the same number; the
        // same holds for the functions inside it.
        QCOMPARE(pins.size(), pinElements.size());
        for (int i = 0; i < pins.size(); ++i) {
            const QList<QDomElement> functions = ChildElements(pinElements.at(i));
            QCOMPARE(pins.at(i).FunctionList.size(), functions.size());
            for (int f = 0; f < functions.size(); ++f)
                QCOMPARE(pins.at(i).FunctionList.at(f).PairList.size(), ChildElements(functions.at(f)).size());
        }

        // A device may lack this group. The element is then null, the walk finds nothing, and the
        // reader must return an empty list as well.
        const QDomElement groupsGroup = groups.take("PinsSignalsGroup");
        Walk(groupsGroup, {{"IPName", "GroupNum", "GMUX"}, {"SignalName", "PinName", "TMRIPCanUse"}}, 0, where,
             problems);
        const QList<PinSignalGroup> signalGroups = ChipDatabaseReader::ReadPinsSignalsGroup(path);
        const QList<QDomElement> groupElements = ChildElements(groupsGroup);
        QCOMPARE(signalGroups.size(), groupElements.size());
        for (int g = 0; g < signalGroups.size(); ++g)
            QCOMPARE(signalGroups.at(g).SignalList.size(), ChildElements(groupElements.at(g)).size());

        for (const char *list : {"PeripheralsList", "MiddlewaresList"}) {
            const QDomElement ipGroup = groups.take(list);
            // Both lists must be present even when they are empty. A missing one would otherwise
            // pass, with 0 entries on either side.
            QVERIFY2(!ipGroup.isNull(), list);
            Walk(ipGroup, {ipAttributes}, 0, where, problems);
            QCOMPARE(ChipDatabaseReader::ReadIPList(path, list).size(), ChildElements(ipGroup).size());
        }
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            problems << where + ": group " + it.key() + " is never read";
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    void descriptionsKeepAllTheirText()
    {
        // The element tree keeps an element's text only when the text is its one child and it
        // has no attributes; text anywhere else would be dropped.
        QStringList problems;
        int files = 0;
        QDirIterator it(AppPaths::deviceDir(), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Device files lie under the same root but are covered by their own test; only the
            // descriptions in the Peripherals folders are looked at here.
            if (!path.contains("/Peripherals/"))
                continue;
            ++files;
            QDomDocument doc;
            QVERIFY2(LoadXmlDocument(path, &doc), qPrintable(path));
            // A work list instead of recursion: elements are taken from the front and their child
            // elements added at the end, until none is left.
            QList<QDomElement> pending = {doc.documentElement()};
            while (!pending.isEmpty()) {
                const QDomElement e = pending.takeFirst();
                const QDomNodeList children = e.childNodes();
                for (int i = 0; i < children.size(); ++i) {
                    // A Description element that holds nothing but text passes. The same text
                    // beside a comment or a child element, or in an element with an attribute, is
                    // reported, because the child count takes in nodes of every kind.
                    if (HasText(children.at(i)) && (e.hasAttributes() || children.size() != 1))
                        problems << Relative(path) + ": text of " + e.tagName() + " is not kept";
                    if (children.at(i).isElement())
                        pending << children.at(i).toElement();
                }
            }
        }
        // If no path matched the folder filter the loop would find no problems either, so at least
        // one file must have been checked.
        QVERIFY(files > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }
};

// The .moc include has to follow the class definition, since Q_OBJECT is used in this .cpp file
// and not in a header.
FORGE_TEST_CLASS(TestShippedDatabaseFiles)
#include "tst_ShippedDatabaseFiles.moc"
