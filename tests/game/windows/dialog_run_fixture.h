// The real game over the shipped data (data/) on the headless backend, with the game's own window
// handlers: a 1024x768 desktop (the canvas is the design), one player "Ann" in save slot 0, and
// the logo screen left at once for the world map. A test queues steps; each runs once a frame
// until it answers true, and the run ends after the last one (or at the frame limit, a failure).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/frame/z_core.h"
#include "engine/fx/z_fx.h"
#include "engine/gui/z_gui_element.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/map/a3_map_screen.h"
#include "game/save/game_data.h"
#include "game/save/level_records.h"
#include "game/services/game_links.h"
#include "game/services/game_log.h"
#include "game/services/window_registry.h"
#include "game/widgets/dialog_window.h"
#include "platform/hge/hge.h"
#include "tests/game/app/game_run_fixture.h"
#include "tests/game/windows/map_buttons.h"

namespace ztest {

// The design point of a node's centre (its absolute place as last drawn).
inline hgeVector AbsoluteAt(const z_engine::NodePtr& node) {
    if (!node) return hgeVector(-1, -1);
    const z_engine::NodeTransform& t = node->GetAbsoluteTransform();
    return hgeVector(t.x, t.y);
}

// The GUI element of that name in the window's tree (its menu included); empty when none.
inline z_engine::NodePtr FindElement(const z_engine::NodePtr& root, const std::string& name) {
    if (!root) return {};
    if (auto e = boost::dynamic_pointer_cast<z_engine::Gui::Element>(root); e && e->GetName() == name) return root;
    for (int i = 0; i < root->GetChildCount(); ++i)
        if (z_engine::NodePtr found = FindElement(root->GetChild(i), name)) return found;
    return {};
}
inline z_engine::NodePtr WindowElement(int id, const std::string& name) {
    return FindElement(DialogFrame(id).background, name);
}

class DialogRunTest : public GameRunTest {
protected:
    using Step = std::function<bool()>;

    static constexpr float kFrameSeconds = 0.02f;

    void SetUp() override {
        GameRunTest::SetUp();
        SetHeadlessProgramFolder(std::string(ZE_TEST_DATA_DIR) + "/");
        GameData().DoString("debug = nil a13_intro = nil a3_map = nil g_interface = nil a12_credits = nil a24_moregames = nil");
        SetDesktop(1024, 768, 1024, 768);
        WriteUserFile("config.lua", "CONFIG = { fullscreen = 0 }\n");
        WritePlayers({"Ann"}, 0, 2);
    }
    void TearDown() override {
        z_engine::Lua::Instance().DoString("TITLE = nil");
        GameRunTest::TearDown();
    }

    // A profile list of live players in slots 0.., the active entry and next_uin; each player's
    // save written by the game when it first activates it.
    void WritePlayers(const std::vector<std::string>& names, int active, int next_uin) {
        std::string live, name, slot;
        for (int i = 0; i < 6; ++i) {
            const bool is = i < static_cast<int>(names.size());
            live += std::string(is ? "1" : "0") + (i < 5 ? "," : "");
            name += "\"" + (is ? names[i] : std::string()) + "\"" + (i < 5 ? "," : "");
            slot += std::to_string(i) + (i < 5 ? "," : "");
        }
        WriteUserFile("profile_list.lua", "next_uin = " + std::to_string(next_uin) + ";\nactive_num = " +
                                              std::to_string(active) + ";\nis_live = { " + live + " };\nname = { " +
                                              name + " };\nslot = { " + slot + " };");
    }

    // Three links to other games among five rows, so that the main menu shows its "More games".
    void OfferOtherGames() {
        Do([] {
            const char* links[] = {"https://example.org/5", "", "https://example.org/3", "", "https://example.org/1"};
            GameLinkRows.available_count = 0;
            for (int row = 0; row < 5; ++row) {
                GameLinkRows.rows[row].link = links[row];
                GameLinkRows.rows[row].available = links[row][0] != 0;
                GameLinkRows.available_count += GameLinkRows.rows[row].available;
            }
        });
    }
    // Queues a step that runs until it answers true.
    void Then(Step step) { steps_.push_back(std::move(step)); }
    // Runs at every frame from the first step on, before the frame's step.
    void EveryFrame(std::function<void()> watch) { watches_.push_back(std::move(watch)); }
    // Queues an action of one frame.
    void Do(std::function<void()> action) {
        steps_.push_back([action = std::move(action)] {
            action();
            return true;
        });
    }
    void WaitFrames(int frames) {
        auto left = std::make_shared<int>(frames);
        steps_.push_back([left] { return --*left < 0; });
    }
    // The window has appeared and takes input (its effects have run).
    void WaitOpen(int id) {
        Then([id] { return WindowRegistry::IsOpen(id) && !DialogFrame(id).appearing && !DialogFrame(id).vanishing; });
    }
    void WaitClosed(int id) {
        Then([id] { return !WindowRegistry::IsOpen(id); });
    }
    void WaitNoTransition() {
        Then([] { return !IsTransitionActive(); });
    }
    // A key down in one frame and up in the next: released in the second.
    void Tap(int key) {
        Do([this, key] { hge_->SetKey(key, true); });
        Do([this, key] { hge_->SetKey(key, false); });
    }
    // Once the window is open, Escape every half second until it takes it and closes (the
    // collection page first places its parts).
    void EscapeUntilClosed(int id) {
        Then([id] { return WindowRegistry::IsOpen(id); });
        Then([this, id, frame = 0]() mutable {
            if (!WindowRegistry::IsOpen(id)) return true;
            ++frame;
            if (frame % 25 == 0) hge_->SetKey(HGEK_ESCAPE, true);
            if (frame % 25 == 1) hge_->SetKey(HGEK_ESCAPE, false);
            return false;
        });
    }
    // The pointer to the design point, then a press and a release of the button there.
    void Click(float x, float y, int button = HGEK_LBUTTON) {
        Do([this, x, y] { hge_->Input_SetMousePos(x, y); });
        Do([this, button] { hge_->SetKey(button, true); });
        Do([this, button] { hge_->SetKey(button, false); });
    }
    // The map's buttons take clicks: no window covers the map and its groups have slid in.
    void WaitMapButtons() {
        Then([] {
            if (MapCovered() || !A3_GroupsShown()) return false;
            const MapScreenState& s = A3_Screen();
            for (const z_engine::NodePtr& group : {s.play_group, s.exit_group, s.player_group, s.view_group, s.levels_group})
                if (!IsNodeFxDone(group)) return false;
            return true;
        });
    }
    // A click on the map's button once it stands where it shows, as a player waits for it.
    void ClickMap(const MapButtonAt& b) {
        WaitMapButtons();
        Click(b.x, b.y);
    }
    // The options, as the player reaches them: the map's menu button, then the menu's options.
    void OpenOptions() {
        ClickMap(kMapMenu);
        WaitOpen(21);
        ClickElement(21, "a21_options_2");
    }
    // Clicks the middle of a GUI element as last drawn.
    void ClickNode(std::function<z_engine::NodePtr()> find) {
        auto at = std::make_shared<hgeVector>();
        Do([at, find] { *at = AbsoluteAt(find()); });
        Do([this, at] { hge_->Input_SetMousePos(at->x, at->y); });
        Do([this] { hge_->SetKey(HGEK_LBUTTON, true); });
        Do([this] { hge_->SetKey(HGEK_LBUTTON, false); });
    }
    // Clicks the window's GUI element of that name.
    void ClickElement(int id, const std::string& name) {
        ClickNode([id, name] { return WindowElement(id, name); });
    }
    // Types the characters, one a frame.
    void Type(const std::string& text) {
        for (char c : text)
            Do([this, c] {
                const int key = c == '\t' ? HGEK_TAB : c == '\r' ? HGEK_ENTER : std::toupper(static_cast<unsigned char>(c));
                hge_->TypeKey(key, static_cast<unsigned char>(c));
            });
    }

    // Runs the game: the map first, then the steps. False when the frame limit came first.
    bool RunSteps(int max_frames = 4000) {
        // The logo's fade-in runs out before the first step: the router takes requests again.
        steps_.push_front([] { return !IsTransitionActive(); });
        ResetWindowHandlers();
        WindowHandlersOf(13) = WindowHandlers{&LogoInput, &A13_Update, &A13_Render};
        bool finished = false;
        Run(
            [&](HeadlessHge& hge, int frame) {
                hge_ = &hge;
                hge.SetFrameDelta(kFrameSeconds);
                if (frame == 1) {
                    A13_Close();
                    A3_Open(false, kWin13Logo, true);
                    return;
                }
                if (frame < 2) return;
                for (const std::function<void()>& watch : watches_) watch();
                // One step a frame: the frame that follows shows what it did.
                if (!steps_.empty()) {
                    if (steps_.front()()) steps_.pop_front();
                    return;
                }
                finished = true;
                EngineCore::RequestExit();
            },
            max_frames);
        return finished;
    }

    static void LogoInput() {
        game_run::HookScript();
        A13_Input();
    }

    HeadlessHge* hge_ = nullptr;

private:
    std::deque<Step> steps_;
    std::vector<std::function<void()>> watches_;
};

}  // namespace ztest
