#include "platform/system/heap_policy.h"

#include <malloc.h>

namespace platform {

void UseTheGamesHeapPolicy() {
#if defined(__GLIBC__)
    // A fixed bound also stops the allocator from moving it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // It stops the trim threshold from moving too, and at its start of 128 KiB the driver's
    // buffers of a draw call, freed at the top of the heap, give the heap back to the system
    // and take it again every frame: every trim costs a flush of every core's page tables.
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_ARENA_MAX, 2);  // the first thread's heap and the one the others share
#endif
}

}  // namespace platform
