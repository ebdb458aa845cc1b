#include "ForgeResources.h"

#include <QtGlobal>

static void initForgeResourceFiles()
{
    Q_INIT_RESOURCE(forge);
    Q_INIT_RESOURCE(translations);
}

void ForgeResources::init()
{
    static bool done = false;
    if (!done) {
        done = true;
        initForgeResourceFiles();
    }
}
