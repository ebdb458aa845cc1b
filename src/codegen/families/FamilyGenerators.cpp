// The family table: every generator family, its profile (the chip kinds it serves, its form and its
// rows, in its own file GenerateCode_All_<family>.cpp) and its generator. A new family is one row here.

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
#include "codegen/GeneratorProfile.h"

namespace {

template <class Generator>
GenerateCode_All *Make(int kind)
{
    return new Generator(kind);
}

// One row per family: its profile and its generator. The same kind-to-family table as the generation
// thread's; a kind passes unchanged to the constructor, so one class serves several series.
struct FamilyRow {
    const FamilyProfile &(*profile)();
    GenerateCode_All *(*make)(int);
};

const FamilyRow Families[] = {
    {&ProfileC512C516, &Make<GenerateCode_All_C512_C516>},
    {&ProfileC536EC539V536E, &Make<GenerateCode_All_C536E_C539_V536E>},
    {&ProfileC68x, &Make<GenerateCode_All_C68x>},
    {&ProfileC570, &Make<GenerateCode_All_C570>},
    {&ProfileC574RX574, &Make<GenerateCode_All_C574_RX574>},
    {&ProfileD240D244, &Make<GenerateCode_All_D240_D244>},
    {&ProfileC650C652, &Make<GenerateCode_All_C650_C652>},
    {&ProfileC611C615, &Make<GenerateCode_All_C611_C615>},
    {&ProfileC618V618, &Make<GenerateCode_All_C618_V618>},
    {&ProfileC620, &Make<GenerateCode_All_C620>},
    {&ProfileE033, &Make<GenerateCode_All_E033>},
    {&ProfileC610, &Make<GenerateCode_All_C610>},
};

const FamilyRow *RowOf(int kind)
{
    for (const FamilyRow &row : Families)
        if (kind != CHIP_UNKNOWN && row.profile().kinds.contains(kind))
            return &row;
    return nullptr;
}

} // namespace

GenerateCode_All *CreateFamilyGenerator(int kind)
{
    const FamilyRow *row = RowOf(kind);
    return row ? row->make(kind) : nullptr;
}

QList<const FamilyProfile *> FamilyProfiles()
{
    QList<const FamilyProfile *> profiles;
    for (const FamilyRow &row : Families)
        profiles << &row.profile();
    return profiles;
}

const FamilyForm &FamilyFormOf(int chipKind)
{
    static const FamilyForm none;
    const FamilyRow *row = RowOf(chipKind);
    return row ? row->profile().form : none;
}
