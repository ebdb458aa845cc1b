#pragma once

#include <QString>

// Common entry of the family generators. A generator is a plain object: it is filled with
// copies of the design before a run and never touches a widget, so that the worker thread
// may run it while the window keeps painting.
class GenerateCode_All
{
public:
    explicit GenerateCode_All(int chipKind) : m_chipKind(chipKind) {}
    virtual ~GenerateCode_All() = default;
    GenerateCode_All(const GenerateCode_All &) = delete;
    GenerateCode_All &operator=(const GenerateCode_All &) = delete;

    int ChipKind() const { return m_chipKind; }

    // Writes the sources below outputPath ("inc" and "src"); false when a step fails.
    virtual bool Generate(QString outputPath);

    // A new generator of the family that serves the chip kind, or nullptr.
    static GenerateCode_All *CreateForKind(int chipKind);

private:
    int m_chipKind;
};
