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
// Log lines often carry text from outside (an answer's body, a record's field): control
// characters are written as escapes, so such text can neither forge lines nor send terminal
// sequences, and a line is cut to a length, so a huge answer cannot become a huge log.
constexpr std::size_t kMaxLoggedBytes = 2048;

std::string Printable(std::string_view message) {
    std::string out;
    std::size_t cut = message.size();
    if (cut > kMaxLoggedBytes) {
        cut = kMaxLoggedBytes;
        while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    }
    out.reserve(cut + 16);
    for (std::size_t i = 0; i < cut; ++i) {
        const auto c = static_cast<unsigned char>(message[i]);
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    if (cut < message.size()) out += " ... (" + std::to_string(message.size() - cut) + " more bytes)";
    return out;
}

}  // namespace

void Log(LogLevel level, std::string_view raw) {
    auto& s = State();
    std::vector<LogSink> sinks;
    std::string message;
    {
        std::lock_guard lock(s.mutex);
        if (level < s.level) return;
        message = Printable(raw);
        if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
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
