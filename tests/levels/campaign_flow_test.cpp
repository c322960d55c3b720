// A new player's first five main levels through the whole game, headless: from the title to the
// world map, the map's play button into the level, the automatic player's win, clicks through the
// win window back to the map, and so on. Each level is won and saved, and the next one opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/gui/z_gui_button.h"
#include "game/app/game_frame.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/services/window_registry.h"
#include "tests/levels/level_play_fixture.h"

namespace {

constexpr int kLevels = 5;

class CampaignFlowTest : public ztest::LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        // The whole game runs, the map and its windows too; the logo's input hooks the script in.
        ResetWindowHandlers();
        UseLogoScreen();
    }
    // The map takes a click on its play button: open, its buttons in, nothing over it.
    static bool MapReady() {
        return WindowRegistry::IsOpen(3) && !IsTransitionActive() && A3_GroupsShown() && !MapCovered() && !MapInputLock() &&
               !LevelUpPending && !ReelRunning && !WindowRegistry::IsOpen(1);
    }
    static hgeVector PlayButton() {
        const MapButtonPtr& b = A3_Screen().play;
        b->UpdateTransform(true);
        return hgeVector(b->GetAbsoluteTransform().x + static_cast<float>(CurrentWideScreenOffset()),
                         b->GetAbsoluteTransform().y);
    }
};

TEST_F(CampaignFlowTest, ANewPlayerWinsTheFirstFiveMainLevelsFromTheMapEachSavedAndTheNextOpened) {
    const std::vector<ztest::ShippedLevel> shipped = ztest::ShippedLevels();
    std::vector<ztest::ShippedLevel> first;
    for (const ztest::ShippedLevel& l : shipped)
        if (l.group == 0 && static_cast<int>(first.size()) < kLevels) first.push_back(l);
    ASSERT_EQ(static_cast<int>(first.size()), kLevels);
    for (const ztest::ShippedLevel& l : first)
        if (l.index >= kLevels || !std::filesystem::exists(ztest::LevelFile(l.name)))
            GTEST_SKIP() << "the first main levels are not all board levels with a file yet: " << l.name;

    ztest::WriteNamedPlayer(ZE_TEST_DATA_DIR, UserFolder(), [] { ztest::SeeEveryTip(); });
    int won = 0, key_frame = -1, click_at = -1, started_at = -1;
    std::vector<int> saved_cursor, next_status;
    std::unique_ptr<ztest::AutoPlayer> player;
    std::string why;
    Run(
        [&](HeadlessHge& hge, int frame) {
            if (frame == 1) {
                GetHeadlessHge()->SetFrameDelta(kFrameSeconds);
                EngineRandom::Seed(1);
            }
            ztest::SeeEveryTip();
            if (A13_Phase().press_active && key_frame < 0) key_frame = frame + 2;
            if (frame == key_frame) hge.SetKey(HGEK_LBUTTON, true);
            if (frame == key_frame + 1) hge.SetKey(HGEK_LBUTTON, false);
            // A click in progress: the button up two frames later.
            if (click_at >= 0 && frame == click_at + 2) {
                hge.SetKey(HGEK_LBUTTON, false);
                click_at = -1;
                return;
            }
            if (click_at >= 0) return;
            const auto click = [&](hgeVector at) {
                hge.SetMouse(at.x, at.y);
                hge.SetKey(HGEK_LBUTTON, true);
                click_at = frame;
            };
            if (player) {
                if (WindowRegistry::IsOpen(1) && IsLevelLoaded()) {
                    const ztest::ShippedLevel& level = first[won];
                    if (!player->Finished()) {
                        player->Step(hge, EngineTime::GetDeltaMs(), main_levels[level.index].status == 2);
                        if (player->Finished() && !player->Result().recorded) {
                            why = level.name + ": " + player->Result().why;
                            EngineCore::RequestExit();
                        }
                        return;
                    }
                    // The win window waits for a click.
                    if (frame % 20 == 0) click(hgeVector(512 + static_cast<float>(CurrentWideScreenOffset()), 300));
                    return;
                }
                // A click the map did not take: the next one tries again.
                if (!player->Finished() && !IsTransitionActive() && frame - started_at > 300) player.reset();
                // The win counts once the map is back: a reel the win brings may already stand over
                // it, and goes on by the clicks below.
                if (!player || !player->Finished() || !WindowRegistry::IsOpen(3) || IsTransitionActive()) return;
                saved_cursor.push_back(PlayerProfile.level_num);
                next_status.push_back(first[won].index + 1 < main_level_count ? main_levels[first[won].index + 1].status : -1);
                player.reset();
                if (++won == kLevels) EngineCore::RequestExit();
                return;
            }
            // A reel over the map goes on by clicks on its OK; one that leaves the play button waits
            // for it.
            if (ReelRunning && ReelRestriction == "play" && WindowRegistry::IsOpen(3) && !IsTransitionActive() &&
                frame % 20 == 0) {
                player = std::make_unique<ztest::AutoPlayer>();
                started_at = frame;
                click(PlayButton());
                return;
            }
            if (ReelRunning && frame % 20 == 0) {
                click(hgeVector(ztest::kSpeechOkX + static_cast<float>(CurrentWideScreenOffset()), ztest::kSpeechOkY));
                return;
            }
            if (!MapReady() || frame % 10 != 0) return;
            player = std::make_unique<ztest::AutoPlayer>();
            started_at = frame;
            click(PlayButton());
        },
        60 * 60 * 30);
    EXPECT_EQ(why, "");
    ASSERT_EQ(won, kLevels) << "levels won from the map";
    const z_engine::LuaData saved = z_engine::LoadLuaDataFile(UserFile("profile_0.lua"));
    ASSERT_TRUE(saved.Ok());
    for (int i = 0; i < kLevels; ++i) {
        SCOPED_TRACE(first[i].name);
        EXPECT_EQ(saved_cursor[i], first[i].index + 1);  // the next level is the map's
        EXPECT_EQ(next_status[i], 1);                    // and opened
        EXPECT_EQ(saved.Global("levels_status")[first[i].index + 1].ToInt(), 2);
    }
    EXPECT_EQ(saved.Global("level_num").ToInt(), first[kLevels - 1].index + 1);
}

}  // namespace
