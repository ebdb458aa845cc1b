#pragma once
// One generation run on a design of a shipped device, as the family generator tests make it: the
// design with every page off, set by a recipe, the generator's flags set, and the files it wrote.

#include "CodegenFixtures.h"
#include "ShippedDesign.h"
#include "codegen/families/FamilyGenerators.h"

#include <functional>
#include <memory>

namespace ShippedRun {

using Design = ShippedDesigns::Design;
using Recipe = std::function<void(Design &)>;
using Flags = std::function<void(GenerateCode_All &)>;

// The files of one run, by path below the output folder ("src/main.c").
struct Run {
    bool ok = false;
    GenerationFailure failure;
    QStringList diagnostics;
    QMap<QString, QByteArray> files;
    QString Text(const QString &name) const { return QString::fromLatin1(files.value(name)); }
};

inline Run Generate(const QString &out, const QString &series, const QString &device, const Recipe &recipe,
                    const Flags &flags = {})
{
    Run run;
    Design design;
    if (!design.Load(series, device))
        return run;
    if (recipe)
        recipe(design);
    const std::unique_ptr<GenerateCode_All> generator(CreateFamilyGenerator(design.kind));
    design.Fill(*generator);
    if (flags)
        flags(*generator);
    run.ok = generator->Generate(out);
    run.failure = generator->Failure();
    run.diagnostics = generator->Diagnostics();
    run.files = Fixtures::FilesBelow(out);
    return run;
}

inline void Enable(Design &d, const QStringList &instances)
{
    for (const QString &instance : instances)
        if (IpPageRecord *page = d.Page(instance))
            page->Enabled = true;
}

// The body of a generated "void <function>(void)" up to its closing brace; empty when absent.
inline QString FunctionBody(const QString &source, const QString &function)
{
    return source.section("void " + function + "(void)", 1, 1).section("\n}\n", 0, 0);
}

} // namespace ShippedRun
