/*
 * Maps a numeric chip kind to the generator class of its family and creates the folders a project
 * is written to; a caller takes an object from CreateForKind and then runs Generate, which a
 * family class can override.
 */
#include "GenerateCode_All.h"

#include "GenerateCode_All_C512_C516.h"
#include "GenerateCode_All_C536E_C539_V536E.h"
#include "GenerateCode_All_C570.h"
#include "GenerateCode_All_C574_RX574.h"
#include "GenerateCode_All_C610.h"
#include "GenerateCode_All_C611_C615.h"
#include "GenerateCode_All_C618_V618.h"
#include "GenerateCode_All_C620.h"
#include "GenerateCode_All_C650_C652.h"
#include "GenerateCode_All_C68x.h"
#include "GenerateCode_All_D240_D244.h"
#include "GenerateCode_All_E033.h"

#include <QDir>

bool GenerateCode_All::Generate(QString outputPath)
{
    // QDir reads an empty path as the current directory, so without this check inc and src would
    // be created there.
    if (outputPath.isEmpty())
        return false;
    QDir dir(outputPath);
    // mkpath also succeeds when the folder exists already; if inc fails, src is not tried.
    return dir.mkpath("inc") && dir.mkpath("src");
}

// The caller owns the returned object and has to expect nullptr, which an unlisted kind such as 10
// gives.
GenerateCode_All *GenerateCode_All::CreateForKind(int kind)
{
    switch (kind) {
    case 9: return new GenerateCode_All_C610(kind);
    case 18: case 29: return new GenerateCode_All_C618_V618(kind);
    case 15: return new GenerateCode_All_C620(kind);
    case 7: case 8: case 24: return new GenerateCode_All_C536E_C539_V536E(kind);
    case 4: return new GenerateCode_All_C570(kind);
    case 5: case 17: return new GenerateCode_All_C574_RX574(kind);
    case 19: case 20: case 30: return new GenerateCode_All_C512_C516(kind);
    case 13: case 14: return new GenerateCode_All_C650_C652(kind);
    case 16: return new GenerateCode_All_E033(kind);
    case 25: case 26: return new GenerateCode_All_D240_D244(kind);
    case 21: case 22: case 23: return new GenerateCode_All_C68x(kind);
    case 33: case 34: return new GenerateCode_All_C611_C615(kind);
    default: return nullptr;
    }
}
