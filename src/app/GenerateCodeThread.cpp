/*
 * Hands one code generation run to a worker thread and returns its outcome as a signal.
 * StartGeneration files the caller's generator under the family its chip kind belongs to, and run
 * picks it up again through GeneratorForKind, so the two switches must map each kind to the same
 * field. The fields have no lock: they are written only after wait() has returned and before
 * start().
 */
#include "GenerateCodeThread.h"

#include "codegen/families/GenerateCode_All_C512_C516.h"
#include "codegen/families/GenerateCode_All_C536E_C539_V536E.h"
#include "codegen/families/GenerateCode_All_C570.h"
#include "codegen/families/GenerateCode_All_C574_RX574.h"
#include "codegen/families/GenerateCode_All_C610.h"
#include "codegen/families/GenerateCode_All_C611_C615.h"
#include "codegen/families/GenerateCode_All_C618_V618.h"
#include "codegen/families/GenerateCode_All_C620.h"
#include "codegen/families/GenerateCode_All_C650_C652.h"
#include "codegen/families/GenerateCode_All_C68x.h"
#include "codegen/families/GenerateCode_All_D240_D244.h"
#include "codegen/families/GenerateCode_All_E033.h"

GenerateCodeThread::GenerateCodeThread() : QThread(nullptr) {}

// Destroying a QThread that is still running is fatal, so this blocks until the run ends; it
// returns at once when none was started.
GenerateCodeThread::~GenerateCodeThread()
{
    wait();
}

// Null for an unlisted kind, and also when the family's field was left null by a failed cast.
GenerateCode_All *GenerateCodeThread::GeneratorForKind(int kind) const
{
    switch (kind) {
    case 9: return m_genC610;
    case 18: case 29: return m_genC618_V618;
    case 15: return m_genC620;
    case 7: case 8: case 24: return m_genC536E_C539_V536E;
    case 4: return m_genC570;
    case 5: case 17: return m_genC574_RX574;
    case 19: case 20: case 30: return m_genC512_C516;
    case 13: case 14: return m_genC650_C652;
    case 16: return m_genE033;
    case 25: case 26: return m_genD240_D244;
    case 21: case 22: case 23: return m_genC68x;
    case 33: case 34: return m_genC611_C615;
    default: return nullptr;
    }
}

void GenerateCodeThread::ClearGenerators()
{
    m_genC610 = nullptr;
    m_genC618_V618 = nullptr;
    m_genC536E_C539_V536E = nullptr;
    m_genC570 = nullptr;
    m_genC574_RX574 = nullptr;
    m_genC512_C516 = nullptr;
    m_genC620 = nullptr;
    m_genC650_C652 = nullptr;
    m_genE033 = nullptr;
    m_genD240_D244 = nullptr;
    m_genC68x = nullptr;
    m_genC611_C615 = nullptr;
}

// The result tells only whether the generator matched the kind; the outcome of the generation
// comes with the signal. Kind 29 with a C618_V618 generator gives true, while the same kind with a
// C610 one leaves the field null and gives false.
bool GenerateCodeThread::StartGeneration(int chipKind, QString outputPath, GenerateCode_All *generator)
{
    // A run that has emitted its result may still be returning from run(); starting again
    // before it has would be ignored by QThread and the caller would wait for ever.
    wait();
    // Pointers of generators deleted after earlier runs must not survive into this one.
    ClearGenerators();
    m_chipKind = chipKind;
    m_outputPath = outputPath;
    bool stored = true;
    // Each assignment yields the cast pointer, which turns into false when the generator is null
    // or of another family.
    switch (chipKind) {
    case 9: stored = (m_genC610 = dynamic_cast<GenerateCode_All_C610 *>(generator)); break;
    case 18: case 29: stored = (m_genC618_V618 = dynamic_cast<GenerateCode_All_C618_V618 *>(generator)); break;
    case 15: stored = (m_genC620 = dynamic_cast<GenerateCode_All_C620 *>(generator)); break;
    case 7: case 8: case 24:
        stored = (m_genC536E_C539_V536E = dynamic_cast<GenerateCode_All_C536E_C539_V536E *>(generator));
        break;
    case 4: stored = (m_genC570 = dynamic_cast<GenerateCode_All_C570 *>(generator)); break;
    case 5: case 17: stored = (m_genC574_RX574 = dynamic_cast<GenerateCode_All_C574_RX574 *>(generator)); break;
    case 19: case 20: case 30: stored = (m_genC512_C516 = dynamic_cast<GenerateCode_All_C512_C516 *>(generator)); break;
    case 13: case 14: stored = (m_genC650_C652 = dynamic_cast<GenerateCode_All_C650_C652 *>(generator)); break;
    case 16: stored = (m_genE033 = dynamic_cast<GenerateCode_All_E033 *>(generator)); break;
    case 25: case 26: stored = (m_genD240_D244 = dynamic_cast<GenerateCode_All_D240_D244 *>(generator)); break;
    case 21: case 22: case 23: stored = (m_genC68x = dynamic_cast<GenerateCode_All_C68x *>(generator)); break;
    case 33: case 34: stored = (m_genC611_C615 = dynamic_cast<GenerateCode_All_C611_C615 *>(generator)); break;
    default: stored = false; break;
    }
    // Started even after a mismatch, so a caller waiting for GenerateCodeFinished still gets it,
    // with false.
    start(QThread::InheritPriority);
    return stored;
}

// Executes on the worker thread, so Generate does too.
void GenerateCodeThread::run()
{
    bool result = false;
    if (GenerateCode_All *generator = GeneratorForKind(m_chipKind))
        result = generator->Generate(m_outputPath);
    // Emitted on every normal path, with or without a generator. The thread is still running at
    // this moment, hence the wait() in StartGeneration.
    emit GenerateCodeFinished(result);
}
