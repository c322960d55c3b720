// How the process's heap hands out memory, set once at the start of a real run.
#pragma once

namespace platform {

// Blocks of 256 KiB and more (decoded images on their way to the driver, the driver's own texture
// storage) are mapped on their own and go back to the system when freed. Left to itself the
// allocator raises that bound to the largest block ever freed, and a screen's loading then leaves
// its freed images as holes in the heap that the resident size keeps. Up to 8 MiB free at the
// heap's top stay for the next frames rather than going back to the system at every free.
void KeepLargeBlocksOutOfTheHeap();

}  // namespace platform
