// The names of the seven heroes ("h01" .. "h07") and of the seven battle monsters, and their
// places in those lists. An index or a name outside the lists falls back to the first one.
#pragma once

#include <string>

inline constexpr int kHeroCount = 7;
inline constexpr int kMonsterCount = 7;

std::string HeroName(int index);
int HeroIndex(const std::string& name);
std::string MonsterName(int index);
int MonsterIndex(const std::string& name);
