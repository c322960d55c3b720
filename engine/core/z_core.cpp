/*
 * Starts the engine on top of HGE, passes its callbacks on to the game, and takes everything down
 * again. The single CoreState g holds all shared state: the setters fill it, Init reads it, and
 * the functions registered with HGE look up the game's callbacks in it on each call. The expected
 * order is setters, Init, Run, Shutdown, with at least the frame callback set before Init. While
 * Run is active, FrameFunc updates input before the game's frame, RenderFunc wraps the game's
 * drawing in a scene, and both add up the times that Shutdown logs.
 */
#include "engine/core/z_core.h"

#include <boost/format.hpp>
#include <boost/shared_ptr.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_fstreams.h"
#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_string.h"
#include "engine/core/z_userdata.h"
#include "engine/particles/z_factory_lua.h"
#include "engine/particles/z_ps_manager.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "platform/system/clock.h"
#include "platform/system/message_box.h"
#include "platform/system/program_folder.h"

namespace {

// ResetForTests assigns a fresh CoreState, so the defaults here are also the state each test
// starts from. A new field needs an initialiser that is right for both.
struct CoreState {
    HGE* hge = nullptr;
    EngineCallback frame = nullptr;
    EngineCallback render = nullptr;
    EngineCallback focus_lost = nullptr;
    EngineCallback focus_gain = nullptr;
    EngineCallback gfx_restore = nullptr;
    EngineCallback exit = nullptr;
    EngineCallback mode_switch = nullptr;
    std::wstring program_folder;
    std::wstring user_data_folder;
    // Owns the object whose raw pointer GetUserFileSystem hands out: null until Init step 4, and
    // dangling for a caller that keeps it past ResetForTests.
    boost::shared_ptr<z_engine::FileSystem> user_fs;
    boost::shared_ptr<z_engine::FileSystem> program_fs;
    std::wstring product_id = L"z_engine";
    std::string title = "\"Z\" engine";
    std::string engine_version = "0.910 b2019-06-01";
    std::string engine_config_file = "z_engine.lua";
    std::uint16_t icon = 0;
    bool instance_held = false;
    bool instance_refused = false;  // another process owns the user files
    bool zbuffer = false;
    bool exit_request = false;
    bool portable = false;
    bool has_focus = true;
    bool log_enabled = true;
    // The interface in hge belongs to the test, so ResetForTests must not release it.
    bool attached_for_tests = false;
    // Milliseconds, as is the render total; both cover only the time inside FrameFunc and
    // RenderFunc.
    std::int32_t update_time_total = 0;
    std::int32_t render_time_total = 0;
    std::int32_t frame_count = 0;
};

CoreState g;

void ShowError(const char* caption, const std::string& text) { platform::ShowErrorBox(caption, text); }

}  // namespace

// Null until Init has created the interface and again after Shutdown, so callers have to check it.
HGE* GetHGE() { return g.hge; }

namespace EngineCore {

void SetFrameFunc(EngineCallback f) { g.frame = f; }
void SetRenderFunc(EngineCallback f) { g.render = f; }
void SetFocusLostFunc(EngineCallback f) { g.focus_lost = f; }
void SetFocusGainFunc(EngineCallback f) { g.focus_gain = f; }
void SetGfxRestoreFunc(EngineCallback f) { g.gfx_restore = f; }
void SetExitFunc(EngineCallback f) { g.exit = f; }
void SetModeSwitchFunc(EngineCallback f) { g.mode_switch = f; }
void SetPortable(bool portable) { g.portable = portable; }
void SetLogEnabled(bool enabled) { g.log_enabled = enabled; }
void SetZBuffer(bool enabled) { g.zbuffer = enabled; }
void SetIcon(std::uint16_t icon) { g.icon = icon; }
// Init uses the id both to find the user-data folder and to claim the single instance, so a call
// after Init changes neither.
void SetProductId(const std::string& product_id) { g.product_id = z_engine::ToWide(product_id); }

// The steps depend on their order. A false return undoes nothing by itself: the interface and a
// held instance stay in g until Shutdown lets them go.
bool Init(HWND parent) {
    using z_engine::Lua;

    // 1. The program folder is the working folder: relative names resolve against it.
    const std::string program_folder = platform::GetProgramFolder();
    g.program_folder = z_engine::ToWide(program_folder);
    platform::SetWorkingFolder(program_folder);

    // 2.
    g.hge = hgeCreate(0x180);
    if (!g.hge) {
        // The log opens only in step 5, so this failure goes to a message box.
        ShowError("", "Can't create hge");
        return false;
    }

    // 3.
    std::wstring folder;
    // A portable start never looks for the user folder; the fallback serves both that case and a
    // failed lookup.
    if (g.portable || !z_engine::FindUserDataFolder(g.product_id, folder))
        folder = z_engine::FallbackUserDataFolder(g.portable, g.product_id, g.program_folder);
    g.user_data_folder = folder;

    // 4.
    g.user_fs.reset(new z_engine::FileSystem(g.user_data_folder));
    // Both file systems must exist before step 6, because EngineConfig::Load reads through the
    // user one.
    g.program_fs.reset(new z_engine::FileSystem(g.program_folder));

    // 5.
    if (g.log_enabled) EngineLog::OpenFile("game.log");

    // 6.
    EngineConfig::Load();

    // 7.
    std::string notice;
    std::string version;
    Lua& lua = Lua::Instance();
    // The title script is optional: if it fails or sets no suitable TITLE, the default title stays
    // and the version and notice are logged empty.
    if (lua.DoFile("z_title.lua") == 0) {
        LuaRef title = lua.GetGlobal("TITLE");
        if (title.Type() == 5) {
            z_engine::ReadLuaString(g.title, title["title"]);
            z_engine::ReadLuaString(notice, title["copyright"]);
            z_engine::ReadLuaString(version, title["version"]);
        }
    }

    // 8.
    if (!z_engine::SingleInstance::Acquire(g.product_id)) {
        // Tells Shutdown to leave "config.lua" alone, as it belongs to the instance already
        // running.
        g.instance_refused = true;
        return false;
    }
    g.instance_held = true;

    // 9.
    EngineLog::WriteLine((boost::format("%1% v.%2%\npowered by z_engine v.%3%\n%4%") % g.title % version %
                          g.engine_version % notice)
                             .str());

    // 10.
    if (!g.frame) {
        // The frame callback is the only one that is required; the others are tested for null
        // where they are called.
        Z_LOG(EngineLog::Critical, "frame function not set");
        return false;
    }

    // 11.
    if (lua.DoFile(g.engine_config_file) != 0) {
        Z_LOG(EngineLog::Critical, "can't load engine config file");
        return false;
    }

    // 12.
    HGE* hge = g.hge;
    if (parent) hge->System_SetState(HGE_HWNDPARENT, parent);
    hge->System_SetState(HGE_TITLE, g.title.c_str());
    if (g.icon != 0) hge->System_SetState(HGE_ICON, static_cast<int>(g.icon));
    // HGE gets the functions of this namespace, not the game's own. They read g at call time, so a
    // callback replaced after Init still takes effect.
    hge->System_SetState(HGE_FRAMEFUNC, &FrameFunc);
    hge->System_SetState(HGE_RENDERFUNC, &RenderFunc);
    hge->System_SetState(HGE_FOCUSLOSTFUNC, &FocusLostFunc);
    hge->System_SetState(HGE_FOCUSGAINFUNC, &FocusGainFunc);
    hge->System_SetState(HGE_GFXRESTOREFUNC, &GfxRestoreFunc);
    hge->System_SetState(HGE_EXITFUNC, &ExitFunc);
    hge->System_SetState(ModeSwitchFuncState, &ModeSwitchFunc);
    hge->System_SetState(HGE_SCREENWIDTH, EngineConfig::screen_width);
    hge->System_SetState(HGE_SCREENHEIGHT, EngineConfig::screen_height);
    hge->System_SetState(HGE_SCREENBPP, EngineConfig::screen_bpp);
    hge->System_SetState(FullscreenWidthState, EngineConfig::fullscreen_width);
    hge->System_SetState(FullscreenHeightState, EngineConfig::fullscreen_height);
    // HGE stores "windowed" and the settings store "fullscreen", hence the negation here, in
    // SetFullscreen and in RenderFunc.
    hge->System_SetState(HGE_WINDOWED, !EngineConfig::fullscreen);
    hge->System_SetState(HGE_HIDEMOUSE, false);
    hge->System_SetState(HGE_ZBUFFER, g.zbuffer);
    hge->System_SetState(HGE_USESOUND, false);
    hge->System_SetState(HGE_SHOWSPLASH, false);
    // Frames go on without focus, which is why FrameFunc sleeps in that state.
    hge->System_SetState(HGE_DONTSUSPEND, true);

    // 13.
    if (!hge->System_Initiate()) {
        ShowError("Error", hge->System_GetErrorMessage());
        return false;
    }

    // 14.
    if (EngineConfig::fullscreen) {
        EngineConfig::current_width = hge->System_GetState(FullscreenWidthState);
        EngineConfig::current_height = hge->System_GetState(FullscreenHeightState);
    } else {
        EngineConfig::current_width = EngineConfig::screen_width;
        EngineConfig::current_height = EngineConfig::screen_height;
    }

    // 15.
    z_engine::InitTextures();

    // 16-19: the engine's managers.
    z_engine::RegisterEmitterTypes();
    z_engine::RegisterAffectorTypes();
    return true;
}

void Run() {
    // Returns when the loop ends, for instance after FrameFunc has returned true.
    if (g.hge) g.hge->System_Start();
}

void Shutdown() {
    if (g.instance_held) {
        z_engine::SingleInstance::Release();
        g.instance_held = false;
    }
    // A second call, or one after hgeCreate failed, ends here.
    if (!g.hge) return;
    // The running instance owns "config.lua"; a refused start must not overwrite it.
    if (!g.instance_refused) EngineConfig::Save();
    // Templates and resources go while the interface still exists, since their textures were made
    // through it.
    ParticleTemplateManager::Clear();
    z_engine::ResourceManager::UnloadAll();
    const float frames = static_cast<float>(g.frame_count);
    const float update_avg = frames > 0 ? static_cast<float>(g.update_time_total) / frames : 0.0f;
    const float render_avg = frames > 0 ? static_cast<float>(g.render_time_total) / frames : 0.0f;
    const std::int32_t busy = g.update_time_total + g.render_time_total;
    // Frames per second of busy time, not of elapsed time. With 600 frames, 1200 ms of updates and
    // 1800 ms of rendering, the averages are 2 and 3 ms and this gives 600 * 1000 / 3000 = 200.
    // With no busy time it is 0.
    const float fps = busy > 0 ? frames * 1000.0f / static_cast<float>(busy) : 0.0f;
    Z_LOGF(EngineLog::Notice, boost::format("average update time: %1%") % update_avg);
    Z_LOGF(EngineLog::Notice, boost::format("average render time: %1%") % render_avg);
    Z_LOGF(EngineLog::Notice, boost::format("average FPS: %1%") % fps);
    g.hge->System_Shutdown();
    g.hge->Release();
    g.hge = nullptr;
}

// Only sets a flag; FrameFunc returns it at its end, so the current frame is still finished.
void RequestExit() { g.exit_request = true; }

void LoadParticleTemplates() { ParticleTemplateManager::LoadTemplates(); }

void SetFullscreen(bool full) {
    if (!g.hge) return;
    // The state changes before the flag: if HGE reports the switch from inside this call,
    // RefreshScreenSize must still find the old mode in the flag.
    g.hge->System_SetState(HGE_WINDOWED, !full);
    EngineConfig::fullscreen = full;
    // Going to a window: the platform centres it on the desktop itself.
}

void TakeScreenshot(const std::string& file_name) {
    if (g.hge) g.hge->System_Snapshot(file_name.empty() ? nullptr : file_name.c_str());
}

void RefreshScreenSize() {
    // The test is the reverse of the one in Init step 14: a flag of false means the window is
    // being left, so the fullscreen size becomes current.
    if (!g.hge) return;
    // The flag still names the mode being left when a switch is reported.
    if (!EngineConfig::fullscreen) {
        EngineConfig::current_width = g.hge->System_GetState(FullscreenWidthState);
        EngineConfig::current_height = g.hge->System_GetState(FullscreenHeightState);
    } else {
        EngineConfig::current_width = EngineConfig::screen_width;
        EngineConfig::current_height = EngineConfig::screen_height;
    }
}

const std::wstring& GetUserDataFolder() { return g.user_data_folder; }
const std::wstring& GetProgramFolder() { return g.program_folder; }
z_engine::FileSystem* GetUserFileSystem() { return g.user_fs.get(); }
z_engine::FileSystem* GetProgramFileSystem() { return g.program_fs.get(); }
HWND GetWindowHandle() { return g.hge ? g.hge->System_GetState(HGE_HWND) : nullptr; }
bool IsZBufferEnabled() { return g.zbuffer; }
const std::wstring& GetProductId() { return g.product_id; }
const std::string& GetTitle() { return g.title; }
bool HasFocus() { return g.has_focus; }

bool FrameFunc() {
    // Sleeps before the clock is read, so the pause does not count as update time.
    if (!g.has_focus) platform::SleepMs(50);
    const std::uint32_t start = platform::TimeGetTime();
    InputState::Update();
    z_engine::SingleInstance::Poll();
    if (g.frame) g.frame();
    // The unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFFF0 to
    // 0x10 gives 32.
    g.update_time_total += static_cast<std::int32_t>(platform::TimeGetTime() - start);
    g.frame_count += 1;
    return g.exit_request;
}

bool RenderFunc() {
    const std::uint32_t start = platform::TimeGetTime();
    // When no scene can be begun, both the game's drawing and Gfx_EndScene are skipped, as the two
    // scene calls must pair.
    if (g.hge && g.hge->Gfx_BeginScene(0)) {
        if (g.render) g.render();
        g.hge->Gfx_EndScene();
        // Picks up a mode switch that did not come through SetFullscreen, so that the flag names
        // the mode in use by the time Shutdown saves.
        EngineConfig::fullscreen = !g.hge->System_GetState(HGE_WINDOWED);
    }
    g.render_time_total += static_cast<std::int32_t>(platform::TimeGetTime() - start);
    return false;
}

bool FocusLostFunc() {
    // Set before the callback, which therefore already sees HasFocus() return false.
    g.has_focus = false;
    if (g.focus_lost) g.focus_lost();
    return false;
}

bool FocusGainFunc() {
    g.has_focus = true;
    if (g.focus_gain) g.focus_gain();
    return false;
}

bool GfxRestoreFunc() {
    if (g.gfx_restore) g.gfx_restore();
    return true;
}

// Without a callback the request to close is granted; a callback can return false to keep the game
// open.
bool ExitFunc() { return g.exit ? g.exit() : true; }

bool ModeSwitchFunc() {
    // The size is refreshed first so that the game's callback reads the new current_width and
    // current_height.
    RefreshScreenSize();
    return g.mode_switch ? g.mode_switch() : true;
}

void ResetForTests() {
    // Templates and resources first, while the interface that made their textures is still there.
    ParticleTemplateManager::Clear();
    z_engine::ResourceManager::ResetForTests();
    if (g.hge && !g.attached_for_tests) g.hge->Release();
    if (g.instance_held) z_engine::SingleInstance::Release();
    // Also drops the callbacks, the product id and both file systems; a test must set again
    // whatever it needs.
    g = CoreState{};
}

void AttachHgeForTests(HGE* hge) {
    // Passing null detaches the interface and clears the mark as well.
    g.hge = hge;
    g.attached_for_tests = hge != nullptr;
}

}  // namespace EngineCore
