// The campaign as shipped: the level tool writes the same bytes for one seed and the files in the
// repository are its output; every level the lists name loads through the game's own readers over
// the shipped data without a log line and within the readers' limits, its goal no larger than
// its board gives, and the editor writes it back byte for byte; the lists hold what the levels
// window and the tips expect of them, and each level's start banner names its goal.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "game/editor/level_file.h"
#include "game/field/s_edge.h"
#include "game/field/s_el.h"
#include "game/field/s_field.h"
#include "game/field/s_freenode.h"
#include "game/field/s_gf.h"
#include "game/level/int_res.h"
#include "game/level/level_sequences.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/screen_log.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using z_engine::LuaRef;

const fs::path kRoot = fs::path(ZE_TEST_DATA_DIR).parent_path();

// ---------------------------------------------------------------------------------------------
// The tool

// Every regular file under a folder, by its path relative to it.
std::map<std::string, std::string> FilesUnder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    if (!fs::exists(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = ztest::ReadWholeFile(e.path());
    return files;
}

int RunLevelTool(const fs::path& out) {
    return ztest::RunTool({"python3", (kRoot / "tools/make_levels.py").string(), "--seed", "7", "--out", out.string(),
                           "--measures", (kRoot / "tools/level_measures.json").string()},
                          nullptr, ztest::CurrentEnvironment(), std::chrono::seconds(240));
}

TEST(MakeLevelsTest, OneSeedWritesTheSameBytesAndTheShippedFilesAreItsOutput) {
    if (!ztest::OnPath("python3")) GTEST_SKIP() << "no python3";
    ztest::TempDir first, second;
    ASSERT_EQ(RunLevelTool(first.Path()), 0);
    ASSERT_EQ(RunLevelTool(second.Path()), 0);
    const auto a = FilesUnder(first.Path());
    const auto b = FilesUnder(second.Path());
    ASSERT_GT(a.size(), 150u);
    EXPECT_TRUE(a == b) << "two runs with one seed wrote different files";

    // The scratch tree against the repository: every level file, the data file with its block,
    // the table of levels and the puzzles' solutions.
    std::set<std::string> shipped_levels;
    for (const auto& [path, text] : FilesUnder(kRoot / "data/levels"))
        if (path.rfind("test_", 0) != 0) shipped_levels.insert(path);
    std::set<std::string> written_levels;
    for (const auto& [path, text] : a) {
        const fs::path p(path);
        if (p.parent_path() == "data/levels") written_levels.insert(p.filename().string());
        EXPECT_EQ(text, ztest::ReadWholeFile(kRoot / path)) << path << " differs from the tool's output";
    }
    EXPECT_EQ(shipped_levels, written_levels) << "data/levels holds a level the tool does not write";
    EXPECT_EQ(a.count("data/z_game.lua"), 1u);
    EXPECT_EQ(a.count("docs/levels.md"), 1u);
}

// ---------------------------------------------------------------------------------------------
// The levels in the game

struct Loaded {
    std::string name, mode;
    int fields = 0;
    int colours = 0;
    std::string hero_2, hero_3;
    std::map<int, int> count;  // kind -> on the boards, in the lists and in monoliths and chests
    std::set<int> mono_nums;   // num of every monolith (kind 600) on the boards
    std::vector<std::map<int, int>> on_field;  // per board: kind -> count
    std::set<int> treasure_stone_fields;       // boards with a monolith that holds a piece
    std::set<int> ver_kinds;   // kinds of the generator list
    int later_cells = 0;       // cells of the lists that come later
    int task_type = -1, goal = -1, start = 0;
    std::vector<std::string> log;
};

int GoalKind(int task_type) {
    static const std::map<int, int> kinds = {{0, 11},   {1, 200},  {4, 700},  {9, 13},  {10, 300},
                                             {11, 204}, {12, 205}, {13, 605}, {14, 206}};
    const auto it = kinds.find(task_type);
    return it == kinds.end() ? -1 : it->second;
}

int Int(const LuaRef& t, const char* key) { return t.IsTable() ? t[key].ToInt() : 0; }

class ShippedLevelsTest : public ztest::ShippedGameRunTest {
protected:
    void TearDown() override {
        s_freenode.Reset();
        s_field_fx.StopAll();
        for (int i = 0; i < kFieldCount; ++i) {
            s_gf[i].root.reset();
            for (ElRecord& r : s_el[i].el) r = ElRecord{};
            for (NodePtr& n : s_edge[i].nodes) n.reset();
        }
        ShippedGameRunTest::TearDown();
    }

    // Loads the level as the level screen does and notes what its fields and tables hold.
    static Loaded Load(const LevelRecord& r, HeadlessHge& hge) {
        Loaded l;
        l.name = r.name;
        l.mode = r.type;
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = r.name;
        CurrentLevel.mode = r.type;
        CurrentLevel.shell = r.shell;
        ScreenLog::Clear();
        const std::size_t before = hge.LogLines().size();
        z_engine::LuaData data = z_engine::LoadLuaDataFile(LevelFilePath(r.name));
        if (!data.Ok()) {
            l.log.push_back("can't load: " + data.Error());
            return l;
        }
        if (!S_Init(data.Globals())) l.log.push_back("S_Init failed");
        // As the level's start refuses it.
        if (LevelGoalCountsNothing()) l.log.push_back("its goal counts nothing");
        for (int i = 0; i < ScreenLog::kLines; ++i)
            if (!ScreenLog::GetLine(i).empty()) l.log.push_back(ScreenLog::GetLine(i));
        for (std::size_t i = before; i < hge.LogLines().size(); ++i) l.log.push_back(hge.LogLines()[i]);

        // The editor reads it and writes it back unchanged.
        LevelDescription edited;
        if (!E_ReadLevelFile(r.name, edited).loaded) l.log.push_back("the editor can't read it");
        std::string again;
        for (char c : E_LevelText(edited)) again += c == '\n' ? std::string("\r\n") : std::string(1, c);
        if (again != ztest::ReadWholeFile(LevelFilePath(r.name))) l.log.push_back("the editor writes it back otherwise");

        l.fields = lea_amount;
        for (int f = 0; f < lea_amount && f < kFieldCount; ++f) {
            int used = 0;
            for (const ElRecord& e : s_el[f].el) {
                if (!e.in_use) continue;
                ++used;
                if (e.id == 600) l.mono_nums.insert(e.num);
                if (e.id == 600 && e.id2 > 1) l.treasure_stone_fields.insert(f);
            }
            if (used >= 2000) l.log.push_back("a field holds 2000 elements");
            for (int kind : {11, 12, 13, 102, 103, 104, 200, 201, 202, 203, 204, 205, 206, 300, 301, 400, 500, 501, 600,
                             601, 602, 603, 604, 605, 700, 701, 702, 800, 900, 1000})
                l.count[kind] += s_gf[f].CountEl(kind, -1, 0);
            l.on_field.emplace_back();
            for (const auto& [kind, n] : l.count) l.on_field.back()[kind] = s_gf[f].CountEl(kind, -1, 0);
            for (int k = 0; k < s_gf[f].extra_amount; ++k)
                for (int n = 0; n < s_gf[f].extra_num[k]; ++n) l.later_cells += s_gf[f].extra[k][n][Staging::kId] == 8;
            if (s_gf[f].extra_amount > 20) l.log.push_back("more than 20 further lists");
        }
        const LuaRef chips = GameData().GetGlobal("levels_chips")[r.name];
        l.colours = Int(chips, "num");
        l.hero_2 = chips.IsTable() ? chips["hero_2"].ToString() : "";
        l.hero_3 = chips.IsTable() ? chips["hero_3"].ToString() : "";
        const LuaRef ver = GameData().GetGlobal("levels_ver")[r.name];
        if (ver.IsTable()) {
            if (ver.Length() > 50) l.log.push_back("more than 50 generator entries");
            for (int i = 1; i <= ver.Length(); ++i) l.ver_kinds.insert(ver[i]["el"].ToInt());
        }
        const LuaRef task = GameData().GetGlobal("levels_task")[r.name][1];
        l.task_type = Int(task, "type");
        l.goal = Int(task, "num");
        const int kind = GoalKind(l.task_type);
        l.start = kind >= 0 ? s_field.start_count[kind] : 0;
        return l;
    }

    // Every listed board level, main first, then the extra groups and the edition's.
    std::vector<Loaded> LoadAll() {
        std::vector<Loaded> all;
        UseLogoScreen();
        Run(
            [&](HeadlessHge& hge, int frame) {
                if (frame != 1) return;
                for (int i = 0; i < main_level_count; ++i)
                    if (main_levels[i].is_board) all.push_back(Load(main_levels[i], hge));
                for (int g = 0; g < kExtraGroups; ++g)
                    for (int i = 0; i < kExtraLevels; ++i) all.push_back(Load(extra_levels[g][i], hge));
                for (int i = 0; i < kEditionLevels; ++i) all.push_back(Load(gx_levels[i], hge));
            },
            3);
        return all;
    }
};

TEST_F(ShippedLevelsTest, EveryLevelLoadsWithoutALogLineWithinTheLimitsAndItsGoalWithinReach) {
    const std::vector<Loaded> all = LoadAll();
    ASSERT_EQ(all.size(), 100u + 18u + 36u);
    for (const Loaded& l : all) {
        SCOPED_TRACE(l.name);
        for (const std::string& line : l.log) ADD_FAILURE() << line;
        EXPECT_GE(l.fields, 1);
        EXPECT_LE(l.fields, 4);
        EXPECT_GE(l.colours, 3);
        EXPECT_LE(l.colours, 10);
        if (l.mode == "bonus") {
            // A bonus level is won when its time runs out.
            EXPECT_EQ(l.task_type, 3);
            continue;
        }
        ASSERT_GE(GoalKind(l.task_type), 0) << "task type " << l.task_type;
        EXPECT_GT(l.goal, 0);
        EXPECT_LE(l.goal, l.start) << "the goal asks for more than the board holds";
    }
}

TEST_F(ShippedLevelsTest, TheListsHoldTheCampaignAndEachTaughtElementStandsAtItsLevel) {
    const std::vector<Loaded> all = LoadAll();
    ASSERT_EQ(all.size(), 100u + 18u + 36u);
    std::map<std::string, const Loaded*> by_name;
    for (const Loaded& l : all) by_name[l.name] = &l;

    // The hundred main levels in their order, named by number and background, with the mode the
    // background stands for; the colours rise by one at most from one to the next.
    const std::map<std::string, std::string> mode_of = {{"flower", "crash"},       {"heart", "weapon"},
                                                        {"laureal", "object"},     {"gold_gem", "gold"},
                                                        {"gold_tile", "gold"},     {"gold_phoenix", "gold"},
                                                        {"bonus", "bonus"}};
    for (int i = 0; i < 100; ++i) {
        const Loaded& l = all[i];
        const std::string prefix = (boost::format("level_%03d_") % (i + 1)).str();
        ASSERT_EQ(l.name.rfind(prefix, 0), 0u) << l.name;
        const auto mode = mode_of.find(l.name.substr(prefix.size()));
        ASSERT_NE(mode, mode_of.end()) << l.name;
        EXPECT_EQ(l.mode, mode->second) << l.name;
        if (i > 0) {
            EXPECT_LE(l.colours, all[i - 1].colours + 1) << l.name;
        }
        EXPECT_NE(l.mode, "battle") << l.name;
    }
    EXPECT_EQ(all[0].colours, 4);
    EXPECT_EQ(all[0].fields, 1);
    for (int g = 0; g < kExtraGroups; ++g)
        for (int i = 0; i < kExtraLevels; ++i) {
            EXPECT_EQ(extra_levels[g][i].open, i) << extra_levels[g][i].name;
            EXPECT_EQ(extra_levels[g][i].type, g == 0 ? "shell" : "puzzle") << extra_levels[g][i].name;
        }
    EXPECT_EQ(extra_levels[0][0].name, "level_extra_n_01");
    for (int i = 0; i < kEditionLevels; ++i) EXPECT_EQ(gx_levels[i].type, "crystal") << gx_levels[i].name;
    for (int i = 0; i < kExtraLevels; ++i) {
        // A shell level's shell is one of the board's, and the board holds it.
        const LevelRecord& r = extra_levels[0][i];
        ASSERT_GE(r.shell, 0) << r.name;
        ASSERT_LT(r.shell, shell_count) << r.name;
        EXPECT_EQ(shell_info[r.shell].mode, 1) << r.name;
        EXPECT_EQ(by_name.at(r.name)->count.at(206), 1) << r.name;
    }

    // What each tip and help page teaches, at the level that names it: on its board, in its lists
    // or its generator list.
    const auto has = [&](const std::string& name, int kind) {
        const Loaded& l = *by_name.at(name);
        return l.count.count(kind) && l.count.at(kind) > 0 ? true : l.ver_kinds.count(kind) > 0;
    };
    struct Taught {
        const char* level;
        std::vector<int> kinds;
    };
    const Taught taught[] = {
        {"level_001_flower", {300}},        {"level_002_flower", {501}},       {"level_003_heart", {12, 13}},
        {"level_004_heart", {600, 102}},    {"level_005_gold_gem", {200}},     {"level_006_gold_tile", {11}},
        {"level_007_laureal", {204, 604, 203}}, {"level_008_flower", {103}},   {"level_009_flower", {500}},
        {"level_010_laureal", {500, 206}},  {"level_012_heart", {702}},        {"level_013_flower", {800}},
        {"level_014_flower", {603}},        {"level_015_flower", {104}},       {"level_016_flower", {600}},
        {"level_018_bonus", {201}},
        {"level_019_gold_phoenix", {700}},  {"level_020_heart", {601}},        {"level_022_gold_phoenix", {301}},
        {"level_025_gold_gem", {400}},      {"level_030_heart", {602, 701}},   {"level_033_flower", {201}},
        {"level_045_gold_gem", {605}},
    };
    for (const Taught& t : taught)
        for (int kind : t.kinds) EXPECT_TRUE(has(t.level, kind)) << t.level << " lacks kind " << kind;
    // The gate's tips: on the second level it leads to a second board holding a treasure stone;
    // on the third a reminder sends the player from the first board through the gate to the
    // goal's pieces on the second.
    const auto on = [&](const std::string& name, int field, int kind) {
        const Loaded& l = *by_name.at(name);
        return field < static_cast<int>(l.on_field.size()) && l.on_field[field].count(kind) &&
               l.on_field[field].at(kind) > 0;
    };
    for (const char* name : {"level_002_flower", "level_003_heart"}) {
        EXPECT_EQ(by_name.at(name)->fields, 2) << name;
        EXPECT_TRUE(on(name, 0, 501) && on(name, 1, 501)) << name << " has no gate on each board";
    }
    EXPECT_TRUE(by_name.at("level_002_flower")->treasure_stone_fields.count(1)) << "no treasure stone on board 2";
    EXPECT_TRUE(on("level_003_heart", 1, 13)) << "the third level's second board hides no heart";
    EXPECT_GT(by_name.at("level_009_flower")->later_cells, 0);
    EXPECT_TRUE(by_name.at("level_004_heart")->mono_nums.count(4)) << "no energy monolith";
    EXPECT_TRUE(by_name.at("level_016_flower")->mono_nums.count(2)) << "no prize monolith";
    EXPECT_EQ(by_name.at("level_018_bonus")->mode, "bonus");
    EXPECT_EQ(by_name.at("level_011_gold_gem")->hero_2, "h02");
    EXPECT_EQ(by_name.at("level_021_flower")->hero_3, "h03");
    EXPECT_EQ(by_name.at("level_045_gold_gem")->hero_3, "h04");
    EXPECT_EQ(by_name.at("level_065_gold_phoenix")->hero_3, "h05");
    EXPECT_EQ(by_name.at("level_074_flower")->hero_3, "h06");
    EXPECT_EQ(by_name.at("level_093_gold_phoenix")->hero_3, "h07");

    // Each taught element recurs after its level.
    for (int kind : {300, 501, 12, 600, 200, 11, 204, 500, 702, 800, 700, 301, 400, 602, 201, 605}) {
        int levels = 0;
        for (int i = 0; i < 100; ++i) levels += all[i].count.count(kind) && all[i].count.at(kind) > 0;
        EXPECT_GE(levels, 2) << "kind " << kind << " stands on one main level only";
    }
}

}  // namespace

namespace {

// The word each kind of goal goes by in the goal panel's pop-ups and the help book.
const std::map<int, std::string> kGoalWords = {{0, "gold tiles"}, {1, "jewels"},   {3, "gold"},     {4, "phoenixes"},
                                               {9, "hearts"},     {10, "flowers"}, {11, "laurels"}, {12, "medals"},
                                               {13, "crystals"},  {14, "shell"}};

TEST_F(ShippedLevelsTest, EveryLevelsStartBannerNamesItsGoal) {
    std::vector<LevelRecord> levels;
    UseLogoScreen();
    Run(
        [&](HeadlessHge&, int frame) {
            if (frame != 1) return;
            for (int i = 0; i < main_level_count; ++i)
                if (main_levels[i].is_board) levels.push_back(main_levels[i]);
            for (int g = 0; g < kExtraGroups; ++g)
                for (int i = 0; i < kExtraLevels; ++i) levels.push_back(extra_levels[g][i]);
            for (int i = 0; i < kEditionLevels; ++i) levels.push_back(gx_levels[i]);
        },
        3);
    ASSERT_EQ(levels.size(), 100u + 18u + 36u);
    const LuaRef nodes = z_engine::Lua::Instance().GetGlobal("NODES");
    for (const LevelRecord& r : levels) {
        SCOPED_TRACE(r.name);
        const int type = Int(GameData().GetGlobal("levels_task")[r.name][1], "type");
        const auto word = kGoalWords.find(type);
        ASSERT_NE(word, kGoalWords.end()) << "task type " << type;
        const std::string node = LevelStartTextNode(r.type, type);
        ASSERT_FALSE(node.empty()) << r.type;
        // The text stands on its band: a child of the banner's node.
        std::string text;
        const LuaRef banner = nodes[node];
        if (banner.IsTable() && banner["children"].IsTable())
            for (int c = 1; c <= banner["children"].Length(); ++c)
                if (!banner["children"][c]["text"].IsNil()) text += banner["children"][c]["text"].ToString();
        EXPECT_NE(text.find(word->second), std::string::npos) << node << " reads \"" << text << "\"";
    }
}

}  // namespace
