#pragma once

#include <QStringList>

#include <memory>

struct ProjectModel;

// The writers of the toolchain project files, one per kind; the project writer thread picks one
// by toolchain index.
enum class ToolchainWriterKind { Vn48Ide, EclipseGcc, Iar610, Iar, KeilMdk4, KeilMdk5, Makefile, CMake };

class ToolchainWriter
{
public:
    virtual ~ToolchainWriter() = default;
    // Edits the toolchain's files below the model's project folder (templates copied there
    // already). False for a missing, malformed or unwritable file, the fault in diagnostics.
    virtual bool Write(const ProjectModel &model, QStringList *diagnostics) = 0;
};

// The writer of a kind; null while the kind has none.
std::unique_ptr<ToolchainWriter> CreateToolchainWriter(ToolchainWriterKind kind);
