#include "platform/system/heap_policy.h"

#include <malloc.h>

namespace platform {

void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    // A fixed bound also stops the allocator from moving it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace platform
