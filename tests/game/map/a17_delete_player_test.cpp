// The delete confirmation from the player list: deleting the only player starts the new-player
// road, deleting the current one changes to the first remaining player, deleting another one
// leaves the list open on the first live entry; the add button comes back once an entry is free.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/z_text_node.h"
#include "game/app/screen_transition.h"
#include "game/save/level_records.h"
#include "game/services/dialog_shadow.h"
#include "tests/game/windows/dialog_run_fixture.h"

namespace {

using enum TransitionId;

using ztest::DialogRunTest;

// Every text the node and its children show, one after another.
std::wstring Words(const z_engine::NodePtr& n) {
    if (!n) return {};
    std::wstring all;
    if (n->GetType() == z_engine::TextNode::kTypeId) all = static_cast<const z_engine::TextNode&>(*n).GetText() + L"|";
    for (int i = 0; i < n->GetChildCount(); ++i) all += Words(n->GetChild(i));
    return all;
}

// The question names the player it is about to delete.
void ExpectAsksAbout(const std::wstring& name) {
    const std::wstring words = Words(DialogFrame(17).background);
    EXPECT_NE(words.find(L"\"" + name + L"\""), std::wstring::npos) << std::string(words.begin(), words.end());
}

TEST_F(DialogRunTest, DeletingTheOnlyPlayerStartsTheNewPlayerRoad) {
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    ClickElement(9, "a9_delete");
    WaitOpen(17);
    ClickElement(17, "a17_yes");
    Do([this] {
        EXPECT_EQ(TransitionTarget(), NewPlayerIntro);
        EXPECT_EQ(ProfileList.name[0], kPlaceholderName);
        EXPECT_TRUE(std::filesystem::exists(UserFile("profile_0.lua")));  // the placeholder's new game
    });
    Then([] { return !WindowRegistry::IsOpen(9) && !WindowRegistry::IsOpen(17) && !WindowRegistry::IsOpen(3); });
    EXPECT_TRUE(RunSteps());
}

class ThreePlayersTest : public DialogRunTest {
protected:
    void SetUp() override {
        DialogRunTest::SetUp();
        WritePlayers({"Ann", "Bob", "Cy"}, 1, 4);
    }
};

TEST_F(ThreePlayersTest, DeletingTheCurrentPlayerChangesToTheFirstRemainingOne) {
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    ClickElement(9, "a9_delete");
    WaitOpen(17);
    Do([] { ExpectAsksAbout(L"Bob"); });
    ClickElement(17, "a17_yes");
    Do([this] {
        EXPECT_EQ(ProfileList.name[0], "Ann");
        EXPECT_EQ(ProfileList.name[1], "Cy");
        EXPECT_FALSE(ProfileList.is_live[2]);
        EXPECT_EQ(ProfileList.active_num, 0);
        EXPECT_EQ(TransitionTarget(), ChangePlayer);
        EXPECT_FALSE(std::filesystem::exists(UserFile("profile_1.lua")));
    });
    WaitNoTransition();
    Then([] { return !WindowRegistry::IsOpen(17) && !WindowRegistry::IsOpen(9); });
    Do([] { EXPECT_FALSE(ShadowUp); });
    EXPECT_TRUE(RunSteps());
}

TEST_F(ThreePlayersTest, DeletingAnotherPlayerKeepsTheListOpenOnTheFirstLiveEntry) {
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    ClickElement(9, "a9_slot_3");
    ClickElement(9, "a9_delete");
    WaitOpen(17);
    Do([] { ExpectAsksAbout(L"Cy"); });
    ClickElement(17, "a17_yes");
    WaitClosed(17);
    Do([] {
        EXPECT_TRUE(WindowRegistry::IsOpen(9));
        EXPECT_FALSE(IsTransitionActive());
        EXPECT_EQ(ProfileList.active_num, 0);
        EXPECT_FALSE(ProfileList.is_live[2]);
        EXPECT_TRUE(ShadowUp);  // the list's own
    });
    // OK then changes to that entry's player, who was not the current one.
    ClickElement(9, "a9_ok");
    Do([] { EXPECT_EQ(TransitionTarget(), ChangePlayer); });
    EXPECT_TRUE(RunSteps());
}

TEST_F(DialogRunTest, WithSixPlayersTheAddButtonIsGreyedAndTakesNoInputUntilOneIsDeleted) {
    WritePlayers({"A", "B", "C", "D", "E", "F"}, 0, 7);
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    auto add_alpha = [] { return ztest::WindowElement(9, "a9_add")->GetColor().r; };
    Do([add_alpha] { EXPECT_LT(add_alpha(), 1.0f); });
    ClickElement(9, "a9_add");
    WaitFrames(10);
    Do([] { EXPECT_FALSE(WindowRegistry::IsOpen(48)); });
    ClickElement(9, "a9_slot_6");
    ClickElement(9, "a9_delete");
    WaitOpen(17);
    ClickElement(17, "a17_yes");
    WaitClosed(17);
    Do([add_alpha] { EXPECT_EQ(add_alpha(), 1.0f); });
    ClickElement(9, "a9_add");
    WaitOpen(48);
    EXPECT_TRUE(RunSteps());
}

}  // namespace
