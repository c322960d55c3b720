// The gameplay log: "gameplay.log" in the user-data folder, one entry per game event, written
// only when the game data's debug settings switch it on.
#pragma once

#include <string>

namespace GameLog {

void SetEnabled(bool enabled);
bool IsEnabled();
// Appends the text unchanged (never used as a format); stamped entries begin with the minutes
// and seconds since the start ("005:07| "). A file that cannot be opened loses the entry.
void Write(const std::string& text, bool stamped);

}  // namespace GameLog
