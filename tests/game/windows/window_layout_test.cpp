// Where the parts of the shipped windows stand as last drawn on the headless backend: the player
// list's words on bare parchment and its buttons inside the frame's border; the menus' columns
// evenly spaced and centred alike in every variant; the comic's close button wholly on screen at
// every wide-screen offset; the collection page's picture centred on the page's lower part; the
// collection's prompt on its page; the music plaques' names clear of their notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/z_gui_button.h"
#include "game/map/a18_extras.h"
#include "game/map/a18_extras_state.h"
#include "game/map/a6_hero_window.h"
#include "game/services/wide_layout.h"
#include "game/windows/a23_comics_player.h"
#include "tests/game/windows/dialog_run_fixture.h"
#include "tests/game/windows/node_boxes.h"

namespace {

using ztest::DialogRunTest;
using ztest::NodeBox;

// The largest picture under a node: a window's panel.
NodeBox Panel(const z_engine::NodePtr& root) {
    std::vector<NodeBox> texts, pictures;
    ztest::CollectNodeBoxes(root, texts, pictures);
    if (pictures.empty()) return {};
    return *std::max_element(pictures.begin(), pictures.end(),
                             [](const NodeBox& a, const NodeBox& b) { return a.Area() < b.Area(); });
}

// The covered parts of the pictures under a node, as one box.
NodeBox Extent(const z_engine::NodePtr& root, const std::string& what) {
    std::vector<NodeBox> texts, pictures;
    ztest::CollectNodeBoxes(root, texts, pictures);
    NodeBox all{1e9f, 1e9f, -1e9f, -1e9f, what};
    for (const NodeBox& p : pictures)
        all = {std::min(all.l, p.l), std::min(all.t, p.t), std::max(all.r, p.r), std::max(all.b, p.b), what};
    return all;
}

// The list's frame: its painted border runs 53 pixels in from the panel's edge on each side, and a
// part closer to it than 8 pixels more reads as touching it.
constexpr float kListBorder = 53 + 8;

TEST_F(DialogRunTest, ThePlayerListsQuestionStandsOnBareParchmentAndItsPartsInsideTheBorder) {
    WritePlayers({"Ann", "Bob"}, 0, 3);
    ClickMap(ztest::kMapPlayer);
    WaitOpen(9);
    WaitFrames(40);  // the appear is over and the chosen slot's glow stands on it
    Do([] {
        const z_engine::NodePtr& root = DialogFrame(9).background;
        const NodeBox panel = Panel(root);
        std::vector<NodeBox> texts, pictures;
        ztest::CollectNodeBoxes(root, texts, pictures);
        const auto question = std::find_if(texts.begin(), texts.end(), [](const NodeBox& t) { return t.what == "Who is playing?"; });
        ASSERT_NE(question, texts.end());
        // Every picture but the panel (a slot, its glow, a button) keeps off the question.
        for (const NodeBox& p : pictures)
            if (p.Area() < panel.Area()) {
                EXPECT_FALSE(p.Overlaps(*question, 0)) << p << " over " << *question;
            }
        const NodeBox inner{panel.l + kListBorder, panel.t + kListBorder, panel.r - kListBorder, panel.b - kListBorder, "inner border"};
        for (const char* name : {"a9_slot_1", "a9_slot_6", "a9_add", "a9_rename", "a9_delete", "a9_ok"}) {
            const NodeBox part = Extent(ztest::WindowElement(9, name), name);
            EXPECT_TRUE(part.Inside(inner, 0)) << part << " reaches the border of " << panel;
        }
    });
    EXPECT_TRUE(RunSteps());
}

// The buttons' heights in a menu, top to bottom.
std::vector<float> ColumnOf(const std::string& menu) {
    std::vector<float> ys;
    const DialogMenuPtr m = DialogMenu(menu);
    for (int i = 0; m && i < m->GetChildCount(); ++i)
        if (boost::dynamic_pointer_cast<z_engine::Gui::Button>(m->GetChild(i))) ys.push_back(m->GetChild(i)->GetPosition().y);
    std::sort(ys.begin(), ys.end());
    return ys;
}

// The main menu with and without its "More games" item, the level's pause menu with and without
// "Restart": no gap in a column wider than the others, and each window's variants centred alike.
TEST_F(DialogRunTest, EveryMenusButtonsStandEvenlyAndCentredAlikeInEachVariant) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> windows = {
        {"main menu", {"a21_menu_normal", "a21_menu_moregames"}},
        {"pause", {"a4_ingame_normal_1", "a4_ingame_bonus", "a4_ingame_puzzle", "a4_ingame_battle"}}};
    WaitMapButtons();
    Do([&windows] {
        for (const auto& [window, menus] : windows) {
            float centre = 0;
            for (std::size_t k = 0; k < menus.size(); ++k) {
                const std::vector<float> ys = ColumnOf(menus[k]);
                ASSERT_GE(ys.size(), 3u) << menus[k];
                std::vector<float> gaps;
                for (std::size_t i = 1; i < ys.size(); ++i) gaps.push_back(ys[i] - ys[i - 1]);
                const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
                EXPECT_LT(*high - *low, 1.0f) << menus[k] << ": a gap in its column";
                const float mid = (ys.front() + ys.back()) / 2;
                if (k == 0) centre = mid;
                EXPECT_NEAR(mid, centre, 1.0f) << window << ": " << menus[k] << " centred elsewhere than " << menus[0];
            }
        }
    });
    EXPECT_TRUE(RunSteps());
}

// The intro comic's close button, slid in, at the design's width and with the widest screens'
// margins on either side (where the button follows the screen's left edge).
TEST_F(DialogRunTest, TheComicsCloseButtonStandsWhollyOnScreenAtEveryWideOffset) {
    Do([] { A23_Open("intro"); });
    Then([] { return A23_View().close_shown; });
    WaitFrames(80);  // the slide is over
    for (const int offset : {0, 171, 228}) {
        Do([offset] {
            PlaceAnchoredPositions(offset);
            A23_Relayout();
        });
        WaitFrames(2);
        Do([offset] {
            const NodeBox button = Extent(A23_CloseNode(), "the close button");
            const float left = -static_cast<float>(offset);
            EXPECT_GE(button.l, left + 8) << button << " at the offset " << offset;
            EXPECT_GE(button.t, 4) << button << " at the offset " << offset;
        });
    }
    Do([] {
        PlaceAnchoredPositions(0);
        A23_Relayout();
    });
    EXPECT_TRUE(RunSteps());
}

// The collection page opened from the main menu: the picture stands in the middle of the page's
// width, below the description, and the page keeps no empty band under it.
TEST_F(DialogRunTest, TheCollectionPagesPictureStandsCentredBelowItsDescription) {
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    ClickElement(21, "a21_shell_2");
    WaitOpen(6);
    WaitFrames(60);
    Do([] {
        const HeroWindowState& s = A6_State();
        const NodeBox page = Extent(s.panel, "the page");
        ASSERT_TRUE(s.col.empty_pic && s.col.desc_text);
        const NodeBox picture = Extent(s.col.empty_pic, "the picture");
        std::vector<NodeBox> texts, pictures;
        ztest::CollectNodeBoxes(s.col.desc_text, texts, pictures);
        ASSERT_EQ(texts.size(), 1u);
        const NodeBox& desc = texts[0];
        const NodeBox frame = Panel(s.panel);
        EXPECT_NEAR((picture.l + picture.r) / 2, (frame.l + frame.r) / 2, 8) << picture << " in " << frame;
        EXPECT_GT(picture.t, desc.b) << picture << " beside " << desc;
        EXPECT_LT(frame.b - picture.b, (frame.b - frame.t) / 8) << picture << " leaves the page's foot empty in " << page;
    });
    EXPECT_TRUE(RunSteps());
}

// A collection whose every part the player has found: once the parts are placed, the prompt to
// click on stands on the page, in the page's ink, where the description was.
TEST_F(DialogRunTest, ACompletedCollectionsPromptStandsOnThePageInItsInk) {
    Do([] {
        for (int i = 0; i < shell_count; ++i) PlayerProfile.shell[i] = 10;
    });
    ClickMap(ztest::kMapMenu);
    WaitOpen(21);
    ClickElement(21, "a21_shell_2");
    WaitOpen(6);
    Then([] { return A6_State().prompt && ztest::SeenNode(A6_State().prompt); });
    WaitFrames(60);
    Do([] {
        const HeroWindowState& s = A6_State();
        std::vector<NodeBox> texts, pictures;
        ztest::CollectNodeBoxes(s.prompt, texts, pictures);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].what, "Click to continue");
        const NodeBox page = Panel(s.panel);
        EXPECT_TRUE(texts[0].Inside(page, 0)) << texts[0] << " off the page " << page;
        // Dark ink on the light parchment.
        const z_engine::NodePtr words = s.prompt->GetChildCount() > 0 ? s.prompt->GetChild(0) : s.prompt;
        const hgeColorRGB& ink = words->GetAbsoluteTransform().color;
        EXPECT_LT(ink.r + ink.g + ink.b, 1.2f) << "a pale prompt";
    });
    EXPECT_TRUE(RunSteps(8000));
}

// The pale gold of the music plaque's note, as its picture draws it.
bool NoteColour(DWORD c) {
    const int r = (c >> 16) & 255, g = (c >> 8) & 255, b = c & 255;
    return (c >> 24) > 128 && r > 235 && g > 200 && g < 250 && b > 110 && b < 190;
}

// The part of a sprite's picture in the note's colour, where it stands on the screen.
NodeBox NoteOf(const z_engine::SpriteNode& s) {
    const NodeBox whole = ztest::SpriteNodeBox(s, "the note");
    const z_engine::TexturePtr& texture = s.sprite.GetTexture();
    const std::vector<DWORD> texels = GetHeadlessHge()->TexturePixels(texture->GetHandle());
    float rx = 0, ry = 0, rw = 0, rh = 0;
    s.sprite.GetTextureRect(&rx, &ry, &rw, &rh);
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    for (int y = 0; y < static_cast<int>(rh); ++y)
        for (int x = 0; x < static_cast<int>(rw); ++x) {
            const std::size_t at = static_cast<std::size_t>(static_cast<int>(ry) + y) * texture->GetWidth() + static_cast<int>(rx) + x;
            if (at < texels.size() && NoteColour(texels[at]))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    const float sx = (whole.r - whole.l) / rw, sy = (whole.b - whole.t) / rh;
    return x1 < 0 ? NodeBox{} : NodeBox{whole.l + x0 * sx, whole.t + y0 * sy, whole.l + x1 * sx, whole.t + y1 * sy, "the note"};
}

// The extras' music page: each tune's name stands clear of its plaque's note and inside the plaque.
TEST_F(DialogRunTest, EachTunesNameStandsClearOfItsPlaquesNote) {
    ClickMap(ztest::kMapExtras);
    WaitOpen(18);
    Do([] { A18_OnModeMusic(nullptr); });
    WaitFrames(60);
    Do([] {
        const BlockPage& page = Extras.block_pages[kModeMusic];
        ASSERT_GT(page.count, 0);
        for (int i = 0; i < page.count; ++i) {
            const BlockSlot& b = page.blocks[i];
            const auto plaque = boost::dynamic_pointer_cast<z_engine::SpriteNode>(b.main);
            const auto name = boost::dynamic_pointer_cast<z_engine::TextNode>(b.name_text);
            ASSERT_TRUE(plaque && name) << i;
            const NodeBox note = NoteOf(*plaque);
            ASSERT_GT(note.Width(), 0) << "no note on the plaque";
            const NodeBox words = ztest::TextNodeBox(*name);
            // Closer than 6 pixels the flag reads as part of the first letter.
            EXPECT_FALSE(words.Overlaps(note, -6)) << words << " runs into " << note;
            EXPECT_TRUE(words.Inside(ztest::SpriteNodeBox(*plaque, "the plaque"), 0)) << words;
        }
    });
    EXPECT_TRUE(RunSteps());
}

}  // namespace
