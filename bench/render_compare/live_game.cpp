// The running game in its real window, measured: the game's own entry over the SDL backend, as
// the player starts it, with a thin layer between the engine and the backend that times the
// frames, clicks through the title once it waits, walks on to the screen measured and records
// the quads of its frames (game_frame.h) for the raw OpenGL ceiling. The per-user folders are
// fresh ones under TMPDIR; the player is made one late in the game (every map object and ambient
// kind on, no story reel waiting), as the recorded map frame is.
// Usage:
//   render_live_game first-frame
//     prints "first_frame_ms <n>": from the process's start to the end of its first frame shown,
//     then the times from the start at which the window was asked for and was ready, the first
//     frame began (all loading before it done) and its drawing was handed over.
//   render_live_game title-to-map
//     prints "click_ms <n> longest_frame_ms <n> frames <n> cover_ms <n>": from the click on the
//     waiting title to the first frame of the map, the longest frame between them, their count
//     and the time the cover took to close; then "frames_ms" and each frame's length.
//   render_live_game map|level <seconds> [<frame file> <frames>]
//     walks to the world map (or into level_075_gold_gem from it), lets it settle and prints
//     "fps <n> cpufps <m> mainfps <k>" over the seconds, then "rss_kib <n> peak_kib <n>
//     texture_kib <n> draw_calls <n>" (the textures alive); with a frame file, first records
//     that many frames there (in window pixels) and writes the first one's picture beside it as
//     <frame file>.ppm, with "quads_per_frame <n> alpha0_per_frame <n>": the quads drawn a frame
//     and those among them drawn at alpha 0 (which change no pixel).
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/render_compare/game_frame.h"
#include "bench/render_compare/workload.h"
#include "engine/frame/z_core.h"
#include "game/app/game_entry.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/field/s_field.h"
#include "game/level/level_screen.h"
#include "game/progress/current_level.h"
#include "game/progress/level_select.h"
#include "game/save/level_records.h"
#include "game/services/window_registry.h"
#include "platform/hge/backend_state.h"
#include "platform/hge/hge.h"
#include "platform/hge/hge_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_hge.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/system/heap_policy.h"
#include "tests/support/forwarding_hge.h"

namespace {

using Clock = std::chrono::steady_clock;
using render_compare::GameFrame;

constexpr int kMapWindow = 3;
constexpr const char* kLevel = "level_075_gold_gem";
// Frames a screen is left to settle before it is measured (its opening and start sequences).
constexpr int kSettleFrames = 240;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Milliseconds since this process started, from the kernel's start time (10 ms steps): what a
// launcher sees, the loading of the program's libraries included.
double MsSinceProcessStart() {
    std::FILE* in = std::fopen("/proc/self/stat", "r");
    if (!in) return 0;
    char buffer[1024] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, in);
    std::fclose(in);
    buffer[n] = 0;
    const char* p = std::strrchr(buffer, ')');  // the command name may hold spaces
    unsigned long long start_ticks = 0;
    for (int field = 2; p && *p && field < 22; ++p)
        if (*p == ' ') ++field;
    if (p) std::sscanf(p, "%llu", &start_ticks);
    // The time since boot as the empty game of the comparison reads it (love_empty/main.lua).
    double uptime = 0;
    if (std::FILE* up = std::fopen("/proc/uptime", "r")) {
        if (std::fscanf(up, "%lf", &uptime) != 1) uptime = 0;
        std::fclose(up);
    }
    return uptime * 1000.0 - static_cast<double>(start_ticks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

enum class Mode { kFirstFrame, kTitleToMap, kMap, kLevel };

struct Run {
    Mode mode = Mode::kMap;
    double seconds = 5;
    std::string frame_file;
    int record_frames = 0;
};
Run g_run;

// What the game's frames are doing, step by step.
enum class Step { kTitle, kToMap, kMapSettling, kToLevel, kLevelSettling, kRecording, kMeasuring, kDone };

// Between the engine and the SDL backend: everything passes through; frames are timed and the
// quads of recorded frames kept.
class LiveHge final : public ztest::ForwardingHge {
public:
    explicit LiveHge(HGE* inner) : ForwardingHge(inner) {}

    using ForwardingHge::System_GetState;
    using ForwardingHge::System_SetState;
    bool System_Initiate() override {
        window_ms_[0] = MsSinceProcessStart();
        const bool ok = in_->System_Initiate();
        window_ms_[1] = MsSinceProcessStart();
        return ok;
    }
    void System_SetState(hgeFuncState state, hgeCallback value) override {
        // The engine's frame function runs inside ours.
        if (state == HGE_FRAMEFUNC) {
            engine_frame_ = value;
            value = &LiveHge::Frame;
        }
        in_->System_SetState(state, value);
    }
    hgeCallback System_GetState(hgeFuncState state) override {
        return state == HGE_FRAMEFUNC ? engine_frame_ : in_->System_GetState(state);
    }
    bool Gfx_BeginScene(HTARGET target) override {
        if (step_ == Step::kRecording) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(Window(), &w, &h);
            placement_ = in_->System_GetState(LayoutWidthState) > 0
                             ? platform::PlaceLayout(w, h, in_->System_GetState(LayoutWidthState),
                                                     in_->System_GetState(LayoutHeightState))
                             : platform::LayoutPlacement{};
            recorded_.width = w;
            recorded_.height = h;
            frame_first_ = recorded_.quads.size();
        }
        return in_->Gfx_BeginScene(target);
    }
    void Gfx_EndScene() override;
    double window_ms_[2] = {0, 0}, first_frame_call_ms_ = 0, drawn_ms_ = 0;
    void Gfx_RenderQuad(const hgeQuad* quad) override {
        if (step_ == Step::kRecording && quad) Record(quad->v, 4, quad->tex, quad->blend);
        in_->Gfx_RenderQuad(quad);
    }
    void Gfx_RenderTriple(const hgeTriple* triple) override {
        if (step_ == Step::kRecording && triple) Record(triple->v, 3, triple->tex, triple->blend);
        in_->Gfx_RenderTriple(triple);
    }
    HTEXTURE Texture_Create(int width, int height) override { return Count(in_->Texture_Create(width, height)); }
    HTEXTURE Texture_LoadFromMemory(const void* data, std::size_t size) override {
        return Count(in_->Texture_LoadFromMemory(data, size));
    }
    HTEXTURE Texture_CreateFromTexels(int width, int height, const DWORD* texels) override {
        return Count(in_->Texture_CreateFromTexels(width, height, texels));
    }
    void Texture_Free(HTEXTURE tex) override {
        live_.erase(tex);
        in_->Texture_Free(tex);
    }

    static LiveHge* instance;

private:
    static bool Frame();
    bool Advance();
    SDL_Window* Window() { return static_cast<SDL_Window*>(in_->System_GetState(HGE_HWND)); }
    HTEXTURE Count(HTEXTURE tex) {
        if (tex) live_[tex] = static_cast<std::size_t>(in_->Texture_GetWidth(tex)) * in_->Texture_GetHeight(tex) * 4;
        return tex;
    }
    void Record(const hgeVertex* v, int count, HTEXTURE tex, int blend);
    void SaveRecording();
    void Click();

    hgeCallback engine_frame_ = nullptr;
    Step step_ = Step::kTitle;
    int frames_in_step_ = 0;
    std::map<HTEXTURE, std::size_t> live_;  // bytes of each texture alive

    // Timing.
    Clock::time_point frame_start_ = Clock::now();
    bool first_frame_shown_ = false;
    Clock::time_point click_, cover_closed_;
    bool map_drawn_ = false;
    double longest_ms_ = 0;
    std::vector<double> change_ms_;  // each frame of the change
    int change_frames_ = 0;
    render_compare::FrameCounter* counter_ = nullptr;

    // Recording.
    GameFrame recorded_;
    std::map<HTEXTURE, std::size_t> recorded_textures_;  // handle: index in recorded_.textures
    platform::LayoutPlacement placement_;
    std::size_t frame_first_ = 0;
    std::size_t recorded_alpha0_ = 0;  // quads recorded that change no pixel
};

LiveHge* LiveHge::instance = nullptr;

void LiveHge::Record(const hgeVertex* v, int count, HTEXTURE tex, int blend) {
    if (ShowsNothing(v, count, blend)) ++recorded_alpha0_;
    hgeQuad q;
    for (int i = 0; i < 4; ++i) {
        q.v[i] = v[i < count ? i : 2];  // a triple as the renderer draws it
        placement_.ToCanvas(q.v[i].x, q.v[i].y);
    }
    q.tex = tex;
    q.blend = blend;
    recorded_.quads.push_back(q);
    if (!tex || recorded_textures_.count(tex)) return;
    // The texels as the driver holds them, read back once.
    render_compare::FrameTexture t;
    t.id = tex;
    t.width = in_->Texture_GetWidth(tex);
    t.height = in_->Texture_GetHeight(tex);
    if (const DWORD* texels = in_->Texture_Lock(tex, true, 0, 0, 0, 0)) {
        t.texels.assign(texels, texels + static_cast<std::size_t>(t.width) * t.height);
        in_->Texture_Unlock(tex);
    }
    recorded_textures_[tex] = recorded_.textures.size();
    recorded_.textures.push_back(std::move(t));
}

void LiveHge::SaveRecording() {
    if (!render_compare::WriteFrame(g_run.frame_file, recorded_))
        std::fprintf(stderr, "can't write %s\n", g_run.frame_file.c_str());
    std::printf("recorded %zu frames, %zu quads, %zu textures, %.1f MiB of texels\n", recorded_.frame_quads.size(),
                recorded_.quads.size(), recorded_.textures.size(),
                static_cast<double>(recorded_.TextureBytes()) / (1 << 20));
    const double frames = recorded_.frame_quads.empty() ? 1.0 : static_cast<double>(recorded_.frame_quads.size());
    std::printf("quads_per_frame %.1f alpha0_per_frame %.1f\n", static_cast<double>(recorded_.quads.size()) / frames,
                static_cast<double>(recorded_alpha0_) / frames);
    recorded_ = GameFrame{};
    recorded_alpha0_ = 0;
}

void LiveHge::Gfx_EndScene() {
    const bool recording = step_ == Step::kRecording;
    if (!first_frame_shown_) drawn_ms_ = MsSinceProcessStart();
    if (recording) recorded_.frame_quads.push_back(static_cast<std::uint32_t>(recorded_.quads.size() - frame_first_));
    in_->Gfx_EndScene();
    if (recording && recorded_.frame_quads.size() == 1) {
        // The first recorded frame as shown: Mesa's software GL keeps the back buffer after the
        // swap.
        std::vector<std::uint32_t> bottom_up(static_cast<std::size_t>(recorded_.width) * recorded_.height), top_down;
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, recorded_.width, recorded_.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bottom_up.data());
        for (int y = recorded_.height - 1; y >= 0; --y)
            top_down.insert(top_down.end(), bottom_up.begin() + static_cast<std::ptrdiff_t>(y) * recorded_.width,
                            bottom_up.begin() + static_cast<std::ptrdiff_t>(y + 1) * recorded_.width);
        render_compare::WritePpm(g_run.frame_file + ".ppm", recorded_.width, recorded_.height, top_down);
    }
    if (!first_frame_shown_) {
        first_frame_shown_ = true;
        if (g_run.mode == Mode::kFirstFrame) {
            std::printf("first_frame_ms %.1f window_ms %.1f window_done_ms %.1f loaded_ms %.1f drawn_ms %.1f\n",
                        MsSinceProcessStart(), window_ms_[0], window_ms_[1], first_frame_call_ms_, drawn_ms_);
            std::fflush(stdout);
            step_ = Step::kDone;
        }
    }
}

void LiveHge::Click() {
    // A left click in the middle of the window, as the desktop delivers one.
    int w = 0, h = 0;
    SDL_GetWindowSize(Window(), &w, &h);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(Window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = w / 2;
        e.button.y = h / 2;
        SDL_PushEvent(&e);
    }
}

// A player late in the game: every map object and ambient kind shown, no story reel waiting.
void MakeLatePlayer() {
    const int active = ProfileList.active_num;
    if (active >= 0 && active < kProfileSlots) ProfileList.name[active] = "Bench";
    for (int& o : PlayerProfile.feat_objects) o = 1;
    for (int& a : PlayerProfile.feat_anim) a = 1;
    PlayerProfile.reel_name.clear();
    PlayerProfile.is_play = true;
    // Every tip seen: none stops the level measured.
    for (bool& tip : PlayerProfile.is_tip) tip = true;
    PlayerProfile.is_show_tips = false;
}

bool LiveHge::Advance() {
    ++frames_in_step_;
    const auto next = [&](Step s) {
        step_ = s;
        frames_in_step_ = 0;
    };
    switch (step_) {
        case Step::kTitle:
            if (g_run.mode == Mode::kFirstFrame) break;
            if (A13_Phase().press_active && !IsTransitionActive()) {
                MakeLatePlayer();
                Click();
                click_ = Clock::now();
                longest_ms_ = 0;
                change_frames_ = 0;
                next(Step::kToMap);
            }
            break;
        case Step::kToMap:
            if (IsTransitionStarting()) cover_closed_ = Clock::now();
            // Reported a frame after the map opened: its first frame has been drawn and timed.
            if (map_drawn_) {
                if (g_run.mode == Mode::kTitleToMap) {
                    std::printf("click_ms %.1f longest_frame_ms %.1f frames %d cover_ms %.1f\n",
                                Ms(frame_start_ - click_), longest_ms_, change_frames_, Ms(cover_closed_ - click_));
                    std::printf("frames_ms");
                    for (const double ms : change_ms_) std::printf(" %.0f", ms);
                    std::printf("\n");
                    next(Step::kDone);
                    break;
                }
                next(Step::kMapSettling);
            }
            map_drawn_ = WindowRegistry::IsOpen(kMapWindow);
            break;
        case Step::kMapSettling:
            if (frames_in_step_ < kSettleFrames || IsTransitionActive()) break;
            if (g_run.mode == Mode::kLevel) {
                PlayerProfile.level_num = FindMainLevel(kLevel);
                SelectCurrentLevel();
                RequestTransition(TransitionId::MapToLevel);
                next(Step::kToLevel);
            } else {
                next(g_run.record_frames > 0 ? Step::kRecording : Step::kMeasuring);
            }
            break;
        case Step::kToLevel:
            if (WindowRegistry::IsOpen(1) && !IsTransitionActive()) next(Step::kLevelSettling);
            break;
        case Step::kLevelSettling:
            if (frames_in_step_ < kSettleFrames || CurrentLevel.phase != kLevelPlay || s_field.fall_pending) break;
            next(g_run.record_frames > 0 ? Step::kRecording : Step::kMeasuring);
            break;
        case Step::kRecording:
            if (static_cast<int>(recorded_.frame_quads.size()) < g_run.record_frames) break;
            SaveRecording();
            next(Step::kMeasuring);
            break;
        case Step::kMeasuring:
            if (!counter_) counter_ = new render_compare::FrameCounter(g_run.seconds);
            if (!counter_->Tick()) {
                counter_->Print();
                long rss = 0, peak = 0;
                render_compare::ReadRss(rss, peak);
                std::size_t textures = 0;
                for (const auto& [tex, bytes] : live_) textures += bytes;
                std::printf("rss_kib %ld peak_kib %ld texture_kib %zu\n", rss, peak, textures / 1024);
                next(Step::kDone);
            }
            break;
        case Step::kDone:
            return true;
    }
    return step_ == Step::kDone;
}

bool LiveHge::Frame() {
    LiveHge& self = *instance;
    const Clock::time_point now = Clock::now();
    if (self.first_frame_call_ms_ == 0) self.first_frame_call_ms_ = MsSinceProcessStart();
    if (self.step_ == Step::kToMap) {
        self.longest_ms_ = std::max(self.longest_ms_, Ms(now - self.frame_start_));
        self.change_ms_.push_back(Ms(now - self.frame_start_));
        ++self.change_frames_;
    }
    self.frame_start_ = now;
    const bool engine_done = self.engine_frame_ && self.engine_frame_();
    return self.Advance() || engine_done;
}

HGE* CreateLiveHge() {
    if (LiveHge::instance) return LiveHge::instance;  // one interface, as the backend's
    HGE* inner = SdlBackend().create();
    if (!inner) return nullptr;
    LiveHge::instance = new LiveHge(inner);
    return LiveHge::instance;
}

// Fresh per-user folders, so that every run starts from the same player files.
void FreshUserFolders() {
    const char* tmp = std::getenv("TMPDIR");
    const std::filesystem::path root =
        std::filesystem::path(tmp ? tmp : "/tmp") / ("render_live_game." + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    for (const char* dir : {"home", "xdg"}) std::filesystem::create_directories(root / dir);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    std::atexit([] {
        const char* home = std::getenv("HOME");
        if (home) std::filesystem::remove_all(std::filesystem::path(home).parent_path());
    });
}

std::string g_program_folder;
std::string ProgramFolder() { return g_program_folder; }

}  // namespace

int main(int argc, char** argv) {
    // The heap as the game sets it, before anything of the game runs.
    platform::UseTheGamesHeapPolicy();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s first-frame | title-to-map | map|level <seconds> [<frame file> <frames>]\n",
                     argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "first-frame") g_run.mode = Mode::kFirstFrame;
    else if (mode == "title-to-map") g_run.mode = Mode::kTitleToMap;
    else if (mode == "map") g_run.mode = Mode::kMap;
    else if (mode == "level") g_run.mode = Mode::kLevel;
    else return 2;
    if (argc > 2) g_run.seconds = std::atof(argv[2]);
    if (argc > 4) {
        g_run.frame_file = std::filesystem::absolute(argv[3]).string();  // the game works in its own folder
        g_run.record_frames = std::atoi(argv[4]);
    }
    FreshUserFolders();
    g_program_folder = std::string(ZE_BENCH_DATA_DIR) + "/";

    // As the game's main does, with the layer between.
    static HgeBackend backend = SdlBackend();
    backend.create = &CreateLiveHge;
    backend.program_folder = &ProgramFolder;
    InstallHgeBackend(&backend);
    platform::SetSoundDeviceCreator(&platform::CreateSdlSoundDevice);
    platform::SetDesktopQuery(&sdl_backend::ReadDesktop);
    return GameMain();
}
