// The game's on-screen message log: the last 50 messages, newest first, each with its level
// (0 note, 1 warning, 2 error). Fixed pools that overflow and impossible level values write here.
#pragma once

#include <string>

namespace ScreenLog {

inline constexpr int kLines = 50;

void Add(int level, const std::string& text);
void Error(const std::string& text);
void Error1(const std::string& pattern, int a);
void Error3(const std::string& pattern, int a, int b, int c);

// Line i (0 the newest) and its level; empty text and level 0 past what was written.
const std::string& GetLine(int i);
int GetLevel(int i);
void Clear();

// Window 60, the log shown on screen. Not built yet: it is never shown.
void Show(bool visible);
bool IsVisible();
void Input();
void Render();

}  // namespace ScreenLog
