#pragma once

// A short-lived process that loads a large document pays for every page of
// memory it touches first, and on a virtual machine each of those faults can
// cost more than the work done on the page. Reserving the heap ahead of need
// in large pages turns a thousand faults into a few. Only worth it where a
// process starts, works and ends: the command-line tool.

#include <cstddef>

namespace bobinix::platform {

// Reserves bytes of heap in large pages where the system offers them;
// nothing where it does not.
void reserveLargeHeapPages(std::size_t bytes);

}  // namespace bobinix::platform
