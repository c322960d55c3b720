// The active player's save file "profile_%1%.lua": the player's progress, the status and medal of
// every level record, written key by key in a fixed order and read back as plain data. The file
// ends with the player's name ("name"), which the load ignores: a profile list that is lost or
// broken is rebuilt from the profile files with their players' names.
#pragma once

#include <string>

// Writes the active entry's file; nothing when no entry is active.
void SaveProfile();
// Reads the active entry's file over the current record (which the caller resets first). True
// when every required key was read, and when no entry is active. A file written when the game had
// fewer levels or shells loads: the entries it lacks keep their values.
bool LoadProfile();
// The same from a file of the given name (a backup, say).
bool LoadProfileFile(const std::wstring& name);
// True when the save file records any progress: a level won or skipped, a medal, a statistic or an
// award. A missing or broken file holds none.
bool ProfileFileHoldsProgress(const std::wstring& name);
// The text SaveProfile writes.
std::string ProfileText();
// The world map's scroll position of a new game: a33_feat.global_cx_default of the game data, or
// 0 when it is missing or no finite number.
float DefaultFeatCx();
