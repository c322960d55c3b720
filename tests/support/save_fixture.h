// Shared set-up of the save-file tests: the engine on a headless interface with a temporary
// user-data folder, every progress record and option back at its start value, and small level
// and shell tables (3 main levels, 2 shells) in the game data.
#pragma once

#include <boost/make_shared.hpp>

#include <string>

#include "engine/core/z_fstreams.h"
#include "engine/core/z_platform.h"
#include "engine/core/z_string.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/level_records.h"
#include "game/save/options.h"
#include "game/save/profile_list.h"
#include "tests/support/engine_fixture.h"

namespace ztest {

inline const char* const kSmallGameData = R"(
levels_mode = { l1 = { name = "gold" }, l2 = { name = "p_diff" }, l3 = { name = "crash" }, x = { name = "bonus" } }
levels_levels = {
  main = { { name = "l1", res_num = 10, res_uin = 1, shell = 2, shellspy = 0, reel = "r1" }, { name = "l2" }, { name = "l3" } },
  extra_group_1 = { {name="x"},{name="x"},{name="x"},{name="x"},{name="x"},{name="x"},{name="x"},{name="x"},{name="x", open = 4} },
  extra_group_2 = { {name="x"},{name="x"},{name="x"},{name="x"},{name="x"},{name="x"},{name="x"},{name="x"},{name="x"} },
  gx = {},
}
a6_heroopen = { shell_info = { { colnum = 1, colpart = 2, mode = 1, nodeobj = "s1", nodefly = "f1" },
                               { colnum = 2, colpart = 1, mode = 2, nodeobj = "s2", nodefly = "f2", sheet = 40, pos = { 5, 6 } } } }
a3_map = { res_need = { {1,2,3,4,5,6,7}, {8,9,10,11,12,13,14}, {0,0,0,0,0,0,0}, {0,0,0,0,0,0,0}, {1,1,1,1,1,1,1} } }
a33_feat = { global_cx_default = 1536.5, objects = {} }
a44_gamehelp = { open_pages = { "mode_common", "el_bomb", "no_such_page" } }
)";

class SaveTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        z_engine::Context().user_fs = boost::make_shared<z_engine::FileSystem>(z_engine::ToWide(dir.Str() + "/"));
        for (int i = 0; i < 36; ++i) gx_entries += "{name=\"x\"},";
        SetGameData(std::string(kSmallGameData) + "levels_levels.gx = {" + gx_entries + "}");
        ProfileList = ProfileListState{};
        PlayerProfile = PlayerProfileState{};
        map_debug_events_cur = 0;
        SetOptionDefaults();
    }
    void TearDown() override {
        z_engine::Context().user_fs.reset();
        HeadlessTest::TearDown();
    }
    // Runs a text into the game data state (after clearing the tables it sets) and copies the
    // tables out of it.
    void SetGameData(const std::string& text) {
        GameData().DoString("levels_mode = nil levels_levels = nil a6_heroopen = nil a3_map = nil a33_feat = nil "
                            "a44_gamehelp = nil");
        ASSERT_EQ(GameData().DoString(text), 0);
        LoadGameTables(GameData());
    }
    // One live player, "Ann", in the profile slot given, and active.
    static void OneActivePlayer(int slot) {
        ClearProfileList();
        ProfileList.is_live[0] = true;
        ProfileList.name[0] = "Ann";
        ProfileList.slot[0] = slot;
        ProfileList.active_num = 0;
    }
    std::string File(const std::string& name) const { return dir.Read(name); }
    bool Has(const std::string& name) const { return std::filesystem::exists(dir.Path() / name); }
    void Put(const std::string& name, const std::string& text) const { dir.Write(name, text); }

    TempDir dir;
    std::string gx_entries;
};

}  // namespace ztest
