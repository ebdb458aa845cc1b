#include "FamilyGenerators.h"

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
#include "chipdb/ChipKind.h"

GenerateCode_All *CreateFamilyGenerator(int kind)
{
    switch (kind) {
    case CHIP_C610: return new GenerateCode_All_C610(kind);
    case CHIP_C618: case CHIP_V618: return new GenerateCode_All_C618_V618(kind);
    case CHIP_C620: return new GenerateCode_All_C620(kind);
    case CHIP_C536E: case CHIP_C539: case CHIP_V536E: return new GenerateCode_All_C536E_C539_V536E(kind);
    case CHIP_C570: return new GenerateCode_All_C570(kind);
    case CHIP_C574: case CHIP_RX574: return new GenerateCode_All_C574_RX574(kind);
    case CHIP_C516: case CHIP_C512: case CHIP_C697: return new GenerateCode_All_C512_C516(kind);
    case CHIP_C650: case CHIP_C652: return new GenerateCode_All_C650_C652(kind);
    case CHIP_E033: return new GenerateCode_All_E033(kind);
    case CHIP_D240: case CHIP_D244: return new GenerateCode_All_D240_D244(kind);
    case CHIP_C680: case CHIP_C681: case CHIP_C683: return new GenerateCode_All_C68x(kind);
    case CHIP_C611: case CHIP_C615: return new GenerateCode_All_C611_C615(kind);
    default: return nullptr;
    }
}
