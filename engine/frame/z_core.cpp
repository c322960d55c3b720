#include "engine/frame/z_core.h"

#include <boost/format.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_fstreams.h"
#include "engine/core/z_input.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_sound.h"
#include "engine/core/z_string.h"
#include "engine/core/z_userdata.h"
#include "engine/frame/z_core_state.h"
#include "engine/fx/z_algorithm_registry.h"
#include "engine/gui/z_gui_element.h"
#include "engine/particles/z_factory_lua.h"
#include "engine/particles/z_ps_manager.h"
#include "engine/resources/z_resource_manager.h"
#include "engine/resources/z_texture.h"
#include "engine/scene/z_cursor.h"
#include "engine/scene/z_text_node.h"
#include "platform/system/clock.h"
#include "platform/system/message_box.h"
#include "platform/system/program_folder.h"
#include "platform/system/user_folders.h"

namespace {


EngineCore::CoreState& g = EngineCore::State();
// What the units below the frame read of it.
z_engine::FrameContext& ctx = z_engine::Context();

void ShowError(const char* caption, const std::string& text) { platform::ShowErrorBox(caption, text); }

// The descriptor tables the engine's subsystems read from its configuration file: a file that ran
// without one of them is as unloaded as one that failed, or the game would open on a blank screen.
constexpr const char* kEngineTables[] = {"TEXTURES", "IMAGES", "FONTS", "NODES", "GUI",
                                         "FX",       "COUNTER", "CURSOR", "PS",   "SOUNDS"};

bool LoadEngineData(z_engine::Lua& lua) {
    if (lua.DoFile(g.engine_config_file) != 0) return false;
    bool whole = true;
    for (const char* name : kEngineTables) {
        if (lua.GetGlobal(name).IsTable()) continue;
        Z_LOG(EngineLog::Error, g.engine_config_file + ": " + name + " is missing or not a table");
        whole = false;
    }
    return whole;
}

}  // namespace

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
void SetZBuffer(bool enabled) { ctx.zbuffer = enabled; }
void SetIcon(std::uint16_t icon) { g.icon = icon; }
void SetProductId(const std::string& product_id) { ctx.product_id = z_engine::ToWide(product_id); }

bool Init(HWND parent) {
    using z_engine::Lua;
    g.came_up = false;
    g.start_refused = false;

    // The program folder is the working folder: relative names resolve against it.
    const std::string program_folder = platform::GetProgramFolder();
    ctx.program_folder = z_engine::ToWide(program_folder);
    platform::SetWorkingFolder(program_folder);

    // The platform interface of the installed backend.
    ctx.hge = hgeCreate(0x180);
    if (!ctx.hge) {
        ShowError("", "Can't create hge");
        return false;
    }

    // The user's data folder: the per-user one, or beside the program when portable. Outside
    // portable mode the program folder is never written: with no per-user folder the program
    // cannot keep its settings, and says so.
    std::wstring folder;
    if (g.portable || !z_engine::FindUserDataFolder(ctx.product_id, folder))
        folder = z_engine::FallbackUserDataFolder(g.portable, ctx.product_id, ctx.program_folder);
    if (g.portable) platform::MakeFolders(z_engine::ToNarrow(folder));
    if (folder.empty()) {
        Z_LOG(EngineLog::Critical, "can't create user data folder");
        ShowError("Error", "Can't create a folder for the user's data. Check that HOME is set and writable.");
        return false;
    }
    ctx.user_data_folder = folder;

    // File systems rooted at the user's data folder and at the program folder.
    ctx.user_fs.reset(new z_engine::FileSystem(ctx.user_data_folder));
    ctx.program_fs.reset(new z_engine::FileSystem(ctx.program_folder));

    // The log file, in the working (program) folder.
    if (g.log_enabled) EngineLog::OpenFile("game.log");

    // The user's configuration, over the defaults the program set.
    EngineConfig::Load();

    // Title, copyright notice and version of the product, from "z_title.lua" when present.
    std::string notice;
    std::string version;
    Lua& lua = Lua::Instance();
    if (lua.DoFile("z_title.lua") == 0) {
        LuaRef title = lua.GetGlobal("TITLE");
        if (title.IsTable()) {
            z_engine::ReadLuaString(ctx.title, title["title"]);
            z_engine::ReadLuaString(notice, title["copyright"]);
            z_engine::ReadLuaString(version, title["version"]);
        }
    }

    // One running copy per user: a second start hands over to the first and stops here.
    switch (z_engine::SingleInstance::Acquire(ctx.product_id, ctx.user_data_folder)) {
        case z_engine::SingleInstance::Result::Acquired:
            break;
        case z_engine::SingleInstance::Result::Running:
            g.another_instance = true;
            return false;
        case z_engine::SingleInstance::Result::Failed:
            // Unguarded, two processes could write the same saves: refuse rather than risk them.
            Z_LOG(EngineLog::Critical, "can't lock user data folder");
            ShowError("Error", "Can't lock the folder of the user's data: " + z_engine::ToNarrow(ctx.user_data_folder));
            return false;
    }
    g.instance_held = true;

    // The log's header: product, version and engine.
    EngineLog::WriteLine((boost::format("%1% v.%2%\npowered by z_engine v.%3%\n%4%") % ctx.title % version %
                          g.engine_version % notice)
                             .str());

    // The program must have given a frame function.
    if (!g.frame) {
        Z_LOG(EngineLog::Critical, "frame function not set");
        ShowError("Error", "frame function not set");
        return false;
    }

    // The engine's descriptors (textures, images, nodes...) from its configuration file.
    // The log is off in the game: a failed start says why in a box as well.
    if (!LoadEngineData(lua)) {
        Z_LOG(EngineLog::Critical, "can't load engine config file");
        ShowError("Error", "can't load engine config file " + g.engine_config_file);
        return false;
    }

    // The platform's states: window, callbacks into this frame, screen mode.
    HGE* hge = ctx.hge;
    if (parent) hge->System_SetState(HGE_HWNDPARENT, parent);
    hge->System_SetState(HGE_TITLE, ctx.title.c_str());
    if (g.icon != 0) hge->System_SetState(HGE_ICON, static_cast<int>(g.icon));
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
    hge->System_SetState(HGE_WINDOWED, !EngineConfig::fullscreen);
    hge->System_SetState(HGE_HIDEMOUSE, false);
    hge->System_SetState(HGE_ZBUFFER, ctx.zbuffer);
    hge->System_SetState(HGE_USESOUND, false);
    hge->System_SetState(HGE_SHOWSPLASH, false);
    hge->System_SetState(HGE_DONTSUSPEND, true);

    // The window and renderer.
    if (!hge->System_Initiate()) {
        ShowError("Error", hge->System_GetErrorMessage());
        return false;
    }

    // The screen size actually in use.
    if (EngineConfig::fullscreen) {
        EngineConfig::current_width = hge->System_GetState(FullscreenWidthState);
        EngineConfig::current_height = hge->System_GetState(FullscreenHeightState);
    } else {
        EngineConfig::current_width = EngineConfig::screen_width;
        EngineConfig::current_height = EngineConfig::screen_height;
    }

    // Textures: the default texture and the ones "z_engine.lua" describes.
    z_engine::InitTextures();

    // The cursor: its holder node and the system cursor names.
    z_engine::CursorManager::Init();

    // Sound, then the group volumes the configuration holds.
    z_engine::SoundManager::Init();
    z_engine::SoundManager::SetGroupVolume(0, EngineConfig::sound_volume);
    z_engine::SoundManager::SetGroupVolume(1, EngineConfig::music_volume);

    // Later subsystems (particles, fonts) start here, each after the ones it draws on.
    // Text and distortion algorithms by name, for the nodes' "algorithm" tables.
    z_engine::RegisterAlgorithms();
    // Emitter and affector types by name, for the particle templates of "PS".
    z_engine::RegisterEmitterTypes();
    z_engine::RegisterAffectorTypes();
    z_engine::TextNode::SetLineBreakMode(1);  // lines break at white space only

    // A save interrupted by a crash left its temporary file; the saved file itself is whole.
    z_engine::RemoveInterruptedSaves(ctx.user_data_folder);
    g.came_up = true;
    return true;
}

void RefuseStart(const std::string& log_line, const std::string& box_text) {
    g.start_refused = true;
    Z_LOG(EngineLog::Critical, log_line);
    ShowError("Error", box_text);
}

void Run() {
    if (ctx.hge) ctx.hge->System_Start();
}

void Shutdown() {
    if (ctx.hge) {
        // Only a start that came up whole, and that the program did not refuse after, writes
        // "config.lua": one that stopped anywhere in Init (another process owns the file, the
        // program's data or the window failed) leaves the user's file as it found it.
        if (g.came_up && !g.start_refused) EngineConfig::Save();
        ParticleTemplateManager::Clear();
        z_engine::ResourceManager::UnloadAll();
        z_engine::CursorManager::Release();
        z_engine::SoundManager::Release();
        const float frames = static_cast<float>(g.frame_count);
        const float update_avg = frames > 0 ? static_cast<float>(g.update_time_total) / frames : 0.0f;
        const float render_avg = frames > 0 ? static_cast<float>(g.render_time_total) / frames : 0.0f;
        const std::int32_t busy = g.update_time_total + g.render_time_total;
        const float fps = busy > 0 ? frames * 1000.0f / static_cast<float>(busy) : 0.0f;
        Z_LOGF(EngineLog::Notice, boost::format("average update time: %1%") % update_avg);
        Z_LOGF(EngineLog::Notice, boost::format("average render time: %1%") % render_avg);
        Z_LOGF(EngineLog::Notice, boost::format("average FPS: %1%") % fps);
        ctx.hge->System_Shutdown();
        ctx.hge->Release();
        ctx.hge = nullptr;
    }
    // Last: until every file of the user's folder is written, a second start must still be
    // refused, or it would read and write the same files.
    if (g.instance_held) {
        z_engine::SingleInstance::Release();
        g.instance_held = false;
    }
}

void RequestExit() { g.exit_request = true; }

bool AnotherInstanceRuns() { return g.another_instance; }

void LoadParticleTemplates() { ParticleTemplateManager::LoadTemplates(); }

void SetFullscreen(bool full) {
    if (!ctx.hge) return;
    ctx.hge->System_SetState(HGE_WINDOWED, !full);
    EngineConfig::fullscreen = full;
    // Going to a window: the platform centres it on the desktop itself.
}

void TakeScreenshot(const std::string& file_name) {
    if (ctx.hge) ctx.hge->System_Snapshot(file_name.empty() ? nullptr : file_name.c_str());
}

void RefreshScreenSize() {
    if (!ctx.hge) return;
    // The flag still names the mode being left when a switch is reported.
    if (!EngineConfig::fullscreen) {
        EngineConfig::current_width = ctx.hge->System_GetState(FullscreenWidthState);
        EngineConfig::current_height = ctx.hge->System_GetState(FullscreenHeightState);
    } else {
        EngineConfig::current_width = EngineConfig::screen_width;
        EngineConfig::current_height = EngineConfig::screen_height;
    }
}

bool FrameFunc() {
    if (!ctx.has_focus) platform::SleepMs(50);
    const std::uint32_t start = platform::TimeGetTime();
    InputState::Update();
    z_engine::CursorManager::Update();
    z_engine::SoundManager::Update();
    z_engine::Gui::SetAnyButtonCovered(false);  // the buttons the game steps set it again
    z_engine::SingleInstance::Poll();
    // Descriptors are data anyone can edit: one that is malformed costs its frame's work, never
    // the process.
    try {
        if (g.frame) g.frame();
    } catch (const z_engine::Lua::Error&) {
        Z_LOG(EngineLog::Error, "malformed descriptor read in the frame function");
    }
    g.update_time_total += static_cast<std::int32_t>(platform::TimeGetTime() - start);
    g.frame_count += 1;
    return g.exit_request;
}

bool RenderFunc() {
    const std::uint32_t start = platform::TimeGetTime();
    if (ctx.hge && ctx.hge->Gfx_BeginScene(0)) {
        try {
            if (g.render) g.render();
        } catch (const z_engine::Lua::Error&) {
            Z_LOG(EngineLog::Error, "malformed descriptor read in the render function");
        }
        ctx.hge->Gfx_EndScene();
        EngineConfig::fullscreen = !ctx.hge->System_GetState(HGE_WINDOWED);
    }
    g.render_time_total += static_cast<std::int32_t>(platform::TimeGetTime() - start);
    return false;
}

bool FocusLostFunc() {
    z_engine::SoundManager::PauseAll();
    ctx.has_focus = false;
    if (g.focus_lost) g.focus_lost();
    return false;
}

bool FocusGainFunc() {
    z_engine::SoundManager::ResumeAll();
    ctx.has_focus = true;
    if (g.focus_gain) g.focus_gain();
    return false;
}

bool GfxRestoreFunc() {
    if (g.gfx_restore) g.gfx_restore();
    return true;
}

bool ExitFunc() { return g.exit ? g.exit() : true; }

bool ModeSwitchFunc() {
    RefreshScreenSize();
    return g.mode_switch ? g.mode_switch() : true;
}

CoreState& State() {
    static CoreState state;
    return state;
}

}  // namespace EngineCore
