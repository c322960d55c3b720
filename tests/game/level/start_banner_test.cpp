// The start banner in the real game over its shipped data, sampled in every frame of its run: the
// goal's text on its dark band stands solid, with nothing drawn over it, for the whole of its hold,
// at the start and after a restart; a frame held up (a board built on a busy machine) passes over
// no part of the hold unseen; once its animation has ended the banner leaves the scene. The goal
// comes before Go! on every start, and a level's first tip waits until both have gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/fx/z_fx.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_node_registry.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/a8_tip_window.h"
#include "game/level/level_state.h"
#include "game/progress/current_level.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/support/test_levels.h"
#include "tests/support/quad_box.h"

namespace {

using z_engine::NodePtr;

// The goal's banner stands at this height of the design, Go! at the other; the goal's band's rows
// lie 50 above and below.
constexpr float kBannerY = 330;
constexpr float kGoY = 465;
constexpr float kBandHalf = 50;
// What a frame may take of the banner's time: a longer frame would pass over part of its hold.
constexpr float kLongestStep = 0.1f;

using ztest::Box;
using ztest::BoxOf;
using ztest::Solid;

// The goal's banner of the level effects, the latest played: the group of band, band and words at
// the banner's height.
NodePtr GoalBanner() {
    NodePtr latest;
    for (const NodePtr& n : z_engine::NodeRegistry::Instance().Nodes())
        if (!n->HasParent() && n->GetChildCount() == 3 && n->GetFx() && n->GetPosition().y == kBannerY &&
            (!latest || n->GetFx()->GetElapsed() < latest->GetFx()->GetElapsed()))
            latest = n;
    return latest;
}

// A frame as the banner was drawn in it: its time, whether its band (both layers) and words were
// drawn solid, and what else was drawn over them.
struct BannerFrame {
    float time = 0;
    int bands = 0, solid_bands = 0, letters = 0, solid_letters = 0;
    std::vector<std::string> over;  // quads drawn after the banner and over it
    bool Solid() const { return bands == 2 && solid_bands == 2 && letters >= 8 && solid_letters == letters && over.empty(); }
};

BannerFrame ReadBanner(const std::vector<hgeQuad>& quads, HTEXTURE band_texture, float time) {
    BannerFrame f;
    f.time = time;
    const Box band_rows{-1000, kBannerY - kBandHalf + 1, 3000, kBannerY + kBandHalf - 1};
    std::size_t i = 0;
    while (i < quads.size() && !(quads[i].tex == band_texture && BoxOf(quads[i]).Overlaps(band_rows))) ++i;
    // The two layers of the band, then the words, all on the band's rows.
    for (; i < quads.size() && quads[i].tex == band_texture && f.bands < 2; ++i) {
        ++f.bands;
        f.solid_bands += Solid(quads[i]);
    }
    const Box words{0, kBannerY - 30, 2000, kBannerY + 30};
    for (; i < quads.size() && quads[i].tex != band_texture && words.Overlaps(BoxOf(quads[i])); ++i) {
        ++f.letters;
        f.solid_letters += Solid(quads[i]);
    }
    for (; i < quads.size(); ++i) {
        const Box b = BoxOf(quads[i]);
        if (b.Overlaps(band_rows) && !ShowsNothing(quads[i].v, 4, quads[i].blend))
            f.over.push_back("a quad of texture " + std::to_string(quads[i].tex) + " at y " + std::to_string(b.y1) +
                             ".." + std::to_string(b.y2) + " of alpha " + std::to_string(GETA(quads[i].v[0].col)));
    }
    return f;
}

struct Start {
    const char* level;
    bool restart;     // the banner of a restart from the in-game menu, else of the level's start
    float stall = 0;  // seconds the frame after the board's build takes
};
void PrintTo(const Start& s, std::ostream* os) {
    *os << s.level << (s.restart ? " restarted" : " started") << ", the board's frame " << s.stall << " s";
}

class StartBannerTest : public ztest::LevelFromTitleTest, public ::testing::WithParamInterface<Start> {};

TEST_P(StartBannerTest, TheGoalStandsSolidOnItsBandForItsWholeHoldAndThenLeavesTheScene) {
    const Start start = GetParam();
    std::vector<BannerFrame> frames;
    HTEXTURE band_texture = 0;
    bool sampling = !start.restart, restarted = false, built = false, stalled = false, left = false;
    float life = 0;
    int gone_frame = -1;
    PlayFromTitle(
        start.level, [&] { ztest::StartTestLevel(start.level); },
        [&](HeadlessHge& hge, int frame) {
            hge.SetFrameDelta(1.0f / 60);
            if (!band_texture)
                if (const auto t = boost::dynamic_pointer_cast<z_engine::Texture>(z_engine::ResourceManager::Find("win_shadow")))
                    band_texture = t->GetHandle();
            if (!sampling || !WindowRegistry::IsOpen(1) || CurrentLevel.name != start.level) return;
            // The board is built in one frame: the next one may take long.
            const int phase = CurrentLevelPhase(), step = CurrentLevel.step;
            if (!built && ((phase == kLevelStart && step >= 3) || (phase == kLevelRestart && step >= 4))) {
                built = true;
                if (start.stall > 0 && !stalled) {
                    stalled = true;
                    hge.SetFrameDelta(start.stall);
                }
            }
            // What the frame before drew, with the banner's time as it was drawn.
            if (const NodePtr banner = GoalBanner()) {
                life = banner->GetFx()->GetLifetime();
                frames.push_back(ReadBanner(hge.Quads(), band_texture, banner->GetFx()->GetElapsed()));
            } else if (!frames.empty() && gone_frame < 0) {
                gone_frame = frame;
            }
        },
        [&](HeadlessHge&, int in_play) {
            if (start.restart && !restarted && in_play == 20) {
                restarted = sampling = true;
                SetLevelPhaseRestart(0);
            }
            // A second after the banner's end: whether anything of it is still in the scene.
            if (gone_frame >= 0 && !left && in_play > 0) {
                left = true;
                EngineCore::RequestExit();
            }
        },
        3000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    ASSERT_FALSE(frames.empty()) << "no banner seen";
    ASSERT_NE(band_texture, 0u);
    EXPECT_TRUE(built);
    EXPECT_GE(gone_frame, 0) << "the banner never left the scene";

    // Held from the end of its pop-in to the start of its fade: drawn solid in every frame, and in
    // frames no further apart in its time than a frame may take, from one end of the hold to the other.
    const float hold_from = 0.2f, hold_to = life - 0.4f;
    std::vector<float> held;
    float last_time = 0;
    for (const BannerFrame& f : frames) {
        EXPECT_LE(f.time - last_time, kLongestStep + 1e-4f) << "a frame took the banner from " << last_time << " s to "
                                                            << f.time << " s";
        last_time = f.time;
        if (f.time < hold_from || f.time > hold_to) continue;
        held.push_back(f.time);
        EXPECT_TRUE(f.Solid()) << "at " << f.time << " s of the banner: " << f.solid_bands << " of " << f.bands
                               << " band layers solid, " << f.solid_letters << " of " << f.letters
                               << " letters solid; drawn over it: " << (f.over.empty() ? "nothing" : f.over[0]);
    }
    ASSERT_FALSE(held.empty());
    EXPECT_LE(held.front(), hold_from + kLongestStep);
    EXPECT_GE(held.back(), hold_to - kLongestStep);

    // Its group, band and words have left the scene with it.
    EXPECT_FALSE(GoalBanner()) << "the banner left in the scene";
}

INSTANTIATE_TEST_SUITE_P(Starts, StartBannerTest,
                         ::testing::Values(Start{"level_001_flower", false}, Start{"level_007_laureal", false},
                                           Start{"level_007_laureal", false, 1.0f},
                                           Start{"level_007_laureal", true}, Start{"level_005_gold_gem", true, 1.0f}));

// The start's banners in the scene, as the frame before drew them: the goal's and Go!'s, each with
// how much of it shows (0: none).
struct Banners {
    int goal = -1, go = -1;  // the alpha of each, -1 when not in the scene
    bool Any() const { return goal > 0 || go > 0; }
};
Banners SceneBanners() {
    Banners b;
    for (const NodePtr& n : z_engine::NodeRegistry::Instance().Nodes()) {
        if (n->HasParent() || n->GetChildCount() != 3 || !n->GetFx() || !n->IsAlive()) continue;
        const float y = n->GetPosition().y;
        if (y == kBannerY) b.goal = std::max(b.goal, n->GetFx()->GetAlpha());
        if (y == kGoY) b.go = std::max(b.go, n->GetFx()->GetAlpha());
    }
    return b;
}

// A level's first tip, every frame from the title on, at steady frames and at a busy machine's
// quarter-second ones: a tip window and a start banner are never in the scene together, and the
// tip does come.
struct TipStart {
    const char* level;
    float frame;  // seconds a frame in the level takes
};
void PrintTo(const TipStart& t, std::ostream* os) { *os << t.level << " at " << t.frame << " s a frame"; }

class StartTipTest : public ztest::LevelFromTitleTest, public ::testing::WithParamInterface<TipStart> {};

TEST_P(StartTipTest, OpensOnlyOnceTheStartBannersHaveGone) {
    const TipStart start = GetParam();
    const std::string level = start.level;
    int tip_frame = -1, banner_frames = 0, last_banner = -1;
    std::string together;
    PlayFromTitle(
        level, [&] { ztest::StartTestLevel(level); },
        [&](HeadlessHge& hge, int frame) {
            const bool in_level = WindowRegistry::IsOpen(1) && CurrentLevel.name == level;
            // At long frames the banners' capped steps run slower than the clock.
            hge.SetFrameDelta(in_level ? start.frame : 1.0f / 60);
            if (!in_level) return;
            const Banners b = SceneBanners();
            if (b.Any()) {
                ++banner_frames;
                last_banner = frame;
            }
            const bool tip = WindowRegistry::IsOpen(kWin8Tip);
            if (tip && tip_frame < 0) tip_frame = frame;
            if (tip && b.Any() && together.empty())
                together = "frame " + std::to_string(frame) + ": a tip over the goal's banner at alpha " +
                           std::to_string(b.goal) + " and Go! at alpha " + std::to_string(b.go);
        },
        [&](HeadlessHge&, int in_play) {
            // The tips are new to this player from the start of play.
            if (in_play == 0) std::fill(std::begin(PlayerProfile.is_tip), std::end(PlayerProfile.is_tip), true);
            if (tip_frame >= 0 && in_play > 0) EngineCore::RequestExit();
            if (in_play > 1500) EngineCore::RequestExit();
        },
        5000);
    ASSERT_GE(play_frame_, 0) << "the level never came into play";
    EXPECT_GT(banner_frames, 0) << "no start banner seen";
    ASSERT_GE(tip_frame, 0) << "no tip opened in play";
    EXPECT_TRUE(together.empty()) << together;
    EXPECT_GT(tip_frame, last_banner);
}

// The shipped levels that open a tip as they start, for a player who met the ones before.
const char* const kLevelsWithAStartTip[] = {
    "level_001_flower", "level_002_flower", "level_003_heart", "level_004_heart", "level_005_gold_gem",
    "level_006_gold_tile", "level_007_laureal", "level_008_flower", "level_009_flower", "level_010_laureal",
    "level_012_heart", "level_013_flower", "level_014_flower", "level_015_flower", "level_016_flower",
    "level_018_bonus", "level_019_gold_phoenix", "level_020_heart", "level_022_gold_phoenix", "level_025_gold_gem",
    "level_030_heart", "level_033_flower", "level_045_gold_gem", "level_065_gold_phoenix", "level_074_flower",
    "level_093_gold_phoenix"};

// The levels from first to last (counted from 0, last excluded), at one frame rate.
std::vector<TipStart> TipStarts(float frame, std::size_t first, std::size_t last) {
    std::vector<TipStart> out;
    for (std::size_t i = first; i < last && i < std::size(kLevelsWithAStartTip); ++i) out.push_back({kLevelsWithAStartTip[i], frame});
    return out;
}

// Each a suite of its own, so that each runs in a process of its own. Every level at the busy
// machine's frames, where a tip once opened over the banners; the first seven at steady ones too.
constexpr std::size_t kHalf = std::size(kLevelsWithAStartTip) / 2;
INSTANTIATE_TEST_SUITE_P(SteadyFrames, StartTipTest, ::testing::ValuesIn(TipStarts(1.0f / 60, 0, 7)));
INSTANTIATE_TEST_SUITE_P(EarlyLevelsLongFrames, StartTipTest, ::testing::ValuesIn(TipStarts(0.25f, 0, kHalf)));
INSTANTIATE_TEST_SUITE_P(LaterLevelsLongFrames, StartTipTest, ::testing::ValuesIn(TipStarts(0.25f, kHalf, std::size(kLevelsWithAStartTip))));

// Each start's banners sampled in every frame, the level's first and three restarts chosen in the
// pause menu, the first of them while the start's Go! still shows; steady frames, a busy
// machine's quarter-second frames, or the board's frame held up: the goal, then Go!, the goal
// gone before Go! shows, never both at once, and each start has both.
struct Restart {
    const char* level;
    float frame = 1.0f / 60;  // seconds a frame in the level takes
    float stall = 0;          // seconds the frame after each rebuild of the board takes
    bool at_once = false;     // restarts asked for at once, not through the menu's fade in and out
};
void PrintTo(const Restart& r, std::ostream* os) {
    *os << r.level << " at " << r.frame << " s a frame, the board's frame " << r.stall << " s"
        << (r.at_once ? ", restarted at once" : ", restarted from the menu");
}

class RestartBannersTest : public ztest::LevelFromTitleTest, public ::testing::WithParamInterface<Restart> {
protected:
    void SetUp() override {
        LevelFromTitleTest::SetUp();
        WindowHandlersOf(kWin4IngameMenu) = WindowHandlers{&A4_Input, &A4_Update, &A4_Render};
    }
};

TEST_P(RestartBannersTest, EachStartShowsTheGoalThenGoNeverTogether) {
    constexpr int kRestarts = 3;
    const Restart r = GetParam();
    // The frames in which each banner of a start showed.
    struct Shown {
        int goal_first = -1, goal_last = -1, go_first = -1, go_last = -1;
        std::string together;
    };
    std::vector<Shown> starts(1);
    int restarts = 0, played = 0;
    bool restarting = false, stalled = false, chosen = false;
    PlayFromTitle(
        r.level, [&] { ztest::StartTestLevel(r.level); },
        [&](HeadlessHge& hge, int frame) {
            const bool in_level = WindowRegistry::IsOpen(1) && CurrentLevel.name == r.level;
            hge.SetFrameDelta(in_level ? r.frame : 1.0f / 60);
            if (!in_level) return;
            const int phase = CurrentLevelPhase();
            if (phase == kLevelRestart && !restarting) {
                restarting = true;
                stalled = false;
                starts.emplace_back();
            }
            if (phase == kLevelRestart && r.stall > 0 && !stalled && CurrentLevel.step >= 4) {
                stalled = true;
                hge.SetFrameDelta(r.stall);
            }
            Shown& s = starts.back();
            const Banners b = SceneBanners();
            if (b.goal > 0) {
                if (s.goal_first < 0) s.goal_first = frame;
                s.goal_last = frame;
            }
            if (b.go > 0) {
                if (s.go_first < 0) s.go_first = frame;
                s.go_last = frame;
            }
            if (b.goal > 0 && b.go > 0 && s.together.empty())
                s.together = "frame " + std::to_string(frame) + ": the goal at alpha " + std::to_string(b.goal) +
                             " and Go! at alpha " + std::to_string(b.go);
            if (phase != kLevelPlay) return;
            restarting = false;
            // Restart from the pause menu: the first while the start's Go! shows, the others once
            // the start's banners have gone.
            if (restarts == kRestarts || WindowRegistry::IsOpen(kWin4IngameMenu)) {
                if (chosen || !WindowRegistry::IsOpen(kWin4IngameMenu) || DialogFrame(kWin4IngameMenu).appearing)
                    return;
                chosen = true;
                ++restarts;
                A4_OnRestart(nullptr);
                return;
            }
            played = restarts == 0 ? played + (b.go > 0) : b.Any() ? 0 : played + 1;
            if (played >= (restarts == 0 ? 2 : 10) && r.at_once) {
                ++restarts;
                played = 0;
                SetLevelPhaseRestart(0);
            } else if (played >= (restarts == 0 ? 2 : 10)) {
                A4_Open(0);
                chosen = false;
                played = 0;
            }
        },
        [&](HeadlessHge&, int) {
            if (restarts == kRestarts && !restarting && starts.back().go_last >= 0 && !SceneBanners().Any() &&
                CurrentLevelPhase() == kLevelPlay && !WindowRegistry::IsOpen(kWin4IngameMenu))
                EngineCore::RequestExit();
        },
        3000);
    ASSERT_EQ(restarts, kRestarts) << "the level restarted " << restarts << " times";
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(kRestarts + 1));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i == 0 ? std::string("the level's start") : "restart " + std::to_string(i));
        const Shown& s = starts[i];
        ASSERT_GE(s.goal_first, 0) << "no goal's banner";
        ASSERT_GE(s.go_first, 0) << "no Go!";
        EXPECT_TRUE(s.together.empty()) << s.together;
        EXPECT_LT(s.goal_last, s.go_first) << "the goal showed until frame " << s.goal_last << ", Go! from frame "
                                           << s.go_first;
    }
}

INSTANTIATE_TEST_SUITE_P(Restarts, RestartBannersTest,
                         ::testing::Values(Restart{"level_003_heart"}, Restart{"level_003_heart", 0.25f},
                                           Restart{"level_007_laureal", 0.25f},
                                           Restart{"level_007_laureal", 0.25f, 0, true},
                                           Restart{"level_005_gold_gem", 1.0f / 60, 1.0f}));

}  // namespace
