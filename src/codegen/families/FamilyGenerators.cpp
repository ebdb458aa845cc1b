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

namespace {

template <class Generator>
GenerateCode_All *Make(int kind)
{
    return new Generator(kind);
}

// One row per family: the chip kinds it serves and its generator. The same kind-to-family table
// as the generation thread's; a kind passes unchanged to the constructor, so one class serves
// several series.
struct FamilyRow {
    int kinds[3];   // unused places hold 0, which no family serves
    GenerateCode_All *(*make)(int);
};

const FamilyRow Families[] = {
    {{CHIP_C516, CHIP_C512, CHIP_C697}, &Make<GenerateCode_All_C512_C516>},
    {{CHIP_C536E, CHIP_C539, CHIP_V536E}, &Make<GenerateCode_All_C536E_C539_V536E>},
    {{CHIP_C570}, &Make<GenerateCode_All_C570>},
    {{CHIP_C574, CHIP_RX574}, &Make<GenerateCode_All_C574_RX574>},
    {{CHIP_C610}, &Make<GenerateCode_All_C610>},
    {{CHIP_C611, CHIP_C615}, &Make<GenerateCode_All_C611_C615>},
    {{CHIP_C618, CHIP_V618}, &Make<GenerateCode_All_C618_V618>},
    {{CHIP_C620}, &Make<GenerateCode_All_C620>},
    {{CHIP_C650, CHIP_C652}, &Make<GenerateCode_All_C650_C652>},
    {{CHIP_C680, CHIP_C681, CHIP_C683}, &Make<GenerateCode_All_C68x>},
    {{CHIP_E033}, &Make<GenerateCode_All_E033>},
    {{CHIP_D240, CHIP_D244}, &Make<GenerateCode_All_D240_D244>},
};

} // namespace

GenerateCode_All *CreateFamilyGenerator(int kind)
{
    for (const FamilyRow &row : Families)
        for (int served : row.kinds)
            if (served != CHIP_UNKNOWN && served == kind)
                return row.make(kind);
    return nullptr;
}
