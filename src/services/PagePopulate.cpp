#include "PagePopulate.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
#endif

namespace PagePopulate {

bool Map(void *from, std::size_t length)
{
#ifdef __linux__
    if (!from || length == 0)
        return false;
    // The advice takes whole pages: the range is widened to the pages it touches.
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(from) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(from) + length + page - 1) / page * page;
    return madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE) == 0;
#else
    (void)from;
    (void)length;
    return false;
#endif
}

} // namespace PagePopulate
