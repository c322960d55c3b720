// The extras screen's state shared by the screen (a18_extras) and its pages: the window's nodes,
// the mode machinery, the hint and full view, the block slots of the five block pages, the levels
// table's spots and the download window. One instance, replaced at every open.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/core/z_lua.h"
#include "engine/gui/z_gui_button.h"
#include "engine/scene/z_node.h"
#include "engine/scene/z_text_node.h"
#include "game/services/game_timer.h"
#include "platform/hge/hge_vector.h"

inline constexpr int kExtrasModes = 6;
inline constexpr int kExtrasMaxBlocks = 9;
inline constexpr int kExtrasLevels = 36;

enum ExtrasMode { kModeLevels = 0, kModeMusic = 1, kModeArt = 2, kModeWall = 3, kModeHeroes = 4, kModeAnimals = 5 };

struct BlockSlot {
    hgeVector position;
    std::string id;
    std::string file_1;  // the download's file (music, art, wallpapers 1920)
    std::string file_2;  // wallpapers 1400
    z_engine::NodePtr container, main, shadow, cover, closed_picture, mini, download, download_cover;
    z_engine::NodePtr play_icon, pause_icon, name_text;
    std::string track;  // music
    std::string shape;
    bool closed = false;
    bool hovered = false;
    bool has_download = false;
    bool download_hovered = false;
};

struct BlockPage {
    int count = 0;
    BlockSlot blocks[kExtrasMaxBlocks];
    int hovered = -1;
    bool pressed = false;
    std::string src_path;
};

struct ExtrasLevelSpot {
    z_engine::NodePtr container, main, medal, shadow, cover;
    boost::shared_ptr<z_engine::TextNode> number;
    std::string shape;
    hgeVector position;
    bool hovered = false;
};

struct ExtrasState {
    z_engine::NodePtr window, logo, shadow;
    boost::shared_ptr<z_engine::Gui::Button> mode_buttons[kExtrasModes];
    z_engine::NodePtr markers[kExtrasModes];
    z_engine::NodePtr help_nodes[kExtrasModes];
    boost::shared_ptr<z_engine::Gui::Button> ok;
    z_engine::NodePtr pages[kExtrasModes];
    z_engine::NodePtr hints[kExtrasModes];
    z_engine::NodePtr full_view;

    int mode = -1;
    int block_counts[kExtrasModes] = {};
    bool help_shown = false;
    int help_index = 0;
    bool help_fading = false;
    CountdownTimer help_timer;
    bool hint_shown = false;
    int hint_phase = 0;
    CountdownTimer hint_timer;
    bool full_view_open = false;
    int full_view_phase = 0;
    CountdownTimer full_view_timer;
    bool close_request = false;

    BlockPage block_pages[kExtrasModes];  // modes 1 to 5
    int playing_track = -1;

    ExtrasLevelSpot spots[kExtrasLevels];
    int hovered_level = -1;
    bool level_pressed = false;

    z_engine::NodePtr download_window, download_cover;
    boost::shared_ptr<z_engine::TextNode> download_title, download_path, download_folder_text;
    bool download_shown = false;
    bool download_closing = false;
    bool download_cover_on = false;
    std::string download_folder;
    CountdownTimer download_timer;
};
extern ExtrasState Extras;

// The table "a18_gx" of the game data (nil when missing).
z_engine::LuaRef ExtrasData();
// Entry i (from 1) of an array of "a18_gx": a string, a number, or a vector; missing reads empty,
// 0 or (0, 0), with a log line for a missing key or entry.
std::string ExtrasString(const char* key, int i);
int ExtrasInt(const char* key);
hgeVector ExtrasVector(const char* key, int i = 0);
std::string ExtrasName(const char* pattern, const std::string& id);
// The window's current place, truncated.
int ExtrasWindowX();
int ExtrasWindowY();
void ExtrasFx(const z_engine::NodePtr& node, const char* fx);
// Plays an FX on the node along a path in its local coordinates.
void ExtrasFxPath(const z_engine::NodePtr& node, const char* fx, float x1, float y1, float x2, float y2);
void ExtrasSound(const char* name);
// The full view's open and close, with the page's view node.
void ExtrasOpenFullView(const z_engine::NodePtr& view, int ms);
void ExtrasCloseFullView(int ms);
// The closed-block hint's fade: over (true) or off a closed thing this pass.
void ExtrasHintStep(bool over);

// Pages.
void A18_BuildLevels();
void A18_LevelsInput();
void A18_EnterLevels();
void A18_BuildMusic();
void A18_BuildArt();
void A18_BuildWall();
void A18_BuildHeroes();
void A18_BuildAnimals();
void A18_BlocksInput(int mode);
void A18_ToggleMusic();
void A18_LeaveMusic();
void A18_ArtFullView(bool open);
void A18_WallFullView(bool open);
void A18_HeroFullView(bool open);
void A18_AnimalFullView(bool open);
void A18_CloseBlock(int mode, int block);
// Whether a block id is locked by the profile's map progress (heroes 4, animals 5).
bool A18_IsLocked(int mode, const std::string& id);
// Whether the wallpaper view uses the 4:3 picture.
bool A18_DisplayIsNear43();

// Downloads.
void A18_BuildDownloadWindow();
void A18_DownloadInput();
void A18_DownloadMusic(int block);
void A18_DownloadArt(int block);
void A18_DownloadWall(int block);
// Copies one file of the kind (1 music, 2 art, 3 wallpaper); shows the window when asked. True
// when the copy was written.
bool A18_Download(int kind, const std::string& file, bool show);
// A file name of the data: one plain name (no separator, no "..", no control character).
bool A18_IsPlainFileName(const std::string& name);
// The folder the copies go to: the documents folder's "VeldraRising_Tome2_GX".
std::string A18_DownloadFolder();
