// The engine's diagnostic log: one time-stamped line per message, handed to the platform's
// log file (written only when a log file was opened).
#pragma once

#include <string>
#include <string_view>

#include <boost/format.hpp>

namespace EngineLog {

enum Level { Debug = 0, Notice = 1, Warning = 2, Error = 3, Critical = 4 };

// Formats "HH:MM:SS:mmmm | Level     | text. | at unit:line" and writes it.
void Log(int level, const char* unit, int line, const std::string& text);
void LogFormat(int level, const char* unit, int line, const boost::format& fmt);
// Writes the text verbatim, without time stamp or level.
void WriteLine(const std::string& text);
void OpenFile(const std::string& file_name);

// The line Log would write at the given engine time, for tests and tools.
std::string FormatLine(int level, const char* unit, int line, const std::string& text, int time_ms);

// The unit name of a source file: its file name without the extension ("z_core").
constexpr std::string_view UnitName(std::string_view file) { return file.substr(0, file.rfind('.')); }

}  // namespace EngineLog

// Logs with the calling unit's name and line.
#define Z_LOG(level, text) \
    ::EngineLog::Log((level), std::string(::EngineLog::UnitName(__FILE_NAME__)).c_str(), __LINE__, (text))
#define Z_LOGF(level, fmt) \
    ::EngineLog::LogFormat((level), std::string(::EngineLog::UnitName(__FILE_NAME__)).c_str(), __LINE__, (fmt))
