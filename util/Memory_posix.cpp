// Memory advice on POSIX: transparent huge pages where the system offers them.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "ByteBuffer.h"

namespace MyFunc {

void AdviseLargeBlock(void* p, size_t bytes) {
#ifdef MADV_HUGEPAGE
  // Only whole large pages inside the block can be backed by one; the advice
  // covers the block from its first whole small page.
  constexpr size_t kLarge = size_t{2} << 20;
  if (bytes < kLarge) return;
  const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<uintptr_t>(p);
  const uintptr_t first = (begin + page - 1) / page * page;
  const uintptr_t last = (begin + bytes) / page * page;
  if (last > first)
    ::madvise(reinterpret_cast<void*>(first), last - first,
              MADV_HUGEPAGE); // advice: a refusal changes nothing
#else
  (void)p;
  (void)bytes;
#endif
}

} // namespace MyFunc
