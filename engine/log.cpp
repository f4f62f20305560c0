#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    int nextId = 1;
    std::vector<std::pair<int, LogSink>> sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<LogSink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.level) return;
        if (s.toStderr)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                         message.data());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, message);
}

void SetLogLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().level = level;
}

int AddLogSink(LogSink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void RemoveLogSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void SetLogToStderr(bool on) {
    std::lock_guard lock(State().mutex);
    State().toStderr = on;
}

}  // namespace engine
