#include "platform/LargeHeapPages.h"

namespace bobinix::platform {

// Windows gives large pages only to accounts granted the right to lock
// memory: the heap stays as it is.
void reserveLargeHeapPages(std::size_t) {}

}  // namespace bobinix::platform
