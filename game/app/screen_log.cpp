/*
 * Texts and levels sit in two parallel arrays that shift together, so one index names the same
 * message in both.
 */
#include "game/app/screen_log.h"

#include <boost/format.hpp>

namespace {

std::string g_lines[ScreenLog::kLines];
int g_levels[ScreenLog::kLines] = {};

}  // namespace

namespace ScreenLog {

void Add(int level, const std::string& text) {
    // Runs from the old end so each line is copied before it is overwritten; the oldest drops out.
    for (int i = kLines - 2; i >= 0; --i) {
        g_lines[i + 1] = g_lines[i];
        g_levels[i + 1] = g_levels[i];
    }
    g_lines[0] = text;
    g_levels[0] = level;
}

void Error(const std::string& text) { Add(2, text); }

// boost::format throws if the pattern does not take exactly one argument.
void Error1(const std::string& pattern, int a) { Add(2, (boost::format(pattern) % a).str()); }

void Error3(const std::string& pattern, int a, int b, int c) { Add(2, (boost::format(pattern) % a % b % c).str()); }

const std::string& GetLine(int i) {
    // Static, so the returned reference stays valid.
    static const std::string kEmpty;
    return i >= 0 && i < kLines ? g_lines[i] : kEmpty;
}

int GetLevel(int i) { return i >= 0 && i < kLines ? g_levels[i] : 0; }

void Clear() {
    for (int i = 0; i < kLines; ++i) {
        g_lines[i].clear();
        g_levels[i] = 0;
    }
}

void Show(bool) {}
bool IsVisible() { return false; }
void Input() {}
void Render() {}

}  // namespace ScreenLog
