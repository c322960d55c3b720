// The main menu over the shipped data: its variant follows the configured sibling-title links,
// its notices count new awards and new shells, and its items hand the screen over to the next
// window, which takes over the shadow and the map's covered state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/z_string.h"
#include "engine/scene/z_text_node.h"
#include "game/map/a33_map_scene.h"
#include "game/map/a3_map_screen.h"
#include "game/save/level_records.h"
#include "game/services/dialog_shadow.h"
#include "game/services/game_links.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using ztest::DialogRunTest;

// The notice hanging on a menu item: its node, and the text of its count.
z_engine::NodePtr Notice(const std::string& item) {
    const z_engine::NodePtr e = ztest::WindowElement(21, item);
    return e ? e->GetChild(e->GetChildCount() - 1) : z_engine::NodePtr();
}
std::string NoticeText(const std::string& item) {
    const auto text = boost::dynamic_pointer_cast<z_engine::TextNode>(Notice(item)->GetChild(0)->GetChild(0));
    return text ? z_engine::ToNarrow(text->GetText()) : std::string("(none)");
}

// New awards are unlocked and not yet seen; new shells collected and not yet seen.
void SetNew(int awards, int shells) {
    for (int i = 0; i < kAwards; ++i) PlayerProfile.award_ach[i] = PlayerProfile.award_new[i] = i < awards;
    shell_count = kMaxShells;
    for (int i = 0; i < kMaxShells; ++i) PlayerProfile.shell[i] = i < shells ? 10 : 0;
}

TEST_F(DialogRunTest, WithoutLinksTheMenuHasItsSecondItemsAndNoMoreGames) {
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    Do([] {
        EXPECT_EQ(DialogFrame(21).menu->GetName(), "a21_menu_normal");
        for (const char* item : {"a21_options_2", "a21_awards_2", "a21_shell_2", "a21_ok_2"})
            EXPECT_TRUE(ztest::WindowElement(21, item)) << item;
        EXPECT_FALSE(ztest::WindowElement(21, "a21_moregames"));
        EXPECT_FALSE(Notice("a21_awards_2")->IsVisible());
    });
    ClickElement(21, "a21_ok_2");
    WaitClosed(21);
    Do([] {
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
        EXPECT_FALSE(MapInputLock());
    });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, NoticesHideAtZeroAndShowTheCountUpToNineThenNinePlus) {
    struct Case {
        int awards, shells;
        const char* awards_text;  // nullptr: hidden
        const char* shells_text;
    };
    const std::vector<Case> cases = {{0, 3, nullptr, "3"}, {3, 10, "3", "9+"}, {10, 25, "9+", "9+"}, {25, 0, "9+", nullptr}};
    for (const Case& c : cases) {
        // The map recounts when its view group slides in (after every window's close); here at once.
        Do([&c] {
            SetNew(c.awards, c.shells);
            A3_UpdateNotice();
        });
        ClickMap(ztest::kMapMenu);
        WaitOpen(21);
        Do([&c] {
            const auto check = [](const std::string& item, const char* text) {
                EXPECT_EQ(Notice(item)->IsVisible(), text != nullptr) << item;
                if (text) {
                    EXPECT_EQ(NoticeText(item), text) << item;
                }
            };
            check("a21_awards_2", c.awards_text);
            check("a21_shell_2", c.shells_text);
        });
        Tap(HGEK_ESCAPE);
        WaitClosed(21);
    }
    EXPECT_TRUE(RunSteps());
}

// Options take the menu's place: the menu fades out without its shadow while the options drop
// in over a shadow shown at once; the map stays covered until the options close.
TEST_F(DialogRunTest, TheOptionsItemHandsTheScreenOverToTheOptions) {
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    ClickElement(21, "a21_options_2");
    Do([] {
        EXPECT_TRUE(DialogFrame(21).vanishing);
        EXPECT_TRUE(WindowRegistry::IsOpen(5));
        EXPECT_FALSE(DialogFrame(5).shadow_was_up);
        EXPECT_EQ(DialogFrame(21).shadow->GetColor().a, 0.0f);
        EXPECT_EQ(DialogFrame(5).shadow->GetColor().a, 1.0f);
    });
    WaitClosed(21);
    Do([] {
        EXPECT_TRUE(MapCovered());
        EXPECT_TRUE(MapInputLock());
        EXPECT_TRUE(ShadowUp);
    });
    WaitOpen(5);
    ClickElement(5, "a5_ok");
    WaitClosed(5);
    Do([] {
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
    });
    EXPECT_TRUE(RunSteps());
}

// The options keep their opener's part through a trip to the game mode and back: at their close
// the map's interface slides in again and the map takes input.
TEST_F(DialogRunTest, TheOptionsBackFromTheGameModeGiveTheMapItsInterfaceBackAtTheirClose) {
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    ClickElement(21, "a21_options_2");
    WaitOpen(5);
    ClickElement(5, "a5_dif");
    WaitOpen(20);
    ClickElement(20, "a20_ok");
    WaitClosed(20);
    WaitOpen(5);
    Do([] {
        EXPECT_FALSE(A3_GroupsShown());
        EXPECT_TRUE(MapCovered());
        EXPECT_TRUE(MapInputLock());
    });
    ClickElement(5, "a5_ok");
    WaitClosed(5);
    Do([] {
        EXPECT_TRUE(A3_GroupsShown());
        EXPECT_FALSE(MapCovered());
        EXPECT_FALSE(MapInputLock());
    });
    // The map's buttons take clicks again.
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, AwardsAndCollectionsOpenTheirWindowsAndEscapeGivesTheMapBack) {
    for (const auto& [item, id] : {std::pair{"a21_awards_2", 25}, std::pair{"a21_shell_2", 6}}) {
        ClickMap(ztest::kMapMenu);
        WaitOpen(21);
        ClickElement(21, item);
        WaitClosed(21);
        EscapeUntilClosed(id);
        Do([item = item] {
            EXPECT_FALSE(ShadowUp) << item;
            EXPECT_FALSE(MapCovered()) << item;
        });
    }
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, WithALinkTheMenuOffersMoreGames) {
    Do([] {
        GameLinkRows.rows[2].link = "https://example.org/three";
        GameLinkRows.rows[2].available = true;
        GameLinkRows.available_count = 1;
    });
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    Do([] { EXPECT_EQ(DialogFrame(21).menu->GetName(), "a21_menu_moregames"); });
    ClickElement(21, "a21_moregames");
    WaitOpen(24);
    Tap(HGEK_ESCAPE);
    WaitClosed(24);
    Do([] {
        EXPECT_FALSE(WindowRegistry::IsOpen(21));
        EXPECT_FALSE(ShadowUp);
        EXPECT_FALSE(MapCovered());
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
