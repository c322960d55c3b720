// The 43 topics of the game-help window: a page name maps to its topic; any other name to 0.
#pragma once

#include <string>

inline constexpr int kHelpTopicCount = 43;

int A44_TopicIndex(const std::string& name);
