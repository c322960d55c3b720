/*
 * LogFormat renders its message and calls Log, which stamps it with engine time through FormatLine
 * and passes it to WriteLine, where it is dropped if GetHGE returns null.
 */
#include "engine/core/z_log.h"

#include "engine/core/z_platform.h"
#include "engine/core/z_random.h"

namespace EngineLog {

namespace {
const char* LevelName(int level) {
    static const char* const names[] = {"Debug", "Notice", "Warning", "Error", "Critical"};
    // Any int may arrive here, so the range check keeps it from indexing past the five names.
    return (level >= 0 && level <= 4) ? names[level] : "Unknown";
}
}  // namespace

std::string FormatLine(int level, const char* unit, int line, const std::string& text, int time_ms) {
    // Hours do not wrap at 24; 3723045 ms gives 1, 2, 3 and 45, printed as 01:02:03:0045.
    const int hours = time_ms / 3600000;
    const int minutes = time_ms / 60000 % 60;
    const int seconds = time_ms / 1000 % 60;
    const int millis = time_ms % 1000;
    return (boost::format("%1$'0'2d:%2$'0'2d:%3$'0'2d:%4$'0'4d | %5$-10s| %6%. | at %7%:%8%") % hours % minutes %
            seconds % millis % LevelName(level) % text % unit % line)
        .str();
}

void Log(int level, const char* unit, int line, const std::string& text) {
    WriteLine(FormatLine(level, unit, line, text, EngineTime::GetTimeMs()));
}

void LogFormat(int level, const char* unit, int line, const boost::format& fmt) {
    // By default Boost throws here when fmt was fed too few arguments.
    Log(level, unit, line, fmt.str());
}

void WriteLine(const std::string& text) {
    if (HGE* hge = GetHGE()) hge->System_Log(text.c_str());
}

void OpenFile(const std::string& file_name) {
    if (HGE* hge = GetHGE()) hge->System_SetState(HGE_LOGFILE, file_name.c_str());
}

}  // namespace EngineLog
