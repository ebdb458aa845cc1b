#pragma once

class GenerateCode_All;

// A new generator of the family that serves the chip kind, or nullptr for a kind without one.
// The caller owns it and uses it for one run.
GenerateCode_All *CreateFamilyGenerator(int chipKind);
