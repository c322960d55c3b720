/*
 * Finds a help page's number by a linear search through a fixed list of names.
 */
#include "game/save/help_topics.h"

namespace {

// The position is the topic number: "mode_crash" is 1 and "hero_h07" is 42. Keep the order and the
// count in step, since a missing name would leave a null pointer in the comparison.
const char* const kTopics[kHelpTopicCount] = {
    "mode_common", "mode_crash",   "mode_weapon",  "mode_gold",     "mode_object",  "mode_bonus",   "mode_extra",
    "mode_puzzle", "mode_crystal", "el_crash",     "el_coin",       "el_lightning", "el_bomb",      "el_megabomb",
    "el_object",   "el_tile",      "el_etile",     "el_gem",        "el_chest",     "el_shell",     "el_trigger",
    "el_trans",    "el_phoenix",   "el_eye",       "el_cloud",      "el_monolith",  "el_monoobj",   "el_monenergy",
    "el_megamono", "el_meduza",    "el_monosign",  "el_cord",       "el_blackchip", "el_aidstone",  "el_door",
    "el_crystal",  "hero_h01",     "hero_h02",     "hero_h03",      "hero_h04",     "hero_h05",     "hero_h06",
    "hero_h07",
};

}  // namespace

int A44_TopicIndex(const std::string& name) {
    for (int i = 0; i < kHelpTopicCount; ++i)
        if (name == kTopics[i]) return i;
    // Also the number of "mode_common".
    return 0;
}
