// Every window of the shipped data as the player reads it: each visible line of text lies inside
// its window's panel (the largest picture of the window) and no two lines of one window cover
// each other; a tip's arrow covers none of the tip's words. The boxes are the text nodes' own
// laid-out bounds and the sprites' rectangles, as last drawn on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/save/game_data.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a12_credits.h"
#include "game/windows/a14_abort_confirm.h"
#include "game/windows/a18_extras_state.h"
#include "game/windows/a44_game_help.h"
#include "game/windows/a47_text_window.h"
#include "game/windows/a8_tip_window.h"
#include "game/windows/tip_catalogue.h"
#include "tests/game/windows/dialog_run_fixture.h"
#include "tests/game/windows/node_boxes.h"

namespace {

using ztest::DialogRunTest;
using z_engine::NodePtr;

// The boxes are the shared ones of the window tests.
using Box = ztest::NodeBox;
constexpr auto& Narrow = ztest::NarrowText;
constexpr auto& Seen = ztest::SeenNode;
constexpr auto& TextBox = ztest::TextNodeBox;
constexpr auto& SpriteBox = ztest::SpriteNodeBox;
constexpr auto& OpaqueBox = ztest::OpaqueNodeBox;

std::vector<Box> OpaqueBoxes(const NodePtr& n, const std::string& what) {
    std::vector<Box> out;
    if (!n || !Seen(n)) return out;
    if (auto sprite = boost::dynamic_pointer_cast<z_engine::SpriteNode>(n); sprite && sprite->sprite.GetTexture())
        out.push_back(OpaqueBox(*sprite, what));
    for (int i = 0; i < n->GetChildCount(); ++i)
        for (const Box& b : OpaqueBoxes(n->GetChild(i), what)) out.push_back(b);
    return out;
}

// The visible texts and pictures under a node (the letters of a text are not its children).
void Collect(const NodePtr& n, std::vector<Box>& texts, std::vector<Box>& sprites) {
    if (!n || !Seen(n)) return;
    if (n->GetType() == z_engine::TextNode::kTypeId) {
        const auto& text = static_cast<const z_engine::TextNode&>(*n);
        const std::wstring& s = text.GetText();
        if (text.GetFont() && s.find_first_not_of(L" \n\t") != std::wstring::npos) texts.push_back(TextBox(text));
    } else if (auto sprite = boost::dynamic_pointer_cast<z_engine::SpriteNode>(n)) {
        if (sprite->sprite.GetTexture()) sprites.push_back(SpriteBox(*sprite, "picture"));
    }
    for (int i = 0; i < n->GetChildCount(); ++i) Collect(n->GetChild(i), texts, sprites);
}

// Checks one window's texts against its panel and one another; the panel is its largest picture.
void ExpectReadable(const NodePtr& root, const std::string& window) {
    ASSERT_TRUE(root) << window;
    std::vector<Box> texts, sprites;
    Collect(root, texts, sprites);
    ASSERT_FALSE(sprites.empty()) << window << ": no panel";
    const Box panel = *std::max_element(sprites.begin(), sprites.end(),
                                        [](const Box& a, const Box& b) { return a.Area() < b.Area(); });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i].Inside(panel, 1)) << window << ": " << texts[i] << " out of the panel " << panel;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // The same words twice in one place (a button's look over its look when covered) read as one.
            const bool twin = texts[i].what == texts[j].what && std::fabs(texts[i].l - texts[j].l) < 1 &&
                              std::fabs(texts[i].t - texts[j].t) < 1;
            if (!twin) EXPECT_FALSE(texts[i].Overlaps(texts[j], 1)) << window << ": " << texts[i] << " over " << texts[j];
        }
    }
}

class TextLayoutTest : public DialogRunTest {
protected:
    // Once the window has come in, its texts are checked.
    void CheckOpen(int id, const std::string& window) {
        WaitOpen(id);
        Do([id, window] { ExpectReadable(DialogFrame(id).background, window); });
    }
    void Through(int id, const std::string& window, std::function<void()> open, const char* close_button) {
        open();
        CheckOpen(id, window);
        ClickElement(id, close_button);
        WaitClosed(id);
    }
};

TEST_F(TextLayoutTest, EveryDialogWindowsLinesStayInItsPanelApart) {
    OfferOtherGames();
    auto map = [this](const ztest::MapButtonAt& b) { return [this, b] { ClickMap(b); }; };
    auto button = [this](int id, const char* name) { return [this, id, name] { ClickElement(id, name); }; };

    Through(10, "exit", map(ztest::kMapExit), "a10_no");
    ClickMap(ztest::kMapPlayer);
    CheckOpen(9, "player list");
    Through(48, "new player", button(9, "a9_add"), "a48_no");
    Through(16, "rename", button(9, "a9_rename"), "a16_rename_cancel");
    Through(17, "delete player", button(9, "a9_delete"), "a17_no");
    ClickElement(9, "a9_ok");
    WaitClosed(9);

    ClickMap(ztest::kMapMenu);
    CheckOpen(21, "main menu");
    ClickElement(21, "a21_options");
    CheckOpen(5, "options");
    ClickElement(5, "a5_dif");
    CheckOpen(20, "game mode");
    // The options give way to the game mode.
    ClickElement(20, "a20_ok");
    WaitClosed(20);
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    Through(24, "more games", button(21, "a21_moregames"), "a24_ok");
    Through(18, "extras", map(ztest::kMapExtras), "a18_ok");

    struct Kind {
        int kind;
        const char* button;
    };
    for (const Kind& k : {Kind{7, "a11_player_active_delete_ok"}, Kind{8, "a11_change_dif_ok"}, Kind{9, "a11_extra_no"},
                          Kind{10, "a11_extra_no"}, Kind{11, "a11_p_menu_no"}, Kind{13, "a11_gamerestart_no"},
                          Kind{14, "a11_extraforb_ok"}, Kind{15, "a11_p_solve_no"}, Kind{16, "a11_battle_dif_2"},
                          Kind{17, "a11_puzzle_skip_ok"}, Kind{18, "a11_restart_ok"}, Kind{19, "a11_extra_no"}})
        Through(11, "message box " + std::to_string(k.kind), [this, k] { Do([k] { A11_Open(k.kind, 0); }); }, k.button);
    Through(14, "abort", [this] { Do([] { A14_Open(); }); }, "a14_no");
    Through(47, "text window", [this] { Do([] { A47_Open(); }); }, "a47_ok");
    EXPECT_TRUE(RunSteps(30000));
}

// Every tip with data, where its layout puts it and, for a tip that points, at a target in each
// of the eight directions its arrow takes: its words in its panel, clear of one another and of
// the arrow.
TEST_F(TextLayoutTest, EveryTipsWordsStayInItsPanelClearOfItsArrow) {
    struct Target {
        float x, y;
    };
    static const Target kTargets[] = {{200, 150}, {200, 300}, {200, 600}, {850, 150},
                                      {850, 300}, {850, 600}, {512, 200}, {512, 600}};
    Then([this, tip = 0, target = -1, waiting = false, shown = 0]() mutable {
        if (waiting) {
            const TipWindowState& s = A8_State();
            if (s.appearing) return false;
            const std::string name = TipCatalogue::TipName(tip) + (target < 0 ? "" : " at target " + std::to_string(target));
            if (s.window) {
                ++shown;
                ExpectReadable(s.window, name);
                std::vector<Box> texts, sprites;
                Collect(s.window, texts, sprites);
                for (int i = 0; i < s.arrow_count; ++i)
                    for (const Box& a : OpaqueBoxes(s.arrow[i], s.arrow_name[i]))
                        for (const Box& t : texts) EXPECT_FALSE(a.Overlaps(t, 1)) << name << ": its arrow " << a << " over " << t;
            }
            // A tip that points at what it is about (its arrow mode 1) is tried at every target.
            const z_engine::LuaRef entry = GameData().GetGlobal("a8_tips")[TipCatalogue::TipName(tip)];
            const bool points = s.window && entry.IsTable() && entry["arrow_mode"].ToInt() == 1;
            A8_Close();
            waiting = false;
            if (points && target < 7) {
                ++target;
            } else {
                ++tip;
                target = -1;
            }
            return false;
        }
        if (tip >= kTipCount) {
            EXPECT_GT(shown, 40);
            return true;
        }
        if (target < 0) A8_OpenTip(tip);
        else A8_OpenTipAt(tip, kTargets[target].x, kTargets[target].y);
        waiting = true;
        return false;
    });
    EXPECT_TRUE(RunSteps(40000));
}

// Every page of the help, each section leafed through, and the credits while they run.
TEST_F(TextLayoutTest, TheHelpsPagesAndTheCreditsKeepTheirLinesApart) {
    Do([] { std::fill(std::begin(PlayerProfile.is_gamehelp), std::end(PlayerProfile.is_gamehelp), true); });
    Do([] { A44_Open(); });
    WaitOpen(44);
    Then([section = 0, page = 0, pages = 0]() mutable {
        if (section > 2) {
            EXPECT_GT(pages, 20);
            A44_Close();
            return true;
        }
        const GameHelpView v = A44_View();
        if (page == 0 && v.section != section) {
            (section == 0 ? A44_OnSection1 : section == 1 ? A44_OnSection2 : A44_OnSection3)(nullptr);
            return false;
        }
        ExpectReadable(DialogFrame(44).background, "help page " + v.page_name);
        ++pages;
        if (++page >= v.page_count) {
            ++section;
            page = 0;
        } else {
            A44_OnNext(nullptr);
        }
        return false;
    });
    WaitClosed(44);

    OpenOptions();
    WaitOpen(5);
    ClickElement(5, "a5_credits");
    WaitOpen(12);
    // Twenty seconds of the credits, looked at twice a second.
    Then([frame = 0]() mutable {
        if (++frame % 25 == 0) ExpectReadable(DialogFrame(12).background, "credits at frame " + std::to_string(frame));
        return frame >= 1000;
    });
    ClickElement(12, "a12_ok");
    WaitClosed(12);
    EXPECT_TRUE(RunSteps(20000));
}

// The note after a tune is saved names the file with its whole folder: a long one is shortened
// to fit the note's panel, keeping its start and the file's name.
TEST_F(TextLayoutTest, ASavedTunesLongPathFitsItsNote) {
    const std::string docs = Path("home") + "/Documents/a folder with a rather long name/and another one below it/and one more";
    env_.Set("XDG_DOCUMENTS_DIR", docs);
    ClickMap(ztest::kMapExtras);
    WaitOpen(18);
    Do([] {
        EXPECT_TRUE(A18_Download(1, "gx_music_1.xm", true));
    });
    WaitFrames(30);
    Do([] {
        ASSERT_TRUE(Extras.download_path);
        const std::string shown = Narrow(Extras.download_path->GetText());
        EXPECT_NE(shown.find("gx_music_1.xm"), std::string::npos) << shown;
        EXPECT_EQ(shown.rfind("~/Documents/", 0), 0u) << shown;
        ExpectReadable(Extras.download_window, "the saved tune's note");
    });
    EXPECT_TRUE(RunSteps(4000));
}

}  // namespace
