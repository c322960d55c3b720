// Between the profile list and the profile file: the record of a new game, and making the active
// entry's profile current (at start-up, and after the player list changed).
#pragma once

// uin := the list's next uin (not increased), then ResetProfileState.
void NewProfileState();
// Every field of the player's record but uin, and every level's status and medal, to a new game.
void ResetProfileState();
// Makes the active entry current. A profile that does not load is set aside and its backup loaded
// in its place; when that does not load either, it is set aside too and the player starts a new
// game under the same entry. With no player at all a temporary one is made and saved, and the
// answer is true: what follows (the intro, under the player list) is the caller's to choose.
bool ActivateProfile();
