// The address-space limit against a need: no limit and a limit at or above the need leave the
// start alone; one below it is the reason, both figures in MB (the need rounded up, so that the
// reason never names a need the limit meets).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/system/address_space.h"

namespace {

constexpr std::uint64_t kMB = 1024 * 1024;

TEST(AddressSpaceTest, ALimitBelowTheNeedIsTheReasonWithBothFigures) {
    const struct Case {
        std::optional<std::uint64_t> limit;
        std::uint64_t needed;
        const char* reason;
    } cases[] = {
        {std::nullopt, 2048 * kMB, ""},
        {640 * kMB, 640 * kMB, ""},
        {4096 * kMB, 640 * kMB, ""},
        {639 * kMB + 4096, 640 * kMB,
         "Not enough memory: the game needs 640 MB of address space and this process may use 639 MB (see ulimit -v)"},
        {250 * kMB, 640 * kMB - 1,
         "Not enough memory: the game needs 640 MB of address space and this process may use 250 MB (see ulimit -v)"},
        {0, 1, "Not enough memory: the game needs 1 MB of address space and this process may use 0 MB (see ulimit -v)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit ? std::to_string(*c.limit) : "no limit");
        EXPECT_EQ(platform::AddressSpaceShortfall(c.needed, c.limit), c.reason);
    }
}

}  // namespace
