/*
 * Rounds a block inward to large-page bounds and advises the kernel on that range; without
 * MADV_HUGEPAGE it does nothing.
 */
#include "core/large_pages.h"

#include <cstdint>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace quarvo {

void AskForLargePages(void* block, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kLargePage = kLargePageBytes;
  // A block from 3 to 7 MiB asks for 4 to 6 MiB.
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + kLargePage - 1) & ~(kLargePage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kLargePage - 1);
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
  (void)block;
  (void)bytes;
#endif
}

}  // namespace quarvo
