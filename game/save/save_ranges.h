// The ranges the numbers of the player's files keep, in one table that the loaders of
// "profile_%1%.lua", "profile_list.lua" and "options.lua" read through. A file edited by hand or
// written by another version may hold any number; what the game takes from it stays within what
// the screens were made for, and what it saves back is in range. The counts that grow in play
// (resources, thresholds, statistics) grow through AddWithinRange and stop at their key's top.
#pragma once

#include <string>
#include <vector>

// What a key of the player's files holds: a number with its range, a truth value (written as
// true/false or 1/0; any number but 0 reads true) or a text.
enum class SavedKind { kNumber, kTruth, kText };

struct SavedRange {
    const char* key;  // a file key; an array's range holds for each element
    SavedKind kind;
    int low;   // for a number
    int high;  // for a number; the last main level for level_num and cur_page_levels
};

// The entry of a key the game writes to one of its three files; nullptr for any other key.
const SavedRange* SavedRangeOf(const std::string& key);
// The key's bounds now (the last main level is the game data's); an int's for a key of no range.
int SavedLow(const char* key);
int SavedHigh(const char* key);
// value + amount held within the key's range: a count that adds stops at its top, one that is
// taken from at its bottom; a value already beyond a bound is not moved further out.
int AddWithinRange(const char* key, int value, int amount);

// The numbers of one file as its loader reads them. A number outside its key's range is brought
// inside (or, for the options, left for the field's own value, see Inside); the keys that were are
// noted, and Report tells of them.
class RangeCheck {
public:
    explicit RangeCheck(std::wstring file) : file_(std::move(file)) {}

    // The value brought into the key's range: the nearest bound, and for a shell's status the
    // nearest status at or below it. A key of no range (a text, a truth value) gives it back.
    int Clamp(const char* key, int value);
    // The same for a number read as a real (the map's scroll position); a value that is no finite
    // number is given back for its reader to handle.
    float Clamp(const char* key, float value);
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
