// The active player's save file "profile_%1%.lua": the player's progress, the status and medal of
// every level record, written key by key in a fixed order and read back as plain data.
#pragma once

#include <string>

// Writes the active entry's file; nothing when no entry is active.
void SaveProfile();
// Reads the active entry's file over the current record (which the caller resets first). True
// when every required key was read, and when no entry is active. A file written when the game had
// fewer levels or shells loads: the entries it lacks keep their values.
bool LoadProfile();
// The text SaveProfile writes.
std::string ProfileText();
