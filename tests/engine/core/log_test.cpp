// The log's line layout, its clock and verbatim text.
#include <gtest/gtest.h>

#include "engine/core/z_log.h"
#include "tests/support/engine_fixture.h"

namespace {

TEST(EngineLogFormat, LineLayout) {
    struct Case {
        int level;
        int time_ms;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {3, 65042, "can't find resouce : x", "00:01:05:0042 | Error     | can't find resouce : x. | at unit:12"},
        {0, 0, "", "00:00:00:0000 | Debug     | . | at unit:12"},
        {4, 360000000, "late", "100:00:00:0000 | Critical  | late. | at unit:12"},
        {1, 3599999, "100% done %1%", "00:59:59:0999 | Notice    | 100% done %1%. | at unit:12"},
        {2, 1000, "w", "00:00:01:0000 | Warning   | w. | at unit:12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineLog::FormatLine(c.level, "unit", 12, c.text, c.time_ms), c.expected);
}

class EngineLogTest : public ztest::HeadlessTest {};

TEST_F(EngineLogTest, LogUsesTheEngineClockAndWritesVerbatim) {
    Hge().System_Initiate();
    Hge().SetFrameDelta(1.5f);
    Hge().StepFrame();
    EngineLog::Log(EngineLog::Warning, "z_test", 7, "file [a%sb].lua");
    EngineLog::WriteLine("raw %d %s line");
    ASSERT_EQ(Hge().LogLines().size(), 2u);
    EXPECT_EQ(Hge().LogLines()[0], "00:00:01:0500 | Warning   | file [a%sb].lua. | at z_test:7");
    EXPECT_EQ(Hge().LogLines()[1], "raw %d %s line");
}

}  // namespace
