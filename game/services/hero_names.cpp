/*
 * Turns list indices into hero and monster names and back, through two fixed tables. Both
 * directions fall back to the first entry, so an unknown name gives 0, and the result alone does
 * not tell it from that entry's own name.
 */
#include "game/services/hero_names.h"

namespace {

constexpr const char* kHeroes[kHeroCount] = {"h01", "h02", "h03", "h04", "h05", "h06", "h07"};
constexpr const char* kMonsters[kMonsterCount] = {"m01_min", "m02_med", "m03_him", "m04_cer",
                                                  "m05_cyc", "m06_dra", "m07_kro"};

template <int N>
int IndexIn(const char* const (&names)[N], const std::string& name) {
    for (int i = 0; i < N; ++i)
        if (name == names[i]) return i;
    return 0;
}

}  // namespace

std::string HeroName(int index) { return kHeroes[index >= 0 && index < kHeroCount ? index : 0]; }
int HeroIndex(const std::string& name) { return IndexIn(kHeroes, name); }
std::string MonsterName(int index) { return kMonsters[index >= 0 && index < kMonsterCount ? index : 0]; }
int MonsterIndex(const std::string& name) { return IndexIn(kMonsters, name); }
