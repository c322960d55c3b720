// The game's on-screen message log: the last 50 messages, newest first, each with its level
// (0 note, 1 warning, 2 error). Fixed pools that overflow and impossible level values write here.
#pragma once

#include <string>

namespace z_engine {
class BasicNode;
}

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

// Window 60, the log on screen: built once at start, shown as an overlay (the R key, with the
// screen-log switch on) or modal (any error while the switch is on), closed by Escape or R.
void Create();
void Release();
void Show(bool modal);
void Hide();
// The window's input step; its first frame after opening only arms it.
void Input();
// The modal flag given to Show.
bool IsVisible();
void Render();
// The node of window line i, null before Create.
const z_engine::BasicNode* LineNode(int i);

}  // namespace ScreenLog
