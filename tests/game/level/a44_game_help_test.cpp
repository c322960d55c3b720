// The game help over the shipped data: it opens at the page of the level's mode among the pages
// met so far, leafs round in both directions, greys and ignores its page arrows with one page,
// switches sections only to another one, and unlocks pages by level name, by puzzle, by extra
// level and by edition level. Its page limits are kept with a log line. Every piece's page shows
// the piece with the very sprites the board draws it with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <boost/format.hpp>

#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_sprite_node.h"
#include "game/field/field_node.h"
#include "game/field/s_geom.h"
#include "game/level/a44_game_help.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/save/game_data.h"
#include "game/save/help_topics.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

void OnlyTopics(std::initializer_list<const char*> names) {
    std::fill(std::begin(PlayerProfile.is_gamehelp), std::end(PlayerProfile.is_gamehelp), false);
    for (const char* n : names) PlayerProfile.is_gamehelp[A44_TopicIndex(n)] = true;
}

TEST_F(DialogRunTest, TheHelpOpensAtTheLevelsModeAndLeafsRound) {
    Do([] {
        OnlyTopics({"mode_common", "mode_crash", "mode_gold"});
        CurrentLevel.mode = "gold";
        A44_Open();
        const GameHelpView v = A44_View();
        EXPECT_EQ(v.section, 0);
        EXPECT_EQ(v.page_name, "mode_gold");
        EXPECT_EQ(v.counter, "Page 3 of 3");
        EXPECT_TRUE(v.leafing);
        EXPECT_TRUE(CurrentLevel.overlay_open);
    });
    WaitOpen(44);
    ClickElement(44, "a44_next");
    Do([] {
        EXPECT_EQ(A44_View().page, 0);
        EXPECT_EQ(A44_View().counter, "Page 1 of 3");
        A44_OnPrev(nullptr);
        EXPECT_EQ(A44_View().page_name, "mode_gold");
    });
    // The section shown takes no click; another one shows its own pages from the first.
    ClickElement(44, "a44_mode_1");
    Do([] { EXPECT_EQ(A44_View().page, 2); });
    ClickElement(44, "a44_mode_3");
    Do([] {
        EXPECT_EQ(A44_View().section, 2);
        EXPECT_EQ(A44_View().page_count, 0);
        EXPECT_EQ(A44_View().counter, "");
    });
    Tap(HGEK_ESCAPE);
    WaitClosed(44);
    Do([] { EXPECT_FALSE(CurrentLevel.overlay_open); });
    // A battle level has no page of its own: the first page.
    Do([] {
        CurrentLevel.mode = "battle";
        A44_Open();
        EXPECT_EQ(A44_View().page, 0);
        EXPECT_EQ(A44_View().page_name, "mode_common");
        A44_Close();
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, WithOnePageTheHelpsArrowsAreGreyAndTakeNoClick) {
    Do([] {
        OnlyTopics({"mode_common"});
        CurrentLevel.mode = "crash";
        A44_Open();
        EXPECT_FALSE(A44_View().leafing);
        const hgeColorRGB grey = GameDataColor("a3_map", "color_button_play_noactive");
        const z_engine::NodePtr next = ztest::WindowElement(44, "a44_next");
        ASSERT_TRUE(next);
        EXPECT_FLOAT_EQ(next->GetColor().a, grey.a);
        EXPECT_FLOAT_EQ(next->GetColor().r, grey.r);
    });
    WaitOpen(44);
    ClickElement(44, "a44_next");
    Do([] {
        EXPECT_EQ(A44_View().page, 0);
        EXPECT_EQ(A44_View().counter, "Page 1 of 1");
        A44_Close();
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, PagesUnlockByLevelNameByPuzzleAndByExtraLevel) {
    Do([] {
        OnlyTopics({});
        A44_UnlockPages("level_009_flower");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("el_trigger")]);
        EXPECT_FALSE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_puzzle")]);
        A44_UnlockPages("any_puzzle_level");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_puzzle")]);
        A44_UnlockPages("any_extra_level");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_extra")]);
        // One level can bring pages of several sections at once; the crystal mode's page is the
        // edition levels', which the level with the first crystal does not bring.
        A44_UnlockPages("level_045_gold_gem");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("el_crystal")]);
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("hero_h04")]);
        EXPECT_FALSE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_crystal")]);
        A44_UnlockPages("any_gx_level");
        EXPECT_TRUE(PlayerProfile.is_gamehelp[A44_TopicIndex("mode_crystal")]);
        int open = 0;
        for (bool b : PlayerProfile.is_gamehelp) open += b ? 1 : 0;
        EXPECT_EQ(open, 6);
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, TheHelpKeepsThirtyPagesOfTenNodes) {
    Do([this] {
        ASSERT_EQ(GameData().DoString(R"(
local s = { max_pages = 31, order = {}, open_level = {} }
for i = 1, 31 do s.order[i] = "mode_common"; s.open_level[i] = "" end
s.mode_common = {}
for k = 1, 12 do s.mode_common[k] = "empty" end
a44_gamehelp.mode_1 = s
)"),
                  0);
        OnlyTopics({"mode_common"});
        A44_Open();
        EXPECT_EQ(A44_View().page_count, 30);
        const auto count = [this](const std::string& text) {
            int n = 0;
            for (const std::string& line : hge_->LogLines()) n += line.find(text) != std::string::npos ? 1 : 0;
            return n;
        };
        EXPECT_EQ(count("a44: mode_1 has 31 pages, 30 kept"), 1);
        EXPECT_GE(count("a44: page mode_common has 12 nodes, 10 kept"), 1);
        A44_Close();
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace

// Each sprite a tree draws: its texture and frame, and its node's place, turn, size and tint
// within the piece. The bomb kind draws parts it keeps out of its child list.
void CollectSprites(const z_engine::NodePtr& node, std::vector<std::string>& out) {
    if (!node) return;
    if (const auto s = boost::dynamic_pointer_cast<z_engine::SpriteNode>(node)) {
        float x = 0, y = 0, w = 0, h = 0;
        s->sprite.GetTextureRect(&x, &y, &w, &h);
        const z_engine::TexturePtr& tex = s->sprite.GetTexture();
        const z_engine::NodeTransform& t = node->GetLoadedTransform();
        out.push_back((boost::format("%1% [%2% %3% %4% %5%] at %6% %7% turn %8% size %9% tint %10% %11% %12% %13%") %
                       (tex ? tex->GetName() : std::string("none")) % x % y % w % h % t.x % t.y % t.angle % t.hscale %
                       t.color.a % t.color.r % t.color.g % t.color.b)
                          .str());
    }
    if (const auto bomb = boost::dynamic_pointer_cast<RiviRUvidazeDaza>(node)) {
        CollectSprites(bomb->bomb_node, out);
        for (const RiviRUvidazeDaza::FramePart& part : bomb->frames) CollectSprites(part.node, out);
    }
    for (int i = 0; i < node->GetChildCount(); ++i) CollectSprites(node->GetChild(i), out);
}

std::vector<std::string> Sprites(const z_engine::NodePtr& node) {
    std::vector<std::string> out;
    CollectSprites(node, out);
    std::sort(out.begin(), out.end());
    return out;
}

// An element as a level's board holds it.
struct BoardEl {
    int kind, add = 0, num = 0, skin = 0, id2 = 0, add2 = 0;
};

TEST_F(DialogRunTest, EveryPiecesPageShowsThePieceWithTheSpritesTheBoardDrawsItWith) {
    using namespace ElId;
    // Per page, the cells its picture shows, each with what stands on it bottom up (a piece
    // riding on a gem or pinning one over the gem). The chain's page shows a small board.
    const std::map<std::string, std::vector<std::vector<BoardEl>>> pieces = {
        {"el_coin", {{{kCoin}}}},
        {"el_lightning", {{{kLightning, 1}}}},
        {"el_bomb", {{{kBomb}}}},
        {"el_megabomb", {{{kMegabomb}}}},
        {"el_object", {{{kLaureal}}}},
        {"el_tile", {{{kTile, 1}}}},
        {"el_etile", {{{kETile, 1}}}},
        {"el_gem", {{{kGem, 1}}}},
        {"el_chest", {{{kChest}}}},
        {"el_shell", {{{kShell}}}},
        {"el_trigger", {{{kWings, 1}}}},
        {"el_trans", {{{kTrans, 5}}}},
        {"el_phoenix", {{{kChip, 2}, {kPhoenix}}}},
        {"el_eye", {{{kChip, 2}, {kEye}}}},
        {"el_cloud", {{{kChip, 2}, {kCloud, 0, 0, 1}}}},
        {"el_monolith", {{{kMono, 2, 0, 1}}}},
        {"el_monoobj", {{{kMono, 3, 1, 0, kCoin, 0}}}},
        {"el_monenergy", {{{kMono, 1, 4, 1}}}},
        {"el_megamono", {{{kMonoMega}}}},
        {"el_meduza", {{{kMonoMedusa}}, {{kSwordMedusa}}}},
        {"el_monosign", {{{kMonoSign, 1}}}},
        {"el_cord", {{{kChip, 2}, {kRope, 1}}}},
        {"el_blackchip", {{{kBlackChip, 2}}}},
        {"el_aidstone", {{{kFirestone, 0, 0, 1}}}},
        {"el_door", {{{kDoor, 1}}, {{kKey, 1}}}},
        {"el_crystal", {{{kCrystal, 0, 1, 1}}}},
    };
    Do([&pieces] {
        // The board's shells come first in the shell table.
        CurrentLevel.shell = 0;
        ASSERT_FALSE(S_GEOM::GetNodeName(kShell).empty());
        z_engine::NodeFactory& factory = z_engine::NodeFactory::Instance();
        const z_engine::LuaRef section = GameData().GetGlobal("a44_gamehelp")["mode_2"];
        const z_engine::LuaRef order = section["order"];
        ASSERT_EQ(order.Length(), static_cast<int>(pieces.size()) + 1);
        for (int i = 1; i <= order.Length(); ++i) {
            const std::string topic = order[i].ToString();
            if (topic == "el_crash") continue;
            SCOPED_TRACE(topic);
            const auto it = pieces.find(topic);
            ASSERT_NE(it, pieces.end()) << "a pieces page without its piece in this table";
            // What the board draws: every cell under its stack.
            std::vector<std::string> board;
            for (const std::vector<BoardEl>& cell : it->second) {
                std::vector<std::string> names = {S_GEOM::GetNodeName(kCell)};
                for (const BoardEl& e : cell) names.push_back(S_GEOM::GetNodeName(e.kind, e.add, e.num, e.skin, e.id2, e.add2));
                for (const std::string& name : names) {
                    const std::vector<std::string> drawn = Sprites(factory.GetNode(name));
                    EXPECT_FALSE(drawn.empty()) << name << " draws nothing";
                    board.insert(board.end(), drawn.begin(), drawn.end());
                }
            }
            std::sort(board.begin(), board.end());
            // What the page shows: its picture node is the page's first; the bare card under the
            // piece is the one picture of the help's own.
            std::vector<std::string> page = Sprites(factory.GetNode(section[topic][1].ToString()));
            const auto own = std::find_if(page.begin(), page.end(),
                                          [](const std::string& s) { return s.rfind("a44_pages ", 0) == 0; });
            ASSERT_NE(own, page.end()) << "the page has no card";
            page.erase(own);
            EXPECT_EQ(page, board);
        }
    });
    EXPECT_TRUE(RunSteps());
}
