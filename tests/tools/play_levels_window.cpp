// A new player's first levels in the real window: the game's own entry over the SDL backend, with a
// thin layer between the engine and the backend that hands the game a player's input (the story's
// walk, tests/support/story_walk.h, and the automatic player on the board) and photographs what
// the player meets. Fresh per-user folders under TMPDIR; the name is "Tester".
// Usage:
//   play_levels_window <output folder> [relaxed|timed] [<levels>]
// writes a PNG of every moment met (the title, the name and mode windows, each reel window, hero
// page, start banner, board in play, tip, win or failed window, and the map after each level) and
// "levels.md", a table of the levels played. A failed level of the timed mode is started again and
// counted. It ends with 0 once the levels are won; 1 when one could not be (10 minutes of game time
// without a win) or the walk stood still, saying where.
// With ZE_LOOK_LEVEL=<level> it looks at that level alone instead, every frame a picture (see
// Look); with ZE_LOOK_FRAME_MS=<ms> each frame in a level takes at least that long, as on a busy
// machine.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/z_random.h"
#include "engine/frame/z_core.h"
#include "game/app/game_entry.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/level/a4_ingame_menu.h"
#include "game/level/a8_tip_window.h"
#include "game/level/int_res.h"
#include "game/level/level_screen.h"
#include "game/level/level_state.h"
#include "game/level/level_win.h"
#include "game/save/game_data.h"
#include "game/widgets/dialog_window.h"
#include "game/windows/a5_options.h"
#include "game/map/a30_reel_player.h"
#include "game/map/a6_hero_window.h"
#include "game/minigame/minigame_frame.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/services/wide_layout.h"
#include "game/services/window_registry.h"
#include "platform/hge/backend_state.h"
#include "platform/hge/hge.h"
#include "platform/hge/hge_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/system/heap_policy.h"
#include "platform/system/image_decode.h"
#include "tests/game/windows/dialog_run_fixture.h"
#include "tests/support/auto_player.h"
#include "tests/support/forwarding_hge.h"
#include "tests/support/story_walk.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kName = "Tester";
// A level not won in this much game time is given up.
constexpr int kLevelGuardMs = 10 * 60 * 1000;
// Outside a level, the walk that shows no progress for this long has lost its way.
constexpr double kStillGuardSeconds = 180;

struct Options {
    fs::path out;
    bool timed = false;
    int levels = 20;
};
Options g_options;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What the goal of the level's task counts.
std::string GoalName(int task_type) {
    switch (task_type) {
        case 0: return "gold tiles";
        case 1: return "gems";
        case 3: return "coins";
        case 4: return "phoenixes";
        case 9: return "earth tiles";
        case 10: return "flowers";
        case 11: return "laurels";
        case 12: return "extras";
        case 13: return "crystals";
        case 14: return "shell";
        default: return "task " + std::to_string(task_type);
    }
}

// One level as it was played.
struct LevelRow {
    int number = 0;
    std::string name, goal;
    int chains = 0;
    int time_ms = -1;
    int tries = 1;
    bool won = false;
    std::string note;
    std::vector<std::string> tips, reels;
};

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// A picture waited for: taken once the screen has stood still for a few frames (or at its latest
// time, for a screen whose creatures never rest).
struct Shot {
    std::string file;
    Clock::time_point since;
    double earliest = 0, latest = 2.5;  // seconds
    std::uint64_t last_hash = 0;
    int same = 0;
};

class Playthrough;

// Between the engine and the SDL backend: the drawing passes through; the input is the
// playthrough's hands (the desktop's own pointer and keys are not read); a frame's picture is read
// back when one is wanted.
class WindowHge final : public ztest::ForwardingHge, public ztest::Hands {
public:
    explicit WindowHge(HGE* inner) : ForwardingHge(inner) {}

    // The hands, in canvas pixels as the story's walk gives them.
    void SetMouse(float x, float y) override {
        mouse_x_ = x;
        mouse_y_ = y;
    }
    void SetKey(int key, bool down) override {
        if (key < 0 || key >= platform::FrameInput::kKeys || input_.Arrived(key) == down) return;
        input_.SetHeld(key, down);
        const bool mouse = key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON;
        hgeInputEvent e;
        e.type = mouse ? (down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP) : (down ? INPUT_KEYDOWN : INPUT_KEYUP);
        e.key = key;
        e.x = mouse_x_;
        e.y = mouse_y_;
        input_.Push(e);
    }
    void TypeKey(int key, int chr) override {
        hgeInputEvent e;
        e.type = INPUT_KEYDOWN;
        e.key = key;
        e.chr = chr;
        e.x = mouse_x_;
        e.y = mouse_y_;
        input_.Push(e);
    }

    using ForwardingHge::System_GetState;
    using ForwardingHge::System_SetState;
    void System_SetState(hgeFuncState state, hgeCallback value) override {
        // The engine's frame function runs inside ours.
        if (state == HGE_FRAMEFUNC) {
            engine_frame_ = value;
            value = &WindowHge::Frame;
        }
        in_->System_SetState(state, value);
    }
    hgeCallback System_GetState(hgeFuncState state) override {
        return state == HGE_FRAMEFUNC ? engine_frame_ : in_->System_GetState(state);
    }
    void Input_GetMousePos(float* x, float* y) override {
        float px = mouse_x_, py = mouse_y_;
        input_.FramePointer(&px, &py);
        Placement().ToLayout(px, py);
        if (x) *x = px;
        if (y) *y = py;
    }
    void Input_SetMousePos(float x, float y) override {
        Placement().ToCanvas(x, y);
        SetMouse(x, y);
        input_.ForgetFramePointer();
    }
    int Input_GetMouseWheel() override { return 0; }
    bool Input_GetKeyState(int key) override { return input_.KeyDown(key); }
    int Input_GetChar() override { return last_char_; }
    bool Input_GetEvent(hgeInputEvent* event) override {
        if (!input_.Events().Pop(event)) return false;
        if (event) Placement().ToLayout(event->x, event->y);
        return true;
    }
    bool Gfx_BeginScene(HTARGET target) override {
        to_screen_ = target == 0;
        return in_->Gfx_BeginScene(target);
    }
    void Gfx_EndScene() override;

    // A picture to take at the end of a coming frame; false while another waits.
    bool Want(const std::string& file, double earliest, double latest) {
        if (shot_) return false;
        Shot s;
        s.file = file;
        s.since = Clock::now();
        s.earliest = earliest;
        s.latest = latest;
        shot_ = s;
        return true;
    }
    bool Photographing() const { return shot_.has_value(); }
    SDL_Window* Window() { return static_cast<SDL_Window*>(in_->System_GetState(HGE_HWND)); }

    static WindowHge* instance;
    Playthrough* play = nullptr;
    std::function<void()> look;  // the look's driver, in place of the playthrough
    int frame_ms = 0;            // in a level, each frame takes at least this long (a busy machine)
    // Every frame's picture, numbered, under this prefix while it is set.
    std::string film;
    int film_frame = 0;

private:
    static bool Frame();
    // The design's place in the window, as the backend lays it out.
    platform::LayoutPlacement Placement() {
        int w = 0, h = 0;
        if (SDL_Window* window = Window()) SDL_GetWindowSize(window, &w, &h);
        const int lw = in_->System_GetState(LayoutWidthState), lh = in_->System_GetState(LayoutHeightState);
        return lw > 0 && lh > 0 ? platform::PlaceLayout(w, h, lw, lh) : platform::LayoutPlacement{};
    }
    void TakePicture();

    hgeCallback engine_frame_ = nullptr;
    platform::FrameInput input_;
    float mouse_x_ = 512, mouse_y_ = 384;
    int last_char_ = 0;
    bool to_screen_ = true;
    std::optional<Shot> shot_;
    std::vector<std::uint32_t> pixels_;
};

WindowHge* WindowHge::instance = nullptr;

void WindowHge::Gfx_EndScene() {
    in_->Gfx_EndScene();
    if (!to_screen_) return;
    if (!film.empty() && !shot_) {
        char n[16];
        std::snprintf(n, sizeof n, "-%04d.png", film_frame++);
        Shot s;
        s.file = film + n;
        s.since = Clock::now();
        s.latest = 0;
        shot_ = s;
    }
    if (shot_) TakePicture();
}

void WindowHge::TakePicture() {
    // The frame as shown: Mesa's software GL keeps the back buffer after the swap.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Window(), &w, &h);
    if (w <= 0 || h <= 0) return;
    pixels_.resize(static_cast<std::size_t>(w) * h);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels_.data());
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint32_t p : pixels_) hash = (hash ^ (p & 0xffffffu)) * 1099511628211ull;
    Shot& s = *shot_;
    s.same = hash == s.last_hash ? s.same + 1 : 0;
    s.last_hash = hash;
    const double age = Seconds(Clock::now() - s.since);
    if (age < s.earliest || (s.same < 3 && age < s.latest)) return;
    std::vector<std::uint32_t> top_down(pixels_.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            top_down[static_cast<std::size_t>(y) * w + x] = pixels_[static_cast<std::size_t>(h - 1 - y) * w + x] | 0xff000000u;
    if (!platform::WritePng(s.file.c_str(), w, h, top_down.data())) std::fprintf(stderr, "can't write %s\n", s.file.c_str());
    shot_.reset();
}

// The player: the story's walk with the board played by the automatic player, and the pictures.
class Playthrough final : public ztest::StoryWalk {
public:
    explicit Playthrough(WindowHge& window)
        : StoryWalk(kName, g_options.timed ? "a20_mode_2" : "a20_mode_1"), window_(window) {}

    // Before each frame's input: the pictures due, then the hand.
    void Drive();

    std::vector<LevelRow> rows;
    std::vector<std::string> reels_before;
    std::string failure;

private:
    bool InLevel(ztest::Hands& hands, int frame) override;
    void OutOfLevel() override {}
    bool Done() override { return PlayerProfile.level_num >= g_options.levels || Ended(); }
    bool Ended() const { return !failure.empty(); }

    // A picture of this moment, once: true while it waits (the hand waits with it).
    bool Picture(const std::string& key, const std::string& what, double earliest = 0, double latest = 2.5);
    std::string Context() const {
        if (rows.empty()) return "00-start";
        char number[8];
        std::snprintf(number, sizeof number, "%02d", rows.back().number);
        return std::string(number) + "-" + rows.back().name;
    }
    LevelRow* Row() { return rows.empty() ? nullptr : &rows.back(); }
    void GiveUp(const std::string& why) {
        if (failure.empty()) failure = why;
        std::fprintf(stderr, "play_levels_window: %s\n", why.c_str());
        Stop();
        EngineCore::RequestExit();
    }
    void Watch();

    WindowHge& window_;
    int frame_ = 0;
    std::set<std::string> taken_;
    std::unique_ptr<ztest::AutoPlayer> player_;
    int level_ms_ = 0;
    int start_ms_ = 0;  // game time of the level's start sequence
    bool board_seen_ = false;
    bool map_due_ = false;
    bool restart_asked_ = false;
    int tip_clicks_ = 0;
    std::string tip_open_;
    std::string progress_;
    Clock::time_point still_since_ = Clock::now();
};

bool Playthrough::Picture(const std::string& key, const std::string& what, double earliest, double latest) {
    if (window_.Photographing()) return true;
    if (!taken_.insert(key).second) return false;
    std::string file = Context() + "-" + what;
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    fs::path path = g_options.out / (file + ".png");
    for (int n = 2; fs::exists(path); ++n) path = g_options.out / (file + "-" + std::to_string(n) + ".png");
    window_.Want(path.string(), earliest, latest);
    return true;
}

void Playthrough::Watch() {
    // Outside a level, a walk that shows no progress has lost its way: say where.
    const std::string progress = std::to_string(PlayerProfile.level_num) + " " + ReelName + " " +
                                 std::to_string(A30_State().position) + " " + CurrentLevel.name + " " +
                                 std::to_string(WindowRegistry::IsOpen(1)) + " " + std::to_string(P_Main.active) + " " +
                                 std::to_string(taken_.size());
    if (progress != progress_ || WindowRegistry::IsOpen(1)) {
        progress_ = progress;
        still_since_ = Clock::now();
    } else if (Seconds(Clock::now() - still_since_) > kStillGuardSeconds && !Stopped()) {
        GiveUp("the walk stood still for " + std::to_string(static_cast<int>(kStillGuardSeconds)) + " s: " + Where());
    }
}

void Playthrough::Drive() {
    ++frame_;
    Watch();
    if (window_.Photographing()) return;
    if (!Stopped() && !IsTransitionActive()) {
        const std::string ctx = Context();
        // The screens before the first level.
        if (A13_Phase().press_active && Picture("title", "title", 0.5, 3)) return;
        if (DialogStands(16) && Picture("name", "name-window")) return;
        if (DialogStands(20) && Picture("mode", "mode-window")) return;
        if (WindowRegistry::IsOpen(23) && Picture(ctx + " comic", "comic", 1.0, 3)) return;
        // A reel's window, once it stands (the walk waits ten frames before its OK).
        const ReelPlayerState& r = A30_State();
        if (WindowRegistry::IsOpen(30) && r.loaded && !r.closing && r.position < r.count) {
            const ReelAction& a = r.actions[r.position];
            if ((a.type == "win_ok" || a.type == "win_yes_no") &&
                Picture("reel " + ReelName + " " + std::to_string(r.position),
                        "reel-" + ReelName + "-" + std::to_string(r.position), 0.3))
                return;
        }
        if (ReelRunning) {
            if (LevelRow* row = Row(); row && !WindowRegistry::IsOpen(1)) AddOnce(row->reels, ReelName);
            if (rows.empty()) AddOnce(reels_before, ReelName);
        }
        if (WindowRegistry::IsOpen(6) && !A6_State().appearing && !A6_State().vanishing &&
            Picture(ctx + " hero " + A6_State().hero + " " + A6_State().text_key, "hero-" + A6_State().hero, 0.3))
            return;
        // The map once the level's changes have played on it.
        if (map_due_ && MapReady()) {
            map_due_ = false;
            if (Picture(ctx + " map", "map", 1.0, 4)) return;
        }
    }
    ztest::StoryWalk::Step(window_, frame_);
}

bool Playthrough::InLevel(ztest::Hands& hands, int frame) {
    if (!Row() || Row()->name != CurrentLevel.name) {
        LevelRow row;
        row.number = CurrentLevel.main_index + 1;
        row.name = CurrentLevel.name;
        rows.push_back(row);
        player_.reset();
        level_ms_ = 0;
        start_ms_ = 0;
        board_seen_ = false;
        restart_asked_ = false;
        std::printf("level %d %s\n", row.number, row.name.c_str());
        std::fflush(stdout);
    }
    LevelRow& row = *Row();
    const int phase = CurrentLevelPhase();
    level_ms_ += EngineTime::GetDeltaMs();
    if (level_ms_ > kLevelGuardMs && !row.won) {
        row.note = "not won in " + std::to_string(kLevelGuardMs / 60000) + " minutes of game time";
        GiveUp(row.name + ": " + row.note);
        return true;
    }
    // The start banner while it stands, then the board once in play.
    if (phase == kLevelStart && CurrentLevel.step >= 2) {
        start_ms_ += EngineTime::GetDeltaMs();
        if (start_ms_ > 600 && Picture(Context() + " banner " + std::to_string(row.tries), "banner", 0, 0)) return true;
    }
    if (phase == kLevelPlay && !board_seen_ && !A8_IsOpen()) {
        board_seen_ = true;
        row.goal = GoalName(g_int_res.task_type) + " " + std::to_string(g_int_res.goal);
        // At once: a tip may open over it soon after.
        if (Picture(Context() + " board " + std::to_string(row.tries), "board", 0, 0)) return true;
    }
    // A tip: its picture once it has opened, then its OK (a tip closed by the play itself is left
    // to the play).
    if (A8_IsOpen() && !(player_ && player_->Dragging())) {
        const TipWindowState& t = A8_State();
        AddOnce(row.tips, t.tip_name);
        if (t.tip_name != tip_open_) {
            tip_open_ = t.tip_name;
            tip_clicks_ = 0;
        }
        if (t.appearing || t.vanishing) return true;
        if (Picture(Context() + " tip " + t.tip_name, "tip-" + (t.tip_name.empty() ? std::to_string(t.tip_id) : t.tip_name),
                    0.3, 3))
            return true;
        if (t.close_mode == 0) {
            if (frame - LastClick() > 40) {
                // Its OK; Escape if the click did not take.
                if (++tip_clicks_ <= 3 && t.ok_button) ClickNow(hands, frame, At(t.ok_button));
                else Press(hands, HGEK_ESCAPE);
            }
            return true;
        }
    }
    if (!A8_IsOpen()) tip_open_.clear();

    // A level failed: its window's picture, then the restart, counted.
    if (player_ && player_->Finished() && !player_->Result().won) {
        if (DialogStands(36)) {
            if (Picture(Context() + " failed " + std::to_string(row.tries), "failed-" + std::to_string(row.tries), 0.3))
                return true;
            if (frame - LastClick() > 40) {
                ClickNow(hands, frame, At(ztest::WindowElement(36, "a36_med_restart")));
                restart_asked_ = true;
            }
            return true;
        }
        if (restart_asked_ && !WindowRegistry::IsOpen(36) && phase == kLevelPlay && !CurrentLevel.time_over) {
            ++row.tries;
            restart_asked_ = false;
            player_.reset();
            start_ms_ = 0;
            board_seen_ = false;
        } else {
            return true;
        }
    }
    if (!player_ && phase == kLevelPlay) player_ = std::make_unique<ztest::AutoPlayer>(std::vector<ztest::SolutionChain>{}, true);
    if (!player_) return phase != kLevelWin;
    if (!player_->Finished()) {
        const bool recorded = main_levels[std::clamp(CurrentLevel.main_index, 0, kMaxMainLevels - 1)].status == 2;
        player_->Step(hands, EngineTime::GetDeltaMs(), recorded);
        if (player_->Finished()) {
            const ztest::AutoPlayResult& result = player_->Result();
            row.chains += result.moves;
            row.time_ms = result.time_ms;
            row.won = result.won;
            if (!result.won) {
                row.note = result.why;
                std::printf("  %s (try %d)\n", result.why.c_str(), row.tries);
            } else {
                map_due_ = true;
                std::printf("  won: %d chains, %d s\n", row.chains, result.time_ms / 1000);
            }
            std::fflush(stdout);
        }
        return true;
    }
    // Won: the win sequence plays out to its window, which is photographed before the click on.
    if (phase == kLevelWin && CurrentLevel.step < 9) return true;
    if (phase == kLevelWin && CurrentLevel.step == 9 && Picture(Context() + " win", "win", 0.5, 3)) return true;
    return false;
}

bool WindowHge::Frame() {
    WindowHge& self = *instance;
    if (self.frame_ms > 0 && WindowRegistry::IsOpen(1)) {
        static Clock::time_point last;
        const Clock::time_point due = last + std::chrono::milliseconds(self.frame_ms);
        while (Clock::now() < due) usleep(1000);
        last = Clock::now();
    }
    if (self.look) self.look();
    else if (self.play) self.play->Drive();
    self.input_.BeginFrame();
    self.last_char_ = self.input_.Events().LastChar();
    return self.engine_frame_ && self.engine_frame_();
}

// A level looked at closely rather than played: the game's debug start opens it from the title,
// and every frame is filmed through its start (banners, the first tip, closed by its OK), the
// Menu button's pop-up and a click on the button, the pointer then on the board, the
// pause menu with Options opened over it and closed, a restart chosen in the pause menu with its
// banners, and a win (its goal handed over) to the window's click and the level's end.
class Look {
public:
    Look(WindowHge& window, std::string level, fs::path out)
        : window_(window), level_(std::move(level)), out_(std::move(out)) {}

    void Drive() {
        ++frame_;
        if (frame_ == 2) {
            GameData().DoString("debug.play_level = '" + level_ + "'");
            LevelRecord r;
            r.name = level_;
            r.type = GameData().GetGlobal("levels_mode")[level_]["name"].ToString();
            main_levels[0] = r;
        }
        const LogoScreenPhase logo = A13_Phase();
        if (logo.logos_active && !IsTransitionActive() && frame_ % 10 == 0) Key(HGEK_ENTER);
        if (logo.press_active && frame_ % 10 == 5) Key(HGEK_LBUTTON);
        if (release_ >= 0 && frame_ >= release_) {
            window_.SetKey(release_key_, false);
            release_ = -1;
        }
        if (!WindowRegistry::IsOpen(1) || CurrentLevel.name != level_) {
            if (stage_ == kEnd && ++after_ > 10) EngineCore::RequestExit();
            return;
        }
        const int phase = CurrentLevelPhase();
        switch (stage_) {
            case kStart:
                Film("1-start");
                if (A8_IsOpen() && !A8_State().appearing && ++wait_ > 3) {
                    Key(HGEK_ESCAPE);
                    Next(kTipClosing);
                }
                if (phase == kLevelPlay && !A8_IsOpen() && ++idle_ > 60) Next(kTipClosing);  // no tip came
                break;
            case kTipClosing:
                if (WindowRegistry::IsOpen(kWin8Tip) && ++idle_ % 8 == 0) Key(HGEK_ESCAPE);
                if (!WindowRegistry::IsOpen(kWin8Tip) && ++wait_ > 8) {
                    // The pointer rests on the Menu button until its pop-up has shown a while.
                    Film("2-popup");
                    window_.SetMouse(70.0f, 730.0f);  // canvas pixels: the button at the screen's left edge
                    Next(kPopup);
                }
                break;
            case kPopup:
                // Then a click on it, the pointer straight off to the board.
                if (++wait_ == 1500 / std::max(window_.frame_ms, 16)) Key(HGEK_LBUTTON);
                if (wait_ == 1500 / std::max(window_.frame_ms, 16) + 2) window_.SetMouse(512.0f + static_cast<float>(CurrentWideScreenOffset()), 384.0f);
                if (WindowRegistry::IsOpen(kWin4IngameMenu)) Next(kPause);
                if (wait_ > 3000 / std::max(window_.frame_ms, 16) && !WindowRegistry::IsOpen(kWin4IngameMenu)) {
                    A4_Open(0);  // the click fell on a busy board
                    Next(kPause);
                }
                break;
            case kPause:
                if (!DialogFrame(kWin4IngameMenu).appearing && ++after_ > 2) {
                    Film("2-options");
                    A4_OnOptions(nullptr);
                    Next(kOptions);
                }
                break;
            case kOptions: {
                const DialogWindow& o = DialogFrame(kWin5Options);
                if (!ok_ && WindowRegistry::IsOpen(kWin5Options) && !o.appearing && !o.vanishing && ++wait_ > 2) {
                    ok_ = true;
                    A5_OnOk(nullptr);
                }
                if (ok_ && !WindowRegistry::IsOpen(kWin5Options) && ++after_ > 4) {
                    Film("3-restart");
                    A4_OnRestart(nullptr);
                    Next(kRestart);
                }
                break;
            }
            case kRestart:
                if (phase == kLevelPlay && ++wait_ > 40) {
                    Film("4-win");
                    g_int_res.count = g_int_res.goal;
                    CurrentLevel.gold_earned = std::max(CurrentLevel.gold_earned, 16);
                    CurrentLevel.goal_reached = true;
                    Next(kWin);
                }
                break;
            case kWin:
                if (phase == kLevelWin && CurrentLevel.step == 9 && ++wait_ > 4) {
                    Key(HGEK_LBUTTON);
                    Next(kEnd);
                }
                break;
            case kEnd:
                break;
        }
    }

private:
    enum Stage { kStart, kTipClosing, kPopup, kPause, kOptions, kRestart, kWin, kEnd };
    void Next(Stage s) {
        stage_ = s;
        wait_ = after_ = idle_ = 0;
    }
    void Film(const std::string& part) {
        const std::string film = part.empty() ? std::string() : (out_ / (level_ + "-" + part)).string();
        if (film == window_.film) return;
        window_.film = film;
        window_.film_frame = 0;
    }
    void Key(int key) {
        window_.SetKey(key, true);
        release_ = frame_ + 1;
        release_key_ = key;
    }

    WindowHge& window_;
    std::string level_;
    fs::path out_;
    Stage stage_ = kStart;
    int frame_ = 0, wait_ = 0, after_ = 0, idle_ = 0, release_ = -1, release_key_ = 0;
    bool ok_ = false;
};

HGE* CreateWindowHge() {
    if (WindowHge::instance) return WindowHge::instance;  // one interface, as the backend's
    HGE* inner = SdlBackend().create();
    if (!inner) return nullptr;
    WindowHge::instance = new WindowHge(inner);
    return WindowHge::instance;
}

// Fresh per-user folders, so that the player starts from an empty home.
fs::path FreshUserFolders() {
    const char* tmp = std::getenv("TMPDIR");
    const fs::path root = fs::path(tmp ? tmp : "/tmp") / ("play_levels_window." + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* dir : {"home", "xdg"}) fs::create_directories(root / dir);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    return root;
}

std::string MinSec(int ms) {
    if (ms < 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", ms / 60000, ms / 1000 % 60);
    return text;
}

std::string Join(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& s : list) out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "-" : out;
}

void WriteTable(const Playthrough& play) {
    std::ofstream out(g_options.out / "levels.md");
    out << "Levels 1 to " << g_options.levels << ", " << (g_options.timed ? "timed" : "relaxed") << ", player \"" << kName
        << "\".\n\n";
    if (!play.reels_before.empty()) out << "Reels before the first level: " << Join(play.reels_before) << ".\n\n";
    out << "| # | Level | Goal | Chains | Time | Tries | Tips | Reels after |\n";
    out << "|---|---|---|---|---|---|---|---|\n";
    for (const LevelRow& r : play.rows) {
        out << "| " << r.number << " | " << r.name << (r.won ? "" : " (not won: " + r.note + ")") << " | "
            << (r.goal.empty() ? "-" : r.goal) << " | " << r.chains << " | " << MinSec(r.time_ms) << " | " << r.tries
            << " | " << Join(r.tips) << " | " << Join(r.reels) << " |\n";
    }
    if (!play.failure.empty()) out << "\nStopped: " << play.failure << "\n";
}

std::string ProgramFolder() { return std::string(ZE_TEST_DATA_DIR) + "/"; }

}  // namespace

int main(int argc, char** argv) {
    // The heap as the game sets it, before anything of the game runs.
    platform::UseTheGamesHeapPolicy();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [relaxed|timed] [<levels>]\n", argv[0]);
        return 2;
    }
    g_options.out = fs::absolute(argv[1]);  // the game works in its own folder
    if (argc > 2) {
        const std::string mode = argv[2];
        if (mode != "relaxed" && mode != "timed") {
            std::fprintf(stderr, "the mode is relaxed or timed, not %s\n", mode.c_str());
            return 2;
        }
        g_options.timed = mode == "timed";
    }
    if (argc > 3) g_options.levels = std::max(1, std::atoi(argv[3]));
    fs::create_directories(g_options.out);
    const fs::path home = FreshUserFolders();

    // As the game's main does, with the layer between.
    static HgeBackend backend = SdlBackend();
    backend.create = &CreateWindowHge;
    backend.program_folder = &ProgramFolder;
    InstallHgeBackend(&backend);
    platform::SetSoundDeviceCreator(&platform::CreateSdlSoundDevice);
    platform::SetDesktopQuery(&sdl_backend::ReadDesktop);
    HGE* hge = CreateWindowHge();
    if (!hge) {
        std::fprintf(stderr, "no SDL backend\n");
        return 1;
    }
    if (const char* ms = std::getenv("ZE_LOOK_FRAME_MS")) WindowHge::instance->frame_ms = std::atoi(ms);
    if (const char* level = std::getenv("ZE_LOOK_LEVEL")) {
        // A level looked at frame by frame (see Look), not the playthrough.
        Look look(*WindowHge::instance, level, g_options.out);
        WindowHge::instance->look = [&look] { look.Drive(); };
        const int game = GameMain();
        WindowHge::instance = nullptr;
        fs::remove_all(home);
        return game;
    }
    Playthrough play(*WindowHge::instance);
    WindowHge::instance->play = &play;
    const int game = GameMain();
    WindowHge::instance = nullptr;

    WriteTable(play);
    fs::remove_all(home);
    int won = 0;
    for (const LevelRow& r : play.rows) won += r.won ? 1 : 0;
    std::printf("%d of %d levels won; pictures and levels.md in %s\n", won, g_options.levels, g_options.out.c_str());
    if (!play.failure.empty() || won < g_options.levels) {
        std::fprintf(stderr, "play_levels_window: %s\n",
                     play.failure.empty() ? "the game ended before the levels were won" : play.failure.c_str());
        return 1;
    }
    return game;
}
