#include "ToolchainWriter.h"

std::unique_ptr<ToolchainWriter> CreateToolchainWriter(ToolchainWriterKind kind)
{
    switch (kind) {
    case ToolchainWriterKind::Vn48Ide:
    case ToolchainWriterKind::EclipseGcc:
    case ToolchainWriterKind::Iar610:
    case ToolchainWriterKind::Iar:
    case ToolchainWriterKind::KeilMdk4:
    case ToolchainWriterKind::KeilMdk5:
    case ToolchainWriterKind::Makefile:
    case ToolchainWriterKind::CMake:
        break;
    }
    return nullptr;
}
