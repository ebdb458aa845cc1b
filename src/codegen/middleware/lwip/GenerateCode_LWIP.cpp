/*
 * Fits the copied lwIP sources of a project to the page's settings by keeping or removing tagged
 * sections and writing in the static addresses. Generate drives it: the options header and
 * fb_lwip.c are handled only when lwIP is enabled, but the interrupt source and main.c are edited
 * either way, because their lwIP sections must go when it is off. Each source is edited as text
 * inside a UpdateFileInPlace callback, whose false ends the run through Fail. Problems that need
 * not stop the run are collected in m_notes. The last steps tidy the include folder and move
 * sys_arch.h to the port folder; RestoreSysArchHeader is the way back.
 */
#include "codegen/middleware/lwip/GenerateCode_LWIP.h"

#include "codegen/TemplateFiles.h"
#include "codegen/middleware/MiddlewareFrame.h"
#include "codegen/middleware/MiddlewareSections.h"
#include "text/TemplateText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>

bool GenerateCode_LWIP::Generate(QString incDir, QString srcDir)
{
    // Both are members, so results of an earlier call would otherwise show up in this one.
    m_problem.clear();
    m_notes.clear();
    if (m_enabled) {
        if (!WriteLwipOptsH(incDir))
            return Fail(QStringLiteral("lwipopts.h cannot be finished"));
        if (!WriteFbLwipC(srcDir))
            return Fail(QStringLiteral("fb_lwip.c lacks a section or an address line, or cannot be rewritten"));
    }
    if (!UpdateIntC(srcDir))
        return Fail(GetFamilyName(m_chipKind).toLower() + QStringLiteral("_int.c lacks an lwIP section"));
    if (!UpdateMainC(srcDir))
        return Fail(QStringLiteral("main.c lacks an lwIP section"));
    // Header clean-up comes after the last step that can fail, so a failed run leaves the include
    // folder's headers where they are.
    RemoveOptionHeaders(incDir);
    MoveSysArchHeader(incDir);
    return true;
}

// ---- fb_lwip.c --------------------------------------------------------------------------------------

bool GenerateCode_LWIP::WriteFbLwipC(QString srcDir)
{
    return UpdateFileInPlace(srcDir + QStringLiteral("/fb_lwip.c"), [this](QString &text) {
        // The two includes exclude each other: m_codeSplitIP decides which one stays.
        ReplaceSectionWithText(text, QStringLiteral("fb_config_h_include"), !m_codeSplitIP, QString(), true);
        ReplaceSectionWithText(text, QStringLiteral("fb_emac_h_include"), m_codeSplitIP, QString(), true);
        return ReplaceStaticAddresses(text);
    });
}

// Returns false only when the template lacks one of the array lines. A bad address from the page
// becomes a note, and that array keeps its template value.
bool GenerateCode_LWIP::ReplaceStaticAddresses(QString &text)
{
    // Only an explicit "0" asks for static addresses; otherwise the arrays stay as the template
    // has them.
    if (Param(QStringLiteral("LWIP_DHCP")) != QLatin1String("0"))
        return true;
    static const char *const lines[][2] = {
        {"local_ip", "IP_ADDRESS"}, {"local_gw", "GATEWAY_ADDRESS"}, {"local_mask", "NETMASK_ADDRESS"}};
    for (const auto &line : lines) {
        const QString array = QLatin1String(line[0]);
        const QString name = QLatin1String(line[1]);
        const QRegExp rx(QStringLiteral("static uint8_t ") + array +
                         QStringLiteral("\\[ADDR_LENGTH\\] *= *\\{[0-9 ,]+\\};\n"));
        if (rx.indexIn(text) < 0)
            return false;
        const QString value = Param(name);
        // A parameter the page does not have is passed over without a note.
        if (value == kMissingMiddlewareParam)
            continue;
        QStringList parts = value.split(QLatin1Char('.'));
        bool valid = parts.size() == 4;
        for (QString &part : parts) {
            while (part.length() > 1 && part.startsWith(QLatin1Char('0')))
                part.remove(0, 1);
            bool ok = false;
            // Only plain decimal digits up to 255 make a byte of the array.
            valid = valid && QRegExp(QStringLiteral("[0-9]{1,3}")).exactMatch(part) && part.toUInt(&ok) <= 255 && ok;
        }
        if (!valid) {
            // The three-argument arg fills all places in one pass, so a "%1" inside the value is
            // not filled in again.
            m_notes << tr("fb_lwip.c: %1 \"%2\" is no address of four parts 0 to 255; %3 keeps the template's "
                          "address").arg(name, value, array);
            continue;
        }
        const QString replacement = QStringLiteral("static uint8_t ") + array + QStringLiteral("[ADDR_LENGTH] = {") +
                                    parts.join(QLatin1Char(',')) + QStringLiteral("};\n");
        ReplaceAllMatches(text, rx, [&](const QStringList &) { return replacement; });
    }
    return true;
}

// ---- main.c and the interrupt source ----------------------------------------------------------------

namespace {

// One lwIP section: kept or removed; singleNewline: the kept body alone and only the closing tag's
// line end taken, otherwise every line end after it taken and one put back after a kept body.
struct LwipSection {
    const char *tag;
    bool keep;
    bool singleNewline;
    // False lets the section be absent from the template without failing the file.
    bool required;
};

bool settle(QString &text, const QList<LwipSection> &sections)
{
    for (const LwipSection &s : sections) {
        // A line end is handed over only for a kept section that has all line ends after it taken;
        // a removed one gets nothing back.
        const QString added = s.keep && !s.singleNewline ? QStringLiteral("\n") : QString();
        // The replacement must stay left of "&&": with s.required first, optional sections would
        // never be edited.
        if (!ReplaceSectionWithText(text, QLatin1String(s.tag), s.keep, added, s.singleNewline) && s.required)
            return false;
    }
    return true;
}

} // namespace

bool GenerateCode_LWIP::ReplaceIntCSections(QString &text) const
{
    // NO_SYS 0 is lwIP running on an operating system. With NO_SYS "1" the include and the SysTick
    // section stay, while the two sys sections go.
    const bool rtos = m_enabled && Param(QStringLiteral("NO_SYS")) == QLatin1String("0");
    // The receive callback stands in the MAC handler, which is gone when its interrupt is off.
    return settle(text, {{"lwip_include", m_enabled, true, true},
                         {"Lwip_SysTick_Handler", m_enabled, false, true},
                         {"lwip_sys_callback", rtos, false, false},
                         {"lwip_sys_include", rtos, false, true}});
}

bool GenerateCode_LWIP::ReplaceMainCSections(QString &text) const
{
    // The counterpart of rtos in ReplaceIntCSections: main.c drives lwIP itself only without an
    // operating system, so for NO_SYS "0" all three sections are removed.
    const bool polled = m_enabled && Param(QStringLiteral("NO_SYS")) == QLatin1String("1");
    return settle(text, {{"lwip_app_include", polled, true, true},
                         {"lwip_app_task", polled, false, true},
                         {"lwip_app_init", polled, false, true}});
}

bool GenerateCode_LWIP::UpdateIntC(QString srcDir)
{
    return UpdateFileInPlace(InterruptSourcePath(m_chipKind, srcDir),
                             [this](QString &text) { return ReplaceIntCSections(text); });
}

bool GenerateCode_LWIP::UpdateMainC(QString srcDir)
{
    return UpdateFileInPlace(MainSourcePath(srcDir), [this](QString &text) { return ReplaceMainCSections(text); });
}

// ---- the include folder ---------------------------------------------------------------------------

void GenerateCode_LWIP::RemoveOptionHeaders(QString incDir)
{
    for (const QString &name : OptionHeaderNames()) {
        RemoveGeneratedFile(incDir + QLatin1Char('/') + name);
    }
}

// An empty result means there is no port folder, and callers must test for it before building a
// path. "/w/demo/project/inc" gives "/w/demo/middlewares/3rd_party/lwip/port/arch", "/w/demo/inc"
// gives nothing.
QString GenerateCode_LWIP::PortArchFolder(QString incDir)
{
    // The port folder belongs to the project beside the generated sources: <root>/project/inc.
    // Anywhere else two levels up may be any folder of the user's, so nothing there is touched.
    const QDir inc(QFileInfo(incDir).absoluteFilePath());
    QDir root = inc;
    // The chain moves root while it tests: the first cdUp reaches the project folder, the second
    // its parent. Reordering the terms would check the wrong folder's name.
    const bool inProject = inc.dirName() == QLatin1String("inc") && root.cdUp()
                           && root.dirName() == QLatin1String("project") && root.cdUp();
    return inProject ? root.absolutePath() + QStringLiteral("/middlewares/3rd_party/lwip/port/arch") : QString();
}

// True also covers having nothing to do; false means that reading or writing failed. A header
// already in the include folder wins over the one in the port folder.
bool GenerateCode_LWIP::RestoreSysArchHeader(QString incDir)
{
    const QString header = incDir + QStringLiteral("/sys_arch.h");
    const QString arch = PortArchFolder(incDir);
    if (arch.isEmpty() || GeneratedFileExists(header) || !QFileInfo::exists(arch + QStringLiteral("/sys_arch.h")))
        return true;
    // Through the run: a regeneration that moves it back unchanged writes neither file.
    QFile source(arch + QStringLiteral("/sys_arch.h"));
    // Opened without text mode, so the line ends are copied byte for byte.
    return source.open(QIODevice::ReadOnly) && WriteGeneratedBytes(header, source.readAll());
}

// A failure here becomes a note and never fails Generate, since the header then simply stays in
// the include folder.
void GenerateCode_LWIP::MoveSysArchHeader(QString incDir)
{
    const QString header = incDir + QStringLiteral("/sys_arch.h");
    if (!GeneratedFileExists(header))
        return;
    const QString arch = PortArchFolder(incDir);
    if (arch.isEmpty()) {
        m_notes << tr("sys_arch.h stays in %1: it is not the inc folder of a project, so no port folder is "
                      "replaced").arg(incDir);
        return;
    }
    const QString target = arch + QStringLiteral("/sys_arch.h");
    // mkpath also makes missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(arch)) {
        m_notes << tr("sys_arch.h stays in %1: %2 cannot be made").arg(incDir, arch);
        return;
    }
    // Through the run: the pack's header is replaced whole through a save file, and only when its
    // bytes change.
    if (!MoveGeneratedFile(header, target))
        m_notes << tr("sys_arch.h stays in %1: it cannot be placed in %2").arg(incDir, arch);
}
