#pragma once

// lwIP middleware emitter: the LWIP page's settings for the middleware step of a generation run. Its
// generation entry settles the lwIP blocks of main.c by the page's used flag; the stack's
// configuration and application files are filled by the middleware code generation.

#include "codegen/GenerateCode_IP.h"

class GenerateCode_LWIP : public GenerateCode_IP
{
public:
    using GenerateCode_IP::GenerateCode_IP;

    // Used: main.c includes fb_lwip.h, starts the stack and polls it in the main loop; unused:
    // those blocks go. False when main.c cannot be settled.
    bool Generate(QString incDir, QString srcDir);
};
