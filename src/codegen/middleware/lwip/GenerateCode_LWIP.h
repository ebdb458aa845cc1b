#pragma once

// lwIP middleware emitter: turns the LWIP page into lwipopts.h (one commented define per option
// that differs from the stack's default), the addresses of fb_lwip.c, the lwIP sections of main.c
// and the interrupt source, and the lwIP entries of the project lists. One object lives for one
// Generate call or one list query.

#include "codegen/GenerateCode_IP.h"
#include "codegen/ProjectFileRecords.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>

class GenerateCode_LWIP : public GenerateCode_IP
{
    Q_DECLARE_TR_FUNCTIONS(GenerateCode_LWIP)
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Used: finishes lwipopts.h and fb_lwip.c. Always: settles the lwIP sections of the interrupt
    // source and main.c by the used flag and NO_SYS, removes the option headers from incDir and moves
    // a generated sys_arch.h into the pack's port folder. False at the first file step that fails;
    // Problem() then says why.
    bool Generate(QString incDir, QString srcDir);
    // What stopped the run; empty after a run that succeeded.
    QString Problem() const { return m_problem; }
    // What the run left as it was and why (an address part out of range, sys_arch.h left in inc),
    // in the interface language: the window shows them with the run's closing message.
    QStringList Notes() const { return m_notes; }

    // ---- application files and sections (the file in place; false when it cannot be read or
    // written, or a required section or line is missing)
    bool WriteFbLwipC(QString srcDir);
    bool ReplaceStaticAddresses(QString &text);
    bool UpdateIntC(QString srcDir);
    bool ReplaceIntCSections(QString &text) const;
    bool UpdateMainC(QString srcDir);
    bool ReplaceMainCSections(QString &text) const;
    // Deletes the eight option headers the copy list brought into incDir.
    static void RemoveOptionHeaders(QString incDir);
    // Moves incDir/sys_arch.h into <project root>/middlewares/3rd_party/lwip/port/arch, only when
    // incDir is the "inc" folder of a "project" folder; otherwise it stays and a note says so.
    void MoveSysArchHeader(QString incDir);
    // "<root>/middlewares/3rd_party/lwip/port/arch" when incDir is "<root>/project/inc", else empty.
    static QString PortArchFolder(QString incDir);
    // Before the template copy: brings the port's sys_arch.h of an earlier run back into incDir, so
    // its user code is carried over. False when that copy fails.
    static bool RestoreSysArchHeader(QString incDir);

    // ---- lwipopts.h
    // The eight option headers, in the order the groups name them.
    static QStringList OptionHeaderNames();
    bool WriteLwipOptsH(QString incDir);
    bool ReplaceFixedParameters(QString &text) const;
    bool ReplaceIncludeRedefineSection(QString &text, QString incDir);
    static QString ReadOptionHeader(QString folder, QString fileName);
    static void AlignDefineValues(QString &text);

    // How one option is compared with its default.
    enum class Writer {
        Number,      // the number of the header's define
        Text,        // the text of the header's define
        Reference,   // the design value of the option the header's define names (maybe negated)
        Expression,  // the header's operands joined by one operator
        Param,       // the page description's default
        ParamAlways, // written whatever its value
        ParamInFile, // the page description's default, the comment naming the header
        Computed     // a formula over other options' design values
    };
    // What switches a group.
    enum class Switch {
        None,        // every option goes to its writer
        Application, // off ("", "ErrorValue", "0"): nothing; on: the switch option always written first
        Statistics   // off: the switch option alone by its writer
    };
    struct OptionRow {
        const char *option;
        Writer writer;
        const char *op = nullptr; // the operator of an expression writer
    };
    struct OptionGroup {
        const char *name;
        int header; // index into OptionHeaderNames()
        Switch kind;
        QVector<OptionRow> rows;
    };
    // The 21 groups in the order their lines stand in lwipopts.h.
    static const QVector<OptionGroup> &OptionGroups();
    // Runs one group on the text of its header; false at the first writer that fails.
    bool WriteOptionGroup(const OptionGroup &group, QString &out, const QString &headerText) const;
    // The group of that name, or null.
    static const OptionGroup *FindOptionGroup(const QString &name);

    // ---- the option writers: append a default comment and a define when the design differs
    bool WriteParamOption(QString &out, const QString &option) const;
    bool WriteParamOptionAlways(QString &out, const QString &option) const;
    bool WriteParamDefine(QString &out, const QString &option, bool always) const;
    bool WriteParamOptionInFile(QString &out, const QString &headerText, const QString &fileName,
                                const QString &option) const;
    bool WriteNumberOption(QString &out, const QString &headerText, const QString &fileName,
                           const QString &option) const;
    bool WriteTextOption(QString &out, const QString &headerText, const QString &fileName,
                         const QString &option) const;
    bool WriteReferenceOption(QString &out, const QString &headerText, const QString &fileName,
                              const QString &option) const;
    bool WriteExpressionOption(QString &out, const QString &headerText, const QString &fileName,
                               const QString &option, const QString &op) const;
    // The writer of an option whose default is computed (MEMP_NUM_SYS_TIMEOUT, TCP_SND_QUEUELEN,
    // ...); false for an option without a formula.
    bool WriteComputedOption(QString &out, const QString &headerText, const QString &fileName,
                             const QString &option) const;

    // ---- project lists
    // Unused: the generated lwIP files; always: the stack sources and those of every application
    // whose switch ("LWIP_SNMP" ...) is not "1".
    QStringList GetRemoveFileList() const;
    // Used: the eight option headers the options writer reads, into "inc/".
    QList<CopyFileRecord> GetCopyList() const;
    // Used: "user" (fb_lwip.c, ethernetif.c, sys_arch.c) and "middlewares/lwip" (the stack and the
    // switched-on applications).
    QList<ProjectFileGroup> GetProjectGroupList() const;
    // The six lwIP include paths (the ping folder twice), used or not; to add only when used.
    QStringList GetRemoveIncludePathList() const;
    QStringList GetIncludePathList() const;

private:
    QString Param(const QString &name) const;
    bool Fail(const QString &problem) const;
    // The reference comparison: the design value of the option the default names (negated when
    // asked) against value; written when they differ or the default names no usable option.
    bool CompareWithReference(QString &out, const QString &prefix, const QString &fileName, const QString &option,
                              QString defaultText) const;

    mutable QString m_problem;
    QStringList m_notes;
};
