#include "host/memory_reuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace quarvo {

void ReuseFreedMemory() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // Blocks up to 32 MiB (the most the allocator takes here) come from the heap, and the heap
  // is given back only when 64 MiB at its top are free.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace quarvo
