// Level files with cells but nothing a player could ever finish, or with a piece no one would see,
// entered in the real game over its shipped data (headless) from the title as the first level:
// each is refused, logged with its reason and the level's name, and the map comes back with the
// "Level unavailable" notice over it. A board that can hold chains, under the same start, is
// played, and so is every extra level.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <boost/format.hpp>

#include "engine/core/z_lua.h"
#include "engine/frame/z_core.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/screen_log.h"
#include "game/services/window_ids.h"
#include "game/services/window_registry.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr const char* kLevel = "level_001_flower";  // a crash level: 17 plants to clear

std::string Record(int id, int col, int row) {
    return (boost::format("{ id = %1%, pos = { %2%, %3% }, flag = { 0, 0 } },") % id % col % row).str();
}
// A block of 6 by 6 cells, each with the given records' kinds on it.
std::string Block(std::initializer_list<int> ids) {
    std::string records;
    for (int c = 3; c < 9; ++c)
        for (int r = 2; r < 8; ++r)
            for (int id : ids) records += Record(id, c, r);
    return records;
}
// A cell off the block, at (9, 4), with a monolith or chest on it: the level's record 74 after a
// block of 6 by 6 cells with a plant each.
std::string OnACellBesideTheBlock(const std::string& keys) {
    return Record(10, 9, 4) + "{ pos = { 9, 4 }, flag = { 0, 0 }, " + keys + " },";
}
std::string Board(int number, const std::string& records) {
    return (boost::format("lea_%1% = { pos = { 512, 384 }, el = { %2% } }\n") % number % records).str();
}
std::string OneBoard(const std::string& records) { return "lea_amount = 1\n" + Board(1, records); }

struct Unplayable {
    const char* name;
    std::string level;  // the level file
    const char* task;   // levels_task entry of the level (nullptr: the shipped one)
    const char* logged;  // the reason's line in the screen log; nullptr for a level that is played
};

void PrintTo(const Unplayable& c, std::ostream* os) { *os << c.name; }

class UnplayableLevelRunTest : public ztest::LevelFromTitleTest, public ::testing::WithParamInterface<Unplayable> {
protected:
    void TearDown() override {
        z_engine::Lua::Instance().DoString("dir_leveldata = nil");
        LevelFromTitleTest::TearDown();
    }
    static bool Logged(const std::string& line) {
        for (int i = 0; i < ScreenLog::kLines; ++i)
            if (ScreenLog::GetLine(i) == line) return true;
        return false;
    }
    // Whether some line of the log begins so.
    static bool LoggedStart(const std::string& start) {
        for (int i = 0; i < ScreenLog::kLines; ++i)
            if (ScreenLog::GetLine(i).rfind(start, 0) == 0) return true;
        return false;
    }
    static std::string LogText() {
        std::string text;
        for (int i = 0; i < ScreenLog::kLines; ++i)
            if (!ScreenLog::GetLine(i).empty()) text += ScreenLog::GetLine(i) + "\n";
        return text;
    }
    ztest::TempDir levels_;
};

TEST_P(UnplayableLevelRunTest, IsRefusedAndTheMapSaysSo) {
    const Unplayable& c = GetParam();
    levels_.Write(std::string(kLevel) + ".lua", c.level);
    bool refused = false, logged = false, named = false, notice = false, played = false;
    std::string log;
    PlayFromTitle(
        kLevel,
        [&] {
            z_engine::Lua::Instance().DoString("dir_leveldata = [[" + levels_.Str() + "/]]");
            GameData().DoString(std::string("debug.play_level = '") + kLevel + "'");
            if (c.task) GameData().DoString(std::string("levels_task.") + kLevel + " = " + c.task);
        },
        [&](HeadlessHge&, int) {
            if (IsLevelRefused() && !refused) {
                refused = true;
                log = LogText();
                logged = c.logged && Logged(c.logged);
                named = LoggedStart(std::string("LevelEnter: level [") + kLevel + "] ");
            }
            // The notice stands over the map once the level has been left.
            if (refused && WindowRegistry::IsOpen(kWin11MessageBox) && WindowRegistry::IsOpen(kWin3Map) &&
                !WindowRegistry::IsOpen(kWin1Level)) {
                notice = true;
                EngineCore::RequestExit();
            }
        },
        [&](HeadlessHge&, int) {
            played = true;
            EngineCore::RequestExit();
        },
        3000);
    if (!c.logged) {
        EXPECT_TRUE(played);
        EXPECT_FALSE(refused) << log;
        return;
    }
    EXPECT_FALSE(played);
    ASSERT_TRUE(refused) << "the level was never refused";
    EXPECT_TRUE(logged) << "no line \"" << c.logged << "\" in:\n" << log;
    EXPECT_TRUE(named) << "no refusal naming the level in:\n" << log;
    EXPECT_TRUE(notice) << "no notice over the map";
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableLevelRunTest,
    ::testing::Values(
        Unplayable{"one_cell", OneBoard(Record(10, 5, 5)), nullptr,
                   "S_InitDyn: lea_1 has no three joined cells to chain"},
        Unplayable{"one_cell_with_a_gem", OneBoard(Record(10, 5, 5) + Record(200, 5, 5)), nullptr,
                   "S_InitDyn: lea_1 has no three joined cells to chain"},
        Unplayable{"two_joined_cells_and_one_apart",
                   OneBoard(Record(10, 5, 5) + Record(10, 5, 6) + Record(10, 9, 2) + Record(300, 5, 5)), nullptr,
                   "S_InitDyn: lea_1 has no three joined cells to chain"},
        Unplayable{"a_second_board_of_two_cells",
                   "lea_amount = 2\n" + Board(1, Block({10, 300})) + Board(2, Record(10, 5, 5) + Record(10, 5, 6)),
                   nullptr, "S_InitDyn: lea_2 has no three joined cells to chain"},
        Unplayable{"every_id_unknown", OneBoard(Block({99999})), nullptr,
                   "_S_EL::ReadRecord: lea_1 record 1: id = 99999 is no element kind the game knows"},
        Unplayable{"one_id_unknown_among_cells", OneBoard(Block({10, 300}) + Record(99999, 4, 4)), nullptr,
                   "_S_EL::ReadRecord: lea_1 record 73: id = 99999 is no element kind the game knows"},
        Unplayable{"an_unknown_id_on_the_second_board",
                   "lea_amount = 2\n" + Board(1, Block({10, 300})) + Board(2, Block({10}) + Record(99999, 4, 4)),
                   nullptr, "_S_EL::ReadRecord: lea_2 record 37: id = 99999 is no element kind the game knows"},
        // A prize the game knows no kind of, or draws no picture for: the monolith or what the chest
        // sprays would never be seen.
        Unplayable{"a_monolith_with_an_unknown_prize",
                   OneBoard(Block({10, 300}) + OnACellBesideTheBlock("id = 600, num = 1, add = 2, id2 = 99999")),
                   nullptr, "_S_EL::ReadRecord: lea_1 record 74: id2 = 99999 is no element kind the game knows"},
        Unplayable{"a_monolith_with_a_chip_of_no_colour",
                   OneBoard(Block({10, 300}) +
                            OnACellBesideTheBlock("id = 600, num = 1, add = 2, id2 = 100, add2 = 0")),
                   nullptr,
                   "_S_EL::ReadRecord: lea_1 record 74: prize id2 = 100, add2 = 0 has no picture: node "
                   "[s_mono_2_100_0] is not in the data"},
        Unplayable{"a_chest_spraying_a_chip_of_no_colour",
                   OneBoard(Block({10, 300}) +
                            OnACellBesideTheBlock("id = 201, num = 2, id2 = 100, add2 = 0, amount = { 3, 3 }")),
                   nullptr,
                   "_S_EL::ReadRecord: lea_1 record 74: prize id2 = 100, add2 = 0 has no picture: node [s_chip_0] "
                   "is not in the data"},
        // Plants to clear, and none on the board nor a number to reach.
        Unplayable{"a_goal_that_counts_nothing", OneBoard(Block({10})), "{ { type = 10, num = 0 } }",
                   "LevelEnter: level [level_001_flower] has a goal that counts nothing"},
        Unplayable{"a_negative_goal", OneBoard(Block({10, 300})), "{ { type = 10, num = -5 } }",
                   "LevelEnter: level [level_001_flower] has a goal that counts nothing"},
        // Gems to collect, all there are, and none on the board.
        Unplayable{"a_gem_goal_without_gems", OneBoard(Block({10, 300})), "{ { type = 1, num = 0 } }",
                   "LevelEnter: level [level_001_flower] has a goal that counts nothing"},
        // The same start with something to play.
        Unplayable{"a_block_of_plants", OneBoard(Block({10, 300})), nullptr, nullptr},
        Unplayable{"a_monolith_with_a_chip_prize",
                   OneBoard(Block({10, 300}) +
                            OnACellBesideTheBlock("id = 600, num = 1, add = 2, id2 = 100, add2 = 5")),
                   nullptr, nullptr},
        Unplayable{"three_joined_cells_with_their_goal", OneBoard(Record(10, 5, 5) + Record(10, 5, 6) + Record(10, 5, 7)),
                   "{ { type = 10, num = 17 } }", nullptr}),
    [](const ::testing::TestParamInfo<Unplayable>& p) { return std::string(p.param.name); });

// Every extra and edition level goes through the level's start over the shipped data, chosen as
// the extras screen chooses it: none is refused (the campaign's levels are entered and played by
// the campaign's own runs).
class ShippedLevelStartTest : public ztest::ShippedGameRunTest {
public:
    using Choices = std::vector<std::pair<std::string, LevelChoiceState>>;

protected:
    void TearDown() override {
        LevelChoice = LevelChoiceState{};
        ShippedGameRunTest::TearDown();
    }
    struct Start {
        std::string name;
        std::string log;  // nonempty: refused, with the screen log
        bool loaded = false;
    };
    // The choices, made once the game has read its lists, each set and started in the game's
    // first frame; what each start gave.
    std::vector<Start> StartEach(const std::function<Choices()>& choose, std::size_t expected) {
        std::vector<Start> starts;
        UseLogoScreen();
        Run(
            [&](HeadlessHge&, int frame) {
                if (frame != 1) return;
                const Choices choices = choose();
                EXPECT_EQ(choices.size(), expected);
                for (const auto& [name, choice] : choices) {
                    LevelChoice = choice;
                    ScreenLog::Clear();
                    SelectCurrentLevel();
                    Start s;
                    s.name = name;
                    LevelEnter();
                    s.loaded = IsLevelLoaded() && CurrentLevel.name == name;
                    if (IsLevelRefused())
                        for (int i = 0; i < ScreenLog::kLines; ++i)
                            if (!ScreenLog::GetLine(i).empty()) s.log += ScreenLog::GetLine(i) + "\n";
                    LevelLeave();
                    starts.push_back(s);
                }
                EngineCore::RequestExit();
            },
            3);
        return starts;
    }
    static void ExpectEntered(const std::vector<Start>& starts) {
        for (const Start& s : starts) {
            EXPECT_TRUE(s.log.empty()) << s.name << " refused:\n" << s.log;
            EXPECT_TRUE(s.loaded) << s.name << " not entered";
        }
    }
};

// The choice the levels window, the extras screen or the map leaves for a level.
LevelChoiceState ExtraChoice(int group, int index, const std::string& name) {
    LevelChoiceState c;
    c.extra = true;
    c.extra_group = group;
    c.extra_index = index;
    c.extra_name = name;
    return c;
}
LevelChoiceState EditionChoice(int index, const std::string& name) {
    LevelChoiceState c;
    c.edition = true;
    c.edition_index = index;
    c.edition_name = name;
    return c;
}

class ExtraLevelsStartTest : public ShippedLevelStartTest {};

TEST_F(ExtraLevelsStartTest, EveryExtraAndEditionLevelIsEntered) {
    ExpectEntered(StartEach(
        [] {
            Choices choices;
            for (int g = 0; g < kExtraGroups; ++g) {
                for (int i = 0; i < kExtraLevels; ++i) {
                    const std::string& name = extra_levels[g][i].name;
                    choices.emplace_back(name, ExtraChoice(g, i, name));
                }
            }
            for (int i = 0; i < kEditionLevels; ++i) {
                const std::string& name = gx_levels[i].name;
                choices.emplace_back(name, EditionChoice(i, name));
            }
            return choices;
        },
        18 + 36));
}

}  // namespace
