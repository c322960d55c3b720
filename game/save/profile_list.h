// The list of up to six players ("profile_list.lua"): which entry is current, the number the next
// new player gets, and each entry's name and save-file number. Live entries stay packed at the
// front; the name "a1994505" marks a temporary player.
#pragma once

#include <string>

#include "game/save/level_records.h"

void ClearProfileList();
void SaveProfileList();
// True when the whole list was read and is sound: every name is text the name-entry window could
// have produced, and live entries have distinct file numbers 0..5.
bool LoadProfileList();
// At start-up: loads the list, or rebuilds it from the profile files and saves it. A list that
// does not load is set aside first (see SaveFile::SetAside); the rebuilt entries take the names
// their profile files hold, or the default name and a number.
void StartProfiles();
// Deletes the entry's profile file and removes the entry, shifting the later ones down.
void DeleteProfile(int entry);
// Deletes every live temporary entry that holds no progress and repairs the active index; one
// whose save records progress stays, named by the default name and its file number. The save is
// the one a load would read (UnnamedProfileHoldsProgress): a torn file with a backup that holds
// progress is set aside and the backup kept in its place. Minutes played alone are no progress.
void PurgePlaceholderProfiles();
// A name the name-entry window may accept: letters, digits and spaces, not empty once trimmed, and
// never the temporary marker (a real player so named would be purged with its save).
bool IsValidPlayerName(const std::string& name);
