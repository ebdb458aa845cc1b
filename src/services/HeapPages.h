#pragma once

#include <cstddef>

// The main heap on large pages. Every new page of memory costs a fault on its first touch; on a
// virtual machine that fault costs more than the work that touches the page (10-15 microseconds
// here), and the start page and a design take thousands of new heap pages. Growing the heap once,
// ahead, by the room they need and advising large pages for it has one fault map 2 MB instead.
namespace HeapPages {
// Grows the main heap to have `bytes` free at its top, kept from then on, and asks for large pages
// over it. Call before other threads allocate. Returns the bytes advised: 0 where the heap is not
// the C library's break heap or the kernel has no large pages for it (pages are then faulted in
// one at a time, as before).
std::size_t UseLargePages(std::size_t bytes);
} // namespace HeapPages
