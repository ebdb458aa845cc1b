#pragma once

#include <cstddef>

// Has the kernel map the pages of a range at once, writable, without changing their contents.
// Touched one by one, each page costs a fault on first use; on a virtual machine a fault costs
// about 12 microseconds, more than the work that touches the page. Returns false where the
// kernel cannot (before Linux 5.14, other systems): the pages are then faulted in as before.
namespace PagePopulate {
bool Map(void *from, std::size_t length);
} // namespace PagePopulate
