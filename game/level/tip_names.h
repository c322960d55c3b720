// The level tips by number and name: the name is the tip's key in the table "a8_tips". The tip
// window and the catalogue that queues the tips both take it from here.
#pragma once

#include <string>

inline constexpr int kTipCount = 74;

// The tip's name; empty outside 0..kTipCount-1.
const std::string& TipName(int id);
