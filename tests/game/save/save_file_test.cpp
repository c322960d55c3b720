#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <functional>
#include <string>

#include "game/save/profile_file.h"
#include "game/save/profile_list.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/save_fixture.h"

namespace {

// Files may grow to a few bytes only, as on a full disk: a write past that fails (EFBIG) instead
// of the process ending on SIGXFSZ.
class SmallFileLimit {
public:
    explicit SmallFileLimit(rlim_t bytes) {
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFileLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, old_handler_);
    }
    SmallFileLimit(const SmallFileLimit&) = delete;
    SmallFileLimit& operator=(const SmallFileLimit&) = delete;

private:
    rlimit old_{};
    sighandler_t old_handler_;
};

class SaveFileTest : public ztest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ClearHeadlessErrorBoxes();
        OneActivePlayer(0);
    }
};

// The game keeps no log of its own: a save that fails must reach the player, naming the file and
// the reason, and the copies on disk stay whole and as they were.
TEST_F(SaveFileTest, AFailedSaveKeepsTheFileAndItsBackupAndIsShownWithTheFileAndTheReason) {
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"options.lua", &SaveOptions}, {"profile_list.lua", &SaveProfileList}, {"profile_0.lua", &SaveProfile}};
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        ClearHeadlessErrorBoxes();
        save();
        save();  // the first one becomes the backup
        const std::string file = File(name);
        const std::string backup = File(std::string(name) + ".bak");
        GameOptions.sound_volume = 7;
        PlayerProfile.level_num = 2;
        ProfileList.next_uin = 9;
        {
            const SmallFileLimit full(8);
            save();
        }
        EXPECT_EQ(File(name), file);
        EXPECT_EQ(File(std::string(name) + ".bak"), backup);
        ASSERT_EQ(HeadlessErrorBoxes().size(), 1u);
        EXPECT_EQ(HeadlessErrorBoxes()[0], std::string("Can't save ") + name + "|Can't save file [" +
                                               (dir.Path() / name).string() + "]: File too large");
        GameOptions.sound_volume = 50;
        PlayerProfile.level_num = 0;
        ProfileList.next_uin = 1;
    }
    EXPECT_EQ(CountLog("can't save file"), 3);
}

}  // namespace
