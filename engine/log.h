#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one line to standard error (and to the sinks added below). Never pass a secret.
void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) {
    Log(LogLevel::Info, m);
}
inline void LogWarning(std::string_view m) {
    Log(LogLevel::Warning, m);
}
inline void LogError(std::string_view m) {
    Log(LogLevel::Error, m);
}

// Lines below this level are dropped. Default: Info.
void SetLogLevel(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;
// Adds a sink (a log file, a test's capture); returns an id for RemoveLogSink.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
// Standard error can be silenced (quiet test runs, machine-readable reports on stdout stay clean).
void SetLogToStderr(bool on);

}  // namespace engine
