#pragma once

// lwIP middleware emitter: the LWIP page's settings for the middleware step of a generation run. Its
// generation entry settles the lwIP blocks of main.c by the page's used flag; the stack's
// configuration and application files are filled by the middleware code generation.

#include "codegen/GenerateCode_IP.h"
#include "codegen/ProjectFileRecords.h"

class GenerateCode_LWIP : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Used: main.c includes fb_lwip.h, starts the stack and polls it in the main loop; unused:
    // those blocks go. False when main.c cannot be settled.
    bool Generate(QString incDir, QString srcDir);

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
};
