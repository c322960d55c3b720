// The win window of every kind of prize (grain, timber, gold of one to four digits, cargo, crystals)
// in the real game over its shipped data, sampled in every frame of what was drawn: from a little
// after the click that closes it until the level hands over to the map, nothing of it (its prize
// number, its words, its icon, the flown prize) nor of the level's win banner it stood over is drawn
// where it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/level/int_res.h"
#include "game/level/level_state.h"
#include "game/level/level_win.h"
#include "game/progress/current_level.h"
#include "game/save/level_records.h"
#include "game/services/wide_layout.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/test_levels.h"
#include "tests/support/quad_box.h"

namespace {

using ztest::Box;
using ztest::BoxOf;

struct WinCase {
    const char* level;
    int amount;
    int building;  // the level's prize goes to it: the window's look
    const char* kind;
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.kind << " (" << c.amount << ")"; }

// What the window's number is drawn with, seen while the window waits for its click.
struct Seen {
    Box window{};
    Box number{};
    std::vector<HTEXTURE> textures;  // of the window's own small parts: letters, icon
    bool Has(HTEXTURE t) const { return std::find(textures.begin(), textures.end(), t) != textures.end(); }
};

class WinWindowKindsTest : public ztest::LevelFromTitleTest,
                           public ::testing::WithParamInterface<std::tuple<WinCase, float>> {};

TEST_P(WinWindowKindsTest, NothingOfTheWinWindowIsDrawnOnceItHasClosed) {
    const WinCase& c = std::get<0>(GetParam());
    const float frame_s = std::get<1>(GetParam());
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(frame_s) + " s a frame");
    Seen seen;
    std::wstring number_text;
    std::string left;
    int clicked = -1, sampled = 0, waiting = 0, building = -1;
    PlayFromTitle(
        c.level,
        [&] {
            ztest::StartTestLevel(c.level);
            main_levels[0].res_uin = c.building;
        },
        [&](HeadlessHge& hge, int frame) {
            const bool winning = WindowRegistry::IsOpen(1) && CurrentLevelPhase() == kLevelWin;
            hge.SetFrameDelta(winning ? frame_s : 1.0f / 60);
            if (!winning) return;
            const LevelWinNodes& win = WinNodes();
            if (CurrentLevel.step == 9 && clicked < 0 && win.num && win.root) {
                // The window and its number as the frame before drew them.
                const float dx = static_cast<float>(CurrentWideScreenOffset());
                const auto& at = win.num->GetAbsoluteTransform();
                seen.number = {at.x + dx - 60, at.y - 35, at.x + dx + 60, at.y + 35};
                const auto& w = win.root->GetAbsoluteTransform();
                seen.window = {w.x + dx - 200, w.y - 140, w.x + dx + 200, w.y + 140};
                number_text = win.num->GetText();
                building = CurrentLevel.res_uin;
                // The window's own letters and icon: the small quads drawn over its frame (the
                // first quad of about its size), not the scene's sprites around it.
                bool over_frame = false;
                for (const hgeQuad& q : hge.Quads()) {
                    const Box b = BoxOf(q);
                    const float width = b.x2 - b.x1;
                    if (!over_frame) {
                        over_frame = width > 400 && width < 700 && b.x1 < seen.window.x1 + 100 && b.x2 > seen.window.x2 - 100;
                        continue;
                    }
                    if (seen.window.Overlaps(b) && width < 150 && !ShowsNothing(q.v, 4, q.blend) && !seen.Has(q.tex))
                        seen.textures.push_back(q.tex);
                }
                // Clicked as soon as the window waits: on a slow machine the level's own win
                // banner may still be running its course behind the window.
                if (++waiting == 2) {
                    clicked = frame;
                    hge.SetKey(HGEK_LBUTTON, true);
                }
                return;
            }
            if (clicked >= 0 && frame == clicked + 1) hge.SetKey(HGEK_LBUTTON, false);
            // The window fades in 0.2 s of its effect: a frame or two later nothing is left of it.
            if (clicked < 0 || frame < clicked + std::max(3, static_cast<int>(0.3f / frame_s) + 2)) return;
            if (IsTransitionActive()) return;  // the map's own words may come in over the level
            ++sampled;
            for (const hgeQuad& q : hge.Quads())
                if (left.empty() && seen.Has(q.tex) && seen.window.Overlaps(BoxOf(q)) && !ShowsNothing(q.v, 4, q.blend))
                    left = "frame " + std::to_string(frame - clicked) + " after the click: a quad at x " +
                           std::to_string(BoxOf(q).x1) + ", y " + std::to_string(BoxOf(q).y1) + ", " +
                           std::to_string(BoxOf(q).x2 - BoxOf(q).x1) + " wide, of alpha " +
                           std::to_string(GETA(q.v[0].col));
        },
        [&](HeadlessHge&, int in_play) {
            // The goal in hand at once: the win follows on the calm board.
            if (in_play == 10) {
                g_int_res.count = g_int_res.goal;
                CurrentLevel.gold_earned = c.amount;
                CurrentLevel.goal_reached = true;
            }
            if (clicked >= 0 && !WindowRegistry::IsOpen(1)) EngineCore::RequestExit();
        },
        4000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_GE(clicked, 0) << "the win window never waited for its click";
    EXPECT_TRUE(number_text == std::to_wstring(c.amount)) << "the window's number";
    EXPECT_EQ(building, c.building) << "the window's look";
    ASSERT_FALSE(seen.textures.empty()) << "nothing small seen in the win window";
    EXPECT_GT(sampled, 0) << "the level left before the window's fade ended";
    EXPECT_TRUE(left.empty()) << left;
}

const WinCase kCases[] = {
    {"level_001_flower", 16, 1, "grain"},
    {"level_003_heart", 12, 2, "timber"},
    {"level_005_gold_gem", 7, 3, "gold, 1 digit"},
    {"level_005_gold_gem", 75, 3, "gold, 2 digits"},
    {"level_006_gold_tile", 750, 3, "gold, 3 digits"},
    {"level_005_gold_gem", 1500, 3, "gold, 4 digits"},
    {"level_007_laureal", 5, 4, "cargo"},
    {"level_gx_01", 280, 0, "crystals"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, WinWindowKindsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1.0f / 60, 0.5f)));

}  // namespace
