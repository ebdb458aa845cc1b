#pragma once

#include <cstddef>

// Room made in the heap before a burst of allocations, such as building a design's thousands of
// widgets and records. Growing the heap a page at a time costs a page fault for each page on
// first touch, and on a virtual machine a fault costs more than the work that touches the page
// (about 12 microseconds each here: a third of the time of New went to them). One call has the
// kernel map the room's pages at once instead.
namespace HeapReserve {
enum class Populate { Now, InBackground };

// Keeps at least `bytes` free at the top of the heap from now on (the C library's heap gives
// back free room beyond that, not below it) and has its pages mapped, now or on a helper thread.
// Returns the size of the room mapped: 0 where the heap is not the C library's brk heap (other
// systems, the sanitizer builds).
std::size_t Prepare(std::size_t bytes, Populate when);
} // namespace HeapReserve
