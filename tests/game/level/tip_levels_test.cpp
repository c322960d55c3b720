// The tips over the shipped levels: the first board of each main level as its file lays it out,
// under the level's name and mode, with every tip still to come. A tip that teaches a piece opens
// as the level that first shows the piece starts, before any chain; and no tip opens once a
// level's goal is in hand, whether its last pieces are still flying to the counter, counting up
// or counted. A tip or help page that speaks of a piece names its rule, and the tip points at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "game/field/s_am.h"
#include "game/field/s_geom.h"
#include "tests/game/level/tip_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

struct MainLevel {
    std::string name;
    std::string mode;
    std::string file;  // its level file's text
};

// The main levels in the campaign's order, as the shipped game data lists them.
std::vector<MainLevel> MainLevels() {
    std::vector<MainLevel> out;
    z_engine::Lua data;
    if (data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua") != 0) return out;
    const z_engine::LuaRef main = data.GetGlobal("levels_levels")["main"];
    const z_engine::LuaRef modes = data.GetGlobal("levels_mode");
    for (int i = 1; i <= main.Length(); ++i) {
        const std::string name = main[i]["name"].ToString();
        const std::string text = ztest::ReadWholeFile(std::string(ZE_TEST_DATA_DIR) + "/levels/" + name + ".lua");
        if (text.empty()) continue;  // a minigame has no board
        out.push_back({name, modes[name]["name"].ToString(), text});
    }
    return out;
}

// The shipped data's pieces (its "s_" nodes), each as a plain node: the level reader looks a
// monolith's or a chest's prize up among them.
std::string ShippedPieceNodes() {
    z_engine::Lua data;
    if (data.DoFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua") != 0) return std::string();
    std::string text = "NODES = NODES or {} ";
    for (const std::string& name : data.GetGlobal("NODES").Keys())
        if (name.rfind("s_", 0) == 0)
            text += "NODES['" + name + "'] = { type = 0, node_data = { hscale = 1, vscale = 1 } } ";
    return text;
}

class TipLevelsTest : public ztest::TipTest {
protected:
    void SetUp() override {
        TipTest::SetUp();
        levels_ = MainLevels();
        ASSERT_GT(levels_.size(), 20u);
        const std::string pieces = ShippedPieceNodes();
        ASSERT_FALSE(pieces.empty());
        RunLua(pieces);
    }
    // The level's first board as its file lays it out, the level in its first frame of play.
    void Enter(const MainLevel& level) {
        if (A8_IsOpen()) A8_Close();
        CurrentLevel = CurrentLevelState{};
        CurrentLevel.name = level.name;
        CurrentLevel.mode = level.mode;
        CurrentLevel.input_allowed = true;
        g_int_res.Reset();
        g_level_stat.chains_for_tips = 0;
        cur_field = 0;
        Tips.Clear();
        ASSERT_TRUE(LoadField(0, level.file)) << level.name;
    }
    // The tips the level asks for in its first frames of play (no chain yet), closed as they
    // open, in the order they opened.
    std::vector<int> TipsBeforeTheFirstChain() {
        std::vector<int> opened;
        for (int frame = 0; frame < 200; ++frame) {
            RequestLevelTips();
            Step(50);
            if (A8_IsOpen()) {
                opened.push_back(A8_State().tip_id);
                A8_Close();
            }
        }
        return opened;
    }
    std::vector<MainLevel> levels_;
};

TEST_F(TipLevelsTest, EachPiecesTipOpensBeforeTheFirstChainOfTheLevelThatFirstShowsIt) {
    // A piece and the tip that teaches it.
    const struct {
        int kind;
        int tip;
    } taught[] = {
        {ElId::kPlant, 1},     {ElId::kETile, 4},   {ElId::kCloud, 6},     {ElId::kCoin, 7},     {ElId::kLightning, 9},
        {ElId::kTile, 11},     {ElId::kGem, 15},    {ElId::kLaureal, 8},   {ElId::kWings, 19},   {ElId::kMono, 21},
        {ElId::kDoor, 45},     {ElId::kTrans, 68},  {ElId::kEye, 39},      {ElId::kPhoenix, 37}, {ElId::kMonoMedusa, 43},
        {ElId::kBlackChip, 34}, {ElId::kShell, 65}, {ElId::kMonoSign, 17}, {ElId::kChest, 29},   {ElId::kFirestone, 50},
        {ElId::kBomb, 24},     {ElId::kRope, 14},   {ElId::kMegabomb, 42}, {ElId::kMonoMega, 31},
    };
    std::set<int> met;
    int checked = 0;
    for (const MainLevel& level : levels_) {
        Enter(level);
        if (HasFatalFailure()) return;
        std::vector<int> firsts;
        for (const auto& t : taught) {
            hgeVector at;
            // Seen on the first board (a cloud covers its own cell).
            if (met.count(t.kind) || !TipCatalogue::FindOnBoard(t.kind, at, t.kind == ElId::kCloud ? 0 : 1)) continue;
            met.insert(t.kind);
            firsts.push_back(t.tip);
        }
        if (firsts.empty()) continue;
        const std::vector<int> opened = TipsBeforeTheFirstChain();
        for (int tip : firsts) {
            ++checked;
            EXPECT_NE(std::find(opened.begin(), opened.end(), tip), opened.end())
                << level.name << " shows a piece first without its tip " << TipName(tip);
        }
    }
    EXPECT_EQ(checked, static_cast<int>(std::size(taught)));
}

TEST_F(TipLevelsTest, ATipWhoseWordsNeedMoreThanTheStartWaitsForItOnItsShippedLevel) {
    // A tip, its level, and the state it waits for: chains made, a chest dropped in.
    const struct Case {
        const char* level;
        int tip;
        int chains;
        bool chest;
        bool opens;
    } cases[] = {
        // The bonus level starts with no chest: the chests' tip waits for one to drop in.
        {"level_018_bonus", 36, 0, false, false},
        {"level_018_bonus", 36, 0, true, true},
        // The wing stone's reminder waits until chains were made and the stone left unused.
        {"level_010_laureal", 23, 0, false, false},
        {"level_010_laureal", 23, 2, false, false},
        {"level_010_laureal", 23, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " chains " + std::to_string(c.chains) + (c.chest ? " chest" : ""));
        const auto level =
            std::find_if(levels_.begin(), levels_.end(), [&](const MainLevel& l) { return l.name == c.level; });
        ASSERT_NE(level, levels_.end());
        std::fill(std::begin(PlayerProfile.is_tip), std::end(PlayerProfile.is_tip), true);
        Enter(*level);
        if (HasFatalFailure()) return;
        g_level_stat.chains_for_tips = c.chains;
        if (c.chest) {
            Put(ElId::kChest, 4, 5);
            hgeVector at;
            ASSERT_TRUE(TipCatalogue::FindOnBoard(ElId::kChest, at));
        }
        const std::vector<int> opened = TipsBeforeTheFirstChain();
        EXPECT_EQ(std::find(opened.begin(), opened.end(), c.tip) != opened.end(), c.opens) << TipName(c.tip);
    }
}

TEST_F(TipLevelsTest, NoTipOpensOnAnyLevelOnceItsGoalIsInHand) {
    // The ways the goal comes in hand, taken in turn from level to level.
    const auto in_hand = [](int way) {
        g_int_res.goal = 12;
        g_int_res.count = 11;
        switch (way % 3) {
            case 0:  // the last flower flying to the counter
                g_int_res.flights[3].used = true;
                g_int_res.flights[3].amount = 1;
                break;
            case 1: g_int_res.pending = 1; break;  // counting up
            default:
                g_int_res.count = 12;
                CurrentLevel.goal_reached = true;
                break;
        }
    };
    int queued_levels = 0;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const MainLevel& level = levels_[i];
        SCOPED_TRACE(level.name);
        Enter(level);
        if (HasFatalFailure()) return;
        // Late in the level: many chains made, the sand low, so that the tips that wait for these
        // hold too.
        g_level_stat.chains_for_tips = 30;
        g_int_timer.time_total = 100000;
        g_int_timer.time_left = 5000;
        RequestLevelTips();
        queued_levels += Tips.count > 0;
        in_hand(static_cast<int>(i));
        for (int frame = 0; frame < 60; ++frame) {
            RequestLevelTips();
            Step(50);
            ASSERT_FALSE(A8_IsOpen()) << "tip " << TipName(A8_State().tip_id) << " opened after the goal";
        }
        EXPECT_EQ(Tips.count, 0);
    }
    // The table is no empty one: most levels had a tip waiting when the goal came.
    EXPECT_GT(queued_levels, static_cast<int>(levels_.size()) / 2);
}

// The shipped words of a tip or a help page, from the data file's line that makes its node.
std::string TipWords(const std::string& words, const std::string& tip) {
    std::string name = tip;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    const std::string node = "NODES.nt_a8_" + name + " = a8_words(";
    const std::size_t at = words.find(node);
    return at == std::string::npos ? "" : words.substr(at + node.size(), words.find('\n', at) - at - node.size());
}
std::string PageWords(const std::string& words, const std::string& topic) {
    const std::string call = "a44_page(\"" + topic + "\", ";
    const std::size_t at = words.find(call);
    return at == std::string::npos ? "" : words.substr(at + call.size(), words.find('\n', at) - at - call.size());
}

// Each tip that speaks of one piece, and the help page of that piece: what the words must name
// for the board's rule of the piece, what they must not promise, and where the tip opens.
TEST_F(TipLevelsTest, EachPiecesTipAndPageNameItsRuleAndTheTipPointsAtThePieceOnItsLevel) {
    const std::string words = ztest::ReadWholeFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua");
    ASSERT_FALSE(words.empty());
    // The shipped tips' layouts, in place of the fixture's few entries.
    const std::string game = ztest::ReadWholeFile(std::string(ZE_TEST_DATA_DIR) + "/z_game.lua");
    const std::size_t from = game.find("a8_tips = {"), to = game.find("a44_gamehelp = {");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to);
    GameData().DoString(game.substr(from, to - from));
    ASSERT_TRUE(GameData().GetGlobal("a8_tips")["TIP_G_MEDUZA"].IsTable());

    const struct Case {
        const char* tip;
        const char* page;  // its help page, or none
        int kind;
        const char* level;
        int chains;  // made before it may open
        int after;   // the tip it comes after, or -1
        std::vector<std::string> names;    // words its rule needs, in the tip and the page
        std::vector<std::string> not_so;   // rules the board does not have
    } cases[] = {
        // The medusa stone: no chain, bomb or hero breaks it; the sword, brought down, strikes it.
        {"TIP_G_MEDUZA", "el_meduza", ElId::kMonoMedusa, "level_014_flower", 0, -1, {"sword"},
         {"turns gems", "to stone", "fill the board", "free"}},
        {"TIP_G_MEDUZA2", "el_meduza", ElId::kSwordMedusa, "level_014_flower", 0, 43, {"sword", "bottom row"}, {"turns"}},
        // A door opens by its key alone; the key is brought down to the bottom row.
        {"TIP_G_DOOR", "el_door", ElId::kDoor, "level_007_laureal", 0, -1, {"key"}, {"chain beside"}},
        {"TIP_G_KEY", "el_door", ElId::kKey, "level_007_laureal", 0, 45, {"key", "bottom row", "door"}, {}},
        // Stones crack under chains beside them and release what they hold; the level 4 one sparks.
        {"TIP_G_MONOOBJ", "el_monoobj", ElId::kMono, "level_002_flower", 0, -1, {"break"}, {"treasure inside"}},
        {"TIP_G_MONO_PRIZE", nullptr, ElId::kMono, "level_016_flower", 0, -1, {"prize"}, {}},
        {"TIP_G_MONO_ENERGY", "el_monenergy", ElId::kMono, "level_004_heart", 3, -1, {"spark"}, {"gauge"}},
        // A gate is passed by a chain of its colour.
        {"TIP_G_TRANS_APP", "el_trans", ElId::kTrans, "level_002_flower", 0, -1, {"chain of its colour"}, {}},
        {"TIP_G_TRANS_FORGET", nullptr, ElId::kTrans, "level_002_flower", 20, -1, {"gate"}, {}},
        {"TIP_G_TRANS_REMINDER", nullptr, ElId::kTrans, "level_003_heart", 10, -1, {"gate"}, {}},
        // The pieces that pointed before.
        {"TIP_G_LOCK", "el_cord", ElId::kRope, "level_013_flower", 0, -1, {"take the gem in a chain"}, {}},
        {"TIP_G_BOMB", "el_bomb", ElId::kBomb, "level_008_flower", 0, -1, {"blast"}, {}},
        {"TIP_G_MEGAMONO", "el_megamono", ElId::kMonoMega, "level_020_heart", 0, -1, {"only a wing stone"}, {}},
        {"TIP_G_MEGABOMB", "el_megabomb", ElId::kMegabomb, "level_015_flower", 0, -1, {"twice as far"}, {}},
        {"TIP_G_EYE", "el_eye", ElId::kEye, "level_012_heart", 0, -1, {"hidden hearts"}, {}},
    };
    const auto lower = [](std::string t) {
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return t;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        std::vector<std::string> texts = {lower(TipWords(words, c.tip))};
        if (c.page) texts.push_back(lower(PageWords(words, c.page)));
        for (const std::string& text : texts) {
            ASSERT_FALSE(text.empty());
            for (const std::string& w : c.names) EXPECT_NE(text.find(w), std::string::npos) << text << " lacks " << w;
            for (const std::string& w : c.not_so) EXPECT_EQ(text.find(w), std::string::npos) << text << " says " << w;
        }
        // On its level's first board the piece is in sight, and the tip points at it.
        const auto level =
            std::find_if(levels_.begin(), levels_.end(), [&](const MainLevel& l) { return l.name == c.level; });
        ASSERT_NE(level, levels_.end());
        std::fill(std::begin(PlayerProfile.is_tip), std::end(PlayerProfile.is_tip), true);
        if (c.after >= 0) PlayerProfile.is_tip[c.after] = false;
        Enter(*level);
        if (HasFatalFailure()) return;
        g_level_stat.chains_for_tips = c.chains;
        hgeVector piece;
        ASSERT_TRUE(TipCatalogue::FindOnBoard(c.kind, piece)) << c.level << " has no piece of the tip";
        int tip = 0;
        while (tip < kTipCount && TipName(tip) != c.tip) ++tip;
        bool shown = false;
        for (int frame = 0; frame < 200 && !shown; ++frame) {
            RequestLevelTips();
            Step(50);
            if (!A8_IsOpen()) continue;
            shown = A8_State().tip_id == tip;
            if (shown) {
                ASSERT_EQ(A8_State().arrow_count, 1) << "no arrow";
                EXPECT_EQ(A8_State().arrow_pos[0].x, static_cast<float>(static_cast<int>(piece.x)));
                EXPECT_EQ(A8_State().arrow_pos[0].y, static_cast<float>(static_cast<int>(piece.y)));
            }
            A8_Close();
        }
        EXPECT_TRUE(shown) << c.level;
    }
}

// The rules the pieces' words state, on the board: the medusa stone, the door and the great stone
// stand every chain, blast and hero's power, and only their own tool takes them; a stone cracks
// under a chain beside it.
using PieceRuleTest = ztest::LevelAmFieldTest;

TEST_F(PieceRuleTest, TheMedusaStoneTheDoorAndTheGreatStoneStandEveryHitAndAStoneCracksBesideAChain) {
    const int causes[] = {HitCause::kChain, HitCause::kNeighbour, HitCause::kBomb, HitCause::kLightning,
                          HitCause::kHeroPower};
    for (int kind : {ElId::kMonoMedusa, ElId::kDoor, ElId::kMonoMega}) {
        Put(kind, 4, 4, 1);
        for (int cause : causes) {
            s_am.HitCell(4, 4, cause, 0);
            Advance(20);
            EXPECT_EQ(Stack(4, 4), std::vector<int>{kind}) << "kind " << kind << " cause " << cause;
        }
        Field().DelElFromGF(4, 4, kind, true);
    }
    // The sword breaks the medusa stone; the key's door opens.
    Put(ElId::kMonoMedusa, 4, 4);
    const hgeVector from = Field().GetCellPos(4, 1);
    s_am.AddWorkSword(from.x, from.y, 10);
    RunOut(AmKind::kSword);
    EXPECT_TRUE(Stack(4, 4).empty());
    Put(ElId::kDoor, 4, 4, 1);
    s_am.AddWorkDoor(1, 10);
    RunOut(AmKind::kDoor);
    EXPECT_TRUE(Stack(4, 4).empty());
    // A stone of two hits cracks under a chain beside it, then breaks.
    Put(ElId::kMono, 4, 4, 2);
    s_am.HitCell(4, 4, HitCause::kNeighbour, 0);
    ASSERT_EQ(Stack(4, 4), std::vector<int>{ElId::kMono});
    EXPECT_EQ(Rec(Field().FindEl(ElId::kMono, -1, 4, 4)).add, 1);
    s_am.HitCell(4, 4, HitCause::kNeighbour, 0);
    EXPECT_TRUE(Stack(4, 4).empty());
    // A dim crystal lights up under a chain beside it and shatters under the next; none ever grows.
    Put(ElId::kCrystal, 4, 4, 0, 2);
    s_am.HitCell(4, 4, HitCause::kNeighbour, 0);
    Advance(20);
    ASSERT_EQ(Stack(4, 4), std::vector<int>{ElId::kCrystal});
    EXPECT_EQ(Rec(Field().FindEl(ElId::kCrystal, -1, 4, 4)).num, 1);
    s_am.HitCell(4, 4, HitCause::kNeighbour, 0);
    Advance(20);
    EXPECT_TRUE(Stack(4, 4).empty());
}

// The words of the pieces whose tips the first levels do not open: what the board does with them
// (the crystal's lights here above, the shell's flight to the collection and the helping stone's
// fall off the board with the board's drops), and none of the rules it lacks.
TEST(TipWordsTest, TheTipsAndPagesOfTheLaterPiecesNameTheirRuleAndNoneTheBoardLacks) {
    const std::string words = ztest::ReadWholeFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua");
    ASSERT_FALSE(words.empty());
    const struct Case {
        const char* tip;
        std::vector<const char*> pages;
        std::vector<const char*> names;
        std::vector<const char*> not_so;
    } cases[] = {
        {"TIP_G_CRYSTAL", {"el_crystal", "mode_crystal"}, {"chain", "beside", "shatter"}, {"grow", "fill the board"}},
        {"TIP_G_SHELL", {"el_shell"}, {"bottom row", "collection"}, {"chain beside"}},
        {"TIP_G_AIDSTONE", {"el_aidstone"}, {"no chain", "bottom row"}, {"clears"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        std::vector<std::string> texts = {TipWords(words, c.tip)};
        for (const char* page : c.pages) texts.push_back(PageWords(words, page));
        for (std::string& text : texts) {
            ASSERT_FALSE(text.empty());
            std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
            for (const char* w : c.names) EXPECT_NE(text.find(w), std::string::npos) << text << " lacks " << w;
            for (const char* w : c.not_so) EXPECT_EQ(text.find(w), std::string::npos) << text << " says " << w;
        }
    }
}

// The tips and the help book call a piece by the name its level's goal gives it.
TEST(TipWordsTest, ThePhoenixGoesByItsGoalsNameInTheTipsAndTheHelp) {
    std::string words = ztest::ReadWholeFile(std::string(ZE_TEST_DATA_DIR) + "/z_engine.lua");
    ASSERT_FALSE(words.empty());
    std::transform(words.begin(), words.end(), words.begin(), [](unsigned char ch) { return std::tolower(ch); });
    ASSERT_NE(words.find("free the phoenixes!"), std::string::npos);
    for (const char* node : {"nt_a8_tip_g_phoenix =", "nt_a8_tip_g_task_phoenix =", "a44_page(\"el_phoenix\""}) {
        const std::size_t at = words.find(node);
        ASSERT_NE(at, std::string::npos) << node;
        const std::string line = words.substr(at, words.find('\n', at) - at);
        EXPECT_NE(line.find("phoenix", std::string(node).size()), std::string::npos) << line;
    }
    EXPECT_EQ(words.find("firebird"), std::string::npos);
}

}  // namespace
