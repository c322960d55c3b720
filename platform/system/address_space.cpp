/*
 * Reads the soft RLIMIT_AS and words the refusal when it falls below a need; a failed query counts
 * as no limit.
 */
#include "platform/system/address_space.h"

#include <sys/resource.h>

namespace platform {

std::optional<std::uint64_t> AddressSpaceLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

std::string AddressSpaceShortfall(std::uint64_t needed, std::optional<std::uint64_t> limit) {
    if (!limit || *limit >= needed) return {};
    constexpr std::uint64_t kMB = 1024 * 1024;
    // The need rounds up and the limit down, so the two figures differ even when one byte is
    // lacking.
    return "Not enough memory: the game needs " + std::to_string((needed + kMB - 1) / kMB) +
           " MB of address space and this process may use " + std::to_string(*limit / kMB) +
           " MB (see ulimit -v)";
}

}  // namespace platform
