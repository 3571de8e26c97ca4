#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"

// Collects this thread's log lines of level `lowest` and above while it lives.
class LogLines {
  public:
    explicit LogLines(engine::Log::Level lowest = engine::Log::Level::Debug) {
        engine::Log::SetSink([this, lowest](engine::Log::Level level, const std::string& line) {
            if (level >= lowest)
                lines.push_back(line);
        });
    }
    ~LogLines() { engine::Log::SetSink(nullptr); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // How many of the lines contain `part`.
    size_t Count(const std::string& part) const {
        size_t n = 0;
        for (const auto& line : lines)
            n += line.find(part) != std::string::npos;
        return n;
    }
    // Whether one of the lines is `line`, whole.
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;
};
