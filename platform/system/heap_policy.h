// How the process's heap hands out memory, set once at the start of every program that runs the
// game (the game, the designer's build, the tools and benchmarks that stand for it), so that what
// they measure is what the game does.
#pragma once

namespace platform {

// Blocks of 256 KiB and more (decoded images on their way to the driver, the driver's own texture
// storage) are mapped on their own and go back to the system when freed. Left to itself the
// allocator raises that bound to the largest block ever freed, and a screen's loading then leaves
// its freed images as holes in the heap that the resident size keeps. Up to 8 MiB free at the
// heap's top stay for the next frames rather than going back to the system at every free.
//
// Threads other than the first share one heap. Left to itself the allocator gives each thread
// that allocates a heap of its own, up to eight a core, and reserves 64 MiB of address space for
// each: the GL driver's threads took 1.3 GB of the 1.9 GB the game mapped at its title on eight
// cores, so that its need under an address-space limit grew with the machine's cores.
void UseTheGamesHeapPolicy();

}  // namespace platform
