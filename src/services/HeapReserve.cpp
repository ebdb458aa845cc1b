#include "HeapReserve.h"
#include "PagePopulate.h"

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define FORGE_BRK_HEAP 1
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>
#endif

namespace HeapReserve {

#ifdef FORGE_BRK_HEAP
namespace {
// Setting the top pad stops glibc from adapting its mmap threshold as large blocks are freed;
// it is fixed where the adaptation would have taken it for this program's blocks (images and
// file contents of a few megabytes), so that they too come from the heap.
constexpr int MmapThreshold = 4 << 20;
constexpr std::size_t Probe = 64 * 1024;
} // namespace

std::size_t Prepare(std::size_t bytes, Populate when)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    bytes = (bytes + page - 1) / page * page;
    mallopt(M_TOP_PAD, int(bytes));
    mallopt(M_MMAP_THRESHOLD, MmapThreshold);
    // When the free top is smaller, small blocks until the heap grows: it grows by the block and
    // the pad in one step. Freed, the blocks join the free top, of which the pad's worth stays.
    // Each block takes 64 KB of what is free, so the heap has grown before they outnumber that.
    const struct mallinfo2 heap = mallinfo2();
    if (heap.keepcost < bytes) {
        char *const end = static_cast<char *>(sbrk(0));
        std::vector<void *> blocks;
        blocks.reserve(heap.fordblks / Probe + 2);
        while (blocks.size() < blocks.capacity() && static_cast<char *>(sbrk(0)) == end)
            blocks.push_back(malloc(Probe));
        for (void *block : blocks)
            free(block);
    }
    // The free top ends at the heap's break.
    const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0)) / page * page;
    const std::size_t room = std::min(bytes, mallinfo2().keepcost) / page * page;
    if (room == 0)
        return 0;
    char *const from = reinterpret_cast<char *>(top - room);
    if (when == Populate::Now)
        PagePopulate::Map(from, room);
    else
        std::thread(PagePopulate::Map, from, room).detach();
    return room;
}
#else
std::size_t Prepare(std::size_t, Populate)
{
    return 0;
}
#endif

} // namespace HeapReserve
