// Every window of the shipped data as the player reads it: each visible line of text lies inside
// its window's panel (the largest picture of the window) and no two lines of one window cover
// each other; a tip's arrow covers none of the tip's words. The boxes are the text nodes' own
// laid-out bounds and the sprites' rectangles, as last drawn on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/z_lua.h"
#include "engine/scene/z_sprite_node.h"
#include "engine/scene/z_text_node.h"
#include "game/level/a14_abort_confirm.h"
#include "game/level/a44_game_help.h"
#include "game/level/a8_tip_window.h"
#include "game/level/tip_catalogue.h"
#include "game/map/a18_extras_state.h"
#include "game/save/game_data.h"
#include "game/windows/a11_message_box.h"
#include "game/windows/a12_credits.h"
#include "game/windows/a47_text_window.h"
#include "tests/game/windows/dialog_run_fixture.h"
#include "tests/game/windows/node_boxes.h"

namespace {

using ztest::DialogRunTest;
using z_engine::NodePtr;

// The boxes are the shared ones of the window tests.
using Box = ztest::NodeBox;
constexpr auto& Narrow = ztest::NarrowText;
bool Seen(const NodePtr& n, float min_alpha = ztest::kReadAlpha) { return ztest::SeenNode(n, min_alpha); }
constexpr auto& TextBox = ztest::TextNodeBox;
constexpr auto& SpriteBox = ztest::SpriteNodeBox;
constexpr auto& OpaqueBox = ztest::OpaqueNodeBox;
using ztest::kReadAlpha;
// A credit line this faint still draws: many of them on one another show.
constexpr float kFaintAlpha = 0.5f / 255;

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
void Collect(const NodePtr& n, std::vector<Box>& texts, std::vector<Box>& sprites, float min_alpha = kReadAlpha) {
    if (!n || !Seen(n, min_alpha)) return;
    if (n->GetType() == z_engine::TextNode::kTypeId) {
        const auto& text = static_cast<const z_engine::TextNode&>(*n);
        const std::wstring& s = text.GetText();
        if (text.GetFont() && s.find_first_not_of(L" \n\t") != std::wstring::npos) texts.push_back(TextBox(text));
    } else if (auto sprite = boost::dynamic_pointer_cast<z_engine::SpriteNode>(n)) {
        if (sprite->sprite.GetTexture()) sprites.push_back(SpriteBox(*sprite, "picture"));
    }
    for (int i = 0; i < n->GetChildCount(); ++i) Collect(n->GetChild(i), texts, sprites, min_alpha);
}

// What keeps one window's texts from being read: a text out of its panel (the window's largest
// picture) or two texts on one another. Nothing of a window that shows no picture yet.
std::vector<std::string> Unreadable(const NodePtr& root, const std::string& window, float min_alpha = kReadAlpha) {
    std::vector<std::string> problems;
    std::vector<Box> texts, sprites;
    Collect(root, texts, sprites, min_alpha);
    if (sprites.empty()) return problems;
    const Box panel = *std::max_element(sprites.begin(), sprites.end(),
                                        [](const Box& a, const Box& b) { return a.Area() < b.Area(); });
    const auto say = [&window](const Box& a, const char* how, const Box& b) {
        std::ostringstream s;
        s << window << ": " << a << how << b;
        return s.str();
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].Inside(panel, 1)) problems.push_back(say(texts[i], " out of the panel ", panel));
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // The same words twice about one place (a button's look over its look when covered, growing
            // and shrinking with its bounce) read as one.
            const bool twin = texts[i].what == texts[j].what &&
                              std::fabs(texts[i].l + texts[i].r - texts[j].l - texts[j].r) < 6 &&
                              std::fabs(texts[i].t + texts[i].b - texts[j].t - texts[j].b) < 6;
            if (!twin && texts[i].Overlaps(texts[j], 1)) problems.push_back(say(texts[i], " over ", texts[j]));
        }
    }
    return problems;
}

void ExpectReadable(const NodePtr& root, const std::string& window) {
    ASSERT_TRUE(root) << window;
    std::vector<Box> texts, sprites;
    Collect(root, texts, sprites);
    ASSERT_FALSE(sprites.empty()) << window << ": no panel";
    for (const std::string& problem : Unreadable(root, window)) ADD_FAILURE() << problem;
}

// The dialog windows the tests open.
constexpr int kDialogWindows[] = {5, 9, 10, 11, 12, 14, 16, 17, 18, 20, 21, 24, 44, 47, 48};

class TextLayoutTest : public DialogRunTest {
protected:
    // Every frame, each open dialog window is checked as it stands: through its appear, whatever
    // it animates and its vanish. A window's first unreadable frame is told, with its phase.
    void WatchEveryWindow() {
        EveryFrame([told = std::set<int>(), frame = 0]() mutable {
            ++frame;
            for (int id : kDialogWindows) {
                if (told.count(id) || !WindowRegistry::IsOpen(id) || !DialogFrame(id).background) continue;
                const DialogWindow& w = DialogFrame(id);
                const std::string phase = w.appearing ? "appearing" : w.vanishing ? "vanishing" : "open";
                const std::vector<std::string> problems =
                    Unreadable(w.background, "window " + std::to_string(id) + " " + phase + " at frame " + std::to_string(frame));
                if (problems.empty()) continue;
                told.insert(id);
                for (const std::string& problem : problems) ADD_FAILURE() << problem;
            }
        });
    }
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
    WatchEveryWindow();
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
    // The options give way to the game mode, which gives them back.
    ClickElement(20, "a20_ok");
    WaitClosed(20);
    CheckOpen(5, "options after the game mode");
    ClickElement(5, "a5_ok");
    WaitClosed(5);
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
        Through(11, "message box " + std::to_string(k.kind), [this, k] { Do([k] { A11_Open(k.kind); }); }, k.button);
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
            const std::string name = TipName(tip) + (target < 0 ? "" : " at target " + std::to_string(target));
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
            const z_engine::LuaRef entry = GameData().GetGlobal("a8_tips")[TipName(tip)];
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

// Every page of the help, each section leafed through, and every frame of the help's appear,
// its leafing and its vanish.
TEST_F(TextLayoutTest, TheHelpsPagesKeepTheirLinesApart) {
    WatchEveryWindow();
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
    EXPECT_TRUE(RunSteps(20000));
}

// The credits over the shipped data through a whole cycle and into the next, at a steady and at a
// busy machine's frame rate: at every frame no two lines that draw, however faintly, lie on one
// another or outside the scroll; a line that has ended its rise shows no more (the last frame of
// each would pile up at the top). The cycle's length follows from the data: the last line starts
// "string_pause" after the one before and rises over its effect's path at its speed.
class CreditsCycleTest : public TextLayoutTest, public ::testing::WithParamInterface<float> {};

TEST_P(CreditsCycleTest, TheCreditsRunAWholeCycleWithoutALineOnAnother) {
    const float frame_seconds = GetParam();
    WatchEveryWindow();
    OpenOptions();
    WaitOpen(5);
    ClickElement(5, "a5_credits");
    Then([] { return WindowRegistry::IsOpen(12); });
    auto frames = std::make_shared<int>(0);
    Do([frames, frame_seconds] {
        const int lines = z_engine::Lua::Instance().GetGlobal("texts")["a12_credits"]["strings"].Length();
        const float pause = GameData().GetGlobal("a12_credits")["string_pause"].ToFloat() / 1000.0f;
        const z_engine::LuaRef fx = z_engine::Lua::Instance().GetGlobal("FX")["a12_string"];
        const float rise = std::hypot(fx["pos"][3].ToFloat() - fx["pos"][1].ToFloat(), fx["pos"][4].ToFloat() - fx["pos"][2].ToFloat());
        const float speed = fx["velocity"]["data"][2].ToFloat();
        ASSERT_GT(lines, 3);
        ASSERT_GT(pause, 0.0f);
        ASSERT_GT(speed, 0.0f);
        const float cycle = static_cast<float>(lines - 1) * pause + rise / speed;
        // A cycle and a third, so that the restart and the next lines' start are seen too.
        *frames = static_cast<int>(cycle * 4 / 3 / frame_seconds);
    });
    Then([this, frames, frame_seconds, frame = 0, most = std::size_t{0}]() mutable {
        hge_->SetFrameDelta(frame_seconds);
        const DialogWindow& w = DialogFrame(12);
        std::vector<Box> texts, sprites;
        Collect(w.background, texts, sprites, kFaintAlpha);
        most = std::max(most, texts.size());
        for (const std::string& problem : Unreadable(w.background, "credits at frame " + std::to_string(frame), kFaintAlpha)) {
            ADD_FAILURE() << problem;
            frame = *frames;
        }
        if (++frame < *frames) return false;
        // The title, the OK's word and a few lines at once.
        EXPECT_GE(most, 5u) << "the lines never showed";
        return true;
    });
    ClickElement(12, "a12_ok");
    WaitClosed(12);
    EXPECT_TRUE(RunSteps(20000));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, CreditsCycleTest, ::testing::Values(0.02f, 1.0f / 15));

// The extras' levels table, every level won with a medal: each spot's number lies in its own
// spot's cell (the table's steps around the spot's centre) on its own hexagon, off every other
// spot's pictures and off its own medal; the mode buttons and the chosen one's glow stand inside
// the scroll's inner border, drawn 362 pixels either side of its centre.
TEST_F(TextLayoutTest, TheExtrasLevelNumbersStandOnTheirOwnSpotsAndTheButtonsInsideTheBorder) {
    Do([] {
        PlayerProfile.is_game_win = true;
        for (int r = 0; r < kEditionLevels; ++r) {
            gx_levels[r].status = 2;
            gx_levels[r].medal = 1 + r % 5;
        }
    });
    ClickMap(ztest::kMapExtras);
    WaitOpen(18);
    Do([] {
        const z_engine::LuaRef gx = GameData().GetGlobal("a18_gx");
        const float hd = gx["levels_table_hd"].ToFloat(), vd = gx["levels_table_vd"].ToFloat();
        std::vector<std::vector<Box>> spots(kExtrasLevels);
        std::vector<Box> medals(kExtrasLevels);
        for (int r = 0; r < kExtrasLevels; ++r) {
            const ExtrasLevelSpot& s = Extras.spots[r];
            ASSERT_TRUE(s.main && s.number) << r;
            std::vector<Box> texts;
            Collect(s.main, texts, spots[r]);
            ASSERT_FALSE(spots[r].empty()) << "spot " << r + 1 << " shows no picture";
            const auto medal = boost::dynamic_pointer_cast<z_engine::SpriteNode>(s.medal);
            ASSERT_TRUE(medal && medal->sprite.GetTexture()) << "spot " << r + 1 << " shows no medal";
            medals[r] = SpriteBox(*medal, "medal");
        }
        for (int r = 0; r < kExtrasLevels; ++r) {
            const ExtrasLevelSpot& s = Extras.spots[r];
            ASSERT_TRUE(Seen(s.number)) << "number " << r + 1 << " unseen";
            const Box number = TextBox(*s.number);
            const Box main = SpriteBox(static_cast<const z_engine::SpriteNode&>(*s.main), "hexagon");
            const float cx = (main.l + main.r) / 2, cy = (main.t + main.b) / 2;
            const Box cell{cx - hd / 2, cy - vd / 2, cx + hd / 2, cy + vd / 2, "cell"};
            EXPECT_TRUE(number.Inside(cell, 0)) << number << " out of its cell " << cell;
            EXPECT_TRUE(number.Inside(main, 0)) << number << " off its hexagon " << main;
            EXPECT_FALSE(number.Overlaps(medals[r], 0)) << number << " under its medal " << medals[r];
            for (int o = 0; o < kExtrasLevels; ++o)
                for (const Box& b : spots[o])
                    if (o != r) {
                        EXPECT_FALSE(number.Overlaps(b, 0)) << number << " on spot " << o + 1 << "'s " << b;
                    }
        }
        const float centre = ztest::AbsoluteAt(Extras.window).x;
        const Box border{centre - 362, 0, centre + 362, 768, "the inner border"};
        for (int m = 0; m < kExtrasModes; ++m) {
            std::vector<Box> texts, sprites;
            Collect(Extras.mode_buttons[m], texts, sprites);
            ASSERT_FALSE(sprites.empty()) << "mode " << m;
            for (const Box& b : sprites) EXPECT_TRUE(b.Inside(border, 0)) << "mode " << m << ": " << b << " over " << border;
        }
    });
    EXPECT_TRUE(RunSteps(4000));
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
