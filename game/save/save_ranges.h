// The ranges the numbers of the player's files keep, in one table that the loaders of
// "profile_%1%.lua", "profile_list.lua" and "options.lua" read through. A file edited by hand or
// written by another version may hold any number; what the game takes from it stays within what
// the screens were made for, and what it saves back is in range.
#pragma once

#include <string>
#include <vector>

// The numbers of one file as its loader reads them. A number outside its key's range is brought
// inside (or, for the options, left for the field's own value, see Inside); the keys that were are
// noted, and Report tells of them.
class RangeCheck {
public:
    explicit RangeCheck(std::wstring file) : file_(std::move(file)) {}

    // The value brought into the key's range: the nearest bound, and for a shell's status the
    // nearest status at or below it. A key of no range (a text, a truth value, numbers the Parts
    // leave free) gives the value back.
    int Clamp(const char* key, int value);
    // True when the value lies in the key's range; noted otherwise (the caller keeps what it had).
    bool Inside(const char* key, int value);
    // With anything noted: one log line naming the file and the keys, and the file as it was kept
    // beside it (name + ".bad"), since the next save writes the values in range over it.
    void Report();

private:
    void Note(const char* key);

    std::wstring file_;
    std::vector<std::string> keys_;
};
