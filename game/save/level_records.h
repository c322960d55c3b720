// The progress records that live for the whole run: the level records of the three level groups,
// the collectible shells, the world map's objects, the active player's profile and the list of
// the six players. Fixed sizes throughout; the counts in use come from the game data.
#pragma once

#include <string>

#include "platform/hge/hge_vector.h"

// Where a shell is found: in a level's board, about the world map, in a minigame.
inline constexpr int kBoardShell = 1, kMapShell = 2, kMinigameShell = 3;

struct ShellInfo {
    int mode = 0;  // kBoardShell, kMapShell or kMinigameShell
    int colnum = 0;   // 0-based collection
    int colpart = 0;  // 0-based part of the collection
    std::string nodeobj;
    std::string nodefly;
    int sheet = 0;
    int pos[2] = {0, 0};
    hgeVector pos_f;
};

inline constexpr int kMaxShells = 84;
extern ShellInfo shell_info[kMaxShells];
extern int shell_count;              // entries of shell_info in use
extern int first_collection_shells;  // shells whose collection is the first

struct LevelRecord {
    std::string name;
    std::string type;  // the level's LevelMode
    bool is_board = true;
    int res_num = 0;
    int res_uin = 0;
    int shell = -1;
    int shellspy = -1;
    std::string reel;
    int open = 0;
    int status = 0;  // 0 locked, 1 open, 2 won, 3 skipped
    int medal = 0;
};

inline constexpr int kMaxMainLevels = 200;
inline constexpr int kExtraGroups = 2;
inline constexpr int kExtraLevels = 9;
inline constexpr int kEditionLevels = 36;
extern LevelRecord main_levels[kMaxMainLevels];
extern int main_level_count;
extern LevelRecord extra_levels[kExtraGroups][kExtraLevels];
extern LevelRecord gx_levels[kEditionLevels];

// One object of the world map scene, from "a33_feat"."objects".
struct MapObjectItem {
    std::string node;
    std::string node2;
    int sheet = 0;
    float z = 0;
    float x = 0;
    float y = 0;
    bool has_z = false;
    bool has_pos = false;
};

struct MapObject {
    int count = 0;
    MapObjectItem items[10];
};

inline constexpr int kMapObjects = 44;
extern MapObject map_objects[kMapObjects];

inline constexpr int kResBuildings = 5;
inline constexpr int kResStages = 7;
inline constexpr int kFeatObjects = 44;
inline constexpr int kFeatAnims = 8;
inline constexpr int kTips = 75;
inline constexpr int kHelpTopics = 43;
inline constexpr int kStatChannels = 25;
inline constexpr int kAwards = 52;
// The statistic of minutes played and the awards it alone unlocks: time is no progress.
inline constexpr int kPlayTimeChannel = 23;
inline constexpr int kPlayTimeAwards[] = {44, 45};
inline constexpr int kPuzzleLevels = 9;

struct PlayerProfileState {
    int uin = 0;
    bool is_play = false;
    int dif = 0;
    bool is_time = false;
    bool is_show_tips = false;
    bool is_game_ending = false;
    bool is_game_win = false;
    int level_num = 0;
    std::string reel_name;
    float feat_cx = 0;
    int cur_page_levels = 0;
    int res_cur[kResBuildings] = {};
    int res_show[kResBuildings] = {};
    int res_need[kResBuildings][kResStages] = {};
    int res_build[kResBuildings] = {};
    int feat_objects[kFeatObjects] = {};
    int feat_anim[kFeatAnims] = {};
    bool is_tip[kTips] = {};
    bool is_gamehelp[kHelpTopics] = {};
    int name_mode[8] = {};
    int bonus_fix[6] = {};
    int shell[kMaxShells] = {};
    int award_stat[kStatChannels] = {};
    int award_ach[kAwards] = {};
    int award_new[kAwards] = {};
    int award_s_puzzle_level[kPuzzleLevels] = {};
    int gx_art[7] = {};
    int gx_heroes[7] = {};
    int gx_animals[8] = {};
    int last_played_level = 0;
};

extern PlayerProfileState PlayerProfile;
// The world map's debug event position, saved with the profile.
extern int map_debug_events_cur;

inline constexpr int kProfileSlots = 6;
// The name that marks a temporary player (created automatically, or not yet named).
inline constexpr const char* kPlaceholderName = "a1994505";

struct ProfileListState {
    int active_num = -1;
    int next_uin = 1;
    bool is_live[kProfileSlots] = {};
    std::string name[kProfileSlots];
    int slot[kProfileSlots] = {0, 1, 2, 3, 4, 5};
    int run_wins[kProfileSlots] = {};  // levels won this run; never saved
};

extern ProfileListState ProfileList;
