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

// From now on free memory at the top of a heap goes back to the system only beyond `bytes` (the C
// library's own threshold is 128 KB). A code generation with megabytes of user code in main.c
// takes and frees its texts at each run: with the pages given back, each run faulted them in
// afresh, a fault for every 4 KB, which cost more than the work on them. Not set at the start: while
// a design is built the heaps of the threads reading the device would keep what they free beside
// the window's, which may raise the peak of a New.
void KeepFreedMemory(std::size_t bytes);
// Gives the system back the whole free pages inside every heap, leaving the main heap's top as it
// is. A thread that read files keeps a heap of its own, and what it freed there stays in memory
// (the top pad kept for the main heap holds for it too) though no other thread allocates there.
void GiveBackFreedPages();
// Asks for large pages over the whole 2 MB pages of a block not yet written to: a text of tens of
// megabytes has a block mapped of its own, new at each run, and one fault then maps 2 MB.
void AdviseLargePages(void *block, std::size_t bytes);
} // namespace HeapPages
