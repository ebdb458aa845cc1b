#include "HeapPages.h"

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define FORGE_BRK_HEAP 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>
#endif

namespace HeapPages {

#ifdef FORGE_BRK_HEAP
namespace {
constexpr std::uintptr_t LargePage = 2u << 20;
// The C library raises its mmap threshold as large blocks are freed, up to this; a set top pad
// stops that, so the ceiling is set at once (texts of a few megabytes keep coming from the heap).
constexpr int MmapThreshold = 32 << 20;
constexpr std::size_t Probe = 64 * 1024;
} // namespace

std::size_t UseLargePages(std::size_t bytes)
{
    // The advice holds for the mapping as it is: the break grown later is a mapping without it.
    // So the heap is grown once, here, and never trimmed below the room (the C library keeps the
    // top pad free when it gives memory back).
    mallopt(M_TOP_PAD, int(bytes));
    mallopt(M_MMAP_THRESHOLD, MmapThreshold);
    char *const end = static_cast<char *>(sbrk(0));
    // Small blocks until the heap grows: it grows by the block and the pad in one step.
    std::vector<void *> blocks;
    blocks.reserve(bytes / Probe + 2);
    while (blocks.size() < blocks.capacity() && static_cast<char *>(sbrk(0)) == end)
        blocks.push_back(std::malloc(Probe));
    for (void *block : blocks)
        std::free(block);
    const auto from = (reinterpret_cast<std::uintptr_t>(end) + LargePage - 1) / LargePage * LargePage;
    const auto to = reinterpret_cast<std::uintptr_t>(sbrk(0)) / LargePage * LargePage;
    if (to <= from || madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE) != 0)
        return 0;
    return to - from;
}

void KeepFreedMemory(std::size_t bytes)
{
    mallopt(M_TRIM_THRESHOLD, int(bytes));
}

void GiveBackFreedPages()
{
    // A top pad this large leaves the main heap's top, and its large pages, alone.
    malloc_trim(std::size_t(1) << 40);
}

void AdviseLargePages(void *block, std::size_t bytes)
{
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t from = (start + LargePage - 1) / LargePage * LargePage;
    const std::uintptr_t to = (start + bytes) / LargePage * LargePage;
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
}
#else
std::size_t UseLargePages(std::size_t)
{
    return 0;
}

void KeepFreedMemory(std::size_t) {}

void GiveBackFreedPages() {}

void AdviseLargePages(void *, std::size_t) {}
#endif

} // namespace HeapPages
