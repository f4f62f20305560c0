#pragma once

#include <string>
#include <vector>

#include "engine/log.h"

namespace engine::testing_support {

// Collects the warnings and errors logged while it lives (standard error stays quiet).
class LogCapture {
  public:
    LogCapture() {
        SetLogToStderr(false);
        id_ = AddLogSink([this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Warning) lines_.emplace_back(message);
        });
    }
    ~LogCapture() {
        RemoveLogSink(id_);
        SetLogToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const {
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

  private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace engine::testing_support
