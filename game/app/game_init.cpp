/*
 * Brings the game from a started engine to its opening screen. The Lua game data loads first, and
 * the start is refused when a needed table is missing, before any option or profile is read. Debug
 * switches, links, options and profiles follow, then the cursor, keys, volumes and transition, and
 * last the panel positions and wide-screen offsets. The helpers copy Lua tables into shared global
 * structures, and a missing optional table leaves the defaults in place.
 */
#include "game/app/game_init.h"

#include <boost/format.hpp>

#include "engine/core/z_config.h"
#include "engine/core/z_log.h"
#include "engine/core/z_lua.h"
#include "engine/core/z_random.h"
#include "engine/core/z_sound.h"
#include "engine/frame/z_core.h"
#include "engine/resources/z_texture_preload.h"
#include "engine/scene/z_cursor.h"
#include "engine/scene/z_node_factory.h"
#include "engine/scene/z_text_node.h"
#include "game/app/game_frame.h"
#include "game/app/game_screen.h"
#include "game/app/logo_screen.h"
#include "game/app/screen_transition.h"
#include "game/app/wide_screen.h"
#include "game/map/a6_collection_counter.h"
#include "game/progress/awards.h"
#include "game/save/game_data.h"
#include "game/save/game_tables.h"
#include "game/save/options.h"
#include "game/save/profile_list.h"
#include "game/save/profile_reset.h"
#include "game/scenery/level_background.h"
#include "game/services/game_keys.h"
#include "game/services/game_log.h"
#include "game/services/geometry.h"
#include "game/services/screen_log.h"
#include "game/services/shell_flight_request.h"

GameDebugState GameDebug;
std::string GameVersion;

namespace {

using z_engine::LuaRef;

constexpr int kArrowCursor = 32512;

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// A table of the game data; a missing one is logged, and the caller keeps its defaults.
bool GameTable(const std::string& name) {
    if (GameData().GetGlobal(name).IsTable()) return true;
    Z_LOG(EngineLog::Error, "z_game.lua: " + name + " is missing or not a table");
    return false;
}

// Starts with the cheat and editor switches off, so it must run before RunGame turns them on for
// the designer, which happens after GameInit returns. Without a debug table the game log is turned
// off too.
void ReadDebugSwitches() {
    GameDebug = GameDebugState{};
    GameDebug.edition = true;
    GameDebug.cheats = false;  // "is_cheats" never turns them on
    Dispatch.cheats = Dispatch.editor = false;
    Dispatch.screen_log_enabled = false;
    if (!GameTable("debug")) {
        GameLog::SetEnabled(false);
        return;
    }
    const LuaRef debug = GameData().GetGlobal("debug");
    GameLog::SetEnabled(debug["is_gamelog"].ToBool());
    GameDebug.show_fps = debug["a0_is_show_fps"].ToBool();
    Dispatch.show_fps = GameDebug.show_fps;
    GameDebug.name_card_empty = debug["a49_is_mode3_empty"].ToBool();
    // Lua arrays count from 1: name_card_times[0] takes entry 1 and name_card_times[3] takes entry
    // 4.
    const LuaRef times = debug["a49_time"];
    if (times.IsTable())
        for (int i = 0; i < 4; ++i) GameDebug.name_card_times[i] = times[i + 1].ToInt();
}

// One position into its base and working place; a missing one is logged and stays at (0, 0).
void ReadPosition(const LuaRef& table, const std::string& table_name, const std::string& key, bool right,
                  AnchoredPosition& out) {
    // Cleared first, and the side flag set before the lookup, so a missing entry still keeps its
    // proper side.
    out = AnchoredPosition{};
    out.right = right;
    const LuaRef value = table[key];
    if (!value.IsTable()) {
        Z_LOG(EngineLog::Error, "z_game.lua: " + table_name + "." + key + " is missing");
        return;
    }
    z_engine::ReadLuaVector(out.base, value);
    out.pos = out.base;
}

// The map table is one of the start tables, so LoadGameData has already made sure of it.
// g_interface is not, and without it the panel positions keep their defaults.
void ReadScreenPositions() {
    if (GameTable("a3_map")) {
        const LuaRef map = GameData().GetGlobal("a3_map");
        MapButtonPositionSet& m = MapButtonPositions;
        ReadPosition(map, "a3_map", "play_hide_pos", false, m.play_hide);
        ReadPosition(map, "a3_map", "play_show_pos", false, m.play_show);
        ReadPosition(map, "a3_map", "exit_hide_pos", false, m.exit_hide);
        ReadPosition(map, "a3_map", "exit_show_pos", false, m.exit_show);
        ReadPosition(map, "a3_map", "view_hide_pos", true, m.view_hide);
        ReadPosition(map, "a3_map", "view_show_pos", true, m.view_show);
        ReadPosition(map, "a3_map", "levels_hide_pos", true, m.levels_hide);
        ReadPosition(map, "a3_map", "levels_show_pos", true, m.levels_show);
    }
    if (!GameTable("g_interface")) return;
    const LuaRef g = GameData().GetGlobal("g_interface");
    const std::string t = "g_interface";
    InLevelPanelPositionSet& p = InLevelPanelPositions;
    ReadPosition(g, t, "timer_pos_hide", false, p.timer_hide);
    ReadPosition(g, t, "timer_pos_show", false, p.timer_show);
    ReadPosition(g, t, "res_pos_hide", true, p.res_hide);
    ReadPosition(g, t, "res_pos_show", true, p.res_show);
    ReadPosition(g, t, "res_pos_num", true, p.res_num);
    ReadPosition(g, t, "tool_pos_hide", true, p.tool_hide);
    ReadPosition(g, t, "tool_pos_show", true, p.tool_show);
    ReadPosition(g, t, "menu_pos_hide", false, p.menu_hide);
    ReadPosition(g, t, "menu_pos_show", false, p.menu_show);
    // Keys count from 1 and the arrays from 0: pos_task_slot_hide_1 goes to task_slot_hide[0],
    // pos_task_slot_hide_4 to task_slot_hide[3].
    for (int i = 0; i < 4; ++i) {
        const int n = i + 1;
        ReadPosition(g, t, (boost::format("pos_task_slot_hide_%1%") % n).str(), true, p.task_slot_hide[i]);
        ReadPosition(g, t, (boost::format("pos_task_slot_show_%1%") % n).str(), true, p.task_slot_show[i]);
        ReadPosition(g, t, (boost::format("pos_task_slot_open_%1%") % n).str(), true, p.task_slot_open[i]);
    }
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        ReadPosition(g, t, (boost::format("pos_hide_hero_slot_%1%") % n).str(), true, p.hero_slot_hide[i]);
        ReadPosition(g, t, (boost::format("pos_show_hero_slot_%1%") % n).str(), true, p.hero_slot_show[i]);
    }
}

// The tables the start copies out of the game data and the saves are read against: a file that
// ran without them is as unloaded as one that failed.
constexpr const char* kStartTables[] = {"levels_levels", "levels_mode", "a6_heroopen", "a3_map", "a33_feat"};

bool LoadGameData() {
    if (GameData().DoFile("z_game.lua") != 0) return false;
    bool whole = true;
    // GameTable stands before whole in the condition, so it runs for every name and one start logs
    // all the missing tables, not just the first.
    for (const char* name : kStartTables) whole = GameTable(name) && whole;
    // A Lua error thrown while indexing becomes a plain failed load, so GameInit can refuse the
    // start in the usual way. Testing whole first keeps a missing levels_levels from being indexed
    // at all.
    try {
        if (whole && !GameData().GetGlobal("levels_levels")["main"].IsTable()) {
            Z_LOG(EngineLog::Error, "z_game.lua: levels_levels.main is missing or not a table");
            whole = false;
        }
    } catch (const z_engine::Lua::Error&) {
        whole = false;
    }
    return whole;
}

std::string TitleVersion() {
    // A missing or broken "z_title.lua" leaves no TITLE table: the version is then empty.
    const LuaRef title = z_engine::Lua::Instance().GetGlobal("TITLE");
    return title.IsTable() ? title["version"].ToString() : std::string();
}

std::string TwoDigits(int v) { return (boost::format("%02d") % v).str(); }

}  // namespace

// A Lua state of its own, made on first use and kept until the program ends, so the globals of
// game_links.lua do not mix with the game data's.
z_engine::Lua& GameLinks() {
    static z_engine::Lua links;
    return links;
}

// Resets the rows before anything else, so a failed load leaves just the defaults and a second
// call does not add to the old available_count.
void ReadGameLinks(bool loaded) {
    GameLinkRows = GameLinksState{};
    if (!loaded) return;
    const LuaRef table = GameLinks().GetGlobal("a24_gamelinks");
    if (!table.IsTable()) {
        Z_LOG(EngineLog::Error, "game_links.lua: a24_gamelinks is missing or not a table");
        return;
    }
    for (GameLinkRow& row : GameLinkRows.rows) {
        const LuaRef value = table[row.title_key];
        row.link = value.IsNil() ? std::string() : value.ToString();
        row.available = !row.link.empty();
        if (row.available) ++GameLinkRows.available_count;
    }
}

// tm_year counts from 1900, so 100 is written as 2000. The time is padded, 9:05:07 becoming
// 09:05:07, but the day of the month is not, and a month or weekday out of range is left empty.
std::string StartGameLine(const std::tm& t, const std::string& version) {
    const std::string month = t.tm_mon >= 0 && t.tm_mon < 12 ? kMonths[t.tm_mon] : "";
    const std::string weekday = t.tm_wday >= 0 && t.tm_wday < 7 ? kWeekdays[t.tm_wday] : "";
    return "\n==================== START GAME ( " + std::to_string(t.tm_year + 1900) + " " + month + " " +
           std::to_string(t.tm_mday) + " " + weekday + " " + TwoDigits(t.tm_hour) + ":" + TwoDigits(t.tm_min) +
           ":" + TwoDigits(t.tm_sec) + " ) ver: " + version + " ====================\n";
}

// Returns false only when the game data is refused. Later steps use the results of earlier ones:
// data comes before options and profiles, options before cursor and volumes, positions before
// offsets.
bool GameInit() {
    // The title's pictures and the fonts decode while the game's data loads; the title takes
    // them as it opens.
    z_engine::TexturePreload::Start({"13", "fonts", "gui"});
    EngineRandom::Seed(0);
    GameVersion = TitleVersion();
    // Nothing of the player's may be read against data that did not load, nor written after it;
    // the tables the profile is read against must have come whole as well.
    if (!LoadGameData() || !LoadGameTables(GameData())) {
        EngineCore::RefuseStart("can't load game data file", "can't load game data file z_game.lua");
        return false;
    }
    {
        const LuaRef debug = GameData().GetGlobal("debug");
        if (debug.IsTable() && debug["is_text_auto_division_after_any_symbol"].ToBool())
            z_engine::TextNode::SetLineBreakMode(0);
    }
    z_engine::SoundManager::RestartPlayingMusic = true;
    z_engine::SoundManager::DefaultFadeInMs = 1500;
    z_engine::SoundManager::DefaultFadeOutMs = 1500;
    ScreenLog::Create();
    Dispatch.focus_lost = false;
    LoadingSequence::Reset();
    ReadDebugSwitches();
    // Left, top, right and bottom: 171 units on each side of a 1024-wide view give 171 + 1024 +
    // 171 = 1366, by 768 high.
    WideViewRect = hgeRect(-171, 0, 1195, 768);

    ReadGameLinks(GameLinks().DoFile("game_links.lua") == 0);

    // Defaults go in first, so an option that LoadOptions does not set still has a value.
    SetOptionDefaults();
    LoadOptions();
    StartProfiles();
    ActivateProfile();

    z_engine::CursorManager::ShowSystemCursor(GameOptions.system_cursor, true, kArrowCursor);
    // Puts the game's own entry on the cursor stack, the one GameFrame later replaces. Giving both
    // names the same value below keeps the first frame from seeing a false change.
    z_engine::CursorManager::PushCursor("cursor_menu");
    Dispatch.applied_cursor = Dispatch.frame_cursor = "cursor_menu";
    Dispatch.hover_cursor.clear();
    BindKeys();
    z_engine::SoundManager::SetGroupVolume(0, GameOptions.sound_volume);
    z_engine::SoundManager::SetGroupVolume(1, GameOptions.music_volume);
    // A failed transition asks the engine to end but does not return: the rest is still set up and
    // GameInit reports success.
    if (!InitTransition()) EngineCore::RequestExit();
    InstallShellFlight(&A6_CaFly);
    LevelBackground::Init();

    z_engine::NodeFactory& nodes = z_engine::NodeFactory::Instance();
    Dispatch.wide_border_up = nodes.GetNode("wide_upborder_black_u");
    Dispatch.wide_border_down = nodes.GetNode("wide_upborder_black_d");

    ReadScreenPositions();
    UseDesignLayout();
    // From here on OnDisplayModeChange may shift the layout; before this the positions were not
    // ready.
    GameScreen.wide_ready = true;
    GameScreen.fullscreen_offset = WideScreenOffset(GameScreen.desktop_width, GameScreen.desktop_height,
                                                    GameScreen.desktop_width, GameScreen.desktop_height);
    GameScreen.window_offset = WideScreenOffset(GameScreen.window_width, GameScreen.window_height,
                                                GameScreen.desktop_width, GameScreen.desktop_height);
    ApplyWideScreenOffset(EngineConfig::fullscreen);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    GameLog::Write(StartGameLine(local, GameVersion), false);

    Dispatch.fps_node = nodes.GetNodeAs<z_engine::TextNode>("nt_global_fps");
    SetAwardThresholds();
    // Opened last, so the first screen finds options, profile, keys and layout ready.
    A13_Open();
    return true;
}
