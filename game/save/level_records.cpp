/*
 * Defines the shared progress records, which start from their defaults and are filled by the table
 * loaders and the game.
 */
#include "game/save/level_records.h"

ShellInfo shell_info[kMaxShells];
int shell_count = 0;
int first_collection_shells = 0;
LevelRecord main_levels[kMaxMainLevels];
int main_level_count = 0;
LevelRecord extra_levels[kExtraGroups][kExtraLevels];
LevelRecord gx_levels[kEditionLevels];
MapObject map_objects[kMapObjects];
PlayerProfileState PlayerProfile;
int map_debug_events_cur = 0;
ProfileListState ProfileList;
