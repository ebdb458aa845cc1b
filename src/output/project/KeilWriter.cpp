/*
 * Adapts a Keil MDK project to the chosen chip by editing two XML files, the options file first
 * and then the project file. WriteFiles picks the variant's row, reads option strings through the
 * getters, lets the Patch functions rewrite them by regular expression and puts them back through
 * the setters. The file groups go through KeilGroups, which describes Keil's element layout to the
 * shared ProjectGroupEditor. Edits stay in the loaded document until SaveXml, and the options file
 * is saved before the project file is opened. Generated entries are removed before the design's
 * groups are added.
 */
#include "KeilWriter.h"

#include "ProjectGroupEditor.h"
#include "ProjectModel.h"
#include "ProjectTables.h"
#include "ProjectTextFile.h"
#include "ProjectXmlDocument.h"

using ProjectTextFile::RewriteRow;
using namespace ProjectXml;

namespace {

// Element names from below the root down to the options; callers append the name of the option
// they want.
const QStringList CommonOption = {QStringLiteral("Targets"), QStringLiteral("Target"), QStringLiteral("TargetOption"),
                                  QStringLiteral("TargetCommonOption")};
const QStringList Cads = {QStringLiteral("Targets"), QStringLiteral("Target"), QStringLiteral("TargetOption"),
                          QStringLiteral("TargetArmAds"), QStringLiteral("Cads")};

// Upper-case digits without prefix or padding, because the Cpu patterns keep the 0x in their first
// group: 262144 gives 40000.
QString Hex(qint64 value)
{
    return QString::number(value, 16).toUpper();
}

// The rewrites, one row each.
const RewriteRow FlashAlgorithmName = {
    [](const ProjectModel &m) { return m.pidFlashKb > 0; },
    [](const ProjectModel &m) { return QLatin1Char('(') + QRegularExpression::escape(m.seriesName.toUpper()) + QStringLiteral("_)(\\d{1,4})"); },
    [](const QRegularExpressionMatch &, const ProjectModel &m) {
        // The number is replaced whole, up to four digits: with series abc1 and 256 KB, ABC1_1024
        // becomes ABC1_256. The pattern is case-sensitive, so the series name is put in upper case
        // both there and here.
        return m.seriesName.toUpper() + QLatin1Char('_') + QString::number(m.pidFlashKb);
    },
    QRegularExpression::NoPatternOption};
const RewriteRow FlashLimitArgument = {
    [](const ProjectModel &m) { return m.pidFlashKb > 0; },
    [](const ProjectModel &) { return QStringLiteral("(-FL)(\\d{6,8})"); },
    [](const QRegularExpressionMatch &, const ProjectModel &m) {
        // Kilobytes become bytes in hexadecimal, padded with zeros to eight digits: 256 KB is
        // 262144 bytes, written as -FL00040000. The factor is widened to 64 bits before the
        // multiplication.
        return QStringLiteral("-FL") + QStringLiteral("%1").arg(qint64(m.pidFlashKb) * 1024, 8, 16, QLatin1Char('0'));
    },
    QRegularExpression::NoPatternOption};
const RewriteRow PackDeviceReference = {
    nullptr,
    [](const ProjectModel &m) {
        // The middle group is greedy, so everything between the prefix and the last dollar sign on
        // the line gives way to the device name. For series with a dashed name the dash belongs to
        // the first group and is therefore kept; WriteFiles puts the same dash before the Device
        // option.
        return HasDashedKeilDeviceName(m.seriesName) ? QStringLiteral("(Device:-)(.*)(\\$)") : QStringLiteral("(Device:)(.*)(\\$)");
    },
    [](const QRegularExpressionMatch &match, const ProjectModel &m) { return match.captured(1) + m.device + match.captured(3); },
    QRegularExpression::NoPatternOption};
// Everything up to and including the last dollar sign is replaced, and what follows it stays:
// OLD$Device\Include becomes NEW$Device\Include for a device called NEW. No dash is added here,
// whatever the series.
const RewriteRow RegisterFilePath = {
    nullptr, [](const ProjectModel &) { return QStringLiteral("(.*)(\\$)"); },
    [](const QRegularExpressionMatch &, const ProjectModel &m) { return m.device + QLatin1Char('$'); },
    QRegularExpression::NoPatternOption};
// The end address (MDK_V4) or the size (MDK_V5) of the RAM, then of the flash.
const RewriteRow CpuRamV4 = {
    [](const ProjectModel &m) { return m.sramSize > 0; },
    [](const ProjectModel &) { return QStringLiteral("(IRAM\\(0x[0-9a-fA-F]{8}-0x)(\\s*[0-9a-fA-F]*)"); },
    [](const QRegularExpressionMatch &match, const ProjectModel &m) { return match.captured(1) + Hex(m.sramSize + 0x1FFFFFFFLL); },
    QRegularExpression::NoPatternOption};
// The end address is inclusive, so the constant is the flash start 0x08000000 less one: 262144
// bytes give 0x40000 + 0x07FFFFFF = 0x803FFFF. The RAM row does the same from 0x20000000, where
// 65536 bytes end at 0x2000FFFF. The start address in the text is kept as it is, so the sum is
// right only for memories that begin there.
const RewriteRow CpuRomV4 = {
    [](const ProjectModel &m) { return m.flashSize > 0; },
    [](const ProjectModel &) { return QStringLiteral("(IROM\\(0x[0-9a-fA-F]{8}-0x)(\\s*[0-9a-fA-F]*)"); },
    [](const QRegularExpressionMatch &match, const ProjectModel &m) { return match.captured(1) + Hex(m.flashSize + 0x07FFFFFFLL); },
    QRegularExpression::NoPatternOption};
// Here a comma separates start and size, where the V4 text has a dash, so neither variant's
// pattern matches the other's text. The size goes in directly: 65536 bytes turn the second number
// into 0x10000.
const RewriteRow CpuRamV5 = {
    [](const ProjectModel &m) { return m.sramSize > 0; },
    [](const ProjectModel &) { return QStringLiteral("(IRAM\\(0x[0-9a-fA-F]{8},0x)(\\s*[0-9a-fA-F]*)"); },
    [](const QRegularExpressionMatch &match, const ProjectModel &m) { return match.captured(1) + Hex(m.sramSize); },
    QRegularExpression::NoPatternOption};
const RewriteRow CpuRomV5 = {
    [](const ProjectModel &m) { return m.flashSize > 0; },
    [](const ProjectModel &) { return QStringLiteral("(IROM\\(0x[0-9a-fA-F]{8},0x)(\\s*[0-9a-fA-F]*)"); },
    [](const QRegularExpressionMatch &match, const ProjectModel &m) { return match.captured(1) + Hex(m.flashSize); },
    QRegularExpression::NoPatternOption};
// The greedy group takes everything before the last comma, so OLD,USE_STDPERIPH_DRIVER becomes
// NEW,USE_STDPERIPH_DRIVER, and A,B,C becomes NEW,C. A define without a comma does not match.
const RewriteRow DefineV4 = {
    nullptr, [](const ProjectModel &) { return QStringLiteral("(.*)(,)"); },
    [](const QRegularExpressionMatch &, const ProjectModel &m) { return m.deviceSymbol + QLatin1Char(','); },
    QRegularExpression::NoPatternOption};
// Anchored on the driver symbol instead of any comma, so symbols that follow USE_STDPERIPH_DRIVER
// are kept, while all those before it are replaced by the device symbol.
const RewriteRow DefineV5 = {
    [](const ProjectModel &m) { return IsCatalogueSeries(m.seriesName); },
    [](const ProjectModel &) { return QStringLiteral("(.*)(,USE_STDPERIPH_DRIVER)"); },
    [](const QRegularExpressionMatch &, const ProjectModel &m) { return m.deviceSymbol + QStringLiteral(",USE_STDPERIPH_DRIVER"); },
    QRegularExpression::NoPatternOption};

// What sets MDK_V4 and MDK_V5 apart.
struct KeilVariant {
    const char *optionSuffix;
    const char *projectSuffix;
    // The Key values of the debug driver entries in the options file whose Name strings are
    // rewritten.
    QStringList registryKeys;
    bool packReferences;  // the pack's device references are rewritten, compiler choice written
    // Both function pointers edit the string in place; WriteFiles ignores their results, so a text
    // that does not match is written back as it was read.
    bool (*cpuRanges)(QString &, const ProjectModel &);
    bool (*define)(QString &, const ProjectModel &);
};

const KeilVariant &VariantRow(KeilWriter::Variant variant)
{
    // The values follow the order of the fields in KeilVariant, and the row order is tied to the
    // index below: Mdk4 first, the other variant second.
    static const KeilVariant rows[] = {
        {"uvopt", "uvproj", {QStringLiteral("CMSIS_AGDI"), QStringLiteral("JL2CM3"), QStringLiteral("UL2CM3")}, false,
         &KeilWriter::PatchKeilCpuRangesV4, &KeilWriter::PatchKeilDefineV4},
        {"uvoptx", "uvprojx", {QStringLiteral("UL2CM3")}, true, &KeilWriter::PatchKeilCpuRangesV5,
         &KeilWriter::PatchKeilDefineV5},
    };
    return rows[variant == KeilWriter::Mdk4 ? 0 : 1];
}

// The Keil file groups: each target's Groups holds Group elements with a GroupName and a Files
// list of File entries named by FileName. Generated entries are dropped by equal names.
class KeilGroups : public ProjectGroupFormat
{
public:
    // Only references are kept, so the document and the model must outlive this object.
    KeilGroups(QDomDocument &document, const ProjectModel &model) : m_document(document), m_model(model) {}

    QList<QDomElement> GroupRoots() const override
    {
        return AtPath(m_document.documentElement(), {QStringLiteral("Targets"), QStringLiteral("Target"), QStringLiteral("Groups")});
    }
    // Returns the Files elements, not the Group elements around them. The methods with a files
    // parameter expect such a list, whereas GroupsNamed and AddFile deal in Group elements. A
    // group without Files does not appear here.
    QList<QDomElement> AllGroups() const override
    {
        QList<QDomElement> files;
        for (const QDomElement &root : GroupRoots())
            files << AtPath(root, {QStringLiteral("Group"), QStringLiteral("Files")});
        return files;
    }
    // Searches the targets in document order and stops at the first hit; a null element means that
    // no target has the group.
    QDomElement FindGroup(const QString &name) const override
    {
        for (const QDomElement &root : GroupRoots()) {
            const QDomElement files = FindGroupIn(root, name);
            if (!files.isNull())
                return files;
        }
        return QDomElement();
    }
    QDomElement FindGroupIn(const QDomElement &root, const QString &name) const override
    {
        // A group with the right name but no Files is passed over, so a later group of the same
        // name can still be found.
        for (const QDomElement &group : Children(root, QStringLiteral("Group")))
            if (Text(FirstChild(group, QStringLiteral("GroupName"))) == name && !FirstChild(group, QStringLiteral("Files")).isNull())
                return FirstChild(group, QStringLiteral("Files"));
        return QDomElement();
    }
    QList<QDomElement> Entries(const QDomElement &files) const override { return Children(files, QStringLiteral("File")); }
    QString EntryName(const QDomElement &entry) const override { return Text(FirstChild(entry, QStringLiteral("FileName"))); }
    QString GroupNameOf(const QDomElement &files, const QString &) const override
    {
        return Text(FirstChild(files.parentNode(), QStringLiteral("GroupName")));
    }
    // The bare file name identifies an entry, whatever its group or folder, so two files of equal
    // name count as the same one.
    QString FileEntryName(const QString &, const ProjectFile &file) const override { return file.fileName; }
    bool IsFamilyDriver(const QString &name) const override { return m_model.IsFamilyDriverFile(name); }
    // A group whose list has become empty is removed whole, from its parent Groups element, so no
    // empty group stays in the project tree. If entries remain, nothing happens.
    void AfterGeneratedRemoval(const QDomElement &files) override
    {
        if (files.hasChildNodes())
            return;
        QDomNode group = files.parentNode();
        group.parentNode().removeChild(group);
    }
    // Must stay equal to the FileName that AppendDriver writes, or an appended driver would not be
    // recognised by its name.
    QString DriverEntryName(const QString &module) const override { return module + QStringLiteral(".c"); }
    void AppendDriver(QDomElement files, const QString &module) override
    {
        // The rtc source comes from the project's own src folder, the other modules from the
        // shared library two levels up: gpio gives ..\..\libraries\drivers\src\gpio.c.
        const QString path = module == QLatin1String("rtc") ? QStringLiteral("..\\src\\rtc.c")
                                                            : QStringLiteral("..\\..\\libraries\\drivers\\src\\") + module + QStringLiteral(".c");
        AppendFile(files, module + QStringLiteral(".c"), path);
    }
    bool TellsGroupSearch() const override { return true; }
    // Returns at most one group, the first with that name. Unlike FindGroupIn it accepts a group
    // that has no Files list.
    QList<QDomElement> GroupsNamed(const QDomElement &groups, const QString &name) const override
    {
        for (const QDomElement &group : Children(groups, QStringLiteral("Group"))) {
            bool found = false;
            for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                qCDebug(projectGroupsLog).noquote() << "Group: " + Text(child);
                // The loop goes on after a match so that the remaining children are still logged;
                // found therefore has to keep its earlier value.
                found = found || (child.tagName() == QLatin1String("GroupName") && Text(child) == name);
            }
            if (found) {
                qCDebug(projectGroupsLog).noquote() << "bFindGroup: true";
                return {group};
            }
        }
        return {};
    }
    // Appends the file to each Files list of the group that does not hold its name yet. An entry
    // already listed is left alone, including its path. The result is false when nothing was
    // appended, which is also the case for a group without Files.
    bool AddFile(QDomElement group, const QString &groupName, const ProjectFile &file) override
    {
        bool added = false;
        for (const QDomElement &files : Children(group, QStringLiteral("Files"))) {
            bool listed = false;
            for (const QDomElement &entry : Entries(files))
                listed = listed || EntryName(entry) == FileEntryName(groupName, file);
            if (!listed)
                AppendFile(files, file.fileName, file.relativePath);
            added = added || !listed;
        }
        return added;
    }
    void AppendGroup(QDomElement groups, const ProjectFileGroup &group) override
    {
        QDomElement element = m_document.createElement(QStringLiteral("Group"));
        // The element is attached before it is filled; Qt's DOM elements are handles to shared
        // nodes, so later additions still reach the document.
        groups.appendChild(element);
        AppendText(element, QStringLiteral("GroupName"), group.name);
        QDomElement files = m_document.createElement(QStringLiteral("Files"));
        element.appendChild(files);
        for (const ProjectFile &file : group.files)
            AppendFile(files, file.fileName, file.relativePath);
    }

private:
    void AppendFile(QDomElement files, const QString &name, const QString &path)
    {
        QDomElement entry = m_document.createElement(QStringLiteral("File"));
        files.appendChild(entry);
        AppendText(entry, QStringLiteral("FileName"), name);
        // The type is the same for all entries added here, whatever the extension of the file.
        AppendText(entry, QStringLiteral("FileType"), QStringLiteral("1"));
        AppendText(entry, QStringLiteral("FilePath"), path);
    }

    QDomDocument &m_document;
    const ProjectModel &m_model;
};

} // namespace

bool KeilWriter::PatchFlashAlgorithmName(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, FlashAlgorithmName, model);
}

bool KeilWriter::PatchFlashLimitArgument(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, FlashLimitArgument, model);
}

bool KeilWriter::PatchPackDeviceReference(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, PackDeviceReference, model);
}

bool KeilWriter::PatchRegisterFilePath(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, RegisterFilePath, model);
}

// A RAM part that does not match leaves the flash part alone.
bool KeilWriter::PatchKeilCpuRangesV4(QString &text, const ProjectModel &model)
{
    // A false result does not mean that the text is unchanged: if the RAM part matches and the
    // flash part does not, the RAM rewrite stays in the text.
    return ProjectTextFile::ApplyRow(text, CpuRamV4, model) && ProjectTextFile::ApplyRow(text, CpuRomV4, model);
}

// Works in the same order as the V4 function and can likewise return false with only the RAM part
// rewritten.
bool KeilWriter::PatchKeilCpuRangesV5(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, CpuRamV5, model) && ProjectTextFile::ApplyRow(text, CpuRomV5, model);
}

bool KeilWriter::PatchKeilDefineV4(QString &text, const ProjectModel &model)
{
    return ProjectTextFile::ApplyRow(text, DefineV4, model);
}

bool KeilWriter::PatchKeilDefineV5(QString &text, const ProjectModel &model)
{
    // For a series outside the catalogue the define is left alone and the result is true, so true
    // does not prove that a rewrite took place.
    return !IsCatalogueSeries(model.seriesName) || ProjectTextFile::ApplyRow(text, DefineV5, model);
}

QString KeilWriter::GetKeilCommonOption(const QDomDocument &document, const QString &name)
{
    return Text(FirstAtPath(document.documentElement(), CommonOption + QStringList{name}));
}

// Changes only the first matching option. The result tells whether the option exists, not whether
// its value differs from before.
bool KeilWriter::SetKeilCommonOption(const QDomDocument &document, const QString &name, const QString &value)
{
    const QDomElement option = FirstAtPath(document.documentElement(), CommonOption + QStringList{name});
    SetText(option, value);
    return !option.isNull();
}

QString KeilWriter::GetKeilDefine(const QDomDocument &document)
{
    return Text(FirstAtPath(document.documentElement(), Cads + QStringList{QStringLiteral("VariousControls"), QStringLiteral("Define")}));
}

bool KeilWriter::SetKeilDefine(const QDomDocument &document, const QString &value)
{
    const QDomElement define =
        FirstAtPath(document.documentElement(), Cads + QStringList{QStringLiteral("VariousControls"), QStringLiteral("Define")});
    SetText(define, value);
    return !define.isNull();
}

// The memory argument is the name of an element below OnChipMemories, such as IRAM or OCR_RVCT4,
// and the value goes into its Size.
bool KeilWriter::SetKeilMemorySize(const QDomDocument &document, const QString &value, const QString &memory)
{
    const QDomElement size = FirstAtPath(document.documentElement(),
                                         {QStringLiteral("Targets"), QStringLiteral("Target"), QStringLiteral("TargetOption"),
                                          QStringLiteral("TargetArmAds"), QStringLiteral("ArmAdsMisc"),
                                          QStringLiteral("OnChipMemories"), memory, QStringLiteral("Size")});
    SetText(size, value);
    return !size.isNull();
}

// Unlike the setters for a single option, this one writes to all elements at the path, in every
// target, and does not report when there are none.
void KeilWriter::SetKeilCadsValue(const QDomDocument &document, const QString &name, const QString &value)
{
    for (const QDomElement &element : AtPath(document.documentElement(), Cads + QStringList{name}))
        SetText(element, value);
}

void KeilWriter::SetKeilTargetValue(const QDomDocument &document, const QString &name, const QString &value)
{
    for (const QDomElement &element : AtPath(document.documentElement(), {QStringLiteral("Targets"), QStringLiteral("Target"), name}))
        SetText(element, value);
}

namespace {

// The Name of the first registry entry whose Key is the driver's; an entry without Name is passed.
QDomElement RegEntryName(const QDomDocument &document, const QString &key)
{
    // The options file has Target directly below its root, without the Targets level that the
    // project file has.
    for (const QDomElement &registry : AtPath(document.documentElement(), {QStringLiteral("Target"), QStringLiteral("TargetOption"),
                                                                          QStringLiteral("TargetDriverDllRegistry")})) {
        for (QDomElement entry = registry.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
            qCDebug(projectGroupsLog).noquote() << entry.tagName() + QStringLiteral(" : ") + Text(entry);
            if (entry.tagName() != QLatin1String("SetRegEntry"))
                continue;
            bool matches = false;
            // All children are examined before the entry is judged, so Key may stand before or
            // after Name, and each child reaches the log.
            for (QDomElement child = entry.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                qCDebug(projectGroupsLog).noquote() << child.tagName() + QStringLiteral(" : ") + Text(child);
                matches = matches || (child.tagName() == QLatin1String("Key") && Text(child) == key);
            }
            const QDomElement name = FirstChild(entry, QStringLiteral("Name"));
            if (matches && !name.isNull())
                return name;
        }
    }
    return QDomElement();
}

} // namespace

QString KeilWriter::GetKeilRegEntryName(const QDomDocument &document, const QString &key)
{
    return Text(RegEntryName(document, key));
}

// Looks the entry up again by its key, so it changes the same Name that GetKeilRegEntryName read,
// as long as the registry was not altered in between.
bool KeilWriter::SetKeilRegEntryName(const QDomDocument &document, const QString &key, const QString &value)
{
    const QDomElement name = RegEntryName(document, key);
    SetText(name, value);
    return !name.isNull();
}

void KeilWriter::RemoveUnneededDriverFiles(QDomDocument &document, const ProjectModel &model)
{
    // The four group operations differ only in the editor function passed on; KeilGroups supplies
    // the Keil layout for each of them.
    ProjectGroupEditor::Apply<KeilGroups>(document, model, &ProjectGroupEditor::PruneDriverFiles);
}

void KeilWriter::RebuildKeilDriverGroups(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<KeilGroups>(document, model, &ProjectGroupEditor::RebuildDriverGroups);
}

void KeilWriter::RemoveGeneratedFileEntries(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<KeilGroups>(document, model, &ProjectGroupEditor::RemoveGeneratedFiles);
}

void KeilWriter::AddKeilProjectGroups(QDomDocument &document, const ProjectModel &model)
{
    ProjectGroupEditor::Apply<KeilGroups>(document, model, &ProjectGroupEditor::AddFileGroups);
}

void KeilWriter::UpdateKeilIncludePath(QDomDocument &document, const ProjectModel &model)
{
    // Only the first IncludePath is edited; a project without one is left as it is.
    const QDomElement path = FirstAtPath(document.documentElement(),
                                         Cads + QStringList{QStringLiteral("VariousControls"), QStringLiteral("IncludePath")});
    if (path.isNull())
        return;
    const auto same = [](const QString &part) { return part; };
    QStringList parts;
    for (const QString &part : ProjectGroupEditor::EditPathList(Text(path).split(QLatin1Char(';')), model.includePathsToRemove,
                                                                model.includePathsToAdd, same, same))
        if (!part.trimmed().isEmpty())
            parts << part;
    SetText(path, parts.join(QLatin1Char(';')));
}

bool KeilWriter::WriteFiles(const ProjectModel &model)
{
    const KeilVariant &v = VariantRow(m_variant);
    // Checked before a file is prepared or loaded, because the sizes go into end addresses and
    // memory sizes: a flash size of 0 would give the V4 end address 0x7FFFFFF, below the start of
    // the flash.
    if (model.flashSize <= 0 || model.sramSize <= 0)
        return UnknownMemorySize(model.device);

    QString optionPath;
    ProjectXmlDocument options;
    // The path is filled in by the preparation, so loading must come second; the short-circuit
    // also skips loading when the preparation fails.
    if (!PrepareProjectFile(model.toolchainDir, QLatin1String(v.optionSuffix), model.projectName, &optionPath)
        || !LoadXml(options, optionPath))
        return false;
    for (const QString &key : v.registryKeys) {
        // A missing driver entry does not stop the run: the patterns find nothing in an empty
        // name, and the false result of the setter is ignored.
        QString name = GetKeilRegEntryName(options.Document(), key);
        PatchFlashAlgorithmName(name, model);
        PatchFlashLimitArgument(name, model);
        if (v.packReferences)
            PatchPackDeviceReference(name, model);
        SetKeilRegEntryName(options.Document(), key, name);
    }
    // From here on the options file is written, even if a later step on the project file fails.
    if (!SaveXml(options, optionPath))
        return false;

    QString projectPath;
    ProjectXmlDocument project;
    if (!PrepareProjectFile(model.toolchainDir, QLatin1String(v.projectSuffix), model.projectName, &projectPath)
        || !LoadXml(project, projectPath))
        return false;
    QDomDocument &d = project.Document();
    // Reads the option once, runs the patches in list order on the same string and stores the
    // result once. A patch that does not match leaves the work of the earlier ones in place.
    auto rewrite = [&d, &model](const QString &option, const QList<bool (*)(QString &, const ProjectModel &)> &patches) {
        QString value = GetKeilCommonOption(d, option);
        for (auto patch : patches)
            patch(value, model);
        SetKeilCommonOption(d, option, value);
    };
    // Written outright instead of patched, so the previous device name does not matter.
    SetKeilCommonOption(d, QStringLiteral("Device"),
                        (HasDashedKeilDeviceName(model.seriesName) ? QStringLiteral("-") : QString()) + model.device);
    rewrite(QStringLiteral("Cpu"), {v.cpuRanges});
    // Flash driver, register files and memory sizes are set only in a fresh project; an existing
    // one keeps its own values and has its driver groups rebuilt. Device, Cpu, define, file groups
    // and include path are handled in both cases.
    if (model.freshProject) {
        if (v.packReferences) {
            rewrite(QStringLiteral("FlashDriverDll"), {&PatchFlashAlgorithmName, &PatchFlashLimitArgument, &PatchPackDeviceReference});
            rewrite(QStringLiteral("SFDFile"), {&PatchPackDeviceReference});
            rewrite(QStringLiteral("RegisterFile"), {&PatchPackDeviceReference});
            rewrite(QStringLiteral("RegisterFilePath"), {&PatchRegisterFilePath});
            rewrite(QStringLiteral("DBRegisterFilePath"), {&PatchRegisterFilePath});
        } else {
            rewrite(QStringLiteral("FlashDriverDll"), {&PatchFlashAlgorithmName, &PatchFlashLimitArgument});
        }
        // Here the 0x prefix is part of the value and the digits are lower-case, unlike in the Cpu
        // string: 65536 becomes 0x10000.
        const QString sram = QStringLiteral("0x") + QString::number(model.sramSize, 16);
        const QString flash = QStringLiteral("0x") + QString::number(model.flashSize, 16);
        SetKeilMemorySize(d, sram, QStringLiteral("IRAM"));
        SetKeilMemorySize(d, flash, QStringLiteral("IROM"));
        // Each size is stored under two elements, IRAM with OCR_RVCT9 and IROM with OCR_RVCT4; the
        // pairs have to be changed together to stay equal.
        SetKeilMemorySize(d, sram, QStringLiteral("OCR_RVCT9"));
        SetKeilMemorySize(d, flash, QStringLiteral("OCR_RVCT4"));
        RemoveUnneededDriverFiles(d, model);
    } else {
        RebuildKeilDriverGroups(d, model);
    }
    QString define = GetKeilDefine(d);
    v.define(define, model);
    SetKeilDefine(d, define);
    // Any other choice leaves the project's compiler settings as they are. The three values below
    // belong together: choice 1 writes 1, 3 and 3, choice 0 writes 0, 2 and 1.
    if (v.packReferences && (model.armCompilerChoice == 0 || model.armCompilerChoice == 1)) {
        const bool ac6 = model.armCompilerChoice == 1;
        SetKeilTargetValue(d, QStringLiteral("uAC6"), ac6 ? QStringLiteral("1") : QStringLiteral("0"));
        SetKeilCadsValue(d, QStringLiteral("wLevel"), ac6 ? QStringLiteral("3") : QStringLiteral("2"));
        SetKeilCadsValue(d, QStringLiteral("v6Lang"), ac6 ? QStringLiteral("3") : QStringLiteral("1"));
    }
    // Must come before the groups are added: AddFile skips a name that is already listed, so an
    // old entry left in place would keep its old path.
    RemoveGeneratedFileEntries(d, model);
    AddKeilProjectGroups(d, model);
    UpdateKeilIncludePath(d, model);
    // The project file's edits exist only in memory until this point, so an earlier return leaves
    // them unsaved.
    return SaveXml(project, projectPath);
}
