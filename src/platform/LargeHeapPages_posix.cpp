#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "platform/LargeHeapPages.h"

namespace bobinix::platform {
namespace {

constexpr std::uintptr_t kLargePage = 2u << 20;

char* roundUp(char* address) {
  const auto value = reinterpret_cast<std::uintptr_t>(address);
  return reinterpret_cast<char*>((value + kLargePage - 1) & ~(kLargePage - 1));
}

}  // namespace

void reserveLargeHeapPages(std::size_t bytes) {
  // Large blocks from the heap too, and the heap never given back early:
  // the pages asked for below stay the ones used.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  // A block the heap's free top cannot hold makes it grow now, by the pad.
  void* block = std::malloc(bytes / 2);
  if (block == nullptr) return;
  char* const start = roundUp(static_cast<char*>(block));
  char* const end = static_cast<char*>(sbrk(0));
  std::free(block);
  if (end > start) madvise(start, static_cast<std::size_t>(end - start), MADV_HUGEPAGE);
}

}  // namespace bobinix::platform
