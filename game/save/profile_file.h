// The active player's save file "profile_%1%.lua": the player's progress, the status and medal of
// every level record, written key by key in a fixed order and read back as plain data. The file
// ends with the player's name ("name"), which the load ignores: a profile list that is lost or
// broken is rebuilt from the profile files with their players' names.
#pragma once

#include <string>

// The save-file name of an entry's file number: "profile_%1%.lua".
std::wstring ProfileFileName(int file_number);
// Writes the active entry's file; nothing when no entry is active.
void SaveProfile();
// Reads the active entry's file over the current record (which the caller resets first). True
// when every required key was read, and when no entry is active. A file written when the game had
// fewer levels or shells loads: the entries it lacks keep their values. Numbers are taken inside
// the ranges of their keys (save_ranges.h).
bool LoadProfile();
// The same from a file of the given name (a backup, say).
bool LoadProfileFile(const std::wstring& name);
// True when the save file records any progress: a level won or skipped, a medal, a statistic or an
// award, but for the minutes played and their awards (a player who only waited has none). A
// missing or broken file holds none.
bool ProfileFileHoldsProgress(const std::wstring& name);
// The file did not load: it is set aside (never deleted) and its backup, when that loads (into the
// record, as LoadProfileFile does), is put in its place; a backup that does not load is set aside
// too. True when the backup took the file's place.
bool RestoreProfileBackup(const std::wstring& name);
// The save of a player who has not confirmed a name, looked at as a load would use it: the file
// when it loads, else its backup, which then takes the file's place (see RestoreProfileBackup).
// True when that save records progress. Reads into the record; the caller resets it.
bool UnnamedProfileHoldsProgress(const std::wstring& name);
// The text SaveProfile writes.
std::string ProfileText();
// The world map's scroll position of a new game: a33_feat.global_cx_default of the game data, or
// 0 when it is missing or no finite number.
float DefaultFeatCx();
