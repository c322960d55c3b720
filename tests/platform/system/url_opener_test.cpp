// Web addresses go to the desktop's opener as one argument of its command line, whatever they
// hold; without an opener on the PATH the call says so.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/system/url_opener.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/engine_start_fixture.h"

namespace {

TEST(UrlOpenerTest, TheAddressIsTheOpenersOnlyArgumentAndNoShellReadsIt) {
    ztest::TempDir dir;
    const std::string opener = dir.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > \"$0.called\"\n");
    ::chmod(opener.c_str(), 0755);
    ztest::ScopedEnv env;
    env.Set("PATH", dir.Str() + "/bin:" + std::getenv("PATH"));
    const std::string url = "https://example.org/a b;id $(id) `id` 'q\"";
    ASSERT_TRUE(platform::OpenUrlInBrowser(url));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dir.Read("bin/xdg-open.called").empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(dir.Read("bin/xdg-open.called"), "1|" + url + "\n");
}

TEST(UrlOpenerTest, WithoutAnOpenerOnThePathItReportsFailure) {
    ztest::TempDir dir;
    ztest::ScopedEnv env;
    env.Set("PATH", dir.Str());
    EXPECT_FALSE(platform::OpenUrlInBrowser("https://example.org/"));
}

}  // namespace
