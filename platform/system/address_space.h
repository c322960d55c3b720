// The process's address-space limit (RLIMIT_AS, as `ulimit -v` or `prlimit --as` sets it) against
// what a program needs. Below its need the program cannot be sure to end well: the GL driver may
// fail to load, or end the process from inside a draw when it cannot map its buffers, and the
// pictures that fail to load draw as blank rectangles. A start is refused there instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The limit in bytes; nothing when there is none.
std::optional<std::uint64_t> AddressSpaceLimit();

// Empty when the limit (nothing: no limit) leaves the bytes needed; otherwise the reason, with
// both figures in MB.
std::string AddressSpaceShortfall(std::uint64_t needed, std::optional<std::uint64_t> limit = AddressSpaceLimit());

}  // namespace platform
