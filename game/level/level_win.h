// The level's win sequence (phase 4): statistics, the banner over lowered music, the panels and
// board leaving, the win handed to the profile, the level-win window in the look of the prize, the
// prize flying in from the resources panel (counted down in gold levels), the wait for a click and
// the screen change out of the level. Clicks shorten the waits.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "engine/scene/z_node.h"
#include "engine/scene/z_text_node.h"

// Builds the win window's first nodes (at every level load) and drops them (at the leave).
void LevelWinLoad();
void LevelWinRelease();
void LevelWinStep();
// The win window, its continue line and the flying prize, in phase 4.
void LevelWinRender();

// The look of the prize: 1 to 4 digits of the amount (at most 4).
int WinDigits(int amount);
// "g_int_levelwin_normal_gold%1%" by digits, or the kind's root.
std::string WinRootName(int prize_kind, int amount);
// "nt_g_levelwin_num%1%" by digits.
std::string WinNumberName(int amount);
// The key in texts.g_int_common of the body text.
std::string WinBodyKey(int prize_kind, int amount);
// Time of one counted unit: 1500 / units, at most 300; at least 1 (no units: 300).
int WinCountUnitMs(int units);

// The win window and the flying prize.
struct LevelWinNodes {
    z_engine::NodePtr root;
    z_engine::NodePtr con_root;
    boost::shared_ptr<z_engine::TextNode> con_text;
    boost::shared_ptr<z_engine::TextNode> num;
    boost::shared_ptr<z_engine::TextNode> title;
    boost::shared_ptr<z_engine::TextNode> body;
    z_engine::NodePtr fly_root;
    boost::shared_ptr<z_engine::TextNode> fly_text;
    z_engine::NodePtr fly_back;
    z_engine::NodePtr fly_tail;
    bool already_done = false;  // an extra or edition level won or skipped before
    int banner = -1;            // the level's win banner in the level's effect slots
};
const LevelWinNodes& WinNodes();
