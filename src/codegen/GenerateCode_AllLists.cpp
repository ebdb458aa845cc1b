// The project lists a family generator hands the project writer: driver modules, files to delete
// before regeneration, pack files to copy, source groups and include paths. Each list asks
// short-lived emitters built from the design's pages; nothing is read or written on disk.
#include "codegen/GenerateCode_All.h"

#include "codegen/GenerateCode_SYSTEM.h"
#include "codegen/GeneratorProfile.h"
#include "codegen/TemplateFiles.h"
#include "codegen/middleware/freertos/GenerateCode_FREERTOS.h"
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"
#include "codegen/middleware/GenerateCode_USB.h"

namespace {

// The answers of the three middleware emitters to one list question, in the order USB (the
// family's core: OTG or device-only), FreeRTOS, lwIP; a step without its page adds nothing. Each
// emitter is built for its own question and gone before the next is built.
template <typename List, typename MakeUsb, typename MakeRtos, typename MakeLwip>
List middlewareAnswers(const MakeUsb &makeUsb, List (GenerateCode_USB::*usbQuery)() const, const MakeRtos &makeRtos,
                       List (GenerateCode_FREERTOS::*rtosQuery)() const, const MakeLwip &makeLwip,
                       List (GenerateCode_LWIP::*lwipQuery)() const)
{
    // The answers are joined with +=, in a fixed order and without a check for duplicates: what
    // two emitters both name stands twice in the result.
    List out;
    // A null USB query skips the factory too, so a layout without a flavour builds no USB emitter.
    // The other two queries are not tested and must not be null: they are called as soon as their
    // factory returns an emitter.
    if (usbQuery)
        if (const auto usb = makeUsb())
            out += (usb.get()->*usbQuery)();
    if (const auto rtos = makeRtos())
        out += (rtos.get()->*rtosQuery)();
    if (const auto lwip = makeLwip())
        out += (lwip.get()->*lwipQuery)();
    return out;
}

// The USB queries of the project lists, one flavour per core layout; a layout without a row (no USB,
// or one whose flavour has not landed) adds nothing to the lists.
struct UsbListFlavour {
    // The key FlavourOf searches by. The first matching row wins, so a second row for the same
    // layout would not be reached.
    FamilyForm::UsbLayout layout;
    QStringList (GenerateCode_USB::*removeFiles)() const;
    QList<CopyFileRecord> (GenerateCode_USB::*copies)() const;
    QList<ProjectFileGroup> (GenerateCode_USB::*groups)() const;
    // The three OTG layouts share one query here and one for includePaths; the device-only core
    // has its own pair.
    QStringList (GenerateCode_USB::*removeIncludePaths)() const;
    QStringList (GenerateCode_USB::*includePaths)() const;
};

// A row gives the whole set of queries for its layout. A trailing column left out would be a null
// pointer, and middlewareAnswers would then add no USB entries to that list, without any error.
const UsbListFlavour kUsbListFlavours[] = {
    {FamilyForm::UsbLayout::DeviceOnly, &GenerateCode_USB::GetUsbfsRemoveFileList, &GenerateCode_USB::GetUsbfsCopyList,
     &GenerateCode_USB::GetUsbfsProjectGroupList, &GenerateCode_USB::GetUsbfsRemoveIncludePathList,
     &GenerateCode_USB::GetUsbfsIncludePathList},
    {FamilyForm::UsbLayout::OneOtg, &GenerateCode_USB::GetRemoveFileList, &GenerateCode_USB::GetUsbFs1CopyList,
     &GenerateCode_USB::GetUsbFs1ProjectGroupList, &GenerateCode_USB::GetOtgRemoveIncludePathList,
     &GenerateCode_USB::GetIncludePathList},
    {FamilyForm::UsbLayout::TwoCoresFsHs, &GenerateCode_USB::GetOtgFsHsRemoveFileList,
     &GenerateCode_USB::GetOtgFsHsCopyList, &GenerateCode_USB::GetOtgFsHsProjectGroupList,
     &GenerateCode_USB::GetOtgRemoveIncludePathList, &GenerateCode_USB::GetIncludePathList},
    {FamilyForm::UsbLayout::TwoFullSpeedPorts, &GenerateCode_USB::GetUsbFs1Fs2RemoveFileList,
     &GenerateCode_USB::GetUsbFs1Fs2CopyList, &GenerateCode_USB::GetUsbFs1Fs2ProjectGroupList,
     &GenerateCode_USB::GetOtgRemoveIncludePathList, &GenerateCode_USB::GetIncludePathList},
};

// The result points into the static table, so it stays valid for the whole run.
const UsbListFlavour *FlavourOf(FamilyForm::UsbLayout layout)
{
    for (const UsbListFlavour &flavour : kUsbListFlavours)
        if (flavour.layout == layout)
            return &flavour;
    return nullptr;
}

// The family's query of the flavour's column; null without a flavour.
template <typename Query>
Query UsbQueryOf(FamilyForm::UsbLayout layout, Query UsbListFlavour::*column)
{
    // The column is a pointer to a data member whose value is itself a pointer to a member
    // function, so one helper serves all the list types. OneOtg with &UsbListFlavour::copies, for
    // example, gives &GenerateCode_USB::GetUsbFs1CopyList.
    const UsbListFlavour *flavour = FlavourOf(layout);
    return flavour ? flavour->*column : nullptr;
}

} // namespace

// A layout of None passes although the table has no row for it: without USB, an empty USB part of
// the lists is the right answer. False is left for a layout that has USB but no queries.
bool HasUsbListFlavour(FamilyForm::UsbLayout layout)
{
    return layout == FamilyForm::UsbLayout::None || FlavourOf(layout) != nullptr;
}

// UsbListEmitter asks this before it reads the host page, and GetLeftFileList before it names any
// file. A new layout with a host side needs its name here as well as a row in kUsbListFlavours.
bool GenerateCode_All::UsesOtgCores() const
{
    const FamilyForm::UsbLayout usb = Form().usb;
    return usb == FamilyForm::UsbLayout::OneOtg || usb == FamilyForm::UsbLayout::TwoCoresFsHs
           || usb == FamilyForm::UsbLayout::TwoFullSpeedPorts;
}

// Guards both driver lists: with no profile, or a profile that does not name this chip kind, they
// come back empty instead of carrying another family's modules.
bool GenerateCode_All::ServesOwnKind() const
{
    return m_profile && m_profile->kinds.contains(m_chipKind);
}

// ---- driver modules ------------------------------------------------------------------------------

QStringList GenerateCode_All::GetDriverFileList() const
{
    QStringList out;
    if (!ServesOwnKind())
        return out;
    // The profile may give a chip kind its own driver prefix; FilePrefix() stands in for a kind
    // without one. With the prefix "abc", the module "crm" becomes "abc_crm".
    const QString prefix = m_profile->driverPrefixes.value(m_chipKind, FilePrefix()) + QLatin1Char('_');
    QList<DriverModuleRow> rows = DriverRowsOf(*m_profile);
    // The profile's order is also a filter: a row whose module it does not name drops out of the
    // list. Several rows of one module stay together, in their row order. An empty order leaves
    // the rows as they are.
    if (!m_profile->allDriverOrder.isEmpty()) {
        QList<DriverModuleRow> ordered;
        for (const QString &module : m_profile->allDriverOrder)
            for (const DriverModuleRow &row : qAsConst(rows))
                if (row.module == module)
                    ordered << row;
        rows = ordered;
    }
    for (const DriverModuleRow &row : qAsConst(rows)) {
        out << prefix + row.module;
        // Such a module is listed twice, with the prefix and then without it: "abc_crm", "crm".
        if (row.withPlainEntry)
            out << row.module;
    }
    return out;
}

// The modules this design needs, in the order of the rows themselves; allDriverOrder is not
// applied here.
QStringList GenerateCode_All::GetUsedDriverFileList() const
{
    QStringList out;
    if (!ServesOwnKind())
        return out;
    const QString prefix = m_profile->driverPrefixes.value(m_chipKind, FilePrefix()) + QLatin1Char('_');
    for (const DriverModuleRow &row : DriverRowsOf(*m_profile)) {
        // One condition that holds is enough. A row without conditions never holds, so a module
        // that every project links needs a condition of kind Always.
        if (!AnyHolds(row.when))
            continue;
        out << prefix + row.module;
        if (row.withPlainEntry)
            out << row.module;
    }
    return out;
}

// ---- middleware emitters of the lists ------------------------------------------------------------

std::unique_ptr<GenerateCode_USB> GenerateCode_All::UsbListEmitter(bool withParams) const
{
    // Unlike the FreeRTOS and lwIP factories this one does not return null: without pages the
    // emitter is simply told that device and host are unused. Whether USB is asked at all is
    // settled by the query pointer.
    auto usb = std::make_unique<GenerateCode_USB>(m_chipKind, QStringLiteral("USB"));
    usb->SetFamilyForm(Form());
    const IpPageRecord *device = FindMidPage(QStringLiteral("USB_DEVICE"), true);
    usb->SetDeviceUsed(device && device->Enabled);
    // Parameters are handed over even from a disabled page; only the used flag tells the emitter
    // that the page is off.
    if (withParams)
        usb->SetDeviceParamList(device ? device->Parameters : QList<RefParameter>());
    // The device-only core has no host side.
    if (UsesOtgCores()) {
        const IpPageRecord *host = FindMidPage(QStringLiteral("USB_HOST"), true);
        usb->SetHostUsed(host && host->Enabled);
        if (withParams)
            usb->SetHostParamList(host ? host->Parameters : QList<RefParameter>());
    }
    return usb;
}

// Null means that the design has no FREERTOS page. A page that is switched off still gives an
// emitter, a disabled one, so the kernel's queries are asked in that case too.
std::unique_ptr<GenerateCode_FREERTOS> GenerateCode_All::FreeRtosListEmitter() const
{
    const IpPageRecord *page = FindMidPage(QStringLiteral("FREERTOS"), false);
    if (!page)
        return nullptr;
    auto rtos = std::make_unique<GenerateCode_FREERTOS>(m_chipKind, page->InstanceName);
    rtos->SetFamilyForm(Form());
    rtos->SetEnabled(page->Enabled);
    rtos->SetParamList(page->Parameters);
    rtos->SetIDEType(m_ideType);
    rtos->SetARMCompilerType(m_armCompilerType);
    return rtos;
}

std::unique_ptr<GenerateCode_LWIP> GenerateCode_All::LwipListEmitter() const
{
    // The page alone is not enough. Unless the profile runs the lwIP generator, the project lists
    // ask no lwIP emitter, so they match what the middleware steps write.
    if (!m_profile || !m_profile->middlewareSteps.contains(MiddlewareStep::RunLwipGenerator))
        return nullptr;
    const IpPageRecord *page = FindMidPage(QStringLiteral("LWIP"), false);
    if (!page)
        return nullptr;
    auto lwip = std::make_unique<GenerateCode_LWIP>(m_chipKind, page->InstanceName);
    lwip->SetFamilyForm(Form());
    lwip->SetEnabled(page->Enabled);
    lwip->SetParamList(page->Parameters);
    return lwip;
}

std::unique_ptr<GenerateCode_SYSTEM> GenerateCode_All::SystemListEmitter(const IpPageRecord &page) const
{
    auto system = std::make_unique<GenerateCode_SYSTEM>(m_chipKind, page.InstanceName);
    system->SetFamilyForm(Form());
    system->SetEnabled(page.Enabled);
    system->SetParamList(page.Parameters);
    return system;
}

// ---- files to delete, files to copy ----------------------------------------------------------------

QStringList GenerateCode_All::GetRemoveFileList() const
{
    QStringList out;
    if (!m_profile)
        return out;
    // SYSTEM pages are asked whether enabled or not; the emitter learns which from SetEnabled.
    for (const IpPageRecord &page : m_ipPages) {
        if (page.InstanceName == QLatin1String("SYSTEM"))
            out << SystemListEmitter(page)->GetRemoveFileList();
    }
    out << middlewareAnswers(
        [this] { return UsbListEmitter(true); }, UsbQueryOf(Form().usb, &UsbListFlavour::removeFiles),
        [this] { return FreeRtosListEmitter(); }, &GenerateCode_FREERTOS::GetRemoveFileList,
        [this] { return LwipListEmitter(); }, &GenerateCode_LWIP::GetRemoveFileList);
    // Group files of an earlier run that this one does not write; a name that cannot be a file
    // name is no file of ours.
    const QStringList used = m_codeSplitIP ? UsedSplitGroups() : QStringList();
    // Without split mode the used list is empty, so the files of every group are named and a
    // project that leaves split mode loses them all. An unused group "TMR" gives fb_tmr.c and
    // fb_tmr.h.
    for (const QString &group : SplitGroups()) {
        if (used.contains(group) || !IsSafeGroupName(group))
            continue;
        out << QStringLiteral("fb_") + group.toLower() + QStringLiteral(".c")
            << QStringLiteral("fb_") + group.toLower() + QStringLiteral(".h");
    }
    return out;
}

// Answered by a static query, so no emitter is built. The && binds before the ?:, which makes a
// missing profile or a layout without OTG cores give the empty list.
QStringList GenerateCode_All::GetLeftFileList() const
{
    return m_profile && UsesOtgCores() ? GenerateCode_USB::HostStorageClassFiles() : QStringList();
}

// Only the middleware has pack files to copy; SYSTEM pages and split groups add nothing here.
QList<CopyFileRecord> GenerateCode_All::GetCopyFileList() const
{
    if (!m_profile)
        return {};
    return middlewareAnswers(
        [this] { return UsbListEmitter(true); }, UsbQueryOf(Form().usb, &UsbListFlavour::copies),
        [this] { return FreeRtosListEmitter(); }, &GenerateCode_FREERTOS::GetCopyList,
        [this] { return LwipListEmitter(); }, &GenerateCode_LWIP::GetCopyList);
}

// ---- project groups ------------------------------------------------------------------------------

QList<ProjectFileGroup> GenerateCode_All::GetProjectGroupList() const
{
    QList<ProjectFileGroup> out;
    if (!m_profile)
        return out;
    for (const IpPageRecord &page : m_ipPages) {
        if (page.InstanceName == QLatin1String("SYSTEM"))
            out << SystemListEmitter(page)->GetSystemUserFileList();
    }
    out << middlewareAnswers(
        [this] { return UsbListEmitter(true); }, UsbQueryOf(Form().usb, &UsbListFlavour::groups),
        [this] { return FreeRtosListEmitter(); }, &GenerateCode_FREERTOS::GetProjectGroupList,
        [this] { return LwipListEmitter(); }, &GenerateCode_LWIP::GetProjectGroupList);
    // Past this point come the split files only. The groups above are the same in both modes.
    if (!m_codeSplitIP)
        return out;
    ProjectFileGroup split{QStringLiteral("user"), {}};
    for (const QString &group : UsedSplitGroups()) {
        if (!IsSafeGroupName(group))
            continue;
        // Only the source is listed, not the header. The group "TMR" gives fb_tmr.c with the path
        // ..\src\fb_tmr.c, relative and with backslashes.
        const QString file = QStringLiteral("fb_") + group.toLower() + QStringLiteral(".c");
        split.files << ProjectFile{file, QStringLiteral("..\\src\\") + file};
    }
    // A project group without files is left out instead of being shown empty.
    if (!split.files.isEmpty())
        out << split;
    return out;
}

// ---- include paths -------------------------------------------------------------------------------

QStringList GenerateCode_All::GetRemoveIncludePathList() const
{
    if (!m_profile)
        return {};
    // The USB emitter is built without parameters here and in GetIncludePathList, so the USB
    // queries of these two columns can rest only on the family form and the used flags.
    return middlewareAnswers(
        [this] { return UsbListEmitter(false); }, UsbQueryOf(Form().usb, &UsbListFlavour::removeIncludePaths),
        [this] { return FreeRtosListEmitter(); }, &GenerateCode_FREERTOS::GetRemoveIncludePathList,
        [this] { return LwipListEmitter(); }, &GenerateCode_LWIP::GetRemoveIncludePathList);
}

QStringList GenerateCode_All::GetIncludePathList() const
{
    if (!m_profile)
        return {};
    return middlewareAnswers(
        [this] { return UsbListEmitter(false); }, UsbQueryOf(Form().usb, &UsbListFlavour::includePaths),
        [this] { return FreeRtosListEmitter(); }, &GenerateCode_FREERTOS::GetIncludePathList,
        [this] { return LwipListEmitter(); }, &GenerateCode_LWIP::GetIncludePathList);
}
